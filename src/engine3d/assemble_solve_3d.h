// The load step, the assembly and the solution of a 3D calculation.
#pragma once

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Adds the loads of every kind to the node vectors of every base case
// (self weight, distributed, temperature, point, arbitrary), assembles
// every beam in number order and solves. The node order, the result arrays
// with the nodal loads and the band must be ready. The job is the
// calculation's copy: the point loads may lengthen their counts. False when
// Err is set.
bool AssembleAndSolve3D(Job& job, Results& r, UserInterface& ui);

}  // namespace quorv
