#include "runcontrol/input_check.h"

namespace quorv {

void NodeOnBeamChecks::NodeOnBeamCheck(const Job&, std::int32_t, bool& Found, std::int32_t& BeamA,
                                       std::int32_t& BeamB) const {
  Found = false;
  BeamA = -1;
  BeamB = -1;
}

void NodeOnBeamChecks::NodeOnBeamCheck3D(const Job&, std::int32_t, bool& Found, std::int32_t& BeamA,
                                         std::int32_t& BeamB) const {
  Found = false;
  BeamA = -1;
  BeamB = -1;
}

const NodeOnBeamChecks& DefaultNodeOnBeamChecks() {
  static const NodeOnBeamChecks none;
  return none;
}

void AddErrorMessage(ErrorMessageSink& sink, const std::string& text) {
  sink.AddErrorMessage(text);
}

void CoincidenceTolerances(const Job&, double& TolX, double& TolY, double& TolZ, bool) {
  TolX = TolY = TolZ = 0.0;
}

void BeamEndCoordinates2D(const Job&, std::int32_t, double& XI, double& YI, std::int32_t& NodeJ,
                          std::int32_t& NodeI, double& YJ, double& XJ) {
  XI = YI = YJ = XJ = 0.0;
  NodeI = NodeJ = 0;
}

}  // namespace quorv
