/*
 * Shows the end offsets of a 2D frame's beams in a grid and stores the grid in the job while the
 * user edits, so the job is already changed before OK. The constructor takes a snapshot before the
 * first fill; Cancel writes it back, while OK stores the grid once more and closes. The generation
 * window works the other way round: it changes the job directly and then has its owner refill the
 * cells. Each window is reached through a global guarded pointer, which its close handler and its
 * destructor clear.
 */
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

QPointer<EccentricitiesWindow2D> eccentricities2D;
QPointer<EccentricityGenerationWindow2D> eccentricityGeneration2D;

namespace {

// A row of names and a row of units; beam b therefore stands on row b + 1, beam 1 on row 2.
constexpr int EccentricityHeaderRows = 2;
// The grid columns of the four texts of EccentricityRowTexts, in that order. Column 4 holds a node
// number, so the third text goes to column 5.
constexpr std::array<int, 4> ValueColumns = {2, 3, 5, 6};
constexpr const char* EccentricityMenuItem = "Excentrischeaansluitingen1";

}  // namespace

EccentricitiesWindow2D::EccentricitiesWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                               InputWindowHost& host, QWidget* parent)
    : SupportInputWindow(job, state, ui, host, EccentricityMenuItem, 7, parent) {
  setObjectName("eccentricities2D");
  setWindowTitle(TextQ(930));
  setToolTip(TextQ(931));
  nodeCellText_ = GridNumber(1, 6);
  for (int c : ValueColumns) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetUndoHistory(UndoHistory(false));
  BuildControls();

  host_.Items().SetItemEnabled(EccentricityMenuItem, false);
  host_.Items().SetItemChecked(EccentricityMenuItem, false);
  // Taken before RefreshGrid, which sizes the offset arrays of the job, so that Cancel gets the
  // state of the opening.
  snapshot_ = TakeEccentricitySnapshot(job_);
  bitBtn3_->setEnabled(job_.BeamCount > 0);
  grid_.Undo().Clear();
  RefreshGrid();
}

EccentricitiesWindow2D::~EccentricitiesWindow2D() {
  // The comparison keeps the pointer intact when it already refers to another window.
  if (eccentricities2D == this) eccentricities2D = nullptr;
  // The view was built on grid_. Left to the QWidget destructor, child widgets are deleted only
  // after the members of the derived classes are gone.
  DeleteGridViews(this);
}

void EccentricitiesWindow2D::BuildControls() {
  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.hint = 933, .generalHint = 936, .dropWidth = 8, .dropDecimals = 5});
  SetColumnWidths(view_, {70, 70, 83, 88, 71, 81, 87});
  // Texts too wide for a cell are clipped, not elided: the beam-number header
  // ends in a blank, which would otherwise cost its last letters.
  view_->setTextElideMode(Qt::ElideNone);
  ShowBeamNodeColumns(*view_, grid_);
  // Returning false refuses the selection of a node cell, after its text is remembered for the
  // edit rule below. The column is stored even then, because RefreshGrid reads it to decide
  // whether the offset cells are rewritten.
  grid_.onSelectCell = [this](int col, int row) {
    lastSelectedCol_ = col;
    if (IsBeamNodeColumn(col) && row >= EccentricityHeaderRows) {
      nodeCellText_ = grid_.Cell(col, row);
      return false;
    }
    MarkBeamOfRow(row);
    return true;
  };
  // The first callback puts back the node text remembered at the last refused selection; the
  // second stores the whole grid in the job.
  BeamEndEditRule([this](int col, int row) { grid_.SetCell(col, row, nodeCellText_); },
                  [this] { Toekennen(); });
  view_->onDropped = [this](int row) {
    WriteBeamNodeCells(grid_, job_, row);  // the drag carries the offsets only
    Toekennen();
    host_.RepaintGeometryWindow();
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  view_->onEnter = [this] { RefreshGrid(); };

  MakeUndoRedoButtons(grid_, [this] { AssignAndRepaint(); });
  auto* label1 = new QLabel(TextQ(932), this);
  label1->setObjectName("Label1");
  auto* allZero = new QPushButton(TextQ(935), this);
  allZero->setObjectName("Button1");
  connect(allZero, &QPushButton::clicked, this, [this] { ZeroAllEccentricities(); });
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* picture = ExplanationPicture(this, dutch ? "Image1" : "Image2", "eccentricities", 934,
                                     QSize(170, 130));
  bitBtn3_ = LayOutBeamEnd(
      view_, {picture, label1, allZero}, QSize(930, 460), [this] { AcceptEccentricities(); },
      [this] { CancelChanges(); }, [this] { OpenEccentricityGeneration(); }, 335);
}

// Fits the arrays and the row count to the present number of beams before any beam row is written:
// 3 beams give 5 rows, with beams 1 to 3 on rows 2 to 4. Beam numbers and node cells are written
// at every call.
void EccentricitiesWindow2D::RefreshGrid() {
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
  // The starting value of lastSelectedCol_ is 2, an offset column, so the first fill writes the
  // offsets as well.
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

void EccentricitiesWindow2D::Toekennen() {
  AssignEccentricities(job_, grid_);
}

void EccentricitiesWindow2D::AssignAndRepaint() {
  Toekennen();
  host_.RepaintGeometryWindow();
}

void EccentricitiesWindow2D::ZeroAllEccentricities() {
  MakeAllEccentricitiesZero(job_);
  ShowOffsetsAndRebuild();
}

// The cells too: after a refused node-cell selection the rebuild keeps the
// offset texts, and the next edit or OK would store them again.
void EccentricitiesWindow2D::ShowOffsetsAndRebuild() {
  grid_.BeginFill();
  // The row count is still that of the last rebuild, so beams without a row yet are passed over.
  // With 5 rows and 4 beams, beam 4 would need row 5, one past the last; RefreshGrid adds that row
  // afterwards.
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b) {
    const auto texts = EccentricityRowTexts(job_, b);
    for (std::size_t c = 0; c < 4; ++c) grid_.SetCell(ValueColumns[c], b + 1, texts[c]);
  }
  grid_.EndFill();
  RefreshGrid();
}

void EccentricitiesWindow2D::OpenEccentricityGeneration() {
  // Stays disabled until FormClose of the generation window enables it again.
  bitBtn3_->setEnabled(false);
  if (eccentricityGeneration2D) delete eccentricityGeneration2D.data();
  auto* generator = new EccentricityGenerationWindow2D(job_, ui_, *this);
  eccentricityGeneration2D = generator;
  generator->show();
}

void EccentricitiesWindow2D::AcceptEccentricities() {
  askOnClose_ = false;
  // The grid is stored while the window still exists; closing comes last.
  Toekennen();
  host_.Items().SetItemChecked(EccentricityMenuItem, true);
  CloseConfirmed();
}

// Edits have already reached the job, so cancelling must write the opening offsets back. The
// restore needs a filled snapshot_, which FormClose empties, and so has to run before that.
void EccentricitiesWindow2D::CancelChanges() {
  CancelAfterQuestion([this] { RestoreEccentricitySnapshot(job_, snapshot_); });
}

void EccentricitiesWindow2D::FormClose() {
  if (eccentricities2D == this) eccentricities2D = nullptr;
  host_.Items().SetItemChecked(EccentricityMenuItem, true);
  snapshot_.clear();
  CloseMenuItemAndGeometry();
  // The generation window refills this window's grid, so it is not left open without its owner.
  if (eccentricityGeneration2D) delete eccentricityGeneration2D.data();
  eccentricityGeneration2D = nullptr;
  grid_.Undo().Clear();
}

// ---- EccentricityGenerationWindow2D
// ----------------------------------------------------------------------------

EccentricityGenerationWindow2D::EccentricityGenerationWindow2D(Job& job, UserInterface& ui,
                                                               EccentricitiesWindow2D& owner)
    : BeamRangeGenerator(job, owner, 1159, {1155, 1156, 1157, 1158}, RealNumberChars, 1210),
      job_(job),
      ui_(ui),
      owner_(&owner) {
  setObjectName("eccentricityGeneration2D");
  auto* label4 = new QLabel(TextQ(1164) + "I", this);
  label4->setObjectName("Label4");
  auto* label8 = new QLabel(TextQ(1164) + "J ", this);
  label8->setObjectName("Label8");
  auto* ends = new QHBoxLayout;
  ends->addWidget(label4);
  ends->addWidget(label8);
  Layout()->addLayout(ends, 4, 0, 1, 2);
  // Run here and not in the base constructor, where virtual calls would not yet reach the
  // Activated and ValueLabel of this class.
  ChooseGenerationType(0);
  FormActivate();
}

EccentricityGenerationWindow2D::~EccentricityGenerationWindow2D() {
  if (eccentricityGeneration2D == this) eccentricityGeneration2D = nullptr;
}

// Overwrites whatever the field held with the start value.
void EccentricityGenerationWindow2D::Activated() {
  MaskEdit3()->setText(QString::fromStdString(EccentricityGenerationStartValue()));
}

// Type() indexes the table directly and must lie in 0 to 3. The text numbers are those given to
// the base constructor, in the same order.
QString EccentricityGenerationWindow2D::ValueLabel() const {
  static constexpr int names[] = {1155, 1156, 1157, 1158};
  return QString::fromStdString(Text(names[Type()]) + BracketedLengthUnit(job_.UnitSystem));
}

// A false result ends the command before the refill and the confirming message. On success the
// owner's cells are rewritten from the job, since the new values did not pass through its grid.
void EccentricityGenerationWindow2D::GenerateForRange() {
  if (!GenerateEccentricities(job_, Type(), MaskEdit3()->text().toStdString(),
                              MaskEdit1()->text().toStdString(), ui_, !eccentricities2D.isNull()))
    return;
  eccentricities2D->ShowOffsetsAndRebuild();
  ui_.Show(MessageKind::Information, 1154, Text(1154));
}

void EccentricityGenerationWindow2D::FormClose() {
  // owner_ turns null when the owner is destroyed, so the button is reached only while its window
  // exists.
  if (owner_ && owner_->BitBtn3()) owner_->BitBtn3()->setEnabled(true);
  if (eccentricityGeneration2D == this) eccentricityGeneration2D = nullptr;
}

}  // namespace quorv
