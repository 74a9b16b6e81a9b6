// What logic code needs of the person at the screen: messages, questions,
// the beep, the wait cursor, the calculation log and the stop button. The
// windows implement it with Qt, tests with RecordingUserInterface, and the
// windowless calculation writes to standard error and answers every question
// with its safe answer. Logic code never includes a widget header.
#pragma once

#include <string>

namespace quorv {

enum class MessageKind { Error, Warning, Information, Confirmation };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };

enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

// The answer that changes nothing: No where it is offered, else Cancel, else
// Abort (Ok for a plain notice).
Answer SafeAnswer(Buttons buttons);

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // Shows `text`, the complete text of message `textNo` of the string tables
  // (with whatever the caller filled in); textNo is 0 for a text of no number.
  virtual void Show(MessageKind kind, int textNo, const std::string& text) = 0;
  // Asks and returns the answer chosen.
  virtual Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) = 0;
  virtual void Beep() = 0;
  // Nested calls are allowed; the cursor is normal again after as many offs as ons.
  virtual void SetWaitCursor(bool on) = 0;
  // The calculation log: a new line, or the last line written again.
  virtual void AppendLog(const std::string& line) = 0;
  virtual void RewriteLastLogLine(const std::string& line) = 0;
  // True when the person asked a running calculation to stop.
  virtual bool StopRequested() = 0;
};

// Shows the wait cursor for the life of the object.
class WaitCursor {
 public:
  explicit WaitCursor(UserInterface& ui) : ui_(ui) { ui_.SetWaitCursor(true); }
  ~WaitCursor() { ui_.SetWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  UserInterface& ui_;
};

}  // namespace quorv
