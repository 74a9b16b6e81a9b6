// Frames with shear walls solved whole: the merged wall meshes in the band
// beside the beams, checked against closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamics/wall_mesh_merge.h"
#include "dynamics/wall_mesher.h"
#include "../engine2d/engine_2d_fixture.h"
#include "../jobfile/job_file_2d_full_support.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/plastic_hinges_2d.h"
#include "engine2d/wall_assembly_2d.h"

namespace quorv::wall_engine_test {
namespace {

constexpr double kFree = 1.1e28;

// A wall through the four frame nodes 1..4 (counterclockwise from the
// bottom left) of a B x H rectangle.
struct WallJob {
  FrameBuilder2D frame;
  std::int32_t n[5] = {};
  WallJob(double b, double h) {
    n[1] = frame.Node(0, 0);
    n[2] = frame.Node(b, 0);
    n[3] = frame.Node(b, h);
    n[4] = frame.Node(0, h);
  }
  Job Build(int coarseness, std::vector<std::array<double, 2>> sides, bool planeStress = true,
            double t = 0.2, double e = 3e7, double nu = 0.2) {
    Job job = frame.Build();
    job.ShearWallCount = 1;
    job.CalculateShearWalls = true;
    job.WallPlaneStress = planeStress;
    job.WallOutlines = {{5, {n[1], n[2], n[3], n[4], n[1]}}};
    job.WallHoles = {{}};
    job.WallMeshCoarseness = {coarseness};
    job.WallMeshToBeams = {true};
    job.WallProperties = {{t, e, nu, 0.0}};
    TypePlotDriehoekenMesh mesh;
    mesh.SegmentSupports = sides;
    job.WallMeshes = {mesh};
    RecordingUserInterface ui;
    EXPECT_EQ(ProgramWallMesher().GenerateWallMesh(job, 1, ui), WallMeshOutcome::Meshed);
    EXPECT_TRUE(RenumberWallMeshNodes(job, ui));
    return job;
  }
};

TEST(WallEngine2D, UniformStrainIsExact) {
  const double delta = 1e-3, nu = 0.2;
  for (bool planeStress : {true, false}) {
    WallJob w(2, 4);
    // Bottom DY = 0, top DY = delta, left DX = 0; the right side free.
    EngineRun2D run(w.Build(4, {{kFree, 0.0}, {kFree, kFree}, {kFree, delta}, {0.0, kFree}}, planeStress));
    ASSERT_TRUE(run.RunWithLoads()) << (run.ui.events.empty() ? "" : run.ui.events[0].text);
    const double lateral = planeStress ? nu : nu / (1 - nu);
    for (std::int32_t node = 1; node <= run.job.WallNodeCount; ++node) {
      const auto& c = run.job.NodeCoords[static_cast<std::size_t>(node - 1)];
      EXPECT_NEAR(run.D(node, 1), delta * c[1] / 4, 1e-9 * delta) << node;
      EXPECT_NEAR(run.D(node, 0), -lateral * delta * c[0] / 4, 1e-9 * delta) << node;
      EXPECT_EQ(run.D(node, 2), 0.0) << "a node without beams keeps its rotation";
    }
  }
}

TEST(WallEngine2D, DeepCantileverMatchesTimoshenko) {
  const double b = 1.0, h = 8.0, t = 0.2, e = 3e7, nu = 0.2, p = 10.0;
  WallJob w(b, h);
  w.frame.NodalLoad(1, w.n[3], p / 2, 0, 0);
  w.frame.NodalLoad(1, w.n[4], p / 2, 0, 0);
  EngineRun2D run(w.Build(11, {{0.0, 0.0}, {kFree, kFree}, {kFree, kFree}, {kFree, kFree}}, true, t, e, nu));
  ASSERT_TRUE(run.RunWithLoads());
  const double inertia = t * b * b * b / 12, area = t * b, g = e / (2 * (1 + nu));
  const double expected = p * h * h * h / (3 * e * inertia) + p * h / (5.0 / 6.0 * g * area);
  const double top = 0.5 * (run.D(w.n[3], 0) + run.D(w.n[4], 0));
  EXPECT_TRUE(Relative(top, expected, 0.02));
}

// Held only at its two base corners: the walls' forces at the frame nodes
// carry the reactions, which the report's support and equilibrium sums read.
TEST(WallEngine2D, WallForcesAtFrameNodesBalanceTheLoad) {
  const double b = 1.0, h = 8.0, p = 10.0;
  WallJob w(b, h);
  w.frame.Pin(w.n[1]);
  w.frame.Pin(w.n[2]);
  w.frame.NodalLoad(1, w.n[3], p / 2, 0, 0);
  w.frame.NodalLoad(1, w.n[4], p / 2, 0, 0);
  EngineRun2D run(w.Build(6, std::vector<std::array<double, 2>>(4, {kFree, kFree})));
  ASSERT_TRUE(run.RunWithLoads());
  const auto f = WallForcesAtFrameNodes2D(run.job, run.state.results, 0);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_NEAR(f[0][0] + f[1][0], -p, 1e-9 * p);
  // The overturning couple: the left corner pulled down, the right pushed up.
  EXPECT_NEAR(f[0][1], -p * h / b, 1e-9 * p * h / b);
  EXPECT_NEAR(f[1][1], p * h / b, 1e-9 * p * h / b);
  // At the loaded free corners the wall takes exactly the loads.
  EXPECT_NEAR(f[2][0] + f[3][0], p, 1e-9 * p);
  EXPECT_NEAR(f[2][1], 0.0, 1e-9 * p);
  EXPECT_NEAR(f[3][1], 0.0, 1e-9 * p);
}

// A tall wall's band follows its width: the order starts at one end of the
// wall, not in its middle. A frame whose beams only the wall joins is no
// reason for the frame-only renumbering's warning.
TEST(WallEngine2D, BandFollowsTheWidthOfATallWallWithoutAWarning) {
  WallJob w(1.0, 8.0);
  const auto base = w.frame.Node(-1.0, 0.0);
  w.frame.Beam(base, w.n[1]);
  w.frame.Beam(w.n[3], w.n[4]);
  w.frame.Fix(base);
  w.frame.NodalLoad(1, w.n[3], 10, 0, 0);
  EngineRun2D run(
      w.Build(11, {{0.0, 0.0}, {kFree, kFree}, {kFree, kFree}, {kFree, kFree}}), true);
  ASSERT_TRUE(run.RunWithLoads());
  for (const auto& e : run.ui.events) {
    EXPECT_NE(e.textNo, 1882) << e.text;
    EXPECT_NE(e.textNo, 4447) << e.text;
  }
  const std::int32_t nodes = run.job.WallNodeCount;
  ASSERT_GT(nodes, 1000);
  // About 17 nodes across the wall, each triangle spanning two or three
  // levels of the walk: a band of a few levels, far below the node count.
  EXPECT_LT(run.state.results.Engine2D.MaxDiff, nodes / 10) << nodes;
}

TEST(WallEngine2D, NumberingDoesNotChangeTheSolution) {
  // A portal whose opening a wall fills; loaded sideways at the top.
  auto solve = [](bool optimise) {
    WallJob w(3, 3);
    const auto n5 = w.frame.Node(0, -3), n6 = w.frame.Node(3, -3);
    w.frame.Beam(n5, w.n[1]);
    w.frame.Beam(n6, w.n[2]);
    w.frame.Beam(w.n[4], w.n[3]);
    w.frame.Fix(n5);
    w.frame.Fix(n6);
    w.frame.NodalLoad(1, w.n[4], 50, 0, 0);
    // A load on the top beam: its end loads reach frame nodes that the
    // optimised order places among the wall's nodes.
    w.frame.DistributedLoad(1, 3, -20.0, -20.0, 90.0);
    Job job = w.Build(5, std::vector<std::array<double, 2>>(4, {kFree, kFree}));
    // Combination 1 is twice case 1.
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    job.CombinationSizes[0] = 1;
    job.CombinationCases[0] = {1};
    job.CombinationFactors[0] = {2.0};
    EngineRun2D run(job, optimise);
    EXPECT_TRUE(run.RunWithLoads());
    std::vector<double> d;
    for (std::int32_t node = 1; node <= run.job.WallNodeCount; ++node)
      for (int k = 0; k < 3; ++k) d.push_back(run.D(node, k));
    FormCombination2D(run.job, run.state.results, 1);
    for (std::int32_t node = 1; node <= run.job.WallNodeCount; ++node)
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(run.D(node, k, run.job.BaseCaseCount), 2.0 * run.D(node, k), 1e-12 + 1e-9 * std::abs(run.D(node, k)))
            << "combination at node " << node;
    return d;
  };
  const std::vector<double> a = solve(true), b = solve(false);
  ASSERT_EQ(a.size(), b.size());
  double largest = 0;
  for (double v : a) largest = std::max(largest, std::abs(v));
  ASSERT_GT(largest, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9 * largest) << i;
}

}  // namespace
}  // namespace quorv::wall_engine_test

namespace quorv::wall_engine_test {
namespace {

// A wall job through its file: the reader meshes the walls again, writing
// the job back gives the same bytes (meshes are not stored), and the job as
// read solves like the one built.
TEST(WallEngine2D, JobFileRoundTripMeshesAndSolves) {
  const double b = 1.0, h = 8.0, t = 0.2, e = 3e7, nu = 0.2, p = 10.0;
  WallJob w(b, h);
  TSection2D light;
  light.A = 1e-6;
  light.I = 1e-10;
  w.frame.Beam(w.n[4], w.n[3], light);
  w.frame.NodalLoad(1, w.n[3], p / 2, 0, 0);
  w.frame.NodalLoad(1, w.n[4], p / 2, 0, 0);
  Job job = w.frame.Build();
  job.ShearWallCount = 1;
  job.CalculateShearWalls = true;
  job.WallPlaneStress = true;
  job.WallOutlines = {{5, {w.n[1], w.n[2], w.n[3], w.n[4], w.n[1]}}};
  job.WallHoles = {{}};
  job.WallMeshCoarseness = {11};
  job.WallMeshToBeams = {true};
  job.WallProperties = {{t, e, nu, 0.0}};
  TypePlotDriehoekenMesh supports;
  supports.SegmentSupports = {{0.0, 0.0}, {kFree, kFree}, {kFree, kFree}, {kFree, kFree}};
  job.WallMeshes = {supports};

  testing::ReadEnvironment env;
  ProgramState state;
  const std::string written = env.WriteAndReadBack(job, state);
  testing::ReadResult read = env.ReadBytes(written, ProgramWallMesher());
  ASSERT_TRUE(read.status.done()) << read.status.message;
  EXPECT_TRUE(read.job.WallMeshesGenerated);
  ASSERT_EQ(read.job.WallMeshes.size(), 1u);
  EXPECT_GT(read.job.WallMeshes[0].TriangleCount, 0);
  Job again = read.job;
  EXPECT_EQ(env.WriteAndReadBack(again, read.state), written);

  Job calc = read.job;
  RecordingUserInterface ui;
  ASSERT_TRUE(RenumberWallMeshNodes(calc, ui));
  EXPECT_GT(calc.BeamCount, 1) << "the top beam is split at the wall's nodes";
  EngineRun2D run(calc);
  ASSERT_TRUE(run.RunWithLoads());
  const double inertia = t * b * b * b / 12, area = t * b, g = e / (2 * (1 + nu));
  const double expected = p * h * h * h / (3 * e * inertia) + p * h / (5.0 / 6.0 * g * area);
  EXPECT_TRUE(Relative(0.5 * (run.D(w.n[3], 0) + run.D(w.n[4], 0)), expected, 0.02));
}

}  // namespace
}  // namespace quorv::wall_engine_test

namespace quorv::wall_engine_test {
namespace {

// A plastic hinge found inside a beam adds a frame node: the walls' own
// nodes move up behind it with their coordinates, and the wall solves as
// before (uniform strain, exact).
TEST(WallEngine2D, HingeNodeInsideABeamKeepsTheWallNodes) {
  const double delta = 1e-3, nu = 0.2;
  WallJob w(2, 4);
  // A beam apart from the wall, fixed and pinned, to receive the hinge.
  const auto a = w.frame.Node(5, 0), b = w.frame.Node(7, 0);
  const auto beam = w.frame.Beam(a, b);
  w.frame.Fix(a);
  w.frame.Pin(b);
  EngineRun2D first(w.Build(4, {{kFree, 0.0}, {kFree, kFree}, {kFree, delta}, {0.0, kFree}}));
  ASSERT_TRUE(first.RunWithLoads());
  Job job = first.job;
  auto wallPoints = [](const Job& j) {
    std::vector<std::array<double, 2>> points;
    for (const auto& row : j.WallNodesTotal[0].TriangleNodes)
      for (auto n : row) points.push_back({j.NodeCoords[static_cast<std::size_t>(n)][0],
                                           j.NodeCoords[static_cast<std::size_t>(n)][1]});
    return points;
  };
  const auto before = wallPoints(job);
  const std::int32_t nodes = job.NodeCount, wallNodes = job.WallNodeCount;
  job.PlasticHinges = true;
  job.FailureBaseCase = 1;
  ASSERT_TRUE(InsertHingeNodes2D(job, first.state, {{beam, 1.0, 10.0}}));
  EXPECT_EQ(job.NodeCount, nodes + 1);
  EXPECT_EQ(job.WallNodeCount, wallNodes + 1);
  EXPECT_EQ(job.NodeCoords[static_cast<std::size_t>(nodes)][0], 6.0);
  EXPECT_EQ(wallPoints(job), before);

  // Solved once more as it now stands, no further hinges.
  job.PlasticHinges = false;
  EngineRun2D run(job);
  ASSERT_TRUE(run.RunWithLoads());
  for (std::int32_t node = 1; node <= run.job.WallNodeCount; ++node) {
    if (node >= a && node <= nodes + 1) continue;  // the beam's nodes
    const auto& c = run.job.NodeCoords[static_cast<std::size_t>(node - 1)];
    EXPECT_NEAR(run.D(node, 1), delta * c[1] / 4, 1e-9 * delta) << node;
    EXPECT_NEAR(run.D(node, 0), -nu * delta * c[0] / 4, 1e-9 * delta) << node;
  }
}

}  // namespace
}  // namespace quorv::wall_engine_test
