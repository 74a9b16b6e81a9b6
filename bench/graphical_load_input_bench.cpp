// Graphical load input of the 2D load window on PortalGrid2D(100, 50)
// (10 050 beams): pointer moves in beam input and in nodal input, one hit
// test over the beams or nodes per move, and a drag copy of distributed
// loads in a case with 20 000 of them, which should be linear in the list.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine2d/frame_generators.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/load_result_window_model.h"

namespace quorv::graphical_load_input_bench {

using quorv::bench::EnsureApplication;

struct Window {
  explicit Window(int plotKind) : job(PortalGrid2D(100, 50)) {
    EnsureApplication();
    job.BaseCaseCount = 1;
    SetCaseArrayLengths(job);
    state.PlotKind = plotKind;
    model = std::make_unique<LoadResultWindowModel>(job, state, settings, nullptr, ui, host, sources);
    model->FormCreate();
    model->FormActivate();
    PlotMapping& m = model->Mapping();
    m.PlotScaleX = m.PlotScaleY = 2.0;
  }
  Job job;
  ProgramState state;
  Settings settings;
  RecordingUserInterface ui;
  LoadResultWindowHost host;
  PlotLoadSources sources;
  std::unique_ptr<LoadResultWindowModel> model;
};

void Moves(benchmark::State& s, bool nodal) {
  Window w(nodal ? 2 : 1);
  if (nodal) {
    w.model->ToggleNodalLoadInput(true);
    w.model->NodalDirectionClick(7);
  } else {
    w.model->ToggleBeamLoadInput(true);
    w.model->KindButtonClick(11);
  }
  GraphicalLoadInput& in = w.model->Input();
  for (auto _ : s) {
    for (int k = 0; k < 1000; ++k) in.MouseMove(k % 1200, (k * 7) % 700);
    benchmark::DoNotOptimize(in.PickedBeam);
  }
  s.counters["per_move"] = benchmark::Counter(1000.0 * static_cast<double>(s.iterations()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_BeamInputMoves(benchmark::State& s) { Moves(s, false); }
void BM_NodalInputMoves(benchmark::State& s) { Moves(s, true); }
BENCHMARK(BM_BeamInputMoves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodalInputMoves)->Unit(benchmark::kMillisecond);

void BM_DistributedDragCopy(benchmark::State& s) {
  Window w(1);
  const std::size_t n = 20000;
  auto& d = w.job.DistributedLoads[0];
  d.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    d.Beam[k] = static_cast<BeamNumber16>(1 + k % 5000);
    d.SizeI[k] = d.SizeJ[k] = 1.0;
  }
  w.job.DistributedLoadCounts[0] = static_cast<std::int32_t>(n);
  w.model->ToggleBeamLoadInput(true);
  w.model->KindButtonClick(11);
  for (auto _ : s) {
    s.PauseTiming();
    w.job.DistributedLoadCounts[0] = static_cast<std::int32_t>(n);
    s.ResumeTiming();
    w.model->Input().CopyBeamLoadsOfKind(1, 2, 1);
  }
}
BENCHMARK(BM_DistributedDragCopy)->Unit(benchmark::kMillisecond);

}  // namespace quorv::graphical_load_input_bench
