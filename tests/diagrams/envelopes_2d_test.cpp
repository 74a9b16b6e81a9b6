// The envelopes of a 2D beam over the cases of the envelope window, on
// the simply supported beam of 4 m: case 1 q = 10 kN/m down, case 2 P =
// 30 kN down at midspan, case 3 q = 5 kN/m up. By hand: midspan M of
// qL^2/8 = 20 and PL/4 = 30 sagging and 10 hogging; at x = 1 15, 15 and
// 7.5 hogging; end shears qL/2 = 20, P/2 = 15 and 10 the other way.
#include "diagrams/envelopes_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../beamplot2d/beam_page_fixture.h"
#include "design/point_checks_2d.h"

namespace quorv::envelopes_2d_test {
namespace {

constexpr double L = 4.0;

Job ThreeCaseBeam(bool tapered = false) {
  FrameBuilder2D f(3);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  if (tapered) f.Tapered(1, 0.2, 0.5, 0.3);
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.PointLoad(2, 1, L / 2, 30.0, 270.0);
  f.DistributedLoad(3, 1, 5.0, 5.0, 90.0);
  Job job = f.Build();
  job.CombinationCount = 2;
  job.CombinationTexts = {"", "", ""};
  job.CombinationSizes = {2, 2};
  job.CombinationCases = {{1, 2}, {1, 3}};
  job.CombinationFactors = {{1.35, 1.5}, {1.0, 1.5}};
  return job;
}

// Prismatic steel: A 0.01 m2, W 1e-4 m3 on both faces, 235 / -235 N/mm2.
Job SteelBeam(bool tapered = false) {
  Job job = ThreeCaseBeam(tapered);
  ElasticSteelChecks2D(job);
  return job;
}

struct EnvelopeRun : BeamEvaluationRun {
  explicit EnvelopeRun(const Job& j) : BeamEvaluationRun(j) { EXPECT_TRUE(Calculate()); }
  void Envelope(std::vector<std::int32_t> cases, bool combinations = false, std::int32_t beam = 1) {
    window.Open = true;
    window.ShowCombinations = combinations;
    window.CaseList = std::move(cases);
    window.LastIndex = static_cast<std::int32_t>(window.CaseList.size()) - 1;
    ComputeEnvelopes2D(run.job, run.state.results, s, checks, messages, window, combinations, beam,
                       env);
  }
  // The stored sign of a sagging moment: that of case 1 at midspan.
  double Sagging() {
    Base(1, 1);
    return s.DistributionM[100] > 0.0 ? 1.0 : -1.0;
  }
  DesignPointChecks2D checks;
  EnvelopeWindowState window;
  BeamEnvelopes2D env;
};

TEST(Envelopes2D, BaseCasesGiveTheBoundsWorkedByHand) {
  EnvelopeRun r(ThreeCaseBeam());
  const double sag = r.Sagging();
  r.Envelope({1, 2, 3});
  EXPECT_EQ(r.env.CasesEnveloped, 3);
  const auto& M = r.env.M;
  ASSERT_EQ(M.Max.size(), 201u);
  EXPECT_NEAR(M.Max[100], sag > 0 ? 30.0 : 10.0, 1e-9);
  EXPECT_NEAR(M.Min[100], sag > 0 ? -10.0 : -30.0, 1e-9);
  EXPECT_NEAR(M.Max[50], sag > 0 ? 15.0 : 7.5, 1e-9);
  EXPECT_NEAR(M.Min[50], sag > 0 ? -7.5 : -15.0, 1e-9);
  // The end shears in the sense of case 1: 20, 15, -10 at node I.
  r.Base(1, 1);
  const double shear = r.s.DistributionV[0] > 0.0 ? 1.0 : -1.0;
  const auto bounds = [&](double a, double b) { return std::pair{std::max(a, b), std::min(a, b)}; };
  const auto atI = bounds(20.0 * shear, -10.0 * shear), atJ = bounds(-20.0 * shear, 10.0 * shear);
  EXPECT_NEAR(r.env.V.Max[0], atI.first, 1e-9);
  EXPECT_NEAR(r.env.V.Min[0], atI.second, 1e-9);
  EXPECT_NEAR(r.env.V.Max[200], atJ.first, 1e-9);
  EXPECT_NEAR(r.env.V.Min[200], atJ.second, 1e-9);
  for (std::size_t i = 0; i <= 200; ++i) {
    ASSERT_NEAR(r.env.N.Max[i], 0.0, 1e-9);
    ASSERT_NEAR(r.env.N.Min[i], 0.0, 1e-9);
    ASSERT_GE(r.env.M.Max[i], r.env.M.Min[i]);
  }
  // Without a concrete beam the reinforcement envelopes are neither started
  // nor widened; without the elastic check nor the stresses.
  EXPECT_FALSE(r.env.Reinforcement);
  EXPECT_TRUE(r.env.ReinfAbove.Max.empty());
  BeamEnvelopes2D fresh;
  r.run.job.ElasticStressCheck = false;
  ComputeEnvelopes2D(r.run.job, r.run.state.results, r.s, r.checks, r.messages, r.window, false, 1,
                     fresh);
  EXPECT_FALSE(fresh.Stresses);
  EXPECT_TRUE(fresh.StressAbove.Max.empty());
  r.run.job.ElasticStressCheck = true;

  // One case: maximum and minimum are that case at every place.
  r.Envelope({2});
  r.Base(1, 2);
  for (std::size_t i = 0; i <= 200; ++i) {
    ASSERT_EQ(r.env.M.Max[i], r.s.DistributionM[i]);
    ASSERT_EQ(r.env.M.Min[i], r.s.DistributionM[i]);
  }
}

TEST(Envelopes2D, CombinationsAreEnvelopedOnTheirSums) {
  EnvelopeRun r(ThreeCaseBeam());
  const double sag = r.Sagging();
  r.Envelope({1, 2}, true);
  // 1.35 x 20 + 1.5 x 30 = 72 and 20 - 1.5 x 10 = 5, both sagging.
  EXPECT_NEAR(r.env.M.Max[100], sag > 0 ? 72.0 : -5.0, 1e-9);
  EXPECT_NEAR(r.env.M.Min[100], sag > 0 ? 5.0 : -72.0, 1e-9);
  // End shear 1.35 x 20 + 1.5 x 15 = 49.5 and 20 - 1.5 x 10 = 5.
  EXPECT_NEAR(std::abs(r.env.V.Max[0] - r.env.V.Min[0]), 44.5, 1e-9);
  EXPECT_NEAR(std::max(std::abs(r.env.V.Max[0]), std::abs(r.env.V.Min[0])), 49.5, 1e-9);
  EXPECT_FALSE(r.s.Work.ShowBaseCases);
  EXPECT_EQ(r.s.Work.ShownCombination, 2);  // the last case of the list stays
}

TEST(Envelopes2D, ListEntriesOutsideTheCasesAndBeams) {
  EnvelopeRun r(ThreeCaseBeam());
  r.Envelope({0, 7, 9});  // 0 reads case 1, 7 and 9 are no cases
  EXPECT_EQ(r.env.CasesEnveloped, 1);
  r.Base(1, 1);
  EXPECT_EQ(r.env.M.Max[100], r.s.DistributionM[100]);
  r.Envelope({3}, true);  // only two combinations
  EXPECT_EQ(r.env.CasesEnveloped, 0);
  EXPECT_EQ(r.env.M.Max[100], -1e28);
  // A list read only to its own end, whatever the last index says.
  r.window.CaseList = {1};
  r.window.LastIndex = 5;
  ComputeEnvelopes2D(r.run.job, r.run.state.results, r.s, r.checks, r.messages, r.window, false, 1,
                     r.env);
  EXPECT_EQ(r.env.CasesEnveloped, 1);
  r.Envelope({1, 2}, false, 2);  // no beam 2
  EXPECT_EQ(r.env.CasesEnveloped, 0);
  EXPECT_EQ(r.env.M.Min[0], 1e28);
}

TEST(Envelopes2D, StressesAndUnityOfASteelBeam) {
  EnvelopeRun r(SteelBeam());
  r.Envelope({1, 2, 3});
  ASSERT_TRUE(r.env.Stresses);
  // M / W at midspan: 300 N/mm2 (case 2) and 100 (case 3), opposite on
  // each face.
  const auto& above = r.env.StressAbove;
  const auto& under = r.env.StressUnder;
  EXPECT_NEAR(std::max(std::abs(above.Max[100]), std::abs(above.Min[100])), 300.0, 1e-6);
  EXPECT_NEAR(std::min(std::abs(above.Max[100]), std::abs(above.Min[100])), 100.0, 1e-6);
  EXPECT_NEAR(above.Max[100], -under.Min[100], 1e-6);
  EXPECT_NEAR(above.Min[100], -under.Max[100], 1e-6);
  EXPECT_LT(above.Max[100] * above.Min[100], 0.0);
  EXPECT_NEAR(r.env.Unity.Max[100], 300.0 / 235.0, 1e-6);
  EXPECT_NEAR(r.env.Unity.Min[100], 100.0 / 235.0, 1e-6);

  // A modulus of 0: no stresses and no unity, whatever came before.
  r.run.job.BeamProps.PropertyRows[0][PropModulusAbove] = 0.0;
  r.Envelope({1, 2, 3});
  EXPECT_EQ(r.env.Kind, EnvelopeBeamKind2D::WithoutModuli);
  for (std::size_t i = 0; i <= 200; ++i) {
    ASSERT_EQ(r.env.StressAbove.Max[i], 0.0);
    ASSERT_EQ(r.env.StressUnder.Min[i], 0.0);
    ASSERT_EQ(r.env.Unity.Max[i], 0.0);
  }
}

TEST(Envelopes2D, TaperedBeamUsesTheHeightAtThePlace) {
  // Width 0.2, heights 0.5 and 0.3: at midspan h = 0.4 and W = 0.2 x
  // 0.4^2 / 6 = 5.333e-3 m3, so case 1's 20 kNm gives 3.75 N/mm2.
  EnvelopeRun r(SteelBeam(true));
  r.Envelope({1});
  EXPECT_EQ(r.env.Kind, EnvelopeBeamKind2D::Tapered);
  EXPECT_NEAR(std::abs(r.env.StressUnder.Max[100]), 20.0 / (0.2 * 0.16 / 6.0) / 1000.0, 1e-6);
  EXPECT_NEAR(r.env.StressAbove.Max[100], -r.env.StressUnder.Max[100], 1e-9);
}

TEST(Envelopes2D, ConcreteBeamGetsReinforcementEnvelopes) {
  // 300 x 500 over 8 m, C30, B500, covers 50 mm: 12.5 kN/m gives 100 kNm
  // (535.01 mm2 UNDER, the routine's worked example), 7.5 kN/m 60 kNm.
  const Job job = ConcreteBeam2D({12.5, 7.5});
  EnvelopeRun r(job);
  r.Envelope({1, 2});
  ASSERT_TRUE(r.env.Reinforcement);
  EXPECT_NEAR(r.env.ReinfUnder.Max[100], 535.011, 535.011 * 2e-3);
  EXPECT_GT(r.env.ReinfUnder.Min[100], 0.0);
  EXPECT_LT(r.env.ReinfUnder.Min[100], 0.7 * r.env.ReinfUnder.Max[100]);
  for (std::size_t i = 0; i <= 200; ++i) ASSERT_EQ(r.env.ReinfAbove.Max[i], 0.0);
  // The concrete beam computes no unity check.
  EXPECT_EQ(r.env.Unity.Max[100], 0.0);
}

}  // namespace
}  // namespace quorv::envelopes_2d_test
