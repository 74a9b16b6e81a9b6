// The result report of a 2D calculation, appended to the output file that
// the input echo has just written: the run heading, the kind of
// calculation, the nodes and beams a plastic run added, the tables of every
// base case, the support-force envelope, the combinations with their
// envelope and the closing line; then the log lines of the run's end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/program_state.h"
#include "model/report_choices.h"
#include "model/report_file.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// Appends the report of the run to OutputFileName and closes the file.
// Failed is set when the file could not be written (the reason has been
// shown); otherwise it is left as the calculation set it.
void WriteResults2D(Job& job, ProgramState& state, UserInterface& ui,
                    const std::string& OutputFileName, bool FinalPass, bool& Failed,
                    const ReportChoices& choices = {});

// Opens OutputFileName for appending, lets `write` put the report into it,
// and closes it. A write that does not reach the file sets Failed and is
// shown (9023 with the system's reason); what was written before it stays.
void AppendReport2D(const std::string& OutputFileName, UserInterface& ui, bool& Failed,
                    const std::function<void(AppendedReport&)>& write);

// The heading lines of a support-force envelope over Count base cases
// (IsBaseCases) or combinations.
void WriteSupportReactionEnvelope2D(const Job& job, OutputTextFile& out, bool IsBaseCases,
                                    std::int32_t Count);

}  // namespace quorv
