// The section calculator's catalogue values: our property functions against
// hand decompositions (rectangles, quarter-circle fillets and toes, the
// arcs of a cold-formed bend) and against published tables, and the
// committed trees and value table checked against their dimension lists.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "sections/calculator_catalogue.h"
#include "sections/section_catalogue.h"

namespace quorv::calculator_catalogue_test {
namespace {

constexpr double kPi = std::numbers::pi;
const std::filesystem::path kResources = QUORV_RESOURCES_DIR;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A sum of parts, each with its area, centroid and own second moments about
// its centroidal axes parallel to x (ix) and to y (iy); a negative area
// takes material away.
struct Parts {
  double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;  // about the origin
  void Add(double area, double cx, double cy, double ix, double iy) {
    a += area;
    sx += area * cx;
    sy += area * cy;
    ixx += ix + area * cy * cy;
    iyy += iy + area * cx * cx;
  }
  void Rect(double x0, double y0, double x1, double y1, double sign = 1) {
    const double w = x1 - x0, h = y1 - y0;
    Add(sign * w * h, (x0 + x1) / 2, (y0 + y1) / 2, sign * w * h * h * h / 12, sign * h * w * w * w / 12);
  }
  // The square r x r at corner (x0, y0), opening towards (dx, dy), less the
  // quarter disc whose centre is the opposite corner.
  void Spandrel(double x0, double y0, double dx, double dy, double r, double sign) {
    const double area = (1 - kPi / 4) * r * r;
    const double c = r * (10 - 3 * kPi) / (12 - 3 * kPi);
    const double i0 = (1 - 5 * kPi / 16) * r * r * r * r;  // about the corner's own edge
    const double ic = i0 - area * c * c;
    Add(sign * area, x0 + dx * c, y0 + dy * c, sign * ic, sign * ic);
  }
  // A quarter of the ring r..R about (x0, y0), in the quadrant (dx, dy).
  void QuarterRing(double x0, double y0, double dx, double dy, double r, double R) {
    const double area = kPi * (R * R - r * r) / 4;
    const double c = 4 * (R * R * R - r * r * r) / (3 * kPi * (R * R - r * r));
    const double ic = kPi * (R * R * R * R - r * r * r * r) / 16 - area * c * c;
    Add(area, x0 + dx * c, y0 + dy * c, ic, ic);
  }
  double Cx() const { return sx / a; }
  double Cy() const { return sy / a; }
  double Iy() const { return ixx - a * Cy() * Cy(); }  // about the horizontal axis
  double Iz() const { return iyy - a * Cx() * Cx(); }
};

void ExpectClose(const CalculatorSectionValues& v, const Parts& p, double ey, double ez) {
  EXPECT_NEAR(v.area, p.a / 100, 1e-4 * v.area);
  EXPECT_NEAR(v.iy, p.Iy() / 1e4, 1e-4 * v.iy);
  EXPECT_NEAR(v.iz, p.Iz() / 1e4, 1e-4 * v.iz);
  EXPECT_NEAR(v.wy, p.Iy() / ey / 1e3, 1e-4 * v.wy);
  EXPECT_NEAR(v.wz, p.Iz() / ez / 1e3, 1e-4 * v.wz);
  EXPECT_NEAR(v.mass, 0.785 * p.a / 100, 1e-4 * v.mass);
}

TEST(CalculatorSectionValues, AgreeWithHandDecompositions) {
  {  // hot-rolled angle 60x40x6 as two legs, a root fillet and two toes
    const double a = 60, b = 40, t = 6, r1 = 6, r2 = 3;
    Parts p;
    p.Rect(0, 0, b, t);
    p.Rect(0, t, t, a);
    p.Spandrel(t, t, 1, 1, r1, 1);
    p.Spandrel(b, t, -1, -1, r2, -1);
    p.Spandrel(t, a, -1, -1, r2, -1);
    ExpectClose(AngleRecord(b, a, t, r1, r2), p, a - p.Cy(), b - p.Cx());
  }
  {  // tee 50x50x6: flange, stem, root fillets, flange and stem toes
    const double b = 50, h = 50, t = 6;
    Parts p;
    p.Rect(-b / 2, h - t, b / 2, h);
    p.Rect(-t / 2, 0, t / 2, h - t);
    for (double s : {-1.0, 1.0}) {
      p.Spandrel(s * t / 2, h - t, s, -1, t, 1);
      p.Spandrel(s * b / 2, h - t, -s, 1, t / 2, -1);
      p.Spandrel(s * t / 2, 0, -s, 1, t / 4, -1);
    }
    ExpectClose(TeeRecord(b, h, t), p, p.Cy(), b / 2);
  }
  {  // our cold-formed angle 60x40x3: two straight legs and the bend
    const double a = 60, b = 40, t = 3;
    Parts p;
    p.Rect(0, 2 * t, t, a);
    p.Rect(2 * t, 0, b, t);
    p.QuarterRing(2 * t, 2 * t, -1, -1, t, 2 * t);
    ExpectClose(ColdFormedAngleRecord(a, b, t), p, a - p.Cy(), b - p.Cx());
  }
  {  // our cold-formed channel 100x50x4: web, two flanges, two bends
    const double h = 100, b = 50, t = 4;
    Parts p;
    p.Rect(0, -h / 2 + 2 * t, t, h / 2 - 2 * t);
    for (double s : {-1.0, 1.0}) {
      p.Rect(2 * t, s > 0 ? h / 2 - t : -h / 2, b, s > 0 ? h / 2 : -h / 2 + t);
      p.QuarterRing(2 * t, s * (h / 2 - 2 * t), -1, s, t, 2 * t);
    }
    ExpectClose(ColdFormedChannelRecord(h, b, t), p, h / 2, b - p.Cx());
  }
  {  // a channel with sloped flanges, as rectangles and the flanges' wedges (no radii)
    const double h = 100, b = 50, tw = 6, tf = 8.5, slope = 0.08, at = 25;
    // The inner flange face: thickness tf + slope (at - x) from the web back.
    const double t0 = tf + slope * (at - tw), t1 = tf + slope * (at - b);  // at the web face, at the toe
    Parts p;
    p.Rect(0, -h / 2, tw, h / 2);
    for (double s : {-1.0, 1.0}) {
      const double w = b - tw;
      p.Rect(tw, s > 0 ? h / 2 - t1 : -h / 2, b, s > 0 ? h / 2 : -h / 2 + t1);
      // The wedge between t1 and t0: a triangle with its right angle at the toe side.
      const double tri = w * (t0 - t1) / 2, cy = s * (h / 2 - t1 - (t0 - t1) / 3);
      const double ix = w * std::pow(t0 - t1, 3) / 36, iy = (t0 - t1) * std::pow(w, 3) / 36;
      p.Add(tri, tw + w / 3, cy, ix, iy);
    }
    ExpectClose(ChannelRecord(h, b, tw, tf, 0, 0, 8, at), p, h / 2, b - p.Cx());
  }
}

struct Published {
  const char* table;
  CalculatorSectionValues values;
  CalculatorSectionValues expected;  // mass, A, Iy, Iz, Wy, Wz (cm, kg/m)
};

TEST(CalculatorSectionValues, MatchPublishedTablesWithinOneAndAHalfPercent) {
  const Published cases[] = {
      {"UPN 100: \"UPN - Standard Channel\" (DIN 1026-1), EN 10365 UPN table",
       ChannelRecord(100, 50, 6, 8.5, 8.5, 4.5, 8, 25), {10.6, 13.5, 206, 29.3, 41.2, 8.49, 0}},
      {"IPN 200: \"IPN (Seccion bruta)\"", TaperedIRecord(200, 90, 7.5, 11.3, 7.5, 4.5, 14),
       {26.3, 33.5, 2140, 117, 214, 26.0, 0}},
      {"L 50x30x5: \"Dimensions and sectional properties of hot-rolled unequal leg angles\"",
       AngleRecord(30, 50, 5, 5, 2.5), {2.96, 3.78, 9.36, 2.51, 2.86, 1.11, 0}},
      {"L 60x40x6: the same table", AngleRecord(40, 60, 6, 6, 3), {4.46, 5.68, 20.1, 7.12, 5.03, 2.38, 0}},
  };
  for (const Published& c : cases) {
    const CalculatorSectionValues& v = c.values;
    const CalculatorSectionValues& e = c.expected;
    const std::pair<double, double> pairs[] = {{v.mass, e.mass}, {v.area, e.area}, {v.iy, e.iy},
                                               {v.iz, e.iz},     {v.wy, e.wy},     {v.wz, e.wz}};
    for (const auto& [got, want] : pairs) EXPECT_NEAR(got, want, 0.015 * want) << c.table;
  }
  // The rows the calculator's description quotes, from our formulas on their dimensions.
  const CalculatorSectionValues u50 = ChannelRecord(50, 38, 5, 7, 7, 3.5, 8, 19);
  const CalculatorSectionValues l25 = AngleRecord(25, 40, 4, 4, 2);
  const std::pair<double, double> quoted[] = {{u50.area, 7.12}, {u50.iy, 26.4}, {u50.iz, 9.12},
                                              {l25.area, 2.46}, {l25.iy, 3.89}, {l25.iz, 1.16}};
  for (const auto& [got, want] : quoted) EXPECT_NEAR(got, want, 0.02 * want);
  const std::pair<double, double> quotedW[] = {{u50.wy, 10.6}, {u50.wz, 3.75}, {l25.wy, 1.47}, {l25.wz, 0.618}};
  for (const auto& [got, want] : quotedW) EXPECT_NEAR(got, want, 0.03 * want);
}

TEST(CalculatorCatalogueFiles, CommittedFilesAreTheGeneratorsOutput) {
  const auto dims = kResources / "sections" / "dimensions";
  const std::vector<CatalogueFile> files = CalculatorCatalogueFiles(
      ReadAll(kResources / "sections" / "calculator_dimensions.txt"), ReadAll(dims / "ipe.txt"), ReadAll(dims / "he.txt"));
  ASSERT_EQ(files.size(), 10u);
  for (const CatalogueFile& f : files) {
    EXPECT_EQ(ReadAll(kResources / "propcalc" / f.fileName), f.contents) << f.fileName;
    EXPECT_EQ(f.contents.substr(f.contents.size() - 2), "\r\n");
    EXPECT_TRUE(std::all_of(f.contents.begin(), f.contents.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 128; }));
  }
  // The IPE rows are the shipped tables' own values.
  const std::string& table = files.back().contents;
  const SectionLineValues ipe80 = IShapeValues(80, 46, 3.8, 5.2, 5);
  const std::string row = "IPE 80x46\r\n" + CatalogueValue(0.785 * ipe80[0]) + "\r\n" +
                          CatalogueValue(ipe80[0]) + "\r\n" + CatalogueValue(ipe80[1]) + "\r\n" +
                          CatalogueValue(ipe80[4]) + "\r\n" + CatalogueValue(ipe80[2]) + "\r\n" +
                          CatalogueValue(ipe80[5]) + "\r\n";
  EXPECT_NE(table.find(row), std::string::npos);
  EXPECT_EQ(CatalogueValue(26.449), "26.4");
  EXPECT_EQ(CatalogueValue(3.0001), "3");
  EXPECT_EQ(CatalogueValue(0.61849), "0.618");
  EXPECT_EQ(CatalogueValue(2138.7), "2140");
  EXPECT_THROW(CalculatorCatalogueFiles("zz 1", "", ""), DimensionListError);
}

}  // namespace
}  // namespace quorv::calculator_catalogue_test
