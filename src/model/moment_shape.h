// The shape of a moment line along a beam, as the buckling checks of
// steel beams choose their moment factors by it: "A" one straight line;
// "D" or "E" two straight halves with a kink at the middle place (a point
// load), "B" or "C" any other line (a distributed load). "B" and "D" when
// both end values are significant, "C" and "E" when one is not. A value is
// significant when it exceeds 5 % of the largest absolute value. The same
// rule serves the 2D moment and both bending moments of a 3D beam.
#pragma once

#include <cstdint>
#include <vector>

#include "model/job.h"

namespace quorv {

struct TMomentShape {
  char Letter = 'A';
  // The largest |value| of the line, in the user's units, and converted to
  // N mm (metric systems) or lb in (imperial systems).
  double ShapeMaxMoment = 0.0;
  double ShapeMaxMomentConverted = 0.0;
};

// The shape of `values` at places 0..count (places beyond the array are not
// read). A count below 1 is one straight line: "A", with the largest value
// of place 0 (0 without places).
TMomentShape ClassifyDistributionShape(const TUnitSystem& units, std::int32_t count,
                                       const std::vector<double>& values);

}  // namespace quorv
