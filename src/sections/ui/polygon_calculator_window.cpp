/*
 * Main window of the polygon section calculator: its menu and tool buttons drive one calculator
 * object working on a section that is owned elsewhere. Geometry is entered in a separate input
 * window and drawn in a graphic window; both are opened from here and closed with this one. The
 * path to a design list is save, calculate, draw, then copy, with a small choice window between
 * for 2D jobs. The display flag EditorSetFilter is set along that path and cleared after the copy
 * or a failed calculation.
 */
#include "sections/ui/polygon_calculator_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "host/file_chooser.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "sections/polygon_section_links.h"
#include "sections/ui/polygon_graphic_window.h"
#include "sections/ui/polygon_input_window.h"

namespace quorv {

QPointer<TQV2_Doorsnede> QV2_Doorsnede;
QPointer<TKeuzeTraagheidsmoment> KeuzeTraagheidsmoment;

namespace {

constexpr const char* SectionFileFilter = "Doorsnede Files (*.DSI)|*.DSI";

// Closes a window together with its document-area frame, which would otherwise stay behind empty.
// The frame is fetched before the window closes. Null is accepted, so callers can pass guarded
// pointers without a test.
void CloseWindow(QWidget* w) {
  if (w == nullptr) return;
  QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  w->close();
  if (frame) frame->close();
}

}  // namespace

// The calculator gets the path of reportFolder_, or the system's temporary folder when that one is
// not valid. Members are initialised in the order of their declaration, so reportFolder_ must be
// declared before calc_.
TQV2_Doorsnede::TQV2_Doorsnede(Job& job, ProgramState& state, PolygonSection& section,
                               Settings& settings, UserInterface& ui, WindowHost* host,
                               FileChooser* chooser, QWidget* parent)
    : QWidget(parent),
      job_(job),
      state_(state),
      section_(section),
      settings_(settings),
      ui_(ui),
      host_(host),
      chooser_(chooser),
      calc_(section, job, ui,
            reportFolder_.isValid() ? reportFolder_.path().toStdString()
                                    : std::filesystem::temp_directory_path().string()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TQV2_Doorsnede");
  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  FileMenu = menu->addMenu(T(14));
  Nieuwprobleem1 = FileMenu->addAction(T(2220));
  OpenItem = FileMenu->addAction(T(3725));
  SaveItem = FileMenu->addAction(T(834));
  BewaarAls1 = FileMenu->addAction(T(3726));
  Berekening1 = FileMenu->addAction(T(3727));
  FileMenu->addSeparator();
  ExitItem = FileMenu->addAction(T(28));
  ExitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  InvoerControle1 = menu->addMenu(T(46));
  Geometrieprofiel1 = InvoerControle1->addAction(T(3728));
  Plottengeometrie1 = InvoerControle1->addAction(T(188));
  Help1 = menu->addMenu(T(363));
  HelpItem = Help1->addAction(T(363));

  auto* tools = new QHBoxLayout;
  const auto tool = [&](const char* glyph, const QString& hint) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(glyph));
    b->setToolTip(hint);
    b->setMinimumSize(36, 32);
    tools->addWidget(b);
    return b;
  };
  // Open and save take the style's own pictures: the fonts of many desktops
  // have no glyph for a folder or a disk.
  OpenBtn = tool("", T(3729));
  OpenBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  // The menu text may hold an ampersand marking its shortcut letter, which a tool tip would show
  // as a plain character.
  SaveBtn = tool("", QString(SaveItem->text()).remove(QChar('&')));
  SaveBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  // The text has two parts separated by a bar: "Edit|Edit the geometry" would give the tip "Edit"
  // and, further down, the status line "Edit the geometry".
  SpeedButton4 = tool("\xE2\x9C\x8E", T(3731).section('|', 0, 0));
  SpeedButton3 = tool("\xE2\x96\xB3", Plottengeometrie1->text());
  SpeedButton1 = tool("\xE2\x96\xB6", T(3730));
  SpeedButton2 = tool("?", T(4));
  ExitBtn = tool("\xE2\x9C\x95", QString(ExitItem->text()).remove(QChar('&')));
  SpeedButton4->setStatusTip(T(3731).section('|', 1));
  tools->addStretch(1);
  layout->addLayout(tools);
  // Saving and calculating by button wait until geometry has been stored in the input window or a
  // file opened with the open button.
  SaveBtn->setEnabled(false);
  SpeedButton1->setEnabled(false);
  LabelEffect1 = new QLabel(T(3724), this);
  LabelEffect2 = new QLabel(T(2217), this);
  LabelEffect1->setWordWrap(true);
  LabelEffect2->setStyleSheet("color: red; font-weight: bold");
  layout->addWidget(LabelEffect1);
  layout->addWidget(LabelEffect2);
  layout->addStretch(1);
  setWindowTitle(T(3732));

  connect(Nieuwprobleem1, &QAction::triggered, this, [this] { NewSection(); });
  connect(OpenItem, &QAction::triggered, this, [this] { OpenItemClick(); });
  connect(OpenBtn, &QToolButton::clicked, this, [this] { OpenBtnClick(); });
  connect(SaveItem, &QAction::triggered, this, [this] { SaveItemClick(); });
  connect(SaveBtn, &QToolButton::clicked, this, [this] { SaveItemClick(); });
  connect(BewaarAls1, &QAction::triggered, this, [this] { SaveSectionAs(); });
  connect(Berekening1, &QAction::triggered, this, [this] { CalculateSection(); });
  connect(ExitItem, &QAction::triggered, this, [this] { CloseWindow(this); });
  connect(ExitBtn, &QToolButton::clicked, this, [this] { CloseWindow(this); });
  connect(Geometrieprofiel1, &QAction::triggered, this, [this] { OpenGeometryInput(); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { OpenGeometryInput(); });
  connect(Plottengeometrie1, &QAction::triggered, this, [this] { PlotGeometry(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { PlotGeometry(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { CalculateForCopy(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [] { ShowHelpContext(5080); });
  connect(HelpItem, &QAction::triggered, this, [] { ShowHelpContext(5080); });
  resize(520, 220);
}

TQV2_Doorsnede::~TQV2_Doorsnede() = default;

// The pointer is not tested here, so a chooser must have been given before any open or save
// command runs.
FileChooser& TQV2_Doorsnede::Chooser() { return *chooser_; }

void TQV2_Doorsnede::Place(QWidget* window) {
  if (host_ != nullptr) {
    host_->PlaceChildWindow(window);
    // The host may wrap the window in a frame of its own, which has to be shown besides the
    // window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) frame->show();
  } else {
    // Without a host the window becomes a top-level one. It is then no longer a child of this
    // window and is not destroyed with it, so the openers connect to the destroyed signal instead.
    window->setParent(nullptr);
    window->setWindowFlag(Qt::Window);
  }
  window->show();
}

void TQV2_Doorsnede::FormActivate() { section_.SectionPaintBlocked = false; }

void TQV2_Doorsnede::NewSection() {
  calc_.New();
}

bool TQV2_Doorsnede::Open(bool fromButton) {
  FileDialogRequest request;
  request.filter = SectionFileFilter;
  request.defaultSuffix = "DSI";
  const std::optional<std::string> name = Chooser().ChooseOpenFile(request);
  // After a cancel or a failed read the title and the buttons stay as they were.
  if (!name || !calc_.Open(*name)) return false;
  setWindowTitle(T(3733) + Q(*name));
  // Only the tool button's route enables these two; opening from the menu leaves their state
  // unchanged.
  if (fromButton) {
    SpeedButton1->setEnabled(true);
    SaveBtn->setEnabled(true);
  }
  return true;
}

void TQV2_Doorsnede::OpenItemClick() { Open(false); }
void TQV2_Doorsnede::OpenBtnClick() { Open(true); }

void TQV2_Doorsnede::SaveItemClick() {
  // A section without a file name has nowhere to be saved yet, so the save dialog comes first.
  if (section_.PolygonFileName.empty()) {
    SaveSectionAs();
    return;
  }
  calc_.Save();
}

void TQV2_Doorsnede::SaveSectionAs() {
  FileDialogRequest request;
  request.filter = SectionFileFilter;
  request.defaultSuffix = "DSI";
  const std::optional<std::string> name = Chooser().ChooseSaveFile(request);
  // A cancel, or a refusal to replace an existing file, ends here with nothing written.
  if (!name || !MayReplaceFile(ui_, *name)) return;
  // The title takes the new name only once the file has been saved.
  if (calc_.SaveAs(*name)) setWindowTitle(T(3733) + Q(*name));
}

void TQV2_Doorsnede::CalculateSection() {
  SaveItemClick();  // a cancelled dialog leaves the section unnamed: it is calculated all the same
  // After a failure no output is shown.
  if (!calc_.Calculate()) return;
  ui_.ShowOutputInTextWindow(section_.PolygonFileName, true);
}

void TQV2_Doorsnede::OpenGeometryInput() {
  // There is one input window at a time; the earlier one goes before the pointer is given to the
  // new one.
  CloseWindow(DoorsnedeInvoer);
  auto* w = new TDoorsnedeInvoer(job_, section_, ui_, calc_.LoadInputOnActivate, this);
  DoorsnedeInvoer = w;
  w->onStored = [this] {
    SpeedButton1->setEnabled(true);
    SaveBtn->setEnabled(true);
  };
  w->onPlot = [this](TDoorsnedeInvoer* input) { OpenGraphicWindow(input); };
  // The input window refers to this window's section and callbacks, so it must not stay open after
  // it. As w is the receiver, the connection ends if the input window goes first.
  connect(this, &QObject::destroyed, w, [w = QPointer<TDoorsnedeInvoer>(w)] { CloseWindow(w); });
  Place(w);
  // In a document area the frame reports later activations. A top-level window has no frame and
  // gets only the single call below.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    connect(frame, &QMdiSubWindow::aboutToActivate, w, [w] { w->FormActivate(); });
  w->FormActivate();
}

// With an input window the drawing also gets that window's model; with null it gets the section
// alone.
TDoorsnedeGrafisch* TQV2_Doorsnede::OpenGraphicWindow(TDoorsnedeInvoer* input) {
  CloseWindow(DoorsnedeGrafisch);
  auto* w = new TDoorsnedeGrafisch(job_, state_, section_, settings_, ui_, input ? &input->Model() : nullptr,
                                   input, this);
  DoorsnedeGrafisch = w;
  // The drawing closes with whatever supplied its data: the input window if there is one, since
  // its model dies with it, else this calculator.
  QObject* owner = input ? static_cast<QObject*>(input) : static_cast<QObject*>(this);
  connect(owner, &QObject::destroyed, w, [w = QPointer<TDoorsnedeGrafisch>(w)] { CloseWindow(w); });
  Place(w);
  w->FormActivate();
  return w;
}

void TQV2_Doorsnede::PlotGeometry() {
  OpenGraphicWindow(nullptr);
}

void TQV2_Doorsnede::CalculateForCopy() {
  // Keeps a direct call under the same condition as a click, which a disabled button does not
  // send.
  if (!SpeedButton1->isEnabled()) return;
  // Has to be set before the calculation and cleared at each end of the path: below after a
  // failure or a 3D copy, and in the choice window after a 2D copy.
  state_.Display.EditorSetFilter = true;
  CalculateSection();
  OpenGraphicWindow(nullptr);
  CloseWindow(KeuzeTraagheidsmoment);
  // A failed calculation offers no copy: its results may be an earlier section's.
  if (!section_.PolygonCalculated) {
    state_.Display.EditorSetFilter = false;
    return;
  }
  // A 2D copy takes one of the two moments of inertia, so the user is asked and the copy follows
  // from the choice window. A 3D copy needs no question and is made at once.
  if (job_.Is2D()) {
    auto* w = new TKeuzeTraagheidsmoment(state_, calc_, this);
    KeuzeTraagheidsmoment = w;
    w->show();
    return;
  }
  calc_.Copy3D();
  state_.Display.EditorSetFilter = false;
}

void TQV2_Doorsnede::closeEvent(QCloseEvent* event) {
  // The dependent windows go first, while the section, the state and the calculator they refer to
  // still exist.
  CloseWindow(DoorsnedeInvoer);
  CloseWindow(DoorsnedeGrafisch);
  CloseWindow(KeuzeTraagheidsmoment);
  // The warning appears only when both checks are off in the job; either one is enough to suppress
  // it.
  if (!job_.ElasticStressCheck && !job_.TimberCheckEC5)
    ui_.Show(MessageKind::Warning, TextCalculatorNoEc3, Text(TextCalculatorNoEc3));
  QWidget::closeEvent(event);
}

// Refers to the calculator window's calc_, so it must not outlive that window, which is its parent
// and also closes it.
TKeuzeTraagheidsmoment::TKeuzeTraagheidsmoment(ProgramState& state, PolygonCalculator& calc,
                                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), state_(state), calc_(calc) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TKeuzeTraagheidsmoment");
  state_.Display.EditorSetFilter = true;
  setWindowTitle(T(4033));
  auto* layout = new QVBoxLayout(this);
  RadioButton1 = new QRadioButton(T(824) + " I1", this);
  RadioButton2 = new QRadioButton(T(824) + " I2", this);
  RadioButton1->setChecked(true);
  layout->addWidget(RadioButton1);
  layout->addWidget(RadioButton2);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton("OK", this);
  BitBtn2 = new QPushButton(T(363), this);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  layout->addLayout(buttons);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { CopyChosenInertia(); });
  connect(BitBtn2, &QPushButton::clicked, this, [] { ShowHelpContext(5080); });
}

void TKeuzeTraagheidsmoment::CopyChosenInertia() {
  // Asked before the copy, so the answer describes the design list as the copy found it.
  const bool designList = PolygonSectionCopyTargets().designList2D.IsOpen();
  // True copies with I1, the choice preset in the constructor, false with I2.
  calc_.Copy2D(RadioButton1->isChecked());
  if (designList) CloseWindow(DoorsnedeGrafisch);
  state_.Display.EditorSetFilter = false;
  close();
}

// The opener keeps references to all six arguments, which must therefore live as long as the hook
// can be called.
void InstallPolygonCalculator(WindowHost& host, Job& job, ProgramState& state, Settings& settings,
                              UserInterface& ui, FileChooser& chooser) {
  PolygonCalculatorHooks& hooks = PolygonSectionCalculatorHooks();
  hooks.open = [&host, &job, &state, &settings, &ui, &chooser](QWidget*) {
    // An open calculator is replaced, not brought forward, and its closeEvent takes its input,
    // graphic and choice windows along.
    CloseWindow(QV2_Doorsnede);
    auto* w = new TQV2_Doorsnede(job, state, ProgramPolygonSection(), settings, ui, &host, &chooser);
    QV2_Doorsnede = w;
    host.PlaceChildWindow(w);
    // Looked up only after the placing, because that is what can give the window a frame.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
      QObject::connect(frame, &QMdiSubWindow::aboutToActivate, w, [w] { w->FormActivate(); });
    w->show();
    w->FormActivate();
  };
  hooks.isOpen = [] { return !QV2_Doorsnede.isNull(); };
}

}  // namespace quorv
