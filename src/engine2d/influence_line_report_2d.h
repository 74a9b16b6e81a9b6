// The report of a run with influence lines, written into the output file
// after the tied-node solver has solved the three base cases of every cut.
//
// For whoever fills it in: the call comes from WriteResultsCoupled2D after
// one paragraph line, with the output file open for appending (`out`), the
// solved job copy (its cuts and tyings included), Displacements2D holding
// the three cases of influence line k at 3 (k - 1) .. 3 k - 1 (0-based; the
// dependent nodes rebuilt with their imposed jumps), the node order the
// identity, and job.InfluenceSectionsPerBeam as SectionsPerBeam. Nothing is
// appended to the end-force store, so the plot-information file gets the
// count 0. The caller closes the file and writes the closing log lines.
// Return false when the report could not be made (its message shown); the
// run then ends as failed.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// Not available yet in this version: shows text 9024 and returns false.
bool WriteInfluenceLineReport(Job& job, ProgramState& state, UserInterface& ui,
                              OutputTextFile& out, std::int32_t SectionsPerBeam);

}  // namespace quorv
