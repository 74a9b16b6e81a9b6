// Shifted moment lines and the reduced shear line of concrete beams, on
// computed jobs, against the closed forms of a simply supported beam under
// a uniform load q = 10 kN/m over L = 10 m: M(x) = q x (L - x) / 2, V(0) =
// q L / 2 = 50 kN. The section is 0.5 m high with covers of 0.05 m, so the
// shift (and the effective depth d) is 0.45 m.
#include "design/shifted_moment_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../engine2d/beam_evaluation_fixture.h"
#include "design/concrete_reinforcement.h"

namespace quorv::shifted_moment_lines_test {
namespace {

constexpr double q = 10.0, L = 10.0, Shift = 0.45;

double MomentAt(double x) { return q * x * (L - x) / 2.0; }

// The simply supported beam cut into `pieces` collinear tapered concrete
// beams (one chain when there are more than one).
Job ConcreteBeam(int pieces) {
  FrameBuilder2D f;
  for (int i = 0; i <= pieces; ++i) f.Node(L * i / pieces, 0);
  for (int i = 1; i <= pieces; ++i) {
    f.Beam(i, i + 1);
    f.Tapered(i, 0.3, 0.5, 0.5);
    f.DistributedLoad(1, i, q, q, 270.0);
  }
  f.Pin(1);
  f.Support(pieces + 1, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  job.SelfWeight = false;
  job.ReinforcementCalc = true;
  auto& p = job.BeamProps;
  p.ConcreteBeam.assign(static_cast<std::size_t>(pieces) + 1, true);
  p.ReinforcementRows.assign(static_cast<std::size_t>(pieces), ReinforcementRow{});
  for (auto& r : p.ReinforcementRows) r[3] = r[4] = 0.05;
  p.ReinforcementCombinationNo.assign(static_cast<std::size_t>(pieces), -1);
  if (pieces > 1)
    for (int i = 1; i <= pieces; ++i) p.ReinforcementCombinationNo[static_cast<std::size_t>(i - 1)] = i;
  return job;
}

TShiftedLines2D Lines(BeamEvaluationRun& run, std::int32_t beam) {
  run.Base(beam);
  TShiftedLines2D out;
  EXPECT_TRUE(ShiftedMomentLines2D(run.job(), &run.run.state.results, &run.messages, run.s, beam,
                                   run.s.DistributionM, run.s.DistributionV, out));
  return out;
}

// The positive line at x: the moment a shift away towards the middle,
// never more than the largest moment.
double ShiftedAt(double x) {
  return x <= L / 2 ? MomentAt(std::min(x + Shift, L / 2)) : MomentAt(std::max(x - Shift, L / 2));
}

TEST(ShiftedMomentLines2D, SingleBeamIsWidenedByTheEffectiveDepth) {
  BeamEvaluationRun run(ConcreteBeam(1));
  ASSERT_TRUE(run.Calculate());
  const TShiftedLines2D out = Lines(run, 1);
  ASSERT_EQ(out.PositiveLine.size(), 201u);
  const auto& M = run.s.DistributionM;
  // 200 places of 0.05 m: 9 places. P[i] = M[i + 9] up to 90, M[100] =
  // q L^2 / 8 from 91 to 109, M[i - 9] from 110.
  for (std::size_t i = 1; i < 200; ++i) {
    const double expected = i <= 90 ? M[i + 9] : (i <= 109 ? M[100] : M[i - 9]);
    EXPECT_NEAR(out.PositiveLine[i], expected, 1e-9) << i;
    EXPECT_NEAR(out.PositiveLine[i], ShiftedAt(0.05 * i), 1e-9) << i;
    EXPECT_NEAR(out.NegativeLine[i], 0.0, 1e-9) << i;
  }
  EXPECT_NEAR(M[100], q * L * L / 8, 1e-9);

  // Shear: d 0.45, 2d = 0.9 m at place 18, V(2d) = 50 - 9 = 41 kN; V' =
  // V(2d) + (V - V(2d)) max(x, d / 2) / (2d): 41 + 9 x 0.225 / 0.9 = 43.25
  // at place 0, 41 + 4.5 x 0.45 / 0.9 = 43.25 at place 9, V beyond 2d.
  const auto& V = run.s.DistributionV;
  const double sign = V[0] > 0 ? 1.0 : -1.0;
  EXPECT_NEAR(std::abs(V[0]), 50.0, 1e-9);
  EXPECT_NEAR(out.ShearLine[0], sign * 43.25, 1e-9);
  EXPECT_NEAR(out.ShearLine[9], sign * 43.25, 1e-9);
  EXPECT_NEAR(out.ShearLine[18], sign * 41.0, 1e-9);
  for (std::size_t i = 19; i <= 181; ++i) EXPECT_EQ(out.ShearLine[i], V[i]) << i;
  EXPECT_NEAR(out.ShearLine[200], -sign * 43.25, 1e-9);
  EXPECT_NEAR(out.ShearLine[191], -sign * 43.25, 1e-9);

  // Without the Eurocode shear rule the shear line is the caller's.
  run.run.job.ConcreteByEurocode = false;
  EXPECT_EQ(Lines(run, 1).ShearLine, V);
  // With the shift off, plain copies.
  run.run.job.BeamProps.MomentShiftOff = true;
  const TShiftedLines2D copies = Lines(run, 1);
  EXPECT_EQ(copies.PositiveLine, M);
  EXPECT_EQ(copies.NegativeLine, M);
  EXPECT_EQ(copies.ShearLine, V);
}

TEST(ShiftedMomentLines2D, TheShiftCoreOnGivenLines) {
  TChainLine line;
  line.Places = 10;
  line.Steps = {0.1};
  const std::vector<double> shift(11, 0.2);
  std::vector<double> P, Q;
  // A constant moment is not shifted; values below 1e-10 are not carried.
  ShiftMomentLine(line, std::vector<double>(11, -3.0), shift, shift, P, Q);
  EXPECT_EQ(Q, std::vector<double>(11, -3.0));
  EXPECT_EQ(P, std::vector<double>(11, 0.0));
  std::vector<double> tiny(11, 0.0);
  tiny[5] = 5e-11;
  ShiftMomentLine(line, tiny, shift, shift, P, Q);
  EXPECT_EQ(P, tiny);
  // A cover reaching the section height leaves the line as it is.
  const std::vector<double> M{0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
  ShiftMomentLine(line, M, std::vector<double>(11, 0.0), std::vector<double>(11, -1.0), P, Q);
  EXPECT_EQ(P, M);
  // Walking over a joint: the last place of one beam and the first of the
  // next are one point; beyond the ends there is no place.
  line.Steps = {0.1, 0.2};
  EXPECT_EQ(line.Walk(9, 0.3, true), 12);  // 0.1 in the first, 0.2 in the second
  EXPECT_EQ(line.Walk(12, 0.5, false), 7);  // 0.2 back, then 0.3 = 3 places
  EXPECT_EQ(line.Walk(20, 0.35, true), -1);
  EXPECT_EQ(line.Walk(1, 0.3, false), -1);
}

// The same beam as two collinear beams of 5 m, 200 places each (step
// 0.025 m, shift 18 places): each has its part of the whole member's
// lines, and the lines cross the joint.
TEST(ShiftedMomentLines2D, ChainOfTwoBeamsIsShiftedAsOneMember) {
  BeamEvaluationRun run(ConcreteBeam(2));
  ASSERT_TRUE(run.Calculate());
  for (std::int32_t beam : {1, 2}) {
    run.Base(beam);
    const TBeamEvaluation2D before = run.s;
    TShiftedLines2D out;
    ASSERT_TRUE(ShiftedMomentLines2D(run.job(), &run.run.state.results, &run.messages, run.s, beam,
                                     run.s.DistributionM, run.s.DistributionV, out));
    // The caller's distributions are untouched.
    EXPECT_EQ(run.s.DistributionM, before.DistributionM);
    EXPECT_EQ(run.s.DistributionV, before.DistributionV);
    EXPECT_EQ(run.s.DistributionN, before.DistributionN);
    EXPECT_EQ(run.s.Work.CurBeam, before.Work.CurBeam);
    for (std::size_t i = 0; i <= 200; ++i) {
      const double x = (beam - 1) * 5.0 + 0.025 * i;
      if (x == 0.0 || x == L) continue;
      EXPECT_NEAR(out.PositiveLine[i], ShiftedAt(x), 1e-8) << beam << " " << i;
    }
    // The shear line is cut near the chain's ends only: at the joint it is V.
    EXPECT_EQ(beam == 1 ? out.ShearLine[200] : out.ShearLine[0],
              beam == 1 ? run.s.DistributionV[200] : run.s.DistributionV[0]);
  }
  // Without results to evaluate the partner the lines are refused.
  TShiftedLines2D none;
  EXPECT_FALSE(ShiftedMomentLines2D(run.job(), nullptr, nullptr, run.s, 1, run.s.DistributionM,
                                    run.s.DistributionV, none));
  // Lines shorter than the places are refused.
  EXPECT_FALSE(ShiftedMomentLines2D(run.job(), &run.run.state.results, &run.messages, run.s, 1,
                                    TKrachtsverdeling(10), run.s.DistributionV, none));
}

// A pass keeps the chain it formed; a new calculation of an edited frame
// (the same job and cache) must not reuse the old order of its members.
TEST(ShiftedMomentLines2D, ANewCalculationSortsTheChainAgain) {
  BeamEvaluationRun run(ConcreteBeam(2));
  ASSERT_TRUE(run.Calculate());
  TShiftedChainCache cache;
  const auto lines = [&](std::int32_t beam) {
    run.Base(beam);
    TShiftedLines2D out;
    EXPECT_TRUE(ShiftedMomentLines2D(run.job(), &run.run.state.results, &run.messages, run.s,
                                     beam, run.s.DistributionM, run.s.DistributionV, out, &cache));
    return out;
  };
  lines(1);
  // Beam 1 now lies from 5 to 10 m and beam 2 from 0 to 5 m.
  run.run.job.BeamNodes[0] = {2, 3};
  run.run.job.BeamNodes[1] = {1, 2};
  ASSERT_TRUE(run.Calculate());
  const TShiftedLines2D out = lines(1);
  for (std::size_t i = 0; i < 200; ++i)
    EXPECT_NEAR(out.PositiveLine[i], ShiftedAt(5.0 + 0.025 * i), 1e-8) << i;
  // Its end at 10 m is the end of the member: the shear line is cut there
  // (V(2d) = 41 kN at 9.1 m, 43.25 kN at the support), not at 5 m.
  const double V = run.s.DistributionV[200];
  ASSERT_NEAR(std::abs(V), 50.0, 1e-9);
  EXPECT_NEAR(out.ShearLine[200], V / 50.0 * 43.25, 1e-9);
  EXPECT_EQ(out.ShearLine[0], run.s.DistributionV[0]);
}

// The reinforcement at the places near the joint of the two-beam chain
// equals that of the one-beam member at the same positions (C25/30 and
// B500, 0.3 x 0.5 m): the chain is designed as the member it forms.
TEST(ShiftedMomentLines2D, ReinforcementAcrossTheJointIsThatOfTheWholeMember) {
  const auto reinforcement = [](int pieces, std::int32_t beam, int place) {
    Job job = ConcreteBeam(pieces);
    for (auto& r : job.BeamProps.ReinforcementRows) r[1] = 25, r[2] = 435;
    BeamEvaluationRun run(job);
    EXPECT_TRUE(run.Calculate());
    const TShiftedLines2D lines = Lines(run, beam);
    ReinforcementLines in;
    in.Moment1 = &lines.PositiveLine, in.Moment2 = &lines.NegativeLine;
    in.Shear = &lines.ShearLine;
    in.Place = place;
    const ReinforcementSection2D section{25, 435, 0.0, 0.05, 0.05, 0.5, 0.3};
    return CalcReinforcement2D(run.job(), in, section);
  };
  for (int s : {90, 96, 100, 104, 110}) {
    const ReinforcementResult2D whole = reinforcement(1, 1, s);
    const ReinforcementResult2D part =
        s <= 100 ? reinforcement(2, 1, 2 * s) : reinforcement(2, 2, 2 * s - 200);
    EXPECT_NEAR(part.ReinforcementAbove, whole.ReinforcementAbove, 1e-6) << s;
    EXPECT_NEAR(part.ReinforcementUnder, whole.ReinforcementUnder, 1e-6) << s;
    EXPECT_NEAR(part.ShearReinforcement, whole.ShearReinforcement, 1e-6) << s;
    EXPECT_GT(std::max(whole.ReinforcementAbove, whole.ReinforcementUnder), 0.0) << s;
  }
}

}  // namespace
}  // namespace quorv::shifted_moment_lines_test
