// Times influence-line runs: the cut model, the tied solve of its 3 cases
// per line (the band is the whole matrix, maxdiff = N - 1), and the report
// (ordinates, walk with the tables and extremes). Counters: N after the
// cuts, maxdiff, StiffnessMatrixSize, the peak resident memory and the
// stages apart. A third benchmark reports where the band limit of the tied
// solver lies instead of running it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "design/influence_stresses_2d.h"
#include "engine2d/band_solver_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/influence_line_report_2d.h"
#include "engine2d/influence_lines_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"
#include "model/text_file.h"

namespace quorv::influence_lines_2d_bench {
namespace {

void AddLine(Job& job, int beam, double place) {
  ++job.InfluenceLineCount;
  job.InfluenceLines.resize(std::size_t(job.InfluenceLineCount) + 1);
  job.InfluenceLines.Beams.back() = beam;
  job.InfluenceLines.Places.back() = place;
}

void Stresses(Job& job) {
  job.StressCalculation = true;
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropModulusAbove] = 1e-3;
    row[PropModulusUnder] = 1e-3;
  }
}

void Run(benchmark::State& state, const Job& entered) {
  double prepare = 0, solve = 0, report = 0;
  std::int64_t nodes = 0, maxdiff = 0, size = 0;
  for (auto _ : state) {
    Job job = entered;
    ProgramState s;
    s.LogToProgressWindow = false;
    RecordingUserInterface ui;
    double t0 = bench::ThreadSeconds();
    PrepareInfluenceLines(job, s.results, ui);
    double t1 = bench::ThreadSeconds();
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, s.results, ui);
    BuildLoadVectors2D(job, s, ui, false);
    SolveCoupledSystem2D(job, s, ui);
    double t2 = bench::ThreadSeconds();
    OutputTextFile out;
    out.CreateInMemory();
    WriteInfluenceLineReport(job, s, ui, out, 10, DesignInfluenceStresses2D());
    double t3 = bench::ThreadSeconds();
    prepare += t1 - t0, solve += t2 - t1, report += t3 - t2;
    nodes = job.NodeCount;
    maxdiff = s.results.Engine2D.MaxDiff;
    size = s.results.Engine2D.StiffnessMatrixSize;
    benchmark::DoNotOptimize(out.MemoryBytes().size());
  }
  const double n = double(state.iterations());
  state.counters["N_after_cuts"] = double(nodes);
  state.counters["maxdiff"] = double(maxdiff);
  state.counters["StiffnessMatrixSize"] = double(size);
  state.counters["peak_MiB"] = bench::PeakResidentMiB();
  state.counters["prepare_s"] = prepare / n;
  state.counters["solve_s"] = solve / n;
  state.counters["report_s"] = report / n;
}

void BM_ContinuousBeam300(benchmark::State& state) {
  Job job = ContinuousBeam2D(300, 5.0);
  for (int k = 0; k < 5; ++k) AddLine(job, 30 * k + 1, 2.5);
  for (int k = 0; k < 5; ++k) AddLine(job, 30 * k + 2, 0.01);
  job.LoadSystemCount = 3;
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 100}, {0, 1.5, 100}, {0, 3.0, 50}};
  Stresses(job);
  Run(state, job);
}
BENCHMARK(BM_ContinuousBeam300)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PortalGrid20x10(benchmark::State& state) {
  Job job = PortalGrid2D(20, 10);
  // Columns come first in the numbering of the generator, then girders.
  for (int k = 1; k <= 3; ++k) AddLine(job, k, 1.75);
  for (int k = 0; k < 2; ++k) AddLine(job, job.BeamCount - k, 3.0);
  job.LoadSystemCount = 1;
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 1.0}};
  Run(state, job);
}
BENCHMARK(BM_PortalGrid20x10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The largest N whose full band the tied solver accepts.
void BM_BandLimit(benchmark::State& state) {
  std::int64_t largest = 0;
  for (auto _ : state) {
    for (std::int64_t N = 1000; N < 10000; ++N) {
      const std::int64_t hb = 3 * (N - 1) + 2;
      if (!StiffnessMatrixSizeAllowed(3 * N * (2 * hb + 1) + hb)) break;
      largest = N;
    }
  }
  state.counters["largest_N"] = double(largest);
}
BENCHMARK(BM_BandLimit)->Iterations(1);

}  // namespace
}  // namespace quorv::influence_lines_2d_bench
