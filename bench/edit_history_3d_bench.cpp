// The 3D window's Delete of Shift-selected beams on a large frame, their
// re-insertion by Redo and Cancel after many edits. Delete and each Redo
// change the job in place in one pass over the per-beam data (no copy of
// the job per beam), and Cancel costs its journal's entries: each stays
// well under a second at 65 000 and 80 000 beams.
#include <benchmark/benchmark.h>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/edit_history_3d.h"

namespace quorv::edit_history_3d_bench {
namespace {

// Owns everything one run edits. The contexts handed out by Context() act on these members, so an
// object has to outlive its contexts, and a deletion made through one shows directly in job.
struct LargeFrameHistory {
  Job job;
  ProgramState state;
  View3DState view;
  RecordingUserInterface ui;
  Selection3D selection;
  EditHistory3D history;
  HistoryActions3D actions;
  ModeButtons3D buttons;

  LargeFrameHistory(std::int32_t x, std::int32_t y, std::int32_t z) : job(BuildingFrame3D(x, y, z)) {
    SetCaseArrayLengths(job);
    ResetUndoHistory3D(history, job);
    buttons.Beams = true;
  }
  HistoryContext3D Context() { return {job, state, view, ui, history, selection, actions, buttons, 0, 0}; }
  // Spreads the selection evenly over the frame: with 65 000 beams and a count of 100 the step is
  // 650, giving beams 1, 651, up to 64 351. The count must lie between 1 and BeamCount, since zero
  // would divide by zero and a larger one makes the step 0 and repeats beam 1.
  void Select(std::int32_t count) {
    selection.SelectedBeams3D.assign(1, 0);
    const std::int32_t step = job.BeamCount / count;
    selection.SelectedBeams3D.clear();
    for (std::int32_t k = 0; k < count; ++k) selection.SelectedBeams3D.push_back(1 + k * step);
    // The closing 0 is no beam number and is left out of SelectedBeamCount3D.
    selection.SelectedBeams3D.push_back(0);
    selection.SelectedBeamCount3D = count;
  }
};

void DeleteSelectedBeams(benchmark::State& s) {
  LargeFrameHistory b(30, 30, 23);
  for (auto _ : s) {
    b.Select(100);
    HistoryContext3D c = b.Context();
    const std::int32_t before = b.job.BeamCount;
    DeleteSelection3D(c);
    if (b.job.BeamCount != before - 100) s.SkipWithError("not deleted");
    s.PauseTiming();
    // Each click puts one beam back, so 100 clicks undo the deletion and the next pass starts from
    // the full frame; this stays outside the timing.
    for (int k = 0; k < 100; ++k) RedoButtonClick3D(c);
    if (b.job.BeamCount != before) s.SkipWithError("not put back");
    s.ResumeTiming();
  }
}

void ReinsertOneBeamByRedo(benchmark::State& s) {
  LargeFrameHistory b(30, 30, 23);
  for (auto _ : s) {
    s.PauseTiming();
    b.Select(100);
    HistoryContext3D c = b.Context();
    DeleteSelection3D(c);
    s.ResumeTiming();
    for (int k = 0; k < 100; ++k) RedoButtonClick3D(c);
  }
  // Counts beams rather than passes, so the reported rate is per re-inserted beam.
  s.SetItemsProcessed(s.iterations() * 100);
}

void CancelAfterThousandEdits(benchmark::State& s) {
  LargeFrameHistory b(30, 30, 29);  // about 80 000 beams
  // Must be taken before the first edit, as it stands for the job as opened.
  const std::uint64_t print = JobFingerprint3D(b.job);
  for (auto _ : s) {
    s.PauseTiming();
    for (std::int32_t k = 1; k <= 1000; ++k) {
      const std::int32_t node = 1 + (k * 37) % b.job.NodeCount;
      // A copy, because the next line clears the supports in place. NodeSupports is indexed by the
      // node number itself, LoadZ below by beam number less one.
      const auto before = b.job.NodeSupports[static_cast<std::size_t>(node)];
      b.job.NodeSupports[static_cast<std::size_t>(node)].fill(0.0);
      RecordSupportUndo3D(b.history, b.job, node, before);
      const std::int32_t beam = 1 + (k * 7919) % b.job.BeamCount;
      auto& pair = b.job.DistLoads3D.LoadZ[0][static_cast<std::size_t>(beam - 1)];
      // Built before pair is overwritten: pair refers into the job, so afterwards the old load
      // would be lost.
      const DistLoadEdit3D e{beam, {pair, false}, {{1.0 * k, 1.0 * k}, false}};
      pair = {1.0 * k, 1.0 * k};
      RecordDistLoadUndo3D(b.history.Loads, 0, 2, e);
    }
    s.ResumeTiming();
    CancelWindowEdits3D(b.history, b.job, b.state, true, print);
    if (!b.state.JobSaved) s.SkipWithError("not as opened");
  }
}

BENCHMARK(DeleteSelectedBeams)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReinsertOneBeamByRedo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CancelAfterThousandEdits)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorv::edit_history_3d_bench
