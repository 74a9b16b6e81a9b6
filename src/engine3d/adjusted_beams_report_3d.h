// The block of the 3D design option that tells what it changed: the new
// section properties and moduli of every adjusted beam, each with a note
// when its section is an extreme of the active design list, and the number
// of iterations; or, when nothing changed, a short statement and the end of
// the output file.
#pragma once

#include <cstdint>
#include <string>

#include "engine3d/calculate_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

struct TAdjustedBeamsReport3D {
  bool DesignChanged = false;
  // The passes repeated the adjustment with recalculations (false: the
  // single step, whose unity checks need not be 1 or less).
  bool Iterative = true;
  std::int32_t Iterations = 0;
  // The earthquake case was not recomputed for the adjusted sections.
  bool EarthquakeKept = false;
};

// Appends the block to OutputFile; when nothing changed it ends the file
// and shows it. The file is closed however the writing ends, and the log
// gets the end-of-run lines. False when a write failed (reported).
bool WriteAdjustedBeamsReport3D(Job& job, ProgramState& state, UserInterface& ui,
                                const std::string& OutputFile, const TAdjustedBeamsReport3D& what,
                                const ResultStages3D& stages = {});

// Appends the end of a design run that stopped before its final report:
// `reason`, the closing line and the rich-text trailer. False when the
// file could not be written.
bool WriteDesignRunEnd3D(const Job& job, const std::string& OutputFile, const std::string& reason);

}  // namespace quorv
