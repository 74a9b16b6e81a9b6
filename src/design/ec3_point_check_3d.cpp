// The Eurocode 3 check at a place of a 3D beam: section classes, the
// cross-section resistance and the member buckling ratios.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "design/beam_entries.h"
#include "design/point_checks_3d.h"
#include "design/section_ec3.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/warping_torsion_3d.h"
#include "model/check_units.h"
#include "model/index_cast.h"
#include "model/math_constants.h"

namespace quorv {

namespace {

// The web (or the two webs of a hollow section) of slenderness c / t.
// `edge1`, `edge2` the extreme-fibre stresses of the axis, h the depth over
// which they act, c the web's flat width, Nw its squash load.
int PointWebClass(double slenderness, double eps, double Nw, double webN, bool bent, bool axial,
                  double sigmaN, double edge1, double edge2, double c, double h) {
  // Normal force is positive in tension, so webN / Nw runs from -1 (whole web crushed) to 1. With
  // webN = -0.2 Nw alpha is 0.6 and the class 1 limit is 396 eps / 6.8 = 58.2 eps. At alpha 0.5
  // both forms of l1 give 72 eps, so the limit does not jump where the formula changes.
  if (bent && axial) {
    // The compressed fraction of a web symmetric about its middle.
    const double alpha = Nw > 0.0 ? std::clamp(0.5 * (1.0 - webN / Nw), 0.0, 1.0) : 0.5;
    // A web wholly in tension cannot buckle locally. Leaving here also keeps the alpha below 0.5
    // branch from dividing by zero.
    if (alpha <= 0.0) return 1;
    const double l1 = alpha > 0.5 ? 396.0 * eps / (13.0 * alpha - 1.0) : 36.0 * eps / alpha;
    const double l2 = alpha > 0.5 ? 456.0 * eps / (13.0 * alpha - 1.0) : 41.5 * eps / alpha;
    // The plastic limits come first because they need only alpha. The elastic stress ratio is
    // worked out only for a web too slender for class 2.
    if (slenderness <= l1) return 1;
    if (slenderness <= l2) return 2;
    // psi: the elastic stresses at the two ends of c.
    const double f = h > 0.0 ? c / h : 1.0;
    // The extreme fibres lie outside the flat part of the web, so the bending share of each stress
    // is scaled by c / h about the mean stress. With a mean of -50, edges of -150 and 50 and c / h
    // = 0.8 the flat ends carry -130 and 30.
    const double e1 = sigmaN + (edge1 - sigmaN) * f, e2 = sigmaN + (edge2 - sigmaN) * f;
    const double compressed = std::min(e1, e2), other = std::max(e1, e2);
    // No compression at either end means class 1. The test also guarantees that the division for
    // psi has a negative divisor.
    if (compressed >= 0.0) return 1;
    // psi is 1 for uniform compression and -1 for pure bending. Stresses of -130 and 30 give psi =
    // -0.23 and a class 3 limit of 42 eps / 0.594 = 70.7 eps. At psi = -1 the second form gives
    // 124 eps, the same limit as the bending-only line below.
    const double psi = other / compressed;
    const double l3 = psi > -1.0 ? 42.0 * eps / (0.67 + 0.33 * psi)
                                 : 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
    return slenderness <= l3 ? 3 : 4;
  }
  // A web force of exactly 0 is treated as compression here, the stricter choice, since only a
  // positive webN earns class 1.
  if (axial) return webN > 0.0 ? 1 : ClassByLimits(slenderness, 33.0 * eps, 38.0 * eps, 42.0 * eps);
  // Reached for bending alone, and also when the web has neither bending about this axis nor a
  // normal force.
  return ClassByLimits(slenderness, 72.0 * eps, 83.0 * eps, 124.0 * eps);
}

// A modulus of 0 or less counts as no stress instead of giving an infinite one. Whether a modulus
// is present where a moment acts is tested separately in Eurocode3CheckAtPlace3D.
double Term(double M, double W) { return W > 0.0 ? M / W : 0.0; }

// The torsion stresses of the place (N/mm2).
struct PlaceTorsion {
  // False when the torsion stresses could not be found. Eurocode3CheckAtPlace3D then returns with
  // the place still unjudged and does not go on with zero stresses.
  bool Ok = true;
  double TauF = 0.0;       // St. Venant, flange (or the whole of a closed section)
  double TauW = 0.0;       // St. Venant, web
  double TauWarpF = 0.0;   // warping shear in the flange
  double TauWarpWeb = 0.0; // warping shear in the web
  double SigmaW = 0.0;     // warping normal stress
};

PlaceTorsion TorsionOfPlace(const Job& job, const Results& results, TBeamEvaluation3D& state,
                            std::int32_t beam, const TSteelSection3D& s, double Mx, double X) {
  PlaceTorsion t;
  TTorsionSection3D in;
  in.Mx = Mx;
  in.Iw = s.Iw;
  in.It = s.It;
  in.G = s.G;
  in.E = s.E;
  in.L = s.L;
  in.x = X;
  in.b = s.b;
  in.h = s.h;
  in.tw = s.tw;
  in.tf = s.tf;
  if (s.Kind == EC3SectionKind::IOrH) {
    TTorsionStressesIH3D o;
    t.Ok = TorsionMomentsAtPlace3D(job, results, state, beam, in, o);
    t.TauF = o.TauFlange;
    t.TauW = o.TauWeb;
    t.TauWarpF = o.TauWarping;
    t.SigmaW = o.SigmaWarping;
  } else if (s.Kind == EC3SectionKind::UShape) {
    TTorsionStressesU3D o;
    t.Ok = TorsionStressesAtPlace3D(job, results, state, beam, in, o);
    t.TauF = o.TauFlange;
    t.TauW = o.TauWeb;
    t.TauWarpF = o.TauWarping1;
    t.TauWarpWeb = o.TauWarping3;
    // A U section has two warping normal stresses, and the checks further on use one value, so the
    // larger is kept.
    t.SigmaW = std::max(o.SigmaWarping1, o.SigmaWarping2);
  } else {
    // A closed or solid section without a torsion modulus is acceptable only while there is no
    // torsion moment to divide by it.
    t.Ok = Mx == 0.0 || s.Wt > 0.0;
    t.TauF = s.Wt > 0.0 ? std::abs(Mx / s.Wt) : 0.0;
  }
  return t;
}

bool OpenSection(const TSteelSection3D& s) {
  return s.Kind == EC3SectionKind::IOrH || s.Kind == EC3SectionKind::UShape;
}

// The ratio slots of the cross-section check.
struct Slots {
  // Each slot is a ratio of action to resistance and stays 0 when its check does not apply. Above
  // and Under are two faces of one axis, so Eurocode3CheckAtPlace3D takes the larger of each pair
  // and never their sum.
  double MyAbove = 0.0, MyUnder = 0.0, MzAbove = 0.0, MzUnder = 0.0;
  double N = 0.0, Vz = 0.0, Vy = 0.0, TorsionFlange = 0.0, TorsionWeb = 0.0, Warping = 0.0;
};

struct ShearAreas {
  double Z = 0.0, Y = 0.0;
};

ShearAreas ShearAreasOf(const TSteelSection3D& s) {
  const double A = s.A;
  switch (s.Kind) {
    case EC3SectionKind::IOrH:
    case EC3SectionKind::UShape: {
      const double hw = s.h - 2.0 * s.tf - 2.0 * s.r;
      const double root = s.Kind == EC3SectionKind::IOrH ? 2.0 * s.r : s.r;
      // The web area gains the part of the flanges within the web and its root fillets, but is
      // never less than the flat web. For b 100, h 200, tw 5.6, tf 8.5, r 12 and A 2848 the
      // formula gives 2848 - 1700 + 251.6 = 1400 mm2, against 890 for the flat web.
      return {std::max(A - 2.0 * s.b * s.tf + (s.tw + root) * s.tf, hw * s.tw), 2.0 * s.b * s.tf};
    }
    case EC3SectionKind::CircularHollow:
      return {2.0 * A / std::numbers::pi, 2.0 * A / std::numbers::pi};
    default:
      // The area is shared between the two directions in proportion to h and b, so the two parts
      // add up to A: 6000 mm2 with h 200 and b 100 gives 4000 and 2000.
      return {A * s.h / (s.b + s.h), A * s.b / (s.b + s.h)};
  }
}

// The plastic shear resistances reduced for the torsion of the place.
struct ShearResistance {
  double VplZ = 0.0, VplY = 0.0;    // without torsion
  double VplTZ = 0.0, VplTY = 0.0;  // with it
};

ShearResistance ShearOf(const TSteelSection3D& s, const PlaceTorsion& t, double tauRd) {
  const ShearAreas av = ShearAreasOf(s);
  ShearResistance r;
  r.VplZ = tauRd * av.Z;
  r.VplY = tauRd * av.Y;
  if (OpenSection(s)) {
    // For open sections the St. Venant stress acts through a square root: a stress of 0.4 tauRd
    // leaves sqrt(1 - 0.32) = 0.82 of the resistance. The web stress reduces the force along z and
    // the flange stress the force along y.
    const double bz = 1.0 - t.TauW / (1.25 * tauRd), by = 1.0 - t.TauF / (1.25 * tauRd);
    r.VplTZ = bz > 0.0 ? std::sqrt(bz) * r.VplZ : 0.0;
    // Only a U section has a warping shear in its web, and that share is subtracted after the
    // root. The result can fall below zero, which the lower bound at the end of the function
    // catches.
    if (s.Kind == EC3SectionKind::UShape && bz > 0.0)
      r.VplTZ = (std::sqrt(bz) - t.TauWarpWeb / tauRd) * r.VplZ;
    r.VplTY = by > 0.0 ? std::sqrt(by) * r.VplY : 0.0;
  } else if (s.Kind == EC3SectionKind::RectangularSolid) {
    r.VplTZ = r.VplZ;
    r.VplTY = r.VplY;
  } else {
    // In a hollow section the torsion shear flows round the wall in the same plane as the force
    // shear, so it reduces the resistance linearly, not through a root.
    const double f = 1.0 - t.TauF / tauRd;
    r.VplTZ = f * r.VplZ;
    r.VplTY = f * r.VplY;
  }
  // A torsion stress that uses up the shear resistance leaves one force
  // unit, so that any shear force governs.
  if (!(r.VplTZ > 0.0)) r.VplTZ = 1.0;
  // Writing the test as "not above 0" also replaces a NaN, which would pass a plain "less than or
  // equal to 0" test.
  if (!(r.VplTY > 0.0)) r.VplTY = 1.0;
  return r;
}

// Share of the yield strength lost to shear, by which callers multiply a modulus or an area as (1
// - rho). Up to half the resistance nothing is lost; at V = 0.75 Vpl it is (1.5 - 1)^2 = 0.25. The
// test for V = 0 comes first, so that without shear the answer does not depend on Vpl.
double Rho(double V, double Vpl) {
  if (V == 0.0 || std::abs(V) <= 0.5 * Vpl) return 0.0;
  const double q = 2.0 * std::abs(V) / Vpl - 1.0;
  return q * q;
}

// Turns stresses into ratios of the design strength. Shear stresses are compared with fy /
// sqrt(3), hence the factor Sqrt3, while the warping stress is a normal stress and goes without
// it. A section that is not open has one torsion stress, which goes into the flange slot.
void TorsionSlots(const TSteelSection3D& s, const PlaceTorsion& t, double Mx, Slots& r) {
  const double k = s.GammaM0 / s.Fyt;
  if (OpenSection(s)) {
    r.TorsionFlange = Sqrt3 * (t.TauF + t.TauWarpF) * k;
    r.TorsionWeb = Sqrt3 * (t.TauW + t.TauWarpWeb) * k;
    r.Warping = t.SigmaW * k;
  } else if (s.Wt > 0.0) {
    r.TorsionFlange = Sqrt3 * std::abs(Mx / s.Wt) * k;
  }
}

// The largest elastic longitudinal stress of the four corners (EN 1993-1-1
// 6.2.9.2 for class 3 and 4 with a normal force), with the warping stress
// and the flange shear by Von Mises, as a ratio to the yield strength.
double ElasticCornerRatio(const TSteelSection3D& s, double N, double My, double Mz,
                          const PlaceTorsion& t, double rhoY, double rhoZ) {
  const double sN = N / s.A;
  // Bending about y is weakened by the shear along z and bending about z by the shear along y, so
  // each modulus takes the rho of the other letter.
  const double ya = Term(My, s.WyAbove * (1.0 - rhoZ)), yu = Term(My, s.WyUnder * (1.0 - rhoZ));
  const double za = Term(Mz, s.WzAbove * (1.0 - rhoY)), zu = Term(Mz, s.WzUnder * (1.0 - rhoY));
  double worst = 0.0;
  for (const double sigma : {sN + ya + zu, sN - yu - za, sN - yu + zu, sN + ya - za}) {
    // The warping stress is added to the magnitude, so it counts as unfavourable at every corner.
    // With sigma 150, warping 20 and shear 30 N/mm2 the Von Mises stress is sqrt(170^2 + 3 * 30^2)
    // = 178, a ratio of 0.76 at a strength of 235 and GammaM0 1.
    const double x = std::abs(sigma) + t.SigmaW;
    const double tau = t.TauF + t.TauWarpF;
    const double f = sigma > 0.0 ? s.Fyt : s.Fyc;
    worst = std::max(worst, std::sqrt(x * x + 3.0 * tau * tau) * s.GammaM0 / f);
  }
  return worst;
}

// The general case: every force may be present.
void GeneralCase(const TSteelSection3D& s, const TSectionClasses3D& cls, const PlaceTorsion& t,
                 double N, double My, double Mz, double Vy, double Vz, double Mx, double Nref,
                 bool zeroN, Slots& r) {
  const double f = N > 0.0 ? s.Fyt : s.Fyc;
  const double g0 = s.GammaM0, tauRd = s.Fyt / Sqrt3 / g0;
  const ShearResistance v = ShearOf(s, t, tauRd);
  // The shear loss is measured against the resistance already reduced for torsion, so torsion can
  // push a shear force over the half-way limit and thereby also lower the moment resistance.
  const double rhoZ = Rho(Vz, v.VplTZ), rhoY = Rho(Vy, v.VplTY);
  r.Vz = std::abs(Vz) / v.VplTZ;
  r.Vy = std::abs(Vy) / v.VplTY;
  const double aN = std::abs(N);
  // Classes 1 and 2 may use the plastic modulus, which is the elastic one times its shape ratio.
  // Each axis has its own class, so one can be plastic while the other is elastic.
  const double WyA = cls.ClassY <= 2 ? s.RatioY * s.WyAbove : s.WyAbove;
  const double WyU = cls.ClassY <= 2 ? s.RatioY * s.WyUnder : s.WyUnder;
  const double WzA = cls.ClassZ <= 2 ? s.RatioZ * s.WzAbove : s.WzAbove;
  const double WzU = cls.ClassZ <= 2 ? s.RatioZ * s.WzUnder : s.WzUnder;
  // With a normal force, bending about an axis of class 3 or 4 forbids the plastic interaction
  // below. The corner ratio then covers N and both moments at once, so it goes into one slot and
  // the other moment slots stay 0; filling them too would count the bending twice in the final
  // sum.
  const bool elastic =
      !zeroN && ((cls.ClassY >= 3 && My != 0.0) || (cls.ClassZ >= 3 && Mz != 0.0));

  if (OpenSection(s)) {
    r.N = aN / ((1.0 - rhoY) * s.A * f / g0);
    if (elastic) {
      r.MyAbove = ElasticCornerRatio(s, N, My, Mz, t, rhoY, rhoZ);
      return;
    }
    const double hw = s.h - 2.0 * s.tf - 2.0 * s.r;
    const double tauY = t.TauF + t.TauWarpF;
    const double n = aN / ((1.0 - rhoZ) * s.A * f / g0);
    const double a = std::min((s.A - 2.0 * s.b * s.tf) / s.A, 0.5);
    const double aM = std::abs(My), aMz = std::abs(Mz);
    // Without a moment the slots are filled only if both moduli exist, because 0 / 0 would make
    // the whole place unjudged. In the negligible branch they still show the warping and flange
    // shear stress.
    if (My != 0.0 || (WyA > 0.0 && WyU > 0.0)) {
      // A small normal force does not reduce the plastic moment about y if it stays below half the
      // web's and a quarter of the section's resistance. Nref is used instead of aN because an
      // earthquake case takes the modal force here.
      const bool negligible = Nref <= 0.5 * hw * s.tw * (1.0 - rhoZ) * f / g0 &&
                              Nref <= 0.25 * s.A * (1.0 - rhoZ) * f / g0;
      for (const auto& [W, slot] : {std::pair{WyA, &r.MyAbove}, std::pair{WyU, &r.MyUnder}}) {
        if (negligible) {
          const double x = aM / (W * (1.0 - rhoZ)) + t.SigmaW;
          *slot = std::sqrt(x * x + 3.0 * tauY * tauY) * g0 / s.Fyt;
        } else {
          // The yield strength left for bending once warping and shear have taken their part: 235
          // with warping 35 and shear 40 leaves sqrt(200^2 - 4800) = 188. If they use up more than
          // there is, the root is NaN and AllSlotsFinite makes the place unjudged.
          const double fred = std::sqrt((f - t.SigmaW) * (f - t.SigmaW) - 3.0 * tauY * tauY);
          // The normal force lowers the moment resistance by (1 - n) / (1 - 0.5 a), never above
          // the full value: n = 0.3 and a = 0.4 give 0.7 / 0.8 = 0.875. For small n the factor
          // exceeds 1, which is why the minimum is needed.
          const double Mpl = W * (1.0 - rhoZ) * fred / g0;
          *slot = aM / std::min(Mpl * (1.0 - n) / (1.0 - 0.5 * a), Mpl);
        }
      }
    }
    if (Mz != 0.0 || (WzA > 0.0 && WzU > 0.0)) {
      // About z the web adds next to nothing to the moment resistance, so the normal force may use
      // the whole flat web before it counts.
      const bool negligible = aN <= hw * s.tw * (1.0 - rhoY) * f / g0;
      for (const auto& [W, slot] : {std::pair{WzA, &r.MzAbove}, std::pair{WzU, &r.MzUnder}}) {
        if (negligible) {
          const double x = aMz / (W * (1.0 - rhoY)) + t.SigmaW;
          *slot = std::sqrt(x * x + 3.0 * t.TauF * t.TauF) * g0 / s.Fyt;
        } else {
          const double fred = std::sqrt((f - t.SigmaW) * (f - t.SigmaW) - 3.0 * t.TauF * t.TauF);
          const double Mpl = W * (1.0 - rhoY) * fred / g0;
          // Only the force beyond the web share a costs resistance about z, and it does so by a
          // square: n = 0.6 and a = 0.4 give q = 0.33 and a factor of 0.89. Since a is at most
          // 0.5, the divisor cannot reach zero.
          const double q = (n - a) / (1.0 - a);
          *slot = aMz / (n <= a ? Mpl : Mpl * (1.0 - q * q));
        }
      }
    }
    return;
  }

  const double Npl = s.A * f / g0;
  r.N = aN / Npl;
  if (elastic) {
    r.MyAbove = ElasticCornerRatio(s, N, My, Mz, t, rhoY, rhoZ);
    return;
  }
  const double n = aN / Npl;
  const double tau = t.TauF;
  // Ratio of one moment on one face of a hollow or solid section. It returns before any division
  // when there is no moment, so a missing modulus does no harm then. The share aw is read for the
  // rectangular hollow section only; the others use 1 - n^2, for example 0.75 at n = 0.5.
  const auto moment = [&](double M, double W, double rho, double aw) {
    if (M == 0.0) return 0.0;
    double MN = 0.0;
    if (s.Kind == EC3SectionKind::RectangularHollow) {
      const double full = W * (1.0 - rho) * f;
      MN = std::min(full * (1.0 - n) / (1.0 - 0.5 * aw), full) / g0;
    } else {
      MN = std::sqrt(f * f - 3.0 * tau * tau) * W * (1.0 - rho) * (1.0 - n * n) / g0;
    }
    return std::abs(M) / MN;
  };
  // About z the hollow section's flanges and webs change places.
  const double awY = std::min((s.A - 2.0 * s.b * s.tw) / s.A, 0.5);
  const double awZ = std::min((s.A - 2.0 * s.h * s.tw) / s.A, 0.5);
  r.MyAbove = moment(My, WyA, rhoZ, awY);
  r.MyUnder = moment(My, WyU, rhoZ, awY);
  r.MzAbove = moment(Mz, WzA, rhoY, awZ);
  r.MzUnder = moment(Mz, WzU, rhoY, awZ);
  (void)Mx;
}

// Must run before the maxima are taken: a comparison with NaN is false, so a failed check would
// otherwise drop out silently and leave a favourable ratio.
bool AllSlotsFinite(const Slots& r) {
  for (const double v : {r.MyAbove, r.MyUnder, r.MzAbove, r.MzUnder, r.N, r.Vz, r.Vy,
                         r.TorsionFlange, r.TorsionWeb, r.Warping})
    if (!std::isfinite(v)) return false;
  return true;
}

// ---- Buckling ----------------------------------------------------------------

double MomentAt(const TKrachtsverdeling& M, std::int32_t place) {
  // A place outside the moment line counts as no moment, so an empty or short line is never read
  // past its end.
  return place >= 0 && PlainIndex(place) < M.size() ? M[PlainIndex(place)] : 0.0;
}

// Gathers the numbers that ComputeBeamBuckling depends on, so that BeamBuckling can tell whether
// its stored result still holds. An input added to that calculation must be added here as well, or
// a stale result is reused.
void FillKey(const Job& job, const TBeamEvaluation3D& state, std::int32_t beam,
             const TBeamMomentShapes3D& shapes, const TSteelSection3D& s,
             std::array<double, 64>& key) {
  std::size_t i = 0;
  // Values beyond the array are dropped without notice. At present 52 of the 64 places are filled,
  // and the unused ones stay 0 and compare equal.
  const auto put = [&](double v) {
    if (i < key.size()) key[i++] = v;
  };
  const std::int32_t n = state.DivisionCount;
  const TKnikEnKip2D& d = job.Buckling2D;
  put(beam);
  put(n);
  put(static_cast<double>(s.Kind));
  for (const double v : {s.b, s.h, s.tw, s.tf, s.r, s.E, s.G, s.A, s.It, s.Iy, s.Iz, s.Iw,
                         s.RatioY, s.RatioZ, s.WyAbove, s.WyUnder, s.WzAbove, s.WzUnder, s.Wt,
                         s.Fyt, s.Fyc, s.GammaM0, s.GammaM1, s.L})
    put(v);
  put(shapes.ShapeMy);
  put(shapes.ShapeMz);
  put(shapes.MaxMomentY3D);
  put(shapes.MaxMomentZ3D);
  put(shapes.MaxMomentYNmm3D);
  put(shapes.MaxMomentZNmm3D);
  // These are the places at which ComputeBeamBuckling reads the line, with the same rounding; the
  // two must stay alike. Halves go to the even number in the default rounding mode, so 10
  // divisions give 0, 2, 5, 8 and 10.
  for (const std::int32_t p : {0, static_cast<std::int32_t>(std::nearbyint(n / 4.0)),
                               static_cast<std::int32_t>(std::nearbyint(n / 2.0)),
                               static_cast<std::int32_t>(std::nearbyint(3.0 * n / 4.0)), n})
    put(MomentAt(state.DistributionMy, p));
  for (const std::int32_t p : {0, static_cast<std::int32_t>(std::nearbyint(n / 2.0)), n})
    put(MomentAt(state.DistributionMz, p));
  put(BeamFlag(d.BucklingRatioByProgram, beam) ? 1.0 : 0.0);
  put(BeamEntry(d.BucklingRatioIn, beam));
  put(BeamEntry(d.BucklingRatioOut, beam));
  put(d.InteractionFactorMethod);
  put(job.BeamProps.TorsionalBucklingIncluded ? 1.0 : 0.0);
  // The end restraints and the deflections come from calls that receive the results and the state,
  // not from the moment lines above. The chosen case and the model size therefore belong in the
  // key too.
  put(state.Work.ShowBaseCases ? 1.0 : 0.0);
  put(state.Work.ShownBaseCase);
  put(state.Work.ShownCombination);
  put(state.LoadCaseIndex);
  put(job.BeamCount);
  put(job.NodeCount);
}

// Works out everything about buckling that is the same at each place of the beam. The section
// class can differ from place to place, so values that depend on it are stored for both the
// plastic and the elastic modulus.
void ComputeBeamBuckling(const Job& job, const Results& results, TBeamEvaluation3D& state,
                         TPointChecks3D& checks, std::int32_t beam,
                         const TBeamMomentShapes3D& shapes, const TSteelSection3D& s,
                         TBeamBucklingValues3D& v) {
  const TKnikEnKip2D& d = job.Buckling2D;
  const bool byProgram = BeamFlag(d.BucklingRatioByProgram, beam);
  if (byProgram) {
    GetBeamEndRestraints3D(job, results, state, beam, v.BetaY, v.BetaZ);
  } else {
    v.BetaY = BeamEntry(d.BucklingRatioIn, beam);
    v.BetaZ = BeamEntry(d.BucklingRatioOut, beam);
  }
  const double E = s.E, A = s.A, fy = s.Fyc, L = s.L;
  // A buckling length ratio of 0 gives an infinite critical force. The slenderness is then 0 and
  // chi is capped at 1, so the beam does not buckle about that axis.
  v.NcrY = EulerCriticalForceEC3(E, s.Iy, v.BetaY * L);
  v.NcrZ = EulerCriticalForceEC3(E, s.Iz, v.BetaZ * L);
  v.LambdaY = std::sqrt(A * fy / v.NcrY);
  v.LambdaZ = std::sqrt(A * fy / v.NcrZ);
  const double alphaY =
      ImperfectionFactorEC3(FlexuralBucklingCurveEC3(s.Kind, false, s.h, s.b, s.tf, fy));
  const double alphaZ =
      ImperfectionFactorEC3(FlexuralBucklingCurveEC3(s.Kind, true, s.h, s.b, s.tf, fy));
  v.ChiY = FlexuralReductionFactorEC3(v.LambdaY, alphaY);
  v.ChiZ = FlexuralReductionFactorEC3(v.LambdaZ, alphaZ);
  // The buckling formulas take the shear modulus from E with a Poisson's ratio of 0.3, as 2 (1 +
  // 0.3) = 2.6, and not s.G, which the torsion stresses use.
  const double G = E / 2.6, pi2 = std::numbers::pi * std::numbers::pi;
  // A / (Iy + Iz) is one over the squared polar radius of gyration. The full beam length is used
  // here, not a buckling length. Without torsion and warping constants the result is 0, which
  // Eurocode3BucklingAtPlace3D has to catch.
  v.NcrT = A / (s.Iy + s.Iz) * (pi2 * E * s.Iw / (L * L) + G * s.It);
  // The smaller root of x^2 - (Ncr,z + Ncr,T) x + Ncr,z Ncr,T.
  v.NcrTF = std::min(v.NcrZ, v.NcrT);
  v.ChiT = 1.0;
  if (job.BeamProps.TorsionalBucklingIncluded)
    v.ChiT = FlexuralReductionFactorEC3(std::sqrt(A * fy / std::min(v.NcrT, v.NcrTF)), alphaZ);

  const TUnitSystem& u = job.UnitSystem;
  const double moment = ForceToN(u) * LengthToMm(u);
  const std::int32_t n = state.DivisionCount;
  const std::array<std::int32_t, 5> at{0, static_cast<std::int32_t>(std::nearbyint(n / 4.0)),
                                       static_cast<std::int32_t>(std::nearbyint(n / 2.0)),
                                       static_cast<std::int32_t>(std::nearbyint(3.0 * n / 4.0)),
                                       n};
  std::array<double, 5> M{};
  for (std::size_t i = 0; i < 5; ++i) M[i] = MomentAt(state.DistributionMy, at[i]) * moment;
  const double MmaxY = shapes.MaxMomentY3D * moment, MmaxZ = shapes.MaxMomentZ3D * moment;
  // Fork supports unless the beam's own buckling length about z says
  // otherwise; nothing in the job restrains warping.
  const double outRatio = BeamEntry(d.BucklingRatioOut, beam);
  // A ratio entered by the user also serves as the end-restraint factor k. With ratios found by
  // the program, or an entry of 0, k is 1.
  const double k = !byProgram && outRatio > 0.0 ? outRatio : 1.0, kw = 1.0;
  // Without bending about y there is no lateral-torsional buckling. An Mcr of 0 marks this, and
  // the code that reads it tests for Mcr > 0 before using the values derived from it.
  if (MmaxY == 0.0) {
    v.Mcr = v.Mcr0 = 0.0;
    v.C1 = 1.0;
  } else {
    v.C1 = MomentGradientFactorC1(M, MmaxY, k);
    v.Mcr = ElasticCriticalMomentEC3(v.C1, E, G, s.Iz, s.It, s.Iw, L, k, kw);
    v.Mcr0 = ElasticCriticalMomentEC3(1.0, E, G, s.Iz, s.It, s.Iw, L, k, kw);
  }
  // The mean of the two faces stands for the beam's elastic modulus. LateralTorsional and the
  // interaction step form the same mean, and must, because ChiLT belongs to the slenderness found
  // with it.
  const double welY = (s.WyAbove + s.WyUnder) / 2.0;
  const bool iOrH = s.Kind == EC3SectionKind::IOrH;
  const double alphaLT = ImperfectionFactorEC3(LateralBucklingCurveRolledEC3(s.h, s.b));
  const double kc = CorrectionFactorKcEC3(shapes.ShapeMy, M[0], M[4], MmaxY);
  // Index 0 holds the values for classes 1 and 2 (plastic modulus), index 1 those for classes 3
  // and 4 (elastic modulus).
  for (std::size_t c = 0; c < 2; ++c) {
    const double Wy = c == 0 ? s.RatioY * welY : welY;
    if (v.Mcr > 0.0) {
      const double l = std::sqrt(Wy * fy / v.Mcr);
      v.LambdaLT[c] = l;
      v.ChiLT[c] = iOrH ? ModifiedLateralReductionEC3(LateralReductionRolledEC3(l, alphaLT), kc, l)
                        : LateralReductionGeneralEC3(l, 0.76);
    } else {
      // These zeros are placeholders, not a reduction to nothing: the interaction step puts 1 in
      // place of ChiLT when Mcr is not above 0, and so avoids a zero moment resistance.
      v.LambdaLT[c] = 0.0;
      v.ChiLT[c] = 0.0;
    }
    v.Lambda0[c] = v.Mcr0 > 0.0 ? std::sqrt(Wy * fy / v.Mcr0) : 0.0;
  }

  const auto axis = [&](const TKrachtsverdeling& line, char shape, double Mmax, double& psi,
                        double& cm, bool& smallEnds) {
    const double M0 = MomentAt(line, 0) * moment, Mn = MomentAt(line, n) * moment;
    const double Mm = MomentAt(line, at[2]) * moment;
    psi = EndMomentRatioEC3(M0, Mn);
    // The forms of a governing middle moment also hold when the end moments
    // differ in sign: the end-moment forms would take X, the end over the
    // middle moment, as the middle over the end one and fall to 0.4.
    const double end = std::abs(Mn) > std::abs(M0) ? Mn : M0;
    const bool same = (M0 >= 0.0 && Mn >= 0.0 && Mm >= 0.0) ||
                      (M0 <= 0.0 && Mn <= 0.0 && Mm <= 0.0) ||
                      (Mm != 0.0 && std::abs(Mm) >= std::abs(end));
    cm = EquivalentMomentFactorAnnexB(shape, psi, MidSpanMomentRatioAnnexB(M0, Mn, Mm), same);
    // The comparison is strict, so a beam without any moment about the axis (Mmax 0) does not
    // count as having small end moments.
    smallEnds = std::abs(M0) < 0.05 * Mmax && std::abs(Mn) < 0.05 * Mmax;
  };
  axis(state.DistributionMy, shapes.ShapeMy, MmaxY, v.PsiY, v.CmY, v.SmallEndsY);
  axis(state.DistributionMz, shapes.ShapeMz, MmaxZ, v.PsiZ, v.CmZ, v.SmallEndsZ);

  v.DeltaKnown = false;
  v.DeltaY = v.DeltaZ = 0.0;
  // Only Annex A uses the deflections, so they are not requested for the other method. If they
  // cannot be had, DeltaKnown stays false and the interaction step decides whether that matters.
  if (d.InteractionFactorMethod == 1 && checks.Displacements != nullptr) {
    double dy = 0.0, dz = 0.0;
    if (checks.Displacements->LargestBeamDisplacements3D(job, results, state, beam, dy, dz)) {
      v.DeltaKnown = true;
      v.DeltaY = dy * LengthToMm(u);
      v.DeltaZ = dz * LengthToMm(u);
    }
  }
}

// Returns the stored values of a beam, computing them anew only when something in the key has
// changed. A single result is kept, so going through a beam place by place is cheap while
// switching between beams recomputes. The reference points into checks and its contents change at
// the next call with another key.
const TBeamBucklingValues3D& BeamBuckling(const Job& job, const Results& results,
                                          TBeamEvaluation3D& state, TPointChecks3D& checks,
                                          std::int32_t beam, const TBeamMomentShapes3D& shapes,
                                          const TSteelSection3D& s) {
  TBeamBucklingValues3D& v = checks.Buckling;
  std::array<double, 64> key{};
  FillKey(job, state, beam, shapes, s, key);
  // The job is compared by address only, so a change inside the same job is noticed through the
  // key. A NaN in the key never equals itself and forces a new calculation each time.
  if (!v.Valid || v.JobId != &job || v.Key != key) {
    v = {};
    ComputeBeamBuckling(job, results, state, checks, beam, shapes, s, v);
    v.Key = key;
    v.JobId = &job;
    v.Valid = true;
  }
  return v;
}

struct LateralParts {
  double My = 0.0, Mz = 0.0;
};

// Ratios for bending without compression: lateral-torsional buckling about y and plain bending
// about z. The caller takes the larger of the two and does not add them.
LateralParts LateralTorsional(const TBeamBucklingValues3D& v, const TSteelSection3D& s,
                              int classY, int classZ, double My, double Mz) {
  LateralParts p;
  const std::size_t c = classY <= 2 ? 0 : 1;
  const double welY = (s.WyAbove + s.WyUnder) / 2.0, welZ = (s.WzAbove + s.WzUnder) / 2.0;
  const double Wy = classY <= 2 ? s.RatioY * welY : welY;
  const double Wz = classZ <= 2 ? s.RatioZ * welZ : welZ;
  // Up to a slenderness of 0.4, or a moment of 0.16 Mcr, the buckling effect may be ignored. The
  // two limits match, because 0.4^2 = 0.16.
  if (v.Mcr > 0.0 && v.LambdaLT[c] > 0.4 && std::abs(My / v.Mcr) > 0.16) {
    const double Mb = v.ChiLT[c] * Wy * s.Fyc / s.GammaM1;
    // A resistance of practically nothing gives a huge but finite ratio. An infinite one would
    // make the caller treat the place as unjudged, not as failing.
    p.My = std::abs(Mb) < 1e-28 ? 1e28 : std::abs(My) / Mb;
  }
  if (Mz != 0.0) p.Mz = std::abs(Mz) / (Wz * s.Fyc / s.GammaM1);
  return p;
}

}  // namespace

// Collects the beam's properties in N and mm, the units that all checks in this code work in.
// False means that a dimension, the area, a strength or GammaM0 is missing; the moduli,
// stiffnesses and GammaM1 are not tested here but where they are needed.
bool SteelSectionOfBeam3D(const Job& job, std::int32_t beam, double L, TSteelSection3D& s) {
  s = {};
  const TUnitSystem& u = job.UnitSystem;
  const double fN = ForceToN(u), lm = LengthToMm(u);
  const double l2 = lm * lm, l3 = l2 * lm, l4 = l2 * l2;
  // Section dimensions and strengths have their own units, mm and N/mm2 or inch and lb/in2,
  // whatever length and force units the model uses. A strength of 36000 lb/in2 becomes 248 N/mm2.
  const double dim = u.ISO_units ? 1.0 : InchInMm;
  const double strength = u.ISO_units ? 1.0 : PoundInNewton / (InchInMm * InchInMm);
  const TStEig& p = job.BeamProps;
  const PropertyRow row = BeamEntry(p.PropertyRows, beam, PropertyRow{});
  const std::array<double, 5> W = BeamEntry(p.Moduli3D, beam, std::array<double, 5>{});
  const TStressLimits3D limits = BeamEntry(p.StressLimits3D, beam, TStressLimits3D{});
  s.E = row[Prop3EModulus] * fN / l2;
  s.G = row[Prop3ShearModulus] * fN / l2;
  s.A = row[Prop3Area] * l2;
  s.It = row[Prop3Ixx] * l4;
  s.Iy = row[Prop3Iyy] * l4;
  s.Iz = row[Prop3Izz] * l4;
  // The warping constant is a length to the sixth power, hence the product of l4 and l2.
  s.Iw = row[Prop3Warping] * l4 * l2;
  // A shape ratio of 0 means that none was given. Taking 1 makes the plastic modulus equal the
  // elastic one, where 0 would leave no moment resistance at all.
  s.RatioY = row[Prop3WpWeY] == 0.0 ? 1.0 : row[Prop3WpWeY];
  s.RatioZ = row[Prop3WpWeZ] == 0.0 ? 1.0 : row[Prop3WpWeZ];
  s.WyAbove = W[0] * l3;
  s.WyUnder = W[1] * l3;
  s.WzAbove = W[2] * l3;
  s.WzUnder = W[3] * l3;
  s.Wt = W[4] * l3;
  s.Fyt = limits.MaxTension * strength;
  // The compression limit may be stored as a negative stress, while the checks expect a positive
  // strength.
  s.Fyc = std::abs(limits.MaxCompression) * strength;
  s.GammaM0 = p.GammaM0;
  s.GammaM1 = p.GammaM1;
  s.L = L * lm;

  const TEC3SectionTypeFlags& f = p.EC3SectionTypeFlags;
  const TEC3SectionDimensions& d = p.EC3SectionDimensions;
  const auto at = [&](const std::vector<double>& v) { return BeamEntry(v, beam) * dim; };
  bool formed = false;
  // The first flag that is set wins, in this order, and a beam without any flag is taken as a
  // solid rectangle.
  if (BeamFlag(f.CircularHollow, beam)) {
    s.Kind = EC3SectionKind::CircularHollow;
    // Only the wall thickness is read for a circular hollow section. ClassifySection3D derives the
    // diameter from the area, and b and h stay 0.
    s.tw = at(d.CHSThickness);
    formed = s.tw > 0.0;
  } else if (BeamFlag(f.IOrH, beam) || BeamFlag(f.UShape, beam)) {
    const bool i = BeamFlag(f.IOrH, beam);
    s.Kind = i ? EC3SectionKind::IOrH : EC3SectionKind::UShape;
    s.b = at(i ? d.IWidth : d.U1);
    s.h = at(i ? d.IHeight : d.U2);
    s.tw = at(i ? d.IWebThickness : d.U3);
    s.tf = at(i ? d.IFlangeThickness : d.U4);
    s.r = at(i ? d.IRootRadius : d.U5);
    formed = s.b > 0.0 && s.h > 0.0 && s.tw > 0.0 && s.tf > 0.0 && s.r >= 0.0;
  } else if (BeamFlag(f.RectangularHollow, beam)) {
    s.Kind = EC3SectionKind::RectangularHollow;
    s.b = at(d.RHSWidth);
    s.h = at(d.RHSHeight);
    s.tw = at(d.RHSThickness);
    s.r = at(d.RHSRadius);
    formed = s.b > 0.0 && s.h > 0.0 && s.tw > 0.0 && s.r >= 0.0;
  } else {
    s.Kind = EC3SectionKind::RectangularSolid;
    s.b = at(d.RectWidth);
    s.h = at(d.RectHeight);
    formed = s.b > 0.0 && s.h > 0.0;
  }
  return formed && s.A > 0.0 && s.Fyt > 0.0 && s.Fyc > 0.0 && s.GammaM0 > 0.0;
}

TSectionClasses3D ClassifySection3D(const TSteelSection3D& s, double N, double My, double Mz,
                                    double webN, bool zeroN, bool zeroMy, bool zeroMz) {
  TSectionClasses3D c;
  // eps scales the slenderness limits to the strength: it is 1 at 235 N/mm2 and 0.81 at 355, so
  // stronger steel reaches a higher class number sooner.
  const double eps = std::sqrt(235.0 / s.Fyc);
  const double sN = N / s.A;
  // Elastic stresses at the two edges of each axis, tension positive. They matter only for telling
  // class 3 from class 4 in a web with both bending and a normal force.
  const double y1 = sN + Term(My, s.WyUnder), y2 = sN - Term(My, s.WyAbove);
  const double z1 = sN + Term(Mz, s.WzUnder), z2 = sN - Term(Mz, s.WzAbove);
  switch (s.Kind) {
    case EC3SectionKind::IOrH:
    case EC3SectionKind::UShape: {
      const double cw = s.h - 2.0 * s.tf - 2.0 * s.r;
      const int web = PointWebClass(cw / s.tw, eps, cw * s.tw * s.Fyc, webN, !zeroMy, !zeroN, sN,
                                    y1, y2, cw, s.h);
      const double outstand =
          s.Kind == EC3SectionKind::UShape ? s.b - s.tw - s.r : (s.b - s.tw - 2.0 * s.r) / 2.0;
      const int flange = ClassByLimits(outstand / s.tf, 9.0 * eps, 10.0 * eps, 14.0 * eps);
      // The worst part sets the class of the section. The flange is judged as fully compressed,
      // whatever the actual stresses are.
      c.ClassY = std::max(web, flange);
      // Bent about z the web lies on the neutral axis, but a compression
      // force still loads it uniformly: it can be slender then.
      const int webZ =
          !zeroN && webN < 0.0 ? ClassByLimits(cw / s.tw, 33.0 * eps, 38.0 * eps, 42.0 * eps) : 1;
      c.ClassZ = std::max(webZ, flange);
      break;
    }
    case EC3SectionKind::RectangularHollow: {
      const double t = s.tw;
      // One rule serves both axes: for bending about z the caller swaps b and h, so that the
      // former flanges act as webs. Both webs share the normal force, hence the factor 2 in the
      // squash load.
      const auto axis = [&](double b, double h, double M, double e1, double e2) {
        const double cw = h - 2.0 * t - 2.0 * s.r, cf = b - 2.0 * t - 2.0 * s.r;
        const int web = PointWebClass(cw / t, eps, 2.0 * cw * t * s.Fyc, webN, M != 0.0, !zeroN, sN,
                                      e1, e2, cw, h);
        return std::max(web, ClassByLimits(cf / t, 33.0 * eps, 38.0 * eps, 42.0 * eps));
      };
      c.ClassY = axis(s.b, s.h, My, y1, y2);
      c.ClassZ = axis(s.h, s.b, Mz, z1, z2);
      break;
    }
    case EC3SectionKind::CircularHollow: {
      // The diameter follows from A = pi t (d - t): A 3063 and t 5 give d = 200 and d / t = 40.
      // The limits for tubes go with eps squared.
      const double t = s.tw, d = t + s.A / (std::numbers::pi * t), e2 = eps * eps;
      c.ClassY = c.ClassZ = ClassByLimits(d / t, 50.0 * e2, 70.0 * e2, 90.0 * e2);
      break;
    }
    default:
      break;
  }
  return c;
}

// Chooses the buckling check by the forces. Whether the beam bends is judged from its largest
// moments, so a place with zero moment in a bent beam still gets the check for bending. Judged is
// false when a needed value is missing, and the ratios must not be used then.
TBucklingRatios3D Eurocode3BucklingAtPlace3D(const Job& job, const Results& results,
                                             TBeamEvaluation3D& state, TPointChecks3D& checks,
                                             std::int32_t Beam, std::int32_t /*Place*/,
                                             int ClassY, int ClassZ,
                                             const TBeamMomentShapes3D& shapes, double N,
                                             double My, double Mz, const TSteelSection3D& s) {
  TBucklingRatios3D r;
  // Cleared first, so that an early return does not leave the mark of an earlier place behind.
  state.TorsionGoverns = false;
  const TBeamBucklingValues3D& v = BeamBuckling(job, results, state, checks, Beam, shapes, s);
  if (state.BucklingRatiosUsed3D.size() < PlainIndex(job.BeamCount))
    state.BucklingRatiosUsed3D.resize(PlainIndex(job.BeamCount), {0.0, 0.0});
  state.BucklingRatiosUsed3D[PlainIndex(Beam - 1)] = {v.BetaY, v.BetaZ};

  const TUnitSystem& u = job.UnitSystem;
  // The maxima in N mm of the metric systems; lb in of the imperial ones
  // to N mm.
  const double toNmm = u.ISO_units ? 1.0 : PoundInNewton * InchInMm;
  const double maxY = shapes.MaxMomentYNmm3D * toNmm, maxZ = shapes.MaxMomentZNmm3D * toNmm;
  const double aN = std::abs(N), resistance = s.A * s.Fyc / s.GammaM1;
  const bool bendsY = maxY >= 1e-10, bendsZ = maxZ >= 1e-10;
  // Without a torsion or warping constant Mcr and Ncr,T come out 0, which
  // the steps below would read as "nothing tips" or a reduction factor of 1.
  const bool tips = bendsY && s.Kind != EC3SectionKind::CircularHollow;
  if ((tips && !(v.Mcr > 0.0)) ||
      (job.BeamProps.TorsionalBucklingIncluded && N < 0.0 && !(v.NcrT > 0.0))) {
    r.Judged = false;
    return r;
  }

  // 6.61 and 6.62 with the compression NEd (a magnitude): rY and rZ.
  const auto interaction = [&](double NEd) {
    const std::size_t c = ClassY <= 2 ? 0 : 1;
    const double welY = (s.WyAbove + s.WyUnder) / 2.0, welZ = (s.WzAbove + s.WzUnder) / 2.0;
    const double Wy = ClassY <= 2 ? s.RatioY * welY : welY;
    const double Wz = ClassZ <= 2 ? s.RatioZ * welZ : welZ;
    // Without any moment about y nothing can tip over sideways.
    const double chiLT =
        s.Kind == EC3SectionKind::CircularHollow || !(v.Mcr > 0.0) ? 1.0 : v.ChiLT[c];
    const double Nby = v.ChiY * resistance, Nbz = v.ChiZ * resistance;
    const double Mby = chiLT * Wy * s.Fyc / s.GammaM1, MzRd = Wz * s.Fyc / s.GammaM1;
    TInteractionInputEC3 in;
    in.NEd = NEd;
    in.MyEd = std::abs(My);
    in.MzEd = std::abs(Mz);
    in.A = s.A;
    in.Fy = s.Fyc;
    in.GammaM1 = s.GammaM1;
    in.GammaM0 = s.GammaM0;
    in.NcrY = v.NcrY;
    in.NcrZ = v.NcrZ;
    in.NcrT = v.NcrT;
    in.NcrTF = v.NcrTF;
    in.LambdaY = v.LambdaY;
    in.LambdaZ = v.LambdaZ;
    in.ChiY = v.ChiY;
    in.ChiZ = v.ChiZ;
    in.ChiLT = chiLT;
    in.ClassY = ClassY;
    in.ClassZ = ClassZ;
    in.IOrH = s.Kind == EC3SectionKind::IOrH;
    TInteractionFactorsEC3 k;
    if (job.Buckling2D.InteractionFactorMethod == 1) {
      const bool needY = CmZeroNeedsDeflection(shapes.ShapeMy, v.SmallEndsY);
      const bool needZ = CmZeroNeedsDeflection(shapes.ShapeMz, v.SmallEndsZ);
      // Without a normal force Table A.2 gives 1 whatever the deflection.
      if (NEd > 0.0 && (needY || needZ) && !v.DeltaKnown) {
        // The equation needs a deflection that is not known. Returning false makes the caller
        // stop, so no ratio is reported from a factor based on a deflection of 0.
        r.Judged = false;
        return false;
      }
      in.CmY = CmZeroAnnexA(shapes.ShapeMy, v.PsiY, NEd, v.NcrY, v.SmallEndsY, s.E, s.Iy, v.DeltaY,
                            s.L, maxY);
      in.CmZ = CmZeroAnnexA(shapes.ShapeMz, v.PsiZ, NEd, v.NcrZ, v.SmallEndsZ, s.E, s.Iz, v.DeltaZ,
                            s.L, maxZ);
      in.It = s.It;
      in.Iy = s.Iy;
      in.WelY = welY;
      in.WelZ = welZ;
      in.WplY = s.RatioY * welY;
      in.WplZ = s.RatioZ * welZ;
      in.Lambda0 = v.Lambda0[c];
      in.C1 = v.C1;
      k = InteractionFactorsAnnexA(in);
    } else {
      // Annex B also for a method never chosen (0): the factors must not
      // vanish and drop the bending out of the check.
      in.CmY = v.CmY;
      in.CmZ = v.CmZ;
      k = InteractionFactorsAnnexB(in);
    }
    // A zero moment is taken out before the division, so a missing modulus cannot turn 0 / 0 into
    // NaN and spoil both equations.
    const double my = My == 0.0 ? 0.0 : std::abs(My) / Mby;
    const double mz = Mz == 0.0 ? 0.0 : std::abs(Mz) / MzRd;
    // The ratios add up linearly: 0.30 from the force, Kyy 1.1 on 0.40 and Kyz 0.6 on 0.10 make
    // 0.80.
    r.RY = NEd / Nby + k.Kyy * my + k.Kyz * mz;
    r.RZ = NEd / Nbz + k.Kzy * my + k.Kzz * mz;
    return true;
  };

  if (N < 0.0 && !bendsY && !bendsZ) {
    const auto flexural = [&](double lambda, double Ncr, double chi) {
      // Buckling may be ignored up to a slenderness of 0.2 or a force below 0.04 Ncr. Such an axis
      // reports 0 here, and the cross-section check remains the one that counts.
      if (lambda <= 0.2 || aN / Ncr < 0.04) return 0.0;
      return aN / (chi * resistance);
    };
    r.RY = flexural(v.LambdaY, v.NcrY, v.ChiY);
    r.RZ = flexural(v.LambdaZ, v.NcrZ, v.ChiZ);
    // Without torsional buckling ChiT is 1, and this is then the plain compression ratio with
    // GammaM1.
    const double NbT = v.ChiT * resistance;
    r.RT = std::abs(NbT) < 1e-28 ? 1e28 : aN / NbT;
    r.TorsionGoverns = r.RT > r.RY && r.RT > r.RZ;
  } else if (aN < 1e-10 && (bendsY || bendsZ)) {
    const LateralParts p = LateralTorsional(v, s, ClassY, ClassZ, My, Mz);
    r.RT = std::max({0.0, p.My, p.Mz});
    // Bending about both axes interacts also without a normal force:
    // 6.61 and 6.62 with NEd = 0 beside the lateral-torsional check.
    if (bendsY && bendsZ && !interaction(0.0)) return r;
  } else if (N < 0.0) {
    if (!interaction(aN)) return r;
  } else {
    const LateralParts p = LateralTorsional(v, s, ClassY, ClassZ, My, Mz);
    const double sN = N / s.A;
    const double partY = sN > std::abs(0.001 * Term(My, s.WyAbove)) ? 0.0 : p.My;
    const double partZ = sN > std::abs(0.001 * Term(Mz, s.WzAbove)) ? 0.0 : p.Mz;
    r.RT = std::max(partY, partZ);
  }
  for (const double x : {r.RY, r.RZ, r.RT})
    if (!std::isfinite(x)) r.Judged = false;
  state.TorsionGoverns = r.TorsionGoverns;
  return r;
}

// Judges one place: the cross-section first, then member buckling if asked for. The return value
// only says whether beam and place exist. A place that could not be judged returns true with Unity
// still at UnjudgedUnity3D, so callers have to look at that value too.
bool Eurocode3CheckAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             TPointChecks3D& checks, std::int32_t Beam, std::int32_t Place,
                             bool BucklingCheck, double L, double X, const TPlaceForces3D& f,
                             const TBeamMomentShapes3D& shapes, TPlaceCheck3D& out) {
  out = {};
  out.Unity = UnjudgedUnity3D;
  state.TorsionGoverns = false;
  if (Beam < 1 || Beam > job.BeamCount || Place < 0 || Place > state.DivisionCount) return false;
  const std::size_t places = PlainIndex(state.DivisionCount) + 1;
  if (state.GoverningBuckling.size() < places) state.GoverningBuckling.resize(places);
  // A reference into the state's list, taken after the list has grown. Resizing the list again
  // before the end of this function would leave it dangling.
  TKnikKipMaatgevend& marks = state.GoverningBuckling[PlainIndex(Place)];
  marks = {};

  // Forces that are only rounding residue count as zero, measured against the largest of the six:
  // beside a moment of 1e6 a normal force of 1e-7 is below the limit of 1e-6.
  const double tol = 1e-12 * std::max({std::abs(f.N), std::abs(f.Mx), std::abs(f.My),
                                       std::abs(f.Mz), std::abs(f.Vy), std::abs(f.Vz)});
  // The test for exactly 0 is needed because with all forces 0 the tolerance is 0 as well, and
  // nothing is smaller than that.
  const auto zero = [tol](double x) { return x == 0.0 || std::abs(x) < tol; };
  const bool zN = zero(f.N), zMx = zero(f.Mx), zMy = zero(f.My), zMz = zero(f.Mz);
  const bool zVy = zero(f.Vy), zVz = zero(f.Vz);

  TSteelSection3D s;
  const bool formed = SteelSectionOfBeam3D(job, Beam, L, s);
  const TUnitSystem& u = job.UnitSystem;
  const double fN = ForceToN(u), lm = LengthToMm(u), fM = fN * lm;
  const double N = f.N * fN, Vy = f.Vy * fN, Vz = f.Vz * fN;
  const double Mx = f.Mx * fM, My = f.My * fM, Mz = f.Mz * fM;
  if (!formed) return true;

  const bool earthquake = IsEarthquakeCase3D(job, state.LoadCaseIndex);
  const double quakeN = BeamEntry(job.Earthquake.MaxModalNormalForce, Beam);
  // In an earthquake case the web is classified with the largest modal normal force, given the
  // sign of N. An N of 0 counts as compression, the stricter side.
  const double webN = earthquake ? (N > 0.0 ? std::abs(quakeN) : -std::abs(quakeN)) : N;
  const double Nref = earthquake ? std::abs(quakeN) : std::abs(N);
  const TSectionClasses3D cls = ClassifySection3D(s, N, My, Mz, webN, zN, zMy, zMz);
  out.ClassY = cls.ClassY;
  out.ClassZ = cls.ClassZ;
  out.Cause = 1;

  // A moment or a torsion moment needs the moduli it is divided by.
  const bool moduli = (zMy || (s.WyAbove > 0.0 && s.WyUnder > 0.0)) &&
                      (zMz || (s.WzAbove > 0.0 && s.WzUnder > 0.0)) &&
                      (zMx || OpenSection(s) || s.Wt > 0.0);
  if (!moduli) return true;

  Slots r;
  const double g0 = s.GammaM0, tauRd = s.Fyt / Sqrt3 / g0;
  const auto faceRatios = [&](double M, double Wa, double Wu, double ratio, int cls1, double rho,
                              double& above, double& under) {
    const double k = cls1 <= 2 ? ratio : 1.0;
    above = std::abs(M) / (k * Wa * (1.0 - rho) * s.Fyt / g0);
    under = std::abs(M) / (k * Wu * (1.0 - rho) * s.Fyt / g0);
  };
  const ShearAreas av = ShearAreasOf(s);
  const double VplZ = tauRd * av.Z, VplY = tauRd * av.Y;
  const bool onlyN = !zN && zMx && zMy && zMz && zVy && zVz;
  // An unloaded place is a judged result with ratio 0, unlike the returns around it that leave the
  // place unjudged.
  if (zN && zMx && zMy && zMz && zVy && zVz) {
    out.Unity = 0.0;
    return true;
  }
  // The simple load cases are handled directly, each with the exact set of forces that are zero.
  // They skip the torsion stresses, so they can be judged even where those cannot be found. Any
  // other combination falls through to the last branch.
  if (onlyN) {
    r.N = std::abs(N) / (s.A * (N > 0.0 ? s.Fyt : s.Fyc) / g0);
  } else if (!zMy && zN && zMx && zMz && zVy && zVz) {
    faceRatios(My, s.WyAbove, s.WyUnder, s.RatioY, cls.ClassY, 0.0, r.MyAbove, r.MyUnder);
  } else if (!zMz && zN && zMx && zMy && zVy && zVz) {
    faceRatios(Mz, s.WzAbove, s.WzUnder, s.RatioZ, cls.ClassZ, 0.0, r.MzAbove, r.MzUnder);
  } else if (!zVz && zN && zMx && zMy && zMz && zVy) {
    r.Vz = std::abs(Vz) / VplZ;
  } else if (!zVy && zN && zMx && zMy && zMz && zVz) {
    r.Vy = std::abs(Vy) / VplY;
  } else if (!zMy && !zVz && zN && zMx && zMz && zVy) {
    r.Vz = std::abs(Vz) / VplZ;
    faceRatios(My, s.WyAbove, s.WyUnder, s.RatioY, cls.ClassY, Rho(Vz, VplZ), r.MyAbove,
               r.MyUnder);
  } else if (!zMz && !zVy && zN && zMx && zMy && zVz) {
    r.Vy = std::abs(Vy) / VplY;
    faceRatios(Mz, s.WzAbove, s.WzUnder, s.RatioZ, cls.ClassZ, Rho(Vy, VplY), r.MzAbove,
               r.MzUnder);
  } else {
    const PlaceTorsion t = TorsionOfPlace(job, results, state, Beam, s, Mx, X * lm);
    if (!t.Ok) return true;
    TorsionSlots(s, t, Mx, r);
    const bool vzTorsion =
        N == 0.0 && My == 0.0 && Mz == 0.0 && Vy == 0.0 && !zVz && !zMx;
    const bool vyTorsion = zN && zMy && zMz && zVz && !zVy && !zMx;
    if (!zMx && zN && zMy && zMz && zVy && zVz) {
      // pure torsion: the torsion slots alone
    } else if (vzTorsion || vyTorsion) {
      const ShearResistance v = ShearOf(s, t, tauRd);
      if (vzTorsion) r.Vz = std::abs(Vz) / v.VplTZ;
      if (vyTorsion) r.Vy = std::abs(Vy) / v.VplTY;
    } else {
      GeneralCase(s, cls, t, N, My, Mz, Vy, Vz, Mx, Nref, zN, r);
    }
  }
  if (!AllSlotsFinite(r)) return true;

  // Bending about the two axes is added linearly, the worst face of each. The other ratios compete
  // with that sum instead of joining it.
  double unity = std::max(r.MyAbove, r.MyUnder) + std::max(r.MzAbove, r.MzUnder);
  int cause = 1;
  int code = 2;
  // The order of this list fixes the cause codes: 1 is bending, then N 2, Vz 3, Vy 4, flange
  // torsion 5, web torsion 6 and warping 7. On a tie the earlier one stays, so it must not be
  // reordered.
  for (const double x : {r.N, r.Vz, r.Vy, r.TorsionFlange, r.TorsionWeb, r.Warping}) {
    if (x > unity) {
      unity = x;
      cause = code;
    }
    ++code;
  }
  out.Cause = cause;

  if (BucklingCheck && IsNotOnFoundation3D(job, Beam)) {
    // These values are needed for buckling only, so they are tested here. Returning leaves the
    // whole place unjudged, even though the cross-section ratio is known, because that ratio alone
    // could be too favourable.
    if (!(s.E > 0.0) || !(s.Iy > 0.0) || !(s.Iz > 0.0) || !(s.L > 0.0) || !(s.GammaM1 > 0.0))
      return true;
    const TBucklingRatios3D b = Eurocode3BucklingAtPlace3D(
        job, results, state, checks, Beam, Place, cls.ClassY, cls.ClassZ, shapes, N,
        std::abs(My), std::abs(Mz), s);
    if (!b.Judged) return true;
    // A tie between the two axes counts as buckling about y.
    if (b.RY > unity) {
      // Each buckling ratio replaces the result only if it is larger than all before it, and the
      // marks are overwritten with it, so at most one is set. Cause keeps naming the governing
      // cross-section check.
      unity = b.RY;
      marks = {true, false, false};
    }
    if (b.RZ > unity) {
      unity = b.RZ;
      marks = {false, true, false};
    }
    if (b.RT > unity) {
      unity = b.RT;
      marks = {false, false, true};
    }
  }
  out.Unity = std::isfinite(unity) ? unity : UnjudgedUnity3D;
  out.Marks = marks;
  return true;
}

}  // namespace quorv
