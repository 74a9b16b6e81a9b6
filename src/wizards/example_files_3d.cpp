// The 3D examples that are ordinary job files in the examples folder.
#include <QDir>
#include <QFile>

#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "wizards/example_jobs.h"

namespace quorv {

void LoadExampleJob3D(const std::string& folder, const std::string& fileName, Job& job,
                      ProgramState& state, UserInterface& ui, SettingsStore* store, bool& Failed) {
  // A folder without its closing separator still names the file inside it.
  const QString path = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(fileName));
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
    Failed = true;
    if (AppSettings().SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, ExampleFileNotLoadedTextNo, Text(ExampleFileNotLoadedTextNo));
    return;
  }
  probe.close();
  Failed = false;
  const JobRead3DStatus read = store ? ReadJob3D(path.toStdString(), job, state, ui, *store)
                                     : ReadJob3D(path.toStdString(), job, state, ui);
  if (!read.status.done()) {
    if (!read.Failed && read.status.outcome == JobFileStatus::Outcome::Failed)
      ui.Show(MessageKind::Error, read.status.textNo, read.status.message);
    Failed = true;
  }
}

}  // namespace quorv
