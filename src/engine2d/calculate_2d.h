// The 2D calculation driver: one static calculation of a 2D job without
// tyings. The caller has allocated the node and beam result sets and built
// the load vectors of every base case, which fixes the node order in
// Results::Engine2D.Renumbering. The driver works on the job copy the run
// control hands it; after a failure that asks for a reset (ResetDue) the
// caller drops the copy and goes back to the job as entered.
#pragma once

#include <functional>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The stages after the solution, supplied by the end-force, report and
// plot-file code; an empty stage is skipped.
struct ResultStages2D {
  using Stage = std::function<void(Job&, ProgramState&, UserInterface&)>;
  using FileStage =
      std::function<void(Job&, ProgramState&, UserInterface&, const std::string& outputFileName)>;
  // End forces and combinations without a report (inside the design option).
  Stage ComputeResultsSilent2D;
  // The full report appended to the output file.
  Stage WriteResults2D;
  FileStage WritePlotInfoFile;
  FileStage ShowOutputFile;
};

// One pass of the solution: every beam assembled (with the foundation load
// terms), then every base case solved. The iteration of non-linear runs
// builds on it.
void IterateSolution2D(Job& job, ProgramState& state, UserInterface& ui);

// Runs the calculation: the working arrays, the support count (kept in the
// later steps of the ultimate-load search), the band, the solution and, when
// it succeeded and the run asks for results, the stages of `stages`.
// Failed is set when the calculation failed.
void Calculate2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFileName,
                 bool& Failed, bool FinalPass, const ResultStages2D& stages = {});

}  // namespace quorv
