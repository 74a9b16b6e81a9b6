// Envelopes over the cases of the mobile-load generator: two loads P = 100
// kN, a = 2 m apart, moved in steps of 0.05 m over a simply supported span
// of L = 10 m, so that every place of the system is a place of the
// distributions. By the influence lines, at x with a <= x <= L - a the
// shear just left of x is at most P (2L - 2x - a) / L (loads at x and
// x + a, not yet passed) and at least -P (2x - a) / L (loads at x - a and
// x, both passed): two sides of the jump at the load standing at x, in two
// different cases. The largest moment is P (L - a/2)^2 / (2L) = 405 kNm at
// x = L/2 - a/4 = 4.5 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../beamplot2d/beam_page_fixture.h"
#include "design/point_checks_2d.h"
#include "diagrams/envelopes_2d.h"
#include "diagrams/envelopes_3d.h"
#include "loadcases/mobile_loads.h"
#include "member_page_fixture_3d.h"

namespace quorv::moving_load_envelopes_test {
namespace {

constexpr double L = 10.0, P = 100.0, Spacing = 2.0;
constexpr std::int32_t Places = 201;  // one place per distribution place

void SetLoadSystem(Job& job) {
  TMobielLaststelsel& m = job.MobileLoadSystem;
  m.LoadCount = 2;
  m.Loads = {{0.0, P}, {Spacing, P}};
  m.BeamChecked = {true};
  m.PlacesOnBeam = {Places};
  m.AnyBeamChecked = true;
  m.AlongConnectedBeams = false;
  job.EnteredBaseCaseCount = job.BaseCaseCount;
}

// The stations checked, all with a <= x <= L - a and none at a support zone.
const std::vector<double> Stations{2.5, 4.5, 6.0, 7.5};

// The shear extremes at x in the classic sign (the left part's resultant
// upwards), largest first.
std::pair<double, double> ClassicShear(double x) {
  return {P * (2 * L - 2 * x - Spacing) / L, -P * (2 * x - Spacing) / L};
}

// The envelope's bounds are the classic ones in the stored sign `sign`.
void ExpectShearBounds(double max, double min, double sign, double x) {
  const auto [high, low] = ClassicShear(x);
  EXPECT_NEAR(max, std::max(sign * high, sign * low), 1e-9) << "x " << x;
  EXPECT_NEAR(min, std::min(sign * high, sign * low), 1e-9) << "x " << x;
}

std::vector<std::int32_t> GeneratedCases(const Job& job) {
  std::vector<std::int32_t> cases;
  for (std::int32_t c = 2; c <= job.BaseCaseCount; ++c) cases.push_back(c);
  return cases;
}

Job Beam2D() {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Pin(1), f.Roll(2, 0.0);
  Job job = f.Build();
  job.SelfWeight = false;
  SetLoadSystem(job);
  job.MobileLoadSystem.Angle = 270.0;  // downwards
  RecordingUserInterface ui;
  EXPECT_TRUE(GenerateMobileLoads2D(job, ui));
  return job;
}

TEST(MovingLoadEnvelopes, The2DEnvelopesTakeTheShearOnBothSidesOfTheLoad) {
  const Job job = Beam2D();
  ASSERT_GT(job.BaseCaseCount, 150);
  BeamEvaluationRun r(job);
  ASSERT_TRUE(r.Calculate());
  // The stored sign of the classic shear: case 2 has a load near node I.
  r.Base(1, 2);
  const double sign = r.s.DistributionV[0] > 0.0 ? 1.0 : -1.0;

  DesignPointChecks2D checks;
  EnvelopeWindowState window;
  window.Open = true;
  window.CaseList = GeneratedCases(r.run.job);
  window.LastIndex = static_cast<std::int32_t>(window.CaseList.size()) - 1;
  BeamEnvelopes2D env;
  ComputeEnvelopes2D(r.run.job, r.run.state.results, r.s, checks, r.messages, window, false, 1,
                     env);
  ASSERT_EQ(env.V.Max.size(), 201u);
  for (const double x : Stations) {
    const auto i = static_cast<std::size_t>(std::lround(x / L * 200));
    ExpectShearBounds(env.V.Max[i], env.V.Min[i], sign, x);
  }
  double largest = 0.0;
  for (std::size_t i = 0; i <= 200; ++i)
    largest = std::max({largest, std::abs(env.M.Max[i]), std::abs(env.M.Min[i])});
  EXPECT_NEAR(largest, P * (L - Spacing / 2) * (L - Spacing / 2) / (2 * L), 1e-9);
  EXPECT_NEAR(std::max(std::abs(env.M.Max[90]), std::abs(env.M.Min[90])), largest, 1e-9);
}

Job Beam3D() {
  FrameBuilder3D f;
  f.Node(0, 0, 0), f.Node(L, 0, 0);
  f.Beam(1, 2);
  f.Support(1, {0.0, 0.0, 0.0, 0.0, FreeSupport3D, FreeSupport3D});
  f.Support(2, {FreeSupport3D, 0.0, 0.0, FreeSupport3D, FreeSupport3D, FreeSupport3D});
  Job job = f.Build();
  job.SelfWeight = false;
  SetLoadSystem(job);
  job.MobileLoadSystem.Loads = {{0.0, -P}, {Spacing, -P}};  // downwards along global Z
  job.MobileLoadSystem.Direction = 3;
  RecordingUserInterface ui;
  EXPECT_TRUE(GenerateMobileLoads3D(job, ui));
  return job;
}

TEST(MovingLoadEnvelopes, The3DEnvelopesTakeTheShearOnBothSidesOfTheLoad) {
  MemberPageRun3D r(Beam3D());
  ASSERT_GT(r.job.BaseCaseCount, 150);
  ASSERT_TRUE(ComputeBeamForceDistribution3D(r.job, r.results, r.st, r.ui, 1, 1, true, false));
  const double sign = r.st.DistributionVz[0] > 0.0 ? 1.0 : -1.0;
  const std::vector<std::int32_t> cases = GeneratedCases(r.job);
  ASSERT_EQ(ComputeForceEnvelopes3D(r.job, r.results, r.st, r.ui, cases,
                                    static_cast<std::int32_t>(cases.size()), false, 1),
            static_cast<std::int32_t>(cases.size()));
  const TBeamEvaluation3D& s = r.st;
  ASSERT_EQ(s.EnvelopeMaxVz3D.size(), 201u);
  for (const double x : Stations) {
    const auto i = static_cast<std::size_t>(std::lround(x / L * 200));
    ExpectShearBounds(s.EnvelopeMaxVz3D[i], s.EnvelopeMinVz3D[i], sign, x);
    // Nothing across the other plane.
    EXPECT_NEAR(s.EnvelopeMaxVy3D[i], 0.0, 1e-9);
    EXPECT_NEAR(s.EnvelopeMinVy3D[i], 0.0, 1e-9);
  }
  double largest = 0.0;
  for (std::size_t i = 0; i <= 200; ++i)
    largest = std::max({largest, std::abs(s.EnvelopeMaxMy3D[i]), std::abs(s.EnvelopeMinMy3D[i])});
  EXPECT_NEAR(largest, P * (L - Spacing / 2) * (L - Spacing / 2) / (2 * L), 1e-9);
}

}  // namespace
}  // namespace quorv::moving_load_envelopes_test
