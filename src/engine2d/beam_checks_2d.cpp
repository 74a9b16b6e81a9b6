/*
 * Evaluates one beam at the points of its force diagrams and collects the extremes of stress,
 * unity check and reinforcement in the evaluation record. RunBeamChecks2D chooses by view and
 * section type what to compute, and leaves the point formulas to the BeamPointChecks2D in
 * s.Checks. The base class methods here are the fallback when none is set; apart from one shortcut
 * for the shifted lines they answer false. A false answer sets ChecksNotAvailable, which is not
 * cleared here. The N, V and M distributions must already hold points 0 to DivisionCount, and the
 * beam length and diagram step must be set.
 */
#include "engine2d/beam_checks_2d.h"

#include <algorithm>
#include <cmath>

#include "engine2d/beam_distribution_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"

namespace quorv {

namespace {

// A smaller value, or one that is not a number, replaces a minimum; a larger one a maximum.
void Update(double v, double& lo, double& hi) {
  // A NaN that got into lo stays there, because no later v compares smaller than it. So lo shows
  // that some point had no valid number, while hi keeps the largest real one.
  if (v < lo || std::isnan(v)) lo = v;
  if (v > hi) hi = v;
}

// One shared instance is enough, as the base methods keep no state; it is not const because those
// methods are not.
BeamPointChecks2D& NoChecks() {
  static BeamPointChecks2D none;
  return none;
}

}  // namespace

// False means that no result was produced: the output arguments are left as they were, and the
// caller must not read them as a check that passed.
bool BeamPointChecks2D::UnityCheckAtPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t,
                                            std::int32_t, double, double, double, double, double,
                                            std::vector<TKnikKipMaatgevend>&, TPointCheck2D&) {
  return false;
}
bool BeamPointChecks2D::UnityCheckEC3Point(const Job&, const TBeamEvaluation2D&, std::int32_t,
                                           std::int32_t, double, double, double, char,
                                           std::vector<TKnikKipMaatgevend>&, TPointCheck2D&) {
  return false;
}
bool BeamPointChecks2D::StressesAtPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t,
                                          double, double, double, double, TPointCheck2D&) {
  return false;
}
bool BeamPointChecks2D::PlasticCheckTaperedPoint2D(const Job&, const TBeamEvaluation2D&,
                                                   std::int32_t, double, double, double, double,
                                                   double, TPointCheck2D&) {
  return false;
}
bool BeamPointChecks2D::ShiftedMomentLines2D(const Job& job, const TBeamEvaluation2D&,
                                             std::int32_t, const TKrachtsverdeling& M,
                                             const TKrachtsverdeling& V, double,
                                             TKrachtsverdeling& line1, TKrachtsverdeling& line2,
                                             TKrachtsverdeling& shearLine) {
  // With the shift switched off no calculation is needed: both moment lines are plain copies of M
  // and the shear line a copy of V. Otherwise the lines stay unwritten.
  if (!job.BeamProps.MomentShiftOff) return false;
  line1 = M, line2 = M, shearLine = V;
  return true;
}
bool BeamPointChecks2D::CalcReinforcement2D(const Job&, const TBeamEvaluation2D&, std::int32_t,
                                            const TKrachtsverdeling&, const TKrachtsverdeling&,
                                            double, double, double, const TKrachtsverdeling&,
                                            double, double, double, double,
                                            TReinforcementAtPoint2D&) {
  return false;
}
bool BeamPointChecks2D::ClassifyDistributionShape(const Job&, std::int32_t,
                                                  const TKrachtsverdeling&, char&) {
  return false;
}

void RunBeamChecks2D(const Job& job, TBeamEvaluation2D& s, std::int32_t beam) {
  BeamPointChecks2D& checks = s.Checks ? *s.Checks : NoChecks();
  const auto& props = job.BeamProps;
  const PropertyRow row = beam >= 1 && ClampedIndex(beam - 1) < props.PropertyRows.size()
                              ? props.PropertyRows[ClampedIndex(beam - 1)]
                              : PropertyRow{};
  // Prismatic is indexed by the beam number itself, the property rows by one less: beam 3 reads
  // Prismatic[3] and PropertyRows[2]. A beam beyond the end of Prismatic counts as prismatic.
  const bool prismatic =
      ClampedIndex(beam) >= props.Prismatic.size() || props.Prismatic[ClampedIndex(beam)];
  const bool concrete = !prismatic && job.ReinforcementCalc && beam >= 1 &&
                        ClampedIndex(beam - 1) < props.ConcreteBeam.size() &&
                        props.ConcreteBeam[ClampedIndex(beam - 1)];
  const std::int32_t n = s.DivisionCount;
  const double L = s.Work.BeamLength, step = s.Work.DiagramStep;
  const BeamSection2D section(row, prismatic, L);
  const auto shifted = [&] {
    if (!checks.ShiftedMomentLines2D(job, s, beam, s.DistributionM, s.DistributionV, L,
                                     s.DiagExtra1, s.DiagExtra2, s.DiagPlot))
      s.ChecksNotAvailable = true;
  };

  if (s.View == BeamCheckView2D::ForceActions && concrete) shifted();
  // Concrete beams are left out because they get reinforcement instead of stresses, and a
  // prismatic beam needs both section moduli above zero.
  const bool wanted =
      s.View != BeamCheckView2D::ForceActions && !concrete &&
      !(prismatic && (row[PropModulusAbove] <= 0.0 || row[PropModulusUnder] <= 0.0));
  if (wanted) {
    // Starting values beyond any expected result, so that the first point replaces them. They
    // remain when no point delivers, and for the fibre stresses also when the elastic check or
    // StressCalculation is off.
    s.FibreStress1Min = s.FibreStress2Min = s.UnityCheckMin = 1e28;
    s.FibreStress1Max = s.FibreStress2Max = s.UnityCheck = -1e28;
    // Must precede the loop, since the EC3 point check takes ShapeLetter as input.
    if (job.BucklingCheckEC3 &&
        !checks.ClassifyDistributionShape(job, n, s.DistributionM, s.ShapeLetter))
      s.ChecksNotAvailable = true;
    const bool elastic = job.ElasticStressCheck;
    // Both ends count: 10 divisions give 11 points, from x = 0 to x = 10 step.
    for (std::int32_t i = 0; i <= n; ++i) {
      const std::size_t k = ClampedIndex(i);
      const double x = i * step, N = s.DistributionN[k], V = s.DistributionV[k],
                   M = s.DistributionM[k];
      TPointCheck2D r;
      bool ok = false;
      double stress1 = 0.0, stress2 = 0.0;
      if (prismatic && elastic) {
        ok = checks.UnityCheckAtPoint2D(job, s, beam, i, section.Area(), row[PropModulusAbove],
                                        row[PropModulusUnder], M, N, s.BucklingMarks, r);
        stress1 = r.SigmaN - r.SigmaUnder, stress2 = r.SigmaN + r.SigmaAbove;
      } else if (prismatic) {
        ok = checks.UnityCheckEC3Point(job, s, beam, i, M, N, V, s.ShapeLetter, s.BucklingMarks, r);
      } else {
        // The height is taken at x because the section varies along the beam; w is the section
        // modulus of a rectangle, so width 300 and height 600 give 300 * 600 * 600 / 6 =
        // 18,000,000.
        const double h = section.Height(x), w = section.Width() * h * h / 6;
        ok = elastic ? checks.StressesAtPoint2D(job, s, beam, N, M, w, h, r)
                     : checks.PlasticCheckTaperedPoint2D(job, s, beam, h, w, M, N, V, r);
        stress1 = r.SigmaN + r.SigmaM, stress2 = r.SigmaN - r.SigmaM;
      }
      if (!ok) {
        s.ChecksNotAvailable = true;
        // A point without an answer must not reach the extremes, as r would still hold its initial
        // values.
        continue;
      }
      // Overwritten at each point that has a result; the extremes over the beam are UnityCheckMin
      // and UnityCheck.
      s.PointUnityCheck = r.Unity;
      if (!elastic) s.UnityCheckKind = r.UnityCheckKind;
      if (elastic && job.StressCalculation) {
        Update(stress1, s.FibreStress1Min, s.FibreStress1Max);
        Update(stress2, s.FibreStress2Min, s.FibreStress2Max);
      }
      Update(s.PointUnityCheck, s.UnityCheckMin, s.UnityCheck);
    }
  } else if (concrete && s.UnityCheck < 0.9999999) {
    // Reached in every view, since a concrete beam never takes the branch above. It only raises:
    // 0.4 becomes 0.9999999, 1.2 stays.
    s.UnityCheck = 0.9999999;
  }

  if (s.View == BeamCheckView2D::Reinforcement && concrete) {
    // Has to come first: the loop below reads DiagExtra1, DiagExtra2 and DiagPlot, which this call
    // fills.
    shifted();
    s.Reinforcement1Max = s.Reinforcement2Max = -1e28;
    s.Reinforcement1Min = s.Reinforcement2Min = 1e28;
    const std::size_t places = ClampedIndex(n) + 1;
    // The lines only grow, so a longer one from an earlier run keeps its entries beyond point n;
    // readers should stop at DivisionCount.
    if (s.ReinforcementLine1.size() < places) s.ReinforcementLine1.resize(places, 0.0);
    if (s.ReinforcementLine2.size() < places) s.ReinforcementLine2.resize(places, 0.0);
    const auto& reinforcement = props.ReinforcementRows;
    // The index cannot go below zero here, because concrete already requires beam >= 1.
    const ReinforcementRow r = ClampedIndex(beam - 1) < reinforcement.size()
                                   ? reinforcement[ClampedIndex(beam - 1)]
                                   : ReinforcementRow{};
    for (std::int32_t i = 0; i <= n; ++i) {
      TReinforcementAtPoint2D out;
      if (!checks.CalcReinforcement2D(job, s, i, s.DiagExtra1, s.DiagExtra2, r[1], r[2],
                                      s.DistributionN[ClampedIndex(i)], s.DiagPlot, r[3], r[4],
                                      section.Height(i * step), section.Width(), out)) {
        s.ChecksNotAvailable = true;
        continue;
      }
      s.ReinforcementLine1[ClampedIndex(i)] = out.Reinforcement1;
      s.ReinforcementLine2[ClampedIndex(i)] = out.Reinforcement2;
      Update(out.Reinforcement1, s.Reinforcement1Min, s.Reinforcement1Max);
      Update(out.Reinforcement2, s.Reinforcement2Min, s.Reinforcement2Max);
    }
  }
}

}  // namespace quorv
