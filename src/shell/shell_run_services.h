// The run services of the program's main window: the engines and echo
// writers of EngineRunServices, with the window-side steps that a
// calculation started from the start dialog needs filled in (closing the
// geometry windows, the menu state after a run, the menu items the run
// enables, the load-plot buttons, the text-editor recent list and the
// fading notice).
#pragma once

#include <functional>

#include "runcontrol/run_sequence.h"
#include "shell/shell_context.h"

namespace quorv {

// The caption number of "Eigen-frequencies": enabling it marks the results
// of an eigenfrequency run as present.
inline constexpr int EigenfrequencyMenuCaption = 114;

class ShellRunServices : public EngineRunServices {
 public:
  explicit ShellRunServices(ShellContext& shell);

  void CloseGeometryWindow2D() override;
  void CloseWindow3D() override;
  void ClearWindow3D() override;
  void SetMenusForCalculationType(CalculationMenuKind kind) override;
  void EnableMenuItem(int item) override;
  void DisableMenuItem(int item) override;
  void HideMenuItem(int item) override;
  void CloseAllChildWindows() override;
  // The eigenfrequency roads open their mode-count window through
  // openModeCountWindow; without it they compute at once.
  bool PrepareEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui) override;
  bool RunEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui) override;
  void DisableLoadPlotButtons() override;
  void DisableCalculationStart() override;
  void SetDrawOffscreen(bool on) override;
  void MRUUpdate(const std::string& fileName) override;
  void ShowFadingNotice() override;
  // Plot kind geometry, the geometry window opened anew (reopenGeometryWindow2D)
  // and the information 9572.
  void ShowMergedWallMesh(UserInterface& ui) override;

  // One press of the start dialog's OK: the run sequence on these services,
  // then AfterFailedRun when the run ended without results. The dialog's
  // `run` is meant to be this.
  RunResult Run(Job& job, ProgramState& state, UserInterface& ui, StartDialogFields& fields);

  // The window side of a run that ended without results: the run freed the
  // results of the previous one, so the items that show results go, and
  // the menus follow the job as it stands (its input is untouched).
  void AfterFailedRun(const Job& job);

  // The window-side work that needs the Qt windows; empty: nothing happens.
  std::function<void()> closeGeometryWindow2D;
  std::function<void()> closeWindow3D;
  std::function<void()> showFadingNotice;
  // Closes the 2D geometry window when it is open and opens it again.
  std::function<void()> reopenGeometryWindow2D;
  // Points the plot windows' drawing at the off-screen image, or back.
  std::function<void(bool)> setDrawOffscreen;
  // Opens the mode-count window of the job's kind on a copy of the job; the
  // run happens from its OK with these steps.
  std::function<void(const Job& job, EigenRunSteps steps)> openModeCountWindow;

  // Whether the design option is drawing off the screen.
  bool DrawOffscreen() const { return drawOffscreen_; }

 private:
  ShellContext& shell_;
  bool drawOffscreen_ = false;
};

}  // namespace quorv
