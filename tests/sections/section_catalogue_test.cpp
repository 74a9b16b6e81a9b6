// The shipped section tables: the properties our formulas give from the
// published dimensions, checked against the published catalogue values, and
// the committed tables checked against their dimension lists.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <vector>

#include "model/job.h"
#include "model/recording_user_interface.h"
#include "sections/section_catalogue.h"
#include "sections/section_table.h"

namespace quorv::section_catalogue_test {
namespace {

const std::filesystem::path kResources = QUORV_RESOURCES_DIR "/sections";

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void ExpectWithin(double actual, double published, double tolerance, const std::string& what) {
  EXPECT_NEAR(actual / published, 1.0, tolerance) << what << ": " << actual << " vs " << published;
}

// Published catalogue values (EN 10365 sections as tabulated by the steel
// producers' section tables): A cm2, Iy, Iz, It cm4, Wel,y, Wpl,y, Wpl,z cm3,
// Iw in 10^3 cm6.
TEST(SectionCatalogue, RolledSectionsMatchPublishedValues) {
  struct Case {
    const char* name;
    double h, b, tw, tf, r;
    double A, Iy, Iz, It, Wy, Wply, Wplz, Iw;
  };
  const Case cases[] = {
      {"IPE 200", 200, 100, 5.6, 8.5, 12, 28.48, 1943, 142.4, 6.98, 194.3, 220.6, 44.61, 12.99},
      {"IPE 300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 603.8, 20.12, 557.1, 628.4, 125.2, 125.9},
      {"HE 200 B", 200, 200, 9, 15, 18, 78.08, 5696, 2003, 59.28, 569.6, 642.5, 305.8, 171.1},
      {"HE 300 A", 290, 300, 8.5, 14, 27, 112.5, 18260, 6310, 85.17, 1260, 1383, 641.2, 1200},
      {"HE 200 A", 190, 200, 6.5, 10, 18, 53.83, 3692, 1336, 20.98, 388.6, 429.5, 203.8, 108.0},
  };
  for (const Case& c : cases) {
    const SectionLineValues v = IShapeValues(c.h, c.b, c.tw, c.tf, c.r);
    ASSERT_EQ(v.size(), 14u);
    const std::string n = c.name;
    ExpectWithin(v[ValA], c.A, 0.002, n + " A");
    ExpectWithin(v[ValIy], c.Iy, 0.002, n + " Iy");
    ExpectWithin(v[ValIz], c.Iz, 0.002, n + " Iz");
    ExpectWithin(v[ValIt], c.It, 0.002, n + " It");
    ExpectWithin(v[ValWy], c.Wy, 0.002, n + " Wel,y");
    ExpectWithin(v[ValWplY], c.Wply, 0.002, n + " Wpl,y");
    ExpectWithin(v[ValWplZ], c.Wplz, 0.002, n + " Wpl,z");
    ExpectWithin(v[ValIw] * 1e6 / 1e3, c.Iw, 0.002, n + " Iw");  // dm6 -> 10^3 cm6
    EXPECT_EQ(v[ValD1], c.b);
    EXPECT_EQ(v[ValD2], c.h);
  }
}

TEST(SectionCatalogue, HollowSectionsMatchPublishedValues) {
  // CHS 168.3 x 8 (EN 10210-2): A 40.3, I 1297, Wel 154, Wpl 206, It 2590.
  const SectionLineValues chs = CircularHollowValues(168.3, 8);
  ASSERT_EQ(chs.size(), 10u);
  ExpectWithin(chs[ValA], 40.3, 0.005, "CHS A");
  ExpectWithin(chs[ValIy], 1297, 0.005, "CHS I");
  ExpectWithin(chs[ValWy], 154, 0.005, "CHS Wel");
  ExpectWithin(chs[ValWplY], 206, 0.005, "CHS Wpl");
  ExpectWithin(chs[ValIt], 2590, 0.005, "CHS It");
  EXPECT_EQ(chs[9], 8);

  // SHS 100 x 100 x 5 cold-formed (EN 10219-2): A 18.4, I 271, Wel 54.2, It 441.
  const SectionLineValues shs = RectangularHollowValues(100, 100, 5);
  ExpectWithin(shs[ValA], 18.4, 0.005, "SHS A");
  ExpectWithin(shs[ValIy], 271, 0.005, "SHS I");
  ExpectWithin(shs[ValWy], 54.2, 0.005, "SHS Wel");
  ExpectWithin(shs[ValIt], 441, 0.005, "SHS It");
  EXPECT_DOUBLE_EQ(shs[ValIy], shs[ValIz]);
  EXPECT_EQ(shs[ValD5], 5);  // the inner corner radius
  // The corner radii step with the wall thickness.
  EXPECT_EQ(HollowCornerRadii(6), (std::array<double, 2>{12, 6}));
  EXPECT_EQ(HollowCornerRadii(8), (std::array<double, 2>{20, 12}));
  EXPECT_EQ(HollowCornerRadii(12), (std::array<double, 2>{36, 24}));
}

TEST(SectionCatalogue, SolidTimberByHand) {
  // 100 x 200: A 200 cm2, Iy = 10 x 20^3 / 12, Iz = 20 x 10^3 / 12,
  // It = (1/3 - 0.21 x 0.5 x (1 - 1/192)) x 10^3 x 20 = 4577.6 cm4.
  const SectionLineValues v = SolidRectangleValues(100, 200);
  EXPECT_NEAR(v[ValA], 200, 1e-9);
  EXPECT_NEAR(v[ValIy], 6666.667, 1e-3);
  EXPECT_NEAR(v[ValIz], 1666.667, 1e-3);
  EXPECT_NEAR(v[ValIt], 4577.6, 0.1);
  EXPECT_NEAR(v[ValWplY], 1.5 * 666.667, 1e-3);
  EXPECT_EQ(v[ValIw], 0);
}

// Channels, published values of EN 10365 sections as tabulated in the steel
// producers' section tables (ArcelorMittal sales programme "Sections and
// merchant bars"): A cm2, Iy, Iz cm4, ys cm (centroid from the web back;
// 0 where not compared). UPN 400 has the 5 % flange slope of the large UPN.
TEST(SectionCatalogue, ChannelsMatchPublishedValues) {
  struct Case {
    const char* name;
    std::vector<double> dims;  // h b tw tf r1 [r2 slope tfAt]
    double A, Iy, Iz, ys;
  };
  const Case cases[] = {
      {"UPE 200", {200, 80, 6, 11, 13}, 29.0, 1910, 187, 2.56},
      {"UPN 200", {200, 75, 8.5, 11.5, 11.5, 6, 8, 37.5}, 32.2, 1910, 148, 2.01},
      {"UPN 400", {400, 110, 14, 18, 18, 9, 5, 62}, 91.5, 20350, 846, 0},
  };
  for (const Case& c : cases) {
    const auto& d = c.dims;
    const SectionLineValues v = d.size() == 5 ? ChannelValues(d[0], d[1], d[2], d[3], d[4])
                                              : ChannelValues(d[0], d[1], d[2], d[3], d[4],
                                                              d[5], d[6], d[7]);
    ASSERT_EQ(v.size(), 16u);
    const std::string n = c.name;
    ExpectWithin(v[ValA], c.A, 0.01, n + " A");
    ExpectWithin(v[ValIy], c.Iy, 0.01, n + " Iy");
    ExpectWithin(v[ValIz], c.Iz, 0.01, n + " Iz");
    if (c.ys > 0) ExpectWithin(v[ValE] / 10.0, c.ys, 0.01, n + " ys");
    // The dimensions as the reader maps them: b, h, tw, tf, r1.
    EXPECT_EQ(v[ValD1], d[1]);
    EXPECT_EQ(v[ValD2], d[0]);
    EXPECT_EQ(v[ValD5], d[4]);
    // The shear centre lies beyond the web back, on the far side from the
    // centroid.
    EXPECT_GT(v[ValYm], v[ValE]) << n;
  }
}

// UPE 200 (h 200, b 80, tw 6, tf 11, r 13) taken apart by hand: the web over
// the full height, two flange outstands (b - tw) x tf, and two root fillets,
// each a square r x r less a quarter disc.
TEST(SectionCatalogue, ParallelFlangeChannelByHand) {
  const double h = 200, b = 80, tw = 6, tf = 11, r = 13;
  const double pi = std::numbers::pi;
  struct Part {
    double a, x, y, ix, iz;  // area, centroid (x from the web back), own moments
  };
  // Fillet: area (1 - pi/4) r^2, centroid r (10 - 3 pi) / (12 - 3 pi) from
  // each leg, own moment r^4 (1 - 5 pi / 16) about a leg less A d^2.
  const double fa = (1 - pi / 4) * r * r, fd = r * (10 - 3 * pi) / (12 - 3 * pi);
  const double fi = r * r * r * r * (1 - 5 * pi / 16) - fa * fd * fd;
  const double flangeY = h / 2 - tf / 2, filletY = h / 2 - tf - fd;
  const std::vector<Part> parts = {
      {tw * h, tw / 2, 0, tw * h * h * h / 12, h * tw * tw * tw / 12},
      {(b - tw) * tf, (b + tw) / 2, flangeY, (b - tw) * tf * tf * tf / 12,
       tf * std::pow(b - tw, 3) / 12},
      {(b - tw) * tf, (b + tw) / 2, -flangeY, (b - tw) * tf * tf * tf / 12,
       tf * std::pow(b - tw, 3) / 12},
      {fa, tw + fd, filletY, fi, fi},
      {fa, tw + fd, -filletY, fi, fi},
  };
  double area = 0, sx = 0;
  for (const Part& p : parts) area += p.a, sx += p.a * p.x;
  const double ys = sx / area;
  double iy = 0, iz = 0, upperMoment = 0;
  for (const Part& p : parts) {
    iy += p.ix + p.a * p.y * p.y;
    iz += p.iz + p.a * (p.x - ys) * (p.x - ys);
    if (p.y > 0) upperMoment += p.a * p.y;
  }
  upperMoment += tw * (h / 2) * (h / 4);  // the web's upper half
  const SectionLineValues v = ChannelValues(h, b, tw, tf, r);
  EXPECT_NEAR(v[ValA], area / 100, 1e-4);
  EXPECT_NEAR(v[ValIy], iy / 1e4, 1e-2);
  EXPECT_NEAR(v[ValIz], iz / 1e4, 1e-2);
  EXPECT_NEAR(v[ValE], ys, 1e-4);
  EXPECT_NEAR(v[ValWy], iy / (h / 2) / 1e3, 1e-3);
  EXPECT_NEAR(v[ValWz], iz / (b - ys) / 1e3, 1e-3);
  EXPECT_NEAR(v[ValWplY], 2 * upperMoment / 1e3, 1e-3);
  // The plastic weak axis halves the area: with the web and part of the
  // fillets on one side it lies inside the flanges.
  EXPECT_GT(v[ValWplZ], v[ValWz]);
}

TEST(SectionCatalogue, DimensionListErrorsNameTheLine) {
  EXPECT_THROW(SectionTableFromDimensions("table a.Section\nkeyword X\nshape I\nIPE 1; 1 2 3\n"),
               DimensionListError);
  EXPECT_THROW(SectionTableFromDimensions("table a.Section\nkeyword X\nshape I\nIPE 1 1 2 3 4 5\n"),
               DimensionListError);
  EXPECT_THROW(SectionTableFromDimensions("shape I\n"), DimensionListError);
  try {
    SectionTableFromDimensions("table a.Section\nkeyword X\nshape CHS\n\nC; 10 -1\n");
    FAIL();
  } catch (const DimensionListError& e) {
    EXPECT_NE(std::string(e.what()).find("line 5"), std::string::npos);
  }
}

// The committed tables are the generator's output, read without a message
// in a kN-m job, with one section per dimension line; along each series of
// rolled sections area, inertia and mass grow with the size.
TEST(SectionCatalogue, ShippedTablesAreTheGeneratorsOutput) {
  int lists = 0;
  std::map<std::string, int> counts;
  for (const auto& entry : std::filesystem::directory_iterator(kResources / "dimensions")) {
    ++lists;
    const GeneratedTable generated = SectionTableFromDimensions(ReadAll(entry.path()));
    const auto shipped = kResources / generated.fileName;
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    EXPECT_EQ(ReadAll(shipped), generated.contents) << generated.fileName;
    for (unsigned char c : generated.contents) EXPECT_LT(c, 128);

    RecordingUserInterface ui;
    const auto table = ReadSectionTable(shipped.string(), {true, 1}, ui);
    ASSERT_TRUE(table) << generated.fileName;
    EXPECT_TRUE(ui.events.empty()) << generated.fileName;
    EXPECT_EQ(static_cast<int>(table->sections.size()), generated.sectionCount);
    counts[generated.fileName] = generated.sectionCount;

    if (table->family == SectionFamily::Channel) {
      for (const StandardSection& s : table->sections) EXPECT_EQ(s.read.size(), 16u) << s.name;
    }
    if (table->family != SectionFamily::IOrH && table->family != SectionFamily::Channel) continue;
    // A series is the name without its size: "IPE", "HE A", "HE B", "HE M",
    // "UPE", "UPN".
    std::map<std::string, const StandardSection*> last;
    for (const StandardSection& s : table->sections) {
      std::istringstream words(s.name);
      std::string series, word;
      while (words >> word)
        if (!std::isdigit(static_cast<unsigned char>(word[0]))) series += word;
      if (const StandardSection* before = last[series]) {
        EXPECT_GT(s.A, before->A) << s.name;
        EXPECT_GT(s.Iy, before->Iy) << s.name;
      }
      last[series] = &s;
    }
  }
  EXPECT_EQ(lists, 7);
  EXPECT_EQ(counts["IPE.Section"], 18);
  EXPECT_EQ(counts["UPE.Section"], 14);
  EXPECT_EQ(counts["UPN.Section"], 16);
  EXPECT_EQ(counts["HE Euronorm 53-62.Section"], 72);

  // The HE table as the 2D example reads it: HE A, HE B, HE M 100-1000
  // under HE_SECTION with 14 values per section.
  const std::string he = ReadAll(kResources / "HE Euronorm 53-62.Section");
  std::istringstream lines(he);
  std::string line;
  std::getline(lines, line);
  std::getline(lines, line);
  EXPECT_EQ(line, "HE_SECTION\r");
  std::getline(lines, line);
  EXPECT_EQ(line, "SI_system\r");
  std::getline(lines, line);
  EXPECT_EQ(line, "HE 100 A\r");
  std::getline(lines, line);
  std::istringstream values(line);
  int n = 0;
  for (std::string v; values >> v;) ++n;
  EXPECT_EQ(n, 14);
}

}  // namespace
}  // namespace quorv::section_catalogue_test
