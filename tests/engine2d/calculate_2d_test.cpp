// Whole frames computed by the engine, against closed-form results.
#include "engine2d/calculate_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine_2d_fixture.h"

namespace quorv::calculate_2d_test {
namespace {

constexpr double E = 2.1e8, I = 1e-4, A = 1e-2, L = 3.0, P = 10.0;
constexpr double Free = FreeMarker;

// A horizontal cantilever of one beam, fixed at node 1, with P upwards at node 2.
FrameBuilder2D Cantilever(const TSection2D& s = {E, A, I}) {
  FrameBuilder2D f;
  f.Node(0.0, 0.0);
  f.Node(L, 0.0);
  f.Beam(1, 2, s);
  f.Fix(1);
  f.NodalLoad(1, 2, 0.0, P, 0.0);
  return f;
}

TEST(WholeFrames2D, ClosedForms) {
  const double ei = E * I;
  struct Case {
    const char* name;
    Job job;
    std::int32_t node;
    int component;
    double expected;
  };
  std::vector<Case> cases;
  cases.push_back({"cantilever tip", Cantilever().Build(), 2, 1, P * L * L * L / (3 * ei)});
  cases.push_back({"cantilever rotation", Cantilever().Build(), 2, 2, P * L * L / (2 * ei)});
  {
    const double kappa = 1.2, nu = 0.3, G = E / (2 * (1 + nu));
    FrameBuilder2D f = Cantilever({E, A, I, kappa, nu});
    cases.push_back(
        {"shear deformation", f.Build(), 2, 1, P * L * L * L / (3 * ei) + kappa * P * L / (G * A)});
  }
  {
    const double k = 5.0e3;
    FrameBuilder2D f = Cantilever();
    f.Support(1, 0.0, 0.0, Free);
    f.Spring(1, 0.0, 0.0, k);
    cases.push_back(
        {"rotational base spring", f.Build(), 2, 1, P * L * L * L / (3 * ei) + P * L * L / k});
  }
  {
    // The node stands e beyond the beam's end, joined by a rigid offset.
    const double e = 0.4;
    FrameBuilder2D f;
    f.Node(0.0, 0.0);
    f.Node(L + e, 0.0);
    f.Beam(1, 2, {E, A, I});
    f.Eccentric(1, 0.0, 0.0, -e, 0.0);
    f.Fix(1);
    f.NodalLoad(1, 2, 0.0, P, 0.0);
    cases.push_back(
        {"rigid tip offset", f.Build(), 2, 1, P * (L * L * L / 3 + e * L * L + e * e * L) / ei});
  }
  {
    FrameBuilder2D f;
    f.Node(0.0, 0.0);
    f.Node(L / 2, 0.0);
    f.Node(L, 0.0);
    f.Beam(1, 2, {E, A, I});
    f.Beam(2, 3, {E, A, I});
    f.Fix(1);
    f.Fix(3);
    f.NodalLoad(1, 2, 0.0, -P, 0.0);
    cases.push_back({"fixed beam, midspan load", f.Build(), 2, 1, -P * L * L * L / (192 * ei)});
  }
  {
    // The timber check divides E by the material factor (glued laminated 1.25).
    FrameBuilder2D f = Cantilever();
    f.job().TimberCheckEC5 = true;
    f.job().BeamProps.TimberMaterialKind[0][1] = true;
    cases.push_back({"timber material factor", f.Build(), 2, 1, 1.25 * P * L * L * L / (3 * ei)});
  }
  for (Case& c : cases) {
    EngineRun2D run(c.job);
    ASSERT_TRUE(run.Run()) << c.name;
    EXPECT_TRUE(Relative(run.D(c.node, c.component), c.expected, 1e-9)) << c.name;
  }
}

TEST(WholeFrames2D, FixedBasePortalSwaysAsTheClosedForm) {
  const double h = 4.0, l = 6.0, i1 = 2e-4, i2 = 5e-4, H = 12.0, bigA = 1e3;
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(0, h);
  f.Node(l, h);
  f.Node(l, 0);
  f.Beam(1, 2, {E, bigA, i1});
  f.Beam(2, 3, {E, bigA, i2});
  f.Beam(4, 3, {E, bigA, i1});
  f.Fix(1);
  f.Fix(4);
  f.NodalLoad(1, 2, H, 0.0, 0.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run());
  const double k = i2 * h / (i1 * l);
  const double sway = H * h * h * h * (3 * k + 2) / (12 * E * i1 * (6 * k + 1));
  EXPECT_TRUE(Relative(run.D(2, 0), sway, 1e-6));
  EXPECT_TRUE(Relative(run.D(3, 0), sway, 1e-6));
}

TEST(WholeFrames2D, PrescribedDisplacementHoldsExactlyInEveryCase) {
  Job job = PortalGrid2D(2, 2);
  job.BaseCaseCount = 3;
  SetCaseArrayLengths(job);
  const std::int32_t top = job.NodeCount;  // top right corner
  job.NodeSupports[static_cast<std::size_t>(top)] = {0.01, Free, Free, Free, Free, Free};
  EngineRun2D run(job);
  ASSERT_TRUE(run.Run());
  for (int c = 0; c < 3; ++c) EXPECT_EQ(run.D(top, 0, c), 0.01) << "case " << c + 1;
  EXPECT_EQ(run.job.DivisionCount, 1 + 3 * 3);
}

TEST(WholeFrames2D, PrescribedTipDeflectionBendsTheCantileverAsTheClosedForm) {
  // A cantilever of three beams whose tip is pushed by delta across: the
  // deflection line of a tip force, w(x) = delta x^2 (3 Lt - x) / (2 Lt^3).
  // Numbered from the base and from the tip, so that the prescribed row
  // stands last and first in the band; case 2 adds an axial tip force.
  const double delta = 0.01, step = 1.0, total = 3 * step;
  for (const bool fromTip : {false, true}) {
    FrameBuilder2D f(2);
    auto number = [&](int k) { return fromTip ? 4 - k : k + 1; };  // k: place from the base
    for (int n = 1; n <= 4; ++n) f.Node((fromTip ? 4 - n : n - 1) * step, 0.0);
    for (int k = 0; k < 3; ++k) f.Beam(number(k), number(k + 1), {E, A, I});
    f.Fix(number(0));
    f.Support(number(3), Free, delta, Free);
    f.NodalLoad(2, number(3), P, 0.0, 0.0);
    EngineRun2D run(f.Build(), false);
    ASSERT_TRUE(run.Run());
    for (int c = 0; c < 2; ++c) {
      for (int k = 1; k <= 3; ++k) {
        const double x = k * step;
        EXPECT_TRUE(Relative(run.D(number(k), 1, c),
                             delta * x * x * (3 * total - x) / (2 * total * total * total), 1e-9))
            << "place " << k << (fromTip ? " numbered from the tip" : "") << ", case " << c + 1;
      }
      EXPECT_TRUE(Relative(run.D(number(3), 2, c), 3 * delta / (2 * total), 1e-9));
    }
    EXPECT_TRUE(Relative(run.D(number(3), 0, 1), P * total / (E * A), 1e-9));
    EXPECT_EQ(run.D(number(3), 0, 0), 0.0);
  }
}

TEST(WholeFrames2D, NodalSpringsAddOnlyTheirNonZeroConstantsAndTheLastEntryCounts) {
  const double ei = E * I, k = 2.0e3;
  EngineRun2D plain(Cantilever().Build());
  ASSERT_TRUE(plain.Run());

  FrameBuilder2D zero = Cantilever();
  zero.Spring(2, 0.0, 0.0, 0.0);
  EngineRun2D withZero(zero.Build());
  ASSERT_TRUE(withZero.Run());
  for (int c = 0; c < 3; ++c) EXPECT_EQ(withZero.D(2, c), plain.D(2, c));

  FrameBuilder2D twice = Cantilever();
  twice.Spring(2, 0.0, 99.0 * k, 0.0);
  twice.Spring(2, 0.0, k, 0.0);
  EngineRun2D spring(twice.Build());
  ASSERT_TRUE(spring.Run());
  EXPECT_TRUE(Relative(spring.D(2, 1), P / (k + 3 * ei / (L * L * L)), 1e-9));
}

TEST(WholeFrames2D, RollSupportAtAnAngleMovesAlongItsRollOnly) {
  const double alpha = 30.0 * std::numbers::pi / 180.0;
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(L / 2, 0);
  f.Node(L, 0);
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A, I});
  f.Pin(1);
  f.Roll(3, alpha);
  f.NodalLoad(1, 2, 0.0, -P, 0.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.D(3, 0), 0.0) << "across the roll";
  const double along = P / 2 * std::tan(alpha) * L / (E * A * std::cos(alpha));
  EXPECT_TRUE(Relative(std::abs(run.D(3, 1)), along, 1e-9));
}

// Beams of a chain cantilever along X, tip load P: the deflection of the
// node at x is P x^2 (3 Lt - x) / (6 E I).
void ExpectChainCantilever(std::int32_t beams) {
  FrameBuilder2D f;
  const double step = 0.05, total = beams * step;
  for (std::int32_t n = 0; n <= beams; ++n) f.Node(n * step, 0.0);
  for (std::int32_t b = 1; b <= beams; ++b) f.Beam(b, b + 1, {E, A, I});
  f.Fix(1);
  f.NodalLoad(1, beams + 1, 0.0, P, 0.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run()) << beams << " beams";
  for (std::int32_t n = 2; n <= beams + 1; ++n) {
    const double x = (n - 1) * step;
    ASSERT_TRUE(Relative(run.D(n, 1), P * x * x * (3 * total - x) / (6 * E * I), 1e-7))
        << beams << " beams, node " << n;
  }
}

TEST(WholeFrames2D, NodePositionsServeJobsOfEveryBeamCountAndNodeNumber) {
  ExpectChainCantilever(255);
  ExpectChainCantilever(256);

  // 100 cantilevers of two beams, nodes k, 100 + k and 200 + k: node 300 is
  // a tip among 200 beams.
  FrameBuilder2D f;
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 100; ++k) f.Node(k * 10.0, row * L / 2);
  for (int k = 1; k <= 100; ++k) {
    f.Beam(k, 100 + k, {E, A, I});
    f.Beam(100 + k, 200 + k, {E, A, I});
    f.Fix(k);
    f.NodalLoad(1, 200 + k, -P * k / 100.0, 0.0, 0.0);
  }
  for (bool renumber : {true, false}) {
    EngineRun2D run(f.Build(), renumber);
    ASSERT_TRUE(run.Run());
    for (int k = 1; k <= 100; ++k)
      ASSERT_TRUE(Relative(run.D(200 + k, 0), -P * k / 100.0 * L * L * L / (3 * E * I), 1e-9))
          << "cantilever " << k << (renumber ? " renumbered" : "");
  }
}

TEST(WholeFrames2D, GeneratedGridSolvesTheSameWithShuffledNumbers) {
  Job grid = PortalGrid2D(4, 3);
  grid.NodalLoads[0][3 * (grid.NodeCount - 1)] = 25.0;
  Job shuffled = grid;
  ShuffleNodeNumbers2D(shuffled, 7);
  EngineRun2D a(grid), b(shuffled);
  ASSERT_TRUE(a.Run());
  ASSERT_TRUE(b.Run());
  // The corner node keeps its place; find it by its coordinates.
  std::int32_t corner = 0;
  for (std::int32_t n = 1; n <= shuffled.NodeCount; ++n)
    if (shuffled.NodeCoords[n - 1] == grid.NodeCoords[grid.NodeCount - 1]) corner = n;
  ASSERT_NE(corner, 0);
  EXPECT_TRUE(Relative(b.D(corner, 0), a.D(grid.NodeCount, 0), 1e-9));
}

}  // namespace
}  // namespace quorv::calculate_2d_test
