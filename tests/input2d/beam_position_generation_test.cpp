/*
 * Runs the generator that writes a series of node numbers into one end of a range of beams, first
 * with series that fit and then with series it must refuse. Beams() builds the starting job and
 * the recording interface collects the message numbers. A run that succeeds reports one closing
 * text, while a refused run must leave the job equal to the copy taken before it.
 */
#include "input2d/beam_position_generation.h"

#include <gtest/gtest.h>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::beam_position_generation_test {
namespace {

Job Beams(int beams, int nodes) {
  Job job;
  job.NodeCount = nodes;
  job.BeamCount = beams;
  SetBeamArrayLengths(job);
  // Nodes 7 and 8 mark what was not written: in the third case beams 1 and 4 lie outside the range
  // and keep node J 8.
  for (int b = 0; b < beams; ++b) job.BeamNodes[b] = {7, 8};
  // Cleared so that a flag found set afterwards must come from the generation.
  job.BeamProps.Prismatic.assign(job.BeamProps.Prismatic.size(), false);
  return job;
}

TEST(GenerateBeamPositions, SeriesOfNodeNumbers) {
  struct Case {
    const char* name;
    int beams, nodes;
    BeamPositionSeries series;
    std::vector<int> nodeI, nodeJ;  // per beam after the generation
  };
  // The series holds first beam, last beam, first node and step. With 1, 4, 2 and 3, beams 1 to 4
  // get nodes 2, 5, 8 and 11; a step of "-1" counts as 1.
  const Case cases[] = {
      {"default boxes", 5, 20, {"1", "  5", "1", "1", true}, {1, 2, 3, 4, 5}, {8, 8, 8, 8, 8}},
      {"step 3 needs 11 nodes", 4, 11, {"1", "4", "2", "3", true}, {2, 5, 8, 11}, {8, 8, 8, 8}},
      {"node J of a part, minus read as digits", 4, 12, {"2", "3", "4", "-1", false},
       {7, 7, 7, 7}, {8, 4, 5, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = Beams(c.beams, c.nodes);
    RecordingUserInterface ui;
    ASSERT_TRUE(GenerateBeamPositions(job, c.series, ui, true));
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.series.NodeI ? 1211 : 1212});
    for (int b = 0; b < c.beams; ++b) {
      EXPECT_EQ(job.BeamNodes[b][0], c.nodeI[b]) << b;
      EXPECT_EQ(job.BeamNodes[b][1], c.nodeJ[b]) << b;
    }
    // Prismatic is indexed by beam number from 1, BeamNodes from 0.
    const int first = std::stoi(c.series.Begin), last = std::stoi(c.series.End);
    for (int b = 1; b <= c.beams; ++b)
      EXPECT_EQ(bool(job.BeamProps.Prismatic[b]), b >= first && b <= last) << b;
  }
}

TEST(GenerateBeamPositions, EveryFailingTestIsReportedAndNothingWritten) {
  struct Case {
    const char* name;
    BeamPositionSeries series;
    std::vector<int> texts;
  };
  // These run on 5 beams and 10 nodes. "Past the nodes" would need node 2 + 3 * 3 = 11.
  const Case cases[] = {
      {"all zero", {"0", "0", "0", "0", true}, {1200, 1201, 1202, 1205, 1206, 1208}},
      {"a single beam", {"2", "2", "1", "1", true}, {1200}},
      {"past the beams", {"1", "9", "1", "1", true}, {1204}},
      {"past the nodes", {"1", "4", "2", "3", true}, {1209}},
      {"start at the last node", {"1", "2", "10", "1", true}, {1207, 1209}},
      {"32-bit overflow reads 0", {"1", "4", "99999999999", "1", true}, {1206}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = Beams(5, 10);
    const Job before = job;
    RecordingUserInterface ui;
    EXPECT_FALSE(GenerateBeamPositions(job, c.series, ui, true));
    EXPECT_EQ(ui.TextNumbers(), c.texts);
    // One beep per text, because the last argument is true; the call with false below stays
    // silent.
    EXPECT_EQ(ui.beeps, int(c.texts.size()));
    EXPECT_EQ(job, before);
  }
  Job job = Beams(5, 10);
  RecordingUserInterface ui;
  GenerateBeamPositions(job, {"1", "4", "2", "3", true}, ui, false);
  EXPECT_EQ(ui.events[0].text, Text(1209) + " 10" + Text(1210));
  EXPECT_EQ(ui.beeps, 0);
}

}  // namespace
}  // namespace quorv::beam_position_generation_test
