// The 2D solver for jobs with tied nodes: the user's tyings, or the cuts of
// the influence lines. A dependent node's displacements follow its
// independent node's, u_dep = T u_ind + C, so its equations are folded into
// the independent node's and removed. That destroys the symmetry of the
// system, so this solver keeps both triangles of the band (a full band of
// half width hb = 3 maxdiff + 2, row width W = 2 hb + 1), solves it by Gauss
// elimination without pivoting and rebuilds the dependent nodes afterwards.
//
// Entry K(r, c), |c - r| <= hb, has the accessor index r W + (c - r) + hb + 1
// in SystemMatrix (GetSystemValue/SetSystemValue). The node order is the
// identity with tyings, so the node at position p is node p.
#pragma once

#include <cstdint>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The band of the tied-node solver over the engine state's SystemMatrix.
struct CoupledBand2D {
  double* k = nullptr;  // the entry of accessor index 0
  std::int64_t hb = 0;
  std::int64_t w = 0;
  std::int64_t n = 0;  // equations stored (3 NodeCount)
  double& operator()(std::int64_t r, std::int64_t c) const { return k[r * w + (c - r) + hb + 1]; }
};

// Binds the band of the running tied calculation; false when SystemMatrix
// does not hold it.
bool BindCoupledBand2D(Results& results, std::int64_t nodeCount, CoupledBand2D& band);

// maxdiff of the tied system: NodeCount - 1 with influence lines, otherwise
// the largest difference of node numbers that the fold, the column step and
// the removal can couple (beam ends, each replaced by its independent node
// where it is a dependent one, and the tied pairs), at most NodeCount - 1,
// so that every entry they touch lies inside the band.
std::int32_t CoupledMaxDiff2D(const Job& job);

// BaseCaseCount + 1 vectors of 3 NodeCount + 1 zeros.
void InitDisplacementsCoupled2D(const Job& job, Results& results);
// maxdiff, hb and the size, logged (2409) as computed, raised to the
// minimum; above the maximum message 2410 and the end of the program, too
// little memory 1598 and the end; then the zeroed band.
void CheckStiffnessMatrixSizeCoupled2D(Job& job, ProgramState& state, UserInterface& ui);
// The element of beam `beam` in the solver's form (into the full band when
// the engine state's AssembleMode is set).
void AssembleBeamStiffnessCoupled2D(Job& job, ProgramState& state, UserInterface& ui,
                                    std::int32_t beam);
// Every beam into the band, then SolveBandSystemCoupled2D. False when the
// system could not be solved (message 2407 shown, CalculationAborted set).
bool AssembleStiffnessCoupled2D(Job& job, ProgramState& state, UserInterface& ui);
// Supports and springs, the mirror, the tyings, the elimination and the
// substitution of every base case, and the dependent nodes.
bool SolveBandSystemCoupled2D(Job& job, ProgramState& state, UserInterface& ui);

// On the upper triangle, before the mirror.
void ApplyPrescribedDisplacementCoupled2D(const Job& job, Results& results, std::int32_t node,
                                          int component, double value);
void AddSpringToDiagonalCoupled2D(const Job& job, Results& results, std::int32_t node,
                                  int component, double springConstant);
// Folds the tyings into the mirrored band and removes the dependent
// equations; returns the number of equations left.
std::int64_t ApplyTyingsCoupled2D(Job& job, Results& results,
                                  const std::vector<NGekoppeldeKNP>& tyings);
// In base case `caseIndex` (0-based) every dependent node takes its
// independent node's displacements.
void CopyTiedDisplacements2D(const Job& job, Results& results,
                             const std::vector<NGekoppeldeKNP>& tyings, std::int32_t caseIndex);
// Message 2407 without a code; CalculationAborted set.
void ReportZeroPivotCoupled2D(Job& job, UserInterface& ui);
// End forces of every beam for base case LoadCaseIndex, in global axes,
// from the kept equivalent end loads (repeatable).
void ComputeEndForcesCoupled2D(Job& job, ProgramState& state, UserInterface& ui);

// Steps 1 to 6 of the tied run: support counts, displacements, the band,
// the assembly and the solution. False on a zero pivot, with
// CalculationAborted cleared again.
bool SolveCoupledSystem2D(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
