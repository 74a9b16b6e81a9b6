// Times the combination-beam page: the beams of the top storey line of a
// calculated 100 x 50 portal grid as one chain (100 segments), and the same
// line listed 20 times (2,000 segments), on the forces and the unity-check
// page, into a 1600 x 1000 image. The counter per_segment is the time of one
// segment (both passes) and must stay flat from 25 to 2,000 segments.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <memory>

#include "bench_support.h"
#include "beamplot2d/combination_beam_2d.h"
#include "design/point_checks_2d.h"
#include "draw2d/plot_target.h"
#include "solved_frame_2d.h"

namespace quorv::combination_beam_2d_bench {
namespace {

bench::SolvedFrame2D& Frame() {
  static std::unique_ptr<bench::SolvedFrame2D> frame;
  if (!frame) {
    Job job = bench::LoadedPortalGrid2D(100, 50, [](FrameBuilder2D&, std::int32_t) {});
    for (PropertyRow& row : job.BeamProps.PropertyRows) {
      row[PropModulusAbove] = row[PropModulusUnder] = 1e-3;
      row[PropMaxTension] = 235.0;
      row[PropMaxCompression] = -235.0;
    }
    job.ElasticStressCheck = true;
    job.StressCalculation = true;
    frame = std::make_unique<bench::SolvedFrame2D>(std::move(job));
  }
  return *frame;
}

// The horizontal beams at the highest level, `repeat` times over.
TBereik TopStorey(const Job& job, int count, int repeat) {
  double top = -1e30;
  for (const auto& c : job.NodeCoords) top = std::max(top, c[1]);
  TBereik line;
  for (std::int32_t b = 1; b <= job.BeamCount && static_cast<int>(line.size()) < count; ++b) {
    const auto [i, j] = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    if (job.NodeCoords[static_cast<std::size_t>(i - 1)][1] == top &&
        job.NodeCoords[static_cast<std::size_t>(j - 1)][1] == top)
      line.push_back(b);
  }
  TBereik chain;
  for (int r = 0; r < repeat; ++r) chain.insert(chain.end(), line.begin(), line.end());
  return chain;
}

void DrawChain(benchmark::State& s, int count, int repeat, int tab) {
  bench::EnsureApplication();
  bench::SolvedFrame2D& f = Frame();
  f.state.Display.RangeItems = TopStorey(f.job, count, repeat);
  QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  PlotMapping mapping;
  Settings settings;
  CombinationBeamPage2D page(canvas, mapping, f.state, settings);
  page.KindTab = tab;
  DesignPointChecks2D checks;
  TBeamEvaluation2D e;
  e.Checks = &checks;
  checks.State.ChainResults = &f.state.results;
  checks.State.ChainMessages = &f.ui;
  std::int64_t segments = 0;
  for (auto _ : s) {
    DrawCombinationBeam2D(page, f.job, f.state.results, e, f.ui, 0);
    segments += page.Segments;
  }
  s.counters["segments"] = static_cast<double>(f.state.Display.RangeItems.size());
  s.counters["per_segment"] = benchmark::Counter(static_cast<double>(segments),
                                                 benchmark::Counter::kIsRate |
                                                     benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(DrawChain, forces25, 25, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain, forces100, 100, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain, forces2000, 100, 20, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain, unity25, 25, 1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain, unity2000, 100, 20, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::combination_beam_2d_bench
