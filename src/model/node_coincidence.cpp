/*
 * Finds the nodes of a job that lie on one another, and the tolerances per axis for that test. The
 * pair search assigns each usable node to a grid cell, sorts the cells, and compares a node with
 * those in its own and adjacent cells. The grid only narrows the candidates; the tolerance
 * comparison decides. Grouping works on a parent array the caller owns.
 */
#include "model/node_coincidence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace quorv {

namespace {

// The nodes that have coordinates: 1..NodeCount, as far as the table goes.
std::size_t CoordinateCount(const Job& job) {
  return std::min(static_cast<std::size_t>(std::max(job.NodeCount, 0)), job.NodeCoords.size());
}

}  // namespace

void CoincidenceTolerances(const Job& job, double& TolX, double& TolY, double& TolZ, bool Is2D) {
  TolX = TolY = TolZ = 0.0;
  const std::size_t n = CoordinateCount(job);
  if (n == 0) return;
  // Starting from node 1 rather than zero keeps the distance to the origin out of the extent: x
  // from 5000 to 11000 gives TolX 6, not 11.
  std::array<double, 3> lo = job.NodeCoords[0], hi = job.NodeCoords[0];
  for (std::size_t i = 1; i < n; ++i)
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], job.NodeCoords[i][k]);
      hi[k] = std::max(hi[k], job.NodeCoords[i][k]);
    }
  TolX = (hi[0] - lo[0]) / 1000.0;
  TolY = (hi[1] - lo[1]) / 1000.0;
  if (!Is2D) TolZ = (hi[2] - lo[2]) / 1000.0;
}

namespace {

// The cell of a coordinate along one axis. Cells are a little wider than the
// tolerance, so that two values within it never lie more than one cell
// apart, rounding included. A zero tolerance matches equal values only, so
// the value itself is its cell; an infinite one puts everything in one.
struct AxisCells {
  double lo = 0.0;
  double width = 0.0;
  bool neighbours = false;  // cells on either side can hold matches

  AxisCells(double low, double tolerance) : lo(low) {
    if (tolerance > 0.0 && std::isfinite(tolerance)) {
      width = tolerance * (1.0 + 1e-6);
      neighbours = true;
    } else {
      width = tolerance;
    }
  }
  double Cell(double v) const {
    if (neighbours) return std::floor((v - lo) / width);
    return width == 0.0 ? v : 0.0;
  }
};

struct CellEntry {
  double x, y, z;
  std::int32_t node;
};

bool Within(double a, double b, double tolerance) {
  return std::abs(a - b) <= tolerance;
}

}  // namespace

std::vector<std::pair<std::int32_t, std::int32_t>> CoincidentNodePairs(const Job& job, double TolX,
                                                                       double TolY, double TolZ,
                                                                       bool Is2D) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  const std::size_t n = CoordinateCount(job);
  if (n < 2 || std::isnan(TolX) || std::isnan(TolY) || (!Is2D && std::isnan(TolZ))) return pairs;

  std::array<double, 3> lo{};
  bool first = true;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& c = job.NodeCoords[i];
    // With a positive tolerance, a NaN taken into lo would make every cell number of that axis NaN
    // and so drop every node.
    if (std::isnan(c[0]) || std::isnan(c[1]) || (!Is2D && std::isnan(c[2]))) continue;
    for (int k = 0; k < 3; ++k) lo[k] = first ? c[k] : std::min(lo[k], c[k]);
    first = false;
  }
  const AxisCells ax(lo[0], TolX), ay(lo[1], TolY), az(lo[2], Is2D ? 0.0 : TolZ);

  // A node with a coordinate that is not a number coincides with nothing.
  std::vector<CellEntry> cells;
  cells.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& c = job.NodeCoords[i];
    const CellEntry e{ax.Cell(c[0]), ay.Cell(c[1]), Is2D ? 0.0 : az.Cell(c[2]),
                      static_cast<std::int32_t>(i + 1)};
    if (std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z)) continue;
    cells.push_back(e);
  }
  const auto key = [](const CellEntry& e) { return std::tie(e.x, e.y, e.z); };
  std::sort(cells.begin(), cells.end(), [&](const CellEntry& a, const CellEntry& b) {
    return std::tie(a.x, a.y, a.z, a.node) < std::tie(b.x, b.y, b.z, b.node);
  });

  // With positive tolerances this gives 27 cells to probe in 3D and 9 in 2D. On a zero-tolerance
  // axis a step of 1 would be a different coordinate, so only the node's own cell is probed.
  const auto offsets = [](bool neighbours) {
    return neighbours ? std::vector<double>{-1.0, 0.0, 1.0} : std::vector<double>{0.0};
  };
  const std::vector<double> dxs = offsets(ax.neighbours), dys = offsets(ay.neighbours),
                            dzs = Is2D ? std::vector<double>{0.0} : offsets(az.neighbours);
  for (const CellEntry& e : cells) {
    const auto& ci = job.NodeCoords[static_cast<std::size_t>(e.node - 1)];
    for (double dx : dxs)
      for (double dy : dys)
        for (double dz : dzs) {
          const CellEntry probe{e.x + dx, e.y + dy, e.z + dz, 0};
          // The search compares cells without the node number, so the probe's 0 has no effect and
          // the range holds every node of that cell.
          auto range = std::equal_range(
              cells.begin(), cells.end(), probe,
              [&](const CellEntry& a, const CellEntry& b) { return key(a) < key(b); });
          for (auto it = range.first; it != range.second; ++it) {
            // Both nodes of a pair find each other; keeping only the higher number, seen from the
            // lower one, records the pair once and skips the node itself.
            if (it->node <= e.node) continue;
            const auto& cj = job.NodeCoords[static_cast<std::size_t>(it->node - 1)];
            // Values in adjacent cells can be nearly two widths apart, so the exact test is still
            // needed.
            if (Within(ci[0], cj[0], TolX) && Within(ci[1], cj[1], TolY) &&
                (Is2D || Within(ci[2], cj[2], TolZ)))
              pairs.emplace_back(e.node, it->node);
          }
        }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// Each step points n at its grandparent and moves there. With 4 joined to 3, 3 to 2 and 2 to 1, a
// call for 4 leaves 4 pointing at 2 and returns 1. Apart from a root naming itself the parents
// must form no cycle, or the loop would not end.
std::int32_t CoincidenceGroupRoot(std::vector<std::int32_t>& parent, std::int32_t n) {
  while (parent[static_cast<std::size_t>(n)] != n) {
    auto& p = parent[static_cast<std::size_t>(n)];
    p = parent[static_cast<std::size_t>(p)];
    n = p;
  }
  return n;
}

}  // namespace quorv
