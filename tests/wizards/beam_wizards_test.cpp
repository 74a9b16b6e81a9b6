// The frames the continuous-beam, spring-supported beam and grillage wizards
// write, checked by their numbering and supports and calculated with the
// engines against closed forms: the three-moment equation for the
// continuous beam, the rigid settlement q/k of a floating beam and the
// statics of a symmetric grillage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/job_clearing.h"
#include "model/program_state.h"
#include "wizard_engine_run.h"
#include "wizards/beam_wizards.h"

namespace quorv::beam_wizards_test {
namespace {

// Generates frames with the wizard functions on a fresh default job and compares the node, beam
// and support tables with values worked out by hand. Three tests go on to the engine: after the
// frame is generated they add sections, then loads, and run it, because the load arrays are sized
// from the counts the wizard sets. Throughout, NodeCoords, BeamNodes and PropertyRows start at row
// 0 for number 1, while NodeSupports and Prismatic are indexed by the number itself. A support
// component of 0 is held and kFree is free.
constexpr double kFree = FreeMarker;

// A new job whose beams get a steel section, without self weight.
void GiveSections(Job& job, bool threeD) {
  // With self weight off, the reactions come from the applied loads alone, which the closed forms
  // below rely on.
  job.SelfWeight = false;
  SetBeamArrayLengths(job);
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    // Row b belongs to beam b + 1; the row after the last beam stays untouched.
    PropertyRow& r = job.BeamProps.PropertyRows[static_cast<std::size_t>(b)];
    if (threeD) {
      r[Prop3EModulus] = 2.1e8;
      r[Prop3ShearModulus] = 8.1e7;
      r[Prop3Area] = 0.01;
      r[Prop3Ixx] = 1e-5;
      r[Prop3Iyy] = 1e-4;
      r[Prop3Izz] = 1e-4;
    } else {
      r[PropEModulus] = 2.1e8;
      // For these prismatic beams PropVi takes the area and PropVj the second moment of area, the
      // same values the 3D branch gives.
      r[PropVi] = 0.01;
      r[PropVj] = 1e-4;
      r[PropPoisson] = 0.3;
    }
  }
}

// q on every beam of case 1, downwards in global axes.
void LoadEveryBeam2D(Job& job, double q) {
  // Has to come before the indexed writes below, which need the arrays of the load case to exist.
  SetCaseArrayLengths(job);
  job.DistributedLoadCounts[0] = job.BeamCount;
  TStaafVerdeeldeBelasting& d = job.DistributedLoads[0];
  // One entry more than there are beams: three beams give four entries, of which 0 to 2 are
  // filled.
  d.resize(static_cast<std::size_t>(job.BeamCount) + 1);
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    d.Beam[static_cast<std::size_t>(b)] = static_cast<BeamNumber16>(b + 1);
    d.SizeI[static_cast<std::size_t>(b)] = d.SizeJ[static_cast<std::size_t>(b)] = q;
    // An angle of 90 degrees together with Global makes q vertical, so the horizontal reactions of
    // a level beam stay zero.
    d.Angle[static_cast<std::size_t>(b)] = 90.0;
    d.Global[static_cast<std::size_t>(b)] = true;
  }
}

// GoogleTest constructs the fixture anew for every test, so counts and supports left by one test
// do not reach the next.
struct BeamWizardTest : ::testing::Test {
  void SetUp() override { NewJobDefaults(job, state); }
  Job job;
  ProgramState state;
};

// ---- Continuous beam ---------------------------------------------------------------

TEST_F(BeamWizardTest, ContinuousBeamNodesBeamsSupportsAndRigidEnds) {
  // The text alone already sets the job's counts: 3 spans make 4 nodes and 3 beams.
  ASSERT_EQ(ApplySpanCount(job, "3"), 3);
  ASSERT_TRUE(GenerateBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, {4, 6, 4}, {}));
  ASSERT_EQ(job.NodeCount, 4);
  ASSERT_EQ(job.BeamCount, 3);
  // Running sums of the spans 4, 6 and 4: 0, 4, 10 and 14.
  const double xs[] = {0, 4, 10, 14};
  for (int n = 0; n < 4; ++n) {
    EXPECT_DOUBLE_EQ(job.NodeCoords[n][0], xs[n]);
    EXPECT_DOUBLE_EQ(job.NodeCoords[n][1], 0.0);
  }
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(job.BeamNodes[b][0], b + 1);
    EXPECT_EQ(job.BeamNodes[b][1], b + 2);
    EXPECT_EQ(job.BeamEndStiffness2D[b], RigidBeamEnds2D());
    // Prismatic is indexed by beam number, unlike the two arrays above, hence b + 1.
    EXPECT_TRUE(job.BeamProps.Prismatic[b + 1]);
  }
  // Node 1 pinned, the others rollers.
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  // The three components are X, Y and rotation; the first index is the node number, so element 0
  // belongs to no node.
  EXPECT_EQ(job.NodeSupports[1][1], 0.0);
  EXPECT_EQ(job.NodeSupports[1][2], kFree);
  for (int n = 2; n <= 4; ++n) {
    EXPECT_EQ(job.NodeSupports[n][0], kFree);
    EXPECT_EQ(job.NodeSupports[n][1], 0.0);
    EXPECT_EQ(job.NodeSupports[n][2], kFree);
  }
  // Every per-node and per-beam array follows the counts.
  EXPECT_EQ(job.NodeCoords.size(), 4u);
  // Four nodes need five support entries because entry 0 is unused. The property rows also have
  // one extra, but theirs is at the end.
  EXPECT_EQ(job.NodeSupports.size(), 5u);
  EXPECT_EQ(job.BeamNodes.size(), 3u);
  EXPECT_EQ(job.BeamProps.PropertyRows.size(), 4u);
}

TEST_F(BeamWizardTest, InvalidSpansKeepTheInputButtonsDisabled) {
  // A zero, a length that is no number (read 0) and a span folded back over
  // the previous one are no continuous beam.
  for (const std::vector<double>& lengths :
       {std::vector<double>{4, 0, 4}, std::vector<double>{4, -4}, std::vector<double>{0}}) {
    EXPECT_FALSE(GenerateBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, lengths, {}))
        << lengths.size();
    // A refused frame has still changed the job: the beam count follows the number of lengths, 3,
    // 2 and 1 here. Callers must go by the return value and not by the counts.
    EXPECT_EQ(job.BeamCount, static_cast<std::int32_t>(lengths.size()));
  }
  EXPECT_DOUBLE_EQ(WizardReal("ab"), 0.0);
  // Trailing blanks do not spoil a number, whereas text without a number reads as 0 and is then
  // refused as a span.
  EXPECT_DOUBLE_EQ(WizardReal("12.5  "), 12.5);
}

// A comma is dropped, not read as a decimal point, so "5,5" becomes fifty-five. The exponent
// letter and its minus sign stay, the unit letter goes.
TEST_F(BeamWizardTest, CellsKeepOnlyRealNumberCharacters) {
  EXPECT_EQ(KeepRealNumberChars("5,5"), "55");
  EXPECT_EQ(KeepRealNumberChars("1.5e-3m"), "1.5e-3");
}

// The returned span count and the job's counts differ for such input: "0" returns 1 span but
// leaves 1 node and 0 beams. A negative count such as "-2" ends the same way and not with -1
// nodes.
TEST_F(BeamWizardTest, SpanCountsThatAreNotPositiveWorkAsOneSpan) {
  struct Case {
    const char* text;
    int spans, nodes, beams;
  } cases[] = {{"0", 1, 1, 0}, {"ab", 1, 1, 0}, {"", 1, 1, 0}, {"5", 5, 6, 5}, {"-2", 1, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ApplySpanCount(job, c.text), c.spans) << c.text;
    // The counts follow the box as typed before the count is corrected.
    EXPECT_EQ(job.NodeCount, c.nodes) << c.text;
    EXPECT_EQ(job.BeamCount, c.beams) << c.text;
  }
}

// No frame is generated here, so the ends of beam 1 must come from the finishing call itself.
TEST_F(BeamWizardTest, OkMakesBeamOneJoinNodesOneAndTwo) {
  ApplySpanCount(job, "2");
  FinishBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, 2);
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.BeamNodes[0][0], 1);
  EXPECT_EQ(job.BeamNodes[0][1], 2);
}

// The generation's time is measured in bench/.
TEST_F(BeamWizardTest, TenThousandSpansGenerate) {
  const std::vector<double> lengths(10000, 2.5);
  ASSERT_TRUE(GenerateBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, lengths, {}));
  EXPECT_EQ(job.BeamCount, 10000);
  // Row 10000 is node 10001, the far end: 10000 * 2.5 = 25000. The value 2.5 is exact in binary,
  // so the running sum gathers no rounding error.
  EXPECT_DOUBLE_EQ(job.NodeCoords[10000][0], 25000.0);
}

TEST_F(BeamWizardTest, ContinuousBeamComputesAsTheThreeMomentEquation) {
  ApplySpanCount(job, "3");
  ASSERT_TRUE(GenerateBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, {4, 6, 4}, {}));
  FinishBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, 3);
  GiveSections(job, false);
  const double q = 10.0;
  LoadEveryBeam2D(job, q);
  WizardEngineRun run;
  ASSERT_TRUE(run.Run(job)) << ::testing::PrintToString(run.ui.TextNumbers());
  // Symmetric: M2 = M3 = M, 2M(4 + 6) + 6M = -q(4^3 + 6^3)/4.
  const double M = -70.0 * q / 26.0;
  // With q = 10, 26M = -700 gives M = -26.923. Then r1 = 20 - 6.731 = 13.269 and r2 = 20 + 6.731 +
  // 30 = 56.731.
  const double r1 = q * 4 / 2 + M / 4, r2 = q * 4 / 2 - M / 4 + q * 6 / 2;
  const auto& R = run.state.results.CaseReactions.at(0);
  const double expected[] = {r1, r2, r2, r1};
  double total = 0.0;
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(std::abs(R[n][1]), expected[n], 1e-3) << "node " << n + 1;
    EXPECT_NEAR(R[n][0], 0.0, 1e-6);
    // The sum keeps the signs that the comparison above drops, so a single reaction pointing the
    // wrong way would spoil the total of 10 * 14 = 140.
    total += R[n][1];
  }
  EXPECT_NEAR(std::abs(total), 140.0, 1e-6);
  EXPECT_NEAR(r1, 13.269, 5e-4);
  EXPECT_NEAR(r2, 56.731, 5e-4);
  // The support moment from the first span's statics: R1 * 4 - q 4^2 / 2.
  EXPECT_NEAR(std::abs(R[0][1]) * 4 - q * 8, M, 1e-3);
}

// ---- Spring-supported beam ---------------------------------------------------------

TEST_F(BeamWizardTest, SpringBeamSupportsAndFoundationEntries) {
  ApplySpanCount(job, "2");
  ASSERT_TRUE(GenerateBeamWizardFrame(job, BeamWizardKind::SpringSupported, {5, 5}, {1000, 1000}));
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][0], 10.0);
  // Only X of node 1 is held. Every Y is free, which leaves the vertical load to the springs under
  // the beams.
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  EXPECT_EQ(job.NodeSupports[1][1], kFree);
  EXPECT_EQ(job.NodeSupports[1][2], kFree);
  for (int n = 2; n <= 3; ++n)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(job.NodeSupports[n][k], kFree);
  EXPECT_EQ(job.SpringBeamCount, 2);
  EXPECT_TRUE(job.SpringBeamsPresent);
  // Two beams take entries 0 and 1, and the arrays hold at least one more.
  ASSERT_GE(job.SpringBeams.Beams.size(), 3u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(job.SpringBeams.Beams[k], k + 1);
    EXPECT_DOUBLE_EQ(job.SpringBeams.Moduli[k][1], 1000.0);
  }
  // OK joins beam 1 to nodes 1 and 2 whatever it held.
  job.BeamNodes[0] = {2, 3};
  FinishBeamWizardFrame(job, BeamWizardKind::SpringSupported, 2);
  EXPECT_EQ(job.BeamNodes[0][0], 1);
  EXPECT_EQ(job.BeamNodes[0][1], 2);
}

TEST_F(BeamWizardTest, FloatingBeamSettlesByLoadOverStiffness) {
  ApplySpanCount(job, "2");
  ASSERT_TRUE(GenerateBeamWizardFrame(job, BeamWizardKind::SpringSupported, {5, 5}, {1000, 1000}));
  FinishBeamWizardFrame(job, BeamWizardKind::SpringSupported, 2);
  GiveSections(job, false);
  LoadEveryBeam2D(job, 10.0);
  WizardEngineRun run;
  ASSERT_TRUE(run.Run(job)) << ::testing::PrintToString(run.ui.TextNumbers());
  for (int n = 1; n <= 3; ++n) {
    // Uniform load on a uniform bed sinks the beam by q/k = 10/1000 = 0.01 without bending, so the
    // rotations are zero and the section's stiffness does not matter.
    EXPECT_NEAR(std::abs(run.D2(n, 1)), 0.01, 1e-9) << "node " << n;
    EXPECT_NEAR(run.D2(n, 2), 0.0, 1e-9) << "node " << n;
  }
}

// ---- Grillage -------------------------------------------------------------------

TEST_F(BeamWizardTest, GrillageNumberingAndBorderSupports) {
  // The mode is set before generating, since a grillage node has six support components instead of
  // three.
  job.FrameMode = FrameMode3D;
  // Two spans in X and one in Y give 3 * 2 = 6 nodes and 2 * 2 + 3 * 1 = 7 beams.
  ASSERT_TRUE(GenerateGrillage(job, state.Display, {3, 3}, {4}));
  ASSERT_EQ(job.NodeCount, 6);
  ASSERT_EQ(job.BeamCount, 7);
  const std::array<double, 3> at[] = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {0, 4, 0}, {3, 4, 0}, {6, 4, 0}};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(job.NodeCoords[n], at[n]) << "node " << n + 1;
  // Beams in X are numbered first, row by row, and the beams in Y follow.
  const int ends[7][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}};
  for (int b = 0; b < 7; ++b) {
    EXPECT_EQ(job.BeamNodes[b][0], ends[b][0]) << "beam " << b + 1;
    EXPECT_EQ(job.BeamNodes[b][1], ends[b][1]) << "beam " << b + 1;
  }
  // X, Y, Z fixed (0) or free (F) per node.
  const char* fixedXYZ[] = {"000", "FF0", "F00", "FF0", "FF0", "0F0"};
  // Z is held at all six border nodes. In the plane, X is held at nodes 1 and 6 and Y at nodes 1
  // and 3, which stops both sliding and turning.
  for (int n = 1; n <= 6; ++n) {
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(job.NodeSupports[n][k], fixedXYZ[n - 1][k] == '0' ? 0.0 : kFree)
          << "node " << n << " component " << k;
    for (int k = 3; k < 6; ++k) EXPECT_EQ(job.NodeSupports[n][k], kFree);
  }
  EXPECT_FALSE(state.Display.AxisNormalDirection[2]);

  // Generated again over the previous grillage: the 2 x 2 grid has nine nodes, and node 5 in the
  // middle, the only one off the border, must be free in all components.
  ASSERT_TRUE(GenerateGrillage(job, state.Display, {2, 2}, {2, 2}));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(job.NodeSupports[5][k], kFree);
  for (int n : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(job.NodeSupports[n][2], 0.0) << n;
}

TEST_F(BeamWizardTest, GrillageCountsValidityAndCeiling) {
  const GrillageCounts c = GrillageCountsOf(100, 100);
  // 101 * 101 nodes, and 100 * 101 beams in each of the two directions.
  EXPECT_EQ(c.Nodes, 10201);
  EXPECT_EQ(c.Beams, 20200);
  EXPECT_FALSE(GrillageLengthsValid({3, 3}, {0}));
  EXPECT_FALSE(GrillageLengthsValid({3, -1}, {4}));
  EXPECT_TRUE(GrillageLengthsValid({3, 3}, {4}));
  // 10000 x 10000 spans cannot be numbered: refused before anything is sized.
  job.NodeCount = 6;
  // It would take 10001 * 10001 nodes, over a hundred million. The refusal leaves the old count of
  // 6 standing.
  EXPECT_FALSE(ApplyGrillageCounts(job, 10000, 10000));
  EXPECT_EQ(job.NodeCount, 6);
  ASSERT_TRUE(GenerateGrillage(job, state.Display, std::vector<double>(100, 1.0),
                               std::vector<double>(100, 1.0)));
  EXPECT_EQ(job.BeamNodes[20199][1], 10201);
}

TEST_F(BeamWizardTest, GrillageCarriesACentreLoadSymmetrically) {
  job.FrameMode = FrameMode3D;
  ASSERT_TRUE(GenerateGrillage(job, state.Display, {4, 4}, {4, 4}));
  GiveSections(job, true);
  SetCaseArrayLengths(job);
  const double P = 100.0;
  // Six components per node: 6 * (5 - 1) + 2 = 26 is Z of the centre node 5. The value, its
  // present flag and the load count of the case are set together.
  job.NodalLoads[0][6 * (5 - 1) + 2] = -P;
  job.NodalLoadsPresent[0][6 * (5 - 1) + 2] = true;
  job.NodalLoadCounts[0] = 1;
  WizardEngineRun run;
  ASSERT_TRUE(run.Run(job)) << ::testing::PrintToString(run.ui.TextNumbers());
  const auto& R = run.state.results.SupportReactionsBase3D.at(0);
  double total = 0.0;
  for (int n = 1; n <= 9; ++n) total += R[n - 1][2];
  EXPECT_NEAR(total, P, 1e-6);
  // Nodes 2, 4, 6 and 8 are the middles of the sides and 1, 3, 7 and 9 the corners; by symmetry
  // each set shares one reaction.
  for (int n : {4, 6, 8}) EXPECT_NEAR(R[n - 1][2], R[1][2], 1e-6) << n;
  for (int n : {3, 7, 9}) EXPECT_NEAR(R[n - 1][2], R[0][2], 1e-6) << n;
  // The centre node has no support, so it must report no reaction although it carries the load.
  EXPECT_NEAR(R[4][2], 0.0, 1e-9);
}

}  // namespace
}  // namespace quorv::beam_wizards_test
