#include "runcontrol/input_check.h"

namespace quorv {

bool CheckInput3D(Job&, ProgramState&, UserInterface&, ErrorMessageSink&, const NodeOnBeamChecks&) {
  return false;
}

}  // namespace quorv
