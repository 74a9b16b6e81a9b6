// What the three shear-wall input windows decide without a display: the unit
// rows of their grids, how a boundary cell reads, the polygon test of an
// outline and the material check of OK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/job.h"

namespace quorv {

// A side whose prescribed value has at least this magnitude is free; a free
// side stores WallSideFree.
inline constexpr double WallSideFreeLimit = 1e28;
inline constexpr double WallSideFree = 1.1e28;

// Own text: Poisson's ratio 0.5 or above (no isotropic material has it, and
// plane strain divides by 1 - 2 nu).
inline constexpr int TextWallPoissonTooLarge = 9570;

// The length unit of the boundary grid ("  [m]", "  [mm]", "  [in]", ...).
std::string WallLengthUnitRow(const TUnitSystem& units);
// The material grid's units: thickness (" [m]"), modulus ("[kN/m2]") and
// density ("[kg/m3]" or "[lb/in3]").
std::string WallThicknessUnitRow(const TUnitSystem& units);
std::string WallModulusUnitRow(const TUnitSystem& units);
std::string WallDensityUnitRow(const TUnitSystem& units);

// A DX or DY cell: any of F, V, f, v makes the side free in that direction.
double WallSideCellValue(std::string_view text);
// How a side's value shows: " F" (2524) when free, else width 6 with 4 decimals.
std::string WallSideCellText(double value);

// The material grid's modulus cell: 13 characters without decimals, or in
// exponent form when the modulus is at most 1e-8.
std::string WallModulusCellText(double modulus);

// An outline or hole cell read as a node number: after leading blanks and
// an optional sign, the digits up to the first other character; 0 when
// there are none.
std::int32_t WallNodeCellValue(std::string_view text);

// The size every wall's SegmentSupports has for its outline: Count - 1
// sides, new sides free, existing values kept.
void SizeWallSideSupports(Job& job, int wall);

// The polygon test of one wall's outline (1-based): the text numbers of the
// first failure (3677/3678: entries 1..Count - 1 not all different,
// 3679/3680: last entry not the first), {0, 0} when it passes.
struct WallPolygonFinding {
  int first = 0;
  int second = 0;
};
WallPolygonFinding TestWallPolygon(const Job& job, int wall);

// One wall's thickness, E-modulus and Poisson as typed, checked in that
// order: the message of the first failure (empty when it passes) and its
// text number.
struct WallMaterialFinding {
  int textNo = 0;
  std::string message;
};
WallMaterialFinding CheckWallMaterial(int wall, double thickness, double modulus, double poisson);

}  // namespace quorv
