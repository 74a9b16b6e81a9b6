// Merging nodes that lie on the same spot, within the coincidence tolerances
// of the input checks (one thousandth of the frame's extent per axis).
//
// Coincidence within a tolerance is not transitive; the nodes that coincide,
// directly or through a chain, become one node: the one of lowest number,
// which keeps its place in the order. The remaining nodes are renumbered
// 1, 2, 3, ... in their old order. Every per-node datum follows its node
// (see input2d/node_edits.h); a duplicate's nodal loads are added to the kept
// node's; a support component, roll support, spring or mass that only the
// duplicate has goes to the kept node (else the kept node's stays); beam
// ends, tyings and wall outlines that named a duplicate name the kept node.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

// Returns the number of nodes removed (0: nothing changed).
std::int32_t MergeCoincidentNodes(Job& job);

}  // namespace quorv
