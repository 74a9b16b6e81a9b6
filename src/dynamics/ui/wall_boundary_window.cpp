/*
 * Edits the supports of the sides of each shear wall, one tab per wall and one grid row per side.
 * The constructor sizes the support lists, fills the grid and keeps a copy; from then on an edit
 * in the two Delta columns goes through ReadSides straight into the job, so that the geometry
 * window can repaint with it. OK therefore just closes, while Cancel writes the copy back first.
 * The geometry session is told which wall is chosen for as long as the window is open.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "draw2d/geometry_session.h"
#include "dynamics/ui/wall_windows.h"
#include "dynamics/wall_input.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

QPointer<TQV2_SchijvenRandvoorwaarden> QV2_SchijvenRandvoorwaarden;

namespace {
// Row 0 holds the captions and row 1 the units, so side k stands in row k + 1.
constexpr int HeaderRows = 2;
// Numbers, and the letters that make a side free.
constexpr std::string_view SideChars = " +-.0123456789EeFVfv";
}  // namespace

TQV2_SchijvenRandvoorwaarden::TQV2_SchijvenRandvoorwaarden(Job& job, ProgramState& state,
                                                           UserInterface& ui, InputWindowHost& host,
                                                           QWidget* parent)
    : InputWindow(job, state, ui, host, parent), grid_(5, 3, 1, HeaderRows) {
  askOnClose_ = false;
  setObjectName("QV2_SchijvenRandvoorwaarden");
  setWindowTitle(TextQ(2517));
  resize(640, 440);
  grid_.SetColumnFilter(3, SideChars);
  grid_.SetColumnFilter(4, SideChars);

  tabSet1_ = new QTabBar(this);
  tabSet1_->setObjectName("TabSet1");
  tabSet1_->setShape(QTabBar::RoundedSouth);
  labelEffect1_ = new QLabel(this);
  labelEffect1_->setObjectName("LabelEffect1");
  QFont title = labelEffect1_->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.3);
  labelEffect1_->setFont(title);
  auto* label2 = new QLabel(TextQ(2518), this);
  label2->setObjectName("Label2");
  view_ = new InputGridView(grid_, this);
  view_->setObjectName("StringGrid1");
  for (int c = 0; c < 5; ++c) view_->setColumnWidth(c, c < 3 ? 95 : 110);
  view_->setMinimumWidth(3 * 95 + 2 * 110 + 2 * view_->frameWidth() + 20);
  auto* button1 = new QPushButton(TextQ(2520), this);
  button1->setObjectName("Button1");
  auto* button2 = new QPushButton(TextQ(2520), this);
  button2->setObjectName("Button2");
  connect(button1, &QPushButton::clicked, this, [this] { EqualizeDeltaXColumn(); });
  connect(button2, &QPushButton::clicked, this, [this] { EqualizeDeltaYColumn(); });
  auto* label1 = new QLabel(TextQ(2521), this);
  label1->setObjectName("Label1");
  auto* label3 = new QLabel(TextQ(2522), this);
  label3->setObjectName("Label3");
  auto* label4 = new QLabel(TextQ(2523), this);
  label4->setObjectName("Label4");

  // Help stays enabled, as the wall windows always had it.
  const OkCancelHelp okCancel = MakeOkCancelHelp(
      this, [this] { AcceptSideSupports(); }, [this] { CancelChanges(); }, {}, true);
  auto* generation = new QPushButton(TextQ(429), this);
  generation->setObjectName("BitBtn4");
  okCancel.row->insertWidget(3, generation);

  auto* equal = new QHBoxLayout;
  equal->addStretch(3);
  equal->addWidget(button1, 1);
  equal->addWidget(button2, 1);
  auto* notes = new QVBoxLayout;
  notes->addWidget(label1);
  notes->addWidget(label3);
  notes->addSpacing(8);
  notes->addWidget(label4);
  notes->addStretch();
  auto* middle = new QHBoxLayout;
  auto* gridColumn = new QVBoxLayout;
  gridColumn->addWidget(label2);
  gridColumn->addWidget(view_, 1);
  gridColumn->addLayout(equal);
  middle->addLayout(gridColumn, 1);
  middle->addLayout(notes);
  auto* all = new QVBoxLayout(this);
  all->addWidget(labelEffect1_);
  all->addLayout(middle, 1);
  all->addWidget(tabSet1_);
  all->addLayout(okCancel.row);

  grid_.onSetEditText = [this](int col, int row, const std::string&) {
    if (col >= 3 && row >= HeaderRows) ReadSides();
  };

  if (job_.ShearWallCount > 0) {
    // The tabs are added before currentChanged is connected: the first tab becomes current by
    // being added, and would otherwise start ChooseWall halfway through the filling.
    for (int w = 1; w <= job_.ShearWallCount; ++w) {
      tabSet1_->addTab(TextQ(2507) + " " + QString::fromStdString(FormatInt(w, 2)));
      SizeWallSideSupports(job_, w);
    }
    tabSet1_->setCurrentIndex(0);
    ShowChosenWall();
  } else {
    FillGrid();
  }
  // The copy for Cancel is taken after the sizing above, so it has the list lengths the grid works
  // with.
  for (int w = 0; w < job_.ShearWallCount; ++w)
    copy_.push_back(job_.WallMeshes[static_cast<std::size_t>(w)].SegmentSupports);
  AppGeometrySession().WallSupportWindowOpen = true;
  AppGeometrySession().WallSupportChosenWall = CurrentWall();
  // Refitting the zoom belongs to a tab click; ChooseWall called directly leaves the zoom as it
  // is.
  connect(tabSet1_, &QTabBar::currentChanged, this, [this](int index) {
    ChooseWall(index + 1);
    RefitGeometryWindow();
  });
}

TQV2_SchijvenRandvoorwaarden::~TQV2_SchijvenRandvoorwaarden() {
  // A newer window may have taken the pointer already, and then it must stay.
  if (QV2_SchijvenRandvoorwaarden == this) QV2_SchijvenRandvoorwaarden = nullptr;
  // The view is a child widget working on grid_. Members are destroyed before the QWidget base
  // deletes its children, so the view would outlive its grid if it were left until then.
  DeleteGridViews(this);
}

void TQV2_SchijvenRandvoorwaarden::CloseOthers() { CloseOtherInputWindows(host_, ui_, this); }

int TQV2_SchijvenRandvoorwaarden::CurrentWall() const {
  // Walls count from 1; 0 stands for a job without walls.
  return job_.ShearWallCount > 0 ? tabSet1_->currentIndex() + 1 : 0;
}

void TQV2_SchijvenRandvoorwaarden::ShowChosenWall() {
  const int wall = CurrentWall();
  // Must precede FillGrid, which indexes SegmentSupports by side without a bounds check.
  if (wall > 0) SizeWallSideSupports(job_, wall);
  FillGrid();
  labelEffect1_->setText(TextQ(2507) + QString::fromStdString(FormatInt(wall, 3)));
}

void TQV2_SchijvenRandvoorwaarden::ChooseWall(int wall) {
  try {
    // Also catches the tab index -1 of an empty tab bar, which arrives here as wall 0.
    if (wall < 1 || wall > job_.ShearWallCount) return;
    if (tabSet1_->currentIndex() != wall - 1) {
      // Without the blocker, setCurrentIndex would emit currentChanged and enter ChooseWall a
      // second time.
      const QSignalBlocker block(tabSet1_);
      tabSet1_->setCurrentIndex(wall - 1);
    }
    ShowChosenWall();
    // Set after the grid is filled: if that throws, the session keeps the previous wall.
    AppGeometrySession().WallSupportChosenWall = wall;
  } catch (...) {
    WarningBeep();
    Message(MessageKind::Warning, 4466);
  }
}

void TQV2_SchijvenRandvoorwaarden::RefitGeometryWindow() {
  if (!host_.GeometryWindowOpen()) return;
  host_.ResetGeometryZoom();
  host_.RepaintGeometryWindow();
}

void TQV2_SchijvenRandvoorwaarden::FillGrid() {
  const int wall = CurrentWall();
  const TypeKnopenSchijven* outline =
      wall > 0 && wall <= static_cast<int>(job_.WallOutlines.size())
          ? &job_.WallOutlines[static_cast<std::size_t>(wall - 1)]
          : nullptr;
  // The outline is a closed list whose last entry repeats the first, so 5 entries make 4 sides,
  // and side 4 runs from entry 4 to entry 5.
  const int sides = outline ? std::max(0, outline->Count - 1) : 0;
  grid_.BeginFill();
  // One blank row remains when there are no sides.
  grid_.SetRowCount(std::max(sides, 1) + HeaderRows);
  grid_.SetCell(0, 0, Text(2519));
  grid_.SetCell(1, 0, Text(974));
  grid_.SetCell(2, 0, Text(975));
  grid_.SetCell(3, 0, "Delta X");
  grid_.SetCell(4, 0, "Delta Y");
  for (int c = 0; c < 3; ++c) grid_.SetCell(c, 1, "  [-]");
  grid_.SetCell(3, 1, WallLengthUnitRow(job_.UnitSystem));
  grid_.SetCell(4, 1, WallLengthUnitRow(job_.UnitSystem));
  for (int k = 1; k <= sides; ++k) {
    const auto& s = job_.WallMeshes[static_cast<std::size_t>(wall - 1)]
                        .SegmentSupports[static_cast<std::size_t>(k - 1)];
    // Nodes may be shorter than Count says; a missing entry shows as node 0.
    const auto node = [&](int entry) {
      return entry <= static_cast<int>(outline->Nodes.size())
                 ? outline->Nodes[static_cast<std::size_t>(entry - 1)]
                 : 0;
    };
    grid_.SetCell(0, k + 1, FormatInt(k, 3));
    grid_.SetCell(1, k + 1, FormatInt(node(k), 3));
    grid_.SetCell(2, k + 1, FormatInt(node(k + 1), 3));
    grid_.SetCell(3, k + 1, WallSideCellText(s[0]));
    grid_.SetCell(4, k + 1, WallSideCellText(s[1]));
  }
  grid_.EndFill();
}

void TQV2_SchijvenRandvoorwaarden::ReadSides() {
  const int wall = CurrentWall();
  if (wall < 1) return;
  auto& sides = job_.WallMeshes[static_cast<std::size_t>(wall - 1)].SegmentSupports;
  // The smaller of the two lengths, because the grid keeps one blank row even for a wall without
  // sides, and that row has no support to write to.
  const int rows = std::min<int>(static_cast<int>(sides.size()), grid_.RowCount() - HeaderRows);
  for (int k = 1; k <= rows; ++k) {
    auto& s = sides[static_cast<std::size_t>(k - 1)];
    for (int d = 0; d < 2; ++d) {
      const std::string& cell = grid_.Cell(3 + d, k + 1);
      // A cell still showing the stored value keeps it (the shown decimals
      // would cut it).
      if (cell != WallSideCellText(s[static_cast<std::size_t>(d)]))
        s[static_cast<std::size_t>(d)] = WallSideCellValue(cell);
    }
  }
  host_.RepaintGeometryWindow();
}

// Copies the text of the first side's cell down the column, then stores it through ReadSides. The
// lower rows thus get the value as shown, not the first side's hidden decimals; a row that already
// showed the same text keeps its stored value.
void TQV2_SchijvenRandvoorwaarden::EqualizeDeltaXColumn() {
  for (int r = HeaderRows + 1; r < grid_.RowCount(); ++r) grid_.SetCell(3, r, grid_.Cell(3, HeaderRows));
  ReadSides();
}

void TQV2_SchijvenRandvoorwaarden::EqualizeDeltaYColumn() {
  for (int r = HeaderRows + 1; r < grid_.RowCount(); ++r) grid_.SetCell(4, r, grid_.Cell(4, HeaderRows));
  ReadSides();
}

// Nothing to store here: ReadSides has put the edits into the job as they were typed.
void TQV2_SchijvenRandvoorwaarden::AcceptSideSupports() {
  CloseConfirmed();
}

void TQV2_SchijvenRandvoorwaarden::CancelChanges() {
  GuardedCancel([this] {
    // Bounded by both lists, so a wall list that changed length in the meantime is not overrun.
    for (std::size_t w = 0; w < copy_.size() && w < job_.WallMeshes.size(); ++w)
      job_.WallMeshes[w].SegmentSupports = copy_[w];
    CloseConfirmed();
  });
}

// Undoes what the constructor told the geometry session and closes the geometry window, which was
// showing the chosen wall. The copy goes last, as Cancel needs it until the window closes.
void TQV2_SchijvenRandvoorwaarden::FormClose() {
  if (QV2_SchijvenRandvoorwaarden == this) QV2_SchijvenRandvoorwaarden = nullptr;
  AppGeometrySession().WallSupportWindowOpen = false;
  AppGeometrySession().WallSupportChosenWall = 0;
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  copy_.clear();
}

void OpenWallBoundaryWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host) {
  if (!job.Is2D()) return;
  auto* window = new TQV2_SchijvenRandvoorwaarden(job, state, ui, host);
  QV2_SchijvenRandvoorwaarden = window;
  host.PlaceChildWindow(window);
  window->CloseOthers();
}

}  // namespace quorv
