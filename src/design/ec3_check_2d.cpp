#include "design/ec3_check_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "design/beam_distributions_2d.h"
#include "design/beam_entries.h"
#include "design/point_checks_2d.h"
#include "engine2d/beam_distribution_2d.h"
#include "model/beam_section_2d.h"
#include "model/check_units.h"
#include "model/index_cast.h"
#include "model/math_constants.h"

namespace quorv {

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

double MomentLineAt(const TKrachtsverdeling& v, std::int64_t i) {
  return i >= 0 && ClampedIndex(i) < v.size() ? v[ClampedIndex(i)] : 0.0;
}

// Index round(n q), halves to even.
std::int32_t PlaceAt(std::int32_t n, double q) {
  return static_cast<std::int32_t>(std::nearbyint(n * q));
}

double PositiveOr(double v, double fallback) {
  return v > 0.0 ? v : fallback;
}

// A value the formulas could not give (not a number, infinite) fails.
double Judged(double v) { return std::isfinite(v) ? v : EC3MemberFails; }

double Slenderness(double A, double fy, double Ncr) {
  return Ncr > 0.0 && std::isfinite(Ncr) ? std::sqrt(A * fy / Ncr) : 0.0;
}

// psi of two end moments: the smaller over the larger, 0 when the larger is
// negligible.
double EndRatio(double M0, double Mn) {
  const double larger = std::abs(Mn) > std::abs(M0) ? Mn : M0;
  const double smaller = std::abs(Mn) > std::abs(M0) ? M0 : Mn;
  if (std::abs(larger) <= 1e-10) return 0.0;
  return std::clamp(smaller / larger, -1.0, 1.0);
}

// The largest deflection of the beam from its chord under the moment line
// (N mm) with the bending stiffness EI: the in-plane imperfection Annex A's
// equivalent moment factor measures. Integrated twice by the trapezium rule
// with zero deflection at both ends.
double ChordDeflection(const TKrachtsverdeling& Mline, std::int32_t n, double momentFactor,
                       double EI, double L) {
  if (n < 1 || !(EI > 0.0) || !(L > 0.0)) return 0.0;
  const double dx = L / n;
  double slope = 0.0, w = 0.0;
  std::vector<double> line(ClampedIndex(n) + 1, 0.0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const double k0 = MomentLineAt(Mline, i - 1) * momentFactor / EI,
                 k1 = MomentLineAt(Mline, i) * momentFactor / EI;
    // Curvature is -M / EI for a positive moment sagging the beam; the sign
    // does not matter for the size of the deflection.
    w += slope * dx + (2.0 * k0 + k1) * dx * dx / 6.0;
    slope += 0.5 * (k0 + k1) * dx;
    line[ClampedIndex(i)] = w;
  }
  double largest = 0.0;
  for (std::int32_t i = 0; i <= n; ++i)
    largest = std::max(largest, std::abs(line[ClampedIndex(i)] - line[ClampedIndex(n)] * i / n));
  return largest;
}

void ExchangeBAndH(TEC3Section& s) { std::swap(s.B, s.H); }

// rho of 6.2.8: 0 while the shear force stays below half the plastic shear
// resistance, else (2 V / Vpl,Rd - 1)^2.
double ShearReduction(double V, double VplRd) {
  if (V == 0.0 || 0.5 * VplRd > std::abs(V)) return 0.0;
  const double r = 2.0 * std::abs(V) / VplRd - 1.0;
  return r * r;
}

}  // namespace

const TEC3BeamValues2D& EC3BeamValues2D(const Job& job, const TBeamEvaluation2D& e,
                                        TPointCheckState2D& s, std::int32_t beam, char shape,
                                        bool refresh) {
  TEC3BeamValues2D& b = s.EC3Beam;
  const std::int32_t n = e.DivisionCount;
  const std::int32_t mid = PlaceAt(n, 0.5);
  const TKrachtsverdeling& Mline = e.DistributionM;
  const std::int32_t q1 = PlaceAt(n, 0.25), q3 = PlaceAt(n, 0.75);
  if (!refresh && b.ForJob == &job && b.Beam == beam && b.Places == n && b.KeyShape == shape &&
      b.KeyLength == e.Work.BeamLength && b.KeyM0 == MomentLineAt(Mline, 0) &&
      b.KeyM1 == MomentLineAt(Mline, q1) && b.KeyMm == MomentLineAt(Mline, mid) &&
      b.KeyM3 == MomentLineAt(Mline, q3) && b.KeyMn == MomentLineAt(Mline, n))
    return b;
  b = TEC3BeamValues2D{};
  b.ForJob = &job, b.Beam = beam, b.Places = n, b.KeyShape = shape;
  b.KeyLength = e.Work.BeamLength;
  b.KeyM0 = MomentLineAt(Mline, 0), b.KeyM1 = MomentLineAt(Mline, q1),
  b.KeyMm = MomentLineAt(Mline, mid);
  b.KeyM3 = MomentLineAt(Mline, q3), b.KeyMn = MomentLineAt(Mline, n);
  double lineMax = 0.0;
  for (std::int32_t i = 0; i <= n; ++i)
    lineMax = std::max(lineMax, std::abs(MomentLineAt(Mline, i)));
  if (beam < 1 || beam > job.BeamCount) return b;

  const TUnitSystem& u = job.UnitSystem;
  const double f = ForceToN(u), l = LengthToMm(u), l2 = l * l;
  const double moment = f * l;
  const double stress = CheckStressToNmm2(u);
  const double dimension = u.ISO_units ? 1.0 : InchInMm;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam);
  b.E = row[PropEModulus] * f / l2;
  // The Eurocode 3 check is the prismatic beam's.
  const BeamSection2D prismatic = BeamSection2D::Of(job, beam);
  b.A = prismatic.Area() * l2;
  b.I = prismatic.Inertia() * l2 * l2;
  b.WAbove = row[PropModulusAbove] * l2 * l;
  b.WUnder = row[PropModulusUnder] * l2 * l;
  b.WpWe = PositiveOr(row[PropWpWe], 1.0);
  b.Fy = std::abs(row[PropMaxCompression]) * stress;
  b.FyT = std::abs(row[PropMaxTension]) * stress;
  b.GammaM0 = PositiveOr(job.BeamProps.GammaM0, 1.0);
  b.GammaM1 = PositiveOr(job.BeamProps.GammaM1, 1.0);
  b.L = e.Work.BeamLength * l;

  TEC3Section section = EC3SectionOfBeam(job, beam);
  section.B *= dimension, section.H *= dimension, section.Tw *= dimension;
  section.Tf *= dimension, section.R *= dimension;
  const bool circular = section.Kind == EC3SectionKind::CircularHollow;
  const double Wmean = 0.5 * (b.WAbove + b.WUnder);
  if (section.Kind == EC3SectionKind::None || !(b.Fy > 0.0) || !(b.A > 0.0) ||
      !(b.WAbove > 0.0) || !(b.WUnder > 0.0))
    return b;
  if (circular) {
    if (!(section.Tw > 0.0)) return b;
    // A tube: equal inertias, It = 2 I, no warping.
    b.Props.Iy = b.Props.Iz = b.I;
    b.Props.It = 2.0 * b.I;
    b.Props.Iw = 0.0;
    b.Props.WelZ = Wmean;
    b.Props.WplZ = Wmean * b.WpWe;
  } else if (!SectionPropertiesEC3(section, b.Props)) {
    return b;
  }
  b.StrongAxis = !circular && section.StrongAxis;
  b.Section = section;
  if (!b.StrongAxis && (section.Kind == EC3SectionKind::RectangularHollow ||
                        section.Kind == EC3SectionKind::RectangularSolid))
    ExchangeBAndH(b.Section);
  b.Usable = true;

  // Member values.
  const TKnikEnKip2D& data = job.Buckling2D;
  double ratio = BeamEntry(data.BucklingRatioIn, beam);
  if (BeamFlag(data.BucklingRatioByProgram, beam)) {
    // The end-restraint ratio works in the check units (N mm or lb in), as
    // its connection springs do.
    const double cl = CheckLengthFactor(u);
    ratio = BucklingLengthRatioByProgram(job, s, beam, row[PropEModulus] * CheckStressFactor(u),
                                         prismatic.Inertia() * cl * cl * cl * cl,
                                         e.Work.BeamLength * cl);
  }
  const double ratioOut = BeamEntry(data.BucklingRatioOut, beam);
  b.RatioIn = ratio;
  b.LcrY = ratio * b.L;
  b.LcrZ = ratioOut * b.L;
  const TEC3Section& own = section;  // as entered: the curve table reads its h / b
  const double fy = b.Fy, A = b.A, E = b.E;
  b.NcrY = EulerCriticalForceEC3(E, b.I, b.LcrY);
  b.LambdaY = Slenderness(A, fy, b.NcrY);
  b.ChiY = FlexuralReductionFactorEC3(
      b.LambdaY, ImperfectionFactorEC3(FlexuralBucklingCurveEC3(own.Kind, !b.StrongAxis, own.H,
                                                                own.B, own.Tf, fy)));
  b.OutOfPlane = data.BucklingOutOfPlane;
  const double Iy = b.Props.Iy, Iz = b.Props.Iz;
  if (b.OutOfPlane) {
    b.NcrZ = EulerCriticalForceEC3(E, b.StrongAxis ? Iz : Iy, b.LcrZ);
    b.LambdaZ = Slenderness(A, fy, b.NcrZ);
    b.ChiZ = FlexuralReductionFactorEC3(
        b.LambdaZ, ImperfectionFactorEC3(FlexuralBucklingCurveEC3(own.Kind, b.StrongAxis, own.H,
                                                                  own.B, own.Tf, fy)));
  }
  b.G = E * 0.5 / 1.3;
  if (b.L > 0.0 && Iy + Iz > 0.0)
    b.NcrT = (Pi2 * E * b.Props.Iw / (b.L * b.L) + b.G * b.Props.It) * A / (Iy + Iz);
  // The torsional-flexural force is the smaller root, that is the smaller
  // of the two; a member held out of its plane has no flexural partner.
  b.NcrTF = b.OutOfPlane ? std::min(b.NcrT, b.NcrZ) : b.NcrT;
  if (job.BeamProps.TorsionalBucklingIncluded) {
    const double Ncr = std::min(b.NcrT, b.NcrTF);
    const double lambdaT = Ncr > 0.0 ? Slenderness(A, fy, Ncr) : 1.0;
    b.ChiT = FlexuralReductionFactorEC3(
        lambdaT, ImperfectionFactorEC3(
                     FlexuralBucklingCurveEC3(own.Kind, true, own.H, own.B, own.Tf, fy)));
  }

  // The moment line.
  b.Shape = shape;
  b.Mmax = lineMax * moment;
  b.M0 = MomentLineAt(Mline, 0) * moment, b.Mm = MomentLineAt(Mline, mid) * moment,
  b.Mn = MomentLineAt(Mline, n) * moment;
  const std::array<double, 5> five{b.M0, b.KeyM1 * moment, b.Mm, b.KeyM3 * moment, b.Mn};
  // The weak-axis end restraint of the lateral checks: the out-of-plane
  // ratio when one is entered, else fork supports; no warping restraint.
  const double k = ratioOut > 0.0 ? ratioOut : 1.0;
  b.C1 = MomentGradientFactorC1(five, b.Mmax, std::clamp(k, 0.5, 1.0));
  b.LateralKind = !b.StrongAxis ? 0 : (own.Kind == EC3SectionKind::IOrH ? 1 : 2);
  const double McrShape =
      b.L > 0.0 ? ElasticCriticalMomentEC3(b.C1, E, b.G, Iz, b.Props.It, b.Props.Iw, b.L, k, 1.0)
                : Infinite;
  const double Mcr0 =
      b.L > 0.0 ? ElasticCriticalMomentEC3(1.0, E, b.G, Iz, b.Props.It, b.Props.Iw, b.L, k, 1.0)
                : Infinite;
  const double kc = std::max(std::abs(b.M0), std::abs(b.Mn)) <= 1e-10 && shape == 'A'
                        ? 1.0 / 1.33
                        : CorrectionFactorKcEC3(shape, b.M0, b.Mn, b.Mmax);
  const double alphaRolled =
      ImperfectionFactorEC3(LateralBucklingCurveRolledEC3(own.H, own.B));
  for (std::size_t c = 0; c < 2; ++c) {
    const double W = c == 0 ? Wmean * b.WpWe : Wmean;
    b.Mcr[c] = McrShape;
    b.LambdaLT[c] = McrShape > 0.0 ? std::sqrt(W * fy / McrShape) : Infinite;
    b.Lambda0[c] = Mcr0 > 0.0 ? std::sqrt(W * fy / Mcr0) : Infinite;
    if (b.LateralKind == 1)
      b.ChiLT[c] = ModifiedLateralReductionEC3(
          LateralReductionRolledEC3(b.LambdaLT[c], alphaRolled), kc, b.LambdaLT[c]);
    else if (b.LateralKind == 2)
      b.ChiLT[c] = LateralReductionGeneralEC3(b.LambdaLT[c], 0.76);
  }

  // Annex B's Cmy and what Annex A's Cmy,0 needs.
  const double psi = EndRatio(b.M0, b.Mn);
  if (shape == 'A') {
    b.CmyB = EquivalentMomentFactorAnnexB('A', psi, 0.0, false);
  } else {
    const bool sameSign = (b.M0 >= 0.0 && b.Mm >= 0.0 && b.Mn >= 0.0) ||
                          (b.M0 <= 0.0 && b.Mm <= 0.0 && b.Mn <= 0.0);
    b.CmyB = EquivalentMomentFactorAnnexB(shape, psi, MidSpanMomentRatioAnnexB(b.M0, b.Mn, b.Mm),
                                          sameSign);
  }
  b.PsiA = psi;
  const double small = 0.05 * b.Mmax;
  b.SmallEnds = std::abs(b.M0) < small && std::abs(b.Mn) < small;
  if (data.InteractionFactorMethod == 1 && CmZeroNeedsDeflection(shape, b.SmallEnds))
    b.Delta = ChordDeflection(Mline, n, moment, E * b.I, b.L);
  return b;
}

TEC3MemberValues2D MemberBucklingCheckEC3(const Job& job, const TBeamEvaluation2D& e,
                                          TPointCheckState2D& s, std::int32_t beam, char shape,
                                          int sectionClass, double N, double M) {
  TEC3MemberValues2D v;
  EC3BeamValues2D(job, e, s, beam, shape, false);
  if (s.BucklingRatioUsed.size() < ClampedIndex(job.BeamCount))
    s.BucklingRatioUsed.resize(ClampedIndex(job.BeamCount));
  const TEC3BeamValues2D& b = s.EC3Beam;
  if (beam < 1 || beam > job.BeamCount) return v;
  TBucklingResult& used = s.BucklingRatioUsed[ClampedIndex(beam - 1)];
  used.RatioIn = b.RatioIn;
  used.RatioOut = BeamEntry(job.Buckling2D.BucklingRatioOut, beam);
  if (!b.Usable || !(b.L > 0.0) || !(b.E > 0.0) || !(b.I > 0.0)) return v;

  const double tolerance = s.CheckTolerance;
  const double n = std::abs(N), A = b.A, fy = b.Fy, gM1 = b.GammaM1;
  const std::size_t c = sectionClass <= 2 ? 0 : 1;
  const double Wmean = 0.5 * (b.WAbove + b.WUnder);
  const double W = c == 0 ? Wmean * b.WpWe : Wmean;

  const auto lateral = [&] {
    if (b.LateralKind == 0) return 0.0;
    const double lambda = b.LambdaLT[c];
    if (lambda <= 0.4 || std::abs(M) / b.Mcr[c] <= 0.16) return 0.0;
    return std::abs(M) / (b.ChiLT[c] * W * fy / gM1);
  };
  const auto flexural = [&](double lambda, double Ncr, double chi) {
    if (lambda <= 0.2 || n / Ncr < 0.04) return 0.0;
    return n / (chi * A * fy / gM1);
  };

  if (N < 0.0 && b.Mmax < tolerance) {
    v.InPlane = flexural(b.LambdaY, b.NcrY, b.ChiY);
    if (b.OutOfPlane) v.OutOfPlane = flexural(b.LambdaZ, b.NcrZ, b.ChiZ);
    v.Third = n / (b.ChiT * A * fy / gM1);
    v.TorsionGoverns = job.BeamProps.TorsionalBucklingIncluded && v.Third > v.InPlane &&
                       v.Third > v.OutOfPlane;
  } else if (n < tolerance && b.Mmax > tolerance) {
    v.Third = lateral();
  } else if (N < 0.0) {
    const double NbY = b.ChiY * A * fy / gM1, NbZ = b.ChiZ * A * fy / gM1;
    const double chiLT = b.LateralKind != 0 ? b.ChiLT[c] : 1.0;
    const double bending = std::abs(M) / (chiLT * W * fy / gM1);
    const bool annexA = job.Buckling2D.InteractionFactorMethod == 1;
    TInteractionInputEC3 in;
    in.NEd = n, in.MyEd = std::abs(M), in.A = A, in.Fy = fy;
    in.LambdaY = b.LambdaY, in.ChiY = b.ChiY, in.ChiLT = chiLT;
    in.LambdaZ = b.OutOfPlane ? b.LambdaZ : 1.0, in.ChiZ = b.OutOfPlane ? b.ChiZ : 1.0;
    in.ClassY = in.ClassZ = sectionClass;
    in.IOrH = b.Section.Kind == EC3SectionKind::IOrH;
    TInteractionFactorsEC3 k;
    bool fails = false;
    if (annexA) {
      // 1 - n / Ncr under a root or as a divisor: at or beyond a critical
      // force the member has failed.
      fails = n >= b.NcrY || (b.OutOfPlane && (n >= b.NcrZ || n >= b.NcrTF));
      in.GammaM1 = b.GammaM0;  // npl against the squash load with gamma M0
      in.GammaM0 = b.GammaM0;
      in.NcrY = b.NcrY;
      in.NcrZ = b.OutOfPlane ? b.NcrZ : Infinite;
      in.NcrT = b.NcrT, in.NcrTF = b.NcrTF;
      in.CmY = CmZeroAnnexA(b.Shape, b.PsiA, n, b.NcrY, b.SmallEnds, b.E, b.Props.Iy, b.Delta,
                            b.L, b.Mmax);
      in.CmZ = 1.0;
      in.It = b.Props.It, in.Iy = b.Props.Iy;
      in.WelY = Wmean, in.WplY = Wmean * b.WpWe;
      in.WelZ = b.Props.WelZ, in.WplZ = b.Props.WplZ;
      // Without the out-of-plane check (or a torsional-flexural force) the
      // equivalent factors stay Cmy,0 and CmLT 1.
      in.Lambda0 = b.OutOfPlane && b.NcrZ > 0.0 && b.NcrTF > 0.0 ? b.Lambda0[c] : 0.0;
      in.C1 = b.C1;
      if (!fails) k = InteractionFactorsAnnexA(in);
    } else {
      in.GammaM1 = gM1;
      in.CmY = b.CmyB;
      k = InteractionFactorsAnnexB(in);
    }
    if (fails) {
      v.InPlane = EC3MemberFails;
      if (b.OutOfPlane) v.OutOfPlane = EC3MemberFails;
    } else {
      v.InPlane = bending * k.Kyy + n / NbY;
      if (b.OutOfPlane) v.OutOfPlane = bending * k.Kzy + n / NbZ;
    }
  } else if (N > 0.0) {
    const double Wt = M > 0.0 ? b.WAbove : b.WUnder;
    if (!(std::abs(0.001 * M / Wt) < N / A)) v.Third = lateral();
  }
  if (!b.OutOfPlane) v.OutOfPlane = 0.0;
  v.InPlane = Judged(v.InPlane), v.OutOfPlane = Judged(v.OutOfPlane), v.Third = Judged(v.Third);
  return v;
}

TEC3PointResult2D UnityCheckEC3Point(const Job& job, const TBeamEvaluation2D& e,
                                     TPointCheckState2D& s, std::int32_t beam, std::int32_t place,
                                     char shape, double V, double N, double M) {
  TEC3PointResult2D r;
  const TUnitSystem& u = job.UnitSystem;
  s.CheckBeamLength = e.Work.BeamLength * CheckLengthFactor(u);
  s.TorsionalBucklingGoverns = false;
  if (place < 0 || place > e.DivisionCount) {
    r.Unity = EC3NotJudged;
    return r;
  }
  const TEC3BeamValues2D& b = EC3BeamValues2D(job, e, s, beam, shape, place == 0);
  if (!b.Usable) {
    r.Unity = EC3NotJudged;
    return r;
  }
  const double f = ForceToN(u);
  N *= f, V *= f, M *= f * LengthToMm(u);
  const double A = b.A, fy = b.Fy, fyt = b.FyT, g0 = b.GammaM0;
  const double sigmaN = N / A;
  const double top = sigmaN - M / b.WAbove, bottom = sigmaN + M / b.WUnder;
  const double tolerance = 1e-12 * std::max({std::abs(N), std::abs(M), std::abs(V)});
  s.CheckTolerance = tolerance;

  TEC3ClassInput classIn;
  classIn.N = N, classIn.M = M, classIn.StressTop = top, classIn.StressBottom = bottom;
  classIn.Fy = fy, classIn.MaxTension = fyt, classIn.Tolerance = tolerance, classIn.Area = A;
  const int sectionClass = SectionClassEC3(b.Section, classIn);
  if (sectionClass == 0) {
    r.Unity = EC3NotJudged;
    return r;
  }
  r.SectionClass = sectionClass;
  r.Code = 1;

  const auto& threads = job.BeamProps.ThreadBeams;
  if (job.ThreadBeamsOn && ClampedIndex(beam - 1) < threads.size() &&
      threads[ClampedIndex(beam - 1)].IsThread) {
    r.Unity = Judged(std::abs(N) / (A * fyt / g0));
    return r;
  }
  if (std::abs(N) <= tolerance && std::abs(M) <= tolerance && std::abs(V) <= tolerance) {
    r.Unity = 0.0;
    return r;
  }
  const auto present = [&](double x) { return std::abs(x) > tolerance; };
  const bool hasN = present(N), hasM = present(M), hasV = present(V);

  // Shear area and plastic shear resistance.
  const TEC3Section& sec = b.Section;
  const double hw = sec.H - 2.0 * sec.Tf - 2.0 * sec.R;
  double Av = 0.0;
  switch (sec.Kind) {
    case EC3SectionKind::IOrH:
    case EC3SectionKind::UShape: {
      const double root = sec.Kind == EC3SectionKind::IOrH ? 2.0 * sec.R : sec.R;
      Av = b.StrongAxis ? std::max(A - 2.0 * sec.B * sec.Tf + (sec.Tw + root) * sec.Tf, hw * sec.Tw)
                        : hw * sec.Tw;
      break;
    }
    case EC3SectionKind::CircularHollow:
      Av = 2.0 * A / std::numbers::pi;
      break;
    default:
      Av = A * sec.H / (sec.B + sec.H);
      break;
  }
  const double VplRd = Av * (fyt / Sqrt3) / g0;
  const double shear = std::abs(V) / VplRd;
  const double rho = ShearReduction(V, VplRd);
  const bool plastic = sectionClass <= 2;
  // The fibre's yield stress by the sign of its bending stress.
  const double fyTop = M <= 0.0 ? fyt : fy, fyBottom = M >= 0.0 ? fyt : fy;
  const auto MV = [&](double W, double fyFibre, double reduction) {
    return W * (plastic ? b.WpWe : 1.0) * reduction * fyFibre / g0;
  };
  double topRatio = 0.0, bottomRatio = 0.0, axial = 0.0, shearRatio = 0.0;
  const auto bendingOnly = [&](double reduction) {
    topRatio = std::abs(M / MV(b.WAbove, fyTop, reduction));
    bottomRatio = std::abs(M / MV(b.WUnder, fyBottom, reduction));
  };

  if (hasN && !hasM && !hasV) {
    r.Code = N > 0.0 ? 1 : 2;
    axial = std::abs(N) / (A * (N > 0.0 ? fyt : fy) / g0);
  } else if (hasM && !hasN && !hasV) {
    r.Code = 3;
    bendingOnly(1.0);
  } else if (hasV && !hasN && !hasM) {
    r.Code = 4;
    shearRatio = shear;
  } else if (!hasN) {
    r.Code = 5;
    shearRatio = shear;
    if (shear > 1.0)
      r.Code = 4;
    else
      bendingOnly(1.0 - rho);
  } else {
    r.Code = 7;
    shearRatio = shear;
    const double fyN = N > 0.0 ? fyt : fy;
    if (shear > 1.0) {
      // The web has no strength left for the normal force: the shear ratio
      // decides, with at least the unreduced normal-force ratio.
      r.Code = 4;
      axial = std::abs(N) / (A * fyN / g0);
    } else {
      const double NplV = (1.0 - rho) * A * fyN / g0;
      axial = std::abs(N) / NplV;
      if (axial > 1.0) {
        r.Code = 2;
      } else if (!plastic) {
        // Class 3 (and 4, checked as 3): the elastic stresses of the
        // extreme fibres with the normal force against the yield stress.
        const auto fibre = [&](double sigma) {
          return std::abs(sigma) / ((1.0 - rho) * (sigma >= 0.0 ? fyt : fy) / g0);
        };
        topRatio = fibre(top), bottomRatio = fibre(bottom);
      } else {
        const double nn = axial;
        const double a = std::min((A - 2.0 * sec.B * sec.Tf) / A, 0.5);
        const auto reduced = [&](double mv) {
          switch (sec.Kind) {
            case EC3SectionKind::IOrH:
            case EC3SectionKind::UShape:
              if (b.StrongAxis) {
                if (std::abs(N) <= 0.5 * hw * sec.Tw * fyN * (1.0 - rho) / g0 &&
                    std::abs(N) <= 0.25 * NplV)
                  return mv;
                return std::min(mv * (1.0 - nn) / (1.0 - 0.5 * a), mv);
              }
              if (std::abs(N) <= hw * sec.Tw * fyt * (1.0 - rho) / g0) return mv;
              return nn > a ? mv * (1.0 - ((nn - a) / (1.0 - a)) * ((nn - a) / (1.0 - a))) : mv;
            case EC3SectionKind::RectangularHollow: {
              const double aw = std::min((A - 2.0 * sec.B * sec.Tw) / A, 0.5);
              return std::min(mv * (1.0 - nn) / (1.0 - 0.5 * aw), mv);
            }
            default:
              return mv * (1.0 - nn * nn);
          }
        };
        topRatio = std::abs(M) / reduced(MV(b.WAbove, fyTop, 1.0 - rho));
        bottomRatio = std::abs(M) / reduced(MV(b.WUnder, fyBottom, 1.0 - rho));
      }
    }
  }
  r.Unity = Judged(std::max({topRatio, bottomRatio, shearRatio, axial}));

  if (IsNotOnFoundation2D(job, beam) && job.BucklingCheckEC3) {
    r.Member = MemberBucklingCheckEC3(job, e, s, beam, shape, sectionClass, N, M);
    s.TorsionalBucklingGoverns = r.Member.TorsionGoverns;
    const double section = r.Unity;
    double result = section;
    const double larger = std::max(r.Member.InPlane, r.Member.OutOfPlane);
    if (larger > section) {
      result = larger;
      if (r.Member.InPlane >= r.Member.OutOfPlane)
        r.Marks.Y = true;
      else
        r.Marks.Z = true;
    }
    if (r.Member.Third > result) {
      result = r.Member.Third;
      r.Marks.T = true;
    }
    r.Unity = std::max(result, section);
  }
  return r;
}

bool PlasticCheckTaperedPoint2D(const Job& job, std::int32_t beam, double h, double M, double N,
                                double V, TTaperedCheck2D& out) {
  const auto& props = job.BeamProps;
  const bool prismatic =
      ClampedIndex(beam) >= props.Prismatic.size() || props.Prismatic[ClampedIndex(beam)];
  const bool concrete = ClampedIndex(beam - 1) < props.ConcreteBeam.size() && beam >= 1 &&
                        props.ConcreteBeam[ClampedIndex(beam - 1)];
  if (!prismatic && job.ReinforcementCalc && concrete) return false;

  const TUnitSystem& u = job.UnitSystem;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam);
  const double width = BeamSection2D(row, prismatic).Width();
  const double stressUnit = CheckStressFactor(u);
  if (width * h != 0.0) out.SigmaN = N / (width * h) * stressUnit;
  if (width * h * h != 0.0) out.SigmaM = M / (width * h * h / 6.0) * stressUnit;
  out.Code = 1;

  const double f = ForceToN(u), l = LengthToMm(u), stress = CheckStressToNmm2(u);
  N *= f, V *= f, M *= f * l;
  const double b = width * l, d = h * l;
  const double A = b * d, Wel = b * d * d / 6.0, Av = A * d / (b + d);
  const double fyt = row[PropMaxTension] * stress, fy = std::abs(row[PropMaxCompression]) * stress;
  const double wpwe = PositiveOr(row[PropWpWe], 1.0), g0 = PositiveOr(props.GammaM0, 1.0);
  const double tolerance = 1e-12 * std::max({std::abs(N), std::abs(M), std::abs(V)});
  if (std::abs(N) <= tolerance && std::abs(M) <= tolerance && std::abs(V) <= tolerance) {
    out.Unity = 0.0;
    return true;
  }
  const auto present = [&](double x) { return std::abs(x) > tolerance; };
  const bool hasN = present(N), hasM = present(M), hasV = present(V);
  const double fyM = M / Wel >= 0.0 ? fyt : fy;
  const double VplRd = Av * (std::abs(fyt) / Sqrt3) / g0;
  const double shear = std::abs(V) / VplRd;
  const double rho = ShearReduction(V, VplRd);
  double ratio = 0.0;
  if (hasN && !hasM && !hasV) {
    out.Code = N > 0.0 ? 1 : 2;
    ratio = std::abs(N) / (A * (N > 0.0 ? fyt : fy) / g0);
  } else if (hasM && !hasN && !hasV) {
    out.Code = 3;
    ratio = std::abs(M) / (wpwe * Wel * fyM / g0);
  } else if (hasV && !hasN && !hasM) {
    out.Code = 4;
    ratio = shear;
  } else if (!hasN) {
    out.Code = 5;
    ratio = shear;
    if (shear <= 1.0)
      ratio = std::max(ratio, std::abs(M) / ((1.0 - rho) * wpwe * Wel * fyM / g0));
  } else {
    const double Npl = N > 0.0 ? A * fyt / g0 : std::abs(A * fy) / g0;
    ratio = shear;
    if (shear > 1.0) {
      out.Code = 4;
    } else {
      out.Code = 6;
      // The normal force has its own ratio; beyond the plastic normal force
      // no moment resistance is left.
      const double axial = std::abs(N) / Npl;
      const double left = 1.0 - (N / Npl) * (N / Npl);
      const double bending =
          left <= 0.0 ? EC3MemberFails
                      : std::abs(M) / std::abs(left * wpwe * Wel * (1.0 - rho) * fyM / g0);
      ratio = std::max({ratio, axial, bending});
    }
  }
  out.Unity = Judged(ratio);
  return true;
}

}  // namespace quorv
