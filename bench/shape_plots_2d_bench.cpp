// Times the shape plots of the 2D load and result window into a 1600 x 1000
// image: the deformed frame of a calculated portal grid (1001 points per
// beam) at 25 x 12, 50 x 25 and 100 x 50 bays, and the influence line of a
// continuous beam of 300 spans (the walk over every beam and its neighbour
// variants), and one tick of the eigenmode animation on the 100 x 50 grid
// (the static picture put back, 9 olive segments per beam drawn over it),
// whose time is to be read beside the timer's period of 100 ms. The counter
// per_beam (time per beam drawn) must stay flat as the frame grows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <map>
#include <memory>

#include "bench_support.h"
#include "draw2d/frame_plot_2d.h"
#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/influence_lines_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "model/settings.h"
#include "plotwindow2d/shape_plots_2d.h"
#include "solved_frame_2d.h"

namespace quorv::shape_plots_2d_bench {
namespace {

bench::SolvedFrame2D& Grid(std::int32_t bays) {
  static std::map<std::int32_t, std::unique_ptr<bench::SolvedFrame2D>> frames;
  auto& f = frames[bays];
  if (!f)
    f = std::make_unique<bench::SolvedFrame2D>(
        bench::LoadedPortalGrid2D(bays, bays / 2, [](FrameBuilder2D&, std::int32_t) {}));
  return *f;
}

// The plot of `job` with its state into an image of a user's screen.
struct ImagePlot {
  QImage image{1600, 1000, QImage::Format_ARGB32};
  ImagePlotTarget target{image};
  PlotCanvas canvas;
  PlotMapping mapping;
  Settings settings;
  FramePlotWindows windows;
  FramePlot2D plot;
  ImagePlot(Job& job, ProgramState& state)
      : plot((canvas.ImageMain = &target, canvas), mapping, job, state, settings, windows) {
    canvas.BeginPlotCanvas();
    windows.LoadResultWindow.Open = true;
    windows.LoadResultWindow.RefitRequested = true;
  }
};

void BM_DisplacementPlot(benchmark::State& st) {
  bench::EnsureApplication();
  bench::SolvedFrame2D& frame = Grid(static_cast<std::int32_t>(st.range(0)));
  ImagePlot p(frame.job, frame.state);
  ShapePlotState2D s;
  s.AutoMagnificationDone = false;
  for (auto _ : st) {
    p.image.fill(Qt::white);
    PlotFrameDisplacements2D(p.plot, frame.state.results, s);
  }
  st.counters["per_beam"] =
      benchmark::Counter(frame.job.BeamCount, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

struct InfluenceFrame {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  explicit InfluenceFrame(Job j) : job(std::move(j)) {
    state.LogToProgressWindow = false;
    PrepareInfluenceLines(job, state.results, ui);
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    BuildLoadVectors2D(job, state, ui, false);
    SolveCoupledSystem2D(job, state, ui);
  }
};

void BM_InfluenceLinePlot300Spans(benchmark::State& st) {
  bench::EnsureApplication();
  static InfluenceFrame frame = [] {
    Job job = ContinuousBeam2D(300, 5.0);
    job.InfluenceLineCount = 1;
    job.InfluenceLines.resize(2);
    job.InfluenceLines.Beams[1] = 150;
    job.InfluenceLines.Places[1] = 2.5;
    // Two axles 1.2 m apart.
    job.LoadSystemCount = 2;
    job.LoadSystem.assign(3, {0.0, 0.0, 0.0});
    job.LoadSystem[1] = {0.0, 0.0, 100.0};
    job.LoadSystem[2] = {0.0, 1.2, 100.0};
    return InfluenceFrame(std::move(job));
  }();
  ImagePlot p(frame.job, frame.state);
  ShapePlotState2D s;
  s.LoadCaseIndex = 2;  // the moment line
  for (auto _ : st) {
    p.image.fill(Qt::white);
    PlotInfluenceLine2D(p.plot, frame.state.results, s);
  }
  st.counters["per_beam"] =
      benchmark::Counter(300, benchmark::Counter::kIsIterationInvariantRate |
                                  benchmark::Counter::kInvert);
}

// One tick of the animation of the first mode over the static eigenmode
// plot of the 10,050-beam grid. The tick reads only the mode's end values,
// so a smooth sway of the nodes (by their height) stands in for a solved
// mode: a solve of that size is not what is timed here.
void BM_AnimationTick(benchmark::State& st) {
  bench::EnsureApplication();
  static Job job = [] {
    Job j = PortalGrid2D(100, 50);
    j.StaticCalculation = false;
    return j;
  }();
  static ProgramState state = [] {
    ProgramState s;
    s.EigenModeCount2D = 1;
    Results& r = s.results;
    r.DynWork = {0.01};
    r.ModeShapes.assign(2, {});
    auto& mode = r.ModeShapes[1];
    mode.assign(static_cast<std::size_t>(job.NodeCount) + 1, std::vector<double>(4, 0.0));
    double top = 0.0;
    for (const auto& c : job.NodeCoords) top = std::max(top, c[1]);
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
      const double h = job.NodeCoords[static_cast<std::size_t>(n - 1)][1] / top;
      mode[static_cast<std::size_t>(n)] = {0.0, std::sin(1.5 * h), 0.0, 0.1 * std::cos(1.5 * h)};
    }
    return s;
  }();
  ImagePlot p(job, state);
  ShapePlotState2D s;
  s.ModeNumber = 1;
  s.ModeMagnification = 1.0;
  p.image.fill(Qt::white);
  PlotEigenmode2D(p.plot, state.results, s);
  if (!s.AnimationReady) {
    st.SkipWithError("the static eigenmode plot did not complete");
    return;
  }
  p.target.Finish();
  const QImage cached = p.image.copy();
  // As the window ticks: the cached picture put back, then one step on it.
  for (auto _ : st) {
    QImage frame = cached.copy();
    ImagePlotTarget target(frame);
    const TargetInUse inUse(p.canvas, target);
    p.canvas.ImageMain = &target;
    p.canvas.BeginPlotCanvas();
    AnimateEigenmode2D(p.plot, state.results, s);
    target.Finish();
    benchmark::DoNotOptimize(frame.constBits());
  }
  st.counters["per_beam"] =
      benchmark::Counter(job.BeamCount, benchmark::Counter::kIsIterationInvariantRate |
                                            benchmark::Counter::kInvert);
  st.counters["period_ms"] = 100;
}

BENCHMARK(BM_DisplacementPlot)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InfluenceLinePlot300Spans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::shape_plots_2d_bench
