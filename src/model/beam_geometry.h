// The length and end points of a beam, with its eccentric connections where
// they count, and the sign-change code of the plastic-hinge search.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

// The ends of 2D beam `beam` (1-based) and the length between them. In a
// static calculation with eccentric connections the ends are moved by the
// beam's offsets; an eigenfrequency job uses the node-to-node length. A beam
// number outside 1..BeamCount gives length 0 and leaves the coordinates as
// they were.
void BeamGeometry2D(const Job& job, std::int32_t beam, double& length, double& xi, double& yi,
                    double& xj, double& yj);

// The length of 3D beam `beam`, between the eccentric ends when
// EccentricConnections3D is set; 0 outside 1..BeamCount.
double BeamGeometry3D(const Job& job, std::int32_t beam);

// 0 when a and b have the same sign, 1 when their signs differ, and
// `fallback` when either is zero.
std::uint8_t SignChangeCode(std::uint8_t fallback, double a, double b);

}  // namespace quorv
