// The design option of a 3D run on the real engine: a simply supported
// beam of 6 m under 20 kN/m along local z with the elastic check at
// 160 N/mm2 needs W >= 90 kNm / 160 N/mm2 = 562.5 cm3, so the iterative
// passes end at IPE 330 (713.1 cm3) and the single step goes from IPE 240
// to IPE 270 (428.9 cm3, unity 562.5 / 428.9 = 1.3115). Beside them the
// choice rules on hand-set governing values, the pass limit, the stop by
// the user and the report block.
#include "design/design_passes_3d.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/text_file.h"

namespace quorv::design_passes_3d_test {
namespace {

// Published IPE values: A cm2, Iy cm4, Wel,y cm3, Iz cm4, Wel,z cm3, It cm4.
struct Ipe {
  const char* name;
  double A, Iy, Wy, Iz, Wz, It;
};
constexpr Ipe Ipes[] = {
    {"IPE 200", 28.48, 1943, 194.3, 142.4, 28.47, 6.98},
    {"IPE 220", 33.37, 2772, 252.0, 204.9, 37.25, 9.07},
    {"IPE 240", 39.12, 3892, 324.3, 283.6, 47.27, 12.88},
    {"IPE 270", 45.94, 5790, 428.9, 419.9, 62.20, 15.94},
    {"IPE 300", 53.81, 8356, 557.1, 603.8, 80.50, 20.12},
    {"IPE 330", 62.61, 11770, 713.1, 788.1, 98.52, 28.15},
    {"IPE 360", 72.73, 16270, 903.6, 1043, 122.8, 37.32},
};

TDesignListProps3D PropsOf(const Ipe& s) {
  TDesignListProps3D p;
  p.Area = s.A * 1e-4;
  p.TorsionConstant = s.It * 1e-8;
  p.Iy = s.Iy * 1e-8;
  p.Iz = s.Iz * 1e-8;
  p.WyAbove = p.WyUnder = s.Wy * 1e-6;
  p.WzAbove = p.WzUnder = s.Wz * 1e-6;
  p.WpWeY = 1.14;
  p.WpWeZ = 1.5;
  return p;
}

void SetSection(Job& job, std::int32_t beam, const Ipe& s) {
  const TDesignListProps3D p = PropsOf(s);
  auto& row = job.BeamProps.PropertyRows[static_cast<std::size_t>(beam - 1)];
  row[Prop3Area] = p.Area;
  row[Prop3Ixx] = p.TorsionConstant;
  row[Prop3Iyy] = p.Iy;
  row[Prop3Izz] = p.Iz;
  job.BeamProps.Moduli3D[static_cast<std::size_t>(beam - 1)] = {p.WyAbove, p.WyUnder, p.WzAbove,
                                                                 p.WzUnder, 0.0};
  job.BeamProps.Descriptions[static_cast<std::size_t>(beam - 1)] = s.name;
}

void SetList(Job& job) {
  TOntwerpOptie& d = job.DesignOption;
  d.SwitchedOn = true;
  d.DesignListCount = 7;
  d.DesignListNames.assign(8, "");
  d.DesignListProps3D.assign(8, {});
  d.DesignListActive.assign(8, true);
  for (std::size_t l = 1; l <= 7; ++l) {
    d.DesignListNames[l] = Ipes[l - 1].name;
    d.DesignListProps3D[l] = PropsOf(Ipes[l - 1]);
  }
}

Job SimplySupported(const Ipe& start) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(6, 0, 0);
  f.Beam(1, 2);
  f.Support(1, {0, 0, 0, 0, 1.1e28, 1.1e28});
  f.Support(2, {1.1e28, 0, 0, 1.1e28, 1.1e28, 1.1e28});
  Job job = f.Build();
  job.SelfWeight = false;
  job.DistLoads3D.LoadZ[0][0] = {-20.0, -20.0};
  job.BeamProps.StressLimits3D[0] = {160.0, 160.0};
  SetSection(job, 1, start);
  SetList(job);
  job.BeamProps.DesignChangeable[1] = true;
  return job;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DesignRun : ::testing::Test {
  ScopedSettings settings_;
  ScopedLanguage language_{2};
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::string path;
  bool err = false;

  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
    // One file per test process: ctest runs the tests of this file side by side.
    path = ::testing::TempDir() + "design_passes_3d_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(::getpid()) + ".out";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  }
  void Run(bool iterative) {
    job.DesignOption.Recalculation = iterative;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    Calculate3D(job, state, ui, path, err, false, true, stages);
  }
  std::string Output() const { return ReadBytes(path); }
  bool Shown(int textNo) const {
    for (const auto& e : ui.events)
      if (e.textNo == textNo) return true;
    return false;
  }
  // The largest unity of beam 1 on the results as they stand.
  double FinalUnity() {
    TBeamEvaluation3D st;
    TPointChecks3D checks;
    UnityAlongBeam3D driver;
    EXPECT_TRUE(ComputeBeamForceDistribution3D(job, state.results, st, ui, 1, 0, true, false));
    std::vector<std::int32_t> codes;
    double U = 0.0;
    std::int32_t kind = 0;
    MaxUnityAlongBeam3D(job, state.results, st, checks, driver, ui, CurrentModalResults3D(), codes,
                        U, kind);
    return U;
  }
};

TEST_F(DesignRun, IterativePassesEndAtTheSmallestSectionThatHolds) {
  job = SimplySupported(Ipes[2]);
  Run(true);
  ASSERT_FALSE(err);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "IPE 330");
  EXPECT_DOUBLE_EQ(job.BeamProps.Moduli3D[0][0], 713.1e-6);
  EXPECT_TRUE(job.BeamProps.AdjustedBeam[1]);
  // The ratios go with the section.
  EXPECT_EQ(job.BeamProps.PropertyRows[0][Prop3WpWeY], 1.14);
  EXPECT_NEAR(FinalUnity(), 562.5 / 713.1, 1e-9);
  const std::string out = Output();
  EXPECT_NE(out.find(Text(2482)), std::string::npos);
  EXPECT_NE(out.find(Text(2488) + "2"), std::string::npos);
  EXPECT_NE(out.find(Text(1775)), std::string::npos);
  EXPECT_FALSE(job.CalculationAborted);
}

TEST_F(DesignRun, SingleStepTakesOneListStepAndSaysItDidNotIterate) {
  job = SimplySupported(Ipes[2]);
  Run(false);
  ASSERT_FALSE(err);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "IPE 270");
  // 90 kNm / 428.9 cm3 = 209.84 N/mm2 against 160: 1.3115.
  EXPECT_NEAR(FinalUnity(), 90.0 / (428.9e-6 * 160e3), 1e-9);
  EXPECT_NEAR(FinalUnity(), 1.3115, 1e-4);
  const std::string out = Output();
  const auto a = out.find(Text(2479)), b = out.find(Text(2480)), c = out.find(Text(2481)),
             d = out.find(Text(2483)), e = out.find(Text(2488) + "0\r\n");
  ASSERT_NE(e, std::string::npos);
  EXPECT_TRUE(a < b && b < c && c < d && d < e);
  EXPECT_EQ(out.find(Text(2482)), std::string::npos);
  // The final report follows and ends the file once.
  EXPECT_EQ(out.find(Text(1775)), out.rfind(Text(1775)));
  EXPECT_GT(out.find(Text(1775)), e);
}

TEST_F(DesignRun, NothingToChangeEndsTheFileWithTheStatement) {
  for (const bool smaller : {false, true}) {
    SCOPED_TRACE(smaller ? "smaller allowed" : "smaller not allowed");
    job = SimplySupported(Ipes[5]);  // IPE 330: unity 0.789
    job.DesignOption.SmallerBeamsToo = smaller;
    // Keep IPE 330 from going down: no weaker entry is active.
    for (std::size_t l = 1; l <= 5; ++l) job.DesignOption.DesignListActive[l] = false;
    SetUp();
    Run(false);
    ASSERT_FALSE(err);
    const std::string out = Output();
    EXPECT_NE(out.find(Text(2489)), std::string::npos);
    EXPECT_EQ(out.find(Text(2490)) != std::string::npos, !smaller);
    EXPECT_EQ(out.find(Text(2479)), std::string::npos);
    EXPECT_NE(out.find(Text(1775)), std::string::npos);
    EXPECT_FALSE(job.BeamProps.AdjustedBeam[1]);
  }
}

TEST_F(DesignRun, PassLimitWarnsAndAStopEndsTheFile) {
  job = SimplySupported(Ipes[2]);
  job.MaxDesignIterations = 0;
  Run(true);
  EXPECT_TRUE(Shown(2492));
  bool found = false;
  for (const auto& ev : ui.events) found = found || ev.text == Text(2492) + "0" + Text(2493);
  EXPECT_TRUE(found);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "IPE 330");

  // A stop after the first pass: message 2495, the file ends with it and
  // the closing line, and the copy says it was stopped.
  job = SimplySupported(Ipes[2]);
  SetUp();
  ui = RecordingUserInterface{};
  ui.stopRequested = true;
  Run(true);
  EXPECT_TRUE(Shown(2495));
  EXPECT_TRUE(job.CalculationAborted);
  const std::string out = Output();
  const auto stop = out.rfind(Text(2495));
  ASSERT_NE(stop, std::string::npos);
  EXPECT_GT(out.rfind(Text(1775)), stop);
}

// Pass 1 takes the beam up to IPE 330 on the first results; an IPE 330
// without area leaves the end of the beam free along its axis, so the
// silent recalculation before pass 2 cannot be solved. The run fails and
// the file ends with the solver's message, the closing line and, in rich
// text, the trailer.
TEST_F(DesignRun, SolverFailingBeforeTheSecondPassEndsTheFile) {
  for (const bool rtf : {false, true}) {
    SCOPED_TRACE(rtf ? "rtf" : "plain");
    job = SimplySupported(Ipes[2]);
    job.DesignOption.DesignListProps3D[6].Area = 0.0;
    SetUp();
    AppSettings().RtfOutput = rtf;
    if (rtf) std::ofstream(path, std::ios::binary | std::ios::trunc) << "{\\rtf1 ECHO\r\n";
    ui = RecordingUserInterface{};
    err = false;
    Run(true);
    EXPECT_TRUE(err);
    EXPECT_EQ(job.BeamProps.Descriptions[0], "IPE 330");
    std::string message;
    for (const auto& ev : ui.events)
      if (ev.kind == MessageKind::Error) message = ev.text;
    ASSERT_FALSE(message.empty());
    const std::string out = Output();
    const auto reason = out.rfind(rtf ? RtfText(message) : message);
    ASSERT_NE(reason, std::string::npos) << out;
    EXPECT_GT(out.rfind(Text(1775)), reason);
    // No adjusted-beams block and no second report: the run has no results.
    EXPECT_EQ(out.find(Text(2479)), std::string::npos);
    EXPECT_EQ(out.find(Text(1775)), out.rfind(Text(1775)));
    if (rtf) {
      int depth = 0;
      for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\\') {
          ++i;
          continue;
        }
        depth += out[i] == '{' ? 1 : out[i] == '}' ? -1 : 0;
      }
      EXPECT_EQ(depth, 0);
      EXPECT_EQ(out.find_first_not_of("\r\n", out.rfind('}') + 1), std::string::npos);
    }
  }
}

TEST(DesignChoice3D, ChoiceRulesOnGoverningValues) {
  // The beam holds IPE 240 (A 39.12, Wy 324.3, Wz 47.27).
  struct Row {
    const char* name;
    double U, My, Mz;
    std::int32_t kind;
    bool smaller, wentUp;
    const char* expected;  // nullptr: unchanged
  } rows[] = {
      {"0.99 stays", 0.99, 2, 1, 0, true, false, nullptr},
      {"above 1 by Wy", 1.2, 2, 1, 0, false, false, "IPE 270"},
      {"above 1 by Wz", 1.2, 1, 2, 0, false, false, "IPE 270"},
      {"below 0.98 down", 0.5, 2, 1, 0, true, false, "IPE 220"},
      {"down not allowed", 0.5, 2, 1, 0, false, false, nullptr},
      {"went up stays up", 0.5, 2, 1, 0, true, true, nullptr},
      {"pure compression by area", 1.2, 0, 0, 2, false, false, "IPE 270"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Job job = SimplySupported(Ipes[2]);
    job.DesignOption.SmallerBeamsToo = r.smaller;
    TDesignRun3D run;
    StartDesignRun3D(job, run, false);
    run.WentUp[1] = r.wentUp;
    TBeamDesignValues3D v{r.U, r.My, r.Mz, r.kind};
    EXPECT_EQ(ChooseDesignSection3D(job, run, 1, v), r.expected != nullptr);
    EXPECT_EQ(job.BeamProps.Descriptions[0], r.expected ? r.expected : "IPE 240");
    EXPECT_EQ(job.BeamProps.AdjustedBeam[1], r.expected != nullptr);
  }
  // At the top of the list: nothing stronger, not adjusted; one step below
  // it the strongest flags are set.
  Job job = SimplySupported(Ipes[6]);
  TDesignRun3D run;
  StartDesignRun3D(job, run, false);
  EXPECT_FALSE(ChooseDesignSection3D(job, run, 1, {1.5, 2, 1, 0}));
  EXPECT_FALSE(job.BeamProps.AdjustedBeam[1]);
  SetSection(job, 1, Ipes[5]);
  EXPECT_TRUE(ChooseDesignSection3D(job, run, 1, {1.5, 2, 1, 0}));
  const auto& flags = job.DesignOption.DesignAtLimitFlags;
  EXPECT_TRUE(flags[3][1]);   // strongest by Wy
  EXPECT_FALSE(flags[2][1]);  // not weakest by Wy
  EXPECT_FALSE(flags[1][1]);  // area flags untouched
  // Downward limits: max(N, min(round(1.5 N), limit)).
  EXPECT_EQ(DesignDownwardLimit3D(10, 1000), 15);
  EXPECT_EQ(DesignDownwardLimit3D(10, 5), 10);
  EXPECT_EQ(DesignDownwardLimit3D(5, 1000), 8);  // 7.5 to even
}

}  // namespace
}  // namespace quorv::design_passes_3d_test
