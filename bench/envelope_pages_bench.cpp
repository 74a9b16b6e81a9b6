// Times the envelope pages of every beam, as the envelope window paints
// them into an 1100 x 700 image: the moments tab and the unity tab
// (Eurocode 3 with buckling) of calculated 3D building frames over 10 base
// cases, and the forces tab of calculated 2D portal grids over 10
// combinations. The frames carry fewer cases than that, so the list names
// them in turn: every entry is computed afresh, as a paint computes it.
// The counters per_beam_case_us (thread CPU time per beam and listed case)
// must stay flat from the smaller frames to the larger.
#include <benchmark/benchmark.h>

#include <QImage>
#include <map>
#include <memory>

#include "bench_support.h"
#include "design/point_checks_2d.h"
#include "diagrams/envelope_pages_2d.h"
#include "diagrams/force_envelope_pages_3d.h"
#include "diagrams/stress_pages_3d.h"
#include "draw2d/plot_target.h"
#include "model/recording_user_interface.h"
#include "solved_frame_2d.h"
#include "solved_frame_3d.h"

namespace quorv::envelope_pages_bench {
namespace {

using bench::SolvedFrame2D;
using bench::SolvedFrame3D;
using bench::ThreadSeconds;

constexpr std::int32_t ListedCases = 10;

EnvelopeWindowState TenCases(std::int32_t available) {
  EnvelopeWindowState w;
  w.Open = true;
  for (std::int32_t k = 0; k < ListedCases; ++k) w.CaseList.push_back(1 + k % std::max(available, 1));
  w.LastIndex = ListedCases - 1;
  w.RangeText = "1-10,";
  return w;
}

// Args: bays along X and Y, storeys.
void BM_EnvelopePages3D(benchmark::State& s) {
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
  StressEnvelopes3D stresses;
  EnvelopeWindowState window = TenCases(f.job.BaseCaseCount);
  double moments = 0.0, unity = 0.0;
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    window.SelectedTab = 0;
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      DrawForceEnvelopes3D(page, f.job, f.results, e, messages, window, false, b);
    const double t1 = ThreadSeconds();
    window.SelectedTab = 2;
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      DrawStressEnvelopes3D(page, f.job, f.results, e, messages, window, false, b, 1, stresses);
    const double t2 = ThreadSeconds();
    moments = t1 - t0;
    unity = t2 - t1;
    s.SetIterationTime(moments + unity);
  }
  const double work = static_cast<double>(f.job.BeamCount) * ListedCases;
  s.counters["beams"] = static_cast<double>(f.job.BeamCount);
  s.counters["moments_per_beam_case_us"] = 1e6 * moments / work;
  s.counters["unity_per_beam_case_us"] = 1e6 * unity / work;
}

BENCHMARK(BM_EnvelopePages3D)
    ->ArgNames({"nx", "ny", "nz"})
    ->Args({5, 5, 5})
    ->Args({10, 10, 10})
    ->Args({20, 20, 10})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

SolvedFrame2D& Grid(std::int32_t bays, std::int32_t storeys) {
  static std::map<std::int32_t, std::unique_ptr<SolvedFrame2D>> frames;
  auto& f = frames[bays * 10000 + storeys];
  if (!f)
    f = std::make_unique<SolvedFrame2D>(
        bench::LoadedPortalGrid2D(bays, storeys, [](FrameBuilder2D&, std::int32_t) {}));
  return *f;
}

// Args: bays, storeys.
void BM_EnvelopePages2D(benchmark::State& s) {
  bench::EnsureApplication();
  SolvedFrame2D& f = Grid(static_cast<std::int32_t>(s.range(0)), static_cast<std::int32_t>(s.range(1)));
  QImage image(1100, 700, QImage::Format_ARGB32_Premultiplied);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  canvas.PlotFontSize = 13;
  PlotMapping mapping;
  Settings settings;
  EnvelopePage2D page(canvas, mapping, f.state, settings);
  RecordingUserInterface messages;
  DesignPointChecks2D checks;
  TBeamEvaluation2D e;
  e.Checks = &checks;
  EnvelopeWindowState window = TenCases(f.job.CombinationCount);
  window.ShowCombinations = true;
  double forces = 0.0;
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      DrawBeamEnvelopes2D(page, f.job, f.state.results, e, checks, messages, window, true, b);
    forces = ThreadSeconds() - t0;
    s.SetIterationTime(forces);
  }
  const double work = static_cast<double>(f.job.BeamCount) * ListedCases;
  s.counters["beams"] = static_cast<double>(f.job.BeamCount);
  s.counters["forces_per_beam_case_us"] = 1e6 * forces / work;
}

BENCHMARK(BM_EnvelopePages2D)
    ->ArgNames({"bays", "storeys"})
    ->Args({50, 25})
    ->Args({100, 50})
    ->Args({200, 100})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::envelope_pages_bench
