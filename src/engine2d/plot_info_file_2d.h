// The plot-information file of a 2D run: a file of little-endian 8-byte
// IEEE doubles next to the output file, with no header. With N the count of
// the end-force store, B the base cases and K the nodes it holds N; the
// store entries 0..N (entry N holds no end force and is always written as
// 0); then for every displacement vector c = 0..B (the combination slot
// last) its entries 0..3K.
#pragma once

#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The output name with its extension (a dot and three characters, no folder
// separator among them) replaced by ".qvp"; a name without such an extension
// gets ".qvp" appended.
std::string PlotInfoFileName(const std::string& outputFileName);

// Creates or overwrites the plot-information file of `outputFileName`. On a
// failure the file is closed, error 9040 names it and the system's reason,
// and the result is false.
bool WritePlotInfoFile(const Job& job, const ProgramState& state, UserInterface& ui,
                       const std::string& outputFileName);

}  // namespace quorv
