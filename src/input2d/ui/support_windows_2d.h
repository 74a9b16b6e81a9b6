// The main-menu commands of the 2D supports, beam connections and
// eccentric connections windows.
#pragma once

#include "host/input_window_context.h"
#include "host/window_host.h"

namespace quorv {

// "Supports/prescribed displacements" (Opgelegdeverplaatsingen1): the
// two-node guard; with the numeric-plus-graphic setting the geometry plot
// first with its node, beam, lattice and hinge input buttons disabled; a
// new supports window in a 2D job; the job counts as changed.
void OpenPrescribedDisplacements(const InputWindowContext& c);
// "Kind of beam connections" (Aardstaafaansluitingen1): the one-beam guard,
// the geometry plot first (setting on), error 291 unless the beam positions
// were confirmed, the geometry window's node, beam, lattice and supports
// buttons disabled (setting on), a new connections window. The job counts
// as changed, also when the command refuses.
void OpenBeamConnections(const InputWindowContext& c);
// "Eccentric connections" (Excentrischeaansluitingen1): as the connections
// command with error 292, and the geometry window's side panel 135 wide.
void OpenEccentricities(const InputWindowContext& c);

// Connects the three commands to the main window.
void InstallSupportWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
