// Evaluations along calculated 2D beams against closed forms of the beam
// tables that the load-kind tables do not reach: a fixed-fixed beam under
// an off-centre point load, elastically restrained ends, a finite beam on
// an elastic foundation and temperature gradients on beams with a hinged
// end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam_evaluation_fixture.h"

namespace quorv::beam_evaluation_closed_forms_2d_test {
namespace {

constexpr double E = 2.1e8, I = 2e-4, L = 6.25;
const TSection2D Steel{E, 1e-2, I, 0.0, 0.3, 0.0};

// A fixed-fixed beam under P downward at a = 2 (place 64): end moments
// P a b^2 / L^2 and P a^2 b / L^2, 2 P a^2 b^2 / L^3 under the load, the
// left reaction P b^2 (3a + b) / L^3, and the line of the beam tables,
// P a^3 b^3 / (3 E I L^3) down at the load.
TEST(BeamEvaluationClosedForms2D, FixedFixedBeamUnderAnOffCentrePointLoad) {
  const double P = 20.0, a = 2.0, b = L - a;
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1), f.Fix(2);
  f.PointLoad(1, 1, a, P, 270.0);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  run.Base(1);
  run.Deflection(1);
  const TBeamEvaluation2D& s = run.s;
  const double RA = P * b * b * (3 * a + b) / (L * L * L);
  const double MA = -P * a * b * b / (L * L);
  const auto moment = [&](double x) { return x <= a ? MA + RA * x : MA + RA * x - P * (x - a); };
  const auto line = [&](double x) {
    // The mirror image for x beyond the load.
    if (x > a) return -P * a * a * (L - x) * (L - x) * (3 * b * L - (3 * b + a) * (L - x)) /
                      (6 * E * I * L * L * L);
    return -P * b * b * x * x * (3 * a * L - (3 * a + b) * x) / (6 * E * I * L * L * L);
  };
  EXPECT_TRUE(Relative(line(a), -P * a * a * a * b * b * b / (3 * E * I * L * L * L), 1e-12));
  const double mScale = 2 * P * a * a * b * b / (L * L * L), wScale = std::abs(line(a));
  for (int i = 0; i <= 200; ++i) {
    const double x = i * L / 200;
    EXPECT_NEAR(s.DistributionM[i], moment(x), 1e-9 * mScale) << i;
    EXPECT_NEAR(s.DistributionV[i], x <= a ? -RA : P - RA, 1e-9 * P) << i;
    // A piecewise linear curvature with its kink on a place: the
    // integration is exact.
    EXPECT_NEAR(s.DeflectionW[i], line(x), 1e-9 * wScale) << i;
  }
  EXPECT_TRUE(Relative(s.MaxDistributionM, 2 * P * a * a * b * b / (L * L * L), 1e-9));
  EXPECT_TRUE(Relative(s.MinDistributionM, MA, 1e-9));
}

// Elastically restrained ends on fixed nodes under P at midspan (place
// 100): the simple beam turns its ends by P L^2 / (16 E I); the hogging end
// moments turn them back by m L / (3 E I) at their own end and m L / (6 E I)
// at the other, and what is left is m / k. The curvature is piecewise
// linear with its kink on a place, so the integrated line is exact.
TEST(BeamEvaluationClosedForms2D, SprungEndsUnderAMidspanPointLoad) {
  const double P = 20.0, k = 2.0e4;
  struct Case {
    std::string name;
    double kI, kJ;
    std::uint16_t hinge;
  };
  for (const Case& c : std::vector<Case>{{"springs at both ends", k, k, 0},
                                         {"spring at I, hinge at J", k, 0.0, 2},
                                         {"hinge at I, spring at J", 0.0, k, 1}}) {
    SCOPED_TRACE(c.name);
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Fix(1), f.Fix(2);
    if (c.hinge != 0) f.Hinge(1, c.hinge);
    if (c.kI != 0.0) f.EndI(1, c.kI);
    if (c.kJ != 0.0) f.EndJ(1, c.kJ);
    f.PointLoad(1, 1, L / 2, P, 270.0);
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    double mI = 0.0, mJ = 0.0;
    const double t = P * L * L / (16 * E * I), f1 = L / (3 * E * I), f2 = L / (6 * E * I);
    if (c.kI != 0.0 && c.kJ != 0.0)
      mI = mJ = t / (1 / k + f1 + f2);
    else if (c.kI != 0.0)
      mI = t / (1 / k + f1);
    else
      mJ = t / (1 / k + f1);
    const auto moment = [&](double x) {
      return P * std::min(x, L - x) / 2 - mI * (L - x) / L - mJ * x / L;
    };
    const auto line = [&](double x) {
      const double s = std::min(x, L - x);
      return -P * s * (3 * L * L - 4 * s * s) / (48 * E * I) +
             mI * x * (L - x) * (2 * L - x) / (6 * E * I * L) +
             mJ * x * (L * L - x * x) / (6 * E * I * L);
    };
    // The engine gives a hinge beside a spring the floor spring E I / (L 1e4).
    const double tolerance = c.hinge != 0 ? 1e-4 : 1e-9;
    const double mScale = P * L / 4, wScale = std::abs(line(L / 2));
    for (int i = 0; i <= 200; ++i) {
      const double x = i * L / 200;
      EXPECT_NEAR(run.s.DistributionM[i], moment(x), tolerance * mScale) << i;
      EXPECT_NEAR(run.s.DeflectionW[i], line(x), tolerance * wScale) << i;
    }
  }
}

// A free beam of length l = 2 L0 on an elastic foundation under P at its
// middle node, as two beams (Hetenyi's finite beam): under the load
// w = P beta / (2k) (cosh bl + cos bl + 2) / (sinh bl + sin bl) and
// M = P / (4 beta) (cosh bl - cos bl) / (sinh bl + sin bl), bl = beta l;
// at the free ends w = 2 P beta / k cosh(bl/2) cos(bl/2) / (sinh bl + sin bl).
TEST(BeamEvaluationClosedForms2D, FiniteBeamOnAnElasticFoundationIsHetenyisBeam) {
  const double k = 5.0e3, P = 100.0, EI = 2.1e8 * 1e-4;
  const double beta = std::pow(k / (4 * EI), 0.25);
  for (const double bl : {1.0, 3.0, 6.0}) {
    SCOPED_TRACE(bl);
    const double l = bl / beta;
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(l / 2, 0), f.Node(l, 0);
    for (int b = 1; b <= 2; ++b) {
      f.Beam(b, b + 1, {2.1e8, 1e-2, 1e-4});
      f.Foundation(b, k);
    }
    f.Support(1, 0.0, FreeMarker, FreeMarker);
    f.NodalLoad(1, 2, 0.0, -P, 0.0);
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    const double d = std::sinh(bl) + std::sin(bl);
    const double wMid = -P * beta / (2 * k) * (std::cosh(bl) + std::cos(bl) + 2) / d;
    const double mMid = P / (4 * beta) * (std::cosh(bl) - std::cos(bl)) / d;
    const double wEnd = -2 * P * beta / k * std::cosh(bl / 2) * std::cos(bl / 2) / d;
    for (int b = 1; b <= 2; ++b) {
      run.Base(b);
      const int mid = b == 1 ? 200 : 0, end = 200 - mid;
      EXPECT_TRUE(Relative(run.s.DistributionM[mid], mMid, 1e-9)) << b;
      EXPECT_NEAR(run.s.DistributionM[end], 0.0, 1e-9 * mMid) << b;
      EXPECT_NEAR(run.s.DistributionV[end], 0.0, 1e-9 * P) << b;
      EXPECT_TRUE(Relative(std::abs(run.s.DistributionV[mid]), P / 2, 1e-9)) << b;
      EXPECT_TRUE(Relative(run.s.DiagTable[mid][1], wMid, 1e-9)) << b;
      EXPECT_NEAR(run.s.DiagTable[end][1], wEnd, 1e-9 * std::abs(wMid)) << b;
      run.Deflection(b);
      EXPECT_TRUE(Relative(run.s.DeflectionW[mid], wMid, 1e-9)) << b;
      EXPECT_TRUE(Relative(run.s.DeflectionW[mid], run.run.D(2, 1), 1e-9)) << b;
    }
  }
}

// A temperature gradient bends a beam by kappa (E I w'' = M + E I kappa);
// with a hinged end the moment there is 0 and the curvature kappa. On a
// propped cantilever (node I fixed, end J hinged on a fixed node) the
// redundant reaction gives w = kappa x^2 (x - L) / (4L), mirrored for the
// hinge at I; a cantilever bends freely, kappa x^2 / 2; springs turn the
// beam's ends against their fixed nodes.
TEST(BeamEvaluationClosedForms2D, TemperatureGradientOnBeamsWithAHingedEnd) {
  const double kappa = 20.0 * 1.2e-5;
  struct Case {
    std::string name;
    std::function<void(FrameBuilder2D&)> build;
    std::function<double(double)> line;
  };
  const std::vector<Case> cases{
      {"hinge at J", [](FrameBuilder2D& f) { f.Fix(1), f.Fix(2), f.Hinge(1, 2); },
       [&](double x) { return kappa * x * x * (x - L) / (4 * L); }},
      {"hinge at I", [](FrameBuilder2D& f) { f.Fix(1), f.Fix(2), f.Hinge(1, 1); },
       [&](double x) { return kappa * (L - x) * (L - x) * -x / (4 * L); }},
      {"cantilever", [](FrameBuilder2D& f) { f.Fix(1); },
       [&](double x) { return kappa * x * x / 2; }},
      // Springs k at both ends: a constant moment M = -k w'(0), so the
      // curvature c = kappa + M / (E I) = kappa / (1 + k L / (2 E I)).
      {"springs at both ends",
       [](FrameBuilder2D& f) { f.Fix(1), f.Fix(2), f.EndI(1, 2.0e4), f.EndJ(1, 2.0e4); },
       [&](double x) { return kappa / (1 + 2.0e4 * L / (2 * E * I)) * x * (x - L) / 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    c.build(f);
    f.TemperatureLoad(1, 1, 0.0, 20.0, 1.2);
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    const double scale = std::abs(c.line(L / 2));
    for (int i = 0; i <= 200; ++i)
      EXPECT_NEAR(run.s.DeflectionW[i], c.line(i * L / 200), 1e-9 * scale) << i;
  }
}

// A tension-only beam carries nothing in the calculation but its self
// weight, a temperature gradient included: its line bends under the self
// weight alone, hinged at both ends as the simple beam, with rigid ends as
// the fixed-fixed beam, w x^2 (L - x)^2 / (24 E I).
TEST(BeamEvaluationClosedForms2D, TensionOnlyBeamBendsUnderItsSelfWeightOnly) {
  const double w = -7850.0 * 1e-2 * 9.80665e-3;
  for (const bool hinged : {true, false}) {
    SCOPED_TRACE(hinged ? "hinged" : "rigid");
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Fix(1), f.Fix(2);
    if (hinged) f.Hinge(1, 3);
    f.TemperatureLoad(1, 1, 0.0, 20.0, 1.2);
    f.PointLoad(1, 1, 2.0, 10.0, 270.0);
    TensionOnlySteelUnderSelfWeight(f);
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    run.Deflection(1);
    const auto line = [&](double x) {
      return hinged ? w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * E * I)
                    : w * x * x * (L - x) * (L - x) / (24 * E * I);
    };
    const double scale = std::abs(line(L / 2));
    for (int i = 0; i <= 200; ++i)
      EXPECT_NEAR(run.s.DeflectionW[i], line(i * L / 200), 5e-4 * scale) << i;
  }
}

}  // namespace
}  // namespace quorv::beam_evaluation_closed_forms_2d_test
