// What the 3D beam-load grids need of a beam's geometry and of the unit
// system: the beam's length and its projections on the three global planes,
// and the unit suffixes of the grid headers.
#pragma once

#include <cstdint>
#include <string>

namespace quorv {

struct Job;
struct TUnitSystem;

struct BeamProjections3D {
  double L = 0.0;    // the beam's length
  double LXY = 0.0;  // its projection on the X-Y plane
  double LXZ = 0.0;
  double LYZ = 0.0;
  bool valid = false;  // both end nodes lie in 1..NodeCount
};

// The length and the projected lengths of beam `beam` (1-based) between its
// end points, moved by its eccentricities when EccentricConnections3D is
// set. A beam outside 1..BeamCount, or one whose end node is 0 or above
// NodeCount (a damaged file), gives all zero and `valid` false: nothing is
// read outside the node array.
BeamProjections3D BeamProjectedLengths3D(const Job& job, std::int32_t beam);

// " [kN/m]" ... " [N/mm]" (SI unit numbers 1-4), " [lb/in]" ... " [cwt/yd]"
// (imperial 1-6).
std::string LoadPerLengthUnit3D(const TUnitSystem& units);

}  // namespace quorv
