// The beams on an elastic foundation of a 2D job, as the foundation window
// and its generator edit them: entry p (1 .. SpringBeamCount) in grid row
// p + 1, column 1 its beam, column 2 its subgrade constant (SpringBeams entry
// p - 1, the constant in Moduli[p - 1][1]).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "grids/input_grid.h"

namespace quorv {

class SpreadsheetLink;
class UserInterface;
struct Job;
struct TUnitSystem;

inline constexpr int BeamSpringGridCols = 3;
inline constexpr int BeamSpringWidth = 10;
inline constexpr int BeamSpringDecimals = 3;

// The most positions a count box, a paste or a generator may give a list.
inline constexpr std::int32_t MaxSpringPositions = 65535;
// Own text: a count beyond MaxSpringPositions (or beyond what a number holds).
inline constexpr int TooManyPositionsTextNo = 9340;

// The digits of a count box as a count. A count beyond MaxSpringPositions,
// or one that overflows, gives error 9340 and no value: the caller changes
// nothing.
std::optional<std::int32_t> PositionCountFromBox(const std::string& text, UserInterface& ui);

// "  [kN/m2]" .. "  [cwt/yd2]": the unit row of the constant.
std::string BeamSpringUnitCell(const TUnitSystem& units);

// The refresh: row count SpringBeamCount + 2 (3 without entries), headers
// and unit row, then one row per entry; the row at `insertAt` shows beam 0
// and 0.000 and takes no entry, the entry at `deleteAt` is left out (0:
// none). The arrays are sized to SpringBeamCount + 1.
void FillBeamSpringGrid(InputGrid& grid, Job& job, std::int32_t insertAt = 0,
                        std::int32_t deleteAt = 0);
// The arrays sized and every entry row read back: beam as a whole number,
// constant as a real.
void StoreBeamSpringGrid(const InputGrid& grid, Job& job);

// The window lost the focus to another window: every entry row corrected
// and named (410 + row + 439, cell 1; 410 + row + 412 + BeamCount, cell
// BeamCount; 416 + beam + 417 + row + 418 + 419, cell 1.000), error boxes
// without beep; then every row read back.
void BeamSpringDeactivationChecks(InputGrid& grid, Job& job, UserInterface& ui);
// OK's checks on the grid: every finding of the first row that has one
// (each after the warning beep), else the first beam named twice. True
// without a finding; nothing is stored.
bool CheckBeamSpringRows(const InputGrid& grid, const Job& job, UserInterface& ui);

// The generator: the constant is the number characters of its box,
// unchecked; every beam of the range is appended in the order written.
// False when the range is refused (its own message) or the list would grow
// beyond MaxSpringPositions (9340); nothing is appended then.
bool GenerateBeamSprings(Job& job, const std::string& range, const std::string& constantText,
                         UserInterface& ui);

// The spreadsheet copy of the list (title 1399, headers 347 and 409, the
// prepared range to row BeamCount + 1). True when written.
bool CopyBeamSpringsToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job);
// The paste: every row from 2 to the last filled row of column A, beam
// numbers rounded half to even. False (and the job unchanged) after 4392 +
// 4393 or 4400.
bool PasteBeamSpringsFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job);

}  // namespace quorv
