#include "shell/example_commands.h"

#include "host/shell_window.h"
#include "model/job.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "shell/job_commands.h"

namespace quorv {

namespace {

// The wait cursor, given back early where the road shows a message, and
// however the road ends.
struct ExampleWaitCursor {
  explicit ExampleWaitCursor(UserInterface& ui) : ui_(ui) { ui_.SetWaitCursor(true); }
  ~ExampleWaitCursor() { Release(); }
  void Release() {
    if (on_) ui_.SetWaitCursor(false);
    on_ = false;
  }
  UserInterface& ui_;
  bool on_ = true;
};

void NotAvailable(ShellContext& shell) {
  shell.ui.Show(MessageKind::Information, ExampleNotAvailableTextNo,
                Text(ExampleNotAvailableTextNo));
}

}  // namespace

void LoadExample(ShellContext& shell, bool threeD, ExampleBuilders& builders,
                 const LoadExampleServices& services) {
  Job& job = shell.job;
  ProgramState& state = shell.state;
  ShellWindow& window = shell.window;
  const std::string folder = ExamplesFolder(services.store);
  ExampleWaitCursor cursor(shell.ui);

  if (threeD) {
    // The chooser sets the kind, the flags and the name once it has built or
    // read an example; a cancelled choice leaves the job as it was.
    const bool opened = builders.Open3DChooser(folder);
    cursor.Release();
    if (!opened) NotAvailable(shell);
    return;
  }

  bool built = false;
  if (job.StaticCalculation)
    built = job.InfluenceLineCount > 0 ? builders.BuildInfluenceLineExample2D(job)
                                       : builders.BuildStaticExample2D(job);
  else
    built = builders.BuildEigenExample2D(job);
  if (!built) {
    cursor.Release();
    NotAvailable(shell);
    return;
  }
  job.FrameMode = FrameMode2D;
  if (services.plotGeometry) services.plotGeometry();

  BeepOnWarning(shell.ui);
  EnterExampleMenuState(window, state);
  cursor.Release();
  state.StructureUnstable = false;
  shell.ui.Show(MessageKind::Information, 299, Text(299));
  state.ExampleLoaded = true;
  if (services.closeAllWindows) services.closeAllWindows();
  state.InfluenceLinesPending = false;
  state.ResultsAvailable = false;
  state.EigenResultsAvailable = false;
  // The name first, so that the caption shows the example's name.
  state.JobFileName = Text(300);
  state.JobBaseName = JobBaseNameOf(state.JobFileName);
  window.SetMenusForCalculationType(job.StaticCalculation);
  window.UpdateMainCaption();
  window.SetMenuVisibilityForJobKind();
}

void RunWizardCommand(ShellContext& shell, const std::function<bool()>& wizardOpen,
                      const std::function<void()>& openWizard) {
  shell.window.CloseAllChildWindows();
  if (shell.job.NodeCount > 1 && shell.job.BeamCount > 0) {
    BeepOnWarning(shell.ui);
    if (shell.ui.Ask(MessageKind::Warning, 4418, Text(4418), Buttons::YesNo) != Answer::Yes)
      return;
  }
  if (wizardOpen && wizardOpen()) return;
  if (openWizard) openWizard();
}

}  // namespace quorv
