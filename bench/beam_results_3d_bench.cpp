// Times the per-beam results of the 3D force plot on building frames whose
// end-force store is filled synthetically, beam after beam as a paint asks
// for them: the unity check along every beam, an envelope of the forces
// over three base cases, and the reinforcement envelope about y with
// shifted moment lines over the floor beams, which lie in reinforcement
// chains along X (9 beams per line on the smaller frame, 19 on the larger).
// The counter per_beam_us (thread CPU time) must stay flat from the smaller
// frame to the larger and must not grow with the chain length: each chain's
// lines are formed once per case and axis in a pass.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench_support.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "render3d/beam_results_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv::beam_results_3d_bench {
namespace {

using bench::ThreadSeconds;

constexpr std::int32_t Cases = 3;

struct ConcreteFrame3D {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  ConcreteFrame3D(std::int32_t nx, std::int32_t ny, std::int32_t nz) : job(BuildingFrame3D(nx, ny, nz)) {
    job.BaseCaseCount = job.EnteredBaseCaseCount = Cases;
    SetCaseArrayLengths(job);
    job.StressCalculation3D = true;
    job.ElasticStressCheck = true;
    job.ReinforcementData3D = false;
    const auto beams = static_cast<std::size_t>(job.BeamCount);
    job.BeamProps.Moduli3D.assign(beams, {1e-4, 1e-4, 1e-4, 1e-4, 0.0});
    job.BeamProps.StressLimits3D.assign(beams, {235.0, 235.0});
    job.BeamProps.ReinforcementRows.assign(beams, {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0});
    // Beams along X lie in lines of nx; the first of each line starts a run.
    job.BeamProps.ReinforcementCombinationNo.assign(beams, -1);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      const auto& n = job.BeamNodes[static_cast<std::size_t>(b - 1)];
      const auto& a = job.NodeCoords[static_cast<std::size_t>(n[0] - 1)];
      const auto& c = job.NodeCoords[static_cast<std::size_t>(n[1] - 1)];
      const bool alongX = a[1] == c[1] && a[2] == c[2] && a[0] != c[0];
      if (alongX && std::min(a[0], c[0]) > 0.0) job.BeamProps.ReinforcementCombinationNo[static_cast<std::size_t>(b - 1)] = b;
    }
    Results& results = state.results;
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

ConcreteFrame3D& Frame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  static std::map<std::int32_t, std::unique_ptr<ConcreteFrame3D>> frames;
  auto& f = frames[nx * 10000 + ny * 100 + nz];
  if (!f) f = std::make_unique<ConcreteFrame3D>(nx, ny, nz);
  return *f;
}

enum Pattern : std::int64_t { Unity = 0, ForceEnvelope = 1, ReinforcementEnvelope = 2 };

// Args: bays along X and Y, storeys, pattern.
void BM_PrepareBeamResults3D(benchmark::State& s) {
  ConcreteFrame3D& f = Frame(static_cast<std::int32_t>(s.range(0)), static_cast<std::int32_t>(s.range(1)),
                             static_cast<std::int32_t>(s.range(2)));
  const auto pattern = static_cast<Pattern>(s.range(3));
  f.job.ReinforcementData3D = pattern == ReinforcementEnvelope;
  f.job.ShiftedMomentLines3D = true;
  f.state.Display.EnvelopesChosen = pattern != Unity;
  f.state.Display.EnvelopeBaseCases = {1, 2, 3};
  View3DState view;
  view.ForceTypeWindowOpen = true;
  view.ForceTypeItem = pattern == Unity ? 7 : pattern == ForceEnvelope ? 4 : 5;
  Settings settings;
  Render3DContext ctx(f.job, f.state, settings, nullptr, &view);
  ctx.ShowBaseCases = true;
  ctx.ShownBaseCase = 1;
  ctx.DivisionCount = 10;  // the station count of frames of more than 500 beams
  TBeamResultsPass3D pass;
  double sum = 0.0, seconds = 0.0;
  std::int32_t beams = 0;
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    RefreshResultStore3D(ctx.Distributions);
    beams = 0;
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b) {
      if (pattern == ReinforcementEnvelope && f.job.BeamProps.ReinforcementCombinationNo[static_cast<std::size_t>(b - 1)] <= 0)
        continue;
      ++beams;
      ctx.CurBeam = b;
      TBeamResults3D r;
      ComputeBeamResults3D(ctx, pattern == Unity, r);
      PrepareBeamResults3D(ctx, pattern == Unity, r, pass);
      sum += r.Unity.empty() ? 0.0 : r.Unity[0];
    }
    seconds = ThreadSeconds() - t0;
    s.SetIterationTime(seconds);
  }
  benchmark::DoNotOptimize(sum);
  s.counters["beams"] = beams;
  s.counters["per_beam_us"] = beams > 0 ? 1e6 * seconds / beams : 0.0;
}

BENCHMARK(BM_PrepareBeamResults3D)
    ->ArgNames({"nx", "ny", "nz", "pattern"})
    ->ArgsProduct({{10}, {10}, {10}, {Unity, ForceEnvelope, ReinforcementEnvelope}})
    ->ArgsProduct({{20}, {20}, {10}, {Unity, ForceEnvelope, ReinforcementEnvelope}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::beam_results_3d_bench
