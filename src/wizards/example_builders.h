// What builds the calculation examples, as the main window's example command
// asks for them: an interface that the examples install for the program;
// until they do, every builder answers "not available" and nothing changes.
// Also what the examples reach of the main window, and their folder.
#pragma once

#include <functional>
#include <string>

namespace quorv {

class SettingsStore;
class ShellWindow;
class UserInterface;
struct Job;
struct ProgramState;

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

// The main window's job, state, user and items the examples work on.
struct ExampleContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  ShellWindow& window;
};

struct LoadExampleServices {
  SettingsStore* store = nullptr;   // for the examples folder setting
  std::function<void()> plotGeometry;  // the geometry tool button's command
  std::function<void()> closeAllWindows;  // Close all Windows
};

// The main window once an example is loaded (2D or 3D): the grid set by the
// user, every input item ticked, the graphic input and the eigenfrequency
// items off, saving and the check plots on.
void EnterExampleMenuState(ShellWindow& window, ProgramState& state);

// The examples folder: the setting, by default the program's own; made when
// missing (a failure is silent). Always absolute; never the current folder.
std::string ExamplesFolder(SettingsStore* store);

}  // namespace quorv
