/*
 * Forms the design moment and shear lines of a concrete beam over the run of beams it belongs to,
 * finds the reinforcement place by place and writes the headings of the report tables.
 * ReinforcementChain3D gives the ordered run; ComputeDeflectionLine3D strings the lines of its
 * beams together, shifts and cuts them as one member and hands back the asked beam's part. Such
 * lines can go in through TReinforcementInputs3D, on which ComputeReinforcementAtPlace3D runs the
 * section routine about y and then z. The result arrays must be sized before that call. The
 * biaxial factor is stored per place; nothing here multiplies the moments by it.
 */
#include "design/reinforcement_lines_3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/moment_line_shift.h"
#include "engine3d/beam_result_services_3d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/rich_text.h"

namespace quorv {

namespace {

// Columns of a beam's reinforcement row.
enum : std::size_t {
  RowWidth = 0,
  RowCoverLeft,
  RowCoverRight,
  RowHeight,
  RowCoverAbove,
  RowCoverUnder,
  RowConcrete,
  RowSteel
};

// Beam numbers start at 1 and rows at 0, so beam 1 reads row 0. Null for a beam outside the job or
// past the stored rows; the pointer leads into the job and is good only while its rows stay
// unchanged.
const ReinforcementRow* ReinforcementRowOf(const Job& job, std::int32_t beam) {
  const auto& rows = job.BeamProps.ReinforcementRows;
  if (beam < 1 || beam > job.BeamCount || ClampedIndex(beam - 1) >= rows.size()) return nullptr;
  return &rows[ClampedIndex(beam - 1)];
}

// The section of one bending plane: about y the height with the covers
// above and under, about z the width with the covers left and right; the
// first cover belongs to a positive moment.
struct Plane {
  double Depth = 0.0, CoverPositive = 0.0, CoverNegative = 0.0;
  // The effective depth for the sign of the moment; a moment of exactly 0 takes the negative
  // side's cover. A depth of 0 stands for "no usable section": with Depth 500 and a cover of 520
  // the difference of -20 becomes 0, and callers test for that.
  double Lever(double moment) const {
    const double d = Depth - (moment > 0.0 ? CoverPositive : CoverNegative);
    return std::isfinite(d) && d > 0.0 ? d : 0.0;
  }
};

Plane PlaneOf(const ReinforcementRow& row, bool aboutY) {
  if (aboutY) return {row[RowHeight], row[RowCoverAbove], row[RowCoverUnder]};
  return {row[RowWidth], row[RowCoverLeft], row[RowCoverRight]};
}

// In the job's length unit, between the beam's end coordinates. A beam whose ends cannot be read
// has length 0 and so a step of 0 in the chain.
double ChainBeamLength3D(const Job& job, std::int32_t beam) {
  TBeamEnds3D e;
  if (!GetBeamEnds3D(job, beam, e)) return 0.0;
  return std::hypot(e.XJ - e.XI, e.YJ - e.YI, e.ZJ - e.ZI);
}

// Only the number that is in use is compared, the base case or the combination, so a leftover
// value in the other one does not cause a miss.
bool SameCase(const TShiftedChainCache3D::Entry& e, const std::vector<std::int32_t>& chain,
              bool axisY, const WorkValues& w) {
  return e.Chain == chain && e.AxisY == axisY && e.ShowBaseCases == w.ShowBaseCases &&
         (w.ShowBaseCases ? e.ShownBaseCase == w.ShownBaseCase
                          : e.ShownCombination == w.ShownCombination) &&
         e.ShownFactor == w.ShownFactor;
}

// The cache is kept for one set of results and one interval count.
void Settle(TShiftedChainCache3D& cache, const Job& job, const Results& results,
            const TBeamEvaluation3D& state) {
  const TBeamStoreFill3D& fill = state.StoreFill;
  // Job and results are compared by address, so changed contents at the same address are noticed
  // only through the fill's values. The interval count belongs to the key because it sets the
  // length of each beam's part in the stored lines.
  if (cache.ForJob == &job && cache.ForResults == &results && cache.Version == fill.Version &&
      cache.Count == fill.Count && cache.EarthquakeFromCombined == fill.EarthquakeFromCombined &&
      cache.Places == state.DivisionCount)
    return;
  cache.ForJob = &job;
  cache.ForResults = &results;
  cache.Version = fill.Version;
  cache.Count = fill.Count;
  cache.EarthquakeFromCombined = fill.EarthquakeFromCombined;
  cache.Places = state.DivisionCount;
  // Only the entries go; the scratch state and the Formed counter live on.
  cache.Entries.clear();
}

}  // namespace

std::vector<std::int32_t> ReinforcementChain3D(const Job& job, std::int32_t Beam) {
  std::vector<std::int32_t> chain =
      ReinforcementRun(job.BeamProps.ReinforcementCombinationNo, job.BeamCount, Beam);
  if (chain.size() < 2) return chain;
  // Along the line by the node-I ends (X and Y only): the entry in front
  // keeps its place unless the other one starts before it, "before" taken
  // in the direction of the front entry's node numbering.
  std::vector<TBeamEnds3D> ends(chain.size());
  // The ends are kept parallel to the chain, and both are swapped together below, so that the
  // coordinates are read only once per beam.
  for (std::size_t i = 0; i < chain.size(); ++i) GetBeamEnds3D(job, chain[i], ends[i]);
  for (std::size_t i = 0; i + 1 < chain.size(); ++i)
    for (std::size_t g = chain.size() - 1; g > i; --g) {
      const TBeamEnds3D& a = ends[i];
      const TBeamEnds3D& b = ends[g];
      const bool swap = a.NodeI < a.NodeJ ? (b.XI < a.XI || b.YI < a.YI)
                                          : (b.XI > a.XI || b.YI > a.YI);
      if (swap) {
        std::swap(chain[i], chain[g]);
        std::swap(ends[i], ends[g]);
      }
    }
  return chain;
}

bool ReinforcementRowUsable3D(const Job& job, std::int32_t Beam) {
  const ReinforcementRow* row = ReinforcementRowOf(job, Beam);
  if (row == nullptr) return false;
  // The strengths in the row are covered too: one value that is not finite refuses the whole row,
  // even in a column the caller does not use.
  for (const double v : *row)
    if (!std::isfinite(v)) return false;
  if (!((*row)[RowWidth] > 0.0) || !((*row)[RowHeight] > 0.0)) return false;
  // Both signs of the moment are tried in both planes, because any place may need either cover.
  // Height 500 with covers 40 and 510 is refused, although a positive moment alone would have a
  // depth of 460.
  for (const bool y : {true, false}) {
    const Plane p = PlaneOf(*row, y);
    if (!(p.Lever(1.0) > 0.0) || !(p.Lever(-1.0) > 0.0)) return false;
  }
  return true;
}

bool ComputeDeflectionLine3D(const Job& job, const Results& results,
                             const TBeamEvaluation3D& state, UserInterface& ui,
                             std::int32_t Beam, const TKrachtsverdeling& Moment,
                             const TKrachtsverdeling& Shear, double BeamLength, double Depth,
                             double CoverPositive, double CoverNegative, bool AxisY,
                             TShiftedLines3D& out, TShiftedChainCache3D* cache) {
  const std::int32_t n = state.DivisionCount;
  if (Beam < 1 || Beam > job.BeamCount || n < 1) return false;
  const std::size_t places = ClampedIndex(n) + 1;
  if (Moment.size() < places || Shear.size() < places) return false;

  const std::vector<std::int32_t> chain = ReinforcementChain3D(job, Beam);
  const bool single = chain.size() < 2;
  // Checked before any beam is evaluated, since the loop below dereferences the rows of the other
  // beams. The asked beam may lack a row: its moment plane comes in as arguments, and without a
  // row its shear is left uncut.
  if (!single)
    for (const std::int32_t b : chain)
      if (b != Beam && ReinforcementRowOf(job, b) == nullptr) return false;
  const std::size_t at = ClampedIndex(std::find(chain.begin(), chain.end(), Beam) - chain.begin());
  // The chain's lines hold `places` values per beam, so the beam at position `at` starts at at *
  // places. With 200 intervals the second beam's part is 201 to 401.
  const auto part = [&](const std::vector<double>& v, TKrachtsverdeling& line) {
    const auto from = v.begin() + static_cast<std::ptrdiff_t>(at * places);
    line.assign(from, from + static_cast<std::ptrdiff_t>(places));
  };

  // A hit returns the stored lines without looking at Moment, Shear, the depth or the covers, so
  // within one fill these must belong to the same case and axis. A single beam bypasses the cache,
  // as it has no neighbours to evaluate.
  TShiftedChainCache3D::Entry* hit = nullptr;
  if (cache != nullptr && !single) {
    Settle(*cache, job, results, state);
    for (auto& e : cache->Entries)
      if (SameCase(e, chain, AxisY, state.Work)) hit = &e;
    if (hit != nullptr) {
      part(hit->P, out.LineMax);
      part(hit->Q, out.LineMin);
      part(hit->V, out.ShearLine);
      return true;
    }
  }

  // The chain's points, beam after beam; each point with its beam's step
  // and sections. The moment plane's section gives the shift, the shear's
  // own plane (the other one) the cut-off.
  const ReinforcementUnitFactors units = ReinforcementUnitFactorsOf(job.UnitSystem);
  TChainLine line;
  line.Places = n;
  const std::size_t size = chain.size() * places;
  std::vector<double> M, V, shiftPositive, shiftNegative, lever;
  M.reserve(size), V.reserve(size), shiftPositive.reserve(size), shiftNegative.reserve(size);
  lever.reserve(size);
  TBeamEvaluation3D local;
  // With a cache its scratch state is reused from chain to chain; otherwise a local one serves.
  // The caller's state is const and only read.
  TBeamEvaluation3D& scratch = cache != nullptr ? cache->Scratch : local;
  for (const std::int32_t b : chain) {
    const TKrachtsverdeling* m = &Moment;
    const TKrachtsverdeling* v = &Shear;
    // The moment of the shear's own plane, whose sign picks the cover for the cut-off. The run
    // with AxisY therefore cuts Vy by the width and the sign of Mz, and the other run cuts Vz by
    // the height and the sign of My.
    const TKrachtsverdeling* other = AxisY ? &state.DistributionMz : &state.DistributionMy;
    Plane plane{Depth, CoverPositive, CoverNegative};
    double length = BeamLength;
    if (b != Beam) {
      // Copying Work brings the shown case along but also the caller's beam number, so CurBeam has
      // to be set after it.
      scratch.Work = state.Work;
      scratch.Work.CurBeam = b;
      scratch.DivisionCount = n;
      scratch.SectionCount = state.SectionCount;
      scratch.Plot3DValue = state.Plot3DValue;
      scratch.StoreFill = state.StoreFill;
      // Cleared so that no values of the chain beam evaluated before remain in the distributions.
      ClearDistributionArrays3D(scratch);
      if (!ComputeShownDistributions3D(job, results, scratch, ui, false)) return false;
      m = AxisY ? &scratch.DistributionMy : &scratch.DistributionMz;
      v = AxisY ? &scratch.DistributionVy : &scratch.DistributionVz;
      other = AxisY ? &scratch.DistributionMz : &scratch.DistributionMy;
      plane = PlaneOf(*ReinforcementRowOf(job, b), AxisY);
      length = ChainBeamLength3D(job, b);
    }
    if (m->size() < places || v->size() < places) return false;
    const ReinforcementRow* row = ReinforcementRowOf(job, b);
    const Plane shearPlane = row != nullptr ? PlaneOf(*row, !AxisY) : Plane{};
    line.Steps.push_back(length / n);
    // Values are copied, not referenced: m, v and other may point into the scratch state, which
    // the next chain beam overwrites.
    for (std::size_t i = 0; i < places; ++i) {
      M.push_back((*m)[i]);
      V.push_back((*v)[i]);
      shiftPositive.push_back(plane.Lever(1.0));
      shiftNegative.push_back(plane.Lever(-1.0));
      // Without a row the plane is empty and the lever 0, which switches the cut-off off at that
      // point. A missing moment counts as 0 and takes the negative side's cover.
      lever.push_back(shearPlane.Lever(i < other->size() ? (*other)[i] : 0.0));
    }
  }

  std::vector<double> P, Q;
  ShiftMomentLine(line, M, shiftPositive, shiftNegative, P, Q, ShiftPassOrder::ClearBetweenWalks);
  // A joint stands in the lines twice (the last place of one beam, the
  // first of the next); a walk fills the copy on its own side first, so the
  // two can differ by a place. The joint takes the larger moment of both.
  for (std::size_t s = 1; s < chain.size(); ++s) {
    // With 201 places per beam the first joint is entries 200 and 201. P holds positive moments
    // and Q negative ones, so the larger in size is the maximum of P but the minimum of Q.
    const std::size_t a = s * places - 1, b = s * places;
    P[a] = P[b] = std::max(P[a], P[b]);
    Q[a] = Q[b] = std::min(Q[a], Q[b]);
  }

  // The cut-off in N and mm.
  const double lf = units.Length, ff = units.Force;
  std::vector<double> Vr(V.size());
  for (std::size_t k = 0; k < V.size(); ++k) Vr[k] = V[k] * ff;
  if (job.ConcreteByEurocode && !V.empty()) {
    const std::vector<double> x = line.Positions();
    const std::int64_t last = static_cast<std::int64_t>(V.size()) - 1;
    const double L = x.back() * lf;
    // Points before `half` can be reduced only towards the start, the others only towards the end.
    // Two beams of 200 intervals have last = 401; 200.5 rounds to the even 200 in the default
    // rounding mode.
    const std::int64_t half = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(last) / 2.0));
    const double startShear = V.front() * ff, endShear = V.back() * ff;
    bool pastStart = false;
    for (std::int64_t k = 0; k <= last; ++k) {
      const double xk = x[ClampedIndex(k)] * lf;
      const double z = lever[ClampedIndex(k)] * lf;
      const double vk = V[ClampedIndex(k)] * ff;
      if (k < half) {
        // Once a point lies beyond 2z the start zone is closed for good. The lever can change
        // along the chain with the section or the sign of the moment, and a deeper section further
        // on must not open the zone again.
        if (xk > 2.0 * z) {
          pastStart = true;
          continue;
        }
        if (pastStart || !(z > 0.0)) continue;
        // The walk works on the line's own positions, in the job's length unit, hence the division
        // by lf. It gives the point about 2z from the start, whose shear is the reference; a
        // negative index means there is none, and the shear stays uncut.
        const std::int64_t m = line.Walk(0, 2.0 * z / lf, true);
        if (m < 0) continue;
        const double vref = V[ClampedIndex(m)] * ff;
        // The distance is not taken below 0.5z, so the part of the shear difference that counts
        // never falls under a quarter.
        const double a = xk <= 0.5 * z ? 0.5 * z : xk;
        // Interpolates between the reference shear and the shear here by a / 2z. With z = 400,
        // vref = 60 and vk = 100, a point at 400 gets 60 + 40 * 0.5 = 80 and one at 100 gets 60 +
        // 40 * 0.25 = 70. At 2z the factor is 1, so the line joins the uncut shear without a jump.
        const double cut = vref + (vk - vref) * a / (2.0 * z);
        // A cut value larger in size than the shear at the very start is dropped for the uncut
        // one, as can happen when the reference shear is the larger.
        Vr[ClampedIndex(k)] = std::fabs(cut) > std::fabs(startShear) ? vk : cut;
      } else if (pastStart && z > 0.0 && xk >= L - 2.0 * z) {
        const std::int64_t m = line.Walk(last, 2.0 * z / lf, false);
        if (m < 0) continue;
        const double vref = V[ClampedIndex(m)] * ff;
        // The mirror of the start, with the distance measured from the far end. With L = 6000, z =
        // 400 and xk = 5500, a is 500; vref = -60 and vk = -100 give -60 - 40 * 0.625 = -85, so
        // the sign is kept.
        const double a = xk >= L - 0.5 * z ? 0.5 * z : L - xk;
        const double cut = vref + (vk - vref) * a / (2.0 * z);
        Vr[ClampedIndex(k)] = std::fabs(cut) > std::fabs(endShear) ? vk : cut;
      }
    }
  }
  for (double& v : Vr) v /= ff;

  // These copies must come before the lines are moved into the cache entry below. Nothing was
  // written to `out` until here, which keeps it untouched on each failing return.
  part(P, out.LineMax);
  part(Q, out.LineMin);
  part(Vr, out.ShearLine);
  if (cache != nullptr && !single) {
    ++cache->Formed;
    TShiftedChainCache3D::Entry e;
    const WorkValues& w = state.Work;
    e.Chain = chain;
    e.AxisY = AxisY;
    e.ShowBaseCases = w.ShowBaseCases;
    e.ShownBaseCase = w.ShownBaseCase;
    e.ShownCombination = w.ShownCombination;
    e.ShownFactor = w.ShownFactor;
    e.P = std::move(P), e.Q = std::move(Q), e.V = std::move(Vr);
    // A pass shows one case: a few entries are enough for its chains.
    if (cache->Entries.size() >= 64) cache->Entries.erase(cache->Entries.begin());
    cache->Entries.push_back(std::move(e));
  }
  return true;
}

// ---- Reinforcement at a place ------------------------------------------------------

void AllocReinforcementResults3D(const Job& job, TWapening3D& reinforcement, std::int32_t Count) {
  // Beams are numbered from 1, so entry 0 of the flags is spare, while places run from 0 to Count.
  // Index 0 of the shear reinforcement is bending about y, index 1 about z.
  const auto beams = ClampedIndex(job.BeamCount) + 1;
  const auto places = ClampedIndex(Count) + 1;
  for (std::size_t a = 0; a < 2; ++a) {
    reinforcement.ShearReinforcementNeeded3D[a].assign(beams, false);
    reinforcement.ShearReinforcement3D[a].assign(places, 0.0);
  }
}

double BiaxialFactor3D(double ratio) {
  if (!std::isfinite(ratio)) return 1.0;
  const double fiveSixths = 5.0 / 6.0, fiveThirds = 5.0 / 3.0;
  double a = 2.0;  // beyond the table's last row its last exponent
  // Below the table's first row its first exponent, 1: the linear
  // interaction, with no jump from 2.0 back to 1.0 under 0.1.
  if (ratio <= 0.1)
    a = 1.0;
  else if (ratio <= 0.7)
    a = 1.0 + (ratio - 0.1) * fiveSixths;
  else if (ratio <= 1.0)
    a = 1.5 + (ratio - 0.7) * fiveThirds;
  // Two equal utilisations u satisfy u^a + u^a = 1 at u = 0.5^(1/a), and the factor is 1 / u. A
  // ratio of 0.4 gives a = 1 + 0.3 * 5/6 = 1.25 and a factor of 2^0.8, about 1.74.
  return 1.0 / std::pow(0.5, 1.0 / a);
}

void TReinforcementPlaces3D::Resize(std::int32_t DivisionCount) {
  const auto places = ClampedIndex(DivisionCount) + 1;
  for (TKrachtsverdeling* line : {&RebarYFirst, &RebarYSecond, &RebarZFirst, &RebarZSecond})
    line->assign(places, 0.0);
  // 1.0 is the neutral factor, so a place that is never computed reads as having no biaxial
  // increase.
  BiaxialFactor.assign(places, 1.0);
}

ReinforcementResult3D ReinforcementAboutAxis3D(const Job& job, const TReinforcementInputs3D& in,
                                               std::int32_t Beam, std::int32_t Place,
                                               double SteelStrength, double ConcreteStrength,
                                               bool AboutY, TWapening3D& reinforcement) {
  ReinforcementResult3D refused;
  refused.PlaceRefused = true;
  const std::size_t i = ClampedIndex(Place);
  // The place is tested before any line is indexed, and the usable row makes the dereference of
  // ReinforcementRowOf below valid.
  if (Place < 0 || Place > in.DivisionCount || !ReinforcementRowUsable3D(job, Beam)) return refused;
  // Only N and Mx are indexed here; the moment and shear lines are handed on as pointers with the
  // place.
  for (const TKrachtsverdeling* l : {in.N, in.Mx})
    if (l == nullptr || l->size() <= i) return refused;
  const ReinforcementRow& row = *ReinforcementRowOf(job, Beam);
  const TKrachtsverdeling* m1 = AboutY ? in.LineMaxY : in.LineMaxZ;
  const TKrachtsverdeling* m2 = AboutY ? in.LineMinY : in.LineMinZ;
  ReinforcementLines lines;
  lines.Moment1 = m1;
  lines.Moment2 = m2;
  lines.Shear = AboutY ? in.Vz : in.Vy;
  lines.Place = Place;
  lines.IntervalCount = in.DivisionCount;
  lines.EarthquakeCase = in.EarthquakeCase;
  ReinforcementSection3D s;
  s.AboutY = AboutY;
  s.Fck = ConcreteStrength;
  s.Fyk = SteelStrength;
  s.NormalForce = (*in.N)[i];
  s.TorsionMoment = (*in.Mx)[i];
  const Plane p = PlaneOf(row, AboutY);
  s.Cover1 = p.CoverPositive;
  s.Cover2 = p.CoverNegative;
  // The section is turned for bending about z: a row of width 300 and height 500 goes in as height
  // 300 and width 500, with the left and right covers.
  s.Height = AboutY ? row[RowHeight] : row[RowWidth];
  s.Width = AboutY ? row[RowWidth] : row[RowHeight];
  const ReinforcementResult3D r = CalcReinforcement3D(job, lines, s, reinforcement, Beam);
  auto& shear = reinforcement.ShearReinforcement3D[AboutY ? 0 : 1];
  if (i < shear.size()) shear[i] = r.ShearReinforcement;
  return r;
}

bool ComputeReinforcementAtPlace3D(const Job& job, const TReinforcementInputs3D& in,
                                   std::int32_t Beam, std::int32_t Place, double SteelStrength,
                                   double ConcreteStrength, TReinforcementPlaces3D& out,
                                   TWapening3D& reinforcement) {
  const std::size_t i = ClampedIndex(Place);
  // All tests come before the first write, so a refused place leaves `out` as it was.
  if (Place < 0 || Place > in.DivisionCount || i >= out.BiaxialFactor.size() ||
      i >= out.RebarYFirst.size() || i >= out.RebarYSecond.size() ||
      i >= out.RebarZFirst.size() || i >= out.RebarZSecond.size())
    return false;
  for (const TKrachtsverdeling* l : {in.N, in.Mx})
    if (l == nullptr || l->size() <= i) return false;
  if (!ReinforcementRowUsable3D(job, Beam)) return false;
  const ReinforcementRow& row = *ReinforcementRowOf(job, Beam);
  // Reset first, because the early returns below count as success and must not leave a factor from
  // an earlier run.
  out.BiaxialFactor[i] = 1.0;
  const double N = (*in.N)[i];
  const auto axis = [&](bool aboutY) {
    return ReinforcementAboutAxis3D(job, in, Beam, Place, SteelStrength, ConcreteStrength, aboutY,
                                    reinforcement);
  };
  out.RebarStatusY = axis(true);
  out.RebarYFirst[i] = out.RebarStatusY.Reinforcement1;
  out.RebarYSecond[i] = out.RebarStatusY.Reinforcement2;
  out.RebarStatusZ = axis(false);
  out.RebarZFirst[i] = out.RebarStatusZ.Reinforcement1;
  out.RebarZSecond[i] = out.RebarStatusZ.Reinforcement2;

  const bool yNeeds = out.RebarYFirst[i] != 0.0 || out.RebarYSecond[i] != 0.0;
  const bool zNeeds = out.RebarZFirst[i] != 0.0 || out.RebarZSecond[i] != 0.0;
  // Without reinforcement about both axes, or without a normal force, there is no biaxial case and
  // the factor stays 1.0.
  if (!yNeeds || !zNeeds || !(std::fabs(N) > 1e-10)) return true;
  const ReinforcementUnitFactors units = ReinforcementUnitFactorsOf(job.UnitSystem);
  const auto& c = job.Ec2ConcreteConstants;
  const double fcd = c[0] * ConcreteStrength / c[1];
  // The row is in the job's length unit, so the factor enters squared: 0.3 by 0.5 with a length
  // factor of 1000 gives 150000 mm2.
  const double Ac = units.Length * units.Length * row[RowWidth] * row[RowHeight];
  const double As = out.RebarYFirst[i] + out.RebarYSecond[i] + out.RebarZFirst[i] + out.RebarZSecond[i];
  // With fcd = 20, Ac = 150000, As = 2000 and a steel strength of 500, NRd is 3000000 + 1000000 =
  // 4000000 N. A normal force of 1600000 N then has the ratio 0.4.
  const double NRd = Ac * fcd + As * SteelStrength;
  // Written as a negated test so that NaN also ends here, with the factor left at 1.0.
  if (!(NRd > 0.0)) return true;
  out.BiaxialFactor[i] = BiaxialFactor3D(std::fabs(N * units.Force / NRd));
  return true;
}

// ---- Report headings -----------------------------------------------------------------

namespace {

constexpr const char* HeadingFont = "Courier New";

// Clamped before the narrowing cast, which would otherwise wrap: 300 would become 44.
std::uint8_t Size(int s) { return static_cast<std::uint8_t>(std::clamp(s, 1, 127)); }

void Run(OutputTextFile& f, int size, bool italic, bool bold, const std::string& text) {
  f.WriteLine(RtfPrefix(HeadingFont, Size(size), RtfColour::Black, italic, bold, false, false) +
              text);
}

void Paragraph(OutputTextFile& f, const std::string& text) { f.WriteLine(RtfParagraph() + text); }

bool MetreJob(const Job& job) { return ReinforcementUnitFactorsOf(job.UnitSystem).Length > 1.0; }

}  // namespace

void WriteReinforcementEnvelopeTable3D(const Job& job, OutputTextFile& f, int Axis,
                                       bool NoReinforcement, int fontSize) {
  if (Axis != 0) Paragraph(f, "");
  Run(f, fontSize + 2, false, true, Text(Axis == 0 ? 4180 : 4183));
  // The message takes the place of the table, so the column headings are not written.
  if (NoReinforcement) {
    Run(f, fontSize + 1, true, true, Text(4869));
    return;
  }
  Run(f, fontSize, false, true, Text(Axis == 0 ? 4867 : 4868));
  Paragraph(f, MetreJob(job)
                   ? "   [m]     |        [mm2]            [mm2]       |        [mm2]           [mm2]"
                   : "   [mm]    |        [mm2]            [mm2]       |        [mm2]           [mm2]");
  Paragraph(f, "-----------+-----+----------------+--------------------+--------------+--------------");
}

namespace {
// The unit line both reinforcement tables share.
void WriteReinforcementUnitLine3D(const Job& job, OutputTextFile& f) {
  // The spaces are part of the layout: both variants have their bars after 13 and 48 characters,
  // which lines up in a fixed-width font. A longer unit name must take away as many spaces.
  Paragraph(f, MetreJob(job)
                   ? "       [m]   |     [mm2]           [m]          |   [mm2]          [m]              [-]"
                     "         [mm2/m']"
                   : "       [mm]  |     [mm2]           [mm]         |   [mm2]          [mm]             [-]"
                     "         [mm2/mm']");
}
}  // namespace

void WriteReinforcementTableY3D(const Job& job, OutputTextFile& f, bool NoReinforcement,
                                int fontSize) {
  Run(f, fontSize, false, true, Text(4180));
  if (NoReinforcement) {
    Run(f, fontSize + 1, true, true, Text(4869));
    return;
  }
  if (job.ShiftedMomentLines3D) Run(f, fontSize, true, false, Text(4834));
  Paragraph(f, Text(4181));
  WriteReinforcementUnitLine3D(job, f);
  Paragraph(f,
            "-------------+------------------+---------------+-------------------+-------------+"
            "----------+--------------");
}

void WriteReinforcementTableZ3D(const Job& job, OutputTextFile& f, bool NoReinforcement,
                                int fontSize) {
  Run(f, fontSize, false, true, Text(4183));
  if (NoReinforcement) {
    Run(f, fontSize + 1, true, true, Text(4869));
    return;
  }
  Run(f, fontSize, true, false, Text(4184));
  WriteReinforcementUnitLine3D(job, f);
  Paragraph(f,
            "-------------+------------------+---------------+--------------------+------------+"
            "-----------+-------------");
}

}  // namespace quorv
