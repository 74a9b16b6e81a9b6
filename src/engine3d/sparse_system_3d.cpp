/*
 * Lays out, factorises and solves the 3D stiffness system as a sparse upper triangle, and decides
 * for each run between that and the band. ChooseSparsePath3D builds and analyses the pattern in
 * Engine3D.Sparse3D; the beams' matrices are then summed in by AddElement, and SolveSparseSystem3D
 * adds supports and springs, factorises, solves the base cases and releases the factor. Node
 * positions count from 1 and freedoms from 0, so position q owns freedoms 6(q - 1) to 6(q - 1) +
 * 5. The two switches that force a path are process-wide atomics, not part of a run's results.
 */
#include "engine3d/sparse_system_3d.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

#include "engine3d/band_system_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/factor_choice.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/result_vectors.h"
#include "model/solve_residual.h"

namespace quorv {

namespace {

std::atomic<SolverPath3D> pathInForce{SolverPath3D::ByEstimate};
std::atomic<bool> bandDoesNotFit{false};

}  // namespace

void SetSolverPath3D(SolverPath3D path) {
  pathInForce = path;
}

SolverPath3D SolverPathInForce3D() {
  return pathInForce;
}

// Puts back the value it found rather than ByEstimate, so scopes can nest.
ScopedSolverPath3D::ScopedSolverPath3D(SolverPath3D path) : before_(SolverPathInForce3D()) {
  SetSolverPath3D(path);
}

ScopedSolverPath3D::~ScopedSolverPath3D() {
  SetSolverPath3D(before_);
}

ScopedBandDoesNotFit3D::ScopedBandDoesNotFit3D() : before_(bandDoesNotFit) {
  bandDoesNotFit = true;
}

ScopedBandDoesNotFit3D::~ScopedBandDoesNotFit3D() {
  bandDoesNotFit = before_;
}

bool BandDoesNotFitForced3D() {
  return bandDoesNotFit;
}

// Sorting the pairs by higher, then lower position lays the lower neighbours of each position side
// by side in ascending order, and the row numbers of each column come out ascending from that.
bool SparseSystem3D::Build(const Job& job, const TEngineState3D& s) {
  const std::int64_t positions = std::max(job.NodeCount, 0);
  const TNodeOrder& order = s.Renumbering.Order;
  try {
    // The joined pairs (higher, lower position), each once.
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    const std::size_t beams =
        std::min(job.BeamNodes.size(), static_cast<std::size_t>(std::max(job.BeamCount, 0)));
    pairs.reserve(beams);
    for (std::size_t b = 0; b < beams; ++b) {
      const std::int32_t pI = order.PositionOf(job.BeamNodes[b][0]);
      const std::int32_t pJ = order.PositionOf(job.BeamNodes[b][1]);
      // A beam with both ends at one position joins no pair; its position has its own block in the
      // pattern anyway.
      if (pI < 1 || pJ < 1 || pI == pJ || pI > positions || pJ > positions) continue;
      pairs.emplace_back(std::max(pI, pJ), std::min(pI, pJ));
    }
    std::sort(pairs.begin(), pairs.end());
    // Parallel beams between the same two nodes share one block, into which AddElement sums them.
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    // Counting at hi + 1 makes the running sum turn slot q into the start of q's pairs and slot q
    // + 1 into their end. Pairs (2,1), (3,1), (3,2) give 0 0 0 1 3: position 3 owns pairs 1 and 2.
    lowerStart_.assign(static_cast<std::size_t>(positions) + 2, 0);
    lower_.resize(pairs.size());
    upperStart_.assign(static_cast<std::size_t>(positions) + 2, 0);
    for (const auto& [hi, lo] : pairs) {
      ++lowerStart_[static_cast<std::size_t>(hi) + 1];
      ++upperStart_[static_cast<std::size_t>(lo) + 1];
    }
    for (std::size_t q = 1; q < lowerStart_.size(); ++q) {
      lowerStart_[q] += lowerStart_[q - 1];
      upperStart_[q] += upperStart_[q - 1];
    }
    upperPosition_.resize(pairs.size());
    upperIndex_.resize(pairs.size());
    // A moving copy of the starts, since upperStart_ itself must stay as it is for
    // ForEachCoupling.
    std::vector<std::int64_t> fill(upperStart_.begin(), upperStart_.end());
    for (std::size_t e = 0; e < pairs.size(); ++e) {
      const auto [hi, lo] = pairs[e];
      lower_[e] = lo;
      const auto u = static_cast<std::size_t>(fill[static_cast<std::size_t>(lo)]++);
      upperPosition_[u] = hi;
      // The place of lo within hi's own list: in the example above, pair (3,2) is number 2 and
      // position 3 starts at 1, so the index is 1.
      upperIndex_[u] = static_cast<std::int32_t>(static_cast<std::int64_t>(e) -
                                                 lowerStart_[static_cast<std::size_t>(hi)]);
    }

    SparseUpperPattern pattern;
    pattern.n = 6 * positions;
    pattern.ColumnStart.assign(static_cast<std::size_t>(pattern.n) + 1, 0);
    std::int64_t entries = 0;
    for (std::int64_t q = 1; q <= positions; ++q) {
      const std::int64_t neighbours =
          lowerStart_[static_cast<std::size_t>(q) + 1] - lowerStart_[static_cast<std::size_t>(q)];
      for (int b = 0; b < 6; ++b) {
        // Column b of a position holds six rows for each lower neighbour and b + 1 rows of its own
        // block: with two neighbours, b = 3 gives 12 + 4 = 16 entries.
        entries += 6 * neighbours + b + 1;
        pattern.ColumnStart[static_cast<std::size_t>(6 * (q - 1) + b) + 1] = entries;
      }
    }
    pattern.Rows.resize(static_cast<std::size_t>(entries));
    for (std::int64_t q = 1; q <= positions; ++q)
      for (int b = 0; b < 6; ++b) {
        // The neighbours' blocks come first and the own block last, which makes the diagonal the
        // last entry of its column. EntryIndex and Diagonal depend on this order.
        std::int64_t at = pattern.ColumnStart[static_cast<std::size_t>(6 * (q - 1) + b)];
        for (std::int64_t k = lowerStart_[static_cast<std::size_t>(q)];
             k < lowerStart_[static_cast<std::size_t>(q) + 1]; ++k)
          for (int a = 0; a < 6; ++a)
            pattern.Rows[static_cast<std::size_t>(at++)] =
                6 * std::int64_t{lower_[static_cast<std::size_t>(k)] - 1} + a;
        for (int a = 0; a <= b; ++a) pattern.Rows[static_cast<std::size_t>(at++)] = 6 * (q - 1) + a;
      }
    return solver_.SetPattern(std::move(pattern));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::int64_t SparseSystem3D::NeighbourIndex(std::int64_t p, std::int64_t q) const {
  const std::int64_t first = lowerStart_[static_cast<std::size_t>(q)];
  const std::int64_t end = lowerStart_[static_cast<std::size_t>(q) + 1];
  for (std::int64_t k = first; k < end; ++k)
    if (lower_[static_cast<std::size_t>(k)] == p) return k - first;
  return -1;
}

// Skips six rows for each neighbour stored before p, then a rows: for the second neighbour (index
// 1) and a = 2 that is column + 8. The pair must be one the pattern holds.
std::int64_t SparseSystem3D::EntryIndex(std::int64_t p, std::int64_t q, int a, int b) const {
  const std::int64_t column =
      solver_.Pattern().ColumnStart[static_cast<std::size_t>(6 * (q - 1) + b)];
  if (p == q) {
    const std::int64_t neighbours =
        lowerStart_[static_cast<std::size_t>(q) + 1] - lowerStart_[static_cast<std::size_t>(q)];
    return column + 6 * neighbours + a;
  }
  return column + 6 * NeighbourIndex(p, q) + a;
}

// Rows and columns 0 to 5 of K belong to end I, 6 to 11 to end J. Only the upper triangle is
// stored, so the coupling block is taken once, with the lower position as its row; when J comes
// first, that is the block at (6, 0) of K.
void SparseSystem3D::AddElement(std::int64_t pI, std::int64_t pJ, const ElementMatrix3D& K) {
  double* values = solver_.Values();
  const auto addBlock = [&](std::int64_t rowNode, std::int64_t colNode, int rowBase, int colBase,
                            bool upperOnly) {
    for (int b = 0; b < 6; ++b) {
      // The rows of a block lie side by side within a column, so one lookup serves the whole
      // column.
      const std::int64_t first = EntryIndex(rowNode, colNode, 0, b);
      for (int a = 0; a < (upperOnly ? b + 1 : 6); ++a)
        values[first + a] +=
            K[static_cast<std::size_t>(rowBase + a)][static_cast<std::size_t>(colBase + b)];
    }
  };
  addBlock(pI, pI, 0, 0, true);
  addBlock(pJ, pJ, 6, 6, true);
  if (pI < pJ) addBlock(pI, pJ, 0, 6, false);
  if (pJ < pI) addBlock(pJ, pI, 6, 0, false);
}

double& SparseSystem3D::Diagonal(std::int64_t i) {
  const std::int64_t end = solver_.Pattern().ColumnStart[static_cast<std::size_t>(i) + 1];
  return solver_.Values()[end - 1];
}

bool ChooseSparsePath3D(const Job& job, Results& r, UserInterface& ui, bool bandOpen,
                        bool& neither) {
  TEngineState3D& s = r.Engine3D;
  neither = false;
  const SolverPath3D forced = SolverPathInForce3D();
  FactorEstimates e;
  // StiffnessMatrixSize still holds the band's size here; it is overwritten below once the sparse
  // path is taken.
  e.BandEntries = static_cast<double>(s.StiffnessMatrixSize);
  e.BandFlops = BandFlops3D(job.NodeCount, s.HalfBand3D);
  e.BandFits = bandOpen;
  const auto takeBand = [&] {
    ui.AppendLog(FactorChoiceLogLine(false, e));
    s.Sparse3D.reset();
    return false;
  };
  // Leaves before any pattern is built, so a run whose band estimates call for no trial does not
  // pay for the analysis.
  if (forced == SolverPath3D::Band ||
      (forced == SolverPath3D::ByEstimate && !SparseTrialWanted(e.BandFlops, e.BandFits)))
    return takeBand();

  if (!s.Sparse3D) s.Sparse3D = std::make_shared<SparseSystem3D>();
  SparseSystem3D& sparse = *s.Sparse3D;
  e.SparseTried = true;
  // Analyse runs only on a pattern that was built; a failure of either step leaves SparseAnalysed
  // false and so rules out SparseFits too.
  e.SparseAnalysed = sparse.Build(job, s) && sparse.Solver().Analyse(SparseOrdering::Metis, 6);
  const SparseCholesky& solver = sparse.Solver();
  e.SparseEntries = solver.FactorEntries();
  e.SparseFlops = solver.FactorFlops();
  // The memory test counts in doubles, and the added one makes up for the division rounding down:
  // 20 bytes give 20 / 8 + 1 = 3.
  e.SparseFits = e.SparseAnalysed &&
                 !TooLittleMemoryForSystem3D(
                     r, static_cast<std::int64_t>(solver.FactorBytes() / sizeof(double) + 1));
  // A forced sparse path skips the comparison with the band, but must still be analysed and fit in
  // memory.
  const bool takeSparse = forced == SolverPath3D::Sparse
                              ? e.SparseAnalysed && e.SparseFits
                              : SparseFactorChosen(e);
  if (!takeSparse) {
    // With the band closed as well, the caller has to learn through `neither` that false does not
    // mean the band.
    if (!bandOpen) {
      ui.AppendLog(FactorChoiceLogLine(false, e));
      s.Sparse3D.reset();
      neither = true;
      return false;
    }
    return takeBand();
  }
  ui.AppendLog(FactorChoiceLogLine(true, e));
  // From here on the size counts the entries of the sparse factor.
  s.StiffnessMatrixSize = static_cast<std::int64_t>(e.SparseEntries);
  return true;
}

namespace {

// Every base case from the factor into NodeDisplacements3D, checked (and
// refined once where needed) against the matrix; false (the displacements
// zeroed) when a residual stays too large.
bool SolveCases(const Job& job, Results& r) {
  TEngineState3D& s = r.Engine3D;
  SparseCholesky& solver = s.Sparse3D->Solver();
  const std::int64_t n = solver.Size();
  const std::int64_t count = job.BaseCaseCount;
  if (n <= 0 || count <= 0) {
    RecordUncheckedSolution(0);
    return true;
  }
  const std::int64_t stride = NodeVectorIndex3D(job, 1, 0) - NodeVectorIndex3D(job, 0, 0);
  const double* f = r.NodeVectors.data() + NodeVectorIndex3D(job, 0, 0);
  double* u = r.NodeDisplacements3D.data() + NodeVectorIndex3D(job, 0, 0);
  // Solve works in place, so the loads are copied into the displacement store and f stays intact
  // for the residual check.
  for (std::int64_t c = 0; c < count; ++c) std::copy_n(f + c * stride, n, u + c * stride);
  solver.Solve(u, count, stride);
  SpoilDiagonalForTests([&](std::int64_t i) -> double& { return s.Sparse3D->Diagonal(i); }, n);
  const bool accepted = CheckSolutions(
      n, solver.InfinityNorm(), [&](const double* x, double* y) { solver.Multiply(x, y); },
      [&](double* b, std::int64_t vectors, std::int64_t apart) { solver.Solve(b, vectors, apart); },
      [&](std::int64_t c) { return f + c * stride; },
      [&](std::int64_t c) { return u + c * stride; }, count);
  if (!accepted) {
    // One refused case discards them all, so no case is left that looks solved.
    for (std::int64_t c = 0; c < count; ++c) std::fill_n(u + c * stride, n, 0.0);
    return false;
  }
  return true;
}

// The end-force store of a sparse run, which has no band to reuse: every
// case of every beam and the earthquake slot.
void AllocateEndForceStore(const Job& job, Results& r, UserInterface& ui) {
  // Twelve end forces per beam and case: 10 beams, 3 base cases and 1 extra case ask for 12 * 10 *
  // 4 + 2 = 482 values. The product is taken in 64 bits, because it can exceed 32 on large frames.
  const std::int64_t cases = std::int64_t{std::max(job.BaseCaseCount, 0)} + r.Engine3D.ExtraCases3D;
  bool tooBig = false;
  AllocMatrixP(r.SystemMatrix, 12 * std::int64_t{std::max(job.BeamCount, 0)} * cases + 2, tooBig);
  if (tooBig) {
    FreeResultArrays3D(r);
    HaltIfOutOfMemory(true, ui);
  }
}

}  // namespace

bool SolveSparseSystem3D(const Job& job, Results& r, UserInterface& ui,
                         const BandAssembly& assembleAgain) {
  TEngineState3D& s = r.Engine3D;
  ui.AppendLog(Text(3560));
  // Must come before the factorisation, since it changes both the matrix values and the right-hand
  // sides.
  ApplySupportsAndSprings3D(job, r);
  ui.AppendLog(Text(3561));
  SparseCholesky& solver = s.Sparse3D->Solver();
  const SparseFactorOutcome outcome = solver.Factorise(FastPivotGuard);
  if (outcome == SparseFactorOutcome::OutOfMemory) {
    s.Sparse3D.reset();
    FreeResultArrays3D(r);
    HaltIfOutOfMemory(true, ui);
    return false;
  }
  bool solved = outcome == SparseFactorOutcome::Accepted && SolveCases(job, r);
  if (!solved) {
    // The reference elimination takes the decision where the band fits.
    if (assembleAgain && BandFitsForReference3D(job, r)) {
      // The factor goes before the band is filled, so that the two do not stand in memory
      // together, and the run continues as a band run.
      s.Sparse3D->Solver().ReleaseFactor();
      s.SparsePath3D = false;
      return SolveByReferenceBand3D(job, r, ui, assembleAgain);
    }
    // Without a band: the reference's own rule on the sparse pivots.
    solved = outcome == SparseFactorOutcome::WithinGuard &&
             solver.SmallestRelativePivot() > RelativePivotLimit3D && SolveCases(job, r);
    // An accepted factor whose solution failed the residual check also ends here: the pivot rule
    // above gives a second chance only to a factor within the guard.
    if (!solved) {
      solver.ReleaseFactor();
      ReportSolverFailure3D(s, ui, "4");
      return false;
    }
  }
  ui.AppendLog(Text(3562));
  // Released before the end-force store is allocated, to leave that memory free for it.
  solver.ReleaseFactor();
  if (job.BaseCaseCount > 0) s.LoadCaseIndex = job.BaseCaseCount - 1;
  AllocateEndForceStore(job, r, ui);
  return true;
}

}  // namespace quorv
