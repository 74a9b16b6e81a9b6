// Eurocode 3 section properties against catalogue values and independent
// integrations, and the classes of EN 1993-1-1 Table 5.2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "design/section_ec3.h"
#include "engine2d/frame_generators.h"

namespace quorv::section_ec3_test {
namespace {

constexpr double Pi = std::numbers::pi;
using Kind = EC3SectionKind;

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
  EXPECT_NEAR(actual / expected, 1.0, tolerance) << what << ": " << actual << " vs " << expected;
}

TEST(SectionPropertiesEC3, RolledISectionsAgainstTheCatalogue) {
  struct Row {
    std::string name;
    TEC3Section s;
    // cm4, cm4, cm4, 1e3 cm6, cm3, cm3
    double Iy, Iz, It, Iw, WelZ, WplZ;
  };
  const std::vector<Row> rows{
      {"IPE 300", {Kind::IOrH, 150, 300, 7.1, 10.7, 15}, 8356, 603.8, 20.12, 125.9, 80.50, 125.2},
      {"HEB 200", {Kind::IOrH, 200, 200, 9, 15, 18}, 5696, 2003, 59.28, 171.1, 200.3, 305.8},
  };
  for (const Row& r : rows) {
    TEC3SectionProperties p;
    ASSERT_TRUE(SectionPropertiesEC3(r.s, p)) << r.name;
    ExpectRelative(p.Iy, r.Iy * 1e4, 1e-3, r.name + " Iy");
    ExpectRelative(p.Iz, r.Iz * 1e4, 1e-3, r.name + " Iz");
    ExpectRelative(p.It, r.It * 1e4, 1e-3, r.name + " It");
    ExpectRelative(p.Iw, r.Iw * 1e9, 1e-3, r.name + " Iw");
    ExpectRelative(p.WelZ, r.WelZ * 1e3, 1e-3, r.name + " Wel,z");
    ExpectRelative(p.WplZ, r.WplZ * 1e3, 1e-3, r.name + " Wpl,z");
  }
}

// Area, second moments and the plastic modulus about the axis parallel to
// z that halves the area, by counting cells of `cell` mm: an integration
// of the shape itself, independent of the pieces the routine sums.
struct Integrated {
  double A = 0, Iy = 0, Iz = 0, WplZ = 0, centroidY = 0;
};
Integrated Integrate(double width, double height, double cell,
                     const std::function<bool(double, double)>& inside) {
  const int ny = static_cast<int>(std::lround(width / cell));
  const int nz = static_cast<int>(std::lround(height / cell));
  std::vector<double> column(static_cast<std::size_t>(ny), 0.0);
  Integrated r;
  double sy = 0, sz = 0, syy = 0, szz = 0;
  for (int i = 0; i < ny; ++i)
    for (int j = 0; j < nz; ++j) {
      const double y = (i + 0.5) * cell, z = (j + 0.5) * cell - height / 2;
      if (!inside(y, z)) continue;
      const double a = cell * cell;
      column[static_cast<std::size_t>(i)] += a;
      r.A += a, sy += a * y, sz += a * z, syy += a * y * y, szz += a * z * z;
    }
  r.centroidY = sy / r.A;
  r.Iz = syy - r.A * r.centroidY * r.centroidY;
  r.Iy = szz - sz * sz / r.A;
  double below = 0;
  int k = 0;
  while (below + column[static_cast<std::size_t>(k)] < r.A / 2) below += column[static_cast<std::size_t>(k++)];
  const double axis = (k + (r.A / 2 - below) / column[static_cast<std::size_t>(k)]) * cell;
  for (int i = 0; i < ny; ++i) {
    const double y0 = i * cell, y1 = y0 + cell, density = column[static_cast<std::size_t>(i)] / cell;
    const auto m = [&](double a, double b) { return 0.5 * (b * b - a * a) - axis * (b - a); };
    r.WplZ += y1 <= axis ? -m(y0, y1) * density
              : y0 >= axis ? m(y0, y1) * density
                           : (m(axis, y1) - m(y0, axis)) * density;
  }
  return r;
}

TEST(SectionPropertiesEC3, ChannelWithoutFilletsByHand) {
  // 100 x 200 x 10 x 10: e = (2 b^2 tf + c tw^2) / (2 (2 b tf + c tw)).
  TEC3SectionProperties p;
  ASSERT_TRUE(SectionPropertiesEC3({Kind::UShape, 100, 200, 10, 10, 0}, p));
  const double e = 218000.0 / 7600.0;
  EXPECT_NEAR(e, 28.6842, 1e-4);
  ExpectRelative(p.Iy, 22926666.67, 1e-9, "Iy");
  ExpectRelative(p.Iz, 3600087.72, 1e-8, "Iz");
  ExpectRelative(p.WelZ, 3600087.72 / (100 - e), 1e-8, "Wel,z");
  // About the axis that halves the area, 9.5 from the web back: 200 x 9.5 x
  // 4.75 + 200 x 0.5 x 0.25 + 1800 x 45.5 (the centroidal axis gives 101,719).
  ExpectRelative(p.WplZ, 90950.0, 1e-9, "Wpl,z");
  ExpectRelative(p.It, (2 * 1000 * 95 + 1000 * 190) / 3.0, 1e-12, "It");
  // The thin-walled channel: tf b'^3 h'^2 / 12 (3 b' tf + 2 h' tw) / (6 b' tf + h' tw).
  ExpectRelative(p.Iw, 10 * 95.0 * 95 * 95 * 190 * 190 / 12 * 6650 / 7600, 1e-12, "Iw");
}

TEST(SectionPropertiesEC3, ChannelWithFilletsAgainstAnIntegration) {
  const double b = 100, h = 200, tw = 10, tf = 10, r = 12;
  TEC3SectionProperties p;
  ASSERT_TRUE(SectionPropertiesEC3({Kind::UShape, b, h, tw, tf, r}, p));
  const Integrated s = Integrate(b, h, 0.05, [&](double y, double z) {
    const double az = std::fabs(z);
    if (y <= tw || az >= h / 2 - tf) return true;
    // The fillet between web and flange, outside the circle of radius r.
    const double dy = y - (tw + r), dz = az - (h / 2 - tf - r);
    return y <= tw + r && az >= h / 2 - tf - r && dy * dy + dz * dz >= r * r;
  });
  ExpectRelative(p.Iy, s.Iy, 2e-4, "Iy");
  ExpectRelative(p.Iz, s.Iz, 2e-4, "Iz");
  ExpectRelative(p.WelZ, std::min(s.Iz / s.centroidY, s.Iz / (b - s.centroidY)), 2e-4, "Wel,z");
  ExpectRelative(p.WplZ, s.WplZ, 2e-4, "Wpl,z");
}

TEST(SectionPropertiesEC3, RectangularHollowSections) {
  // SHS 100 x 100 x 4 of EN 10219-2 (inner radius t, outer 2 t): I 226
  // cm4, Wel 45.3 cm3, Wpl 53.3 cm3.
  TEC3SectionProperties p;
  ASSERT_TRUE(SectionPropertiesEC3({Kind::RectangularHollow, 100, 100, 4, 0, 4}, p));
  ExpectRelative(p.Iy, 226e4, 1e-2, "Iy");
  ExpectRelative(p.Iz, 226e4, 1e-2, "Iz");
  ExpectRelative(p.WelZ, 45.3e3, 1e-2, "Wel,z");
  ExpectRelative(p.WplZ, 53.3e3, 1e-2, "Wpl,z");
  EXPECT_EQ(p.Iw, 0.0);
  // EN 10219-2: It = t^3 p / 3 + 2 K Ah with the mean corner radius 1.5 t.
  const double per = 2 * (96.0 + 96.0) - 2 * 6 * (4 - Pi), Ah = 96.0 * 96 - 36 * (4 - Pi);
  ExpectRelative(p.It, 64 * per / 3 + 4 * 4 * Ah * Ah / per, 1e-12, "It");

  // 200 x 100 x 10, inner radius 0: the box less, at each corner, the
  // square t x t that the outer quarter disc of radius t leaves out.
  const double b = 100, h = 200, t = 10;
  ASSERT_TRUE(SectionPropertiesEC3({Kind::RectangularHollow, b, h, t, 0, 0}, p));
  const double box = (b * h * h * h - (b - 2 * t) * (h - 2 * t) * (h - 2 * t) * (h - 2 * t)) / 12;
  const double d = 4 * t / (3 * Pi), quarter = Pi * t * t / 4;
  const double own = (Pi / 16 - 4 / (9 * Pi)) * t * t * t * t;
  const auto corner = [&](double half) {
    const double square = t * t * t * t / 12 + t * t * (half - t / 2) * (half - t / 2);
    const double disc = own + quarter * (half - t + d) * (half - t + d);
    return 4 * (square - disc);
  };
  ExpectRelative(p.Iy, box - corner(h / 2), 1e-12, "Iy");
  ExpectRelative(p.Iz, (h * b * b * b - (h - 2 * t) * (b - 2 * t) * (b - 2 * t) * (b - 2 * t)) / 12 -
                           corner(b / 2),
                 1e-12, "Iz");
  ExpectRelative(p.WelZ, p.Iz / 50, 1e-12, "Wel,z");
}

TEST(SectionPropertiesEC3, SolidRectangleAndSectionsWithoutProperties) {
  TEC3SectionProperties p;
  ASSERT_TRUE(SectionPropertiesEC3({Kind::RectangularSolid, 100, 200}, p));
  EXPECT_DOUBLE_EQ(p.Iy, 100 * 200.0 * 200 * 200 / 12);
  EXPECT_DOUBLE_EQ(p.Iz, 200 * 100.0 * 100 * 100 / 12);
  // pi a^3 c^3 / (a^2 + c^2), a = 100, c = 50.
  EXPECT_DOUBLE_EQ(p.It, Pi * 1e6 * 125000 / 12500);
  EXPECT_DOUBLE_EQ(p.WelZ, 100 * 100 * 200 / 6.0);
  EXPECT_DOUBLE_EQ(p.WplZ, 1.5 * p.WelZ);
  EXPECT_EQ(p.Iw, 0.0);

  const std::vector<std::pair<std::string, TEC3Section>> none{
      {"circular hollow", {Kind::CircularHollow, 0, 0, 5}},
      {"no kind", {Kind::None, 100, 200, 10, 10, 0}},
      {"I without web", {Kind::IOrH, 150, 300, 0, 10, 15}},
      {"I with negative radius", {Kind::IOrH, 150, 300, 7, 10, -1}},
      {"I flanges meeting", {Kind::IOrH, 150, 300, 7, 150, 0}},
      {"U without width", {Kind::UShape, 0, 200, 10, 10, 0}},
      {"RHS walls meeting", {Kind::RectangularHollow, 100, 100, 50, 0, 0}},
      {"RHS without wall", {Kind::RectangularHollow, 100, 100, 0, 0, 0}},
      {"solid without height", {Kind::RectangularSolid, 100, 0}},
  };
  for (const auto& [what, s] : none) {
    TEC3SectionProperties q{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(SectionPropertiesEC3(s, q)) << what;
    EXPECT_EQ(q.Iy, 1.0) << what;
    // A circular section has a class, though no properties.
    if (s.Kind != Kind::CircularHollow) {
      EXPECT_EQ(SectionClassEC3(s, {0, 1e6, -100, 100, 235, 235, 1e-6, 1000}), 0) << what;
    }
  }
}

TEST(SectionPropertiesEC3, SectionOfBeamTakesTheFirstFlagInOrder) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(1, 0);
  f.Beam(1, 2);
  Job j = f.Build();
  TEC3Section s = EC3SectionOfBeam(j, 1);
  EXPECT_EQ(s.Kind, Kind::None);
  auto& p = j.BeamProps;
  p.EC3SectionTypeFlags.RectangularSolid = {true};
  p.EC3SectionTypeFlags.UShape = {true};
  p.EC3SectionDimensions.U1 = {100}, p.EC3SectionDimensions.U2 = {200};
  p.EC3SectionDimensions.U3 = {10}, p.EC3SectionDimensions.U4 = {12};
  p.EC3SectionDimensions.U5 = {5};
  p.EC3StrongAxisFlags.UShape = {false};
  s = EC3SectionOfBeam(j, 1);
  EXPECT_EQ(s.Kind, Kind::UShape);
  EXPECT_EQ(s.B, 100);
  EXPECT_EQ(s.H, 200);
  EXPECT_EQ(s.Tw, 10);
  EXPECT_EQ(s.Tf, 12);
  EXPECT_EQ(s.R, 5);
  EXPECT_FALSE(s.StrongAxis);
  EXPECT_EQ(EC3SectionOfBeam(j, 2).Kind, Kind::None);
}

TEST(SectionClassEC3, TableFivePointTwo) {
  const double fy235 = 235, fy355 = 355;
  // I sections with flanges of class 1 (c / tf 3.5): the web decides.
  const auto web = [](double ratio, double tw = 10) {
    return TEC3Section{Kind::IOrH, 100, ratio * tw + 40, tw, 10, 10};
  };
  const auto input = [](double N, double M, double top, double bottom, double fy) {
    return TEC3ClassInput{N, M, top, bottom, fy, fy, 1e-12 * std::max(std::fabs(N), std::fabs(M)),
                          0.0};
  };
  const double nw100 = 1000 * 10 * 235.0;  // c tw fy of the web of c / tw 100
  struct Row {
    std::string what;
    TEC3Section s;
    TEC3ClassInput in;
    int cls;
  };
  const std::vector<Row> rows{
      {"bending, c/tw 50", web(50), input(0, 1e8, -200, 200, fy235), 1},
      {"bending, c/tw 124", web(124), input(0, 1e8, -200, 200, fy235), 3},
      {"bending, c/tw 125", web(125), input(0, 1e8, -200, 200, fy235), 4},
      {"compression, c/tw 40, S235", web(40), input(-1e5, 0, -50, -50, fy235), 3},
      {"compression, c/tw 40, S355", web(40), input(-1e5, 0, -50, -50, fy355), 4},
      {"tension, slender web", web(200), input(1e5, 0, 50, 50, fy235), 1},
      // With bending and a little compression or tension the web is near
      // pure bending (alpha 0.505 and 0.495), not class 1 as |N| / Nw would make it.
      {"bending with N -0.01 Nw", web(100), input(-0.01 * nw100, 1e8, -235, 220, fy235), 3},
      {"bending with N +0.01 Nw", web(100), input(0.01 * nw100, 1e8, -200, 230, fy235), 3},
      // alpha 0.75: 396 / 8.75 = 45.26 and 456 / 8.75 = 52.11.
      {"alpha 0.75, c/tw 45", web(45), input(-0.5 * 450 * 10 * 235, 1e8, -235, 100, fy235), 1},
      {"alpha 0.75, c/tw 46", web(46), input(-0.5 * 460 * 10 * 235, 1e8, -235, 100, fy235), 2},
      {"alpha 0.75, c/tw 52", web(52), input(-0.5 * 520 * 10 * 235, 1e8, -235, 100, fy235), 2},
      // The whole web in tension (alpha 0).
      {"tension with bending", web(200), input(2 * 2000 * 10 * 235.0, 1e8, 10, 300, fy235), 1},
      // IPE 400 in S355 under heavy compression with some bending: c / tw
      // 38.49 above 42 eps / (0.67 + 0.33 psi) = 37.41 for psi 0.738.
      {"IPE 400, S355, N and M", {Kind::IOrH, 180, 400, 8.6, 13.5, 21},
       input(-0.8 * 331 * 8.6 * 355, 1e7, -355, -262, fy355), 4},
      // psi is the ratio of the stresses at the ends of c, whatever their
      // level. The IPE 400 under N -808.4 kN and My 10 kNm (sigma N -95.7,
      // My / Wel 8.65): -102.8 and -88.5 at the ends of c, psi 0.861, limit
      // 42 eps / 0.954 = 35.8 below 38.49.
      {"IPE 400, S355, low stresses", {Kind::IOrH, 180, 400, 8.6, 13.5, 21},
       input(-0.8 * 331 * 8.6 * 355, 1e7, -104.3, -87.0, fy355), 4},
      // c/tw 100 in bending with N -0.01 Nw at a third of fy: -96.3 and 90.3
      // at the ends of c, psi -0.938, limit 42 eps / 0.3605 = 116.5.
      {"bending with N -0.01 Nw, low stresses", web(100), input(-0.01 * nw100, 3e7, -100, 94, fy235),
       3},
      // The flange: c / tf 9.5 is class 2; about the weak axis the web counts as class 1.
      {"I about its weak axis", {Kind::IOrH, 195, 2020, 5, 10, 0, false},
       input(-1e5, 1e8, -200, 100, fy235), 2},
      {"I flange c/tf 14.5", {Kind::IOrH, 295, 300, 5, 10, 0}, input(0, 1e8, -200, 200, fy235), 4},
      // Hollow and channel sections under pure compression: the compression limits.
      {"RHS, c/t 35", {Kind::RectangularHollow, 195, 195, 5, 0, 5}, input(-1e5, 0, -50, -50, fy235),
       2},
      {"U, web c/tw 40", {Kind::UShape, 60, 430, 10, 10, 5}, input(-1e5, 0, -50, -50, fy235), 3},
      {"U, flange c/tf 11", {Kind::UShape, 125, 100, 10, 10, 5}, input(0, 0, 0, 0, fy235), 3},
      // d = t + A / (pi t) = 300: d / t 60 above 90 x 235 / 355 = 59.58.
      {"CHS d/t 60, S355", {Kind::CircularHollow, 0, 0, 5},
       {-1e5, 0, -50, -50, fy355, fy355, 0, Pi * 5 * 295}, 4},
      {"CHS d/t 60, S235", {Kind::CircularHollow, 0, 0, 5},
       {-1e5, 0, -50, -50, fy235, fy235, 0, Pi * 5 * 295}, 2},
      {"solid rectangle", {Kind::RectangularSolid, 10, 1000}, input(-1e5, 1e8, -200, 200, fy235), 1},
      {"no yield stress", web(50), input(0, 1e8, -200, 200, 0), 0},
      {"CHS without area", {Kind::CircularHollow, 0, 0, 5}, {-1e5, 0, -50, -50, fy235, fy235, 0, 0},
       0},
  };
  for (const Row& r : rows) EXPECT_EQ(SectionClassEC3(r.s, r.in), r.cls) << r.what;
}

TEST(SectionClassEC3, ImperialYieldStressGivesTheMetricClass) {
  // epsilon = sqrt(235 / fy) takes fy in N/mm2: S235 and S355 entered in
  // lb/in2 class a web as in a metric job.
  const double psi = 1.0 / 0.006894757293168361;
  const auto web = [](double ratio) {
    return TEC3Section{Kind::IOrH, 100, ratio * 10 + 40, 10, 10, 10};
  };
  struct Row {
    std::string what;
    double ratio, N, M, fy;
    int cls;
  };
  const std::vector<Row> rows{{"bending, c/tw 50, S235", 50, 0, 1e8, 235, 1},
                              {"compression, c/tw 40, S235", 40, -1e5, 0, 235, 3},
                              {"compression, c/tw 40, S355", 40, -1e5, 0, 355, 4}};
  for (const Row& r : rows)
    for (const bool imperial : {false, true}) {
      const double fy = imperial ? r.fy * psi : r.fy;
      TEC3ClassInput in{r.N, r.M, -fy, fy, fy, fy, 0.0, 0.0};
      in.Imperial = imperial;
      EXPECT_EQ(SectionClassEC3(web(r.ratio), in), r.cls)
          << r.what << (imperial ? ", lb/in2" : "");
    }
}

}  // namespace
}  // namespace quorv::section_ec3_test
