/*
 * Runs the 2D geometry editor: tool bar, menus and a scrolled drawing area that shows a picture
 * kept in an off-screen image. A click goes to the mode table in modes_, ApplyControls copies the
 * table onto the widgets, and RunEffects carries out the actions the table queued. Painting passes
 * through FormPaint, which drops nested calls and leaves the drawing to PaintNow; zooming,
 * resizing and printing first set RefitRequested. One window is open at a time, held in
 * geometry2D. InstallGeometryWindow2D stores the services and registers the commands, so it has to
 * run before OpenProgramGeometryWindow2D can open a window.
 */
#include "draw2d/ui/geometry_window_2d.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_paint_2d.h"
#include "draw2d/plot_target.h"
#include "draw2d/screen_paint.h"
#include "draw2d/program_generation_windows.h"
#include "draw2d/ui/beam_properties_dialog_2d.h"
#include "draw2d/ui/geometry_dialogs_2d.h"
#include "draw2d/ui/printer_plot_target.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/child_window.h"
#include "host/file_chooser.h"
#include "host/geometry_window_link.h"
#include "host/window_host.h"
#include "model/beam_edits.h"
#include "model/beam_geometry.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/localized_texts.h"
#include "model/plot_line_choice.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {

// Set at the end of the constructor and cleared in closeEvent, so a window that is closed but not
// yet deleted no longer counts as open. Being a QPointer, it also turns null when the window is
// destroyed without a close.
QPointer<GeometryWindow2D> geometry2D;

namespace {

// The cursors of the input modes, drawn for this program, by their numbers.
const QCursor& ModeCursorPicture(int number) {
  // Each picture is loaded once. Entries of a std::map stay in place when others are added, so the
  // returned reference remains valid.
  static std::map<int, QCursor> cursors;
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  // Only 107 has a language variant: with LanguageNo 1 it becomes key 1107 and loads
  // scharnier_nederlands.png, otherwise it loads scharnier_engels.png. The cache uses this key
  // too, so a change of language picks the other picture instead of the cached one.
  const int key = number == 107 && dutch ? 1107 : number;
  auto it = cursors.find(key);
  if (it != cursors.end()) return it->second;
  static const std::map<int, const char*> files{{100, "knopen"},
                                                {101, "staven"},
                                                {102, "vaste_oplegging"},
                                                {103, "scharnier_oplegging"},
                                                {104, "rol_horizontaal"},
                                                {105, "rol_verticaal"},
                                                {106, "rol_schuin"},
                                                {107, "scharnier_engels"},
                                                {1107, "scharnier_nederlands"},
                                                {108, "schijf_invoer"},
                                                {109, "maatlint"}};
  // The cross stays when the number is not in the table or its picture cannot be loaded. That
  // result is cached as well, so the file is not tried again during this run.
  QCursor cursor(Qt::CrossCursor);
  const auto file = files.find(key);
  if (file != files.end()) {
    const QPixmap picture(Q(ProgramResourcesDirectory() + "cursors/" + file->second + ".png"));
    // The hot spot is pixel (3, 3), so the pointer's position lies near the top-left corner of the
    // picture.
    if (!picture.isNull()) cursor = QCursor(picture, 3, 3);
  }
  return cursors.emplace(key, cursor).first->second;
}

// One tool button. The name is its key in buttons_ and what ClickButton passes to the mode table,
// so it must match the table's spelling; hint is a text number for T().
struct ButtonEntry {
  const char* name;
  int hint;
  const char* glyph;  // the button's face
  bool checkable;
};

// The order of the rows is the order on the bar, whatever the numbers in the names: LayoutControls
// walks this array and packs the visible buttons from left to right.
constexpr ButtonEntry DocPanel1Buttons[] = {
    {"SpeedButton1", 1927, "+", false},  {"SpeedButton2", 1928, "-", false},
    {"SpeedButton5", 1929, "C", false},  {"SpeedButton4", 2108, "O", false},
    {"SpeedButton3", 1930, "P", false},  {"SpeedButton8", 2109, "N", true},
    {"SpeedButton6", 2116, "#", false},  {"SpeedButton9", 2110, "B", true},
    {"SpeedButton7", 2114, "S", true},   {"SpeedButton14", 2115, "H", true},
    {"SpeedButton22", 2127, "W", true},  {"SpeedButton21", 2113, "3", true},
    {"SpeedButton18", 2112, "K", true},  {"SpeedButton16", 2141, "L", false},
    {"SpeedButton17", 2142, "V", false},
};
constexpr ButtonEntry DocPanel2Buttons[] = {
    {"SpeedButton10", 2118, "F", true}, {"SpeedButton11", 2119, "P", true},
    {"SpeedButton12", 2120, "X", true}, {"SpeedButton13", 2121, "Y", true},
    {"SpeedButton15", 2122, "A", true},
};
constexpr ButtonEntry DocPanel3Buttons[] = {
    {"SpeedButton19", 2123, "F", true},
    {"SpeedButton20", 2124, "S", true},
};
constexpr ButtonEntry MarkPanelButtons[] = {
    {"SpeedButton25", 4233, "T", true},
    {"SpeedButton24", 2135, "b", false},
    {"SpeedButton23", 2136, "n", false},
};

struct MenuEntry {
  const char* name;
  int caption;
  int hint;  // 0: none
  bool checkable;
};
// A row with a null name makes a separator. A loop over this table has to test the name before
// using it as a key, as BuildControls and LocalizeControls do.
constexpr MenuEntry GeometryMenu[] = {
    {"INzoemen1", 1910, 2093, false},
    {"UITzoemen1", 1912, 2094, false},
    {"NaarKlembord1", 1839, 1840, false},
    {"tekenopties1", 1914, 1915, false},
    {"NaarPrinter1", 1841, 1842, false},
    {nullptr, 0, 0, false},
    {"Grafischeinvoerknopen1", 2095, 2096, true},
    {"Grafischeinvoerstaven1", 2097, 2098, true},
    {"Rasterinstellingen1", 2130, 2131, false},
    {nullptr, 0, 0, false},
    {"Opleggingen1", 2099, 2100, true},
    {"Vasteopleggingen1", 2101, 0, true},
    {"Scharnierendeoplegging1", 2102, 0, true},
    {"RolopleggingXrichting1", 2103, 0, true},
    {"RolopleggingYrichting1", 2104, 0, true},
    {"Rolopleggingonderhoek1", 2105, 0, true},
    {"Sluiteninvoeropleggingen1", 2126, 0, false},
    {nullptr, 0, 0, false},
    {"Scharnierendestaafaansluitingen1", 2106, 2107, true},
    {"Grafischeinvoeromtrekschijfelementen1", 2128, 2129, true},
    {"Inlezen2Dportaal1", 2146, 0, false},
    {"Bewaren2Dportaal1", 2147, 0, false},
};

}  // namespace

// ---- Drawing area ---------------------------------------------------------------------

DrawingArea::DrawingArea(GeometryWindow2D& owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {
  setObjectName("Image1");
  // Without tracking, Qt sends move events only while a button is held, and DrawingMove would not
  // hear of a free pointer.
  setMouseTracking(true);
}

// Copies the finished picture and draws the rubber band, drag line, marks and crosshair over it.
// None of these enter the image, so they can change with a plain update() without running the plot
// again. Later steps cover earlier ones.
void DrawingArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, owner_.Image());
  painter.setBrush(Qt::NoBrush);
  // RubberRect is empty as long as ZoomRectangleAccepted refuses the two corners, so a rectangle
  // that would not be zoomed to is not drawn either.
  if (owner_.RubberBandActive() && !owner_.RubberRect().isEmpty()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(owner_.RubberRect());
  }
  const GeometryWindow2D::Overlay o = owner_.CurrentOverlay();
  if (o.Line) {
    painter.setPen(QPen(Qt::red, 1, o.Dotted ? Qt::DotLine : Qt::SolidLine));
    painter.drawLine(o.From, o.To);
    if (o.Circle) painter.drawEllipse(o.To, 5, 5);
  }
  painter.setPen(QPen(Qt::red, 2));
  for (const auto& [from, to] : o.SelectedBeams) painter.drawLine(from, to);
  painter.setPen(QPen(Qt::red, 3));
  // The outline is centred on the node: a node at (100, 60) gets a square from (95, 55) to (105,
  // 65).
  for (const QPoint& n : o.SelectedNodes) painter.drawRect(QRect(n - QPoint(5, 5), QSize(10, 10)));
  painter.setPen(QPen(Qt::red, 2));
  for (const auto& [from, to] : o.RedBeams) painter.drawLine(from, to);
  painter.setPen(QPen(Qt::blue, 1));
  for (const auto& [from, to] : o.BlueBeams) painter.drawLine(from, to);
  painter.setPen(Qt::NoPen);
  for (const GeometryWindow2D::Overlay::Square& q : o.Squares) {
    // The extra pixel puts At in the exact middle: a HalfSide of 3 fills 7 by 7 pixels, from At -
    // 3 to At + 3.
    const int h = q.HalfSide;
    painter.fillRect(QRect(q.At - QPoint(h, h), QSize(2 * h + 1, 2 * h + 1)), q.Colour);
  }
  if (o.Crosshair) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The vertical line leaves the top eighth of the area free: with a height of 400 it starts at
    // 50.
    const int top = static_cast<int>(0.125 * height());
    painter.drawLine(0, o.Cross.y(), width(), o.Cross.y());
    painter.drawLine(o.Cross.x(), top, o.Cross.x(), height());
  }
}

void DrawingArea::mousePressEvent(QMouseEvent* e) {
  owner_.DrawingPress(e->position().toPoint(), e->button(), e->modifiers());
}
void DrawingArea::mouseMoveEvent(QMouseEvent* e) {
  owner_.DrawingMove(e->position().toPoint());
}
void DrawingArea::mouseReleaseEvent(QMouseEvent* e) {
  owner_.DrawingRelease(e->position().toPoint(), e->button());
}
// Qt reports the second press of a quick pair as a double click instead of a press. For the left
// button that is a command of its own; for other buttons it is handed on as an ordinary press, or
// every second quick click would be lost.
void DrawingArea::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    owner_.DrawingDoubleClick(e->position().toPoint());
  else
    owner_.DrawingPress(e->position().toPoint(), e->button());
}
void DrawingArea::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  if (delta != 0) owner_.DrawingWheel(delta);
  // Accepting the event keeps it from reaching the scroll area, which would otherwise scroll while
  // the drawing zooms. This holds for a purely horizontal turn too, which does nothing here.
  e->accept();
}

// ---- Creation -------------------------------------------------------------------------

namespace {
// Fills the optional services with the program's own and throws when a required one is missing.
// The constructor passes its services through here first, because its reference members
// dereference these pointers without a test.
GeometryWindowServices Completed(GeometryWindowServices s) {
  if (s.settings == nullptr) s.settings = &AppSettings();
  if (s.store == nullptr) s.store = &AppSettingsStore();
  if (s.session == nullptr) s.session = &AppGeometrySession();
  if (s.job == nullptr || s.state == nullptr || s.ui == nullptr)
    throw std::invalid_argument("the geometry window needs a job, a state and a user interface");
  return s;
}
}  // namespace

// The order of the steps matters: job data and lattice first, then the flags for the plot, then
// the mode table, which is built from them, then the edit stores, and last the widgets, which show
// the table's state.
GeometryWindow2D::GeometryWindow2D(GeometryWindowServices services, QWidget* parent)
    : QWidget(parent),
      services_(Completed(std::move(services))),
      job_(*services_.job),
      state_(*services_.state),
      ui_(*services_.ui),
      settings_(*services_.settings),
      session_(*services_.session),
      plot_(canvas_, mapping_, job_, state_, settings_, windows_) {
  setObjectName("geometry2D");
  // The window frees itself after a close, so code that may run later has to hold it through a
  // QPointer, as FormPaint does for its notices.
  setAttribute(Qt::WA_DeleteOnClose);
  JobDisplayState& d = state_.Display;
  const GenerationWindows2D* gen = services_.generation;
  const bool portalGen = gen != nullptr && gen->PortalGeneratorOpen();
  const bool planeTool = gen != nullptr && gen->PlaneDrawingToolOpen();

  // Counts at opening, the lattice, the pick positions.
  countsAtOpening_ = {job_.NodeCount, job_.NodeCount, job_.BeamCount, job_.BeamCount,
                      job_.HingeCount};
  FitLatticeAtOpening(job_, state_.ExampleLoaded, d);
  // Six positions for each node and seven more: 10 nodes give 67 entries. The max keeps a negative
  // count from turning into a huge unsigned size.
  plot_.NodeScreenPositions.assign(static_cast<std::size_t>(6 * std::max(0, job_.NodeCount) + 7),
                                   {0, 0});
  // resize keeps the flags already set and gives false only to added entries. The size is one more
  // than the node count, so 4 nodes give 5 flags.
  job_.NodeRollSupport.resize(static_cast<std::size_t>(std::max(0, job_.NodeCount)) + 1, false);

  d.ShowNodeNumbers = true;
  d.ShowBeamNumbers = true;
  if (services_.setPlotCommandEnabled) services_.setPlotCommandEnabled(false);
  canvas_.PrintingPlot = false;
  canvas_.PlotFontName = settings_.PlotFontName.empty() ? "Arial" : settings_.PlotFontName;
  windows_.GeometryWindow.Open = true;
  windows_.SectionWarningPending = &state_.SectionWarningPending;
  windows_.GeometryWindow.RefitRequested = true;
  // The direction is asked for only while the portal generator is open; -1 stands for no
  // generator.
  windows_.PortalGenerationDirection = portalGen ? gen->GenerationDirection() : -1;
  windows_.DrawIn2DCopyTo3DOpen = planeTool;
  windows_.PortalGenerationActive = session_.PortalGenerationActive;

  ModeContext context;
  context.Is2DJob = job_.Is2D();
  context.StaticCalculation = job_.StaticCalculation;
  context.ShearWalls = job_.CalculateShearWalls;
  context.PortalGenerator = portalGen;
  context.PlaneTool = planeTool;
  // Without the inputMenuEnabled service the window allows input; with it, a disabled input menu
  // makes the window view only.
  context.ViewOnly = services_.inputMenuEnabled && !services_.inputMenuEnabled();
  context.ReportMode = session_.PlotForReportMode;
  modes_ = std::make_unique<GeometryInputModes>(context, d.LatticeOn);
  // A generator starts with an empty drawing, so the counts in the job itself are set to zero.
  // This has to come before stores_ is created, which takes its starting counts from the job.
  // Clearing portalSaved_ lets closeEvent offer to save the drawing.
  if (context.GenerationMode()) {
    portalSaved_ = false;
    job_.NodeCount = 0;
    job_.BeamCount = 0;
  }
  stores_ = std::make_unique<GeometryEditStores2D>(job_.NodeCount, job_.BeamCount);
  RefreshDeviatedCoordinates(job_);
  // Zero means that no factor has been stored yet. closeEvent stores the current one in the
  // session, so the next window opens with the beam heights of the last.
  beamHeightFactor_ = session_.SavedBeamHeightFactor == 0.0 ? 1.0 : session_.SavedBeamHeightFactor;
  windows_.BeamHeightFactor = beamHeightFactor_;
  arrows_.Reset();

  // LocalizeControls indexes the maps that BuildControls fills, and operator[] would give it a
  // null pointer for a widget not yet made. ApplyControls also uses the image and the labels
  // directly, so it cannot come earlier either.
  BuildControls();
  LocalizeControls();
  ApplyControls();
  ReadPlot2DSettings(*services_.store, d, settings_);
  resize(706, 453 + menuBar_->sizeHint().height());
  geometry2D = this;
  SetOpenGeometryWindowLink2D(this);
}

GeometryWindow2D::~GeometryWindow2D() {
  // The options dialog goes with the window; its end no longer reaches it.
  if (plotOptionsDialog) plotOptionsDialog->disconnect(this);
  // After an ordinary close this has already been done. The comparison leaves the pointer alone
  // when it belongs to a newer window, which may have opened before this one was deleted.
  if (geometry2D == this) geometry2D = nullptr;
  ClearOpenGeometryWindowLink2D(this);
}

void GeometryWindow2D::RepaintGeometry() { requestRepaint(); }

void GeometryWindow2D::CloseGeometry() { close(); }

void GeometryWindow2D::SetGeometryImageHint(const std::string& hint) {
  if (Image1() != nullptr) Image1()->setToolTip(QString::fromStdString(hint));
}

// Creates the widgets and enters them under their object names in buttons_, menuItems_ and parts_,
// where ApplyControls looks up the names of the mode table. Most positions are only provisional,
// as LayoutControls sets them from the window's size.
void GeometryWindow2D::BuildControls() {
  menuBar_ = new QMenuBar(this);
  client_ = new QWidget(this);
  auto panel = [this](const char* name, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    parts_[name] = w;
    return w;
  };
  auto addButtons = [this](QWidget* owner, auto const& specs) {
    int x = 2;
    for (const ButtonEntry& spec : specs) {
      auto* b = new QToolButton(owner);
      b->setObjectName(spec.name);
      b->setText(spec.glyph);
      b->setCheckable(spec.checkable);
      // Buttons are 24 pixels wide and 25 apart, so they start at 2, 27, 52 and so on. On
      // DocPanel1 the places change again when LayoutControls closes the gaps left by hidden
      // buttons.
      b->setGeometry(x, 3, 24, 24);
      x += 25;
      buttons_[spec.name] = b;
      const std::string name = spec.name;
      // clicked is not sent by setChecked, so ApplyControls can set a button's state without
      // coming back into ClickButton. With toggled, each update would look like a click. The menu
      // entries use triggered for the same reason.
      connect(b, &QToolButton::clicked, this, [this, name] { ClickButton(name); });
    }
  };
  QWidget* doc1 = panel("DocPanel1", client_);
  addButtons(doc1, DocPanel1Buttons);
  QWidget* doc2 = panel("DocPanel2", client_);
  addButtons(doc2, DocPanel2Buttons);
  QWidget* doc3 = panel("DocPanel3", client_);
  addButtons(doc3, DocPanel3Buttons);
  QWidget* p1 = panel("Panel1", client_);
  addButtons(p1, MarkPanelButtons);
  QWidget* p2 = panel("Panel2", client_);
  label3_ = new QLabel(p2);
  label3_->setObjectName("Label3");
  label3_->setGeometry(40, 2, 250, 30);
  label3_->setWordWrap(true);
  QFont small = label3_->font();
  small.setPointSize(7);
  label3_->setFont(small);
  auto* image2 = new QLabel(QStringLiteral("\u21c4"), p2);
  image2->setObjectName("Image2");
  image2->setGeometry(4, 4, 30, 26);
  parts_["Image2"] = image2;
  auto* image3 = new QLabel(QStringLiteral("\u2716"), p2);
  image3->setObjectName("Image3");
  image3->setGeometry(4, 4, 30, 26);
  parts_["Image3"] = image3;
  QWidget* p3 = panel("Panel3", client_);
  // These two have no row in the button tables and do not pass through the mode table on a click:
  // they go straight to their handlers, and LocalizeControls gives them their hints by name.
  for (const char* name : {"UndoButton", "RedoButton"}) {
    auto* b = new QToolButton(p3);
    b->setObjectName(name);
    b->setText(name == std::string("UndoButton") ? QStringLiteral("\u21b6")
                                                 : QStringLiteral("\u21b7"));
    b->setGeometry(name == std::string("UndoButton") ? 2 : 30, 3, 26, 24);
    buttons_[name] = b;
  }
  connect(buttons_["UndoButton"], &QToolButton::clicked, this, [this] { UndoButtonClick(); });
  connect(buttons_["RedoButton"], &QToolButton::clicked, this, [this] { RedoButtonClick(); });
  // A plain QWidget takes no keyboard focus; with this policy the window itself gets it by a click
  // or the Tab key.
  setFocusPolicy(Qt::StrongFocus);
  label1_ = new QLabel(client_);
  label1_->setObjectName("Label1");
  label2_ = new QLabel(client_);
  label2_->setObjectName("Label2");
  maskEdit1_ = new QLineEdit(client_);
  maskEdit1_->setObjectName("MaskEdit1");
  maskEdit1_->setText(Q(BeamHeightText(beamHeightFactor_)));
  upDown1_ = new QSpinBox(client_);
  upDown1_->setObjectName("UpDown1");
  // Range and start value are set before valueChanged is connected. Otherwise setValue would call
  // BeamHeightArrowsMoved, which replaces the factor taken over from the session.
  upDown1_->setRange(BeamHeightArrows::Minimum, BeamHeightArrows::Maximum);
  upDown1_->setValue(BeamHeightArrows::Start);
  upDown1_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // textEdited reports typing only, not setText, so BeamHeightArrowsMoved can write the field
  // without its own text being parsed back.
  connect(maskEdit1_, &QLineEdit::textEdited, this, &GeometryWindow2D::BeamHeightTyped);
  connect(upDown1_, &QSpinBox::valueChanged, this, &GeometryWindow2D::BeamHeightArrowsMoved);
  const bool heights = settings_.ShowSectionHeight2D;
  maskEdit1_->setVisible(heights);
  upDown1_->setVisible(heights);
  auto* close = new QToolButton(client_);
  close->setObjectName("BitBtn1");
  connect(close, &QToolButton::clicked, this, [this] { CheckBeamsAndClose(); });
  parts_["BitBtn1"] = close;
  auto* help = new QToolButton(client_);
  help->setObjectName("BitBtn2");
  connect(help, &QToolButton::clicked, this, [] { ShowHelp(HelpTopic::GeometryWindow2D); });
  parts_["BitBtn2"] = help;
  auto* grip = new QLabel(QStringLiteral("\u25e2"), client_);
  grip->setObjectName("Image5");
  parts_["Image5"] = grip;

  scrollBox_ = new QScrollArea(client_);
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setFrameShape(QFrame::NoFrame);
  // The drawing area keeps the size that SizeImageToBox or ApplyZoom gives it. With a resizable
  // widget the scroll area would fit it to the visible part, and a zoomed drawing could not be
  // larger than the box.
  scrollBox_->setWidgetResizable(false);
  image1_ = new DrawingArea(*this);
  scrollBox_->setWidget(image1_);

  // The menu.
  QMenu* plot = menuBar_->addMenu(QString());
  plot->setObjectName("PlottenGeometrie1");
  for (const MenuEntry& spec : GeometryMenu) {
    if (spec.name == nullptr) {
      plot->addSeparator();
      continue;
    }
    QAction* a = plot->addAction(QString());
    a->setObjectName(spec.name);
    a->setCheckable(spec.checkable);
    menuItems_[spec.name] = a;
    const std::string name = spec.name;
    connect(a, &QAction::triggered, this, [this, name] { ClickMenu(name); });
  }
  QMenu* mark = menuBar_->addMenu(QString());
  mark->setObjectName("Markeren1");
  QMenu* numeric = menuBar_->addMenu(QString());
  numeric->setObjectName("Opennumeriekeinvoer1");
  for (auto [menu, name] :
       {std::pair{mark, "MarkerenStaven1"}, std::pair{mark, "Markerenknopen1"},
        std::pair{numeric, "CoordinatenKnooppunten1"}, std::pair{numeric, "LiggingStaven1"}}) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(name);
    menuItems_[name] = a;
    const std::string n = name;
    connect(a, &QAction::triggered, this, [this, n] { ClickMenu(n); });
  }
  // The actions of the menus themselves are entered too, so that a whole menu can be captioned,
  // enabled or hidden by name like a single entry.
  menuItems_["PlottenGeometrie1"] = plot->menuAction();
  menuItems_["Markeren1"] = mark->menuAction();
  menuItems_["Opennumeriekeinvoer1"] = numeric->menuAction();
  QAction* printKey = new QAction(this);
  printKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Ctrl+P works only while the focus is in this window or one of its children, so it does not
  // take the key from other windows of the program.
  printKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(printKey);
  connect(printKey, &QAction::triggered, this, &GeometryWindow2D::PrintPlot);
}

void GeometryWindow2D::LocalizeControls() {
  setToolTip(T(2091));
  auto hints = [this](auto const& specs) {
    for (const ButtonEntry& s : specs) buttons_[s.name]->setToolTip(T(s.hint));
  };
  hints(DocPanel1Buttons);
  hints(DocPanel2Buttons);
  hints(DocPanel3Buttons);
  hints(MarkPanelButtons);
  for (const MenuEntry& s : GeometryMenu) {
    if (s.name == nullptr) continue;
    QAction* a = menuItems_[s.name];
    a->setText(T(s.caption));
    if (s.hint != 0) a->setStatusTip(T(s.hint));
  }
  menuItems_["PlottenGeometrie1"]->setText(T(2092));
  // What the menu holds (1838 speaks of the envelope plots).
  menuItems_["PlottenGeometrie1"]->setStatusTip(T(9212));
  menuItems_["Markeren1"]->setText(T(2132));
  menuItems_["MarkerenStaven1"]->setText(T(2133));
  menuItems_["Markerenknopen1"]->setText(T(2134));
  menuItems_["Opennumeriekeinvoer1"]->setText(T(2137));
  menuItems_["CoordinatenKnooppunten1"]->setText(T(2138));
  menuItems_["LiggingStaven1"]->setText(T(60));
  parts_["DocPanel1"]->setWindowTitle(T(1946));
  parts_["DocPanel1"]->setToolTip(T(2117));
  parts_["DocPanel2"]->setWindowTitle(T(2114));
  parts_["DocPanel2"]->setToolTip(T(2117));
  buttons_["UndoButton"]->setToolTip(T(4349) + " (cltr-Z)");
  buttons_["RedoButton"]->setToolTip(T(4348) + " (cltr-Y)");
  upDown1_->setToolTip(T(4319));
  maskEdit1_->setToolTip(T(4319));
  parts_["Image5"]->setToolTip(T(4575));
  // parts_ holds plain QWidget pointers, so these casts rely on BuildControls having made both as
  // QToolButton.
  static_cast<QToolButton*>(parts_["BitBtn1"])->setText(T(364));
  static_cast<QToolButton*>(parts_["BitBtn2"])->setText(T(363));
}

// ---- The mode table on the widgets ------------------------------------------------------

void GeometryWindow2D::SetControlEnabled(std::string_view name, bool enabled) {
  // A name the mode table does not hold is ignored, before Mutable is asked for it.
  if (modes_->Controls().find(name) == modes_->Controls().end()) return;
  modes_->Mutable(name).Enabled = enabled;
  ApplyControls();
}

// Makes the widgets match the mode table, which is the master: a state set on a widget alone lasts
// only until the next call. A name is looked for among the buttons, then the menu entries, then
// the parts, and skipped when none has it. Parts take only the visibility from the table.
void GeometryWindow2D::ApplyControls() {
  for (const auto& [name, c] : modes_->Controls()) {
    if (auto b = buttons_.find(name); b != buttons_.end()) {
      b->second->setEnabled(c.Enabled);
      b->second->setVisible(c.Visible);
      b->second->setChecked(c.Checked);
    } else if (auto m = menuItems_.find(name); m != menuItems_.end()) {
      m->second->setEnabled(c.Enabled);
      m->second->setVisible(c.Visible);
      m->second->setChecked(c.Checked);
    } else if (auto p = parts_.find(name); p != parts_.end()) {
      p->second->setVisible(c.Visible);
    }
  }
  setWindowTitle(T(modes_->CaptionText));
  // Without a hint of its own, the drawing shows the window's tool tip.
  image1_->setToolTip(modes_->ImageHintText == 0 ? toolTip() : T(modes_->ImageHintText));
  label3_->setText(T(modes_->Label3Text));
  windows_.BeamInputButtonDown = modes_->Down("SpeedButton9");
  LayoutControls();
  UpdateCursor();
}

// The cursor of the active mode goes before the table's general ImageCursor. When both are 0, the
// drawing area gives up its own cursor and takes that of its parent.
void GeometryWindow2D::UpdateCursor() {
  int number = modes_->ModeCursor();
  if (number == 0) number = modes_->ImageCursor;
  if (number == 0)
    image1_->unsetCursor();
  else
    image1_->setCursor(ModeCursorPicture(number));
}

// Qt has already toggled a checkable button when this runs; ApplyControls then sets it to what the
// table decided. The widgets are brought up to date before the effects, because an effect can open
// a dialog that waits for the user or paint the picture.
void GeometryWindow2D::ClickButton(std::string_view name) {
  modes_->ClickButton(name);
  ApplyControls();
  RunEffects();
}

void GeometryWindow2D::ClickMenu(std::string_view name) {
  modes_->ClickMenu(name);
  ApplyControls();
  RunEffects();
}

void GeometryWindow2D::RunEffects() {
  std::vector<ModeEffect> effects;
  // The queue is emptied before the first effect runs. An effect can open a dialog with its own
  // event loop, and a click handled meanwhile queues and runs its own effects, without changing
  // the list walked here or repeating its entries.
  effects.swap(modes_->Effects);
  bool repaint = false;
  for (ModeEffect e : effects) {
    switch (e) {
      case ModeEffect::Repaint:
        // Only noted here: however many repaints were queued, there is one paint after the loop,
        // when the other effects have made their changes.
        repaint = true;
        break;
      case ModeEffect::OpenBeamSnapDialog:
        if (services_.hooks.openBeamSnapDialog) services_.hooks.openBeamSnapDialog();
        break;
      case ModeEffect::SmoothLinesOff:
        SmoothLinesChosen() = false;
        break;
      case ModeEffect::CloseBeamSnapDialog:
        if (services_.hooks.closeBeamSnapDialog) services_.hooks.closeBeamSnapDialog();
        break;
      case ModeEffect::ClearZoomRect:
        windows_.GeometryWindow.ZoomRectActive = false;
        break;
      case ModeEffect::ClearBeamPicks:
        ClearBeamPicks();
        break;
      case ModeEffect::ClearNodeDrag:
        edit_.DragArmed = edit_.Dragged = false;
        edit_.DragNode = 0;
        break;
      case ModeEffect::NodeClickAtPointer:
        // Pressing the button makes no node: a node comes from a click on
        // the drawing only.
        break;
      case ModeEffect::OpenLatticeDialog:
        OpenLatticeOrSnapDialog(true);
        break;
      case ModeEffect::OpenSnapDialog:
        OpenLatticeOrSnapDialog(false);
        break;
      case ModeEffect::OpenMarkDialog:
        OpenMarkDialog();
        break;
      case ModeEffect::OpenPlotOptions:
        OpenPlotOptions();
        break;
      case ModeEffect::ZoomIn:
        ZoomIn(session_.ZoomStep);
        break;
      case ModeEffect::ZoomOut:
        ZoomOut(session_.ZoomStep);
        break;
      case ModeEffect::CopyToClipboard:
        CopyToClipboard();
        break;
      case ModeEffect::Print:
        PrintPlot();
        break;
      case ModeEffect::LoadPortal:
        LoadPortal();
        break;
      case ModeEffect::SavePortal:
        SavePortal();
        break;
      case ModeEffect::ShowCoordinateWindow:
        if (services_.hooks.reopenCoordinateWindow) services_.hooks.reopenCoordinateWindow();
        break;
      case ModeEffect::ShowBeamWindow:
        if (services_.hooks.reopenBeamWindow) services_.hooks.reopenBeamWindow();
        break;
    }
  }
  // The crosshair's coordinates belong to node input.
  if (!modes_->Down(NodeInputButton)) {
    edit_.CrosshairShown = false;
    label2_->clear();
  }
  UpdateUndoButtons();
  if (repaint) FormPaint();
}

// Uses find because operator[] would add an empty entry for an unknown name. The caller gets null
// for such a name; MenuItem and Part do the same.
QToolButton* GeometryWindow2D::Button(std::string_view name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}
QAction* GeometryWindow2D::MenuItem(std::string_view name) const {
  auto it = menuItems_.find(name);
  return it == menuItems_.end() ? nullptr : it->second;
}
QWidget* GeometryWindow2D::Part(std::string_view name) const {
  auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : it->second;
}

// ---- Layout -------------------------------------------------------------------------------

QSize GeometryWindow2D::BoxSize() const {
  return scrollBox_->size();
}

// Works out each position anew from the window's present size and the visible buttons, so it can
// be called at any time: on a resize, on the first show and after each change of mode.
void GeometryWindow2D::LayoutControls() {
  if (client_ == nullptr) return;
  const int top = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), top);
  client_->setGeometry(0, top, width(), std::max(0, height() - top));
  const int w = client_->width(), h = client_->height();
  const ModeContext& x = modes_->Context();
  // Starting width of the bar: 272, or 297 with shear walls, and in a generator 330 or 355. Report
  // mode replaces it by 132.
  int docWidth = x.GenerationMode() ? (x.ShearWalls ? 355 : 330) : (x.ShearWalls ? 297 : 272);
  if (x.ReportMode) docWidth = 132;
  // The tool bar holds its visible buttons side by side.
  int bx = 2;
  for (const ButtonEntry& s : DocPanel1Buttons) {
    QToolButton* b = buttons_[s.name];
    if (modes_->Control(s.name).Visible) {
      b->move(bx, 3);
      bx += 25;
    }
  }
  // The bar is never narrower than its buttons: twelve visible ones bring bx to 2 + 12 * 25 = 302,
  // so a width of 272 grows to 304.
  docWidth = std::max(docWidth, bx + 2);
  parts_["DocPanel1"]->setGeometry(0, 0, docWidth, 32);
  parts_["DocPanel2"]->setGeometry(300, 36, 130, 32);
  parts_["DocPanel3"]->setGeometry(300, 36, 56, 32);
  parts_["Panel2"]->setGeometry(0, 36, 292, 34);
  parts_["Panel1"]->setGeometry(w - 217, 0, 80, 32);
  parts_["Panel3"]->setGeometry(w - 116, 0, 58, 32);
  // The labels fill the gap between the tool bar and Panel1. With w = 706 and docWidth = 304 they
  // start at 312 and are 706 - 217 - 304 - 12 = 173 wide; in a narrow window the width stops at 0
  // instead of turning negative.
  label1_->setGeometry(docWidth + 8, 2, std::max(0, w - 217 - docWidth - 12), 14);
  label2_->setGeometry(docWidth + 8, 16, std::max(0, w - 217 - docWidth - 12), 14);
  upDown1_->setGeometry(w - 239, 40, 18, 26);
  maskEdit1_->setGeometry(w - 220, 40, 60, 26);
  parts_["BitBtn1"]->setGeometry(w - 150, 40, 70, 26);
  parts_["BitBtn2"]->setGeometry(w - 76, 40, 70, 26);
  parts_["Image5"]->setGeometry(w - 14, h - 14, 12, 12);
  scrollBox_->setGeometry(0, 71, std::max(1, w - 4), std::max(1, h - 75));
}

void GeometryWindow2D::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutControls();
  // At factor 1 or less the drawing fills the box. Zoomed in, it keeps its larger size and only
  // the visible part changes.
  if (zoomFactor_ <= 1.0) SizeImageToBox();
  if (!settings_.PlotFontFixed) canvas_.PlotFontSize = GeometryPlotFontSize(image1_->size());
  // The drawing follows the new size at once, as after a zoom step.
  windows_.GeometryWindow.RefitRequested = true;
  // Resizes during the building and placing of the window do not paint; showEvent arranges the
  // first paint.
  if (paintedOnce_) FormPaint();
}

void GeometryWindow2D::SizeImageToBox() {
  image1_->resize(BoxSize());
}

void GeometryWindow2D::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!paintedOnce_) {
    LayoutControls();
    SizeImageToBox();
    // The first paint comes once the window has its size.
    QTimer::singleShot(0, this, [this] {
      // Another call may have painted before the timer fires, and then this one is not needed.
      // With the window as context, the timer is dropped if the window is deleted first.
      if (!paintedOnce_) FormPaint();
    });
  }
}

// ---- Painting -------------------------------------------------------------------------

void GeometryWindow2D::Defer(std::function<void()> action) {
  // The action hangs on the application, not on the window, so it still runs after the window is
  // gone. It must not rely on a bare this: FormPaint passes a QPointer and PaintNow only the user
  // interface.
  QTimer::singleShot(0, qApp, std::move(action));
}

bool GeometryWindow2D::Sounds() const {
  return settings_.SoundOnWarnings;
}

void GeometryWindow2D::FormPaint() {
  // A paint asked for during a paint is dropped, not postponed. Once closeEvent has begun nothing
  // is painted either, although closing the dialogs may still ask for it.
  if (painting_ || closing_) return;
  painting_ = true;
  Guarded([this] { PaintNow(); });
  painting_ = false;
  if (!plot_.Notices.empty()) {
    // Shown once the paint is over, never from inside it.
    QPointer<GeometryWindow2D> self(this);
    Defer([self] {
      // If the window was deleted before this runs, its notices went with it and nothing is shown.
      if (self) ShowPlotNotices(self->plot_, self->ui_);
    });
  }
}

void GeometryWindow2D::PaintNow() {
  JobDisplayState& d = state_.Display;
  // The pick marks last until the picture is painted anew.
  edit_.NodeMarks.clear();
  edit_.RedBeams.clear();
  edit_.BlueBeams.clear();
  // A paint only reads the job: the beam window sizes BeamNodes itself and
  // compares the whole job on Cancel, and the plot code checks every bound.
  const bool typingRow = services_.hooks.beamRowBeingTyped && services_.hooks.beamRowBeingTyped();
  if (!typingRow) {
    ++paintCount_;
    const GenerationWindows2D* gen = services_.generation;
    GeometryPaintInputs in;
    in.NodeInput = modes_->Down("SpeedButton8");
    in.PortalGeneratorOpen = gen != nullptr && gen->PortalGeneratorOpen();
    in.PlaneToolOpen = gen != nullptr && gen->PlaneDrawingToolOpen();
    // plot_ was given windows_ and canvas_ but not the session, so the session's present values
    // are copied in before each drawing.
    windows_.BeamHeightFactor = beamHeightFactor_;
    windows_.BeamInputButtonDown = modes_->Down("SpeedButton9");
    windows_.PortalCoupledNodes = session_.PortalCoupledNodes;
    windows_.PortalGenerationActive = session_.PortalGenerationActive;
    windows_.WallSupportWindowOpen = session_.WallSupportWindowOpen;
    windows_.WallSupportChosenWall = session_.WallSupportChosenWall;
    canvas_.SmoothLines = SmoothLinesChosen();
    // While printing, the plot goes to the target canvas_ holds. The screen picture and the refit
    // request stay untouched, so the request is not used up by the page.
    if (canvas_.PrintingPlot) {
      PaintGeometryPlot2D(plot_, d, in);
    } else {
      // At least 1 by 1 pixel, because a QImage without width or height is null and cannot be
      // painted on.
      const QSize size = image1_->size().expandedTo(QSize(1, 1));
      if (image_.size() != size) image_ = QImage(size, QImage::Format_ARGB32);
      image_.fill(Qt::white);
      {
        // The block ends the life of this object before the drawing area is asked to show the
        // image.
        const ScreenPaint screen(canvas_, image_, services_.screenTarget);
        PaintGeometryPlot2D(plot_, d, in);
      }
      windows_.GeometryWindow.RefitRequested = false;
      image1_->update();
      if (!windows_.BeamHeightControlsVisible) {
        maskEdit1_->hide();
        upDown1_->hide();
      }
    }
  }
  // The picture is drawn on its own, so a half-typed beam row, which only
  // keeps the window from drawing, does not keep this window open.
  if (d.SavePictureMode && !pictureWritten_) {
    // Set before writing, so that another paint before the window closes does not write the
    // picture a second time.
    pictureWritten_ = true;
    // During portal generation no picture is written, but the window still closes.
    if (!session_.PortalGenerationActive) {
      const std::string path = JobPicturePath(state_.JobFileName);
      if (!WriteJobPicture2D(job_, state_, path, image1_->size().expandedTo(QSize(1, 1)))) {
        // The message takes the user interface and not this, because the window may be closed and
        // deleted while the message is waiting or open.
        UserInterface& ui = ui_;
        Defer([&ui] {
          ui.Beep();
          ui.Show(MessageKind::Error, 4906, Text(4906));
        });
      }
    }
    // The window was opened for the picture; it closes once the paint is over.
    QTimer::singleShot(0, this, [this] { close(); });
  }
  paintedOnce_ = true;
}

// ---- Activation, zoom, pointer -------------------------------------------------------------

void GeometryWindow2D::FormActivate() {
  windows_.GeometryWindow.RefitRequested = true;
  // The first activation belongs to the opening, for which showEvent already arranges the paint;
  // only later ones paint here.
  if (activatedOnce_)
    FormPaint();
  else
    activatedOnce_ = true;
  rubberBandActive_ = false;
  UpdateCursor();
  const bool heights = settings_.ShowSectionHeight2D;
  maskEdit1_->setVisible(heights);
  upDown1_->setVisible(heights);
}

void GeometryWindow2D::ApplyZoom(const ZoomResult& r) {
  zoomFactor_ = r.factor;
  label1_->setText(Q(r.label));
  // The state goes into the mode table as well as onto the widgets: the widgets show it at once,
  // and the table keeps the next ApplyControls from undoing it.
  modes_->Mutable("SpeedButton2").Enabled = r.zoomOutEnabled;
  modes_->Mutable("UITzoemen1").Enabled = r.zoomOutEnabled;
  buttons_["SpeedButton2"]->setEnabled(r.zoomOutEnabled);
  menuItems_["UITzoemen1"]->setEnabled(r.zoomOutEnabled);
  // Above factor 1 the area takes the size in r.ranges and the box scrolls over it. Resizing the
  // area sends no resize event to this window, so the refit and the paint are asked for here.
  if (r.factor > 1.0)
    image1_->resize(r.ranges);
  else
    SizeImageToBox();
  windows_.GeometryWindow.RefitRequested = true;
  FormPaint();
}

void GeometryWindow2D::ZoomIn(double step) {
  const ZoomResult r = ZoomStepResult(zoomFactor_, step, true, BoxSize());
  // A step that is not accepted leaves the factor, the label and the picture as they are.
  if (r.accepted) ApplyZoom(r);
}

void GeometryWindow2D::ZoomOut(double step) {
  ApplyZoom(ZoomStepResult(zoomFactor_, step, false, BoxSize()));
}

void GeometryWindow2D::ResetZoom2D() {
  windows_.GeometryWindow.ZoomRectActive = false;
  rubberBandActive_ = false;
  // Only the factor is set. ApplyZoom does not read the ranges at factor 1, since the drawing is
  // fitted to the box then.
  ZoomResult r;
  r.factor = 1.0;
  ApplyZoom(r);
}

QRect GeometryWindow2D::RubberRect() const {
  if (!ZoomRectangleAccepted(rubberStart_, rubberEnd_)) return {};
  return QRect(rubberStart_, rubberEnd_);
}

void GeometryWindow2D::DrawingWheel(int angleDelta) {
  // A notch is 120; fine-grained wheels send parts of one, which add up to
  // a step instead of each zooming a whole step.
  if ((wheelDelta_ < 0) != (angleDelta < 0)) wheelDelta_ = 0;
  wheelDelta_ += angleDelta;
  // Three turns of 40 make one step at the third. A single turn of 300 makes two steps and leaves
  // 60 for the next event, unless that one goes the other way, which drops the remainder.
  while (wheelDelta_ >= WheelNotch) {
    wheelDelta_ -= WheelNotch;
    ZoomIn(WheelZoomStep);
  }
  while (wheelDelta_ <= -WheelNotch) {
    wheelDelta_ += WheelNotch;
    ZoomOut(WheelZoomStep);
  }
}

// ---- Beam heights ----------------------------------------------------------------------------

void GeometryWindow2D::BeamHeightTyped(const QString& text) {
  const std::optional<double> v = ParseBeamHeightText(text.toStdString());
  // Text that does not parse, as can happen halfway through typing, keeps the last factor and
  // picture.
  if (!v) return;
  beamHeightFactor_ = *v;
  FormPaint();
}

void GeometryWindow2D::BeamHeightArrowsMoved(int position) {
  beamHeightFactor_ = arrows_.Change(position);
  maskEdit1_->setText(Q(BeamHeightText(beamHeightFactor_)));
  FormPaint();
}

// ---- Printing and clipboard ----------------------------------------------------------------

void GeometryWindow2D::PrintPlot() {
  // The last argument draws the page by the same FormPaint as the screen; PaintNow chooses the
  // printing branch by canvas_.PrintingPlot.
  const bool printed = PrintPlotPage(this, canvas_, settings_, ui_, job_.Is2D(), services_.printDialog, [this] {
    windows_.GeometryWindow.RefitRequested = true;
    FormPaint();
  });
  if (!printed) return;
  windows_.GeometryWindow.RefitRequested = true;
  // Page and screen share mapping_, so after a print the scale is asked for anew before the screen
  // is painted. Without a print there is nothing to restore, and the function has already
  // returned.
  mapping_.RescalePlot = true;
  FormPaint();
}

void GeometryWindow2D::CopyToClipboard() {
  // Not deleted here: the clipboard takes ownership in setMimeData.
  auto* data = new QMimeData;
  if (settings_.VectorFormatToClipboard) {
    GeometryPaintInputs in;
    in.NodeInput = modes_->Down("SpeedButton8");
    const GenerationWindows2D* gen = services_.generation;
    in.PortalGeneratorOpen = gen != nullptr && gen->PortalGeneratorOpen();
    in.PlaneToolOpen = gen != nullptr && gen->PlaneDrawingToolOpen();
    // The drawing is rendered anew as SVG at the size of the screen picture. The bitmap is added
    // in either case, for programs that cannot take SVG.
    data->setData(QStringLiteral("image/svg+xml"),
                  RenderGeometrySvg(job_, state_, settings_, image_.size(), in));
  }
  data->setImageData(image_);
  QGuiApplication::clipboard()->setMimeData(data);
  if (Sounds()) ui_.Beep();
}

// ---- Portal files ----------------------------------------------------------------------------

bool GeometryWindow2D::TakePortalFileName(std::string& name) {
  // The file dialogs return an empty name for Cancel, which ends the action without a message.
  if (name.empty()) return false;
  // The folder is remembered before the name is checked, so after a refused name the next dialog
  // still opens in the folder the user chose.
  settings_.DefaultDirectory = QFileInfo(Q(name)).absolutePath().toStdString();
  if (!CheckPortalFileName(name)) {
    if (Sounds()) ui_.Beep();
    ui_.Show(MessageKind::Error, 2169, Text(2169));
    return false;
  }
  session_.PortalFileName = name;
  return true;
}

void GeometryWindow2D::LoadPortal() {
  const std::string folder = settings_.DefaultDirectory;
  std::string name;
  if (services_.choosePortalFile) {
    name = services_.choosePortalFile(false, folder, {});
  } else {
    // The filter is the part of text 2143 before its first '|', or the whole text when it has
    // none.
    name = QFileDialog::getOpenFileName(this, T(2144), Q(folder), T(2143).section('|', 0, 0))
               .toStdString();
  }
  if (!TakePortalFileName(name)) return;
  if (services_.generation != nullptr) services_.generation->ReadPortalFile(name, job_);
  windows_.GeometryWindow.RefitRequested = true;
  FormPaint();
}

void GeometryWindow2D::SavePortal() {
  const std::string proposed =
      session_.PortalFileName.empty() ? std::string("Naamloos") : session_.PortalFileName;
  // A default folder that no longer exists is replaced in the settings themselves, not just for
  // this dialog.
  if (!QFileInfo(Q(settings_.DefaultDirectory)).isDir())
    settings_.DefaultDirectory = state_.StartFolder;
  std::string name;
  if (services_.choosePortalFile) {
    name = services_.choosePortalFile(true, settings_.DefaultDirectory, proposed);
  } else {
    // The question below is the only one: the dialog's own would ask twice.
    name = QFileDialog::getSaveFileName(this, T(2145),
                                        QDir(Q(settings_.DefaultDirectory)).filePath(Q(proposed)),
                                        T(2143).section('|', 0, 0), nullptr,
                                        QFileDialog::DontConfirmOverwrite)
               .toStdString();
  }
  if (!TakePortalFileName(name)) return;
  if (!MayReplaceFile(ui_, name)) return;
  // Reached only when the name was taken and an existing file may be replaced. After a refusal the
  // flag keeps its value, so closeEvent can still offer to save.
  portalSaved_ = true;
  if (services_.generation != nullptr) services_.generation->WritePortalFile(name, job_);
}

// ---- Dialogs -------------------------------------------------------------------------------

void GeometryWindow2D::PlaceDialog(QWidget* dialog) {
  if (services_.placeChild)
    services_.placeChild(dialog);
  else
    dialog->show();
}

void GeometryWindow2D::OpenLatticeOrSnapDialog(bool lattice) {
  // Both dialogs set the snap size, so opening either one closes both. They have no parent, which
  // is why closeEvent has to close them as well.
  if (latticeDialog) latticeDialog->close();
  if (snapSizeDialog) snapSizeDialog->close();
  const GenerationWindows2D* gen = services_.generation;
  if (lattice) {
    latticeDialog = new LatticeDialog(state_.Display, job_.UnitSystem,
                                      gen != nullptr && gen->PortalGeneratorOpen(),
                                      gen != nullptr ? gen->GenerationDirection() : 2,
                                      gen != nullptr && gen->PlaneDrawingToolOpen(), ui_);
    PlaceDialog(latticeDialog);
  } else {
    snapSizeDialog = new SnapSizeDialog(state_.Display, job_.UnitSystem, ui_);
    PlaceDialog(snapSizeDialog);
  }
}

void GeometryWindow2D::OpenMarkDialog() {
  if (Markeren2D) Markeren2D->close();
  // Mode 1 marks beams and takes the beam count as its range; any other mode takes the node count.
  const int mode = modes_->MarkMode;
  const int count = mode == 1 ? job_.BeamCount : job_.NodeCount;
  Markeren2D = new MarkDialog(
      mode, count, state_.Display, [this] { FormPaint(); }, this, this);
  Markeren2D->show();
}

void GeometryWindow2D::OpenPlotOptions() {
  if (plotOptionsDialog) plotOptionsDialog->close();
  // The targets point at this window's own members and at the services. The dialog is made a child
  // of the window, so it is not left in use after them.
  PlotOptionsDialog::Targets t;
  t.display = &state_.Display;
  t.settings = &settings_;
  t.store = services_.store;
  t.windows = &windows_;
  t.smoothLines = &SmoothLinesChosen();
  t.sectionWarningPending = &state_.SectionWarningPending;
  // Shear walls count only when their calculation is switched on and the job has at least one.
  t.jobHasWalls = job_.CalculateShearWalls && job_.ShearWallCount > 0;
  t.geometryPlot = state_.PlotKind == PlotGeometry;
  t.showBeamHeightControls = [this](bool on) {
    maskEdit1_->setVisible(on);
    upDown1_->setVisible(on);
  };
  t.repaint = [this] { FormPaint(); };
  plotOptionsDialog = new PlotOptionsDialog(std::move(t), this);
  windows_.OptionsDialogOpen = true;
  connect(plotOptionsDialog, &QObject::destroyed, this,
          [this] { windows_.OptionsDialogOpen = false; });
  plotOptionsDialog->show();
}

// ---- Closing -------------------------------------------------------------------------------

bool GeometryWindow2D::CheckBeamsAndClose() {
  // A beam whose end nodes are equal keeps the window open: the message is shown, the beam window
  // comes back for the correction and the result is false. A plain close() does not make this
  // test.
  if (const std::optional<std::string> message = EqualEndNodesMessage(job_)) {
    if (Sounds()) ui_.Beep();
    ui_.Show(MessageKind::Error, 416, *message);
    if (services_.hooks.reopenBeamWindow) services_.hooks.reopenBeamWindow();
    return false;
  }
  if (session_.CheckCrossingOnClose && services_.hooks.checkCrossingBeams)
    services_.hooks.checkCrossingBeams(job_);
  close();
  return true;
}

void GeometryWindow2D::closeEvent(QCloseEvent* event) {
  // closing_ is set before the questions and dialogs below, which can let another close event in.
  // That one is accepted at once, so nothing is asked or added to the job twice.
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  GenerationWindows2D* gen = services_.generation;
  // An unsaved drawing of a generator may still be saved as a portal file.
  auto offerSave = [this](int question) {
    // Asks only about a drawing that was changed and not saved. No clears the file name, so the
    // next save proposes Naamloos again.
    if (portalSaved_ || !session_.GeometryModified) return;
    if (ui_.Ask(MessageKind::Warning, question, Text(question), Buttons::YesNo) == Answer::Yes)
      SavePortal();
    else
      session_.PortalFileName.clear();
  };
  if (gen != nullptr && gen->PortalGeneratorOpen()) {
    gen->ReleaseGenerator();
    offerSave(2088);
    // The coupling beams enter the job after the offer to save, so a portal file written there
    // holds the drawing without them.
    AddPortalCouplingBeams(job_, session_);
    if (job_.Is3D()) gen->SetBeamPropertiesPortalBox(true);
  } else if (gen != nullptr && gen->PlaneDrawingToolOpen()) {
    gen->ReleaseGenerator();
    offerSave(2089);
    if (job_.Is3D()) gen->SetBeamPropertiesPortalBox(false);
  }
  if (services_.setPlotCommandEnabled) services_.setPlotCommandEnabled(true);
  RefreshDeviatedCoordinates(job_);
  session_.SavedBeamHeightFactor = beamHeightFactor_;
  for (QWidget* dialog : std::initializer_list<QWidget*>{latticeDialog, snapSizeDialog, Markeren2D,
                                                         nodePropertiesDialog, beamPropertiesDialog,
                                                         plotOptionsDialog})
    if (dialog != nullptr) dialog->close();
  if (services_.hooks.closeBeamSnapDialog && modes_->Down("SpeedButton9"))
    services_.hooks.closeBeamSnapDialog();
  // These modes belong to this one window; they are reset so that the next plot does not start in
  // them.
  state_.Display.ResultPlot2D = false;
  state_.Display.SavePictureMode = false;
  session_.PlotForReportMode = false;
  if (geometry2D == this) geometry2D = nullptr;
  ClearOpenGeometryWindowLink2D(this);
  event->accept();
}

// ---- Opening and installing ------------------------------------------------------------------

GeometryWindow2D* OpenGeometryWindow2D(const GeometryWindowServices& services, bool savePicture) {
  // Null means that nothing was opened: a window is open already, a required service is missing,
  // or the job is not 2D and no generator is open. Testing the services here keeps the constructor
  // from throwing.
  if (geometry2D) return nullptr;
  if (services.job == nullptr || services.state == nullptr || services.ui == nullptr)
    return nullptr;
  const GenerationWindows2D* gen = services.generation;
  const bool generation =
      gen != nullptr && (gen->PortalGeneratorOpen() || gen->PlaneDrawingToolOpen());
  if (!services.job->Is2D() && !generation) return nullptr;
  // Set at each opening, and before the window is made, because the first paint reads it: with
  // true, PaintNow writes the picture file and closes the window.
  services.state->Display.SavePictureMode = savePicture;
  auto* window = new GeometryWindow2D(services);
  PlaceChildOrShow(services.placeChild, window);
  return window;
}

namespace {
// The services of the installed window, for OpenProgramGeometryWindow2D.
std::unique_ptr<GeometryWindowServices> programServices;
// programServices and the registered commands hold plain pointers to this object, so it has to
// outlive their use.
std::unique_ptr<ProgramGenerationWindows2D> programGeneration;
}  // namespace

GeometryWindow2D* OpenProgramGeometryWindow2D() {
  // Null before InstallGeometryWindow2D has run, and again once the main window is destroyed.
  return programServices ? OpenGeometryWindow2D(*programServices, false) : nullptr;
}

// Job, state, user interface and main window are kept by address in the services and commands, so
// they must live as long as the windows opened through them.
void InstallGeometryWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                             GeometryInputHooks hooks) {
  // A new wall mesh is shown whole in an open geometry window.
  ProgramWallMesher().MeshShown = [] {
    // The window is looked up at the time of the call, so the callback serves whichever one is
    // open then and does nothing without one.
    if (!geometry2D) return;
    geometry2D->ResetZoom2D();
    geometry2D->requestRepaint();
  };
  GeometryWindowServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  services.hooks = std::move(hooks);
  WindowHost* m = &main;
  services.setPlotCommandEnabled = [m](bool enabled) {
    for (std::string_view name : {"plotGeometrie1", "ToolButton7"})
      if (QAction* a = m->MenuAction(name)) a->setEnabled(enabled);
  };
  services.inputMenuEnabled = [m] {
    QAction* input = m->MenuAction("InvoerControle");
    // A main window without this menu entry counts as allowing input. The constructor turns false
    // into the view-only mode.
    return input == nullptr || input->isEnabled();
  };
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  services.checkMenuItem = [m](std::string_view item) { m->Items().SetItemChecked(item, true); };
  // The generation windows get AppGeometrySession directly. services.session stays null and
  // Completed fills in the same object, so both sides work on one session.
  programGeneration = std::make_unique<ProgramGenerationWindows2D>(
      state, AppGeometrySession(), ui, [m] { m->Items().UpdateUnitsCaptions(); });
  SetProgramGenerationWindows(programGeneration.get());
  services.generation = programGeneration.get();
  for (std::string_view name : {"plotGeometrie1", "ToolButton7"}) {
    // The command keeps its own copy of the services, since the local one is gone when this
    // function returns.
    main.RegisterItemCommand(std::string(name), JobKinds::Both, [services, &state] {
      state.PlotKind = PlotGeometry;
      OpenGeometryWindow2D(services, false);
    });
  }
  programServices = std::make_unique<GeometryWindowServices>(services);
  // The services point into the main window: they go with it.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [] {
    // The users go first: the services with their pointer, then the program-wide link, and only
    // then the object itself.
    programServices.reset();
    SetProgramGenerationWindows(nullptr);
    programGeneration.reset();
  });
  QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, main.MainWidget(),
                   [](QMdiSubWindow* sub) {
                     // Qt also sends this signal with null, when no window is active any more.
                     // Other child windows are passed over by comparing the frame's content with
                     // the open geometry window.
                     if (sub != nullptr && geometry2D && sub->widget() == geometry2D.data())
                       geometry2D->FormActivate();
                   });
}

}  // namespace quorv
