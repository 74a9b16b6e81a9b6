// What logic code needs of the person at the screen: messages, questions,
// the beep, the wait cursor, the calculation log and the stop button. The
// windows implement it with Qt, tests with RecordingUserInterface, and the
// windowless calculation writes to standard error and answers every question
// with its safe answer. Logic code never includes a widget header.
#pragma once

#include <string>

namespace quorv {

enum class MessageKind { Error, Warning, Information, Confirmation };

// Yes: a notice acknowledged with a single Yes button.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, Yes };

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
  // The calculation log: a new line, or the last line written again. Lines
  // are skipped while no log is open (the user may close it at any time).
  virtual void AppendLog(const std::string& line) = 0;
  virtual void RewriteLastLogLine(const std::string& line) = 0;
  // True when the person asked a running calculation to stop; pending window
  // events are processed first, so that a press of the stop button counts.
  virtual bool StopRequested() = 0;

  // The operations below do nothing where there is no window to show them.

  // Opens a fresh calculation log, closing an open one first, and clears the
  // stop request.
  virtual void OpenLog() {}
  // The number of lines in the log, which is the index the next appended
  // line gets; an engine remembers it to rewrite a progress line in place.
  virtual int LogLineCount() { return 0; }
  // Writes line `index` (0-based) again; an index past the end is ignored.
  virtual void RewriteLogLine(int index, const std::string& line) {}
  // The states of a design-option loop: running before its first iteration
  // (the log's button offers to abort), and iteration `iteration` finished.
  virtual void ShowDesignLoopRunning() {}
  virtual void ShowDesignIteration(int iteration) {}
  // The note that an earthquake load takes longer, in the log.
  virtual void ShowLogEarthquakeLine() {}

  // The progress notice of printing and report preparation: opened with its
  // first step (an open one is closed first), the step rewritten as the
  // work goes on, the earthquake note, closed at the end.
  virtual void OpenProgressNotice(const std::string& step) {}
  virtual void SetProgressNoticeStep(const std::string& step) {}
  virtual void ShowProgressNoticeEarthquakeLine() {}
  virtual void CloseProgressNotice() {}

  // A message with a Help button that opens help topic `helpContext`;
  // without help at hand it is an ordinary message.
  virtual void ShowWithHelp(MessageKind kind, int textNo, const std::string& text,
                            int helpContext) {
    Show(kind, textNo, text);
  }
  // The beep of a message of `kind` (the system's information or error sound).
  virtual void BeepFor(MessageKind kind) { Beep(); }
  // The beep that goes with a warning, a refusal or a notice of logic code.
  // Whether it sounds is the interface's business, so that the engines need
  // no settings: the program's windows follow the warning-sound setting; an
  // interface that knows no such setting sounds it as Beep and BeepFor do.
  virtual void WarningBeep() { Beep(); }
  virtual void WarningBeepFor(MessageKind kind) { BeepFor(kind); }
  // Shows a calculation's output file (absolute path) in the program's own
  // output text window; closePrevious closes the window opened last first.
  virtual void ShowOutputInTextWindow(const std::string& absolutePath, bool closePrevious) {}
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
