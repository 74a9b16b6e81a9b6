// The program's UserInterface: message boxes, the beep and the wait cursor of
// Qt, and the calculation log window and progress notice that the
// calculation code reaches through it.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "model/ui/calculation_log_window.h"
#include "model/ui/progress_notice.h"
#include "model/user_interface.h"

class QWidget;

namespace quorv {

class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* parent = nullptr);
  ~QtUserInterface() override;
  QtUserInterface(const QtUserInterface&) = delete;
  QtUserInterface& operator=(const QtUserInterface&) = delete;

  // The window that owns the message boxes and the notice.
  void SetParentWindow(QWidget* parent) { parent_ = parent; }
  // Places a new log window (the main window puts it into its document area
  // and window menu); without one the log is a window of its own.
  void SetLogWindowPlacer(std::function<void(QWidget*)> placer) { placer_ = std::move(placer); }
  // The notice keeps its place in this INI file (empty: the program's own).
  void SetNoticePlaceFile(QString file) { noticePlaceFile_ = std::move(file); }

  void Show(MessageKind kind, int textNo, const std::string& text) override;
  Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) override;
  void Beep() override;
  void SetWaitCursor(bool on) override;

  void AppendLog(const std::string& line) override;
  void RewriteLastLogLine(const std::string& line) override;
  bool StopRequested() override;
  void OpenLog() override;
  int LogLineCount() override;
  void RewriteLogLine(int index, const std::string& line) override;
  void ShowDesignLoopRunning() override;
  void ShowDesignIteration(int iteration) override;
  void ShowLogEarthquakeLine() override;

  void OpenProgressNotice(const std::string& step) override;
  void SetProgressNoticeStep(const std::string& step) override;
  void ShowProgressNoticeEarthquakeLine() override;
  void CloseProgressNotice() override;

  void ShowWithHelp(MessageKind kind, int textNo, const std::string& text,
                    int helpContext) override;
  void BeepFor(MessageKind kind) override;
  // Only while the warning-sound setting is on.
  void WarningBeep() override;
  void WarningBeepFor(MessageKind kind) override;
  // Hands the file to the opener set by the program (the output text window
  // lives in another subsystem); nothing while none is set.
  void ShowOutputInTextWindow(const std::string& absolutePath, bool closePrevious) override;
  using TextWindowOpener = std::function<void(const QString& absolutePath, bool closePrevious)>;
  void SetTextWindowOpener(TextWindowOpener opener) { textWindowOpener_ = std::move(opener); }

  // The open windows, null while closed.
  CalculationLogWindow* LogWindow() const { return calculationLog; }
  ProgressNotice* Notice() const { return progressNotice; }

 private:
  void CloseLogWindowQuietly();

  QWidget* parent_;
  std::function<void(QWidget*)> placer_;
  QString noticePlaceFile_;
  QPointer<CalculationLogWindow> calculationLog;
  QPointer<ProgressNotice> progressNotice;
  // Set when the user closes the log; kept until the next log opens.
  bool CalculationStopRequested = false;
  int waitDepth_ = 0;
  TextWindowOpener textWindowOpener_;
};

}  // namespace quorv
