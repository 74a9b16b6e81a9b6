// The eccentric (rigid-offset) beam connections of a 2D frame: four offsets
// per beam in global X and Y at node I and node J, and the job-wide flag
// that says whether any of them is not zero. Beam b is row b + 1 of the
// grid: columns 1 and 4 its nodes, 2, 3, 5, 6 the offsets (width 8, 5
// decimals).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

class InputGrid;

// Sizes BeamEccentricities to BeamCount + 1 (new beams without offsets).
void SizeEccentricityArrays(Job& job);
// The four offset texts of beam b's row.
std::array<std::string, 4> EccentricityRowTexts(const Job& job, std::int32_t beam);
// Whether any offset of beams 1 .. BeamCount is not zero.
bool EccentricitiesFromOffsets(const Job& job);
// Reads the offsets of every beam that has a row in `grid`, then sets
// EccentricConnectionsPresent from all offsets.
void AssignEccentricities(Job& job, const InputGrid& grid);
void MakeAllEccentricitiesZero(Job& job);

using EccentricitySnapshot = std::vector<std::array<double, 4>>;
EccentricitySnapshot TakeEccentricitySnapshot(Job& job);
// Restores the offsets and sets the flag from them.
void RestoreEccentricitySnapshot(Job& job, const EccentricitySnapshot& snapshot);

// The generation of one offset (type 0 X at I, 1 Y at I, 2 X at J, 3 Y at J)
// for a range of beams. An empty value gives 1153 after a beep, a bad range
// the parser's messages; both change nothing. Without `write` (the
// eccentricities window is closed) the inputs are checked and nothing is
// written. True when the offsets were written; the flag follows at the
// window's next assignment.
bool GenerateEccentricities(Job& job, int type, const std::string& valueText,
                            const std::string& rangeText, UserInterface& ui, bool write = true);
// What the generation's value box shows at each activation.
std::string EccentricityGenerationStartValue();

}  // namespace quorv
