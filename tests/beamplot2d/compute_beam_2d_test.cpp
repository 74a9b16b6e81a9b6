// ComputeBeam2D on calculated frames: the shown case it sets up, the base
// case of a negative index, combinations summed through the engine's
// worker, and the given end forces of the engine's own callers.
#include <gtest/gtest.h>

#include "beam_page_fixture.h"

namespace quorv::compute_beam_2d_test {
namespace {

// Two base cases on a fixed-fixed beam: the uniform load of 10 and a point
// load of 8 at midspan; combination 1 lists case 2 twice.
Job TwoCaseBeam() {
  Job job = FixedFixedBeamUnderUniformLoad(2);
  FrameBuilder2D f(2);
  f.job() = job;
  f.PointLoad(2, 1, 2.0, 8.0, 270.0);
  Job j = f.Build();
  j.CombinationCount = 2;
  j.CombinationSizes = {3, 0};
  j.CombinationCases = {{1, 2, 2}, {}};
  j.CombinationFactors = {{1.35, 1.5, 0.5}, {}};
  j.CombinationTexts = {"", "ULS"};
  return j;
}

TEST(ComputeBeam2D, SetsTheShownCaseAndTheDivisionOfEveryCaller) {
  BeamPageRun r(TwoCaseBeam());
  ASSERT_TRUE(r.Calculate());
  r.s.DivisionCount = 50;  // another caller's division is put back
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, 1, true, false, 0, 0, 0);
  EXPECT_EQ(r.s.DivisionCount, 200);
  EXPECT_EQ(r.s.OutputSectionCount, 10);
  EXPECT_EQ(r.s.Plot3DValue, 200);
  EXPECT_EQ(r.s.DistributionM.size(), 201u);
  EXPECT_TRUE(r.s.Work.ShowBaseCases);
  EXPECT_EQ(r.s.Work.ShownBaseCase, 2);
  EXPECT_EQ(r.s.Work.ShownCombination, 2);
  EXPECT_EQ(r.s.Work.CurBeam, 1);
  // A negative index is base case 1.
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, -1, true, true, 0, 0, 0);
  EXPECT_EQ(r.s.Work.ShownBaseCase, 1);
  EXPECT_EQ(r.s.LoadCaseIndex, 0);
  const double q = FixedBeamLoad, L = FixedBeamLength;
  EXPECT_NEAR(r.s.DistributionM[0], -q * L * L / 12, 1e-9);
  EXPECT_NEAR(r.s.DistributionM[100], q * L * L / 24, 1e-9);
}

TEST(ComputeBeam2D, ACombinationIsTheFactoredSumOfItsEntriesInStoredOrder) {
  BeamPageRun r(TwoCaseBeam());
  ASSERT_TRUE(r.Calculate());
  const double q = FixedBeamLoad, L = FixedBeamLength, P = 8.0;
  // Case 2 listed twice counts with both its factors: 1.35 M1 + 2.0 M2.
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, 0, false, true, 0, 0, 0);
  EXPECT_NEAR(r.s.DistributionM[0], 1.35 * (-q * L * L / 12) + 2.0 * (-P * L / 8), 1e-9);
  EXPECT_NEAR(r.s.DistributionM[100], 1.35 * (q * L * L / 24) + 2.0 * (P * L / 8), 1e-9);
  EXPECT_NEAR(r.s.DistributionV[0], 1.35 * (-q * L / 2) + 2.0 * (-P / 2), 1e-9);
  // The last entry's case and factor stay behind.
  EXPECT_EQ(r.s.LoadCaseIndex, 1);
  EXPECT_DOUBLE_EQ(r.s.Work.ShownFactor, 0.5);
  EXPECT_FALSE(r.s.Work.ShowBaseCases);
  // The same arrays as the engine's worker gives for the shown case.
  TBeamEvaluation2D direct;
  direct.Work.ShowBaseCases = false;
  direct.Work.ShownCombination = 1;
  EvaluateBeamCase2D(r.job(), r.results(), direct, r.messages, 1, true, true);
  EXPECT_EQ(direct.DistributionM, r.s.DistributionM);
  EXPECT_EQ(direct.DistributionN, r.s.DistributionN);
  // An empty combination leaves the arrays at zero.
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, 1, false, true, 0, 0, 0);
  ASSERT_EQ(r.s.DistributionM.size(), 201u);
  for (int i = 0; i <= 200; ++i) {
    EXPECT_EQ(r.s.DistributionM[i], 0.0) << i;
    EXPECT_EQ(r.s.DistributionV[i], 0.0) << i;
  }
}

TEST(ComputeBeam2D, GivenEndForcesCountOnlyWithoutDrawing) {
  BeamPageRun r(FixedFixedBeamUnderUniformLoad());
  ASSERT_TRUE(r.Calculate());
  const double q = FixedBeamLoad, L = FixedBeamLength;
  // The load alone with a free J end (N, V, M at J zero): a cantilever
  // from I, M = -q (L - x)^2 / 2 ... as the engine sums loads towards J.
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, 0, true, false, 0, 0, 0);
  const double cantileverAtI = r.s.DistributionM[0];
  EXPECT_NEAR(std::abs(cantileverAtI), q * L * L / 2, 1e-9);
  EXPECT_NEAR(r.s.DistributionM[200], 0.0, 1e-12);
  // A given end moment of 5 at J shifts the whole line by 5.
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, 0, true, false, 0, 0, 5.0);
  EXPECT_NEAR(r.s.DistributionM[200], 5.0, 1e-12);
  EXPECT_NEAR(r.s.DistributionM[0], cantileverAtI + 5.0, 1e-9);
  // Drawing takes the stored ends whatever is given.
  ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, 0, true, true, 99, 99, 99);
  EXPECT_NEAR(r.s.DistributionM[200], -q * L * L / 12, 1e-9);
  EXPECT_NEAR(r.s.DistributionN[100], 0.0, 1e-9);
}


// A simply supported beam of 6 (pin at I, roll at J) with one load per base
// case; the hand statics of each at every place, and the same arrays from
// the engine's own J-end forces handed in with Draw false.
TEST(ComputeBeam2D, SimplySupportedBeamAgainstHandStatics) {
  constexpr double L = 6.0;
  FrameBuilder2D f(4);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Pin(1);
  f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, 0.0, 12.0, 270.0);  // rising to 12 at J, downwards
  f.PointLoad(2, 1, 2.0, 8.0, 270.0);          // 8 down at 2 from I
  f.DistributedLoad(3, 1, 5.0, 5.0, 180.0);    // 5 along the axis towards I
  f.NodalLoad(4, 2, 0.0, 0.0, 9.0);            // 9 anticlockwise on node J
  BeamPageRun r(f.Build());
  ASSERT_TRUE(r.Calculate());
  // Sagging moments positive, V = -dM/dx, tension positive.
  const struct {
    const char* name;
    double (*M)(double), (*V)(double), (*N)(double);
  } cases[] = {
      {"triangular", [](double x) { return 12.0 * x - x * x * x / 3.0; },
       [](double x) { return x * x - 12.0; }, [](double) { return 0.0; }},
      {"point", [](double x) { return x < 2.0 ? 16.0 / 3.0 * x : 8.0 / 3.0 * (L - x); },
       [](double x) { return x < 2.0 ? -16.0 / 3.0 : 8.0 / 3.0; }, [](double) { return 0.0; }},
      {"axial", [](double) { return 0.0; }, [](double) { return 0.0; },
       [](double x) { return -5.0 * (L - x); }},
      {"end moment", [](double x) { return 9.0 * x / L; }, [](double) { return -9.0 / L; },
       [](double) { return 0.0; }},
  };
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(cases[c].name);
    ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, c, true, true, 0, 0, 0);
    ASSERT_EQ(r.s.DistributionM.size(), 201u);
    for (int i : {0, 20, 67, 100, 134, 150, 200}) {
      const double x = i * L / 200;
      if (std::abs(x - 2.0) > 1e-9) {
        EXPECT_NEAR(r.s.DistributionV[i], cases[c].V(x), 1e-6) << i;
      }
      EXPECT_NEAR(r.s.DistributionM[i], cases[c].M(x), 1e-6) << i;
      EXPECT_NEAR(r.s.DistributionN[i], cases[c].N(x), 1e-6) << i;
    }
    const auto M = r.s.DistributionM, V = r.s.DistributionV, N = r.s.DistributionN;
    ComputeBeam2D(r.job(), r.run.state.results, r.s, r.messages, 1, c, true, false,
                  r.Store(1, 3, c), r.Store(1, 4, c), r.Store(1, 5, c));
    for (int i = 0; i <= 200; ++i) {
      EXPECT_NEAR(r.s.DistributionM[i], M[i], 1e-9) << i;
      EXPECT_NEAR(r.s.DistributionV[i], V[i], 1e-9) << i;
      EXPECT_NEAR(r.s.DistributionN[i], N[i], 1e-9) << i;
    }
  }
}

}  // namespace
}  // namespace quorv::compute_beam_2d_test
