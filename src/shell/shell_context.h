// Everything the commands of the main menu work on: the job and the program
// state, the person at the screen, the main window, its file dialogs, the
// recent-file lists and the list that input checks write their findings to.
#pragma once

#include "host/file_chooser.h"
#include "host/shell_window.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "runcontrol/error_message_sink.h"
#include "shell/recent_files.h"

namespace quorv {

struct ShellContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  ShellWindow& window;
  FileChooser& chooser;
  RecentFileLists& recent;
  ErrorMessageSink& errors;
};

// DefaultDirectory after its check: a name of no existing folder becomes
// StartFolder (stored back into the setting); empty stays empty.
std::string CheckedDefaultDirectory(const ProgramState& state);
// The folder the commands use where the program would use its current
// folder: the checked DefaultDirectory, else StartFolder.
std::string CommandFolder(const ProgramState& state);

// The warning beep, when the sound on warnings is on.
void BeepOnWarning(UserInterface& ui);
// That beep, then warning `textNo` (OK).
void ShowWarningWithBeep(ShellContext& shell, int textNo);

}  // namespace quorv
