// Arbitrary (polyline) distributed loads on 3D beams.
//
// A record holds up to ten points (position from the end I, load per unit
// length) at Points[2k] and Points[2k + 1]; segment m runs from point m to
// point m + 1, so there are at most nine. Each segment that advances along
// the beam is cut into 100 strips, each summed as a point load (the
// formulas of point_loads_3d.h) at the strip's centre with the trapezoid
// of the strip as its size.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/loads.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The number of segments a record describes: 0 when every load value is 0,
// else 1 + the entries Points[4], Points[6], .., Points[20] that are not 0,
// at most 9 (a tenth segment would end beyond the stored points).
std::int32_t ArbitraryLoadSegments3D(const WilStaafBelTypN3D& record);

// The equivalent end loads of every arbitrary load of every base case.
void AddArbitraryLoads3D(const Job& job, Results& r, UserInterface& ui);

}  // namespace quorv
