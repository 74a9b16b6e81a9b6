// The solution loop against closed forms: the geometrically non-linear
// iteration, tension-only beams per base case, the plastic loop control,
// the extreme-displacement checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine2d/load_vectors_2d.h"
#include "engine_2d_fixture.h"

namespace quorv::solution_iteration_2d_test {
namespace {

constexpr double E = 2.1e8, A = 1e-2, I = 1e-4;
constexpr double pi = std::numbers::pi;

// A job computed as the run control computes it: support count, result
// sets, load vectors, then the driver (without an output file the results
// are formed silently).
struct IterationRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  bool failed = false;

  explicit IterationRun(const Job& j) : job(j) { state.LogToProgressWindow = false; }
  TEngineState2D& engine() { return state.results.Engine2D; }

  bool Run() {
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false));
    std::string output;
    Calculate2D(job, state, ui, output, failed, false);
    return !failed;
  }
  double D(std::int32_t node, int k, std::int32_t c = 0) {
    const std::int32_t p = SolvingPosition2D(job, engine().Renumbering.Order, node);
    return engine()
        .Displacements2D[static_cast<std::size_t>(c)][static_cast<std::size_t>(3 * (p - 1) + k)];
  }
  // The local normal force at end J (tension positive) of `beam` in case c,
  // from the end-force store.
  double NormalJ(std::int32_t beam, std::int32_t c = 0) {
    return GetSystemValue(state.results, 6 * (std::int64_t{c} * job.BeamCount + beam - 1) + 3);
  }
  bool Off(std::int32_t beam, std::int32_t c) {
    return job.BeamProps.ThreadBeams[static_cast<std::size_t>(beam - 1)]
        .SwitchedOffInCase[static_cast<std::size_t>(c)];
  }
};

// A plastic run whose plastic moments no load reaches: the loop control
// alone, without a hinge.
void PlasticWithoutHinges(Job& job) {
  job.PlasticHinges = true;
  for (TPlasticData& p : job.BeamProps.PlasticData) p.PlastMomNodeI = p.PlastMomNodeJ = 1e12;
}

void MakeThread(Job& job, std::int32_t beam) {
  auto& t = job.BeamProps.ThreadBeams;
  if (t.size() < static_cast<std::size_t>(job.BeamCount)) t.resize(job.BeamCount);
  t[static_cast<std::size_t>(beam - 1)].IsThread = true;
}

// A cantilever column of four beams, axial P (compression) and lateral H
// at the top.
Job Column(double length, double P, double H) {
  FrameBuilder2D f;
  for (int n = 0; n <= 4; ++n) f.Node(0.0, n * length / 4);
  for (int b = 1; b <= 4; ++b) f.Beam(b, b + 1, {E, A, I});
  f.Fix(1);
  f.NodalLoad(1, 5, H, -P, 0.0);
  return f.Build();
}

TEST(SolutionIteration2D, LinearAndTrivialNonLinearRunsStopAtOnce) {
  struct Row {
    bool geometric;
    double P;
    int solutions;
  };
  // A linear run solves once; a non-linear one whose normal forces all stay
  // below the criterion converges on its first solution and makes one more.
  for (const Row& r : std::vector<Row>{{false, 100.0, 1}, {true, 0.0, 2}}) {
    IterationRun run(Column(4.0, r.P, 1.0));
    run.job.GeomNonLinear = r.geometric;
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.engine().IterationCount, r.solutions) << r.geometric;
    EXPECT_TRUE(run.ui.events.empty());
  }
}

Job TwoBars(double L, double F, std::int32_t cases = 2);

TEST(SolutionIteration2D, LogsEverySolutionOfANonLinearOrTensionOnlyRun) {
  auto logged = [](IterationRun& run) {
    run.state.LogToProgressWindow = true;
    EXPECT_TRUE(run.Run());
    return run.ui.log;
  };
  auto has = [](const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
  };
  IterationRun geometric(Column(4.0, 0.0, 1.0));
  geometric.job.GeomNonLinear = true;
  const std::vector<std::string> g = logged(geometric);
  EXPECT_EQ(has(g, "Building the stiffness matrix."), 1);
  EXPECT_EQ(has(g, "*** Non-linear; iteration no.: 1"), 1);
  EXPECT_EQ(has(g, "*** Non-linear; iteration no.: 2"), 1);
  EXPECT_EQ(has(g, "*** Non-linear; iteration no.: 3"), 0);
  // The tension-only loop counts per base case.
  IterationRun bars(TwoBars(2.0, 50.0));
  const std::vector<std::string> t = logged(bars);
  EXPECT_EQ(has(t, "*** iteration no.: 1"), 2);
  EXPECT_EQ(has(t, "*** Non-linear; iteration no.: 1"), 0);
  // Without the log setting nothing is written.
  IterationRun quiet(Column(4.0, 0.0, 1.0));
  quiet.job.GeomNonLinear = true;
  ASSERT_TRUE(quiet.Run());
  EXPECT_TRUE(quiet.ui.log.empty());
}

TEST(SolutionIteration2D, NonLinearColumnConvergesToTheBeamColumnSway) {
  const double length = 4.0, H = 1.0;
  const double pcr = pi * pi * E * I / (4 * length * length);
  const double P = 0.5 * pcr, k = std::sqrt(P / (E * I));
  IterationRun run(Column(length, P, H));
  run.job.GeomNonLinear = true;
  ASSERT_TRUE(run.Run());
  EXPECT_GT(run.engine().IterationCount, 2);
  EXPECT_LT(run.engine().IterationCount, 50);
  const double exact = H * (std::tan(k * length) - k * length) / (k * P);
  EXPECT_TRUE(Relative(run.D(5, 0), exact, 1e-3));
  // The normal forces the last pass was built on are those of the load.
  EXPECT_TRUE(Relative(run.engine().NormalForces2D[1][1], -P, 1e-3));
}

TEST(SolutionIteration2D, BeamColumnInTensionDeflectsAsTheClosedForm) {
  // Pinned at node 1; the far end held across the beam, by a plain support
  // or by a roll (whose axes are turned: the normal force at that end must
  // still be the axial one); the tension comes through a short link beyond.
  const double length = 6.0, Q = 10.0;
  const double T = 0.5 * pi * pi * E * I / (length * length);
  for (const bool roll : {false, true}) {
    FrameBuilder2D f;
    for (int n = 0; n <= 8; ++n) f.Node(n * length / 8, 0.0);
    f.Node(length + 0.5, 0.0);
    for (int b = 1; b <= 9; ++b) f.Beam(b, b + 1, {E, A, I});
    f.Pin(1);
    if (roll)
      f.Roll(9, 0.0);
    else
      f.Support(9, FreeMarker, 0.0, FreeMarker);
    // The link is hinged at the beam-column and held across at its far end,
    // so that it carries the tension alone and restrains no rotation.
    f.EndI(9, 0.0);
    f.Support(10, FreeMarker, 0.0, FreeMarker);
    f.NodalLoad(1, 5, 0.0, -Q, 0.0);
    f.NodalLoad(1, 10, T, 0.0, 0.0);
    IterationRun run(f.Build());
    run.job.GeomNonLinear = true;
    ASSERT_TRUE(run.Run()) << roll;
    const double u = std::sqrt(T / (E * I)) * length / 2;
    const double exact =
        -Q * length * length * length / (48 * E * I) * 3 * (u - std::tanh(u)) / (u * u * u);
    EXPECT_TRUE(Relative(run.D(5, 1), exact, 1e-3)) << (roll ? "roll" : "plain");
    // The normal force at the held end of the last beam is the tension.
    EXPECT_TRUE(Relative(run.engine().NormalForces2D[8][2], T, 1e-6)) << roll;
  }
}

// Two collinear tension-only bars 1-2 and 2-3, node 2 held in Y and
// rotation, the outer nodes fixed; F along the bars at node 2, +X in case 1
// and -X in case 2; further cases carry no load.
Job TwoBars(double L, double F, std::int32_t cases) {
  FrameBuilder2D f(cases);
  f.Node(0, 0);
  f.Node(L, 0);
  f.Node(2 * L, 0);
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A, I});
  f.Fix(1);
  f.Fix(3);
  f.Support(2, FreeMarker, 0.0, 0.0);
  f.NodalLoad(1, 2, F, 0.0, 0.0);
  f.NodalLoad(2, 2, -F, 0.0, 0.0);
  Job job = f.Build();
  MakeThread(job, 1);
  MakeThread(job, 2);
  return job;
}

TEST(SolutionIteration2D, TensionOnlyBarsSwitchOffPerCase) {
  const double L = 2.0, F = 50.0;
  IterationRun run(TwoBars(L, F));
  ASSERT_TRUE(run.Run());
  EXPECT_TRUE(run.job.ThreadBeamsOn);
  // Only the bar in tension carries F: the node moves F L / (E A).
  EXPECT_TRUE(Relative(run.D(2, 0, 0), F * L / (E * A), 1e-9));
  EXPECT_TRUE(Relative(run.D(2, 0, 1), -F * L / (E * A), 1e-9));
  // Bar 2 is compressed in case 1 only, bar 1 in case 2 only.
  EXPECT_FALSE(run.Off(1, 0));
  EXPECT_TRUE(run.Off(2, 0));
  EXPECT_TRUE(run.Off(1, 1));
  EXPECT_FALSE(run.Off(2, 1));
  EXPECT_TRUE(Relative(run.NormalJ(1, 0), F, 1e-9));
  EXPECT_TRUE(Relative(run.NormalJ(2, 1), F, 1e-9));
  EXPECT_TRUE(run.ui.events.empty());

  // A case without load moves nothing: D = H = 0 counts as settled here, so
  // it is solved twice and the run does not end as diverged.
  IterationRun unloaded(TwoBars(L, F, 3));
  ASSERT_TRUE(unloaded.Run());
  EXPECT_EQ(unloaded.engine().IterationCount, 2);
  EXPECT_FALSE(unloaded.Off(1, 2));
  EXPECT_FALSE(unloaded.Off(2, 2));
  EXPECT_TRUE(Relative(unloaded.D(2, 0, 0), F * L / (E * A), 1e-9));
  EXPECT_TRUE(unloaded.ui.events.empty());
}

TEST(SolutionIteration2D, BracedPanelActsWithoutItsCompressedDiagonal) {
  auto panel = [](bool both) {
    FrameBuilder2D f;
    f.Node(0, 0);
    f.Node(4, 0);
    f.Node(0, 3);
    f.Node(4, 3);
    f.Beam(1, 3, {E, A, I});
    f.Beam(2, 4, {E, A, I});
    f.Beam(3, 4, {E, A, I});
    f.Beam(1, 4, {E, A / 10, I / 100});
    if (both) f.Beam(2, 3, {E, A / 10, I / 100});
    f.Pin(1);
    f.Pin(2);
    f.NodalLoad(1, 3, 20.0, 0.0, 0.0);
    Job job = f.Build();
    MakeThread(job, 4);
    if (both) MakeThread(job, 5);
    return job;
  };
  IterationRun braced(panel(true)), single(panel(false));
  ASSERT_TRUE(braced.Run());
  ASSERT_TRUE(single.Run());
  EXPECT_TRUE(braced.Off(5, 0));
  EXPECT_FALSE(braced.Off(4, 0));
  for (std::int32_t n = 3; n <= 4; ++n)
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(Relative(braced.D(n, k), single.D(n, k), 1e-9)) << n << " " << k;
}

// A cantilever of length 2 loaded at its tip across it.
Job Cantilever(double load, double EI) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(2, 0);
  f.Beam(1, 2, {E, A, EI / E});
  f.Fix(1);
  f.NodalLoad(1, 2, 0.0, load, 0.0);
  return f.Build();
}

TEST(SolutionIteration2D, ExtremeDisplacementsAreReported) {
  ScopedSettings settings;
  // Tip deflection P L^3 / (3 EI) = 8/3 m, more than a quarter of L = 2.
  {
    IterationRun run(Cantilever(1.0, 1.0));
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2447});
    EXPECT_EQ(run.ui.beepKinds, std::vector<MessageKind>{MessageKind::Error});
    EXPECT_FALSE(run.state.StructureUnstable) << "a linear run does not touch it";
  }
  {
    // A plastic run marks the structure unstable and names the hinges first.
    IterationRun run(Cantilever(1.0, 1.0));
    PlasticWithoutHinges(run.job);
    run.ui.SetWaitCursor(true);  // the run's own, as the start dialog sets it
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.state.StructureUnstable);
    EXPECT_FALSE(run.ui.WaitCursorShown()) << "reset before the last warning";
    EXPECT_EQ(run.ui.TextNumbers(), (std::vector<int>{2445, 2447}));
    EXPECT_EQ(run.ui.events[0].helpContext, 5500);
    EXPECT_EQ(run.ui.beepKinds,
              (std::vector<MessageKind>{MessageKind::Information, MessageKind::Error}));
  }
  {
    // In the ultimate-load search only the flag is set.
    IterationRun run(Cantilever(1.0, 1.0));
    PlasticWithoutHinges(run.job);
    run.job.FailureCalculation = true;
    run.Run();
    EXPECT_TRUE(run.state.StructureUnstable);
    EXPECT_TRUE(run.ui.events.empty());
  }
  {
    // Below a quarter of the longest beam: nothing.
    IterationRun run(Cantilever(1.0, 100.0));
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.ui.events.empty());
  }
}

TEST(SolutionIteration2D, PlasticLoopControl) {
  const double P = 5.0, EI = E * I;
  {
    // No load in the failure case: nothing moves, which counts as settled.
    IterationRun run(Cantilever(0.0, EI));
    PlasticWithoutHinges(run.job);
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.engine().IterationCount, 2);
    EXPECT_TRUE(run.ui.events.empty()) << "not diverged";
  }
  {
    // Loads below any hinge: the linear results after three solutions.
    IterationRun run(Cantilever(P, EI));
    PlasticWithoutHinges(run.job);
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.engine().IterationCount, 3);
    EXPECT_TRUE(Relative(run.D(2, 1), P * 8 / (3 * EI), 1e-9));
    EXPECT_TRUE(run.ui.events.empty());
  }
  {
    // Plastic and geometric: the plastic part first, then the geometric
    // iteration, ending where the geometric run alone ends.
    const double length = 4.0, pcr = pi * pi * E * I / (4 * length * length);
    IterationRun both(Column(length, 0.5 * pcr, 1.0)), geometric(Column(length, 0.5 * pcr, 1.0));
    both.job.GeomNonLinear = true;
    PlasticWithoutHinges(both.job);
    geometric.job.GeomNonLinear = true;
    ASSERT_TRUE(both.Run());
    ASSERT_TRUE(geometric.Run());
    EXPECT_TRUE(both.job.GeomNonLinear);
    EXPECT_GT(both.engine().IterationCount, geometric.engine().IterationCount);
    EXPECT_TRUE(Relative(both.D(5, 0), geometric.D(5, 0), 1e-4));
  }
}

TEST(SolutionIteration2D, NoConvergenceInFiftySolutionsFails) {
  ScopedSettings settings;
  {
    // A criterion of 0 is never met once anything moves.
    IterationRun run(Column(4.0, 100.0, 1.0));
    run.job.GeomNonLinear = true;
    run.job.BreakOffCriterion = 0.0;
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.engine().IterationCount, 50);
    EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{2448});
    EXPECT_EQ(run.ui.events[0].text, Text(2448));
  }
  {
    // With tension-only beams the message lists those switched off in the
    // last case (bar 2 carries compression in case 1).
    IterationRun run(TwoBars(2.0, 50.0));
    PlasticWithoutHinges(run.job);
    run.job.BreakOffCriterion = 0.0;
    run.job.FailureBaseCase = 1;
    EXPECT_FALSE(run.Run());
    ASSERT_EQ(run.ui.TextNumbers(), std::vector<int>{2448});
    EXPECT_EQ(run.ui.events[0].text, Text(2448) + " " + Text(2449) + "2 ");
  }
  {
    // Inside the ultimate-load search the step is not failed.
    IterationRun run(Column(4.0, 100.0, 1.0));
    run.job.GeomNonLinear = true;
    run.job.BreakOffCriterion = 0.0;
    run.job.FailureCalculation = true;
    run.Run();
    EXPECT_FALSE(run.failed);
    EXPECT_TRUE(run.ui.events.empty());
  }
}

TEST(SolutionIteration2D, PlasticSpringsRestoreTheirConstantsAndLoads) {
  Job job = Cantilever(5.0, E * I);
  job.SpringNodeCount = 1;
  job.SpringNodes.resize(1);
  job.SpringNodes.PlasticPresent = true;
  job.SpringNodes.Nodes[1] = 2;
  job.SpringNodes.Constants[1] = {0, 0, 1.0e3, 0};
  // Limits the spring force stays within.
  job.SpringNodes.LimitsY[1] = {1.0e6, -1.0e6};
  IterationRun run(job);
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.job.SpringNodes.Constants[1][2], 1.0e3);
  EXPECT_EQ(run.job.NodalLoads[0][4], 5.0);
  // The tip on its spring: P / (3 EI / L^3 + k).
  EXPECT_TRUE(Relative(run.D(2, 1), 5.0 / (3 * E * I / 8 + 1.0e3), 1e-9));
}

}  // namespace
}  // namespace quorv::solution_iteration_2d_test
