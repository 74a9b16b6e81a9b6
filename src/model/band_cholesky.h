// The fast path of the band solvers of both engines: LAPACK's banded
// Cholesky on the machine's optimised, multithreaded BLAS.
//
// Both engines store a symmetric band as rows of its upper triangle: row r
// holds entries (r, r) .. (r, r + bw - 1) one after another. Read by
// columns, that is LAPACK's lower band in column-major order with leading
// dimension bw: column j holds A(j, j) .. A(j + bw - 1, j), the same numbers.
// So the factor L of A = L L^T lands where the engines' own elimination puts
// its upper factor R = L^T, and the engines' substitutions read either.
//
// The engines' elimination stays the reference: it alone decides whether a
// frame can be solved and gives the messages. The fast factorisation only
// claims a frame whose pivots are all clearly positive; any other band goes
// back to the reference, assembled again, so that a decision that rounding
// could tip is always taken by the reference arithmetic.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace quorv {

// A pivot (the square of a diagonal of the factor, the pivot of Gauss
// elimination) at most this fraction of its diagonal before elimination
// sends the band to the reference path. It lies 1000 times above the 3D
// engine's own relative limit (1e-12), far beyond the few hundred round-offs
// by which the two factorisations' pivots can differ, so that no pivot the
// fast path accepts could fail a test of the reference.
inline constexpr double FastPivotGuard = 1e-9;

// Below this half band (kd, the off-diagonals per column) the factorisation
// runs on one thread; from it on, on the cores that are free. Measured with
// the band benchmark (30,000 rows): two threads took longer than one up to
// kd 384 and paid from kd 600 on (1.1 to 1.3 times, 1.7 at kd 1,259).
inline constexpr std::int64_t ThreadedHalfBand = 512;

// The BLAS (OpenBLAS on its own threads) as the program starts: its pool of
// workers shut and one thread set, so that a job too small to pay for
// threads starts none. Done once, as the library that holds the solvers is
// loaded; calling it again does nothing. True when the pool could be shut.
bool BlasStartsOnOneThread();

// Below this half band the elimination runs directly: LAPACK factorises
// such a band column by column (its blocked kernel starts at 32), no faster
// than the elimination, and only adds its own round-off to the reference's.
inline constexpr std::int64_t FastHalfBand = 32;

// Whether a band of n rows with bw entries per row takes the fast path:
// not forced to the reference, and wide enough.
bool FastPathPays(std::int64_t n, std::int64_t bw);

// Tests lower the bound of FastHalfBand to run small frames through the
// fast path.
class ScopedFastHalfBand {
 public:
  explicit ScopedFastHalfBand(std::int64_t halfBand);
  ~ScopedFastHalfBand();
  ScopedFastHalfBand(const ScopedFastHalfBand&) = delete;
  ScopedFastHalfBand& operator=(const ScopedFastHalfBand&) = delete;

 private:
  std::int64_t before_;
};

// The caller's way to add every element's stiffness into the zeroed band
// once more, for the elimination after the fast path gave up: a reference
// to any callable returning false when the run stopped, so that passing it
// to a solver neither copies nor allocates. The callable must outlive the
// call it is passed to; an empty one means there is no way, and the solver
// takes the elimination alone.
class BandAssembly {
 public:
  BandAssembly() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, BandAssembly>>>
  BandAssembly(F&& assemble)  // implicit: a solver's argument
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(assemble)))),
        call_([](void* object) {
          return static_cast<bool>((*static_cast<std::remove_reference_t<F>*>(object))());
        }) {}
  explicit operator bool() const { return call_ != nullptr; }
  bool operator()() const { return call_(object_); }

 private:
  void* object_ = nullptr;
  bool (*call_)(void*) = nullptr;
};

// Tests and benchmarks force the reference elimination to compare both
// paths in one run. It is no user setting: the program never forces it.
void SetReferenceBandSolverForced(bool forced);
bool ReferenceBandSolverForced();

class ScopedReferenceBandSolver {
 public:
  explicit ScopedReferenceBandSolver(bool forced = true);
  ~ScopedReferenceBandSolver();
  ScopedReferenceBandSolver(const ScopedReferenceBandSolver&) = delete;
  ScopedReferenceBandSolver& operator=(const ScopedReferenceBandSolver&) = delete;

 private:
  bool before_;
};

// The BLAS threads for one factorisation of n rows with bw entries per row,
// by the rule of ThreadedHalfBand and MachineFreeCores
// (model/processor_cores.h), or `threads` when that is
// above 0 (the benchmark that measures the rule); set by every fast
// factorisation, whatever the environment says.
int BandSolverThreads(std::int64_t n, std::int64_t bw, int threads = 0);

// Factorises the n x n band `band` (rows of bw entries) in place into the
// Cholesky factor, in the layout of the engines' own factor. True when every
// pivot is positive and above FastPivotGuard times its diagonal; false when
// LAPACK met a pivot not above 0 or a pivot fell within the guard: the band
// is then spoilt and must be assembled again for the reference path.
// `diagonal` is scratch kept by the caller, so that repeated solves do not
// allocate.
bool FastBandCholesky(double* band, std::int64_t n, std::int64_t bw, std::vector<double>& diagonal,
                      int threads = 0);

// The same with the way it ended: for callers that treat a matrix that is
// not positive definite (a pivot not above 0) apart from a pivot within the
// guard, which only suspects it.
enum class BandFactorOutcome { Accepted, NotPositive, WithinGuard };
BandFactorOutcome FactorBandCholesky(double* band, std::int64_t n, std::int64_t bw,
                                     std::vector<double>& diagonal, int threads = 0);

// With the factor R = L^T of FastBandCholesky or of the reference
// elimination: R^T y = b in place for `count` right-hand sides that lie
// `stride` entries apart (the forward substitution), and R x = y in place
// (the back substitution).
void FastBandForward(const double* band, std::int64_t n, std::int64_t bw, double* b,
                     std::int64_t count, std::int64_t stride);
void FastBandBackward(const double* band, std::int64_t n, std::int64_t bw, double* x,
                      std::int64_t count, std::int64_t stride);

// How many fast factorisations were accepted and how many gave up, since
// the program started: tests see which path a solution took.
struct FastBandTally {
  std::int64_t accepted = 0;
  std::int64_t gaveUp = 0;
};
FastBandTally FastBandCounts();

// Flops of the band Cholesky of n rows with half band kd: n kd^2 (each
// column's rank-one update of its kd x kd triangle, multiply and add),
// without the lower terms.
double BandCholeskyFlops(std::int64_t n, std::int64_t kd);

}  // namespace quorv
