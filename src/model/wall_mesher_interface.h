// What the job files and the windows need of a wall mesher: the entry that
// meshes one wall of a 2D job, and the mesher that cannot mesh. The program's
// mesher sits with the wall code (dynamics/wall_mesher.h); a job reader is
// handed the mesher it is to use.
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

// A mesher that meshes nothing, changes nothing and answers NotAvailable;
// tests use it to see walls read and written back untouched.
class UnavailableWallMesher final : public WallMesher {
 public:
  WallMeshOutcome GenerateWallMesh(Job&, int, UserInterface&) override {
    return WallMeshOutcome::NotAvailable;
  }
};

}  // namespace quorv
