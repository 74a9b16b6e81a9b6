// The calculation of a 3D job with the earthquake load: the eigenmodes,
// the modal response to the design spectrum, quiet static runs that turn
// the combined and the per-mode displacements into end forces, their CQC
// and SRSS combination into one extra base case, and the final run of
// every base case and combination with the full report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dynamics/eigen_runs.h"
#include "engine3d/calculate_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

class RunServices;

// Texts of the road's own messages.
inline constexpr int TextEarthquakeDataUnusable = 9950;
inline constexpr int TextEarthquakeStopped = 9951;
inline constexpr int TextEarthquakeSIOnly = 4814;
inline constexpr int TextEarthquakeNoModes = 4635;
// The report's line of a frame too large to combine every mode: the modes
// combined and the share of the mass they carry, settled by the 90 % rule
// or (the second) cut short by the memory.
inline constexpr int TextEarthquakeModesByMassShare = 9952;
inline constexpr int TextEarthquakeModesCutByMemory = 9953;
// The report's line of a missing-mass term added to that response: the
// directions and the shares of their mass that the modes leave out.
inline constexpr int TextEarthquakeMissingMassAdded = 9993;

// The engine runs of the road; tests replace them to fail at a chosen run.
class EarthquakeEngine3D {
 public:
  virtual ~EarthquakeEngine3D() = default;
  virtual void Calculate3D(Job& job, ProgramState& state, UserInterface& ui,
                           const std::string& outputFile, bool& Err, bool StoreOnly,
                           bool InitArrays, const ResultStages3D& stages);
  virtual EarthquakeEigenRun3D RunEigenfrequencies(Job& job, ProgramState& state,
                                                   UserInterface& ui, const EigenRunSteps& steps);
  // The lowest modes of a frame too large for every mode.
  virtual EarthquakeEigenRun3D RunLowestEigenfrequencies(Job& job, ProgramState& state,
                                                         UserInterface& ui,
                                                         const EigenRunSteps& steps);
};

// What refuses the earthquake data before anything is computed: 0 when
// they can be used, else the message text (SI only, unusable spectrum data,
// no modes).
int EarthquakeDataRefusal3D(const Job& job);

// The job the quiet runs solve: the frame of `calc` with one base case that
// carries no load, no combinations, no self weight, no design option and no
// earthquake.
Job QuietRunJob3D(const Job& calc);

// The largest |N| at end J per beam over every modal run, in N.
void FillMaxModalNormalForce(const Job& job, TAardbeving& quake);

// Per beam and component the CQC over the modes of each direction, then
// the square root of the sum of the three squares (CombinedEndForces).
// `active` lists the entries of the per-mode arrays that take part (1-based:
// the modes with an eigenvalue, and a missing-mass term).
void CombineModalEndForces(TAardbeving& quake, const std::vector<std::int32_t>& active,
                           std::int32_t beams);

// Per node (1-based) the support reactions of the earthquake case: each
// mode's reaction at a held freedom, the end forces of that mode's run
// summed at the node in global axes, combined as the end forces are (CQC
// over the modes of a direction, SRSS over the directions). A free freedom
// carries none; a freedom on an elastic node spring carries the spring
// constant times the combined displacement.
std::vector<std::array<double, 6>> CombineModalReactions(const Job& job, const TAardbeving& quake,
                                                         const std::vector<std::int32_t>& active);

// The road on the calculation copy `calc` (the user's job is never
// touched). Every mode is combined where the memory holds the all-modes
// road; a larger frame combines the lowest modes that carry 90 % of its mass
// in X and Y (dynamics/earthquake_mode_share.h), their runs on one factor
// per direction, and its report says how many and what share; a direction
// of which they carry less than 90 % (the vertical one of a building) gets
// the static term of the mass they leave out (dynamics/missing_mass_3d.h),
// and the report says so. True when it completed: `calc` then holds the modal arrays and
// the earthquake case N + 1, state.results its results, the output file
// is ended and shown (with the design option by the design passes, which
// leave the sections they chose and a stop in the copy). False after its message, with no results kept and an
// output file already begun closed as a whole document.
bool RunEarthquakeRoad3D(Job& calc, ProgramState& state, UserInterface& ui, RunServices& services,
                         const ResultStages3D& stages, const EigenRunSteps& eigenSteps,
                         EarthquakeEngine3D* engine = nullptr);

}  // namespace quorv
