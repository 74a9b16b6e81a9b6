#include "grids/ui/number_choice_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

NumberChoiceBox::NumberChoiceBox(QComboBox* box, std::function<void(const QString&)> act,
                                 bool actOnEveryLeave)
    : QObject(box), box_(box), act_(std::move(act)), everyLeave_(actOnEveryLeave) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->lineEdit()->installEventFilter(this);
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
    std::string text = typed.toStdString();
    FilterIntegerChars(text);
    if (QString::fromStdString(text) != typed) box_->lineEdit()->setText(QString::fromStdString(text));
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

bool NumberChoiceBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_->lineEdit()) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Choose(box_->lineEdit()->text());
        return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      if (onFocusIn) onFocusIn();
    } else if (event->type() == QEvent::FocusOut && (pending_ || everyLeave_) && !busy_) {
      Choose(box_->lineEdit()->text());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorv
