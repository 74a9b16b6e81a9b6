// The deviation generator against the straight line through its two points,
// worked by hand, and its refusals.
#include "input2d/initial_deviations.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace quorv::initial_deviations_test {
namespace {

// Three nodes at (0, 5), (10, -10) and (4, 20).
Job ThreeNodes() {
  Job job;
  job.NodeCount = 3;
  job.NodeCoords = {{0.0, 5.0, 0.0}, {10.0, -10.0, 0.0}, {4.0, 20.0, 0.0}};
  job.NodeDeviations = {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}};
  return job;
}

TEST(DeviationGenerator, StraightLineThroughTwoPoints) {
  struct Case {
    DeviationPointPair points;
    DeviationDirection direction;
    std::array<double, 3> expected;  // the written component per node
  };
  const Case cases[] = {
      // X deviation 0 at Y = 0 and 0.01 at Y = 10: Y = 5 -> 0.005, Y = -10 -> -0.01, Y = 20 -> 0.02.
      {{{{0.0, 0.0}, {0.01, 10.0}}}, DeviationDirection::X, {0.005, -0.01, 0.02}},
      // Equal deviations at two heights: the same value everywhere.
      {{{{0.002, 0.0}, {0.002, 10.0}}}, DeviationDirection::X, {0.002, 0.002, 0.002}},
      // Y deviation 0 at X = 0 and 0.01 at X = 20: X = 10 -> 0.005, X = 4 -> 0.002.
      {{{{0.0, 0.0}, {0.01, 20.0}}}, DeviationDirection::Y, {0.0, 0.005, 0.002}},
      // One point given twice: its deviation everywhere.
      {{{{0.003, 7.0}, {0.003, 7.0}}}, DeviationDirection::Y, {0.003, 0.003, 0.003}},
  };
  for (const Case& c : cases) {
    Job job = ThreeNodes();
    ASSERT_EQ(GenerateDeviations(job, c.points, c.direction), 0);
    const int written = c.direction == DeviationDirection::X ? 0 : 1;
    const Job before = ThreeNodes();
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(job.NodeDeviations[k][written], c.expected[k], 1e-15) << k;
      EXPECT_EQ(job.NodeDeviations[k][1 - written], before.NodeDeviations[k][1 - written]) << k;
    }
  }
}

TEST(DeviationGenerator, RefusalsWriteNothing) {
  const std::pair<DeviationPointPair, int> cases[] = {
      {{{{0.0, 3.0}, {0.01, 3.0}}}, EqualCoordinatesTextNo},
      {{{{0.0, 0.0}, {1e300, 1e-300}}}, DeviationTooLargeTextNo},
      {{{{std::numeric_limits<double>::quiet_NaN(), 0.0}, {0.0, 1.0}}}, DeviationTooLargeTextNo},
  };
  for (const auto& [points, textNo] : cases) {
    Job job = ThreeNodes();
    EXPECT_EQ(GenerateDeviations(job, points, DeviationDirection::X), textNo);
    EXPECT_EQ(job.NodeDeviations, ThreeNodes().NodeDeviations);
  }
}

TEST(DeviationGenerator, ShortArraysAndTheDeviatedPosition) {
  Job job = ThreeNodes();
  job.NodeDeviations.resize(1);  // a node added while the window was open
  ASSERT_EQ(GenerateDeviations(job, {{{0.001, 0.0}, {0.001, 1.0}}}, DeviationDirection::Y), 0);
  ASSERT_EQ(job.NodeDeviations.size(), 3u);
  EXPECT_EQ(job.NodeDeviations[2][1], 0.001);
  const auto plain = DeviatedNodePosition(job, 2, false);
  const auto moved = DeviatedNodePosition(job, 2, true);
  EXPECT_EQ(plain, (std::array<double, 2>{10.0, -10.0}));
  EXPECT_EQ(moved, (std::array<double, 2>{10.0, -10.0 + 0.001}));
  EXPECT_EQ(DeviatedNodePosition(job, 4, true), (std::array<double, 2>{0.0, 0.0}));
}

}  // namespace
}  // namespace quorv::initial_deviations_test
