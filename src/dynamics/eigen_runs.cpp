#include "dynamics/eigen_runs.h"

#include <algorithm>
#include <new>

#include "dynamics/eigen_analysis_2d.h"
#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_report_parts.h"
#include "dynamics/eigen_solver.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/report_file.h"
#include "model/result_vectors.h"
#include "model/settings.h"

namespace quorv {

namespace {

// Captions of the output menu: "Read output" (100), "Graphical" (102),
// "Total frame" (104), "Combination beam" (108), "per Beam" (110),
// "Numerical" (118); "Eigen-frequencies" (114) and its animation (116).
constexpr int OutputMenuOff[] = {100, 118, 104, 108, 110};
constexpr int GraphicalMenu = 102;
constexpr int EigenMenus[] = {114, 116};

// Runs `compute` with the wait cursor; a failed allocation ends the
// program with text 1598. The arrays are freed on every way out.
template <typename Compute>
bool Guarded(UserInterface& ui, EigenArrays& a, Compute compute) {
  bool ok = false;
  try {
    WaitCursor wait(ui);
    ok = compute();
  } catch (const std::bad_alloc&) {
    a.Free();
    HaltOutOfMemory(ui);
  } catch (...) {
    a.Free();
    throw;
  }
  a.Free();
  return ok;
}

}  // namespace

void SetOutputMenuAfterEigenRun(const EigenRunSteps& steps) {
  if (steps.DisableMenuItem)
    for (int item : OutputMenuOff) steps.DisableMenuItem(item);
  if (steps.EnableMenuItem) steps.EnableMenuItem(GraphicalMenu);
}

void TakeBackEigenMenus(const EigenRunSteps& steps) {
  if (steps.DisableMenuItem)
    for (int item : EigenMenus) steps.DisableMenuItem(item);
}

bool ComputeEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui,
                               EigenArrays& a, std::int32_t count, const EigenRunSteps& steps) {
  state.EigenModeCount2D = std::min(count, a.DofCount);
  a.ModesWanted = state.EigenModeCount2D;
  const std::string file = state.OutputFileName;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (CalcEigenfrequencies2D(job, state, ui, a)) SolveEigenproblem2D(state, ui, a, failed);
    return !failed &&
           AppendReport(ui, file, [&] { WriteEigenfrequencyOutput(job, state, a, file); });
  });
  if (!ok) {
    TakeBackEigenMenus(steps);
    return false;
  }
  PublishStagedOutput(file);
  if (steps.ShowOutputFile) steps.ShowOutputFile(job, state, ui, file);
  SetOutputMenuAfterEigenRun(steps);
  return true;
}

bool ComputeEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui,
                               EigenArrays& a, std::int32_t count, const EigenRunSteps& steps) {
  const std::int32_t listed = std::min(count, a.DofCount);
  state.EigenModeCount3D = listed;
  state.OutputModeCount3D = listed;
  a.ModesWanted = listed;
  const std::string file = state.OutputFileName;
  bool refused = false;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (!BuildSystemMatricesDyn3D(job, state, ui, a, nullptr)) return false;
    SolveEigenproblem3D(job, state, ui, a, failed);
    refused = failed;
    return !failed && AppendReport(ui, file, [&] { WriteEigenOutput3D(job, state, a, file); });
  });
  if (!ok) {
    if (refused && steps.CloseAllChildWindows) steps.CloseAllChildWindows();
    TakeBackEigenMenus(steps);
    return false;
  }
  PublishStagedOutput(file);
  if (steps.ShowOutputFile) steps.ShowOutputFile(job, state, ui, file);
  SetOutputMenuAfterEigenRun(steps);
  return true;
}

namespace {

bool AtOnce(Job& job, ProgramState& state, UserInterface& ui, const EigenRunSteps& steps,
            bool threeD) {
  EigenArrays a;
  if (threeD)
    NumberFreeDofsDyn3D(job, a);
  else
    NumberFreeDofsDyn2D(job, a);
  const std::int32_t maximum = threeD ? MaxEigenModes3D(job, a) : MaxEigenModes2D(job, a);
  const std::int32_t count = std::min(DefaultModeCount, maximum);
  if (const int message = ModeCountMessage(count, maximum)) {
    ui.Show(MessageKind::Error, message, Text(message));
    TakeBackEigenMenus(steps);
    return false;
  }
  return threeD ? ComputeEigenfrequencies3D(job, state, ui, a, count, steps)
                : ComputeEigenfrequencies2D(job, state, ui, a, count, steps);
}

}  // namespace

bool RunEigenfrequenciesAtOnce2D(Job& job, ProgramState& state, UserInterface& ui,
                                 const EigenRunSteps& steps) {
  return AtOnce(job, state, ui, steps, false);
}

bool RunEigenfrequenciesAtOnce3D(Job& job, ProgramState& state, UserInterface& ui,
                                 const EigenRunSteps& steps) {
  return AtOnce(job, state, ui, steps, true);
}

EarthquakeEigenRun3D RunEigenfrequenciesEarthquake3D(Job& job, ProgramState& state,
                                                     UserInterface& ui,
                                                     const EigenRunSteps& steps) {
  EarthquakeEigenRun3D run;
  EigenArrays a;
  NumberFreeDofsDyn3D(job, a);
  // The response keeps every mode's shape at every node (about 1.2 n^2
  // doubles over n free DOFs) while the solver's matrices still exist: both
  // are checked before anything is allocated.
  const std::int64_t dense = EigenWorkEntries(a.DofCount);
  const std::int64_t shapes = ModeShapeEntries(a.DofCount, a.NodeCount, 7);
  HaltIfOutOfMemory(dense < 0 || shapes < 0 || TooLittleMemoryFor(dense + shapes), ui);
  const std::int32_t listed = std::max(0, std::min(job.Earthquake.ModeCount, a.DofCount));
  state.OutputModeCount3D = listed;
  state.EigenModeCount3D = listed;
  const std::string file = state.OutputFileName;
  const bool ok = Guarded(ui, a, [&] {
    bool failed = true;
    if (!BuildSystemMatricesDyn3D(job, state, ui, a, &run.Masses)) return false;
    SolveEigenproblem3D(job, state, ui, a, failed);
    return !failed && AppendReport(ui, file, [&] { WriteEigenOutput3D(job, state, a, file); });
  });
  run.Failed = !ok;
  if (ok)
    SetOutputMenuAfterEigenRun(steps);
  else
    run.Masses = {};
  if (steps.SetMenusForEigenfrequencies) steps.SetMenusForEigenfrequencies();
  return run;
}

}  // namespace quorv
