// Times the 3D input check on generated frames of 12 500, 50 000 and
// 200 000 nodes. Coincident nodes go through a cell grid and every
// node-to-beam test through per-node counts, so the time must grow about
// linearly with the frame: four times the nodes, about four times the time.
//
// Node numbers at beam ends are 16-bit, so a beam can reach only the first
// 65 535 nodes: in the frame of 200 000 nodes the nodes above that number
// stay without beams and each gives its "not connected" finding, which
// still exercises every per-node step at full size.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/recording_user_interface.h"
#include "runcontrol/input_check.h"

namespace quorv::input_check_3d_bench {
namespace {

class CountingSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override { ++count; }
  std::int64_t count = 0;
};

// 50 x 50 nodes per storey, storeys 3 apart, a beam to every neighbour in
// X, Y and Z; the ground storey fixed, springs at every 97th node, a hinge
// code at end J of every 5th beam, a point load on every 7th beam, warping data
// on every beam and the buckling and reinforcement steps switched on.
Job Frame(std::int32_t nodes) {
  constexpr int nx = 50, ny = 50;
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = nodes;
  std::int32_t beams = 0;
  auto number = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  const int storeys = (nodes + nx * ny - 1) / (nx * ny);
  SetNodeArrayLengths(job);
  std::vector<std::array<NodeNumber, 2>> ends;
  for (int k = 0; k < storeys; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const int n = number(i, j, k);
        if (n > nodes) continue;
        job.NodeCoords[static_cast<std::size_t>(n - 1)] = {6.0 * i, 5.0 * j, 3.0 * k};
        auto link = [&](int m) {
          if (m <= nodes && m <= MaxNodeCount && n <= MaxNodeCount)
            ends.push_back({static_cast<NodeNumber>(n), static_cast<NodeNumber>(m)});
        };
        if (i + 1 < nx) link(number(i + 1, j, k));
        if (j + 1 < ny) link(number(i, j + 1, k));
        if (k + 1 < storeys) link(number(i, j, k + 1));
        if (k == 0) job.NodeSupports[static_cast<std::size_t>(n)].fill(0.0);
      }
  beams = static_cast<std::int32_t>(ends.size());
  job.BeamCount = beams;
  job.BaseCaseCount = 2;
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t b = 0; b < ends.size(); ++b) {
    job.BeamNodes[b] = ends[b];
    PropertyRow& p = job.BeamProps.PropertyRows[b];
    p[Prop3EModulus] = 2.1e8;
    p[Prop3ShearModulus] = 8.1e7;
    p[Prop3Area] = 5.38e-3;
    p[Prop3Ixx] = 2.0e-7;
    p[Prop3Iyy] = 8.36e-5;
    p[Prop3Izz] = 6.04e-6;
    p[Prop3Warping] = 1.25e-7;
    job.SectionCode3D[b] = 'B';
    job.Buckling2D.BucklingRatioIn[b] = 1.0;
    job.Buckling2D.BucklingRatioOut[b] = 1.0;
    if (b % 5 == 0) job.BeamHingeCodes3D[b].CodeJ = '3';
  }
  const std::int32_t springs = nodes / 97;
  job.SpringNodeCount = springs;
  job.SpringNodes.resize(static_cast<std::size_t>(springs));
  for (std::int32_t s = 1; s <= springs; ++s) {
    job.SpringNodes.Nodes[static_cast<std::size_t>(s)] = 97 * s;
    job.SpringNodes.Constants[static_cast<std::size_t>(s)] = {0, 100, 100, 100, 0, 0, 0};
  }
  auto& pointLoads = job.PointLoads3D[0][2];
  for (std::int32_t b = 1; b <= beams; b += 7) pointLoads.push_back({b, 1.0, -10.0});
  job.PointLoadCounts3D[0][2] = static_cast<std::int32_t>(pointLoads.size());
  job.StressCalculation3D = true;
  job.ElasticBucklingCheck = true;
  job.ReinforcementData3D = true;
  return job;
}

void BM_CheckInput3D(benchmark::State& state) {
  Job job = Frame(static_cast<std::int32_t>(state.range(0)));
  ProgramState program;
  RecordingUserInterface ui;
  CountingSink sink;
  for (auto _ : state) {
    sink.count = 0;
    benchmark::DoNotOptimize(CheckInput3D(job, program, ui, sink));
  }
  state.counters["beams"] = job.BeamCount;
  state.counters["findings"] = static_cast<double>(sink.count);
}

BENCHMARK(BM_CheckInput3D)->Arg(12500)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::input_check_3d_bench
