// The tool that places 2D parts into the 3D frame: the placement matrices
// against rotations worked by hand, the supports carried over, copies and
// their refusal, the coincidence question, removal with renumbering, and the
// job's own data kept beside the store.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "input3d/generation_store_3d.h"
#include "input3d/plane_drawing_session_3d.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/program_state.h"

namespace quorv::plane_generations_test {
namespace {

// Follows a flat drawing from the job into the generation store and back into the job as part of a
// 3D frame. The order is fixed: the session is built on the store and the job, StartDrawing makes
// room, the drawing is written into the job, and Place turns it into a generation. Placing again
// copies the same drawing elsewhere. Place asks a callback about coincident nodes, and an answer
// of true cancels. Generation, node and beam numbers start at 1, but most arrays start at 0.
constexpr double kFree = FreeMarker;

Job EmptyJob3D() {
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  // Set after NewJobDefaults, so that the defaults cannot replace it.
  job.FrameMode = FrameMode3D;
  return job;
}

// The 2D window's drawing in the job: nodes at `xy`, beams joining them in
// order, node supports (X, Y, rotation) as given, beam j with Iyy = j.
void DrawInJob(Job& job, const std::vector<std::array<double, 2>>& xy,
               const std::vector<std::array<double, 3>>& supports = {}) {
  // A chain of n nodes has n - 1 beams, so `xy` needs at least one point. A single point gives a
  // drawing without beams.
  job.NodeCount = static_cast<std::int32_t>(xy.size());
  job.BeamCount = job.NodeCount - 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  for (std::size_t k = 0; k < xy.size(); ++k) {
    job.NodeCoords[k] = {xy[k][0], xy[k][1], 0};
    // Supports are indexed by node number, hence k + 1, while coordinates use k. Filling the whole
    // row first leaves the components beyond the three given ones free, as well as nodes past the
    // end of `supports`.
    job.NodeSupports[k + 1].fill(kFree);
    if (k < supports.size())
      for (std::size_t c = 0; c < 3; ++c) job.NodeSupports[k + 1][c] = supports[k][c];
  }
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    job.BeamNodes[static_cast<std::size_t>(b)] = {NodeNumber(b + 1), NodeNumber(b + 2)};
    // A different value per beam lets the tests see which beam's row was carried to a new place.
    job.BeamProps.PropertyRows[static_cast<std::size_t>(b)][Prop3Iyy] = b + 1.0;
    job.BeamProps.Descriptions[static_cast<std::size_t>(b)] = "drawn " + std::to_string(b + 1);
  }
}

void ExpectPoint(const std::array<double, 3>& got, const std::array<double, 3>& want, double tol) {
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tol) << "component " << k;
}

// Answers no to every coincidence question, so the placement goes ahead.
const auto kNeverCancel = [](std::int32_t, std::int32_t) { return false; };

TEST(PlacementTest, RotationsFirstThenTranslation) {
  Placement3D aboutX;
  aboutX.AX = 90;
  const PlacementMatrices mx = BuildPlacementMatrices(aboutX);
  const std::array<double, 2> square[] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
  const std::array<double, 3> up[] = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}};
  // A quarter turn about X lifts the drawing's Y onto Z: (4, 3) becomes (4, 0, 3). The small
  // tolerance is needed because the cosine of 90 degrees does not come out as exactly 0.
  for (int k = 0; k < 4; ++k) ExpectPoint(PlacePoint(mx, square[k][0], square[k][1]), up[k], 1e-12);

  Placement3D turnThenMove;
  turnThenMove.AZ = 90;
  turnThenMove.TX = 10;
  // Turning first takes (1, 0) to (0, 1), and the move then gives (10, 1, 0). Moving first would
  // give (11, 0), turned to (0, 11, 0).
  ExpectPoint(PlacePoint(BuildPlacementMatrices(turnThenMove), 1, 0), {10, 1, 0}, 1e-12);

  // Rx(30), then Ry(45), then Rz(60) of (1, 2, 0), worked by hand, then T(1, 2, 3):
  // Rx: (1, 2cos30, 2sin30) = (1, 1.7320508, 1)
  // Ry: (cos45 + sin45, 1.7320508, -sin45 + cos45) = (1.4142136, 1.7320508, 0)
  // Rz: (0.5*1.4142136 - 0.8660254*1.7320508, 0.8660254*1.4142136 + 0.5*1.7320508, 0)
  Placement3D all;
  all.AX = 30;
  all.AY = 45;
  all.AZ = 60;
  all.TX = 1;
  all.TY = 2;
  all.TZ = 3;
  const double r = std::sqrt(2.0), s3 = std::sqrt(3.0);
  ExpectPoint(PlacePoint(BuildPlacementMatrices(all), 1, 2),
              {1 + 0.5 * r - 0.5 * s3 * s3, 2 + 0.5 * s3 * r + 0.5 * s3, 3}, 1e-9);
  // The same point as plain decimals, which guards against a slip in the formula above. They have
  // six places, hence the wider tolerance.
  ExpectPoint(PlacePoint(BuildPlacementMatrices(all), 1, 2), {0.207107, 4.090770, 3.0}, 1e-6);
}

// The test framework builds a new fixture for each test, so job and store start empty every time.
struct PlaneToolTest : ::testing::Test {
  Job job = EmptyJob3D();
  GenerationStore3D store;
};

TEST_F(PlaneToolTest, SupportsOfTheDrawingBecome3DSupports) {
  PlaneDrawingSession3D tool(store, job);
  tool.StartDrawing(job);
  DrawInJob(job, {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
            {{0, 0, 0}, {0, 0, kFree}, {kFree, 0, kFree}, {kFree, kFree, kFree}});
  ASSERT_EQ(tool.Place(job, Placement3D{}, kNeverCancel), PlacementOutcome::Placed);
  const double clamped[] = {0, 0, 0, 0, 0, 0};
  // The pin, given as X and Y held with rotation free, also holds Z in space and leaves all three
  // rotations free.
  const double pinned[] = {0, 0, 0, 1e28, 1e28, 1e28};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(job.NodeSupports[1][k], clamped[k]);
    EXPECT_EQ(job.NodeSupports[2][k], pinned[k]);
    EXPECT_EQ(job.NodeSupports[3][k], 1e28);  // a roller becomes free
    EXPECT_EQ(job.NodeSupports[4][k], 1e28);
  }
}

TEST_F(PlaneToolTest, CopyAtTheSamePlaceIsRefusedElsewhereCopied) {
  PlaneDrawingSession3D tool(store, job);
  tool.StartDrawing(job);
  DrawInJob(job, {{0, 0}, {0, 3}});
  ASSERT_EQ(tool.Place(job, Placement3D{}, kNeverCancel), PlacementOutcome::Placed);
  // A full copy of the job, so that the refusal is shown to change nothing at all.
  const Job placed = job;
  EXPECT_EQ(tool.Place(job, Placement3D{}, kNeverCancel), PlacementOutcome::SamePlace);
  EXPECT_EQ(job, placed);
  Placement3D moved;
  moved.TX = 2;
  ASSERT_EQ(tool.Place(job, moved, kNeverCancel), PlacementOutcome::Copied);
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.BeamCount, 2);
  // Node 4 is the copy of drawn node 2: (0, 3) moved by 2 along X.
  ExpectPoint(job.NodeCoords[3], {2, 3, 0}, 1e-12);
  // The first generation has two nodes, so the copied beam starts at 1 + 2 = 3.
  EXPECT_EQ(job.BeamNodes[1][0], 3);
  // The copy takes the drawn beam's section, not that of the frame's first beam.
  EXPECT_EQ(job.BeamProps.PropertyRows[1][Prop3Iyy], 1.0);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "drawn 1");
  // Markers: the last generation red, the others blue.
  EXPECT_EQ(job.BeamPlotState3D[0].Colour, 16711680);
  EXPECT_EQ(job.BeamPlotState3D[1].Colour, 255);
}

TEST_F(PlaneToolTest, CoincidentNodesAreAskedInOrderAndYesRemovesTheGeneration) {
  for (bool cancel : {true, false}) {
    // Each answer gets its own job and store, since the first round would otherwise leave its
    // generation behind for the second.
    Job j = EmptyJob3D();
    GenerationStore3D s;
    PlaneDrawingSession3D tool(s, j);
    tool.StartDrawing(j);
    DrawInJob(j, {{0, 0}, {0, 3}, {4, 3}});
    ASSERT_EQ(tool.Place(j, Placement3D{}, kNeverCancel), PlacementOutcome::Placed);
    Placement3D shifted;
    shifted.TX = 4;  // its node 1 (4, 0) is new, node 2 (4, 3) meets node 3
    std::vector<std::pair<int, int>> asked;
    const PlacementOutcome out = tool.Place(j, shifted, [&](std::int32_t a, std::int32_t b) {
      asked.emplace_back(a, b);
      return cancel;
    });
    // The copy adds nodes 4 to 6 at (4, 0), (4, 3) and (8, 3). Only node 5 falls on an existing
    // node, so there is one question, with the lower number first.
    ASSERT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 5}}));
    if (cancel) {
      EXPECT_EQ(out, PlacementOutcome::Cancelled);
      EXPECT_EQ(j.NodeCount, 3);
      EXPECT_EQ(tool.Count(), 1);
    } else {
      EXPECT_EQ(out, PlacementOutcome::Copied);
      EXPECT_EQ(j.NodeCount, 6);  // never merged
    }
  }
}

TEST_F(PlaneToolTest, CoincidenceSearchFindsPairsInThePartsOrder) {
  store.NodeCount = 5;
  // Node 5 has X = -0.0 and node 6 has 0.0. They compare equal but differ in their bits, so a
  // search that keys on raw bits would miss the pair {5, 6}.
  store.NodeCoords = {{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-0.0, 0, 0}};
  store.NodeCoords.push_back({0, 0, 0});
  store.NodeCount = 6;
  std::vector<std::pair<int, int>> asked;
  EXPECT_FALSE(CheckCoincidentNodes(store, [&](std::int32_t i, std::int32_t j) {
    asked.emplace_back(i, j);
    return false;
  }));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {5, 6}}));
}

TEST_F(PlaneToolTest, RemovingTheFirstOfThreeRenumbersTheOthers) {
  PlaneDrawingSession3D tool(store, job);
  tool.StartDrawing(job);
  DrawInJob(job, {{0, 0}, {0, 3}});
  tool.Place(job, Placement3D{}, kNeverCancel);
  for (double tx : {5.0, 10.0}) {
    Placement3D p;
    p.TX = tx;
    ASSERT_EQ(tool.Place(job, p, kNeverCancel), PlacementOutcome::Copied);
  }
  // Written straight into the job after placing, so Remove must carry over the job's current rows
  // and not the values first drawn.
  job.BeamProps.PropertyRows[1][Prop3Iyy] = 42.0;  // entered on the second generation's beam
  // Numbers run from 1 to Count(), here 3, so 0 and 4 are both refused.
  EXPECT_FALSE(tool.Remove(job, 0));
  EXPECT_FALSE(tool.Remove(job, 4));
  // Each generation has two nodes and one beam. The second, nodes 3 and 4 with beam 2, becomes
  // nodes 1 and 2 with beam 1, and the third becomes nodes 3 and 4 with beam 2.
  ASSERT_TRUE(tool.Remove(job, 1));
  ASSERT_EQ(tool.Count(), 2);
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(tool.Generations()[0].FirstNode, 1);
  EXPECT_EQ(tool.Generations()[1].FirstBeam, 2);
  EXPECT_EQ(job.BeamNodes[0][0], 1);
  EXPECT_EQ(job.BeamNodes[1][1], 4);
  EXPECT_EQ(job.BeamProps.PropertyRows[0][Prop3Iyy], 42.0);
  ExpectPoint(job.NodeCoords[0], {5, 0, 0}, 1e-12);
  // "Change" of the new generation 1 moves the former generation 2 only.
  Placement3D p;
  p.TX = 7;
  // The placement is absolute: the part stood at X = 5 and ends at 7, not at 12.
  ASSERT_TRUE(tool.Change(job, 1, p));
  ExpectPoint(job.NodeCoords[1], {7, 3, 0}, 1e-12);
  ExpectPoint(job.NodeCoords[2], {10, 0, 0}, 1e-12);
  EXPECT_FALSE(tool.Change(job, 3, p));
}

TEST_F(PlaneToolTest, AJobFrameIsKeptAndNumberedAfter) {
  // Here the helper makes the job's own frame of 8 nodes and 7 beams, so it runs before the
  // session is created.
  DrawInJob(job, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  SetCaseArrayLengths(job);
  // Each node has six load components, so node 8 starts at 6 * 7 and Z is the third.
  job.NodalLoads[0][6 * 7 + 2] = -3.0;  // node 8, Z
  job.BeamHingeCodes3D[2].CodeI = '7';
  PlaneDrawingSession3D tool(store, job);
  tool.StartDrawing(job);
  DrawInJob(job, {{0, 0}, {0, 3}});
  Placement3D p;
  p.TY = 5;
  ASSERT_EQ(tool.Place(job, p, kNeverCancel), PlacementOutcome::Placed);
  EXPECT_EQ(job.NodeCount, 10);
  // The frame keeps its numbers, so the placed beam is number 8 and starts at node 8 + 1 = 9.
  EXPECT_EQ(job.BeamNodes[7][0], 9);
  EXPECT_EQ(job.NodalLoads[0][6 * 7 + 2], -3.0);
  EXPECT_EQ(job.BeamHingeCodes3D[2].CodeI, '7');
  EXPECT_EQ(job.BeamProps.PropertyRows[2][Prop3Iyy], 3.0);
  // A drawing never placed: the tool's close gives the frame back.
  tool.StartDrawing(job);
  // This overwrites the job's counts with 1 node and 0 beams, so the 10 and 8 below can come only
  // from what Close puts back.
  DrawInJob(job, {{0, 0}});
  tool.Close(job);
  EXPECT_EQ(job.NodeCount, 10);
  EXPECT_EQ(job.BeamCount, 8);
}

TEST_F(PlaneToolTest, CoincidenceSearchIsNotQuadratic) {
  store.NodeCount = 200000;
  store.NodeCoords.resize(200000);
  // All the points differ, so no question may be asked. Comparing every pair would take about 20
  // billion steps, which would show as a very long run, as no time limit is checked.
  for (int k = 0; k < 200000; ++k) store.NodeCoords[k] = {double(k), 0.5 * k, 0};
  int asked = 0;
  EXPECT_FALSE(CheckCoincidentNodes(store, [&](std::int32_t, std::int32_t) { return ++asked, false; }));
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace quorv::plane_generations_test
