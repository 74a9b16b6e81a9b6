// The driver's order of stages, the geometry of one beam and the addition
// of equivalent end loads.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "engine2d/equivalent_end_loads_2d.h"
#include "engine_2d_fixture.h"

namespace quorv::calculate_driver_2d_test {
namespace {

constexpr double pi = std::numbers::pi;

// Later tests take their numbers from this frame: 3 nodes, 2 beams, one base case, a hinge at end
// J of beam 2 and two fixed nodes of three held components each. A change here moves the expected
// store sizes, the support count of 6 and the hinge list.
Job SmallFrame() {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(0, 3);
  f.Node(4, 3);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.EndJ(2, 0.0);
  f.Fix(1);
  f.Fix(3);  // the hinge at J leaves node 3 no rotational stiffness of its own
  f.NodalLoad(1, 2, 5.0, 0.0, 0.0);
  return f.Build();
}

// Runs the driver with stages that record their names.
std::vector<std::string> Stages(EngineRun2D& run, bool finalPass) {
  // The recording lambdas hold this vector by reference, which works because the driver calls them
  // before the function returns. The order of the entries is the order of the calls.
  std::vector<std::string> called;
  ResultStages2D stages;
  stages.ComputeResultsSilent2D = [&](Job&, ProgramState&, UserInterface&) {
    called.push_back("silent");
  };
  stages.WriteResults2D = [&](Job&, ProgramState&, UserInterface&) { called.push_back("report"); };
  stages.WritePlotInfoFile = [&](Job&, ProgramState&, UserInterface&, const std::string& name) {
    called.push_back("plot " + name);
  };
  stages.ShowOutputFile = [&](Job&, ProgramState&, UserInterface&, const std::string& name) {
    called.push_back("show " + name);
  };
  // Prepare runs after the caller has set its flags on the job and the engine, so the tests rely
  // on it leaving those flags as they are.
  run.Prepare();
  std::string output = "job.qvu";
  Calculate2D(run.job, run.state, run.ui, output, run.failed, finalPass, stages);
  return called;
}

TEST(Calculate2D, RunsTheResultStagesTheRunAsksFor) {
  {
    EngineRun2D run(SmallFrame());
    EXPECT_EQ(Stages(run, false),
              (std::vector<std::string>{"report", "plot job.qvu", "show job.qvu"}));
    EXPECT_FALSE(run.failed);
    EXPECT_EQ(run.engine().IterationCount, 1);
    EXPECT_EQ(run.engine().NodeCountAtStart, 3);
    EXPECT_EQ(run.engine().BeamCountAtStart, 2);
  }
  {
    // Inside the design option: no report, no output shown, the plot file written.
    EngineRun2D run(SmallFrame());
    run.job.DesignOption.SwitchedOn = true;
    run.job.StressCalculation = true;
    run.engine().DesignChanged = true;
    EXPECT_EQ(Stages(run, false), (std::vector<std::string>{"silent", "plot job.qvu"}));
    EngineRun2D last(SmallFrame());
    last.job.DesignOption.SwitchedOn = true;
    last.job.StressCalculation = true;
    last.engine().DesignChanged = true;
    // Same flags as the run above; only the final pass differs, and it brings back both the report
    // and the shown output.
    EXPECT_EQ(Stages(last, true),
              (std::vector<std::string>{"report", "plot job.qvu", "show job.qvu"}));
  }
  {
    // A mechanism outside the ultimate-load search writes nothing.
    EngineRun2D run(SmallFrame());
    run.engine().MechanismFormed = true;  // cleared by the driver: a linear pass forms none
    EXPECT_EQ(Stages(run, false).size(), 3u);
  }
  {
    // An ultimate-load step other than the last writes nothing.
    EngineRun2D run(SmallFrame());
    run.job.FailureCalculation = true;
    EXPECT_TRUE(Stages(run, false).empty());
    // The same run goes through the driver a second time, so the final-step flag alone accounts
    // for the three stages that now appear.
    run.engine().FinalUltimateStep = true;
    EXPECT_EQ(Stages(run, false).size(), 3u);
  }
  {
    // A failed calculation writes nothing and says so.
    FrameBuilder2D f;
    // No node is supported, so the beam can move as a rigid body and the equations have no unique
    // solution. The driver must answer with the failed flag, a due reset and two messages in this
    // order.
    f.Node(0, 0);
    f.Node(3, 0);
    f.Beam(1, 2);
    EngineRun2D run(f.Build());
    ScopedSettings settings;
    EXPECT_TRUE(Stages(run, false).empty());
    EXPECT_TRUE(run.failed);
    EXPECT_TRUE(run.engine().ResetDue);
    EXPECT_EQ(run.ui.TextNumbers(), (std::vector<int>{2407, 2408}));
  }
}

TEST(Calculate2D, ResultStepTable) {
  struct Row {
    bool failureCalculation, finalStep, designOn, stresses, designChanged, finalPass;
    std::vector<std::string> stages;
  };
  const std::vector<std::string> all{"report", "plot job.qvu", "show job.qvu"};
  // The rows fit three rules. The silent stage replaces the report when the design changed and
  // this is not the final pass. The output is not shown while the design option works with
  // stresses before the final pass. An ultimate-load search gives no stage at all unless it is at
  // its final step or the design changed.
  const std::vector<Row> rows{
      {false, false, false, false, false, false, all},
      {false, false, false, false, false, true, all},
      // Design option with stresses: silent passes, the last one shown.
      {false, false, true, true, true, false, {"silent", "plot job.qvu"}},
      {false, false, true, true, true, true, all},
      {false, false, true, true, false, false, {"report", "plot job.qvu"}},
      {false, false, true, false, true, false, {"silent", "plot job.qvu", "show job.qvu"}},
      // Ultimate-load search: only the final step, or a changed design.
      {true, false, false, false, false, false, {}},
      {true, true, false, false, false, false, all},
      {true, false, false, false, true, false, {"silent", "plot job.qvu", "show job.qvu"}},
  };
  for (const Row& r : rows) {
    // A new run for each row keeps whatever one pass leaves in the job or the engine out of the
    // next row.
    EngineRun2D run(SmallFrame());
    run.job.FailureCalculation = r.failureCalculation;
    run.engine().FinalUltimateStep = r.finalStep;
    run.job.DesignOption.SwitchedOn = r.designOn;
    run.job.StressCalculation = r.stresses;
    run.engine().DesignChanged = r.designChanged;
    EXPECT_EQ(Stages(run, r.finalPass), r.stages)
        << r.failureCalculation << r.finalStep << r.designOn << r.stresses << r.designChanged
        << r.finalPass;
  }
}

TEST(Calculate2D, TheProgramsOwnResultStagesWriteThePlotFileAndShowTheOutput) {
  ScopedSettings settings;
  AppSettings().ExternalTextProcessor = 0;
  AppSettings().RtfOutput = false;
  QTemporaryDir dir;
  const std::string output = dir.filePath("job.qvu").toStdString();
  {
    // The output file exists, empty, before the run; the block closes its handle so that it is not
    // held open while the driver works with the same path.
    QFile echo(QString::fromStdString(output));
    ASSERT_TRUE(echo.open(QIODevice::WriteOnly));
  }
  EngineRun2D run(SmallFrame());
  run.Prepare();
  // The driver gets a copy, so the path compared below cannot have been altered by the call.
  std::string name = output;
  // Without a stages argument the driver falls back on the program's own result stages, which is
  // what this test is about.
  Calculate2D(run.job, run.state, run.ui, name, run.failed, false);
  EXPECT_FALSE(run.failed);
  // The count, the store of one case and two beams (12) with its spare
  // entry, then two displacement vectors of 3 x 3 + 1.
  EXPECT_EQ(QFileInfo(dir.filePath("job.qvp")).size(), 8 * (1 + 13 + 2 * 10));
  ASSERT_EQ(run.ui.textWindowRequests.size(), 1u);
  EXPECT_EQ(run.ui.textWindowRequests[0].path, output);

  // Without an output file the results are formed and nothing is written.
  EngineRun2D unnamed(SmallFrame());
  unnamed.Prepare();
  std::string none;
  Calculate2D(unnamed.job, unnamed.state, unnamed.ui, none, unnamed.failed, false);
  // One case x two beams x six end forces = 12: the store is filled even though no file is named.
  EXPECT_EQ(unnamed.engine().EndForceStoreCount, 12);
  EXPECT_TRUE(unnamed.ui.textWindowRequests.empty());
}

TEST(Calculate2D, LaterUltimateLoadStepsKeepTheFirstStepsSupportCount) {
  EngineRun2D run(SmallFrame());
  run.job.FailureCalculation = true;
  run.Prepare();
  std::string output;
  Calculate2D(run.job, run.state, run.ui, output, run.failed, false);
  // Nodes 1 and 3 are fixed in three components each; the hinge entry below is end J of beam 2.
  EXPECT_EQ(run.job.DivisionCount, 3 + 3);
  EXPECT_EQ(run.job.HingeList, (std::vector<THingeEntry>{{2, 2}}));

  // The next step: the counts of the first step stay, even when stale.
  run.job.DivisionCount = 99;
  run.job.HingeList.clear();
  run.job.HingeCount = 0;
  run.engine().UltimateLoadStep = 1;
  Calculate2D(run.job, run.state, run.ui, output, run.failed, false);
  EXPECT_EQ(run.job.DivisionCount, 99);
  EXPECT_TRUE(run.job.HingeList.empty());
  EXPECT_FALSE(run.failed);
}

TEST(Calculate2D, SavesThePlasticSpringStateOnlyForTheRun) {
  Job job = SmallFrame();
  job.SpringNodeCount = 1;
  job.SpringNodes.resize(1);
  job.SpringNodes.PlasticPresent = true;
  // Spring entries count from 1, so entry 1, not 0, describes the spring at node 3.
  job.SpringNodes.Nodes[1] = 3;
  job.SpringNodes.Constants[1] = {0, 0, 0, 4.0e3};
  // Set beforehand so that the check after the initialisation proves the state is cleared and not
  // merely false from the start.
  job.SpringNodes.PlasticStateY[1] = true;
  EngineRun2D run(job);
  run.Prepare();
  InitPlasticSpringState2D(run.job, run.state.results);
  EXPECT_FALSE(run.job.SpringNodes.PlasticStateY[1]);
  EXPECT_EQ(run.engine().SavedSpringConstants[1][3], 4.0e3);
  ASSERT_EQ(run.engine().SavedFailureCaseLoads.size(), 2u);
  // Loads lie three to a node, so X of node 2 is at 3 x (2 - 1) = 3.
  EXPECT_EQ(run.engine().SavedFailureCaseLoads[0][3], 5.0) << "node 2, X, of the failure case";
  std::string output;
  Calculate2D(run.job, run.state, run.ui, output, run.failed, false);
  // The saved loads serve one run only; the driver has to drop them by the time it returns.
  EXPECT_TRUE(run.engine().SavedFailureCaseLoads.empty());
}

TEST(BeamGeometry2D, DirectionsAnglesAndRollAxes) {
  FrameBuilder2D f;
  f.Node(1, 1);
  f.Node(1, 4);
  f.Node(5, 4);
  f.Beam(1, 2);  // up
  f.Beam(2, 1);  // down
  f.Beam(2, 3);  // along X, roll support at I
  const double alpha = 0.4;
  // Node 2 is also an end of both vertical beams, yet their Angle must stay the global one; only
  // the end cosines and sines follow the roll.
  f.Roll(2, alpha);
  EngineRun2D run(f.Build());
  run.Prepare();
  const TNodeOrder& order = run.engine().Renumbering.Order;
  const TBeamGeometry2D up = GetBeamGeometry2D(run.job, order, 1);
  EXPECT_EQ(up.Length, 3.0);
  EXPECT_EQ(up.Angle, pi / 2);
  EXPECT_EQ(GetBeamGeometry2D(run.job, order, 2).Angle, -pi / 2);
  // Three unknowns a node, counted from its place in the solver's order, which renumbering may
  // have changed; hence the lookup instead of the node number.
  EXPECT_EQ(up.PosI, 3 * order.PositionOf(1));

  const TBeamGeometry2D g = GetBeamGeometry2D(run.job, order, 3);
  EXPECT_EQ(g.Cos, 1.0);
  EXPECT_EQ(g.Sin, 0.0);
  EXPECT_EQ(g.Angle, 0.0);
  // The beam (1, 0) seen from axes at alpha + 90 degrees.
  const double a = alpha + pi / 2;
  // With alpha = 0.4 these are about -0.389 and -0.921. End J is not on a roll and keeps the
  // beam's own 1 and 0.
  EXPECT_DOUBLE_EQ(g.EndCosI, std::cos(a));
  EXPECT_DOUBLE_EQ(g.EndSinI, -std::sin(a));
  EXPECT_EQ(g.EndCosJ, 1.0);
  EXPECT_EQ(g.EndSinJ, 0.0);

  // The frame has three beams; a number past the last gives zeros rather than a read beyond the
  // arrays.
  EXPECT_EQ(GetBeamGeometry2D(run.job, order, 4).Length, 0.0) << "no such beam";
  EXPECT_EQ(GetBeamGeometry2D(run.job, order, 4).PosI, 0);
}

TEST(EquivalentEndLoads2D, EccentricEndsMoveTheNodeMomentOnly) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(4, 0);
  f.Beam(1, 2);
  f.Eccentric(1, 0.2, -0.1, -0.3, 0.5);
  // The call below passes positions 3 and 6 as literals, so the nodes must keep their own order:
  // no renumbering.
  EngineRun2D run(f.Build(), false);
  run.Prepare();
  ASSERT_TRUE(run.job.EccentricConnectionsPresent);
  const Job& job = run.job;
  Results& r = run.state.results;
  for (int twice = 0; twice < 2; ++twice)
    AddEquivalentEndLoads2D(job, r, 1, 3, 6, 0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
  // Node moment: 2 (M + Y dX - X dY), accumulated.
  const double mI = 2 * (3.0 + 2.0 * 0.2 - 1.0 * -0.1);
  const double mJ = 2 * (6.0 + 5.0 * -0.3 - 4.0 * 0.5);
  const std::vector<double> plain = {2, 4, mI, 8, 10, mJ}, own = {2, 4, 6, 8, 10, 12};
  // Node and beam stores each exist twice: with the moment moved to the node, and as it acts at
  // the beam's end. Forces agree in both.
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(GetNodeResult(job, r, 0, k), plain[k]);
    EXPECT_DOUBLE_EQ(GetNodeResultEcc(job, r, 0, k), own[k]);
    EXPECT_DOUBLE_EQ(GetBeamResult(job, r, 0, 0, k), plain[k]);
    EXPECT_DOUBLE_EQ(GetBeamResultEcc(job, r, 0, 0, k), own[k]);
  }
}

TEST(EquivalentEndLoads2D, OffsetMomentAtARollEndIsTheMomentOfTheForceItCarries) {
  // End J on a roll: its loads come along the roll axes, its offset is global.
  const double alpha = 0.4, a = alpha + pi / 2, dx = -0.3, dy = 0.5;
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(4, 0);
  f.Beam(1, 2);
  f.Eccentric(1, 0.0, 0.0, dx, dy);
  f.Roll(2, alpha);
  EngineRun2D run(f.Build(), false);
  run.Prepare();
  const double x = 4.0, y = 5.0, m = 6.0;
  AddEquivalentEndLoads2D(run.job, run.state.results, 1, 3, 6, 0, 0.0, 0.0, 0.0, x, y, m);
  // The same force in global axes, and its moment about the node.
  const double fx = x * std::cos(a) - y * std::sin(a), fy = x * std::sin(a) + y * std::cos(a);
  EXPECT_NEAR(GetNodeResult(run.job, run.state.results, 0, 5), m + dx * fy - dy * fx, 1e-12);
  // Exact comparison, since the beam's own moment is stored as passed, with no arithmetic on it.
  EXPECT_EQ(GetNodeResultEcc(run.job, run.state.results, 0, 5), m);
}

TEST(EquivalentEndLoads2D, SelfWeightUnitFactors) {
  struct Row {
    bool si;
    int unit;
    double factor;
  };
  // Each factor joins a volume and a force conversion: 1e-12 is 0.001 for N to kN times 1e-9 for
  // m3 to mm3; 1728 = 12^3 and 46656 = 36^3 are cubic inches per cubic foot and yard. Imperial
  // units 4 to 6 are 1 to 3 divided by 100.
  for (const Row& r : std::vector<Row>{{true, 1, 0.001},
                                       {true, 2, 1e-12},
                                       {true, 3, 1.0},
                                       {true, 4, 1e-9},
                                       {false, 1, 1.0},
                                       {false, 2, 1728.0},
                                       {false, 3, 46656.0},
                                       // lb/in3 density, 100 lb to the cwt
                                       {false, 4, 0.01},
                                       {false, 5, 17.28},
                                       {false, 6, 466.56}})
    EXPECT_EQ(SelfWeightUnitFactor({r.si, static_cast<std::uint8_t>(r.unit)}), r.factor)
        << r.si << " " << r.unit;
}

TEST(FrameGenerators2D, BenchFramesHaveTheirSizesAndAListing) {
  const Job grid = PortalGrid2D(100, 50);
  // 100 bays and 50 storeys: 101 x 51 = 5151 nodes, and 101 x 50 columns + 100 x 50 girders =
  // 10050 beams.
  EXPECT_EQ(grid.NodeCount, 5151);
  EXPECT_EQ(grid.BeamCount, 10050);
  const Job beam = ContinuousBeam2D(20000);
  EXPECT_EQ(beam.NodeCount, 20001);
  EXPECT_EQ(beam.BeamCount, 20000);
  const std::string listing = DescribeFrame2D(PortalGrid2D(1, 1));
  // The line end in the pattern keeps a count such as 40 from passing as 4; the blank after
  // "support 1" does the same for node 10.
  EXPECT_NE(listing.find("nodes 4\n"), std::string::npos);
  EXPECT_NE(listing.find("beams 3\n"), std::string::npos);
  EXPECT_NE(listing.find("support 1 "), std::string::npos);
}

}  // namespace
}  // namespace quorv::calculate_driver_2d_test
