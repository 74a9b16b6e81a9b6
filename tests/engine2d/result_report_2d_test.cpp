// The 2D result report, byte for byte against reports written by hand from
// the table layouts and closed-form results; its details table; the run
// time; and the failures of writing it.
#include "engine2d/result_report_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "report_run_2d.h"
#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "model/settings_store.h"

namespace quorv::result_report_2d_test {
namespace {

// A job of the test data, read as the program reads it (settings of the
// read kept apart from the user's).
Job ReadFixture(const std::string& name) {
  ScopedSettingsStore store(QString::fromStdString(::testing::TempDir() + "report_2d.ini"));
  RecordingUserInterface ui;
  ProgramState state;
  Job job;
  bool failed = false;
  const JobFileStatus status =
      ReadJob2D(std::string(QUORV_TEST_DATA_DIR) + "/" + name, job, state, ui, failed, ProgramWallMesher());
  EXPECT_TRUE(status.done() && !failed) << name << ": " << status.message;
  return job;
}

// Fixed-fixed beam of two beams, 6 m, under 10 kN/m downwards, one case
// "Uniform load"; steel E 2.1e8, A 0.01, I 2e-4; no self weight.
Job FixedFixedBeam() {
  return ReadFixture("fixed_fixed_beam.qvi");
}

// Propped cantilever, 6 m, fixed at node 1, held in Y at node 2: case 1
// 10 kN/m downwards, case 2 the nodal load (20, -5, 0) at node 2;
// combination 1 = 1.35 case 1 + 1.5 case 2, combination 2 = case 2.
Job ProppedCantilever() {
  return ReadFixture("propped_cantilever.qvi");
}

// The heading lines of the tables in SI units 1 (kN, m), plain text.
const std::string kDisplacementHead = Lines({
    "",
    "",
    "** Nodal displacements with respect to the global system of axes  **",
    "",
    "Node  no.            Ux                   Uy               fi",
    "                    [m]                  [m]             [degrees]",
    "---------+------------------------+------------------+--------------",
});
const std::string kBeamActionHead = Lines({
    "",
    "",
    "** Beam actions with respect to the local system of axes  **",
    "",
    "Beam  no.  Node no.    Normal force          Shear force        Moment",
    "                          [kN]                 [kN]             [kN.m]",
    "--------+----------+----------------------+-----------------+------------",
});
const std::string kSupportHead = Lines({
    "",
    "",
    "",
    "** Support forces of the nodes with prescribed deformations (Global) **",
    "",
    "Node no.        Fx                 Fy              M",
    "                [kN]               [kN]           [kN.m]",
    "--------+--------------------+----------------+-------------",
});
const std::string kEquilibriumHead = Lines({
    "",
    "",
    "** Equilibrium check nodal forces (incl. prescribed nodal forces) **",
    "",
    "Node no.       Sum-Fx           Sum-Fy            Sum-M",
    "                [kN]             [kN]             [kN.m]",
    "--------+-------------------+----------------+--------------",
});
const std::string kRunHead = Lines({
    "",
    "",
    "",
    "",
    "",
    "**** O U T P U T  calculation results  (base) ****",
    "",
});
const std::string kNoSelfWeight =
    Lines({"** The self-weight is NOT included in this base load case."});
const std::string kClosing = Lines({"** End of the calculation", ""});

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// q = 10, L = 6, EI = 42000: midspan deflection qL^4/(384 EI) = 0.00080357,
// end moments qL^2/12 = 30, midspan moment qL^2/24 = 15, supports qL/2 = 30.
TEST_F(ReportTest, FixedFixedBeamUnderUniformLoad) {
  ReportRun2D run(FixedFixedBeam(), "fixed_fixed.out");
  ASSERT_TRUE(run.Run());
  const std::string expected =
      kRunHead + Lines({"Base load case no. 1", "", "Uniform load", ""}) + kNoSelfWeight +
      kDisplacementHead +
      Lines({
          "  1               0.0000000            0.0000000          0.00000",
          "  2               0.0000000           -0.0008036          0.00000",
          "  3               0.0000000            0.0000000          0.00000",
      }) +
      kBeamActionHead +
      Lines({
          "  1          1          0.000                 30.000            30.000",
          "             2          0.000                  0.000            15.000",
          "  2          2          0.000                  0.000           -15.000",
          "             3          0.000                 30.000           -30.000",
      }) +
      kSupportHead +
      Lines({
          "  1             0.000            30.000          30.000",
          "  3             0.000            30.000         -30.000",
      }) +
      kEquilibriumHead +
      Lines({
          "  1               0.000          30.000           30.000",
          "  2               0.000           0.000            0.000",
          "  3               0.000          30.000          -30.000",
          "",
      }) +
      kClosing;
  EXPECT_EQ(WithoutRoundOffSigns(run.Report()), expected);
  EXPECT_EQ(run.state.results.CaseReactions.size(), 1u);
  EXPECT_NEAR(run.state.results.CaseReactions[0][0][1], 30.0, 1e-9);
  EXPECT_EQ(run.state.results.CaseReactions[0][1], (std::array<double, 3>{0, 0, 0}));
  // Every case's local end forces are in the store: 2 beams x 6.
  EXPECT_EQ(run.state.results.Engine2D.EndForceStoreCount, 12);
}

// Case 1: R1 = 5qL/8 = 37.5, M1 = qL^2/8 = 45, R2 = 3qL/8 = 22.5, rotation at
// node 2 qL^3/(48 EI) = 1.0714e-3 rad = 0.06139 degrees. Case 2: N = 20
// (tension), u2 = 20 x 6 / EA = 5.714e-5, the 5 kN at node 2 straight into
// its support. Combination 1 adds 1.35 and 1.5 times them.
TEST_F(ReportTest, ProppedCantileverWithTwoCasesAndTwoCombinations) {
  ReportRun2D run(ProppedCantilever(), "propped.out");
  ASSERT_TRUE(run.Run());
  const std::string twoNodes =
      Lines({"  1               0.0000000            0.0000000          0.00000"});
  const std::string caseTwoTables =
      kDisplacementHead + twoNodes +
      Lines({"  2               0.0000571            0.0000000          0.00000"}) +
      kBeamActionHead +
      Lines({
          "  1          1        -20.000                  0.000             0.000",
          "             2         20.000 tension          0.000             0.000",
      }) +
      kSupportHead +
      Lines({
          "  1           -20.000             0.000           0.000",
          "  2             0.000             5.000           0.000 (Nodal forces included)",
      }) +
      kEquilibriumHead +
      Lines({
          "  1             -20.000           0.000            0.000",
          "  2               0.000           5.000            0.000",
          "",
      });
  const std::string expected =
      kRunHead + Lines({"Base load case no. 1", "", "Uniform", ""}) + kNoSelfWeight +
      kDisplacementHead + twoNodes +
      Lines({"  2               0.0000000            0.0000000          0.06139"}) +
      kBeamActionHead +
      Lines({
          "  1          1          0.000                 37.500            45.000",
          "             2          0.000                 22.500             0.000",
      }) +
      kSupportHead +
      Lines({
          "  1             0.000            37.500          45.000",
          "  2             0.000            22.500           0.000",
      }) +
      kEquilibriumHead +
      Lines({
          "  1               0.000          37.500           45.000",
          "  2               0.000          22.500            0.000",
          "",
      }) +
      Lines({"Base load case no. 2", "", "Nodal", ""}) + kNoSelfWeight + caseTwoTables +
      Lines({
          "** Envelope support forces of the nodes with prescribed deformations (Global) **",
          "2  Base loads",
          "",
          "Node no.  FxMax       FxMin      FyMax      FyMin      MMax       MMin",
          "          [kN]        [kN]       [kN]       [kN]       [kN.m]     [kN.m]",
          "--------+----------------------+---------------------+---------------------",
          "  1             0.000    -20.000     37.500      0.000     45.000      0.000",
          "  2             0.000      0.000     22.500      5.000      0.000      0.000",
          "",
          "Load combination no. 1",
          "",
          "ULS",
          "",
          "-- Base load cases no. :   1(*  1.350)   2(*  1.500)",
      }) +
      kDisplacementHead + twoNodes +
      Lines({"  2               0.0000857            0.0000000          0.08287"}) +
      kBeamActionHead +
      Lines({
          "  1          1        -30.000                 50.625            60.750",
          "             2         30.000 tension         30.375             0.000",
      }) +
      kSupportHead +
      Lines({
          "  1           -30.000            50.625          60.750",
          "  2             0.000            37.875           0.000 (Nodal forces included)",
      }) +
      kEquilibriumHead +
      Lines({
          "  1             -30.000          50.625           60.750",
          "  2               0.000          37.875            0.000",
          "",
      }) +
      Lines({"", "Load combination no. 2", "", "Nodal only", "",
             "-- Base load cases no. :   2(*  1.000)"}) +
      caseTwoTables +
      Lines({
          "",
          "** Envelope support forces of the nodes with prescribed deformations (Global) **",
          "2  Load Combinations",
          "",
          "Node no.  FxMax       FxMin      FyMax      FyMin      MMax       MMin",
          "          [kN]        [kN]       [kN]       [kN]       [kN.m]     [kN.m]",
          "--------+----------------------+---------------------+---------------------",
          "  1           -20.000    -30.000     50.625      0.000     60.750      0.000",
          "  2             0.000      0.000     37.875      5.000      0.000      0.000",
          "",
      }) +
      kClosing;
  EXPECT_EQ(WithoutRoundOffSigns(run.Report()), expected);
  ASSERT_EQ(run.state.results.CombinationReactions.size(), 2u);
  EXPECT_NEAR(run.state.results.CombinationReactions[0][1][1], 37.875, 1e-9);
  // The store holds the base cases only: 2 cases x 1 beam x 6.
  EXPECT_EQ(run.state.results.Engine2D.EndForceStoreCount, 12);
  EXPECT_NEAR(GetSystemValue(run.state.results, 6 + 3), 20.0, 1e-9);
}

// Job (b) in scientific form: the blanks between the columns differ from the
// fixed form in every table. Case 2 is the bar pulled by 20 (u = 20 x 6 / EA
// = 5.714e-5), case 1 the uniform load (R = 37.5, M = 45).
TEST_F(ReportTest, ScientificFormColumns) {
  AppSettings().ScientificFormat = true;
  ReportRun2D run(ProppedCantilever(), "scientific.out");
  ASSERT_TRUE(run.Run());
  const std::string report = run.Report();
  const std::string rows[] = {
      // displacements: 13 blanks, 11, 8
      "  2              5.714E-05            0.000E+00         0.000E+00\r\n",
      // beam actions at J: the label, 5 blanks, V, 8 blanks, M
      "             2       2.000E+01 tension       0.000E+00         0.000E+00\r\n",
      // support forces: 9 blanks, 9, 7
      "  1         -2.000E+01          0.000E+00        0.000E+00\r\n",
      // equilibrium: 10 blanks, 6, 8
      "  1          -2.000E+01       0.000E+00         0.000E+00\r\n",
      // envelope: 7 blanks, then one between the values
      "  1        0.000E+00 -2.000E+01  3.750E+01  0.000E+00  4.500E+01  0.000E+00\r\n",
  };
  for (const std::string& row : rows) EXPECT_NE(report.find(row), std::string::npos) << row;
}

// A collapsed structure writes no support-force table, so no case and no
// combination keeps support forces: both envelopes hold only their heading
// (the cleared reactions are all zero), never the start values of the search.
TEST_F(ReportTest, CollapsedStructureHasEmptyEnvelopes) {
  ReportRun2D run(ProppedCantilever(), "collapsed.out");
  ASSERT_TRUE(run.Solve());
  run.state.StructureUnstable = true;
  const std::string report = run.WriteReport();
  const std::string rule =
      "--------+----------------------+---------------------+---------------------\r\n";
  EXPECT_NE(report.find(rule + Lines({"", "Load combination no. 1"})), std::string::npos) << report;
  EXPECT_NE(report.find(rule + Lines({""}) + kClosing), std::string::npos) << report;
  const auto& reactions = run.state.results;
  ASSERT_EQ(reactions.CaseReactions.size(), 2u);
  ASSERT_EQ(reactions.CombinationReactions.size(), 2u);
  EXPECT_EQ(reactions.CaseReactions[1], (std::vector<std::array<double, 3>>(2)));
  EXPECT_EQ(reactions.CombinationReactions[1], (std::vector<std::array<double, 3>>(2)));
}

// Job (a) with rich text: every prefix the report uses, and the trailer.
TEST_F(ReportTest, FixedFixedBeamInRichText) {
  AppSettings().RtfOutput = true;
  // A brace in the job's own text is escaped, not taken as a group.
  Job job = FixedFixedBeam();
  job.BaseCaseTexts[1] = "Uniform {load}";
  ReportRun2D run(job, "fixed_fixed_rtf.out");
  ASSERT_TRUE(run.Run());
  const std::string P = "\\par ";
  const std::string row = "\\par \\plain\\f3\\fs20\\cf0 ";
  const std::string courierBold = "\\par \\plain\\f3\\fs20\\cf0\\b ";
  const std::string expected = Lines({
      "\\par \\plain\\f4\\fs20\\cf0 ",
      P,
      P,
      P,
      P,
      "\\par \\plain\\f4\\fs28\\cf0\\b\\ul **** O U T P U T  calculation results  (base) ****",
      P,
      "\\par \\plain\\f4\\fs28\\cf1\\b\\ul Base load case no. 1",
      P,
      "\\par \\plain\\f4\\fs20\\cf0\\b Uniform \\{load\\}",
      P,
      "\\par \\plain\\f4\\fs22\\cf0\\b\\i ** The self-weight is NOT included in this base load "
      "case.",
      P,
      P,
      "\\par \\plain\\f4\\fs28\\cf0\\b ** Nodal displacements with respect to the global system of "
      "axes  **",
      row,
      courierBold + "Node  no.            Ux                   Uy               fi",
      P + "                    [m]                  [m]             [degrees]",
      P + "---------+------------------------+------------------+--------------",
      row + "  1               0.0000000            0.0000000          0.00000",
      row + "  2               0.0000000           -0.0008036          0.00000",
      row + "  3               0.0000000            0.0000000          0.00000",
      P,
      P,
      "\\par \\plain\\f4\\fs28\\cf0\\b ** Beam actions with respect to the local system of axes  "
      "**",
      courierBold,
      P + "Beam  no.  Node no.    Normal force          Shear force        Moment",
      P + "                          [kN]                 [kN]             [kN.m]",
      P + "--------+----------+----------------------+-----------------+------------",
      row + "  1          1          0.000                 30.000            30.000",
      P + "             2          0.000                  0.000            15.000",
      row + "  2          2          0.000                  0.000           -15.000",
      P + "             3          0.000                 30.000           -30.000",
      P,
      P,
      P,
      "\\par \\plain\\f4\\fs28\\cf0\\b ** Support forces of the nodes with prescribed deformations "
      "(Global) **",
      courierBold,
      P + "Node no.        Fx                 Fy              M",
      P + "                [kN]               [kN]           [kN.m]",
      P + "--------+--------------------+----------------+-------------",
      row + "  1             0.000            30.000          30.000",
      row + "  3             0.000            30.000         -30.000",
      P,
      P,
      "\\par \\plain\\f4\\fs28\\cf0\\b ** Equilibrium check nodal forces (incl. prescribed nodal "
      "forces) **",
      courierBold,
      P + "Node no.       Sum-Fx           Sum-Fy            Sum-M",
      P + "                [kN]             [kN]             [kN.m]",
      P + "--------+-------------------+----------------+--------------",
      row + "  1               0.000          30.000           30.000",
      row + "  2               0.000           0.000            0.000",
      row + "  3               0.000          30.000          -30.000",
      P,
      "\\par \\plain\\f4\\fs24\\cf0\\b ** End of the calculation",
      P,
      "\\par }",
  });
  EXPECT_EQ(WithoutRoundOffSigns(run.Report()), expected);
}

// The run time from the wall-clock fields, as differences that may each be
// negative; a run past midnight gets its day back.
TEST(RunTime2D, FieldDifferences) {
  struct Row {
    TimeOfDay start, end;
    double seconds;
  };
  const Row rows[] = {
      {{10, 59, 59, 900}, {11, 0, 0, 100}, 0.2},
      {{10, 20, 30, 800}, {10, 21, 10, 300}, 39.5},  // seconds and milliseconds negative
      {{8, 0, 0, 0}, {8, 0, 0, 0}, 0.0},
      {{23, 59, 59, 500}, {0, 0, 1, 0}, 1.5},
  };
  for (const Row& r : rows) {
    Results results;
    results.RunStartTime = r.start;
    results.RunEndTime = r.end;
    EXPECT_NEAR(RunTimeSeconds(results, 0.0), r.seconds, 1e-12);
  }
}

// The end of the run in the log, from the clocks the run was given: the
// monotonic clock wins over the wall clock, which went past midnight.
TEST_F(ReportTest, LogLinesAtTheEnd) {
  ReportRun2D run(FixedFixedBeam(), "log.out");
  ASSERT_TRUE(run.Solve());
  run.state.results.RunStartTime = {23, 59, 59, 900};
  run.state.results.RunStartInstant = 500.0;
  run.state.RunClock.TimeOfDayNow = [] { return TimeOfDay{0, 0, 1, 150}; };
  run.state.RunClock.Seconds = [] { return 501.25; };
  run.WriteReport();
  ASSERT_GE(run.ui.log.size(), 4u);
  const std::vector<std::string> tail(run.ui.log.end() - 4, run.ui.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{" ", "The calculation is ready.",
                                            "END of calculation at: 00:00:01",
                                            "Total time of calculation:    1.250 [s]"}));
  EXPECT_EQ(run.state.results.RunEndTime.millisecond, 150);
}

// A failed element stops the report before the first case; the file keeps
// what was written, without closing line, and the log still gets its end.
TEST_F(ReportTest, FailedCalculationStopsTheReport) {
  ReportRun2D run(FixedFixedBeam(), "stopped.out");
  ASSERT_TRUE(run.Solve());
  run.state.results.Engine2D.ElementFailed = true;
  const std::string report = run.WriteReport();
  EXPECT_NE(report.find("O U T P U T"), std::string::npos);
  EXPECT_EQ(report.find("Base load case"), std::string::npos);
  EXPECT_EQ(report.find("End of the calculation"), std::string::npos);
  EXPECT_FALSE(run.failed);
  ASSERT_FALSE(run.ui.log.empty());
  EXPECT_EQ(run.ui.log.back().rfind("Total time of calculation: ", 0), 0u);
}

// An output file that cannot be opened or written ends the run as failed,
// with the file and the system's reason shown, and the log still ends.
TEST_F(ReportTest, UnwritableOutputFailsTheRun) {
  const std::string targets[] = {::testing::TempDir() + "no_such_folder/job.out", "/dev/full"};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    ReportRun2D run(FixedFixedBeam(), "unwritable.out");
    ASSERT_TRUE(run.Solve());
    run.path = target;
    WriteResults2D(run.job, run.state, run.ui, target, false, run.failed);
    EXPECT_TRUE(run.failed);
    ASSERT_EQ(run.ui.TextNumbers(), std::vector<int>{9023});
    const std::string& message = run.ui.events[0].text;
    EXPECT_EQ(message.rfind("The output file " + target + " could not be written: ", 0), 0u)
        << message;
    EXPECT_GT(message.size(), ("The output file " + target + " could not be written: ").size());
    ASSERT_FALSE(run.ui.log.empty());
    EXPECT_EQ(run.ui.log.back().rfind("Total time of calculation: ", 0), 0u);
  }
}

}  // namespace
}  // namespace quorv::result_report_2d_test
