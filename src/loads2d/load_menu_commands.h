// The guards of the main-menu commands that open the 2D load windows, in
// the order the commands run them. Each returns true when the window may
// open; a refusal has shown its message and opened only what the guard
// opens.
#pragma once

#include <functional>
#include <string_view>

namespace quorv {

class ShellWindow;
class UserInterface;
struct Job;
struct ProgramState;

struct LoadMenuContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  ShellWindow& items;
  // Runs a main-menu command by its item name.
  std::function<void(std::string_view)> runCommand;
  bool grillageWizardOpen = false;
};

// "Beam loads" in a 2D job: 4032 without beam properties (unless the
// grillage wizard runs), the load plot first with the numeric-plus-graphic
// setting, 293 without coordinates and beam positions (the job then counts
// as changed all the same).
bool BeamLoadsMayOpen2D(LoadMenuContext& c);
// "Nodal loads" in a 2D job: the two-node guard (4382, the coordinate
// window, 4383), then the nodal-load plot first with the setting on.
bool NodalLoadsMayOpen2D(LoadMenuContext& c);

}  // namespace quorv
