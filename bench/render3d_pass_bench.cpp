// The 3D geometry pass of generated building frames of about 5 000, 20 000
// and 80 000 beams with the numbers on, into a 1600 x 1000 image, alone and
// with the per-beam window open (a second, recording frame pass), and with
// the cross-section outlines: the time should grow about linearly with the
// beams.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_support.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv::render3d_pass_bench {

using quorv::bench::EnsureApplication;

// nx = ny bays and nz storeys giving about `beams` beams.
Job Building(int beams) {
  const int n = beams <= 5000 ? 10 : beams <= 20000 ? 20 : 40;
  const int perStorey = (n + 1) * (n + 1) + 2 * n * (n + 1);
  return BuildingFrame3D(n, n, std::max(1, beams / perStorey));
}

// With `outlines` every beam has section moduli and shows its cross-section
// outline along the length.
void RunPass(benchmark::State& state, bool perBeamWindow, bool outlines = false) {
  EnsureApplication();
  Job job = Building(static_cast<int>(state.range(0)));
  ProgramState program;
  program.Display.ShowNodeNumbers = true;
  program.Display.ShowBeamNumbers = true;
  Settings settings;
  if (outlines) {
    job.BeamProps.Moduli3D.assign(static_cast<std::size_t>(job.BeamCount), {1e-3, 1e-3, 5e-4, 5e-4, 0.0});
    for (auto& row : job.BeamProps.PropertyRows) {
      row[Prop3Iyy] = 1e-4;
      row[Prop3Izz] = 5e-5;
    }
    job.BeamPlotState3D.assign(static_cast<std::size_t>(job.BeamCount), TBeamPlotState3D{});
    for (auto& b : job.BeamPlotState3D) b.Visible = true;
    job.PlotLayout3D.SectionHeightScale = 1.0;
    settings.ShowSectionHeight3D = true;
    settings.ShowBeamLengths3D = true;
  }
  View3DState view;
  view.Window3DOpen = true;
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
    window.PerBeamWindowOpen = perBeamWindow;
    Paint3DPlot(ctx, window);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetComplexityN(job.BeamCount);
}

void BM_GeometryPass3D(benchmark::State& state) {
  RunPass(state, false);
}
void BM_GeometryPass3DPerBeamWindow(benchmark::State& state) {
  RunPass(state, true);
}

// Within a small factor of BM_GeometryPass3D: twelve outline lines a beam.
void BM_GeometryPass3DOutlines(benchmark::State& state) {
  RunPass(state, false, true);
}

BENCHMARK(BM_GeometryPass3DOutlines)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeometryPass3D)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_GeometryPass3DPerBeamWindow)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace quorv::render3d_pass_bench
