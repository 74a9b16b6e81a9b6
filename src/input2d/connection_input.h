// The beam-end connections of a 2D frame as the connections grid shows,
// reads and checks them, and their generation for a range of beams.
//
// Beam b is row b + 1: columns 1 and 4 its nodes, 2 and 3 the flexural and
// axial stiffness at node I, 5 and 6 those at node J. A flexural stiffness
// of 1e28 or more shows the fixed letter (text 1858), exactly 0 the hinge
// letter (2156); an axial one shows the fixed letter from 1e28 at node I and
// above 1e28 at node J; other values are shown with width 8, 5 decimals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

class InputGrid;

// Sizes BeamEndStiffness2D to BeamCount + 1 (new beams rigid).
void SizeConnectionArrays(Job& job);

// Texts of the value columns 2, 3, 5 and 6 of beam b's row.
std::array<std::string, 4> ConnectionRowTexts(const TBeamEndStiffness2D& s);

// The colour a value cell is drawn in, decided when the grid is rebuilt.
enum class ConnectionColour : std::uint8_t { Black, Red, Green };
ConnectionColour ConnectionCellColour(const std::string& cell);

// The unit rows of the grid ("  [kN.m/rad]", "  [kN/m]" ...) and of the
// generation window's label ("[kN.m]", "[kN/m]" ...).
std::string ConnectionUnitRow(const TUnitSystem& units, bool flexural);
std::string ConnectionGenerationUnit(const TUnitSystem& units, bool flexural);

// Reads every beam that has a row in `grid` by the reading table: the fixed
// letter gives 1.1e28 (and clears the end's plastic-hinge flag in a
// flexural cell), the hinge letter 0, anything else the number; beams
// without a row keep their values. No checks.
void ReadConnections(Job& job, const InputGrid& grid);

// One refusal of the connection checks: its first text number and the
// whole message.
struct ConnectionMessage {
  int textNo = 0;
  std::string text;
  bool operator==(const ConnectionMessage&) const = default;
};
// Every check, in order: per beam the stiffness signs, then per node the
// hinge patterns (a node reached by one hinged end; a node of two or more
// ends that are all hinged, unless shear walls are calculated). A node that
// no beam end reaches is passed over.
std::vector<ConnectionMessage> CheckConnections(const Job& job);

// What Cancel gives back.
struct ConnectionSnapshot {
  std::vector<TBeamEndStiffness2D> Ends;
  std::int32_t HingeCount = 0;
  std::vector<THingeEntry> HingeList;
};
ConnectionSnapshot TakeConnectionSnapshot(Job& job);
void RestoreConnectionSnapshot(Job& job, const ConnectionSnapshot& snapshot);

// Every end rigid with both plastic-hinge flags cleared.
void MakeAllConnectionsFixed(Job& job);

// The generation of one stiffness for a range of beams: type 0 flexural at
// I, 1 axial at I, 2 flexural at J, 3 axial at J. Refusals are shown through
// `ui` (1237 after a beep, the parser's messages, 1238) and change nothing.
enum class GenerationResult { Generated, Refused };
GenerationResult GenerateConnections(Job& job, int type, const std::string& valueText,
                                     const std::string& rangeText, UserInterface& ui);

}  // namespace quorv
