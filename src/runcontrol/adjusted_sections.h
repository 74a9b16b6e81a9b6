// The one place where a calculation changes the user's job: after a
// completed run of the design option the sections it chose are copied from
// the calculation's copy into the job the user entered, which then counts
// as changed. A stopped or failed run writes nothing back.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

// For every beam 1 .. user.BeamCount that the copy marks as adjusted: its
// description, area, torsion and warping constants, Iy, Iz, the two
// plastic/elastic ratios, the five moduli, the Eurocode 3 shape with its
// strong-axis flags and dimensions, the adjusted mark and the six list
// extreme flags (3D). Sets state.JobSaved to false when a beam was copied.
// Returns the number of beams copied.
std::int32_t WriteAdjustedSectionsBack(Job& user, const Job& calc, ProgramState& state);

}  // namespace quorv
