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
void OpenPrescribedDisplacements3D(const InputWindowContext& c);

// Connects the 3D commands that have no 2D window here to the main window.
void InstallInputWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

// The commands that open the hinge-code, eccentricity, spring-node,
// foundation and mass windows. Each runs its guard (one beam or two nodes),
// opens the 3D window first with the numeric-plus-graphic setting, closes an
// open instance of its window, opens the new one and counts the job as
// changed.
void OpenBeamConnections3D(const InputWindowContext& c);
void OpenEccentricities3D(const InputWindowContext& c);
void OpenSpringNodes3D(const InputWindowContext& c);
void OpenSpringBeams3D(const InputWindowContext& c);
void OpenConcentratedMasses3D(const InputWindowContext& c);

// Connects those five commands to the main window's menu items (they act in
// a 3D job only).
void InstallConnectionWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
