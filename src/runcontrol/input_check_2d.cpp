#include "runcontrol/input_check.h"

namespace quorv {

bool CheckInput2D(Job&, ProgramState&, UserInterface&, ErrorMessageSink&, const NodeOnBeamChecks&) {
  return false;
}

}  // namespace quorv
