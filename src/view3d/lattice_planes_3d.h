// The lattice planes of the 3D window's node input: a grid of points in a
// plane parallel to XY, XZ or YZ at a chosen coordinate, with its rectangle
// and steps; the check of a lattice before it is applied or copied; the
// removal of the free nodes of a plane; and the copy of the nodes (and
// beams) of one plane to a parallel plane.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorv {

class UserInterface;
struct Job;
struct ProgramState;
struct TData3Dplot;

inline constexpr std::int32_t LatticeKindXY = 1, LatticeKindXZ = 2, LatticeKindYZ = 3;

// The two in-plane axes and the axis across (0 X, 1 Y, 2 Z) of a plane kind.
struct PlaneAxes3D {
  std::size_t a = 0, b = 1, across = 2;
};
PlaneAxes3D LatticePlaneAxes3D(std::int32_t kind);

// The window's grid rows 1-6: a min, a max, b min, b max, a step, b step.
using LatticeValues3D = std::array<double, 6>;
enum LatticeRow3D : std::size_t { AMin, AMax, BMin, BMax, AStep, BStep };

// The texts of the six rows of a kind.
std::array<int, 6> LatticeRowTexts3D(std::int32_t kind);

// What the window proposes on opening: the stored extremes (the maximum as
// minimum + 10 when both are equal) and steps of one 25th of the stored
// extent, rounded half to even (1.0 for an extent that rounds to 0).
LatticeValues3D ProposedLattice3D(const TData3Dplot& plot, std::int32_t kind);
// The six values into the plane fields of the kind.
void StoreLattice3D(TData3Dplot& plot, std::int32_t kind, const LatticeValues3D& values);
LatticeValues3D StoredLattice3D(const TData3Dplot& plot, std::int32_t kind);

// The points of the lattice, round(|da / sa + 1| x |db / sb + 1|); 0 unless
// both steps are positive.
double LatticePointCount3D(const LatticeValues3D& v);
// The largest lattice that is applied after the question of a large one.
inline constexpr double MaxLatticePoints3D = 1e6;

// The checks in their order (a large lattice asks first; each error beeps
// first when `sounds`); true when the lattice may be applied.
bool ValidateLattice3D(const LatticeValues3D& v, bool copy, double copyFrom, double copyTo,
                       UserInterface& ui, bool sounds);

// A node is in the plane when its coordinate across equals the plane's
// exactly and its two in-plane coordinates lie within the rectangle,
// bounds included.
bool NodeInPlane3D(const std::array<double, 3>& node, std::int32_t kind, double coord,
                   const LatticeValues3D& v);

// Removes, after the question, every node of the plane that no beam uses;
// every datum of a node goes with it and the references above it are
// renumbered. 4213 when the plane holds no node, 4212 when a beam holds
// one. True when a node went.
bool RemovePlaneNodes3D(Job& job, std::int32_t kind, double coord, const LatticeValues3D& v,
                        UserInterface& ui, bool sounds);

// The outcome of a plane copy.
struct PlaneCopy3D {
  std::int32_t NodesQualified = 0;  // source nodes in the rectangle
  std::int32_t NodesAdded = 0;      // new nodes (places not held already)
  std::int32_t BeamsAdded = 0;
};

// Copies the nodes from index `startNode` (0-based) that lie on the source
// plane within the rectangle to the target plane as free, unloaded nodes;
// a copy whose place (within a ten-thousandth of each axis extent) an older
// node or an earlier copy holds is not added, and beams joined there use
// that node. With `beams` the beams from index `startBeam` whose two ends
// lie on the source plane are copied between the copies of their ends,
// visible, each with the properties of the beam before it.
PlaneCopy3D CopyPlane3D(Job& job, ProgramState& state, std::int32_t kind, double copyFrom,
                        double copyTo, const LatticeValues3D& v, std::int32_t startNode,
                        std::int32_t startBeam, bool beams);

}  // namespace quorv
