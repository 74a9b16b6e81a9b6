// Times the force distributions the 3D force plots compute, beam after
// beam, on building frames whose end-force store is filled synthetically:
// every beam carries a local distributed load with shear-centre distances,
// a global point load and a three-point arbitrary load in each of three
// base cases, and two combinations sum them. The patterns are those of a
// paint: the store refresh then a base case or a combination per beam, at
// 10 and at 200 intervals, and an envelope over the three cases per beam.
// The counter per_beam_us (thread CPU time) must stay flat from the smaller
// frame to the larger: a refill of the whole store per beam would grow it
// with the beam count.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "render3d/plot_distributions_3d.h"
#include "bench_support.h"

namespace quorv::render3d_distributions_bench {
namespace {

using bench::ThreadSeconds;

constexpr std::int32_t Cases = 3;

Job LoadedFrame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  Job job = BuildingFrame3D(nx, ny, nz);
  job.BaseCaseCount = job.EnteredBaseCaseCount = Cases;
  SetCaseArrayLengths(job);
  job.SelfWeight = true;
  const auto beams = static_cast<std::size_t>(job.BeamCount);
  for (std::size_t c = 0; c < static_cast<std::size_t>(Cases); ++c) {
    for (std::size_t b = 0; b < beams; ++b) {
      job.DistLoads3D.LoadY[c][b] = {-2.0 - c, -3.0};
      job.DistLoads3D.LoadZ[c][b] = {-1.0, -1.5 - c};
      job.DistLoads3D.ShearCentreDistY[c][b] = 0.05;
      job.DistLoads3D.ShearCentreDistZ[c][b] = -0.03;
      WilStaafBelTypN3D& a = job.ArbitraryLoads3D[c].Directions[1][b];
      a.Points = {0.5, -1.0, 1.5, -3.0, 2.5, -2.0};
      a.ShearCentreDistance = 0.04;
    }
    auto& points = job.PointLoads3D[c][2];
    points.clear();
    for (std::size_t b = 0; b < beams; ++b)
      points.push_back({static_cast<std::int32_t>(b + 1), 1.0, -10.0, 0.02, true});
    job.PointLoadCounts3D[c][2] = static_cast<std::int32_t>(points.size());
  }
  job.ArbitraryLoadsEntered3D = true;
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  SetCombination(job, 2, {1, 2, 3}, {1.2, 1.5, 0.75});
  return job;
}

struct FilledFrame3D {
  Job job;
  Results results;
  RecordingUserInterface ui;

  explicit FilledFrame3D(Job j) : job(std::move(j)) {
    results.Engine3D.Renumbering.OptimiseNumbering = true;
    OptimiseBandwidth(job, results.Engine3D.Renumbering, false, ui);
    InitResultArrays3D(job, results, ui);
    const std::int64_t count = 12 * std::int64_t{job.BeamCount} * Cases;
    results.SystemMatrix.assign(static_cast<std::size_t>(count + 2), 0.0);
    for (std::int64_t i = 0; i < count; ++i)
      SetSystemValue(results, i, 0.001 * static_cast<double>(i % 977) - 0.4);
    results.Engine3D.EndForceCount3D = count;
    BumpEndForceStoreVersion3D(results);
  }
};

FilledFrame3D& Frame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  static std::map<std::int32_t, std::unique_ptr<FilledFrame3D>> frames;
  auto& f = frames[nx * 10000 + ny * 100 + nz];
  if (!f) f = std::make_unique<FilledFrame3D>(LoadedFrame(nx, ny, nz));
  return *f;
}

enum Pattern : std::int64_t { BaseCasePlot = 0, CombinationPlot = 1, Envelope = 2 };

// Args: bays along X and Y, storeys, intervals, pattern.
void BM_PlotDistributions3D(benchmark::State& s) {
  FilledFrame3D& f = Frame(static_cast<std::int32_t>(s.range(0)),
                           static_cast<std::int32_t>(s.range(1)),
                           static_cast<std::int32_t>(s.range(2)));
  const auto intervals = static_cast<std::int32_t>(s.range(3));
  const auto pattern = static_cast<Pattern>(s.range(4));
  PlotDistributions3D d(f.job, f.results);
  d.EnvelopesChosen = pattern == Envelope;
  double sum = 0.0, seconds = 0.0;
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b) {
      d.Evaluation.Work.CurBeam = b;
      if (pattern == Envelope) {
        for (std::int32_t c = 1; c <= Cases; ++c) {
          d.Evaluation.Work.ShownBaseCase = c;
          RefreshAndComputeBaseCase3D(d, intervals);
          sum += d.Evaluation.DistributionMz[0];
        }
        continue;
      }
      RefreshResultStore3D(d);
      if (pattern == BaseCasePlot) {
        d.Evaluation.Work.ShownBaseCase = 1 + b % Cases;
        ComputeBaseCase3D(d, intervals);
      } else {
        ComputeCombination3D(d, 1 + b % 2, intervals);
      }
      sum += d.Evaluation.DistributionMy[0];
    }
    seconds = ThreadSeconds() - t0;
    s.SetIterationTime(seconds);
  }
  benchmark::DoNotOptimize(sum);
  s.counters["beams"] = f.job.BeamCount;
  s.counters["per_beam_us"] = 1e6 * seconds / f.job.BeamCount;
}

BENCHMARK(BM_PlotDistributions3D)
    ->ArgNames({"nx", "ny", "nz", "intervals", "pattern"})
    ->ArgsProduct({{10}, {10}, {10}, {10, 200}, {BaseCasePlot, CombinationPlot, Envelope}})
    ->ArgsProduct({{20}, {20}, {10}, {10, 200}, {BaseCasePlot, CombinationPlot, Envelope}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::render3d_distributions_bench
