/*
 * Carries out the program's messages, beeps, wait cursor, calculation log and progress notice with
 * Qt widgets. Calls for the log or the notice do nothing while that window is absent, so a
 * calculation can go on reporting after the user has closed the log. Closing the log also sets the
 * stop flag, which StopRequested reads after letting pending events run.
 */
#include "model/ui/qt_user_interface.h"

#include <QApplication>
#include <QMessageBox>

#include "model/help_service.h"
#include "model/qt_text.h"
#include "model/settings.h"

namespace quorv {

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Confirmation:
      return QMessageBox::Question;
  }
  // Reached only by a value outside the cases above; without a default label, compilers can warn
  // when a new kind is not handled.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Buttons::Yes:
      return QMessageBox::Yes;
  }
  return QMessageBox::Ok;
}

// The offered buttons are passed along because the fallback for a box closed without a choice
// depends on them.
Answer AnswerOf(int button, Buttons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Abort:
      return Answer::Abort;
    case QMessageBox::Retry:
      return Answer::Retry;
    case QMessageBox::Ignore:
      return Answer::Ignore;
    default:
      return SafeAnswer(buttons);  // closed without a choice
  }
}

}  // namespace

QtUserInterface::QtUserInterface(QWidget* parent) : parent_(parent) {}

// The log goes first, since its closing handler refers to this object. The loop then pops the
// override cursors pushed here and not yet restored, as the application's cursor stack outlives
// this object.
QtUserInterface::~QtUserInterface() {
  CloseLogWindowQuietly();
  CloseProgressNotice();
  while (waitDepth_ > 0) SetWaitCursor(false);
}

void QtUserInterface::Show(MessageKind kind, int textNo, const std::string& text) {
  QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(), Q(text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

Answer QtUserInterface::Ask(MessageKind kind, int textNo, const std::string& text,
                            Buttons buttons) {
  QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(), Q(text), ButtonsOf(buttons),
                  parent_);
  return AnswerOf(box.exec(), buttons);
}

void QtUserInterface::Beep() {
  QApplication::beep();
}

void QtUserInterface::ShowWithHelp(MessageKind kind, int textNo, const std::string& text,
                                   int helpContext) {
  QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(), Q(text),
                  QMessageBox::Ok | QMessageBox::Help, parent_);
  // The page is shown once the box has gone, so the help window never waits
  // behind a modal message.
  if (box.exec() == QMessageBox::Help) ShowHelpContext(helpContext);
}

// QApplication::beep() takes no kind, so each kind sounds the same. The sound setting is checked
// in WarningBeepFor, not here.
void QtUserInterface::BeepFor(MessageKind kind) {
  QApplication::beep();
}

void QtUserInterface::WarningBeep() {
  if (AppSettings().SoundOnWarnings) Beep();
}

void QtUserInterface::WarningBeepFor(MessageKind kind) {
  if (AppSettings().SoundOnWarnings) BeepFor(kind);
}

void QtUserInterface::ShowOutputInTextWindow(const std::string& absolutePath, bool closePrevious) {
  if (textWindowOpener_) textWindowOpener_(QString::fromStdString(absolutePath), closePrevious);
}

// Qt stacks override cursors, so calls nest: on, on, off leaves a depth of 1 and the wait cursor
// in place. A surplus off is ignored, so a cursor pushed elsewhere is not popped.
void QtUserInterface::SetWaitCursor(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitDepth_;
  } else if (waitDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --waitDepth_;
  }
}

// Deleting a widget sends no close event, and the signals are cut as well, so replacing the log
// does not count as a stop request by the user.
void QtUserInterface::CloseLogWindowQuietly() {
  if (!calculationLog) return;
  CalculationLogWindow* old = calculationLog;
  calculationLog = nullptr;
  old->disconnect();
  delete old;
}

void QtUserInterface::OpenLog() {
  CloseLogWindowQuietly();
  // Reset for each new log; otherwise a stop asked for in the previous calculation would end the
  // next one at its first check.
  CalculationStopRequested = false;
  calculationLog = new CalculationLogWindow();
  // Whichever way the user closes it, later lines are skipped and a
  // running design-option loop stops at its next check.
  QObject::connect(calculationLog, &CalculationLogWindow::closing, calculationLog, [this] {
    CalculationStopRequested = true;
    calculationLog = nullptr;
  });
  // With a placer set, show() is not called here; the placer receives the hidden window and
  // decides how it appears.
  if (placer_)
    placer_(calculationLog);
  else
    calculationLog->show();
  calculationLog->repaint();
}

void QtUserInterface::AppendLog(const std::string& line) {
  if (calculationLog) calculationLog->AppendLine(Q(line));
}

void QtUserInterface::RewriteLastLogLine(const std::string& line) {
  if (calculationLog) calculationLog->RewriteLastLine(Q(line));
}

// The count is also the index the next appended line will get: with three lines it returns 3, and
// RewriteLogLine(3, ...) reaches the line added after that.
int QtUserInterface::LogLineCount() {
  return calculationLog ? calculationLog->LineCount() : 0;
}

void QtUserInterface::RewriteLogLine(int index, const std::string& line) {
  if (calculationLog) calculationLog->RewriteLine(index, Q(line));
}

bool QtUserInterface::StopRequested() {
  // A click on the button or close box waits in the event queue while the calculation holds this
  // thread; handling it here lets the closing handler set the flag before it is read. The same
  // handling may clear calculationLog, so the log must be tested again afterwards.
  QCoreApplication::processEvents();
  return CalculationStopRequested;
}

void QtUserInterface::ShowDesignLoopRunning() {
  if (calculationLog) calculationLog->ShowDesignLoopRunning();
  // Lets the new caption be painted, and a click already waiting be handled, before the loop
  // begins.
  QCoreApplication::processEvents();
}

void QtUserInterface::ShowDesignIteration(int iteration) {
  if (calculationLog) calculationLog->ShowDesignIteration(iteration);
}

void QtUserInterface::ShowLogEarthquakeLine() {
  if (calculationLog) calculationLog->ShowEarthquakeLine();
}

void QtUserInterface::OpenProgressNotice(const std::string& step) {
  // The old notice saves its place while closing, so the new one opens where it stood.
  CloseProgressNotice();
  progressNotice = new ProgressNotice(parent_, noticePlaceFile_);
  progressNotice->show();
  // Set after show(), because the repaint in SetStep has no effect on a hidden window.
  progressNotice->SetStep(Q(step));
}

void QtUserInterface::SetProgressNoticeStep(const std::string& step) {
  if (progressNotice) progressNotice->SetStep(Q(step));
}

void QtUserInterface::ShowProgressNoticeEarthquakeLine() {
  if (progressNotice) progressNotice->ShowEarthquakeLine();
}

void QtUserInterface::CloseProgressNotice() {
  if (!progressNotice) return;
  ProgressNotice* notice = progressNotice;
  progressNotice = nullptr;
  // close() instead of delete: closeEvent has to run to save the place, and WA_DeleteOnClose then
  // frees the notice.
  notice->close();
}

}  // namespace quorv
