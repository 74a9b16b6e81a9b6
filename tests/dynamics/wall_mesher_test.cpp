/*
 * Checks the wall mesher and its geometry helpers on small polygons. One parameterised suite
 * meshes sound shapes at several coarsenesses and tests the resulting triangles, mid-side nodes
 * and segments against the input polygons, using area and inside tests written here independently
 * of the mesher. A second suite feeds it broken polygons and expects an error code, an emptied
 * mesh and an untouched neighbouring wall. The remaining tests compare areas, centroids, hole
 * seeds and size limits with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "dynamics/wall_mesher.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "wall_test_support.h"

namespace quorv::wall_mesher_test {
namespace {

using testing::AddWall;
using testing::Polygon;

// Polygons are listed open, without repeating the first point; AddWall closes them when it stores
// the node numbers.
const Polygon kRect4x2 = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
const Polygon kL = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
const Polygon kRect4x3 = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
const Polygon kSquareHole = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
// Its centre of area (1.183, 1.183) lies outside the hole.
const Polygon kLHole = {{0, 0}, {4, 0}, {4, 0.5}, {0.5, 0.5}, {0.5, 4}, {0, 4}};
const Polygon kSquare7 = {{-1.5, -1.5}, {5.5, -1.5}, {5.5, 5.5}, {-1.5, 5.5}};
const Polygon kAcrossY = {{-3, 0}, {2, 0}, {2, 2.5}, {-1, 4}, {-3, 2}};

// Shoelace sum; the absolute value makes it independent of the direction in which the points run.
double Area(const Polygon& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    s += a[0] * b[1] - b[0] * a[1];
  }
  return std::abs(s) / 2;
}

// Even-odd rule: counts the sides crossed by a ray going right from the point. For (1.5, 1.5) in
// kSquareHole only the side at x = 2 is crossed, so it is inside. Horizontal sides fail the first
// condition, which also keeps the division from meeting a zero height.
bool InPolygon(const Polygon& poly, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto& a = poly[i];
    const auto& b = poly[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
      inside = !inside;
  }
  return inside;
}

double DistToSegment(const std::array<double, 2>& a, const std::array<double, 2>& b,
                     const TMeshPoint& p) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  double t = ((p.X - a[0]) * dx + (p.Y - a[1]) * dy) / (dx * dx + dy * dy);
  // Clamping measures a point beyond an end to that end, so a node that overshoots its side is
  // noticed even when it is on the side's line. The two ends must differ, or the division above is
  // by zero.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a[0] + t * dx - p.X, a[1] + t * dy - p.Y);
}

struct MeshCase {
  const char* name;
  Polygon outline;
  std::vector<Polygon> holes;
};

class WallMeshInvariants : public ::testing::TestWithParam<std::tuple<MeshCase, int>> {};

TEST_P(WallMeshInvariants, HoldForEveryTriangleAndSegment) {
  const auto& [c, coarseness] = GetParam();
  Job job;
  const int wall = AddWall(job, c.outline, c.holes, coarseness);
  RecordingUserInterface ui;
  ASSERT_EQ(ProgramWallMesher().GenerateWallMesh(job, wall, ui), WallMeshOutcome::Meshed);
  EXPECT_TRUE(ui.events.empty());
  const TypePlotDriehoekenMesh& m = job.WallMeshes[0];
  // The counts must match the vectors first, because the loops below use both as bounds.
  ASSERT_EQ(m.PointCount, static_cast<int>(m.Points.size()));
  ASSERT_EQ(m.TriangleCount, static_cast<int>(m.Triangles.size()));
  ASSERT_EQ(m.SegmentCount, static_cast<int>(m.Segments.size()));
  ASSERT_EQ(m.SegmentMarkers.size(), m.Segments.size());
  EXPECT_EQ(m.CornerCount, 6);

  // The input points come first, bit for bit.
  std::vector<std::array<double, 2>> input(c.outline);
  std::vector<Polygon> sides_of{c.outline};
  for (const auto& h : c.holes) {
    input.insert(input.end(), h.begin(), h.end());
    sides_of.push_back(h);
  }
  ASSERT_GE(m.PointCount, static_cast<int>(input.size()));
  for (std::size_t i = 0; i < input.size(); ++i) {
    EXPECT_EQ(m.Points[i].X, input[i][0]);
    EXPECT_EQ(m.Points[i].Y, input[i][1]);
  }
  // Every side of every polygon, numbered on from the outline's.
  std::vector<std::array<std::array<double, 2>, 2>> sides;
  // The position in this list plus one is the marker a segment must carry: for the rectangle with
  // the square hole, 1 to 4 are the outline and 5 to 8 the hole.
  for (const auto& poly : sides_of)
    for (std::size_t k = 0; k < poly.size(); ++k) sides.push_back({poly[k], poly[(k + 1) % poly.size()]});

  // The limit uses the full outline area, holes not deducted. The 4 by 2 rectangle at coarseness 6
  // gives 8/360, about 0.022.
  const double maxArea = Area(c.outline) / (10.0 * coarseness * coarseness);
  double holeArea = 0;
  for (const auto& h : c.holes) holeArea += Area(h);
  double total = 0;
  std::map<std::pair<int, int>, int> midOf;
  const auto pt = [&](int i) { return m.Points.at(static_cast<std::size_t>(i)); };
  for (const auto& t : m.Triangles) {
    for (int k : t) ASSERT_TRUE(k >= 0 && k < m.PointCount);
    const TMeshPoint a = pt(t[0]), b = pt(t[1]), d = pt(t[2]);
    // Signed area, positive only for corners in counterclockwise order, so a flipped or flat
    // triangle fails the next check.
    const double area = ((b.X - a.X) * (d.Y - a.Y) - (d.X - a.X) * (b.Y - a.Y)) / 2;
    EXPECT_GT(area, 0.0) << "counterclockwise";
    EXPECT_LE(area, maxArea * (1 + 1e-9));
    total += area;
    const std::array<TMeshPoint, 3> cs = {a, b, d};
    for (int k = 0; k < 3; ++k) {
      const TMeshPoint& p = cs[k];
      const TMeshPoint& q = cs[(k + 1) % 3];
      const TMeshPoint& r = cs[(k + 2) % 3];
      const double angle = std::acos(((q.X - p.X) * (r.X - p.X) + (q.Y - p.Y) * (r.Y - p.Y)) /
                                     (std::hypot(q.X - p.X, q.Y - p.Y) * std::hypot(r.X - p.X, r.Y - p.Y)));
      EXPECT_GE(angle * 180 / std::numbers::pi, 20.7);
      // Nodes 4, 5, 6 in the middle of sides 1-2, 2-3, 3-1, one per edge.
      const TMeshPoint mid = pt(t[static_cast<std::size_t>(3 + k)]);
      // Equality is exact because the midpoint must be computed as the same half sum, not merely
      // lie near it.
      EXPECT_EQ(mid.X, 0.5 * (p.X + q.X));
      EXPECT_EQ(mid.Y, 0.5 * (p.Y + q.Y));
      const int i = t[static_cast<std::size_t>(k)], j = t[static_cast<std::size_t>((k + 1) % 3)];
      // Two neighbouring triangles walk their common edge in opposite directions; ordering the
      // corner pair gives both the same key. The first one stores its mid-side node and the second
      // must name the same one.
      auto [it, added] = midOf.try_emplace(std::minmax(i, j), t[static_cast<std::size_t>(3 + k)]);
      if (!added) {
        EXPECT_EQ(it->second, t[static_cast<std::size_t>(3 + k)]) << "shared mid-side node";
      }
    }
    const double cx = (a.X + b.X + d.X) / 3, cy = (a.Y + b.Y + d.Y) / 3;
    for (const auto& h : c.holes) EXPECT_FALSE(InPolygon(h, cx, cy)) << "triangle in a hole";
  }
  // With every triangle area positive, a gap lowers the total and an overlap raises it. The 4 by 3
  // rectangle with its unit hole must give 11.
  EXPECT_NEAR(total, Area(c.outline) - holeArea, 1e-12 * Area(c.outline));

  // Segments lie on the side their marker names and cover it.
  std::vector<double> covered(sides.size(), 0.0);
  for (std::size_t s = 0; s < m.Segments.size(); ++s) {
    const int marker = m.SegmentMarkers[s];
    ASSERT_TRUE(marker >= 1 && marker <= static_cast<int>(sides.size()));
    const auto& side = sides[static_cast<std::size_t>(marker - 1)];
    const TMeshPoint p = pt(m.Segments[s][0]), q = pt(m.Segments[s][1]);
    EXPECT_LT(DistToSegment(side[0], side[1], p), 1e-9);
    EXPECT_LT(DistToSegment(side[0], side[1], q), 1e-9);
    // Adding up the piece lengths per side shows whether the side is covered from end to end;
    // being near the side would not show a missing piece.
    covered[static_cast<std::size_t>(marker - 1)] += std::hypot(q.X - p.X, q.Y - p.Y);
  }
  for (std::size_t k = 0; k < sides.size(); ++k)
    EXPECT_NEAR(covered[k], std::hypot(sides[k][1][0] - sides[k][0][0], sides[k][1][1] - sides[k][0][1]),
                1e-9)
        << "side " << k + 1;
}

// Five shapes at three coarsenesses give fifteen cases, named like LShapeC6.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallMeshInvariants,
    ::testing::Combine(::testing::Values(MeshCase{"Rectangle", kRect4x2, {}}, MeshCase{"LShape", kL, {}},
                                         MeshCase{"SquareHole", kRect4x3, {kSquareHole}},
                                         MeshCase{"NonConvexHole", kSquare7, {kLHole}},
                                         MeshCase{"AcrossYAxis", kAcrossY, {}}),
                       ::testing::Values(1, 6, 11)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "C" + std::to_string(std::get<1>(info.param));
    });

TEST(WallMeshGeometry, AreaCentroidAndMaximumArea) {
  Job job;
  const int hollow = AddWall(job, kRect4x3, {kSquareHole});
  // The same L serves as outline and hole, so one wall gives both its area of 6 and its centroid.
  // Its parts of area 4 at (2, 0.5) and 2 at (0.5, 2) give x = 9/6 = 1.5 and y = 6/6 = 1.
  const int l = AddWall(job, kL, {kL});
  std::vector<double> x, y;
  HoleCentroids(job, hollow, x, y);
  ASSERT_EQ(x.size(), 1u);
  EXPECT_DOUBLE_EQ(x[0], 1.5);
  EXPECT_DOUBLE_EQ(y[0], 1.5);
  EXPECT_DOUBLE_EQ(OutlineArea(job, l), 6.0);
  // The vectors are reused on purpose of no reset: entry 0 must now belong to this wall's hole, so
  // earlier results have to be replaced, not appended to.
  HoleCentroids(job, l, x, y);
  EXPECT_DOUBLE_EQ(x[0], 1.5);
  EXPECT_DOUBLE_EQ(y[0], 1.0);

  // Straddling the Y axis: the same area as the shifted copy, a shifted centre.
  Polygon shifted = kAcrossY;
  // Moves the whole polygon to the right of the Y axis, its smallest x going from -3 to 7.
  for (auto& p : shifted) p[0] += 10;
  const int across = AddWall(job, kRect4x2, {kAcrossY});
  const int moved = AddWall(job, kRect4x2, {shifted});
  std::vector<double> x2, y2;
  HoleCentroids(job, across, x, y);
  HoleCentroids(job, moved, x2, y2);
  EXPECT_NEAR(x2[0] - x[0], 10.0, 1e-12);
  EXPECT_NEAR(y2[0], y[0], 1e-12);
  // The absolute value is taken because the sign of PolygonArea is not what is being tested.
  EXPECT_NEAR(std::abs(PolygonArea(job, job.WallHoles[2][0])), Area(kAcrossY), 1e-12);
  EXPECT_NEAR(std::abs(PolygonArea(job, job.WallHoles[3][0])), Area(kAcrossY), 1e-12);

  // Coarseness 0 is stored back as 6; A = area / (10 c²).
  Job big;
  const int w = AddWall(big, {{0, 0}, {20, 0}, {20, 18}, {0, 18}}, {}, 0);
  // 20 * 18 / (10 * 36) = 1. This call also performs the write-back checked on the next line, so
  // the order matters.
  EXPECT_DOUBLE_EQ(WallMaxTriangleArea(big, w), 1.0);
  EXPECT_EQ(big.WallMeshCoarseness[0], 6);
  // The side of an equilateral triangle of area 1: the square root of 4/sqrt(3).
  EXPECT_NEAR(WallMaxEdgeLength(1.0), 1.5197, 5e-5);
  big.WallMeshCoarseness[0] = 11;
  EXPECT_DOUBLE_EQ(WallMaxTriangleArea(big, w), 360.0 / 1210);
  big.WallMeshCoarseness[0] = 1;
  EXPECT_DOUBLE_EQ(WallMaxTriangleArea(big, w), 36.0);
}

TEST(WallMeshGeometry, SeedOfNonConvexHoleLiesInsideIt) {
  Job job;
  AddWall(job, kSquare7, {kLHole});
  double x = 0, y = 0;
  std::vector<double> cx, cy;
  HoleCentroids(job, 1, cx, cy);
  EXPECT_NEAR(cx[0], 1.183, 1e-3);
  // First shows that the centroid falls in the wall material, so HoleSeedPoint cannot simply
  // return it and still pass the last check.
  EXPECT_FALSE(InPolygon(kLHole, cx[0], cy[0]));
  ASSERT_TRUE(HoleSeedPoint(job, job.WallHoles[0][0], x, y));
  EXPECT_TRUE(InPolygon(kLHole, x, y));
}

struct FailureCase {
  const char* name;
  Polygon outline;
  std::vector<Polygon> holes;
  int code;
  bool zeroEntry = false;
};

class WallMeshFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WallMeshFailures, GiveTheCodeAndAnEmptyMesh) {
  const FailureCase& c = GetParam();
  Job job;
  const int good = AddWall(job, kRect4x2);
  const int bad = AddWall(job, c.outline, c.holes);
  // Done after AddWall, which stores only valid node numbers; node numbers start at 1, so 0 names
  // no node.
  if (c.zeroEntry) job.WallOutlines[1].Nodes[2] = 0;
  RecordingUserInterface ui;
  ASSERT_EQ(ProgramWallMesher().GenerateWallMesh(job, good, ui), WallMeshOutcome::Meshed);
  // Copies taken before the failing run, to show afterwards that it changes neither the good
  // wall's mesh nor the bad wall's own side supports.
  const TypePlotDriehoekenMesh goodMesh = job.WallMeshes[0];
  const auto supports = job.WallMeshes[1].SegmentSupports;
  EXPECT_EQ(ProgramWallMesher().GenerateWallMesh(job, bad, ui), WallMeshOutcome::Failed);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.events[0].text, Text(3681) + " (  " + std::to_string(c.code) + ")");
  const TypePlotDriehoekenMesh& m = job.WallMeshes[1];
  EXPECT_EQ(m.PointCount, 0);
  EXPECT_EQ(m.TriangleCount, 0);
  EXPECT_EQ(m.SegmentCount, 0);
  // The hole count and side supports are input set with the wall, so they must survive while the
  // generated points, triangles and segments are cleared.
  EXPECT_EQ(m.HoleCount, static_cast<int>(c.holes.size()));
  EXPECT_EQ(m.SegmentSupports, supports);
  EXPECT_EQ(job.WallMeshes[0], goodMesh);
}

// In the bow tie the first and third sides cross at (2.4, 1.2), yet its signed area is 2, so it is
// not caught as a flat outline. A hole wholly outside gives the same code as one that crosses the
// outline.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallMeshFailures,
    ::testing::Values(FailureCase{"ZeroEntry", kRect4x2, {}, 1, true},
                      FailureCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, 2},
                      FailureCase{"TwoEntriesAtOnePoint", {{0, 0}, {4, 0}, {4, 0}, {0, 2}}, {}, 3},
                      FailureCase{"BowTie", {{0, 0}, {4, 2}, {4, 0}, {0, 3}}, {}, 4},
                      FailureCase{"HoleAcrossOutline", kRect4x2, {{{3, 1}, {5, 1}, {5, 1.5}, {3, 1.5}}}, 4},
                      FailureCase{"HoleOutside", kRect4x2, {{{6, 1}, {7, 1}, {7, 1.5}, {6, 1.5}}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WallMeshGeometry, TooFineAMeshIsGivenUp) {
  Job job;
  // Coarseness 2000 limits a triangle to 8/(10 * 2000 * 2000) = 2e-7, so the rectangle would need
  // at least 40 million triangles.
  const int wall = AddWall(job, kRect4x2, {}, 2000);
  RecordingUserInterface ui;
  EXPECT_EQ(ProgramWallMesher().GenerateWallMesh(job, wall, ui), WallMeshOutcome::Failed);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(3681) + " (  5)");
}

}  // namespace
}  // namespace quorv::wall_mesher_test
