// The shear walls in the 2D system: once their meshes are merged into the
// frame model (the run's copy), every node of the calculation - frame nodes
// and wall-only nodes alike - has one solving position and three DOFs, the
// six-node triangles add their plane stiffness to the u and v DOFs, and the
// DOFs no element stiffens are held.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/job.h"
#include "model/node_renumbering.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The wall meshes are merged and take part in this calculation.
bool WallsInSystem2D(const Job& job);

// One order over every node 1..WallNodeCount, frame and wall nodes alike:
// by Cuthill-McKee over the beams and triangles when `optimise`, else at
// their own numbers.
void WallNodeOrder2D(const Job& job, TNodeOrder& order, bool optimise);

// The largest position difference over every node pair of every triangle.
std::int32_t WallPositionDifference2D(const Job& job, const TNodeOrder& order);

// Adds the stiffness of every triangle of wall `wall` (1-based) to the band;
// log line 2415 with the wall number while the log is shown.
void AssembleWallStiffness2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t wall);

// What the supports must hold besides the frame's: per node of the
// calculation (0-based) the prescribed X and Y of the wall sides (1.1e28
// free), and whether the node's rotation - and, for a node no element
// reaches, its translations - must be held.
struct WallSupports2D {
  std::vector<std::array<double, 2>> Sides;
  std::vector<bool> HoldRotation;
  std::vector<bool> HoldAll;
};
WallSupports2D WallSupportsOf2D(const Job& job);

}  // namespace quorv

namespace quorv {

// The forces K u of every wall triangle gathered at the frame nodes (by
// node number - 1, X and Y) for displacement vector `c`: what the walls
// carry at a node, for its support reaction and equilibrium sums. Empty
// without walls.
std::vector<std::array<double, 2>> WallForcesAtFrameNodes2D(const Job& job, const Results& results,
                                                            std::int32_t c);
// The same at every node of the calculation, the wall-only nodes after the
// frame nodes: at a wall-only node on a held wall side it is the reaction.
std::vector<std::array<double, 2>> WallForcesAtNodes2D(const Job& job, const Results& results,
                                                       std::int32_t c);

}  // namespace quorv
