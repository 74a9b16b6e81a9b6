#include "model/node_renumbering.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {

namespace {

// Rows of the node tables: every node number up to NodeCount and up to the
// highest beam end, so that a job with an end past NodeCount cannot reach
// outside them.
std::size_t NodeRows(const Job& job) {
  std::int32_t highest = std::max(job.NodeCount, 0);
  for (const auto& ends : job.BeamNodes)
    highest = std::max<std::int32_t>({highest, ends[0], ends[1]});
  return static_cast<std::size_t>(highest) + 1;
}

std::size_t BeamsOf(const Job& job) {
  return std::min(job.BeamNodes.size(), static_cast<std::size_t>(std::max(job.BeamCount, 0)));
}

// The neighbours of every node, each beam adding J to I's list and then I to
// J's, in beam order: that order decides the breadth-first numbering.
class ConnectionTable {
 public:
  explicit ConnectionTable(std::size_t rows) : entries_(rows * MaxNodeConnections), counts_(rows) {}

  // False when the node already has its maximum of connections.
  bool Add(std::size_t node, NodeNumber neighbour) {
    if (counts_[node] == MaxNodeConnections) return false;
    entries_[node * MaxNodeConnections + counts_[node]++] = neighbour;
    return true;
  }
  int Count(std::size_t node) const { return counts_[node]; }
  const NodeNumber* Row(std::size_t node) const { return &entries_[node * MaxNodeConnections]; }

 private:
  std::vector<NodeNumber> entries_;
  std::vector<std::uint8_t> counts_;
};

// One breadth-first numbering from `start`. `position` must hold 0 for every
// node on entry and does so again on return; `order` receives the nodes by
// position (entry 0 unused). The pass is complete when NodeCount positions
// were reached, which a frame in separate parts never does.
struct Pass {
  std::int32_t width = 0;
  bool complete = false;
  // Given up once its width reached `giveUpAt`: it could not be chosen.
  bool abandoned = false;
};

// The width of a pass only grows, so a pass whose width reaches that of the
// best so far is given up at once: the same order is chosen, without
// finishing the passes from every other start (on a building of 50 x 50
// bays that is thousands of passes over the whole frame).
Pass NumberFrom(const ConnectionTable& table, std::int32_t nodeCount, std::int32_t start,
                std::vector<std::int32_t>& order, std::vector<std::int32_t>& position,
                std::int32_t giveUpAt) {
  Pass pass;
  order.assign(1, 0);
  order.push_back(start);
  position[start] = 1;
  for (std::int32_t current = 1;; ++current) {
    const std::int32_t node = order[current];
    const NodeNumber* row = table.Row(node);
    for (int e = 0; e < table.Count(node); ++e) {
      const NodeNumber m = row[e];
      if (position[m] == 0) {
        order.push_back(m);
        position[m] = static_cast<std::int32_t>(order.size()) - 1;
      }
      pass.width = std::max(pass.width, std::abs(current - position[m]));
    }
    if (pass.width >= giveUpAt) {
      pass.abandoned = true;
      break;
    }
    if (current == nodeCount) {
      pass.complete = true;
      break;
    }
    if (static_cast<std::size_t>(current) + 1 >= order.size()) break;
  }
  for (std::size_t p = 1; p < order.size(); ++p) position[order[p]] = 0;
  return pass;
}

void UseOrder(const Job& job, const std::vector<std::int32_t>& byPosition, TNodeOrder& order) {
  order.NodeOrder.assign(
      std::max(static_cast<std::size_t>(std::max(order.NodeOrderLength, 0)), byPosition.size()), 0);
  order.NodePosition.assign(NodeRows(job), 0);
  for (std::size_t p = 1; p < byPosition.size(); ++p) {
    order.NodeOrder[p] = byPosition[p];
    order.NodePosition[byPosition[p]] = static_cast<std::int32_t>(p);
  }
}

void LogLine(UserInterface& ui, bool log, const std::string& line) {
  if (log) ui.AppendLog(line);
}

}  // namespace

void SetIdentityNodeOrder(const Job& job, TNodeOrder& order) {
  order.NodeOrderLength = std::max(job.NodeCount, job.BeamCount) + 50;
  const std::size_t rows = NodeRows(job);
  order.NodeOrder.assign(std::max(static_cast<std::size_t>(order.NodeOrderLength), rows), 0);
  order.NodePosition.assign(rows, 0);
  for (std::size_t b = 0; b < BeamsOf(job); ++b)
    for (const NodeNumber n : job.BeamNodes[b]) {
      order.NodeOrder[n] = n;
      order.NodePosition[n] = n;
    }
  // The tied-node solver gives every node its equations: a tied node that
  // ends no beam (the end of a rigid arm) still takes its loads.
  if (job.TyingsPresent)
    for (std::int32_t n = 1; n < static_cast<std::int32_t>(rows) && n <= job.NodeCount; ++n) {
      order.NodeOrder[static_cast<std::size_t>(n)] = n;
      order.NodePosition[static_cast<std::size_t>(n)] = n;
    }
}

std::int32_t BandwidthOf(const Job& job, const TNodeOrder& order) {
  std::int32_t width = 0;
  for (std::size_t b = 0; b < BeamsOf(job); ++b) {
    const auto& ends = job.BeamNodes[b];
    width = std::max(width, std::abs(order.PositionOf(ends[0]) - order.PositionOf(ends[1])));
  }
  return width;
}

bool OptimiseBandwidth(Job& job, RenumberingData& data, bool log, UserInterface& ui) {
  TNodeOrder& order = data.Order;
  order.NodeOrderLength = std::max(job.NodeCount, job.BeamCount) + 50;
  data.RenumberMessageShown = false;

  // With merged shear walls the order is made afterwards over frame and wall
  // nodes together; the frame alone may fall apart into pieces that only the
  // walls join, which is no reason for a warning.
  const bool walls = job.CalculateShearWalls && job.ShearWallCount > 0 && job.WallMeshMerged;
  const bool renumber = data.OptimiseNumbering && !job.TyingsPresent && !walls;
  if (data.OptimiseNumbering || !job.TyingsPresent)
    LogLine(ui, log, Text(data.OptimiseNumbering ? 1886 : 1887));
  if (!renumber) {
    SetIdentityNodeOrder(job, order);
    data.InitialBandwidth = data.Bandwidth = BandwidthOf(job, order);
    return true;
  }

  const std::size_t rows = NodeRows(job);
  ConnectionTable table(rows);
  for (std::size_t b = 0; b < BeamsOf(job); ++b) {
    const auto [i, j] = job.BeamNodes[b];
    if (!table.Add(i, j) || !table.Add(j, i)) {
      ui.Show(MessageKind::Error, 1877,
              Text(1877) + std::to_string(MaxNodeConnections) + Text(1878));
      job.CalculationAborted = true;
      order.NodeOrder.clear();
      order.NodePosition.clear();
      data.InitialBandwidth = data.Bandwidth = 0;
      return false;
    }
  }

  std::int32_t initial = 0;
  int fewest = MaxNodeConnections;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const NodeNumber* row = table.Row(n);
    for (int e = 0; e < table.Count(n); ++e) initial = std::max(initial, std::abs(n - row[e]));
    fewest = std::min(fewest, table.Count(n));
  }
  std::vector<std::int32_t> starts;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (table.Count(n) == fewest) starts.push_back(n);
  LogLine(ui, log,
          Text(1879) + std::to_string(starts.size()) + Text(job.BeamCount <= 255 ? 1885 : 1880));

  // Starting above the initial width keeps a numbering as good as the
  // user's; only a strictly smaller width replaces the best, so ties keep
  // the earlier start node.
  std::int32_t best = initial + 1;
  bool failed = false;
  std::vector<std::int32_t> bestOrder, candidate, position(rows, 0);
  for (std::size_t k = 0; k < starts.size(); ++k) {
    // The first pass runs whole: it tells whether the frame is one piece.
    const Pass pass = NumberFrom(table, job.NodeCount, starts[k], candidate, position,
                                 k == 0 ? std::numeric_limits<std::int32_t>::max() : best);
    if (pass.abandoned) continue;
    if (!pass.complete) {
      // The frame is in separate parts: every other pass fails alike.
      failed = true;
      break;
    }
    if (pass.width < best) {
      best = pass.width;
      bestOrder.swap(candidate);
    }
  }
  LogLine(ui, log, Text(1881) + std::to_string(initial));

  if (failed || best > initial || best == 0) {
    if (!data.RenumberMessageShown) {
      if (AppSettings().SoundOnWarnings) ui.Beep();
      const int textNo = failed ? 4447 : 1882;
      ui.Show(MessageKind::Warning, textNo, Text(textNo) + Text(1883));
      data.RenumberMessageShown = true;
    }
    best = initial;
    SetIdentityNodeOrder(job, order);
  } else {
    UseOrder(job, bestOrder, order);
  }
  LogLine(ui, log, Text(1884) + std::to_string(best));
  data.InitialBandwidth = initial;
  data.Bandwidth = best;
  return true;
}

void RenumberedBeamEndPositions(const Job& job, const TNodeOrder& order, std::int32_t beam,
                                std::int32_t& posI, std::int32_t& posJ, std::int32_t& atEnd,
                                std::int32_t nodePos) {
  posI = posJ = atEnd = 0;
  if (beam < 1 || static_cast<std::size_t>(beam) > BeamsOf(job)) return;
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  posI = order.PositionOf(ends[0]);
  posJ = order.PositionOf(ends[1]);
  if (posJ == nodePos) atEnd = 1;
}

}  // namespace quorv
