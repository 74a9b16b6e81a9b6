// The earthquake load case of a 3D run has no solution of its own: its end
// forces and displacements are the combined modal response of the modal
// analysis, put into the slot after the base cases.
#pragma once

#include "model/job.h"
#include "model/results.h"

namespace quorv {

// Puts the combined modal response of the job's earthquake data into the
// earthquake slot of the end-force store and of the node displacements:
// end I negated, end J as combined. SystemMatrix is grown when it has no
// room for the slot (a caller that must check the memory does so first).
void PlaceEarthquakeCase3D(const Job& job, Results& r);

}  // namespace quorv
