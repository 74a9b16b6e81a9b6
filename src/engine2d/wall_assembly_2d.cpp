/*
 * Brings the six-node wall triangles into the banded 2D frame system and takes their nodal forces
 * back out of a solution. The nodes are first ordered for a narrow band, and the spread of
 * positions within a triangle tells how wide that band must be. Assembly then adds the element
 * stiffnesses to the matrix the beams share, and the support flags hold the freedoms that no
 * element stiffens. The order and MaxDiff in the results must be set before assembly, and the same
 * order must still be there when the forces are worked out.
 */
#include "engine2d/wall_assembly_2d.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dynamics/triangle6_stiffness.h"
#include "dynamics/wall_mesh_merge.h"
#include "engine2d/band_solver_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv {

// Position difference, supports and forces all ask this first, so they leave the walls out under
// the same conditions.
bool WallsInSystem2D(const Job& job) {
  return job.CalculateShearWalls && job.ShearWallCount > 0 && job.WallMeshMerged;
}

namespace {

// The widest position difference of the order over the beams and the
// triangles (every pair of a triangle's six nodes).
std::int32_t OrderWidth(const Job& job, const std::vector<std::int32_t>& position) {
  // Positions are indexed by node number from 1; element 0 is unused and not counted.
  const std::int32_t nodes = static_cast<std::int32_t>(position.size()) - 1;
  auto at = [&](std::int32_t n) { return n >= 1 && n <= nodes ? position[PlainIndex(n)] : 0; };
  std::int32_t width = 0;
  for (std::int32_t b = 0; b < job.BeamCount && PlainIndex(b) < job.BeamNodes.size(); ++b)
    width = std::max(
        width, std::abs(at(job.BeamNodes[PlainIndex(b)][0]) - at(job.BeamNodes[PlainIndex(b)][1])));
  for (const auto& total : job.WallNodesTotal)
    for (const auto& row : total.TriangleNodes) {
      // A triangle's width is its highest position less its lowest: 4, 9, 5, 12, 7 and 6 give 12 -
      // 4 = 8.
      std::int32_t lo = nodes + 1, hi = 0;
      for (std::size_t k = 0; k < 6; ++k) {
        const std::int32_t p = at(row[k] + 1);
        lo = std::min(lo, p);
        hi = std::max(hi, p);
      }
      if (hi >= lo) width = std::max(width, hi - lo);
    }
  return width;
}

// Fills two maps that are each other's inverse, both counted from 1: NodeOrder gives the node at a
// position, NodePosition the position of a node. Without optimise each node keeps its own number.
void CuthillMcKeeOrder(const Job& job, TNodeOrder& order, bool optimise) {
  const std::int32_t nodes = static_cast<std::int32_t>(CalcNodeCount2D(job));
  order.NodeOrderLength = std::max(nodes, job.BeamCount) + 50;
  const std::size_t length = PlainIndex(std::max(order.NodeOrderLength, nodes) + 1);
  order.NodeOrder.assign(length, 0);
  order.NodePosition.assign(length, 0);
  auto place = [&order](std::int32_t node, std::int32_t position) {
    order.NodeOrder[PlainIndex(position)] = node;
    order.NodePosition[PlainIndex(node)] = position;
  };
  if (!optimise) {
    for (std::int32_t n = 1; n <= nodes; ++n) place(n, n);
    return;
  }
  // Cuthill-McKee over beams and triangles: the band then follows the
  // width of a wall, not its node count.
  std::vector<std::vector<std::int32_t>> adjacent(PlainIndex(nodes) + 1);
  // Pairs are stored in both directions; a node paired with itself or out of range is dropped.
  // Triangle nodes count from 0 and beam nodes from 1, which is why the triangle calls add 1.
  auto link = [&](std::int32_t a, std::int32_t b) {
    if (a == b || a < 1 || b < 1 || a > nodes || b > nodes) return;
    adjacent[PlainIndex(a)].push_back(b);
    adjacent[PlainIndex(b)].push_back(a);
  };
  for (std::int32_t b = 0; b < job.BeamCount && PlainIndex(b) < job.BeamNodes.size(); ++b)
    link(job.BeamNodes[PlainIndex(b)][0], job.BeamNodes[PlainIndex(b)][1]);
  for (const auto& total : job.WallNodesTotal)
    for (const auto& row : total.TriangleNodes)
      for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i + 1; j < 6; ++j) link(row[i] + 1, row[j] + 1);
  // Triangles that share an edge link its nodes twice. The duplicates must go, or degree would
  // count connections more than once.
  for (auto& a : adjacent) {
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
  }
  auto degree = [&](std::int32_t n) { return adjacent[PlainIndex(n)].size(); };
  // Level structure of a breadth-first walk from `root` over its part of
  // the model: its depth and the node of fewest connections on its last level.
  std::vector<std::int32_t> level(PlainIndex(nodes) + 1, -1);
  std::vector<std::int32_t> walked;
  // Clears only the levels set by the previous walk, so a walk costs no more than the parts it
  // touches.
  auto walk = [&](std::int32_t root, std::int32_t& deepest) {
    for (std::int32_t n : walked) level[PlainIndex(n)] = -1;
    walked.assign(1, root);
    level[PlainIndex(root)] = 0;
    // walked is the queue and the list of visited nodes in one. It grows inside the loop, so it is
    // read by index; an iterator could be invalidated by push_back.
    for (std::size_t q = 0; q < walked.size(); ++q)
      for (std::int32_t m : adjacent[PlainIndex(walked[q])])
        if (level[PlainIndex(m)] < 0) {
          level[PlainIndex(m)] = level[PlainIndex(walked[q])] + 1;
          walked.push_back(m);
        }
    // Breadth-first order puts the deepest level last, so the last node gives the depth.
    const std::int32_t depth = level[PlainIndex(walked.back())];
    deepest = walked.back();
    for (std::int32_t n : walked)
      if (level[PlainIndex(n)] == depth && degree(n) < degree(deepest)) deepest = n;
    return depth;
  };
  std::vector<bool> seen(PlainIndex(nodes) + 1, false);
  std::int32_t position = 0;
  std::vector<std::int32_t> byDegree;
  // Nodes of few connections are tried first as starts. Each start not yet seen opens a separate
  // part of the model, and nodes without connections come first of all.
  for (std::int32_t n = 1; n <= nodes; ++n) byDegree.push_back(n);
  std::stable_sort(byDegree.begin(), byDegree.end(),
                   [&](std::int32_t a, std::int32_t b) { return degree(a) < degree(b); });
  for (std::int32_t start : byDegree) {
    if (seen[PlainIndex(start)]) continue;
    // Start from a node at one end of the part (George and Liu's
    // pseudo-peripheral node): a start in the middle of a tall wall makes
    // level sets that wrap round it, and the band doubles or worse.
    std::int32_t candidate = start;
    std::int32_t depth = walk(start, candidate);
    // Moves to the far end as long as that gives a deeper walk. If the start gives depth 6 and its
    // candidate 9, the candidate becomes the start and its own far node is tried next; an equal
    // depth ends the search, and so do 8 tries.
    for (int tries = 0; tries < 8; ++tries) {
      std::int32_t further = candidate;
      const std::int32_t deeper = walk(candidate, further);
      if (deeper <= depth) break;
      start = candidate;
      depth = deeper;
      candidate = further;
    }
    std::vector<std::int32_t> queue = {start};
    seen[PlainIndex(start)] = true;
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const std::int32_t n = queue[q];
      // The counter runs on from one part to the next, so the positions fill 1 to nodes without
      // gaps.
      place(n, ++position);
      std::vector<std::int32_t> next;
      for (std::int32_t m : adjacent[PlainIndex(n)])
        if (!seen[PlainIndex(m)]) {
          seen[PlainIndex(m)] = true;
          next.push_back(m);
        }
      // Neighbours join the queue with the fewest connections first; the stable sort keeps equal
      // ones in node order, which makes the result repeatable.
      std::stable_sort(next.begin(), next.end(),
                       [&](std::int32_t a, std::int32_t b) { return degree(a) < degree(b); });
      queue.insert(queue.end(), next.begin(), next.end());
    }
  }
}

}  // namespace

// Leaves the narrowest order found in `order`. Without coordinates for all calculation nodes, the
// Cuthill-McKee order stands.
void WallNodeOrder2D(const Job& job, TNodeOrder& order, bool optimise) {
  CuthillMcKeeOrder(job, order, optimise);
  if (!optimise) return;
  // The walk goes up a frame by a storey a step but through a wall by one
  // element a step, so at the frame's joints with a wall its order can put
  // far apart what the wall holds together. A sweep along the coordinates
  // keeps nodes of equal height (or equal X) together whatever the element
  // sizes; the narrowest of the three orders is kept.
  const std::int32_t nodes = static_cast<std::int32_t>(CalcNodeCount2D(job));
  if (nodes < 2 || job.NodeCoords.size() < PlainIndex(nodes)) return;
  std::vector<std::int32_t> best(PlainIndex(nodes) + 1, 0);
  for (std::int32_t n = 1; n <= nodes; ++n) best[PlainIndex(n)] = order.NodePosition[PlainIndex(n)];
  std::int32_t bestWidth = OrderWidth(job, best);
  bool swept = false;
  std::vector<std::int32_t> sorted(PlainIndex(nodes)), position(PlainIndex(nodes) + 1, 0);
  for (int axis = 0; axis < 2; ++axis) {
    for (std::int32_t n = 1; n <= nodes; ++n) sorted[PlainIndex(n - 1)] = n;
    // Axis 0 sorts by the second coordinate and breaks ties by the first; axis 1 does the reverse.
    // On axis 0 the points (0,3), (5,0), (0,0) come out as (0,0), (5,0), (0,3).
    const std::size_t first = PlainIndex(axis == 0 ? 1 : 0), second = PlainIndex(axis == 0 ? 0 : 1);
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::int32_t a, std::int32_t b) {
      const auto& ca = job.NodeCoords[PlainIndex(a - 1)];
      const auto& cb = job.NodeCoords[PlainIndex(b - 1)];
      return ca[first] != cb[first] ? ca[first] < cb[first] : ca[second] < cb[second];
    });
    for (std::size_t k = 0; k < sorted.size(); ++k)
      position[PlainIndex(sorted[k])] = static_cast<std::int32_t>(k + 1);
    const std::int32_t width = OrderWidth(job, position);
    // Strictly narrower, so on a tie the earlier order is kept, Cuthill-McKee before either sweep.
    if (width < bestWidth) {
      bestWidth = width;
      best = position;
      swept = true;
    }
  }
  if (!swept) return;
  // Both maps are rewritten together to stay inverse. best holds each position from 1 to nodes
  // once, so no old entry in that range survives.
  for (std::int32_t n = 1; n <= nodes; ++n) {
    order.NodeOrder[PlainIndex(best[PlainIndex(n)])] = n;
    order.NodePosition[PlainIndex(n)] = best[PlainIndex(n)];
  }
}

// The result is counted in node positions, not equations; it is 0 when the walls are not in the
// system.
std::int32_t WallPositionDifference2D(const Job& job, const TNodeOrder& order) {
  std::int32_t maxDiff = 0;
  if (!WallsInSystem2D(job)) return 0;
  for (const auto& total : job.WallNodesTotal)
    for (const auto& row : total.TriangleNodes) {
      std::array<std::int32_t, 6> p{};
      for (std::size_t k = 0; k < 6; ++k) p[k] = SolvingPosition2D(job, order, row[k] + 1);
      // Every pair: corner 1 and mid-side node 5 are as far apart as any.
      const auto [lo, hi] = std::minmax_element(p.begin(), p.end());
      // A triangle with an unplaced node is skipped, as it is in the assembly, and so asks for no
      // band width.
      if (*lo > 0) maxDiff = std::max(maxDiff, *hi - *lo);
    }
  return maxDiff;
}

// Walls are numbered from 1, and a number out of range adds nothing. Values are added to the
// matrix, so a second call for the same wall would count it twice.
void AssembleWallStiffness2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t wall) {
  if (wall < 1 || PlainIndex(wall - 1) >= job.WallNodesTotal.size()) return;
  if (state.LogToProgressWindow) ui.AppendLog(Text(2415) + std::to_string(wall));
  Results& results = state.results;
  const TNodeOrder& order = results.Engine2D.Renumbering.Order;
  // Three equations per node: a position difference of 8 gives a half band of 3 * 9 = 27.
  const std::int64_t hb = 3 * (std::int64_t{results.Engine2D.MaxDiff} + 1);
  const TWallProperties props = PlainIndex(wall - 1) < job.WallProperties.size()
                                    ? job.WallProperties[PlainIndex(wall - 1)]
                                    : TWallProperties{};
  for (const auto& row : job.WallNodesTotal[PlainIndex(wall - 1)].TriangleNodes) {
    Triangle6Coords coords{};
    std::array<std::int64_t, 6> base{};
    bool placed = true;
    for (std::size_t k = 0; k < 6; ++k) {
      const auto& c = job.NodeCoords[PlainIndex(row[k])];
      coords[2 * k] = c[0];
      coords[2 * k + 1] = c[1];
      const std::int32_t p = SolvingPosition2D(job, order, row[k] + 1);
      placed = placed && p > 0;
      // First equation of the node, counted from 0: position 5 gives 12, so its displacements are
      // 12 and 13. Equation 14, the third freedom, gets nothing from a wall.
      base[k] = 3 * std::int64_t{p - 1};
    }
    if (!placed) continue;
    Triangle6Matrix ke{};
    StiffnessTriangle6(coords, job.WallPlaneStress, ke, props.Thickness, props.EModulus, props.Poisson);
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j) {
        // The element matrix holds two freedoms per node in turn: i = 7 is direction 1 of node 3
        // of the triangle.
        const std::int64_t r = base[i / 2] + static_cast<std::int64_t>(i % 2);
        const std::int64_t s = base[j / 2] + static_cast<std::int64_t>(j % 2);
        // The band holds the upper half: each pair once, in the row of the
        // smaller position.
        if (s < r || (s == r && j < i) || s - r >= hb) continue;
        // Added to what is already there, since beams and neighbouring triangles share these
        // nodes.
        const std::int64_t at = BandIndex2D(r, s, hb);
        SetSystemValue(results, at, GetSystemValue(results, at) + ke[12 * i + j]);
      }
  }
}

// Finds the freedoms that must be held because nothing stiffens them. Without walls in the system
// the lists stay empty, so a caller must not index them unasked.
WallSupports2D WallSupportsOf2D(const Job& job) {
  WallSupports2D w;
  if (!WallsInSystem2D(job)) return w;
  const auto nodes = PlainIndex(CalcNodeCount2D(job));
  w.Sides = WallSideSupports(job);
  // Only nodes beyond the end of the side supports get this value; entries already there keep
  // theirs.
  w.Sides.resize(nodes, {1.1e28, 1.1e28});
  std::vector<bool> inBeam(nodes, false), inWall(nodes, false);
  for (std::int32_t b = 0; b < job.BeamCount && PlainIndex(b) < job.BeamNodes.size(); ++b)
    for (auto n : job.BeamNodes[PlainIndex(b)])
      if (n >= 1 && PlainIndex(n - 1) < nodes) inBeam[PlainIndex(n - 1)] = true;
  for (const auto& total : job.WallNodesTotal)
    for (const auto& row : total.TriangleNodes)
      for (auto n : row)
        if (n >= 0 && PlainIndex(n) < nodes) inWall[PlainIndex(n)] = true;
  w.HoldRotation.assign(nodes, false);
  w.HoldAll.assign(nodes, false);
  for (std::size_t n = 0; n < nodes; ++n) {
    // The triangles stiffen two displacements and no rotation, so a node without a beam has a zero
    // row for its rotation. A node in neither a beam nor a wall has three such rows. Left free,
    // they would make the matrix singular.
    w.HoldRotation[n] = !inBeam[n];
    w.HoldAll[n] = !inBeam[n] && !inWall[n];
  }
  return w;
}

}  // namespace quorv

namespace quorv {

namespace {

// The forces K u of the wall triangles at the first `nodes` nodes of the
// calculation (by index, node number - 1).
std::vector<std::array<double, 2>> WallForcesAt(const Job& job, const Results& results,
                                                std::int32_t c, std::int32_t nodes) {
  // An empty list means no walls or no such case, which differs from a list of zero forces. The
  // case c counts from 0.
  std::vector<std::array<double, 2>> forces;
  if (!WallsInSystem2D(job) || c < 0 || PlainIndex(c) >= results.Engine2D.Displacements2D.size())
    return forces;
  const std::vector<double>& u = results.Engine2D.Displacements2D[PlainIndex(c)];
  const TNodeOrder& order = results.Engine2D.Renumbering.Order;
  forces.assign(PlainIndex(std::max(nodes, 0)), {0.0, 0.0});
  for (std::size_t w = 0; w < job.WallNodesTotal.size() && w < PlainIndex(job.ShearWallCount);
       ++w) {
    const TWallProperties props = w < job.WallProperties.size() ? job.WallProperties[w] : TWallProperties{};
    for (const auto& row : job.WallNodesTotal[w].TriangleNodes) {
      // Triangles without a node in the wanted range are passed over before the costly stiffness
      // is formed.
      if (std::none_of(row.begin(), row.end(), [&](std::int32_t n) { return n < nodes; }))
        continue;
      Triangle6Coords coords{};
      std::array<double, 12> d{};
      for (std::size_t k = 0; k < 6; ++k) {
        const auto& xy = job.NodeCoords[PlainIndex(row[k])];
        coords[2 * k] = xy[0];
        coords[2 * k + 1] = xy[1];
        const std::int32_t p = SolvingPosition2D(job, order, row[k] + 1);
        // A node without a position, or an equation past the end of the solution, counts as not
        // displaced.
        for (std::size_t m = 0; m < 2 && p > 0; ++m) {
          // Must match the equation numbering of the assembly, or the forces would belong to other
          // freedoms.
          const std::size_t dof = PlainIndex(3 * std::int64_t{p - 1}) + m;
          d[2 * k + m] = dof < u.size() ? u[dof] : 0.0;
        }
      }
      Triangle6Matrix ke{};
      StiffnessTriangle6(coords, job.WallPlaneStress, ke, props.Thickness, props.EModulus, props.Poisson);
      for (std::size_t k = 0; k < 6; ++k) {
        if (row[k] < 0 || row[k] >= nodes) continue;
        for (std::size_t m = 0; m < 2; ++m) {
          double f = 0.0;
          // One row of the element matrix times the 12 displacements. The triangles that meet at a
          // node add up to the wall's force there.
          for (std::size_t j = 0; j < 12; ++j) f += ke[12 * (2 * k + m) + j] * d[j];
          forces[PlainIndex(row[k])][m] += f;
        }
      }
    }
  }
  return forces;
}

}  // namespace

// Covers nodes 1 to NodeCount; all triangles that touch them count, also those whose other nodes
// lie beyond that range.
std::vector<std::array<double, 2>> WallForcesAtFrameNodes2D(const Job& job, const Results& results,
                                                            std::int32_t c) {
  return WallForcesAt(job, results, c, job.NodeCount);
}

// Covers the whole calculation range of CalcNodeCount2D, so nodes beyond NodeCount get their
// forces too.
std::vector<std::array<double, 2>> WallForcesAtNodes2D(const Job& job, const Results& results,
                                                       std::int32_t c) {
  return WallForcesAt(job, results, c, static_cast<std::int32_t>(CalcNodeCount2D(job)));
}

}  // namespace quorv
