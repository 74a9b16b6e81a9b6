// The only translation unit that sees the geometry library: a conforming
// Delaunay mesh of a wall's polygon domain, turned into six-node triangles.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <new>
#include <unordered_map>
#include <utility>

#include "dynamics/wall_triangulation.h"

namespace quorv {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Delaunay_mesh_vertex_base_2<Kernel>;
using Fb = CGAL::Delaunay_mesh_face_base_2<Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds>;
using Criteria = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;
using Mesher = CGAL::Delaunay_mesher_2<Cdt, Criteria>;
using Point = Cdt::Point;
using VertexHandle = Cdt::Vertex_handle;

using Pt = std::array<double, 2>;

// Even-odd rule: each side that a horizontal ray from the point towards larger x crosses flips the
// answer. The strict test on both ends counts a corner lying on the ray consistently and skips
// horizontal sides, so the division never meets equal y values.
bool InsidePolygon(const std::vector<Pt>& pts, std::int32_t first, std::int32_t count, double x,
                   double y) {
  bool inside = false;
  for (std::int32_t i = 0, j = count - 1; i < count; j = i++) {
    const Pt& a = pts[static_cast<std::size_t>(first + i)];
    const Pt& b = pts[static_cast<std::size_t>(first + j)];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
      inside = !inside;
  }
  return inside;
}

// The projection is clamped to the side's ends, so a point beyond an end is measured to that end:
// from (0,0) to (4,0), the point (6,0) gives t = 1.5, clamped to 1, and a distance of 2. A side of
// zero length counts as the point a.
double DistanceToSide(const Pt& a, const Pt& b, double x, double y) {
  const double dx = b[0] - a[0];
  const double dy = b[1] - a[1];
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0.0 ? ((x - a[0]) * dx + (y - a[1]) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a[0] + t * dx - x, a[1] + t * dy - y);
}

// The faces of the wall: in the mesher's domain and, as a guard against a
// domain the seeds did not describe, inside the outline and outside every hole.
bool FaceOfWall(const WallDomain& d, double cx, double cy) {
  if (!InsidePolygon(d.Points, 0, d.OutlineCount, cx, cy)) return false;
  // Points holds the outline first and then the holes one after another: with 4 outline points and
  // holes of 3 and 5, the holes start at 4 and 7.
  std::int32_t first = d.OutlineCount;
  for (std::int32_t count : d.HoleCounts) {
    if (InsidePolygon(d.Points, first, count, cx, cy)) return false;
    first += count;
  }
  return true;
}

// Numbers the nodes in three runs: input points, points added by refinement, then midside nodes.
// An early return or an exception can leave `out` partly filled; TriangulateWallDomain empties it.
int Triangulate(const WallDomain& d, WallTriangulation& out) {
  Cdt cdt;
  std::vector<VertexHandle> input;
  input.reserve(d.Points.size());
  for (const Pt& p : d.Points) input.push_back(cdt.insert(Point(p[0], p[1])));
  for (const auto& side : d.Sides)
    cdt.insert_constraint(input[static_cast<std::size_t>(side[0])],
                          input[static_cast<std::size_t>(side[1])]);
  // Two input points at one place share a vertex, and the input numbering
  // would no longer hold.
  if (cdt.number_of_vertices() != d.Points.size()) return WallMeshRepeatedPoint;

  // The `false` given to set_seeds marks the seeded regions as the ones to leave unmeshed, so each
  // seed has to lie inside its hole.
  std::vector<Point> seeds;
  for (const Pt& s : d.HoleSeeds) seeds.emplace_back(s[0], s[1]);
  Mesher mesher(cdt, Criteria(0.125, d.MaxEdge));
  mesher.set_seeds(seeds.begin(), seeds.end(), false);
  mesher.init();
  // Refining in single steps lets the point count be checked after each one; a single call for the
  // whole refinement would give no chance to stop at PointCap.
  while (!mesher.is_refinement_done()) {
    mesher.try_one_step_refine_mesh();
    if (cdt.number_of_vertices() > d.PointCap) return WallMeshRefinementFailed;
  }

  // Input points first, in their order and with their own coordinates.
  std::unordered_map<const void*, std::int32_t> index;
  // Vertices are looked up by address, which holds because the triangulation is not changed from
  // here on.
  index.reserve(cdt.number_of_vertices() * 4);
  for (std::size_t i = 0; i < input.size(); ++i) {
    index.emplace(&*input[i], static_cast<std::int32_t>(i));
    out.Points.push_back(d.Points[i]);
  }
  // emplace fails for the input vertices numbered above, so just the added vertices get a new
  // number, equal to their position in Points.
  for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
    if (index.emplace(&*v, static_cast<std::int32_t>(out.Points.size())).second)
      out.Points.push_back({v->point().x(), v->point().y()});
  }

  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> midside;
  // The ordered pair is the key, so two triangles sharing an edge get the same middle node: (7,3)
  // and (3,7) both look up (3,7). Without this, neighbours would not be connected at their
  // midsides.
  auto midNode = [&](std::int32_t a, std::int32_t b) {
    const auto key = std::minmax(a, b);
    auto [it, added] = midside.try_emplace(key, static_cast<std::int32_t>(out.Points.size()));
    if (added) {
      const Pt& pa = out.Points[static_cast<std::size_t>(a)];
      const Pt& pb = out.Points[static_cast<std::size_t>(b)];
      // The new coordinates are worked out before push_back may move the storage that pa and pb
      // refer to.
      out.Points.push_back({0.5 * (pa[0] + pb[0]), 0.5 * (pa[1] + pb[1])});
    }
    return it->second;
  };

  for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
    // Skips the faces the mesher left outside the domain, such as those between a concave outline
    // and its convex hull.
    if (!f->is_in_domain()) continue;
    std::array<std::int32_t, 3> c{};
    double cx = 0.0, cy = 0.0;
    for (int k = 0; k < 3; ++k) {
      c[static_cast<std::size_t>(k)] = index.at(&*f->vertex(k));
      cx += f->vertex(k)->point().x() / 3.0;
      cy += f->vertex(k)->point().y() / 3.0;
    }
    if (!FaceOfWall(d, cx, cy)) continue;
    // The library's faces are counterclockwise.
    out.Triangles.push_back({c[0], c[1], c[2], midNode(c[0], c[1]), midNode(c[1], c[2]),
                             midNode(c[2], c[0])});
    // Edge k of a face lies opposite vertex k, so it runs from corner k+1 to k+2: for k = 0 from
    // c[1] to c[2]. This follows the face's counterclockwise order, which keeps the wall on the
    // left of the segment.
    for (int k = 0; k < 3; ++k) {
      if (!f->is_constrained(k)) continue;
      const std::int32_t a = c[static_cast<std::size_t>((k + 1) % 3)];
      const std::int32_t b = c[static_cast<std::size_t>((k + 2) % 3)];
      const Pt& pa = out.Points[static_cast<std::size_t>(a)];
      const Pt& pb = out.Points[static_cast<std::size_t>(b)];
      const double mx = 0.5 * (pa[0] + pb[0]);
      const double my = 0.5 * (pa[1] + pb[1]);
      // The mesher only splits sides, so the side nearest the sub-edge's
      // middle is the one it came from.
      std::int32_t marker = 1;
      // Markers are side numbers counted from 1, and the strict comparison keeps the lower number
      // when two sides are equally near.
      double best = std::numeric_limits<double>::infinity();
      for (std::size_t j = 0; j < d.Sides.size(); ++j) {
        const double dist = DistanceToSide(d.Points[static_cast<std::size_t>(d.Sides[j][0])],
                                           d.Points[static_cast<std::size_t>(d.Sides[j][1])], mx, my);
        if (dist < best) {
          best = dist;
          marker = static_cast<std::int32_t>(j + 1);
        }
      }
      out.Segments.push_back({a, b});
      out.SegmentMarkers.push_back(marker);
    }
  }
  if (out.Triangles.empty()) return WallMeshDegenerate;
  return WallMeshOk;
}

}  // namespace

// No exception leaves this function: each becomes a result code, with the catch-all last so that
// crossing sides and lack of memory keep their own codes. `out` is emptied at the start and again
// on failure, so a caller sees a complete mesh or an empty one.
int TriangulateWallDomain(const WallDomain& domain, WallTriangulation& out) {
  out = WallTriangulation{};
  int code = WallMeshOk;
  try {
    code = Triangulate(domain, out);
  } catch (const Cdt::Intersection_of_constraints_exception&) {
    code = WallMeshCrossingSides;
  } catch (const std::bad_alloc&) {
    code = WallMeshNoMemory;
  } catch (...) {
    code = WallMeshRefinementFailed;
  }
  if (code != WallMeshOk) out = WallTriangulation{};
  return code;
}

}  // namespace quorv
