#include "runcontrol/calculate_command.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <iostream>
#include <utility>

#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/job.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "runcontrol/input_check.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

namespace quorv {

namespace {

// Messages and log lines go to standard error; every question gets the
// answer that changes nothing.
}  // namespace

std::string WithoutButtonSentences(std::string text) {
  for (const int n : {1542}) {
    const std::string sentence = Text(n);
    if (sentence.empty()) continue;
    for (std::size_t at = text.find(sentence); at != std::string::npos; at = text.find(sentence))
      text.erase(at, sentence.size());
  }
  return text;
}

namespace {

class StandardErrorUserInterface : public UserInterface {
 public:
  void Show(MessageKind, int, const std::string& text) override {
    std::cerr << WithoutButtonSentences(text) << '\n';
  }
  Answer Ask(MessageKind, int, const std::string& text, Buttons buttons) override {
    std::cerr << WithoutButtonSentences(text) << '\n';
    return SafeAnswer(buttons);
  }
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  void AppendLog(const std::string& line) override { std::cerr << line << '\n'; }
  void RewriteLastLogLine(const std::string& line) override { std::cerr << line << '\n'; }
  bool StopRequested() override { return false; }
};

// The findings of the input checks, numbered from 1 in this run.
class StandardErrorSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string& text) override {
    std::cerr << ++count_ << ": " << text << '\n';
  }

 private:
  int count_ = 0;
};

// The settings that shape the report, from the normal configuration folder.
void ReadReportSettings(SettingsStore& store) {
  Settings& settings = AppSettings();
  ReadLanguageSetting(store, CurrentLanguage());
  ReadRtfSetting(store, settings);
  ReadScientificSetting(store, settings);
  ReadSectionsDirSetting(store, settings);
}

constexpr int ExitCompleted = 0;
constexpr int ExitNotCalculated = 1;
constexpr int ExitRunFailed = 2;

}  // namespace

StartDialogFields WindowlessStartOptions(Job& job, ProgramState& state) {
  // The options as the start dialog opens with them (the job's own choice
  // of the ultimate-load search included), and a usable iteration limit.
  StartDialogFields fields = PrepareStartDialog(job, state);
  if (job.MaxDesignIterations <= 0) fields.DesignIterationsText = "1000";
  return fields;
}

bool IsCalculateCommand(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments[0] == "--calculate";
}

int RunCalculateCommand(const std::vector<std::string>& arguments) {
  StandardErrorUserInterface ui;
  if (arguments.size() < 2 || arguments[1].empty()) {
    std::cerr << "quorv --calculate JOB\n";
    return ExitNotCalculated;
  }
  SettingsStore& store = AppSettingsStore();
  ReadReportSettings(store);
  // A settings file that did not parse is the user's to mend: a write would
  // replace it by the few keys this run stores (the units of the job).
  if (!store.Parses()) store.RegistryUsable = false;

  const QFileInfo given(QString::fromStdString(arguments[1]));
  const QString suffix = given.suffix().toLower();
  const bool is2D = suffix == QStringLiteral("qvi");
  if (!is2D && suffix != QStringLiteral("q3i")) {
    ui.Show(MessageKind::Error, 271, Text(271));
    return ExitNotCalculated;
  }
  const std::string jobFile = given.absoluteFilePath().toStdString();
  if (!given.exists()) {
    ui.Show(MessageKind::Error, 1443, MissingFileMessage(jobFile));
    return ExitNotCalculated;
  }

  Job job;
  ProgramState state;
  if (is2D) {
    bool failed = false;
    const JobFileStatus status = ReadJob2D(jobFile, job, state, ui, failed, ProgramWallMesher());
    if (failed) return ExitNotCalculated;
    if (!status.done()) {
      ui.Show(MessageKind::Error, status.textNo, status.message);
      return ExitNotCalculated;
    }
  } else {
    const JobRead3DStatus read = ReadJob3D(jobFile, job, state, ui, store);
    if (read.Failed) return ExitNotCalculated;
    if (!read.status.done()) {
      ui.Show(MessageKind::Error, read.status.textNo, read.status.message);
      return ExitNotCalculated;
    }
  }
  return CalculateWindowless(std::move(job), state, jobFile, !is2D);
}

int CalculateWindowless(Job&& job, ProgramState& state, const std::string& jobFile, bool is3D) {
  StandardErrorUserInterface ui;
  const bool is2D = !is3D;
  state.JobFileName = jobFile;
  state.JobBaseName = JobBaseNameOf(jobFile);
  state.OutputFileName = OutputFileNameOf(jobFile, !is2D);

  StandardErrorSink sink;
  const bool errors =
      is2D ? CheckInput2D(job, state, ui, sink) : CheckInput3D(job, state, ui, sink);
  if (errors) return ExitNotCalculated;

  StartDialogFields fields = WindowlessStartOptions(job, state);
  EngineRunServices services(sink);
  // Nothing is shown: the output stays in its file.
  services.Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  services.Stages3D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  // Nothing reads the job after the run: it is not copied.
  const RunResult result = RunCalculation(job, state, ui, services, fields, RunJob::Take);
  return result.End == RunEnd::Completed ? ExitCompleted : ExitRunFailed;
}

}  // namespace quorv
