/*
 * Edits the number of nodes and their coordinates directly in the job, with grid row n standing
 * for NodeCoords[n - 1]. The constructor builds the controls and FormCreate takes the state that
 * Cancel restores before it changes anything. Typing, dropping, undo and the count box carry grid
 * text into the job; removal, insertion, merging, pasting and the step generator change the job
 * first and then refill the grid. Whichever way the count changes, the node arrays must be sized
 * before a row is read or written. The generator is a separate window that reports back through
 * its owner pointer, and the two share the state of the button that opens it.
 */
#include "input3d/ui/node_coordinates_window_3d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "grids/grid_spreadsheet.h"
#include "grids/node_input_rules.h"
#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/list_window_parts.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "jobfile/merge_coincident_nodes.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// Each pointer names the window now open, or is null. The windows clear it themselves, but only
// while it still points to them, so a successor that has taken the place is not lost.
QPointer<NodeCoordinatesWindow3D> nodeCoordinates3D;
QPointer<NodeStepGenerationWindow3D> nodeStepGeneration3D;

namespace {

constexpr int FillNumberWidth = 6;     // the main-menu command's fill
constexpr int RefreshNumberWidth = 5;  // the grid's own refresh
constexpr int PasteNumberWidth = 4;
constexpr int CoordWidth = NodeCoordinateLook.dropWidth;
constexpr int CoordDecimals = NodeCoordinateLook.dropDecimals;

// The digits of a box; false when there are none.
bool DigitsOf(const std::string& text, std::string& digits) {
  // Signs, blanks and points are dropped, not refused: "1 200" gives "1200".
  digits.clear();
  for (char c : text)
    if (c >= '0' && c <= '9') digits.push_back(c);
  return !digits.empty();
}

}  // namespace

NodeCoordinatesWindow3D::NodeCoordinatesWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                                 InputWindowHost& host, SpreadsheetLink& link,
                                                 QWidget* parent)
    : GridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::NodeCoordinates),
                   parent),
      link_(link),
      grid_(4, 2, 1, 1) {
  setObjectName("nodeCoordinates3D");
  for (int c = 1; c <= 3; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetUndoHistory(UndoHistory(Options().undoSkipsFirstOpening));
  BuildControls();
}

NodeCoordinatesWindow3D::~NodeCoordinatesWindow3D() {
  if (nodeCoordinates3D == this) nodeCoordinates3D = nullptr;
  // The views refer to grid_, a member that is destroyed before the base class would delete its
  // child widgets.
  DeleteGridViews(this);
}

void NodeCoordinatesWindow3D::BuildControls() {
  setWindowTitle(TextQ(3881));
  resize(820, 540);

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, NodeCoordinateLook);
  RouteUndoKeys(view_);
  view_->onDropped = [this](int row) {
    // ReadRow does no range check of its own, so a drop on a row that has no node must stop here.
    if (row >= 1 && row <= job_.NodeCount) {
      EnsureCoordinates();
      ReadRow(row);
    }
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  view_->onEnter = [this] { RefreshGrid(); };
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    StoreTypedCoordinate(col, row, text);
  };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSelectCell = [this](int, int row) {
    MarkNodeInView(row);
    return true;
  };
  view_->setColumnWidth(0, 110);
  for (int c = 1; c <= 3; ++c) view_->setColumnWidth(c, 140);
  view_->setMinimumWidth(110 + 3 * 140 + 2 * view_->frameWidth() + 20);

  auto* side = new QVBoxLayout;
  // The side column of the 2D node window, with the count hint of a 3D job.
  countBox_ = AddCountBox(
      this, side, 511, 3882, [this](bool modified) { ApplyNodeCount(modified); },
      [this] { AddNode(); }, [this] { RemoveLastNode(); });

  checkBox1_ = AddTickedBox(this, side, 515);

  AddRemoveInsertBoxes(this, side, {517, 518, [this](const QString& t) { RemoveNodeAt(t); }},
                       {4412, 4413, [this](const QString& t) { InsertNodeAt(t); }}, comboBox2_,
                       comboBox1_);

  bitBtn4_ = new QPushButton(TextQ(429), this);
  bitBtn4_->setObjectName("BitBtn4");
  // Stays off until FormCreate knows that there are nodes, and is off again while the generator is
  // open.
  bitBtn4_->setEnabled(false);
  connect(bitBtn4_, &QPushButton::clicked, this, [this] { OpenNodeGeneration(); });
  side->addWidget(bitBtn4_);

  side->addLayout(UndoRedoRow(grid_, [this] { StoreGridToModel(); }));
  side->addLayout(SheetButtons([this] { NaarExcelClick(); }, [this] { VanExcelClick(); }, vanExcel_));

  auto* axes = new QWidget(this);
  axes->setObjectName("Bevel1");
  axes->setToolTip(TextQ(512));
  auto* axesColumn = new QVBoxLayout(axes);
  axesColumn->setContentsMargins(0, 0, 0, 0);
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  QLabel* picture = ExplanationPicture(axes, dutch ? "Image2" : "Image1", "node_axes_3d", 1225,
                                       QSize(180, 150));
  axesColumn->addWidget(picture);
  side->addWidget(axes);
  auto* compulsory = new QLabel(TextQ(516), this);
  compulsory->setObjectName("LabelEffect7");
  side->addWidget(compulsory);
  side->addStretch();

  LayOut(
      view_, side, 3000, [this] { AcceptNodeCoordinates(); }, [this] { CancelChanges(); });
}

void NodeCoordinatesWindow3D::FormCreate() {
  OpenCommon();
  // Cancel gives back the job as it was before this window touched it.
  snapshot_ = TakeNodeEditSnapshot(job_);
  calcSupportsAtOpen_ = job_.CalcSupports;
  calcRollAngleAtOpen_ = job_.CalcRollAngle;
  // A job without nodes gets one here, after the snapshot, so that Cancel still returns to the
  // earlier count.
  if (job_.NodeCount < 1) job_.NodeCount = 1;
  countAtOpen_ = job_.NodeCount;
  GrowNodeArrays();
  // A job whose coordinates were never accepted starts with free nodes.
  if (!host_.Items().ItemChecked("Coordinaten")) FreeSupports(job_, 1, job_.NodeCount);
  enteredAtOpen_ = state_.Display.CoordinatesEntered;
  bitBtn4_->setEnabled(job_.NodeCount > 0);
  Refill(FillNumberWidth);
  FillBoxes();
  // The history is the fresh one of the constructor: the editor opened when
  // the window was shown has armed it already.
  UpdateUndoRedo();
  // Pasting becomes possible once NaarExcelClick has made a sheet to paste from.
  vanExcel_->setEnabled(false);
}

void NodeCoordinatesWindow3D::FillCoordinateGrid3D() {
  countBox_->ShowCount(job_.NodeCount, 3);
  grid_.BeginFill();
  grid_.SetFixedRows(1);
  // One row for the headers and one per node, but at least two, so that a row remains below the
  // fixed one even with no nodes.
  grid_.SetRowCount(std::max(job_.NodeCount + 1, 2));
  const std::string unit = BracketedLengthUnit(job_.UnitSystem);
  grid_.SetCell(0, 0, Text(501));
  for (int c = 1; c <= 3; ++c) grid_.SetCell(c, 0, Text(501 + c) + unit);
  // Has to come before WriteRow, which indexes NodeCoords without a check.
  EnsureCoordinates();
  for (int n = 1; n <= job_.NodeCount; ++n) WriteRow(n, FillNumberWidth);
  grid_.EndFill();
}

void NodeCoordinatesWindow3D::WriteRow(int n, int numberWidth) {
  const auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
  grid_.SetCell(0, n, GridNumber(n, numberWidth));
  for (int k = 0; k < 3; ++k)
    grid_.SetCell(k + 1, n, GridReal(c[static_cast<std::size_t>(k)], CoordWidth, CoordDecimals));
}

void NodeCoordinatesWindow3D::ReadRow(int n) {
  auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
  for (int k = 0; k < 3; ++k) {
    double& v = c[static_cast<std::size_t>(k)];
    v = CellValueOr(grid_.Cell(k + 1, n), v, CoordWidth, CoordDecimals);
  }
}

void NodeCoordinatesWindow3D::EnsureCoordinates() {
  // Asks for one entry more than the nodes use, so 4 nodes need a size of 5. A negative count is
  // raised to 0 before the cast, which would otherwise turn it into a huge size.
  if (job_.NodeCoords.size() < static_cast<std::size_t>(std::max(job_.NodeCount, 0)) + 1)
    SetNodeArrayLengths(job_);
}

void NodeCoordinatesWindow3D::GrowNodeArrays() {
  ResizeNodes(job_.NodeCount);
}

// Only nodes that come into being here start free. A node that exists keeps
// its supports, however they were given meanwhile (the 3D window's support
// mode, the supports window), whatever the count was at opening.
void NodeCoordinatesWindow3D::ResizeNodes(std::int32_t count) {
  // The support array also has one spare entry, so a size of 5 means 4 nodes held; an empty array
  // counts as 0 instead of wrapping around. The smaller of this and NodeCount is the number of
  // nodes that keep their supports. That matters when NodeCount was raised before the arrays:
  // FormCreate may set it to 1 while none is held, and node 1 then starts free. Growing from 4
  // held nodes to 6 frees nodes 5 and 6.
  const std::int32_t held = static_cast<std::int32_t>(std::max<std::size_t>(job_.NodeSupports.size(), 1) - 1);
  SetNodeCount(job_, count, std::min(job_.NodeCount, held));
}

void NodeCoordinatesWindow3D::Refill(int numberWidth) {
  grid_.BeginFill();
  const int rows = job_.NodeCount + 1;
  grid_.SetRowCount(rows);
  // A count of 0 can be typed in the count box. The grid then has the header row alone, and that
  // row is not fixed.
  grid_.SetFixedRows(rows > 1 ? 1 : 0);
  // The headers are written when the corner cell is still empty; a filled one means they are there
  // already.
  if (grid_.Cell(0, 0).empty() && rows > 1) {
    const std::string unit = BracketedLengthUnit(job_.UnitSystem);
    grid_.SetCell(0, 0, Text(501));
    for (int c = 1; c <= 3; ++c) grid_.SetCell(c, 0, Text(501 + c) + unit);
  }
  for (int n = 1; n <= job_.NodeCount; ++n) WriteRow(n, numberWidth);
  grid_.EndFill();
}

void NodeCoordinatesWindow3D::RefreshGrid() {
  // The caller may have changed NodeCount, so the arrays are sized before Refill reads a
  // coordinate for each node.
  GrowNodeArrays();
  Refill(RefreshNumberWidth);
}

void NodeCoordinatesWindow3D::RefreshCount() {
  countBox_->ShowCount(job_.NodeCount, 3);
}

void NodeCoordinatesWindow3D::FillBoxes() {
  // Removal offers 1 to NodeCount. Insertion has one more place, behind the last node: with 5
  // nodes the lists run to 5 and to 6.
  NumberChoiceBox::Fill(comboBox2_, job_.NodeCount);
  NumberChoiceBox::Fill(comboBox1_, job_.NodeCount + 1);
}

void NodeCoordinatesWindow3D::RefuseAboveLimit() {
  Message(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
}

void NodeCoordinatesWindow3D::ApplyNodeCount(bool modified) {
  // The count is read from the box text, checked, and only then applied: the arrays are resized,
  // the grid rows are read into them, and the grid and boxes are refreshed from the job. Text
  // without a digit and a count above the limit leave the job unchanged.
  if (!modified) return;
  std::string digits;
  if (!DigitsOf(countBox_->Edit()->text().toStdString(), digits)) {
    Message(MessageKind::Error, 3885);
    return;
  }
  // Leading zeros aside, more than six digits is above the limit anyway.
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  const std::string significant = digits.substr(first);
  // The length is tested before the conversion because std::stoll throws on a number too large for
  // its type. Such text simply becomes a count just above the limit and is refused below.
  const long long count = significant.empty() ? 0 : (significant.size() > 6 ? MaxNodeCount + 1LL
                                                                            : std::stoll(significant));
  if (count > MaxNodeCount) {
    RefuseAboveLimit();
    RefreshCount();
    return;
  }
  ResizeNodes(static_cast<std::int32_t>(count));
  // The grid's rows into the model; rows without text (or beyond the grid) give 0.
  for (int n = 1; n <= job_.NodeCount; ++n) {
    // The grid still has its old rows here. Going from 3 nodes to 5, it has 4 rows with the
    // header, so nodes 1 to 3 are read from it and nodes 4 and 5 are set to the origin.
    if (n < grid_.RowCount()) {
      ReadRow(n);
    } else {
      job_.NodeCoords[static_cast<std::size_t>(n - 1)] = {0.0, 0.0, 0.0};
    }
  }
  bitBtn4_->setEnabled(job_.NodeCount > 0);
  // The caption names the node that would come next: with 5 nodes it ends in 6.
  if (ViewOpen()) View3D().SetNewNodeCaption(Text(3150) + std::to_string(job_.NodeCount + 1));
  FillBoxes();
  // A count taken shows at once: the grid has that many rows, the box says so.
  RefreshGrid();
  RefreshCount();
}

void NodeCoordinatesWindow3D::AddNode() {
  if (job_.NodeCount >= MaxNodeCount) {
    RefuseAboveLimit();
    return;
  }
  // ApplyNodeCount takes its number from the box, so the new count is put there first. The button
  // thus follows the same path as a typed count, and replaces text in the box that was not yet
  // applied.
  countBox_->ShowCount(job_.NodeCount + 1, 3);
  ApplyNodeCount(true);
}

void NodeCoordinatesWindow3D::RemoveLastNode() {
  // The button stops at one node, whereas a typed 0 is accepted.
  countBox_->ShowCount(std::max(job_.NodeCount - 1, 1), 3);
  ApplyNodeCount(true);
}

void NodeCoordinatesWindow3D::StoreTypedCoordinate(int col, int row, const std::string& text) {
  // Column 0 holds the node numbers and row 0 the headers; neither has a coordinate behind it.
  if (col < 1 || col > 3 || row < 1 || row > job_.NodeCount) return;
  EnsureCoordinates();
  // What is stored comes from the cells of the row. The text passed in only decides below whether
  // the 3D view is rescaled, so an entry that is not yet a finite number leaves the scale alone.
  ReadRow(row);
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  double value = 0.0;
  if (ViewOpen() && ParseReal(t, value) && std::isfinite(value)) {
    View3D().KeepViewCentre();
    View3D().Rescale();
  }
  CheckCoincidentNodes(false);
}

void NodeCoordinatesWindow3D::StoreGridToModel() {
  EnsureCoordinates();
  // The grid and the job can differ in length, and the smaller one counts: with 5 nodes and a grid
  // of 4 rows including the header, nodes 1 to 3 are read.
  const int rows = std::min(job_.NodeCount, grid_.RowCount() - 1);
  for (int n = 1; n <= rows; ++n) ReadRow(n);
  view_->viewport()->update();
  RepaintView();
}

void NodeCoordinatesWindow3D::RemoveNodeAt(const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  if (Question(MessageKind::Warning, 521, Text(521), Buttons::YesNo) != Answer::Yes) return;
  // The number is judged after the question has been answered with Yes; one that is out of range
  // then ends without a message. The two cases of a node in use are refused with an error, and
  // only a real removal refreshes the count, grid and lists.
  switch (RemoveNode(job_, CellDigits(text))) {
    case NodeRemoval::OutOfRange:
      break;
    case NodeRemoval::UsedByBeam:
      Message(MessageKind::Error, 522);
      break;
    case NodeRemoval::UsedByTyingOrWall:
      Message(MessageKind::Error, 9321);
      break;
    case NodeRemoval::Removed:
      RefreshCount();
      RefreshGrid();
      FillBoxes();
      break;
  }
  RepaintView();
}

void NodeCoordinatesWindow3D::InsertNodeAt(const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  const std::int32_t p = CellDigits(text);
  // NodeCount + 1 is valid and appends a node: with 5 nodes 6 is accepted, 0 and 7 are not.
  if (p < 1 || p > job_.NodeCount + 1) {
    Question(MessageKind::Error, 4414, Text(4414), Buttons::Yes);
    return;
  }
  if (job_.NodeCount >= MaxNodeCount) {
    RefuseAboveLimit();
    return;
  }
  InsertNode(job_, p);
  // Later growth frees supports only above the count that now exists.
  countAtOpen_ = job_.NodeCount;
  RefreshCount();
  // Set before the refresh, so that the new row is already the highlighted one when the grid is
  // filled again.
  view_->highlightRow = p;
  RefreshGrid();
  FillBoxes();
  RepaintView();
}

bool NodeCoordinatesWindow3D::CheckCoincidentNodes(bool ask) {
  EnsureCoordinates();
  // The entered flag is handed over along with the job; AcceptNodeCoordinates reads it after the
  // search to see whether the window may close.
  const bool removed = AskCoincidentNodes3D(job_, ask, ui_, state_.Display.CoordinatesEntered);
  if (removed) {
    // The 3D view is closed while merging changes the nodes. It is opened again below only with
    // the numeric-plus-graphic setting, after the grid and lists show the new numbering.
    CloseView();
    MergeCoincidentNodes(job_);
    RefreshCount();
    RefreshGrid();
    FillBoxes();
    if (!ViewOpen() && AppSettings().NumericPlusGraphic) View3D().Open();
    Message(MessageKind::Information, 509);
  }
  return removed;
}

void NodeCoordinatesWindow3D::AcceptNodeCoordinates() {
  askOnClose_ = false;
  RefreshGrid();
  // Set before the search, which may withdraw it. Set afterwards, it would hide that result from
  // the test that keeps the window open.
  state_.Display.CoordinatesEntered = true;
  if (checkBox1_->isChecked()) CheckCoincidentNodes(true);
  // Stands before the early return, so it also runs when the window stays open.
  ClampBeamEndNodes3D(job_);
  if (!state_.Display.CoordinatesEntered) return;  // nodes on one another: the window stays
  GrowNodeArrays();
  ShellWindow& items = host_.Items();
  items.SetItemChecked("Coordinaten", true);
  for (const char* name :
       {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
    items.SetItemEnabled(name, true);
  // With fewer than two nodes the menu items above are already set, but the window stays open
  // after the warning.
  if (job_.NodeCount < 2) {
    Message(MessageKind::Warning, 4381);
    return;
  }
  if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
}

void NodeCoordinatesWindow3D::CancelChanges() {
  CancelCommon([this] {
    // Undoes what FormCreate and the later edits wrote, including a node count raised from 0 to 1.
    // The derived support arrays and the entered flag were kept apart and are put back separately.
    RestoreNodeEditSnapshot(job_, snapshot_);
    job_.CalcSupports = calcSupportsAtOpen_;
    job_.CalcRollAngle = calcRollAngleAtOpen_;
    state_.Display.CoordinatesEntered = enteredAtOpen_;
  });
}

void NodeCoordinatesWindow3D::OpenNodeGeneration() {
  bitBtn4_->setEnabled(false);
  if (nodeStepGeneration3D) nodeStepGeneration3D->close();
  // Created without a parent, so it is a window of its own that deletes itself on closing. Closing
  // shuts it together with this window.
  auto* generator = new NodeStepGenerationWindow3D(job_, ui_, *this);
  nodeStepGeneration3D = generator;
  generator->show();
}

void NodeCoordinatesWindow3D::NaarExcelClick() {
  SheetLayout layout;
  // This title is also the sheet name that VanExcelClick expects, so the two must use the same
  // text.
  layout.title = Text(4396);
  layout.headers = {Text(1303), Text(3121), Text(4387), Text(4388)};
  EnsureCoordinates();
  layout.rows.reserve(static_cast<std::size_t>(job_.NodeCount));
  for (int n = 1; n <= job_.NodeCount; ++n) {
    const auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
    layout.rows.push_back({n, {c[0], c[1], c[2]}});
  }
  // A copy that did not succeed leaves the paste button as it was.
  if (CopyGridToSpreadsheet(link_, ui_, layout)) vanExcel_->setEnabled(true);
}

void NodeCoordinatesWindow3D::VanExcelClick() {
  // The name is compared only when a spreadsheet is open, so that another sheet is not read as
  // coordinates. Otherwise PasteGridFromSpreadsheet is left to deal with the situation.
  if (link_.IsSpreadsheetOpen()) {
    std::string name;
    try {
      name = link_.GetSheetName();
    } catch (const SpreadsheetError&) {
      Message(MessageKind::Error, 4400);
      return;
    }
    if (name != Text(4396)) {
      Message(MessageKind::Warning, 4392);
      return;
    }
  }
  PasteGridFromSpreadsheet(link_, ui_, 3, 2, MaxNodeCount,
                           [this](const std::vector<std::vector<double>>& rows) {
                             const int count = static_cast<int>(rows.size());
                             // The number of pasted rows becomes the node count: 8 rows make 8
                             // nodes, whatever there was before. The arrays are resized first
                             // because the loop assigns by index, and Refill alone then suffices
                             // to show the result.
                             ResizeNodes(count);
                             for (int n = 1; n <= count; ++n) {
                               const auto& r = rows[static_cast<std::size_t>(n - 1)];
                               job_.NodeCoords[static_cast<std::size_t>(n - 1)] = {r[0], r[1], r[2]};
                             }
                             RefreshCount();
                             FillBoxes();
                             Refill(PasteNumberWidth);
                             bitBtn4_->setEnabled(job_.NodeCount > 0);
                             RepaintView();
                           });
}

void NodeCoordinatesWindow3D::Closing() {
  link_.CloseSpreadsheet(ui_);
  if (nodeCoordinates3D == this) nodeCoordinates3D = nullptr;
  // Done while this window still exists, because the generator's closeEvent switches on a button
  // here.
  if (nodeStepGeneration3D) nodeStepGeneration3D->close();
  nodeStepGeneration3D = nullptr;
  grid_.Undo().Clear();
}

// ---- NodeStepGenerationWindow3D
// ------------------------------------------------------------------------

NodeStepGenerationWindow3D::NodeStepGenerationWindow3D(Job& job, UserInterface& ui,
                                                       NodeCoordinatesWindow3D& owner,
                                                       QWidget* parent)
    : QWidget(parent), job_(job), ui_(ui), owner_(&owner) {
  setObjectName("nodeStepGeneration3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1128));
  setToolTip(TextQ(1129));
  const QString unit = QString::fromStdString(BracketedLengthUnit(job.UnitSystem));

  auto* direction = new QWidget(this);
  auto* directionColumn = new QVBoxLayout(direction);
  auto* directionLabel = new QLabel(TextQ(1130), direction);
  directionLabel->setObjectName("Label1");
  directionColumn->addWidget(directionLabel);
  auto* group = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) {
    radio_[k] = new QRadioButton(TextQ(370 + k), direction);
    radio_[k]->setObjectName(QStringLiteral("RadioButton%1").arg(k + 1));
    // The button index is the axis number, 0 to 2, that GenerateForRange passes on.
    group->addButton(radio_[k], k);
    directionColumn->addWidget(radio_[k]);
  }
  radio_[0]->setChecked(true);

  const auto box = [this](const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 12);
    return edit;
  };
  // The proposed range covers all nodes there are at opening, for example 1 to 12 with 12 nodes. A
  // later change of the count does not alter the box.
  begin_ = box("Edit1", "1");
  end_ = box("Edit4", QString::fromStdString(FormatInt(job.NodeCount, 3)));
  start_ = box("Edit2", QString::fromStdString(GridReal(0.0, 8, 3)));
  step_ = box("Edit3", QString::fromStdString(GridReal(0.0, 8, 3)));
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(TextQ(974), this), 0, 0);
  fields->addWidget(begin_, 0, 1);
  fields->addWidget(new QLabel(TextQ(1131) + unit, this), 1, 0);
  fields->addWidget(start_, 1, 1);
  fields->addWidget(new QLabel(TextQ(1132) + unit, this), 2, 0);
  fields->addWidget(step_, 2, 1);
  fields->addWidget(new QLabel(TextQ(975), this), 3, 0);
  fields->addWidget(end_, 3, 1);

  const bool dutch = CurrentLanguage().LanguageNo == 1;
  QLabel* picture = ExplanationPicture(this, dutch ? "Image2" : "Image1", "node_step_3d", 1133,
                                       QSize(200, 130));

  QLayout* buttons = GeneratorButtons(
      this, [this] { GenerateForRange(); }, 3240);

  auto* middle = new QHBoxLayout;
  middle->addWidget(direction);
  middle->addLayout(fields);
  middle->addWidget(picture);
  auto* all = new QVBoxLayout(this);
  all->addLayout(middle);
  all->addLayout(buttons);
}

NodeStepGenerationWindow3D::~NodeStepGenerationWindow3D() {
  // Qt deletes a window with WA_DeleteOnClose some time after close(), so by now the pointer may
  // already name a newer generator, which has to stay.
  if (nodeStepGeneration3D == this) nodeStepGeneration3D = nullptr;
}

void NodeStepGenerationWindow3D::GenerateForRange() {
  const auto integer = [](QLineEdit* e) {
    std::string t = e->text().toStdString();
    std::string digits;
    DigitsOf(t, digits);
    // A box without digits gives 0 for the node number; the range itself is not checked here but
    // left to GenerateStepNodes3D.
    return digits.empty() ? 0 : CellDigits(digits);
  };
  const auto real = [](QLineEdit* e) {
    std::string t = e->text().toStdString();
    FilterRealChars(t);
    return CellReal(t);
  };
  StepGeneration3D g;
  // The first direction is the fallback when neither of the other two is chosen.
  g.axis = radio_[1]->isChecked() ? 1 : (radio_[2]->isChecked() ? 2 : 0);
  g.beginNode = integer(begin_);
  g.endNode = integer(end_);
  g.start = real(start_);
  g.step = real(step_);
  // The result is a text number as well as a status: 0 leaves the window open for another try, and
  // any other value names the message shown below.
  const int done = GenerateStepNodes3D(job_, g, ui_, AppSettings().SoundOnWarnings);
  if (done == 0) return;
  ui_.Show(MessageKind::Information, done, Text(done));
  if (View3D().IsOpen()) View3D().Repaint();
  // The owner is held by a QPointer, which turns null when that window is gone. The coordinates
  // are already in the job, so refreshing the grid is enough to show them.
  if (owner_) {
    owner_->RefreshGrid();
    owner_->StringGrid1()->setFocus();
  }
  close();
}

void NodeStepGenerationWindow3D::closeEvent(QCloseEvent* event) {
  // Gives back the button that OpenNodeGeneration switched off, whether the generator closes after
  // its work, by the user or along with its owner.
  if (owner_) owner_->BitBtn4()->setEnabled(true);
  if (nodeStepGeneration3D == this) nodeStepGeneration3D = nullptr;
  event->accept();
}

}  // namespace quorv
