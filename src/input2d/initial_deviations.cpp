/*
 * Fills one deviation component of every node from the straight line through two points. All
 * values are worked out and checked in a local list first, so a refusal at any node leaves the job
 * untouched.
 */
#include "input2d/initial_deviations.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorv {

int GenerateDeviations(Job& job, const DeviationPointPair& points, DeviationDirection direction) {
  const double d1 = points[0][0], c1 = points[0][1];
  const double d2 = points[1][0], c2 = points[1][1];
  for (double v : {d1, c1, d2, c2})
    if (!std::isfinite(v)) return DeviationTooLargeTextNo;
  if (c1 == c2 && d1 != d2) return EqualCoordinatesTextNo;
  const int count = std::max(0, job.NodeCount);
  const int component = direction == DeviationDirection::X ? 0 : 1;
  const int along = direction == DeviationDirection::X ? 1 : 0;
  std::vector<double> values(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    const double c = static_cast<std::size_t>(k) < job.NodeCoords.size()
                         ? job.NodeCoords[static_cast<std::size_t>(k)][static_cast<std::size_t>(along)]
                         : 0.0;
    // With points (0, 0) and (0.02, 10), a node at 5 gets 0.01 and one at 20 gets 0.04, as the
    // line continues beyond both points. Equal coordinates skip the division by zero.
    const double d = c1 == c2 ? d1 : d1 + (c - c1) * (d2 - d1) / (c2 - c1);
    if (!std::isfinite(d) || std::fabs(d) > 1e20) return DeviationTooLargeTextNo;
    values[static_cast<std::size_t>(k)] = d;
  }
  // The array only grows here; entries beyond the node count are kept.
  if (job.NodeDeviations.size() < static_cast<std::size_t>(count))
    job.NodeDeviations.resize(static_cast<std::size_t>(count), {0.0, 0.0});
  for (int k = 0; k < count; ++k)
    job.NodeDeviations[static_cast<std::size_t>(k)][static_cast<std::size_t>(component)] =
        values[static_cast<std::size_t>(k)];
  return 0;
}

}  // namespace quorv
