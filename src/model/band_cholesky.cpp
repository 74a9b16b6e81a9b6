#include "model/band_cholesky.h"

#include <cblas.h>
#include <dlfcn.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

#include "model/processor_cores.h"

// LAPACK's Fortran interface (liblapack-dev ships no header for it); the
// trailing argument is the hidden length of the character argument.
extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info, std::size_t uploLength);

namespace quorv {

namespace {

std::atomic<bool> referenceForced{false};
std::atomic<std::int64_t> fastHalfBand{FastHalfBand};
std::atomic<std::int64_t> acceptedCount{0};
std::atomic<std::int64_t> gaveUpCount{0};

void GaveUp() {
  ++gaveUpCount;
}

// LAPACK counts in 32-bit integers; the band's size cap keeps every count
// below 2^31.
int Int(std::int64_t v) {
  return static_cast<int>(v);
}

// The half band LAPACK is told: the band's off-diagonals, no more than the
// rows below the first.
std::int64_t HalfBand(std::int64_t n, std::int64_t bw) {
  return std::max<std::int64_t>(0, std::min(bw - 1, n - 1));
}

// L y = b (or L^T x = y) for `count` right-hand sides `stride` apart: the
// two halves of LAPACK's dpbtrs, kept apart so that y stays where the
// elimination's forward substitution leaves it.
void TriangularSolves(const double* band, std::int64_t n, std::int64_t bw, double* v,
                      std::int64_t count, std::int64_t stride, CBLAS_TRANSPOSE trans) {
  if (n <= 0) return;
  const int rows = Int(n), kd = Int(HalfBand(n, bw)), ldab = Int(bw);
  for (std::int64_t c = 0; c < count; ++c)
    cblas_dtbsv(CblasColMajor, CblasLower, trans, CblasNonUnit, rows, kd, band, ldab,
                v + c * stride, 1);
}

}  // namespace

bool BlasStartsOnOneThread() {
  // OpenBLAS built on POSIX threads starts a worker for every core as its
  // library is loaded, and each worker spins (sched_yield) for about 0.1 s
  // after its start and after every threaded call before it sleeps: a job
  // of a tenth of a second paid 14 spinning workers, several times its
  // wall time in processor time and half again in wall time. Its
  // environment variable is read only while loading, so the pool is shut
  // here and the counts set to one, as the variable would have left them;
  // a factorisation that pays for threads asks for them, and OpenBLAS
  // starts them then. These three are not in OpenBLAS's header: found by
  // name, and where one is missing only the count is set, as before.
  static const bool shut = [] {
    using Shutdown = int (*)();
    const auto shutdown = reinterpret_cast<Shutdown>(dlsym(RTLD_DEFAULT, "blas_thread_shutdown_"));
    auto* poolThreads = static_cast<int*>(dlsym(RTLD_DEFAULT, "blas_num_threads"));
    auto* callThreads = static_cast<int*>(dlsym(RTLD_DEFAULT, "blas_cpu_number"));
    if (openblas_get_parallel() != 1 || !shutdown || !poolThreads || !callThreads) {
      openblas_set_num_threads(1);
      return false;
    }
    shutdown();
    *poolThreads = 1;
    *callThreads = 1;
    return true;
  }();
  return shut;
}

namespace {

// OpenBLAS starts a worker for every processor the process may run on as
// its library initialises, before this program's own initialisations, and
// those workers spin until they are shut below: through the initialisers
// of the libraries after it (Qt's), a tenth of a second of processor time
// that a small job paid on top of its own. Its variable cannot be set in
// time (the C library takes the environment as the process was given it
// only after this runs), but it counts the processors of the affinity
// mask: the first function the process runs (an executable's
// pre-initialisation functions run before any library's initialiser) keeps
// the process on one of them while the libraries initialise, and the mask
// is given back before anything else of the program runs.
cpu_set_t maskAtStart;
bool maskNarrowedAtStart = false;

void OneProcessorWhileTheLibrariesStart(int, char**, char**) {
  CPU_ZERO(&maskAtStart);
  if (sched_getaffinity(0, sizeof maskAtStart, &maskAtStart) != 0 ||
      CPU_COUNT(&maskAtStart) <= 1)
    return;
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &maskAtStart)) {
      CPU_SET(cpu, &one);
      break;
    }
  maskNarrowedAtStart = sched_setaffinity(0, sizeof one, &one) == 0;
}
__attribute__((section(".preinit_array"), used)) void (*const oneProcessorAtStart)(
    int, char**, char**) = &OneProcessorWhileTheLibrariesStart;

// Every program that holds the solvers starts so, before its first BLAS
// call, and first among its own initialisations: the processors given
// back, and the pool (started on one processor, without workers) set to
// one thread.
struct BlasStart {
  BlasStart() {
    if (maskNarrowedAtStart) sched_setaffinity(0, sizeof maskAtStart, &maskAtStart);
    BlasStartsOnOneThread();
  }
};
__attribute__((init_priority(101))) const BlasStart blasStart;

}  // namespace

void SetReferenceBandSolverForced(bool forced) {
  referenceForced = forced;
}

bool ReferenceBandSolverForced() {
  return referenceForced;
}

ScopedReferenceBandSolver::ScopedReferenceBandSolver(bool forced)
    : before_(ReferenceBandSolverForced()) {
  SetReferenceBandSolverForced(forced);
}

ScopedReferenceBandSolver::~ScopedReferenceBandSolver() {
  SetReferenceBandSolverForced(before_);
}

bool FastPathPays(std::int64_t n, std::int64_t bw) {
  return !ReferenceBandSolverForced() && n > 0 && HalfBand(n, bw) >= fastHalfBand;
}

ScopedFastHalfBand::ScopedFastHalfBand(std::int64_t halfBand) : before_(fastHalfBand) {
  fastHalfBand = halfBand;
}

ScopedFastHalfBand::~ScopedFastHalfBand() {
  fastHalfBand = before_;
}

int BandSolverThreads(std::int64_t n, std::int64_t bw, int threads) {
  if (threads <= 0)
    threads = HalfBand(n, bw) >= ThreadedHalfBand
                  ? MachineFreeCores()
                  : 1;
  openblas_set_num_threads(threads);
  return threads;
}

BandFactorOutcome FactorBandCholesky(double* band, std::int64_t n, std::int64_t bw,
                                     std::vector<double>& diagonal, int threads) {
  if (n <= 0) return BandFactorOutcome::Accepted;
  if (diagonal.size() < static_cast<std::size_t>(n)) diagonal.resize(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) diagonal[static_cast<std::size_t>(i)] = band[i * bw];
  BandSolverThreads(n, bw, threads);
  const int rows = Int(n), kd = Int(HalfBand(n, bw)), ldab = Int(bw);
  int info = 0;
  dpbtrf_("L", &rows, &kd, band, &ldab, &info, 1);
  if (info != 0) {
    GaveUp();
    return BandFactorOutcome::NotPositive;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    const double l = band[i * bw];
    // Written so that a pivot that is not a number fails as well.
    if (!(l * l > FastPivotGuard * std::abs(diagonal[static_cast<std::size_t>(i)]))) {
      GaveUp();
      return BandFactorOutcome::WithinGuard;
    }
  }
  ++acceptedCount;
  return BandFactorOutcome::Accepted;
}

bool FastBandCholesky(double* band, std::int64_t n, std::int64_t bw, std::vector<double>& diagonal,
                      int threads) {
  return FactorBandCholesky(band, n, bw, diagonal, threads) == BandFactorOutcome::Accepted;
}

FastBandTally FastBandCounts() {
  return {acceptedCount.load(), gaveUpCount.load()};
}

void FastBandForward(const double* band, std::int64_t n, std::int64_t bw, double* b,
                     std::int64_t count, std::int64_t stride) {
  TriangularSolves(band, n, bw, b, count, stride, CblasNoTrans);
}

void FastBandBackward(const double* band, std::int64_t n, std::int64_t bw, double* x,
                      std::int64_t count, std::int64_t stride) {
  TriangularSolves(band, n, bw, x, count, stride, CblasTrans);
}

double BandCholeskyFlops(std::int64_t n, std::int64_t kd) {
  return static_cast<double>(n) * static_cast<double>(kd) * static_cast<double>(kd);
}

}  // namespace quorv
