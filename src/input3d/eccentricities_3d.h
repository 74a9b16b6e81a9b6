// The eccentric beam connections of a 3D job, as the eccentricity window and
// its generator edit them: beam b in grid row b + 1 under a header row and a
// unit row; columns 2-4 the X, Y, Z offsets at node I, 6-8 those at node J,
// 1 and 5 the node numbers. Offsets are in the length unit, global axes.
#pragma once

#include <string>

#include "grids/input_grid.h"

namespace quorv {

class UserInterface;
struct Job;
struct TUnitSystem;

inline constexpr int EccentricityGridCols = 9;
inline constexpr int EccentricityWidth = 8;
inline constexpr int EccentricityDecimals = 5;

// The unit cell of the offset columns: "  [m]", "  [mm]", "  [in]", "  [ft]" or "  [yd]".
std::string EccentricityUnitCell(const TUnitSystem& units);
// The grid column of offset component k (0 .. 5).
inline int EccentricityColumn(int k) { return k < 3 ? k + 2 : k + 3; }

// BeamEccentricities sized to BeamCount rows, offsets kept.
void SizeEccentricities(Job& job);
// The public refresh: row count BeamCount + 2, headers, unit row, beam and
// node numbers, and the offsets unless `keepOffsets` (the last selected
// column was a node column).
void FillEccentricityGrid(InputGrid& grid, const Job& job, bool keepOffsets);
// Every row into BeamEccentricities; EccentricConnections3D set exactly when
// some offset is not 0. True when the earthquake is switched on with
// eccentric connections present: the caller warns (4802), the offsets stay.
bool AssignEccentricities(const InputGrid& grid, Job& job);
// "All eccentricities zero": every offset 0 (the flag follows at the next assignment).
void ZeroEccentricities(Job& job);

// The generator: offset component `component` (0 X at I .. 5 Z at J) of
// every beam of `range` becomes the value formed by the number characters
// of `valueText`. Without any, the warning beep and error 1153; a refused
// range keeps its own message. False when nothing was generated.
bool GenerateEccentricity(Job& job, const std::string& range, const std::string& valueText,
                          int component, UserInterface& ui);

}  // namespace quorv
