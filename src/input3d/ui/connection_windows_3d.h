// The main-menu commands of a 3D job that open the hinge-code, eccentricity,
// spring-node, foundation and mass windows. Each runs its guard (one beam or
// two nodes), opens the 3D window first with the numeric-plus-graphic
// setting, closes an open instance of its window, opens the new one and
// counts the job as changed.
#pragma once

namespace quorv {

class WindowHost;
class UserInterface;
struct InputWindowContext;
struct Job;
struct ProgramState;

void Aardstaafaansluitingen1Click3D(const InputWindowContext& c);
void Excentrischeaansluitingen1Click3D(const InputWindowContext& c);
void Verendondersteundeknopen1Click3D(const InputWindowContext& c);
void Verendondersteundestaven1Click3D(const InputWindowContext& c);
void Geconcentreerdemassas1Click3D(const InputWindowContext& c);

// Connects the five commands to the main window's menu items (they act in
// a 3D job only).
void InstallConnectionWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
