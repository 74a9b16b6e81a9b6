// The beam-load plot, the deformed shape and one eigenmode frame of the
// building frames of 10 x 10 x 10 bays (3 410 beams) and 20 x 20 x 10 bays
// (12 810 beams) into a 1600 x 1000 image: a distributed load on every
// floor beam, a point load on every tenth and the self weight, all
// directions. The times should grow about linearly with the beams.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "bench_support.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "render3d/eigenmode_plot_3d.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"
#include "solved_frame_3d.h"

namespace quorv::result_plots_3d_bench {

using quorv::bench::EnsureApplication;

Job Building(std::int64_t n) {
  Job job = BuildingFrame3D(static_cast<std::int32_t>(n), static_cast<std::int32_t>(n), 10);
  job.SelfWeight = true;
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    const auto& nodes = job.BeamNodes[static_cast<std::size_t>(b)];
    const Point3D& a = job.NodeCoords[nodes[0] - 1u];
    const Point3D& c = job.NodeCoords[nodes[1] - 1u];
    if (a[2] != c[2]) continue;  // a column
    job.DistLoads3D.LoadZ[0][static_cast<std::size_t>(b)] = {-5.0, -7.0};
    job.DistLoads3D.Global[0][static_cast<std::size_t>(b)] = true;
    if (b % 10 == 0) {
      job.PointLoads3D[0][2].push_back({b + 1, 1.0, -20.0, 0.0, true});
      ++job.PointLoadCounts3D[0][2];
    }
  }
  return job;
}

// One pass of plot kind `kind` into the image, each iteration.
void RunPass(benchmark::State& state, const Job& job, ProgramState& program, std::int32_t kind) {
  program.PlotKind = kind;
  Settings settings;
  View3DState view;
  view.Window3DOpen = true;
  view.DisplacementView3D = kind == PlotDisplacements3D;
  QImage image(1600, 1000, QImage::Format_ARGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    ImagePlotTarget target(image);
    PlotCanvas canvas;
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    SetPlotViewport(canvas, 0, 0, canvas.PlotWidth, canvas.PlotHeight, false);
    Render3DContext ctx(job, program, settings, &canvas, &view);
    PlotPassWindow3D window;
    window.Open = true;
    window.DirectionItem = 3;
    Paint3DPlot(ctx, window);
    view.MagnifierSet3D = false;  // the proposal every time
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetComplexityN(job.BeamCount);
}

void BM_BeamLoadPlot3D(benchmark::State& state) {
  EnsureApplication();
  const Job job = Building(state.range(0));
  ProgramState program;
  RunPass(state, job, program, PlotBeamLoads);
}

void BM_DeformedShape3D(benchmark::State& state) {
  EnsureApplication();
  bench::SolvedFrame3D frame(Building(state.range(0)));
  if (!frame.solved) {
    state.SkipWithError("the frame was not solved");
    return;
  }
  ProgramState program;
  program.results = std::move(frame.results);
  program.Display.DisplacementFactor = 100.0;
  RunPass(state, frame.job, program, PlotDisplacements3D);
}

// The lines of a mode once, then one frame of the animation per iteration.
void BM_EigenmodeFrame3D(benchmark::State& state) {
  EnsureApplication();
  Job job = Building(state.range(0));
  job.StaticCalculation3D = false;
  Results results;
  auto& shapes = results.ModeShapes;
  shapes.assign(2, std::vector<std::vector<double>>(static_cast<std::size_t>(job.NodeCount) + 1,
                                                     std::vector<double>(7, 0.0)));
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const double z = job.NodeCoords[static_cast<std::size_t>(n - 1)][2];
    shapes[1][static_cast<std::size_t>(n)][1] = std::sin(z / 10.0);
    shapes[1][static_cast<std::size_t>(n)][5] = std::cos(z / 10.0) / 10.0;
  }
  TModeShapeLines3D lines;
  ComputeModeShapeLines3D(job, results, 1, EigenmodeIntervalCount3D(job.BeamCount), lines);
  ProgramState program;
  program.PlotKind = PlotEigenmodes3D;
  program.AnimateEigenmodes = true;
  Settings settings;
  View3DState view;
  QImage image(1600, 1000, QImage::Format_ARGB32);
  // The camera of a pass, as the window keeps it for its frames.
  TModeShapeView3D kept;
  {
    ImagePlotTarget target(image);
    PlotCanvas canvas;
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    Render3DContext ctx(job, program, settings, &canvas, &view);
    PlotPassWindow3D window;
    window.Open = true;
    view.Window3DOpen = true;
    Paint3DPlot(ctx, window);
    kept = KeepModeShapeView3D(ctx);
  }
  const QImage picture = image;
  TModeAnimation3D frames;
  frames.Start();
  for (auto _ : state) {
    image = picture;
    ImagePlotTarget target(image);
    PlotCanvas canvas;
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    Render3DContext ctx(job, program, settings, &canvas, &view);
    ApplyModeShapeView3D(ctx, kept);
    DrawModeShapeFrame3D(ctx, lines, frames.Fraction() * 5.0);
    frames.Step();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetComplexityN(job.BeamCount);
}

BENCHMARK(BM_BeamLoadPlot3D)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeformedShape3D)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenmodeFrame3D)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace quorv::result_plots_3d_bench
