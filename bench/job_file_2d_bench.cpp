// Times writing and reading a whole 2D job file of a generated frame: a
// grid of 100 columns of nodes with beams along both directions, Eurocode 3
// data on every beam, three base cases (a distributed load on every beam, a
// point load on every tenth, nodal loads) and one combination. Both run in
// one pass over the file, so doubling the rows of the grid (and the file)
// should about double the time per iteration; bytes_per_second stays flat.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>

#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_sections_2d.h"
#include "model/job_clearing.h"
#include "model/recording_user_interface.h"
#include "model/settings_store.h"

namespace quorv::job_file_2d_bench {
namespace {

Job GridJob(int columns, int rows) {
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  auto node = [&](int i, int k) { return static_cast<NodeNumber>(1 + i + columns * k); };
  job.NodeCount = columns * rows;
  for (int k = 0; k < rows; ++k)
    for (int i = 0; i < columns; ++i) job.NodeCoords.push_back({1.0 * i, 3.0 * k, 0.0});
  for (int k = 0; k < rows; ++k)
    for (int i = 0; i < columns; ++i) {
      if (k + 1 < rows) job.BeamNodes.push_back({node(i, k), node(i, k + 1)});
      if (i + 1 < columns) job.BeamNodes.push_back({node(i, k), node(i + 1, k)});
    }
  job.BeamCount = static_cast<std::int32_t>(job.BeamNodes.size());
  job.BaseCaseCount = 3;
  job.CombinationCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2, 3}, {1.35, 1.5, 1.5});

  const auto beams = static_cast<std::size_t>(job.BeamCount);
  TStEig& p = job.BeamProps;
  p.PropertyRows.resize(beams + 1);
  for (std::size_t b = 0; b < beams; ++b) {
    p.PropertyRows[b][PropEModulus] = 2.1e8;
    p.PropertyRows[b][PropVi] = 5.38e-3;
    p.PropertyRows[b][PropVj] = 3.69e-5;
    p.PropertyRows[b][PropDensity] = 7850.0;
  }
  p.EC3DataValid = true;
  p.EC3SectionTypeFlags.IOrH.assign(beams, true);
  p.EC3SectionDimensions.IWidth.assign(beams, 0.2);
  p.EC3SectionDimensions.IHeight.assign(beams, 0.19);

  job.DistributedLoadCounts[0] = job.BeamCount;
  job.DistributedLoads[0].resize(beams);
  for (std::size_t b = 0; b < beams; ++b) {
    job.DistributedLoads[0].Beam[b] = static_cast<BeamNumber16>(b + 1);
    job.DistributedLoads[0].SizeI[b] = job.DistributedLoads[0].SizeJ[b] = -5.0;
    job.DistributedLoads[0].Angle[b] = 90.0;
  }
  const std::size_t points = (beams + 9) / 10;
  job.PointLoadCounts[1] = static_cast<std::int32_t>(points);
  job.PointLoads[1].resize(points);
  for (std::size_t k = 0; k < points; ++k) {
    job.PointLoads[1].Beam[k] = static_cast<BeamNumber16>(10 * k + 1);
    job.PointLoads[1].Distance[k] = 0.5;
    job.PointLoads[1].Size[k] = 12.0;
  }
  for (std::size_t n = 0; n < static_cast<std::size_t>(job.NodeCount); ++n) {
    job.NodalLoads[2][3 * n] = 1.0;
  }
  return job;
}

void BM_WriteJob2D(benchmark::State& state) {
  const Job job = GridJob(100, static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    Job copy = job;
    const std::string text = JobFileBytes(JobSections2D(), copy, ProgramState{});
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["beams"] = job.BeamCount;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteJob2D)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReadJob2D(benchmark::State& state) {
  QTemporaryDir dir;
  ScopedSettingsStore store(dir.filePath("settings.ini"));
  const std::string path = dir.filePath("grid.qvi").toStdString();
  Job job = GridJob(100, static_cast<int>(state.range(0)));
  const std::string text = JobFileBytes(JobSections2D(), job, ProgramState{});
  std::ofstream(path, std::ios::binary) << text;
  RecordingUserInterface ui;
  for (auto _ : state) {
    Job read;
    ProgramState readState;
    bool failed = false;
    const JobFileStatus status = ReadJob2D(path, read, readState, ui, failed, ProgramWallMesher());
    if (!status.done()) state.SkipWithError(status.message.c_str());
    benchmark::DoNotOptimize(read.BeamCount);
  }
  state.counters["beams"] = job.BeamCount;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadJob2D)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::job_file_2d_bench
