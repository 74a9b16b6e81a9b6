/*
 * Builds the 2D load windows, which are the beam-load chooser, the distributed and nodal load
 * grids and their generation windows, and registers the commands that open them. The data and the
 * rules live in a model per window: a control passes the user's action to the model, and Refresh
 * then copies the model's state back onto the controls. Open windows are found through global
 * pointers, which the code that creates a window sets and which closing or destruction clears. A
 * generation window works on the model of the grid window that opened it, and has that window
 * refreshed after a run. InstallLoadWindows2D ties this to the menus and gives the plot window its
 * view of the open load windows.
 */
#include "loads2d/ui/load_windows_2d.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QTabBar>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

#include "grids/ui/beam_load_copy_window.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/nodal_load_copy_dialog.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_context.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loadcases/mobile_load_window_model.h"
#include "loads2d/load_menu_commands.h"
#include "loads2d/load_window_services.h"
#include "loads2d/ui/arbitrary_loads_window_2d.h"
#include "loads2d/ui/beam_load_windows_2d.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "plotwindow2d/plot_window_links_2d.h"

namespace quorv {

// A null pointer here means "not open". QPointer clears itself when the widget dies, but a window
// with WA_DeleteOnClose is deleted some time after its close, so closeEvent and Forget clear the
// pointer earlier and a closing window no longer counts as open.
QPointer<BeamLoadChooserWindow2D> beamLoadChooser2D;
QPointer<DistributedLoadsWindow2D> distributedLoads2D;
QPointer<DistributedLoadGenerationWindow2D> distributedLoadGeneration2D;
QPointer<NodalLoadsWindow2D> nodalLoads2D;
QPointer<NodalLoadGenerationWindow2D> nodalLoadGeneration2D;

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  return LoadWindowButton(parent, name, text);
}

LoadWindowEnvironment Environment(BeamLoadChooserLink* chooser) {
  return ProgramLoadWindowEnvironment(chooser);
}

void PlaceInMainWindow(InputWindowHost& host, QWidget* w) { host.PlaceChildWindow(w); }

// One tab per text, the tabs there kept.
void FillTabs(QTabBar* bar, const std::vector<std::string>& texts) {
  while (bar->count() > static_cast<int>(texts.size())) bar->removeTab(bar->count() - 1);
  // Surplus tabs are already gone from the end, so the rest is renamed in place and the missing
  // ones are added: with 3 tabs and 5 texts, tabs 0 to 2 get new texts and 3 and 4 are new. Adding
  // or removing tabs can emit currentChanged, so callers set refreshing_ first.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (static_cast<int>(i) < bar->count())
      bar->setTabText(static_cast<int>(i), Q(texts[i]));
    else
      bar->addTab(Q(texts[i]));
  }
}

// The load windows as the 2D load and result window sees them.
class PlotWindowView : public LoadWindowsLink2D {
 public:
  // The answers are read from the global pointers at the time of the call, so this object holds no
  // state and needs no notice when a window opens or closes.
  bool ChooserOpen() const override { return !beamLoadChooser2D.isNull(); }
  int ChooserOpenKind() const override {
    // 0 stands for no chooser; the kinds themselves count from 1.
    return beamLoadChooser2D ? beamLoadChooser2D->Model().OpenLoadKind() : 0;
  }
  bool KindWindowOpen(int kind) const override { return BeamLoadGrid2D(kind) != nullptr; }
  bool NodalWindowOpen() const override { return !nodalLoads2D.isNull(); }
  bool NodalFormActive() const override {
    return nodalLoads2D && nodalLoads2D->Model().FormActiveFlag();
  }
  // Gives a pointer into the open window's model, not a copy, so it must not be kept beyond the
  // life of that window. Null means no window, a negative case or a case the model does not have.
  const std::vector<double>* WorkingNodalLoads(int c) const override {
    if (!nodalLoads2D || c < 0) return nullptr;
    // The upper bound is left to Working: its out_of_range becomes the same null as a closed
    // window, so the plot has one result to test.
    try {
      return &nodalLoads2D->Model().Working(c);
    } catch (const std::out_of_range&) {
      return nullptr;
    }
  }
  int ChooserTabIndex() const override {
    return beamLoadChooser2D ? beamLoadChooser2D->Model().SelectedTab() : 0;
  }
  // Sets the case in the models directly instead of through the tab bars, so the currentChanged
  // handlers of the windows are not what carries the change.
  void SelectCase(int c) override {
    if (beamLoadChooser2D) beamLoadChooser2D->Model().SelectTab(c);
    if (nodalLoads2D) nodalLoads2D->Model().SelectTab(c);
  }
  // Every open beam-load window follows a change of case, so that none
  // shows the old case while the editors of the plot work on the new one.
  void ReactivateBeamLoadGrids() override {
    // BeamLoadGrid2D gives null for a kind without an open grid, which is skipped. The
    // arbitrary-loads window has a model of another type and needs its own call below.
    for (int kind = 1; kind <= 6; ++kind)
      if (LoadGridWindowModel* grid = BeamLoadGrid2D(kind)) grid->FormActivate();
    if (arbitraryLoads2D) arbitraryLoads2D->Model().FormActivate();
  }
  LoadGridWindowModel* BeamLoadGrid(int kind) const override { return BeamLoadGrid2D(kind); }
  NodalLoadsWindowModel* NodalGrid() const override {
    return nodalLoads2D ? &nodalLoads2D->Model() : nullptr;
  }
  ArbitraryLoadsWindowModel* ArbitraryGrid() const override {
    return arbitraryLoads2D ? &arbitraryLoads2D->Model() : nullptr;
  }
  void ChooserCheckKind(int kind) override {
    if (beamLoadChooser2D) beamLoadChooser2D->CheckKind(kind);
  }
  // An empty optional means there is no such window or case, while 0 means an open grid whose case
  // holds no loads. Callers must keep the two apart.
  std::optional<int> GridLoadCount(int kind, int c) const override {
    LoadGridWindowModel* grid = BeamLoadGrid2D(kind);
    if (!grid || c < 0) return std::nullopt;
    try {
      return grid->Working(c).Count;
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }
  void ActivateChooser() override {
    if (beamLoadChooser2D) beamLoadChooser2D->Model().FormActivate();
  }
  void ActivateNodalWindow() override {
    if (nodalLoads2D) nodalLoads2D->Model().FormActivate();
  }
};


// Generation and Close of a generation window; `generate` runs on Generation.
struct GenerateCloseHelp {
  QPushButton* generate;
  QPushButton* close;
  QPushButton* help;
};

// The window is the context object of both connections, so they end with it. Close goes through
// QWidget::close, and since both generation windows set WA_DeleteOnClose, it also destroys them;
// their destructors then give the owner its Generation button back.
GenerateCloseHelp GenerateAndClose(QWidget* window, std::function<void()> generate, HelpTopic topic) {
  auto* run = LoadWindowButton(window, "BitBtn1", TextQ(429));
  auto* close = LoadWindowButton(window, "BitBtn2", TextQ(364));
  auto* help = LoadWindowButton(window, "BitBtn3", TextQ(363));
  QObject::connect(run, &QPushButton::clicked, window, [generate = std::move(generate)] { generate(); });
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  BindHelp(help, topic);
  // Callers unpack this by position with a structured binding, so the order must stay generate,
  // close, help.
  return {run, close, help};
}

}  // namespace

// Gathers the program-wide services a load window model works with. `chooser` is null for a
// distributed-loads window that a wizard opened without the chooser.
LoadWindowEnvironment ProgramLoadWindowEnvironment(BeamLoadChooserLink* chooser) {
  return LoadWindowEnvironment{ProgramLoadPlotWindow(), ProgramSpreadsheetLink(),
                               ProgramLoadWizards(), ProgramLoadDropSources(), chooser};
}

// ---- Chooser ------------------------------------------------------------------------------

BeamLoadChooserWindow2D::BeamLoadChooserWindow2D(const LoadWindowsContext& c, QWidget* parent)
    : QWidget(parent), c_(c) {
  setObjectName("beamLoadChooser2D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(72));
  setToolTip(TextQ(2564));
  model_ = std::make_unique<BeamLoadChooserModel>(c.job, c.state, c.ui, c.host.Items(),
                                                  ProgramLoadPlotWindow(), ProgramSpreadsheetLink());
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TabSet1");
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label3");
  cases_ = new QComboBox(this);
  cases_->setObjectName("ComboBox1");
  cases_->setToolTip(TextQ(4574));
  auto* kindsBox = new QVBoxLayout;
  kindsBox->addWidget(new QLabel(TextQ(2565), this));
  // Kinds count from 1 and index kinds_ directly, so slot 0 is not filled and button k carries the
  // name RadioButtonk.
  for (int k = 1; k <= BeamLoadChooserModel::KindCount; ++k) {
    auto* r = new QRadioButton(TextQ(BeamLoadChooserModel::KindCaptionText(k)), this);
    r->setObjectName(QStringLiteral("RadioButton%1").arg(k));
    // Without this the Window colour that Refresh puts in the palette to mark a kind with loads
    // would not be painted behind the button.
    r->setAutoFillBackground(true);
    kinds_[static_cast<std::size_t>(k)] = r;
    // A radio button has no double-click signal, so eventFilter picks the double click up as
    // "select and open this kind".
    r->installEventFilter(this);
    kindsBox->addWidget(r);
    connect(r, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) model_->SetSelectedKind(k);
    });
  }
  // Done after the toggled handlers are connected, so this check also makes kind 1 the selected
  // kind in the model.
  kinds_[1]->setChecked(true);
  auto* open = Button(this, "BitBtn1", TextQ(2573));
  auto* close = Button(this, "BitBtn2", TextQ(364));
  auto* help = Button(this, "BitBtn3", TextQ(363));
  BindHelp(help, HelpTopic::BeamLoadChooser2D);
  auto* mobile = Button(this, "BitBtn4", TextQ(4058));
  mobile->setToolTip(TextQ(4059));
  connect(mobile, &QPushButton::clicked, this, [this] { OpenMobileLoads(); });
  connect(open, &QPushButton::clicked, this, [this] {
    model_->OpenSelected();
    Refresh();
  });
  connect(close, &QPushButton::clicked, this, [this] { CloseWindowFrame(this); });
  // Refresh itself sets the current tab; without the refreshing_ test that would come back here,
  // select the case again and start another Refresh. The model changes case first, so that the
  // copy window's case panel and this window are both redrawn afterwards.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (refreshing_) return;
    model_->SelectTab(index);
    if (KopieerBelastingen) KopieerBelastingen->RefreshCasePanel();
    Refresh();
  });
  // The case list does not touch the model but moves the tab bar, so a change of case has one
  // path: choosing "3" is index 2, which selects tab 2, whose handler calls SelectTab(2). Index -1
  // comes from clearing the list.
  connect(cases_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    tabs_->setCurrentIndex(index);
  });
  // Runs when the model wants a kind's window. OpenBeamLoadWindow2D gets the first chance and
  // returns true for a kind it handled; what remains is kind 1, built here. The new window
  // receives this chooser's model as its link and is registered with SetWindow, so each side can
  // reach the other.
  model_->openWindow = [this](int kind) {
    if (OpenBeamLoadWindow2D(kind, c_, *model_)) return;
    if (kind != 1) return;  // the other kinds come with their windows
    auto* w = new DistributedLoadsWindow2D(c_, model_.get());
    distributedLoads2D = w;
    model_->SetWindow(1, &w->Model());
    PlaceInMainWindow(c_.host, w);
  };
  model_->onClose = [this] { CloseWindowFrame(this); };
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(TextQ(2575), this));
  top->addWidget(caseLabel_);
  top->addStretch();
  top->addWidget(cases_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(close);
  buttons->addWidget(help);
  buttons->addWidget(mobile);
  auto* all = new QVBoxLayout(this);
  all->addWidget(new QLabel(TextQ(2574), this));
  all->addWidget(tabs_);
  all->addLayout(top);
  all->addLayout(kindsBox);
  all->addWidget(new QLabel(TextQ(2576), this));
  all->addWidget(new QLabel(TextQ(436), this));
  all->addLayout(buttons);
  Refresh();
}

// The test matters because a closed chooser may be deleted after a new one has taken over the
// pointer; clearing without it would make the new chooser look closed.
BeamLoadChooserWindow2D::~BeamLoadChooserWindow2D() {
  if (beamLoadChooser2D == this) beamLoadChooser2D = nullptr;
}

// Copies the model's state onto the controls. refreshing_ stays set to the end, because both the
// tab bar and the case list emit change signals while they are filled.
void BeamLoadChooserWindow2D::Refresh() {
  refreshing_ = true;
  const auto tabs = model_->Tabs();
  FillTabs(tabs_, tabs);
  tabs_->setCurrentIndex(model_->SelectedTab());
  tabs_->setToolTip(Q(model_->TabHint()));
  // The list is rebuilt when the number of cases differs and otherwise left alone. Its texts count
  // from 1 and its indexes from 0, so 3 cases give "1", "2", "3" at indexes 0 to 2, matching the
  // tabs.
  if (cases_->count() != static_cast<int>(tabs.size())) {
    cases_->clear();
    for (std::size_t i = 1; i <= tabs.size(); ++i) cases_->addItem(QString::number(i));
  }
  cases_->setCurrentIndex(model_->SelectedTab());
  caseLabel_->setText(Q(model_->CaseLabel()));
  for (int k = 1; k <= BeamLoadChooserModel::KindCount; ++k) {
    QRadioButton* r = kinds_[static_cast<std::size_t>(k)];
    QPalette p = r->palette();
    const bool present = model_->KindPresent(k);
    // A kind with loads present stands out by the tooltip background and dark green text. Both
    // colours are set in the other case too, since the button keeps its palette between refreshes
    // and would stay marked after its loads are gone.
    p.setColor(QPalette::Window, present ? palette().color(QPalette::ToolTipBase)
                                         : palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, present ? QColor(Qt::darkGreen) : QColor(Qt::black));
    r->setPalette(p);
    r->setToolTip(TextQ(model_->KindHintText(k)));
    r->setEnabled(model_->KindButtonEnabled(k));
  }
  refreshing_ = false;
}

// Starts the mobile-load window through an opener installed elsewhere, and does nothing when none
// is installed. That window gets no access to the chooser itself but four hooks, through which it
// closes or shows kind 4, marks the Close button and closes the chooser.
void BeamLoadChooserWindow2D::OpenMobileLoads() {
  const auto& open = ProgramMobileLoadOpener();
  if (!open) return;
  if (AppSettings().NumericPlusGraphic) c_.host.RunMenuCommand("plotGeometrie1");
  // The hooks can outlive the chooser, so they hold a QPointer and test it at the call instead of
  // capturing `this`.
  QPointer<BeamLoadChooserWindow2D> self(this);
  MobileLoadChooserHooks hooks;
  // True means that no kind 4 window stands in the way: the chooser is gone, the window is not
  // open, or it agreed to close. False means it refused.
  hooks.closePointWindow = [self] {
    if (!self) return true;
    ChooserLoadWindow* w = self->model_->Window(4);
    return w == nullptr || w->RequestClose();
  };
  // Brings the chooser to the generated cases. firstNewCase counts from 1 and tabs from 0, so case
  // 4 is tab 3. The kind 4 window is opened after the case is selected, and only if it is not
  // there yet. PlotKind is set before the plot command, so a plot window opened here starts with
  // beam loads as its kind.
  hooks.showGeneratedCases = [self](int firstNewCase) {
    if (!self) return;
    BeamLoadChooserModel& m = *self->model_;
    m.SelectTab(0);
    self->Refresh();
    self->CheckKind(4);
    m.SelectTab(firstNewCase - 1);
    self->Refresh();
    if (m.Window(4) == nullptr) m.OpenKind(4);
    self->c_.state.PlotKind = PlotBeamLoads;
    if (!ProgramLoadPlotWindow().IsOpen()) self->c_.host.RunMenuCommand("plotStaafbelastingen1");
    self->Refresh();
  };
  // Draws the eye to the Close button with bold red text. It is looked up by object name, so
  // renaming BitBtn2 would quietly end this.
  hooks.markCloseButton = [self] {
    if (!self) return;
    if (auto* b = self->findChild<QPushButton*>("BitBtn2")) {
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
      QPalette p = b->palette();
      p.setColor(QPalette::ButtonText, Qt::red);
      b->setPalette(p);
    }
  };
  hooks.closeChooser = [self] {
    if (self) CloseWindowFrame(self);
  };
  open(this, std::move(hooks));
}

// Selects a kind from outside. Values outside 1 to KindCount are ignored, as they would index past
// the buttons. The model is set explicitly because setChecked emits toggled only on a change, and
// the button may already be checked.
void BeamLoadChooserWindow2D::CheckKind(int kind) {
  if (kind < 1 || kind > BeamLoadChooserModel::KindCount) return;
  model_->SetSelectedKind(kind);
  kinds_[static_cast<std::size_t>(kind)]->setChecked(true);
}

// Double-clicking an enabled kind selects and opens it, as the open button would. Returning true
// keeps the event from the radio button; a disabled kind and every other event take the normal
// path.
bool BeamLoadChooserWindow2D::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    for (int k = 1; k <= BeamLoadChooserModel::KindCount; ++k) {
      QRadioButton* r = kinds_[static_cast<std::size_t>(k)];
      if (watched != r || !r->isEnabled()) continue;
      r->setChecked(true);
      model_->SetSelectedKind(k);
      model_->OpenSelected();
      Refresh();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

// model_ is tested because the constructor's setWindowTitle already sends events here before the
// model exists.
bool BeamLoadChooserWindow2D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && model_) {
    model_->FormActivate();
    Refresh();
  }
  return QWidget::event(e);
}

// The model may refuse the close, and then nothing has been touched yet. Once it agrees, the
// beam-load windows close first, because they hold a link to this chooser's model, which dies with
// the chooser.
void BeamLoadChooserWindow2D::closeEvent(QCloseEvent* event) {
  if (!model_->RequestClose()) {
    event->ignore();
    return;
  }
  if (distributedLoads2D) CloseWindowFrame(distributedLoads2D);
  CloseBeamLoadWindows2D();
  if (beamLoadChooser2D == this) beamLoadChooser2D = nullptr;
  event->accept();
}

// ---- Distributed loads -----------------------------------------------------------------------

DistributedLoadsWindow2D::DistributedLoadsWindow2D(const LoadWindowsContext& c,
                                                   BeamLoadChooserLink* chooser, QWidget* parent)
    : LoadGridWindow(parent), c_(c) {
  // Must come before the model is made, so that the model starts from the job as prepared for the
  // beam wizards.
  if (c.state.Display.ContinuousBeamWizardOn || c.state.Display.SpringBeamWizardOn)
    PrepareDistributedCaseForWizards(c.job);
  model_ = std::make_unique<DistributedLoadWindowModel>(c.job, c.state, c.ui, Environment(chooser));
  // The values fill LoadGridWindowTexts by position: object name, eleven column widths, then the
  // text numbers for window hint, case label, count label, count hint, all-global and all-local,
  // and last the names of the Equal buttons. axesLabel is left out and stays 0, so this kind has
  // no label under the grid.
  Build(*model_, {"distributedLoads2D",
                  {60, 26, 27, 56, 69, 82, 85, 79, 63, 75, 77},
                  2952,
                  472,
                  2954,
                  2956,
                  528,
                  529,
                  {"Button22", "Button1", "Button2", "Button3"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::DistributedLoads2D);
  auto* snow = Button(this, "BitBtn5", TextQ(4246));
  auto* wind = Button(this, "BitBtn6", TextQ(4274));
  // The opener is looked up at the click, not when the window is built, so one installed later
  // still works; an empty one makes the button do nothing.
  connect(snow, &QPushButton::clicked, this, [this] {
    if (const auto& open = ProgramLoadGeneratorOpeners().snow) open(this);
  });
  connect(wind, &QPushButton::clicked, this, [this] {
    if (const auto& open = ProgramLoadGeneratorOpeners().wind) open(this);
  });
  buttons_->addWidget(snow);
  buttons_->addWidget(wind);
  buttons_->addStretch();
  resize(820, 460);
  Refresh();
}

DistributedLoadsWindow2D::~DistributedLoadsWindow2D() {
  // Has to run in this body: model_ is destroyed right after it, while ~QWidget deletes the
  // remaining child widgets later still. Children that work on the model must be gone before that.
  DeleteSatellitesAndGridViews(this);
  if (distributedLoads2D == this) distributedLoads2D = nullptr;
}

bool DistributedLoadsWindow2D::GenerationOpen() const {
  return model_->generationOpen;
}

void DistributedLoadsWindow2D::OpenGeneration() {
  if (distributedLoadGeneration2D) distributedLoadGeneration2D->close();
  auto* g = new DistributedLoadGenerationWindow2D(c_, this);
  distributedLoadGeneration2D = g;
  g->show();
}

void DistributedLoadsWindow2D::CloseOwned() {
  if (distributedLoadGeneration2D) distributedLoadGeneration2D->close();
}

void DistributedLoadsWindow2D::Forget() {
  if (distributedLoads2D == this) distributedLoads2D = nullptr;
}

// The generation window calls this with true when it is built and with false when it is destroyed.
// On closing, the grid is read again from the model and redrawn.
void DistributedLoadsWindow2D::SetGenerationOpen(bool open) {
  model_->generationOpen = open;
  if (!open) {
    model_->RefreshGrid();
    Refresh();
  }
  // Comes after Refresh so that this line decides the button: it is enabled when no generation
  // window is open and the model allows generation.
  generation_->setEnabled(!open && model_->GenerationEnabled());
}

// ---- Distributed generation ----------------------------------------------------------------------

DistributedLoadGenerationWindow2D::DistributedLoadGenerationWindow2D(
    const LoadWindowsContext& c, DistributedLoadsWindow2D* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), owner_(owner) {
  setObjectName("distributedLoadGeneration2D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1250));
  setToolTip(TextQ(1250));
  model_ = std::make_unique<DistributedGenerationModel>(c.job, c.ui, &owner->Model());
  // Tells the owner at once, which disables its Generation button while this window exists; the
  // destructor undoes it.
  owner->SetGenerationOpen(true);
  auto* form = new QGridLayout(this);
  // The pointers lead into model_, so what is typed lands in the model at once and Generate finds
  // it there. The labels below must keep the same order, as both arrays are walked with one index:
  // i = 0 is MaskEdit1, position and text 943.
  std::string* fields[] = {&model_->position, &model_->first, &model_->last,
                           &model_->qi, &model_->qj, &model_->angle};
  const QString labels[] = {TextQ(943), TextQ(944), TextQ(945), Q(model_->QiLabel()),
                            Q(model_->QjLabel()), Q(model_->AngleLabel())};
  for (int i = 0; i < 6; ++i) {
    auto* edit = new QLineEdit(Q(*fields[i]), this);
    edit->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 1));
    // Copied into a variable of its own because the handler outlives the local array; capturing
    // `fields` by reference would leave it dangling after the constructor.
    std::string* field = fields[i];
    connect(edit, &QLineEdit::textChanged, this, [field](const QString& t) { *field = t.toStdString(); });
    form->addWidget(new QLabel(labels[i], this), i, 0);
    form->addWidget(edit, i, 1);
  }
  form->addWidget(new QLabel(TextQ(433) + " " + Q(model_->BeamCountLabel()), this), 6, 0, 1, 2);
  // The window is not closed after a run, so the user can change the fields and generate again;
  // the owner's grid is redrawn after each run.
  auto [generate, close, help] = GenerateAndClose(this, [this] {
    model_->Generate();
    if (owner_) owner_->Refresh();
  }, HelpTopic::DistributedLoadGeneration2D);
  form->addWidget(generate, 7, 0);
  form->addWidget(close, 7, 1);
  form->addWidget(help, 7, 2);
}

// The owner may already be gone, hence the test. Otherwise its grid is reloaded and its Generation
// button released.
DistributedLoadGenerationWindow2D::~DistributedLoadGenerationWindow2D() {
  if (distributedLoadGeneration2D == this) distributedLoadGeneration2D = nullptr;
  if (owner_) owner_->SetGenerationOpen(false);
}

// ---- Nodal loads ---------------------------------------------------------------------------------

NodalLoadsWindow2D::NodalLoadsWindow2D(const LoadWindowsContext& c, QWidget* parent)
    : QWidget(parent), c_(c) {
  setObjectName("nodalLoads2D");
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<NodalLoadsWindowModel>(c.job, c.state, c.ui, c.host.Items(),
                                                   ProgramLoadPlotWindow(), ProgramSpreadsheetLink(),
                                                   ProgramLoadWizards());
  setWindowTitle(Q(model_->Caption()));
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TabSet1");
  caseLabel_ = new QLabel(this);
  view_ = new InputGridView(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  const int widths[] = {80, 99, 101, 100};
  for (int i = 0; i < 4; ++i) view_->setColumnWidth(i, widths[i]);
  view_->generalHint = [] { return TextQ(1400); };
  UndoRedoKeys(*view_, *model_, [this] { Refresh(); });
  connect(view_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { model_->SelectRow(row); });
  // Index -1 is what a tab bar reports when it has no tabs left, and is no case.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    model_->SelectTab(index);
    if (KopieerBelastingen) KopieerBelastingen->RefreshCasePanel();
    Refresh();
  });
  auto* equalRow = new QHBoxLayout;
  const char* equalNames[] = {"Button22", "Button1", "Button2"};
  // The button names do not follow the columns: Button22 calls Equal(1), Button1 Equal(2) and
  // Button2 Equal(3).
  for (int k = 0; k < 3; ++k) {
    auto* b = Button(this, equalNames[k], TextQ(437));
    b->setToolTip(TextQ(1390));
    connect(b, &QPushButton::clicked, this, [this, k] {
      model_->Equal(k + 1);
      Refresh();
    });
    equalRow->addWidget(b);
  }
  const EditButtons edit = MakeEditButtons(this, *model_, [this] { Refresh(); });
  undo_ = edit.undo;
  redo_ = edit.redo;
  auto* toSheet = edit.toSheet;
  paste_ = edit.paste;
  // OK is BitBtn2 and Cancel BitBtn1 in this window, the reverse of the beam-load windows. Code
  // that looks buttons up by name must allow for that.
  const DialogButtons dialog = MakeDialogButtons(
      this, "BitBtn2", "BitBtn1", "BitBtn3", [this] { model_->Ok(); }, [this] { model_->Cancel(); });
  BindHelp(dialog.help, HelpTopic::NodalLoads2D);
  generation_ = Button(this, "BitBtn4", TextQ(429));
  auto* copy = Button(this, "BitBtn24", TextQ(4477));
  copy->setToolTip(TextQ(4478));
  // One copy window at a time: while it is open, another click does nothing. It works on this
  // window's model and calls Refresh through the callback when the grid has to show a change.
  connect(copy, &QPushButton::clicked, this, [this] {
    if (KopieerKnoopBelastingen) return;
    auto* w = new TKopieerKnoopBelastingen(c_.job, c_.ui, *model_, [this] { Refresh(); }, this);
    KopieerKnoopBelastingen = w;
    w->show();
  });
  connect(generation_, &QPushButton::clicked, this, [this] {
    if (nodalLoadGeneration2D) nodalLoadGeneration2D->close();
    auto* g = new NodalLoadGenerationWindow2D(c_, this);
    nodalLoadGeneration2D = g;
    g->show();
  });
  // The generation window refers to this window and its model, so it is closed before the frame
  // goes.
  model_->onClose = [this] {
    if (nodalLoadGeneration2D) nodalLoadGeneration2D->close();
    CloseWindowFrame(this);
  };
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(TextQ(377), this));
  head->addWidget(caseLabel_);
  head->addStretch();
  head->addWidget(undo_);
  head->addWidget(redo_);
  head->addWidget(toSheet);
  head->addWidget(paste_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {dialog.ok, dialog.cancel, dialog.help, generation_, copy}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(new QLabel(TextQ(436), this));
  auto* all = new QVBoxLayout(this);
  all->addWidget(tabs_);
  all->addLayout(head);
  all->addWidget(view_, 1);
  all->addLayout(equalRow);
  all->addLayout(buttons);
  resize(560, 460);
  Refresh();
}

NodalLoadsWindow2D::~NodalLoadsWindow2D() {
  DeleteSatellitesAndGridViews(this);
  if (nodalLoads2D == this) nodalLoads2D = nullptr;
}

// Copies the model's state onto the controls. refreshing_ covers just the tab part, the one whose
// signals would otherwise select a case and refresh again. An open copy window is told last, so it
// follows the case shown here.
void NodalLoadsWindow2D::Refresh() {
  refreshing_ = true;
  const auto tabs = model_->Tabs();
  FillTabs(tabs_, tabs);
  tabs_->setCurrentIndex(model_->CurrentCase());
  tabs_->setToolTip(Q(model_->TabHint()));
  refreshing_ = false;
  caseLabel_->setText(Q(model_->CaseLabel()));
  view_->RefreshAll();
  undo_->setEnabled(model_->CanUndo());
  redo_->setEnabled(model_->CanRedo());
  paste_->setEnabled(model_->PasteEnabled());
  generation_->setEnabled(model_->GenerationEnabled());
  if (KopieerKnoopBelastingen) KopieerKnoopBelastingen->ShowCase();
}

// Calls made before the constructor has set model_ pass a null model, which FollowActivation
// accepts.
bool NodalLoadsWindow2D::event(QEvent* e) {
  FollowActivation(this, e, model_.get(), [this] { Refresh(); });
  return QWidget::event(e);
}

// A refusal by the model leaves the window and its generation window as they are. After consent
// the global pointer is cleared here, since the deletion itself follows later.
void NodalLoadsWindow2D::closeEvent(QCloseEvent* event) {
  if (!model_->RequestClose()) {
    event->ignore();
    return;
  }
  if (nodalLoadGeneration2D) nodalLoadGeneration2D->close();
  if (nodalLoads2D == this) nodalLoads2D = nullptr;
  event->accept();
}

// ---- Nodal generation -------------------------------------------------------------------------------

NodalLoadGenerationWindow2D::NodalLoadGenerationWindow2D(const LoadWindowsContext& c,
                                                         NodalLoadsWindow2D* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), owner_(owner) {
  setObjectName("nodalLoadGeneration2D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1194));
  setToolTip(TextQ(1195));
  // The generation model works on the owner's model, and creating it affects whether the owner
  // allows generation; the owner is refreshed next so that its button shows this.
  model_ = std::make_unique<NodalGenerationModel>(c.job, c.ui, owner->Model());
  owner->Refresh();
  auto* form = new QGridLayout(this);
  auto* kinds = new QComboBox(this);
  kinds->setObjectName("RadioGroup1");
  kinds->setToolTip(TextQ(969));
  kinds->addItems({TextQ(1196), TextQ(1197), TextQ(1198)});
  // Set before the signal is connected, so showing the current kind does not send it back through
  // SetKind.
  kinds->setCurrentIndex(NodalGenerationModel::GenerationKind());
  auto* property = new QLabel(Q(model_->PropertyLabel()), this);
  connect(kinds, &QComboBox::currentIndexChanged, this, [this, property](int i) {
    model_->SetKind(i);
    property->setText(Q(model_->PropertyLabel()));
  });
  auto* range = new QLineEdit(Q(model_->range), this);
  range->setObjectName("MaskEdit1");
  // Characters that do not belong in a range are dropped as they are typed, and the model and the
  // field get the same filtered text. textEdited reports the user's edits and not setText, so
  // writing back does not call this handler again.
  connect(range, &QLineEdit::textEdited, this, [this, range](const QString& t) {
    std::string s = t.toStdString();
    FilterRangeChars(s);
    model_->range = s;
    range->setText(Q(s));
  });
  auto* value = new QLineEdit(this);
  value->setObjectName("MaskEdit3");
  connect(value, &QLineEdit::textEdited, this, [this, value](const QString& t) {
    std::string s = t.toStdString();
    FilterRealChars(s);
    model_->value = s;
    value->setText(Q(s));
  });
  form->addWidget(new QLabel(TextQ(472) + " " + Q(model_->CaseLabel()), this), 0, 0);
  form->addWidget(new QLabel(TextQ(973) + " " + Q(model_->NodeCountLabel()), this), 0, 1);
  form->addWidget(kinds, 1, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(4140), this), 2, 0);
  form->addWidget(range, 2, 1);
  form->addWidget(property, 3, 0);
  form->addWidget(value, 3, 1);
  form->addWidget(new QLabel(TextQ(4127), this), 4, 0, 1, 2);
  auto [generate, close, help] = GenerateAndClose(this, [this] {
    model_->Generate();
    if (owner_) owner_->Refresh();
  }, HelpTopic::NodalLoadGeneration2D);
  form->addWidget(generate, 5, 0);
  form->addWidget(close, 5, 1);
  form->addWidget(help, 5, 2);
}

// The order counts: the model goes first, and the owner's Refresh then reads the restored state.
// Left to the normal destruction of members, the model would go after the Refresh and the button
// would stay disabled.
NodalLoadGenerationWindow2D::~NodalLoadGenerationWindow2D() {
  if (nodalLoadGeneration2D == this) nodalLoadGeneration2D = nullptr;
  model_.reset();  // gives the nodal window its Generation button back
  if (owner_) owner_->Refresh();
}

// ---- Menu commands -----------------------------------------------------------------------------------

void InstallLoadWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  // Static because its address is handed out and must remain valid after this function returns.
  static PlotWindowView plotWindowView;
  InstallLoadWindowsLink(&plotWindowView);
  auto* host = &main.InputHost();
  // Shared by the command handlers, which run long after this function has returned. job, state
  // and ui are held by reference, so they must outlive the registered commands.
  auto context = std::make_shared<LoadWindowsContext>(LoadWindowsContext{job, state, ui, *host});
  WindowHost* m = &main;
  // Builds the context anew for each command, so that whether the grillage wizard is open is read
  // at that moment. A menu name without an action is ignored.
  auto menuContext = [m, &job, &state, &ui] {
    return LoadMenuContext{job, state, ui, m->Items(),
                           [m](std::string_view name) {
                             if (QAction* a = m->MenuAction(name)) a->trigger();
                           },
                           ProgramLoadWizards().GrillageWizardOpen()};
  };
  // The refusals come before an open chooser is touched, so a command that may not run leaves the
  // windows as they were. An open chooser is asked to close and, if it refuses, keeps its place;
  // otherwise a new one replaces it. The other input windows are closed last, with the new window
  // passed along as the one to keep.
  main.RegisterItemCommand("Staafbelastingen1", JobKinds::Only2D, [context, menuContext, &job] {
      if (!job.Is2D()) return;  // the 3D chooser comes with the 3D load windows
      if (RefuseWithoutBeams(context->job, context->state, context->host, context->ui)) return;
      LoadMenuContext mc = menuContext();
      if (!BeamLoadsMayOpen2D(mc)) return;
      if (beamLoadChooser2D) {
        if (!beamLoadChooser2D->Model().RequestClose()) return;
        CloseWindowFrame(beamLoadChooser2D);
      }
      auto* w = new BeamLoadChooserWindow2D(*context);
      beamLoadChooser2D = w;
      context->host.PlaceChildWindow(w);
      CloseOtherInputWindows(context->host, context->ui, w);
    });
  // The beam wizards open the distributed-load window by itself.
  main.RegisterWindowCommand(
      "distributedLoads2D",
      [context] {
        // Asking again while the window is open changes nothing. The null chooser means the window
        // stands alone and has no chooser to report to.
        if (distributedLoads2D) return;
        auto* w = new DistributedLoadsWindow2D(*context, nullptr);
        distributedLoads2D = w;
        PlaceInMainWindow(context->host, w);
      },
      [] { return !distributedLoads2D.isNull(); },
      [] {
        if (distributedLoads2D) CloseWindowFrame(distributedLoads2D);
      });
  // Unlike the chooser command, this one does not ask an open window whether it may close: it
  // cancels the window's model, closes the frame and builds a new window.
  main.RegisterItemCommand("Knoopbelastingen1", JobKinds::Only2D, [context, menuContext, &job] {
      if (!job.Is2D()) return;  // the 3D nodal-load window comes with the 3D load windows
      LoadMenuContext mc = menuContext();
      if (!NodalLoadsMayOpen2D(mc)) return;
      if (nodalLoads2D) {
        nodalLoads2D->Model().Cancel();
        CloseWindowFrame(nodalLoads2D);
      }
      auto* w = new NodalLoadsWindow2D(*context);
      nodalLoads2D = w;
      context->host.PlaceChildWindow(w);
      CloseOtherInputWindows(context->host, context->ui, w, &context->state.Display);
      // Activates the model explicitly instead of relying on an activation event, and refreshes
      // afterwards so that the grid shows what the activation loaded.
      w->Model().FormActivate();
      w->Refresh();
    });
}

}  // namespace quorv
