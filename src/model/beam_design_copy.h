// Dropping one beam's design data onto another in the beam-property windows:
// which data move depends on the checks the job makes.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

// Copies the section-check data of 2D beam `from` to beam `to` (1-based),
// group by group as the job's check switches select them; nothing when
// StressCalculation is off or a beam number is outside 1..BeamCount.
void CopyBeamDesignData2D(Job& job, std::int32_t from, std::int32_t to);

// The same for a 3D job; nothing when StressCalculation3D is off.
void CopyBeamDesignData3D(Job& job, std::int32_t from, std::int32_t to);

}  // namespace quorv
