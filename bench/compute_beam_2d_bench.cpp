// Times ComputeBeam2D as the design option calls it: every beam of a
// calculated portal grid for each base case and each combination, nothing
// drawn, at 25 x 12, 50 x 25 and 100 x 50 bays. The counter per_call is the
// time of one call and must stay flat as the frame grows: the result store
// is filled once and each call costs one beam's evaluation.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "solved_frame_2d.h"
#include "engine2d/compute_beam_2d.h"
#include "model/recording_user_interface.h"

namespace quorv::compute_beam_2d_bench {
namespace {

bench::SolvedFrame2D& Frame(std::int32_t bays) {
  static std::map<std::int32_t, std::unique_ptr<bench::SolvedFrame2D>> frames;
  auto& f = frames[bays];
  if (!f)
    f = std::make_unique<bench::SolvedFrame2D>(
        bench::LoadedPortalGrid2D(bays, bays / 2, [](FrameBuilder2D&, std::int32_t) {}));
  return *f;
}

void ComputeEveryBeamAndCase(benchmark::State& s, std::int32_t bays) {
  bench::SolvedFrame2D& f = Frame(bays);
  TBeamEvaluation2D e;
  RecordingUserInterface messages;
  double sum = 0.0;
  std::int64_t calls = 0;
  for (auto _ : s) {
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b) {
      for (std::int32_t c = 0; c < f.job.BaseCaseCount; ++c, ++calls) {
        ComputeBeam2D(f.job, f.state.results, e, messages, b, c, true, true, 0, 0, 0);
        sum += e.MaxDistributionM;
      }
      for (std::int32_t c = 0; c < f.job.CombinationCount; ++c, ++calls) {
        ComputeBeam2D(f.job, f.state.results, e, messages, b, c, false, true, 0, 0, 0);
        sum += e.MaxDistributionM;
      }
    }
  }
  benchmark::DoNotOptimize(sum);
  s.counters["beams"] = f.job.BeamCount;
  s.counters["per_call"] = benchmark::Counter(static_cast<double>(calls),
                                              benchmark::Counter::kIsRate |
                                                  benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(ComputeEveryBeamAndCase, grid25x12, 25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputeEveryBeamAndCase, grid50x25, 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputeEveryBeamAndCase, grid100x50, 100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::compute_beam_2d_bench
