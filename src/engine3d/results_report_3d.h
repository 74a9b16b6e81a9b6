// The 3D results report appended to the output file after a solution, and
// the earthquake case's report inside it.
#pragma once

#include <cstdint>
#include <string>

#include "engine3d/modal_results_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The distance between the two ends of a beam, eccentric offsets included.
void GetBeamLength3D(const Job& job, double& Length, std::int32_t Beam);

// Appends the report to state.OutputFileName (or `outputFile`). WriteEnd
// writes the closing line and the trailer. False when a write failed (the
// file name and the reason shown through `ui`).
bool WriteResultsReport3D(Job& job, ProgramState& state, UserInterface& ui,
                          const std::string& outputFile, bool WriteEnd,
                          const ModalResults3D& modal = CurrentModalResults3D());

}  // namespace quorv
