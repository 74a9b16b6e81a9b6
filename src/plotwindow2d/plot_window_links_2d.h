// How the 2D load and result window (loadResult2D) and the windows of other rooms
// it keeps in step with reach each other without one including the other:
// the per-beam window, and the 2D load windows beyond the loads the plot
// copies of them. Each side installs its link here; a link not installed
// answers as a closed window and does nothing.
#pragma once

#include <optional>
#include <string>

#include "plotwindow2d/plot_load_copy.h"

namespace quorv {

class LoadGridWindowModel;
class NodalLoadsWindowModel;
class ArbitraryLoadsWindowModel;

// The load and result window as the per-beam window sees it. The window
// installs its link when the first one is built.
class LoadResultWindowLink2D {
 public:
  virtual ~LoadResultWindowLink2D() = default;
  virtual bool IsOpen() const { return false; }
  virtual void FormActivate() {}
  // Shows case tab `tab` as a click does, when the window has that tab.
  virtual void FollowCaseTab(int tab) {}
  virtual void CheckBaseCases() {}
  virtual void CheckCombinations() {}
  // One paint with beam `beam` drawn marked.
  virtual void RepaintMarkedBeam(int beam) {}
  // The hint of the plot image.
  virtual void SetImageHint(const std::string& hint) {}
  virtual void Close() {}
};

// The per-beam window as the load and result window sees it: it follows
// the case tab and the choice of base cases or combinations made there.
// The per-beam window installs its link when the first one is built.
class PerBeamWindowLink2D {
 public:
  virtual ~PerBeamWindowLink2D() = default;
  virtual bool IsOpen() const { return false; }
  virtual void FollowCaseTab(int tab) {}
  virtual void FollowBaseCases(bool baseCases) {}
  // A click on beam `beam` (0-based) of the whole-frame result plots: a new
  // window on that beam, case tab and kind of diagram (KindMeaning2D of
  // result_beam_pick_2d.h); false when none opened.
  virtual bool OpenOnBeam(int beam, int caseTab, int kind) { return false; }
  // The open window (outside the combination beam) shows beam `beam`;
  // false when it did not.
  virtual bool ShowBeam(int beam) { return false; }
  // Closes the window a click opened, which belongs to the load and result
  // window and goes when that window closes; a window opened otherwise stays.
  virtual void CloseClickedWindow() {}
};

// The 2D load windows as the load and result window of the program sees
// them: what the load copy reads of their unsaved edits (PlotLoadSources),
// the chooser's tab, the case they show and their activation. The load
// windows install their link with their main-menu commands.
class LoadWindowsLink2D : public PlotLoadSources {
 public:
  // The chooser's selected case tab (0-based).
  virtual int ChooserTabIndex() const { return 0; }
  // The open chooser and nodal window show base case `caseIndex` (0-based).
  virtual void SelectCase(int caseIndex) {}
  // The open beam-load windows (kinds 1..7) are activated again.
  virtual void ReactivateBeamLoadGrids() {}
  // The count of kind 1..6 in case `c` (0-based) in its open grid window;
  // nothing while that window is closed.
  virtual std::optional<int> GridLoadCount(int kind, int c) const { return std::nullopt; }
  // The open windows whose working copies graphical input edits; null while
  // closed.
  virtual LoadGridWindowModel* BeamLoadGrid(int kind) const { return nullptr; }
  virtual NodalLoadsWindowModel* NodalGrid() const { return nullptr; }
  virtual ArbitraryLoadsWindowModel* ArbitraryGrid() const { return nullptr; }
  // The open chooser checks the radio button of kind 1..7.
  virtual void ChooserCheckKind(int kind) {}
  // The open chooser (nodal window) activated again by the plot command.
  virtual void ActivateChooser() {}
  virtual void ActivateNodalWindow() {}
};

// The installed links, else the closed ones (never null). Installing null
// puts the closed one back; the caller keeps an installed link alive.
LoadResultWindowLink2D& LoadResultWindowLink();
void InstallLoadResultWindowLink(LoadResultWindowLink2D* link);
PerBeamWindowLink2D& PerBeamWindowLink();
void InstallPerBeamWindowLink(PerBeamWindowLink2D* link);
LoadWindowsLink2D& LoadWindowsLink();
void InstallLoadWindowsLink(LoadWindowsLink2D* link);

}  // namespace quorv
