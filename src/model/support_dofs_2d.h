// The support and hinge bookkeeping of a 2D job that the engine, the job
// reader and the connection window renew whenever supports, loads or beam
// ends may have changed.
#pragma once

#include "model/job.h"

namespace quorv {

// Rebuilds `HingeList`/`HingeCount` in beam order: one entry per beam whose
// flexural stiffness is exactly 0 at node I (code 1), at node J (2) or at
// both (3). `BeamEndStiffness2D` is given BeamCount + 1 entries first, new
// ones rigid.
void ListBeamEndReleases2D(Job& job);

// Lists the hinged beam ends, then counts the prescribed degrees of freedom
// (`FixedNodeCount`, `PinnedNodeCount`, `PrescribedComponentCount` and their
// weighted sum `DivisionCount`), sets `EccentricConnectionsPresent`, sizes
// `NodalLoads` to the calculation's degrees of freedom and counts the non-zero
// nodal-load components of every base case into `NodalLoadCounts`.
void CountSupportDofs2D(Job& job);

// Degrees of freedom of the 2D system: three per node of the calculation,
// the wall-only nodes of merged wall meshes included.
std::int64_t DofCount2D(const Job& job);

}  // namespace quorv
