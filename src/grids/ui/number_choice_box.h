// An editable list of numbers (QComboBox) that acts once per choice: on an
// entry picked from the list, and on a typed number confirmed with Return or
// by leaving the box with a changed text, not on every keystroke; leaving it
// while its action runs (a message box taking the focus) is no new choice.
// Characters other than digits and blanks never stay in it. The remove and
// insert boxes of the input windows are such lists.
#pragma once

#include <QObject>
#include <Qt>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;

namespace quorv {

class NumberChoiceBox : public QObject {
 public:
  // `actOnEveryLeave`: leaving the box acts even when its text was not
  // changed since the last choice (the preset boxes apply again).
  NumberChoiceBox(QComboBox* box, std::function<void(const QString&)> act,
                  bool actOnEveryLeave = false);

  // Fills the list with 1 .. last (width 3), keeping the text shown.
  static void Fill(QComboBox* box, int last);
  // Runs the box's action on `text` as a choice of the user.
  void Choose(const QString& text);

  // Runs when the box gets the focus.
  std::function<void()> onFocusIn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool LeftForItsWindow(Qt::FocusReason reason) const;

  QComboBox* box_;
  // Kept from the start: while the window is deleted, the box is already
  // past its own destructor when its line edit's last events arrive, and
  // asking the box for its line edit then is a call on a half-gone object.
  QLineEdit* edit_;
  std::function<void(const QString&)> act_;
  bool everyLeave_;
  bool pending_ = false;
  bool busy_ = false;
};

// The name the 3D point-load form still uses.
using NumberListBox = NumberChoiceBox;

}  // namespace quorv
