// The 2D per-beam report of the numerical output file: the results per beam
// of the chosen base load cases and combinations, written into the file of
// the report frame for the numerical-output dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"
#include "runcontrol/report_frame.h"

namespace quorv {

struct TBeamEvaluation2D;
class DesignPointChecks2D;

// The unit line of family 1..8 (stress elastic, stress Eurocode 3, moment
// lines, forces only, the three foundation tables, displacements) in the
// job's units, starting with the paragraph mark; empty for a unit number
// outside the ten systems.
std::string UnitLine2D(const TUnitSystem& units, int family);

// Readies the evaluation state and the point checks of a 2D report for
// `division` intervals and `sections` sections (clamped as the writers
// clamp them) and returns the places it prints.
std::vector<std::int32_t> PrepareReportEvaluation2D(const Job& job, TBeamEvaluation2D& s,
                                                    DesignPointChecks2D& checks,
                                                    std::int32_t division,
                                                    std::int32_t sections);

// Writes the 2D per-beam report into `file` for `job` (the calculated copy
// as the writers see it) and the results: head, the chosen base cases and
// combinations of `state`, the dash line and, when last, the closing.
// Opens the file when it is not open yet: a file held by another program
// is refused with the beep and 4081 or 223 (nothing written); a file that
// cannot be created gives 9023. A write that fails gives 9023 and keeps the
// old file. An exception of the writer or the stop request (polled between
// beams) closes what was written and gives 9842.
ReportOutcome WriteBeamResultsReport2D(const Job& job, ProgramState& state, Results& results,
                                       UserInterface& ui, NumericalOutputFile& file,
                                       const std::string& FileName, std::int32_t Sections,
                                       ReportRunPosition position,
                                       const InputEchoEnvironment& env);

}  // namespace quorv
