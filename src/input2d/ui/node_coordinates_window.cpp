/*
 * Lets the user edit the node coordinates of a 2D frame in a grid and keeps the job in step while
 * editing. Typed cells, undo, the count box, insertion, removal and paste write into job_ at once;
 * the refresh methods then bring grid, count box and number lists back in line with it. The
 * constructor takes a snapshot before it changes the nodes, and Cancel restores it. OK copies the
 * grid once more, looks for equal coordinates, unlocks later commands and meshes the shear walls
 * before the window closes. FormClose releases the menu command and the shared pointer
 * nodeCoordinates2D.
 */
#include "input2d/ui/node_coordinates_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dynamics/wall_mesher.h"
#include "grids/grid_spreadsheet.h"
#include "grids/node_input_rules.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/list_window_parts.h"
#include "grids/ui/node_commands_3d.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input2d/ui/node_generation_windows.h"
#include "jobfile/merge_coincident_nodes.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// Tested before use by the generator windows and FillCoordinateGrid. FormClose and the destructor
// clear it on condition that it still points at the window going away, so a successor already
// stored here survives.
QPointer<NodeCoordinatesWindow2D> nodeCoordinates2D;

namespace {

constexpr int NumberWidth = 6;
// WriteRow formats with this width and these decimals and ReadRow passes the same pair to
// CellValueOr. The two must stay equal, or an untouched cell would no longer be recognised as
// showing the model's value.
constexpr int CoordWidth = NodeCoordinateLook.dropWidth;
constexpr int CoordDecimals = NodeCoordinateLook.dropDecimals;

}  // namespace

NodeCoordinatesWindow2D::NodeCoordinatesWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                                 InputWindowHost& host, SpreadsheetLink& link,
                                                 WallMesher& mesher, QWidget* parent)
    : InputWindow(job, state, ui, host, parent), link_(link), mesher_(mesher), grid_(3, 2, 1, 1) {
  // The order matters from here on: the controls must exist before the boxes and grid are filled,
  // and the snapshot must be taken before SetNodeCount and FreeSupports change the job.
  setObjectName("nodeCoordinates2D");
  grid_.SetColumnFilter(1, RealNumberChars);
  grid_.SetColumnFilter(2, RealNumberChars);
  BuildControls();
  host_.Items().SetItemEnabled("Coordinaten", false);
  // Cancel gives back the job as it was before this window touched it.
  snapshot_ = TakeNodeEditSnapshot(job_);

  // The grid needs at least one node to edit. An empty job gets node 1 with no supports to keep
  // (last argument 0); a job with 5 nodes keeps the supports of all 5.
  if (job_.NodeCount < 1) {
    SetNodeCount(job_, 1, 0);
  } else {
    SetNodeCount(job_, job_.NodeCount, job_.NodeCount);
  }
  countAtOpening_ = job_.NodeCount;
  // Supports of a job whose coordinates were never confirmed start free.
  if (!host_.Items().ItemChecked("Coordinaten")) FreeSupports(job_, 1, job_.NodeCount);
  bitBtn4_->setEnabled(job_.NodeCount > 0);
  FillBoxes();
  grid_.Undo().Clear();
  UpdateUndoRedo();
  // Pasting stays off until NaarExcelClick has copied the grid to a spreadsheet successfully.
  vanExcel_->setEnabled(false);
  FillGrid();
}

NodeCoordinatesWindow2D::~NodeCoordinatesWindow2D() {
  if (nodeCoordinates2D == this) nodeCoordinates2D = nullptr;
  // The views go first: grid_ is a member and is destroyed before the QWidget base deletes its
  // remaining children, so a view left to the base would outlive the grid it was built on.
  DeleteGridViews(this);
}

// Creates the widgets and ties them to the handlers; it reads no node data, which the constructor
// fills in afterwards. The object names are the keys by which widgets can be found, so they are
// not free to change.
void NodeCoordinatesWindow2D::BuildControls() {
  setWindowTitle(TextQ(520));
  setToolTip(TextQ(510));
  resize(760, 520);

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, NodeCoordinateLook);
  RouteUndoKeys(view_);
  view_->onDropped = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  // Enter rewrites the rows from the model, so a typed number appears in the grid's standard
  // format.
  view_->onEnter = [this] { RefreshGrid(); };
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    StoreTypedCoordinate(col, row, text);
  };
  grid_.onGetEditText = [this](int, int) {
    UpdateUndoRedo();
  };
  // Grid row n holds node n, so the row number can be handed to the geometry window as the node
  // number. Returning true lets the selection go ahead.
  grid_.onSelectCell = [this](int, int row) {
    host_.MarkNodeInGeometryWindow(row);
    return true;
  };
  SetColumnWidths(view_, {110, 150, 150});

  auto* side = new QVBoxLayout;
  countBox_ = AddCountBox(
      this, side, 511, 514, [this](bool modified) { ApplyNodeCount(modified); },
      [this] { AddNode(); }, [this] { RemoveLastNode(); });

  checkBox1_ = AddTickedBox(this, side, 515);

  // The first entry, with comboBox2_, removes a node and the second, with comboBox1_, inserts one.
  // FillBoxes relies on this pairing for the length of each list.
  AddRemoveInsertBoxes(this, side, {517, 518, [this](const QString& t) { RemoveNodeAt(t); }},
                       {4412, 4413, [this](const QString& t) { InsertNodeAt(t); }}, comboBox2_,
                       comboBox1_);

  bitBtn5_ = new QPushButton(TextQ(519), this);
  bitBtn5_->setObjectName("BitBtn5");
  connect(bitBtn5_, &QPushButton::clicked, this, [this] { FlipYCoordinates(); });
  bitBtn4_ = new QPushButton(TextQ(429), this);
  bitBtn4_->setObjectName("BitBtn4");
  connect(bitBtn4_, &QPushButton::clicked, this, [this] { OpenNodeGeneration(); });
  side->addWidget(bitBtn5_);
  side->addWidget(bitBtn4_);

  // Undo and redo change grid cells, so WriteBackAll has to carry the restored values into the job
  // afterwards.
  MakeUndoRedoButtons(grid_, [this] { WriteBackAll(); });
  auto* undoRow = new QHBoxLayout;
  undoRow->addWidget(undoButton_);
  undoRow->addWidget(redoButton_);
  side->addLayout(undoRow);

  naarExcel_ = new QPushButton(QStringLiteral("\u2192 XLS"), this);
  naarExcel_->setObjectName("NaarExcel");
  naarExcel_->setToolTip(TextQ(4394));
  connect(naarExcel_, &QPushButton::clicked, this, [this] { NaarExcelClick(); });
  vanExcel_ = new QPushButton(QStringLiteral("\u2190 XLS"), this);
  vanExcel_->setObjectName("VanExcel");
  vanExcel_->setToolTip(TextQ(4395));
  connect(vanExcel_, &QPushButton::clicked, this, [this] { VanExcelClick(); });
  auto* sheetRow = new QHBoxLayout;
  sheetRow->addWidget(naarExcel_);
  sheetRow->addWidget(vanExcel_);
  side->addLayout(sheetRow);

  const bool dutch = CurrentLanguage().LanguageNo == 1;
  QLabel* picture = ExplanationPicture(this, dutch ? "Image1" : "Image2", "node_axes", 512, QSize(180, 140));
  side->addWidget(picture);
  auto* compulsory = new QLabel(TextQ(516), this);
  compulsory->setObjectName("Label2");
  side->addWidget(compulsory);
  side->addStretch();

  bitBtn1_ = new QPushButton(QStringLiteral("&OK"), this);
  bitBtn1_->setObjectName("BitBtn1");
  bitBtn1_->setDefault(true);
  connect(bitBtn1_, &QPushButton::clicked, this, [this] { AcceptNodeCoordinates(); });
  bitBtn2_ = new QPushButton(TextQ(383), this);
  bitBtn2_->setObjectName("BitBtn2");
  connect(bitBtn2_, &QPushButton::clicked, this, [this] { CancelChanges(); });
  bitBtn3_ = new QPushButton(TextQ(363), this);
  bitBtn3_->setObjectName("BitBtn3");
  BindHelp(bitBtn3_, HelpTopic::NodeCoordinates2D);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bitBtn1_);
  buttons->addWidget(bitBtn2_);
  buttons->addWidget(bitBtn3_);
  buttons->addStretch();

  LayOutBesideOver(this, view_, side, buttons);
}

void NodeCoordinatesWindow2D::FillGrid() {
  countBox_->ShowCount(job_.NodeCount, 3);
  grid_.BeginFill();
  grid_.SetFixedRows(1);
  // One header row plus one row per node, with a minimum of 2: 5 nodes give 6 rows, and 0 nodes
  // still leave one empty row under the header.
  grid_.SetRowCount(std::max(job_.NodeCount + 1, 2));
  const std::string unit = BracketedLengthUnit(job_.UnitSystem);
  grid_.SetCell(0, 0, Text(501));
  grid_.SetCell(1, 0, Text(502) + unit);
  grid_.SetCell(2, 0, Text(503) + unit);
  for (int n = 1; n <= job_.NodeCount; ++n) WriteRow(n);
  grid_.EndFill();
}

void NodeCoordinatesWindow2D::WriteRow(int n) {
  // Nodes count from 1 and the array from 0, so node 1 is element 0. The caller must keep n within
  // both NodeCoords and the grid's rows.
  const auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
  grid_.SetCell(0, n, GridNumber(n, NumberWidth));
  grid_.SetCell(1, n, GridReal(c[0], CoordWidth, CoordDecimals));
  grid_.SetCell(2, n, GridReal(c[1], CoordWidth, CoordDecimals));
}

void NodeCoordinatesWindow2D::ReadRow(int n) {
  auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
  // The present coordinate goes in as the fallback. A cell that still shows it in rounded form
  // leaves the stored value alone, so reading rows back repeatedly does not wear down the
  // precision.
  c[0] = CellValueOr(grid_.Cell(1, n), c[0], CoordWidth, CoordDecimals);
  c[1] = CellValueOr(grid_.Cell(2, n), c[1], CoordWidth, CoordDecimals);
}

void NodeCoordinatesWindow2D::RefreshCount() {
  countBox_->ShowCount(job_.NodeCount, 3);
}

void NodeCoordinatesWindow2D::RefreshGrid() {
  grid_.BeginFill();
  const int rows = job_.NodeCount + 1;
  grid_.SetRowCount(rows);
  // A header row can be fixed only if another row follows it. With 0 nodes there is 1 row and
  // nothing is fixed; with 3 nodes there are 4 rows and the first is fixed.
  grid_.SetFixedRows(rows > 1 ? 1 : 0);
  // The coordinate array may be shorter than the node count, so the loop stops at whichever ends
  // first instead of reading past the array.
  const int shown = std::min<int>(job_.NodeCount, static_cast<int>(job_.NodeCoords.size()));
  for (int n = 1; n <= shown; ++n) WriteRow(n);
  grid_.EndFill();
}

void NodeCoordinatesWindow2D::FillBoxes() {
  // Removal offers the existing numbers, insertion one more: with 5 nodes a node can be removed at
  // 1 to 5 and inserted at 1 to 6, where 6 appends.
  NumberChoiceBox::Fill(comboBox2_, job_.NodeCount);
  NumberChoiceBox::Fill(comboBox1_, job_.NodeCount + 1);
}

void NodeCoordinatesWindow2D::Repaint() {
  host_.RepaintGeometryWindow();
}

// Only nodes that come into being here start free. A node that exists keeps
// its supports, however they were given meanwhile (the geometry window's
// support mode, the supports window), whatever the count was at opening.
void NodeCoordinatesWindow2D::ResizeNodes(std::int32_t count) {
  // NodeSupports carries one entry more than the nodes it covers, and the maximum with 1 keeps an
  // empty array from wrapping below zero. With NodeCount 5 and 4 entries, 3 nodes are held, so
  // nodes 4 and 5 start free.
  const auto held =
      static_cast<std::int32_t>(std::max<std::size_t>(job_.NodeSupports.size(), 1) - 1);
  SetNodeCount(job_, count, std::min(job_.NodeCount, held));
}

// Takes the count from the box if it was modified, otherwise keeps the present one, and commits
// the grid rows either way. A count above MaxNodeCount is refused before the job is touched, and
// the box returns to the old number.
void NodeCoordinatesWindow2D::ApplyNodeCount(bool modified) {
  std::int32_t count = job_.NodeCount;
  if (modified) {
    count = CellDigits(countBox_->Edit()->text().toStdString());
    if (count > MaxNodeCount) {
      Message(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
      RefreshCount();
      return;
    }
  }
  // The grid's rows 1 .. count go into the model; nodes that come into
  // being beyond the grid's rows start at 0, 0.
  ResizeNodes(count);
  // Going from 3 to 5 nodes, the grid still has 4 rows, so rows 1 to 3 are read and nodes 4 and 5
  // are left as ResizeNodes made them. This has to come before RefreshGrid, which overwrites the
  // cells.
  for (int n = 1; n <= count && n < grid_.RowCount(); ++n) ReadRow(n);
  bitBtn4_->setEnabled(job_.NodeCount >= 1);
  FillBoxes();
  // A count taken shows at once: the grid has that many rows, the box says so.
  if (modified) {
    RefreshGrid();
    Repaint();
  }
  RefreshCount();
}

void NodeCoordinatesWindow2D::AddNode() {
  if (job_.NodeCount >= MaxNodeCount) {
    Message(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
    return;
  }
  // The new number travels through the box: ApplyNodeCount(true) reads it back from there, so
  // showing it must come first.
  countBox_->ShowCount(job_.NodeCount + 1, 3);
  ApplyNodeCount(true);
}

void NodeCoordinatesWindow2D::RemoveLastNode() {
  // The count does not go below 1 here; with a single node the box shows 1 again and the node
  // stays.
  countBox_->ShowCount(std::max(job_.NodeCount - 1, 1), 3);
  ApplyNodeCount(true);
}

void NodeCoordinatesWindow2D::StoreTypedCoordinate(int col, int row, const std::string&) {
  if (col < 1 || col > 2 || row < 1) return;
  // A row beyond the count (the box lowered, the grid not yet rebuilt) stays in the grid.
  if (row > job_.NodeCount) return;
  // ReadRow indexes NodeCoords directly, so the arrays are brought up to the node count before the
  // row is read.
  if (job_.NodeCoords.size() < static_cast<std::size_t>(job_.NodeCount)) SetNodeArrayLengths(job_);
  // The values come from the grid's cells, not from the text argument, and both coordinates of the
  // row are read together.
  ReadRow(row);
  const auto& c = job_.NodeCoords[static_cast<std::size_t>(row - 1)];
  // With a marked deviation in a geometrically nonlinear job, the deviated coordinates follow the
  // edited node, so the two sets agree for that row.
  if (job_.GeomNonLinear && job_.MarkedDeviation) {
    job_.DeviatedCoords.resize(static_cast<std::size_t>(job_.NodeCount));
    job_.DeviatedCoords[static_cast<std::size_t>(row - 1)] = {c[0], c[1]};
  }
  Repaint();
}

void NodeCoordinatesWindow2D::WriteBackAll() {
  // Bounded by both the nodes and the grid's data rows, since the two can differ while a new count
  // is pending. The node count itself is left as it is.
  const int rows = std::min(job_.NodeCount, grid_.RowCount() - 1);
  for (int n = 1; n <= rows; ++n) ReadRow(n);
  view_->viewport()->update();
  Repaint();
}

void NodeCoordinatesWindow2D::RemoveNodeAt(const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  if (Question(MessageKind::Warning, 521, Text(521), Buttons::YesNo) != Answer::Yes) return;
  const std::int32_t n = CellDigits(text);
  // The outcome decides what follows: a number out of range ends quietly, a node still in use
  // gives a message, and a removal that succeeded goes on to refresh the count, grid and lists.
  switch (RemoveNode(job_, n)) {
    case NodeRemoval::OutOfRange:
      return;
    case NodeRemoval::UsedByBeam:
      Message(MessageKind::Error, 522);
      Repaint();
      return;
    case NodeRemoval::UsedByTyingOrWall:
      Message(MessageKind::Error, 9321);
      Repaint();
      return;
    case NodeRemoval::Removed:
      break;
  }
  RefreshCount();
  RefreshGrid();
  FillBoxes();
  Repaint();
}

void NodeCoordinatesWindow2D::InsertNodeAt(const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  const std::int32_t p = CellDigits(text);
  // NodeCount + 1 is accepted as the place behind the last node: with 4 nodes, 5 appends and 6 is
  // refused.
  if (p < 1 || p > job_.NodeCount + 1) {
    Question(MessageKind::Error, 4414, Text(4414), Buttons::Yes);
    return;
  }
  if (job_.NodeCount >= MaxNodeCount) {
    Message(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
    return;
  }
  InsertNode(job_, p);
  RefreshCount();
  insertedRow_ = p;
  // Set before RefreshGrid so that the rebuilt grid shows the new row highlighted.
  view_->highlightRow = p;
  RefreshGrid();
  FillBoxes();
  Repaint();
}

void NodeCoordinatesWindow2D::FlipYCoordinates() {
  ReverseYCoordinates(job_);
  RefreshGrid();
  Repaint();
}

void NodeCoordinatesWindow2D::OpenNodeGeneration() {
  // The button stays off while the choice window is open; that window's closeEvent switches it on
  // again.
  bitBtn4_->setEnabled(false);
  if (nodeGenerationChoice) nodeGenerationChoice->close();
  nodeGenerationChoice = new NodeGenerationChoiceWindow(job_, ui_, *this);
  nodeGenerationChoice->show();
}

void NodeCoordinatesWindow2D::RefreshFromModel() {
  RefreshCount();
  FillBoxes();
  RefreshGrid();
  Repaint();
}

void NodeCoordinatesWindow2D::AcceptNodeCoordinates() {
  askOnClose_ = false;
  // The grid goes into the model; the nodes keep the supports they have.
  ResizeNodes(job_.NodeCount);
  for (int n = 1; n <= job_.NodeCount && n < grid_.RowCount(); ++n) ReadRow(n);
  if (job_.GeomNonLinear && job_.MarkedDeviation) {
    job_.DeviatedCoords.resize(static_cast<std::size_t>(job_.NodeCount));
    for (std::size_t k = 0; k < job_.DeviatedCoords.size(); ++k)
      job_.DeviatedCoords[k] = {job_.NodeCoords[k][0], job_.NodeCoords[k][1]};
  }

  // A single equal pair clears accepted, also when the user agrees to merge. With nodes 2 and 5
  // equal, Yes merges them and the window stays open with message 509; a further OK then checks
  // the remaining nodes afresh.
  bool accepted = true, merge = false;
  if (checkBox1_->isChecked()) {
    for (const auto& [k, l] : EqualCoordinatePairs(job_)) {
      accepted = false;
      // With 2 nodes a merge would leave one, so the user gets an error instead of the question.
      if (job_.NodeCount <= 2) {
        Message(MessageKind::Error, 508);
      } else {
        const std::string question = Text(505) + FormatInt(k) + Text(506) + FormatInt(l) + Text(507);
        if (Question(MessageKind::Error, 505, question, Buttons::YesNo) == Answer::Yes) merge = true;
      }
      job_.FrameMode = FrameMode2D;
      // One Yes is enough, because MergeCoincidentNodes takes the whole job and not this pair.
      if (merge) break;
    }
  }
  if (merge) {
    if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
    MergeCoincidentNodes(job_);
    RefreshCount();
    FillBoxes();
    RefreshGrid();
    if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
    // Opened after the merge, so that it starts from the merged nodes.
    if (AppSettings().NumericPlusGraphic) host_.OpenGeometryWindow();
  }
  // Recorded before the wall meshes are generated below, so it holds the count as entered in this
  // window.
  job_.NodeCountBeforeWalls = job_.NodeCount;

  if (accepted) {
    ShellWindow& items = host_.Items();
    // The constructor reads this tick at the next opening: once it is set, the supports are no
    // longer freed there.
    items.SetItemChecked("Coordinaten", true);
    for (const char* name :
         {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
      items.SetItemEnabled(name, true);
    state_.Display.CoordinatesEntered = true;
    if (job_.CalculateShearWalls && job_.ShearWallCount >= 1) {
      // Only walls that were really meshed count as meshed.
      bool all = true;
      for (int wall = 1; wall <= job_.ShearWallCount; ++wall)
        all = mesher_.GenerateWallMesh(job_, wall, ui_) == WallMeshOutcome::Meshed && all;
      job_.WallMeshesGenerated = all;
    } else {
      job_.WallMeshesGenerated = false;
    }
    // A single node is stored and the commands are unlocked, but the window stays open with a
    // warning so that more nodes can be added.
    if (job_.NodeCount < 2) {
      Message(MessageKind::Warning, 4381);
      return;
    }
    if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
    return;
  }
  if (merge) Message(MessageKind::Information, 509);
}

void NodeCoordinatesWindow2D::CancelChanges() {
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  GuardedCancel([this] {
    // The cancel question has been answered already, so the close must not ask again. The snapshot
    // goes back into the job before the window closes.
    askOnClose_ = false;
    RestoreNodeEditSnapshot(job_, snapshot_);
    CloseConfirmed();
  });
}

void NodeCoordinatesWindow2D::NaarExcelClick() {
  SheetLayout layout;
  layout.title = Text(4396);
  layout.headers = {Text(1303), Text(3121), Text(4387)};
  for (int n = 1; n <= job_.NodeCount; ++n) {
    // The values are taken from the model, not from the cells, so the spreadsheet gets the stored
    // numbers and not their rounded display.
    const auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
    layout.rows.push_back({n, {c[0], c[1]}});
  }
  if (CopyGridToSpreadsheet(link_, ui_, layout)) vanExcel_->setEnabled(true);
}

void NodeCoordinatesWindow2D::VanExcelClick() {
  PasteGridFromSpreadsheet(link_, ui_, 2, 2, MaxNodeCount,
                           [this](const std::vector<std::vector<double>>& rows) {
                             const int count = static_cast<int>(rows.size());
                             // The pasted rows replace the node list: with 4 nodes and 6 rows,
                             // nodes 5 and 6 are added with free supports and all six get new
                             // coordinates. Resizing must come first, because the loop indexes
                             // NodeCoords up to count.
                             ResizeNodes(count);
                             for (int n = 1; n <= count; ++n) {
                               auto& c = job_.NodeCoords[static_cast<std::size_t>(n - 1)];
                               c[0] = rows[static_cast<std::size_t>(n - 1)][0];
                               c[1] = rows[static_cast<std::size_t>(n - 1)][1];
                             }
                             RefreshCount();
                             FillBoxes();
                             RefreshGrid();
                             bitBtn4_->setEnabled(true);
                             Repaint();
                           });
}

void NodeCoordinatesWindow2D::CloseForReplacement() {
  // FormClose reads this flag, so it is set before closing; it is what keeps the geometry window
  // open for the successor.
  replaced_ = true;
  CloseConfirmed();
}

void NodeCoordinatesWindow2D::FormClose() {
  link_.CloseSpreadsheet(ui_);
  host_.Items().SetItemEnabled("Coordinaten", true);
  // Cleared before the choice window is closed: its closeEvent looks at this pointer and would
  // otherwise switch on a button of the window that is just closing.
  if (nodeCoordinates2D == this) nodeCoordinates2D = nullptr;
  if (nodeGenerationChoice) nodeGenerationChoice->close();
  nodeGenerationChoice = nullptr;
  grid_.Undo().Clear();
  // The geometry window goes along with this one, unless a successor takes over or the portal or
  // plane tool is open.
  if (!replaced_ && !host_.PortalToolOpen() && !host_.PlaneToolOpen() &&
      host_.GeometryWindowOpen())
    host_.CloseGeometryWindow();
}

void FillCoordinateGrid(const Job& job, InputWindowHost& host) {
  if (job.Is2D() || host.PortalToolOpen() || host.PlaneToolOpen()) {
    if (nodeCoordinates2D) nodeCoordinates2D->FillGrid();
  } else {
    FillNodeWindow3D();
  }
}

}  // namespace quorv
