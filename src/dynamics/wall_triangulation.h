// The triangulator behind the wall mesher: a polygon domain with holes in,
// six-node triangles out. Only standard types cross this boundary, so that
// the geometry library stays inside its one translation unit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorv {

struct WallDomain {
  // Outline points first, then every hole's points; they come back first and
  // bit for bit unchanged.
  std::vector<std::array<double, 2>> Points;
  // Polygon sides as point pairs; side j (0-based) has marker j + 1.
  std::vector<std::array<std::int32_t, 2>> Sides;
  // One point strictly inside every hole.
  std::vector<std::array<double, 2>> HoleSeeds;
  // Outline points are Points[0 .. OutlineCount - 1]; each hole's follow,
  // HoleCounts[h] of them.
  std::int32_t OutlineCount = 0;
  std::vector<std::int32_t> HoleCounts;
  // No triangle edge longer than this; B = 0.125 bounds the shape.
  double MaxEdge = 0.0;
  // A refinement that would need more points than this is given up.
  std::size_t PointCap = 200000;
};

struct WallTriangulation {
  std::vector<std::array<double, 2>> Points;
  // Corners counterclockwise, then the mid-side nodes of sides 1-2, 2-3, 3-1.
  std::vector<std::array<std::int32_t, 6>> Triangles;
  std::vector<std::array<std::int32_t, 2>> Segments;
  std::vector<std::int32_t> SegmentMarkers;
};

// The failure codes the mesher reports beside its message.
enum WallMeshCode : int {
  WallMeshOk = 0,
  WallMeshNodeOutOfRange = 1,
  WallMeshDegenerate = 2,
  WallMeshRepeatedPoint = 3,
  WallMeshCrossingSides = 4,
  WallMeshRefinementFailed = 5,
  WallMeshNoMemory = 6,
};

// Meshes the domain; returns WallMeshOk or a failure code (4, 5 or 6) and
// leaves `out` empty on failure. Never throws.
int TriangulateWallDomain(const WallDomain& domain, WallTriangulation& out);

}  // namespace quorv
