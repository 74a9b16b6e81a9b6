/*
 * Works out where a beam's ends lie and how far apart they are, from node coordinates plus the
 * offsets that apply. Both length functions check the beam number first; the lookup helpers then
 * turn missing table entries into zeros, so incomplete data gives a number instead of a read
 * outside an array.
 */
#include "model/beam_geometry.h"

#include <cmath>

namespace quorv {

namespace {

// A node outside the coordinate table (a beam not yet connected) stands at
// the origin rather than outside the array.
std::array<double, 3> Coords(const Job& job, std::int32_t node) {
  if (node < 1 || static_cast<std::size_t>(node) > job.NodeCoords.size()) return {};
  return job.NodeCoords[static_cast<std::size_t>(node - 1)];
}

// A beam without an eccentricity row has none.
std::array<double, 6> Eccentricities(const Job& job, std::int32_t beam) {
  // Needs beam >= 1, which the callers get from ValidBeam: 0 would pass this test and then index
  // -1.
  if (static_cast<std::size_t>(beam) > job.BeamEccentricities.size()) return {};
  return job.BeamEccentricities[static_cast<std::size_t>(beam - 1)];
}

bool ValidBeam(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount &&
         static_cast<std::size_t>(beam) <= job.BeamNodes.size();
}

}  // namespace

void BeamGeometry2D(const Job& job, std::int32_t beam, double& length, double& xi, double& yi,
                    double& xj, double& yj) {
  if (!ValidBeam(job, beam)) {
    length = 0.0;
    return;
  }
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  const auto ci = Coords(job, ends[0]);
  const auto cj = Coords(job, ends[1]);
  xi = ci[0];
  yi = ci[1];
  xj = cj[0];
  yj = cj[1];
  // The 2D row holds x and y at I, then x and y at J; in 3D the offsets at J start at entry 3.
  if (job.StaticCalculation && job.EccentricConnectionsPresent) {
    const auto e = Eccentricities(job, beam);
    xi += e[0];
    yi += e[1];
    xj += e[2];
    yj += e[3];
  }
  length = std::hypot(xi - xj, yi - yj);
}

double BeamGeometry3D(const Job& job, std::int32_t beam) {
  if (!ValidBeam(job, beam)) return 0.0;
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  auto pi = Coords(job, ends[0]);
  auto pj = Coords(job, ends[1]);
  if (job.EccentricConnections3D) {
    const auto e = Eccentricities(job, beam);
    for (int k = 0; k < 3; ++k) {
      pi[k] += e[k];
      pj[k] += e[k + 3];
    }
  }
  return std::sqrt((pi[0] - pj[0]) * (pi[0] - pj[0]) + (pi[1] - pj[1]) * (pi[1] - pj[1]) +
                   (pi[2] - pj[2]) * (pi[2] - pj[2]));
}

std::uint8_t SignChangeCode(std::uint8_t fallback, double a, double b) {
  if (a == 0.0 || b == 0.0) return fallback;
  // For -2 and 3 the tests differ, giving 1; zero has to leave earlier because it would count as
  // positive here.
  return (a < 0.0) == (b < 0.0) ? 0 : 1;
}

}  // namespace quorv
