#include "shell/job_commands.h"

namespace quorv {

// TODO: "Delete file".
bool DeleteFileToRecycleBin(const std::string&) {
  return false;
}
void Verwijderenbestand1Click(ShellContext&) {}

}  // namespace quorv
