// The 2D calculation driver: one static calculation of a 2D job without
// tyings. The caller has allocated the node and beam result sets and built
// the load vectors of every base case, which fixes the node order in
// Results::Engine2D.Renumbering. The driver works on the job copy the run
// control hands it; after a failure that asks for a reset (ResetDue) the
// caller drops the copy and goes back to the job as entered.
#pragma once

#include <functional>
#include <string>

#include "engine2d/influence_line_report_2d.h"
#include "engine2d/solution_iteration_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/report_choices.h"
#include "model/user_interface.h"

namespace quorv {

// The stages after the solution. An empty stage is the program's own
// routine (ComputeResultsSilent2D, WriteResults2D, WritePlotInfoFile,
// ShowOutputFile); a test sets them to see which ran.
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
  // The stresses of the influence-line report (the member checks' point
  // routines, which the engine does not reach); none when empty.
  MakeInfluenceStresses2D InfluenceStresses;
  // The form of the report, which the caller takes from the settings.
  ReportChoices Report;
};

// Whether a solved job's displacements, end forces and kept end loads are
// finite and stay so in its combinations. Overflowing input (values near the
// largest double) solves to infinities or NaN: a run stops with
// TextResultsNotFinite rather than report them as results.
bool SolutionStaysFinite2D(const Job& job, const Results& results);

// Runs the calculation: the working arrays, the support count (kept in the
// later steps of the ultimate-load search), the band, the solution
// (IterateSolution2D) and, when it succeeded and the run asks for results,
// the results: silently inside the design option, else the report; then the
// plot-information file, and the output shown unless a design-option pass
// with stresses is still running. Without an output file name the results
// are computed silently and no file is written or shown. Failed is set when
// the calculation or the report failed.
void Calculate2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFileName,
                 bool& Failed, bool FinalPass, const ResultStages2D& stages = {});

}  // namespace quorv
