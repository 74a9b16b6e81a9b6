/*
 * Fills the coordinates of a run of nodes, either evenly spaced along one axis or spread over an
 * arc. Both generators take the same path: the checks run and are reported, then the node arrays
 * are prepared and the range's supports freed, and only then are coordinates written. Node numbers
 * count from 1 while NodeCoords counts from 0, and the range checks keep that index valid.
 */
#include "input2d/node_generation.h"

#include <cmath>

#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/node_edits.h"
#include "model/number_format.h"

namespace quorv {

namespace {

std::vector<int> CommonChecks(std::int32_t begin, std::int32_t end, bool circle, double radius) {
  std::vector<int> failed;
  // Equal numbers fail too, so a range that passes holds at least two nodes and the circle
  // generator divides by at least one interval.
  if (begin >= end) failed.push_back(1008);
  // Written as a negation so that a NaN radius fails as well.
  if (circle && !(radius > 0.0)) failed.push_back(1009);
  if (begin < 1) failed.push_back(1010);
  if (end < 1) failed.push_back(1011);
  if (end > MaxNodeCount) failed.push_back(9320);
  return failed;
}

bool Report(const std::vector<int>& failed, UserInterface& ui, bool sound) {
  for (int textNo : failed) {
    if (sound) ui.Beep();
    const std::string text =
        textNo == 9320 ? FillText(9320, {FormatInt(MaxNodeCount)}) : Text(textNo);
    ui.Show(MessageKind::Error, textNo, text);
  }
  return failed.empty();
}

// Count raised to the end node, the range's supports free.
void StartGeneration(Job& job, std::int32_t begin, std::int32_t end, bool& countRaised) {
  countRaised = job.NodeCount < end;
  if (countRaised)
    SetNodeCount(job, end, job.NodeCount);
  else
    SetNodeArrayLengths(job);
  FreeSupports(job, begin, end);
}

}  // namespace

std::vector<int> CheckStepGeneration(const StepGeneration& g) {
  return CommonChecks(g.beginNode, g.endNode, false, 0.0);
}

std::vector<int> CheckCircleGeneration(const CircleGeneration& g) {
  return CommonChecks(g.beginNode, g.endNode, true, g.radius);
}

bool GenerateStepNodes(Job& job, const StepGeneration& g, UserInterface& ui, bool sound,
                       bool& countRaised) {
  countRaised = false;
  if (!Report(CheckStepGeneration(g), ui, sound)) return false;
  StartGeneration(job, g.beginNode, g.endNode, countRaised);
  const std::size_t axis = g.directionY ? 1 : 0;
  double offset = 0.0;
  for (std::int32_t k = g.beginNode; k <= g.endNode; ++k) {
    job.NodeCoords[static_cast<std::size_t>(k - 1)][axis] = g.start + offset;
    offset += g.step;
  }
  return true;
}

bool GenerateCircleNodes(Job& job, const CircleGeneration& g, UserInterface& ui, bool sound,
                         bool& countRaised) {
  countRaised = false;
  if (!Report(CheckCircleGeneration(g), ui, sound)) return false;
  StartGeneration(job, g.beginNode, g.endNode, countRaised);
  const double span = g.endAngle - g.startAngle;
  // An open arc puts its last node on the end angle; a full turn would put it on top of the first.
  // Nodes 1 to 4 over 0 to 90 degrees give 3 intervals of 30, over 0 to 360 they give 4 of 90,
  // ending at 270.
  const std::int32_t intervals = span >= 360.0 ? g.endNode - g.beginNode + 1 : g.endNode - g.beginNode;
  const double step = (g.endAngle - g.startAngle) * DegreesToRadians / intervals;
  double angle = g.startAngle * DegreesToRadians;
  for (std::int32_t k = g.beginNode; k <= g.endNode; ++k) {
    auto& c = job.NodeCoords[static_cast<std::size_t>(k - 1)];
    c[0] = std::cos(angle) * g.radius + g.centreX;
    c[1] = std::sin(angle) * g.radius + g.centreY;
    angle += step;
  }
  return true;
}

}  // namespace quorv
