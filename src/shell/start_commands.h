// "Start Calculation", the one-time warning of the Input/checking menu and
// "Echo input data".
#pragma once

#include "shell/shell_context.h"

namespace quorv {

inline constexpr int TextExampleOutput2D = 281;  // "Example.qvu"
inline constexpr int TextExampleOutput3D = 282;  // "Example.q3u"
inline constexpr int TextSaveBeforeCalculation = 283;
inline constexpr int TextInputChangedWarning = 344;
inline constexpr int TextCloseAllBeforeCalculation = 4441;

// The name of the echo command's scratch file.
inline constexpr const char* EchoFileName = "Echo";

// BerekeningStartenClick: closes the output window and the log, refuses
// with 4441 while other windows are open, saves an unsaved job through the
// save dialog, writes the job picture, derives OutputFileName, runs the
// input check of the job kind and opens the start dialog when it passes;
// the final steps (units locked, CalculationDone) follow in every case
// after the 4441 check.
void BerekeningStartenClick(ShellContext& shell);

// InvoerControleClick: 344 once after each start of a calculation; a 3D
// job's window returns to showing input.
void InvoerControleClick(ShellContext& shell);

// EchoInputData: the echo of the job kind written into "Echo"
// (in the folder of OutputFileName, else of JobFileName, else the command
// folder) and shown with ShowOutputFile. Returns the echo's absolute name.
std::string EchoInputData(ShellContext& shell);

}  // namespace quorv
