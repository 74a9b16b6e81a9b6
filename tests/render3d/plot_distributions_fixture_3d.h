// A 3D job whose end-force store is written by hand, bound to the force
// distributions of the 3D plots: the node order is built as a run builds
// it, and the results live in a program state so that a pass context can
// read them too.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "../engine3d/beam_evaluation_fixture_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "render3d/plot_distributions_3d.h"

namespace quorv {

struct PlotStore3D {
  Job job;
  ProgramState state;
  Results& results = state.results;
  RecordingUserInterface ui;
  PlotDistributions3D d;

  explicit PlotStore3D(const Job& j, bool optimise = false) : job(j) {
    results.Engine3D.Renumbering.OptimiseNumbering = optimise;
    EXPECT_TRUE(OptimiseBandwidth(job, results.Engine3D.Renumbering, false, ui));
    InitResultArrays3D(job, results, ui);
    const std::int64_t cases = job.BaseCaseCount + (job.Earthquake.SwitchedOn ? 1 : 0);
    results.SystemMatrix.assign(static_cast<std::size_t>(12 * job.BeamCount * cases + 2), 0.0);
    d.Bind(job, results);
  }

  // The 12 local end forces of `beam` (1-based) in stored case `caseIndex`
  // (0-based), written as a run writes them.
  void SetEnds(std::int32_t caseIndex, std::int32_t beam, const std::array<double, 12>& f) {
    const std::int64_t base = 12 * std::int64_t{job.BeamCount} * caseIndex + 12 * (beam - 1);
    for (std::int64_t k = 0; k < 12; ++k)
      SetSystemValue(results, base + k, f[static_cast<std::size_t>(k)]);
    results.Engine3D.EndForceCount3D =
        std::max<std::int64_t>(results.Engine3D.EndForceCount3D, base + 12);
    BumpEndForceStoreVersion3D(results);
  }

  bool Base(std::int32_t caseNo, std::int32_t beam = 1, std::int32_t divisions = 200) {
    d.Evaluation.Work.CurBeam = beam;
    d.Evaluation.Work.ShownBaseCase = caseNo;
    return RefreshAndComputeBaseCase3D(d, divisions);
  }

  const TKrachtsverdeling& line(std::size_t k) const {
    const TBeamEvaluation3D& e = d.Evaluation;
    const std::array<const TKrachtsverdeling*, 6> six{&e.DistributionN,  &e.DistributionVy,
                                                      &e.DistributionVz, &e.DistributionM,
                                                      &e.DistributionMy, &e.DistributionMz};
    return *six[k];
  }
};

// Two beams 1-2 and 2-3 at right angles in plan, free nodes, no self weight.
inline Job TwoBeams3D(std::int32_t cases) {
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  f.Node(4, 3, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

}  // namespace quorv
