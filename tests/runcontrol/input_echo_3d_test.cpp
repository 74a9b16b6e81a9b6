/*
 * Checks the echo of a 3D job's input data against literal expected lines. Most tests build a
 * small frame, run WriteInput3D into an in-memory file and compare the split lines; the heading
 * tests call single heading writers in the same way, once per unit system. The fixture at the end
 * runs WriteInputEcho3D on real files and looks at the return value, the report flag, the messages
 * and the bytes on disk. The echo also writes corrections back into the job it is given, so tests
 * rebuild the frame or check the changed fields afterwards. The output style is not an argument of
 * the writers, so an OutputStyle object has to be declared before the echo runs.
 */
#include "runcontrol/input_echo_3d.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTimeZone>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "runcontrol/echo_headings_3d.h"
#include "shell/main_captions.h"

namespace quorv::input_echo_3d_test {
namespace {

namespace fs = std::filesystem;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

// Builds the gaps between columns in expected rows, so that a width can be read as a number. The
// count must not be negative: the cast would turn it into a huge size and the string constructor
// would throw.
std::string S(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Each call starts with a new ProgramState and a new in-memory file, so two echoes in one test
// share nothing but the job. The job is taken by non-const reference because callers read the
// echo's corrections from it afterwards. FixedEnvironment lets the date line be compared with a
// literal.
std::vector<std::string> EchoLines(Job& job, const std::string& fileName = "/jobs/frame.q3u") {
  ProgramState state;
  OutputTextFile out;
  out.CreateInMemory();
  WriteInput3D(job, state, out, fileName, FixedEnvironment());
  return SplitCrLfLines(out.MemoryBytes());
}

// `count` lines from the first line equal to `first`; empty when there is none.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& first,
                                   std::size_t count) {
  // Looks for a whole-line match and takes the first one, so a heading that occurs twice yields
  // its first table.
  const auto at = std::find(lines.begin(), lines.end(), first);
  if (at == lines.end()) return {};
  const auto left = static_cast<std::size_t>(lines.end() - at);
  // The count is cut to the lines that are left, so a short echo gives a failed comparison and not
  // a read past the end. The braces pick the iterator-range constructor, because an iterator
  // cannot turn into a string element.
  return {at, at + static_cast<std::ptrdiff_t>(std::min(count, left))};
}

// Compares whole lines, trailing blanks included, so a row whose padding is off by one blank is
// not found.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// Searches inside lines. This suits the checks that something is absent, since RTF codes or
// padding around the text cannot hide it.
bool ContainsText(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Only the two shape factors are set here; the other values are the struct's defaults. The echo
// derives the last material column from E and G: 2.1e8 / (2 * 8.1e7) - 1 = 0.2963, printed as
// 0.296.
TSection3D Steel() {
  TSection3D s;  // E 2.1e8, G 8.1e7, A 0.01, It 1e-6, Iy 1e-4, Iz 5e-5
  s.ShapeY = 1.2;
  s.ShapeZ = 1.25;
  return s;
}

// A static job that shows every static section: two equal beams, an
// eccentric end at J of beam 2 (length 0.3-0.4-0.5), a fixed node and a
// prescribed one, hinge codes "3" and "v", a beam on a foundation and a
// spring node with a constant of exactly 1e28.
Job StaticFrame() {
  // Nodes and beams are numbered from 1 in the builder calls, while the job's own arrays are
  // indexed from 0.
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  f.Node(4, 0.3, 0);
  f.Beam(1, 2, Steel());
  f.Beam(2, 3, Steel());
  f.Fix(1);
  // The six values are three displacements and three rotations. A component given as FreeMarker
  // leaves its column blank in the echo, whereas Fix(1) prints zeros in all six columns.
  f.Support(3, {FreeMarker, FreeMarker, 0.002, 0.001, FreeMarker, FreeMarker});
  f.Eccentric(2, {0, 0, 0, 0, 0, 0.4});
  f.Hinges(1, 'V', '3');
  // A '\0' stands for a code that was not filled in. The echo has to replace it in the job, and
  // beam 2 then gets no row in the hinge table.
  f.Hinges(2, '\0', 'v');
  // Left unset on purpose: the echo turns the empty warping code into 'B', which shows up as "(B)"
  // in the section row.
  f.WarpingCode(1, '\0');
  f.WarpingCode(2, '\0');
  f.Foundation(1, 1000.0, 2500.5);
  // Covers three kinds of spring constant: ordinary numbers including 0.0, the boundary value
  // 1e28, and FreeMarker. The last two both print as "F" and not as a number.
  f.Spring(2, {100.0, 1e28, 0.0, 50.0, 0.0, FreeMarker});
  Job job = f.Build();
  // All beams get the same density, which keeps the material rows equal so that the table folds to
  // one row plus a note.
  for (PropertyRow& row : job.BeamProps.PropertyRows) row[Prop3Density] = 7850.0;
  // Index 1 is beam 2. The braces matter to the RTF test, where they must come out escaped; in
  // plain text they are printed as they are.
  job.BeamProps.Descriptions[1] = "Column {A}";
  job.SelfWeight = false;
  job.ShearDeformation = true;
  // The text ends in a carriage return, and the expected header line is "Test frame" without it.
  job.HeaderText = "Test frame\r";
  return job;
}

TEST(InputEcho3D, StaticJobInPlainTextLineByLine) {
  OutputStyle style(false);
  Job job = StaticFrame();
  // The path holds single backslashes, and the echo doubles them in plain text too. The expected
  // literal therefore has four where this one has two.
  const std::vector<std::string> lines = EchoLines(job, "C:\\jobs\\frame.q3u");
  const std::string noUnitsRow = "  1" + S(4);
  // Number fields have a fixed width and S() supplies the gaps, so a changed format or column
  // fails here even when the value is right. The two beams are alike, so the material and section
  // tables print beam 1 and a note, but the shear factor table still lists both. Lines made with
  // Text() come from the text table, so they follow its wording.
  const std::vector<std::string> expected = {
      "",
      "QUORVEL 3D program - displacement method",
      "Version: " + std::string(VersionText),
      "Date is: 04-03-2026 09:05:07 UTC",
      "",
      "Test frame",
      "",
      "Saved as: C:\\\\jobs\\\\frame.q3u",
      "",
      "Self weight will NOT be calculated",
      "",
      "Stresses are NOT calculated",
      "",
      "**** D A T A   I N P U T   ****",
      "",
      "",
      "** N O D A L   I N P U T   **",
      "Node  no.       X-coordinate       Y-coordinate       Z-coordinate",
      "                    [m]                [m]                [m]",
      "-----------+---------------------+------------------+--------------",
      "   1" + S(12) + "   0.000" + S(11) + "   0.000" + S(11) + "   0.000",
      "   2" + S(12) + "   4.000" + S(11) + "   0.000" + S(11) + "   0.000",
      "   3" + S(12) + "   4.000" + S(11) + "   0.300" + S(11) + "   0.000",
      "",
      "",
      "** B E A M   I N P U T  **",
      "Beam no.   Length  [m]    Description",
      "--------+---------------+---------------",
      "  1" + S(4) + "     4.000" + S(9),
      "  2" + S(4) + "     0.500" + S(9) + "Column {A}",
      "",
      "Beam no.  Node I   Node J    Density            E-modulus   Poisson",
      "  [-]     [-]      [-]         [kg/m3]           [kN/m2]      [-]",
      "-------+--------+-----------+-----------------+-------------+-------",
      "  1" + S(5) + "  1" + S(6) + "  2" + S(10) + "7850.000" + S(5) + "    210000000" + S(6) +
          "0.296",
      "All beams have the same properties as listed above",
      "",
      "",
      "Beam no.   Area    Ixx (torsion) H warping    Iyy (bending) Izz (bending) Beta",
      "           [m2]        [m4]       [m6] (L,R,B)    [m4]         [m4]     [degrees]",
      "-------+-----------+------------+-------------+-------------+------------+-------",
      "  1" + S(4) + "  0.01000" + S(2) + " 0.000001000" + S(2) + " 0.000000" + " (B) " +
          " 0.000100000" + S(2) + " 0.000050000" + S(1) + "  0.000",
      "All beams have the same properties as listed above",
      "",
      "",
      "Shear force deformations are taken in account.",
      "Beam no. Shape factor Y-axis  Shape factor Z-axis",
      "               [-]                [-]",
      "--------------------------------------------------",
      "  1" + S(9) + "  1.2000" + S(11) + "  1.2500",
      "  2" + S(9) + "  1.2000" + S(11) + "  1.2500",
      "",
      "** P R E S C R I B E D   D I S P L A C E M E N T S  **",
      "",
      "Node no.     Ux        Uy        Uz      PHI-X      PHI-Y      PHI-Z",
      "              [m]       [m]       [m]     [degrees]  [degrees]  [degrees]",
      "--------+------------+---------+---------+----------+----------+---------",
      "   1" + S(8) + "   0.000" + S(2) + "   0.000" + S(2) + "   0.000" + S(2) + "   0.000" +
          S(3) + "   0.000" + S(3) + "   0.000",
      // 0.001 rad is 0.0573 degrees; the free rotation about Z writes nothing.
      "   3" + S(8) + S(10) + S(10) + "   0.002" + S(2) + "   0.057" + S(3) + S(10),
      "",
      "",
      "**     E C C E N T R I C    B E A M C O N N E C T I O N S      **",
      "",
      "The eccentric beam connections refer to the node in the direction of the",
      "GLOBAL X-Y-Z system of axes.",
      "",
      "Beam  Node I   X-direction Y-direction Z-direction | Node J   X-direction Y-direction "
      "Z-direction",
      "        [-]        [m]         [m]         [m]        [-]        [m]         [m]         "
      "[m]",
      "-----+---------+-----------+-----------+-----------+----------+-----------+-----------+---"
      "-------",
      "   2" + S(3) + "  2" + S(5) + "    0.000" + S(3) + "    0.000" + S(3) + "    0.000" + S(6) +
          "  3" + S(4) + "    0.000" + S(3) + "    0.000" + S(3) + "    0.400",
      "",
      "",
      "** C O N N E C T I O N S   B E A M S   T O   T H E   N O  D  E  S  **",
      "",
      "Meaning of the hinge codes:",
      Text(2857),
      Text(2858),
      Text(2859),
      Text(2860),
      Text(2861),
      Text(2862),
      Text(2863),
      "   F: Fixed connection to the node",
      "",
      "Beam   Node I   Hinge code    Node J   Hinge code",
      "        [-]      [1..7,F]        [-]      [1..7,F]",
      "-----------------------------------------------------",
      "   1" + S(3) + "  1" + S(9) + "F" + S(10) + "  2" + S(9) + "3",
      "",
      "**  E L A S T I C  S P R I N G   S U P P O R T E D  B E A M S  **",
      "",
      "Beam      Subgrade constant Y-axis  Subgrade constant Z-axis",
      " [-]          [kN/m2]                   [kN/m2]",
      "----------+-------------------------+-----------------------",
      "  1" + S(7) + "    1000.00" + S(15) + "    2500.50",
      "",
      "",
      "** S P R I N G  S U P P O R T E D  N O D E S   **",
      "",
      "F = fixed support",
      "",
      "Node  no. Transl.spring X-dir.     Transl.spring Y-dir.     Transl.spring Z-dir.",
      "   [-]            [kN/m]                   [kN/m]                   [kN/m]",
      "----------+------------------------+------------------------+-------------------",
      S(2) + "  2" + S(10) + "   100.000" + S(2) + S(13) + "F" + S(12) + S(10) + "     0.000" +
          S(2),
      "",
      "F = fixed support",
      "",
      "Node  no. Rot.spring X-axis   Rot.spring Y-axis   Rot.spring Z-axis",
      "   [-]           [kN.m/rad]          [kN.m/rad]         [kN.m/rad]",
      "----------+-------------------+-------------------+-----------------",
      S(2) + "  2" + S(10) + "    50.000" + S(10) + "     0.000" + S(13) + "F" + S(6),
  };
  EXPECT_EQ(lines, expected);
  // The comparison above already decides the result; this loop names the index of each differing
  // line. It stops at the shorter list, so a missing or extra line is reported only by the
  // comparison of the whole lists.
  for (std::size_t k = 0; k < std::min(lines.size(), expected.size()); ++k)
    EXPECT_EQ(lines[k], expected[k]) << "line " << k;

  // The normalizations land on the job the echo was given.
  EXPECT_EQ(job.SectionCode3D[0], 'B');
  EXPECT_EQ(job.BeamHingeCodes3D[1].CodeI, 'V');
  EXPECT_EQ(job.BeamHingeCodes3D[1].CodeJ, 'v');
}

TEST(InputEcho3D, RichTextRunsEscapesAndOpenLines) {
  OutputStyle style(true);
  Job job = StaticFrame();
  // The braces in the name check that the path is escaped: an unescaped brace opens or closes a
  // group in RTF and would upset the rest of the document.
  const std::vector<std::string> lines = EchoLines(job, "C:\\jobs\\{x}.q3u");
  ASSERT_GE(lines.size(), 12u);
  // rfind with position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(lines[0].rfind("{\\rtf1\\ansi", 0), 0u);
  const std::vector<std::string> head = {
      "\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 ",
      "\\par \\plain\\f0\\fs28\\cf1\\b\\ul QUORVEL 3D program - displacement method\\par ",
      "\\par \\plain\\f4\\fs20\\cf0 Version: " + std::string(VersionText),
      "\\par Date is: 04-03-2026 09:05:07 UTC",
      "\\par ",
      "\\par \\plain\\f4\\fs20\\cf0 Test frame",
      "\\par ",
      "\\par \\plain\\f4\\fs20\\cf0 Saved as: C:\\\\jobs\\\\\\{x\\}.q3u",
      "\\par \\par \\plain\\f4\\fs20\\cf3\\b ",
      "Self weight will NOT be calculated",
      "\\par ",
      "Stresses are NOT calculated",
      "\\par ",
  };
  // The expected block begins at index 2, below the RTF header lines. It covers everything from
  // the default style up to the end of the calculation kind.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + head.size()), head);
  EXPECT_TRUE(Contains(lines,
                       "\\par \\plain\\f4\\fs24\\cf0\\b ** B E A M   I N P U T  **"
                       "\\par \\plain\\f3\\fs20\\cf0\\b "));
  EXPECT_TRUE(Contains(
      lines, "\\par \\plain\\f3\\fs20\\cf0   2" + S(4) + "     0.500" + S(9) + "Column \\{A\\}"));
  EXPECT_TRUE(Contains(lines,
                       "\\par \\plain\\f3\\fs20\\cf3\\b\\i All beams have the same properties as "
                       "listed above"));
  EXPECT_TRUE(Contains(lines, "\\par \\plain\\f3\\fs18\\cf0\\b "));  // section table style
  EXPECT_FALSE(ContainsText(lines, "Column {A}"));

  // Takes over from the rich style, which is still in scope. The same job is echoed again, and
  // none of the RTF paragraph or style codes may leak into plain text.
  OutputStyle plain(false);
  for (const std::string& line : EchoLines(job)) {
    EXPECT_EQ(line.find("\\par"), std::string::npos) << line;
    EXPECT_EQ(line.find("\\plain"), std::string::npos) << line;
  }
}

// The section between the "Saved as" line and the data-input title.
std::vector<std::string> CalculationKind(Job& job) {
  const std::vector<std::string> lines = EchoLines(job);
  // This marker contains the default file name of EchoLines and has no RTF codes in front, so the
  // helper works only for plain output and a call without a file name.
  const auto from = std::find(lines.begin(), lines.end(), "Saved as: /jobs/frame.q3u");
  const auto to = std::find(lines.begin(), lines.end(), "**** D A T A   I N P U T   ****");
  // A missing marker, or markers in the wrong order, gives an empty list. The caller's comparison
  // then fails, since each case expects at least one line.
  if (from == lines.end() || to == lines.end() || to < from + 2) return {};
  return {from + 2, to - 1};  // after the style line, before the par line
}

TEST(InputEcho3D, CalculationKindUnderEveryCondition) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // must come in through the job.
    void (*set)(Job&);
    std::vector<std::string> lines;
  };
  const std::string elastic = "Elastic stresses are calculated";
  const std::string timber = "Section stress check according Eurocode 5 (timber)";
  const std::vector<Case> cases = {
      {"linear with self weight", [](Job&) {}, {"Stresses are NOT calculated"}},
      {"elastic with Euler buckling",
       [](Job& j) { j.StressCalculation3D = j.ElasticBucklingCheck = true; },
       {elastic + " - Euler buckling included"}},
      {"elastic and timber",
       [](Job& j) { j.StressCalculation3D = j.TimberCheckEC5 = true; },
       {elastic, "", timber}},
      {"timber with buckling",
       [](Job& j) {
         // The elastic check is on in the base job, as the case above shows by setting only the
         // timber flag. It has to be switched off here to leave the timber line alone, and the
         // blank line before that line stays even without an elastic line.
         j.StressCalculation3D = j.TimberCheckEC5 = j.BucklingCheckEC5 = true;
         j.ElasticStressCheck = false;
       },
       {"", timber + " - Euler buckling included"}},
      {"steel with buckling",
       [](Job& j) {
         // The steel text differs from the timber one in two ways: no blank line comes before it,
         // and its buckling suffix also names lateral buckling.
         j.StressCalculation3D = j.BucklingCheckEC3 = true;
         j.ElasticStressCheck = false;
       },
       {"Section stress check according Eurocode 3 (steel) - buckling and lateral buckling "
        "included"}},
      {"eigenfrequencies, consistent masses",
       [](Job& j) {
         // Without a static calculation the section names the eigenfrequencies and the mass
         // matrix. Self weight is off in this case too, but the line about it, which a static job
         // prints, must not appear.
         j.StaticCalculation3D = false;
         j.SelfWeight = false;
       },
       {"Calculation of Eigen-frequencies", "(Consistent mass matrix)"}},
      {"earthquake in a static job, three base cases",
       [](Job& j) {
         // The earthquake takes the number after the last base case: 3 cases give "1..3" for the
         // static ones and 4 for the earthquake.
         j.Earthquake.SwitchedOn = true;
         j.BaseCaseCount = 3;
         j.LumpedMassMatrix = true;
       },
       {"Base loads 1..3 are statical calculations",
        "BASE load case 4 = Earthquake load according EN 1998-1",
        "(Determination multi modal response analysis)", "(Lumped mass matrix)"}},
      {"earthquake with one base case",
       [](Job& j) {
         // With the single base case of the frame, the range shrinks to "1" and the earthquake
         // becomes case 2. Static calculation is off as well, yet the earthquake text is expected
         // and not the one for eigenfrequencies.
         j.Earthquake.SwitchedOn = true;
         j.StaticCalculation3D = false;
       },
       {"Base loads 1 are statical calculations",
        "BASE load case 2 = Earthquake load according EN 1998-1",
        "(Determination multi modal response analysis)", "(Consistent mass matrix)"}},
  };
  OutputStyle style(false);
  for (const Case& c : cases) {
    // A new frame for each case, because both the setter and the echo change the job.
    Job job = StaticFrame();
    // Set before the case's own changes, so that a case can still turn it off. With self weight
    // on, the line saying it is not calculated stays out of the compared section.
    job.SelfWeight = true;
    c.set(job);
    EXPECT_EQ(CalculationKind(job), c.lines) << c.name;
  }
}

TEST(InputEcho3D, EigenfrequencyJobListsMassesAndPolarMomentsOnly) {
  OutputStyle style(false);
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(0, 0, 3);
  f.Node(0, 0, 6);
  TSection3D s = Steel();
  s.Beta = 0.5;  // 28.648 degrees
  f.Beam(1, 2, s);
  f.Fix(1);
  // The hinges and springs are here to be ignored: the checks further down would prove nothing if
  // the job had none.
  f.Hinges(1, '3', '3');
  f.Spring(2, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
  Job job = f.Build();
  // The polar moment has its own column in the section table when the job is not static, and it is
  // set apart from the other moments so that a mix-up would show.
  job.BeamProps.PropertyRows[0][Prop3Polar] = 1.5e-4;
  job.StaticCalculation3D = false;
  job.MassesPresent = true;
  // Two entries for three nodes. The all-zero entry of node 1 gets no row, node 2 gets the one row
  // of the table, and the echo must lengthen the list to three without printing a row for node 3.
  job.NodeMasses = {{0, 0, 0, 0}, {500, 10, 20.5, 0}};  // node 3 has none yet
  const std::vector<std::string> lines = EchoLines(job);

  const std::string sectionTitle =
      "Beam no.   Area    Ixx (torsion) H warping   Iyy (bending)  Izz (bending) Beta  Ip (polar)";
  EXPECT_EQ(
      LinesFrom(lines, sectionTitle, 4),
      (std::vector<std::string>{
          sectionTitle,
          "           [m2]        [m4]       [m6] (L,R,B)    [m4]         [m4]     "
          "[degrees]    [m4]",
          "-------+-----------+------------+-------------+-------------+------------+------"
          "-+----------",
          "  1" + S(4) + "  0.01000" + S(2) + " 0.000001000" + S(2) + " 0.000000" + " (B) " +
              " 0.000100000" + S(2) + " 0.000050000" + S(1) + " 28.648" + S(2) + " 0.000150000"}));
  // One beam: no note that all beams are alike.
  EXPECT_FALSE(ContainsText(lines, "All beams have the same"));
  const std::string massTitle = "**** C O N C E N T R A T E D   M A S S E S  ***";
  EXPECT_EQ(LinesFrom(lines, massTitle, 8),
            (std::vector<std::string>{
                massTitle, "",
                "Node no.    Mass         Moment of inertia Moment of inertia  Moment of inertia",
                S(27) + "Global X-axis     Global Y-axis      Global Z-axis",
                "               [kg]           [kg.m2]           [kg.m2]            [kg.m2]",
                "----------+--------------+-----------------+------------------+-----------------",
                "   2" + S(7) + "   500.000" + S(6) + "    10.000" + S(9) + "    20.500" + S(9) +
                    "     0.000",
                ""}));
  EXPECT_EQ(job.NodeMasses.size(), 3u);
  // Hinges and springs belong to static jobs.
  EXPECT_FALSE(ContainsText(lines, "C O N N E C T I O N S"));
  EXPECT_FALSE(ContainsText(lines, "S P R I N G"));

  job.MassesPresent = false;
  const std::vector<std::string> without = EchoLines(job);
  EXPECT_FALSE(Contains(without, massTitle));
  // Switching the masses off does more than hide the table: the echo also empties the list in the
  // job.
  EXPECT_TRUE(job.NodeMasses.empty());
}

TEST(InputEcho3D, EarthquakeDataAndTheMassTableOfAnEarthquakeRun) {
  OutputStyle style(false);
  Job job = StaticFrame();
  // The importance factor is the one value of the echoed block that this test leaves at its
  // default, 1.00.
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.GroundType = 'B';
  job.Earthquake.SpectrumType = 2;
  job.Earthquake.BehaviourFactor = 1.5;
  job.Earthquake.PeakAcceleration = 2.5;
  job.Earthquake.ModeCount = 12;
  std::vector<std::string> lines = EchoLines(job);
  EXPECT_EQ(LinesFrom(lines, "*** Input data earth quake load", 8),
            (std::vector<std::string>{
                "*** Input data earth quake load", "Ground type:                  B    [A..E]",
                "Spectrum type:                2    [1,2]", "Behaviour factor:             1.50",
                "Importance factor:            1.00", "Peak acceleration (agR)      2.50 [m/s2]",
                "Output number Eigen modes:    12", "Concise output calculation results"}));
  // The output choice is the last line of this echo, so nothing may follow the earthquake block.
  // The check on back() for the extended output below relies on the same order.
  EXPECT_EQ(lines.back(), "Concise output calculation results");
  // A static job lists no masses, even with the earthquake on.
  EXPECT_FALSE(ContainsText(lines, "C O N C E N T R A T E D"));

  job.Earthquake.ExtendedOutput = true;
  // Leaving the static calculation with the earthquake still on is what brings in the mass table.
  job.StaticCalculation3D = false;
  lines = EchoLines(job);
  EXPECT_EQ(lines.back(), "Extended output calculation results");
  EXPECT_TRUE(Contains(lines, "**** C O N C E N T R A T E D   M A S S E S  ***"));
}

TEST(InputEcho3D, CompressionComparesExactlyAndNeedsBeams) {
  OutputStyle style(false);
  const std::string note = "All beams have the same properties as listed above";
  const std::string materialRule =
      "-------+--------+-----------+-----------------+-------------+-------";
  Job job = StaticFrame();
  // The same E/(2G) from other moduli still differs in E: two rows.
  job.BeamProps.PropertyRows[1][Prop3EModulus] = 1.05e8;
  job.BeamProps.PropertyRows[1][Prop3ShearModulus] = 4.05e7;
  std::vector<std::string> lines = EchoLines(job);
  EXPECT_EQ(LinesFrom(lines, materialRule, 4),
            (std::vector<std::string>{materialRule,
                                      "  1" + S(5) + "  1" + S(6) + "  2" + S(10) + "7850.000" +
                                          S(5) + "    210000000" + S(6) + "0.296",
                                      "  2" + S(5) + "  2" + S(6) + "  3" + S(10) + "7850.000" +
                                          S(5) + "    105000000" + S(6) + "0.296",
                                      ""}));
  // The section table still folds its equal rows.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 1);

  // A zero shear modulus becomes 1e-10 before the ratio is taken.
  job = StaticFrame();
  // With E at 0 and G raised to 1e-10, the ratio is 0 / 2e-10 - 1 = -1, printed as -1.000. Without
  // the replacement it would be 0 / 0.
  job.BeamProps.PropertyRows[0][Prop3EModulus] = 0.0;
  job.BeamProps.PropertyRows[0][Prop3ShearModulus] = 0.0;
  // Beam 2 keeps its E, so only its G is corrected. This shows that the correction reaches every
  // row and does not depend on E being zero.
  job.BeamProps.PropertyRows[1][Prop3ShearModulus] = 0.0;
  lines = EchoLines(job);
  EXPECT_TRUE(Contains(lines, "  1" + S(5) + "  1" + S(6) + "  2" + S(10) + "7850.000" + S(5) +
                                  "            0" + S(6) + "-1.000"));
  EXPECT_EQ(job.BeamProps.PropertyRows[0][Prop3ShearModulus], 1e-10);
  EXPECT_EQ(job.BeamProps.PropertyRows[1][Prop3ShearModulus], 1e-10);

  // No beams: headings without rows and without the note; nothing read past an array.
  FrameBuilder3D f;
  // One node and no beams. The two arrays are emptied below, so code that reads a first beam
  // before checking the count would go out of bounds.
  f.Node(0, 0, 0);
  job = f.Build();
  job.BeamProps.PropertyRows.clear();
  job.BeamNodes.clear();
  lines = EchoLines(job);
  // The blank line straight after the rule proves that no row was written. An empty table must not
  // count as one in which all beams are alike.
  EXPECT_EQ(LinesFrom(lines, materialRule, 2), (std::vector<std::string>{materialRule, ""}));
  EXPECT_FALSE(Contains(lines, note));
}

TEST(InputEcho3D, ScientificRowsKeepBetaAndRatioFixed) {
  // The second argument turns on scientific notation; the text stays plain.
  OutputStyle style(false, true);
  Job job = StaticFrame();
  // Both beams get the same angle, so the section rows stay equal and still fold to one. In the
  // echo 0.5 rad must appear as 28.648 degrees and not as a power of ten.
  job.BeamProps.PropertyRows[0][Prop3Beta] = 0.5;
  job.BeamProps.PropertyRows[1][Prop3Beta] = 0.5;
  const std::vector<std::string> lines = EchoLines(job);
  EXPECT_TRUE(
      Contains(lines, "   2" + S(12) + " 4.000E+00" + S(9) + " 0.000E+00" + S(9) + " 0.000E+00"));
  // The density has a shorter format than its neighbours, with two decimals and a one-digit
  // exponent, while the ratio at the end stays fixed.
  EXPECT_TRUE(Contains(lines, "  1" + S(5) + "  1" + S(6) + "  2" + S(10) + " 7.85E+3" + S(8) +
                                  " 2.100E+08" + S(5) + "0.296"));
  EXPECT_TRUE(Contains(lines, "  1" + S(4) + " 1.000E-02" + S(2) + " 1.000E-06" + S(3) +
                                  " 0.000E+00 (B)  1.000E-04" + S(4) + " 5.000E-05" + S(1) +
                                  " 28.648"));
  // The rotation is converted to degrees before it is formatted: 0.001 * 180 / pi = 0.0573, hence
  // 5.73E-2.
  EXPECT_TRUE(
      Contains(lines, "   3" + S(8) + S(20) + " 2.00E-3" + S(2) + " 5.73E-2" + S(3) + S(10)));
  // The constant of 1e28 remains an "F" here, so the test for a fixed support comes before the
  // choice of number format.
  EXPECT_TRUE(Contains(lines, S(2) + "  2" + S(10) + " 1.000E+02" + S(2) + S(13) + "F" + S(12) +
                                  S(10) + " 0.000E+00" + S(2)));
  EXPECT_TRUE(Contains(lines, "  1" + S(7) + " 1.0000E+03" + S(15) + " 2.5005E+03"));
}

// ---- Headings in every unit system ----------------------------------------------------------

const TUnitSystem kSystems[10] = {{true, 1},  {true, 2},  {true, 3},  {true, 4},  {false, 1},
                                  {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6}};

// Returns each bracketed unit with the column where it starts. For example "a [m] [-]" gives (2,
// "[m]") and (6, "[-]"). The brackets must come in pairs.
std::vector<std::pair<std::size_t, std::string>> Tokens(const std::string& line) {
  std::vector<std::pair<std::size_t, std::string>> tokens;
  for (std::size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1))
    tokens.emplace_back(at, line.substr(at, line.find(']', at) - at + 1));
  return tokens;
}

// Runs one heading writer by itself, so a test can vary the job's unit system without echoing a
// whole job.
std::vector<std::string> Heading(void (*write)(const Job&, OutputTextFile&), const Job& job) {
  OutputTextFile out;
  out.CreateInMemory();
  write(job, out);
  return SplitCrLfLines(out.MemoryBytes());
}

TEST(InputEcho3DHeadings, EveryUnitSystemWritesItsTokensInTheKNmColumns) {
  // Both tables run parallel to kSystems: entries 0 to 3 are the metric systems and 4 to 9 the
  // others. A change in the order of one needs the same change in the others and in the index
  // tests of the cases.
  const char* force[10] = {"kN", "kN", "N", "N", "lb", "lb", "lb", "cwt", "cwt", "cwt"};
  const char* length[10] = {"m", "mm", "m", "mm", "in", "ft", "yd", "in", "ft", "yd"};
  struct Case {
    const char* name;
    void (*write)(const Job&, OutputTextFile&);
    // Index of the unit line within the heading, counted from 0 with titles and blank lines
    // included. It differs per heading and has to move along when a line is added above it.
    std::size_t unitLine;
    std::vector<std::string> (*tokens)(const std::string& f, const std::string& l, int s);
  };
  const std::vector<Case> cases = {
      {"nodes", WriteNodeHead3D, 1,
       [](const std::string&, const std::string& l, int) {
         return std::vector<std::string>(3, "[" + l + "]");
       }},
      {"material", WriteMaterialHead3D, 2,
       [](const std::string& f, const std::string& l, int s) {
         // The density unit does not simply follow the force and length units. Systems 4 to 7
         // share lb/in3, although two of them have ft or yd as length, and the last three keep lb
         // although their force is cwt.
         const char* density[10] = {"[kg/m3]",  "[kg/m3]",  "[kg/m3]",  "[kg/m3]",  "[lb/in3]",
                                    "[lb/in3]", "[lb/in3]", "[lb/in3]", "[lb/ft3]", "[lb/yd3]"};
         return std::vector<std::string>{"[-]", "[-]", "[-]", density[s], "[" + f + "/" + l + "2]",
                                         "[-]"};
       }},
      {"masses", WriteMassHead3D, 4,
       [](const std::string&, const std::string& l, int s) {
         // Mass and inertia part ways in the cwt systems: for index 8 the mass is "[cwt]" but the
         // inertia is "[lb.ft2]".
         const std::string mass = s < 4 ? "[kg]" : s < 7 ? "[lb]" : "[cwt]";
         const std::string inertia = std::string(s < 4 ? "[kg." : "[lb.") + l + "2]";
         return std::vector<std::string>{mass, inertia, inertia, inertia};
       }},
      {"prescribed", WritePrescribedHead3D, 2,
       [](const std::string&, const std::string& l, int) {
         return std::vector<std::string>{"[" + l + "]", "[" + l + "]", "[" + l + "]",
                                         "[degrees]",   "[degrees]",   "[degrees]"};
       }},
      {"translation springs", WriteTranslationSpringHead3D, 4,
       [](const std::string& f, const std::string& l, int) {
         const std::string k = "[" + f + "/" + l + "]";
         return std::vector<std::string>{"[-]", k, k, k};
       }},
      {"rotation springs", WriteRotationSpringHead3D, 4,
       [](const std::string& f, const std::string& l, int) {
         const std::string k = "[" + f + "." + l + "/rad]";
         return std::vector<std::string>{"[-]", k, k, k};
       }},
      {"spring beams", WriteSpringBeamHead3D, 2,
       [](const std::string& f, const std::string& l, int) {
         const std::string k = "[" + f + "/" + l + "2]";
         return std::vector<std::string>{"[-]", k, k};
       }},
      {"eccentricities", WriteEccentricityHead3D, 1,
       [](const std::string&, const std::string& l, int) {
         const std::string d = "[" + l + "]";
         return std::vector<std::string>{"[-]", d, d, d, "[-]", d, d, d};
       }},
      {"shear factors", WriteShearFactorHead3D, 3,
       [](const std::string&, const std::string&, int) {
         // Shape factors have no dimension, so this case checks that the heading stays the same in
         // all ten systems.
         return std::vector<std::string>{"[-]", "[-]"};
       }},
  };
  OutputStyle style(false);
  for (const Case& c : cases) {
    Job job;
    // The heading of a default job serves as the reference for the line count, the other lines and
    // the unit columns.
    const std::vector<std::string> kNm = Heading(c.write, job);
    ASSERT_GT(kNm.size(), c.unitLine) << c.name;
    const auto kNmTokens = Tokens(kNm[c.unitLine]);
    for (int s = 0; s < 10; ++s) {
      job.UnitSystem = kSystems[s];
      const std::vector<std::string> lines = Heading(c.write, job);
      // Stops the test on a different line count, because the loop below indexes both lists
      // together.
      ASSERT_EQ(lines.size(), kNm.size()) << c.name << " system " << s;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k != c.unitLine) {
          EXPECT_EQ(lines[k], kNm[k]) << c.name << " system " << s;
        }
      }
      const auto tokens = Tokens(lines[c.unitLine]);
      const auto want = c.tokens(force[s], length[s], s);
      ASSERT_EQ(tokens.size(), want.size()) << c.name << " system " << s;
      for (std::size_t k = 0; k < tokens.size(); ++k) {
        // A unit must start in the same column in each system. A longer one such as "[lb/in3]"
        // therefore has to take its room from the blanks after it and may not push the next column
        // to the right.
        EXPECT_EQ(tokens[k].first, kNmTokens[k].first) << c.name << " system " << s << " " << k;
        EXPECT_EQ(tokens[k].second, want[k]) << c.name << " system " << s;
      }
    }
    // A unit number outside the ten systems writes no unit line.
    job.UnitSystem = {false, 7};
    std::vector<std::string> withoutUnits = kNm;
    // The line is left out entirely and not replaced by a blank one, so the expected heading is
    // one line shorter.
    withoutUnits.erase(withoutUnits.begin() + static_cast<std::ptrdiff_t>(c.unitLine));
    EXPECT_EQ(Heading(c.write, job), withoutUnits) << c.name;
  }
}

TEST(InputEcho3DHeadings, SectionPropertiesAndLengthsByFamily) {
  OutputStyle style(false);
  Job job;
  struct Case {
    TUnitSystem units;
    bool statics;
    std::string unitLine;  // empty: none
  };
  // The section units depend on the length unit alone: {true, 3} gives m, {true, 4} mm, {false, 4}
  // in and {false, 6} yd. Number 0 belongs to no system and gives no unit line. A job that is not
  // static has one more column, with its own unit at the end.
  const std::vector<Case> cases = {
      {{true, 3},
       true,
       "           [m2]        [m4]       [m6] (L,R,B)    [m4]         [m4]     [degrees]"},
      {{true, 4},
       false,
       "           [mm2]       [mm4]      [mm6](L,R,B)    [mm4]        [mm4]    [degrees]   "
       "[mm4]"},
      {{false, 4},
       true,
       "            [in2]      [in4]      [in6](L,R,B)    [in4]        [in4]    [degrees]"},
      {{false, 6},
       false,
       "            [yd2]      [yd4]      [yd6](L,R,B)    [yd4]        [yd4]    [degrees]   "
       "[yd4]"},
      {{true, 0}, true, ""},
  };
  for (const Case& c : cases) {
    job.UnitSystem = c.units;
    job.StaticCalculation3D = c.statics;
    std::vector<std::string> expected = {
        "", Text(c.statics ? 2842 : 4331),
        std::string("-------+-----------+------------+-------------+-------------+------------+---"
                    "----") +
            (c.statics ? "" : "+----------")};
    // The unit line goes between the column titles and the rule, at index 2 after the leading
    // blank line.
    if (!c.unitLine.empty()) expected.insert(expected.begin() + 2, c.unitLine);
    EXPECT_EQ(Heading(WriteSectionPropertyHead3D, job), expected) << c.unitLine;
  }
  job.UnitSystem = {false, 5};
  EXPECT_EQ(Heading(WriteBeamLengthHead3D, job),
            (std::vector<std::string>{"", "Beam no.   Length  [ft]    Description",
                                      "--------+---------------+---------------"}));
  // In this heading the unit stands inside the title line. An unknown system therefore drops only
  // the bracketed unit and keeps the line, unlike the headings with a separate unit line.
  job.UnitSystem = {false, 9};
  EXPECT_EQ(Heading(WriteBeamLengthHead3D, job)[1], "Beam no.   Length     Description");
}

// ---- The file -------------------------------------------------------------------------------

class InputEcho3DFile : public echo_test::EchoFileTest {
 protected:
  // Runs the file version of the echo and returns its answer, where false means that the run must
  // stop. The held flag goes into the environment, which then reports the output file as in use.
  bool Echo(const std::string& path, bool held = false) {
    return WriteInputEcho3D(job_, state_, ui_, path, FixedEnvironment(held));
  }

  // GoogleTest makes a new fixture object for each test, so these start clean every time. Within
  // one test they carry over from one Echo call to the next, which is why the tests clear the
  // events and reset the flag themselves.
  Job job_ = StaticFrame();
  ProgramState state_;
  RecordingUserInterface ui_;
};

TEST_F(InputEcho3DFile, EmptyNameWritesNothingAndLeavesTheReportFlag) {
  OutputStyle style(false);
  // An empty name counts as success: the run may go on, but there is no file, no message and no
  // change to the flag.
  EXPECT_TRUE(Echo(""));
  EXPECT_FALSE(state_.CalcReportInEditor);
  EXPECT_TRUE(ui_.events.empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(InputEcho3DFile, RewritesTheFileAndOnlyEchoGetsTheClosingLines) {
  for (const bool rtf : {false, true}) {
    OutputStyle style(rtf);
    const std::string path = PathOf("frame.q3u");
    // The old content is far longer than the echo and consists of a character the echo does not
    // use. If the file were overwritten without being cut off first, the rest of it would show up
    // here.
    Put(path, std::string(100000, '~'));
    // The first pass leaves the flag set, so without this reset the second pass could not tell
    // whether its own echo set it.
    state_.CalcReportInEditor = false;
    ASSERT_TRUE(Echo(path));
    EXPECT_TRUE(state_.CalcReportInEditor);
    const std::string text = Read(path);
    EXPECT_EQ(text.find('~'), std::string::npos);
    EXPECT_NE(text.find("QUORVEL 3D program - displacement method"), std::string::npos);
    EXPECT_EQ(text.find("End echo of input data"), std::string::npos);

    ASSERT_TRUE(Echo(PathOf("Echo")));
    const std::vector<std::string> lines = SplitCrLfLines(Read(PathOf("Echo")));
    // In RTF the closing lines include the brace that ends the group opened by "{\rtf1" on the
    // first line, so a file without them is still an open document.
    const std::vector<std::string> tail =
        rtf ? std::vector<std::string>{"\\par  ",
                                       "\\par \\plain\\f4\\fs20\\cf0\\b *** End echo of input data",
                                       "\\par }"}
            : std::vector<std::string>{" ", "*** End echo of input data"};
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(tail.size()),
                                       lines.end()),
              tail)
        << rtf;
    // The name is compared with its case: "echo" is treated like any other file and gets neither
    // the closing text nor the closing brace.
    ASSERT_TRUE(Echo(PathOf("echo")));
    EXPECT_EQ(Read(PathOf("echo")).find("End echo of input data"), std::string::npos);
    EXPECT_EQ(Read(PathOf("echo")).find("\\par }"), std::string::npos);
  }
}

TEST_F(InputEcho3DFile, HeldOrUnwritableFileStopsTheRunAndKeepsTheOldFile) {
  const std::string path = PathOf("frame.q3u");
  const std::string old = "old echo\r\nold results\r\n";
  // Only the first pair needs its type spelled out; the element type of the list is deduced from
  // it and the second pair is converted.
  for (const auto& [viewer, textNo] : {std::pair{1, 4081}, {2, 223}}) {
    OutputStyle style(false);
    // The viewer setting decides which message the user gets for a file in use: 4081 for viewer 1
    // and 223 for viewer 2.
    AppSettings().ExternalTextProcessor = viewer;
    Put(path, old);
    ui_.events.clear();
    EXPECT_FALSE(Echo(path, true)) << viewer;
    // The old results must survive, so the check for a held file has to come before the file is
    // opened for writing, which would empty it.
    EXPECT_EQ(Read(path), old) << viewer;
    ASSERT_EQ(ui_.events.size(), 1u) << viewer;
    EXPECT_EQ(ui_.events[0].kind, MessageKind::Error);
    EXPECT_EQ(ui_.events[0].textNo, textNo);
    // A refused echo must leave the flag alone, as there is no new report to show.
    EXPECT_FALSE(state_.CalcReportInEditor);
  }

  OutputStyle style(false);
  ui_.events.clear();
  // The folder does not exist, so creating the file fails at once. The message is expected to
  // carry the system's own reason after the path.
  const std::string gone = PathOf("gone/frame.q3u");
  EXPECT_FALSE(Echo(gone));
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].textNo, 9023);
  EXPECT_EQ(ui_.events[0].text,
            "The output file " + gone + " could not be written: No such file or directory");

  // Created, but every write fails: reported the same way, not as success.
  if (fs::exists("/dev/full")) {
    ui_.events.clear();
    // On Linux this device can be opened, but writes to it fail for lack of space. With buffered
    // output the error may appear only on flush or close, so the result has to include those
    // steps.
    EXPECT_FALSE(Echo("/dev/full"));
    ASSERT_EQ(ui_.events.size(), 1u);
    EXPECT_EQ(ui_.events[0].textNo, 9023);
    const std::string lead = "The output file /dev/full could not be written: ";
    // Only the fixed first part is compared, because the reason comes from the system. The size
    // check below makes sure that some reason follows it.
    EXPECT_EQ(ui_.events[0].text.rfind(lead, 0), 0u) << ui_.events[0].text;
    EXPECT_GT(ui_.events[0].text.size(), lead.size());
  }
}

}  // namespace
}  // namespace quorv::input_echo_3d_test
