/*
 * Imports a DXF drawing in two stages: reading into a separate drawing object, then applying that
 * to the job. Up to the end of the reading, each way out leaves the job's contents alone, though
 * the child windows are already closed. The menu items and state flags are set last, since
 * clearing the job resets several of them.
 */
#include "shell/dxf_import_command.h"

#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>

#include "host/file_chooser.h"
#include "host/shell_window.h"
#include "jobfile/dxf_import.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "shell/job_commands.h"

namespace quorv {

void ImportDxfFile(ShellContext& shell, const std::function<void()>& openFactorWindow) {
  WaitCursor wait(shell.ui);
  shell.window.CloseAllChildWindows();

  FileDialogRequest request;
  request.title = Text(TextDxfOpenTitle);
  request.filter = Text(TextDxfFilter) + " {*.dxf}|*.dxf";
  request.folder = CommandFolder(shell.state);
  const std::optional<std::string> chosen = shell.chooser.ChooseOpenFile(request);
  if (!chosen) return;
  // The folder is remembered before the extension check, so a wrong choice still moves the default
  // folder.
  AppSettings().DefaultDirectory =
      QFileInfo(QString::fromStdString(*chosen)).absolutePath().toStdString();
  if (UpperExtension(*chosen) != ".DXF") {
    BeepOnWarning(shell.ui);
    shell.ui.Show(MessageKind::Error, TextDxfWrongExtension, Text(TextDxfWrongExtension));
    return;
  }
  ProgramState& state = shell.state;
  // The first import starts a new job unasked; after an earlier import, any answer but Yes applies
  // the drawing to the current job.
  const bool newJob =
      !state.Display.DxfImported || shell.ui.Ask(MessageKind::Warning, TextDxfImportAgain,
                                                 Text(TextDxfImportAgain),
                                                 Buttons::YesNo) == Answer::Yes;

  // Nothing of the job changes before the drawing has been read whole.
  std::optional<DxfDrawing> drawing = ReadDxfDrawing(*chosen, shell.ui);
  if (!drawing) return;
  if (newJob) NieuwProbleem(shell, /*Ask=*/false);
  const bool withoutUnits = ApplyDxfDrawing(std::move(*drawing), shell.job, newJob, shell.ui);

  ShellWindow& window = shell.window;
  window.SetItemChecked("Coordinaten", true);
  window.SetItemChecked("Liggingstaven", true);
  for (const char* item :
       {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
    window.SetItemEnabled(item, true);
  state.Display.CoordinatesEntered = true;
  window.SetMenuVisibilityForJobKind();
  window.UpdateMainCaption();
  state.Display.DxfImported = true;
  // Makes SchrijvenGegClick ask for a name instead of writing to the old file.
  state.JobSaved = false;
  if (withoutUnits && openFactorWindow) openFactorWindow();
}

}  // namespace quorv
