/*
 * Builds the normal force, shear and moment lines of one beam by working back from end J: each
 * place collects the loads between itself and J and then the end forces at J. EvaluateBeamCase2D
 * clears the arrays and calls ComputeBeamForceDistribution2D once for a base case, or once for
 * each entry of a combination, and those calls add to the same arrays. Case index and ShownFactor
 * must be set before each call, since the end forces and load sizes are scaled by them. A beam on
 * elastic foundation takes its shear and moment from a closed solution instead of the load sums.
 */
#include "engine2d/beam_distribution_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine2d/beam_deflection_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/material_factor.h"
#include "model/math_constants.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// An end value of the per-beam store; 0 outside the cases and beams it holds.
double StoreValue(const Job& job, const Results& results, std::int32_t caseIndex,
                  std::int32_t beam, int comp) {
  // Components 1 and 2 are used below as shear and moment at I, and 3, 4 and 5 as normal force,
  // shear and moment at J.
  if (caseIndex < 0 || caseIndex >= job.BaseCaseCount || beam < 1 || beam > job.BeamCount)
    return 0.0;
  const std::int64_t i = ResultStoreIndex2D(job.BeamCount, caseIndex, beam - 1, comp);
  return static_cast<std::size_t>(i) < results.BeamResultStore.size()
             ? results.BeamResultStore[static_cast<std::size_t>(i)]
             : 0.0;
}

// A beam without a row gets a default row, so callers can read it without a test of their own.
PropertyRow BeamPropertyRow(const Job& job, std::int32_t beam) {
  const auto& rows = job.BeamProps.PropertyRows;
  return beam >= 1 && ClampedIndex(beam - 1) < rows.size() ? rows[ClampedIndex(beam - 1)]
                                                           : PropertyRow{};
}

// Such a beam keeps its self weight but none of its other loads, and the deflection line applies
// the same rule.
bool TensionOnlyBeam(const Job& job, std::int32_t beam) {
  const auto& t = job.BeamProps.ThreadBeams;
  return job.ThreadBeamsOn && beam >= 1 && ClampedIndex(beam - 1) < t.size() &&
         t[ClampedIndex(beam - 1)].IsThread;
}

// The beam's entry among the foundation beams (the last match), or -1.
std::int32_t FoundationEntry(const Job& job, std::int32_t beam) {
  // The result counts from 0 and indexes Moduli directly, so the search stops at the shortest of
  // the count and the two arrays. When a beam is listed twice the later entry wins.
  if (!job.SpringBeamsPresent) return -1;
  const std::size_t entries =
      std::min({ClampedIndex(job.SpringBeamCount), job.SpringBeams.Beams.size(),
                job.SpringBeams.Moduli.size()});
  std::int32_t found = -1;
  for (std::size_t s = 0; s < entries; ++s)
    if (job.SpringBeams.Beams[s] == beam) found = static_cast<std::int32_t>(s);
  return found;
}

// One call's view of the state: the places, the arrays, the factors.
struct Pass {
  // Held by reference: the load methods add straight into the distributions, and earlier loads and
  // earlier combination entries stay in the sum.
  TBeamEvaluation2D& s;
  double L;
  double step;
  std::int32_t n;
  double factor;  // NonLinearFactor x ShownFactor

  double X(std::int32_t i) const { return i * step; }

  // The components of a load of size p at `degrees` (global or from the axis).
  void Components(double p, double degrees, bool global, double& along, double& across) const {
    // A load of 10 at a global 90 degrees on a beam at 30 degrees gives 10 * cos 60 = 5 along and
    // 10 * sin 60 = 8.66 across. A local angle has the beam angle added first, which then cancels
    // out.
    const double theta = degrees * RadiansPerDegree + (global ? 0.0 : s.BeamAngle2D);
    const double c = s.Work.BeamCos, sn = s.Work.BeamSin;
    along = p * (std::cos(theta) * c + std::sin(theta) * sn);
    across = p * (std::sin(theta) * c - std::cos(theta) * sn);
  }

  // A load running over the whole beam, linear from I to J.
  void Trapezoid(double acrossI, double acrossJ, double alongI, double alongJ) {
    for (std::int32_t i = 0; i <= n; ++i) {
      const double x = X(i), r = L - x;
      const double qp = L != 0.0 ? acrossI + (acrossJ - acrossI) * x / L : acrossI;
      const double qa = L != 0.0 ? alongI + (alongJ - alongI) * x / L : alongI;
      s.DistributionV[ClampedIndex(i)] += r * (qp + acrossJ) / 2;
      s.DistributionM[ClampedIndex(i)] += r * r * (qp / 6 + acrossJ / 3);
      s.DistributionN[ClampedIndex(i)] += r * (qa + alongJ) / 2;
    }
  }

  void PointLoad(double a, double across, double along) {
    std::int32_t i = 0;
    for (; i <= n; ++i) {
      const double x = X(i);
      if (x > a) break;
      s.DistributionV[ClampedIndex(i)] += across;
      s.DistributionM[ClampedIndex(i)] += (a - x) * across;
      s.DistributionN[ClampedIndex(i)] += along;
    }
    // The places next to the load that stand at it: the last one took it,
    // the first one beyond did not.
    const double near = 1e-9 * L;
    // Rounding in i * step can put a place meant to stand at the load just before or just after
    // it, so both neighbours are tested. The jump is what must be added to reach the shear on the
    // other side: minus the load if the place took it, plus if it did not.
    for (std::int32_t k : {i - 1, i}) {
      if (k < 0 || k > n || ClampedIndex(k) >= s.ShearJumpV.size()) continue;
      if (std::abs(X(k) - a) <= near) s.ShearJumpV[ClampedIndex(k)] += k < i ? -across : across;
    }
  }

  void Moment(double a, double m) {
    for (std::int32_t i = 0; i <= n && X(i) < a; ++i) s.DistributionM[ClampedIndex(i)] += m;
  }

  // A linear load from a1 to a2 with perpendicular sizes pL, pR and axial sizes aL, aR.
  void Block(double a1, double a2, double pL, double pR, double aL, double aR) {
    // Opposite sizes such as 3 and -3 have no resultant but still form a couple, and the centroid
    // below divides by their sum. The tiny shift makes the sum 0.000003, and the moment, a product
    // of that sum and its large arm, keeps the couple. Two zero sizes stay zero and are caught by
    // the test on `sum`.
    if (pL + pR == 0.0) pL *= 1.000001;
    const double sum = pL + pR, width = a2 - a1;
    for (std::int32_t i = 0; i <= n; ++i) {
      const double x = X(i);
      const std::size_t k = ClampedIndex(i);
      if (x <= a1) {
        if (sum != 0.0) {
          // Before the block the whole resultant acts at its centroid. For equal sizes the arm is
          // a1 + width / 2 - x.
          const double r = sum / 2 * width;
          s.DistributionV[k] += r;
          s.DistributionM[k] += r * (a1 + 2 * width * (pL / 6 + pR / 3) / sum - x);
        }
        // Outside the test on `sum`, because a load purely along the beam has no perpendicular
        // size and must still count.
        s.DistributionN[k] += (aL + aR) / 2 * width;
      } else if (x <= a2) {
        // No division by 0 here: a place beyond a1 and not beyond a2 exists only when the width is
        // positive. Just the part from x to a2 is counted, and places beyond a2 get nothing.
        const double t = (x - a1) / width;
        const double px = pL + (pR - pL) * t, ax = aL + (aR - aL) * t;
        s.DistributionV[k] += (px + pR) / 2 * (a2 - x);
        s.DistributionM[k] += (a2 - x) * (a2 - x) * (pR / 3 + px / 6);
        s.DistributionN[k] += (ax + aR) / 2 * (a2 - x);
      }
    }
  }

  // Zero at both nodes, apex at a. A place at an apex on node I takes the
  // falling branch, one at an apex on node J the rising one: neither divides by 0.
  void Triangle(double a, double across, double along) {
    // Whether each side of the apex has length decides which branch may divide by a or by b; a
    // triangle with neither, on a beam without length, adds nothing.
    const bool rising = a > 0.0, falling = L - a > 0.0;
    if (!rising && !falling) return;
    for (std::int32_t i = 0; i <= n; ++i) {
      const double x = X(i);
      const std::size_t k = ClampedIndex(i);
      if (rising && (x <= a || !falling)) {
        const double b = L - a, d = a - x;
        // The full falling side, b * across / 2, plus what remains of the rising side between x
        // and the apex. With L = 6, a = 2 and across = 3, place 0 gets V = 6 + 3 = 9 and M = 3 *
        // (2 * 3.333 + 8/6) = 24, which is 9 times the centroid distance 2.667.
        s.DistributionV[k] += b * across / 2 + (x / a + 1) * across / 2 * d;
        s.DistributionM[k] +=
            across * (d * d * (x / a) / 2 + b / 2 * (a + b / 3 - x) + d * d * d / (3 * a));
        s.DistributionN[k] += along * (b / 2 + (x / a + 1) * d / 2);
      } else {
        // Beyond the apex a smaller triangle remains, of height across * r / b and base r, with
        // its centroid at r / 3 from x; that gives r² / 2b for the shear and r³ / 6b for the
        // moment.
        const double r = L - x, b = L - a;
        s.DistributionV[k] += across * r * r / (2 * b);
        s.DistributionM[k] += across * r * r * r / (6 * b);
        s.DistributionN[k] += along * r * r / (2 * b);
      }
    }
  }
};

// The distributed loads of the beam in the case summed into perpendicular
// and axial sizes at I and J; false when it has none.
bool SumDistributedLoads(const Job& job, const Results& results, const Pass& p, std::int32_t beam,
                         std::int32_t c, std::array<double, 4>& sums) {
  // The order in `sums` is across I, across J, along I, along J. Values are added, so the caller
  // starts from zeros; on a foundation beam the self weight goes into the same array.
  bool any = false;
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Distributed, c, beam, [&](std::size_t l) {
    const TStaafVerdeeldeBelasting& d = job.DistributedLoads[ClampedIndex(c)];
    double alI = 0.0, acI = 0.0, alJ = 0.0, acJ = 0.0;
    p.Components(p.factor * d.SizeI[l], d.Angle[l], d.Global[l], alI, acI);
    p.Components(p.factor * d.SizeJ[l], d.Angle[l], d.Global[l], alJ, acJ);
    sums[0] += acI, sums[1] += acJ, sums[2] += alI, sums[3] += alJ;
    any = true;
  });
  return any;
}

// The self weight of the beam in case 1 (times ShownFactor) in the same form.
bool SelfWeightSums(const Job& job, const Results& results, const Pass& p, std::int32_t beam,
                    std::int32_t c, std::array<double, 4>& sums) {
  // Self weight belongs to the first base case only. It is scaled by ShownFactor without
  // NonLinearFactor, which the other distributed loads do carry in `factor`.
  if (c != 0 || !job.SelfWeight || ClampedIndex(beam - 1) >= results.SelfWeightLoads2D.size())
    return false;
  const auto& w = results.SelfWeightLoads2D[ClampedIndex(beam - 1)];
  const double sf = p.s.Work.ShownFactor;
  double alI = 0.0, acI = 0.0, alJ = 0.0, acJ = 0.0;
  p.Components(sf * w[0], job.GravityAngle, true, alI, acI);
  p.Components(sf * w[1], job.GravityAngle, true, alJ, acJ);
  sums[0] += acI, sums[1] += acJ, sums[2] += alI, sums[3] += alJ;
  return true;
}

// Gauss-Jordan inversion in place without row exchanges; false on a pivot
// below 1e-37 or on an entry that is not finite.
bool InvertFiniteInPlace(std::array<std::array<double, 4>, 4>& a) {
  for (const auto& row : a)
    for (const double v : row)
      if (!std::isfinite(v)) return false;
  for (std::size_t p = 0; p < 4; ++p) {
    const double pivot = a[p][p];
    // Written as a negated test so that a pivot that is not a number is refused as well; a plain
    // "smaller than" would let it through.
    if (!(std::abs(pivot) >= 1e-37)) return false;
    for (std::size_t j = 0; j < 4; ++j)
      if (j != p) a[p][j] /= pivot;
    a[p][p] = 1.0 / pivot;
    for (std::size_t i = 0; i < 4; ++i) {
      if (i == p) continue;
      for (std::size_t j = 0; j < 4; ++j)
        if (j != p) a[i][j] -= a[p][j] * a[i][p];
      // Has to follow the inner loop, which still needs the old a[i][p]; a[p][p] already holds 1 /
      // pivot at this point.
      a[i][p] = -a[i][p] * a[p][p];
    }
  }
  for (const auto& row : a)
    for (const double v : row)
      if (!std::isfinite(v)) return false;
  return true;
}

// The beam on elastic foundation: the homogeneous solution fitted to the
// end forces plus the particular solution of the summed load; false when it
// could not be formed (the axial part is added all the same).
bool FoundationSolution(const Job& job, const Results& results, Pass& p, std::int32_t beam,
                        std::int32_t entry, std::int32_t c, const std::array<double, 4>& q) {
  TBeamEvaluation2D& s = p.s;
  const double L = p.L;
  // Done before any test that can fail, so the normal force is complete even when the bending part
  // is given up.
  for (std::int32_t i = 0; i <= p.n; ++i) {
    const double x = p.X(i), qa = L != 0.0 ? q[2] + (q[3] - q[2]) * x / L : q[2];
    s.DistributionN[ClampedIndex(i)] += (L - x) * (qa + q[3]) / 2;
  }
  const double k = job.SpringBeams.Moduli[ClampedIndex(entry)][1];
  const PropertyRow row = BeamPropertyRow(job, beam);
  const double e =
      row[PropEModulus] / (job.TimberCheckEC5 ? GetMaterialFactor(job, beam) : 1.0);
  const double ei = e * BeamSection2D::Of(job, beam).Vj();
  // The characteristic value of a beam on springs, (k / 4EI)^(1/4). The homogeneous deflection is
  // built from exp(±beta x) times cos and sin of beta x, and b2 and b3 are the factors its second
  // and third derivatives bring with them, times EI.
  const double beta = std::pow(k / (4 * ei), 0.25);
  const double b2 = 2 * beta * beta * ei, b3 = 2 * beta * beta * beta * ei;
  const double bl = beta * L, ep = std::exp(bl), em = std::exp(-bl);
  const double cs = std::cos(bl), sn = std::sin(bl);
  // The rows are shear and moment at I, then shear and moment at J, each as a function of the four
  // constants. The signs are those of end forces on the beam: the finished lines meet the stored
  // values at J and their opposites at I.
  std::array<std::array<double, 4>, 4> a{{
      {-b3, b3, b3, b3},
      {0.0, -b2, 0.0, b2},
      {b3 * ep * (cs + sn), -b3 * ep * (cs - sn), -b3 * em * (cs - sn), -b3 * em * (cs + sn)},
      {-b2 * ep * sn, b2 * ep * cs, b2 * em * sn, -b2 * em * cs},
  }};
  // A zero EI makes beta infinite and a negative one makes it not a number, while k = 0 gives a
  // zero pivot. A very long or stiffly bedded beam can overflow the exponentials. All of these end
  // here, before k is used as a divisor.
  if (!std::isfinite(beta) || !InvertFiniteInPlace(a)) return false;
  const double sf = s.Work.ShownFactor;
  // Taken from the store for both ends and scaled by ShownFactor, as the load sums in `q` already
  // are.
  const std::array<double, 4> r{sf * StoreValue(job, results, c, beam, 1),
                                sf * StoreValue(job, results, c, beam, 2),
                                sf * StoreValue(job, results, c, beam, 4),
                                sf * StoreValue(job, results, c, beam, 5)};
  std::array<double, 4> C{};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) C[i] += a[i][j] * r[j];
  // Tested before the first write to shear, moment and deflection, so a failed solution leaves
  // those three as they were.
  for (const double v : C)
    if (!std::isfinite(v)) return false;
  for (std::int32_t i = 0; i <= p.n; ++i) {
    const double x = p.X(i), bx = beta * x;
    const double gp = std::exp(bx), gm = std::exp(-bx), cx = std::cos(bx), sx = std::sin(bx);
    const double g1 = gp * cx, g2 = gp * sx, g3 = gm * cx, g4 = gm * sx;
    const double vh = b3 * ((-g1 - g2) * C[0] + (g1 - g2) * C[1] + (g3 - g4) * C[2] +
                            (g3 + g4) * C[3]);
    const double mh = b2 * (-g2 * C[0] + g1 * C[1] + g4 * C[2] - g3 * C[3]);
    const double wh = g1 * C[0] + g2 * C[1] + g3 * C[2] + g4 * C[3];
    // The particular solution q / k, linear between the ends: a load of 10 on k = 5000 gives
    // 0.002. A straight line has no second or third derivative, so it adds nothing to moment or
    // shear.
    const double wq = L != 0.0 ? ((L - x) * q[0] + x * q[1]) / (L * k) : q[0] / k;
    const std::size_t place = ClampedIndex(i);
    s.DistributionV[place] -= vh;
    s.DistributionM[place] += mh;
    // Column 1 collects the deflection over the entries of a combination;
    // ComputeBeamDisplacements2D later copies it as the deflection line of the beam.
    s.DiagTable[place][1] += wh + wq;
  }
  return true;
}

// Splits every load into its parts along and across the beam and passes them to the matching
// method of Pass. The arbitrary loads arrive as linear segments and are handled as blocks.
void ConcentratedLoads(const Job& job, const Results& results, Pass& p, std::int32_t beam,
                       std::int32_t c) {
  const std::size_t cs = ClampedIndex(c);
  const double sf = p.s.Work.ShownFactor;
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Point, c, beam, [&](std::size_t l) {
    const TStaafPuntBelasting& d = job.PointLoads[cs];
    double along = 0.0, across = 0.0;
    p.Components(p.factor * d.Size[l], d.Angle[l], d.Global[l], along, across);
    p.PointLoad(d.Distance[l], across, along);
  });
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Block, c, beam, [&](std::size_t l) {
    const TStaafBlokBelasting& d = job.BlockLoads[cs];
    double alL = 0.0, acL = 0.0, alR = 0.0, acR = 0.0;
    p.Components(p.factor * d.SizeLeft[l], d.Angle[l], d.Global[l], alL, acL);
    p.Components(p.factor * d.SizeRight[l], d.Angle[l], d.Global[l], alR, acR);
    p.Block(d.DistanceLeft[l], d.DistanceRight[l], acL, acR, alL, alR);
  });
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Moment, c, beam, [&](std::size_t l) {
    const TStaafMomentBelasting& d = job.MomentLoads[cs];
    // A plastic-marked moment takes ShownFactor alone, without NonLinearFactor. The mark list may
    // be shorter than the load list; a load beyond it counts as unmarked.
    const bool plastic = l < d.PlasticMark.size() && d.PlasticMark[l];
    p.Moment(d.Distance[l], d.Size[l] * (plastic ? sf : p.factor));
  });
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Triangular, c, beam, [&](std::size_t l) {
    const TStaafDriehoekBelasting& d = job.TriangularLoads[cs];
    double along = 0.0, across = 0.0;
    p.Components(p.factor * d.Size[l], d.Angle[l], d.Global[l], along, across);
    p.Triangle(d.Distance[l], across, along);
  });
  ForEachArbitrarySegment2D(job, c, beam, p.L, [&](double x1, double x2, double q1, double q2,
                                                   double angle, bool global) {
    double alL = 0.0, acL = 0.0, alR = 0.0, acR = 0.0;
    p.Components(p.factor * q1, angle, global, alL, acL);
    p.Components(p.factor * q2, angle, global, alR, acR);
    p.Block(x1, x2, acL, acR, alL, alR);
  });
}

void UpdateExtremes(TBeamEvaluation2D& s) {
  const auto scan = [&](const TKrachtsverdeling& v, double& lo, double& hi) {
    // Start values outside any expected result, so the first ordinary number replaces both.
    lo = 1e28, hi = -1e28;
    for (std::int32_t i = 0; i <= s.DivisionCount; ++i) {
      const double x = v[ClampedIndex(i)];
      // A value that is not a number is put into the minimum on purpose and stays there, as later
      // comparisons with it are false; the maximum passes over it.
      if (x < lo || std::isnan(x)) lo = x;
      if (x > hi) hi = x;
    }
  };
  scan(s.DistributionN, s.MinDistributionN, s.MaxDistributionN);
  scan(s.DistributionV, s.MinDistributionV, s.MaxDistributionV);
  scan(s.DistributionM, s.MinDistributionM, s.MaxDistributionM);
}

// The arrays hold places 0..DivisionCount whatever the caller sized them to.
void EnsurePlaces(TBeamEvaluation2D& s) {
  // Grows the arrays but never shortens or clears them. That matters because it runs again for
  // each entry of a combination, when the sums of the earlier entries are already in place.
  s.DivisionCount = std::max(s.DivisionCount, 0);
  const std::size_t places = ClampedIndex(s.DivisionCount) + 1;
  for (auto* v : {&s.DistributionN, &s.DistributionV, &s.DistributionM, &s.ShearJumpV})
    if (v->size() < places) v->resize(places, 0.0);
  if (s.DiagTable.size() < places) s.DiagTable.resize(places, {0.0, 0.0});
}

}  // namespace

// Walks one row of the case: the angle at index 1 and from index 2 on ten pairs of place and
// value. Every two neighbouring pairs form one linear segment. A case or beam without such a row
// makes no call.
void ForEachArbitrarySegment2D(
    const Job& job, std::int32_t caseIndex, std::int32_t beam, double L,
    FunctionRef<void(double, double, double, double, double, bool)> segment) {
  const std::size_t c = ClampedIndex(caseIndex);
  if (caseIndex < 0 || c >= job.ArbitraryLoadsPresent.size() || !job.ArbitraryLoadsPresent[c])
    return;
  if (beam < 1 || beam > job.BeamCount || c >= job.ArbitraryLoads.Points.size()) return;
  const auto& rows = job.ArbitraryLoads.Points[c];
  if (ClampedIndex(beam - 1) >= rows.size()) return;
  const std::array<double, 22>& row = rows[ClampedIndex(beam - 1)];
  const auto& flags = job.ArbitraryLoads.Global;
  const bool global = c < flags.size() && ClampedIndex(beam - 1) < flags[c].size() &&
                      flags[c][ClampedIndex(beam - 1)];
  // The first pair always counts, the others when their place or value is
  // set; the counted pairs are taken from the start of the row.
  std::size_t count = 1;
  // Pairs (0, 5), (3, 0), (6, 2) and the rest zero give a count of 3 and two segments, 5 to 0 over
  // 0..3 and 0 to 2 over 3..6. Only the number of set pairs is found here, so the set ones must
  // stand together at the start.
  for (std::size_t i = 1; i < 10; ++i)
    if (row[2 + 2 * i] != 0.0 || row[3 + 2 * i] != 0.0) ++count;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const double x1 = row[2 + 2 * i], x2 = row[4 + 2 * i];
    // Two points at nearly the same place describe a step in the load. The piece between them
    // carries next to nothing and would put a near-zero width into the formulas of the receiver.
    if (std::abs(x2 - x1) < L / 10000.0) continue;
    segment(x1, x2, row[3 + 2 * i], row[5 + 2 * i], row[1], global);
  }
}

// `node` is the number in the job and `position` its 1-based place in the renumbered order; the
// first finds the roll support, the second the three unknowns. Position 2 reads the entries 3, 4
// and 5. Whatever cannot be found stays 0.
std::array<double, 3> NodeDisplacement2D(const Job& job, const Results& results,
                                         std::int32_t node, std::int32_t position,
                                         std::int32_t caseIndex) {
  std::array<double, 3> u{};
  const auto& rows = results.Engine2D.Displacements2D;
  // Base cases only: the slot after them holds whatever combination was formed last.
  if (position < 1 || caseIndex < 0 || caseIndex >= job.BaseCaseCount ||
      ClampedIndex(caseIndex) >= rows.size())
    return u;
  const std::vector<double>& row = rows[ClampedIndex(caseIndex)];
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t dof = 3 * ClampedIndex(position - 1) + k;
    u[k] = dof < row.size() ? row[dof] : 0.0;
  }
  // The support flags are indexed by node - 1, the roll angles below by the node number itself.
  const bool roll = node >= 1 && ClampedIndex(node - 1) < job.NodeRollSupport.size() &&
                    job.NodeRollSupport[ClampedIndex(node - 1)];
  if (roll) {
    // The translations of a roll-supported node run along its roll axes,
    // the first at the roll angle + 90 degrees.
    const double angle =
        (ClampedIndex(node) < job.NodeRollAngle.size() ? job.NodeRollAngle[ClampedIndex(node)]
                                                       : 0.0) +
        std::numbers::pi / 2;
    // Both values are copied first, since u[0] is overwritten before u[1] is formed. With a roll
    // angle of 0 the turn is 90 degrees, so (1, 0) along the roll axes becomes (0, 1) in global
    // axes.
    const double u1 = u[0], u2 = u[1];
    u[0] = u1 * std::cos(angle) - u2 * std::sin(angle);
    u[1] = u1 * std::sin(angle) + u2 * std::cos(angle);
  }
  return u;
}

void ClearDistributionArrays2D(TBeamEvaluation2D& s) {
  // Sized for the larger of the two division counts, so the arrays can be longer than
  // DivisionCount + 1; loops over them go by DivisionCount and not by the size.
  const std::size_t places = ClampedIndex(std::max(s.Plot3DValue, s.DivisionCount)) + 1;
  for (auto* v : {&s.DistributionN, &s.DistributionV, &s.DistributionM, &s.ShearJumpV})
    v->assign(places, 0.0);
  s.DiagTable.assign(places, {0.0, 0.0});
}

double ShearOtherSide2D(const TBeamEvaluation2D& s, std::size_t place) {
  // At a place on a point load of 10 that holds V = 4, the stored jump is -10 and the other side
  // is -6. Where no load stands the jump is 0 and both sides are equal.
  const double v = place < s.DistributionV.size() ? s.DistributionV[place] : 0.0;
  return place < s.ShearJumpV.size() ? v + s.ShearJumpV[place] : v;
}

// Prepares the state for one beam and case: node positions, coordinates, direction, step and the
// end forces at J. ShownFactor must already be that of the case, as the end forces are multiplied
// by it here.
void GetBeamEndData2D(const Job& job, const Results& results, TBeamEvaluation2D& s,
                      bool EndsFromStore, std::int32_t Beam, std::int32_t CaseIndex) {
  const TBeamGeometry2D g = GetBeamGeometry2D(job, results.Engine2D.Renumbering.Order, Beam);
  WorkValues& w = s.Work;
  s.BeamNodePosI = g.PositionI;
  s.BeamNodePosJ = g.PositionJ;
  s.BeamDofOffsetI = 3 * g.PositionI - 3;
  s.BeamDofOffsetJ = 3 * g.PositionJ - 3;
  w.BeamXI = g.XI, w.BeamYI = g.YI, w.BeamXJ = g.XJ, w.BeamYJ = g.YJ;
  w.BeamLength = g.Length;
  // A beam of zero length leaves the former direction in place.
  if (g.Length != 0.0) w.BeamCos = g.Cos, w.BeamSin = g.Sin;
  if (job.GeomNonLinear && Beam >= 1 && Beam <= job.BeamCount &&
      ClampedIndex(Beam) <= job.BeamNodes.size()) {
    // In a second-order run only the coordinates follow the displaced nodes; length, cosine and
    // sine stay those of the geometry read above.
    const auto& ends = job.BeamNodes[ClampedIndex(Beam - 1)];
    const auto uI = NodeDisplacement2D(job, results, ends[0], g.PositionI, CaseIndex);
    const auto uJ = NodeDisplacement2D(job, results, ends[1], g.PositionJ, CaseIndex);
    w.BeamXI += uI[0], w.BeamYI += uI[1], w.BeamXJ += uJ[0], w.BeamYJ += uJ[1];
  }
  // A cosine of 0 means an upright beam, and the end coordinates then decide between up and down.
  if (w.BeamCos != 0.0)
    s.BeamAngle2D = std::atan2(w.BeamSin, w.BeamCos);
  else
    s.BeamAngle2D = w.BeamYJ > w.BeamYI ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  // Without divisions the step is 0 and every place coincides with end I.
  w.DiagramStep = s.DivisionCount > 0 ? w.BeamLength / s.DivisionCount : 0.0;
  if (EndsFromStore) {
    s.BeamEndN = StoreValue(job, results, CaseIndex, Beam, 3);
    s.BeamEndV = StoreValue(job, results, CaseIndex, Beam, 4);
    s.BeamEndM = StoreValue(job, results, CaseIndex, Beam, 5);
  } else {
    // End forces supplied by the caller replace the stored ones, and they are scaled by
    // ShownFactor just the same.
    s.BeamEndN = s.GivenEndN, s.BeamEndV = s.GivenEndV, s.BeamEndM = s.GivenEndM;
  }
  s.BeamEndN *= w.ShownFactor;
  s.BeamEndV *= w.ShownFactor;
  s.BeamEndM *= w.ShownFactor;
}

// Adds one case to the distributions without clearing them, which is the task of the caller. Loads
// come first, then the end forces at J, then the second-order terms that need the finished normal
// force, and last the extremes and the checks.
void ComputeBeamForceDistribution2D(const Job& job, const Results& results, TBeamEvaluation2D& s,
                                    UserInterface& messages, bool SkipChecks, bool EndsFromStore,
                                    std::int32_t Beam, std::int32_t CaseIndex) {
  if (CaseIndex < 0) {
    CaseIndex = 0;
    s.Work.ShownBaseCase = 1;
    s.Work.ShownCombination = 1;
  }
  s.LoadCaseIndex = CaseIndex;
  EnsurePlaces(s);
  const std::int32_t n = s.DivisionCount;
  // Reset in each call, so marks of an earlier case or beam do not remain.
  s.BucklingMarks.assign(ClampedIndex(n) + 1, TKnikKipMaatgevend{});
  GetBeamEndData2D(job, results, s, EndsFromStore, Beam, CaseIndex);
  s.FoundationFailed = false;

  Pass p{s, s.Work.BeamLength, s.Work.DiagramStep, n, job.NonLinearFactor * s.Work.ShownFactor};
  // The normal force before this call: the second-order terms use the
  // call's own part of it.
  const bool secondOrder = job.GeomNonLinear && p.L != 0.0;
  // The array may already hold earlier entries of a combination. If those left N = -30 and this
  // call brings it to -80, the second-order terms below must use -50, the difference.
  if (secondOrder) s.CallN.assign(s.DistributionN.begin(), s.DistributionN.begin() + n + 1);

  // Self weight and distributed loads; a tension-only beam carried none of
  // its loads in the calculation but its self weight.
  const std::int32_t entry = FoundationEntry(job, Beam);
  const bool tensionOnly = TensionOnlyBeam(job, Beam);
  std::array<double, 4> sums{};
  if (entry >= 0) {
    // All loads are summed first because the particular solution is formed once from the total. A
    // failure is reported and recorded, and the rest of the call goes on.
    if (!tensionOnly) SumDistributedLoads(job, results, p, Beam, CaseIndex, sums);
    SelfWeightSums(job, results, p, Beam, CaseIndex, sums);
    if (!FoundationSolution(job, results, p, Beam, entry, CaseIndex, sums)) {
      s.FoundationFailed = true;
      messages.Show(MessageKind::Error, 2023, Text(2023));
    }
  } else {
    std::array<double, 4> weight{};
    if (SelfWeightSums(job, results, p, Beam, CaseIndex, weight))
      p.Trapezoid(weight[0], weight[1], weight[2], weight[3]);
    if (!tensionOnly && SumDistributedLoads(job, results, p, Beam, CaseIndex, sums))
      p.Trapezoid(sums[0], sums[1], sums[2], sums[3]);
  }
  // The calculation carries no load on a beam of zero length.
  if (entry < 0 && !tensionOnly && p.L != 0.0) ConcentratedLoads(job, results, p, Beam, CaseIndex);

  if (entry >= 0) {
    // Shear and moment need no end values here, for the foundation solution was fitted to them;
    // only the normal force still lacks its part from J.
    for (std::int32_t i = 0; i <= n; ++i) s.DistributionN[ClampedIndex(i)] += s.BeamEndN;
  } else {
    double d = 0.0;
    if (secondOrder) {
      const TBeamEndDisplacements2D u = BeamEndDisplacements2D(job, results, s, Beam, CaseIndex);
      d = u.wJ - u.wI;
    }
    for (std::int32_t i = 0; i <= n; ++i) {
      s.DistributionV[ClampedIndex(i)] += s.BeamEndV;
      s.DistributionN[ClampedIndex(i)] += s.BeamEndN;
    }
    if (!job.GeomNonLinear) {
      // Equilibrium from J. A simply supported beam with L = 4 and a uniform 2 has V = -4 and M =
      // 0 at J; place 0 then becomes 16 - 16 = 0 and midspan 4 - 8 = -4, which is q L² / 8 in
      // size.
      for (std::int32_t i = 0; i <= n; ++i)
        s.DistributionM[ClampedIndex(i)] += s.BeamEndM + (p.L - p.X(i)) * s.BeamEndV;
    } else if (secondOrder) {
      const double nL = s.DistributionN[ClampedIndex(n)] - s.CallN[ClampedIndex(n)];
      for (std::int32_t i = 0; i <= n; ++i) {
        const double r = p.L - p.X(i);
        s.DistributionM[ClampedIndex(i)] += s.BeamEndM + r * s.BeamEndV - nL * d * r / p.L;
      }
      // The shear across the deformed chord.
      for (std::int32_t i = 0; i <= n; ++i)
        s.DistributionV[ClampedIndex(i)] -=
            (s.DistributionN[ClampedIndex(i)] - s.CallN[ClampedIndex(i)]) * d / p.L;
    }
    if (job.PlasticHinges) {
      // The hinge moments of the failure case are set and not added, so the two end places show
      // exactly that moment whatever the sums gave. The sign turns at I, where the end moment
      // works opposite to the moment line.
      const std::int32_t failure = job.FailureBaseCase - 1;
      ForEachBeamLoad2D(job, results, BeamLoadKind2D::Moment, failure, Beam, [&](std::size_t l) {
        const TStaafMomentBelasting& m = job.MomentLoads[ClampedIndex(failure)];
        if (m.Distance[l] == 0.0) s.DistributionM[0] = -m.Size[l];
        if (m.Distance[l] == p.L) s.DistributionM[ClampedIndex(n)] = m.Size[l];
      });
    }
  }
  s.Work.DiagramX = p.X(n);
  // Scans the sums so far, so within a combination the extremes are final only after the last
  // entry.
  UpdateExtremes(s);
  if (!SkipChecks) RunBeamChecks2D(job, s, Beam);
}

// The entry point for one beam. It leaves the summed lines, their extremes and the case and factor
// of the last entry, which the deflection line starts from.
void EvaluateBeamCase2D(const Job& job, const Results& results, TBeamEvaluation2D& s,
                        UserInterface& messages, std::int32_t Beam, bool EndsFromStore,
                        bool SkipChecks) {
  WorkValues& w = s.Work;
  w.CurBeam = Beam;
  if (w.ShowBaseCases) {
    w.ShownFactor = 1.0;
    // Must come before the calculation, which only adds; without it the former beam or case would
    // stay in the sums.
    ClearDistributionArrays2D(s);
    s.LoadCaseIndex = w.ShownBaseCase - 1;
    if (s.LoadCaseIndex < 0) s.LoadCaseIndex = 0, w.ShownBaseCase = 1;
    ComputeBeamForceDistribution2D(job, results, s, messages, SkipChecks, EndsFromStore, Beam,
                                   s.LoadCaseIndex);
    return;
  }
  ClearDistributionArrays2D(s);
  // Also brings a negative DivisionCount to 0, so the extremes of an empty combination still find
  // a place to read.
  EnsurePlaces(s);
  const std::int32_t c = w.ShownCombination;
  std::size_t size = 0;
  if (c >= 1 && ClampedIndex(c - 1) < job.CombinationCases.size() &&
      ClampedIndex(c - 1) < job.CombinationFactors.size()) {
    size = std::min(job.CombinationCases[ClampedIndex(c - 1)].size(),
                    job.CombinationFactors[ClampedIndex(c - 1)].size());
    if (ClampedIndex(c - 1) < job.CombinationSizes.size())
      size = std::min(size, ClampedIndex(job.CombinationSizes[ClampedIndex(c - 1)]));
  }
  // An unknown or empty combination gives lines of zeros with extremes 0, and no checks are run.
  if (size == 0) {
    UpdateExtremes(s);
    return;
  }
  // Read by reference: an entry below 1 changes ShownCombination, not the rows.
  const auto& cases = job.CombinationCases[ClampedIndex(c - 1)];
  const auto& factors = job.CombinationFactors[ClampedIndex(c - 1)];
  // No clearing between the entries: the lines superpose. Entries with factors 1.2 and 1.5 whose
  // moments at a place are 10 and 4 give 12 + 6 = 18 in a linear run.
  for (std::size_t i = 0; i < size; ++i) {
    s.LoadCaseIndex = cases[i] - 1;
    if (s.LoadCaseIndex < 0) s.LoadCaseIndex = 0, w.ShownCombination = 1;
    // Set before the call, because the end forces, the loads and the self weight all read it from
    // the state.
    w.ShownFactor = factors[i];
    ComputeBeamForceDistribution2D(job, results, s, messages, SkipChecks, EndsFromStore, Beam,
                                   s.LoadCaseIndex);
  }
}

}  // namespace quorv
