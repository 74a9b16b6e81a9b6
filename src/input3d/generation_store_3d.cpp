/*
 * Keeps a 3D model as plain node and beam arrays to which plane drawings are added as placed
 * generations, and rebuilds the job from them. BeginGenerationDrawing saves the job in the store
 * before it is used for drawing, GenerationFromDrawing reads the plane result, and
 * AppendGeneration places it in space. ApplyGenerationStore or EndGenerationSession then puts the
 * job back together from KeptJob and the arrays. JobHoldsDrawing tells which of the two the job
 * currently holds. Node supports are indexed by node number, while coordinates and beam rows use
 * number minus 1.
 */
#include "input3d/generation_store_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "model/math_constants.h"
#include "model/node_edits.h"
#include "model/program_state.h"

namespace quorv {

namespace {

// Negative values become 0, which is right for sizes; as a row index it would silently pick row 0,
// so callers pass numbers of at least 1.
std::size_t StoreIndex(std::int64_t k) { return static_cast<std::size_t>(std::max<std::int64_t>(k, 0)); }

// The store's arrays sized for its counts (rows kept).
void SizeStore(GenerationStore3D& store) {
  // Support rows added by the resize start as free in all six components. The array has one row
  // more than there are nodes, as row 0 belongs to no node.
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  store.NodeCoords.resize(StoreIndex(store.NodeCount));
  store.NodeSupports.resize(StoreIndex(store.NodeCount) + 1, freeRow);
  store.BeamEnds.resize(StoreIndex(store.BeamCount));
  store.BeamProps.resize(StoreIndex(store.BeamCount));
  store.BeamDescriptions.resize(StoreIndex(store.BeamCount));
}

Matrix4 Identity4() {
  Matrix4 m{};
  for (std::size_t k = 0; k < 4; ++k) m[k][k] = 1.0;
  return m;
}

// For column vectors the right factor acts first: Product4(a, b) applies b, then a.
Matrix4 Product4(const Matrix4& a, const Matrix4& b) {
  Matrix4 p{};
  for (std::size_t r = 0; r < 4; ++r)
    for (std::size_t c = 0; c < 4; ++c)
      for (std::size_t k = 0; k < 4; ++k) p[r][c] += a[r][k] * b[k][c];
  return p;
}

// Coordinates are compared exactly, without a tolerance: nodes that differ only by rounding count
// as different places.
struct PlaceKey {
  double x, y, z;
  bool operator==(const PlaceKey&) const = default;
};
struct PlaceKeyHash {
  std::size_t operator()(const PlaceKey& k) const {
    const std::hash<double> h;
    std::size_t v = h(k.x);
    v ^= h(k.y) + 0x9e3779b97f4a7c15ULL + (v << 6) + (v >> 2);
    v ^= h(k.z) + 0x9e3779b97f4a7c15ULL + (v << 6) + (v >> 2);
    return v;
  }
};
// -0 and +0 are the same place; adding +0 turns -0 into +0.
PlaceKey PlaceKeyOf(const std::array<double, 3>& c) { return {c[0] + 0.0, c[1] + 0.0, c[2] + 0.0}; }

}  // namespace

// Takes the whole job as KeptJob, so that data without an array in the store, such as loads, can
// be restored later. A job that is not 3D gives a store with no nodes and beams. Arrays shorter
// than the counts are accepted; the rows they lack keep the defaults from SizeStore.
void FillGenerationStore(GenerationStore3D& store, const Job& job) {
  store.KeptJob = job;
  store.JobHoldsDrawing = false;
  store.NodeCount = job.Is3D() ? std::max(job.NodeCount, 0) : 0;
  store.BeamCount = job.Is3D() ? std::max(job.BeamCount, 0) : 0;
  // Emptied before sizing, since a resize alone would keep rows of an earlier fill.
  store.NodeCoords.clear();
  store.NodeSupports.clear();
  store.BeamEnds.clear();
  store.BeamProps.clear();
  store.BeamDescriptions.clear();
  SizeStore(store);
  for (std::int32_t n = 1; n <= store.NodeCount; ++n) {
    if (StoreIndex(n - 1) < job.NodeCoords.size())
      store.NodeCoords[StoreIndex(n - 1)] = job.NodeCoords[StoreIndex(n - 1)];
    if (StoreIndex(n) < job.NodeSupports.size())
      store.NodeSupports[StoreIndex(n)] = job.NodeSupports[StoreIndex(n)];
  }
  const TStEig& p = job.BeamProps;
  for (std::int32_t b = 1; b <= store.BeamCount; ++b) {
    const std::size_t i = StoreIndex(b - 1);
    if (i < job.BeamNodes.size()) store.BeamEnds[i] = {job.BeamNodes[i][0], job.BeamNodes[i][1]};
    if (i < p.PropertyRows.size())
      std::copy_n(p.PropertyRows[i].begin(), store.BeamProps[i].size(), store.BeamProps[i].begin());
    if (i < p.Descriptions.size()) store.BeamDescriptions[i] = p.Descriptions[i];
  }
}

void BeginGenerationDrawing(GenerationStore3D& store, const Job& job) {
  // Filled on the first call only. Once the job holds a drawing, filling again would replace the
  // saved model with that drawing.
  if (!store.JobHoldsDrawing) FillGenerationStore(store, job);
  store.JobHoldsDrawing = true;
}

void ApplyGenerationStore(Job& job, GenerationStore3D& store) {
  SizeStore(store);
  // Starts from the kept job, so everything the store has no array for comes back with it.
  Job rebuilt = store.KeptJob;
  rebuilt.NodeCount = store.NodeCount;
  rebuilt.BeamCount = store.BeamCount;
  // The counts must be set before these calls, and the calls made before the loops, which write to
  // the rebuilt arrays without a bounds test.
  SetNodeArrayLengths(rebuilt);
  SetBeamArrayLengths(rebuilt);
  SetCaseArrayLengths(rebuilt);
  for (std::int32_t n = 1; n <= store.NodeCount; ++n) {
    rebuilt.NodeCoords[StoreIndex(n - 1)] = store.NodeCoords[StoreIndex(n - 1)];
    rebuilt.NodeSupports[StoreIndex(n)] = store.NodeSupports[StoreIndex(n)];
  }
  TStEig& p = rebuilt.BeamProps;
  for (std::int32_t b = 1; b <= store.BeamCount; ++b) {
    const std::size_t i = StoreIndex(b - 1);
    rebuilt.BeamNodes[i] = {static_cast<NodeNumber>(store.BeamEnds[i][0]),
                            static_cast<NodeNumber>(store.BeamEnds[i][1])};
    std::copy(store.BeamProps[i].begin(), store.BeamProps[i].end(), p.PropertyRows[i].begin());
    p.Descriptions[i] = store.BeamDescriptions[i];
  }
  for (TBeamPlotState3D& b : rebuilt.BeamPlotState3D) b.Visible = true;
  // The job is replaced only when the copy is complete. With the flag cleared, the next
  // BeginGenerationDrawing fills the store from this new job.
  job = std::move(rebuilt);
  store.JobHoldsDrawing = false;
}

// Does nothing while the job holds no drawing, so it can be called again after
// ApplyGenerationStore.
void EndGenerationSession(Job& job, GenerationStore3D& store) {
  if (store.JobHoldsDrawing) ApplyGenerationStore(job, store);
}

// ---- Placement ----------------------------------------------------------------

PlacementMatrices BuildPlacementMatrices(const Placement3D& placement) {
  const double perDegree = Pi / 180.0;
  const double ax = placement.AX * perDegree, ay = placement.AY * perDegree,
               az = placement.AZ * perDegree;
  PlacementMatrices m;
  m.Rx = Identity4();
  m.Rx[1][1] = std::cos(ax);
  m.Rx[1][2] = -std::sin(ax);
  m.Rx[2][1] = std::sin(ax);
  m.Rx[2][2] = std::cos(ax);
  m.Ry = Identity4();
  m.Ry[0][0] = std::cos(ay);
  m.Ry[0][2] = std::sin(ay);
  m.Ry[2][0] = -std::sin(ay);
  m.Ry[2][2] = std::cos(ay);
  m.Rz = Identity4();
  m.Rz[0][0] = std::cos(az);
  m.Rz[0][1] = -std::sin(az);
  m.Rz[1][0] = std::sin(az);
  m.Rz[1][1] = std::cos(az);
  m.T = Identity4();
  m.T[0][3] = placement.TX;
  m.T[1][3] = placement.TY;
  m.T[2][3] = placement.TZ;
  // Read from right to left: turn about X, then Y, then Z, and move last, so the shift is not
  // turned. With AZ = 90 and TX = 5 the point (1, 0) turns to (0, 1, 0) and ends at (5, 1, 0),
  // apart from rounding; moving first would give (0, 6, 0).
  m.Combined = Product4(m.T, Product4(m.Rz, Product4(m.Ry, m.Rx)));
  return m;
}

std::array<double, 3> PlacePoint(const PlacementMatrices& m, double x, double y) {
  std::array<double, 3> p{};
  // Column 2 is left out because points of the plane drawing have z = 0; column 3 adds the shift.
  for (std::size_t r = 0; r < 3; ++r) p[r] = m.Combined[r][0] * x + m.Combined[r][1] * y + m.Combined[r][3];
  return p;
}

// Takes only x, y and the first three support components. Beam ends keep the drawing's own node
// numbers, counted from 1; AppendGeneration shifts them. FirstNode, FirstBeam and Place are not
// set here and must be filled in before the result is appended.
PlaneGeneration3D GenerationFromDrawing(const Job& job) {
  PlaneGeneration3D g;
  g.NodeCount = std::max(job.NodeCount, 0);
  g.BeamCount = std::max(job.BeamCount, 0);
  g.Coords.resize(StoreIndex(g.NodeCount));
  g.Supports.assign(StoreIndex(g.NodeCount) + 1, {FreeMarker, FreeMarker, FreeMarker});
  for (std::int32_t k = 1; k <= g.NodeCount; ++k) {
    if (StoreIndex(k - 1) < job.NodeCoords.size())
      g.Coords[StoreIndex(k - 1)] = {job.NodeCoords[StoreIndex(k - 1)][0],
                                     job.NodeCoords[StoreIndex(k - 1)][1]};
    if (StoreIndex(k) < job.NodeSupports.size())
      for (std::size_t c = 0; c < 3; ++c) g.Supports[StoreIndex(k)][c] = job.NodeSupports[StoreIndex(k)][c];
  }
  g.BeamEnds.resize(StoreIndex(g.BeamCount));
  g.Props.resize(StoreIndex(g.BeamCount));
  g.Descriptions.resize(StoreIndex(g.BeamCount));
  const TStEig& p = job.BeamProps;
  for (std::int32_t j = 0; j < g.BeamCount; ++j) {
    const std::size_t i = StoreIndex(j);
    if (i < job.BeamNodes.size()) g.BeamEnds[i] = {job.BeamNodes[i][0], job.BeamNodes[i][1]};
    if (i < p.PropertyRows.size())
      std::copy_n(p.PropertyRows[i].begin(), g.Props[i].size(), g.Props[i].begin());
    if (i < p.Descriptions.size()) g.Descriptions[i] = p.Descriptions[i];
  }
  return g;
}

bool AppendGeneration(GenerationStore3D& store, const PlaneGeneration3D& g) {
  // Computed in 64 bits so that a large first number cannot overflow before the limits are tested.
  // The test precedes all changes, so a refusal leaves the store as it was.
  const std::int64_t lastNode = static_cast<std::int64_t>(g.FirstNode) + g.NodeCount - 1;
  const std::int64_t lastBeam = static_cast<std::int64_t>(g.FirstBeam) + g.BeamCount - 1;
  if (g.FirstNode < 1 || g.FirstBeam < 1 || lastNode > MaxGeneratedNodes ||
      lastBeam > MaxGeneratedBeams)
    return false;
  // The generation becomes the end of the store: FirstNode 11 with 4 nodes sets the count to 14,
  // whatever it was. Rows above 14 would be dropped, so FirstNode and FirstBeam normally follow
  // the present counts.
  store.NodeCount = static_cast<std::int32_t>(lastNode);
  store.BeamCount = static_cast<std::int32_t>(lastBeam);
  SizeStore(store);
  const PlacementMatrices m = BuildPlacementMatrices(g.Place);
  for (std::int32_t k = 1; k <= g.NodeCount; ++k) {
    const std::int32_t node = g.FirstNode + k - 1;
    const std::array<double, 2>& c = g.Coords[StoreIndex(k - 1)];
    store.NodeCoords[StoreIndex(node - 1)] = PlacePoint(m, c[0], c[1]);
    std::array<double, 6>& s = store.NodeSupports[StoreIndex(node)];
    s.fill(PlaneToolFree);
    const std::array<double, 3>& d = g.Supports[StoreIndex(k)];
    // A plane support carries over only when both its first components are 0. Then the first three
    // become 0, and the last three too if d[2] is 0. So {0, 0, 0} gives six zeros, while {0,
    // FreeMarker, 0} leaves all six at PlaneToolFree, provided FreeMarker is not 0.
    if (d[0] == 0.0 && d[1] == 0.0) {
      s[0] = s[1] = s[2] = 0.0;
      if (d[2] == 0.0) s[3] = s[4] = s[5] = 0.0;
    }
  }
  for (std::int32_t j = 1; j <= g.BeamCount; ++j) {
    const std::size_t b = StoreIndex(g.FirstBeam + j - 2);
    const std::array<std::int32_t, 2>& e = g.BeamEnds[StoreIndex(j - 1)];
    // Local node 1 becomes FirstNode: with FirstNode 11 the ends {1, 3} become {11, 13}.
    store.BeamEnds[b] = {e[0] + g.FirstNode - 1, e[1] + g.FirstNode - 1};
    store.BeamProps[b] = g.Props[StoreIndex(j - 1)];
    store.BeamDescriptions[b] = g.Descriptions[StoreIndex(j - 1)];
  }
  return true;
}

// Moves the nodes of a generation already in the store to its present placement. Supports, beams
// and counts stay, so the number of nodes must not have changed since it was appended.
void ReplaceGeneration(GenerationStore3D& store, const PlaneGeneration3D& g) {
  const PlacementMatrices m = BuildPlacementMatrices(g.Place);
  for (std::int32_t k = 1; k <= g.NodeCount; ++k) {
    const std::size_t row = StoreIndex(g.FirstNode + k - 2);
    if (row >= store.NodeCoords.size()) break;
    const std::array<double, 2>& c = g.Coords[StoreIndex(k - 1)];
    store.NodeCoords[row] = PlacePoint(m, c[0], c[1]);
  }
}

void RemoveGeneration(GenerationStore3D& store, std::vector<PlaneGeneration3D>& generations,
                      std::int32_t number) {
  if (number < 1 || number > static_cast<std::int32_t>(generations.size())) return;
  const PlaneGeneration3D g = generations[StoreIndex(number - 1)];
  SizeStore(store);
  // Both bounds are limited to the rows present, so a range that reaches past the end removes what
  // is there and one beyond it removes nothing.
  const auto cut = [](auto& rows, std::int64_t first, std::int64_t count) {
    const std::size_t b = std::min(StoreIndex(first), rows.size());
    const std::size_t e = std::min(b + StoreIndex(count), rows.size());
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(b), rows.begin() + static_cast<std::ptrdiff_t>(e));
  };
  const std::int32_t n = g.NodeCount, m = g.BeamCount;
  cut(store.NodeCoords, g.FirstNode - 1, n);
  // Starts one row later than the coordinates, because the row of node n is n itself.
  cut(store.NodeSupports, g.FirstNode, n);
  cut(store.BeamEnds, g.FirstBeam - 1, m);
  cut(store.BeamProps, g.FirstBeam - 1, m);
  cut(store.BeamDescriptions, g.FirstBeam - 1, m);
  store.NodeCount = std::max(store.NodeCount - n, 0);
  store.BeamCount = std::max(store.BeamCount - m, 0);
  const std::int64_t lastRemoved = static_cast<std::int64_t>(g.FirstNode) + n - 1;
  // After the cut, row FirstBeam - 1 holds the first beam behind the removed ones; earlier beams
  // are not renumbered. With nodes 5 to 8 removed, lastRemoved is 8 and an end at node 9 becomes
  // 5.
  for (std::size_t b = StoreIndex(g.FirstBeam - 1); b < store.BeamEnds.size(); ++b)
    for (std::int32_t& end : store.BeamEnds[b])
      if (end > lastRemoved) end -= n;
  SizeStore(store);

  // The kept job loses what it held of those beams and nodes, so that its
  // loads and connections stay with the beams and nodes they belong to.
  Job& kept = store.KeptJob;
  ProgramState scratch;
  // Deleting from the highest number down keeps the lower numbers valid. The kept job may be
  // smaller than the store: if it has 6 beams and the generation covers 5 to 8, then 8 and 7 are
  // skipped and 6 and 5 deleted. Beams go before nodes, so those of the generation are gone when
  // their nodes are removed.
  for (std::int32_t b = g.FirstBeam + m - 1; b >= g.FirstBeam; --b)
    if (b <= kept.BeamCount) DeleteBeam3D(kept, scratch, kept.BeamCount, b);
  for (std::int32_t k = g.FirstNode + n - 1; k >= g.FirstNode; --k)
    if (k <= kept.NodeCount) RemoveNode(kept, k);

  generations.erase(generations.begin() + (number - 1));
  // Later generations move down by the removed counts, so their first numbers again match the
  // store's rows.
  for (std::size_t k = StoreIndex(number - 1); k < generations.size(); ++k) {
    generations[k].FirstNode -= n;
    generations[k].FirstBeam -= m;
  }
}

// Reports each pair of nodes at the same place to cancel and stops with true as soon as it returns
// true. False means that there was no such pair or that cancel accepted them all.
bool CheckCoincidentNodes(const GenerationStore3D& store,
                          const std::function<bool(std::int32_t i, std::int32_t j)>& cancel) {
  const std::int32_t count =
      std::min(store.NodeCount, static_cast<std::int32_t>(store.NodeCoords.size()));
  std::unordered_map<PlaceKey, std::int32_t, PlaceKeyHash> first;
  first.reserve(StoreIndex(count));
  // Every node after the first at its place, as (first node there, node).
  std::vector<std::array<std::int32_t, 2>> later;
  for (std::int32_t n = 1; n <= count; ++n) {
    // When the place is already known, try_emplace leaves the entry alone, so at->second stays the
    // lowest node number there.
    const auto [at, fresh] = first.try_emplace(PlaceKeyOf(store.NodeCoords[StoreIndex(n - 1)]), n);
    if (!fresh) later.push_back({at->second, n});
  }
  if (later.empty()) return false;
  // The pairs of one place: each earlier node with each later one.
  std::vector<std::vector<std::int32_t>> atPlace;
  // Maps the first node of a place to its list in atPlace. Nodes 2, 5 and 9 at one place arrive as
  // (2, 5) and (2, 9), form the list {2, 5, 9} and give the pairs (2, 5), (2, 9) and (5, 9).
  std::unordered_map<std::int32_t, std::size_t> placeOf;
  for (const auto& [head, node] : later) {
    auto [it, fresh] = placeOf.try_emplace(head, atPlace.size());
    if (fresh) atPlace.push_back({head});
    atPlace[it->second].push_back(node);
  }
  std::vector<std::array<std::int32_t, 2>> pairs;
  for (const std::vector<std::int32_t>& nodes : atPlace)
    for (std::size_t a = 0; a < nodes.size(); ++a)
      for (std::size_t b = a + 1; b < nodes.size(); ++b) pairs.push_back({nodes[a], nodes[b]});
  // Places are listed in the order their second node was found. With {2, 5, 9} and {3, 4} the pair
  // (3, 4) would come first; sorting puts (2, 5) and (2, 9) ahead of it.
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [i, j] : pairs)
    if (cancel(i, j)) return true;
  return false;
}

// Resets the colour of each beam before marking those of g, so an earlier mark disappears; a null
// g only resets.
void MarkGenerationBeams(Job& job, const PlaneGeneration3D* g) {
  job.BeamPlotState3D.resize(StoreIndex(job.BeamCount));
  for (TBeamPlotState3D& b : job.BeamPlotState3D) b.Colour = 16711680;
  if (g == nullptr) return;
  for (std::int32_t j = 0; j < g->BeamCount; ++j) {
    const std::size_t b = StoreIndex(g->FirstBeam - 1 + j);
    // Beams of the generation that the job does not have are passed over.
    if (b < job.BeamPlotState3D.size()) job.BeamPlotState3D[b].Colour = 255;
  }
}

}  // namespace quorv
