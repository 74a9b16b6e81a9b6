// The one reader of standard section tables: family and unit keywords, the
// conversion into every unit system, the derived quantities and the faults
// that leave nothing read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "sections/section_table.h"

namespace quorv::section_table_test {
namespace {

// The cast is needed because brace initialisation does not allow narrowing an int to a byte.
TUnitSystem Units(bool metric, int no) { return {metric, static_cast<std::uint8_t>(no)}; }

std::string Table(std::string_view keyword, std::string_view units, std::string_view body) {
  return "title\r\n" + std::string(keyword) + "\r\n" + std::string(units) + "\r\n" +
         std::string(body);
}

// One I section: A 28.5, Iy 1943, Iz 142.4, It 6.98, Wy 194.3, Wz 28.47,
// Iw 0.01299 dm6, Wpl,y 220.6, Wpl,z 44.61, b h tw tf r.
constexpr std::string_view kIpe200 =
    "IPE 200  \r\n28.5 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n";

TEST(SectionFamily, KeywordsTrimmedAndInCapitals) {
  // Blanks and tabs around a keyword and its case make no difference. An unknown or empty keyword
  // is no error but gives the family Other.
  const std::pair<const char*, SectionFamily> cases[] = {
      {" square ", SectionFamily::RectangularHollow},
      {"RECTANGULAR", SectionFamily::RectangularHollow},
      {"IPE_SECTION", SectionFamily::IOrH},
      {"HE_SECTION", SectionFamily::IOrH},
      {"UNIVERSAL", SectionFamily::IOrH},
      {"American W Shapes", SectionFamily::IOrH},
      {"U_CHANNEL", SectionFamily::Channel},
      {"\tcircular", SectionFamily::CircularHollow},
      {"TIMBER", SectionFamily::Other},
      {"", SectionFamily::Other},
  };
  for (const auto& [keyword, family] : cases) EXPECT_EQ(FamilyOfKeyword(keyword), family) << keyword;
  EXPECT_EQ(ValuesNeeded(SectionFamily::CircularHollow), 10);
  // A channel needs 15 values although it may have 16: the last one, ym, can be left out.
  EXPECT_EQ(ValuesNeeded(SectionFamily::Channel), 15);
  EXPECT_EQ(ValuesNeeded(SectionFamily::Other), 14);
}

TEST(SectionTableUnits, MessageMatrixThroughTheUserInterface) {
  struct Case {
    const char* line;
    bool metricJob;
    bool imperial;
    int message;
  };
  // The unit line must match exactly. Lower case or a trailing blank makes it unknown, and the
  // table is then taken as SI: silently in a metric job, with message 2908 in an imperial one. A
  // known system that differs from the job's gives 2906 or 2907.
  const Case cases[] = {
      {"SI_system", true, false, 0},        {"SI_system", false, false, 2906},
      {"IMPERIAL_system", true, true, 2907}, {"IMPERIAL_system", false, true, 0},
      {"si_system", true, false, 0},        {"si_system", false, false, 2908},
      {"", false, false, 2908},             {"SI_system ", false, false, 2908},
  };
  for (const Case& c : cases) {
    RecordingUserInterface ui;
    const auto table = ParseSectionTable(Table("IPE_SECTION", c.line, kIpe200), "t.Section",
                                         Units(c.metricJob, 1), ui);
    // A unit message is only information; the table is still returned.
    ASSERT_TRUE(table) << c.line;
    EXPECT_EQ(table->imperialTable, c.imperial) << c.line;
    EXPECT_EQ(table->unitMessageNo, c.message) << c.line;
    if (c.message == 0) {
      EXPECT_TRUE(ui.events.empty()) << c.line;
    } else {
      ASSERT_EQ(ui.events.size(), 1u) << c.line;
      EXPECT_EQ(ui.events[0].kind, MessageKind::Information);
      EXPECT_EQ(ui.events[0].textNo, c.message);
      EXPECT_EQ(ui.events[0].text, Text(c.message));
    }
  }
}

// Area, inertia, modulus, warping and dimension factors for every unit
// system, from the exact inch (25.4 mm) and its powers.
TEST(SectionTableUnits, ConversionFactorsOfEveryUnitSystem) {
  struct Case {
    bool imperialTable, metricJob;
    int no;
    SectionUnitFactors f;
  };
  // The square, fourth and third power of 2.54, in cm per inch, and the number of in^6 in one
  // dm^6.
  const double in2 = 6.4516, in4 = 41.62314256, in3 = 16.387064, in6dm = 3723.897343;
  // SI tables hold cm2, cm4, cm3, dm6 and mm; imperial ones hold inches throughout. A job in mm
  // thus needs 10^2, 10^4, 10^3 and 100^6 = 1e12. Feet divide by powers of 12 (144, 20736, 1728,
  // 2985984) and yards by powers of 36. The last factor only goes between mm and inches, whatever
  // length the job uses.
  const Case cases[] = {
      {false, true, 1, {1e-4, 1e-8, 1e-6, 1e-6, 1}},
      {false, true, 2, {100, 1e4, 1e3, 1e12, 1}},
      {false, true, 3, {1e-4, 1e-8, 1e-6, 1e-6, 1}},
      {false, true, 4, {100, 1e4, 1e3, 1e12, 1}},
      {false, false, 1, {1 / in2, 1 / in4, 1 / in3, in6dm, 1 / 25.4}},
      {false, false, 2, {1 / in2 / 144, 1 / in4 / 20736, 1 / in3 / 1728, in6dm / 2985984, 1 / 25.4}},
      {false, false, 3,
       {1 / in2 / 1296, 1 / in4 / 1679616, 1 / in3 / 46656, in6dm / 2176782336.0, 1 / 25.4}},
      {false, false, 4, {1 / in2, 1 / in4, 1 / in3, in6dm, 1 / 25.4}},
      {false, false, 5, {1 / in2 / 144, 1 / in4 / 20736, 1 / in3 / 1728, in6dm / 2985984, 1 / 25.4}},
      {false, false, 6,
       {1 / in2 / 1296, 1 / in4 / 1679616, 1 / in3 / 46656, in6dm / 2176782336.0, 1 / 25.4}},
      {true, true, 1, {6.4516e-4, 4.162314256e-7, 1.6387064e-5, 2.685358665e-10, 25.4}},
      {true, true, 2, {645.16, 416231.4256, 16387.064, 2.685358665e8, 25.4}},
      {true, false, 1, {1, 1, 1, 1, 1}},
      {true, false, 2, {1.0 / 144, 1.0 / 20736, 1.0 / 1728, 1.0 / 2985984, 1}},
      {true, false, 6, {1.0 / 1296, 1.0 / 1679616, 1.0 / 46656, 1.0 / 2176782336.0, 1}},
  };
  for (const Case& c : cases) {
    const SectionUnitFactors f = ConversionFactors(c.imperialTable, Units(c.metricJob, c.no));
    const std::string where = std::string(c.imperialTable ? "imperial" : "SI") + " table, " +
                              (c.metricJob ? "metric " : "imperial ") + std::to_string(c.no);
    // The factors run from about 1e-10 to 1e12, so they are compared as ratios; one absolute
    // tolerance could not suit them all.
    EXPECT_NEAR(f.area / c.f.area, 1.0, 1e-12) << where;
    EXPECT_NEAR(f.inertia / c.f.inertia, 1.0, 1e-12) << where;
    EXPECT_NEAR(f.modulus / c.f.modulus, 1.0, 1e-12) << where;
    // Looser than the others, because the warping constants above are written with ten digits
    // only.
    EXPECT_NEAR(f.warping / c.f.warping, 1.0, 1e-9) << where;
    EXPECT_NEAR(f.dimension / c.f.dimension, 1.0, 1e-12) << where;
  }
  // The published constants agree with the inch: 1 in = 2.54 cm, 1 dm = 3.937 in.
  EXPECT_NEAR(in2, 2.54 * 2.54, 1e-12);
  EXPECT_NEAR(in4, std::pow(2.54, 4), 1e-9);
  EXPECT_NEAR(in3, std::pow(2.54, 3), 1e-9);
  // One dm is 10 / 2.54 = 3.937 inches, and its sixth power is about 3723.9.
  EXPECT_NEAR(in6dm, std::pow(10 / 2.54, 6), 1e-5);
  EXPECT_NEAR(2.685358665e-10, std::pow(0.0254, 6), 1e-18);
}

TEST(SectionTableRead, ValuesConvertedOnceDimensionsInMmOrInches) {
  RecordingUserInterface ui;
  const std::string body = "S\r\n28.5 1 1 1 1 1 1 1 1 100 200 5.6 8.5 12\r\n";
  const auto m = ParseSectionTable(Table("HE_SECTION", "SI_system", body), "x", Units(true, 1), ui);
  const auto mm = ParseSectionTable(Table("HE_SECTION", "SI_system", body), "x", Units(true, 2), ui);
  ASSERT_TRUE(m && mm);
  // 28.5 cm2 is 0.00285 m2 in the first job and 2850 mm2 in the second.
  EXPECT_DOUBLE_EQ(m->sections[0].A, 2.85e-3);
  EXPECT_DOUBLE_EQ(mm->sections[0].A, 2850);
  for (const auto* t : {&*m, &*mm})
    EXPECT_EQ(t->sections[0].dims, (std::array<double, 6>{100, 200, 5.6, 8.5, 12, 0}));

  const std::string imperial = "W\r\n144 1 1 1 1 1 1 1 1 4 8 0.25 0.5 0.3\r\n";
  const auto ft = ParseSectionTable(Table("UNIVERSAL", "IMPERIAL_system", imperial), "x",
                                    Units(false, 2), ui);
  ASSERT_TRUE(ft);
  // 144 in2 / 144 = 1 ft2, while the dimensions below stay in inches.
  EXPECT_DOUBLE_EQ(ft->sections[0].A, 1.0);
  EXPECT_EQ(ft->sections[0].dims, (std::array<double, 6>{4, 8, 0.25, 0.5, 0.3, 0}));
  EXPECT_TRUE(ui.events.empty());
}

TEST(SectionTableRead, RatiosAndModuliFromTheValuesAsRead) {
  RecordingUserInterface ui;
  // A channel: Iz 100 cm4, e 20 mm, Wz 40, Wpl,y 30 < Wy 40, Wy 0 for the
  // second; It 8 cm4 and tf 10 mm give Wt = 8 cm3.
  const std::string body =
      "U 1\r\n10 200 100 8 40 40 0 30 60 50 100 6 10 8 20 35\r\n"
      "U 2\r\n10 200 100 8 0 0 0 30 60 50 100 6 10 8 20\r\n";
  const auto t = ParseSectionTable(Table("U_CHANNEL", "SI_system", body), "x", Units(true, 1), ui);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->sections.size(), 2u);
  const StandardSection& u = t->sections[0];
  // Plastic over elastic modulus: 30 / 40 = 0.75 for y and 60 / 40 = 1.5 for z. A ratio below 1 is
  // passed on as it is.
  EXPECT_DOUBLE_EQ(u.ratioY, 0.75);  // callers raise it
  EXPECT_DOUBLE_EQ(u.ratioZ, 1.5);
  EXPECT_NEAR(u.secondWeakModulus, 50e-6, 1e-18);  // 10 x 100 / 20 cm3
  // It over the flange thickness: 8 cm4 / 1 cm = 8 cm3, given in m3.
  EXPECT_NEAR(u.Wt, 8e-6, 1e-18);
  EXPECT_DOUBLE_EQ(u.dims[5], 20);
  EXPECT_DOUBLE_EQ(u.ym, 35);
  // Without an elastic modulus there is nothing to divide by, so the ratio falls back to 1.
  EXPECT_DOUBLE_EQ(t->sections[1].ratioY, 1.0);  // elastic modulus 0
  EXPECT_DOUBLE_EQ(t->sections[1].ym, 0.0);      // the 16th value is optional

  // An imperial channel: Iz / e in inches, no factor 10.
  const std::string inch = "C\r\n3 10 2.4 0.1 2 1.5 0 2.2 1.8 2 6 0.2 0.3 0.25 0.6\r\n";
  const auto c = ParseSectionTable(Table("U_CHANNEL", "IMPERIAL_system", inch), "x",
                                   Units(false, 1), ui);
  ASSERT_TRUE(c);
  // 2.4 in4 / 0.6 in = 4 in3. The factor 10 of an SI table only turns e from mm into cm.
  EXPECT_NEAR(c->sections[0].secondWeakModulus, 4.0, 1e-12);
  // In an SI job the sixth dimension is converted like the others.
  const auto cm = ParseSectionTable(Table("U_CHANNEL", "IMPERIAL_system", inch), "x",
                                    Units(true, 2), ui);
  ASSERT_TRUE(cm);
  EXPECT_NEAR(cm->sections[0].dims[5], 0.6 * 25.4, 1e-12);
  EXPECT_NEAR(cm->sections[0].dims[0], 2 * 25.4, 1e-12);

  // A circular table: the tenth value is the wall thickness, d3.
  const auto chs = ParseSectionTable(
      Table("CIRCULAR", "SI_system", "CHS\r\n40.29 1297 1297 2594 154.2 154.2 0 205.7 205.7 8\r\n"),
      "x", Units(true, 2), ui);
  ASSERT_TRUE(chs);
  EXPECT_EQ(chs->sections[0].dims, (std::array<double, 6>{0, 0, 8, 0, 0, 0}));
  // Wt = It / ro with ro = (A / (pi t) + t) / 2 = 8.4154 cm: 308.2 cm3.
  EXPECT_NEAR(chs->sections[0].Wt, 308.24e3, 100);
}

TEST(SectionTableRead, NamesAndPairs) {
  RecordingUserInterface ui;
  const std::string body = std::string(kIpe200) +
                           "HE 100 A\r\n21.24 349.2 133.8 5.24 72.76 26.76 0.00258 83.01 41.14 100 "
                           "96 5 8 12\r\n";
  const auto t = ParseSectionTable(Table("HE_SECTION", "SI_system", body), "x", Units(true, 1), ui);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->sections.size(), 2u);
  // The trailing blanks of the name line are gone.
  EXPECT_EQ(t->sections[0].name, "IPE 200");
  EXPECT_EQ(t->sections[1].name, "HE 100 A");
  EXPECT_EQ(t->sections[1].read.size(), 14u);
  EXPECT_TRUE(ui.events.empty());

  const auto empty = ParseSectionTable(Table("HE_SECTION", "SI_system", ""), "x", Units(true, 1), ui);
  // A table with a header and no sections is valid: it gives an empty list and no fault.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->sections.empty());
  EXPECT_EQ(empty->family, SectionFamily::IOrH);
}

TEST(SectionTableRead, FaultsNameFileAndLineAndGiveNothing) {
  struct Case {
    const char* keyword;
    std::string body;
    int reason;
    int line;
  };
  const Case cases[] = {
      {"HE_SECTION", std::string(kIpe200) + "B\r\n1 2 3 x 5 6 7 8 9 10 11 12 13 14\r\n", 9010, 7},
      {"HE_SECTION", "A\r\n1 2 3 4 5 6 7 8 9 10 11 12 13\r\n", 9011, 5},
      {"U_CHANNEL", "U\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n", 9011, 5},
      {"CIRCULAR", "C\r\n1 2 3 4 5 6 7 8 9\r\n", 9011, 5},
      {"HE_SECTION", "A\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 inf\r\n", 9010, 5},
      // Numbers all, yet their plastic-to-elastic ratio is no finite number.
      {"HE_SECTION", "A\r\n1 2 3 4 1e-300 6 7 1e300 9 10 11 12 13 14\r\n", 9311, 5},
      // A last name without its value line: the table was cut.
      {"HE_SECTION", std::string(kIpe200) + "HE 120 A\r\n", 9011, 7},
      // More values than a section has: two lines joined, or a name lost.
      {"HE_SECTION", "A\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n", 0, 5},
      {"U_CHANNEL", "U\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\r\n", 0, 5},
  };
  for (const Case& c : cases) {
    RecordingUserInterface ui;
    // An SI table in an imperial job would give message 2906 if it could be read. The single event
    // expected below shows that a fault suppresses it.
    EXPECT_FALSE(ParseSectionTable(Table(c.keyword, "SI_system", c.body), "/t/HE.Section",
                                   Units(false, 1), ui));
    ASSERT_EQ(ui.events.size(), 1u);  // and no unit message before it
    EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
    // Reason 0: more values than the 14 or 16 of a section of the table.
    const std::string reason =
        c.reason != 0 ? Text(c.reason)
                      : FillText(9317, {std::string(c.keyword) == "U_CHANNEL" ? "16" : "14"});
    EXPECT_EQ(ui.events[0].text, reason + " in /t/HE.Section, line " + std::to_string(c.line));
  }
}

TEST(SectionTableRead, FilesAndThePreviewPeek) {
  const auto dir = std::filesystem::temp_directory_path() / "quorv-section-table-test";
  std::filesystem::create_directories(dir);
  const auto write = [&dir](const char* name, const std::string& text) {
    // Binary mode keeps the line ends as given. The temporary stream is closed at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  RecordingUserInterface ui;
  const std::string ipe = write("ipe.Section", Table("  ipe_section ", "SI_system", kIpe200));
  const auto t = ReadSectionTable(ipe, Units(true, 1), ui);
  ASSERT_TRUE(t);
  // The table keeps the bare file name, without its directory.
  EXPECT_EQ(t->fileName, "ipe.Section");
  EXPECT_FALSE(ReadSectionTable((dir / "missing.Section").string(), Units(true, 1), ui));
  // A directory is tried as well as a missing file, since on some platforms a directory can be
  // opened and only reading from it fails. Each of the two gives one event.
  EXPECT_FALSE(ReadSectionTable(dir.string(), Units(true, 1), ui));
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_NE(ui.events[0].text.find("missing.Section"), std::string::npos);

  EXPECT_EQ(PeekSectionFamily(ipe), SectionFamily::IOrH);
  // An unknown keyword still gives a family, Other; only a path that cannot be read gives no
  // value, as checked below. Bare line feeds and a last line without a line end are accepted too.
  EXPECT_EQ(PeekSectionFamily(write("t.Section", "Wood\nTIMBER\n")), SectionFamily::Other);
  EXPECT_EQ(PeekSectionFamily(write("c.Section", "x\r\n CIRCULAR")), SectionFamily::CircularHollow);
  EXPECT_FALSE(PeekSectionFamily(dir.string()));
  EXPECT_FALSE(PeekSectionFamily((dir / "missing.Section").string()));
  // A large file: only its first two lines are read.
  {
    // The inner block closes the stream, so that all its data is on disk before the peek.
    std::ofstream big(dir / "big.Section", std::ios::binary);
    big << "title\r\nU_CHANNEL\r\n";
    const std::string block(1 << 20, '\x01');
    // Ten blocks of 1 MiB without a line break form one huge third line after the keyword.
    for (int i = 0; i < 10; ++i) big << block;
  }
  EXPECT_EQ(PeekSectionFamily((dir / "big.Section").string()), SectionFamily::Channel);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorv::section_table_test
