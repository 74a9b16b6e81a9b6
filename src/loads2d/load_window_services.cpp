#include "loads2d/load_window_services.h"

namespace quorv {

LoadPlotWindow& ProgramLoadPlotWindow() {
  static LoadPlotWindow none;
  return none;
}

LoadDropSources& ProgramLoadDropSources() {
  static LoadDropSources none;
  return none;
}

}  // namespace quorv
