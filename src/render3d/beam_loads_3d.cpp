/*
 * Draws the loads on the beams of a 3D frame in two steps: the largest magnitude is sought first,
 * then the force figures are drawn at the one scale that follows from it. PlotBeamLoads3D runs the
 * plot: PrepareBeamLoadPlot3D fills a TBeamLoadPlot3D with the case, directions, self weights and
 * scale, and the drawers only read it. Base cases and combinations share this code because both
 * become a list of members with factors. Beam indices count from 0 here, but the shown-beam test,
 * the eccentricity shift and the point load records take numbers from 1. Drawing overwrites the
 * context's current beam and temperature pen.
 */
#include "render3d/beam_loads_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <span>
#include <string>

#include "engine3d/load_vectors_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "render3d/camera_3d.h"
#include "render3d/frame_symbols_3d.h"
#include "render3d/nodal_loads_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

constexpr TColour LoadGrey = 0x808080;

// Bounds-checked lookup: an index below 0 or past the end gives null, which the readers below turn
// into an absent load. The pointer leads into the vector itself, so it holds only as long as that
// vector isn't resized.
template <typename T>
const T* Entry(const std::vector<T>& v, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}

// The distributed load of case c (0-based), direction d, beam b (0-based):
// (0, 0) where the lists end.
TVerdeeldeStaafBel3D::Pair DistributedPair(const Job& job, std::int32_t c, std::int32_t d,
                                          std::int32_t b) {
  const auto& lists = d == 0 ? job.DistLoads3D.LoadX : d == 1 ? job.DistLoads3D.LoadY
                                                              : job.DistLoads3D.LoadZ;
  const auto* row = Entry(lists, c);
  const auto* pair = row != nullptr ? Entry(*row, b) : nullptr;
  return pair != nullptr ? *pair : TVerdeeldeStaafBel3D::Pair{0.0, 0.0};
}

bool DistributedGlobal(const Job& job, std::int32_t c, std::int32_t b) {
  const auto* row = Entry(job.DistLoads3D.Global, c);
  // A missing flag reads as global, so such a load follows a global axis and needs no beam axes.
  return row == nullptr || b < 0 || static_cast<std::size_t>(b) >= row->size() ||
         (*row)[static_cast<std::size_t>(b)];
}

// The point loads of case c, direction d, as many as both the count and
// the list hold.
std::span<const TPuntBel3D> PointLoadList(const Job& job, std::int32_t c, std::int32_t d) {
  const auto* lists = Entry(job.PointLoads3D, c);
  const auto* counts = Entry(job.PointLoadCounts3D, c);
  if (lists == nullptr || counts == nullptr) return {};
  // d has to be 0, 1 or 2: unlike the case, the direction is indexed directly.
  const auto& list = (*lists)[static_cast<std::size_t>(d)];
  // A negative count reads as 0, and 5 counted over a list of 3 gives 3. The span borrows the
  // job's list and copies nothing.
  const auto n = static_cast<std::size_t>(std::max(0, (*counts)[static_cast<std::size_t>(d)]));
  return {list.data(), std::min(n, list.size())};
}

const WilStaafBelTypN3D* ArbitraryLoad(const Job& job, std::int32_t c, std::int32_t d,
                                       std::int32_t b) {
  const auto* perCase = Entry(job.ArbitraryLoads3D, c);
  return perCase != nullptr ? Entry(perCase->Directions[static_cast<std::size_t>(d)], b) : nullptr;
}

// A beam carries an arbitrary load when one of its values is not 0.
bool CarriesArbitraryLoad(const WilStaafBelTypN3D* load) {
  if (load == nullptr) return false;
  // Points holds ten pairs, the place at the even index and its value at the odd one after it, so
  // only 1, 3, ... 19 are tested. A place without a value makes no load.
  for (std::size_t i = 1; i < 20; i += 2)
    if (load->Points[i] != 0.0) return true;
  return false;
}

const TTempBel3DValues* TemperatureRecord(const Job& job, std::int32_t c, std::int32_t b) {
  const auto* row = Entry(job.TempLoads3D, c);
  return row != nullptr ? Entry(*row, b) : nullptr;
}

// Signs drop out, so a load of -8 outranks one of 5. A NaN fails the comparison and leaves Fmax as
// it was.
void Raise(TBeamLoadPlot3D& plot, double v) {
  const double m = std::fabs(v);
  if (m > plot.Fmax) plot.Fmax = m;
}

// The cases a scale step looks at: every case of the shown kind with the
// setting on, else the shown one.
std::vector<std::int32_t> ScaledCases(const Render3DContext& ctx, const TBeamLoadPlot3D& plot) {
  std::vector<std::int32_t> cases;
  // Only the distributed and arbitrary load steps go through this list. Self weight and point
  // loads are scaled from the shown case, so the scale can differ between cases even with the
  // setting on.
  if (ctx.ScaleLoadsOverCases3D)
    for (std::int32_t c = 0; c < plot.CaseCount; ++c) cases.push_back(c);
  else
    cases.push_back(plot.Case);
  return cases;
}

// The members a drawing or a step takes the loads of: the base case itself
// (factor 1) or the combination's members.
std::vector<TLoadMember3D> MembersOf(const Job& job, const TBeamLoadPlot3D& plot, std::int32_t c) {
  if (plot.BaseCases) return {TLoadMember3D{c, 1.0}};
  return CombinationMembers3D(job, c);
}

// The coordinates of the end nodes of beam b (0-based); false for a beam
// whose nodes lie outside the plotted nodes.
bool BeamEndPoints(const Render3DContext& ctx, std::int32_t b, Point3D& NI, Point3D& NJ) {
  const auto* nodes = Entry(ctx.job.BeamNodes, b);
  if (nodes == nullptr) return false;
  // Node numbers count from 1 and index PlotNodes3D directly, so slot 0 is no node. A negative
  // number becomes a huge one in the cast and fails the upper bound.
  const auto i = static_cast<std::size_t>((*nodes)[0]);
  const auto j = static_cast<std::size_t>((*nodes)[1]);
  if (i < 1 || j < 1 || i >= ctx.PlotNodes3D.size() || j >= ctx.PlotNodes3D.size()) return false;
  NI = ctx.PlotNodes3D[i];
  NJ = ctx.PlotNodes3D[j];
  return true;
}

bool Eccentric(const Render3DContext& ctx) {
  return ctx.job.EccentricConnections3D;
}

// The renderer's current beam for b, from a clean start: a beam of length 0
// keeps the axes of a beam along X instead of those of the beam before.
void TakeBeam(Render3DContext& ctx, std::int32_t b) {
  ctx.Beam = TCurrentBeam3D{};
  RenderBeamAxes3D(ctx, b);
}

// The unit vector of direction d: the global axis, or the current beam's
// local axis d (its row of the rotation, Beta included).
Point3D LoadDirection(const Render3DContext& ctx, std::int32_t d, bool global) {
  // For a local direction ctx.Beam must already hold the beam in question, so TakeBeam goes first;
  // a global direction doesn't read it.
  Point3D u{};
  const auto k = static_cast<std::size_t>(d);
  if (global) {
    u[k] = 1.0;
  } else {
    u = {ctx.Beam.BeamRotation[k][0], ctx.Beam.BeamRotation[k][1], ctx.Beam.BeamRotation[k][2]};
  }
  return u;
}

Point3D OffsetAlong(const Point3D& p, double f, const Point3D& u) {
  return {p[0] + f * u[0], p[1] + f * u[1], p[2] + f * u[2]};
}

// t runs from 0 at a to 1 at b. It isn't clamped: a value outside that range lands on the line
// through both points, beyond an end.
Point3D AtFraction(const Point3D& a, const Point3D& b, double t) {
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

void LoadSegment(Render3DContext& ctx, const Point3D& p1, const Point3D& p2, std::int32_t code,
             TColour colour, const std::string& kind, bool arrow, double value) {
  std::int32_t c = code;
  Draw3DBeam(ctx, p1, p2, c, colour, ColourSilver, kind, arrow, false, false, false, value);
}

// The trapezium of a load per unit length: the arrow at node I, the line
// joining the tips and the arrow at node J, each moved by the eccentricity
// of its own end.
void LoadFigure(Render3DContext& ctx, const TBeamLoadPlot3D& plot, std::int32_t b, double a,
                double e, const Point3D& u, char letter, char axis, TColour colour) {
  Point3D NI, NJ;
  if (!BeamEndPoints(ctx, b, NI, NJ)) return;
  const double s = plot.Scale;
  const std::int32_t beam = b + 1;
  const bool eccentric = Eccentric(ctx);
  // A negative value turns its arrow against u. With scale 0.05, a = 10 and e = 20 the arrows are
  // 0.5 and 1 long.
  Point3D p1 = NI, p2 = OffsetAlong(NI, s * a, u);
  if (eccentric) ShiftByEccentricity3D(ctx, beam, 0.0, p1, p2);
  const std::string kind{letter, axis};
  LoadSegment(ctx, p1, p2, b, colour, kind + 'I', true, a);
  // The tips are worked out again from the nodes because p2 may already have been shifted, and a
  // second shift would move the joining line off the arrow tips. The shift takes two points at one
  // place of the beam, while these two belong to different ends, so each goes in with a dummy
  // partner.
  Point3D m1 = OffsetAlong(NI, s * a, u), m2 = OffsetAlong(NJ, s * e, u), unused{};
  if (eccentric) {
    ShiftByEccentricity3D(ctx, beam, 0.0, m1, unused);
    ShiftByEccentricity3D(ctx, beam, 1.0, m2, unused);
  }
  LoadSegment(ctx, m1, m2, b, colour, kind + 'M', false, 0.0);
  Point3D j1 = NJ, j2 = OffsetAlong(NJ, s * e, u);
  if (eccentric) ShiftByEccentricity3D(ctx, beam, 1.0, j1, j2);
  // Adding BeamCount keeps the code of this arrow apart from the code b of the first two segments:
  // in a job of 10 beams, index 3 gives 3 for those and 13 here.
  LoadSegment(ctx, j1, j2, b + ctx.job.BeamCount, colour, kind + 'J', true, e);
}

constexpr char AxisLetter(std::int32_t d) {
  // 0, 1 and 2 give X, Y and Z; the letter ends up in the kind string of the segment.
  return static_cast<char>('X' + d);
}

}  // namespace

std::vector<TLoadMember3D> CombinationMembers3D(const Job& job, std::int32_t combination) {
  std::vector<TLoadMember3D> members;
  if (combination < 0 || combination >= job.CombinationCount) return members;
  const auto* cases = Entry(job.CombinationCases, combination);
  if (cases == nullptr) return members;
  // The stated size can only shorten the list: 4 stored cases with size 6 give 4, with size -1
  // none. Without a size entry the whole list counts.
  std::size_t n = cases->size();
  if (const auto* size = Entry(job.CombinationSizes, combination))
    n = std::min(n, static_cast<std::size_t>(std::max(0, *size)));
  const auto* factors = Entry(job.CombinationFactors, combination);
  for (std::size_t m = 0; m < n; ++m) {
    const std::int32_t c = (*cases)[m];
    // Case numbers are entered from 1 and leave here counted from 0. A number outside the job is
    // skipped, but m still advances, so the later cases keep their own factors.
    if (c < 1 || c > job.BaseCaseCount) continue;
    // A missing factor reads as 0, not 1. The member stays in the list, and its temperature
    // records still show because they ignore the factor.
    const double f = factors != nullptr && m < factors->size() ? (*factors)[m] : 0.0;
    members.push_back({c - 1, f});
  }
  return members;
}

double SelfWeightFactor3D(const Job& job, std::int32_t combination) {
  double f = 0.0;
  // Case 0 is base case 1. Entered twice, with 1.2 and 0.3, it gives 1.5.
  for (const TLoadMember3D& m : CombinationMembers3D(job, combination))
    if (m.Case == 0) f += m.Factor;
  return f;
}

double BeamSelfWeight3D(const Job& job, std::int32_t beam) {
  const auto* row = Entry(job.BeamProps.PropertyRows, beam);
  // A beam without a property row weighs 0; it keeps its place in SelfWeightLoads, so the list
  // stays indexed by beam.
  if (row == nullptr) return 0.0;
  const double w = (*row)[Prop3Area] * (*row)[Prop3Density] * job.GravityAccel *
                   SelfWeightUnitFactor3D(job.UnitSystem);
  return job.GravityPositive3D ? w : -w;
}

void ComputeSelfWeightLoads3D(Render3DContext& ctx, TBeamLoadPlot3D& plot) {
  const Job& job = ctx.job;
  // Cleared before the early return, so a base case other than the first leaves the list empty.
  plot.SelfWeightLoads.clear();
  // Self weight belongs to base case 1 only.
  if (plot.BaseCases && plot.Case != 0) return;
  const double factor = plot.BaseCases ? 1.0 : SelfWeightFactor3D(job, plot.Case);
  const std::int32_t beams = std::max(0, job.BeamCount);
  plot.SelfWeightLoads.assign(static_cast<std::size_t>(beams), 0.0);
  for (std::int32_t b = 0; b < beams; ++b) {
    const double w = factor * BeamSelfWeight3D(job, b);
    plot.SelfWeightLoads[static_cast<std::size_t>(b)] = w;
    // The weight is stored for hidden beams too, but only a shown one may set the scale.
    if (BeamShown3D(ctx, b + 1)) Raise(plot, w);
  }
}

void MaxDistributedLoad3D(Render3DContext& ctx, TBeamLoadPlot3D& plot, std::int32_t c,
                          std::int32_t d) {
  const Job& job = ctx.job;
  const std::vector<TLoadMember3D> members = MembersOf(job, plot, c);
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    if (!BeamShown3D(ctx, b + 1)) continue;
    for (const TLoadMember3D& m : members) {
      const auto q = DistributedPair(job, m.Case, d, b);
      // Both ends count with the factor: (4, -10) at factor 1.5 raises Fmax to at least 15. An
      // absent load reads as (0, 0) and raises it to 0 at most, which PrepareBeamLoadPlot3D then
      // replaces by 1.
      Raise(plot, m.Factor * q[0]);
      Raise(plot, m.Factor * q[1]);
    }
  }
}

void MaxPointLoad3D(Render3DContext& ctx, TBeamLoadPlot3D& plot) {
  const Job& job = ctx.job;
  // Every point load of the shown case (a combination: of each member,
  // unfactored) on any beam of the job, shown or not.
  std::size_t most = 0;
  for (const TLoadMember3D& m : MembersOf(job, plot, plot.Case))
    for (std::int32_t d = 0; d < 3; ++d) {
      if (!plot.Directions[static_cast<std::size_t>(d)]) continue;
      const auto loads = PointLoadList(job, m.Case, d);
      most = std::max(most, loads.size());
      for (const TPuntBel3D& p : loads)
        if (p.Beam >= 1 && p.Beam <= job.BeamCount) Raise(plot, p.FP);
    }
  // Room for the tip of every arrow of the shown case.
  TScreenXY3D& tips = ctx.State.Plot3D.PointLoadTips3D;
  // The longest single list decides, not the sum of the lists, since DrawPointLoads3D numbers its
  // arrows from 0 again for each member and direction. The store grows here but never shrinks.
  if (tips.Size() < most + 1) tips.Resize(most + 1);
}

void MaxArbitraryLoad3D(Render3DContext& ctx, TBeamLoadPlot3D& plot, std::int32_t c) {
  const Job& job = ctx.job;
  const std::vector<TLoadMember3D> members = MembersOf(job, plot, c);
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    if (!BeamShown3D(ctx, b + 1)) continue;
    for (std::int32_t d = 0; d < 3; ++d) {
      if (!plot.Directions[static_cast<std::size_t>(d)]) continue;
      // Only odd entries are read: the even ones are places along the beam and must not reach the
      // scale.
      for (const TLoadMember3D& m : members)
        if (const WilStaafBelTypN3D* load = ArbitraryLoad(job, m.Case, d, b))
          for (std::size_t i = 1; i < 20; i += 2) Raise(plot, m.Factor * load->Points[i]);
    }
  }
}

TBeamLoadPlot3D PrepareBeamLoadPlot3D(Render3DContext& ctx) {
  const Job& job = ctx.job;
  TBeamLoadPlot3D plot;
  plot.BaseCases = ctx.ShowBaseCases;
  plot.CaseCount = plot.BaseCases ? job.BaseCaseCount : job.CombinationCount;
  // A choice beyond the end is pulled back: index 7 of 5 cases becomes 4. With no cases the upper
  // bound is held at 0, which keeps the range valid for clamp.
  plot.Case = std::clamp(ctx.View->ShownCase3D, 0, std::max(0, plot.CaseCount - 1));
  const std::int32_t item = std::clamp(ctx.LoadDirectionItem3D, 0, 3);
  // Items 0, 1 and 2 choose one axis and 3 chooses all: item 1 gives (false, true, false).
  for (std::int32_t d = 0; d < 3; ++d) plot.Directions[static_cast<std::size_t>(d)] = item == 3 || item == d;

  const double D = ModelDiagonal3D(ctx);
  // A model without extent, or with a diagonal that isn't finite, gets 10, so the scale stays a
  // usable positive number.
  plot.Diagonal = D > 0.0 && std::isfinite(D) ? D : 10.0;
  // Starts far below 0, so the first magnitude found replaces it. Each step can only raise it, and
  // so their order has no effect on the scale.
  plot.Fmax = -1e28;
  ComputeSelfWeightLoads3D(ctx, plot);
  const std::vector<std::int32_t> scaled = ScaledCases(ctx, plot);
  for (std::int32_t d = 0; d < 3; ++d)
    if (plot.Directions[static_cast<std::size_t>(d)])
      for (const std::int32_t c : scaled) MaxDistributedLoad3D(ctx, plot, c, d);
  // A point load in whichever base case sets the flag, even if the shown case has none. The search
  // stops after the first case that holds one.
  for (std::int32_t c = 0; c < job.BaseCaseCount && !plot.PointLoadsPresent; ++c)
    for (std::int32_t d = 0; d < 3; ++d)
      if (!PointLoadList(job, c, d).empty()) plot.PointLoadsPresent = true;
  // With the tab set hidden no arrows will be drawn, so neither the scale step nor the room for
  // their tips is needed.
  if (plot.PointLoadsPresent && ctx.TabSetVisible3D) MaxPointLoad3D(ctx, plot);
  if (job.ArbitraryLoadsEntered3D)
    for (const std::int32_t c : scaled) MaxArbitraryLoad3D(ctx, plot, c);
  // Nothing found (or only zeros) gives the scale of a load of 1.
  if (!(plot.Fmax > 0.0)) plot.Fmax = 1.0;
  // With a diagonal of 20 and Fmax 50 the scale is 0.075 * 20 / 50 = 0.03, and the load of 50 is
  // drawn 1.5 long.
  plot.Scale = 0.075 * plot.Diagonal / plot.Fmax;
  return plot;
}

void DrawSelfWeight3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot) {
  if (plot.BaseCases && plot.Case != 0) return;
  const Job& job = ctx.job;
  // Stays -1 only until the switch: an axis other than X, Y or Z leaves the method, so g is a
  // valid index afterwards.
  std::int32_t g = -1;
  switch (job.GravityAxis3D) {
    case 'X': g = 0; break;
    case 'Y': g = 1; break;
    case 'Z': g = 2; break;
    default: return;
  }
  // The choice is the gravity axis itself or all directions.
  if (!plot.Directions[static_cast<std::size_t>(g)]) return;
  Point3D u{};
  u[static_cast<std::size_t>(g)] = 1.0;
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    if (!BeamShown3D(ctx, b + 1)) continue;
    const double* w = Entry(plot.SelfWeightLoads, b);
    const double v = w != nullptr ? *w : 0.0;
    // The same value at both ends makes the trapezium a rectangle. The sign of v already carries
    // the sense of gravity, so u stays the positive axis.
    LoadFigure(ctx, plot, b, v, v, u, 'W', AxisLetter(g), LoadGrey);
  }
}

void DrawDistributedLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot) {
  const Job& job = ctx.job;
  const std::vector<TLoadMember3D> members = MembersOf(job, plot, plot.Case);
  for (std::int32_t d = 0; d < 3; ++d) {
    if (!plot.Directions[static_cast<std::size_t>(d)]) continue;
    for (std::int32_t b = 0; b < job.BeamCount; ++b) {
      if (!BeamShown3D(ctx, b + 1)) continue;
      // Members that load one beam in one direction are drawn one over the other.
      for (const TLoadMember3D& m : members) {
        const auto q = DistributedPair(job, m.Case, d, b);
        // Only a load that is 0 at both ends is passed over; (0, 10) is a triangle and is drawn.
        if (q[0] == 0.0 && q[1] == 0.0) continue;
        const bool global = DistributedGlobal(job, m.Case, b);
        // The beam's rotation is needed for a local load only; a global one leaves the current
        // beam as it was.
        if (!global) TakeBeam(ctx, b);
        LoadFigure(ctx, plot, b, m.Factor * q[0], m.Factor * q[1], LoadDirection(ctx, d, global), 'Q',
                   AxisLetter(d), ColourRed);
      }
    }
  }
}

void DrawPointLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot) {
  const Job& job = ctx.job;
  const std::vector<TLoadMember3D> members = MembersOf(job, plot, plot.Case);
  for (std::int32_t d = 0; d < 3; ++d) {
    if (!plot.Directions[static_cast<std::size_t>(d)]) continue;
    const std::string kind{'P', AxisLetter(d)};
    for (const TLoadMember3D& m : members) {
      const auto loads = PointLoadList(job, m.Case, d);
      for (std::size_t n = 0; n < loads.size(); ++n) {
        const TPuntBel3D& p = loads[n];
        // A record that names no beam of the job is no load.
        if (p.Beam < 1 || p.Beam > job.BeamCount || !BeamShown3D(ctx, p.Beam)) continue;
        const std::int32_t b = p.Beam - 1;
        // Needed for a global load as well, because the place along the beam comes from its
        // length.
        TakeBeam(ctx, b);
        const double L = ctx.Beam.BeamLength;
        // A beam of length 0 has no place along it.
        if (!(L > 0.0) || p.FP == 0.0) continue;
        // XP is a distance from node I: 1.5 on a beam of length 6 gives t = 0.25. The same t
        // serves the eccentricity shift below.
        const double t = p.XP / L;
        Point3D NI, NJ;
        if (!BeamEndPoints(ctx, b, NI, NJ)) continue;
        const double F = m.Factor * p.FP;
        Point3D p1 = AtFraction(NI, NJ, t);
        Point3D p2 = OffsetAlong(p1, plot.Scale * F, LoadDirection(ctx, d, p.Global));
        if (Eccentric(ctx)) ShiftByEccentricity3D(ctx, p.Beam, t, p1, p2);
        // The code is the record's index in this member's list, skipped records included, so
        // hiding a beam doesn't renumber the other arrows.
        LoadSegment(ctx, p1, p2, static_cast<std::int32_t>(n), ColourBlue, kind, true, F);
      }
    }
  }
}

void DrawArbitraryLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot) {
  const Job& job = ctx.job;
  const std::vector<TLoadMember3D> members = MembersOf(job, plot, plot.Case);
  for (std::int32_t d = 0; d < 3; ++d) {
    if (!plot.Directions[static_cast<std::size_t>(d)]) continue;
    for (std::int32_t b = 0; b < job.BeamCount; ++b) {
      if (!BeamShown3D(ctx, b + 1)) continue;
      for (const TLoadMember3D& m : members) {
        const WilStaafBelTypN3D* load = ArbitraryLoad(job, m.Case, d, b);
        if (!CarriesArbitraryLoad(load)) continue;
        TakeBeam(ctx, b);
        const double L = ctx.Beam.BeamLength;
        Point3D NI, NJ;
        if (!(L > 0.0) || !BeamEndPoints(ctx, b, NI, NJ)) continue;
        const Point3D u = LoadDirection(ctx, d, load->Global);
        Point3D previous{};
        // Counts the points drawn, not the pairs read, so the joining lines begin at the second
        // point.
        std::int32_t g = 0;
        // The first pair is always a point; a later one only at a place not 0.
        for (std::size_t j = 0; j < 20; j += 2) {
          // A place of 0 skips its pair without ending the list: the pairs (0, 5), (0, 0), (3, 8)
          // give two arrows and one line between their tips.
          if (j > 0 && load->Points[j] == 0.0) continue;
          const double t = load->Points[j] / L;
          const double v = m.Factor * load->Points[j + 1];
          Point3D p1 = AtFraction(NI, NJ, t);
          Point3D p2 = OffsetAlong(p1, plot.Scale * v, u);
          if (Eccentric(ctx)) ShiftByEccentricity3D(ctx, b + 1, t, p1, p2);
          LoadSegment(ctx, p1, p2, g, ColourPurple, "CP", true, v);
          if (g > 0) LoadSegment(ctx, previous, p2, g, ColourPurple, "CN", false, v);
          // Taken after the eccentricity shift, so the next line starts at the tip as it was
          // drawn.
          previous = p2;
          ++g;
        }
      }
    }
  }
}

void DrawTemperatureLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot) {
  const Job& job = ctx.job;
  const std::vector<TLoadMember3D> members = MembersOf(job, plot, plot.Case);
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    if (!BeamShown3D(ctx, b + 1)) continue;
    Point3D NI, NJ;
    if (!BeamEndPoints(ctx, b, NI, NJ)) continue;
    // Temperature has no factor: a combination shows its members' records.
    for (const TLoadMember3D& m : members) {
      const TTempBel3DValues* r = TemperatureRecord(job, m.Case, b);
      if (r == nullptr) continue;
      // The order ties each value to a direction choice: MeanX shows with X, GradientY with Y and
      // GradientZ with Z. Each value that isn't 0 draws the beam once more.
      const double values[3] = {r->MeanX, r->GradientY, r->GradientZ};
      for (std::size_t k = 0; k < 3; ++k) {
        if (values[k] == 0.0 || !plot.Directions[k]) continue;
        Point3D p1 = NI, p2 = NJ, unused{};
        if (Eccentric(ctx)) {
          ShiftByEccentricity3D(ctx, b + 1, 0.0, p1, unused);
          ShiftByEccentricity3D(ctx, b + 1, 1.0, p2, unused);
        }
        // The flag is on for this one call; left on, it would carry over to the segments drawn
        // next. The colour tells the sign, fuchsia above 0 and blue below.
        ctx.TemperaturePen3D = true;
        LoadSegment(ctx, p1, p2, -1, values[k] >= 0.0 ? ColourFuchsia : ColourBlue, "G", false, 0.0);
        ctx.TemperaturePen3D = false;
      }
    }
  }
  ctx.TemperaturePen3D = false;
}

void PlotBeamLoads3D(Render3DContext& ctx) {
  try {
    if (DrawEarthquakeNotice3D(ctx)) return;
    const Job& job = ctx.job;
    TBeamLoadPlot3D plot = PrepareBeamLoadPlot3D(ctx);
    // With no cases Case is still 0, so this test keeps the drawers from taking an index that
    // names no case.
    if (!ctx.TabSetVisible3D || plot.CaseCount < 1) return;
    if (job.SelfWeight) DrawSelfWeight3D(ctx, plot);
    if (plot.PointLoadsPresent) DrawPointLoads3D(ctx, plot);
    DrawDistributedLoads3D(ctx, plot);
    if (job.ArbitraryLoadsEntered3D) DrawArbitraryLoads3D(ctx, plot);
    if (job.TempLoadsEntered3D) DrawTemperatureLoads3D(ctx, plot);
  } catch (const std::exception&) {
    // An exception out of a temperature segment leaves the pen flag on, so it is cleared before
    // the pass goes on.
    ctx.TemperaturePen3D = false;
    ctx.Notice(4466, Text(4466));
  }
}

}  // namespace quorv
