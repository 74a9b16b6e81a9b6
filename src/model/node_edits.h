// Changes of the node list that the node windows, the generators and the
// geometry editor share. Every per-node datum moves with its node and every
// reference to a node is renumbered, so that masses, springs, tyings, walls
// and nodal loads stay on the node they were given for:
//
//   per node    NodeCoords, NodeSupports, NodeRollSupport, NodeRollAngle,
//               CalcSupports, CalcRollAngle, the nodal loads of every case
//               (NodalLoads, NodalLoadsPresent), NodeMasses, NodeDeviations,
//               DeviatedCoords, the node's SpringNodes entry
//   references  BeamNodes, the tyings' DependentNode / IndependentNode, the
//               Nodes of WallOutlines and WallHoles
//
// The functions serve 2D and 3D widths (NodeDofCount()) and are linear in
// nodes, beams, loads and references. After each, CalcSupports and
// CalcRollAngle equal NodeSupports and NodeRollAngle for nodes 1..NodeCount
// (the plastic-hinge plots compare the two).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/job.h"
#include "model/special_elements.h"

namespace quorv {

// Loads smaller than this in magnitude are stored as 0 when nodes move.
inline constexpr double NegligibleNodalLoad = 1e-50;

// Renumbers the nodes: new node k (1-based) takes the data of old node
// newToOld[k] (0: a new node with coordinates (0, 0), free supports, no roll
// support, roll angle FreeMarker, no loads, masses or deviations). Every
// reference to old node m becomes oldToNew[m] (0 for a node that goes; the
// caller makes sure no reference names one). Springs of nodes that go are
// dropped. newToOld has NewCount + 1 entries, oldToNew NodeCount + 1.
void RenumberNodes(Job& job, const std::vector<std::int32_t>& newToOld,
                   const std::vector<std::int32_t>& oldToNew);

// Inserts a new node at number p (1 .. NodeCount + 1; later nodes move up by
// one). False, and nothing changed, when p is outside that range or the job
// already holds MaxNodeCount nodes.
bool InsertNode(Job& job, std::int32_t p);

enum class NodeRemoval { Removed, OutOfRange, UsedByBeam, UsedByTyingOrWall };
// Removes node n (1 .. NodeCount; later nodes move down by one). A node that
// a beam, a tying or a wall outline or hole names is refused.
NodeRemoval RemoveNode(Job& job, std::int32_t n);

// The node count from a count box: per-node arrays sized; nodes above
// `countAtOpening` get free supports, no roll support and roll angle
// FreeMarker (only those not present before). Nodal-load rows follow.
void SetNodeCount(Job& job, std::int32_t count, std::int32_t countAtOpening);

// Gives every node from `first` to `last` free supports (three or six
// components), clamped to 1 .. NodeCount.
void FreeSupports(Job& job, std::int32_t first, std::int32_t last);

// CalcSupports and CalcRollAngle := NodeSupports and NodeRollAngle for nodes
// 1 .. NodeCount (sized NodeCount + 1 at least).
void SyncCalcSupports(Job& job);

// NodalLoadCounts[c] := the non-zero components of case c + 1.
void RecountNodalLoads(Job& job);

// Y := -Y for every node.
void ReverseYCoordinates(Job& job);

// What the node window writes back on Cancel: every count and array an
// insertion, removal, merge, generation or count-box change touches.
struct NodeEditSnapshot {
  std::int32_t NodeCount = 0;
  std::int32_t NodeCountBeforeWalls = 0;
  bool WallMeshesGenerated = false;
  std::vector<std::array<double, 3>> NodeCoords;
  std::vector<std::array<double, 6>> NodeSupports;
  std::vector<bool> NodeRollSupport;
  std::vector<double> NodeRollAngle;
  std::vector<std::array<NodeNumber, 2>> BeamNodes;
  std::vector<std::vector<double>> NodalLoads;
  std::vector<std::vector<bool>> NodalLoadsPresent;
  TBereik NodalLoadCounts;
  std::vector<std::array<double, 4>> NodeMasses;
  std::vector<std::array<double, 2>> NodeDeviations;
  std::vector<std::array<double, 2>> DeviatedCoords;
  std::int32_t SpringNodeCount = 0;
  VerendeKnopenTyp SpringNodes;
  std::int32_t TyingCount = 0;
  std::vector<NGekoppeldeKNP> Tyings;
  std::vector<TypeKnopenSchijven> WallOutlines;
  std::vector<std::vector<TypeKnopenSchijven>> WallHoles;
  bool operator==(const NodeEditSnapshot&) const = default;
};

NodeEditSnapshot TakeNodeEditSnapshot(const Job& job);
// Writes the snapshot back; CalcSupports and CalcRollAngle follow.
void RestoreNodeEditSnapshot(Job& job, const NodeEditSnapshot& snapshot);

}  // namespace quorv
