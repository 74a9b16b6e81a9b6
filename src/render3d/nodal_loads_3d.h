// The nodal loads of one base case or combination on the 3D frame: one
// arrow per non-zero force component and one double arrow per non-zero
// moment component at every end node of a shown beam. Forces and moments
// have scales of their own, so that the largest of each family reaches
// 7.5 % of the model diagonal; with the setting to scale over all cases the
// largest is taken over every case of the shown kind, so switching tabs
// keeps one scale.
#pragma once

#include <cstdint>
#include <vector>

#include "render3d/render_context_3d.h"

namespace quorv {

// The 6 NodeCount loads of base case `index` (0-based) or of combination
// `index` (0-based: each member's loads times its factor; a member below 1
// reads as case 1, one beyond BaseCaseCount is left out). Missing rows and
// short rows read as 0.
void CaseNodalLoads3D(const Job& job, bool baseCase, std::int32_t index, std::vector<double>& loads);

// One flag per node number: the node ends a beam shown in this pass.
std::vector<bool> ShownBeamEndNodes3D(const Render3DContext& ctx);

// The earthquake base case carries no static loads: the red notice that
// says so, low on the left of the picture. True when the pass shows that
// case (base cases shown, its tab selected), the notice then drawn.
bool DrawEarthquakeNotice3D(Render3DContext& ctx);

// The content of the nodal-load plot for the pass's shown case; the
// earthquake base case shows only its notice.
void PlotNodalLoads3D(Render3DContext& ctx);

}  // namespace quorv
