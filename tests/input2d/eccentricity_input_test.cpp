// The eccentric connections: the flag kept in step with the offsets, the
// snapshot and the generation for a range of beams.
#include "input2d/eccentricity_input.h"
#include "grids/node_input_rules.h"

#include <gtest/gtest.h>

#include "grids/input_grid.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::eccentricity_input_test {
namespace {

// A chain in which beam b runs from node b to node b + 1, hence one node more than there are
// beams.
Job Beams(int count) {
  Job job;
  job.NodeCount = count + 1;
  job.NodeCoords.resize(static_cast<std::size_t>(count + 1));
  for (int b = 1; b <= count; ++b)
    job.BeamNodes.push_back({static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)});
  job.BeamCount = count;
  SizeEccentricityArrays(job);
  return job;
}

InputGrid GridOf(const Job& job) {
  InputGrid grid(7, job.BeamCount + 2, 1, 2);
  // Offsets 0 to 3 of a beam go to these columns and beam b to row b + 1. BeamEccentricities[1][2]
  // is therefore the cell in column 5, row 3.
  const int cols[] = {2, 3, 5, 6};
  for (int b = 1; b <= job.BeamCount; ++b) {
    const auto t = EccentricityRowTexts(job, b);
    for (int k = 0; k < 4; ++k) grid.SetCell(cols[k], b + 1, t[static_cast<std::size_t>(k)]);
  }
  return grid;
}

TEST(Eccentricities, TheFlagFollowsTheOffsets) {
  Job job = Beams(3);
  job.BeamEccentricities[1][2] = 0.123456789;
  InputGrid grid = GridOf(job);
  EXPECT_EQ(grid.Cell(5, 3), " 0.12346");
  // The cell holds just five decimals. Reading it back must not round the stored offset to 0.12346
  // when the text was not edited.
  AssignEccentricities(job, grid);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
  EXPECT_EQ(job.BeamEccentricities[1][2], 0.123456789);  // a shown value keeps its digits
  // A blank cell reads as 0. This was the last offset that was not zero, so the flag has to drop
  // with it.
  grid.SetCell(5, 3, "");
  AssignEccentricities(job, grid);
  EXPECT_FALSE(job.EccentricConnectionsPresent);
  grid.SetCell(2, 4, "-1e-1");
  AssignEccentricities(job, grid);
  EXPECT_TRUE(job.EccentricConnectionsPresent);
  EXPECT_EQ(job.BeamEccentricities[2][0], -0.1);
}

TEST(Eccentricities, SnapshotRestoresOffsetsAndTheFlag) {
  // Covers a job without offsets and one with. The flag is not set by hand before the snapshot,
  // yet 0.25 must bring back true, so the expected value follows from the restored offsets.
  for (double offset : {0.0, 0.25}) {
    Job job = Beams(2);
    job.BeamEccentricities[0][3] = offset;
    const EccentricitySnapshot snapshot = TakeEccentricitySnapshot(job);
    job.BeamEccentricities[1][0] = 4;
    job.EccentricConnectionsPresent = true;
    RestoreEccentricitySnapshot(job, snapshot);
    EXPECT_EQ(job.BeamEccentricities[0][3], offset);
    EXPECT_EQ(job.BeamEccentricities[1][0], 0.0);
    EXPECT_EQ(job.EccentricConnectionsPresent, offset != 0.0);
  }
}

TEST(Eccentricities, Generation) {
  ScopedSettings scope;
  AppSettings() = Settings();
  Job job = Beams(10);
  job.BeamEccentricities[2][0] = 0.5;
  RecordingUserInterface ui;
  // Types over the start value "  0.0000" as a user would: six characters from position 2 are
  // replaced, giving "  -0.2  " with blanks on both sides. Type 1 writes the second offset of each
  // listed beam.
  ASSERT_TRUE(GenerateEccentricities(job, 1, EccentricityGenerationStartValue().replace(2, 6, "-0.2  "),
                                     "3,4,7-10,2", ui));
  EXPECT_TRUE(ui.events.empty());
  for (int b = 1; b <= 10; ++b) {
    const bool listed = b == 2 || b == 3 || b == 4 || b >= 7;
    EXPECT_EQ(job.BeamEccentricities[static_cast<std::size_t>(b - 1)][1], listed ? -0.2 : 0.0) << b;
    EXPECT_EQ(job.BeamEccentricities[static_cast<std::size_t>(b - 1)][2], 0.0) << b;
  }
  EXPECT_EQ(job.BeamEccentricities[2][0], 0.5);  // the other offsets stay

  const Job before = job;
  RecordingUserInterface refused;
  // Three refusals but two texts and two beeps: the blank value gives 1153 and the range starting
  // at beam 0 gives 1123, while the closed window ends the call silently.
  EXPECT_FALSE(GenerateEccentricities(job, 0, "  ", "1-10", refused));
  EXPECT_FALSE(GenerateEccentricities(job, 0, "1", "0-3", refused));
  EXPECT_FALSE(GenerateEccentricities(job, 0, "1", "1-3", refused, false));  // window closed
  EXPECT_EQ(refused.TextNumbers(), (std::vector<int>{1153, 1123}));
  EXPECT_EQ(refused.beeps, 2);
  EXPECT_EQ(job.BeamEccentricities, before.BeamEccentricities);
  EXPECT_EQ(EccentricityGenerationStartValue(), "  0.0000");
  EXPECT_EQ(BracketedLengthUnit({false, 5}), "[ft]");
  EXPECT_EQ(BracketedLengthUnit({true, 4}), "[mm]");
}

}  // namespace
}  // namespace quorv::eccentricity_input_test
