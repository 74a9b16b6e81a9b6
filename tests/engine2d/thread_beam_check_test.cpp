/*
 * Runs the check on tension-only beams against a job and an end-force store filled by hand, so no
 * solution is needed first. The fixture prepares one beam with two base cases; each test then sets
 * a combination and the switches and calls the check. A true result goes with no message, a false
 * one with warning 4082.
 */
#include "engine2d/thread_beam_check.h"

#include <gtest/gtest.h>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"

namespace quorv::thread_beam_check_test {
namespace {

// One tension-only beam, two base cases; the 2D report left the normal force
// at node J as +10 in case 1 and -4 in case 2 in the end-force store.
class ThreadBeamCombinations : public ::testing::Test {
 protected:
  void SetUp() override {
    job.NodeCount = 2;
    job.BeamCount = 1;
    job.BaseCaseCount = 2;
    job.CombinationCount = 1;
    SetNodeArrayLengths(job);
    SetBeamArrayLengths(job);
    SetCaseArrayLengths(job);
    SetCombinationArrayLengths(job);
    job.BeamNodes[0] = {1, 2};
    job.BeamProps.ThreadBeams[0].IsThread = true;
    job.ThreadBeamsOn = true;
    results.SystemMatrix.assign(14, 0.0);
    // Each case holds six end forces of the single beam, so case 2 starts at 6 and its N at J has
    // index 9.
    SetSystemValue(results, 0 * 6 + 3, 10.0);
    SetSystemValue(results, 1 * 6 + 3, -4.0);
    // Counted by mistake, 99 would turn the -2 of the factors 1 and 3 into 0 + 297 and hide the
    // warning.
    SetSystemValue(results, 1 * 6 + 0, 99.0);  // N at I must not count
  }

  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  Job job;
  Results results;
};

TEST_F(ThreadBeamCombinations, ATensionSumIsFineAndACompressionSumWarns) {
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});  // 10 - 4 = 6
  EXPECT_TRUE(CheckThreadBeamCombinations(job, results, ui));
  EXPECT_TRUE(ui.events.empty());

  SetCombination(job, 1, {1, 2}, {1.0, 3.0});  // 10 - 12 = -2
  EXPECT_FALSE(CheckThreadBeamCombinations(job, results, ui));
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{4082});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.events[0].text.substr(0, 42), "Due to the presence of thread like beams, ");
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(ThreadBeamCombinations, ABeamSwitchedOffWarnsBeforeAnyResultIsRead) {
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});
  // The factors still give 10 - 4 = 6, so the warning can only come from this switch.
  job.BeamProps.ThreadBeams[0].SwitchedOffInCase[1] = true;
  EXPECT_FALSE(CheckThreadBeamCombinations(job, results, ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4082});
  EXPECT_TRUE(results.BeamResultStore.empty()) << "the store is not filled";
}

TEST_F(ThreadBeamCombinations, NothingIsCheckedWithoutTensionOnlyBeams) {
  // Case 2 alone gives -4, which would warn if the beam were checked.
  SetCombination(job, 1, {2}, {1.0});
  job.ThreadBeamsOn = false;
  EXPECT_TRUE(CheckThreadBeamCombinations(job, results, ui));
  EXPECT_TRUE(results.BeamResultStore.empty());
  // An ordinary beam in compression does not matter either.
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[0].IsThread = false;
  EXPECT_TRUE(CheckThreadBeamCombinations(job, results, ui));
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace quorv::thread_beam_check_test
