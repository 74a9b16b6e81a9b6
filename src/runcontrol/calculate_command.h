// The windowless calculation `quorv --calculate JOB`: read, check, echo and
// calculate one job with the findings and log lines on standard error.
#pragma once

#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "runcontrol/start_options.h"

namespace quorv {

// Whether the arguments (without the program name) ask for it.
bool IsCalculateCommand(const std::vector<std::string>& arguments);

// Runs it; the exit status: 0 completed, 1 the job could not be read or the
// check found an error, 2 the run failed, was refused or is not available.
int RunCalculateCommand(const std::vector<std::string>& arguments);
// The same road for a job already in memory, as if read from `jobFile`
// (its output goes beside it): check, echo, calculate; the same statuses.
// The run takes the job rather than a copy of it.
int CalculateWindowless(Job&& job, ProgramState& state, const std::string& jobFile, bool is3D);

// The options the start dialog shows as it opens on `job` (with its job-side
// effects), the ultimate-load box ticked by the job's FailureCalculation and
// an iteration limit of 0 or less shown as 1000: what the windowless road
// hands to the run, as if OK were pressed at once.
StartDialogFields WindowlessStartOptions(Job& job, ProgramState& state);

// The windowless road has no buttons: `text` without the sentences that tell
// the user to click one.
std::string WithoutButtonSentences(std::string text);

}  // namespace quorv
