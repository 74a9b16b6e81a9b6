/*
 * Works out section values from bare dimensions or catalogue values, with no state between calls.
 * Plain sections get area, second moments and torsion directly. Turned sections take a second
 * path: TurnedInertia gives the moments at the angle, the corner distances give the extreme
 * fibres, and ModulusFor divides one by the other. Lengths arrive in mm, so each routine converts
 * before it mixes them with the cm-based catalogue values.
 */
#include "propcalc/section_formulas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace quorv {

namespace {

// π/180 to 20 digits, as the angle sections have always been turned with.
constexpr double DegreeInRadians = 0.017453292519943295769;

double SinDegrees(double degrees) { return std::sin(degrees * DegreeInRadians); }

struct Corner {
  double radius, angle;
};

// The highest and lowest of the corners turned by the angle (mm).
std::pair<double, double> ExtremeHeights(std::initializer_list<Corner> corners, double degrees) {
  // The infinite start values let the first corner replace both. With an empty list they would
  // remain, and ModulusFor turns such a distance into 0.
  double top = -HUGE_VAL, bottom = HUGE_VAL;
  for (const Corner& c : corners) {
    const double y = c.radius * SinDegrees(c.angle + degrees);
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  return {top, bottom};
}

// The heights come in mm and are divided by 10, because cm⁴ over cm gives the cm³ of a modulus.
// The lowest fibre usually has a negative height; ModulusFor drops the sign.
TurnedValues FromHeights(double inertiaY, double inertiaZ, std::pair<double, double> mm) {
  return {inertiaY, inertiaZ, ModulusFor(inertiaY, mm.first / 10.0),
          ModulusFor(inertiaY, mm.second / 10.0)};
}

}  // namespace

double AtanDegrees(double y, double x) {
  // The quotient loses the quadrant: y = x = -10 gives 45, not -135. Callers therefore pass
  // lengths and add 180 or 360 themselves for the other corners.
  if (x == 0.0) return y == 0.0 ? 0.0 : std::copysign(90.0, y);
  return std::atan(y / x) / DegreeInRadians;
}

// This is Mohr's circle without a product term, so iy and iz must be principal moments. 0 degrees
// gives iy and 90 gives iz, which is why callers add 90 to get the moment about the other axis.
double TurnedInertia(double iy, double iz, double degrees) {
  return (iy + iz) / 2.0 + std::cos(2.0 * degrees * DegreeInRadians) * (iy - iz) / 2.0;
}

double ModulusFor(double inertia, double distanceCm) {
  if (distanceCm == 0.0 || !std::isfinite(distanceCm)) return 0.0;
  return std::fabs(inertia / distanceCm);
}

TurnedValues TurnRectangle(double iy, double iz, double a, double b, double degrees) {
  // The corners lie on a circle of half the diagonal. For a = 100 and b = 50, r is 55.9 and phi
  // 26.57 degrees; unturned, the highest corner is at 25 mm, so the modulus divides by 2.5 cm.
  const double r = std::hypot(a / 2.0, b / 2.0);
  const double phi = AtanDegrees(b, a);
  return FromHeights(TurnedInertia(iy, iz, degrees), TurnedInertia(iy, iz, degrees + 90.0),
                     ExtremeHeights({{r, phi}, {r, 180.0 - phi}, {r, 180.0 + phi}, {r, 360.0 - phi}},
                                    degrees));
}

double RectangleTorsion(double a, double b) {
  const double longSide = std::max(a, b), shortSide = std::min(a, b);
  // This return must come before the series, which divides by the short side.
  if (shortSide <= 0.0) return 0.0;
  double sum = 0.0;
  // The fifth power in the divisor makes the terms shrink fast, so the sum has settled long before
  // n = 99. A square ends at a beta of about 0.141.
  for (int n = 1; n <= 99; n += 2)
    sum += std::tanh(n * std::numbers::pi * longSide / (2.0 * shortSide)) / std::pow(n, 5);
  const double beta =
      (1.0 - 192.0 / std::pow(std::numbers::pi, 5) * (shortSide / longSide) * sum) / 3.0;
  return beta * longSide * shortSide * shortSide * shortSide;
}

double HollowRectangleTorsion(double a, double b, double t) {
  const double enclosed = (a - t) * (b - t);
  const double perimeter = 2.0 * (a + b - 2.0 * t);
  // The check stands before the division by the perimeter. A 100 × 50 × 5 tube passes with 95 · 45
  // = 4275 mm² enclosed and a 280 mm mid-line, giving about 1.305 million mm⁴.
  if (t <= 0.0 || a - t <= 0.0 || b - t <= 0.0 || perimeter <= 0.0) return 0.0;
  return 4.0 * enclosed * enclosed * t / perimeter;
}

PlainValues HollowRectangleSection(double a, double b, double t) {
  const double ai = a - 2.0 * t, bi = b - 2.0 * t;
  PlainValues v;
  v.area = a * b - ai * bi;
  v.iy = (a * b * b * b - ai * bi * bi * bi) / 12.0 / 1e4;
  v.iz = (b * a * a * a - bi * ai * ai * ai) / 12.0 / 1e4;
  v.torsion = HollowRectangleTorsion(a, b, t);
  return v;
}

PlainValues SolidRectangleSection(double a, double b) {
  PlainValues v;
  v.area = a * b;
  v.iy = a * b * b * b / 12.0 / 1e4;
  v.iz = b * a * a * a / 12.0 / 1e4;
  v.torsion = RectangleTorsion(a, b);
  return v;
}

PlainValues HollowCircleSection(double d, double v) {
  const double di = d - 2.0 * v;
  const double pi = std::numbers::pi;
  PlainValues r;
  r.area = pi * d * d / 4.0 - pi * di * di / 4.0;
  // One difference of fourth powers serves both results: 1e4 turns mm⁴ into cm⁴ for the moment,
  // 1000 turns mm³ into cm³ for the modulus. Torsion stays in mm⁴.
  const double fourth = d * d * d * d - di * di * di * di;
  r.iy = r.iz = fourth * pi / 64.0 / 1e4;
  r.w = d > 0.0 ? fourth * pi / 32.0 / d / 1000.0 : 0.0;
  r.torsion = pi / 2.0 * (std::pow(d / 2.0, 4) - std::pow(di / 2.0, 4));
  return r;
}

PlainValues SolidCircleSection(double d) {
  const double pi = std::numbers::pi;
  PlainValues r;
  r.area = pi * d * d / 4.0;
  r.iy = r.iz = d * d * d * d * pi / 64.0 / 1e4;
  r.w = d * d * d * pi / 32.0 / 1000.0;
  r.torsion = pi / 2.0 * std::pow(d / 2.0, 4);
  return r;
}

double SteelWeight(double areaMm2) { return areaMm2 / 1000.0 * 7.85; }

// ---- Rolled sections --------------------------------------------------------------------

TurnedValues ChannelTurned(const RolledValues& v, double h, double b, double degrees) {
  const double hh = h / 20.0, bb = b / 10.0;
  // Without a Wz the centroid is put at the web's back instead of dividing by 0.
  const double s = v.Wz != 0.0 ? v.Iz / v.Wz : 0.0;
  const double r1 = std::hypot(hh, s), t1 = AtanDegrees(hh, s);
  const double r2 = std::hypot(hh, bb - s), t2 = AtanDegrees(hh, bb - s);
  // The back of the web and the flange tips take turns as the extreme fibre
  // in each quadrant of the turn.
  const auto distance = [degrees](double ra, double ta, double rb, double tb) {
    if (degrees <= 90.0) return ra * SinDegrees(degrees + ta);
    if (degrees <= 180.0) return ra * SinDegrees(degrees + ta - 180.0);
    if (degrees <= 270.0) return rb * SinDegrees(degrees + tb);
    return rb * SinDegrees(degrees + tb - 180.0);
  };
  const double iyy = TurnedInertia(v.Iy, v.Iz, degrees);
  // The same rule is called twice with the two fibres swapped, once for above and once for under.
  // Its sign does not matter, since ModulusFor takes the absolute value.
  return {iyy, TurnedInertia(v.Iy, v.Iz, degrees + 90.0), ModulusFor(iyy, distance(r1, t1, r2, t2)),
          ModulusFor(iyy, distance(r2, t2, r1, t1))};
}

TurnedValues IBeamTurned(const RolledValues& v, double h, double b, double degrees) {
  const double r = std::hypot(h / 20.0, b / 20.0);
  const double theta = AtanDegrees(h, b);
  // The corner that is farthest out changes with the quadrant. For 200 × 100, r is 11.18 cm and
  // theta 63.43: the distance is 10 cm at 0 degrees and 5 cm at 90.
  const bool plus = degrees <= 90.0 || (degrees > 180.0 && degrees <= 270.0);
  const double distance = r * SinDegrees(plus ? degrees + theta : degrees - theta);
  const double iyy = TurnedInertia(v.Iy, v.Iz, degrees);
  const double w = ModulusFor(iyy, distance);
  return {iyy, TurnedInertia(v.Iy, v.Iz, degrees + 90.0), w, w};
}

TurnedValues TeeTurned(const RolledValues& v, double b, double h, double t, double degrees) {
  const double e = v.Wy != 0.0 ? v.Iy / v.Wy : 0.0;
  // The catalogue quotient is in cm, the other dimensions in mm. Unturned, the stem end then lies
  // E above the centroid and the flange's outer face h - E below it.
  const double E = 10.0 * e;
  const double stem = std::hypot(E, t / 2.0), stemAngle = AtanDegrees(E, t / 2.0);
  const double outer = std::hypot(h - E, b / 2.0), outerAngle = AtanDegrees(h - E, b / 2.0);
  const double inner = std::hypot(h - E - t, b / 2.0), innerAngle = AtanDegrees(h - E - t, b / 2.0);
  return FromHeights(TurnedInertia(v.Iy, v.Iz, degrees), TurnedInertia(v.Iy, v.Iz, degrees + 90.0),
                     ExtremeHeights({{stem, 180.0 - stemAngle},
                                     {stem, stemAngle},
                                     {outer, 180.0 + outerAngle},
                                     {inner, 180.0 + innerAngle},
                                     {outer, 360.0 - outerAngle},
                                     {inner, 360.0 - innerAngle}},
                                    degrees));
}

AngleAxes AngleAxesOf(const RolledValues& v, double a, double b, double t) {
  AngleAxes x;
  x.e1 = v.Wy != 0.0 ? v.Iy / v.Wy : 0.0;
  x.e2 = v.Wz != 0.0 ? v.Iz / v.Wz : 0.0;
  const double E1 = 10.0 * x.e1, E2 = 10.0 * x.e2;
  // The two legs as rectangles about the centroid, without their own
  // product terms (they have none about their own axes).
  x.iyz = (E1 - (a - t) / 2.0) * (-(b - E2 - t / 2.0)) * (a - t) * t +
          (E2 - b / 2.0) * (-(a - E1 - t / 2.0)) * b * t;
  // The small addend keeps equal legs finite: φ = ±45 there.
  x.phi = std::atan((-2.0 * x.iyz / 10000.0) / (v.Iy - v.Iz + 1e-7)) / 2.0 / DegreeInRadians;
  // This is the radius of Mohr's circle, with iyz brought from mm⁴ to cm⁴. As it is never
  // negative, i1 is the larger moment, and i1 + i2 stays Iy + Iz.
  const double r = 0.5 * std::sqrt((v.Iy - v.Iz) * (v.Iy - v.Iz) +
                                   4.0 * (x.iyz / 10000.0) * (x.iyz / 10000.0));
  x.i1 = (v.Iy + v.Iz) / 2.0 + r;
  x.i2 = (v.Iy + v.Iz) / 2.0 - r;
  return x;
}

TurnedValues AngleTurned(const RolledValues& v, double a, double b, double t, double degrees) {
  const AngleAxes x = AngleAxesOf(v, a, b, t);
  const double E1 = 10.0 * x.e1, E2 = 10.0 * x.e2;
  const double y0 = a - E1, z0 = b - E2;
  // The moments start from the principal axes, so phi is added to the turn. The corner angles
  // below are measured from the drawn legs and take the turn alone.
  const double iyy = TurnedInertia(x.i1, x.i2, degrees + x.phi);
  const double izz = TurnedInertia(x.i1, x.i2, degrees + x.phi + 90.0);
  return FromHeights(iyy, izz,
                     ExtremeHeights({{std::hypot(E1, z0), 180.0 - AtanDegrees(E1, z0)},
                                     {std::hypot(E1, z0 - t), 180.0 - AtanDegrees(E1, z0 - t)},
                                     {std::hypot(y0, z0), 180.0 + AtanDegrees(y0, z0)},
                                     {std::hypot(E2, y0), 360.0 - AtanDegrees(y0, E2)},
                                     {std::hypot(E2, y0 - t), 360.0 - AtanDegrees(y0 - t, E2)}},
                                    degrees));
}

}  // namespace quorv
