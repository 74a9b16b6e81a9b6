#include "draw2d/ui/geometry_dialogs_2d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_window_logic.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/user_interface.h"

namespace quorv {
namespace {

bool ReadNumber(const QString& text, double& out) {
  return ParseReal(text.trimmed().toStdString(), out);
}

// OK, Cancel and Help in a row; Help has no topic here.
QHBoxLayout* DialogButtons(QWidget* owner, const std::function<void()>& ok) {
  auto* row = new QHBoxLayout;
  auto* okButton = new QPushButton(T(9132), owner);
  okButton->setObjectName("BitBtn1");
  auto* cancel = new QPushButton(T(383), owner);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), owner);
  help->setObjectName("BitBtn3");
  help->setEnabled(false);
  row->addWidget(okButton);
  row->addWidget(cancel);
  row->addWidget(help);
  QObject::connect(okButton, &QPushButton::clicked, owner, ok);
  QObject::connect(cancel, &QPushButton::clicked, owner, &QWidget::close);
  return row;
}

}  // namespace

// ---- Lattice dialog ---------------------------------------------------------------------

LatticeDialog::LatticeDialog(JobDisplayState& display, const TUnitSystem& units,
                             bool portalGeneratorOpen, int generationDirection, bool planeToolOpen,
                             UserInterface& ui, QWidget* parent)
    : QWidget(parent), display_(display), ui_(ui) {
  setObjectName("Form56");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(2389));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(T(2390), this);
  heading->setObjectName("Label1");
  layout->addWidget(heading);
  StringGrid1 = new QTableWidget(8, 2, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  auto fixed = [this](int row, int col, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    StringGrid1->setItem(row, col, item);
  };
  fixed(0, 0, T(2392));
  fixed(0, 1, QStringLiteral("     [") + Q(LengthUnitName(units)) + "]");
  const std::array<int, 6> labels =
      LatticeRowLabels(portalGeneratorOpen, generationDirection, planeToolOpen);
  if (display_.NodePickRadius == 0.0) display_.NodePickRadius = 0.1;
  const std::array<double, 7> values = {
      display_.LatticeXMin,  display_.LatticeXMax,  display_.LatticeYMin,   display_.LatticeYMax,
      display_.LatticeStepX, display_.LatticeStepY, display_.NodePickRadius};
  for (int row = 1; row <= 7; ++row) {
    fixed(row, 0, row <= 6 ? T(labels[static_cast<std::size_t>(row - 1)]) : T(2525));
    StringGrid1->setItem(
        row, 1,
        new QTableWidgetItem(Q(FormatFixed(values[static_cast<std::size_t>(row - 1)], 10, 3))));
  }
  StringGrid1->resizeColumnsToContents();
  layout->addWidget(StringGrid1);
  CheckBox1 = new QCheckBox(T(2391), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(display_.LatticeOn);
  layout->addWidget(CheckBox1);
  layout->addLayout(DialogButtons(this, [this] { Accept(); }));
}

bool LatticeDialog::Accept() {
  std::array<double, 7> v{};
  bool numbers = true;
  for (int row = 1; row <= 7; ++row) {
    const QTableWidgetItem* item = StringGrid1->item(row, 1);
    numbers = numbers && item != nullptr &&
              ReadNumber(item->text(), v[static_cast<std::size_t>(row - 1)]);
  }
  if (!numbers || !LatticeValuesValid(v[0], v[1], v[2], v[3], v[4], v[5], v[6])) {
    ui_.Beep();
    ui_.Show(MessageKind::Error, 9130, Text(9130));
    return false;
  }
  display_.LatticeXMin = v[0];
  display_.LatticeXMax = v[1];
  display_.LatticeYMin = v[2];
  display_.LatticeYMax = v[3];
  display_.LatticeStepX = v[4];
  display_.LatticeStepY = v[5];
  display_.NodePickRadius = v[6];
  display_.LatticeOn = CheckBox1->isChecked();
  display_.LatticeSetByUser = true;
  close();
  return true;
}

// ---- Snap-size dialog -------------------------------------------------------------------

SnapSizeDialog::SnapSizeDialog(JobDisplayState& display, const TUnitSystem& units,
                               UserInterface& ui, QWidget* parent)
    : QWidget(parent), display_(display), ui_(ui) {
  setObjectName("Form58");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(2525));
  setToolTip(T(2525));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(T(2526), this));
  auto* row = new QHBoxLayout;
  UnitLabel = new QLabel(T(2525) + "[" + Q(LengthUnitName(units)) + "]", this);
  UnitLabel->setObjectName("Label2");
  MaskEdit1 = new QLineEdit(Q(FormatFixed(display_.NodePickRadius, 10, 3)), this);
  MaskEdit1->setObjectName("MaskEdit1");
  row->addWidget(UnitLabel);
  row->addWidget(MaskEdit1);
  layout->addLayout(row);
  layout->addLayout(DialogButtons(this, [this] { Accept(); }));
}

bool SnapSizeDialog::Accept() {
  double v = 0.0;
  if (!ReadNumber(MaskEdit1->text(), v) || !(v > 0.0) || !std::isfinite(v)) {
    ui_.Beep();
    ui_.Show(MessageKind::Error, 9131, Text(9131));
    return false;
  }
  display_.NodePickRadius = v;
  close();
  return true;
}

// ---- Mark dialog ------------------------------------------------------------------------

MarkDialog::MarkDialog(int markMode, int count, JobDisplayState& display,
                       std::function<void()> paint, QWidget* anchor, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      markMode_(markMode),
      count_(count),
      display_(display),
      paint_(std::move(paint)),
      anchor_(anchor) {
  setObjectName("Markeren2D");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(T(markMode == 1 ? 3849 : 3850), this);
  Label1->setObjectName("Label1");
  setWindowTitle(Label1->text());
  layout->addWidget(Label1);
  layout->addWidget(new QLabel(T(3848), this));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  for (int k = 1; k <= count; ++k) ComboBox1->addItem(Q(FormatInt(k, 3)));
  ComboBox1->setCurrentIndex(-1);
  layout->addWidget(ComboBox1);
  auto* close = new QPushButton(T(364), this);
  close->setObjectName("BitBtn1");
  layout->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(ComboBox1, &QComboBox::textActivated, this, [this] { ComboChanged(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboChanged(); });
}

void MarkDialog::ComboChanged() {
  const QString text = ComboBox1->currentText();
  const int chosen = ComboBox1->findText(text, Qt::MatchExactly);
  const int number = MarkNumber(chosen, text.toStdString(), count_);
  bool& on = markMode_ == 1 ? display_.MarkBeamOn : display_.MarkNodeOn;
  (markMode_ == 1 ? display_.MarkedBeamNo : display_.MarkedNodeNo) = number;
  on = true;
  if (paint_) paint_();
  on = false;
}

void MarkDialog::MoveToAnchor() {
  if (anchor_ != nullptr) move(anchor_->mapToGlobal(QPoint(0, 0)));
}

void MarkDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  MoveToAnchor();
}

void MarkDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MoveToAnchor();
}

}  // namespace quorv
