/*
 * Edits the node list of a job so that data and references stay with their nodes. Insertion and
 * removal each build two number tables, new to old and old to new, and hand them to RenumberNodes,
 * which moves the per-node arrays by the first and rewrites references by the second. Changing the
 * count instead cuts or extends the arrays at their end. Edits of numbering or supports finish by
 * copying the supports to their calculation counterparts. A snapshot taken before an edit can put
 * the stored counts and arrays back.
 */
#include "model/node_edits.h"

#include <algorithm>
#include <cmath>

#include "model/index_cast.h"
#include "model/model_types.h"

namespace quorv {

namespace {

// New entry k of a per-node array takes old entry newToOld[k]; `byNumber`
// arrays hold node n at index n, the others at n - 1.
template <class T>
void MoveRows(std::vector<T>& rows, const std::vector<std::int32_t>& newToOld, bool byNumber,
              std::size_t length, const T& fresh) {
  // The rows are built in a new vector because an insertion reads old entries at indices it has
  // already written. Entries that no new node claims hold T{}, not `fresh`.
  std::vector<T> out(length, T{});
  const std::int32_t shift = byNumber ? 0 : 1;
  for (std::size_t k = 1; k < newToOld.size(); ++k) {
    const std::size_t at = k - static_cast<std::size_t>(shift);
    if (at >= length) continue;
    const std::int32_t old = newToOld[k];
    const std::int64_t from = static_cast<std::int64_t>(old) - shift;
    if (old > 0 && from >= 0 && static_cast<std::size_t>(from) < rows.size())
      out[at] = rows[static_cast<std::size_t>(from)];
    else
      out[at] = fresh;
  }
  rows = std::move(out);
}

// A row holds dof components per node, node 1 starting at index 0, plus one spare entry at the
// end. With dof 3, new node 3 taking old node 2 copies entries 3..5 to 6..8. New nodes keep the
// zeros of the fresh row.
template <class T>
void MoveLoadRow(std::vector<T>& row, const std::vector<std::int32_t>& newToOld, int dof,
                 bool clean) {
  const std::size_t newCount = newToOld.size() - 1;
  std::vector<T> out(static_cast<std::size_t>(dof) * newCount + 1, T{});
  for (std::size_t k = 1; k <= newCount; ++k) {
    const std::int32_t old = newToOld[k];
    if (old <= 0) continue;
    for (int d = 0; d < dof; ++d) {
      const std::size_t from = static_cast<std::size_t>(dof) * (static_cast<std::size_t>(old) - 1) +
                               static_cast<std::size_t>(d);
      if (from >= row.size()) continue;
      T v = row[from];
      if constexpr (std::is_same_v<T, double>) {
        // An exact 0 matters because RecountNodalLoads counts everything that differs from 0.
        if (clean && std::fabs(v) < NegligibleNodalLoad) v = 0.0;
      }
      out[static_cast<std::size_t>(dof) * (k - 1) + static_cast<std::size_t>(d)] = v;
    }
  }
  row = std::move(out);
}

// Zero, negative numbers and numbers beyond the table come back unchanged. A node that goes maps
// to 0.
std::int32_t Mapped(std::int32_t node, const std::vector<std::int32_t>& oldToNew) {
  if (node <= 0 || static_cast<std::size_t>(node) >= oldToNew.size()) return node;
  return oldToNew[static_cast<std::size_t>(node)];
}

void RenumberOutline(TypeKnopenSchijven& outline, const std::vector<std::int32_t>& oldToNew) {
  for (auto& n : outline.Nodes) n = Mapped(n, oldToNew);
}

bool OutlineNames(const TypeKnopenSchijven& outline, std::int32_t n) {
  return std::find(outline.Nodes.begin(), outline.Nodes.end(), n) != outline.Nodes.end();
}

}  // namespace

void RenumberNodes(Job& job, const std::vector<std::int32_t>& newToOld,
                   const std::vector<std::int32_t>& oldToNew) {
  // Entry 0 is a filler for the 1-based numbers, so even a map to no nodes has one entry; with an
  // empty table size() - 1 would wrap.
  if (newToOld.empty()) return;
  const std::int32_t newCount = static_cast<std::int32_t>(newToOld.size() - 1);
  const std::size_t n = ClampedIndex(newCount);
  const int dof = job.NodeDofCount();
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);

  // The flag must match each array's own indexing, or data would shift to a neighbouring node.
  // NodeRollSupport and NodeMasses start at index 0 yet get n + 1 entries, so their last one is
  // spare.
  MoveRows(job.NodeCoords, newToOld, false, n, std::array<double, 3>{});
  MoveRows(job.NodeSupports, newToOld, true, n + 1, freeRow);
  MoveRows(job.NodeRollSupport, newToOld, false, n + 1, false);
  MoveRows(job.NodeRollAngle, newToOld, true, n + 1, FreeMarker);
  MoveRows(job.NodeMasses, newToOld, false, n + 1, std::array<double, 4>{});
  MoveRows(job.NodeDeviations, newToOld, false, n, std::array<double, 2>{});
  MoveRows(job.DeviatedCoords, newToOld, false, n, std::array<double, 2>{});
  for (auto& row : job.NodalLoads) MoveLoadRow(row, newToOld, dof, true);
  for (auto& row : job.NodalLoadsPresent) {
    std::vector<char> bytes(row.begin(), row.end());
    MoveLoadRow(bytes, newToOld, dof, false);
    row.assign(bytes.begin(), bytes.end());
  }

  // References.
  for (std::size_t b = 0; b < ClampedIndex(job.BeamCount) && b < job.BeamNodes.size(); ++b)
    for (auto& end : job.BeamNodes[b])
      end = static_cast<NodeNumber>(Mapped(static_cast<std::int32_t>(end), oldToNew));
  for (std::size_t t = 1; t <= ClampedIndex(job.TyingCount) && t < job.Tyings.size(); ++t) {
    job.Tyings[t].DependentNode = Mapped(job.Tyings[t].DependentNode, oldToNew);
    job.Tyings[t].IndependentNode = Mapped(job.Tyings[t].IndependentNode, oldToNew);
  }
  for (auto& outline : job.WallOutlines) RenumberOutline(outline, oldToNew);
  for (auto& holes : job.WallHoles)
    for (auto& hole : holes) RenumberOutline(hole, oldToNew);

  // Springs: renumbered, those of nodes that went dropped.
  VerendeKnopenTyp& s = job.SpringNodes;
  std::int32_t kept = 0;
  const std::size_t springs = std::min(ClampedIndex(job.SpringNodeCount) + 1, s.Nodes.size());
  // Kept springs close up in place. `at` never passes `pos`, so no entry is overwritten before it
  // is read. If node 5 is removed, springs on 2, 5 and 7 become springs on 2 and 6, and the data
  // of the third moves to the second.
  for (std::size_t pos = 1; pos < springs; ++pos) {
    const std::int32_t to = Mapped(s.Nodes[pos], oldToNew);
    if (to <= 0) continue;
    const std::size_t at = static_cast<std::size_t>(++kept);
    s.Nodes[at] = to;
    if (at == pos) continue;
    s.Constants[at] = s.Constants[pos];
    s.LimitsX[at] = s.LimitsX[pos];
    s.LimitsY[at] = s.LimitsY[pos];
    s.LimitsRotation[at] = s.LimitsRotation[pos];
    s.PlasticStateX[at] = s.PlasticStateX[pos];
    s.PlasticStateY[at] = s.PlasticStateY[pos];
    s.PlasticStateRotation[at] = s.PlasticStateRotation[pos];
  }
  if (springs > 0 && kept != job.SpringNodeCount) {
    job.SpringNodeCount = kept;
    s.resize(ClampedIndex(kept));
  }

  // SyncCalcSupports and RecountNodalLoads take their range from NodeCount, so it has to change
  // before they run.
  job.NodeCount = newCount;
  SyncCalcSupports(job);
  RecountNodalLoads(job);
}

// With p = NodeCount + 1 the node is appended. Inserting at 2 among three nodes gives newToOld {0,
// 1, 0, 2, 3} and oldToNew {0, 1, 3, 4}: the 0 at index 2 asks for a new node, those at index 0
// are unused.
bool InsertNode(Job& job, std::int32_t p) {
  const std::int32_t count = job.NodeCount;
  if (p < 1 || p > count + 1 || count >= MaxNodeCount) return false;
  std::vector<std::int32_t> newToOld(ClampedIndex(count) + 2), oldToNew(ClampedIndex(count) + 1);
  for (std::int32_t k = 1; k <= count + 1; ++k)
    newToOld[static_cast<std::size_t>(k)] = k < p ? k : (k == p ? 0 : k - 1);
  for (std::int32_t m = 1; m <= count; ++m)
    oldToNew[static_cast<std::size_t>(m)] = m < p ? m : m + 1;
  RenumberNodes(job, newToOld, oldToNew);
  return true;
}

// References are checked before anything changes, because RenumberNodes would turn those to n into
// 0; a refusal therefore leaves the job as it was. Springs, loads and masses do not prevent
// removal, they go with the node.
NodeRemoval RemoveNode(Job& job, std::int32_t n) {
  const std::int32_t count = job.NodeCount;
  if (n < 1 || n > count) return NodeRemoval::OutOfRange;
  for (std::size_t b = 0; b < ClampedIndex(job.BeamCount) && b < job.BeamNodes.size(); ++b)
    if (job.BeamNodes[b][0] == n || job.BeamNodes[b][1] == n) return NodeRemoval::UsedByBeam;
  for (std::size_t t = 1; t <= ClampedIndex(job.TyingCount) && t < job.Tyings.size(); ++t)
    if (job.Tyings[t].DependentNode == n || job.Tyings[t].IndependentNode == n)
      return NodeRemoval::UsedByTyingOrWall;
  for (std::size_t w = 0; w < ClampedIndex(job.ShearWallCount); ++w) {
    if (w < job.WallOutlines.size() && OutlineNames(job.WallOutlines[w], n))
      return NodeRemoval::UsedByTyingOrWall;
    if (w < job.WallHoles.size())
      for (const auto& hole : job.WallHoles[w])
        if (OutlineNames(hole, n)) return NodeRemoval::UsedByTyingOrWall;
  }
  // Removing node 2 of three gives newToOld {0, 1, 3} and oldToNew {0, 1, 0, 2}.
  std::vector<std::int32_t> newToOld(ClampedIndex(count)), oldToNew(ClampedIndex(count) + 1);
  for (std::int32_t k = 1; k < count; ++k) newToOld[static_cast<std::size_t>(k)] = k < n ? k : k + 1;
  for (std::int32_t m = 1; m <= count; ++m)
    oldToNew[static_cast<std::size_t>(m)] = m < n ? m : (m == n ? 0 : m - 1);
  RenumberNodes(job, newToOld, oldToNew);
  return NodeRemoval::Removed;
}

void SetNodeCount(Job& job, std::int32_t count, std::int32_t countAtOpening) {
  count = std::clamp(count, 0, MaxNodeCount);
  job.NodeCount = count;
  SetNodeArrayLengths(job);
  const int dof = job.NodeDofCount();
  // A row is ordered by node, so cutting or lengthening it at the end leaves the loads of the
  // remaining nodes in place; added components are 0.
  for (auto& row : job.NodalLoads)
    row.resize(static_cast<std::size_t>(dof) * ClampedIndex(count) + 1);
  for (auto& row : job.NodalLoadsPresent)
    row.resize(static_cast<std::size_t>(dof) * ClampedIndex(count) + 1);
  // The loop starts from the count at opening, not from the previous count: opened with 10 and set
  // to 12, nodes 11 and 12 are freed again at each call. Supports use index k, the roll flag k -
  // 1.
  for (std::int32_t k = std::max(countAtOpening, 0) + 1; k <= count; ++k) {
    job.NodeSupports[static_cast<std::size_t>(k)].fill(FreeMarker);
    job.NodeRollSupport[static_cast<std::size_t>(k - 1)] = false;
    job.NodeRollAngle[static_cast<std::size_t>(k)] = FreeMarker;
  }
  SyncCalcSupports(job);
  RecountNodalLoads(job);
}

void FreeSupports(Job& job, std::int32_t first, std::int32_t last) {
  if (job.NodeSupports.size() < ClampedIndex(job.NodeCount) + 1) SetNodeArrayLengths(job);
  const int dof = job.NodeDofCount();
  for (std::int32_t k = std::max(first, 1); k <= std::min(last, job.NodeCount); ++k)
    for (int d = 0; d < dof; ++d) job.NodeSupports[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)] = FreeMarker;
  SyncCalcSupports(job);
}

// The arrays only grow here. Entries above NodeCount, or without a source entry, keep what they
// held.
void SyncCalcSupports(Job& job) {
  const std::size_t n = ClampedIndex(job.NodeCount) + 1;
  if (job.CalcSupports.size() < n) job.CalcSupports.resize(n);
  if (job.CalcRollAngle.size() < n) job.CalcRollAngle.resize(n);
  for (std::size_t k = 1; k < n; ++k) {
    if (k < job.NodeSupports.size()) job.CalcSupports[k] = job.NodeSupports[k];
    if (k < job.NodeRollAngle.size()) job.CalcRollAngle[k] = job.NodeRollAngle[k];
  }
}

void RecountNodalLoads(Job& job) {
  const std::size_t cases = ClampedIndex(job.BaseCaseCount);
  if (job.NodalLoadCounts.size() < cases) job.NodalLoadCounts.resize(cases);
  // This bound leaves out the spare last entry of a row: with 4 nodes of 3 components, 12 of the
  // 13 entries are examined.
  const std::size_t components =
      static_cast<std::size_t>(job.NodeDofCount()) * ClampedIndex(job.NodeCount);
  for (std::size_t c = 0; c < cases && c < job.NodalLoads.size(); ++c) {
    const auto& row = job.NodalLoads[c];
    const auto end = row.begin() + static_cast<std::ptrdiff_t>(std::min(components, row.size()));
    job.NodalLoadCounts[c] =
        static_cast<std::int32_t>(std::count_if(row.begin(), end, [](double v) { return v != 0.0; }));
  }
}

void ReverseYCoordinates(Job& job) {
  for (std::size_t k = 0; k < ClampedIndex(job.NodeCount) && k < job.NodeCoords.size(); ++k)
    job.NodeCoords[k][1] = -job.NodeCoords[k][1];
}

// Copies by value, so later edits do not reach the snapshot. CalcSupports and CalcRollAngle are
// left out because the restore derives them. A field added to NodeEditSnapshot has to be copied
// both here and in RestoreNodeEditSnapshot.
NodeEditSnapshot TakeNodeEditSnapshot(const Job& job) {
  NodeEditSnapshot s;
  s.NodeCount = job.NodeCount;
  s.NodeCountBeforeWalls = job.NodeCountBeforeWalls;
  s.WallMeshesGenerated = job.WallMeshesGenerated;
  s.NodeCoords = job.NodeCoords;
  s.NodeSupports = job.NodeSupports;
  s.NodeRollSupport = job.NodeRollSupport;
  s.NodeRollAngle = job.NodeRollAngle;
  s.BeamNodes = job.BeamNodes;
  s.NodalLoads = job.NodalLoads;
  s.NodalLoadsPresent = job.NodalLoadsPresent;
  s.NodalLoadCounts = job.NodalLoadCounts;
  s.NodeMasses = job.NodeMasses;
  s.NodeDeviations = job.NodeDeviations;
  s.DeviatedCoords = job.DeviatedCoords;
  s.SpringNodeCount = job.SpringNodeCount;
  s.SpringNodes = job.SpringNodes;
  s.TyingCount = job.TyingCount;
  s.Tyings = job.Tyings;
  s.WallOutlines = job.WallOutlines;
  s.WallHoles = job.WallHoles;
  return s;
}

void RestoreNodeEditSnapshot(Job& job, const NodeEditSnapshot& s) {
  job.NodeCount = s.NodeCount;
  job.NodeCountBeforeWalls = s.NodeCountBeforeWalls;
  job.WallMeshesGenerated = s.WallMeshesGenerated;
  job.NodeCoords = s.NodeCoords;
  job.NodeSupports = s.NodeSupports;
  job.NodeRollSupport = s.NodeRollSupport;
  job.NodeRollAngle = s.NodeRollAngle;
  job.BeamNodes = s.BeamNodes;
  job.NodalLoads = s.NodalLoads;
  job.NodalLoadsPresent = s.NodalLoadsPresent;
  job.NodalLoadCounts = s.NodalLoadCounts;
  job.NodeMasses = s.NodeMasses;
  job.NodeDeviations = s.NodeDeviations;
  job.DeviatedCoords = s.DeviatedCoords;
  job.SpringNodeCount = s.SpringNodeCount;
  job.SpringNodes = s.SpringNodes;
  job.TyingCount = s.TyingCount;
  job.Tyings = s.Tyings;
  job.WallOutlines = s.WallOutlines;
  job.WallHoles = s.WallHoles;
  // This runs last because it reads the restored NodeCount, supports and roll angles. The load
  // counts came back with the snapshot and need no recount.
  SyncCalcSupports(job);
}

}  // namespace quorv
