// Meshing of the shear walls of a 2D job: the entry the job reader and the
// wall windows call for one wall at a time, and the mesher this version
// hands them.
//
// The wall code of the dynamics subsystem speaks of `WallHolesPresent`,
// `BeamCountBeforeMerge` and `NodeCountBeforeMerge`; in this program they are
// the job's `WallMeshesGenerated`, `BeamCountBeforeWalls` and
// `NodeCountBeforeWalls`.
#pragma once

#include <functional>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"
#include "model/wall_mesher_interface.h"

namespace quorv {

inline constexpr int TextTriangulationFailed = 3681;

// Quality six-node triangles: minimum angle about 20.7 degrees, maximum area
// the outline area / (10 c²) for coarseness c. A wall that cannot be meshed
// gets message 3681 with its failure code and an empty mesh.
class CgalWallMesher final : public WallMesher {
 public:
  WallMeshOutcome GenerateWallMesh(Job& job, int wall, UserInterface& ui) override;
  // Called after every generation, so that an open geometry window can fit
  // and redraw the new mesh.
  std::function<void()> MeshShown;
};

// The mesher the program hands the job reader and the wall windows.
CgalWallMesher& ProgramWallMesher();

// Area of the wall's closed outline polygon (holes not subtracted).
double OutlineArea(const Job& job, int wall);
// Signed area of a closed polygon of frame nodes (entries 1..Count - 1).
double PolygonArea(const Job& job, const TypeKnopenSchijven& polygon);
// The centre of area of every hole of the wall.
void HoleCentroids(const Job& job, int wall, std::vector<double>& x, std::vector<double>& y);
// A point strictly inside the hole: its centre of area when that lies inside,
// else the centroid of one of its ears (a non-convex hole may have its centre
// of area outside).
bool HoleSeedPoint(const Job& job, const TypeKnopenSchijven& hole, double& x, double& y);
// The maximum triangle area of the wall; a coarseness of 0 is stored back as 6.
double WallMaxTriangleArea(Job& job, int wall);
// The longest edge a triangle of maximum area `area` may have, when all its
// edges are at most that long.
double WallMaxEdgeLength(double area);

}  // namespace quorv
