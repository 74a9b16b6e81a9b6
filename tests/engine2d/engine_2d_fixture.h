// A 2D job computed the way the run control computes it: support count, node
// order, result sets, the nodal loads put into the right-hand sides, then
// the calculation. The loads of beams are left to the tests that need them.
#pragma once

#include <gtest/gtest.h>

#include "../value_comparison.h"

#include <string>

#include "engine2d/calculate_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/localized_texts.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv {

struct EngineRun2D {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  bool failed = false;

  explicit EngineRun2D(const Job& j, bool renumber = true) : job(j) {
    state.LogToProgressWindow = false;
    state.results.Engine2D.Renumbering.OptimiseNumbering = renumber;
  }

  TEngineState2D& engine() { return state.results.Engine2D; }

  // Everything before Calculate2D.
  void Prepare() {
    CountSupportDofs2D(job);
    EXPECT_TRUE(OptimiseBandwidth(job, engine().Renumbering, false, ui));
    AllocNodeResultSets(job, state.results, ui);
    AllocBeamResultSets(job, state.results, ui);
    const TNodeOrder& order = engine().Renumbering.Order;
    for (std::int32_t c = 0; c < job.BaseCaseCount; ++c)
      for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
        const std::int32_t p = SolvingPosition2D(job, order, n);
        if (p == 0) continue;
        for (int k = 0; k < 3; ++k)
          SetNodeResult(job, state.results, c, 3 * (p - 1) + k,
                        job.NodalLoads[static_cast<std::size_t>(c)]
                                      [static_cast<std::size_t>(3 * (n - 1) + k)]);
      }
  }

  // Prepares and calculates; true when the calculation did not fail.
  bool Run() {
    Prepare();
    std::string output;
    Calculate2D(job, state, ui, output, failed, false);
    return !failed;
  }

  // Calculates with the load vectors of every load (beam loads and self
  // weight included), the results computed without a report; true when
  // the calculation did not fail.
  bool RunWithLoads() {
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return false;
    std::string output;
    Calculate2D(job, state, ui, output, failed, false);
    return !failed;
  }

  // Displacement component k (0 X, 1 Y, 2 rotation) of `node` in base case c.
  double D(std::int32_t node, int k, std::int32_t c = 0) {
    const std::int32_t p = SolvingPosition2D(job, engine().Renumbering.Order, node);
    EXPECT_NE(p, 0) << "node " << node << " has no position";
    return engine()
        .Displacements2D[static_cast<std::size_t>(c)][static_cast<std::size_t>(3 * (p - 1) + k)];
  }
};

// A beam hinged at both ends between two pinned nodes: the node rotations
// have no stiffness at all, their rows stay exactly 0.
inline Job HingedBeamMechanism2D(const TSection2D& section) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 0);
  f.Beam(1, 2, section);
  f.EndI(1, 0.0);
  f.EndJ(1, 0.0);
  f.Pin(1);
  f.Pin(2);
  return f.Build();
}


}  // namespace quorv
