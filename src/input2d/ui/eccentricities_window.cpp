#include "input2d/ui/eccentricities_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "input2d/ui/input_grid_view.h"
#include "input2d/ui/input_window_host.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "shell/shell_window.h"

namespace quorv {

QPointer<TForm21> Form21;
QPointer<TForm22> Form22;

namespace {

constexpr int HeaderRows = 2;
constexpr std::array<int, 4> ValueColumns = {2, 3, 5, 6};
constexpr const char* MenuItem = "Excentrischeaansluitingen1";

bool IsNodeColumn(int col) { return col == 1 || col == 4; }

}  // namespace

TForm21::TForm21(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                 QWidget* parent)
    : InputWindow(job, state, ui, host, parent), grid_(7, 3, 1, HeaderRows) {
  setObjectName("Form21");
  setWindowTitle(TextQ(930));
  setToolTip(TextQ(931));
  nodeCellText_ = GridNumber(1, 6);
  for (int c : ValueColumns) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetTabStop(1, false);
  grid_.SetTabStop(4, false);
  grid_.SetUndoHistory(UndoHistory(false));
  BuildControls();

  host_.Items().SetItemEnabled(MenuItem, false);
  host_.Items().SetItemChecked(MenuItem, false);
  snapshot_ = TakeEccentricitySnapshot(job_);
  bitBtn3_->setEnabled(job_.BeamCount > 0);
  grid_.Undo().Clear();
  StringGrid1Enter();
}

TForm21::~TForm21() {
  if (Form21 == this) Form21 = nullptr;
}

void TForm21::BuildControls() {
  view_ = new InputGridView(grid_, this);
  view_->setObjectName("StringGrid1");
  view_->setToolTip(TextQ(933));
  view_->generalHint = [] { return TextQ(936); };
  view_->dropWidth = 8;
  view_->dropDecimals = 5;
  const int widths[] = {70, 70, 83, 88, 71, 81, 87};
  int total = 0;
  for (int c = 0; c < 7; ++c) {
    view_->setColumnWidth(c, widths[c]);
    total += widths[c];
  }
  view_->setMinimumWidth(total / 2);
  view_->cellColour = [this](int col, int row) -> std::optional<QColor> {
    if (IsNodeColumn(col) && row >= HeaderRows && row < grid_.RowCount()) return QColor(Qt::green);
    return std::nullopt;
  };
  grid_.onSelectCell = [this](int col, int row) {
    lastSelectedCol_ = col;
    if (IsNodeColumn(col) && row >= HeaderRows) {
      nodeCellText_ = grid_.Cell(col, row);
      return false;
    }
    if (row >= HeaderRows && host_.GeometryWindowOpen()) host_.MarkBeamInGeometryWindow(row - 1);
    return true;
  };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSetEditText = [this](int col, int row, const std::string&) {
    if (row < HeaderRows) return;
    if (IsNodeColumn(col)) {
      grid_.SetCell(col, row, nodeCellText_);
      return;
    }
    Toekennen();
    host_.RepaintGeometryWindow();
  };
  view_->onUndoKey = [this] { UndoButtonClick(); };
  view_->onRedoKey = [this] { RedoButtonClick(); };
  view_->onDropped = [this](int row) {
    WriteNodeCells(row);  // the drag carries the offsets only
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
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  auto* cancel = new QPushButton(TextQ(383), this);
  cancel->setObjectName("BitBtn2");
  connect(cancel, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  bitBtn3_ = new QPushButton(TextQ(429), this);
  bitBtn3_->setObjectName("BitBtn3");
  connect(bitBtn3_, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  auto* help = new QPushButton(TextQ(363), this);
  help->setObjectName("BitBtn4");
  help->setEnabled(false);
  auto* status = new QLabel(TextQ(436), this);
  status->setObjectName("LabelEffect7");

  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* side = new QVBoxLayout;
  side->addWidget(ExplanationPicture(this, dutch ? "Image1" : "Image2", "eccentricities", 934,
                                     QSize(170, 130)));
  side->addWidget(label1);
  side->addWidget(allZero);
  side->addWidget(status);
  side->addWidget(undoButton_);
  side->addWidget(redoButton_);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(view_, 1);
  top->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(bitBtn3_);
  buttons->addWidget(help);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(820, 460);
}

void TForm21::CloseOthers() { CloseOtherInputWindows(host_, ui_, this); }

void TForm21::WriteNodeCells(int row) {
  const std::size_t k = static_cast<std::size_t>(row - HeaderRows);
  if (row < HeaderRows || k >= job_.BeamNodes.size()) return;
  grid_.SetCell(1, row, GridNumber(job_.BeamNodes[k][0], 6));
  grid_.SetCell(4, row, GridNumber(job_.BeamNodes[k][1], 6));
}

void TForm21::StringGrid1Enter() {
  SizeEccentricityArrays(job_);
  const std::string unit = "  " + LengthUnit(job_.UnitSystem);
  grid_.BeginFill();
  grid_.SetRowCount(job_.BeamCount + HeaderRows);
  const std::string headers[] = {"", Text(864), Text(370), Text(371), Text(865), Text(370), Text(371)};
  const std::string units[] = {Text(347), "  [-]", unit, unit, "  [-]", unit, unit};
  for (int c = 0; c < 7; ++c) {
    grid_.SetCell(c, 0, headers[c]);
    grid_.SetCell(c, 1, units[c]);
  }
  const bool offsets = !IsNodeColumn(lastSelectedCol_);
  for (int b = 1; b <= job_.BeamCount; ++b) {
    grid_.SetCell(0, b + 1, GridNumber(b, 7));
    WriteNodeCells(b + 1);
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
  // The cells too: after a refused node-cell selection the rebuild keeps the
  // offset texts, and the next edit or OK would store them again.
  const std::string zero = EccentricityRowTexts(job_, 1)[0];
  grid_.BeginFill();
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b)
    for (int c : ValueColumns) grid_.SetCell(c, b + 1, zero);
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
  host_.Items().SetItemChecked(MenuItem, true);
  CloseConfirmed();
}

void TForm21::BitBtn2Click() {
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  askOnClose_ = false;
  RestoreEccentricitySnapshot(job_, snapshot_);
  CloseConfirmed();
}

void TForm21::CloseForReplacement() {
  replaced_ = true;
  CloseConfirmed();
}

void TForm21::FormClose() {
  if (Form21 == this) Form21 = nullptr;
  host_.Items().SetItemChecked(MenuItem, true);
  host_.Items().SetItemEnabled(MenuItem, true);
  snapshot_.clear();
  if (!replaced_ && host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  if (Form22) delete Form22.data();
  Form22 = nullptr;
  grid_.Undo().Clear();
}

// ---- TForm22 ----------------------------------------------------------------------------

TForm22::TForm22(Job& job, UserInterface& ui, TForm21& owner)
    : BeamRangeGenerator(job, owner, 1159, {1155, 1156, 1157, 1158}, RealNumberChars),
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
  return QString::fromStdString(Text(names[Type()]) + LengthUnit(job_.UnitSystem));
}

void TForm22::BitBtn1Click() {
  if (!GenerateEccentricities(job_, Type(), MaskEdit3()->text().toStdString(),
                              MaskEdit1()->text().toStdString(), ui_, !Form21.isNull()))
    return;
  Form21->StringGrid1Enter();
  ui_.Show(MessageKind::Information, 1154, Text(1154));
}

void TForm22::FormClose() {
  if (owner_ && owner_->BitBtn3()) owner_->BitBtn3()->setEnabled(true);
  if (Form22 == this) Form22 = nullptr;
}

}  // namespace quorv
