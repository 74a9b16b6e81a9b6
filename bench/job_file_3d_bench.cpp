// Times writing and reading the 3D job file of generated frames. Every
// section is read row by row and the dense per-case arrays are sized once
// per section, so the time must grow about linearly with the file: the
// 20 x 20 x 10-bay frame has about 3.7 times the beams of the
// 10 x 10 x 10-bay frame and should take about 3.7 times as long.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "jobfile/job_file_3d.h"
#include "jobfile/job_sections_3d.h"
#include "model/recording_user_interface.h"
#include "model/settings_store.h"

namespace quorv::job_file_3d_bench {
namespace {

// bx x by x bz bays: a node on every grid point, a beam along every grid
// line between neighbours; three base cases, a distributed load on every
// beam in case 1 and a nodal load on every top node in case 2.
Job Frame3D(int bx, int by, int bz) {
  Job job;
  job.FrameMode = FrameMode3D;
  const int nx = bx + 1, ny = by + 1, nz = bz + 1;
  auto node = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  job.NodeCount = nx * ny * nz;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        job.NodeCoords.push_back({6.0 * i, 5.0 * j, 3.5 * k});
        const NodeNumber n = static_cast<NodeNumber>(node(i, j, k));
        if (i < bx) job.BeamNodes.push_back({n, static_cast<NodeNumber>(node(i + 1, j, k))});
        if (j < by) job.BeamNodes.push_back({n, static_cast<NodeNumber>(node(i, j + 1, k))});
        if (k < bz) job.BeamNodes.push_back({n, static_cast<NodeNumber>(node(i, j, k + 1))});
      }
  job.BeamCount = static_cast<std::int32_t>(job.BeamNodes.size());
  const std::size_t beams = job.BeamNodes.size();
  const std::size_t nodes = job.NodeCoords.size();

  job.BeamProps.PropertyRows.assign(beams, {});
  for (PropertyRow& row : job.BeamProps.PropertyRows) {
    row[Prop3EModulus] = 2.1e8;
    row[Prop3ShearModulus] = 8.1e7;
    row[Prop3Area] = 5.38e-3;
    row[Prop3Ixx] = 2.0e-7;
    row[Prop3Iyy] = 8.36e-5;
    row[Prop3Izz] = 6.04e-6;
    row[Prop3Density] = 78.5;
  }
  job.NodeSupports.assign(nodes + 1,
                          {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker});
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) job.NodeSupports[node(i, j, 0)] = {};

  job.BaseCaseCount = 3;
  job.BaseCaseTexts = {"", "Dead load", "Imposed load", "Wind"};
  job.NodalLoads.assign(4, std::vector<double>(6 * nodes + 1, 0.0));
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) job.NodalLoads[1][6 * (node(i, j, bz) - 1) + 2] = -12.5;
  job.DistLoads3D.resize(3, beams + 1);
  for (std::size_t b = 0; b < beams; ++b) job.DistLoads3D.LoadZ[0][b] = {-4.2, -4.2};
  return job;
}

std::string FrameBytes(int bx, int by, int bz) {
  Job job = Frame3D(bx, by, bz);
  return JobFileBytes(JobSections3D(), job, {});
}

void BM_WriteJob3D(benchmark::State& state) {
  const Job frame = Frame3D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            static_cast<int>(state.range(2)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    Job job = frame;
    const std::string text = JobFileBytes(JobSections3D(), job, {});
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ReadJob3D(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("frame.q3i").toStdString();
  const std::string text =
      FrameBytes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
  std::ofstream(path, std::ios::binary) << text;
  ScopedSettingsStore store(dir.filePath("settings.ini"));
  RecordingUserInterface ui;
  for (auto _ : state) {
    Job job;
    ProgramState programState;
    const JobRead3DStatus read = ReadJob3D(path, job, programState, ui, store.Store());
    if (!read.status.done()) state.SkipWithError(read.status.message.c_str());
    benchmark::DoNotOptimize(job.NodeCount);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_WriteJob3D)->Args({10, 10, 10})->Args({20, 20, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJob3D)->Args({10, 10, 10})->Args({20, 20, 10})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::job_file_3d_bench
