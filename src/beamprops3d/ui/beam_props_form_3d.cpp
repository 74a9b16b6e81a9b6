/*
 * Presents the beam properties of a 3D job as a six-page notebook of grids and controls, while the
 * values and rules stay in a BeamPropsWindow3D model. User actions call the model, after which
 * Sync copies the model's control state back into the widgets with syncing_ set, so that those
 * updates are not taken for input. Opening runs in a fixed order: construct, store the global
 * pointer, place in the host, then FormCreate. Once ending_ is set, a grid that loses focus is no
 * longer stored, which protects the job while the window closes. Other windows reach this one
 * through hooks that look up the global pointer at the moment they are called.
 */
#include "beamprops3d/ui/beam_props_form_3d.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include "beamprops3d/beam_copy_refresh_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "beamprops3d/ui/clicked_beam_form_3d.h"
#include "beamprops3d/ui/generation_form_3d.h"
#include "draw2d/program_generation_windows.h"
#include "dynamics/wall_mesher.h"
#include "grids/grid_window_rules.h"
#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/column_strip.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/notebook_window_rows.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/units_window_opener.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/ui/progress_notice.h"
#include "model/ui/qt_file_chooser.h"
#include "sections/section_library_links.h"

namespace quorv {

// A QPointer becomes null by itself when the window is deleted, so the hooks installed with other
// windows can test it at call time instead of keeping a raw pointer that could dangle.
QPointer<BeamPropertiesWindow3D> beamProperties3D;
// Empty means that the placement goes to the default place file; a path set here redirects both
// reading and writing of the window's geometry.
QString BeamPropertiesWindow3D::placeFile;

namespace {

constexpr const char* MenuItem = "Staafeigenschappen1";
const QString PlaceKey = QStringLiteral("beamProperties3D/geometry");

QString PlaceFile() {
  return BeamPropertiesWindow3D::placeFile.isEmpty() ? ProgressNotice::DefaultPlaceFile()
                                                     : BeamPropertiesWindow3D::placeFile;
}

// Indexes into views_ and strips_. They follow neither the page numbers nor the grid names: GShear
// is 2 but stands on page 5, and GDesign is 7 but its view is named StringGrid9.
enum GridIndex : int { GMaterial, GGeometry, GShear, GModuli, GStresses, GConcrete, GGrades, GDesign, GAdjust };

// The object name is more than a label: OpenBeamPropertiesForDrawing3D finds a box by the name
// "CheckBox4", so renaming one can silently break a lookup.
QCheckBox* Box(QWidget* parent, int textNo, const char* name) {
  auto* b = new QCheckBox(TextQ(textNo), parent);
  b->setObjectName(name);
  return b;
}

QLabel* Label(QWidget* parent, const QString& text, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// A page: its grid with a row of buttons under it and a column of controls
// beside it.
QWidget* Page(QTabWidget* book, std::initializer_list<QWidget*> grids, std::initializer_list<QWidget*> side,
              std::initializer_list<QWidget*> buttons) {
  auto* page = new QWidget(book);
  auto* column = new QVBoxLayout;
  // The grids on a page share the height equally. When Sync hides one of a pair, as with moduli
  // and concrete sizes, the layout gives its room to the one still shown.
  for (QWidget* g : grids) column->addWidget(g, 1);
  auto* row = new QHBoxLayout;
  for (QWidget* b : buttons) row->addWidget(b);
  row->addStretch();
  column->addLayout(row);
  // The side column keeps its width, so that the grid gets the rest.
  auto* sideColumn = new QVBoxLayout;
  for (QWidget* w : side) {
    if (auto* label = qobject_cast<QLabel*>(w)) label->setWordWrap(true);
    w->setMaximumWidth(240);
    sideColumn->addWidget(w);
  }
  sideColumn->addStretch();
  auto* all = new QHBoxLayout(page);
  all->addLayout(column, 1);
  all->addLayout(sideColumn);
  return page;
}

// A grid with the strip of its "Equal ^" buttons and arrows under it.
QWidget* WithStrip(InputGridView* grid, ColumnStrip*& strip) {
  // The layout moves the grid into this box, so hiding the box hides the grid and its strip
  // together. The strip goes back through the reference, normally into the strips_ slot with the
  // same index as the view.
  auto* box = new QWidget(grid->parentWidget());
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(grid, 1);
  strip = new ColumnStrip(grid, box);
  column->addWidget(strip);
  return box;
}

}  // namespace

// The order of the steps matters. The model comes first because MakeGrid binds each view to a grid
// the model owns, and BuildPages must fill views_ before CoupleScrolling and WatchGridFocus use
// them.
BeamPropertiesWindow3D::BeamPropertiesWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                               InputWindowHost& host, SpreadsheetLink& link,
                                               QWidget* parent)
    : InputWindow(job, state, ui, host, parent), link_(link) {
  setObjectName("beamProperties3D");
  // The links kept in the model outlive this constructor. They hold the host's address and
  // references to job and ui, so those objects have to live at least as long as the window.
  InputWindowHost* h = &host;
  model_ = std::make_unique<BeamPropsWindow3D>(
      job, state,
      BeamPropsLinks3D{ui, View3D(), &link, [h] { return h->PortalToolOpen() || h->PlaneToolOpen(); },
                       [] { return ProgramLoadWizards().GrillageWizardOpen(); },
                       // The portal file of the open tool is written again with
                       // the properties just confirmed.
                       [&job] {
                         if (ProgramGenerationWindows2D* g = ProgramGenerationWindows())
                           g->RewriteSessionPortalFile(job);
                       },
                       [] { OpenUnitsWindow(); }});
  // The Eurocode 3 data window, owned by this window, opens anew on a gap.
  model_->Links().reopenEurocode3Window = [this, &job, &ui] {
    // The hook is looked up when the link is called, not when it is set up, so it may be installed
    // after this window is made. While it is empty the call does nothing.
    if (const auto& open = BeamPropsWindowHooks3D().openEurocode3Data) open(job, ui, this);
  };
  model_->Links().openEurocode3ForDesignList = [this, &job, &ui] {
    if (const auto& open = BeamPropsWindowHooks3D().openEurocode3DesignList) open(job, ui, this);
  };
  model_->Links().reopenEurocode5Window = [this, &job, &ui] {
    if (const auto& open = BeamPropsWindowHooks3D().openEurocode5Data) open(job, ui, this);
  };
  // A page forced while Sync is running must not start a second Sync: the inner one would clear
  // syncing_ at its end and leave the rest of the outer one unguarded, so its widget changes would
  // reach the model as input.
  model_->onPageForced = [this] {
    if (!syncing_) Sync();
  };
  setWindowTitle(TextQ(3043));
  setToolTip(TextQ(764));
  BuildPages();
  WireEditingAids();
  AddHistoryButtons();
  AddSheetButtons();
  ConnectGenerationButtons3D(*this, job, ui);
  CoupleScrolling();
  WatchGridFocus();
  resize(1000, 560);
  LinkSectionWindows();
}

void BeamPropertiesWindow3D::LinkSectionWindows() {
  // The selection window copies into the design list; the ratio window
  // stands above this window's frame and scrolls with the design-list grid.
  SectionLibraryHooks& links = SectionLibraryLinks();
  // These links capture no window and go through the global pointer, so they stay callable after
  // this window is gone and then return null or do nothing.
  links.beamProps3D.grid = []() -> InputGrid* {
    return beamProperties3D ? &beamProperties3D->Model().DesignList() : nullptr;
  };
  links.beamProps3D.afterCopy = [] {
    if (!beamProperties3D) return;
    // The model works out the count first, then the grid view is rebuilt from the copied cells,
    // and Sync comes last because it puts the model's count text into the count box.
    beamProperties3D->Model().ShowDesignListCount();
    if (auto* grid = beamProperties3D->findChild<InputGridView*>(QStringLiteral("StringGrid9")))
      grid->RefreshAll();
    beamProperties3D->Sync();
  };
  links.beamProps3DFrame = []() -> QWidget* {
    if (!beamProperties3D) return nullptr;
    // Inside the MDI area the parent is the subwindow frame, which is what the ratio window has to
    // line up with. Without such a parent the window itself serves as the frame.
    auto* frame = qobject_cast<QMdiSubWindow*>(beamProperties3D->parentWidget());
    return frame != nullptr ? static_cast<QWidget*>(frame) : beamProperties3D.data();
  };
  links.beamProps3DDesignGrid = []() -> QAbstractScrollArea* {
    return beamProperties3D
               ? beamProperties3D->findChild<InputGridView*>(QStringLiteral("StringGrid9"))
               : nullptr;
  };
  links.setBeamProps3DRatios = [](DesignListRatios3D* ratios) {
    if (beamProperties3D) beamProperties3D->Model().Links().ratios = ratios;
  };
}

BeamPropertiesWindow3D::~BeamPropertiesWindow3D() {
  // The pointer may already name a newer window when this one is destroyed, hence the comparison.
  // Clearing it here, before the views are deleted, keeps the hooks from reaching a half-destroyed
  // window.
  if (beamProperties3D == this) beamProperties3D = nullptr;
  // The grids show the model's cells: they go before the model does, and
  // the focus watcher before the grids.
  disconnect(qApp, nullptr, this, nullptr);
  DeleteGridViews(this);
  views_.fill(nullptr);
}

InputGridView* BeamPropertiesWindow3D::MakeGrid(InputGrid& grid, const char* name) {
  // The two grids of the design page are told apart by address and get a plain view; the other
  // seven get the view with row dragging.
  const bool rowDrags = &grid != &model_->DesignList() && &grid != &model_->Adjustable();
  auto* view = rowDrags ? new RowDragGridView3D(grid, this) : new InputGridView(grid, this);
  view->setObjectName(name);
  // The first two rows and column 0 are painted grey as headings. Row 2, column 1 is the first
  // cell for which no colour is returned.
  view->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < 2 || col == 0) return QColor(192, 192, 192);
    return std::nullopt;
  };
  // One slot form serves the nine grids: the model is handed the grid itself along with the row,
  // and so knows which one the selection moved in.
  connect(view, &QTableWidget::currentCellChanged, this, [this, view](int row, int, int, int) {
    model_->GridCellSelected(view->Grid(), row);
  });
  return view;
}

// Makes the views first, then adds the pages in the order 0 to 5. That order is a contract with
// the model, because Sync passes the model's page number straight to setCurrentIndex and
// setTabText.
void BeamPropertiesWindow3D::BuildPages() {
  BeamPropsWindow3D& m = *model_;
  notebook_ = new QTabWidget(this);
  notebook_->setObjectName("TabbedNotebook1");
  views_[GMaterial] = MakeGrid(m.Material(), "StringGrid1");
  views_[GMaterial]->setToolTip(TextQ(3047));
  views_[GMaterial]->onEnter = [this] { RefreshMaterialGrid(); };
  views_[GGeometry] = MakeGrid(m.Geometry(), "StringGrid2");
  views_[GGeometry]->onEnter = [this] { RefreshGeometryGrid(); };
  views_[GShear] = MakeGrid(m.Shear(), "StringGrid3");
  views_[GModuli] = MakeGrid(m.Moduli(), "StringGrid4");
  views_[GStresses] = MakeGrid(m.Stresses(), "StringGrid5");
  views_[GConcrete] = MakeGrid(m.ConcreteSizes(), "StringGrid6");
  views_[GConcrete]->setToolTip(TextQ(4832));
  views_[GGrades] = MakeGrid(m.Grades(), "StringGrid7");
  views_[GDesign] = MakeGrid(m.DesignList(), "StringGrid9");
  views_[GAdjust] = MakeGrid(m.Adjustable(), "StringGrid10");
  // The delegate asks the model for the state of each row it draws, so column 12 needs no check
  // state of its own in the table.
  views_[GDesign]->setItemDelegateForColumn(
      12, new CheckMarkDelegate(views_[GDesign], 2, [this](int row) { return model_->DesignListActive(row); }));
  views_[GAdjust]->setItemDelegateForColumn(
      1, new CheckMarkDelegate(views_[GAdjust], 2, [this](int row) { return model_->BeamAdjustable(row); }));
  // A click toggles the state in the model and changes no table item, so the view would not know
  // that it has to repaint; the explicit viewport update makes the new mark appear.
  connect(views_[GDesign], &QTableWidget::cellClicked, this, [this](int row, int col) {
    if (col == 12) model_->ToggleDesignListActive(row);
    views_[GDesign]->viewport()->update();
  });
  connect(views_[GAdjust], &QTableWidget::cellClicked, this, [this](int row, int col) {
    if (col == 1) model_->ToggleBeamAdjustable(row);
    views_[GAdjust]->viewport()->update();
  });
  const auto later = [this](int textNo, const char* name) { return NamedButton(this, TextQ(textNo), name); };

  // ---- Page 0: material -----------------------------------------------------------------
  selfWeight_ = Box(this, 761, "CheckBox1");
  // The toggled signal also fires when Sync calls setChecked. Without the test on syncing_, that
  // would write the displayed value back into the model and start another Sync from within the
  // first.
  connect(selfWeight_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    model_->SetSelfWeight(on);
    Sync();
  });
  gravityBox_ = new QGroupBox(TextQ(3049), this);
  gravityBox_->setObjectName("RadioGroup1");
  gravityBox_->setToolTip(TextQ(3050));
  gravityGroup_ = new QButtonGroup(this);
  auto* gravityLayout = new QGridLayout(gravityBox_);
  const int axisTexts[] = {1986, 355, 356};
  const char* positiveNames[] = {"CheckBox2", "CheckBox3", "CheckBox4"};
  for (int a = 0; a < 3; ++a) {
    auto* r = new QRadioButton(TextQ(axisTexts[a]), gravityBox_);
    gravityGroup_->addButton(r, a);
    gravityLayout->addWidget(r, a, 0);
    positive_[static_cast<std::size_t>(a)] = Box(gravityBox_, 3051, positiveNames[a]);
    gravityLayout->addWidget(positive_[static_cast<std::size_t>(a)], a, 1);
    // The index is captured by value, so each box keeps its own axis: CheckBox2 reports 0,
    // CheckBox3 reports 1 and CheckBox4 reports 2.
    connect(positive_[static_cast<std::size_t>(a)], &QCheckBox::toggled, this, [this, a](bool on) {
      if (!syncing_) model_->SetGravityPositive(a, on);
    });
  }
  // idClicked comes from a click and not from setChecked, so this slot needs no syncing_ test,
  // unlike the check boxes connected to toggled.
  connect(gravityGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    model_->SetGravityAxis(id);
    Sync();
  });
  QPushButton* copyBeam = later(4467, "BitBtn24");
  copyBeam->setToolTip(TextQ(4470));
  copyBeam->setEnabled(true);
  connect(copyBeam, &QPushButton::clicked, this, [this] { OpenCopyWindow3D(job_, ui_); });
  libraryButton_ = later(783, "BitBtn4");
  // The tab gets an empty title here; Sync fills in the titles from the model, which can change
  // them while the window is open.
  notebook_->addTab(Page(notebook_, {WithStrip(views_[GMaterial], strips_[GMaterial])},
                         {selfWeight_, Label(this, TextQ(848), "Label7"), gravityBox_, copyBeam},
                         {libraryButton_, later(363, "BitBtn6")}),
                    QString());

  // ---- Page 1: geometry ------------------------------------------------------------------
  auto* warpHint = Label(this, TextQ(3054), "Bevel7");
  notebook_->addTab(Page(notebook_, {WithStrip(views_[GGeometry], strips_[GGeometry])},
                         {Label(this, TextQ(3052), "Label11"), Label(this, TextQ(3055), "Label14"),
                          Label(this, TextQ(3056), "Label15"), warpHint,
                          Label(this, TextQ(4554), "Label16")},
                         {later(783, "BitBtn5"), later(363, "BitBtn7")}),
                    QString());

  // ---- Page 2: moduli or concrete sizes, and the check mode -----------------------------------
  stressBox_ = Box(this, 785, "CheckBox5");
  connect(stressBox_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    model_->SetStressCalculation(on);
    Sync();
  });
  modeBox_ = new QGroupBox(TextQ(839), this);
  modeBox_->setObjectName("RadioGroup2");
  modeGroup_ = new QButtonGroup(this);
  auto* modeLayout = new QVBoxLayout(modeBox_);
  const int modeTexts[] = {841, 4150, 842, 843};
  // The button id is the position in modeTexts and goes to the model unchanged as its mode, 0 to
  // 3. Reordering the texts would therefore change what a choice means.
  for (int k = 0; k < 4; ++k) {
    auto* r = new QRadioButton(TextQ(modeTexts[k]), modeBox_);
    modeGroup_->addButton(r, k);
    modeLayout->addWidget(r);
  }
  connect(modeGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    model_->SetMode(id);
    Sync();
  });
  bucklingBox_ = Box(this, 922, "CheckBox9");
  connect(bucklingBox_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    model_->SetBucklingBox(on);
    Sync();
  });
  codeDataLabel_ = Label(this, QString(), "Label30");
  codeData_ = later(4570, "BitBtn25");  // the code-data windows come later
  warping_ = later(4565, "BitBtn13");
  shiftedBox_ = Box(this, 4903, "CheckBox6");
  connect(shiftedBox_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) model_->SetShiftedMomentLines(on);
  });
  // Both panels are put on this page, and Sync shows one of them according to concretePanels. The
  // stress and grade panels on page 3 switch on the same flag.
  moduliPanel_ = WithStrip(views_[GModuli], strips_[GModuli]);
  concretePanel_ = WithStrip(views_[GConcrete], strips_[GConcrete]);
  stressLibrary_ = later(783, "BitBtn9");
  notebook_->addTab(Page(notebook_, {moduliPanel_, concretePanel_},
                         {stressBox_, modeBox_, bucklingBox_, codeDataLabel_, codeData_, warping_,
                          shiftedBox_},
                         {stressLibrary_, later(363, "BitBtn11")}),
                    QString());

  // ---- Page 3: allowable stresses or grades --------------------------------------------------
  modeLabel_ = Label(this, QString(), "LabelEffect20");
  stressPanel_ = WithStrip(views_[GStresses], strips_[GStresses]);
  gradePanel_ = WithStrip(views_[GGrades], strips_[GGrades]);
  notebook_->addTab(Page(notebook_, {stressPanel_, gradePanel_},
                         {modeLabel_, Label(this, TextQ(3057), "Label3057")},
                         {later(429, "BitBtn12"), later(363, "BitBtn14")}),
                    QString());

  // ---- Page 4: design list -------------------------------------------------------------------
  designOn_ = Box(this, 831, "CheckBox7");
  smallerToo_ = Box(this, 836, "CheckBox8");
  recalculation_ = Box(this, 853, "CheckBox10");
  // This box uses clicked instead of toggled, so a setChecked from Sync does not run
  // ApplyDesignOption; the two boxes below use toggled and need the guard.
  connect(designOn_, &QCheckBox::clicked, this, [this](bool on) {
    model_->ApplyDesignOption(on);
    Sync();
  });
  connect(smallerToo_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) model_->SetSmallerToo(on);
  });
  connect(recalculation_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) model_->SetRecalculation(on);
  });
  designCount_ = new QLineEdit(this);
  designCount_->setObjectName("MaskEdit1");
  designCount_->setFixedWidth(50);
  auto* designGrids = new QWidget(this);
  auto* designRow = new QHBoxLayout(designGrids);
  designRow->setContentsMargins(0, 0, 0, 0);
  // The stretch factors 4 and 1 give the design list about four fifths of the width and the column
  // of adjustable beams the rest.
  designRow->addWidget(WithStrip(views_[GDesign], strips_[GDesign]), 4);
  auto* adjustColumn = new QVBoxLayout;
  adjustColumn->addWidget(views_[GAdjust], 1);
  allNoneBeams_ = NamedButton(this, TextQ(4350), "Button25", true);
  adjustColumn->addWidget(allNoneBeams_);
  designRow->addLayout(adjustColumn, 1);
  // The count box between its blinking arrows, with the spin button.
  auto* countRow = new QWidget(this);
  countRow->setObjectName("CountRow");
  auto* countLayout = new QHBoxLayout(countRow);
  countLayout->setContentsMargins(0, 0, 0, 0);
  arrowRight_ = Label(countRow, QStringLiteral("---->"), "Label27");
  arrowLeft_ = Label(countRow, QStringLiteral("<----"), "Label28");
  for (QLabel* l : {arrowRight_, arrowLeft_}) l->setAutoFillBackground(true);
  designCount_->setParent(countRow);
  countLayout->addWidget(arrowRight_);
  countLayout->addWidget(designCount_);
  auto* spin = new QWidget(countRow);
  spin->setObjectName("SpinButton1");
  auto* spinLayout = new QVBoxLayout(spin);
  spinLayout->setContentsMargins(0, 0, 0, 0);
  spinLayout->setSpacing(0);
  for (const char* name : {"SpinUp", "SpinDown"}) {
    auto* arrow = new QPushButton(spin);
    arrow->setObjectName(name);
    // The fifth character picks the symbol: 'U' in SpinUp gives the upward triangle, 'D' in
    // SpinDown the downward one. Both names must keep their four-letter prefix for this to work.
    arrow->setText(name[4] == 'U' ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"));
    arrow->setFixedSize(20, 12);
    spinLayout->addWidget(arrow);
  }
  countLayout->addWidget(spin);
  countLayout->addWidget(arrowLeft_);
  countLayout->addStretch();
  QPushButton* library = NamedButton(this, TextQ(829), "BitBtn21", true);
  library->setToolTip(TextQ(3058));
  connect(library, &QPushButton::clicked, this, [this] { OpenDesignListSelection(true, this, ui_); });
  QPushButton* open = NamedButton(this, TextQ(9713), "BitBtn22", true);
  open->setToolTip(TextQ(3059));
  QPushButton* save = NamedButton(this, TextQ(834), "BitBtn23", true);
  save->setToolTip(TextQ(3060));
  designListData_ = NamedButton(this, TextQ(3063), "BitBtn26", true);
  connect(open, &QPushButton::clicked, this, [this] { OpenDesignListFile(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveDesignListFile(); });
  connect(designListData_, &QPushButton::clicked, this,
          [this] { model_->OpenDesignListCodeData(); });
  notebook_->addTab(Page(notebook_, {designGrids},
                         {Label(this, TextQ(3061), "Label3061"), countRow, designOn_, smallerToo_,
                          recalculation_},
                         {library, open, save, designListData_, later(363, "BitBtn15")}),
                    QString());

  // ---- Page 5: shear ---------------------------------------------------------------------------
  notebook_->addTab(Page(notebook_, {WithStrip(views_[GShear], strips_[GShear])},
                         {Label(this, TextQ(791), "Label791"), Label(this, TextQ(792), "Label792")},
                         {later(783, "BitBtn8"), later(363, "BitBtn10")}),
                    QString());

  // Connected after the tabs are added, because adding the first tab already emits currentChanged
  // and would reach the model during construction.
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int index) {
    if (syncing_ || index == shownPage_) return;
    // Qt reports the switch after it happened: the model stores the page
    // that was shown before it takes the new one.
    model_->SetPage(shownPage_);
    // The model has the last word on the page: Sync reads Page() back and moves the notebook
    // there, even if it differs from the clicked tab. The title for the clicked-beam window is
    // therefore read after Sync.
    model_->SelectPageByUser(index);
    Sync();
    if (clickedBeamProperties3D)
      clickedBeamProperties3D->ShowPageTitled(notebook_->tabText(notebook_->currentIndex()));
  });

  OkCancelButtons buttons = AddOkCancelButtons(
      this, [this] { AcceptBeamProperties(); }, [this] { CancelChanges(); });
  buttons.help = later(363, "BitBtn3");  // the window's help, wired with the pages' own
  status_ = Label(this, QString(), "Panel2");
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  LayOutNotebookWindow(this, notebook_, buttons, status_);
}

// The five beam grids scroll together; a scroll that a coupled grid makes
// does not come back.
void BeamPropertiesWindow3D::CoupleScrolling() {
  CoupleVerticalScrolling(this, {views_[GMaterial], views_[GGeometry], views_[GShear],
                                 views_[GModuli], views_[GStresses]});
}

// Leaving a grid (the focus goes elsewhere, not into its own editor) stores it.
void BeamPropertiesWindow3D::WatchGridFocus() {
  // The signal covers the whole application, so each view is checked for having held the old
  // focus. Moving from a grid to its own cell editor is no leave, since the view is the editor's
  // ancestor. A null new widget, as when the application loses focus, does count as leaving and
  // stores the grid.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    for (InputGridView* view : views_) {
      if (view == nullptr || old == nullptr || ending_) continue;
      const bool wasIn = old == view || view->isAncestorOf(old);
      const bool isIn = now != nullptr && (now == view || view->isAncestorOf(now));
      if (wasIn && !isIn) {
        model_->LeaveGrid(view->Grid());
        // Hiding or disabling widgets in Sync can itself move the focus. The grid is then still
        // stored, but the running Sync is not entered a second time.
        if (!syncing_) Sync();
      }
    }
  });
}

// Call this after the window has been placed in the host, since KeepPlacement moves the parent
// frame when there is one. The model fills its cells first, and the views are then rebuilt from
// them and their columns fitted to the contents.
void BeamPropertiesWindow3D::FormCreate() {
  model_->FormCreate();
  for (InputGridView* v : views_) v->RefreshAll();
  views_[GMaterial]->setColumnWidth(1, 150);
  for (InputGridView* v : views_) v->resizeColumnsToContents();
  CloseOtherChildWindows();
  // The menu item stays disabled while the window is open; FormClose enables it again.
  host_.Items().SetItemEnabled(MenuItem, false);
  KeepPlacement();
  Sync();
}

void BeamPropertiesWindow3D::CloseOtherChildWindows() {
  // The 3D window and one other window may stay beside this one; the 2D
  // wizards do not count here, the portal and drawing tools keep theirs.
  if (host_.PortalToolOpen() || host_.PlaneToolOpen()) return;
  if (!OtherWindowsMustClose(GridWindowOptions(GridWindowKind3D::BeamProperties),
                             host_.Items().ChildWindowCount(), AppSettings().NumericPlusGraphic,
                             JobDisplayState{}))
    return;
  if (AppSettings().SoundOnWarnings) ui_.Beep();
  ui_.Show(MessageKind::Warning, 423, Text(423));
  host_.CloseChildWindowsExcept(this);
}

void BeamPropertiesWindow3D::KeepPlacement() {
  QSettings place(PlaceFile(), QSettings::IniFormat);
  const QRect r = place.value(PlaceKey).toRect();
  QWidget* frame = parentWidget() ? parentWidget() : this;
  // A missing entry gives an invalid rectangle and leaves the host's placement alone. Both sides
  // must exceed 100: a stored 100 by 400 is ignored, while 101 by 101 is used.
  if (r.isValid() && r.width() > 100 && r.height() > 100) frame->setGeometry(r);
}

// Copies the model's state into the widgets and is meant to run after each model call that may
// change what is shown. The slots that listen to toggled or currentChanged test syncing_ and
// ignore the signals raised here.
void BeamPropertiesWindow3D::Sync() {
  syncing_ = true;
  BeamPropsWindow3D& m = *model_;
  const BeamPropsControls3D& c = m.Controls();
  for (int p = 0; p < BeamPropsPageCount3D; ++p) notebook_->setTabText(p, QString::fromStdString(m.PageTitle(p)));
  notebook_->setCurrentIndex(m.Page());
  // Remembers the page now on view, because the next currentChanged reports just the new index and
  // the model must first store the page being left.
  shownPage_ = m.Page();
  for (InputGridView* v : views_) v->viewport()->update();
  selfWeight_->setChecked(c.selfWeight);
  selfWeight_->setEnabled(c.selfWeightEnabled);
  gravityBox_->setEnabled(c.gravityEnabled);
  // An id without a button yields null and leaves the current choice as it is. Otherwise checking
  // one button of the exclusive group clears the other.
  if (QAbstractButton* b = gravityGroup_->button(c.gravityAxis)) b->setChecked(true);
  for (int a = 0; a < 3; ++a) {
    positive_[static_cast<std::size_t>(a)]->setChecked(c.positive[static_cast<std::size_t>(a)]);
    positive_[static_cast<std::size_t>(a)]->setEnabled(c.positiveEnabled[static_cast<std::size_t>(a)]);
  }
  stressBox_->setChecked(c.stressCalculation);
  modeBox_->setEnabled(c.modeEnabled);
  if (QAbstractButton* b = modeGroup_->button(c.mode)) b->setChecked(true);
  bucklingBox_->setText(TextQ(c.bucklingTextNo));
  bucklingBox_->setChecked(c.bucklingBox);
  bucklingBox_->setEnabled(c.bucklingEnabled);
  bucklingBox_->setVisible(c.bucklingVisible);
  codeData_->setText(TextQ(c.codeDataButtonTextNo));
  codeDataLabel_->setText(TextQ(c.codeDataLabelTextNo));
  codeDataLabel_->setEnabled(c.codeDataEnabled);
  warping_->setVisible(c.warpingButtonVisible);
  shiftedBox_->setVisible(c.shiftedVisible);
  shiftedBox_->setChecked(c.shiftedMomentLines);
  // With concretePanels false, pages 2 and 3 show moduli and stresses; with it true, they show
  // concrete sizes and grades.
  moduliPanel_->setVisible(!c.concretePanels);
  concretePanel_->setVisible(c.concretePanels);
  stressPanel_->setVisible(!c.concretePanels);
  gradePanel_->setVisible(c.concretePanels);
  modeLabel_->setText(TextQ(c.modeLabelTextNo));
  designOn_->setChecked(c.designOn);
  smallerToo_->setChecked(c.smallerToo);
  smallerToo_->setEnabled(c.designSubBoxesEnabled);
  recalculation_->setChecked(c.recalculation);
  recalculation_->setEnabled(c.designSubBoxesEnabled);
  designCount_->setText(QString::fromStdString(c.designCount));
  designListData_->setEnabled(c.designListDataEnabled);
  QStringList lines;
  // Empty status lines are dropped before joining, so "A", "" and "C" give "A" and "C" with a
  // single three-space gap between them.
  for (const std::string& l : {c.status1, c.status2, c.status3})
    if (!l.empty()) lines << QString::fromStdString(l);
  status_->setText(lines.join(QStringLiteral("   ")));
  status_->setMinimumWidth(c.statusWidth);
  SyncAids();
  SyncValueLists();
  SyncHistoryButtons();
  SyncSheetButtons();
  askOnClose_ = m.AskOnClose();
  syncing_ = false;
}

void BeamPropertiesWindow3D::OpenDesignListFile() {
  QtFileChooser qtChooser(ui_, this);
  // A chooser set on the window takes precedence over the Qt dialogs. The Qt one lives on this
  // stack frame, so the model must not keep the reference after the call.
  FileChooser& dialogs = chooser != nullptr ? *chooser : qtChooser;
  if (!model_->OpenDesignListFile(dialogs)) return;
  // The list grid and the beam grid of the page show the new list.
  views_[GDesign]->RefreshAll();
  views_[GAdjust]->RefreshAll();
  Sync();
}

void BeamPropertiesWindow3D::SaveDesignListFile() {
  QtFileChooser qtChooser(ui_, this);
  model_->SaveDesignListFile(chooser != nullptr ? *chooser : qtChooser);
}

void BeamPropertiesWindow3D::ApplyPageRules() {
  model_->ApplyPageRules();
  Sync();
}

void BeamPropertiesWindow3D::RefreshMaterialGrid() {
  model_->RefreshMaterialGrid();
}
void BeamPropertiesWindow3D::RefreshGeometryGrid() {
  model_->RefreshGeometryGrid();
}
void BeamPropertiesWindow3D::CalculatePolarInertia(int beam) {
  model_->CalculatePolarInertia(beam);
}

void BeamPropertiesWindow3D::changeEvent(QEvent* event) {
  InputWindow::changeEvent(event);
  // The event arrives both on gaining and on losing activation, so the active state is tested as
  // well. Once the model reports Activated(), later activations skip this step.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !model_->Activated()) {
    model_->FormActivate();
    Sync();
  }
}

void BeamPropertiesWindow3D::AcceptBeamProperties() {
  const bool stored = model_->AcceptBeamProperties();
  // Sync runs before the result is tested, so a refused store also shows whatever the model
  // changed, such as another page. ending_ is set after success alone, because a window that stays
  // open must go on storing its grids on leaving.
  Sync();
  if (!stored) return;
  ending_ = true;
  CloseConfirmed();
}

void BeamPropertiesWindow3D::CancelChanges() {
  const bool confirmed = model_->CancelChanges();
  askOnClose_ = model_->AskOnClose();
  if (!confirmed) return;
  ending_ = true;  // the grids' focus leaving must not store over the restored job
  CloseConfirmed();
}

// Closes without the question about changes, for the case where a new window is about to take this
// one's place. Setting ending_ first keeps the focus change from storing a grid on the way out.
void BeamPropertiesWindow3D::CloseForReplacement() {
  askOnClose_ = false;
  ending_ = true;
  CloseConfirmed();
}

void BeamPropertiesWindow3D::closeEvent(QCloseEvent* event) {
  // Edits since the last Sync may have changed the answer, so the flag is fetched again before the
  // base class handles the close.
  askOnClose_ = model_->AskOnClose();
  InputWindow::closeEvent(event);
  // The frame has asked its question (or not); every close attempt arms it again.
  model_->ArmCloseQuestion();
}

void BeamPropertiesWindow3D::FormClose() {
  ending_ = true;
  try {
    // The geometry is taken from the same widget that KeepPlacement restores it to, the frame if
    // there is one. Saving one and restoring the other would shift the window by the frame's
    // borders.
    QWidget* frame = parentWidget() ? parentWidget() : this;
    QSettings place(PlaceFile(), QSettings::IniFormat);
    place.setValue(PlaceKey, frame->geometry());
    if (const auto& closeRatios = SectionLibraryLinks().closeRatioWindow) closeRatios();
    // The library windows of this window and of those it owns (the
    // generation and selection windows) ask about their changes first.
    CloseUserLibrariesOf(this);
    // The model is closed after the library windows, which may still ask about changes and act on
    // this window's data.
    model_->FormCloseModel();
    host_.Items().SetItemEnabled(MenuItem, true);
    host_.Items().SetItemChecked(MenuItem, true);
    // Cleared here without waiting for the deletion, so the hooks see no open window from now on.
    // The comparison protects a newer window that may already be registered.
    if (beamProperties3D == this) beamProperties3D = nullptr;
  } catch (...) {
    // A failure while closing is ignored.
  }
}

// A job that is not 3D is passed over without a message, whereas a 3D job without beams gets error
// 290, because there would be no rows to fill in.
void OpenBeamPropertiesWindow3D(const InputWindowContext& c) {
  if (!c.job.Is3D()) return;
  try {
    if (c.job.BeamCount <= 0) {
      if (AppSettings().SoundOnWarnings) c.ui.Beep();
      c.ui.Show(MessageKind::Error, 290, Text(290));
      return;
    }
    if (AppSettings().NumericPlusGraphic) {
      View3D().Open();
      View3D().SetPanelVisible("Panel3", false);
      View3D().SetPanelVisible("Panel5", false);
    }
    // An open window is closed before its successor is built and registered, so the menu command
    // starts with a fresh window and the global pointer names one window at a time.
    if (beamProperties3D) beamProperties3D->CloseForReplacement();
    c.state.JobSaved = false;
    auto* window = new BeamPropertiesWindow3D(c.job, c.state, c.ui, c.host, c.link);
    // The pointer is set before FormCreate so that code reached from there through the hooks
    // already finds the window.
    beamProperties3D = window;
    c.host.PlaceChildWindow(window);
    window->FormCreate();
  } catch (...) {
    // The command fails quietly; the job is as the window left it.
  }
}

// The geometry window closes on a drawing of a plane-frame tool in a 3D job:
// the beam properties of the drawn beams, the window made when absent, with
// the positive-Z box ticked for a portal and cleared for a plane part.
void OpenBeamPropertiesForDrawing3D(const InputWindowContext& c, bool portal) {
  if (!c.job.Is3D() || c.job.BeamCount <= 0) return;
  try {
    if (!beamProperties3D) {
      auto* window = new BeamPropertiesWindow3D(c.job, c.state, c.ui, c.host, c.link);
      beamProperties3D = window;
      c.host.PlaceChildWindow(window);
      window->FormCreate();
    }
    // setChecked emits toggled if the state really changes, and that passes axis index 2 and the
    // new value to SetGravityPositive. For a portal with the box already ticked, no signal follows
    // and the model keeps what it has.
    if (auto* box = beamProperties3D->findChild<QCheckBox*>(QStringLiteral("CheckBox4")))
      box->setChecked(portal);
  } catch (...) {
    // The drawing stays in the job; the properties can be entered from the menu.
  }
}

// One shared set of hooks, made on the first call. Each starts empty, and the callers here test a
// hook before using it, so a command whose window is not installed does nothing.
BeamPropsHooks3D& BeamPropsWindowHooks3D() {
  static BeamPropsHooks3D hooks;
  return hooks;
}

void OpenCopyWindow3D(Job& job, UserInterface& ui) {
  const auto& open = BeamPropsWindowHooks3D().openCopyWindow;
  if (!open || !beamProperties3D) return;
  // The copy window may still call back after this window has closed, so both callbacks look up
  // the global pointer again instead of capturing the window.
  open(
      job, ui, beamProperties3D,
      [&job](std::int32_t t) {
        if (beamProperties3D) RefreshCopiedBeam3D(beamProperties3D->Model(), job, t);
      },
      [] {
        if (!beamProperties3D) return;
        // ApplyPageRules ends in Sync, so the copied values also reach the controls and the page
        // titles before the repaint.
        beamProperties3D->ApplyPageRules();
        beamProperties3D->update();
      });
}

void InstallBeamPropsWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  // The menu command and the drawing hook share this context, and it lives as long as either of
  // them does. It refers to the job, state, ui and host without owning them, so those must outlive
  // both.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  main.RegisterItemCommand(MenuItem, JobKinds::Only3D,
                           [context] { OpenBeamPropertiesWindow3D(*context); });
  ProgramGenerationTools().setBeamPropertiesPortalBox = [context](bool portal) {
    OpenBeamPropertiesForDrawing3D(*context, portal);
  };
  // The drawing hook sits in a program-wide object that can outlast the main window. Emptying it
  // when the main widget is destroyed prevents a later call through a host that is gone.
  QObject::connect(main.MainWidget(), &QObject::destroyed,
                   [] { ProgramGenerationTools().setBeamPropertiesPortalBox = {}; });
  InstallGenerationWindow3D(job, ui);
  InstallClickedBeamWindow3D(main, job, state, ui);
}

}  // namespace quorv
