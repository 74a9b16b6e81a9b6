#include "engine3d/results_report_3d.h"

namespace quorv {

void GetBeamLength3D(const Job&, double& Length, std::int32_t) {
  Length = 0.0;
}

bool WriteResultsReport3D(Job&, ProgramState&, UserInterface&, const std::string&, bool,
                          const ModalResults3D&) {
  return false;
}

}  // namespace quorv
