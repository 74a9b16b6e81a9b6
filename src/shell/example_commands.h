// The calculation examples and the wizards as the main window starts them:
// LoadExample builds a ready-made job (or opens the 3D chooser) and puts the
// main window into the state of a freshly read job; the wizard commands make
// room for a wizard. What builds the examples (wizards/example_builders.h)
// the examples subsystem installs.
#pragma once

#include <functional>
#include <string>

#include "shell/shell_context.h"
#include "wizards/example_builders.h"

namespace quorv {

class WindowCommands;

// Own text: the example asked for is not available.
inline constexpr int ExampleNotAvailableTextNo = 9430;

// The part of the commands' context the examples work on.
inline ExampleContext ExampleContextOf(ShellContext& shell) {
  return ExampleContext{shell.job, shell.state, shell.ui, shell.window};
}

// Loads the 3D example (through the chooser) when `threeD`, else the 2D
// example of the type of calculation.
void LoadExample(ShellContext& shell, bool threeD, ExampleBuilders& builders,
                 const LoadExampleServices& services);

// The three wizard commands: every child window closed, the question 4418
// when a frame exists, then `openWizard` unless `wizardOpen`.
void RunWizardCommand(ShellContext& shell, const std::function<bool()>& wizardOpen,
                      const std::function<void()>& openWizard);

}  // namespace quorv
