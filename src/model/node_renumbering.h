// The node order of a calculation: every node gets an internal number, and
// the engines place its degrees of freedom by it. With the renumbering option
// on and no tyings, a breadth-first numbering from each node of fewest
// connections is tried and the one with the smallest band width is kept;
// otherwise, or when nothing is gained, the user's numbers are used as they
// are. The user's node numbers never change.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/model_types.h"
#include "model/user_interface.h"

namespace quorv {

// A node has at most this many beam connections (two beams between the same
// nodes count twice).
inline constexpr int MaxNodeConnections = 50;

// The node order, both ways. Positions and node numbers are 1-based; 0 marks
// a position that holds no node, and a node that has no position.
struct TNodeOrder {
  // max(NodeCount, BeamCount) + 50 at the last renumbering.
  std::int32_t NodeOrderLength = 0;
  // Entry p: the node whose internal number is p (entry 0 stays 0).
  TBereik NodeOrder;
  // Entry n: the internal number of node n.
  TBereik NodePosition;

  // The internal number of `node`, 0 when it has none.
  std::int32_t PositionOf(std::int32_t node) const {
    return node >= 0 && static_cast<std::size_t>(node) < NodePosition.size() ? NodePosition[node]
                                                                             : 0;
  }
};

// The renumbering's part of one calculation.
struct RenumberingData {
  // The start dialog's check box; on at program start.
  bool OptimiseNumbering = true;
  // The fallback notice was shown by the last call (at most once per call).
  bool RenumberMessageShown = false;
  TNodeOrder Order;
  // Band widths of the user's numbering and of the order in force, as logged.
  std::int32_t InitialBandwidth = 0;
  std::int32_t Bandwidth = 0;
};

// Builds the node order of the job into data.Order, with log lines when
// `log`. Returns false, with CalculationAborted set and the order left empty,
// when a node has more than MaxNodeConnections beam connections; the
// calculation must then stop.
bool OptimiseBandwidth(Job& job, RenumberingData& data, bool log, UserInterface& ui);

// The identity order: each node that ends a beam at its own number (with
// tyings every node).
void SetIdentityNodeOrder(const Job& job, TNodeOrder& order);

// The largest difference between the internal numbers of the two ends of a
// beam under `order`.
std::int32_t BandwidthOf(const Job& job, const TNodeOrder& order);

// The internal numbers of the ends of beam `beam` (1-based) and whether node
// J stands at `nodePos`: atEnd 1 then, else 0. A beam outside the job, or an
// end without an internal number, gives position 0.
void RenumberedBeamEndPositions(const Job& job, const TNodeOrder& order, std::int32_t beam,
                                std::int32_t& posI, std::int32_t& posJ, std::int32_t& atEnd,
                                std::int32_t nodePos);

}  // namespace quorv
