// The report of the earthquake case from modal results filled by hand:
// the per-mode blocks of the extended output, the combined displacements
// and beam forces, the support forces from the combined modal reactions;
// and a combination with the earthquake case in a full run.
#include "engine3d/earthquake_report_3d.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/node_renumbering.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::earthquake_report_3d_test {
namespace {

// Every entry ends in CR LF, so an empty string in the list stands for one blank line of the
// report.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The search resumes one character after each hit, so overlapping matches would count too. The
// result is 0 when the part does not occur.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The heading lines of a table as its writer gives them.
std::string Heading(void (*writer)(const Job&, OutputTextFile&), const Job& job) {
  // The heading comes from the same writer the report uses, so the tests fix where a heading
  // stands and leave its wording to that writer.
  OutputTextFile out;
  out.CreateInMemory();
  writer(job, out);
  return out.MemoryBytes();
}

std::string F(double v, int w, int d) {
  return FormatFixed(v, w, d);
}
std::string Joined(const double* v, int n, int w, int d, const char* gap = " ") {
  std::string s;
  for (int k = 0; k < n; ++k) s += (k ? gap : "") + F(v[k], w, d);
  return s;
}
// The two lines of a beam row without eccentricity marks.
std::string BeamRows(const std::array<double, 12>& v) {
  // The mark follows the sign of the axial force at end J, v[6]. An exact zero gets five blanks,
  // the width of the other marks, so the columns stay aligned.
  const std::string label = v[6] > 0 ? " tens" : v[6] < 0 ? " pres" : "     ";
  return Lines({"  1        1     " + F(v[0], 10, 2) + "     " + Joined(&v[1], 5, 10, 2),
                "           2     " + F(v[6], 10, 2) + label + Joined(&v[7], 5, 10, 2)});
}

// Each test starts from a fresh one-beam job, a result store with one base case plus the
// earthquake slot, and modal results for two modes. Tests change job or modal first and then call
// Write.
class EarthquakeReport3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected lines are plain text with fixed decimals, so both other output forms are
    // switched off.
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
    // Beam 1 along +Y from node 1 (fixed) to node 2 (a spring node, free in
    // every component); node 3 fixed and carrying no beam. Local x = Y,
    // y = -X, z = Z.
    FrameBuilder3D f(1);
    f.Node(0, 0, 0);
    f.Node(0, 2, 0);
    f.Node(5, 5, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.Fix(3);
    f.Spring(2, {0, 0, 1000, 0, 0, 0});
    job = f.Build();
    job.Earthquake.SwitchedOn = true;
    // Case numbers count from 1: the builder makes one base case, so the earthquake is case 2. In
    // the result store the same case has the zero-based index 1.
    job.Earthquake.EarthquakeCaseNo = 2;
    Results& r = state.results;
    // The extra case is set before InitResultArrays3D, so that the arrays have the slot that the
    // calls with case index 1 fill below.
    r.Engine3D.ExtraCases3D = 1;
    ASSERT_TRUE(OptimiseBandwidth(job, r.Engine3D.Renumbering, false, ui));
    InitResultArrays3D(job, r, ui);
    // The earthquake slot as the start dialog leaves it: local end forces.
    const double I[6] = {1, 2, 3, 4, 5, 6};
    const double J[6] = {4e-6, 0, 0.5, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
      SetBeamEndForce3D(job, r, 1, 0, k, I[k]);
      SetBeamEndForce3D(job, r, 1, 0, 6 + k, J[k]);
    }
    // The single base case gets sevens as a marker: the report has to add its own row behind it
    // and leave these values untouched.
    r.SupportReactionsBase3D.assign(1, std::vector<std::array<double, 6>>(3));
    r.SupportReactionsBase3D[0][0] = {7, 7, 7, 7, 7, 7};

    modal.ModeCount = 2;
    modal.MaxEigenfrequencies = 2;
    modal.ModeEndForces.assign(3, std::vector<std::vector<double>>(2, std::vector<double>(12)));
    // The value shows its origin: direction 1, mode 2, component 3 gives 100 + 20 + 3 = 123. A
    // mix-up of directions or modes therefore shows in the printed rows.
    for (int d = 0; d < 3; ++d)
      for (int m = 1; m <= 2; ++m)
        for (int k = 0; k < 12; ++k) modal.ModeEndForces[d][m - 1][k] = 100 * d + 10 * m + k;
    // Indexed by mode, node and component, all counted from 1, hence one more place than needed in
    // each dimension. ModeEndForces above counts its modes from 0.
    modal.ModeDisplacements.assign(3, std::vector<std::vector<double>>(4, std::vector<double>(4)));
    // Mode 1 moves node 2 and mode 2 moves node 1, each by other values, so exchanged mode and
    // node indices would change the report.
    modal.ModeDisplacements[1][2] = {0, 1.25, -2.5, 3.75};
    modal.ModeDisplacements[2][1] = {0, -4, 0, 0};
    modal.CombinedDisplacements.assign(6 * 4, 0.0);
    const double u2[6] = {0.01, 0.02, 0.03, 0.001, 0, -0.002};
    // The six components of node n start at 6 * n, with the first six places unused; node 2 starts
    // at 12.
    for (int k = 0; k < 6; ++k) modal.CombinedDisplacements[12 + k] = u2[k];
    // All twelve values are positive, as combined extremes are. The report is expected to reverse
    // end I, printing -1 to -6, and to keep 7 to 12 at end J.
    modal.CombinedEndForces = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The combined reactions: node 1 held, node 2 on its spring.
    modal.CombinedReactions.assign(6 * 4, 0.0);
    const double R1[6] = {2, 1, 3, 5, 4, 6}, R2[6] = {0, 0, 0.5, 0, 0, 4e-6};
    for (int k = 0; k < 6; ++k) {
      modal.CombinedReactions[6 + k] = R1[k];
      modal.CombinedReactions[12 + k] = R2[k];
    }
  }

  // The report is returned as one string, but the call also changes job and state: it stores the
  // support reactions and the load case index that the first test checks afterwards.
  std::string Write() {
    OutputTextFile out;
    out.CreateInMemory();
    WriteEarthquakeReport3D(job, state, out, modal);
    return out.MemoryBytes();
  }

  ScopedSettings settings_;
  // The expected sentences are written out in English, the language selected here.
  ScopedLanguage language_{2};
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  ModalResultsInMemory3D modal;
};

TEST_F(EarthquakeReport3DTest, ExtendedOutputWritesEveryModeThenTheCombinedResults) {
  job.Earthquake.ExtendedOutput = true;
  const std::string beamHead = Heading(WriteBeamForceHeading3D, job);
  const std::string translationHead = Heading(WriteTranslationHeading3D, job);
  std::string expected =
      Lines({"", "", "*** Base load case no. 2", "", "Earthquake load according EN 1998-1",
             "(No other kind of loads)", "",
             "*** Per Eigen-mode modal forces in the beams caused by earthquake"});
  const char* directions[] = {"X-direction", "Y-direction", "Z-direction"};
  for (int d = 0; d < 3; ++d) {
    expected += Lines({std::string("Earthquake load in ") + directions[d]});
    for (int m = 1; m <= 2; ++m) {
      std::array<double, 12> v{};
      for (int k = 0; k < 12; ++k) v[k] = 100 * d + 10 * m + k;  // as stored, no sign change
      expected += Lines({"", "Eigen-mode no.    " + std::to_string(m)}) + beamHead + BeamRows(v);
    }
    expected += Lines({""});
  }
  expected += Lines({"", "*** Per Eigen-mode modal displacements caused by earthquake load"});
  for (int m = 1; m <= 2; ++m) {
    expected += Lines({"Eigen-mode no.    " + std::to_string(m)}) + translationHead;
    for (int n = 1; n <= 3; ++n) {
      const auto& u = modal.ModeDisplacements[m][n];
      expected += Lines({"  " + std::to_string(n) + "         " + F(u[1], 10, 2) + "  " +
                         F(u[2], 10, 2) + "  " + F(u[3], 10, 2)});
    }
    expected += Lines({""});
  }
  expected += Lines({""});
  // 0.001 rad = 0.05730 degrees, -0.002 rad = -0.11459 degrees.
  expected +=
      Lines({"", "** D I S P L A C E M  E N T S  in relation to the GLOBAL system of axes **",
             "Total maximal displacements caused by earthquake",
             "(absolute extreme values with the 'CQC' method)", ""}) +
      Heading(WriteDisplacementHeading3D, job) +
      Lines({"   1         0.00000   0.00000   0.00000    0.00000   0.00000   0.00000",
             "   2         0.01000   0.02000   0.03000    0.05730   0.00000  -0.11459",
             "   3         0.00000   0.00000   0.00000    0.00000   0.00000   0.00000"}) +
      Lines({"", "", "** B E A M  F O R C E S  in relation to the LOCAL system of axes  **",
             "Total maximum forces in beams caused by earthquake",
             "(absolute extreme values with the 'CQC and 'SRSS' method)"}) +
      beamHead + BeamRows({-1, -2, -3, -4, -5, -6, 7, 8, 9, 10, 11, 12}) + Lines({""}) +
      // The combined reactions as they are, not the end forces summed;
      // node 2: 4e-6 falls under 1e-5, 0.5 stays.
      Lines({"** Support forces of the nodes with prescribed deformations (Global) **"}) +
      Heading(WriteSupportForceHeading3D, job) +
      Lines({"  1       " + Joined(std::array<double, 6>{2, 1, 3, 5, 4, 6}.data(), 6, 10, 2),
             "  2       " + Joined(std::array<double, 6>{0, 0, 0.5, 0, 0, 0}.data(), 6, 10, 2),
             " (Spring support)",
             "Remark: the response spectrum components concerns extreme values",
             "Therefore the support reaction forces with multi modal analysis do not have to "
             "satisfy equilibrium"});
  // Write has to run before the checks below, which read what it left in state and job. Comparing
  // the whole text also fixes the order of the blocks and the blank lines between them.
  EXPECT_EQ(Write(), expected);

  const Results& r = state.results;
  ASSERT_EQ(r.SupportReactionsBase3D.size(), 2u);
  EXPECT_EQ(r.SupportReactionsBase3D[0][0], (std::array<double, 6>{7, 7, 7, 7, 7, 7}))
      << "other cases kept";
  EXPECT_EQ(r.SupportReactionsBase3D[1][0], (std::array<double, 6>{2, 1, 3, 5, 4, 6}));
  EXPECT_EQ(r.SupportReactionsBase3D[1][1], (std::array<double, 6>{0, 0, 0.5, 0, 0, 0}));
  EXPECT_EQ(r.SupportReactionsBase3D[1][2], (std::array<double, 6>{})) << "zeros stored, no row";
  EXPECT_EQ(r.Engine3D.LoadCaseIndex, 1);
  // Three entries make index 2, the number of the earthquake case, valid.
  EXPECT_EQ(job.BaseCaseTexts.size(), 3u);
  EXPECT_TRUE(r.Engine3D.EarthquakeRemarkFlag);
}

TEST_F(EarthquakeReport3DTest, AndFurtherClosesEachBlockWhenModesWereLeftOut) {
  // With 12 of 20 modes the closing line is expected four times: once for each of the three
  // directions and once for the displacements. It is absent when no mode is left out or the output
  // is not extended.
  struct Case {
    bool extended;
    std::int32_t modes, computed;
    std::size_t andFurther;
  } cases[] = {{true, 12, 20, 4}, {true, 2, 2, 0}, {false, 12, 20, 0}};
  for (const Case& c : cases) {
    job.Earthquake.ExtendedOutput = c.extended;
    modal.ModeCount = c.modes;
    modal.MaxEigenfrequencies = c.computed;
    const std::string report = Write();
    EXPECT_EQ(Count(report, "And further..."), c.andFurther) << c.modes << " of " << c.computed;
    // Each mode is named in the three direction blocks and in the displacement block, so 12 modes
    // give 48 hits and 2 modes give 8.
    EXPECT_EQ(Count(report, Text(557)), c.extended ? 4u * c.modes : 0u);
    EXPECT_EQ(Count(report, Text(4796)) + Count(report, Text(4815)), c.extended ? 2u : 0u);
    EXPECT_EQ(Count(report, Text(4799)), 1u);
  }
}

// Installs a modal result set for the life of the object.
struct ScopedModalResults {
  // Only the address is kept, so the result set must outlive this object. The destructor clears
  // the pointer, so no later test reaches into a fixture that is gone.
  explicit ScopedModalResults(const ModalResults3D& m) { SetModalResults3D(&m); }
  ~ScopedModalResults() { SetModalResults3D(nullptr); }
};

// Beam 1 along +Y, L = 2, fixed at node 1, case 1: -10 along Z at node 2
// (local Vz 10 and My -20 at I, Vz -10 at J). Combination 1 lists the
// earthquake case with 1.0 first, case 1 with 1.35 last. STANDARD: 1.35 G
// + E with E's end I reversed; OPPOSITE: 1.35 G - E.
TEST_F(EarthquakeReport3DTest, CombinationWithTheEarthquakeCaseInAFullRun) {
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(0, 2, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, 0, -10, 0, 0, 0});
  Job run = f.Build();
  run.SelfWeight = false;
  run.Earthquake.SwitchedOn = true;
  run.Earthquake.ExtendedOutput = true;
  run.Earthquake.EarthquakeCaseNo = 2;
  run.CombinationCount = 1;
  run.CombinationTexts = {"", ""};
  run.CombinationSizes = {2};
  run.CombinationCases = {{2, 1}};
  run.CombinationFactors = {{1.0, 1.35}};
  // No modes are offered, so the run rests on the combined results even though extended output is
  // on.
  modal.ModeCount = 0;
  const ScopedModalResults installed(modal);

  // The start dialog's side: the arrays with the earthquake slot, written.
  ProgramState s;
  s.LogToProgressWindow = false;
  s.results.Engine3D.ExtraCases3D = 1;
  ASSERT_TRUE(OptimiseBandwidth(run, s.results.Engine3D.Renumbering, false, ui));
  InitResultArrays3D(run, s.results, ui);
  for (int k = 0; k < 12; ++k)
    SetBeamEndForce3D(run, s.results, 1, 0, k, modal.CombinedEndForces[k]);
  const std::string path = ::testing::TempDir() + "earthquake_3d_combination.out";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Calculate3D gets its path. Binary mode keeps CR LF as written.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  bool err = false;
  int shown = 0;
  ResultStages3D stages;
  stages.ShowOutputFile = [&](Job&, ProgramState&, UserInterface&, const std::string&) { ++shown; };
  Calculate3D(run, s, ui, path, err, false, false, stages);
  ASSERT_FALSE(err);
  EXPECT_EQ(shown, 0);
  std::ifstream in(path, std::ios::binary);
  const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  // Cutting off the part before the combination keeps rows of the base cases from satisfying the
  // searches. If the heading is missing, substr throws and the test fails.
  const std::string combination = report.substr(report.find(Text(3569)));
  EXPECT_NE(combination.find("-- Base load cases no. :   2(*  1.000)" + std::string() +
                             "Earthquake load present. At load case no. 2\r\n   1(*  1.350)"),
            std::string::npos)
      << combination;
  const std::string standard = BeamRows({-1, -2, 10.5, -4, -32, -6, 7, 8, -4.5, 10, 11, 12});
  // With the earthquake subtracted the signs turn: 13.5 + 3 = 16.5, -27 + 5 = -22 and -13.5 - 9 =
  // -22.5. The axial force at J becomes -7, so the row is marked as compression.
  const std::string opposite = BeamRows({1, 2, 16.5, 4, -22, 6, -7, -8, -22.5, -10, -11, -12});
  const auto at = combination.find(standard);
  EXPECT_NE(at, std::string::npos) << combination;
  const auto oppositeAt = combination.find(Text(4825));
  ASSERT_NE(oppositeAt, std::string::npos);
  // The search starts at the heading of the opposite direction, so the row must stand below it.
  EXPECT_NE(combination.find(opposite, oppositeAt), std::string::npos) << combination;
  EXPECT_NE(combination.find(Text(4670)), std::string::npos);
  EXPECT_EQ(report.find(Text(1775)), std::string::npos);
}

}  // namespace
}  // namespace quorv::earthquake_report_3d_test
