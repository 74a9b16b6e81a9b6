// The main-menu commands that open the numeric input windows of a 3D job.
#pragma once

namespace quorv {

class MainWindow;
class UserInterface;
struct InputWindowContext;
struct Job;
struct ProgramState;

// "Coordinates nodal points" in a 3D job: an open node window is closed for
// the new one, the 3D window opened first with the numeric-plus-graphic
// setting, then the node window created, opened and filled; the job counts
// as changed. A failure while opening is swallowed.
void Coordinaten3DClick(const InputWindowContext& c);
// "Supports/prescribed displacements" in a 3D job: the two-node guard, an
// open supports window closed for the new one, with the numeric-plus-graphic
// setting the 3D window first without its graphical input of nodes and
// supports, then the supports window; the job counts as changed.
void Opgelegdeverplaatsingen1Click3D(const InputWindowContext& c);

// Connects the 3D commands that have no 2D window here to the main window.
void InstallInputWindows3D(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
