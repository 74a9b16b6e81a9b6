/*
 * Checks the echo of a 2D frame job's input line by line, in plain text and in rich text. A job
 * built in code is written to an in-memory text file, whose bytes are split at CR LF and compared
 * with the expected lines, so spacing and blank lines count as much as words. The later cases
 * write real files and look at the return value, the recorded messages and the bytes left on disk.
 * Style, language and viewer are shared settings rather than arguments, so they must be set before
 * the write they are meant to affect.
 */
#include "runcontrol/input_echo_2d.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimeZone>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "runcontrol/echo_headings.h"

namespace quorv::input_echo_2d_test {
namespace {

namespace fs = std::filesystem;

// The same number has two meanings here. As a support value it leaves the direction free, so a
// spring constant can show there; as a spring constant it stands for a rigid spring, which the
// table prints as "F".
constexpr double kFree = 1.1e28;

using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

// Has to agree with the clock in FixedEnvironment. The fixed time is what allows whole headers,
// and whole files, to be compared for equality.
constexpr const char* kDateLine = "Date is: 04-03-2026 09:05:07 UTC";

std::vector<std::string> SplitLines(const std::string& bytes) {
  return SplitCrLfLines(bytes);
}

// Spells out the gaps between columns as counts, since a long run of blanks in a literal is hard
// to check by eye. The count must not be negative: the cast would turn it into a huge size and the
// string constructor would throw.
std::string S(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Two nodes and one beam: the smallest job the later sections accept.
Job SmallFrame() {
  // Nodes get their numbers from the order in which they are added, starting at 1, so Beam(1, 2)
  // and Fix(1) depend on the two Node calls coming first and in this order.
  FrameBuilder2D b;
  b.Node(0.0, 0.0);
  b.Node(6.0, 4.5);
  b.Beam(1, 2);
  b.Fix(1);
  Job job = b.Build();
  // The trailing carriage return is deliberate input: the expected header line is "Portal frame"
  // without it, so a return that leaked into the output would fail the comparison.
  job.HeaderText = "Portal frame\r";
  // Keeps the line "Self weight will NOT be calculated" out of the expected headers.
  job.SelfWeight = true;
  return job;
}

// Runs the complete echo without touching the disk. The file name is only text for the "Saved as"
// line here, so names that could not exist on this machine, such as one with a drive letter, are
// fine.
std::vector<std::string> EchoLines(Job& job, const std::string& fileName = "/jobs/frame.qvu") {
  OutputTextFile out;
  out.CreateInMemory();
  WriteInput2D(job, out, fileName, FixedEnvironment());
  return SplitLines(out.MemoryBytes());
}

// `count` lines from the first line equal to `first`; empty when there is none.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& first,
                                   std::size_t count) {
  const auto at = std::find(lines.begin(), lines.end(), first);
  if (at == lines.end()) return {};
  // Cuts the range off at the end of the output. With 10 lines, a match at index 8 and a count of
  // 9, two lines come back, so a short output shows up as an unequal vector instead of a read past
  // the end.
  const auto end = lines.end() - at < static_cast<std::ptrdiff_t>(count)
                       ? lines.end()
                       : at + static_cast<std::ptrdiff_t>(count);
  return {at, end};
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Even in plain text each backslash of the file name is doubled, while the braces stay as they
// are. The rich text case below uses the same name, where the braces are escaped as well.
TEST(InputEcho2DHeader, PlainTextStaticJobUpToTheNodeTable) {
  OutputStyle style(false);
  Job job = SmallFrame();
  const std::vector<std::string> lines = EchoLines(job, "C:\\jobs\\{A}.qvu");
  const std::vector<std::string> expected = {
      "",
      "QUORVEL program - displacement method (Statical calculation)",
      "",
      "Version: 10.35",
      kDateLine,
      "",
      "Portal frame",
      "",
      "Saved as: C:\\\\jobs\\\\{A}.qvu",
      "",
      "Stresses are NOT calculated",
      "",
      "Reinforcement is NOT calculated",
      "",
      "",
      "**** D A T A   I N P U T   ****",
      "",
      "",
      "** N O D A L   I N P U T   **",
      "",
      "Node  no.       X-coordinate       Y-coordinate",
      "                   [m]                [m]",
      "------------+------------------+---------------------",
      "    1" + S(11) + "    0.000" + S(10) + "    0.000",
      "    2" + S(11) + "    6.000" + S(10) + "    4.500",
      "",
      "",
  };
  // Must stop the test when the output is too short, because the next statement forms an iterator
  // at begin() + expected.size(). Only the start is compared; the sections after the node table
  // are free to differ.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  // Goes over the whole output, including the sections not compared above, so a paragraph mark
  // that slips into plain text is found anywhere.
  for (const std::string& line : lines) EXPECT_EQ(line.find("\\par"), std::string::npos) << line;
}

TEST(InputEcho2DHeader, RichTextStartsWithTheHeaderAndPrefixesEveryRun) {
  OutputStyle style(true);
  Job job = SmallFrame();
  const std::vector<std::string> lines = EchoLines(job, "C:\\jobs\\{A}.qvu");
  // The comparison below skips the first two lines and then takes 27, so it needs 29; asking for
  // 31 covers that range.
  ASSERT_GE(lines.size(), 31u);
  // rfind with start position 0 can match only at the very beginning, which makes it a "starts
  // with" check. The rest of the header and colour table lines is left open.
  EXPECT_EQ(lines[0].rfind("{\\rtf1\\ansi", 0), 0u);
  EXPECT_EQ(lines[1].rfind("{\\colortbl", 0), 0u);
  const std::vector<std::string> expected = {
      "\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 ",
      "\\par \\plain\\f0\\fs28\\cf1\\b\\ul QUORVEL program - displacement method (Statical "
      "calculation)",
      "\\par ",
      "\\par \\plain\\f4\\fs20\\cf0 Version: 10.35",
      std::string("\\par ") + kDateLine,
      "\\par ",
      "\\par \\plain\\f4\\fs20\\cf0 Portal frame",
      "\\par ",
      "\\par \\plain\\f4\\fs20\\cf0 Saved as: C:\\\\jobs\\\\\\{A\\}.qvu",
      "\\par \\par \\plain\\f4\\fs20\\cf3\\b ",
      "\\par Stresses are NOT calculated",
      "\\par ",
      "\\par Reinforcement is NOT calculated",
      "\\par ",
      "\\par ",
      "\\par \\plain\\f4\\fs28\\cf0\\b\\ul **** D A T A   I N P U T   ****",
      "\\par \\plain\\f4\\fs20\\cf0 ",
      "\\par ",
      "\\par \\plain\\f4\\fs24\\cf0\\b ** N O D A L   I N P U T   **",
      "\\par \\plain\\f3\\fs20\\cf0\\b ",
      "\\par Node  no.       X-coordinate       Y-coordinate",
      "\\par                    [m]                [m]",
      "\\par ------------+------------------+---------------------",
      "\\par \\plain\\f3\\fs20\\cf0     1" + S(11) + "    0.000" + S(10) + "    0.000",
      "\\par \\plain\\f3\\fs20\\cf0     2" + S(11) + "    6.000" + S(10) + "    4.500",
      "\\par ",
      "\\par ",
  };
  // Starts at index 2 because the header and the colour table were checked by their beginnings.
  // Apart from that offset the list runs parallel to the plain text one, line for line.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + expected.size()),
            expected);
}

TEST(InputEcho2DHeader, EigenfrequencyJobNamesItsMassMatrix) {
  OutputStyle style(false);
  for (const bool lumped : {false, true}) {
    Job job = SmallFrame();
    job.StaticCalculation = false;
    job.LumpedMassMatrix = lumped;
    // With no header text its line disappears, but the blank lines on both sides of it remain,
    // which gives the two empty strings in a row before "Saved as".
    job.HeaderText.clear();
    const std::vector<std::string> lines = EchoLines(job, "/jobs/f.qvu");
    const std::vector<std::string> expected = {
        "",
        "QUORVEL program - displacement method (Calculation of Eigen-frequencies)",
        "",
        "Version: 10.35",
        kDateLine,
        "",
        "",
        "Saved as: /jobs/f.qvu",
        "",  // the style line of the options; nothing more in eigenfrequency jobs
        "",
        "Calculation of Eigen-frequencies",
        lumped ? "(Lumped mass matrix)" : "(Consistent mass matrix)",
        "",
        "**** D A T A   I N P U T   ****",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  }
}

// One set of switches and the option lines it must give. The setter is a plain function pointer,
// so the lambdas in the table cannot capture anything; whatever a case needs must be set on the
// Job it receives.
struct OptionCase {
  const char* name;
  void (*set)(Job&);
  std::vector<std::string> lines;  // plain text, from the style line of the options on
};

// Every case starts from a default Job and changes a few switches, so the expected lines also
// depend on the defaults of the rest. "elastic stresses", for example, turns on StressCalculation
// alone and relies on ElasticStressCheck being on already. A changed default in Job can therefore
// break cases that never mention the field.
TEST(InputEcho2DOptions, EveryItemWithItsSuffixes) {
  const std::string notStressed = "Stresses are NOT calculated";
  const std::string noReinforcement = "Reinforcement is NOT calculated";
  const std::vector<OptionCase> cases = {
      {"linear", [](Job&) {}, {"", notStressed, "", noReinforcement}},
      {"non-linear, no self weight",
       [](Job& j) {
         j.GeomNonLinear = true;
         j.SelfWeight = false;
       },
       {"Geometrical NON-LINEAR calculation", "", "Self weight will NOT be calculated", notStressed,
        "", noReinforcement}},
      {"plastic hinges",
       [](Job& j) { j.PlasticHinges = true; },
       {"Calculation of possible plastic hinges", "", notStressed, "", noReinforcement}},
      {"both, with plastic springs",
       [](Job& j) {
         j.GeomNonLinear = j.PlasticHinges = true;
         // The count, the arrays and the plastic flag are separate fields and are set together
         // here. The case after this one sets the flag with a count of zero, and then the line
         // about elasto-plastic springs must stay away.
         j.SpringNodeCount = 1;
         j.SpringNodes.resize(1);
         j.SpringNodes.PlasticPresent = true;
       },
       {"Calculation of possible plastic hinges and geometrical NON- linear",
        "Calculation of possible elasto-plastic nodal springs", "", notStressed, "",
        noReinforcement}},
      {"plastic flag without springs",
       [](Job& j) { j.SpringNodes.PlasticPresent = true; },
       {"", notStressed, "", noReinforcement}},
      {"elastic stresses",
       [](Job& j) {
         j.StressCalculation = true;
         // The out-of-plane flag on its own adds no suffix. It shows only once
         // ElasticBucklingCheck is on as well, as the next two cases prove.
         j.Buckling2D.BucklingOutOfPlane = true;
       },
       {"", "Elastic stresses are calculated", "", noReinforcement}},
      {"elastic with Euler buckling in plane",
       [](Job& j) {
         j.StressCalculation = j.ElasticBucklingCheck = true;
         j.Buckling2D.BucklingOutOfPlane = false;
       },
       {"", "Elastic stresses are calculated - Euler buckling included", "", noReinforcement}},
      {"elastic with Euler buckling out of plane too",
       [](Job& j) {
         j.StressCalculation = j.ElasticBucklingCheck = true;
         j.Buckling2D.BucklingOutOfPlane = true;
       },
       {"", "Elastic stresses are calculated - Euler buckling included - out of plane also", "",
        noReinforcement}},
      {"Eurocode 3 without buckling",
       [](Job& j) {
         j.StressCalculation = true;
         // Switching the elastic check off while stresses are calculated selects the Eurocode 3
         // line. This holds as long as TimberCheckEC5 is off; see the Eurocode 5 cases.
         j.ElasticStressCheck = false;
       },
       {"", "Section stress check according Eurocode 3 (steel)", "", noReinforcement}},
      {"Eurocode 3 buckling out of plane",
       [](Job& j) {
         j.StressCalculation = j.BucklingCheckEC3 = true;
         j.ElasticStressCheck = false;
         j.Buckling2D.BucklingOutOfPlane = true;
       },
       {"",
        "Section stress check according Eurocode 3 (steel) - buckling and lateral buckling "
        "included - out of plane also",
        "", noReinforcement}},
      {"Eurocode 3 buckling in plane only",
       [](Job& j) {
         j.StressCalculation = j.BucklingCheckEC3 = true;
         j.ElasticStressCheck = false;
         // For Eurocode 3 the in-plane case is stated explicitly with "NOT out of plane", whereas
         // the elastic line simply leaves its suffix off.
         j.Buckling2D.BucklingOutOfPlane = false;
       },
       {"",
        "Section stress check according Eurocode 3 (steel) - buckling and lateral buckling "
        "included - NOT out of plane",
        "", noReinforcement}},
      {"Eurocode 5 with elastic stresses",
       [](Job& j) {
         j.StressCalculation = j.TimberCheckEC5 = j.BucklingCheckEC5 = true;
         // The timber line comes in addition to the elastic line and does not replace it, so both
         // are expected, with a blank line between them.
         j.ElasticStressCheck = true;
       },
       {"", "Elastic stresses are calculated", "",
        "Section stress check according Eurocode 5 (timber); buckling and lateral buckling "
        "included",
        "", noReinforcement}},
      {"Eurocode 5 alone",
       [](Job& j) {
         j.StressCalculation = j.TimberCheckEC5 = true;
         // With the elastic check off no Eurocode 3 line appears either, since the timber check is
         // on. The blank line that would follow the elastic text is still written, hence two empty
         // strings at the start.
         j.ElasticStressCheck = j.BucklingCheckEC5 = false;
       },
       {"", "", "Section stress check according Eurocode 5 (timber)", "", noReinforcement}},
      {"reinforcement by Eurocode",
       [](Job& j) {
         j.ReinforcementCalc = true;
         j.ConcreteByEurocode = true;
       },
       {"", notStressed, "", "Reinforcement according EN 1992-1-1 will be calculated"}},
      {"reinforcement by NEN",
       [](Job& j) {
         j.ReinforcementCalc = true;
         j.ConcreteByEurocode = false;
         // The NEN text needs the Eurocode switch off and this one on. With both off, as in the
         // next case, the sentence names no code at all.
         j.NenConcreteDefaultsInForce = true;
       },
       {"", notStressed, "", "Reinforcement according NEN 6720 (VBC 1995) is calculated"}},
      {"reinforcement, neither code",
       [](Job& j) {
         j.ReinforcementCalc = true;
         j.ConcreteByEurocode = j.NenConcreteDefaultsInForce = false;
       },
       {"", notStressed, "", "Reinforcement is calculated"}},
      {"eigenfrequencies stop after the style line",
       [](Job& j) {
         // Self weight and reinforcement are set to values that would print a line in a static
         // job. Neither may appear, which shows that the writer stops after the style line and not
         // merely that there was nothing left to say.
         j.StaticCalculation = false;
         j.GeomNonLinear = true;
         j.SelfWeight = false;
         j.ReinforcementCalc = true;
       },
       {"Geometrical NON-LINEAR calculation", ""}},
  };
  OutputStyle style(false);
  for (const OptionCase& c : cases) {
    Job job;
    c.set(job);
    OutputTextFile out;
    out.CreateInMemory();
    // Calls the options writer directly, so the output holds no program header and can be compared
    // as a whole instead of by its first lines. The case name in the message tells which set of
    // switches failed.
    WriteCalculationOptions2D(job, out);
    EXPECT_EQ(SplitLines(out.MemoryBytes()), c.lines) << c.name;
  }
}

// The style line carries two paragraph marks in one line of the file, which is why it gives one
// entry here. The lines after it have no style of their own and take over the one it sets.
TEST(InputEcho2DOptions, RichTextRunsOfTheOptions) {
  OutputStyle style(true);
  Job job;
  job.GeomNonLinear = true;
  job.SelfWeight = false;
  OutputTextFile out;
  out.CreateInMemory();
  WriteCalculationOptions2D(job, out);
  EXPECT_EQ(
      SplitLines(out.MemoryBytes()),
      (std::vector<std::string>{
          "\\par \\plain\\f4\\fs24\\cf1\\b Geometrical NON-LINEAR "
          "calculation",
          "\\par \\par \\plain\\f4\\fs20\\cf3\\b ", "\\par Self weight will NOT be calculated",
          "\\par Stresses are NOT calculated", "\\par ", "\\par Reinforcement is NOT calculated"}));
}

TEST(InputEcho2DNodes, ScientificCoordinatesAndDeviations) {
  OutputStyle style(false, true);
  Job job = SmallFrame();
  // NodeCoords counts from 0, so index 1 is node 2. The values pick a negative number and a small
  // one: -12.5 becomes -1.250E+01 and 0.004 becomes 4.000E-03.
  job.NodeCoords[1] = {-12.5, 0.004, 0.0};
  job.GeomNonLinear = job.MarkedDeviation = true;
  // Deviations are printed with two decimals and a one-digit exponent, unlike the coordinates:
  // -0.025 gives -2.50E-2. The entries follow the node order, the first pair belonging to node 1.
  job.NodeDeviations = {{0.01, -0.025}, {0.0, 1.5e-3}};
  const std::vector<std::string> lines = EchoLines(job);
  EXPECT_EQ(
      LinesFrom(lines, "** N O D A L   I N P U T   **", 9),
      (std::vector<std::string>{"** N O D A L   I N P U T   **", "",
                                "Node  no.       X-coordinate       Y-coordinate",
                                "                   [m]                [m]",
                                "------------+------------------+---------------------",
                                "    1" + S(10) + " 0.000E+00" + S(9) + " 0.000E+00",
                                "    2" + S(10) + "-1.250E+01" + S(9) + " 4.000E-03", "", ""}));
  EXPECT_EQ(LinesFrom(lines, "** I N I T I A L   D E V I A T I O N S   **", 9),
            (std::vector<std::string>{"** I N I T I A L   D E V I A T I O N S   **", "",
                                      "Node no.         Delta-X           Delta-Y",
                                      "                   [m]               [m]",
                                      "-----------------------------------------------------",
                                      "    1" + S(12) + " 1.00E-2" + S(10) + "-2.50E-2",
                                      "    2" + S(12) + " 0.00E+0" + S(10) + " 1.50E-3", "", ""}));
}

// Tries each switch alone and then both. The deviations are filled in every time, so a missing
// table is due to the switches and not to missing data. In the fixed style the values have five
// decimals.
TEST(InputEcho2DNodes, FixedDeviationsOnlyWithBothSwitches) {
  OutputStyle style(false);
  const std::string title = "** I N I T I A L   D E V I A T I O N S   **";
  for (const auto& [nonLinear, marked] : {std::pair{true, false}, {false, true}, {true, true}}) {
    Job job = SmallFrame();
    job.GeomNonLinear = nonLinear;
    job.MarkedDeviation = marked;
    job.NodeDeviations = {{0.01, -0.025}, {0.0, 0.0}};
    const std::vector<std::string> lines = EchoLines(job);
    if (!(nonLinear && marked)) {
      EXPECT_FALSE(Contains(lines, title)) << nonLinear << marked;
      continue;
    }
    EXPECT_EQ(LinesFrom(lines, title, 7),
              (std::vector<std::string>{title, "", "Node no.         Delta-X           Delta-Y",
                                        "                   [m]               [m]",
                                        "-----------------------------------------------------",
                                        "    1" + S(12) + " 0.01000" + S(10) + "-0.02500",
                                        "    2" + S(12) + " 0.00000" + S(10) + " 0.00000"}));
  }
}

// Four nodes; springs on node 1 (X and rotation prescribed), node 2 (Y
// fixed, rotation rigid), node 3 (free: rigid X) and node 7, which is not in
// the frame and shows its own values.
Job SpringFrame() {
  FrameBuilder2D b;
  // Places the nodes at X = 0, 3, 6 and 9, numbered 1 to 4.
  for (int n = 0; n < 4; ++n) b.Node(3.0 * n, 0.0);
  b.Beam(1, 2);
  b.Beam(2, 3);
  b.Beam(3, 4);
  // The arguments are X, Y and rotation. Any value other than kFree prescribes that direction, so
  // both 0.001 and 0.0 make the spring table show "Prescribed" in place of the constant.
  b.Support(1, 0.001, kFree, 0.0);
  b.Support(2, kFree, 0.0, kFree);
  b.Support(4, 0.0, 0.0, 0.0);
  b.Spring(1, 10.0, 20.0, 30.0);
  b.Spring(2, 1500.0, 2000.0, kFree);
  b.Spring(3, kFree, 250.5, 0.0);
  Job job = b.Build();
  // Adds a fourth spring by hand to the three from the builder. The count and the arrays are
  // separate and must be raised together. These arrays count from 1, so index 4 is the new spring,
  // and the first element of its constants is skipped: the row shows 1, 2 and 3.
  job.SpringNodeCount = 4;
  job.SpringNodes.resize(4);
  job.SpringNodes.Nodes[4] = 7;
  job.SpringNodes.Constants[4] = {0.0, 1.0, 2.0, 3.0, 0.0, 0.0, 0.0};
  return job;
}

TEST(InputEcho2DSprings, PrescribedRigidAndConstantColumns) {
  OutputStyle style(false);
  Job job = SpringFrame();
  const std::string title = "** S P R I N G  S U P P O R T E D  N O D E S   **";
  const std::vector<std::string> lines = EchoLines(job);
  EXPECT_EQ(
      LinesFrom(lines, title, 13),
      (std::vector<std::string>{
          title, "", "F = fixed support", "", Text(2716),
          "   [-]            [kN/m]                     [kN/m]              [kN.m/rad]",
          "----------+--------------------------+------------------------+--------------",
          "    1 Prescribed. transl." + S(17) + "    20.000" + S(5) + " Prescribed. rotat.",
          "    2" + S(10) + "  1500.000" + S(6) + " Prescribed. transl." + S(15) + "F" + S(6),
          "    3" + S(13) + "F" + S(6) + S(17) + "   250.500" + S(12) + "     0.000",
          "    7" + S(10) + "     1.000" + S(17) + "     2.000" + S(12) + "     3.000", "", ""}));
  EXPECT_FALSE(Contains(lines, "Non-linear behaviour of spring supports"));

  // The arrays still hold four springs; the count alone decides whether the section is written.
  job.SpringNodeCount = 0;
  EXPECT_FALSE(Contains(EchoLines(job), title));
}

TEST(InputEcho2DSprings, ScientificConstantsAndTheElastoPlasticTable) {
  OutputStyle style(false, true);
  Job job = SpringFrame();
  // Limits the output to the first two of the four springs, in both the constants table and the
  // elasto-plastic one.
  job.SpringNodeCount = 2;
  job.SpringNodes.PlasticPresent = true;
  // Each pair is the maximum followed by the minimum, the order of the columns. Index 2 is the
  // second spring, here node 2; the first keeps its zeros and shows that rows without limits are
  // still printed.
  job.SpringNodes.LimitsX[2] = {100.0, -100.0};
  job.SpringNodes.LimitsY[2] = {50.5, -50.5};
  job.SpringNodes.LimitsRotation[2] = {12.0, -12.0};
  const std::vector<std::string> lines = EchoLines(job);
  const std::string first =
      "    1 Prescribed. transl." + S(17) + " 2.000E+01" + S(5) + " Prescribed. rotat.";
  // The first row serves as the anchor, so the headings above it are not compared again. If that
  // row were formatted differently, LinesFrom would return nothing and the comparison would fail.
  const auto table = LinesFrom(lines, first, 12);
  const std::vector<std::string> expected = {
      first,
      "    2" + S(10) + " 1.500E+03" + S(6) + " Prescribed. transl." + S(15) + "F" + S(6),
      "",
      "Non-linear behaviour of spring supports",
      "X-direction            Y-direction             Rotation",
      "Node no.  Max.       Min.        Max.       Min.        Max.        Min.",
      "  [-]      [kN]      [kN]        [kN]       [kN]        [kN.m]      [kN.m]",
      "-------+------------+-----------+----------+-----------+-----------+-----------",
      "   1" + S(5) + " 0.000E+00" + S(2) + " 0.000E+00" + S(2) + " 0.000E+00" + S(1) +
          " 0.000E+00" + S(2) + " 0.000E+00" + S(2) + " 0.000E+00",
      "   2" + S(5) + " 1.000E+02" + S(2) + "-1.000E+02" + S(2) + " 5.050E+01" + S(1) +
          "-5.050E+01" + S(2) + " 1.200E+01" + S(2) + "-1.200E+01",
      "",
      "",
  };
  EXPECT_EQ(table, expected);

  // Switches the number format while the job stays the same, so the difference in the rows comes
  // from the style alone. The fixed values have five decimals and fill ten positions, the same
  // width as the scientific ones.
  OutputStyle fixed(false, false);
  EXPECT_TRUE(Contains(EchoLines(job), "   2" + S(5) + " 100.00000" + S(2) + "-100.00000" + S(2) +
                                           "  50.50000" + S(1) + " -50.50000" + S(2) +
                                           "  12.00000" + S(2) + " -12.00000"));
}

TEST(InputEcho2DSprings, RichTextRowsOfTheElastoPlasticTable) {
  OutputStyle style(true);
  Job job = SpringFrame();
  job.SpringNodeCount = 1;
  job.SpringNodes.PlasticPresent = true;
  const std::vector<std::string> lines = EchoLines(job);
  EXPECT_TRUE(Contains(lines,
                       "\\par \\plain\\f3\\fs20\\cf0\\b\\i Non-linear behaviour of spring "
                       "supports"));
  // The title above is bold and italic. The dashed line starts with \plain and so ends both, which
  // lets the data rows follow with a bare paragraph mark.
  EXPECT_TRUE(Contains(lines,
                       "\\par \\plain\\f3\\fs20\\cf0 "
                       "-------+------------+-----------+----------+-----------+-----------"
                       "+-----------"));
  EXPECT_TRUE(Contains(lines, "\\par    1" + S(5) + "   0.00000" + S(2) + "   0.00000" + S(2) +
                                  "   0.00000" + S(1) + "   0.00000" + S(2) + "   0.00000" + S(2) +
                                  "   0.00000"));
}

// The unit systems in the order kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft, lb-yd,
// cwt-in, cwt-ft, cwt-yd.
const TUnitSystem kSystems[10] = {{true, 1},  {true, 2},  {true, 3},  {true, 4},  {false, 1},
                                  {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6}};

// The bracketed tokens of a line with the column each starts in.
std::vector<std::pair<std::size_t, std::string>> Tokens(const std::string& line) {
  std::vector<std::pair<std::size_t, std::string>> tokens;
  // The column is kept with the text so that alignment can be checked apart from the wording. In "
  // [-]" the bracket opens at 2 and closes at 4, so the length is 4 - 2 + 1 = 3 and the token is
  // (2, "[-]").
  for (std::size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1))
    tokens.emplace_back(at, line.substr(at, line.find(']', at) - at + 1));
  return tokens;
}

// Describes one heading writer. The full lines are given for kN-m only; for the other systems the
// unit line is checked through its tokens and the remaining lines must equal those given here.
struct HeadingCase {
  const char* name;
  void (*write)(const Job&, OutputTextFile&);
  std::vector<std::string> lines;  // kN-m, plain text; the unit line is the one with "[-]" or "[m]"
  std::size_t unitLine;            // its index
  std::vector<std::vector<std::string>> tokens;  // per system, in order
};

TEST(InputEcho2DHeadings, EveryUnitSystemKeepsTheColumns) {
  // Coordinates and deviations are lengths, so the force unit plays no part and each system simply
  // repeats its length token once per value column.
  auto byLength = [](int perSystem) {
    const char* lengths[10] = {"[m]",  "[mm]", "[m]",  "[mm]", "[in]",
                               "[ft]", "[yd]", "[in]", "[ft]", "[yd]"};
    std::vector<std::vector<std::string>> all;
    for (const char* l : lengths) all.push_back(std::vector<std::string>(perSystem, l));
    return all;
  };
  const char* force[10] = {"kN", "kN", "N", "N", "lb", "lb", "lb", "cwt", "cwt", "cwt"};
  const char* length[10] = {"m", "mm", "m", "mm", "in", "ft", "yd", "in", "ft", "yd"};
  std::vector<std::vector<std::string>> springTokens, plasticTokens;
  // Builds the tokens from the two unit names. For index 7, cwt and in, the springs give [cwt/in]
  // twice and [cwt.in/rad], and the plastic table gives [cwt] four times and [cwt.in] twice.
  for (int s = 0; s < 10; ++s) {
    const std::string f = force[s], l = length[s];
    springTokens.push_back(
        {"[-]", "[" + f + "/" + l + "]", "[" + f + "/" + l + "]", "[" + f + "." + l + "/rad]"});
    plasticTokens.push_back({"[-]", "[" + f + "]", "[" + f + "]", "[" + f + "]", "[" + f + "]",
                             "[" + f + "." + l + "]", "[" + f + "." + l + "]"});
  }
  const std::vector<HeadingCase> cases = {
      {"nodes",
       WriteNodesHead2D,
       {"", "Node  no.       X-coordinate       Y-coordinate",
        "                   [m]                [m]",
        "------------+------------------+---------------------"},
       2,
       byLength(2)},
      {"deviations",
       WriteDeviationsHead2D,
       {"", "Node no.         Delta-X           Delta-Y",
        "                   [m]               [m]",
        "-----------------------------------------------------"},
       2,
       byLength(2)},
      {"spring nodes",
       WriteSpringNodesHead2D,
       {"", "F = fixed support", "", Text(2716),
        "   [-]            [kN/m]                     [kN/m]              [kN.m/rad]",
        "----------+--------------------------+------------------------+--------------"},
       4,
       springTokens},
      {"plastic springs",
       WritePlasticSpringsHead2D,
       {"", "Non-linear behaviour of spring supports",
        "X-direction            Y-direction             Rotation",
        "Node no.  Max.       Min.        Max.       Min.        Max.        Min.",
        "  [-]      [kN]      [kN]        [kN]       [kN]        [kN.m]      [kN.m]",
        "-------+------------+-----------+----------+-----------+-----------+-----------"},
       4,
       plasticTokens},
  };
  OutputStyle style(false);
  for (const HeadingCase& c : cases) {
    // The kN-m line supplies the reference columns. A token may become longer in another system,
    // as from [m] to [mm], but it must still start in the same column.
    const auto kNmTokens = Tokens(c.lines[c.unitLine]);
    for (int s = 0; s < 10; ++s) {
      Job job;
      job.UnitSystem = kSystems[s];
      OutputTextFile out;
      out.CreateInMemory();
      c.write(job, out);
      const std::vector<std::string> lines = SplitLines(out.MemoryBytes());
      // Stops the test on a different line count, because the loops below use the same index in
      // both lists.
      ASSERT_EQ(lines.size(), c.lines.size()) << c.name << " system " << s;
      if (s == 0) {
        EXPECT_EQ(lines, c.lines) << c.name;
      }
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k != c.unitLine) {
          EXPECT_EQ(lines[k], c.lines[k]) << c.name << " system " << s;
        }
      }
      const auto tokens = Tokens(lines[c.unitLine]);
      ASSERT_EQ(tokens.size(), kNmTokens.size()) << c.name << " system " << s;
      for (std::size_t k = 0; k < tokens.size(); ++k) {
        EXPECT_EQ(tokens[k].first, kNmTokens[k].first) << c.name << " system " << s;
        EXPECT_EQ(tokens[k].second, c.tokens[static_cast<std::size_t>(s)][k])
            << c.name << " system " << s;
      }
    }
    // A unit number outside the ten systems has no unit line.
    Job job;
    job.UnitSystem = {true, 7};
    OutputTextFile out;
    out.CreateInMemory();
    c.write(job, out);
    std::vector<std::string> withoutUnits = c.lines;
    // The line is taken out, not emptied: for an unknown unit number the node heading has three
    // lines instead of four, without a blank in the gap.
    withoutUnits.erase(withoutUnits.begin() + static_cast<std::ptrdiff_t>(c.unitLine));
    EXPECT_EQ(SplitLines(out.MemoryBytes()), withoutUnits) << c.name;
  }
}

TEST(InputEcho2DHeadings, LanguageChangesTitlesOnly) {
  OutputStyle style(false);
  Job job;
  job.UnitSystem = {false, 2};
  auto write = [&job](void (*head)(const Job&, OutputTextFile&)) {
    OutputTextFile out;
    out.CreateInMemory();
    head(job, out);
    return SplitLines(out.MemoryBytes());
  };
  for (auto head : {WriteNodesHead2D, WriteSpringNodesHead2D}) {
    const std::vector<std::string> english = write(head);
    CurrentLanguage().LanguageResOffset = DutchResOffset;
    const std::vector<std::string> dutch = write(head);
    // Puts the shared language back before the first assertion. ASSERT_EQ leaves the function when
    // it fails, and a later reset would then be skipped, leaving Dutch on for whatever runs next.
    CurrentLanguage().LanguageResOffset = EnglishResOffset;
    ASSERT_EQ(dutch.size(), english.size());
    // Counts from the end because the two headings differ in length. In both, the last three lines
    // are the column titles, the units and the dashes, and only the titles may change with the
    // language.
    EXPECT_NE(dutch[dutch.size() - 3], english[english.size() - 3]);
    EXPECT_EQ(dutch[dutch.size() - 2], english[english.size() - 2]);
    EXPECT_EQ(dutch.back(), english.back());
  }
  EXPECT_EQ(write(WriteNodesHead2D)[1], "Node  no.       X-coordinate       Y-coordinate");
}

// ---- The file ------------------------------------------------------------

class InputEcho2DFile : public echo_test::EchoFileTest {
 protected:
  // The held argument decides what the fixed environment reports about the file being open
  // elsewhere, so that situation can be played without another program.
  bool Echo(const std::string& path, bool held = false) {
    return WriteInputEcho2D(job_, state_, ui_, path, FixedEnvironment(held));
  }

  Job job_ = SmallFrame();
  ProgramState state_;
  RecordingUserInterface ui_;
};

// An empty name counts as success: the call returns true and gives no message, and the report is
// still marked for the editor.
TEST_F(InputEcho2DFile, EmptyNameWritesNothingButMarksTheReport) {
  OutputStyle style(false);
  EXPECT_TRUE(Echo(""));
  EXPECT_TRUE(state_.CalcReportInEditor);
  EXPECT_TRUE(ui_.events.empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(InputEcho2DFile, MissingFileIsCreatedAndAnExistingOneTruncated) {
  OutputStyle style(false);
  const std::string path = PathOf("frame.qvu");
  EXPECT_TRUE(Echo(path));
  const std::string first = Read(path);
  EXPECT_EQ(first.rfind("\r\nQUORVEL program - displacement method (Statical calculation)\r\n", 0),
            0u);
  EXPECT_TRUE(state_.CalcReportInEditor);
  EXPECT_TRUE(ui_.events.empty());

  // Makes the old file longer than the new echo on purpose. If it were overwritten without being
  // truncated, the run of x would remain at the end and the comparison below would fail.
  Put(path, first + std::string(100000, 'x'));
  EXPECT_TRUE(Echo(path));
  EXPECT_EQ(Read(path), first);
}

TEST_F(InputEcho2DFile, BackslashInTheNameIsDoubledOnce) {
  for (const bool rtf : {false, true}) {
    OutputStyle style(rtf);
    // On this platform a backslash is an ordinary character in a file name, so a single file is
    // created under that name. The doubling belongs to the echoed text and must not reach the path
    // that is opened.
    const std::string path = PathOf("a\\b.qvu");
    ASSERT_TRUE(Echo(path));
    const std::string prefix = rtf ? "\\par \\plain\\f4\\fs20\\cf0 " : "";
    EXPECT_TRUE(Contains(SplitLines(Read(path)), prefix + "Saved as: " + PathOf("a\\\\b.qvu")))
        << rtf;
  }
}

// The name is compared with its case, so "echo" does not qualify. In rich text the last line also
// closes the brace that the \rtf1 header opened; for the other names that brace line must not be
// written.
TEST_F(InputEcho2DFile, OnlyTheNameEchoGetsTheClosingLines) {
  for (const bool rtf : {false, true}) {
    OutputStyle style(rtf);
    const std::string echo = PathOf("Echo");
    ASSERT_TRUE(Echo(echo));
    const std::vector<std::string> lines = SplitLines(Read(echo));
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
    for (const std::string name : {"echo", "frame.qvu"}) {
      ASSERT_TRUE(Echo(PathOf(name)));
      const std::string text = Read(PathOf(name));
      EXPECT_EQ(text.find("End echo of input data"), std::string::npos) << name;
      EXPECT_EQ(text.find("\\par }"), std::string::npos) << name;
    }
  }
}

TEST_F(InputEcho2DFile, HeldFileIsLeftAsItWasAndStopsTheRun) {
  const std::string path = PathOf("frame.qvu");
  const std::string old = "old echo\r\nold results\r\n";
  // Pairs the viewer setting with the message it must lead to: 1 has a text of its own, while 0
  // and 2 share number 223.
  for (const auto& [viewer, textNo] : {std::pair{0, 223}, {1, 4081}, {2, 223}}) {
    OutputStyle style(false);
    AppSettings().ExternalTextProcessor = viewer;
    Put(path, old);
    // Messages pile up in the recorder, so without clearing them the check for exactly one event
    // would fail in the second round.
    ui_.events.clear();
    EXPECT_FALSE(Echo(path, true)) << viewer;
    // The refusal has to come before the file is opened for writing, otherwise the old contents
    // would already be truncated.
    EXPECT_EQ(Read(path), old) << viewer;
    ASSERT_EQ(ui_.events.size(), 1u) << viewer;
    EXPECT_EQ(ui_.events[0].kind, MessageKind::Error);
    EXPECT_EQ(ui_.events[0].textNo, textNo);
    EXPECT_EQ(ui_.events[0].text, Text(textNo));
  }
  EXPECT_EQ(Text(223),
            "The file is already opened by Open Office Writer (sharing violation); close Writer "
            "first");
}

TEST_F(InputEcho2DFile, FileThatCannotBeWrittenStopsTheRunWithTheReason) {
  OutputStyle style(false);
  // The parent folder does not exist, so creating the file fails. The message carries the system's
  // reason, and the folder is not created on the way.
  const std::string gone = PathOf("gone/frame.qvu");
  EXPECT_FALSE(Echo(gone));
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui_.events[0].textNo, 9023);
  EXPECT_EQ(ui_.events[0].text,
            "The output file " + gone + " could not be written: No such file or directory");
  EXPECT_FALSE(fs::exists(gone));

  // The device that is always full takes the file but not its bytes.
  ui_.events.clear();
  // Opening this device succeeds and the error comes only when bytes are written, so the result of
  // the writing has to be checked as well as that of the opening. The reason reads "Disk full"
  // here, not the system's own wording.
  EXPECT_FALSE(Echo("/dev/full"));
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].text, "The output file /dev/full could not be written: Disk full");
}

TEST_F(InputEcho2DFile, DefaultProbeSeesTheWordProcessorsLockFile) {
  const std::string path = PathOf("frame.qvu");
  // The lock file stands beside the document and is named after it: ".~lock.", the full file name
  // and "#".
  const std::string lock = PathOf(".~lock.frame.qvu#");
  const auto probe = DefaultInputEchoEnvironment().FileHeldByOtherProgram;
  ASSERT_TRUE(probe);
  Put(lock, "lock");
  // The order of the steps matters. The lock exists before the document does, which shows that a
  // lock alone is not enough; then the document is added, and after that the lock is removed.
  EXPECT_FALSE(probe(path));  // no file, nothing held
  Put(path, "old");
  EXPECT_TRUE(probe(path));
  EXPECT_TRUE(IsFileInUse(path));
  fs::remove(lock);
  EXPECT_FALSE(probe(path));
  // A file that merely cannot be written is not held: it fails when it is created.
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(probe(path));
}

}  // namespace
}  // namespace quorv::input_echo_2d_test
