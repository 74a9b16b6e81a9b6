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
// description, the Eurocode 3 shape with its strong-axis flags and
// dimensions, the adjusted mark and the list extreme flags; in 3D the
// area, torsion and warping constants, Iy, Iz, the two plastic/elastic
// ratios and the five moduli (six extreme flags); in 2D the area, inertia,
// the two moduli, the plastic/elastic ratio and the out-of-plane inertia
// (with the torsion inertia under the timber check; four extreme flags).
// Every other beam loses the adjusted mark and the extreme flags an earlier
// run left. Sets state.JobSaved to false when a beam was copied or a mark
// cleared. Returns the number of beams copied.
std::int32_t WriteAdjustedSectionsBack(Job& user, const Job& calc, ProgramState& state);

}  // namespace quorv
