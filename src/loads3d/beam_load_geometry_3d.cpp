/*
 * Measures a beam as the straight line between its two end points and picks the unit suffix for a
 * load per length. Input out of range does not fail: the beam gives zero lengths, the unit number
 * the first suffix of its system.
 */
#include "loads3d/beam_load_geometry_3d.h"

#include <array>
#include <cmath>

#include "model/job.h"

namespace quorv {

BeamProjections3D BeamProjectedLengths3D(const Job& job, std::int32_t beam) {
  BeamProjections3D p;
  if (beam < 1 || beam > job.BeamCount || static_cast<std::size_t>(beam) > job.BeamNodes.size())
    return p;
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  const auto nodeValid = [&](std::int32_t n) {
    return n >= 1 && n <= job.NodeCount && static_cast<std::size_t>(n) <= job.NodeCoords.size();
  };
  if (!nodeValid(ends[0]) || !nodeValid(ends[1])) return p;
  std::array<double, 3> pi = job.NodeCoords[static_cast<std::size_t>(ends[0] - 1)];
  std::array<double, 3> pj = job.NodeCoords[static_cast<std::size_t>(ends[1] - 1)];
  // A beam beyond the end of the eccentricity array is measured from its bare nodes and still
  // counts as valid.
  if (job.EccentricConnections3D &&
      static_cast<std::size_t>(beam) <= job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[static_cast<std::size_t>(beam - 1)];
    for (int k = 0; k < 3; ++k) {
      // Entries 0-2 shift the first end, entries 3-5 the second.
      pi[static_cast<std::size_t>(k)] += e[static_cast<std::size_t>(k)];
      pj[static_cast<std::size_t>(k)] += e[static_cast<std::size_t>(k + 3)];
    }
  }
  const double dx = pj[0] - pi[0], dy = pj[1] - pi[1], dz = pj[2] - pi[2];
  // Differences of 3, 4 and 12 give L = 13 and LXY = 5.
  p.L = std::sqrt(dx * dx + dy * dy + dz * dz);
  p.LXY = std::sqrt(dx * dx + dy * dy);
  p.LXZ = std::sqrt(dx * dx + dz * dz);
  p.LYZ = std::sqrt(dy * dy + dz * dz);
  p.valid = true;
  return p;
}

std::string LoadPerLengthUnit3D(const TUnitSystem& units) {
  static const char* const si[] = {" [kN/m]", " [kN/mm]", " [N/m]", " [N/mm]"};
  static const char* const imperial[] = {" [lb/in]",  " [lb/ft]",  " [lb/yd]",
                                         " [cwt/in]", " [cwt/ft]", " [cwt/yd]"};
  // Unit number 5 gives " [cwt/ft]" in imperial units, but " [kN/m]" in SI, where it is out of
  // range.
  const int n = units.UnitNo;
  if (units.ISO_units) return si[(n >= 1 && n <= 4 ? n : 1) - 1];
  return imperial[(n >= 1 && n <= 6 ? n : 1) - 1];
}

}  // namespace quorv
