// Temperature loads on 3D beams: a uniform change along the axis and
// gradients across the section in local y and z.
#pragma once

#include "model/job.h"
#include "model/results.h"

namespace quorv {

// The end loads of a restrained beam under the temperature loads of every
// base case, reduced by the end releases of each plane.
void AddTemperatureLoads3D(const Job& job, Results& r);

}  // namespace quorv
