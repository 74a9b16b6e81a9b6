// Copying all data of beam 1 to "2-N" in a Eurocode 3 job, and one undo of
// the general grid of the beam-properties window with its write-back over
// every row, on generated jobs of 5 000 and 20 000 beams. Both should grow
// about linearly with the beams.
#include <benchmark/benchmark.h>

#include "beamprops2d/beam_copy.h"
#include "beamprops2d/beam_props_window.h"
#include "model/job.h"
#include "model/recording_user_interface.h"

namespace quorv::beam_copy_bench {

Job Beams(int count) {
  Job job;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.StressCalculation = true;
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = true;
  for (int b = 1; b <= count; ++b) {
    PropertyRow& p = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    p[PropEModulus] = 2.1e8;
    p[PropVi] = 5.38e-3;
    p[PropVj] = 8.36e-5;
    p[PropDensity] = 7850.0;
    job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = true;
  }
  job.BeamProps.EC3SectionTypeFlags.IOrH.assign(static_cast<std::size_t>(count), true);
  return job;
}

void BM_CopyBeamToAll(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Job base = Beams(n);
  for (auto _ : state) {
    state.PauseTiming();
    Job job = base;
    RecordingUserInterface ui;
    BeamCopyWindow copy(job, ui);
    copy.FormCreate();
    copy.FilterTargetBeams("2-" + std::to_string(n));
    ui.answers.push_back(Answer::Yes);
    state.ResumeTiming();
    benchmark::DoNotOptimize(copy.CopyBeamProperties());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CopyBeamToAll)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GeneralUndoWriteBack(benchmark::State& state) {
  Job job = Beams(static_cast<int>(state.range(0)));
  RecordingUserInterface ui;
  NoOwnedWindows windows;
  BeamPropsWindow window(job, ui, windows, nullptr);
  window.FormCreate();
  window.FormActivate();
  for (auto _ : state) {
    window.UndoButtonClick(PageGeneral);  // nothing to undo: the write-back over every row still runs
    benchmark::DoNotOptimize(job.BeamProps.PropertyRows.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GeneralUndoWriteBack)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace quorv::beam_copy_bench
