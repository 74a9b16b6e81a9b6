// A user interface that passes everything on and remembers the last error
// message shown: a design pass that recalculates in between writes the
// reason of a failed recalculation into the output file it then ends.
#pragma once

#include <string>

#include "model/user_interface.h"

namespace quorv {

class RememberingUserInterface final : public UserInterface {
 public:
  explicit RememberingUserInterface(UserInterface& ui) : ui_(ui) {}
  std::string lastError;

  void Show(MessageKind kind, int textNo, const std::string& text) override {
    if (kind == MessageKind::Error) lastError = text;
    ui_.Show(kind, textNo, text);
  }
  // The solver asks its failure (OK or Cancel): that is the reason too.
  Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) override {
    if (kind == MessageKind::Error) lastError = text;
    return ui_.Ask(kind, textNo, text, buttons);
  }
  void Beep() override { ui_.Beep(); }
  void SetWaitCursor(bool on) override { ui_.SetWaitCursor(on); }
  void AppendLog(const std::string& line) override { ui_.AppendLog(line); }
  void RewriteLastLogLine(const std::string& line) override { ui_.RewriteLastLogLine(line); }
  bool StopRequested() override { return ui_.StopRequested(); }
  void OpenLog() override { ui_.OpenLog(); }
  int LogLineCount() override { return ui_.LogLineCount(); }
  void RewriteLogLine(int index, const std::string& line) override {
    ui_.RewriteLogLine(index, line);
  }
  void ShowDesignLoopRunning() override { ui_.ShowDesignLoopRunning(); }
  void ShowDesignIteration(int iteration) override { ui_.ShowDesignIteration(iteration); }
  void ShowLogEarthquakeLine() override { ui_.ShowLogEarthquakeLine(); }
  void OpenProgressNotice(const std::string& step) override { ui_.OpenProgressNotice(step); }
  void SetProgressNoticeStep(const std::string& step) override {
    ui_.SetProgressNoticeStep(step);
  }
  void ShowProgressNoticeEarthquakeLine() override { ui_.ShowProgressNoticeEarthquakeLine(); }
  void CloseProgressNotice() override { ui_.CloseProgressNotice(); }
  void ShowWithHelp(MessageKind kind, int textNo, const std::string& text,
                    int helpContext) override {
    if (kind == MessageKind::Error) lastError = text;
    ui_.ShowWithHelp(kind, textNo, text, helpContext);
  }
  void BeepFor(MessageKind kind) override { ui_.BeepFor(kind); }
  void WarningBeep() override { ui_.WarningBeep(); }
  void WarningBeepFor(MessageKind kind) override { ui_.WarningBeepFor(kind); }
  void ShowOutputInTextWindow(const std::string& path, bool closePrevious) override {
    ui_.ShowOutputInTextWindow(path, closePrevious);
  }

 private:
  UserInterface& ui_;
};

}  // namespace quorv
