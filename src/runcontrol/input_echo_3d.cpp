#include "runcontrol/input_echo_3d.h"

namespace quorv {

bool WriteInputEcho3D(Job&, ProgramState&, UserInterface&, const std::string& FileName,
                      const InputEchoEnvironment&) {
  return FileName.empty();
}

void WriteInput3D(Job&, ProgramState&, OutputTextFile&, const std::string&,
                  const InputEchoEnvironment&) {}

}  // namespace quorv
