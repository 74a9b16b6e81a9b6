// The spring-supported nodes of a 3D job, as the spring window and its
// generator edit them: spring row r (1 .. SpringNodeCount) in grid row
// r + 1, column 1 its node, columns 2-7 the stiffnesses along X, Y, Z and
// about X, Y, Z (SpringNodes.Constants[r][1..6]). A rigid direction is
// stored as the free marker and typed and shown as the fixed mark.
#pragma once

#include <cstdint>
#include <string>

#include "grids/input_grid.h"

namespace quorv {

class UserInterface;
struct Job;
struct TUnitSystem;

inline constexpr int SpringGridCols = 8;
inline constexpr int SpringWidth = 10;
inline constexpr int SpringDecimals = 3;

// "kN", "N", "lb" or "cwt", and "m", "mm", "in", "ft" or "yd", by unit system.
std::string ForceName(const TUnitSystem& units);
std::string LengthName(const TUnitSystem& units);
// "[kN/m]" .. "[cwt/yd]" (translation) and "[kN.m/rad]" .. "[cwt.yd/rad]" (rotation).
std::string SpringForceUnit(const TUnitSystem& units);
std::string SpringMomentUnit(const TUnitSystem& units);

// Both arrays sized to SpringNodeCount + 1 entries.
void SizeSpringNodes(Job& job);
// A stiffness as a cell shows it: the number (width 10, 3 decimals) up to
// 1e28, text 2936 above.
std::string SpringCellText(double stiffness);
// A stiffness cell read back: the fixed mark is the free marker.
double SpringFromCell(const std::string& text);
// The same into the stiffness `current`: a cell that still shows it keeps
// every digit of it (a stiffness read with more digits than a cell shows is
// not cut to them when another cell is stored).
double SpringFromCell(const std::string& text, double current);

// The headers and the unit row.
void SetSpringGridHeaders(InputGrid& grid, const TUnitSystem& units);
// The refresh: row count SpringNodeCount + 2 (3 without springs) and every row.
void FillSpringGrid(InputGrid& grid, const Job& job);
// The arrays sized and every spring row of the grid stored.
void StoreSpringGrid(const InputGrid& grid, Job& job);
// Column `col` (2 .. 7) of every spring row stored.
void StoreSpringColumn(const InputGrid& grid, Job& job, int col);

// The count box left: its digits give SpringNodeCount, clamped to NodeCount
// with error 406 + count + 3894. The grid gets its rows and numbers and every
// row is stored. Returns the count the box is to show.
std::int32_t ApplySpringCountBox(const std::string& boxText, InputGrid& grid, Job& job,
                                 UserInterface& ui);

// OK: row by row, node range (2937 + r + 2938) and each negative stiffness
// (2937 + r + 2939 + column + 2940), each after the warning beep. The rows
// before the first faulty row are stored, that row and the rest not. True
// without an error.
bool CheckAndStoreSprings(const InputGrid& grid, Job& job, UserInterface& ui);
// Some spring node also has a prescribed component (below 9e27): warning 2943.
bool SpringOnPrescribedNode(const Job& job);

// The generator of the spring window. One instance lives as long as its
// window, since a repeated range rewrites what its previous run appended.
class SpringNodeGenerator {
 public:
  // `kind` 0 .. 5 (X, Y, Z, rotation X, Y, Z). Errors 981 and 982 (after
  // the warning beep) and the range parser's messages change nothing; false then.
  bool Generate(Job& job, const std::string& range, const std::string& valueText, int kind,
                UserInterface& ui);

 private:
  std::string lastRange_;
  std::int32_t countAfterLast_ = -1;
};

}  // namespace quorv
