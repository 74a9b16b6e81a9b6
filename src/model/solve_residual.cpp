/*
 * Measures how well solved displacement-type systems K u = f hold, refines them when needed, and
 * records the outcome. CheckSolutions does the work through callables, so it knows nothing of how
 * K, its factor or the vectors are stored; KeptBandSystem supplies them for a band. Since a
 * factorisation may overwrite its band, Keep must run before it and Check after it. The residuals
 * of the latest check replace those before them in one mutex-guarded list, whether the check
 * passed or not. A separate atomic error lets tests spoil a diagonal.
 */
#include "model/solve_residual.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <utility>

#include "model/band_cholesky.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

std::atomic<double> spoilage{0.0};
std::mutex statisticsMutex;
std::vector<double> lastResiduals;

void Record(std::vector<double> residuals) {
  const std::lock_guard lock(statisticsMutex);
  lastResiduals = std::move(residuals);
}

// The largest |v_i|. An entry that is not a number is passed over, as the
// sparse road always measured: a solution that is not finite is the finite-
// results check's to report, with its own message.
double LargestMagnitudeOfRange(const double* v, std::int64_t n) {
  // The running maximum has to be the first argument: std::max returns that one when the
  // comparison with a NaN is false.
  double m = 0.0;
  for (std::int64_t i = 0; i < n; ++i) m = std::max(m, std::abs(v[i]));
  return m;
}

// f - K u of every case into `r` (case c at c n), each case's relative
// residual into `residuals`; the largest of them.
double Measure(std::int64_t n, double normK, SystemProduct multiply, CaseRightHandSide rhs,
               CaseSolution solution, std::int64_t count, std::vector<double>& r,
               std::vector<double>& residuals) {
  double worst = 0.0;
  for (std::int64_t c = 0; c < count; ++c) {
    double* rc = r.data() + c * n;
    const double* f = rhs(c);
    const double* u = solution(c);
    // The product overwrites rc, so the buffer needs no clearing between two measurements.
    multiply(u, rc);
    for (std::int64_t i = 0; i < n; ++i) rc[i] = f[i] - rc[i];
    // With normK 4, |u| 2 and |f| 8 the scale is 16; a largest residual of 3.2e-9 then gives
    // 2e-10, above the limit of 1e-10.
    const double scale = normK * LargestMagnitudeOfRange(u, n) + LargestMagnitudeOfRange(f, n);
    const double size = LargestMagnitudeOfRange(rc, n);
    // Written so that a residual that is not a number fails.
    const double relative = scale > 0.0 ? size / scale : (size == 0.0 ? 0.0 : HUGE_VAL);
    residuals[static_cast<std::size_t>(c)] = relative;
    // Infinity over infinity gives a NaN, which std::max would drop; it is stored as it is but
    // counts as infinity here.
    worst = std::max(worst, std::isnan(relative) ? HUGE_VAL : relative);
  }
  return worst;
}

// y = K x of a symmetric band stored as rows of its upper triangle (bw
// entries a row, n rows).
void BandProduct(const double* band, std::int64_t n, std::int64_t bw, const double* x, double* y) {
  std::fill_n(y, n, 0.0);
  for (std::int64_t r = 0; r < n; ++r) {
    const double* row = band + r * bw;
    // The last rows run past the matrix: with n 5 and bw 3, row 3 uses columns 3 and 4 and its
    // third entry is not read.
    const std::int64_t end = std::min(n, r + bw);
    const double xr = x[r];
    double sum = row[0] * xr;
    for (std::int64_t s = r + 1; s < end; ++s) {
      sum += row[s - r] * x[s];
      y[s] += row[s - r] * xr;
    }
    // Added, not assigned: earlier rows have already put their mirrored terms in y[r].
    y[r] += sum;
  }
}

// The largest row sum of absolute values of the symmetric band.
double BandInfinityNorm(const double* band, std::int64_t n, std::int64_t bw) {
  std::vector<double> sums(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), 0.0);
  for (std::int64_t r = 0; r < n; ++r) {
    const double* row = band + r * bw;
    const std::int64_t end = std::min(n, r + bw);
    sums[static_cast<std::size_t>(r)] += std::abs(row[0]);
    for (std::int64_t s = r + 1; s < end; ++s) {
      const double a = std::abs(row[s - r]);
      // One stored entry off the diagonal stands for two of K, so it counts in both rows.
      sums[static_cast<std::size_t>(r)] += a;
      sums[static_cast<std::size_t>(s)] += a;
    }
  }
  return sums.empty() ? 0.0 : *std::max_element(sums.begin(), sums.end());
}

}  // namespace

bool CheckSolutions(std::int64_t n, double normK, SystemProduct multiply, FactorSolution solve,
                    CaseRightHandSide rhs, CaseSolution solution, std::int64_t count) {
  std::vector<double> residuals(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), 0.0);
  // Nothing to solve passes, with a residual of 0 recorded for each case.
  if (n <= 0 || count <= 0) {
    Record(std::move(residuals));
    return true;
  }
  std::vector<double> r(static_cast<std::size_t>(n * count));
  double worst = Measure(n, normK, multiply, rhs, solution, count, r, residuals);
  if (!(worst < SolveResidualLimit)) {
    // r still holds f - K u from the measurement; the solve turns it in place into the
    // corrections, for all cases together.
    solve(r.data(), count, n);
    for (std::int64_t c = 0; c < count; ++c) {
      double* u = solution(c);
      const double* d = r.data() + c * n;
      for (std::int64_t i = 0; i < n; ++i) u[i] += d[i];
    }
    worst = Measure(n, normK, multiply, rhs, solution, count, r, residuals);
  }
  Record(std::move(residuals));
  return worst < SolveResidualLimit;
}

namespace {

bool CheckBand(const double* system, double normK, const double* factor, std::int64_t n,
               std::int64_t bw, CaseRightHandSide rhs, CaseSolution solution, std::int64_t count) {
  // With K = R^T R, the forward pass solves with R^T and the backward pass with R, so their order
  // is fixed.
  return CheckSolutions(
      n, normK, [&](const double* x, double* y) { BandProduct(system, n, bw, x, y); },
      [&](double* b, std::int64_t vectors, std::int64_t stride) {
        FastBandForward(factor, n, bw, b, vectors, stride);
        FastBandBackward(factor, n, bw, b, vectors, stride);
      },
      rhs, solution, count);
}

}  // namespace

std::vector<double> LastSolveResiduals() {
  const std::lock_guard lock(statisticsMutex);
  return lastResiduals;
}

void RecordUncheckedSolution(std::int64_t count) {
  Record(std::vector<double>(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)),
                             std::numeric_limits<double>::quiet_NaN()));
}

void KeptBandSystem::Keep(const double* band, std::int64_t rows, std::int64_t width,
                          CaseRightHandSide rhs, std::int64_t cases) {
  // Stays false on each early return; n and count are set before those, so that Check can still
  // record one NaN per case.
  Kept = false;
  n = std::max<std::int64_t>(rows, 0);
  bw = width;
  count = std::max<std::int64_t>(cases, 0);
  Band.clear();
  RightHandSides.clear();
  if (TooLittleMemoryFor(n * bw + n * count)) return;
  try {
    Band.assign(band, band + n * bw);
    RightHandSides.resize(static_cast<std::size_t>(n * count));
  } catch (const std::bad_alloc&) {
    Band = {};
    RightHandSides = {};
    return;
  }
  NormK = BandInfinityNorm(Band.data(), n, bw);
  for (std::int64_t c = 0; c < count; ++c) std::copy_n(rhs(c), n, RightHandSides.data() + c * n);
  Kept = true;
}

// Needs Kept to be true: after a failed Keep, count may be above 0 while RightHandSides is empty.
void KeptBandSystem::Restore(double* band, CaseSolution rhs) const {
  std::copy(Band.begin(), Band.end(), band);
  for (std::int64_t c = 0; c < count; ++c) std::copy_n(RightHandSide(c), n, rhs(c));
}

bool KeptBandSystem::Check(const double* factor, CaseSolution solution) const {
  if (!Kept) {
    RecordUncheckedSolution(count);
    return true;
  }
  return CheckBand(
      Band.data(), NormK, factor, n, bw, [this](std::int64_t c) { return RightHandSide(c); },
      solution, count);
}

double WorstResidual(const std::vector<double>& residuals) {
  double worst = 0.0;
  for (double r : residuals) worst = std::max(worst, std::isnan(r) ? HUGE_VAL : r);
  return worst;
}

// Keeps the error in force before it, so nested objects must end in reverse order.
ScopedSpoiltFactor::ScopedSpoiltFactor(double error) : before_(spoilage) {
  spoilage = error;
}

ScopedSpoiltFactor::~ScopedSpoiltFactor() {
  spoilage = before_;
}

void SpoilDiagonalForTests(FunctionRef<double&(std::int64_t i)> diagonal, std::int64_t n) {
  // Read once, so one call scales the whole diagonal alike: an error of 0.001 turns 4 into 4.004.
  const double error = spoilage;
  if (error == 0.0) return;
  for (std::int64_t i = 0; i < n; ++i) diagonal(i) *= 1.0 + error;
}

void SpoilBandForTests(double* band, std::int64_t n, std::int64_t bw) {
  // Each row starts at its diagonal: with bw 3, entry (2, 2) is band[6].
  SpoilDiagonalForTests([&](std::int64_t i) -> double& { return band[i * bw]; }, n);
}

}  // namespace quorv
