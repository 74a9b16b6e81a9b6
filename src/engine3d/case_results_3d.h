// The result tables of one 3D base case or combination: displacements,
// local beam forces and support forces (with the earthquake shares of a
// combination that lists the earthquake case).
#pragma once

#include <cstdint>

#include "engine3d/modal_results_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// Combination false: Number is the base-case index (= LoadCaseIndex),
// HasEarthquake false. Combination true: Number is the combination number
// (1-based), HasEarthquake: it lists the earthquake case. Appends to `out`.
void WriteCaseResults3D(Job& job, ProgramState& state, OutputTextFile& out, bool Combination,
                        std::int32_t Number, bool HasEarthquake,
                        const ModalResults3D& modal = CurrentModalResults3D());

}  // namespace quorv
