// Inserting and removing nodes: every per-node datum moves with its node,
// every reference is renumbered, and the snapshot restores everything.
#include "model/node_edits.h"

#include <gtest/gtest.h>

#include "model/model_types.h"

namespace quorv::node_edits_test {
namespace {

// 4 nodes, 3 beams (1-2, 2-3, 3-4), a support on node 2, a roll support on
// node 3, nodal loads in two cases, a spring on node 4, masses, a tying
// (4, 2), deviations and a wall outline 1-2-3.
Job Fixture() {
  // The values depend on the node number, so a datum that ends up at the wrong node shows in a
  // comparison. The counts must be set before the three length calls, which size the arrays
  // written below.
  Job job;
  job.NodeCount = 4;
  job.BeamCount = 3;
  job.BaseCaseCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 1; n <= 4; ++n) {
    job.NodeCoords[n - 1] = {double(n), 10.0 * n, 0.0};
    // Supports and roll angles are indexed by node number; coordinates, masses, deviations and the
    // roll support flag by number minus one.
    job.NodeSupports[n].fill(FreeMarker);
    job.NodeRollAngle[n] = FreeMarker;
    job.NodeMasses[n - 1] = {100.0 * n, n + 0.5, 0.0, 0.0};
    job.NodeDeviations[n - 1] = {0.01 * n, 0.0};
    job.DeviatedCoords[n - 1] = {double(n), 10.0 * n};
  }
  // Node 2 is held in its first two directions and free in the rest.
  job.NodeSupports[2] = {0.0, 0.0, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
  job.NodeRollSupport[2] = true;  // node 3
  job.NodeRollAngle[3] = 0.5;
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {2, 3};
  job.BeamNodes[2] = {3, 4};
  // Each 2D node has three load values, and the second one is filled. For case 2 and node 3 that
  // is entry 3 * 2 + 1 = 7 with the value -60.
  for (int c = 0; c < 2; ++c)
    for (int n = 1; n <= 4; ++n) job.NodalLoads[c][3 * (n - 1) + 1] = -(c + 1) * 10.0 * n;
  job.SpringNodeCount = 1;
  job.SpringNodes.resize(1);
  job.SpringNodes.Nodes[1] = 4;
  job.SpringNodes.Constants[1] = {0.0, 5.0, 6.0, 7.0, 0, 0, 0};
  job.TyingCount = 1;
  // One tying needs two entries, since tyings are read from entry 1 on.
  job.Tyings.resize(2);
  job.Tyings[1].DependentNode = 4;
  job.Tyings[1].IndependentNode = 2;
  job.ShearWallCount = 1;
  job.WallOutlines.resize(1);
  // The outline is closed by repeating its first node, so three corners give a node count of 4.
  job.WallOutlines[0] = {4, {1, 2, 3, 1}};
  job.WallHoles.resize(1);
  // The calculation copies start equal to the entered supports, which lets the tests see whether
  // an edit updates both.
  job.CalcSupports = job.NodeSupports;
  job.CalcRollAngle = job.NodeRollAngle;
  return job;
}

TEST(NodeEdits, InsertAtOneMovesEveryDatumAndReferenceUp) {
  Job job = Fixture();
  const Job before = job;
  ASSERT_TRUE(InsertNode(job, 1));
  ASSERT_EQ(job.NodeCount, 5);
  // The new node 1.
  EXPECT_EQ(job.NodeCoords[0], (std::array<double, 3>{0, 0, 0}));
  for (int d = 0; d < 3; ++d) EXPECT_EQ(job.NodeSupports[1][d], FreeMarker);
  EXPECT_FALSE(job.NodeRollSupport[0]);
  EXPECT_EQ(job.NodeRollAngle[1], FreeMarker);
  EXPECT_EQ(job.NodeMasses[0], (std::array<double, 4>{}));
  for (int c = 0; c < 2; ++c)
    for (int d = 0; d < 3; ++d) EXPECT_EQ(job.NodalLoads[c][d], 0.0);
  // Old node n is node n + 1 now.
  for (int n = 1; n <= 4; ++n) {
    // Old node n was at index n - 1; as node n + 1 it is at index n. The arrays indexed by number
    // go from n to n + 1 instead.
    EXPECT_EQ(job.NodeCoords[n], before.NodeCoords[n - 1]);
    EXPECT_EQ(job.NodeSupports[n + 1], before.NodeSupports[n]);
    EXPECT_EQ(job.NodeRollSupport[n], before.NodeRollSupport[n - 1]);
    EXPECT_EQ(job.NodeRollAngle[n + 1], before.NodeRollAngle[n]);
    EXPECT_EQ(job.NodeMasses[n], before.NodeMasses[n - 1]);
    EXPECT_EQ(job.NodeDeviations[n], before.NodeDeviations[n - 1]);
    EXPECT_EQ(job.DeviatedCoords[n], before.DeviatedCoords[n - 1]);
    // The row moves by three entries per node: the load of old node 4 goes from entry 10 to entry
    // 13.
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(job.NodalLoads[c][3 * n + 1], before.NodalLoads[c][3 * (n - 1) + 1]);
  }
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{4, 5}));
  EXPECT_EQ(job.SpringNodes.Nodes[1], 5);
  // The spring's node number changes, but its constants stay at the same spring entry.
  EXPECT_EQ(job.SpringNodes.Constants[1], before.SpringNodes.Constants[1]);
  EXPECT_EQ(job.Tyings[1].DependentNode, 5);
  EXPECT_EQ(job.Tyings[1].IndependentNode, 3);
  // Both mentions of the first corner are renumbered, so the outline stays closed.
  EXPECT_EQ(job.WallOutlines[0].Nodes, (std::vector<std::int32_t>{2, 3, 4, 2}));
  EXPECT_EQ(job.NodalLoads[0].size(), 3u * 5 + 1);
  // Four of the five nodes carry a load in case 1; the new node has none.
  EXPECT_EQ(job.NodalLoadCounts[0], 4);
  // The calculation copies follow.
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(job.CalcSupports[n], job.NodeSupports[n]);
    EXPECT_EQ(job.CalcRollAngle[n], job.NodeRollAngle[n]);
  }
}

TEST(NodeEdits, InsertAfterTheLastMovesNothing) {
  Job job = Fixture();
  const Job before = job;
  // One past the last node is the highest position allowed, and it appends the new node.
  ASSERT_TRUE(InsertNode(job, 5));
  EXPECT_EQ(job.NodeCount, 5);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(job.NodeCoords[n - 1], before.NodeCoords[n - 1]);
  EXPECT_EQ(job.BeamNodes, before.BeamNodes);
  EXPECT_EQ(job.NodeCoords[4], (std::array<double, 3>{0, 0, 0}));
  EXPECT_FALSE(InsertNode(job, 0));
  // The job has 5 nodes by now, so 6 would be the last valid position and 7 is refused.
  EXPECT_FALSE(InsertNode(job, 7));
}

TEST(NodeEdits, InsertRefusedAtTheNodeLimit) {
  Job job;
  job.NodeCount = MaxNodeCount;
  SetNodeArrayLengths(job);
  EXPECT_FALSE(InsertNode(job, 1));
  EXPECT_EQ(job.NodeCount, MaxNodeCount);
}

TEST(NodeEdits, RemovalRefusesNodesStillNamed) {
  Job job = Fixture();
  const Job before = job;
  // Node 3 ends beams 2 and 3 and is also a corner of the wall; the beam is the reason reported.
  EXPECT_EQ(RemoveNode(job, 3), NodeRemoval::UsedByBeam);
  EXPECT_EQ(RemoveNode(job, 0), NodeRemoval::OutOfRange);
  EXPECT_EQ(RemoveNode(job, 5), NodeRemoval::OutOfRange);
  // Use by a beam is judged by BeamCount, not by the length of BeamNodes, which still holds the
  // three beams.
  job.BeamCount = 0;  // no beams: the tying and the wall still hold nodes 1, 2, 3, 4
  EXPECT_EQ(RemoveNode(job, 4), NodeRemoval::UsedByTyingOrWall);
  EXPECT_EQ(RemoveNode(job, 1), NodeRemoval::UsedByTyingOrWall);
  job.BeamCount = before.BeamCount;
  job.BeamCount = 3;
  // Comparing the whole job shows that a refused removal leaves no partial change behind.
  EXPECT_EQ(job, before);
}

TEST(NodeEdits, RemovingAnUnusedNodeMovesTheLaterOnesDown) {
  Job job = Fixture();
  // Nothing refers to the new node, so it can be removed again, and doing so must undo the
  // insertion exactly.
  ASSERT_TRUE(InsertNode(job, 2));  // a free node 2; old 2, 3, 4 are 3, 4, 5
  const Job inserted = job;
  ASSERT_EQ(RemoveNode(job, 2), NodeRemoval::Removed);
  Job original = Fixture();
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.NodeCoords, original.NodeCoords);
  EXPECT_EQ(job.BeamNodes, original.BeamNodes);
  EXPECT_EQ(job.NodeMasses, original.NodeMasses);
  EXPECT_EQ(job.NodalLoads, original.NodalLoads);
  EXPECT_EQ(job.Tyings, original.Tyings);
  EXPECT_EQ(job.WallOutlines, original.WallOutlines);
  EXPECT_EQ(job.SpringNodes.Nodes[1], 4);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(job.NodeSupports[n], original.NodeSupports[n]);
  EXPECT_NE(inserted.NodeCount, job.NodeCount);
}

TEST(NodeEdits, RemovalDropsTheNodesSpringAndTinyLoads) {
  Job job = Fixture();
  // Dropping beam 3 from the count and the tying below leaves only the spring at node 4. A spring
  // does not block the removal; it is deleted with its node.
  job.BeamCount = 2;  // node 4 free of beams
  job.TyingCount = 0;
  // The removal also clears loads this small to exactly 0, even at a node that stays.
  job.NodalLoads[0][3 * 2 + 0] = 1e-60;  // node 3
  ASSERT_EQ(RemoveNode(job, 4), NodeRemoval::Removed);
  EXPECT_EQ(job.SpringNodeCount, 0);
  EXPECT_EQ(job.NodalLoads[0][3 * 2 + 0], 0.0);
  // Three nodes are left: 3 * 3 + 1 = 10 entries.
  EXPECT_EQ(job.NodalLoads[0].size(), 3u * 3 + 1);
  EXPECT_EQ(job.NodalLoadCounts[0], 3);
}

TEST(NodeEdits, SnapshotRestoresEveryArrayOfTheOpening) {
  Job job = Fixture();
  const NodeEditSnapshot opening = TakeNodeEditSnapshot(job);
  // The edits change both node numbers and array lengths, so restoring has to bring back the sizes
  // as well as the values.
  InsertNode(job, 1);
  InsertNode(job, 3);
  SetNodeCount(job, 9, 4);
  job.NodeCountBeforeWalls = 9;
  job.WallMeshesGenerated = true;
  RestoreNodeEditSnapshot(job, opening);
  // Comparing snapshots covers what a snapshot holds; the calculation copy is therefore looked at
  // separately below.
  EXPECT_EQ(TakeNodeEditSnapshot(job), opening);
  EXPECT_EQ(job.CalcSupports[2], job.NodeSupports[2]);
}

TEST(NodeEdits, CountBoxGivesNewNodesFreeSupportsAndFreeRollAngles) {
  Job job = Fixture();
  SetNodeCount(job, 6, 4);
  EXPECT_EQ(job.NodeCount, 6);
  for (int n = 5; n <= 6; ++n) {
    // A new support must be set to FreeMarker explicitly, because a value of 0 would hold the node
    // in place.
    for (int d = 0; d < 3; ++d) EXPECT_EQ(job.NodeSupports[n][d], FreeMarker);
    EXPECT_EQ(job.NodeRollAngle[n], FreeMarker);
    EXPECT_FALSE(job.NodeRollSupport[n - 1]);
    EXPECT_EQ(job.CalcRollAngle[n], FreeMarker);
  }
  EXPECT_EQ(job.NodeSupports[2][0], 0.0);
  // Six nodes give 3 * 6 + 1 = 19 entries, in the second case as well.
  EXPECT_EQ(job.NodalLoads[1].size(), 3u * 6 + 1);
}

TEST(NodeEdits, ReverseY) {
  Job job = Fixture();
  ReverseYCoordinates(job);
  // Node 3 goes from Y = 30 to -30, and its X stays 3.
  EXPECT_EQ(job.NodeCoords[2][1], -30.0);
  EXPECT_EQ(job.NodeCoords[2][0], 3.0);
}

}  // namespace
}  // namespace quorv::node_edits_test
