#include "shell/job_commands.h"

#include "draw2d/geometry_paint_2d.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {

bool WriteJobFile(ShellContext& shell, const std::string& fileName) {
  const JobFileStatus status = WritesAs3D(shell.job)
                                   ? WriteJob3D(fileName, shell.job, shell.state, shell.ui)
                                   : WriteJob2D(fileName, shell.job, shell.state, shell.ui);
  // A refusal has shown its message; a write error is the caller's to show.
  if (status.outcome == JobFileStatus::Outcome::Failed)
    shell.ui.Show(MessageKind::Error, status.textNo, status.message);
  return status.done();
}

bool WriteJobPictureAfterSave(ShellContext& shell) {
  // The 3D picture comes with the 3D view.
  if (!shell.job.Is2D()) return false;
  const std::string picture = DerivedFileName(shell.state.JobBaseName, "2.svg");
  if (WriteJobPicture2D(shell.job, shell.state, picture)) return true;
  if (AppSettings().SoundOnWarnings) shell.ui.Beep();
  shell.ui.Show(MessageKind::Warning, TextPictureNotWritten, Text(TextPictureNotWritten));
  return false;
}

// TODO: the job commands.
std::string JobSaveFilter(const Job&) {
  return {};
}
std::string JobExtension(const Job& job) {
  return job.Is3D() ? "q3i" : "qvi";
}
void CheckAllInputMenuItems(ShellWindow&) {}
void UncheckAllInputMenuItems(ShellWindow&) {}
void EnableAllInputMenuItems(ShellWindow&) {}
bool NieuwProbleem(ShellContext&, bool) {
  return false;
}
void NewJobWindowResets(ShellContext&) {}
void Nieuwprobleem1Click(ShellContext&) {}
JobReadOutcome ReadJobFileRoad(ShellContext&, const std::string&, bool, bool) {
  return JobReadOutcome::Failed;
}
void InlezenGegClick(ShellContext&) {}
void OpenJobFile(ShellContext&) {}
void SchrijvenGegClick(ShellContext&) {}
void SchrijvenGegAlsClick(ShellContext&) {}

}  // namespace quorv
