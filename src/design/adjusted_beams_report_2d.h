// The block of the 2D design option that tells what it changed, appended to
// the output file ahead of the results of the adjusted frame: the new
// area, inertia and moduli of every adjusted beam, each with a note when
// its section is an extreme of the active design list, and the number of
// iterations; or, when nothing changed, a short statement and the end of
// the file.
#pragma once

#include <cstdint>
#include <string>

#include "engine2d/calculate_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The unit line under the table head; empty for an unknown unit number.
std::string AdjustedBeamsUnitLine2D(const TUnitSystem& units);

// Appends the block; `iterations` is -1 after the single adjustment (no
// count is written). When nothing changed the file is ended and shown. The
// log gets the end-of-run lines. False when the file could not be written
// (reported with text 9023).
bool AdjustedBeamsReport2D(Job& job, ProgramState& state, UserInterface& ui,
                           const std::string& OutputFile, bool designChanged,
                           std::int32_t iterations, const ResultStages2D& stages = {});

// Appends the end of a design run that stops before its final report:
// `reason`, the closing line and the rich-text trailer. False when the
// file could not be written (reported with text 9023).
bool WriteDesignRunEnd2D(const std::string& OutputFile, const std::string& reason,
                         UserInterface& ui);

}  // namespace quorv
