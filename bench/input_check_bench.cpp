// Times the 2D input check on portal grids of growing size with hinges,
// spring nodes, a foundation beam and loads of every kind in three base
// cases (spring nodes on fixed bases give a few findings). Every step is
// meant to grow linearly (or n log n) with the nodes and beams; the counter
// "us_per_node" stays about flat when it does.
//
// Node numbers are 16-bit, so the largest frame a job can hold has 65 535
// nodes: the largest grid here has 62 500.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "engine2d/frame_generators.h"
#include "model/recording_user_interface.h"
#include "runcontrol/input_check.h"

namespace quorv::input_check_bench {
namespace {

constexpr int Cases = 3;

class CountingSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override { ++count; }
  long count = 0;
};

// A grid of `bays` x `storeys` with about twice as many beams as nodes.
Job LoadedGrid(std::int32_t bays, std::int32_t storeys) {
  Job grid = PortalGrid2D(bays, storeys);
  FrameBuilder2D f(Cases);
  Job& job = f.job();
  const std::int32_t baseCases = job.BaseCaseCount;
  job = std::move(grid);
  job.BaseCaseCount = job.EnteredBaseCaseCount = baseCases;
  SetCaseArrayLengths(job);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    const bool girder = job.NodeCoords[ends[0] - 1][1] == job.NodeCoords[ends[1] - 1][1];
    // Load records and the hinge list hold 16-bit beam numbers.
    if (!girder || b > 65535) continue;
    if (b % 10 == 0) f.Hinge(b, 1);
    const std::int32_t c = 1 + b % Cases;
    f.DistributedLoad(c, b, -10.0, -10.0, 90.0);
    if (b % 3 == 0) f.PointLoad(c, b, 2.0, -20.0, 90.0);
    if (b % 5 == 0) f.BlockLoad(c, b, 1.0, -5.0, 4.0, -5.0, 90.0);
    if (b % 7 == 0) f.MomentLoad(c, b, 3.0, 4.0);
    if (b % 11 == 0) f.TriangularLoad(c, b, 3.0, -2.0, 90.0);
    if (b % 13 == 0) f.TemperatureLoad(c, b, 10.0, 0.0, 1.2);
    if (b % 17 == 0) f.ArbitraryLoad(c, b, 90.0, {{0.0, -1.0}, {3.0, -2.0}, {6.0, -1.0}});
  }
  for (std::int32_t n = 1; n <= job.NodeCount; n += 50) f.Spring(n, 0.0, 0.0, 1e4);
  f.Foundation(1, 1e4);
  return f.Build();
}

void BM_CheckInput2D(benchmark::State& state) {
  const auto bays = static_cast<std::int32_t>(state.range(0));
  const auto storeys = static_cast<std::int32_t>(state.range(1));
  static std::map<std::pair<int, int>, std::unique_ptr<Job>> frames;
  auto& frame = frames[{bays, storeys}];
  if (!frame) frame = std::make_unique<Job>(LoadedGrid(bays, storeys));
  Job& job = *frame;
  ProgramState programState;
  RecordingUserInterface ui;
  CountingSink sink;
  for (auto _ : state) {
    sink.count = 0;
    benchmark::DoNotOptimize(CheckInput2D(job, programState, ui, sink));
  }
  state.counters["nodes"] = job.NodeCount;
  state.counters["beams"] = job.BeamCount;
  state.counters["findings"] = static_cast<double>(sink.count);
  state.counters["us_per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * job.NodeCount * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 12 500, 25 000, 50 000 and 62 500 nodes.
BENCHMARK(BM_CheckInput2D)
    ->Args({124, 99})
    ->Args({124, 199})
    ->Args({249, 199})
    ->Args({249, 249})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::input_check_bench
