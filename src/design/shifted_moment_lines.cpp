/*
 * Moves the moment lines of a 2D beam outward by a shift taken from its section height and cover,
 * and under Eurocode also reduces the shear line near the ends. Beams joined in one reinforcement
 * run are treated as a single chain: their lines are laid end to end, shifted together, and the
 * asked beam's part is cut out again. ReinforcementChain2D gives the order of that chain by
 * itself. A caller's cache can keep the sorted chain and the lines of all its members, so that a
 * call for the next member only takes its slice.
 */
#include "design/shifted_moment_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/beam_distributions_2d.h"
#include "model/beam_geometry.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"

namespace quorv {

namespace {

// The beams of the run of positive combination entries that holds `beam`,
// in beam order; just the beam outside a run or alone in it.
std::vector<std::int32_t> ChainMembers2D(const Job& job, std::int32_t beam) {
  return ReinforcementRun(job.BeamProps.ReinforcementCombinationNo, job.BeamCount, beam);
}

// The members in the order they follow one another along the member.
void SortChain2D(const Job& job, std::vector<std::int32_t>& chain) {
  // Along the member: a beam whose start (node I end) lies before that of
  // the beam ahead of it moves forward; "before" follows the direction of
  // the beam ahead of it (lower to higher node number: smaller X or Y).
  struct Member {
    std::int32_t beam;
    double x, y;
    // True when the beam's first node number is below its second; a beam without a row in
    // BeamNodes counts as descending.
    bool ascending;
  };
  std::vector<Member> members;
  members.reserve(chain.size());
  for (const std::int32_t b : chain) {
    double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
    BeamGeometry2D(job, b, length, xi, yi, xj, yj);
    const auto& nodes = job.BeamNodes;
    const bool up = ClampedIndex(b - 1) < nodes.size() &&
                    nodes[ClampedIndex(b - 1)][0] < nodes[ClampedIndex(b - 1)][1];
    members.push_back({b, xi, yi, up});
  }
  // Repeated passes over neighbours rather than std::sort: the test takes its direction from the
  // beam ahead and joins X and Y with "or", so it is not the strict weak ordering that std::sort
  // requires.
  for (std::size_t pass = 0; pass + 1 < members.size(); ++pass)
    for (std::size_t j = 0; j + 1 < members.size() - pass; ++j) {
      const Member& e = members[j];
      const Member& l = members[j + 1];
      const bool before = e.ascending ? (l.x < e.x || l.y < e.y) : (l.x > e.x || l.y > e.y);
      if (before) std::swap(members[j], members[j + 1]);
    }
  for (std::size_t j = 0; j < members.size(); ++j) chain[j] = members[j].beam;
}

}  // namespace

std::vector<std::int32_t> ReinforcementChain2D(const Job& job, std::int32_t beam) {
  std::vector<std::int32_t> chain = ChainMembers2D(job, beam);
  SortChain2D(job, chain);
  return chain;
}

// On false `out` is left as it was: each write to it is followed by return true.
bool ShiftedMomentLines2D(const Job& job, Results* results, UserInterface* messages,
                          const TBeamEvaluation2D& state, std::int32_t beam,
                          const TKrachtsverdeling& M, const TKrachtsverdeling& V,
                          TShiftedLines2D& out, TShiftedChainCache* cache) {
  const std::int32_t n = state.DivisionCount;
  // n divisions have n + 1 places, both ends included: 10 divisions give 11 values per beam.
  const std::size_t places = ClampedIndex(n) + 1;
  if (beam < 1 || beam > job.BeamCount || n < 1 || M.size() < places || V.size() < places)
    return false;
  if (job.BeamProps.MomentShiftOff) {
    out.PositiveLine = M, out.NegativeLine = M, out.ShearLine = V;
    return true;
  }
  // The members of a chain formed last are not sorted again within the same
  // calculation; a new one may follow an edit that moved them.
  const std::vector<std::int32_t> members = ChainMembers2D(job, beam);
  std::vector<std::int32_t> chain = members;
  if (cache != nullptr && chain.size() > 1 && cache->ForJob == &job && results != nullptr &&
      cache->ForResults == results && cache->Version == results->Engine2D.EndForceStoreVersion &&
      cache->Members == members)
    chain = cache->Chain;
  else
    SortChain2D(job, chain);
  const auto& rows = job.BeamProps.PropertyRows;
  const auto& covers = job.BeamProps.ReinforcementRows;
  // Every member must have both rows, since the loop below indexes them unchecked.
  for (const std::int32_t b : chain)
    if (b < 1 || b > job.BeamCount || ClampedIndex(b - 1) >= rows.size() ||
        ClampedIndex(b - 1) >= covers.size())
      return false;
  // Only the other members of a chain need `results` and `messages`, to be evaluated; a beam on
  // its own may come with both null.
  if (chain.size() > 1 && (results == nullptr || messages == nullptr)) return false;
  const std::size_t at = ClampedIndex(std::find(chain.begin(), chain.end(), beam) - chain.begin());
  // The slice of `beam` out of a chain line: with 11 places, the third member takes entries 22 to
  // 32.
  const auto part = [&](const std::vector<double>& v) {
    const std::size_t offset = at * places;
    return TKrachtsverdeling(v.begin() + static_cast<std::ptrdiff_t>(offset),
                             v.begin() + static_cast<std::ptrdiff_t>(offset + places));
  };
  const WorkValues& w = state.Work;
  const bool cached = cache != nullptr && chain.size() > 1;
  // M and V are not compared, so a caller must pass lines that belong to the same store version
  // and shown case as the key.
  if (cached && cache->ForJob == &job && cache->ForResults == results &&
      cache->Version == results->Engine2D.EndForceStoreVersion && cache->Places == n &&
      cache->Chain == chain && cache->ShowBaseCases == w.ShowBaseCases &&
      cache->ShownBaseCase == w.ShownBaseCase && cache->ShownCombination == w.ShownCombination &&
      cache->ShownFactor == w.ShownFactor && cache->P.size() == chain.size() * places) {
    out.PositiveLine = part(cache->P);
    out.NegativeLine = part(cache->Q);
    out.ShearLine = part(cache->V);
    return true;
  }

  // The chain's lines, beam after beam; the other beams evaluated apart.
  TChainLine line;
  line.Places = n;
  std::vector<double> Mc, Vc, shiftPositive, shiftNegative, depth;
  const std::size_t size = chain.size() * places;
  Mc.reserve(size), Vc.reserve(size), shiftPositive.reserve(size);
  shiftNegative.reserve(size), depth.reserve(size);
  TBeamEvaluation2D scratch;
  for (std::size_t c = 0; c < chain.size(); ++c) {
    const std::int32_t b = chain[c];
    const TKrachtsverdeling* mLine = &M;
    const TKrachtsverdeling* vLine = &V;
    if (b != beam) {
      // The same case and division count as the asked beam, so that all members give matching
      // places. The next member overwrites `scratch`, hence the values are copied out within this
      // pass.
      scratch.Work = state.Work;
      scratch.DivisionCount = state.DivisionCount;
      scratch.Plot3DValue = state.Plot3DValue;
      BeamDistributionsForCase2D(job, *results, scratch, *messages, b, false);
      mLine = &scratch.DistributionM, vLine = &scratch.DistributionV;
      if (mLine->size() < places || vLine->size() < places) return false;
    }
    double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
    BeamGeometry2D(job, b, length, xi, yi, xj, yj);
    // One step length per beam, as the members may differ in length. A joint occurs twice in the
    // chain lines, as the last place of one beam and the first of the next.
    line.Steps.push_back(length / n);
    // Concrete beams are tapered: the row holds their end heights.
    const BeamSection2D section(rows[ClampedIndex(b - 1)], false);
    const ReinforcementRow& cover = covers[ClampedIndex(b - 1)];
    for (std::size_t i = 0; i < places; ++i) {
      const double h = section.HeightAtPlace(static_cast<double>(i), n);
      Mc.push_back((*mLine)[i]);
      Vc.push_back((*vLine)[i]);
      // A cover that reaches the section height leaves no shift there.
      shiftPositive.push_back(std::max(h - cover[3], 0.0));
      shiftNegative.push_back(std::max(h - cover[4], 0.0));
      // Not floored at 0 like the shifts: the shear reduction tests the sign itself.
      depth.push_back(h - cover[4]);
    }
  }

  std::vector<double> P, Q;
  ShiftMomentLine(line, Mc, shiftPositive, shiftNegative, P, Q);

  // The reduction reads Vc and writes Vr, so a place already reduced never feeds into another.
  std::vector<double> Vr = Vc;
  if (job.ConcreteByEurocode) {
    const std::vector<double> x = line.Positions();
    const std::int64_t m = static_cast<std::int64_t>(Vc.size()) - 1;
    const double chainLength = x.back();
    const std::int64_t half = NearestIndex(static_cast<double>(m) / 2.0);
    // Interpolates between the shear at 2d from the end and the shear at k, with av taken as at
    // least 0.5d. With d = 400, av = 200, 100 at k and 60 at 2d: 60 + 40 * 200 / 800 = 70. Both
    // loops call it only for d > 0, which the division needs.
    const auto cut = [&](std::int64_t k, std::int64_t from, double av, double endValue) {
      const double d = depth[ClampedIndex(k)];
      const std::int64_t at = line.Walk(from, 2.0 * d, from == 0);
      if (at < 0) return;
      const double v2d = Vc[ClampedIndex(at)];
      const double v = v2d + (Vc[ClampedIndex(k)] - v2d) * std::max(av, 0.5 * d) / (2.0 * d);
      if (!(std::abs(v) > std::abs(endValue))) Vr[ClampedIndex(k)] = v;
    };
    // Set at the first place of the first half beyond 2d; from there on that half is left alone,
    // even if the depth grows again. If it is never set, the far end is not reduced either. A
    // chain of 6000 with d = 500 is treated up to 1000 and from 5000.
    bool reached = false;
    for (std::int64_t k = 0; k < half; ++k) {
      const double d = depth[ClampedIndex(k)];
      if (x[ClampedIndex(k)] > 2.0 * d) reached = true;
      if (reached || !(d > 0.0)) continue;
      cut(k, 0, x[ClampedIndex(k)], Vc.front());
    }
    if (reached)
      for (std::int64_t k = half; k <= m; ++k) {
        const double d = depth[ClampedIndex(k)];
        if (d > 0.0 && x[ClampedIndex(k)] >= chainLength - 2.0 * d)
          cut(k, m, chainLength - x[ClampedIndex(k)], Vc.back());
      }
  }

  // Slices first: storing in the cache below moves these vectors away.
  out.PositiveLine = part(P);
  out.NegativeLine = part(Q);
  out.ShearLine = part(Vr);
  if (cached) {
    cache->ForJob = &job, cache->ForResults = results;
    cache->Version = results->Engine2D.EndForceStoreVersion, cache->Places = n, cache->Chain = chain;
    cache->Members = members;
    cache->ShowBaseCases = w.ShowBaseCases, cache->ShownBaseCase = w.ShownBaseCase;
    cache->ShownCombination = w.ShownCombination, cache->ShownFactor = w.ShownFactor;
    cache->P = std::move(P), cache->Q = std::move(Q), cache->V = std::move(Vr);
  }
  return true;
}

}  // namespace quorv
