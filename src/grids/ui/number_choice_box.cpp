#include "grids/ui/number_choice_box.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

NumberChoiceBox::NumberChoiceBox(QComboBox* box, std::function<void(const QString&)> act,
                                 bool actOnEveryLeave)
    : QObject(box), box_(box), edit_(nullptr), act_(std::move(act)), everyLeave_(actOnEveryLeave) {
  box->setEditable(true);
  edit_ = box->lineEdit();
  box->setInsertPolicy(QComboBox::NoInsert);
  // An editable box is the focus widget itself and hands keys and focus
  // changes to its line edit directly, past any filter of the line edit:
  // both are watched, so that typing into the box acts as into its text.
  box->installEventFilter(this);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    std::string text = typed.toStdString();
    FilterIntegerChars(text);
    if (QString::fromStdString(text) != typed) edit_->setText(QString::fromStdString(text));
    pending_ = true;
  });
  connect(box, &QComboBox::activated, this, [this](int index) {
    if (!busy_) Choose(box_->itemText(index));
  });
}

void NumberChoiceBox::Fill(QComboBox* box, int last) {
  const bool blocked = box->blockSignals(true);
  const QString text = box->currentText();
  box->clear();
  QStringList items;
  items.reserve(std::max(last, 0));
  for (int k = 1; k <= last; ++k) items << QString::fromStdString(FormatInt(k, 3));
  box->addItems(items);
  box->setEditText(text);
  box->blockSignals(blocked);
}

void NumberChoiceBox::Choose(const QString& text) {
  pending_ = false;
  busy_ = true;
  act_(text);
  busy_ = false;
}

// Leaving is the focus going to another control of the box's window: not
// the box's own list taking it, nor the window losing it (to another window,
// or because it closes, when its controls may be half gone).
bool NumberChoiceBox::LeftForItsWindow(Qt::FocusReason reason) const {
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
  const QWidget* now = QApplication::focusWidget();
  return now != nullptr && now->window() == box_->window() && box_->window()->isVisible();
}

bool NumberChoiceBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ || watched == box_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!busy_) Choose(edit_->text());
        return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // The box's own list handing the focus back is no entering.
      if (onFocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        onFocusIn();
    } else if (event->type() == QEvent::FocusOut && (pending_ || everyLeave_) && !busy_ &&
               LeftForItsWindow(static_cast<QFocusEvent*>(event)->reason())) {
      Choose(edit_->text());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorv
