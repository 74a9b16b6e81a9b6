// The fibre stresses of the influence-line report of a 2D job at the
// cross-section of a line: the elastic point routine for a prismatic beam,
// the tapered routines (elastic or plastic, as the job checks) otherwise.
#pragma once

#include "engine2d/influence_line_report_2d.h"

namespace quorv {

// Stresses with a working state of their own for each report.
MakeInfluenceStresses2D DesignInfluenceStresses2D();

}  // namespace quorv
