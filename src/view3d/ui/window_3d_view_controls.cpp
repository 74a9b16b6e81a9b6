// The right-hand column of the 3D window as controls of the camera: the view
// boxes and their track bars, the eye angle, the plane views, the rotation
// animation about a global axis, the up-down scales, the mark boxes, the
// case tab's hint, the help context of the plot shown, the arrows held down
// and the timers that repeat them.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"
#include "view3d/double_click_edits_3d.h"
#include "view3d/ui/eigenmode_animation_3d.h"
#include "view3d/ui/window_3d.h"

namespace quorv {

namespace {

// Runs `action` for the events of one kind that reach a control.
class EventWatcher3D : public QObject {
 public:
  // The watched control is also the parent, so Qt destroys the filter together with it and the
  // callers can drop the pointer after `new`.
  EventWatcher3D(QObject* target, QEvent::Type type, std::function<void()> action)
      : QObject(target), type_(type), action_(std::move(action)) {
    target->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) action_();
    // False passes the event on, so the control still handles its own press, hover or move after
    // the action has run.
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> action_;
};

// The eye-point boxes across each rotation axis: X (Edit5, Edit6), Y (Edit4,
// Edit6), Z (Edit4, Edit5).
constexpr int RotationBoxes[3][2] = {{5, 6}, {4, 6}, {4, 5}};
// The subscript 0 to 2 is the same axis in the boxes above, these buttons and the timers below, so
// the three tables must keep one order.
constexpr const char* RotationButtons[3] = {"SpeedButton27", "SpeedButton28", "SpeedButton29"};
// The timer of each axis: Timer4 X, Timer5 Y, Timer3 Z.
constexpr int RotationTimers[3] = {4, 5, 3};
// The fixed marks count from 0, so box 10 has slot 9, as in ApplyViewBoxes3D, which marks slot box
// - 1.
constexpr std::size_t EyeAngleFixed = 9;

}  // namespace

// Ranges and start values are set before ConnectViewControls, so that no handler connected there
// runs on a half-built window. The timers are created before it, because it connects them, and
// started after it. The entries of parts_ and edits_ must exist by then.
void Window3D::BuildViewControls() {
  const auto spin = [this](const char* name, int value) {
    auto* s = static_cast<QSpinBox*>(parts_[name]);
    const QSignalBlocker block(s);
    s->setRange(0, 500);
    s->setValue(value);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return s;
  };
  spin("UpDown1", 10);
  spin("UpDown2", 15);
  spin("UpDown3", 15);
  // Slot n belongs to UpDown n and slot 0 is unused. The values must equal the start values above,
  // since a handler is given the stored position as the one before its step.
  upDownLast_ = {0, 10, 15, 15};
  auto* speed = static_cast<QSlider*>(parts_["TrackBar1"]);
  speed->setRange(1, 1000);
  speed->setValue(500);
  speed->setEnabled(false);
  parts_["Label17"]->setEnabled(false);
  for (const char* name : {"ComboBox1", "ComboBox2"}) {
    auto* box = static_cast<QComboBox*>(parts_[name]);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCurrentIndex(-1);
  }
  // The arrows repeat through Timer1 while held, not by themselves.
  for (const char* name : {"ArrowUp", "ArrowLeft", "ArrowRight", "ArrowDown"})
    static_cast<QToolButton*>(parts_[name])->setAutoRepeat(false);
  // Number 2 is left out because that timer belongs to the eigenmode animation; Timer(2) fetches
  // it from there.
  for (int n : {1, 3, 4, 5}) {
    auto* t = new QTimer(this);
    t->setObjectName(QStringLiteral("Timer%1").arg(n));
    t->setInterval(n == 1 ? 100 : 250);
    timers_[static_cast<std::size_t>(n)] = t;
  }
  ConnectViewControls();
  for (int n : {1, 3, 4, 5}) timers_[static_cast<std::size_t>(n)]->start();
}

QTimer* Window3D::Timer(int n) const {
  if (n == 2) return &animation_->Timer2();
  return n >= 1 && n <= 5 ? timers_[static_cast<std::size_t>(n)] : nullptr;
}

void Window3D::ConnectViewControls() {
  // textEdited reports typing and not setText, so code that writes a box has to call EditChange
  // itself, as the track bars and the plane views do.
  for (int n = 1; n <= 9; ++n) {
    connect(edits_[n], &QLineEdit::textEdited, this, [this, n] { EditChange(n); });
    // Boxes 7 to 9 are limited to -1 .. 1 on leaving rather than while typing, so that a
    // half-typed number is not rewritten under the cursor.
    if (n >= 7) connect(edits_[n], &QLineEdit::editingFinished, this, [this, n] { EditExit(n); });
  }
  connect(edits_[10], &QLineEdit::textEdited, this, [this] {
    EyeAngleFromEdit = true;
    SetEyeAngleFromBox();
  });
  for (int n = 3; n <= 11; ++n)
    connect(static_cast<QSlider*>(parts_["TrackBar" + std::to_string(n)]), &QSlider::valueChanged, this,
            [this, n](int position) { TrackBarChange(n, position); });
  connect(static_cast<QSlider*>(parts_["TrackBar12"]), &QSlider::valueChanged, this,
          [this](int position) { SetEyeAngleFromBar(position); });
  const char* planes[] = {"BitBtn4", "BitBtn5", "BitBtn6"};
  for (int k = 0; k < 3; ++k)
    connect(static_cast<QToolButton*>(parts_[planes[k]]), &QToolButton::clicked, this, [this, k] { PlaneView(k); });
  const auto upDown = [this](const char* name, int k, void (Window3D::*handler)(int)) {
    connect(static_cast<QSpinBox*>(parts_[name]), &QSpinBox::valueChanged, this, [this, k, handler](int value) {
      // The handlers take the position before the step.
      const int before = upDownLast_[static_cast<std::size_t>(k)];
      // Stored before the handler runs, because StepDisplacementFactor may set slot 3 back to 15
      // and a later store would overwrite that. A step from 10 to 11 passes 10 on and leaves 11
      // for the next.
      upDownLast_[static_cast<std::size_t>(k)] = value;
      (this->*handler)(before);
    });
  };
  upDown("UpDown1", 1, &Window3D::StepPictureScale);
  upDown("UpDown2", 2, &Window3D::StepSectionHeightScale);
  upDown("UpDown3", 3, &Window3D::StepDisplacementFactor);
  connect(static_cast<QLineEdit*>(parts_["Edit15"]), &QLineEdit::textEdited, this,
          [this] { SetPictureScale(); });
  connect(static_cast<QLineEdit*>(parts_["MaskEdit1"]), &QLineEdit::textEdited, this,
          [this] { SetSectionHeightScale(); });
  auto* beams = static_cast<QComboBox*>(parts_["ComboBox1"]);
  auto* nodes = static_cast<QComboBox*>(parts_["ComboBox2"]);
  // activated comes from a user's choice and not from setCurrentIndex, so either mark handler can
  // clear the other's box without setting it off.
  connect(beams, &QComboBox::activated, this, [this] { MarkChosenBeam(); });
  connect(nodes, &QComboBox::activated, this, [this] { MarkChosenNode(); });
  for (int k = 0; k < 3; ++k) {
    auto* b = static_cast<QToolButton*>(parts_[RotationButtons[k]]);
    connect(b, &QToolButton::clicked, this, [this, k] { RotationButtonClick(k); });
    connect(timers_[static_cast<std::size_t>(RotationTimers[k])], &QTimer::timeout, this,
            [this, k] { RotationTimer(k); });
  }
  connect(timers_[1], &QTimer::timeout, this, [this] { PanWhileArrowHeld(); });
  const std::pair<const char*, PanDirection3D> arrows[] = {{"ArrowLeft", PanDirection3D::Left},
                                                             {"ArrowRight", PanDirection3D::Right},
                                                             {"ArrowUp", PanDirection3D::Up},
                                                             {"ArrowDown", PanDirection3D::Down}};
  for (const auto& [name, direction] : arrows) {
    auto* b = static_cast<QToolButton*>(parts_[name]);
    connect(b, &QToolButton::pressed, this, [this, d = direction] { ArrowHeld(d, true); });
    connect(b, &QToolButton::released, this, [this, d = direction] { ArrowHeld(d, false); });
  }
  new EventWatcher3D(parts_["EnhRombButtons1"], QEvent::Enter,
                     [this] { state_.Plot3D.UserViewFixed[EyeAngleFixed] = true; });
  // Without tracking, Qt sends mouse moves just while a button is held, and hovering would update
  // neither the hint nor, below, the help context.
  tabSet_->setMouseTracking(true);
  new EventWatcher3D(tabSet_, QEvent::MouseMove,
                     [this] { ShowCaseTabHint(tabSet_->currentIndex()); });
  client_->setMouseTracking(true);
  new EventWatcher3D(client_, QEvent::MouseMove, [this] { FormMouseMove(); });
  new EventWatcher3D(parts_["Label3D1"], QEvent::MouseButtonPress, [this] { ShowViewHelp(); });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WidgetWithChildrenShortcut);
  connect(f1, &QShortcut::activated, this, [this] { ShowHelpContext(); });
  // Sets the help context once, so that F1 has one before the mouse has moved.
  FormMouseMove();
}

// ---- The view boxes --------------------------------------------------------------------------------

void Window3D::EditChange(int) {
  // The flag is set even while the lock is on; just the reading of the boxes into the camera is
  // held back until PlaneView has written them all.
  state_.Plot3D.ViewEditsChanged = true;
  if (!ViewEditsLocked) ApplyViewBoxes();
}

void Window3D::EditExit(int n) {
  // Typing 2.5 leaves 1.000 in the box, and EditChange then applies the limited value.
  SetEditText(n, RotationBoxExitText3D(EditText(n)));
  EditChange(n);
}

void Window3D::SetEyeAngleFromBox() {
  TData3Dplot& p = state_.Plot3D;
  p.ViewEditsChanged = true;
  p.EyeAngleUsed3D = BoxValue3D(EditText(10)) / 180.0 * std::numbers::pi;
  ResetZoomAndRepaint3D();
}

void Window3D::TrackBarChange(int n, int position) {
  state_.Plot3D.ViewEditsChanged = true;
  // Bars 3 to 5 drive the rotation boxes 7 to 9, and bars 6 to 11 the point boxes 1 to 6. Bar 8,
  // for example, takes reference 2 and writes box 3.
  if (n >= 3 && n <= 5) {
    SetEditText(n + 4, RotationTrackText3D(position));
    EditChange(n + 4);
  } else if (n >= 6 && n <= 11) {
    EyeAngleFromEdit = false;
    const double reference = view_.ReferenceView3D[static_cast<std::size_t>(n - 6)];
    SetEditText(n - 5, ViewTrackText3D(reference, position));
    EditChange(n - 5);
  }
}

void Window3D::SetEyeAngleFromBar(int position) {
  TData3Dplot& p = state_.Plot3D;
  // The next paint writes the angle into the box.
  if (p.EyeAngleToEdit) return;
  // Measured from the kept base and not from the angle in use, so moving back to 15 restores the
  // base instead of compounding the changes.
  const double used = EyeAngleFromTrack3D(eyeAngleBase_, position);
  p.EyeAngleUsed3D = used;
  SetEditText(10, FormatFixed(used / std::numbers::pi * 180.0, 5, 3));
  // The bar keeps its base through the paint that shows the new angle.
  EyeAngleFromEdit = false;
  // The box's change, with the angle itself rather than its three decimals.
  p.ViewEditsChanged = true;
  ResetZoomAndRepaint3D();
  p.UserViewFixed[EyeAngleFixed] = true;
  p.CameraShown = false;
}

void Window3D::PlaneView(int plane) {
  // Under the lock EditChange sets its flag alone, so the camera is not moved to a half-written
  // view. ApplyViewBoxes is called directly at the end and takes the boxes in one go.
  ViewEditsLocked = true;
  Rescale();
  for (const auto& [n, text] :
       PlaneViewBoxes3D(plane, state_.Plot3D.ModelCentre3D, state_.Plot3D.LastDefaultEye3D)) {
    SetEditText(n, text);
    EditChange(n);
  }
  state_.Plot3D.ViewEditsChanged = true;
  ApplyViewBoxes();
  ViewEditsLocked = false;
}

// ---- The rotation animation ---------------------------------------------------------------------

void Window3D::RotationButtonClick(int axis) {
  const char* name = RotationButtons[axis];
  if (!ButtonDown(name)) {
    parts_["Label17"]->setEnabled(false);
    parts_["TrackBar1"]->setEnabled(false);
    state_.Plot3D.ViewEditsChanged = false;
    return;
  }
  // An input mode that is down keeps the rotation from starting: the button is raised again and
  // warning 4498 is shown.
  for (const char* input : {"FEMenuSpeedButton2", "SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton13",
                            "SpeedButton18", "SpeedButton26"})
    if (ButtonDown(input)) {
      SetButtonDown(name, false);
      ui_.Show(MessageKind::Warning, 4498, Text(4498));
      return;
    }
  const int* boxes = RotationBoxes[axis];
  // Angle and radius are taken from the boxes here alone, so coordinates typed across the axis
  // during the rotation are overwritten by the next tick.
  RotationAngles3D[static_cast<std::size_t>(axis)] =
      StartRotation3D(BoxValue3D(EditText(boxes[0])), BoxValue3D(EditText(boxes[1])));
  parts_["Label17"]->setEnabled(true);
  parts_["TrackBar1"]->setEnabled(true);
  state_.Plot3D.ViewEditsChanged = true;
}

void Window3D::RotationTimer(int axis) {
  try {
    if (!ButtonDown(RotationButtons[axis])) return;
    QTimer* timer = timers_[static_cast<std::size_t>(RotationTimers[axis])];
    // Set on each tick with the button down, so a moved speed bar takes effect without a restart;
    // speed 500 gives 501 ms.
    timer->setInterval(RotationInterval3D(static_cast<QSlider*>(parts_["TrackBar1"])->value()));
    // A tick during a paint is left out, so that slow frames never queue up.
    if (painting_ || timerTickRunning_) return;
    // The flag is shared with PanWhileArrowHeld, so a rotation tick and a pan do not nest.
    timerTickRunning_ = true;
    const auto [first, second] = RotationTick3D(RotationAngles3D[static_cast<std::size_t>(axis)]);
    const int* boxes = RotationBoxes[axis];
    SetEditText(boxes[0], FormatFixed(first, 8, 3));
    SetEditText(boxes[1], FormatFixed(second, 8, 3));
    // Both boxes changed: one application of the boxes, one paint.
    state_.Plot3D.ViewEditsChanged = true;
    if (!ViewEditsLocked) ApplyViewBoxes();
  } catch (const std::exception&) {
  }
  // Reached after an exception too; otherwise one failed paint would stop both rotation and
  // panning for good.
  timerTickRunning_ = false;
}

// ---- The up-down scales ------------------------------------------------------------------------

void Window3D::StepPictureScale(int position) {
  // This handler and the next three write the same SectionHeightScale, so the one used last
  // decides.
  const double v = SectionScaleOfUpDown1(position);
  job_.PlotLayout3D.SectionHeightScale = v;
  auto* box = static_cast<QLineEdit*>(parts_["Edit15"]);
  box->setText(Q(FormatFixed(v, 5, 3)));
  FormPaint();
}

void Window3D::SetPictureScale() {
  double v = 0.0;
  const std::string text = static_cast<QLineEdit*>(parts_["Edit15"])->text().trimmed().toStdString();
  // Unreadable text counts as 1.0 here, whereas SetSectionHeightScale keeps the old value.
  if (!ParseReal(text, v) || !std::isfinite(v)) v = 1.0;
  job_.PlotLayout3D.SectionHeightScale = v;
  FormPaint();
}

void Window3D::StepSectionHeightScale(int position) {
  const double v = ScaleStepOfUpDown2(UpDownScale, position);
  job_.PlotLayout3D.SectionHeightScale = v;
  if (state_.PlotKind == PlotGeometry || state_.PlotKind == PlotEigenmodes3D)
    static_cast<QLineEdit*>(parts_["MaskEdit1"])->setText(Q(FormatFixed(v, 6, 3)));
  FormPaint();
}

void Window3D::SetSectionHeightScale() {
  double v = 0.0;
  const std::string text = static_cast<QLineEdit*>(parts_["MaskEdit1"])->text().trimmed().toStdString();
  if (!ParseReal(text, v) || !std::isfinite(v)) return;
  job_.PlotLayout3D.SectionHeightScale = v;
  if (!state_.Display.SavePictureMode && v > 1.0) FormPaint();
}

void Window3D::StepDisplacementFactor(int position) {
  double& base = view_.DisplacementFactorBase;
  auto* box = static_cast<QLineEdit*>(parts_["Edit12"]);
  // Zero means that no base is taken yet: the factor in Edit12 becomes the base and the control
  // returns to 15.
  if (base == 0.0) {
    base = BoxValue3D(box->text().toStdString());
    auto* control = static_cast<QSpinBox*>(parts_["UpDown3"]);
    // Without the blocker setValue would emit valueChanged and run this handler again from inside
    // itself.
    const QSignalBlocker block(control);
    control->setValue(15);
    upDownLast_[3] = 15;
  }
  // The multiplier is the one UpDown2 doubles and halves. Base 30 and multiplier 1 at position 15
  // give 30 x 16/15 = 32.000.
  const double v = DisplacementOfUpDown3(base, UpDownScale.Multiplier, position);
  // The box's own change handler takes the factor and paints.
  box->setText(Q(FormatFixed(v, 8, 3)));
}

// ---- Marks, tabs and help ----------------------------------------------------------------------------

void Window3D::MarkChosenBeam() {
  auto* box = static_cast<QComboBox*>(parts_["ComboBox1"]);
  // A list item counts while its text still stands in the edit line; after something else is
  // typed, -1 makes MarkNumber3D read the typed number.
  const int item = box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == box->currentText()
                       ? box->currentIndex()
                       : -1;
  const int beam = MarkNumber3D(item, box->currentText().toStdString(), job_.BeamCount);
  // Beams are passed counted from 0, whereas MarkChosenNode passes the node number counted from 1.
  RepaintMarkBeam3D(beam - 1);
  auto* other = static_cast<QComboBox*>(parts_["ComboBox2"]);
  other->setCurrentIndex(-1);
  other->setEditText(QString());
}

void Window3D::MarkChosenNode() {
  auto* box = static_cast<QComboBox*>(parts_["ComboBox2"]);
  const int item = box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == box->currentText()
                       ? box->currentIndex()
                       : -1;
  const int node = MarkNumber3D(item, box->currentText().toStdString(), job_.NodeCount);
  RepaintMarkNode3D(node);
  auto* other = static_cast<QComboBox*>(parts_["ComboBox1"]);
  other->setCurrentIndex(-1);
  other->setEditText(QString());
}

void Window3D::ChooseCaseFromBox(int index) {
  tabSet_->setCurrentIndex(index);
}

void Window3D::ShowCaseTabHint(int tab) {
  SetScreenCursor(ScreenCursor3D::Default);
  try {
    const bool base = static_cast<QAbstractButton*>(parts_["RadioButton1"])->isChecked() ||
                      parts_["RadioButton1"]->isHidden();
    const std::optional<std::string> hint =
        CaseTabHint3D(job_, base, tab, earthquakeTabCount_ > 0, state_.PlotKind);
    // No hint leaves the previous tool tip standing, while an empty hint clears it.
    if (hint) tabSet_->setToolTip(Q(*hint));
  } catch (const std::exception&) {
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

void Window3D::FormMouseMove() {
  HelpContext3D = HelpContextOf3D(state_.PlotKind, ViewForModes().Results, state_.AnimateEigenmodes);
  SetScreenCursor(ScreenCursor3D::Default);
}

void Window3D::ShowHelpContext() {
  // An installed help service goes first. The free function needs its namespace, because the
  // member of the same name hides it.
  if (services_.showHelp)
    services_.showHelp(HelpContext3D);
  else
    ::quorv::ShowHelpContext(HelpContext3D);
}

void Window3D::ShowViewHelp() {
  if (services_.showHelp)
    services_.showHelp(3040);
  else
    ::quorv::ShowHelpContext(3040);
}

// ---- The arrows held and the timers --------------------------------------------------------------

void Window3D::ArrowHeld(PanDirection3D direction, bool held) {
  // The slots run Left, Right, Up, Down, as `order` in PanWhileArrowHeld does; the enum's own
  // order differs, so a cast would mix up the arrows.
  const std::size_t k = direction == PanDirection3D::Left    ? 0
                        : direction == PanDirection3D::Right ? 1
                        : direction == PanDirection3D::Up    ? 2
                                                             : 3;
  arrowHeld_[k] = held;
  if (held) state_.Plot3D.UserViewFixed[EyeAngleFixed] = true;
}

void Window3D::PanWhileArrowHeld() {
  // The tick is dropped rather than put off; an arrow still held is tried again at the next tick,
  // 100 ms later.
  if (painting_ || timerTickRunning_) return;
  timerTickRunning_ = true;
  try {
    const PanDirection3D order[] = {PanDirection3D::Left, PanDirection3D::Right, PanDirection3D::Up,
                                    PanDirection3D::Down};
    for (std::size_t k = 0; k < 4; ++k)
      if (arrowHeld_[k]) Pan(order[k]);
  } catch (const std::exception&) {
  }
  timerTickRunning_ = false;
}

void Window3D::StepEigenmodeAnimation() {
  // A frame that throws is dropped without a message.
  try {
    animation_->Tick();
  } catch (const std::exception&) {
  }
}

}  // namespace quorv
