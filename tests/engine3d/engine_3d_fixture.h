// A 3D job computed as the driver computes it: node order, result arrays
// with the nodal loads, the band or the sparse system, every beam's
// stiffness and the solution.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../value_comparison.h"
#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"

namespace quorv {

struct EngineRun3D {
  Job job;
  Results results;
  RecordingUserInterface ui;

  explicit EngineRun3D(const Job& j, bool renumber = true) : job(j) {
    engine().Renumbering.OptimiseNumbering = renumber;
  }

  TEngineState3D& engine() { return results.Engine3D; }

  // The node order and the result arrays.
  void Prepare() {
    EXPECT_TRUE(OptimiseBandwidth(job, engine().Renumbering, false, ui));
    InitResultArrays3D(job, results, ui);
  }

  // Band, assembly and solution; true when nothing failed.
  bool AssembleAndSolve() {
    if (!CheckSystemMatrixSize3D(job, results, ui)) return false;
    PrepareBeamPass3D(job, engine());
    engine().AssemblyMode3D = true;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness3D(job, results, ui, b);
    const BeamBandAssembly3D assembleAgain{job, results, ui};
    SolveBandSystem3D(job, results, ui, assembleAgain);
    return !engine().Err;
  }

  bool Run() {
    Prepare();
    return AssembleAndSolve();
  }

  // Displacement component k of `node` in base case `slot` (0-based).
  double D(std::int32_t node, int k, std::int32_t slot = 0) {
    const std::int32_t p = engine().Renumbering.Order.PositionOf(node);
    EXPECT_NE(p, 0) << "node " << node << " has no position";
    return GetNodeDisplacement3D(job, results, slot, 6 * (p - 1) + k);
  }

  // The messages shown or asked, with their texts.
  bool HasMessage(int textNo, const std::string& part = "") const {
    for (const auto& e : ui.events)
      if (e.textNo == textNo && e.text.find(part) != std::string::npos) return true;
    return false;
  }
};

// A chain of `nodes` nodes along X, fixed at node 1.
inline Job Chain3D(std::int32_t nodes, double step = 1.0) {
  FrameBuilder3D f;
  for (std::int32_t n = 0; n < nodes; ++n) f.Node(n * step, 0, 0);
  for (std::int32_t n = 1; n < nodes; ++n) f.Beam(n, n + 1);
  f.Fix(1);
  return f.Build();
}

// A bar pinned at both ends from a fixed node to a node whose rotations are
// held and whose translations are free: the free end can move across it.
inline Job PinnedBar3D(double dx, double dy, double dz) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(dx, dy, dz);
  f.Beam(1, 2);
  f.Hinges(1, '7', '7');
  f.Fix(1);
  f.Support(2, {FreeMarker, FreeMarker, FreeMarker, 0, 0, 0});
  f.NodalLoad(1, 2, {1, 2, 3, 0, 0, 0});
  return f.Build();
}

// Three beams in a row along X, nodes numbered 1-3-2-4 from the fixed end
// at node 1, so that the renumbering moves them.
inline FrameBuilder3D RowNumberedAcross(std::int32_t cases = 1) {
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(2, 0, 0);
  f.Node(1, 0, 0);
  f.Node(3, 0, 0);
  f.Beam(1, 3);
  f.Beam(3, 2);
  f.Beam(2, 4);
  f.Fix(1);
  return f;
}

// Free in every component.
inline constexpr std::array<double, 6> Free6{FreeMarker, FreeMarker, FreeMarker,
                                             FreeMarker, FreeMarker, FreeMarker};

}  // namespace quorv
