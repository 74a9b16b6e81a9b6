// Small rules of the node and mass windows that need no window: the unit
// texts of their headers, the equal-coordinate pairs of the node window's
// OK, and the checks of the mass window's OK.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/job.h"

namespace quorv {

// "[m]", "[mm]", "[in]", "[ft]" or "[yd]".
std::string BracketedLengthUnit(const TUnitSystem& units);

// The unit row of the mass window: mass "  [kg]", "  [lb]" or "  [cwt]";
// inertia "      [kg.m2]" .. "      [cwt.yd2]".
std::string MassUnitRow(const TUnitSystem& units);
std::string InertiaUnitRow(const TUnitSystem& units);

// The pairs of nodes with exactly equal X and Y, first node ascending, then
// second.
std::vector<std::pair<std::int32_t, std::int32_t>> EqualCoordinatePairs(const Job& job);

// The first node (1, 2, ...) with a negative mass (text 1592) or, failing
// that at the same node, a negative inertia (1593): {textNo, node}; {0, 0}
// when every value is 0 or more.
std::pair<int, std::int32_t> FirstNegativeMass(const Job& job);
// Any mass or inertia of nodes 1..NodeCount differs from 0.
bool MassesFromValues(const Job& job);

}  // namespace quorv
