// The distributions the checks read, on a simply supported beam solved by
// the engine, against the statics by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../engine2d/beam_evaluation_fixture.h"
#include "design/beam_distributions_2d.h"

namespace quorv::beam_distributions_2d_test {
namespace {

constexpr double L = 6.0, q = 4.0, P = 9.0, a = L / 3;

// Pinned at node 1, held in Y at node 2. Case 1: q downward over the whole
// beam; case 2: P downward at L / 3 (between places 66 and 67, so that no
// place stands on the jump of V). Combination 1: 1.35 case 1
// + 1.5 case 2; combination 2 names case 0 (read as 1) and case 3 (none).
Job SimpleBeam() {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 1e-4, 0.0, 0.3, 0.0});
  f.Pin(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, q, q, 270.0);
  f.PointLoad(2, 1, a, P, 270.0);
  Job& j = f.job();
  j.SelfWeight = false;
  j.CombinationCount = 2;
  j.CombinationSizes = {2, 2};
  j.CombinationCases = {{1, 2}, {0, 3}};
  j.CombinationFactors = {{1.35, 1.5}, {2.0, 5.0}};
  return f.Build();
}

double CaseOneM(double x) { return q * x * (L - x) / 2; }
double CaseOneV(double x) { return q * (x - L / 2); }
double CaseTwoM(double x) { return x <= a ? P * (L - a) / L * x : P * a / L * (L - x); }
double CaseTwoV(double x) { return x < a ? -P * (L - a) / L : P * a / L; }

struct Fixture : ::testing::Test {
  BeamEvaluationRun run{SimpleBeam()};
  void SetUp() override { ASSERT_TRUE(run.Calculate()); }
  void Fill(bool base, std::int32_t shown, bool displacements = false) {
    run.s.Work.ShowBaseCases = base;
    (base ? run.s.Work.ShownBaseCase : run.s.Work.ShownCombination) = shown;
    BeamDistributionsForCase2D(run.run.job, run.run.state.results, run.s, run.messages, 1,
                               displacements);
  }
  // Every place against m(x) and v(x); the extremes against those of the places.
  void Expect(double (*m)(double), double (*v)(double), double factor = 1.0) {
    const TBeamEvaluation2D& s = run.s;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i <= s.DivisionCount; ++i) {
      const double x = i * L / s.DivisionCount;
      EXPECT_NEAR(s.DistributionM[i], factor * m(x), 1e-9) << i;
      if (std::fabs(x - a) > 1e-9) {
        EXPECT_NEAR(s.DistributionV[i], factor * v(x), 1e-9) << i;
      }
      EXPECT_NEAR(s.DistributionN[i], 0.0, 1e-9) << i;
      lo = std::min(lo, factor * m(x)), hi = std::max(hi, factor * m(x));
    }
    EXPECT_NEAR(s.MaxDistributionM, hi, 1e-9);
    EXPECT_NEAR(s.MinDistributionM, lo, 1e-9);
  }
};

TEST_F(Fixture, BaseCasesFollowTheStaticsByHand) {
  Fill(true, 1);
  Expect(CaseOneM, CaseOneV);
  EXPECT_NEAR(run.s.MaxDistributionM, q * L * L / 8, 1e-9);
  EXPECT_NEAR(run.s.MinDistributionV, -q * L / 2, 1e-9);
  EXPECT_NEAR(run.s.MaxDistributionV, q * L / 2, 1e-9);
  EXPECT_EQ(run.s.Work.ShownFactor, 1.0);
  EXPECT_EQ(run.s.LoadCaseIndex, 0);

  Fill(true, 2);
  Expect(CaseTwoM, CaseTwoV);
  EXPECT_NEAR(run.s.MinDistributionV, -P * 2 / 3, 1e-9);
  EXPECT_EQ(run.s.LoadCaseIndex, 1);
}

TEST_F(Fixture, BaseCaseZeroReadsCaseOne) {
  Fill(true, 0);
  Expect(CaseOneM, CaseOneV);
  EXPECT_EQ(run.s.Work.ShownBaseCase, 1);
  EXPECT_EQ(run.s.LoadCaseIndex, 0);
}

TEST_F(Fixture, CombinationIsTheFactoredSumWithItsOwnExtremes) {
  Fill(false, 1);
  const TBeamEvaluation2D& s = run.s;
  double hi = -1e300, vlo = 1e300;
  for (int i = 0; i <= s.DivisionCount; ++i) {
    const double x = i * L / s.DivisionCount;
    EXPECT_NEAR(s.DistributionM[i], 1.35 * CaseOneM(x) + 1.5 * CaseTwoM(x), 1e-9) << i;
    hi = std::max(hi, 1.35 * CaseOneM(x) + 1.5 * CaseTwoM(x));
    vlo = std::min(vlo, s.DistributionV[i]);
  }
  EXPECT_NEAR(s.MaxDistributionM, hi, 1e-9);
  EXPECT_NEAR(s.MinDistributionV, 1.35 * CaseOneV(0) + 1.5 * CaseTwoV(0), 1e-9);
  EXPECT_NEAR(vlo, s.MinDistributionV, 0.0);
  // Left at the last entry's.
  EXPECT_EQ(s.Work.ShownFactor, 1.5);
  EXPECT_EQ(s.LoadCaseIndex, 1);
  EXPECT_EQ(s.Work.ShownCombination, 1);
}

TEST_F(Fixture, EntryBelowOneIsCaseOneAndOneBeyondTheCasesAddsNothing) {
  Fill(false, 2);
  Expect(CaseOneM, CaseOneV, 2.0);
  // The kmod of the checks is read from the combination shown: it stays.
  EXPECT_EQ(run.s.Work.ShownCombination, 2);
}

TEST_F(Fixture, CombinationOrBeamOutOfRangeGivesZeroLinesAndExtremes) {
  const auto zero = [&](const char* what) {
    const TBeamEvaluation2D& s = run.s;
    for (int i = 0; i <= s.DivisionCount; ++i) {
      EXPECT_EQ(s.DistributionM[i], 0.0) << what << i;
      EXPECT_EQ(s.DistributionV[i], 0.0) << what << i;
      EXPECT_EQ(s.DistributionN[i], 0.0) << what << i;
    }
    for (const double e : {s.MinDistributionN, s.MaxDistributionN, s.MinDistributionV,
                           s.MaxDistributionV, s.MinDistributionM, s.MaxDistributionM})
      EXPECT_EQ(e, 0.0) << what;
  };
  for (const std::int32_t c : {0, 3, -1}) {
    Fill(true, 1);
    Fill(false, c);
    zero("combination");
  }
  Fill(true, 1);
  run.s.Work.ShowBaseCases = true;
  for (const std::int32_t beam : {0, 2}) {
    BeamDistributionsForCase2D(run.run.job, run.run.state.results, run.s, run.messages, beam,
                               true);
    zero("beam");
  }
  EXPECT_TRUE(IsNotOnFoundation2D(run.job(), 0));
}

TEST_F(Fixture, DeflectionLineWhenAsked) {
  Fill(true, 1, true);
  const double EI = 2.1e8 * 1e-4;
  // The midspan deflection of a simple beam, 5 q L^4 / (384 E I), downward,
  // within what integrating the curvature over 200 intervals gives.
  const double w = 5 * q * L * L * L * L / (384 * EI);
  EXPECT_NEAR(run.s.DeflectionW[100], -w, 1e-4 * w);
}

TEST(FoundationTest, ListedBeamsOnlyWhilePresent) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(1, 0), f.Node(2, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Foundation(2, 1000.0);
  Job j = f.Build();
  EXPECT_TRUE(IsNotOnFoundation2D(j, 1));
  EXPECT_FALSE(IsNotOnFoundation2D(j, 2));
  j.SpringBeamsPresent = false;
  EXPECT_TRUE(IsNotOnFoundation2D(j, 2));
  j.SpringBeamsPresent = true;
  j.SpringBeamCount = 0;
  EXPECT_TRUE(IsNotOnFoundation2D(j, 2));
}

}  // namespace
}  // namespace quorv::beam_distributions_2d_test
