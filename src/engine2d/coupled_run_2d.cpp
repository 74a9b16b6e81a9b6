/*
 * Runs the stages of a tied-node calculation in a fixed order: solve, check the numbers, write the
 * report, write the plot file, publish the staged output and show it. A failure in the first three
 * ends the run there with Failed set.
 */
#include "engine2d/coupled_run_2d.h"

#include "engine2d/coupled_report_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "model/atomic_file.h"
#include "model/finite_values.h"
#include "model/localized_texts.h"
#include "reports/output_viewer.h"

namespace quorv {

void SolveQuorv2DCoupled(Job& job, ProgramState& state, UserInterface& ui,
                         std::string& OutputFileName, bool& Failed,
                         const ResultStages2D& stages) {
  Failed = false;
  // The solver clears CalculationAborted again before it returns false.
  if (!SolveCoupledSystem2D(job, state, ui)) {
    Failed = true;
    return;
  }
  if (!SolutionStaysFinite2D(job, state.results)) {
    ui.Show(MessageKind::Error, TextResultsNotFinite, Text(TextResultsNotFinite));
    job.CalculationAborted = false;
    Failed = true;
    return;
  }
  WriteResultsCoupled2D(job, state, ui, OutputFileName, Failed, stages.InfluenceStresses);
  job.CalculationAborted = false;
  if (Failed) return;
  // The result is not tested: a plot file that cannot be written does not keep the report from
  // being shown.
  WritePlotInfoFileCoupled(job, state, ui, OutputFileName);
  // The run's report is put in place whole before it is shown.
  PublishStagedOutput(OutputFileName);
  if (stages.ShowOutputFile)
    stages.ShowOutputFile(job, state, ui, OutputFileName);
  else
    ShowOutputFile(job, state, ui, OutputFileName);
}

}  // namespace quorv
