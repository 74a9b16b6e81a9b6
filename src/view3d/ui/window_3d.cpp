/*
 * Window3D draws a job's frame in 3D and reports mouse input on the picture. The constructor
 * prepares the shared job, program and view state, then builds, names and fills the controls. A
 * resize lays them out, sizes the picture and calls FormPaint, which runs one pass into image_;
 * DrawingArea3D then copies that image to the screen. Controls are reached by name through parts_,
 * menuItems_ and edits_, so they must be built before anything else touches them. InstallWindow3D
 * wires the program's commands and the link to the single open window, which PlotGeometrie3D
 * tracks.
 */
#include "view3d/ui/window_3d.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "beamprops3d/ui/beam_props_links_3d.h"
#include "draw2d/geometry_window_logic.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"
#include "draw2d/program_generation_windows.h"
#include "draw2d/screen_paint.h"
#include "loadcases/load_case_services.h"
#include "grids/ui/child_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "input2d/ui/crossing_search_host.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/window_placement.h"
#include "model/user_interface.h"
#include "plotwindow2d/load_result_window_model.h"
#include "render3d/view_state_3d.h"
#include "render3d/visible_beams_3d.h"
#include "view3d/ui/eigenmode_animation_3d.h"
#include "view3d/ui/visible_beams_window_3d.h"
#include "view3d/ui/window_3d_click.h"
#include "view3d/view_layout_3d.h"

namespace quorv {

// The one open 3D window, or null. The constructor sets it and closeEvent clears it, before the
// widget itself is deleted, so a new window can be opened while the old one still waits for its
// deletion.
QPointer<Window3D> PlotGeometrie3D;

namespace {

// Factor from radians to degrees: the view state holds the eye angle in radians and box 10 shows
// degrees. Multiply for the box, divide when reading it back, so pi/4 shows as 45.
constexpr double Degrees = 180.0 / std::numbers::pi;
// Width kept free at the right of the client area. LayoutControls places the column at the client
// width minus this, and the minimum window width includes it.
constexpr int RightColumn = 180;

// Asks the result flag alone, not PlotKind. PlotJob uses a wider test that also counts beam
// forces, displacements and eigenmodes as results.
bool IsResultKind(const ProgramState& s) {
  return s.Display.ResultPlot3D;
}

// One tool button. The order of the table is the order from left to right within a panel, and a
// hint of 0 means that LocalizeControls takes no hint text from the table. The number of entries
// for a tool bar panel must agree with the count that LayoutControls passes for its width.
struct ButtonEntry {
  const char* panel;
  const char* name;
  int hint;
  const char* glyph;
  bool checkable;
};

// The tool buttons by panel, with their hints and faces.
constexpr ButtonEntry ToolButtons[] = {
    {"DocPanel1", "SpeedButton8", 1927, "+", false},
    {"DocPanel1", "SpeedButton9", 1928, "\u2212", false},
    {"DocPanel1", "SpeedButton10", 1929, "C", false},
    {"DocPanel1", "SpeedButton11", 2108, "O", false},
    {"DocPanel1", "SpeedButton12", 1930, "P", false},
    {"Panel3", "SpeedButton1", 3402, "B", true},
    {"Panel3", "SpeedButton2", 3404, "G", false},
    {"Panel3", "SpeedButton3", 3152, "S", true},
    {"Panel3", "SpeedButton4", 3153, "H", true},
    {"Panel3", "SpeedButton25", 3445, "R", false},
    {"Panel3", "FEMenuSpeedButton2", 4201, "#", true},
    {"Panel4", "SpeedButton5", 3406, "F", true},
    {"Panel4", "SpeedButton6", 3407, "P", true},
    {"Panel8", "SpeedButton13", 3433, "L", true},
    {"Panel9", "SpeedButton14", 3434, "q", true},
    {"Panel9", "SpeedButton15", 3435, "F", true},
    {"Panel9", "SpeedButton16", 3436, "T", true},
    {"Panel9", "SpeedButton17", 3437, "A", true},
    {"Panel10", "SpeedButton18", 3438, "K", true},
    {"Panel11", "SpeedButton19", 3439, "X", true},
    {"Panel11", "SpeedButton20", 3440, "Y", true},
    {"Panel11", "SpeedButton21", 3441, "Z", true},
    {"Panel11", "SpeedButton22", 3442, "x", true},
    {"Panel11", "SpeedButton23", 3443, "y", true},
    {"Panel11", "SpeedButton24", 3444, "z", true},
    {"Panel12", "SpeedButton7", 3427, "V", false},
    {"Panel7", "SpeedButton26", 4233, "T", true},
    {"Panel17", "UndoButton", 0, "\u21b6", false},
    {"Panel17", "RedoButton", 0, "\u21b7", false},
    {"Panel19", "SpeedButton27", 4455, "X", true},
    {"Panel19", "SpeedButton28", 4455, "Y", true},
    {"Panel19", "SpeedButton29", 4455, "Z", true},
};

// One row of the plot menu. A null name stands for a separator, which gets no action and no text,
// and a hint of 0 means no status tip.
struct MenuEntry {
  const char* name;
  int caption;
  int hint;
};
constexpr MenuEntry MenuItems[] = {
    {"INzoemen1", 1910, 0},
    {"UITzoemen1", 1912, 0},
    {"NaarKlembord1", 1839, 0},
    {"tekenopties1", 1914, 0},
    {"NaarPrinter1", 1841, 0},
    {nullptr, 0, 0},
    {"Staafinvoermode1", 3403, 3402},
    {"Ruimtelijkegeneratie1", 3405, 3404},
    {"OpleggingenInvoeren1", 3409, 3410},
    {"Vasteondersteuning1", 3411, 3412},
    {"Scharnierendeondersteuning1", 3413, 3414},
    {"Invoerenscharnieren1", 3415, 3416},
};

// The camera picture beside the eye angle: a small camera looking at the
// frame, drawn here rather than shipped as a file.
QPixmap CameraPicture3D() {
  // The fill comes before any drawing because a new pixmap holds undefined pixels.
  QPixmap picture(44, 28);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The outlines use half coordinates, so that a pen one pixel wide covers whole pixels instead of
  // being smeared over two by the antialiasing.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(90, 90, 90));
  p.drawRoundedRect(QRectF(2.5, 8.5, 26, 17), 2, 2);  // body
  p.drawRect(QRectF(7.5, 5.5, 8, 3));                // viewfinder
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(15.5, 17), 5.5, 5.5);  // lens
  p.setBrush(QColor(120, 170, 230));
  p.drawEllipse(QPointF(15.5, 17), 2.5, 2.5);
  // The opening of the view in front of the lens.
  p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
  p.drawLine(QPointF(29, 13), QPointF(42, 5));
  p.drawLine(QPointF(29, 21), QPointF(42, 27));
  return picture;
}

// The window's place among the child windows, kept between openings.
const QString WindowPlaceKey3D = QStringLiteral("window3D/geometry");

// Beside the settings the window reads, so that a store of its own (a
// test's) keeps the place too.
QString WindowPlaceFile3D(const Window3DServices& services) {
  // A file named outright wins, then the folder of the given store, then that of the program's
  // store. OpenWindow3D passes services whose store may still be null and closeEvent passes
  // completed ones; the fallback here makes both reach the same file.
  if (!services.placeFile.isEmpty()) return services.placeFile;
  const SettingsStore& store = services.store != nullptr ? *services.store : AppSettingsStore();
  return QFileInfo(store.FilePath()).absolutePath() + QStringLiteral("/SettingsQuorvel.ini");
}

// A radio button whose text is longer than the button (the German "all
// directions" item) gets a smaller font, down to 6 points, so that it is
// read whole.
void FitButtonText3D(QAbstractButton& button) {
  // Starts from the parent's font and not the button's own, which an earlier call may have made
  // smaller. Otherwise the text could shrink with each layout but not grow back when the language
  // or the room changes.
  QFont font = button.parentWidget() != nullptr ? button.parentWidget()->font() : button.font();
  // The room for text is the button's width less the radio mark, its spacing and 2 pixels. With a
  // mark of 16 and a spacing of 4, a button 170 wide leaves 148 for the text.
  const int indicator = button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                        button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) + 2;
  const int room = button.width() - indicator;
  // Goes down in steps of half a point, so a 9 point font takes at most six steps to reach 6. A
  // font set in pixels reports a point size of -1 and is left as it is.
  while (QFontMetrics(font).horizontalAdvance(button.text()) > room && font.pointSizeF() > 6.0)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  button.setFont(font);
}

// The mode hint above the picture: a wrapped text that needs more lines than
// the hint's two-line room (the beam-input hint in every language) is drawn
// in a smaller font, down to 6 points, instead of being cut at the top and
// bottom.
class FittedHintLabel3D : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // Draws the text itself in place of QLabel's own painting. The smaller font stays in a local
  // copy: setting it on the widget would ask for another paint from within a paint, and the next
  // one would start from the reduced size.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont font = this->font();
    const QRect room = contentsRect();
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;
    // The height is measured with the same wrapping flags as the drawing uses, so the text that
    // passes this test breaks into the same lines below.
    while (font.pointSizeF() > 6.0 &&
           QFontMetrics(font).boundingRect(room, flags, text()).height() > room.height())
      font.setPointSizeF(font.pointSizeF() - 0.5);
    painter.setFont(font);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, flags, text());
  }
};

}  // namespace

// ---- Drawing area ---------------------------------------------------------------------

DrawingArea3D::DrawingArea3D(Window3D& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  setObjectName("Image1");
  // Without tracking, Qt sends move events only while a button is held, and the cursor over the
  // picture could not follow what lies under it.
  setMouseTracking(true);
}

// Copies the finished image and runs no plot pass. White shows where the widget is larger than the
// image, as between a resize and the next pass. The overlay is painted on the widget, so it leaves
// image_ untouched and can be dropped without drawing the plot again.
void DrawingArea3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, owner_.Image());
  if (owner_.Overlay()) owner_.Overlay()(painter);
}

// The image is drawn at 0,0 without scaling, so a widget position is also a pixel of the picture.
// The four mouse handlers pass it on as it comes, and scrolling needs no correction.
void DrawingArea3D::mousePressEvent(QMouseEvent* event) {
  owner_.HandlePicturePress(event->button(), event->position().toPoint());
}

void DrawingArea3D::mouseMoveEvent(QMouseEvent* event) {
  owner_.TrackPictureCursor(event->position().toPoint());
}

void DrawingArea3D::mouseReleaseEvent(QMouseEvent* event) {
  owner_.HandlePictureRelease(event->button(), event->position().toPoint());
}

void DrawingArea3D::mouseDoubleClickEvent(QMouseEvent* event) {
  owner_.HandlePictureDoubleClick(event->button(), event->position().toPoint());
}

// With the pointer gone no further move event arrives, so the cursor must be put back here.
void DrawingArea3D::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  owner_.ResetPictureCursor();
}

// ---- Creation -------------------------------------------------------------------------

namespace {
// Fills the optional services with the program's own objects and insists on the three that have no
// default. It runs while services_ is being initialised, because the references that follow it in
// the initialiser list dereference these pointers.
Window3DServices Completed(Window3DServices s) {
  if (s.settings == nullptr) s.settings = &AppSettings();
  if (s.store == nullptr) s.store = &AppSettingsStore();
  if (s.view == nullptr) s.view = &AppView3DState();
  // OpenWindow3D tests the same three pointers and returns null before it gets here, so the
  // exception concerns code that constructs the window directly.
  if (s.job == nullptr || s.state == nullptr || s.ui == nullptr)
    throw std::invalid_argument("the 3D window needs a job, a state and a user interface");
  return s;
}
}  // namespace

// Works in a fixed order: shared state, settings, controls, texts, starting values, view controls.
// FillControls depends on the settings read before it and on the widgets made by BuildControls.
// The first paint comes later, with the first resize event.
Window3D::Window3D(Window3DServices services, QWidget* parent)
    : QWidget(parent),
      services_(Completed(std::move(services))),
      job_(*services_.job),
      state_(*services_.state),
      view_(*services_.view),
      ui_(*services_.ui),
      settings_(*services_.settings) {
  setObjectName("PlotGeometrie3D");
  setAttribute(Qt::WA_DeleteOnClose);
  InitClickInput();
  TData3Dplot& p = state_.Plot3D;
  JobDisplayState& d = state_.Display;
  const int kind = state_.PlotKind;

  // 1-2: the earthquake tab; the section-height scale of the dynamic plots.
  earthquakeTabCount_ = job_.Earthquake.SwitchedOn ? 1 : 0;
  // Proposes a scale only when none is set; the negated test also catches NaN. It is a twentieth
  // of the diagonal of the box around the nodes, rounded and at least 1. Nodes spanning 60 by 80
  // by 0 give a diagonal of 100 and a scale of 5; a diagonal of 4 gives 0.2 and so 1.
  if (kind == PlotGeometry || kind == PlotEigenmodes3D) {
    double& scale = job_.PlotLayout3D.SectionHeightScale;
    if (!(scale > 0.0)) {
      scale = 1.0;
      if (!job_.StaticCalculation3D && job_.NodeCount > 0) {
        // The limits start inverted, so that the first node replaces both the lower and the upper
        // one of each axis.
        std::array<double, 6> box{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
        // The node count and the coordinate list are separate values, so the loop stops at the
        // shorter of the two.
        const auto n = std::min(static_cast<std::size_t>(job_.NodeCount), job_.NodeCoords.size());
        for (std::size_t i = 0; i < n; ++i)
          for (std::size_t k = 0; k < 3; ++k) {
            box[2 * k] = std::min(box[2 * k], job_.NodeCoords[i][k]);
            box[2 * k + 1] = std::max(box[2 * k + 1], job_.NodeCoords[i][k]);
          }
        const double diagonal = std::hypot(box[1] - box[0], box[3] - box[2], box[5] - box[4]);
        scale = std::max(1.0, static_cast<double>(RoundHalfEven(0.05 * diagonal)));
      }
    }
  }
  // Asks the next pass to write the eye angle into box 10; PaintOn clears the flag once it has
  // done so.
  p.EyeAngleToEdit = true;
  // Both kinds of numbers start switched on and are taken back further down for the plot kinds
  // that would be too crowded or do not concern them.
  d.ShowNodeNumbers = true;
  d.ShowBeamNumbers = true;
  // What the view kept of another job does not carry over.
  StartViewOfNewJob3D(p, view_);
  // 3-6.
  view_.Window3DOpen = true;
  view_.SaveReferenceView3D = true;
  // Stays false until PaintOn has finished a pass.
  view_.WindowPainted3D = false;
  p.CameraShown = false;
  p.UserViewFixed.fill(false);
  p.ViewEditsChanged = false;
  p.MarkBeamOn3D = false;
  // 8: the input windows show the first case.
  if (services_.setInputWindowCaseTabs) services_.setInputWindowCaseTabs(0, 2);
  // Matches the first tab that FillTabs selects. The two numbers passed above are tab 0 and
  // direction 2, and FillControls checks the same direction button.
  job_.LoadCaseIndex = 0;
  // 12-13.
  if (services_.setItemEnabled)
    for (std::string_view item : {"plotGeometrie1", "ToolButton7"}) services_.setItemEnabled(item, false);
  // Remembered so that closeEvent can put this menu item back as it was found. Without a way to
  // ask, it counts as enabled.
  totalFrameMenuState_ = services_.itemEnabled ? services_.itemEnabled("Totalequorvel1") : true;
  canvas_.PrintingPlot = false;
  canvas_.PlotFontName = settings_.PlotFontName.empty() ? "Arial" : settings_.PlotFontName;
  // Without a layout that has been read, the picture starts whole and centred. The first resize
  // then sets PlotLayoutRead, which lets FormActivate apply the view kept in the job.
  if (!d.PlotLayoutRead) {
    p.Zoom3D = 1.0;
    p.ViewFlag = 0;
    p.PanX3D = p.PanY3D = 0.0;
  }
  // 15: numbers by plot kind.
  if (IsResultKind(state_) || kind == PlotBeamForces) {
    d.ShowNodeNumbers = d.ShowBeamNumbers = false;
  } else if (kind == PlotNodalLoads) {
    d.ShowBeamNumbers = false;
  } else if (kind == PlotBeamLoads) {
    d.ShowNodeNumbers = false;
  }
  // 20: opening the window shows the whole frame when nothing would show.
  ShowAllBeamsWhenNone3D(job_);
  // 22.
  SettingsStore& store = *services_.store;
  // These reads must come before FillControls, which looks at ShowSectionHeight3D to decide on the
  // section height box.
  ReadPlotColourSettings(store, settings_);
  ReadLoadScale3DSetting(store, settings_);
  ReadLoadValues3DSetting(store, settings_);
  ReadPlot3DSettings(store, d, settings_);
  // The unscaled pen width. SizePicture computes each new width from this value, so repeated
  // resizing does not add up, and closeEvent restores it. A saved width of 2 in a scroll box 1100
  // wide gives 1100 / 550 * 2 = 4; the result does not go under 3.
  savedPenWidth_ = canvas_.PlotPenWidth;

  // A new window makes its first proposal of the multiplying factor and
  // starts a swing of the eigenmode afresh.
  view_.MagnifierSet3D = false;
  view_.AnimationPrimed3D = false;
  // Must exist before the first pass, as PaintOn hands it the context of an eigenmode plot, and
  // before the timer below can be started.
  animation_ = new EigenmodeAnimation3D(*this);
  BuildControls();
  LocalizeControls();
  FillControls();
  BuildViewControls();
  if (kind == PlotEigenmodes3D && state_.AnimateEigenmodes && !PlotJob().StaticCalculation3D)
    animation_->Timer2().start();
  // The window is not visible yet, so Qt holds the resize event back until just before it is
  // shown. That event does the first layout and the first paint.
  resize(1000, 700);
  // Registered only once the controls stand, so that calls through the link do not meet a
  // half-built window.
  PlotGeometrie3D = this;
  RefreshModeHint3D();
  InitEditHistory();
}

Window3D::~Window3D() {
  // The lattice window reaches back into this one while it goes.
  if (WaardeCoordinaat) delete WaardeCoordinaat.data();
  // Override cursors form a stack in Qt; one that this window still holds would otherwise stay on
  // the whole application.
  if (screenCursorHeld_) QGuiApplication::restoreOverrideCursor();
  // By now the pointer may name a newer window, opened after this one's close, and that
  // registration must stay.
  if (PlotGeometrie3D == this) PlotGeometrie3D = nullptr;
}

// Creates the child widgets and connects their signals. Places and texts mostly come later, from
// LayoutControls and LocalizeControls, so a new control needs an entry there as well.
void Window3D::BuildControls() {
  menuBar_ = new QMenuBar(this);
  client_ = new QWidget(this);
  // Gives a widget its object name and enters it in parts_ under the same name. Later code finds
  // it there and casts it to the type made here, so a name may not change its widget type without
  // its users. Reading an unknown name with [] would add a null entry.
  auto part = [this](QWidget* w, const char* name) {
    w->setObjectName(name);
    parts_[name] = w;
    return w;
  };
  auto panel = [&](const char* name) {
    auto* w = new QFrame(client_);
    w->setFrameShape(QFrame::NoFrame);
    return part(w, name);
  };
  auto label = [&](QWidget* parent, const char* name) {
    return static_cast<QLabel*>(part(new QLabel(parent), name));
  };
  // The panels come first because the tool buttons below take theirs from parts_ as parent.
  for (const char* name : {"DocPanel1", "Panel3", "Panel4", "Panel8", "Panel9", "Panel10", "Panel11",
                           "Panel12", "Panel17", "Panel19", "Panel14", "Panel15", "Panel6",
                           "Panel2", "Panel1", "Panel5", "Panel7", "Panel13", "Panel20", "Bevel6"})
    panel(name);
  static_cast<QFrame*>(parts_["Bevel6"])->setFrameShape(QFrame::StyledPanel);
  // The next free x position for each panel. Buttons are 26 wide in steps of 27, so they stand at
  // 2, 29, 56 and so on. LayoutControls later moves the ones in Panel7 and Panel19.
  std::map<std::string, int> next;
  for (const ButtonEntry& b : ToolButtons) {
    auto* button = new QToolButton(parts_[b.panel]);
    part(button, b.name);
    button->setText(QString::fromUtf8(b.glyph));
    button->setCheckable(b.checkable);
    button->setAutoRaise(true);
    int& x = next[b.panel];
    button->setGeometry(x + 2, 3, 26, 26);
    x += 27;
  }
  connect(static_cast<QToolButton*>(parts_["SpeedButton7"]), &QToolButton::clicked, this,
          [this] { OpenVisibleBeams(); });
  // Looks the button up at the time of connecting, so it may be used only for names already made
  // by the loop above.
  const auto onClick = [this](const char* name, auto action) {
    connect(static_cast<QToolButton*>(parts_[name]), &QToolButton::clicked, this, action);
  };
  onClick("SpeedButton8", [this] { ZoomIn(); });
  onClick("SpeedButton9", [this] { ZoomOut(); });
  onClick("SpeedButton10", [this] { CopyToClipboard(); });
  onClick("SpeedButton11", [this] { OpenPlotOptions(); });
  onClick("SpeedButton12", [this] { PrintPlot(); });
  // The lattice menu, which the plane button pops up when it goes down.
  {
    auto* lattice = static_cast<QToolButton*>(parts_["FEMenuSpeedButton2"]);
    auto* menu = new QMenu(lattice);
    latticeMenu_ = menu;
    menu->setObjectName("PopupMenu1");
    const char* names[] = {"XYvlak1", "XZvlak1", "YZvlak1"};
    // The lambda keeps its own copy of kind, 1 to 3 in the order of the names. The same number
    // picks the caption in LocalizeControls.
    for (int kind = 1; kind <= 3; ++kind) {
      QAction* a = menu->addAction(QString());
      a->setObjectName(names[kind - 1]);
      menuItems_[names[kind - 1]] = a;
      connect(a, &QAction::triggered, this, [this, kind] { OpenLatticeWindow(kind); });
    }
  }

  label(client_, "Label9");
  // The view boxes.
  QWidget* bevel = parts_["Bevel6"];
  label(bevel, "Label3");
  label(bevel, "Label4");
  label(bevel, "Label5");
  label(bevel, "Label6");
  // Boxes 1 to 9, and 10 further down, enter edits_, where EditText and SetEditText look them up
  // by number. The factor box Edit12 is not put there, and SetEditText handles its number apart.
  for (int n = 1; n <= 9; ++n) {
    auto* e = new QLineEdit(bevel);
    const std::string name = "Edit" + std::to_string(n);
    part(e, name.c_str());
    edits_[n] = e;
  }
  for (int n = 3; n <= 11; ++n) {
    auto* s = new QSlider(Qt::Horizontal, bevel);
    const std::string name = "TrackBar" + std::to_string(n);
    part(s, name.c_str());
    // Sliders 3 to 5 run from 0 to 10 with 5 as their middle, 6 to 11 from -10 to 10 with 0 as
    // theirs. Rescale puts back these same middle positions, so the two places must be changed
    // together.
    s->setRange(n <= 5 ? 0 : -10, 10);
    s->setValue(n <= 5 ? 5 : 0);
  }
  for (const char* name : {"BitBtn4", "BitBtn5", "BitBtn6"}) {
    auto* b = new QToolButton(bevel);
    part(b, name);
  }
  QWidget* p13 = parts_["Panel13"];
  auto* tb12 = new QSlider(Qt::Vertical, p13);
  part(tb12, "TrackBar12");
  tb12->setRange(0, 30);
  tb12->setValue(15);
  auto* e10 = new QLineEdit(p13);
  part(e10, "Edit10");
  edits_[10] = e10;
  for (const char* name : {"Label16", "Label7", "Label1", "Label10"}) label(p13, name);
  // Camera picture.
  label(client_, "Label3D1");
  static_cast<QLabel*>(parts_["Label3D1"])->setPixmap(CameraPicture3D());
  parts_["Label3D1"]->setCursor(Qt::PointingHandCursor);
  label(client_, "Label2");
  // Cases.
  tabSet_ = new QTabBar(client_);
  part(tabSet_, "TabSet1");
  tabSet_->setShape(QTabBar::RoundedSouth);
  tabSet_->setExpanding(false);
  tabSet_->setUsesScrollButtons(true);
  combo3_ = new QComboBox(client_);
  part(combo3_, "ComboBox3");
  // The tab bar is what chooses the case. The combo box merely moves the tab, and its entries
  // therefore have to keep the order of the tabs.
  connect(tabSet_, &QTabBar::currentChanged, this, &Window3D::ChooseCaseTab);
  connect(combo3_, &QComboBox::activated, this, [this](int i) { tabSet_->setCurrentIndex(i); });
  QWidget* p2 = parts_["Panel2"];
  // Connected to clicked and not to toggled, so the setChecked in FillControls selects the button
  // without running the handler.
  connect(static_cast<QRadioButton*>(part(new QRadioButton(p2), "RadioButton1")),
          &QRadioButton::clicked, this, [this] { BaseCasesClick(); });
  connect(static_cast<QRadioButton*>(part(new QRadioButton(p2), "RadioButton2")),
          &QRadioButton::clicked, this, [this] { CombinationsClick(); });
  QWidget* p1 = parts_["Panel1"];
  label(p1, "Label8");
  // textChanged also fires when the program writes the box. SetEditText blocks the signal for that
  // reason, while the starting text set in FillControls goes through this handler.
  connect(static_cast<QLineEdit*>(part(new QLineEdit(p1), "Edit12")), &QLineEdit::textChanged, this,
          [this](const QString& text) { SetDisplacementFactor(text); });
  part(new QSpinBox(p1), "UpDown3");
  auto* group = new QGroupBox(client_);
  part(group, "RadioGroup1");
  directions_ = new QButtonGroup(group);
  // The button's id, 0 to 3, is the direction number that the pass and the load windows receive.
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(group);
    directions_->addButton(r, i);
    r->setGeometry(6, 18 + 18 * i, 168, 18);
  }
  // idClicked reports clicks but not setChecked, which is why SetDirectionItem has to paint for
  // itself.
  connect(directions_, &QButtonGroup::idClicked, this,
          [this](int item) { ChooseLoadDirection(item); });
  // New node.
  QWidget* p5 = parts_["Panel5"];
  for (const char* name : {"Label12", "Label13", "Label14"}) label(p5, name);
  for (const char* name : {"Edit11", "Edit13", "Edit14"}) part(new QLineEdit(p5), name);
  part(new QToolButton(p5), "Button1");
  // Mark combos.
  QWidget* p7 = parts_["Panel7"];
  part(new QComboBox(p7), "ComboBox1");
  part(new QComboBox(p7), "ComboBox2");
  label(p7, "Label11");
  label(p7, "Label15");
  label(p7, "Label3D2");
  // Drag hint and magnification.
  QWidget* p14 = parts_["Panel14"];
  part(new FittedHintLabel3D(p14), "Label18");
  label(p14, "Image3");
  label(p14, "Image4");
  part(new QLineEdit(parts_["Panel15"]), "MaskEdit1");
  part(new QSpinBox(parts_["Panel15"]), "UpDown2");
  part(new QLineEdit(parts_["Panel6"]), "Edit15");
  part(new QSpinBox(parts_["Panel6"]), "UpDown1");
  QWidget* p19 = parts_["Panel19"];
  part(new QSlider(Qt::Horizontal, p19), "TrackBar1");
  label(p19, "Label17");
  label(p19, "Label19");
  // Bottom right: arrows and the buttons.
  QWidget* p20 = parts_["Panel20"];
  part(new QWidget(p20), "EnhRombButtons1");
  const char* arrows[][2] = {{"ArrowUp", "\u25b2"}, {"ArrowLeft", "\u25c0"},
                             {"ArrowRight", "\u25b6"}, {"ArrowDown", "\u25bc"}};
  const QPoint at[] = {{22, 0}, {0, 22}, {44, 22}, {22, 44}};
  // The three tables share one order, so arrow i, its place and its pan direction belong together.
  // The direction is copied into the lambda, as the table ends with the loop step, and a held
  // arrow repeats its click.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(parts_["EnhRombButtons1"]);
    part(b, arrows[i][0]);
    b->setText(QString::fromUtf8(arrows[i][1]));
    b->setAutoRepeat(true);
    b->setGeometry(at[i].x(), at[i].y(), 22, 22);
    const PanDirection3D direction[] = {PanDirection3D::Up, PanDirection3D::Left,
                                        PanDirection3D::Right, PanDirection3D::Down};
    connect(b, &QToolButton::clicked, this, [this, d = direction[i]] { Pan(d); });
  }
  for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn8"}) part(new QToolButton(p20), name);
  connect(static_cast<QToolButton*>(parts_["BitBtn1"]), &QToolButton::clicked, this,
          [this] { CheckCrossingsAndClose(); });
  connect(static_cast<QToolButton*>(parts_["BitBtn3"]), &QToolButton::clicked, this,
          [this] { Rescale(); });
  parts_["BitBtn2"]->setEnabled(true);  // help comes with the help pages
  // The right-hand column is 180 pixels wide in every language.
  for (const char* name : {"Label3", "Label11", "Label15", "Label17", "BitBtn4", "BitBtn5", "BitBtn6"}) {
    QFont f = parts_[name]->font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    parts_[name]->setFont(f);
  }
  label(client_, "Image5")->setText(QStringLiteral("\u25e2"));

  scrollBox_ = new QScrollArea(client_);
  part(scrollBox_, "ScrollBox1");
  scrollBox_->setFrameShape(QFrame::StyledPanel);
  // The picture keeps the size that SizePicture gives it, which can exceed the box when zoomed.
  // With a resizable widget the scroll area would stretch it to its own size. The scroll bars stay
  // off until PaintOn finds a zoom other than 1.
  scrollBox_->setWidgetResizable(false);
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // DrawingArea3D names itself, so it is entered in parts_ directly. setWidget hands its ownership
  // to the scroll area.
  image1_ = new DrawingArea3D(*this);
  parts_["Image1"] = image1_;
  scrollBox_->setWidget(image1_);

  QMenu* plot = menuBar_->addMenu(QString());
  plot->setObjectName("PlottenGeometrie1");
  menuItems_["PlottenGeometrie1"] = plot->menuAction();
  for (const MenuEntry& m : MenuItems) {
    if (m.name == nullptr) {
      plot->addSeparator();
      continue;
    }
    QAction* a = plot->addAction(QString());
    a->setObjectName(m.name);
    menuItems_[m.name] = a;
  }
  const auto onItem = [this](const char* name, auto action) {
    connect(menuItems_[name], &QAction::triggered, this, action);
  };
  onItem("INzoemen1", [this] { ZoomIn(); });
  onItem("UITzoemen1", [this] { ZoomOut(); });
  onItem("NaarKlembord1", [this] { CopyToClipboard(); });
  onItem("tekenopties1", [this] { OpenPlotOptions(); });
  // "To printer" has no action of its own: printing is the print button.
  ConnectModeButtons();
}

// Puts texts and hints on controls that already exist. T turns a text number into a string, and
// sizes are not touched here.
void Window3D::LocalizeControls() {
  // Tries label, button and group box in turn, as each sets its text by a different call. A widget
  // of another type, or a missing one, is passed over.
  const auto text = [this](const char* name, const QString& t) {
    if (auto* l = qobject_cast<QLabel*>(parts_[name])) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(parts_[name])) b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(parts_[name])) g->setTitle(t);
  };
  // Unlike the text helper above it does not test the widget, so the name must be one that
  // BuildControls has made.
  const auto hint = [this](const char* name, int n) { parts_[name]->setToolTip(T(n)); };
  setWindowTitle(T(3385));
  setToolTip(T(4573));
  image1_->setToolTip(T(3400));
  // The undo and redo buttons have hint 0 in the table and get theirs further down, with the key
  // added.
  for (const ButtonEntry& b : ToolButtons)
    if (b.hint != 0) parts_[b.name]->setToolTip(T(b.hint));
  hint("DocPanel1", 1942);
  const std::string unit = " [" + LengthUnitName(job_.UnitSystem) + "]";
  text("Label3", T(3386));
  text("Label4", Q(Text(3387) + unit + ":"));
  text("Label5", Q(Text(3388) + unit + ":"));
  text("Label6", Q(Text(3389) + " [-1..1]:"));
  hint("Bevel6", 3397);
  hint("TrackBar3", 3418);
  hint("TrackBar4", 3419);
  hint("TrackBar5", 3420);
  text("BitBtn4", T(3421));
  text("BitBtn5", T(3422));
  text("BitBtn6", T(3423));
  hint("BitBtn4", 3424);
  hint("BitBtn5", 3425);
  hint("BitBtn6", 3426);
  text("Label16", T(3432));
  text("Label7", T(534));
  text("Label1", T(3430));
  text("Label10", T(3431));
  hint("Label3D1", 3401);
  text("Label2", T(3388));
  hint("ComboBox3", 4574);
  text("RadioButton1", T(1871));
  hint("RadioButton1", 4438);
  text("RadioButton2", T(1872));
  hint("RadioButton2", 4437);
  hint("Panel2", 3396);
  text("Label8", T(450));
  hint("Panel1", 3398);
  text("RadioGroup1", T(3391));
  // The fourth text number does not follow on from the first three, hence a table instead of a
  // sum.
  const int directionTexts[] = {3392, 3393, 3394, 4419};
  for (int i = 0; i < 4; ++i) directions_->button(i)->setText(T(directionTexts[i]));
  text("Label12", T(1003) + Q(unit));
  text("Label13", T(1004) + Q(unit));
  text("Label14", T(3348) + Q(unit));
  for (const char* name : {"Label12", "Label13", "Label14", "Edit11", "Edit13", "Edit14", "Button1"})
    hint(name, 3408);
  text("Label11", T(2135));
  text("Label15", T(2136));
  text("Label3D2", T(3447));
  hint("Panel7", 3428);
  hint("Edit15", 1947);
  hint("UpDown1", 1947);
  // The box has two uses: it scales the section outlines, and in an eigenmode plot it holds the
  // factor that EigenmodeFactor3D reads.
  const int heightHint = state_.PlotKind == PlotEigenmodes3D ? 4342 : 4319;
  hint("MaskEdit1", heightHint);
  hint("UpDown2", heightHint);
  parts_["UndoButton"]->setToolTip(T(4349) + " (cltr-Z)");
  parts_["RedoButton"]->setToolTip(T(4348) + " (cltr-Y)");
  text("Label17", T(4454));
  hint("TrackBar1", 4456);
  text("Label19", T(4919));
  hint("EnhRombButtons1", 3390);
  for (const char* name : {"ArrowUp", "ArrowLeft", "ArrowRight", "ArrowDown"}) hint(name, 3390);
  text("BitBtn2", T(363));
  text("BitBtn3", T(4599));
  hint("BitBtn3", 3399);
  text("BitBtn8", T(3));
  hint("Image5", 4575);
  menuItems_["PlottenGeometrie1"]->setText(T(2092));
  for (int kind = 1; kind <= 3; ++kind)
    menuItems_[kind == 1 ? "XYvlak1" : kind == 2 ? "XZvlak1" : "YZvlak1"]->setText(T(4205 + kind));
  for (const MenuEntry& m : MenuItems) {
    if (m.name == nullptr) continue;
    menuItems_[m.name]->setText(T(m.caption));
    if (m.hint != 0) menuItems_[m.name]->setStatusTip(T(m.hint));
  }
}

// Sets which panels show and what they hold for the plot kind. The steps are in order of
// precedence: later ones hide again what earlier ones showed, ending with the result plots, so
// moving a step can change the outcome.
void Window3D::FillControls() {
  const int kind = state_.PlotKind;
  const bool results = IsResultKind(state_);
  JobDisplayState& d = state_.Display;
  const auto show = [this](const char* name, bool visible) { parts_[name]->setVisible(visible); };
  show("Panel14", false);
  show("Panel7", kind == PlotGeometry);
  // 9-10.
  show("RadioGroup1", kind == PlotBeamLoads);
  {
    // Direction 2 is the starting choice, the same number the constructor passes to the input
    // windows.
    const QSignalBlocker block(directions_);
    directions_->button(2)->setChecked(true);
  }
  // Shown here by kind and hidden again below without the result flag, so the factor panel needs
  // both: the displacement kind and a result plot.
  show("Panel1", kind == PlotDisplacements3D);
  show("Panel8", kind == PlotBeamLoads);
  show("Panel9", false);
  show("Panel10", kind == PlotNodalLoads);
  show("Panel11", false);
  auto* base = static_cast<QRadioButton*>(parts_["RadioButton1"]);
  auto* combination = static_cast<QRadioButton*>(parts_["RadioButton2"]);
  bool tabs = kind == PlotBeamLoads || kind == PlotNodalLoads || kind == PlotBeamForces ||
              kind == PlotEigenmodes3D;
  bool panel2 = kind == PlotBeamLoads || kind == PlotNodalLoads || kind == PlotBeamForces;
  // A result plot has case tabs whatever its kind, and starts with a displacement factor of 100
  // both in the state and in the box.
  if (results) {
    tabs = true;
    d.DisplacementFactor = 100.0;
    static_cast<QLineEdit*>(parts_["Edit12"])->setText("100.0");
  } else {
    show("Panel1", false);
  }
  show("TabSet1", tabs);
  show("ComboBox3", tabs);
  show("Panel2", panel2 || results);
  base->setChecked(true);
  state_.Work.ShowBaseCases = true;
  // Checking it from here is the click that arms its handler.
  baseCaseClickArmed_ = true;
  // Without a combination the choice would lead to an empty row of tabs.
  combination->setEnabled(job_.CombinationCount >= 1);
  // 13.
  ZoomControls(state_.Plot3D.Zoom3D);
  // 14.
  FillTabs();
  // 16-17.
  show("Panel3", kind == PlotGeometry && !results);
  show("Panel4", false);
  show("Panel5", kind == PlotGeometry && !view_.PlotForTextInsert);
  for (const char* name : {"Edit11", "Edit13", "Edit14"})
    static_cast<QLineEdit*>(parts_[name])->setText(Q(FormatFixed(0.0, 8, 3)));
  // Names the number the next node will get: with 12 nodes the button says 13.
  SetNewNodeCaption(Text(3150) + std::to_string(job_.NodeCount + 1));
  // 18: the mark combos.
  if (kind < PlotBeamForces) {
    // The lists hold the numbers 1 to the count, so the place in a list is one less than the
    // number it shows.
    auto* beams = static_cast<QComboBox*>(parts_["ComboBox1"]);
    auto* nodes = static_cast<QComboBox*>(parts_["ComboBox2"]);
    for (int b = 1; b <= job_.BeamCount; ++b) beams->addItem(Q(FormatInt(b, 3)));
    for (int n = 1; n <= job_.NodeCount; ++n) nodes->addItem(Q(FormatInt(n, 3)));
    beams->setEnabled(job_.BeamCount > 0);
    parts_["Label11"]->setEnabled(job_.BeamCount > 0);
    nodes->setEnabled(job_.NodeCount > 0);
    parts_["Label15"]->setEnabled(job_.NodeCount > 0);
    // Beams are passed on by index from 0 and nodes by number from 1. The first entry gives beam 0
    // but node 1, since RepaintMarkNode3D uses 0 for no mark.
    connect(beams, &QComboBox::activated, this, [this](int i) { RepaintMarkBeam3D(i); });
    connect(nodes, &QComboBox::activated, this, [this](int i) { RepaintMarkNode3D(i + 1); });
  }
  // 19: the geometry menu items.
  const bool inputItems = kind == PlotGeometry && !results;
  for (const char* name : {"Staafinvoermode1", "Ruimtelijkegeneratie1", "OpleggingenInvoeren1",
                           "Vasteondersteuning1", "Scharnierendeondersteuning1", "Invoerenscharnieren1"})
    menuItems_[name]->setVisible(inputItems);
  // 21.
  const bool inputMenu = !services_.itemEnabled || services_.itemEnabled("InvoerControle");
  // An open generation window or drawing tool counts as input as well. Only when the input menu is
  // disabled and neither tool is open do the load input panels go away.
  const bool tools = (services_.generationWindowOpen && services_.generationWindowOpen()) ||
                     (services_.drawIn2DToolOpen && services_.drawIn2DToolOpen());
  if (!inputMenu && !tools) {
    show("Panel8", false);
    show("Panel10", false);
  }
  // 23: the drag hint.
  if (kind < PlotBeamForces || kind == PlotEigenmodes3D) {
    auto* l18 = static_cast<QLabel*>(parts_["Label18"]);
    if (kind == PlotGeometry) {
      l18->setText(T(4083));
      // The geometry plot is the one kind here that opens the hint panel. The load kinds just get
      // their text put ready, while the panel stays hidden as set at the top.
      show("Panel14", !results);
    } else if (kind == PlotBeamLoads) {
      l18->setText(T(4088));
    } else if (kind == PlotNodalLoads) {
      l18->setText(T(4095));
    } else {
      l18->hide();
      show("Image3", false);
    }
  }
  show("Panel15", settings_.ShowSectionHeight3D || kind == PlotEigenmodes3D);
  show("Panel6", kind == PlotBeamForces);
  // Section heights: the dynamic default first, then 1.0 for this window.
  static_cast<QLineEdit*>(parts_["MaskEdit1"])
      ->setText(Q(FormatFixed(job_.PlotLayout3D.SectionHeightScale, 6, 3)));
  // The value set up by the constructor lives on as text in the box, while the job's own scale
  // goes back to 1. EigenmodeFactor3D reads the box and not this field.
  job_.PlotLayout3D.SectionHeightScale = 1.0;
  static_cast<QLineEdit*>(parts_["Edit15"])->setText("1.000");
  // 24.
  auto* ok = static_cast<QToolButton*>(parts_["BitBtn1"]);
  ok->setText(kind < PlotBeamForces ? QStringLiteral("&OK") : T(364));
  // Repeated at the end on purpose: for a result plot the load panels and the drag hint stay away
  // even if a step above has shown them.
  if (results) {
    show("Panel8", false);
    show("Panel10", false);
    show("Panel14", false);
  }
  // The commands that open a plot are greyed out as long as this window is open. closeEvent
  // enables them again, two of them depending on the job.
  for (const char* name : {"ToolButton7", "ToolButton8", "ToolButton9", "plotGeometrie1",
                           "plotStaafbelastingen1", "plotKnoopbelastingen1"})
    if (services_.setItemEnabled) services_.setItemEnabled(name, false);
}

// Rebuilds the case tabs and the number list beside them for the plot kind and for the choice
// between base cases and combinations. Other kinds end with no tabs.
void Window3D::FillTabs() {
  const int kind = state_.PlotKind;
  // Disarmed first, so that the call of the tab handler at the end does no more than arm it.
  tabClickArmed_ = false;
  QStringList names, numbers;
  const auto add = [&](const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) {
      names << Q(prefix + std::to_string(i));
      numbers << QString::number(i);
    }
  };
  const bool base = static_cast<QRadioButton*>(parts_["RadioButton1"])->isChecked();
  if (kind == PlotEigenmodes3D) {
    add("Mode nr. ", state_.EigenModeCount3D);
  } else if (IsResultKind(state_) || kind == PlotBeamLoads || kind == PlotNodalLoads ||
             kind == PlotBeamForces) {
    // The earthquake tab follows the base cases: 3 base cases with earthquake switched on give
    // tabs 1 to 4. Combinations get no extra tab.
    if (base)
      add(Text(1399), job_.BaseCaseCount + earthquakeTabCount_);
    else
      add(Text(1399), job_.CombinationCount);
  }
  {
    // Removing the current tab changes the current index, and adding the first one does too.
    // Unblocked, each such step would run the tab handler while the row is half built.
    const QSignalBlocker block(tabSet_);
    while (tabSet_->count() > 0) tabSet_->removeTab(0);
    for (const QString& n : names) tabSet_->addTab(n);
    if (tabSet_->count() > 0) tabSet_->setCurrentIndex(0);
  }
  // Filling the list does not emit activated, so no blocker is needed. The handler called next
  // receives -1 when the plot kind has no tabs.
  combo3_->clear();
  combo3_->addItems(numbers);
  // The handler runs once for the first tab, which only arms it.
  ChooseCaseTab(tabSet_->currentIndex());
}

// ---- Layout ----------------------------------------------------------------------------

void Window3D::LayoutControls() {
  // A resize can reach the widget before BuildControls has made its children.
  if (client_ == nullptr) return;
  const int top = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), top);
  client_->setGeometry(0, top, width(), std::max(0, height() - top));
  const int w = client_->width(), h = client_->height();
  const int right = w - RightColumn;
  // Top row: the tool bars side by side.
  int x = 2;
  // Places one tool bar and moves x on, 4 pixels wider than the bar; a hidden bar takes no room.
  // isHidden asks whether the bar itself was hidden, so the layout also comes out right while the
  // window is not on the screen. Five buttons make a bar 139 wide, and the next starts 143
  // further.
  const auto bar = [&](const char* name, int buttons) {
    QWidget* p = parts_[name];
    if (p->isHidden()) return;
    p->setGeometry(x, 2, 27 * buttons + 4, 32);
    x += 27 * buttons + 8;
  };
  bar("DocPanel1", 5);
  bar("Panel3", 6);
  bar("Panel4", 2);
  bar("Panel8", 1);
  bar("Panel9", 4);
  bar("Panel10", 1);
  bar("Panel11", 6);
  bar("Panel12", 1);
  bar("Panel17", 2);
  // The drag hint takes the room left in the top row, none when too little is left.
  const int hintWidth = std::min(270, right - x - 200);
  // With DocPanel1, Panel3, Panel12 and Panel17 shown, x ends at 412. In a client area 1000 wide
  // the column starts at 820, which leaves 820 - 412 - 200 = 208 for the hint. Under 150 the label
  // is hidden, and a negative width is cut to 0.
  parts_["Panel14"]->setGeometry(x, 2, std::max(0, hintWidth), 32);
  parts_["Label18"]->setVisible(hintWidth >= 150);
  // The hint wraps within its panel instead of running past its edge.
  parts_["Label18"]->setGeometry(4, 0, std::max(0, hintWidth - 8), 32);
  static_cast<QLabel*>(parts_["Label18"])->setWordWrap(true);
  parts_["Panel15"]->setGeometry(right - 200, 4, 96, 28);
  parts_["MaskEdit1"]->setGeometry(0, 0, 64, 26);
  parts_["UpDown2"]->setGeometry(66, 0, 28, 26);
  parts_["Panel6"]->setGeometry(right - 200, 4, 96, 28);
  parts_["Edit15"]->setGeometry(0, 0, 64, 26);
  parts_["UpDown1"]->setGeometry(66, 0, 28, 26);
  parts_["Label9"]->setGeometry(right - 100, 8, 96, 20);

  // The picture and what lies under it.
  const int boxW = std::max(1, w - 186), boxH = std::max(1, h - 74);
  // The box leaves 40 pixels above for the tool bars and 34 below for one strip of controls. A
  // client area of 1000 by 660 gives a box of 814 by 586, with the strip starting at 628.
  scrollBox_->setGeometry(2, 40, boxW, boxH);
  const int under = 40 + boxH + 2;
  parts_["Panel5"]->setGeometry(2, under, boxW, 30);
  const int fieldW = 70, labelW = std::max(60, (boxW - 3 * fieldW - 150) / 3);
  int px = 0;
  for (auto [l, e] : {std::pair{"Label12", "Edit11"}, std::pair{"Label13", "Edit13"},
                      std::pair{"Label14", "Edit14"}}) {
    parts_[l]->setGeometry(px, 4, labelW, 22);
    parts_[e]->setGeometry(px + labelW, 3, fieldW, 24);
    px += labelW + fieldW + 6;
  }
  parts_["Button1"]->setGeometry(px, 3, 140, 24);
  // The tabs and their list lie in the same strip as the new-node row of Panel5. FillControls
  // shows that row for the geometry plot and the tabs for load and result plots.
  combo3_->setGeometry(2 + boxW - 70, under, 70, 26);
  tabSet_->setGeometry(2, under, std::max(0, boxW - 72), 28);

  // The right-hand column.
  QWidget* bevel = parts_["Bevel6"];
  bevel->setGeometry(right, 2, 176, 250);
  parts_["Label3"]->setGeometry(4, 2, 170, 18);
  const int col[] = {2, 61, 117};
  // Each of the three rows takes 56 pixels: a caption, three boxes, and a slider under each box.
  for (int row = 0; row < 3; ++row) {
    parts_[row == 0 ? "Label4" : row == 1 ? "Label5" : "Label6"]->setGeometry(4, 22 + 56 * row, 170, 16);
    for (int c = 0; c < 3; ++c) {
      const int n = 1 + 3 * row + c;
      edits_[n]->setGeometry(col[c], 38 + 56 * row, 56, 22);
      // Boxes are numbered row by row, but the sliders are not: the rows use 6 to 8, 9 to 11 and
      // then 3 to 5. Box 4 thus stands above slider 9, and box 7 above slider 3.
      const std::string track = "TrackBar" + std::to_string(row == 2 ? 3 + c : 6 + 3 * row + c);
      parts_[track]->setGeometry(col[c], 60 + 56 * row, 56, 16);
    }
  }
  const char* planes[] = {"BitBtn4", "BitBtn5", "BitBtn6"};
  for (int c = 0; c < 3; ++c) parts_[planes[c]]->setGeometry(col[c], 210, 56, 26);
  QWidget* p13 = parts_["Panel13"];
  p13->setGeometry(right, 256, 176, 96);
  parts_["Label16"]->setGeometry(4, 2, 100, 18);
  parts_["Edit10"]->setGeometry(4, 22, 60, 22);
  parts_["Label7"]->setGeometry(68, 24, 70, 18);
  parts_["TrackBar12"]->setGeometry(140, 2, 24, 90);
  parts_["Label1"]->setGeometry(68, 50, 70, 16);
  parts_["Label10"]->setGeometry(68, 70, 70, 16);
  // The camera picture under the eye angle, its click the camera's help.
  parts_["Label3D1"]->setGeometry(right + 6, 256 + 48, 44, 28);
  parts_["Label2"]->setGeometry(right + 4, 256 + 76, 62, 16);
  // The picture and its caption lie over Panel13 but are its siblings, so they have to be raised
  // to be seen and clicked.
  for (const char* name : {"Label3D1", "Label2"}) parts_[name]->raise();
  // From here the column is stacked: each shown group moves y on, a hidden one leaves no gap.
  int y = 356;
  if (!parts_["RadioGroup1"]->isHidden()) {
    parts_["RadioGroup1"]->setGeometry(right + 2, y, 176, 96);
    for (int i = 0; i < 4; ++i) {
      QAbstractButton* item = directions_->button(i);
      item->setGeometry(4, 18 + 18 * i, 170, 18);
      // Needs the width set just before, as the font is fitted to it.
      FitButtonText3D(*item);
    }
    y += 100;
  }
  if (!parts_["Panel2"]->isHidden()) {
    parts_["Panel2"]->setGeometry(right, y, 176, 46);
    parts_["RadioButton1"]->setGeometry(4, 2, 170, 20);
    parts_["RadioButton2"]->setGeometry(4, 22, 170, 20);
    y += 50;
  }
  if (!parts_["Panel1"]->isHidden()) {
    // The caption above the box, so that a proposed factor of eight
    // characters stays readable in every language.
    parts_["Panel1"]->setGeometry(right, y, 176, 50);
    parts_["Label8"]->setGeometry(4, 2, 170, 18);
    parts_["Edit12"]->setGeometry(4, 22, 146, 24);
    parts_["UpDown3"]->setGeometry(152, 22, 20, 24);
    y += 54;
  }
  if (!parts_["Panel7"]->isHidden()) {
    parts_["Panel7"]->setGeometry(right - 1, y, 177, 78);
    parts_["Label3D2"]->setGeometry(4, 0, 170, 18);
    parts_["Label11"]->setGeometry(2, 24, 118, 20);
    parts_["ComboBox1"]->setGeometry(120, 22, 54, 24);
    parts_["Label15"]->setGeometry(2, 50, 118, 20);
    parts_["ComboBox2"]->setGeometry(120, 48, 54, 24);
    // Moved out of the button row that BuildControls laid, into the corner of the panel beside its
    // title.
    parts_["SpeedButton26"]->setGeometry(150, 0, 22, 20);
    y += 82;
  }
  parts_["Panel19"]->setGeometry(right, y, 176, 60);
  parts_["Label19"]->setGeometry(4, 0, 170, 16);
  for (int i = 0; i < 3; ++i)
    parts_[i == 0 ? "SpeedButton27" : i == 1 ? "SpeedButton28" : "SpeedButton29"]->setGeometry(
        4 + 28 * i, 18, 26, 22);
  parts_["Label17"]->setGeometry(88, 18, 88, 16);
  parts_["TrackBar1"]->setGeometry(92, 36, 80, 18);
  QWidget* p20 = parts_["Panel20"];
  p20->setGeometry(w - 185, h - 105, 183, 103);
  parts_["EnhRombButtons1"]->setGeometry(2, 16, 66, 66);
  parts_["BitBtn1"]->setGeometry(76, 2, 104, 24);
  parts_["BitBtn2"]->setGeometry(76, 28, 104, 24);
  parts_["BitBtn3"]->setGeometry(76, 54, 104, 24);
  parts_["BitBtn8"]->setGeometry(76, 80, 104, 22);
  parts_["Image5"]->setGeometry(w - 16, h - 16, 14, 14);
  // The window keeps the room its controls take: the right-hand column
  // above the buttons of the lower right corner, the tool bars left of the
  // zoom box. Last, as growing to it lays the controls out again.
  const QSize least(x + 200 + RightColumn, top + y + 60 + 4 + 105);
  // Setting the minimum can resize the window and so bring the layout back here; the comparison
  // ends that round. With the four tool bars of the geometry plot and y at 438, the minimum is 412
  // + 380 = 792 wide and the menu height plus 607 high.
  if (minimumSize() != least) setMinimumSize(least);
}

// Matches the controls to a zoom but does not set the zoom itself. Zooming out is possible only
// above 1, both by button and by menu.
void Window3D::ZoomControls(double zoom) {
  const bool zoomed = zoom > 1.0;
  parts_["SpeedButton9"]->setEnabled(zoomed);
  menuItems_["UITzoemen1"]->setEnabled(zoomed);
  static_cast<QLabel*>(parts_["Label9"])->setText(Q(ZoomLabel3D(zoom)));
}

void Window3D::SizePicture() {
  // The room the scroll box gives from its own size: its viewport is laid out
  // only later when the window is maximised or restored, and the picture
  // would keep the size the window had before.
  const QSize box = scrollBox_->maximumViewportSize().expandedTo(QSize(1, 1));
  const double zoom = state_.Plot3D.Zoom3D;
  // A picture size kept from the job's view goes first, then the box enlarged by the zoom, then
  // the plain box. A box of 800 by 600 at zoom 1.5 gives 1200 by 900.
  QSize size = box;
  if (!pictureSize_.isEmpty())
    size = pictureSize_;
  else if (zoom > 1.0)
    size = QSize(static_cast<int>(RoundHalfEven(box.width() * zoom)),
                 static_cast<int>(RoundHalfEven(box.height() * zoom)));
  // The cap comes last, so it also limits a size that came from the job. The result stays at least
  // one pixel each way.
  image1_->resize(CappedPictureSize3D(size).expandedTo(QSize(1, 1)));
  // PlotPenWidth follows the width of the picture box.
  canvas_.PlotPenWidth = std::max(
      3, static_cast<int>(RoundHalfEven(scrollBox_->width() / 550.0 * savedPenWidth_)));
}

// Also serves as the first layout and paint of a new window: FormPaint refuses to work until
// resizedOnce_ is set here.
void Window3D::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An exception must not leave a Qt event handler, so it becomes a message shown later. Errors of
  // the pass itself are already caught inside FormPaint.
  try {
    // The layout precedes the picture's size, which is measured from the scroll box, and both
    // precede the paint.
    LayoutControls();
    state_.Display.PlotLayoutRead = true;
    SizePicture();
    state_.Plot3D.CameraShown = true;
    resizedOnce_ = true;
    FormPaint();
  } catch (const std::exception&) {
    ShowLater({{4466, Text(4466)}});
  }
}

void Window3D::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  LayoutControls();
}

// ---- Activation ----------------------------------------------------------------------

void Window3D::FormActivate() {
  // Read at each activation, so that settings stored elsewhere in the meantime take effect when
  // the user returns to the window.
  SettingsStore& store = *services_.store;
  ReadGraphicsDirectionSetting(store, settings_);
  ReadPlot3DSettings(store, state_.Display, settings_);
  parts_["Panel15"]->setVisible(settings_.ShowSectionHeight3D ||
                                state_.PlotKind == PlotEigenmodes3D);
  // The job's view comes back once, at the first activation (a job without
  // one gets the default view); a later activation keeps what the user made
  // of the view since.
  if (state_.Display.PlotLayoutRead && !activatedOnce_) {
    const AppliedView3D a = ApplyPlotLayout3D(job_, state_, *this);
    ZoomControls(a.Zoom);
    // This can hide the drag hint but not bring it up, since a panel that is already hidden stays
    // so.
    parts_["Panel14"]->setVisible(!a.ZoomedIn && state_.PlotKind != PlotEigenmodes3D &&
                                  !parts_["Panel14"]->isHidden());
    // At zoom 1 the stored size is dropped, and the picture follows the scroll box again when the
    // window is resized.
    pictureSize_ = a.Zoom > 1.0 ? a.Sizes.Picture : QSize();
    SizePicture();
    FormPaint();
  }
  activatedOnce_ = true;
  if (services_.perBeamWindowOpen && services_.perBeamWindowOpen()) {
    parts_["Panel2"]->show();
    parts_["Panel8"]->hide();
  }
}

// ---- Painting ------------------------------------------------------------------------

void Window3D::Defer(std::function<void()> action) {
  // Runs the action from the event loop with the application as its context. It therefore runs
  // even when this window has gone by then, so an action given here must not capture the window.
  QTimer::singleShot(0, qApp, std::move(action));
}

void Window3D::ShowLater(std::vector<Render3DNotice> notices) {
  Render3DMessages messages;
  messages.Notices = std::move(notices);
  ShowLater(std::move(messages));
}

void Window3D::ShowLater(Render3DMessages messages) {
  if (messages.Empty()) return;
  // Messages come once the handler is over, never from inside a paint.
  UserInterface& ui = ui_;
  // The sound setting is taken now, because the deferred action holds just the messages and the
  // user interface and not the window. That interface has to outlive the wait.
  messages.SoundOnWarnings = Sounds();
  Defer([&ui, messages = std::move(messages)]() mutable { ShowRender3DNotices(messages, ui); });
}

bool Window3D::Sounds() const {
  return settings_.SoundOnWarnings;
}

const Job& Window3D::PlotJob() const {
  // Result plots draw the job as it was calculated, so later edits do not shift the results. Until
  // there is a calculated job they fall back on the edited one.
  const bool results = state_.Display.ResultPlot3D || state_.PlotKind == PlotBeamForces ||
                       state_.PlotKind == PlotDisplacements3D || state_.PlotKind == PlotEigenmodes3D;
  if (results && state_.results.CalculatedJob) return *state_.results.CalculatedJob;
  return job_;
}

// The entry for repainting. It does nothing while a pass is running, while the window closes,
// before the first resize, or while painting is suspended. A request refused here is not kept for
// later.
void Window3D::FormPaint() {
  if (painting_ || closing_ || !resizedOnce_) return;
  if (view_.GeometryPaintSuspended) return;
  // Cleared again after the catch, so a failed pass does not block the ones that follow. The
  // message is queued only after that.
  painting_ = true;
  std::vector<Render3DNotice> notices;
  try {
    PaintNow();
  } catch (...) {
    notices.push_back({4466, Text(4466)});
  }
  painting_ = false;
  ShowLater(std::move(notices));
}

void Window3D::PaintNow() {
  PaintOn(nullptr, false);
}

// Runs one plot pass for the screen, a vector copy or a printed page. The drawing stands in a
// block of its own, so that the painter and the context are gone before the controls are updated
// and the widget is told to show the image. Flags and messages needed afterwards are copied out
// first.
void Window3D::PaintOn(PlotTarget* metafile, bool metafileMode) {
  TData3Dplot& p = state_.Plot3D;
  // At least one pixel each way, as an image without a size cannot be painted on.
  const QSize size = image1_->size().expandedTo(QSize(1, 1));
  if (image_.size() != size) image_ = QImage(size, QImage::Format_ARGB32);
  // A vector copy or a printed page leaves the picture on the screen as it is.
  if (!metafileMode && !canvas_.PrintingPlot) image_.fill(Qt::white);
  // Unless the size is fixed, the text grows with the picture: 900 by 600 gives 1500 / 300 + 5 =
  // 10.
  if (!settings_.PlotFontFixed)
    canvas_.PlotFontSize =
        static_cast<int>(RoundHalfEven((size.height() + size.width()) / 300.0)) + 5;
  else
    canvas_.PlotFontSize = settings_.PlotFontSize;
  ++paintCount_;
  Render3DMessages messages;
  bool sectionsOff = false, sectionWarning = false;
  {
    const ScreenPaint screen(canvas_, image_, services_.screenTarget);
    // Both conditions are needed: vector mode without a target falls back to ordinary drawing.
    canvas_.MetafileMode = metafileMode && metafile != nullptr;
    canvas_.PlotMetafileCanvas = canvas_.MetafileMode ? metafile : nullptr;
    // Takes the canvas out of vector mode when the block ends, also when the pass throws. The
    // target belongs to the caller, and the canvas must not keep a pointer to it.
    struct MetafileOff {
      PlotCanvas& c;
      ~MetafileOff() {
        c.MetafileMode = false;
        c.PlotMetafileCanvas = nullptr;
      }
    } metafileOff{canvas_};
    canvas_.BeginPlotCanvas();
    // A printed page gets a viewport that includes both margins: a plot 1000 wide with an offset
    // of 50 needs 1100.
    if (canvas_.PrintingPlot)
      // The pass moves everything in by the page offsets itself.
      canvas_.SetViewport(QPoint(0, 0), QRect(0, 0, canvas_.PlotWidth + 2 * canvas_.PageOffsetX,
                                              canvas_.PlotHeight + 2 * canvas_.PageOffsetY));
    else
      SetPlotViewport(canvas_, 0, 0, canvas_.PlotWidth, canvas_.PlotHeight, false);
    canvas_.SetPlotBrush(BrushClear, ColourWhite);
    Render3DContext ctx(PlotJob(), state_, settings_, &canvas_, &view_);
    // The visible-beams choice is the user's, for result plots too.
    ctx.ShownBeams = &job_.BeamPlotState3D;
    // Carries the state of the window's controls into the pass, read afresh each time, so a change
    // of tab or direction takes effect at the next paint.
    PlotPassWindow3D window;
    window.Open = true;
    window.GenerationWindowOpen = services_.generationWindowOpen && services_.generationWindowOpen();
    window.PerBeamWindowOpen = services_.perBeamWindowOpen && services_.perBeamWindowOpen();
    // With no button checked the group returns -1, which becomes the first direction.
    window.DirectionItem = std::max(0, directions_->checkedId());
    window.BaseCasesButton = static_cast<QRadioButton*>(parts_["RadioButton1"])->isChecked();
    window.TabIndex = tabSet_->currentIndex();
    window.TabSetVisible = !tabSet_->isHidden();
    // Modes count from 1 and tabs from 0, so tab 2 shows mode 3. A missing tab, -1, gives mode 1.
    window.EigenmodeShown = std::max(1, tabSet_->currentIndex() + 1);
    window.EigenmodeFactor = EigenmodeFactor3D();
    window.EnvelopeBaseCaseRange = AppLoadResultSession().EnvelopeBaseCaseRangeText;
    window.EnvelopeCombinationRange = AppLoadResultSession().EnvelopeCombinationRangeText;
    // Gives the pass access to the view boxes. A write through SetEditText during the pass raises
    // no edit signal.
    window.Edits = this;
    window.LogoTarget = &screen.Target();
    ctx.UI = &ui_;
    ctx.BeamInputMode = static_cast<QToolButton*>(parts_["SpeedButton1"])->isChecked();
    Paint3DPlot(ctx, window);
    if (state_.PlotKind == PlotEigenmodes3D) {
      // The frames of an animation are drawn through this pass's camera; a
      // copy or a printed page shows the frame on the screen with it.
      if (metafileMode || canvas_.PrintingPlot)
        animation_->DrawShownFrame(ctx);
      else
        animation_->KeepView(ctx);
    }
    // Taken out while the context still exists, as it ends with this block.
    messages = TakeRender3DNotices(ctx);
    sectionsOff = ctx.SectionHeightsSwitchedOff3D;
    sectionWarning = ctx.SectionModuliWarning3D;
    // Screen points are indexed by node number, from 1, so both the node count and the length of
    // the list are checked. The red square is drawn after the pass to lie on top, and the brush is
    // then put back to clear.
    if (markNode_ >= 1 && markNode_ <= job_.NodeCount &&
        static_cast<std::size_t>(markNode_) < p.ScreenPoints3D.Size()) {
      const int x = p.ScreenPoints3D.X[static_cast<std::size_t>(markNode_)];
      const int y = p.ScreenPoints3D.Y[static_cast<std::size_t>(markNode_)];
      canvas_.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
      canvas_.SetPlotBrush(BrushSolid, ColourRed);
      canvas_.RectangleDevice(x - 4, y - 4, x + 4, y + 4);
      canvas_.SetPlotBrush(BrushClear, ColourWhite);
    }
  }
  // 10-12: the eye angle box and the base of its track bar.
  if (p.EyeAngleToEdit) {
    // Done once per request, so that later paints leave what the user types in the box alone. An
    // angle of 0.7854 radians is written as 45.000.
    p.EyeAngleToEdit = false;
    SetEditText(10, FormatFixed(p.EyeAngle3D * Degrees, 5, 3));
  }
  // The eye-angle bar counts from the box until the bar itself moved.
  if (EyeAngleFromEdit) eyeAngleBase_ = ViewEditValue3D(EditText(10)) / Degrees;
  // A base of 0, from an empty or zero box, would leave the bar nothing to count from, so the
  // angle of the pass takes its place.
  if (eyeAngleBase_ == 0.0) eyeAngleBase_ = p.EyeAngle3D;
  const bool bars = p.Zoom3D != 1.0;
  scrollBox_->setHorizontalScrollBarPolicy(bars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scrollBox_->setVerticalScrollBarPolicy(bars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The pass has taken in the edits of the view boxes, so the request ends here.
  p.ViewEditsChanged = false;
  view_.WindowPainted3D = true;
  // Beams without section moduli: the outlines go off for this session
  // (the stored setting stays), or, after Apply of the open options
  // window, the user hears why once.
  if (sectionsOff) {
    settings_.ShowSectionHeight3D = false;
    SetPanelVisible("Panel15", false);
  }
  // The pending flag is cleared with the message, so that further paints do not repeat it.
  if (sectionWarning && state_.SectionWarningPending) {
    SetPanelVisible("Panel15", false);
    messages.Notices.push_back({4323, Text(4323), MessageKind::Warning});
    state_.SectionWarningPending = false;
  }
  // Just asks for a repaint; DrawingArea3D copies the new image when its event comes.
  image1_->update();
  ShowLater(std::move(messages));
}

// Paints once with the beam marked. FormPaint works at once, so the flag can be lowered right
// after it and the next ordinary paint shows no mark. The index counts from 0.
void Window3D::RepaintMarkBeam3D(int beamIndex) {
  TData3Dplot& p = state_.Plot3D;
  p.MarkBeamOn3D = true;
  p.MarkedBeam3D = beamIndex;
  FormPaint();
  p.MarkBeamOn3D = false;
}

// Like the mark of a beam, it lasts for one paint. Here the number itself is the flag, with 0 for
// none.
void Window3D::RepaintMarkNode3D(int node) {
  markNode_ = node;
  FormPaint();
  markNode_ = 0;
}

// Asks only the widget to repaint, so a shape that follows the mouse does not cost a plot pass for
// each move.
void Window3D::SetOverlay(std::function<void(QPainter&)> overlay) {
  overlay_ = std::move(overlay);
  image1_->update();
}

void Window3D::ClearOverlay() {
  overlay_ = nullptr;
  image1_->update();
}

// ---- View boxes ---------------------------------------------------------------------------

double Window3D::EigenmodeFactor3D() const {
  const auto it = parts_.find("MaskEdit1");
  double v = 0.0;
  // An empty or unreadable text, an infinite number, zero and negative values all give 1, so "2.5"
  // counts as 2.5 and "0" as 1. Nothing is written back to the box.
  if (it == parts_.end() ||
      !ParseReal(static_cast<QLineEdit*>(it->second)->text().trimmed().toStdString(), v) ||
      !std::isfinite(v) || v <= 0.0)
    return 1.0;
  return v;
}

std::string Window3D::EditText(int n) const {
  const auto it = edits_.find(n);
  return it == edits_.end() ? std::string() : it->second->text().toStdString();
}

// Writes a box for the program. Signals are blocked so that the text is not taken for an edit by
// the user; an unknown number is ignored.
void Window3D::SetEditText(int n, const std::string& text) {
  if (n == 12) {
    // The proposed multiplying factor: taken at once, and the shape shown at
    // it by one paint after this one.
    auto* box = static_cast<QLineEdit*>(parts_["Edit12"]);
    const QSignalBlocker block(box);
    box->setText(Q(text));
    double value = 0.0;
    // A text that does not parse leaves the former factor standing, although the box already shows
    // it.
    if (ParseReal(Q(text).trimmed().toStdString(), value) && std::isfinite(value))
      state_.Display.DisplacementFactor = value;
    // Deferred because FormPaint returns at once while a pass is running. With the window as
    // context the call is dropped if the window has gone.
    QTimer::singleShot(0, this, [this] { FormPaint(); });
    return;
  }
  const auto it = edits_.find(n);
  if (it == edits_.end()) return;
  const QSignalBlocker block(it->second);
  it->second->setText(Q(text));
}

// Returns to the default view: eye angle to be rewritten, bars in the middle, no fixed view, no
// pan, zoom 1. All of this is set before the single paint at the end.
void Window3D::Rescale() {
  TData3Dplot& p = state_.Plot3D;
  p.EyeAngleToEdit = true;
  {
    // The bars write their boxes; the paint below shows them all at once.
    const bool locked = ViewEditsLocked;
    ViewEditsLocked = true;
    for (int n = 3; n <= 12; ++n) {
      auto* s = static_cast<QSlider*>(parts_["TrackBar" + std::to_string(n)]);
      // Bars 3 to 5 go to 5, bar 12 to 15 and the others to 0, the middles set when they were
      // built.
      s->setValue(n <= 5 ? 5 : n == 12 ? 15 : 0);
    }
    // Restores the earlier value instead of false, in case a caller had already locked the boxes.
    ViewEditsLocked = locked;
  }
  p.UserViewFixed.fill(false);
  p.CameraShown = false;
  p.ViewFlag = 0;
  p.PanX3D = p.PanY3D = 0.0;
  p.Zoom3D = 1.0;
  ZoomControls(1.0);
  // A remembered picture size would win over the zoom in SizePicture, so it is cleared first.
  pictureSize_ = QSize();
  SizePicture();
  // Changing the index from code does not emit activated, so clearing the two lists marks nothing
  // and paints nothing.
  static_cast<QComboBox*>(parts_["ComboBox1"])->setCurrentIndex(-1);
  static_cast<QComboBox*>(parts_["ComboBox2"])->setCurrentIndex(-1);
  state_.Display.PlotLayoutRead = true;
  FormPaint();
}

// ---- Small entries of the link ----------------------------------------------------------

QWidget* Window3D::Part(std::string_view name) const {
  // Uses find and not [], which would enter a null under an unknown name. Callers have to expect a
  // null result.
  const auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : it->second;
}

QAction* Window3D::MenuItem(std::string_view name) const {
  const auto it = menuItems_.find(name);
  return it == menuItems_.end() ? nullptr : it->second;
}

// The layout runs again because shown bars and groups push the others along. An unknown name
// changes nothing.
void Window3D::SetPanelVisible(std::string_view name, bool visible) {
  if (QWidget* w = Part(name)) {
    w->setVisible(visible);
    LayoutControls();
  }
}

void Window3D::SetButtonEnabled(std::string_view name, bool enabled) {
  if (QWidget* w = Part(name)) w->setEnabled(enabled);
}

bool Window3D::PartVisible(std::string_view name) const {
  QWidget* w = Part(name);
  // Tells whether the part itself was hidden, so the answer holds even before the window is on the
  // screen.
  return w != nullptr && !w->isHidden();
}

void Window3D::PressButton(std::string_view name) {
  auto* b = qobject_cast<QAbstractButton*>(Part(name));
  if (b == nullptr) return;
  // A checkable button goes down and stays down; a second press does not release it. setChecked
  // does not emit clicked, so the signal is sent by hand to run the handlers.
  if (b->isCheckable()) b->setChecked(true);
  emit b->clicked(b->isChecked());
}

void Window3D::SelectCaseTab(int index) {
  // An index out of range is ignored. A real change runs ChooseCaseTab through the tab bar's
  // signal, just as a click does.
  if (index >= 0 && index < tabSet_->count()) tabSet_->setCurrentIndex(index);
}

void Window3D::SetDirectionItem(int item) {
  if (QAbstractButton* b = directions_->button(item)) {
    // Checking by code does not call ChooseLoadDirection. The pass reads the checked button
    // itself, so a paint is enough to show the new direction.
    b->setChecked(true);
    FormPaint();
  }
}

void Window3D::SetNewNodeCaption(const std::string& caption) {
  static_cast<QToolButton*>(parts_["Button1"])->setText(Q(caption));
}

void Window3D::OpenVisibleBeams() {
  // An open selection window is replaced, so there is one at a time.
  if (SelectieStaven3D) SelectieStaven3D->close();
  // The selection window calls back after an accepted text. The guarded pointer turns that call
  // into nothing when this window has been destroyed.
  QPointer<Window3D> self(this);
  SelectieStaven3D = new VisibleBeamsWindow3D(job_, view_, ui_, [self] {
    if (self) self->FormPaint();
  }, this);
  SelectieStaven3D->show();
}

// ---- Closing ---------------------------------------------------------------------------------

void Window3D::CheckCrossingsAndClose() {
  // Crossing beams matter when the geometry itself was edited, so result plots and the load plots
  // close without the question.
  if (state_.PlotKind == PlotGeometry && !IsResultKind(state_) && services_.checkCrossingBeams)
    services_.checkCrossingBeams();
  close();
}

// Ends the window's work in order: dialogs and lattice first, then the view is saved, the frame's
// place stored, the menu given back and the shared flags cleared. The widget itself is deleted
// after the close, through its delete-on-close attribute.
void Window3D::closeEvent(QCloseEvent* event) {
  // Closing the dialogs can lead back here, and the work below must run once. The same flag stops
  // FormPaint from painting a window that is going away.
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  CloseLoadDialogs();
  // The lattice window ends the lattice as its own close does.
  if (WaardeCoordinaat) {
    WaardeCoordinaat->close();
    // If the close has already destroyed the lattice window, data() is null and the delete does
    // nothing.
    delete WaardeCoordinaat.data();
  }
  // The view is kept whatever a save left in its picture flag.
  SaveViewNow();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    if (!frame->isMaximized() && !frame->isMinimized()) {
      // Only the geometry of a normal frame is worth keeping; that of a maximised or minimised one
      // would be a poor place to restore.
      QSettings place(WindowPlaceFile3D(services_), QSettings::IniFormat);
      place.setValue(WindowPlaceKey3D, frame->geometry());
    }
  if (services_.setItemEnabled) {
    services_.setItemEnabled("plotGeometrie1", true);
    services_.setItemEnabled("ToolButton7", true);
    // Two of the tool buttons come back only for a job with a static calculation. The total frame
    // item gets the state it had when the window opened.
    const bool loads = job_.StaticCalculation3D;
    services_.setItemEnabled("ToolButton8", loads);
    services_.setItemEnabled("ToolButton9", loads);
    services_.setItemEnabled("Totalequorvel1", totalFrameMenuState_);
    services_.setItemEnabled("plotStaafbelastingen1", true);
    services_.setItemEnabled("plotKnoopbelastingen1", true);
  }
  // The result flags belong to the window that closes. A command that opens a result plot next has
  // to set them after this close.
  state_.Display.ResultPlot3D = false;
  view_.DisplacementView3D = false;
  if (services_.setInputWindowCaseTabs)
    services_.setInputWindowCaseTabs(0, std::max(0, directions_->checkedId()));
  // Stopped before the close is through, so that no frame of the animation is drawn for a closed
  // window.
  animation_->Timer2().stop();
  view_.Window3DOpen = false;
  state_.Plot3D.MarkBeamOn3D = false;
  canvas_.PlotPenWidth = savedPenWidth_;
  SetScreenCursor(ScreenCursor3D::Default);
  if (SelectieStaven3D) SelectieStaven3D->close();
  SelectieStaven3D = nullptr;
  // Cleared at the close, as the deletion comes later: OpenWindow3D refuses to work as long as
  // this is set.
  if (PlotGeometrie3D == this) PlotGeometrie3D = nullptr;
  event->accept();
}

// ---- Opening, closing and the link -----------------------------------------------------------

Window3D* OpenWindow3D(const Window3DServices& services) {
  // Returns null, with no message, when a window is already open, when a required service is
  // missing, or for a 2D job. To replace an open window, call CloseWindow3D first.
  if (PlotGeometrie3D) return nullptr;
  if (services.job == nullptr || services.state == nullptr || services.ui == nullptr) return nullptr;
  if (services.job->Is2D()) return nullptr;
  // No owner is given here: the window deletes itself on closing, so callers must not keep the
  // pointer beyond that.
  auto* window = new Window3D(services);
  PlaceChildOrShow(services.placeChild, window);
  // A frame among the child windows takes the place it had when it closed
  // last, within the document area as it is now.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    const QSettings place(WindowPlaceFile3D(services), QSettings::IniFormat);
    const QRect kept = place.value(WindowPlaceKey3D).toRect();
    // A missing entry reads as an invalid rectangle and leaves the frame where it was placed. So
    // does one of 100 pixels or less either way, which would hardly be usable.
    if (kept.isValid() && kept.width() > 100 && kept.height() > 100) {
      const QMdiArea* area = frame->mdiArea();
      frame->setGeometry(area != nullptr ? ClampedPlacement(kept, area->viewport()->rect()) : kept);
    }
  }
  return window;
}

void CloseWindow3D() {
  if (!PlotGeometrie3D) return;
  CloseChildNow(PlotGeometrie3D.data());
}

namespace {

// The services the program's commands open windows with. InstallWindow3D fills them and the end of
// the main window clears them, so each deferred open has to test for null.
std::unique_ptr<Window3DServices> programServices;

// The open 3D load windows, the per-beam window and the force-type window
// follow the case tab of the 3D window; the point and arbitrary load
// windows turn to the page of the load direction too, and the point-load
// window names it (all directions included, which has no page). They are
// found by their names, so that no window has to register.
void PassCaseToLoadWindows3D(QMdiArea* area, int tab, int direction) {
  // These are object names. A window that is renamed, or a new one that should follow the case,
  // has to be entered here.
  static const QStringList caseWindows{"nodalLoadInput3D",     "distributedLoadInput3D",
                                       "Qv2_3DTempBel",        "DrieDPuntLastInvoer",
                                       "arbitraryLoadInput3D", "perBeamPlot"};
  static const QStringList directionWindows{"DrieDPuntLastInvoer", "arbitraryLoadInput3D"};
  // The windows may be children of the document area or stand on their own, so both sources are
  // gathered.
  QList<QWidget*> windows;
  if (area != nullptr)
    for (QMdiSubWindow* sub : area->subWindowList())
      if (sub->widget() != nullptr) windows << sub->widget();
  for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
  for (QWidget* w : windows) {
    // This window has its own slot for the case, called by name so that its class need not be
    // known here. It takes no direction, hence the continue.
    if (w->objectName() == "forceChoice3D") {
      QMetaObject::invokeMethod(w, "SetCaseTab", Q_ARG(int, tab));
      continue;
    }
    if (!caseWindows.contains(w->objectName())) continue;
    // A window with fewer tabs than the case needs keeps its page. The comparison avoids setting a
    // tab that is already current.
    if (auto* tabs = w->findChild<QTabBar*>("TabSet1"))
      if (tab >= 0 && tab < tabs->count() && tabs->currentIndex() != tab) tabs->setCurrentIndex(tab);
    if (!directionWindows.contains(w->objectName())) continue;
    // Direction 3 means all directions and finds no page here unless the notebook has a fourth.
    if (auto* pages = w->findChild<QTabWidget*>("TabbedNotebook1"))
      if (direction >= 0 && direction < pages->count()) pages->setCurrentIndex(direction);
    if (w->objectName() == "DrieDPuntLastInvoer")
      if (auto* label = w->findChild<QLabel*>("Label1"))
        if (direction >= 0 && direction <= 3) label->setText(T(direction == 3 ? 4420 : 370 + direction));
  }
}

// The program's side of the link: every call goes to the open window.
class Window3DLink : public View3DLink {
 public:
  // The link holds no pointer to a window; each call looks at PlotGeometrie3D anew. With no window
  // open, the setters do nothing and the queries return null, false or an empty text.
  bool IsOpen() const override { return !PlotGeometrie3D.isNull(); }
  // Opens on the geometry plot whatever kind was set. Recreate and OpenOnPlotKind keep the current
  // PlotKind instead.
  void Open() override {
    if (!programServices) return;
    programServices->state->PlotKind = PlotGeometry;
    OpenWindow3D(*programServices);
  }
  void Close() override { CloseWindow3D(); }
  void Recreate() override {
    if (!programServices) return;
    // The close clears PlotGeometrie3D at once, so the new window can open in the same call,
    // before the old widget has been deleted.
    CloseWindow3D();
    OpenWindow3D(*programServices);
  }
  QWidget* OpenOnPlotKind() override { return OpenProgramWindow3D(); }
  void Repaint() override {
    if (PlotGeometrie3D) PlotGeometrie3D->FormPaint();
  }
  void RepaintMarkNode(int node) override {
    if (PlotGeometrie3D) PlotGeometrie3D->RepaintMarkNode3D(node);
  }
  void RepaintMarkBeam(int beamIndex) override {
    if (PlotGeometrie3D) PlotGeometrie3D->RepaintMarkBeam3D(beamIndex);
  }
  void Rescale() override {
    if (PlotGeometrie3D) PlotGeometrie3D->Rescale();
  }
  void KeepViewCentre() override {
    if (PlotGeometrie3D) AppView3DState().KeepViewCentre3D = true;
  }
  void SetNewNodeCaption(const std::string& caption) override {
    if (PlotGeometrie3D) PlotGeometrie3D->SetNewNodeCaption(caption);
  }
  void SelectCaseTab(int tabIndex) override {
    if (PlotGeometrie3D) PlotGeometrie3D->SelectCaseTab(tabIndex);
  }
  void SetCaseTabs(const std::vector<std::string>& tabs) override {
    if (!PlotGeometrie3D || !PlotGeometrie3D->TabSet1()) return;
    QTabBar* bar = PlotGeometrie3D->TabSet1();
    // With the signals blocked, replacing the tabs neither runs the tab handler nor paints. The
    // caller has to ask for a repaint.
    const QSignalBlocker block(bar);
    while (bar->count() > 0) bar->removeTab(0);
    for (const std::string& t : tabs) bar->addTab(QString::fromStdString(t));
  }
  void SetCaseTabsVisible(bool visible) override {
    if (PlotGeometrie3D && PlotGeometrie3D->TabSet1()) PlotGeometrie3D->TabSet1()->setVisible(visible);
  }
  void SetLoadCaseListVisible(bool visible) override {
    if (PlotGeometrie3D && PlotGeometrie3D->ComboBox3()) PlotGeometrie3D->ComboBox3()->setVisible(visible);
  }
  void RefillBeamList(const std::vector<std::string>& beamNumbers) override {
    if (!PlotGeometrie3D) return;
    if (auto* list = qobject_cast<QComboBox*>(PlotGeometrie3D->Part("ComboBox1"))) {
      list->clear();
      for (const std::string& n : beamNumbers) list->addItem(QString::fromStdString(n));
      // Adding the first item to an empty combo box makes it current, so the choice is taken back
      // to leave no beam selected.
      list->setCurrentIndex(-1);
      list->setEditText(QString());
    }
  }
  void SetDirectionGroup(int itemIndex) override {
    if (PlotGeometrie3D) PlotGeometrie3D->SetDirectionItem(itemIndex);
  }
  void SetButtonEnabled(std::string_view name, bool enabled) override {
    if (PlotGeometrie3D) PlotGeometrie3D->SetButtonEnabled(name, enabled);
  }
  void SetButtonHint(std::string_view name, const std::string& hint) override {
    if (!PlotGeometrie3D) return;
    if (QWidget* w = PlotGeometrie3D->Part(name)) w->setToolTip(QString::fromStdString(hint));
  }
  void SaveView() override {
    if (PlotGeometrie3D) PlotGeometrie3D->SaveViewNow();
  }
  void SetPanelVisible(std::string_view name, bool visible) override {
    if (PlotGeometrie3D) PlotGeometrie3D->SetPanelVisible(name, visible);
  }
  bool PartVisible(std::string_view name) const override {
    return PlotGeometrie3D && PlotGeometrie3D->PartVisible(name);
  }
  void PressButton(std::string_view name) override {
    if (PlotGeometrie3D) PlotGeometrie3D->PressButton(name);
  }
  QWidget* Window() override { return PlotGeometrie3D.data(); }
  // Points into the open window, so it must not be kept after that window closes.
  PlotCanvas* Canvas() override { return PlotGeometrie3D ? &PlotGeometrie3D->Canvas() : nullptr; }
  std::string ViewEditText(int n) const override {
    return PlotGeometrie3D ? PlotGeometrie3D->EditText(n) : std::string();
  }
  void SetViewEditText(int n, const std::string& text) override {
    if (PlotGeometrie3D) PlotGeometrie3D->SetEditText(n, text);
  }
};

// One object that lasts for the whole run, so the pointer handed to InstallView3DLink stays valid
// until it is withdrawn.
Window3DLink& ProgramLink() {
  static Window3DLink link;
  return link;
}

}  // namespace

// Called once by the main window to tie the 3D window to the program. It collects the services,
// registers the commands that open plots and installs the link. The lambdas hold references to the
// job, the state and the user interface and a pointer to the host, so all of these must outlive
// the commands.
void InstallWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  Window3DServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  WindowHost* m = &main;
  services.setItemEnabled = [m](std::string_view name, bool enabled) {
    if (QAction* a = m->MenuAction(name)) a->setEnabled(enabled);
  };
  // A name without an action counts as enabled, so a main window that lacks the item does not hide
  // input panels.
  services.itemEnabled = [m](std::string_view name) {
    QAction* a = m->MenuAction(name);
    return a == nullptr || a->isEnabled();
  };
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  services.combinationBeamMode = [m] { return m->CommandFlags().CombinationBeamMode; };
  services.openPlotOptions = [m](QWidget*) { m->OpenWindow("plotOptions3D"); };
  // The clicked-beam properties window of the 3D beam-properties room.
  services.openClickedBeamProperties = [](QWidget* owner, int beamIndex) {
    // The hook is looked up at each call and not now, so the room that provides it may fill it in
    // later. An empty hook does nothing.
    if (const auto& open = BeamPropsWindowHooks3D().openClickedBeam) open(owner, beamIndex);
  };
  services.closeClickedBeamProperties = [] {
    if (const auto& close = BeamPropsWindowHooks3D().closeClickedBeam) close();
  };
  services.setInputWindowCaseTabs = [m](int tab, int direction) {
    PassCaseToLoadWindows3D(m->mdiArea(), tab, direction);
  };
  // The geometry plot's OK after changes: every crossing is asked about.
  InputWindowHost* input = &main.InputHost();
  services.checkCrossingBeams = [&job, &ui, input] {
    auto crossings = ProgramCrossingSearchHost(*input);
    CheckCrossingBeams3D(job, ui, crossings, false, -1);
  };
  // Must be set before the two callbacks below, which copy it when they are created.
  services.clickLinks = ProgramClickLinks3D(main);
  services.perBeamWindowOpen = [links = services.clickLinks] {
    return links->perBeam && links->perBeam->IsOpen(PerBeamWindow3D::PerBeam);
  };
  services.nodeCountChanged = [links = services.clickLinks] {
    if (links->nodeCountChanged) links->nodeCountChanged();
  };
  // The two plane-frame tools, through the hooks their room fills.
  services.generationWindowOpen = [] {
    return ProgramGenerationTools().PortalOpen();
  };
  services.drawIn2DToolOpen = [] {
    return ProgramGenerationTools().PlaneOpen();
  };
  services.openGenerationWindow = [] {
    if (const auto& open = ProgramGenerationTools().openPortalGenerator) open();
  };
  services.openDrawIn2DTool = [](QWidget* owner) {
    if (const auto& open = ProgramGenerationTools().openPlaneTool) open(owner);
  };
  services.grillageWizardOpen = [] { return ProgramLoadWizards().GrillageWizardOpen(); };
  // Copied once all the fields are set. Later changes to the local object would not reach the
  // commands.
  programServices = std::make_unique<Window3DServices>(services);
  // The menu item and the tool button get the same command.
  for (std::string_view name : {"plotGeometrie1", "ToolButton7"}) {
    main.RegisterItemCommand(std::string(name), JobKinds::Only3D, [&job, &state] {
      if (job.Is2D() || !programServices) return;
      const Window3DServices& s = *programServices;
      // While the generation tool works and no 3D window is open, the command waits.
      if (!PlotGeometrie3D && s.generationWindowOpen && s.generationWindowOpen()) return;
      state.PlotKind = PlotGeometry;
      // The list of beam states is brought to the beam count before colours are set, as beams may
      // have been added or removed since. A negative count becomes 0.
      job.BeamPlotState3D.resize(static_cast<std::size_t>(std::max(0, job.BeamCount)));
      for (TBeamPlotState3D& b : job.BeamPlotState3D) b.Colour = 16711680;  // blue
      CloseWindow3D();
      // The old window goes once its close is through.
      QTimer::singleShot(0, qApp, [] {
        if (programServices) OpenWindow3D(*programServices);
      });
    });
  }
  // "plot Nodal loads" of a 3D job: the base cases' nodal loads in a new window.
  for (std::string_view name : {"plotKnoopbelastingen1", "ToolButton9"}) {
    main.RegisterItemCommand(std::string(name), JobKinds::Only3D, [&job, &state, m] {
      if (job.Is2D() || !programServices) return;
      state.PlotKind = PlotNodalLoads;
      // Nodal loads belong to base cases, so the choice between cases and combinations is set
      // before the window opens.
      state.Work.ShowBaseCases = true;
      for (QMdiSubWindow* sub : m->mdiArea()->subWindowList())
        if (sub->isMaximized() || sub->isMinimized()) sub->showNormal();
      CloseWindow3D();
      QTimer::singleShot(0, qApp, [] {
        if (programServices) OpenWindow3D(*programServices);
      });
    });
  }
  // The rows of the main window that open the 3D window in a plot kind of
  // their own (beam loads, displacements, eigenmodes): their state writers
  // have run, and the window that was open is closed first.
  main.RegisterWindowCommand(
      "TPlotGeometrie3D",
      [&state, m] {
        // The displacement row asks for the calculated state; the window's
        // view state and the result flag are what the window and the pass
        // read (the close of the old window clears both, so they are set
        // once that close is through: a window opened over an open geometry
        // window would else show the displacements of case 1 alone, without
        // its case tabs, combinations and factor).
        const bool displacements =
            state.PlotKind == PlotDisplacements3D && m->CommandFlags().DisplacementView3D;
        // Captures the answer worked out above, since the flags it rests on may have changed by
        // the time this runs.
        QTimer::singleShot(0, qApp, [displacements, st = &state] {
          if (!programServices) return;
          // Falls back on the same view state as Completed does, so the flag set here is the one
          // the new window reads.
          View3DState& view = programServices->view != nullptr ? *programServices->view : AppView3DState();
          view.DisplacementView3D = displacements;
          if (displacements) st->Display.ResultPlot3D = true;
          OpenWindow3D(*programServices);
        });
      },
      [] { return !PlotGeometrie3D.isNull(); }, [] { CloseWindow3D(); });
  InstallView3DLink(&ProgramLink());
  // The services hold pointers to the main window and the link serves its commands, so both are
  // withdrawn when it is destroyed.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [] {
    InstallView3DLink(nullptr);
    programServices.reset();
  });
  // This is what calls FormActivate, and with it the one-time restore of the job's view. Qt passes
  // null when no child window is active any more.
  QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, main.MainWidget(), [](QMdiSubWindow* sub) {
    if (sub != nullptr && PlotGeometrie3D && sub->widget() == PlotGeometrie3D.data())
      PlotGeometrie3D->FormActivate();
  });
}

// Opens on whatever PlotKind is set. Null also means that nothing is installed yet or that a
// window is already open.
Window3D* OpenProgramWindow3D() {
  return programServices ? OpenWindow3D(*programServices) : nullptr;
}

}  // namespace quorv
