// Plastic hinges and elasto-plastic springs of the 2D engine: the rules of
// one step on hand-set states, and whole runs against the collapse loads and
// moments of classical plastic theory and against hand values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine2d/plastic_hinges_2d.h"
#include "engine2d/solution_iteration_2d.h"
#include "engine_2d_fixture.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

namespace quorv::plastic_hinges_2d_test {
namespace {

constexpr double E = 2.1e8, A = 1e-2, I = 1e-4;
constexpr double EI = E * I;

void SetPlastic(Job& job, std::int32_t beam, double mpI, double mpJ, double npI = 0.0,
                double npJ = 0.0, double alpha = 1.0, double beta = 0.0) {
  job.BeamProps.PlasticData[static_cast<std::size_t>(beam - 1)] = {mpI, mpJ, npI, npJ, alpha, beta};
}

void PlasticEverywhere(Job& job, double mp) {
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) SetPlastic(job, b, mp, mp);
  job.PlasticHinges = true;
  job.FailureBaseCase = 1;
}

// The end forces of the solution before the step, as the iteration leaves
// them: per beam N and M at I and at J (local, tension positive).
struct EndState {
  std::int32_t beam;
  double NI, MI, NJ, MJ;
};

struct StepRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  explicit StepRun(const Job& j) : job(j) {
    TEngineState2D& e = state.results.Engine2D;
    e.BeamCountAtStart = job.BeamCount;
    e.NodeCountAtStart = job.NodeCount;
    const auto beams = static_cast<std::size_t>(job.BeamCount);
    e.PlasticHingeState.assign(beams + 1, {});
    for (auto* v : {&e.PlasticMomentI, &e.PlasticMomentJ, &e.EndNormalI, &e.EndNormalJ,
                    &e.EndShearJ, &e.EndMomentI, &e.EndMomentJ})
      v->assign(beams, 0.0);
    e.AllHingedNodes.assign(static_cast<std::size_t>(job.NodeCount), false);
    job.PlasticHinges = true;
    job.FailureBaseCase = 1;
  }
  TEngineState2D& engine() { return state.results.Engine2D; }
  void Set(const EndState& s) {
    const auto r = static_cast<std::size_t>(s.beam - 1);
    engine().EndNormalI[r] = s.NI;
    engine().EndMomentI[r] = s.MI;
    engine().EndNormalJ[r] = s.NJ;
    engine().EndMomentJ[r] = s.MJ;
  }
  void Step() { CheckPlasticHingesAtEnds2D(job, state, ui); }
  const TEngineState2D::HingeFlags& Flags(std::int32_t b) {
    return engine().PlasticHingeState[static_cast<std::size_t>(b - 1)];
  }
  const TBeamEndStiffness2D& Ends(std::int32_t b) {
    return job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)];
  }
  double PmI(std::int32_t b) { return engine().PlasticMomentI[static_cast<std::size_t>(b - 1)]; }
  double PmJ(std::int32_t b) { return engine().PlasticMomentJ[static_cast<std::size_t>(b - 1)]; }
  std::int32_t MomentLoads() { return job.MomentLoadCounts[0]; }
  double NodeMoment(std::int32_t n) {
    return job.NodalLoads[0][static_cast<std::size_t>(3 * (n - 1) + 2)];
  }
};

// Three beams in a row, 1-2-3-4, fixed at both ends: nodes 2 and 3 each join
// two ends, so a hinge there stays a hinge.
Job Chain() {
  FrameBuilder2D f;
  for (int n = 0; n < 4; ++n) f.Node(3.0 * n, 0.0);
  for (int b = 1; b <= 3; ++b) f.Beam(b, b + 1, {E, A, I});
  f.Fix(1);
  f.Fix(4);
  return f.Build();
}

TEST(PlasticHinges2D, ReducedPlasticMoment) {
  Job job;
  job.NormalForceDependent = true;
  struct Row {
    double n, np, mp, alpha, beta, expected;
  };
  for (const Row& r : std::vector<Row>{
           {10.0, 100.0, 50.0, 1.0, 0.1, 50.0},           // |N/Np| equal to Beta: unreduced
           {10.0001, 100.0, 50.0, 1.0, 0.1, 44.99995},    // just above: reduced
           {-40.0, 100.0, -50.0, 1.2, 0.1, 0.6 * 50 * 1.2},  // signs do not matter
           {200.0, 100.0, 50.0, 1.0, 0.1, 0.0},           // |N| = 2|Np|: nothing left
           {5.0, 0.0, 50.0, 1.0, 0.1, 0.0},               // no normal capacity at all
           {0.0, 0.0, 50.0, 1.0, 0.1, 50.0},              // nothing to reduce by
       }) {
    const double m = ReducedPlasticMoment2D(job, r.n, r.np, r.mp, r.alpha, r.beta);
    EXPECT_NEAR(m, r.expected, 1e-9) << r.n << " " << r.np;
  }
  job.NormalForceDependent = false;
  EXPECT_EQ(ReducedPlasticMoment2D(job, 200.0, 100.0, -50.0, 1.0, 0.1), 50.0);
}

TEST(PlasticHinges2D, EndHingesFormAtThePlasticMoment) {
  const double mp = 100.0;
  struct Row {
    const char* what;
    double mI, mJ;
    double flexuralI;  // the entered connection of beam 2 at I
    bool hingeI, hingeJ;
  };
  for (const Row& r : std::vector<Row>{
           {"I equal: none", -mp, 0.0, FreeMarker, false, false},
           {"I just above", -1.0000001 * mp, 0.0, FreeMarker, true, false},
           {"J equal: hinge", 0.0, mp, FreeMarker, false, true},
           {"hinged end", 10 * mp, 0.0, 0.0, false, false},
           {"sprung end", 10 * mp, 0.0, 1e5, false, false},
       }) {
    Job job = Chain();
    PlasticEverywhere(job, mp);
    job.BeamEndStiffness2D[1].FlexuralI = r.flexuralI;
    StepRun run(job);
    run.Set({2, 0.0, r.mI, 0.0, r.mJ});
    run.Step();
    EXPECT_EQ(run.Flags(2).HingeAtI, r.hingeI) << r.what;
    EXPECT_EQ(run.Flags(2).HingeAtJ, r.hingeJ) << r.what;
    EXPECT_EQ(run.Ends(2).PlasticHingeI, r.hingeI) << r.what;
    EXPECT_EQ(run.Ends(2).PlasticHingeJ, r.hingeJ) << r.what;
    if (r.hingeI) {
      EXPECT_EQ(run.Ends(2).FlexuralI, 0.0);
      EXPECT_EQ(run.PmI(2), -mp) << "the sign of the end moment";
      // The plastic moment on the beam at I, its reaction on node 2.
      ASSERT_EQ(run.MomentLoads(), 1);
      EXPECT_EQ(run.job.MomentLoads[0].Beam[0], 2);
      EXPECT_EQ(run.job.MomentLoads[0].Distance[0], 0.0);
      EXPECT_EQ(run.job.MomentLoads[0].Size[0], -mp);
      EXPECT_TRUE(run.job.MomentLoads[0].PlasticMark[0]);
      EXPECT_EQ(run.NodeMoment(2), mp);
      EXPECT_TRUE(run.job.NodalLoadsPresent[0][5]);
      EXPECT_EQ(run.job.NodalLoadCounts[0], 1);
    }
    if (r.hingeJ) {
      ASSERT_EQ(run.MomentLoads(), 1);
      EXPECT_EQ(run.job.MomentLoads[0].Distance[0], 3.0);
      EXPECT_EQ(run.NodeMoment(3), -mp);
    }
    if (!r.hingeI && !r.hingeJ) {
      EXPECT_EQ(run.MomentLoads(), 0) << r.what;
    }
    EXPECT_EQ(run.engine().KeptMomentLoadCount, 0) << "hinge loads are made again each pass";
  }
}

TEST(PlasticHinges2D, NormalForceReducesTheEndCapacity) {
  // Np = 1000, Beta = 0.1: N = 100 keeps Mp = 100, N = 200 leaves 80, and
  // a normal force of twice Np leaves nothing (any moment makes a hinge).
  struct Row {
    double n, m;
    bool hinge;
    double pm;
  };
  for (const Row& r : std::vector<Row>{{100.0, 99.0, false, 100.0},
                                      {200.0, 81.0, true, 80.0},
                                      {200.0, 79.0, false, 80.0},
                                      {-2000.0, 1.0, true, 0.0}}) {
    Job job = Chain();
    PlasticEverywhere(job, 100.0);
    SetPlastic(job, 2, 100.0, 100.0, 1000.0, 1000.0, 1.0, 0.1);
    job.NormalForceDependent = true;
    StepRun run(job);
    run.Set({2, r.n, r.m, r.n, 0.0});
    run.Step();
    EXPECT_EQ(run.Flags(2).HingeAtI, r.hinge) << r.n << " " << r.m;
    EXPECT_NEAR(std::abs(run.PmI(2)), r.pm, 1e-9);
    EXPECT_FALSE(std::isnan(run.PmJ(2)));
  }
}

TEST(PlasticHinges2D, SingleBeamNodeFreesItsSupportRotation) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(2, 0);
  f.Beam(1, 2, {E, A, I});
  f.Fix(1);
  Job job = f.Build();
  PlasticEverywhere(job, 10.0);
  StepRun run(job);
  run.Set({1, 0.0, 25.0, 0.0, 0.0});
  run.Step();
  EXPECT_TRUE(run.Flags(1).HingeAtI) << "the hinge stays";
  EXPECT_FALSE(run.Flags(1).NodeMomentAtI);
  EXPECT_EQ(run.Ends(1).FlexuralI, FreeMarker) << "the end is reconnected";
  EXPECT_FALSE(run.Ends(1).PlasticHingeI);
  EXPECT_EQ(run.job.NodeSupports[1][2], FreeMarker);
  EXPECT_EQ(run.job.NodeSupports[1][0], 0.0);
  ASSERT_EQ(run.MomentLoads(), 1);
  EXPECT_EQ(run.job.MomentLoads[0].Size[0], 10.0);
  EXPECT_EQ(run.NodeMoment(1), 0.0);
  EXPECT_EQ(run.engine().KeptMomentLoadCount, 0);
}

// Beams 1 (nodes 1-2) and 2 (nodes 2-3) in a row, fixed at both ends.
FrameBuilder2D TwoBeams() {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 0);
  f.Node(6, 0);
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A, I});
  f.Fix(1);
  f.Fix(3);
  return f;
}

TEST(PlasticHinges2D, TwoHingedEndsAtANode) {
  // Beams 1 and 2 meet at node 2 with both ends plastic: the lower beam's
  // end is reconnected and keeps its load; the other keeps the smaller Mp.
  FrameBuilder2D f = TwoBeams();
  Job job = f.Build();
  job.PlasticHinges = true;
  SetPlastic(job, 1, 500.0, 50.0);
  SetPlastic(job, 2, 80.0, 500.0);
  StepRun run(job);
  run.Set({1, 0.0, 0.0, 0.0, 90.0});
  run.Set({2, 0.0, -90.0, 0.0, 0.0});
  run.Step();
  EXPECT_TRUE(run.engine().AllHingedNodes[1]);
  EXPECT_TRUE(run.Ends(1).ReconnectedJ);
  EXPECT_FALSE(run.Ends(1).PlasticHingeJ);
  EXPECT_FALSE(run.Flags(1).HingeAtJ);
  EXPECT_EQ(run.Ends(1).FlexuralJ, FreeMarker);
  EXPECT_TRUE(run.Ends(2).PlasticHingeI);
  EXPECT_EQ(run.PmI(2), -50.0) << "the smaller of the two, with its own sign";
  // The reconnected end's load is kept, the hinge's load is made each pass;
  // no node moment at a node whose ends were all released.
  ASSERT_EQ(run.MomentLoads(), 2);
  EXPECT_EQ(run.engine().KeptMomentLoadCount, 1);
  EXPECT_EQ(run.job.MomentLoads[0].Beam[0], 1);
  EXPECT_EQ(run.job.MomentLoads[0].Distance[0], 3.0);
  EXPECT_EQ(run.job.MomentLoads[0].Size[0], 50.0);
  EXPECT_EQ(run.job.MomentLoads[0].Size[1], -50.0);
  EXPECT_EQ(run.NodeMoment(2), 0.0);
}

// Three beams leave node 1 at their ends I; all three become plastic.
Job Star() {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(3, 0);
  f.Node(-3, 0);
  f.Node(0, 3);
  for (int n = 2; n <= 4; ++n) {
    f.Beam(1, n, {E, A, I});
    f.Fix(n);
  }
  return f.Build();
}

TEST(PlasticHinges2D, ThreeReleasedEndsShareTheMoment) {
  {
    Job job = Star();
    job.PlasticHinges = true;
    SetPlastic(job, 1, 80.0, 1e3);
    SetPlastic(job, 2, 60.0, 1e3);
    SetPlastic(job, 3, 30.0, 1e3);
    StepRun run(job);
    run.Set({1, 0.0, 120.0, 0.0, 0.0});
    run.Set({2, 0.0, -70.0, 0.0, 0.0});
    run.Set({3, 0.0, -50.0, 0.0, 0.0});
    run.Step();
    // Beam 1 reconnected with 80; S = -90, T = -120, U = -10: the others
    // give up their shares of U by their end moments, and the node balances.
    EXPECT_TRUE(run.Ends(1).ReconnectedI);
    EXPECT_EQ(run.PmI(1), 80.0);
    EXPECT_NEAR(run.PmI(2), -60.0 + 70.0 / 120.0 * 10.0, 1e-12);
    EXPECT_NEAR(run.PmI(3), -30.0 + 50.0 / 120.0 * 10.0, 1e-12);
    EXPECT_NEAR(run.PmI(1) + run.PmI(2) + run.PmI(3), 0.0, 1e-12);
    EXPECT_EQ(run.engine().KeptMomentLoadCount, 1);
    EXPECT_EQ(run.MomentLoads(), 3);
  }
  {
    // The other ends' moments sum to zero: nothing to share by.
    Job job = Star();
    job.PlasticHinges = true;
    SetPlastic(job, 1, 20.0, 1e3);
    SetPlastic(job, 2, 100.0, 1e3);
    SetPlastic(job, 3, 10.0, 1e3);
    StepRun run(job);
    run.Set({1, 0.0, 120.0, 0.0, 0.0});
    run.Set({2, 0.0, 70.0, 0.0, 0.0});
    run.Set({3, 0.0, -70.0, 0.0, 0.0});
    run.Step();
    EXPECT_EQ(run.PmI(1), 20.0);
    EXPECT_EQ(run.PmI(2), 100.0);
    EXPECT_EQ(run.PmI(3), -10.0);
  }
}

TEST(PlasticHinges2D, NodeWithoutBeamsIsOnlyMarked) {
  Job job = Chain();
  PlasticEverywhere(job, 100.0);
  job.NodeCount = 5;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  StepRun run(job);
  run.Step();
  EXPECT_TRUE(run.engine().AllHingedNodes[4]);
  EXPECT_FALSE(run.engine().AllHingedNodes[1]);
  EXPECT_EQ(run.MomentLoads(), 0);
  // A failure base case outside the cases: nothing is made or read.
  StepRun outside(job);
  outside.job.FailureBaseCase = 3;
  outside.Set({2, 0.0, 1e6, 0.0, 1e6});
  outside.Step();
  EXPECT_FALSE(outside.Flags(2).HingeAtI);
}

// ---- Whole runs -------------------------------------------------------------

double EndMoment(EngineRun2D& run, std::int32_t beam, int k) {
  return GetBeamResult(run.job, run.state.results, 0, beam - 1, k);
}

// The plastic moment load on `beam` at `distance` in case 1 (0: none).
double PlasticLoad(const Job& job, std::int32_t beam, double distance) {
  const TStaafMomentBelasting& m = job.MomentLoads[0];
  for (std::int32_t i = 0; i < job.MomentLoadCounts[0]; ++i)
    if (m.PlasticMark[i] && m.Beam[i] == beam && std::abs(m.Distance[i] - distance) < 1e-12)
      return m.Size[i];
  return 0.0;
}

// A beam of span L between fixed supports under q, as `parts` beams.
Job FixedBeam(double L, double q, int parts, bool propped = false) {
  FrameBuilder2D f;
  for (int n = 0; n <= parts; ++n) f.Node(L * n / parts, 0.0);
  for (int b = 1; b <= parts; ++b) {
    f.Beam(b, b + 1, {E, A, I});
    f.DistributedLoad(1, b, q, q, -90.0);
  }
  f.Fix(1);
  if (propped)
    f.Support(parts + 1, FreeMarker, 0.0, FreeMarker);
  else
    f.Fix(parts + 1);
  return f.Build();
}

TEST(PlasticCollapse2D, FixedBeamUnderUniformLoad) {
  const double L = 6.0, mp = 50.0;
  {
    // Between first yield (12 Mp/L^2) and collapse (16 Mp/L^2): hinges at
    // both supports, qL^2/8 - Mp left at midspan.
    Job job = FixedBeam(L, 14.0 * mp / (L * L), 2);
    PlasticEverywhere(job, mp);
    EngineRun2D run(job);
    ASSERT_TRUE(run.RunWithLoads());
    EXPECT_FALSE(run.state.StructureUnstable);
    EXPECT_EQ(run.job.NodeCount, 3) << "no hinge inside a beam";
    EXPECT_NEAR(std::abs(EndMoment(run, 1, 5)), 0.75 * mp, 1e-9 * mp);
    // The support's rotation is freed and the beam carries Mp as a load
    // at its end, so the support takes no moment.
    EXPECT_EQ(std::abs(PlasticLoad(run.job, 1, 0.0)), mp);
    EXPECT_EQ(std::abs(PlasticLoad(run.job, 2, L / 2)), mp);
    EXPECT_NEAR(EndMoment(run, 1, 2), 0.0, 1e-9 * mp);
    EXPECT_EQ(run.job.NodeSupports[1][2], FreeMarker);
    EXPECT_EQ(run.job.NodeSupports[3][2], FreeMarker);
    EXPECT_EQ(run.job.CalcSupports[1][2], 0.0) << "the entered supports, for the report";
    EXPECT_TRUE(run.ui.events.empty());
  }
  {
    // Above collapse as one beam: hinges at both ends, then one at midspan
    // makes the beam a mechanism.
    ScopedSettings settings;
    Job job = FixedBeam(L, 16.5 * mp / (L * L), 1);
    PlasticEverywhere(job, mp);
    EngineRun2D run(job);
    EXPECT_FALSE(run.RunWithLoads());
    EXPECT_TRUE(run.engine().MechanismFormed);
    EXPECT_TRUE(run.engine().ResetDue);
    ASSERT_EQ(run.ui.TextNumbers(), (std::vector<int>{2439, 2408}));
    EXPECT_EQ(run.ui.events[0].text, Text(2439) + "1" + Text(2440) + "1" + Text(2441));
    EXPECT_EQ(run.ui.events[0].helpContext, 5500);
    EXPECT_EQ(run.ui.beepKinds.front(), MessageKind::Information);
    EXPECT_EQ(run.job.NodeCount, 3);
    EXPECT_NEAR(run.job.NodeCoords[2][0], L / 2, 1e-12) << "place 100";
  }
  {
    // In the ultimate-load search the mechanism is an unstable step.
    Job job = FixedBeam(L, 16.5 * mp / (L * L), 1);
    PlasticEverywhere(job, mp);
    job.FailureCalculation = true;
    EngineRun2D run(job);
    run.RunWithLoads();
    EXPECT_TRUE(run.engine().MechanismFormed);
    EXPECT_TRUE(run.state.StructureUnstable);
    EXPECT_TRUE(run.ui.events.empty());
  }
}

TEST(PlasticCollapse2D, ProppedCantilever) {
  const double L = 5.0, mp = 40.0;
  {
    // Below (6 + 4 sqrt 2) Mp/L^2: the fixed end plastic, the span moment
    // peaks at x = L/2 + Mp/(qL) with 0.981 Mp.
    const double q = 11.5 * mp / (L * L);
    Job job = FixedBeam(L, q, 1, true);
    PlasticEverywhere(job, mp);
    EngineRun2D run(job);
    ASSERT_TRUE(run.RunWithLoads());
    EXPECT_EQ(run.job.NodeCount, 2);
    EXPECT_EQ(std::abs(PlasticLoad(run.job, 1, 0.0)), mp);
    const double x = L / 2 + mp / (q * L);
    EXPECT_NEAR(q * x * (L - x) / 2 - mp * (1 - x / L), 0.98099 * mp, 1e-4 * mp);
    EXPECT_FALSE(run.state.StructureUnstable);
  }
  {
    // Above it the beam is split at the exact peak, x = 0.58 L (place 116);
    // the piece beyond it is searched again and may split further.
    Job job = FixedBeam(L, 12.5 * mp / (L * L), 1, true);
    PlasticEverywhere(job, mp);
    EngineRun2D run(job);
    run.RunWithLoads();
    ASSERT_GE(run.job.NodeCount, 3);
    EXPECT_EQ(run.job.BeamCount, run.job.NodeCount - 1);
    EXPECT_NEAR(run.job.NodeCoords[2][0], 0.58 * L, 1e-12);
    EXPECT_EQ(run.job.BeamNodes[0][1], 3);
    EXPECT_EQ(run.job.BeamNodes[1][0], 3);
    EXPECT_EQ(run.job.BeamNodes[static_cast<std::size_t>(run.job.BeamCount - 1)][1], 2);
    EXPECT_TRUE(run.state.StructureUnstable || run.failed);
  }
}

// A fixed-base portal: columns of height h, a beam of span L with a node at
// midspan, lambda H at the left joint and lambda V down at midspan.
Job Portal(double lambda, double H, double V) {
  const double h = 4.0, L = 8.0;
  FrameBuilder2D f;
  f.Node(0, 0);      // 1
  f.Node(0, h);      // 2
  f.Node(L / 2, h);  // 3
  f.Node(L, h);      // 4
  f.Node(L, 0);      // 5
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A, I});
  f.Beam(3, 4, {E, A, I});
  f.Beam(4, 5, {E, A, I});
  f.Fix(1);
  f.Fix(5);
  f.NodalLoad(1, 2, lambda * H, 0.0, 0.0);
  f.NodalLoad(1, 3, 0.0, -lambda * V, 0.0);
  Job job = f.Build();
  PlasticEverywhere(job, 100.0);
  return job;
}

TEST(PlasticCollapse2D, PortalFrameMechanisms) {
  // Combined mechanism: 6 Mp / (h + L/2) = 75 (beam and sway alone: 100).
  {
    EngineRun2D run(Portal(0.99 * 75.0, 1.0, 1.0));
    ASSERT_TRUE(run.RunWithLoads());
    EXPECT_FALSE(run.state.StructureUnstable);
    int plastic = 0;
    for (const auto& h : run.engine().PlasticHingeState) plastic += h.HingeAtI + h.HingeAtJ;
    EXPECT_GE(plastic, 1);
    EXPECT_LE(plastic, 3);
    EXPECT_EQ(run.job.NodeSupports[5][2], FreeMarker) << "the right base yields first";
    EXPECT_TRUE(run.ui.events.empty());
  }
  {
    EngineRun2D run(Portal(1.01 * 75.0, 1.0, 1.0));
    run.RunWithLoads();
    EXPECT_TRUE(run.state.StructureUnstable || run.failed);
  }
  {
    // Sway alone: 4 Mp / h = 100.
    EngineRun2D below(Portal(0.99 * 100.0, 1.0, 0.0));
    ASSERT_TRUE(below.RunWithLoads());
    EXPECT_FALSE(below.state.StructureUnstable);
    EngineRun2D above(Portal(1.01 * 100.0, 1.0, 0.0));
    above.RunWithLoads();
    EXPECT_TRUE(above.state.StructureUnstable || above.failed);
  }
}

// The run control's ultimate-load search on the real engine: the last
// stable factor of the portal is that of the combined mechanism.
TEST(PlasticCollapse2D, UltimateLoadSearchFindsTheCombinedMechanism) {
  struct Findings : ErrorMessageSink {
    void AddErrorMessage(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
  };
  struct QuietServices : EngineRunServices {
    explicit QuietServices(ErrorMessageSink& sink) : EngineRunServices(sink) {
      Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    }
  };
  ProgramState state;
  state.OutputFileName = ::testing::TempDir() + "plastic_portal_search.qvu";
  RecordingUserInterface ui;
  Findings sink;
  QuietServices services(sink);
  Job job = Portal(1.0, 1.0, 1.0);
  job.FailureLowerFactor = 60.0;
  job.FailureUpperFactor = 80.0;
  StartDialogFields fields = PrepareStartDialog(job, state);
  SetUltimateLoad(job, fields, true);
  // The user's job as OK's reading of the options leaves it.
  Job before = job;
  {
    ProgramState s = state;
    RecordingUserInterface u;
    StartDialogFields f = fields;
    ReadStartOptions(before, s, u, f);
  }
  const RunResult result = RunCalculation(job, state, ui, services, fields);
  EXPECT_EQ(result.End, RunEnd::Completed);
  ASSERT_NE(state.results.CalculatedJob, nullptr);
  const double last = state.results.CalculatedJob->NonLinearFactor;
  // The instability is seen through the displacements, so the last stable
  // step may lie a little above the exact factor.
  EXPECT_NEAR(last, 75.0, 0.01 * 75.0);
  EXPECT_TRUE(sink.lines.empty());
  EXPECT_TRUE(job == before) << "the user's job is left as entered";
}

// ---- Hinge-node insertion --------------------------------------------------------

// One beam of length 6 on the X axis, fixed at both ends.
Job Span6() {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(6, 0);
  f.Beam(1, 2, {E, A, I});
  f.Fix(1);
  f.Fix(2);
  return f.Build();
}

TEST(HingeInsertion2D, SplitsTheBeamAndItsLoads) {
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(6, 0);
  f.Beam(1, 2, {E, A, I});
  f.Fix(1);
  f.Fix(2);
  f.DistributedLoad(1, 1, 1.0, 4.0, -90.0);
  f.BlockLoad(1, 1, 3.0, 1.0, 5.0, 2.0, -90.0);  // beyond the split
  f.BlockLoad(1, 1, 1.0, 2.0, 4.0, 5.0, -90.0);  // across it
  f.BlockLoad(1, 1, 0.5, 1.0, 2.0, 1.0, -90.0);  // before it
  f.TriangularLoad(1, 1, 3.0, 10.0, -90.0);      // apex beyond
  f.TriangularLoad(1, 1, 2.4, 10.0, -90.0);      // apex at the split
  f.TriangularLoad(1, 1, 1.0, 10.0, -90.0);      // apex before
  f.TriangularLoad(1, 1, 0.0, 10.0, -90.0);      // apex at end I
  f.PointLoad(1, 1, 4.0, 7.0, -90.0);
  f.PointLoad(1, 1, 1.0, 8.0, -90.0);
  f.MomentLoad(1, 1, 5.0, 9.0);
  f.TemperatureLoad(1, 1, 20.0, 5.0, 1.2);
  f.ArbitraryLoad(1, 1, -90.0, {{0.0, 0.0}, {3.0, 6.0}, {6.0, 0.0}});
  Job job = f.Build();
  PlasticEverywhere(job, 50.0);
  StepRun run(job);
  const Job before = run.job;
  ASSERT_TRUE(InsertHingeNodes2D(run.job, run.state, {{1, 2.4, -30.0}}));
  const Job& j = run.job;
  ASSERT_EQ(j.NodeCount, 3);
  ASSERT_EQ(j.BeamCount, 2);
  EXPECT_NEAR(j.NodeCoords[2][0], 2.4, 1e-12);
  EXPECT_EQ(j.NodeCoords[2][1], 0.0);
  EXPECT_EQ(j.NodeSupports[3][0], FreeMarker);
  EXPECT_EQ(j.NodeSupports[3][2], FreeMarker);
  EXPECT_EQ(j.BeamNodes[0], (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_EQ(j.BeamNodes[1], (std::array<NodeNumber, 2>{3, 2}));
  EXPECT_EQ(j.BeamProps.PropertyRows[1], j.BeamProps.PropertyRows[0]);
  EXPECT_EQ(j.BeamProps.PlasticData[1], j.BeamProps.PlasticData[0]);
  // The hinge: released at the new beam's end I, Mp on it and on the node.
  EXPECT_EQ(j.BeamEndStiffness2D[1].FlexuralI, 0.0);
  EXPECT_TRUE(j.BeamEndStiffness2D[1].PlasticHingeI);
  EXPECT_EQ(j.BeamEndStiffness2D[0].FlexuralJ, FreeMarker);
  EXPECT_TRUE(run.Flags(1).HingeInside);
  EXPECT_TRUE(run.Flags(2).HingeAtI);
  EXPECT_EQ(run.PmI(2), 30.0);
  EXPECT_EQ(j.NodalLoads[0][8], -30.0);
  EXPECT_EQ(run.engine().SavedFailureCaseLoads[0][8], -30.0);
  EXPECT_EQ(run.engine().InsideHingeTotal, 1);
  ASSERT_EQ(j.HingeCount, 1);
  EXPECT_EQ(j.HingeList[0].Beam, 2);

  // Every beam load's resultant is kept, and no load lies outside its beam.
  auto resultant = [](const Job& job, std::int32_t beam) {
    double sum = 0.0;
    const auto& q = job.DistributedLoads[0];
    for (std::int32_t i = 0; i < job.DistributedLoadCounts[0]; ++i)
      if (q.Beam[i] == beam) {
        double L = 0.0;
        BeamLength2D(job, beam, L);
        sum += (q.SizeI[i] + q.SizeJ[i]) / 2 * L;
      }
    const auto& b = job.BlockLoads[0];
    for (std::int32_t i = 0; i < job.BlockLoadCounts[0]; ++i)
      if (b.Beam[i] == beam)
        sum += (b.SizeLeft[i] + b.SizeRight[i]) / 2 * (b.DistanceRight[i] - b.DistanceLeft[i]);
    const auto& t = job.TriangularLoads[0];
    for (std::int32_t i = 0; i < job.TriangularLoadCounts[0]; ++i)
      if (t.Beam[i] == beam) {
        double L = 0.0;
        BeamLength2D(job, beam, L);
        sum += t.Size[i] * L / 2;
      }
    const auto& p = job.PointLoads[0];
    for (std::int32_t i = 0; i < job.PointLoadCounts[0]; ++i)
      if (p.Beam[i] == beam) sum += p.Size[i];
    return sum;
  };
  EXPECT_NEAR(resultant(j, 1) + resultant(j, 2), resultant(before, 1), 1e-12);
  EXPECT_EQ(j.TriangularLoadCounts[0], 0) << "every triangle was cut into other loads";
  // The distributed load at the split: q(2.4) = 1 + 3 x 0.4.
  EXPECT_NEAR(j.DistributedLoads[0].SizeJ[0], 2.2, 1e-12);
  // The block across the split: slope 1, q(2.4) = 3.4.
  const auto& b = j.BlockLoads[0];
  EXPECT_EQ(b.Beam[0], 2);
  EXPECT_NEAR(b.DistanceLeft[0], 0.6, 1e-12);
  EXPECT_NEAR(b.DistanceRight[0], 2.6, 1e-12);
  EXPECT_EQ(b.Beam[1], 1);
  EXPECT_NEAR(b.DistanceRight[1], 2.4, 1e-12);
  EXPECT_NEAR(b.SizeRight[1], 3.4, 1e-12);
  EXPECT_EQ(b.Beam[2], 1);
  EXPECT_EQ(b.DistanceRight[2], 2.0) << "before the split: untouched";
  bool acrossOnJ = false;
  for (std::int32_t i = 0; i < j.BlockLoadCounts[0]; ++i) {
    EXPECT_LE(b.DistanceRight[i], b.Beam[i] == 1 ? 2.4 + 1e-12 : 3.6 + 1e-12);
    if (b.Beam[i] == 2 && b.DistanceLeft[i] == 0.0 && std::abs(b.SizeLeft[i] - 3.4) < 1e-12 &&
        std::abs(b.DistanceRight[i] - 1.6) < 1e-12 && b.SizeRight[i] == 5.0)
      acrossOnJ = true;
  }
  EXPECT_TRUE(acrossOnJ);
  // Point loads and the user's moment beyond the split moved by d.
  EXPECT_EQ(j.PointLoads[0].Beam[0], 2);
  EXPECT_NEAR(j.PointLoads[0].Distance[0], 1.6, 1e-12);
  EXPECT_EQ(j.PointLoads[0].Beam[1], 1);
  EXPECT_EQ(j.MomentLoads[0].Beam[0], 2);
  EXPECT_NEAR(j.MomentLoads[0].Distance[0], 2.6, 1e-12);
  // The hinge moment appended as a plastic load on the new beam at I.
  ASSERT_EQ(j.MomentLoadCounts[0], 2);
  EXPECT_EQ(j.MomentLoads[0].Beam[1], 2);
  EXPECT_EQ(j.MomentLoads[0].Size[1], 30.0);
  EXPECT_TRUE(j.MomentLoads[0].PlasticMark[1]);
  ASSERT_EQ(j.TemperatureLoadCounts[0], 2);
  EXPECT_EQ(j.TemperatureLoads.Beams[0][1], 2);
  EXPECT_EQ(j.TemperatureLoads.Values[0][1], j.TemperatureLoads.Values[0][0]);
  // The polyline cut at the interpolated value 4.8.
  const auto& h = j.ArbitraryLoads.Points[0][0];
  const auto& n = j.ArbitraryLoads.Points[0][1];
  EXPECT_EQ(h[1], -90.0);
  EXPECT_NEAR(h[4], 2.4, 1e-12);
  EXPECT_NEAR(h[5], 4.8, 1e-12);
  EXPECT_EQ(h[6], 0.0);
  EXPECT_EQ(n[1], -90.0);
  EXPECT_EQ(n[2], 0.0);
  EXPECT_NEAR(n[3], 4.8, 1e-12);
  EXPECT_NEAR(n[4], 0.6, 1e-12);
  EXPECT_EQ(n[5], 6.0);
  EXPECT_NEAR(n[6], 3.6, 1e-12);
  EXPECT_EQ(n[7], 0.0);
}

TEST(HingeInsertion2D, ArbitraryLoadStartingAtOrBeyondTheSplit) {
  // The split at 2.4 of a span of 6: a polyline that starts there or later
  // lies wholly on the new beam, shifted by 2.4, with nothing added before
  // its first point.
  struct Row {
    const char* what;
    std::vector<std::array<double, 2>> points;
    std::vector<double> expected;  // x, v of the new beam's first points
  };
  for (const Row& r : std::vector<Row>{
           {"beyond", {{3.0, 2.0}, {5.0, 2.0}}, {0.6, 2.0, 2.6, 2.0, 0.0, 0.0}},
           {"at the split", {{2.4, 1.0}, {4.0, 3.0}}, {0.0, 1.0, 1.6, 3.0, 0.0, 0.0}},
       }) {
    FrameBuilder2D f;
    f.Node(0, 0);
    f.Node(6, 0);
    f.Beam(1, 2, {E, A, I});
    f.Fix(1);
    f.Fix(2);
    f.ArbitraryLoad(1, 1, -90.0, r.points);
    Job job = f.Build();
    PlasticEverywhere(job, 50.0);
    StepRun run(job);
    ASSERT_TRUE(InsertHingeNodes2D(run.job, run.state, {{1, 2.4, -30.0}}));
    const auto& h = run.job.ArbitraryLoads.Points[0][0];
    const auto& n = run.job.ArbitraryLoads.Points[0][1];
    for (std::size_t k = 2; k < h.size(); ++k) EXPECT_EQ(h[k], 0.0) << r.what << " " << k;
    for (std::size_t k = 0; k < r.expected.size(); ++k)
      EXPECT_NEAR(n[2 + k], r.expected[k], 1e-12) << r.what << " " << k;
  }
}

TEST(HingeInsertion2D, GeometryOfThePartsAndSeveralHingesAtOnce) {
  {
    // An eccentric end J: the new beam takes the offset, the node lies on
    // the line between the offset ends.
    Job job = Span6();
    job.EccentricConnectionsPresent = true;
    job.BeamEccentricities[0] = {0.0, 0.0, -0.5, 0.0, 0.0, 0.0};
    StepRun run(job);
    ASSERT_TRUE(InsertHingeNodes2D(run.job, run.state, {{1, 2.75, 10.0}}));
    EXPECT_NEAR(run.job.NodeCoords[2][0], 2.75, 1e-12);
    EXPECT_EQ(run.job.BeamEccentricities[1][2], -0.5);
    EXPECT_EQ(run.job.BeamEccentricities[0][2], 0.0);
    double L1 = 0.0, L2 = 0.0;
    BeamLength2D(run.job, 1, L1);
    BeamLength2D(run.job, 2, L2);
    EXPECT_NEAR(L1 + L2, 5.5, 1e-12);
  }
  {
    // A tapered beam 0.6 / 0.3 split at L/3; a foundation beam's parts both
    // lie on the foundation.
    FrameBuilder2D f;
    f.Node(0, 0);
    f.Node(6, 0);
    f.Beam(1, 2, {E, A, I});
    f.Fix(1);
    f.Fix(2);
    f.Tapered(1, 0.3, 0.6, 0.3);
    f.Foundation(1, 5000.0);
    StepRun run(f.Build());
    ASSERT_TRUE(InsertHingeNodes2D(run.job, run.state, {{1, 2.0, 10.0}}));
    const auto& p = run.job.BeamProps.PropertyRows;
    EXPECT_NEAR(p[0][PropVi], 0.6, 1e-12);
    EXPECT_NEAR(p[0][PropVj], 0.5, 1e-12);
    EXPECT_NEAR(p[1][PropVi], 0.5, 1e-12);
    EXPECT_NEAR(p[1][PropVj], 0.3, 1e-12);
    EXPECT_FALSE(run.job.BeamProps.Prismatic[2]);
    ASSERT_EQ(run.job.SpringBeamCount, 2);
    EXPECT_EQ(run.job.SpringBeams.Beams[1], 2);
    EXPECT_EQ(run.job.SpringBeams.Moduli[1], run.job.SpringBeams.Moduli[0]);
  }
  {
    // Two hinges of one search: both nodes and beams numbered on at once.
    FrameBuilder2D f;
    f.Node(0, 0);
    f.Node(6, 0);
    f.Node(12, 0);
    f.Beam(1, 2, {E, A, I});
    f.Beam(2, 3, {E, A, I});
    f.Fix(1);
    f.Fix(3);
    StepRun run(f.Build());
    ASSERT_TRUE(InsertHingeNodes2D(run.job, run.state, {{1, 3.0, 5.0}, {2, 1.0, -5.0}}));
    EXPECT_EQ(run.job.NodeCount, 5);
    EXPECT_EQ(run.job.BeamCount, 4);
    EXPECT_EQ(run.job.BeamNodes[2], (std::array<NodeNumber, 2>{4, 2}));
    EXPECT_EQ(run.job.BeamNodes[3], (std::array<NodeNumber, 2>{5, 3}));
    EXPECT_NEAR(run.job.NodeCoords[4][0], 7.0, 1e-12);
    EXPECT_EQ(run.job.MomentLoadCounts[0], 2);
    EXPECT_EQ(run.engine().PlasticHingeState.size(), 5u);
  }
  {
    // A model at the largest node number is not grown: nothing changes.
    Job job = Span6();
    StepRun run(job);
    run.job.NodeCount = MaxNodeCount;
    const Job before = run.job;
    EXPECT_FALSE(InsertHingeNodes2D(run.job, run.state, {{1, 3.0, 5.0}}));
    EXPECT_TRUE(run.job == before);
  }
}

// ---- Elasto-plastic springs ---------------------------------------------------------

TEST(PlasticSprings2D, UpdateOnHandSetForces) {
  // Beams 1 and 2 meet at node 2 on springs in Y and rotation with limits
  // +-10 (Y) and +-20 (rotation); the sums are of the two ends there.
  struct Row {
    const char* what;
    double fy1, fy2;  // Y forces of beam 1 at J and beam 2 at I
    double kyBefore, loadBefore;
    bool plastic;
    double load;
  };
  for (const Row& r : std::vector<Row>{
           {"equal to the maximum: elastic", 4.0, 6.0, 1e4, 0.0, false, 0.0},
           {"above the maximum", 4.0, 6.5, 1e4, 0.0, true, 10.0},
           {"below the minimum", -4.0, -6.5, 1e4, 0.0, true, -10.0},
           {"a plastic direction turns to its minimum", -8.0, -6.0, 0.0, 10.0, true, -10.0},
           {"noise is no force", 0.0, 0.0, 1e4, 0.0, false, 0.0},
       }) {
    FrameBuilder2D f = TwoBeams();
    f.Spring(2, 0.0, r.kyBefore, 1e3);
    Job job = f.Build();
    job.SpringNodes.PlasticPresent = true;
    job.SpringNodes.LimitsY[1] = {10.0, -10.0};
    job.SpringNodes.LimitsRotation[1] = {20.0, -20.0};
    job.NodalLoads[0][4] = r.loadBefore;
    EngineRun2D run(job);
    run.Prepare();
    SetBeamResult(run.job, run.state.results, 0, 0, 4, r.fy1);
    SetBeamResult(run.job, run.state.results, 0, 1, 1, r.fy2);
    UpdatePlasticSprings2D(run.job, run.state, run.ui);
    EXPECT_EQ(run.job.SpringNodes.Constants[1][2] == 0.0, r.plastic || r.kyBefore == 0.0) << r.what;
    EXPECT_EQ(run.job.NodalLoads[0][4], r.plastic ? r.load : r.loadBefore) << r.what;
    EXPECT_EQ(run.job.SpringNodes.PlasticStateY[1], r.plastic) << r.what;
    EXPECT_EQ(run.job.SpringNodes.Constants[1][3], 1e3) << r.what;
  }
}

TEST(PlasticSprings2D, LastEntryAndHingedEnds) {
  FrameBuilder2D f = TwoBeams();
  f.Spring(2, 0.0, 1e4, 1e3);
  f.Spring(2, 0.0, 1e4, 1e3);
  Job job = f.Build();
  job.SpringNodes.PlasticPresent = true;
  job.SpringNodes.LimitsY[1] = {1.0, -1.0};
  job.SpringNodes.LimitsY[2] = {100.0, -100.0};
  job.SpringNodes.LimitsRotation[2] = {10.0, -10.0};
  // A hinged end takes part with its plastic moment, not its end moment.
  job.PlasticHinges = true;
  job.BeamEndStiffness2D[0].PlasticHingeJ = true;
  EngineRun2D run(job);
  run.Prepare();
  run.engine().PlasticMomentJ.assign(2, 0.0);
  run.engine().PlasticMomentJ[0] = 7.0;
  SetBeamResult(run.job, run.state.results, 0, 0, 4, 50.0);
  SetBeamResult(run.job, run.state.results, 0, 0, 5, 1000.0);
  UpdatePlasticSprings2D(run.job, run.state, run.ui);
  EXPECT_EQ(run.job.SpringNodes.Constants[2][2], 1e4) << "the later entry's limits count";
  EXPECT_EQ(run.job.SpringNodes.Constants[2][3], 1e3);
  EXPECT_EQ(run.job.NodalLoads[0][5], 0.0);
}

TEST(PlasticSprings2D, PropOfACantileverYields) {
  // Cantilever of 2 x 2 m fixed at node 1, P down at midspan, the tip on a
  // stiff vertical spring with limits +-0.2 P: the elastic prop force 5P/16
  // passes the limit, so the tip carries 0.2 P only.
  const double L = 4.0, P = 10.0, k = 1e7;
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(L / 2, 0);
  f.Node(L, 0);
  f.Beam(1, 2, {E, A, I});
  f.Beam(2, 3, {E, A, I});
  f.Fix(1);
  f.Spring(3, 0.0, k, 0.0);
  f.NodalLoad(1, 2, 0.0, -P, 0.0);
  Job job = f.Build();
  job.SpringNodes.PlasticPresent = true;
  job.SpringNodes.LimitsY[1] = {0.2 * P, -0.2 * P};
  EngineRun2D run(job);
  ASSERT_TRUE(run.Run());
  const double tip = -5 * P * L * L * L / (48 * EI) + 0.2 * P * L * L * L / (3 * EI);
  EXPECT_TRUE(Relative(run.D(3, 1), tip, 1e-6));
  EXPECT_TRUE(run.job.SpringNodes.PlasticStateY[1]);
  EXPECT_EQ(run.job.SpringNodes.Constants[1][2], k) << "put back after the run";
  EXPECT_EQ(run.job.NodalLoads[0][7], 0.0);
  EXPECT_EQ(run.job.NodalLoads[0][4], -P);
}

// ---- Geometrically non-linear run with tension-only beams ----------------------------

TEST(SecondOrderTensionOnly2D, CompressedTieIsSwitchedOff) {
  // A cantilever column (4 beams, EI, height L) under P = Pcr/2 and H at its
  // top, tied there to anchors left and right by tension-only bars: the
  // right bar is compressed and drops out; the sway is H over the left
  // bar's EA/Lb plus the column's second-order stiffness kP / (tan kL - kL).
  const double L = 4.0, Lb = 2.0, EAb = 1000.0, H = 10.0;
  const double pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L), P = 0.5 * pcr;
  FrameBuilder2D f;
  for (int n = 0; n <= 4; ++n) f.Node(0.0, n * L / 4);
  f.Node(-Lb, L);  // 6
  f.Node(Lb, L);   // 7
  for (int b = 1; b <= 4; ++b) f.Beam(b, b + 1, {E, A, I});
  f.Beam(6, 5, {E, EAb / E, 1e-10});
  f.Beam(5, 7, {E, EAb / E, 1e-10});
  f.EndJ(5, 0.0);
  f.EndI(6, 0.0);
  f.Fix(1);
  f.Fix(6);
  f.Fix(7);
  f.NodalLoad(1, 5, H, -P, 0.0);
  Job job = f.Build();
  for (std::int32_t b : {5, 6}) job.BeamProps.ThreadBeams[static_cast<std::size_t>(b - 1)].IsThread = true;
  job.GeomNonLinear = true;
  EngineRun2D run(job);
  ASSERT_TRUE(run.Run());
  EXPECT_TRUE(run.job.BeamProps.ThreadBeams[5].SwitchedOffInCase[0]);
  EXPECT_FALSE(run.job.BeamProps.ThreadBeams[4].SwitchedOffInCase[0]);
  const double kk = std::sqrt(P / EI);
  const double column = kk * P / (std::tan(kk * L) - kk * L);
  EXPECT_TRUE(Relative(run.D(5, 0), H / (EAb / Lb + column), 1e-3));
}

}  // namespace
}  // namespace quorv::plastic_hinges_2d_test
