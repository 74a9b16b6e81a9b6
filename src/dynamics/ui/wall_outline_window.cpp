/*
 * Edits the outlines and holes of the shear walls as closed lists of node numbers and has their
 * meshes generated. The job's wall lists are the working data: count fields, arrows and grid edits
 * change them directly, and the Fill, Rebuild and Show methods write them back to the controls.
 * ShearWallCount and the wall lists must agree in length, which SizeWallLists restores after a
 * change of the count. While code moves the tabs, filling_ keeps their signals from choosing a
 * wall or hole. Cancel puts back the copy taken at the start.
 */
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "dynamics/ui/wall_windows.h"
#include "dynamics/wall_input.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TFormSchijfNumeriekInvoer> FormSchijfNumeriekInvoer;

// One flag for the whole program, handed out by reference so that callers can set it. It outlives
// the window: a check switched off stays off when the window is opened again.
bool& WallPolygonCheckOn() {
  static bool on = true;
  return on;
}

namespace {

constexpr int DefaultCoarseness = 6;
// A count box takes any row of digits; every count sizes lists and tab bars
// at once, so a slip of the finger must not ask for billions of entries.
constexpr std::int32_t MaxWalls = 999;
constexpr std::int32_t MaxHoles = 99;

// Cuts a typed count down to the limit; 5000 walls become 999. The callers write the result back
// into the field.
std::int32_t BoundedCount(const QLineEdit* edit, std::int32_t limit) {
  return std::min(CellDigits(edit->text().toStdString()), limit);
}
constexpr std::string_view NodeChars = " +-0123456789";

// Removes what the real-number filter does not take; true when it changed.
bool FilterRealField(QLineEdit* edit) {
  const QString typed = edit->text();
  QString kept;
  for (QChar c : typed)
    if (RealNumberChars.find(static_cast<char>(c.toLatin1())) != std::string_view::npos &&
        c.unicode() < 128)
      kept += c;
  // Nothing dropped: setText is avoided because it would clear the undo history and move the
  // cursor to the end.
  if (kept == typed) return false;
  // The cursor moves left by the number of characters dropped: with 1#2 and the cursor behind the
  // #, position 2 becomes 1. setText emits no textEdited, so the filter does not start itself
  // again.
  const int at = std::max(0, edit->cursorPosition() - static_cast<int>(typed.size() - kept.size()));
  edit->setText(kept);
  edit->setCursorPosition(at);
  return true;
}

QToolButton* Arrow(QWidget* parent, const char* name, Qt::ArrowType type, int hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setArrowType(type);
  b->setAutoRepeat(true);
  if (hint) b->setToolTip(TextQ(hint));
  return b;
}

// A count field that runs `exit` when it is left or Return is pressed.
class ExitFilter : public QObject {
 public:
  // The edit field becomes the parent and deletes the filter with itself, which is why the callers
  // can create one without keeping the pointer.
  ExitFilter(QLineEdit* edit, std::function<void()> exit) : QObject(edit), exit_(std::move(exit)) {
    edit->installEventFilter(this);
    QObject::connect(edit, &QLineEdit::returnPressed, this, [this] { exit_(); });
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Return followed by leaving the field runs exit_ twice. The actions given to it therefore
    // test the field's modified flag, and the second run does nothing. The event itself is passed
    // on, as the field needs it too.
    if (event->type() == QEvent::FocusOut) exit_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> exit_;
};

}  // namespace

TFormSchijfNumeriekInvoer::TFormSchijfNumeriekInvoer(Job& job, ProgramState& state,
                                                     UserInterface& ui, InputWindowHost& host,
                                                     WallMesher& mesher, QWidget* parent)
    : InputWindow(job, state, ui, host, parent),
      mesher_(mesher),
      grid1_(2, 2, 1, 1),
      grid2_(2, 6, 1, 1) {
  askOnClose_ = false;
  setObjectName("FormSchijfNumeriekInvoer");
  setWindowTitle(TextQ(3657));
  resize(760, 620);
  // Cancel puts back what the window found, before anything is raised or sized.
  copy_.wallCount = job_.ShearWallCount;
  copy_.outlines = job_.WallOutlines;
  copy_.holes = job_.WallHoles;
  copy_.meshes = job_.WallMeshes;
  copy_.coarseness = job_.WallMeshCoarseness;
  copy_.toBeams = job_.WallMeshToBeams;
  copy_.properties = job_.WallProperties;
  copy_.generated = job_.WallMeshesGenerated;

  grid1_.SetColumnFilter(1, NodeChars);
  grid2_.SetColumnFilter(1, NodeChars);
  BuildControls();

  maskEdit1_->setText(QString::number(job_.ShearWallCount));
  maskEdit1_->setModified(false);
  RebuildWallTabs();
  if (job_.ShearWallCount > 0) {
    // The lists must have one entry per wall before ChooseWall indexes them, and the polygons at
    // least four points before they are shown.
    SizeWallLists();
    for (TypeKnopenSchijven& p : job_.WallOutlines) RaiseToFour(p);
    for (auto& holes : job_.WallHoles)
      for (TypeKnopenSchijven& h : holes) RaiseToFour(h);
    ChooseWall(1);
  } else {
    FillOutlineGrid();
    FillHoleGrid();
    ShowTitle();
  }
  checkBox1_->setChecked(WallPolygonCheckOn());
  bitBtn4_->setEnabled(job_.ShearWallCount > 0);
  connect(checkBox1_, &QCheckBox::clicked, this, [this] { TogglePolygonCheck(); });
  connect(checkBox2_, &QCheckBox::clicked, this, [this] { SetBeamsFixedToMesh(); });
  connect(tabSet1_, &QTabBar::currentChanged, this, [this](int index) {
    // A click on a tab gets through. Changes made while filling_ is set do not, nor does index -1,
    // which the tab bar reports when its last tab goes.
    if (!filling_ && index >= 0) ChooseWall(index + 1);
  });
  connect(tabSet2_, &QTabBar::currentChanged, this, [this](int index) {
    if (!filling_ && index >= 0) ChooseHole(index + 1);
  });
  // Four changes of colour per second, so one full blink takes half a second.
  timer1_->start(250);
}

TFormSchijfNumeriekInvoer::~TFormSchijfNumeriekInvoer() {
  if (FormSchijfNumeriekInvoer == this) FormSchijfNumeriekInvoer = nullptr;
  DeleteGridViews(this);
}

void TFormSchijfNumeriekInvoer::BuildControls() {
  auto* label1 = new QLabel(TextQ(3658), this);
  label1->setObjectName("Label1");
  maskEdit1_ = new QLineEdit(this);
  maskEdit1_->setObjectName("MaskEdit1");
  maskEdit1_->setMaximumWidth(60);
  maskEdit1_->setToolTip(TextQ(3671));
  auto* spin3Up = Arrow(this, "SpinButton3Up", Qt::UpArrow, 3671);
  auto* spin3Down = Arrow(this, "SpinButton3Down", Qt::DownArrow, 3671);
  label8_ = new QLabel(TextQ(3669), this);
  label8_->setObjectName("Label8");
  label9_ = new QLabel("(" + TextQ(3669) + ")", this);
  label9_->setObjectName("Label9");
  tabSet1_ = new QTabBar(this);
  tabSet1_->setObjectName("TabSet1");
  labelEffect1_ = new QLabel(TextQ(3659), this);
  labelEffect1_->setObjectName("LabelEffect1");
  QFont title = labelEffect1_->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.3);
  labelEffect1_->setFont(title);

  auto* label2 = new QLabel(TextQ(3665), this);
  label2->setObjectName("Label2");
  auto* label10 = new QLabel(TextQ(4457), this);
  label10->setObjectName("Label10");
  edit1_ = new QLineEdit(this);
  edit1_->setObjectName("Edit1");
  edit1_->setMaximumWidth(60);
  auto* spin1Up = Arrow(this, "SpinButton1Up", Qt::UpArrow, 3661);
  auto* spin1Down = Arrow(this, "SpinButton1Down", Qt::DownArrow, 3661);
  view1_ = new InputGridView(grid1_, this);
  view1_->setObjectName("StringGrid1");
  SetColumnWidths(view1_, {150, 90});
  checkBox2_ = new QCheckBox(TextQ(4458), this);
  checkBox2_->setObjectName("CheckBox2");

  auto* label6 = new QLabel(TextQ(3668), this);
  label6->setObjectName("Label6");
  maskEdit2_ = new QLineEdit(this);
  maskEdit2_->setObjectName("MaskEdit2");
  maskEdit2_->setMaximumWidth(60);
  maskEdit2_->setToolTip(TextQ(3672));
  auto* spin4Up = Arrow(this, "SpinButton4Up", Qt::UpArrow, 3672);
  auto* spin4Down = Arrow(this, "SpinButton4Down", Qt::DownArrow, 3672);
  auto* label7 = new QLabel(TextQ(3666), this);
  label7->setObjectName("Label7");
  tabSet2_ = new QTabBar(this);
  tabSet2_->setObjectName("TabSet2");
  auto* label11 = new QLabel(TextQ(4457), this);
  label11->setObjectName("Label11");
  edit2_ = new QLineEdit(this);
  edit2_->setObjectName("Edit2");
  edit2_->setMaximumWidth(60);
  auto* spin2Up = Arrow(this, "SpinButton2Up", Qt::UpArrow, 3661);
  auto* spin2Down = Arrow(this, "SpinButton2Down", Qt::DownArrow, 3661);
  view2_ = new InputGridView(grid2_, this);
  view2_->setObjectName("StringGrid2");
  SetColumnWidths(view2_, {150, 90});

  auto* label5 = new QLabel(TextQ(3667), this);
  label5->setObjectName("Label5");
  trackBar1_ = new QSlider(Qt::Horizontal, this);
  trackBar1_->setObjectName("TrackBar1");
  // Starts at 1, which leaves a stored coarseness of 0 free to mean that none was chosen;
  // ChooseWall then shows DefaultCoarseness, the middle of the range.
  trackBar1_->setRange(1, 11);
  trackBar1_->setValue(DefaultCoarseness);
  trackBar1_->setTickPosition(QSlider::TicksBelow);
  trackBar1_->setTickInterval(1);
  trackBar1_->setPageStep(1);
  label3_ = new QLabel(QStringLiteral("---->"), this);
  label3_->setObjectName("Label3");
  label4_ = new QLabel(QStringLiteral("<----"), this);
  label4_->setObjectName("Label4");
  // A label paints its Window colour only with this on; BlinkRefinementArrows depends on it.
  for (QLabel* l : {label3_, label4_}) l->setAutoFillBackground(true);
  auto* speed1 = new QPushButton(TextQ(3663), this);
  speed1->setObjectName("SpeedButton1");
  speed1->setToolTip(TextQ(3664));
  auto* speed2 = new QPushButton(TextQ(3670), this);
  speed2->setObjectName("SpeedButton2");
  checkBox1_ = new QCheckBox(TextQ(3662), this);
  checkBox1_->setObjectName("CheckBox1");

  // Help stays enabled, as the wall windows always had it.
  const OkCancelHelp okCancel = MakeOkCancelHelp(
      this, [this] { AcceptWallOutlines(); }, [this] { CancelChanges(); }, {}, true);
  bitBtn4_ = new QPushButton(TextQ(429), this);
  bitBtn4_->setObjectName("BitBtn4");
  okCancel.row->insertWidget(3, bitBtn4_);
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");

  // ---- Events -------------------------------------------------------------------
  connect(maskEdit1_, &QLineEdit::textEdited, this, [this] { FilterRealField(maskEdit1_); });
  connect(maskEdit2_, &QLineEdit::textEdited, this, [this] { FilterRealField(maskEdit2_); });
  new ExitFilter(maskEdit1_, [this] { ApplyWallCount(); });
  new ExitFilter(maskEdit2_, [this] { ApplyHoleCount(); });
  // The modified test stands here because ApplyOutlinePointCount has none of its own, unlike
  // ApplyWallCount and ApplyHoleCount. Without it, merely leaving the field would rebuild the
  // grid.
  new ExitFilter(edit1_, [this] {
    if (edit1_->isModified()) ApplyOutlinePointCount();
  });
  new ExitFilter(edit2_, [this] {
    if (edit2_->isModified()) ApplyHolePointCount();
  });
  connect(spin1Up, &QToolButton::clicked, this, [this] { StepOutlinePointCount(true); });
  connect(spin1Down, &QToolButton::clicked, this, [this] { StepOutlinePointCount(false); });
  connect(spin2Up, &QToolButton::clicked, this, [this] { StepHolePointCount(true); });
  connect(spin2Down, &QToolButton::clicked, this, [this] { StepHolePointCount(false); });
  connect(spin3Up, &QToolButton::clicked, this, [this] { StepWallCount(true); });
  connect(spin3Down, &QToolButton::clicked, this, [this] { StepWallCount(false); });
  connect(spin4Up, &QToolButton::clicked, this, [this] { StepHoleCount(true); });
  connect(spin4Down, &QToolButton::clicked, this, [this] { StepHoleCount(false); });
  connect(speed1, &QPushButton::clicked, this, [this] { GenerateMesh(); });
  connect(speed2, &QPushButton::clicked, this, [this] { RemoveAllMeshes(); });
  connect(timer1_, &QTimer::timeout, this, [this] { BlinkRefinementArrows(); });
  // Only the node column is read back; the row labels and the caption row are not input.
  grid1_.onSetEditText = [this](int col, int row, const std::string&) {
    if (col == 1 && row >= 1) ReadOutlineGrid();
  };
  grid2_.onSetEditText = [this](int col, int row, const std::string&) {
    if (col == 1 && row >= 1) ReadHoleGrid();
  };

  // ---- Layout -------------------------------------------------------------------
  const auto spinPair = [](QToolButton* up, QToolButton* down) {
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(up);
    box->addWidget(down);
    return box;
  };
  auto* top = new QHBoxLayout;
  top->addWidget(label1);
  top->addWidget(maskEdit1_);
  top->addLayout(spinPair(spin3Up, spin3Down));
  top->addSpacing(20);
  top->addWidget(label8_);
  top->addWidget(label9_);
  top->addStretch();

  auto* outline = new QVBoxLayout;
  outline->addWidget(label2);
  auto* count1 = new QHBoxLayout;
  count1->addWidget(label10);
  count1->addWidget(edit1_);
  count1->addLayout(spinPair(spin1Up, spin1Down));
  count1->addStretch();
  outline->addLayout(count1);
  outline->addWidget(view1_, 1);
  outline->addWidget(checkBox2_);

  auto* holes = new QVBoxLayout;
  auto* holeCount = new QHBoxLayout;
  holeCount->addWidget(label6);
  holeCount->addWidget(maskEdit2_);
  holeCount->addLayout(spinPair(spin4Up, spin4Down));
  holeCount->addStretch();
  holes->addLayout(holeCount);
  holes->addWidget(label7);
  holes->addWidget(tabSet2_);
  auto* count2 = new QHBoxLayout;
  count2->addWidget(label11);
  count2->addWidget(edit2_);
  count2->addLayout(spinPair(spin2Up, spin2Down));
  count2->addStretch();
  holes->addLayout(count2);
  holes->addWidget(view2_, 1);

  auto* grids = new QHBoxLayout;
  grids->addLayout(outline, 1);
  grids->addSpacing(16);
  grids->addLayout(holes, 1);

  auto* mesh = new QHBoxLayout;
  mesh->addWidget(label5);
  mesh->addWidget(trackBar1_, 1);
  mesh->addSpacing(12);
  mesh->addWidget(label3_);
  mesh->addWidget(speed1);
  mesh->addWidget(label4_);
  mesh->addWidget(speed2);
  auto* check = new QHBoxLayout;
  check->addWidget(checkBox1_);
  check->addStretch();

  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(tabSet1_);
  all->addWidget(labelEffect1_);
  all->addLayout(grids, 1);
  all->addLayout(mesh);
  all->addLayout(check);
  all->addLayout(okCancel.row);
}

void TFormSchijfNumeriekInvoer::CloseOthers() { CloseOtherInputWindows(host_, ui_, this); }

int TFormSchijfNumeriekInvoer::CurrentWall() const {
  // Walls count from 1, and 0 means that none is chosen. Both tests are needed, since the count
  // and the tabs change one after the other when the number of walls changes.
  return job_.ShearWallCount > 0 && tabSet1_->currentIndex() >= 0 ? tabSet1_->currentIndex() + 1 : 0;
}

// Follows the same convention as CurrentWall. WallHoles is indexed without a bounds check, so
// SizeWallLists must have run since the last change of the wall count.
int TFormSchijfNumeriekInvoer::CurrentHole() const {
  const int wall = CurrentWall();
  if (wall == 0) return 0;
  const auto& holes = job_.WallHoles[static_cast<std::size_t>(wall - 1)];
  return !holes.empty() && tabSet2_->currentIndex() >= 0 ? tabSet2_->currentIndex() + 1 : 0;
}

// Points into the job's list: the pointer is valid until WallOutlines is resized or assigned, so
// the callers fetch it anew instead of keeping it. Null means no wall, and they return or show an
// empty grid.
TypeKnopenSchijven* TFormSchijfNumeriekInvoer::CurrentOutline() {
  const int wall = CurrentWall();
  return wall > 0 ? &job_.WallOutlines[static_cast<std::size_t>(wall - 1)] : nullptr;
}

TypeKnopenSchijven* TFormSchijfNumeriekInvoer::CurrentHolePolygon() {
  const int hole = CurrentHole();
  if (hole == 0) return nullptr;
  return &job_.WallHoles[static_cast<std::size_t>(CurrentWall() - 1)][static_cast<std::size_t>(hole - 1)];
}

// Four entries are the smallest closed polygon, a triangle with its first node repeated. Nodes is
// first cut or filled to Count, so both agree whatever the job held: a Count of 3 with nodes 5, 6,
// 7 becomes 5, 6, 7, 0, and the grid shows node 5 in the fourth row.
void TFormSchijfNumeriekInvoer::RaiseToFour(TypeKnopenSchijven& p) {
  p.Nodes.resize(static_cast<std::size_t>(std::max(0, p.Count)), 0);
  if (p.Count < 4) {
    p.Count = 4;
    p.Nodes.resize(4, 0);
  }
}

// Brings the wall lists to the wall count. Walls that remain keep their data, new ones get
// defaults, and those beyond the count are dropped; within this window Cancel can bring them back
// from copy_.
void TFormSchijfNumeriekInvoer::SizeWallLists() {
  const auto walls = static_cast<std::size_t>(std::max(0, job_.ShearWallCount));
  job_.WallOutlines.resize(walls);
  job_.WallHoles.resize(walls);
  job_.WallMeshes.resize(walls);
  job_.WallMeshCoarseness.resize(walls, 0);
  job_.WallMeshToBeams.resize(walls, false);
  // Every wall has a row in the material window.
  if (job_.WallProperties.size() < walls) job_.WallProperties.resize(walls);
  for (std::size_t w = 0; w < walls; ++w) {
    // The holes follow the hole count, which a job file may leave larger.
    auto& holes = job_.WallHoles[w];
    holes.resize(static_cast<std::size_t>(std::max(0, job_.WallMeshes[w].HoleCount)));
  }
}

// Writes one polygon as rows of label and node number. Four entries 5, 6, 7, 0 give the rows 5, 6,
// 7, 5, the last one labelled as the end, whatever the last entry holds. An empty polygon leaves
// one blank row below the captions.
void TFormSchijfNumeriekInvoer::FillPolygonGrid(InputGrid& grid, const TypeKnopenSchijven& p) {
  const int rows = std::max(0, p.Count);
  grid.BeginFill();
  grid.SetRowCount(std::max(rows, 1) + 1);
  grid.SetCell(0, 0, Text(3660));
  grid.SetCell(1, 0, Text(1303));
  for (int r = 1; r <= rows; ++r) {
    std::string label = FormatInt(r, 2);
    if (r == 1) label += " Start";
    if (r == rows && r > 1) label += Text(3656);
    grid.SetCell(0, r, label);
    // The last row always shows the node of row 1: the polygon is closed.
    const int entry = r == rows ? 1 : r;
    const std::int32_t node = entry <= static_cast<int>(p.Nodes.size())
                                  ? p.Nodes[static_cast<std::size_t>(entry - 1)]
                                  : 0;
    grid.SetCell(1, r, FormatInt(node, 3));
  }
  if (rows == 0) {
    grid.SetCell(0, 1, "");
    grid.SetCell(1, 1, "");
  }
  grid.EndFill();
}

void TFormSchijfNumeriekInvoer::FillOutlineGrid() {
  if (TypeKnopenSchijven* p = CurrentOutline()) {
    FillPolygonGrid(grid1_, *p);
    edit1_->setText(QString::number(p->Count));
  } else {
    FillPolygonGrid(grid1_, {});
    edit1_->setText("0");
  }
  // The text was set by code and not typed, so leaving the field must not apply it as a new point
  // count.
  edit1_->setModified(false);
}

void TFormSchijfNumeriekInvoer::FillHoleGrid() {
  if (TypeKnopenSchijven* h = CurrentHolePolygon()) {
    FillPolygonGrid(grid2_, *h);
    edit2_->setText(QString::number(h->Count));
  } else {
    // An empty hole grid of five rows.
    grid2_.BeginFill();
    // The caption row counts too, hence 6.
    grid2_.SetRowCount(6);
    grid2_.SetCell(0, 0, Text(3660));
    grid2_.SetCell(1, 0, Text(1303));
    for (int r = 1; r < 6; ++r) {
      grid2_.SetCell(0, r, "");
      grid2_.SetCell(1, r, "");
    }
    grid2_.EndFill();
    edit2_->setText("0");
  }
  edit2_->setModified(false);
}

void TFormSchijfNumeriekInvoer::ShowTitle() {
  const int wall = CurrentWall();
  if (wall == 0) {
    labelEffect1_->setText(TextQ(3659));
    return;
  }
  const int holes = job_.WallMeshes[static_cast<std::size_t>(wall - 1)].HoleCount;
  std::string title = Text(3675) + FormatInt(wall, 3);
  title += holes > 0 ? " (" + FormatInt(holes) + Text(3674) + ")" : Text(3673);
  labelEffect1_->setText(QString::fromStdString(title));
  const QString name = TextQ(3655) + QString::number(wall);
  label8_->setText(name);
  label9_->setText("(" + name + ")");
}

void TFormSchijfNumeriekInvoer::RebuildWallTabs() {
  // Removing and adding tabs changes the current index and emits currentChanged at moments when
  // tabs and lists do not match. The flag makes the connected slots ignore that, and the caller
  // chooses a wall afterwards.
  filling_ = true;
  while (tabSet1_->count() > 0) tabSet1_->removeTab(0);
  for (int w = 1; w <= job_.ShearWallCount; ++w)
    tabSet1_->addTab(TextQ(3655) + QString::fromStdString(FormatInt(w, 2)));
  filling_ = false;
}

void TFormSchijfNumeriekInvoer::RebuildHoleTabs() {
  filling_ = true;
  while (tabSet2_->count() > 0) tabSet2_->removeTab(0);
  // Read after the old tabs are gone; it depends on the wall tabs, which must already stand on the
  // right wall.
  const int wall = CurrentWall();
  const int holes = wall > 0 ? job_.WallMeshes[static_cast<std::size_t>(wall - 1)].HoleCount : 0;
  for (int h = 1; h <= holes; ++h)
    tabSet2_->addTab(TextQ(3676) + QString::fromStdString(FormatInt(h, 2)));
  filling_ = false;
}

// Brings the controls to one wall: slider, hole count, outline, hole tabs, title and beam box. The
// wall tab is set first because the Fill and Show methods ask CurrentWall for the wall instead of
// taking it as an argument. A number out of range changes nothing.
void TFormSchijfNumeriekInvoer::ChooseWall(int wall) {
  try {
    if (wall < 1 || wall > job_.ShearWallCount) return;
    filling_ = true;
    tabSet1_->setCurrentIndex(wall - 1);
    filling_ = false;
    const auto w = static_cast<std::size_t>(wall - 1);
    const std::int32_t c = w < job_.WallMeshCoarseness.size() ? job_.WallMeshCoarseness[w] : 0;
    trackBar1_->setValue(c > 0 ? c : DefaultCoarseness);
    maskEdit2_->setText(QString::number(job_.WallMeshes[w].HoleCount));
    maskEdit2_->setModified(false);
    FillOutlineGrid();
    RebuildHoleTabs();
    // The first hole is chosen when there is one; otherwise the grid of the previous wall's hole
    // has to be blanked.
    if (!job_.WallHoles[w].empty()) {
      filling_ = true;
      tabSet2_->setCurrentIndex(0);
      filling_ = false;
      ChooseHole(1);
    } else {
      FillHoleGrid();
    }
    ShowTitle();
    checkBox2_->setChecked(w < job_.WallMeshToBeams.size() && job_.WallMeshToBeams[w]);
  } catch (...) {
    // An exception can arrive while the flag is set; left on, it would make later tab clicks do
    // nothing.
    filling_ = false;
    WarningBeep();
    Message(MessageKind::Warning, 4466);
  }
}

// Shows one hole of the current wall. ApplyWallCount raises the outlines alone, so a hole is
// brought to four points here, before its grid is filled.
void TFormSchijfNumeriekInvoer::ChooseHole(int hole) {
  const int wall = CurrentWall();
  if (wall == 0) return;
  auto& holes = job_.WallHoles[static_cast<std::size_t>(wall - 1)];
  if (hole < 1 || hole > static_cast<int>(holes.size())) {
    FillHoleGrid();
    return;
  }
  filling_ = true;
  tabSet2_->setCurrentIndex(hole - 1);
  filling_ = false;
  RaiseToFour(holes[static_cast<std::size_t>(hole - 1)]);
  FillHoleGrid();
}

void TFormSchijfNumeriekInvoer::ApplyWallCount() {
  // Return and the loss of focus both call this. The flag is cleared at once, so the second call
  // ends here instead of rebuilding everything and jumping back to wall 1.
  if (!maskEdit1_->isModified()) return;
  maskEdit1_->setModified(false);
  job_.ShearWallCount = BoundedCount(maskEdit1_, MaxWalls);
  maskEdit1_->setText(QString::number(job_.ShearWallCount));
  RebuildWallTabs();
  // RebuildWallTabs may come before the sizing because its tab signals are ignored; whatever asks
  // for the current wall's lists has to come after it.
  SizeWallLists();
  bitBtn4_->setEnabled(job_.ShearWallCount > 0);
  if (job_.ShearWallCount == 0) {
    FillOutlineGrid();
    RebuildHoleTabs();
    FillHoleGrid();
    ShowTitle();
    host_.RepaintGeometryWindow();
    return;
  }
  for (TypeKnopenSchijven& p : job_.WallOutlines) RaiseToFour(p);
  ChooseWall(1);
  host_.RepaintGeometryWindow();
}

void TFormSchijfNumeriekInvoer::ApplyHoleCount() {
  if (!maskEdit2_->isModified()) return;
  maskEdit2_->setModified(false);
  const int wall = CurrentWall();
  // Without a wall there is nothing to hold the holes, so the field goes back to 0.
  if (wall == 0) {
    maskEdit2_->setText("0");
    return;
  }
  const auto w = static_cast<std::size_t>(wall - 1);
  job_.WallMeshes[w].HoleCount = BoundedCount(maskEdit2_, MaxHoles);
  maskEdit2_->setText(QString::number(job_.WallMeshes[w].HoleCount));
  auto& holes = job_.WallHoles[w];
  // Must match HoleCount before the tabs are rebuilt: tabs are made from the count, but the
  // polygons are taken from this list.
  holes.resize(static_cast<std::size_t>(job_.WallMeshes[w].HoleCount));
  for (TypeKnopenSchijven& h : holes) RaiseToFour(h);
  RebuildHoleTabs();
  if (!holes.empty())
    ChooseHole(1);
  else
    FillHoleGrid();
  ShowTitle();
}

void TFormSchijfNumeriekInvoer::ApplyOutlinePointCount() {
  TypeKnopenSchijven* p = CurrentOutline();
  if (!p) return;
  // The upper limit is each node of the model once plus the closing repeat: 10 nodes allow 11
  // points. In a model of fewer than 3 nodes it stays at 4. The lower limit of 2 leaves a start
  // row and a closing row.
  p->Count = std::max(2, BoundedCount(edit1_, std::max(4, job_.NodeCount + 1)));
  p->Nodes.resize(static_cast<std::size_t>(p->Count), 0);
  FillOutlineGrid();
}

void TFormSchijfNumeriekInvoer::ApplyHolePointCount() {
  TypeKnopenSchijven* h = CurrentHolePolygon();
  if (!h) {
    FillHoleGrid();
    return;
  }
  const int old = h->Count;
  h->Count = std::max(2, BoundedCount(edit2_, std::max(4, job_.NodeCount + 1)));
  h->Nodes.resize(static_cast<std::size_t>(h->Count), 0);
  // After a cut this entry held an ordinary corner, though it now belongs to the closing row,
  // which the grid fills from entry 1.
  if (h->Count != old) h->Nodes.back() = 0;
  FillHoleGrid();
}

// Adds or removes one point at the end. Down from 5, 6, 7, 8, 5 drops the last entry and clears
// the new last one to 5, 6, 7, 0, shown as 5, 6, 7, 5, so corner 8 disappears. Up appends a 0, and
// the former closing entry becomes an ordinary row.
void TFormSchijfNumeriekInvoer::StepOutlinePointCount(bool up) {
  TypeKnopenSchijven* p = CurrentOutline();
  if (!p) return;
  if (up) {
    p->Nodes.resize(static_cast<std::size_t>(p->Count), 0);
    p->Nodes.push_back(0);
    ++p->Count;
  } else {
    // Five rows are the caption and four points, the smallest closed polygon; going on would also
    // bring back() nearer to an empty list.
    if (grid1_.RowCount() <= 5) return;
    --p->Count;
    p->Nodes.resize(static_cast<std::size_t>(p->Count));
    p->Nodes.back() = 0;
  }
  FillOutlineGrid();
}

void TFormSchijfNumeriekInvoer::StepHolePointCount(bool up) {
  TypeKnopenSchijven* h = CurrentHolePolygon();
  if (!h) return;
  if (up) {
    h->Nodes.resize(static_cast<std::size_t>(h->Count), 0);
    h->Nodes.push_back(0);
    ++h->Count;
  } else {
    // The same lower limit of four points as for the outline.
    if (grid2_.RowCount() <= 5) return;
    --h->Count;
    h->Nodes.resize(static_cast<std::size_t>(h->Count));
    h->Nodes.back() = 0;
  }
  FillHoleGrid();
}

void TFormSchijfNumeriekInvoer::StepWallCount(bool up) {
  const int count = std::max(0, job_.ShearWallCount + (up ? 1 : -1));
  maskEdit1_->setText(QString::number(count));
  // setText clears the modified flag, and ApplyWallCount returns at once without it. It has to be
  // set after the text; the limit on the number of walls is then applied there.
  maskEdit1_->setModified(true);
  ApplyWallCount();
}

void TFormSchijfNumeriekInvoer::StepHoleCount(bool up) {
  const int wall = CurrentWall();
  if (wall == 0) return;
  const int count =
      std::max(0, job_.WallMeshes[static_cast<std::size_t>(wall - 1)].HoleCount + (up ? 1 : -1));
  maskEdit2_->setText(QString::number(count));
  // Set after setText for the same reason as in StepWallCount.
  maskEdit2_->setModified(true);
  ApplyHoleCount();
}

// Runs at an edit of the node column and stores the grid in the outline. The closing row is not
// read but set from row 1, in the job and in the cell: typing node 3 into row 1 of four also puts
// 3 into row 4, and a number typed into row 4 is replaced.
void TFormSchijfNumeriekInvoer::ReadOutlineGrid() {
  TypeKnopenSchijven* p = CurrentOutline();
  if (!p) return;
  const int rows = grid1_.RowCount() - 1;
  p->Count = rows;
  p->Nodes.resize(static_cast<std::size_t>(rows), 0);
  for (int r = 1; r < rows; ++r)
    p->Nodes[static_cast<std::size_t>(r - 1)] = WallNodeCellValue(grid1_.Cell(1, r));
  if (rows > 0) {
    p->Nodes[static_cast<std::size_t>(rows - 1)] = p->Nodes[0];
    grid1_.SetCell(1, rows, FormatInt(p->Nodes[0], 3));
  }
  host_.RepaintGeometryWindow();
}

void TFormSchijfNumeriekInvoer::ReadHoleGrid() {
  TypeKnopenSchijven* h = CurrentHolePolygon();
  // No hole chosen: what is typed into the blank five-row grid is not stored.
  if (!h) return;
  const int rows = grid2_.RowCount() - 1;
  h->Count = rows;
  h->Nodes.resize(static_cast<std::size_t>(rows), 0);
  for (int r = 1; r < rows; ++r)
    h->Nodes[static_cast<std::size_t>(r - 1)] = WallNodeCellValue(grid2_.Cell(1, r));
  if (rows > 0) {
    h->Nodes[static_cast<std::size_t>(rows - 1)] = h->Nodes[0];
    grid2_.SetCell(1, rows, FormatInt(h->Nodes[0], 3));
  }
  host_.RepaintGeometryWindow();
}

// Called from GenerateMesh, so moving the slider alone changes nothing in the job, and the wall
// shows its earlier stored value when it is chosen again.
void TFormSchijfNumeriekInvoer::StoreRefinement() {
  const int wall = CurrentWall();
  if (wall == 0) return;
  job_.WallMeshCoarseness.resize(static_cast<std::size_t>(job_.ShearWallCount), 0);
  job_.WallMeshCoarseness[static_cast<std::size_t>(wall - 1)] = trackBar1_->value();
}

// Reports a faulty outline with a message naming the wall and returns false. True means either no
// finding or the check switched off, so it does not by itself prove a good polygon.
bool TFormSchijfNumeriekInvoer::TestPolygon(int wall) {
  if (!WallPolygonCheckOn()) return true;
  const WallPolygonFinding f = TestWallPolygon(job_, wall);
  if (f.first == 0) return true;
  WarningBeep();
  Message(MessageKind::Error, f.first, Text(f.first) + FormatInt(wall, 3) + Text(f.second));
  return false;
}

void TFormSchijfNumeriekInvoer::GenerateMesh() {
  const int wall = CurrentWall();
  if (wall == 0) return;
  // Stored before the test, so the chosen refinement is kept even when the polygon is refused.
  StoreRefinement();
  if (!TestPolygon(wall)) return;
  TypeKnopenSchijven& p = *CurrentOutline();
  // Read again from the grid, closing row included. After a step of the point count the stored
  // last entry is 0 while the grid shows the start node there; this reading makes the list closed
  // for the mesher.
  const int rows = grid1_.RowCount() - 1;
  p.Count = rows;
  p.Nodes.assign(static_cast<std::size_t>(rows), 0);
  for (int r = 1; r <= rows; ++r)
    p.Nodes[static_cast<std::size_t>(r - 1)] = WallNodeCellValue(grid1_.Cell(1, r));
  job_.WallMeshesGenerated = true;
  mesher_.GenerateWallMesh(job_, wall, ui_);
  // Supports are sized for the whole job, but the sides of the newly meshed wall alone are set
  // free. What was entered for its sides earlier is lost, while the loop below leaves the other
  // walls' values alone.
  for (int w = 1; w <= job_.ShearWallCount; ++w) SizeWallSideSupports(job_, w);
  for (auto& side : job_.WallMeshes[static_cast<std::size_t>(wall - 1)].SegmentSupports)
    side = {WallSideFree, WallSideFree};
  host_.RepaintGeometryWindow();
}

void TFormSchijfNumeriekInvoer::RemoveAllMeshes() {
  // Only the flag is cleared, for the job as a whole; the entries of WallMeshes stay in their
  // list.
  job_.WallMeshesGenerated = false;
  host_.RepaintGeometryWindow();
}

void TFormSchijfNumeriekInvoer::TogglePolygonCheck() {
  // The program-wide flag leads and the box follows it; setChecked emits no clicked, so this does
  // not run again.
  WallPolygonCheckOn() = !WallPolygonCheckOn();
  checkBox1_->setChecked(WallPolygonCheckOn());
}

void TFormSchijfNumeriekInvoer::SetBeamsFixedToMesh() {
  const int wall = CurrentWall();
  if (wall == 0) return;
  job_.WallMeshToBeams.resize(static_cast<std::size_t>(job_.ShearWallCount), false);
  job_.WallMeshToBeams[static_cast<std::size_t>(wall - 1)] = checkBox2_->isChecked();
}

// Tests the outlines before closing. The silent test comes first, so that a faulty wall is brought
// to the front before TestPolygon tests it again and shows the message. The loop goes on after a
// fault: with walls 2 and 5 faulty there are two messages, and the window stays open on wall 5.
void TFormSchijfNumeriekInvoer::AcceptWallOutlines() {
  bool failed = false;
  if (WallPolygonCheckOn()) {
    for (int w = 1; w <= job_.ShearWallCount; ++w) {
      if (TestWallPolygon(job_, w).first == 0) continue;
      ChooseWall(w);
      TestPolygon(w);
      failed = true;
    }
  }
  if (!failed) CloseConfirmed();
}

void TFormSchijfNumeriekInvoer::CancelChanges() {
  GuardedCancel([this] {
    // Count and lists go back together, since the other methods index the lists by this count. The
    // repaint comes before CloseConfirmed because FormClose closes the geometry window.
    job_.ShearWallCount = copy_.wallCount;
    job_.WallOutlines = copy_.outlines;
    job_.WallHoles = copy_.holes;
    // The meshes and the side supports go back with the outlines they belong to.
    job_.WallMeshes = copy_.meshes;
    job_.WallMeshCoarseness = copy_.coarseness;
    job_.WallMeshToBeams = copy_.toBeams;
    job_.WallProperties = copy_.properties;
    job_.WallMeshesGenerated = copy_.generated;
    host_.RepaintGeometryWindow();
    CloseConfirmed();
  });
}

void TFormSchijfNumeriekInvoer::BlinkRefinementArrows() {
  yellow_ = !yellow_;
  for (QLabel* l : {label3_, label4_}) {
    QPalette p = l->palette();
    // The off state takes the window's own button colour, so the arrows blend in under other
    // colour schemes too.
    p.setColor(QPalette::Window, yellow_ ? QColor(Qt::yellow) : palette().color(QPalette::Button));
    l->setPalette(p);
  }
}

void TFormSchijfNumeriekInvoer::FormClose() {
  if (FormSchijfNumeriekInvoer == this) FormSchijfNumeriekInvoer = nullptr;
  // A closed window need not be deleted at once, so the blinking is stopped here and not left to
  // the destructor.
  timer1_->stop();
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
}

void OpenWallOutlineWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                           WallMesher& mesher) {
  if (!job.Is2D()) return;
  auto* window = new TFormSchijfNumeriekInvoer(job, state, ui, host, mesher);
  // Set before CloseOthers, so that an older window of this kind, on closing, finds another
  // address and does not clear the pointer.
  FormSchijfNumeriekInvoer = window;
  host.PlaceChildWindow(window);
  window->CloseOthers();
}

}  // namespace quorv
