// The step and circle generators against hand values.
#include "input2d/node_generation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model_types.h"
#include "model/recording_user_interface.h"

namespace quorv::node_generation_test {
namespace {

// Runs the step and circle generators on a small job and compares the coordinates, supports and
// raised flag they leave with values worked out by hand. Each generation starts from five nodes at
// X 9 and Y 7 to 11 with zero supports, so a node that was written differs from one that was left
// alone. Coordinates are indexed from 0 and supports from 1: node n is NodeCoords[n - 1] but
// NodeSupports[n].
Job FiveNodes() {
  Job job;
  job.NodeCount = 5;
  SetNodeArrayLengths(job);
  for (int n = 0; n < 5; ++n) {
    job.NodeCoords[n] = {9.0, 7.0 + n, 0.0};
    job.NodeSupports[n + 1] = {0, 0, 0, 0, 0, 0};
  }
  return job;
}

TEST(StepGeneration, XFromTwoBySteps) {
  Job job = FiveNodes();
  RecordingUserInterface ui;
  // Starts true so that the test sees the call clear it when the end node lies within the existing
  // count.
  bool raised = true;
  ASSERT_TRUE(GenerateStepNodes(job, {false, 1, 5, 2.0, 0.5}, ui, true, raised));
  EXPECT_FALSE(raised);
  const double x[] = {2.0, 2.5, 3.0, 3.5, 4.0};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(job.NodeCoords[n][0], x[n]);
    EXPECT_EQ(job.NodeCoords[n][1], 7.0 + n);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(job.NodeSupports[n + 1][d], FreeMarker);
  }
  EXPECT_TRUE(ui.events.empty());
}

TEST(StepGeneration, OffsetsAccumulateAndTheCountRisesToTheEndNode) {
  Job job = FiveNodes();
  RecordingUserInterface ui;
  bool raised = false;
  ASSERT_TRUE(GenerateStepNodes(job, {true, 5, 8, 0.0, 0.1}, ui, true, raised));
  EXPECT_TRUE(raised);
  EXPECT_EQ(job.NodeCount, 8);
  // Three steps lead from node 5 to node 8. The comparison is exact, so the rounding of the
  // repeated addition counts and a literal 0.3 would fail.
  EXPECT_EQ(job.NodeCoords[7][1], 0.1 + 0.1 + 0.1);  // 0.30000000000000004
  EXPECT_EQ(job.NodeCoords[7][0], 0.0);
  EXPECT_EQ(job.NodeCoords[0][1], 7.0);
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);  // outside the range
}

TEST(GeneratorChecks, AllRunInOrderAndNothingIsWritten) {
  struct Case {
    std::int32_t begin, end;
    double radius;
    std::vector<int> step, circle;
  };
  // Equal node numbers give 1008 even when both are zero, where 1010 and 1011 follow it. A radius
  // of zero or less concerns the circle check alone.
  const Case cases[] = {
      {3, 3, 1.0, {1008}, {1008}},
      {0, 0, 1.0, {1008, 1010, 1011}, {1008, 1010, 1011}},
      {1, 4, 0.0, {}, {1009}},
      {1, 4, -1.0, {}, {1009}},
      {1, 70000, 1.0, {9320}, {9320}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckStepGeneration({false, c.begin, c.end, 0, 0}), c.step);
    CircleGeneration g;
    g.beginNode = c.begin;
    g.endNode = c.end;
    g.radius = c.radius;
    EXPECT_EQ(CheckCircleGeneration(g), c.circle);
  }
  Job job = FiveNodes();
  const Job before = job;
  RecordingUserInterface ui;
  bool raised = false;
  EXPECT_FALSE(GenerateStepNodes(job, {false, 0, 0, 1, 1}, ui, true, raised));
  EXPECT_EQ(job, before);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1008, 1010, 1011}));
  EXPECT_EQ(ui.beeps, 3);
}

TEST(CircleGeneration, FullCircleDoesNotRepeatItsFirstPoint) {
  Job job = FiveNodes();
  RecordingUserInterface ui;
  bool raised = false;
  CircleGeneration g{1, 4, 2.0, 1.0, -1.0, 0.0, 360.0};
  ASSERT_TRUE(GenerateCircleNodes(job, g, ui, false, raised));
  // The 360 degrees are divided by the four nodes, giving steps of 90. Dividing by the three gaps
  // would put node 4 back on node 1.
  const double ex[] = {3.0, 1.0, -1.0, 1.0}, ey[] = {-1.0, 1.0, -1.0, -3.0};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(job.NodeCoords[n][0], ex[n], 1e-15) << n;
    EXPECT_NEAR(job.NodeCoords[n][1], ey[n], 1e-15) << n;
  }
  EXPECT_EQ(job.NodeCoords[4][0], 9.0);
}

TEST(CircleGeneration, PartialArcsEndAtTheEndAngle) {
  RecordingUserInterface ui;
  bool raised = false;
  Job half = FiveNodes();
  ASSERT_TRUE(GenerateCircleNodes(half, {1, 5, 1.0, 0, 0, 0.0, 180.0}, ui, false, raised));
  for (int n = 0; n < 5; ++n) {
    const double a = 45.0 * n * DegreesToRadians;
    EXPECT_NEAR(half.NodeCoords[n][0], std::cos(a), 1e-15);
    EXPECT_NEAR(half.NodeCoords[n][1], std::sin(a), 1e-15);
  }
  EXPECT_NEAR(half.NodeCoords[4][0], -1.0, 1e-15);

  // An open arc is divided by its gaps instead: from 90 down to 0 with three nodes is -45 degrees
  // per node.
  Job clockwise = FiveNodes();
  ASSERT_TRUE(GenerateCircleNodes(clockwise, {1, 3, 1.0, 0, 0, 90.0, 0.0}, ui, false, raised));
  EXPECT_NEAR(clockwise.NodeCoords[1][0], std::cos(45 * DegreesToRadians), 1e-15);
  EXPECT_NEAR(clockwise.NodeCoords[2][0], 1.0, 1e-15);
  EXPECT_NEAR(clockwise.NodeCoords[2][1], 0.0, 1e-15);

  // Equal start and end angles give a zero step, not a full circle.
  Job point = FiveNodes();
  ASSERT_TRUE(GenerateCircleNodes(point, {1, 3, 1.0, 0, 0, 30.0, 30.0}, ui, false, raised));
  EXPECT_EQ(point.NodeCoords[0], point.NodeCoords[2]);
}

}  // namespace
}  // namespace quorv::node_generation_test
