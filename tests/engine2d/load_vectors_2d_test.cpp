// The load vectors of whole jobs: where nodal loads, self weight and beam
// loads land, what is skipped, and how roll supports and eccentric
// connections turn and move the end loads.
#include "engine2d/load_vectors_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine2d/equivalent_end_loads_2d.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"

namespace quorv::load_vectors_2d_test {
namespace {

struct LoadRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  explicit LoadRun(const Job& j) : job(j) { state.LogToProgressWindow = false; }

  void Allocate() { AllocNodeResultSets(job, state.results, ui); }
  void Build(bool log = false) { ASSERT_TRUE(BuildLoadVectors2D(job, state, ui, log)); }

  // Node-vector entry k (0 X, 1 Y, 2 moment) of `node` in base case c.
  double Node(std::int32_t node, int k, std::int32_t c = 0) {
    const std::int32_t p = state.results.Engine2D.Renumbering.Order.PositionOf(node);
    EXPECT_GE(p, 1);
    return GetNodeResult(job, state.results, c, 3 * (p - 1) + k);
  }
  double Beam(std::int32_t beam, int comp, std::int32_t c = 0) {
    return GetBeamResult(job, state.results, c, beam - 1, comp);
  }
  double BeamEcc(std::int32_t beam, int comp, std::int32_t c = 0) {
    return GetBeamResultEcc(job, state.results, c, beam - 1, comp);
  }
};

const TSection2D Steel{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 7850.0};

TEST(LoadVectors2D, NodalLoadsAreSetAtTheNodeOrderPositions) {
  FrameBuilder2D f(2);
  for (int i = 0; i < 4; ++i) f.Node(4.0 * i, 0.0);
  for (int i = 1; i <= 3; ++i) f.Beam(i, i + 1, Steel);
  f.NodalLoad(1, 2, 1.0, 2.0, 3.0);
  f.NodalLoad(1, 4, 4.0, 5.0, 6.0);
  f.PointLoad(2, 3, 2.0, 10.0, 90.0);
  // Moment loads at midspan of beam 1: a plastic one taken as stored.
  f.MomentLoad(2, 1, 2.0, 4.0, true);
  f.MomentLoad(2, 1, 2.0, 4.0);
  Job job = f.Build();
  ShuffleNodeNumbers2D(job, 7);
  job.NonLinearFactor = 1.5;
  // The nodal moment at (old) node 2 is a plastic moment: taken as stored.
  const std::int32_t n2 = job.BeamNodes[0][1], n4 = job.BeamNodes[2][1];
  const std::int32_t n1 = job.BeamNodes[0][0];
  job.NodalLoadsPresent[0][3 * (n2 - 1) + 2] = true;
  LoadRun run(job);
  run.Allocate();
  // Whatever the vectors held before: nodal loads are set, and a case
  // without nodal loads keeps its entries.
  std::fill(run.state.results.NodeVectors.begin() + 1, run.state.results.NodeVectors.end(), 99.0);
  run.Build();
  EXPECT_DOUBLE_EQ(run.Node(n2, 0), 1.5);
  EXPECT_DOUBLE_EQ(run.Node(n2, 1), 3.0);
  EXPECT_DOUBLE_EQ(run.Node(n2, 2), 3.0);
  EXPECT_DOUBLE_EQ(run.Node(n4, 0), 6.0);
  EXPECT_DOUBLE_EQ(run.Node(n4, 1), 7.5);
  EXPECT_DOUBLE_EQ(run.Node(n4, 2), 9.0);
  EXPECT_DOUBLE_EQ(run.Node(n1, 1), 0.0);
  EXPECT_DOUBLE_EQ(run.Node(n1, 0, 1), 99.0);
  // Case 2: beam 3 carries 1.5 x 10 at midspan, half to each end.
  EXPECT_DOUBLE_EQ(run.Node(n4, 1, 1), 99.0 + 7.5);
  EXPECT_DOUBLE_EQ(run.Beam(3, 1, 1), 7.5);
  // M_I = -M/4 of each: (4 + 1.5 x 4) / 4.
  EXPECT_DOUBLE_EQ(run.Beam(1, 2, 1), -(4.0 + 6.0) / 4);
}

TEST(LoadVectors2D, SelfWeightOnlyInCaseOneAndNotOnFoundationBeams) {
  FrameBuilder2D f(2);
  for (int i = 0; i < 4; ++i) f.Node(4.0 * i, 0.0);
  for (int i = 1; i <= 3; ++i) f.Beam(i, i + 1, Steel);
  f.Foundation(2, 5000.0);
  f.DistributedLoad(1, 2, 3.0, 3.0, 270.0);
  f.PointLoad(1, 3, 2.0, 10.0, 270.0);
  Job job = f.Build();
  job.SelfWeight = true;
  job.GravityAngle = 270.0;
  job.NonLinearFactor = 1.5;
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[2].IsThread = true;
  LoadRun run(job);
  run.Allocate();
  run.Build(true);
  // kN,m: density x area x g / 1000 per metre, times the load factor.
  const double q = 1.5 * 7850.0 * 1e-2 * 9.80665 * 1e-3, L = 4.0;
  for (const std::int32_t beam : {1, 3}) {
    EXPECT_NEAR(run.Beam(beam, 1), -q * L / 2, 1e-12);
    EXPECT_NEAR(run.Beam(beam, 2), -q * L * L / 12, 1e-12);
    EXPECT_NEAR(run.Beam(beam, 4), -q * L / 2, 1e-12);
  }
  for (int comp = 0; comp < 6; ++comp) {
    // The foundation element carries the self weight and loads of beam 2.
    EXPECT_EQ(run.Beam(2, comp), 0.0);
    for (std::int32_t beam = 1; beam <= 3; ++beam) EXPECT_EQ(run.Beam(beam, comp, 1), 0.0);
  }
  ASSERT_GE(run.ui.log.size(), 2u);
  EXPECT_EQ(run.ui.log[run.ui.log.size() - 2], Text(2203));
  EXPECT_EQ(run.ui.log.back(), Text(2204));

  LoadRun without(job);
  without.job.SelfWeight = false;
  without.Allocate();
  without.Build(true);
  EXPECT_EQ(std::count(without.ui.log.begin(), without.ui.log.end(), Text(2203)), 0);
  EXPECT_EQ(without.ui.log.back(), Text(2204));
}

TEST(LoadVectors2D, RollSupportTurnsAndEccentricityMovesTheEndLoads) {
  const double P = 10.0, a = 1.3, L = 4.0;
  // Rigid-end values of P at a (textbook), across and along the beam.
  const double VJ = P * (3 * a * a / (L * L) - 2 * a * a * a / (L * L * L));
  const double NJ = P * a / L;
  {
    FrameBuilder2D f;
    f.Node(0.0, 0.0);
    f.Node(L, 0.0);
    f.Beam(1, 2, Steel);
    f.Roll(2, 0.0);
    f.PointLoad(1, 1, a, P, 90.0);
    f.PointLoad(1, 1, a, P, 0.0);
    LoadRun run(f.Build());
    run.Allocate();
    run.Build();
    // Roll angle 0 (theta = 90 degrees): (N, V) becomes (V, -N).
    EXPECT_NEAR(run.Beam(1, 3), VJ, 1e-12);
    EXPECT_NEAR(run.Beam(1, 4), -NJ, 1e-12);
    EXPECT_NEAR(run.Node(2, 0), VJ, 1e-12);
    EXPECT_NEAR(run.Node(2, 1), -NJ, 1e-12);
    // End I is not turned.
    EXPECT_NEAR(run.Beam(1, 0), P - NJ, 1e-12);
  }
  {
    FrameBuilder2D f;
    f.Node(0.0, 0.0);
    f.Node(L, 0.0);
    f.Beam(1, 2, Steel);
    f.Eccentric(1, 0.0, 0.5, 0.0, 0.5);
    f.PointLoad(1, 1, a, P, 45.0);
    Job job = f.Build();
    job.EccentricConnectionsPresent = true;
    LoadRun run(job);
    run.Allocate();
    run.Build();
    const double c = std::cos(std::numbers::pi / 4);
    const double MJ = -P * c * a * a * (L - a) / (L * L);
    const double XJ = P * c * a / L, YJ = P * c * VJ / P;
    EXPECT_NEAR(run.Beam(1, 3), XJ, 1e-12);
    EXPECT_NEAR(run.Beam(1, 4), YJ, 1e-12);
    // M + Y dX - X dY at the node; the beam's own end keeps M.
    EXPECT_NEAR(run.Beam(1, 5), MJ - XJ * 0.5, 1e-12);
    EXPECT_NEAR(run.Node(2, 2), MJ - XJ * 0.5, 1e-12);
    EXPECT_NEAR(run.BeamEcc(1, 5), MJ, 1e-12);
    EXPECT_NEAR(
        GetNodeResultEcc(run.job, run.state.results, 0,
                         3 * (run.state.results.Engine2D.Renumbering.Order.PositionOf(2) - 1) + 2),
        MJ, 1e-12);
  }
}

TEST(LoadVectors2D, SelfWeightUnitFactorsFollowTheUnitSystem) {
  // Density in kg/m3 (SI) or per cubic inch (imperial); the factor gives
  // the weight per unit length in the job's force and length units.
  struct Row {
    bool si;
    std::uint8_t unit;
    double factor;
  };
  const Row rows[] = {{true, 1, 0.001},   {true, 2, 1e-12},   {true, 3, 1.0},      {true, 4, 1e-9},
                      {false, 1, 1.0},    {false, 2, 1728.0}, {false, 3, 46656.0}, {false, 4, 1.0},
                      {false, 5, 1728.0}, {false, 6, 46656.0}};
  for (const Row& row : rows) {
    TUnitSystem units;
    units.ISO_units = row.si;
    units.UnitNo = row.unit;
    EXPECT_EQ(SelfWeightUnitFactor(units), row.factor) << row.si << " " << int(row.unit);
  }
}

TEST(LoadVectors2D, EccentricEndsMoveTheNodeMomentsAndLoadFactorScalesTemperature) {
  // Offsets at both ends in X and Y: the beam runs from (0.3, 0.5) to
  // (3.8, 0.5), L = 3.5, and the loads are measured from its own end I.
  const double P = 10.0, a = 1.2, L = 3.5, b = L - a;
  FrameBuilder2D f(2);
  f.Node(0.0, 0.0);
  f.Node(4.0, 0.0);
  f.Beam(1, 2, Steel);
  f.Eccentric(1, 0.3, 0.5, -0.2, 0.5);
  f.PointLoad(1, 1, a, P, 45.0);
  f.TemperatureLoad(2, 1, 20.0, 6.0, 1.2);
  Job job = f.Build();
  job.EccentricConnectionsPresent = true;
  job.NonLinearFactor = 1.5;
  LoadRun run(job);
  run.Allocate();
  run.Build();
  // Textbook fixed-end values of the load's two components, P' = 1.5 P cos 45.
  const double p = 1.5 * P * std::cos(std::numbers::pi / 4), xi = a / L;
  const double XI = p * b / L, YI = p * (1 - 3 * xi * xi + 2 * xi * xi * xi),
               MI = p * a * b * b / (L * L);
  const double XJ = p * a / L, YJ = p - YI, MJ = -p * a * a * b / (L * L);
  const std::int32_t pI = run.state.results.Engine2D.Renumbering.Order.PositionOf(1);
  const std::int32_t pJ = run.state.results.Engine2D.Renumbering.Order.PositionOf(2);
  // The node moment is M + Y dX - X dY; the eccentric set keeps M.
  EXPECT_NEAR(run.Node(1, 2), MI + YI * 0.3 - XI * 0.5, 1e-12);
  EXPECT_NEAR(run.Node(2, 2), MJ + YJ * -0.2 - XJ * 0.5, 1e-12);
  EXPECT_NEAR(run.Beam(1, 2), MI + YI * 0.3 - XI * 0.5, 1e-12);
  EXPECT_NEAR(run.BeamEcc(1, 2), MI, 1e-12);
  EXPECT_NEAR(run.BeamEcc(1, 5), MJ, 1e-12);
  EXPECT_NEAR(GetNodeResultEcc(run.job, run.state.results, 0, 3 * (pI - 1) + 2), MI, 1e-12);
  EXPECT_NEAR(GetNodeResultEcc(run.job, run.state.results, 0, 3 * (pJ - 1) + 1), YJ, 1e-12);

  // Case 2: the load factor scales T and g, not the expansion coefficient:
  // N_I = -E'A alpha 1.5 T, M_I = -E'I alpha 1.5 g.
  const double alpha = 1.2e-5;
  EXPECT_NEAR(run.BeamEcc(1, 0, 1), -Steel.E * Steel.A * alpha * 30.0, 1e-9);
  EXPECT_NEAR(run.BeamEcc(1, 2, 1), -Steel.E * Steel.I * alpha * 9.0, 1e-9);
  EXPECT_NEAR(run.BeamEcc(1, 5, 1), Steel.E * Steel.I * alpha * 9.0, 1e-9);
  // The listing for other solvers carries the offsets.
  EXPECT_NE(DescribeFrame2D(job).find("\neccentric 1 "), std::string::npos);
}

TEST(LoadVectors2D, ArbitraryLoadIsItsSegmentsAsBlocks) {
  FrameBuilder2D f(3);
  f.Node(0.0, 0.0);
  f.Node(4.0, 0.0);
  f.Node(8.0, 0.0);
  f.Beam(1, 2, Steel);
  f.Beam(2, 3, Steel);
  // A spring at I: the segments go through the summation.
  f.EndI(1, 5000.0);
  f.ArbitraryLoad(1, 1, 270.0, {{0.0, 2.0}, {3.0, 2.0}, {4.0, 0.0}});
  f.BlockLoad(2, 1, 0.0, 2.0, 3.0, 2.0, 270.0);
  f.BlockLoad(2, 1, 3.0, 2.0, 4.0, 0.0, 270.0);
  f.ArbitraryLoad(3, 1, 270.0, {{1.0, 5.0}});
  Job job = f.Build();
  // Rows for fewer beams than the job has are sized first, keeping theirs.
  job.ArbitraryLoads.Points[0].resize(1);
  job.ArbitraryLoads.Global[0].resize(1);
  LoadRun run(job);
  run.Allocate();
  run.Build();
  EXPECT_EQ(run.job.ArbitraryLoads.Points[0].size(), 2u);
  for (int comp = 0; comp < 6; ++comp) {
    EXPECT_NEAR(run.Beam(1, comp, 0), run.Beam(1, comp, 1), 1e-12) << comp;
    EXPECT_EQ(run.Beam(1, comp, 2), 0.0) << comp;
    EXPECT_EQ(run.Beam(2, comp, 0), 0.0) << comp;
  }
  EXPECT_NEAR(run.Beam(1, 1) + run.Beam(1, 4), -(2.0 * 3.0 + 1.0), 1e-12);
  // The listing for other solvers carries the loads.
  const std::string listing = DescribeFrame2D(job);
  EXPECT_NE(listing.find("\narbitrary 1 1 "), std::string::npos) << listing;
  EXPECT_NE(listing.find("\nblock 2 1 "), std::string::npos) << listing;
}

TEST(LoadVectors2D, LoadsOnMissingOrEmptyBeamsAddNothing) {
  FrameBuilder2D f;
  f.Node(0.0, 0.0);
  f.Node(4.0, 0.0);
  f.Node(4.0, 0.0);
  f.Beam(1, 2, Steel);
  f.Beam(2, 3, Steel);  // zero length
  f.PointLoad(1, 0, 1.0, 10.0, 90.0);
  f.PointLoad(1, 3, 1.0, 10.0, 90.0);
  f.MomentLoad(1, 0, 1.0, 5.0);
  f.DistributedLoad(1, 2, 3.0, 3.0, 270.0);
  f.TriangularLoad(1, 2, 0.0, 3.0, 270.0);
  LoadRun run(f.Build());
  run.Allocate();
  run.Build();
  for (double v : run.state.results.NodeVectors) EXPECT_EQ(v, 0.0);
  for (double v : run.state.results.BeamEndForces) EXPECT_EQ(v, 0.0);
}

TEST(LoadVectors2D, InfluenceLineJobOnlyRenewsTheEndForceSets) {
  FrameBuilder2D f;
  f.Node(0.0, 0.0);
  f.Node(4.0, 0.0);
  f.Beam(1, 2, Steel);
  f.NodalLoad(1, 2, 1.0, 1.0, 1.0);
  f.DistributedLoad(1, 1, 3.0, 3.0, 270.0);
  Job job = f.Build();
  job.InfluenceLineCount = 1;
  LoadRun run(job);
  run.Allocate();
  std::fill(run.state.results.NodeVectors.begin(), run.state.results.NodeVectors.end(), 5.0);
  std::fill(run.state.results.BeamEndForces.begin(), run.state.results.BeamEndForces.end(), 5.0);
  run.Build();
  for (double v : run.state.results.NodeVectors) EXPECT_EQ(v, 5.0);
  for (double v : run.state.results.BeamEndForces) EXPECT_EQ(v, 0.0);
}

}  // namespace
}  // namespace quorv::load_vectors_2d_test
