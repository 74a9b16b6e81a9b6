// The numerical output file of a 2D job, computed by the engine and checked
// against the statics by hand: a simply supported beam of 4 m under 10 kN/m
// (V = q (x - L/2), M = q x (L - x) / 2, w = q x (L^3 - 2 L x^2 + x^3) / 24EI),
// its stresses M/W and unity checks, a combination and the file's ending.
#include <gtest/gtest.h>

#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine2d/beam_evaluation_fixture.h"
#include "echo_test_support.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/version_text.h"
#include "reports/rtf_reader.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/numerical_output.h"
#include "runcontrol/numerical_report_2d.h"
#include "runcontrol/unity_quick_scan.h"

namespace quorv::numerical_report_2d_test {
namespace {

using echo_test::B;
using echo_test::EchoFileTest;
using echo_test::FixedEnvironment;
using echo_test::OutputStyle;

// Span in m and load in kN/m behind most of the hand values. The end reactions are q L / 2 = 20 kN
// and the mid-span moment is q L^2 / 8 = 20 kN.m, so a 20 in a shear column and a 20 in a moment
// column are different results that happen to share a number.
constexpr double L = 4.0, q = 10.0;

// Pinned at node 1, held in Y at node 2; case 1: q downward. IPE 200 data
// (A 28.48 cm2, I 1943 cm4, W 194.3 cm3) with allowables of +-160 N/mm2,
// used when the stresses are switched on; E I = 21,000 kN m2 as given.
Job SimpleBeam(std::int32_t cases = 1) {
  FrameBuilder2D f(cases);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 28.48e-4, 1e-4, 0.0, 0.3, 0.0});
  f.Pin(1);
  // Arguments after the node are X, Y and rotation: 0.0 holds a direction and FreeMarker leaves it
  // free. With X free at this end no normal force arises, which is why the N column is zero in the
  // expected rows.
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, q, q, 270.0);
  // Case 2 carries twice the load of case 1, so its results are exactly double and a factored
  // combination can be checked by hand.
  if (cases > 1) f.DistributedLoad(2, 1, 2 * q, 2 * q, 270.0);
  Job& j = f.job();
  // Only q may load the beam, otherwise the hand values would not match.
  j.SelfWeight = false;
  PropertyRow& row = j.BeamProps.PropertyRows[0];
  // Moduli are in m3 (194.3 cm3 = 194.3e-6 m3) but the allowables below are in N/mm2, so a stress
  // worked out from kN.m and m3 has to be divided by 1000 before the two are compared.
  row[PropModulusAbove] = row[PropModulusUnder] = 194.3e-6;
  row[PropMaxTension] = 160.0;
  row[PropMaxCompression] = -160.0;
  return f.Build();
}

// Shared fixture. The order is Calculate, then Choose, then Write or Lines: job() and state() read
// through the run pointer, which is null until Calculate has built it. Calculating again replaces
// the run together with its display state, so the choice has to be made again afterwards.
struct Report : EchoFileTest {
  // Plain text is the default. A test that wants rich text puts its own OutputStyle(true) on the
  // stack, which then holds for what it writes.
  OutputStyle style{false};
  InputEchoEnvironment env = FixedEnvironment();
  std::unique_ptr<BeamEvaluationRun> run;
  RecordingUserInterface ui;

  void Calculate(const Job& job) {
    run = std::make_unique<BeamEvaluationRun>(job);
    // A fatal assertion leaves only this helper, not the calling test, so after a failed
    // calculation the test still runs on with whatever the state holds.
    ASSERT_TRUE(run->Calculate());
  }
  ProgramState& state() { return run->run.state; }
  const Job& job() { return run->run.job; }
  // Case, combination and beam numbers count from 1, but the Last fields are indexes into the
  // ranges: {1} gives 0, {1, 2} gives 1 and an empty list gives -1 with its group switched off.
  // Other display switches, such as displacements and envelopes, are not touched here and are set
  // by the tests after this call.
  void Choose(std::vector<std::int32_t> cases, std::vector<std::int32_t> combinations,
              std::vector<std::int32_t> beams) {
    JobDisplayState& d = state().Display;
    d.OutputBaseCases = !cases.empty();
    d.OutputCombinations = !combinations.empty();
    d.OutputBaseCaseRange = cases;
    d.OutputBaseCaseLast = static_cast<std::int32_t>(cases.size()) - 1;
    d.OutputCombinationRange = combinations;
    d.OutputCombinationLast = static_cast<std::int32_t>(combinations.size()) - 1;
    d.OutputBeamRange = beams;
    d.OutputBeamLast = static_cast<std::int32_t>(beams.size()) - 1;
  }
  // Writes to the same path on each call and returns what is on disk afterwards. When the writer
  // refuses, that is the earlier content, so the outcome has to be read from the written flag and
  // not from the returned text.
  std::string Write(std::int32_t sections, const NumericalOutputWriters& writers = {}) {
    const std::string name = PathOf("job.qvs");
    written = WriteNumericalOutput(job(), state(), state().results, ui, name, sections, env,
                                   writers);
    return Read(name);
  }
  // The tests ask for 4 sections, which gives five rows: x = 0, 1, 2, 3, 4 on the 4 m beam and
  // steps of 1.5 m on the 6 m one.
  std::vector<std::string> Lines(std::int32_t sections) { return SplitCrLfLines(Write(sections)); }
  bool written = false;
};

// Counts instead of merely finding the number, so that a message shown twice also fails a test
// that expects it once.
int CountOf(const RecordingUserInterface& ui, int textNo) {
  const std::vector<int> numbers = ui.TextNumbers();
  return static_cast<int>(std::count(numbers.begin(), numbers.end(), textNo));
}

// Builds a force row with the exact column gaps, for comparison as text. The last argument is the
// moment with its sign already reversed: a sagging 20 kN.m at mid-span is passed as -20.
std::string Row(double x, double N, double V, double minusM) {
  return B(3) + FormatFixed(x, 9, 3) + B(3) + FormatFixed(N, 9, 3) + B(5) + FormatFixed(V, 9, 3) +
         B(2) + FormatFixed(minusM, 9, 3);
}

// ---- The places printed --------------------------------------------------------------

TEST(PrintedPlaces, RowStepRoundsHalfToEvenAndKeepsTheLastPlace) {
  // Each case gives the number of intervals, the sections asked for, the leading places expected,
  // the total number of rows and the place just before the end.
  struct Case {
    std::int32_t division, sections;
    std::vector<std::int32_t> first;
    std::size_t rows;
    std::int32_t beforeLast;
  };
  // The step is division / sections rounded to a whole number, a half going to the even side: 200
  // / 16 = 12.5 gives 12 and 200 / 80 = 2.5 gives 2. The end is added when the steps miss it, so
  // 200 / 16 runs 0, 12, ..., 192 and then 200, 18 rows. For 400 / 3 the step 133 reaches 399 and
  // the end follows one interval later.
  const Case cases[] = {
      {200, 3, {0, 67, 134, 200}, 4, 134},   {200, 16, {0, 12, 24}, 18, 192},
      {200, 8, {0, 25, 50}, 9, 175},         {200, 10, {0, 20, 40}, 11, 180},
      {200, 80, {0, 2, 4}, 101, 198},        {400, 10, {0, 40, 80}, 11, 360},
      {400, 3, {0, 133, 266, 399, 400}, 5, 399}, {200, 200, {0, 1, 2}, 201, 199},
  };
  for (const Case& c : cases) {
    const std::vector<std::int32_t> p = PrintedPlaces2D(c.division, c.sections);
    // Fatal, because the checks below index into the list and need at least two places for the one
    // before the last.
    ASSERT_EQ(p.size(), c.rows) << c.division << "/" << c.sections;
    for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_EQ(p[k], c.first[k]);
    EXPECT_EQ(p.back(), c.division);
    EXPECT_EQ(p[p.size() - 2], c.beforeLast) << c.division << "/" << c.sections;
  }
  // Fewer than 3 sections are raised to 3, and more than the number of intervals are cut to that
  // number, so the row step cannot fall below one interval.
  for (const std::int32_t s : {0, 1, 2}) EXPECT_EQ(ClampedSectionsPerBeam(s, 200), 3);
  EXPECT_EQ(ClampedSectionsPerBeam(250, 200), 200);
  EXPECT_EQ(ClampedSectionsPerBeam(500, 400), 400);
}

TEST(UnitLines, ForcesAndStressesInAllTenSystems) {
  // This test runs outside the fixture, so it sets the plain text style itself.
  OutputStyle style(false);
  struct Case {
    bool si;
    std::uint8_t no;
    const char* forces;
    const char* stresses;
  };
  const Case cases[] = {
      {true, 1, "       [m]        [kN]          [kN]       [kN.m]",
       "       [m]        [kN]          [kN]       [kN.m]       [N/mm2]      [N/mm2]       [-]"},
      {true, 2, "       [mm]       [kN]          [kN]       [kN.mm]",
       "       [mm]       [kN]          [kN]       [kN.mm]      [N/mm2]      [N/mm2]       [-]"},
      {true, 3, "       [m]        [N]           [N]        [N.m]",
       "       [m]        [N]           [N]        [N.m]        [N/mm2]      [N/mm2]       [-]"},
      {true, 4, "       [mm]       [N]           [N]        [N.mm]",
       "       [mm]       [N]           [N]        [N.mm]       [N/mm2]      [N/mm2]       [-]"},
      {false, 1, "      [in]        [lb]          [lb]      [lb.in]",
       "      [in]        [lb]          [lb]      [lb.in]      [lb/in2]     [lb/in2]       [-]"},
      {false, 2, "      [ft]        [lb]          [lb]      [lb.ft]",
       "      [ft]        [lb]          [lb]      [lb.ft]      [lb/in2]     [lb/in2]       [-]"},
      {false, 3, "      [yd]        [lb]          [lb]      [lb.yd]",
       "      [yd]        [lb]          [lb]      [lb.yd]      [lb/in2]     [lb/in2]       [-]"},
      {false, 4, "      [in]        [cwt]         [cwt]     [cwt.in]",
       "      [in]        [cwt]         [cwt]     [cwt.in]     [lb/in2]     [lb/in2]       [-]"},
      {false, 5, "      [ft]        [cwt]         [cwt]     [cwt.ft]",
       "      [ft]        [cwt]         [cwt]     [cwt.ft]     [lb/in2]     [lb/in2]       [-]"},
      {false, 6, "      [yd]        [cwt]         [cwt]     [cwt.yd]",
       "      [yd]        [cwt]         [cwt]     [cwt.yd]     [lb/in2]     [lb/in2]       [-]"},
  };
  // The second argument picks the set of columns: 4 is forces only, 1 adds the two stresses and
  // the unity check, and 7, tried at the end, adds the subgrade column in kN/m.
  for (const Case& c : cases) {
    const TUnitSystem units{c.si, c.no};
    EXPECT_EQ(UnitLine2D(units, 4), c.forces) << int(c.no);
    EXPECT_EQ(UnitLine2D(units, 1), c.stresses) << int(c.no);
  }
  // The metric systems in the table stop at 4. Number 5 exists only on the other side, and asking
  // for it here must give an empty line instead of another system's units.
  EXPECT_EQ(UnitLine2D(TUnitSystem{true, 5}, 4), "");
  EXPECT_EQ(UnitLine2D(TUnitSystem{true, 1}, 7),
            "       [m]        [kN]          [kN]       [kN.m]    [kN/m]");
}

// ---- Forces and displacements ----------------------------------------------------------

TEST_F(Report, ForcesOnlyPlainTextIsTheWholeFileByHand) {
  Calculate(SimpleBeam());
  Choose({1}, {}, {1});
  // Has to be the name that Write uses, because the header prints the full path of the file.
  const std::string path = PathOf("job.qvs");
  // The complete file, line by line. Comparing whole lists means that a missing blank line or an
  // extra line fails too, not only a wrong number. The minima and maxima at the end are taken from
  // the five rows: V from -20 to 20, and -M from -20 to 0.
  const std::vector<std::string> expected = {
      "",
      Text(1759),
      "",
      Text(1760),
      Text(387) + std::string(VersionText),
      Text(1761) + echo::DateText(env),
      "",
      "",
      Text(1762) + path,
      "",
      "** BASE load cases:",
      "",
      "",
      "Base load case no.: 1",
      std::string(32, '='),
      "",
      "*** Force distribution in relation to local beam axis",
      "Beam  Place   Normal force   Shear force   Moment",
      "       [m]        [kN]          [kN]       [kN.m]",
      "    in relation to node: 1",
      "  1",
      "----+---------+--------------+---------+------------",
      // V = q (x - L/2); the report prints -M, M = q x (L - x) / 2.
      Row(0, 0, -20, 0),
      Row(1, 0, -10, -15),
      Row(2, 0, 0, -20),
      Row(3, 0, 10, -15),
      Row(4, 0, 20, 0),
      "",
      "Min. normal force:      0.000  Max. normal force:      0.000",
      "Min. shear  force:    -20.000  Max. shear  force:     20.000",
      "Min. moment:          -20.000  Max. moment:            0.000",
      "",
      "",
      "** End of the calculation",
  };
  const std::vector<std::string> lines = Lines(4);
  EXPECT_TRUE(written);
  EXPECT_EQ(lines, expected);
  // A report that succeeds says nothing to the user.
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(Report, DisplacementTableFollowsTheElasticLine) {
  Calculate(SimpleBeam());
  Choose({1}, {}, {1});
  // Set after Choose and before writing. The displacement table then follows in addition to the
  // force rows, which are still checked below.
  state().Display.OutputDisplacements = true;
  const std::vector<std::string> lines = Lines(4);
  const double EI = 2.1e8 * 1e-4;
  const auto w = [&](double x) { return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); };
  // Tests the formula before it is used to judge the engine: at x = 1 it gives 10 (64 - 8 + 1) /
  // (24 x 21,000) = 570 / 504,000 = 0.0011310 m, and at mid-span it must agree with the textbook 5
  // q L^4 / 384 EI = 0.0015873 m.
  ASSERT_NEAR(w(1.0), 0.0011310, 5e-8);
  ASSERT_NEAR(w(2.0), 5 * q * L * L * L * L / (384 * EI), 1e-12);
  // 400 intervals, row step 100: the forces at x = 1 are still those by hand.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Row(1, 0, -10, -15)), lines.end());
  // The checks below count lines from this title: units at 3, the node line at 4, rows from 7 to
  // 11, a blank at 12 and the extremes from 13. A line added to the table heading moves all these
  // offsets.
  const auto at = std::find(lines.begin(), lines.end(), Text(1747));
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], Text(1749));
  EXPECT_EQ(at[2], Text(1750));
  EXPECT_EQ(at[3], "       [m]        [m]            [m]                  [m]                [m]");
  EXPECT_EQ(at[4], "    in relation to node: 1");
  EXPECT_EQ(at[6].substr(0, 12), "------------");
  // u = 0 and the beam lies along X: gX = u, gY = w. The sign of w is the
  // engine's (found once: the mid-span value decides it for every row).
  const double sign = std::stod(at[9].substr(34, 10)) < 0.0 ? -1.0 : 1.0;
  // Rows are at whole metres, so at[9], which gave the sign, is the row of x = 2 where the
  // deflection is largest and its sign clearest.
  for (int k = 0; k <= 4; ++k) {
    const double x = k;
    const std::string& row = at[7 + k];
    // The row is 82 characters wide: u starts at 15, w at 34, gX at 52 and gY at 72, each 10 wide.
    // The width is checked fatally first, since taking a piece beyond the end of a string throws.
    ASSERT_EQ(row.size(), 9u + 6 + 10 + 9 + 10 + 8 + 10 + 10 + 10) << row;
    EXPECT_EQ(row.substr(0, 9), FormatFixed(x, 9, 3));
    EXPECT_NEAR(std::stod(row.substr(15, 10)), 0.0, 1e-12) << row;
    // Compared as text to seven decimals, so both the value and its place in the column are fixed.
    EXPECT_EQ(row.substr(34, 10), FormatFixed(sign * w(x), 10, 7)) << row;
    EXPECT_EQ(row.substr(52, 10), row.substr(15, 10));
    EXPECT_EQ(row.substr(72, 10), row.substr(34, 10));
  }
  // Written-out values, as a second check that does not go through the lambda.
  EXPECT_EQ(at[8].substr(34, 10), FormatFixed(sign * 0.0011310, 10, 7));
  EXPECT_EQ(at[9].substr(34, 10), FormatFixed(sign * 0.0015873, 10, 7));
  // The extremes over the printed rows.
  EXPECT_EQ(at[12], "");
  EXPECT_EQ(at[13].substr(0, Text(1751).size()), Text(1751));
  const std::string peak = FormatFixed(sign * 5 * q * L * L * L * L / (384 * 2.1e4), 10, 7);
  EXPECT_NE(at[14].find(peak), std::string::npos) << at[14];
}

// ---- Stresses and unity checks -----------------------------------------------------------

TEST_F(Report, ElasticCheckPrintsMOverWAndTheUnityByHand) {
  Job j = SimpleBeam();
  j.StressCalculation = true;
  j.ElasticStressCheck = true;
  Calculate(j);
  Choose({1}, {}, {1});
  const std::vector<std::string> lines = Lines(4);
  // M / W = 20 kN.m / 194.3e-6 m3 = 102,934 kN/m2, and the last division by 1000 turns that into
  // 102.934 N/mm2.
  const double sigma = 20.0 / 194.3e-6 / 1000.0;  // N/mm2
  ASSERT_NEAR(sigma, 102.934, 5e-4);
  const double unity = sigma / 160.0;
  // Pins the hand value as it is printed, 102.934 / 160 = 0.6433, because the literal is used
  // again in the check of the summary line.
  ASSERT_EQ(FormatFixed(unity, 10, 4), "    0.6433");
  EXPECT_NE(std::find(lines.begin(), lines.end(), Text(1660)), lines.end());
  const auto heading = std::find(lines.begin(), lines.end(), Text(1671));
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(heading[1],
            "       [m]        [kN]          [kN]       [kN.m]       [N/mm2]      [N/mm2]       [-]");
  // The mark of an elastic row follows its line end: "   " begins the next.
  const std::string mid = Row(2, 0, 0, -20) + B(4) + FormatFixed(-sigma, 9, 3) + B(4) +
                          FormatFixed(sigma, 9, 3) + " " + FormatFixed(unity, 10, 4);
  // Looks only at the end of each line, so the row is found whatever mark stands before it. The
  // exact three-blank prefix is checked separately below, and a wrong mark then shows the whole
  // line in the failure.
  const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.size() >= mid.size() && l.substr(l.size() - mid.size()) == mid;
  });
  ASSERT_NE(row, lines.end());
  EXPECT_EQ(*row, "   " + mid);
  // The row before, x = 1: three characters of mark and then the 12 characters of the place
  // column.
  EXPECT_EQ(row[-1].substr(0, 3 + 12), "   " + Row(1, 0, -10, -15).substr(0, 12));
  const auto maxLine = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("Max. stress above:  ", 0) == 0;
  });
  ASSERT_NE(maxLine, lines.end());
  EXPECT_NE(maxLine->find("  Max. stress under:  " + FormatFixed(sigma, 9, 3)), std::string::npos);
  // The top fibre is in compression along the whole span, so its minimum is -102.934, while the
  // maximum under that moment belongs to the bottom fibre.
  EXPECT_EQ(maxLine[1].substr(0, 20 + 9), "Min. stress above:  " + FormatFixed(-sigma, 9, 3));
  EXPECT_NE(std::find(lines.begin(), lines.end(), Text(1701) + "    0.6433"), lines.end());
}

TEST_F(Report, RichTextMarksTheWeakBeamRedAndEndsOnce) {
  OutputStyle rtf(true);
  FrameBuilder2D f;
  // Four nodes on one line with no beam between 2 and 3, so the two beams are separate structures
  // and each needs its own supports.
  f.Node(0, 0), f.Node(L, 0), f.Node(2 * L, 0), f.Node(3 * L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 28.48e-4, 1e-4, 0.0, 0.3, 0.0});
  f.Beam(3, 4, TSection2D{2.1e8, 28.48e-4, 1e-4, 0.0, 0.3, 0.0});
  f.Pin(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.Pin(3), f.Support(4, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, q, q, 270.0);
  f.DistributedLoad(1, 2, q, q, 270.0);
  Job& j = f.job();
  j.SelfWeight = false;
  j.StressCalculation = true;
  // The property rows are there as soon as the beams have been added, so they can be filled before
  // Build.
  for (int b = 0; b < 2; ++b) {
    PropertyRow& row = j.BeamProps.PropertyRows[static_cast<std::size_t>(b)];
    // Beam 2 has half the modulus: 205.9 N/mm2, unity 1.2867.
    row[PropModulusAbove] = row[PropModulusUnder] = b == 0 ? 194.3e-6 : 97.15e-6;
    row[PropMaxTension] = 160.0;
    row[PropMaxCompression] = -160.0;
  }
  Calculate(f.Build());
  Choose({1}, {}, {1, 2});
  // Searched as raw bytes, because the control words are what is being tested. The weak beam's
  // stress is compared on its first seven characters only: twice the rounded 102.934 is 205.868,
  // while 20 / 97.15e-6 / 1000 rounds to 205.867.
  const std::string bytes = Write(4);
  ASSERT_TRUE(written);
  EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(bytes.find("\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 \r\n"), std::string::npos);
  // The weak beam's top fibre beyond -160 is red and italic, its unity red.
  EXPECT_NE(bytes.find("\\cf1\\i " + B(4) + FormatFixed(-2 * 102.934, 9, 3).substr(0, 7)),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("\\cf1  " + FormatFixed(20.0 / 97.15e-6 / 1000.0 / 160.0, 10, 4)),
            std::string::npos);
  EXPECT_NE(bytes.find(" " + FormatFixed(0.6433, 10, 4)), std::string::npos);
  // Ends with exactly one closing and one trailer, read back whole.
  const std::string closing = Text(1775);
  // The first and the last occurrence are the same, so there are not two. That there is one at all
  // follows from the last check of this test.
  EXPECT_EQ(bytes.find(closing), bytes.rfind(closing));
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "\\par }\r\n");
  // Reading the file back shows that the closing text still lies inside the document and is not
  // cut off by an early end of the group.
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(bytes, doc));
  EXPECT_TRUE(doc.toPlainText().endsWith(QString::fromStdString(closing)));
}

// A simply supported IPE 300 in S235 over 6 m under q = 22.222 kN/m: 100 kNm
// at mid-span against Mb,Rd = 86.797 kNm (lateral buckling with fork
// supports): 1.1521, red, with the lateral mark and class 1; without the
// buckling check M / (Wpl fy) = 100 / (628.4e3 x 235) = 0.6772.
TEST_F(Report, EurocodeThreeRowsCarryTheMarkAndTheClass) {
  for (const bool buckling : {true, false}) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(6.0, 0);
    f.Beam(1, 2, TSection2D{2.1e8, 5.381e-3, 8.356e-5, 0.0, 0.3, 0.0});
    f.Pin(1);
    f.Support(2, FreeMarker, 0.0, FreeMarker);
    // The load follows from the moment wanted: q = 8 M / L^2 = 8 x 100 / 36 = 22.222 kN/m.
    f.DistributedLoad(1, 1, 100.0 * 8 / 36, 100.0 * 8 / 36, 270.0);
    Job job = f.Build();
    job.SelfWeight = false;
    job.StressCalculation = true;
    // With the elastic check off, the stress calculation goes by Eurocode 3, whose table has its
    // own title and a class column.
    job.ElasticStressCheck = false;
    job.BucklingCheckEC3 = buckling;
    PropertyRow& r = job.BeamProps.PropertyRows[0];
    r[PropModulusAbove] = r[PropModulusUnder] = 557.1e-6;
    // The last value is the ratio of the plastic to the elastic modulus, 628.4 / 557.1 = 1.128.
    // Multiplied by the elastic 557.1 cm3 set above it gives back Wpl = 628.4 cm3.
    r[PropMaxTension] = 235.0, r[PropMaxCompression] = -235.0, r[PropWpWe] = 628.4 / 557.1;
    auto& p = job.BeamProps;
    p.EC3SectionTypeFlags.IOrH = {true};
    p.EC3StrongAxisFlags.IOrH = {true};
    // Section dimensions are in mm, unlike the areas and inertias given in m above. The lists hold
    // one entry for the one beam.
    auto& d = p.EC3SectionDimensions;
    d.IWidth = {150}, d.IHeight = {300}, d.IWebThickness = {7.1}, d.IFlangeThickness = {10.7};
    d.IRootRadius = {15};
    job.Buckling2D.BucklingRatioIn = {1.0};
    job.Buckling2D.BucklingRatioOut = {0.0};
    job.Buckling2D.BucklingRatioByProgram = {false};
    Calculate(job);
    Choose({1}, {}, {1});
    const std::vector<std::string> lines = Lines(4);
    // Names the run in failure messages, but only for checks that come after it.
    SCOPED_TRACE(buckling);
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(1673)), lines.end());
    const std::string unity = buckling ? "    1.1521" : "    0.6772";
    // Mid-span is x = 3, where V is zero. Without the mark three blanks take its place, so the
    // class stands in the same column in both runs.
    const std::string mid = Row(3, 0, 0, -100) + " " + unity + (buckling ? "++)" : "   ") + B(8) + "1";
    EXPECT_NE(std::find(lines.begin(), lines.end(), mid), lines.end()) << mid;
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(1712) + FormatFixed(buckling ? 1.15212 : 0.67717, 7, 4)),
              lines.end());
    // The explanation of the lateral mark must appear exactly when the buckling check ran.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), Text(1716)) != lines.end(), buckling);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), Text(1714)), lines.end());
  }
}

// A free-floating beam on an elastic foundation, held in X only, under
// q = 10 kN/m with k = 1000 kN/m2: it sinks evenly by q / k, so the
// subgrade stress is q at every place and the forces are zero.
TEST_F(Report, FoundationBeamPrintsItsSubgradeStress) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 28.48e-4, 1e-4, 0.0, 0.3, 0.0});
  f.Support(1, 0.0, FreeMarker, FreeMarker);
  f.Foundation(1, 1000.0);
  f.DistributedLoad(1, 1, q, q, 270.0);
  Job j = f.Build();
  j.SelfWeight = false;
  Calculate(j);
  Choose({1}, {}, {1});
  const std::vector<std::string> lines = Lines(4);
  // The one beam gives this title twice, where the stop test further on counts it once for each
  // beam written: the foundation adds a second table, the one with the subgrade column.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Text(1656)), 2);
  const auto heading = std::find(lines.begin(), lines.end(), Text(1834));
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(heading[1], "       [m]        [kN]          [kN]       [kN.m]    [kN/m]");
  // Five rows, each its forces and the subgrade stress on the next line.
  for (int k = 0; k <= 4; ++k) {
    // Each place takes two lines, so row k has its forces at 5 + 2k and its subgrade stress at 6 +
    // 2k from the heading.
    const std::string& forces = heading[5 + 2 * k];
    const std::string& subgrade = heading[6 + 2 * k];
    EXPECT_EQ(forces.substr(0, 12), B(3) + FormatFixed(k, 9, 3)) << forces;
    ASSERT_EQ(subgrade.size(), 10u) << subgrade;
    // The beam sinks 10 / 1000 = 0.01 m, and times k that is 10 again. The sign is left open here;
    // the next check makes all five lines identical, so sinking unevenly or changing sign fails.
    EXPECT_NEAR(std::fabs(std::stod(subgrade)), q, 5e-4) << subgrade;
    EXPECT_EQ(subgrade, heading[6]);
  }
}

// ---- Combinations and the sequence of writers -----------------------------------------------

TEST_F(Report, CombinationListsItsMembersAndFactorsTheForces) {
  Job j = SimpleBeam(2);
  j.CombinationCount = 1;
  j.CombinationSizes = {2};
  // The outer list runs over the combinations and the inner one over their members. The factors
  // stand in the same order as the cases, so case 1 gets 1.35 and case 2 gets 1.5.
  j.CombinationCases = {{1, 2}};
  j.CombinationFactors = {{1.35, 1.5}};
  // This list is indexed by the combination number itself, with an unused entry at 0, whereas the
  // lists above hold combination 1 at index 0.
  j.CombinationTexts = {"", "ULS"};
  Calculate(j);
  // No base cases are chosen, so the forces found below can come only from the combination.
  Choose({}, {1}, {1});
  const std::vector<std::string> lines = Lines(4);
  const auto at = std::find(lines.begin(), lines.end(), "Load COMBINATION no.: 1");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], std::string(35, '='));
  EXPECT_EQ(at[3], "ULS");
  EXPECT_EQ(at[5], "Base load case numbers :   1(*  1.350)   2(*  1.500)");
  // 1.35 q + 1.5 (2 q) = 43.5 kN/m: V at 0 = -87, M at mid = 87.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Row(0, 0, -87, 0)), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), Row(2, 0, 0, -87)), lines.end());
  const auto dashes = std::find(lines.begin(), lines.end(), std::string(81, '-'));
  ASSERT_NE(dashes, lines.end());
  EXPECT_EQ(dashes[1], Text(1775));
  // Nothing may follow the closing text, not even an empty line.
  EXPECT_EQ(dashes + 2, lines.end());
}

TEST_F(Report, EveryWriterSequenceEndsWithOneClosing) {
  OutputStyle rtf(true);
  Calculate(SimpleBeam(2));
  // Moves on by one character after each hit, so overlapping occurrences would be counted too.
  const auto count = [](const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
  };
  struct Sequence {
    const char* name;
    bool envelopes;
    std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> envelopeWriter;
  };
  int envelopeCalls = 0;
  // Follows the agreement between writers that share one file: whoever is last writes the closing,
  // and each reports whether its commit succeeded. The closing depends on LastWriter, so a wrong
  // position shows up as none or two of them.
  const auto envelopeWriter = [&](NumericalOutputFile& file, ReportRunPosition position) {
    ++envelopeCalls;
    file.out.WriteLine("ENVELOPES");
    if (position.LastWriter) file.WriteClosing();
    std::string reason;
    return file.Commit(reason) ? ReportOutcome::Written : ReportOutcome::Ended;
  };
  // All four mixes of envelopes asked for and a writer supplied. The writer may run in just one of
  // them, which the call count after the loops confirms.
  for (const bool withEnvelopes : {false, true}) {
    for (const bool withWriter : {false, true}) {
      Choose({1, 2}, {}, {1});
      // Set anew in each round, because the state lives on between rounds and Choose does not
      // reset this switch.
      state().Display.OutputEnvelopesBaseCases = withEnvelopes;
      NumericalOutputWriters writers;
      if (withWriter) writers.Envelopes = envelopeWriter;
      // Messages of earlier rounds would otherwise be counted again.
      ui.events.clear();
      const std::string bytes = Write(4, writers);
      SCOPED_TRACE(std::string(withEnvelopes ? "envelopes" : "none") + (withWriter ? " writer" : ""));
      EXPECT_TRUE(written);
      EXPECT_EQ(count(bytes, Text(1775)), 1u);
      EXPECT_EQ(count(bytes, "\\par }"), 1u);
      EXPECT_EQ(bytes.substr(bytes.size() - 8), "\\par }\r\n");
      EXPECT_EQ(count(bytes, "ENVELOPES"), withEnvelopes && withWriter ? 1u : 0u);
      if (withEnvelopes && withWriter) {
        EXPECT_LT(bytes.find("ENVELOPES"), bytes.find(Text(1775)));
      }
      // Until the envelopes exist they answer 9024, once.
      EXPECT_EQ(CountOf(ui, 9024), withEnvelopes && !withWriter ? 1 : 0);
      QTextDocument doc;
      ASSERT_TRUE(ReadRtf(bytes, doc));
      EXPECT_TRUE(doc.toPlainText().trimmed().endsWith(QString::fromStdString(Text(1775))));
    }
  }
  EXPECT_EQ(envelopeCalls, 1);
}

TEST_F(Report, FailingOrStoppedWriterClosesWhatItWroteOnce) {
  Calculate(SimpleBeam());
  // The same beam four times gives four blocks to stop between without a larger model.
  Choose({1}, {}, {1, 1, 1, 1});
  const auto count = [](const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
  };
  // The stop request before the third beam: two blocks, then the closing.
  struct StopAtThird : RecordingUserInterface {
    int polls = 0;
    // Answers yes at the third question only. A writer that ignored that answer would get no again
    // and print the remaining beams, and the block count below would show it.
    bool StopRequested() override { return ++polls == 3; }
  } stopping;
  const std::string path = PathOf("job.qvs");
  // Called directly, because Write passes the fixture's own interface. The result is true even for
  // a stopped report: what was written, with its closing, is a finished file.
  ASSERT_TRUE(WriteNumericalOutput(job(), state(), state().results, stopping, path, 4, env));
  const std::string stopped = Read(path);
  EXPECT_EQ(count(stopped, Text(1656)), 2u);
  EXPECT_EQ(count(stopped, Text(1775)), 1u);
  EXPECT_EQ(SplitCrLfLines(stopped).back(), Text(1775));
  EXPECT_EQ(CountOf(stopping, ReportStoppedTextNo), 1);

  // A writer that throws at the third beam: its part and the closing, once.
  struct ThrowAtThird : RecordingUserInterface {
    int polls = 0;
    bool StopRequested() override {
      // Throwing from the callback makes an error come up in the middle of the writing loop, after
      // two blocks are done.
      if (++polls == 3) throw std::runtime_error("beam 3");
      return false;
    }
  } throwing;
  // Goes to the same path, so the counts below also show that the earlier file was replaced and
  // not extended.
  ASSERT_TRUE(WriteNumericalOutput(job(), state(), state().results, throwing, path, 4, env));
  const std::string failed = Read(path);
  EXPECT_EQ(count(failed, Text(1656)), 2u);
  EXPECT_EQ(count(failed, Text(1775)), 1u);
  EXPECT_EQ(SplitCrLfLines(failed).back(), Text(1775));
  EXPECT_EQ(CountOf(throwing, ReportStoppedTextNo), 1);
}

// ---- The file on disk ---------------------------------------------------------------------

TEST_F(Report, FileInUseIsLeftAloneAndAReadOnlyFolderKeepsTheOldBytes) {
  Calculate(SimpleBeam());
  Choose({1}, {}, {1});
  const std::string path = PathOf("job.qvs");
  Put(path, "old bytes");
  env = FixedEnvironment(true);
  // The beep counted below depends on this setting.
  AppSettings().SoundOnWarnings = true;
  Write(4);
  EXPECT_FALSE(written);
  EXPECT_EQ(Read(path), "old bytes");
  EXPECT_EQ(CountOf(ui, 223), 1);
  EXPECT_EQ(ui.beeps, 1);

  // Root is not held back by permission bits, so the write would succeed there and the check would
  // mean nothing.
  if (::geteuid() != 0) {
    env = FixedEnvironment(false);
    // Read and enter only: no new file can be created in the folder, so the report cannot be put
    // in place of the old one.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
    Write(4);
    // Given back at once, since the files in a folder without write permission could not be
    // removed afterwards.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(path), "old bytes");
    EXPECT_EQ(CountOf(ui, 9023), 1);
  }
  // Nothing of a temporary file is left beside it.
  std::size_t files = 0;
  // Just job.qvs may remain after one refused write and one failed one.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1u);
}


// ---- Reinforcement --------------------------------------------------------------------------

// A concrete beam 300 x 500 of 8 m under 12.5 kN/m: 100 kNm at mid-span
// (C30, B500, covers 50 mm), the worked example of the reinforcement routine
// (535 mm2 under).
Job ConcreteBeam(double load) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(8, 0);
  // The values belong to the 0.3 x 0.5 m rectangle: A = 0.15 m2 and I = 0.3 x 0.5^3 / 12 =
  // 3.125e-3 m4. The tapered entry below gives the same depth twice, so the section does not vary.
  f.Beam(1, 2, TSection2D{3e7, 0.15, 3.125e-3, 0.0, 0.2, 0.0});
  f.Tapered(1, 0.3, 0.5, 0.5);
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, load, load, 270.0);
  Job job = f.Build();
  job.SelfWeight = false;
  job.ReinforcementCalc = true;
  job.StressCalculation = true;
  job.BeamProps.ConcreteBeam.assign(2, true);
  job.BeamProps.ReinforcementRows.assign(1, ReinforcementRow{});
  ReinforcementRow& r = job.BeamProps.ReinforcementRows[0];
  // Concrete 30 and steel 500 in N/mm2, then the two covers in m.
  r[1] = 30.0, r[2] = 500.0, r[3] = 0.05, r[4] = 0.05;
  job.BeamProps.MomentShiftOff = true;
  return job;
}

TEST_F(Report, ConcreteBeamGetsItsSteelUnderAtMidSpan) {
  Calculate(ConcreteBeam(12.5));
  Choose({1}, {}, {1});
  const std::vector<std::string> lines = Lines(4);
  // The moment-line table instead of the stress table.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Text(1677)), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), Text(1671)), lines.end());
  const auto at = std::find(lines.begin(), lines.end(), Text(1720));
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], Text(4834));
  EXPECT_EQ(at[2], Text(1721));
  EXPECT_EQ(at[3], Text(1722) + "   [mm2/m']");
  // Mid-span: nothing above (its zone "----"), 535 mm2 under.
  std::string table;
  // Collects up to 20 lines of the table for the failure messages, stopping at the end of the
  // file.
  for (auto l = at; l != lines.end() && l != at + 20; ++l) table += *l + "\n";
  // Without shear reinforcement a row ends in "-------" and its message
  // starts the next line: the rows of x = 0, 2, 4 take two lines each.
  const std::string& mid = at[11];
  ASSERT_GE(mid.size(), 11u + 10 + 9) << table;
  EXPECT_EQ(mid.substr(0, 11), " " + FormatFixed(4.0, 10, 3));
  EXPECT_EQ(mid.substr(11, 10), " " + FormatFixed(0.0, 9, 0)) << mid;
  EXPECT_NE(mid.find("     ----"), std::string::npos) << mid;
  // The percentage is taken over the width times the effective depth: 535 / (300 x (500 - 50)) =
  // 0.396 %.
  EXPECT_NE(mid.find(FormatFixed(535.0, 9, 0) + " (0.396%)"), std::string::npos) << table;
  EXPECT_EQ(at[12], " " + Text(1727) + "19");
  // The legend once per code, in ascending order.
  const auto legend = std::find(lines.begin(), lines.end(), Text(1730));
  ASSERT_NE(legend, lines.end());
  EXPECT_EQ(legend[1].rfind("1: ", 0), 0u);
  EXPECT_EQ(legend[2].rfind("19: ", 0), 0u);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("19: ", 0) == 0; }),
            1);

  // Without load no place needs steel: 4869 and no table, no legend.
  Calculate(ConcreteBeam(0.0));
  // The second calculation made a new state, so the choice has to be repeated.
  Choose({1}, {}, {1});
  const std::vector<std::string> none = Lines(4);
  const auto empty = std::find(none.begin(), none.end(), Text(1720));
  ASSERT_NE(empty, none.end());
  EXPECT_EQ(empty[1], Text(4869));
  EXPECT_EQ(std::find(none.begin(), none.end(), Text(1730)), none.end());
}

// ---- Checks that do not apply ----------------------------------------------------------------

// A line holds a number of 1e20 or more: a marker printed as a value.
bool HoldsAMarker(const std::string& line) {
  // Jumps to the next digit, reads the longest number from there and goes on behind it, so 1.1e28
  // is taken as one number and not as 1, 1 and 28. Moving on by at least one character keeps the
  // loop from standing still.
  for (std::size_t at = line.find_first_of("0123456789"); at != std::string::npos;
       at = line.find_first_of("0123456789", at)) {
    std::size_t used = 0;
    const double v = std::stod(line.substr(at), &used);
    if (std::abs(v) >= 1e20) return true;
    at += std::max<std::size_t>(used, 1);
  }
  return false;
}

// A steel beam checked by Eurocode 3 without its section data, and an
// elastic check without allowable stresses: every row, the summary and the
// quick scan say "n.a."; the elastic summary line stays out.
TEST_F(Report, AUnityCheckThatDoesNotApplyReadsNotApplicable) {
  for (const bool eurocode3 : {true, false}) {
    SCOPED_TRACE(eurocode3 ? "Eurocode 3 without section data" : "no allowable stresses");
    Job j = SimpleBeam();
    j.StressCalculation = true;
    // The flag decides which of the two checks is meant to fail to apply: Eurocode 3 lacks its
    // section data, the elastic one its allowables.
    j.ElasticStressCheck = !eurocode3;
    if (!eurocode3) {
      // With both allowables zero there is nothing to divide the stress by.
      j.BeamProps.PropertyRows[0][PropMaxTension] = 0.0;
      j.BeamProps.PropertyRows[0][PropMaxCompression] = 0.0;
    }
    Calculate(j);
    Choose({1}, {}, {1});
    // The order matters: prepare the scan tables, switch the scan on, write the report, which
    // fills them, and only then ask for the summary.
    PrepareUnityQuickScan(job(), state());
    state().Display.UnityQuickScanRunning = true;
    const std::vector<std::string> lines = Lines(4);
    for (const std::string& l : lines) EXPECT_FALSE(HoldsAMarker(l)) << l;
    // The rows at x = 0, 1, 2, 3, 4 m.
    const int notApplicable = static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) {
          // The summary line starting with text 1712 also holds "n.a." in the Eurocode run, so it
          // is left out to count the rows alone.
          return l.find(Text(1684)) != std::string::npos && l.rfind(Text(1712), 0) != 0;
        }));
    EXPECT_EQ(notApplicable, 5);
    if (eurocode3) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), Text(1712) + Text(1684)), lines.end());
    } else {
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.rfind(Text(1701), 0) == 0; }),
                0);
    }

    OutputTextFile out;
    out.CreateInMemory();
    WriteUnityQuickScanSummary(job(), state(), out, env);
    const std::vector<std::string> scan = SplitCrLfLines(out.MemoryBytes());
    // Twelve heading lines come first, so the first beam is at index 12.
    ASSERT_GE(scan.size(), 13u);
    EXPECT_EQ(scan[12], FormatInt(1, 4) + B(11) + "Base       " + B(6) + FormatInt(1, 4) + B(10) +
                            B(8) + Text(863));
  }
}

TEST(UnityQuickScanSummary, ACaseWithoutACheckDecidesTheRow) {
  OutputStyle style(false);
  Job job;
  job.BeamCount = 3;
  ProgramState state;
  JobDisplayState& d = state.Display;
  // Beam 1 judged everywhere; beam 2 not judged in combination 1; beam 3
  // in no case.
  d.QuickScanUnityBaseCases = {{0.5, 0.7, 1.1e28}};
  // The values near 1e28 are larger than any real unity, so taking the largest makes them decide.
  // Beam 2 compares 0.7 with 1.1e28 and reports the combination; beam 3 compares 1.1e28 with 1e28
  // and reports the base case; beam 1 has 0.5 against 0.6, an ordinary result.
  d.QuickScanUnityCombinations = {{0.6, 1.1e28, 1e28}};
  d.OutputBaseCaseRange = {1};
  d.OutputBaseCaseLast = 0;
  d.OutputCombinationRange = {1};
  d.OutputCombinationLast = 0;
  d.OutputBeamRange = {1, 2, 3};
  d.OutputBeamLast = 2;
  OutputTextFile out;
  out.CreateInMemory();
  WriteUnityQuickScanSummary(job, state, out, FixedEnvironment());
  const std::vector<std::string> lines = SplitCrLfLines(out.MemoryBytes());
  ASSERT_GE(lines.size(), 15u);
  // The value is 12 characters wide in both forms: eight blanks and "n.a.", or a blank and a
  // number with nine decimals.
  const auto row = [](int beam, const char* kind, const std::string& value) {
    return FormatInt(beam, 4) + B(11) + kind + B(6) + FormatInt(1, 4) + B(10) + value;
  };
  EXPECT_EQ(lines[12], row(1, "Combination", " 0.600000000"));
  EXPECT_EQ(lines[13], row(2, "Combination", B(8) + "n.a."));
  EXPECT_EQ(lines[14], row(3, "Base       ", B(8) + "n.a."));
}

// ---- The quick scan -------------------------------------------------------------------------

TEST_F(Report, QuickScanStoresTheLargestUnityAndTheSummaryPicksTheDecisiveCase) {
  Job j = SimpleBeam();
  j.StressCalculation = true;
  Calculate(j);
  Choose({1}, {}, {1});
  PrepareUnityQuickScan(job(), state());
  state().Display.UnityQuickScanRunning = true;
  // The returned text is not needed: the run is made for the unity values it stores, 102.934 / 160
  // = 0.6433 for the one case and beam.
  Write(4);
  ASSERT_EQ(state().Display.QuickScanUnityBaseCases.size(), 1u);
  EXPECT_NEAR(state().Display.QuickScanUnityBaseCases[0][0], 20.0 / 194.3e-6 / 1000.0 / 160.0,
              1e-6);

  // Values set by hand: beams 1..4, base cases 1..2, combinations 1..2.
  JobDisplayState& d = state().Display;
  // The outer index is the case and the inner one the beam. Beam 3 has 0.3 and 0.9877 as base
  // cases against 0.5 and 0.1 as combinations, so base case 2 decides; beam 1 reaches its largest
  // value, 0.8, in combination 2.
  d.QuickScanUnityBaseCases = {{0.5, 0.0, 0.3, 1.0, 0.2}, {0.7, 0.0, 0.987654321, 0.9, 0.2}};
  d.QuickScanUnityCombinations = {{0.6, 0.0, 0.5, 1.0001, 0.2}, {0.8, 0.0, 0.1, 0.3, 0.2}};
  d.OutputBaseCaseRange = {1, 2};
  d.OutputBaseCaseLast = 1;
  d.OutputCombinationRange = {1, 2};
  d.OutputCombinationLast = 1;
  // Deliberately out of order: the summary must follow the chosen order and not the beam numbers.
  d.OutputBeamRange = {3, 1, 2, 4, 5};
  d.OutputBeamLast = 4;
  // A copy, so that raising the beam count to match the five values per case leaves the calculated
  // job as it was.
  Job scan = job();
  scan.BeamCount = 5;
  OutputTextFile out;
  out.CreateInMemory();
  WriteUnityQuickScanSummary(scan, state(), out, env);
  const std::vector<std::string> lines = SplitCrLfLines(out.MemoryBytes());
  // Twelve heading lines, five beams, a blank and the closing line.
  ASSERT_EQ(lines.size(), 19u) << out.MemoryBytes();
  EXPECT_EQ(lines[0], Text(2749) + Text(2750));
  // No header text: its lines are left out.
  EXPECT_EQ(lines[6], "*** " + Text(4789));
  EXPECT_EQ(lines[8], Text(4790));
  EXPECT_EQ(lines[10], Text(4791));
  EXPECT_EQ(lines[11], "-----------+-----------------+--------------+-------------------");
  const auto row = [](int beam, const char* kind, int c, const char* value) {
    return FormatInt(beam, 4) + B(11) + kind + B(6) + FormatInt(c, 4) + B(10) + value;
  };
  EXPECT_EQ(lines[12], row(3, "Base       ", 2, " 0.987654321"));
  EXPECT_EQ(lines[13], row(1, "Combination", 2, " 0.800000000"));
  // All zero: the base case and case 1 (a tie goes to the base case).
  EXPECT_EQ(lines[14], row(2, "Base       ", 1, " 0.000000000"));
  EXPECT_EQ(lines[15], row(4, "Combination", 1, " 1.000100000"));
  // All four values are 0.2, so the tie rule is tested with a value other than zero as well.
  EXPECT_EQ(lines[16], row(5, "Base       ", 1, " 0.200000000"));
  EXPECT_EQ(lines[17], "");
  EXPECT_EQ(lines[18], "*** " + Text(4788));
  // Plain text: no control words.
  EXPECT_EQ(out.MemoryBytes().find('\\'), std::string::npos);

  // Takes over from the plain style for the rest of the test, so the check for control words has
  // to come before it.
  OutputStyle rtf(true);
  OutputTextFile coloured;
  coloured.CreateInMemory();
  WriteUnityQuickScanSummary(scan, state(), coloured, env);
  const std::vector<std::string> r = SplitCrLfLines(coloured.MemoryBytes());
  // Finds the beam's row by its number and the gap after it, then tells which colour word the line
  // holds. A missing row gives "none" and an uncoloured one "?", so the two failures can be told
  // apart.
  const auto colourOf = [&](int beam) {
    for (const std::string& l : r)
      if (l.find(FormatInt(beam, 4) + B(11)) != std::string::npos)
        return l.find("\\cf1 ") != std::string::npos   ? "red"
               : l.find("\\cf2 ") != std::string::npos ? "green"
                                                         : "?";
    return "none";
  };
  // The limit is 1: a unity just above it, 1.0001, is red, and 0.9877 is still green.
  EXPECT_STREQ(colourOf(4), "red");    // 1.0001
  EXPECT_STREQ(colourOf(3), "green");  // 0.9877
  EXPECT_EQ(r.back(), "\\par }");
}

}  // namespace
}  // namespace quorv::numerical_report_2d_test
