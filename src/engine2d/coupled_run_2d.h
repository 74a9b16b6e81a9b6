// One linear static calculation of a 2D job with tied nodes: the solution
// by the tied-node solver, its compact report, the plot-information file
// and the output shown. The caller (the run sequence) has allocated the
// result sets, switched the progress lines on and built the load vectors
// of every base case, whose node order is the identity with tyings. The
// solver works on the run's copy of the job.
#pragma once

#include <string>

#include "engine2d/calculate_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Whether the run goes through the tied-node solver: the job has tyings.
// The entered flag alone is not enough, because it outlives the job that
// set it (a new job keeps it), and a job without tyings belongs to the
// regular solver, which also turns roll axes and drops compressed
// tension-only beams.
inline bool SolvedByTiedSolver2D(const Job& job) { return job.TyingsEntered && job.TyingCount > 0; }

// Failed is set when the system could not be solved (2407 shown, nothing
// appended to the output file, no plot file, nothing shown) or the report
// could not be written; CalculationAborted never survives the call. The
// ShowOutputFile stage, when set, replaces the program's viewer (the
// windowless road shows nothing).
void SolveQuorv2DCoupled(Job& job, ProgramState& state, UserInterface& ui,
                         std::string& OutputFileName, bool& Failed,
                         const ResultStages2D& stages = {});

}  // namespace quorv
