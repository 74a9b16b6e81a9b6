#include "shell/recent_commands.h"

#include <QFileInfo>
#include <QString>
#include <optional>

#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "shell/job_commands.h"

namespace quorv {

namespace {

// The controls a read job makes usable.
void EnableJobControls(ShellWindow& window) {
  for (const char* item : {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
    window.SetItemEnabled(item, true);
}

void ClearList(ShellContext& shell, RecentFileList& list,
               void (*display)(const RecentFileList&, ShellWindow&)) {
  if (shell.ui.Ask(MessageKind::Information, TextClearListQuestion, Text(TextClearListQuestion),
                   Buttons::YesNo) != Answer::Yes)
    return;
  list.Clear();
  display(list, shell.window);
}

// Entry `index` of `list` when it names a file: an empty entry gives
// nothing, a file that is gone 304 (the entry stays). A copy, since opening
// the file may put it on top of the list.
std::optional<std::string> EntryToOpen(ShellContext& shell, const RecentFileList& list, int index) {
  const std::string& entry = list.Entry(index);
  if (entry.empty()) return std::nullopt;
  if (!QFileInfo(QString::fromStdString(entry)).isFile()) {
    shell.ui.Show(MessageKind::Warning, TextFileNotPresent, Text(TextFileNotPresent));
    return std::nullopt;
  }
  return entry;
}

void OpenTextEntry(ShellContext& shell, int index) {
  const std::optional<std::string> chosen = EntryToOpen(shell, shell.recent.Editor, index);
  if (!chosen) return;
  const std::string& entry = *chosen;
  {
    WaitCursor wait(shell.ui);
    shell.window.OpenTextFileWindow(entry);
    MRUDisplay(shell.recent.Editor, shell.window);
  }
  shell.state.CalcReportInEditor = false;
}

void OpenJobEntry(ShellContext& shell, int index) {
  const std::optional<std::string> chosen = EntryToOpen(shell, shell.recent.Jobs, index);
  if (!chosen) return;
  const std::string& entry = *chosen;
  const bool is3D = UpperExtension(entry) == ".Q3I";
  // Not confirmed: nothing was read and nothing changes.
  if (!is3D && shell.ui.Ask(MessageKind::Confirmation, TextNewJobQuestion,
                            Text(TextNewJobQuestion), Buttons::OkCancel) != Answer::Ok)
    return;
  // The windows of the old job go before another job is read: a window that
  // stayed would show the old job over the new one. One that will not close
  // (its question answered No) keeps the old job.
  shell.window.CloseAllChildWindows();
  if (shell.window.ChildWindowCount() > 0) {
    shell.ui.Show(MessageKind::Warning, TextCloseWindowsFirst, Text(TextCloseWindowsFirst));
    return;
  }
  const JobReadOutcome outcome = ReadJobFileRoad(shell, entry, is3D, /*askFirst=*/false);
  // Not confirmed: nothing was read and nothing changes.
  if (outcome == JobReadOutcome::Cancelled) return;
  // Set also after a refused read; the menus follow the job in memory.
  shell.window.SetMenusForCalculationType(shell.job.Is3D() ? shell.job.StaticCalculation3D
                                                           : shell.job.StaticCalculation);
  if (outcome != JobReadOutcome::Read) return;

  CheckAllInputMenuItems(shell.window);
  EnableJobControls(shell.window);
  shell.state.ExampleLoaded = false;
  MRUGDisplay(shell.recent.Jobs, shell.window);
  shell.state.JobFileName = entry;
  shell.state.JobBaseName = JobBaseNameOf(entry);
  shell.ui.Show(MessageKind::Information, TextJobFileRead,
                Text(TextJobFileRead) + shell.state.JobFileName);
  shell.window.UpdateMainCaption();
  CheckAllInputMenuItems(shell.window);
  EnableJobControls(shell.window);
  shell.state.ResultsAvailable = false;
  shell.state.EigenResultsAvailable = false;
  shell.state.ExampleLoaded = false;
  shell.state.Display.DxfImported = false;
}

}  // namespace

void MRUUpdate(ShellContext& shell, const std::string& fileName) {
  shell.recent.Editor.Update(fileName);
  MRUDisplay(shell.recent.Editor, shell.window);
}

void MRUGUpdate(ShellContext& shell, const std::string& fileName) {
  shell.recent.Jobs.Update(fileName);
  MRUGDisplay(shell.recent.Jobs, shell.window);
}

// The commands end quietly on an exception; what was read stays.
void MRUOpenChild(ShellContext& shell, int index) {
  try {
    OpenTextEntry(shell, index);
  } catch (...) {
  }
}

void MRUGOpenChild(ShellContext& shell, int index) {
  try {
    OpenJobEntry(shell, index);
  } catch (...) {
  }
}

void ClearRecentJobs(ShellContext& shell) {
  ClearList(shell, shell.recent.Jobs, MRUGDisplay);
}

void ClearRecentEditorFiles(ShellContext& shell) {
  ClearList(shell, shell.recent.Editor, MRUDisplay);
}

}  // namespace quorv
