#include "input2d/ui/eccentricities_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/node_input_rules.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TForm21> Form21;
QPointer<TForm22> Form22;

namespace {

constexpr int EccentricityHeaderRows = 2;
constexpr std::array<int, 4> ValueColumns = {2, 3, 5, 6};
constexpr const char* EccentricityMenuItem = "Excentrischeaansluitingen1";

}  // namespace

TForm21::TForm21(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                 QWidget* parent)
    : SupportInputWindow(job, state, ui, host, EccentricityMenuItem, 7, parent) {
  setObjectName("Form21");
  setWindowTitle(TextQ(930));
  setToolTip(TextQ(931));
  nodeCellText_ = GridNumber(1, 6);
  for (int c : ValueColumns) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetUndoHistory(UndoHistory(false));
  BuildControls();

  host_.Items().SetItemEnabled(EccentricityMenuItem, false);
  host_.Items().SetItemChecked(EccentricityMenuItem, false);
  snapshot_ = TakeEccentricitySnapshot(job_);
  bitBtn3_->setEnabled(job_.BeamCount > 0);
  grid_.Undo().Clear();
  StringGrid1Enter();
}

TForm21::~TForm21() {
  if (Form21 == this) Form21 = nullptr;
  DeleteGridViews(this);
}

void TForm21::BuildControls() {
  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.hint = 933, .generalHint = 936, .dropWidth = 8, .dropDecimals = 5});
  SetColumnWidths(view_, {70, 70, 83, 88, 71, 81, 87});
  // Texts too wide for a cell are clipped, not elided: the beam-number header
  // ends in a blank, which would otherwise cost its last letters.
  view_->setTextElideMode(Qt::ElideNone);
  ShowBeamNodeColumns(*view_, grid_);
  grid_.onSelectCell = [this](int col, int row) {
    lastSelectedCol_ = col;
    if (IsBeamNodeColumn(col) && row >= EccentricityHeaderRows) {
      nodeCellText_ = grid_.Cell(col, row);
      return false;
    }
    MarkBeamOfRow(row);
    return true;
  };
  BeamEndEditRule([this](int col, int row) { grid_.SetCell(col, row, nodeCellText_); },
                  [this] { Toekennen(); });
  view_->onDropped = [this](int row) {
    WriteBeamNodeCells(grid_, job_, row);  // the drag carries the offsets only
    Toekennen();
    host_.RepaintGeometryWindow();
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  view_->onEnter = [this] { StringGrid1Enter(); };

  MakeUndoRedoButtons(grid_, [this] { AssignAndRepaint(); });
  auto* label1 = new QLabel(TextQ(932), this);
  label1->setObjectName("Label1");
  auto* allZero = new QPushButton(TextQ(935), this);
  allZero->setObjectName("Button1");
  connect(allZero, &QPushButton::clicked, this, [this] { Button1Click(); });
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* picture = ExplanationPicture(this, dutch ? "Image1" : "Image2", "eccentricities", 934,
                                     QSize(170, 130));
  bitBtn3_ = LayOutBeamEnd(
      view_, {picture, label1, allZero}, QSize(930, 460), [this] { BitBtn1Click(); },
      [this] { BitBtn2Click(); }, [this] { BitBtn3Click(); }, 335);
}

void TForm21::StringGrid1Enter() {
  SizeEccentricityArrays(job_);
  const std::string unit = "  " + BracketedLengthUnit(job_.UnitSystem);
  grid_.BeginFill();
  grid_.SetRowCount(job_.BeamCount + EccentricityHeaderRows);
  const std::string headers[] = {"", Text(864), Text(370), Text(371), Text(865), Text(370), Text(371)};
  const std::string units[] = {Text(347), "  [-]", unit, unit, "  [-]", unit, unit};
  for (int c = 0; c < 7; ++c) {
    grid_.SetCell(c, 0, headers[c]);
    grid_.SetCell(c, 1, units[c]);
  }
  const bool offsets = !IsBeamNodeColumn(lastSelectedCol_);
  for (int b = 1; b <= job_.BeamCount; ++b) {
    grid_.SetCell(0, b + 1, GridNumber(b, 7));
    WriteBeamNodeCells(grid_, job_, b + 1);
    if (!offsets) continue;
    const auto texts = EccentricityRowTexts(job_, b);
    for (std::size_t c = 0; c < 4; ++c) grid_.SetCell(ValueColumns[c], b + 1, texts[c]);
  }
  grid_.EndFill();
}

void TForm21::Toekennen() { AssignEccentricities(job_, grid_); }

void TForm21::AssignAndRepaint() {
  Toekennen();
  host_.RepaintGeometryWindow();
}

void TForm21::Button1Click() {
  MakeAllEccentricitiesZero(job_);
  ShowOffsetsAndRebuild();
}

// The cells too: after a refused node-cell selection the rebuild keeps the
// offset texts, and the next edit or OK would store them again.
void TForm21::ShowOffsetsAndRebuild() {
  grid_.BeginFill();
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b) {
    const auto texts = EccentricityRowTexts(job_, b);
    for (std::size_t c = 0; c < 4; ++c) grid_.SetCell(ValueColumns[c], b + 1, texts[c]);
  }
  grid_.EndFill();
  StringGrid1Enter();
}

void TForm21::BitBtn3Click() {
  bitBtn3_->setEnabled(false);
  if (Form22) delete Form22.data();
  auto* generator = new TForm22(job_, ui_, *this);
  Form22 = generator;
  generator->show();
}

void TForm21::BitBtn1Click() {
  askOnClose_ = false;
  Toekennen();
  host_.Items().SetItemChecked(EccentricityMenuItem, true);
  CloseConfirmed();
}

void TForm21::BitBtn2Click() {
  CancelAfterQuestion([this] { RestoreEccentricitySnapshot(job_, snapshot_); });
}

void TForm21::FormClose() {
  if (Form21 == this) Form21 = nullptr;
  host_.Items().SetItemChecked(EccentricityMenuItem, true);
  snapshot_.clear();
  CloseMenuItemAndGeometry();
  if (Form22) delete Form22.data();
  Form22 = nullptr;
  grid_.Undo().Clear();
}

// ---- TForm22 ----------------------------------------------------------------------------

TForm22::TForm22(Job& job, UserInterface& ui, TForm21& owner)
    : BeamRangeGenerator(job, owner, 1159, {1155, 1156, 1157, 1158}, RealNumberChars, 1210),
      job_(job),
      ui_(ui),
      owner_(&owner) {
  setObjectName("Form22");
  auto* label4 = new QLabel(TextQ(1164) + "I", this);
  label4->setObjectName("Label4");
  auto* label8 = new QLabel(TextQ(1164) + "J ", this);
  label8->setObjectName("Label8");
  auto* ends = new QHBoxLayout;
  ends->addWidget(label4);
  ends->addWidget(label8);
  Layout()->addLayout(ends, 4, 0, 1, 2);
  RadioGroup1Click(0);
  FormActivate();
}

TForm22::~TForm22() {
  if (Form22 == this) Form22 = nullptr;
}

void TForm22::Activated() {
  MaskEdit3()->setText(QString::fromStdString(EccentricityGenerationStartValue()));
}

QString TForm22::ValueLabel() const {
  static constexpr int names[] = {1155, 1156, 1157, 1158};
  return QString::fromStdString(Text(names[Type()]) + BracketedLengthUnit(job_.UnitSystem));
}

void TForm22::BitBtn1Click() {
  if (!GenerateEccentricities(job_, Type(), MaskEdit3()->text().toStdString(),
                              MaskEdit1()->text().toStdString(), ui_, !Form21.isNull()))
    return;
  Form21->ShowOffsetsAndRebuild();
  ui_.Show(MessageKind::Information, 1154, Text(1154));
}

void TForm22::FormClose() {
  if (owner_ && owner_->BitBtn3()) owner_->BitBtn3()->setEnabled(true);
  if (Form22 == this) Form22 = nullptr;
}

}  // namespace quorv
