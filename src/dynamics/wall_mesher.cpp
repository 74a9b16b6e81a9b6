/*
 * Turns a wall's outline and holes, given as closed lists of frame node numbers, into the points,
 * sides and hole seeds the triangulation takes, and stores the resulting mesh in the job. Input is
 * checked on the way, and the first problem found becomes the failure code. Node numbers are
 * tested for range before coordinates are read, because the point lookup itself does not check
 * them. The area and centroid helpers share one sign convention: clockwise polygons are positive.
 */
#include "dynamics/wall_mesher.h"

#include <algorithm>
#include <cmath>

#include "dynamics/wall_triangulation.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

CgalWallMesher& ProgramWallMesher() {
  // Built on the first call and shared by all callers, so a MeshShown set through one reference
  // applies to the others.
  static CgalWallMesher mesher;
  return mesher;
}

namespace {

using Pt = std::array<double, 2>;

Pt NodePoint(const Job& job, std::int32_t node) {
  const auto& c = job.NodeCoords[static_cast<std::size_t>(node - 1)];
  return {c[0], c[1]};
}

// The distinct entries of a closed polygon (the closing repeat left out).
std::int32_t OpenCount(const TypeKnopenSchijven& p) {
  // A Count of 5 gives 4 corners. Count is capped by the size of Nodes, and an empty polygon gives
  // 0 instead of -1.
  return std::max<std::int32_t>(0, std::min<std::int32_t>(p.Count, static_cast<std::int32_t>(p.Nodes.size())) - 1);
}

bool NodesInRange(const Job& job, const TypeKnopenSchijven& p) {
  const std::int32_t nodes = std::min<std::int32_t>(job.NodeCount, static_cast<std::int32_t>(job.NodeCoords.size()));
  for (std::int32_t i = 0; i < OpenCount(p); ++i) {
    const std::int32_t n = p.Nodes[static_cast<std::size_t>(i)];
    if (n < 1 || n > nodes) return false;
  }
  return true;
}

double SignedArea(const std::vector<Pt>& pts) {
  double sum = 0.0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Pt& a = pts[i];
    const Pt& b = pts[(i + 1) % pts.size()];
    // For the clockwise unit square (0, 0), (0, 1), (1, 1), (1, 0) only the side from (1, 1) to
    // (1, 0) adds anything: (1 + 1) * (1 - 0) / 2 = 1.
    sum += (a[0] + b[0]) * (a[1] - b[1]) / 2.0;
  }
  return sum;
}

std::vector<Pt> PolygonPoints(const Job& job, const TypeKnopenSchijven& p) {
  std::vector<Pt> pts;
  for (std::int32_t i = 0; i < OpenCount(p); ++i) pts.push_back(NodePoint(job, p.Nodes[static_cast<std::size_t>(i)]));
  return pts;
}

// Counts the sides crossed by a ray towards larger x; an odd number means inside. The first
// comparison also rules out horizontal sides, which would divide by zero. Points on a side can
// come out either way, so callers ask OnBoundary as well.
bool Inside(const std::vector<Pt>& poly, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt& a = poly[i];
    const Pt& b = poly[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
      inside = !inside;
  }
  return inside;
}

bool OnBoundary(const std::vector<Pt>& poly, const Pt& p) {
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Pt& a = poly[i];
    const Pt& b = poly[(i + 1) % poly.size()];
    const double cross = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
    const double scale = std::hypot(b[0] - a[0], b[1] - a[1]) * std::hypot(p[0] - a[0], p[1] - a[1]);
    // Relative to both lengths, so the tolerance is an angle and does not depend on the wall's
    // size. At corner a both values are 0 and the point passes on to the range test.
    if (std::abs(cross) > 1e-12 * scale) continue;
    if (p[0] >= std::min(a[0], b[0]) && p[0] <= std::max(a[0], b[0]) && p[1] >= std::min(a[1], b[1]) &&
        p[1] <= std::max(a[1], b[1]))
      return true;
  }
  return false;
}

// Centre of area by trapezoids under the sides (horizontal sides add nothing).
bool Centroid(const std::vector<Pt>& pts, double& x, double& y) {
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const double x1 = pts[i][0], y1 = pts[i][1];
    const double x2 = pts[(i + 1) % pts.size()][0], y2 = pts[(i + 1) % pts.size()][1];
    if (y1 == y2) continue;
    area += (x1 + x2) * (y1 - y2) / 2.0;
    sx += (y1 - y2) * (x1 * x1 + x1 * x2 + x2 * x2) / 6.0;
    sy += (y1 - y2) * (y1 * (2.0 * x1 + x2) + y2 * (x1 + 2.0 * x2)) / 6.0;
  }
  // Without area there is no centre, and x and y stay as they were. Otherwise the orientation does
  // not matter, as the sums change sign together.
  if (area == 0.0) return false;
  x = sx / area;
  y = sy / area;
  return true;
}

int CheckPolygon(const std::vector<Pt>& pts) {
  if (pts.size() < 3) return WallMeshDegenerate;
  double minX = pts[0][0], maxX = minX, minY = pts[0][1], maxY = minY;
  for (const Pt& p : pts) {
    if (!std::isfinite(p[0]) || !std::isfinite(p[1])) return WallMeshDegenerate;
    minX = std::min(minX, p[0]);
    maxX = std::max(maxX, p[0]);
    minY = std::min(minY, p[1]);
    maxY = std::max(maxY, p[1]);
  }
  const double extent = std::max(maxX - minX, maxY - minY);
  // The limit grows with the square of the size: an extent of 10 needs more than 1e-10. The
  // negation also refuses a NaN.
  if (!(std::abs(SignedArea(pts)) > 1e-12 * extent * extent)) return WallMeshDegenerate;
  return WallMeshOk;
}

// Builds the mesher's input, or says why the wall cannot be meshed.
int BuildDomain(Job& job, int wall, WallDomain& d) {
  const auto w = static_cast<std::size_t>(wall - 1);
  const TypeKnopenSchijven& outline = job.WallOutlines[w];
  const std::vector<TypeKnopenSchijven>& holes = job.WallHoles[w];
  if (!NodesInRange(job, outline)) return WallMeshNodeOutOfRange;
  for (const auto& hole : holes)
    if (!NodesInRange(job, hole)) return WallMeshNodeOutOfRange;

  const std::vector<Pt> outer = PolygonPoints(job, outline);
  if (int code = CheckPolygon(outer); code != WallMeshOk) return code;
  d.Points = outer;
  d.OutlineCount = static_cast<std::int32_t>(outer.size());
  for (const auto& hole : holes) {
    const std::vector<Pt> inner = PolygonPoints(job, hole);
    if (int code = CheckPolygon(inner); code != WallMeshOk) return code;
    // Each hole corner must lie strictly within the outline; touching it counts as crossing.
    for (const Pt& p : inner)
      if (OnBoundary(outer, p) || !Inside(outer, p[0], p[1])) return WallMeshCrossingSides;
    double sx = 0.0, sy = 0.0;
    if (!HoleSeedPoint(job, hole, sx, sy)) return WallMeshDegenerate;
    // Seeds and counts are added together, so entry i of both belongs to the same hole.
    d.HoleSeeds.push_back({sx, sy});
    d.HoleCounts.push_back(static_cast<std::int32_t>(inner.size()));
    d.Points.insert(d.Points.end(), inner.begin(), inner.end());
  }
  // Sorting a copy brings equal points together while d.Points keeps the order the side indices
  // rely on. This also finds a point shared by two holes.
  std::vector<Pt> sorted = d.Points;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return WallMeshRepeatedPoint;

  // Each polygon closes on its own first point.
  auto addSides = [&d](std::int32_t first, std::int32_t count) {
    // An outline of 4 points gives 0-1, 1-2, 2-3, 3-0; a hole of 3 then starts at 4 and gives 4-5,
    // 5-6, 6-4.
    for (std::int32_t k = 0; k < count; ++k) d.Sides.push_back({first + k, first + (k + 1) % count});
  };
  addSides(0, d.OutlineCount);
  std::int32_t first = d.OutlineCount;
  for (std::int32_t count : d.HoleCounts) {
    addSides(first, count);
    first += count;
  }
  d.MaxEdge = WallMaxEdgeLength(WallMaxTriangleArea(job, wall));
  return WallMeshOk;
}

}  // namespace

double PolygonArea(const Job& job, const TypeKnopenSchijven& polygon) {
  if (!NodesInRange(job, polygon)) return 0.0;
  const std::vector<Pt> pts = PolygonPoints(job, polygon);
  return pts.size() < 3 ? 0.0 : SignedArea(pts);
}

// The wall must have an entry in WallOutlines; the index is not checked here.
double OutlineArea(const Job& job, int wall) {
  return std::abs(PolygonArea(job, job.WallOutlines[static_cast<std::size_t>(wall - 1)]));
}

void HoleCentroids(const Job& job, int wall, std::vector<double>& x, std::vector<double>& y) {
  x.clear();
  y.clear();
  for (const auto& hole : job.WallHoles[static_cast<std::size_t>(wall - 1)]) {
    // A hole with invalid nodes or no area still gets an entry, (0, 0), so that the lists stay in
    // step with WallHoles.
    double cx = 0.0, cy = 0.0;
    if (NodesInRange(job, hole)) Centroid(PolygonPoints(job, hole), cx, cy);
    x.push_back(cx);
    y.push_back(cy);
  }
}

bool HoleSeedPoint(const Job& job, const TypeKnopenSchijven& hole, double& x, double& y) {
  if (!NodesInRange(job, hole)) return false;
  const std::vector<Pt> pts = PolygonPoints(job, hole);
  if (pts.size() < 3) return false;
  // The inside test alone does not settle points on a side, so both tests are needed. If the
  // centre is refused, x and y already hold it and are replaced only when a corner below succeeds.
  if (Centroid(pts, x, y) && Inside(pts, x, y) && !OnBoundary(pts, {x, y})) return true;
  const double orientation = SignedArea(pts) > 0.0 ? 1.0 : -1.0;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt& a = pts[(i + n - 1) % n];
    const Pt& b = pts[i];
    const Pt& c = pts[(i + 1) % n];
    // SignedArea is positive for clockwise polygons, so a convex corner turns
    // against the positive cross product there.
    const double cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
    // Skips straight and inward corners, whose triangle does not lie in the hole. In a clockwise
    // square, (0, 0), (0, 1), (1, 1) gives cross = -1, so the product is 1 and the corner is
    // tried.
    if (-cross * orientation <= 0.0) continue;
    const double cx = (a[0] + b[0] + c[0]) / 3.0;
    const double cy = (a[1] + b[1] + c[1]) / 3.0;
    if (Inside(pts, cx, cy) && !OnBoundary(pts, {cx, cy})) {
      x = cx;
      y = cy;
      return true;
    }
  }
  return false;
}

double WallMaxTriangleArea(Job& job, int wall) {
  const auto w = static_cast<std::size_t>(wall - 1);
  if (job.WallMeshCoarseness.size() <= w) job.WallMeshCoarseness.resize(w + 1, 0);
  // Zero would divide by zero below. At 6 an outline of area 36 allows triangles up to 36 / 360 =
  // 0.1.
  if (job.WallMeshCoarseness[w] == 0) job.WallMeshCoarseness[w] = 6;
  const double c = job.WallMeshCoarseness[w];
  return OutlineArea(job, wall) / (10.0 * c * c);
}

// Solves the area of an equilateral triangle, sqrt(3) / 4 times the edge squared, for the edge; an
// area of 0.1 gives about 0.48.
double WallMaxEdgeLength(double area) { return std::sqrt(4.0 * area / std::sqrt(3.0)); }

WallMeshOutcome CgalWallMesher::GenerateWallMesh(Job& job, int wall, UserInterface& ui) {
  // Leaves before anything is touched: no message, no callback, and the existing mesh stays.
  if (wall < 1 || wall > job.ShearWallCount) return WallMeshOutcome::Failed;
  // The merged node indices belong to the previous mesh, so WallSideSupports must not use them
  // until the next merge.
  job.WallMeshMerged = false;
  const auto w = static_cast<std::size_t>(wall - 1);
  const auto walls = static_cast<std::size_t>(job.ShearWallCount);
  if (job.WallMeshes.size() < walls) job.WallMeshes.resize(walls);
  if (job.WallOutlines.size() < walls) job.WallOutlines.resize(walls);
  if (job.WallHoles.size() < walls) job.WallHoles.resize(walls);
  // Taken after the resize above, which could move the meshes and leave the reference dangling.
  TypePlotDriehoekenMesh& mesh = job.WallMeshes[w];
  // Brings the hole list to the mesh's HoleCount; added holes are empty and fail the polygon check
  // as degenerate.
  if (mesh.HoleCount > 0) job.WallHoles[w].resize(static_cast<std::size_t>(mesh.HoleCount));

  WallDomain domain;
  WallTriangulation result;
  int code = WallMeshOk;
  try {
    code = BuildDomain(job, wall, domain);
    if (code == WallMeshOk) code = TriangulateWallDomain(domain, result);
  } catch (const std::bad_alloc&) {
    code = WallMeshNoMemory;
  }

  // The old mesh is cleared on failure too, so it cannot outlive the outline it was made for. The
  // side supports are left alone because they are input.
  mesh.CornerCount = 6;
  mesh.Points.clear();
  mesh.Triangles.clear();
  mesh.Segments.clear();
  mesh.SegmentMarkers.clear();
  if (code == WallMeshOk) {
    mesh.Points.reserve(result.Points.size());
    for (const auto& p : result.Points) mesh.Points.push_back({p[0], p[1]});
    mesh.Triangles = std::move(result.Triangles);
    mesh.Segments = std::move(result.Segments);
    mesh.SegmentMarkers = std::move(result.SegmentMarkers);
  }
  mesh.PointCount = static_cast<std::int32_t>(mesh.Points.size());
  mesh.TriangleCount = static_cast<std::int32_t>(mesh.Triangles.size());
  mesh.SegmentCount = static_cast<std::int32_t>(mesh.Segments.size());
  if (code != WallMeshOk)
    ui.Show(MessageKind::Error, TextTriangulationFailed,
            Text(TextTriangulationFailed) + " (" + FormatInt(code, 3) + ")");
  // Runs after success and failure alike, once the counts match the arrays, so the callback sees a
  // consistent mesh.
  if (MeshShown) MeshShown();
  return code == WallMeshOk ? WallMeshOutcome::Meshed : WallMeshOutcome::Failed;
}

}  // namespace quorv
