/*
 * Provides the harmless reply for each set of buttons and an interface that records instead of
 * showing. Messages and questions are appended to `events` in call order; a question takes the
 * front of the `answers` queue and falls back on SafeAnswer when the queue is empty. Log writes
 * take effect only while `logClosed` is false, so OpenLog must come before them and CloseLogWindow
 * ends them.
 */
#include "model/user_interface.h"

#include "model/recording_user_interface.h"

namespace quorv {

Answer SafeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::OkCancel:
      return Answer::Cancel;
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::YesNoCancel:
      return Answer::Cancel;
    case Buttons::AbortRetryIgnore:
      return Answer::Abort;
    case Buttons::Yes:
      return Answer::Yes;
  }
  return Answer::Cancel;
}

void RecordingUserInterface::Show(MessageKind kind, int textNo, const std::string& text) {
  events.push_back({Event::Type::Show, kind, textNo, text});
}

Answer RecordingUserInterface::Ask(MessageKind kind, int textNo, const std::string& text,
                                   Buttons buttons) {
  Answer a = SafeAnswer(buttons);
  // The queued answer is not compared with `buttons`, so the queue must be filled in the order in
  // which the questions come.
  if (!answers.empty()) {
    a = answers.front();
    answers.pop_front();
  }
  events.push_back({Event::Type::Ask, kind, textNo, text, buttons, a});
  return a;
}

void RecordingUserInterface::SetWaitCursor(bool on) {
  // A depth rather than a flag: on, on, off leaves 1, and the cursor still counts as waiting.
  waitDepth += on ? 1 : -1;
}

void RecordingUserInterface::AppendLog(const std::string& line) {
  if (!logClosed) log.push_back(line);
}

void RecordingUserInterface::RewriteLastLogLine(const std::string& line) {
  if (logClosed) return;
  if (log.empty())
    log.push_back(line);
  else
    log.back() = line;
}

void RecordingUserInterface::OpenLog() {
  ++logOpenings;
  log.clear();
  logClosed = false;
  // CloseLogWindow sets this flag, so without the reset a new log would start with the old stop
  // request.
  stopRequested = false;
  logButtonTexts.clear();
  designIterationShown = 0;
  logEarthquakeLineShown = false;
}

void RecordingUserInterface::RewriteLogLine(int index, const std::string& line) {
  if (!logClosed && index >= 0 && static_cast<std::size_t>(index) < log.size())
    log[static_cast<std::size_t>(index)] = line;
}

void RecordingUserInterface::ShowDesignIteration(int iteration) {
  logButtonTexts.push_back(2496);
  designIterationShown = iteration;
}

void RecordingUserInterface::CloseLogWindow() {
  logClosed = true;
  stopRequested = true;
}

void RecordingUserInterface::OpenProgressNotice(const std::string& step) {
  ++noticeOpenings;
  noticeOpen = true;
  noticeSteps.assign(1, step);
  noticeEarthquakeLineShown = false;
}

std::vector<int> RecordingUserInterface::TextNumbers() const {
  std::vector<int> numbers;
  numbers.reserve(events.size());
  for (const auto& e : events) numbers.push_back(e.textNo);
  return numbers;
}

}  // namespace quorv
