#include "shell/start_commands.h"

namespace quorv {

// TODO: start calculation, input checking and echo.
void BerekeningStartenClick(ShellContext&) {}
void InvoerControleClick(ShellContext&) {}
std::string Echoinvoergegevens1Click(ShellContext&) {
  return {};
}

}  // namespace quorv
