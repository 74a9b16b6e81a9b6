#include "loads2d/load_window_services.h"

namespace quorv {

namespace {
LoadPlotWindow* installedPlotWindow = nullptr;
}  // namespace

LoadPlotWindow& ProgramLoadPlotWindow() {
  static LoadPlotWindow none;
  return installedPlotWindow != nullptr ? *installedPlotWindow : none;
}

void SetProgramLoadPlotWindow(LoadPlotWindow* window) {
  installedPlotWindow = window;
}

LoadDropSources& ProgramLoadDropSources() {
  static LoadDropSources none;
  return none;
}

}  // namespace quorv
