/*
 * Turns the end displacements and bending moments of one beam into a deflection line at equally
 * spaced places. ComputeBeamDisplacements2D first sums the factored end values over the entries of
 * the shown case, then picks one of several routes by foundation, end hinges, taper, second-order
 * run and temperature load. It must follow the force evaluation of the same beam and case, because
 * it reads the moment line, the foundation table, the beam angle and the case index left in the
 * shared state. Curvature and deflection keep one sign rule throughout, w'' = M / EI.
 */
#include "engine2d/beam_deflection_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine2d/beam_result_store_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/material_factor.h"
#include "model/math_constants.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// Pieces of a spread load in the simple-beam closed forms.
constexpr int Pieces = 250;

double StoreMoment(const Job& job, const Results& results, std::int32_t c, std::int32_t beam,
                   int comp) {
  if (c < 0 || c >= job.BaseCaseCount || beam < 1 || beam > job.BeamCount) return 0.0;
  const std::int64_t i = ResultStoreIndex2D(job.BeamCount, c, beam - 1, comp);
  return static_cast<std::size_t>(i) < results.BeamResultStore.size()
             ? results.BeamResultStore[static_cast<std::size_t>(i)]
             : 0.0;
}

// One visited load is enough; neither the size nor the number of the loads matters to the caller,
// which only chooses its route by this answer.
bool HasTemperatureLoad(const Job& job, const Results& results, std::int32_t c,
                        std::int32_t beam) {
  bool any = false;
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Temperature, c, beam,
                    [&](std::size_t) { any = true; });
  return any;
}

// The base cases of the shown case with their factors into `entries` (a
// work array of the state): one for a base case, the entries of a
// combination in stored order. Sets LoadCaseIndex and ShownFactor as the
// evaluation of the distributions leaves them.
void ShownEntries(const Job& job, TBeamEvaluation2D& s,
                  std::vector<std::pair<std::int32_t, double>>& entries) {
  entries.clear();
  WorkValues& w = s.Work;
  // A single base case takes the index the evaluation left behind, not ShownBaseCase; a negative
  // index falls back to the first case and puts ShownBaseCase in step with it.
  if (w.ShowBaseCases) {
    if (s.LoadCaseIndex < 0) s.LoadCaseIndex = 0, w.ShownBaseCase = 1;
    entries.emplace_back(s.LoadCaseIndex, 1.0);
    return;
  }
  // ShownCombination is copied before the loop because an entry below 1 resets it to 1 further
  // down; the rows being read stay those of the combination asked for. A number out of range
  // leaves `entries` empty, and the displacement sums are then 0.
  const std::int32_t c = w.ShownCombination;
  if (c < 1 || ClampedIndex(c - 1) >= job.CombinationCases.size() ||
      ClampedIndex(c - 1) >= job.CombinationFactors.size())
    return;
  const auto& cases = job.CombinationCases[ClampedIndex(c - 1)];
  const auto& factors = job.CombinationFactors[ClampedIndex(c - 1)];
  // The shortest of the case list, the factor list and the stored size rules, so a row with 4
  // cases, 3 factors and size 5 gives 3 entries.
  std::size_t size = std::min(cases.size(), factors.size());
  if (ClampedIndex(c - 1) < job.CombinationSizes.size())
    size = std::min(size, ClampedIndex(job.CombinationSizes[ClampedIndex(c - 1)]));
  for (std::size_t i = 0; i < size; ++i) {
    std::int32_t k = cases[i] - 1;
    if (k < 0) k = 0, w.ShownCombination = 1;
    entries.emplace_back(k, factors[i]);
  }
  // Leaves the state as the force evaluation does after its own loop over the same combination:
  // case and factor of the last entry.
  if (!entries.empty()) s.LoadCaseIndex = entries.back().first, w.ShownFactor = entries.back().second;
}

// The closed forms of a simply supported beam of length L, added at places
// 1 .. n - 1 of w.
struct SimpleBeam {
  // A reference to the deflection array itself: every method adds to what stands there, so loads
  // superpose on the chord written beforehand and the order of the calls does not matter.
  std::vector<double>& w;
  double L, step, ei;
  std::int32_t n;

  // Two branches that meet at the load, with b the distance from the load to J. Check at midspan
  // with a = b = x = L / 2: p * L/2 * L/2 * (L² / 2) / (6 EI L) = p L³ / (48 EI).
  void Point(double p, double a) {
    if (p == 0.0) return;
    const double b = L - a;
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = i * step;
      w[ClampedIndex(i)] += x <= a ? p * b * x * (L * L - b * b - x * x) / (6 * ei * L)
                                   : p * a * (L - x) * (2 * L * x - x * x - a * a) / (6 * ei * L);
    }
  }
  // A linear load cut into pieces, each a point load at its centroid.
  void Spread(double x1, double x2, double q1, double q2) {
    // A load of zero length has width 0, so each piece has p = 0 and is skipped.
    const double width = (x2 - x1) / Pieces;
    for (int k = 0; k < Pieces; ++k) {
      const double qs = q1 + (q2 - q1) * k / Pieces, qe = q1 + (q2 - q1) * (k + 1) / Pieces;
      const double p = width * (qs + qe) / 2;
      // Besides saving work this keeps qs + qe = 0 out of the division below. The centroid lies at
      // half the piece for equal sizes and at two thirds of it for 0 rising to qe.
      if (p == 0.0) continue;
      Point(p, x1 + k * width + width * (qs + 2 * qe) / (3 * (qs + qe)));
    }
  }
  void Trapezoid(double q1, double q2) {
    if (q1 == 0.0 && q2 == 0.0) return;
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = i * step;
      double v = q1 * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * ei);
      if (q1 != q2)
        v += (q2 - q1) * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) /
             (360 * ei * L);
      w[ClampedIndex(i)] += v;
    }
  }
  // The second term starts at the moment and takes the jump m out of the moment line. It also
  // closes the line at J: at x = L the first term is m b² / (2 EI), with b = L - a, and the second
  // takes off the same amount.
  void Moment(double m, double a) {
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = i * step;
      double v = m * x * (x * x + 3 * (L - a) * (L - a) - L * L) / (6 * ei * L);
      if (x >= a) v -= m * (x - a) * (x - a) / (2 * ei);
      w[ClampedIndex(i)] += v;
    }
  }
  // The parabola with constant w'' = kappa and zero at both ends; at midspan it is -kappa L² / 8.
  // Stiffness does not enter, which the tapered route relies on when it passes ei = 1.
  void Curvature(double kappa) {
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = i * step;
      w[ClampedIndex(i)] += kappa * x * x / 2 - kappa * L * x / 2;
    }
  }
};

// The load components across the beam of size p at `degrees`.
double Across(const TBeamEvaluation2D& s, double p, double degrees, bool global) {
  // Amounts to p * sin(theta - beam angle). A local load at 90 degrees is wholly across the beam,
  // while a global one at 90 degrees on a beam at 30 degrees leaves p * sin 60 = 0.866 p.
  // BeamAngle2D is not set here but comes from the force evaluation.
  const double theta = degrees * RadiansPerDegree + (global ? 0.0 : s.BeamAngle2D);
  return p * (std::sin(theta) * s.Work.BeamCos - std::cos(theta) * s.Work.BeamSin);
}

// The loads of base case c times `factor` (the ShownFactor of the entry).
void AddSimpleBeamDeflection2D(const Job& job, const Results& results, TBeamEvaluation2D& s,
                               SimpleBeam& sb, std::int32_t beam, std::int32_t c, double factor,
                               bool loads) {
  // Self weight and plastic-marked moments take `factor` alone, the other loads also
  // NonLinearFactor. The force distribution scales its loads the same way, and the two must stay
  // alike or the deflection no longer belongs to the moment line.
  const double f = job.NonLinearFactor * factor;
  const std::size_t cs = ClampedIndex(c);
  if (c == 0 && job.SelfWeight && ClampedIndex(beam - 1) < results.SelfWeightLoads2D.size()) {
    const auto& weight = results.SelfWeightLoads2D[ClampedIndex(beam - 1)];
    sb.Trapezoid(Across(s, factor * weight[0], job.GravityAngle, true),
                 Across(s, factor * weight[1], job.GravityAngle, true));
  }
  if (loads) {
    // Distributed loads are all linear over the full length, so their end sizes can be summed
    // first and the closed form evaluated once.
    double q1 = 0.0, q2 = 0.0;
    ForEachBeamLoad2D(job, results, BeamLoadKind2D::Distributed, c, beam, [&](std::size_t l) {
      const TStaafVerdeeldeBelasting& d = job.DistributedLoads[cs];
      q1 += Across(s, f * d.SizeI[l], d.Angle[l], d.Global[l]);
      q2 += Across(s, f * d.SizeJ[l], d.Angle[l], d.Global[l]);
    });
    sb.Trapezoid(q1, q2);
    ForEachBeamLoad2D(job, results, BeamLoadKind2D::Point, c, beam, [&](std::size_t l) {
      const TStaafPuntBelasting& d = job.PointLoads[cs];
      sb.Point(Across(s, f * d.Size[l], d.Angle[l], d.Global[l]), d.Distance[l]);
    });
    ForEachBeamLoad2D(job, results, BeamLoadKind2D::Block, c, beam, [&](std::size_t l) {
      const TStaafBlokBelasting& d = job.BlockLoads[cs];
      sb.Spread(d.DistanceLeft[l], d.DistanceRight[l],
                Across(s, f * d.SizeLeft[l], d.Angle[l], d.Global[l]),
                Across(s, f * d.SizeRight[l], d.Angle[l], d.Global[l]));
    });
    ForEachBeamLoad2D(job, results, BeamLoadKind2D::Moment, c, beam, [&](std::size_t l) {
      const TStaafMomentBelasting& d = job.MomentLoads[cs];
      const bool plastic = l < d.PlasticMark.size() && d.PlasticMark[l];
      sb.Moment(d.Size[l] * (plastic ? factor : f), d.Distance[l]);
    });
    ForEachBeamLoad2D(job, results, BeamLoadKind2D::Triangular, c, beam, [&](std::size_t l) {
      const TStaafDriehoekBelasting& d = job.TriangularLoads[cs];
      const double p = Across(s, f * d.Size[l], d.Angle[l], d.Global[l]), a = d.Distance[l];
      if (a > 0.0) sb.Spread(0.0, a, 0.0, p);
      sb.Spread(a, sb.L, p, 0.0);
    });
    ForEachArbitrarySegment2D(job, c, beam, sb.L,
                              [&](double x1, double x2, double q1s, double q2s, double angle,
                                  bool global) {
                                sb.Spread(x1, x2, Across(s, f * q1s, angle, global),
                                          Across(s, f * q2s, angle, global));
                              });
  }
  if (!loads) return;
  ForEachBeamLoad2D(job, results, BeamLoadKind2D::Temperature, c, beam, [&](std::size_t l) {
    // The curvature comes straight from the stored values and is not divided by EI; the summing of
    // `thermal` further down uses the same product, so change both together.
    const auto& v = job.TemperatureLoads.Values[cs][l];
    sb.Curvature(f * v[1] * v[2] * 1e-5);
  });
}

}  // namespace

// Takes the global displacements of both nodes, moves them to the beam's ends over the eccentric
// arms and turns them into the beam's axes. A beam number out of range gives zeros. No load factor
// is applied; the callers multiply.
TBeamEndDisplacements2D BeamEndDisplacements2D(const Job& job, const Results& results,
                                               const TBeamEvaluation2D& s, std::int32_t Beam,
                                               std::int32_t caseIndex) {
  TBeamEndDisplacements2D d;
  if (Beam < 1 || Beam > job.BeamCount || ClampedIndex(Beam) > job.BeamNodes.size()) return d;
  const TBeamGeometry2D g = GetBeamGeometry2D(job, results.Engine2D.Renumbering.Order, Beam);
  const auto& ends = job.BeamNodes[ClampedIndex(Beam - 1)];
  auto uI = NodeDisplacement2D(job, results, ends[0], g.PositionI, caseIndex);
  auto uJ = NodeDisplacement2D(job, results, ends[1], g.PositionJ, caseIndex);
  const auto roll = [&](std::int32_t node) {
    return node >= 1 && ClampedIndex(node - 1) < job.NodeRollSupport.size() &&
           job.NodeRollSupport[ClampedIndex(node - 1)];
  };
  // The ends of the eccentric arms. Each end by itself: a roll-supported end
  // is taken from its node, the other still moves with its arm (taking both
  // from their nodes put the other end of the line off its arm's end).
  if (job.EccentricConnectionsPresent && ClampedIndex(Beam - 1) < job.BeamEccentricities.size()) {
    // The row holds x and y of the arm at I, then x and y at J. A small rotation phi moves the
    // arm's end by (-phi y, phi x): an arm of 0.2 along x with phi = 0.01 lifts its end by 0.002.
    const auto& o = job.BeamEccentricities[ClampedIndex(Beam - 1)];
    if (!roll(ends[0])) uI[0] -= uI[2] * o[1], uI[1] += uI[2] * o[0];
    if (!roll(ends[1])) uJ[0] -= uJ[2] * o[3], uJ[1] += uJ[2] * o[2];
  }
  // A beam of zero length has no direction of its own, so the last one kept in the work values is
  // used.
  const double c = g.Length != 0.0 ? g.Cos : s.Work.BeamCos;
  const double sn = g.Length != 0.0 ? g.Sin : s.Work.BeamSin;
  d.uI = uI[0] * c + uI[1] * sn, d.wI = -uI[0] * sn + uI[1] * c, d.phiI = uI[2];
  d.uJ = uJ[0] * c + uJ[1] * sn, d.wJ = -uJ[0] * sn + uJ[1] * c, d.phiJ = uJ[2];
  return d;
}

// W[0] and W[n] are set to the end values first and the routes below fill the places between,
// except for the foundation route, which replaces all places. Each early return therefore leaves a
// complete line behind.
void ComputeBeamDisplacements2D(const Job& job, const Results& results, TBeamEvaluation2D& s,
                                std::int32_t Beam) {
  const std::int32_t n = std::max(s.DivisionCount, 0);
  const std::size_t places = ClampedIndex(n) + 1;
  s.DeflectionW.assign(places, 0.0);
  s.DiagAux.assign(places, 0.0);
  std::vector<double>& W = s.DeflectionW;

  const TBeamGeometry2D g = GetBeamGeometry2D(job, results.Engine2D.Renumbering.Order, Beam);
  WorkValues& work = s.Work;
  const double L = g.Length;
  work.BeamLength = L;
  if (L != 0.0) work.BeamCos = g.Cos, work.BeamSin = g.Sin;
  const double h = n > 0 ? L / n : 0.0;
  work.DiagramStep = h;

  // The end values: the factored sums over the entries of the shown case.
  auto& entries = s.Entries;
  ShownEntries(job, s, entries);
  TBeamEndDisplacements2D u;
  double mI = 0.0, mJ = 0.0;
  bool temperature = false;
  // A tension-only beam carried none of its loads but its self weight.
  const bool loads =
      !(job.ThreadBeamsOn && ClampedIndex(Beam - 1) < job.BeamProps.ThreadBeams.size() &&
        job.BeamProps.ThreadBeams[ClampedIndex(Beam - 1)].IsThread);
  // The stored values are per base case and unfactored, so each is multiplied by its entry's
  // factor here. A temperature load in one entry switches the whole combination to the polynomial
  // route, unless the beam is tension-only or hinged at both ends.
  for (const auto& [c, factor] : entries) {
    const TBeamEndDisplacements2D e = BeamEndDisplacements2D(job, results, s, Beam, c);
    u.uI += factor * e.uI, u.wI += factor * e.wI, u.phiI += factor * e.phiI;
    u.uJ += factor * e.uJ, u.wJ += factor * e.wJ, u.phiJ += factor * e.phiJ;
    mI += factor * StoreMoment(job, results, c, Beam, 2);
    mJ += factor * StoreMoment(job, results, c, Beam, 5);
    temperature = temperature || (loads && HasTemperatureLoad(job, results, c, Beam));
  }
  for (std::int32_t i = 0; i <= n; ++i)
    s.DiagAux[ClampedIndex(i)] = n > 0 ? u.uI + (u.uJ - u.uI) * i / n : u.uI;
  // With n = 0 the single place is written twice and ends as the value at J. W[0] also serves as
  // the start of the integration at the end of this function.
  for (std::int32_t i = 0; i < n; ++i) W[ClampedIndex(i)] = u.wI;
  W[ClampedIndex(n)] = u.wJ;
  // Fewer than two divisions leave no inner place, and a zero length would divide by 0 in the
  // formulas that follow.
  if (n < 2 || L == 0.0) return;

  // A beam on elastic foundation: the foundation solution of the evaluation.
  const std::size_t foundationEntries =
      std::min({ClampedIndex(job.SpringBeamCount), job.SpringBeams.Beams.size(),
                job.SpringBeams.Moduli.size()});
  bool foundation = false;
  for (std::size_t e = 0; job.SpringBeamsPresent && e < foundationEntries; ++e)
    foundation = foundation || job.SpringBeams.Beams[e] == Beam;
  // The evaluation has already summed this table over the entries with their factors, so it is
  // copied as it stands. When the foundation solution failed, the beam goes on through the
  // ordinary routes.
  if (foundation && !s.FoundationFailed && s.DiagTable.size() >= places) {
    for (std::size_t i = 0; i < places; ++i) W[i] = s.DiagTable[i][1];
    return;
  }

  const auto& rows = job.BeamProps.PropertyRows;
  const PropertyRow row =
      ClampedIndex(Beam - 1) < rows.size() ? rows[ClampedIndex(Beam - 1)] : PropertyRow{};
  // The same reduced E modulus as in the foundation solution of the force distribution.
  const double E = row[PropEModulus] / (job.TimberCheckEC5 ? GetMaterialFactor(job, Beam) : 1.0);
  const auto& prismaticFlags = job.BeamProps.Prismatic;
  // These flags are indexed by the 1-based beam number itself, unlike the property rows, which use
  // Beam - 1. A beam beyond the flags counts as prismatic.
  const bool prismatic =
      ClampedIndex(Beam) >= prismaticFlags.size() || prismaticFlags[ClampedIndex(Beam)];
  const BeamSection2D section(row, prismatic, L);
  const auto inertia = [&](double x) { return section.Inertia(x); };

  const auto& stiffness = job.BeamEndStiffness2D;
  const TBeamEndStiffness2D k = ClampedIndex(Beam - 1) < stiffness.size()
                                    ? stiffness[ClampedIndex(Beam - 1)]
                                    : RigidBeamEnds2D();
  // Only a stiffness of exactly 0 is a hinge; a very weak spring still follows the spring formulas
  // and divides by its stiffness.
  const bool hingeI = k.FlexuralI == 0.0, hingeJ = k.FlexuralJ == 0.0;
  // Below the rigid marker a connection is a spring; above 1e20 its M / k is negligible.
  const bool springI = !hingeI && k.FlexuralI < 1e28, springJ = !hingeJ && k.FlexuralJ < 1e28;
  const TKrachtsverdeling& M = s.DistributionM;
  const auto curvature = [&](std::int32_t i) {
    // A zero stiffness or a place beyond the moment line gives curvature 0, so the beam runs
    // straight there instead of taking on infinite values.
    const double ei = E * inertia(i * h);
    return ClampedIndex(i) < M.size() && ei != 0.0 ? M[ClampedIndex(i)] / ei : 0.0;
  };

  if (hingeI && hingeJ) {
    // With both ends hinged no end rotation of the beam is known from its nodes, so the line
    // starts from the chord between the end displacements.
    for (std::int32_t i = 1; i < n; ++i) W[ClampedIndex(i)] = u.wI + (u.wJ - u.wI) * i / n;
    if (prismatic) {
      SimpleBeam sb{W, L, h, E * section.Inertia(), n};
      // Without bending stiffness the closed forms would divide by 0; the chord remains as the
      // result.
      if (sb.ei == 0.0) return;
      for (const auto& [c, factor] : entries)
        AddSimpleBeamDeflection2D(job, results, s, sb, Beam, c, factor, loads);
      return;
    }
    // Tapered: the curvature of the summed moments integrated twice, turned
    // to meet both ends, and the temperature terms.
    std::vector<double>& rel = s.RotationAlongBeam;
    rel.assign(places, 0.0);
    double theta = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
      const double k0 = curvature(i - 1), k1 = curvature(i);
      // Exact where the curvature varies linearly over a step. The integration starts with
      // rotation 0 at I, so the error it builds up at J is taken off in proportion to i / n, which
      // leaves both ends at 0 relative to the chord.
      rel[ClampedIndex(i)] = rel[ClampedIndex(i - 1)] + h * theta + h * h * (2 * k0 + k1) / 6;
      theta += (k0 + k1) / 2 * h;
    }
    for (std::int32_t i = 1; i < n; ++i)
      W[ClampedIndex(i)] += rel[ClampedIndex(i)] - rel[ClampedIndex(n)] * i / n;
    SimpleBeam sb{W, L, h, 1.0, n};
    if (!loads) return;
    for (const auto& [c, factor] : entries)
      ForEachBeamLoad2D(job, results, BeamLoadKind2D::Temperature, c, Beam, [&](std::size_t l) {
        const auto& v = job.TemperatureLoads.Values[ClampedIndex(c)][l];
        sb.Curvature(job.NonLinearFactor * factor * v[1] * v[2] * 1e-5);
      });
    return;
  }

  if (job.GeomNonLinear || temperature) {
    // The polynomial through the end values and the rotations of the beam's
    // own ends (a spring turns the end by M / k against its node). A hinged
    // end keeps its curvature there, that of the temperature gradient and
    // of what moment the end carries: a propped beam under a gradient bends
    // although both its ends stay put.
    const double tI = springI ? u.phiI - mI / k.FlexuralI : u.phiI;
    const double tJ = springJ ? u.phiJ - mJ / k.FlexuralJ : u.phiJ;
    // Only needed at a hinged end, where the second derivative replaces the unknown rotation as
    // the condition.
    double thermal = 0.0;
    for (const auto& [c, factor] : entries)
      if (loads)
        ForEachBeamLoad2D(job, results, BeamLoadKind2D::Temperature, c, Beam, [&](std::size_t l) {
          const auto& v = job.TemperatureLoads.Values[ClampedIndex(c)][l];
          thermal += job.NonLinearFactor * factor * v[1] * v[2] * 1e-5;
        });
    double B = tI, C = 0.0, D = 0.0;
    if (!hingeI && !hingeJ) {
      // The cubic fixed by two displacements and two rotations. With L = 1, wJ = 1 and the other
      // end values 0, D = -2 and C = 3, so w = 3x² - 2x³ and midspan gives 0.5.
      D = (tI + tJ + 2 * (u.wI - u.wJ) / L) / (L * L);
      C = (u.wJ - D * L * L * L - tI * L - u.wI) / (L * L);
    } else if (hingeI) {
      // w''(0) = kappa_I, w(L) = w_J, w'(L) = tJ.
      C = (thermal + curvature(0)) / 2;
      // B and D follow from the two conditions at J once C is known. With all end values 0 and a
      // thermal curvature kappa, C = kappa / 2, D = -kappa / (4L) and B = -kappa L / 4, which puts
      // midspan at -kappa L² / 32.
      D = (tJ * L - 2 * C * L * L - (u.wJ - u.wI - C * L * L)) / (2 * L * L * L);
      B = tJ - 2 * C * L - 3 * D * L * L;
    } else {
      // w'(0) = tI, w(L) = w_J, w''(L) = kappa_J.
      const double rest = u.wJ - u.wI - tI * L;
      // Reached with a hinge at J only, as two hinges have returned earlier. The condition 2C +
      // 6DL = kappa_J, with C put in terms of D, gives this D, so it must be computed before C.
      D = (thermal + curvature(n) - 2 * rest / (L * L)) / (4 * L);
      C = (rest - D * L * L * L) / (L * L);
    }
    for (std::int32_t i = 1; i < n; ++i) {
      const double x = i * h;
      W[ClampedIndex(i)] = u.wI + B * x + C * x * x + D * x * x * x;
    }
    return;
  }

  // The curvature integrated from the end whose rotation is known.
  std::vector<double>& kappa = s.Curvature;
  std::vector<double>& theta = s.RotationAlongBeam;
  kappa.assign(places, 0.0);
  theta.assign(places, 0.0);
  for (std::int32_t i = 0; i <= n; ++i) kappa[ClampedIndex(i)] = curvature(i);
  if (!hingeI) {
    theta[0] = springI ? -mI / k.FlexuralI + u.phiI : u.phiI;
    for (std::int32_t i = 1; i <= n; ++i)
      theta[ClampedIndex(i)] = theta[ClampedIndex(i - 1)] +
                               (kappa[ClampedIndex(i)] + kappa[ClampedIndex(i - 1)]) / 2 * h;
  } else {
    theta[ClampedIndex(n)] = springJ ? -mJ / k.FlexuralJ + u.phiJ : u.phiJ;
    for (std::int32_t i = n; i >= 1; --i)
      theta[ClampedIndex(i - 1)] =
          theta[ClampedIndex(i)] - (kappa[ClampedIndex(i)] + kappa[ClampedIndex(i - 1)]) / 2 * h;
  }
  // Exact for a linearly varying curvature.
  for (std::int32_t i = 1; i < n; ++i)
    W[ClampedIndex(i)] = W[ClampedIndex(i - 1)] + h * theta[ClampedIndex(i - 1)] +
                         h * h * (2 * kappa[ClampedIndex(i - 1)] + kappa[ClampedIndex(i)]) / 6;
}

}  // namespace quorv
