// What the 2D load windows reach beyond the job: the load and result plot
// window, the wind and snow windows as drop sources, and the open chooser.
// Each has a default that counts as "not open", so a window works before
// its neighbours exist.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace quorv {

class LoadWizards;

// The 2D load and result plot window.
class LoadPlotWindow {
 public:
  virtual ~LoadPlotWindow() = default;
  virtual bool IsOpen() { return false; }
  virtual void Repaint() {}
  // One paint with beam `beam` (node `node`) drawn marked.
  virtual void RepaintMarkedBeam(int beam) {}
  virtual void RepaintMarkedNode(int node) {}
  virtual void SelectCaseTab(int caseIndex) {}
  // Keeps the window on base load cases while loads are edited.
  virtual void DisableCombinationChoice() {}
  // The speed button of beam-load kind 1..7 pressed down.
  virtual void PressKindButton(int kind) {}
  virtual bool Zoomed() { return false; }
  virtual void Close() {}
  // Opens the window with plot kind `plotKind` (1 beam loads, 2 nodal
  // loads) on base case `baseCase` (1-based), shown when the window has a
  // tab for it.
  virtual void Create(int plotKind, int baseCase) {}
};

// After a load window's OK while a beam wizard runs: with the setting
// NumericPlusGraphic on and the plot window closed, the plot window opens
// with `plotKind` on the base case chosen in the wizard. The distributed
// loads serve both beam wizards, the nodal loads (`springWizardOnly`) only
// the spring-supported one.
void OpenWizardLoadPlot(LoadWizards& wizards, LoadPlotWindow& plot, int plotKind,
                        bool springWizardOnly);

// The drag format of a wind or snow result: the box text, then a line "1" or
// "0" for a load across the beam or along it. The grids take the value from
// LoadDropSources; the format only tells them the drag is one of these.
inline constexpr char LoadValueMimeType[] = "application/x-quorv-load-value";

// The wind and snow windows, from which a value is dragged onto a load grid.
class LoadDropSources {
 public:
  virtual ~LoadDropSources() = default;
  virtual bool SnowWindowOpen() { return false; }
  virtual bool WindWindowOpen() { return false; }
  virtual std::string DragValueText() { return {}; }
  // The dragged wind value acts across the surface (the load then at 90 degrees).
  virtual bool DragPerpendicular() { return false; }
};

// The program's plot window and drop sources until their windows land:
// never open.
LoadPlotWindow& ProgramLoadPlotWindow();
// The plot window installs itself here (null: back to "never open").
void SetProgramLoadPlotWindow(LoadPlotWindow* window);
LoadDropSources& ProgramLoadDropSources();
// The wind and snow windows install themselves here (null: back to "never open").
void SetProgramLoadDropSources(LoadDropSources* sources);

// The wind and snow buttons of the load windows: each opens its calculator
// owned by `owner`, or does nothing while one is open (or none is installed).
struct LoadGeneratorOpeners {
  std::function<void(QWidget* owner)> wind;
  std::function<void(QWidget* owner)> snow;
};
LoadGeneratorOpeners& ProgramLoadGeneratorOpeners();

// A beam-load window as the chooser sees it: shown again on a change of
// case, and asked before the chooser closes.
class ChooserLoadWindow {
 public:
  virtual ~ChooserLoadWindow() = default;
  virtual void FormActivate() = 0;
  virtual bool RequestClose() = 0;
};

// The count-based load windows as the chooser sees them, and the chooser as
// they see it.
class BeamLoadChooserLink {
 public:
  virtual ~BeamLoadChooserLink() = default;
  virtual bool CaseSwitching() const = 0;
  virtual void SetKindButtonEnabled(int kind, bool enabled) = 0;
  virtual void UpdateLoadKindColours() = 0;
  virtual void ClearOpenLoadKind() = 0;
  // Makes base case `caseIndex` current as a change of tab does.
  virtual void SelectCase(int caseIndex) = 0;
};

}  // namespace quorv
