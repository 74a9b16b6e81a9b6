// A 2D frame with its load vectors built and calculated once (results
// computed without a report), for the benchmarks that time what comes after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine2d/calculate_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/support_dofs_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"

namespace quorv::bench {

struct SolvedFrame2D {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  explicit SolvedFrame2D(Job j) : job(std::move(j)) {
    state.LogToProgressWindow = false;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    BuildLoadVectors2D(job, state, ui, false);
    std::string output;
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false);
  }
};

// The portal grid of `bays` x `storeys` with two base cases: a distributed
// load on every beam in case 1, a point load on every beam in case 2, the
// self weight of steel beams and two combinations; `extra` adds more to
// every beam.
inline Job LoadedPortalGrid2D(std::int32_t bays, std::int32_t storeys,
                              const std::function<void(FrameBuilder2D&, std::int32_t)>& extra) {
  FrameBuilder2D f(2);
  f.job() = PortalGrid2D(bays, storeys);
  f.job().BaseCaseCount = 2;
  SetCaseArrayLengths(f.job());
  const std::int32_t beams = f.job().BeamCount;
  for (std::int32_t b = 1; b <= beams; ++b) {
    f.DistributedLoad(1, b, 5.0, 5.0, 270.0);
    f.PointLoad(2, b, 1.2, 20.0, 270.0);
    f.job().BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)][PropDensity] = 7850.0;
    extra(f, b);
  }
  Job job = f.Build();
  job.SelfWeight = true;
  job.GravityAngle = 270.0;
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  SetCombination(job, 2, {2, 1}, {1.0, 0.9});
  return job;
}

}  // namespace quorv::bench
