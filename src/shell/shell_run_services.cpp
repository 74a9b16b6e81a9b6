#include "shell/shell_run_services.h"

namespace quorv {

ShellRunServices::ShellRunServices(ShellContext& shell)
    : EngineRunServices(shell.errors), shell_(shell) {}

// TODO: the window-side steps.
void ShellRunServices::CloseGeometryWindow2D() {}
void ShellRunServices::CloseWindow3D() {}
void ShellRunServices::ClearWindow3D() {}
void ShellRunServices::SetMenusForCalculationType(CalculationMenuKind) {}
void ShellRunServices::EnableMenuItem(int) {}
void ShellRunServices::DisableLoadPlotButtons() {}
void ShellRunServices::SetDrawOffscreen(bool) {}
void ShellRunServices::MRUUpdate(const std::string&) {}
void ShellRunServices::ShowFadingNotice() {}

}  // namespace quorv
