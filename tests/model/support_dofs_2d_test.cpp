#include "model/support_dofs_2d.h"

#include <gtest/gtest.h>

namespace quorv::support_dofs_2d_test {
namespace {

constexpr double Free = FreeMarker;

Job JobWithNodes(std::int32_t nodes, std::int32_t beams) {
  Job job;
  job.NodeCount = nodes;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  return job;
}

TEST(CountSupportDofs2D, CountsEachKindOfSupportByHand) {
  struct Node {
    std::array<double, 3> support;
    bool roll;
  };
  const std::vector<Node> nodes = {
      {{0, 0, 0}, false},           // fixed: 3
      {{0, 0, Free}, false},        // pinned: 2
      {{0, Free, Free}, false},     // one prescribed component
      {{0.01, 0, Free}, false},     // settlement in X plus fixed Y: two
      {{Free, 0, 0}, true},         // roll: Y only, its rotation never counts
      {{Free, Free, Free}, false},  // free
  };
  Job job = JobWithNodes(static_cast<std::int32_t>(nodes.size()), 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    job.NodeSupports[i + 1] = {nodes[i].support[0], nodes[i].support[1], nodes[i].support[2]};
    job.NodeRollSupport[i] = nodes[i].roll;
  }
  CountSupportDofs2D(job);
  EXPECT_EQ(job.FixedNodeCount, 1);
  EXPECT_EQ(job.PinnedNodeCount, 1);
  EXPECT_EQ(job.PrescribedComponentCount, 1 + 2 + 1);
  EXPECT_EQ(job.DivisionCount, 4 + 3 * 1 + 2 * 1);
}

TEST(CountSupportDofs2D, ListsHingedEndsInBeamOrder) {
  Job job = JobWithNodes(2, 4);
  job.BeamEndStiffness2D[0].FlexuralI = 0.0;    // beam 1: I
  job.BeamEndStiffness2D[1].FlexuralI = 5.0e3;  // beam 2: spring, no hinge
  job.BeamEndStiffness2D[2].FlexuralJ = 0.0;    // beam 3: J
  job.BeamEndStiffness2D[3].FlexuralI = 0.0;    // beam 4: both
  job.BeamEndStiffness2D[3].FlexuralJ = 0.0;
  job.HingeList = {{9, 9}};  // stale entries are dropped
  CountSupportDofs2D(job);
  const std::vector<THingeEntry> expected = {{1, 1}, {3, 2}, {4, 3}};
  EXPECT_EQ(job.HingeList, expected);
  EXPECT_EQ(job.HingeCount, 3);
}

TEST(CountSupportDofs2D, FlagsEccentricitiesAndCountsNodalLoads) {
  Job job = JobWithNodes(3, 2);
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.NodalLoads[1][3 * (2 - 1) + 0] = 10.0;  // case 2, node 2, X
  job.NodalLoads[1][3 * (3 - 1) + 2] = -4.0;  // case 2, node 3, moment
  CountSupportDofs2D(job);
  EXPECT_FALSE(job.EccentricConnectionsPresent);
  ASSERT_EQ(job.NodalLoadCounts.size(), 3u);
  EXPECT_EQ(job.NodalLoadCounts[0], 0);
  EXPECT_EQ(job.NodalLoadCounts[1], 2);

  job.BeamEccentricities[1][3] = -0.05;  // beam 2, dY at J
  CountSupportDofs2D(job);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
}

TEST(CountSupportDofs2D, SizesNodalLoadsToTheDegreesOfFreedomKeepingValues) {
  Job job = JobWithNodes(2, 1);
  job.NodalLoads[0][4] = 7.0;
  job.CalculateShearWalls = true;
  job.ShearWallCount = 1;
  job.WallNodeCount = 5;  // three merged mesh nodes, three DOFs each like frame nodes
  job.WallMeshMerged = true;
  CountSupportDofs2D(job);
  ASSERT_EQ(job.NodalLoads.size(), 2u);
  for (const auto& row : job.NodalLoads) EXPECT_EQ(row.size(), 3u * 5 + 1);
  EXPECT_EQ(job.NodalLoads[0][4], 7.0);
  EXPECT_EQ(job.NodalLoadCounts[0], 1);

  job.CalculateShearWalls = false;  // walls not calculated: the frame's DOFs only
  EXPECT_EQ(DofCount2D(job), 6);
  job.CalculateShearWalls = true;  // nor before the meshes are merged
  job.WallMeshMerged = false;
  EXPECT_EQ(DofCount2D(job), 6);
}

TEST(CountSupportDofs2D, GrowsShortArraysWithFreeNodesAndRigidEnds) {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BeamNodes = {{1, 2}};
  job.NodeCoords.resize(2);
  CountSupportDofs2D(job);  // no supports, stiffness rows or loads given at all
  EXPECT_EQ(job.DivisionCount, 0);
  EXPECT_EQ(job.HingeCount, 0);
  ASSERT_EQ(job.NodeSupports.size(), 3u);
  EXPECT_EQ(job.NodeSupports[2][0], Free);
  ASSERT_EQ(job.BeamEndStiffness2D.size(), 2u);
}

}  // namespace
}  // namespace quorv::support_dofs_2d_test
