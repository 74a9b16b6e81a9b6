// The per-beam results of the 3D force plot on a calculated cantilever of
// length L along X, fixed at node 1, with a tip load along Z of P1 in base
// case 1 and P2 in base case 2: |My| = P (L - x), |Vz| = P. A concrete
// section 300 x 500 with covers of 50 mm, fck 30, fyk 500 needs 534.08 mm2
// for 100 kNm and 260.9 mm2 for 50 kNm (rectangular stress block).
#include "render3d/beam_results_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine3d/calculate_3d.h"
#include "engine3d/modal_results_3d.h"
#include "model/recording_user_interface.h"
#include "render3d/view_state_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::beam_results_3d_test {
namespace {

constexpr double L = 4.0;
constexpr double P1 = 25.0, P2 = 12.5;

struct TwoCaseCantilever : SymbolScene3D {
  explicit TwoCaseCantilever(bool concrete = false, bool stresses = false) {
    FrameBuilder3D f(2);
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.NodalLoad(1, 2, {0, 0, P1, 0, 0, 0});
    f.NodalLoad(2, 2, {0, 0, P2, 0, 0, 0});
    job = f.Build();
    job.SelfWeight = false;
    job.StressCalculation3D = stresses;
    job.ElasticStressCheck = stresses;
    if (stresses) {
      // Section moduli of 1e-4 m3 about both axes, 235 N/mm2 both ways.
      job.BeamProps.Moduli3D.assign(1, {1e-4, 1e-4, 1e-4, 1e-4, 0.0});
      job.BeamProps.StressLimits3D.assign(1, {235.0, 235.0});
    }
    if (concrete) {
      job.ReinforcementData3D = true;
      job.ShiftedMomentLines3D = false;
      job.BeamProps.ReinforcementRows = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0}};
      job.BeamProps.ReinforcementCombinationNo = {-1};
    }
    state.LogToProgressWindow = false;
    RecordingUserInterface ui;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string path = ::testing::TempDir() + "beam_results_3d.out";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    Calculate3D(job, state, ui, path, err, false, true, stages);
    EXPECT_FALSE(err);
    state.PlotKind = PlotBeamForces;
    view.ForceTypeWindowOpen = true;
    state.Display.EnvelopeBaseCases = {1, 2};
  }
  // The shown case 1 computed as the force plot does, then the results.
  TBeamResults3D Prepare(std::int32_t item, bool envelopes, bool unity) {
    view.ForceTypeItem = item;
    state.Display.EnvelopesChosen = envelopes;
    Render3DContext& c = Start();
    c.CurBeam = 1;
    c.ShowBaseCases = true;
    c.ShownBaseCase = 1;
    c.DivisionCount = 200;
    RefreshResultStore3D(c.Distributions);
    pass.Trace.clear();
    pass.Recording = true;
    TBeamResults3D r;
    c.BeamResultLines = [&](Render3DContext& x, bool u, TBeamResults3D& out) {
      PrepareBeamResults3D(x, u, out, pass);
    };
    ComputeBeamResults3D(c, unity, r);
    return r;
  }
  TBeamResultsPass3D pass;
};

// Expected |My| of a case at place i of 200, with the engine's sign.
double My(double P, std::size_t i) { return P * (L - L * static_cast<double>(i) / 200.0); }

TEST(PrepareBeamResults3D, WhatRunsForTheChoice) {
  struct Row {
    bool concrete, envelopes, unityFlag;
    std::int32_t item;
    std::vector<std::string> trace;
  };
  const Row rows[] = {
      {false, false, false, 4, {"case"}},
      {false, false, true, 7, {"case", "unity"}},
      {false, true, false, 4, {"envelopes"}},
      {false, true, true, 7, {"envelopes"}},
      {true, false, true, 4, {"case"}},  // no unity check with reinforcement data
      {true, false, false, 5, {"case", "reinforcement"}},
      {true, true, false, 7, {"case", "reinforcement envelopes"}},
      {true, true, false, 6, {"envelopes"}},
      {true, true, false, 42, {"envelopes"}},  // an index outside the layout reads as bending Z
  };
  TwoCaseCantilever plain(false, true), concrete(true);
  for (const Row& r : rows) {
    TwoCaseCantilever& s = r.concrete ? concrete : plain;
    s.Prepare(r.item, r.envelopes, r.unityFlag);
    EXPECT_EQ(s.pass.Trace, r.trace) << "concrete " << r.concrete << " envelopes " << r.envelopes
                                     << " item " << r.item;
  }
}

TEST(PrepareBeamResults3D, EnvelopesOfTheChosenCases) {
  TwoCaseCantilever s;
  const TBeamResults3D r = s.Prepare(4, true, false);
  ASSERT_EQ(r.EnvelopeMax[ComponentMy3D].size(), 201u);
  // The engine's sign of My at the support, from case 1.
  const double sign = s.pass.EnvelopeMax[ComponentMy3D][0] > 0.0 ? 1.0 : -1.0;
  for (std::size_t i = 0; i <= 200; ++i) {
    const double a = sign * My(P1, i), b = sign * My(P2, i);
    EXPECT_NEAR(r.EnvelopeMax[ComponentMy3D][i], std::max(a, b), 1e-6) << i;
    EXPECT_NEAR(r.EnvelopeMin[ComponentMy3D][i], std::min(a, b), 1e-6) << i;
    EXPECT_NEAR(std::fabs(r.EnvelopeMax[ComponentVz3D][i]) + std::fabs(r.EnvelopeMin[ComponentVz3D][i]),
                P1 + P2, 1e-6);
  }
  // One case: the envelope is its distributions.
  s.state.Display.EnvelopeBaseCases = {2};
  const TBeamResults3D one = s.Prepare(4, true, false);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(one.EnvelopeMax[k], one.EnvelopeMin[k]) << k;
    const TKrachtsverdeling& line = k == 4 ? s.ctx->Distributions.Evaluation.DistributionMy
                                           : k == 2 ? s.ctx->Distributions.Evaluation.DistributionVz
                                                    : one.EnvelopeMax[k];
    EXPECT_EQ(one.EnvelopeMax[k], line) << k;
  }
  EXPECT_NEAR(std::fabs(one.EnvelopeMax[ComponentMy3D][0]), P2 * L, 1e-6);
  // An entry 0 reads case 1 and stays 1; a case beyond the store is left out.
  s.state.Display.EnvelopeBaseCases = {0, 9};
  const TBeamResults3D zero = s.Prepare(4, true, false);
  EXPECT_EQ(s.state.Display.EnvelopeBaseCases, (TBereik{1, 9}));
  EXPECT_NEAR(std::fabs(zero.EnvelopeMax[ComponentMy3D][0]), P1 * L, 1e-6);
  // Nothing chosen: the starts stay, and the plot gets no line to draw.
  s.state.Display.EnvelopeBaseCases.clear();
  const TBeamResults3D none = s.Prepare(4, true, false);
  EXPECT_TRUE(none.EnvelopeMax[ComponentMy3D].empty());
  EXPECT_EQ(s.pass.EnvelopeMin[ComponentMy3D][100], 1e28);
  EXPECT_EQ(s.pass.EnvelopeMax[ComponentMy3D][100], -1e28);
}

TEST(PrepareBeamResults3D, UnityAlongTheBeamIsTheCheckDriversUnity) {
  TwoCaseCantilever s(false, true);
  const TBeamResults3D r = s.Prepare(7, false, true);
  ASSERT_EQ(r.Unity.size(), 201u);
  TBeamEvaluation3D& e = s.ctx->Distributions.Evaluation;
  TPointChecks3D checks;
  RecordingUserInterface ui;
  std::vector<std::int32_t> codes;
  TUnityExtremes3D extremes;
  const double length = e.Geometry.BeamLength;
  for (std::int32_t i = 0; i <= 200; i += 25) {
    TUnityAtPlace3D out;
    ASSERT_TRUE(StressAndUnityAlongBeam3D(s.job, s.state.results, e, checks, ui, CurrentModalResults3D(), i,
                                          TBeamMomentShapes3D{}, i * length / 200.0, length, out, extremes,
                                          codes));
    EXPECT_DOUBLE_EQ(r.Unity[static_cast<std::size_t>(i)], out.Unity) << i;
  }
  // sigma = M / W: 100 kNm / 1e-4 m3 = 1000 N/mm2 at the support, a
  // quarter of it at place 150.
  EXPECT_NEAR(r.Unity[0], 1000.0 / 235.0, 1e-6);
  EXPECT_NEAR(r.Unity[150], 250.0 / 235.0, 1e-6);
}

TEST(PrepareBeamResults3D, ReinforcementEnvelopeAgainstTheStressBlock) {
  TwoCaseCantilever s(true);
  // Item 5: reinforcement about y, over cases 1 (100 kNm) and 2 (50 kNm).
  const TBeamResults3D r = s.Prepare(5, true, false);
  const std::size_t face = s.pass.RequiredMax[0][0] > 0.0 ? 0 : 1;
  ASSERT_FALSE(r.ReinforcementMax[face].empty());
  EXPECT_NEAR(r.ReinforcementMax[face][0], 534.08, 534.08 * 0.002);
  EXPECT_NEAR(r.ReinforcementMin[face][0], 260.9, 260.9 * 0.005);
  EXPECT_EQ(r.ReinforcementMax[1 - face][0], 0.0);
  if (face == 0) {
    EXPECT_NEAR(s.pass.Scale[0].HighestMax, r.ReinforcementMax[0][0], 1e-9);
  }
  // Shifting off: both design lines are the moment line.
  EXPECT_EQ(s.pass.LinesY.LineMax, s.pass.LinesY.LineMin);
  // The shown case alone.
  const TBeamResults3D shown = s.Prepare(5, false, false);
  EXPECT_NEAR(shown.Reinforcement[face][0], 534.08, 534.08 * 0.002);
  // A beam without a usable section gets nothing, and no scale.
  Job& calculated = s.state.results.CalculatedJob ? *s.state.results.CalculatedJob : s.job;
  calculated.BeamProps.ReinforcementRows[0][3] = 0.05;  // height only the cover
  const TBeamResults3D bad = s.Prepare(5, true, false);
  EXPECT_TRUE(bad.ReinforcementMax[0].empty());
  EXPECT_TRUE(bad.ReinforcementMax[1].empty());
  EXPECT_EQ(s.pass.Scale[0].HighestMax, 0.0);
  EXPECT_EQ(s.pass.Scale[0].LowestMin, 0.0);
}


// Shifted lines on, real run: the design line is the moment line carried
// d = 0.44 m (22 places of 0.02 m) towards the tip, and the reinforcement
// at each place is that moment's by the rectangular stress block, by hand.
TEST(PrepareBeamResults3D, ReinforcementOnTheShiftedMomentLine) {
  TwoCaseCantilever s(true);
  for (Job* j : {&s.job, s.state.results.CalculatedJob ? s.state.results.CalculatedJob.get() : &s.job}) {
    j->ShiftedMomentLines3D = true;
    j->BeamProps.ReinforcementRows[0][4] = j->BeamProps.ReinforcementRows[0][5] = 0.06;
  }
  const TBeamResults3D r = s.Prepare(5, false, false);
  const TKrachtsverdeling& m = s.ctx->Distributions.Evaluation.DistributionMy;
  ASSERT_EQ(m.size(), 201u);
  const TKrachtsverdeling& shifted = m[0] > 0.0 ? s.pass.LinesY.LineMax : s.pass.LinesY.LineMin;
  ASSERT_EQ(shifted.size(), 201u);
  const std::size_t face = r.Reinforcement[0].empty() || !(r.Reinforcement[0][0] > 0.0) ? 1 : 0;
  ASSERT_EQ(r.Reinforcement[face].size(), 201u);
  // As = M / (z fyd), 0.8 x b fcd (d - 0.4 x) = M; b 300, d 440 mm, fcd 20, fyd 500/1.15.
  const auto as = [](double kNm) {
    const double M = kNm * 1e6, b = 300.0, d = 440.0, fcd = 20.0, fyd = 500.0 / 1.15;
    const double A = 0.32 * b * fcd, B = -0.8 * b * fcd * d;
    const double x = (-B - std::sqrt(B * B - 4.0 * A * M)) / (2.0 * A);
    // Not below the minimum 0.26 fctm / fyk b d, fctm = 0.3 fck^(2/3).
    const double minimum = 0.26 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * b * d;
    return std::max(M / ((d - 0.4 * x) * fyd), minimum);
  };
  // The tip included: its own moment is 0 to rounding, so the carried one shows there.
  for (std::size_t i = 0; i <= 200; i += 10) {
    const std::size_t from = i < 22 ? 0 : i - 22;
    EXPECT_NEAR(shifted[i], m[from], 1e-9) << i;
    EXPECT_NEAR(std::fabs(m[from]), My(P1, from), 1e-6) << i;
    EXPECT_NEAR(r.Reinforcement[face][i], as(My(P1, from)), 0.002 * as(My(P1, from))) << i;
  }
}

}  // namespace
}  // namespace quorv::beam_results_3d_test
