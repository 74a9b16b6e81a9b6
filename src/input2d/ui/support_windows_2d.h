// The main-menu commands of the 2D supports, beam connections and
// eccentric connections windows, and the host they see the geometry
// window's support tools through.
#pragma once

#include "input2d/ui/input_windows_2d.h"

namespace quorv {

// The program's host with what the support windows need of the geometry
// window: its picked node, its support undo, its tool buttons and panels.
class SupportWindowsHost : public MainWindowInputHost {
 public:
  SupportWindowsHost(MainWindow& main, ProgramState& state) : MainWindowInputHost(main, state) {}
  int PickedNode() override;
  void PushSupportUndo2D(int node) override;
  void SetGeometryControlEnabled(std::string_view name, bool enabled) override;
  void SetGeometryPanelWidth(std::string_view name, int width) override;
};

// "Supports/prescribed displacements" (Opgelegdeverplaatsingen1): the
// two-node guard; with the numeric-plus-graphic setting the geometry plot
// first with its node, beam, lattice and hinge input buttons disabled; a
// new supports window in a 2D job; the job counts as changed.
void Opgelegdeverplaatsingen1Click(const InputWindowContext& c);
// "Kind of beam connections" (Aardstaafaansluitingen1): the one-beam guard,
// the geometry plot first (setting on), error 291 unless the beam positions
// were confirmed, the geometry window's node, beam, lattice and supports
// buttons disabled (setting on), a new connections window. The job counts
// as changed, also when the command refuses.
void Aardstaafaansluitingen1Click(const InputWindowContext& c);
// "Eccentric connections" (Excentrischeaansluitingen1): as the connections
// command with error 292, and the geometry window's side panel 135 wide.
void Excentrischeaansluitingen1Click(const InputWindowContext& c);

// Connects the three commands to the main window.
void InstallSupportWindows2D(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
