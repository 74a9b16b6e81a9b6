#include "shell/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "model/job_file_names.h"
#include "model/program_state.h"

namespace quorv {

namespace {

// Opens the file for reading as a test, as the read itself will.
bool Readable(const QFileInfo& info) {
  if (!info.isFile()) return false;
  QFile file(info.absoluteFilePath());
  return file.open(QIODevice::ReadOnly);
}

}  // namespace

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

  const QFileInfo info(QDir(QString::fromStdString(currentFolder)), QString::fromStdString(*named));
  const QString path = QDir::cleanPath(info.absoluteFilePath());
  const QString extension = info.suffix().toLower();
  const bool job = extension == QLatin1String("qvi") || extension == QLatin1String("q3i");
  const bool output = extension == QLatin1String("qvu") || extension == QLatin1String("q3u");
  if (!job && !output) return choice;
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
      const bool read = readJob && readJob(choice.jobFile);
      // The output window opens this name at the first activation, whatever
      // the job read gave.
      state.JobFileName = choice.file;
      if (read) {
        state.JobBaseName = JobBaseNameOf(choice.file);
      }
      return read;
    }
  }
  return false;
}

}  // namespace quorv
