// The 3D system matrix on the sparse path: the same element stiffnesses,
// supports and springs as the band (band_system_3d.h), in compressed
// columns of the upper triangle, factorised by the supernodal Cholesky of
// model/sparse_cholesky.h.
//
// The pattern holds a 6 x 6 block for every pair of node positions joined
// by a beam and the upper triangle of every position's own block, whatever
// the values: a prescribed freedom keeps its entries (its row and column
// set to 0, the diagonal to 1, the right-hand sides corrected as on the
// band), so that the pattern of a frame does not depend on its supports,
// sections or loads, and one symbolic analysis serves every run of the
// frame (the quiet runs of the earthquake road, the design recalculations).
//
// Which path a run takes is decided before anything large is allocated
// (CheckSystemMatrixSize3D): the band where its work is small or the sparse
// factor would not save enough of it; the sparse factor where it needs
// far fewer operations or where the band would not fit.
#pragma once

#include <cstdint>
#include <vector>

#include "model/band_cholesky.h"
#include "model/job.h"
#include "model/results.h"
#include "model/sparse_cholesky.h"
#include "model/user_interface.h"

namespace quorv {

// Which factorisation a static run takes: by the estimates (the program),
// or forced (tests and benchmarks).
enum class SolverPath3D { ByEstimate, Band, Sparse };
void SetSolverPath3D(SolverPath3D path);
SolverPath3D SolverPathInForce3D();
class ScopedSolverPath3D {
 public:
  explicit ScopedSolverPath3D(SolverPath3D path);
  ~ScopedSolverPath3D();
  ScopedSolverPath3D(const ScopedSolverPath3D&) = delete;
  ScopedSolverPath3D& operator=(const ScopedSolverPath3D&) = delete;

 private:
  SolverPath3D before_;
};

// Tests: the band counts as too large for the memory, whatever its size,
// so that the roads without a band run on small frames.
class ScopedBandDoesNotFit3D {
 public:
  ScopedBandDoesNotFit3D();
  ~ScopedBandDoesNotFit3D();
  ScopedBandDoesNotFit3D(const ScopedBandDoesNotFit3D&) = delete;
  ScopedBandDoesNotFit3D& operator=(const ScopedBandDoesNotFit3D&) = delete;

 private:
  bool before_;
};
bool BandDoesNotFitForced3D();

class SparseSystem3D {
 public:
  // The pattern of the frame under the node order of `s` (beam ends without
  // a position add nothing, as on the band), values 0; false when the memory
  // was short.
  bool Build(const Job& job, const TEngineState3D& s);
  SparseCholesky& Solver() { return solver_; }
  const SparseCholesky& Solver() const { return solver_; }

  // The element matrix of a beam between positions pI and pJ (1-based), in
  // the terms the band takes.
  void AddElement(std::int64_t pI, std::int64_t pJ, const ElementMatrix3D& K);
  // Entry (i, i) of freedom i.
  double& Diagonal(std::int64_t i);
  // Calls f(e, value&) for every stored entry coupling freedom g to
  // another freedom e (column g above the diagonal, row g right of it).
  template <class F>
  void ForEachCoupling(std::int64_t g, F&& f);

 private:
  // Index into the values of entry (row freedom of position p, component a;
  // column freedom of position q, component b), p < q or (p == q, a <= b).
  std::int64_t EntryIndex(std::int64_t p, std::int64_t q, int a, int b) const;
  // The index of position p among the lower neighbours of q, -1 when none.
  std::int64_t NeighbourIndex(std::int64_t p, std::int64_t q) const;

  SparseCholesky solver_;
  // Per position q (1-based) the positions p < q joined to it, ascending:
  // lower_[lowerStart_[q] .. lowerStart_[q + 1]).
  std::vector<std::int64_t> lowerStart_;
  std::vector<std::int32_t> lower_;
  // Per position p the entries (q, index of p among q's lower neighbours)
  // for the positions q > p joined to it.
  std::vector<std::int64_t> upperStart_;
  std::vector<std::int32_t> upperPosition_;
  std::vector<std::int32_t> upperIndex_;
};

template <class F>
void SparseSystem3D::ForEachCoupling(std::int64_t g, F&& f) {
  const auto& columns = solver_.Pattern().ColumnStart;
  const auto& rows = solver_.Pattern().Rows;
  double* values = solver_.Values();
  const std::int64_t p = g / 6 + 1;
  const int c = static_cast<int>(g % 6);
  for (std::int64_t e = columns[static_cast<std::size_t>(g)];
       e < columns[static_cast<std::size_t>(g) + 1]; ++e) {
    const std::int64_t row = rows[static_cast<std::size_t>(e)];
    if (row != g) f(row, values[e]);
  }
  for (int b = c + 1; b < 6; ++b) f(6 * (p - 1) + b, values[EntryIndex(p, p, c, b)]);
  for (std::int64_t u = upperStart_[static_cast<std::size_t>(p)];
       u < upperStart_[static_cast<std::size_t>(p) + 1]; ++u) {
    const std::int64_t q = upperPosition_[static_cast<std::size_t>(u)];
    const std::int64_t base = 6 * std::int64_t{upperIndex_[static_cast<std::size_t>(u)]} + c;
    for (int b = 0; b < 6; ++b)
      f(6 * (q - 1) + b, values[columns[static_cast<std::size_t>(6 * (q - 1) + b)] + base]);
  }
}

// The choice of the path for the frame as CheckSystemMatrixSize3D found it
// (HalfBand3D set, the band's size in StiffnessMatrixSize): true for the
// sparse path, with Engine3D.Sparse3D built and analysed; false for the
// band. `bandOpen` tells whether the band is within its size limit and fits
// in the free memory. Logs the choice and the estimates (one line). When
// neither path can hold the frame, `neither` is set.
bool ChooseSparsePath3D(const Job& job, Results& r, UserInterface& ui, bool bandOpen,
                        bool& neither);

// Supports and springs, the factorisation and the solution of every base
// case on the sparse path, with the band path's log lines. A factor that
// is not positive definite or has a pivot within the band's guard, or a
// solution whose residual stays too large after one refinement
// (model/solve_residual.h, as on the band), goes to
// the reference elimination where the band fits (`assembleAgain` fills
// it), else the reference's pivot rule decides: message 3546 with code
// "4". False when the frame cannot be solved: then no displacement of any
// case was kept.
bool SolveSparseSystem3D(const Job& job, Results& r, UserInterface& ui,
                         const BandAssembly& assembleAgain);

}  // namespace quorv
