// What the 2D and the 3D input echo share around their tables: the lines of
// the title block that name the version, the date, the job and the file,
// and the rewrite of the output file with the whole echo.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/text_file.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"

namespace quorv::echo {

// The first line of the document: the Courier New 10 run without its
// paragraph mark after "\deflang1033\pard" in rich text; an empty line in
// plain text.
void WriteDocumentStart(OutputTextFile& out);
// The date and time of the "Date is: " line: the environment's clock in its
// locale's short date and long time format, as rich text allows.
std::string DateText(const InputEchoEnvironment& env);
// FileName as the "Saved as: " line prints it, every backslash doubled.
std::string SavedAsText(const std::string& fileName);

// The version line, the "Date is: " line, the job's header text between
// two par lines and the "Saved as: " line with every backslash of FileName
// doubled once (by the rich-text escape, or by hand in plain text).
void WriteVersionDateAndName(OutputTextFile& out, std::string_view headerText,
                             const std::string& FileName, const InputEchoEnvironment& env);

// Rewrites FileName with what `writeEcho` writes, made in memory first so
// that a failure never leaves half an echo for the engine to append to; for
// the name "Echo" (exactly, case-sensitive) the closing line and, in rich
// text, the trailer follow. Returns true when written or when FileName is
// empty (nothing written). Returns false with the message shown when the
// file is held by another program (4081 or 223 by the viewer setting; the
// file left as it was) or cannot be created or written (9023 with the name
// and the system's reason).
bool RewriteEchoFile(UserInterface& ui, const std::string& FileName,
                     const InputEchoEnvironment& env,
                     const std::function<void(OutputTextFile&)>& writeEcho);

}  // namespace quorv::echo
