/*
 * Turns the unit system into header texts and looks through node data for the checks run on OK.
 * The functions only read their argument and share no state, so they can be called in any order.
 */
#include "grids/node_input_rules.h"

#include "draw2d/geometry_window_logic.h"
#include "model/node_coincidence.h"

namespace quorv {

std::string BracketedLengthUnit(const TUnitSystem& units) {
  return "[" + LengthUnitName(units) + "]";
}

std::string MassUnitRow(const TUnitSystem& units) {
  if (units.ISO_units) return "  [kg]";
  return units.UnitNo <= 3 ? "  [lb]" : "  [cwt]";
}

std::string InertiaUnitRow(const TUnitSystem& units) {
  const int n = units.UnitNo;
  // UnitNo 2 gives mm2 here but ft further down, so the ISO case has to return first.
  if (units.ISO_units) return n == 2 || n == 4 ? "      [kg.mm2]" : "      [kg.m2]";
  const char* mass = n <= 3 ? "lb" : "cwt";
  // UnitNo 5 took cwt above and takes ft here, which gives "      [cwt.ft2]".
  const char* length = (n == 2 || n == 5) ? "ft" : (n == 3 || n == 6) ? "yd" : "in";
  return std::string("      [") + mass + "." + length + "2]";
}

std::vector<std::pair<std::int32_t, std::int32_t>> EqualCoordinatePairs(const Job& job) {
  return CoincidentNodePairs(job, 0.0, 0.0, 0.0, true);
}

std::pair<int, std::int32_t> FirstNegativeMass(const Job& job) {
  // The second bound keeps a NodeMasses shorter than NodeCount from being read past its end; nodes
  // beyond it pass the check.
  for (std::int32_t n = 1; n <= job.NodeCount && static_cast<std::size_t>(n) <= job.NodeMasses.size();
       ++n) {
    const auto& m = job.NodeMasses[static_cast<std::size_t>(n - 1)];
    if (m[0] < 0.0) return {1592, n};
    if (m[1] < 0.0) return {1593, n};
  }
  return {0, 0};
}

bool MassesFromValues(const Job& job) {
  for (std::int32_t n = 1; n <= job.NodeCount && static_cast<std::size_t>(n) <= job.NodeMasses.size();
       ++n) {
    const auto& m = job.NodeMasses[static_cast<std::size_t>(n - 1)];
    if (m[0] != 0.0 || m[1] != 0.0) return true;
  }
  return false;
}

}  // namespace quorv
