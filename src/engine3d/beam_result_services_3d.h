// What every reader of 3D beam results uses before it looks at one beam:
// the per-beam result store filled from the end-force store, the geometry
// and end forces of the current beam, the end coordinates of any beam, the
// straight lines of the earthquake case and of single eigenmodes, the
// node-displacement reader and the unit factors of the result views.
#pragma once

#include <array>
#include <cstdint>

#include "engine3d/beam_distribution_3d.h"
#include "engine3d/modal_results_3d.h"
#include "model/function_ref.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Copies the end-force store of SystemMatrix into BeamResultStore: 12
// values per beam and case, BaseCaseCount cases plus the earthquake case
// when it is switched on, in the store's order (case, beam, component).
// Done only when the store was written since the last fill for these
// results (the version of the end-force store), so repeated calls cost
// nothing.
void FillBeamResultStore3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                           UserInterface& ui);
// The same, with the earthquake case (when it is switched on) taken from the
// combined end forces of the earthquake data instead of the end-force store
// when `EarthquakeFromCombined`: the displacement plot shows the combined
// earthquake state. A fill of the other kind counts as stale, so switching
// between the two refills.
void FillBeamResultStore3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                           UserInterface& ui, bool EarthquakeFromCombined);

// The cases the filled store holds: BaseCaseCount, plus 1 with the
// earthquake case switched on.
std::int32_t StoredCaseCount3D(const Job& job);

// True when the earthquake case is on and CaseIndex + 1 is its number.
bool IsEarthquakeCase3D(const Job& job, std::int32_t CaseIndex);

// Steps through the members of combination ShownCombination (a number
// outside 1 .. CombinationCount reads as 1) in stored order: before each
// call LoadCaseIndex is the member's case index (a case the store does not
// hold reads as case 1 and sets ShownCombination to 1) and ShownFactor its
// factor, so both end at the last member.
void ForEachCombinationMember3D(const Job& job, TBeamEvaluation3D& state,
                                FunctionRef<void()> member);

// The geometry of `Beam` (its axes from the calculation's node order,
// DiagramStep = BeamLength / DivisionCount) and its end forces of base case
// CaseIndex times ShownFactor: EndForcesJ3D always, EndForcesI3D (minus the
// node-I forces) for the earthquake case. False, with nothing changed, for
// a beam outside 1 .. BeamCount.
bool GetBeamGeometry3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                       std::int32_t Beam, std::int32_t CaseIndex);

// The node numbers of `Beam` and its end coordinates, with the eccentric
// offsets when the job has eccentric connections. False (zeros) for a beam
// outside the job.
struct TBeamEnds3D {
  double XI = 0.0, YI = 0.0, ZI = 0.0, XJ = 0.0, YJ = 0.0, ZJ = 0.0;
  std::int32_t NodeI = 0, NodeJ = 0;
};
bool GetBeamEnds3D(const Job& job, std::int32_t Beam, TBeamEnds3D& ends);

// For the earthquake case the six straight lines from EndForcesI3D at place
// 0 to EndForcesJ3D at the last place; for any other case the node-J
// statics. Both are added to what the arrays hold, so that a sum of cases
// in the same arrays keeps its earlier members. Sets DiagramX.
void SetEarthquakeDistributions3D(const Job& job, TBeamEvaluation3D& state,
                                  std::int32_t CaseIndex);

// Place `Place` of the six distributions for eigenmode `Mode` (1-based) in
// direction `Direction` (0..2): -F[k] + Place (F[6 + k] + F[k]) / Count,
// negated when not Keep. False for a Count below 1 or a place outside the
// arrays.
bool InterpolateModalEndForces3D(const ModalResults3D& modal, TBeamEvaluation3D& state,
                                 std::int32_t Beam, std::int32_t Place, std::int32_t Count,
                                 bool Keep, std::int32_t Direction, std::int32_t Mode);

// NodeDisplacements3D of base case `Case` (0-based) at system row `Dof`.
double ReadNodeDisplacement3D(const Job& job, const Results& results, std::int32_t Case,
                              std::int32_t Dof);

// Factors from mm, N mm and N mm2 to the job's length, moment and
// bi-moment units (SI systems); the imperial systems leave the three as
// the caller set them.
void GetUnitFactors3D(const Job& job, double& First, double& Second, double& Third);

// The factor from the job's moment unit to N mm (lb in in the imperial
// systems), and from its force unit to N (lb).
double MomentsToNmm3D(const TUnitSystem& units);
double ForcesToN3D(const TUnitSystem& units);

}  // namespace quorv
