// Meshing of the shear walls of a 2D job: the entry the job reader and the
// wall windows call for one wall at a time, and the mesher this version
// hands them.
//
// The wall code of the dynamics subsystem speaks of `WallHolesPresent`,
// `BeamCountBeforeMerge` and `NodeCountBeforeMerge`; in this program they are
// the job's `WallMeshesGenerated`, `BeamCountBeforeWalls` and
// `NodeCountBeforeWalls`.
#pragma once

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

enum class WallMeshOutcome {
  Meshed,        // the wall's record of WallMeshes holds its mesh
  Failed,        // the triangulation failed; the mesher has said so
  NotAvailable,  // this version cannot mesh walls; nothing was changed
};

class WallMesher {
 public:
  virtual ~WallMesher() = default;

  // Meshes wall `wall` (1-based) from its outline (WallOutlines), its holes
  // (WallHoles) and its coarseness (WallMeshCoarseness, 0 taken as 6) into
  // the points, triangles and boundary segments of its WallMeshes record.
  // The record's hole count and segment supports belong to the job data and
  // are kept.
  virtual WallMeshOutcome GenerateWallMesh(Job& job, int wall, UserInterface& ui) = 0;
};

// The mesher of this version: it meshes nothing, changes nothing and answers
// NotAvailable, so that walls are read and written back unchanged.
class UnavailableWallMesher final : public WallMesher {
 public:
  WallMeshOutcome GenerateWallMesh(Job& job, int wall, UserInterface& ui) override;
};

// The mesher the program hands the job reader.
WallMesher& ProgramWallMesher();

}  // namespace quorv
