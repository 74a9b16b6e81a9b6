/*
 * Keeps the state of the geometry window's buttons, menu items, panels and captions as data and
 * switches the input modes on it. A click enters through ClickButton or ClickMenu; PressButton or
 * ChooseMenuItem sets the buttons first and then runs the handler of the mode, which reads its own
 * button to tell entering from leaving. MirrorInputItems closes each click by deriving the menu's
 * ticks from the buttons, so the buttons are the state that counts. Dialogs, zooming, printing and
 * repainting are not done here but emitted as ModeEffect values.
 */
#include "draw2d/geometry_input_modes.h"

#include <array>
#include <stdexcept>

namespace quorv {
namespace {

// The buttons of the input modes. At most one is down, and all may be up. SpeedButton25, the tape
// measure, stays outside the group and releases five of these itself.
constexpr std::array<std::string_view, 7> Group1 = {
    "SpeedButton8",  "SpeedButton9",  "SpeedButton7", "SpeedButton14",
    "SpeedButton22", "SpeedButton21", "SpeedButton18"};

// Ties a support kind's button to its menu item; caption is the text number CaptionText gets for
// that kind.
struct SupportMenuItem {
  std::string_view button, menu;
  int caption;
};
// The order matters: ModeCursor pairs these entries by index with its own list of cursors.
constexpr std::array<SupportMenuItem, 5> SupportKinds = {{
    {"SpeedButton10", "Vasteopleggingen1", 2163},
    {"SpeedButton11", "Scharnierendeoplegging1", 2164},
    {"SpeedButton12", "RolopleggingXrichting1", 2165},
    {"SpeedButton13", "RolopleggingYrichting1", 2166},
    {"SpeedButton15", "Rolopleggingonderhoek1", 2168},
}};

// The menu items that toggle an input mode, with their buttons.
struct Mirror {
  std::string_view menu, button;
};
// SpeedButton18 and SpeedButton21 are in Group1 too but have no menu item, so the mirroring leaves
// them out.
constexpr std::array<Mirror, 5> InputItems = {{
    {"Grafischeinvoerknopen1", "SpeedButton8"},
    {"Grafischeinvoerstaven1", "SpeedButton9"},
    {"Opleggingen1", "SpeedButton7"},
    {"Scharnierendestaafaansluitingen1", "SpeedButton14"},
    {"Grafischeinvoeromtrekschijfelementen1", "SpeedButton22"},
}};

// Menu items that do what their button does.
constexpr std::array<Mirror, 9> ActionItems = {{
    {"INzoemen1", "SpeedButton1"},
    {"UITzoemen1", "SpeedButton2"},
    {"NaarKlembord1", "SpeedButton5"},
    {"tekenopties1", "SpeedButton4"},
    {"NaarPrinter1", "SpeedButton3"},
    {"Rasterinstellingen1", "SpeedButton6"},
    {"MarkerenStaven1", "SpeedButton24"},
    {"Markerenknopen1", "SpeedButton23"},
    {"Inlezen2Dportaal1", "SpeedButton16"},
}};

// A control that is in no table above and is not one of SpeedButton1 to SpeedButton25 must be
// listed here, or C and Control throw on its name. The SpeedButtons repeated here only get their
// default state a second time.
constexpr std::string_view OtherControls[] = {"UndoButton",
                                              "RedoButton",
                                              "PlottenGeometrie1",
                                              "Bewaren2Dportaal1",
                                              "Sluiteninvoeropleggingen1",
                                              "Markeren1",
                                              "Opennumeriekeinvoer1",
                                              "CoordinatenKnooppunten1",
                                              "LiggingStaven1",
                                              "Panel1",
                                              "Panel2",
                                              "Panel3",
                                              "DocPanel1",
                                              "DocPanel2",
                                              "DocPanel3",
                                              "Image2",
                                              "Image3",
                                              "SpeedButton17",
                                              "SpeedButton19",
                                              "SpeedButton20",
                                              "SpeedButton25"};

}  // namespace

// Registers every control with its default state, then narrows visibility and availability by the
// context. The steps build on each other: later ones override earlier ones, and the mirroring
// comes last because it reads the buttons' final state.
GeometryInputModes::GeometryInputModes(const ModeContext& context, bool& latticeOn)
    : context_(context), latticeOn_(latticeOn) {
  for (int k = 1; k <= 25; ++k) controls_["SpeedButton" + std::to_string(k)] = {};
  for (const Mirror& m : InputItems) controls_[std::string(m.menu)] = {};
  for (const Mirror& m : ActionItems) controls_[std::string(m.menu)] = {};
  for (const SupportMenuItem& k : SupportKinds) controls_[std::string(k.menu)] = {};
  for (std::string_view name : OtherControls) controls_[std::string(name)] = {};

  const ModeContext& x = context_;
  // Zoom out waits for a zoom in; the drawing options come with their dialog.
  Enable({"SpeedButton2", "UITzoemen1", "SpeedButton4", "tekenopties1"}, false);
  Enable({"UndoButton", "RedoButton", "Sluiteninvoeropleggingen1"}, false);
  // Hidden for the ordinary window; the generation mode further down shows SpeedButton16, 17, 18
  // and 21 again.
  for (std::string_view name :
       {"Panel3", "DocPanel2", "DocPanel3", "Image3", "Inlezen2Dportaal1", "Bewaren2Dportaal1",
        "SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21"})
    Show(name, false);
  // The default choices. SpeedButton10 gives supports input a kind from the start. SpeedButton19
  // does not stay down in generation mode: the node input started below runs Supports3DHandler,
  // whose leaving branch releases it.
  C("SpeedButton10").Checked = true;
  C("SpeedButton19").Checked = true;

  Show("SpeedButton14", x.StaticCalculation);
  Show("Scharnierendestaafaansluitingen1", x.StaticCalculation);
  if (x.ViewOnly && !x.GenerationMode()) {
    // The window only shows the frame; the menu offers no input either.
    for (std::string_view name :
         {"SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton14",
          "Rasterinstellingen1", "Opleggingen1", "Grafischeinvoerknopen1", "Grafischeinvoerstaven1",
          "Scharnierendestaafaansluitingen1"})
      Show(name, false);
    for (const SupportMenuItem& k : SupportKinds) Show(k.menu, false);
  }
  // Outside a 2D job there is no supports or hinge input, so the buttons, the items and the five
  // kinds all go. The caption set here is the one the generation mode has to preserve.
  if (!x.Is2DJob) {
    for (std::string_view name : {"SpeedButton7", "SpeedButton14", "Opleggingen1",
                                  "Scharnierendestaafaansluitingen1", "Sluiteninvoeropleggingen1"})
      Show(name, false);
    for (const SupportMenuItem& k : SupportKinds) Show(k.menu, false);
    CaptionText = x.PortalGenerator ? 2139 : 2140;
  }
  // Visible and Enabled both follow ShearWalls. Handlers that leave a mode restore SpeedButton22
  // from ShearWalls too, apart from the other buttons, so that it stays disabled in a job without
  // shear walls.
  for (std::string_view name : {"SpeedButton22", "Grafischeinvoeromtrekschijfelementen1"}) {
    Show(name, x.ShearWalls);
    C(name).Enabled = x.ShearWalls;
  }
  LatticeControls(false);
  if (x.GenerationMode()) {
    for (std::string_view name :
         {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21"})
      Show(name, true);
    C("SpeedButton18").Enabled = !x.PlaneTool;
    // The window opens in node input, under the caption it was given.
    const int caption = CaptionText;
    PressInGroup1("SpeedButton8", true);
    NodeInputHandler();
    CaptionText = caption;
    C("SpeedButton6").Enabled = true;
    // Drops what the handler emitted, such as the node click at the pointer: opening the window is
    // not a click.
    Effects.clear();
  }
  // Must follow the node input above, which shows Image3 and hides Image2. The window opens with
  // Image2 in either case.
  Show("Panel2", x.Is2DJob);
  Show("Image2", true);
  Show("Image3", false);
  // Comes after the general Panel2 setting so that it wins over it in a 2D job.
  if (x.ReportMode) {
    Show("Panel1", false);
    Show("Panel2", false);
  }
  MirrorInputItems();
}

const ControlState& GeometryInputModes::Control(std::string_view name) const {
  const auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
  return it->second;
}

// Looks up instead of inserting: a misspelled or unregistered name throws rather than quietly
// making a control that nothing shows.
ControlState& GeometryInputModes::C(std::string_view name) {
  const auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
  return it->second;
}

void GeometryInputModes::Enable(std::initializer_list<std::string_view> names, bool enabled) {
  for (std::string_view n : names) C(n).Enabled = enabled;
}

// Pressing releases the other six without running their handlers; releasing touches the named
// button only. Whatever a released mode left behind is up to the handler of the new one, as when
// NodeInputHandler calls Supports3DHandler.
void GeometryInputModes::PressInGroup1(std::string_view name, bool down) {
  if (down)
    for (std::string_view other : Group1) C(other).Checked = false;
  C(name).Checked = down;
}

// The tape measure is not counted: with only SpeedButton25 down this is false.
bool GeometryInputModes::AnyInputMode() const {
  for (std::string_view b : Group1)
    if (Down(b)) return true;
  return false;
}

int GeometryInputModes::SupportKindCaption() const {
  for (const SupportMenuItem& k : SupportKinds)
    if (Down(k.button)) return k.caption;
  // No kind is down after the ticked kind was chosen once more in the menu; the first kind's
  // caption then stands in.
  return 2163;
}

// The tape measure is asked first because its handler does not release SpeedButton21 or
// SpeedButton18, so it can be down together with one of them. 0 means no cursor of a mode, which
// includes SpeedButton18.
int GeometryInputModes::ModeCursor() const {
  if (Down("SpeedButton25")) return 109;
  if (Down("SpeedButton8")) return 100;
  if (Down("SpeedButton9")) return 101;
  if (Down("SpeedButton21")) return Down("SpeedButton20") ? 103 : 102;
  if (Down("SpeedButton7")) {
    // One cursor per entry of SupportKinds, in the same order: with SpeedButton12 down, k is 2 and
    // the cursor 104. A kind added to the table needs a cursor here, or the index runs past the
    // end.
    static constexpr int cursors[] = {102, 103, 104, 105, 106};
    for (std::size_t k = 0; k < SupportKinds.size(); ++k)
      if (Down(SupportKinds[k].button)) return cursors[k];
    return 102;
  }
  if (Down("SpeedButton14")) return 107;
  if (Down("SpeedButton22")) return 108;
  return 0;
}

// ---- Clicks ----------------------------------------------------------------------

void GeometryInputModes::ClickButton(std::string_view name) {
  // PressButton does not mirror by itself, because ChooseMenuItem calls it as well; the mirroring
  // thus runs once per click, after all handlers.
  PressButton(name);
  MirrorInputItems();
}

void GeometryInputModes::ClickMenu(std::string_view name) {
  ChooseMenuItem(name);
  MirrorInputItems();
}

// The menu's input items show the mode: each is ticked while its button is
// down and offered while its button is, the support kinds go with the
// supports item and the lattice item with the lattice button, whatever road
// changed the mode (a button, an item, the tape measure, a support kind).
void GeometryInputModes::MirrorInputItems() {
  for (const Mirror& m : InputItems) {
    C(m.menu).Checked = Down(m.button);
    C(m.menu).Enabled = C(m.button).Enabled;
  }
  // A support kind chosen from the menu enters supports input: offered
  // while that is, and ticked while supports input is on with that kind.
  for (const SupportMenuItem& k : SupportKinds) {
    C(k.menu).Enabled = C("SpeedButton7").Enabled;
    C(k.menu).Checked = Down("SpeedButton7") && Down(k.button);
  }
  // Hinge and wall input switch SpeedButton6 alone, so its menu item has to be brought into line
  // here.
  C("Rasterinstellingen1").Enabled = C("SpeedButton6").Enabled;
}

// Acts on the name without testing Enabled, which is left to the caller. A name that matches no
// branch changes nothing.
void GeometryInputModes::PressButton(std::string_view name) {
  for (std::string_view b : Group1) {
    if (b != name) continue;
    // The toggle comes before the handler, which takes the new state as its order: SpeedButton8 up
    // becomes down, and NodeInputHandler runs its entering branch.
    PressInGroup1(name, !Down(name));
    if (name == "SpeedButton8") NodeInputHandler();
    if (name == "SpeedButton9") BeamInputHandler();
    if (name == "SpeedButton7") SupportsHandler();
    if (name == "SpeedButton14") HingesHandler();
    if (name == "SpeedButton22") WallOutlineHandler();
    if (name == "SpeedButton21") Supports3DHandler();
    if (name == "SpeedButton18") PortalCouplingHandler();
    return;
  }
  for (const SupportMenuItem& k : SupportKinds) {
    if (k.button != name) continue;
    // The kinds exclude each other but do not toggle: pressing the one that is down leaves it
    // down.
    for (const SupportMenuItem& o : SupportKinds) C(o.button).Checked = o.button == name;
    SupportKindHandler(name);
    return;
  }
  if (name == "SpeedButton19" || name == "SpeedButton20") {
    C("SpeedButton19").Checked = name == "SpeedButton19";
    C("SpeedButton20").Checked = name == "SpeedButton20";
    return;
  }
  if (name == "SpeedButton25") {
    C(name).Checked = !Down(name);
    TapeMeasureHandler();
    return;
  }
  if (name == "SpeedButton6") {
    Emit(Down("SpeedButton8") ? ModeEffect::OpenLatticeDialog : ModeEffect::OpenSnapDialog);
  } else if (name == "SpeedButton24" || name == "SpeedButton23") {
    // Stored before the effect, which does not itself tell which of the two buttons was pressed.
    MarkMode = name == "SpeedButton24" ? 1 : 2;
    Emit(ModeEffect::OpenMarkDialog);
  } else if (name == "SpeedButton1") {
    Emit(ModeEffect::ZoomIn);
  } else if (name == "SpeedButton2") {
    Emit(ModeEffect::ZoomOut);
  } else if (name == "SpeedButton5") {
    Emit(ModeEffect::CopyToClipboard);
  } else if (name == "SpeedButton3") {
    Emit(ModeEffect::Print);
  } else if (name == "SpeedButton4") {
    Emit(ModeEffect::OpenPlotOptions);
  } else if (name == "SpeedButton16") {
    Emit(ModeEffect::LoadPortal);
  } else if (name == "SpeedButton17") {
    Emit(ModeEffect::SavePortal);
  }
}

void GeometryInputModes::ChooseMenuItem(std::string_view name) {
  for (const Mirror& m : InputItems) {
    if (m.menu != name) continue;
    // The item is its button: toggled by its own tick, a mode that the tape
    // measure released (its tick gone with it) is entered by one click.
    if (C(m.button).Enabled) PressButton(m.button);
    return;
  }
  // The kinds have their own road because choosing one may also enter or leave supports input,
  // which its button does not do.
  for (const SupportMenuItem& k : SupportKinds) {
    if (k.menu == name) {
      SupportKindMenu(name);
      return;
    }
  }
  if (name == "Sluiteninvoeropleggingen1") {
    CloseSupportsInput();
    return;
  }
  if (name == "CoordinatenKnooppunten1") Emit(ModeEffect::ShowCoordinateWindow);
  if (name == "LiggingStaven1") Emit(ModeEffect::ShowBeamWindow);
  if (name == "Bewaren2Dportaal1") Emit(ModeEffect::SavePortal);
  for (const Mirror& m : ActionItems)
    if (m.menu == name) PressButton(m.button);
}

// ---- Handlers ----------------------------------------------------------------------

void GeometryInputModes::NodeInputHandler() {
  // SpeedButton8 may just have released SpeedButton21 without its handler. With that button up,
  // this call hides DocPanel3 and turns the lattice flag on. It has to come first, since it also
  // sets the caption to 2158, which entering then replaces by 2159.
  if (context_.GenerationMode()) Supports3DHandler();
  const bool walls = context_.ShearWalls;
  if (Down("SpeedButton8")) {
    Emit(ModeEffect::Repaint);
    // The other modes are barred while this one is on; SpeedButton8 itself stays enabled as the
    // way out.
    Enable({"SpeedButton9", "SpeedButton7", "SpeedButton14", "SpeedButton22"}, false);
    LatticeControls(true);
    C("Grafischeinvoerknopen1").Checked = true;
    C("Grafischeinvoerstaven1").Enabled = false;
    ImageHintText = 2157;
    Emit(ModeEffect::NodeClickAtPointer);
    ReleaseTapeMeasure();
    UndoPanel(true);
    Label3Text = 4355;
    Show("Image3", true);
    Show("Image2", false);
    CaptionText = 2159;
  } else {
    Enable({"SpeedButton9", "SpeedButton7", "SpeedButton14", "Grafischeinvoerstaven1"}, true);
    C("SpeedButton22").Enabled = walls;
    C("Grafischeinvoerknopen1").Checked = false;
    LatticeControls(false);
    ImageHintText = 0;
    // A mode that the group released without its handler, such as the one of SpeedButton18, may
    // have left Panel2 hidden.
    Show("Panel2", true);
    UndoPanel(false);
    Label3Text = 4083;
    Show("Image3", false);
    Show("Image2", true);
    Emit(ModeEffect::ClearBeamPicks);
    CaptionText = 2158;
  }
  Emit(ModeEffect::Repaint);
}

void GeometryInputModes::BeamInputHandler() {
  // As in node input, this ends the mode of SpeedButton21 before the captions and panels of beam
  // input are set.
  if (context_.GenerationMode()) Supports3DHandler();
  if (Down("SpeedButton9")) {
    Emit(ModeEffect::ClearBeamPicks);
    Emit(ModeEffect::Repaint);
    Enable({"SpeedButton8", "SpeedButton7", "SpeedButton14", "SpeedButton22",
            "Grafischeinvoerknopen1"},
           false);
    C("Grafischeinvoerstaven1").Checked = true;
    LatticeControls(true);
    ImageHintText = 2160;
    Label3Text = 4354;
    Show("Image3", true);
    ReleaseTapeMeasure();
    UndoPanel(true);
    // Drawn beams follow the pointer as plain lines.
    Emit(ModeEffect::SmoothLinesOff);
    Emit(ModeEffect::OpenBeamSnapDialog);
    CaptionText = 2161;
  } else {
    Enable({"SpeedButton8", "SpeedButton7", "SpeedButton14", "Grafischeinvoerknopen1"}, true);
    C("SpeedButton22").Enabled = context_.ShearWalls;
    C("Grafischeinvoerstaven1").Checked = false;
    LatticeControls(false);
    ImageHintText = 0;
    Show("Image3", false);
    Show("Image2", true);
    Label3Text = 4083;
    UndoPanel(false);
    // Counterpart of the dialog opened on entering; both roads out, the button and the menu item,
    // pass here.
    Emit(ModeEffect::CloseBeamSnapDialog);
    CaptionText = 2158;
  }
  Emit(ModeEffect::Repaint);
}

// Reached from the button, from a kind in the menu and from the closing item. Each of them sets
// SpeedButton7 first, as that alone decides the branch.
void GeometryInputModes::SupportsHandler() {
  Emit(ModeEffect::ClearNodeDrag);
  if (Down("SpeedButton7")) {
    Show("DocPanel2", true);
    LatticeControls(true);
    Enable({"SpeedButton8", "SpeedButton9", "SpeedButton14", "SpeedButton22"}, false);
    Show("Panel2", false);
    ReleaseTapeMeasure();
    UndoPanel(true);
    C("Opleggingen1").Checked = true;
    CaptionText = SupportKindCaption();
  } else {
    Show("DocPanel2", false);
    LatticeControls(false);
    Enable({"SpeedButton8", "SpeedButton9", "SpeedButton14"}, true);
    C("SpeedButton22").Enabled = context_.ShearWalls;
    CaptionText = 2158;
    C("SpeedButton7").Checked = false;
    C("Opleggingen1").Checked = false;
    // Only the menu ticks go; the kind's button stays as it is, so that pressing SpeedButton7
    // later resumes with the same kind and caption.
    for (const SupportMenuItem& k : SupportKinds) C(k.menu).Checked = false;
    C("Sluiteninvoeropleggingen1").Enabled = false;
    ImageHintText = 0;
    Show("Panel2", true);
    UndoPanel(false);
  }
}

// Follows a press of a kind's button. The tick set here is provisional: the mirroring keeps it
// only while SpeedButton7 is down.
void GeometryInputModes::SupportKindHandler(std::string_view button) {
  for (const SupportMenuItem& k : SupportKinds) {
    C(k.menu).Checked = k.button == button;
    if (k.button == button) CaptionText = k.caption;
  }
}

// The item's tick means that supports input is on with this kind. Choosing an unticked kind
// therefore enters the mode, or switches the kind if the mode is already on; choosing the ticked
// one leaves it.
void GeometryInputModes::SupportKindMenu(std::string_view item) {
  // Read before the loop, which changes the ticks.
  const bool checked = !Down(item);
  for (const SupportMenuItem& k : SupportKinds) {
    if (k.menu == item) {
      C(k.menu).Checked = checked;
      if (checked) {
        PressInGroup1("SpeedButton7", true);
        for (const SupportMenuItem& o : SupportKinds) {
          C(o.button).Checked = o.button == k.button;
          if (o.menu != item) C(o.menu).Checked = false;
        }
        Enable({"Rasterinstellingen1", "Sluiteninvoeropleggingen1"}, true);
      } else {
        C("SpeedButton7").Checked = false;
        // Unlike the closing item, this road releases the kind's button too, which leaves no kind
        // chosen.
        C(k.button).Checked = false;
        C("Rasterinstellingen1").Enabled = false;
      }
    }
  }
  // Runs after the buttons are set, for entering, switching and leaving alike; the caption it
  // picks on entering comes from the kind's button pressed above.
  SupportsHandler();
}

void GeometryInputModes::CloseSupportsInput() {
  C("SpeedButton7").Checked = false;
  for (const SupportMenuItem& k : SupportKinds) C(k.menu).Checked = false;
  SupportsHandler();
  C("Sluiteninvoeropleggingen1").Enabled = false;
}

void GeometryInputModes::HingesHandler() {
  if (Down("SpeedButton14")) {
    Enable({"SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton22"}, false);
    // With SpeedButton8 up, SpeedButton6 opens the snap dialog rather than the lattice dialog, so
    // it is useful here too.
    C("SpeedButton6").Enabled = true;
    C("Scharnierendestaafaansluitingen1").Checked = true;
    ImageHintText = 2167;
    Show("Panel2", false);
    ReleaseTapeMeasure();
    UndoPanel(true);
  } else {
    Enable({"SpeedButton7", "SpeedButton8", "SpeedButton9"}, true);
    C("SpeedButton22").Enabled = context_.ShearWalls;
    C("SpeedButton6").Enabled = false;
    C("Scharnierendestaafaansluitingen1").Checked = false;
    CaptionText = 2158;
    ImageHintText = 0;
    Show("Panel2", true);
    UndoPanel(false);
  }
  ImageCursor = 107;
}

void GeometryInputModes::WallOutlineHandler() {
  const bool on = Down("SpeedButton22");
  C("SpeedButton6").Enabled = on;
  // One call serves both directions; SpeedButton22 is not in the list and so remains the way out.
  Enable({"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14"}, !on);
  C("Grafischeinvoeromtrekschijfelementen1").Checked = on;
  if (on) {
    ReleaseTapeMeasure();
    Emit(ModeEffect::ClearNodeDrag);
    Emit(ModeEffect::ClearZoomRect);
    CaptionText = 2172;
  } else {
    CaptionText = 2158;
  }
  Emit(ModeEffect::Repaint);
}

// Hides the side panels and the lattice while SpeedButton18 is down. Leaving turns the lattice
// flag on whatever it was before, as no earlier value is kept.
void GeometryInputModes::PortalCouplingHandler() {
  if (Down("SpeedButton18")) {
    CaptionText = 2170;
    Show("DocPanel3", false);
    Show("Panel2", false);
    latticeOn_ = false;
    Emit(ModeEffect::Repaint);
  } else {
    CaptionText = 2158;
    latticeOn_ = true;
    Show("Panel2", true);
    Show("DocPanel3", true);
  }
}

void GeometryInputModes::Supports3DHandler() {
  if (Down("SpeedButton21")) {
    CaptionText = 2171;
    Show("DocPanel3", true);
    // Entering starts with SpeedButton19 whatever was chosen last, so ModeCursor gives 102 until
    // SpeedButton20 is pressed and makes it 103.
    C("SpeedButton19").Checked = true;
    C("SpeedButton20").Checked = false;
    latticeOn_ = false;
    ReleaseTapeMeasure();
    Emit(ModeEffect::Repaint);
  } else {
    CaptionText = 2158;
    C("SpeedButton19").Checked = false;
    C("SpeedButton20").Checked = false;
    Show("DocPanel3", false);
    latticeOn_ = true;
  }
}

void GeometryInputModes::TapeMeasureHandler() {
  if (Down("SpeedButton25")) {
    ImageCursor = 109;
    // The buttons are released directly and no handler runs, so availability stays as the mode
    // left it: after node input SpeedButton8 is up but enabled, while SpeedButton9 is still
    // disabled. One press of SpeedButton8 then enters node input again.
    for (std::string_view b :
         {"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14", "SpeedButton22"})
      C(b).Checked = false;
    Show("Panel2", false);
    SnapWarningEnabled = false;
    Emit(ModeEffect::ClearBeamPicks);
  } else {
    ImageCursor = 0;
    Emit(ModeEffect::ClearNodeDrag);
    Show("Panel2", true);
    // Restores the warning that measuring had switched off; the input mode released on entering is
    // not resumed.
    SnapWarningEnabled = true;
  }
}

}  // namespace quorv
