#include "dynamics/wall_mesher.h"

namespace quorv {

WallMeshOutcome UnavailableWallMesher::GenerateWallMesh(Job&, int, UserInterface&) {
  return WallMeshOutcome::NotAvailable;
}

WallMesher& ProgramWallMesher() {
  static UnavailableWallMesher mesher;
  return mesher;
}

}  // namespace quorv
