// The 3D calculation driver: the store-only layout, which runs show their
// output, and the failures that stop a run before its report while the
// output file stays a whole document.
#include "engine3d/calculate_3d.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/text_file.h"

namespace quorv::calculate_3d_test {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A run of Calculate3D on an output file that starts as an echo would:
// the rich-text header and one line.
struct DriverRun3D {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::string path;
  std::string start;
  std::vector<std::string> shown;
  bool err = false;

  DriverRun3D(const Job& j, const std::string& name) : job(j) {
    state.LogToProgressWindow = false;
    path = ::testing::TempDir() + name;
    OutputTextFile out;
    out.CreateInMemory();
    if (AppSettings().RtfOutput) WriteRtfHeader(out);
    out.WriteLine(RtfParagraph() + "ECHO");
    start = out.MemoryBytes();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << start;
  }

  void Run(bool storeOnly, bool initArrays) {
    ResultStages3D stages;
    stages.ShowOutputFile = [this](Job&, ProgramState&, UserInterface&, const std::string& f) {
      shown.push_back(f);
    };
    Calculate3D(job, state, ui, path, err, storeOnly, initArrays, stages);
  }

  std::string Appended() const {
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.rfind(start, 0), 0u) << "the echo was not kept";
    return bytes.substr(std::min(start.size(), bytes.size()));
  }
};

class Calculate3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// L = 1 along X, EI = 1e4, fixed at node 1, -30 along Y at node 2: tip
// deflection P L^3 / (3 EI) = 0.001, end forces Vy = 30 and Mz = 30 at I.
Job Cantilever() {
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(1, 0, 0);
  TSection3D s;
  s.E = 1e8;
  s.Iy = 1e-4;
  s.Iz = 1e-4;
  f.Beam(1, 2, s);
  f.Fix(1);
  f.NodalLoad(1, 2, {0, -30, 0, 0, 0, 0});
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

// Also with the design option on: a modal step of an earthquake run must
// neither write a report nor end and show the file that the run goes on
// writing.
TEST_F(Calculate3DTest, StoreOnlyLeavesBaseCaseOneForTheCaller) {
  for (const bool design : {false, true}) {
    Job job = Cantilever();
    job.DesignOption.SwitchedOn = design;
    DriverRun3D run(job, "calculate_3d_store.out");
    run.Run(true, true);
    ASSERT_FALSE(run.err) << design;
    const Results& r = run.state.results;
    ASSERT_EQ(r.Engine3D.EndForceCount3D, 12) << design;
    const double expected[12] = {0, 30, 0, 0, 0, 30, 0, -30, 0, 0, 0, 0};
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(GetSystemValue(r, k), expected[k], 1e-9) << k;
    const std::int32_t p = r.Engine3D.Renumbering.Order.PositionOf(2);
    EXPECT_NEAR(GetNodeDisplacement3D(run.job, r, 0, 6 * (p - 1) + 1), -0.001, 1e-12);
    EXPECT_EQ(run.Appended(), "") << "no report, design " << design;
    EXPECT_TRUE(run.shown.empty()) << design;
  }
}

TEST_F(Calculate3DTest, OrdinaryRunReportsAndShowsOnce) {
  DriverRun3D run(Cantilever(), "calculate_3d_ordinary.out");
  run.Run(false, true);
  ASSERT_FALSE(run.err);
  EXPECT_EQ(run.shown, std::vector<std::string>{run.path});
  const std::string report = run.Appended();
  EXPECT_EQ(Count(report, Text(2450)), 1u);
  EXPECT_TRUE(report.ends_with("\r\n** End of the calculation\r\n\r\n"));
  EXPECT_EQ(run.ui.log.front(), Text(3570));
}

// The earthquake run goes on writing after the report: no closing line,
// and the start dialog shows the output itself.
TEST_F(Calculate3DTest, EarthquakeRunIsNeitherEndedNorShown) {
  Job job = Cantilever();
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 2;
  DriverRun3D run(job, "calculate_3d_earthquake.out");
  run.Run(false, true);
  ASSERT_FALSE(run.err);
  EXPECT_EQ(run.state.results.Engine3D.ExtraCases3D, 1);
  EXPECT_TRUE(run.shown.empty());
  const std::string report = run.Appended();
  EXPECT_NE(report.find(Text(4633)), std::string::npos);
  EXPECT_EQ(report.find(Text(1775)), std::string::npos);
}

// The earthquake case of a run is no solution of its own: the run keeps it
// after the base cases in the store the solve may work in. The design
// passes read it there through the per-beam store, here through the
// combination of case 1 with the earthquake, from their very first check.
TEST_F(Calculate3DTest, DesignPassesReadTheEarthquakeCaseOfTheRun) {
  Job job = Cantilever();
  TAardbeving& quake = job.Earthquake;
  quake.SwitchedOn = true;
  quake.EarthquakeCaseNo = 2;
  quake.CombinedEndForces = {{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2}};
  quake.CombinedDisplacements.assign(3, {});
  job.CombinationCount = 1;
  job.CombinationTexts = {"", ""};
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 2}};
  job.CombinationFactors = {{1.0, 1.0}};
  // One larger section on the list, not needed: the passes end unchanged
  // and show the file.
  job.BeamProps.Moduli3D[0] = {1e-4, 1e-4, 1e-4, 1e-4, 0.0};
  job.BeamProps.StressLimits3D[0] = {1e6, 1e6};
  job.BeamProps.DesignChangeable[1] = true;
  TOntwerpOptie& d = job.DesignOption;
  d.SwitchedOn = true;
  d.DesignListCount = 1;
  d.DesignListNames = {"", "W 200"};
  d.DesignListProps3D.assign(2, {});
  d.DesignListActive.assign(2, true);
  d.DesignListProps3D[1].Area = 1e-2;
  d.DesignListProps3D[1].Iy = d.DesignListProps3D[1].Iz = 1e-4;
  d.DesignListProps3D[1].WyAbove = d.DesignListProps3D[1].WzAbove = 2e-4;
  for (const bool recalculation : {false, true}) {
    SCOPED_TRACE(recalculation ? "iterative" : "single step");
    d.Recalculation = recalculation;
    DriverRun3D run(job, "calculate_3d_earthquake_design.out");
    std::vector<double> read;
    ResultStages3D stages;
    stages.ShowOutputFile = [&](Job& calc, ProgramState& state, UserInterface&,
                                const std::string&) {
      for (int k = 0; k < 12; ++k) read.push_back(GetResultStore3D(calc, state.results, 1, 0, k));
    };
    Calculate3D(run.job, run.state, run.ui, run.path, run.err, false, true, stages);
    ASSERT_FALSE(run.err);
    EXPECT_FALSE(run.job.BeamProps.AdjustedBeam[1]);
    ASSERT_EQ(read.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
      const double f = quake.CombinedEndForces[0][k];
      EXPECT_DOUBLE_EQ(read[k], k < 6 ? -f : f) << k;
    }
  }
}

// Until the design passes change sections they only end the output.
TEST_F(Calculate3DTest, DesignOptionEndsTheFileOnceAndShowsIt) {
  AppSettings().RtfOutput = true;
  Job job = Cantilever();
  job.DesignOption.SwitchedOn = true;
  for (const bool recalculation : {false, true}) {
    job.DesignOption.Recalculation = recalculation;
    DriverRun3D run(job, "calculate_3d_design.out");
    run.Run(false, true);
    ASSERT_FALSE(run.err);
    EXPECT_EQ(run.shown.size(), 1u);
    const std::string report = run.Appended();
    EXPECT_EQ(Count(report, Text(1775)), 1u);
    EXPECT_EQ(Count(report, "\\par }"), 1u);
    EXPECT_TRUE(report.ends_with("\\par }\r\n"));
  }
}

// A chain of 2200 nodes closed by a beam from node 1 to node 2200 keeps its
// band of 2199 without renumbering: 36 x 2200 x 2200 entries, above the
// limit.
Job ClosedChain() {
  FrameBuilder3D f(1);
  for (int n = 0; n < 2200; ++n) f.Node(n, 0, 0);
  for (int n = 1; n < 2200; ++n) f.Beam(n, n + 1);
  f.Beam(1, 2200);
  f.Fix(1);
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

Job Unsupported() {
  Job job = Cantilever();
  job.NodeSupports[1] = {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
  return job;
}

// One node with 51 beams: the renumbering gives up.
Job CrowdedNode() {
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  for (int b = 1; b <= 51; ++b) {
    f.Node(b, 1, 0);
    f.Beam(1, b + 1);
  }
  f.Fix(1);
  return f.Build();
}

TEST_F(Calculate3DTest, FailuresStopBeforeTheReportAndCloseTheDocument) {
  AppSettings().RtfOutput = true;
  // The sparse factor would take the closed chain.
  ScopedSolverPath3D band(SolverPath3D::Band);
  struct Case {
    const char* name;
    Job job;
    bool renumber;
    int textNo;
  } cases[] = {{"too large", ClosedChain(), false, 2410},
               {"unsupported", Unsupported(), true, 3546},
               {"crowded node", CrowdedNode(), true, 0}};
  for (Case& c : cases) {
    DriverRun3D run(c.job, "calculate_3d_failure.out");
    run.state.results.Engine3D.Renumbering.OptimiseNumbering = c.renumber;
    run.ui.answers.push_back(Answer::Cancel);
    run.Run(false, true);
    EXPECT_TRUE(run.err) << c.name;
    if (c.textNo != 0) {
      const auto numbers = run.ui.TextNumbers();
      EXPECT_NE(std::find(numbers.begin(), numbers.end(), c.textNo), numbers.end()) << c.name;
    }
    EXPECT_EQ(run.Appended(), "\\par }\r\n") << c.name;
    EXPECT_TRUE(run.shown.empty()) << c.name;
  }
  // A store-only step leaves the file alone.
  DriverRun3D step(Unsupported(), "calculate_3d_failure_step.out");
  step.Run(true, true);
  EXPECT_TRUE(step.err);
  EXPECT_EQ(step.Appended(), "");
}

// The numbers of a report line and the line without them.
std::pair<std::string, std::vector<double>> SplitNumbers(const std::string& line) {
  // With its sign or the space a positive number takes instead.
  static const std::regex number(R"([- ]?\d\.\d+E[-+]\d+)");
  std::vector<double> values;
  for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it)
    values.push_back(std::stod(it->str()));
  return {std::regex_replace(line, number, "#"), values};
}

// Whether two reports are the same but for round-off: numbers that are
// both below 1e-9 of the report's largest (the zeros of a symmetric frame,
// which each factorisation rounds its own way) and the tension/compression
// mark of a normal force that is such a zero. `why` names the first other
// difference.
bool SameButForRoundOff(const std::string& a, const std::string& b, std::string& why) {
  std::vector<std::string> linesA, linesB;
  for (auto [text, lines] : {std::pair{&a, &linesA}, std::pair{&b, &linesB}}) {
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines->push_back(line);
  }
  if (linesA.size() != linesB.size()) {
    why = "line counts differ";
    return false;
  }
  double largest = 0.0;
  for (const std::string& line : linesA)
    for (double v : SplitNumbers(line).second) largest = std::max(largest, std::abs(v));
  const auto noise = [&](double v) { return std::abs(v) <= 1e-9 * largest; };
  for (std::size_t i = 0; i < linesA.size(); ++i) {
    if (linesA[i] == linesB[i]) continue;
    auto [skeletonA, numbersA] = SplitNumbers(linesA[i]);
    auto [skeletonB, numbersB] = SplitNumbers(linesB[i]);
    bool same = numbersA.size() == numbersB.size();
    for (std::size_t k = 0; same && k < numbersA.size(); ++k)
      same = numbersA[k] == numbersB[k] || (noise(numbersA[k]) && noise(numbersB[k]));
    if (same && skeletonA != skeletonB && !numbersA.empty() && noise(numbersA[0])) {
      for (std::string* skeleton : {&skeletonA, &skeletonB})
        for (const char* mark : {"pres", "tens"})
          for (std::size_t at; (at = skeleton->find(mark)) != std::string::npos;)
            skeleton->replace(at, 4, "    ");
    }
    if (!same || skeletonA != skeletonB) {
      why = linesA[i] + "\n" + linesB[i];
      return false;
    }
  }
  return true;
}

// The report of a job is the same on the band and on the sparse factor:
// their solutions differ in the last few bits, far below a printed digit.
TEST_F(Calculate3DTest, BothFactorisationsPrintTheSameReport) {
  AppSettings().ScientificFormat = true;
  Job example;
  {
    ScopedSettingsStore store(QString::fromStdString(::testing::TempDir() + "paths.ini"));
    ProgramState state;
    RecordingUserInterface ui;
    ASSERT_TRUE(ReadJob3D(std::string(QUORV_EXAMPLES_DIR) + "/space-frame.q3i", example, state, ui)
                    .status.done());
  }
  Job building = BuildingFrame3D(4, 3, 3);
  building.BaseCaseCount = building.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(building);
  for (std::int32_t n = 1; n <= building.NodeCount; ++n)
    building.NodalLoads[1][6 * static_cast<std::size_t>(n - 1) + 1] = 2.5 + 0.01 * n;
  for (const auto& [name, job] :
       {std::pair{"space-frame example", example}, std::pair{"building, two cases", building}}) {
    std::string reports[2];
    for (int path = 0; path < 2; ++path) {
      ScopedSolverPath3D forced(path == 0 ? SolverPath3D::Band : SolverPath3D::Sparse);
      DriverRun3D run(job, "calculate_3d_paths.out");
      run.Run(false, true);
      ASSERT_FALSE(run.err) << name;
      EXPECT_EQ(run.state.results.Engine3D.SparsePath3D, path == 1) << name;
      reports[path] = run.Appended();
    }
    EXPECT_GT(reports[0].size(), 1000u) << name;
    std::string why;
    EXPECT_TRUE(SameButForRoundOff(reports[0], reports[1], why)) << name << ":\n" << why;
  }
}

}  // namespace
}  // namespace quorv::calculate_3d_test
