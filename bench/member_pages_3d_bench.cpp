// Times the member pages of every beam of calculated 3D building frames, as
// the per-beam window paints them into an 1100 x 700 image: the moments
// page, and the unity-check page of the Eurocode 3 check with buckling.
// The counters moments_per_beam_us and unity_per_beam_us (thread CPU time)
// must stay flat from the smaller frame to the larger.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_support.h"
#include "diagrams/force_pages_3d.h"
#include "diagrams/stress_pages_3d.h"
#include "draw2d/plot_target.h"
#include "engine3d/beam_distribution_3d.h"
#include "model/recording_user_interface.h"
#include "solved_frame_3d.h"

namespace quorv::member_pages_3d_bench {
namespace {

using bench::SolvedFrame3D;
using bench::ThreadSeconds;

// Args: bays along X and Y, storeys.
void BM_MemberPages3D(benchmark::State& s) {
  bench::EnsureApplication();
  SolvedFrame3D& f = bench::CheckedBuilding3D(static_cast<std::int32_t>(s.range(0)),
                                              static_cast<std::int32_t>(s.range(1)),
                                              static_cast<std::int32_t>(s.range(2)));
  if (!f.solved) {
    s.SkipWithError("the frame was not solved");
    return;
  }
  QImage image(1100, 700, QImage::Format_ARGB32_Premultiplied);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  canvas.PlotFontSize = 13;
  PlotMapping mapping;
  ProgramState state;
  Settings settings;
  MemberPage3D page(canvas, mapping, state, settings);
  page.CalculatedResults = &f.results;
  RecordingUserInterface messages;
  page.Messages = &messages;
  TBeamEvaluation3D e;
  e.Drawing = &page;
  double moments = 0.0, unity = 0.0;
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    page.KindTab = 0;
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      ComputeBeamForceDistribution3D(f.job, f.results, e, messages, b, 0, true, true);
    const double t1 = ThreadSeconds();
    page.KindTab = 2;
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      DrawStressAndUnityDiagrams3D(page, f.job, f.results, e, messages, b, 0, true, true);
    const double t2 = ThreadSeconds();
    moments = t1 - t0;
    unity = t2 - t1;
    s.SetIterationTime(moments + unity);
  }
  benchmark::DoNotOptimize(page.UnityMax);
  const double beams = static_cast<double>(f.job.BeamCount);
  s.counters["beams"] = beams;
  s.counters["moments_per_beam_us"] = 1e6 * moments / beams;
  s.counters["unity_per_beam_us"] = 1e6 * unity / beams;
}

BENCHMARK(BM_MemberPages3D)
    ->ArgNames({"nx", "ny", "nz"})
    ->Args({10, 10, 10})
    ->Args({20, 20, 10})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::member_pages_3d_bench
