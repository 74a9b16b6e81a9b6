// The merge of the wall meshes into the frame model before a 2D calculation
// with walls: beams split at the mesh nodes on them, mesh nodes at frame
// nodes become those nodes, the other mesh nodes follow the frame nodes, and
// every triangle gets the node indices of the merged model.
#pragma once

#include <array>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

// Own text: a split would need more nodes or beams than a job can number.
inline constexpr int TextWallSplitLimit = 9540;

// Works on the run's copy of the job. Fills BeamCountBeforeWalls,
// NodeCountBeforeWalls, WallNodesTotal, WallNodeCount and the wall-only
// entries of NodeCoords, and sets WallMeshMerged. False (after
// message 9540) when the splits pass the node or beam limit.
bool RenumberWallMeshNodes(Job& job, UserInterface& ui);

// The wall sides' prescribed DX and DY on every merged node (0-based index,
// WallNodeCount entries) that lies on an outline side, from the side's
// SegmentSupports; 1.1e28 where free. A frame node keeps its own prescribed
// components. Walls would float without them: they are entered per side,
// and only here do they reach the nodes.
std::vector<std::array<double, 2>> WallSideSupports(const Job& job);

// The first beam (0-based index) on which point (x, y) lies within 1e-5, or
// -1; `atEnd` tells whether the point is within 1e-5 of one of its ends.
std::int32_t BeamThroughPoint(const Job& job, double x, double y, bool& atEnd);

}  // namespace quorv
