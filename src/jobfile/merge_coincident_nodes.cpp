/*
 * Joins nodes that lie within the coincidence tolerances and renumbers the model without the
 * duplicates. Pairs are first gathered into groups, each led by its lowest node number, and the
 * leaders get new consecutive numbers. Loads, supports, masses and springs of the duplicates then
 * pass to the leaders, all still under the old numbers. RenumberNodes comes last, with maps for
 * both directions. The result is the number of nodes removed.
 */
#include "jobfile/merge_coincident_nodes.h"

#include <numeric>
#include <vector>

#include "model/model_types.h"
#include "model/node_coincidence.h"
#include "model/node_edits.h"

namespace quorv {

namespace {

bool IsFree(double v) { return v >= FreeThreshold; }

}  // namespace

std::int32_t MergeCoincidentNodes(Job& job) {
  const std::int32_t count = job.NodeCount;
  if (count < 2) return 0;
  // Comes before the rest because the loops below index the node arrays without checking their
  // size.
  SetNodeArrayLengths(job);
  const bool is2D = job.Is2D();
  double tolX = 0.0, tolY = 0.0, tolZ = 0.0;
  CoincidenceTolerances(job, tolX, tolY, tolZ, is2D);
  const auto pairs = CoincidentNodePairs(job, tolX, tolY, tolZ, is2D);
  if (pairs.empty()) return 0;

  // Each group of coinciding nodes is kept as its lowest number.
  std::vector<std::int32_t> parent(static_cast<std::size_t>(count) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  for (const auto& [a, b] : pairs) {
    const std::int32_t ra = CoincidenceGroupRoot(parent, a), rb = CoincidenceGroupRoot(parent, b);
    if (ra == rb) continue;
    // The higher root is hung under the lower one, so a root stays the lowest number of its group:
    // pairs 2-5 and 5-7 put 5 and 7 under 2.
    parent[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
  }

  const int dof = job.NodeDofCount();
  // With five nodes of which 4 coincides with 2, newToOld becomes 0, 1, 2, 3, 5 and oldToNew[5]
  // becomes 4. Entry 0 maps to 0 in both.
  std::vector<std::int32_t> oldToNew(static_cast<std::size_t>(count) + 1, 0);
  std::vector<std::int32_t> newToOld(1, 0);
  for (std::int32_t n = 1; n <= count; ++n) {
    if (CoincidenceGroupRoot(parent, n) != n) continue;
    newToOld.push_back(n);
    oldToNew[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(newToOld.size() - 1);
  }

  // What a duplicate brings to its kept node.
  std::vector<bool> hasSpring(static_cast<std::size_t>(count) + 1, false);
  for (std::int32_t pos = 1; pos <= job.SpringNodeCount &&
                             static_cast<std::size_t>(pos) < job.SpringNodes.Nodes.size();
       ++pos) {
    const std::int32_t node = job.SpringNodes.Nodes[static_cast<std::size_t>(pos)];
    // Only springs already on a kept node are marked here, so these take precedence over a
    // duplicate's spring wherever they stand in the list.
    if (node >= 1 && node <= count && CoincidenceGroupRoot(parent, node) == node)
      hasSpring[static_cast<std::size_t>(node)] = true;
  }
  // Duplicates are taken in ascending order. Where a value is only filled in, the lowest-numbered
  // duplicate that has one therefore supplies it.
  for (std::int32_t d = 1; d <= count; ++d) {
    const std::int32_t keep = CoincidenceGroupRoot(parent, d);
    if (keep == d) continue;
    const auto di = static_cast<std::size_t>(d), ki = static_cast<std::size_t>(keep);
    for (auto& row : job.NodalLoads)
      for (int c = 0; c < dof; ++c) {
        // Loads lie node after node in one row: with 3 freedoms, node 4 uses entries 9 to 11. They
        // are added up, so the total load stays the same.
        const std::size_t from = static_cast<std::size_t>(dof) * (di - 1) + static_cast<std::size_t>(c);
        const std::size_t to = static_cast<std::size_t>(dof) * (ki - 1) + static_cast<std::size_t>(c);
        if (from < row.size() && to < row.size()) row[to] += row[from];
      }
    for (auto& row : job.NodalLoadsPresent)
      for (int c = 0; c < dof; ++c) {
        const std::size_t from = static_cast<std::size_t>(dof) * (di - 1) + static_cast<std::size_t>(c);
        const std::size_t to = static_cast<std::size_t>(dof) * (ki - 1) + static_cast<std::size_t>(c);
        if (from < row.size() && to < row.size() && row[from]) row[to] = true;
      }
    for (int c = 0; c < dof; ++c) {
      double& kept = job.NodeSupports[ki][static_cast<std::size_t>(c)];
      // A support on the kept node wins; only a free direction takes over the duplicate's support.
      if (IsFree(kept) && !IsFree(job.NodeSupports[di][static_cast<std::size_t>(c)]))
        kept = job.NodeSupports[di][static_cast<std::size_t>(c)];
    }
    // The flag is indexed from 0 but the angle from 1, hence ki - 1 beside ki. The angle moves
    // only together with the flag.
    if (!job.NodeRollSupport[ki - 1] && job.NodeRollSupport[di - 1]) {
      job.NodeRollSupport[ki - 1] = true;
      job.NodeRollAngle[ki] = job.NodeRollAngle[di];
    }
    // Masses are not added: a duplicate's mass counts only where the kept node has 0.
    for (std::size_t c = 0; c < 4; ++c)
      if (job.NodeMasses[ki - 1][c] == 0.0) job.NodeMasses[ki - 1][c] = job.NodeMasses[di - 1][c];
  }
  // A duplicate's spring goes to its kept node when that one has none; the
  // other springs of a group go.
  for (std::int32_t pos = 1; pos <= job.SpringNodeCount &&
                             static_cast<std::size_t>(pos) < job.SpringNodes.Nodes.size();
       ++pos) {
    std::int32_t& node = job.SpringNodes.Nodes[static_cast<std::size_t>(pos)];
    if (node < 1 || node > count) continue;
    const std::int32_t keep = CoincidenceGroupRoot(parent, node);
    if (keep == node) continue;
    if (!hasSpring[static_cast<std::size_t>(keep)]) {
      // Marked at once, so a second duplicate's spring in the same group is dropped.
      hasSpring[static_cast<std::size_t>(keep)] = true;
      node = keep;
    } else {
      node = 0;  // dropped by the renumbering
    }
  }
  // References to a duplicate name the kept node's new number.
  for (std::int32_t d = 1; d <= count; ++d)
    oldToNew[static_cast<std::size_t>(d)] =
        oldToNew[static_cast<std::size_t>(CoincidenceGroupRoot(parent, d))];
  const std::int32_t removed = count - static_cast<std::int32_t>(newToOld.size() - 1);
  RenumberNodes(job, newToOld, oldToNew);
  return removed;
}

}  // namespace quorv
