// The window model of the 2D beam-properties window (no widgets) on
// generated jobs of 5 000 and 20 000 beams: its opening, and one page change
// (refill of the page, write-back of the other grids). Both should grow
// about linearly with the beams.
#include <benchmark/benchmark.h>

#include "beamprops2d/beam_props_window.h"
#include "model/job.h"
#include "model/recording_user_interface.h"

namespace quorv::beamprops2d_bench {

Job Beams(int count) {
  Job job;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  for (int b = 1; b <= count; ++b) {
    PropertyRow& p = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    p[PropEModulus] = 2.1e8;
    p[PropVi] = b % 3 == 0 ? 0.3 : 5.38e-3;
    p[PropVj] = b % 3 == 0 ? 0.5 : 8.36e-5;
    p[PropDensity] = 7850.0;
    p[PropWidth] = 0.2;
    job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = b % 3 != 0;
  }
  return job;
}

void BM_BeamPropsOpening(benchmark::State& state) {
  const Job base = Beams(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Job job = base;
    RecordingUserInterface ui;
    NoOwnedWindows windows;
    state.ResumeTiming();
    BeamPropsWindow window(job, ui, windows, nullptr);
    window.FormCreate();
    benchmark::DoNotOptimize(window.General().RowCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BeamPropsOpening)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BeamPropsPageChange(benchmark::State& state) {
  Job job = Beams(static_cast<int>(state.range(0)));
  RecordingUserInterface ui;
  NoOwnedWindows windows;
  BeamPropsWindow window(job, ui, windows, nullptr);
  window.FormCreate();
  window.FormActivate();
  int page = PageStresses;
  for (auto _ : state) {
    window.SelectPageByUser(page);
    page = page == PageStresses ? PageGeneral : PageStresses;
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BeamPropsPageChange)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace quorv::beamprops2d_bench
