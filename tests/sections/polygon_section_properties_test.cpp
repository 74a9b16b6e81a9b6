// Polygon section properties against closed forms: rectangles, an I section,
// a hollow rectangle, a tube drawn as two regular polygons, a turned
// rectangle and the angles, with the two messages that stop a calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "sections/polygon_section_properties.h"

namespace quorv::polygon_section_properties_test {
namespace {

using Points = std::initializer_list<PolygonPoint>;

// The store as the input window leaves it: closed by repeating point 1.
PolygonSection Section(Points outline, std::initializer_list<Points> holes = {}) {
  PolygonSection s;
  int n = 0;
  // The index is raised before it is used, so the first point lands at 1 and n ends as the number
  // of points stored.
  for (const PolygonPoint& p : outline) s.Store.PolygonPoints[++n] = p;
  s.Store.PolygonPoints[++n] = *outline.begin();
  s.Store.PolygonPointCount = n;
  int h = 0;
  for (const Points& hole : holes) {
    ++h;
    int k = 0;
    for (const PolygonPoint& p : hole) s.Store.PolygonHoles[h][++k] = p;
    // A hole of fewer than three points encloses nothing and is left open. From three points on,
    // the first is repeated, and the count stored below includes it.
    if (k >= 3) s.Store.PolygonHoles[h][++k] = *hole.begin();
    s.Store.PolygonHoleCounts[h] = k;
  }
  return s;
}

// For sections that must succeed. The section is passed by value, so the caller's own stays as it
// was; a test that needs the working polygons or the shift has to call CalculateSection itself.
PolygonSectionResults Calculated(PolygonSection s) {
  RecordingUserInterface ui;
  CalculateSection(s, ui);
  EXPECT_FALSE(s.PolygonError);
  EXPECT_TRUE(ui.events.empty());
  return s.Results;
}

// The allowed error grows with the expected value: for 0.02 and 1e-7 it is 2e-9. The fixed 1e-15
// keeps the check usable for an expected value at or near zero, where a relative margin would
// shrink to nothing.
void ExpectRel(double actual, double expected, double rel = 1e-7) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * rel + 1e-15) << "expected " << expected;
}

// Moment about an axis through the centroid, turned by the given angle from the X axis. At
// PolygonAngle it must equal I1, which ties the sign of the angle to that of Ixyc. For the turned
// rectangle below at 30 degrees: 2.1875e-5 + 1.3542e-5 - 1.8750e-5 = 1.6667e-5, which is its I1.
double MomentAbout(const PolygonSectionResults& r, double degrees) {
  const double t = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(t), s = std::sin(t);
  return r.PolygonIxc * c * c + r.PolygonIyc * s * s - 2.0 * r.PolygonIxyc * s * c;
}

// b = 0.1 wide, h = 0.2 high: b h^3/12, h b^3/12, b h^2/6, h b^2/6.
void ExpectRectangleAboutCentroid(const PolygonSectionResults& r) {
  ExpectRel(r.PolygonArea, 0.02);
  ExpectRel(r.PolygonI1, 0.1 * 0.008 / 12);
  ExpectRel(r.PolygonIxc, 0.1 * 0.008 / 12);
  ExpectRel(r.PolygonI2, 0.2 * 0.001 / 12);
  EXPECT_NEAR(r.PolygonIxyc, 0.0, 1e-18);
  // For a section symmetric about both axes the product moment is only rounding noise. The angle
  // must then be exactly 0, not an arctangent of that noise, hence the exact comparison.
  EXPECT_TRUE(r.PolygonAxesCoincide);
  EXPECT_EQ(r.PolygonAngle, 0.0);
  ExpectRel(r.PolygonTop, 0.1);
  // Distances from the centroid carry a sign, so bottom and left are negative, while the moduli at
  // those sides stay positive.
  ExpectRel(r.PolygonBottom, -0.1);
  ExpectRel(r.PolygonLeft, -0.05);
  ExpectRel(r.PolygonRight, 0.05);
  ExpectRel(r.PolygonW1Top, 0.1 * 0.04 / 6);
  ExpectRel(r.PolygonW1Bottom, 0.1 * 0.04 / 6);
  ExpectRel(r.PolygonW2Left, 0.2 * 0.01 / 6);
  ExpectRel(r.PolygonW2Right, 0.2 * 0.01 / 6);
}

TEST(PolygonRectangle, AnyDirectionAndStartGiveTheClosedForms) {
  // The same rectangle numbered counterclockwise, clockwise, and counterclockwise from the
  // opposite corner. The signed area changes sign with the direction, so the results must not
  // depend on it.
  for (const auto& outline : {Points{{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}},
                              Points{{0, 0}, {0, 0.2}, {0.1, 0.2}, {0.1, 0}},
                              Points{{0.1, 0.2}, {0, 0.2}, {0, 0}, {0.1, 0}}}) {
    const PolygonSectionResults r = Calculated(Section(outline));
    ExpectRectangleAboutCentroid(r);
    // The centroid is stored in shifted coordinates; adding the shift gives it in the coordinates
    // as entered.
    ExpectRel(r.PolygonCentroidX + r.SectionValue, 0.05);
    ExpectRel(r.PolygonCentroidY + r.SectionValueY, 0.1);
    ExpectRel(r.PolygonSx, 0.002);
    ExpectRel(r.PolygonSy, 0.001);
    // These are about the axes through the origin, which here run along two sides: b h^3 / 3, h
    // b^3 / 3 and b^2 h^2 / 4, in place of the twelfths that hold about the centroid.
    ExpectRel(r.PolygonIxx0, 0.1 * 0.008 / 3);
    ExpectRel(r.PolygonIyy0, 0.2 * 0.001 / 3);
    ExpectRel(r.PolygonIxy0, 0.01 * 0.04 / 4);
  }
}

TEST(PolygonRectangle, MovedToNegativeCoordinatesShiftsAndAddsTheShiftBack) {
  PolygonSection s = Section({{-1, -2}, {-0.9, -2}, {-0.9, -1.8}, {-1, -1.8}});
  RecordingUserInterface ui;
  CalculateSection(s, ui);
  ASSERT_FALSE(s.PolygonError);
  const PolygonSectionResults& r = s.Results;
  // The shift is the smallest coordinate in each direction. Taking it off brings the lower left
  // corner to the origin, so the working points have no negative coordinates.
  EXPECT_EQ(r.SectionValue, -1.0);
  EXPECT_EQ(r.SectionValueY, -2.0);
  for (int i = 1; i <= s.Work.PolygonWorkCount; ++i) {
    EXPECT_GE(s.Work.PolygonWorkPoints[i].X, 0.0);
    EXPECT_GE(s.Work.PolygonWorkPoints[i].Y, 0.0);
  }
  ExpectRectangleAboutCentroid(r);
  ExpectRel(r.PolygonCentroidX + r.SectionValue, -0.95);
  ExpectRel(r.PolygonCentroidY + r.SectionValueY, -1.9);
  // Parallel axes: I0 = Ic + A d^2.
  ExpectRel(r.PolygonSx, -0.038);
  // The shift must be added back for these values. With A = 0.02 and the centroid at (-0.95,
  // -1.9), Sy is 0.02 * -0.95 = -0.019. Ixx0 is 0.0000667 + 0.02 * 3.61 = 0.0722667, and Ixy0 is
  // 0.02 * 0.95 * 1.9 = 0.0361, positive because both distances are negative.
  ExpectRel(r.PolygonSy, -0.019);
  ExpectRel(r.PolygonIxx0, 0.0722667, 1e-6);
  ExpectRel(r.PolygonIyy0, 0.0180667, 1e-5);
  ExpectRel(r.PolygonIxy0, 0.0361);
}

TEST(PolygonPrepare, OutlineStartsAtItsFirstTopPointAndClosesThere) {
  // Two points share the largest Y: the first of them (point 3) leads.
  PolygonSection s = Section({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  PrepareSectionPolygons(s);
  const PolygonSectionWork& w = s.Work;
  ASSERT_EQ(w.PolygonWorkCount, 5);
  // The entered points in the order 3, 4, 1, 2, 3. The old closing point is dropped and the new
  // first point repeated, so the count stays 5.
  const PolygonPoint expected[] = {{2, 1}, {0, 1}, {0, 0}, {2, 0}, {2, 1}};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(w.PolygonWorkPoints[i], expected[i - 1]) << i;
  // The store keeps the points as entered.
  EXPECT_EQ(s.Store.PolygonPoints[1], (PolygonPoint{0, 0}));
}

TEST(PolygonShapes, TheClosedFormsOfDrawnSections) {
  // I section h 200, b 100, tw 5.6, tf 8.5, no root radii.
  const double h = 200, b = 100, tw = 5.6, tf = 8.5, xw = (b - tw) / 2;
  const PolygonSectionResults i = Calculated(Section(
      {{0, 0}, {b, 0}, {b, tf}, {b - xw, tf}, {b - xw, h - tf}, {b, h - tf}, {b, h}, {0, h},
       {0, h - tf}, {xw, h - tf}, {xw, tf}, {0, tf}}));
  // Two flanges of 100 * 8.5 and a web of 183 * 5.6 give 1700 + 1024.8. The moduli below are the
  // moments divided by the edge distances 100 and 50.
  ExpectRel(i.PolygonArea, 2724.8);
  ExpectRel(i.PolygonI1, 1.8455902e7);
  ExpectRel(i.PolygonI2, 1.4193448e6);
  ExpectRel(i.PolygonW1Top, 1.8455902e5);
  ExpectRel(i.PolygonW2Left, 2.8386896e4);
  EXPECT_EQ(i.PolygonAngle, 0.0);

  // Hollow rectangle 50 x 100, wall 5: the hole numbered either way.
  for (const auto& hole : {Points{{5, 5}, {45, 5}, {45, 95}, {5, 95}},
                           Points{{5, 5}, {5, 95}, {45, 95}, {45, 5}}}) {
    // A hole is taken off whichever way it is numbered: 5000 - 3600 = 1400. If its direction
    // decided the sign, one of the two cases would add it instead.
    const PolygonSectionResults r =
        Calculated(Section({{0, 0}, {50, 0}, {50, 100}, {0, 100}}, {hole}));
    ExpectRel(r.PolygonArea, 1400);
    ExpectRel(r.PolygonI1, (50 * 1e6 - 40 * 729000.0) / 12);
    ExpectRel(r.PolygonI2, (100 * 125000.0 - 90 * 64000.0) / 12);
    ExpectRel(r.PolygonW1Top, 3.4733333e4);
    ExpectRel(r.PolygonW2Right, 2.2466667e4);
  }
}

TEST(PolygonShapes, TubeAsTwoRegularPolygonsHasNoNoiseAngle) {
  PolygonSection s;
  const int n = 40;
  const auto ring = [&](PolygonPoint* p, double radius) {
    for (int k = 0; k <= n; ++k) {
      // The remainder makes the last point use the angle 0 again, so it equals the first to the
      // last bit. The cosine and sine of a full turn could differ from it by rounding, and the
      // ring would not close exactly.
      const double t = 2 * std::numbers::pi * (k % n) / n;
      p[k + 1] = {100 + radius * std::cos(t), 100 + radius * std::sin(t)};
    }
  };
  ring(s.Store.PolygonPoints.data(), 84.15);
  // 40 sides take 41 points with the closing one, which also fits within the 50 points of a hole.
  s.Store.PolygonPointCount = n + 1;
  ring(s.Store.PolygonHoles[1].data(), 76.15);
  s.Store.PolygonHoleCounts[1] = n + 1;
  const PolygonSectionResults r = Calculated(s);
  // Regular polygon: A = n/2 R^2 sin(2 pi/n), I = n/24 R^4 sin(2 pi/n)(2 + cos(2 pi/n)).
  ExpectRel(r.PolygonArea, 4012.2312, 1e-7);
  ExpectRel(r.PolygonI1, 1.2866410e7, 1e-7);
  ExpectRel(r.PolygonI2, 1.2866410e7, 1e-7);
  EXPECT_TRUE(r.PolygonAxesCoincide);
  EXPECT_EQ(r.PolygonAngle, 0.0);
  // 40 is divisible by 4, so the polygon has corners exactly above, below, left and right of the
  // centre. The edge distance is therefore the full radius 84.15.
  ExpectRel(r.PolygonW1Top, r.PolygonI1 / 84.15, 1e-9);
  ExpectRel(r.PolygonW2Left, r.PolygonI2 / 84.15, 1e-9);
}

TEST(PolygonShapes, TurnedRectangleFollowsMohrsCircle) {
  // The rectangle of 0.1 by 0.2 with its long side at 30 degrees to the X axis. Its corners are
  // given to about nine digits, which is why the checks allow 1e-6.
  const PolygonSectionResults r = Calculated(Section(
      {{0, 0}, {0.173205081, 0.1}, {0.123205081, 0.18660254}, {-0.05, 0.08660254}}));
  ExpectRel(r.PolygonIxc, 2.9166667e-5, 1e-6);
  ExpectRel(r.PolygonIyc, 5.4166667e-5, 1e-6);
  ExpectRel(r.PolygonIxyc, 2.1650635e-5, 1e-6);
  // Mohr's circle has its centre at 4.1667e-5 and a radius of 2.5e-5, the root of 1.25e-5 squared
  // plus 2.1651e-5 squared. That gives 1.6667e-5 and 6.6667e-5. I1 is the smaller one here: it
  // belongs to the axis at PolygonAngle, which runs along the long side, and is not by definition
  // the largest moment.
  ExpectRel(r.PolygonI1, 1.6666667e-5, 1e-6);
  ExpectRel(r.PolygonI2, 6.6666667e-5, 1e-6);
  EXPECT_NEAR(r.PolygonAngle, 30.0, 1e-5);
  ExpectRel(r.PolygonTop, 0.05, 1e-6);
  ExpectRel(r.PolygonBottom, -0.05, 1e-6);
  ExpectRel(r.PolygonLeft, -0.1, 1e-6);
  ExpectRel(r.PolygonRight, 0.1, 1e-6);
  ExpectRel(r.PolygonW1Top, 3.3333333e-4, 1e-6);
  ExpectRel(r.PolygonW2Left, 6.6666667e-4, 1e-6);
}

TEST(PolygonShapes, AnglesAndTheirMirrorImage) {
  struct Case {
    double mirror;
    double angle;
  };
  // Mirroring the X coordinates turns the sign of Ixyc and of the angle; the area, the moments and
  // the height of the centroid must stay as they are. The mirrored points also run round the other
  // way and need a shift in X.
  for (const Case c : {Case{1.0, -32.047}, Case{-1.0, 32.047}}) {
    const double m = c.mirror;
    const PolygonSectionResults r = Calculated(
        Section({{0, 0}, {m * 10, 0}, {m * 10, 1}, {m * 1, 1}, {m * 1, 8}, {0, 8}}));
    ExpectRel(r.PolygonArea, 17);
    // In the mirror image the centroid lies at -3.147, so only its distance from the Y axis is
    // compared.
    EXPECT_NEAR(std::abs(r.PolygonCentroidX + r.SectionValue), 3.147, 5e-4);
    EXPECT_NEAR(r.PolygonCentroidY + r.SectionValueY, 2.147, 5e-4);
    EXPECT_NEAR(r.PolygonIxc, 95.299, 5e-4);
    EXPECT_NEAR(r.PolygonIyc, 167.299, 5e-4);
    EXPECT_NEAR(r.PolygonIxyc, m * -74.118, 5e-4);
    EXPECT_NEAR(r.PolygonI1, 48.901, 5e-4);
    EXPECT_NEAR(r.PolygonI2, 213.697, 5e-4);
    EXPECT_NEAR(r.PolygonAngle, c.angle, 5e-4);
    EXPECT_NEAR(MomentAbout(r, r.PolygonAngle), r.PolygonI1, 1e-9);
  }
  // The equal-leg angle takes the tie branch in one unit and the arctangent
  // in the other; the moment about the axis at alfa is I1 in both.
  for (const double unit : {1.0, 1e-3}) {
    const double t = 10 * unit, a = 100 * unit;
    const PolygonSectionResults r =
        Calculated(Section({{0, 0}, {a, 0}, {a, t}, {t, t}, {t, a}, {0, a}}));
    // Second moments grow with the fourth power of the length unit, so with 1e-3 the expected
    // values shrink by 1e-12.
    const double u4 = unit * unit * unit * unit;
    // Which of the two moments is called I1 can differ between the branches, as can the sign of
    // the angle. The test therefore compares the larger, the smaller and the size of the angle,
    // and leaves the pairing to the moment about the axis below.
    EXPECT_NEAR(std::max(r.PolygonI1, r.PolygonI2), 2.8658333e6 * u4, 1e-7 * 2.8658333e6 * u4);
    EXPECT_NEAR(std::min(r.PolygonI1, r.PolygonI2), 7.3425439e5 * u4, 1e-7 * 7.3425439e5 * u4);
    EXPECT_NEAR(std::abs(r.PolygonAngle), 45.0, 1e-6);
    EXPECT_NEAR(MomentAbout(r, r.PolygonAngle), r.PolygonI1, 1e-9 * r.PolygonI2);
  }
}

TEST(PolygonErrors, MessagesStopTheCalculation) {
  ScopedSettings keep;
  // Switched on so that the beeps can be counted: the message about an unrealistic section sounds
  // once, the one about the area does not sound even with the setting on.
  AppSettings().SoundOnWarnings = true;
  struct Case {
    const char* what;
    PolygonSection section;
    int text;
    int beeps;
  };
  const Points square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // Two cases end with no area: the hole removes the whole square, or the three points lie on one
  // line. The other two end as unrealistic although an area remains, one through a crossing
  // outline and one through a hole with a corner at X = -1, outside the square that begins at 0.
  Case cases[] = {
      {"hole as large as the outline", Section(square, {square}), TextPolygonAreaNotPositive, 0},
      {"self-crossing outline", Section({{3, 3}, {4, 6}, {6, 0}, {5, 3}, {2, 5}}),
       TextPolygonUnrealistic, 1},
      {"hole reaching left of the outline", Section(square, {{{-1, 1}, {2, 1}, {2, 2}}}),
       TextPolygonUnrealistic, 1},
      {"degenerate outline", Section({{0, 0}, {1, 0}, {2, 0}}), TextPolygonAreaNotPositive, 0},
  };
  // Taken by reference, because the calculation writes its error flag and results into the
  // section.
  for (Case& c : cases) {
    RecordingUserInterface ui;
    CalculateSection(c.section, ui);
    EXPECT_TRUE(c.section.PolygonError) << c.what;
    ASSERT_EQ(ui.events.size(), 1u) << c.what;
    EXPECT_EQ(ui.events[0].textNo, c.text) << c.what;
    EXPECT_EQ(ui.events[0].kind, MessageKind::Error) << c.what;
    EXPECT_EQ(ui.beeps, c.beeps) << c.what;
    const PolygonSectionResults& r = c.section.Results;
    // A zero area must not be divided by, so even after a refused calculation these results are
    // ordinary numbers and not infinite or undefined.
    for (double v : {r.PolygonArea, r.PolygonCentroidX, r.PolygonCentroidY, r.PolygonIxc,
                     r.PolygonIyc, r.PolygonI1, r.PolygonW1Top})
      EXPECT_TRUE(std::isfinite(v)) << c.what;
  }
}

TEST(PolygonErrors, SelfCrossingOutlineHasUnitAreaButANegativeMoment) {
  PolygonSection s = Section({{3, 3}, {4, 6}, {6, 0}, {5, 3}, {2, 5}});
  RecordingUserInterface ui;
  CalculateSection(s, ui);
  // The cross products of the sides are 6, -36, 18, 19 and -9, together -2, so the area is 1. A
  // check on the area alone would accept this outline; only the negative moment gives the crossing
  // away.
  EXPECT_NEAR(s.Results.PolygonArea, 1.0, 1e-12);
  EXPECT_LT(std::min(s.Results.PolygonIxc, s.Results.PolygonIyc), 0.0);
}

TEST(PolygonHoles, HoleOfTwoPointsTakesNoPart) {
  PolygonSection s = Section({{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}});
  // The two points lie well inside the rectangle, and holes 1 and 2 stay empty. The results must
  // be those of the solid rectangle, so a hole with fewer than three points is skipped wherever it
  // stands in the list.
  s.Store.PolygonHoles[3][1] = {0.02, 0.02};
  s.Store.PolygonHoles[3][2] = {0.08, 0.08};
  s.Store.PolygonHoleCounts[3] = 2;
  ExpectRectangleAboutCentroid(Calculated(s));
}

}  // namespace
}  // namespace quorv::polygon_section_properties_test
