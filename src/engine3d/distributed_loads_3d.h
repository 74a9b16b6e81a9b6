// Linearly varying loads along whole 3D beams, in local or global axes,
// acting at a distance from the shear centre.
#pragma once

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The equivalent end loads of every distributed load of every base case;
// beams on an elastic foundation take the foundation path.
void AddDistributedLoads3D(const Job& job, Results& r, UserInterface& ui);

}  // namespace quorv
