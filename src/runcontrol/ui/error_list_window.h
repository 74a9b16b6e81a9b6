// The error-list window: the findings of the input checks, one numbered line
// each, in an MDI child that stays open beside the job windows until the user
// closes it. Closing it ends the list; the next finding opens a new window
// that counts from 1 again. Its size and place are kept between sessions.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "model/user_interface.h"
#include "runcontrol/error_message_sink.h"

class QCloseEvent;
class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;

namespace quorv {

class ErrorListWindow : public QMdiSubWindow {
 public:
  // Opens in `area` with a client area of 901 x 243 unless `placeFile` (an
  // INI file) holds a kept placement; gives the information beep when the
  // warning sound is on.
  ErrorListWindow(QMdiArea* area, UserInterface& ui, const QString& placeFile);

  // Called once when the window starts to close, before it is freed.
  std::function<void()> onClosed;

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QLabel* Image5 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormResize();

  QString placeFile_;
};

// The sink the input checks write to: opens the window on the first finding
// of a closed list and appends "n: text".
class ErrorList : public ErrorMessageSink {
 public:
  // `placeFile` empty: the program's "SettingsQuorvel.ini" in the
  // configuration folder.
  ErrorList(QMdiArea* area, UserInterface& ui, QString placeFile = {});
  ~ErrorList() override;
  ErrorList(const ErrorList&) = delete;
  ErrorList& operator=(const ErrorList&) = delete;

  void AddErrorMessage(const std::string& text) override;

  // The open window, nil while the list is closed.
  QPointer<ErrorListWindow> errorListWindow;
  int ErrorMessageCount = 0;

 private:
  QMdiArea* area_;
  UserInterface& ui_;
  QString placeFile_;
};

}  // namespace quorv
