// The Files menu's DXF import: the file chosen, a new job or the current one,
// the drawing read whole and, only when it holds usable segments, put into
// the job with the main window brought up to date.
#pragma once

#include <functional>

#include "shell/shell_context.h"

namespace quorv {

inline constexpr int TextDxfFilter = 339;
inline constexpr int TextDxfOpenTitle = 340;
inline constexpr int TextDxfWrongExtension = 341;
inline constexpr int TextDxfImportAgain = 4596;

// ImporterenDXF1: `openFactorWindow` is called after a drawing without
// units was imported, for the factor window.
void ImportDxfFile(ShellContext& shell, const std::function<void()>& openFactorWindow);

}  // namespace quorv
