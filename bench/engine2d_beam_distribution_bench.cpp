// Times the evaluation along the beams of a calculated portal grid: every
// beam for both base cases and both combinations (checks skipped), each
// followed by its deflection line, at 25 x 12, 50 x 25 and 100 x 50 bays.
// Case 1 has a distributed load on every beam, case 2 a point load and a
// block load, case 1 the self weight. The counter per_beam is the time of
// one pass divided by the beams and must stay flat as the frame grows.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "engine2d/beam_deflection_2d.h"
#include "engine2d/beam_distribution_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "engine2d/calculate_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/support_dofs_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "solved_frame_2d.h"

namespace quorv::engine2d_beam_distribution_bench {
namespace {

// A block load on every beam in case 2 besides the point load.
Job Grid(std::int32_t bays, std::int32_t storeys) {
  return bench::LoadedPortalGrid2D(bays, storeys, [](FrameBuilder2D& f, std::int32_t b) {
    f.BlockLoad(2, b, 0.5, 3.0, 2.5, 6.0, 270.0);
  });
}

using Solved = bench::SolvedFrame2D;

Solved& Frame(std::int32_t bays) {
  static std::map<std::int32_t, std::unique_ptr<Solved>> frames;
  auto& f = frames[bays];
  if (!f) f = std::make_unique<Solved>(Grid(bays, bays / 2));
  return *f;
}

void EvaluateAllBeams(benchmark::State& s, std::int32_t bays) {
  Solved& f = Frame(bays);
  TBeamEvaluation2D e;
  RecordingUserInterface messages;
  double sum = 0.0;
  for (auto _ : s) {
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      for (const bool base : {true, false})
        for (std::int32_t c = 1; c <= 2; ++c) {
          // Callers fill the store before every evaluation; it costs nothing
          // on unchanged results.
          FillBeamResultStore2D(f.job, f.state.results, f.ui);
          e.Work.ShowBaseCases = base;
          e.Work.ShownBaseCase = e.Work.ShownCombination = c;
          EvaluateBeamCase2D(f.job, f.state.results, e, messages, b, true, true);
          ComputeBeamDisplacements2D(f.job, f.state.results, e, b);
          sum += e.MaxDistributionM + e.DeflectionW[100];
        }
  }
  benchmark::DoNotOptimize(sum);
  s.counters["beams"] = f.job.BeamCount;
  s.counters["per_beam"] = benchmark::Counter(
      f.job.BeamCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(EvaluateAllBeams, grid25x12, 25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateAllBeams, grid50x25, 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateAllBeams, grid100x50, 100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::engine2d_beam_distribution_bench
