// The 3D system matrix as a symmetric band, and its solution.
//
// The system has 6 NodeCount equations, numbered by internal node position;
// only the upper triangle inside the band is stored. Row i owns BandWidth
// = 6 (HalfBand3D + 1) consecutive entries of SystemMatrix, columns i ..
// i + BandWidth - 1: entry (i, j >= i) is SystemMatrix[i BandWidth + (j - i)
// + 1]. Entries past the last column exist and stay 0. Rows are contiguous,
// so both rows of an elimination update are read and written in order.
//
// Supports and prescribed displacements are eliminated into the right-hand
// side of every base case; the band is then reduced by Gauss elimination,
// scaled into the Cholesky factor R (K = R^T R), and each base case is
// solved by forward and back substitution with that one factor. Every
// solution is checked by its residual against the band and right-hand sides
// the factorisation was given (model/solve_residual.h): one the fast path
// leaves too large goes to the elimination, one the elimination leaves too
// large is refused with code "4", its displacements zeroed. A frame
// that cannot carry its loads is reported (text 3546) rather than solved:
// an exactly zero pivot or one that lost all but 1e-12 of its row's
// diagonal gives code "3", a diagonal that is not positive when the factor
// is formed code "4".
//
// A solver given the way to assemble the band again factorises a band of
// FastHalfBand or more first with LAPACK (model/band_cholesky.h). Where
// that path gives up, the band is zeroed, assembled again, its supports and
// springs put in once more (the right-hand sides already hold theirs), and
// the elimination above decides, reports and solves as without the fast
// path.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/band_cholesky.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Bounds of the band: a smaller one is raised, a larger one is refused.
inline constexpr std::int64_t MinStiffnessMatrixSize3D = 20000;
inline constexpr std::int64_t MaxStiffnessMatrixSize3D = 167772160;
// A pivot at most this fraction of its row's diagonal before elimination
// marks a frame that is kinematic up to round-off.
inline constexpr double RelativePivotLimit3D = 1e-12;

// 36 NodeCount (halfBand + 1), at least MinStiffnessMatrixSize3D, in 64 bits.
std::int64_t StiffnessMatrixSize3D(std::int64_t nodeCount, std::int64_t halfBand);

// The operations of the band factor of nodeCount nodes under a node half
// band (6 nodeCount rows, 6 halfBand + 5 off-diagonals), as the choice of
// factor estimates them.
double BandFlops3D(std::int64_t nodeCount, std::int64_t halfBand);

// The band the 3D statics would factor for this frame, before anything is
// allocated: the node order the calculation takes (renumbered unless
// `optimiseNumbering` is off; tyings and merged walls keep the input
// numbers), its entries (StiffnessMatrixSize3D) and operations. Other
// solvers of the same frame choose their factor on it, so that the frame
// gets the factor the statics would choose. Zero for a frame whose order
// cannot be built.
struct FrameBand3D {
  double Entries = 0.0;
  double Flops = 0.0;
};
FrameBand3D FrameBandOf3D(const Job& job, bool optimiseNumbering);

// Accessor index (into SystemMatrix) of the entry in row 6 (rowNode - 1) +
// rowComp and column 6 (colNode - 1) + colComp, with colTerm = colComp -
// rowComp + 1; rowNode <= colNode are internal positions.
inline std::int64_t BandIndex3D(std::int64_t halfBand, std::int64_t rowNode, std::int64_t colNode,
                                std::int64_t rowComp, std::int64_t colTerm) {
  return 36 * (halfBand + 1) * (rowNode - 1) + 6 * (colNode + rowComp * (halfBand + 1) - rowNode) +
         colTerm;
}
// Accessor index of entry (i, j), j >= i, for a band of `bandWidth`.
inline std::int64_t BandEntryIndex3D(std::int64_t bandWidth, std::int64_t i, std::int64_t j) {
  return i * bandWidth + (j - i) + 1;
}

// HalfBand3D from the node order, the choice between the band and the
// sparse factor (sparse_system_3d.h, one log line), the size (log line
// 3555: the band's entries, or the sparse factor's) and the zeroed band or
// the analysed sparse system; BandWidth and LastDof3D follow. A beam end
// without a position: one warning 1882 + 1883, the identity order, the band
// of the input numbers and the nodal loads placed again by it. The band
// path with a size above the maximum, or a frame neither path can hold:
// error 2410, Err set, nothing allocated and SystemMatrix unchanged (false).
// The band path with too little memory: text 1598 and the end of the
// process.
bool CheckSystemMatrixSize3D(const Job& job, Results& r, UserInterface& ui);

// The identity node order (each beam end at its own number).
void ResetNodeOrderIdentity3D(const Job& job, Results& r);

// Message 3546 followed by "(" code ")", OK and Cancel acting alike; sets Err.
void ReportSolverFailure3D(TEngineState3D& s, UserInterface& ui, const std::string& code);

// While one is in force, a held component gets in each base case (0-based)
// the value this gives for it (`support` its value in the job) instead of
// the job's one value for every case: runs that prescribe other
// displacements in each case, the earthquake road's modal runs, share one
// factor and solve their cases by substitution alone.
using CaseSupportValues3D =
    std::function<double(std::int32_t caseIndex, std::int32_t node, int component, double support)>;
class ScopedCaseSupportValues3D {
 public:
  explicit ScopedCaseSupportValues3D(CaseSupportValues3D values);
  ~ScopedCaseSupportValues3D();
  ScopedCaseSupportValues3D(const ScopedCaseSupportValues3D&) = delete;
  ScopedCaseSupportValues3D& operator=(const ScopedCaseSupportValues3D&) = delete;

 private:
  CaseSupportValues3D before_;
};

// The two steps of the supports phase. Node is a node number; its DOF is 6
// (position - 1) + component. A node without a position is left alone.
void ApplyPrescribedDisplacement3D(const Job& job, Results& r, std::int32_t node, int component,
                                   double value);
void AddNodeSpring3D(const Job& job, Results& r, std::int32_t node, int component, double constant);

// Per node number the last spring entry naming it (0 none), into NodeSpringEntry3D.
void IndexSpringNodes3D(const Job& job, TEngineState3D& s);

// Adds the stiffness of every beam into the zeroed band again, as the
// assembly before the solver did; false when that failed. Without it a
// solver takes the elimination alone.
using BandAssembly3D = BandAssembly;

// The pieces of SolveBandSystem3D, apart for timing; none of them logs.
// Every prescribed component (below 1e20) of every node, else its spring.
void ApplySupportsAndSprings3D(const Job& job, Results& r);
// The factor R; false (reported, Err set) for a mechanism.
bool FactoriseBandSystem3D(const Job& job, Results& r, UserInterface& ui,
                           const BandAssembly3D& assembleAgain = {});
// Forward substitution in place on NodeVectors of `slot`, back substitution
// into NodeDisplacements3D of `slot`; by the fast kernels where the band
// takes the fast path (FastPathPays; both read either factor).
void SubstituteCase3D(const Job& job, Results& r, std::int32_t slot);

// Whether fewer than 8 x entries bytes are free beside what SystemMatrix
// holds now (it is released before anything of that size is allocated).
bool TooLittleMemoryForSystem3D(const Results& r, std::int64_t entries);
// Whether the band of the frame (its HalfBand3D) is within its size limit
// and fits in the free memory: the reference elimination is open to it.
bool BandFitsForReference3D(const Job& job, const Results& r);
// The reference elimination after another factorisation gave up: the band
// allocated, assembled again, its supports and springs put in (the
// right-hand sides already hold theirs), factorised and every base case
// substituted. False when the frame cannot be solved (reported).
bool SolveByReferenceBand3D(const Job& job, Results& r, UserInterface& ui,
                            const BandAssembly3D& assembleAgain);

// Supports and springs, factorisation and the substitution of every base
// case, with log lines 3560, 3561 and 3562 (on the sparse factor when the
// choice took it). False when the frame cannot be solved: then no
// displacement of any case was written.
bool SolveBandSystem3D(const Job& job, Results& r, UserInterface& ui,
                       const BandAssembly3D& assembleAgain = {});

}  // namespace quorv
