#include "shell/recent_commands.h"

namespace quorv {

// TODO: the recent-file commands.
void MRUUpdate(ShellContext&, const std::string&) {}
void MRUGUpdate(ShellContext&, const std::string&) {}
void MRUOpenChild(ShellContext&, int) {}
void MRUGOpenChild(ShellContext&, int) {}
void Wissenlijst1Click(ShellContext&) {}
void Wissenlijst2Click(ShellContext&) {}

}  // namespace quorv
