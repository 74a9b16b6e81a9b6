// The file named on the program's command line: a job to read, or an output
// file whose job is read first and which opens at the first activation, or
// nothing (the start window is shown then). The arguments are the argument
// vector as the program got it; the windowless calculation has been handled
// before the main window exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorv {

struct ProgramState;

enum class StartFileBranch { None, ReadJob, ShowOutput };

struct StartFileChoice {
  StartFileBranch branch = StartFileBranch::None;
  // The file named, made absolute (empty for None).
  std::string file;
  // The job to read: the file itself, or the output file's job (its name with
  // "i" or "I" in place of the last letter, in the letter case of that letter).
  std::string jobFile;
  // A job or output file named that does not exist or cannot be read, made
  // absolute (the branch is then None).
  std::string missing;
  bool operator==(const StartFileChoice&) const = default;
};

// The requests the start leaves for the first activation of the main window.
struct StartRequests {
  bool JobReadAtStart = false;          // tell the user which job was read
  bool OpenOutputAtActivation = false;  // show the output file named at start
  bool ShowStartWindowPending = false;  // show the start window
};

// Which branch the arguments choose. `arguments` excludes the program's own
// name; the first argument that does not start with '-' is the file; a
// relative path is taken against `currentFolder`. Extensions are compared
// without regard to letter case; the path keeps its own. A file that does not
// exist, is no regular file or cannot be opened for reading gives None.
StartFileChoice ChooseStartFile(const std::vector<std::string>& arguments,
                                const std::string& currentFolder);

// Carries the choice out: reads the job through `readJob` (its result tells
// whether the job was read) and sets the file names and requests. True when
// a job was read: the window then updates its caption, and in the ReadJob
// branch enables its save commands. In the output branch the output file's
// name stays in JobFileName also when its job cannot be read.
bool ApplyStartFile(const StartFileChoice& choice, ProgramState& state, StartRequests& requests,
                    const std::function<bool(const std::string& jobFile)>& readJob);

// What the command line asks of the program, decided before any window or
// display exists. Our options have two dashes; Qt's own (-platform, -style,
// ...) have one and are left to Qt, also when spelled with two, as Qt takes
// them so too.
enum class ProgramRequest { Windows, Calculate, Help, Version, UnknownOption };

struct ProgramOptions {
  ProgramRequest request = ProgramRequest::Windows;
  std::string unknown;  // the first option not understood (UnknownOption)
  bool operator==(const ProgramOptions&) const = default;
};

// `arguments` excludes the program's name. --help and --version win wherever
// they stand; --calculate is understood only in first place, with its job.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments);

// The text of --help (standard output) and of an unknown option (standard
// error), and the one line of --version.
std::string UsageText();
std::string VersionLine();

// What a start that needs windows says when there is no display to show them.
inline constexpr const char* NoDisplayLine =
    "No display: use --calculate JOB to compute without windows";

}  // namespace quorv
