// The shape class of a moment line, by which the buckling checks choose
// their moment factors: 'A' one straight line, 'D' or 'E' two straight
// halves with a kink at the middle place (a point-load shape), 'B' or 'C'
// any other shape (a distributed-load shape); 'B' and 'D' when both end
// values are significant (above 5 % of the largest absolute value).
#pragma once

#include <cstdint>

#include "model/results.h"

namespace quorv {

struct TDistributionShape {
  char Letter = 'A';
  // The largest absolute value of the line over places 0 .. count.
  double MaxAbs = 0.0;
};

// The class of `values` over places 0 .. count (count >= 1, the line at
// least count + 1 long; otherwise the line counts as straight). The middle
// place is count / 2 rounded half to even.
TDistributionShape ClassifyDistributionShape(std::int32_t count, const TKrachtsverdeling& values);

}  // namespace quorv
