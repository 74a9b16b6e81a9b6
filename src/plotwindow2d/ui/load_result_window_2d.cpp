/*
 * Hosts the 2D plot of loads and results as a Qt widget around a LoadResultWindowModel. Clicks,
 * typing and pointer events go to the model, and ApplyControls copies the model's control state
 * back onto the widgets. FormPaint lets the model draw into image_, which the scroll area shows; a
 * timer redraws eigenmode steps over a saved copy. Other windows reach the open window through
 * small adapter classes that read loadResult2D at each call and do nothing while it is null.
 * InstallLoadResultWindow2D must run first for OpenProgramLoadResultWindow2D to give a window,
 * because it fills the services.
 */
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/plot_options_2d.h"
#include "plotwindow2d/ui/plot_options_window_2d.h"
#include "grids/ui/child_window.h"
#include "grids/ui/input_window.h"
#include "model/help_service.h"
#include "model/plot_line_choice.h"
#include "model/qt_text.h"
#include "plotwindow2d/ui/load_editor_windows_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "draw2d/plot_target.h"
#include "draw2d/ui/printer_plot_target.h"
#include "host/window_host.h"
#include "loads2d/load_window_services.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/plot_window_links_2d.h"
#include "plotwindow2d/result_beam_pick_2d.h"
#include "plotwindow2d/shape_plot_paint_2d.h"
#include "draw2d/plot_colours.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_target_in_use.h"

namespace quorv {

// The window now open, or null. The constructor sets it; closeEvent and the destructor clear it
// only while it still points at the window concerned, so that an old window on its way out does
// not wipe the pointer to its successor.
QPointer<LoadResultWindow2D> loadResult2D;

// A kind without a case of its own falls back to Moments, so a kind added to FrameResultKind is
// shown as moments until it gets a line here.
ResultChoice2D ResultChoiceOfKind2D(FrameResultKind kind) {
  switch (kind) {
    case FrameResultKind::SupportReactions: return ResultChoice2D::SupportReactions;
    case FrameResultKind::ShearForces: return ResultChoice2D::ShearForces;
    case FrameResultKind::NormalForces: return ResultChoice2D::NormalForces;
    case FrameResultKind::UnityChecks: return ResultChoice2D::UnityChecks;
    case FrameResultKind::ElasticStresses: return ResultChoice2D::ElasticStresses;
    case FrameResultKind::Reinforcement: return ResultChoice2D::Reinforcement;
    default: return ResultChoice2D::Moments;
  }
}

namespace {

// The load windows of the program as the plot window sees them, through
// the link they install (read at each call, so the order of installing
// does not matter).
class ProgramLoadSources : public PlotLoadSources {
 public:
  bool ChooserOpen() const override { return LoadWindowsLink().ChooserOpen(); }
  int ChooserOpenKind() const override { return LoadWindowsLink().ChooserOpenKind(); }
  bool KindWindowOpen(int kind) const override { return LoadWindowsLink().KindWindowOpen(kind); }
  bool NodalWindowOpen() const override { return LoadWindowsLink().NodalWindowOpen(); }
  bool NodalFormActive() const override { return LoadWindowsLink().NodalFormActive(); }
  const std::vector<double>* WorkingNodalLoads(int c) const override {
    return LoadWindowsLink().WorkingNodalLoads(c);
  }
};


// The open grid window of load kind 1..6 shows `text` in its count box at
// once (its model holds the same text for its next activation).
void ShowCountInGridWindow(int kind, const std::string& text) {
  // Object names of the grid windows in the order of the load kinds, found at index kind - 1: kind
  // 4 gives names[3], "pointLoads2D". The order must stay in step with the kind numbers.
  static constexpr const char* names[] = {"distributedLoads2D", "blockLoads2D",
                                          "triangularLoads2D",  "pointLoads2D",
                                          "momentLoads2D",      "temperatureLoads2D"};
  // Checked before the table is indexed; a kind without a grid window in the table, such as 0 or
  // 7, is passed over.
  if (kind < 1 || kind > 6) return;
  const QLatin1String name(names[kind - 1]);
  // No pointer to the grid windows is at hand here, so the window is found by its object name
  // among all widgets of the application. If it is not open, nothing happens.
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() != name) continue;
    if (auto* box = w->findChild<CountBox*>()) {
      // A box with the focus may be in the middle of the user's typing, so its text is left alone.
      if (box->Edit()->hasFocus()) continue;
      box->Edit()->setText(Q(text));
      box->Edit()->setModified(false);
    }
  }
}

// The main window's items, the load windows and the per-beam window.
class ProgramHost : public LoadResultWindowHost {
 public:
  // main_ is a plain pointer that says nothing about the main window's life. alive_ follows the
  // widget instead, and the methods that use main_ test alive_ first.
  explicit ProgramHost(WindowHost* main) : main_(main), alive_(main->MainWidget()) {}
  // A result window is open while the whole-frame options or a per-beam window is.
  bool ResultWindowOpen() const override {
    return !resultOptions2D.isNull() || PerBeamWindowLink().IsOpen();
  }
  bool ResultOptionsOpen() const override { return !resultOptions2D.isNull(); }
  bool PerBeamWindowOpen() const override { return PerBeamWindowLink().IsOpen(); }
  void SelectPerBeamTab(int tab) override { PerBeamWindowLink().FollowCaseTab(tab); }
  void SetPerBeamBaseCases(bool baseCases) override { PerBeamWindowLink().FollowBaseCases(baseCases); }
  ResultChoice2D ResultOptionsChoice() const override {
    return resultOptions2D ? ResultChoiceOfKind2D(resultOptions2D->ChosenKind())
                           : ResultChoice2D::Moments;
  }
  bool OpenPerBeamOnBeam(int beam, int caseTab, int kind) override {
    return PerBeamWindowLink().OpenOnBeam(beam, caseTab, kind);
  }
  bool PerBeamShowBeam(int beam) override { return PerBeamWindowLink().ShowBeam(beam); }
  bool ChooserOpen() const override { return LoadWindowsLink().ChooserOpen(); }
  int ChooserTabIndex() const override { return LoadWindowsLink().ChooserTabIndex(); }
  // Input counts as locked only when the menu action exists and is disabled. Without a main
  // window, or without that action, the answer is false.
  bool InputLocked() const override {
    QAction* input = alive_ ? main_->MenuAction("InvoerControle") : nullptr;
    return input != nullptr && !input->isEnabled();
  }
  void SetMainItemEnabled(std::string_view name, bool enabled) override {
    if (alive_) main_->Items().SetItemEnabled(name, enabled);
  }
  // The case is selected first and the grids are activated afterwards, so that their activation
  // already finds the new case.
  void LoadWindowsFollowCase(int c) override {
    LoadWindowsLink().SelectCase(c);
    ReactivateBeamLoadGrids();
  }
  void ReactivateBeamLoadGrids() override { LoadWindowsLink().ReactivateBeamLoadGrids(); }
  std::optional<int> GridLoadCount(int kind, int c) const override {
    return LoadWindowsLink().GridLoadCount(kind, c);
  }
  LoadGridWindowModel* BeamLoadGrid(int kind) const override {
    return LoadWindowsLink().BeamLoadGrid(kind);
  }
  NodalLoadsWindowModel* NodalGrid() const override { return LoadWindowsLink().NodalGrid(); }
  ArbitraryLoadsWindowModel* ArbitraryGrid() const override {
    return LoadWindowsLink().ArbitraryGrid();
  }
  void ChooserCheckKind(int kind) override { LoadWindowsLink().ChooserCheckKind(kind); }

 private:
  WindowHost* main_;
  QPointer<QWidget> alive_;  // the main window, null once it is gone
};

// The window as the per-beam window sees it.
class PerBeamWindowView : public LoadResultWindowLink2D {
 public:
  bool IsOpen() const override { return !loadResult2D.isNull(); }
  void FormActivate() override {
    if (loadResult2D) loadResult2D->FormActivate();
  }
  // The two windows need not have equally many tabs, so an index past the last tab here is
  // dropped: with 3 tabs, index 3 does nothing.
  void FollowCaseTab(int tab) override {
    if (loadResult2D && loadResult2D->TabSet1() != nullptr &&
        tab < loadResult2D->TabSet1()->count())
      loadResult2D->SelectCaseTab(tab);
  }
  void CheckBaseCases() override {
    if (loadResult2D) loadResult2D->CheckBaseCases();
  }
  void CheckCombinations() override {
    if (loadResult2D) loadResult2D->CheckCombinations();
  }
  void RepaintMarkedBeam(int beam) override {
    if (loadResult2D) loadResult2D->RepaintMarkedBeam(beam);
  }
  // The image is looked up by its object name. The hint lasts until ShowPointerState next runs,
  // since that puts the ImageHint of the graphical input back on the image.
  void SetImageHint(const std::string& hint) override {
    if (loadResult2D)
      if (QWidget* image = loadResult2D->findChild<QWidget*>("Image1")) image->setToolTip(Q(hint));
  }
  void Close() override {
    if (loadResult2D) loadResult2D->close();
  }
};

// B05's view of the window.
class ProgramPlotWindow : public LoadPlotWindow {
 public:
  bool IsOpen() override { return !loadResult2D.isNull(); }
  void Repaint() override {
    if (loadResult2D) loadResult2D->requestRepaint();
  }
  void RepaintMarkedBeam(int beam) override {
    if (loadResult2D) loadResult2D->RepaintMarkedBeam(beam);
  }
  void RepaintMarkedNode(int node) override {
    if (loadResult2D) loadResult2D->RepaintMarkedNode(node);
  }
  void SelectCaseTab(int c) override {
    if (loadResult2D) loadResult2D->SelectCaseTab(c);
  }
  void DisableCombinationChoice() override {
    if (!loadResult2D) return;
    // While loads are edited the window shows base load cases: the choice
    // goes back to them before it is locked.
    loadResult2D->CheckBaseCases();
    // The lock is set in the model's control state and not on the button itself: ApplyControls
    // copies that state onto the widgets, so a button disabled directly would be enabled again at
    // the next synchronisation.
    loadResult2D->Model().Controls().Enabled["RadioButton2"] = false;
    loadResult2D->requestRepaint();
  }
  void PressKindButton(int kind) override {
    if (loadResult2D) loadResult2D->PressKindButton(kind);
  }
  bool Zoomed() override { return loadResult2D && loadResult2D->Zoomed(); }
  void Close() override {
    if (loadResult2D) loadResult2D->close();
  }
  // Defined further down, after the program's services that it reads.
  void Create(int plotKind, int baseCase) override;
};

// Runs in the constructor's initialiser list, so a missing job, state or user interface throws
// before a model or control exists. It works on its own copy, which leaves the caller's services
// as they were.
LoadResultWindowServices Completed(LoadResultWindowServices s) {
  UseProgramSettingsByDefault(s);
  if (s.job == nullptr || s.state == nullptr || s.ui == nullptr)
    throw std::invalid_argument("the load and result window needs a job, a state and a user interface");
  return s;
}

// One button of a tool bar. In DocPanel1 and DocPanel2 the name must be "SpeedButton" followed by
// digits, because BuildControls reads the button number out of it.
struct ButtonSpec {
  const char* name;
  // Text number of the tool tip; 0 leaves the button without one.
  int hint;
  const char* face;
  bool checkable;
};

// Listed from left to right. The first five act once per click; the last two are toggles that stay
// down while beam or nodal load input is on.
constexpr ButtonSpec DocPanel3Buttons[] = {
    {"SpeedButton1", 1927, "+", false},  {"SpeedButton2", 1928, "-", false},
    {"SpeedButton5", 1929, "C", false},  {"SpeedButton4", 130, "O", false},
    {"SpeedButton3", 1930, "P", false},  {"SpeedButton10", 1931, "B", true},
    {"SpeedButton6", 0, "N", true}};
// The order is that of the bar, not of the numbers: 17 stands before 16. This does no harm, as the
// click handler takes its number from the name and not from the position.
constexpr ButtonSpec DocPanel2Buttons[] = {
    {"SpeedButton11", 1932, "q", true}, {"SpeedButton12", 1933, "b", true},
    {"SpeedButton13", 1934, "t", true}, {"SpeedButton14", 1936, "F", true},
    {"SpeedButton15", 1937, "M", true}, {"SpeedButton17", 1935, "a", true},
    {"SpeedButton16", 1938, "T", true}};
// The direction buttons of nodal load input; the menu items for the directions pass the same
// numbers 7, 8 and 9 to the model.
constexpr ButtonSpec DocPanel1Buttons[] = {{"SpeedButton7", 1939, "X", true},
                                           {"SpeedButton8", 1940, "Y", true},
                                           {"SpeedButton9", 1941, "M", true}};

}  // namespace

// Each cursor is made once and then kept. A number without a picture, or a picture that cannot be
// loaded, gives the cross cursor, and that result is kept too, so a failed load is not tried
// again. The reference returned stays valid as later cursors are added, because a std::map does
// not move its elements.
const QCursor& LoadInputCursor(int number) {
  static std::map<int, QCursor> cursors;
  auto it = cursors.find(number);
  if (it != cursors.end()) return it->second;
  static const std::map<int, const char*> files{
      {110, "verdeelde_belasting"}, {111, "blok_belasting"},  {112, "driehoeks_belasting"},
      {113, "willekeurige_belasting"}, {114, "staaf_puntlast"}, {115, "staaf_moment"},
      {116, "temperatuur_last"},     {117, "knoop_puntlast_hor"}, {118, "knoop_puntlast_ver"},
      {119, "knoop_moment"}};
  QCursor cursor(Qt::CrossCursor);
  const auto file = files.find(number);
  if (file != files.end()) {
    const QPixmap picture(Q(ProgramResourcesDirectory() + "cursors/" + file->second + ".png"));
    // The hot spot, the pixel that counts as the pointer's position, lies 3 pixels right of and 3
    // below the top left corner of the picture.
    if (!picture.isNull()) cursor = QCursor(picture, 3, 3);
  }
  return cursors.emplace(number, cursor).first->second;
}

// ---- Creation -------------------------------------------------------------------------------------

LoadResultWindow2D::LoadResultWindow2D(LoadResultWindowServices services, QWidget* parent)
    : QWidget(parent), services_(Completed(std::move(services))) {
  setObjectName("loadResult2D");
  // close() is enough to destroy the window, so nobody deletes it by hand, and whoever keeps a
  // pointer to it across a close needs a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  // The model takes the host and the sources by reference, so both must exist before it is made.
  // For a caller that gives none, the window makes plain ones and owns them.
  if (services_.host == nullptr) {
    ownHost_ = std::make_unique<LoadResultWindowHost>();
    services_.host = ownHost_.get();
  }
  if (services_.sources == nullptr) {
    ownSources_ = std::make_unique<PlotLoadSources>();
    services_.sources = ownSources_.get();
  }
  model_ = std::make_unique<LoadResultWindowModel>(*services_.job, *services_.state,
                                                   *services_.settings, services_.store,
                                                   *services_.ui, *services_.host,
                                                   *services_.sources);
  // Comes after the model, which the handlers connected here call, and before FormCreate and
  // ApplyControls, which need the widgets to be there.
  BuildControls();
  // The cursors of graphical load input are ready before the first click.
  for (int number = 110; number <= 119; ++number) LoadInputCursor(number);
  loadResult2D = this;
  // One view serves every window made in the run: it holds no window itself and looks at
  // loadResult2D at each call. Installing it again for a later window therefore changes nothing.
  static PerBeamWindowView perBeamView;
  InstallLoadResultWindowLink(&perBeamView);
  // Both callbacks capture this window, which is why the destructor empties them again.
  model_->repaint = [this] { FormPaint(); };
  model_->controlsChanged = [this] { ApplyControls(); };
  // The editors follow the case tab, so that OK acts on the loads shown.
  model_->editorCase = [](int caseNo) { ShowLoadEditorsCase2D(caseNo); };
  GraphicalLoadInput& input = model_->Input();
  input.drawBeamMarked = [this](int beam) { DrawBeamMarked(beam); };
  input.showGridCount = ShowCountInGridWindow;
  input.openEditor = [this](int kind) { return OpenLoadEditor(kind); };
  input.ImageHint = Text(1909);
  RegisterOwnLoadEditors2D();
  resize(760, 560);
  // The callbacks are in place by now, so a repaint or a change of controls that the model asks
  // for while starting already reaches the window. ApplyControls then shows the state the model
  // starts with, whether or not it asked.
  model_->FormCreate();
  ApplyControls();
  timer_->start(model_->TimerInterval());
}

// The window can be deleted without a closeEvent, for instance by its parent, so the pointer is
// cleared and closing_ set here as well as there. With closing_ set, FormPaint, ApplyControls and
// AnimationTick return at once.
LoadResultWindow2D::~LoadResultWindow2D() {
  if (loadResult2D == this) loadResult2D = nullptr;
  // The controls go after the model: nothing they signal may reach it.
  closing_ = true;
  model_->repaint = nullptr;
  model_->controlsChanged = nullptr;
  SilenceChildren(*this);
}

// The button is entered in controls_ under its name, and from then on ApplyControls decides
// whether it is visible, enabled and down. The caller gives it its place and its click handler.
QToolButton* LoadResultWindow2D::AddButton(QWidget* bar, const char* name, int hint,
                                           const QString& face, bool checkable) {
  auto* b = new QToolButton(bar);
  b->setObjectName(name);
  b->setText(face);
  b->setCheckable(checkable);
  b->setAutoRaise(true);
  if (hint > 0) b->setToolTip(T(hint));
  controls_[name] = b;
  return b;
}

void LoadResultWindow2D::BuildControls() {
  menuBar_ = new QMenuBar(this);
  QMenu* plotting = menuBar_->addMenu(T(1837));
  plotting->setToolTip(T(1838));
  // Makes a menu item and enters it in menuItems_, through which ApplyControls shows, enables and
  // checks it by name. A hint of 0 sets no tool tip.
  auto item = [this](QMenu* menu, const char* name, int caption, int hint) {
    QAction* a = menu->addAction(T(caption));
    a->setObjectName(name);
    if (hint > 0) a->setToolTip(T(hint));
    menuItems_[name] = a;
    return a;
  };
  connect(item(plotting, "INzoemen1", 1910, 1911), &QAction::triggered, this, [this] { ZoomIn(); });
  connect(item(plotting, "UITzoemen1", 1912, 1913), &QAction::triggered, this,
          [this] { ZoomOut(); });
  connect(item(plotting, "NaarKlembord1", 1839, 1840), &QAction::triggered, this,
          [this] { CopyToClipboard(); });
  connect(item(plotting, "tekenopties1", 1914, 1915), &QAction::triggered, this,
          [this] { OpenOptions(); });
  connect(item(plotting, "NaarPrinter1", 1841, 1842), &QAction::triggered, this,
          [this] { PrintPlot(); });
  QMenu* nodal = menuBar_->addMenu(T(1916));
  nodal->menuAction()->setObjectName("GrafischeinvoerKnoopbelastingen1");
  menuItems_["GrafischeinvoerKnoopbelastingen1"] = nodal->menuAction();
  // The third value is the number of the speed button with the same task: "Xrichting1" passes 7,
  // as SpeedButton7 does, so that menu and button lead to the same direction.
  for (const auto& [name, caption, button] :
       {std::tuple{"Xrichting1", 1917, 7}, std::tuple{"Yrichting1", 1918, 8},
        std::tuple{"Moment1", 1919, 9}}) {
    QAction* a = item(nodal, name, caption, 0);
    a->setCheckable(true);
    // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
    const int b = button;
    connect(a, &QAction::triggered, this, [this, b] { model_->DirectionMenuItemClick(b); });
  }
  item(nodal, "Sluiteninvoerknoopbelastingen1", 1949, 0);
  connect(menuItems_["Sluiteninvoerknoopbelastingen1"], &QAction::triggered, this,
          [this] { model_->CloseNodalLoadInput(); });
  QMenu* beam = menuBar_->addMenu(T(1920));
  beam->menuAction()->setObjectName("GrafischeinvoerStaafbel1");
  menuItems_["GrafischeinvoerStaafbel1"] = beam->menuAction();
  for (const auto& [name, caption, button] :
       {std::tuple{"Verdeeldebelasting1", 1921, 11}, std::tuple{"Blokbelasting1", 1922, 12},
        std::tuple{"Driehoeksbelasting1", 1923, 13}, std::tuple{"WillekeurigeBel1", 1924, 17},
        std::tuple{"Puntlast1", 1925, 14}, std::tuple{"Moment2", 1919, 15},
        std::tuple{"Temperatuurbelasting1", 1926, 16}}) {
    QAction* a = item(beam, name, caption, 0);
    a->setCheckable(true);
    const int b = button;
    connect(a, &QAction::triggered, this, [this, b] { model_->KindMenuItemClick(b); });
  }
  item(beam, "Sluiteninvoerstaafbelastingen1", 1948, 1948);
  connect(menuItems_["Sluiteninvoerstaafbelastingen1"], &QAction::triggered, this,
          [this] { model_->CloseBeamLoadInput(); });

  // Holds everything below the menu bar. No Qt layout is in use: LayoutControls places the
  // children by hand and returns early for as long as client_ is null.
  client_ = new QWidget(this);
  auto panel = [this](const char* name, int hint) {
    auto* w = new QWidget(client_);
    w->setObjectName(name);
    if (hint > 0) w->setToolTip(T(hint));
    w->setAutoFillBackground(true);
    controls_[name] = w;
    return w;
  };
  QWidget* doc3 = panel("DocPanel3", 1942);
  int x = 2;
  for (const ButtonSpec& s : DocPanel3Buttons) {
    QToolButton* b = AddButton(doc3, s.name, s.hint, QString::fromLatin1(s.face), s.checkable);
    b->setGeometry(x, 3, 22, 22);
    // Toggles take 2 pixels more than plain buttons. The first five stand at x = 2, 24, 46, 68 and
    // 90, then SpeedButton10 at 112 and SpeedButton6 at 136.
    x += s.checkable ? 24 : 22;
  }
  connect(static_cast<QToolButton*>(controls_["SpeedButton1"]), &QToolButton::clicked, this,
          [this] { ZoomIn(); });
  connect(static_cast<QToolButton*>(controls_["SpeedButton2"]), &QToolButton::clicked, this,
          [this] { ZoomOut(); });
  connect(static_cast<QToolButton*>(controls_["SpeedButton5"]), &QToolButton::clicked, this,
          [this] { CopyToClipboard(); });
  connect(static_cast<QToolButton*>(controls_["SpeedButton4"]), &QToolButton::clicked, this,
          [this] { OpenOptions(); });
  connect(static_cast<QToolButton*>(controls_["SpeedButton3"]), &QToolButton::clicked, this,
          [this] { PrintPlot(); });
  // The signal carries the new state of the toggle, which tells the model whether beam load input
  // is to start or to stop.
  connect(static_cast<QToolButton*>(controls_["SpeedButton10"]), &QToolButton::clicked, this,
          [this](bool down) {
            if (!syncing_) model_->ToggleBeamLoadInput(down);
          });
  connect(static_cast<QToolButton*>(controls_["SpeedButton6"]), &QToolButton::clicked, this,
          [this](bool down) {
            if (!syncing_) model_->ToggleNodalLoadInput(down);
          });
  QWidget* doc2 = panel("DocPanel2", 1942);
  x = 2;
  for (const ButtonSpec& s : DocPanel2Buttons) {
    QToolButton* b = AddButton(doc2, s.name, s.hint, QString::fromLatin1(s.face), true);
    b->setGeometry(x, 3, 22, 22);
    x += 24;
    // "SpeedButton" has 11 letters, so the rest of the name is the number: "SpeedButton17" gives
    // 17. A name without digits there would make std::stoi throw while the window is being built.
    const int number = std::stoi(std::string(s.name).substr(11));
    connect(b, &QToolButton::clicked, this, [this, number] {
      if (!syncing_) model_->KindButtonClick(number);
    });
  }
  QWidget* doc1 = panel("DocPanel1", 1942);
  x = 2;
  for (const ButtonSpec& s : DocPanel1Buttons) {
    QToolButton* b = AddButton(doc1, s.name, s.hint, QString::fromLatin1(s.face), true);
    b->setGeometry(x, 3, 22, 22);
    x += 24;
    const int number = std::stoi(std::string(s.name).substr(11));
    // Only a press is passed on. A click that releases the direction button does not reach the
    // model, and the button takes the model's state again at the next ApplyControls.
    connect(b, &QToolButton::clicked, this, [this, number](bool down) {
      if (!syncing_ && down) model_->NodalDirectionClick(number);
    });
  }

  QWidget* panel6 = panel("Panel6", 0);
  radio1_ = new QRadioButton(T(1871), panel6);
  radio1_->setObjectName("RadioButton1");
  radio2_ = new QRadioButton(T(1872), panel6);
  radio2_->setObjectName("RadioButton2");
  // Both above the second row of controls, which starts at 32 and would
  // cover the lower half of a second button placed any lower.
  radio1_->setGeometry(4, 0, 194, 16);
  radio2_->setGeometry(4, 16, 194, 16);
  controls_["RadioButton1"] = radio1_;
  controls_["RadioButton2"] = radio2_;
  // clicked comes from the user and not from setChecked, so ApplyControls can set the radio
  // buttons without starting a change of cases.
  connect(radio1_, &QRadioButton::clicked, this, [this] {
    if (!syncing_) model_->CheckRadioButton1();
  });
  connect(radio2_, &QRadioButton::clicked, this, [this] {
    if (syncing_) return;
    // Qt does not support exceptions that leave a slot and pass through its event loop, so a
    // failure ends here as a message.
    try {
      model_->CheckRadioButton2();
    } catch (...) {
      Warn4466();
    }
  });

  label1_ = new QLabel(client_);
  label1_->setObjectName("Label1");
  label2_ = new QLabel(client_);
  label2_->setObjectName("Label2");
  label3_ = new QLabel(client_);
  label3_->setObjectName("Label3");
  controls_["Label1"] = label1_;
  controls_["Label2"] = label2_;
  controls_["Label3"] = label3_;

  QWidget* panel4 = panel("Panel4", 1943);
  auto* label5 = new QLabel(T(4079), panel4);
  label5->setGeometry(2, 0, 80, 14);
  auto* label4 = new QLabel(T(4080), panel4);
  label4->setGeometry(2, 16, 50, 14);
  edit1_ = new QLineEdit(panel4);
  edit1_->setObjectName("Edit1");
  edit1_->setToolTip(T(1908));
  edit1_->setGeometry(52, 12, 70, 22);
  // textEdited is sent for typing and not for setText, so every keystroke reaches the model while
  // text written by ApplyControls does not come back as input.
  connect(edit1_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!syncing_) model_->SetEdit1(t.toStdString());
  });
  auto* up2 = AddButton(panel4, "UpDown2Up", 1943, QStringLiteral("\u25B2"), false);
  up2->setGeometry(124, 10, 16, 13);
  auto* down2 = AddButton(panel4, "UpDown2Down", 1943, QStringLiteral("\u25BC"), false);
  down2->setGeometry(124, 23, 16, 13);
  connect(up2, &QToolButton::clicked, this, [this] { model_->StepMagnification(true); });
  connect(down2, &QToolButton::clicked, this, [this] { model_->StepMagnification(false); });

  QWidget* panel1 = panel("Panel1", 1947);
  maskEdit1_ = new QLineEdit(panel1);
  maskEdit1_->setObjectName("MaskEdit1");
  maskEdit1_->setToolTip(T(1947));
  maskEdit1_->setGeometry(20, 6, 60, 22);
  connect(maskEdit1_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!syncing_) model_->SetMaskEdit1(t.toStdString());
  });
  auto* up1 = AddButton(panel1, "UpDown1Up", 1947, QStringLiteral("\u25B2"), false);
  up1->setGeometry(2, 4, 16, 13);
  auto* down1 = AddButton(panel1, "UpDown1Down", 1947, QStringLiteral("\u25BC"), false);
  down1->setGeometry(2, 17, 16, 13);
  connect(up1, &QToolButton::clicked, this, [this] { model_->StepDiagramScale(true); });
  connect(down1, &QToolButton::clicked, this, [this] { model_->StepDiagramScale(false); });

  QWidget* panel2 = panel("Panel2", 0);
  auto* label6 = new QLabel(T(4088), panel2);
  label6->setObjectName("Label6");
  label6->setGeometry(2, 2, 300, 16);
  controls_["Label6"] = label6;
  label6_ = label6;
  QWidget* panel3 = panel("Panel3", 0);
  auto* undo = AddButton(panel3, "UndoButton", 0, T(4349), false);
  undo->setToolTip(T(4349) + QStringLiteral(" (cltr-Z)"));
  // Wide enough for the captions of every language.
  const int undoWidth = std::max(60, undo->sizeHint().width());
  undo->setGeometry(2, 2, undoWidth, 22);
  auto* redo = AddButton(panel3, "RedoButton", 0, T(4348), false);
  redo->setToolTip(T(4348) + QStringLiteral(" (cltr-Y)"));
  // Redo starts 2 pixels after undo ends: with the least width of 60, undo covers x = 2 to 61 and
  // redo starts at 64. LayoutControls takes the width of the panel from redo's right edge.
  redo->setGeometry(4 + undoWidth, 2, std::max(60, redo->sizeHint().width()), 22);
  connect(undo, &QToolButton::clicked, this, [this] { UndoButtonClick(); });
  connect(redo, &QToolButton::clicked, this, [this] { RedoButtonClick(); });

  auto* close = AddButton(client_, "BitBtn1", 0, T(364), false);
  close->setAutoRaise(false);
  connect(close, &QToolButton::clicked, this, [this] { CloseButton(); });
  auto* help = AddButton(client_, "BitBtn2", 0, T(363), false);
  help->setAutoRaise(false);
  // The topic is read from the model at the moment of the click, so help follows what the window
  // shows by then.
  connect(help, &QToolButton::clicked, this, [this] {
    ShowHelpContext(model_->Controls().HelpTopic);
  });

  scrollBox_ = new QScrollArea(client_);
  scrollBox_->setObjectName("ScrollBox1");
  // The image is sized to the whole box: a frame round it would leave the
  // unzoomed plot a few pixels too large, with both scroll bars and its right
  // and bottom edges cut off.
  scrollBox_->setFrameShape(QFrame::NoFrame);
  // The image keeps the size that FormPaint gives it from the model. When zooming makes it larger
  // than the box, the scroll bars appear.
  scrollBox_->setWidgetResizable(false);
  image1_ = new PlotArea(*this);
  image1_->SetPointer(this);
  image1_->setToolTip(T(1909));
  scrollBox_->setWidget(image1_);
  controls_["Image1"] = image1_;
  setToolTip(T(1909));

  tabs_ = new QTabBar(client_);
  tabs_->setObjectName("TabSet1");
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  // Without tracking, Qt sends mouse moves only while a button is held down. The event filter
  // needs the other moves too, to bring the tab's hint up to date.
  tabs_->setMouseTracking(true);
  tabs_->installEventFilter(this);
  // currentChanged is also sent when the program changes the bar: when tabs are added or removed
  // and when ApplyControls sets the index. syncing_ holds those back, and the test on index covers
  // -1, which a bar without tabs reports.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (syncing_ || index < 0) return;
    try {
      model_->SelectTab(index);
    } catch (...) {
      Warn4466();
    }
  });
  combo_ = new QComboBox(client_);
  combo_->setObjectName("ComboBox1");
  combo_->setToolTip(T(4574));
  // activated is sent for a choice by the user only, so unlike the tab bar this handler needs no
  // test on syncing_.
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    try {
      model_->ChooseCaseFromList(index);
    } catch (...) {
      Warn4466();
    }
  });

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  // The interval is asked for again after each tick, so a new speed set in the model takes effect
  // from the next step on.
  connect(timer_, &QTimer::timeout, this, [this] {
    AnimationTick();
    timer_->setInterval(model_->TimerInterval());
  });
  // Ctrl+P, Ctrl+Z and Ctrl+Y on key release, whichever control has the
  // focus (a disabled button must not swallow them).
  qApp->installEventFilter(this);
}

// ---- Showing the model ------------------------------------------------------------------------------

void LoadResultWindow2D::ApplyControls() {
  if (closing_) return;
  const LoadResultControls& c = model_->Controls();
  syncing_ = true;
  setWindowTitle(Q(c.Caption));
  for (auto& [name, w] : controls_) {
    w->setVisible(c.IsVisible(name));
    w->setEnabled(c.IsEnabled(name));
    if (auto* b = qobject_cast<QToolButton*>(w); b != nullptr && b->isCheckable())
      b->setChecked(c.IsDown(name));
  }
  for (auto& [name, a] : menuItems_) {
    a->setVisible(c.IsVisible(name));
    a->setEnabled(c.IsEnabled(name));
    if (a->isCheckable()) {
      auto it = c.Checked.find(name);
      a->setChecked(it != c.Checked.end() && it->second);
    }
  }
  radio1_->setChecked(c.RadioButton1);
  radio2_->setChecked(c.RadioButton2);
  label1_->setText(Q(c.Label1));
  label2_->setText(Q(c.Label2));
  label3_->setText(Q(c.Label3));
  // An empty text keeps the caption the label got when it was built.
  if (!c.Label6.empty()) label6_->setText(Q(c.Label6));
  ShowPointerState();
  // Text is set only where it differs: setText moves the text cursor to the end, which would
  // disturb someone typing in the middle of a number.
  if (edit1_->text() != Q(c.Edit1)) edit1_->setText(Q(c.Edit1));
  if (maskEdit1_->text() != Q(c.MaskEdit1)) maskEdit1_->setText(Q(c.MaskEdit1));
  // The tabs are rebuilt only if their number or a caption has changed. The case list is refilled
  // in the same step and not otherwise, so a change in ComboItems shows only together with a
  // change in Tabs.
  bool same = tabs_->count() == static_cast<int>(c.Tabs.size());
  for (int k = 0; same && k < tabs_->count(); ++k)
    same = tabs_->tabText(k) == Q(c.Tabs[static_cast<std::size_t>(k)]);
  if (!same) {
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const std::string& t : c.Tabs) tabs_->addTab(Q(t));
    combo_->clear();
    for (const std::string& t : c.ComboItems) combo_->addItem(Q(t));
  }
  // Set after a possible rebuild, since removing and adding tabs moves the current index by
  // itself.
  tabs_->setCurrentIndex(c.TabIndex);
  combo_->setCurrentIndex(c.ComboIndex);
  combo_->setVisible(c.IsVisible("ComboBox1"));
  tabs_->setToolTip(Q(c.TabHint));
  syncing_ = false;
  LayoutControls();
}

void LoadResultWindow2D::LayoutControls() {
  if (client_ == nullptr) return;
  const int top = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), top);
  client_->setGeometry(0, top, width(), std::max(0, height() - top));
  const int w = client_->width(), h = client_->height();
  const LoadResultControls& c = model_->Controls();
  // The names used here must have been entered by BuildControls: operator[] would add a null entry
  // for an unknown name, and the call on it would fail.
  controls_["DocPanel3"]->setGeometry(0, 0, c.DocPanel3Width, 28);
  // x runs along the first row, and a hidden panel takes no room. A DocPanel3Width of 160 puts
  // DocPanel2 at 164; if that one is visible, the next panel starts at 340, otherwise at 164 too.
  int x = c.DocPanel3Width + 4;
  if (c.IsVisible("DocPanel2")) {
    controls_["DocPanel2"]->setGeometry(x, 0, 172, 28);
    x += 176;
  }
  if (c.IsVisible("DocPanel1")) {
    controls_["DocPanel1"]->setGeometry(x, 0, 76, 28);
    x += 80;
  }
  if (c.IsVisible("Panel6")) {
    controls_["Panel6"]->setGeometry(x, 0, 200, 32);
    x += 204;
  }
  label1_->setGeometry(x, 2, 110, 16);
  label2_->setGeometry(x, 20, 60, 16);
  x += 114;
  if (c.IsVisible("Panel4")) {
    controls_["Panel4"]->setGeometry(x, 0, 144, 40);
    x += 148;
  }
  if (c.IsVisible("Panel1")) {
    controls_["Panel1"]->setGeometry(x, 0, 84, 36);
    x += 88;
  }
  label3_->setGeometry(x, 2, 150, 16);
  // The drag-and-drop panel fits its label; the undo panel follows it.
  const int panel2 = std::max(310, label6_->sizeHint().width() + 8);
  label6_->resize(panel2 - 4, label6_->height());
  controls_["Panel2"]->setGeometry(0, 32, panel2, 22);
  QWidget* redoButton = controls_["RedoButton"];
  controls_["Panel3"]->setGeometry(panel2 + 4, 32, redoButton->geometry().right() + 4, 26);
  controls_["BitBtn1"]->setGeometry(w - 146, 32, 70, 24);
  controls_["BitBtn2"]->setGeometry(w - 73, 32, 70, 24);
  // 83 is the 60 pixels above the box plus the 23 of the tab bar below it. With h = 500 the box is
  // 417 high and ends where the tabs start, at y = 477. The lower bound of 1 keeps the size valid
  // in a very small window.
  scrollBox_->setGeometry(0, 60, std::max(1, w - 5), std::max(1, h - 83));
  // The tab bar keeps the room for the list even while that is hidden: with w = 700 the tabs are
  // 639 wide and a visible list starts at 642.
  const int comboWidth = c.IsVisible("ComboBox1") ? 58 : 0;
  tabs_->setGeometry(0, h - 23, std::max(1, w - 61), 23);
  combo_->setGeometry(w - comboWidth, h - 23, comboWidth, 23);
}

// ---- Painting ------------------------------------------------------------------------------------------

void LoadResultWindow2D::Defer(std::function<void()> action) {
  // The timer belongs to the application and not to the window, so the action also runs when the
  // window has gone by then. An action must therefore not capture the window itself, but a
  // QPointer to it that it tests.
  QTimer::singleShot(0, qApp, std::move(action));
}

void LoadResultWindow2D::Warn4466() {
  // The user interface and the sound setting are fetched now, because the message may appear after
  // this window has been deleted. The user interface must outlive the wait.
  UserInterface& ui = *services_.ui;
  const bool sounds = services_.settings->SoundOnWarnings;
  // Shown once the handler has returned, never from inside a paint.
  Defer([&ui, sounds] {
    if (sounds) ui.Beep();
    ui.Show(MessageKind::Warning, 4466, Text(4466));
  });
}

void LoadResultWindow2D::FormPaint() {
  // Painting can make the model ask for another repaint, which comes back here through its
  // callback. painting_ stops that from going round in circles.
  if (painting_ || closing_) return;
  painting_ = true;
  try {
    // At least 1 by 1 pixel, since a QImage of size zero is a null image that cannot be painted
    // on.
    const QSize size = model_->ImageSize().expandedTo(QSize(1, 1));
    if (image_.size() != size) image_ = QImage(size, QImage::Format_ARGB32);
    image1_->resize(size);
    // Anti-aliasing is a program-wide option of the plots.
    model_->Canvas().SmoothLines = SmoothLinesChosen();
    std::unique_ptr<PlotTarget> target;
    // The target is optional. Without a screenTarget service the model gets a null pointer along
    // with the image.
    if (services_.screenTarget) target = services_.screenTarget(image_);
    model_->FormPaint(image_, target.get());
    ++paintCount_;
    // Every static plot starts a new swing over a fresh copy of itself.
    if (model_->Animating())
      animationBase_ = image_.copy();
    else
      animationBase_ = QImage();
  } catch (...) {
    Warn4466();
  }
  // Lowered after the catch, so that a failed paint does not block the paints that follow.
  painting_ = false;
  image1_->update();
  // Follows the paint, so that the widgets show whatever painting has changed in the model's
  // controls.
  ApplyControls();
  FramePlot2D& plot = model_->Plot();
  if (!plot.Notices.empty()) {
    // The notices are shown later, when the window may have been closed; the guarded pointer is
    // tested then.
    QPointer<LoadResultWindow2D> self(this);
    Defer([self] {
      if (self) ShowPlotNotices(self->model_->Plot(), *self->services_.ui);
    });
  }
}

void LoadResultWindow2D::AnimationTick() {
  if (painting_ || closing_) return;
  // Without a static picture of the present size there is nothing to draw a step over. The model
  // still takes its step, but without a target, and the image stays as it is.
  if (animationBase_.isNull() || animationBase_.size() != image_.size() || !model_->Animating()) {
    model_->AnimateEigenmodeStep();
    return;
  }
  // Putting the static picture back erases the previous step.
  image_ = animationBase_.copy();
  std::unique_ptr<PlotTarget> target;
  if (services_.screenTarget) target = services_.screenTarget(image_);
  // Unlike FormPaint, which may pass null, a step always gets a target here; by default it draws
  // straight into image_.
  if (!target) target = std::make_unique<ImagePlotTarget>(image_);
  model_->AnimateEigenmodeStep(target.get());
  // The target goes before the update is asked for, so that it no longer holds image_ when the
  // widget shows it.
  target.reset();
  image1_->update();
}

void LoadResultWindow2D::FormActivate() {
  try {
    model_->FormActivate();
  } catch (...) {
    // An activation that fails keeps what it did up to there.
  }
}

void LoadResultWindow2D::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show starts the window up; a later one, after hiding, leaves the plot as it is.
  if (shownOnce_) return;
  shownOnce_ = true;
  // The layout comes first, since it gives the scroll box the size that the model is told on the
  // next line. Activation and the first paint wait for the event loop, so that the show is
  // complete by then.
  LayoutControls();
  model_->FormResize(scrollBox_->size());
  QPointer<LoadResultWindow2D> self(this);
  QTimer::singleShot(0, this, [self] {
    if (!self) return;
    self->FormActivate();
    self->FormPaint();
  });
}

void LoadResultWindow2D::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutControls();
  // Before the first show only the controls are laid out; the model hears its first size from
  // showEvent.
  if (!shownOnce_) return;
  try {
    model_->FormResize(scrollBox_->size());
  } catch (...) {
    Warn4466();
  }
}

// ---- What other windows do --------------------------------------------------------------------------------

bool LoadResultWindow2D::SelectCaseTab(int index) {
  // The answer is false both when the model refuses the tab and when selecting it fails; in the
  // second case message 4466 follows and the controls are not synchronised.
  try {
    const bool ok = model_->SelectTab(index);
    ApplyControls();
    return ok;
  } catch (...) {
    Warn4466();
    return false;
  }
}

void LoadResultWindow2D::CheckBaseCases() {
  model_->CheckRadioButton1();
  ApplyControls();
}

// A failure in the model goes on to the caller here, whereas a click on the radio button turns it
// into message 4466.
void LoadResultWindow2D::CheckCombinations() {
  model_->CheckRadioButton2();
  ApplyControls();
}

// MarkBeamOn is up for this one paint only, so the next ordinary repaint removes the mark.
// FormPaint catches failures of the drawing itself, so the flag is lowered after those too.
void LoadResultWindow2D::RepaintMarkedBeam(int beam) {
  JobDisplayState& d = services_.state->Display;
  d.MarkedBeamNo = beam;
  d.MarkBeamOn = true;
  FormPaint();
  d.MarkBeamOn = false;
}

// Works like RepaintMarkedBeam, with the flag and number of the node. Both marks live in the
// shared display state, so the flag must not stay up after the paint.
void LoadResultWindow2D::RepaintMarkedNode(int node) {
  JobDisplayState& d = services_.state->Display;
  d.MarkedNodeNo = node;
  d.MarkNodeOn = true;
  FormPaint();
  d.MarkNodeOn = false;
}

void LoadResultWindow2D::PressKindButton(int kind) {
  // Speed button for each load kind: kind 1 gives button 11 and kind 7 button 17. Index 0 is a
  // filler, so that kinds can index the table directly; kinds outside 1 to 7 are turned away
  // first.
  static constexpr int buttons[] = {0, 11, 12, 13, 14, 15, 16, 17};
  if (kind < 1 || kind > 7) return;
  model_->KindButtonClick(buttons[kind]);
}

// ---- Graphical load input -------------------------------------------------------------------------

namespace {
// Made at its first use, so an opener can be registered from anywhere, even before main starts,
// without finding an unbuilt map.
std::map<int, LoadEditorOpener>& LoadEditors() {
  static std::map<int, LoadEditorOpener> editors;
  return editors;
}
}  // namespace

// A second opener for the same kind replaces the first.
void RegisterLoadEditor2D(int kind, LoadEditorOpener opener) {
  LoadEditors()[kind] = std::move(opener);
}

// The answer is false if no opener is registered for the kind, if the one registered is empty, or
// if the opener itself reports that it did not open.
bool LoadResultWindow2D::OpenLoadEditor(int kind) {
  const auto it = LoadEditors().find(kind);
  return it != LoadEditors().end() && it->second && it->second(*this);
}

// The common path for pointer events. A failure becomes message 4466, and after success or failure
// alike the cursor and hint are refreshed and the image is shown again, which also brings a
// changed zoom rectangle to the screen.
void LoadResultWindow2D::Pointer(const std::function<void(GraphicalLoadInput&)>& handler) {
  try {
    handler(model_->Input());
  } catch (...) {
    Warn4466();
  }
  ShowPointerState();
  image1_->update();
}

void LoadResultWindow2D::PointerDown(bool left, bool right, QPoint at) {
  Pointer([&](GraphicalLoadInput& in) { in.MouseDown(left, right, at.x(), at.y()); });
}

void LoadResultWindow2D::PointerOver() {
  model_->FormMouseMove();
}

void LoadResultWindow2D::PointerMove(QPoint at) {
  Pointer([&](GraphicalLoadInput& in) { in.MouseMove(at.x(), at.y()); });
}

void LoadResultWindow2D::PointerClick(QPoint at) {
  model_->Input().Click(at.x(), at.y());
}

void LoadResultWindow2D::PointerUp(bool left, QPoint at) {
  Pointer([&](GraphicalLoadInput& in) { in.MouseUp(left, at.x(), at.y()); });
}

void LoadResultWindow2D::PointerDoubleClick(QPoint at) {
  Pointer([&](GraphicalLoadInput& in) { in.DblClick(at.x(), at.y()); });
}

void LoadResultWindow2D::PointerWheel(int angleDelta) {
  Wheel(angleDelta);
}

void LoadResultWindow2D::PaintOver(QPainter& painter) {
  // The rubber band of a zoom rectangle being dragged, over the plot.
  if (const auto& band = model_->Input().RubberBand) {
    // Two opposite corners, as x and y of the first followed by x and y of the second.
    const auto& r = *band;
    // Inverts the pixels under the line, so that the rectangle stands out on light and on dark
    // parts of the plot.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(r[0], r[1]), QPoint(r[2], r[3])));
  }
}

// Dragging goes before everything else. After that 1 gives the cross and 110 or higher a load
// picture, with the cross again where LoadInputCursor has none. Any other number gives back the
// default cursor.
void LoadResultWindow2D::ShowPointerState() {
  const GraphicalLoadInput& in = model_->Input();
  image1_->setToolTip(Q(in.ImageHint));
  if (in.DragCursor)
    image1_->setCursor(Qt::DragCopyCursor);
  else if (in.ImageCursor == 1)
    image1_->setCursor(Qt::CrossCursor);
  else if (in.ImageCursor >= 110)
    image1_->setCursor(LoadInputCursor(in.ImageCursor));
  else
    image1_->unsetCursor();
}

void LoadResultWindow2D::DrawBeamMarked(int beam) {
  // Nothing has been painted yet, so there is no picture to draw on. Otherwise the red beam goes
  // over the present picture without a full repaint, and stays until image_ is next drawn anew.
  if (image_.isNull()) return;
  const BeamEnds2D e = PlotBeamEnds(model_->Input().ShownJob(), beam);
  PlotCanvas& canvas = model_->Canvas();
  const PlotMapping& map = model_->Mapping();
  {
    ImagePlotTarget target(image_);
    // Declared after target and therefore destroyed before it, so the canvas is done with the
    // target while that still exists.
    const TargetInUse inUse(canvas, target);
    canvas.ImageMain = &target;
    canvas.PrintingPlot = false;
    canvas.BeginPlotCanvas();
    // The origin of the frame, with the whole plot as clip, so that the red
    // beam lands on the beam drawn.
    SetPlotViewport(canvas, map.PlotClipLeft, map.PlotClipTop, map.PlotClipRight + 500,
                    map.PlotClipBottom + 500, false);
    canvas.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
    canvas.WorldLine(map, e.XI, e.YI, e.XJ, e.YJ);
    target.Finish();
    // target lives only in this block. A pointer left in the canvas would point at a destroyed
    // object at the next drawing.
    canvas.ImageMain = nullptr;
  }
  image1_->update();
}

void LoadResultWindow2D::UndoButtonClick() {
  try {
    model_->Input().UndoButtonClick();
  } catch (...) {
    Warn4466();
  }
}

void LoadResultWindow2D::RedoButtonClick() {
  try {
    model_->Input().RedoButtonClick();
  } catch (...) {
    Warn4466();
  }
}

bool LoadResultWindow2D::Zoomed() const {
  return model_->Windows().LoadResultWindow.ZoomRectActive;
}

// Gives null for an unknown name, so callers must test the result. MenuItem does the same for the
// menus.
QWidget* LoadResultWindow2D::Control(std::string_view name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

QAction* LoadResultWindow2D::MenuItem(std::string_view name) const {
  auto it = menuItems_.find(name);
  return it == menuItems_.end() ? nullptr : it->second;
}

// ---- Commands ------------------------------------------------------------------------------------------------

void LoadResultWindow2D::ZoomIn() {
  model_->ZoomIn();
}

void LoadResultWindow2D::ZoomOut() {
  model_->ZoomOut();
}

void LoadResultWindow2D::ResetZoom() {
  model_->ResetZoom();
}

void LoadResultWindow2D::Wheel(int angleDelta) {
  model_->MouseWheel(angleDelta);
}

void LoadResultWindow2D::CopyToClipboard() {
  Settings& s = *services_.settings;
  // The bitmap is the picture on screen; only the vector form needs a paint.
  const bool vector = s.VectorFormatToClipboard;
  // On for this one paint only, so that later paints for the screen do not record a metafile.
  // FormPaint does not throw on a failed drawing, so the mode is switched off again after that as
  // well.
  model_->MetafileMode = vector;
  if (vector) FormPaint();
  model_->MetafileMode = false;
  PutPlotOnClipboard(image_, vector ? &model_->PlotMetafile : nullptr);
  if (s.SoundOnWarnings) services_.ui->Beep();
}

void LoadResultWindow2D::OpenOptions() {
  OpenPlotOptions2D(*this);
}

void LoadResultWindow2D::PrintPlot() {
  Settings& s = *services_.settings;
  Job& job = *services_.job;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(s.PlotPrinterLandscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
  // A caller can supply its own dialog through the services; otherwise Qt's print dialog is shown.
  // Nothing in the model has changed up to here, so cancelling leaves the window as it was.
  const bool ok = services_.printDialog ? services_.printDialog(printer)
                                        : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
  if (!ok) return;
  LoadResultWindowModel& m = *model_;
  // Without a chosen tab the index is -1, which becomes 0, the first case.
  const int tab = std::max(0, m.Controls().TabIndex);
  job.LoadCaseIndex = tab;
  m.WindowCaseIndex = tab;
  m.PrintingPlot = true;
  // Paper and screen differ in size, so the plot has to be fitted anew. The same request is made
  // again after printing, to return to the fit for the screen.
  m.WindowState().RefitRequested = true;
  services_.ui->OpenProgressNotice(Text(1378));
  s.PrintHeaderText = job.Is2D() ? Text(9) : Text(564);
  printer.setDocName(Q(s.PrintHeaderText));
  bool failed = false;
  try {
    PrinterPlotTarget target(printer);
    // Caught below like any other failure, so that the notice is closed and the flags are put back
    // on this path too.
    if (!target.Active()) throw std::runtime_error("the printer did not start");
    m.PaintOnPrinter(target);
    target.Finish();
    // A printer can report an error without throwing, so its state is checked once the target has
    // finished.
    if (printer.printerState() == QPrinter::Error) failed = true;
  } catch (...) {
    failed = true;
  }
  // From here on both outcomes take the same path. PrintingPlot must be off before FormPaint, or
  // the repaint of the screen would still count as printing.
  services_.ui->CloseProgressNotice();
  m.PrintingPlot = false;
  m.WindowState().RefitRequested = true;
  m.Mapping().RescalePlot = true;
  if (failed) Warn4466();
  FormPaint();
}

void LoadResultWindow2D::CloseButton() {
  // The model finishes its side while the window still stands; close() then leads to closeEvent
  // and, through WA_DeleteOnClose, to deletion.
  model_->RecountLoadsAndClose();
  close();
}

bool LoadResultWindow2D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabs_ && event->type() == QEvent::MouseMove) {
    model_->UpdateTabHint();
    tabs_->setToolTip(Q(model_->Controls().TabHint));
  }
  // The filter sits on the whole application, so it sees keys meant for other windows as well.
  // isAncestorOf limits the commands to widgets inside this one. Ctrl must still be down when the
  // letter is released. Returning true ends the event there, so the focused control does not
  // handle it too.
  if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QWidget* w = qobject_cast<QWidget*>(watched);
    if ((key->modifiers() & Qt::ControlModifier) && w != nullptr && isAncestorOf(w)) {
      if (key->key() == Qt::Key_P) {
        PrintPlot();
        return true;
      }
      if (key->key() == Qt::Key_Z) {
        UndoButtonClick();
        return true;
      }
      if (key->key() == Qt::Key_Y) {
        RedoButtonClick();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void LoadResultWindow2D::closeEvent(QCloseEvent* event) {
  // The clearing up is done once, even if a second close event arrives. closing_ goes up first, so
  // that repaints which FormClose may cause return at once, and the timer stops before the model
  // closes.
  if (!closing_) {
    closing_ = true;
    timer_->stop();
    CloseLoadEditors2D();
    try {
      model_->FormClose();
    } catch (...) {
      // Closing goes on whatever failed.
    }
    if (loadResult2D == this) loadResult2D = nullptr;
    // A per-beam window a click on a beam opened is this window's own.
    PerBeamWindowLink().CloseClickedWindow();
  }
  // When the active window is maximised, QMdiArea by default maximises the next one activated.
  // Going back to normal size first keeps that from passing to the window that follows.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showNormal();
  QWidget::closeEvent(event);
}

// ---- Opening and the menu rows ------------------------------------------------------------------------------

namespace {

// Closes the open window and its frame in the document area.
void CloseOpenLoadResultWindow2D() {
  CloseAndDelete(loadResult2D);
}

}  // namespace

// Missing services give null before anything is closed, so an open window survives such a call.
// With closeOpen false no open window is looked for, and a caller passing false has to see to that
// itself. The new window deletes itself on closing, so the result is not to be deleted or kept
// without a guard.
LoadResultWindow2D* OpenLoadResultWindow2D(const LoadResultWindowServices& services,
                                           bool closeOpen) {
  if (services.job == nullptr || services.state == nullptr || services.ui == nullptr)
    return nullptr;
  if (closeOpen) CloseOpenLoadResultWindow2D();
  auto* window = new LoadResultWindow2D(services);
  PlaceChildOrShow(services.placeChild, window);
  return window;
}

namespace {
// Null before InstallLoadResultWindow2D and again once the main window is destroyed;
// OpenProgramLoadResultWindow2D and Create take that as a sign to open nothing. The services hold
// a plain pointer to programHost, which must therefore not go before them.
std::unique_ptr<LoadResultWindowServices> programServices;
std::unique_ptr<ProgramHost> programHost;

ProgramLoadSources& TheProgramSources() {
  static ProgramLoadSources sources;
  return sources;
}

ProgramPlotWindow& TheProgramPlotWindow() {
  static ProgramPlotWindow window;
  return window;
}
}  // namespace

void ProgramPlotWindow::Create(int plotKind, int baseCase) {
  // An open window is left alone, with its plot kind and case unchanged.
  if (loadResult2D || !programServices) return;
  Job& job = *programServices->job;
  ProgramState& state = *programServices->state;
  // Kind and base cases are set before opening, because the window reads the shared state while it
  // is being made.
  state.PlotKind = plotKind;
  state.Work.ShowBaseCases = true;
  try {
    LoadResultWindow2D* w = OpenProgramLoadResultWindow2D(false);
    if (w == nullptr || w->Model().Controls().Tabs.empty()) return;
    // baseCase counts from 1 and the tabs from 0: case 3 selects tab 2. Case 0 is held at tab 0.
    job.LoadCaseIndex = std::max(baseCase - 1, 0);
    w->SelectCaseTab(job.LoadCaseIndex);
  } catch (...) {
    // A failed opening leaves the windows as they were.
  }
}

LoadPlotWindow& LoadResultWindowForLoadWindows() {
  return TheProgramPlotWindow();
}

LoadResultWindow2D* OpenProgramLoadResultWindow2D(bool closeOpen) {
  return programServices ? OpenLoadResultWindow2D(*programServices, closeOpen) : nullptr;
}

void InstallLoadResultWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  // Made before the services, which take its address. Both stay until the main window is
  // destroyed.
  programHost = std::make_unique<ProgramHost>(&main);
  LoadResultWindowServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  services.host = programHost.get();
  services.sources = &TheProgramSources();
  WindowHost* m = &main;
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  programServices = std::make_unique<LoadResultWindowServices>(services);
  SetProgramLoadPlotWindow(&LoadResultWindowForLoadWindows());

  auto open = [m, &job, &state, &ui](int kind) {
    try {
      if (!job.Is2D()) return;  // the 3D load plots are the 3D window's
      // The per-beam pick ends while no per-beam window is open.
      AppWindowCommandFlags().BeamPickForOutput = false;
      state.PlotKind = kind;
      state.Work.ShowBaseCases = true;
      // Beam loads are not plotted while the beam properties window is open: message 279 appears
      // and nothing opens. Nodal loads are not held back by that window.
      if (kind == PlotBeamLoads && m->WindowOpen("beamProperties2D")) {
        ui.Show(MessageKind::Warning, 279, Text(279));
        return;
      }
      // With a maximised window active, QMdiArea would maximise the plot window as well when it is
      // activated.
      for (QMdiSubWindow* sub : m->mdiArea()->subWindowList()) sub->showNormal();
      LoadWindowsLink2D& loadWindows = LoadWindowsLink();
      // The case index returns to 0 before the load window is activated, so that its activation
      // already finds the first case.
      if (kind == PlotBeamLoads && loadWindows.ChooserOpen()) {
        job.LoadCaseIndex = 0;
        loadWindows.ActivateChooser();
      }
      if (kind == PlotNodalLoads && loadWindows.NodalWindowOpen()) {
        job.LoadCaseIndex = 0;
        loadWindows.ActivateNodalWindow();
      }
      if (LoadResultWindow2D* w = OpenProgramLoadResultWindow2D())
        w->Model().Windows().LoadPlotActive = true;
    } catch (...) {
      // A failed opening leaves the windows as they were.
    }
  };
  // The result rows of the window-command table (displacements, eigenmodes,
  // influence lines) set the plot kind and close an open window themselves
  // where they replace it.
  RegisterShapePlots2D();
  // Registers how to open the window, how to tell that it is open and how to close it. The opening
  // passes false, because the rows that use this command close an open window themselves.
  main.RegisterWindowCommand(
      "loadResult2D",
      [] {
        try {
          OpenProgramLoadResultWindow2D(false);
        } catch (...) {
          // A failed opening leaves the windows as they were.
        }
      },
      [] { return !loadResult2D.isNull(); }, [] { CloseOpenLoadResultWindow2D(); });
  // A menu row and its tool button share one action: "ToolButton8" does the same as
  // "plotStaafbelastingen1".
  for (const auto& [name, kind] :
       {std::pair{"plotStaafbelastingen1", int{PlotBeamLoads}}, std::pair{"ToolButton8", int{PlotBeamLoads}},
        std::pair{"plotKnoopbelastingen1", int{PlotNodalLoads}},
        std::pair{"ToolButton9", int{PlotNodalLoads}}}) {
    const int k = kind;
    main.RegisterItemCommand(name, JobKinds::Only2D, [open, k] { open(k); });
  }
  // First the load windows lose their link to the plot window, then the services go, and last the
  // host they point to. After this OpenProgramLoadResultWindow2D gives null.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [] {
    SetProgramLoadPlotWindow(nullptr);
    programServices.reset();
    programHost.reset();
  });
  // Each time the frame of this window becomes the active one, the model is activated again and
  // can take in what changed elsewhere. Qt sends a null pointer when no window is active any more,
  // hence the first test.
  QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, main.MainWidget(),
                   [](QMdiSubWindow* sub) {
                     if (sub != nullptr && loadResult2D && sub->widget() == loadResult2D.data())
                       loadResult2D->FormActivate();
                   });
}

}  // namespace quorv
