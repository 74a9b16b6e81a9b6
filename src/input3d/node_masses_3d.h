// The concentrated masses of a 3D job, as the mass window edits them: node
// n in grid row n + 2 under three header rows; columns 1-4 the mass and the
// mass moments of inertia about the global X, Y and Z axes (NodeMasses row
// n - 1).
#pragma once

#include "grids/input_grid.h"

namespace quorv {

class UserInterface;
struct Job;

inline constexpr int MassGridCols = 5;
inline constexpr int MassHeaderRows = 3;
inline constexpr int MassWidth = 12;
inline constexpr int MassDecimals = 3;

// NodeMasses sized to NodeCount + 1 rows, values kept.
void SizeNodeMasses3D(Job& job);
// The refresh: headers, unit row, row count NodeCount + 3, every node.
void FillMassGrid(InputGrid& grid, Job& job);
// Every node row into NodeMasses (a cell still showing the model's value keeps it).
void StoreMassGrid(const InputGrid& grid, Job& job);
// Some value of some node is not 0.
bool AnyMass3D(const Job& job);
// OK: node by node the row is read; a negative mass gives 1592 + n and ends
// the check, a negative inertia gives 1593 + n and the check goes on, each
// after the warning beep. MassesPresent is recomputed from the values.
// True without an error.
bool CheckAndStoreMasses(const InputGrid& grid, Job& job, UserInterface& ui);

}  // namespace quorv
