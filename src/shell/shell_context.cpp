/*
 * Settles which folder commands work in and sounds the warning beep, both driven by the
 * application-wide settings; CommandFolder builds on the checked directory and ShowWarningWithBeep
 * on the beep.
 */
#include "shell/shell_context.h"

#include <QFileInfo>
#include <QString>

#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {

std::string CheckedDefaultDirectory(const ProgramState& state) {
  Settings& settings = AppSettings();
  // isDir is also false for a plain file, so a setting that names one is replaced too.
  if (!settings.DefaultDirectory.empty() &&
      !QFileInfo(QString::fromStdString(settings.DefaultDirectory)).isDir())
    settings.DefaultDirectory = state.StartFolder;
  return settings.DefaultDirectory;
}

std::string CommandFolder(const ProgramState& state) {
  const std::string folder = CheckedDefaultDirectory(state);
  return folder.empty() ? state.StartFolder : folder;
}

void BeepOnWarning(UserInterface& ui) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
}

void ShowWarningWithBeep(ShellContext& shell, int textNo) {
  BeepOnWarning(shell.ui);
  shell.ui.Show(MessageKind::Warning, textNo, Text(textNo));
}

}  // namespace quorv
