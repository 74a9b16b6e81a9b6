// The input modes of the 2D geometry window as a table of its buttons, menu
// items and panels: what each is (enabled, shown, checked), the caption, the
// image hint, the drag-and-drop label and the cursor, and what switching a
// mode on or off does to them. The window copies the table onto its widgets
// after every click; what the window itself must do (repaint, open a
// dialog) is left in Effects.
//
// Controls are named as the window's widgets: SpeedButton1 .. SpeedButton25,
// the menu items (Grafischeinvoerknopen1 ...), Panel1 .. Panel3, DocPanel1 ..
// DocPanel3, Image2, Image3, UndoButton, RedoButton.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

struct ControlState {
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;  // a button down, a menu item ticked
};

enum class ModeEffect {
  Repaint,
  NodeClickAtPointer,  // handle a node-input click at the last pointer position
  OpenBeamSnapDialog,
  CloseBeamSnapDialog,
  SmoothLinesOff,  // the program's anti-aliasing choice switched off
  ClearNodeDrag,
  ClearBeamPicks,  // pending beam start, rubber line, split states
  ClearZoomRect,
  OpenLatticeDialog,
  OpenSnapDialog,
  OpenMarkDialog,
  OpenPlotOptions,
  ZoomIn,
  ZoomOut,
  CopyToClipboard,
  Print,
  LoadPortal,
  SavePortal,
  ShowCoordinateWindow,
  ShowBeamWindow,
};

// What the window is when it opens; fixed while it stays open.
struct ModeContext {
  bool Is2DJob = true;
  bool StaticCalculation = true;
  bool ShearWalls = false;
  bool PortalGenerator = false;  // "3D generation via 2D portals" is open
  bool PlaneTool = false;        // the plane-drawing tool is open
  bool ViewOnly = false;         // the input menu is disabled: the frame is only shown
  bool ReportMode = false;       // plotted for a report picture
  bool GenerationMode() const { return PortalGenerator || PlaneTool; }
};

class GeometryInputModes {
 public:
  // `latticeOn` is the display flag that portal coupling and 3D supports
  // switch off and on.
  GeometryInputModes(const ModeContext& context, bool& latticeOn);

  // Every control the table knows.
  const std::map<std::string, ControlState, std::less<>>& Controls() const { return controls_; }
  const ControlState& Control(std::string_view name) const;
  bool Down(std::string_view name) const { return Control(name).Checked; }
  // For the states the window sets itself (zoom out, undo and redo).
  ControlState& Mutable(std::string_view name) { return C(name); }
  const ModeContext& Context() const { return context_; }

  // A click on a button: its state changes as its group allows (group 1 may
  // be all up, each support-kind group keeps one down, the tape measure
  // toggles), then its handler runs.
  void ClickButton(std::string_view name);
  // A click on a menu item: an input item (nodes, beams, supports, hinges,
  // wall outline) acts as its button, so that its tick is always the mode;
  // the others act as their button or run their own step.
  void ClickMenu(std::string_view name);

  // In view mode no input button of group 1 is down.
  bool AnyInputMode() const;
  // The image cursor of the current mode (100 .. 109), 0 for the default.
  int ModeCursor() const;
  // The text number of the caption of the pressed support kind.
  int SupportKindCaption() const;

  int CaptionText = 2090;  // the window's caption
  int ImageHintText = 0;   // 0: the window's own hint
  int Label3Text = 4083;
  int ImageCursor = 0;  // set by the hinge handler and the tape measure
  int MarkMode = 0;     // 1 beams, 2 nodes
  bool SnapWarningEnabled = true;
  std::vector<ModeEffect> Effects;

 private:
  ControlState& C(std::string_view name);
  void Enable(std::initializer_list<std::string_view> names, bool enabled);
  void Show(std::string_view name, bool visible) { C(name).Visible = visible; }
  void Emit(ModeEffect e) { Effects.push_back(e); }
  void ReleaseTapeMeasure() { C("SpeedButton25").Checked = false; }
  void UndoPanel(bool on) { Show("Panel3", on && context_.Is2DJob); }
  void LatticeControls(bool enabled) { Enable({"SpeedButton6", "Rasterinstellingen1"}, enabled); }
  void PressInGroup1(std::string_view name, bool down);
  void PressButton(std::string_view name);
  void ChooseMenuItem(std::string_view name);
  void MirrorInputItems();

  void NodeInputHandler();  // SpeedButton8
  void BeamInputHandler();  // SpeedButton9
  void SupportsHandler();   // SpeedButton7
  void SupportKindHandler(std::string_view button);
  void HingesHandler();          // SpeedButton14
  void WallOutlineHandler();     // SpeedButton22
  void PortalCouplingHandler();  // SpeedButton18
  void Supports3DHandler();      // SpeedButton21
  void TapeMeasureHandler();     // SpeedButton25
  void SupportKindMenu(std::string_view item);
  void CloseSupportsInput();

  ModeContext context_;
  bool& latticeOn_;
  std::map<std::string, ControlState, std::less<>> controls_;
};

}  // namespace quorv
