// A beam added to a 3D frame (drawn, or copied between lattice planes) starts
// with the properties of the beam numbered just before it.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

// Grows the per-beam property arrays to beam `position` (1-based) and gives
// it the entries of beam position - 1: always the property row, the
// description and the section code; with `copyCheckData` also the check data
// that the job's switches select. Nothing happens for position 1 or less.
// Node pair, hinges, stiffnesses, eccentricities, springs and loads are the
// caller's.
void AppendBeamCopy3D(Job& job, std::int32_t position, bool copyCheckData);

}  // namespace quorv
