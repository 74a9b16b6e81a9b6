// Sizes, slots and index rules of the 3D result arrays and the end-force store.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_3d_fixture.h"
#include "model/result_vectors.h"

namespace quorv::result_store_3d_test {
namespace {

// Checks how the 3D result arrays are sized, indexed and protected, mostly on a small frame whose
// loads encode case and node, so a value read back shows where it came from. Preparation runs
// first, since it fixes the node order and allocates the arrays that the getters and setters
// address by slot. The last two tests leave that path: one fills the end-force store directly, the
// other makes allocation fail.
Job Row(std::int32_t cases) {
  FrameBuilder3D f = RowNumberedAcross(cases);
  for (std::int32_t c = 1; c <= cases; ++c)
    for (std::int32_t n = 1; n <= 4; ++n)
      f.NodalLoad(c, n, {100.0 * c + n, 0, 0, 0, 0, 10.0 * c + n});
  return f.Build();
}

TEST(ResultStore3D, ArraysHaveTheSizesOfTheirSlots) {
  struct Case {
    std::int32_t cases, extra;
    bool eccentric;
  };
  for (const Case& c : {Case{1, 0, false}, Case{3, 1, true}}) {
    Job job = Row(c.cases);
    job.EccentricConnections3D = c.eccentric;
    EngineRun3D run(job);
    run.engine().ExtraCases3D = c.extra;
    run.Prepare();
    // One slot more than base and extra cases together: 1 + 0 + 1 = 2 in the first row, 3 + 1 + 1
    // = 5 in the second.
    const std::size_t slotCount = static_cast<std::size_t>(c.cases + c.extra + 1);
    const Results& r = run.results;
    EXPECT_EQ(r.BeamEndForces.size(), 12 * 3 * slotCount + 26);
    EXPECT_EQ(r.NodeVectors.size(), 6 * 5 * slotCount + 2);
    EXPECT_EQ(r.NodeDisplacements3D.size(), 6 * 5 * slotCount + 2);
    EXPECT_EQ(r.BeamEndForcesEccentric.size(), c.eccentric ? r.BeamEndForces.size() : 0u);
    EXPECT_EQ(r.NodeVectorsEccentric.size(), c.eccentric ? r.NodeVectors.size() : 0u);
    // The last entry of the last slot is inside.
    EXPECT_LT(BeamEndForceIndex3D(run.job, slotCount - 1, 2, 11), std::int64_t(r.BeamEndForces.size()));
    EXPECT_LT(NodeVectorIndex3D(run.job, slotCount - 1, 23), std::int64_t(r.NodeVectors.size()));
  }
  // Slot, beam and component count from zero above an offset of 1: component 5, two beams of 12,
  // one slot of 3 * 12.
  EXPECT_EQ(BeamEndForceIndex3D(Row(1), 1, 2, 5), 1 + 5 + 24 + 36);
}

TEST(ResultStore3D, NodalLoadsGoToTheInternalPositions) {
  EngineRun3D run(Row(2));
  run.Prepare();
  const TNodeOrder& order = run.engine().Renumbering.Order;
  EXPECT_EQ(run.engine().LoadCaseIndex, 1);
  for (std::int32_t c = 0; c < 2; ++c)
    for (std::int32_t n = 1; n <= 4; ++n) {
      const std::int32_t p = order.PositionOf(n);
      // Loads number cases from 1 but slots start at 0, so case 2 on node 3 must read 203 in slot
      // 1.
      EXPECT_EQ(GetNodeVector3D(run.job, run.results, c, 6 * (p - 1)), 100.0 * (c + 1) + n);
      EXPECT_EQ(GetNodeVector3D(run.job, run.results, c, 6 * (p - 1) + 5), 10.0 * (c + 1) + n);
    }
  // With an unchanged order the checks above would pass even if loads were stored by node number.
  EXPECT_NE(order.PositionOf(3), 3) << "the renumbering should move node 3";
}

TEST(ResultStore3D, NegativeIndexesReadZeroAndWriteNothing) {
  EngineRun3D run(Row(2));
  run.Prepare();
  Results& r = run.results;
  const Results before = r;
  SetNodeDisplacement3D(run.job, r, 1, -1, 5.0);  // would land in slot 0
  SetNodeVector3D(run.job, r, -1, 3, 5.0);
  // Beam -1 with component 11 gives 1 + 11 - 12 + 36 = 36, a valid entry of slot 0, so checking
  // only the final index would miss it.
  SetBeamEndForce3D(run.job, r, 1, -1, 11, 5.0);
  SetBeamEndForceEcc3D(run.job, r, 0, 0, -2, 5.0);
  SetNodeVectorEcc3D(run.job, r, 0, -6, 5.0);
  EXPECT_EQ(r.NodeDisplacements3D, before.NodeDisplacements3D);
  EXPECT_EQ(r.NodeVectors, before.NodeVectors);
  EXPECT_EQ(r.BeamEndForces, before.BeamEndForces);
  EXPECT_EQ(GetNodeVector3D(run.job, r, 1, -1), 0.0);
  EXPECT_EQ(GetBeamEndForce3D(run.job, r, 0, -1, 3), 0.0);
  EXPECT_EQ(GetNodeDisplacement3D(run.job, r, -1, 2), 0.0);
  // A valid write must still arrive, otherwise setters that do nothing would pass.
  SetBeamEndForce3D(run.job, r, 2, 2, 11, 9.0);
  EXPECT_EQ(r.BeamEndForces[static_cast<std::size_t>(1 + 11 + 24 + 72)], 9.0);
}

TEST(ResultStore3D, EndForceStoreGrowsPastTheBandKeepingEveryValue) {
  Results r;
  RecordingUserInterface ui;
  r.SystemMatrix.assign(11, 0.0);  // a band of 10 entries
  TEngineState3D& s = r.Engine3D;
  s.EndForceCount3D = 0;
  for (int i = 0; i < 5000; ++i) {
    // Room is made before each write, because the count is also the next index to fill.
    EnsureEndForceStoreCapacity3D(r, ui);
    SetSystemValue(r, s.EndForceCount3D++, 0.5 * i);
  }
  ASSERT_GE(r.SystemMatrix.size(), 5001u);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(GetSystemValue(r, i), 0.5 * i) << i;
  EXPECT_LE(r.SystemMatrix.capacity(), 2 * 5002u) << "grows geometrically, not past twice";
  EXPECT_TRUE(ui.events.empty());
}

TEST(ResultStore3D, TooLittleMemoryLeavesNoPartialResult) {
  EngineRun3D run(Row(1));
  ASSERT_TRUE(OptimiseBandwidth(run.job, run.engine().Renumbering, false, run.ui));
  // Enough for the end forces, nothing for what follows.
  int queries = 0;
  ScopedFreeMemoryQuery memory(
      [&queries] { return ++queries == 1 ? std::uint64_t{1} << 40 : std::uint64_t{0}; });
  // Throwing replaces the end of the process, so the test can go on to inspect the arrays.
  ScopedProcessEndHook end([](int) { throw std::runtime_error("end"); });
  EXPECT_THROW(InitResultArrays3D(run.job, run.results, run.ui), std::runtime_error);
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{1598});
  EXPECT_EQ(queries, 2);
  // The array whose memory check passed must be empty too.
  EXPECT_TRUE(run.results.BeamEndForces.empty());
  EXPECT_TRUE(run.results.NodeDisplacements3D.empty());
  EXPECT_TRUE(run.results.NodeVectors.empty());
}

}  // namespace
}  // namespace quorv::result_store_3d_test
