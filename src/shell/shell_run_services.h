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
  void DisableLoadPlotButtons() override;
  void SetDrawOffscreen(bool on) override;
  void MRUUpdate(const std::string& fileName) override;
  void ShowFadingNotice() override;

  // The window-side work that needs the Qt windows; empty: nothing happens.
  std::function<void()> closeGeometryWindow2D;
  std::function<void()> closeWindow3D;
  std::function<void()> showFadingNotice;
  // Points the plot windows' drawing at the off-screen image, or back.
  std::function<void(bool)> setDrawOffscreen;

  // Whether the design option is drawing off the screen.
  bool DrawOffscreen() const { return drawOffscreen_; }

 private:
  ShellContext& shell_;
  bool drawOffscreen_ = false;
};

}  // namespace quorv
