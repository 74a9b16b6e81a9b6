/*
 * Checks that beams joining the same two nodes are paired whichever way round their nodes are
 * given, lower beam number first.
 */
#include "input2d/beam_input_rules.h"

#include <gtest/gtest.h>

namespace quorv::beam_input_rules_test {
namespace {

TEST(SameNodeBeamPairs, PairsInTheOrderTheyAreAsked) {
  Job job;
  job.BeamCount = 7;
  SetBeamArrayLengths(job);
  const std::array<NodeNumber, 2> nodes[] = {{3, 1}, {1, 2}, {1, 3}, {2, 1}, {4, 5}, {1, 3}, {5, 4}};
  for (int b = 0; b < 7; ++b) job.BeamNodes[b] = nodes[b];
  SameNodeBeamPairs pairs(job);
  std::vector<std::pair<int, int>> found;
  for (std::int32_t i = 0, j = 0; pairs.Next(i, j);) found.push_back({i, j});
  // Beams 1, 3 and 6 join nodes 1 and 3, which gives three of the five pairs.
  EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 3}, {1, 6}, {2, 4}, {3, 6}, {5, 7}}));
}

}  // namespace
}  // namespace quorv::beam_input_rules_test
