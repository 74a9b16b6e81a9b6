// The split of beams at plastic hinges found between their ends.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine2d/dof_numbering_2d.h"
#include "engine2d/plastic_hinges_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv {
namespace {

using HingeFlags = TEngineState2D::HingeFlags;

// Entry `to` of each array takes the value of entry `from`, where both exist.
template <typename... Vs>
void CopyEntry(std::int64_t from, std::int64_t to, Vs&... vs) {
  // Arrays may have different lengths, so an index outside one of them is skipped there without a
  // message. The target entry must therefore exist before the copy.
  auto one = [&](auto& v) {
    if (ClampedIndex(from) < v.size() && ClampedIndex(to) < v.size())
      v[ClampedIndex(to)] = v[ClampedIndex(from)];
  };
  (one(vs), ...);
}

// Every per-beam datum of beam h (1-based) given to beam j: sections,
// reinforcement, description, plastic data, the code-check, buckling and
// timber data and the tension-only switches.
void CopyBeamData(Job& job, std::int32_t h, std::int32_t j) {
  // SetBeamArrayLengths must have made room for beam j, or CopyEntry leaves it out. A per-beam
  // array added to the job needs a place in one of these lists, or a split beam's second part will
  // not inherit it.
  TStEig& p = job.BeamProps;
  const std::int64_t a = h - 1, b = j - 1;
  CopyEntry(a, b, p.PropertyRows, p.ReinforcementRows, p.BucklingResults, p.ThreadBeams,
            p.Descriptions, p.PlasticData, p.Moduli3D, p.StressLimits3D, p.BeamCheckFlags,
            p.ReinforcementCombinationNo, p.TimberMaterialKind, p.TimberServiceClass,
            p.TimberMaterialFactor, job.SectionCode3D);
  // These are kept by beam number.
  CopyEntry(h, j, p.Prismatic, p.AdjustedBeam, p.DesignChangeable);
  // The concrete flag: by beam number - 1 as its readers take it.
  CopyEntry(a, b, p.ConcreteBeam);
  auto& st = p.EC3SectionTypeFlags;
  CopyEntry(a, b, st.RectangularSolid, st.IOrH, st.CircularHollow, st.RectangularHollow, st.UShape,
            st.Undetermined);
  auto& sa = p.EC3StrongAxisFlags;
  CopyEntry(a, b, sa.RectangularHollow, sa.IOrH, sa.RectangularSolid, sa.UShape);
  auto& d = p.EC3SectionDimensions;
  CopyEntry(a, b, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius,
            d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius, d.RectWidth, d.RectHeight,
            d.CHSThickness, d.U1, d.U2, d.U3, d.U4, d.U5, d.U6, d.CentreOfGravity, d.ShearCentre);
  TKnikEnKip2D& k = job.Buckling2D;
  CopyEntry(a, b, k.BucklingRatioByProgram, k.TimberRectangularSection, k.TimberHardwood,
            k.BucklingRatioIn, k.BucklingRatioOut, k.InertiaOutOfPlane, k.TimberTorsionInertia,
            k.LateralBucklingRatio);
}

// Appends one entry to a load record of case lc, its count raised; the
// record keeps exactly the count.
template <typename Record>
std::size_t AppendEntry(std::vector<Record>& records, TBereik& counts, std::int32_t lc) {
  // Returns the index of the new entry: with a count of 3 the record is resized to 4, index 3 is
  // returned and the count becomes 4. Resizing can move the storage, so callers must take their
  // reference to the record after this call, not before.
  if (records.size() <= ClampedIndex(lc)) records.resize(ClampedIndex(lc) + 1);
  if (counts.size() <= ClampedIndex(lc)) counts.resize(ClampedIndex(lc) + 1, 0);
  std::int32_t& count = counts[ClampedIndex(lc)];
  count = std::max(count, 0);
  records[ClampedIndex(lc)].resize(ClampedIndex(count) + 1);
  return ClampedIndex(count++);
}

// The lesser of the count and the stored length; a negative count or a missing case gives 0.
template <typename Record>
std::int32_t CountOf(const std::vector<Record>& records, const TBereik& counts, std::int32_t lc) {
  if (ClampedIndex(lc) >= records.size() || ClampedIndex(lc) >= counts.size()) return 0;
  return std::min<std::int32_t>(std::max(counts[ClampedIndex(lc)], 0),
                                static_cast<std::int32_t>(records[ClampedIndex(lc)].size()));
}

void AppendDistributed(Job& job, std::int32_t lc, std::int32_t beam, double qI, double qJ,
                       double angle, bool global) {
  const std::size_t i = AppendEntry(job.DistributedLoads, job.DistributedLoadCounts, lc);
  // Taken only now, because AppendEntry may have moved the records.
  TStaafVerdeeldeBelasting& q = job.DistributedLoads[ClampedIndex(lc)];
  // The narrowing holds because InsertHingeNodes2D refuses to grow the job beyond MaxNodeCount
  // beams before any load is split.
  q.Beam[i] = static_cast<BeamNumber16>(beam);
  q.SizeI[i] = qI;
  q.SizeJ[i] = qJ;
  q.Angle[i] = angle;
  q.Global[i] = global;
}

void AppendBlock(Job& job, std::int32_t lc, std::int32_t beam, double a, double qa, double b,
                 double qb, double angle, bool global) {
  // A block of no length carries nothing.
  if (!(b > a)) return;
  const std::size_t i = AppendEntry(job.BlockLoads, job.BlockLoadCounts, lc);
  TStaafBlokBelasting& q = job.BlockLoads[ClampedIndex(lc)];
  q.Beam[i] = static_cast<BeamNumber16>(beam);
  q.DistanceLeft[i] = a;
  q.SizeLeft[i] = qa;
  q.DistanceRight[i] = b;
  q.SizeRight[i] = qb;
  q.Angle[i] = angle;
  q.Global[i] = global;
}

// The loads of beam h in case lc shared out between h (0 .. d) and the new
// beam j (d .. L).
void SplitLoads(Job& job, std::int32_t lc, std::int32_t h, std::int32_t j, double d, double L,
                bool plasticAtJ, double plasticMomentJ) {
  const auto beamIs = [h](BeamNumber16 b) { return b == h; };

  {
    // Read once, so the entries appended for j during the loop are not visited.
    const std::int32_t count = CountOf(job.DistributedLoads, job.DistributedLoadCounts, lc);
    for (std::int32_t i = 0; i < count; ++i) {
      // Taken anew in every pass, since appending can move the records.
      TStaafVerdeeldeBelasting& q = job.DistributedLoads[ClampedIndex(lc)];
      if (!beamIs(q.Beam[ClampedIndex(i)])) continue;
      const double qI = q.SizeI[ClampedIndex(i)], qJ = q.SizeJ[ClampedIndex(i)];
      // With L = 10, d = 4 and values 2 and 7 the value at the split is 4: h then carries 2 to 4
      // and j carries 4 to 7.
      const double qd = qI + (qJ - qI) * d / L;
      const double angle = q.Angle[ClampedIndex(i)];
      const bool global = q.Global[ClampedIndex(i)];
      q.SizeJ[ClampedIndex(i)] = qd;
      AppendDistributed(job, lc, j, qd, qJ, angle, global);
    }
  }
  if (ClampedIndex(lc) < job.MomentLoads.size()) {
    TStaafMomentBelasting& m = job.MomentLoads[ClampedIndex(lc)];
    const std::int32_t count = CountOf(job.MomentLoads, job.MomentLoadCounts, lc);
    for (std::int32_t i = 0; i < count; ++i) {
      if (!beamIs(m.Beam[ClampedIndex(i)])) continue;
      const double a = m.Distance[ClampedIndex(i)];
      // Plastic moments sit at beam ends. The one at distance L goes to the new beam; one at
      // distance 0 stays on h.
      if (m.PlasticMark[ClampedIndex(i)]) {
        // The plastic moment of the old end J now acts at the new beam's end J.
        if (a != L) continue;
        m.Beam[ClampedIndex(i)] = static_cast<BeamNumber16>(j);
        m.Distance[ClampedIndex(i)] = L - d;
        // When the old end J is a plastic hinge, its current plastic moment replaces the stored
        // size.
        if (plasticAtJ) m.Size[ClampedIndex(i)] = plasticMomentJ;
      } else if (a > d) {
        // A moment exactly at the split stays on h, at its new end J; only one beyond it moves.
        // With d = 4 a moment at 6 ends up at 2 on j.
        m.Beam[ClampedIndex(i)] = static_cast<BeamNumber16>(j);
        m.Distance[ClampedIndex(i)] = a - d;
      }
    }
  }
  if (ClampedIndex(lc) < job.PointLoads.size()) {
    TStaafPuntBelasting& p = job.PointLoads[ClampedIndex(lc)];
    const std::int32_t count = CountOf(job.PointLoads, job.PointLoadCounts, lc);
    // As with moments, a force exactly at the split stays on h, so it is counted once.
    for (std::int32_t i = 0; i < count; ++i)
      if (beamIs(p.Beam[ClampedIndex(i)]) && p.Distance[ClampedIndex(i)] > d) {
        p.Beam[ClampedIndex(i)] = static_cast<BeamNumber16>(j);
        p.Distance[ClampedIndex(i)] -= d;
      }
  }
  {
    const std::int32_t count = CountOf(job.BlockLoads, job.BlockLoadCounts, lc);
    for (std::int32_t i = 0; i < count; ++i) {
      TStaafBlokBelasting& q = job.BlockLoads[ClampedIndex(lc)];
      if (!beamIs(q.Beam[ClampedIndex(i)])) continue;
      const double a = q.DistanceLeft[ClampedIndex(i)], b = q.DistanceRight[ClampedIndex(i)];
      const double qa = q.SizeLeft[ClampedIndex(i)], qb = q.SizeRight[ClampedIndex(i)];
      // Three cases: the block lies wholly beyond the split and moves, the split cuts it, or it
      // ends before the split and stays as it is.
      if (d < a) {
        q.Beam[ClampedIndex(i)] = static_cast<BeamNumber16>(j);
        q.DistanceLeft[ClampedIndex(i)] = a - d;
        q.DistanceRight[ClampedIndex(i)] = b - d;
      } else if (d <= b) {
        // The slope of the block; the test avoids a division by zero for a block without length.
        const double s = b == a ? 0.0 : (qb - qa) / (b - a);
        // A block from 2 to 8 with values 1 to 7, cut at 5, has slope 1 and value 4 there: h keeps
        // 2 to 5 with 1 to 4, and j gets 0 to 3 with 4 to 7.
        const double qd = qa + s * (d - a);
        q.DistanceRight[ClampedIndex(i)] = d;
        q.SizeRight[ClampedIndex(i)] = qd;
        const double angle = q.Angle[ClampedIndex(i)];
        const bool global = q.Global[ClampedIndex(i)];
        AppendBlock(job, lc, j, 0.0, qd, b - d, qb, angle, global);
      }
    }
  }
  if (ClampedIndex(lc) < job.TriangularLoads.size()) {
    // A cut triangle is replaced by distributed and block loads. This must come after those two
    // kinds have been split, or the pieces appended for h would be cut a second time.
    std::int32_t count = CountOf(job.TriangularLoads, job.TriangularLoadCounts, lc);
    for (std::int32_t i = 0; i < count;) {
      TStaafDriehoekBelasting& t = job.TriangularLoads[ClampedIndex(lc)];
      if (!beamIs(t.Beam[ClampedIndex(i)])) {
        ++i;
        continue;
      }
      const double a = t.Distance[ClampedIndex(i)], q = t.Size[ClampedIndex(i)],
                   angle = t.Angle[ClampedIndex(i)];
      const bool global = t.Global[ClampedIndex(i)];
      // The split lies on the rising side or at the peak. With L = 10, a peak of 12 at 6 and d =
      // 3, h gets 0 to 6 over its length, and j gets a block from 0 to 3 with 6 to 12 and one from
      // 3 to 7 with 12 to 0.
      if (d <= a && a > 0.0) {
        AppendDistributed(job, lc, h, 0.0, q * d / a, angle, global);
        // Split exactly at the peak: the falling side fills the new beam, so one distributed load
        // is enough.
        if (d == a) {
          AppendDistributed(job, lc, j, q, 0.0, angle, global);
        } else {
          AppendBlock(job, lc, j, 0.0, q * d / a, a - d, q, angle, global);
          AppendBlock(job, lc, j, a - d, q, L - d, 0.0, angle, global);
        }
      } else {
        const double qd = a == L ? 0.0 : q * (d - L) / (a - L);
        AppendDistributed(job, lc, j, qd, 0.0, angle, global);
        AppendBlock(job, lc, h, 0.0, 0.0, a, q, angle, global);
        AppendBlock(job, lc, h, a, q, d, qd, angle, global);
      }
      // The entry that takes this one's place is examined next.
      TStaafDriehoekBelasting& tr = job.TriangularLoads[ClampedIndex(lc)];
      // The fields are parallel arrays, so the same place is erased from each. The index is not
      // raised, because the next load has moved into it.
      const auto at = static_cast<std::ptrdiff_t>(i);
      tr.Beam.erase(tr.Beam.begin() + at);
      tr.Distance.erase(tr.Distance.begin() + at);
      tr.Size.erase(tr.Size.begin() + at);
      tr.Angle.erase(tr.Angle.begin() + at);
      tr.Global.erase(tr.Global.begin() + at);
      --count;
      job.TriangularLoadCounts[ClampedIndex(lc)] = count;
      tr.resize(ClampedIndex(count));
    }
  }
  if (ClampedIndex(lc) < job.TemperatureLoads.Beams.size() &&
      ClampedIndex(lc) < job.TemperatureLoadCounts.size()) {
    const std::int32_t count = std::min<std::int32_t>(
        std::max(job.TemperatureLoadCounts[ClampedIndex(lc)], 0),
        static_cast<std::int32_t>(job.TemperatureLoads.Beams[ClampedIndex(lc)].size()));
    // Cuts the record to its count first, so that new entries follow directly after the counted
    // ones.
    job.TemperatureLoads.resizeLoads(ClampedIndex(lc), ClampedIndex(count));
    for (std::int32_t i = 0; i < count; ++i) {
      if (!beamIs(job.TemperatureLoads.Beams[ClampedIndex(lc)][ClampedIndex(i)])) continue;
      // Copied before the lists are resized. A temperature load holds for the whole beam, so both
      // parts carry the same values.
      const std::array<double, 3> values =
          job.TemperatureLoads.Values[ClampedIndex(lc)][ClampedIndex(i)];
      std::int32_t& n = job.TemperatureLoadCounts[ClampedIndex(lc)];
      job.TemperatureLoads.resizeLoads(ClampedIndex(lc), ClampedIndex(n) + 1);
      job.TemperatureLoads.Beams[ClampedIndex(lc)][ClampedIndex(n)] = static_cast<BeamNumber16>(j);
      job.TemperatureLoads.Values[ClampedIndex(lc)][ClampedIndex(n)] = values;
      ++n;
    }
  }
  const bool arbitrary = ClampedIndex(lc) < job.ArbitraryLoadsPresent.size() &&
                         job.ArbitraryLoadsPresent[ClampedIndex(lc)];
  // The load is split only when the row of the new beam exists; no row is added here, so the
  // reference to row h stays valid.
  if (arbitrary && ClampedIndex(lc) < job.ArbitraryLoads.Points.size() &&
      ClampedIndex(j - 1) < job.ArbitraryLoads.Points[ClampedIndex(lc)].size()) {
    auto& rows = job.ArbitraryLoads.Points[ClampedIndex(lc)];
    auto& globals = job.ArbitraryLoads.Global[ClampedIndex(lc)];
    std::array<double, 22>& from = rows[ClampedIndex(h - 1)];
    std::array<double, 22> to{};
    to[1] = from[1];
    if (ClampedIndex(j - 1) < globals.size() && ClampedIndex(h - 1) < globals.size())
      globals[ClampedIndex(j - 1)] = globals[ClampedIndex(h - 1)];
    // The counted points: the first always, the others where set.
    std::vector<std::array<double, 2>> points;
    // Unset pairs are left out, so the rows written below have no gaps, as AddArbitraryLoads
    // expects.
    for (int k = 0; k < 10; ++k) {
      const double x = from[ClampedIndex(2 + 2 * k)], v = from[ClampedIndex(3 + 2 * k)];
      if (k == 0 || x != 0.0 || v != 0.0) points.push_back({x, v});
    }
    if (!points.empty() && points.back()[0] > d) {
      // The value at d from the polyline; before its first point the first
      // point's value.
      double vd = points.front()[1];
      // For points (0, 2), (4, 6) and (10, 0) and d = 7 the value at the split is 3: h gets (0,
      // 2), (4, 6), (7, 3) and j gets (0, 3), (3, 0).
      for (std::size_t k = 1; k < points.size(); ++k)
        if (points[k - 1][0] <= d && d <= points[k][0]) {
          const double dx = points[k][0] - points[k - 1][0];
          vd = dx == 0.0 ? points[k][1]
                         : points[k - 1][1] + (points[k][1] - points[k - 1][1]) *
                                                  (d - points[k - 1][0]) / dx;
          break;
        }
      // A load that starts beyond d moves whole: the new beam carries
      // nothing between the split and its first point.
      std::vector<std::array<double, 2>> first, second;
      if (points.front()[0] <= d) second.push_back({0.0, vd});
      for (const auto& pt : points) {
        // A point exactly at d goes to neither list, since the pair made from `vd` takes its
        // place.
        if (pt[0] < d) first.push_back(pt);
        if (pt[0] > d) second.push_back({pt[0] - d, pt[1]});
      }
      // Closes the part on h at the split; with no point before d the row of h becomes empty of
      // pairs.
      if (!first.empty()) first.push_back({d, vd});
      std::array<double, 22> kept{};
      kept[1] = from[1];
      auto write = [](std::array<double, 22>& row, const std::vector<std::array<double, 2>>& pts) {
        // Ten pairs always suffice: the last point lies beyond d, so at most nine stay on h
        // besides the closing pair, and j gets an opening pair only when at least one point is not
        // beyond d.
        for (std::size_t k = 0; k < pts.size() && k < 10; ++k) {
          row[2 + 2 * k] = pts[k][0];
          row[3 + 2 * k] = pts[k][1];
        }
      };
      write(kept, first);
      write(to, second);
      // The whole row is replaced, so no old pair beyond the split is left behind.
      from = kept;
      rows[ClampedIndex(j - 1)] = to;
    }
  }
}

}  // namespace

// Works in steps: check all input, measure the splits on the uncut beams, grow every array, cut
// beam by beam, renumber wall nodes, then add the plastic moments and recount. The splits are
// measured once at the start, so a beam may occur only once in `hinges`. False is returned before
// the job has been changed.
bool InsertHingeNodes2D(Job& job, ProgramState& state, const std::vector<TInsideHinge2D>& hinges) {
  TEngineState2D& e = state.results.Engine2D;
  // FailureBaseCase counts from 1, the load records from 0.
  const std::int32_t lc = job.FailureBaseCase - 1;
  const auto H = static_cast<std::int32_t>(hinges.size());
  if (H == 0) return true;
  // Node and beam numbers are 16 bits in the model and in the load records.
  if (lc < 0 || lc >= job.BaseCaseCount || std::int64_t{job.NodeCount} + H > MaxNodeCount ||
      std::int64_t{job.BeamCount} + H > MaxNodeCount)
    return false;
  // All hinges are tested before the first change, so a refused list leaves no half-cut frame.
  for (const TInsideHinge2D& hinge : hinges)
    if (hinge.Beam < 1 || hinge.Beam > job.BeamCount) return false;

  // Where each beam is split, from the geometry before the growth.
  struct Split {
    double X = 0.0, Y = 0.0, D = 0.0, L = 0.0;
  };
  std::vector<Split> splits;
  for (const TInsideHinge2D& hinge : hinges) {
    const TBeamGeometry2D g = GetBeamGeometry2D(job, e.Renumbering.Order, hinge.Beam);
    Split s;
    s.L = std::hypot(g.XJ - g.XI, g.YJ - g.YI);
    // Avoids a division by zero; the loads of a beam without length are not split either.
    if (s.L != 0.0) {
      // From (0, 0) to (6, 8) the length is 10, so a hinge at distance 5 lies at (3, 4).
      s.X = g.XI + hinge.Distance / s.L * (g.XJ - g.XI);
      s.Y = g.YI + hinge.Distance / s.L * (g.YJ - g.YI);
    }
    s.D = std::hypot(s.X - g.XI, s.Y - g.YI);
    splits.push_back(s);
  }

  // The counts before the growth: new numbers follow them, and the wall nodes started right after
  // nodes0.
  const std::int32_t nodes0 = job.NodeCount, beams0 = job.BeamCount;
  // Merged wall meshes keep their own nodes after the frame's: the new
  // frame nodes go in before them and the walls' node numbers move up.
  const bool walls = CalcNodeCount2D(job) > nodes0;
  // Set aside before the node arrays are resized, because the new frame nodes take over the places
  // where the wall nodes stood.
  std::vector<std::array<double, 3>> wallCoords;
  if (walls)
    wallCoords.assign(job.NodeCoords.begin() + nodes0, job.NodeCoords.begin() + job.WallNodeCount);
  // The counts are raised first, as the three length routines get nothing but the job to size
  // from.
  job.NodeCount += H;
  job.BeamCount += H;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // The free marker in every direction: a new node has no support of its own.
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  job.CalcSupports.resize(ClampedIndex(job.NodeCount) + 1, freeRow);
  if (!job.CalcRollAngle.empty())
    job.CalcRollAngle.resize(ClampedIndex(job.NodeCount) + 1, FreeMarker);

  const std::size_t beams = ClampedIndex(job.BeamCount);
  e.PlasticHingeState.resize(beams + 1);
  for (auto* v : {&e.PlasticMomentI, &e.PlasticMomentJ, &e.EndNormalI, &e.EndNormalJ,
                  &e.EndShearJ, &e.EndMomentI, &e.EndMomentJ})
    v->resize(beams, 0.0);
  // Beams not yet saved get their current end stiffness. This has to happen before the loop below
  // changes the stiffness at end J of the cut beams.
  if (e.SavedEndStiffness2D.size() < ClampedIndex(beams0))
    for (std::int32_t b = static_cast<std::int32_t>(e.SavedEndStiffness2D.size()) + 1; b <= beams0;
         ++b) {
      const TBeamEndStiffness2D& c = job.BeamEndStiffness2D[ClampedIndex(b - 1)];
      e.SavedEndStiffness2D.push_back({c.FlexuralI, 0.0, c.FlexuralJ, 0.0});
    }
  e.SavedEndStiffness2D.resize(beams + 1, {0.0, 0.0, 0.0, 0.0});
  e.AllHingedNodes.resize(ClampedIndex(job.NodeCount), false);
  // Three entries per node, two forces and a moment, and one extra.
  const std::size_t row = 3 * ClampedIndex(job.NodeCount) + 1;
  if (e.SavedFailureCaseLoads.size() < ClampedIndex(job.BaseCaseCount) + 1)
    e.SavedFailureCaseLoads.resize(ClampedIndex(job.BaseCaseCount) + 1);
  // Existing values keep their index, because new nodes are numbered after the old frame nodes.
  for (auto& loads : e.SavedFailureCaseLoads) loads.resize(row, 0.0);
  e.InsideHingeTotal += H;

  // Collected here and added as moment loads after the loop, so SplitLoads never meets them.
  std::vector<std::pair<std::int32_t, double>> newBeamHingeMoments;
  for (std::int32_t k = 0; k < H; ++k) {
    const TInsideHinge2D& hinge = hinges[ClampedIndex(k)];
    const Split& s = splits[ClampedIndex(k)];
    // With 10 beams and 8 nodes, two hinges give beam 11 with node 9 and beam 12 with node 10.
    const std::int32_t h = hinge.Beam, j = beams0 + k + 1, n = nodes0 + k + 1;
    const std::size_t rh = ClampedIndex(h - 1), rj = ClampedIndex(j - 1);

    // The new node: free, where the hinge is.
    job.NodeSupports[ClampedIndex(n)] = freeRow;
    job.CalcSupports[ClampedIndex(n)] = freeRow;
    // Supports and roll angle are indexed by node number, the roll flag and the coordinates by
    // node number minus one.
    job.NodeRollSupport[ClampedIndex(n - 1)] = false;
    job.NodeRollAngle[ClampedIndex(n)] = FreeMarker;
    job.NodeCoords[ClampedIndex(n - 1)] = {s.X, s.Y, 0.0};
    job.DeviatedCoords[ClampedIndex(n - 1)] = {s.X, s.Y};

    // Copied while h still has its full data: the heights at the split are adapted on both beams
    // further down.
    CopyBeamData(job, h, j);
    TBeamEndStiffness2D& ch = job.BeamEndStiffness2D[rh];
    TBeamEndStiffness2D& cj = job.BeamEndStiffness2D[rj];
    cj = {0.0, FreeMarker, ch.FlexuralJ, ch.AxialJ, false, ch.ReconnectedJ, true, ch.PlasticHingeJ};
    HingeFlags& fh = e.PlasticHingeState[rh];
    HingeFlags& fj = e.PlasticHingeState[rj];
    fj = {};
    // The new beam begins at the hinge and takes over the hinge state of the old end J.
    fj.HingeAtI = true;
    fj.HingeAtJ = fh.HingeAtJ;
    fj.NodeMomentAtJ = fh.NodeMomentAtJ;
    // The saved stiffness of the old end J moves along, so a later look at the new beam finds the
    // entered value and not the current one.
    const double enteredJ = rh < e.SavedEndStiffness2D.size() ? e.SavedEndStiffness2D[rh][2] : 0.0;
    e.SavedEndStiffness2D[rj] = {0.0, FreeMarker, enteredJ, FreeMarker};
    // End J of h is now the new node, so its own hinge and release marks are cleared; HingeInside
    // records that the beam was cut.
    ch.PlasticHingeJ = false;
    ch.ReconnectedJ = false;
    ch.FlexuralJ = ch.AxialJ = FreeMarker;
    fh.HingeAtJ = false;
    fh.HingeInside = true;
    fh.NodeMomentAtJ = false;

    // Kept before it is overwritten: beam 3 from node 2 to 5, cut at node 9, becomes 2 to 9, and
    // the new beam runs from 9 to 5.
    const NodeNumber oldJ = job.BeamNodes[rh][1];
    job.BeamNodes[rh][1] = static_cast<NodeNumber>(n);
    job.BeamNodes[rj] = {static_cast<NodeNumber>(n), oldJ};

    // The new beam takes the offset of the old end J; the split point is
    // on the line between the offset ends, so the first part has none there.
    job.BeamEccentricities[rj] = {0.0, 0.0, job.BeamEccentricities[rh][2],
                                  job.BeamEccentricities[rh][3], 0.0, 0.0};
    job.BeamEccentricities[rh][2] = job.BeamEccentricities[rh][3] = 0.0;

    // A tapered beam's parts meet at the height of the split.
    const bool prismatic = ClampedIndex(h) >= job.BeamProps.Prismatic.size() ||
                           job.BeamProps.Prismatic[ClampedIndex(h)];
    if (!prismatic && s.L > 0.0) {
      PropertyRow& ph = job.BeamProps.PropertyRows[rh];
      PropertyRow& pj = job.BeamProps.PropertyRows[rj];
      // Measured with the uncut length and before either row changes. Both beams then get this
      // height at their shared end, while the outer ends keep theirs.
      const double hd = BeamSection2D(ph, false, s.L).Height(s.D);
      ph[PropVj] = hd;
      pj[PropVi] = hd;
    }
    // A beam on an elastic foundation: both parts are.
    for (std::int32_t f = 0;
         f < job.SpringBeamCount && ClampedIndex(f) < job.SpringBeams.Beams.size(); ++f)
      if (job.SpringBeams.Beams[ClampedIndex(f)] == h) {
        // Taken out before the resize, which can move the list.
        const auto modulus = job.SpringBeams.Moduli[ClampedIndex(f)];
        ++job.SpringBeamCount;
        job.SpringBeams.resize(ClampedIndex(job.SpringBeamCount));
        job.SpringBeams.Beams[ClampedIndex(job.SpringBeamCount - 1)] = j;
        job.SpringBeams.Moduli[ClampedIndex(job.SpringBeamCount - 1)] = modulus;
        // The count has just grown, and the new entry needs no visit.
        break;
      }

    // The hinge: its plastic moment on the new beam's end I, the reaction
    // on the new node, also in the copy the passes restore the moments from.
    newBeamHingeMoments.emplace_back(j, -hinge.Moment);
    // Beam end and node get equal and opposite moments, so together they add nothing to the outer
    // load.
    e.PlasticMomentI[rj] = -hinge.Moment;
    e.PlasticMomentJ[rj] = e.PlasticMomentJ[rh];
    // Kept for SplitLoads, because the value on h is cleared on the next line: its end J is no
    // longer the old end.
    const double plasticJ = e.PlasticMomentJ[rh];
    e.PlasticMomentJ[rh] = 0.0;
    // For node 9 the moment is entry 26; its two forces are entries 24 and 25.
    const std::size_t m = 3 * ClampedIndex(n - 1) + 2;
    job.NodalLoads[ClampedIndex(lc)][m] = hinge.Moment;
    // The mark makes SetNodalLoads leave this moment out of the load factor, just as PlasticMark
    // does for the beam side.
    job.NodalLoadsPresent[ClampedIndex(lc)][m] = true;
    e.SavedFailureCaseLoads[ClampedIndex(lc)][m - 2] = 0.0;
    e.SavedFailureCaseLoads[ClampedIndex(lc)][m - 1] = 0.0;
    e.SavedFailureCaseLoads[ClampedIndex(lc)][m] = hinge.Moment;

    // Runs after the node and hinge data are settled, since it needs the hinge state that end J of
    // the new beam has taken over.
    if (s.L > 0.0) SplitLoads(job, lc, h, j, s.D, s.L, fj.HingeAtJ, plasticJ);
  }

  if (walls) {
    // Cut back to the frame nodes, so that the wall nodes follow directly after the new ones.
    job.NodeCoords.resize(ClampedIndex(job.NodeCount));
    job.NodeCoords.insert(job.NodeCoords.end(), wallCoords.begin(), wallCoords.end());
    job.NodeCoords.push_back({0.0, 0.0, 0.0});
    for (auto& total : job.WallNodesTotal) {
      // Triangle nodes count from 0, so numbers from nodes0 on are wall nodes. With 8 old nodes
      // and 2 hinges, 8 becomes 10 while frame node 7 stays.
      for (auto& triangle : total.TriangleNodes)
        for (auto& node : triangle)
          if (node >= nodes0) node += H;
      total.Count += H;
    }
    job.WallNodeCount += H;
  }

  // Made anew only now, when the end stiffness of all cut beams is final.
  ListBeamEndReleases2D(job);
  for (const auto& [beam, moment] : newBeamHingeMoments) {
    const std::size_t i = AppendEntry(job.MomentLoads, job.MomentLoadCounts, lc);
    TStaafMomentBelasting& ml = job.MomentLoads[ClampedIndex(lc)];
    ml.Beam[i] = static_cast<BeamNumber16>(beam);
    ml.Distance[i] = 0.0;
    ml.Size[i] = moment;
    ml.PlasticMark[i] = true;
  }
  // The new node moments must be counted, because SetNodalLoads passes over a case whose count is
  // 0.
  CountNodalLoads2D(job, lc);
  // Taken after the counts have grown; the added displacement entries start at zero.
  const std::size_t positions = ClampedIndex(DofCount2D(job)) + 1;
  for (auto& d : e.Displacements2D) d.resize(positions, 0.0);
  if (ClampedIndex(lc) < e.PreviousDisplacements2D.size())
    e.PreviousDisplacements2D[ClampedIndex(lc)].resize(positions, 0.0);
  return true;
}

}  // namespace quorv
