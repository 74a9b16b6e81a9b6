/*
 * The options window steers the whole-frame plots through shared state: clicks write flags and
 * case lists into ProgramState::Display, and the plots read the kind back through the callback
 * that InstallResultOptionsWindow2D registers. The menu command checks the job, sets the plot kind
 * and builds the window, whose FormCreate starts from moments, base cases and no envelopes. Open
 * writes the flags again and then has the plot window built. The envelope case window replaces the
 * case lists and calls Open on the options window. Both windows publish themselves in global
 * pointers, so the order of closing, creation and delayed deletion matters.
 */
#include "plotwindow2d/ui/result_options_window_2d.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "design/point_checks_2d.h"
#include "engine2d/thread_beam_check.h"
#include "grids/ui/child_window.h"
#include "grids/ui/result_choice_rows.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "plotwindow2d/envelope_ranges.h"
#include "plotwindow2d/frame_result_paint_2d.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/ui/load_result_window_2d.h"

namespace quorv {

QPointer<ResultOptionsWindow2D> resultOptions2D;
QPointer<TOmhulTotSetUp> OmhulTotSetUp;

namespace {

// The kind's enum value doubles as the button's id in the group, which lets Radio and ChosenKind
// convert between the two with a cast.
struct KindButton {
  FrameResultKind kind;
  const char* name;
  int text;
};

// In screen order.
constexpr KindButton KindButtons[] = {
    {FrameResultKind::Moments, "RadioButton3", 1852},
    {FrameResultKind::ShearForces, "RadioButton4", 1874},
    {FrameResultKind::NormalForces, "RadioButton5", 1875},
    {FrameResultKind::SupportReactions, "RadioButton1", 4444},
    {FrameResultKind::UnityChecks, "RadioButton6", 1876},
    {FrameResultKind::ElasticStresses, "RadioButton7", 4317},
    {FrameResultKind::Reinforcement, "RadioButton2", 2067},
};

// Fills in just the services left empty, so a caller can supply its own plot-window opener. Null
// peers stay null here; each use falls back on the window's own ResultOptionsPeers, which answers
// false and does nothing.
void Complete(ResultOptionsServices& s) {
  if (s.settings == nullptr) s.settings = &AppSettings();
  if (s.store == nullptr) s.store = &AppSettingsStore();
  if (!s.openPlotWindow) s.openPlotWindow = [] { return OpenProgramLoadResultWindow2D(); };
}

// Closes a child window and its MDI frame at once.
template <class W>
void CloseNow(QPointer<W>& window) {
  if (!window) return;
  // The argument may be one of the global pointers, and closeEvent can set that to null while
  // close() runs. The copy still reaches the widget afterwards: WA_DeleteOnClose deletes through
  // the event loop, so the MDI frame can be found and closed too.
  QPointer<W> w(window);
  w->close();
  if (w) {
    QWidget* frame = w->parentWidget();
    if (qobject_cast<QMdiSubWindow*>(frame) != nullptr) frame->close();
  }
}

}  // namespace

// ---- resultOptions2D
// -------------------------------------------------------------------------------------

ResultOptionsWindow2D::ResultOptionsWindow2D(ResultOptionsServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  Complete(services_);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("resultOptions2D");
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(T(1873), this);
  box->setObjectName("GroupBox2");
  auto* boxLayout = new QVBoxLayout(box);
  group_ = new QButtonGroup(this);
  for (const KindButton& k : KindButtons) {
    auto* r = new QRadioButton(T(k.text), box);
    r->setObjectName(k.name);
    group_->addButton(r, static_cast<int>(k.kind));
    boxLayout->addWidget(r);
    const FrameResultKind kind = k.kind;
    // clicked fires for clicks and not for setChecked, so code that selects a kind must call
    // RadioClick itself, as FormCreate does.
    connect(r, &QRadioButton::clicked, this, [this, kind] { RadioClick(kind); });
  }
  layout->addWidget(box);
  const EnvelopeRow envelopes = AddEnvelopeRow(this, layout);
  checkBox1_ = envelopes.envelopes;
  loadCases_ = envelopes.loadCases;
  loadCases_->setEnabled(false);
  const OpenCloseHelpRow buttons = AddOpenCloseHelpRow(this, layout);
  open_ = buttons.open;
  close_ = buttons.close;
  help_ = buttons.help;
  connect(checkBox1_, &QCheckBox::clicked, this, [this] { ChooseEnvelopes(); });
  connect(loadCases_, &QPushButton::clicked, this, [this] { LoadCases(); });
  connect(open_, &QPushButton::clicked, this, [this] { Open(); });
  connect(close_, &QPushButton::clicked, this, [this] { CloseButton(); });
  connect(help_, &QPushButton::clicked, this, [this] {
    ShowHelp(HelpTopic::ResultPlotOptions);
  });
  // The pointer is set before FormCreate because plots that ask for the kind during set-up find
  // the window through it. The buttons must exist by then as well, since FormCreate checks and
  // enables them.
  resultOptions2D = this;
  FormCreate();
}

ResultOptionsWindow2D::~ResultOptionsWindow2D() {
  // A closed window is deleted later, when a new one may already have taken the global pointer.
  // The comparison keeps the old destructor from clearing the new window's entry.
  if (resultOptions2D == this) resultOptions2D = nullptr;
}

QRadioButton* ResultOptionsWindow2D::Radio(FrameResultKind kind) const {
  return qobject_cast<QRadioButton*>(group_->button(static_cast<int>(kind)));
}

FrameResultKind ResultOptionsWindow2D::ChosenKind() const {
  // The id is -1 while no button is checked, which counts as moments.
  const int id = group_->checkedId();
  return id < 0 ? FrameResultKind::Moments : static_cast<FrameResultKind>(id);
}

// FormCreate switches off the first four items and leaves the other two alone; closeEvent switches
// on all six.
void ResultOptionsWindow2D::SetItems(bool enabled, bool all) {
  if (!services_.setMainItemEnabled) return;
  for (const char* item : {"Totalequorvel1", "ToolButton12", "ToolButton8", "ToolButton9"})
    services_.setMainItemEnabled(item, enabled);
  if (all)
    for (const char* item : {"Combinatiestaaf1", "perStaaf1"})
      services_.setMainItemEnabled(item, enabled);
}

void ResultOptionsWindow2D::FormCreate() {
  creating_ = true;
  Job& job = *services_.job;
  ProgramState& state = *services_.state;
  JobDisplayState& d = state.Display;
  const std::string caption = Text(1870);
  setWindowTitle(QString::fromStdString(caption));
  setToolTip(QString::fromStdString(caption));
  // 1-2: base cases, no reactions, moments chosen (through its click).
  state.Work.ShowBaseCases = true;
  d.SupportReactionsChosen = false;
  job.LoadCaseIndex = 0;
  Radio(FrameResultKind::Moments)->setChecked(true);
  RadioClick(FrameResultKind::Moments);
  // 3-5
  SetItems(false, false);
  Radio(FrameResultKind::UnityChecks)->setEnabled(job.StressCalculation);
  if (loadResult2D) loadResult2D->FormActivate();
  // 6-7
  ReadPlotColourSettings(*services_.store, *services_.settings);
  // The thread beam check looks at the job the results were calculated from, and at the current
  // job when the results hold none.
  const Job& calculated = state.results.CalculatedJob ? *state.results.CalculatedJob : job;
  // The check stands first in the condition, so it runs even without a plot window; only disabling
  // the button needs one.
  if (!CheckThreadBeamCombinations(calculated, state.results, *services_.ui) && loadResult2D) {
    loadResult2D->Model().Controls().Enabled["RadioButton2"] = false;
    loadResult2D->requestRepaint();
  }
  // 8: the elastic stresses are disabled without stresses, hidden in the
  // check modes that do not give them.
  QRadioButton* elastic = Radio(FrameResultKind::ElasticStresses);
  if (!job.StressCalculation)
    elastic->setEnabled(false);
  else
    elastic->setVisible(job.ElasticStressCheck && !job.TimberCheckEC5 && !job.ReinforcementCalc);
  // 9-11: no envelopes yet, every case in the lists.
  d.EnvelopesChosen = false;
  // RadioClick above enables this box, so disabling it for a single base case has to come
  // afterwards.
  if (job.BaseCaseCount == 1) checkBox1_->setEnabled(false);
  d.EnvelopeBaseCases.clear();
  // Case numbers start at 1: three base cases give the list 1, 2, 3. The range texts below
  // describe the same full choice and must agree with the lists.
  for (int k = 1; k <= job.BaseCaseCount; ++k) d.EnvelopeBaseCases.push_back(k);
  d.EnvelopeCombinations.clear();
  for (int k = 1; k <= job.CombinationCount; ++k) d.EnvelopeCombinations.push_back(k);
  LoadResultSession& session = AppLoadResultSession();
  session.EnvelopeBaseCaseRangeText =
      job.BaseCaseCount < 2 ? std::string("1") : AllCasesRangeText(job.BaseCaseCount);
  session.EnvelopeCombinationRangeText = AllCasesRangeText(job.CombinationCount);
  // 12-13
  Radio(FrameResultKind::Reinforcement)->setVisible(job.ReinforcementCalc);
  savedStress_ = job.StressCalculation;
  creating_ = false;
}

// Handles a kind whose button is already checked; it does not check the button itself. Without a
// plot window SupportReactionsChosen keeps its old value until Open writes it.
void ResultOptionsWindow2D::RadioClick(FrameResultKind kind) {
  ProgramState& state = *services_.state;
  if (kind != FrameResultKind::Reinforcement) checkBox1_->setEnabled(true);
  if (loadResult2D) {
    state.Display.SupportReactionsChosen = kind == FrameResultKind::SupportReactions;
    loadResult2D->requestRepaint();
  }
  ResultOptionsPeers& peers = services_.peers != nullptr ? *services_.peers : ownPeers_;
  // An open per-beam window follows the checked kind: unity checks select tab 2, shear forces fall
  // to the default and select tab 0. Support reactions match none of its tabs, so that window is
  // closed instead.
  if (peers.PerBeamWindowOpen() && Radio(kind)->isChecked()) {
    switch (kind) {
      case FrameResultKind::SupportReactions:
        peers.ClosePerBeamWindow();
        break;
      case FrameResultKind::UnityChecks:
        peers.SelectPerBeamKindTab(2);
        break;
      case FrameResultKind::ElasticStresses:
      case FrameResultKind::Reinforcement:
        peers.SelectPerBeamKindTab(1);
        break;
      default:
        peers.SelectPerBeamKindTab(0);
        break;
    }
  }
  peers.CloseEnvelopeWindow();
}

// Reads the box without changing it, so a caller sets the box first. Since it ends in Open, each
// call also asks for a new plot window, when envelopes are switched off as well as on.
void ResultOptionsWindow2D::ChooseEnvelopes() {
  JobDisplayState& d = services_.state->Display;
  const bool on = checkBox1_->isChecked();
  d.EnvelopesChosen = on;
  loadCases_->setEnabled(on);
  // The plots take stresses as calculated while envelopes of the
  // reinforcement are drawn; the job's own flag is left as it is.
  stressOverride_ = on && Radio(FrameResultKind::Reinforcement)->isChecked();
  ResultOptionsPeers& peers = services_.peers != nullptr ? *services_.peers : ownPeers_;
  peers.CloseEnvelopeWindow();
  peers.ClosePerBeamWindow();
  Open();
}

void ResultOptionsWindow2D::Open() {
  ProgramState& state = *services_.state;
  // The flags are written before the plot window is requested, so that it finds the current
  // choices while it is built. The opener may return null, which leaves no owned window.
  state.Display.EnvelopesChosen = checkBox1_->isChecked();
  state.Display.SupportReactionsChosen = Radio(FrameResultKind::SupportReactions)->isChecked();
  owned44_ = services_.openPlotWindow();
}

void ResultOptionsWindow2D::LoadCases() {
  // An open case window is replaced rather than reused, so ranges typed there but not accepted are
  // lost and the new one starts with the full range.
  CloseNow(OmhulTotSetUp);
  auto* w = new TOmhulTotSetUp(services_);
  ownedSetUp_ = w;
  PlaceChildOrShow(services_.placeChild, w);
}

void ResultOptionsWindow2D::CloseButton() {
  // Inside an MDI frame the frame is closed, which passes the close on to this widget; closing the
  // widget alone would leave the frame behind. Either way closeEvent does the tidying.
  QWidget* frame = parentWidget();
  if (qobject_cast<QMdiSubWindow*>(frame) != nullptr)
    frame->close();
  else
    close();
}

void ResultOptionsWindow2D::closeEvent(QCloseEvent* event) {
  // The event can arrive twice, once from the widget's own close() and once through its MDI frame.
  // The flag makes the tidying run once, so a late second event cannot disturb a successor window.
  if (!closed_) {
    closed_ = true;
    ProgramState& state = *services_.state;
    state.Display.SupportReactionsChosen = false;
    stressOverride_ = false;
    // resultOptions2D goes first, so that the plot window closing sees it gone.
    if (resultOptions2D == this) resultOptions2D = nullptr;
    QPointer<LoadResultWindow2D> plot = loadResult2D;
    CloseNow(plot);
    SetItems(true, true);
    ResultOptionsPeers& peers = services_.peers != nullptr ? *services_.peers : ownPeers_;
    peers.ClosePerBeamWindow();
    CloseNow(OmhulTotSetUp);
    // The case lists are emptied after the plot and case windows have been told to close.
    // EnvelopesChosen is not touched here; FormCreate resets it at the next opening.
    state.Display.EnvelopeBaseCases.clear();
    state.Display.EnvelopeCombinations.clear();
  }
  QWidget::closeEvent(event);
}

// ---- OmhulTotSetUp -------------------------------------------------------------------------------

TOmhulTotSetUp::TOmhulTotSetUp(ResultOptionsServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  Complete(services_);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("OmhulTotSetUp");
  setWindowTitle(T(4593));
  const Job& job = *services_.job;
  // With the earthquake switched on, the base range is one case longer: four base cases give "1-5"
  // instead of "1-4", and the same upper limit is used when the text is parsed. A single base case
  // still starts as "1".
  extraCase_ = job.Earthquake.SwitchedOn ? 1 : 0;
  auto* layout = new QVBoxLayout(this);
  auto* label2 = new QLabel(T(4594), this);
  label2->setObjectName("Label2");
  layout->addWidget(label2);
  auto* label1 = new QLabel(T(4595), this);
  label1->setObjectName("Label1");
  edit2_ = new QLineEdit(this);
  edit2_->setObjectName("Edit2");
  layout->addWidget(label1);
  layout->addWidget(edit2_);
  label4_ = new QLabel(T(448), this);
  label4_->setObjectName("Label4");
  edit1_ = new QLineEdit(this);
  edit1_->setObjectName("Edit1");
  layout->addWidget(label4_);
  layout->addWidget(edit1_);
  auto* label3 = new QLabel(T(1409), this);
  label3->setObjectName("Label3");
  layout->addWidget(label3);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  auto* cancel = new QPushButton(T(3), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(4), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { AcceptEnvelopeRanges(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    QWidget* frame = parentWidget();
    if (qobject_cast<QMdiSubWindow*>(frame) != nullptr)
      frame->close();
    else
      close();
  });
  connect(help, &QPushButton::clicked, this, [this] {
    ShowHelp(HelpTopic::ResultSelection);
  });
  // The boxes always start with every case.
  edit2_->setText(job.BaseCaseCount == 1
                      ? QStringLiteral("1")
                      : QString::fromStdString("1-" + std::to_string(job.BaseCaseCount + extraCase_)));
  // Without combinations the box stays empty and disabled, and AcceptEnvelopeRanges does not parse
  // it.
  if (job.CombinationCount > 0) {
    edit1_->setText(QString::fromStdString(AllCasesRangeText(job.CombinationCount)));
  } else {
    label4_->setEnabled(false);
    edit1_->setEnabled(false);
  }
  OmhulTotSetUp = this;
}

TOmhulTotSetUp::~TOmhulTotSetUp() {
  if (OmhulTotSetUp == this) OmhulTotSetUp = nullptr;
}

bool TOmhulTotSetUp::AcceptEnvelopeRanges() {
  const Job& job = *services_.job;
  UserInterface& ui = *services_.ui;
  const std::string baseText = edit2_->text().toStdString();
  const std::string combinationText = edit1_->text().toStdString();
  const EnvelopeRangeResult base =
      ParseEnvelopeRange(baseText, job.BaseCaseCount + extraCase_, false);
  // Without combinations this result keeps its default value, and its list is what gets stored.
  EnvelopeRangeResult combinations;
  if (job.CombinationCount > 0)
    combinations = ParseEnvelopeRange(combinationText, job.CombinationCount, true);
  bool refused = false;
  // Both results are examined before returning, so two wrong ranges give two messages in one go.
  const EnvelopeRangeResult* results[] = {&base, &combinations};
  for (const EnvelopeRangeResult* r : results) {
    if (!r->Error) continue;
    refused = true;
    if (services_.settings->SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, r->TextNo, r->Text);
  }
  // A refused text leaves the lists and texts as they were.
  if (refused) return false;
  JobDisplayState& d = services_.state->Display;
  d.EnvelopeBaseCases = base.List;
  d.EnvelopeCombinations = combinations.List;
  LoadResultSession& session = AppLoadResultSession();
  // The texts are kept as typed, beside the parsed lists, and both are stored before Open so that
  // the new plots use the new choice.
  session.EnvelopeBaseCaseRangeText = baseText;
  session.EnvelopeCombinationRangeText = combinationText;
  // The options window may have gone in the meantime; the choice is then stored without opening a
  // plot.
  if (resultOptions2D) resultOptions2D->Open();
  ResultOptionsPeers& peers = services_.peers != nullptr ? *services_.peers : ownPeers_;
  if (peers.ForceTypeWindow3DOpen()) peers.OpenForceTypeWindow3D();
  QWidget* frame = parentWidget();
  if (qobject_cast<QMdiSubWindow*>(frame) != nullptr)
    frame->close();
  else
    close();
  return true;
}

// ---- Opening and the main window ------------------------------------------------------------------

ResultOptionsWindow2D* OpenResultOptionsWindow2D(const ResultOptionsServices& services) {
  // The old window must close first. Its closeEvent empties the envelope lists and enables the
  // menu items, which would undo what the new window's FormCreate sets up.
  CloseNow(resultOptions2D);
  auto* w = new ResultOptionsWindow2D(services);
  PlaceChildOrShow(services.placeChild, w);
  return w;
}

void WholeFrameCommand2D(const ResultOptionsServices& services) {
  Job& job = *services.job;
  ProgramState& state = *services.state;
  if (!job.Is2D()) return;  // the 3D force-type window is the 3D plots'
  // Plastic springs count only when the job has spring nodes. An unstable job with none of these
  // three non-linear features is not refused here.
  const bool nonLinear = job.GeomNonLinear || job.PlasticHinges ||
                         (job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
  if (nonLinear && state.StructureUnstable) {
    services.ui->Show(MessageKind::Warning, 298, Text(298));
    return;
  }
  // Set before the window is built, because its constructor may already activate or repaint an
  // open plot window. A refused command has returned by now and leaves both values as they were.
  state.PlotKind = PlotBeamForces;
  state.Display.ResultPlot2D = true;
  OpenResultOptionsWindow2D(services);
}

void InstallResultOptionsWindow2D(WindowHost& main, Job& job, ProgramState& state,
                                  UserInterface& ui) {
  // Static because the registration keeps a pointer to it beyond this call.
  static DesignPointChecks2D checks;
  RegisterFrameResultPlot2D(
      [] {
        // Built anew at each request from the global pointer, so a closed window gives the default
        // choice with OptionsOpen false.
        FrameResultChoice c;
        c.OptionsOpen = !resultOptions2D.isNull();
        if (resultOptions2D) {
          c.Kind = resultOptions2D->ChosenKind();
          c.StressCalculationOverride = resultOptions2D->StressCalculationOverride();
        }
        return c;
      },
      &checks);
  // The command below captures this struct by value, but the job, state and user interface in it
  // are pointers and must live as long as the command can be called.
  ResultOptionsServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  WindowHost* m = &main;
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  services.setMainItemEnabled = [m](std::string_view name, bool enabled) {
    m->Items().SetItemEnabled(name, enabled);
  };
  // ToolButton12 reaches this command through the table while the job has
  // no influence lines.
  main.RegisterItemCommand("Totalequorvel1", JobKinds::Only2D, [services] {
    try {
      WholeFrameCommand2D(services);
    } catch (...) {
      // A failed opening leaves the windows as they were.
    }
  });
}

}  // namespace quorv
