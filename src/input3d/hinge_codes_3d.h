// The hinge codes of the beam ends of a 3D job, as the hinge window and its
// generator edit them: beam b in grid row b (columns: beam, node I, code at
// I, node J, code at J). The model keeps "1" .. "7" for the released
// rotations and "V" for a fixed end in every language; the grid shows a
// fixed end as the localized fixed letter.
#pragma once

#include <string>

#include "grids/input_grid.h"

namespace quorv {

class UserInterface;
struct Job;

inline constexpr int HingeCodeGridCols = 5;

// BeamHingeCodes3D sized to BeamCount + 1 pairs, codes kept.
void SizeHingeCodes(Job& job);
// What a code cell shows for a stored code: "1" .. "7" as they are, the
// fixed letter for anything else.
std::string HingeCodeShown(char code);
// What a code cell stores: its first character "1" .. "7" as is; "F", "V"
// (either case), an empty cell or anything else as "V".
char HingeCodeFromCell(const std::string& text);

// The headers of the grid (texts 3079, 864, 3599, 865, 3599).
void SetHingeGridHeaders(InputGrid& grid);
// The public refresh: beam numbers and both code cells of every beam.
void FillHingeCodeCells(InputGrid& grid, const Job& job);
// Activation: the row count BeamCount + 1 and the node-number columns.
void FillHingeNodeColumns(InputGrid& grid, const Job& job);
// Every code cell into BeamHingeCodes3D.
void StoreHingeCodes(const InputGrid& grid, Job& job);
// "All connections fixed": every cell the fixed letter, every code "V".
void AllConnectionsFixed(InputGrid& grid, Job& job);

// The generator: `kind` 0 .. 6 releases (codes "1" .. "7"), 7 fixed; the
// code goes to node J when `nodeJ`, else node I, of every beam the range
// names. False (and nothing changed) when the range is refused; the range
// parser has told the user why.
bool GenerateHingeCodes(Job& job, const std::string& range, int kind, bool nodeJ,
                        UserInterface& ui);

}  // namespace quorv
