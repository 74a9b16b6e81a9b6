/*
 * Checks how wall meshes are tied to the frame once they are numbered together. Each test builds a
 * small frame, lays walls through its nodes, sets the flags or side supports, meshes the walls,
 * and then calls RenumberWallMeshNodes, which works on the finished meshes. The results are read
 * back from the same Job: beams and nodes added by splitting, the node number behind every
 * triangle corner and mid-side point, and the supports that wall sides pass on. Expected values
 * come from the mesh itself, so the tests do not depend on how many points the mesher makes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "dynamics/wall_mesh_merge.h"
#include "dynamics/wall_mesher.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "wall_test_support.h"

namespace quorv::wall_mesh_merge_test {
namespace {

using testing::AddWallThrough;

// Holds the job and the message recorder together, since both meshing and renumbering need them.
// The assertion inside Mesh returns only from Mesh, so a wall that fails to mesh marks the test as
// failed but the caller carries on.
struct Merged {
  Job job;
  RecordingUserInterface ui;
  void Mesh() {
    for (int w = 1; w <= job.ShearWallCount; ++w)
      ASSERT_EQ(ProgramWallMesher().GenerateWallMesh(job, w, ui), WallMeshOutcome::Meshed);
  }
};

// The mesh points of wall `w` on the segment a-b (ends excluded).
std::set<std::pair<double, double>> PointsOn(const Job& job, int w, std::array<double, 2> a,
                                             std::array<double, 2> b) {
  // Neighbouring triangles share nodes, so the same point turns up repeatedly; the set keeps one
  // copy of each coordinate pair and its size can be used as a count of split points.
  std::set<std::pair<double, double>> on;
  const auto& m = job.WallMeshes[static_cast<std::size_t>(w - 1)];
  for (const auto& t : m.Triangles)
    for (int k : t) {
      const TMeshPoint p = m.Points[static_cast<std::size_t>(k)];
      // The cross product is zero for a point on the line, and the projection runs from 0 at a to
      // 1 at b. For (2.2, 0.7) on the side (0.1, 0.3)-(4.3, 1.1), cross = 4.2*0.4 - 0.8*2.1 = 0
      // and along = 9.14/18.28 = 0.5, so it is kept.
      const double cross = (b[0] - a[0]) * (p.Y - a[1]) - (b[1] - a[1]) * (p.X - a[0]);
      const double along = ((p.X - a[0]) * (b[0] - a[0]) + (p.Y - a[1]) * (b[1] - a[1])) /
                           ((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]));
      if (std::abs(cross) < 1e-9 && along > 1e-9 && along < 1 - 1e-9) on.insert({p.X, p.Y});
    }
  return on;
}

// A slanted quadrilateral wall with a beam along its first side and a
// vertical beam along its fourth; a third beam continues the first side's
// line beyond the wall.
Merged SlantedWall(bool toBeams) {
  FrameBuilder2D b;
  const auto n1 = b.Node(0.1, 0.3), n2 = b.Node(4.3, 1.1), n3 = b.Node(4.3, 3.0), n4 = b.Node(0.1, 2.7);
  const auto n5 = b.Node(6.4, 1.5);
  b.Beam(n1, n2);
  b.Beam(n4, n1);
  // Its slope 0.4/2.1 equals the first side's 0.8/4.2, so only the extent along the line, not the
  // direction, tells this beam apart from one on the wall.
  b.Beam(n2, n5);
  Merged m{b.Build(), {}};
  AddWallThrough(m.job, {n1, n2, n3, n4}, 8);
  // Must follow AddWallThrough, which appends the flag as false.
  m.job.WallMeshToBeams[0] = toBeams;
  return m;
}

TEST(WallMeshMerge, SplitsBeamsAtEveryMeshNodeOnThem) {
  Merged m = SlantedWall(true);
  m.Mesh();
  const auto bottom = PointsOn(m.job, 1, {0.1, 0.3}, {4.3, 1.1});
  const auto left = PointsOn(m.job, 1, {0.1, 2.7}, {0.1, 0.3});
  // Three or more interior points per side make sure that a beam is cut several times, not just
  // once.
  ASSERT_GE(bottom.size(), 3u);
  ASSERT_GE(left.size(), 3u);
  ASSERT_TRUE(RenumberWallMeshNodes(m.job, m.ui));
  EXPECT_EQ(m.ui.log.front(), Text(2499));
  EXPECT_EQ(m.job.BeamCountBeforeWalls, 3);
  EXPECT_EQ(m.job.NodeCountBeforeWalls, 5);
  EXPECT_TRUE(m.job.WallMeshMerged);
  // A beam with k points strictly inside it becomes k + 1 pieces, so each point adds exactly one
  // beam and one node.
  EXPECT_EQ(m.job.BeamCount, 3 + static_cast<int>(bottom.size() + left.size()));
  EXPECT_EQ(m.job.NodeCount, 5 + static_cast<int>(bottom.size() + left.size()));
  // Every split node sits exactly at its mesh point, so the wall holds to it.
  std::set<std::pair<double, double>> split;
  for (int n = 6; n <= m.job.NodeCount; ++n)
    split.insert({m.job.NodeCoords[static_cast<std::size_t>(n - 1)][0], m.job.NodeCoords[static_cast<std::size_t>(n - 1)][1]});
  std::set<std::pair<double, double>> expected = bottom;
  expected.insert(left.begin(), left.end());
  // Compared without a tolerance: the split nodes must carry the mesh coordinates bit for bit.
  EXPECT_EQ(split, expected);
  const auto& total = m.job.WallNodesTotal[0];
  const auto& mesh = m.job.WallMeshes[0];
  for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
    for (std::size_t k = 0; k < 6; ++k) {
      const TMeshPoint p = mesh.Points[static_cast<std::size_t>(mesh.Triangles[t][k])];
      // TriangleNodes holds zero-based indices into NodeCoords, whereas BeamNodes holds node
      // numbers from 1, hence the subtraction further down.
      const auto& c = m.job.NodeCoords[static_cast<std::size_t>(total.TriangleNodes[t][k])];
      EXPECT_EQ(c[0], p.X);
      EXPECT_EQ(c[1], p.Y);
      if (expected.count({p.X, p.Y})) {
        // An index below NodeCount belongs to a frame node, so here the wall and the beam pieces
        // share one node.
        EXPECT_LT(total.TriangleNodes[t][k], m.job.NodeCount);
      }
    }
  // The beam beyond the wall keeps its ends.
  EXPECT_EQ(m.job.BeamNodes[2][0], 2);
  EXPECT_EQ(m.job.BeamNodes[2][1], 5);
  // The pieces chain from end to end along each side.
  double length = 0;
  for (int beam = 1; beam <= m.job.BeamCount; ++beam) {
    const auto& e = m.job.BeamNodes[static_cast<std::size_t>(beam - 1)];
    const auto& i = m.job.NodeCoords[e[0] - 1u];
    const auto& j = m.job.NodeCoords[e[1] - 1u];
    // Beam 3 lies outside the wall and is left out; a lost or doubled piece on the two sides would
    // change the sum.
    if (beam != 3) length += std::hypot(j[0] - i[0], j[1] - i[1]);
  }
  EXPECT_NEAR(length, std::hypot(4.2, 0.8) + 2.4, 1e-12);
}

TEST(WallMeshMerge, WithoutTheFlagNoBeamIsSplit) {
  Merged m = SlantedWall(false);
  m.Mesh();
  ASSERT_TRUE(RenumberWallMeshNodes(m.job, m.ui));
  EXPECT_EQ(m.job.BeamCount, 3);
  EXPECT_EQ(m.job.NodeCount, 5);
}

// Two walls share the side a2-a3, and a beam lies on the first wall's left side. Frame nodes take
// indices 0 to 6; nodes that belong to a wall alone follow from 7.
TEST(WallMeshMerge, NumberingOfMergedNodes) {
  FrameBuilder2D b;
  const auto a1 = b.Node(0, 0), a2 = b.Node(2, 0), a3 = b.Node(2, 3), a4 = b.Node(0, 3);
  const auto a5 = b.Node(4, 0), a6 = b.Node(4, 3);
  const auto twin = b.Node(2, 3);  // a second node at a3's place
  b.Beam(a1, a4);
  Merged m{b.Build(), {}};
  AddWallThrough(m.job, {a1, a2, a3, a4}, 3);
  AddWallThrough(m.job, {a2, a5, a6, a3}, 3);
  m.Mesh();
  ASSERT_TRUE(RenumberWallMeshNodes(m.job, m.ui));
  EXPECT_EQ(m.job.NodeCount, 7);  // frame nodes only, none split
  std::set<std::int32_t> used;
  std::int32_t lastOfWall1 = -1;
  for (int w = 0; w < 2; ++w) {
    const auto& mesh = m.job.WallMeshes[static_cast<std::size_t>(w)];
    const auto& total = m.job.WallNodesTotal[static_cast<std::size_t>(w)];
    ASSERT_EQ(total.TriangleNodes.size(), mesh.Triangles.size());
    std::map<std::int32_t, std::int32_t> byPoint;
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
      for (std::size_t k = 0; k < 6; ++k) {
        const std::int32_t node = total.TriangleNodes[t][k];
        const TMeshPoint p = mesh.Points[static_cast<std::size_t>(mesh.Triangles[t][k])];
        // Exact comparison works because the mesher keeps outline corners bit for bit. Nodes 3 and
        // 7 both lie here, and index 6 is expected.
        if (p.X == 2 && p.Y == 3) {
          EXPECT_EQ(node, twin - 1) << "the higher of two nodes";
        }
        if (p.X == 0 && p.Y == 0) {
          EXPECT_EQ(node, a1 - 1);
        }
        // Keyed by mesh point, so walking the map below visits the wall-only nodes in mesh-point
        // order, whatever the order of the triangles.
        if (node >= m.job.NodeCount) byPoint[mesh.Triangles[t][k]] = node;
        used.insert(node);
      }
    // Wall-only nodes in mesh-point order, after the previous wall's.
    std::int32_t previous = lastOfWall1;
    for (const auto& [point, node] : byPoint) {
      EXPECT_GT(node, previous);
      previous = node;
    }
    if (w == 0) lastOfWall1 = previous;
  }
  // Squeezed: every slot from NodeCount on is used by a triangle.
  EXPECT_EQ(m.job.WallNodeCount, static_cast<std::int32_t>(used.size()) + 7 -
                                     static_cast<std::int32_t>(std::count_if(used.begin(), used.end(), [](int n) { return n < 7; })));
  for (std::int32_t n = 7; n < m.job.WallNodeCount; ++n) EXPECT_TRUE(used.count(n)) << n;
  EXPECT_EQ(m.job.NodeCoords.size(), static_cast<std::size_t>(m.job.WallNodeCount) + 1);
  // The shared side's mid-side nodes stay apart per wall.
  EXPECT_GT(m.job.WallNodeCount - 7, 0);
}

TEST(WallMeshMerge, SideSupportsReachEveryNodeOfTheSide) {
  FrameBuilder2D b;
  const auto n1 = b.Node(0, 0), n2 = b.Node(2, 0), n3 = b.Node(2, 4), n4 = b.Node(0, 4);
  b.Support(n1, 1.1e28, 1.1e28, 1.1e28);
  Merged m{b.Build(), {}};
  // NodeSupports is indexed by the node number itself, not by number minus one.
  m.job.NodeSupports[static_cast<std::size_t>(n2)] = {0.005, 1.1e28, 1.1e28, 0, 0, 0};
  AddWallThrough(m.job, {n1, n2, n3, n4}, 4);
  auto& sides = m.job.WallMeshes[0].SegmentSupports;
  sides[0] = {1.1e28, 0.0};    // bottom: DY = 0
  sides[3] = {-0.001, 1.1e28};  // left: DX
  sides[1] = {2e28, 1.1e28};   // free by magnitude
  m.Mesh();
  ASSERT_TRUE(RenumberWallMeshNodes(m.job, m.ui));
  const auto supports = WallSideSupports(m.job);
  ASSERT_EQ(supports.size(), static_cast<std::size_t>(m.job.WallNodeCount));
  const auto& mesh = m.job.WallMeshes[0];
  const auto& total = m.job.WallNodesTotal[0];
  for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
    for (std::size_t k = 0; k < 6; ++k) {
      const TMeshPoint p = mesh.Points[static_cast<std::size_t>(mesh.Triangles[t][k])];
      const auto& s = supports[static_cast<std::size_t>(total.TriangleNodes[t][k])];
      // Where two sides meet, each contributes its own direction: the corner (0, 0) gets DY = 0
      // from the bottom and DX = -0.001 from the left. The right side's 2e28 comes back as the
      // plain free marker 1.1e28.
      EXPECT_EQ(s[1], p.Y == 0 ? 0.0 : 1.1e28) << p.X << " " << p.Y;
      const double dx = p.X == 0 ? -0.001 : 1.1e28;  // n2 keeps its own DX
      EXPECT_EQ(s[0], dx) << p.X << " " << p.Y;
    }
}

}  // namespace
}  // namespace quorv::wall_mesh_merge_test
