/*
 * Turns the steps of a calculation run into changes of the main window and of the program state
 * shared through the shell context. Run passes this object to RunCalculation, which can call back
 * into the overrides. Steps that need a concrete window go through callbacks that may be empty,
 * and menu items are found by caption number in MainMenuEntries. A run that ends as failed or not
 * available goes on to AfterFailedRun.
 */
#include "shell/shell_run_services.h"

#include "model/localized_texts.h"
#include "shell/main_menu_texts.h"
#include "shell/recent_commands.h"

namespace quorv {
namespace {

// The main-menu items that a finished run enables (by caption number).
constexpr int ResultMenuCaptions[] = {104, 108, 110, EigenfrequencyMenuCaption, 116};

}  // namespace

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
    // An entry without a name has no item to address, so the search goes on. The first named match
    // is changed; without one nothing happens, and EigenResultsAvailable keeps its value.
    if (entry.caption != item || entry.name.empty()) continue;
    shell_.window.SetItemEnabled(entry.name, true);
    // Only a finished eigenfrequency run enables its result items.
    if (item == EigenfrequencyMenuCaption) shell_.state.EigenResultsAvailable = true;
    return;
  }
}

void ShellRunServices::DisableMenuItem(int item) {
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    if (entry.caption != item || entry.name.empty()) continue;
    shell_.window.SetItemEnabled(entry.name, false);
    if (item == EigenfrequencyMenuCaption) shell_.state.EigenResultsAvailable = false;
    return;
  }
}

void ShellRunServices::HideMenuItem(int item) {
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    if (entry.caption != item || entry.name.empty()) continue;
    // Unlike disabling, hiding caption 114 leaves EigenResultsAvailable as it was.
    shell_.window.SetItemVisible(entry.name, false);
    return;
  }
}

void ShellRunServices::CloseAllChildWindows() {
  shell_.window.CloseAllChildWindows();
}

bool ShellRunServices::PrepareEigenfrequencies2D(Job& job, ProgramState& state,
                                                 UserInterface& ui) {
  // With the callback set, true means only that it was called, not that frequencies were computed.
  if (!openModeCountWindow) return EngineRunServices::PrepareEigenfrequencies2D(job, state, ui);
  openModeCountWindow(job, EigenSteps(false));
  return true;
}

bool ShellRunServices::RunEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui) {
  if (!openModeCountWindow) return EngineRunServices::RunEigenfrequencies3D(job, state, ui);
  openModeCountWindow(job, EigenSteps(true));
  return true;
}

void ShellRunServices::DisableLoadPlotButtons() {
  shell_.window.SetItemEnabled("ToolButton8", false);
  shell_.window.SetItemEnabled("ToolButton9", false);
  // The display state holds its own copy of both switches, so buttons and flags must change
  // together.
  shell_.state.Display.PlotBeamLoadsButtonEnabled = false;
  shell_.state.Display.PlotNodalLoadsButtonEnabled = false;
}

void ShellRunServices::DisableCalculationStart() {
  for (const char* name : {"ToolButton5", "BerekeningStarten", "ToolButton7"})
    shell_.window.SetItemEnabled(name, false);
}

void ShellRunServices::SetDrawOffscreen(bool on) {
  // Recorded even without a callback, so DrawOffscreen gives the last value set.
  drawOffscreen_ = on;
  if (setDrawOffscreen) setDrawOffscreen(on);
}

void ShellRunServices::MRUUpdate(const std::string& fileName) {
  // The qualifier is needed: inside the class a plain MRUUpdate finds this one-argument member,
  // which hides the free function.
  quorv::MRUUpdate(shell_, fileName);
}

void ShellRunServices::ShowFadingNotice() {
  if (showFadingNotice) showFadingNotice();
}

// Own text 9572: the merge's notice, a fixed text in every language.
void ShellRunServices::ShowMergedWallMesh(UserInterface& ui) {
  // Set first, so the plot kind is in place when the callback reopens the window.
  shell_.state.PlotKind = PlotGeometry;
  if (reopenGeometryWindow2D) reopenGeometryWindow2D();
  ui.Show(MessageKind::Information, 9572, Text(9572));
}

RunResult ShellRunServices::Run(Job& job, ProgramState& state, UserInterface& ui,
                                StartDialogFields& fields) {
  const RunResult result = RunCalculation(job, state, ui, *this, fields);
  if (result.End == RunEnd::Failed || result.End == RunEnd::NotAvailable) AfterFailedRun(job);
  return result;
}

void ShellRunServices::AfterFailedRun(const Job& job) {
  ProgramState& state = shell_.state;
  state.ResultsAvailable = false;
  state.EigenResultsAvailable = false;
  // A 3D job keeps its static switch in a separate field.
  shell_.window.SetMenusForCalculationType(job.Is3D() ? job.StaticCalculation3D
                                                      : job.StaticCalculation);
  // Runs after the menu switch, so the result items end up disabled whatever that call enabled.
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    if (entry.name.empty()) continue;
    // No stop at the first match: named entries that share a caption are all disabled, where
    // DisableMenuItem would change one.
    for (const int item : ResultMenuCaptions)
      if (entry.caption == item) shell_.window.SetItemEnabled(entry.name, false);
  }
}

}  // namespace quorv
