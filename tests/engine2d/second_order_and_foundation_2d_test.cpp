// Geometric stiffness and beams on an elastic foundation in whole frames,
// against the closed forms of the beam-column and of the Winkler beam.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine2d/band_solver_2d.h"
#include "engine_2d_fixture.h"

namespace quorv::second_order_and_foundation_2d_test {
namespace {

constexpr double E = 2.1e8, I = 1e-4, A = 1e-2;
constexpr double pi = std::numbers::pi;

// One solution of the geometrically non-linear run with every normal force
// set to n (tension positive).
bool SolveWithNormalForce(EngineRun2D& run, double n) {
  run.job.GeomNonLinear = true;
  run.Prepare();
  AllocDisplacements2D(run.job, run.state.results);
  AllocStiffnessMatrix2D(run.job, run.state, run.ui);
  run.engine().NormalForces2D.assign(static_cast<std::size_t>(run.job.BeamCount) + 1, {0.0, n, n});
  return AssembleAndSolve2D(run.job, run.state, run.ui, 0);
}

// A column of four beams from its base at the origin along direction phi,
// with H across the column at the top; the sway across the column.
double ColumnSway(double phi, bool topDown, double compression, double length, double H) {
  const double ca = std::cos(phi), sa = std::sin(phi);
  FrameBuilder2D f;
  for (int n = 0; n <= 4; ++n) f.Node(n * length / 4 * ca, n * length / 4 * sa);
  for (int b = 1; b <= 4; ++b) topDown ? f.Beam(b + 1, b, {E, A, I}) : f.Beam(b, b + 1, {E, A, I});
  f.Fix(1);
  f.NodalLoad(1, 5, -H * sa, H * ca, 0.0);
  EngineRun2D run(f.Build());
  EXPECT_TRUE(SolveWithNormalForce(run, -compression));
  return -run.D(5, 0) * sa + run.D(5, 1) * ca;
}

TEST(SecondOrder2D, CantileverColumnSwaysAsTheBeamColumnClosedForm) {
  const double length = 4.0, H = 1.0;
  const double pcr = pi * pi * E * I / (4 * length * length);
  for (double ratio : {0.5, 0.8}) {
    const double p = ratio * pcr, k = std::sqrt(p / (E * I));
    const double exact = H * (std::tan(k * length) - k * length) / (k * p);
    EXPECT_TRUE(Relative(ColumnSway(pi / 2, false, p, length, H), exact, 1e-3)) << ratio << " Pcr";
  }
}

TEST(SecondOrder2D, ColumnSwayDoesNotDependOnItsDirectionOrBeamOrientation) {
  const double length = 4.0, H = 1.0;
  const double p = 0.5 * pi * pi * E * I / (4 * length * length);
  const double upright = ColumnSway(pi / 2, false, p, length, H);
  for (double turn : {30.0, 90.0, 180.0, 270.0})
    EXPECT_TRUE(Relative(ColumnSway(pi / 2 + turn * pi / 180, false, p, length, H), upright, 1e-9))
        << "turned by " << turn;
  EXPECT_TRUE(Relative(ColumnSway(pi / 2, true, p, length, H), upright, 1e-9)) << "top down";
}

TEST(SecondOrder2D, SimplySupportedBeamColumnDeflectsAsTheClosedForm) {
  const double length = 6.0, Q = 10.0;
  const double euler = pi * pi * E * I / (length * length);
  // Compression as a positive ratio, tension as a negative one; the far
  // support plain or a roll along X, whose axes carry the string terms too.
  for (const bool roll : {false, true})
    for (double ratio : {0.3, 0.6, -0.5}) {
      FrameBuilder2D f;
      for (int n = 0; n <= 8; ++n) f.Node(n * length / 8, 0.0);
      for (int b = 1; b <= 8; ++b) f.Beam(b, b + 1, {E, A, I});
      f.Pin(1);
      if (roll)
        f.Roll(9, 0.0);
      else
        f.Support(9, FreeMarker, 0.0, FreeMarker);
      f.NodalLoad(1, 5, 0.0, -Q, 0.0);
      EngineRun2D run(f.Build());
      const double n = std::abs(ratio) * euler;
      ASSERT_TRUE(SolveWithNormalForce(run, ratio > 0 ? -n : n));
      const double u = std::sqrt(n / (E * I)) * length / 2;
      const double factor =
          ratio > 0 ? 3 * (std::tan(u) - u) / (u * u * u) : 3 * (u - std::tanh(u)) / (u * u * u);
      const double exact = -Q * length * length * length / (48 * E * I) * factor;
      EXPECT_TRUE(Relative(run.D(5, 1), exact, 1e-3)) << ratio << (roll ? " roll" : "");
    }
}

// A straight foundation beam of `beams` equal beams along X, held along X
// at its first node only.
FrameBuilder2D FoundationBeam(int beams, double length, double k) {
  FrameBuilder2D f;
  for (int n = 0; n <= beams; ++n) f.Node(n * length / beams, 0.0);
  for (int b = 1; b <= beams; ++b) {
    f.Beam(b, b + 1, {E, A, I});
    f.Foundation(b, k);
  }
  f.Support(1, 0.0, FreeMarker, FreeMarker);
  return f;
}

TEST(Foundation2D, FreeBeamUnderUniformLoadSinksEvenly) {
  const double k = 5.0e3, q = -20.0;
  FrameBuilder2D f = FoundationBeam(4, 8.0, k);
  for (int b = 1; b <= 4; ++b) f.DistributedLoad(1, b, q, q, 90.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run());
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(Relative(run.D(n, 1), q / k, 1e-9)) << "node " << n;
    EXPECT_NEAR(run.D(n, 2), 0.0, 1e-9 * std::abs(q / k)) << "node " << n;
  }
}

TEST(Foundation2D, LoadTermsAtARollSupportGoAlongItsAxes) {
  // A roll rolling vertically holds node 1 along X only, as the plain
  // support does; its second axis points down, so the node sinks by +q/k
  // along it.
  const double k = 5.0e3, q = -20.0;
  FrameBuilder2D f = FoundationBeam(4, 8.0, k);
  f.Roll(1, pi / 2);
  for (int b = 1; b <= 4; ++b) f.DistributedLoad(1, b, q, q, 90.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run());
  EXPECT_TRUE(Relative(run.D(1, 1), -q / k, 1e-9));
  EXPECT_NEAR(run.D(1, 0), 0.0, 1e-12);
  for (int n = 2; n <= 5; ++n) EXPECT_TRUE(Relative(run.D(n, 1), q / k, 1e-9)) << "node " << n;
}

TEST(Foundation2D, LongBeamUnderAPointLoadDeflectsAsTheInfiniteBeam) {
  const double k = 5.0e3, Pl = 100.0;
  const double beta = std::pow(k / (4 * E * I), 0.25), length = 10.0 / beta;
  FrameBuilder2D f = FoundationBeam(2, length, k);
  f.NodalLoad(1, 2, 0.0, -Pl, 0.0);
  EngineRun2D run(f.Build());
  ASSERT_TRUE(run.Run());
  EXPECT_TRUE(Relative(run.D(2, 1), -Pl * beta / (2 * k), 5e-3));
}

}  // namespace
}  // namespace quorv::second_order_and_foundation_2d_test
