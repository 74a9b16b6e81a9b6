#include "shell/job_commands.h"

#include <QFileInfo>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

#include "draw2d/geometry_paint_2d.h"
#include "dynamics/wall_mesher.h"
#include "host/file_chooser.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/job_clearing.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "shell/main_captions.h"
#include "shell/recent_commands.h"
#include "view3d/view_layout_3d.h"

namespace quorv {

bool WriteJobFile(ShellContext& shell, const std::string& fileName) {
  const JobFileStatus status = WritesAs3D(shell.job)
                                   ? WriteJob3D(fileName, shell.job, shell.state, shell.ui)
                                   : WriteJob2D(fileName, shell.job, shell.state, shell.ui);
  // A refusal has shown its message; a write error is the caller's to show.
  if (status.outcome == JobFileStatus::Outcome::Failed)
    shell.ui.Show(MessageKind::Error, status.textNo, status.message);
  return status.done();
}

bool WriteJobPictureAfterSave(ShellContext& shell) {
  return WriteJobPictureFor(shell, shell.state.JobBaseName);
}

bool WriteJobPictureFor(ShellContext& shell, const std::string& base) {
  const bool is2D = shell.job.Is2D();
  const std::string picture = DerivedFileName(base, is2D ? "2.svg" : "3.svg");
  // The 3D picture is drawn from a copy of the view: an open 3D window keeps its own.
  if (is2D ? WriteJobPicture2D(shell.job, shell.state, picture)
           : WriteJobPicture3D(shell.job, shell.state, picture))
    return true;
  ShowWarningWithBeep(shell, TextPictureNotWritten);
  return false;
}

namespace {

constexpr std::string_view InputMenuEnableItems[] = {
    "TekstBovenUitvoer",       "Belastiggevallen",           "Coordinaten",
    "Liggingstaven",           "Staafeigenschappen1",        "Opgelegdeverplaatsingen1",
    "Aardstaafaansluitingen1", "Excentrischeaansluitingen1", "Knoopbelastingen1",
    "Staafbelastingen1",       "Verendondersteundeknopen1",  "Verendondersteundestaven1",
    "Gekoppeldeknopen1"};

constexpr std::string_view ShearWallItems[] = {"Liggingschijfelementen1",
                                               "Eigenschappenschijfelementen1",
                                               "Randvoorwaardenschijfelementen1", "N14"};

constexpr std::string_view LoadPlotItems[] = {"ToolButton8", "ToolButton9", "plotStaafbelastingen1",
                                              "plotKnoopbelastingen1"};

std::string FolderOf(const std::string& fileName) {
  return QFileInfo(QString::fromStdString(fileName)).absolutePath().toStdString();
}

void SetItemsEnabled(ShellWindow& window, std::span<const std::string_view> items, bool enabled) {
  for (std::string_view item : items) window.SetItemEnabled(item, enabled);
}

// The load-plot tool buttons and menu items, with the flags that keep their state.
void SetLoadPlotItemsEnabled(ShellContext& shell, bool enabled) {
  SetItemsEnabled(shell.window, LoadPlotItems, enabled);
  shell.state.Display.PlotBeamLoadsButtonEnabled = enabled;
  shell.state.Display.PlotNodalLoadsButtonEnabled = enabled;
}

// What the main window shows of a job that has just been read.
void WindowStepsAfterRead(ShellContext& shell, bool is3D) {
  ShellWindow& window = shell.window;
  const Job& job = shell.job;
  if (!is3D) {
    for (std::string_view item : ShearWallItems)
      window.SetItemVisible(item, ShearWallMenusOn && job.CalculateShearWalls);
  }
  window.UpdateUnitsCaptions();
  shell.state.Display.CoordinatesEntered = true;
  window.SetMenuVisibilityForJobKind();
  if (!is3D) {
    // Tyings and influence lines exclude each other.
    window.SetItemEnabled("Invloedslijnen1", job.TyingCount <= 0);
    window.SetItemEnabled("Gekoppeldeknopen1", job.InfluenceLineCount <= 0);
  }
  for (std::string_view item : {"ToolButton7", "ToolButton5", "BerekeningStarten"})
    window.SetItemEnabled(item, true);
  window.SetItemEnabled("UnitskNandmeters1", true);
  window.SetUnitsPanelEnabled(true);
  shell.state.CalculationDone = false;
  if (!is3D && job.InfluenceLineCount > 0) SetLoadPlotItemsEnabled(shell, false);
}

// Writes the job under `fileName` and, when that succeeded, marks it saved,
// puts it on top of the job list and writes its picture.
bool WriteJobUnderName(ShellContext& shell, const std::string& fileName) {
  const std::string previousFileName = shell.state.JobFileName;
  const std::string previousBaseName = shell.state.JobBaseName;
  shell.state.JobFileName = fileName;
  shell.state.JobBaseName = JobBaseNameOf(fileName);
  shell.state.Display.SavePictureMode = true;
  if (!WriteJobFile(shell, fileName)) {
    // No file holds the job under the new name: it keeps the name the
    // caption shows.
    shell.state.JobFileName = previousFileName;
    shell.state.JobBaseName = previousBaseName;
    shell.state.JobSaved = false;
    return false;
  }
  shell.state.JobSaved = true;
  MRUGUpdate(shell, fileName);
  WriteJobPictureAfterSave(shell);
  return true;
}

}  // namespace

std::string JobSaveFilter(const Job& job) {
  return WritesAs3D(job) ? Text(TextSaveFilter3D) + " {*.q3i}|*.q3i"
                         : Text(TextSaveFilter2D) + " {*.qvi}|*.qvi";
}

std::string JobExtension(const Job& job) {
  return WritesAs3D(job) ? "q3i" : "qvi";
}

void EnableAllInputMenuItems(ShellWindow& window) {
  SetItemsEnabled(window, InputMenuEnableItems, true);
}

bool NieuwProbleem(ShellContext& shell, bool Ask) {
  if (Ask && shell.ui.Ask(MessageKind::Confirmation, TextNewJobQuestion, Text(TextNewJobQuestion),
                          Buttons::OkCancel) != Answer::Ok)
    return false;
  {
    WaitCursor wait(shell.ui);
    if (Ask) shell.window.CloseAllChildWindows();
    shell.state.JobSaved = false;
    // The cleared job gets the single base case of the job at start, so that
    // everything reading "case 1" of an empty job finds its entries.
    NewJobDefaults(shell.job, shell.state);
    shell.job.GeomNonLinear = false;
    AppWindowCommandFlags() = {};
  }
  NewJobWindowResets(shell);
  return true;
}

void NewJobWindowResets(ShellContext& shell) {
  ShellWindow& window = shell.window;
  ProgramState& state = shell.state;

  EnableAllInputMenuItems(window);
  UncheckAllInputMenuItems(window);

  window.SetItemEnabled("ToolButton2", true);
  window.SetItemEnabled("SchrijvenGeg", false);
  window.SetItemEnabled("SchrijvenGegAls", true);
  window.SetItemEnabled("Eigenfrequenties1", false);
  window.SetItemEnabled("EigenfrequentiesAnimatie1", false);
  state.ResultsAvailable = false;
  state.EigenResultsAvailable = false;
  for (std::string_view item : {"Gekoppeldeknopen1", "Voorspanning1", "Invloedslijnen1"})
    window.SetItemChecked(item, false);
  window.SetItemEnabled("Inlezen1", true);

  state.JobBaseName = Text(TextNoName);
  state.ExampleLoaded = false;

  window.SetMenuVisibilityForJobKind();
  window.SetMenusForCalculationType(true);

  state.JobFileName.clear();
  window.SetItemEnabled("UnitskNandmeters1", true);
  window.SetUnitsPanelEnabled(true);
  window.SetItemEnabled("SchrijvenGeg", true);
  window.SetItemEnabled("SchrijvenGegAls", true);
  window.SetItemEnabled("ToolButton7", true);
  window.SetItemEnabled("plotGeometrie1", true);
  SetLoadPlotItemsEnabled(shell, true);

  shell.job.ShearDeformation = false;
  state.CalculationDone = false;
  window.SetItemEnabled("ToolButton5", true);
  window.SetItemEnabled("BerekeningStarten", true);
  state.Display.ViewDirectionChanged = false;

  window.UpdateMainCaption();
}

void StartNewJob(ShellContext& shell) {
  try {
    NieuwProbleem(shell, true);
  } catch (...) {
    // The command ends quietly; the job is whatever the steps reached.
  }
}

JobReadOutcome ReadJobFileRoad(ShellContext& shell, const std::string& fileName, bool is3D,
                               bool askFirst) {
  if (!is3D && askFirst &&
      shell.ui.Ask(MessageKind::Confirmation, TextNewJobQuestion, Text(TextNewJobQuestion),
                   Buttons::OkCancel) != Answer::Ok)
    return JobReadOutcome::Cancelled;

  JobFileStatus status;
  bool refused = false;
  if (is3D) {
    const JobRead3DStatus read = ReadJob3D(fileName, shell.job, shell.state, shell.ui);
    status = read.status;
    refused = read.Failed;
  } else {
    status = ReadJob2D(fileName, shell.job, shell.state, shell.ui, refused, ProgramWallMesher());
  }
  if (!status.done()) {
    // A refusal has shown its message; an error in the file is shown here.
    if (!refused && status.outcome == JobFileStatus::Outcome::Failed)
      shell.ui.Show(MessageKind::Error, status.textNo, status.message);
    return JobReadOutcome::Failed;
  }

  AppWindowCommandFlags() = {};
  if (!is3D) NewJobWindowResets(shell);
  WindowStepsAfterRead(shell, is3D);
  shell.state.JobFileName = fileName;
  shell.state.JobBaseName = JobBaseNameOf(fileName);
  // A 3D job without a stored view is shown at once, in its default view.
  if (is3D && !shell.state.PlotLayoutStored) View3D().Open();
  return JobReadOutcome::Read;
}

void InlezenGegClick(ShellContext& shell) {
  try {
    if (!shell.window.ItemChecked("Coordinaten") ||
        shell.ui.Ask(MessageKind::Warning, TextReplaceInput, Text(TextReplaceInput),
                     Buttons::OkCancel) == Answer::Ok)
      OpenJobFile(shell);
  } catch (...) {
    // The command ends quietly; what was read stays.
  }
  shell.state.JobSaved = false;
}

void OpenJobFile(ShellContext& shell) {
  ProgramState& state = shell.state;
  ShellWindow& window = shell.window;
  window.CloseAllChildWindows();
  // A window that will not close (its question answered No) would show the
  // old job over the new one: the old job stays.
  if (window.ChildWindowCount() > 0) {
    shell.ui.Show(MessageKind::Warning, TextCloseWindowsFirst, Text(TextCloseWindowsFirst));
    return;
  }

  FileDialogRequest request;
  request.title = Text(TextOpenTitle);
  request.filter = Text(TextOpenFilter);
  request.filterIndex = shell.job.Is2D() ? 1 : 2;
  request.folder = CommandFolder(state);
  request.preview = true;
  const std::optional<std::string> chosen = shell.chooser.ChooseOpenFile(request);

  if (chosen) {
    // The names take the chosen file before its extension is checked.
    const std::string previousFileName = state.JobFileName;
    const std::string previousBaseName = state.JobBaseName;
    state.JobFileName = *chosen;
    AppSettings().DefaultDirectory = FolderOf(*chosen);
    state.JobBaseName = JobBaseNameOf(*chosen);

    const std::string extension = UpperExtension(*chosen);
    if (extension != ".QVI" && extension != ".Q3I") {
      BeepOnWarning(shell.ui);
      shell.ui.Show(MessageKind::Error, TextWrongExtension, Text(TextWrongExtension));
    } else {
      const JobReadOutcome outcome =
          ReadJobFileRoad(shell, *chosen, extension == ".Q3I", /*askFirst=*/true);
      // The menus follow the job in memory, read or not.
      window.SetMenusForCalculationType(shell.job.Is2D() ? shell.job.StaticCalculation
                                                         : shell.job.StaticCalculation3D);
      if (outcome == JobReadOutcome::Read) {
        window.UpdateMainCaption();
        CheckAllInputMenuItems(window);
        for (std::string_view item :
             {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
          window.SetItemEnabled(item, true);
        state.ResultsAvailable = false;
        state.EigenResultsAvailable = false;
        state.ExampleLoaded = false;
        MRUGUpdate(shell, state.JobFileName);
        state.Display.DxfImported = false;
      } else {
        // The job that stays open keeps its own names.
        state.JobFileName = previousFileName;
        state.JobBaseName = previousBaseName;
      }
    }
  }
  state.CalculationDone = false;
}

void SchrijvenGegClick(ShellContext& shell) {
  ProgramState& state = shell.state;
  if (shell.window.ChildWindowCount() > 0) {
    shell.ui.Show(MessageKind::Warning, TextCloseWindowsFirst, Text(TextCloseWindowsFirst));
    state.Display.SavePictureMode = false;
  } else {
    state.Display.SavePictureMode = false;
    if (!state.JobSaved) {
      SchrijvenGegAlsClick(shell);
    } else {
      CheckedDefaultDirectory(state);
      if (WriteJobFile(shell, state.JobFileName)) {
        MRUGUpdate(shell, state.JobFileName);
        shell.window.UpdateMainCaption();
        BeepOnWarning(shell.ui);
        // The flag stays set after a save, as the geometry windows expect.
        state.Display.SavePictureMode = true;
        state.JobSaved = true;
        WriteJobPictureAfterSave(shell);
      } else {
        state.JobSaved = false;
      }
    }
  }
  shell.window.CloseGeometryWindows();
}

void SchrijvenGegAlsClick(ShellContext& shell) {
  ProgramState& state = shell.state;
  if (shell.window.ChildWindowCount() > 0) {
    shell.ui.Show(MessageKind::Warning, TextCloseWindowsFirst, Text(TextCloseWindowsFirst));
  } else {
    state.Display.SavePictureMode = false;
    FileDialogRequest request;
    request.proposedName = state.JobFileName.empty() ? UntitledJobName : state.JobFileName;
    request.filter = JobSaveFilter(shell.job);
    request.defaultSuffix = JobExtension(shell.job);
    request.folder = CommandFolder(state);
    const std::optional<std::string> chosen = shell.chooser.ChooseSaveFile(request);

    if (!chosen) {
      state.JobSaved = false;
    } else {
      AppSettings().DefaultDirectory = FolderOf(*chosen);
      if (MayReplaceFile(shell.ui, *chosen)) WriteJobUnderName(shell, *chosen);
    }
    if (state.JobSaved) {
      shell.window.SetItemEnabled("SchrijvenGeg", true);
      shell.window.UpdateMainCaption();
    }
  }
  state.Display.SavePictureMode = false;
  shell.window.CloseGeometryWindows();
}

}  // namespace quorv
