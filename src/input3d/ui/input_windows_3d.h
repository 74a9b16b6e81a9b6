// The main-menu commands that open the numeric input windows of a 3D job.
#pragma once

namespace quorv {

class WindowHost;
class UserInterface;
struct InputWindowContext;
struct Job;
struct ProgramState;

// "Supports/prescribed displacements" in a 3D job: the two-node guard, an
// open supports window closed for the new one, with the numeric-plus-graphic
// setting the 3D window first without its graphical input of nodes and
// supports, then the supports window; the job counts as changed.
void Opgelegdeverplaatsingen1Click3D(const InputWindowContext& c);

// Connects the 3D commands that have no 2D window here to the main window.
void InstallInputWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
