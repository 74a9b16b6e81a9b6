/*
 * Turns the entered loads into node load vectors and beam end forces per base case. The node order
 * is fixed first, because every result is written at a position of that order. Nodal loads are
 * then set, and the self weight and the beam loads are added on top. Each beam-load routine
 * resolves its beam with LoadedBeam, takes local end loads from the prismatic or the tapered
 * formula and hands them to AddBeamEndLoads2D, which turns and adds them. The node order and the
 * foundation entries in Results are shared by these steps, so they must be current before any load
 * is handled.
 */
#include "engine2d/load_vectors_2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/equivalent_end_loads_2d.h"
#include "engine2d/wall_assembly_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/math_constants.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// The number of loads of one kind in case c that the lists really hold.
std::size_t LoadCount(const TBereik& counts, std::size_t c, std::size_t stored) {
  // A case without a count has no loads, and a count above the stored length is cut down: 5
  // counted with 3 stored gives 3, so the loops below never index past a list.
  return c < counts.size() ? std::min(ClampedIndex(counts[c]), stored) : 0;
}

// Sizes `copy` like `set`; the values are not copied. AllocMatrixP is given size - 1, so an empty
// set is handled apart and frees the copy instead of asking for -1.
void AllocKeptCopy(TMatrixP& copy, const TMatrixP& set, UserInterface& ui) {
  if (set.empty()) {
    FreeMatrixP(copy);
    return;
  }
  bool tooBig = false;
  AllocMatrixP(copy, static_cast<std::int64_t>(set.size()) - 1, tooBig);
  HaltIfOutOfMemory(tooBig, ui);
}

// What the load routines need of the beam carrying the current load.
struct TLoadedBeam {
  // 1-based beam number, as the load records hold it.
  std::int32_t Beam = 0;
  TBeamGeometry2D Geometry;
  TElementData2D Data;
  // Chooses between the prismatic and the tapered end-load formulas.
  bool Prismatic = true;
};

// The beam of a load, or false when its loads are skipped: outside the
// job, tension-only in a job that has them switched on (when `threads`),
// or of zero length (it carries nothing).
bool LoadedBeam(const Job& job, const Results& results, std::int32_t beam, bool threads,
                TLoadedBeam& out) {
  // Tested first, because the beam number is used as an index from here on.
  if (beam < 1 || beam > job.BeamCount) return false;
  // Self weight passes false for `threads`, so a tension-only beam still carries its own weight.
  if (threads && job.ThreadBeamsOn) {
    const auto& t = job.BeamProps.ThreadBeams;
    if (ClampedIndex(beam - 1) < t.size() && t[ClampedIndex(beam - 1)].IsThread) return false;
  }
  out.Beam = beam;
  out.Geometry = LoadBeamGeometry2D(job, results, beam);
  // `out` is already partly filled when this returns false, so a caller may use it only after
  // true.
  if (out.Geometry.Length == 0.0) return false;
  out.Data = ElementData2D(job, results, beam, out.Geometry.Length);
  const auto& prismatic = job.BeamProps.Prismatic;
  // Prismatic is indexed by the beam number itself, ThreadBeams above by the number minus one. A
  // beam beyond the end of the list counts as prismatic.
  out.Prismatic = ClampedIndex(beam) >= prismatic.size() || prismatic[ClampedIndex(beam)];
  return true;
}

// An entry of 0 or more marks a beam on an elastic foundation. PrepareBeamPass2D must have run for
// the current job, otherwise the entries belong to an earlier state.
bool FoundationBeam(const Results& results, std::int32_t beam) {
  const auto& entries = results.Engine2D.BeamFoundationEntry;
  return ClampedIndex(beam) < entries.size() && entries[ClampedIndex(beam)] >= 0;
}

// The angle of a load from the beam axis, in radians.
double RelativeAngle(double degrees, bool global, const TBeamGeometry2D& g) {
  // A global load at 90 degrees on a beam that rises at 30 degrees stands at 60 degrees to the
  // beam: half of it acts along the axis and 0.866 of it across.
  return global ? degrees * RadiansPerDegree - g.Angle : degrees * RadiansPerDegree;
}

// Shared by self weight, distributed, block and arbitrary loads: the value runs linearly from q1
// at x1 to q2 at x2, and cos and sin of the angle split it into an axial and a transverse part.
void LinearLoad(const Job& job, Results& results, const TLoadedBeam& lb, std::int32_t c, double x1,
                double x2, double q1, double q2, double angle) {
  const double along = std::cos(angle), across = std::sin(angle);
  const TEndLoads2D local = lb.Prismatic
                                ? LinearLoadPrismatic2D(lb.Data, x1, x2, q1, q2, along, across)
                                : LinearLoadTapered2D(lb.Data, x1, x2, q1, q2, along, across);
  AddBeamEndLoads2D(job, results, lb.Geometry, lb.Beam, c, local);
}

// Walks the positions of the node order and copies the three entries of the node found there. Node
// 4 at position 2 is read from entries 9 to 11 and written to 3 to 5.
void SetNodalLoads(const Job& job, Results& results, std::size_t c) {
  // Cases without nodal loads keep their entries as allocated.
  if (c >= job.NodalLoadCounts.size() || job.NodalLoadCounts[c] <= 0) return;
  if (c >= job.NodalLoads.size()) return;
  const auto& loads = job.NodalLoads[c];
  // Without marks for the case the pointer stays null and every moment is scaled like a force.
  const std::vector<bool>* present =
      c < job.NodalLoadsPresent.size() ? &job.NodalLoadsPresent[c] : nullptr;
  const TNodeOrder& order = results.Engine2D.Renumbering.Order;
  const double f = job.NonLinearFactor;
  // With walls a frame node may stand at any position of the whole order.
  const std::int64_t positions = CalcNodeCount2D(job);
  for (std::int32_t p = 1; p <= positions; ++p) {
    const std::int32_t n =
        ClampedIndex(p) < order.NodeOrder.size() ? order.NodeOrder[ClampedIndex(p)] : 0;
    // Position without a frame node: a wall node has a number above NodeCount, and a missing order
    // entry gives 0.
    if (n < 1 || n > job.NodeCount) continue;
    const std::size_t base = 3 * ClampedIndex(n - 1);
    if (base + 2 >= loads.size()) continue;
    // The mark is read at the moment entry only; the two forces are scaled in any case.
    const bool plastic = present && base + 2 < present->size() && (*present)[base + 2];
    const std::int64_t dof = 3 * (p - 1);
    // These calls set the value rather than add to it, so they must run before any beam load is
    // added at the same position.
    SetNodeResult(job, results, c, dof, f * loads[base]);
    SetNodeResult(job, results, c, dof + 1, f * loads[base + 1]);
    SetNodeResult(job, results, c, dof + 2, plastic ? loads[base + 2] : f * loads[base + 2]);
  }
}

void AddSelfWeight(const Job& job, Results& results) {
  const double phi = job.GravityAngle * RadiansPerDegree;
  const double unit = SelfWeightUnitFactor(job.UnitSystem);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (FoundationBeam(results, b)) continue;
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, b, false, lb)) continue;
    const std::size_t row = ClampedIndex(b - 1);
    if (row >= job.BeamProps.PropertyRows.size()) continue;
    const PropertyRow& p = job.BeamProps.PropertyRows[row];
    const double perArea = job.NonLinearFactor * p[PropDensity] * job.GravityAccel * unit;
    const BeamSection2D section(p, lb.Prismatic);
    const double qI = perArea * section.AreaI();
    const double qJ = perArea * section.AreaJ();
    // The gravity angle is global, so the beam's own angle is taken off: at 270 degrees on a
    // horizontal beam the whole weight acts across the axis.
    LinearLoad(job, results, lb, 0, 0.0, lb.Geometry.Length, qI, qJ, phi - lb.Geometry.Angle);
  }
}

// Applies the factor to the two temperature values and not to the expansion term, which would
// otherwise bring it in twice.
void AddTemperatureLoads(const Job& job, Results& results, std::size_t c) {
  const TempBel2D& t = job.TemperatureLoads;
  if (c >= t.Beams.size() || c >= t.Values.size()) return;
  // Beams and values are separate lists, so the shorter one limits the count.
  const std::size_t count =
      LoadCount(job.TemperatureLoadCounts, c, std::min(t.Beams[c].size(), t.Values[c].size()));
  const double f = job.NonLinearFactor;
  for (std::size_t l = 0; l < count; ++l) {
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, t.Beams[c][l], true, lb)) continue;
    const auto& v = t.Values[c][l];
    // The third value is entered in units of 1e-5: 1.2 stands for 1.2e-5.
    const double alphaT = v[2] * 1e-5;
    const TEndLoads2D local = lb.Prismatic
                                  ? TemperatureLoadPrismatic2D(lb.Data, f * v[0], f * v[1], alphaT)
                                  : TemperatureLoadTapered2D(lb.Data, f * v[0], f * v[1], alphaT);
    AddBeamEndLoads2D(job, results, lb.Geometry, lb.Beam, static_cast<std::int32_t>(c), local);
  }
}

// Resolves each force into a part along the beam and a part across it before the end-load formula,
// which takes the place measured from end I.
void AddPointLoads(const Job& job, Results& results, std::size_t c) {
  if (c >= job.PointLoads.size()) return;
  const TStaafPuntBelasting& loads = job.PointLoads[c];
  const std::size_t count = LoadCount(job.PointLoadCounts, c, loads.size());
  for (std::size_t l = 0; l < count; ++l) {
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, loads.Beam[l], true, lb)) continue;
    const double p = job.NonLinearFactor * loads.Size[l];
    const double angle = RelativeAngle(loads.Angle[l], loads.Global[l], lb.Geometry);
    const double pa = p * std::cos(angle), pt = p * std::sin(angle);
    const double a = loads.Distance[l];
    const TEndLoads2D local = lb.Prismatic ? PointLoadPrismatic2D(lb.Data, a, pa, pt)
                                           : PointLoadTapered2D(lb.Data, a, pa, pt);
    AddBeamEndLoads2D(job, results, lb.Geometry, lb.Beam, static_cast<std::int32_t>(c), local);
  }
}

void AddDistributedLoads(const Job& job, Results& results, std::size_t c) {
  if (c >= job.DistributedLoads.size()) return;
  const TStaafVerdeeldeBelasting& loads = job.DistributedLoads[c];
  const std::size_t count = LoadCount(job.DistributedLoadCounts, c, loads.size());
  const double f = job.NonLinearFactor;
  for (std::size_t l = 0; l < count; ++l) {
    // Only this kind and the self weight leave out foundation beams; the other kinds still go
    // through the end-load formulas there.
    if (FoundationBeam(results, loads.Beam[l])) continue;
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, loads.Beam[l], true, lb)) continue;
    LinearLoad(job, results, lb, static_cast<std::int32_t>(c), 0.0, lb.Geometry.Length,
               f * loads.SizeI[l], f * loads.SizeJ[l],
               RelativeAngle(loads.Angle[l], loads.Global[l], lb.Geometry));
  }
}

void AddBlockLoads(const Job& job, Results& results, std::size_t c) {
  if (c >= job.BlockLoads.size()) return;
  const TStaafBlokBelasting& loads = job.BlockLoads[c];
  const std::size_t count = LoadCount(job.BlockLoadCounts, c, loads.size());
  const double f = job.NonLinearFactor;
  for (std::size_t l = 0; l < count; ++l) {
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, loads.Beam[l], true, lb)) continue;
    // The block covers DistanceLeft to DistanceRight only, each side with its own value.
    LinearLoad(job, results, lb, static_cast<std::int32_t>(c), loads.DistanceLeft[l],
               loads.DistanceRight[l], f * loads.SizeLeft[l], f * loads.SizeRight[l],
               RelativeAngle(loads.Angle[l], loads.Global[l], lb.Geometry));
  }
}

void AddMomentLoads(const Job& job, Results& results, std::size_t c) {
  if (c >= job.MomentLoads.size()) return;
  const TStaafMomentBelasting& loads = job.MomentLoads[c];
  const std::size_t count = LoadCount(job.MomentLoadCounts, c, loads.size());
  for (std::size_t l = 0; l < count; ++l) {
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, loads.Beam[l], true, lb)) continue;
    const bool plastic = l < loads.PlasticMark.size() && loads.PlasticMark[l];
    // With a factor of 1.5 an entered moment of 10 becomes 15, while a plastic moment of 10 stays
    // 10.
    const double m = plastic ? loads.Size[l] : job.NonLinearFactor * loads.Size[l];
    const double a = loads.Distance[l];
    const TEndLoads2D local =
        lb.Prismatic ? MomentLoadPrismatic2D(lb.Data, a, m) : MomentLoadTapered2D(lb.Data, a, m);
    AddBeamEndLoads2D(job, results, lb.Geometry, lb.Beam, static_cast<std::int32_t>(c), local);
  }
}

void AddTriangularLoads(const Job& job, Results& results, std::size_t c) {
  if (c >= job.TriangularLoads.size()) return;
  const TStaafDriehoekBelasting& loads = job.TriangularLoads[c];
  const std::size_t count = LoadCount(job.TriangularLoadCounts, c, loads.size());
  for (std::size_t l = 0; l < count; ++l) {
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, loads.Beam[l], true, lb)) continue;
    const double p = job.NonLinearFactor * loads.Size[l];
    const double angle = RelativeAngle(loads.Angle[l], loads.Global[l], lb.Geometry);
    const double along = std::cos(angle), across = std::sin(angle);
    const double a = loads.Distance[l];
    const TEndLoads2D local = lb.Prismatic ? TriangularLoadPrismatic2D(lb.Data, a, p, along, across)
                                           : TriangularLoadTapered2D(lb.Data, a, p, along, across);
    AddBeamEndLoads2D(job, results, lb.Geometry, lb.Beam, static_cast<std::int32_t>(c), local);
  }
}

// One arbitrary load per beam: the pairs joined in stored order, each
// segment a linear load of its own.
void AddArbitraryLoads(Job& job, Results& results, std::size_t c) {
  if (c >= job.ArbitraryLoadsPresent.size() || !job.ArbitraryLoadsPresent[c]) return;
  WilStaafBelTypN& arbitrary = job.ArbitraryLoads;
  if (arbitrary.Points.size() <= c) arbitrary.Points.resize(c + 1);
  if (arbitrary.Global.size() <= c) arbitrary.Global.resize(c + 1);
  // One row per beam is ensured before the loop, so the index b - 1 always exists. This resizing
  // is why the job is not const here.
  arbitrary.Points[c].resize(ClampedIndex(job.BeamCount));
  arbitrary.Global[c].resize(ClampedIndex(job.BeamCount));
  const double f = job.NonLinearFactor;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    // Row layout: entry 1 is the angle, then come up to ten pairs of place and value from entry 2
    // on.
    const std::array<double, 22>& row = arbitrary.Points[c][ClampedIndex(b - 1)];
    // The first pair always counts; the others when their place or value is set.
    std::size_t n = 1;
    // `n` is a count, and the segments below use pairs 0 to n - 1, so the set pairs must follow
    // each other without a gap.
    for (std::size_t i = 1; i < 10; ++i)
      if (row[2 + 2 * i] != 0.0 || row[3 + 2 * i] != 0.0) ++n;
    // A single pair spans no segment.
    if (n < 2) continue;
    TLoadedBeam lb;
    if (!LoadedBeam(job, results, b, true, lb)) continue;
    const double angle =
        RelativeAngle(row[1], arbitrary.Global[c][ClampedIndex(b - 1)], lb.Geometry);
    // Shorter segments are left out: on a beam of length 5 those below 0.0005. Two pairs at one
    // place thus make a jump in the load.
    const double shortest = lb.Geometry.Length / 10000.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const double x1 = row[2 + 2 * i], x2 = row[4 + 2 * i];
      if (std::abs(x2 - x1) < shortest) continue;
      LinearLoad(job, results, lb, static_cast<std::int32_t>(c), x1, x2, f * row[3 + 2 * i],
                 f * row[5 + 2 * i], angle);
    }
  }
}

}  // namespace

// The positions of the end nodes depend on the node order, so values taken before a renumbering
// must not be used after it.
TBeamGeometry2D LoadBeamGeometry2D(const Job& job, const Results& results, std::int32_t beam) {
  return GetBeamGeometry2D(job, results.Engine2D.Renumbering.Order, beam);
}

void EndLoadsToGlobal2D(const TBeamGeometry2D& g, const TEndLoads2D& local, double& xI, double& yI,
                        double& xJ, double& yJ) {
  // The end directions of the geometry already hold the roll turning:
  // (N c_roll - V s_roll) equals the turned pair taken along the beam.
  RotateLoadPair2D(local.NI, local.VI, g.EndCosI, g.EndSinI, xI, yI);
  // Each end is turned with its own direction, since a roll support may stand at one end only.
  RotateLoadPair2D(local.NJ, local.VJ, g.EndCosJ, g.EndSinJ, xJ, yJ);
}

void AddBeamEndLoads2D(const Job& job, Results& results, const TBeamGeometry2D& g,
                       std::int32_t beam, std::int32_t caseIndex, const TEndLoads2D& local) {
  double xI = 0.0, yI = 0.0, xJ = 0.0, yJ = 0.0;
  EndLoadsToGlobal2D(g, local, xI, yI, xJ, yJ);
  // The end moments go in unturned: a rotation in the plane is the same in every axis direction of
  // that plane.
  AddEquivalentEndLoads2D(job, results, beam, g.PosI, g.PosJ, caseIndex, xI, yI, local.MI, xJ, yJ,
                          local.MJ);
}

bool BuildLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui, bool Log) {
  // Must succeed before anything is assembled, as every load is stored by position.
  if (!OptimiseBandwidth(job, state.results.Engine2D.Renumbering, Log, ui)) return false;
  // Frame and wall nodes in one order: every node a triangle uses needs a
  // position, also a frame node that ends no beam.
  if (WallsInSystem2D(job)) {
    RenumberingData& numbering = state.results.Engine2D.Renumbering;
    WallNodeOrder2D(job, numbering.Order, numbering.OptimiseNumbering);
  }
  AssembleLoadVectors2D(job, state, ui, Log);
  return true;
}

void AssembleLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui, bool Log) {
  Results& results = state.results;
  TEngineState2D& e = results.Engine2D;
  // Allocated before the early return below, so the sets also exist for a job with influence lines
  // or without base cases.
  AllocBeamResultSets(job, results, ui);
  AllocKeptCopy(e.KeptEndLoads, results.BeamEndForces, ui);
  AllocKeptCopy(e.KeptEndLoadsEccentric, results.BeamEndForcesEccentric, ui);
  if (job.InfluenceLineCount > 0 || job.BaseCaseCount < 1) return;

  // The hinge codes and the foundation beams of the current job.
  PrepareBeamPass2D(job, results);
  // All cases get their nodal loads first, because setting them later would wipe out beam loads
  // already added.
  for (std::size_t c = 0; c < ClampedIndex(job.BaseCaseCount); ++c) SetNodalLoads(job, results, c);

  if (job.SelfWeight) {
    if (Log) ui.AppendLog(Text(2203));
    AddSelfWeight(job, results);
  }
  if (Log) ui.AppendLog(Text(2204));

  // The loop moves the job's current case along with `c`; the caller's value is put back
  // afterwards.
  const std::int32_t savedCase = job.LoadCaseIndex;
  for (std::size_t c = 0; c < ClampedIndex(job.BaseCaseCount); ++c) {
    job.LoadCaseIndex = static_cast<std::int32_t>(c);
    AddTemperatureLoads(job, results, c);
    AddPointLoads(job, results, c);
    AddDistributedLoads(job, results, c);
    AddBlockLoads(job, results, c);
    AddMomentLoads(job, results, c);
    AddTriangularLoads(job, results, c);
    AddArbitraryLoads(job, results, c);
  }
  job.LoadCaseIndex = savedCase;
}

}  // namespace quorv
