// Merging coinciding nodes: data follow their nodes, chains become one node.
#include "jobfile/merge_coincident_nodes.h"

#include <gtest/gtest.h>

#include "model/model_types.h"

namespace quorv::merge_coincident_nodes_test {
namespace {

// The counts are set before the array lengths that follow from them. Coordinates are indexed from
// 0, supports and roll angles from 1. All supports start as FreeMarker, because 0.0 would mean a
// held direction.
Job Nodes(std::initializer_list<std::array<double, 2>> coords, int cases = 1) {
  Job job;
  job.NodeCount = static_cast<int>(coords.size());
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  int n = 0;
  for (const auto& c : coords) {
    job.NodeCoords[n] = {c[0], c[1], 0.0};
    job.NodeSupports[n + 1].fill(FreeMarker);
    job.NodeRollAngle[n + 1] = FreeMarker;
    ++n;
  }
  return job;
}

// (0,0), (1,0), (0.0001,0), (1,1): node 3 lies on node 1.
TEST(MergeCoincidentNodes, DuplicateGoesItsDataWithTheKeptNode) {
  Job job = Nodes({{0, 0}, {1, 0}, {0.0001, 0}, {1, 1}});
  job.BeamCount = 3;
  SetBeamArrayLengths(job);
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {3, 4};
  job.BeamNodes[2] = {2, 4};
  job.NodeSupports[3] = {0.0, 0.0, FreeMarker, FreeMarker, FreeMarker, FreeMarker};  // only node 3
  job.NodeSupports[4][2] = 0.0;
  // A case holds three values per node, so component c of node n is at 3 * (n - 1) + c.
  job.NodalLoads[0][3 * 0 + 1] = -1.0;  // node 1
  job.NodalLoads[0][3 * 2 + 1] = -2.0;  // node 3, added to node 1
  job.NodalLoads[0][3 * 3 + 0] = 5.0;   // node 4, becomes node 3
  job.NodeMasses[2] = {7.0, 0.0, 0, 0};
  // Node 3 goes and node 4 moves up to number 3, so beam {3, 4} must become {1, 3} and beam {2, 4}
  // must become {2, 3}.
  EXPECT_EQ(MergeCoincidentNodes(job), 1);
  ASSERT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.NodeCoords[2], (std::array<double, 3>{1, 1, 0}));
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{2, 3}));
  // Node 1 was free here and node 3 held: the held direction wins, while direction 2, free at
  // both, stays free.
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  EXPECT_EQ(job.NodeSupports[1][2], FreeMarker);
  EXPECT_EQ(job.NodeSupports[3][2], 0.0);
  EXPECT_EQ(job.NodalLoads[0][1], -3.0);
  EXPECT_EQ(job.NodalLoads[0][3 * 2 + 0], 5.0);
  // Three values for each of the three nodes left, plus one extra element: 10.
  EXPECT_EQ(job.NodalLoads[0].size(), 3u * 3 + 1);
  // Masses are indexed from 0, so the 7.0 of node 3 moves from row 2 to row 0.
  EXPECT_EQ(job.NodeMasses[0][0], 7.0);
  EXPECT_EQ(job.CalcSupports[1], job.NodeSupports[1]);
}

// A frame 1 by 1 has tolerance 0.001 per axis.
TEST(MergeCoincidentNodes, AChainBecomesOneNodeWithoutAPhantom) {
  Job chain = Nodes({{0, 0}, {1, 1}, {0.0008, 0}, {0.0016, 0}});
  // Nodes 1, 3 and 4 lie 0.0008 apart in turn, but the ends are 0.0016 apart, beyond the
  // tolerance. They still merge through node 3, at the place of the lowest number.
  EXPECT_EQ(MergeCoincidentNodes(chain), 2);
  ASSERT_EQ(chain.NodeCount, 2);
  EXPECT_EQ(chain.NodeCoords[0][0], 0.0);
  EXPECT_EQ(chain.NodeCoords[1], (std::array<double, 3>{1, 1, 0}));

  // Node 2 has one neighbour 0.0008 to each side; 1 and 3 do not coincide.
  Job middle = Nodes({{0.4992, 0}, {0.5, 0}, {0.5008, 0}, {0, 0}, {1, 1}});
  // The kept place is that of node 1, 0.4992, not the middle of the group. The last two nodes span
  // the 1 by 1 frame and become 2 and 3.
  EXPECT_EQ(MergeCoincidentNodes(middle), 2);
  ASSERT_EQ(middle.NodeCount, 3);
  EXPECT_EQ(middle.NodeCoords[0][0], 0.4992);
  EXPECT_EQ(middle.NodeCoords[1], (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(middle.NodeCoords[2], (std::array<double, 3>{1, 1, 0}));
}

TEST(MergeCoincidentNodes, SpringsAndTyingsFollowTheKeptNode) {
  Job job = Nodes({{0, 0}, {2, 2}, {0, 0}, {0, 0}});
  job.SpringNodeCount = 2;
  job.SpringNodes.resize(2);
  job.SpringNodes.Nodes[1] = 3;  // moves to node 1 (which has none)
  job.SpringNodes.Nodes[2] = 4;  // dropped: node 1 has one now
  job.SpringNodes.Constants[1][1] = 11.0;
  job.TyingCount = 1;
  // Tyings count from 1, so a single one needs length 2.
  job.Tyings.resize(2);
  job.Tyings[1].DependentNode = 4;
  job.Tyings[1].IndependentNode = 2;
  EXPECT_EQ(MergeCoincidentNodes(job), 2);
  // Both spring nodes end up on node 1 and only the first stays; its constant 11.0 shows which one
  // it was.
  EXPECT_EQ(job.SpringNodeCount, 1);
  EXPECT_EQ(job.SpringNodes.Nodes[1], 1);
  EXPECT_EQ(job.SpringNodes.Constants[1][1], 11.0);
  EXPECT_EQ(job.Tyings[1].DependentNode, 1);
  EXPECT_EQ(job.Tyings[1].IndependentNode, 2);
}

TEST(MergeCoincidentNodes, NothingToMergeChangesNothing) {
  Job job = Nodes({{0, 0}, {1, 0}});
  // The whole job is compared, so a change in any field that its equality covers fails the test.
  const Job before = job;
  EXPECT_EQ(MergeCoincidentNodes(job), 0);
  EXPECT_EQ(job, before);
}

}  // namespace
}  // namespace quorv::merge_coincident_nodes_test
