// The summary of a unity quick scan: the largest unity check of every chosen
// beam over the chosen base cases and combinations, as the per-beam writers
// stored them while the scan ran, with the case in which it occurs.
#pragma once

#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"

namespace quorv {

inline constexpr const char* UnityQuickScanName = "UnityQuickScan.OUT";

// "UnityQuickScan.OUT" in the folder of the job's output file (absolute).
std::string UnityQuickScanFileName(const ProgramState& state);

// Sizes the two tables of the scan to (base cases + earthquake case) and
// combinations by beams, all zero.
void PrepareUnityQuickScan(const Job& job, ProgramState& state);

// The whole summary at the current position of `out`.
void WriteUnityQuickScanSummary(const Job& job, const ProgramState& state, OutputTextFile& out,
                                const InputEchoEnvironment& env);

// Writes the summary into FileName through a temporary file beside it;
// false with 9023 shown when it could not be written (the old file kept).
bool WriteUnityQuickScanFile(const Job& job, const ProgramState& state, UserInterface& ui,
                             const std::string& FileName, const InputEchoEnvironment& env);

}  // namespace quorv
