/*
 * Turns the cell texts of the wall input grids into values and back, and checks what was entered
 * before it is accepted. Free sides travel as one large number instead of a separate flag, so
 * reading, showing and sizing the supports all lean on the same two constants. The checks report
 * the first failure only, as text numbers or as a finished message, and leave the display to the
 * caller.
 */
#include "dynamics/wall_input.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The length unit of a unit system without brackets: "m", "mm", "in", "ft", "yd".
std::string LengthName(const TUnitSystem& units) {
  // UnitNo is read differently per system: 2 means mm in an ISO system but ft in the other one.
  if (units.ISO_units) return units.UnitNo == 2 || units.UnitNo == 4 ? "mm" : "m";
  switch (units.UnitNo) {
    case 2:
    case 5:
      return "ft";
    case 3:
    case 6:
      return "yd";
    default:
      return "in";
  }
}

std::string ForceName(const TUnitSystem& units) {
  if (units.ISO_units) return units.UnitNo <= 2 ? "kN" : "N";
  return units.UnitNo <= 3 ? "lb" : "cwt";
}

}  // namespace

std::string WallLengthUnitRow(const TUnitSystem& units) { return "  [" + LengthName(units) + "]"; }

std::string WallThicknessUnitRow(const TUnitSystem& units) { return " [" + LengthName(units) + "]"; }

std::string WallModulusUnitRow(const TUnitSystem& units) {
  return "[" + ForceName(units) + "/" + LengthName(units) + "2]";
}

std::string WallDensityUnitRow(const TUnitSystem& units) {
  return units.ISO_units ? "[kg/m3]" : "[lb/in3]";
}

double WallSideCellValue(std::string_view text) {
  // One such letter anywhere outweighs digits, so "12f" is free and not 12.
  if (text.find_first_of("FVfv") != std::string_view::npos) return WallSideFree;
  return CellReal(text);
}

std::string WallSideCellText(double value) {
  if (std::fabs(value) >= WallSideFreeLimit) return Text(2524);
  return FormatFixed(value, 6, 4);
}

std::string WallModulusCellText(double modulus) {
  // Zero and negative values also take the exponent form, since they lie below the limit.
  return modulus <= 1e-8 ? FormatScientific(modulus, 13) : FormatFixed(modulus, 13, 0);
}

std::int32_t WallNodeCellValue(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size() && text[k] == ' ') ++k;
  bool negative = false;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  long long value = 0;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
    value = value * 10 + (text[k] - '0');
    // Testing after each digit keeps the 64-bit value from overflowing on long input; 2147483648
    // gives 0, with or without a minus sign.
    if (value > 2147483647LL) return 0;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

void SizeWallSideSupports(Job& job, int wall) {
  const auto w = static_cast<std::size_t>(wall - 1);
  if (job.WallMeshes.size() <= w) job.WallMeshes.resize(w + 1);
  // A wall without an outline counts as 0 entries, and the max below turns the resulting -1 into
  // no sides.
  const std::int32_t count = w < job.WallOutlines.size() ? job.WallOutlines[w].Count : 0;
  job.WallMeshes[w].SegmentSupports.resize(static_cast<std::size_t>(std::max(0, count - 1)),
                                           {WallSideFree, WallSideFree});
}

WallPolygonFinding TestWallPolygon(const Job& job, int wall) {
  const auto w = static_cast<std::size_t>(wall - 1);
  if (w >= job.WallOutlines.size()) return {};
  const TypeKnopenSchijven& p = job.WallOutlines[w];
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int32_t>(p.Count, 0, static_cast<std::int32_t>(p.Nodes.size())));
  if (count == 0) return {};
  std::set<std::int32_t> seen;
  // The closing entry stays out of this loop because it must repeat the first: 4, 7, 9, 4 passes,
  // while 4, 7, 4, 4 fails here.
  for (std::size_t k = 0; k + 1 < count; ++k)
    if (!seen.insert(p.Nodes[k]).second) return {3677, 3678};
  if (p.Nodes[count - 1] != p.Nodes[0]) return {3679, 3680};
  return {};
}

WallMaterialFinding CheckWallMaterial(int wall, double thickness, double modulus, double poisson) {
  const std::string number = FormatInt(wall);
  // Written as a negated comparison so that a NaN fails too; the Poisson limit below does the
  // same.
  if (!(thickness > 0.0)) return {2513, Text(2513) + number + Text(656)};
  if (!(modulus > 0.0)) return {2514, Text(2514) + number + Text(656)};
  if (poisson < 0.0) return {2515, Text(2515) + number + Text(2516)};
  if (!(poisson < 0.5)) {
    std::string text = Text(TextWallPoissonTooLarge);
    const auto at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, number);
    return {TextWallPoissonTooLarge, text};
  }
  return {};
}

}  // namespace quorv
