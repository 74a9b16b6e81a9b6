/*
 * Builds one dialog class in two forms, with the replace field and its two buttons present only in
 * the replace form. The dialog does no searching: a button click emits findNext or replace, and
 * the receiver reads the texts and Options from it. SetFindText and SetOptions fill it from
 * outside.
 */
#include "reports/ui/find_replace_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

namespace {
}  // namespace

FindTextDialog::FindTextDialog(bool withReplace, QWidget* parent) : QDialog(parent) {
  setObjectName(withReplace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
  setWindowTitle(T(withReplace ? 9111 : 9110));
  setModal(false);
  auto* fields = new QFormLayout;
  FindEdit = new QLineEdit(this);
  fields->addRow(T(9112), FindEdit);
  // ReplaceEdit, ReplaceButton and ReplaceAllButton stay null in the find form, so code that uses
  // them has to test first.
  if (withReplace) {
    ReplaceEdit = new QLineEdit(this);
    fields->addRow(T(9113), ReplaceEdit);
  }
  MatchCase = new QCheckBox(T(9114), this);
  WholeWord = new QCheckBox(T(9115), this);
  auto* direction = new QGroupBox(T(9116), this);
  // The two radio buttons share a parent, which makes Qt uncheck one when the other is checked.
  Up = new QRadioButton(T(9117), direction);
  Down = new QRadioButton(T(9118), direction);
  Down->setChecked(true);
  auto* directionLayout = new QHBoxLayout(direction);
  directionLayout->addWidget(Up);
  directionLayout->addWidget(Down);
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addWidget(MatchCase);
  left->addWidget(WholeWord);
  left->addWidget(direction);

  auto* buttons = new QVBoxLayout;
  FindNextButton = new QPushButton(T(9119), this);
  FindNextButton->setDefault(true);
  buttons->addWidget(FindNextButton);
  connect(FindNextButton, &QPushButton::clicked, this, &FindTextDialog::findNext);
  if (withReplace) {
    ReplaceButton = new QPushButton(T(9111), this);
    ReplaceAllButton = new QPushButton(T(9120), this);
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(ReplaceAllButton);
    connect(ReplaceButton, &QPushButton::clicked, this, [this] { emit replace(false); });
    connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { emit replace(true); });
  }
  auto* cancel = new QPushButton(T(9121), this);
  buttons->addWidget(cancel);
  buttons->addStretch();
  // Cancel only hides the dialog, so its texts and options are still there when it is shown again.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(buttons);
}

QString FindTextDialog::FindText() const {
  return FindEdit->text();
}
void FindTextDialog::SetFindText(const QString& text) {
  FindEdit->setText(text);
}
QString FindTextDialog::ReplaceText() const {
  return ReplaceEdit ? ReplaceEdit->text() : QString();
}

SearchOptions FindTextDialog::Options() const {
  // The order must follow the fields of SearchOptions: down, matchCase, wholeWord.
  return {Down->isChecked(), MatchCase->isChecked(), WholeWord->isChecked()};
}

void FindTextDialog::SetOptions(const SearchOptions& options) {
  // Unchecking the checked button of such a pair has no effect in Qt; checking the other one is
  // what switches, so both calls are needed.
  Down->setChecked(options.down);
  Up->setChecked(!options.down);
  MatchCase->setChecked(options.matchCase);
  WholeWord->setChecked(options.wholeWord);
}

}  // namespace quorv
