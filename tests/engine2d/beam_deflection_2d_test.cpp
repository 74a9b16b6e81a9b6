// Deflection lines along calculated 2D beams against the beam tables: the
// simple-beam closed forms of a beam hinged at both ends, the curvature
// integrated from a known end rotation, the end-value polynomials, a
// combination and a tapered beam.
#include "engine2d/beam_deflection_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "beam_evaluation_fixture.h"

namespace quorv::beam_deflection_2d_test {
namespace {

constexpr double E = 2.1e8, I = 2e-4, L = 6.25;
const TSection2D Steel{E, 1e-2, I, 0.0, 0.3, 0.0};

// Simpson's rule over [a, b] with `n` (even) intervals.
double Simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
  if (b <= a) return 0.0;
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(a + i * h);
  return sum * h / 3;
}

// The simply supported beam's deflection at x under a unit load across at a.
double PointInfluence(double x, double a) {
  const double b = L - a;
  return x <= a ? b * x * (L * L - b * b - x * x) / (6 * E * I * L)
                : a * (L - x) * (2 * L * x - x * x - a * a) / (6 * E * I * L);
}

// A beam along X hinged at both ends between a fixed node 1 and a node 2
// held along X and in rotation and sprung along Y, so that the chord turns.
std::unique_ptr<BeamEvaluationRun> HingedBeam(const std::function<void(FrameBuilder2D&)>& load) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Hinge(1, 3);
  f.Fix(1);
  f.Support(2, 0.0, FreeMarker, 0.0);
  f.Spring(2, 0.0, 2000.0, 0.0);
  load(f);
  auto run = std::make_unique<BeamEvaluationRun>(f.Build());
  EXPECT_TRUE(run->Calculate());
  run->Base(1);
  run->Deflection(1);
  return run;
}

TEST(BeamDeflection2D, BeamHingedAtBothEndsIsTheChordPlusTheSimpleBeam) {
  const double q = -10.0, P = -20.0, a = 2.0, kappa = 15.0 * 1.2e-5;
  struct Case {
    std::string name;
    std::function<void(FrameBuilder2D&)> load;
    std::function<double(double)> simple;  // the line less the chord
    double tolerance;
  };
  const std::vector<Case> cases{
      {"uniform", [&](FrameBuilder2D& f) { f.DistributedLoad(1, 1, -q, -q, 270.0); },
       [&](double x) { return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * E * I); },
       1e-12},
      {"point", [&](FrameBuilder2D& f) { f.PointLoad(1, 1, a, -P, 270.0); },
       [&](double x) { return P * PointInfluence(x, a); }, 1e-12},
      {"block",
       [&](FrameBuilder2D& f) { f.BlockLoad(1, 1, 1.0, 10.0, 5.0, 30.0, 270.0); },
       [&](double x) {
         return Simpson([&](double t) { return -(10.0 + 5.0 * (t - 1.0)) * PointInfluence(x, t); },
                        1.0, 5.0);
       },
       1e-4},
      {"triangle", [&](FrameBuilder2D& f) { f.TriangularLoad(1, 1, 2.5, 8.0, 270.0); },
       [&](double x) {
         return Simpson([&](double t) { return -8.0 * t / 2.5 * PointInfluence(x, t); }, 0.0,
                        2.5) +
                Simpson([&](double t) { return -8.0 * (L - t) / (L - 2.5) * PointInfluence(x, t); },
                        2.5, L);
       },
       1e-4},
      {"temperature", [&](FrameBuilder2D& f) { f.TemperatureLoad(1, 1, 0.0, 15.0, 1.2); },
       [&](double x) { return kappa * x * (x - L) / 2; }, 1e-12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = HingedBeam(c.load);
    const double wJ = run->run.D(2, 1);
    if (c.name != "temperature") {
      EXPECT_NE(wJ, 0.0);
    }
    double scale = 0.0;
    for (int i = 0; i <= 200; ++i) scale = std::max(scale, std::abs(c.simple(i * L / 200)));
    EXPECT_EQ(run->s.DeflectionW[0], 0.0);
    EXPECT_EQ(run->s.DeflectionW[200], wJ);
    for (int i = 1; i < 200; ++i) {
      const double x = i * L / 200;
      EXPECT_NEAR(run->s.DeflectionW[i], wJ * x / L + c.simple(x), c.tolerance * scale) << i;
    }
  }
  // 5 q L^4 / (384 E I) at midspan.
  auto uniform = HingedBeam([&](FrameBuilder2D& f) { f.DistributedLoad(1, 1, -q, -q, 270.0); });
  EXPECT_TRUE(Relative(uniform->s.DeflectionW[100] - uniform->run.D(2, 1) / 2,
                       5 * q * L * L * L * L / (384 * E * I), 1e-12));
}

TEST(BeamDeflection2D, ConcentratedMomentLineIsContinuousAndZeroAtTheEnds) {
  const double M0 = 12.0, a = 0.3 * L;
  auto run = HingedBeam([&](FrameBuilder2D& f) { f.MomentLoad(1, 1, a, M0); });
  const double wJ = run->run.D(2, 1);
  // E I w'' = M0 x / L - M0 [x >= a] with w = 0 at both ends.
  const auto exact = [&](double x) {
    double w = M0 * x * (x * x - L * L + 3 * (L - a) * (L - a)) / (6 * E * I * L);
    if (x >= a) w -= M0 * (x - a) * (x - a) / (2 * E * I);
    return w;
  };
  EXPECT_NEAR(exact(L), 0.0, 1e-18);
  const double scale = std::abs(exact(a));
  for (int i = 0; i <= 200; ++i)
    EXPECT_NEAR(run->s.DeflectionW[i] - wJ * i / 200.0, exact(i * L / 200), 1e-12 * scale) << i;
}

TEST(BeamDeflection2D, IntegratedLinesOfCantileverFixedAndProppedBeams) {
  const double P = 20.0, q = -10.0, k = 5.0e4;
  struct Case {
    std::string name;
    std::function<void(FrameBuilder2D&)> build;
    std::function<double(double, const BeamEvaluationRun&)> exact;
    double tolerance;  // at midspan
    // Along the line: the trapezoid rotations of a parabolic curvature
    // drift by O(h^2) towards the far end, and the last place keeps w_J.
    double lineTolerance = 0.0;
  };
  const std::vector<Case> cases{
      {"cantilever tip load",
       [&](FrameBuilder2D& f) { f.Fix(1), f.NodalLoad(1, 2, 0.0, -P, 0.0); },
       [&](double x, const BeamEvaluationRun&) { return -P * x * x * (3 * L - x) / (6 * E * I); },
       1e-9},
      {"cantilever tip load on a spring",
       [&](FrameBuilder2D& f) { f.Fix(1), f.EndI(1, k), f.NodalLoad(1, 2, 0.0, -P, 0.0); },
       [&](double x, const BeamEvaluationRun&) {
         return -P * x * x * (3 * L - x) / (6 * E * I) - P * L * x / k;
       },
       1e-9},
      {"fixed-fixed uniform",
       [&](FrameBuilder2D& f) { f.Fix(1), f.Fix(2), f.DistributedLoad(1, 1, -q, -q, 270.0); },
       [&](double x, const BeamEvaluationRun&) {
         return q * x * x * (L - x) * (L - x) / (24 * E * I);
       },
       2e-4, 5e-4},
      {"propped, hinge at I",
       [&](FrameBuilder2D& f) {
         f.Fix(1), f.Fix(2), f.Hinge(1, 1), f.DistributedLoad(1, 1, -q, -q, 270.0);
       },
       [&](double x, const BeamEvaluationRun&) {
         return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * E * I);
       },
       2e-4, 5e-4},
      {"hinge at I, spring at J",
       [&](FrameBuilder2D& f) {
         f.Fix(1), f.Fix(2), f.Hinge(1, 1), f.EndJ(1, k), f.DistributedLoad(1, 1, -q, -q, 270.0);
       },
       [&](double x, const BeamEvaluationRun& r) {
         // The simple beam under q and under its end moment at J.
         const double mJ = r.s.DistributionM[200];
         return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * E * I) +
                mJ * x * (x * x - L * L) / (6 * E * I * L);
       },
       5e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    c.build(f);
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    double scale = 0.0;
    for (int i = 0; i <= 200; ++i) scale = std::max(scale, std::abs(c.exact(i * L / 200, run)));
    const double line = std::max(c.tolerance, c.lineTolerance) * scale;
    for (int i = 0; i <= 200; ++i)
      EXPECT_NEAR(run.s.DeflectionW[i], c.exact(i * L / 200, run), line) << i;
    EXPECT_NEAR(run.s.DeflectionW[100], c.exact(L / 2, run), c.tolerance * std::abs(c.exact(L / 2, run)));
    EXPECT_EQ(run.s.DeflectionW[200], run.run.D(2, 1));
    // Along the beam: linear between the end displacements.
    EXPECT_NEAR(run.s.DiagAux[100], (run.run.D(1, 0) + run.run.D(2, 0)) / 2, 1e-15);
  }
}

// The cubic through the end displacements and rotations of a beam along X.
double Hermite(double x, double wI, double pI, double wJ, double pJ) {
  const double t = x / L, t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * wI + (t3 - 2 * t2 + t) * L * pI + (-2 * t3 + 3 * t2) * wJ +
         (t3 - t2) * L * pJ;
}

TEST(BeamDeflection2D, NonLinearRunsAndTemperatureLoadsTakeTheEndValueCubic) {
  for (const bool gnl : {true, false}) {
    SCOPED_TRACE(gnl ? "non-linear" : "temperature");
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Fix(1);
    if (gnl)
      f.NodalLoad(1, 2, -300.0, -5.0, 0.0);
    else
      f.TemperatureLoad(1, 1, 0.0, 20.0, 1.2);
    f.DistributedLoad(1, 1, 3.0, 3.0, 270.0);
    Job job = f.Build();
    job.GeomNonLinear = gnl;
    job.BreakOffCriterion = 1e-10;
    BeamEvaluationRun run(job);
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    const double wJ = run.run.D(2, 1), pJ = run.run.D(2, 2);
    for (int i = 0; i <= 200; ++i)
      EXPECT_NEAR(run.s.DeflectionW[i], Hermite(i * L / 200, 0, 0, wJ, pJ), 1e-12 * std::abs(wJ));
  }
}

TEST(BeamDeflection2D, CombinationWithAPrescribedDisplacementIsTheFactoredSum) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1);
  f.Support(2, FreeMarker, -0.01, FreeMarker);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.PointLoad(2, 1, 2.0, 15.0, 270.0);
  f.job().CombinationCount = 1;
  SetCombination(f.job(), 1, {1, 2}, {1.5, 0.9});
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  run.Base(1, 1);
  run.Deflection(1);
  const TKrachtsverdeling one = run.s.DeflectionW;
  run.Base(1, 2);
  run.Deflection(1);
  const TKrachtsverdeling two = run.s.DeflectionW;
  run.Combination(1, 1);
  run.Deflection(1);
  EXPECT_EQ(run.s.LoadCaseIndex, 1);
  for (int i = 0; i <= 200; ++i)
    EXPECT_NEAR(run.s.DeflectionW[i], 1.5 * one[i] + 0.9 * two[i], 1e-12) << i;
  EXPECT_NEAR(run.s.DeflectionW[200], 2.4 * -0.01, 1e-15);
}

TEST(BeamDeflection2D, TaperedBeamHingedAtBothEndsIntegratesItsCurvature) {
  const double q = -10.0, b = 0.3, hI = 0.6, hJ = 0.3;
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, {3e7, 0.0, 0.0});
  f.Tapered(1, b, hI, hJ);
  f.Hinge(1, 3);
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 1, -q, -q, 270.0);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  run.Base(1);
  run.Deflection(1);
  const auto kappa = [&](double t) {
    const double h = hI + (hJ - hI) * t / L;
    return -q * t * (L - t) / 2 / (3e7 * b * h * h * h / 12);
  };
  const double whole = Simpson([&](double t) { return (L - t) * kappa(t); }, 0.0, L);
  double scale = 0.0;
  std::vector<double> exact(201);
  for (int i = 0; i <= 200; ++i) {
    const double x = i * L / 200;
    exact[i] = Simpson([&](double t) { return (x - t) * kappa(t); }, 0.0, x) - x / L * whole;
    scale = std::max(scale, std::abs(exact[i]));
  }
  // E I w'' = M with w = 0 at both ends: a sagging moment bends it down.
  EXPECT_LT(exact[100], 0.0);
  for (int i = 0; i <= 200; ++i) EXPECT_NEAR(run.s.DeflectionW[i], exact[i], 1e-4 * scale) << i;
}

TEST(BeamDeflection2D, FewerThanTwoDivisionsSetTheEndsOnly) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1);
  f.NodalLoad(1, 2, 0.0, -5.0, 0.0);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  run.s.DivisionCount = 1;
  run.Base(1);
  run.Deflection(1);
  ASSERT_EQ(run.s.DeflectionW.size(), 2u);
  EXPECT_EQ(run.s.DeflectionW[0], 0.0);
  EXPECT_EQ(run.s.DeflectionW[1], run.run.D(2, 1));
}

}  // namespace
}  // namespace quorv::beam_deflection_2d_test

namespace quorv::beam_deflection_2d_test {
namespace {

// The line starts and ends at the displacements of the beam's own ends: a
// roll-supported node's displacement along its roll turned into global
// axes, the end of an eccentric arm moved by the node's rotation.
TEST(BeamDeflection2D, EndsFollowRollSupportsAndEccentricArms) {
  const double rho = std::numbers::pi / 6;
  {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Pin(1), f.Roll(2, rho);
    f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    const double s = run.run.D(2, 1);
    EXPECT_NE(s, 0.0);
    EXPECT_NEAR(run.s.DeflectionW[200], s * std::cos(rho + std::numbers::pi / 2), 1e-18);
    EXPECT_NEAR(run.s.DiagAux[200], -s * std::sin(rho + std::numbers::pi / 2), 1e-18);
    // Rigid beam ends on pinned nodes: the simple beam, integrated from I.
    const double mid = run.s.DeflectionW[100] - run.s.DeflectionW[200] / 2;
    EXPECT_TRUE(Relative(mid, -5 * 10.0 * L * L * L * L / (384 * E * I), 2e-4));
  }
  {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Fix(1);
    f.Eccentric(1, 0.1, 0.2, -0.1, 0.2);
    f.NodalLoad(1, 2, 3.0, -5.0, 2.0);
    Job job = f.Build();
    job.EccentricConnectionsPresent = true;
    BeamEvaluationRun run(job);
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    const double ux = run.run.D(2, 0), uy = run.run.D(2, 1), phi = run.run.D(2, 2);
    EXPECT_NE(phi, 0.0);
    EXPECT_NEAR(run.s.DiagAux[200], ux - phi * 0.2, 1e-15);
    EXPECT_NEAR(run.s.DeflectionW[200], uy + phi * -0.1, 1e-15);
    EXPECT_EQ(run.s.DeflectionW[0], 0.0);
  }
  {
    // A roll support at I leaves the arm at J to move with its node: each
    // end is taken by itself.
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0), f.Node(2 * L, 0);
    f.Beam(1, 2, Steel);
    f.Beam(2, 3, Steel);
    f.Roll(1, rho), f.Fix(3);
    f.Eccentric(1, 0.0, 0.0, 0.3, 0.2);
    f.NodalLoad(1, 2, 3.0, -5.0, 2.0);
    Job job = f.Build();
    job.EccentricConnectionsPresent = true;
    BeamEvaluationRun run(job);
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    const double ux = run.run.D(2, 0), uy = run.run.D(2, 1), phi = run.run.D(2, 2);
    ASSERT_NE(phi, 0.0);
    // The arm's end moves with the node; the beam runs from (0, 0) to (L + 0.3, 0.2).
    const double dx = ux - phi * 0.2, dy = uy + phi * 0.3;
    const double length = std::hypot(L + 0.3, 0.2), c = (L + 0.3) / length, sn = 0.2 / length;
    EXPECT_NEAR(run.s.DiagAux[200], c * dx + sn * dy, 1e-12);
    EXPECT_NEAR(run.s.DeflectionW[200], -sn * dx + c * dy, 1e-12);
  }
}

}  // namespace
}  // namespace quorv::beam_deflection_2d_test
