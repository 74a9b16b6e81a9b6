#include "shell/shell_run_services.h"

#include "shell/main_menu_texts.h"
#include "shell/recent_commands.h"

namespace quorv {

ShellRunServices::ShellRunServices(ShellContext& shell)
    : EngineRunServices(shell.errors), shell_(shell) {}

void ShellRunServices::CloseGeometryWindow2D() {
  if (closeGeometryWindow2D) closeGeometryWindow2D();
}

void ShellRunServices::CloseWindow3D() {
  if (closeWindow3D) closeWindow3D();
}

// The sequence closed the 3D window just before; what its closing leaves
// behind must not survive into the new results either.
void ShellRunServices::ClearWindow3D() {
  shell_.state.Display.ResultPlot3D = false;
}

void ShellRunServices::SetMenusForCalculationType(CalculationMenuKind kind) {
  shell_.window.SetMenusForCalculationType(kind == CalculationMenuKind::Static);
}

void ShellRunServices::EnableMenuItem(int item) {
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    if (entry.caption != item || entry.name.empty()) continue;
    shell_.window.SetItemEnabled(entry.name, true);
    // Only a finished eigenfrequency run enables its result items.
    if (item == EigenfrequencyMenuCaption) shell_.state.EigenResultsAvailable = true;
    return;
  }
}

void ShellRunServices::DisableLoadPlotButtons() {
  shell_.window.SetItemEnabled("ToolButton8", false);
  shell_.window.SetItemEnabled("ToolButton9", false);
  shell_.state.Display.PlotBeamLoadsButtonEnabled = false;
  shell_.state.Display.PlotNodalLoadsButtonEnabled = false;
}

void ShellRunServices::SetDrawOffscreen(bool on) {
  drawOffscreen_ = on;
  if (setDrawOffscreen) setDrawOffscreen(on);
}

void ShellRunServices::MRUUpdate(const std::string& fileName) {
  quorv::MRUUpdate(shell_, fileName);
}

void ShellRunServices::ShowFadingNotice() {
  if (showFadingNotice) showFadingNotice();
}

}  // namespace quorv
