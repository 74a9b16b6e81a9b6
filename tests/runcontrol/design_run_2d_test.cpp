// The design option of a 2D job end to end: the run sequence with the
// program's engine and checks, the sections it chooses against hand
// calculations, the sections written back into the user's job, and the
// windowless road.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "design/design_passes_2d.h"
#include "engine2d/frame_generators.h"
#include "jobfile/job_file_2d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "program_run.h"
#include "recording_error_sink.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

namespace quorv::design_run_2d_test {
namespace {

// Published IPE values: A cm2, Iy cm4, Wel,y cm3, Wpl,y cm3, h, b, tw, tf, r mm.
struct Ipe {
  const char* name;
  double A, I, W, Wpl, h, b, tw, tf, r;
};
constexpr Ipe Ipes[] = {{"IPE 200", 28.48, 1943, 194.3, 220.6, 200, 100, 5.6, 8.5, 12},
                        {"IPE 220", 33.37, 2772, 252.0, 285.4, 220, 110, 5.9, 9.2, 12},
                        {"IPE 240", 39.12, 3892, 324.3, 366.6, 240, 120, 6.2, 9.8, 15},
                        {"IPE 270", 45.95, 5790, 428.9, 484.0, 270, 135, 6.6, 10.2, 15},
                        {"IPE 300", 53.81, 8356, 557.1, 628.4, 300, 150, 7.1, 10.7, 15},
                        {"IPE 330", 62.61, 11770, 713.1, 804.3, 330, 160, 7.5, 11.5, 18},
                        {"IPE 360", 72.73, 16270, 903.6, 1019, 360, 170, 8.0, 12.7, 18},
                        {"IPE 400", 84.46, 23130, 1156, 1307, 400, 180, 8.6, 13.5, 21}};

// A simply supported beam of 6 m under q = 20 kN/m without self weight:
// M = q L2 / 8 = 90 kN m. Its section is IPE `start` (index into Ipes),
// the design list holds all eight.
Job DesignBeam(std::size_t start, bool eurocode3, bool smaller, bool recalculation) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  const Ipe& s = Ipes[start];
  f.Beam(1, 2, TSection2D{2.1e8, s.A * 1e-4, s.I * 1e-8, 0.0, 0.3, 0.0});
  f.Pin(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, 20.0, 20.0, 270.0);
  Job job = f.Build();
  job.SelfWeight = false;
  job.StressCalculation = true;
  job.ElasticStressCheck = !eurocode3;
  job.BucklingCheckEC3 = false;
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropModulusAbove] = row[PropModulusUnder] = s.W * 1e-6;
  const double limit = eurocode3 ? 235.0 : 160.0;
  row[PropMaxTension] = limit, row[PropMaxCompression] = -limit;
  row[PropWpWe] = s.Wpl / s.W;
  TStEig& p = job.BeamProps;
  p.Descriptions = {s.name, ""};
  p.DesignChangeable = {false, true};
  p.EC3SectionTypeFlags.IOrH = {true};
  p.EC3StrongAxisFlags.IOrH = {true};
  TEC3SectionDimensions& d = p.EC3SectionDimensions;
  d.IWidth = {s.b}, d.IHeight = {s.h}, d.IWebThickness = {s.tw}, d.IFlangeThickness = {s.tf};
  d.IRootRadius = {s.r};
  job.Buckling2D.BucklingRatioIn = {1.0};
  job.Buckling2D.BucklingRatioOut = {0.0};
  job.Buckling2D.BucklingRatioByProgram = {false};
  job.Buckling2D.InertiaOutOfPlane = {0.0};

  TOntwerpOptie& o = job.DesignOption;
  o.SwitchedOn = true;
  o.SmallerBeamsToo = smaller;
  o.Recalculation = recalculation;
  o.DesignListCount = 8;
  o.DesignListNames = {""};
  o.DesignListProps2D = {{}};
  o.DesignListActive = {false};
  TDesignListEC3Data& e = o.DesignListEC3Data;
  e.IOrH = e.StrongIOrH = {false};
  e.IWidth = e.IHeight = e.IWebThickness = e.IFlangeThickness = e.IRootRadius = {0.0};
  for (const Ipe& i : Ipes) {
    o.DesignListNames.push_back(i.name);
    o.DesignListProps2D.push_back(
        {i.A * 1e-4, i.I * 1e-8, i.W * 1e-6, i.W * 1e-6, i.Wpl / i.W, i.I * 1e-9});
    o.DesignListActive.push_back(true);
    e.IOrH.push_back(true), e.StrongIOrH.push_back(true);
    e.IWidth.push_back(i.b), e.IHeight.push_back(i.h), e.IWebThickness.push_back(i.tw);
    e.IFlangeThickness.push_back(i.tf), e.IRootRadius.push_back(i.r);
  }
  return job;
}

struct QuietServices : EngineRunServices {
  explicit QuietServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
    Stages2D.ShowOutputFile = [this](Job&, ProgramState&, UserInterface&, const std::string&) {
      ++shown;
    };
  }
  int shown = 0;
};

// The person presses the log window's button once the design loop runs.
struct StoppingUserInterface : RecordingUserInterface {
  bool StopRequested() override { return *stop && !logButtonTexts.empty(); }
  const bool* stop = nullptr;
};

struct DesignRun {
  Job job;
  ProgramState state;
  bool stopOnceDesigning = false;
  StoppingUserInterface ui;
  RecordingErrorSink sink;
  QuietServices services{sink};
  Job before;

  DesignRun(Job j, const std::string& name) : job(std::move(j)) {
    ui.stop = &stopOnceDesigning;
    state.OutputFileName = ::testing::TempDir() + name;
    state.JobSaved = true;
  }
  RunResult Run() {
    StartDialogFields fields = PrepareStartDialog(job, state);
    before = job;
    {
      ProgramState s = state;
      RecordingUserInterface u;
      StartDialogFields f = fields;
      ReadStartOptions(before, s, u, f);
    }
    return RunCalculation(job, state, ui, services, fields);
  }
  std::string Output() const { return testing::ReadFile(state.OutputFileName); }
};

// The user's job after a run that chose IPE `chosen`: exactly the fields
// of the section changed.
Job WithSection(Job job, std::size_t chosen) {
  const Ipe& s = Ipes[chosen];
  TStEig& p = job.BeamProps;
  p.Descriptions[0] = s.name;
  PropertyRow& row = p.PropertyRows[0];
  row[PropVi] = s.A * 1e-4, row[PropVj] = s.I * 1e-8;
  row[PropModulusAbove] = row[PropModulusUnder] = s.W * 1e-6;
  row[PropWpWe] = s.Wpl / s.W;
  job.Buckling2D.InertiaOutOfPlane[0] = s.I * 1e-9;
  p.AdjustedBeam = {false, true};
  return job;
}

TEST(DesignRun2D, ChoosesTheSectionTheHandCalculationNeeds) {
  struct Case {
    const char* what;
    std::size_t start;
    bool eurocode3, smaller, recalculation;
    std::size_t chosen;
  };
  // Elastic: W >= M / 160 N/mm2 = 562.5 cm3. From IPE 240 (unity 1.7345)
  // up through IPE 270 (1.3115) and IPE 300 (1.0097) to IPE 330 (0.7888);
  // from IPE 400 (0.4866) down through 360 and 330 to 300 (1.0097) and
  // back to IPE 330, which stays. Eurocode 3, restrained: M / (Wpl fy)
  // gives IPE 240 1.0447, IPE 270 0.7913.
  for (const Case& c : {Case{"elastic up, once", 2, false, false, false, 5},
                        Case{"elastic up, iterated", 2, false, true, true, 5},
                        Case{"elastic down, once", 7, false, true, false, 5},
                        Case{"elastic down, iterated", 7, false, true, true, 5},
                        Case{"Eurocode 3 up", 2, true, false, true, 3}}) {
    SCOPED_TRACE(c.what);
    DesignRun r(DesignBeam(c.start, c.eurocode3, c.smaller, c.recalculation),
                std::string("design_run_") + std::to_string(c.start) + (c.eurocode3 ? "e" : "") +
                    (c.recalculation ? "r" : "") + ".qvu");
    const RunResult result = r.Run();
    ASSERT_EQ(result.End, RunEnd::Completed) << r.ui.TextNumbers().size();
    Job expected = WithSection(r.before, c.chosen);
    TOntwerpOptie& o = expected.DesignOption;
    o.WeakestByArea = o.StrongestByArea = o.WeakestByModulus = o.StrongestByModulus = {false, false};
    EXPECT_EQ(r.job.BeamProps.Descriptions[0], Ipes[c.chosen].name);
    // The shape of the chosen IPE; the other families' entries as the list
    // gives them (empty there).
    const TStEig& p = r.job.BeamProps;
    EXPECT_TRUE(p.EC3SectionTypeFlags.IOrH[0]);
    EXPECT_TRUE(p.EC3StrongAxisFlags.IOrH[0]);
    EXPECT_EQ(p.EC3SectionDimensions.IHeight[0], Ipes[c.chosen].h);
    EXPECT_EQ(p.EC3SectionDimensions.IFlangeThickness[0], Ipes[c.chosen].tf);
    expected.BeamProps.EC3SectionTypeFlags = p.EC3SectionTypeFlags;
    expected.BeamProps.EC3StrongAxisFlags = p.EC3StrongAxisFlags;
    expected.BeamProps.EC3SectionDimensions = p.EC3SectionDimensions;
    EXPECT_TRUE(r.job == expected);
    EXPECT_FALSE(r.state.JobSaved);
    const std::string out = r.Output();
    EXPECT_NE(out.find(Text(c.recalculation ? 2482 : 2480)), std::string::npos);
    EXPECT_NE(out.find("  1    " + std::string(Ipes[c.chosen].name)), std::string::npos);
    EXPECT_EQ(r.services.shown, 1);
  }
}

TEST(DesignRun2D, TheChosenIpeBringsItsShapeAndRatio) {
  // A square hollow section of Wel 300 cm3 and ratio 1.19: 90e6 / (300e3 x
  // 1.19 x 235) = 1.0728 fails. IPE 240 with its own ratio (1.0447) fails
  // too; with the hollow section's ratio it would have passed (0.9924).
  Job job = DesignBeam(2, true, false, false);
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropModulusAbove] = row[PropModulusUnder] = 300e-6;
  row[PropWpWe] = 1.19;
  TStEig& p = job.BeamProps;
  p.Descriptions[0] = "SHS 200x10";
  p.EC3SectionTypeFlags.IOrH = {false};
  p.EC3SectionTypeFlags.RectangularHollow = {true};
  p.EC3StrongAxisFlags.RectangularHollow = {true};
  p.EC3SectionDimensions.RHSWidth = {200}, p.EC3SectionDimensions.RHSHeight = {200};
  p.EC3SectionDimensions.RHSThickness = {10}, p.EC3SectionDimensions.RHSRadius = {15};
  DesignRun r(std::move(job), "design_run_shs.qvu");
  ASSERT_EQ(r.Run().End, RunEnd::Completed);
  EXPECT_EQ(r.job.BeamProps.Descriptions[0], "IPE 270");
  EXPECT_TRUE(r.job.BeamProps.EC3SectionTypeFlags.IOrH[0]);
  EXPECT_FALSE(r.job.BeamProps.EC3SectionTypeFlags.RectangularHollow[0]);
  EXPECT_EQ(r.job.BeamProps.EC3SectionDimensions.IHeight[0], 270.0);
  EXPECT_DOUBLE_EQ(r.job.BeamProps.PropertyRows[0][PropWpWe], 484.0 / 428.9);
  // The final unity of IPE 270 from the forces of the final calculation:
  // M / (Wpl fy) = 90e6 / (484.0e3 x 235).
  ASSERT_NE(r.state.results.CalculatedJob, nullptr);
  BeamUnityEvaluator2D evaluator;
  const TBeamUnity2D u =
      evaluator.MaxUnityCheckOfBeam2D(*r.state.results.CalculatedJob, r.state.results, r.ui, 1);
  EXPECT_NEAR(u.Unity, 90e6 / (484.0e3 * 235.0), 1e-4);
}

TEST(DesignRun2D, StoppedOrUnchangedRunLeavesTheUsersJob) {
  for (const bool stop : {true, false}) {
    SCOPED_TRACE(stop ? "stopped" : "no entry active");
    DesignRun r(DesignBeam(2, false, true, true),
                stop ? "design_run_stop.qvu" : "design_run_none.qvu");
    if (stop)
      r.stopOnceDesigning = true;
    else
      r.job.DesignOption.DesignListActive.assign(9, false);
    const RunResult result = r.Run();
    EXPECT_EQ(result.End, stop ? RunEnd::Stopped : RunEnd::Completed);
    EXPECT_TRUE(r.job == r.before);
    EXPECT_TRUE(r.state.JobSaved);
    const std::string out = r.Output();
    const std::size_t end = out.rfind(Text(1775));
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(out.find(Text(stop ? 2495 : 2489)), std::string::npos);
    EXPECT_NE(out.find("\\par }", end), std::string::npos);
  }
}

// The windowless road: the design option runs, the report tells of the
// adjusted beam and the job file stays as it was.
TEST(DesignRun2D, WindowlessCalculationDesignsAndLeavesTheJobFile) {
  QTemporaryDir config, folder;
  ASSERT_TRUE(config.isValid() && folder.isValid());
  QDir().mkpath(config.path() + "/Quorv");
  {
    SettingsStore store(config.path() + "/Quorv/quorv.ini");
    Settings settings;
    settings.RtfOutput = false;
    WriteRtfSetting(store, settings);
  }
  ScopedSettingsStore scoped(config.path() + "/test-side.ini");
  Job job = DesignBeam(2, false, false, false);
  ProgramState state;
  RecordingUserInterface ui;
  const std::string file = (folder.path() + "/beam.qvi").toStdString();
  ASSERT_TRUE(WriteJob2D(file, job, state, ui).done());
  const std::string jobFile = testing::ReadFile(file);
  const testing::ProgramRun run = testing::RunProgram(config.path(), {"--calculate", file});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string out = testing::ReadFile((folder.path() + "/beam.qvu").toStdString());
  EXPECT_NE(out.find(Text(2479)), std::string::npos) << out;
  EXPECT_NE(out.find("  1    IPE 330"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(file), jobFile);
}

}  // namespace
}  // namespace quorv::design_run_2d_test
