// The example and wizard commands of the main window.
#pragma once

namespace quorv {

struct Job;
struct ProgramState;
class MainWindow;
class UserInterface;

// Registers the example items, the example tool button, the wizard items and
// the main window's LoadExample (the type-of-calculation window calls it).
void InstallExampleCommands(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
