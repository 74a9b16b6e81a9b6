// The 3D window as a graphical editor: the tool buttons that are its input
// modes with the menu items that mirror them, the caption and picture hint
// of the mode, "New node:", and the mouse over the picture (the press that
// starts a drag, the move that finds what lies under the cursor, the
// cursors and the rubber band).
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <array>
#include <exception>
#include <string>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "plotwindow2d/result_beam_pick_2d.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/beam_snap_window_3d.h"
#include "view3d/ui/cursors_3d.h"
#include "view3d/ui/lattice_window_3d.h"
#include "view3d/ui/window_3d_click.h"
#include "view3d/ui/window_3d.h"
#include "view3d/view_commands_3d.h"

namespace quorv {

namespace {

// Eye angle among the fixed view values.
constexpr std::size_t FixedEyeAngle = 9;

// Buttons of one panel and group exclude each other; an "all up" group may
// have none down.
struct ModeGroup3D {
  // Shorter groups leave their last slots null, so a loop over the members has to test for null
  // before it compares or looks up a name.
  std::array<const char*, 6> members;
  bool allUp;
};
// A button missing from this table has no exclusion at all: ModeButtonClicked returns early for it
// and SetButtonDown changes that button alone.
constexpr ModeGroup3D ModeGroups[] = {
    {{"SpeedButton1", "FEMenuSpeedButton2", "SpeedButton3", "SpeedButton4"}, true},
    {{"SpeedButton5", "SpeedButton6"}, true},
    {{"SpeedButton13"}, true},
    {{"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17"}, false},
    {{"SpeedButton18"}, true},
    {{"SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22", "SpeedButton23", "SpeedButton24"},
     false},
    {{"SpeedButton26"}, true},
    {{"SpeedButton27", "SpeedButton28", "SpeedButton29"}, true},
};

// Returns a pointer into the constant table, so it stays valid for the whole run, or null for a
// button outside the groups.
const ModeGroup3D* GroupOf(std::string_view name) {
  for (const ModeGroup3D& g : ModeGroups)
    for (const char* m : g.members)
      if (m != nullptr && name == m) return &g;
  return nullptr;
}

// The position in this array is the load kind handed to LoadKindClick and the index in
// ModeButtons3D::LoadKinds, so the order must not change on its own.
constexpr const char* LoadKindButtons[] = {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17"};
// The position is the component index: ComponentClick computes its caption number from it, and
// ModeButtons fills Components in the same order.
constexpr const char* ComponentButtons[] = {"SpeedButton19", "SpeedButton20", "SpeedButton21",
                                            "SpeedButton22", "SpeedButton23", "SpeedButton24"};

}  // namespace

// ---- The buttons ------------------------------------------------------------------------------

void Window3D::ConnectModeButtons() {
  // Settles the group first and runs the mode's own handler second, so each handler can read
  // ButtonDown and find the final state. The name is copied into a std::string because the lambda
  // outlives this call.
  const auto on = [this](const char* name, std::function<void()> handler) {
    auto* b = static_cast<QToolButton*>(parts_[name]);
    connect(b, &QToolButton::clicked, this, [this, n = std::string(name), handler = std::move(handler)] {
      ModeButtonClicked(n);
      if (handler) handler();
    });
  };
  on("SpeedButton1", [this] { ApplyBeamInputMode(); });
  // A click on the button also pops up the lattice menu, which is what the true asks for.
  on("FEMenuSpeedButton2", [this] { ApplyLatticeNodeMode(true); });
  on("SpeedButton3", [this] { ApplySupportInputMode(); });
  on("SpeedButton4", [this] { ApplyHingeInputMode(); });
  on("SpeedButton5", [this] { ChooseFixedSupport(); });
  on("SpeedButton6", [this] { ChoosePinnedSupport(); });
  on("SpeedButton13", [this] { ApplyBeamLoadMode(); });
  for (int k = 0; k < 4; ++k) on(LoadKindButtons[k], [this, k] { LoadKindClick(k); });
  on("SpeedButton18", [this] { ApplyNodalLoadMode(); });
  for (int c = 0; c < 6; ++c) on(ComponentButtons[c], [this, c] { ComponentClick(c); });
  on("SpeedButton26", [this] { ApplyTapeMeasureMode(); });
  // These three have no handler; a click only changes which of them is down.
  for (const char* name : {"SpeedButton27", "SpeedButton28", "SpeedButton29"}) on(name, nullptr);
  // SpeedButton2, SpeedButton25 and Button1 start an action instead of holding a mode, so they
  // bypass ModeButtonClicked.
  connect(static_cast<QToolButton*>(parts_["SpeedButton2"]), &QToolButton::clicked, this,
          [this] { OpenSpaceGeneration(); });
  connect(static_cast<QToolButton*>(parts_["SpeedButton25"]), &QToolButton::clicked, this,
          [this] { OpenPlaneDrawingTool(); });
  connect(static_cast<QToolButton*>(parts_["Button1"]), &QToolButton::clicked, this,
          [this] { AddNodeAtTypedPoint(); });
  // Qt flips a checkable item before it emits triggered. The two support handlers read that new
  // state, while the beam and hinge handlers overwrite it with the state of their button.
  for (const char* name : {"Staafinvoermode1", "Vasteondersteuning1", "Scharnierendeondersteuning1",
                           "Invoerenscharnieren1"})
    menuItems_[name]->setCheckable(true);
  connect(menuItems_["Staafinvoermode1"], &QAction::triggered, this,
          [this] { ToggleBeamInputModeFromMenu(); });
  connect(menuItems_["Vasteondersteuning1"], &QAction::triggered, this,
          [this] { ChooseFixedSupportFromMenu(); });
  connect(menuItems_["Scharnierendeondersteuning1"], &QAction::triggered, this,
          [this] { ChoosePinnedSupportFromMenu(); });
  connect(menuItems_["Invoerenscharnieren1"], &QAction::triggered, this,
          [this] { ToggleHingeInputModeFromMenu(); });
  connect(menuItems_["Ruimtelijkegeneratie1"], &QAction::triggered, this,
          [this] { OpenSpaceGeneration(); });
}

// Qt has already toggled the button when clicked arrives, so this only corrects the outcome to fit
// the group. Example: clicking SpeedButton14 while it is down lifts it, its group may not be all
// up, and it is put down again before LoadKindClick(0) looks at it.
void Window3D::ModeButtonClicked(const std::string& name) {
  // The mouse-up of the supports button comes before its click.
  if (name == "SpeedButton3") ReleaseHingeAndFixedButtons();
  auto* b = qobject_cast<QToolButton*>(Part(name));
  const ModeGroup3D* g = GroupOf(name);
  if (b == nullptr || g == nullptr) return;
  if (!b->isChecked() && !g->allUp) {
    // The last one down of a group that cannot be all up stays down.
    const QSignalBlocker block(b);
    b->setChecked(true);
  }
  // Pressing goes through SetButtonDown because that lifts the other members; a button that has
  // just come up leaves them alone.
  if (b->isChecked()) SetButtonDown(name, true);
}

// A part that is absent or is no button counts as up.
bool Window3D::ButtonDown(std::string_view name) const {
  auto* b = qobject_cast<QAbstractButton*>(Part(name));
  return b != nullptr && b->isChecked();
}

// Sets the state without running any mode handler: those hang on clicked, which setChecked does
// not emit, and the blocker also silences toggled. A caller that wants the panels and caption to
// follow must call the Apply method itself. Lifting a button does not enforce the "not all up"
// rule; only a click does.
void Window3D::SetButtonDown(std::string_view name, bool down) {
  auto* b = qobject_cast<QAbstractButton*>(Part(name));
  if (b == nullptr) return;
  {
    const QSignalBlocker block(b);
    b->setChecked(down);
  }
  // Only pressing affects the group. Pressing SpeedButton4, for instance, lifts SpeedButton1,
  // FEMenuSpeedButton2 and SpeedButton3, but their leave branches do not run.
  if (!down) return;
  if (const ModeGroup3D* g = GroupOf(name))
    for (const char* m : g->members)
      if (m != nullptr && name != m)
        if (auto* other = qobject_cast<QAbstractButton*>(Part(m))) {
          const QSignalBlocker block(other);
          other->setChecked(false);
        }
}

// Takes a snapshot of the buttons, so the hint and cursor-move functions can decide on plain
// values without touching widgets.
ModeButtons3D Window3D::ModeButtons() const {
  ModeButtons3D b;
  b.Beams = ButtonDown("SpeedButton1");
  b.Lattice = ButtonDown("FEMenuSpeedButton2");
  b.Supports = ButtonDown("SpeedButton3");
  b.Fixed = ButtonDown("SpeedButton5");
  b.Pinned = ButtonDown("SpeedButton6");
  b.Hinges = ButtonDown("SpeedButton4");
  b.BeamLoads = ButtonDown("SpeedButton13");
  for (std::size_t k = 0; k < 4; ++k) b.LoadKinds[k] = ButtonDown(LoadKindButtons[k]);
  b.NodalLoads = ButtonDown("SpeedButton18");
  for (std::size_t c = 0; c < 6; ++c) b.Components[c] = ButtonDown(ComponentButtons[c]);
  b.Measure = ButtonDown("SpeedButton26");
  return b;
}

// The companion snapshot of plot, panels and other windows. A service callback that was not
// supplied reads as false.
WindowView3D Window3D::ViewForModes() const {
  WindowView3D w;
  w.PlotKind = state_.PlotKind;
  w.Results = state_.Display.ResultPlot3D;
  w.ShowBaseCases = state_.Work.ShowBaseCases;
  w.SupportKindsVisible = PartVisible("Panel4");
  w.BeamLoadKindsVisible = PartVisible("Panel9");
  w.DragStripVisible = PartVisible("Panel14");
  w.PerBeamWindowOpen = services_.perBeamWindowOpen && services_.perBeamWindowOpen();
  w.EnvelopeWindowOpen = EnvelopeWindow2D().IsOpen();
  w.CombinationBeamMode = services_.combinationBeamMode && services_.combinationBeamMode();
  w.ValuesAtCursor = view_.ForceTypeValuesAtCursor;
  w.PlotForTextInsert = view_.PlotForTextInsert;
  w.GenerationWindowOpen = services_.generationWindowOpen && services_.generationWindowOpen();
  return w;
}

// Only shows the message. The callers carry on after it, so the button stays down and the rest of
// the mode is still set up.
void Window3D::Refuse(int text) {
  ui_.Show(MessageKind::Error, text, Text(text));
}

void Window3D::SetCaptionText(int text) {
  setWindowTitle(T(text));
}

// ---- The handlers ---------------------------------------------------------------------------

void Window3D::ApplyBeamInputMode() {
  SaveViewNow();
  SetButtonDown("SpeedButton27", false);
  const bool down = ButtonDown("SpeedButton1");
  // With fewer than two nodes the caption and menu items are left as they are, but the panel and
  // picture changes further down still run. TrackPictureCursor recomputes the same flag on each
  // mouse move.
  if (job_.NodeCount < 2) {
    flags_.TwoNodesPresent = false;
    if (down) Refuse(3480);
  } else {
    flags_.TwoNodesPresent = true;
    menuItems_["Vasteondersteuning1"]->setChecked(false);
    menuItems_["Scharnierendeondersteuning1"]->setChecked(false);
    // Pressing SpeedButton1 has already lifted SpeedButton3 through their group, so on entering
    // the mode this hides the support kinds.
    SetPanelVisible("Panel4", ButtonDown("SpeedButton3"));
    SetCaptionText(down ? 3467 : 3385);
    menuItems_["Staafinvoermode1"]->setChecked(down);
    // The tape measure sits in a group of its own, so no other mode lifts it by exclusion; each
    // has to do it by name.
    SetButtonDown("SpeedButton26", false);
  }
  auto* label18 = static_cast<QLabel*>(parts_["Label18"]);
  if (down) {
    // SpeedButton5 belongs to another group than SpeedButton1, so the group rule would leave it
    // down.
    for (const char* name : {"SpeedButton3", "SpeedButton4", "SpeedButton5"}) SetButtonDown(name, false);
    SetPanelVisible("Panel14", true);
    SetPanelVisible("Panel17", true);
    parts_["Image4"]->show();
    parts_["Image3"]->hide();
    label18->setText(T(4354));
    canvas_.SmoothLines = false;
    // The global pointer tells whether the snap window is open, which keeps a repeated call from
    // opening a second one.
    if (!SnapGrootteStaaf) {
      BeamSnapServices s{&state_.Display, &ui_, &settings_, services_.store};
      OpenBeamSnapWindow(s, job_.UnitSystem, this);
    }
  } else {
    SetPanelVisible("Panel17", false);
    parts_["Image4"]->hide();
    parts_["Image3"]->show();
    label18->setText(T(4083));
    if (SnapGrootteStaaf) CloseBeamSnapWindow();
    // No line is being drawn any more.
    ClearOverlay();
  }
}

// The button holds the real state and the menu item copies it. Since SetButtonDown fires no click,
// the mode has to be applied here by hand.
void Window3D::ToggleBeamInputModeFromMenu() {
  SetButtonDown("SpeedButton1", !ButtonDown("SpeedButton1"));
  menuItems_["Staafinvoermode1"]->setChecked(ButtonDown("SpeedButton1"));
  ApplyBeamInputMode();
}

// SpeedButton5 is not in the group of SpeedButton3, so the click's own group handling would not
// lift it.
void Window3D::ReleaseHingeAndFixedButtons() {
  SetButtonDown("SpeedButton4", false);
  SetButtonDown("SpeedButton5", false);
}

void Window3D::ApplySupportInputMode() {
  SetButtonDown("SpeedButton27", false);
  // Shown first and hidden again in the branch that enters the mode, so only leaving it keeps
  // Panel14 visible.
  SetPanelVisible("Panel14", true);
  if (ButtonDown("SpeedButton3")) {
    if (job_.NodeCount < 2) Refuse(3481);
    SetPanelVisible("Panel4", true);
    // Fixed is the starting kind each time the mode is entered; pressing it also lifts
    // SpeedButton6, and the menu item is checked to match.
    SetButtonDown("SpeedButton5", true);
    menuItems_["Vasteondersteuning1"]->setChecked(true);
    SetPanelVisible("Panel14", false);
    SetCaptionText(3469);
    SetButtonDown("SpeedButton26", false);
    SetPanelVisible("Panel17", true);
  } else {
    SetButtonDown("SpeedButton5", false);
    SetButtonDown("SpeedButton6", false);
    SetPanelVisible("Panel4", false);
    menuItems_["Vasteondersteuning1"]->setChecked(false);
    SetCaptionText(3385);
    SetPanelVisible("Panel17", false);
  }
}

// Both kinds may be up, so the item copies the button instead of being set to true: a second click
// on SpeedButton5 lifts it and unchecks the item.
void Window3D::ChooseFixedSupport() {
  menuItems_["Vasteondersteuning1"]->setChecked(ButtonDown("SpeedButton5"));
  menuItems_["Scharnierendeondersteuning1"]->setChecked(false);
}

void Window3D::ChoosePinnedSupport() {
  menuItems_["Scharnierendeondersteuning1"]->setChecked(ButtonDown("SpeedButton6"));
  menuItems_["Vasteondersteuning1"]->setChecked(false);
}

void Window3D::ChooseFixedSupportFromMenu() {
  // The item was flipped before triggered arrived, so this is the state the user just chose, not
  // the one before the click.
  const bool checked = menuItems_["Vasteondersteuning1"]->isChecked();
  SetButtonDown("SpeedButton3", checked);
  SetButtonDown("SpeedButton5", checked);
  SetButtonDown("SpeedButton6", !checked);
  if (checked) menuItems_["Scharnierendeondersteuning1"]->setChecked(false);
  // Done last because the panel follows SpeedButton3, which was set from the menu item above.
  SetPanelVisible("Panel4", ButtonDown("SpeedButton3"));
}

void Window3D::ChoosePinnedSupportFromMenu() {
  const bool checked = menuItems_["Scharnierendeondersteuning1"]->isChecked();
  SetButtonDown("SpeedButton3", checked);
  SetButtonDown("SpeedButton6", checked);
  SetButtonDown("SpeedButton5", !checked);
  if (checked) menuItems_["Vasteondersteuning1"]->setChecked(false);
  SetPanelVisible("Panel4", ButtonDown("SpeedButton3"));
}

void Window3D::ApplyHingeInputMode() {
  SetButtonDown("SpeedButton27", false);
  // Entering hinge mode has lifted SpeedButton3 through the group, so this puts the support kinds
  // away.
  SetPanelVisible("Panel4", ButtonDown("SpeedButton3"));
  SetPanelVisible("Panel14", true);
  if (ButtonDown("SpeedButton4")) {
    if (job_.BeamCount < 1) Refuse(3482);
    menuItems_["Invoerenscharnieren1"]->setChecked(true);
    SetPanelVisible("Panel14", false);
    SetCaptionText(3471);
    SetButtonDown("SpeedButton26", false);
    SetPanelVisible("Panel17", true);
  } else {
    menuItems_["Invoerenscharnieren1"]->setChecked(false);
    SetCaptionText(3385);
    SetPanelVisible("Panel17", false);
  }
}

// Works as the beam item does: toggle the button, copy its state to the item, then apply the mode.
void Window3D::ToggleHingeInputModeFromMenu() {
  SetButtonDown("SpeedButton4", !ButtonDown("SpeedButton4"));
  menuItems_["Invoerenscharnieren1"]->setChecked(ButtonDown("SpeedButton4"));
  ApplyHingeInputMode();
}

void Window3D::ApplyLatticeNodeMode(bool menuAt) {
  SetButtonDown("SpeedButton27", false);
  auto* label18 = static_cast<QLabel*>(parts_["Label18"]);
  if (ButtonDown("FEMenuSpeedButton2")) {
    // Pressing this button lifts the beam button without running its leave branch, so the snap
    // window that beam mode opened must be closed here.
    if (SnapGrootteStaaf) CloseBeamSnapWindow();
    SetCaptionText(4200);
    SetButtonDown("SpeedButton26", false);
    SetPanelVisible("Panel17", true);
    SetPanelVisible("Panel14", true);
    parts_["Image4"]->show();
    parts_["Image3"]->hide();
    label18->setText(T(4355));
    if (menuAt) {
      QWidget* sender = parts_["FEMenuSpeedButton2"];
      // Places the menu 100 pixels right of the button's left edge and 10 below its bottom: a
      // button 24 high at (40, 5) gives (140, 39) in window coordinates, which popup needs mapped
      // to the screen.
      const QPoint at = sender->mapTo(this, QPoint(0, 0)) + QPoint(100, sender->height() + 10);
      latticeMenu_->popup(mapToGlobal(at));
    }
    // Set on every entry from the present counts: 12 nodes give 11, and the clamp turns the -1 of
    // an empty job into 0.
    view_.LatticeStartNode = std::max(job_.NodeCount - 1, 0);
    view_.LatticeStartBeam = std::max(job_.BeamCount - 1, 0);
  } else {
    SetCaptionText(3385);
    SetPanelVisible("Panel14", true);
    SetPanelVisible("Panel17", false);
    parts_["Image4"]->hide();
    parts_["Image3"]->show();
    label18->setText(T(4083));
    FormPaint();
  }
}

// Needs both the beam-load button and some load kind down, so it has to be called again after
// either changes.
void Window3D::ShowPanel14ForBeamLoads() {
  bool kind = false;
  for (const char* name : LoadKindButtons) kind = kind || ButtonDown(name);
  SetPanelVisible("Panel14", ButtonDown("SpeedButton13") && kind);
}

void Window3D::ApplyBeamLoadMode() {
  SetButtonDown("SpeedButton27", false);
  parts_["RadioGroup1"]->setEnabled(true);
  const int kind = state_.PlotKind;
  const bool loadPlots = kind == PlotBeamLoads || kind == PlotNodalLoads;
  if (ButtonDown("SpeedButton13")) {
    SetPanelVisible("Panel9", true);
    SetPanelVisible("Panel17", true);
    if (job_.BeamCount < 1) Refuse(3485);
    // This survives the LoadKindClick(0) below: with SpeedButton16 down SpeedButton14 is up, and
    // then that call neither enables the group nor sets a caption.
    if (ButtonDown("SpeedButton16")) parts_["RadioGroup1"]->setEnabled(false);
    LoadKindClick(0);
    // In the two load plots Panel2 gives way while the mode is on and comes back in the other
    // branch; in other plots it is not touched.
    if (loadPlots) SetPanelVisible("Panel2", false);
  } else {
    SetPanelVisible("Panel9", false);
    SetPanelVisible("Panel17", false);
    if (loadPlots) SetPanelVisible("Panel2", true);
  }
  ShowPanel14ForBeamLoads();
  bool anyKind = false;
  for (const char* name : LoadKindButtons) anyKind = anyKind || ButtonDown(name);
  // Without a kind down the first one becomes the choice, so the mode does not go on without a
  // load kind.
  if (ButtonDown("SpeedButton13") && !anyKind) SetButtonDown("SpeedButton14", true);
}

void Window3D::LoadKindClick(int kind) {
  // Indexed by load kind. The 0 for kind 2 is a filler that is never used, because that kind takes
  // the branch without a caption.
  constexpr int captions[] = {3486, 3487, 0, 3489};
  const bool down = ButtonDown(LoadKindButtons[kind]);
  if (kind == 2) {
    // A temperature load has no direction.
    parts_["RadioGroup1"]->setEnabled(!down);
  } else if (down) {
    parts_["RadioGroup1"]->setEnabled(true);
    SetCaptionText(captions[kind]);
  }
  ShowPanel14ForBeamLoads();
}

void Window3D::ApplyNodalLoadMode() {
  if (ButtonDown("SpeedButton18")) {
    SetPanelVisible("Panel11", true);
    state_.Plot3D.UserViewFixed[FixedEyeAngle] = true;
    if (job_.NodeCount < 1) Refuse(3490);
    SetPanelVisible("Panel14", true);
    SetPanelVisible("Panel17", true);
  } else {
    // SpeedButton18 is already up here, so the hint and caption are worked out from the buttons
    // that remain.
    RefreshModeHint3D();
    SetPanelVisible("Panel11", false);
    SetPanelVisible("Panel14", false);
    SetPanelVisible("Panel17", false);
    SetPictureCursor(CursorDefault3D);
  }
}

void Window3D::ComponentClick(int component) {
  // The captions lie two apart: component 0 gives 3491, component 3 gives 3497 and component 5
  // gives 3501.
  if (ButtonDown(ComponentButtons[component])) SetCaptionText(3491 + 2 * component);
}

void Window3D::ApplyTapeMeasureMode() {
  const bool down = ButtonDown("SpeedButton26");
  SetCaptionText(down ? 4501 : 3385);
  if (down) {
    // Excluded by name because the tape measure shares no group with these modes. Their handlers
    // do not run, so what else must stop is reset below.
    for (const char* name : {"FEMenuSpeedButton2", "SpeedButton1", "SpeedButton3", "SpeedButton4"})
      SetButtonDown(name, false);
    SetPanelVisible("Panel14", false);
    hits_.DragBeamProperties = false;
    view_.BeamDrawingNotMeasure = false;
    flags_.RubberBandActive3D = false;
    // In the beam-load plot the load button is held down while measuring and lifted again on
    // leaving, both times without running ApplyBeamLoadMode.
    if (state_.PlotKind == PlotBeamLoads) SetButtonDown("SpeedButton13", true);
  } else {
    SetPictureCursor(CursorDefault3D);
    SetPanelVisible("Panel14", true);
    view_.BeamDrawingNotMeasure = true;
    ClearOverlay();
    ResetZoomAndRepaint3D();
    if (state_.PlotKind == PlotBeamLoads) {
      SetButtonDown("SpeedButton13", false);
      SetPanelVisible("Panel9", false);
    }
  }
}

void Window3D::OpenSpaceGeneration() {
  SetButtonDown("SpeedButton27", false);
  if (WaardeCoordinaat) WaardeCoordinaat->close();
  SetButtonDown("SpeedButton3", false);
  SetPanelVisible("Panel4", false);
  // The two tools lock each other out: this one disables the button of the plane drawing tool, and
  // OpenPlaneDrawingTool disables SpeedButton2.
  SetButtonEnabled("SpeedButton25", false);
  if (services_.setItemEnabled) services_.setItemEnabled("Staafeigenschappen1", true);
  if (services_.closeClickedBeamProperties) services_.closeClickedBeamProperties();
  // The opener closes an open generation window before it makes the new one.
  if (services_.openGenerationWindow) services_.openGenerationWindow();
}

void Window3D::OpenPlaneDrawingTool() {
  SetButtonDown("SpeedButton27", false);
  if (WaardeCoordinaat) WaardeCoordinaat->close();
  if (services_.openDrawIn2DTool) services_.openDrawIn2DTool(this);
  SetButtonEnabled("SpeedButton2", false);
}

void Window3D::AddNodeAtTypedPoint() {
  std::array<double, 3> c{};
  const char* boxes[] = {"Edit11", "Edit13", "Edit14"};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string text = static_cast<QLineEdit*>(parts_[boxes[k]])->text().trimmed().toStdString();
    double v = 0.0;
    // Text that does not parse, and values such as infinity, count as 0. With 2.5, unreadable text
    // and 1 in the boxes the point becomes (2.5, 0, 1).
    c[k] = ParseReal(text, v) && std::isfinite(v) ? v : 0.0;
  }
  const TypedNode3D result = AddTypedNode3D(job_, c);
  // One message for each node already at this point. The loop does not end the method; only Added
  // decides whether the job changed.
  for (std::int32_t node : result.SamePlace) {
    if (Sounds()) ui_.Beep();
    ui_.Show(MessageKind::Error, 3483, Text(3483) + std::to_string(node));
  }
  if (result.Full) ui_.Show(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
  // Past this point the job has a new node, so it is marked unsaved and the caption, list, picture
  // and listeners are brought up to date.
  if (!result.Added) return;
  state_.JobSaved = false;
  // The caption names the node that would come next: with 8 nodes now in the job it shows 9.
  SetNewNodeCaption(Text(3150) + std::to_string(job_.NodeCount + 1));
  RefillNodeList();
  FormPaint();
  if (services_.nodeCountChanged) services_.nodeCountChanged();
}

void Window3D::RefreshModeHint3D() {
  // The qualifier is needed: inside the member the plain name would find the member itself and not
  // the free function.
  const ModeHint3D m = quorv::RefreshModeHint3D(ModeButtons(), ViewForModes());
  // A caption of 0 means leave the title as it is, and KeepHint does the same for the hint.
  if (m.Caption != 0) SetCaptionText(m.Caption);
  if (!m.KeepHint) {
    pictureHint_ = QString::fromStdString(m.Hint);
    hintColour_ = m.Colour;
    image1_->setToolTip(pictureHint_);
  }
}

// ---- The mouse --------------------------------------------------------------------------------

void Window3D::ShowPictureHint(const QString& hint, HintColour3D colour, QPoint at) {
  // Kept as well as shown, because TrackPictureCursor passes the current hint to the next cursor
  // move.
  pictureHint_ = hint;
  hintColour_ = colour;
  image1_->setToolTip(hint);
  if (hint.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  QPalette p = QToolTip::palette();
  if (colour != HintColour3D::Normal) {
    p.setColor(QPalette::ToolTipBase, colour == HintColour3D::Aqua ? QColor(0, 255, 255) : QColor(255, 255, 0));
    p.setColor(QPalette::ToolTipText, Qt::black);
  } else {
    // The tooltip palette is shared by the whole application, so a normal hint has to put the
    // default back or the last colour would stick.
    p = QApplication::palette();
  }
  QToolTip::setPalette(p);
  if (image1_->isVisible()) QToolTip::showText(image1_->mapToGlobal(at), hint, image1_);
}

// Qt keeps override cursors on a stack, and the held flag limits this window to one entry. Cross
// pushes, a following MultiDrag changes that entry, and Default pops it once; a second Default
// pops nothing.
void Window3D::SetScreenCursor(ScreenCursor3D cursor) {
  screenCursor_ = cursor;
  if (cursor == ScreenCursor3D::Default) {
    if (screenCursorHeld_) QGuiApplication::restoreOverrideCursor();
    screenCursorHeld_ = false;
    return;
  }
  const Qt::CursorShape shape = cursor == ScreenCursor3D::Cross       ? Qt::CrossCursor
                                : cursor == ScreenCursor3D::MultiDrag ? Qt::DragCopyCursor
                                                                      : Qt::SizeAllCursor;
  if (screenCursorHeld_) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
    screenCursorHeld_ = true;
  }
}

// This is the picture's own cursor. While SetScreenCursor holds an override, Qt shows that one
// instead, and this one appears once it is released.
void Window3D::SetPictureCursor(int cursor) {
  pictureCursor_ = cursor;
  if (cursor == CursorDefault3D)
    image1_->unsetCursor();
  else if (cursor == CursorCross3D)
    image1_->setCursor(Qt::CrossCursor);
  else
    image1_->setCursor(WindowCursor3D(cursor));
}

void Window3D::NotePicturePress(Qt::MouseButton button, QPoint at) {
  // Cleared on each press so that source and target of an earlier drag cannot carry over into the
  // new one.
  hits_.DragSourceBeam = hits_.DragTargetBeam = -2;
  hits_.DragSourceNode = hits_.DragTargetNode = -2;
  hits_.DragNodalLoads = false;
  hits_.MouseDownX3D = at.x();
  hits_.MouseDownY3D = at.y();
  // A press of another button sets this to false, and then no hint is shown.
  hits_.LeftButtonDown3D = button == Qt::LeftButton;
  if (hits_.LeftButtonDown3D) ShowPictureHint(T(3484), HintColour3D::Normal, at);
}

void Window3D::ResetPictureCursor() {
  SetScreenCursor(ScreenCursor3D::Default);
}

// Gathers the window state into one input, lets CursorMove3D decide and update hits_ and flags_,
// then carries out the feedback it returns. The widgets are changed only here, after the decision.
void Window3D::TrackPictureCursor(QPoint at) {
  bool failed = false;
  // Qt does not support exceptions passing through its event handling, so they end here. Feedback
  // applied before the throw stays applied.
  try {
    MoveInput3D in;
    in.job = &PlotJob();
    in.plot = &state_.Plot3D;
    in.buttons = ModeButtons();
    in.view = ViewForModes();
    in.ForceTypeWindowOpen = view_.ForceTypeWindowOpen;
    in.SupportReactionsChosen = view_.SupportReactionsChosen3D;
    in.ShowLoadValues3D = settings_.ShowLoadValues3D;
    in.EndValuesI = &view_.BeamEndValuesI3D;
    in.EndValuesJ = &view_.BeamEndValuesJ3D;
    in.WindowPainted = view_.WindowPainted3D;
    in.LatticeApplyPaint = view_.LatticeApplyPaint;
    in.Width = image_.width();
    in.Height = image_.height();
    in.SnapRadius = SnapRadius3D;
    const JobDisplayState& d = state_.Display;
    in.Snap = {d.SnapStaaf_Ingeschakeld, d.SnapStaaf_AardsnapGrRelatiefStaaf, d.SnapStaaf_SnapGrootte,
               settings_.SnapHalfway};
    in.Scientific = settings_.ScientificFormat;
    in.CurrentHint = pictureHint_.toStdString();
    in.Tab = tabSet_->currentIndex();
    // checkedId gives -1 when no direction is checked, which becomes direction 0.
    in.Direction = std::max(0, directions_->checkedId());
    in.results = &state_.results;
    in.Screen = screenCursor_;
    in.X = at.x();
    in.Y = at.y();
    // Must precede CursorMove3D, which receives flags_; nodes may have been added since the mode
    // was entered.
    flags_.TwoNodesPresent = job_.NodeCount >= 2;
    const MoveFeedback3D fb = CursorMove3D(in, hits_, flags_);
    if (fb.Caption != 0) SetCaptionText(fb.Caption);
    // HintSet separates "no change" from an empty hint, which would hide the tooltip.
    if (fb.HintSet) ShowPictureHint(QString::fromStdString(fb.Hint), fb.Colour, at);
    SetScreenCursor(fb.Screen);
    SetPictureCursor(fb.Picture);
    if (fb.OpenValueWindow) {
      if (services_.openValueWindow)
        services_.openValueWindow(this);
      else
        OpenValueWindow3D();
    }
    if (fb.Rotate) {
      click_->dragRotated = true;
      for (auto [n, value] : {std::pair{3, fb.Track3}, std::pair{4, fb.Track4}}) {
        auto* bar = static_cast<QSlider*>(parts_["TrackBar" + std::to_string(n)]);
        // Keeps the sliders from announcing values that the drag itself produced, which would
        // start a second view change.
        const QSignalBlocker block(bar);
        bar->setValue(value);
      }
      // Both angle boxes must be filled before ApplyViewBoxes, which takes the view from the
      // boxes.
      SetEditText(7, FormatFixed(fb.RotateX, 5, 3));
      SetEditText(8, FormatFixed(fb.RotateY, 5, 3));
      ApplyViewBoxes();
    }
    if (fb.RubberBand) {
      const QLine line(fb.RubberBandLine[0], fb.RubberBandLine[1], fb.RubberBandLine[2], fb.RubberBandLine[3]);
      const bool dotted = fb.RubberBandDotted;
      // The line and style are captured by value because the painter may call this after the
      // feedback is gone.
      SetOverlay([line, dotted](QPainter& painter) {
        painter.setPen(QPen(Qt::red, 1, dotted ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(line);
      });
    }
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) {
    if (Sounds()) ui_.Beep();
    // Reported outside the try block and through ShowLater, so the message does not open in the
    // middle of handling the mouse move.
    ShowLater({{4466, Text(4466)}});
  }
}

void Window3D::ApplyViewBoxes() {
  TData3Dplot& p = state_.Plot3D;
  // While the WaardeCoordinaat window is open the boxes are not applied and the picture is only
  // repainted.
  if (!WaardeCoordinaat) {
    for (const char* name : {"ComboBox1", "ComboBox2"})
      if (auto* box = qobject_cast<QComboBox*>(parts_[name])) box->setCurrentIndex(-1);
    p.CameraShown = false;
    ApplyViewBoxes3D(p, *this);
  }
  FormPaint();
  // Cleared after the repaint, in both cases, so the edits count as dealt with.
  p.ViewEditsChanged = false;
}

}  // namespace quorv
