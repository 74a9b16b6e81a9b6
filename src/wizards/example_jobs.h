// The built-in calculation examples: small, complete jobs written straight
// into the model, each in a metric (kN, m) and an imperial (lb, in) version
// chosen by the job's unit system. Every builder empties the job first, sets
// unit number 1, stores that unit system in the settings and leaves the main
// window ready to calculate the example.
#pragma once

#include <string>

#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

class SettingsStore;
class ShellWindow;
class UserInterface;

// What the builders reach outside the job and the program state. Every
// pointer may be null (a test without a window or settings store); the
// user interface is needed by the design list's unit messages only.
struct ExampleEnvironment {
  ShellWindow* window = nullptr;
  SettingsStore* store = nullptr;
  UserInterface* ui = nullptr;
  // Where the static example looks for its section table first, and the
  // program's own folder it falls back on (both ending in "/").
  std::string sectionsFolder;
  std::string fixedSectionsFolder;
};

// The table the static example takes its design list from.
inline constexpr const char* ExampleSectionTableName = "HE Euronorm 53-62.Section";

// More design-list entries than a section number can address are not read.
inline constexpr int MaxDesignListEntries = 65535;

// A small steel frame with nearly every kind of 2D input: eccentric column
// feet, a hinge, a mass, nodal loads, the six kinds of beam load, two
// piecewise-linear loads, two base cases and a combination, and a design
// list of HE sections.
void BuildStaticExample2D(Job& job, ProgramState& state, const ExampleEnvironment& env);
// The static example with two influence lines and one load system.
void BuildInfluenceLineExample2D(Job& job, ProgramState& state, const ExampleEnvironment& env);
// A frame of 13 beams for an eigenfrequency calculation.
void BuildEigenExample2D(Job& job, ProgramState& state, const ExampleEnvironment& env);
// A concrete arch bridge of two arch planes with its stored 3D view.
void BuildArchBridge3D(Job& job, ProgramState& state, const ExampleEnvironment& env);

// The design list of the static example from the section table at `path`:
// entries appended from number 1, the Wpl/Wel ratio carried over from the
// previous entry where the table gives no plastic modulus and raised to 1,
// the stress limits 355 / -355 on every beam and "smaller beams too". A
// missing or unreadable file leaves an empty list and says nothing; a table
// that breaks off keeps the entries before the break. Returns the number of
// entries read.
int ReadExampleDesignList(Job& job, const std::string& path, UserInterface* ui);

// Reads the 3D example job `fileName` of the examples folder `folder`.
// When the file cannot be opened: the warning beep and error 3653; when it
// does not read as a 3D job: the reader's own messages. Failed is set in
// either case, and then the job and the program state are as they were.
// The reader stores the job's unit system in `store` when one is given.
void LoadExampleJob3D(const std::string& folder, const std::string& fileName, Job& job,
                      ProgramState& state, UserInterface& ui, SettingsStore* store, bool& Failed);

// Own text: the example file could not be opened.
inline constexpr int ExampleFileNotLoadedTextNo = 3653;

}  // namespace quorv
