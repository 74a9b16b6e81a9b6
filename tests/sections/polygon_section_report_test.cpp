// The polygon section report: its lines in plain and rich text, the 3D
// texts, the unit suffixes, undetermined extremes and the report's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "sections/polygon_section_report.h"

namespace quorv::polygon_section_report_test {
namespace {

// The rectangle 0.1 x 0.2 with its corner at (0, 0) and a square hole of 3
// points, with the results a calculation gives it (values by hand).
PolygonSection Rectangle() {
  PolygonSection s;
  const PolygonPoint p[] = {{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}, {0, 0}};
  // The stores count from 1: p[0] goes to slot 1 and the repeated (0, 0), which closes the
  // outline, to slot 5. The count of 5 includes that closing point, so four corners give 5.
  for (int i = 0; i < 5; ++i) s.Store.PolygonPoints[i + 1] = p[i];
  s.Store.PolygonPointCount = 5;
  // Hole 2 has three corners and the closing repeat of the first, hence 4. The results further
  // down are those of the full rectangle, with nothing taken off for this hole: the area is 0.1 x
  // 0.2 = 0.02.
  s.Store.PolygonHoleCounts[2] = 4;
  const PolygonPoint h[] = {{0.02, 0.02}, {0.04, 0.02}, {0.02, 0.04}, {0.02, 0.02}};
  for (int i = 0; i < 4; ++i) s.Store.PolygonHoles[2][i + 1] = h[i];
  s.Store.PolygonHoleCounts[5] = 2;  // takes no part
  // Braces and the backslash have a meaning of their own in rich text. The plain report must show
  // them as they are, the rich one must escape them.
  s.Store.PolygonDescription = {"Kolom {\\} C1", "tweede regel"};
  PolygonSectionResults& r = s.Results;
  r.PolygonArea = 0.02;
  r.PolygonCentroidX = 0.05;
  r.PolygonCentroidY = 0.1;
  // b h^3 / 12 about the centroid: 0.1 x 0.2^3 / 12 = 6.66667e-5, and 0.2 x 0.1^3 / 12 =
  // 1.66667e-5 for the other axis.
  r.PolygonIxc = r.PolygonI1 = 0.1 * 0.008 / 12;
  r.PolygonIyc = r.PolygonI2 = 0.2 * 0.001 / 12;
  r.PolygonAxesCoincide = true;
  // The extremes are measured from the centroid, not from the origin: the top edge at y = 0.2 lies
  // 0.2 - 0.1 = 0.1 above it.
  r.PolygonTop = 0.1;
  r.PolygonBottom = -0.1;
  r.PolygonLeft = -0.05;
  r.PolygonRight = 0.05;
  r.PolygonW1Top = r.PolygonW1Bottom = 0.1 * 0.04 / 6;
  r.PolygonW2Left = r.PolygonW2Right = 0.2 * 0.01 / 6;
  // First moments about the axes through the origin: 0.02 x 0.1 and 0.02 x 0.05. The second
  // moments below use the same axes, so 6.66667e-5 + 0.02 x 0.1^2 gives 2.66667e-4.
  r.PolygonSx = 0.002;
  r.PolygonSy = 0.001;
  r.PolygonIxx0 = 0.1 * 0.008 / 3;
  r.PolygonIyy0 = 0.2 * 0.001 / 3;
  r.PolygonIxy0 = 1e-4;
  return s;
}

// Writes the report to memory and turns its CP1252 bytes into UTF-8, so that the lines can be
// compared with Text() directly.
std::vector<std::string> Lines(const PolygonSection& s, const SectionReportFrame& frame) {
  OutputTextFile f;
  f.CreateInMemory();
  WriteSectionReportLines(f, s, frame);
  std::vector<std::string> lines;
  std::string bytes = f.MemoryBytes();
  // Looks at the first line break only; a report without a break passes too.
  EXPECT_EQ(bytes.find('\n') == std::string::npos || bytes[bytes.find('\n') - 1] == '\r', true);
  std::istringstream in(Cp1252ToUtf8(bytes));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

SectionReportFrame Frame(bool rtf, bool is3D = false) {
  SectionReportFrame f;
  f.Rtf = rtf;
  f.Is3D = is3D;
  f.Date = "17-12-2026";
  f.ReportName = "C:\\sec\\Tee.DSU";
  return f;
}

// Compares whole lines, so the padding, the unit suffix and the number format are all part of what
// a test expects.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SectionReport, PlainTextLinesOf2DJobInMetres) {
  const std::vector<std::string> l = Lines(Rectangle(), Frame(false));
  // Guards the fixed indexes below, which go up to 19.
  ASSERT_GE(l.size(), 20u);
  EXPECT_EQ(l[0], Text(3966));
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], Text(1761) + "17-12-2026");
  EXPECT_EQ(l[3], Text(1762) + "C:\\sec\\Tee.DSU");  // unchanged in plain text
  EXPECT_EQ(l[7], "Kolom {\\} C1");
  EXPECT_EQ(l[8], "tweede regel");
  EXPECT_EQ(l[13], Text(3970));
  EXPECT_EQ(l[14], " [-]         [m]            [m]");
  EXPECT_EQ(l[15], "-------------------------------------");
  EXPECT_EQ(l[17], "   2        0.100           0.000");
  EXPECT_EQ(l[19], "   4        0.000           0.200");
  // Hole 2 only: a hole of 2 points takes no part.
  EXPECT_TRUE(Has(l, Text(3972) + "2"));
  EXPECT_FALSE(Has(l, Text(3972) + "5"));
  EXPECT_TRUE(Has(l, "   2        0.040           0.020"));
  EXPECT_TRUE(Has(l, Text(3977) + "[m] = " + "    0.050"));
  EXPECT_TRUE(Has(l, Text(3978) + "[m] = " + "    0.100"));
  EXPECT_TRUE(Has(l, Text(3979)));
  EXPECT_TRUE(Has(l, Text(3980)));
  // With coinciding axes there is no angle line; the 3D test clears that flag to get one.
  EXPECT_FALSE(Has(l, Text(3982) + "   0.000" + Text(3983)));
  EXPECT_TRUE(Has(l, Text(3985) + "          [m2] = 2.00000E-02"));
  EXPECT_TRUE(Has(l, Text(3986) + " I1   [m4] = 6.66667E-05"));
  EXPECT_TRUE(Has(l, Text(3986) + " I2   [m4] = 1.66667E-05"));
  EXPECT_TRUE(Has(l, Text(3989) + "[m3] = 6.66667E-04"));
  EXPECT_TRUE(Has(l, Text(3991) + "[m]  = 1.00000E-01"));
  // A minus sign takes the place of the blank that a positive number has after the equals sign.
  EXPECT_TRUE(Has(l, Text(4012) + "[m]  =-1.00000E-01"));
  EXPECT_TRUE(Has(l, Text(3998) + "[m3] = 3.33333E-04"));
  EXPECT_TRUE(Has(l, Text(4003) + "   [m3]     = 2.00000E-03"));
  EXPECT_TRUE(Has(l, Text(4005) + "  [m4]     = 2.66667E-04"));
  EXPECT_TRUE(Has(l, Text(4007) + "  [m4]     = 1.00000E-04"));
  EXPECT_TRUE(Has(l, Text(4005) + "  [m4]     = 6.66667E-05"));
  EXPECT_EQ(l.back(), Text(1775));
  for (const std::string& line : l) EXPECT_EQ(line.find("\\par"), std::string::npos) << line;
}

TEST(SectionReport, RichTextEscapesTheUsersTextAndUsesItsFourColours) {
  const std::vector<std::string> l = Lines(Rectangle(), Frame(true));
  ASSERT_GE(l.size(), 4u);
  // rfind with position 0 is a prefix test, so the remaining fonts of the table are left open.
  EXPECT_EQ(l[0].rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}", 0), 0u);
  EXPECT_EQ(l[1],
            "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
            "\\red0\\green0\\blue255;}");
  EXPECT_EQ(l[2], "\\par \\plain\\f4\\fs24\\cf1\\b " + Text(3966));
  EXPECT_EQ(l[4], "\\par \\plain\\f3\\fs20\\cf0 " + Text(1761) + "17-12-2026");
  EXPECT_EQ(l[5], "\\par " + Text(1762) + "C:\\\\sec\\\\Tee.DSU");
  EXPECT_EQ(l[7], "\\par \\plain\\f4\\fs24\\cf0\\b\\i\\ul " + Text(3967));
  // Each of the three special characters gets a backslash in front: {\} becomes \{\\\}.
  EXPECT_EQ(l[9], "\\par Kolom \\{\\\\\\} C1");
  EXPECT_EQ(l.back(), "\\par }");
}

TEST(SectionReport, ThreeDimensionalJobInImperialFeetWithAnAngle) {
  PolygonSection s = Rectangle();
  s.Results.PolygonAxesCoincide = false;
  s.Results.PolygonAngle = -32.0467;
  SectionReportFrame frame = Frame(false, true);
  // The units change only the suffix: the centroid stays 0.050 and is now labelled ft, without
  // conversion.
  frame.Units = {false, 5};
  const std::vector<std::string> l = Lines(s, frame);
  EXPECT_EQ(l[13], Text(3971));
  EXPECT_EQ(l[14], " [-]         [ft]           [ft]");
  EXPECT_TRUE(Has(l, Text(4313) + "[ft] = " + "    0.050"));
  EXPECT_TRUE(Has(l, Text(4314)));
  // The angle is rounded to three decimals and padded to eight characters.
  EXPECT_TRUE(Has(l, Text(3982) + " -32.047" + Text(3983)));
  EXPECT_TRUE(Has(l, Text(3986) + " Izz(I1)[ft4] = 6.66667E-05"));
  EXPECT_TRUE(Has(l, Text(3986) + " Iyy(I2)[ft4] = 1.66667E-05"));
  EXPECT_TRUE(Has(l, Text(3990) + "[ft3] = 6.66667E-04"));
  EXPECT_TRUE(Has(l, Text(4013) + "   [ft3]    = 2.00000E-03"));
  EXPECT_TRUE(Has(l, Text(4014) + "  [ft4]    = 2.66667E-04"));
  EXPECT_TRUE(Has(l, Text(4015) + "  [ft4]    = 1.00000E-04"));
}

TEST(SectionReport, UnitsOfEveryUnitSystem) {
  struct Case {
    bool metric;
    int no;
    const char* unit;
  };
  for (const Case c : {Case{true, 1, "m"}, Case{true, 2, "mm"}, Case{true, 3, "m"},
                       Case{true, 4, "mm"}, Case{false, 1, "in"}, Case{false, 2, "ft"},
                       Case{false, 3, "yd"}, Case{false, 4, "in"}, Case{false, 5, "ft"},
                       Case{false, 6, "yd"}})
    EXPECT_EQ(SectionLengthUnit({c.metric, static_cast<std::uint8_t>(c.no)}), c.unit);
}

TEST(SectionReport, UndeterminedExtremeSaysSo) {
  PolygonSection s = Rectangle();
  // This value marks an extreme as undetermined. The top modulus line then disappears, while the
  // bottom modulus, 6.66667E-04 as well, is still printed under its own text.
  s.Results.PolygonTop = -1e35;
  const std::vector<std::string> l = Lines(s, Frame(false));
  EXPECT_TRUE(Has(l, Text(3987)));
  EXPECT_TRUE(Has(l, Text(3988)));
  EXPECT_FALSE(Has(l, Text(3989) + "[m3] = 6.66667E-04"));
  EXPECT_TRUE(Has(l, Text(4002) + "[m3] = 6.66667E-04"));
}

TEST(SectionReport, NameBesideTheSectionFileAndNeverRelative) {
  EXPECT_EQ(SectionReportFileName("/d/Tee.txt"), "/d/Tee.DSU");
  EXPECT_EQ(SectionReportFileName("/d/Tee.DSI"), "/d/Tee.DSU");
  EXPECT_EQ(SectionReportFileName("/d/Tee"), "/d/Tee.DSU");
  // Only the short extensions above are replaced; a longer one counts as part of the name and .DSU
  // is added. A dot in a directory name is no extension either.
  EXPECT_EQ(SectionReportFileName("/d/Tee.longer"), "/d/Tee.longer.DSU");
  EXPECT_EQ(SectionReportFileName("/d.x/Tee"), "/d.x/Tee.DSU");

  ScopedSettings keep;
  AppSettings().RtfOutput = false;
  Job job;
  RecordingUserInterface ui;
  PolygonSection s = Rectangle();
  s.PolygonFileName = "";
  EXPECT_FALSE(WriteSectionReport(s, job, ui));
  s.PolygonFileName = "Tee.DSI";
  // A bare file name is refused, and the check below makes sure that nothing was left in the
  // working directory.
  EXPECT_FALSE(WriteSectionReport(s, job, ui));
  EXPECT_FALSE(std::filesystem::exists("Tee.DSU"));

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorv_dsu";
  std::filesystem::create_directories(dir);
  s.PolygonFileName = (dir / "Tee.txt").string();
  ASSERT_TRUE(WriteSectionReport(s, job, ui));
  // After a successful write the section carries the name of the report in place of the one it
  // had.
  EXPECT_EQ(s.PolygonFileName, (dir / "Tee.DSU").string());
  // Binary mode keeps the carriage return on every platform. getline removes only the line feed,
  // so the expected line ends in \r, and its text is in CP1252 as in the file.
  std::ifstream in(dir / "Tee.DSU", std::ios::binary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, Utf8ToCp1252(Text(3966)) + "\r");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorv::polygon_section_report_test
