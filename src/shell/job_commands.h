// The job commands of the Files menu: "New job", "Load input", "Save input",
// "Save input As" and "Delete file", the one read road that the open
// commands and the command line share, the input menu's check marks and
// the job picture written after a save.
#pragma once

#include <string>

#include "host/input_menu_marks.h"
#include "shell/shell_context.h"

namespace quorv {

// ---- Texts -----------------------------------------------------------------------
inline constexpr int TextOpenFilter = 269;
inline constexpr int TextOpenTitle = 270;
inline constexpr int TextWrongExtension = 271;
inline constexpr int TextReplaceInput = 272;
inline constexpr int TextCloseWindowsFirst = 273;
inline constexpr int TextSaveFilter2D = 274;
inline constexpr int TextSaveFilter3D = 275;
inline constexpr int TextNoName = 278;
inline constexpr int TextNewJobQuestion = 280;
inline constexpr int TextDeleteFilter = 294;
inline constexpr int TextDeleteTitle = 295;
inline constexpr int TextDeleteQuestion = 296;
inline constexpr int TextDeleteFailed = 297;
inline constexpr int TextPictureNotWritten = 4906;

// The name Save As proposes for a job that has none.
inline constexpr const char* UntitledJobName = "Naamloos";

// The save dialog's filter of the job kind: 274 + " {*.qvi}|*.qvi" or
// 275 + " {*.q3i}|*.q3i"; and its extension "qvi" or "q3i".
std::string JobSaveFilter(const Job& job);
std::string JobExtension(const Job& job);

// ---- The input menu's check marks (host/input_menu_marks.h) and items ---------------
void EnableAllInputMenuItems(ShellWindow& window);

// ---- New job -----------------------------------------------------------------------
// NieuwProbleem: with `Ask`, question 280 (OK/Cancel) and the child windows
// closed; then the job cleared and the main window reset to an empty job of
// the same kind. False when the question was not answered OK.
bool NieuwProbleem(ShellContext& shell, bool Ask);
// The main window's part of a new job (steps after the clearing), also run
// after a successful 2D read.
void NewJobWindowResets(ShellContext& shell);
// The menu item and tool button: NieuwProbleem(Ask) swallowing exceptions.
void StartNewJob(ShellContext& shell);

// ---- The read road -----------------------------------------------------------------
enum class JobReadOutcome { Read, Cancelled, Failed };

// Reads `fileName` with ReadJob3D when `is3D`, else ReadJob2D. With
// `askFirst`, a 2D read first asks 280 (OK/Cancel); anything but OK reads
// nothing. A refused read shows the reader's messages and leaves the job,
// its names, the caption and the menus as they were. After a successful
// read: the new-job window resets (2D), the main-window steps around a read
// (shear-wall items, unit captions, CoordinatesEntered, menu visibility for
// the job kind, influence-line / tied-node items, ToolButton5, ToolButton7,
// BerekeningStarten, the units item and Panel5, the load-plot items for an
// influence-line job), and JobFileName = fileName with its JobBaseName.
// The caller's own success steps follow.
JobReadOutcome ReadJobFileRoad(ShellContext& shell, const std::string& fileName, bool is3D,
                               bool askFirst);

// ---- Load input --------------------------------------------------------------------
// InlezenGegClick: 272 when Coordinaten is checked, then OpenJobFile;
// JobSaved false in every case.
void InlezenGegClick(ShellContext& shell);
void OpenJobFile(ShellContext& shell);

// ---- Save ----------------------------------------------------------------------------
// SchrijvenGegClick / SchrijvenGegAlsClick.
void SchrijvenGegClick(ShellContext& shell);
void SchrijvenGegAlsClick(ShellContext& shell);
// Writes the job under `fileName` with the writer of the job kind; true when
// the writer succeeded (its messages shown otherwise; the old file stays).
bool WriteJobFile(ShellContext& shell, const std::string& fileName);
// The job picture after a successful save: "<JobBaseName>2.svg" for a 2D
// job (nothing yet for a 3D job). A picture that cannot be written gives
// the beep and 4906; the save stays successful. True when written.
bool WriteJobPictureAfterSave(ShellContext& shell);
// The same picture for the job of `base` (a name without extension).
bool WriteJobPictureFor(ShellContext& shell, const std::string& base);

// ---- Delete file ---------------------------------------------------------------------
// Moves the file to the desktop's trash; false when it does not exist or
// could not be moved.
bool DeleteFileToRecycleBin(const std::string& fileName);
void DeleteJobFile(ShellContext& shell);

}  // namespace quorv
