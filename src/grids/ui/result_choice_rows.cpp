/*
 * Adds ready-made rows of controls to a layout the caller supplies and returns pointers to them.
 * Nothing is connected here, so the caller gives the controls their actions through the returned
 * struct.
 */
#include "grids/ui/result_choice_rows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

#include "model/localized_texts.h"

namespace quorv {

namespace {
// The window is the button's parent; the row only places it, in the order of the calls.
QPushButton* ResultChoiceButton(const QString& caption, const char* name, QWidget* window,
                                QBoxLayout* row) {
  auto* b = new QPushButton(caption, window);
  b->setObjectName(name);
  row->addWidget(b);
  return b;
}
QString ResultChoiceText(int n) { return QString::fromStdString(Text(n)); }
}  // namespace

EnvelopeRow AddEnvelopeRow(QWidget* window, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  EnvelopeRow r;
  r.envelopes = new QCheckBox(ResultChoiceText(1629), window);
  r.envelopes->setObjectName("CheckBox1");
  row->addWidget(r.envelopes);
  r.loadCases = ResultChoiceButton(ResultChoiceText(52), "BitBtn4", window, row);
  // The outer layout takes ownership of the row.
  layout->addLayout(row);
  return r;
}

OpenCloseHelpRow AddOpenCloseHelpRow(QWidget* window, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  OpenCloseHelpRow r;
  // This caption is fixed in the code, while the other two are looked up by text number.
  r.open = ResultChoiceButton(QStringLiteral("&Open"), "BitBtn1", window, row);
  r.close = ResultChoiceButton(ResultChoiceText(364), "BitBtn2", window, row);
  r.help = ResultChoiceButton(ResultChoiceText(363), "BitBtn3", window, row);
  layout->addLayout(row);
  return r;
}

}  // namespace quorv
