// The life cycle of the job: the empty 2D job at start, clearing before
// another job is built or read, and the release at the end of the process.
#pragma once

#include "model/job.h"
#include "model/program_state.h"
#include "model/result_vectors.h"
#include "model/results.h"

namespace quorv {

// Resets every job value and empties every job array, and resets the state
// of the program that a new job must not inherit (results, display flags,
// output choices). Values that outlive a job (the unit system, the job kind,
// the concrete constants, a few calculation settings) are kept.
void ClearJobData(Job& job, ProgramState& state);

// The job half of ClearJobData: what a reader applies to the job it builds
// before that job replaces the open one.
void ClearJobModel(Job& job);

// The program-state half of ClearJobData.
void ClearStateForNewJob(ProgramState& state);

// The state of an empty 2D job: ClearJobData, then a single base load case
// with one-entry load records.
void NewJobDefaults(Job& job, ProgramState& state);

// Releases every array and string of the job and the results (process end).
void FinalizeModel(Job& job, ProgramState& state);

}  // namespace quorv
