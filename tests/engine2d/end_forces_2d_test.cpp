// Whole linear frames through load vectors, solution and end forces,
// checked against closed-form results; then the end-force store and the
// load combinations.
#include "engine2d/end_forces_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine2d/calculate_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv::end_forces_2d_test {
namespace {

// A job computed as the run control computes it, with the silent results
// as the results stage.
struct FrameRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  explicit FrameRun(const Job& j) : job(j) { state.LogToProgressWindow = false; }

  TEngineState2D& engine() { return state.results.Engine2D; }

  bool Run() {
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return false;
    ResultStages2D stages;
    stages.WriteResults2D = ComputeResultsSilent2D;
    std::string output;
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false, stages);
    return !failed;
  }
  // Displacement k of `node` in case slot c.
  double D(std::int32_t node, int k, std::int32_t c = 0) {
    const std::int32_t p = engine().Renumbering.Order.PositionOf(node);
    return engine().Displacements2D[c][3 * (p - 1) + k];
  }
  // Stored local end force k (N, V, M at I, then at J) of `beam` in base case c.
  double Store(std::int32_t beam, int k, std::int32_t c = 0) {
    return GetSystemValue(state.results, (std::int64_t{c} * job.BeamCount + beam - 1) * 6 + k);
  }
  // Global end force of the plain set.
  double F(std::int32_t beam, int comp, std::int32_t c = 0) {
    return GetBeamResult(job, state.results, c, beam - 1, comp);
  }
  double FEcc(std::int32_t beam, int comp, std::int32_t c = 0) {
    return GetBeamResultEcc(job, state.results, c, beam - 1, comp);
  }
};

const double E = 2.1e8, I = 2e-4, A = 1e-2;
const TSection2D Steel{E, A, I};

TEST(EndForces2D, BeamsUnderUniformLoadGiveTheClosedForms) {
  const double q = 10.0, L = 6.0;
  {
    // Fixed-fixed, midspan node.
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L / 2, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel), f.Beam(2, 3, Steel);
    f.Fix(1), f.Fix(3);
    f.DistributedLoad(1, 1, q, q, 270.0);
    f.DistributedLoad(1, 2, q, q, 270.0);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    // Hogging at the walls (counter-clockwise on the beam at I), sagging at midspan.
    EXPECT_NEAR(run.Store(1, 2), q * L * L / 12, 1e-9);
    EXPECT_NEAR(run.Store(1, 5), q * L * L / 24, 1e-9);
    EXPECT_NEAR(run.Store(2, 5), -q * L * L / 12, 1e-9);
    EXPECT_NEAR(run.D(2, 1), -q * std::pow(L, 4) / (384 * E * I), 1e-12);
  }
  {
    // Propped cantilever.
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Fix(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
    f.DistributedLoad(1, 1, q, q, 270.0);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.F(1, 4), 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(run.F(1, 1), 5 * q * L / 8, 1e-9);
  }
  {
    // Fixed nodes, the beam hinged at I: a propped cantilever again.
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Hinge(1, 1);
    f.Fix(1), f.Fix(2);
    f.DistributedLoad(1, 1, q, q, 270.0);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.Store(1, 2), 0.0, 1e-9);
    EXPECT_NEAR(run.Store(1, 5), -q * L * L / 8, 1e-9);
    EXPECT_NEAR(run.Store(1, 1), 3 * q * L / 8, 1e-9);
  }
  {
    // Two equal spans.
    Job job = ContinuousBeam2D(2, L);
    FrameBuilder2D f;
    f.job() = job;
    f.DistributedLoad(1, 1, q, q, 270.0);
    f.DistributedLoad(1, 2, q, q, 270.0);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.Store(1, 5), -q * L * L / 8, 1e-9);
    EXPECT_NEAR(run.F(1, 1), 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(run.F(1, 4) + run.F(2, 1), 10 * q * L / 8, 1e-9);
    EXPECT_NEAR(run.F(2, 4), 3 * q * L / 8, 1e-9);
  }
}

TEST(EndForces2D, CantileverOnARotationalSpring) {
  // The spring at the root turns the whole beam by M / k: the end loads of
  // the spring-connected beam must fit its stiffness for the tip to follow.
  const double L = 4.0, k = 5000.0, P = 10.0, a = 1.3, q = 3.0, EI = E * I;
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.EndI(1, k);
  f.Fix(1);
  f.PointLoad(1, 1, a, P, 270.0);
  f.DistributedLoad(2, 1, q, q, 270.0);
  FrameRun run(f.Build());
  ASSERT_TRUE(run.Run());
  const double point = P * a * a * a / (3 * EI) + P * a * a * (L - a) / (2 * EI) + P * a / k * L;
  EXPECT_NEAR(run.D(2, 1, 0), -point, 1e-9 * point);
  EXPECT_NEAR(run.Store(1, 2, 0), P * a, 1e-9);
  // The distributed load through the 100-segment summation.
  const double uniform = q * L * L * L * L / (8 * EI) + q * L * L / 2 / k * L;
  EXPECT_NEAR(run.D(2, 1, 1), -uniform, 1e-4 * uniform);
  EXPECT_NEAR(run.Store(1, 2, 1), q * L * L / 2, 1e-9);
}

TEST(EndForces2D, PortalFrameUnderBeamLoad) {
  // Columns I1, beam I2, axially stiff; k = I2 h / (I1 l).
  const double h = 4.0, l = 8.0, q = 12.0, I1 = 2e-4, I2 = 5e-4;
  const double k = I2 * h / (I1 * l);
  for (const bool fixedBase : {true, false}) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(0, h), f.Node(l, h), f.Node(l, 0);
    f.Beam(1, 2, {E, 1e3, I1}), f.Beam(2, 3, {E, 1e3, I2}), f.Beam(3, 4, {E, 1e3, I1});
    if (fixedBase) {
      f.Fix(1), f.Fix(4);
    } else {
      f.Pin(1), f.Pin(4);
    }
    f.DistributedLoad(1, 2, q, q, 270.0);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    const double corner = fixedBase ? q * l * l / (6 * (k + 2)) : q * l * l / (4 * (2 * k + 3));
    EXPECT_NEAR(std::abs(run.Store(2, 2)), corner, 1e-6 * corner);
    EXPECT_NEAR(std::abs(run.Store(2, 5)), corner, 1e-6 * corner);
    if (fixedBase) {
      EXPECT_NEAR(std::abs(run.Store(1, 2)), corner / 2, 1e-6 * corner);
    }
    // A column's N is along it (I at the base towards J at the top): in
    // compression, tension -N at I is negative.
    EXPECT_NEAR(run.Store(1, 0), q * l / 2, 1e-6 * q * l);
  }
}

TEST(EndForces2D, TemperatureLoadsOnWholeBeams) {
  const double L = 5.0, coefficient = 1.2, alpha = 1.2e-5, g = 20.0, T = 30.0;
  auto beam = [&](bool midspanNode) {
    FrameBuilder2D f;
    f.Node(0, 0);
    if (midspanNode) f.Node(L / 2, 0);
    f.Node(L, 0);
    for (std::int32_t b = 1; b < f.job().NodeCount; ++b) f.Beam(b, b + 1, Steel);
    return f;
  };
  {
    FrameBuilder2D f = beam(true);
    f.Pin(1), f.Support(3, FreeMarker, 0.0, FreeMarker);
    f.TemperatureLoad(1, 1, 0.0, g, coefficient);
    f.TemperatureLoad(1, 2, 0.0, g, coefficient);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.D(2, 1), -alpha * g * L * L / 8, 1e-12);
    for (int k : {2, 5}) EXPECT_NEAR(run.Store(1, k), 0.0, 1e-9);
  }
  {
    FrameBuilder2D f = beam(false);
    f.Fix(1);
    f.TemperatureLoad(1, 1, 0.0, g, coefficient);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.D(2, 1), alpha * g * L * L / 2, 1e-12);
  }
  {
    FrameBuilder2D f = beam(true);
    f.Fix(1), f.Fix(3);
    f.TemperatureLoad(1, 1, T, g, coefficient);
    f.TemperatureLoad(1, 2, T, g, coefficient);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.D(2, 0), 0.0, 1e-15);
    EXPECT_NEAR(run.D(2, 1), 0.0, 1e-15);
    EXPECT_NEAR(run.Store(1, 2), E * I * alpha * g, 1e-9);
    EXPECT_NEAR(run.Store(2, 5), -E * I * alpha * g, 1e-9);
    // Compression: tension -N at I is -E A alpha T.
    EXPECT_NEAR(run.Store(1, 0), E * A * alpha * T, 1e-6);
  }
  {
    FrameBuilder2D f = beam(false);
    f.Pin(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
    f.TemperatureLoad(1, 1, T, 0.0, coefficient);
    FrameRun run(f.Build());
    ASSERT_TRUE(run.Run());
    EXPECT_NEAR(run.D(2, 0), alpha * T * L, 1e-12);
    EXPECT_NEAR(run.Store(1, 0), 0.0, 1e-9);
  }
}

// Ten spans, three base cases: distributed loads, a point load, a nodal load.
Job TenSpans() {
  FrameBuilder2D f(3);
  f.job() = ContinuousBeam2D(10, 4.0);
  f.job().BaseCaseCount = 3;
  SetCaseArrayLengths(f.job());
  for (std::int32_t b = 1; b <= 10; ++b) f.DistributedLoad(1, b, 5.0, 5.0, 270.0);
  f.PointLoad(2, 3, 1.5, 20.0, 270.0);
  f.NodalLoad(3, 6, 0.0, -8.0, 2.0);
  return f.Build();
}

TEST(EndForces2D, EndForcesAndStore) {
  FrameRun run(TenSpans());
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.engine().EndForceStoreCount, 180);
  // The store holds the local forces of the plain set (no eccentricity).
  for (std::int32_t c = 0; c < 3; ++c)
    for (std::int32_t b = 1; b <= 10; ++b)
      for (int k = 0; k < 6; ++k) EXPECT_EQ(run.Store(b, k, c), run.F(b, k, c));

  // A second computation on the same build gives the same end forces.
  const TMatrixP first = run.state.results.BeamEndForces;
  for (std::int32_t c = 0; c < 3; ++c) {
    run.job.LoadCaseIndex = c;
    ComputeEndForces2D(run.job, run.state, run.ui, c);
  }
  for (std::int32_t c = 0; c < 3; ++c)
    for (std::int32_t b = 1; b <= 10; ++b)
      for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(run.F(b, k, c), first[1 + k + 6 * (b - 1) + 60 * c]);
}

TEST(EndForces2D, FoundationLoadTermsAreKeptForRepeatedEndForces) {
  // A foundation beam between fixed nodes: its load terms come from the
  // assembly, after the build, and still enter every end-force computation.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(5, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1), f.Fix(2);
  f.Foundation(1, 2000.0);
  f.DistributedLoad(1, 1, 6.0, 6.0, 270.0);
  FrameRun run(f.Build());
  ASSERT_TRUE(run.Run());
  const double first = run.F(1, 1);
  // Nothing moves: the end forces are the kept loads reversed, the ground
  // taking part of the load.
  EXPECT_GT(first, 0.0);
  EXPECT_LT(first, 6.0 * 5.0 / 2);
  EXPECT_DOUBLE_EQ(first, -run.engine().KeptEndLoads[2]);
  run.job.LoadCaseIndex = 0;
  ComputeEndForces2D(run.job, run.state, run.ui, 0);
  EXPECT_DOUBLE_EQ(run.F(1, 1), first);
}

TEST(EndForces2D, FailedFoundationElementStopsTheEndForcesAtOnce) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0), f.Node(8, 0), f.Node(12, 0);
  f.Beam(1, 2, Steel), f.Beam(2, 3, Steel), f.Beam(3, 4, Steel);
  f.Fix(1), f.Fix(4);
  f.Foundation(2, 2000.0);
  for (std::int32_t b = 1; b <= 3; ++b) f.DistributedLoad(1, b, 6.0, 6.0, 270.0);
  FrameRun run(f.Build());
  ASSERT_TRUE(run.Run());
  ASSERT_EQ(run.engine().EndForceStoreCount, 18);
  const double beam1 = run.F(1, 1);
  // The foundation element of beam 2 can no longer be formed (no ground).
  run.job.SpringBeams.Moduli[0][1] = 0.0;
  for (int k = 0; k < 6; ++k) SetBeamResult(run.job, run.state.results, 0, 2, k, 77.0);
  run.ui.events.clear();
  ComputeResultsSilent2D(run.job, run.state, run.ui);
  EXPECT_TRUE(run.engine().ElementFailed);
  // Beam 1 went before it; beam 3 is not touched, and nothing is stored.
  EXPECT_DOUBLE_EQ(run.F(1, 1), beam1);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(run.F(3, k), 77.0);
  EXPECT_EQ(run.engine().EndForceStoreCount, 0);
  ASSERT_FALSE(run.ui.events.empty());
  EXPECT_EQ(run.ui.events.front().textNo, 2407);
  EXPECT_NE(run.ui.events.front().text.find("(1)"), std::string::npos);
  // A failed run stays stopped.
  run.job.SpringBeams.Moduli[0][1] = 2000.0;
  run.job.LoadCaseIndex = 0;
  ComputeEndForces2D(run.job, run.state, run.ui, 0);
  EXPECT_EQ(run.F(3, 0), 77.0);
}

TEST(EndForces2D, UnloadedBeamBetweenFixedNodesHasNoEndForces) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0), f.Node(8, 0);
  f.Beam(1, 2, Steel), f.Beam(2, 3, Steel);
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 2, 6.0, 6.0, 270.0);
  FrameRun run(f.Build());
  ASSERT_TRUE(run.Run());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(run.F(1, k), 0.0);
  EXPECT_NEAR(run.Store(2, 1), 24.0, 1e-9);
}

TEST(EndForces2D, EccentricBeamStoresItsOwnEndForces) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0);
  f.Beam(1, 2, Steel);
  f.Eccentric(1, 0.0, 0.3, 0.0, 0.3);
  f.Fix(1);
  f.PointLoad(1, 1, 4.0, 10.0, 0.0);    // along the beam at its tip
  f.PointLoad(1, 1, 4.0, 10.0, 270.0);  // across it
  Job job = f.Build();
  job.EccentricConnectionsPresent = true;
  FrameRun run(job);
  ASSERT_TRUE(run.Run());
  // At the beam's own end I: M = 10 x 4; at the node 0.3 lower the axial
  // force adds its lever arm: 40 + 10 x 0.3.
  EXPECT_NEAR(run.FEcc(1, 2), 40.0, 1e-9);
  EXPECT_NEAR(run.F(1, 2), 40.0 + 10.0 * 0.3, 1e-9);
  EXPECT_NEAR(run.Store(1, 2), run.FEcc(1, 2), 1e-12);
}

TEST(EndForces2D, CombinationsAddTheirMembersFromZero) {
  Job job = TenSpans();
  job.CombinationCount = 3;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {2}, {1.0});
  SetCombination(job, 2, {3, 1}, {1.0, 2.0});
  SetCombination(job, 3, {2}, {1.0});
  EXPECT_NE(DescribeFrame2D(job).find("\ncombination 2 3 "), std::string::npos);
  FrameRun run(job);
  ASSERT_TRUE(run.Run());
  const std::int32_t slot = 3;
  EXPECT_EQ(run.engine().EndForceStoreCount, 180);
  EXPECT_EQ(run.job.LoadCaseIndex, slot);

  auto expectSlot = [&](auto expected) {
    for (std::int32_t b = 1; b <= 10; ++b)
      for (int k = 0; k < 6; ++k) EXPECT_NEAR(run.F(b, k, slot), expected(b, k), 1e-9);
  };
  // The last combination is the one left: case 2 alone, not added to the others.
  expectSlot([&](std::int32_t b, int k) { return run.F(b, k, 1); });
  for (std::int32_t n = 1; n <= 11; ++n)
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(run.D(n, k, slot), run.D(n, k, 1));

  // Members in stored order, each times its factor.
  FormCombination2D(run.job, run.state.results, 2);
  expectSlot([&](std::int32_t b, int k) { return run.F(b, k, 2) + 2.0 * run.F(b, k, 0); });
  for (std::int32_t n = 1; n <= 11; ++n)
    EXPECT_NEAR(run.D(n, 2, slot), run.D(n, 2, 2) + 2.0 * run.D(n, 2, 0), 1e-15);
}

TEST(EndForces2D, NoCombinationsInNonLinearOrTensionOnlyRuns) {
  const std::function<void(Job&)> kinds[] = {
      [](Job& j) { j.GeomNonLinear = true; },
      [](Job& j) { j.PlasticHinges = true; },
      [](Job& j) {
        j.SpringNodeCount = 1;
        j.SpringNodes.PlasticPresent = true;
      },
      [](Job& j) { j.ThreadBeamsOn = true; },
  };
  Job job = TenSpans();
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1}, {1.0});
  FrameRun run(job);
  ASSERT_TRUE(run.Run());
  const Job linear = run.job;
  ASSERT_NE(run.F(1, 2, 3), 0.0);
  for (const auto& kind : kinds) {
    run.job = linear;
    for (std::int32_t b = 0; b < 10; ++b)
      for (int k = 0; k < 6; ++k) SetBeamResult(run.job, run.state.results, 3, b, k, 0.0);
    kind(run.job);
    ComputeResultsSilent2D(run.job, run.state, run.ui);
    EXPECT_EQ(run.engine().EndForceStoreCount, 180);
    for (std::int32_t b = 1; b <= 10; ++b)
      for (int k = 0; k < 6; ++k) EXPECT_EQ(run.F(b, k, 3), 0.0);
  }
}

TEST(EndForces2D, SwitchedOffTensionOnlyBeamReturnsItsEndLoads) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0);
  f.Beam(1, 2, {E, A, I, 0.0, 0.3, 7850.0});
  f.Fix(1), f.Fix(2);
  Job job = f.Build();
  job.SelfWeight = true;
  job.GravityAngle = 270.0;
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[0].IsThread = true;
  job.BeamProps.ThreadBeams[0].SwitchedOffInCase.assign(1, true);
  FrameRun run(job);
  ASSERT_TRUE(run.Run());
  const double q = 7850.0 * A * 9.80665e-3, L = 4.0;
  const TMatrixP& kept = run.engine().KeptEndLoads;
  EXPECT_NEAR(kept[2], -q * L / 2, 1e-12);
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(run.F(1, k), -kept[1 + k]);
}

TEST(EndForces2D, StoreGrowsOnceToWhatTheCasesNeed) {
  // 200 beams x 20 cases x 6 values pass the smallest band.
  Job job = ContinuousBeam2D(200, 2.0);
  job.BaseCaseCount = 20;
  SetCaseArrayLengths(job);
  FrameBuilder2D f;
  f.job() = job;
  f.DistributedLoad(20, 200, 1.0, 1.0, 270.0);
  FrameRun run(f.Build());
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.engine().EndForceStoreCount, 24000);
  EXPECT_EQ(run.state.results.SystemMatrix.size(), 24002u);
  EXPECT_NEAR(run.Store(200, 4, 19), run.F(200, 4, 19), 0.0);
  EXPECT_GT(run.Store(200, 4, 19), 0.0);
}

}  // namespace
}  // namespace quorv::end_forces_2d_test
