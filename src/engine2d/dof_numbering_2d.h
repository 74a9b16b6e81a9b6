// Degrees of freedom of the 2D engine. Every node has a solving position p
// (1-based) from the node order of the calculation; the node at p owns the
// 0-based DOFs 3(p - 1) (X), 3(p - 1) + 1 (Y) and 3(p - 1) + 2 (rotation).
// At a roll support the two translations are taken along the roll axes. The
// displacements, the right-hand sides and the band are in this order; the
// supports and the nodal loads stay by node number.
#pragma once

#include <array>
#include <cstdint>

#include "model/job.h"
#include "model/node_renumbering.h"
#include "model/results.h"

namespace quorv {

// The solving position of `node`, or 0 when the node has none (it ends no
// beam) or the order gives it one outside 1..NodeCount.
std::int32_t SolvingPosition2D(const Job& job, const TNodeOrder& order, std::int32_t node);

// What the element and load routines need of one beam.
struct TBeamGeometry2D {
  // Solving positions of the end nodes (0: none) and the DOF bases 3 p.
  std::int32_t PositionI = 0;
  std::int32_t PositionJ = 0;
  std::int32_t PosI = 0;
  std::int32_t PosJ = 0;
  // End points, moved by the eccentric offsets when the job has any.
  double XI = 0.0, YI = 0.0, XJ = 0.0, YJ = 0.0;
  double Length = 0.0;
  // Direction of the beam; 0 for a beam of zero length.
  double Cos = 0.0;
  double Sin = 0.0;
  double Angle = 0.0;  // radians
  // The beam direction in each end node's own axes: the beam's cos and sin,
  // turned into the roll axes at a roll-supported end.
  double EndCosI = 0.0, EndSinI = 0.0, EndCosJ = 0.0, EndSinJ = 0.0;
};

// The geometry of beam `beam` (1-based) under `order`. A beam outside the
// job gives zero length and positions 0.
TBeamGeometry2D GetBeamGeometry2D(const Job& job, const TNodeOrder& order, std::int32_t beam);

// The eccentric offsets (dXI, dYI, dXJ, dYJ) of beam `beam` in the axes of
// its end nodes: turned into the roll axes at a roll-supported end, whose
// displacements and loads are along those axes. Zero without eccentric
// connections or outside the job.
std::array<double, 4> EndOffsetsInNodeAxes2D(const Job& job, std::int32_t beam);

// The length of beam `beam` between its (offset) ends.
void BeamLength2D(const Job& job, std::int32_t beam, double& length);

// BaseCaseCount + 1 vectors of DOF count + 1 zeros.
void AllocDisplacements2D(const Job& job, Results& results);

// The working state of elasto-plastic springs: the plastic flags cleared,
// the spring constants and the nodal loads of the failure base case saved.
void InitPlasticSpringState2D(Job& job, Results& results);

// A spring node whose springs have plastic limits takes part in a
// non-linear run.
bool PlasticSpringsPresent2D(const Job& job);

// The run is non-linear: geometrically, plastic, or with plastic springs.
bool NonLinearRun2D(const Job& job);

}  // namespace quorv
