#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "model/beam_geometry.h"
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

void BeamEndCoordinates2D(const Job& job, std::int32_t Beam, double& XI, double& YI,
                          std::int32_t& NodeJ, std::int32_t& NodeI, double& YJ, double& XJ) {
  XI = YI = YJ = XJ = 0.0;
  NodeI = NodeJ = 0;
  if (Beam < 1 || Beam > job.BeamCount || static_cast<std::size_t>(Beam) > job.BeamNodes.size())
    return;
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(Beam - 1)];
  NodeI = ends[0];
  NodeJ = ends[1];
  double length = 0.0;
  BeamGeometry2D(job, Beam, length, XI, YI, XJ, YJ);
}


bool ReinforcementRunsMixed(const std::vector<std::int32_t>& CombinationNo,
                            const std::vector<bool>& Ascending) {
  const std::size_t n = CombinationNo.size();
  const auto ascending = [&](std::size_t b) { return b < Ascending.size() && Ascending[b]; };
  std::size_t runFirst = n;  // none yet
  bool previousPositive = false;
  for (std::size_t b = 0; b < n; ++b) {
    const bool positive = CombinationNo[b] > 0;
    if (b + 1 == n) {
      // The last beam joins the latest run, wherever that run ended.
      return positive && runFirst < n && ascending(b) != ascending(runFirst);
    }
    if (positive) {
      if (!previousPositive)
        runFirst = b;
      else if (ascending(b) != ascending(runFirst))
        return true;
    }
    previousPositive = positive;
  }
  return false;
}

}  // namespace quorv
