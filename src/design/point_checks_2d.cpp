#include "design/point_checks_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/beam_distributions_2d.h"
#include "design/beam_entries.h"
#include "design/concrete_reinforcement.h"
#include "design/kmod_ec5.h"
#include "draw2d/plot_canvas.h"
#include "model/beam_section_2d.h"
#include "model/check_units.h"
#include "model/index_cast.h"
#include "model/material_factor.h"
#include "model/math_constants.h"
#include "model/moment_shape.h"

namespace quorv {

namespace {

// A stiffness or support component of this size or more is rigid or free.
constexpr double Rigid = 1e28;
// The unity value of a beam without allowable stresses.
constexpr double NoAllowableStresses = 1.1e28;
// The buckling-length ratio of an unstable member.
constexpr double Unstable = 1e28;

// fc,0,k = 5 fm,k^0.45 of EN 338, a relation in N/mm2: the strength is
// brought there and back in an imperial job.
double CompressionStrength(const TUnitSystem& u, int& code, double fm) {
  const double toNmm2 = CheckStressToNmm2(u);
  return 5.0 * PowerChecked(code, fm * toNmm2, 0.45) / toNmm2;
}

// A per-beam entry of the buckling data (number - 1); false or 0 when missing.
template <typename T>
T Entry(const std::vector<T>& v, std::int32_t beam) {
  return beam >= 1 && ClampedIndex(beam - 1) < v.size() ? v[ClampedIndex(beam - 1)] : T{};
}

double Value(const TKrachtsverdeling& v, std::int32_t i) {
  return i >= 0 && ClampedIndex(i) < v.size() ? v[ClampedIndex(i)] : 0.0;
}

void EnsurePrepared(const Job& job, TPointCheckState2D& s) {
  if (s.PreparedJob != &job || s.PreparedBeams != job.BeamCount ||
      s.PreparedNodes != job.NodeCount)
    PrepareBeamChecks2D(job, s);
}

}  // namespace

double TimberBucklingFactorKc(double lambda, double betaC) {
  const double k = 0.5 * (1.0 + betaC * (lambda - 0.3) + lambda * lambda);
  return 1.0 / (k + std::sqrt(k * k - lambda * lambda));
}

double TimberLateralFactorKcrit(double lambdaM) {
  if (lambdaM <= 0.75) return 1.0;
  if (lambdaM <= 1.4) return 1.56 - 0.75 * lambdaM;
  return 1.0 / (lambdaM * lambdaM);
}

void PrepareBeamChecks2D(const Job& job, TPointCheckState2D& s) {
  s.PreparedJob = &job;
  s.PreparedBeams = job.BeamCount;
  s.PreparedNodes = job.NodeCount;
  s.NodeBeamCounts.assign(ClampedIndex(job.NodeCount) + 1, 0);
  const std::size_t beams = std::min(ClampedIndex(job.BeamCount), job.BeamNodes.size());
  for (std::size_t b = 0; b < beams; ++b)
    for (const NodeNumber n : job.BeamNodes[b])
      if (n >= 1 && n <= job.NodeCount) ++s.NodeBeamCounts[n];
  s.OnFoundation.assign(ClampedIndex(job.BeamCount) + 1, false);
  if (job.SpringBeamsPresent && job.SpringBeamCount >= 1) {
    const std::size_t entries =
        std::min(ClampedIndex(job.SpringBeamCount), job.SpringBeams.Beams.size());
    for (std::size_t e = 0; e < entries; ++e) {
      const std::int32_t b = job.SpringBeams.Beams[e];
      if (b >= 1 && b <= job.BeamCount) s.OnFoundation[ClampedIndex(b)] = true;
    }
  }
}

TStressRatios2D StressRatioAboveUnder(const Job& job, const WorkValues& work, std::int32_t beam,
                                      bool forBaseCase, double sigmaN, double sigmaAbove,
                                      double sigmaUnder) {
  TStressRatios2D r;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam);
  const double f8 = row[PropMaxTension], f9 = row[PropMaxCompression];
  if (f8 == 0.0 || f9 == 0.0) return r;
  const double top = sigmaN - sigmaAbove, bottom = sigmaN + sigmaUnder;
  if (!job.TimberCheckEC5) {
    r.Above = std::fabs(top / (top >= 0.0 ? f8 : f9));
    r.Under = std::fabs(bottom / (bottom >= 0.0 ? f8 : f9));
  } else {
    const double k = GetKmodEC5(job, work, beam, forBaseCase);
    const double f9abs = std::fabs(f9);
    if (sigmaN >= 0.0) {
      // ft,0 = 0.6 fm.
      r.Above = top >= 0.0 ? std::fabs(sigmaN / (0.6 * k * f8) - sigmaAbove / (k * f8))
                           : std::fabs(sigmaN / (0.6 * k * f9) - sigmaAbove / (k * f9abs));
      r.Under = bottom >= 0.0 ? std::fabs(sigmaN / (0.6 * k * f8) + sigmaUnder / (k * f8))
                              : std::fabs(sigmaN / (0.6 * k * f9) + sigmaUnder / (k * f9abs));
    } else {
      // fc,0 = 5 fm^0.45.
      int code = 0;
      const double fc8 = CompressionStrength(job.UnitSystem, code, f8);
      const double fc9 = CompressionStrength(job.UnitSystem, code, f9abs);
      const auto squared = [&](double fc) {
        const double q = fc != 0.0 ? sigmaN / (k * fc) : 0.0;
        return q * q;
      };
      r.Above = top >= 0.0 ? std::fabs(-squared(fc8) - sigmaAbove / (k * f8))
                           : std::fabs(-squared(fc9) - sigmaAbove / (k * f9abs));
      r.Under = bottom >= 0.0 ? std::fabs(-squared(fc8) + sigmaUnder / (k * f8))
                              : std::fabs(-squared(fc9) + sigmaUnder / (k * f9abs));
    }
  }
  r.Ratio = r.Above > r.Under ? r.Above : r.Under;
  return r;
}

double BucklingLengthRatioByProgram(const Job& job, TPointCheckState2D& s, std::int32_t beam,
                                    double E, double I, double L) {
  EnsurePrepared(job, s);
  const auto ends = Entry(job.BeamNodes, beam);
  const TBeamEndStiffness2D stiffness =
      beam >= 1 && ClampedIndex(beam - 1) < job.BeamEndStiffness2D.size()
          ? job.BeamEndStiffness2D[ClampedIndex(beam - 1)]
          : RigidBeamEnds2D();
  const auto alone = [&](NodeNumber n) {
    return n < s.NodeBeamCounts.size() && s.NodeBeamCounts[n] <= 1;
  };
  const auto support = [&](NodeNumber n, int k) {
    return n < job.NodeSupports.size() ? job.NodeSupports[n][static_cast<std::size_t>(k)]
                                       : FreeMarker;
  };
  const auto freeEnd = [&](NodeNumber n) {
    return alone(n) && support(n, 0) >= Rigid && support(n, 1) >= Rigid && support(n, 2) >= Rigid;
  };
  const auto rotationFree = [&](NodeNumber n) { return alone(n) && support(n, 2) >= Rigid; };
  const double moment = CheckMomentFactor(job.UnitSystem);
  // rho = k L / (E I), dimensionless: the spring is brought to N mm too.
  const auto rho = [&](double k) { return E * I > 0.0 ? k * moment * L / (E * I) : Rigid; };

  const bool freeI = freeEnd(ends[0]), freeJ = freeEnd(ends[1]);
  // An end is hinged by its connection or, standing alone, by its support;
  // a hinged end restrains nothing, whatever its connection holds.
  const bool hingeI = stiffness.FlexuralI == 0.0 || rotationFree(ends[0]);
  const bool hingeJ = stiffness.FlexuralJ == 0.0 || rotationFree(ends[1]);
  const double rhoI = hingeI ? 0.0 : rho(stiffness.FlexuralI);
  const double rhoJ = hingeJ ? 0.0 : rho(stiffness.FlexuralJ);

  double ratio = 0.0;
  if (freeI || freeJ) {
    // A cantilever, held at its other end alone.
    const bool hinged = freeI ? hingeJ : hingeI;
    const double held = freeI ? stiffness.FlexuralJ : stiffness.FlexuralI;
    const double rhoHeld = freeI ? rhoJ : rhoI;
    if (hinged || rhoHeld <= 0.0)
      ratio = Unstable;
    else if (held >= Rigid)
      ratio = 2.0;
    else
      ratio = std::sqrt(Pi * Pi / rhoHeld + 4.0);
  } else if (hingeI && hingeJ) {
    ratio = 1.0;
  } else if (!hingeI && !hingeJ) {
    // Two restrained ends, non-sway: the effective-length ratio of the two
    // distribution factors eta = 1 / (1 + k L / (4 E I)) (0 rigid, 1
    // pinned), l / L = (1 + 0.145 (e1 + e2) - 0.265 e1 e2) /
    // (2 - 0.364 (e1 + e2) - 0.247 e1 e2): 0.5 only when both are rigid.
    const auto eta = [&](double k, double r) { return k >= Rigid ? 0.0 : 1.0 / (1.0 + r / 4.0); };
    const double e1 = eta(stiffness.FlexuralI, rhoI), e2 = eta(stiffness.FlexuralJ, rhoJ);
    ratio = (1.0 + 0.145 * (e1 + e2) - 0.265 * e1 * e2) /
            (2.0 - 0.364 * (e1 + e2) - 0.247 * e1 * e2);
  } else if ((hingeI && stiffness.FlexuralJ >= Rigid) || (hingeJ && stiffness.FlexuralI >= Rigid)) {
    ratio = 1.0 / std::sqrt(2.0);
  } else {
    ratio = std::sqrt((rhoI + 5.0) * (rhoJ + 5.0) / ((2.0 * rhoI + 5.0) * (2.0 * rhoJ + 5.0)));
  }
  if (ratio == 0.0) ratio = 1.0;
  if (beam >= 1 && ClampedIndex(beam - 1) < s.BucklingRatioUsed.size())
    s.BucklingRatioUsed[ClampedIndex(beam - 1)].RatioIn = ratio;
  return ratio;
}

TBucklingValues2D TimberBucklingFactors(const Job& job, const TBeamEvaluation2D& e,
                                        TPointCheckState2D& s, std::int32_t beam,
                                        std::int32_t point, double sigmaAbove, double sigmaUnder,
                                        double L) {
  TBucklingValues2D v;
  if (point == 0 || s.BucklingRatioUsed.size() < ClampedIndex(job.BeamCount))
    s.BucklingRatioUsed.resize(ClampedIndex(job.BeamCount));
  const double N0 = Value(e.DistributionN, point);
  if (!(N0 < 0.0) || std::fabs(N0) <= 1e-10 || beam < 1 || beam > job.BeamCount) return v;

  const TUnitSystem& u = job.UnitSystem;
  const double force = CheckForceFactor(u), length = CheckLengthFactor(u);
  const double l2 = length * length, l3 = l2 * length, l4 = l2 * l2;
  const double moment = force * length;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam);
  const TKnikEnKip2D& data = job.Buckling2D;
  const double E = row[PropEModulus] * force / l2;
  // The elastic point check is the prismatic beam's.
  const BeamSection2D section = BeamSection2D::Of(job, beam);
  const double A = section.Area() * l2, I = section.Inertia() * l4;
  const double wAbove = row[PropModulusAbove] * l3, wUnder = row[PropModulusUnder] * l3;
  const double f9 = row[PropMaxCompression];
  const bool timber = job.TimberCheckEC5;
  const double Ed = timber ? E / GetMaterialFactor(job, beam) : E;
  const double E005 = E * (Entry(data.TimberHardwood, beam) ? 0.84 : 0.67);
  const double G005 = E005 / 16.0;

  double ratio = Entry(data.BucklingRatioByProgram, beam)
                     ? BucklingLengthRatioByProgram(job, s, beam, Ed, I, L)
                     : Entry(data.BucklingRatioIn, beam);
  if (ratio == 0.0) ratio = 1.0;
  TBucklingResult& used = s.BucklingRatioUsed[ClampedIndex(beam - 1)];
  used.RatioIn = ratio;
  used.RatioOut = Entry(data.BucklingRatioOut, beam);
  // Without a section, a stiffness, a length or a strength there is nothing to check.
  if (A <= 0.0 || I <= 0.0 || Ed <= 0.0 || L <= 0.0 || f9 == 0.0) return v;

  const double Lcry = L * ratio;
  const double lambdaY = Lcry * std::sqrt(A / I);
  const double Ncry = Pi * Pi * Ed * I / (Lcry * Lcry);
  const double N = N0 * force;
  const double Mabs = std::fabs(Value(e.DistributionM, point)) * moment;
  const double Iz = Entry(data.InertiaOutOfPlane, beam) * l4;
  const double It = Entry(data.TimberTorsionInertia, beam) * l4;
  const double Lcrz = L * Entry(data.BucklingRatioOut, beam);
  const bool outOfPlane = data.BucklingOutOfPlane && Iz != 0.0;

  if (timber) {
    int code = 0;
    const double fm = std::fabs(f9);
    const double fc = CompressionStrength(u, code, fm);
    const double relative = std::sqrt(fc / E005) / Pi;
    const double lambdaRelY = relative * lambdaY;
    const double lambdaRelZ = relative * (Iz > 0.0 ? Lcrz * std::sqrt(A / Iz) : 0.0);
    const double sigmaC = N / A;
    const double k = GetKmodEC5(job, e.Work, beam, e.Work.ShowBaseCases);
    if (lambdaRelY <= 0.3 && lambdaRelZ <= 0.3) {
      const double q = sigmaC / (k * fc), sq = q * q;
      v.InPlane = std::max(std::fabs(-sq - sigmaAbove / (k * fm)),
                           std::fabs(sigmaUnder / (k * fm) - sq));
      return v;
    }
    const int kind = TimberMaterialKindOf(job, beam);
    const double betaC = kind == 0 ? 0.2 : 0.1;
    const double kcy = TimberBucklingFactorKc(lambdaRelY, betaC);
    v.InPlane = std::max(std::fabs(sigmaC / (k * fc * kcy) - sigmaAbove / (k * fm)),
                         std::fabs(sigmaUnder / (k * fm) + sigmaC / (k * fc * kcy)));
    if (!outOfPlane) return v;
    const double kcz = TimberBucklingFactorKc(lambdaRelZ, betaC);
    const bool rectangular = Entry(data.TimberRectangularSection, beam);
    const double km = rectangular && kind <= 2 ? 0.7 : 1.0;
    v.OutOfPlane = std::max(std::fabs(sigmaC / (k * fc * kcz) - km * sigmaAbove / (k * fm)),
                            std::fabs(km * sigmaUnder / (k * fm) + sigmaC / (k * fc * kcz)));

    const double lateralRatio = Entry(data.LateralBucklingRatio, beam);
    const double lef = lateralRatio != 0.0 && lateralRatio != 1.0 ? L * lateralRatio : L;
    double sigmaCrit = 0.0;
    if (rectangular && !Entry(data.TimberHardwood, beam)) {
      // EN 1995-1-1 (6.32): h and b of the rectangle from I and W under.
      const double h = wUnder > 0.0 ? 2.0 * I / wUnder : 0.0;
      const double b = h > 0.0 ? 12.0 * I / (h * h * h) : 0.0;
      if (h > 0.0 && lef > 0.0) sigmaCrit = 0.78 * b * b * E005 / (h * lef);
    } else {
      const double w = std::max(wAbove, wUnder);
      if (lef > 0.0 && w > 0.0) sigmaCrit = Pi * std::sqrt(E005 * Iz * G005 * It) / (lef * w);
    }
    if (!(sigmaCrit > 0.0) || !std::isfinite(sigmaCrit)) {
      // No critical bending stress (no torsion constant): no resistance
      // against lateral buckling.
      v.Lateral = Unstable;
      return v;
    }
    const double kcrit = TimberLateralFactorKcrit(std::sqrt(fm / sigmaCrit));
    const double wMin = std::min(wAbove, wUnder);
    const double sigmaM = wMin > 0.0 ? Mabs / wMin : 0.0;
    const double bending = sigmaM / (kcrit * k * f9);
    v.Lateral = std::fabs(sigmaC) / (kcz * k * fc) + bending * bending;
    return v;
  }

  // Euler with an equivalent moment over the moment capacity.
  const std::int32_t n = e.DivisionCount;
  const double m0 = Value(e.DistributionM, 0), mn = Value(e.DistributionM, n);
  const bool jLarger = std::fabs(mn) > std::fabs(m0);
  const double M1 = (jLarger ? mn : m0) * moment, M2 = (jLarger ? m0 : mn) * moment;
  const double Mmid =
      Value(e.DistributionM, static_cast<std::int32_t>(std::nearbyint(n * 0.5))) * moment;
  const double Meq = std::max(std::fabs(0.1 * (M1 - M2) + Mmid), std::fabs(0.6 * M1));
  const double Mu = std::min(std::fabs(f9 * wAbove), std::fabs(f9 * wUnder));
  const double bending = Mu > 0.0 ? Meq / Mu : (Meq > 0.0 ? Unstable : 0.0);
  v.InPlane = std::fabs(N) / Ncry + bending;
  if (outOfPlane) v.OutOfPlane = std::fabs(N) * Lcrz * Lcrz / (Pi * Pi * Ed * Iz);
  return v;
}

void UnityCheckAtPoint2D(const Job& job, const TBeamEvaluation2D& e, TPointCheckState2D& s,
                         std::int32_t beam, std::int32_t point, double N, double M,
                         double modulusAbove, double modulusUnder, double area,
                         std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out) {
  const TUnitSystem& u = job.UnitSystem;
  s.CheckBeamLength = e.Work.BeamLength * CheckLengthFactor(u);
  TKnikKipMaatgevend none;
  TKnikKipMaatgevend& mark =
      point >= 0 && ClampedIndex(point) < marks.size() ? marks[ClampedIndex(point)] : none;
  mark = {};
  const double f = CheckStressFactor(u);
  if (area * f != 0.0) out.SigmaN = N / area * f;
  if (modulusAbove * f != 0.0) out.SigmaAbove = M / modulusAbove * f;
  if (modulusUnder * f != 0.0) out.SigmaUnder = M / modulusUnder * f;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam);
  if (!(std::fabs(row[PropMaxTension]) > 0.0) || !(std::fabs(row[PropMaxCompression]) > 0.0)) {
    out.Unity = NoAllowableStresses;
    return;
  }
  const TStressRatios2D r = StressRatioAboveUnder(job, e.Work, beam, e.Work.ShowBaseCases,
                                                  out.SigmaN, out.SigmaAbove, out.SigmaUnder);
  out.R1 = r.Above, out.R2 = r.Under, out.Unity = r.Ratio;

  EnsurePrepared(job, s);
  const bool onFoundation =
      beam >= 1 && ClampedIndex(beam) < s.OnFoundation.size() && s.OnFoundation[ClampedIndex(beam)];
  const double Nplace = Value(e.DistributionN, point);
  if (onFoundation || !(job.ElasticBucklingCheck || job.BucklingCheckEC5) || !(Nplace < 0.0) ||
      std::fabs(Nplace) <= 1e-10)
    return;
  const TBucklingValues2D b =
      TimberBucklingFactors(job, e, s, beam, point, out.SigmaAbove, out.SigmaUnder,
                            s.CheckBeamLength);
  if (b.InPlane > out.Unity || b.OutOfPlane > out.Unity) {
    if (b.InPlane >= b.OutOfPlane)
      out.Unity = b.InPlane, mark = {true, false, false};
    else
      out.Unity = b.OutOfPlane, mark = {false, true, false};
  }
  if (b.Lateral > out.Unity) {
    out.Unity = b.Lateral;
    mark.T = true;
  } else {
    mark.T = false;
  }
}

void StressesAtPoint2D(const Job& job, const WorkValues& work, std::int32_t beam, double N,
                       double M, double W, double h, TPointCheck2D& out) {
  const double f = CheckStressFactor(job.UnitSystem);
  const double width = BeamSection2D::Of(job, beam).Width();
  if (width * h * f != 0.0) out.SigmaN = N / (width * h) * f;
  if (W * f != 0.0) out.SigmaM = M / W * f;
  const TStressRatios2D r = StressRatioAboveUnder(job, work, beam, work.ShowBaseCases, out.SigmaN,
                                                  out.SigmaM, out.SigmaM);
  out.R1 = r.Above, out.R2 = r.Under, out.Unity = r.Ratio;
}

bool DesignPointChecks2D::UnityCheckAtPoint2D(const Job& job, const TBeamEvaluation2D& state,
                                              std::int32_t beam, std::int32_t place, double area,
                                              double modulusAbove, double modulusUnder, double M,
                                              double N, std::vector<TKnikKipMaatgevend>& marks,
                                              TPointCheck2D& out) {
  quorv::UnityCheckAtPoint2D(job, state, State, beam, place, N, M, modulusAbove, modulusUnder,
                             area, marks, out);
  return true;
}

bool DesignPointChecks2D::StressesAtPoint2D(const Job& job, const TBeamEvaluation2D& state,
                                            std::int32_t beam, double N, double M, double W,
                                            double H, TPointCheck2D& out) {
  quorv::StressesAtPoint2D(job, state.Work, beam, N, M, W, H, out);
  return true;
}

bool DesignPointChecks2D::ClassifyDistributionShape(const Job& job, std::int32_t count,
                                                    const TKrachtsverdeling& M, char& shape) {
  const TMomentShape m = quorv::ClassifyDistributionShape(job.UnitSystem, count, M);
  State.ShapeMaxMoment = m.ShapeMaxMoment;
  State.ShapeMaxMomentConverted = m.ShapeMaxMomentConverted;
  shape = m.Letter;
  return true;
}

bool DesignPointChecks2D::UnityCheckEC3Point(const Job& job, const TBeamEvaluation2D& state,
                                             std::int32_t beam, std::int32_t place, double M,
                                             double N, double V, char shape,
                                             std::vector<TKnikKipMaatgevend>& marks,
                                             TPointCheck2D& out) {
  const TEC3PointResult2D r =
      quorv::UnityCheckEC3Point(job, state, State, beam, place, shape, V, N, M);
  out.Unity = r.Unity;
  out.UnityCheckKind = r.Code;
  State.SectionClass = r.SectionClass;
  if (place >= 0 && ClampedIndex(place) < marks.size()) marks[ClampedIndex(place)] = r.Marks;
  return true;
}

bool DesignPointChecks2D::PlasticCheckTaperedPoint2D(const Job& job, const TBeamEvaluation2D&,
                                                     std::int32_t beam, double H, double, double M,
                                                     double N, double V, TPointCheck2D& out) {
  TTaperedCheck2D r;
  r.SigmaN = out.SigmaN, r.SigmaM = out.SigmaM, r.Unity = out.Unity, r.Code = out.UnityCheckKind;
  quorv::PlasticCheckTaperedPoint2D(job, beam, H, M, N, V, r);
  out.SigmaN = r.SigmaN, out.SigmaM = r.SigmaM, out.Unity = r.Unity, out.UnityCheckKind = r.Code;
  return true;
}

bool DesignPointChecks2D::ShiftedMomentLines2D(const Job& job, const TBeamEvaluation2D& state,
                                               std::int32_t beam, const TKrachtsverdeling& M,
                                               const TKrachtsverdeling& V, double,
                                               TKrachtsverdeling& line1, TKrachtsverdeling& line2,
                                               TKrachtsverdeling& shearLine) {
  TShiftedLines2D lines;
  if (!quorv::ShiftedMomentLines2D(job, State.ChainResults, State.ChainMessages, state, beam, M, V,
                                   lines, &State.ChainLines))
    return false;
  line1 = std::move(lines.PositiveLine);
  line2 = std::move(lines.NegativeLine);
  shearLine = std::move(lines.ShearLine);
  return true;
}

bool DesignPointChecks2D::CalcReinforcement2D(const Job& job, const TBeamEvaluation2D& state,
                                              std::int32_t place, const TKrachtsverdeling& line1,
                                              const TKrachtsverdeling& line2,
                                              double concreteGrade, double steelGrade, double N,
                                              const TKrachtsverdeling& shearLine,
                                              double coverAbove, double coverUnder, double H,
                                              double width, TReinforcementAtPoint2D& out) {
  // The turned lines are made once per beam, at its first place, and kept
  // in buffers that keep their size from beam to beam.
  const auto turned = [&](const TKrachtsverdeling& from, TKrachtsverdeling& to) {
    if (place != 0 && to.size() == from.size()) return;
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) to[i] = 0.0 - from[i];
  };
  // The reinforcement routine counts a moment positive with tension above
  // and ties its first line to the bars above (their minimum, the extra
  // tensile force of shear, the cover above); the beam's lines are positive
  // sagging, the first the sagging one. So each is turned and they change
  // places: the sagging line becomes the routine's second, under line.
  turned(line2, State.ReinforcementMoment1);
  turned(line1, State.ReinforcementMoment2);
  ReinforcementLines lines;
  lines.Moment1 = &State.ReinforcementMoment1;
  lines.Moment2 = &State.ReinforcementMoment2;
  lines.Shear = &shearLine;
  lines.Place = place;
  lines.IntervalCount = state.DivisionCount;
  lines.EarthquakeCase = state.Work.ShowBaseCases && job.Earthquake.SwitchedOn &&
                         job.Earthquake.EarthquakeCaseNo == state.LoadCaseIndex + 1;
  ReinforcementSection2D section;
  section.Fck = concreteGrade;
  section.Fyk = steelGrade;
  section.NormalForce = N;
  section.CoverAbove = coverAbove;
  section.CoverUnder = coverUnder;
  section.Height = H;
  section.Width = width;
  const ReinforcementResult2D r = quorv::CalcReinforcement2D(job, lines, section);
  State.LastReinforcement = r;
  if (r.PlaceRefused) return false;
  out.Reinforcement1 = r.ReinforcementAbove;
  out.Reinforcement2 = r.ReinforcementUnder;
  out.MinimumAbove = r.MinReinforcement1;
  out.MinimumUnder = r.MinReinforcement2;
  return true;
}

}  // namespace quorv
