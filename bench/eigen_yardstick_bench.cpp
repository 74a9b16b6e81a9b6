// The lowest 10 modes of 3D buildings with masses at every node on the
// program's road (the Lanczos road on the factor it chooses, one thread)
// beside a yardstick built from the installed libraries alone: CHOLMOD's
// supernodal factor of the same K with its default ordering and ARPACK's
// shift-invert driver (sigma 0, the M inner product), on one BLAS thread.
// Both start from K and M as the program assembles them; the counters give
// the seconds of each (the assembly not counted), their ratio, the factor
// the program took and the largest relative difference of the 10
// frequencies.
#include <benchmark/benchmark.h>

#include <cblas.h>
#include <cholmod.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_lanczos.h"
#include "engine3d/building_frames_3d.h"
#include "massive_building.h"
#include "model/recording_user_interface.h"

extern "C" void dsaupd_(int* ido, const char* bmat, const int* n, const char* which,
                        const int* nev, const double* tol, double* resid, const int* ncv,
                        double* v, const int* ldv, int* iparam, int* ipntr, double* workd,
                        double* workl, const int* lworkl, int* info, std::size_t bmatLength,
                        std::size_t whichLength);
extern "C" void dseupd_(const int* rvec, const char* howmny, int* select, double* d, double* z,
                        const int* ldz, const double* sigma, const char* bmat, const int* n,
                        const char* which, const int* nev, const double* tol, double* resid,
                        const int* ncv, double* v, const int* ldv, int* iparam, int* ipntr,
                        double* workd, double* workl, const int* lworkl, int* info,
                        std::size_t howmnyLength, std::size_t bmatLength,
                        std::size_t whichLength);

namespace quorv::eigen_yardstick_bench {
namespace {

using bench::MassiveBuilding;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The yardstick's omega^2 of the lowest `nev` modes, ascending; empty when
// it failed.
std::vector<double> YardstickModes(const SparseSymmetric& K, const SparseSymmetric& M, int nev) {
  openblas_set_num_threads(1);
  cholmod_common c;
  cholmod_l_start(&c);
  c.print = 0;
  c.supernodal = CHOLMOD_SUPERNODAL;
  // K's upper triangle in compressed columns: row j's entries up to the
  // diagonal are column j's above it.
  const std::int32_t n = K.Size();
  std::vector<SuiteSparse_long> p(static_cast<std::size_t>(n) + 1, 0), i;
  std::vector<double> x;
  for (std::int32_t j = 0; j < n; ++j) {
    for (std::int64_t e = K.RowStart()[static_cast<std::size_t>(j)];
         e < K.RowStart()[static_cast<std::size_t>(j) + 1] &&
         K.Columns()[static_cast<std::size_t>(e)] <= j;
         ++e) {
      i.push_back(K.Columns()[static_cast<std::size_t>(e)]);
      x.push_back(K.Values()[static_cast<std::size_t>(e)]);
    }
    p[static_cast<std::size_t>(j) + 1] = static_cast<SuiteSparse_long>(i.size());
  }
  cholmod_sparse a{};
  a.nrow = a.ncol = static_cast<std::size_t>(n);
  a.nzmax = i.size();
  a.p = p.data();
  a.i = i.data();
  a.x = x.data();
  a.stype = 1;
  a.itype = CHOLMOD_LONG;
  a.xtype = CHOLMOD_REAL;
  a.dtype = CHOLMOD_DOUBLE;
  a.sorted = true;
  a.packed = true;
  std::vector<double> omega2;
  cholmod_factor* L = cholmod_l_analyze(&a, &c);
  if (L && cholmod_l_factorize(&a, L, &c) && c.status == CHOLMOD_OK) {
    const int ncv = std::min(std::max(2 * nev + 1, nev + 20), static_cast<int>(n));
    const int lworkl = ncv * (ncv + 8);
    std::vector<double> resid(static_cast<std::size_t>(n), 1.0),
        v(static_cast<std::size_t>(n) * ncv), workd(3 * static_cast<std::size_t>(n)),
        workl(static_cast<std::size_t>(lworkl)), mx(static_cast<std::size_t>(n));
    int iparam[11] = {}, ipntr[14] = {};
    iparam[0] = 1;
    iparam[2] = 300;
    iparam[6] = 3;
    int ido = 0, info = 1;
    const double tol = 1e-13;
    cholmod_dense* rhs = cholmod_l_allocate_dense(static_cast<std::size_t>(n), 1,
                                                  static_cast<std::size_t>(n), CHOLMOD_REAL, &c);
    const auto solve = [&](const double* b, double* y) {
      std::copy_n(b, n, static_cast<double*>(rhs->x));
      cholmod_dense* s = cholmod_l_solve(CHOLMOD_A, L, rhs, &c);
      if (!s) return false;
      std::copy_n(static_cast<const double*>(s->x), n, y);
      cholmod_l_free_dense(&s, &c);
      return true;
    };
    bool failed = false;
    for (;;) {
      dsaupd_(&ido, "G", &n, "LM", &nev, &tol, resid.data(), &ncv, v.data(), &n, iparam, ipntr,
              workd.data(), workl.data(), &lworkl, &info, 1, 2);
      double* in = workd.data() + ipntr[0] - 1;
      double* out = workd.data() + ipntr[1] - 1;
      if (ido == -1) {
        M.Times(in, mx.data());
        failed = failed || !solve(mx.data(), out);
      } else if (ido == 1) {
        failed = failed || !solve(workd.data() + ipntr[2] - 1, out);
      } else if (ido == 2) {
        M.Times(in, out);
      } else {
        break;
      }
    }
    if (!failed && info == 0 && iparam[4] >= nev) {
      const int rvec = 1;
      std::vector<int> select(static_cast<std::size_t>(ncv), 0);
      std::vector<double> d(static_cast<std::size_t>(nev)), z(static_cast<std::size_t>(n) * nev);
      const double sigma = 0.0;
      dseupd_(&rvec, "A", select.data(), d.data(), z.data(), &n, &sigma, "G", &n, "LM", &nev, &tol,
              resid.data(), &ncv, v.data(), &n, iparam, ipntr, workd.data(), workl.data(), &lworkl,
              &info, 1, 1, 2);
      if (info == 0) omega2 = d;
    }
    cholmod_l_free_dense(&rhs, &c);
  }
  cholmod_l_free_factor(&L, &c);
  cholmod_l_finish(&c);
  std::sort(omega2.begin(), omega2.end());
  return omega2;
}

// Args: nx, ny, nz.
void BM_EigenAgainstYardstick(benchmark::State& state) {
  const Job job = MassiveBuilding(static_cast<std::int32_t>(state.range(0)),
                                  static_cast<std::int32_t>(state.range(1)),
                                  static_cast<std::int32_t>(state.range(2)));
  constexpr int modes = 10;
  ScopedEigenPath path(EigenPath::Lanczos);
  for (auto _ : state) {
    ProgramState ps;
    RecordingUserInterface ui;
    EigenArrays a;
    NumberFreeDofsDyn3D(job, a);
    a.ModesWanted = modes;
    BuildSystemMatricesDyn3D(job, ps, ui, a, nullptr);
    // The yardstick first, on copies: the program's road finishes K and M
    // itself and clears them.
    SparseSymmetric K = a.SparseStiff, M = a.SparseMass;
    K.Finish(a.DofCount);
    M.Finish(a.DofCount);
    auto start = std::chrono::steady_clock::now();
    const std::vector<double> yard = YardstickModes(K, M, modes);
    const double yardSeconds = Seconds(start);
    start = std::chrono::steady_clock::now();
    bool failed = true;
    SolveEigenproblem3D(job, ps, ui, a, failed);
    const double roadSeconds = Seconds(start);
    if (failed || yard.size() != static_cast<std::size_t>(modes)) {
      state.SkipWithError("a road failed");
      return;
    }
    double worst = 0.0;
    for (int j = 0; j < modes; ++j) {
      const double road = 1.0 / ps.results.DynWork[static_cast<std::size_t>(j)];
      worst = std::max(worst, std::abs(std::sqrt(road) / std::sqrt(yard[static_cast<std::size_t>(j)]) - 1.0));
    }
    state.counters["n"] = a.DofCount;
    state.counters["road_s"] = roadSeconds;
    state.counters["yardstick_s"] = yardSeconds;
    state.counters["ratio"] = roadSeconds / yardSeconds;
    state.counters["sparse_factor"] = LastLanczosStats().SparseFactor ? 1 : 0;
    state.counters["freq_rel_diff"] = worst;
  }
}
BENCHMARK(BM_EigenAgainstYardstick)
    ->Args({10, 10, 5})
    ->Args({14, 14, 6})
    ->Args({20, 20, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorv::eigen_yardstick_bench
