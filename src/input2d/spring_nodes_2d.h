// The spring-supported nodes of a 2D job, as the spring-node window and its
// generator edit them. Position i (1 .. SpringNodeCount) sits in grid row
// i + 1 of four grids: the linear grid (column 1 the node, 2 .. 4 the
// stiffness in X, Y and rotation, Constants[i][1 .. 3]) and one limit grid
// per direction (column 0 the node, 1 the maximum, 2 the minimum). A
// stiffness above 1e19 shows as the fixed mark; the mark reads as rigid
// (1.1e28).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "grids/input_grid.h"
// The list rules (the most positions, the count box) are the foundation beams'.
#include "input2d/foundation_beams_2d.h"

namespace quorv {

inline constexpr int LinearSpringCols = 5;
inline constexpr int LimitSpringCols = 3;
inline constexpr int SpringLimitWidth = 10;
inline constexpr int SpringLimitDecimals = 5;
// What a position whose limits were never set gets when its limit page is shown.
inline constexpr double DefaultSpringMaximum = 1e10;
inline constexpr double DefaultSpringMinimum = -1e10;

// The unit texts of the four grids and the generator.
std::string TranslationStiffnessUnit(const TUnitSystem& units);  // "[kN/m]" ..
std::string RotationStiffnessUnit(const TUnitSystem& units);     // "[kN.m/rad]" ..
std::string SpringForceUnit2D(const TUnitSystem& units);         // "[kN]" ..
std::string SpringMomentUnit2D(const TUnitSystem& units);        // "[kN.m]" ..

// A stiffness as its cell shows it: above 1e19 text 2936, else width 10
// with 3 decimals.
std::string StiffnessCellText(double stiffness);
// A stiffness cell or box read back: the fixed mark (text 2587, any case,
// blanks round it) is rigid, anything else its number.
double StiffnessFromText(const std::string& text);

// The four grids of the window; direction 1 X, 2 Y, 3 rotation.
struct SpringGrids {
  InputGrid& linear;
  InputGrid& limitX;
  InputGrid& limitY;
  InputGrid& limitRotation;
  InputGrid& Limit(int direction) {
    return direction == 1 ? limitX : direction == 2 ? limitY : limitRotation;
  }
};

// Every array sized to SpringNodeCount + 1 entries.
void SizeSpringNodes2D(Job& job);
// Rows for `count` positions: count + 2, three without positions.
void SetSpringRows(InputGrid& grid, std::int32_t count);
// Headers and unit rows of the four grids.
void SetSpringHeaders(SpringGrids& grids, const TUnitSystem& units);
// The position numbers 1 .. count in column 0 of the linear grid.
void NumberSpringPositions(InputGrid& linear, std::int32_t count);
// The linear grid from the model (column 0 is left as it stands).
void FillLinearSpringGrid(InputGrid& linear, const Job& job);
// A limit grid from the model; with `defaults` a (0, 0) pair is first set to
// (+1e10, -1e10) in the model.
void FillLimitGrid(InputGrid& grid, Job& job, int direction, bool defaults);
// Node numbers and stiffnesses of every position row into the model.
void ReadLinearSpringRows(const InputGrid& linear, Job& job);
// Maximum and minimum of every position row of a limit grid into the model.
void ReadLimitGrid(const InputGrid& grid, Job& job, int direction);

// The assignment pass of the window: PlasticPresent from `plastic`, then
// position by position the node number (2937 + i + 2938), with messages the
// three stiffnesses (2937 + i + 2939 + column + 2940), when plastic the
// limits and, with messages and no error, their tests for every finite,
// non-zero spring (1467 + node + 2941 or 2942); without an error one
// warning 2943 for springs at prescribed components. Rows after the first
// faulty one keep their old values.
struct SpringAssignment {
  bool error = false;
  int page = 0;  // the limit page (1 .. 3) of a limit error, else 0
};
SpringAssignment AssignSprings(SpringGrids& grids, Job& job, bool plastic, bool showMessages,
                               UserInterface& ui);
// Some position has a non-zero stiffness in a direction that its node has
// prescribed (a support component below 9e27).
bool SpringAtPrescribedComponent(const Job& job);

// The count box left: its digits, cut to NodeCount (9340 beyond 65535, and
// no change); the arrays sized, the linear grid's rows and numbers set and
// every position row read into the model. The new count, or none.
std::optional<std::int32_t> ApplySpringNodeCount(const std::string& boxText, InputGrid& linear,
                                                 Job& job, UserInterface& ui);

// The page `page` (0 linear, 1 .. 3 limits) is about to be left: with
// plastic springs the limit arrays sized, the grid left read into the model
// and the other limit grids refilled with the defaults.
void LeavingSpringPage(SpringGrids& grids, Job& job, int page);

// The Equal buttons 1 .. 9: the first position's text of one column copied
// to every other position and stored (nothing with fewer than 2 positions).
void EqualSpringColumn(SpringGrids& grids, Job& job, int button);

// The spring-beam wizard, seen from the spring-node window: whether it is
// open. The program has no such wizard yet, so it answers "not open".
class SpringBeamWizardProbe {
 public:
  virtual ~SpringBeamWizardProbe() = default;
  virtual bool IsOpen() const { return false; }
};
SpringBeamWizardProbe& SpringBeamWizard();
void SetSpringBeamWizard(SpringBeamWizardProbe* probe);  // null: the default
// While the wizard is open every node of its continuous beam becomes a
// spring node: BeamCount + 1 positions for nodes 1 .. BeamCount + 1. The
// arrays are sized first.
void PresetSpringNodesFromWizard(Job& job);

// What the generator window holds, as typed.
struct SpringGeneratorInput {
  std::string range;
  std::string x, y, rotation;
  std::array<std::string, 6> limits;  // X max, min, Y max, min, rotation max, min
};
// The generation: 981 for an empty X box, 982 unless X is the fixed mark or
// a number not below 0, then the range's own messages; 9340 when the list
// would pass 65535 positions. Each error after the warning beep, nothing
// written. Else the positions c + 1 .. c + m are appended in list order.
bool GenerateSpringNodes(Job& job, const SpringGeneratorInput& input, UserInterface& ui);

// The spreadsheet copy (headers 1303, 370, 371, 2931; a rigid spring as
// 1.1e28; the prepared range to row NodeCount + 1) and the paste (every row
// of column A; node numbers rounded half to even; the job unchanged on 4392
// + 4393 or 4400).
bool CopySpringNodesToSheet2D(SpreadsheetLink& link, UserInterface& ui, const Job& job);
bool PasteSpringNodesFromSheet2D(SpreadsheetLink& link, UserInterface& ui, Job& job);

}  // namespace quorv
