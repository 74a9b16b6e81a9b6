// The 3D results report appended after the echo: the whole plain-text
// appendix of a cantilever against closed forms, the rich-text form, the
// self-weight table, the notes, the envelopes, the combination sums in their
// slot, the run's end in the log and a write that fails.
#include "engine3d/results_report_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/node_renumbering.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"
#include "model/settings.h"

namespace quorv::results_report_3d_test {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Zero results come out of the solution as round-off of either sign; the
// sign of such a zero and a tension or compression label on it are taken
// away before comparing.
std::string WithoutRoundOffSigns(const std::string& text) {
  static const std::regex negativeZero("-(0\\.0+)(?![0-9])");
  static const std::regex zeroLabel("( 0\\.00)( tens| pres)");
  return std::regex_replace(std::regex_replace(text, negativeZero, " $1"), zeroLabel, "$1     ");
}

// A solved job and an output file in the test's folder that holds one echo line.
struct ReportRun3D {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::string path;

  ReportRun3D(const Job& j, const std::string& name) : job(j) {
    state.LogToProgressWindow = false;
    path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  }

  bool Solve() {
    Results& r = state.results;
    r.Engine3D.ExtraCases3D = job.Earthquake.SwitchedOn ? 1 : 0;
    if (!OptimiseBandwidth(job, r.Engine3D.Renumbering, false, ui)) return false;
    InitResultArrays3D(job, r, ui);
    return CheckSystemMatrixSize3D(job, r, ui) && AssembleAndSolve3D(job, r, ui);
  }

  // The report after the echo line.
  std::string Report(bool writeEnd = true) {
    EXPECT_TRUE(WriteResultsReport3D(job, state, ui, path, writeEnd));
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.rfind("ECHO\r\n", 0), 0u);
    return bytes.substr(6);
  }

  double D(std::int32_t node, int k, std::int32_t slot) {
    const std::int32_t p = state.results.Engine3D.Renumbering.Order.PositionOf(node);
    return GetNodeDisplacement3D(job, state.results, slot, 6 * (p - 1) + k);
  }
};

class Report3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// E 1e8, I 1e-4 (EI = 1e4), A 1e-2 (EA = 1e6), L = 1 along X, fixed at
// node 1. Case 1: -30 kN along Y at the tip; case 2: +20 kN along X.
// Combination 1 = 1.35 case 1 + 1.5 case 2.
Job Cantilever() {
  FrameBuilder3D f(2);
  f.Node(0, 0, 0);
  f.Node(1, 0, 0);
  TSection3D s;
  s.E = 1e8;
  s.G = 4e7;
  s.A = 1e-2;
  s.It = 1e-4;
  s.Iy = 1e-4;
  s.Iz = 1e-4;
  f.Beam(1, 2, s);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, -30, 0, 0, 0, 0});
  f.NodalLoad(2, 2, {20, 0, 0, 0, 0, 0});
  Job job = f.Build();
  job.SelfWeight = false;
  job.BaseCaseTexts = {"", "Tip load", "   "};
  job.CombinationCount = 1;
  job.CombinationTexts = {"", " Design "};
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 2}};
  job.CombinationFactors = {{1.35, 1.5}};
  return job;
}

std::string F(double v, int w, int d) {
  return FormatFixed(v, w, d);
}

// Rows as the table layouts put them, fixed format; rotations in degrees.
std::string DisplacementRow(int node, double ux, double uy, double uz, double px, double py,
                            double pz) {
  return FormatInt(node, 3) + "      " + F(ux, 10, 7) + " " + F(uy, 10, 7) + "   " + F(uz, 10, 7) +
         "  " + F(px, 9, 5) + "  " + F(py, 9, 5) + "  " + F(pz, 9, 5);
}
std::string Six(const std::array<double, 6>& v, int w, int d) {
  std::string s;
  for (int k = 0; k < 6; ++k) s += (k ? " " : "") + F(v[k], w, d);
  return s;
}
std::string BeamRows(int beam, int nI, int nJ, const std::array<double, 6>& i,
                     const std::array<double, 6>& j) {
  const std::string label = j[0] > 0 ? " tens" : j[0] < 0 ? " pres" : "     ";
  std::string tailI, tailJ;
  for (int k = 1; k < 6; ++k) {
    tailI += (k > 1 ? " " : "") + F(i[k], 10, 2);
    tailJ += (k > 1 ? " " : "") + F(j[k], 10, 2);
  }
  return Lines({FormatInt(beam, 3) + "      " + FormatInt(nI, 3) + "     " + F(i[0], 10, 2) +
                    "     " + tailI,
                "         " + FormatInt(nJ, 3) + "     " + F(j[0], 10, 2) + label + tailJ});
}
std::string SupportRow(int node, const std::array<double, 6>& v) {
  return FormatInt(node, 3) + "       " + Six(v, 10, 2);
}

const std::string kDisplacementTables =
    Lines({"", "** D I S P L A C E M  E N T S  in relation to the GLOBAL system of axes **",
           "Node no.      Ux          Uy         Uz        phi-x      phi-y      phi-z",
           "              [m]         [m]        [m]       [degrees] [degrees]  [degrees]",
           "-------+------------+------------+-----------+-----------+----------+---------"});
const std::string kBeamForceHead = Lines({
    "",
    "",
    "** B E A M  F O R C E S  in relation to the LOCAL system of axes  **",
    "                     Normal      Shear      Shear     Torsion     Bending    Bending",
    "Beam no.   Node no.    F-x         F-y       F-z       M-x        M-y        M-z",
    "                       [kN]        [kN]      [kN]     [kN.m]     [kN.m]     [kN.m]",
    "-------+---------+--------------+----------+----------+----------+----------+---------",
});
const std::string kSupportHead = Lines({
    "",
    "** Support forces of the nodes with prescribed deformations (Global) **",
    "in relation to the global system of axes",
    "Node no.      Fx          Fy         Fz          Mx         My         Mz",
    "              [kN]        [kN]       [kN]       [kN.m]     [kN.m]     [kN.m]",
    "-------+-------------+----------+------------+----------+----------+---------",
});
std::string Totals(const std::array<double, 6>& v) {
  return Lines({"-------+-------------+----------+------------+----------+----------+---------",
                "Total     " + Six(v, 10, 2)});
}

// Tip: u = P L^3/(3 EI) = 30/3e4 = 0.001, phi = P L^2/(2 EI) = 0.0015 rad
// (0.08594 degrees); axial u = N L/(EA) = 2e-5. End forces: Vy = P and
// Mz = P L at the fixed end; the reactions oppose the load and its moment.
TEST_F(Report3DTest, CantileverAppendixMatchesClosedForms) {
  ReportRun3D run(Cantilever(), "report_3d_cantilever.out");
  ASSERT_TRUE(run.Solve());
  const double deg = 180.0 / std::numbers::pi;
  const std::string caseHead = Lines({"", "", "", ""});
  const std::string expected =
      Lines({"", "", "**** O U T P U T  calculation results  (base) ****"}) +
      // Base case 1.
      Lines({"", "", "*** Base load case no. 1", "", "Tip load",
             "For this load case the self weight is NOT included !!"}) +
      kDisplacementTables +
      Lines({DisplacementRow(1, 0, 0, 0, 0, 0, 0),
             DisplacementRow(2, 0, -0.001, 0, 0, 0, -0.0015 * deg)}) +
      kBeamForceHead + BeamRows(1, 1, 2, {0, 30, 0, 0, 0, 30}, {0, -30, 0, 0, 0, 0}) +
      kSupportHead + Lines({SupportRow(1, {0, 30, 0, 0, 0, 30})}) + Totals({0, 30, 0, 0, 0, 30}) +
      // Base case 2: a text of blanks writes no line.
      Lines({"", "", "*** Base load case no. 2", "",
             "For this load case the self weight is NOT included !!"}) +
      kDisplacementTables +
      Lines({DisplacementRow(1, 0, 0, 0, 0, 0, 0), DisplacementRow(2, 2e-5, 0, 0, 0, 0, 0)}) +
      kBeamForceHead + BeamRows(1, 1, 2, {-20, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}) + kSupportHead +
      Lines({SupportRow(1, {-20, 0, 0, 0, 0, 0})}) + Totals({-20, 0, 0, 0, 0, 0}) +
      // The envelope of the base cases: force block, then moment block.
      Lines({"", "** Envelope support forces of the nodes with prescribed deformations (Global) **",
             "2  Base loads",
             "Node no.   FxMax       FxMin      FyMax       FyMin      FZMax      FZMin",
             "           [kN]        [kN]       [kN]        [kN]       [kN]       [kN]",
             "--------+-----------------------+---------------------+-----------------------",
             "  1       " + Six({0, -20, 30, 0, 0, 0}, 10, 3), "",
             "Node no.   MxxMax      MxxMin     MyyMax      MyyMin     MzzMax      MzzMin",
             "           [kN.m]      [kN.m]     [kN.m]      [kN.m]     [kN.m]      [kN.m]",
             "--------+-----------------------+---------------------+-----------------------",
             "  1       " + Six({0, 0, 0, 0, 30, 0}, 10, 3)}) +
      // Combination 1: the case list stands on the line of text 2474.
      Lines({"", "", "** Load combination no. 1", "", "Design", "",
             "-- Base load cases no. :   1(*  1.350)   2(*  1.500)"}) +
      Lines({"** D I S P L A C E M  E N T S  in relation to the GLOBAL system of axes **",
             "Node no.      Ux          Uy         Uz        phi-x      phi-y      phi-z",
             "              [m]         [m]        [m]       [degrees] [degrees]  [degrees]",
             "-------+------------+------------+-----------+-----------+----------+---------",
             DisplacementRow(1, 0, 0, 0, 0, 0, 0),
             DisplacementRow(2, 3e-5, -0.00135, 0, 0, 0, -0.002025 * deg)}) +
      kBeamForceHead + BeamRows(1, 1, 2, {-30, 40.5, 0, 0, 0, 40.5}, {30, -40.5, 0, 0, 0, 0}) +
      kSupportHead + Lines({SupportRow(1, {-30, 40.5, 0, 0, 0, 40.5})}) +
      Totals({-30, 40.5, 0, 0, 0, 40.5}) + Lines({"", "", "** End of the calculation", ""});
  EXPECT_EQ(WithoutRoundOffSigns(run.Report()), expected);

  // The store holds the local end forces of the base cases only, and the
  // combination slot its sum.
  const Results& r = run.state.results;
  EXPECT_EQ(r.Engine3D.EndForceCount3D, 12 * 1 * 2);
  EXPECT_NEAR(GetSystemValue(r, 5), 30.0, 1e-9);       // case 1, Mz at I
  EXPECT_NEAR(GetSystemValue(r, 12 + 6), 20.0, 1e-9);  // case 2, N at J
  EXPECT_NEAR(run.D(2, 1, 2), -0.00135, 1e-12);
  ASSERT_EQ(r.SupportReactionsBase3D.size(), 2u);
  ASSERT_EQ(r.SupportReactionsComb3D.size(), 1u);
  EXPECT_NEAR(r.SupportReactionsComb3D[0][0][1], 40.5, 1e-9);
  EXPECT_NEAR(r.SupportReactionsBase3D[1][0][0], -20.0, 1e-9);
}

// Two cases of a tip torque -5 and -3: support moments only, so the moment
// block stands alone (its heading has no title), and the envelope of +5
// and +3 is 5 and 3.
TEST_F(Report3DTest, MomentOnlyEnvelopeTakesLargestAndSmallest) {
  Job job = Cantilever();
  job.NodalLoads[0] = std::vector<double>(job.NodalLoads[0].size(), 0.0);
  job.NodalLoads[1] = job.NodalLoads[0];
  job.NodalLoads[0][6 + 3] = -5.0;
  job.NodalLoads[1][6 + 3] = -3.0;
  job.CombinationCount = 0;
  ReportRun3D run(job, "report_3d_torque.out");
  ASSERT_TRUE(run.Solve());
  const std::string report = run.Report();
  const std::string block = Lines(
      {"", "Node no.   MxxMax      MxxMin     MyyMax      MyyMin     MzzMax      MzzMin",
       "           [kN.m]      [kN.m]     [kN.m]      [kN.m]     [kN.m]      [kN.m]",
       "--------+-----------------------+---------------------+-----------------------",
       "  1       " + Six({5, 3, 0, 0, 0, 0}, 10, 3), "", "", "** End of the calculation", ""});
  EXPECT_TRUE(report.ends_with(block)) << report;
  EXPECT_EQ(report.find(Text(4900)), std::string::npos);
  EXPECT_EQ(report.find(Text(3569)), std::string::npos);
}

// 0.01 m2 x 7850 x 9.80665 x 0.001 = 0.76982 kN/m; 4 m weigh 3.0793 kN. The
// table stands under every base case once the design changed sections,
// under the note "NOT included" too.
TEST_F(Report3DTest, SelfWeightTableAfterADesignChange) {
  FrameBuilder3D f(2);
  f.Node(0, 0, 0);
  f.Node(0, 0, 4);
  f.Beam(1, 2);
  f.Fix(1);
  Job job = f.Build();
  job.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
  job.GravityAxis3D = 'z';
  ReportRun3D run(job, "report_3d_self_weight.out");
  ASSERT_TRUE(run.Solve());
  run.state.results.Engine3D.DesignChanged = true;
  const std::string report = run.Report();
  const std::string table =
      Lines({"", "", "Beam no.     Q_self weight     Total", "                [kN/m]         [kN]",
             "--------+-----------------+-----------", "    1        0.7698        3.0793",
             "Total self weight is:     3.0793 [kN]"});
  const std::string included = Lines({"For this load case the self weight is INCLUDED !!",
                                      "The direction of the gravity is acting according to the "
                                      "GLOBAL Z-axis."});
  EXPECT_NE(report.find(included + table), std::string::npos) << report;
  EXPECT_NE(report.find(Lines({"For this load case the self weight is NOT included !!"}) + table),
            std::string::npos);

  // Without a change no table.
  run.state.results.Engine3D.DesignChanged = false;
  ReportRun3D again(job, "report_3d_self_weight_2.out");
  ASSERT_TRUE(again.Solve());
  EXPECT_EQ(again.Report().find(Text(2883)), std::string::npos);
}

TEST_F(Report3DTest, GravityLetterFollowsTheAxisInEitherCase) {
  struct Case {
    char axis;
    std::string line;
  } cases[] = {
      {'y', "The direction of the gravity is acting according to the GLOBAL Y-axis."},
      {'X', "The direction of the gravity is acting according to the GLOBAL X-axis."},
      {'q', "The direction of the gravity is acting according to the GLOBAL -axis."},
  };
  for (const Case& c : cases) {
    Job job = Cantilever();
    job.SelfWeight = true;
    job.GravityAxis3D = c.axis;
    ReportRun3D run(job, "report_3d_gravity.out");
    ASSERT_TRUE(run.Solve());
    EXPECT_NE(run.Report().find("\r\n" + c.line + "\r\n"), std::string::npos) << c.axis;
  }
}

// The case title, the case list of a combination (every entry behind its
// own paragraph mark, one output line) and the trailer in rich text.
TEST_F(Report3DTest, RichTextLeadsAndTrailer) {
  AppSettings().RtfOutput = true;
  Job job = Cantilever();
  job.BaseCaseTexts[1] = "Load {a}\\b";
  ReportRun3D run(job, "report_3d_rtf.out");
  ASSERT_TRUE(run.Solve());
  const std::string report = run.Report();
  EXPECT_NE(report.find("\\par \\plain\\f4\\fs28\\cf1\\b\\ul *** Base load case no. 1\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\r\n\\par Load \\{a\\}\\\\b\r\n"), std::string::npos);
  EXPECT_NE(
      report.find("\\par -- Base load cases no. :\\par    1(*  1.350)\\par    2(*  1.500)" +
                  RtfPrefix("Times New Roman", 10, RtfColour::Black, false, false, false, false) +
                  "\r\n"),
      std::string::npos);
  EXPECT_TRUE(report.ends_with("** End of the calculation\r\n\\par \r\n\\par }\r\n"));
  // Without the end nothing closes the file.
  ReportRun3D open(job, "report_3d_rtf_open.out");
  ASSERT_TRUE(open.Solve());
  EXPECT_TRUE(open.Report(false).ends_with("\\par \r\n\\par \r\n")) << "no closing line";
}

// The run's end: the log lines, the time from the monotonic clock (across
// midnight too).
TEST_F(Report3DTest, LogLinesWithTheMonotonicRunTime) {
  ReportRun3D run(Cantilever(), "report_3d_log.out");
  ASSERT_TRUE(run.Solve());
  run.state.results.RunStartTime = {23, 59, 59, 0};
  run.state.results.RunStartInstant = 100.0;
  run.state.RunClock.Seconds = [] { return 102.5; };
  run.state.RunClock.TimeOfDayNow = [] { return TimeOfDay{0, 0, 1, 500}; };
  run.Report();
  const std::vector<std::string> tail(run.ui.log.end() - 4, run.ui.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{" ", Text(2477), Text(554) + "00:00:01",
                                            Text(555) + "   2.500 [s]"}));
}

// A folder that does not exist: the report ends, the reason is shown with
// the file name, and the log still ends, saying that the run is incomplete.
TEST_F(Report3DTest, FailedWriteIsReportedAndTheLogStillEnds) {
  ReportRun3D run(Cantilever(), "report_3d_unused.out");
  ASSERT_TRUE(run.Solve());
  const std::string missing = ::testing::TempDir() + "no_such_folder_3d/out.txt";
  EXPECT_FALSE(WriteResultsReport3D(run.job, run.state, run.ui, missing, true));
  ASSERT_FALSE(run.ui.events.empty());
  EXPECT_EQ(run.ui.events.back().textNo, 9023);
  EXPECT_NE(run.ui.events.back().text.find(missing), std::string::npos);
  ASSERT_GE(run.ui.log.size(), 4u);
  EXPECT_EQ(run.ui.log[run.ui.log.size() - 3], Text(9255));
}

// The notes of the support table and the eccentricity marks: a nodal load
// on the fixed node, a spring node free in every component at the tip of a
// second beam with an offset at its end I.
TEST_F(Report3DTest, NotesAndEccentricityMarks) {
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(1, 0, 0);
  f.Node(2, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Fix(1);
  f.Spring(3, {0, 1e6, 0, 0, 0, 0});
  f.Eccentric(2, {0, 0, 0.1, 0, 0, 0});
  f.NodalLoad(1, 1, {0, -7, 0, 0, 0, 0});
  f.NodalLoad(1, 2, {0, -30, 0, 0, 0, 0});
  Job job = f.Build();
  job.SelfWeight = false;
  ReportRun3D run(job, "report_3d_notes.out");
  ASSERT_TRUE(run.Solve());
  const std::string report = run.Report();
  EXPECT_NE(report.find("\r\n (Nodal forces included)\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\n (Spring support)\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n  2        2*    "), std::string::npos);
  EXPECT_NE(report.find("\r\n           3     "), std::string::npos) << "no mark at J";
  EXPECT_NE(report.find("\r\n * = beam with a piece of infinite stiffness (eccentric "
                        "connection).\r\n\r\n"),
            std::string::npos);
}

TEST(BeamLength3D, EndsWithAndWithoutEccentricOffsets) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 4, 0);
  f.Beam(1, 2);
  f.Eccentric(1, {0, 0, 0, 0, 0, 12});
  Job job = f.Build();
  double L = 0.0;
  job.EccentricConnections3D = true;
  GetBeamLength3D(job, L, 1);
  EXPECT_DOUBLE_EQ(L, 13.0);
  job.EccentricConnections3D = false;
  GetBeamLength3D(job, L, 1);
  EXPECT_DOUBLE_EQ(L, 5.0);
  GetBeamLength3D(job, L, 2);
  EXPECT_EQ(L, 0.0) << "a beam outside the job";
}

}  // namespace
}  // namespace quorv::results_report_3d_test
