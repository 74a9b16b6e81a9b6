/*
 * Handles a rectangular lattice in one of the three coordinate planes: it reads and stores the
 * limits and steps kept in the plot data, proposes and checks values, and removes or copies the
 * job's nodes that lie in such a rectangle. A plane kind is first turned into two in-plane axes
 * and the axis across, so the other functions work on those axes without caring which plane it is.
 * Copying first settles which node each copied place belongs to, then enlarges the node table, and
 * only then joins the copies with beams.
 */
#include "view3d/lattice_planes_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/beam_append_3d.h"
#include "model/beam_edits.h"
#include "model/job.h"
#include "model/model_types.h"
#include "model/localized_texts.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Gives coordinate indices (0 X, 1 Y, 2 Z) in the order first in-plane axis, second in-plane axis,
// axis across. An unknown kind is treated as the XY plane.
PlaneAxes3D LatticePlaneAxes3D(std::int32_t kind) {
  switch (kind) {
    case LatticeKindXZ:
      return {0, 2, 1};
    case LatticeKindYZ:
      return {1, 2, 0};
    default:
      return {0, 1, 2};
  }
}

// The numbers follow the order of the lattice values: limits of the first axis, limits of the
// second, then the two steps. An axis keeps its numbers in each plane, so Z gives 2399, 2400 and
// 2401 for both XZ and YZ.
std::array<int, 6> LatticeRowTexts3D(std::int32_t kind) {
  switch (kind) {
    case LatticeKindXZ:
      return {2393, 2394, 2399, 2400, 2397, 2401};
    case LatticeKindYZ:
      return {2395, 2396, 2399, 2400, 2398, 2401};
    default:
      return {2393, 2394, 2395, 2396, 2397, 2398};
  }
}

namespace {

// Pointers into the plot data, valid only as long as the TData3Dplot they were taken from.
struct AxisFields {
  double* min;
  double* max;
  double* step;
};

AxisFields Axis(TData3Dplot& p, std::size_t axis) {
  switch (axis) {
    case 0:
      return {&p.PlaneXMin, &p.PlaneXMax, &p.PlaneXStep};
    case 1:
      return {&p.PlaneYMin, &p.PlaneYMax, &p.PlaneYStep};
    default:
      return {&p.PlaneZMin, &p.PlaneZMax, &p.PlaneZStep};
  }
}

void Error(UserInterface& ui, bool sounds, int text) {
  if (sounds) ui.Beep();
  ui.Show(MessageKind::Error, text, Text(text));
}

}  // namespace

// The fields belong to axes, not to planes, so the X limits stored for an XY lattice are also the
// ones read for XZ.
LatticeValues3D StoredLattice3D(const TData3Dplot& plot, std::int32_t kind) {
  const PlaneAxes3D ax = LatticePlaneAxes3D(kind);
  const auto values = [&plot](std::size_t axis) -> std::array<double, 3> {
    switch (axis) {
      case 0:
        return {plot.PlaneXMin, plot.PlaneXMax, plot.PlaneXStep};
      case 1:
        return {plot.PlaneYMin, plot.PlaneYMax, plot.PlaneYStep};
      default:
        return {plot.PlaneZMin, plot.PlaneZMax, plot.PlaneZStep};
    }
  };
  const auto a = values(ax.a), b = values(ax.b);
  return {a[0], a[1], b[0], b[1], a[2], b[2]};
}

// Proposes a usable lattice from the stored limits; the stored steps are ignored. Equal limits
// such as 3 and 3 become 3 and 13, with a step of 1, because the step is worked out from the
// limits as stored.
LatticeValues3D ProposedLattice3D(const TData3Dplot& plot, std::int32_t kind) {
  const LatticeValues3D s = StoredLattice3D(plot, kind);
  const auto step = [](double min, double max) {
    // The extent is rounded to a whole number before the division: limits 0 and 10 give 10 / 25 =
    // 0.4. An extent that rounds to 0 would give a zero step, so 1 is used instead.
    const double v = static_cast<double>(RoundHalfEven(std::fabs(max - min))) / 25.0;
    return std::isfinite(v) && v != 0.0 ? v : 1.0;
  };
  return {s[AMin], s[AMin] == s[AMax] ? s[AMin] + 10.0 : s[AMax],
          s[BMin], s[BMin] == s[BMax] ? s[BMin] + 10.0 : s[BMax],
          step(s[AMin], s[AMax]), step(s[BMin], s[BMax])};
}

// Writes the values unchecked; a caller that needs a valid lattice runs ValidateLattice3D first.
void StoreLattice3D(TData3Dplot& plot, std::int32_t kind, const LatticeValues3D& v) {
  const PlaneAxes3D ax = LatticePlaneAxes3D(kind);
  const AxisFields a = Axis(plot, ax.a), b = Axis(plot, ax.b);
  *a.min = v[AMin];
  *a.max = v[AMax];
  *b.min = v[BMin];
  *b.max = v[BMax];
  *a.step = v[AStep];
  *b.step = v[BStep];
}

// Multiplies the points along both axes and rounds only the product: 0 to 10 by 0.4 is 26 points,
// so 676 for a square. The result stays a double so that a huge lattice cannot overflow an
// integer. Steps that are not positive, NaN included, give 0.
double LatticePointCount3D(const LatticeValues3D& v) {
  if (!(v[AStep] > 0.0 && v[BStep] > 0.0)) return 0.0;
  const double na = std::fabs((v[AMax] - v[AMin]) / v[AStep] + 1.0);
  const double nb = std::fabs((v[BMax] - v[BMin]) / v[BStep] + 1.0);
  return std::nearbyint(na * nb);
}

// Stops at the first failed check, so at most one error is shown. The tests run in a fixed order:
// size, equal limits, reversed limits, copy onto the same plane, steps.
bool ValidateLattice3D(const LatticeValues3D& v, bool copy, double copyFrom, double copyTo,
                       UserInterface& ui, bool sounds) {
  // The size is judged only with positive steps; others fall through to the step test at the end.
  // With 0 to 100 by 0.5 on both axes, 201 * 201 = 40401 points bring up the question.
  if (v[AStep] > 0.0 && v[BStep] > 0.0) {
    const double points = LatticePointCount3D(v);
    if (points > 10000.0) {
      if (ui.Ask(MessageKind::Warning, 4351, Text(4351), Buttons::YesNo) != Answer::Yes) return false;
      // Beyond this the lattice would take the memory of the machine.
      if (!(points <= MaxLatticePoints3D)) {
        Error(ui, sounds, 9711);
        return false;
      }
    }
  }
  if (v[AMin] == v[AMax] || v[BMin] == v[BMax]) {
    Error(ui, sounds, 4214);
    return false;
  }
  if (v[AMin] > v[AMax] || v[BMin] > v[BMax]) {
    Error(ui, sounds, 4215);
    return false;
  }
  if (copy && copyFrom == copyTo) {
    Error(ui, sounds, 4217);
    return false;
  }
  // Written as a negated comparison so that a NaN step is refused as well.
  if (!(v[AStep] > 0.0) || !(v[BStep] > 0.0)) {
    Error(ui, sounds, 4216);
    return false;
  }
  return true;
}

// The coordinate across must equal the plane's exactly, with no tolerance, while the limits within
// the plane are inclusive.
bool NodeInPlane3D(const std::array<double, 3>& node, std::int32_t kind, double coord,
                   const LatticeValues3D& v) {
  const PlaneAxes3D ax = LatticePlaneAxes3D(kind);
  return node[ax.across] == coord && node[ax.a] >= v[AMin] && node[ax.a] <= v[AMax] &&
         node[ax.b] >= v[BMin] && node[ax.b] <= v[BMax];
}

// Returns true when at least one node went, even if others were refused; false also covers an
// empty rectangle and a declined question.
bool RemovePlaneNodes3D(Job& job, std::int32_t kind, double coord, const LatticeValues3D& v,
                        UserInterface& ui, bool sounds) {
  const auto nodes = static_cast<std::int32_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(0, job.NodeCount)), job.NodeCoords.size()));
  // Counted beforehand so that the question is asked only when there is something to remove.
  std::int32_t inPlane = 0;
  for (std::int32_t n = 0; n < nodes; ++n)
    if (NodeInPlane3D(job.NodeCoords[static_cast<std::size_t>(n)], kind, coord, v)) ++inPlane;
  if (inPlane == 0) {
    if (sounds) ui.Beep();
    ui.Show(MessageKind::Warning, 4213, Text(4213));
    return false;
  }
  if (ui.Ask(MessageKind::Warning, 4211, Text(4211), Buttons::YesNo) != Answer::Yes) return false;
  // From the top down, so that a removal moves only nodes already examined.
  bool removed = false, refused = false;
  for (std::int32_t n = nodes; n >= 1; --n) {
    if (!NodeInPlane3D(job.NodeCoords[static_cast<std::size_t>(n - 1)], kind, coord, v)) continue;
    if (RemoveNode(job, n) == NodeRemoval::Removed)
      removed = true;
    else
      refused = true;
  }
  // Refusals are gathered and reported once after the loop, not for each node.
  if (refused) {
    if (sounds) ui.Beep();
    ui.Show(MessageKind::Warning, 4212, Text(4212));
  }
  return removed;
}

namespace {

// The places of nodes by cells of the coincidence tolerance, so that a
// place is looked up among its neighbours only.
class PlaceIndex {
 public:
  explicit PlaceIndex(const std::array<double, 3>& tolerance) : tol_(tolerance) {
    // An axis with no tolerance gets cells of size 1, which avoids dividing by zero; Near still
    // demands exact equality there.
    for (std::size_t k = 0; k < 3; ++k) cell_[k] = tol_[k] > 0.0 ? tol_[k] : 1.0;
  }
  void Add(const std::array<double, 3>& p, std::int32_t node) {
    cells_[Key(Cell(p))].push_back({p, node});
  }
  // The first node (by the order added) within the tolerance in all three axes; 0 none.
  std::int32_t Find(const std::array<double, 3>& p) const {
    const auto c = Cell(p);
    std::int32_t best = 0;
    // A cell is as wide as the tolerance, so two places within it lie at most one cell apart on
    // each axis. The 27 cells around the place therefore suffice.
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto it = cells_.find(Key({c[0] + dx, c[1] + dy, c[2] + dz}));
          if (it == cells_.end()) continue;
          for (const Entry& e : it->second)
            if (Near(e.p, p) && (best == 0 || e.node < best)) best = e.node;
        }
    return best;
  }

 private:
  struct Entry {
    std::array<double, 3> p;
    std::int32_t node;
  };
  std::array<std::int64_t, 3> Cell(const std::array<double, 3>& p) const {
    std::array<std::int64_t, 3> c{};
    for (std::size_t k = 0; k < 3; ++k) {
      const double v = std::floor(p[k] / cell_[k]);
      // The clamp keeps the conversion within 64 bits and leaves room for the step of one cell
      // that Find adds or subtracts. Values that are not finite share cell 0.
      c[k] = std::isfinite(v) ? static_cast<std::int64_t>(std::clamp(v, -4e18, 4e18)) : 0;
    }
    return c;
  }
  // Different cells may hash to the same key. That only adds candidates, since Find checks each
  // entry with Near.
  static std::uint64_t Key(const std::array<std::int64_t, 3>& c) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t v : c) {
      h ^= static_cast<std::uint64_t>(v);
      h *= 1099511628211ull;
    }
    return h;
  }
  bool Near(const std::array<double, 3>& a, const std::array<double, 3>& b) const {
    for (std::size_t k = 0; k < 3; ++k)
      if (!(std::fabs(a[k] - b[k]) <= tol_[k])) return false;
    return true;
  }
  std::array<double, 3> tol_;
  std::array<double, 3> cell_{};
  std::unordered_map<std::uint64_t, std::vector<Entry>> cells_;
};

}  // namespace

// startNode and startBeam are 0-based and limit the copying to nodes and beams from there on.
// Nodes keep their in-plane coordinates and move to copyTo along the axis across.
PlaneCopy3D CopyPlane3D(Job& job, ProgramState& state, std::int32_t kind, double copyFrom,
                        double copyTo, const LatticeValues3D& v, std::int32_t startNode,
                        std::int32_t startBeam, bool beams) {
  PlaneCopy3D out;
  const PlaneAxes3D ax = LatticePlaneAxes3D(kind);
  const auto before = static_cast<std::int32_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(0, job.NodeCount)), job.NodeCoords.size()));
  // The copies, in the order of their sources.
  std::vector<std::int32_t> sources;
  std::vector<std::array<double, 3>> targets;
  for (std::int32_t n = std::max(0, startNode); n < before; ++n) {
    const std::array<double, 3>& p = job.NodeCoords[static_cast<std::size_t>(n)];
    if (!NodeInPlane3D(p, kind, copyFrom, v)) continue;
    std::array<double, 3> t = p;
    t[ax.across] = copyTo;
    sources.push_back(n + 1);
    targets.push_back(t);
  }
  out.NodesQualified = static_cast<std::int32_t>(sources.size());
  if (sources.empty()) return out;
  // The tolerance: a ten-thousandth of the extent of all nodes, copies included.
  std::array<double, 3> lo{1e39, 1e39, 1e39}, hi{-1e39, -1e39, -1e39};
  const auto extend = [&](const std::array<double, 3>& p) {
    for (std::size_t k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], p[k]);
      hi[k] = std::max(hi[k], p[k]);
    }
  };
  for (std::int32_t n = 0; n < before; ++n) extend(job.NodeCoords[static_cast<std::size_t>(n)]);
  // The copies must count too: a flat model at Z = 0 copied to Z = 5 has no Z extent of its own,
  // but with the copies it gets a tolerance of 0.0005.
  for (const auto& t : targets) extend(t);
  std::array<double, 3> tol{};
  for (std::size_t k = 0; k < 3; ++k) tol[k] = std::isfinite(hi[k] - lo[k]) ? 1e-4 * (hi[k] - lo[k]) : 0.0;
  PlaceIndex places(tol);
  for (std::int32_t n = 0; n < before; ++n) places.Add(job.NodeCoords[static_cast<std::size_t>(n)], n + 1);
  // Each copy goes to the node that holds its place, or becomes a new node.
  std::unordered_map<std::int32_t, std::int32_t> copyOf;
  std::vector<std::array<double, 3>> added;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    std::int32_t at = places.Find(targets[i]);
    // A job holds at most MaxNodeCount nodes: copies beyond get none.
    if (at == 0 && before + static_cast<std::int32_t>(added.size()) >= MaxNodeCount) continue;
    if (at == 0) {
      at = before + static_cast<std::int32_t>(added.size()) + 1;
      added.push_back(targets[i]);
      // Entering the new place at once lets a later copy within the tolerance join this node
      // instead of making a second one.
      places.Add(targets[i], at);
    }
    copyOf[sources[i]] = at;
  }
  if (!added.empty()) {
    // The numbers given out above rely on the new nodes following the old ones directly: in a job
    // of 12 nodes the first copy is node 13, at index 12.
    SetNodeCount(job, before + static_cast<std::int32_t>(added.size()), before);
    for (std::size_t i = 0; i < added.size(); ++i)
      job.NodeCoords[static_cast<std::size_t>(before) + i] = added[i];
  }
  out.NodesAdded = static_cast<std::int32_t>(added.size());
  if (!beams) return out;
  // The count is fixed before the loop, so beams added here are not copied in turn.
  const std::int32_t beamsBefore = std::max(0, job.BeamCount);
  const auto onSource = [&](std::int32_t node) {
    return node >= 1 && node <= before &&
           job.NodeCoords[static_cast<std::size_t>(node - 1)][ax.across] == copyFrom;
  };
  for (std::int32_t b = std::max(0, startBeam); b < beamsBefore; ++b) {
    if (static_cast<std::size_t>(b) >= job.BeamNodes.size()) break;
    const std::int32_t ni = job.BeamNodes[static_cast<std::size_t>(b)][0];
    const std::int32_t nj = job.BeamNodes[static_cast<std::size_t>(b)][1];
    if (!onSource(ni) || !onSource(nj)) continue;
    // Both ends may have merged into one node; such a beam would have no length and is skipped.
    const auto ci = copyOf.find(ni), cj = copyOf.find(nj);
    // An end outside the copied rectangle has no copy to join.
    if (ci == copyOf.end() || cj == copyOf.end() || ci->second == cj->second) continue;
    // Beam ends are stored as 16-bit node numbers.
    if (ci->second > std::numeric_limits<NodeNumber>::max() || cj->second > std::numeric_limits<NodeNumber>::max())
      continue;
    const std::int32_t n = job.BeamCount + 1;
    // At the beam limit, or when the insertion fails, copying ends; the nodes and beams already
    // added stay and are counted in the result.
    if (n > MaxBeamCount || !InsertBeam3D(job, state, n, n)) break;
    job.BeamNodes[static_cast<std::size_t>(n - 1)] = {static_cast<NodeNumber>(ci->second),
                                                      static_cast<NodeNumber>(cj->second)};
    if (job.BeamPlotState3D.size() < static_cast<std::size_t>(n))
      job.BeamPlotState3D.resize(static_cast<std::size_t>(n));
    job.BeamPlotState3D[static_cast<std::size_t>(n - 1)].Visible = true;
    AppendBeamCopy3D(job, n, job.StressCalculation3D);
    ++out.BeamsAdded;
  }
  return out;
}

}  // namespace quorv
