/*
 * Computes the Eurocode 3 quantities for the buckling check of a steel member. The functions keep
 * no state, so the caller carries results from step to step: a buckling curve gives an
 * imperfection factor, which together with a slenderness gives a reduction factor. The critical
 * force and moment behind those slendernesses, and the factors for the shape of the moment
 * diagram, are computed separately. Reduction and moment factors then enter one of two alternative
 * interaction sets, Annex A or Annex B, through a common input struct.
 */
#include "design/ec3_member_buckling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "model/math_constants.h"

namespace quorv {

namespace {

bool Small(double M, double limit) { return std::abs(M) < limit; }

}  // namespace

double ImperfectionFactorEC3(BucklingCurveEC3 curve) {
  switch (curve) {
    case BucklingCurveEC3::A0:
      return 0.13;
    case BucklingCurveEC3::A:
      return 0.21;
    case BucklingCurveEC3::B:
      return 0.34;
    case BucklingCurveEC3::C:
      return 0.49;
    case BucklingCurveEC3::D:
      break;
  }
  // Curve D leaves the switch to reach this return, so a value outside the enumerators also gets
  // 0.76, the largest factor and hence the strongest reduction.
  return 0.76;
}

BucklingCurveEC3 FlexuralBucklingCurveEC3(EC3SectionKind kind, bool aboutZ, double h, double b,
                                          double tf, double fy) {
  using C = BucklingCurveEC3;
  const bool high = fy >= 460.0;
  switch (kind) {
    case EC3SectionKind::IOrH:
      if (b > 0.0 && h / b > 1.2) {
        if (tf <= 40.0) return high ? C::A0 : (aboutZ ? C::B : C::A);
        if (tf <= 100.0) return high ? C::A : (aboutZ ? C::C : C::B);
        return high ? C::C : C::D;  // beyond the table: its thick-flanged row
      }
      if (tf <= 100.0) return high ? C::A : (aboutZ ? C::C : C::B);
      return high ? C::C : C::D;
    case EC3SectionKind::RectangularHollow:
    case EC3SectionKind::CircularHollow:
      return high ? C::A0 : C::A;
    default:
      return C::C;
  }
}

BucklingCurveEC3 LateralBucklingCurveRolledEC3(double h, double b) {
  // The limit itself belongs to the lower curve: 300/150 = 2 stays on B, 400/180 = 2.22 moves to
  // C.
  return b > 0.0 && h / b > 2.0 ? BucklingCurveEC3::C : BucklingCurveEC3::B;
}

double FlexuralReductionFactorEC3(double lambdaBar, double alpha) {
  const double phi = 0.5 * (1.0 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
  // At a slenderness of 0.2 phi is 0.52 and the root 0.48, so the quotient is exactly 1; below
  // that it would exceed 1 and the cap holds it. For slenderness 1 and alpha 0.34, phi is 1.136
  // and the result about 0.60.
  return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar)));
}

double EulerCriticalForceEC3(double E, double I, double Lcr) {
  // An infinite force makes a later N / Ncr zero, so an axis without buckling length drops out of
  // the amplification terms. The negated test also catches NaN.
  if (!(Lcr > 0.0)) return std::numeric_limits<double>::infinity();
  return Pi2 * E * I / (Lcr * Lcr);
}

// M holds the moments at five points along the member, ends included. With k = 1 the weights are
// 0, 5, 10, 5, 0 plus 1 for Mmax, 21 in total: a uniform moment gives 1, and one falling linearly
// to zero gives A1 = 6.625 / 21 and a factor of about 1.78.
double MomentGradientFactorC1(const std::array<double, 5>& M, double Mmax, double k) {
  if (Mmax == 0.0 || !(k > 0.0)) return 1.0;
  const std::array<double, 5> a{1.0 - k, 5.0 * k, 10.0 / k, 5.0 * k, 1.0 - k};
  double top = Mmax * Mmax, weights = 1.0;
  for (int i = 0; i < 5; ++i) {
    top += a[static_cast<std::size_t>(i)] * M[static_cast<std::size_t>(i)] *
           M[static_cast<std::size_t>(i)];
    weights += a[static_cast<std::size_t>(i)];
  }
  const double A1 = top / (weights * Mmax * Mmax);
  const double A2 = std::abs(M[0] + 2.0 * M[1] + 3.0 * M[2] + 2.0 * M[3] + M[4]) / (9.0 * Mmax);
  const double sk = std::sqrt(k), half = (1.0 - sk) / 2.0 * A2;
  return (std::sqrt(sk * A1 + half * half) + half) / A1;
}

// There is no term for the height of the load, so it is taken to act at the shear centre. L, k, kw
// and Iz are divisors and must be positive.
double ElasticCriticalMomentEC3(double C1, double E, double G, double Iz, double It, double Iw,
                                double L, double k, double kw) {
  const double kL = k * L;
  const double euler = Pi2 * E * Iz / (kL * kL);
  const double kk = k / kw;
  return C1 * euler * std::sqrt(kk * kk * Iw / Iz + kL * kL * G * It / (Pi2 * E * Iz));
}

double LateralReductionRolledEC3(double lambdaLT, double alphaLT) {
  const double l2 = lambdaLT * lambdaLT;
  const double phi = 0.5 * (1.0 + alphaLT * (lambdaLT - 0.4) + 0.75 * l2);
  double chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - 0.75 * l2)));
  // The factor 0.75 in the root lets the curve rise above 1 / l2 for slender members, so that
  // bound is applied separately; at a slenderness of 2 it is 0.25.
  if (l2 > 0.0) chi = std::min(chi, 1.0 / l2);
  return chi;
}

double LateralReductionGeneralEC3(double lambdaLT, double alphaLT) {
  return FlexuralReductionFactorEC3(lambdaLT, alphaLT);
}

double EndMomentRatioEC3(double M0, double Mn, double equalTolerance) {
  // The tolerance compares the difference with the sum: at 0.025, moments of 100 and 96 differ by
  // 4, under 4.9, and count as equal. Two zero moments fail the strict test and return 0 below.
  if (equalTolerance > 0.0 && std::abs(M0 - Mn) < equalTolerance * std::abs(M0 + Mn)) return 1.0;
  const bool nLarger = std::abs(Mn) > std::abs(M0);
  const double larger = nLarger ? Mn : M0, smaller = nLarger ? M0 : Mn;
  if (larger == 0.0) return 0.0;
  return std::clamp(smaller / larger, -1.0, 1.0);
}

double CorrectionFactorKcEC3(char shape, double M0, double Mn, double maxMoment) {
  if (shape == 'A') return 1.0 / (1.33 - 0.33 * EndMomentRatioEC3(M0, Mn, 0.025));
  // End moments under 5 % of the maximum count as zero. The comparison is strict, so a maximum of
  // 0 makes neither end small.
  const double limit = 0.05 * maxMoment;
  const int small = (Small(M0, limit) ? 1 : 0) + (Small(Mn, limit) ? 1 : 0);
  const bool point = shape == 'D' || shape == 'E';
  if (small == 2) return point ? 0.86 : 0.94;
  if (small == 0) return point ? 0.77 : 0.90;
  return point ? 0.82 : 0.91;
}

double ModifiedLateralReductionEC3(double chiLT, double kc, double lambdaLT) {
  const double d = lambdaLT - 0.8;
  // The relief is greatest at a slenderness of 0.8, where kc = 0.94 gives f = 0.97. Further than
  // about 0.71 from there the last bracket turns negative, and the cap on f keeps the reduction
  // factor from being lowered.
  const double f = std::min(1.0, 1.0 - 0.5 * (1.0 - kc) * (1.0 - 2.0 * d * d));
  double chi = std::min(1.0, chiLT / f);
  const double l2 = lambdaLT * lambdaLT;
  if (l2 > 0.0) chi = std::min(chi, 1.0 / l2);
  return chi;
}

double MidSpanMomentRatioAnnexB(double M0, double Mn, double Mmid) {
  const double end = std::abs(Mn) > std::abs(M0) ? Mn : M0;
  if (Mmid == 0.0) return end == 0.0 ? 0.0 : (end > 0.0 ? 1.0 : -1.0);
  return std::clamp(end / Mmid, -1.0, 1.0);
}

double EquivalentMomentFactorAnnexB(char shape, double psi, double X, bool sameSign) {
  if (shape == 'A') return std::max(0.4, 0.6 + 0.4 * psi);
  const bool point = shape == 'D' || shape == 'E';
  if (X >= 0.0) {
    if (sameSign) return point ? 0.90 + 0.10 * X : 0.95 + 0.05 * X;
    return std::max(0.4, 0.2 + 0.8 * X);
  }
  // Both psi branches give the same value at psi = 0, so the factor does not jump where the end
  // moments change from equal to opposite sign.
  if (psi >= 0.0) {
    if (sameSign) return point ? 0.90 + 0.10 * X : 0.95 + 0.05 * X;
    return std::max(0.4, point ? -0.8 * X : 0.1 - 0.8 * X);
  }
  if (sameSign)
    return point ? 0.90 + 0.10 * X * (1.0 + 2.0 * psi) : 0.95 + 0.05 * X * (1.0 + 2.0 * psi);
  return std::max(0.4, point ? -0.2 * psi - 0.8 * X : 0.1 * (1.0 - psi) - 0.8 * X);
}

TInteractionFactorsEC3 InteractionFactorsAnnexB(const TInteractionInputEC3& in) {
  TInteractionFactorsEC3 k;
  k.CmY = in.CmY;
  k.CmZ = in.CmZ;
  k.CmLT = in.CmY;
  const double resistance = in.A * in.Fy / in.GammaM1;
  const double ny = in.NEd / (in.ChiY * resistance), nz = in.NEd / (in.ChiZ * resistance);
  const double ly = in.LambdaY, lz = in.LambdaZ;
  const bool plasticY = in.ClassY <= 2, plasticZ = in.ClassZ <= 2;
  k.Kyy = plasticY ? in.CmY * std::min(1.0 + (ly - 0.2) * ny, 1.0 + 0.8 * ny)
                   : in.CmY * std::min(1.0 + 0.6 * ly * ny, 1.0 + 0.6 * ny);
  // Must stay positive, as it divides below. The 0.4 floor on the equivalent moment factor leaves
  // at least 0.15.
  const double c = k.CmLT - 0.25;
  if (plasticY) {
    // The normal force lowers this factor, so max does here what min does for the others: it stops
    // the slenderness effect at 1.
    k.Kzy = std::max(1.0 - 0.1 * lz * nz / c, 1.0 - 0.1 * nz / c);
    if (lz < 0.4) k.Kzy = std::min(0.6 + lz, 1.0 - 0.1 * lz * nz / c);
  } else {
    k.Kzy = std::max(1.0 - 0.05 * lz * nz / c, 1.0 - 0.05 * nz / c);
  }
  if (plasticZ && in.IOrH)
    k.Kzz = in.CmZ * std::min(1.0 + (2.0 * lz - 0.6) * nz, 1.0 + 1.4 * nz);
  else if (plasticZ)
    k.Kzz = in.CmZ * std::min(1.0 + (lz - 0.2) * nz, 1.0 + 0.8 * nz);
  else
    k.Kzz = in.CmZ * std::min(1.0 + 0.6 * lz * nz, 1.0 + 0.6 * nz);
  k.Kyz = plasticZ ? 0.6 * k.Kzz : k.Kzz;
  return k;
}

// Must match the branches of CmZeroAnnexA: true exactly when its last formula, which reads delta,
// L and Mmax, is reached.
bool CmZeroNeedsDeflection(char shape, bool smallEndMoments) {
  return shape != 'A' && !smallEndMoments;
}

double CmZeroAnnexA(char shape, double psi, double NEd, double Ncr, bool smallEndMoments,
                    double E, double I, double delta, double L, double Mmax) {
  const double r = NEd / Ncr;
  if (shape == 'A') return 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * r;
  if (smallEndMoments) return shape == 'D' || shape == 'E' ? 1.0 - 0.18 * r : 1.0 + 0.03 * r;
  return 1.0 + (Pi2 * E * I * std::abs(delta) / (L * L * Mmax) - 1.0) * r;
}

TInteractionFactorsEC3 InteractionFactorsAnnexA(const TInteractionInputEC3& in) {
  TInteractionFactorsEC3 k;
  const double N = in.NEd;
  // N has to stay below the critical forces; otherwise these terms, and the root and power further
  // down, lose their meaning.
  const double ry = 1.0 - N / in.NcrY, rz = 1.0 - N / in.NcrZ;
  const double muY = ry / (1.0 - in.ChiY * N / in.NcrY);
  const double muZ = rz / (1.0 - in.ChiZ * N / in.NcrZ);
  const double wy = std::min(in.WplY / in.WelY, 1.5), wz = std::min(in.WplZ / in.WelZ, 1.5);
  const double npl = N / (in.A * in.Fy / in.GammaM1);
  // Becomes 0 once It reaches Iy. The four LT terms below then vanish and CmLT stays 1, so lateral
  // torsion has no influence on the C factors.
  const double aLT = std::max(0.0, 1.0 - in.It / in.Iy);
  const double lmax = std::max(in.LambdaY, in.LambdaZ);
  const double l0 = in.Lambda0;
  const double l0lim = 0.2 * std::sqrt(in.C1) * std::pow(rz * (1.0 - N / in.NcrTF), 0.25);

  double CmY = in.CmY, CmLT = 1.0;
  const double CmZ = in.CmZ;
  if (l0 > l0lim) {
    // eps_y = My / N A / Wel,y grows without bound as N goes to 0, and Cmy
    // with it to 1: bending without a normal force takes that limit.
    if (N > 0.0) {
      const double s = std::sqrt(in.MyEd / N * in.A / in.WelY) * aLT;
      CmY = in.CmY + (1.0 - in.CmY) * s / (1.0 + s);
    } else if (in.MyEd > 0.0 && aLT > 0.0) {
      CmY = 1.0;
    }
    CmLT = std::max(1.0, CmY * CmY * aLT / std::sqrt(rz * (1.0 - N / in.NcrT)));
  }
  k.CmY = CmY;
  k.CmZ = CmZ;
  k.CmLT = CmLT;

  const double MplY = in.WplY * in.Fy / in.GammaM0, MplZ = in.WplZ * in.Fy / in.GammaM0;
  const double my = in.MyEd / (in.ChiLT * MplY), mz = in.MzEd / MplZ;
  const double l04 = in.LambdaZ * in.LambdaZ * in.LambdaZ * in.LambdaZ;
  const double bLT = 0.5 * aLT * l0 * l0 * my * mz;
  const double cLT = 10.0 * aLT * l0 * l0 / (5.0 + l04) * my / CmY;
  const double dLT = 2.0 * aLT * l0 / (0.1 + l04) * (my / CmY) * (mz / CmZ);
  const double eLT = 1.7 * aLT * l0 / (0.1 + l04) * my / CmY;
  const double wy5 = std::pow(wy, 5.0), wz5 = std::pow(wz, 5.0);
  // The floor Wel / Wpl means that dividing by Cyy never makes the plastic check harsher than the
  // elastic one. Without plastic reserve wy is 1 and the bracket drops out.
  const double Cyy = std::max(
      1.0 + (wy - 1.0) *
                ((2.0 - 1.6 / wy * CmY * CmY * lmax - 1.6 / wy * CmY * CmY * lmax * lmax) * npl -
                 bLT),
      in.WelY / in.WplY);
  const double Cyz =
      std::max(1.0 + (wz - 1.0) * ((2.0 - 14.0 * CmZ * CmZ * lmax * lmax / wz5) * npl - cLT),
               0.6 * std::sqrt(wz / wy) * in.WelZ / in.WplZ);
  const double Czy =
      std::max(1.0 + (wy - 1.0) * ((2.0 - 14.0 * CmY * CmY * lmax * lmax / wy5) * npl - dLT),
               0.6 * std::sqrt(wy / wz) * in.WelY / in.WplY);
  // Unlike Cyy, eLT stands inside the bracket that n_pl multiplies.
  const double Czz = std::max(
      1.0 + (wz - 1.0) *
                (2.0 - 1.6 / wz * CmZ * CmZ * lmax - 1.6 / wz * CmZ * CmZ * lmax * lmax - eLT) *
                npl,
      in.WelZ / in.WplZ);

  // muY / ry reduces to 1 / (1 - ChiY N / NcrY): with ChiY = 0.8 and N / NcrY = 0.25 it is 0.9375
  // / 0.75 = 1.25. The mixed factors keep the ratio of both axes.
  const double baseYY = CmY * CmLT * muY / ry, baseYZ = CmZ * muY / rz;
  const double baseZY = CmY * CmLT * muZ / ry, baseZZ = CmZ * muZ / rz;
  // Each factor takes the class of the moment it multiplies, the class its
  // resistance was formed with: a plastic factor beside an elastic
  // resistance would overrate the member.
  if (in.ClassY <= 2) {
    k.Kyy = baseYY / Cyy;
    k.Kzy = baseZY / Czy * 0.6 * std::sqrt(wy / wz);
  } else {
    k.Kyy = baseYY;
    k.Kzy = baseZY;
  }
  if (in.ClassZ <= 2) {
    k.Kyz = baseYZ / Cyz * 0.6 * std::sqrt(wz / wy);
    k.Kzz = baseZZ / Czz;
  } else {
    k.Kyz = baseYZ;
    k.Kzz = baseZZ;
  }
  return k;
}

}  // namespace quorv
