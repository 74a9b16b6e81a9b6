// The 3D frame repeated from a drawn portal: numbering, supports, connecting
// beams and their properties, the refusals, the store kept beside the job,
// and the generated frame calculated by the 3D engine.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input3d/generation_store_3d.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/program_state.h"
#include "wizard_engine_run.h"
#include "wizards/portal_generation.h"

namespace quorv::portal_generation_test {
namespace {

// A support slot holding this marker leaves that direction free, while a number such as 0 holds it
// there.
constexpr double kFree = FreeMarker;

// A 3D job of `nodes` nodes on the X axis joined in a row, beam b with
// Iyy = 100 b, a load on node 1 of case 1.
Job Frame3D(int nodes) {
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  job.FrameMode = FrameMode3D;
  job.NodeCount = nodes;
  // With nodes at 0 this gives -1 beams, so a caller wanting an empty frame sets the count to 0
  // itself, as SetUp does.
  job.BeamCount = nodes - 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 0; n < nodes; ++n) job.NodeCoords[n] = {double(n), 0, 0};
  for (int b = 0; b < nodes - 1; ++b) {
    // The beam index counts from 0 but the stored node numbers count from 1: index 0 joins nodes 1
    // and 2.
    job.BeamNodes[b] = {NodeNumber(b + 1), NodeNumber(b + 2)};
    job.BeamProps.PropertyRows[b][Prop3Iyy] = 100.0 * (b + 1);
    job.BeamProps.Descriptions[b] = "old " + std::to_string(b + 1);
  }
  if (nodes > 0) job.NodalLoads[0][0] = 7.0;
  return job;
}

// The portal the geometry window leaves in the job: two columns with feet
// `foot1` and `foot4` (X, Y, rotation), a girder, and - when both top nodes
// are coupled - two connecting beams after the portal's beams. Portal beam j
// has Iyy = j, connecting beam z Iyy = 10 + z.
void DrawPortal(Job& job, std::array<double, 3> foot1, std::array<double, 3> foot4, int coupling) {
  // The drawing takes over the job's own counts and arrays, so a frame held there must have gone
  // to the store first; Draw keeps that order.
  job.NodeCount = 4;
  job.BeamCount = 3 + coupling;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  const std::array<double, 3> xy[] = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
  for (int n = 0; n < 4; ++n) job.NodeCoords[n] = xy[n];
  // Supports are indexed by node number, from 1, unlike the coordinates above, which start at 0.
  for (int n = 1; n <= 4; ++n) job.NodeSupports[n].fill(kFree);
  for (int k = 0; k < 3; ++k) {
    job.NodeSupports[1][k] = foot1[k];
    job.NodeSupports[4][k] = foot4[k];
  }
  // Only the portal's own beams get end nodes here. The connecting beams get properties alone,
  // because their ends depend on where the portals land.
  for (int b = 0; b < 3; ++b) job.BeamNodes[b] = {NodeNumber(b + 1), NodeNumber(b + 2)};
  for (int b = 0; b < job.BeamCount; ++b) {
    // Rows are reset first because the arrays may still hold properties of the frame that was in
    // the job.
    job.BeamProps.PropertyRows[b] = PropertyRow{};
    job.BeamProps.PropertyRows[b][Prop3EModulus] = 2.1e8;
    job.BeamProps.PropertyRows[b][Prop3ShearModulus] = 8.1e7;
    job.BeamProps.PropertyRows[b][Prop3Area] = 0.01;
    job.BeamProps.PropertyRows[b][Prop3Ixx] = 1e-5;
    job.BeamProps.PropertyRows[b][Prop3Izz] = 1e-4;
    job.BeamProps.PropertyRows[b][Prop3Iyy] = b < 3 ? b + 1.0 : 10.0 + (b - 3);
  }
}

const std::array<double, 3> kFixed{0, 0, 0};
const std::array<double, 3> kPinned{0, 0, kFree};
const std::array<double, 3> kRoller{kFree, 0, kFree};

struct PortalTest : ::testing::Test {
  void SetUp() override {
    job = Frame3D(0);
    // Frame3D(0) leaves the beam count at -1, and the store has to be filled from a frame with no
    // beams.
    job.BeamCount = 0;
    FillGenerationStore(store, job);
  }
  // Starts a drawing and draws the portal.
  void Draw(std::array<double, 3> f1 = kFixed, std::array<double, 3> f4 = kFixed, int coupling = 2) {
    // This comes before DrawPortal, which overwrites the job; the tests that append or close rely
    // on the earlier frame coming back from the store.
    BeginGenerationDrawing(store, job);
    DrawPortal(job, f1, f4, coupling);
    // Setting entries 1 and 2 couples the top nodes 2 and 3, which gives connecting beams such as
    // 2-6 and 3-7.
    coupled.assign(5, false);
    if (coupling == 2) coupled[1] = coupled[2] = true;
  }
  PortalGenerationResult Generate(int count, int s, int b, int direction = 0) {
    PortalGenerationInput in;
    in.Count = count;
    in.Distance = 5.0;
    in.Start = 0.0;
    in.StartNode = s;
    in.StartBeam = b;
    in.Direction = direction;
    // What exceeds the three portal beams is the number of connecting beams, 5 - 3 = 2 for a
    // coupled drawing. This holds only while the job contains the drawing, so each successful
    // generation needs a new Draw.
    return GeneratePortals(job, store, coupled, job.BeamCount - 3, in);
  }
  Job job;
  GenerationStore3D store;
  std::vector<bool> coupled;
};

TEST_F(PortalTest, ThreePortalsAlongXWithCoupledTops) {
  Draw();
  const PortalGenerationResult r = Generate(3, 1, 1);
  ASSERT_EQ(r.Outcome, PortalOutcome::Generated);
  ASSERT_EQ(job.NodeCount, 12);
  // Three portals of 3 beams make 9, and two gaps with 2 connecting beams each add 4.
  ASSERT_EQ(job.BeamCount, 13);
  EXPECT_EQ(r.NextNode, 13);
  EXPECT_EQ(r.NextBeam, 14);
  // With direction 0 the drawn X becomes the frame's Y and the drawn height becomes Z, so the
  // drawn corner (4, 3) lands at (0, 4, 3). X is left for the spacing.
  const std::array<double, 3> portal[] = {{0, 0, 0}, {0, 0, 3}, {0, 4, 3}, {0, 4, 0}};
  for (int p = 0; p < 3; ++p)
    for (int k = 0; k < 4; ++k) {
      std::array<double, 3> at = portal[k];
      at[0] = 5.0 * p;
      EXPECT_EQ(job.NodeCoords[4 * p + k], at) << "portal " << p + 1 << " node " << k + 1;
    }
  for (int b = 0; b < 9; ++b) {
    // Beams are numbered portal by portal: b = 4 gives p = 1 and j = 1, so it runs from node 6 to
    // node 7 with Iyy = 2.
    const int p = b / 3, j = b % 3;
    EXPECT_EQ(job.BeamNodes[b][0], 4 * p + j + 1);
    EXPECT_EQ(job.BeamNodes[b][1], 4 * p + j + 2);
    EXPECT_EQ(job.BeamProps.PropertyRows[b][Prop3Iyy], j + 1.0);
  }
  // Connecting beams follow all portal beams and are ordered by gap, then by top node. Their
  // properties therefore repeat in pairs, Iyy = 10, 11, 10, 11.
  const int connect[4][2] = {{2, 6}, {3, 7}, {6, 10}, {7, 11}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(job.BeamNodes[9 + c][0], connect[c][0]);
    EXPECT_EQ(job.BeamNodes[9 + c][1], connect[c][1]);
    EXPECT_EQ(job.BeamProps.PropertyRows[9 + c][Prop3Iyy], 10.0 + c % 2) << "connecting " << c;
  }
  // The three drawn values of a fixed foot become six held directions in the 3D frame.
  for (int foot : {1, 4, 5, 8, 9, 12})
    for (int k = 0; k < 6; ++k) EXPECT_EQ(job.NodeSupports[foot][k], 0.0) << foot;
  for (int top : {2, 3, 6, 7, 10, 11})
    for (int k = 0; k < 6; ++k) EXPECT_EQ(job.NodeSupports[top][k], kFree) << top;
  for (const TBeamPlotState3D& b : job.BeamPlotState3D) EXPECT_TRUE(b.Visible);
  EXPECT_FALSE(store.JobHoldsDrawing);
}

TEST_F(PortalTest, DirectionsAndSupportKinds) {
  Draw(kPinned, kRoller, 0);
  ASSERT_EQ(Generate(1, 1, 1, 1).Outcome, PortalOutcome::Generated);
  EXPECT_EQ(job.BeamCount, 3);  // one portal: no connecting beams
  // Index 2 is node 3, drawn at (4, 3). Direction 1 keeps the drawn X as X and turns the height
  // into Z.
  EXPECT_EQ(job.NodeCoords[2], (std::array<double, 3>{4, 0, 3}));
  // The drawing holds two displacements of a pinned foot, but the 3D support holds all three and
  // frees the three rotations.
  const double pinned[] = {0, 0, 0, kFree, kFree, kFree};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(job.NodeSupports[1][k], pinned[k]);
    EXPECT_EQ(job.NodeSupports[4][k], kFree);  // a roller is not carried over
  }
  Draw(kFixed, kFixed, 0);
  ASSERT_EQ(Generate(2, 1, 1, 2).Outcome, PortalOutcome::Generated);
  // Index 6 is the third node of the second portal. Direction 2 keeps the drawn plane as X and Y,
  // so the distance of 5 appears in Z.
  EXPECT_EQ(job.NodeCoords[6], (std::array<double, 3>{4, 3, 5}));
}

TEST_F(PortalTest, SecondGenerationAppendsAtTheProposedStart) {
  Draw();
  const PortalGenerationResult first = Generate(3, 1, 1);
  // Drawing again replaces the job's contents with one portal; the first 12 nodes and 13 beams
  // must come back from the store.
  Draw();
  ASSERT_EQ(Generate(2, first.NextNode, first.NextBeam).Outcome, PortalOutcome::Generated);
  EXPECT_EQ(job.NodeCount, 20);
  // The second run adds 2 x 3 portal beams and one gap of 2 connecting beams to the first 13.
  EXPECT_EQ(job.BeamCount, 13 + 6 + 2);
  EXPECT_EQ(job.BeamNodes[13][0], 13);  // the new portals' first beam
  EXPECT_EQ(job.NodeCoords[0], (std::array<double, 3>{0, 0, 0}));  // the first frame kept
}

TEST_F(PortalTest, RefusalsChangeNothing) {
  Draw();
  Generate(3, 1, 1);
  Draw();
  // Taken after the drawing, so the comparison also proves that a refusal leaves the unplaced
  // portal in the job, ready for the next case.
  const Job before = job;
  struct Case {
    int count, s, b;
    PortalOutcome outcome;
    int text;
  } cases[] = {{0, 13, 14, PortalOutcome::BadCount, PortalCountText},
               {2, 0, 14, PortalOutcome::BadStartNode, PortalStartNodeText},
               {2, 14, 14, PortalOutcome::BadStartNode, PortalStartNodeText},
               {2, 13, 15, PortalOutcome::BadStartBeam, PortalStartBeamText},
               {20000, 13, 14, PortalOutcome::TooLarge, GenerationTooLargeText}};
  for (const Case& c : cases) {
    const PortalGenerationResult r = Generate(c.count, c.s, c.b);
    EXPECT_EQ(r.Outcome, c.outcome) << c.count << " " << c.s << " " << c.b;
    EXPECT_EQ(r.TextNo, c.text);
    EXPECT_EQ(job, before);
  }
  // Count and starts are acceptable here, which leaves the missing nodes as the only ground for
  // refusal.
  job.NodeCount = 0;
  EXPECT_EQ(Generate(2, 13, 14).Outcome, PortalOutcome::EmptyPortal);
}

TEST_F(PortalTest, EarlierBeamsKeepTheirPropertiesAndLoads) {
  // A one-beam frame: its beam keeps its section behind the generation.
  job = Frame3D(2);
  // SetUp filled the store from an empty frame, so it is filled again from this one before
  // drawing.
  FillGenerationStore(store, job);
  Draw();
  ASSERT_EQ(Generate(2, 3, 2).Outcome, PortalOutcome::Generated);
  // DrawPortal wrote Iyy = 1 into this same row, so 100 can only have come from the store.
  EXPECT_EQ(job.BeamProps.PropertyRows[0][Prop3Iyy], 100.0);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "old 1");
  EXPECT_EQ(job.NodalLoads[0][0], 7.0);
  EXPECT_EQ(job.NodeCount, 2 + 8);
}

TEST_F(PortalTest, ClosingWithAnUnplacedPortalGivesTheFrameBack) {
  job = Frame3D(8);
  FillGenerationStore(store, job);
  const Job frame = job;
  // The drawing shrinks the job from 8 nodes to 4, so ending the session has to restore the counts
  // as well as the arrays.
  Draw();
  EndGenerationSession(job, store);
  EXPECT_EQ(job.NodeCount, 8);
  EXPECT_EQ(job.BeamCount, 7);
  EXPECT_EQ(job.NodeCoords, frame.NodeCoords);
  EXPECT_EQ(job.BeamNodes, frame.BeamNodes);
  EXPECT_EQ(job.NodalLoads, frame.NodalLoads);
}

TEST_F(PortalTest, HorizontalForceIsCarriedByTheFeet) {
  Draw();
  ASSERT_EQ(Generate(3, 1, 1).Outcome, PortalOutcome::Generated);
  // Without self-weight the force below is the only load meant to act.
  job.SelfWeight = false;
  SetCaseArrayLengths(job);
  const double H = 25.0;
  // Each node takes six load slots, so the X force on node 2 sits at index 6. The value, its
  // presence flag and the count for the case are set together to describe one load.
  job.NodalLoads[0][6 * (2 - 1) + 0] = H;
  job.NodalLoadsPresent[0][6 * (2 - 1) + 0] = true;
  job.NodalLoadCounts[0] = 1;
  WizardEngineRun run;
  ASSERT_TRUE(run.Run(job)) << ::testing::PrintToString(run.ui.TextNumbers());
  const auto& R = run.state.results.SupportReactionsBase3D.at(0);
  double sumX = 0.0;
  for (int foot : {1, 4, 5, 8, 9, 12}) sumX += R[foot - 1][0];
  // The top nodes are free, so equilibrium requires the six feet together to return -25 in X. The
  // force acts across the portal planes, and the connecting beams can pass part of it to the other
  // portals.
  EXPECT_NEAR(sumX, -H, 1e-6);
}

}  // namespace
}  // namespace quorv::portal_generation_test
