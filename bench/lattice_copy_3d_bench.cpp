// The plane copy of the 3D lattice window: a plane of 10 000 nodes in a job
// of 50 000 (a job holds at most 65 535 nodes); the taken places are found
// by hashing, so well under a second.
#include <benchmark/benchmark.h>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "view3d/lattice_planes_3d.h"

namespace quorv::lattice_copy_3d_bench {

// 50 000 nodes on five planes Z = 0..4 of 100 x 100; the plane Z = 0 is copied to Z = 10.
Job PlaneJob() {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  Job job = f.Build();
  job.NodeCount = 50000;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  std::size_t n = 0;
  for (int z = 0; z < 5; ++z)
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) job.NodeCoords[n++] = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
  return job;
}

void BM_PlaneCopy3D(benchmark::State& state) {
  const Job job = PlaneJob();
  ProgramState program;
  const LatticeValues3D v{0, 99, 0, 99, 1, 1};
  for (auto _ : state) {
    state.PauseTiming();
    Job copy = job;
    state.ResumeTiming();
    const PlaneCopy3D c = CopyPlane3D(copy, program, LatticeKindXY, 0.0, 10.0, v, 0, 0, false);
    benchmark::DoNotOptimize(c.NodesAdded);
  }
}
BENCHMARK(BM_PlaneCopy3D)->Unit(benchmark::kMillisecond);


}  // namespace quorv::lattice_copy_3d_bench
