/*
 * Checks areas, second moments and elastic and plastic moduli of I, rectangular, hollow and
 * channel sections given in mm, and their conversion to a job's units. Expected values are
 * published or hand-worked numbers, or come from strip integration: a function gives the section's
 * depth at each position, Integrate sums it into Strips, and Near compares the sums within a
 * relative tolerance. The section routines return false for impossible dimensions and otherwise
 * fill their last argument, so ASSERT_TRUE guards the calls whose results are read afterwards.
 */
#include "design/ec3_axis_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/job.h"

namespace quorv::ec3_axis_properties_test {
namespace {

constexpr double Pi = 3.14159265358979323846;

// The tolerance scales with the expected value, so an expected zero would allow no deviation at
// all.
void Near(double actual, double expected, double relative) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << "expected " << expected;
}

// Midpoint strips of a section given its depth across each strip position s
// in [lo, hi]: area, first and second moment about s = 0, and the plastic
// modulus about the axis through the centroid (symmetric sections).
struct Strips {
  double A = 0, S = 0, I = 0, absS = 0;
};
Strips Integrate(const std::function<double(double)>& depth, double lo, double hi, double axis) {
  Strips r;
  const int n = 300000;  // strip edges fall on the outline's steps
  const double ds = (hi - lo) / n;
  for (int i = 0; i < n; ++i) {
    // Sampling at mid-strip keeps s off the steps of the outline, which lie on strip edges, so no
    // strip mixes two depths.
    const double s = lo + (i + 0.5) * ds, d = depth(s) * ds;
    r.A += d, r.S += d * s, r.I += d * s * s, r.absS += d * std::fabs(s - axis);
  }
  return r;
}

// Half the width of a rounded rectangle (half sizes a across, c along,
// corner radius R) at distance z from its middle.
double RoundedHalf(double a, double c, double R, double z) {
  z = std::fabs(z);
  if (z > c) return 0.0;
  if (z <= c - R) return a;
  const double v = z - (c - R);
  // In the corner zone the arc takes over: with a 50, c 75, R 10 and z 71, v is 6 and the half
  // width 50 - 10 + 8 = 48. The max keeps rounding from putting a negative number under the root.
  return a - R + std::sqrt(std::max(R * R - v * v, 0.0));
}

TEST(StrongAxisProperties, IpeTwoHundredAgreesWithPublishedValues) {
  TPlateSectionProperties p;
  ASSERT_TRUE(IShapeSectionProperties(100, 200, 5.6, 8.5, 12, p));
  Near(p.A, 2848.41, 1e-5);     // 28.48 cm2
  Near(p.Iy, 1.94317e7, 1e-5);  // 1943 cm4
  Near(p.Iz, 1.42368e6, 1e-5);  // 142.4 cm4
  Near(p.WplY, 220.6e3, 1e-3);
  Near(p.WplZ, 44.61e3, 1e-3);
  TAxisProperties strong, weak;
  ASSERT_TRUE(AxisProperties(AxisSectionKind::IOrH, {100, 200, 5.6, 8.5, 12}, true, false, strong));
  ASSERT_TRUE(AxisProperties(AxisSectionKind::IOrH, {100, 200, 5.6, 8.5, 12}, false, false, weak));
  Near(strong.ModulusAbove, 1.94317e5, 1e-5);
  EXPECT_EQ(strong.ModulusAbove, strong.ModulusUnder);
  Near(strong.WpWe, 1.1355, 1e-4);
  Near(weak.Inertia, 1.42368e6, 1e-5);
  Near(weak.ModulusUnder, 2.84736e4, 1e-5);
  Near(weak.WpWe, 1.5668, 1e-4);
}

TEST(StrongAxisProperties, RectangleInAMetreJob) {
  TUnitSystem kNm;  // kN and m
  TAxisProperties a;
  ASSERT_TRUE(AxisProperties(AxisSectionKind::RectangularSolid, {100, 200}, true, false, a));
  ConvertSectionUnits(kNm, a.Area, a.Inertia, a.ModulusAbove);
  Near(a.Area, 0.02, 1e-12);
  Near(a.Inertia, 6.66667e-5, 1e-5);
  Near(a.ModulusAbove, 6.66667e-4, 1e-5);
  EXPECT_EQ(a.WpWe, 1.5);
  // Refilling a in mm is needed here, because the conversion above changed it in place and a
  // second one would scale it twice.
  ASSERT_TRUE(AxisProperties(AxisSectionKind::RectangularSolid, {100, 200}, false, false, a));
  ConvertSectionUnits(kNm, a.Area, a.Inertia, a.ModulusAbove);
  Near(a.Inertia, 1.66667e-5, 1e-5);
  Near(a.ModulusAbove, 3.33333e-4, 1e-5);
}

TEST(StrongAxisProperties, RectangularHollowAgreesWithStripIntegration) {
  const double b = 100, h = 150, t = 5, r = 5;
  TPlateSectionProperties p;
  ASSERT_TRUE(RectHollowSectionProperties(b, h, t, r, p));
  // Outline minus cavity, whose corner radii are r + t and r. At z = 0 this leaves two walls, 2
  // (50 - 45) = 10 mm; above |z| = 70 the cavity term is zero and the full flange counts.
  const auto depthAlongY = [&](double z) {  // width at height z
    return 2 * (RoundedHalf(b / 2, h / 2, r + t, z) - RoundedHalf(b / 2 - t, h / 2 - t, r, z));
  };
  const auto depthAlongZ = [&](double y) {
    return 2 * (RoundedHalf(h / 2, b / 2, r + t, y) - RoundedHalf(h / 2 - t, b / 2 - t, r, y));
  };
  const Strips y = Integrate(depthAlongY, -h / 2, h / 2, 0.0);
  const Strips z = Integrate(depthAlongZ, -b / 2, b / 2, 0.0);
  Near(p.A, y.A, 1e-5);
  Near(p.Iy, y.I, 1e-5);
  Near(p.Iz, z.I, 1e-5);
  Near(p.WplY, y.absS, 1e-5);
  Near(p.WplZ, z.absS, 1e-5);
  Near(p.A, 2335.62, 1e-5);
  Near(p.Iy, 7.19202e6, 1e-5);
  Near(p.WelY, 9.58936e4, 1e-5);
  Near(p.Iz, 3.84019e6, 1e-5);
  TAxisProperties a;
  ASSERT_TRUE(AxisProperties(AxisSectionKind::RectangularHollow, {b, h, t, r, 0}, true, false, a));
  Near(a.WpWe, 1.2173, 1e-4);
  ASSERT_TRUE(AxisProperties(AxisSectionKind::RectangularHollow, {b, h, t, r, 0}, false, false, a));
  Near(a.ModulusAbove, 7.68038e4, 1e-5);
  Near(a.WpWe, 1.1502, 1e-4);
}

TEST(StrongAxisProperties, ChannelByHandAndStripIntegration) {
  // 100 x 200 x 10 x 10 without fillets: hand values.
  TPlateSectionProperties p;
  ASSERT_TRUE(UShapeSectionProperties(100, 200, 10, 10, 0, p));
  Near(p.A, 3800, 1e-9);
  Near(p.Iy, 2.292667e7, 1e-6);
  // Measured from the back of the web: (2000 x 5 + 1800 x 55) / 3800.
  Near(p.Ez, 28.68421, 1e-6);
  Near(p.Iz, 3.600088e6, 1e-6);
  // The axis that halves the area lies 9.5 mm from the back of the web.
  Near(p.WplZ, 200 * 9.5 * 9.5 / 2 + 200 * 0.5 * 0.5 / 2 + 2 * 10 * 90 * 45.5, 1e-6);
  Near(p.WplZ, 90950, 1e-6);
  TAxisProperties beam, entry, strong;
  ASSERT_TRUE(AxisProperties(AxisSectionKind::UShape, {100, 200, 10, 10, 0}, true, false, strong));
  Near(strong.WpWe, 1.1820, 1e-4);
  ASSERT_TRUE(AxisProperties(AxisSectionKind::UShape, {100, 200, 10, 10, 0}, false, false, beam));
  // The last flag swaps the moduli above and under. Only an axis without symmetry shows this: Iz /
  // 28.684 = 125508 at the web and Iz / 71.316 = 50481 at the flange tips. WpWe divides by the
  // smaller one: 90950 / 50481 = 1.8017.
  ASSERT_TRUE(AxisProperties(AxisSectionKind::UShape, {100, 200, 10, 10, 0}, false, true, entry));
  Near(beam.ModulusAbove, 1.25508e5, 1e-5);
  Near(beam.ModulusUnder, 5.04809e4, 1e-5);
  EXPECT_EQ(entry.ModulusAbove, beam.ModulusUnder);
  EXPECT_EQ(entry.ModulusUnder, beam.ModulusAbove);
  Near(beam.WpWe, 1.8017, 1e-4);

  // With root fillets of 10 mm.
  const double b = 100, h = 200, tw = 10, tf = 10, r = 10;
  ASSERT_TRUE(UShapeSectionProperties(b, h, tw, tf, r, p));
  const auto widthAt = [&](double z) {
    const double a = std::fabs(z);
    if (a > h / 2) return 0.0;
    if (a > h / 2 - tf) return b;
    const double v = a - (h / 2 - tf - r);
    // A channel has a fillet on one side of the web only, so the width grows from 10 mm at v = 0
    // to 20 mm at v = 10, where the flange begins.
    return v > 0 ? tw + r - std::sqrt(std::max(r * r - v * v, 0.0)) : tw;
  };
  const auto depthAt = [&](double y) {
    if (y < tw) return h;
    const double u = y - tw;
    // Both flanges plus two fillets, which shrink from r each at the web face to nothing at u = r.
    return 2 * tf + (u < r ? 2 * (r - std::sqrt(std::max(r * r - (r - u) * (r - u), 0.0))) : 0.0);
  };
  const Strips y = Integrate(widthAt, -h / 2, h / 2, 0.0);
  const Strips z = Integrate(depthAt, 0, b, 0.0);
  Near(p.A, y.A, 1e-5);
  Near(p.A, 3842.92, 1e-5);
  Near(p.Iy, y.I, 1e-5);
  Near(p.Iy, 2.32574e7, 1e-5);
  // The strips are taken about the back of the web, so S squared over A shifts the second moment
  // to the centroid.
  Near(p.Iz, z.I - z.S * z.S / z.A, 1e-5);
}

TEST(StrongAxisProperties, DimensionsThatFormNoSectionAreRefused) {
  TPlateSectionProperties p;
  TAxisProperties a;
  EXPECT_FALSE(IShapeSectionProperties(0, 200, 5.6, 8.5, 12, p));
  EXPECT_FALSE(IShapeSectionProperties(100, 200, 5.6, 100, 12, p));  // flanges fill the height
  EXPECT_FALSE(IShapeSectionProperties(100, 200, 5.6, 8.5, -1, p));
  // Comparisons with NaN are false, so a bare test for h <= 0 would let this height through.
  EXPECT_FALSE(IShapeSectionProperties(100, NAN, 5.6, 8.5, 12, p));
  EXPECT_FALSE(RectHollowSectionProperties(20, 150, 5, 5, p));  // corners fill the width
  EXPECT_FALSE(UShapeSectionProperties(100, 200, 0, 10, 0, p));
  EXPECT_FALSE(AxisProperties(AxisSectionKind::RectangularSolid, {0, 200}, true, false, a));
}

TEST(StrongAxisProperties, UnitConversionByUnitSystem) {
  struct Case {
    bool metric;
    int unit;
    // How many mm or inch based units go into one job unit. Each row is one length ratio to the
    // powers 2, 4 and 3: for 12 that is 144, 20736 and 1728.
    double area, inertia, modulus;
  } cases[] = {
      {true, 1, 1e6, 1e12, 1e9},  {true, 2, 1, 1, 1},          {true, 3, 1e6, 1e12, 1e9},
      {true, 4, 1, 1, 1},         {false, 1, 1, 1, 1},         {false, 2, 144, 20736, 1728},
      {false, 3, 1296, 1679616, 46656}, {false, 4, 1, 1, 1}, {false, 5, 144, 20736, 1728},
      {false, 6, 1296, 1679616, 46656},
  };
  for (const Case& c : cases) {
    TUnitSystem u;
    u.ISO_units = c.metric, u.UnitNo = static_cast<std::uint8_t>(c.unit);
    double a = 1, i = 1, w = 1, w2 = 1;
    ConvertSectionUnits(u, a, i, w);
    ConvertModulusUnit(u, w2);
    Near(a, 1 / c.area, 1e-12);
    Near(i, 1 / c.inertia, 1e-12);
    Near(w, 1 / c.modulus, 1e-12);
    // Both conversion routes must agree to the last bit, hence no tolerance.
    EXPECT_EQ(w, w2);
  }
}

TEST(StrongAxisProperties, RectangleDescription) {
  EXPECT_EQ(RectangleDescription(100, 200), "Rect.(100.0*200.0)");
  // Sizes below 100 are padded with a space to five characters.
  EXPECT_EQ(RectangleDescription(50, 200), "Rect.( 50.0*200.0)");
}

}  // namespace
}  // namespace quorv::ec3_axis_properties_test
