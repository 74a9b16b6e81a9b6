/*
 * Shows the result diagrams of one beam, or of a chain of beams, for a chosen case and kind of
 * page, on screen, printer or clipboard. Case tab, kind tab and beam box each lead through a
 * handler that checks the choice, updates the shared indexes and calls FormPaint, which draws into
 * an image through Paint. The load and result, geometry and 3D windows are kept in step through
 * links, and guards stop the updates from running in circles. Drawing begins only after
 * FormActivate has set PaintReady. The global perBeamPlot refers to the one current window.
 */
#include "beamplot2d/ui/per_beam_window_2d.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

#include "beamplot2d/combination_beam_2d.h"
#include "beamplot2d/compute_beam_2d.h"
#include "beamplot2d/per_beam_window_logic.h"
#include "beamplot2d/ui/per_beam_link_3d.h"
#include "beamplot2d/ui/per_beam_options_window.h"
#include "beamplot2d/ui/print_choice_dialog.h"
#include "design/point_checks_2d.h"
#include "diagrams/combination_beam_3d.h"
#include "diagrams/reinforcement_pages_3d.h"
#include "diagrams/stress_pages_3d.h"
#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"
#include "draw2d/screen_paint.h"
#include "draw2d/svg_picture.h"
#include "engine2d/thread_beam_check.h"
#include "grids/ui/child_window.h"
#include "grids/ui/plot_top_bar.h"
#include "host/geometry_window_link.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/plot_line_choice.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/collecting_user_interface.h"
#include "model/user_interface.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/plot_window_links_2d.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv {

QPointer<PerBeamPlotWindow> perBeamPlot;

namespace {

// Fills the hooks the caller left empty and refuses a missing job, state or user interface. The
// constructor needs this result first, because its page members dereference the state and settings
// straight away.
PerBeamWindowServices Completed(PerBeamWindowServices s) {
  UseProgramSettingsByDefault(s);
  // An empty geometry hook reaches the open geometry window, if any.
  if (!s.geometry.isOpen) s.geometry.isOpen = [] { return OpenGeometryWindowLink2D() != nullptr; };
  if (!s.geometry.paint)
    s.geometry.paint = [] {
      if (GeometryWindowLink2D* g = OpenGeometryWindowLink2D()) g->RepaintGeometry();
    };
  if (!s.geometry.close)
    s.geometry.close = [] {
      if (GeometryWindowLink2D* g = OpenGeometryWindowLink2D()) g->CloseGeometry();
    };
  if (!s.geometry.setImageHint)
    s.geometry.setImageHint = [](const std::string& hint) {
      if (GeometryWindowLink2D* g = OpenGeometryWindowLink2D()) g->SetGeometryImageHint(hint);
    };
  if (s.job == nullptr || s.state == nullptr || s.ui == nullptr)
    throw std::invalid_argument("the per-beam window needs a job, a state and a user interface");
  return s;
}

// Messages met inside a paint are kept for the page and shown after it.
class PaintMessages : public CollectingUserInterface {
 public:
  // Holds the page by reference, so an object of this class must not outlive the page it reports
  // to.
  explicit PaintMessages(BeamPlotPage2D& page) : page_(page) {}
  void Show(MessageKind, int textNo, const std::string& text) override {
    page_.Notice(textNo, text);
  }
  // Questions are answered No without a dialog, since a message box opened in the middle of a
  // paint could start another paint.
  Answer Ask(MessageKind, int, const std::string&, Buttons) override { return Answer::No; }

 private:
  BeamPlotPage2D& page_;
};

// The value of a selection list changes without the user's handler.
template <typename W, typename F>
void Quietly(W* w, F&& f) {
  // The earlier blocking state is put back rather than simply switched off, so nested uses on the
  // same widget work.
  const bool old = w->blockSignals(true);
  f();
  w->blockSignals(old);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

namespace {

// The window as the 2D load and result window sees it. A click on a
// result beam opens a window with the program's services (none before the
// program installed them).
class LoadResultWindowView : public PerBeamWindowLink2D {
 public:
  bool IsOpen() const override { return PerBeamWindowOpen2D(); }
  void FollowCaseTab(int tab) override { PerBeamFollowCaseTab(tab); }
  void FollowBaseCases(bool baseCases) override { PerBeamFollowBaseCases(baseCases); }
  // False means that no window was opened, either because services has not been filled yet or
  // because the opening itself returned null.
  bool OpenOnBeam(int beam, int caseTab, int kind) override {
    return services && OpenPerBeamOnBeam2D(*services, beam, caseTab, kind) != nullptr;
  }
  bool ShowBeam(int beam) override { return PerBeamShowPickedBeam2D(beam); }
  void CloseClickedWindow() override {
    // A window the user opened from the menu has OpenedByClick off and stays open; just the one
    // made by a click on a result beam is closed.
    if (!perBeamPlot || !perBeamPlot->OpenedByClick) return;
    QPointer<PerBeamPlotWindow> clicked(perBeamPlot);
    clicked->close();
    if (clicked) CloseChildNow(clicked.data());
  }
  std::optional<PerBeamWindowServices> services;
};

// The single static object stays at one address for the whole run, so the installed link remains
// valid after a plot window has gone.
LoadResultWindowView& PerBeamViewForLoadResultWindow() {
  static LoadResultWindowView view;
  return view;
}

}  // namespace

PerBeamPlotWindow::PerBeamPlotWindow(PerBeamWindowServices services, QWidget* parent)
    : QWidget(parent),
      services_(Completed(std::move(services))),
      checks_(std::make_unique<DesignPointChecks2D>()),
      page_(canvas_, mapping_, *services_.state, *services_.settings),
      chainPage_(std::make_unique<CombinationBeamPage2D>(canvas_, mapping_, *services_.state,
                                                         *services_.settings)),
      chainPage3D_(std::make_unique<CombinationBeamPage3D>(canvas_, mapping_, *services_.state,
                                                           *services_.settings)),
      page3D_(canvas_, mapping_, *services_.state, *services_.settings) {
  setObjectName("perBeamPlot");
  eval_.Checks = checks_.get();
  eval3D_.Drawing = &page3D_;
  setAttribute(Qt::WA_DeleteOnClose);
  // Set early, because the steps below call linked windows, and a call that comes back from them
  // must find this window.
  perBeamPlot = this;
  InstallPerBeamWindowLink(&PerBeamViewForLoadResultWindow());
  const Job& job = ShownJob();
  Settings& settings = *services_.settings;
  // An empty font name in the settings falls back to Arial, so the canvas starts with a usable
  // name.
  canvas_.PlotFontName = settings.PlotFontName.empty() ? "Arial" : settings.PlotFontName;
  canvas_.HatchingOn = settings.HatchingOn;
  canvas_.RainbowColoursOn = settings.RainbowColoursOn;
  // 1. and 2.
  ExtraEarthquakeCase = job.Earthquake.SwitchedOn ? 1 : 0;
  FollowTabs3D = true;
  BuildControls();
  // 3. The two menu items off (the command puts the other windows to
  // their normal state).
  if (services_.setMainItemEnabled) {
    services_.setMainItemEnabled("perStaaf1", false);
    services_.setMainItemEnabled("Combinatiestaaf1", false);
  }
  // 4.
  radio1_->setChecked(true);
  ShowBaseCases();
  // Combinations can be chosen only if the job has at least one and is not non-linear; a
  // non-linear job shows its single failure case instead.
  radio2_->setEnabled(job.CombinationCount > 0 && !NonLinearJob2D(job));
  // 5.
  label1_->setText(T(2190));
  label2_->setText(QStringLiteral(" 1"));
  LoadCaseIndex = std::max(0, LoadCaseIndex);
  PrintingPlot = false;
  // 6.
  PaintReady = false;
  // The 10 is a starting size. Unless the font is fixed, FormPaint replaces it with a size derived
  // from the room available.
  if (!settings.PlotFontFixed) canvas_.PlotFontSize = 10;
  else canvas_.PlotFontSize = settings.PlotFontSize;
  // 7.
  BeamNo = 1;
  BaseCaseMode = true;
  AanpassingHint();
  LoadResultWindowLink().FormActivate();
  // 8.
  ShowValues = true;
  mapping_.PlotWindowKind = 3;
  // No combination has been shown yet. ShowChosenCase stores the real tab here before it paints,
  // because FormPaint copies this value into LoadCaseIndex in combination mode.
  CombinationTab = -1;
  BasePenWidth = canvas_.PlotPenWidth;
  // 9. Combinations are refused while tension-only beams break superposition.
  if (!CheckThreadBeamCombinations(job, services_.state->results, *services_.ui))
    radio2_->setEnabled(false);
  // 10.
  SelectKindTab(0);
  // The menu bar's height is added so that it does not take room from the plot.
  resize(783, 490 + (menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0));
}

// Destroying the tab bars and boxes can still send change signals. The closing flag and the
// silenced children keep those from running handlers on a half-destroyed window.
PerBeamPlotWindow::~PerBeamPlotWindow() {
  if (perBeamPlot == this) perBeamPlot = nullptr;
  closing_ = true;
  SilenceChildren(*this);
}

// The job stored with the results is preferred over the input job, so that diagrams, tab counts
// and beam numbers belong to the same calculation as the results. Before there is one, the input
// job is used.
const Job& PerBeamPlotWindow::ShownJob() const {
  const auto& calculated = services_.state->results.CalculatedJob;
  return calculated ? *calculated : *services_.job;
}

bool PerBeamPlotWindow::GeometryWindowOpen() const {
  return services_.geometry.isOpen();
}

bool PerBeamPlotWindow::Is3D() const {
  return ShownJob().Is3D();
}

View3DLink& PerBeamPlotWindow::Link3D() const {
  return services_.view3D != nullptr ? *services_.view3D : View3D();
}

bool PerBeamPlotWindow::ForceChoiceOpen() const {
  return services_.forceChoiceOpen && services_.forceChoiceOpen();
}

// The topic depends on three things: 2D or 3D, combination-beam mode or not, and in 3D whether the
// third kind tab is in front. It is looked up at the moment Help is pressed, so it follows the
// tab.
int PerBeamPlotWindow::HelpContext() const {
  if (!Is3D())
    return static_cast<int>(AppWindowCommandFlags().CombinationBeamMode ? HelpTopic::CombinationBeamPlot
                                                                        : HelpTopic::PerBeamPlot);
  if (AppWindowCommandFlags().CombinationBeamMode)
    return tabSet2_->currentIndex() == 2 ? static_cast<int>(HelpTopic::CombinationBeamKindTab3D)
                                         : static_cast<int>(HelpTopic::CombinationBeamPlot3D);
  return tabSet2_->currentIndex() == 2 ? static_cast<int>(HelpTopic::PerBeamKindTab3D)
                                       : static_cast<int>(HelpTopic::PerBeamPlot3D);
}

bool PerBeamPlotWindow::Sounds() const {
  return services_.settings->SoundOnWarnings;
}

// Widgets are created and the kind tabs filled before the choice signals are connected at the end.
// That order matters, as the handlers use nearly every control made here.
void PerBeamPlotWindow::BuildControls() {
  setWindowTitle(T(2180));
  setToolTip(T(2181));
  PlotTopBar bar(*this);
  menuBar_ = bar.MenuBar;
  connect(bar.AddMenuItem("NaarKlembord1", 1839, 1840), &QAction::triggered, this,
          [this] { CopyPlotToClipboard(); });
  connect(bar.AddMenuItem("tekenopties1", 1914, 1915), &QAction::triggered, this,
          [this] { OpenDrawingOptions(); });
  connect(bar.AddMenuItem("NaarPrinter1", 1841, 1842), &QAction::triggered, this,
          [this] { OpenPrintChoices(); });
  label4_ = bar.BeamLabel;
  comboBox1_ = bar.BeamBox;
  QWidget* top = bar.Row;
  auto* panel1 = new QWidget(top);
  panel1->setObjectName("Panel1");
  panel1->setToolTip(T(1845));
  auto* radios = new QHBoxLayout(panel1);
  radios->setContentsMargins(0, 0, 0, 0);
  radio1_ = new QRadioButton(T(1871), panel1);
  radio1_->setObjectName("RadioButton1");
  radio1_->setToolTip(T(2184));
  radio2_ = new QRadioButton(T(1872), panel1);
  radio2_->setObjectName("RadioButton2");
  radio2_->setToolTip(T(2186));
  radios->addWidget(radio1_);
  radios->addWidget(radio2_);
  label1_ = new QLabel(T(2185), top);
  label1_->setObjectName("Label1");
  label2_ = new QLabel(top);
  label2_->setObjectName("Label2");
  label2_->setStyleSheet(QStringLiteral("QLabel { color: yellow; background: navy; font-weight: bold; }"));
  // The speed bar, its buttons lettered.
  auto* speedBar = new QWidget(top);
  speedBar->setObjectName("DocPanel1");
  speedBar->setToolTip(T(2182));
  auto* buttons = new QHBoxLayout(speedBar);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto button = [speedBar, buttons](const char* name, const QString& face, int hint) {
    QToolButton* b = PlotToolButton(speedBar, name, hint);
    b->setText(face);
    buttons->addWidget(b);
    return b;
  };
  connect(button("SpeedButton5", QStringLiteral("C"), 1854), &QToolButton::clicked, this,
          [this] { CopyPlotToClipboard(); });
  connect(button("SpeedButton4", QStringLiteral("O"), 2189), &QToolButton::clicked, this,
          [this] { OpenDrawingOptions(); });
  connect(button("SpeedButton3", QStringLiteral("P"), 1855), &QToolButton::clicked, this,
          [this] { OpenPrintChoices(); });
  bar.Add(panel1);
  bar.Add(label1_);
  bar.Add(label2_);
  bar.Add(speedBar);
  bar.Finish();
  QVBoxLayout* outer = bar.Column;

  scrollBox_ = new QScrollArea(this);
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setWidgetResizable(true);
  scrollBox_->setFrameShape(QFrame::NoFrame);
  image1_ = new PlotArea(*this);
  image1_->setToolTip(T(2181));
  scrollBox_->setWidget(image1_);
  outer->addWidget(scrollBox_, 1);

  auto* bottom = new QWidget(this);
  auto* tabsRow = new QHBoxLayout(bottom);
  tabsRow->setContentsMargins(0, 0, 0, 0);
  tabSet1_ = new QTabBar(bottom);
  tabSet1_->setObjectName("TabSet1");
  tabSet1_->setShape(QTabBar::RoundedSouth);
  tabSet1_->setToolTip(T(2187));
  tabSet1_->setExpanding(false);
  tabSet1_->setUsesScrollButtons(true);
  // The filter and mouse tracking together deliver mouse moves without a button held down, which
  // is what keeps the case hint up to date.
  tabSet1_->installEventFilter(this);
  tabSet1_->setMouseTracking(true);
  comboBox2_ = new QComboBox(bottom);
  comboBox2_->setObjectName("ComboBox2");
  comboBox2_->setToolTip(T(4574));
  tabSet2_ = new QTabBar(bottom);
  tabSet2_->setObjectName("TabSet2");
  tabSet2_->setShape(QTabBar::RoundedSouth);
  tabSet2_->setExpanding(false);
  auto* grip = new QLabel(bottom);
  grip->setObjectName("Image5");
  grip->setToolTip(T(4575));
  tabsRow->addWidget(tabSet1_, 1);
  tabsRow->addWidget(comboBox2_);
  tabsRow->addWidget(tabSet2_);
  tabsRow->addWidget(grip);
  outer->addWidget(bottom);

  // The kinds of page are fixed once, here. In a 2D job they depend on CombinationBeamPick, so
  // that flag must have its value before the window is created.
  const KindTabs2D kinds =
      ShownJob().Is3D() ? PerBeamKindTabs3D(ShownJob())
                        : PerBeamKindTabs2D(ShownJob(), AppWindowCommandFlags().CombinationBeamPick);
  // The first tab added to an empty bar becomes current and sends currentChanged. At this point
  // nothing is connected to it, so no page is drawn yet.
  for (const std::string& t : kinds.Texts) tabSet2_->addTab(Q(t));
  tabSet2_->setToolTip(T(kinds.Hint));

  connect(radio1_, &QRadioButton::clicked, this, [this] { ShowBaseCases(); });
  connect(radio2_, &QRadioButton::clicked, this, [this] { ShowCombinations(); });
  // Unlike the clicked and activated signals used for the buttons and lists, currentChanged also
  // fires when code changes the tab. Code that wants no reaction must wrap the change in Quietly.
  connect(tabSet1_, &QTabBar::currentChanged, this, [this](int) { ShowChosenCase(); });
  connect(tabSet2_, &QTabBar::currentChanged, this, [this](int) { ShowChosenKindPage(); });
  connect(comboBox2_, &QComboBox::activated, this, [this](int i) { ChooseCaseFromList(i); });
  connect(comboBox1_, &QComboBox::activated, this, [this](int i) { ChooseBeam(i); });
  // Typing passes -1, which tells ChooseBeam to go by the text instead of a list item.
  connect(comboBox1_->lineEdit(), &QLineEdit::textEdited, this, [this] { ChooseBeam(-1); });
  connect(bar.Close, &QPushButton::clicked, this, [this] { CloseAndRestoreBeamMenu(); });
  connect(bar.Help, &QPushButton::clicked, this, [this] {
    ShowHelp(static_cast<HelpTopic>(HelpContext()));
  });
}

// ---- Cases ---------------------------------------------------------------------------------

void PerBeamPlotWindow::FillCaseTabs() {
  // Rebuilds the tabs and the list together and then brings LoadCaseIndex back into range. The
  // signals are blocked, so the caller has to show a case afterwards.
  const Job& job = ShownJob();
  Quietly(tabSet1_, [&] {
    while (tabSet1_->count() > 0) tabSet1_->removeTab(0);
  });
  comboBox2_->clear();
  // One tab and one list item are added per case, so an index means the same case in both
  // controls.
  auto add = [this](int number) {
    Quietly(tabSet1_, [&] { tabSet1_->addTab(T(1399) + QString::number(number)); });
    comboBox2_->addItem(QString::number(number));
  };
  if (!BaseCaseMode) {
    label1_->setText(T(2193));
    for (int c = 1; c <= job.CombinationCount; ++c) add(c);
    // Switching kind can leave the index too high: with index 7 and 5 combinations it becomes 4.
    // With none it becomes -1, which the last line of the method lifts to 0.
    LoadCaseIndex = std::min(LoadCaseIndex, job.CombinationCount - 1);
  } else {
    label1_->setText(T(451));
    // A non-linear job gets a single tab that carries the number of the failure case, so here the
    // tab index does not equal the case index.
    if (NonLinearJob2D(job)) {
      add(job.FailureBaseCase);
    } else {
      // The earthquake case follows the ordinary ones: 4 base cases with the earthquake switched
      // on give tabs 1 to 5.
      for (int c = 1; c <= job.BaseCaseCount + ExtraEarthquakeCase; ++c) add(c);
    }
    LoadCaseIndex = std::min(LoadCaseIndex, job.BaseCaseCount + ExtraEarthquakeCase - 1);
  }
  LoadCaseIndex = std::max(0, LoadCaseIndex);
}

void PerBeamPlotWindow::SetLabel2(int caseNo) {
  label2_->setText(Q(FormatInt(caseNo, 3)));
}

// Returns whether the tab exists, not whether anything changed. A request for the tab already in
// front does nothing, which ends the round trip when a linked window echoes the choice back.
bool PerBeamPlotWindow::SelectCaseTab(int index) {
  if (index < 0 || index >= tabSet1_->count()) return false;
  if (index == tabSet1_->currentIndex()) return true;
  tabSet1_->setCurrentIndex(index);  // runs ShowChosenCase
  return true;
}

// Runs on a change of case tab by user or code. It settles the case index and label, paints, and
// only then passes the tab on to the load and result window, the 3D window and the list.
void PerBeamPlotWindow::ShowChosenCase() {
  if (closing_) return;
  try {
    const Job& job = ShownJob();
    const int tab = tabSet1_->currentIndex();
    if (tab < 0) return;
    // The earthquake case's tab is reserved for the load plots.
    const int plotKind = services_.state->PlotKind;
    if (job.Earthquake.SwitchedOn && job.Earthquake.EarthquakeCaseNo == tab + 1 &&
        (plotKind == PlotBeamLoads || plotKind == PlotNodalLoads) && tabSet2_->currentIndex() != 2) {
      if (Sounds()) services_.ui->Beep();
      services_.ui->Show(MessageKind::Warning, 4838, Text(4838));
      // The move to the neighbouring tab sends its own signal and so enters this method again for
      // an allowed case. With earthquake case 5, tab index 4 is refused and index 3 is shown.
      if (tab > 0) SelectCaseTab(tab - 1);
      return;
    }
    // In a non-linear job the one tab has index 0 but stands for the failure case: with failure
    // case 3 the index becomes 2 and the label shows 3.
    LoadCaseIndex = NonLinearJob2D(job) ? job.FailureBaseCase - 1 : tab;
    SetLabel2(LoadCaseIndex + 1);
    // Taken before the paint, which puts it back into LoadCaseIndex: the
    // window never shows the previous combination's index afterwards.
    if (!BaseCaseMode) CombinationTab = tab;
    FormPaint();
    LoadResultWindowLink().FollowCaseTab(tab);
    if (Is3D() && FollowTabs3D && Link3D().IsOpen()) Link3D().SelectCaseTab(tab);
    // The list follows a tab chosen in another way. It is changed last and quietly, as it is just
    // a second view of the same choice.
    Quietly(comboBox2_, [&] { comboBox2_->setCurrentIndex(tab); });
  } catch (...) {
    // Exceptions are stopped here because this runs as a signal handler, and Qt does not support
    // exceptions passing through its signal calls.
    Warn4466();
  }
}

void PerBeamPlotWindow::ChooseCaseFromList(int item) {
  SelectCaseTab(item);
}

// Sets the tooltip to the description of the current case, which need not be the tab under the
// mouse.
void PerBeamPlotWindow::ShowCaseTabHint() {
  try {
    const Job& job = ShownJob();
    const int i = tabSet1_->currentIndex();
    if (i < 0) return;
    std::string hint;
    // The texts are numbered from 1, so tab 0 reads element 1. A number outside the list gives an
    // empty hint instead of an invalid access.
    const auto entry = [](const std::vector<std::string>& texts, int n) {
      return n >= 0 && static_cast<std::size_t>(n) < texts.size() ? texts[static_cast<std::size_t>(n)]
                                                                    : std::string();
    };
    if (!BaseCaseMode)
      hint = entry(job.CombinationTexts, i + 1);
    else if (job.Earthquake.SwitchedOn && job.Earthquake.EarthquakeCaseNo == i + 1)
      hint = Text(4633);
    else
      hint = entry(job.BaseCaseTexts, i + 1);
    const auto b = hint.find_first_not_of(' ');
    // Spaces at both ends are cut: for "  wind " the first letter is at 2 and the last at 5, so 4
    // characters are kept. A blank text is handled apart, because substr would throw on npos.
    hint = b == std::string::npos ? std::string() : hint.substr(b, hint.find_last_not_of(' ') - b + 1);
    tabSet1_->setToolTip(Q(hint));
  } catch (...) {
    Warn4466();
  }
}

// Does what a click on the button does, for callers in code: setChecked does not send clicked, so
// the handler is called by hand. The early return stops linked windows from calling each other
// endlessly.
void PerBeamPlotWindow::CheckBaseCases() {
  if (radio1_->isChecked()) return;
  radio1_->setChecked(true);
  ShowBaseCases();
}

void PerBeamPlotWindow::CheckCombinations() {
  // A disabled button refuses the request silently. A caller that needs to know must look at
  // BaseCaseMode afterwards.
  if (radio2_->isChecked() || !radio2_->isEnabled()) return;
  radio2_->setChecked(true);
  ShowCombinations();
}

// The tabs of the chosen kind of case, the first one shown.
void PerBeamPlotWindow::ShowFirstCaseTab() {
  FillCaseTabs();
  AanpassingHint();
  if (tabSet1_->count() == 0) return;
  // Refilling the tabs already leaves the first one current, and setting the same index again
  // would send no signal. The handler is then called directly, or the old case would stay on
  // screen.
  if (tabSet1_->currentIndex() == 0)
    ShowChosenCase();
  else
    tabSet1_->setCurrentIndex(0);
}

void PerBeamPlotWindow::ShowBaseCases() {
  // The mode must be set before the tabs are refilled, since FillCaseTabs reads it to choose
  // between base cases and combinations.
  BaseCaseMode = true;
  label1_->setText(T(2190));
  // The geometry window is closed only when graphics accompany the numerical output and the result
  // options are not open.
  if (services_.settings->NumericPlusGraphic && GeometryWindowOpen() &&
      !(services_.resultOptionsOpen && services_.resultOptionsOpen()))
    services_.geometry.close();
  ShowFirstCaseTab();
  LoadResultWindowLink().CheckBaseCases();
  if (Is3D() && Link3D().IsOpen()) Link3D().PressButton("RadioButton1");
}

void PerBeamPlotWindow::ShowCombinations() {
  BaseCaseMode = false;
  label1_->setText(T(2185));
  // The beam-load plot opens beside the result windows of the job's kind
  // only when none of them is open.
  const bool resultWindowsOpen =
      Is3D() ? Link3D().IsOpen() || ForceChoiceOpen()
             : GeometryWindowOpen() || (services_.resultOptionsOpen && services_.resultOptionsOpen());
  if (!LoadResultWindowLink().IsOpen() && services_.settings->NumericPlusGraphic &&
      services_.state->CalcReportInEditor && !resultWindowsOpen && services_.plotBeamLoads)
    services_.plotBeamLoads();
  // The tabs and the plot are brought up to date before the other windows are told, so whatever
  // they call back finds the new mode in place.
  ShowFirstCaseTab();
  LoadResultWindowLink().CheckCombinations();
  if (Is3D() && Link3D().IsOpen()) Link3D().PressButton("RadioButton2");
}

// ---- Kind of page ----------------------------------------------------------------------------

bool PerBeamPlotWindow::SelectKindTab(int index) {
  if (index < 0 || index >= tabSet2_->count()) return false;
  // Choosing the current kind again still runs the page handler, in contrast to SelectCaseTab. The
  // constructor relies on this, as its first tab is already in front.
  if (index == tabSet2_->currentIndex()) {
    ShowChosenKindPage();
    return true;
  }
  tabSet2_->setCurrentIndex(index);  // runs ShowChosenKindPage
  return true;
}

// Checks whether the chosen page can be shown for this job and case, and paints if so. A refusal
// warns and selects a neighbouring tab, whose own handler does the painting.
void PerBeamPlotWindow::ShowChosenKindPage() {
  if (closing_) return;
  const Job& job = ShownJob();
  const int tab = tabSet2_->currentIndex();
  if (job.Is3D()) {
    // The earthquake case's tab is reserved for the load plots.
    const int plotKind = services_.state->PlotKind;
    const int caseTab = tabSet1_->currentIndex();
    if (job.Earthquake.SwitchedOn && job.Earthquake.EarthquakeCaseNo == caseTab + 1 &&
        (plotKind == PlotBeamLoads || plotKind == PlotNodalLoads) && tab != 2) {
      if (Sounds()) services_.ui->Beep();
      services_.ui->Show(MessageKind::Warning, 4838, Text(4838));
      if (caseTab > 0) SelectCaseTab(caseTab - 1);
      return;
    }
    // The third tab of such a 3D job is painted at once, because the checks further down concern
    // other pages.
    if (job.ReinforcementData3D && tab == 2) {
      FormPaint();
      return;
    }
  }
  // Outside a chain, the second tab needs at least one reinforced beam. If there is none, the
  // first tab is chosen, which this test lets through.
  if (job.ReinforcementCalc && tab == 1 && !AppWindowCommandFlags().CombinationBeamPick &&
      !AnyReinforcedBeam2D(job)) {
    if (Sounds()) services_.ui->Beep();
    services_.ui->Show(MessageKind::Warning, 4860, Text(4860) + Text(4862));
    SelectKindTab(tab - 1);
    return;
  }
  if (AppWindowCommandFlags().CombinationBeamPick) {
    // The chain must hold a beam of the kind the page shows.
    const int refusal =
        CombinationKindTabRefusal(job, services_.state->Display.RangeItems, tab);
    // A nonzero result is the number of the text to show. Zero means the chain may be drawn on
    // this page.
    if (refusal != 0) {
      if (refusal == 4861 && Sounds()) services_.ui->Beep();
      services_.ui->Show(MessageKind::Warning, refusal, Text(refusal) + Text(4862));
      // Stepping back one tab runs these checks again, so a refusal on index 2 can continue
      // through 1 to 0. Below 0, SelectKindTab does nothing and the descent ends.
      SelectKindTab(tab - 1);
      return;
    }
  }
  if (tab < 0 && tabSet2_->count() > 0) {
    Quietly(tabSet2_, [&] { tabSet2_->setCurrentIndex(0); });
  }
  FormPaint();
}

// ---- Beam ---------------------------------------------------------------------------------

void PerBeamPlotWindow::FillBeamBox() {
  const std::int32_t count = ShownJob().BeamCount;
  if (count != beamBoxCount_) {
    // Refilled only when the count changed: a large job keeps its list.
    Quietly(comboBox1_, [&] {
      comboBox1_->clear();
      QStringList items;
      items.reserve(count);
      for (std::int32_t b = 1; b <= count; ++b) items << Q(FormatInt(b, 3));
      comboBox1_->addItems(items);
    });
    beamBoxCount_ = count;
  }
  Quietly(comboBox1_, [&] {
    // Clearing the index also clears the text, so the beam number has to be written after it.
    comboBox1_->setCurrentIndex(-1);
    comboBox1_->setEditText(QString::number(BeamNo));
  });
}

// Acts as if the number had been typed. The change is made quietly and then handled once by the
// explicit call, which also lets BeamFromBox correct an unusable text.
void PerBeamPlotWindow::SetBeamText(const std::string& text) {
  Quietly(comboBox1_, [&] {
    comboBox1_->setCurrentIndex(-1);
    comboBox1_->setEditText(Q(text));
  });
  ChooseBeam(-1);
}

// A negative item means the beam comes from the text, otherwise from the list. The chosen beam is
// first marked in the window that belongs to the current mode and then drawn here.
void PerBeamPlotWindow::ChooseBeam(int item) {
  const Job& job = ShownJob();
  std::string text = comboBox1_->currentText().toStdString();
  const std::string typed = text;
  BeamNo = BeamFromBox(text, item, job.BeamCount);
  // The text goes back into the box only if it was corrected; rewriting it on each keystroke would
  // move the user's cursor.
  if (item < 0 && text != typed) {
    Quietly(comboBox1_, [&] { comboBox1_->setEditText(Q(text)); });
  }
  JobDisplayState& d = services_.state->Display;
  if (Is3D()) {
    // The 3D window counts beams from 0, so beam 5 is passed as 4. While pages are printing it is
    // left alone, as printing several beams passes through here for each of them.
    if (Link3D().IsOpen() && !PrintingPlot) Link3D().RepaintMarkBeam(BeamNo - 1);
  } else if (BaseCaseMode) {
    LoadResultWindowLink().RepaintMarkedBeam(BeamNo);
  } else if (GeometryWindowOpen()) {
    // The geometry window finds the beam to mark in the shared display state. The switch is on
    // just for this one paint, so later repaints do not mark the beam through it.
    d.MarkedBeamNo = BeamNo;
    d.MarkBeamOn = true;
    services_.geometry.paint();
    d.MarkBeamOn = false;
  }
  FormPaint();
}

void PerBeamPlotWindow::AanpassingHint() {
  // In combination-beam mode the hints of the other windows are left as they are.
  if (AppWindowCommandFlags().CombinationBeamMode) return;
  LoadResultWindowLink().SetImageHint(Text(2179));
  if (GeometryWindowOpen()) services_.geometry.setImageHint(Text(2179));
}

// ---- Activation, layout, paint ----------------------------------------------------------------

void PerBeamPlotWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) return;
  activated_ = true;
  QPointer<PerBeamPlotWindow> self(this);
  // A zero timer lets the event loop finish showing and laying out the window before the first
  // real paint. It runs once per window, guarded by activated_.
  QTimer::singleShot(0, this, [self] {
    if (self) self->FormActivate();
  });
}

// Runs after the first showing and again whenever the sub-window is activated. The drawing
// settings are read anew because another window may have changed them since.
void PerBeamPlotWindow::FormActivate() {
  try {
    const Job& job = ShownJob();
    if (job.Is3D()) Link3D().SetPanelVisible("Panel2", true);
    FillBeamBox();
    // A non-linear job is left out because its case index can lie beyond its single tab.
    if (!NonLinearJob2D(job) && LoadCaseIndex < tabSet1_->count()) SelectCaseTab(LoadCaseIndex);
    SetLabel2(LoadCaseIndex + 1);
    ReadGraphicsDirectionSetting(*services_.store, *services_.settings);
    ReadHatchingSetting(*services_.store, *services_.settings);
    ReadRainbowColoursSetting(*services_.store, *services_.settings);
    canvas_.HatchingOn = services_.settings->HatchingOn;
    canvas_.RainbowColoursOn = services_.settings->RainbowColoursOn;
    setCursor(Qt::ArrowCursor);
    // From here on FormPaint draws the diagrams; before this it produces a blank white image. The
    // pen width is fitted next, so that the paint already uses it.
    PaintReady = true;
    FormResize();
    FormPaint();
  } catch (...) {
    Warn4466();
  }
}

void PerBeamPlotWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (PaintReady) {
    FormResize();
    FormPaint();
  }
}

void PerBeamPlotWindow::FormResize() {
  if (!PaintReady) return;
  try {
    // The width is always derived from the stored starting width, never from the last result, so
    // repeated resizing does not add up.
    canvas_.PlotPenWidth = PerBeamPenWidth(scrollBox_->width(), BasePenWidth);
  } catch (...) {
    Warn4466();
  }
}

// Draws the current page on any target: screen image, vector picture or printer. The target must
// not be null. The window's choices are copied to the page on each call, so the page needs no
// notice of changes.
void PerBeamPlotWindow::Paint(PlotTarget* target, bool printing) {
  const Job& job = ShownJob();
  Settings& s = *services_.settings;
  canvas_.PrintingPlot = printing;
  canvas_.MetafileMode = false;
  canvas_.SmoothLines = SmoothLinesChosen();
  canvas_.PrinterCanvas = printing ? target : nullptr;
  canvas_.ImageMain = printing ? nullptr : target;
  TargetInUse lent(canvas_, *target);
  page_.KindTab = tabSet2_->currentIndex();
  page_.KindTabCount = tabSet2_->count();
  page_.BaseCaseMode = BaseCaseMode;
  page_.ShowValues = ShowValues;
  // The list starts empty for each paint. When a vector picture and the screen are drawn in a row,
  // the messages of the second paint replace the first, and the user sees them once.
  page_.Notices.clear();
  PaintMessages messages(page_);
  (void)s;
  // The chain is tested before 3D because PaintChain deals with both kinds of job itself.
  if (AppWindowCommandFlags().CombinationBeamMode) {
    PaintChain(job, messages);
  } else if (job.Is3D()) {
    Paint3D(job, messages);
  } else {
    // The shifted lines of a reinforcement chain evaluate its other beams.
    checks_->State.ChainResults = &services_.state->results;
    checks_->State.ChainMessages = &messages;
    ComputeBeam2D(job, services_.state->results, eval_, messages, BeamNo, LoadCaseIndex,
                  BaseCaseMode, true, 0.0, 0.0, 0.0, &page_);
    // The collector lives on this call's stack, so the long-lived checks must not keep pointing at
    // it.
    checks_->State.ChainMessages = nullptr;
  }
  canvas_.PrintingPlot = false;
  canvas_.PrinterCanvas = nullptr;
}

void PerBeamPlotWindow::PaintChain(const Job& job, UserInterface& messages) {
  if (job.Is3D()) {
    // The 3D window stays open and untouched while the page prints: each
    // window draws on a canvas of its own.
    CombinationBeamPage3D& chain3D = *chainPage3D_;
    chain3D.KindTab = tabSet2_->currentIndex();
    chain3D.BaseCaseMode = BaseCaseMode;
    chain3D.ShowValues = ShowValues;
    chain3D.WindowOpen = true;
    DrawCombinationBeamPage3D(chain3D, job, services_.state->results, eval3D_, messages,
                              LoadCaseIndex);
    // FormPaint reports just what is in page_, so the notices of the chain's own page are handed
    // over to it.
    for (const PlotNotice& n : chain3D.Notices) page_.Notice(n.TextNo, n.Text);
    return;
  }
  CombinationBeamPage2D& chain = *chainPage_;
  chain.KindTab = tabSet2_->currentIndex();
  chain.BaseCaseMode = BaseCaseMode;
  chain.ShowValues = ShowValues;
  chain.Notices.clear();
  checks_->State.ChainResults = &services_.state->results;
  checks_->State.ChainMessages = &messages;
  DrawCombinationBeam2D(chain, job, services_.state->results, eval_, messages, LoadCaseIndex);
  checks_->State.ChainMessages = nullptr;
  for (const PlotNotice& n : chain.Notices) page_.Notice(n.TextNo, n.Text);
}

void PerBeamPlotWindow::Paint3D(const Job& job, UserInterface& messages) {
  page3D_.KindTab = tabSet2_->currentIndex();
  page3D_.KindTabCount = tabSet2_->count();
  page3D_.CaseTab = tabSet1_->currentIndex();
  page3D_.WindowOpen = true;
  page3D_.CalculatedResults = &services_.state->results;
  page3D_.Messages = &messages;
  Results& results = services_.state->results;
  // The job and the kind tab together decide the drawing routine, since the same tab index can
  // mean different pages in different jobs.
  switch (ChoosePerBeamPage3D(job, page3D_.KindTab)) {
    case PerBeamPage3D::ForcesAndMoments:
      ComputeBeamForceDistribution3D(job, results, eval3D_, messages, BeamNo, LoadCaseIndex,
                                     BaseCaseMode, true);
      break;
    case PerBeamPage3D::Stresses:
    // Stresses and unity check share one routine; its last argument is true for the unity check.
    case PerBeamPage3D::UnityCheck:
      DrawStressAndUnityDiagrams3D(page3D_, job, results, eval3D_, messages, BeamNo,
                                   LoadCaseIndex, BaseCaseMode,
                                   ChoosePerBeamPage3D(job, page3D_.KindTab) ==
                                       PerBeamPage3D::UnityCheck);
      break;
    case PerBeamPage3D::Reinforcement:
      DrawReinforcementDiagrams3D(page3D_, job, results, eval3D_, messages, BeamNo, LoadCaseIndex,
                                  BaseCaseMode, true);
      break;
    default:
      // With no page to draw, the canvas is still begun, so the plot starts afresh with no diagram
      // on it.
      canvas_.BeginPlotCanvas();
      break;
  }
  page3D_.Messages = nullptr;
  for (const PlotNotice& n : page3D_.Page2D.Notices) page_.Notice(n.TextNo, n.Text);
  // Cleared after copying, or the next paint would report the same notices again.
  page3D_.Page2D.Notices.clear();
}

void PerBeamPlotWindow::FormPaint() {
  // The guard drops a paint asked for while another is running, for example by a resize during the
  // drawing, and any paint once the window is closing.
  if (painting_ || closing_) return;
  painting_ = true;
  try {
    const Job& job = ShownJob();
    // The room the scroll box gives by its own size: when the window is
    // maximized or restored its viewport is laid out only after this paint,
    // and the picture would keep the size the window had before.
    const QSize box = scrollBox_->maximumViewportSize().expandedTo(QSize(1, 1));
    if (!services_.settings->PlotFontFixed) canvas_.PlotFontSize = PerBeamFontSize(box);
    else canvas_.PlotFontSize = services_.settings->PlotFontSize;
    // Override cursors are stacked in Qt, so this one needs its own restore; both the normal path
    // and the catch block have one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (NonLinearJob2D(job) && tabSet1_->count() > 0)
      Quietly(tabSet1_, [&] { tabSet1_->setCurrentIndex(0); });
    LoadCaseIndex =
        PaintCaseIndex2D(job, BaseCaseMode, tabSet1_->currentIndex(), ExtraEarthquakeCase);
    // A new image is made for each paint at the size of the scroll box. The size is at least 1 by
    // 1, since an image without any area would be null and could not be painted on.
    image_ = QImage(box, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::white);
    if (PaintReady) {
      const bool chain = AppWindowCommandFlags().CombinationBeamMode;
      comboBox1_->setVisible(!chain);
      label4_->setVisible(!chain);
      setWindowTitle(T(chain ? 2191 : 2192));
      if (chain) SetLabel2(LoadCaseIndex + 1);
      std::unique_ptr<PlotTarget> screen = MakeScreenTarget(services_.screenTarget, image_);
      // The vector picture is an extra pass of the same drawing code at the same size, made only
      // while MetafileMode is on.
      if (MetafileMode)
        metafile_ = RenderSvgPicture(box, Text(2181), [this](PlotTarget& svg) { Paint(&svg, false); });
      Paint(screen.get(), false);
      // In combination mode the index goes back to the tab stored by ShowChosenCase, whatever the
      // case calculation above or the drawing left in it.
      if (!BaseCaseMode) LoadCaseIndex = CombinationTab;
      ++paintCount_;
    }
    image1_->update();
    QApplication::restoreOverrideCursor();
    // Painting ends before any message is shown. A message box may run its own event loop, and a
    // repaint asked for there must not be dropped.
    painting_ = false;
    // The notices are moved to a local list because such a repaint clears the page's list, which
    // would break the loop below.
    const std::vector<PlotNotice> notices = std::move(page_.Notices);
    page_.Notices.clear();
    for (const PlotNotice& n : notices) {
      if (n.TextNo == 4466) {
        Warn4466();
        continue;
      }
      // A notice without a text number is shown as information, one with a number as a warning.
      services_.ui->Show(n.TextNo != 0 ? MessageKind::Warning : MessageKind::Information, n.TextNo,
                         n.Text);
    }
  } catch (...) {
    QApplication::restoreOverrideCursor();
    painting_ = false;
    Warn4466();
  }
}

void PerBeamPlotWindow::PaintOnPrinter(PlotTarget& printer) {
  // The printer job is begun by the caller; this adds the drawing alone, and then restores the
  // combination index just as FormPaint does.
  Paint(&printer, true);
  if (!BaseCaseMode) LoadCaseIndex = CombinationTab;
}

void PerBeamPlotWindow::Warn4466() {
  // This stops a second warning while the first is still being shown, for instance from a repaint
  // behind the message. The flag is reset afterwards, so a later failure is reported again.
  if (warned_) return;
  warned_ = true;
  if (Sounds()) services_.ui->Beep();
  services_.ui->Show(MessageKind::Warning, 4466, Text(4466));
  warned_ = false;
}

// ---- Clipboard, printing, closing -------------------------------------------------------------

void PerBeamPlotWindow::CopyPlotToClipboard() {
  CopyRepaintedPlot(*this, MetafileMode, services_.settings->VectorFormatToClipboard, metafile_);
  if (Sounds()) services_.ui->Beep();
}

void PerBeamPlotWindow::OpenPrintChoices() {
  // An earlier dialog is removed first, so one print dialog exists at a time.
  CloseAndDelete(printChoiceDialog);
  printChoiceDialog = new PrintChoiceDialog(*this, this);
  printChoiceDialog->show();
}

// After a print the page is drawn on screen again, the 3D window's tab
// left as it is.
void PerBeamPlotWindow::PrintingDone(bool) {
  FollowTabs3D = false;
  FormPaint();
  FollowTabs3D = true;
}

Settings& PerBeamPlotWindow::PrintSettings() {
  return *services_.settings;
}
SettingsStore& PerBeamPlotWindow::PrintSettingsStore() {
  return *services_.store;
}
UserInterface& PerBeamPlotWindow::PrintMessages() {
  return *services_.ui;
}
std::function<bool(QPrinter&)> PerBeamPlotWindow::PrintDialog() const {
  return services_.printDialog;
}
int PerBeamPlotWindow::PrintHelpTopic() const {
  return 440;
}

void PerBeamPlotWindow::OpenDrawingOptions() {
  if (perBeamPlotOptions) delete perBeamPlotOptions.data();
  // This window is both owner and Qt parent: the options act on its ShowValues and repaint it, and
  // they are destroyed with it.
  auto* options = new PerBeamPlotOptionsWindow(*services_.state, *services_.settings,
                                               *services_.store, this, this);
  options->show();
}

void PerBeamPlotWindow::ApplyPlotOptions() {
  // The canvas has its own copies of these two settings. Without copying them, the repaint would
  // still use the old choices.
  canvas_.HatchingOn = services_.settings->HatchingOn;
  canvas_.RainbowColoursOn = services_.settings->RainbowColoursOn;
  FormPaint();
}

void PerBeamPlotWindow::keyReleaseEvent(QKeyEvent* event) {
  // The test is on the release of P, so Ctrl must still be held at that moment for the shortcut to
  // work.
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_P) {
    OpenPrintChoices();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

bool PerBeamPlotWindow::eventFilter(QObject* watched, QEvent* event) {
  // The move is watched, not consumed: the base class result is returned, so the tab bar still
  // gets the event.
  if (watched == tabSet1_ && event->type() == QEvent::MouseMove) ShowCaseTabHint();
  return QWidget::eventFilter(watched, event);
}

void PerBeamPlotWindow::CloseAndRestoreBeamMenu() {
  if (!AppWindowCommandFlags().CombinationBeamMode && services_.setMainItemEnabled) {
    services_.setMainItemEnabled("perStaaf1", true);
    services_.setMainItemEnabled("Combinatiestaaf1", true);
  }
  close();
}

void PerBeamPlotWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    // Set before anything else is closed, because those windows can call back. The case, kind and
    // paint handlers then return at once.
    closing_ = true;
    try {
      if (services_.setMainItemEnabled) {
        services_.setMainItemEnabled("perStaaf1", true);
        services_.setMainItemEnabled("Combinatiestaaf1", true);
      }
      const bool optionsOpen = services_.resultOptionsOpen && services_.resultOptionsOpen();
      // The load and result window goes along only outside combination-beam mode and while the
      // result options are closed. In that mode it belongs to the combination form, which closes
      // it itself.
      if (LoadResultWindowLink().IsOpen() && !AppWindowCommandFlags().CombinationBeamMode &&
          !optionsOpen)
        LoadResultWindowLink().Close();
      if (printChoiceDialog) printChoiceDialog->close();
      if (perBeamPlotOptions) perBeamPlotOptions->close();
      if (Is3D()) {
        services_.state->Display.ResultPlot3D = false;
        if (Link3D().IsOpen() && !AppWindowCommandFlags().CombinationBeamMode && !ForceChoiceOpen())
          Link3D().Close();
      }
    } catch (...) {
      // Closing goes on whatever failed.
    }
    // The object is deleted somewhat later, so the pointer is cleared now and the window counts as
    // closed straight away.
    if (perBeamPlot == this) perBeamPlot = nullptr;
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showNormal();
  QWidget::closeEvent(event);
}

// ---- Opening and the menu command ---------------------------------------------------------------

bool PerBeamWindowOpen2D() {
  return !perBeamPlot.isNull();
}

void PerBeamFollowCaseTab(int tab) {
  if (perBeamPlot) perBeamPlot->SelectCaseTab(tab);
}

void PerBeamFollowBaseCases(bool baseCases) {
  if (!perBeamPlot) return;
  if (baseCases)
    perBeamPlot->CheckBaseCases();
  else
    perBeamPlot->CheckCombinations();
}

PerBeamPlotWindow* OpenPerBeamWindow2D(const PerBeamWindowServices& services) {
  // Missing services give a null result here, where the constructor would throw.
  if (services.job == nullptr || services.state == nullptr || services.ui == nullptr) return nullptr;
  // The old window goes first: its closeEvent enables the menu items, and the new constructor then
  // disables them again. In the reverse order they would stay enabled beside an open window.
  CloseAndDelete(perBeamPlot);
  auto* window = new PerBeamPlotWindow(services);
  PlaceChildOrShow(services.placeChild, window);
  return window;
}

// Opens a window and applies case, beam and kind in that order, through the same methods that
// serve the user's choices. The first call replaces any open window; null means that nothing was
// opened.
PerBeamPlotWindow* OpenPerBeamOnBeam2D(const PerBeamWindowServices& services, int beam, int caseTab,
                                       int kind) {
  PerBeamPlotWindow* w = OpenPerBeamWindow2D(services);
  if (w == nullptr) return nullptr;
  w->OpenedByClick = true;
  w->SelectCaseTab(caseTab);
  // Beams are counted from 0 here and from 1 in the box, so beam 4 is entered as "5". A negative
  // beam leaves the window on its first one.
  if (beam >= 0) w->SetBeamText(std::to_string(beam + 1));
  // The kind is looked up by tab text because the set of tabs differs from job to job. If the job
  // has no such tab, the first one stays in front.
  std::vector<std::string> tabs;
  for (int i = 0; i < w->TabSet2()->count(); ++i) tabs.push_back(w->TabSet2()->tabText(i).toStdString());
  const int tab = KindTabOf(tabs, static_cast<KindMeaning2D>(kind));
  if (tab >= 0) w->SelectKindTab(tab);
  w->ChooseBeam(-1);
  return w;
}

bool PerBeamShowPickedBeam2D(int beam) {
  if (!perBeamPlot || AppWindowCommandFlags().CombinationBeamMode || beam < 0) return false;
  // The list is filled in FormActivate, so shortly after opening it may still be empty. The number
  // is then entered as text, which works without the list.
  if (beam < perBeamPlot->ComboBox1()->count()) {
    // Setting the index from code does not send activated, so ChooseBeam has to be called
    // separately.
    perBeamPlot->ComboBox1()->setCurrentIndex(beam);
    perBeamPlot->ChooseBeam(beam);
  } else {
    perBeamPlot->SetBeamText(std::to_string(beam + 1));
  }
  return true;
}

void PerBeamCommand2D(const PerBeamWindowServices& services) {
  try {
    // The same choice as ShownJob makes, repeated here because there may be no window yet to ask.
    const Job& job = services.state->results.CalculatedJob ? *services.state->results.CalculatedJob
                                                           : *services.job;
    // An unstable structure in a non-linear job is refused with a warning before any flag changes
    // or window opens.
    if (services.state->StructureUnstable && NonLinearJob2D(job)) {
      Settings& s = services.settings != nullptr ? *services.settings : AppSettings();
      if (s.SoundOnWarnings) services.ui->Beep();
      services.ui->Show(MessageKind::Warning, 298, Text(298));
      return;
    }
    const bool threeD = job.Is3D();
    if (!threeD) AppWindowCommandFlags().BeamPickForOutput = true;
    (threeD ? services.state->Display.ResultPlot3D : services.state->Display.ResultPlot2D) = true;
    // Switched off before the window opens, because its constructor, help and painting all read
    // the flag.
    AppWindowCommandFlags().CombinationBeamMode = false;
    Settings& s = services.settings != nullptr ? *services.settings : AppSettings();
    if (s.NumericPlusGraphic && services.plotBeamLoads) {
      services.plotBeamLoads();
      // The load window's opening ends a pick made for no per-beam window.
      if (!threeD) AppWindowCommandFlags().BeamPickForOutput = true;
    }
    OpenPerBeamWindow2D(services);
  } catch (...) {
    // A failed opening leaves the windows as they were.
  }
}

PerBeamWindowServices ProgramPerBeamServices(WindowHost& main, Job& job, ProgramState& state,
                                              UserInterface& ui, PerBeamGeometryWindow geometry) {
  WindowHost* m = &main;
  InputWindowHost* host = &main.InputHost();
  // Just the hooks the caller left empty are filled. Those for closing and for the image hint stay
  // empty here and get their defaults later, in Completed.
  if (!geometry.isOpen) geometry.isOpen = [host] { return host->GeometryWindowOpen(); };
  if (!geometry.paint) geometry.paint = [host] { host->RepaintGeometryWindow(); };
  PerBeamWindowServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  services.geometry = std::move(geometry);
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  services.setMainItemEnabled = [m](std::string_view name, bool on) { m->Items().SetItemEnabled(name, on); };
  services.plotBeamLoads = [m] {
    // The menu may have no such action; then nothing happens.
    if (QAction* a = m->MenuAction("plotStaafbelastingen1")) a->trigger();
  };
  services.forceChoiceOpen = [m] { return m->WindowOpen("forceChoice3D"); };
  services.resultOptionsOpen = [m] { return m->WindowOpen("resultOptions2D"); };
  return services;
}

void InstallPerBeamWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                            PerBeamGeometryWindow geometry) {
  WindowHost* m = &main;
  const PerBeamWindowServices services =
      ProgramPerBeamServices(main, job, state, ui, std::move(geometry));
  // From here on a click on a result beam can open a window. The link is installed now as well, so
  // this works before the first plot window exists.
  PerBeamViewForLoadResultWindow().services = services;
  InstallPerBeamWindowLink(&PerBeamViewForLoadResultWindow());
  // The 3D window's clicks open and choose in the same window.
  ProgramPerBeamLink3D() = MakePerBeamLink3D(services);
  // The command keeps its own copy of the services, but these point to the job, state, user
  // interface and main window, which must therefore outlive it.
  main.RegisterItemCommand("perStaaf1", JobKinds::Both, [services, m] {
    for (QMdiSubWindow* sub : m->mdiArea()->subWindowList()) sub->showNormal();
    PerBeamCommand2D(services);
  });
  QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, main.MainWidget(),
                   [](QMdiSubWindow* sub) {
                     // Qt reports a null sub-window when none is active any more. The comparison
                     // keeps the activation of other child windows from refreshing this plot.
                     if (sub != nullptr && perBeamPlot && sub->widget() == perBeamPlot.data())
                       perBeamPlot->FormActivate();
                   });
}

}  // namespace quorv
