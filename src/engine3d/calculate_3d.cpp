#include "engine3d/calculate_3d.h"

namespace quorv {

void Calculate3D(Job&, ProgramState&, UserInterface&, const std::string&, bool& Err, bool, bool,
                 const ResultStages3D&) {
  Err = true;
}

}  // namespace quorv
