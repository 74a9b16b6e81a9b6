#include "loads2d/load_window_services.h"

#include "loadcases/load_case_services.h"
#include "model/settings.h"

namespace quorv {

namespace {
LoadPlotWindow* installedPlotWindow = nullptr;
LoadDropSources* installedDropSources = nullptr;
}  // namespace

LoadPlotWindow& ProgramLoadPlotWindow() {
  static LoadPlotWindow none;
  return installedPlotWindow != nullptr ? *installedPlotWindow : none;
}

void SetProgramLoadPlotWindow(LoadPlotWindow* window) {
  installedPlotWindow = window;
}

void OpenWizardLoadPlot(LoadWizards& wizards, LoadPlotWindow& plot, int plotKind,
                        bool springWizardOnly) {
  if (!AppSettings().NumericPlusGraphic || plot.IsOpen()) return;
  int chosen = 0;
  if (!springWizardOnly && wizards.ContinuousBeamWizardOpen())
    chosen = wizards.ChosenCaseOfContinuousBeamWizard();
  else if (wizards.SpringBeamWizardOpen())
    chosen = wizards.ChosenCaseOfSpringBeamWizard();
  else
    return;
  plot.Create(plotKind, chosen < 1 ? 1 : chosen);
}

namespace {

// Windows keep the reference they got when they opened; the wind and snow
// windows come and go later, so the program's sources ask whoever is
// installed at the moment of asking.
class InstalledDropSources : public LoadDropSources {
 public:
  bool SnowWindowOpen() override { return installedDropSources && installedDropSources->SnowWindowOpen(); }
  bool WindWindowOpen() override { return installedDropSources && installedDropSources->WindWindowOpen(); }
  std::string DragValueText() override {
    return installedDropSources ? installedDropSources->DragValueText() : std::string();
  }
  bool DragPerpendicular() override {
    return installedDropSources && installedDropSources->DragPerpendicular();
  }
};

}  // namespace

LoadDropSources& ProgramLoadDropSources() {
  static InstalledDropSources installed;
  return installed;
}

void SetProgramLoadDropSources(LoadDropSources* sources) {
  installedDropSources = sources;
}

LoadGeneratorOpeners& ProgramLoadGeneratorOpeners() {
  static LoadGeneratorOpeners openers;
  return openers;
}

}  // namespace quorv
