/*
 * Builds the shared frame of the tool windows that apply one value to a range of beams, and leaves
 * the value's label, the generation and any extras to virtual methods of the derived window. A
 * type chosen by click or on activation passes through ChooseGenerationType, which stores it,
 * relabels the value box and then calls TypeChosen. Window activation reaches FormActivate through
 * event and refills range and count from the job. The constructor calls none of the virtual
 * methods, so a derived window selects its first type itself, once its own widgets exist.
 */
#include "input2d/ui/beam_range_generator.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

// Keeps only the characters of `set` in what the user typed.
void FilterTyped(QLineEdit* edit, std::string_view set, const QString& typed) {
  std::string text;
  for (char c : typed.toStdString())
    if (InCharSet(set, c)) text.push_back(c);
  // setText does not emit textEdited, so the filter does not run again. Text that needs no
  // filtering is left alone, because setText would move the cursor to the end.
  if (QString::fromStdString(text) != typed) edit->setText(QString::fromStdString(text));
}

// The icon and the three buttons of a tool window's title bar, with margins.
constexpr int TitleBarButtonsWidth = 120;

}  // namespace

BeamRangeGenerator::BeamRangeGenerator(const Job& job, QWidget& owner, int caption,
                                       const int (&types)[4], std::string_view valueChars,
                                       int helpContext)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), job_(job) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(caption));
  setToolTip(TextQ(caption));

  auto* group = new QGroupBox(TextQ(969), this);
  group->setObjectName("RadioGroup1");
  group->setToolTip(TextQ(969));
  // The button ids 0 to 3 are the type numbers, so the order of `types` fixes what Type() returns.
  radioGroup1_ = new QButtonGroup(this);
  auto* groupLayout = new QVBoxLayout(group);
  for (int k = 0; k < 4; ++k) {
    auto* radio = new QRadioButton(TextQ(types[k]), group);
    radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(k));
    radioGroup1_->addButton(radio, k);
    groupLayout->addWidget(radio);
  }
  connect(radioGroup1_, &QButtonGroup::idClicked, this,
          [this](int id) { ChooseGenerationType(id); });

  auto* label1 = new QLabel(TextQ(1632), this);
  label1->setObjectName("Label1");
  maskEdit1_ = new QLineEdit(this);
  maskEdit1_->setObjectName("MaskEdit1");
  connect(maskEdit1_, &QLineEdit::textEdited, this,
          [this](const QString& typed) { FilterTyped(maskEdit1_, RangeChars, typed); });
  auto* label23 = new QLabel(TextQ(1023), this);
  label23->setObjectName("Label23");
  label3_ = new QLabel(TextQ(1167), this);
  label3_->setObjectName("Label3");
  maskEdit3_ = new QLineEdit(this);
  maskEdit3_->setObjectName("MaskEdit3");
  // The lambda outlives this call, so it holds its own copy of the characters instead of the
  // caller's view.
  const std::string chars(valueChars);
  connect(maskEdit3_, &QLineEdit::textEdited, this,
          [this, chars](const QString& typed) { FilterTyped(maskEdit3_, chars, typed); });
  auto* label6 = new QLabel(TextQ(433), this);
  label6->setObjectName("Label6");
  label7_ = new QLabel(this);
  label7_->setObjectName("Label7");
  QLayout* buttons = GeneratorButtons(
      this, [this] { GenerateForRange(); }, helpContext);

  layout_ = new QGridLayout(this);
  layout_->addWidget(group, 0, 0, 1, 2);
  layout_->addWidget(label1, 1, 0);
  layout_->addWidget(maskEdit1_, 1, 1);
  layout_->addWidget(label23, 2, 0, 1, 2);
  layout_->addWidget(label3_, 3, 0);
  layout_->addWidget(maskEdit3_, 3, 1);
  layout_->addWidget(label6, 5, 0);
  layout_->addWidget(label7_, 5, 1);
  layout_->addLayout(buttons, 6, 0, 1, 2);
  // The window is narrower than its long caption would need: leave the title
  // bar room for the caption (drawn bold by most window managers) beside its
  // buttons, or it is cut off in the middle.
  QFont bold = font();
  bold.setBold(true);
  setMinimumWidth(QFontMetrics(bold).horizontalAdvance(windowTitle()) + TitleBarButtonsWidth);
}

bool BeamRangeGenerator::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void BeamRangeGenerator::FormActivate() {
  // At first no button is checked although type_ is 0, so a first activation makes the choice;
  // later ones find the button checked and skip it.
  if (QAbstractButton* b = radioGroup1_->button(type_); b && !b->isChecked()) {
    b->setChecked(true);
    ChooseGenerationType(type_);
  }
  // A range typed earlier is replaced here: with 12 beams the box shows "1-12" again.
  maskEdit1_->setText(QString::fromStdString("1-" + FormatInt(job_.BeamCount)));
  label7_->setText(QString::fromStdString(FormatInt(job_.BeamCount, 3)));
  Activated();
}

void BeamRangeGenerator::ChooseGenerationType(int type) {
  // Keeps the type usable as an index into four entries: 7 becomes 3 and -1 becomes 0. It is
  // stored before ValueLabel and TypeChosen, which read it.
  type_ = std::clamp(type, 0, 3);
  if (QAbstractButton* b = radioGroup1_->button(type_); b && !b->isChecked()) b->setChecked(true);
  label3_->setText(ValueLabel());
  TypeChosen();
}

void BeamRangeGenerator::closeEvent(QCloseEvent* event) {
  // The derived window's clean-up runs while the object is still whole; the deletion on close
  // comes afterwards.
  FormClose();
  QWidget::closeEvent(event);
}

}  // namespace quorv
