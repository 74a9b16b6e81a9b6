// The calculation examples and the wizards as the main window starts them:
// LoadExample builds a ready-made job (or opens the 3D chooser) and puts the
// main window into the state of a freshly read job; the wizard commands make
// room for a wizard. What builds the examples is an interface that the
// examples subsystem fills; until it does, every builder answers "not
// available" and nothing changes.
#pragma once

#include <functional>
#include <string>

#include "shell/shell_context.h"

namespace quorv {

class SettingsStore;
class WindowCommands;

class ExampleBuilders {
 public:
  virtual ~ExampleBuilders() = default;
  // Each builds its 2D example into the job; false when it is not available
  // (the job is then left as it was).
  virtual bool BuildStaticExample2D(Job& job) { return false; }
  virtual bool BuildInfluenceLineExample2D(Job& job) { return false; }
  virtual bool BuildEigenExample2D(Job& job) { return false; }
  // Opens the 3D example chooser, an open one closed first; false when it is
  // not available. On success the chooser itself sets the job kind, the
  // calculation flags and the job's name.
  virtual bool Open3DChooser(const std::string& examplesFolder) { return false; }
};

// The builders of the program; the examples subsystem installs its own.
ExampleBuilders& ProgramExampleBuilders();
void SetProgramExampleBuilders(ExampleBuilders* builders);

// Own text: the example asked for is not available.
inline constexpr int ExampleNotAvailableTextNo = 9430;

struct LoadExampleServices {
  SettingsStore* store = nullptr;   // for the examples folder setting
  std::function<void()> plotGeometry;  // the geometry tool button's command
  std::function<void()> closeAllWindows;  // Close all Windows
};

// The examples folder: the setting, by default the program's own; made when
// missing (a failure is silent). Always absolute; never the current folder.
std::string ExamplesFolder(SettingsStore* store);

// Loads the 3D example (through the chooser) when `threeD`, else the 2D
// example of the type of calculation.
void LoadExample(ShellContext& shell, bool threeD, ExampleBuilders& builders,
                 const LoadExampleServices& services);

// The three wizard commands: every child window closed, the question 4418
// when a frame exists, then `openWizard` unless `wizardOpen`.
void RunWizardCommand(ShellContext& shell, const std::function<bool()>& wizardOpen,
                      const std::function<void()>& openWizard);

}  // namespace quorv
