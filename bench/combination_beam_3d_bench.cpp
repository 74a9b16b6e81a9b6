// Times the combination-beam page of a 3D job: 100 floor beams along X of
// the top storey of a calculated 20 x 20 x 10 building frame as one chain,
// and the same chain listed ten times (1,000 segments), on the moments tab,
// the unity-check tab (Eurocode 3 with buckling) and the reinforcement tab,
// into a 1600 x 1000 image. The counter per_segment is the time of one
// segment (both passes) and must stay flat from 100 to 1,000 segments.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <map>
#include <memory>

#include "bench_support.h"
#include "diagrams/combination_beam_3d.h"
#include "draw2d/plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "solved_frame_3d.h"

namespace quorv::combination_beam_3d_bench {
namespace {

// Steel I sections with their Eurocode 3 data, or concrete beams with a
// reinforcement row.
Job ChainFrame(bool concrete) {
  Job job = BuildingFrame3D(20, 20, 10);
  const auto beams = static_cast<std::size_t>(job.BeamCount);
  auto& p = job.BeamProps;
  job.StressCalculation3D = !concrete;
  job.ReinforcementData3D = concrete;
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = true;
  p.StressLimits3D.assign(beams, {235.0, -235.0});
  p.Moduli3D.assign(beams, {5e-4, 5e-4, 2e-4, 2e-4, 1e-5});
  job.Buckling2D.BucklingRatioByProgram.assign(beams, true);
  auto& d = p.EC3SectionDimensions;
  p.EC3SectionTypeFlags.IOrH.assign(beams, true);
  d.IWidth.assign(beams, 150.0);
  d.IHeight.assign(beams, 300.0);
  d.IWebThickness.assign(beams, 7.1);
  d.IFlangeThickness.assign(beams, 10.7);
  d.IRootRadius.assign(beams, 15.0);
  job.SectionCode3D.assign(beams, 'F');
  if (concrete) {
    p.ReinforcementRows.assign(beams, {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0});
    p.ReinforcementCombinationNo.assign(beams, -1);
  }
  return job;
}

bench::SolvedFrame3D& Frame(bool concrete) {
  static std::map<bool, std::unique_ptr<bench::SolvedFrame3D>> frames;
  auto& f = frames[concrete];
  if (!f) f = std::make_unique<bench::SolvedFrame3D>(ChainFrame(concrete));
  return *f;
}

// The first 100 beams along X at the highest level, `repeat` times over.
TBereik TopFloorBeams(const Job& job, int repeat) {
  double top = -1e30;
  for (const auto& c : job.NodeCoords) top = std::max(top, c[2]);
  TBereik line;
  for (std::int32_t b = 1; b <= job.BeamCount && line.size() < 100; ++b) {
    const auto [i, j] = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    const auto& a = job.NodeCoords[static_cast<std::size_t>(i - 1)];
    const auto& c = job.NodeCoords[static_cast<std::size_t>(j - 1)];
    if (a[2] == top && c[2] == top && a[1] == c[1]) line.push_back(b);
  }
  TBereik chain;
  for (int r = 0; r < repeat; ++r) chain.insert(chain.end(), line.begin(), line.end());
  return chain;
}

void DrawChain3D(benchmark::State& s, int repeat, int tab, bool concrete) {
  bench::EnsureApplication();
  bench::SolvedFrame3D& f = Frame(concrete);
  if (!f.solved) {
    s.SkipWithError("the frame was not solved");
    return;
  }
  ProgramState state;
  state.Display.RangeItems = TopFloorBeams(f.job, repeat);
  QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  PlotMapping mapping;
  Settings settings;
  CombinationBeamPage3D page(canvas, mapping, state, settings);
  page.KindTab = tab;
  TBeamEvaluation3D e;
  std::int64_t segments = 0;
  for (auto _ : s) {
    DrawCombinationBeamPage3D(page, f.job, f.results, e, f.ui, 0);
    segments += page.Segments;
  }
  s.counters["segments"] = static_cast<double>(state.Display.RangeItems.size());
  s.counters["per_segment"] = benchmark::Counter(static_cast<double>(segments),
                                                 benchmark::Counter::kIsRate |
                                                     benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(DrawChain3D, moments100, 1, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain3D, moments1000, 10, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain3D, unity100, 1, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain3D, unity1000, 10, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain3D, reinforcement100, 1, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChain3D, reinforcement1000, 10, 2, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::combination_beam_3d_bench
