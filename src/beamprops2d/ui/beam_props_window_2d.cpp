/*
 * Runs the central 2D beam-properties window: a notebook of grid pages whose state and rules live
 * in a BeamPropsWindow model. User events go to the model, and Sync then copies the model's
 * Controls() back to the widgets, with syncing_ set so that those changes are not taken for input.
 * The constructor builds the pages, lets the model fill itself, wires the controls and syncs, in
 * that order. Other windows reach the open window through the global pointer and
 * CentralWindow2D(), and the hooks supply the windows it opens. Installation registers the menu
 * and window commands that open it.
 */
#include "beamprops2d/ui/beam_props_window_2d.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "beamprops2d/ui/beam_props_links_2d.h"
#include "grids/ui/column_strip.h"
#include "beamprops2d/ui/generation_window_2d.h"
#include "design/ec3_extra_data.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/design_list_count_box.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/notebook_window_rows.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/ui/qt_file_chooser.h"
#include "sections/design_list_file.h"
#include "sections/section_library_links.h"

namespace quorv {

// The one open window, or null. Code outside the class tests it before each use, since the window
// can be closed at any time.
QPointer<BeamPropertiesWindow2D> beamProperties2D;

namespace {

// The menu item that opens this window: greyed while the window is open and checked once the data
// have been accepted.
constexpr const char* MenuItem = "Staafeigenschappen1";

// The open window's pages, for the Eurocode 3 window's strong-axis change.
class BeamPropertiesPages2D : public PropertyPages {
 public:
  // Reports page 0 while no window is open, so callers need no test of their own.
  int Page() const override { return beamProperties2D ? beamProperties2D->Model().Page() : 0; }
  // Changes the page in the model; the notebook follows at the next Sync, which ApplyPageRules
  // brings.
  void SetPage(int page) override {
    if (beamProperties2D) beamProperties2D->SetPage(page);
  }
  void ApplyPageRules() override {
    if (beamProperties2D) beamProperties2D->ApplyPageRules();
  }
  void RefreshDesignListGrid() override {
    if (beamProperties2D) {
      beamProperties2D->Model().RefreshDesignListGrid();
      beamProperties2D->Sync();
    }
  }
};

// Holds no window of its own: each call asks the global pointer, so the single object made in
// CentralWindow2D() serves one window after another.
class BeamPropertiesCentral2D : public CentralBeamProps2D {
 public:
  bool IsOpen() const override { return !beamProperties2D.isNull(); }
  PropertyPages* Pages() override { return beamProperties2D ? &pages_ : nullptr; }
  bool CodeDataForDesignList() const override {
    return beamProperties2D && beamProperties2D->Model().CodeDataForDesignList;
  }
  void OpenStandardSections(Job& job, UserInterface& ui, GenerationRefresh& refresh,
                            QWidget* owner) override {
    // The final true makes the generation window start its standard-sections command at once;
    // OpenGeneration passes false to the same function.
    if (beamProperties2D) OpenGenerationWindow(job, ui, *beamProperties2D, refresh, owner, true);
  }
  void StoreGrids() override {
    if (!beamProperties2D) return;
    // Stores first, then applies the rules, so that the rules and the Sync inside ApplyPageRules
    // see the stored values.
    beamProperties2D->Model().StoreGeneralGrid();
    beamProperties2D->ApplyPageRules();
  }
  void ShowBeamAgain(const Job& job, int beam) override {
    if (!beamProperties2D) return;
    BeamPropsWindow& model = beamProperties2D->Model();
    // One loop serves both cases. Beam 3 gives t from 3 to 3; beam 0 in a job of 5 beams gives t
    // from 1 to 5.
    for (int t = beam > 0 ? beam : 1; t <= (beam > 0 ? beam : job.BeamCount); ++t)
      model.RefreshCopiedBeam(t);
    // Done once after the loop, since it covers the whole General grid.
    model.RefreshGeneralGrid();
    beamProperties2D->ApplyPageRules();
    beamProperties2D->update();
  }

 private:
  BeamPropertiesPages2D pages_;
};

// The code-data windows, when their room installed them.
std::unique_ptr<OwnedWindows> CodeDataWindowsOf(Job& job, UserInterface& ui, QWidget* owner) {
  if (const auto& make = BeamPropsWindowHooks2D().codeDataWindows) return make(job, ui, owner);
  // The model takes its owned windows by reference, so an empty hook still has to yield an object;
  // this one stands for windows that are not available.
  return std::make_unique<NoOwnedWindows>();
}

// What the generation window refreshes; none while no code-data windows are installed.
GenerationRefresh& GenerationRefreshOfCodeData() {
  // Static because a reference to it is returned and used after this function has ended.
  static GenerationRefresh none;
  if (const auto& refresh = BeamPropsWindowHooks2D().generationRefresh) return refresh();
  return none;
}

// Red is the lowest byte: 0x0080FF splits into red 255, green 128 and blue 0.
QColor FontColour(TColour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QLabel* Label(QWidget* parent, int textNo, const char* name) {
  auto* l = new QLabel(TextQ(textNo), parent);
  l->setObjectName(name);
  return l;
}

QCheckBox* Box(QWidget* parent, int textNo, const char* name, int hintNo = 0) {
  auto* b = new QCheckBox(TextQ(textNo), parent);
  b->setObjectName(name);
  // Hint number 0 means that the box has no tooltip.
  if (hintNo > 0) b->setToolTip(TextQ(hintNo));
  return b;
}

void SetWidths(QTableWidget* grid, std::initializer_list<int> widths) {
  // Grows the grid to at least as many columns as there are widths and leaves a wider grid as it
  // is. The cast is needed because std::max wants two values of one type.
  grid->setColumnCount(std::max(grid->columnCount(), static_cast<int>(widths.size())));
  int col = 0;
  for (int w : widths) grid->setColumnWidth(col++, w);
}

// A page: its grid with a row of buttons under it and a column of controls
// beside it.
void LayOutPage(QWidget* page, QWidget* grid, std::initializer_list<QWidget*> side,
                std::initializer_list<QWidget*> buttons, int sideStretch = 0,
                QWidget* strip = nullptr, std::initializer_list<QWidget*> lastRow = {}) {
  auto* column = new QVBoxLayout;
  for (QWidget* w : side) column->addWidget(w);
  // The stretch keeps the side controls at the top when the page is taller than they are.
  column->addStretch();
  auto* row = new QHBoxLayout;
  for (QWidget* w : buttons) row->addWidget(w);
  // AddToButtonRow inserts before the last item of this row, so the stretch has to stay last; a
  // widget added after it would be pushed to the right edge.
  row->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(grid, 1);
  // The strip goes directly under the grid because its buttons line up with the grid's columns.
  if (strip != nullptr) left->addWidget(strip);
  left->addLayout(row);
  // AddToButtonRow takes the lowest horizontal row, which would be this one. The General page
  // alone passes a last row, and it gets its undo pair and worksheet buttons through the arguments
  // instead.
  if (lastRow.size() > 0) {
    auto* last = new QHBoxLayout;
    for (QWidget* w : lastRow) last->addWidget(w);
    last->addStretch();
    left->addLayout(last);
  }
  auto* all = new QHBoxLayout(page);
  // The grid side takes the spare width; the side column keeps its own size unless it is given a
  // stretch.
  all->addLayout(left, 1);
  all->addLayout(column, sideStretch);
}

}  // namespace

// model_ is built from *owned_, so owned_ must be initialised first. C++ follows the declaration
// order in the class and not this list, so the two members may not change places there.
BeamPropertiesWindow2D::BeamPropertiesWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                               InputWindowHost& host, SpreadsheetLink& link,
                                               QWidget* parent)
    : InputWindow(job, state, ui, host, parent),
      owned_(std::make_unique<BeamPropertiesOwnedWindows2D>(CodeDataWindowsOf(job, ui, this))),
      link_(link),
      model_(job, ui, *owned_, &link) {
  setObjectName("beamProperties2D");
  setWindowTitle(TextQ(763));
  setToolTip(TextQ(764));
  // The window opens at its size and may be made larger (or maximised): the
  // grids take the room.
  resize(929, 517);
  // Set before the model does any work, so that its first change already repaints the geometry
  // window.
  model_.onModelChanged = [this] { host_.RepaintGeometryWindow(); };
  // The order matters from here on: the grid views are built on the model's grids, FormCreate sets
  // up the model, WirePageControls needs both, and the last Sync shows the result.
  BuildPages();
  // Keeps the menu from opening the window again while it is open; FormClose enables the item.
  host_.Items().SetItemEnabled(MenuItem, false);
  model_.FormCreate();
  CoupleScrolling();
  timer7_ = new QTimer(this);
  timer7_->setObjectName("Timer7");
  timer7_->setInterval(1000);
  connect(timer7_, &QTimer::timeout, this, [this] {
    // The first tick comes after 1000 ms, and from then on the box blinks every 500 ms.
    timer7_->setInterval(500);
    model_.BlinkBucklingBox();
    ShowBlink();
  });
  timer7_->start();
  // The count arrows and the design-option box blink to be noticed.
  timer5_ = new QTimer(this);
  timer5_->setObjectName("Timer5");
  timer5_->setInterval(250);
  connect(timer5_, &QTimer::timeout, this, [this] {
    model_.BlinkCountArrows();
    ShowBlink();
  });
  timer5_->start();
  timer6_ = new QTimer(this);
  timer6_->setObjectName("Timer6");
  timer6_->setInterval(500);
  connect(timer6_, &QTimer::timeout, this, [this] {
    model_.BlinkDesignBox();
    ShowBlink();
  });
  timer6_->start();
  WirePageControls();
  // Until this call the widgets still have the state they were created with.
  Sync();
}

bool BeamPropertiesWindow2D::eventFilter(QObject* watched, QEvent* event) {
  // BuildPages installs this window as the filter of the count box. A true answer means the event
  // was handled there and must not reach the box as well.
  if (watched == designCount_ && DesignListCountEvent(designCount_, event, model_, [this] { Sync(); }))
    return true;
  return InputWindow::eventFilter(watched, event);
}

BeamPropertiesWindow2D::~BeamPropertiesWindow2D() {
  // Tested first, because a newer window may already have taken over the pointer.
  if (beamProperties2D == this) beamProperties2D = nullptr;
  // The grids show the model's cells: every one of them, the beam grid of
  // the design-list page too, goes before the model does, as in the 3D window.
  DeleteGridViews(this);
  // The views are gone now; clearing the pointers turns a later use into a null test instead of an
  // access to freed memory.
  views_.fill(nullptr);
  adjustableView_ = nullptr;
}

// Every grid made in BuildPages starts with the window's own undo and redo. WirePageControls later
// empties these two for the beam grids, where the application-wide key filter does the work.
void BeamPropertiesWindow2D::WireGrid(InputGridView* view) {
  view->onUndoKey = [this] { UndoButtonClick(); };
  view->onRedoKey = [this] { RedoButtonClick(); };
}

// Creates the widgets of all pages. The tabs must be added in the order of the model's page
// numbers, because Sync uses those numbers as tab indexes, both to turn the notebook and to write
// the tab titles.
void BeamPropertiesWindow2D::BuildPages() {
  notebook_ = new QTabWidget(this);
  notebook_->setObjectName("TabbedNotebook1");
  auto page = [this](int helpNo) {
    (void)helpNo;
    auto* w = new QWidget(notebook_);
    return w;
  };
  auto grid = [this](InputGrid& g, const char* name, int hintNo) {
    auto* v = new InputGridView(g, this);
    v->setObjectName(name);
    // The text is looked up when the hint is asked for; hint number 0 leaves the grid without a
    // general hint.
    if (hintNo > 0) v->generalHint = [hintNo] { return TextQ(hintNo); };
    WireGrid(v);
    return v;
  };

  // ---- General ----------------------------------------------------------------
  QWidget* general = page(320);
  auto* g1 = grid(model_.General(), "StringGrid1", 782);
  views_[PageGeneral] = g1;
  // Entering the grid refreshes it from the model first, and Sync then brings the other controls
  // along.
  g1->onEnter = [this] {
    model_.RefreshGeneralGrid();
    Sync();
  };
  g1->setItemDelegateForColumn(6, new CheckMarkDelegate(g1, 2, [this](int row) {
    const auto& p = job_.BeamProps.Prismatic;
    // Row 2 reads entry 1. Row 0 gives -1, which becomes a huge unsigned value, fails the size
    // test and counts as unchecked, as does a row beyond the vector.
    return static_cast<std::size_t>(row - 1) < p.size() && p[static_cast<std::size_t>(row - 1)];
  }));
  // Made before LayOutPage below, which places undoButton_ and redoButton_ in the page's button
  // row.
  MakeUndoRedoButtons(model_.General(), [this] {
    model_.ApplyPageRules();
    Sync();
  });
  gravityPanel_ = new QGroupBox(general);
  gravityPanel_->setObjectName("Panel2");
  selfWeightBox_ = Box(gravityPanel_, 761, "CheckBox2", 762);
  gravityLabel_ = Label(gravityPanel_, 759, "Label7");
  gravityLabel_->setToolTip(TextQ(760));
  gravityEdit_ = new QLineEdit(gravityPanel_);
  gravityEdit_->setObjectName("Edit1");
  gravityEdit_->setToolTip(TextQ(760));
  gravityUnit_ = Label(gravityPanel_, 534, "Label8");
  gravityUnit_->setToolTip(TextQ(760));
  auto* gravityLayout = new QGridLayout(gravityPanel_);
  gravityLayout->addWidget(gravityLabel_, 0, 0);
  gravityLayout->addWidget(gravityEdit_, 0, 1);
  gravityLayout->addWidget(gravityUnit_, 0, 2);
  gravityLayout->addWidget(Label(gravityPanel_, 848, "Label9"), 1, 0, 1, 3);
  gravityLayout->addWidget(selfWeightBox_, 2, 0, 1, 3);
  connect(selfWeightBox_, &QCheckBox::toggled, this, [this](bool on) {
    // toggled is also emitted by the setChecked in Sync. Without the test the model would be told
    // its own value as if the user had chosen it.
    if (!syncing_) model_.SetSelfWeightBox(on);
  });
  connect(gravityEdit_, &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.SetGravityEdit(t.toStdString()); });
  legendPanel_ = new QGroupBox(general);
  legendPanel_->setObjectName("Panel1");
  legendPanel_->setToolTip(TextQ(780));
  auto* legend = new QVBoxLayout(legendPanel_);
  legendArea_ = new QLabel(legendPanel_);
  legendInertia_ = new QLabel(legendPanel_);
  legendHeightI_ = new QLabel(legendPanel_);
  legendHeightJ_ = new QLabel(legendPanel_);
  legend->addWidget(Label(legendPanel_, 772, "Label10"));
  legend->addWidget(legendArea_);
  legend->addWidget(legendInertia_);
  legend->addWidget(Label(legendPanel_, 773, "Label11"));
  legend->addWidget(legendHeightI_);
  legend->addWidget(legendHeightJ_);
  widthLabel1_ = Label(general, 778, "Label12");
  widthLabel2_ = Label(general, 779, "Label13");
  widthLabel1_->setToolTip(TextQ(781));
  widthLabel2_->setToolTip(TextQ(781));
  // Made here without a command; WirePageControls moves it into the strip under column 7 and
  // connects it.
  widthEqual_ = NamedButton(general, TextQ(437), "Button17");
  widthEqual_->setToolTip(TextQ(438));
  auto* generation = NamedButton(general, TextQ(783), "BitBtn4");
  generation->setToolTip(TextQ(784));
  generationButton_ = generation;
  connect(generation, &QPushButton::clicked, this, [this] { OpenGeneration(); });
  // WirePageControls finds this button and the two worksheet buttons by their object names, so the
  // names must agree with the ones it looks for.
  auto* copy = NamedButton(general, TextQ(4467), "BitBtn30");
  copy->setToolTip(TextQ(4470));
  auto* toSheet = NamedButton(general, QStringLiteral("XLS >"), "BitBtn31");
  toSheet->setToolTip(TextQ(4394));
  auto* fromSheet = NamedButton(general, QStringLiteral("< XLS"), "BitBtn32");
  fromSheet->setToolTip(TextQ(4395));
  // The strip must exist before WirePageControls, which adds the "Equal ^" buttons to it.
  strips_[PageGeneral] = new ColumnStrip(g1, general);
  LayOutPage(general, g1,
             {Label(general, 516, "Label1"), legendPanel_, gravityPanel_, widthLabel1_, widthLabel2_},
             {undoButton_, redoButton_, toSheet, fromSheet}, 0, strips_[PageGeneral],
             {generation, copy});
  notebook_->addTab(general, TextQ(765));

  // ---- Stresses -----------------------------------------------------------------
  QWidget* stresses = page(322);
  auto* g2 = grid(model_.Stresses(), "StringGrid2", 800);
  views_[PageStresses] = g2;
  stressBox_ = Box(stresses, 785, "CheckBox1", 786);
  connect(stressBox_, &QCheckBox::toggled, this, [this](bool on) {
    // Takes over the state of the box; the work of a user's click is done by the clicked handler
    // in WirePageControls.
    if (!syncing_) model_.SetStressBox(on);
  });
  bucklingBox_ = Box(stresses, 838, "CheckBox9");
  // Needed for the blinking: ShowBlink changes the Window colour, which the box paints only when
  // it fills its own background.
  bucklingBox_->setAutoFillBackground(true);
  connect(bucklingBox_, &QCheckBox::clicked, this, [this](bool on) {
    model_.SetBucklingBox(on);
    Sync();
  });
  wayBox_ = new QGroupBox(TextQ(839), stresses);
  wayBox_->setObjectName("RadioGroup1");
  wayBox_->setToolTip(TextQ(840));
  wayGroup_ = new QButtonGroup(this);
  auto* wayLayout = new QVBoxLayout(wayBox_);
  // The button ids 0 to 2 are the values SetWay receives and Sync compares with c.way; the
  // captions are texts 841 to 843.
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(TextQ(841 + i), wayBox_);
    r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    wayGroup_->addButton(r, i);
    wayLayout->addWidget(r);
  }
  connect(wayGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SetWay(id);
    Sync();
  });
  // Has no caption yet: it depends on the way chosen, and Sync writes it.
  codeDataButton_ = NamedButton(stresses, QString(), "BitBtn25");
  connect(codeDataButton_, &QPushButton::clicked, this, [this] { model_.OpenCodeDataWindow(); });
  codeDataLabel_ = new QLabel(stresses);
  codeDataLabel_->setObjectName("Label26");
  eurocodePicture_ = new QLabel(QStringLiteral("EN 1993-1-1 / EN 1995-1-1"), stresses);
  eurocodePicture_->setObjectName("Panel9");
  eurocodePicture_->setFrameShape(QFrame::Box);
  eurocodePicture_->setAlignment(Qt::AlignCenter);
  ratioEqual_ = NamedButton(stresses, TextQ(437), "Button26");
  ratioEqual_->setToolTip(TextQ(438));
  connect(ratioEqual_, &QPushButton::clicked, this, [this] { model_.EqualizeRatioColumn(); });
  stressesNote_ = Label(stresses, 822, "Label27");
  stressesNote_->setWordWrap(true);
  auto* stressGeneration = NamedButton(stresses, TextQ(429), "BitBtn5");
  stressGeneration->setToolTip(TextQ(790));
  strips_[PageStresses] = new ColumnStrip(g2, stresses);
  LayOutPage(stresses, g2,
             {Label(stresses, 436, "Label2"), stressBox_, wayBox_, bucklingBox_, codeDataLabel_,
              codeDataButton_, eurocodePicture_, stressesNote_},
             {stressGeneration}, 0, strips_[PageStresses]);
  notebook_->addTab(stresses, TextQ(766));

  // ---- Design list --------------------------------------------------------------------
  QWidget* design = page(800);
  auto* g9 = grid(model_.DesignList(), "StringGrid9", 0);
  views_[PageDesignList] = g9;
  g9->onEnter = [this] {
    model_.RefreshDesignListGrid();
    Sync();
  };
  // Column 7 shows a check mark for each entry, asked from the model at paint time, so a repaint
  // is enough after a change.
  g9->setItemDelegateForColumn(7, new CheckMarkDelegate(g9, 2, [this](int row) { return model_.DesignListActive(row); }));
  adjustableView_ = grid(model_.Adjustable(), "StringGrid10", 0);
  adjustableView_->setItemDelegateForColumn(
      1, new CheckMarkDelegate(adjustableView_, 2, [this](int row) { return model_.BeamAdjustable(row); }));
  g9->cellHint = [this](int col, int row) {
    return std::optional<QString>(QString::fromStdString(model_.DesignListHint(col, row)));
  };
  connect(g9, &QTableWidget::cellPressed, this, [this, g9](int row, int col) {
    // Qt gives row before column; the model takes them the other way round.
    model_.PressDesignListCell(col, row);
    // The press may have switched a check mark, which shows after a repaint.
    g9->viewport()->update();
  });
  adjustableView_->cellHint = [this](int, int row) -> std::optional<QString> {
    // An empty text is turned into nullopt, so that no empty hint is shown.
    const std::string hint = model_.AdjustableHint(row);
    if (hint.empty()) return std::nullopt;
    return QString::fromStdString(hint);
  };
  connect(adjustableView_, &QTableWidget::cellPressed, this, [this](int row, int col) {
    model_.PressAdjustableCell(col, row);
    adjustableView_->viewport()->update();
  });
  model_.onMarkBeam = [this](int b) {
    // Marking a beam makes sense while there is a drawing to mark it in, so the call is dropped
    // when the geometry window is closed.
    if (host_.GeometryWindowOpen()) host_.MarkBeamInGeometryWindow(b);
  };
  designOnBox_ = Box(design, 831, "CheckBox7", 832);
  // Lets the box show the Window colour that ShowBlink sets.
  designOnBox_->setAutoFillBackground(true);
  smallerTooBox_ = Box(design, 836, "CheckBox8", 837);
  recalcBox_ = Box(design, 853, "CheckBox10");
  connect(designOnBox_, &QCheckBox::clicked, this, [this](bool on) {
    model_.ApplyDesignOption(on);
    Sync();
  });
  connect(smallerTooBox_, &QCheckBox::clicked, this,
          [this](bool on) { model_.ApplySmallerBeamsToo(on); });
  connect(recalcBox_, &QCheckBox::clicked, this,
          [this](bool on) { model_.ApplyRecalculation(on); });
  designCount_ = new QLineEdit(design);
  designCount_->setObjectName("MaskEdit1");
  // The events arrive in eventFilter, which leaves the count logic to DesignListCountEvent.
  designCount_->installEventFilter(this);
  countUp_ = NamedButton(design, QStringLiteral("\u25B2"), "SpinButton1Up", true);
  countDown_ = NamedButton(design, QStringLiteral("\u25BC"), "SpinButton1Down", true);
  for (QPushButton* b : {countUp_, countDown_}) b->setFixedSize(22, 14);
  WireDesignListCount(designCount_, countUp_, countDown_, model_, [this] { Sync(); });
  arrowRight_ = new QLabel(QStringLiteral("---->"), design);
  arrowRight_->setObjectName("Label34");
  arrowLeft_ = new QLabel(QStringLiteral("<----"), design);
  arrowLeft_->setObjectName("Label35");
  // Plain labels are transparent; the fill makes the yellow of ShowBlink visible.
  for (QLabel* l : {arrowRight_, arrowLeft_}) l->setAutoFillBackground(true);
  auto* modulusArrow = new QWidget(design);
  modulusArrow->setObjectName("UpDown5");
  {
    auto* arrows = new QHBoxLayout(modulusArrow);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    auto* left = NamedButton(modulusArrow, QStringLiteral("\u25C0"), "UpDown5Left", true);
    auto* right = NamedButton(modulusArrow, QStringLiteral("\u25B6"), "UpDown5Right", true);
    left->setToolTip(TextQ(878));
    right->setToolTip(TextQ(877));
    for (QPushButton* b : {left, right}) {
      b->setFixedSize(22, 18);
      arrows->addWidget(b);
    }
    connect(left, &QPushButton::clicked, this, [this] {
      // The left arrow passes false and the right arrow true. The copy changes cell values, so the
      // whole grid is refreshed.
      model_.CopyModulusColumn(false);
      views_[PageDesignList]->RefreshAll();
    });
    connect(right, &QPushButton::clicked, this, [this] {
      model_.CopyModulusColumn(true);
      views_[PageDesignList]->RefreshAll();
    });
  }
  // Created without a caption; Sync sets the text and decides whether the button is enabled,
  // according to the way.
  extraData_ = NamedButton(design, QString(), "BitBtn22", true);
  connect(extraData_, &QPushButton::clicked, this, [this] { model_.OpenDesignListCodeData(); });
  auto* library = NamedButton(design, TextQ(829), "BitBtn21");
  library->setToolTip(TextQ(830));
  connect(library, &QPushButton::clicked, this, [this] { OpenDesignListSelection(false, this, ui_); });
  // The selection window copies into this window's design list.
  SectionLibraryHooks& links = SectionLibraryLinks();
  // These links belong to the whole program and stay after this window has closed. They capture
  // nothing and ask the global pointer, so a late call finds null instead of a deleted window.
  links.beamProps2D.grid = []() -> InputGrid* {
    return beamProperties2D ? &beamProperties2D->Model().DesignList() : nullptr;
  };
  links.beamProps2D.afterCopy = [] {
    if (!beamProperties2D) return;
    // The copied list can have another length, so the count goes into the model first, then the
    // grid is refreshed, and Sync shows the count in its box.
    beamProperties2D->Model().ShowDesignListCount();
    beamProperties2D->Grid(PageDesignList)->RefreshAll();
    beamProperties2D->Sync();
  };
  auto* openList = NamedButton(design, QStringLiteral("..."), "BitBtn23", true);
  openList->setToolTip(TextQ(833));
  auto* saveList = NamedButton(design, TextQ(834), "BitBtn24", true);
  saveList->setToolTip(TextQ(835));
  connect(openList, &QPushButton::clicked, this, [this] {
    QtFileChooser chooser(ui_, this);
    // When the command reports false, nothing is refreshed and the page stays as it was.
    if (!OpenDesignListCommand(chooser, job_, ui_, AppSettings().SectionsDirectory)) return;
    // The count box shows the loaded count; every beam is adjustable now.
    model_.ShowDesignListCount();
    model_.RefreshDesignListGrid();
    // This grid gets a repaint of its own because RefreshDesignListGrid is followed by a Sync,
    // which does not redraw its check marks.
    adjustableView_->viewport()->update();
    Sync();
  });
  connect(saveList, &QPushButton::clicked, this, [this] {
    QtFileChooser chooser(ui_, this);
    SaveDesignListCommand(chooser, job_, ui_, AppSettings().SectionsDirectory);
  });
  noneList_ = NamedButton(design, TextQ(4350), "Button24", true);
  noneBeams_ = NamedButton(design, TextQ(4350), "Button25", true);
  connect(noneList_, &QPushButton::clicked, this, [this] {
    model_.ToggleAllDesignListEntries();
    views_[PageDesignList]->viewport()->update();
    // Needed for the caption as well: Sync sets the texts of both buttons from the model after the
    // switch.
    Sync();
  });
  connect(noneBeams_, &QPushButton::clicked, this, [this] {
    model_.ToggleAllAdjustableBeams();
    adjustableView_->viewport()->update();
    Sync();
  });
  auto* noneList = noneList_;
  auto* noneBeams = noneBeams_;
  {
    auto* count = new QHBoxLayout;
    count->addWidget(Label(design, 828, "Label28"));
    count->addWidget(arrowRight_);
    count->addWidget(designCount_);
    auto* spin = new QVBoxLayout;
    // No spacing, so that the up and down arrows look like one spin button.
    spin->setSpacing(0);
    spin->addWidget(countUp_);
    spin->addWidget(countDown_);
    count->addLayout(spin);
    count->addWidget(arrowLeft_);
    count->addStretch();
    count->addWidget(modulusArrow);
    auto* left = new QVBoxLayout;
    left->addLayout(count);
    left->addWidget(g9, 1);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {library, openList, saveList, noneList}) listButtons->addWidget(b);
    listButtons->addStretch();
    left->addLayout(listButtons);
    // Left empty on purpose: AddToButtonRow searches this column from the bottom and finds this
    // row first, because the label under it is no layout. The buttons of the list above stay
    // together.
    auto* editButtons = new QHBoxLayout;  // undo, redo and the worksheet buttons
    editButtons->addStretch();
    left->addLayout(editButtons);
    left->addWidget(Label(design, 827, "Label29"));
    auto* side = new QVBoxLayout;
    side->addWidget(designOnBox_);
    side->addWidget(smallerTooBox_);
    side->addWidget(recalcBox_);
    side->addWidget(extraData_);
    side->addWidget(adjustableView_, 1);
    side->addWidget(noneBeams);
    auto* all = new QHBoxLayout(design);
    // The list gets three quarters of the spare width and the adjustable beams one quarter.
    all->addLayout(left, 3);
    all->addLayout(side, 1);
  }
  notebook_->addTab(design, TextQ(767));

  // ---- Shear deformation ----------------------------------------------------------------
  QWidget* shear = page(327);
  auto* g3 = grid(model_.Shear(), "StringGrid3", 794);
  views_[PageShear] = g3;
  strips_[PageShear] = new ColumnStrip(g3, shear);
  LayOutPage(shear, g3,
             {Label(shear, 436, "Label3"), Label(shear, 791, "Label14"),
              Label(shear, 792, "Label15")},
             {NamedButton(shear, TextQ(429), "BitBtn6")}, 0, strips_[PageShear]);
  notebook_->addTab(shear, TextQ(768));

  // ---- Reinforced concrete -----------------------------------------------------------------
  QWidget* concrete = page(1212);
  auto* g7 = grid(model_.Reinforcement(), "StringGrid7", 798);
  views_[PageReinforcement] = g7;
  reinforcementBox_ = Box(concrete, 795, "CheckBox3");
  connect(reinforcementBox_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) model_.SetReinforcementBox(on);
  });
  shiftedBox_ = Box(concrete, 4903, "CheckBox11");
  codeBox_ = new QGroupBox(TextQ(849), concrete);
  codeBox_->setObjectName("RadioGroup2");
  codeBox_->setToolTip(TextQ(852));
  codeGroup_ = new QButtonGroup(this);
  auto* codeLayout = new QVBoxLayout(codeBox_);
  for (int i = 0; i < 2; ++i) {
    // The ids 0 and 1 are what ChooseConcreteCode receives and what Sync compares with
    // c.appliedCode; the captions are texts 850 and 851.
    auto* r = new QRadioButton(TextQ(850 + i), codeBox_);
    codeGroup_->addButton(r, i);
    codeLayout->addWidget(r);
    r->setEnabled(false);
  }
  materialFactors_ = NamedButton(concrete, TextQ(820), "BitBtn26");
  materialFactors_->setToolTip(TextQ(821));
  reinforcementNote_ = Label(concrete, 822, "Label30");
  reinforcementNote_->setWordWrap(true);
  strips_[PageReinforcement] = new ColumnStrip(g7, concrete);
  LayOutPage(concrete, g7,
             {Label(concrete, 436, "Label4"), reinforcementBox_, shiftedBox_, codeBox_,
              materialFactors_, Label(concrete, 818, "Label31"), reinforcementNote_},
             {NamedButton(concrete, TextQ(429), "BitBtn7")}, 0, strips_[PageReinforcement]);
  notebook_->addTab(concrete, TextQ(769));

  // ---- Plastic hinges -------------------------------------------------------------------------
  QWidget* plastic = page(5500);
  auto* g5 = grid(model_.Plastic(), "StringGrid5", 0);
  views_[PagePlastic] = g5;
  plasticBox_ = Box(plastic, 809, "CheckBox4", 810);
  normalForceBox_ = Box(plastic, 811, "CheckBox5", 812);
  normalForceBox_->setAutoFillBackground(true);
  connectionsOnlyBox_ = Box(plastic, 815, "CheckBox6", 816);
  // Disabled until WirePageControls connects their handlers.
  for (QCheckBox* b : {plasticBox_, normalForceBox_, connectionsOnlyBox_}) b->setEnabled(false);
  strips_[PagePlastic] = new ColumnStrip(g5, plastic);
  {
    // The grid takes the page's width (seven columns); the options lie under it.
    auto* column = new QVBoxLayout(plastic);
    column->addWidget(g5, 1);
    column->addWidget(strips_[PagePlastic]);
    // Holds nothing but its stretch until AddToButtonRow fills it. The options below are in a
    // QGridLayout, which the search for a horizontal row passes over.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    column->addLayout(buttons);
    auto* options = new QGridLayout;
    options->addWidget(Label(plastic, 436, "Label5"), 0, 0);
    options->addWidget(Label(plastic, 813, "Label32"), 1, 0);
    options->addWidget(plasticBox_, 2, 0);
    options->addWidget(Label(plastic, 814, "Label33"), 1, 1);
    options->addWidget(normalForceBox_, 2, 1);
    options->addWidget(connectionsOnlyBox_, 3, 1);
    // Column 2 is empty and takes the spare width, so the options stay together at the left.
    options->setColumnStretch(2, 1);
    column->addLayout(options);
  }
  notebook_->addTab(plastic, TextQ(770));

  // ---- Thread-like beams -------------------------------------------------------------------------
  QWidget* thread = page(5503);
  auto* g8 = grid(model_.Thread(), "StringGrid8", 0);
  views_[PageThread] = g8;
  g8->setItemDelegateForColumn(1, new CheckMarkDelegate(g8, 1, [this](int row) {
    const auto& t = job_.BeamProps.ThreadBeams;
    // Row 1 reads entry 0, the first thread record; the heading row and rows past the end count as
    // unchecked.
    return static_cast<std::size_t>(row - 1) < t.size() && t[static_cast<std::size_t>(row - 1)].IsThread;
  }));
  {
    auto* side = new QVBoxLayout;
    side->addWidget(Label(thread, 436, "Label6"));
    for (int n = 871; n <= 876; ++n) {
      QLabel* l = Label(thread, n, "");
      // Text numbers map to label numbers: 871 gives Label40 and 876 gives Label45.
      l->setObjectName(QStringLiteral("Label%1").arg(n - 871 + 40));
      side->addWidget(l);
    }
    side->addStretch();
    auto* all = new QHBoxLayout(thread);
    all->addWidget(g8);
    all->addLayout(side, 1);
  }
  notebook_->addTab(thread, TextQ(771));

  // The widths are set before KeepGridsWhole, which derives the minimum width of the grids from
  // them. The number of widths is also the least number of columns.
  SetWidths(views_[PageGeneral], {58, 100, 72, 78, 82, 82, 64, 64});
  SetWidths(views_[PageStresses], {58, 100, 100, 85, 95, 95});
  SetWidths(views_[PageDesignList], {70, 90, 96, 96, 96, 96, 58, 48});
  SetWidths(views_[PageShear], {58, 110, 110});
  SetWidths(views_[PageReinforcement], {58, 170, 120, 95, 95});
  SetWidths(views_[PagePlastic], {40, 100, 100, 100, 100, 66, 66});
  SetWidths(views_[PageThread], {70, 90});
  SetWidths(adjustableView_, {60, 70});
  gravityEdit_->setFixedWidth(56);
  KeepGridsWhole();
  designCount_->setFixedWidth(50);

  // Connected after the tabs are in place: adding the first tab makes Qt emit currentChanged,
  // which would otherwise reach the model as a page chosen by the user.
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int index) {
    // Sync turns the notebook itself; the model already knows that page.
    if (syncing_) return;
    model_.SelectPageByUser(index);
    Sync();
  });

  // ---- Outside the notebook ------------------------------------------------------------------------
  const OkCancelButtons buttons = AddOkCancelButtons(
      this, [this] { AcceptBeamProperties(); }, [this] { CancelChanges(); });
  status_ = new QLabel(this);
  status_->setObjectName("StatusBar1");
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setWordWrap(true);
  LayOutNotebookWindow(this, notebook_, buttons, status_);
}

// The six beam grids scroll together; a scroll that a coupled grid makes
// does not come back.
void BeamPropertiesWindow2D::CoupleScrolling() {
  // The design-list grid stays out: its rows are entries of the list and not beams, so its
  // position means nothing for the other pages.
  CoupleVerticalScrolling(this, {views_[PageGeneral], views_[PageStresses], views_[PageShear],
                                 views_[PagePlastic], views_[PageReinforcement], views_[PageThread]});
}

// The beam grids show all their columns, each as wide as its texts: the
// buttons under them belong to the columns.
void BeamPropertiesWindow2D::KeepGridsWhole() {
  for (int p : {PageGeneral, PageStresses, PageShear, PageReinforcement, PagePlastic}) {
    InputGridView* v = views_[static_cast<std::size_t>(p)];
    // Set only when it differs. This runs at the end of each Sync, and an unchanged minimum width
    // should cost no new layout.
    if (const int width = v->NaturalWidth(); v->minimumWidth() != width) v->setMinimumWidth(width);
  }
}

// Copies the state of the model to the widgets, in that direction only, and may be called after
// any model command. A new control belongs here if the model can change it, otherwise it would
// keep showing its old state.
void BeamPropertiesWindow2D::Sync() {
  // Must be cleared again at the end: a return added in between would leave the flag set, and the
  // toggled and page-change handlers would then ignore the user.
  syncing_ = true;
  const BeamPropsControls& c = model_.Controls();
  if (generationButton_) generationButton_->setEnabled(c.generationEnabled);
  notebook_->setCurrentIndex(model_.Page());
  // The titles come from the model each time because they can change with its state.
  for (int p = 0; p < BeamPropsPageCount; ++p)
    notebook_->setTabText(p, QString::fromStdString(model_.PageTitle(p)));
  // General page.
  InputGridView* g1 = views_[PageGeneral];
  // Columns 6 and 7, prismatic and width, exist for the user in the static layout only; hiding
  // them keeps their cells.
  for (int col : {6, 7}) g1->setColumnHidden(col, !model_.StaticLayout());
  gravityPanel_->setVisible(c.gravityPanelVisible);
  legendPanel_->setVisible(c.gravityPanelVisible);
  widthLabel1_->setVisible(c.gravityPanelVisible);
  widthLabel2_->setVisible(c.gravityPanelVisible);
  // The strip is told what is wanted instead of the button being hidden directly, since the strip
  // manages the buttons under the columns.
  if (strips_[PageGeneral]) strips_[PageGeneral]->SetWanted(widthEqual_, c.widthEqualVisible);
  legendArea_->setText(QString::fromStdString(c.legendArea));
  legendInertia_->setText(QString::fromStdString(c.legendInertia));
  legendHeightI_->setText(QString::fromStdString(c.legendHeightI));
  legendHeightJ_->setText(QString::fromStdString(c.legendHeightJ));
  selfWeightBox_->setChecked(c.selfWeightBox);
  for (QWidget* w : std::initializer_list<QWidget*>{gravityLabel_, gravityUnit_, gravityEdit_})
    w->setVisible(c.gravityVisible);
  // Written only when different: the user may be typing here, and setText would move the cursor to
  // the end.
  if (gravityEdit_->text().toStdString() != c.gravityEdit)
    gravityEdit_->setText(QString::fromStdString(c.gravityEdit));
  // Stresses page.
  stressBox_->setChecked(c.stressBox);
  wayBox_->setEnabled(c.wayEnabled);
  // button() gives null for an id the group does not have, in which case the present choice stays.
  if (QAbstractButton* b = wayGroup_->button(c.way)) b->setChecked(true);
  bucklingBox_->setChecked(c.bucklingBox);
  bucklingBox_->setEnabled(c.bucklingEnabled);
  bucklingBox_->setText(TextQ(c.bucklingTextNo));
  ShowBlink();
  // Each way has its own window behind the code-data button: Eurocode 3, Eurocode 5, and the Euler
  // data for any other way.
  const OwnedWindow codeWindow = c.way == WayEurocode3   ? OwnedWindow::Eurocode3Data
                                 : c.way == WayEurocode5 ? OwnedWindow::Eurocode5Data
                                                         : OwnedWindow::EulerData;
  codeDataButton_->setText(TextQ(c.codeDataButtonTextNo));
  // Two conditions: the model allows it now, and the window it would open has been installed.
  codeDataButton_->setEnabled(c.codeDataButtonEnabled && owned_->Available(codeWindow));
  codeDataLabel_->setText(TextQ(c.codeDataLabelTextNo));
  codeDataLabel_->setEnabled(c.codeDataLabelEnabled);
  eurocodePicture_->setVisible(c.eurocodePictureVisible);
  ratioEqual_->setEnabled(c.ratioEqualEnabled);
  for (QPushButton* b : modulusEquals_) b->setEnabled(c.modulusEqualEnabled);
  for (QPushButton* b : reinforcementEquals_) b->setEnabled(c.reinforcementEqualEnabled);
  SyncPageButtons();
  stressesNote_->setVisible(c.stressesNoteVisible);
  // The font colours of the stresses and design-list grids, when the way or
  // the rows changed (a row loop per event would slow large jobs down).
  InputGridView* g2 = views_[PageStresses];
  InputGridView* g9 = views_[PageDesignList];
  // With way 1, 42 rows of stresses and 12 of the design list, the key is {1, 42, 12}. The colours
  // are set again when one of the three differs from the last call.
  const std::array<int, 3> colourKey{c.way, g2->rowCount(), g9->rowCount()};
  if (colourKey != colourKey_) {
    colourKey_ = colourKey;
    // Runs from row 0, so headings are coloured too; the model gives the colour for each cell. A
    // cell without an item is skipped.
    for (int r = 0; r < g2->rowCount(); ++r)
      for (int col = 3; col <= 5; ++col)
        if (QTableWidgetItem* item = g2->item(r, col))
          item->setForeground(FontColour(model_.StressesColour(col, r)));
    for (int r = 0; r < g9->rowCount(); ++r)
      if (QTableWidgetItem* item = g9->item(r, 6))
        item->setForeground(FontColour(model_.DesignListColour(6, r)));
  }
  // Design-list page.
  designOnBox_->setChecked(c.designOnBox);
  smallerTooBox_->setChecked(c.smallerTooBox);
  smallerTooBox_->setEnabled(c.smallerTooEnabled);
  recalcBox_->setChecked(c.recalcBox);
  recalcBox_->setEnabled(c.recalcEnabled);
  // The same precaution as for the gravity angle: the count box may be in use while this runs.
  if (designCount_->text().toStdString() != c.designCount)
    designCount_->setText(QString::fromStdString(c.designCount));
  noneList_->setText(TextQ(c.designListAllNoneTextNo));
  noneBeams_->setText(TextQ(c.adjustableAllNoneTextNo));
  // The extra-data button opens other windows than the button on the Stresses page: for Eurocode 5
  // the timber design list, and for the remaining way the out-of-plane data.
  const OwnedWindow listWindow = c.way == WayEurocode3   ? OwnedWindow::Eurocode3Data
                                 : c.way == WayEurocode5 ? OwnedWindow::TimberDesignList
                                                         : OwnedWindow::DesignListOutOfPlane;
  extraData_->setEnabled(c.extraDataEnabled && owned_->Available(listWindow));
  // Takes away every way of opening a cell editor when the model does not allow editing; the check
  // marks do not depend on editors and keep working through cell presses.
  views_[PageDesignList]->setEditTriggers(c.designListEditing ? QAbstractItemView::AllEditTriggers
                                                              : QAbstractItemView::NoEditTriggers);
  extraData_->setText(TextQ(c.extraDataTextNo));
  // Reinforced-concrete page.
  reinforcementBox_->setChecked(c.reinforcementBox);
  reinforcementBox_->setEnabled(c.reinforcementEnabled);
  codeBox_->setEnabled(c.reinforcementEnabled);
  materialFactors_->setEnabled(c.reinforcementEnabled);
  // A null result leaves the choice as it is, as with the way above.
  if (QAbstractButton* b = codeGroup_->button(c.appliedCode)) b->setChecked(true);
  shiftedBox_->setChecked(c.shiftedMomentLines);
  reinforcementNote_->setVisible(c.reinforcementNoteVisible);
  // Plastic-hinge page.
  plasticBox_->setChecked(c.plasticBox);
  normalForceBox_->setChecked(c.normalForceBox);
  // The palette is copied, changed and set again, because Qt offers no way to change one colour in
  // place; the background fill was switched on in BuildPages.
  QPalette normal = normalForceBox_->palette();
  normal.setColor(QPalette::Window, FontColour(c.normalForceColour));
  normalForceBox_->setPalette(normal);
  connectionsOnlyBox_->setChecked(c.plasticConnectionsOnly);
  // Status line.
  status_->setFixedWidth(c.statusWidth);
  QStringList lines;
  for (const std::string& l : c.statusLines) lines << QString::fromStdString(l);
  status_->setText(lines.join('\n'));
  // The base class has its own copy of the question flag for closing, which must follow the
  // model's.
  askOnClose_ = model_.AskOnClose();
  // Column widths, hidden columns or texts may have changed above, and with them the width the
  // grids need.
  KeepGridsWhole();
  syncing_ = false;
}

// Sets palettes and nothing else, so that the timers, the fastest at 250 ms, need no full Sync.
// The model's Blink functions have switched the state beforehand; this shows it.
void BeamPropertiesWindow2D::ShowBlink() {
  QPalette blink = bucklingBox_->palette();
  blink.setColor(QPalette::Window, model_.Controls().bucklingBlinkOn
                                       ? QColor(192, 192, 192)
                                       : palette().color(QPalette::Button));
  bucklingBox_->setPalette(blink);
  const BeamPropsControls& c = model_.Controls();
  for (QLabel* l : {arrowRight_, arrowLeft_}) {
    QPalette p = l->palette();
    // The off state uses the window's button colour, so the label blends into its surroundings
    // between two flashes.
    p.setColor(QPalette::Window,
               c.countArrowsBlinkOn ? QColor(Qt::yellow) : palette().color(QPalette::Button));
    l->setPalette(p);
  }
  QPalette design = designOnBox_->palette();
  design.setColor(QPalette::Window, c.designBoxBlinkOn ? QColor(192, 192, 192)
                                                       : palette().color(QPalette::Button));
  designOnBox_->setPalette(design);
}

void BeamPropertiesWindow2D::CloseOthers() {
  CloseOtherInputWindows(host_, ui_, this, &state_.Display);
  // Closing other windows can change what this one may show, so the controls are brought up to
  // date afterwards.
  Sync();
}

// Changes the page in the model alone. The notebook turns at the next Sync, for instance through
// ApplyPageRules.
void BeamPropertiesWindow2D::SetPage(int page) {
  model_.SetPage(page);
}

void BeamPropertiesWindow2D::ApplyPageRules() {
  model_.ApplyPageRules();
  Sync();
}

void BeamPropertiesWindow2D::changeEvent(QEvent* event) {
  InputWindow::changeEvent(event);
  // The event comes on losing activation as well; isActiveWindow keeps the model's FormActivate to
  // the moments of gaining it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) model_.FormActivate();
}

void BeamPropertiesWindow2D::AcceptBeamProperties() {
  const bool stored = model_.AcceptBeamProperties();
  // Done before the test, so that a refused acceptance also shows what the model changed, such as
  // its status lines.
  Sync();
  // The window stays open when the model did not store the data.
  if (!stored) return;
  host_.Items().SetItemChecked(MenuItem, true);
  CloseConfirmed();
}

// The model decides whether the changes may be dropped. The flag is copied even when it says no,
// so that a later close asks as the model wants.
void BeamPropertiesWindow2D::CancelChanges() {
  const bool confirmed = model_.CancelChanges();
  askOnClose_ = model_.AskOnClose();
  if (confirmed) CloseConfirmed();
}

// Used when a new window takes the place of this one: the question is switched off in the model
// first, so the close goes ahead without asking.
void BeamPropertiesWindow2D::CloseForReplacement() {
  model_.SetAskOnClose(false);
  CloseConfirmed();
}

void BeamPropertiesWindow2D::closeEvent(QCloseEvent* event) {
  // The base class works with askOnClose_, so it gets the model's value before the event and the
  // model gets the outcome back after it.
  askOnClose_ = model_.AskOnClose();
  InputWindow::closeEvent(event);
  model_.SetAskOnClose(askOnClose_);
}

void BeamPropertiesWindow2D::OpenGeneration() {
  // The generation window writes into the job: it starts from the grid as typed.
  model_.StoreGeneralGrid();
  // The generation window is given this window to refresh, the code-data windows to refresh, and
  // this window again as its owner.
  OpenGenerationWindow(job_, ui_, *this, GenerationRefreshOfCodeData(), this, false);
}

void BeamPropertiesWindow2D::FormClose() {
  // The generation window and its picker close with this window; the
  // library windows of this window and of those it owns ask about their
  // changes first.
  CloseUserLibrariesOf(this);
  if (beamPropertiesGeneration2D) {
    // Closed before it is deleted, so that its own closing steps run. If closing has already
    // deleted it, the QPointer is null and the delete does nothing.
    beamPropertiesGeneration2D->close();
    delete beamPropertiesGeneration2D.data();
  }
  try {
    // The model finishes while the window and its widgets are still complete.
    model_.FormCloseModel();
    // The window object can exist for a while after closing; stopped timers no longer call the
    // model in that time.
    timer7_->stop();
    timer5_->stop();
    timer6_->stop();
    host_.Items().SetItemEnabled(MenuItem, true);
    // Cleared here and not only in the destructor, so that other code already sees the window as
    // closed during the geometry steps below.
    if (beamProperties2D == this) beamProperties2D = nullptr;
    if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
    const JobDisplayState& d = state_.Display;
    // The drawing comes back for the continuous-beam or spring-beam wizard when the
    // numeric-plus-graphic setting is on. The last test keeps it from being opened while the old
    // one is still there.
    if ((d.ContinuousBeamWizardOn || d.SpringBeamWizardOn) && AppSettings().NumericPlusGraphic &&
        !host_.GeometryWindowOpen())
      host_.OpenGeometryWindow();
  } catch (...) {
    // A failure while closing is ignored.
  }
}

// Made on the first call and kept until the program ends, so callers may hold the reference across
// openings and closings of the window.
CentralBeamProps2D& CentralWindow2D() {
  static BeamPropertiesCentral2D central;
  return central;
}

// A function-local static exists from the first use, so other code may fill in its hooks at
// start-up in any order.
BeamPropsHooks2D& BeamPropsWindowHooks2D() {
  static BeamPropsHooks2D hooks;
  return hooks;
}

void OpenBeamPropertiesWindow(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;  // a 3D job has its own window
  try {
    // The drawing is started before the window is built, so that both appear together when the
    // setting is on.
    if (AppSettings().NumericPlusGraphic) c.host.RunMenuCommand("plotGeometrie1");
    c.state.JobSaved = false;
    // Without beams there are no rows to show: the user gets message 290, with a beep if the
    // setting asks for it, and no window is made.
    if (c.job.BeamCount <= 0) {
      if (AppSettings().SoundOnWarnings) c.ui.Beep();
      c.ui.Show(MessageKind::Error, 290, Text(290));
      return;
    }
    if (AppSettings().NumericPlusGraphic) c.host.SetGeometryPanelWidth("DocPanel1", 135);
    // An open window is closed without a question before the new one is made, since the global
    // pointer can name just one.
    if (beamProperties2D) beamProperties2D->CloseForReplacement();
    auto* window = new BeamPropertiesWindow2D(c.job, c.state, c.ui, c.host, c.link);
    // Set before the window is placed, because code that runs during placing or activation looks
    // the window up through this pointer.
    beamProperties2D = window;
    c.host.PlaceChildWindow(window);
    // The frame exists only after placing. Its flags are set to include the maximise button, as
    // this window may be enlarged.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
      frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint);
    // Comes last: the new window is passed along so that it is not closed with the others.
    window->CloseOthers();
  } catch (...) {
    // The command fails quietly; the job is as the window left it.
  }
}

void InstallBeamPropsWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  // Both commands below keep the shared pointer, so the context lives as long as they are
  // registered, well after this function has returned.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  // The menu command is limited to 2D jobs here, and OpenBeamPropertiesWindow tests the job again
  // for calls that come by other routes.
  main.RegisterItemCommand(MenuItem, JobKinds::Only2D,
                           [context] { OpenBeamPropertiesWindow(*context); });
  // Registered by window name with three functions: open it, tell whether it is open, and close
  // it. The last one uses close(), so the window can still ask about changes.
  main.RegisterWindowCommand(
      "beamProperties2D", [context] { OpenBeamPropertiesWindow(*context); },
      [] { return !beamProperties2D.isNull(); },
      [] {
        if (beamProperties2D) beamProperties2D->close();
      });
}

}  // namespace quorv
