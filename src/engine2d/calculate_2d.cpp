#include "engine2d/calculate_2d.h"

#include <algorithm>

#include "engine2d/band_solver_2d.h"
#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/plot_info_file_2d.h"
#include "engine2d/result_report_2d.h"
#include "model/atomic_file.h"
#include "model/finite_values.h"
#include "model/localized_texts.h"
#include "model/support_dofs_2d.h"
#include "reports/output_viewer.h"

namespace quorv {

bool SolutionStaysFinite2D(const Job& job, const Results& r) {
  const TEngineState2D& e = r.Engine2D;
  if (!(AllFinite(e.Displacements2D) && AllFinite(r.BeamEndForces) && AllFinite(e.KeptEndLoads)))
    return false;
  const double largest =
      std::max({LargestMagnitude(e.Displacements2D), LargestMagnitude(r.BeamEndForces),
                LargestMagnitude(e.KeptEndLoads)});
  return CombinationsStayFinite(job.CombinationFactors, largest);
}

void Calculate2D(Job& job, ProgramState& state, UserInterface& ui, std::string& OutputFileName,
                 bool& Failed, bool FinalPass, const ResultStages2D& stages) {
  TEngineState2D& e = state.results.Engine2D;
  Failed = false;
  e.Failed = false;
  e.ResetDue = false;
  e.ElementFailed = false;
  e.MechanismFormed = false;
  e.IterationCount = 0;
  e.NodeCountAtStart = job.NodeCount;
  e.BeamCountAtStart = job.BeamCount;

  if (PlasticSpringsPresent2D(job)) InitPlasticSpringState2D(job, state.results);
  AllocDisplacements2D(job, state.results);
  if (!(job.FailureCalculation && e.UltimateLoadStep != 0)) CountSupportDofs2D(job);
  AllocStiffnessMatrix2D(job, state, ui);
  if (e.Failed) {
    Failed = true;
    return;
  }

  bool solved = IterateSolution2D(job, state, ui) && !e.Failed && !e.ElementFailed;
  if (solved && !SolutionStaysFinite2D(job, state.results)) {
    ui.Show(MessageKind::Error, TextResultsNotFinite, Text(TextResultsNotFinite));
    e.Failed = true;
    solved = false;
  }

  const bool wanted = (!job.FailureCalculation && !e.MechanismFormed) ||
                      (job.FailureCalculation && e.FinalUltimateStep) || e.DesignChanged;
  if (solved && wanted) {
    const bool named = !OutputFileName.empty();
    if ((e.DesignChanged && !FinalPass) || !named) {
      if (stages.ComputeResultsSilent2D)
        stages.ComputeResultsSilent2D(job, state, ui);
      else
        ComputeResultsSilent2D(job, state, ui);
    } else if (stages.WriteResults2D) {
      stages.WriteResults2D(job, state, ui);
    } else {
      WriteResults2D(job, state, ui, OutputFileName, FinalPass, e.Failed, stages.Report);
    }
    // A report that could not be written ends the run as failed: nothing
    // more is written or shown.
    if (named && !e.Failed) {
      if (stages.WritePlotInfoFile)
        stages.WritePlotInfoFile(job, state, ui, OutputFileName);
      else
        WritePlotInfoFile(job, state, ui, OutputFileName);
      if (!job.DesignOption.SwitchedOn || !job.StressCalculation ||
          (FinalPass && e.DesignChanged)) {
        // The run's report is put in place whole before it is shown.
        PublishStagedOutput(OutputFileName);
        if (stages.ShowOutputFile)
          stages.ShowOutputFile(job, state, ui, OutputFileName);
        else
          ShowOutputFile(job, state, ui, OutputFileName);
      }
    }
  }
  e.SavedFailureCaseLoads.clear();
  e.SavedFailureCaseLoads.shrink_to_fit();
  Failed = e.Failed;
}

}  // namespace quorv
