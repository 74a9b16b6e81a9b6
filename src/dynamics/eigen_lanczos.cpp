#include "dynamics/eigen_lanczos.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <new>
#include <numeric>
#include <utility>

#include <cblas.h>

#include "model/band_cholesky.h"
#include "model/result_vectors.h"

// ARPACK's symmetric reverse-communication driver and its eigenvector
// extraction (Fortran; the Debian package ships no C header of this form).
// Trailing arguments are the hidden lengths of the character arguments;
// LOGICAL is a Fortran default integer.
extern "C" void dsaupd_(int* ido, const char* bmat, const int* n, const char* which,
                        const int* nev, const double* tol, double* resid, const int* ncv,
                        double* v, const int* ldv, int* iparam, int* ipntr, double* workd,
                        double* workl, const int* lworkl, int* info, std::size_t bmatLength,
                        std::size_t whichLength);
extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* w, double* work, const int* lwork, int* info, std::size_t jobzLength,
                       std::size_t uploLength);
extern "C" void dseupd_(const int* rvec, const char* howmny, int* select, double* d, double* z,
                        const int* ldz, const double* sigma, const char* bmat, const int* n,
                        const char* which, const int* nev, const double* tol, double* resid,
                        const int* ncv, double* v, const int* ldv, int* iparam, int* ipntr,
                        double* workd, double* workl, const int* lworkl, int* info,
                        std::size_t howmnyLength, std::size_t bmatLength,
                        std::size_t whichLength);

namespace quorv {

namespace {

std::atomic<EigenPath> pathInForce{EigenPath::BySize};
std::atomic<LanczosFactor> factorInForce{LanczosFactor::ByEstimate};
std::atomic<std::int64_t> denseRuns{0};
std::atomic<std::int64_t> lanczosRuns{0};
std::atomic<std::int64_t> fallbackRuns{0};
LanczosRunStats lastStats;
// The estimates and the analysis seconds of the last choice of factor, for
// the stats of the solution that follows it.
LanczosRunStats lastChoice;
std::atomic<int> factorThreads{LanczosFactorThreads};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The stats of a new solution, with those of the choice before it.
void StartStats(bool sparse) {
  lastStats = {};
  lastStats.SparseFactor = sparse;
  lastStats.BandFlops = lastChoice.BandFlops;
  lastStats.SparseFlops = lastChoice.SparseFlops;
  lastStats.AnalysisSeconds = lastChoice.AnalysisSeconds;
  lastChoice = {};
}

// ARPACK's stopping tolerance on the Ritz values of K^-1 M: a hundred times
// below the residual limit, so that a converged mode meets it with room.
constexpr double ArpackTolerance = 1e-13;
constexpr int ArpackRestarts = 300;

// The size of the Krylov basis for `modes` modes: twice the modes and a
// little (ARPACK's advice), at most the DOFs with mass, where the operator's
// range ends.
std::int32_t BasisSize(std::int32_t modes, std::int32_t n, std::int32_t dofsWithMass) {
  return std::min({std::max(2 * modes + 1, modes + 20), n, dofsWithMass});
}

std::int32_t Degree(const SparseSymmetric& K, std::int32_t r) {
  return static_cast<std::int32_t>(K.RowStart()[static_cast<std::size_t>(r) + 1] -
                                   K.RowStart()[static_cast<std::size_t>(r)]);
}

// Breadth-first levels from `start` over the DOFs not yet placed
// (`placed` false): the last level's DOFs and the number of levels.
std::int32_t Levels(const SparseSymmetric& K, std::int32_t start, const std::vector<char>& placed,
                    std::vector<std::int32_t>& mark, std::int32_t stamp,
                    std::vector<std::int32_t>& last) {
  std::vector<std::int32_t> level{start}, next;
  mark[static_cast<std::size_t>(start)] = stamp;
  std::int32_t depth = 0;
  while (!level.empty()) {
    ++depth;
    next.clear();
    for (const std::int32_t r : level)
      for (std::int64_t e = K.RowStart()[static_cast<std::size_t>(r)];
           e < K.RowStart()[static_cast<std::size_t>(r) + 1]; ++e) {
        const std::int32_t c = K.Columns()[static_cast<std::size_t>(e)];
        if (placed[static_cast<std::size_t>(c)] || mark[static_cast<std::size_t>(c)] == stamp)
          continue;
        mark[static_cast<std::size_t>(c)] = stamp;
        next.push_back(c);
      }
    if (next.empty()) last = level;
    level.swap(next);
  }
  return depth;
}

std::int64_t HalfBandOf(const SparseSymmetric& K, const std::vector<std::int32_t>& position) {
  std::int64_t half = 0;
  for (std::int32_t r = 0; r < K.Size(); ++r)
    for (std::int64_t e = K.RowStart()[static_cast<std::size_t>(r)];
         e < K.RowStart()[static_cast<std::size_t>(r) + 1]; ++e)
      half = std::max<std::int64_t>(
          half, std::abs(std::int64_t{position[static_cast<std::size_t>(r)]} -
                         position[static_cast<std::size_t>(K.Columns()[static_cast<std::size_t>(e)])]));
  return half;
}

// The factor of K in band order and the solves with it.
class BandFactor {
 public:
  BandFactor(const SparseSymmetric& K, const BandOrder& order)
      : n_(K.Size()), bw_(order.HalfBand + 1), position_(order.Position) {
    band_.assign(static_cast<std::size_t>(n_ * bw_), 0.0);
    for (std::int32_t r = 0; r < K.Size(); ++r) {
      const std::int64_t pr = position_[static_cast<std::size_t>(r)];
      for (std::int64_t e = K.RowStart()[static_cast<std::size_t>(r)];
           e < K.RowStart()[static_cast<std::size_t>(r) + 1]; ++e) {
        const std::int64_t pc =
            position_[static_cast<std::size_t>(K.Columns()[static_cast<std::size_t>(e)])];
        if (pc >= pr) band_[static_cast<std::size_t>(pr * bw_ + pc - pr)] = K.Values()[static_cast<std::size_t>(e)];
      }
    }
    work_.assign(static_cast<std::size_t>(n_), 0.0);
  }

  BandFactorOutcome Factor() {
    std::vector<double> diagonal;
    return FactorBandCholesky(band_.data(), n_, bw_, diagonal, factorThreads);
  }

  // y = K^-1 b, both by free DOF.
  void Solve(const double* b, double* y) {
    for (std::int64_t i = 0; i < n_; ++i)
      work_[static_cast<std::size_t>(position_[static_cast<std::size_t>(i)])] = b[i];
    FastBandForward(band_.data(), n_, bw_, work_.data(), 1, n_);
    FastBandBackward(band_.data(), n_, bw_, work_.data(), 1, n_);
    for (std::int64_t i = 0; i < n_; ++i)
      y[i] = work_[static_cast<std::size_t>(position_[static_cast<std::size_t>(i)])];
  }

 private:
  std::int64_t n_;
  std::int64_t bw_;
  std::vector<std::int32_t> position_;
  std::vector<double> band_;
  std::vector<double> work_;
};

// A start vector of fixed pseudo-random entries in (-1, 1): the same on
// every run (ARPACK's own generator goes on from run to run), and with no
// symmetry a symmetric frame could hide a mode behind.
void StartVector(std::vector<double>& v) {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  for (double& x : v) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    x = static_cast<double>(s >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }
}

double Norm(const double* x, std::int64_t n) {
  double s = 0.0;
  for (std::int64_t i = 0; i < n; ++i) s += x[i] * x[i];
  return std::sqrt(s);
}

}  // namespace

void SetEigenPath(EigenPath path) {
  pathInForce = path;
}

EigenPath EigenPathInForce() {
  return pathInForce;
}

ScopedEigenPath::ScopedEigenPath(EigenPath path) : before_(EigenPathInForce()) {
  SetEigenPath(path);
}

ScopedEigenPath::~ScopedEigenPath() {
  SetEigenPath(before_);
}

EigenPathTally EigenPathCounts() {
  return {denseRuns.load(), lanczosRuns.load(), fallbackRuns.load()};
}

void CountEigenRun(EigenRunKind kind) {
  switch (kind) {
    case EigenRunKind::Dense:
      ++denseRuns;
      break;
    case EigenRunKind::Lanczos:
      ++lanczosRuns;
      break;
    case EigenRunKind::Fallback:
      ++fallbackRuns;
      break;
  }
}

std::int32_t DofsWithMass(const SparseSymmetric& M) {
  std::int32_t count = 0;
  for (std::int32_t r = 0; r < M.Size(); ++r)
    if (M.Diagonal(r) > 0.0) ++count;
  return count;
}

bool LanczosPathWanted(std::int32_t n, std::int32_t modes, std::int32_t dofsWithMass) {
  const EigenPath path = EigenPathInForce();
  if (path == EigenPath::Dense || modes <= 0 || modes >= dofsWithMass) return false;
  if (BasisSize(modes, n, dofsWithMass) <= modes) return false;
  return path == EigenPath::Lanczos || n >= LanczosDofThreshold;
}

BandOrder OrderForBand(const SparseSymmetric& K) {
  const std::int32_t n = K.Size();
  BandOrder order;
  std::vector<std::int32_t> ascending(static_cast<std::size_t>(n));
  std::iota(ascending.begin(), ascending.end(), 0);
  const std::int64_t ascendingHalf = HalfBandOf(K, ascending);

  std::vector<std::int32_t> byPosition;
  byPosition.reserve(static_cast<std::size_t>(n));
  std::vector<char> placed(static_cast<std::size_t>(n), 0);
  std::vector<std::int32_t> mark(static_cast<std::size_t>(n), -1), last;
  std::int32_t stamp = 0;
  std::vector<std::int32_t> neighbours;
  for (std::int32_t seed = 0; seed < n; ++seed) {
    if (placed[static_cast<std::size_t>(seed)]) continue;
    // A pseudo-peripheral DOF of this part (George and Liu): from the end
    // of the deepest level structure, as long as it grows deeper.
    std::int32_t start = seed;
    std::int32_t depth = Levels(K, start, placed, mark, stamp++, last);
    for (int round = 0; round < 8; ++round) {
      const std::int32_t candidate = *std::min_element(
          last.begin(), last.end(),
          [&K](std::int32_t a, std::int32_t b) { return Degree(K, a) < Degree(K, b); });
      const std::int32_t deeper = Levels(K, candidate, placed, mark, stamp++, last);
      if (deeper <= depth) break;
      start = candidate;
      depth = deeper;
    }
    // Cuthill-McKee: breadth first, neighbours by rising degree.
    std::size_t head = byPosition.size();
    byPosition.push_back(start);
    placed[static_cast<std::size_t>(start)] = 1;
    for (; head < byPosition.size(); ++head) {
      const std::int32_t r = byPosition[head];
      neighbours.clear();
      for (std::int64_t e = K.RowStart()[static_cast<std::size_t>(r)];
           e < K.RowStart()[static_cast<std::size_t>(r) + 1]; ++e) {
        const std::int32_t c = K.Columns()[static_cast<std::size_t>(e)];
        if (placed[static_cast<std::size_t>(c)]) continue;
        placed[static_cast<std::size_t>(c)] = 1;
        neighbours.push_back(c);
      }
      std::stable_sort(neighbours.begin(), neighbours.end(), [&K](std::int32_t a, std::int32_t b) {
        return Degree(K, a) < Degree(K, b);
      });
      byPosition.insert(byPosition.end(), neighbours.begin(), neighbours.end());
    }
  }
  std::vector<std::int32_t> position(static_cast<std::size_t>(n));
  for (std::size_t p = 0; p < byPosition.size(); ++p)
    position[static_cast<std::size_t>(byPosition[p])] = static_cast<std::int32_t>(p);
  const std::int64_t half = HalfBandOf(K, position);
  if (half < ascendingHalf) {
    order.Position = std::move(position);
    order.HalfBand = half;
  } else {
    order.Position = std::move(ascending);
    order.HalfBand = ascendingHalf;
  }
  return order;
}

namespace {

// The basis, the Ritz vectors and the results' vectors; ARPACK's three work
// vectors, residual and the small matrices; our solve vectors.
std::int64_t IterationEntries(std::int64_t n, std::int32_t modes) {
  const std::int64_t basis =
      std::min<std::int64_t>(n, std::max<std::int64_t>(2 * std::int64_t{modes} + 1, modes + 20));
  return n * (basis + 2 * std::int64_t{modes} + 8) + basis * (basis + 8);
}

}  // namespace

std::int64_t LanczosWorkEntries(std::int64_t n, std::int64_t halfBand, std::int32_t modes) {
  if (n <= 0) return 0;
  return n * (halfBand + 1) + IterationEntries(n, modes);
}

std::int64_t LanczosSparseWorkEntries(std::int64_t n, std::uint64_t factorBytes,
                                      std::int32_t modes) {
  if (n <= 0) return 0;
  return static_cast<std::int64_t>(factorBytes / sizeof(double)) + 1 + IterationEntries(n, modes);
}

void SetLanczosFactor(LanczosFactor factor) {
  factorInForce = factor;
}

LanczosFactor LanczosFactorInForce() {
  return factorInForce;
}

ScopedLanczosFactor::ScopedLanczosFactor(LanczosFactor factor) : before_(LanczosFactorInForce()) {
  SetLanczosFactor(factor);
}

ScopedLanczosFactor::~ScopedLanczosFactor() {
  SetLanczosFactor(before_);
}

bool SetUpperTriangle(const SparseSymmetric& K, SparseCholesky& solver) {
  const std::int32_t n = K.Size();
  const auto& rowStart = K.RowStart();
  const auto& columns = K.Columns();
  try {
    // K is symmetric: the entries of row j left of the diagonal are those
    // of column j above it, already ascending.
    SparseUpperPattern pattern;
    pattern.n = n;
    pattern.ColumnStart.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t j = 0; j < n; ++j) {
      std::int64_t count = 0;
      for (std::int64_t e = rowStart[static_cast<std::size_t>(j)];
           e < rowStart[static_cast<std::size_t>(j) + 1] &&
           columns[static_cast<std::size_t>(e)] <= j;
           ++e)
        ++count;
      pattern.ColumnStart[static_cast<std::size_t>(j) + 1] =
          pattern.ColumnStart[static_cast<std::size_t>(j)] + count;
    }
    pattern.Rows.resize(static_cast<std::size_t>(pattern.ColumnStart.back()));
    for (std::int32_t j = 0; j < n; ++j) {
      std::int64_t at = pattern.ColumnStart[static_cast<std::size_t>(j)];
      for (std::int64_t e = rowStart[static_cast<std::size_t>(j)];
           at < pattern.ColumnStart[static_cast<std::size_t>(j) + 1]; ++e)
        pattern.Rows[static_cast<std::size_t>(at++)] = columns[static_cast<std::size_t>(e)];
    }
    if (!solver.SetPattern(std::move(pattern))) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  double* values = solver.Values();
  const auto& columnStart = solver.Pattern().ColumnStart;
  for (std::int32_t j = 0; j < n; ++j)
    std::copy_n(
        K.Values().data() + rowStart[static_cast<std::size_t>(j)],
        columnStart[static_cast<std::size_t>(j) + 1] - columnStart[static_cast<std::size_t>(j)],
        values + columnStart[static_cast<std::size_t>(j)]);
  return true;
}

LanczosFactorChoice ChooseLanczosFactor(const SparseSymmetric& K, const BandOrder& order,
                                        std::int32_t modes, FrameBandEstimate frameBand) {
  LanczosFactorChoice choice;
  const std::int64_t n = K.Size();
  const LanczosFactor forced = LanczosFactorInForce();
  choice.BandFits = !TooLittleMemoryFor(LanczosWorkEntries(n, order.HalfBand, modes));
  choice.BandFlops = BandCholeskyFlops(n, order.HalfBand);
  FactorEstimates& e = choice.Estimates;
  const bool frame = frameBand.Flops > 0.0;
  e.BandEntries = frame ? frameBand.Entries : static_cast<double>(n) * static_cast<double>(order.HalfBand + 1);
  e.BandFlops = frame ? frameBand.Flops : choice.BandFlops;
  e.BandFits = choice.BandFits;
  lastChoice = {};
  lastChoice.BandFlops = choice.BandFlops;
  if (forced == LanczosFactor::Band ||
      (forced == LanczosFactor::ByEstimate && !SparseTrialWanted(e.BandFlops, e.BandFits)))
    return choice;

  const auto start = std::chrono::steady_clock::now();
  auto sparse = std::make_unique<SparseCholesky>();
  e.SparseTried = true;
  choice.Analysed = SetUpperTriangle(K, *sparse) && sparse->Analyse(SparseOrdering::Metis);
  e.SparseAnalysed = choice.Analysed;
  lastChoice.AnalysisSeconds = SecondsSince(start);
  if (!choice.Analysed) return choice;
  choice.SparseFlops = sparse->FactorFlops();
  choice.SparseBytes = sparse->FactorBytes();
  e.SparseEntries = sparse->FactorEntries();
  e.SparseFlops = choice.SparseFlops;
  lastChoice.SparseFlops = choice.SparseFlops;
  e.SparseFits = !TooLittleMemoryFor(LanczosSparseWorkEntries(n, choice.SparseBytes, modes));
  if (forced == LanczosFactor::Sparse ? e.SparseFits : SparseFactorChosen(e))
    choice.Sparse = std::move(sparse);
  return choice;
}

namespace {

// The lowest `modes` modes by the shift-invert iteration with `solve`
// (y = K^-1 b, both by free DOF; false when the solve failed), into
// `dynWork` and `vectors` when Solved. With `locked` (columns 0..lockedCount
// - 1, M-orthonormal modes already solved) the operator works beside them:
// every solution is made M-orthogonal to them, so that the iteration finds
// the lowest modes above those, and the Krylov basis needs no room for them.
template <class Solve>
LanczosOutcome Iterate(const SparseSymmetric& K, const SparseSymmetric& M, std::int32_t modes,
                       Solve&& solve, std::vector<double>& dynWork, std::size_t dynWorkSize,
                       alglib::real_2d_array& vectors,
                       const alglib::real_2d_array* locked = nullptr,
                       std::int32_t lockedCount = 0) {
  const std::int32_t n = K.Size();
  const auto start = std::chrono::steady_clock::now();
  const int nev = modes;
  const int ncv = BasisSize(modes, n, DofsWithMass(M) - lockedCount);
  if (ncv <= nev) return LanczosOutcome::Unreliable;
  const int ldv = n;
  const int lworkl = ncv * (ncv + 8);
  std::vector<double> resid(static_cast<std::size_t>(n)), v(static_cast<std::size_t>(n) * ncv);
  std::vector<double> workd(3 * static_cast<std::size_t>(n)),
      workl(static_cast<std::size_t>(lworkl));
  // The locked modes by column, and y - Phi (Phi^T M y) in place.
  std::vector<double> phi, my;
  if (locked && lockedCount > 0) {
    phi.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(lockedCount));
    for (std::int32_t j = 0; j < lockedCount; ++j)
      for (std::int32_t r = 0; r < n; ++r)
        phi[static_cast<std::size_t>(j) * n + static_cast<std::size_t>(r)] = (*locked)[r][j];
    my.resize(static_cast<std::size_t>(n));
  }
  const auto beside = [&](double* y) {
    if (phi.empty()) return;
    M.Times(y, my.data());
    for (std::int32_t j = 0; j < lockedCount; ++j) {
      const double* p = phi.data() + static_cast<std::size_t>(j) * n;
      double c = 0.0;
      for (std::int32_t r = 0; r < n; ++r) c += p[r] * my[static_cast<std::size_t>(r)];
      for (std::int32_t r = 0; r < n; ++r) y[r] -= c * p[r];
    }
  };
  StartVector(resid);
  beside(resid.data());
  int iparam[11] = {};
  int ipntr[14] = {};
  iparam[0] = 1;  // exact shifts
  iparam[2] = ArpackRestarts;
  iparam[6] = 3;  // shift-invert: K^-1 M with the M inner product
  int ido = 0, info = 1;  // info 1: start from resid
  std::vector<double> mx(static_cast<std::size_t>(n));
  for (;;) {
    dsaupd_(&ido, "G", &n, "LM", &nev, &ArpackTolerance, resid.data(), &ncv, v.data(), &ldv,
            iparam, ipntr, workd.data(), workl.data(), &lworkl, &info, 1, 2);
    double* x = workd.data() + ipntr[0] - 1;
    double* y = workd.data() + ipntr[1] - 1;
    if (ido == -1) {
      M.Times(x, mx.data());
      if (!solve(mx.data(), y)) return LanczosOutcome::Unreliable;
      beside(y);
      ++lastStats.Solves;
    } else if (ido == 1) {
      if (!solve(workd.data() + ipntr[2] - 1, y)) return LanczosOutcome::Unreliable;
      beside(y);
      ++lastStats.Solves;
    } else if (ido == 2) {
      M.Times(x, y);
    } else {
      break;
    }
  }
  if (info != 0 || iparam[4] < nev) return LanczosOutcome::Unreliable;

  const int rvec = 1;
  std::vector<int> select(static_cast<std::size_t>(ncv), 0);
  std::vector<double> d(static_cast<std::size_t>(nev)), z(static_cast<std::size_t>(n) * nev);
  const double sigma = 0.0;
  dseupd_(&rvec, "A", select.data(), d.data(), z.data(), &ldv, &sigma, "G", &n, "LM", &nev,
          &ArpackTolerance, resid.data(), &ncv, v.data(), &ldv, iparam, ipntr, workd.data(),
          workl.data(), &lworkl, &info, 1, 1, 2);
  if (info != 0) return LanczosOutcome::Unreliable;
  for (int j = 0; j < nev; ++j) {
    const double omega2 = d[static_cast<std::size_t>(j)];
    if (!(omega2 > 0.0) || !std::isfinite(omega2)) return LanczosOutcome::Unreliable;
    if (!(ModeResidual(K, M, omega2, z.data() + static_cast<std::size_t>(j) * n) <=
          LanczosResidualLimit))
      return LanczosOutcome::Unreliable;
  }

  dynWork.assign(dynWorkSize, 0.0);
  vectors.setlength(n, nev);
  // ARPACK gives omega^2 ascending; lambda = 1/omega^2 then falls.
  for (int j = 0; j < nev && static_cast<std::size_t>(j) < dynWork.size(); ++j) {
    dynWork[static_cast<std::size_t>(j)] = 1.0 / d[static_cast<std::size_t>(j)];
    const double* phi = z.data() + static_cast<std::size_t>(j) * n;
    for (std::int32_t r = 0; r < n; ++r) vectors[r][j] = phi[r];
  }
  lastStats.IterationSeconds = SecondsSince(start);
  return LanczosOutcome::Solved;
}

// Iterate, then as long as `more` asks for more modes and they fit, again
// with that count on the same solve; a larger run that fails keeps the
// solution before it.
template <class Solve>
LanczosOutcome IterateGrowing(const SparseSymmetric& K, const SparseSymmetric& M,
                              std::int32_t modes, Solve&& solve, std::vector<double>& dynWork,
                              std::size_t dynWorkSize, alglib::real_2d_array& vectors,
                              const LanczosMoreModes& more) {
  const LanczosOutcome outcome = Iterate(K, M, modes, solve, dynWork, dynWorkSize, vectors);
  if (outcome != LanczosOutcome::Solved || !more) return outcome;
  const std::int32_t n = K.Size();
  const std::int32_t withMass = DofsWithMass(M);
  for (;;) {
    const std::int32_t next = more(modes, vectors);
    const std::int32_t extra = next - modes;
    if (extra <= 0 || next >= withMass || static_cast<std::size_t>(next) > dynWorkSize ||
        TooLittleMemoryFor(IterationEntries(n, extra) + std::int64_t{n} * next))
      break;
    // The next modes beside the ones solved, then all of them by frequency.
    std::vector<double> addedWork;
    alglib::real_2d_array added;
    if (Iterate(K, M, extra, solve, addedWork, dynWorkSize, added, &vectors, modes) !=
        LanczosOutcome::Solved)
      break;
    std::vector<std::int32_t> order(static_cast<std::size_t>(next));
    std::iota(order.begin(), order.end(), 0);
    const auto lambda = [&](std::int32_t c) {
      return c < modes ? dynWork[static_cast<std::size_t>(c)]
                       : addedWork[static_cast<std::size_t>(c - modes)];
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return lambda(a) > lambda(b); });
    alglib::real_2d_array merged;
    merged.setlength(n, next);
    std::vector<double> mergedWork(dynWorkSize, 0.0);
    for (std::int32_t j = 0; j < next; ++j) {
      const std::int32_t c = order[static_cast<std::size_t>(j)];
      mergedWork[static_cast<std::size_t>(j)] = lambda(c);
      for (std::int32_t r = 0; r < n; ++r) merged[r][j] = c < modes ? vectors[r][c] : added[r][c - modes];
    }
    dynWork = std::move(mergedWork);
    vectors = merged;
    modes = next;
  }
  return LanczosOutcome::Solved;
}

// ---- The block iteration of a run that grows its mode count ---------------
//
// A run whose mode count grows as the modes come (the earthquake's
// mass-share rule) takes its modes from a block Krylov basis of K^-1 M
// instead of one ARPACK run per count: each step solves BlockColumns
// right-hand sides with the factor at once, so that one pass over the
// factor serves them all (one column at a time, the solves are bound by
// reading the factor), and the basis only grows, so that a larger count
// goes on from the modes already found. The basis is kept M-orthonormal by
// two passes of block Gram-Schmidt against all of it; the Rayleigh-Ritz
// matrix holds the explicit projections Q^T M (K^-1 M Q). Every returned
// mode meets the residual limit as on the ARPACK road. The block size, the
// start block and the operations are fixed and run on one BLAS thread, so
// the digits do not depend on the machine's load or cores.
constexpr int BlockColumns = 16;
// Ritz pairs are looked at once their residual estimate |K^-1 M x -
// theta x|_M is this small against their eigenvalue theta of K^-1 M; they
// are taken when every one meets the residual limit, else the basis grows.
constexpr double BlockTolerance = 1e-11;
// A new basis column whose M-norm after the passes is below this share of
// its norm before them adds nothing (the space is exhausted there).
constexpr double BlockDropBelow = 1e-10;

class BlockBasis {
 public:
  BlockBasis(const SparseSymmetric& M, std::int64_t n) : M_(M), n_(n) {}
  // Room for `columns` without moving the basis as it grows.
  void Reserve(std::int64_t columns) { q_.reserve(static_cast<std::size_t>(columns * n_)); }
  std::int64_t Columns() const { return k_; }
  const double* Column(std::int64_t j) const { return q_.data() + j * n_; }
  const double* Data() const { return q_.data(); }

  // y = M x for `count` columns n apart.
  void TimesMass(const double* x, double* y, std::int64_t count) const {
    for (std::int64_t c = 0; c < count; ++c) M_.Times(x + c * n_, y + c * n_);
  }

  // Makes the `count` columns of w M-orthogonal to the basis (two passes of
  // block Gram-Schmidt) and to each other, and appends those that keep a
  // norm; returns how many.
  std::int64_t Append(std::vector<double>& w, std::int64_t count) {
    std::vector<double> mw(static_cast<std::size_t>(n_ * count)), c;
    std::vector<double> before(static_cast<std::size_t>(count));
    TimesMass(w.data(), mw.data(), count);
    for (std::int64_t j = 0; j < count; ++j)
      before[static_cast<std::size_t>(j)] =
          std::sqrt(std::max(Dot(w.data() + j * n_, mw.data() + j * n_), 0.0));
    for (int pass = 0; pass < 2 && k_ > 0; ++pass) {
      c.assign(static_cast<std::size_t>(k_ * count), 0.0);
      cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, static_cast<int>(k_),
                  static_cast<int>(count), static_cast<int>(n_), 1.0, q_.data(),
                  static_cast<int>(n_), mw.data(), static_cast<int>(n_), 0.0, c.data(),
                  static_cast<int>(k_));
      cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, static_cast<int>(n_),
                  static_cast<int>(count), static_cast<int>(k_), -1.0, q_.data(),
                  static_cast<int>(n_), c.data(), static_cast<int>(k_), 1.0, w.data(),
                  static_cast<int>(n_));
      if (pass == 0) TimesMass(w.data(), mw.data(), count);
    }
    // Within the block, column by column against the ones it added (twice),
    // with their M q kept.
    std::vector<double> mq;
    std::vector<double> mx(static_cast<std::size_t>(n_));
    const std::int64_t first = k_;
    for (std::int64_t j = 0; j < count; ++j) {
      double* x = w.data() + j * n_;
      for (int pass = 0; pass < 2; ++pass)
        for (std::int64_t i = first; i < k_; ++i) {
          const double r = Dot(x, mq.data() + (i - first) * n_);
          const double* q = Column(i);
          for (std::int64_t t = 0; t < n_; ++t) x[t] -= r * q[t];
        }
      M_.Times(x, mx.data());
      const double norm = std::sqrt(std::max(Dot(x, mx.data()), 0.0));
      if (!std::isfinite(norm) || !(norm > BlockDropBelow * before[static_cast<std::size_t>(j)]))
        continue;
      q_.resize(static_cast<std::size_t>((k_ + 1) * n_));
      mq.resize(static_cast<std::size_t>((k_ + 1 - first) * n_));
      for (std::int64_t t = 0; t < n_; ++t) {
        q_[static_cast<std::size_t>(k_ * n_ + t)] = x[t] / norm;
        mq[static_cast<std::size_t>((k_ - first) * n_ + t)] = mx[static_cast<std::size_t>(t)] / norm;
      }
      ++k_;
    }
    return k_ - first;
  }

 private:
  double Dot(const double* a, const double* b) const {
    double sum = 0.0;
    for (std::int64_t t = 0; t < n_; ++t) sum += a[t] * b[t];
    return sum;
  }

  const SparseSymmetric& M_;
  std::int64_t n_;
  std::vector<double> q_;
  std::int64_t k_ = 0;
};

// The lowest modes by the block iteration with `solve` (Y = K^-1 B for
// `count` columns n apart; false when it failed): `modes` first, then as
// many as `more` asks for. Unreliable when the first count cannot be
// found; a larger count that cannot keeps the solution before it.
template <class BlockSolve>
LanczosOutcome IterateBlocks(const SparseSymmetric& K, const SparseSymmetric& M,
                             std::int32_t modes, BlockSolve&& solve, std::vector<double>& dynWork,
                             std::size_t dynWorkSize, alglib::real_2d_array& vectors,
                             const LanczosMoreModes& more) {
  const auto start = std::chrono::steady_clock::now();
  const std::int64_t n = K.Size();
  const std::int64_t withMass = DofsWithMass(M);
  if (n <= 0 || modes <= 0 || modes >= withMass) return LanczosOutcome::Unreliable;
  openblas_set_num_threads(factorThreads);
  const double normK = K.OneNorm(), normM = M.OneNorm();
  const std::int64_t p = std::min<std::int64_t>(BlockColumns, withMass);
  BlockBasis basis(M, n);
  // T[j][i] = q_i^T M K^-1 M q_j for each column j whose image is known,
  // over the columns i the basis had then (the later ones are M-orthogonal
  // to that image).
  std::vector<std::vector<double>> T;
  const auto t = [&T](std::int64_t j, std::int64_t i) {
    const auto& column = T[static_cast<std::size_t>(j)];
    return static_cast<std::size_t>(i) < column.size() ? column[static_cast<std::size_t>(i)] : 0.0;
  };
  std::int64_t imaged = 0;
  std::vector<double> x(static_cast<std::size_t>(n * p)), mx(x.size()), z(x.size()),
      mz(x.size()), w;
  std::uint64_t seed = 0x9E3779B97F4A7C15ull;
  // A block of fixed pseudo-random columns taken into the range of K^-1 M,
  // beside the basis.
  const auto freshBlock = [&]() {
    for (double& v : x) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      v = static_cast<double>(seed >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    basis.TimesMass(x.data(), mx.data(), p);
    if (!solve(mx.data(), z.data(), p)) return false;
    lastStats.Solves += p;
    w.assign(z.begin(), z.end());
    basis.Append(w, p);
    return true;
  };
  // The images of the next block of columns, which extend the basis.
  const auto imageBlock = [&]() {
    // The basis and the projections grow by a block.
    if (TooLittleMemoryFor(2 * n * p)) return false;
    const std::int64_t count = std::min<std::int64_t>(p, basis.Columns() - imaged);
    basis.TimesMass(basis.Column(imaged), mx.data(), count);
    if (!solve(mx.data(), z.data(), count)) return false;
    lastStats.Solves += count;
    basis.TimesMass(z.data(), mz.data(), count);
    const std::int64_t known = basis.Columns();
    w.assign(z.begin(), z.begin() + count * n);
    basis.Append(w, count);
    const std::int64_t now = basis.Columns();
    std::vector<double> c(static_cast<std::size_t>(now * count));
    cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, static_cast<int>(now),
                static_cast<int>(count), static_cast<int>(n), 1.0, basis.Data(),
                static_cast<int>(n), mz.data(), static_cast<int>(n), 0.0, c.data(),
                static_cast<int>(now));
    for (std::int64_t j = 0; j < count; ++j)
      T.emplace_back(c.begin() + j * now, c.begin() + (j + 1) * now);
    imaged += count;
    // Nothing new: the space reached is invariant; a fresh block goes on
    // where there is room.
    return now > known || now >= withMass || freshBlock();
  };
  if (!freshBlock()) return LanczosOutcome::Unreliable;

  std::int32_t wanted = modes;
  bool solvedOnce = false;
  std::vector<double> S, theta, work, y, phi;
  for (;;) {
    // The most columns a count may image before it is given up: the lowest
    // modes of the 20 x 20 x 10 building took about ten per mode, a small
    // frame with close modes some eighty for its first.
    const std::int64_t largest = std::min<std::int64_t>(withMass, 12 * std::int64_t{wanted} + 8 * p);
    basis.Reserve(std::min<std::int64_t>(withMass, 6 * std::int64_t{wanted} + 2 * p));
    while (imaged < basis.Columns() && imaged < wanted + p)
      if (!imageBlock()) return solvedOnce ? LanczosOutcome::Solved : LanczosOutcome::Unreliable;
    const std::int64_t kk = imaged, k = basis.Columns();
    if (kk < wanted) break;
    // Rayleigh-Ritz on the imaged columns; the wanted pairs are the largest
    // theta = 1 / omega^2, last in the order dsyev gives.
    S.assign(static_cast<std::size_t>(kk * kk), 0.0);
    theta.assign(static_cast<std::size_t>(kk), 0.0);
    for (std::int64_t j = 0; j < kk; ++j)
      for (std::int64_t i = 0; i < kk; ++i)
        S[static_cast<std::size_t>(j * kk + i)] = 0.5 * (t(j, i) + t(i, j));
    const int order = static_cast<int>(kk);
    int info = 0, lwork = -1;
    double query = 0.0;
    dsyev_("V", "U", &order, S.data(), &order, theta.data(), &query, &lwork, &info, 1, 1);
    lwork = std::max(1, static_cast<int>(query));
    work.resize(static_cast<std::size_t>(lwork));
    dsyev_("V", "U", &order, S.data(), &order, theta.data(), work.data(), &lwork, &info, 1, 1);
    if (info != 0) break;
    // A pair's residual lies in the columns beyond the imaged ones:
    // |K^-1 M x - theta x|_M = |T[beyond] y|.
    bool converged = true;
    for (std::int32_t m = 0; m < wanted && converged; ++m) {
      const std::int64_t col = kk - 1 - m;
      const double th = theta[static_cast<std::size_t>(col)];
      const double* ym = S.data() + col * kk;
      double estimate = 0.0;
      for (std::int64_t i = kk; i < k; ++i) {
        double r = 0.0;
        for (std::int64_t j = 0; j < kk; ++j) r += t(j, i) * ym[j];
        estimate += r * r;
      }
      converged = th > 0.0 && std::sqrt(estimate) <= BlockTolerance * th;
    }
    if (converged) {
      y.assign(static_cast<std::size_t>(kk * wanted), 0.0);
      phi.assign(static_cast<std::size_t>(n * wanted), 0.0);
      for (std::int32_t m = 0; m < wanted; ++m)
        std::copy_n(S.data() + (kk - 1 - m) * kk, kk, y.data() + m * kk);
      cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, static_cast<int>(n), wanted, order,
                  1.0, basis.Data(), static_cast<int>(n), y.data(), order, 0.0, phi.data(),
                  static_cast<int>(n));
      bool trusted = true;
      for (std::int32_t m = 0; m < wanted && trusted; ++m) {
        const double omega2 = 1.0 / theta[static_cast<std::size_t>(kk - 1 - m)];
        trusted = std::isfinite(omega2) && ModeResidual(K, M, normK, normM, omega2,
                                                        phi.data() + m * n) <= LanczosResidualLimit;
      }
      if (trusted) {
        dynWork.assign(dynWorkSize, 0.0);
        vectors.setlength(n, wanted);
        for (std::int32_t m = 0; m < wanted && static_cast<std::size_t>(m) < dynWork.size(); ++m) {
          dynWork[static_cast<std::size_t>(m)] = theta[static_cast<std::size_t>(kk - 1 - m)];
          for (std::int64_t r = 0; r < n; ++r) vectors[r][m] = phi[static_cast<std::size_t>(m * n + r)];
        }
        solvedOnce = true;
        lastStats.Blocks = true;
        lastStats.IterationSeconds = SecondsSince(start);
        const std::int32_t next = more ? more(wanted, vectors) : 0;
        if (next <= wanted || next >= withMass || static_cast<std::size_t>(next) > dynWorkSize ||
            TooLittleMemoryFor(n * (std::int64_t{8} * next + 6 * p)))
          return LanczosOutcome::Solved;
        wanted = next;
        continue;
      }
    }
    if (imaged >= largest || imaged >= k) break;
    if (!imageBlock()) break;
  }
  return solvedOnce ? LanczosOutcome::Solved : LanczosOutcome::Unreliable;
}

}  // namespace

LanczosOutcome SolveLowestModes(const SparseSymmetric& K, const SparseSymmetric& M,
                                const BandOrder& order, std::int32_t modes,
                                std::vector<double>& dynWork, std::size_t dynWorkSize,
                                alglib::real_2d_array& vectors, const LanczosMoreModes& more,
                                std::vector<double>* staticLoads) {
  StartStats(false);
  lastStats.HalfBand = order.HalfBand;
  const auto start = std::chrono::steady_clock::now();
  BandFactor factor(K, order);
  const BandFactorOutcome factored = factor.Factor();
  lastStats.FactorSeconds = SecondsSince(start);
  switch (factored) {
    case BandFactorOutcome::Accepted:
      break;
    case BandFactorOutcome::NotPositive:
      return LanczosOutcome::NotPositiveDefinite;
    case BandFactorOutcome::WithinGuard:
      return LanczosOutcome::Unreliable;
  }
  LanczosOutcome outcome = LanczosOutcome::Unreliable;
  if (more)
    outcome = IterateBlocks(
        K, M, modes,
        [&factor, &K](const double* b, double* y, std::int64_t count) {
          for (std::int64_t c = 0; c < count; ++c) factor.Solve(b + c * K.Size(), y + c * K.Size());
          return true;
        },
        dynWork, dynWorkSize, vectors, more);
  if (outcome != LanczosOutcome::Solved) {
    lastStats.Blocks = false;
    outcome = IterateGrowing(
        K, M, modes,
        [&factor](const double* b, double* y) {
          factor.Solve(b, y);
          return true;
        },
        dynWork, dynWorkSize, vectors, more);
  }
  if (outcome == LanczosOutcome::Solved && staticLoads) {
    const auto n = static_cast<std::size_t>(K.Size());
    std::vector<double> y(n);
    for (std::size_t at = 0; n > 0 && at + n <= staticLoads->size(); at += n) {
      factor.Solve(staticLoads->data() + at, y.data());
      std::copy(y.begin(), y.end(), staticLoads->begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  return outcome;
}

LanczosOutcome SolveLowestModesSparse(const SparseSymmetric& K, const SparseSymmetric& M,
                                      SparseCholesky& factor, std::int32_t modes,
                                      std::vector<double>& dynWork, std::size_t dynWorkSize,
                                      alglib::real_2d_array& vectors,
                                      const LanczosMoreModes& more,
                                      std::vector<double>* staticLoads) {
  StartStats(true);
  const auto start = std::chrono::steady_clock::now();
  // The band's guard, so that both factors trust the same pivots.
  const SparseFactorOutcome factored = factor.Factorise(FastPivotGuard, factorThreads);
  lastStats.FactorSeconds = SecondsSince(start);
  LanczosOutcome outcome = LanczosOutcome::Unreliable;
  switch (factored) {
    case SparseFactorOutcome::Accepted: {
      const std::int64_t n = K.Size();
      if (more)
        outcome = IterateBlocks(
            K, M, modes,
            [&factor, n](const double* b, double* y, std::int64_t count) {
              std::copy_n(b, n * count, y);
              return factor.Solve(y, count, n);
            },
            dynWork, dynWorkSize, vectors, more);
      if (outcome != LanczosOutcome::Solved) {
        lastStats.Blocks = false;
        outcome = IterateGrowing(
            K, M, modes,
            [&factor, n](const double* b, double* y) {
              std::copy_n(b, n, y);
              return factor.Solve(y, 1, n);
            },
            dynWork, dynWorkSize, vectors, more);
      }
      const std::int64_t loads = n > 0 && staticLoads
                                     ? static_cast<std::int64_t>(staticLoads->size()) / n
                                     : 0;
      if (outcome == LanczosOutcome::Solved && loads > 0 &&
          !factor.Solve(staticLoads->data(), loads, n))
        staticLoads->clear();
      break;
    }
    case SparseFactorOutcome::NotPositive:
      outcome = LanczosOutcome::NotPositiveDefinite;
      break;
    case SparseFactorOutcome::WithinGuard:
    case SparseFactorOutcome::OutOfMemory:
      outcome = LanczosOutcome::Unreliable;
      break;
  }
  factor.ReleaseFactor();
  return outcome;
}

void SetLanczosFactorThreads(int threads) {
  factorThreads = std::max(threads, 1);
}

LanczosRunStats LastLanczosStats() {
  return lastStats;
}

double ModeResidual(const SparseSymmetric& K, const SparseSymmetric& M, double omega2,
                    const double* phi) {
  return ModeResidual(K, M, K.OneNorm(), M.OneNorm(), omega2, phi);
}

double ModeResidual(const SparseSymmetric& K, const SparseSymmetric& M, double normK,
                    double normM, double omega2, const double* phi) {
  const std::int32_t n = K.Size();
  std::vector<double> kx(static_cast<std::size_t>(n)), mx(static_cast<std::size_t>(n));
  K.Times(phi, kx.data());
  M.Times(phi, mx.data());
  for (std::int32_t i = 0; i < n; ++i) kx[static_cast<std::size_t>(i)] -= omega2 * mx[static_cast<std::size_t>(i)];
  const double scale = (normK + omega2 * normM) * Norm(phi, n);
  if (!(scale > 0.0)) return HUGE_VAL;
  return Norm(kx.data(), n) / scale;
}

}  // namespace quorv
