/*
 * Moves a job file the user picks to the system's trash and then drops it from both recent lists.
 * Cancelling the chooser or the question, or a failed move, leaves the lists as they were.
 */
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "model/localized_texts.h"
#include "shell/job_commands.h"

namespace quorv {

bool DeleteFileToRecycleBin(const std::string& fileName) {
  const QString name = QString::fromStdString(fileName);
  const QFileInfo info(name);
  // Folders are refused, because moveToTrash would take one with all it holds.
  if (!info.exists() || info.isDir()) return false;
  return QFile::moveToTrash(name);
}

void DeleteJobFile(ShellContext& shell) {
  FileDialogRequest request;
  request.title = Text(TextDeleteTitle);
  request.filter = Text(TextDeleteFilter) + " {*.qvi}|*.qvi|{*.q3i}|*.q3i";
  request.folder = CommandFolder(shell.state);
  const std::optional<std::string> chosen = shell.chooser.ChooseOpenFile(request);
  if (!chosen) return;
  // The question does not name the file.
  if (shell.ui.Ask(MessageKind::Warning, TextDeleteQuestion, Text(TextDeleteQuestion),
                   Buttons::OkCancel) != Answer::Ok)
    return;
  if (!DeleteFileToRecycleBin(*chosen)) {
    shell.ui.Show(MessageKind::Error, TextDeleteFailed, Text(TextDeleteFailed));
    return;
  }
  // Each list is redrawn after its own removal, so the menu no longer offers the deleted file.
  shell.recent.Jobs.Remove(*chosen);
  MRUGDisplay(shell.recent.Jobs, shell.window);
  shell.recent.Editor.Remove(*chosen);
  MRUDisplay(shell.recent.Editor, shell.window);
}

}  // namespace quorv
