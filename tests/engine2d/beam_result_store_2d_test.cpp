#include "engine2d/beam_result_store_2d.h"

#include <gtest/gtest.h>

#include "model/recording_user_interface.h"
#include "model/result_vectors.h"

namespace quorv {
namespace {

// The end-force store holds, case after case and beam after beam, N V M at
// node I and then at node J; the per-beam store gives them back by case,
// beam and component.
TEST(FillBeamResultStore2D, CopiesTheEndForcesInReportOrder) {
  Job job;
  job.BeamCount = 3;
  job.BaseCaseCount = 2;
  Results results;
  results.SystemMatrix.assign(2 * 3 * 6 + 2, 0.0);
  for (int j = 0; j < 36; ++j) SetSystemValue(results, j, 100.0 + j);
  RecordingUserInterface ui;
  FillBeamResultStore2D(job, results, ui);
  EXPECT_EQ(GetResultStore2D(job, results, 0, 0, 0), 100.0);
  EXPECT_EQ(GetResultStore2D(job, results, 0, 1, 3), 109.0);  // case 1, beam 2, N at J
  EXPECT_EQ(GetResultStore2D(job, results, 1, 0, 0), 118.0);
  EXPECT_EQ(GetResultStore2D(job, results, 1, 2, 5), 135.0);
  EXPECT_GE(results.BeamResultStore.size(), 2001u);
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace quorv
