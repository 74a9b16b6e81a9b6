#include "shell/start_commands.h"

#include <QFileInfo>
#include <QString>
#include <optional>

#include "host/file_chooser.h"
#include "host/menu_state.h"
#include "jobfile/job_file_3d.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "reports/output_viewer.h"
#include "runcontrol/input_check.h"
#include "runcontrol/input_echo_2d.h"
#include "runcontrol/input_echo_3d.h"
#include "shell/job_commands.h"

namespace quorv {
namespace {

bool HasFolder(const std::string& name) {
  return name.find('/') != std::string::npos;
}

// The folder of `name` when it is an absolute file name, else nothing.
std::optional<std::string> AbsoluteFolderOf(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const QFileInfo info(Q(name));
  if (!info.isAbsolute()) return std::nullopt;
  return info.absolutePath().toStdString();
}

// The save dialog of an unsaved job, and the write. Leaves JobSaved true
// only when the job file was written.
void SaveBeforeCalculation(ShellContext& shell, const std::string& folder, bool is3D) {
  ProgramState& state = shell.state;
  if (state.JobBaseName.empty()) state.JobBaseName = Text(TextNoName);
  std::string proposed = DerivedFileName(state.JobBaseName, is3D ? ".q3i" : ".qvi");
  if (!HasFolder(proposed)) proposed = folder + "/" + proposed;

  FileDialogRequest request;
  request.filter = JobSaveFilter(shell.job);
  request.folder = QFileInfo(Q(proposed)).path().toStdString();
  request.proposedName = proposed;
  request.defaultSuffix = JobExtension(shell.job);
  const std::optional<std::string> chosen = shell.chooser.ChooseSaveFile(request);
  if (!chosen) {
    state.JobSaved = false;
    return;
  }
  // The dialog itself does not ask; replacing another file than the job's
  // own is confirmed here, and No counts as Cancel.
  if (*chosen != state.JobFileName && !MayReplaceFile(shell.ui, *chosen)) {
    state.JobSaved = false;
    return;
  }

  const std::string oldFileName = state.JobFileName;
  const std::string oldBaseName = state.JobBaseName;
  state.JobFileName = *chosen;
  state.JobBaseName = JobBaseNameOf(*chosen);
  state.JobSaved = true;
  state.Display.SavePictureMode = shell.job.InfluenceLineCount == 0;
  bool written = false;
  {
    const WaitCursor wait(shell.ui);
    written = WriteJobFile(shell, *chosen);
  }
  if (!written) {
    // The job is in no file under the new name: it keeps its old names, and
    // no calculation runs without a job file.
    state.JobFileName = oldFileName;
    state.JobBaseName = oldBaseName;
    state.JobSaved = false;
    state.Display.SavePictureMode = false;
  }
  shell.window.UpdateMainCaption();
}

void FinalSteps(ShellContext& shell) {
  shell.window.SetItemEnabled("UnitskNandmeters1", false);
  shell.window.SetUnitsPanelEnabled(false);
  shell.state.CalculationDone = true;
  shell.state.Display.SavePictureMode = false;
}

}  // namespace

void BerekeningStartenClick(ShellContext& shell) {
  Job& job = shell.job;
  ProgramState& state = shell.state;
  JobDisplayState& display = state.Display;
  const bool earthquake = job.Earthquake.SwitchedOn;
  const bool is3D = WritesAs3D(job);
  state.results.Engine2D.Renumbering.RenumberMessageShown = false;
  state.results.Engine3D.Renumbering.RenumberMessageShown = false;

  shell.window.CloseOutputAndLogWindows();
  if (shell.window.ChildWindowCount() > 0) {
    ShowWarningWithBeep(shell, TextCloseAllBeforeCalculation);
    return;
  }

  display.SavePictureMode = false;
  const int viewer = AppSettings().ExternalTextProcessor;
  if (viewer == 1 || viewer == 2) CloseOutputInWordProcessor(state.ExternalViewerFileName);
  const std::string folder = CommandFolder(state);
  if (is3D) display.PlotLayoutRead = false;
  const std::string exampleOutput =
      folder + "/" + Text(is3D ? TextExampleOutput3D : TextExampleOutput2D);

  if (state.ExampleLoaded)
    display.SavePictureMode = true;
  else if (!state.JobSaved)
    SaveBeforeCalculation(shell, folder, is3D);

  if (job.InfluenceLineCount == 0 && display.SavePictureMode) {
    // An example's picture goes beside its output file.
    if (state.ExampleLoaded)
      WriteJobPictureFor(shell, JobBaseNameOf(exampleOutput));
    else
      WriteJobPictureAfterSave(shell);
  }

  if (!state.JobSaved && !state.ExampleLoaded) {
    shell.ui.Show(MessageKind::Error, TextSaveBeforeCalculation, Text(TextSaveBeforeCalculation));
    FinalSteps(shell);
    return;
  }

  display.EditorSetFilter = true;
  state.OutputFileName = state.ExampleLoaded
                             ? exampleOutput
                             : DerivedFileName(state.JobBaseName, is3D ? ".q3u" : ".qvu");
  // The calculation worked on a copy of the job, so only the results go.
  if (job.InfluenceLineCount > 0 && state.ResultsAvailable) state.ResultsAvailable = false;

  MenuStateTable menus = shell.window.MenuStates();
  bool errors = false;
  {
    const WaitCursor wait(shell.ui);
    errors =
        is3D ? CheckInput3D(job, state, shell.ui, shell.errors, DefaultNodeOnBeamChecks(), &menus)
             : CheckInput2D(job, state, shell.ui, shell.errors, DefaultNodeOnBeamChecks(), &menus);
  }
  shell.window.ApplyMenuStates(menus);
  if (errors)
    state.JobSaved = false;
  else
    shell.window.OpenStartDialog();

  shell.window.SetItemEnabled("Omhullenden1", job.BaseCaseCount + (earthquake ? 1 : 0) != 1);
  FinalSteps(shell);
}

void InvoerControleClick(ShellContext& shell) {
  if (shell.state.CalculationDone) {
    shell.ui.Show(MessageKind::Warning, TextInputChangedWarning, Text(TextInputChangedWarning));
    shell.state.CalculationDone = false;
  }
  if (!shell.job.Is2D()) shell.state.Display.ResultPlot3D = false;
}

std::string EchoInputData(ShellContext& shell) {
  const ProgramState& state = shell.state;
  std::optional<std::string> folder = AbsoluteFolderOf(state.OutputFileName);
  if (!folder) folder = AbsoluteFolderOf(state.JobFileName);
  if (!folder) folder = CommandFolder(state);
  // The echo writer tells the scratch file by its name part "Echo".
  const std::string echo = *folder + "/" + EchoFileName;
  const bool written = WritesAs3D(shell.job)
                           ? WriteInputEcho3D(shell.job, shell.state, shell.ui, echo)
                           : WriteInputEcho2D(shell.job, shell.state, shell.ui, echo);
  if (written) ShowOutputFile(shell.job, shell.state, shell.ui, echo);
  return echo;
}

}  // namespace quorv
