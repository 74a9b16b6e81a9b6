// A run from a chosen number of modes to the shown report, through the run
// services as the windows and the windowless calculation use them: the
// refusals, the report that cannot be written, the menus, the log.
#include "dynamics/eigen_runs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "dynamics/eigen_report_parts.h"
#include "eigen_test_support.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "runcontrol/run_sequence.h"

namespace quorv::eigen_runs_test {
namespace {

class NoSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override {}
};

// The run services with the window-side steps recorded.
class RecordingServices : public EngineRunServices {
 public:
  explicit RecordingServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
    const auto show = [this](Job&, ProgramState&, UserInterface&, const std::string& file) {
      shown.push_back(file);
    };
    Stages2D.ShowOutputFile = show;
    Stages3D.ShowOutputFile = show;
  }
  void EnableMenuItem(int item) override { enabled.push_back(item); }
  void DisableMenuItem(int item) override { disabled.push_back(item); }
  void CloseAllChildWindows() override { ++closedAll; }
  void SetMenusForCalculationType(CalculationMenuKind kind) override { menuKinds.push_back(kind); }

  std::vector<int> enabled, disabled;
  std::vector<std::string> shown;
  std::vector<CalculationMenuKind> menuKinds;
  int closedAll = 0;
};

class EigenRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppSettings().RtfOutput = false;
    state_.OutputFileName = (dir_.path() + "/job.qvu").toStdString();
    QFile f(QString::fromStdString(state_.OutputFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ECHO\r\n");
  }
  std::string Output() const {
    QFile f(QString::fromStdString(state_.OutputFileName));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
  }

  ScopedSettings settings_;
  QTemporaryDir dir_;
  ProgramState state_;
  RecordingUserInterface ui_;
  NoSink sink_;
};

Job Cantilever2D(int elements = 2) {
  FrameBuilder2D b = Beam2D(elements, 2.0, 2.1e11, 1e-2, 1e-4, 7850.0);
  b.Fix(1);
  return b.Build();
}

Job Cantilever3D() {
  FrameBuilder3D b;
  b.Node(0, 0, 0);
  b.Node(2, 0, 0);
  b.Node(4, 0, 0);
  TSection3D s;
  b.Beam(1, 2, s);
  b.Beam(2, 3, s);
  b.Fix(1);
  Job job = b.Build();
  job.UnitSystem = {true, 1};
  for (int e = 1; e <= 2; ++e) SetMass3D(job, e, 7850.0, 1e-4);
  return job;
}

TEST_F(EigenRuns, ASuccessfulRunAppendsShowsAndSetsTheOutputMenu) {
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    SetUp();
    RecordingServices services(sink_);
    Job job = threeD ? Cantilever3D() : Cantilever2D();
    EigenArrays a;
    if (threeD)
      NumberFreeDofsDyn3D(job, a);
    else
      NumberFreeDofsDyn2D(job, a);
    const bool ok = threeD ? ComputeEigenfrequencies3D(job, state_, ui_, a, 4, services.EigenSteps(true))
                           : ComputeEigenfrequencies2D(job, state_, ui_, a, 4, services.EigenSteps(false));
    ASSERT_TRUE(ok);
    EXPECT_EQ(services.shown, std::vector<std::string>{state_.OutputFileName});
    EXPECT_EQ(services.disabled, (std::vector<int>{100, 118, 104, 108, 110}));
    EXPECT_EQ(services.enabled, std::vector<int>{102});
    EXPECT_EQ(Output().rfind("ECHO\r\n" + Text(556), 0) == 0, !threeD);
    EXPECT_NE(Output().find(Text(562)), std::string::npos);
    EXPECT_EQ(threeD ? state_.EigenModeCount3D : state_.EigenModeCount2D, 4);
    // The work arrays are gone; the results stay.
    EXPECT_TRUE(a.FreeRow.empty());
    EXPECT_EQ(a.Vectors.rows(), 0);
    EXPECT_EQ(state_.results.ModeShapes.size(), 5u);
    EXPECT_FALSE(ui_.WaitCursorShown());
    // The log from its opening to the run time.
    ASSERT_GE(ui_.log.size(), 13u);
    EXPECT_EQ(ui_.logOpenings, 1);
    EXPECT_EQ(ui_.log[0], Text(543));
    EXPECT_EQ(ui_.log[1], " ");
    EXPECT_EQ(ui_.log[2].rfind(Text(544), 0), 0u);
    EXPECT_EQ(ui_.log[3], Text(545));
    EXPECT_EQ(ui_.log[4], threeD ? Text(4346) : "Determination of Eigenvalues");
    EXPECT_EQ(ui_.log[5], "Reduction of matrices");
    EXPECT_EQ(ui_.log[6], "Solving....");
    EXPECT_EQ(ui_.log[7], "Transformation of eigenvectors");
    EXPECT_EQ(ui_.log[8], threeD ? Text(4344) : "Sorting of Eigenvalues");
    EXPECT_EQ(ui_.log[9], threeD ? Text(4345) : "Normalizing of Eigenvectors");
    EXPECT_EQ(ui_.log[10], " ");
    EXPECT_EQ(ui_.log[11].rfind(Text(554), 0), 0u);
    EXPECT_EQ(ui_.log[12].rfind(Text(555), 0), 0u);
    ui_ = RecordingUserInterface();
  }
}

TEST_F(EigenRuns, AFrameTheStiffnessCannotCarryIsRefused) {
  struct Case {
    const char* name;
    bool threeD;
    std::function<void(Job&)> spoil;
  };
  const std::vector<Case> cases{
      {"2D without supports", false,
       [](Job& j) { j.NodeSupports[1] = {FreeMarker, FreeMarker, FreeMarker, 0, 0, 0}; }},
      {"2D node without beams", false,
       [](Job& j) {
         j.NodeCount += 1;
         SetNodeArrayLengths(j);
         j.NodeCoords.back() = {9.0, 9.0, 0.0};
       }},
      {"2D held only by a spring", false,
       [](Job& j) {
         j.NodeSupports[1] = {FreeMarker, FreeMarker, FreeMarker, 0, 0, 0};
         FrameBuilder2D b;
         b.job() = j;
         b.Spring(1, 1e9, 1e9, 1e9);
         j = b.Build();
       }},
      {"2D modulus not a number", false,
       [](Job& j) {
         j.BeamProps.PropertyRows[0][PropEModulus] = std::numeric_limits<double>::quiet_NaN();
       }},
      {"3D without supports", true,
       [](Job& j) { j.NodeSupports[1] = {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ui_ = RecordingUserInterface();
    RecordingServices services(sink_);
    Job job = c.threeD ? Cantilever3D() : Cantilever2D();
    c.spoil(job);
    EigenArrays a;
    bool ok;
    if (c.threeD) {
      NumberFreeDofsDyn3D(job, a);
      ok = ComputeEigenfrequencies3D(job, state_, ui_, a, 2, services.EigenSteps(true));
    } else {
      NumberFreeDofsDyn2D(job, a);
      ok = ComputeEigenfrequencies2D(job, state_, ui_, a, 2, services.EigenSteps(false));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4343});
    EXPECT_EQ(ui_.beepKinds, c.threeD ? (std::vector<MessageKind>{MessageKind::Error, MessageKind::Warning})
                                      : std::vector<MessageKind>{MessageKind::Warning});
    EXPECT_EQ(Output(), "ECHO\r\n");
    EXPECT_TRUE(services.shown.empty());
    EXPECT_TRUE(services.enabled.empty());
    EXPECT_EQ(services.disabled, (std::vector<int>{114, 116}));
    EXPECT_EQ(services.closedAll, c.threeD ? 1 : 0);
    EXPECT_TRUE(a.FreeRow.empty());
    EXPECT_EQ(a.Stiff.rows() + a.Mass.rows() + a.Vectors.rows(), 0);
    EXPECT_FALSE(ui_.WaitCursorShown());
  }
}

TEST_F(EigenRuns, ABeamOfLengthZeroIsNamed) {
  RecordingServices services(sink_);
  Job job = Cantilever2D();
  job.NodeCoords[2] = job.NodeCoords[1];
  EigenArrays a;
  NumberFreeDofsDyn2D(job, a);
  EXPECT_FALSE(ComputeEigenfrequencies2D(job, state_, ui_, a, 2, services.EigenSteps(false)));
  ASSERT_EQ(ui_.TextNumbers(), std::vector<int>{1455});
  EXPECT_EQ(ui_.events[0].text, Text(1455) + "2" + Text(1456));
  EXPECT_EQ(Output(), "ECHO\r\n");
}

TEST_F(EigenRuns, AReportThatCannotBeWrittenFailsTheRun) {
  RecordingServices services(sink_);
  state_.OutputFileName = (dir_.path() + "/folder.qvu").toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(state_.OutputFileName)));
  Job job = Cantilever2D();
  EigenArrays a;
  NumberFreeDofsDyn2D(job, a);
  EXPECT_FALSE(ComputeEigenfrequencies2D(job, state_, ui_, a, 2, services.EigenSteps(false)));
  ASSERT_EQ(ui_.TextNumbers(), std::vector<int>{9023});
  EXPECT_NE(ui_.events[0].text.find(state_.OutputFileName), std::string::npos);
  EXPECT_TRUE(services.shown.empty());
  EXPECT_EQ(services.disabled, (std::vector<int>{114, 116}));
}

struct ProcessEnded {
  int status;
};

TEST_F(EigenRuns, AJobTooLargeForTheDenseMatricesEndsTheProgramBeforeAllocating) {
  ScopedProcessEndHook hook([](int status) { throw ProcessEnded{status}; });
  RecordingServices services(sink_);
  Job job = Cantilever2D(4);  // 12 free DOFs
  EigenArrays a;
  NumberFreeDofsDyn2D(job, a);
  ASSERT_EQ(a.DofCount, 12);
  // One byte short of K, M, Z and the solver's copies.
  const std::uint64_t needed = 8 * static_cast<std::uint64_t>(EigenWorkEntries(12));
  ScopedFreeMemoryQuery query([needed] { return needed - 1; });
  EXPECT_THROW(ComputeEigenfrequencies2D(job, state_, ui_, a, 2, services.EigenSteps(false)),
               ProcessEnded);
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{1598});
  EXPECT_EQ(a.Stiff.rows(), 0);
  EXPECT_FALSE(ui_.WaitCursorShown());
  EXPECT_EQ(Output(), "ECHO\r\n");
  {
    ScopedFreeMemoryQuery enough([needed] { return needed; });
    ui_ = RecordingUserInterface();
    NumberFreeDofsDyn2D(job, a);
    EXPECT_TRUE(ComputeEigenfrequencies2D(job, state_, ui_, a, 2, services.EigenSteps(false)));
  }
}

TEST_F(EigenRuns, TheEarthquakeRunCountsItsModeShapesBeforeAllocating) {
  ScopedProcessEndHook hook([](int status) { throw ProcessEnded{status}; });
  Job job = Cantilever3D();  // 12 free DOFs on 3 nodes
  EigenArrays a;
  NumberFreeDofsDyn3D(job, a);
  ASSERT_EQ(a.DofCount, 12);
  // The dense matrices alone fit, the shapes of all 12 modes at 3 nodes
  // (13 x 4 rows of 7 doubles) beside them do not.
  const std::uint64_t dense = 8 * static_cast<std::uint64_t>(EigenWorkEntries(12));
  const std::uint64_t shapes = 8 * static_cast<std::uint64_t>(ModeShapeEntries(12, 3, 7));
  ASSERT_GE(shapes, 8u * 13 * 4 * 7);
  {
    ScopedFreeMemoryQuery query([dense] { return dense; });
    EXPECT_THROW(RunEigenfrequenciesEarthquake3D(job, state_, ui_, {}), ProcessEnded);
    EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{1598});
    EXPECT_TRUE(state_.results.ModeShapes.empty());
    EXPECT_EQ(Output(), "ECHO\r\n");
  }
  ScopedFreeMemoryQuery enough([dense, shapes] { return dense + shapes; });
  ui_ = RecordingUserInterface();
  EXPECT_FALSE(RunEigenfrequenciesEarthquake3D(job, state_, ui_, {}).Failed);
  EXPECT_FALSE(state_.results.ModeShapes.empty());
}

TEST_F(EigenRuns, ShortArraysAndBeamEndsOutsideTheFrameAreNotRead) {
  RecordingServices services(sink_);
  Job job = Cantilever2D(2);
  job.MassesPresent = true;
  job.NodeMasses.resize(1);  // fewer rows than nodes
  job.BeamNodes[1] = {2, 99};
  job.NodeSupports.resize(2);  // node 3 has no row: free
  EigenArrays a;
  NumberFreeDofsDyn2D(job, a);
  EXPECT_EQ(a.DofCount, 6);
  // Node 3 then hangs free without a beam: the solver refuses.
  EXPECT_FALSE(ComputeEigenfrequencies2D(job, state_, ui_, a, 2, services.EigenSteps(false)));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4343});
}

TEST_F(EigenRuns, TheWindowlessRoadTakesTenModesOrTheMaximum) {
  struct Case {
    const char* name;
    bool threeD;
    Job job;
    std::int32_t modes;
  };
  Job lumped = Cantilever2D(1);
  lumped.LumpedMassMatrix = true;
  Job rotationsOnly = Cantilever2D(1);
  rotationsOnly.LumpedMassMatrix = true;
  rotationsOnly.NodeSupports[2] = {0.0, 0.0, FreeMarker, 0, 0, 0};
  for (const Case& c : {Case{"2D, 12 free", false, Cantilever2D(4), 10},
                        Case{"2D lumped, 2 translations", false, lumped, 2},
                        Case{"3D, 12 free", true, Cantilever3D(), 10},
                        Case{"2D lumped, no translation free", false, rotationsOnly, 0}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    ui_ = RecordingUserInterface();
    RecordingServices services(sink_);
    Job job = c.job;
    const bool ok = c.threeD ? services.RunEigenfrequencies3D(job, state_, ui_)
                             : services.PrepareEigenfrequencies2D(job, state_, ui_);
    EXPECT_EQ(ok, c.modes > 0);
    if (c.modes == 0) {
      EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{1621});
      EXPECT_EQ(Output(), "ECHO\r\n");
      continue;
    }
    EXPECT_EQ(c.threeD ? state_.EigenModeCount3D : state_.EigenModeCount2D, c.modes);
    EXPECT_EQ(services.shown.size(), 1u);
    const std::string out = Output();
    EXPECT_NE(out.find(Text(557) + std::to_string(c.modes) + "\r\n"), std::string::npos);
    EXPECT_EQ(out.find(Text(557) + std::to_string(c.modes + 1) + "\r\n"), std::string::npos);
  }
}

TEST_F(EigenRuns, TheSequenceRunsAnEigenfrequencyJobToItsEnd) {
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    SetUp();
    RecordingServices services(sink_);
    Job job = threeD ? Cantilever3D() : Cantilever2D();
    job.StaticCalculation = job.StaticCalculation3D = false;
    StartDialogFields fields = PrepareStartDialog(job, state_);
    const RunResult result = RunCalculation(job, state_, ui_, services, fields);
    EXPECT_EQ(result.End, RunEnd::Completed) << testing::PrintToString(ui_.TextNumbers());
    ASSERT_NE(state_.results.CalculatedJob, nullptr);
    EXPECT_EQ(services.enabled, (std::vector<int>{102, 114, 116}));
    EXPECT_NE(Output().find(Text(562)), std::string::npos);
  }
}

}  // namespace
}  // namespace quorv::eigen_runs_test
