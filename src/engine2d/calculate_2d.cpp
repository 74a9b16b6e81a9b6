#include "engine2d/calculate_2d.h"

#include "engine2d/band_solver_2d.h"
#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/support_dofs_2d.h"

namespace quorv {

void IterateSolution2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  e.AssembleMode = true;
  e.LoadTermsMode = true;
  PrepareBeamPass2D(job, state.results);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    AssembleBeamStiffness2D(job, state, ui, b, 0);
    if (e.Failed) return;
  }
  // A foundation element that could not be formed leaves a system without
  // that beam; it is not solved.
  if (e.ElementFailed) return;
  if (SolveSystem2D(job, state, ui)) e.IterationCount = 1;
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

  IterateSolution2D(job, state, ui);

  const bool solved = !e.Failed && !e.ElementFailed && e.IterationCount > 0;
  const bool wanted = (!job.FailureCalculation && !e.MechanismFormed) ||
                      (job.FailureCalculation && e.FinalUltimateStep) || e.DesignChanged;
  if (solved && wanted) {
    auto run = [&](const ResultStages2D::Stage& stage) {
      if (stage) stage(job, state, ui);
    };
    auto runFile = [&](const ResultStages2D::FileStage& stage) {
      if (stage) stage(job, state, ui, OutputFileName);
    };
    if (e.DesignChanged && !FinalPass)
      run(stages.ComputeResultsSilent2D);
    else
      run(stages.WriteResults2D);
    runFile(stages.WritePlotInfoFile);
    if (!job.DesignOption.SwitchedOn || !job.StressCalculation || (FinalPass && e.DesignChanged))
      runFile(stages.ShowOutputFile);
  }
  e.SavedFailureCaseLoads.clear();
  e.SavedFailureCaseLoads.shrink_to_fit();
  Failed = e.Failed;
}

}  // namespace quorv
