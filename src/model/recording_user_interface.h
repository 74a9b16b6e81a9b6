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
    int helpContext = 0;  // the help topic of a message with a Help button
  };

  void Show(MessageKind kind, int textNo, const std::string& text) override;
  Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) override;
  void Beep() override { ++beeps; }
  void SetWaitCursor(bool on) override;
  void AppendLog(const std::string& line) override;
  void RewriteLastLogLine(const std::string& line) override;
  bool StopRequested() override { return stopRequested; }
  void OpenLog() override;
  int LogLineCount() override { return static_cast<int>(log.size()); }
  void RewriteLogLine(int index, const std::string& line) override;
  void ShowDesignLoopRunning() override { logButtonTexts.push_back(2491); }
  void ShowDesignIteration(int iteration) override;
  void ShowLogEarthquakeLine() override { logEarthquakeLineShown = true; }
  void OpenProgressNotice(const std::string& step) override;
  void SetProgressNoticeStep(const std::string& step) override { noticeSteps.push_back(step); }
  void ShowProgressNoticeEarthquakeLine() override { noticeEarthquakeLineShown = true; }
  void CloseProgressNotice() override { noticeOpen = false; }
  void ShowWithHelp(MessageKind kind, int textNo, const std::string& text,
                    int helpContext) override {
    const std::size_t before = events.size();
    Show(kind, textNo, text);
    if (events.size() > before) events.back().helpContext = helpContext;
  }
  void BeepFor(MessageKind kind) override {
    beepKinds.push_back(kind);
    Beep();
  }
  void WarningBeep() override {
    if (soundOnWarnings) Beep();
  }
  void WarningBeepFor(MessageKind kind) override {
    if (soundOnWarnings) BeepFor(kind);
  }
  void ShowOutputInTextWindow(const std::string& absolutePath, bool closePrevious) override {
    textWindowRequests.push_back({absolutePath, closePrevious});
  }

  // The user closes the log window (its button or its close box): the stop
  // request is set and later lines are skipped.
  void CloseLogWindow();

  // The text numbers of all messages and questions, in order.
  std::vector<int> TextNumbers() const;
  bool WaitCursorShown() const { return waitDepth > 0; }

  std::vector<Event> events;
  std::deque<Answer> answers;  // consumed by Ask, front first
  std::vector<std::string> log;
  int beeps = 0;
  // The warning-sound choice the program's windows take from the settings.
  bool soundOnWarnings = true;
  int waitDepth = 0;
  bool stopRequested = false;

  // The log window. It counts as open until CloseLogWindow; OpenLog starts
  // a fresh log.
  int logOpenings = 0;
  bool logClosed = false;
  std::vector<int> logButtonTexts;  // 2491 "Abort", 2496 "Close", in order
  int designIterationShown = 0;     // the iteration beside "Number of iterations"
  bool logEarthquakeLineShown = false;

  // The progress notice.
  int noticeOpenings = 0;
  bool noticeOpen = false;
  std::vector<std::string> noticeSteps;  // the opening step first
  bool noticeEarthquakeLineShown = false;

  // The kinds of the beeps given through BeepFor, in order.
  std::vector<MessageKind> beepKinds;
  // The output files shown in the output text window, in order.
  struct TextWindowRequest {
    std::string path;
    bool closePrevious = false;
    bool operator==(const TextWindowRequest&) const = default;
  };
  std::vector<TextWindowRequest> textWindowRequests;
};

}  // namespace quorv
