#include "reports/output_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>

#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {
namespace {

constexpr int ViewerMicrosoft = 1;
constexpr int ViewerWriter = 2;
// How long a viewer is given to start, and to end after the close request.
constexpr int StartWaitMs = 10000;
constexpr int CloseWaitMs = 5000;

class ProcessLauncher : public ViewerProcesses {
 public:
  ~ProcessLauncher() override {
    // The viewers stay open when the program ends: the user may still be
    // reading. Deleting a running QProcess would kill it.
    for (auto& [file, process] : running_)
      if (process->state() != QProcess::NotRunning) (void)process.release();
  }

  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& file) override {
    auto process = std::make_unique<QProcess>();
    QStringList list;
    for (const std::string& a : arguments) list << QString::fromStdString(a);
    process->setProgram(QString::fromStdString(program));
    process->setArguments(list);
    process->start();
    if (!process->waitForStarted(StartWaitMs)) return false;
    Close(file);
    running_[file] = std::move(process);
    return true;
  }

  void Close(const std::string& file) override {
    const auto it = running_.find(file);
    if (it == running_.end()) return;
    QProcess& p = *it->second;
    if (p.state() != QProcess::NotRunning) {
      p.terminate();
      if (!p.waitForFinished(CloseWaitMs)) {
        p.kill();
        p.waitForFinished(CloseWaitMs);
      }
    }
    running_.erase(it);
  }

 private:
  std::map<std::string, std::unique_ptr<QProcess>> running_;
};

ViewerProcesses*& CurrentLauncher() {
  static ProcessLauncher launcher;
  static ViewerProcesses* current = &launcher;
  return current;
}

std::string AbsolutePath(const std::string& name) {
  if (name.empty()) return name;
  return QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
}

void Warn(UserInterface& ui, int textNo) {
  if (AppSettings().SoundOnWarnings) ui.BeepFor(MessageKind::Error);
  ui.Show(MessageKind::Warning, textNo, Text(textNo));
}

}  // namespace

ViewerProcesses& OutputViewerProcesses() {
  return *CurrentLauncher();
}

ScopedViewerProcesses::ScopedViewerProcesses(ViewerProcesses& replacement)
    : saved_(CurrentLauncher()) {
  CurrentLauncher() = &replacement;
}

ScopedViewerProcesses::~ScopedViewerProcesses() {
  CurrentLauncher() = saved_;
}

std::vector<std::string> WriterArguments(const std::string& absolutePath) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  const QString profile =
      QUrl::fromLocalFile(folder + QStringLiteral("/writer-profile")).toString();
  return {"-env:UserInstallation=" + profile.toStdString(), "--nologo", "--norestore", "--writer",
          absolutePath};
}

void CloseOutputInWordProcessor(const std::string& name) {
  const int viewer = AppSettings().ExternalTextProcessor;
  if (viewer != ViewerMicrosoft && viewer != ViewerWriter) return;
  if (name.empty()) return;
  OutputViewerProcesses().Close(AbsolutePath(name));
}

void ShowOutputFile(const Job& job, ProgramState& state, UserInterface& ui,
                    const std::string& name) {
  const int viewer = AppSettings().ExternalTextProcessor;
  const std::string path = AbsolutePath(name);
  // A run's report is shown as it stands when it is shown: whole.
  PublishStagedOutput(path);
  if (viewer == ViewerMicrosoft || viewer == ViewerWriter) {
    CloseOutputInWordProcessor(state.ExternalViewerFileName);
    if (viewer == ViewerMicrosoft) {
      // No Microsoft word processor on this system: nothing is started.
      Warn(ui, 2350);
    } else {
      state.ExternalViewerFileName = path;
      if (!OutputViewerProcesses().Start(WriterProgram, WriterArguments(path), path)) Warn(ui, 222);
    }
    state.Display.EditorSetFilter = false;
    return;
  }
  const WaitCursor wait(ui);
  // Each pass of a 2D design-option run then leaves one window.
  const bool closePrevious = job.FrameMode == FrameMode2D && job.DesignOption.SwitchedOn;
  ui.ShowOutputInTextWindow(path, closePrevious);
}

}  // namespace quorv
