// The 2D system matrix as a symmetric half band, and its solution.
//
// With HB = 3 (maxdiff + 1), DOF row r owns HB slots of SystemMatrix: slot k
// holds entry (r, r + k), the diagonal first. Through GetSystemValue and
// SetSystemValue entry (r, s), s >= r, has the index r HB + (s - r) + 1. The
// solver factorises the band in place by Gauss elimination, scales the rows
// into the upper Cholesky factor, and solves each base case by forward and
// back substitution. Exact-zero and non-positive pivots are tested in that
// order, so that a loose frame (an empty row) and a non-definite or NaN one
// are told apart.
//
// A solver given the way to assemble the band again factorises a band of
// FastHalfBand or more first with LAPACK (model/band_cholesky.h). Where
// that path gives up, the band is zeroed, assembled again, its supports and
// springs put in once more (the right-hand sides already hold theirs), and
// the elimination above decides, reports and solves as without the fast
// path.
//
// Every solution is checked by its residual against the band and the
// right-hand sides the factorisation was given (model/solve_residual.h):
// one the fast path leaves too large goes to the elimination, one the
// elimination leaves too large is a singular system (code "4", one case
// "6"), its displacements zeroed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/band_cholesky.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Bounds of the band: a smaller one is raised, a larger one ends the program.
inline constexpr std::int64_t MinStiffnessMatrixSize = 20000;
inline constexpr std::int64_t MaxStiffnessMatrixSize = 167772160;

// 9 NodeCount (maxdiff + 1): HB times the frame's DOF count.
std::int64_t StiffnessMatrixEntries2D(std::int64_t nodeCount, std::int64_t maxDiff);
// The size allocated for `entries`: at least MinStiffnessMatrixSize.
std::int64_t RaisedStiffnessMatrixSize(std::int64_t entries);
bool StiffnessMatrixSizeAllowed(std::int64_t size);

// The largest difference of solving positions between the ends of a beam,
// over the beams whose both ends have a position.
std::int32_t MaxPositionDifference2D(const Job& job, const TNodeOrder& order);

// Accessor index of entry (r, s), s >= r, in a band of width hb.
inline std::int64_t BandIndex2D(std::int64_t r, std::int64_t s, std::int64_t hb) {
  return r * hb + (s - r) + 1;
}

// Accessor index of the term between local DOF c (0..2) of the node at
// position a and local DOF m of the node at position b >= a: the same entry
// as BandIndex2D of its row and column, as the element placement writes it.
inline std::int64_t ElementBandIndex2D(std::int64_t maxDiff, std::int64_t a, std::int64_t b,
                                       std::int64_t c, std::int64_t m) {
  return 9 * (maxDiff + 1) * (a - 1) + 3 * (b - a + c * (maxDiff + 1)) + (m - c + 1);
}

// maxdiff, the size and the zeroed band. The size is logged (text 2409, not
// in the later steps of the ultimate-load search), raised to the minimum,
// and a size above the maximum ends the program after message 2410; too
// little memory ends it after message 1598. Both checks come before any
// allocation.
void AllocStiffnessMatrix2D(Job& job, ProgramState& state, UserInterface& ui);

// Prescribes `value` on DOF `component` (0 X, 1 Y, 2 rotation) of `node` for
// every base case, resp. for the base case LoadCaseIndex only.
void ApplyPrescribedDisplacement2D(const Job& job, ProgramState& state, std::int32_t node,
                                   int component, double value);
void ApplyPrescribedDisplacementOneCase2D(const Job& job, ProgramState& state, std::int32_t node,
                                          int component, double value);
// Adds a nodal spring to the diagonal of DOF `component` of `node`.
void AddSpringToDiagonal2D(const Job& job, ProgramState& state, std::int32_t node, int component,
                           double springConstant);
void AddSpringToDiagonalOneCase2D(const Job& job, ProgramState& state, std::int32_t node,
                                  int component, double springConstant);

// Per node number the spring entry that counts for it (the last one that
// names the node), 0 for none.
std::vector<std::int32_t> SpringEntryPerNode2D(const Job& job);

// Adds the stiffness of every beam into the zeroed band again, as the
// assembly before the solver did, without its load terms; false when the
// run stopped. Without it a solver takes the elimination alone.
using BandAssembly2D = BandAssembly;

// Supports and springs, factorisation and substitution for every base case:
// the right-hand sides are the node vectors (overwritten), the solutions go
// to Displacements2D. False when the system could not be solved (then
// reported, or in the ultimate-load search StructureUnstable set).
bool SolveSystem2D(Job& job, ProgramState& state, UserInterface& ui,
                   const BandAssembly2D& assembleAgain = {});
// The same for the base case LoadCaseIndex alone (codes 5 and 6).
bool SolveSystemOneCase2D(Job& job, ProgramState& state, UserInterface& ui,
                          const BandAssembly2D& assembleAgain = {});

// The pieces of SolveSystem2D, apart for timing: the supports and springs
// of every base case, the factorisation (codes 3 and 4) and the
// substitution of one base case. None of them logs. The substitution takes
// the fast kernels where the band takes the fast path (FastPathPays); both
// read either factor.
void ApplySupportsAndSprings2D(Job& job, ProgramState& state);
bool FactoriseSystem2D(Job& job, ProgramState& state, UserInterface& ui,
                       const BandAssembly2D& assembleAgain = {});
void SubstituteCase2D(Job& job, ProgramState& state, std::int32_t caseIndex);

// A system that cannot be solved: the beep, the messages of the kind of run
// (texts 2403-2406 after a first solution of a non-linear run, else 2407
// with `code`), then, outside the ultimate-load search, information 2408,
// Failed and the reset to the entered job (ResetDue), which the caller does.
void ReportSingularSystem2D(const Job& job, ProgramState& state, UserInterface& ui,
                            const std::string& code);

}  // namespace quorv
