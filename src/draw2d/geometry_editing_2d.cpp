/*
 * Finds what the pointer is on in a plane frame, snaps positions, and carries out and reverses
 * edits of nodes, beams, supports and hinges. Pointer positions become world coordinates in
 * PointerWorld, and the search functions turn these into a node number or a point on a beam for
 * the editing functions to work on. The edits change the job directly and then refresh the data
 * derived from it. GeometryEditStores2D does not see those edits by itself: the caller reports
 * each one, and undo and redo then work from the saved records, the count limits and a copy of the
 * job made before a deletion.
 */
#include "draw2d/geometry_editing_2d.h"

#include <algorithm>
#include <cmath>

#include "draw2d/beam_properties_edit_2d.h"
#include "draw2d/plot_mapping.h"
#include "model/beam_edits.h"
#include "model/beam_geometry.h"
#include "model/job.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/wall_mesher_interface.h"
#include "model/program_state.h"
#include "model/support_dofs_2d.h"

namespace quorv {

namespace {

using Index = std::size_t;

// Turns a number into an index without letting a negative one wrap to a huge value. It yields 0
// instead, so callers still have to check the range of a number themselves.
Index At(int n) { return static_cast<Index>(std::max(n, 0)); }

// The smaller of the count and the stored rows, so that loops stay inside NodeCoords when the two
// differ.
int Nodes(const Job& job) {
  return std::min<int>(job.NodeCount, static_cast<int>(job.NodeCoords.size()));
}

// Expects a node number from 1 to Nodes(job); it makes no check of its own.
double Distance(const Job& job, int n, double x, double y) {
  const auto& c = job.NodeCoords[At(n - 1)];
  return std::hypot(c[0] - x, c[1] - y);
}

bool DeviatedJob(const Job& job) { return job.GeomNonLinear && job.MarkedDeviation; }

}  // namespace

std::optional<WorldPoint> PointerWorld(const PlotMapping& m, QPoint device) {
  // A zero scale would mean a division by zero, so no point is returned.
  if (m.PlotScaleX == 0.0 || m.PlotScaleY == 0.0) return std::nullopt;
  // Undoes the plot mapping. With the clip edge at 50, a scale of 100 and a minimum of 2, a
  // pointer at 250 gives (250 - 50) / 100 + 2 = 4.
  return WorldPoint{(device.x() - m.PlotClipLeft) / m.PlotScaleX + m.PlotXMin,
                    (device.y() - m.PlotClipTop) / m.PlotScaleY + m.PlotYMin};
}

// Returns the lowest node number in reach, not the nearest node, and 0 when there is none.
// LastNodeWithin searches from the other end, so the two differ where nodes lie close together.
int FirstNodeWithin(const Job& job, double x, double y, double radius) {
  for (int n = 1; n <= Nodes(job); ++n)
    if (Distance(job, n, x, y) <= radius) return n;
  return 0;
}

int LastNodeWithin(const Job& job, double x, double y, double radius) {
  for (int n = Nodes(job); n >= 1; --n)
    if (Distance(job, n, x, y) <= radius) return n;
  return 0;
}

int HoveredNode(const std::vector<std::array<int, 2>>& screen, int nodeCount, QPoint p,
                QSize image) {
  // `screen` is indexed by node number with entry 0 unused, hence size - 1. An empty list gives -1
  // and the loop does not run.
  const int last = std::min<int>(nodeCount, static_cast<int>(screen.size()) - 1);
  for (int n = 1; n <= last; ++n) {
    // A node outside the image is tested as if it lay on the nearest edge: one at x = -200 is
    // found at x = 0.
    const int sx = std::clamp(screen[At(n)][0], 0, std::max(0, image.width()));
    const int sy = std::clamp(screen[At(n)][1], 0, std::max(0, image.height()));
    // The distance is rounded before the comparison, so everything under 4.5 pixels counts.
    if (std::lround(std::hypot(sx - p.x(), sy - p.y())) <= 4) return n;
  }
  return 0;
}

// Takes the first beam whose line passes within `radius` and on which the foot of the
// perpendicular falls between the ends. A nearer beam later in the list is not considered.
// `blocked` gives the empty result at once.
BeamHit FindBeamAtPoint2D(const Job& job, double xp, double yp, double radius, bool blocked) {
  BeamHit hit;
  if (blocked) return hit;
  const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
  for (int b = 0; b < beams; ++b) {
    const int ni = job.BeamNodes[At(b)][0], nj = job.BeamNodes[At(b)][1];
    if (ni < 1 || ni > Nodes(job) || nj < 1 || nj > Nodes(job)) return hit;
    double xi = job.NodeCoords[At(ni - 1)][0], yi = job.NodeCoords[At(ni - 1)][1];
    double xj = job.NodeCoords[At(nj - 1)][0], yj = job.NodeCoords[At(nj - 1)][1];
    if (job.EccentricConnectionsPresent && At(b) < job.BeamEccentricities.size()) {
      const auto& e = job.BeamEccentricities[At(b)];
      xi += e[0], yi += e[1], xj += e[2], yj += e[3];
    }
    // The foot formula needs both m and 1 / m, so a vertical beam gets a very steep slope and a
    // horizontal one a very slight slope.
    double m = xj == xi ? 1e10 : (yj - yi) / (xj - xi);
    if (m == 0.0) m = 1e-10;
    const double c = yi - m * xi;
    // Intersects the beam line with its perpendicular through the pointer. For a beam from (0, 0)
    // to (4, 4) and a pointer at (1, 3), m is 1 and c is 0, so the foot is (2, 2), at distance
    // 1.414 and halfway along the beam.
    double x = (xp / m + yp - c) / (m + 1.0 / m);
    double y = m * x + c;
    if (std::hypot(x - xp, y - yp) > radius) continue;
    // The substitute slopes leave the foot slightly off a horizontal or vertical beam. The box
    // test below has no height or no width for such a beam and would reject it, so the exact
    // coordinate is put back.
    if (yi == yj) y = yi;
    if (xi == xj) x = xi;
    if (x < std::min(xi, xj) || x > std::max(xi, xj) || y < std::min(yi, yj) ||
        y > std::max(yi, yj))
      continue;
    hit.Beam = b;
    hit.FootX = x;
    hit.FootY = y;
    hit.Length = std::hypot(xj - xi, yj - yi);
    if (hit.Length > 0.0) hit.T = std::hypot(x - xi, y - yi) / hit.Length;
    // Keeps the fraction below 1 for a hit on the second end; the foot itself stays where it was
    // found.
    if (hit.T >= 1.0) hit.T = 0.99;
    return hit;
  }
  return hit;
}

namespace {
// The lattice values from `min` by `step` up to `max` that lie in [lo, hi],
// made by repeated addition as the drawn lattice is (0.1 added ten times is
// not 1.0); by multiplication where that would take too many steps.
std::vector<double> LatticeValues(double min, double max, double step, double lo, double hi) {
  // Expects a step above 0, which LatticePointNear has checked.
  std::vector<double> values;
  hi = std::min(hi, max);
  if (hi < min) return values;
  constexpr double MaxAdditions = 1e6;
  // Adding starts at `min` even when `lo` is far away, because the summed rounding is part of each
  // value. With min 0, step 0.001 and hi 2000 it would take 2 million additions, so the second
  // loop is used, which starts next to `lo`.
  if ((hi - min) / step <= MaxAdditions) {
    for (double v = min; v <= hi; v += step)
      if (v >= lo) values.push_back(v);
    return values;
  }
  for (double k = std::max(0.0, std::floor((lo - min) / step)); min + k * step <= hi; k += 1.0)
    if (min + k * step >= lo) values.push_back(min + k * step);
  return values;
}
}  // namespace

std::optional<WorldPoint> LatticePointNear(const JobDisplayState& d, double x, double y) {
  const double r = d.NodePickRadius;
  // Written as negations so that a NaN step or radius is refused as well.
  if (!(d.LatticeStepX > 0.0) || !(d.LatticeStepY > 0.0) || !(r > 0.0)) return std::nullopt;
  std::optional<WorldPoint> found;
  const std::vector<double> ys =
      LatticeValues(d.LatticeYMin, d.LatticeYMax, d.LatticeStepY, y - r, y + r);
  for (double lx : LatticeValues(d.LatticeXMin, d.LatticeXMax, d.LatticeStepX, x - r, x + r))
    for (double ly : ys)
      if (std::hypot(lx - x, ly - y) <= r) found = WorldPoint{lx, ly};
  return found;
}

double RoundToStep(double v, double step) {
  if (!(step > 0.0)) return v;
  // In the default rounding mode a tie goes to the even multiple: with step 1, 2.5 becomes 2 and
  // 3.5 becomes 4.
  return std::nearbyint(v / step) * step;
}

BeamSnap BeamSnapOf(const JobDisplayState& d, bool halfway) {
  BeamSnap snap;
  snap.Enabled = d.SnapStaaf_Ingeschakeld;
  snap.Relative = d.SnapStaaf_AardsnapGrRelatiefStaaf;
  snap.Size = d.SnapStaaf_SnapGrootte;
  snap.Halfway = halfway;
  return snap;
}

// Works on the fraction t along a beam and returns a fraction again. Without snapping, or with a
// size that is not above 0, t comes back unchanged, and this is decided before `Halfway` is looked
// at.
double SnappedBeamT(double t, double length, const BeamSnap& snap) {
  if (!snap.Enabled || !(snap.Size > 0.0)) return t;
  if (snap.Halfway) return 0.5;
  // A relative size is a share of the beam: 0.1 on a beam of length 4 gives steps of 0.4.
  const double step = snap.Relative ? snap.Size * length : snap.Size;
  if (!(step > 0.0) || std::fabs(length) <= 1e-20) return t;
  const double d = t * length;
  for (double k = 0;; k += 1.0) {
    const double low = k * step, high = (k + 1.0) * step;
    // Takes the closer end of the step that holds d, the lower one on a tie. With length 4, step
    // 0.5 and t = 0.3, d is 1.2, which is 0.2 from 1.0 and 0.3 from 1.5, so the result is 1.0 / 4
    // = 0.25.
    if (d >= low && d <= high) return (d - low <= high - d ? low : high) / length;
    // Ends the search when no step up to the beam's end holds d, as for a negative t.
    if (high >= length) return t;
  }
}

// ---- Model changes ----------------------------------------------------------------------

bool AddNode2D(Job& job, double x, double y) {
  const int n = job.NodeCount + 1;
  // The node is appended, so no existing number changes. This must come first, since FreeSupport2D
  // ignores a number beyond the node count.
  if (!InsertNode(job, n)) return false;
  SetCaseArrayLengths(job);
  MoveNode2D(job, n, x, y);
  FreeSupport2D(job, n);
  return true;
}

void MoveNode2D(Job& job, int n, double x, double y) {
  if (n < 1 || At(n) > job.NodeCoords.size()) return;
  job.NodeCoords[At(n - 1)][0] = x;
  job.NodeCoords[At(n - 1)][1] = y;
  // In such a job the deviated position is stored separately, so it has to move along or it would
  // stay at the old place. Rows added on the way start at the origin.
  if (DeviatedJob(job)) {
    if (job.DeviatedCoords.size() < At(n)) job.DeviatedCoords.resize(At(n), {0.0, 0.0});
    job.DeviatedCoords[At(n - 1)] = {x, y};
  }
}

BeamDrawing AddBeam2D(Job& job, ProgramState& state, int i, int j) {
  if (i < 1 || j < 1 || i > job.NodeCount || j > job.NodeCount || i == j)
    return BeamDrawing::Refused;
  const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
  for (int b = 0; b < beams; ++b) {
    const auto& p = job.BeamNodes[At(b)];
    // The same pair of nodes in reverse order is the same beam.
    if ((p[0] == i && p[1] == j) || (p[0] == j && p[1] == i)) return BeamDrawing::Duplicate;
  }
  const int count = job.BeamCount + 1;
  if (!InsertBeam2D(job, state, count, count)) return BeamDrawing::Refused;
  const Index b = At(count - 1);
  job.BeamNodes[b] = {static_cast<NodeNumber>(i), static_cast<NodeNumber>(j)};
  job.BeamEndStiffness2D[b] = RigidBeamEnds2D();
  job.BeamEccentricities[b] = {};
  if (count == 2) job.BeamProps.Prismatic[1] = true;
  // The first beam has no predecessor to take properties from. Every later one gets the row of the
  // beam before it.
  if (count >= 2) {
    double l = 0, xi = 0, yi = 0, xj = 0, yj = 0;
    // Measured at the source's end J: a tapered beam goes on with the
    // height it ends with, and the source keeps its own.
    BeamGeometry2D(job, count - 1, l, xi, yi, xj, yj);
    CopyBeamRow2D(job, count, count - 2, count - 1, l, l);
  }
  // Refreshes the list of end releases, which has to follow a change of the end stiffnesses or of
  // the beam count.
  ListBeamEndReleases2D(job);
  return BeamDrawing::Made;
}

void PlaceSupport2D(Job& job, int n, SupportKind kind) {
  if (n < 1 || n > job.NodeCount) return;
  // NodeSupports is indexed by the node number and so needs n + 1 rows, whereas the roll flag of
  // the same node is at n - 1.
  if (job.NodeSupports.size() <= At(n)) job.NodeSupports.resize(At(n) + 1, {});
  if (job.NodeRollSupport.size() <= At(n)) job.NodeRollSupport.resize(At(n) + 1, false);
  constexpr double F = FreeMarker;
  std::array<double, 3> s{};
  switch (kind) {
    case SupportKind::Fixed: s = {0, 0, 0}; break;
    case SupportKind::Pinned: s = {0, 0, F}; break;
    case SupportKind::RollX: s = {F, 0, F}; break;
    // Both kinds hold X and free the rest; only the roll flag set below tells them apart. The
    // angle itself is not written by this function.
    case SupportKind::RollY:
    case SupportKind::RollAngle: s = {0, F, F}; break;
  }
  for (int k = 0; k < 3; ++k) job.NodeSupports[At(n)][At(k)] = s[At(k)];
  job.NodeRollSupport[At(n - 1)] = kind == SupportKind::RollAngle;
  // The supports used in the calculation are held separately from the prescribed ones and have to
  // be brought in line after each change.
  SyncCalcSupports(job);
}

void FreeSupport2D(Job& job, int n) {
  if (n < 1 || n > job.NodeCount) return;
  if (job.NodeSupports.size() <= At(n)) job.NodeSupports.resize(At(n) + 1, {});
  if (job.NodeRollSupport.size() <= At(n)) job.NodeRollSupport.resize(At(n) + 1, false);
  for (int k = 0; k < 3; ++k) job.NodeSupports[At(n)][At(k)] = FreeMarker;
  job.NodeRollSupport[At(n - 1)] = false;
  SyncCalcSupports(job);
}

int NearerBeamEnd(const BeamHit& hit) {
  // With length 6 and T = 0.4 the half length 3 exceeds 2.4, so it is end 1. The exact middle
  // gives end 2.
  return hit.Length / 2.0 > hit.T * hit.Length ? 1 : 2;
}

// A hinge is a bending stiffness of 0 at the beam end; FreeMarker stands for an end without one.
// Any `end` other than 1 means the second end.
void SetBeamEndHinge2D(Job& job, int beam, int end, bool hinge) {
  if (beam < 1 || beam > job.BeamCount) return;
  if (job.BeamEndStiffness2D.size() < At(beam)) job.BeamEndStiffness2D.resize(At(beam), RigidBeamEnds2D());
  TBeamEndStiffness2D& e = job.BeamEndStiffness2D[At(beam - 1)];
  (end == 1 ? e.FlexuralI : e.FlexuralJ) = hinge ? 0.0 : FreeMarker;
  ListBeamEndReleases2D(job);
}

void CopyBeamProperties2D(Job& job, int source, int target) {
  if (source < 1 || target < 1 || source > job.BeamCount || target > job.BeamCount ||
      source == target)
    return;
  CopyBeamSection2D(job, source, target);
  TStEig& p = job.BeamProps;
  job.ThreadBeamsOn = false;
  for (Index b = 0; b < At(job.BeamCount); ++b) job.ThreadBeamsOn = job.ThreadBeamsOn || p.ThreadBeams[b].IsThread;
  p.ThreadBeams[At(target - 1)].IsThread = p.ThreadBeams[At(source - 1)].IsThread;
}

// Looks at beams only: a node named by a tying or a wall still counts as loose.
bool NodeIsLoose(const Job& job, int n) {
  const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
  for (int b = 0; b < beams; ++b)
    if (job.BeamNodes[At(b)][0] == n || job.BeamNodes[At(b)][1] == n) return false;
  return true;
}

// The result tells whether there were walls to mesh, not whether meshing succeeded; that is left
// in WallMeshesGenerated.
bool RemeshWalls2D(Job& job, WallMesher& mesher, UserInterface& ui) {
  if (!job.CalculateShearWalls || job.ShearWallCount <= 0) {
    job.WallMeshesGenerated = false;
    return false;
  }
  bool all = true;
  // The call stands before `&& all` so that every wall is meshed even after one has failed.
  for (int wall = 1; wall <= job.ShearWallCount; ++wall)
    all = mesher.GenerateWallMesh(job, wall, ui) == WallMeshOutcome::Meshed && all;
  job.WallMeshesGenerated = all;
  return true;
}

std::string PointText(double x, double y, bool scientific) {
  const auto f = [scientific](double v) {
    return scientific ? FormatFloat(v, FloatFmtE2Short) : FormatFixed(v, 8, 3);
  };
  return "(" + f(x) + "," + f(y) + ")";
}

std::string LengthText(double v, bool scientific) {
  return scientific ? FormatFloat(v, FloatFmtE3) : FormatFixed(v, 10, 3);
}

// ---- Undo and redo ---------------------------------------------------------------------

struct GeometryEditStores2D::SavedBeam {
  std::array<NodeNumber, 2> Nodes{};
  PropertyRow Row{};
  bool Prismatic = false;
  TBeamEndStiffness2D Ends = RigidBeamEnds2D();
};

// A deletion of selected items: the job as it was before, the numbers as
// selected and which of them are still away.
struct GeometryEditStores2D::Deletion {
  Job Before;
  std::vector<int> Numbers;  // former numbers, as selected
  // Runs parallel to Numbers; an entry turns false when RedoNode or RedoBeam has brought that item
  // back.
  std::vector<bool> Away;
  int CountBefore = 0;
  // The lowest former number still away: it comes back first, at its
  // number, so that every later one finds its place again.
  Index NextBack() const {
    Index pick = Numbers.size();
    for (Index k = 0; k < Numbers.size(); ++k)
      if (Away[k] && (pick == Numbers.size() || Numbers[k] < Numbers[pick])) pick = k;
    return pick;
  }
};

// The floor is the lowest count undo may reach, the ceiling the highest count redo may reach. Both
// start at the present count, so what existed before can be neither undone nor redone.
GeometryEditStores2D::GeometryEditStores2D(int nodeCount, int beamCount)
    : nodeFloor_(nodeCount), nodeCeiling_(nodeCount), beamFloor_(beamCount),
      beamCeiling_(beamCount) {}

// Defined after SavedBeam and Deletion, because destroying the owning pointers needs the complete
// types.
GeometryEditStores2D::~GeometryEditStores2D() = default;

// Records the job's last node, so it must be called right after the node was added and its support
// set.
void GeometryEditStores2D::NodeDrawn(const Job& job) {
  const int n = job.NodeCount;
  if (n < 1) return;
  if (nodes_.size() < At(n)) nodes_.resize(At(n));
  SavedNode& s = nodes_[At(n - 1)];
  s.Coords = {job.NodeCoords[At(n - 1)][0], job.NodeCoords[At(n - 1)][1]};
  for (int k = 0; k < 3; ++k) s.Support[At(k)] = job.NodeSupports[At(n)][At(k)];
  // A node drawn after undo steps takes the place of what lay above it.
  nodeCeiling_ = n;
}

void GeometryEditStores2D::BeamDrawn(const Job& job) {
  const int b = job.BeamCount;
  if (b < 1) return;
  if (beams_.size() < At(b)) beams_.resize(At(b));
  auto saved = std::make_unique<SavedBeam>();
  saved->Nodes = job.BeamNodes[At(b - 1)];
  saved->Row = job.BeamProps.PropertyRows[At(b - 1)];
  // Prismatic is indexed by the beam number itself, the other arrays by the number minus one.
  saved->Prismatic = job.BeamProps.Prismatic[At(b)];
  saved->Ends = job.BeamEndStiffness2D[At(b - 1)];
  beams_[At(b - 1)] = std::move(saved);
  beamCeiling_ = b;
}

namespace {
// Missing rows read as free, without a roll flag and with FreeMarker as the angle, so an undo can
// restore a node that never had a support.
void ReadSupport(const Job& job, int n, std::array<double, 3>& s, bool& roll, double& angle) {
  for (int k = 0; k < 3; ++k)
    s[At(k)] = At(n) < job.NodeSupports.size() ? job.NodeSupports[At(n)][At(k)] : FreeMarker;
  roll = At(n - 1) < job.NodeRollSupport.size() && job.NodeRollSupport[At(n - 1)];
  angle = At(n) < job.NodeRollAngle.size() ? job.NodeRollAngle[At(n)] : FreeMarker;
}
void WriteSupport(Job& job, int n, const std::array<double, 3>& s, bool roll, double angle) {
  // The record may name a node that no longer exists; nothing is written then.
  if (n < 1 || n > job.NodeCount) return;
  if (job.NodeSupports.size() <= At(n)) job.NodeSupports.resize(At(n) + 1, {});
  if (job.NodeRollSupport.size() <= At(n)) job.NodeRollSupport.resize(At(n) + 1, false);
  if (job.NodeRollAngle.size() <= At(n)) job.NodeRollAngle.resize(At(n) + 1, FreeMarker);
  for (int k = 0; k < 3; ++k) job.NodeSupports[At(n)][At(k)] = s[At(k)];
  job.NodeRollSupport[At(n - 1)] = roll;
  job.NodeRollAngle[At(n)] = angle;
  SyncCalcSupports(job);
}
}  // namespace

// Call this before the support is changed and SupportPlaced afterwards: the first keeps the old
// state, the second adds the new one and pushes the pair.
void GeometryEditStores2D::SupportPlacing(const Job& job, int n) {
  pendingSupport_ = {};
  pendingSupport_.Node = n;
  ReadSupport(job, n, pendingSupport_.Before, pendingSupport_.RollBefore,
              pendingSupport_.AngleBefore);
}

void GeometryEditStores2D::SupportPlaced(const Job& job, bool angleInDegrees) {
  SupportRecord r = pendingSupport_;
  if (r.Node < 1) return;
  ReadSupport(job, r.Node, r.After, r.RollAfter, r.AngleAfter);
  // Records hold the angle in radians, so 90 in the job is stored as 1.5708. Values of 1e20 and
  // above are left as they are.
  if (angleInDegrees && std::fabs(r.AngleAfter) < 1e20) r.AngleAfter *= std::acos(-1.0) / 180.0;
  // supportTop_ is the number of records in effect. Cutting the list to it drops the undone ones,
  // which a new placement makes invalid.
  supports_.resize(At(supportTop_));
  supports_.push_back(r);
  supportTop_ = static_cast<int>(supports_.size());
  // A second push of the same placement (the angle confirmed) starts from
  // what the first one left.
  pendingSupport_.Before = r.After;
  pendingSupport_.RollBefore = r.RollAfter;
  pendingSupport_.AngleBefore = r.AngleAfter;
}

void GeometryEditStores2D::HingePlaced(int beam, int end, double before, double after) {
  hinges_.resize(At(hingeTop_));
  hinges_.push_back({beam, end, before, after});
  hingeTop_ = static_cast<int>(hinges_.size());
}

bool GeometryEditStores2D::DeleteBeams(Job& job, ProgramState& state,
                                       const std::vector<int>& selected) {
  if (selected.empty()) return false;
  auto d = std::make_unique<Deletion>();
  d->Before = job;
  d->CountBefore = job.BeamCount;
  // `current` holds the present numbers, `selected` the former ones. Removing beam 2 turns a later
  // 5 into 4, while 5 is what goes into Numbers. The selection must not name a beam twice, as the
  // second pass would hit the beam that moved up.
  std::vector<int> current = selected;
  bool any = false;
  for (Index k = 0; k < current.size(); ++k) {
    const int b = current[k];
    if (!DeleteBeam2D(job, state, job.BeamCount, b)) continue;
    any = true;
    d->Numbers.push_back(selected[k]);
    for (Index later = k + 1; later < current.size(); ++later)
      if (current[later] > b) --current[later];
  }
  if (!any) return false;
  d->Away.assign(d->Numbers.size(), true);
  // Redo may climb back to the old count, and undo may not go below what is left.
  beamCeiling_ = d->CountBefore;
  beamFloor_ = job.BeamCount;
  beamDeletion_ = std::move(d);
  return true;
}

bool GeometryEditStores2D::DeleteNodes(Job& job, const std::vector<int>& selected, int& refusal) {
  refusal = 0;
  if (selected.empty()) return false;
  auto d = std::make_unique<Deletion>();
  d->Before = job;
  d->CountBefore = job.NodeCount;
  std::vector<int> current = selected;
  for (Index k = 0; k < current.size(); ++k) {
    const int n = current[k];
    const NodeRemoval r = RemoveNode(job, n);
    if (r == NodeRemoval::UsedByBeam || r == NodeRemoval::UsedByTyingOrWall) {
      // The first node still in use ends the loop, but the nodes removed before it stay removed.
      // The function can therefore return true with `refusal` set: 522 for a beam, 9321 for a
      // tying or wall.
      refusal = r == NodeRemoval::UsedByBeam ? 522 : 9321;
      break;
    }
    if (r != NodeRemoval::Removed) continue;
    d->Numbers.push_back(selected[k]);
    for (Index later = k + 1; later < current.size(); ++later)
      if (current[later] > n) --current[later];
  }
  if (d->Numbers.empty()) return false;
  d->Away.assign(d->Numbers.size(), true);
  nodeCeiling_ = d->CountBefore;
  nodeFloor_ = job.NodeCount;
  nodeDeletion_ = std::move(d);
  return true;
}

bool GeometryEditStores2D::BeamDeletionPending() const {
  return beamDeletion_ && std::find(beamDeletion_->Away.begin(), beamDeletion_->Away.end(), true) !=
                              beamDeletion_->Away.end();
}
bool GeometryEditStores2D::NodeDeletionPending() const {
  return nodeDeletion_ && std::find(nodeDeletion_->Away.begin(), nodeDeletion_->Away.end(), true) !=
                              nodeDeletion_->Away.end();
}
void GeometryEditStores2D::ForgetDeletions() {
  beamDeletion_.reset();
  nodeDeletion_.reset();
}

// For changes the stores have not recorded. Node history always ends here; when numbers have
// shifted, the beam, support and hinge records go too, because they refer to items by number and
// would now reach others.
void GeometryEditStores2D::CutHistory(const Job& job, bool renumbered) {
  nodeFloor_ = nodeCeiling_ = job.NodeCount;
  nodeDeletion_.reset();
  if (!renumbered) return;
  beamFloor_ = beamCeiling_ = job.BeamCount;
  beamDeletion_.reset();
  supports_.clear();
  supportTop_ = 0;
  hinges_.clear();
  hingeTop_ = 0;
}

// While deleted nodes are still away, only redo is possible; undoing drawn nodes waits until all
// are back.
bool GeometryEditStores2D::CanUndoNode(const Job& job) const {
  return !NodeDeletionPending() && job.NodeCount > nodeFloor_;
}
bool GeometryEditStores2D::CanRedoNode(const Job& job) const {
  return NodeDeletionPending() ||
         (job.NodeCount < nodeCeiling_ && At(job.NodeCount) < nodes_.size());
}
bool GeometryEditStores2D::CanUndoBeam(const Job& job) const {
  return !BeamDeletionPending() && job.BeamCount > beamFloor_;
}
bool GeometryEditStores2D::CanRedoBeam(const Job& job) const {
  // beams_ has gaps: a beam that was there from the start was never reported to BeamDrawn and has
  // no saved copy, so the entry is tested for null.
  return BeamDeletionPending() || (job.BeamCount < beamCeiling_ && At(job.BeamCount) < beams_.size() &&
                                   beams_[At(job.BeamCount)] != nullptr);
}

bool GeometryEditStores2D::UndoNode(Job& job, int& refusal) {
  refusal = 0;
  if (!CanUndoNode(job)) return false;
  const int n = job.NodeCount;
  const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
  bool used = false;
  for (int b = 0; b < beams && !used; ++b)
    used = job.BeamNodes[At(b)][0] == n || job.BeamNodes[At(b)][1] == n;
  // Tyings are stored from entry 1, so the count itself is a valid index.
  for (Index t = 1; t <= At(job.TyingCount) && t < job.Tyings.size() && !used; ++t)
    used = job.Tyings[t].DependentNode == n || job.Tyings[t].IndependentNode == n;
  if (used || job.ShearWallCount > 0) {
    // Walls may name the node too; only RemoveNode knows every reference.
    if (!used) {
      // The removal is tried on a copy, so a refusal leaves the job untouched. The full copy is
      // made only when there are walls and no beam or tying has settled the question.
      Job probe = job;
      used = RemoveNode(probe, n) != NodeRemoval::Removed;
    }
    if (used) {
      refusal = 522;
      return false;
    }
  }
  // The last node goes, so no other number shifts. The arrays are fitted to the new count
  // afterwards; RedoNode takes the data from nodes_.
  job.NodeCount = n - 1;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  SyncCalcSupports(job);
  return true;
}

namespace {
// Node n of `from` (a copy of the job) onto node n of `job`: every per-node
// datum RemoveNode takes away.
void CopyNodeData(Job& job, int to, const Job& from, int n) {
  // Skips a datum when either array is too short, as optional arrays may be empty.
  const auto copy = [](auto& dst, const auto& src, Index d, Index s) {
    if (s < src.size() && d < dst.size()) dst[d] = src[s];
  };
  copy(job.NodeCoords, from.NodeCoords, At(to - 1), At(n - 1));
  copy(job.NodeSupports, from.NodeSupports, At(to), At(n));
  if (At(to - 1) < job.NodeRollSupport.size() && At(n - 1) < from.NodeRollSupport.size())
    job.NodeRollSupport[At(to - 1)] = from.NodeRollSupport[At(n - 1)];
  copy(job.NodeRollAngle, from.NodeRollAngle, At(to), At(n));
  copy(job.NodeMasses, from.NodeMasses, At(to - 1), At(n - 1));
  copy(job.NodeDeviations, from.NodeDeviations, At(to - 1), At(n - 1));
  copy(job.DeviatedCoords, from.DeviatedCoords, At(to - 1), At(n - 1));
  const Index dofs = 3;
  for (Index c = 0; c < job.NodalLoads.size() && c < from.NodalLoads.size(); ++c)
    for (Index k = 0; k < dofs; ++k) {
      // Loads lie in one row per case, three entries per node: node 4 has entries 9, 10 and 11.
      // Source and target numbers may differ, so both offsets are worked out.
      copy(job.NodalLoads[c], from.NodalLoads[c], dofs * At(to - 1) + k, dofs * At(n - 1) + k);
      if (c < job.NodalLoadsPresent.size() && c < from.NodalLoadsPresent.size()) {
        auto& dst = job.NodalLoadsPresent[c];
        const auto& src = from.NodalLoadsPresent[c];
        const Index d = dofs * At(to - 1) + k, s = dofs * At(n - 1) + k;
        if (d < dst.size() && s < src.size()) dst[d] = src[s];
      }
    }
}
}  // namespace

bool GeometryEditStores2D::RedoNode(Job& job) {
  if (NodeDeletionPending()) {
    Deletion& d = *nodeDeletion_;
    const Index pick = d.NextBack();
    // Limits the place to one past the last node, since the former number may lie beyond the
    // present count.
    const int n = std::min(d.Numbers[pick], job.NodeCount + 1);
    if (!InsertNode(job, n)) return false;
    SetCaseArrayLengths(job);
    CopyNodeData(job, n, d.Before, d.Numbers[pick]);
    SyncCalcSupports(job);
    RecountNodalLoads(job);
    // Marked only after the insertion succeeded, so a failed attempt can be repeated.
    d.Away[pick] = false;
    return true;
  }
  if (!CanRedoNode(job)) return false;
  const int n = job.NodeCount + 1;
  job.NodeCount = n;
  // The arrays must have their new length before the saved values are written into them.
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  const SavedNode& s = nodes_[At(n - 1)];
  MoveNode2D(job, n, s.Coords[0], s.Coords[1]);
  for (int k = 0; k < 3; ++k) job.NodeSupports[At(n)][At(k)] = s.Support[At(k)];
  SyncCalcSupports(job);
  return true;
}

bool GeometryEditStores2D::UndoBeam(Job& job) {
  if (!CanUndoBeam(job)) return false;
  // The beam's data stay beyond the count, for the redo.
  --job.BeamCount;
  ListBeamEndReleases2D(job);
  return true;
}

bool GeometryEditStores2D::RedoBeam(Job& job, ProgramState& state) {
  if (BeamDeletionPending()) {
    Deletion& d = *beamDeletion_;
    const Index pick = d.NextBack();
    const int b = std::min(d.Numbers[pick], job.BeamCount + 1);
    // The former number finds the beam in the old job, while b is its place in the present one.
    if (!RestoreBeamFromJob2D(job, state, b, d.Before, d.Numbers[pick])) return false;
    d.Away[pick] = false;
    return true;
  }
  if (!CanRedoBeam(job)) return false;
  const int b = job.BeamCount + 1;
  job.BeamCount = b;
  SetBeamArrayLengths(job);
  const SavedBeam& s = *beams_[At(b - 1)];
  job.BeamNodes[At(b - 1)] = s.Nodes;
  job.BeamProps.PropertyRows[At(b - 1)] = s.Row;
  job.BeamProps.Prismatic[At(b)] = s.Prismatic;
  job.BeamEndStiffness2D[At(b - 1)] = s.Ends;
  ListBeamEndReleases2D(job);
  return true;
}

bool GeometryEditStores2D::UndoSupport(Job& job) {
  if (!CanUndoSupport()) return false;
  // The record stays in the list for redo. With two records the top is 2: undo lowers it to 1 and
  // applies record 1, and redo applies the same record and raises it to 2.
  const SupportRecord& r = supports_[At(--supportTop_)];
  WriteSupport(job, r.Node, r.Before, r.RollBefore, r.AngleBefore);
  return true;
}

bool GeometryEditStores2D::RedoSupport(Job& job) {
  if (!CanRedoSupport()) return false;
  const SupportRecord& r = supports_[At(supportTop_++)];
  WriteSupport(job, r.Node, r.After, r.RollAfter, r.AngleAfter);
  return true;
}

namespace {
void WriteHinge(Job& job, const HingeRecord& r, double value) {
  // Skips a record whose beam no longer exists or has no stiffness row.
  if (r.Beam < 1 || r.Beam > job.BeamCount || At(r.Beam) > job.BeamEndStiffness2D.size()) return;
  TBeamEndStiffness2D& e = job.BeamEndStiffness2D[At(r.Beam - 1)];
  (r.End == 1 ? e.FlexuralI : e.FlexuralJ) = value;
  ListBeamEndReleases2D(job);
}
}  // namespace

bool GeometryEditStores2D::UndoHinge(Job& job) {
  if (!CanUndoHinge()) return false;
  const HingeRecord& r = hinges_[At(--hingeTop_)];
  WriteHinge(job, r, r.Before);
  return true;
}

bool GeometryEditStores2D::RedoHinge(Job& job) {
  if (!CanRedoHinge()) return false;
  const HingeRecord& r = hinges_[At(hingeTop_++)];
  WriteHinge(job, r, r.After);
  return true;
}

}  // namespace quorv
