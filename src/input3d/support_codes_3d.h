// The cells of the 3D supports grid: six components per node, translations
// in the length unit and rotations in degrees (stored in radians). A free
// component is stored as FreeMarker and shown as the language's free letter
// after four blanks; only that letter (trimmed, either case) reads back as
// free, any other text converts as a number.
#pragma once

#include <cstdint>
#include <string>

#include "grids/input_grid.h"
#include "model/job.h"

namespace quorv {

// Width and decimals of a prescribed value.
inline constexpr int SupportWidth = 8;
inline constexpr int SupportDecimals = 5;

// The grid text of component `component` (0..5; 3..5 rotations) holding `value`.
std::string SupportCellText(double value, int component);
// The stored value of a cell text. A text that still shows `current` as the
// grid writes it keeps `current`, so that storing the whole grid after one
// edit never cuts the other values to the decimals shown.
double SupportCellValue(const std::string& text, int component, double current);

// The unit cell of the translation columns: "  [m]", "  [mm]", " [in]", " [ft]", " [yd]".
std::string SupportLengthUnitCell(const TUnitSystem& units);

// The grid: 7 columns, 2 fixed rows, node n in row n + 1.
void FillSupportGrid(InputGrid& grid, const Job& job);
// Every cell of nodes 1..NodeCount into NodeSupports (sized NodeCount + 1
// first). True when every component of every node is prescribed.
bool StoreSupports(const InputGrid& grid, Job& job);

enum class SupportPreset { Fixed, Pinned, Free };
// The preset on node `node`; a number outside 1..NodeCount changes nothing.
// True when applied.
bool ApplySupportPreset(Job& job, std::int32_t node, SupportPreset preset);
// Every component of nodes 1..NodeCount free.
void FreeAllSupports(Job& job);

}  // namespace quorv
