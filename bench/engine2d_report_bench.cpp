// Times the 2D result report of the 100 x 50 portal grid with 3 base cases
// (a horizontal load at every floor, a vertical one, both) and one
// combination, written to a temporary file: the end forces, the tables, the
// support-force and equilibrium sums over the beam ends at each node.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "bench_support.h"
#include "engine2d/calculate_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "engine2d/result_report_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv::engine2d_report_bench {
namespace {

struct SolvedGrid {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  QTemporaryDir folder;
  bool solved = false;

  SolvedGrid() {
    FrameBuilder2D f(3);
    f.job() = PortalGrid2D(100, 50);
    f.job().BaseCaseCount = 3;
    SetCaseArrayLengths(f.job());
    const std::int32_t nodes = f.job().NodeCount;
    for (std::int32_t n = 102; n <= nodes; ++n) {
      f.NodalLoad(1, n, 1.0, 0.0, 0.0);
      f.NodalLoad(2, n, 0.0, -2.0, 0.0);
      f.NodalLoad(3, n, 1.0, -2.0, 0.0);
    }
    job = f.Build();
    job.SelfWeight = false;
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.5, 1.2});
    state.LogToProgressWindow = false;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return;
    std::string output = folder.filePath("grid.out").toStdString();
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false);
    solved = !failed;
  }
};

void Report(benchmark::State& s, bool rtf) {
  static std::unique_ptr<SolvedGrid> grid;
  if (!grid) grid = std::make_unique<SolvedGrid>();
  if (!grid->solved) s.SkipWithError("the grid did not solve");
  ScopedSettings settings;
  AppSettings().RtfOutput = rtf;
  const ReportChoices fixed{.Scientific = false};
  const std::string path = grid->folder.filePath("report.out").toStdString();
  for (auto _ : s) {
    s.PauseTiming();
    std::remove(path.c_str());
    s.ResumeTiming();
    bool failed = false;
    WriteResults2D(grid->job, grid->state, grid->ui, path, false, failed, fixed);
    if (failed) s.SkipWithError("the report was not written");
  }
  s.counters["nodes"] = grid->job.NodeCount;
  s.counters["beams"] = grid->job.BeamCount;
  s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
}

BENCHMARK_CAPTURE(Report, grid_plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, grid_rtf, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::engine2d_report_bench
