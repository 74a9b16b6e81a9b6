// Small wall jobs for the mesher, merge and engine tests: frame nodes at the
// given points and one wall whose outline and holes run through them.
#pragma once

#include <array>
#include <vector>

#include "model/job.h"

namespace quorv::testing {

using Polygon = std::vector<std::array<double, 2>>;

inline std::int32_t AddNode(Job& job, double x, double y) {
  job.NodeCoords.resize(static_cast<std::size_t>(job.NodeCount));
  job.NodeCoords.push_back({x, y, 0.0});
  ++job.NodeCount;
  job.NodeCoords.push_back({0.0, 0.0, 0.0});  // the spare entry the job keeps
  return job.NodeCount;
}

inline TypeKnopenSchijven ClosedPolygon(Job& job, const Polygon& pts) {
  TypeKnopenSchijven p;
  for (const auto& pt : pts) p.Nodes.push_back(AddNode(job, pt[0], pt[1]));
  p.Nodes.push_back(p.Nodes.front());
  p.Count = static_cast<std::int32_t>(p.Nodes.size());
  return p;
}

// Appends a wall with the given outline, holes and coarseness; returns its number.
inline int AddWall(Job& job, const Polygon& outline, const std::vector<Polygon>& holes = {},
                   int coarseness = 6) {
  job.ShearWallCount += 1;
  job.CalculateShearWalls = true;
  job.WallOutlines.push_back(ClosedPolygon(job, outline));
  std::vector<TypeKnopenSchijven> hs;
  for (const auto& h : holes) hs.push_back(ClosedPolygon(job, h));
  job.WallHoles.push_back(hs);
  job.WallMeshCoarseness.push_back(coarseness);
  TypePlotDriehoekenMesh mesh;
  mesh.HoleCount = static_cast<std::int32_t>(holes.size());
  mesh.SegmentSupports.assign(outline.size(), {1.1e28, 1.1e28});
  job.WallMeshes.push_back(mesh);
  job.WallMeshToBeams.push_back(false);
  job.WallProperties.push_back({0.2, 3e7, 0.2, 0.0});
  return job.ShearWallCount;
}

}  // namespace quorv::testing

namespace quorv::testing {

// A wall whose outline runs through existing frame nodes (given open; stored closed).
inline int AddWallThrough(Job& job, std::vector<std::int32_t> nodes, int coarseness = 6) {
  nodes.push_back(nodes.front());
  job.ShearWallCount += 1;
  job.CalculateShearWalls = true;
  job.WallOutlines.push_back({static_cast<std::int32_t>(nodes.size()), nodes});
  job.WallHoles.emplace_back();
  job.WallMeshCoarseness.push_back(coarseness);
  TypePlotDriehoekenMesh mesh;
  mesh.SegmentSupports.assign(nodes.size() - 1, {1.1e28, 1.1e28});
  job.WallMeshes.push_back(mesh);
  job.WallMeshToBeams.push_back(false);
  job.WallProperties.push_back({0.2, 3e7, 0.2, 0.0});
  return job.ShearWallCount;
}

}  // namespace quorv::testing
