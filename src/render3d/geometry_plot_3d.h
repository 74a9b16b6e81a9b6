// The frame itself, the base of every 3D plot: each visible beam as a
// frame segment between its plot nodes (with its eccentric links), the grid
// of the active lattice plane, and in the geometry plot of a dynamic job
// the concentrated masses as small cubes.
#pragma once

#include "render3d/render_context_3d.h"

namespace quorv {

// The visible beams (blue; green for the alternative colouring; red for a
// beam marked 255), then the lattice grid when a plane is active. With
// RecordOnlyPass3D set the beams only record their end positions.
void DrawFrameLines3D(Render3DContext& ctx, bool alternative);
// The grid of the active lattice plane in silver at its coordinate (in copy
// mode at the coordinate copied from), and in copy mode once more in green
// at the coordinate copied to.
void DrawLatticeGrid3D(Render3DContext& ctx, bool copyMode);
// "Added mass" and twelve maroon edges of a cube round every node with a
// mass value; nothing without masses.
void DrawAddedMasses3D(Render3DContext& ctx);
// Half the edge of a mass cube: 0.0075 of the model diagonal, 5 for 0.
double MassCubeHalfEdge3D(const Render3DContext& ctx);

}  // namespace quorv
