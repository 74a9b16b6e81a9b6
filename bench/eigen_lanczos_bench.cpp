// The two roads of the eigenfrequency analysis side by side on 3D buildings
// with masses at every node: the dense solver (every mode, time ~ n^3,
// memory ~ n^2) and the shift-invert Lanczos path on the band factor (the
// lowest modes, time ~ n x band^2 for the factor plus one band pass per
// solve) or on the sparse factor (for buildings wide in plan). The counters
// give n, the half band, the solves, the analysis, factor and iteration
// seconds and the peak resident memory of the process (run one benchmark
// alone with --benchmark_filter for a whole-process figure).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "bench_support.h"
#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_lanczos.h"
#include "engine3d/building_frames_3d.h"
#include "massive_building.h"
#include "model/recording_user_interface.h"

namespace quorv::eigen_lanczos_bench {
namespace {

using bench::MassiveBuilding;

// Args: nx, ny, nz, modes, road (0 dense, 1 Lanczos on the band factor,
// 2 Lanczos on the sparse factor, 3 Lanczos on the factor the estimates
// choose).
void BM_EigenRoads3D(benchmark::State& state) {
  const Job job = MassiveBuilding(static_cast<std::int32_t>(state.range(0)),
                                  static_cast<std::int32_t>(state.range(1)),
                                  static_cast<std::int32_t>(state.range(2)));
  const auto modes = static_cast<std::int32_t>(state.range(3));
  const std::int64_t road = state.range(4);
  const bool lanczos = road != 0;
  ScopedEigenPath path(lanczos ? EigenPath::Lanczos : EigenPath::Dense);
  ScopedLanczosFactor factor(road == 1   ? LanczosFactor::Band
                             : road == 2 ? LanczosFactor::Sparse
                                         : LanczosFactor::ByEstimate);
  for (auto _ : state) {
    ProgramState ps;
    RecordingUserInterface ui;
    EigenArrays a;
    const auto start = std::chrono::steady_clock::now();
    NumberFreeDofsDyn3D(job, a);
    a.ModesWanted = modes;
    BuildSystemMatricesDyn3D(job, ps, ui, a, nullptr);
    bool failed = true;
    SolveEigenproblem3D(job, ps, ui, a, failed);
    state.counters["total_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failed) {
      state.SkipWithError("the frame was refused");
      return;
    }
    state.counters["n"] = a.DofCount;
    state.counters["omega1"] = 1.0 / std::sqrt(ps.results.DynWork[0]);
    if (lanczos) {
      const LanczosRunStats s = LastLanczosStats();
      state.counters["sparse_factor"] = s.SparseFactor ? 1 : 0;
      if (!s.SparseFactor) state.counters["half_band"] = static_cast<double>(s.HalfBand);
      state.counters["solves"] = static_cast<double>(s.Solves);
      state.counters["band_flops"] = s.BandFlops;
      state.counters["sparse_flops"] = s.SparseFlops;
      state.counters["analysis_s"] = s.AnalysisSeconds;
      state.counters["factor_s"] = s.FactorSeconds;
      state.counters["iteration_s"] = s.IterationSeconds;
    }
    state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
  }
  state.SetLabel(road == 0   ? "dense, every mode"
                 : road == 1 ? "Lanczos on the band factor"
                 : road == 2 ? "Lanczos on the sparse factor"
                             : "Lanczos on the factor chosen");
}
BENCHMARK(BM_EigenRoads3D)
    // Where the two roads cross (the Lanczos threshold).
    ->Args({1, 1, 2, 10, 0})
    ->Args({1, 1, 2, 10, 1})
    ->Args({1, 1, 4, 10, 0})
    ->Args({1, 1, 4, 10, 1})
    ->Args({2, 1, 4, 10, 0})
    ->Args({2, 1, 4, 10, 1})
    ->Args({2, 2, 4, 10, 0})
    ->Args({2, 2, 4, 10, 1})
    ->Args({3, 3, 4, 10, 0})
    ->Args({3, 3, 4, 10, 1})
    ->Args({4, 4, 4, 10, 0})
    ->Args({4, 4, 4, 10, 1})
    // The 10 x 10 x 5 building, 10 modes, both roads.
    ->Args({10, 10, 5, 10, 0})
    ->Args({10, 10, 5, 10, 1})
    // The 20 x 20 x 10 building (26,460 free DOFs): 10 and 30 modes.
    ->Args({20, 20, 10, 10, 1})
    ->Args({20, 20, 10, 30, 1})
    // Wide buildings, on the band and on the sparse factor: 14 x 14 x 6
    // (8,100 free DOFs), 35 x 35 x 2 (15,552), 40 x 40 x 3 (30,258) and
    // the 20 x 20 x 10 building, on the sparse factor and on the factor
    // the program chooses.
    ->Args({14, 14, 6, 10, 1})
    ->Args({14, 14, 6, 10, 2})
    ->Args({35, 35, 2, 10, 1})
    ->Args({35, 35, 2, 10, 2})
    ->Args({40, 40, 3, 10, 1})
    ->Args({40, 40, 3, 10, 2})
    ->Args({20, 20, 10, 10, 2})
    ->Args({20, 20, 10, 10, 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The report of the lowest 10 modes of the 20 x 20 x 10 building with the
// band or the sparse factor on 1 and on `threads` cores: the lines that
// differ, and those that differ beyond components of round-off size (below
// 1e-12, whose printed digits are noise on either road).
std::string LanczosReport(const Job& job, int threads, LanczosFactor factor,
                          const std::string& file) {
  ScopedLanczosFactor forced(factor);
  SetLanczosFactorThreads(threads);
  ProgramState ps;
  RecordingUserInterface ui;
  EigenArrays a;
  NumberFreeDofsDyn3D(job, a);
  a.ModesWanted = 10;
  ps.EigenModeCount3D = 10;
  BuildSystemMatricesDyn3D(job, ps, ui, a, nullptr);
  bool failed = true;
  SolveEigenproblem3D(job, ps, ui, a, failed);
  SetLanczosFactorThreads(LanczosFactorThreads);
  if (failed) return {};
  QFile::remove(QString::fromStdString(file));
  WriteEigenOutput3D(job, ps, a, file);
  QFile f(QString::fromStdString(file));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Args: threads, factor (0 band, 1 sparse).
void BM_LanczosReportOnThreads(benchmark::State& state) {
  const Job job = MassiveBuilding(20, 20, 10);
  const LanczosFactor factor = state.range(1) != 0 ? LanczosFactor::Sparse : LanczosFactor::Band;
  QTemporaryDir dir;
  const std::string file = (dir.path() + "/threads.out").toStdString();
  static const std::regex tiny(R"([ -]\d\.\d{5}E-(1[2-9]|[2-9]\d))");
  for (auto _ : state) {
    const std::string one = LanczosReport(job, 1, factor, file);
    const std::string many = LanczosReport(job, static_cast<int>(state.range(0)), factor, file);
    std::istringstream a(one), b(many);
    std::string la, lb;
    int differing = 0, beyondRoundOff = 0, lines = 0;
    while (std::getline(a, la) && std::getline(b, lb)) {
      ++lines;
      if (la == lb) continue;
      ++differing;
      if (std::regex_replace(la, tiny, " ~0") != std::regex_replace(lb, tiny, " ~0")) ++beyondRoundOff;
    }
    state.counters["lines"] = lines;
    state.counters["lines_differing"] = differing;
    state.counters["beyond_round_off"] = beyondRoundOff;
    state.counters["same_length"] = one.size() == many.size() ? 1 : 0;
    if (const char* keep = std::getenv("QUORV_BENCH_KEEP_REPORTS")) {
      std::ofstream(std::string(keep) + "/threads-1.out") << one;
      std::ofstream(std::string(keep) + "/threads-n.out") << many;
    }
  }
}
BENCHMARK(BM_LanczosReportOnThreads)
    ->Args({1, 0})
    ->Args({6, 0})
    ->Args({1, 1})
    ->Args({6, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorv::eigen_lanczos_bench
