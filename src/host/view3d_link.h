// The one way from the rest of the program to the 3D window: the numeric 3D
// input windows, the shell and InputWindowHost reach the window through this
// link, so none of them needs the window's header. The program holds one
// link; the default one answers "not open" and does nothing, and the 3D
// window installs its side at start. While no 3D window is open every call
// still does nothing. Tests install a recording link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace quorv {

class PlotCanvas;

class View3DLink {
 public:
  virtual ~View3DLink() = default;

  // Is a 3D window open?
  virtual bool IsOpen() const { return false; }
  // Opens the 3D window as "plot Geometry" does for a 3D job.
  virtual void Open() {}
  virtual void Close() {}
  // Closes an open window and opens a new one (a changed job or plot kind).
  virtual void Recreate() {}
  // Opens a 3D window on the plot kind the state holds (none may be open):
  // the new window, null when none was opened.
  virtual QWidget* OpenOnPlotKind() { return nullptr; }

  virtual void Repaint() {}
  // One paint with node `node` (1-based) marked by a red square; nothing for
  // a number outside 1..NodeCount.
  virtual void RepaintMarkNode(int node) {}
  // One paint with the beam of 0-based index `beamIndex` drawn red.
  virtual void RepaintMarkBeam(int beamIndex) {}
  // "Rescale": the default view again, zoom 1, pan 0, then a repaint.
  virtual void Rescale() {}
  // The next pass keeps the present view centre instead of its defaults.
  virtual void KeepViewCentre() {}

  // The caption of the node-input mode ("new node" and kin).
  virtual void SetNewNodeCaption(const std::string& caption) {}
  // Shows load case tab `tabIndex` (0-based) as the input windows switch case.
  virtual void SelectCaseTab(int tabIndex) {}
  // The load-case tabs: their texts (the tab change not reported), and
  // whether they are shown; whether the load-case list is shown. The
  // window keeps its layout.
  virtual void SetCaseTabs(const std::vector<std::string>& tabs) {}
  virtual void SetCaseTabsVisible(bool visible) {}
  virtual void SetLoadCaseListVisible(bool visible) {}
  // Refills the beam-number list with `beamNumbers`, nothing chosen and its
  // text cleared.
  virtual void RefillBeamList(const std::vector<std::string>& beamNumbers) {}
  // The direction radio group of the load plots (0-based item).
  virtual void SetDirectionGroup(int itemIndex) {}
  // Enables or disables a named button (SpeedButton1, BitBtn3, ...) of the window.
  virtual void SetButtonEnabled(std::string_view name, bool enabled) {}
  // The hint of a named button of the window.
  virtual void SetButtonHint(std::string_view name, const std::string& hint) {}
  // Keeps the window's view in the job (camera, zoom, picture size), as its
  // close does.
  virtual void SaveView() {}
  // Shows or hides a named panel (Panel5, ...) of the window.
  virtual void SetPanelVisible(std::string_view name, bool visible) {}
  // Whether a named part (TabSet1, Panel5, ...) of the window is shown.
  virtual bool PartVisible(std::string_view name) const { return false; }
  // Presses a named tool button (SpeedButton13, ...) down and runs its click
  // handler; nothing for a button the window lacks.
  virtual void PressButton(std::string_view name) {}
  // The open window (the owner of its option windows), null while closed.
  virtual QWidget* Window() { return nullptr; }
  // The canvas the window paints with (its smoothing), null while closed.
  virtual PlotCanvas* Canvas() { return nullptr; }
  // A view box of the window (1-3 view point, 4-6 eye point, 7-9 rotation
  // vector, 10 eye angle); empty while closed.
  virtual std::string ViewEditText(int n) const { return {}; }
  virtual void SetViewEditText(int n, const std::string& text) {}
};

// The program's link (never null: the do-nothing link until one is installed).
View3DLink& View3D();

// The 3D window's beam-input, support and hinge buttons (SpeedButton1, 3 and
// 4) while a plane-frame tool is open: locked with hint 3136, or given back
// with their own hints (3151-3153).
void LockGeometryInputButtons3D(bool locked);
// Installs `link` (null: back to the do-nothing link). The caller keeps it alive.
void InstallView3DLink(View3DLink* link);

}  // namespace quorv
