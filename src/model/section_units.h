// Section dimensions (plate widths, heights, thicknesses) are entered in
// millimetres in SI jobs and in inches in imperial jobs, whatever length
// unit the job itself uses. Values derived from them (a polar moment, an
// area) must be converted to the job's length unit before they meet the
// job's own section properties.
#pragma once

#include "model/job.h"

namespace quorv {

// The factor that turns a section dimension into the job's length unit:
// 0.001 for metres, 1 for millimetres and inches, 1/12 for feet, 1/36 for yards.
double SectionDimensionToJobLength(const TUnitSystem& units);

}  // namespace quorv
