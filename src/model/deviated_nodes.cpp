/*
 * Looks up a node's plane position and adds its deviation on request, with a fallback where data
 * is absent.
 */
#include "model/deviated_nodes.h"

namespace quorv {

std::array<double, 2> DeviatedNodePosition(const Job& job, int number, bool deviated) {
  std::array<double, 2> p{0.0, 0.0};
  // Number 0 wraps to a huge index; the next test returns before it is used.
  const auto k = static_cast<std::size_t>(number - 1);
  if (number < 1 || k >= job.NodeCoords.size()) return p;
  p = {job.NodeCoords[k][0], job.NodeCoords[k][1]};
  if (deviated && k < job.NodeDeviations.size()) {
    p[0] += job.NodeDeviations[k][0];
    p[1] += job.NodeDeviations[k][1];
  }
  return p;
}

}  // namespace quorv
