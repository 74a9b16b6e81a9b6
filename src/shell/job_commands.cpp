#include "shell/job_commands.h"

namespace quorv {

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
bool WriteJobFile(ShellContext&, const std::string&) {
  return false;
}
bool WriteJobPictureAfterSave(ShellContext&) {
  return false;
}
bool DeleteFileToRecycleBin(const std::string&) {
  return false;
}
void Verwijderenbestand1Click(ShellContext&) {}

}  // namespace quorv
