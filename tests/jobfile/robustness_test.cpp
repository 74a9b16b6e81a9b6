/*
 * Feeds the bytes of one 2D portal fixture through the shared harness together with the 2D reader,
 * the 2D writer, and a job and program state that already hold data, then turns each reported
 * problem into a test failure.
 */
#include <gtest/gtest.h>

#include "job_file_test_support.h"
#include "robustness_harness.h"

namespace quorv::robustness_test {
namespace {

TEST(JobFileRobustnessTest, Portal2DFixture) {
  const std::string fixture = testing::FixtureBytes("portal_2d.qvi");
  ASSERT_FALSE(fixture.empty());
  Job open;
  open.NodeCount = 1;
  open.NodeCoords = {{1.0, 2.0, 0.0}};
  open.HeaderText = "Open job\r";
  open.BreakOffCriterion = 0.25;
  ProgramState openState;
  openState.Display.LatticeXMax = 33.0;
  openState.results.BeamResultStore.assign(10, 1.5);

  const testing::RobustnessReport report =
      testing::RunRobustnessHarness(fixture, testing::Read2D, testing::Write2D, open, openState);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  // The counts guard against a harness run that passes because it read almost nothing.
  EXPECT_GT(report.reads, 500);
  // Both roads are taken: truncations mostly read, many mutations fail.
  EXPECT_GT(report.succeeded, 100);
  EXPECT_GT(report.failed, 20);
}

}  // namespace
}  // namespace quorv::robustness_test
