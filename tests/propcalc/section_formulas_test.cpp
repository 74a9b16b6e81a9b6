// The calculator's section formulas against closed forms and hand
// calculations: rectangles, circles and tubes, the turn of a section and its
// invariants, the torsion constants (Bredt for the tube, St. Venant's series
// for solid rectangles) and the rolled sections from their catalogue values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "propcalc/section_formulas.h"

namespace quorv::section_formulas_test {
namespace {

constexpr double Pi = std::numbers::pi;

// St. Venant's constant of a solid rectangle, summed here on its own: the
// series over odd n of tanh(nπ·long/(2·short))/n⁵.
double SeriesTorsion(double a, double b) {
  const double l = std::max(a, b), s = std::min(a, b);
  double sum = 0.0;
  for (int n = 1; n < 200; n += 2) sum += std::tanh(n * Pi * l / (2 * s)) / std::pow(n, 5);
  return (1.0 - 192.0 / std::pow(Pi, 5) * (s / l) * sum) / 3.0 * l * s * s * s;
}

TEST(SectionFormulas, HollowAndSolidKindsMatchTheirTables) {
  // Rectangular hollow 40 × 20 × 2 by hand: A = 800 − 36·16, Iy =
  // (40·20³ − 36·16³)/12, Iz = (20·40³ − 16·36³)/12 mm⁴.
  const PlainValues rh = HollowRectangleSection(40, 20, 2);
  EXPECT_NEAR(rh.area, 224.0, 1e-9);
  EXPECT_NEAR(rh.iy, 172544.0 / 12 / 1e4, 1e-12);
  EXPECT_NEAR(rh.iz, 533504.0 / 12 / 1e4, 1e-12);
  // Bredt over the mid-line: Am = 38·18, p = 2·(38 + 18). The formula that
  // takes the outer dimensions (4(ab)²t/(2(a + b))) is 28 % stiffer; the
  // published cold-formed tube with its corner radii has 3.45 cm⁴.
  EXPECT_NEAR(rh.torsion, 4.0 * 684 * 684 * 2 / 112, 1e-9);
  EXPECT_NEAR(rh.torsion, 33418.29, 0.01);
  const double outerForm = 4.0 * std::pow(40.0 * 20.0, 2) * 2 / (2 * (40 + 20));
  EXPECT_NEAR(outerForm, 42666.67, 0.01);
  EXPECT_NEAR(rh.torsion / 34500.0, 0.968, 0.002);

  const PlainValues ch = HollowCircleSection(21.3, 2.3);
  EXPECT_NEAR(ch.area, 137.29, 0.005);
  EXPECT_NEAR(ch.iy, 0.63, 0.005);
  EXPECT_NEAR(ch.w, 0.59, 0.005);
  EXPECT_NEAR(ch.torsion, 12571.77, 0.01);
  EXPECT_NEAR(ch.torsion, 2 * ch.iy * 1e4, 1e-6);  // polar = 2 I for a ring

  struct Solid {
    double a, b, area, iy, iz, torsion;
  } solids[] = {
      {20, 20, 400, 1.3333, 1.3333, 22492.32},  // β = 0.14058 for a square
      {30, 10, 300, 0.25, 2.25, 7899.51},       // β = 0.26332 at 3:1
      {20, 5, 100, 0.020833, 0.33333, 702.03},  // β = 0.28081 at 4:1
  };
  for (const Solid& c : solids) {
    const PlainValues p = SolidRectangleSection(c.a, c.b);
    EXPECT_NEAR(p.area, c.area, 1e-9) << c.a;
    EXPECT_NEAR(p.iy, c.iy, 1e-4) << c.a;
    EXPECT_NEAR(p.iz, c.iz, 1e-4) << c.a;
    EXPECT_NEAR(p.torsion, c.torsion, 0.01) << c.a;
    EXPECT_NEAR(p.torsion, SeriesTorsion(c.a, c.b), 1e-6 * c.torsion) << c.a;
    // The engineering approximation a b³ (1/3 − 0.21 (b/a)(1 − b⁴/(12a⁴))).
    const double l = std::max(c.a, c.b), s = std::min(c.a, c.b);
    const double approx = l * s * s * s * (1.0 / 3 - 0.21 * s / l * (1 - std::pow(s / l, 4) / 12));
    EXPECT_NEAR(p.torsion / approx, 1.0, 0.002) << c.a;
  }
  // The thin-strip limit a b³/3 overrates the 20 × 5 bar by 19 %.
  EXPECT_NEAR(20.0 * 125 / 3, 833.33, 0.01);

  const PlainValues cs = SolidCircleSection(20);
  EXPECT_NEAR(cs.area, 314.16, 0.005);
  EXPECT_NEAR(cs.iy, 0.79, 0.005);
  EXPECT_NEAR(cs.w, 0.79, 0.005);
  EXPECT_NEAR(cs.torsion, 15707.96, 0.01);
  EXPECT_NEAR(SteelWeight(224), 1.76, 0.005);
}

TEST(SectionFormulas, ClosedFormsOfRectangleCircleAndTube) {
  for (const auto& [a, b] : {std::pair{30.0, 10.0}, {12.0, 50.0}, {7.0, 7.0}}) {
    const PlainValues p = SolidRectangleSection(a, b);
    EXPECT_DOUBLE_EQ(p.area, a * b);
    EXPECT_NEAR(p.iy * 1e4, a * b * b * b / 12, 1e-9);
    const TurnedValues at0 = TurnRectangle(p.iy, p.iz, a, b, 0);
    const TurnedValues at90 = TurnRectangle(p.iy, p.iz, a, b, 90);
    EXPECT_NEAR(at0.above * 1e3, a * b * b / 6, 1e-9);
    EXPECT_NEAR(at90.above * 1e3, a * a * b / 6, 1e-9);
  }
  for (const double d : {8.0, 21.3, 200.0}) {
    const PlainValues c = SolidCircleSection(d);
    EXPECT_NEAR(c.area, Pi * d * d / 4, 1e-9);
    EXPECT_NEAR(c.iy * 1e4, Pi * std::pow(d, 4) / 64, 1e-6);
    EXPECT_NEAR(c.w * 1e3, Pi * d * d * d / 32, 1e-6);
    // A tube is the outer circle less the inner one.
    const PlainValues t = HollowCircleSection(d, d / 10);
    const PlainValues inner = SolidCircleSection(d - d / 5);
    EXPECT_NEAR(t.area, c.area - inner.area, 1e-9);
    EXPECT_NEAR(t.iy, c.iy - inner.iy, 1e-12);
    EXPECT_NEAR(t.torsion, c.torsion - inner.torsion, 1e-6);
  }
}

TEST(SectionFormulas, TurningFollowsTheCornersAndKeepsTheInvariants) {
  const PlainValues rh = HollowRectangleSection(40, 20, 2);
  struct Case {
    double degrees, iyy, izz, above, under;
  } cases[] = {{0, 1.44, 4.45, 1.44, 1.44},
               {90, 4.45, 1.44, 2.22, 2.22},
               // corner height 22.36 mm · sin(26.57° + 30°) = 18.66 mm
               {30, 2.19, 3.69, 1.17, 1.17}};
  for (const Case& c : cases) {
    const TurnedValues t = TurnRectangle(rh.iy, rh.iz, 40, 20, c.degrees);
    EXPECT_NEAR(t.inertiaY, c.iyy, 0.005) << c.degrees;
    EXPECT_NEAR(t.inertiaZ, c.izz, 0.005) << c.degrees;
    EXPECT_NEAR(t.above, c.above, 0.005) << c.degrees;
    EXPECT_NEAR(t.under, c.under, 0.005) << c.degrees;
  }
  EXPECT_NEAR(TurnRectangle(rh.iy, rh.iz, 40, 20, 30).above, TurnedInertia(rh.iy, rh.iz, 30) / 1.866, 0.001);
  const PlainValues sq = SolidRectangleSection(20, 20);
  EXPECT_NEAR(TurnRectangle(sq.iy, sq.iz, 20, 20, 45).above, 0.94, 0.005);  // the corner at 14.14 mm

  // Every turnable kind: Iyy + Izz stays, 90° swaps, 180° gives 0° again.
  const RolledValues u{7.12, 26.4, 9.12, 10.6, 3.75};
  const RolledValues l{2.46, 3.89, 1.16, 1.47, 0.618};
  const std::function<TurnedValues(double)> kinds[] = {
      [&](double d) { return TurnRectangle(rh.iy, rh.iz, 40, 20, d); },
      [&](double d) { return ChannelTurned(u, 50, 38, d); },
      [&](double d) { return IBeamTurned({7.58, 77.8, 6.29, 19.3, 3}, 80, 42, d); },
      [&](double d) { return TeeTurned({1.12, 0.38, 0.2, 0.27, 0.2}, 20, 20, 3, d); },
      [&](double d) { return AngleTurned(l, 40, 25, 4, d); }};
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    const TurnedValues at0 = kinds[k](0), at90 = kinds[k](90), at180 = kinds[k](180);
    for (int d = 0; d < 360; ++d) {
      const TurnedValues t = kinds[k](d);
      EXPECT_NEAR(t.inertiaY + t.inertiaZ, at0.inertiaY + at0.inertiaZ, 1e-9) << k << " " << d;
      EXPECT_TRUE(std::isfinite(t.above) && std::isfinite(t.under)) << k << " " << d;
    }
    EXPECT_NEAR(at90.inertiaY, at0.inertiaZ, 1e-9) << k;
    EXPECT_NEAR(at90.inertiaZ, at0.inertiaY, 1e-9) << k;
    EXPECT_NEAR(at180.inertiaY, at0.inertiaY, 1e-9) << k;
  }
}

TEST(SectionFormulas, ZeroDimensionsGiveZeroNotNaN) {
  for (const auto& [a, b] : {std::pair{0.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}}) {
    const PlainValues p = SolidRectangleSection(a, b);
    EXPECT_EQ(p.torsion, 0.0);
    for (const double d : {0.0, 30.0, 90.0}) {
      const TurnedValues t = TurnRectangle(p.iy, p.iz, a, b, d);
      EXPECT_EQ(t.inertiaY, 0.0);
      EXPECT_EQ(t.above, 0.0);
      EXPECT_EQ(t.under, 0.0);
    }
  }
  EXPECT_EQ(SolidCircleSection(0).w, 0.0);
  EXPECT_EQ(HollowCircleSection(0, 0).w, 0.0);
  EXPECT_EQ(HollowRectangleTorsion(20, 20, 20), 0.0);  // no mid-line left
  EXPECT_EQ(AtanDegrees(5, 0), 90.0);
  EXPECT_EQ(AtanDegrees(-5, 0), -90.0);
  EXPECT_NEAR(AtanDegrees(-1, -1), 45.0, 1e-12);  // the principal value, as atan(y/x)
}

TEST(SectionFormulas, RolledSectionsFromTheirCatalogueValues) {
  // HR U50x38 (G, A, Iy, Wy, Iz, Wz as the record quotes them): s = Iz/Wz =
  // 2.432 cm; at 90° the back of the web is s and the flange tips b/10 − s =
  // 1.368 cm from the centroid.
  const RolledValues u{7.12, 26.4, 9.12, 10.6, 3.75};
  const TurnedValues u0 = ChannelTurned(u, 50, 38, 0), u90 = ChannelTurned(u, 50, 38, 90);
  EXPECT_NEAR(u0.inertiaY, 26.40, 1e-9);
  EXPECT_NEAR(u0.inertiaZ, 9.12, 1e-9);
  EXPECT_NEAR(u0.above, 26.4 / 2.5, 1e-9);
  EXPECT_NEAR(u0.under, 26.4 / 2.5, 1e-9);
  EXPECT_NEAR(u90.above, 9.12 / 2.432, 1e-9);
  EXPECT_NEAR(u90.under, 9.12 / 1.368, 1e-9);
  EXPECT_NEAR(u90.above, 3.75, 0.005);
  EXPECT_NEAR(u90.under, 6.67, 0.005);

  // HR I80x42 at 30°: R = √(4² + 2.1²), θ = atan(80/42).
  const TurnedValues i30 = IBeamTurned({7.58, 77.8, 6.29, 19.3, 3}, 80, 42, 30);
  EXPECT_NEAR(i30.inertiaY, 59.92, 0.005);
  EXPECT_NEAR(i30.inertiaZ, 24.17, 0.005);
  EXPECT_NEAR(i30.above, 13.27, 0.005);
  EXPECT_EQ(i30.above, i30.under);

  // T20x20x3: the stem end e = 0.38/0.27 cm above the centroid, the flange
  // face 2.0 − e below it.
  const TurnedValues t0 = TeeTurned({1.12, 0.38, 0.2, 0.27, 0.2}, 20, 20, 3, 0);
  EXPECT_NEAR(t0.above, 0.27, 1e-9);
  EXPECT_NEAR(t0.under, 0.38 / (2.0 - 0.38 / 0.27), 1e-9);
  EXPECT_NEAR(t0.under, 0.64, 0.005);

  // L section 20x20x3: equal legs, φ = 45; the heel is the lowest fibre.
  const RolledValues l20{1.12, 0.39, 0.39, 0.28, 0.28};
  const AngleAxes x20 = AngleAxesOf(l20, 20, 20, 3);
  EXPECT_NEAR(x20.phi, 45.0, 1e-5);  // the guard's 1e-7 is all that moves it
  const TurnedValues l20at0 = AngleTurned(l20, 20, 20, 3, 0);
  EXPECT_NEAR(l20at0.inertiaY, 0.39, 1e-6);
  EXPECT_NEAR(l20at0.inertiaZ, 0.39, 1e-6);
  EXPECT_NEAR(l20at0.above, 0.28, 1e-6);
  EXPECT_NEAR(l20at0.under, 0.64, 0.005);
  // EN 10056-1 gives 0.62 cm⁴ about the principal axis of L 20 × 20 × 3.
  EXPECT_NEAR(x20.i1 / 0.62, 1.0, 0.03);

  // L section 25x40x4 (a = 40 vertical, b = 25): Iyz by hand from the two
  // legs, (26.46 − 18)(−4.23)·144 + (18.77 − 12.5)(−11.54)·100 mm⁴.
  const RolledValues l{2.46, 3.89, 1.16, 1.47, 0.618};
  const AngleAxes x = AngleAxesOf(l, 40, 25, 4);
  EXPECT_NEAR(x.iyz, -12388.7, 0.5);
  EXPECT_NEAR(x.phi, 21.11, 0.005);
  const TurnedValues l90 = AngleTurned(l, 40, 25, 4, 90);
  EXPECT_NEAR(l90.inertiaY, 1.16, 0.005);
  EXPECT_NEAR(l90.inertiaZ, 3.89, 0.005);
  EXPECT_NEAR(l90.above, 0.62, 0.005);
  EXPECT_NEAR(l90.under, 1.86, 0.005);
  // Mohr's circle for both angles.
  for (const auto& [v, ax] : {std::pair{l20, x20}, {l, x}}) {
    EXPECT_NEAR(ax.i1 + ax.i2, v.Iy + v.Iz, 1e-12);
    EXPECT_NEAR(ax.i1 * ax.i2, v.Iy * v.Iz - std::pow(ax.iyz / 1e4, 2), 1e-12);
  }
}

}  // namespace
}  // namespace quorv::section_formulas_test
