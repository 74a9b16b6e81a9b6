// The symbols of generated building frames of about 5 000, 20 000 and
// 80 000 beams (every ground node fixed, a spring node and a foundation beam
// every tenth, hinges on every fifth beam, local axes on), and the moment
// plot of a computed frame of about 5 000 and 20 000 beams at 10 stations
// per beam: the time should grow about linearly with the beams.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv::render3d_symbols_bench {

using quorv::bench::EnsureApplication;

// Times the painting of support, hinge and axis symbols, and of a moment plot, on generated
// frames. Bare makes the plain frame; Building adds springs and hinges for the symbol run, while
// the moment run calculates the bare frame first. Both then set up a Pass and call its Paint in
// the timed loop, so preparation stays outside the measurement.
Job Bare(int beams) {
  const int n = beams <= 5000 ? 10 : beams <= 20000 ? 20 : 40;
  // Columns plus floor beams in both directions: n = 10 gives 121 + 220 = 341 a storey, so 5000
  // beams become 14 storeys and 4774 beams.
  const int perStorey = (n + 1) * (n + 1) + 2 * n * (n + 1);
  return BuildingFrame3D(n, n, std::max(1, beams / perStorey));
}

Job Building(int beams) {
  Job job = Bare(beams);
  // One entry more than the count keeps each spring node at the index of its number: from a count
  // of 0, the first push lands at index 1.
  job.SpringNodes.Nodes.resize(static_cast<std::size_t>(job.SpringNodeCount) + 1);
  job.SpringNodes.Constants.resize(static_cast<std::size_t>(job.SpringNodeCount) + 1);
  for (std::int32_t node = 1; node <= job.NodeCount; node += 10) {
    ++job.SpringNodeCount;
    job.SpringNodes.Nodes.push_back(node);
    job.SpringNodes.Constants.push_back({0, 1e3, 1e3, 0, 0, 0, 5e2});
  }
  for (std::int32_t b = 1; b <= job.BeamCount; b += 10) {
    job.SpringBeams.Beams.push_back(b);
    job.SpringBeams.Moduli.push_back({0, 1e4, 1e4});
    ++job.SpringBeamCount;
  }
  job.SpringBeamsPresent = job.SpringBeamCount > 0;
  // Beam numbers start at 1 and the codes at index 0, so beam 6 writes entry 5. Beams 1, 11, 21
  // and so on carry both a hinge and a foundation.
  for (std::int32_t b = 1; b <= job.BeamCount; b += 5)
    job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)] = {'3', '7'};
  return job;
}

// Holds what stays the same between passes; the caller sets program, settings and view before the
// first Paint.
struct Pass {
  ProgramState program;
  Settings settings;
  View3DState view;
  QImage image{1600, 1000, QImage::Format_ARGB32};

  void Paint(const Job& job) {
    // The image is reused, so it is cleared to keep the previous pass from showing through.
    image.fill(Qt::white);
    ImagePlotTarget target(image);
    PlotCanvas canvas;
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    // The viewport takes its size from the canvas, so this follows attaching the image and
    // BeginPlotCanvas.
    SetPlotViewport(canvas, 0, 0, canvas.PlotWidth, canvas.PlotHeight, false);
    Render3DContext ctx(job, program, settings, &canvas, &view);
    PlotPassWindow3D window;
    window.Open = true;
    Paint3DPlot(ctx, window);
    benchmark::DoNotOptimize(image.constBits());
  }
};

void BM_Symbols3D(benchmark::State& state) {
  EnsureApplication();
  const Job job = Building(static_cast<int>(state.range(0)));
  Pass pass;
  pass.settings.PlotLocalAxes = true;
  pass.view.Window3DOpen = true;
  for (auto _ : state) pass.Paint(job);
  // Fits against the real beam count, such as 4774, rather than the requested 5000.
  state.SetComplexityN(job.BeamCount);
}

void BM_MomentPlot3D(benchmark::State& state) {
  EnsureApplication();
  Job job = Bare(static_cast<int>(state.range(0)));
  Pass pass;
  pass.program.LogToProgressWindow = false;
  RecordingUserInterface ui;
  ResultStages3D stages;
  stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  const std::string path = "/tmp/quorv_moment_plot_bench.out";
  // Starts the output file afresh with one line; binary mode keeps the line ending as written.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  bool err = false;
  Calculate3D(job, pass.program, ui, path, err, false, true, stages);
  // Removed before the error test, so that the file goes on both paths.
  std::remove(path.c_str());
  if (err) {
    state.SkipWithError("calculation failed");
    return;
  }
  pass.program.PlotKind = PlotBeamForces;
  pass.view.Window3DOpen = true;
  pass.view.ForceTypeWindowOpen = true;
  pass.view.ForceTypeItem = 5;  // Mz
  for (auto _ : state) pass.Paint(job);
  state.SetComplexityN(job.BeamCount);
}

BENCHMARK(BM_Symbols3D)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_MomentPlot3D)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace quorv::render3d_symbols_bench
