// The commands of the recent-file entries of the Files menu: opening a text
// file or a job from its entry, clearing a list, and the updates that put a
// file on top of a list and show it again.
#pragma once

#include <string>

#include "shell/shell_context.h"

namespace quorv {

inline constexpr int TextFileNotPresent = 304;
inline constexpr int TextJobFileRead = 305;
inline constexpr int TextClearListQuestion = 2209;

// MRUUpdate / MRUGUpdate followed by the display of that list.
void MRUUpdate(ShellContext& shell, const std::string& fileName);
void MRUGUpdate(ShellContext& shell, const std::string& fileName);

// MRUOpenChild: entry `index` (0-4) of the text-editor list in a new output
// text window; 304 when its file is gone.
void MRUOpenChild(ShellContext& shell, int index);
// MRUGOpenChild: entry `index` (0-9) of the job list read by the read road
// (".Q3I" in any case as 3D, anything else as 2D, a 2D read asking 280
// first), then 305 + name; the list order, JobSaved and CalculationDone stay.
void MRUGOpenChild(ShellContext& shell, int index);

// ClearRecentJobs (job list) / ClearRecentEditorFiles (text-editor list):
// question 2209 (Yes/No); Yes empties every entry and shows the list again.
// The store keeps the old entries until the program ends.
void ClearRecentJobs(ShellContext& shell);
void ClearRecentEditorFiles(ShellContext& shell);

}  // namespace quorv
