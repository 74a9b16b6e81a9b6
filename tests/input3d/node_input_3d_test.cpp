// The node rules of 3D jobs: coincidence, beam ends pointed back into the
// node list, and the step generator checked against hand-computed values.
#include "input3d/node_input_3d.h"

#include <gtest/gtest.h>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::node_input_3d_test {
namespace {

// Builds jobs from bare coordinate lists and checks what the node functions return, write into the
// job and report to a recording interface. The node count is set before the sizing calls, which
// receive nothing but the job, and the coordinates are written last. Node numbers in pairs, beam
// ends and generator limits start at 1, while the arrays start at 0, so node 3 is NodeCoords[2]. A
// generator result of 0 means refused, and other values are message numbers.
Job Nodes3D(std::initializer_list<std::array<double, 3>> coords) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = static_cast<int>(coords.size());
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  int n = 0;
  for (const auto& c : coords) job.NodeCoords[static_cast<std::size_t>(n++)] = c;
  return job;
}

TEST(CoincidentNodes3D, ToleranceIsAThousandthOfTheExtentPerAxis) {
  // Extent 10 along X: tolerance 0.01 there, 0 along Y and Z.
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Node 3 is 0.009 from node 1, inside 0.01. Y and Z differ by 0 against a tolerance of 0, so
  // equality has to count as coincident.
  EXPECT_EQ(CoincidentNodes3D(Nodes3D({{0, 0, 0}, {10, 0, 0}, {0.009, 0, 0}})), (Pairs{{1, 3}}));
  EXPECT_TRUE(CoincidentNodes3D(Nodes3D({{0, 0, 0}, {10, 0, 0}, {0.011, 0, 0}})).empty());
  // Y and Z have no extent: any difference there separates the nodes.
  EXPECT_TRUE(CoincidentNodes3D(Nodes3D({{0, 0, 0}, {10, 0, 0}, {0, 1e-9, 0}})).empty());
  // Pairs in order: first node ascending, then second.
  EXPECT_EQ(CoincidentNodes3D(Nodes3D({{5, 5, 5}, {0, 0, 0}, {5, 5, 5}, {0, 0, 0}, {9, 9, 9}})),
            (Pairs{{1, 3}, {2, 4}}));
  EXPECT_TRUE(CoincidentNodes3D(Nodes3D({{1, 2, 3}})).empty());  // one node: no pair
}

TEST(ClampBeamEndNodes3D, PointsEndsAboveTheCountAtTheLastNode) {
  Job job = Nodes3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  job.BeamCount = 2;
  job.BeamNodes = {{1, 9}, {8, 2}};  // shorter than BeamCount + 1
  ClampBeamEndNodes3D(job);
  // The list must grow from 2 entries to BeamCount + 1 = 3. With 7 nodes, ends 9 and 8 both become
  // 7, and ends 1 and 2 stay.
  ASSERT_EQ(job.BeamNodes.size(), 3u);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 7}));
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{7, 2}));
}

TEST(StepGeneration3D, WritesTheChosenCoordinateAlongTheScheme) {
  struct Case {
    int axis;
    int message;
  };
  for (const Case c : {Case{0, 1126}, Case{1, 1127}, Case{2, 3168}}) {
    Job job = Nodes3D({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    RecordingUserInterface ui;
    // Axis, first node, last node, start value, step. Nodes 3 to 6 get 2.0, 3.5, 5.0 and 6.5, and
    // nodes 1 and 2 keep their 9.
    StepGeneration3D g{c.axis, 3, 6, 2.0, 1.5};
    EXPECT_EQ(GenerateStepNodes3D(job, g, ui, true), c.message);
    const double expected[] = {9, 9, 2.0, 3.5, 5.0, 6.5};
    for (int n = 0; n < 6; ++n) {
      EXPECT_EQ(job.NodeCoords[static_cast<std::size_t>(n)][static_cast<std::size_t>(c.axis)],
                expected[n]);
      // The next axis, wrapping from Z to X, must keep its old value.
      EXPECT_EQ(job.NodeCoords[static_cast<std::size_t>(n)][static_cast<std::size_t>((c.axis + 1) % 3)], 9.0);
    }
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(ui.beeps, 0);
  }
}

TEST(StepGeneration3D, AddsTheStepOncePerNode) {
  Job job = Nodes3D({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  RecordingUserInterface ui;
  GenerateStepNodes3D(job, {0, 1, 10, 0.0, 0.1}, ui, false);
  EXPECT_EQ(job.NodeCoords[2][0], 0.2);
  // 3 * 0.1 rounds to this same double, so this line cannot tell repeated addition from
  // multiplication. Node 10 below can.
  EXPECT_EQ(job.NodeCoords[3][0], 0.30000000000000004);
  // Nine additions of 0.1, which is not 9 * 0.1 = 0.9.
  EXPECT_EQ(job.NodeCoords[9][0], 0.8999999999999999);
}

TEST(StepGeneration3D, EveryFailedCheckIsReportedAndNothingIsWritten) {
  Job job = Nodes3D({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  const Job before = job;
  RecordingUserInterface ui;
  // First and last node are both 0. The checks do not stop at the first failure, and with the last
  // argument true each message comes with a beep.
  EXPECT_EQ(GenerateStepNodes3D(job, {0, 0, 0, 5.0, 1.0}, ui, true), 0);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1008, 1010, 1011}));
  EXPECT_EQ(ui.beeps, 3);
  // A fresh recorder drops the three earlier messages and beeps, so the second call is counted
  // alone.
  ui = RecordingUserInterface();
  // Nodes 7 and 8 both lie above the count of 6, which is appended to each message. With the last
  // argument false there is no beep.
  EXPECT_EQ(GenerateStepNodes3D(job, {0, 7, 8, 5.0, 1.0}, ui, false), 0);
  ASSERT_EQ(ui.TextNumbers(), (std::vector<int>{3166, 3167}));
  EXPECT_EQ(ui.events[0].text, Text(3166) + "  6");
  EXPECT_EQ(ui.events[1].text, Text(3167) + "  6");
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_EQ(job, before);
}

}  // namespace
}  // namespace quorv::node_input_3d_test
