// What the 2D and the 3D eigenfrequency analyses share: the work arrays over
// the free degrees of freedom, their memory check, the choice between the
// dense generalized symmetric eigensolver (M z = lambda K z, so lambda =
// 1/omega^2, every mode) and the Lanczos path for the lowest modes of a
// large frame, the ordering of the modes from the lowest frequency up, the
// scaling of every mode to +1 at its largest component, and the calculation
// log.
#pragma once

#include <libalglib/ap.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dynamics/eigen_lanczos.h"
#include "dynamics/sparse_symmetric.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The work arrays of one analysis. DOF numbers are 1-based (node k owns
// DofsPerNode (k - 1) + 1 .. DofsPerNode k); the matrices are dense over the
// free DOFs in ascending DOF order, counted from 0.
struct EigenArrays {
  std::int32_t DofsPerNode = 3;
  std::int32_t NodeCount = 0;
  // The fixed DOF numbers in ascending order, entries 1..count (entry 0 unused).
  std::vector<std::int32_t> FixedDofs;
  // By DOF number: its row among the free DOFs, -1 for a fixed one.
  std::vector<std::int32_t> FreeRow;
  // n, the number of free DOFs.
  std::int32_t DofCount = 0;
  // The modes the run lists, set after the numbering; 0 (the earthquake,
  // which takes every mode) keeps the run on the dense path.
  std::int32_t ModesWanted = 0;
  // K and M as the beams add them; dense copies only for the dense path.
  SparseSymmetric SparseStiff;
  SparseSymmetric SparseMass;
  alglib::real_2d_array Stiff;
  alglib::real_2d_array Mass;
  // Column j - 1 is mode j, row i - 1 the i-th free DOF: every mode on the
  // dense path, the ModesWanted lowest on the Lanczos path.
  alglib::real_2d_array Vectors;
  // The band the statics would factor for the same frame, asked only when
  // the run takes the Lanczos path (the 3D road sets it); empty: the Lanczos
  // road weighs the sparse factor against its own band.
  std::function<FrameBandEstimate()> FrameBand;
  // Asked after a Lanczos solution whether more modes are wanted (the
  // earthquake's mass-share rule, which K and M must be finished for);
  // empty: ModesWanted are enough.
  LanczosMoreModes MoreModes;
  // Right-hand sides by free DOF row, DofCount after DofCount, that a
  // Lanczos solution replaces by K^-1 of themselves on its factor
  // (StaticLoadsSolved); the dense path leaves them as they are.
  std::vector<double> StaticLoads;
  bool StaticLoadsSolved = false;

  std::int32_t FixedCount() const { return static_cast<std::int32_t>(FixedDofs.size()) - 1; }
  // Row of DOF `dof`, -1 when it is fixed or no DOF of the frame.
  std::int32_t RowOf(std::int64_t dof) const {
    return dof >= 1 && dof < static_cast<std::int64_t>(FreeRow.size())
               ? FreeRow[static_cast<std::size_t>(dof)]
               : -1;
  }
  // Releases everything, the numbering included.
  void Free();
};

// Numbers the DOFs of `nodeCount` nodes: `fixed(node, component)` (1-based
// node, 0-based component) tells whether a DOF is held.
template <typename Fixed>
void NumberFreeDofs(EigenArrays& a, std::int32_t dofsPerNode, std::int32_t nodeCount,
                    Fixed fixed) {
  a.Free();
  a.DofsPerNode = dofsPerNode;
  a.NodeCount = nodeCount < 0 ? 0 : nodeCount;
  const std::int64_t dofs = std::int64_t{dofsPerNode} * a.NodeCount;
  a.FixedDofs.assign(1, 0);
  a.FreeRow.assign(static_cast<std::size_t>(dofs + 1), -1);
  std::int32_t row = 0;
  for (std::int32_t k = 1; k <= a.NodeCount; ++k)
    for (std::int32_t c = 0; c < dofsPerNode; ++c) {
      const std::int32_t dof = dofsPerNode * (k - 1) + c + 1;
      if (fixed(k, c))
        a.FixedDofs.push_back(dof);
      else
        a.FreeRow[static_cast<std::size_t>(dof)] = row++;
    }
  a.DofCount = row;
}

// A support component below 1e28 in absolute value (0 or a prescribed
// value) holds its DOF; a node without a support row is free.
inline constexpr double HeldSupportLimit = 1e28;
bool SupportHeld(const Job& job, std::int32_t node, std::int32_t component);

// Numbers the DOFs of the job's nodes by SupportHeld.
void NumberFreeDofsBySupports(const Job& job, EigenArrays& a, std::int32_t dofsPerNode);

// The largest number of modes that may be asked for: the free DOFs, or
// with a lumped mass matrix the free translations (the first
// `translations` components of every node).
std::int32_t MaxEigenModes(const Job& job, const EigenArrays& a, std::int32_t translations);

// The end nodes of beam `beam` (1-based) when both are nodes of the frame
// with coordinates and the beam has a property row; false otherwise.
bool BeamEnds(const Job& job, const EigenArrays& a, std::int32_t beam, std::int32_t& i,
              std::int32_t& j);

// Solves (the solver's progress lines in the log), and for a solution orders
// and scales the modes with their log lines. False when refused.
bool SolveSortNormalise(EigenArrays& a, std::vector<double>& dynWork, std::size_t dynWorkSize,
                        UserInterface& ui, const std::string& sortLine,
                        const std::string& normaliseLine);

// The doubles that the dense analysis over n free DOFs needs at its peak:
// K, M and the eigenvectors, and the solver's copies of the two matrices,
// its factor and its reduced problem.
std::int64_t EigenWorkEntries(std::int64_t n);

// Starts the collection of K and M. When the run is bound for the dense
// path, the dense memory is checked first: a shortage shows text 1598 and
// ends the program.
void AllocEigenMatrices(EigenArrays& a, UserInterface& ui);

enum class EigenMatrix { Stiffness, Mass };

// Adds the element matrix `e` (size d x d, row-major) at the DOFs `dofs`
// (1-based) into K or M, the fixed DOFs left out; with `diagonalOnly` only
// the entries whose row equals their column.
void AddElementMatrix(EigenArrays& a, EigenMatrix target, const std::int64_t* dofs,
                      const double* e, int d, bool diagonalOnly);

// Adds `value` at the diagonal entry of DOF `dof` of K or M (nothing when
// the DOF is fixed).
void AddDiagonal(EigenArrays& a, EigenMatrix target, std::int64_t dof, double value);

// The dense path: solves M z = lambda K z with the dense eigensolver on
// dense copies of K and M: `dynWork` gets lambda ascending in entries
// 0..n-1 (its size `dynWorkSize`), a.Vectors every mode; K and M are
// released. False when the solver refuses (K not positive definite, a
// value that is not a number, a solver error).
bool SolveMassStiffness(EigenArrays& a, std::vector<double>& dynWork, std::size_t dynWorkSize);

// Solves by the path the run's size and modes call for (see
// eigen_lanczos.h), the Lanczos path on the factor of K its estimates
// choose; after a sparse factor that cannot be trusted the band, when its
// memory fits; after a Lanczos solution that cannot be trusted the dense
// path, when its memory fits, else a refusal. False when refused.
bool SolveEigenModes(EigenArrays& a, std::vector<double>& dynWork, std::size_t dynWorkSize,
                     UserInterface& ui);

// The modes a solution holds: the columns of a.Vectors.
inline std::int32_t ModesSolved(const EigenArrays& a) {
  return static_cast<std::int32_t>(a.Vectors.cols());
}

// Orders the first N eigenvalues of D from the largest lambda down (the
// lowest frequency first) by selection: a later entry equal to the best so
// far wins; the columns of Z move with their values.
void SortEigenvalues(std::vector<double>& D, alglib::real_2d_array& Z, std::int32_t N);

// Divides every one of the first N columns of Z by its component of the
// largest absolute value (the first of equally large ones), sign included,
// unless that is 0.
void NormaliseEigenvectors(alglib::real_2d_array& Z, std::int32_t N);

// Whether mode j (1-based) has no mass: lambda at most 1e-12 times the
// largest lambda (the solver returns such modes as round-off of either sign).
bool ModeWithoutMass(const std::vector<double>& dynWork, std::int32_t j);

// The calculation log's opening lines (543, a blank line, 544 with the
// time, 545) with the run's start recorded in state.results.
void OpenEigenLog(ProgramState& state, UserInterface& ui);
// The closing lines: a blank line, 554 with the time, 555 with the seconds.
void LogEigenEnd(ProgramState& state, UserInterface& ui);

// The mode count typed into a mode-count window: leading blanks skipped,
// the digits before the first other character, none = 0.
std::int32_t ReadModeCount(const std::string& text);

// The message a mode count gets against its maximum: 1620 above it, 1621
// at most 0, else 0 (accepted).
int ModeCountMessage(std::int32_t count, std::int32_t maximum);

// Text 1598 with the end of the program, for a failed allocation.
[[noreturn]] void HaltOutOfMemory(UserInterface& ui);

}  // namespace quorv
