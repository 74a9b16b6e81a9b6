#include "input3d/node_input_3d.h"

#include <algorithm>

#include "model/localized_texts.h"
#include "model/node_coincidence.h"
#include "model/number_format.h"

namespace quorv {

std::vector<std::pair<std::int32_t, std::int32_t>> CoincidentNodes3D(const Job& job) {
  if (job.NodeCount < 2 || job.NodeCoords.size() < static_cast<std::size_t>(job.NodeCount))
    return {};
  double tx = 0.0, ty = 0.0, tz = 0.0;
  CoincidenceTolerances(job, tx, ty, tz, false);
  return CoincidentNodePairs(job, tx, ty, tz, false);
}

bool AskCoincidentNodes3D(const Job& job, bool ask, UserInterface& ui, bool& coordinatesEntered) {
  for (const auto& [a, b] : CoincidentNodes3D(job)) {
    coordinatesEntered = false;
    if (!ask) return false;
    if (job.NodeCount < 3) {
      ui.Show(MessageKind::Error, 508, Text(508));
      continue;
    }
    const std::string question =
        Text(3883) + std::to_string(a) + Text(506) + std::to_string(b) + Text(3884);
    if (ui.Ask(MessageKind::Error, 3883, question, Buttons::YesNo) == Answer::Yes) return true;
  }
  return false;
}

void ClampBeamEndNodes3D(Job& job) {
  const std::size_t beams = static_cast<std::size_t>(std::max(job.BeamCount, 0));
  if (job.BeamNodes.size() < beams + 1) job.BeamNodes.resize(beams + 1);
  const std::int32_t last = std::clamp(job.NodeCount, 0, MaxNodeCount);
  for (std::size_t b = 0; b < beams; ++b)
    for (auto& end : job.BeamNodes[b])
      if (static_cast<std::int32_t>(end) > last) end = static_cast<NodeNumber>(last);
}

std::vector<std::pair<int, std::string>> CheckStepGeneration3D(const StepGeneration3D& g,
                                                               std::int32_t nodeCount) {
  std::vector<std::pair<int, std::string>> failed;
  if (g.beginNode >= g.endNode) failed.emplace_back(1008, Text(1008));
  if (g.beginNode < 1) failed.emplace_back(1010, Text(1010));
  if (g.endNode < 1) failed.emplace_back(1011, Text(1011));
  if (g.beginNode > nodeCount) failed.emplace_back(3166, Text(3166) + FormatInt(nodeCount, 3));
  if (g.endNode > nodeCount) failed.emplace_back(3167, Text(3167) + FormatInt(nodeCount, 3));
  return failed;
}

int GenerateStepNodes3D(Job& job, const StepGeneration3D& g, UserInterface& ui, bool sound) {
  const auto failed = CheckStepGeneration3D(g, job.NodeCount);
  for (const auto& [textNo, text] : failed) {
    if (sound) ui.Beep();
    ui.Show(MessageKind::Error, textNo, text);
  }
  if (!failed.empty() || g.axis < 0 || g.axis > 2) return 0;
  if (job.NodeCoords.size() < static_cast<std::size_t>(job.NodeCount)) SetNodeArrayLengths(job);
  // start, start + step, start + step + step, ...: the step added once per node.
  double value = g.start;
  for (std::int32_t n = g.beginNode; n <= g.endNode; ++n) {
    job.NodeCoords[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(g.axis)] = value;
    value += g.step;
  }
  static constexpr int done[3] = {1126, 1127, 3168};
  return done[g.axis];
}

}  // namespace quorv
