// Times the results along the beams of calculated 3D building frames: the
// six force distributions of every beam for both base cases and the
// combination at 201 places, then the moment shapes of every beam and
// case and the Euler value at every place. Every floor beam carries a
// uniform load and a point load in case 1, every tenth floor beam also a
// four-segment arbitrary load; case 2 has horizontal nodal loads, and the
// combination is 1.35 x 1 + 1.5 x 2. The counters per_beam_case_us and
// checks_per_beam_case_us (thread CPU time) must stay flat from the smaller
// frame to the larger.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "bench_support.h"
#include "solved_frame_3d.h"

namespace quorv::engine3d_beam_distribution_bench {
namespace {

using bench::SolvedFrame3D;
using bench::ThreadSeconds;

Job LoadedFrame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  Job job = BuildingFrame3D(nx, ny, nz);
  job.BaseCaseCount = job.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.SelfWeight = false;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)][2] > 0.0)
      job.NodalLoads[1][6 * static_cast<std::size_t>(n - 1)] = 5.0;
  auto& points = job.PointLoads3D[0][2];
  points.clear();
  std::int32_t floorBeams = 0;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto bi = static_cast<std::size_t>(b - 1);
    const auto& ends = job.BeamNodes[bi];
    const double zI = job.NodeCoords[static_cast<std::size_t>(ends[0] - 1)][2];
    const double zJ = job.NodeCoords[static_cast<std::size_t>(ends[1] - 1)][2];
    if (zI != zJ) continue;  // a column
    job.DistLoads3D.LoadZ[0][bi] = {-8.0, -8.0};
    job.DistLoads3D.Global[0][bi] = true;
    points.push_back({b, 2.0, -20.0, 0.0, true});
    if (floorBeams++ % 10 == 0) {
      WilStaafBelTypN3D& a = job.ArbitraryLoads3D[0].Directions[2][bi];
      a.Global = true;
      a.Points = {0.0, -1.0, 1.5, -3.0, 3.0, -2.0, 4.5, -4.0, 6.0, -1.0};
      job.ArbitraryLoadsEntered3D = true;
    }
  }
  job.PointLoadCounts3D[0][2] = static_cast<std::int32_t>(points.size());
  // Every beam is checked for buckling, its ratios from its end conditions.
  const auto beams = static_cast<std::size_t>(job.BeamCount);
  job.BeamProps.StressLimits3D.assign(beams, {235.0, 235.0});
  job.BeamProps.Moduli3D.assign(beams, {5e-4, 5e-4, 2e-4, 2e-4, 0.0});
  job.Buckling2D.BucklingRatioByProgram.assign(beams, true);
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  return job;
}


SolvedFrame3D& Frame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  static std::map<std::int32_t, std::unique_ptr<SolvedFrame3D>> frames;
  auto& f = frames[nx * 10000 + ny * 100 + nz];
  if (!f) f = std::make_unique<SolvedFrame3D>(LoadedFrame(nx, ny, nz));
  return *f;
}

// Args: bays along X and Y, storeys.
void BM_BeamDistributions3D(benchmark::State& s) {
  SolvedFrame3D& f = Frame(static_cast<std::int32_t>(s.range(0)),
                           static_cast<std::int32_t>(s.range(1)),
                           static_cast<std::int32_t>(s.range(2)));
  if (!f.solved) {
    s.SkipWithError("the frame was not solved");
    return;
  }
  TBeamEvaluation3D e;
  RecordingUserInterface messages;
  double sum = 0.0, distributions = 0.0, checks = 0.0;
  const std::int32_t cases = 3;  // two base cases and the combination
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      for (std::int32_t c = 0; c < cases; ++c) {
        const bool base = c < 2;
        ComputeBeamForceDistribution3D(f.job, f.results, e, messages, b, base ? c : 0, base,
                                       false);
        sum += e.DistributionMaxMy + e.DistributionMinMz;
      }
    const double t1 = ThreadSeconds();
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      for (std::int32_t c = 0; c < cases; ++c) {
        const bool base = c < 2;
        e.Work.CurBeam = b;
        e.Work.ShowBaseCases = base;
        e.Work.ShownBaseCase = e.Work.ShownCombination = base ? c + 1 : 1;
        ComputeCaseOrCombination3D(f.job, f.results, e, messages);
        const TMomentShapes3D shapes =
            ClassifyMomentShape3D(f.job, e, e.DivisionCount, e.DistributionMy, e.DistributionMz);
        sum += shapes.ShapeMy + shapes.ShapeMz;
        for (std::int32_t p = 0; p <= e.DivisionCount; ++p) {
          double uy = 0.0, uz = 0.0;
          LateralBucklingAtPlace3D(f.job, f.results, e, b, p, uy, uz, 1000.0 * e.Work.BeamLength);
          sum += uy + uz;
        }
      }
    const double t2 = ThreadSeconds();
    distributions = t1 - t0;
    checks = t2 - t1;
    s.SetIterationTime(distributions + checks);
  }
  benchmark::DoNotOptimize(sum);
  const double beamCases = static_cast<double>(f.job.BeamCount) * cases;
  s.counters["beams"] = f.job.BeamCount;
  s.counters["per_beam_case_us"] = 1e6 * distributions / beamCases;
  s.counters["checks_per_beam_case_us"] = 1e6 * checks / beamCases;
}

BENCHMARK(BM_BeamDistributions3D)
    ->ArgNames({"nx", "ny", "nz"})
    ->Args({10, 10, 10})
    ->Args({20, 20, 10})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::engine3d_beam_distribution_bench
