// One eigenfrequency run from a chosen number of modes to the shown report:
// what OK of the mode-count windows does, what the windowless calculation
// does at once, and the 3D run of an earthquake calculation, which needs
// no window. The steps on the main window come in through EigenRunSteps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_solver.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/report_choices.h"
#include "model/user_interface.h"

namespace quorv {

// The main-window steps of a run (an empty step does nothing), and the
// form of its report, which the caller takes from the settings.
struct EigenRunSteps {
  std::function<void(Job& job, ProgramState& state, UserInterface& ui,
                     const std::string& outputFile)>
      ShowOutputFile;
  // Main-menu items by caption number.
  std::function<void(int item)> EnableMenuItem;
  std::function<void(int item)> DisableMenuItem;
  std::function<void()> CloseAllChildWindows;
  // The menus of an eigenfrequency job after its run.
  std::function<void()> SetMenusForEigenfrequencies;
  ReportChoices Report;
};

// The modes the windowless road takes, as the windows start with ("  10").
inline constexpr std::int32_t DefaultModeCount = 10;
inline constexpr const char* DefaultModeCountText = "  10";

// The output menu of a finished run: "Read output", "Numerical", "Total
// frame", "Combination beam" and "per Beam" disabled, "Graphical" enabled.
void SetOutputMenuAfterEigenRun(const EigenRunSteps& steps);
// Takes back "Eigen-frequencies" and its animation (114, 116): a run that
// ended without results, or a window closed without a run.
void TakeBackEigenMenus(const EigenRunSteps& steps);

// The computation of `count` modes (checked by the caller) on `job` with
// the numbered arrays `a`: K and M, the solution, the report appended to
// state.OutputFileName and shown, the output menu. True with results; a
// refusal, a beam of length 0 or a report that cannot be written takes back
// 114 and 116. The arrays are freed on every way out.
bool ComputeEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui,
                               EigenArrays& a, std::int32_t count, const EigenRunSteps& steps);
// The same in 3D without the earthquake; a refusal closes every child window.
bool ComputeEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui,
                               EigenArrays& a, std::int32_t count, const EigenRunSteps& steps);

// The windowless road: as if OK were pressed on the window's first text,
// DefaultModeCount modes or the maximum when that is smaller; a maximum of
// 0 gives message 1621. True with results.
bool RunEigenfrequenciesAtOnce2D(Job& job, ProgramState& state, UserInterface& ui,
                                 const EigenRunSteps& steps);
bool RunEigenfrequenciesAtOnce3D(Job& job, ProgramState& state, UserInterface& ui,
                                 const EigenRunSteps& steps);

// The 3D run of an earthquake calculation: Earthquake.ModeCount modes (at
// most the modes computed) in the listing, which is written only with the
// extended output and not shown; ModeShapes holds every mode with mass;
// the mass data go to the caller, who owns them. The menus are set for an
// eigenfrequency job whatever the outcome.
struct EarthquakeEigenRun3D {
  bool Failed = true;
  EarthquakeMassData3D Masses;
  // The mass-share run: the frame's mass in X, Y and Z that the modes share
  // (the sum of every mode's effective mass), entries 1..3.
  std::array<double, 4> FrameMass{};
  // The mass-share run, on the factor of its modes: per direction X, Y, Z
  // (entries 0..2) and node (1-based) that direction's translation under
  // the static load M r (r the direction's unit translation of every
  // node), K^-1 M r: with the modes it gives the response of the mass the
  // modes leave out. Empty where the modes came from the dense solver.
  std::array<std::vector<double>, 3> StaticResponse;
};
EarthquakeEigenRun3D RunEigenfrequenciesEarthquake3D(Job& job, ProgramState& state,
                                                     UserInterface& ui,
                                                     const EigenRunSteps& steps);

// The same for a frame too large for every mode: the lowest modes by the
// Lanczos road on one factor of K, more of them as long as the mass-share
// rule (dynamics/earthquake_mode_share.h) is not settled and they fit;
// ModeShapes holds the modes solved, FrameMass the frame's mass by direction.
EarthquakeEigenRun3D RunLowestEigenfrequenciesEarthquake3D(Job& job, ProgramState& state,
                                                           UserInterface& ui,
                                                           const EigenRunSteps& steps);

}  // namespace quorv
