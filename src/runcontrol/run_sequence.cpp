#include "runcontrol/run_sequence.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "design/design_passes_2d.h"
#include "design/influence_stresses_2d.h"
#include "dynamics/wall_mesh_merge.h"
#include "dynamics/wall_mesher.h"
#include "engine2d/coupled_run_2d.h"
#include "engine2d/influence_lines_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "model/atomic_file.h"
#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "reports/output_viewer.h"
#include "runcontrol/adjusted_sections.h"
#include "runcontrol/earthquake_road_3d.h"
#include "runcontrol/input_check.h"
#include "runcontrol/input_echo_3d.h"

namespace quorv {

namespace {
// The closing line of an output file whose run ended without results.
constexpr int TextRunWithoutResults = 9255;
}  // namespace

void RunServices::ReportNotAvailable(UserInterface& ui) {
  notAvailableReported_ = true;
  ui.Show(MessageKind::Error, TextCalculationNotAvailable, Text(TextCalculationNotAvailable));
}

// ---- The program's own engines ---------------------------------------------

bool EngineRunServices::WriteInputEcho2D(Job& job, ProgramState& state, UserInterface& ui,
                                         const std::string& outputFile) {
  return quorv::WriteInputEcho2D(job, state, ui, outputFile, echo_);
}

bool EngineRunServices::WriteInputEcho3D(Job& job, ProgramState& state, UserInterface& ui,
                                         const std::string& outputFile) {
  return quorv::WriteInputEcho3D(job, state, ui, outputFile, echo_);
}

bool EngineRunServices::CheckInputAgain2D(Job& job, ProgramState& state, UserInterface& ui) {
  return CheckInput2D(job, state, ui, sink_);
}

bool EngineRunServices::CheckInputAgain3D(Job& job, ProgramState& state, UserInterface& ui) {
  return CheckInput3D(job, state, ui, sink_);
}

bool EngineRunServices::PrepareInfluenceLines(Job& job, ProgramState& state, UserInterface& ui) {
  return quorv::PrepareInfluenceLines(job, state.results, ui);
}

bool EngineRunServices::RenumberWallMeshNodes(Job& job, ProgramState&, UserInterface& ui) {
  return quorv::RenumberWallMeshNodes(job, ui);
}

bool EngineRunServices::BuildLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui,
                                           bool log) {
  return quorv::BuildLoadVectors2D(job, state, ui, log);
}

ResultStages2D EngineStages2D() {
  ResultStages2D stages;
  stages.InfluenceStresses = DesignInfluenceStresses2D();
  return stages;
}

ResultStages2D EngineRunServices::RunStages2D() const {
  ResultStages2D stages = Stages2D;
  stages.Report = ReportChoicesOf(AppSettings());
  return stages;
}

void EngineRunServices::Calculate2D(Job& job, ProgramState& state, UserInterface& ui,
                                    std::string& outputFile, bool& failed, bool finalPass) {
  quorv::Calculate2D(job, state, ui, outputFile, failed, finalPass, RunStages2D());
}

void EngineRunServices::SolveTied2D(Job& job, ProgramState& state, UserInterface& ui,
                                    std::string& outputFile, bool& failed) {
  SolveQuorv2DCoupled(job, state, ui, outputFile, failed, RunStages2D());
}

void EngineRunServices::OptimiseSections2D(Job& job, ProgramState& state, UserInterface& ui,
                                           std::string& outputFile, bool& failed) {
  DesignPassSteps2D steps;
  steps.Stages = RunStages2D();
  quorv::OptimiseSections2D(job, state, ui, outputFile, failed, steps);
}

void EngineRunServices::DesignSections2D(Job& job, ProgramState& state, UserInterface& ui,
                                         std::string& outputFile, bool& failed) {
  DesignPassSteps2D steps;
  steps.Stages = RunStages2D();
  quorv::DesignSections2D(job, state, ui, outputFile, failed, steps);
}

void EngineRunServices::Calculate3D(Job& job, ProgramState& state, UserInterface& ui,
                                    const std::string& outputFile, bool& failed) {
  quorv::Calculate3D(job, state, ui, outputFile, failed, /*StoreOnly=*/false,
                     /*InitArrays=*/true, Stages3D);
}

EigenRunSteps EngineRunServices::EigenSteps(bool threeD) {
  EigenRunSteps steps;
  steps.Report = ReportChoicesOf(AppSettings());
  steps.ShowOutputFile = [this, threeD](Job& job, ProgramState& state, UserInterface& ui,
                                        const std::string& file) {
    const auto& stage = threeD ? Stages3D.ShowOutputFile : Stages2D.ShowOutputFile;
    if (stage)
      stage(job, state, ui, file);
    else
      ShowOutputFile(job, state, ui, file);
  };
  steps.EnableMenuItem = [this](int item) { EnableMenuItem(item); };
  steps.DisableMenuItem = [this](int item) { DisableMenuItem(item); };
  steps.CloseAllChildWindows = [this] { CloseAllChildWindows(); };
  steps.SetMenusForEigenfrequencies = [this] {
    SetMenusForCalculationType(CalculationMenuKind::Eigenfrequencies);
  };
  return steps;
}

// Without a window the run computes at once, as if OK were pressed on the
// mode-count window's first text.
bool EngineRunServices::PrepareEigenfrequencies2D(Job& job, ProgramState& state,
                                                  UserInterface& ui) {
  return RunEigenfrequenciesAtOnce2D(job, state, ui, EigenSteps(false));
}

bool EngineRunServices::RunEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui) {
  return RunEigenfrequenciesAtOnce3D(job, state, ui, EigenSteps(true));
}

bool EngineRunServices::RunEarthquake3D(Job& job, ProgramState& state, UserInterface& ui) {
  return RunEarthquakeRoad3D(job, state, ui, *this, Stages3D, EigenSteps(true));
}

// ---- The sequence -------------------------------------------------------------

void AllocEnvelopeReactions(const Job& job, Results& results) {
  const auto cases = static_cast<std::size_t>(std::max(job.BaseCaseCount, 0));
  const auto combinations = static_cast<std::size_t>(std::max(job.CombinationCount, 0));
  const auto nodes = static_cast<std::size_t>(std::max(job.NodeCount, 0));
  if (job.Is3D()) {
    results.SupportReactionsBase3D.assign(cases, std::vector<std::array<double, 6>>(nodes));
    results.SupportReactionsComb3D.assign(combinations, std::vector<std::array<double, 6>>(nodes));
  } else {
    results.CaseReactions.assign(cases, std::vector<std::array<double, 3>>(nodes));
    results.CombinationReactions.assign(combinations, std::vector<std::array<double, 3>>(nodes));
  }
}

namespace {

// The ultimate-load search ends when its step falls below this.
constexpr double SmallestFactorStep = 0.0001;
// The first step of the search is (upper - lower) / FailureStepDivisions.
constexpr int FailureStepDivisions = 10;

// One OK press: the user's job stays as OK's option reading left it; every
// change of the run lands on the copy `calc_`.
class CalculationRun {
 public:
  CalculationRun(Job& job, ProgramState& state, UserInterface& ui, RunServices& services,
                 RunJob use)
      : job_(job),
        calc_(use == RunJob::Take ? Job(std::move(job)) : Job(job)),
        jobTaken_(use == RunJob::Take),
        state_(state),
        ui_(ui),
        services_(services) {}

  RunResult Go() {
    if (calc_.Is3D()) return calc_.StaticCalculation3D ? LinearRoad3D() : EigenRoad3D();
    if (!calc_.StaticCalculation) return EigenRoad2D();
    if (calc_.GeomNonLinear || calc_.PlasticHinges) return NonLinearRoad2D();
    return LinearRoad2D();
  }

 private:
  Results& results() { return state_.results; }
  TEngineState2D& engine() { return state_.results.Engine2D; }

  void OpenLog() {
    const TimeOfDay start = state_.RunClock.TimeOfDayNow();
    results().RunStartTime = start;
    results().RunStartInstant = state_.RunClock.Seconds();
    OpenCalculationLog(ui_, [start] { return start; });
  }

  bool Echo2D() {
    echoWritten_ = services_.WriteInputEcho2D(calc_, state_, ui_, state_.OutputFileName);
    return echoWritten_;
  }
  bool Echo3D() {
    echoWritten_ = services_.WriteInputEcho3D(calc_, state_, ui_, state_.OutputFileName);
    return echoWritten_;
  }

  void LogFactor() { ui_.AppendLog(Text(3874) + FormatFixed(calc_.NonLinearFactor, 9, 6)); }

  // A run that ends without results: nothing of it is kept.
  RunResult Failed(bool closeDialog, bool releaseSystemMatrix) {
    // The echo stands in the output file without its report: it is closed
    // with a line that says the results are missing.
    if (echoWritten_ && !state_.OutputFileName.empty())
      CloseFailedReport(state_.OutputFileName, Text(TextRunWithoutResults),
                        AppSettings().RtfOutput);
    if (releaseSystemMatrix) FreeMatrixP(results().SystemMatrix);
    if (calc_.Is3D())
      FreeResultSets3D(calc_, results());
    else
      FreeResultSets2D(calc_, results());
    state_.InfluenceLinesPending = false;
    state_.ResultsAvailable = false;
    results().CalculatedJob.reset();
    return {services_.NotAvailableReported() ? RunEnd::NotAvailable : RunEnd::Failed, closeDialog};
  }

  // Closing steps; `completed` is false after a refused repeated check.
  RunResult Close(bool completed, bool staticResults) {
    if (calc_.Is3D())
      services_.CloseWindow3D();
    else
      services_.CloseGeometryWindow2D();
    services_.MRUUpdate(state_.OutputFileName);
    if (completed) {
      if (staticResults) state_.ResultsAvailable = true;
      results().CalculatedJob = std::make_shared<Job>(std::move(calc_));
    }
    if (ui_.StopRequested()) return {RunEnd::Stopped, false};
    services_.ShowFadingNotice();
    return {completed ? RunEnd::Completed : RunEnd::Refused, true};
  }

  // Nothing can fail after this point of a static road: the results count
  // as there before the menus are set, or the result menus stay disabled.
  void EndStatic() {
    state_.ResultsAvailable = true;
    services_.SetMenusForCalculationType(CalculationMenuKind::Static);
    for (int item : {104, 108, 110}) services_.EnableMenuItem(item);
  }

  RunResult LinearRoad2D() {
    if (!Echo2D()) return Failed(true, false);
    if (calc_.InfluenceLineCount > 0 && !services_.PrepareInfluenceLines(calc_, state_, ui_))
      return Failed(true, false);
    OpenLog();
    if (calc_.ShearWallCount > 0 && calc_.CalculateShearWalls &&
        !services_.RenumberWallMeshNodes(calc_, state_, ui_))
      return Failed(true, false);
    if (calc_.ShearWallCount > 0 && calc_.CalculateShearWalls) services_.ShowMergedWallMesh(ui_);
    AllocBeamResultSets(calc_, results(), ui_);
    AllocNodeResultSets(calc_, results(), ui_);
    LogResultArraysAllocated(ui_);
    state_.LogToProgressWindow = true;

    services_.CloseGeometryWindow2D();
    std::string output = state_.OutputFileName;
    bool failed = !services_.BuildLoadVectors2D(calc_, state_, ui_, state_.LogToProgressWindow);
    if (!failed) {
      if (SolvedByTiedSolver2D(calc_))
        services_.SolveTied2D(calc_, state_, ui_, output, failed);
      else
        services_.Calculate2D(calc_, state_, ui_, output, failed, /*finalPass=*/false);
    }
    if (failed) return Failed(true, true);
    const bool design = calc_.DesignOption.SwitchedOn && calc_.StressCalculation;
    if (design) {
      calc_.CalculationAborted = false;
      services_.SetDrawOffscreen(true);
      if (calc_.DesignOption.Recalculation)
        services_.OptimiseSections2D(calc_, state_, ui_, output, failed);
      else
        services_.DesignSections2D(calc_, state_, ui_, output, failed);
      services_.SetDrawOffscreen(false);
      if (failed) return Failed(true, true);
    }
    // The design option's sections reach the user's job only after a run
    // that was not stopped.
    const bool stopped = design && calc_.CalculationAborted;
    if (design && !stopped && !jobTaken_) WriteAdjustedSectionsBack(job_, calc_, state_);
    state_.InfluenceLinesPending = true;
    services_.SetMenusForCalculationType(CalculationMenuKind::Static);
    FreeResultSets2D(calc_, results());
    EndStatic();
    // A tied job's results stand until its input changes.
    if (SolvedByTiedSolver2D(calc_)) services_.DisableCalculationStart();
    RunResult result = Close(true, true);
    if (stopped) result = {RunEnd::Stopped, false};
    return result;
  }

  RunResult LinearRoad3D() {
    if (!Echo3D()) return Failed(true, false);
    services_.CloseWindow3D();
    OpenLog();
    LogResultArraysAllocated(ui_);
    state_.LogToProgressWindow = true;
    services_.ClearWindow3D();
    bool failed = false;
    calc_.CalculationAborted = false;
    services_.Calculate3D(calc_, state_, ui_, state_.OutputFileName, failed);
    if (failed) return Failed(true, true);
    // The design option's sections reach the user's job only after a run
    // that was not stopped.
    const bool stopped = calc_.CalculationAborted;
    if (calc_.DesignOption.SwitchedOn && !stopped && !jobTaken_)
      WriteAdjustedSectionsBack(job_, calc_, state_);
    state_.InfluenceLinesPending = true;
    services_.SetMenusForCalculationType(CalculationMenuKind::Static);
    FreeResultSets3D(calc_, results());
    EndStatic();
    RunResult result = Close(true, true);
    if (stopped) result = {RunEnd::Stopped, false};
    return result;
  }

  // One load step of the non-linear road: false on an engine error. The
  // engine learns of the search's last run from FinalUltimateStep; none of
  // these runs is a pass of the design option.
  bool LoadStep() {
    std::string output = state_.OutputFileName;
    bool failed = !services_.BuildLoadVectors2D(calc_, state_, ui_, state_.LogToProgressWindow);
    if (!failed) services_.Calculate2D(calc_, state_, ui_, output, failed, /*finalPass=*/false);
    return !failed;
  }

  RunResult NonLinearRoad2D() {
    TEngineState2D& e = engine();
    if (calc_.PlasticHinges) {
      const auto beams = static_cast<std::size_t>(std::max(calc_.BeamCount, 0));
      e.SavedEndStiffness2D.assign(beams + 1, {0.0, 0.0, 0.0, 0.0});
      for (std::size_t b = 0; b < beams && b < calc_.BeamEndStiffness2D.size(); ++b) {
        e.SavedEndStiffness2D[b][0] = calc_.BeamEndStiffness2D[b].FlexuralI;
        e.SavedEndStiffness2D[b][2] = calc_.BeamEndStiffness2D[b].FlexuralJ;
      }
    }
    e.MaxHalvings = 20;
    if (!Echo2D()) return Failed(false, false);
    if (calc_.MarkedDeviation) {
      const auto nodes = static_cast<std::size_t>(std::max(calc_.NodeCount, 0));
      calc_.DeviatedCoords.assign(nodes, {0.0, 0.0});
      for (std::size_t n = 0; n < nodes && n < calc_.NodeCoords.size(); ++n) {
        calc_.DeviatedCoords[n] = {calc_.NodeCoords[n][0], calc_.NodeCoords[n][1]};
        if (n < calc_.NodeDeviations.size()) {
          calc_.NodeCoords[n][0] += calc_.NodeDeviations[n][0];
          calc_.NodeCoords[n][1] += calc_.NodeDeviations[n][1];
        }
      }
    }
    calc_.InfluenceLineCount = 0;
    const bool walls = calc_.ShearWallCount > 0 && calc_.CalculateShearWalls;
    // Meshes of the entered corners would not meet the deviated ones.
    if (walls && calc_.MarkedDeviation)
      for (std::int32_t w = 1; w <= calc_.ShearWallCount; ++w)
        if (ProgramWallMesher().GenerateWallMesh(calc_, w, ui_) != WallMeshOutcome::Meshed)
          return Failed(false, false);

    OpenLog();
    // The non-linear road solves walls too: they are merged here as in the
    // linear road, before the result sets are sized for the merged model.
    if (walls && !services_.RenumberWallMeshNodes(calc_, state_, ui_)) return Failed(false, false);
    if (walls) services_.ShowMergedWallMesh(ui_);
    // What an unstable step goes back to: the copy as it stands before the
    // first load step, deviations added and walls merged, so that no job
    // file is read again.
    const Job snapshot = calc_;
    AllocBeamResultSets(calc_, results(), ui_);
    AllocNodeResultSets(calc_, results(), ui_);
    e.UltimateLoadStep = 0;
    e.HalvingCount = 3;
    LogResultArraysAllocated(ui_);
    state_.StructureUnstable = false;
    ui_.AppendLog(Text(3873) + std::to_string(calc_.FailureBaseCase));
    LogFactor();

    const bool search = calc_.FailureCalculation;
    // Every step of the search, the last one included, computes its factor
    // on the model as it stood before the first step: the hinges, freed
    // supports and hinge nodes of an earlier step hold their plastic
    // moments at that step's loads and would carry a later step past its
    // true collapse.
    const auto stepFrom = [&](double factor) {
      calc_ = snapshot;
      calc_.LoadCaseIndex = calc_.FailureBaseCase - 1;
      calc_.NonLinearFactor = factor;
    };
    double step = 0.0;
    if (search) {
      calc_.NonLinearFactor = calc_.FailureLowerFactor;
      if (!LoadStep()) return Failed(false, true);
      if (state_.StructureUnstable) {
        ui_.Show(
            MessageKind::Warning, 3875,
            Text(3875) + " (" + FormatFixed(calc_.FailureLowerFactor, 8, 3) + "); " + Text(3876));
        return Failed(true, false);
      }
      step = (calc_.FailureUpperFactor - calc_.FailureLowerFactor) / FailureStepDivisions;
    }
    e.FinalUltimateStep = false;

    do {
      state_.StructureUnstable = false;
      if (search) stepFrom(calc_.NonLinearFactor);
      if (search) LogFactor();
      state_.LogToProgressWindow = !(search && e.UltimateLoadStep > 0);
      if (!LoadStep()) return Failed(false, true);
      state_.InfluenceLinesPending = true;
      services_.SetMenusForCalculationType(CalculationMenuKind::Static);
      e.UltimateLoadStep += 1;
      if (search && state_.StructureUnstable) {
        calc_.NonLinearFactor -= step;
        step /= 2.0;
        state_.StructureUnstable = false;
        e.HalvingCount += 1;
      }
      calc_.NonLinearFactor += step;
    } while (search && e.HalvingCount <= e.MaxHalvings &&
             calc_.NonLinearFactor - step <= calc_.FailureUpperFactor &&
             step >= SmallestFactorStep);

    if (search) {
      stepFrom(calc_.NonLinearFactor - step);
      e.FinalUltimateStep = true;
      if (!LoadStep()) return Failed(false, true);
    }
    FreeResultSets2D(calc_, results());
    if (calc_.MarkedDeviation) {
      for (std::size_t n = 0; n < calc_.DeviatedCoords.size() && n < calc_.NodeCoords.size(); ++n) {
        calc_.NodeCoords[n][0] = calc_.DeviatedCoords[n][0];
        calc_.NodeCoords[n][1] = calc_.DeviatedCoords[n][1];
      }
    }
    state_.ResultsAvailable = true;
    services_.SetMenusForCalculationType(CalculationMenuKind::Static);
    return Close(true, true);
  }

  RunResult EigenRoad2D() {
    const auto beams = static_cast<std::size_t>(std::max(calc_.BeamCount, 0));
    calc_.BeamProps.Prismatic.assign(beams + 1, true);
    calc_.BeamProps.Prismatic[0] = false;
    if (services_.CheckInputAgain2D(calc_, state_, ui_)) {
      state_.JobSaved = false;
      return Close(false, false);
    }
    if (!Echo2D() || !services_.PrepareEigenfrequencies2D(calc_, state_, ui_))
      return Failed(true, false);
    for (int item : {114, 116}) services_.EnableMenuItem(item);
    services_.DisableLoadPlotButtons();
    return Close(true, false);
  }

  RunResult EigenRoad3D() {
    if (services_.CheckInputAgain3D(calc_, state_, ui_)) {
      state_.JobSaved = false;
      return Close(false, false);
    }
    if (!Echo3D() || !services_.RunEigenfrequencies3D(calc_, state_, ui_))
      return Failed(true, false);
    for (int item : {114, 116}) services_.EnableMenuItem(item);
    return Close(true, false);
  }

  Job& job_;
  Job calc_;
  // job_ was moved into calc_: nothing is written back to it.
  const bool jobTaken_;
  ProgramState& state_;
  UserInterface& ui_;
  RunServices& services_;
  // The echo of this run stands in the output file.
  bool echoWritten_ = false;
};

}  // namespace

namespace {

RunResult RunStaged(Job& job, ProgramState& state, UserInterface& ui, RunServices& services,
                    StartDialogFields& fields, RunJob use) {
  services.ClearNotAvailable();
  AllocEnvelopeReactions(job, state.results);
  if (job.Is3D() && job.Earthquake.SwitchedOn) {
    Job calc = use == RunJob::Take ? Job(std::move(job)) : Job(job);
    calc.CalculationAborted = false;
    if (!services.RunEarthquake3D(calc, state, ui)) {
      state.InfluenceLinesPending = false;
      state.results.CalculatedJob.reset();
      return {services.NotAvailableReported() ? RunEnd::NotAvailable : RunEnd::Failed, true};
    }
    // As on the road without the earthquake: the design option's sections
    // reach the user's job only after a run that was not stopped.
    const bool stopped = calc.CalculationAborted;
    if (calc.DesignOption.SwitchedOn && !stopped && use == RunJob::Copy)
      WriteAdjustedSectionsBack(job, calc, state);
    state.results.CalculatedJob = std::make_shared<Job>(std::move(calc));
    if (stopped) return {RunEnd::Stopped, false};
    return {RunEnd::Completed, true};
  }
  if (!ReadStartOptions(job, state, ui, fields)) return {RunEnd::Refused, false};
  state.CalculationDone = true;
  // The hourglass of a static run, until the run ends.
  std::optional<WaitCursor> hourglass;
  if (job.Is3D() ? job.StaticCalculation3D : job.StaticCalculation) hourglass.emplace(ui);
  return CalculationRun(job, state, ui, services, use).Go();
}

}  // namespace

RunResult RunCalculation(Job& job, ProgramState& state, UserInterface& ui, RunServices& services,
                         StartDialogFields& fields, RunJob use) {
  if (state.OutputFileName.empty()) return RunStaged(job, state, ui, services, fields, use);
  // Every writer of the run writes one new output file, which replaces the
  // old one when the run is over (or when it is shown): a run that is killed
  // or fails on the way to the disk leaves the last whole report.
  const std::string output = state.OutputFileName;
  OutputStage stage(output);
  RunResult result = RunStaged(job, state, ui, services, fields, use);
  std::string reason;
  switch (stage.Publish(reason)) {
    case OutputStage::Outcome::RenameFailed:
      ShowReportWriteError(ui, output, reason);
      [[fallthrough]];
    case OutputStage::Outcome::WriteFailed:
      // The writer that failed has said why.
      if (result.End == RunEnd::Completed) result.End = RunEnd::Failed;
      break;
    case OutputStage::Outcome::Published:
    case OutputStage::Outcome::NothingWritten:
      break;
  }
  return result;
}

}  // namespace quorv
