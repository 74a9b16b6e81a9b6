/*
 * Draws the envelopes of one beam over a list of cases and keeps the drawing in step with the
 * controls and the other windows. User actions, hand-overs and resizes change the beam, the
 * Envelope state, the tab or the size and end in FormPaint, which makes an image and has Paint
 * draw the 2D or 3D page on it; the SVG picture and the printer use the same Paint. Messages
 * raised while drawing wait as notices until the paint is over. The global envelopeWindow names
 * the open window, and the link installed at the end lets other windows open, steer and close it.
 */
#include "diagrams/ui/envelope_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/point_checks_2d.h"
#include "diagrams/force_envelope_pages_3d.h"
#include "diagrams/reinforcement_pages_3d.h"
#include "diagrams/stress_pages_3d.h"
#include "diagrams/ui/envelope_dialogs.h"
#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"
#include "draw2d/screen_paint.h"
#include "draw2d/svg_picture.h"
#include "grids/ui/child_window.h"
#include "grids/ui/plot_top_bar.h"
#include "grids/ui/tool_icons.h"
#include "grids/ui/window_frame.h"
#include "host/geometry_window_link.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/collecting_user_interface.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv {

// Null while no envelope window is open. Being a guarded pointer, it also turns null by itself if
// the window is deleted.
QPointer<EnvelopeWindow> envelopeWindow;

namespace {

// Has to run before the page objects are built, because the constructor dereferences
// services_.settings for them.
EnvelopeWindowServices CompletedEnvelopeServices(EnvelopeWindowServices s) {
  UseProgramSettingsByDefault(s);
  return s;
}

// The messages of one paint: kept and shown once after it.
class EnvelopePaintMessages : public CollectingUserInterface {
 public:
  explicit EnvelopePaintMessages(BeamPlotPage2D& page) : page_(page) {}
  // The kind is not kept. ShowNotices picks one from the text number: a warning for any number but
  // 0, information for 0.
  void Show(MessageKind, int textNo, const std::string& text) override { page_.Notice(textNo, text); }
  // A paint cannot wait for the user, so a question gets No at once.
  Answer Ask(MessageKind, int, const std::string&, Buttons) override { return Answer::No; }

 private:
  BeamPlotPage2D& page_;
};

// Each step of the close runs whatever an earlier one did.
template <typename F>
void EnvelopeCloseStep(F&& step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace

EnvelopeWindow::EnvelopeWindow(EnvelopeWindowServices services, QWidget* parent)
    : QWidget(parent),
      services_(CompletedEnvelopeServices(std::move(services))),
      checks_(std::make_unique<DesignPointChecks2D>()),
      page2D_(canvas_, mapping_, *services_.state, *services_.settings),
      page3D_(canvas_, mapping_, *services_.state, *services_.settings) {
  setObjectName("envelopeWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  // Set this early so that code reached from the rest of the constructor already finds the window.
  envelopeWindow = this;
  eval2D_.Checks = checks_.get();
  eval3D_.Drawing = &page3D_;
  const Job& job = ShownJob();
  Settings& settings = *services_.settings;
  // 1.
  EarthquakeExtra = EnvelopeEarthquakeExtra(job);
  services_.state->Work.ShowBaseCases = true;
  canvas_.HatchingOn = settings.HatchingOn;
  canvas_.RainbowColoursOn = false;
  // 2.-4.
  BuildControls();
  if (job.Is3D() && Link3D().IsOpen()) {
    Link3D().SetPanelVisible("Panel3", false);
    Link3D().SetPanelVisible("Panel14", false);
  }
  // 5.
  if (services_.allChildrenNormal) services_.allChildrenNormal();
  PrintingPlot = false;
  if (services_.setMainItemEnabled) services_.setMainItemEnabled("Omhullenden1", false);
  // 6.-9.
  Envelope.Open = true;
  StartEnvelopeWindowState(job, Envelope);
  if (settings.PlotFontName.empty()) settings.PlotFontName = "Arial";
  canvas_.PlotFontName = settings.PlotFontName;
  ShownBeamNo = 1;
  // 10.
  if (GeometryWindowLink2D* g = OpenGeometryWindowLink2D()) g->SetGeometryImageHint(Text(1856));
  // 11.
  mapping_.PlotWindowKind = 4;
  // 12.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) comboBox1_->addItem(Q(FormatInt(b, 3)));
  // Without beams there is no current entry, yet the edit field still shows beam 1. Setting the
  // index from code does not emit activated, so ChooseBeam does not run here.
  comboBox1_->setCurrentIndex(job.BeamCount > 0 ? 0 : -1);
  comboBox1_->setEditText(Q(FormatInt(ShownBeamNo, 3)));
  // The menu bar's height is added so that the bar takes no room from the plot: a bar 22 high
  // gives a window 569 high.
  resize(659, 547 + (menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0));
}

EnvelopeWindow::~EnvelopeWindow() {
  // The font options stand beside the window in the document area and
  // reach it: they go with it whatever road it is deleted by.
  if (FontOmhullenden) {
    CloseChildNow(FontOmhullenden.data());
    // The close may have deleted the child already; the guarded pointer then gives null, and
    // deleting null does nothing.
    delete FontOmhullenden.data();
  }
  // From here on FormPaint and FormClose return at once, should a signal still reach them while
  // the children are taken down.
  closed_ = true;
  // After a deferred delete the pointer may already name a newer window, which must stay
  // registered.
  if (envelopeWindow == this) envelopeWindow = nullptr;
  SilenceChildren(*this);
}

// Prefers the job the results were calculated from, so that beams, cases and results belong
// together even if the program's job has been edited since. Without one it falls back to the job
// of the services.
const Job& EnvelopeWindow::ShownJob() const {
  const Results& r = services_.state->results;
  return r.CalculatedJob ? *r.CalculatedJob : *services_.job;
}

bool EnvelopeWindow::Sounds() const {
  return services_.settings->SoundOnWarnings;
}

// A link given in the services replaces the program-wide one, which lets an owner keep this window
// away from the user's 3D view.
View3DLink& EnvelopeWindow::Link3D() const {
  return services_.view3D != nullptr ? *services_.view3D : View3D();
}

void EnvelopeWindow::BuildControls() {
  const Job& job = ShownJob();
  setWindowTitle(T(1836));
  setToolTip(T(1836));
  PlotTopBar bar(*this);
  menuBar_ = bar.MenuBar;
  connect(bar.AddMenuItem("NaarKlembord1", 1839, 1840), &QAction::triggered, this,
          [this] { CopyPlotToClipboard(); });
  connect(bar.AddMenuItem("NaarPrinter1", 1841, 1842), &QAction::triggered, this,
          [this] { OpenPrintChoices(); });
  label4_ = bar.BeamLabel;
  comboBox1_ = bar.BeamBox;
  QWidget* top = bar.Row;
  auto* bevel1 = new QWidget(top);
  bevel1->setObjectName("Bevel1");
  bevel1->setToolTip(T(1845));
  auto* cases = new QHBoxLayout(bevel1);
  cases->setContentsMargins(0, 0, 0, 0);
  label1_ = new QLabel(T(1423), bevel1);
  label1_->setObjectName("Label1");
  auto* button1 = new QPushButton(T(1846), bevel1);
  button1->setObjectName("Button1");
  button1->setToolTip(T(1847));
  cases->addWidget(label1_);
  cases->addWidget(button1);
  auto tool = [top](const char* name, const QIcon& face, int hint) {
    QToolButton* b = PlotToolButton(top, name, hint);
    b->setIcon(face);
    return b;
  };
  QToolButton* copy = tool("SpeedButton5", CopyToolIcon(), 1854);
  QToolButton* print = tool("SpeedButton3", PrintToolIcon(), 1855);
  QToolButton* font = tool("SpeedButton4", FontToolIcon(), 0);
  bar.Add(bevel1);
  bar.Add(copy);
  bar.Add(print);
  bar.Add(font);
  bar.Finish();
  QVBoxLayout* outer = bar.Column;

  scrollBox_ = new QScrollArea(this);
  scrollBox_->setObjectName("ScrollBox1");
  // The plot area fills the viewport and the scroll bars stay off, so an image of the viewport's
  // size covers it exactly.
  scrollBox_->setWidgetResizable(true);
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  image1_ = new PlotArea(*this);
  scrollBox_->setWidget(image1_);
  // The pages' texts keep their least size: below this room their lines
  // would run into one another, so a window dragged small stops here.
  scrollBox_->setMinimumSize(420, 340);
  outer->addWidget(scrollBox_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(2, 0, 2, 0);
  tabSet2_ = new QTabBar(this);
  tabSet2_->setObjectName("TabSet2");
  tabSet2_->setShape(QTabBar::TriangularSouth);
  const EnvelopeTabs tabs = EnvelopeWindowTabs(job);
  for (const std::string& caption : tabs.Captions) tabSet2_->addTab(Q(caption));
  tabSet2_->setToolTip(T(tabs.HintTextNo));
  bottom->addStretch(1);
  bottom->addWidget(tabSet2_);
  auto* grip = new QSizeGrip(this);
  grip->setObjectName("Image5");
  grip->setToolTip(T(4575));
  bottom->addWidget(grip);
  outer->addLayout(bottom);

  // The boxes and tabs are connected only after they are filled: QTabBar emits currentChanged when
  // its first tab is added, and that would start a paint of a half-built window. The signal
  // activated comes from the user's choice, not from setCurrentIndex.
  connect(comboBox1_, qOverload<int>(&QComboBox::activated), this,
          [this](int item) { ChooseBeam(item); });
  // Return passes -1, which makes ChooseBeam read the typed text.
  connect(comboBox1_->lineEdit(), &QLineEdit::returnPressed, this, [this] { ChooseBeam(-1); });
  connect(tabSet2_, &QTabBar::currentChanged, this, [this](int) { ShowChosenDiagramTab(); });
  connect(button1, &QPushButton::clicked, this, [this] { OpenCaseChoice(); });
  connect(copy, &QToolButton::clicked, this, [this] { CopyPlotToClipboard(); });
  connect(print, &QToolButton::clicked, this, [this] { OpenPrintChoices(); });
  connect(font, &QToolButton::clicked, this, [this] { OpenFontOptions(); });
  connect(bar.Close, &QPushButton::clicked, this, [this] { CloseWithCaseChoice(); });
  // The topic is read at the click, so help follows the tab painted last.
  connect(bar.Help, &QPushButton::clicked, this, [this] { ShowHelpContext(helpContext_); });
}

// ---- Painting -----------------------------------------------------------------------------

void EnvelopeWindow::Paint3D(const Job& job, UserInterface& messages) {
  Results& results = services_.state->results;
  // The 3D page gets its view of the window afresh at each paint, since tab, results and message
  // receiver may have changed since the last one.
  page3D_.KindTab = Envelope.SelectedTab;
  page3D_.KindTabCount = tabSet2_->count();
  page3D_.WindowOpen = true;
  page3D_.CalculatedResults = &results;
  page3D_.Messages = &messages;
  switch (EnvelopeDispatch(job, Envelope.SelectedTab)) {
    case EnvelopeEntry::Forces3D:
      DrawForceEnvelopes3D(page3D_, job, results, eval3D_, messages, Envelope,
                           Envelope.ShowCombinations, ShownBeamNo);
      break;
    case EnvelopeEntry::Reinforcement3D:
      // The window's own kind: a hand-over need not set the shared one.
      DrawReinforcementEnvelopes3D(page3D_, job, results, *services_.state, *services_.settings,
                                   Envelope, ShownBeamNo, !Envelope.ShowCombinations);
      break;
    // Stresses and unity checks share one routine and one set of envelopes; the mode, 0 or 1,
    // tells it which page to draw.
    case EnvelopeEntry::Stresses3D:
    case EnvelopeEntry::Unity3D:
      DrawStressEnvelopes3D(page3D_, job, results, eval3D_, messages, Envelope,
                            Envelope.ShowCombinations, ShownBeamNo,
                            EnvelopeDispatch(job, Envelope.SelectedTab) == EnvelopeEntry::Unity3D ? 1 : 0,
                            stress3D_);
      break;
    // An entry with no 3D page here just begins the canvas.
    default:
      canvas_.BeginPlotCanvas();
      break;
  }
  // The receiver is a local of Paint and dies with it, so the page must not keep its address.
  page3D_.Messages = nullptr;
  // The 3D pages collect notices in a page of their own. They are passed to the 2D page, the list
  // ShowNotices reads, and then cleared, because FormPaint empties only the 2D list and they would
  // come up again after the next paint.
  for (const PlotNotice& n : page3D_.Page2D.Notices) page2D_.Page.Notice(n.TextNo, n.Text);
  page3D_.Page2D.Notices.clear();
}

// Draws the current tab for ShownBeamNo on whatever target it is given. Callers set
// EnvelopeWindowPainting first, and show or drop the notices afterwards.
void EnvelopeWindow::Paint(PlotTarget* target, bool printing) {
  const Job& job = ShownJob();
  canvas_.PrintingPlot = printing;
  canvas_.MetafileMode = false;
  // Exactly one of the two pointers is set, the printer's or the screen's; an SVG target counts as
  // screen.
  canvas_.PrinterCanvas = printing ? target : nullptr;
  canvas_.ImageMain = printing ? nullptr : target;
  canvas_.PlotFontName = services_.settings->PlotFontName.empty() ? "Arial"
                                                                  : services_.settings->PlotFontName;
  TargetInUse lent(canvas_, *target);
  // QTabBar gives -1 when it has no tabs, which becomes tab 0.
  Envelope.SelectedTab = std::max(0, tabSet2_->currentIndex());
  EnvelopePaintMessages messages(page2D_.Page);
  if (job.Is3D()) {
    Paint3D(job, messages);
  } else {
    DrawBeamEnvelopes2D(page2D_, job, services_.state->results, eval2D_, *checks_, messages,
                        Envelope, Envelope.ShowCombinations, ShownBeamNo);
  }
  // The target belongs to the caller and may be gone after the return, so the canvas keeps no
  // pointer to it.
  canvas_.PrintingPlot = false;
  canvas_.PrinterCanvas = nullptr;
  canvas_.ImageMain = nullptr;
}

void EnvelopeWindow::FormPaint() {
  // A repaint asked for during a paint is dropped, as a nested one would replace image_ under the
  // running one. After the close Envelope has been reset, so nothing is drawn either.
  if (painting_ || closed_) return;
  painting_ = true;
  // The canvas paints for the envelope window only while this paint runs,
  // whatever way it ends.
  struct PaintingOff {
    PlotCanvas& c;
    ~PaintingOff() { c.EnvelopeWindowPainting = false; }
  } off{canvas_};
  canvas_.EnvelopeWindowPainting = true;
  try {
    const Job& job = ShownJob();
    // At least 1 by 1, because a QImage without area is null and cannot be painted on.
    const QSize box = scrollBox_->maximumViewportSize().expandedTo(QSize(1, 1));
    // A positive width from the services wins, then the primary screen's, and 1920 where there is
    // no screen.
    int screen = services_.screenWidth;
    if (screen <= 0)
      screen = QGuiApplication::primaryScreen() != nullptr
                   ? QGuiApplication::primaryScreen()->size().width()
                   : 1920;
    Settings& s = *services_.settings;
    // A fixed font keeps the user's size; otherwise the size is worked out from the plot area and
    // the screen width, so it changes with the window.
    canvas_.PlotFontSize = s.PlotFontFixed ? s.PlotFontSize
                                           : EnvelopePlotFontSize(box, screen, MetafileMode);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    image_ = QImage(box, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::white);
    page2D_.Page.Notices.clear();
    std::unique_ptr<PlotTarget> screenTarget = MakeScreenTarget(services_.screenTarget, image_);
    // In metafile mode the page is drawn twice, first into the SVG kept for the clipboard and then
    // on the screen.
    if (MetafileMode)
      metafile_ = RenderSvgPicture(box, Text(1836), [this](PlotTarget& svg) { Paint(&svg, false); });
    Paint(screenTarget.get(), false);
    // Lets go of image_ before the plot area is asked to show it.
    screenTarget.reset();
    // resizeEvent uses the count to tell a window that has painted from one still being set up.
    ++paintCount_;
    image1_->update();
    helpContext_ = EnvelopeHelpTopic(job, Envelope.SelectedTab);
    QApplication::restoreOverrideCursor();
    // Lowered before the notices are shown: if a message runs an event loop, a resize arriving in
    // it can still repaint.
    painting_ = false;
    ShowNotices();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    // Left on, the flag would turn away later paints.
    painting_ = false;
    if (Sounds()) services_.ui->Beep();
    services_.ui->Show(MessageKind::Warning, 4466, Text(4466));
  }
}

// The list is moved out before the first message, because a message can lead to a new paint, which
// clears and refills the page's list while this loop would be running over it.
void EnvelopeWindow::ShowNotices() {
  const std::vector<PlotNotice> notices = std::move(page2D_.Page.Notices);
  page2D_.Page.Notices.clear();
  for (const PlotNotice& n : notices)
    services_.ui->Show(n.TextNo != 0 ? MessageKind::Warning : MessageKind::Information, n.TextNo,
                       n.Text);
}

// Draws the current page on the printer and leaves the screen image alone. The flag goes back to
// its earlier value instead of to false, so a call made while it was on leaves it on, and an
// exception travels on to the caller after that.
void EnvelopeWindow::PaintOnPrinter(PlotTarget& printer) {
  const bool before = canvas_.EnvelopeWindowPainting;
  canvas_.EnvelopeWindowPainting = true;
  try {
    Paint(&printer, true);
  } catch (...) {
    canvas_.EnvelopeWindowPainting = before;
    throw;
  }
  canvas_.EnvelopeWindowPainting = before;
}

// One beam printed: the screen keeps its page. All beams: beam 1 again.
void EnvelopeWindow::PrintingDone(bool allBeams) {
  if (!allBeams) return;
  ShownBeamNo = 1;
  comboBox1_->setEditText(Q(FormatInt(ShownBeamNo, 3)));
  FormPaint();
}

// ---- The controls ------------------------------------------------------------------------

void EnvelopeWindow::ChooseBeam(int item) {
  const Job& job = ShownJob();
  // An item outside the list means that the typed text decides.
  if (item < 0 || item >= comboBox1_->count()) item = -1;
  // The user may have typed over the chosen entry. With item 2, beam 3, current and 7 typed, the
  // texts differ, so the item is dropped and the 7 is read.
  if (item >= 0 && comboBox1_->itemText(item) != comboBox1_->currentText()) item = -1;
  ShownBeamNo = EnvelopeBeamChoice(item, comboBox1_->currentText().toStdString(), job.BeamCount);
  // Written back in the format of the list entries, so that the comparison above finds them equal
  // next time.
  comboBox1_->setEditText(Q(FormatInt(ShownBeamNo, 3)));
  // The beam is drawn marked once in the other graphic windows.
  if (GeometryWindowLink2D* g = OpenGeometryWindowLink2D()) {
    services_.state->Display.MarkedBeamNo = ShownBeamNo;
    services_.state->Display.MarkBeamOn = true;
    g->RepaintGeometry();
    services_.state->Display.MarkBeamOn = false;
  }
  // The 3D link counts beams from 0 and this window from 1: beam 5 goes over as 4.
  if (job.Is3D() && Link3D().IsOpen()) Link3D().RepaintMarkBeam(ShownBeamNo - 1);
  FormPaint();
}

// Paint reads the current tab itself, so a repaint is enough.
void EnvelopeWindow::ShowChosenDiagramTab() {
  FormPaint();
}

void EnvelopeWindow::SetLabel1(int textNo) {
  label1_->setText(T(textNo));
}

void EnvelopeWindow::HandOver(const EnvelopeHandOver& handOver, int kindTab) {
  // Puts the handed-over cases into Envelope and yields the text number for the case label; the
  // beam follows below.
  SetLabel1(ApplyEnvelopeHandOver(handOver, Envelope));
  if (kindTab >= 0 && kindTab < tabSet2_->count()) {
    // Without the block the change of tab would already paint, with the new cases but the old
    // beam; ShowBeam then paints once with everything in place. A kindTab outside the tabs leaves
    // the current one.
    const bool old = tabSet2_->blockSignals(true);
    tabSet2_->setCurrentIndex(kindTab);
    tabSet2_->blockSignals(old);
  }
  ShowBeam(handOver.Beam);
}

void EnvelopeWindow::ShowBeam(std::int32_t beam) {
  const std::int32_t count = ShownJob().BeamCount;
  // With 12 beams, 15 becomes 12 and 0 becomes 1. The upper bound is raised to 1 for a job without
  // beams, since std::clamp needs it no lower than the lower one.
  const std::int32_t b = std::clamp(beam, 1, std::max(count, 1));
  const bool old = comboBox1_->blockSignals(true);
  comboBox1_->setCurrentIndex(b - 1 < comboBox1_->count() ? b - 1 : -1);
  comboBox1_->setEditText(Q(FormatInt(b, 3)));
  comboBox1_->blockSignals(old);
  // Marking and painting are left to ChooseBeam; -1 makes it read the number just written if the
  // list has no such entry.
  ChooseBeam(b - 1 < comboBox1_->count() ? b - 1 : -1);
}

// metafile_ is filled by a FormPaint run with MetafileMode on, so a vector copy depends on such a
// repaint coming first.
void EnvelopeWindow::CopyPlotToClipboard() {
  CopyRepaintedPlot(*this, MetafileMode, services_.settings->VectorFormatToClipboard, metafile_);
  if (Sounds()) services_.ui->Beep();
}

void EnvelopeWindow::OpenPrintChoices() {
  // An earlier dialog goes even when no service is there to open a new one.
  CloseAndDelete(printChoiceDialog);
  if (!services_.openPrintChoices) return;
  printChoiceDialog = services_.openPrintChoices(*this, this);
  if (printChoiceDialog) printChoiceDialog->show();
}

void EnvelopeWindow::OpenFontOptions() {
  // Unlike the print and case choices, font options already open are kept and not built anew.
  if (FontOmhullenden) return;
  FontOmhullenden = new TFontOmhullenden(*this);
  PlaceChildOrShow(services_.placeChild, FontOmhullenden);
}

void EnvelopeWindow::OpenCaseChoice() {
  CloseAndDelete(envelopeChoiceDialog);
  envelopeChoiceDialog = new EnvelopeChoiceDialog(*this);
  envelopeChoiceDialog->show();
}

void EnvelopeWindow::CloseWithCaseChoice() {
  if (envelopeChoiceDialog) envelopeChoiceDialog->close();
  CloseWindowFrame(this);
}

void EnvelopeWindow::keyReleaseEvent(QKeyEvent* event) {
  // Tested when P is let go: if Ctrl is released first, the event passes on to QWidget.
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_P) {
    OpenPrintChoices();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void EnvelopeWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt does not support exceptions leaving an event handler, so whatever FormPaint lets through
  // ends here.
  try {
    // A window that has painted follows every resize, also the one its
    // frame in the document area makes while it hides to maximise or
    // restore: the picture would keep the size it had before.
    if (isVisible() || (!isHidden() && paintCount_ > 0)) FormPaint();
  } catch (...) {
    if (Sounds()) services_.ui->Beep();
    services_.ui->Show(MessageKind::Warning, 4466, Text(4466));
  }
}

void EnvelopeWindow::FormClose() {
  if (closed_) return;
  // Raised before the steps, so that events they send back to this window neither paint nor start
  // a second close.
  closed_ = true;
  const Job& job = ShownJob();
  // Every step runs, whatever an earlier one did: the menu item, the
  // other windows and the instance variables are always put right.
  EnvelopeCloseStep([&] { Envelope = EnvelopeWindowState{}; });
  // Undoes the constructor's disabling of the menu item, without which the window could not be
  // opened from there again.
  EnvelopeCloseStep([&] {
    if (services_.setMainItemEnabled) services_.setMainItemEnabled("Omhullenden1", true);
  });
  EnvelopeCloseStep([&] {
    if (GeometryWindowLink2D* g = OpenGeometryWindowLink2D()) g->CloseGeometry();
  });
  EnvelopeCloseStep([&] {
    if (!job.Is3D()) return;
    if (services_.state != nullptr) services_.state->OutputPlotRun3D = false;
    if (Link3D().IsOpen()) Link3D().Close();
  });
  EnvelopeCloseStep([&] {
    if (envelopeChoiceDialog) envelopeChoiceDialog->close();
  });
  EnvelopeCloseStep([&] {
    if (printChoiceDialog) printChoiceDialog->close();
  });
  EnvelopeCloseStep([&] { CloseChildNow(FontOmhullenden.data()); });
  // Cleared now because WA_DeleteOnClose deletes later; until then the link's IsOpen would still
  // answer true.
  if (envelopeWindow == this) envelopeWindow = nullptr;
}

void EnvelopeWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  // Only a window placed in the document area has such a frame; elsewhere the cast gives null. The
  // frame goes back to normal size while it still exists, so no maximised child is left behind.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showNormal();
  QWidget::closeEvent(event);
}

// ---- Opening ----------------------------------------------------------------------------------

EnvelopeWindow* OpenEnvelopeWindow(const EnvelopeWindowServices& services) {
  // These three are dereferenced without a further test in the constructor and the paint, so
  // nothing is opened without them and callers must expect null.
  if (services.job == nullptr || services.state == nullptr || services.ui == nullptr) return nullptr;
  // The old window has to go before the new one is built: its close enables the menu item and
  // clears the shared pointer, and the new constructor then sets both its own way.
  CloseAndDelete(envelopeWindow);
  auto* window = new EnvelopeWindow(services);
  PlaceChildOrShow(services.placeChild, window);
  // Painted after placing, when the viewport has the size the image is made for.
  window->FormPaint();
  return window;
}

namespace {

// The window as the other windows reach it.
class ProgramEnvelopeLink : public EnvelopeWindowLink {
 public:
  explicit ProgramEnvelopeLink(EnvelopeWindowServices services) : services_(std::move(services)) {}
  // Uses the open window or opens one, then hands over the pick. The user interface passed in is
  // not used; messages go through the one in the services.
  void OpenOnBeam(const EnvelopePick2D& pick, UserInterface&) override {
    EnvelopeWindow* w = envelopeWindow ? envelopeWindow.data() : OpenEnvelopeWindow(services_);
    if (w == nullptr) return;
    EnvelopeHandOver handOver;
    handOver.Beam = pick.Beam;
    handOver.Cases = pick.Cases;
    handOver.Combinations = pick.Combinations;
    handOver.ListText = pick.ListText;
    // The tabs depend on the job, so the kind is looked up among the captions the window really
    // has.
    std::vector<std::string> tabs;
    for (int i = 0; i < w->TabSet2()->count(); ++i)
      tabs.push_back(w->TabSet2()->tabText(i).toStdString());
    w->HandOver(handOver, KindTabOf(tabs, pick.Kind));
  }
  bool IsOpen() const override { return !envelopeWindow.isNull(); }
  void ShowBeam(int beam) override {
    // Callers count beams from 0, so 4 shows beam 5.
    if (envelopeWindow) envelopeWindow->ShowBeam(beam + 1);
  }
  void BeamChange() override {
    // ChooseBeam compares the entry with the edit text, so a number typed but not yet confirmed
    // counts here too.
    if (envelopeWindow) envelopeWindow->ChooseBeam(envelopeWindow->ComboBox1()->currentIndex());
  }
  void Close() override {
    if (envelopeWindow) CloseChildNow(envelopeWindow.data());
  }
  void SelectKindTab(int tab) override {
    // Selecting another tab repaints through currentChanged; the current tab again does nothing.
    if (envelopeWindow && tab >= 0 && tab < envelopeWindow->TabSet2()->count())
      envelopeWindow->TabSet2()->setCurrentIndex(tab);
  }

 private:
  EnvelopeWindowServices services_;
};

// Holds the link for the rest of the run, since InstallEnvelopeWindowLink gets just a bare pointer
// to it.
std::unique_ptr<ProgramEnvelopeLink>& InstalledProgramEnvelopeLink() {
  static std::unique_ptr<ProgramEnvelopeLink> link;
  return link;
}

}  // namespace

void InstallProgramEnvelopeLink(const EnvelopeWindowServices& services) {
  InstalledProgramEnvelopeLink() = std::make_unique<ProgramEnvelopeLink>(services);
  InstallEnvelopeWindowLink(InstalledProgramEnvelopeLink().get());
}

void InstallEnvelopeWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                           std::function<QDialog*(PrintChoiceOwner&, QWidget*)> openPrintChoices) {
  // The functions below keep bare pointers and references, so the main window, job, state and user
  // interface must outlive both the link and the command.
  WindowHost* m = &main;
  EnvelopeWindowServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  services.allChildrenNormal = [m] {
    for (QMdiSubWindow* sub : m->mdiArea()->subWindowList()) sub->showNormal();
  };
  services.setMainItemEnabled = [m](std::string_view name, bool on) {
    m->Items().SetItemEnabled(name, on);
  };
  services.openPrintChoices = std::move(openPrintChoices);
  InstallProgramEnvelopeLink(services);
  // The command and the link share the same services but differ in opening: the command replaces
  // an open window with a fresh one on beam 1, while the link goes on using it.
  main.RegisterWindowCommand(
      "envelopeWindow", [services] { OpenEnvelopeWindow(services); },
      [] { return !envelopeWindow.isNull(); },
      [] {
        if (envelopeWindow) CloseChildNow(envelopeWindow.data());
      });
}

}  // namespace quorv
