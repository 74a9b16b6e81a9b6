/*
 * Joins the triangle meshes of the walls to the frame's nodes. Beams are first split where mesh
 * points lie on them, then mesh points with exactly the coordinates of a frame node take its
 * index, and the remaining used points are packed behind the frame nodes. The triangle indices
 * written this way are what the side supports are later spread over, so the merge has to run
 * before the supports are asked for. NodeCount keeps counting frame nodes only; WallNodeCount
 * counts both kinds.
 */
#include "dynamics/wall_mesh_merge.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "model/beam_edits.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"

namespace quorv {
namespace {

constexpr double kNear = 1e-5;
// Marks a coordinate slot no triangle point has claimed; Removed tests against -1e49, so the
// comparison does not depend on exact equality.
constexpr double kRemoved = -1e50;
constexpr double kFree = 1.1e28;

struct BeamEnds {
  double xi, yi, xj, yj;
};

// Takes a 0-based beam index, while the node numbers stored in BeamNodes are 1-based, hence the -
// 1 on both ends.
BeamEnds Ends(const Job& job, std::int32_t index) {
  const auto& b = job.BeamNodes[PlainIndex(index)];
  const auto& i = job.NodeCoords[PlainIndex(b[0] - 1)];
  const auto& j = job.NodeCoords[PlainIndex(b[1] - 1)];
  return {i[0], i[1], j[0], j[1]};
}

bool Between(double v, double a, double b) { return (v >= a && v <= b) || (v >= b && v <= a); }

// Whether P lies on the beam, by the foot of the perpendicular on its line;
// `atEnd` when the foot is within 1e-5 of an end in both X and Y.
bool OnBeam(const BeamEnds& e, double xp, double yp, bool& atEnd) {
  // Vertical and horizontal beams get a very steep or very slight slope instead, so that both s
  // and 1 / s stay finite below.
  double s = e.xj == e.xi ? 1e10 : (e.yj - e.yi) / (e.xj - e.xi);
  if (s == 0.0) s = 1e-10;
  const double c = e.yi - s * e.xi;
  const double d = yp + xp / s;
  // The foot is where y = s x + c meets the perpendicular y = d - x / s. For a beam from (0, 0) to
  // (4, 4) and the point (1, 3), s = 1, c = 0 and d = 4, so the foot is (2, 2), about 1.41 away,
  // and the point is rejected.
  double xf = (d - c) / (1.0 / s + s);
  double yf = s * xf + c;
  if (std::hypot(xp - xf, yp - yf) > kNear) return false;
  // On an axis-parallel beam the range in one direction has zero width, so a rounding error in the
  // foot would fail the test below; the exact coordinate is put back first.
  if (e.yi == e.yj) yf = e.yi;
  if (e.xi == e.xj) xf = e.xi;
  if (!Between(xf, e.xi, e.xj) || !Between(yf, e.yi, e.yj)) return false;
  // Written only when the point is on the beam; after a false return the caller's value is
  // unchanged.
  atEnd = (std::abs(xf - e.xi) <= kNear && std::abs(yf - e.yi) <= kNear) ||
          (std::abs(xf - e.xj) <= kNear && std::abs(yf - e.yj) <= kNear);
  return true;
}

// The beams whose bounding boxes (enlarged by 1e-5) cover a cell, so that a
// point is tried against a few beams instead of all; pieces made by splits
// are added as they come.
class BeamGrid {
 public:
  explicit BeamGrid(const Job& job) : job_(job) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (std::int32_t b = 0; b < job.BeamCount; ++b) {
      const BeamEnds e = Ends(job, b);
      for (auto [x, y] : {std::pair{e.xi, e.yi}, std::pair{e.xj, e.yj}}) {
        if (first) {
          minX = maxX = x;
          minY = maxY = y;
          first = false;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
    // The lower bound of 1 keeps the cell size above zero when there are no beams or all ends
    // coincide. With 100 beams over an extent of 50, cells are 5 wide.
    const double extent = std::max({maxX - minX, maxY - minY, 1.0});
    cell_ = extent / std::max(1.0, std::sqrt(static_cast<double>(job.BeamCount)));
    for (std::int32_t b = 0; b < job.BeamCount; ++b) Add(b);
  }

  // Lists the beam in each cell its bounding box touches, so a slanting beam also appears in cells
  // it does not cross. Entries are not taken out after a split; callers must test candidates
  // against the beam's current ends.
  void Add(std::int32_t beam) {
    const BeamEnds e = Ends(job_, beam);
    const auto [x0, x1] = std::minmax(e.xi, e.xj);
    const auto [y0, y1] = std::minmax(e.yi, e.yj);
    for (std::int64_t cx = Cell(x0 - kNear); cx <= Cell(x1 + kNear); ++cx)
      for (std::int64_t cy = Cell(y0 - kNear); cy <= Cell(y1 + kNear); ++cy) cells_[Key(cx, cy)].push_back(beam);
  }

  // Beams in number order, the Part's first beam first.
  std::vector<std::int32_t> Candidates(double x, double y) const {
    // The point's own cell is enough because the boxes were enlarged on entry. Should two cells
    // share a key, the list only gets longer, and OnBeam rejects the extra beams.
    auto it = cells_.find(Key(Cell(x), Cell(y)));
    if (it == cells_.end()) return {};
    std::vector<std::int32_t> beams = it->second;
    std::sort(beams.begin(), beams.end());
    return beams;
  }

 private:
  // Floor rather than a plain cast, so that small negative coordinates do not fall into the same
  // cell as small positive ones.
  std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / cell_)); }
  static std::int64_t Key(std::int64_t cx, std::int64_t cy) { return cx * 2000003 + cy; }

  // A reference, so that Add sees the nodes and beams a split has just created.
  const Job& job_;
  double cell_ = 1.0;
  std::unordered_map<std::int64_t, std::vector<std::int32_t>> cells_;
};

struct PointHash {
  std::size_t operator()(const std::pair<double, double>& p) const {
    return std::hash<double>()(p.first) * 31 ^ std::hash<double>()(p.second);
  }
};

bool Removed(const std::array<double, 3>& c) { return c[0] < -1e49 && c[1] < -1e49; }

// Splits every beam that a mesh node of a wall lies on, so that the wall is
// connected to the beam there.
bool SplitBeamsAtMeshNodes(Job& job, UserInterface& ui) {
  BeamGrid grid(job);
  for (std::int32_t w = 0; w < job.ShearWallCount; ++w) {
    if (PlainIndex(w) >= job.WallMeshToBeams.size() || !job.WallMeshToBeams[PlainIndex(w)])
      continue;
    // A copy: a split replaces the job's arrays wholesale.
    const TypePlotDriehoekenMesh mesh = job.WallMeshes[PlainIndex(w)];
    for (const auto& t : mesh.Triangles) {
      for (std::int32_t k = 0; k < mesh.CornerCount && k < 6; ++k) {
        // Neighbouring triangles share points, so a point can come by several times. After the
        // first split a node lies exactly there, and the next visit ends at the atEnd test.
        const TMeshPoint p = mesh.Points[PlainIndex(t[PlainIndex(k)])];
        for (std::int32_t beam : grid.Candidates(p.X, p.Y)) {
          bool atEnd = false;
          const BeamEnds e = Ends(job, beam);
          if (!OnBeam(e, p.X, p.Y, atEnd)) continue;
          // The beam already has a node here, so no split is needed, and the remaining candidates
          // are not tried.
          if (atEnd) break;
          // The limits are tested before the split is attempted. The distance passed is measured
          // from the beam's first end.
          if (job.NodeCount >= MaxNodeCount || job.BeamCount >= MaxBeamCount ||
              !SplitBeam2D(job, beam, std::hypot(p.X - e.xi, p.Y - e.yi))) {
            ui.Show(MessageKind::Error, TextWallSplitLimit, Text(TextWallSplitLimit));
            return false;
          }
          // The split places its node by the beam's length, which may miss
          // the mesh point in the last bits; exactly there the wall connects.
          auto& node = job.NodeCoords[PlainIndex(job.NodeCount - 1)];
          node[0] = p.X;
          node[1] = p.Y;
          // The new piece is taken to be the last beam, as the new node above is taken to be the
          // last node; without this entry later points on it could be missed.
          grid.Add(job.BeamCount - 1);
          break;
        }
      }
    }
  }
  return true;
}

}  // namespace

std::vector<std::array<double, 2>> WallSideSupports(const Job& job) {
  std::vector<std::array<double, 2>> supports(PlainIndex(std::max(job.WallNodeCount, 0)),
                                              {kFree, kFree});
  if (!job.WallMeshMerged) return supports;
  for (std::int32_t w = 0; w < job.ShearWallCount; ++w) {
    if (PlainIndex(w) >= job.WallMeshes.size() || PlainIndex(w) >= job.WallNodesTotal.size()) break;
    const TypePlotDriehoekenMesh& mesh = job.WallMeshes[PlainIndex(w)];
    const auto& total = job.WallNodesTotal[PlainIndex(w)];
    // Triangle nodes that do not match the mesh one to one cannot be used to translate its points,
    // so the wall is passed over.
    if (total.TriangleNodes.size() != mesh.Triangles.size()) continue;
    // The merged index of every mesh point a triangle uses.
    std::unordered_map<std::int32_t, std::int32_t> merged;
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
      for (std::size_t k = 0; k < 6; ++k) merged[mesh.Triangles[t][k]] = total.TriangleNodes[t][k];
    // Finds the midside point of an edge from its two corner points. The smaller index goes into
    // the upper 32 bits, so corners 5, 2 and 2, 5 give the same key whichever way a triangle runs.
    std::unordered_map<std::uint64_t, std::int32_t> midside;
    for (const auto& t : mesh.Triangles)
      for (std::size_t k = 0; k < 3; ++k) {
        const auto [a, b] = std::minmax(t[k], t[(k + 1) % 3]);
        midside[(static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b)] = t[3 + k];
      }
    const std::int32_t outlineSides = job.WallOutlines[PlainIndex(w)].Count - 1;
    for (std::size_t s = 0; s < mesh.Segments.size() && s < mesh.SegmentMarkers.size(); ++s) {
      // Side numbers are 1-based, and only those of the outline have an entry in SegmentSupports.
      const std::int32_t side = mesh.SegmentMarkers[s];
      if (side < 1 || side > outlineSides || PlainIndex(side - 1) >= mesh.SegmentSupports.size())
        continue;
      const auto& value = mesh.SegmentSupports[PlainIndex(side - 1)];
      const auto [a, b] = std::minmax(mesh.Segments[s][0], mesh.Segments[s][1]);
      std::vector<std::int32_t> points = {a, b};
      if (auto it = midside.find((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b));
          it != midside.end())
        points.push_back(it->second);
      for (std::int32_t p : points) {
        auto it = merged.find(p);
        if (it == merged.end() || PlainIndex(it->second) >= supports.size()) continue;
        auto& target = supports[PlainIndex(it->second)];
        for (std::size_t c = 0; c < 2; ++c) {
          // Free components are skipped instead of copied, so a corner collects from both its
          // sides: {0, free} on one and {free, 0} on the next give {0, 0}. Where both prescribe
          // the same component, the later segment wins.
          if (std::abs(value[c]) >= 1e28) continue;
          // A frame node's own prescribed component wins.
          if (it->second < job.NodeCount && PlainIndex(it->second + 1) < job.NodeSupports.size() &&
              std::abs(job.NodeSupports[PlainIndex(it->second + 1)][c]) < 1e28)
            continue;
          target[c] = value[c];
        }
      }
    }
  }
  return supports;
}

std::int32_t BeamThroughPoint(const Job& job, double x, double y, bool& atEnd) {
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    // Reset per beam, so that the flag belongs to the beam returned.
    atEnd = false;
    if (OnBeam(Ends(job, b), x, y, atEnd)) return b;
  }
  atEnd = false;
  return -1;
}

bool RenumberWallMeshNodes(Job& job, UserInterface& ui) {
  ui.AppendLog(Text(2499));
  // Recorded before the splits, so these counts leave out the nodes and beams the splits add.
  job.BeamCountBeforeWalls = job.BeamCount;
  job.NodeCountBeforeWalls = job.NodeCount;
  const auto walls = PlainIndex(job.ShearWallCount);
  if (job.WallMeshes.size() < walls) job.WallMeshes.resize(walls);
  // Must precede the coordinate lookup below, which has to contain the split nodes for the wall to
  // connect to them.
  if (!SplitBeamsAtMeshNodes(job, ui)) return false;
  job.WallMeshMerged = true;

  job.WallNodesTotal.assign(walls, {});
  // The frame node at each place: the highest number of several.
  std::unordered_map<std::pair<double, double>, std::int32_t, PointHash> frameAt;
  frameAt.reserve(PlainIndex(job.NodeCount) * 2);
  for (std::int32_t j = 0; j < job.NodeCount; ++j)
    frameAt[{job.NodeCoords[PlainIndex(j)][0], job.NodeCoords[PlainIndex(j)][1]}] = j;

  std::int64_t slots = job.NodeCount;
  for (const auto& m : job.WallMeshes) slots += m.PointCount;
  // Cutting back first drops entries beyond NodeCount; a single resize would keep them, and they
  // would pass for used slots.
  job.NodeCoords.resize(PlainIndex(job.NodeCount));
  job.NodeCoords.resize(PlainIndex(slots), {kRemoved, kRemoved, 0.0});

  // Start of the current wall's slots. With 10 frame nodes and 6 points in the first wall, point 1
  // of the second wall goes to slot 10 + 6 + 1 = 17.
  std::int64_t f = job.NodeCount;
  for (std::size_t w = 0; w < walls; ++w) {
    const TypePlotDriehoekenMesh& mesh = job.WallMeshes[w];
    auto& total = job.WallNodesTotal[w];
    total.TriangleNodes.assign(mesh.Triangles.size(), {});
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
      for (std::size_t k = 0; k < 6; ++k) {
        const std::int32_t p = mesh.Triangles[t][k];
        const TMeshPoint pt = mesh.Points[PlainIndex(p)];
        if (auto it = frameAt.find({pt.X, pt.Y}); it != frameAt.end()) {
          total.TriangleNodes[t][k] = it->second;
        } else {
          // Points shared by triangles write the same slot again. Wall points are not entered in
          // frameAt, so two walls meeting away from a frame node keep separate nodes.
          job.NodeCoords[PlainIndex(f + p)] = {pt.X, pt.Y, 0.0};
          total.TriangleNodes[t][k] = static_cast<std::int32_t>(f + p);
        }
      }
    total.Count = static_cast<std::int32_t>(f + mesh.PointCount);
    f += mesh.PointCount;
  }

  // One old-to-new map squeezes out the removed slots in a single pass.
  std::vector<std::int32_t> newIndex(PlainIndex(slots), -1);
  std::int64_t next = job.NodeCount;
  for (std::int64_t r = 0; r < job.NodeCount; ++r)
    newIndex[PlainIndex(r)] = static_cast<std::int32_t>(r);
  for (std::int64_t r = job.NodeCount; r < slots; ++r) {
    if (Removed(job.NodeCoords[PlainIndex(r)])) continue;
    // Moving in place works because next never runs ahead of r, so no unread slot is overwritten.
    job.NodeCoords[PlainIndex(next)] = job.NodeCoords[PlainIndex(r)];
    newIndex[PlainIndex(r)] = static_cast<std::int32_t>(next++);
  }
  for (auto& total : job.WallNodesTotal)
    for (auto& row : total.TriangleNodes)
      for (auto& n : row) n = newIndex[PlainIndex(n)];
  job.WallNodeCount = static_cast<std::int32_t>(next);
  job.NodeCoords.resize(PlainIndex(job.WallNodeCount) + 1, {0.0, 0.0, 0.0});
  // Set explicitly because resize only fills entries it adds; when the array shrinks, an old
  // coordinate would remain here.
  job.NodeCoords[PlainIndex(job.WallNodeCount)] = {0.0, 0.0, 0.0};
  return true;
}

}  // namespace quorv
