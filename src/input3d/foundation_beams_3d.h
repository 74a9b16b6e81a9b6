// The beams on an elastic foundation of a 3D job, as the foundation window
// and its generator edit them: position p (1 .. SpringBeamCount) in grid row
// p + 1, column 1 its beam, columns 2 and 3 the subgrade constants along the
// local y and z axes (SpringBeams entry p - 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grids/input_grid.h"

namespace quorv {

class UserInterface;
struct BeddingConstant;
struct Job;
struct TUnitSystem;

inline constexpr int FoundationGridCols = 4;
inline constexpr int FoundationWidth = 11;
inline constexpr int FoundationDecimals = 2;

// "  [kN/m2]" .. "  [N/mm2]" (SI), "[lb/in2]" .. "[cwt/yd2]" (imperial).
std::string FoundationUnitCell(const TUnitSystem& units);
// The same without the leading blanks (the generator's labels).
std::string FoundationUnit(const TUnitSystem& units);

// Both arrays sized to SpringBeamCount + 1 entries, entries kept.
void SizeFoundation(Job& job);

// The layout both foundation grids (2D and 3D) share: entry p in row p + 1,
// its number in column 0, its beam in column 1 and its constants Moduli[1 ..
// moduli] in the columns after, `width` and `decimals` wide.
struct FoundationRows {
  int moduli = 1;
  int width = 10;
  int decimals = 3;
  // The first column a grid without entries empties in its one data row.
  int clearFrom = 0;
};
// The rows of a fill (after its headers), then the end of the fill and the
// sizing: the walk reads the entries as they were, so that a removal does not
// lose the last entry to the sizing; the row at `insertAt` shows beam 0 and
// zero constants and takes no entry, the row at `deleteAt` skips one.
void ShowFoundationRows(InputGrid& grid, Job& job, const BeddingConstant& entries,
                        const FoundationRows& rows, std::int32_t insertAt, std::int32_t deleteAt);
// Rows 2 .. of the grid (as many as SpringBeamCount and the grid allow) into
// their entries; a constant that does not read stays.
void StoreFoundationRows(const InputGrid& grid, Job& job, const FoundationRows& rows);
// The refresh: row count SpringBeamCount + 2 (3 without rows), the headers,
// then the rows walking the model entries: the row at `insertAt` shows beam
// 0 and zero constants and takes no entry, the row at `deleteAt` skips one
// entry (0: none). The arrays are sized; they are not shifted here.
void FillFoundationGrid(InputGrid& grid, Job& job, std::int32_t insertAt = 0,
                        std::int32_t deleteAt = 0);
// Every row of the grid into its entry.
void StoreFoundationGrid(const InputGrid& grid, Job& job);

// Another window became active: beam numbers below 1 become 1 (410 + p +
// 439), above BeamCount become BeamCount (410 + p + 412 + BeamCount), rows
// without a positive constant are named (416 + b + 417 + p + 3037 + 419);
// no beep, nothing refused; then every row is stored.
void FoundationDeactivationChecks(InputGrid& grid, Job& job, UserInterface& ui);
// OK's checks: the first faulty row only (410 + 439, 410 + 412, 416 + 417 +
// 3041 + 419), else the first beam named twice (347 + b + 421 + 422), each
// after the warning beep. True without an error; nothing is stored.
bool CheckFoundationRows(const InputGrid& grid, const Job& job, UserInterface& ui);
// The first of `beams` that a later entry names again; -1 when none (one pass).
std::int32_t FirstDuplicateIndex(const std::vector<std::int32_t>& beams);
// The closing check of both foundation lists (2D and 3D): no beam twice, or
// the warning sound and 347 (the beam, 421, 422). True when none is twice.
bool EachBeamOnce(const std::vector<std::int32_t>& beams, UserInterface& ui);

// The generator: the constants are the number characters of the two boxes,
// unchecked; every beam of the range is appended. False when the range is
// refused (its own message).
bool GenerateFoundationBeams(Job& job, const std::string& range, const std::string& yText,
                             const std::string& zText, UserInterface& ui);

}  // namespace quorv
