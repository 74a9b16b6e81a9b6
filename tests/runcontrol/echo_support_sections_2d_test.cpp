/*
 * Checks which sections WriteSupportSections2D writes for a job, and the exact text of their rows.
 * Frame builds a small sound job, and the other builders add one feature each, such as tyings, a
 * shear wall or masses. Echo runs the writer into memory and splits the result into lines, which
 * the tests compare whole, count by title or search for a run of consecutive lines. The writer
 * also changes the job it is given, by lengthening short arrays and setting the eccentricity flag,
 * so several tests inspect the job after the echo.
 */
#include "runcontrol/echo_support_sections_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/text_file.h"

namespace quorv::echo_support_sections_2d_test {
namespace {

// Stands for a value that is not given. In the expected rows a free support leaves blanks, a free
// connection stiffness prints as "F", and a wall boundary value prints as Free with either sign.
constexpr double kFree = FreeMarker;
constexpr double kPi = std::numbers::pi;

// Blanks for the gaps between columns, so that their width can be read in the expected rows. A
// negative count would become a huge length in the cast.
std::string B(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Plain text, fixed notation, English, restored afterwards.
class SupportSections : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// Four nodes on a line, beams 1-2, 2-3, 3-4, rigidly connected; node 1 fixed.
Job Frame() {
  // The counts are set before the two length calls, and those come before any indexing. Numbering
  // differs per array: BeamNodes holds beam b at b - 1, while NodeSupports holds node n at n and
  // leaves slot 0 unused. Nodes 2 to 4 stay free, so they give no row in the supports table.
  Job job;
  job.NodeCount = 4;
  job.BeamCount = 3;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  for (int b = 1; b <= 3; ++b) {
    job.BeamNodes[b - 1] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
  }
  job.NodeSupports[1] = {0.0, 0.0, 0.0};
  return job;
}

Job Eigenfrequency() {
  Job job = Frame();
  job.StaticCalculation = false;
  return job;
}

// Takes the job by non-const reference because the writer may change it, and callers look at the
// job afterwards. A closing line end adds no extra entry: "a", line end, line end gives "a" and
// one empty line.
std::vector<std::string> Echo(Job& job) {
  OutputTextFile out;
  out.CreateInMemory();
  WriteSupportSections2D(job, out);
  const std::string& bytes = out.MemoryBytes();
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    lines.push_back(bytes.substr(pos, end - pos));
    // Text after the last line end is kept as a final line. Leaving here matters, because adding 2
    // to npos would wrap around and restart the search near the beginning.
    if (end == std::string::npos) break;
    pos = end + 2;
  }
  return lines;
}

// Whether `part` stands in `lines` as consecutive lines.
bool ContainsRun(const std::vector<std::string>& lines, const std::vector<std::string>& part) {
  // Written as a sum rather than a difference, since the sizes are unsigned and subtracting a
  // longer part would wrap around. An empty part counts as found.
  for (std::size_t i = 0; i + part.size() <= lines.size(); ++i) {
    if (std::equal(part.begin(), part.end(), lines.begin() + static_cast<long>(i))) return true;
  }
  return false;
}

// Counts whole lines that are equal, so a title with extra blanks or inside a longer line is not
// counted.
int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The bars make trailing blanks visible in a failure message, which matter because several rows
// end in blanks.
std::string Dump(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += "|" + l + "|\n";
  return text;
}

// Node 1 fixed: i4, b10 and three f8.3 values, b6 between them.
const std::string kFixedRow = "   1" + B(10) + "   0.000" + B(6) + "   0.000" + B(6) + "   0.000";
// The first five corners of a triangle row, i5 each and b4 after each.
const std::string kCorners =
    "    1" + B(4) + "    2" + B(4) + "    3" + B(4) + "    4" + B(4) + "    5" + B(4);
// Both marks are nine characters wide, the same as a stiffness printed as "     5000", so a row
// keeps its columns whichever of them it holds.
const std::string F = "   \"F\"   ";
const std::string H = "   \"H\"   ";

// The full heading in English and kN-m, shared by the two tests that compare a complete echo.
const std::vector<std::string> kSupportsHeading = {
    "",
    "",
    "** P R E S C R I B E D   D I S P L A C E M E N T S  **",
    "",
    "Node no.",
    "                  [m]         [m]       [degrees]",
    "----------+--------------+-------------+-------------"};

// Compares the complete echo, so any other section that slipped in would fail here. It also fixes
// the number of empty lines at the end, which is one for a static job.
TEST_F(SupportSections, StaticJobWithOnlySupportsEndsWithTheConnectionsParLine) {
  Job job = Frame();
  std::vector<std::string> expected = kSupportsHeading;
  expected.push_back(kFixedRow);
  expected.push_back("");
  EXPECT_EQ(Echo(job), expected);
}

TEST_F(SupportSections, EigenfrequencyJobEndsWithTwoParLines) {
  Job job = Eigenfrequency();
  std::vector<std::string> expected = kSupportsHeading;
  // Three empty lines follow the row here, against one in the static job.
  for (const std::string& line : {kFixedRow, std::string(), std::string(), std::string()})
    expected.push_back(line);
  EXPECT_EQ(Echo(job), expected);
}

// The heading is bold, and the run before the first row has no b, so that plain ends the bold type
// there. Without that run the rows would be printed bold like the heading.
TEST_F(SupportSections, RichTextRunsAndParagraphs) {
  AppSettings().RtfOutput = true;
  Job job = Frame();
  EXPECT_EQ(
      Echo(job),
      (std::vector<std::string>{
          "\\par ", "\\par ",
          "\\par \\plain\\f4\\fs24\\cf0\\b ** P R E S C R I B E D   D I S P L A C E M E N T S  **",
          "\\par \\plain\\f3\\fs20\\cf0\\b ", "\\par Node no.",
          "\\par                   [m]         [m]       [degrees]",
          "\\par ----------+--------------+-------------+-------------",
          "\\par \\plain\\f3\\fs20\\cf0 " + kFixedRow, "\\par "}));
}

// Per section a job that writes it and one that does not, told apart by the
// section's title line.
TEST_F(SupportSections, SectionConditions) {
  using Change = std::function<void(Job&)>;
  // Both changes are applied to a fresh job from start, so they don't build on each other. A null
  // omits marks the supports section, which is expected in static and eigenfrequency jobs alike.
  struct Case {
    const char* name;
    int title;
    std::function<Job()> start;
    Change writes;
    Change omits;
  };
  // A flexural stiffness of zero is below the 1e20 limit, so beam 1 needs a row in the connections
  // table.
  const Change hinge = [](Job& j) { j.BeamEndStiffness2D[0].FlexuralI = 0.0; };
  const Change offset = [](Job& j) { j.BeamEccentricities[1][3] = 0.05; };
  const Change springBeam = [](Job& j) {
    j.SpringBeamCount = 1;
    j.SpringBeams.resize(1);
    j.SpringBeams.Beams[0] = 1;
    j.SpringBeams.Moduli[0][1] = 1000.0;
  };
  // Tyings are numbered from 1, so one tying needs two slots. The influence lines and the load
  // system below are sized the same way.
  const Change tying = [](Job& j) {
    j.TyingsPresent = true;
    j.TyingCount = 1;
    j.Tyings.resize(2);
  };
  const Change influence = [](Job& j) {
    j.InfluenceLineCount = 1;
    j.InfluenceLines.resize(2);
    j.LoadSystem.resize(2);
  };
  const Change wall = [](Job& j) {
    j.CalculateShearWalls = true;
    j.ShearWallCount = 1;
  };
  const Change masses = [](Job& j) {
    j.MassesPresent = true;
    j.NodeMasses[0] = {5.0, 0.0};
  };
  const Case cases[] = {
      {"supports, static", 2788, Frame, [](Job&) {}, nullptr},
      {"supports, eigenfrequencies", 2788, Eigenfrequency, [](Job&) {}, nullptr},
      {"connections", 2791, Frame, hinge,
       [](Job& j) {  // 1e20 is not below 1e20
         j.BeamEndStiffness2D[0] = {1e20, 1e20, 1e20, 1e20};
       }},
      {"connections, eigenfrequencies", 2791, Frame, hinge,
       [&](Job& j) {
         hinge(j);
         j.StaticCalculation = false;
       }},
      {"eccentricities", 2794, Frame, offset,
       [&](Job& j) {
         offset(j);
         j.StaticCalculation = false;
       }},
      {"spring beams", 2797, Frame, springBeam,
       [&](Job& j) {
         springBeam(j);
         j.StaticCalculation = false;
       }},
      {"tyings", 2799, Frame, tying,
       [&](Job& j) {
         tying(j);
         // With an influence line in the job the tyings title must be gone, even though the tyings
         // are still present and counted.
         influence(j);
       }},
      {"tyings not present", 2799, Frame, tying,
       [&](Job& j) {
         tying(j);
         j.TyingsPresent = false;
       }},
      {"influence lines", 2801, Frame, influence, [](Job&) {}},
      {"shear walls", 2805, Frame, wall,
       [&](Job& j) {
         wall(j);
         j.CalculateShearWalls = false;
       }},
      {"masses", 4339, Eigenfrequency, masses,
       [&](Job& j) {
         masses(j);
         j.StaticCalculation = true;
       }},
  };
  for (const Case& c : cases) {
    Job with = c.start();
    c.writes(with);
    // Exactly one, so a section written twice fails as well as one left out.
    EXPECT_EQ(Count(Echo(with), Text(c.title)), 1) << c.name;
    if (c.omits == nullptr) continue;
    Job without = c.start();
    c.omits(without);
    EXPECT_EQ(Count(Echo(without), Text(c.title)), 0) << c.name;
  }
}

// The expected lines may cover only part of a section, so a case can leave out whatever comes
// before and after them.
struct Detail {
  const char* name;
  std::function<Job()> make;
  std::vector<std::string> lines;  // consecutive lines of the echo
};

// Expects rather than asserts, so one wrong section does not hide the results of those after it.
// The dump shows the whole echo, because the search itself cannot tell where a near match broke
// off.
void CheckDetails(const std::vector<Detail>& details) {
  for (const Detail& d : details) {
    Job job = d.make();
    const std::vector<std::string> lines = Echo(job);
    EXPECT_TRUE(ContainsRun(lines, d.lines)) << d.name << "\n" << Dump(lines);
  }
}

// Covers the forms a support row can take. A free value before a later column leaves 12 blanks, so
// node 2, with X and Y free, has 10 + 12 + 12 = 34 blanks before its angle. Angles are stored in
// radians and printed in degrees: pi / 6 gives 30.000.
Job SupportFrame() {
  Job job = Frame();
  job.NodeSupports[1] = {0.01, 0.0, kFree};       // pinned, X prescribed
  job.NodeSupports[2] = {kFree, kFree, kPi / 6};  // only the rotation
  job.NodeSupports[3] = {kFree, 0.0, kFree};
  job.NodeRollSupport[2] = true;  // node 3, kept by number - 1
  // Unlike the roll-support flag above, the angle is kept by node number itself, so both lines
  // concern node 3.
  job.NodeRollAngle[3] = kPi / 6;
  job.NodeSupports[4] = {kFree, 1.5, kFree};
  return job;
}

Job ConnectionFrame() {
  Job job = Frame();
  job.BeamEndStiffness2D[0] = {kFree, 5000.0, kFree, kFree};  // only an axial spring
  // This stiffness must not appear in the row: the hinge below takes precedence and prints "H"
  // instead of 1234.
  job.BeamEndStiffness2D[1] = {1234.0, kFree, kFree, kFree};
  job.HingeCount = 1;
  // Beam number first, then the ends: 3 hinges both, while the 1 used in a later test hinges only
  // the first node.
  job.HingeList = {{2, 3}};                              // hinged at both ends
  job.BeamEndStiffness2D[2] = {1e20, 1e20, 1e20, 1e20};  // not below 1e20: no row
  return job;
}

Job EccentricFrame() {
  Job job = Frame();
  // X and Y offset at the first node of beam 2, then X and Y at its second node. Zero offsets are
  // printed as 0.000 once the beam has a row.
  job.BeamEccentricities[1] = {0.1, -0.2, 0.0, 0.05};
  return job;
}

Job TiedFrame() {
  Job job = Frame();
  job.TyingsPresent = true;
  job.TyingCount = 1;
  job.Tyings.resize(2);
  job.Tyings[1].IndependentNode = 1;
  job.Tyings[1].DependentNode = 4;
  job.Tyings[1].T = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // The 9 in each pair does not occur in the expected rows, so reading the wrong number of a pair
  // would show at once.
  job.Tyings[1].C = {{{0.5, 9}, {0, 9}, {-0.25, 9}}};
  return job;
}

// Starts from the tied frame, so the influence lines are tested in a job that has tyings as well.
Job InfluenceFrame() {
  Job job = TiedFrame();
  job.InfluenceLineCount = 1;
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 2;
  job.InfluenceLines.Places[1] = 1.5;
  job.LoadSystemCount = 2;
  // The first entry only fills slot 0. Force 1 stands at place 0.0 with value 100 and force 2 at
  // place 1.8 with value 50; the row numbers come from the position in the list.
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 100.0}, {0, 1.8, 50.0}};
  return job;
}

Job SpringBeamFrame() {
  Job job = Frame();
  job.SpringBeamCount = 2;
  job.SpringBeams.resize(2);
  job.SpringBeams.Beams = {1, 9};  // beam 9 does not exist: listed, not tested
  job.SpringBeams.Moduli[0][1] = 2000.0;
  job.SpringBeams.Moduli[1][1] = 500.0;
  // The shear factor of beam 1 brings up the remark that shear deformation is neglected, printed
  // directly below the row of that beam.
  job.BeamProps.PropertyRows[0][PropShearFactor] = 1.2;
  return job;
}

// One wall with one hole and one triangle, enough to pass through all parts of the shear wall
// section. The hole uses two-digit node numbers to check the column widths with them.
Job WallFrame() {
  Job job = Frame();
  job.CalculateShearWalls = true;
  job.ShearWallCount = 1;
  job.WallOutlines = {{4, {1, 2, 3, 1}}};  // closed: four points, three sides
  job.WallMeshes.resize(1);
  TypePlotDriehoekenMesh& mesh = job.WallMeshes[0];
  // One pair per side, for X and Y. Side 2 holds the marker with both signs and must print Free
  // twice, while -0.0025 on side 3 is an ordinary value and prints as a number.
  mesh.SegmentSupports = {{0.0, kFree}, {kFree, -kFree}, {-0.0025, 0.0}};
  mesh.HoleCount = 1;
  job.WallHoles = {{{4, {12, 13, 14, 12}}}};
  mesh.TriangleCount = 1;
  // Corners are positions in Points counted from 0, and the echo lists them from 1, so these
  // appear as 1 to 6.
  mesh.Triangles = {{0, 1, 2, 3, 4, 5}};
  mesh.Points = {{0, 0}, {2, 0}, {0, 2}, {1, 0}, {1, 1}, {0, 1}};
  return job;
}

// Node 2 gets no mass and no row. Node 3 has only a moment of inertia, which is enough for a row
// with mass 0.000.
Job MassFrame() {
  Job job = Eigenfrequency();
  job.MassesPresent = true;
  job.NodeMasses[0] = {10.0, 2.0};
  job.NodeMasses[2] = {0.0, 0.5};
  return job;
}

// Each block must appear as consecutive lines, which also proves that nothing is written between
// its rows. Beam 3 is missing from the connections, for example, because the empty line follows
// directly on beam 2.
TEST_F(SupportSections, FixedRows) {
  CheckDetails({
      {"supports",
       SupportFrame,
       {"   1" + B(10) + "   0.010" + B(6) + "   0.000" + B(6), "   2" + B(34) + "  30.000",
        "   3   roll-support   angle (Global)=   30.000 [degrees]",
        "   4" + B(10) + B(12) + "   1.500" + B(6)}},
      {"connections",
       ConnectionFrame,
       {"", "**     T Y P E   O F   B E A M C O N N E C T I O N        **", "",
        "Node  FIXED to beam:  'F'", "Node HINGED to beam:  'H'", "", "",
        "Beam  Node I  Flex. stiff.  Tension stiff. Node J  Flex. stiff.  Tension stiff.",
        "       [-]      [kN.m]         [kN/m]       [-]      [kN.m]         [kN/m]",
        "-----+--------+-------------+--------------+-------+-------------+------------",
        "   1     1      " + F + B(5) + "     5000" + B(5) + "  2      " + F + B(5) + F,
        "   2     2      " + H + B(5) + F + B(5) + "  3      " + H + B(5) + F, ""}},
      {"eccentricities",
       EccentricFrame,
       {"", "", "**     E C C E N T R I C    B E A M C O N N E C T I O N S      **", "",
        "The eccentric beam connections refer to the node in the direction of the",
        "GLOBAL X-Y system of axes.", "", "",
        "Beam  Node I   X-direction Y-direction   Node J   X-direction Y-direction",
        "       [-]        [m]         [m]         [-]        [m]         [m]",
        "-----+--------+-----------+-------------+---------+-----------+-----------",
        "   2     2         0.100      -0.200        3         0.000       0.050"}},
      {"spring beams",
       SpringBeamFrame,
       {"", "**  E L A S T I C  S P R I N G   S U P P O R T E D  B E A M S  **", "",
        "Beam      Subgrade constant", " [-]          [kN/m2]", "------------------------------",
        "  1" + B(9) + "     2000",
        "Pay attention: the shear deformation is neglected with the beam above !!",
        "  9" + B(9) + "      500"}},
      {"tyings",
       TiedFrame,
       {"", "", "**  C O U P L E D   N O D E S   **", "", "Tyings between nodes",
        std::string(78, '-'), "Indep. nd.  Dep. nd.",
        "    1          4    T11 =    1.000 T12 =    0.000 T13 =   0.000 C1 =    0.500",
        B(20) + "T21 =    0.000 T22 =    1.000 T23 =   0.000 C2 =    0.000",
        B(20) + "T31 =    0.000 T32 =    0.000 T33 =   1.000 C3 =   -0.250", ""}},
      {"influence lines",
       InfluenceFrame,
       {"", "", "**  I N F L U E N C E   L I N E S   **", "", "Influence line no. Beam  no. Place",
        "    [-]             [-]        [m]", "------------------+--------+-------",
        "     1" + B(14) + "  2" + B(5) + "   1.500", "", "Force system",
        "Pointforce no. place      value", "    [-]         [m]         [kN]",
        "-------------+----------+------------", "     1" + B(7) + "   0.000" + B(4) + " 100.0000",
        "     2" + B(7) + "   1.800" + B(4) + "  50.0000",
        "Place at the value of zero is the point of reference of the load system !!"}},
      {"wall outline, hole and triangles",
       WallFrame,
       {"",
        "",
        "**  S H E A R  W A L L S  **",
        "",
        "Outline + border conditions of shear wall no. 1",
        "Segment no.  Start node   End node     Delta-X    Delta-Y",
        "   [-]          [-]          [-]         [m]        [m]",
        std::string(60, '-'),
        "  1" + B(12) + "  1" + B(10) + "  2" + B(9) + "0.0000" + B(7) + "Free",
        "  2" + B(12) + "  2" + B(10) + "  3" + B(9) + "Free" + B(7) + "Free",
        "  3" + B(12) + "  3" + B(10) + "  1" + B(9) + "-0.0025" + B(7) + "0.0000",
        "",
        "Outline of hole no. 1 in wall no. 1",
        "Segment no.  Start node   End node     Delta-X    Delta-Y",
        std::string(36, '-'),
        "  1" + B(12) + "12" + B(11) + "13",
        "  2" + B(12) + "13" + B(11) + "14",
        "  3" + B(12) + "14" + B(11) + "12",
        "",
        "Node coordinates triangles (6 nodes) of wall no. 1",
        Text(2729),
        "Coord.            [m]      [m]      [m]      [m]      [m]      [m]",
        std::string(69, '-'),
        "    1" + B(10) + kCorners + "    6",
        "X-coord.         0.000    2.000    0.000    1.000    1.000    0.000",
        "Y-coord.         0.000    0.000    2.000    0.000    1.000    1.000"}},
      {"masses",
       MassFrame,
       {"", "Node no.          Mass       Mass moment of inertion",
        "                   [kg]           [kg.m2]",
        "----------+---------------+--------------------------",
        "   1" + B(8) + "      10.000" + B(5) + "       2.000",
        "   3" + B(8) + "       0.000" + B(5) + "       0.500", "", ""}},
  });
}

// The number of digits differs per table: supports show 1.00E-3 with a one-digit exponent,
// connections 5.00E+03, spring beams 2.000E+03 and masses 1.00000E+01. The roll-support angle and
// the wall boundary values ignore the setting.
TEST_F(SupportSections, ScientificRows) {
  AppSettings().ScientificFormat = true;
  CheckDetails({
      {"supports",
       [] {
         Job job = SupportFrame();
         // Prescribes X and the rotation but leaves Y free, so 12 blanks stand between the two
         // numbers. The rotation of pi is printed as 180 degrees.
         job.NodeSupports[1] = {0.001, kFree, kPi};
         job.NodeRollAngle[3] = kPi / 4;  // the angle keeps its fixed form
         return job;
       },
       {"   1" + B(10) + " 1.00E-3" + B(6) + B(12) + " 1.80E+2", "   2" + B(34) + " 3.00E+1",
        "   3   roll-support   angle (Global)=   45.000 [degrees]"}},
      {"connections",
       ConnectionFrame,
       {"   1     1      " + F + B(5) + " 5.00E+03" + B(5) + "  2      " + F + B(5) + F}},
      {"eccentricities",
       EccentricFrame,
       {"   2     2      1.00E-01   -2.00E-01        3      0.00E+00    5.00E-02"}},
      {"spring beams", SpringBeamFrame, {"  1" + B(9) + " 2.000E+03"}},
      {"tyings",
       TiedFrame,
       {"    1          4    T11 =  1.00E+0 T12 =  0.00E+0 T13 = 0.00E+0 C1 =  5.00E-1"}},
      {"influence lines",
       InfluenceFrame,
       {"     1" + B(14) + "  2" + B(5) + " 1.50E+0", "", "Force system",
        "Pointforce no. place      value", "    [-]         [m]         [kN]",
        "-------------+----------+------------", "     1" + B(7) + " 0.00E+0" + B(4) + " 1.00E+02",
        "     2" + B(7) + " 1.80E+0" + B(4) + " 5.00E+01"}},
      {"wall boundary values stay fixed",
       WallFrame,
       {"  3" + B(12) + "  3" + B(10) + "  1" + B(9) + "-0.0025" + B(7) + "0.0000"}},
      {"masses", MassFrame, {"   1" + B(8) + " 1.00000E+01" + B(5) + " 2.00000E+00"}},
  });
}

// The roll-support text has the width of the English one in every
// language, so the angle stands in the value column.
TEST_F(SupportSections, RollSupportAngleColumnInEveryLanguage) {
  for (const int language : {1, 2, 3}) {
    ScopedLanguage scoped(language);
    Job job = SupportFrame();
    const std::vector<std::string> lines = Echo(job);
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("   3 "); });
    // Stops the test before the row is dereferenced, which would be undefined if no line matched.
    ASSERT_NE(row, lines.end()) << "language " << language;
    // 46 characters are the node number in 4, the text in 34 and the angle in 8. The unit that
    // follows is left out of the comparison.
    EXPECT_EQ(row->substr(0, 46), "   3" + Text(2789) + "  30.000") << "language " << language;
    EXPECT_EQ(Text(2789).size(), 34u) << "language " << language;
  }
}

// Arrays longer than their counts ask for keep their entries; only the
// counted ones are listed.
TEST_F(SupportSections, ArraysAreNotCut) {
  // Four nodes ask for five slots, counting the unused slot 0, so seven is two more than needed.
  Job job = SupportFrame();
  job.NodeSupports.resize(7, {0.0, 0.0, 0.0});
  job.NodeRollSupport.resize(7, true);
  job.NodeRollAngle.resize(7, 1.0);
  Echo(job);
  EXPECT_EQ(job.NodeSupports.size(), 7u);
  EXPECT_EQ(job.NodeRollSupport.size(), 7u);
  EXPECT_EQ(job.NodeRollAngle.size(), 7u);

  Job wall = WallFrame();
  // Adds a second wall and a second hole but leaves the counts at 1, so their titles must not
  // appear.
  wall.WallOutlines.push_back({4, {2, 3, 4, 2}});
  wall.WallMeshes.resize(2);
  wall.WallMeshes[1].SegmentSupports = {{1, 1}, {2, 2}, {3, 3}};
  wall.WallHoles[0].push_back({3, {5, 6, 5}});
  const std::vector<std::string> lines = Echo(wall);
  EXPECT_EQ(wall.WallOutlines.size(), 2u);
  EXPECT_EQ(wall.WallMeshes.size(), 2u);
  EXPECT_EQ(wall.WallMeshes[1].SegmentSupports.size(), 3u);
  EXPECT_EQ(wall.WallHoles[0].size(), 2u);
  EXPECT_EQ(Count(lines, "Outline + border conditions of shear wall no. 2"), 0);
  EXPECT_EQ(Count(lines, "Outline of hole no. 2 in wall no. 1"), 0);
}

TEST_F(SupportSections, LoadSystemUnitLinesOfAllTenSystems) {
  // The length token starts one column earlier in the six non-metric systems, while the force
  // token starts in the same column in all ten. These lines are therefore quoted in full.
  const char* expected[10] = {
      "    [-]         [m]         [kN]",  "    [-]         [mm]        [kN]",
      "    [-]         [m]         [N]",   "    [-]         [mm]        [N]",
      "    [-]        [in]         [lb]",  "    [-]        [ft]         [lb]",
      "    [-]        [yd]         [lb]",  "    [-]        [in]         [cwt]",
      "    [-]        [ft]         [cwt]", "    [-]        [yd]         [cwt]",
  };
  for (int s = 0; s < 10; ++s) {
    Job job = InfluenceFrame();
    job.UnitSystem = s < 4 ? TUnitSystem{true, static_cast<std::uint8_t>(s + 1)}
                           : TUnitSystem{false, static_cast<std::uint8_t>(s - 3)};
    EXPECT_TRUE(ContainsRun(Echo(job), {"Pointforce no. place      value", expected[s],
                                        "-------------+----------+------------"}))
        << "system " << s;
  }
}

TEST_F(SupportSections, EccentricityFlagFollowsTheOffsets) {
  Job job = Frame();
  // Starts from true, so the test proves that the writer clears the flag and doesn't merely leave
  // it alone.
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities[0] = {0.0, 0.0, 0.0, 0.0, 7.0, 7.0};  // 3D slots do not count
  EXPECT_EQ(Count(Echo(job), Text(2794)), 0);
  EXPECT_FALSE(job.EccentricConnectionsPresent);

  Job offset = EccentricFrame();
  Echo(offset);
  EXPECT_TRUE(offset.EccentricConnectionsPresent);

  // Eigenfrequency jobs leave the flag as it was.
  Job eigen = EccentricFrame();
  eigen.StaticCalculation = false;
  eigen.EccentricConnectionsPresent = false;
  Echo(eigen);
  EXPECT_FALSE(eigen.EccentricConnectionsPresent);
}

// The echo runs before the input check: counts may exceed the arrays, and
// numbers may point past them. Nothing is read outside an array.
TEST_F(SupportSections, UncheckedDataReadsNothingOutsideTheArrays) {
  Job job = Frame();
  // The echo must lengthen this to five slots for four nodes before it reads nodes 2 to 4.
  job.NodeSupports.resize(2);  // only node 1 has a row
  job.NodeRollSupport.clear();
  job.NodeRollAngle.clear();
  // Only beam 1 keeps its end nodes, so the connection row of beam 2 shows 0 for both.
  job.BeamNodes.resize(1);
  job.BeamEndStiffness2D.resize(2);
  job.BeamEndStiffness2D[1] = {kFree, 10.0, kFree, kFree};
  job.HingeCount = 4;  // more than the list holds
  job.HingeList = {{2, 1}};
  job.BeamEccentricities.clear();
  job.TyingsPresent = true;
  // Three are announced, but the array holds slot 0 and tying 1 only, so the table has a single
  // entry.
  job.TyingCount = 3;
  job.Tyings.resize(2);
  job.Tyings[1].IndependentNode = 9;  // nodes above NodeCount are listed as they stand
  job.Tyings[1].DependentNode = 7;
  job.CalculateShearWalls = true;
  job.ShearWallCount = 1;
  // Three points make two sides. The two points that are added count as node 0, which gives the
  // rows 1 to 0 and 0 to 0.
  job.WallOutlines = {{3, {1}}};  // three points, one stored
  job.WallMeshes.clear();
  job.WallHoles.clear();

  const std::vector<std::string> lines = Echo(job);
  EXPECT_EQ(job.NodeSupports.size(), 5u);
  EXPECT_EQ(job.NodeSupports[4][0], kFree);  // new nodes are free, not fixed
  EXPECT_EQ(job.NodeRollSupport.size(), 5u);
  EXPECT_EQ(job.NodeRollAngle.size(), 5u);
  EXPECT_EQ(job.WallOutlines[0].Nodes.size(), 3u);
  EXPECT_EQ(job.WallMeshes.size(), 1u);
  // One pair per side, and the new ones are 0.0 rather than free, as the rows checked below show.
  EXPECT_EQ(job.WallMeshes[0].SegmentSupports.size(), 2u);

  EXPECT_TRUE(ContainsRun(lines, {kFixedRow, ""})) << Dump(lines);
  // Beam 2 has no end nodes stored.
  EXPECT_TRUE(ContainsRun(
      lines, {"   2     0      " + H + B(5) + "       10" + B(5) + "  0      " + F + B(5) + F}))
      << Dump(lines);
  EXPECT_TRUE(ContainsRun(
      lines, {"    9          7    T11 =    0.000 T12 =    0.000 T13 =   0.000 C1 =    0.000"}));
  EXPECT_EQ(Count(lines, "Indep. nd.  Dep. nd."), 1);
  EXPECT_TRUE(ContainsRun(
      lines, {"  1" + B(12) + "  1" + B(10) + "  0" + B(9) + "0.0000" + B(7) + "0.0000",
              "  2" + B(12) + "  0" + B(10) + "  0" + B(9) + "0.0000" + B(7) + "0.0000", ""}))
      << Dump(lines);

  // Triangles past the stored ones are left out; a corner the mesh does not
  // hold leaves its coordinate columns blank.
  Job wall = WallFrame();
  wall.WallMeshes[0].TriangleCount = 3;
  // Position 40 is listed as corner 41, while both of its coordinate columns stay nine blanks
  // wide.
  wall.WallMeshes[0].Triangles[0][5] = 40;
  wall.WallMeshes[0].HoleCount = 2;  // the second hole has no outline stored
  const std::vector<std::string> walls = Echo(wall);
  EXPECT_TRUE(
      ContainsRun(walls, {"    1" + B(10) + kCorners + "   41",
                          "X-coord.         0.000    2.000    0.000    1.000    1.000" + B(9),
                          "Y-coord.         0.000    0.000    2.000    0.000    1.000" + B(9)}))
      << Dump(walls);
  // The echo ends with the first triangle, so nothing is written for the two that are counted but
  // not stored.
  EXPECT_EQ(walls.back(), "Y-coord.         0.000    0.000    2.000    0.000    1.000" + B(9));
  // The hole is still announced by its title although it has no sides to list.
  EXPECT_EQ(Count(walls, "Outline of hole no. 2 in wall no. 1"), 1);

  Job eigen = MassFrame();
  // Only node 1 keeps its masses; node 3 loses the row it has in the full job, and the two closing
  // empty lines follow at once.
  eigen.NodeMasses.resize(1);
  EXPECT_TRUE(
      ContainsRun(Echo(eigen), {"   1" + B(8) + "      10.000" + B(5) + "       2.000", "", ""}));
}

}  // namespace
}  // namespace quorv::echo_support_sections_2d_test
