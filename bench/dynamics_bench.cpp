// Times the eigenfrequency analyses on portal grids (2D) and building
// frames (3D), consistent and lumped: the assembly of K and M over the free
// DOFs, the dense generalized eigensolution, the ordering with the scaling
// of the modes, and the report of ten modes. The solution is dense: its
// time grows with n^3 (about 8x per doubling of n) and its memory with n^2
// (about 4x); the counters give n, the stage times, the dense work arrays'
// size and the peak resident memory. Everything else grows with the beams
// (assembly), n^2 (ordering, scaling) or modes x nodes (report).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>

#include "bench_support.h"
#include "dynamics/eigen_analysis_2d.h"
#include "dynamics/eigen_analysis_3d.h"
#include "engine2d/frame_generators.h"
#include "engine3d/building_frames_3d.h"
#include "model/recording_user_interface.h"

namespace quorv::dynamics_bench {
namespace {

double Seconds(std::chrono::steady_clock::time_point& last) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - last).count();
  last = now;
  return s;
}

void Run(benchmark::State& state, const Job& job, bool threeD) {
  QTemporaryDir dir;
  for (auto _ : state) {
    ProgramState ps;
    RecordingUserInterface ui;
    EigenArrays a;
    auto last = std::chrono::steady_clock::now();
    if (threeD) {
      NumberFreeDofsDyn3D(job, a);
      BuildSystemMatricesDyn3D(job, ps, ui, a, nullptr);
    } else {
      NumberFreeDofsDyn2D(job, a);
      CalcEigenfrequencies2D(job, ps, ui, a);
    }
    state.counters["assembly_s"] = Seconds(last);
    const std::size_t work = (threeD ? 6u : 3u) * static_cast<std::size_t>(a.NodeCount) + 7;
    const bool solved = SolveMassStiffness(a, ps.results.DynWork, work);
    state.counters["solution_s"] = Seconds(last);
    if (!solved) {
      state.SkipWithError("the solver refused the frame");
      return;
    }
    SortEigenvalues(ps.results.DynWork, a.Vectors, a.DofCount);
    NormaliseEigenvectors(a.Vectors, a.DofCount);
    state.counters["sort_normalise_s"] = Seconds(last);
    const std::string file = (dir.path() + "/bench.out").toStdString();
    if (threeD) {
      ps.EigenModeCount3D = 10;
      WriteEigenOutput3D(job, ps, a, file);
    } else {
      ps.EigenModeCount2D = 10;
      WriteEigenfrequencyOutput(job, ps, a, file);
    }
    state.counters["report_s"] = Seconds(last);
    state.counters["n"] = a.DofCount;
    state.counters["dense_MiB"] =
        static_cast<double>(EigenWorkEntries(a.DofCount)) * 8.0 / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
  }
  state.SetLabel("dense solution: time ~ n^3 (8x per doubling), memory ~ n^2 (4x)");
}

// Args: storeys (10 bays), lumped (0/1).
void BM_Eigenfrequencies2D(benchmark::State& state) {
  Job job = PortalGrid2D(10, static_cast<std::int32_t>(state.range(0)));
  for (auto& p : job.BeamProps.PropertyRows) p[PropDensity] = 7850.0;
  job.LumpedMassMatrix = state.range(1) != 0;
  job.StaticCalculation = false;
  Run(state, job, false);
}
BENCHMARK(BM_Eigenfrequencies2D)
    ->ArgsProduct({{10, 20, 40}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Args: storeys (3 x 3 bays), lumped (0/1).
void BM_Eigenfrequencies3D(benchmark::State& state) {
  Job job = BuildingFrame3D(3, 3, static_cast<std::int32_t>(state.range(0)));
  for (auto& p : job.BeamProps.PropertyRows) {
    p[Prop3Density] = 7850.0;
    p[Prop3Polar] = p[Prop3Iyy] + p[Prop3Izz];
  }
  job.LumpedMassMatrix = state.range(1) != 0;
  job.StaticCalculation3D = false;
  Run(state, job, true);
}
BENCHMARK(BM_Eigenfrequencies3D)
    ->ArgsProduct({{4, 8, 16}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorv::dynamics_bench
