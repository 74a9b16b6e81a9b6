#include "engine2d/beam_load_terms_2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/beam_section_2d.h"

namespace quorv {

namespace {

constexpr int SummationSegments = 100;

double Bounded(double k, double minimum, MinimumStiffnessRule2D rule) {
  if (rule == MinimumStiffnessRule2D::Raised) return std::max(k, minimum);
  return k == 0.0 ? minimum : k;
}

bool Rigid(double k) {
  return k >= RigidConnection;
}

bool Elastic(double k) {
  return k > 0.0 && k < ElasticConnectionLimit;
}

// End-moment flexibility of the beam against its chord (rotations per end
// moment, counter-clockwise at both ends): fI at I, fJ at J, fIJ coupling.
struct TBendingFlexibility {
  double fI = 0.0, fIJ = 0.0, fJ = 0.0;
};

TBendingFlexibility PrismaticFlexibility(const TElementData2D& d) {
  const double f = d.L / (d.E * d.Vj);
  return {f / 3.0, -f / 6.0, f / 3.0};
}

// The tapered beam's section: heights, with equal heights made unequal as
// the element does, so that its logarithms stay finite.
struct TTaper {
  double hI = 0.0, hJ = 0.0, w = 0.0;
};

TTaper Taper(const TElementData2D& d) {
  TTaper t{d.Vi, d.Vj, d.Width};
  if (t.hI == t.hJ) t.hI = 1.001 * t.hJ;
  return t;
}

TBendingFlexibility TaperedFlexibility(const TElementData2D& d) {
  const TTaperedFlexibility2D f = TaperedFlexibilities2D(d);
  return {f.fI, f.fIJ, f.fJ};
}

// Shear deformation, where the beam's element takes it and its ends are
// rigid or released: the spring solution of an elastic connection stays
// that of the plain beam.
bool ShearCounts(const TElementData2D& d);

// The shear flexibility of a tapered beam as its element has it, 1/(G As L)
// with the mean area, added to each end-moment flexibility term; 0 without
// shear deformation.
double TaperedShearFlexibility(const TElementData2D& d) {
  if (!(d.ShapeFactor > 0.0) || !ShearCounts(d) || d.L == 0.0) return 0.0;
  const TTaper t = Taper(d);
  const double G = d.E * 0.5 / (d.Poisson + 1.0);
  return d.ShapeFactor / (d.L * G * 0.5 * (t.w * t.hI + t.w * t.hJ));
}

TBendingFlexibility ShearFlexibleTaperedFlexibility(const TElementData2D& d) {
  TBendingFlexibility f = TaperedFlexibility(d);
  const double u = TaperedShearFlexibility(d);
  if (u > 0.0) {
    f.fI += u;
    f.fIJ += u;
    f.fJ += u;
  }
  return f;
}

// Phi = 12 ks E I / (G A L^2) of a prismatic beam, as its element takes it;
// 0 without shear deformation.
double PrismaticShearPhi(const TElementData2D& d) {
  if (d.ShapeFactor == 0.0 || !ShearCounts(d) || d.L == 0.0) return 0.0;
  const double G = d.E * 0.5 / (d.Poisson + 1.0);
  return 12.0 * d.ShapeFactor * d.E * d.Vj / (d.L * d.L * G * d.Vi);
}

// The rigid-end values of a shear-flexible beam from those of the plain
// beam. By the force method: shear adds 1/(G As L) to every term of the
// end-moment flexibility, which leaves its antisymmetric part L/(2EI) as it
// is and raises the symmetric one from L/(6EI) to L (1 + Phi)/(6EI); the
// simply supported end rotations gain C/(G As L) at both ends from a
// concentrated moment C, nothing from forces across the beam. So the
// antisymmetric part of the end moments stays and the symmetric part s
// becomes (s + Phi C / 2) / (1 + Phi); the shears keep the balance.
void ShearFlexibleRigidEnds(TEndLoads2D& r, double phi, double L, double moment) {
  if (phi == 0.0 || L == 0.0) return;
  const double symmetric = (r.MI + r.MJ) / 2.0, antisymmetric = (r.MI - r.MJ) / 2.0;
  const double s = (symmetric + phi * moment / 2.0) / (1.0 + phi);
  const double change = (2.0 * s - r.MI - r.MJ) / L;
  r.MI = antisymmetric + s;
  r.MJ = s - antisymmetric;
  r.VI += change;
  r.VJ -= change;
}

// The carry-over rules of the shear-flexible beam: a released end passes
// (2 - Phi)/(4 + Phi) of its moment to the other end (1/2 without shear).
void ShearFlexibleHingeRules(TEndLoads2D& r, std::uint8_t hingeCode, double L, double phi) {
  if (phi == 0.0 || (hingeCode != 1 && hingeCode != 2)) {
    // Released at both ends the beam is statically determinate.
    ApplyHingeRules2D(r, hingeCode, L);
    return;
  }
  if (L == 0.0) return;
  const double carry = (2.0 - phi) / (4.0 + phi);
  double& released = hingeCode == 1 ? r.MI : r.MJ;
  double& other = hingeCode == 1 ? r.MJ : r.MI;
  const double change = -(1.0 + carry) * released / L;
  other -= carry * released;
  released = 0.0;
  r.VI += change;
  r.VJ -= change;
}

double PrismaticFlexuralMinimum(const TElementData2D& d) {
  return d.E * d.Vj / (10000.0 * d.L);
}
double PrismaticAxialMinimum(const TElementData2D& d) {
  return d.E * d.Vi / (10000.0 * d.L);
}
double TaperedFlexuralMinimum(const TElementData2D& d) {
  const TTaper t = Taper(d);
  return d.E * t.w * (t.hI * t.hI * t.hI + t.hJ * t.hJ * t.hJ) / (24.0 * 10000.0 * d.L);
}
double TaperedAxialMinimum(const TElementData2D& d) {
  const TTaper t = Taper(d);
  return d.E * t.w * (t.hI + t.hJ) / (2.0 * 10000.0 * d.L);
}

// The bending end loads of the beam held through rotational springs kI, kJ,
// from its simply supported behaviour under the load: the end rotations
// deltaI, deltaJ against the chord and the static shares vI, vJ. The springs
// put end moments X = -(F + K^-1)^-1 delta on the beam; the nodes receive
// -X and the shears that balance them.
void SpringBending(const TBendingFlexibility& f, double L, double kI, double kJ, double deltaI,
                   double deltaJ, double vI, double vJ, TEndLoads2D& out) {
  const double a = f.fI + 1.0 / kI, b = f.fIJ, c = f.fJ + 1.0 / kJ;
  const double det = a * c - b * b;
  const double xI = -(c * deltaI - b * deltaJ) / det;
  const double xJ = -(a * deltaJ - b * deltaI) / det;
  out.MI = -xI;
  out.MJ = -xJ;
  out.VI = vI + (out.MI + out.MJ) / L;
  out.VJ = vJ - (out.MI + out.MJ) / L;
}

// The same for a prismatic beam from the rigid fixed-end values: the simply
// supported end rotations are F times the rigid end moments.
void SpringBendingFromRigid(const TElementData2D& d, const TEndLoads2D& rigid, double kI, double kJ,
                            TEndLoads2D& out) {
  const TBendingFlexibility f = PrismaticFlexibility(d);
  const double L = d.L;
  const double deltaI = f.fI * rigid.MI + f.fIJ * rigid.MJ;
  const double deltaJ = f.fIJ * rigid.MI + f.fJ * rigid.MJ;
  const double vI = rigid.VI - (rigid.MI + rigid.MJ) / L;
  const double vJ = rigid.VJ + (rigid.MI + rigid.MJ) / L;
  SpringBending(f, L, kI, kJ, deltaI, deltaJ, vI, vJ, out);
}

// The hinge rules of point and temperature loads replace the spring
// solution only where the other end is rigid.
bool HingeReplacesSprings(const TElementData2D& d) {
  switch (d.HingeCode) {
    case 1:
      return Rigid(d.kJ);
    case 2:
      return Rigid(d.kI);
    case 3:
      return true;
    default:
      return false;
  }
}

// Axial share at I of a point load pa at a between axial springs in series
// with the beam: flexAJ is the beam's flexibility from a to J, flex its whole.
double SeriesAxialShare(double pa, double aI, double aJ, double flexAJ, double flex) {
  return pa * (1.0 / aJ + flexAJ) / (1.0 / aI + 1.0 / aJ + flex);
}

// ---- Tapered flexibility integrals ---------------------------------------------

// A linear function c0 + c1 x along the beam.
struct TLinear {
  double c0 = 0.0, c1 = 0.0;
};

// Integral over x1..x2 of (c0 + c1 x + c2 x^2) / h(x)^3 with h linear from hI
// at 0 to hJ at L, in closed form: with u = h(x) the integrand becomes
// d0/u^3 + d1/u^2 + d2/u.
double CubicWeightIntegral(const TTaper& t, double L, double x1, double x2, double c0, double c1,
                           double c2) {
  const double beta = (t.hJ - t.hI) / L;
  const double h0 = t.hI;
  const double d2 = c2 / (beta * beta);
  const double d1 = c1 / beta - 2.0 * c2 * h0 / (beta * beta);
  const double d0 = c0 - c1 * h0 / beta + c2 * h0 * h0 / (beta * beta);
  const double u1 = h0 + beta * x1, u2 = h0 + beta * x2;
  const double value = -d0 / 2.0 * (1.0 / (u2 * u2) - 1.0 / (u1 * u1)) -
                       d1 * (1.0 / u2 - 1.0 / u1) + d2 * std::log(u2 / u1);
  return value / beta;
}

// Integral over x1..x2 of m0(x) m(x) / (E I(x)).
double FlexibilityIntegral(const TElementData2D& d, const TTaper& t, double x1, double x2,
                           const TLinear& m0, const TLinear& m) {
  if (x2 == x1) return 0.0;
  const double scale = 12.0 / (d.E * t.w);
  return scale * CubicWeightIntegral(t, d.L, x1, x2, m0.c0 * m.c0, m0.c0 * m.c1 + m0.c1 * m.c0,
                                     m0.c1 * m.c1);
}

// Simply supported end rotations of a tapered beam whose bending moment
// (sagging positive) is m1 on 0..a and m2 on a..L. A counter-clockwise unit
// end moment gives the moment -(1 - x/L) at I and x/L at J.
void TaperedEndRotations(const TElementData2D& d, const TTaper& t, double a, const TLinear& m1,
                         const TLinear& m2, double& deltaI, double& deltaJ) {
  const double L = d.L;
  const TLinear unitI{-1.0, 1.0 / L}, unitJ{0.0, 1.0 / L};
  deltaI =
      FlexibilityIntegral(d, t, 0.0, a, m1, unitI) + FlexibilityIntegral(d, t, a, L, m2, unitI);
  deltaJ =
      FlexibilityIntegral(d, t, 0.0, a, m1, unitJ) + FlexibilityIntegral(d, t, a, L, m2, unitJ);
}

// Axial share at I of a point load on a tapered beam (A linear in x).
double TaperedAxialShare(const TElementData2D& d, double a, double pa) {
  const TTaper t = Taper(d);
  const double minimum = TaperedAxialMinimum(d);
  const double aI = Bounded(d.aI, minimum, MinimumStiffnessRule2D::Raised);
  const double aJ = Bounded(d.aJ, minimum, MinimumStiffnessRule2D::Raised);
  const double flex = d.L * std::log(t.hI / t.hJ) / (d.E * t.w * (t.hI - t.hJ));
  const double ha = TaperedHeightAt(t.hI, t.hJ, a, d.L);
  const double flexAJ = (1.0 - std::log(ha / t.hI) / std::log(t.hJ / t.hI)) * flex;
  return SeriesAxialShare(pa, aI, aJ, flexAJ, flex);
}

TEndLoads2D TaperedPointLoad(const TElementData2D& d, double a, double pa, double pt,
                             MinimumStiffnessRule2D bendingRule) {
  TEndLoads2D r;
  const double L = d.L;
  if (L == 0.0) return r;
  const TTaper t = Taper(d);
  const double b = L - a;
  double deltaI = 0.0, deltaJ = 0.0;
  TaperedEndRotations(d, t, a, {0.0, -pt * b / L}, {-pt * a, pt * a / L}, deltaI, deltaJ);
  const double minimum = TaperedFlexuralMinimum(d);
  SpringBending(ShearFlexibleTaperedFlexibility(d), L, Bounded(d.kI, minimum, bendingRule),
                Bounded(d.kJ, minimum, bendingRule), deltaI, deltaJ, pt * b / L, pt * a / L, r);
  r.NI = TaperedAxialShare(d, a, pa);
  r.NJ = pa - r.NI;
  return r;
}

// Prismatic point load between springs, bending and axial each by its rule.
TEndLoads2D PrismaticSpringPointLoad(const TElementData2D& d, double a, double pa, double pt,
                                     MinimumStiffnessRule2D bendingRule) {
  TEndLoads2D r;
  if (d.L == 0.0) return r;
  const TEndLoads2D rigid = RigidPointLoad2D(d.L, a, pa, pt);
  const double minimum = PrismaticFlexuralMinimum(d);
  SpringBendingFromRigid(d, rigid, Bounded(d.kI, minimum, bendingRule),
                         Bounded(d.kJ, minimum, bendingRule), r);
  const double axialMinimum = PrismaticAxialMinimum(d);
  const double aI = Bounded(d.aI, axialMinimum, MinimumStiffnessRule2D::Raised);
  const double aJ = Bounded(d.aJ, axialMinimum, MinimumStiffnessRule2D::Raised);
  const double ea = d.E * d.Vi;
  r.NI = SeriesAxialShare(pa, aI, aJ, (d.L - a) / ea, d.L / ea);
  r.NJ = pa - r.NI;
  return r;
}

// Rigid values of a linear piece with its hinge rules, or the summation.
TEndLoads2D PrismaticLinearPiece(const TElementData2D& d, bool summed, double x1, double x2,
                                 double q1, double q2, double along, double across) {
  if (x2 == x1) return {};
  if (summed) return SegmentSummation2D(d, true, x1, x2, q1, q2, along, across);
  TEndLoads2D r = RigidLinearLoad2D(d.L, x1, x2, q1, q2, along, across);
  const double phi = PrismaticShearPhi(d);
  ShearFlexibleRigidEnds(r, phi, d.L, 0.0);
  ShearFlexibleHingeRules(r, d.HingeCode, d.L, phi);
  return r;
}

bool PrismaticSummed(const TElementData2D& d) {
  return Elastic(d.kI) || Elastic(d.kJ);
}

bool ShearCounts(const TElementData2D& d) {
  return !Elastic(d.kI) && !Elastic(d.kJ);
}

}  // namespace

// ---- Rigid ends -------------------------------------------------------------

TEndLoads2D RigidPointLoad2D(double L, double a, double pa, double pt) {
  TEndLoads2D r;
  if (L == 0.0) return r;
  const double b = L - a;
  const double xi = a / L;
  r.VI = pt * (1.0 - 3.0 * xi * xi + 2.0 * xi * xi * xi);
  r.MI = pt * a * b * b / (L * L);
  r.VJ = pt - r.VI;
  r.MJ = -pt * a * a * b / (L * L);
  r.NI = pa * b / L;
  r.NJ = pa - r.NI;
  return r;
}

TEndLoads2D RigidLinearLoad2D(double L, double x1, double x2, double q1, double q2, double along,
                              double across) {
  TEndLoads2D r;
  if (L == 0.0 || x2 == x1) return r;
  // The load times a cubic shape function is a polynomial of degree 4, which
  // the three-point Gauss rule integrates exactly.
  static constexpr std::array<double, 3> nodes{-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr std::array<double, 3> weights{5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  const double half = (x2 - x1) / 2.0, mid = (x1 + x2) / 2.0;
  for (int i = 0; i < 3; ++i) {
    const double x = mid + half * nodes[i];
    const double s = (x - x1) / (x2 - x1);
    const double q = (q1 + (q2 - q1) * s) * weights[i] * half;
    const double xi = x / L;
    const double t = q * across, n = q * along;
    r.VI += t * (1.0 - 3.0 * xi * xi + 2.0 * xi * xi * xi);
    r.MI += t * x * (1.0 - xi) * (1.0 - xi);
    r.VJ += t * (3.0 * xi * xi - 2.0 * xi * xi * xi);
    r.MJ -= t * x * xi * (1.0 - xi);
    r.NI += n * (1.0 - xi);
    r.NJ += n * xi;
  }
  return r;
}

TEndLoads2D RigidMomentLoad2D(double L, double a, double m) {
  TEndLoads2D r;
  if (L == 0.0) return r;
  const double b = L - a;
  r.MI = m * b * (b - 2.0 * a) / (L * L);
  r.MJ = m * a * (a - 2.0 * b) / (L * L);
  r.VI = (r.MI + r.MJ - m) / L;
  r.VJ = -r.VI;
  return r;
}

TEndLoads2D RigidTemperatureLoad2D(double ea, double ei, double alphaT, double t, double g) {
  TEndLoads2D r;
  r.NI = -ea * alphaT * t;
  r.NJ = -r.NI;
  r.MI = -ei * alphaT * g;
  r.MJ = -r.MI;
  return r;
}

void ApplyHingeRules2D(TEndLoads2D& r, std::uint8_t hingeCode, double L) {
  if (L == 0.0) return;
  switch (hingeCode) {
    case 1:
      r.MJ -= r.MI / 2.0;
      r.VI -= 1.5 * r.MI / L;
      r.VJ += 1.5 * r.MI / L;
      r.MI = 0.0;
      break;
    case 2:
      r.MI -= r.MJ / 2.0;
      r.VI -= 1.5 * r.MJ / L;
      r.VJ += 1.5 * r.MJ / L;
      r.MJ = 0.0;
      break;
    case 3:
      r.VI -= (r.MI + r.MJ) / L;
      r.VJ += (r.MI + r.MJ) / L;
      r.MI = r.MJ = 0.0;
      break;
    default:
      break;
  }
}

// ---- Prismatic beams ------------------------------------------------------------

TEndLoads2D PointLoadPrismatic2D(const TElementData2D& d, double a, double pa, double pt) {
  const double L = d.L;
  if (L == 0.0) return {};
  // The spring solution starts from the plain beam's values.
  const TEndLoads2D rigid = RigidPointLoad2D(L, a, pa, pt);
  const double phi = PrismaticShearPhi(d);
  TEndLoads2D shearRigid = rigid;
  ShearFlexibleRigidEnds(shearRigid, phi, L, 0.0);
  TEndLoads2D r = shearRigid;
  if (!Rigid(d.aI) || !Rigid(d.aJ)) {
    const TEndLoads2D s = PrismaticSpringPointLoad(d, a, pa, pt, MinimumStiffnessRule2D::Raised);
    r.NI = s.NI;
    r.NJ = s.NJ;
  }
  if (!Rigid(d.kI) || !Rigid(d.kJ)) {
    const double minimum = PrismaticFlexuralMinimum(d);
    SpringBendingFromRigid(d, rigid, std::max(d.kI, minimum), std::max(d.kJ, minimum), r);
    if (HingeReplacesSprings(d)) {
      r = shearRigid;
      ShearFlexibleHingeRules(r, d.HingeCode, L, phi);
    }
  }
  return r;
}

TEndLoads2D TemperatureLoadPrismatic2D(const TElementData2D& d, double t, double g, double alphaT) {
  const double L = d.L;
  if (L == 0.0) return {};
  const double ea = d.E * d.Vi, ei = d.E * d.Vj;
  const TEndLoads2D rigid = RigidTemperatureLoad2D(ea, ei, alphaT, t, g);
  TEndLoads2D r = rigid;
  if (!Rigid(d.aI) || !Rigid(d.aJ)) {
    const double minimum = PrismaticAxialMinimum(d);
    const double aI = std::max(d.aI, minimum), aJ = std::max(d.aJ, minimum);
    r.NI = -L * alphaT * t / (1.0 / aI + 1.0 / aJ + L / ea);
    r.NJ = -r.NI;
  }
  if (!Rigid(d.kI) || !Rigid(d.kJ)) {
    const double minimum = PrismaticFlexuralMinimum(d);
    const auto rule = MinimumStiffnessRule2D::Zero;
    SpringBendingFromRigid(d, rigid, Bounded(d.kI, minimum, rule), Bounded(d.kJ, minimum, rule), r);
    if (HingeReplacesSprings(d)) {
      TEndLoads2D hinged = rigid;
      ApplyHingeRules2D(hinged, d.HingeCode, L);
      r.VI = hinged.VI, r.MI = hinged.MI, r.VJ = hinged.VJ, r.MJ = hinged.MJ;
    }
  }
  return r;
}

TEndLoads2D LinearLoadPrismatic2D(const TElementData2D& d, double x1, double x2, double q1,
                                  double q2, double along, double across) {
  if (d.L == 0.0) return {};
  return PrismaticLinearPiece(d, PrismaticSummed(d), x1, x2, q1, q2, along, across);
}

TEndLoads2D TriangularLoadPrismatic2D(const TElementData2D& d, double a, double p, double along,
                                      double across) {
  if (d.L == 0.0) return {};
  const bool summed = PrismaticSummed(d);
  TEndLoads2D r = PrismaticLinearPiece(d, summed, 0.0, a, 0.0, p, along, across);
  r += PrismaticLinearPiece(d, summed, a, d.L, p, 0.0, along, across);
  return r;
}

TEndLoads2D MomentLoadPrismatic2D(const TElementData2D& d, double a, double m) {
  const double L = d.L;
  if (L == 0.0) return {};
  const TEndLoads2D rigid = RigidMomentLoad2D(L, a, m);
  TEndLoads2D r = rigid;
  if (PrismaticSummed(d)) {
    const double minimum = PrismaticFlexuralMinimum(d);
    SpringBendingFromRigid(d, rigid, std::max(d.kI, minimum), std::max(d.kJ, minimum), r);
  } else {
    const double phi = PrismaticShearPhi(d);
    ShearFlexibleRigidEnds(r, phi, L, m);
    ShearFlexibleHingeRules(r, d.HingeCode, L, phi);
  }
  return r;
}

TEndLoads2D SpringPointLoadPrismatic2D(const TElementData2D& d, double a, double pa, double pt) {
  return PrismaticSpringPointLoad(d, a, pa, pt, MinimumStiffnessRule2D::Zero);
}

// ---- Tapered beams ----------------------------------------------------------------

TEndLoads2D PointLoadTapered2D(const TElementData2D& d, double a, double pa, double pt) {
  return TaperedPointLoad(d, a, pa, pt, MinimumStiffnessRule2D::Zero);
}

TEndLoads2D SpringPointLoadTapered2D(const TElementData2D& d, double a, double pa, double pt) {
  return TaperedPointLoad(d, a, pa, pt, MinimumStiffnessRule2D::Zero);
}

TEndLoads2D TemperatureLoadTapered2D(const TElementData2D& d, double t, double g, double alphaT) {
  TEndLoads2D r;
  const double L = d.L;
  if (L == 0.0) return r;
  const TTaper taper = Taper(d);
  // The free curvature alphaT g is the same along the beam, whatever its
  // section: the simply supported ends turn by -+ alphaT g L / 2.
  const double curvature = alphaT * g;
  const double minimum = TaperedFlexuralMinimum(d);
  const double kI = std::max(d.kI, minimum), kJ = std::max(d.kJ, minimum);
  SpringBending(TaperedFlexibility(d), L, kI, kJ, -curvature * L / 2.0, curvature * L / 2.0, 0.0,
                0.0, r);
  const double axialMinimum = TaperedAxialMinimum(d);
  const double aI = std::max(d.aI, axialMinimum), aJ = std::max(d.aJ, axialMinimum);
  const double flex = L * std::log(taper.hI / taper.hJ) / (d.E * taper.w * (taper.hI - taper.hJ));
  r.NI = -L * alphaT * t / (1.0 / aI + 1.0 / aJ + flex);
  r.NJ = -r.NI;
  return r;
}

TEndLoads2D LinearLoadTapered2D(const TElementData2D& d, double x1, double x2, double q1, double q2,
                                double along, double across) {
  if (d.L == 0.0 || x2 == x1) return {};
  return SegmentSummation2D(d, false, x1, x2, q1, q2, along, across);
}

TEndLoads2D TriangularLoadTapered2D(const TElementData2D& d, double a, double p, double along,
                                    double across) {
  TEndLoads2D r = LinearLoadTapered2D(d, 0.0, a, 0.0, p, along, across);
  r += LinearLoadTapered2D(d, a, d.L, p, 0.0, along, across);
  return r;
}

TEndLoads2D MomentLoadTapered2D(const TElementData2D& d, double a, double m) {
  TEndLoads2D r;
  const double L = d.L;
  if (L == 0.0) return r;
  const TTaper t = Taper(d);
  double deltaI = 0.0, deltaJ = 0.0;
  TaperedEndRotations(d, t, a, {0.0, m / L}, {-m, m / L}, deltaI, deltaJ);
  // The constant shear m/L of the simply supported beam turns both ends by
  // m/(G As L) more.
  const double u = TaperedShearFlexibility(d);
  if (u > 0.0) {
    deltaI += m * u;
    deltaJ += m * u;
  }
  const double minimum = TaperedFlexuralMinimum(d);
  SpringBending(ShearFlexibleTaperedFlexibility(d), L, std::max(d.kI, minimum),
                std::max(d.kJ, minimum), deltaI, deltaJ, -m / L, m / L, r);
  return r;
}

// ---- The summation ------------------------------------------------------------------

TEndLoads2D SegmentSummation2D(const TElementData2D& d, bool prismatic, double x1, double x2,
                               double q1, double q2, double along, double across) {
  TEndLoads2D r;
  if (d.L == 0.0 || x2 == x1) return r;
  const double delta = (x2 - x1) / SummationSegments;
  for (int k = 0; k < SummationSegments; ++k) {
    const double centre = x1 + delta / 2.0 + k * delta;
    const double start = q1 + (q2 - q1) * k / SummationSegments;
    const double end = q1 + (q2 - q1) * (k + 1) / SummationSegments;
    const double resultant = delta * (start + end) / 2.0;
    const double pa = resultant * along, pt = resultant * across;
    r += prismatic ? SpringPointLoadPrismatic2D(d, centre, pa, pt)
                   : SpringPointLoadTapered2D(d, centre, pa, pt);
  }
  return r;
}

}  // namespace quorv
