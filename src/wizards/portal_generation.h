// The 3D frame generated from a plane portal drawn in the 2D geometry
// window: the portal repeated along X, Y or Z at a fixed distance, its fixed
// and pinned supports carried over, chosen nodes of successive portals joined
// by connecting beams. The job holds the portal while it is drawn; the frame
// is built in the program's generation store and then given to the job.
#pragma once

#include <cstdint>
#include <vector>

#include "input3d/generation_store_3d.h"
#include "model/job.h"

namespace quorv {

// Own texts of the refusals.
inline constexpr int PortalCountText = 9732;
inline constexpr int PortalStartNodeText = 9733;
inline constexpr int PortalStartBeamText = 9734;
inline constexpr int PortalEmptyText = 9735;

struct PortalGenerationInput {
  std::int32_t Count = 2;       // portals N
  double Distance = 10.0;
  double Start = 0.0;           // coordinate of the first portal
  std::int32_t StartNode = 1;   // s
  std::int32_t StartBeam = 1;   // b
  int Direction = 0;            // 0 along X (Y-Z plane), 1 along Y, 2 along Z
};

enum class PortalOutcome { Generated, BadCount, BadStartNode, BadStartBeam, EmptyPortal, TooLarge };

struct PortalGenerationResult {
  PortalOutcome Outcome = PortalOutcome::Generated;
  std::int32_t NextNode = 1;  // the proposed start node of the next generation
  std::int32_t NextBeam = 1;
  int TextNo = 0;             // the refusal's text, 0 when generated
};

// The portal in the job (its beams first, then `couplingBeams` connecting
// beams whose property rows hold the connecting beams' properties; per node
// number - 1 whether it is joined to the next portal) repeated into the
// store, which is then given to the job. A refusal changes nothing.
PortalGenerationResult GeneratePortals(Job& job, GenerationStore3D& store,
                                       const std::vector<bool>& coupledNodes,
                                       std::int32_t couplingBeams,
                                       const PortalGenerationInput& input);

}  // namespace quorv
