// The generated frames of the wizards and tools calculated as "Start
// calculation" does, quietly, so that a test reads the reactions and
// displacements of what the user would get.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "../runcontrol/recording_error_sink.h"
#include "engine2d/dof_numbering_2d.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

namespace quorv {

struct QuietWizardRunServices : EngineRunServices {
  explicit QuietWizardRunServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
    Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    Stages3D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  }
};

struct WizardEngineRun {
  WizardEngineRun() {
    AppSettings().ScientificFormat = false;
    AppSettings().RtfOutput = false;
  }
  // Runs the job; true when the calculation completed.
  bool Run(Job& job) {
    state.OutputFileName = dir.filePath(QStringLiteral("run.out")).toStdString();
    std::ofstream(state.OutputFileName, std::ios::binary).flush();
    StartDialogFields fields = PrepareStartDialog(job, state);
    const RunResult result = RunCalculation(job, state, ui, services, fields);
    return result.End == RunEnd::Completed;
  }
  // Displacement k (0 X, 1 Y, 2 rotation) of a node of a 2D run, case 1.
  double D2(std::int32_t node, int k) {
    const Job& calc = *state.results.CalculatedJob;
    const TEngineState2D& e = state.results.Engine2D;
    const std::int32_t p = SolvingPosition2D(calc, e.Renumbering.Order, node);
    return p == 0 ? 0.0 : e.Displacements2D[0][static_cast<std::size_t>(3 * (p - 1) + k)];
  }

  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingErrorSink sink;
  QuietWizardRunServices services{sink};
};

}  // namespace quorv
