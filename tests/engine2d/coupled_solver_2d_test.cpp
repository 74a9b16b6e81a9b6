// The tied-node solver against the same frames with the tied nodes merged,
// and against closed forms.
#include "engine2d/coupled_solver_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine2d/end_forces_2d.h"
#include "engine_2d_fixture.h"

namespace quorv::coupled_solver_2d_test {
namespace {

constexpr double E = 2.1e8, I = 1e-4, A = 1e-2;

NGekoppeldeKNP Tie(std::int32_t dependent, std::int32_t independent,
                   std::array<double, 3> c = {0, 0, 0}) {
  NGekoppeldeKNP t;
  t.DependentNode = dependent;
  t.IndependentNode = independent;
  for (int i = 0; i < 3; ++i) t.T[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0;
  for (std::size_t i = 0; i < 3; ++i) t.C[i][0] = c[i];
  return t;
}

void SetTyings(Job& job, const std::vector<NGekoppeldeKNP>& tyings) {
  job.TyingCount = static_cast<std::int32_t>(tyings.size());
  job.Tyings.assign(1, NGekoppeldeKNP{});
  job.Tyings.insert(job.Tyings.end(), tyings.begin(), tyings.end());
  job.TyingsPresent = job.TyingsEntered = !tyings.empty();
}

// A job run through the tied solver as the run control prepares it.
struct TiedRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  bool solved = false;

  explicit TiedRun(const Job& j) : job(j) {
    state.LogToProgressWindow = true;
    CountSupportDofs2D(job);
    EXPECT_TRUE(OptimiseBandwidth(job, state.results.Engine2D.Renumbering, false, ui));
    AllocNodeResultSets(job, state.results, ui);
    AllocBeamResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false));
    solved = SolveCoupledSystem2D(job, state, ui);
    if (!solved) return;
    for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
      job.LoadCaseIndex = c;
      ComputeEndForcesCoupled2D(job, state, ui);
    }
  }
  double D(std::int32_t node, int k, std::int32_t c = 0) const {
    return state.results.Engine2D
        .Displacements2D[static_cast<std::size_t>(c)][static_cast<std::size_t>(3 * (node - 1) + k)];
  }
  double F(std::int32_t beam, int component, std::int32_t c = 0) const {
    return GetBeamResult(job, state.results, c, beam - 1, component);
  }
};

double Gap(double a, double b, double scale) { return std::abs(a - b) / scale; }

// The displacements and end forces of the tied run equal those of the merged
// frame; `node` maps each merged node to the tied job's node, `beam` each
// merged beam to the tied job's beam.
void ExpectSameAsMerged(const TiedRun& tied, EngineRun2D& merged,
                        const std::vector<std::int32_t>& node,
                        const std::vector<std::int32_t>& beam) {
  ASSERT_TRUE(tied.solved);
  ASSERT_TRUE(merged.RunWithLoads());
  for (std::int32_t c = 0; c < merged.job.BaseCaseCount; ++c) {
    double dScale = 0.0, fScale = 0.0;
    for (std::int32_t n = 1; n <= merged.job.NodeCount; ++n)
      for (int k = 0; k < 3; ++k) dScale = std::max(dScale, std::abs(merged.D(n, k, c)));
    for (std::int32_t b = 1; b <= merged.job.BeamCount; ++b)
      for (int q = 0; q < 6; ++q)
        fScale = std::max(fScale, std::abs(GetBeamResult(merged.job, merged.state.results, c, b - 1, q)));
    for (std::int32_t n = 1; n <= merged.job.NodeCount; ++n)
      for (int k = 0; k < 3; ++k)
        EXPECT_LT(Gap(tied.D(node[static_cast<std::size_t>(n)], k, c), merged.D(n, k, c), dScale), 1e-9)
            << "case " << c << " node " << n << " component " << k;
    for (std::int32_t b = 1; b <= merged.job.BeamCount; ++b)
      for (int q = 0; q < 6; ++q)
        EXPECT_LT(Gap(tied.F(beam[static_cast<std::size_t>(b)], q, c),
                      GetBeamResult(merged.job, merged.state.results, c, b - 1, q), fScale),
                  1e-9)
            << "case " << c << " beam " << b << " component " << q;
  }
}

TEST(TiedNodes2D, PortalWithDoubledJointsSwaysAsTheMergedFrame) {
  const double h = 4.0, l = 6.0, i1 = 2e-4, i2 = 5e-4, H = 12.0, bigA = 1e3;
  // Tied: each beam-column joint is two coincident nodes.
  FrameBuilder2D t(2);
  t.Node(0, 0);  // 1
  t.Node(0, h);  // 2
  t.Node(0, h);  // 3, tied to 2
  t.Node(l, h);  // 4
  t.Node(l, h);  // 5, tied to 4
  t.Node(l, 0);  // 6
  t.Beam(1, 2, {E, bigA, i1});
  t.Beam(3, 4, {E, bigA, i2});
  t.Beam(6, 5, {E, bigA, i1});
  t.Fix(1);
  t.Fix(6);
  t.NodalLoad(1, 2, H, 0.0, 0.0);
  t.NodalLoad(2, 4, 0.0, 30.0, 5.0);
  t.DistributedLoad(2, 2, 8.0, 8.0, 90.0);
  Job tiedJob = t.Build();
  SetTyings(tiedJob, {Tie(3, 2), Tie(5, 4)});
  const TiedRun tied(tiedJob);
  ASSERT_TRUE(tied.solved);
  const double k = i2 * h / (i1 * l);
  const double sway = H * h * h * h * (3 * k + 2) / (12 * E * i1 * (6 * k + 1));
  EXPECT_TRUE(Relative(tied.D(2, 0), sway, 1e-6));
  EXPECT_TRUE(Relative(tied.D(3, 0), sway, 1e-6));
  EXPECT_TRUE(Relative(tied.D(5, 0), sway, 1e-6));

  FrameBuilder2D m(2);
  m.Node(0, 0);
  m.Node(0, h);
  m.Node(l, h);
  m.Node(l, 0);
  m.Beam(1, 2, {E, bigA, i1});
  m.Beam(2, 3, {E, bigA, i2});
  m.Beam(4, 3, {E, bigA, i1});
  m.Fix(1);
  m.Fix(4);
  m.NodalLoad(1, 2, H, 0.0, 0.0);
  m.NodalLoad(2, 3, 0.0, 30.0, 5.0);
  m.DistributedLoad(2, 2, 8.0, 8.0, 90.0);
  EngineRun2D merged(m.Build(), false);
  ExpectSameAsMerged(tied, merged, {0, 1, 2, 4, 6}, {0, 1, 2, 3});
}

TEST(TiedNodes2D, ContinuousBeamWithHingeSpringEccentricAndTaperedBeams) {
  // Three spans; each inner support node is doubled and tied. Span 2 has a
  // hinge at its end J, span 3 is tapered, span 1 has an eccentric end.
  FrameBuilder2D t;
  t.Node(0, 0);    // 1
  t.Node(5, 0);    // 2
  t.Node(5, 0);    // 3, tied to 2
  t.Node(11, 0);   // 4
  t.Node(11, 0);   // 5, tied to 4
  t.Node(15, 0);   // 6
  t.Beam(1, 2);
  t.Beam(3, 4);
  t.Beam(5, 6);
  // Tied nodes carry no prescribed supports (the input check refuses
  // them): the inner supports are springs.
  t.Pin(1);
  t.Spring(2, 0.0, 5e4, 0.0);
  t.Spring(4, 0.0, 2e4, 0.0);
  t.Support(6, FreeMarker, 0.0, FreeMarker);
  t.Hinge(2, 2);
  t.Tapered(3, 0.3, 0.6, 0.4);
  t.Eccentric(1, 0.0, 0.2, 0.0, 0.0);
  t.DistributedLoad(1, 1, 10.0, 10.0, 90.0);
  t.DistributedLoad(1, 2, 6.0, 12.0, 90.0);
  t.NodalLoad(1, 6, 3.0, 0.0, 0.0);
  Job tiedJob = t.Build();
  SetTyings(tiedJob, {Tie(3, 2), Tie(5, 4)});
  const TiedRun tied(tiedJob);

  FrameBuilder2D m;
  m.Node(0, 0);
  m.Node(5, 0);
  m.Node(11, 0);
  m.Node(15, 0);
  m.Beam(1, 2);
  m.Beam(2, 3);
  m.Beam(3, 4);
  m.Pin(1);
  m.Spring(2, 0.0, 5e4, 0.0);
  m.Spring(3, 0.0, 2e4, 0.0);
  m.Support(4, FreeMarker, 0.0, FreeMarker);
  m.Hinge(2, 2);
  m.Tapered(3, 0.3, 0.6, 0.4);
  m.Eccentric(1, 0.0, 0.2, 0.0, 0.0);
  m.DistributedLoad(1, 1, 10.0, 10.0, 90.0);
  m.DistributedLoad(1, 2, 6.0, 12.0, 90.0);
  m.NodalLoad(1, 4, 3.0, 0.0, 0.0);
  EngineRun2D merged(m.Build(), false);
  ExpectSameAsMerged(tied, merged, {0, 1, 2, 4, 6}, {0, 1, 2, 3});
}

TEST(TiedNodes2D, ImposedJumpAtMidspanActsAsASettlement) {
  // A fixed-fixed beam cut at midspan, the two halves tied with a jump
  // delta across: end moments 6 EI delta / L^2, shear 12 EI delta / L^3,
  // no moment at the cut.
  const double L = 6.0, delta = 0.01;
  FrameBuilder2D t;
  t.Node(0, 0);
  t.Node(L / 2, 0);
  t.Node(L / 2, 0);
  t.Node(L, 0);
  t.Beam(1, 2, {E, A, I});
  t.Beam(3, 4, {E, A, I});
  t.Fix(1);
  t.Fix(4);
  Job job = t.Build();
  SetTyings(job, {Tie(3, 2, {0.0, delta, 0.0})});
  const TiedRun run(job);
  ASSERT_TRUE(run.solved);
  EXPECT_NEAR(run.D(3, 1) - run.D(2, 1), delta, 1e-12);
  EXPECT_NEAR(run.D(3, 2), run.D(2, 2), 1e-12);
  const double ei = E * I;
  EXPECT_TRUE(Relative(std::abs(run.F(1, 2)), 6 * ei * delta / (L * L), 1e-9));
  EXPECT_TRUE(Relative(std::abs(run.F(1, 1)), 12 * ei * delta / (L * L * L), 1e-9));
  EXPECT_NEAR(run.F(1, 5), 0.0, 1e-6 * 6 * ei * delta / (L * L));
  EXPECT_TRUE(Relative(std::abs(run.F(2, 5)), 6 * ei * delta / (L * L), 1e-9));
}

TEST(TiedNodes2D, RigidArmKeepsTheMomentOfTheDependentNodesForces) {
  // Node 3 hangs on a rigid arm (dx, dy) from the cantilever's tip node 2.
  // With the rows folded by T transposed the arm carries the moment P dx.
  const double L = 3.0, P = 10.0, dx = 0.5, dy = 0.3;
  FrameBuilder2D t;
  t.Node(0, 0);
  t.Node(L, 0);
  t.Node(L + dx, dy);
  t.Beam(1, 2, {E, A, I});
  t.Fix(1);
  t.NodalLoad(1, 3, 0.0, P, 0.0);
  Job job = t.Build();
  NGekoppeldeKNP arm = Tie(3, 2);
  arm.T[0][2] = -dy;
  arm.T[1][2] = dx;
  SetTyings(job, {arm});
  const TiedRun run(job);
  ASSERT_TRUE(run.solved);
  const double ei = E * I;
  const double vB = P * L * L * L / (3 * ei) + P * dx * L * L / (2 * ei);
  const double thetaB = P * L * L / (2 * ei) + P * dx * L / ei;
  EXPECT_TRUE(Relative(run.D(2, 1), vB, 1e-9));
  EXPECT_TRUE(Relative(run.D(2, 2), thetaB, 1e-9));
  EXPECT_TRUE(Relative(run.D(3, 1), vB + thetaB * dx, 1e-9));
  EXPECT_NEAR(run.D(3, 0), run.D(2, 0) - thetaB * dy, 1e-12);

  // The same as a cantilever whose end node stands at the arm's end with
  // the rigid offset at that end, loaded at that node.
  FrameBuilder2D e;
  e.Node(0, 0);
  e.Node(L + dx, dy);
  e.Beam(1, 2, {E, A, I});
  e.Eccentric(1, 0.0, 0.0, -dx, -dy);
  e.Fix(1);
  e.NodalLoad(1, 2, 0.0, P, 0.0);
  EngineRun2D eccentric(e.Build(), false);
  ASSERT_TRUE(eccentric.RunWithLoads());
  EXPECT_TRUE(Relative(run.D(3, 1), eccentric.D(2, 1), 1e-9));
  EXPECT_TRUE(Relative(run.D(3, 2), eccentric.D(2, 2), 1e-9));
}

TEST(TiedNodes2D, RigidArmWithAConstantInAFixedFixedFrame) {
  // Fixed 1 - beam - B ~ rigid arm (dx, dy) + jump C ~ A - beam - 5 - beam -
  // fixed 4, loaded along both sides. The jump moves A, 5 and 4 rigidly
  // about A by C, so the frame equals the merged one (the arm as the second
  // beam's eccentric offset) whose far support is moved back by that rigid
  // motion: same forces, same B, and the right part shifted by the motion.
  const double L = 3.0, L2 = 4.0, dx = 0.5, dy = 0.3;
  const std::array<double, 3> c{0.002, -0.004, 0.001};
  auto rigid = [&](double along) {  // the rigid motion of a point `along` beyond A
    return std::array<double, 3>{c[0], c[1] + c[2] * along, c[2]};
  };
  FrameBuilder2D t;
  t.Node(0, 0);                  // 1
  t.Node(L, 0);                  // 2 = B
  t.Node(L + dx, dy);            // 3 = A, tied to B
  t.Node(L + dx + L2, dy);       // 4
  t.Node(L + dx + L2 / 2, dy);   // 5
  t.Beam(1, 2, {E, A, I});
  t.Beam(3, 5, {E, A, I});
  t.Beam(5, 4, {E, A, I});
  t.Fix(1);
  t.Fix(4);
  t.NodalLoad(1, 2, 3.0, -20.0, 4.0);
  t.DistributedLoad(1, 3, 6.0, 6.0, 90.0);
  Job job = t.Build();
  NGekoppeldeKNP arm = Tie(3, 2, c);
  arm.T[0][2] = -dy;
  arm.T[1][2] = dx;
  SetTyings(job, {arm});
  const TiedRun run(job);
  ASSERT_TRUE(run.solved);

  FrameBuilder2D m;
  m.Node(0, 0);                  // 1
  m.Node(L, 0);                  // 2 = B
  m.Node(L + dx + L2, dy);       // 3 = the far support
  m.Node(L + dx + L2 / 2, dy);   // 4
  m.Beam(1, 2, {E, A, I});
  m.Beam(2, 4, {E, A, I});
  m.Eccentric(2, dx, dy, 0.0, 0.0);
  m.Beam(4, 3, {E, A, I});
  m.Fix(1);
  const std::array<double, 3> far = rigid(L2);
  m.Support(3, -far[0], -far[1], -far[2]);
  m.NodalLoad(1, 2, 3.0, -20.0, 4.0);
  m.DistributedLoad(1, 3, 6.0, 6.0, 90.0);
  EngineRun2D merged(m.Build(), false);
  ASSERT_TRUE(merged.RunWithLoads());

  double scale = 0.0;
  for (std::int32_t n = 1; n <= 4; ++n)
    for (int k = 0; k < 3; ++k) scale = std::max(scale, std::abs(merged.D(n, k)));
  const std::array<double, 3> mid = rigid(L2 / 2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_LT(Gap(run.D(2, k), merged.D(2, k), scale), 1e-9) << k;
    EXPECT_LT(Gap(run.D(5, k), merged.D(4, k) + mid[static_cast<std::size_t>(k)], scale), 1e-9) << k;
    EXPECT_NEAR(run.D(4, k), 0.0, 1e-15) << k;
  }
  const double uB[3] = {merged.D(2, 0), merged.D(2, 1), merged.D(2, 2)};
  EXPECT_LT(Gap(run.D(3, 0), uB[0] - dy * uB[2] + c[0], scale), 1e-9);
  EXPECT_LT(Gap(run.D(3, 1), uB[1] + dx * uB[2] + c[1], scale), 1e-9);
  EXPECT_LT(Gap(run.D(3, 2), uB[2] + c[2], scale), 1e-9);
  // The beams without offsets carry the same end forces in both.
  for (const auto& [tiedBeam, mergedBeam] : {std::pair{1, 1}, std::pair{3, 3}}) {
    double fScale = 0.0;
    for (int q = 0; q < 6; ++q)
      fScale = std::max(fScale, std::abs(GetBeamResult(merged.job, merged.state.results, 0, mergedBeam - 1, q)));
    for (int q = 0; q < 6; ++q)
      EXPECT_LT(Gap(run.F(tiedBeam, q),
                    GetBeamResult(merged.job, merged.state.results, 0, mergedBeam - 1, q), fScale),
                1e-9)
          << "beam " << tiedBeam << " component " << q;
  }
}

TEST(TiedNodes2D, BandCoversTyingsFarApartInNumbering) {
  // A three-span fixed-fixed beam whose middle span runs between the
  // dependent nodes 10 and 11, tied to nodes 1 and 20: the beams differ by
  // one in numbering, but the folded system couples nodes 1 and 20. The
  // other nodes are loose and held.
  const double L = 4.0;
  FrameBuilder2D t;
  for (int n = 1; n <= 20; ++n) t.Node(n == 1 || n == 10 ? L : n == 11 || n == 20 ? 2 * L : n == 2 ? 0.0 : 3 * L, 0);
  t.Beam(2, 1);
  t.Beam(10, 11);
  t.Beam(20, 19);
  for (int n = 2; n <= 19; ++n)
    if (n != 10 && n != 11) t.Fix(n);
  t.NodalLoad(1, 1, 0.0, 20.0, 0.0);
  t.NodalLoad(1, 20, 0.0, 5.0, 3.0);
  Job job = t.Build();
  SetTyings(job, {Tie(10, 1), Tie(11, 20)});
  EXPECT_EQ(CoupledMaxDiff2D(job), 19);

  FrameBuilder2D m;
  m.Node(0, 0);
  m.Node(L, 0);
  m.Node(2 * L, 0);
  m.Node(3 * L, 0);
  m.Beam(1, 2);
  m.Beam(2, 3);
  m.Beam(3, 4);
  m.Fix(1);
  m.Fix(4);
  m.NodalLoad(1, 2, 0.0, 20.0, 0.0);
  m.NodalLoad(1, 3, 0.0, 5.0, 3.0);
  {
    EngineRun2D merged(m.Build(), false);
    ExpectSameAsMerged(TiedRun(job), merged, {0, 2, 1, 20, 19}, {0, 1, 2, 3});
  }
  // The tyings listed the other way round give the same results.
  SetTyings(job, {Tie(11, 20), Tie(10, 1)});
  EngineRun2D merged(m.Build(), false);
  ExpectSameAsMerged(TiedRun(job), merged, {0, 2, 1, 20, 19}, {0, 1, 2, 3});
}

TEST(TiedNodes2D, BandSizeOfTwoNodesAndOneBeam) {
  FrameBuilder2D t;
  t.Node(0, 0);
  t.Node(3, 0);
  t.Beam(1, 2, {E, A, I});
  t.Fix(1);
  t.NodalLoad(1, 2, 0.0, 10.0, 0.0);
  const TiedRun run(t.Build());
  ASSERT_TRUE(run.solved);
  EXPECT_EQ(run.state.results.Engine2D.MaxDiff, 1);
  EXPECT_EQ(run.state.results.Engine2D.StiffnessMatrixSize, 20000);
  EXPECT_NE(std::find(run.ui.log.begin(), run.ui.log.end(), Text(2409) + "71"), run.ui.log.end());
  EXPECT_TRUE(Relative(run.D(2, 1), 10.0 * 27.0 / (3 * E * I), 1e-9));
  // K(3, 5) of that band has the accessor index 41.
  CoupledBand2D K;
  Results r;
  r.Engine2D.MaxDiff = 1;
  r.SystemMatrix.assign(200, 0.0);
  ASSERT_TRUE(BindCoupledBand2D(r, 2, K));
  EXPECT_EQ(&K(3, 5) - r.SystemMatrix.data(), 41 + 1);
  EXPECT_EQ(K.hb, 5);
  EXPECT_EQ(K.w, 11);
  // Influence lines take the whole matrix whatever the numbering.
  Job lines = t.Build();
  lines.InfluenceLineCount = 1;
  EXPECT_EQ(CoupledMaxDiff2D(lines), 1);
  FrameBuilder2D chain;
  for (int n = 0; n < 6; ++n) chain.Node(n, 0);
  for (int n = 1; n < 6; ++n) chain.Beam(n, n + 1);
  Job six = chain.Build();
  EXPECT_EQ(CoupledMaxDiff2D(six), 1);
  six.InfluenceLineCount = 2;
  EXPECT_EQ(CoupledMaxDiff2D(six), 5);
}

TEST(TiedNodes2D, ConstantOfAnUnconnectedDependentNode) {
  // T = I, C = (0.01, 0, 0) between two unconnected nodes, the independent
  // one fixed: X = 0.01 at the dependent node in every case.
  FrameBuilder2D t(2);
  t.Node(0, 0);
  t.Node(3, 0);
  t.Node(6, 0);
  t.Node(6, 0);
  t.Beam(1, 2, {E, A, I});
  t.Fix(1);
  t.Fix(3);
  t.NodalLoad(1, 2, 0.0, 10.0, 0.0);
  t.NodalLoad(2, 2, 4.0, 0.0, 0.0);
  Job job = t.Build();
  SetTyings(job, {Tie(4, 3, {0.01, 0.0, 0.0})});
  const TiedRun run(job);
  ASSERT_TRUE(run.solved);
  for (std::int32_t c = 0; c < 2; ++c) {
    EXPECT_DOUBLE_EQ(run.D(4, 0, c), 0.01);
    EXPECT_DOUBLE_EQ(run.D(4, 1, c), 0.0);
  }
}

TEST(TiedNodes2D, UnsupportedFrameStopsWithTheZeroPivotMessage) {
  FrameBuilder2D t;
  t.Node(0, 0);
  t.Node(3, 0);
  t.Node(3, 0);
  t.Node(6, 0);
  t.Beam(1, 2, {E, A, I});
  t.Beam(3, 4, {E, A, I});
  t.NodalLoad(1, 2, 0.0, 10.0, 0.0);
  Job job = t.Build();
  SetTyings(job, {Tie(3, 2)});
  const TiedRun run(job);
  EXPECT_FALSE(run.solved);
  EXPECT_FALSE(run.job.CalculationAborted);
  ASSERT_EQ(run.ui.events.size(), 1u);
  EXPECT_EQ(run.ui.events[0].textNo, 2407);
  EXPECT_EQ(run.ui.events[0].text, Text(2407));
}

}  // namespace
}  // namespace quorv::coupled_solver_2d_test
