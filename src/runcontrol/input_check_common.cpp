/*
 * Finds springs, foundation beams, tyings and 3D point loads that refer to nodes or beams the job
 * does not have, and supplies small helpers for other checks. The range check walks a list no
 * further than its count and its real size allow, and sends its findings as filled texts to the
 * message sink. The node-on-beam methods forward to free functions.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "design/node_on_beam_checks.h"
#include "model/beam_geometry.h"
#include "model/localized_texts.h"
#include "runcontrol/input_check.h"
#include "runcontrol/input_check_texts.h"

namespace quorv {

void NodeOnBeamChecks::NodeOnBeamCheck(const Job& job, std::int32_t Beam,
                                       const std::vector<bool>& Open, bool& Found,
                                       std::int32_t& BeamA, std::int32_t& BeamB) const {
  NodeOnBeamCheck2D(job, Beam, Open, Found, BeamA, BeamB);
}

void NodeOnBeamChecks::NodeOnBeamCheck3D(const Job& job, std::int32_t Beam,
                                         const std::vector<bool>& Open, bool& Found,
                                         std::int32_t& BeamA, std::int32_t& BeamB) const {
  // The qualifier is needed: without it the name would resolve to this member, which would then
  // call itself without end.
  quorv::NodeOnBeamCheck3D(job, Beam, Open, Found, BeamA, BeamB);
}

const NodeOnBeamChecks& DefaultNodeOnBeamChecks() {
  static const NodeOnBeamChecks none;
  return none;
}

void ReportReadFindings(const ProgramState& state, ErrorMessageSink& sink) {
  for (const std::string& finding : state.ReadFindings) AddErrorMessage(sink, finding);
}

void AddErrorMessage(ErrorMessageSink& sink, const std::string& text) {
  sink.AddErrorMessage(text);
}

// Returns true when something is wrong, not when the job passes. It goes on after a finding, so
// one call can report several bad references.
bool CheckReferenceRanges(const Job& job, ErrorMessageSink& sink) {
  const std::int32_t nodes = job.NodeCount;
  const std::int32_t beams = job.BeamCount;
  bool found = false;
  auto error = [&](int textNo, std::size_t entry = 0, std::int32_t number = 0) {
    found = true;
    sink.AddErrorMessage(FillText(textNo, {std::to_string(entry), std::to_string(number)}));
  };
  auto outside = [](std::int32_t number, std::int32_t count) {
    return number < 1 || number > count;
  };
  if (job.BaseCaseCount < 1) error(TextNoBaseLoadCase);

  const auto& springs = job.SpringNodes.Nodes;
  // Entry 0 is skipped, hence the + 1. With a count of 3 and a list of 3 entries the bound is
  // min(4, 3) = 3, so entries 1 and 2 are read and nothing past the end.
  const std::size_t springNodes =
      std::min(static_cast<std::size_t>(std::max(job.SpringNodeCount, 0)) + 1, springs.size());
  for (std::size_t k = 1; k < springNodes; ++k)
    if (outside(springs[k], nodes))
      error(TextSpringNodeOutside, k, springs[k]);

  const auto& foundation = job.SpringBeams.Beams;
  // This list starts at entry 0, so the bound has no + 1 and the message adds 1 to the entry
  // instead.
  const std::size_t springBeams =
      std::min(static_cast<std::size_t>(std::max(job.SpringBeamCount, 0)), foundation.size());
  for (std::size_t k = 0; k < springBeams; ++k)
    if (outside(foundation[k], beams))
      error(TextFoundationBeamOutside, k + 1, foundation[k]);

  const std::size_t tyings =
      std::min(static_cast<std::size_t>(std::max(job.TyingCount, 0)) + 1, job.Tyings.size());
  for (std::size_t t = 1; t < tyings; ++t)
    for (std::int32_t node : {job.Tyings[t].DependentNode, job.Tyings[t].IndependentNode})
      if (outside(node, nodes))
        error(TextTyingNodeOutside, t, node);

  if (job.Is3D()) {
    const std::size_t cases = std::min({static_cast<std::size_t>(std::max(job.BaseCaseCount, 0)),
                                        job.PointLoadCounts3D.size(), job.PointLoads3D.size()});
    for (std::size_t c = 0; c < cases; ++c)
      for (std::size_t d = 0; d < 3; ++d) {
        const auto& list = job.PointLoads3D[c][d];
        const std::size_t count = std::min(
            static_cast<std::size_t>(std::max(job.PointLoadCounts3D[c][d], 0)), list.size());
        for (std::size_t k = 0; k < count; ++k)
          if (outside(list[k].Beam, beams))
            error(TextPointLoadBeamOutside3D, c + 1, list[k].Beam);
      }
  }
  return found;
}

// Mind the order of the outputs: NodeJ comes before NodeI and YJ before XJ, and a swapped pair
// would still compile. A beam number out of range gives zeros throughout.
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


// A run is a stretch of neighbouring beams with a positive combination number; a beam whose
// direction differs from that of the run's first beam makes the result true. Directions past the
// end of a short list count as not ascending.
bool ReinforcementRunsMixed(const std::vector<std::int32_t>& CombinationNo,
                            const std::vector<bool>& Ascending) {
  const std::size_t n = CombinationNo.size();
  const auto ascending = [&](std::size_t b) { return b < Ascending.size() && Ascending[b]; };
  std::size_t runFirst = n;  // none yet
  bool previousPositive = false;
  for (std::size_t b = 0; b < n; ++b) {
    const bool positive = CombinationNo[b] > 0;
    // Numbers {5, 0, 7} with directions {true, false, false} give true: beam 2 is compared with
    // beam 0 across the gap. A single beam has no earlier run and gives false.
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
