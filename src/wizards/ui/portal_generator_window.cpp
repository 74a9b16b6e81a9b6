/*
 * Runs the dialogue that turns a portal drawn in the 2D geometry window into a 3D frame. While the
 * portal is drawn the job holds the drawing and the generation store holds the frame. Once it is
 * drawn, a hook calls ReleaseGenerator, and GeneratePortal can then read the boxes, build the
 * frame and propose the next start numbers. The Open and Generate buttons are enabled in turn.
 * Closing ends the session, so a job still holding a drawing gets its frame back. The installed
 * context and hooks connect the window to the main window and the drawing code.
 */
#include "wizards/ui/portal_generator_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "draw2d/geometry_session.h"
#include "draw2d/program_generation_windows.h"
#include "grids/node_input_rules.h"
#include "grids/ui/child_window.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "wizards/beam_wizards.h"

namespace quorv {

QPointer<PortalGeneratorWindow> portalGenerator;

namespace {

QString PortalText(int n) { return Q(Text(n)); }

// Closes the geometry window, then runs `then` once its close is through.
void AfterGeometryWindowClosed(InputWindowHost& host, QObject* context, std::function<void()> then) {
  if (host.GeometryWindowOpen()) host.CloseGeometryWindow();
  // A zero timer fires from the event loop, so the follow-up does not run in the middle of the
  // geometry window's close. It is dropped if the context object is destroyed first.
  QTimer::singleShot(0, context, std::move(then));
}

}  // namespace

PortalGeneratorWindow::PortalGeneratorWindow(PortalGeneratorContext c, QWidget* parent)
    : QWidget(parent), c_(c) {
  setObjectName("portalGenerator");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(PortalText(3137));
  portalGenerator = this;
  LockGeometryButtons3D(true);
  // The store takes the job's frame, unless the job holds a drawing.
  if (!c_.store.JobHoldsDrawing) FillGenerationStore(c_.store, c_.job);
  c_.session.PortalFileName.clear();

  // The texts end in their blank before the unit.
  const std::string unit = BracketedLengthUnit(c_.job.UnitSystem);
  // ReadBoxes and ShowStart rely on this order: count, distance, start, start node, start beam.
  const QString labels[5] = {PortalText(3141), PortalText(3142) + Q(unit),
                             PortalText(3143) + Q(unit), PortalText(3144) + " [-]",
                             PortalText(3145) + " [-]"};
  auto* layout = new QGridLayout(this);
  auto* drawLabel = new QLabel(PortalText(3138), this);
  drawLabel->setObjectName("Label2");
  layout->addWidget(drawLabel, 0, 0, 1, 2);
  open_ = new QPushButton(PortalText(3139), this);
  open_->setObjectName("BitBtn1");
  layout->addWidget(open_, 1, 0, 1, 2);
  auto* genLabel = new QLabel(PortalText(3140), this);
  genLabel->setObjectName("Label3");
  layout->addWidget(genLabel, 2, 0, 1, 2);
  for (int k = 0; k < 5; ++k) {
    edits_[k] = new QLineEdit(this);
    edits_[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
    layout->addWidget(new QLabel(labels[k], this), 3 + k, 0);
    layout->addWidget(edits_[k], 3 + k, 1);
    // textEdited comes from typing, not from setText, so the correction does not call this handler
    // again. The text is replaced just when the filter changed it, because setText moves the
    // cursor to the end.
    connect(edits_[k], &QLineEdit::textEdited, this, [box = edits_[k]](const QString& t) {
      std::string kept = t.toStdString();
      FilterRealChars(kept);
      if (kept != t.toStdString()) box->setText(QString::fromStdString(kept));
    });
  }
  auto* group = new QGroupBox(PortalText(1130), this);
  group->setObjectName("RadioGroup1");
  auto* groupLayout = new QVBoxLayout(group);
  for (int k = 0; k < 3; ++k) {
    directions_[k] = new QRadioButton(PortalText(3146 + k), group);
    groupLayout->addWidget(directions_[k]);
    connect(directions_[k], &QRadioButton::clicked, this, [this] { ChoosePortalDirection(); });
  }
  directions_[0]->setChecked(true);
  layout->addWidget(group, 8, 0, 1, 2);
  reversedZ_ = new QCheckBox(PortalText(3149), this);
  reversedZ_->setObjectName("CheckBox1");
  layout->addWidget(reversedZ_, 9, 0, 1, 2);
  generate_ = new QPushButton(PortalText(429), this);
  generate_->setObjectName("BitBtn2");
  generate_->setEnabled(false);
  auto* closeButton = new QPushButton(PortalText(364), this);
  closeButton->setObjectName("BitBtn3");
  auto* help = new QPushButton(PortalText(363), this);
  help->setObjectName("BitBtn4");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate_);
  buttons->addWidget(closeButton);
  buttons->addWidget(help);
  layout->addLayout(buttons, 10, 0, 1, 2);
  // A larger window keeps its controls together at the top left.
  layout->setRowStretch(11, 1);
  layout->setColumnStretch(2, 1);

  edits_[0]->setText(QString::fromStdString(FormatInt(2, 3)));
  edits_[1]->setText(QString::fromStdString(FormatFixed(10.0, 8, 3)));
  edits_[2]->setText(QString::fromStdString(FormatFixed(0.0, 8, 3)));
  const bool open3D = View3D().IsOpen();
  // Numbering goes on after the frame in the store, so the store must be filled before this: 12
  // nodes and 20 beams propose 13 and 21. Without a 3D window both start at 1.
  ShowStart(open3D ? c_.store.NodeCount + 1 : 1, open3D ? c_.store.BeamCount + 1 : 1);

  connect(open_, &QPushButton::clicked, this, [this] { OpenPortalDrawing(); });
  connect(generate_, &QPushButton::clicked, this, [this] { GeneratePortal(); });
  connect(closeButton, &QPushButton::clicked, this, [this] { CloseGenerator(); });
  connect(reversedZ_, &QCheckBox::clicked, this, [this] { SetReversedZ(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(PortalGeneratorHelp); });
}

PortalGeneratorWindow::~PortalGeneratorWindow() {
  if (portalGenerator == this) portalGenerator = nullptr;
}

void PortalGeneratorWindow::ShowStart(int node, int beam) {
  edits_[3]->setText(QString::fromStdString(FormatInt(node, 3)));
  edits_[4]->setText(QString::fromStdString(FormatInt(beam, 3)));
}

int PortalGeneratorWindow::Direction() const {
  for (int k = 0; k < 3; ++k)
    if (directions_[k]->isChecked()) return k;
  return 0;
}

void PortalGeneratorWindow::LockGeometryButtons3D(bool locked) {
  // Beam input, supports and hinges work on the 3D frame, which the job does
  // not hold while a portal is drawn.
  if (View3D().IsOpen()) LockGeometryInputButtons3D(locked);
}

// The numbers are not checked here; GeneratePortals answers a count or start number it cannot use
// with a refusal.
PortalGenerationInput PortalGeneratorWindow::ReadBoxes() const {
  PortalGenerationInput in;
  in.Count = WizardCount(edits_[0]->text().trimmed().toStdString());
  in.Distance = WizardReal(edits_[1]->text().trimmed().toStdString());
  in.Start = WizardReal(edits_[2]->text().trimmed().toStdString());
  in.StartNode = WizardCount(edits_[3]->text().trimmed().toStdString());
  in.StartBeam = WizardCount(edits_[4]->text().trimmed().toStdString());
  in.Direction = Direction();
  return in;
}

void PortalGeneratorWindow::OpenPortalDrawing() {
  portalInputMode_ = true;
  // The job is given over to the drawing and the session marked before the geometry window opens,
  // so the window finds both in place.
  BeginGenerationDrawing(c_.store, c_.job);
  c_.session.PortalGenerationActive = true;
  QPointer<PortalGeneratorWindow> self(this);
  AfterGeometryWindowClosed(c_.host, this, [self] {
    if (self) self->c_.host.OpenGeometryWindow();
  });
}

void PortalGeneratorWindow::FormActivate() {
  // As long as a drawn portal waits for generation, no new drawing can be begun.
  open_->setEnabled(!generate_->isEnabled());
}

bool PortalGeneratorWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

void PortalGeneratorWindow::ChoosePortalDirection() {
  if (c_.host.GeometryWindowOpen()) c_.host.CloseGeometryWindow();
}

void PortalGeneratorWindow::SetReversedZ() {
  c_.state.Display.AxisNormalDirection[2] = !reversedZ_->isChecked();
  if (View3D().IsOpen()) {
    c_.state.Plot3D.RefitView = true;
    View3D().Repaint();
  }
}

void PortalGeneratorWindow::ReleaseGenerator() {
  // Enabled before the window is activated, since activation runs FormActivate, which derives the
  // state of the Open button from this one.
  generate_->setEnabled(true);
  open_->setEnabled(false);
  activateWindow();
  setFocus();
}

void PortalGeneratorWindow::GeneratePortal() {
  if (c_.host.GeometryWindowOpen()) c_.host.CloseGeometryWindow();
  const PortalGenerationInput in = ReadBoxes();
  // Without the 3D window nothing is generated; the drawing stays in the job and Generate stays
  // enabled for another try.
  if (!View3D().IsOpen()) {
    LockGeometryButtons3D(true);
    return;
  }
  c_.state.Display.AxisNormalDirection[2] = !reversedZ_->isChecked();
  c_.state.Plot3D.RefitView = true;
  // With the boxes as preset, 2 portals stand at 0 and 10; a count of 3 adds one at 20. The
  // session's count of coupled nodes serves as the number of connecting beams, one for each joined
  // node.
  const PortalGenerationResult r = GeneratePortals(
      c_.job, c_.store, c_.session.PortalCoupledNodes, c_.session.PortalCoupledNodeCount, in);
  // A refusal leaves job and store unchanged and Generate enabled, so the user can correct the
  // boxes and try again on the same drawing.
  if (r.Outcome != PortalOutcome::Generated) {
    if (AppSettings().SoundOnWarnings) c_.ui.Beep();
    c_.ui.Show(MessageKind::Error, r.TextNo, Text(r.TextNo));
    LockGeometryButtons3D(true);
    return;
  }
  ShowStart(r.NextNode, r.NextBeam);
  c_.state.Display.CoordinatesEntered = true;
  c_.state.JobSaved = false;
  c_.session.PortalGenerationActive = false;
  portalInputMode_ = false;
  View3D().Recreate();
  View3D().Repaint();
  View3D().SaveView();
  // One drawing serves one generation: the job now holds the frame, so a new portal has to be
  // drawn before Generate is enabled again.
  generate_->setEnabled(false);
  open_->setEnabled(true);
  c_.host.Items().SetItemChecked("Coordinaten", true);
  c_.host.Items().SetItemChecked("Liggingstaven", true);
  // The caption names the node that would be entered next: a job of 24 nodes shows 25.
  View3D().SetNewNodeCaption(Text(3150) + std::to_string(c_.job.NodeCount + 1));
  c_.state.Display.ViewDirectionChanged = true;
  c_.state.Display.AxisNormalDirection[2] = false;
  SettingsStore& store = AppSettingsStore();
  if (store.RegistryUsable) WriteAxisNormalDirection3Setting(store, false);
  LockGeometryButtons3D(true);
}

void PortalGeneratorWindow::CloseGenerator() {
  portalInputMode_ = false;
  View3D().SetButtonEnabled("SpeedButton25", true);
  // The geometry window goes first, so that closeEvent does not end the session under an open
  // drawing.
  if (c_.host.GeometryWindowOpen()) c_.host.CloseGeometryWindow();
  close();
}

void PortalGeneratorWindow::closeEvent(QCloseEvent* event) {
  // A repeated close event must not end the session again, as the job may by then hold the drawing
  // of a newer generator.
  if (!closed_) {
    closed_ = true;
    // An exception must not travel through Qt's event delivery, so it ends the clean-up here and
    // the window still closes.
    try {
      if (portalGenerator == this) portalGenerator = nullptr;
      // A portal drawn but never generated: the job gets its frame back.
      EndGenerationSession(c_.job, c_.store);
      c_.session.PortalGenerationActive = false;
      portalInputMode_ = false;
      LockGeometryButtons3D(false);
      c_.host.Items().SetItemEnabled("InvoerControle", true);
      // Comes after the end of the session, so that the view is rebuilt from the job's own frame.
      if (View3D().IsOpen()) View3D().Recreate();
    } catch (...) {
    }
  }
  event->accept();
}

// ---- Opening and installing ---------------------------------------------------------

namespace {
std::unique_ptr<PortalGeneratorContext> portalContext;
std::function<void(QWidget*)> portalPlacer;
}  // namespace

PortalGeneratorWindow* OpenPortalGenerator3D(const PortalGeneratorContext& c,
                                             const std::function<void(QWidget*)>& place) {
  // The old generator has to finish its closeEvent before a new one is built; otherwise its
  // clean-up would end the new session and unlock the buttons that the new constructor has locked.
  if (portalGenerator) CloseChildNow(portalGenerator.data());
  c.host.Items().SetItemEnabled("Staafeigenschappen1", true);
  auto* w = new PortalGeneratorWindow(c);
  PlaceChildOrShow(place, w);
  return w;
}

void OpenPortalGenerator3D() {
  if (portalContext) OpenPortalGenerator3D(*portalContext, portalPlacer);
}

void InstallPortalGenerator3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  portalContext = std::make_unique<PortalGeneratorContext>(PortalGeneratorContext{
      job, state, ui, main.InputHost(), AppGenerationStore3D(), AppGeometrySession()});
  WindowHost* m = &main;
  portalPlacer = [m](QWidget* w) { m->PlaceChildWindow(w); };
  GenerationToolHooks& hooks = ProgramGenerationTools();
  hooks.portal.open = [] { return !portalGenerator.isNull(); };
  hooks.portal.release = [] {
    if (portalGenerator) portalGenerator->ReleaseGenerator();
  };
  hooks.direction = [] { return portalGenerator ? portalGenerator->Direction() : 2; };
  hooks.openPortalGenerator = [] { OpenPortalGenerator3D(); };
  // The placer holds the bare address of the host and the context holds references, so both go
  // with the main widget. The direction and opener hooks may stay: without a generator the first
  // answers 2, along Z, and without a context the second does nothing.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [] {
    portalContext.reset();
    portalPlacer = {};
    ProgramGenerationTools().portal = {};
  });
}

}  // namespace quorv
