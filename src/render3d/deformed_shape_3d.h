// The deformed shape of the 3D frame for the shown base case or
// combination: every shown beam as a chain of short red segments through
// its displaced places, magnified by the window's multiplying factor, a
// dotted marker from each beam end to its displaced point with the
// displacement written there, and the green rigid links of eccentric ends.
// The first picture of a result proposes the factor that makes the largest
// displacement a tenth of the model diagonal; the pass leaves it for the
// window, which shows the shape again at that factor.
#pragma once

#include <cstdint>

#include "render3d/render_context_3d.h"

namespace quorv {

// 0.1 D / dmax, 0 when nothing moves.
double ProposedDisplacementFactor3D(double diagonal, double dmax);

// The content of plot kind 6 (the results and the job they were calculated
// with, as ctx.Distributions is bound).
void DrawDeformedShape3D(Render3DContext& ctx);

}  // namespace quorv
