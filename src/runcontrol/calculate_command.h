// The windowless calculation `quorv --calculate JOB`: read, check, echo and
// calculate one job with the findings and log lines on standard error.
#pragma once

#include <string>
#include <vector>

namespace quorv {

// Whether the arguments (without the program name) ask for it.
bool IsCalculateCommand(const std::vector<std::string>& arguments);

// Runs it; the exit status: 0 completed, 1 the job could not be read or the
// check found an error, 2 the run failed, was refused or is not available.
int RunCalculateCommand(const std::vector<std::string>& arguments);

}  // namespace quorv
