// Temperature loads on 3D beams: a uniform change along the axis and
// gradients across the section in local y and z. A positive gradient gY
// (gZ) means the +y (+z) face is the warmer one: the free curvature alpha g
// turns the beam towards the cooler face, where a cantilever's tip goes.
#pragma once

#include "model/job.h"
#include "model/results.h"

namespace quorv {

// The end loads of a restrained beam under the temperature loads of every
// base case, reduced by the end releases of each plane.
void AddTemperatureLoads3D(const Job& job, Results& r);

}  // namespace quorv
