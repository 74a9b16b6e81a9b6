// The 2D load plots (beam loads and nodal loads) of generated frames of
// 5 000, 20 000 and 80 000 beams with loads of every kind on every fifth
// beam in 5 base cases and 5 combinations, drawn into a 1600 x 1000 image
// for a base case and for a combination: the time should grow about
// linearly with the beams.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_support.h"
#include "draw2d/frame_plot_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "plotwindow2d/load_plot_2d.h"

namespace quorv::load_plot_bench {

using quorv::bench::EnsureApplication;

constexpr int Cases = 5;

// A grid of 250 bays and as many storeys as give about `beams` beams (node
// numbers stay within their 16 bits). Beam numbers of loads are 16 bits in
// the job too, so the loads sit on every fifth beam up to 65 535.
Job LoadedRows(int beams) {
  Job job;
  quorv::bench::GridGeometry(job, 250, beams, 2.0);
  job.BaseCaseCount = Cases;
  SetCaseArrayLengths(job);
  for (auto& s : job.NodeSupports) s = {FreeMarker, FreeMarker, FreeMarker};
  for (auto& e : job.BeamEndStiffness2D) e = RigidBeamEnds2D();
  job.ArbitraryLoads.resize(Cases, static_cast<std::size_t>(job.BeamCount));
  job.ArbitraryLoadsPresent.assign(Cases + 1, true);
  job.TemperatureLoads.resizeCases(Cases);
  for (int c = 0; c < Cases; ++c) {
    const std::size_t k = static_cast<std::size_t>(c);
    std::vector<int> loaded;
    for (int beam = 1 + c; beam <= std::min(job.BeamCount, 65535); beam += 5)
      loaded.push_back(beam);
    const std::size_t n = loaded.size();
    job.DistributedLoads[k].resize(n);
    job.BlockLoads[k].resize(n);
    job.TriangularLoads[k].resize(n);
    job.PointLoads[k].resize(n);
    job.MomentLoads[k].resize(n);
    job.TemperatureLoads.resizeLoads(k, n);
    for (std::size_t j = 0; j < n; ++j) {
      const auto beam = static_cast<BeamNumber16>(loaded[j]);
      const double v = 1.0 + static_cast<double>(j % 7);
      auto& d = job.DistributedLoads[k];
      d.Beam[j] = beam, d.SizeI[j] = v, d.SizeJ[j] = 2 * v, d.Angle[j] = 90.0, d.Global[j] = true;
      auto& bl = job.BlockLoads[k];
      bl.Beam[j] = beam, bl.DistanceLeft[j] = 0.5, bl.SizeLeft[j] = v, bl.DistanceRight[j] = 1.5;
      bl.SizeRight[j] = v, bl.Angle[j] = 90.0;
      auto& t = job.TriangularLoads[k];
      t.Beam[j] = beam, t.Distance[j] = 1.0, t.Size[j] = v, t.Angle[j] = 90.0;
      auto& p = job.PointLoads[k];
      p.Beam[j] = beam, p.Distance[j] = 1.0, p.Size[j] = v, p.Angle[j] = 90.0, p.Global[j] = true;
      auto& m = job.MomentLoads[k];
      m.Beam[j] = beam, m.Distance[j] = 1.0, m.Size[j] = v;
      job.TemperatureLoads.Beams[k][j] = beam;
      job.TemperatureLoads.Values[k][j] = {10.0, 5.0, 1.2};
      auto& a = job.ArbitraryLoads.Points[k][static_cast<std::size_t>(loaded[j] - 1)];
      a[1] = 90.0, a[2] = 0.0, a[3] = v, a[4] = 1.0, a[5] = 2 * v, a[6] = 2.0, a[7] = v;
      job.NodalLoads[k][static_cast<std::size_t>(3 * ((loaded[j] - 1) % job.NodeCount))] = v;
    }
    for (TBereik* counts : {&job.DistributedLoadCounts, &job.BlockLoadCounts,
                            &job.TriangularLoadCounts, &job.PointLoadCounts, &job.MomentLoadCounts,
                            &job.TemperatureLoadCounts})
      (*counts)[k] = static_cast<std::int32_t>(n);
  }
  job.CombinationCount = Cases;
  SetCombinationArrayLengths(job);
  for (int c = 1; c <= Cases; ++c) SetCombination(job, c, {1, 2, 3, 4, 5}, {1.35, 1.5, 1.5, 0.9, 1.0});
  return job;
}

void BM_LoadPlot2D(benchmark::State& state) {
  EnsureApplication();
  const Job job = LoadedRows(static_cast<int>(state.range(0)));
  const int kind = static_cast<int>(state.range(1));
  const bool baseCases = state.range(2) != 0;
  QImage image(1600, 1000, QImage::Format_RGB32);
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  PlotMapping mapping;
  ProgramState program;
  Settings settings;
  FramePlotWindows windows;
  windows.LoadResultWindow.Open = true;
  const PlotLoadSources none;
  for (auto _ : state) {
    windows.LoadResultWindow.RefitRequested = true;
    image.fill(Qt::white);
    FramePlot2D plot(canvas, mapping, job, program, settings, windows);
    DrawLoadPlot2D(plot, {kind, baseCases, 0, true}, none);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
  state.counters["peak_MiB"] = quorv::bench::PeakResidentMiB();
}
BENCHMARK(BM_LoadPlot2D)
    ->ArgsProduct({{5000, 20000, 80000}, {1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace quorv::load_plot_bench
