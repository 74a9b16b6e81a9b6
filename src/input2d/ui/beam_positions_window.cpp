/*
 * Lets the user edit which two nodes each beam joins, one grid row per beam, working directly on
 * the shared job. Open prepares the job and takes the snapshot; FillBeamGrid then puts the beams
 * in the grid. Typed cells go straight into BeamNodes, while undo, redo and OK read the rows back
 * through ReadRowsIntoModel; RefreshGrid goes the other way, from model to cells. countAtOpening_
 * separates the beams the job had from those added here, which get default properties, so
 * inserting and removing must keep it in step. Every close ends in FormClose, which puts the
 * snapshot back when cancelled_ is set.
 */
#include "input2d/ui/beam_positions_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/grid_spreadsheet.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/list_window_parts.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input2d/beam_input_rules.h"
#include "input2d/ui/beam_tool_windows.h"
#include "input2d/ui/crossing_search_host.h"
#include "jobfile/spreadsheet_link.h"
#include "model/beam_edits.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// QPointer turns null by itself when the window it names is deleted, so a plain test tells whether
// that window still exists.
QPointer<BeamPositionsWindow> beamPositionsWindow;
QPointer<BeamGenerationWindow> beamGeneration;
QPointer<TStaafDelen> StaafDelen;

namespace {

constexpr int BeamNumberWidth = 6;
constexpr int NodeWidth = 10;
constexpr const char* NodeChars = " 0123456789";

// The digits of a node cell as one number; more digits than any node count
// read as a very large number (clamped by the caller), none as 0.
long long CellNodeNumber(const std::string& text) {
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    // The cap is applied after each digit, so v * 10 + 9 stays near 1e13 and a long row of digits
    // cannot overflow. Other characters are skipped: " 1 2" reads as 12.
    v = std::min<long long>(v * 10 + (c - '0'), 1'000'000'000'000LL);
  }
  return v;
}

}  // namespace

// Only builds the controls; the job is prepared in Open and the rows come from FillBeamGrid.
BeamPositionsWindow::BeamPositionsWindow(Job& job, ProgramState& state, UserInterface& ui,
                                         InputWindowHost& host, SpreadsheetLink& link,
                                         QWidget* parent)
    : InputWindow(job, state, ui, host, parent), link_(link), grid_(3, 2, 1, 1) {
  setObjectName("beamPositionsWindow");
  grid_.SetColumnFilter(1, NodeChars);
  grid_.SetColumnFilter(2, NodeChars);
  BuildControls();
}

BeamPositionsWindow::~BeamPositionsWindow() {
  // Cleared only while it still names this window, since a successor may already have been stored
  // there.
  if (beamPositionsWindow == this) beamPositionsWindow = nullptr;
  // The view refers to grid_, a member that is destroyed before the base class deletes the child
  // widgets. The view therefore has to go here, while grid_ still exists.
  DeleteGridViews(this);
  // The subdivision window belongs to this one (the generation window is a
  // child widget and goes with it).
  if (StaafDelen) {
    // Inside an MDI area the window sits in a frame. Deleting the frame takes the window with it
    // as its child, and no empty frame is left behind.
    QWidget* window = StaafDelen.data();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) window = frame;
    delete window;
  }
}

// Creates the grid view, the side column and the buttons, and ties the grid's callbacks to the
// model. Controls whose state changes later (bitBtn4_, vanExcel_, nodeCount_ and the boxes) are
// kept as members; the others live on as child widgets.
void BeamPositionsWindow::BuildControls() {
  setWindowTitle(TextQ(2601));
  setToolTip(TextQ(2601));
  resize(720, 540);

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.hint = 513});
  RouteUndoKeys(view_);
  view_->onEnter = [this] { RefreshGrid(); };
  view_->cellHint = [this](int col, int row) { return CellHint(col, row); };
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    StoreTypedBeamNode(col, row, text);
  };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  // Selecting a row marks its beam in the drawing. The 3D window counts beams from 0 and the
  // geometry window from 1, hence row - 1 against row.
  grid_.onSelectCell = [this](int, int row) {
    if (job_.Is3D()) {
      if (host_.Window3DOpen() && !host_.PortalToolOpen() && !host_.PlaneToolOpen())
        host_.MarkBeamIn3DWindow(row - 1);
    } else {
      host_.MarkBeamInGeometryWindow(row);
    }
    return true;
  };
  SetColumnWidths(view_, {110, 120, 120});

  auto* side = new QVBoxLayout;
  countBox_ = AddCountBox(
      this, side, 2602, 2604, [this](bool modified) { ApplyBeamCount(modified); },
      [this] { AddBeam(); }, [this] { RemoveLastBeam(); });
  auto* nodeRow = new QHBoxLayout;
  nodeRow->addWidget(new QLabel(TextQ(4380), this));
  nodeCount_ = new QLabel(this);
  nodeCount_->setObjectName("Label6");
  nodeRow->addWidget(nodeCount_);
  side->addLayout(nodeRow);

  checkBox1_ = AddTickedBox(this, side, 2605);

  AddRemoveInsertBoxes(this, side, {2608, 2609, [this](const QString& t) { RemoveBeamAt(t); }},
                       {4416, 4417, [this](const QString& t) { InsertBeamAt(t); }}, comboBox2_,
                       comboBox1_);

  auto button = [this](const char* name, const QString& text, int hint, auto handler) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Hint 0 means the button gets no tooltip.
    if (hint > 0) b->setToolTip(TextQ(hint));
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  side->addWidget(button("BitBtn5", TextQ(2606), 2607, [this] { RemoveLooseNodes(); }));
  bitBtn4_ = button("BitBtn4", TextQ(429), 0, [this] { OpenBeamGeneration(); });
  side->addWidget(bitBtn4_);
  side->addWidget(button("BitBtn6", TextQ(4485), 4495, [this] { OpenBeamSubdivision(); }));

  // Undo and redo work on the grid's cells, so the model has to be read back from them afterwards.
  MakeUndoRedoButtons(grid_, [this] { WriteBackAll(); });
  auto* undoRow = new QHBoxLayout;
  undoRow->addWidget(undoButton_);
  undoRow->addWidget(redoButton_);
  side->addLayout(undoRow);
  auto* sheetRow = new QHBoxLayout;
  sheetRow->addWidget(button("NaarExcel", QStringLiteral("\u2192 XLS"), 4394, [this] { NaarExcelClick(); }));
  vanExcel_ = button("VanExcel", QStringLiteral("\u2190 XLS"), 4395, [this] { VanExcelClick(); });
  sheetRow->addWidget(vanExcel_);
  side->addLayout(sheetRow);

  const bool dutch = CurrentLanguage().LanguageNo == 1;
  QLabel* picture =
      ExplanationPicture(this, dutch ? "Image1" : "Image2", "beam_axis", 1225, QSize(180, 110));
  picture->setToolTip(TextQ(2603));
  side->addWidget(picture);
  for (int n : {4043, 4044, 516}) {
    auto* label = new QLabel(TextQ(n), this);
    label->setWordWrap(true);
    side->addWidget(label);
  }
  side->addStretch();

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = button("BitBtn1", QStringLiteral("&OK"), 0, [this] { AcceptBeamPositions(); });
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(button("BitBtn2", TextQ(383), 0, [this] { CancelChanges(); }));
  QPushButton* help = button("BitBtn3", TextQ(363), 0, [] {});
  BindHelp(help, job_.Is3D() ? HelpTopic::BeamPositions3D : HelpTopic::BeamPositions2D);
  buttons->addWidget(help);
  buttons->addStretch();

  LayOutBesideOver(this, view_, side, buttons);
}

// Makes the job ready for editing and resets the window's state. It writes no grid rows;
// FillBeamGrid does that and also turns away a job with fewer than two nodes.
void BeamPositionsWindow::Open() {
  askOnClose_ = true;
  // Opened from the drawing of a 3D portal, the other windows are that
  // drawing: closing them would drop it and leave this window on the empty
  // 3D job.
  if (!host_.PortalToolOpen() && !host_.PlaneToolOpen())
    CloseOtherInputWindows(host_, ui_, this, &state_.Display);
  // The menu item stays disabled while the window is open; FormClose enables it again.
  host_.Items().SetItemEnabled("Liggingstaven", false);
  // A job without beams starts with one beam from node 1 to node 2. It is counted in
  // countAtOpening_, so code that treats only higher numbers as new passes it over;
  // noBeamAtOpening_ is there to give it the defaults separately.
  if (job_.BeamCount < 1) {
    job_.BeamCount = 1;
    noBeamAtOpening_ = true;
  }
  countAtOpening_ = job_.BeamCount;
  nodeCountAtOpening_ = job_.NodeCount;
  SetBeamArrayLengths(job_);
  if (noBeamAtOpening_) {
    job_.BeamNodes[0] = {1, 2};
    if (job_.Is2D()) job_.BeamProps.Prismatic[1] = true;
  }
  // A full copy of the job, which FormClose puts back after Cancel. Edits made from here on go
  // straight into job_, so this copy is the only way back.
  snapshot_ = job_;
  bitBtn4_->setEnabled(job_.BeamCount > 0);
  for (const char* name :
       {"ToolButton8", "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1"})
    host_.Items().SetItemEnabled(name, true);
  FillBoxes();
  SetNodeArrayLengths(job_);
  SetCaseArrayLengths(job_);
  SetBeamArrayLengths(job_);
  cancelled_ = false;
  grid_.Undo().Clear();
  UpdateUndoRedo();
  nodeCount_->setText(QString::number(job_.NodeCount));
  // Stays off until NaarExcelClick has copied the grid to a spreadsheet.
  vanExcel_->setEnabled(false);
}

// First fill of the grid, with headers. When the job has fewer than two nodes no beam can be
// drawn, so the window closes as cancelled and the coordinates command is started instead.
void BeamPositionsWindow::FillBeamGrid() {
  countBox_->ShowCount(job_.BeamCount, 3);
  grid_.BeginFill();
  grid_.SetFixedRows(1);
  // At least two rows, so that one row remains below the fixed header.
  grid_.SetRowCount(std::max(job_.BeamCount + 1, 2));
  grid_.SetCell(0, 0, Text(2598));
  grid_.SetCell(1, 0, Text(2599));
  grid_.SetCell(2, 0, Text(2600));
  for (int r = 1; r <= job_.BeamCount && r <= static_cast<int>(job_.BeamNodes.size()); ++r)
    WriteRow(r);
  grid_.EndFill();
  if (job_.NodeCount < 2) {
    ui_.Show(MessageKind::Warning, 4382, Text(4382));
    // Must be set before the close, because FormClose looks at it to decide whether the snapshot
    // goes back.
    cancelled_ = true;
    CloseConfirmed();
    host_.RunMenuCommand("Coordinaten");
    ui_.Show(MessageKind::Information, 4383, Text(4383));
  }
}

// Row r shows beam r, whose nodes are stored at index r - 1; row 0 is the header.
void BeamPositionsWindow::WriteRow(int r) {
  const auto& nodes = job_.BeamNodes[static_cast<std::size_t>(r - 1)];
  grid_.SetCell(0, r, GridNumber(r, BeamNumberWidth));
  grid_.SetCell(1, r, GridNumber(nodes[0], NodeWidth));
  grid_.SetCell(2, r, GridNumber(nodes[1], NodeWidth));
}

void BeamPositionsWindow::RefreshGrid() {
  SetBeamArrayLengths(job_);
  grid_.BeginFill();
  const int rows = job_.BeamCount + 1;
  grid_.SetRowCount(rows);
  // With no beams only one row is left, and it is not fixed then.
  grid_.SetFixedRows(rows > 1 ? 1 : 0);
  for (int r = 1; r <= job_.BeamCount; ++r) WriteRow(r);
  grid_.EndFill();
}

void BeamPositionsWindow::RefreshCount() {
  countBox_->ShowCount(job_.BeamCount, 3);
  bitBtn4_->setEnabled(job_.BeamCount > 0);
}

// True when the current row belongs to a beam with an end still at node 0, so a row that is only
// half filled in.
bool BeamPositionsWindow::RowBeingTyped() const {
  const int row = view_->currentRow();
  if (row < 1 || row > job_.BeamCount || static_cast<std::size_t>(row) > job_.BeamNodes.size())
    return false;
  const auto& nodes = job_.BeamNodes[static_cast<std::size_t>(row - 1)];
  return nodes[0] == 0 || nodes[1] == 0;
}

void BeamPositionsWindow::FillBoxes() {
  NumberChoiceBox::Fill(comboBox2_, job_.BeamCount);
  // One number more than there are beams, because inserting at BeamCount + 1 adds a beam at the
  // end.
  NumberChoiceBox::Fill(comboBox1_, job_.BeamCount + 1);
}

void BeamPositionsWindow::RepaintJobWindow() {
  if (job_.Is3D()) {
    if (host_.Window3DOpen()) host_.Repaint3DWindow();
  } else {
    host_.RepaintGeometryWindow();
  }
}

void BeamPositionsWindow::RefuseTooManyBeams() {
  Message(MessageKind::Error, 9600, FillText(9600, {FormatInt(MaxBeamCount)}));
}

void BeamPositionsWindow::Failure() {
  WarningBeep();
  Message(MessageKind::Warning, 4466);
}

// Beams first..last (numbers) as new beams of this window: prismatic (2D),
// rigidly connected, with the first 11 property values of the beam before.
void BeamPositionsWindow::NewBeamDefaults(int first, int last) {
  TStEig& p = job_.BeamProps;
  // Prismatic is indexed by beam number, the end stiffnesses and property rows by number - 1; a
  // length of last + 1 covers both.
  const std::size_t need = static_cast<std::size_t>(std::max(last, 1)) + 1;
  if (p.Prismatic.size() < need) p.Prismatic.resize(need, true);
  if (job_.BeamEndStiffness2D.size() < need) job_.BeamEndStiffness2D.resize(need, RigidBeamEnds2D());
  if (p.PropertyRows.size() < need) p.PropertyRows.resize(need);
  for (int b = std::max(first, 1); b <= last; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (job_.Is2D()) p.Prismatic[i] = true;
    job_.BeamEndStiffness2D[i - 1] = RigidBeamEnds2D();
    // Beams are handled in rising order, so values pass along the row of new beams. With first 5
    // and last 6, beam 5 copies from beam 4 and beam 6 then copies from the beam 5 just filled.
    if (countAtOpening_ > 1 && b >= 2)
      std::copy_n(p.PropertyRows[i - 2].begin(), 11, p.PropertyRows[i - 1].begin());
  }
}

// Stores one typed cell in the model at once. A number above the node count is lowered to it and
// the cell rewritten: with 15 nodes, 99 becomes 15. An empty cell gives 0, which RowBeingTyped
// reads as unfinished.
void BeamPositionsWindow::StoreTypedBeamNode(int col, int row, const std::string& text) {
  if (col < 1 || col > 2 || row < 1) return;
  long long node = CellNodeNumber(text);
  if (node > job_.NodeCount) {
    node = job_.NodeCount;
    grid_.SetCell(col, row, std::to_string(node));
  }
  if (job_.BeamNodes.size() < static_cast<std::size_t>(row)) {
    if (row > job_.BeamCount) return;  // a row the count box has just dropped
    SetBeamArrayLengths(job_);
  }
  job_.BeamNodes[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
      static_cast<NodeNumber>(node);
  // Starts at the first new beam, not at this row, so that new rows skipped over while typing get
  // their defaults too.
  if (row > countAtOpening_) NewBeamDefaults(countAtOpening_ + 1, row);
  if (noBeamAtOpening_) NewBeamDefaults(1, 1);
}

// Copies all rows from the grid into BeamNodes without checking the numbers; a beam without a row
// gets nodes 0 and 0. AcceptBeamPositions does its own checking before it calls this.
void BeamPositionsWindow::ReadRowsIntoModel() {
  SetBeamArrayLengths(job_);
  for (int r = 1; r <= job_.BeamCount; ++r) {
    auto& nodes = job_.BeamNodes[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= 2; ++c)
      nodes[static_cast<std::size_t>(c - 1)] = static_cast<NodeNumber>(
          r < grid_.RowCount() ? CellNodeNumber(grid_.Cell(c, r)) : 0);
  }
}

void BeamPositionsWindow::WriteBackAll() {
  ReadRowsIntoModel();
  view_->viewport()->update();
  host_.RepaintGeometryWindow();
  if (host_.Window3DOpen()) host_.Repaint3DWindow();
}

// Takes the beam count from the box when modified is true, otherwise keeps the job's count, then
// reads the nodes of all beams from the grid again. A count above MaxBeamCount changes nothing and
// the box returns to the old number.
void BeamPositionsWindow::ApplyBeamCount(bool modified) {
  std::int32_t count = job_.BeamCount;
  if (modified) {
    count = CellDigits(countBox_->Edit()->text().toStdString());
    if (count > MaxBeamCount) {
      RefuseTooManyBeams();
      RefreshCount();
      return;
    }
  }
  job_.BeamCount = count;
  SetBeamArrayLengths(job_);
  TStEig& p = job_.BeamProps;
  const auto last = static_cast<std::size_t>(countAtOpening_);
  for (int r = 1; r <= count; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    auto& nodes = job_.BeamNodes[i];
    for (int c = 1; c <= 2; ++c)
      nodes[static_cast<std::size_t>(c - 1)] = static_cast<NodeNumber>(
          r < grid_.RowCount() ? std::min<long long>(CellNodeNumber(grid_.Cell(c, r)), 65535) : 0);
    job_.BeamPlotState3D[i].Visible = true;
    // New beams copy the prismatic flag and the first 8 property values of the last beam of the
    // opening, and their empty ends become node 1. Going from 3 to 5 beams, beams 4 and 5 take
    // after beam 3 and run from 1 to 1, which the check at OK refuses until other nodes are typed.
    if (r > countAtOpening_ && countAtOpening_ >= 1) {
      if (job_.Is2D()) p.Prismatic[i + 1] = static_cast<bool>(p.Prismatic[last]);
      for (auto& n : nodes)
        if (n == 0) n = 1;
      std::copy_n(p.PropertyRows[last - 1].begin(), 8, p.PropertyRows[i].begin());
    }
  }
  bitBtn4_->setEnabled(job_.BeamCount >= 1);
  job_.ThreadBeamsOn = false;
  FillBoxes();
  // A count taken shows at once: the grid has that many rows, the box says so.
  if (modified) RefreshGrid();
  RefreshCount();
}

void BeamPositionsWindow::AddBeam() {
  if (job_.BeamCount >= MaxBeamCount) {
    RefuseTooManyBeams();
    return;
  }
  // The new count is put in the box first, because ApplyBeamCount(true) reads it from there.
  countBox_->ShowCount(job_.BeamCount + 1, 3);
  ApplyBeamCount(true);
  if (job_.Is3D() && host_.Window3DOpen()) host_.RefillBeamList3D();
}

void BeamPositionsWindow::RemoveLastBeam() {
  // The count does not go below 1.
  countBox_->ShowCount(std::max(job_.BeamCount - 1, 1), 3);
  ApplyBeamCount(true);
  if (job_.Is3D() && host_.Window3DOpen()) host_.RefillBeamList3D();
}

void BeamPositionsWindow::InsertBeamAt(const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  const std::int32_t p = CellDigits(text);
  // BeamCount + 1 is allowed and places the new beam after the last one.
  if (p < 1 || p > job_.BeamCount + 1) {
    Message(MessageKind::Error, 4415);
    return;
  }
  if (job_.BeamCount >= MaxBeamCount) {
    RefuseTooManyBeams();
    return;
  }
  const bool done = job_.Is3D() ? InsertBeam3D(job_, state_, job_.BeamCount + 1, p)
                                : InsertBeam2D(job_, state_, job_.BeamCount + 1, p);
  if (!done) {
    Failure();
    return;
  }
  // The beams of the opening keep their identity: one inserted among them
  // moves the last of them up, so that OK and node edits do not take it for
  // a new beam and reset its end connections, section and prismatic flag.
  if (p <= countAtOpening_) ++countAtOpening_;
  RefreshCount();
  view_->highlightRow = p;
  RefreshGrid();
  FillBoxes();
}

// Removes the beam without asking; both callers put the question to the user first.
void BeamPositionsWindow::RemoveBeam(int beam) {
  const bool done = job_.Is3D() ? DeleteBeam3D(job_, state_, job_.BeamCount, beam)
                                : DeleteBeam2D(job_, state_, job_.BeamCount, beam);
  if (!done) {
    Failure();
    return;
  }
  // Keeps the border between old and new beams in place. With 5 beams at the opening and a sixth
  // added, removing beam 3 makes the added one number 5; the border drops to 4, so it still counts
  // as new.
  if (beam <= countAtOpening_) --countAtOpening_;
  RefreshGrid();
  RefreshCount();
  FillBoxes();
  RepaintJobWindow();
}

void BeamPositionsWindow::RemoveBeamAt(const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  const std::int32_t beam = CellDigits(text);
  if (beam < 1 || beam > job_.BeamCount) return;
  if (job_.Is3D()) {
    // The beam is marked before the question, so that the user can see in the drawing which one
    // would go.
    if (host_.Window3DOpen()) host_.MarkBeamIn3DWindow(beam - 1);
  } else {
    host_.MarkBeamInGeometryWindow(beam);
  }
  const std::string question = Text(347) + text + Text(2620);
  if (Question(MessageKind::Warning, 347, question, Buttons::YesNo) != Answer::Yes) return;
  RemoveBeam(beam);
}

// Offers each node that no beam, tying, wall outline or wall hole uses for removal, one question
// per node. The message that there are none appears only when no loose node was met, not when the
// user answered no.
void BeamPositionsWindow::RemoveLooseNodes() {
  // Beam ends per node, built once and kept in step with each removal.
  std::vector<std::int32_t> uses(static_cast<std::size_t>(job_.NodeCount) + 1, 0);
  std::vector<bool> named(uses.size(), false);
  for (int b = 0; b < job_.BeamCount && b < static_cast<int>(job_.BeamNodes.size()); ++b)
    for (NodeNumber n : job_.BeamNodes[static_cast<std::size_t>(b)])
      if (n >= 1 && n <= job_.NodeCount) ++uses[n];
  auto name = [&](std::int32_t n) {
    if (n >= 1 && n <= job_.NodeCount) named[static_cast<std::size_t>(n)] = true;
  };
  for (int t = 1; t <= job_.TyingCount && t < static_cast<int>(job_.Tyings.size()); ++t) {
    name(job_.Tyings[static_cast<std::size_t>(t)].DependentNode);
    name(job_.Tyings[static_cast<std::size_t>(t)].IndependentNode);
  }
  for (const auto& outline : job_.WallOutlines)
    for (std::int32_t n : outline.Nodes) name(n);
  for (const auto& holes : job_.WallHoles)
    for (const auto& hole : holes)
      for (std::int32_t n : hole.Nodes) name(n);

  bool found = false;
  // The counter moves on only past a node that stays. If nodes 4 and 5 are both loose and 4 is
  // removed, the old 5 is examined next as number 4.
  for (std::int32_t n = 1; n <= job_.NodeCount;) {
    const auto i = static_cast<std::size_t>(n);
    if (uses[i] != 0 || named[i]) {
      ++n;
      continue;
    }
    found = true;
    const std::string question = Text(1529) + std::to_string(n) + Text(2617);
    if (Question(MessageKind::Warning, 1529, question, Buttons::YesNo) == Answer::Yes &&
        RemoveNode(job_, n) == NodeRemoval::Removed) {
      // Both lists lose the same entry, so that their indexes keep matching the renumbered nodes.
      uses.erase(uses.begin() + static_cast<std::ptrdiff_t>(i));
      named.erase(named.begin() + static_cast<std::ptrdiff_t>(i));
      continue;  // the next node now bears this number
    }
    ++n;
  }
  if (!found) Message(MessageKind::Information, 2618);
  nodeCount_->setText(QString::number(job_.NodeCount));
  RefreshGrid();
  if (job_.Is3D()) {
    if (host_.Window3DOpen()) host_.Repaint3DWindow();
  } else if (host_.GeometryWindowOpen()) {
    host_.ActivateGeometryWindow();
  }
}

// OK: with the check box ticked, each row is tested and beams on the same two nodes are offered
// for removal. After that the new beams get their defaults, crossing beams are searched for, and
// the window closes if the spreadsheet may be closed.
void BeamPositionsWindow::AcceptBeamPositions() {
  askOnClose_ = false;
  cancelled_ = false;
  const bool check = checkBox1_->isChecked();
  bool failed = false;
  if (check) {
    SetBeamArrayLengths(job_);
    const int nodes = job_.NodeCount;
    const std::string count = FormatInt(nodes, 3);
    for (int r = 1; r <= job_.BeamCount; ++r) {
      // The conditional yields a temporary string, which the const reference keeps alive until the
      // end of this pass.
      const std::string& cellI = r < grid_.RowCount() ? grid_.Cell(1, r) : std::string();
      const std::string& cellJ = r < grid_.RowCount() ? grid_.Cell(2, r) : std::string();
      // i and j keep the typed values from before the cast to NodeNumber. If the cast turns a
      // large number into an existing node, the tests on stored pass and those on i and j catch
      // it.
      const long long i = CellNodeNumber(cellI), j = CellNodeNumber(cellJ);
      auto& stored = job_.BeamNodes[static_cast<std::size_t>(r - 1)];
      stored = {static_cast<NodeNumber>(i), static_cast<NodeNumber>(j)};
      // After the first error the remaining rows are still stored, but give no more messages.
      if (failed) continue;
      // Assumed wrong until the last branch clears it, so each error branch only has to show its
      // message.
      failed = true;
      const std::string beam = Text(416) + FormatInt(r, 3);
      if (stored[0] == 0 || stored[0] > nodes) {
        Message(MessageKind::Error, 4270, Text(4270) + " (<= " + std::to_string(nodes) + ")");
      } else if (stored[1] == 0 || stored[1] > nodes) {
        WarningBeep();
        Message(MessageKind::Error, 4270, Text(4270) + " (<= " + std::to_string(nodes) + ")");
      } else if (stored[0] == stored[1]) {
        WarningBeep();
        Message(MessageKind::Error, 416, beam + Text(2610) + " (" + cellI + ")");
      } else if (i < 1) {
        WarningBeep();
        Message(MessageKind::Error, 416, beam + Text(2611));
      } else if (i > nodes) {
        WarningBeep();
        Message(MessageKind::Error, 416, beam + Text(2612) + count + Text(2613));
      } else if (j < 1) {
        WarningBeep();
        Message(MessageKind::Error, 416, beam + Text(2614));
      } else if (j > nodes) {
        WarningBeep();
        Message(MessageKind::Error, 416, beam + Text(2615) + count + Text(2613));
      } else {
        failed = false;
      }
    }
  }
  // The window stays open for correction; the rows are already in the model as typed.
  if (failed) {
    job_.BeamCountBeforeWalls = job_.BeamCount;
    return;
  }
  // Needed for the case without the check, where nothing has been read from the grid yet.
  ReadRowsIntoModel();

  if (check) {
    SameNodeBeamPairs pairs(job_);
    for (std::int32_t i = 0, j = 0; pairs.Next(i, j);) {
      const std::string question = Text(347) + std::to_string(i) + Text(1564) +
                                   std::to_string(j) + Text(2616) + std::to_string(j) +
                                   Text(2621);
      if (Question(MessageKind::Warning, 347, question, Buttons::YesNo) == Answer::Yes) {
        // Removing a beam renumbers those after it, while pairs was set up for the old list, so
        // the search stops here. The window stays open and the next OK starts the search afresh.
        RemoveBeam(j);
        askOnClose_ = true;
        return;
      }
    }
  }

  SetBeamArrayLengths(job_);
  // Only beams above the count of the opening are reset; existing beams keep their end connections
  // and prismatic flag.
  for (int b = countAtOpening_ + 1; b <= job_.BeamCount; ++b) {
    if (job_.Is2D()) job_.BeamProps.Prismatic[static_cast<std::size_t>(b)] = true;
    job_.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)] = RigidBeamEnds2D();
  }
  if (noBeamAtOpening_) {
    if (job_.Is2D()) job_.BeamProps.Prismatic[1] = true;
    job_.BeamEndStiffness2D[0] = RigidBeamEnds2D();
  }
  host_.Items().SetItemChecked("Liggingstaven", true);
  auto crossings = ProgramCrossingSearchHost(host_);
  // The 3D search runs only while the geometry plot is the current one.
  if (job_.Is2D())
    CheckCrossingBeams2D(job_, ui_, crossings, true, 0);
  else if (state_.PlotKind == PlotGeometry)
    CheckCrossingBeams3D(job_, ui_, crossings, true, 0);
  job_.BeamCountBeforeWalls = job_.BeamCount;
  // If the user declines to close the spreadsheet, the window stays open.
  if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
}

// Only sets the flag and closes; the old job is put back in FormClose.
void BeamPositionsWindow::CancelChanges() {
  cancelled_ = true;
  CloseConfirmed();
}

// Replaces a generation window that is still open, and does so before the button is disabled. The
// button comes back through GenerationClosed.
void BeamPositionsWindow::OpenBeamGeneration() {
  if (beamGeneration) beamGeneration->close();
  auto* window = new BeamGenerationWindow(job_, ui_, *this);
  beamGeneration = window;
  bitBtn4_->setEnabled(false);
  window->show();
}

void BeamPositionsWindow::GenerationClosed() {
  bitBtn4_->setEnabled(job_.BeamCount > 0);
}

void BeamPositionsWindow::OpenBeamSubdivision() {
  // One subdivision window at a time; a second click changes nothing.
  if (StaafDelen) return;
  auto* window = new TStaafDelen(job_, state_, ui_, host_);
  StaafDelen = window;
  host_.PlaceChildWindow(window);
}

void BeamPositionsWindow::RefreshAfterSplit() {
  // The part split off an existing beam carries that beam's data; while no
  // new rows follow the beams of the opening it counts as one of them, so
  // that OK does not make a tapered part prismatic.
  if (job_.BeamCount - 1 == countAtOpening_) ++countAtOpening_;
  RefreshCount();
  RefreshGrid();
  FillBoxes();
}

// The number column shows the length of the row's beam; the header and the node columns show the
// general hint. A negative length means there is none to show, and then no hint appears.
std::optional<QString> BeamPositionsWindow::CellHint(int col, int row) const {
  if (col != 0 || row < 1) return TextQ(513);
  if (row > job_.BeamCount) return std::nullopt;
  const double length = BeamEndPointLength(job_, row);
  if (length < 0.0) return std::nullopt;
  return TextQ(2619) + QString::number(row) + " = " +
         QString::fromStdString(FormatFixed(length, 7, 3));
}

void BeamPositionsWindow::NaarExcelClick() {
  SheetLayout layout;
  layout.title = Text(4389);
  layout.headers = {Text(2292), Text(864), Text(865)};
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const auto& n = job_.BeamNodes[static_cast<std::size_t>(b - 1)];
    layout.rows.push_back({b, {double(n[0]), double(n[1])}});
  }
  layout.numberFormat.reset();
  layout.columnWidth = 0.0;
  // Reading back is enabled only once the copy has succeeded.
  if (CopyGridToSpreadsheet(link_, ui_, layout)) vanExcel_->setEnabled(true);
}

void BeamPositionsWindow::VanExcelClick() {
  // Accepts whole numbers from 0 to 65535, so the casts of the pasted values below drop no
  // fraction.
  auto wholeNode = [](double v) { return v >= 0.0 && v <= 65535.0 && v == std::floor(v); };
  PasteGridFromSpreadsheet(
      link_, ui_, 2, 1, MaxBeamCount,
      [this](const std::vector<std::vector<double>>& rows) {
        // The pasted rows replace the whole beam list: their number becomes the beam count, and
        // model and cells are filled side by side.
        job_.BeamCount = static_cast<std::int32_t>(rows.size());
        SetBeamArrayLengths(job_);
        grid_.BeginFill();
        grid_.SetRowCount(job_.BeamCount + 1);
        grid_.SetFixedRows(1);
        for (int b = 1; b <= job_.BeamCount; ++b) {
          const auto& row = rows[static_cast<std::size_t>(b - 1)];
          job_.BeamNodes[static_cast<std::size_t>(b - 1)] = {static_cast<NodeNumber>(row[0]),
                                                             static_cast<NodeNumber>(row[1])};
          grid_.SetCell(0, b, GridNumber(b, 4));
          grid_.SetCell(1, b, GridNumber(static_cast<long long>(row[0]), 3));
          grid_.SetCell(2, b, GridNumber(static_cast<long long>(row[1]), 3));
        }
        grid_.EndFill();
        RefreshCount();
        FillBoxes();
      },
      9600, wholeNode);
}

// Closes this window while leaving the drawing windows open, which FormClose would otherwise close
// as well.
void BeamPositionsWindow::CloseForReplacement() {
  replaced_ = true;
  CloseConfirmed();
}

// The common end of OK, Cancel and replacement: closes the spreadsheet, the two tool windows and,
// unless replaced or opened from a portal or plane tool, the drawing windows.
void BeamPositionsWindow::FormClose() {
  link_.CloseSpreadsheet(ui_);
  host_.Items().SetItemEnabled("Liggingstaven", true);
  if (beamPositionsWindow == this) beamPositionsWindow = nullptr;
  if (beamGeneration) beamGeneration->close();
  beamGeneration = nullptr;
  if (!replaced_ && !host_.PortalToolOpen() && !host_.PlaneToolOpen()) {
    if (host_.Window3DOpen()) host_.Close3DWindow();
    if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  }
  grid_.Undo().Clear();
  if (StaafDelen) StaafDelen->close();
  StaafDelen = nullptr;
  // Comes last, after the tool windows that work on the same job have been told to close.
  if (cancelled_) GuardedCancel([this] { job_ = snapshot_; });
}

}  // namespace quorv
