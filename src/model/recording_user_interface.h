// A UserInterface for tests: records everything logic code shows and asks,
// answers questions from a queue (the safe answer when the queue is empty),
// and lets a test request a stop.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/user_interface.h"

namespace quorv {

class RecordingUserInterface : public UserInterface {
 public:
  struct Event {
    enum class Type { Show, Ask } type;
    MessageKind kind;
    int textNo;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Answer answer = Answer::Ok;
  };

  void Show(MessageKind kind, int textNo, const std::string& text) override;
  Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) override;
  void Beep() override { ++beeps; }
  void SetWaitCursor(bool on) override;
  void AppendLog(const std::string& line) override { log.push_back(line); }
  void RewriteLastLogLine(const std::string& line) override;
  bool StopRequested() override { return stopRequested; }

  // The text numbers of all messages and questions, in order.
  std::vector<int> TextNumbers() const;
  bool WaitCursorShown() const { return waitDepth > 0; }

  std::vector<Event> events;
  std::deque<Answer> answers;  // consumed by Ask, front first
  std::vector<std::string> log;
  int beeps = 0;
  int waitDepth = 0;
  bool stopRequested = false;
};

}  // namespace quorv
