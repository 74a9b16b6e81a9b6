// The report and the plot-information file of the tied-node solver: the
// report byte for byte against text written by hand from the table layouts
// and the closed-form cantilever values; its details; the plot file's size.
#include "engine2d/coupled_report_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <filesystem>
#include <numbers>

#include "report_run_2d.h"
#include "design/influence_stresses_2d.h"
#include "engine2d/coupled_run_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/plot_info_file_2d.h"
#include "model/settings_store.h"

namespace quorv::coupled_report_2d_test {
namespace {

NGekoppeldeKNP UnitTie(std::int32_t dependent, std::int32_t independent) {
  NGekoppeldeKNP t;
  t.DependentNode = dependent;
  t.IndependentNode = independent;
  for (std::size_t i = 0; i < 3; ++i) t.T[i][i] = 1.0;
  return t;
}

void SetTyings(Job& job, const std::vector<NGekoppeldeKNP>& tyings) {
  job.TyingCount = static_cast<std::int32_t>(tyings.size());
  job.Tyings.assign(1, NGekoppeldeKNP{});
  job.Tyings.insert(job.Tyings.end(), tyings.begin(), tyings.end());
  job.TyingsPresent = job.TyingsEntered = true;
}

// A cantilever of length 2 (EI 1000, EA 1e7) fixed at node 1, cut at x = 1
// into the coincident nodes 2 and 3, node 3 tied to node 2. Case 1: P = -3
// and M = 2 at the tip; case 2: 6 along the beam at the tip and 2 at the
// fixed node; combination 1.2 x case 1 + 1.35 x case 2.
Job TiedCantilever(bool thirdBeam = false) {
  FrameBuilder2D f(2);
  const TSection2D s{1e7, 1.0, 1e-4};
  f.Node(0, 0);
  f.Node(1, 0);
  f.Node(1, 0);
  f.Node(2, 0);
  f.Beam(1, 2, s);
  f.Beam(3, 4, s);
  if (thirdBeam) f.Beam(2, 4, s);
  f.Fix(1);
  f.NodalLoad(1, 4, 0.0, -3.0, 2.0);
  f.NodalLoad(2, 4, 6.0, 0.0, 0.0);
  f.NodalLoad(2, 1, 2.0, 0.0, 0.0);
  Job job = f.Build();
  SetTyings(job, {UnitTie(3, 2)});
  job.BaseCaseTexts.assign(3, "");
  job.BaseCaseTexts[1] = "  Tip load ";
  job.BaseCaseTexts[2] = "Pull";
  job.CombinationCount = 1;
  job.CombinationTexts = {"", " ULS "};
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 2}};
  job.CombinationFactors = {{1.2, 1.35}};
  return job;
}

// The job solved and reported as the run control does it, after an echo line.
struct TiedReport {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::string path;
  bool failed = false;

  TiedReport(const Job& j, const std::string& name) : job(j) {
    path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << "ECHO\r\n";
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    AllocBeamResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false));
    ResultStages2D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    stages.InfluenceStresses = DesignInfluenceStresses2D();
    std::string output = path;
    SolveQuorv2DCoupled(job, state, ui, output, failed, stages);
  }
  std::string Report() const {
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.rfind("ECHO\r\n", 0), 0u);
    return bytes.substr(std::min<std::size_t>(6, bytes.size()));
  }
};

class TiedReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// The result rows of the cantilever, from the closed forms above: x = 1
// and 2 give v = -0.0015 and -0.004, theta = -0.0025 and -0.002 rad in
// case 1; case 2 stretches the beam by 6e-7 per unit length.
const std::vector<std::string> kCase1Displacements{
    "  1                 0.00000              0.00000          0.00000",
    "  2                 0.00000             -0.00150         -0.14324",
    "  3                 0.00000             -0.00150         -0.14324",
    "  4                 0.00000             -0.00400         -0.11459",
};
const std::vector<std::string> kCase1EndForces{
    "  1          1          0.000               3.000             4.000",
    "             2          0.000              -3.000            -1.000",
    "",
    "  2          3          0.000               3.000             1.000",
    "             4          0.000              -3.000             2.000",
    "",
};
const std::vector<std::string> kCase1Supports{
    "  1             0.000              3.000            4.000",
};
const std::vector<std::string> kCase1Equilibrium{
    "  1        0.0000E+0000       3.0000E+0000      4.0000E+0000",
    "  2        0.0000E+0000      -3.0000E+0000     -1.0000E+0000",
    "  3        0.0000E+0000       3.0000E+0000      1.0000E+0000",
    "  4        0.0000E+0000       0.0000E+0000      0.0000E+0000",
};
const std::vector<std::string> kCase2Displacements{
    "  1                 0.00000              0.00000          0.00000",
    "  2                 0.00000              0.00000          0.00000",
    "  3                 0.00000              0.00000          0.00000",
    "  4                 0.00000              0.00000          0.00000",
};
const std::vector<std::string> kCase2EndForces{
    "  1          1         -6.000               0.000             0.000",
    "             2          6.000 tension           0.000             0.000",
    "",
    "  2          3         -6.000               0.000             0.000",
    "             4          6.000 tension           0.000             0.000",
    "",
};
const std::vector<std::string> kCase2Supports{
    "  1            -8.000              0.000            0.000 (Nodal forces included)",
};
const std::vector<std::string> kCase2Equilibrium{
    "  1       -8.0000E+0000       0.0000E+0000      0.0000E+0000",
    "  2        6.0000E+0000       0.0000E+0000      0.0000E+0000",
    "  3       -6.0000E+0000       0.0000E+0000      0.0000E+0000",
    "  4        0.0000E+0000       0.0000E+0000      0.0000E+0000",
};
const std::vector<std::string> kCombDisplacements{
    "  1                 0.00000              0.00000          0.00000",
    "  2                 0.00000             -0.00180         -0.17189",
    "  3                 0.00000             -0.00180         -0.17189",
    "  4                 0.00000             -0.00480         -0.13751",
};
const std::vector<std::string> kCombEndForces{
    "  1          1         -8.100               3.600             4.800",
    "             2          8.100 tension          -3.600            -1.200",
    "",
    "  2          3         -8.100               3.600             1.200",
    "             4          8.100 tension          -3.600             2.400",
    "",
};
const std::vector<std::string> kCombSupports{
    "  1           -10.800              3.600            4.800",
};
const std::vector<std::string> kCombEquilibrium{
    "  1       -1.0800E+0001       3.6000E+0000      4.8000E+0000",
    "  2        8.1000E+0000      -3.6000E+0000     -1.2000E+0000",
    "  3       -8.1000E+0000       3.6000E+0000      1.2000E+0000",
    "  4        0.0000E+0000       0.0000E+0000      0.0000E+0000",
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The tables of one case, from the two paragraph lines before the
// displacement heading to the two after the equilibrium rows.
std::vector<std::string> Tables(const std::vector<std::string>& displacements,
                                const std::vector<std::string>& endForces,
                                const std::vector<std::string>& supports,
                                const std::vector<std::string>& equilibrium) {
  return std::vector<std::string>{
             "", "", "** Nodal displacements with respect to the global system of axes  **",
             "Node  no.            Ux                   Uy               fi",
             "                    [m]                  [m]             [degrees]",
             "---------+------------------------+------------------+--------------"} +
         displacements +
         std::vector<std::string>{
             "", "", "** Beam loads with respect to the local system of axes  **",
             "Beam  no.  Node no.    Normal force          Shear force        Moment",
             "                          [kN]                 [kN]             [kN.m]",
             "--------+----------+----------------------+-----------------+------------"} +
         endForces +
         std::vector<std::string>{
             "", "", "** Support forces of the nodes with prescribed deformations (Global) **",
             "Node no.        Fx                 Fy              M",
             "                [kN]               [kN]           [kN.m]",
             "--------+--------------------+----------------+-------------"} +
         supports +
         std::vector<std::string>{
             "", "", "** Equilibrium check nodal forces (incl. prescribed nodal forces) **",
             "Node no.       Sum-Fx           Sum-Fy            Sum-M",
             "                [kN]             [kN]             [kN.m]",
             "--------+-------------------+----------------+--------------"} +
         equilibrium + std::vector<std::string>{"", ""};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) (s += l) += "\r\n";
  return s;
}

std::string ExpectedPlainReport() {
  const std::string noSelfWeight = "** The self-weight is NOT included in this base load case.";
  std::vector<std::string> lines{"", "", "", "*** O U T P U T  results of the calculation  **", ""};
  lines = lines + std::vector<std::string>{"", "Base load case no. 1", "", "Tip load", "",
                                           noSelfWeight};
  // The first paragraph line of the tables ends the self-weight line's
  // paragraph; the self-weight line itself ends its own.
  lines = lines + Tables(kCase1Displacements, kCase1EndForces, kCase1Supports, kCase1Equilibrium);
  lines = lines + std::vector<std::string>{"", "Base load case no. 2", "", "Pull", "", noSelfWeight};
  lines = lines + Tables(kCase2Displacements, kCase2EndForces, kCase2Supports, kCase2Equilibrium);
  lines = lines + std::vector<std::string>{"", "Load combination no. 1", "", "ULS", ""};
  std::vector<std::string> tables =
      Tables(kCombDisplacements, kCombEndForces, kCombSupports, kCombEquilibrium);
  // The member list runs on into the first paragraph line of the tables.
  tables[0] = "-- Base load cases no. :   1(*  1.200)   2(*  1.350)";
  return Joined(lines + tables);
}

TEST_F(TiedReportTest, CompactReportByteForByte) {
  TiedReport run(TiedCantilever(), "tied_report.out");
  ASSERT_FALSE(run.failed);
  const std::string report = run.Report();
  const std::string expected = ExpectedPlainReport();
  // Line by line first, so that a difference shows its place.
  std::istringstream got(report), want(expected);
  std::string g, w;
  int line = 0;
  while (std::getline(want, w)) {
    ++line;
    ASSERT_TRUE(std::getline(got, g)) << "report ends before line " << line;
    ASSERT_EQ(g, w) << "line " << line;
  }
  EXPECT_EQ(report, expected);
  // The closing log lines and the solver's heading in the log.
  const auto logged = [&](int text) {
    return std::any_of(run.ui.log.begin(), run.ui.log.end(),
                       [&](const std::string& l) { return l.rfind(Text(text), 0) == 0; });
  };
  for (const int text : {2471, 2477, 554, 555}) EXPECT_TRUE(logged(text)) << text;
}

TEST_F(TiedReportTest, RichTextGivesEveryLineItsPrefixAndEndsWithTheTrailer) {
  AppSettings().RtfOutput = true;
  TiedReport run(TiedCantilever(), "tied_report_rtf.out");
  ASSERT_FALSE(run.failed);
  const std::string report = run.Report();
  // Every member of the combination after a paragraph prefix, on one line.
  EXPECT_NE(report.find(Text(2474) + "\\par    1(*  1.200)\\par    2(*  1.350)\\par "),
            std::string::npos);
  // The rows of the plain report, each behind a prefix.
  for (const std::string& row : {kCase1Displacements[1], kCombEndForces[1], kCombSupports[0]})
    EXPECT_NE(report.find(row + "\r\n"), std::string::npos) << row;
  EXPECT_EQ(report.find("\r\n\r\n"), std::string::npos) << "a line without a prefix";
  EXPECT_EQ(report.substr(report.size() - 3), "}\r\n");
}

// The tables of one base case of the solved cantilever, written after the
// test has changed what the rows show.
class CaseTablesTest : public TiedReportTest {
 protected:
  std::string Tables(Job& job, ProgramState& state, RecordingUserInterface& ui) {
    OutputTextFile out;
    out.CreateInMemory();
    job.LoadCaseIndex = 0;
    WriteCaseTablesCoupled2D(job, state, ui, out);
    return out.MemoryBytes();
  }
};

TEST_F(CaseTablesTest, RowDetails) {
  Job job = TiedCantilever();
  job.NodeCount = 5;  // node 5: spring-supported only, ends no beam
  job.NodeCoords.push_back({3, 0, 0});
  job.NodeSupports.push_back({1e28, 1e28, 1e28});
  job.NodeRollSupport.push_back(false);
  job.NodeRollAngle.push_back(0.0);
  job.SpringNodeCount = 2;
  job.SpringNodes.Nodes = {0, 5, 1};
  job.SpringNodes.Constants = {{}, {0, 500, 500, 500}, {0, 100, 0, 0}};
  for (auto& loads : job.NodalLoads) loads.resize(3 * 5, 0.0);
  for (auto& flags : job.NodalLoadsPresent) flags.resize(3 * 5, false);
  TiedReport run(job, "tied_details.out");
  ASSERT_FALSE(run.failed);
  const auto row = [](std::vector<std::pair<int, std::string>> pieces) {
    std::string s;
    for (const auto& [blanks, text] : pieces) s += std::string(std::size_t(blanks), ' ') + text;
    return s + "\r\n";
  };
  run.state.results.Engine2D.Displacements2D[0][3 * 3 + 2] = std::numbers::pi / 180.0;
  // 4e-6 at the fixed node 1 (also a spring node: a paragraph line ends its
  // row) leaves a support force below 1e-5, written as 0.000.
  run.job.NodalLoads[0][0] = 4e-6;
  const std::string text = Tables(run.job, run.state, run.ui);
  EXPECT_NE(text.find(row({{2, "4"}, {17, "0.00000"}, {13, "-0.00400"}, {10, "1.00000"}})),
            std::string::npos);
  EXPECT_NE(text.find(row({{2, "1"}, {13, "0.000"}, {14, "3.000"}, {12, "4.000"}})),
            std::string::npos);
  // Node 5 carries nothing: no row in the support table.
  const auto supportTable = [](const std::string& t) {
    const std::size_t from = t.find(Text(2497));
    return t.substr(from, t.find(Text(2420)) - from);
  };
  EXPECT_EQ(supportTable(text).find("\r\n  5 "), std::string::npos);
  EXPECT_EQ(text.find(Text(2501)), std::string::npos);

  run.job.NodalLoads[0][3 * 4 + 1] = 2.5;
  const std::string loaded = Tables(run.job, run.state, run.ui);
  EXPECT_NE(loaded.find(row({{2, "5"}, {13, "0.000"}, {13, "-2.500"}, {12, "0.000" + Text(2501)}})),
            std::string::npos);

  AppSettings().ScientificFormat = true;
  const std::string scientific = Tables(run.job, run.state, run.ui);
  EXPECT_NE(scientific.find(row({{2, "1"}, {10, "0.00E+00"}, {11, "3.00E+00"}, {9, "4.00E+00"}})),
            std::string::npos);
  EXPECT_NE(scientific.find(row({{2, "2"}, {12, "0.00E+00"}, {9, "-3.00E+00"}, {9, "-1.00E+00"}})),
            std::string::npos);
}

TEST_F(TiedReportTest, UnitLinesFollowTheUnitSystem) {
  Job job = TiedCantilever();
  job.UnitSystem.UnitNo = 2;  // kN, mm
  TiedReport run(job, "tied_units.out");
  ASSERT_FALSE(run.failed);
  const std::string report = run.Report();
  EXPECT_NE(report.find("                    [mm]                 [mm]            [degrees]\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("                          [kN]                 [kN]             [kN.mm]\r\n"),
            std::string::npos);
}

TEST_F(TiedReportTest, PlotFileCarriesTheBaseCaseStore) {
  // 2 base cases, 3 beams, 4 nodes: 36 stored end forces; 1 + 37 + 3 x 13
  // doubles.
  TiedReport run(TiedCantilever(true), "tied_plot.out");
  ASSERT_FALSE(run.failed);
  EXPECT_EQ(run.state.results.Engine2D.EndForceStoreCount, 36);
  const std::string bytes = ReadBytes(PlotInfoFileName(run.path));
  ASSERT_EQ(bytes.size(), 616u);
  double count = 0.0, tip = 0.0;
  std::memcpy(&count, bytes.data(), 8);
  EXPECT_EQ(count, 36.0);
  // Displacement vector 0 starts after 1 + 37 doubles; node 4's Y is entry 10.
  std::memcpy(&tip, bytes.data() + 8 * (38 + 10), 8);
  EXPECT_EQ(tip, run.state.results.Engine2D.Displacements2D[0][10]);
  EXPECT_LT(tip, 0.0);
  EXPECT_EQ(std::count(run.ui.log.begin(), run.ui.log.end(), Text(2402)), 1);
}

TEST_F(TiedReportTest, UnsolvableFrameAppendsNothing) {
  Job job = TiedCantilever();
  job.NodeSupports[1] = {1e28, 1e28, 1e28};  // node 1 free: a mechanism
  TiedReport run(job, "tied_unsolvable.out");
  EXPECT_TRUE(run.failed);
  EXPECT_FALSE(run.job.CalculationAborted);
  EXPECT_EQ(run.Report(), "");
  EXPECT_FALSE(std::filesystem::exists(PlotInfoFileName(run.path)));
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2407});
}

TEST_F(TiedReportTest, InfluenceLinesGoToTheirOwnReport) {
  Job job = TiedCantilever();
  job.InfluenceLineCount = 1;
  TiedReport run(job, "tied_influence.out");
  // One paragraph line, then the influence-line report in place of the
  // case tables; nothing is stored for the plot file.
  EXPECT_FALSE(run.failed);
  const std::string report = run.Report();
  EXPECT_EQ(report.rfind("\r\n\r\n" + Text(1819), 0), 0u) << report;
  EXPECT_EQ(report.find(Text(2503)), std::string::npos);
  EXPECT_EQ(run.state.results.Engine2D.EndForceStoreCount, 0);
  EXPECT_TRUE(std::find(run.ui.log.begin(), run.ui.log.end(), Text(2477)) != run.ui.log.end());
}

}  // namespace
}  // namespace quorv::coupled_report_2d_test
