#include "runcontrol/calculate_command.h"

namespace quorv {

bool IsCalculateCommand(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments[0] == "--calculate";
}

int RunCalculateCommand(const std::vector<std::string>&) {
  return 2;
}

}  // namespace quorv
