// The per-beam result store of a 2D job, filled from the end forces the last
// 2D calculation left in the system matrix, so that plots, checks and
// reports read them per case and beam.
#pragma once

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Sizes the store for BaseCaseCount cases and BeamCount beams (a shortage of
// memory halts) and copies the six end forces of every case and beam, in the
// order the 2D report appended them: N, V, M at node I, then at node J.
void FillBeamResultStore2D(const Job& job, Results& results, UserInterface& ui);

}  // namespace quorv
