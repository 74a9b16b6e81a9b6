// The 2D frame plot of generated frames of 5 000, 20 000 and 80 000 beams,
// with supports, spring nodes, hinges and numbers on, drawn into a
// 1600 x 1000 image: the time should grow about linearly with the beams.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "bench_support.h"
#include "draw2d/frame_plot_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv::draw2d_bench {

using quorv::bench::EnsureApplication;

// A grid of 100 bays and as many storeys as give about `beams` beams;
// every bottom node supported, every tenth node on springs, every seventh
// beam hinged at both ends.
Job GridFrame(int beams) {
  constexpr int bays = 100;
  Job job;
  quorv::bench::GridGeometry(job, bays, beams, 3.0);
  const auto node = [&](int i, int j) { return j * (bays + 1) + i + 1; };
  for (auto& s : job.NodeSupports) s = {FreeMarker, FreeMarker, FreeMarker};
  for (int i = 0; i <= bays; ++i) {
    auto& s = job.NodeSupports[static_cast<std::size_t>(node(i, 0))];
    s = {0.0, 0.0, i % 2 == 0 ? 0.0 : FreeMarker};
  }
  for (auto& e : job.BeamEndStiffness2D) e = RigidBeamEnds2D();
  for (int k = 0; k < job.BeamCount; k += 7) {
    job.BeamEndStiffness2D[static_cast<std::size_t>(k)].FlexuralI = 0.0;
    job.BeamEndStiffness2D[static_cast<std::size_t>(k)].FlexuralJ = 0.0;
    job.HingeList.push_back({static_cast<std::uint16_t>(k + 1), 3});
  }
  job.HingeCount = static_cast<std::int32_t>(job.HingeList.size());
  // Springs on every tenth node, listed in the reverse order of the nodes.
  std::vector<int> springNodes;
  for (int n = job.NodeCount; n >= 1; n -= 10) springNodes.push_back(n);
  job.SpringNodeCount = static_cast<std::int32_t>(springNodes.size());
  job.SpringNodes.resize(springNodes.size());
  for (std::size_t k = 0; k < springNodes.size(); ++k) {
    job.SpringNodes.Nodes[k + 1] = springNodes[k];
    job.SpringNodes.Constants[k + 1] = {0.0, 1000.0, 1000.0, 500.0};
  }
  return job;
}

void BM_DrawFrameBase2D(benchmark::State& state) {
  EnsureApplication();
  const Job job = GridFrame(static_cast<int>(state.range(0)));
  QImage image(1600, 1000, QImage::Format_RGB32);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  PlotMapping mapping;
  ProgramState program;
  Settings settings;
  FramePlotWindows windows;
  windows.GeometryWindow.Open = true;
  windows.GeometryWindow.RefitRequested = true;
  FramePlot2D plot(canvas, mapping, job, program, settings, windows);
  for (auto _ : state) {
    image.fill(Qt::white);
    PreparePlotModel2D(plot);
    DrawFrameBase2D(plot, 1, "Generated frame", true);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetComplexityN(job.BeamCount);
}
BENCHMARK(BM_DrawFrameBase2D)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace quorv::draw2d_bench
