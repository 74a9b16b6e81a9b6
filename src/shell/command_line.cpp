/*
 * Turns the program's arguments into decisions, without opening a window. ReadProgramOptions
 * settles what kind of run is asked for, and UsageText and VersionLine supply the texts to print.
 * ChooseStartFile picks the file to start with and only looks at the disk; its result goes to
 * ApplyStartFile, which alone changes the program state and the start requests. The job itself is
 * read through a callback, so the code here knows a job file only by its extension.
 */
#include "shell/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

#include "model/job_file_names.h"
#include "model/program_state.h"
#include "model/version_text.h"

namespace quorv {

namespace {

// Opens the file for reading as a test, as the read itself will.
bool Readable(const QFileInfo& info) {
  // A folder can carry a job's extension too, so anything but a regular file is turned down before
  // the open.
  if (!info.isFile()) return false;
  QFile file(info.absoluteFilePath());
  return file.open(QIODevice::ReadOnly);
}

// The options every Qt program takes (QGuiApplication and QApplication), by
// the name after the dash; a value may follow after "=" or as the next argument.
constexpr std::array<std::string_view, 17> QtOptionNames{
    "platform", "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
    "qwindowicon", "qwindowtitle",   "reverse",       "session",     "display",
    "geometry",  "style",            "stylesheet",    "widgetcount", "qmljsdebugger",
    "dialogs",   "fontengine"};

// The argument must have at least two characters, since substr(2) throws on a shorter one;
// ReadProgramOptions has checked for the two dashes by then.
bool IsQtOption(std::string_view argument) {
  // Qt reads "--platform" as "-platform".
  std::string_view name = argument.substr(2);
  // Without "=" find gives npos and the whole name stays; "--platform=offscreen" is cut to
  // "platform".
  name = name.substr(0, name.find('='));
  return std::find(QtOptionNames.begin(), QtOptionNames.end(), name) != QtOptionNames.end();
}

}  // namespace

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  const auto given = [&](std::string_view option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  // Help and version are looked for in the whole list before anything is judged, so they also win
  // over an unknown option that stands earlier, and help wins over version.
  if (given("--help")) {
    options.request = ProgramRequest::Help;
    return options;
  }
  if (given("--version")) {
    options.request = ProgramRequest::Version;
    return options;
  }
  // In any other place "--calculate" gets no special treatment and ends as an unknown option in
  // the loop below.
  const bool calculate = !arguments.empty() && arguments.front() == "--calculate";
  for (std::size_t k = calculate ? 1 : 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    // Single-dash options and plain words pass unjudged, so the value in "--platform offscreen" is
    // no error.
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) continue;
    // The job of --calculate is taken as it stands, whatever its name.
    if (calculate && k == 1) continue;
    // A bare "--" names no option and is reported as unknown.
    if (argument.size() > 2 && IsQtOption(argument)) continue;
    options.request = ProgramRequest::UnknownOption;
    options.unknown = argument;
    return options;
  }
  options.request = calculate ? ProgramRequest::Calculate : ProgramRequest::Windows;
  return options;
}

std::string UsageText() {
  return "Usage: quorv [JOB]\n"
         "       quorv --calculate JOB\n"
         "       quorv --help | --version\n"
         "\n"
         "  JOB              a 2D (.qvi) or 3D (.q3i) job to open in the windows; an\n"
         "                   output file (.qvu, .q3u) opens with its job\n"
         "  --calculate JOB  read, check and calculate JOB without windows; the echo\n"
         "                   of the input and the results go beside it (.qvu, .q3u),\n"
         "                   the findings of the check and the log to standard error\n"
         "  --help           show this text\n"
         "  --version        show the program's version\n"
         "\n"
         "Qt's own options, such as -platform offscreen, are passed on to Qt.\n"
         "\n"
         "Exit status:\n"
         "  0  the windows were closed, the calculation completed, or this text or\n"
         "     the version was shown\n"
         "  1  an unknown option, no display for the windows, or a job that cannot\n"
         "     be read or whose check finds an error\n"
         "  2  the calculation failed, was refused or is not available\n";
}

std::string VersionLine() {
  return "Quorv " + std::string(VersionText) + "\n";
}

StartFileChoice ChooseStartFile(const std::vector<std::string>& arguments,
                                const std::string& currentFolder) {
  StartFileChoice choice;
  const std::string* named = nullptr;
  for (const std::string& argument : arguments) {
    if (argument.empty() || argument.front() == '-') continue;
    named = &argument;
    break;
  }
  if (!named) return choice;

  // The folder counts only for a relative name; an absolute one is kept as given.
  const QFileInfo info(QDir(QString::fromStdString(currentFolder)), QString::fromStdString(*named));
  const QString path = QDir::cleanPath(info.absoluteFilePath());
  const QString extension = info.suffix().toLower();
  const bool job = extension == QLatin1String("qvi") || extension == QLatin1String("q3i");
  const bool output = extension == QLatin1String("qvu") || extension == QLatin1String("q3u");
  // A file of another kind is ignored without filling `missing`, which is kept for job and output
  // files.
  if (!job && !output) return choice;
  // For an output file only the output itself is tested here; whether its job can be read shows
  // when ApplyStartFile reads it.
  if (!Readable(QFileInfo(path))) {
    choice.missing = path.toStdString();
    return choice;
  }

  choice.file = path.toStdString();
  if (job) {
    choice.branch = StartFileBranch::ReadJob;
    choice.jobFile = choice.file;
  } else {
    choice.branch = StartFileBranch::ShowOutput;
    QString jobPath = path;
    const QChar last = jobPath.back();
    // Only the last letter differs between the two names: "frame.qvu" gives "frame.qvi" and
    // "FRAME.Q3U" gives "FRAME.Q3I".
    jobPath.back() = last.isUpper() ? QLatin1Char('I') : QLatin1Char('i');
    choice.jobFile = jobPath.toStdString();
  }
  return choice;
}

bool ApplyStartFile(const StartFileChoice& choice, ProgramState& state, StartRequests& requests,
                    const std::function<bool(const std::string& jobFile)>& readJob) {
  switch (choice.branch) {
    case StartFileBranch::None:
      state.JobFileName.clear();
      requests.ShowStartWindowPending = true;
      return false;

    case StartFileBranch::ReadJob:
      // Name and requests are set only after a successful read; otherwise they stay as the caller
      // and the reader left them.
      if (!readJob || !readJob(choice.jobFile)) return false;  // the reader spoke
      state.JobFileName = choice.jobFile;
      requests.JobReadAtStart = true;
      requests.ShowStartWindowPending = false;
      state.ResultsAvailable = false;
      state.EigenResultsAvailable = false;
      state.ExampleLoaded = false;
      return true;

    case StartFileBranch::ShowOutput: {
      requests.ShowStartWindowPending = false;
      requests.OpenOutputAtActivation = true;
      // An empty callback counts as a failed read, which does not stop the output from being
      // shown.
      const bool read = readJob && readJob(choice.jobFile);
      // The output window opens this name at the first activation, whatever
      // the job read gave.
      state.JobFileName = choice.file;
      // The base name changes only with a job in memory to go with it.
      if (read) {
        state.JobBaseName = JobBaseNameOf(choice.file);
      }
      return read;
    }
  }
  return false;
}

}  // namespace quorv
