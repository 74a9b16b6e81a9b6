// The report of the earthquake base case inside the 3D results report: the
// modal results per mode (extended output), the combined displacements and
// beam forces, and the support forces of the earthquake case.
#pragma once

#include "engine3d/modal_results_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"

namespace quorv {

// Appends the earthquake case's report to `out`, reading the combined modal
// results through `modal` and the earthquake case's local end forces from
// slot EarthquakeCaseNo - 1. Stores the case's support forces at
// SupportReactionsBase3D[EarthquakeCaseNo - 1] and makes the current case the
// earthquake case.
void WriteEarthquakeReport3D(Job& job, ProgramState& state, OutputTextFile& out,
                             const ModalResults3D& modal = CurrentModalResults3D());

}  // namespace quorv
