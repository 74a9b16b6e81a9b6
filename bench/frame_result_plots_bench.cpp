// Times the whole-frame plots of a calculated portal grid with loads in 10
// base cases into a 1600 x 1000 image: the moment plot, and the unity-check
// (elastic checks), elastic-stress and reinforcement plots of the grid with
// its girders tapered concrete beams, each for one case (two passes) and as
// the envelope over the 10 cases, at 25 x 12, 50 x 25 and 100 x 50 bays.
// The counter per_beam_case (time per beam and evaluated case) must stay
// flat as the frame grows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <map>
#include <memory>

#include "design/point_checks_2d.h"
#include "draw2d/frame_plot_2d.h"
#include "draw2d/plot_target.h"
#include "engine2d/frame_generators.h"
#include "model/settings.h"
#include "plotwindow2d/frame_result_plots_2d.h"
#include "bench_support.h"
#include "solved_frame_2d.h"

namespace quorv::frame_result_plots_bench {
namespace {

// Shared by the grid's loads, the envelope's case list and the evaluation count in Plot, so the
// three stay in step.
constexpr int Cases = 10;

// Builds the unsolved job: loads go in through the builder, then the finished job gets its section
// data beam by beam, sorted into columns and girders by the heights of their end nodes.
Job Grid(std::int32_t bays, std::int32_t storeys) {
  FrameBuilder2D f(Cases);
  f.job() = PortalGrid2D(bays, storeys);
  // Set after the assignment above, which replaces the whole job, and before the case arrays are
  // sized and loads are added.
  f.job().BaseCaseCount = Cases;
  SetCaseArrayLengths(f.job());
  // Both size and last argument vary with the case: case 1 gives 2.0 and 269, case 10 gives 11.0
  // and 260, so the envelope has differing cases to compare.
  for (std::int32_t b = 1; b <= f.job().BeamCount; ++b)
    for (int c = 1; c <= Cases; ++c) f.DistributedLoad(c, b, 1.0 + c, 1.0 + c, 270.0 - c);
  Job job = f.Build();
  // Steel columns with allowable stresses; the horizontal beams tapered
  // reinforced concrete girders.
  job.ElasticStressCheck = true;
  job.ReinforcementCalc = true;
  job.StressCalculation = true;
  job.BeamProps.ConcreteBeam.assign(static_cast<std::size_t>(job.BeamCount) + 1, false);
  job.BeamProps.ReinforcementRows.assign(static_cast<std::size_t>(job.BeamCount),
                                         ReinforcementRow{0.0, 30.0, 500.0, 0.03, 0.03});
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    auto& row = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    row[PropMaxTension] = 235.0;
    row[PropMaxCompression] = -235.0;
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    // Node numbers count from 1 and the coordinate rows from 0, hence the minus one.
    const double yI = job.NodeCoords[static_cast<std::size_t>(ends[0] - 1)][1];
    const double yJ = job.NodeCoords[static_cast<std::size_t>(ends[1] - 1)][1];
    // The comparison is exact: any difference in height makes the beam a column, which keeps the
    // 235 limits set above.
    if (yI != yJ) {
      // Only a missing modulus is filled in; a positive value from the generator stays.
      if (!(row[PropModulusAbove] > 0.0)) row[PropModulusAbove] = row[PropModulusUnder] = 5.57e-4;
      continue;
    }
    job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = false;
    job.BeamProps.ConcreteBeam[static_cast<std::size_t>(b - 1)] = true;
    row[PropVi] = 0.6, row[PropVj] = 0.4, row[PropWidth] = 0.3;
    row[PropMaxTension] = 20.0, row[PropMaxCompression] = -20.0;
  }
  return job;
}

// Keeps one frame per bay count for the whole process, so repeated calls and all plot kinds reuse
// it. Storeys are half the bays in integer division: 25 bays give 12. The reference stays valid as
// the map grows, but changes to the frame's state carry over to later benchmarks.
bench::SolvedFrame2D& Frame(std::int32_t bays) {
  static std::map<std::int32_t, std::unique_ptr<bench::SolvedFrame2D>> frames;
  auto& f = frames[bays];
  if (!f) f = std::make_unique<bench::SolvedFrame2D>(Grid(bays, bays / 2));
  return *f;
}

// Sets up the frame, image and plot state before the loop, so that only clearing the image and
// drawing are timed.
void Plot(benchmark::State& st, bool envelope, FrameResultKind kind = FrameResultKind::Moments) {
  static DesignPointChecks2D checks;
  bench::EnsureApplication();
  bench::SolvedFrame2D& frame = Frame(static_cast<std::int32_t>(st.range(0)));
  QImage image(1600, 1000, QImage::Format_ARGB32);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  // The canvas is handed the address of a local, so the target, and the image under it, must be
  // declared first to outlive it.
  canvas.ImageMain = &target;
  canvas.BeginPlotCanvas();
  PlotMapping mapping;
  Settings settings;
  FramePlotWindows windows;
  windows.LoadResultWindow.Open = true;
  windows.LoadResultWindow.RefitRequested = true;
  FramePlot2D plot(canvas, mapping, frame.job, frame.state, settings, windows);
  FrameResultPlotState s;
  s.OptionsOpen = true;
  s.EnvelopeMode = envelope;
  s.Kind = kind;
  s.Checks = &checks;
  if (envelope) {
    frame.state.Display.EnvelopesChosen = true;
    // The frame is shared, so the list from an earlier envelope run must go first, or its ten
    // cases would be listed twice.
    frame.state.Display.EnvelopeBaseCases.clear();
    for (int c = 1; c <= Cases; ++c) frame.state.Display.EnvelopeBaseCases.push_back(c);
  }
  for (auto _ : st) {
    // Part of the measured time; without it each plot would be drawn over the previous one.
    image.fill(Qt::white);
    PlotForceDiagrams2D(plot, frame.state.results, s);
  }
  // Two passes over every beam, each of one case or of the listed ones.
  const double evaluations = 2.0 * frame.job.BeamCount * (envelope ? Cases : 1);
  // The rate multiplies the evaluations by the iterations and divides by the time; inverting it
  // gives time per evaluation. With 10,050 beams, one iteration counts 20,100 evaluations for a
  // single case and 201,000 for the envelope.
  st.counters["per_beam_case"] =
      benchmark::Counter(evaluations, benchmark::Counter::kIsIterationInvariantRate |
                                          benchmark::Counter::kInvert);
  // Returns the shared frame to single-case plotting for the next benchmark; the case list itself
  // stays filled.
  frame.state.Display.EnvelopesChosen = false;
}

void BM_FrameMomentPlot(benchmark::State& st) {
  Plot(st, false);
}
void BM_FrameMomentEnvelope(benchmark::State& st) {
  Plot(st, true);
}

void BM_FrameUnityPlot(benchmark::State& st) {
  Plot(st, false, FrameResultKind::UnityChecks);
}
void BM_FrameUnityEnvelope(benchmark::State& st) {
  Plot(st, true, FrameResultKind::UnityChecks);
}
void BM_FrameStressPlot(benchmark::State& st) {
  Plot(st, false, FrameResultKind::ElasticStresses);
}
void BM_FrameStressEnvelope(benchmark::State& st) {
  Plot(st, true, FrameResultKind::ElasticStresses);
}
void BM_FrameReinforcementPlot(benchmark::State& st) {
  Plot(st, false, FrameResultKind::Reinforcement);
}
void BM_FrameReinforcementEnvelope(benchmark::State& st) {
  Plot(st, true, FrameResultKind::Reinforcement);
}

// The argument is the number of bays. The first benchmark to use a size builds its frame, outside
// the timed loop.
BENCHMARK(BM_FrameMomentPlot)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMomentEnvelope)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUnityPlot)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUnityEnvelope)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStressPlot)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStressEnvelope)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameReinforcementPlot)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameReinforcementEnvelope)
    ->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::frame_result_plots_bench
