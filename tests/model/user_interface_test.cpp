/*
 * Pins down the fallback answer for five button sets and checks that the recording user interface
 * keeps what it is told. Each recorder test drives a fresh object through a series of calls and
 * then reads back its state, so the order of the calls decides the expected lists.
 */
#include <gtest/gtest.h>

#include "model/recording_user_interface.h"

namespace quorv::user_interface_test {
namespace {

// The windowless calculation answers every question this way, so it must
// never pick the answer that goes ahead.
TEST(SafeAnswer, NeverGoesAhead) {
  EXPECT_EQ(SafeAnswer(Buttons::YesNo), Answer::No);
  EXPECT_EQ(SafeAnswer(Buttons::YesNoCancel), Answer::Cancel);
  EXPECT_EQ(SafeAnswer(Buttons::OkCancel), Answer::Cancel);
  EXPECT_EQ(SafeAnswer(Buttons::AbortRetryIgnore), Answer::Abort);
  EXPECT_EQ(SafeAnswer(Buttons::Ok), Answer::Ok);
}

TEST(RecordingUserInterface, RecordsMessagesAnswersAndTheLog) {
  RecordingUserInterface ui;
  ui.answers = {Answer::Yes};
  ui.Show(MessageKind::Error, 1443, "Cannot find the data file");
  EXPECT_EQ(ui.Ask(MessageKind::Confirmation, 280, "New job?", Buttons::YesNo), Answer::Yes);
  // The first question used up the only queued Yes, so this one falls back to SafeAnswer for
  // YesNo, which is No.
  EXPECT_EQ(ui.Ask(MessageKind::Confirmation, 280, "New job?", Buttons::YesNo), Answer::No)
      << "with the queue empty the safe answer is given";
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1443, 280, 280}));

  // With an empty log there is no last line to replace, so the rewrite adds one.
  ui.RewriteLastLogLine("first");
  ui.AppendLog("second");
  ui.RewriteLastLogLine("second, done");
  EXPECT_EQ(ui.log, (std::vector<std::string>{"first", "second, done"}));

  {
    WaitCursor outer(ui);
    // Nested cursors must leave the flag clear once both destructors have run.
    WaitCursor inner(ui);
    EXPECT_TRUE(ui.WaitCursorShown());
  }
  EXPECT_FALSE(ui.WaitCursorShown());
}

TEST(RecordingUserInterface, RecordsTheProgressNoticeAndAFreshLog) {
  RecordingUserInterface ui;
  ui.OpenProgressNotice("The plot will be printed NOW");
  ui.SetProgressNoticeStep("Base load case no.: 2");
  ui.ShowProgressNoticeEarthquakeLine();
  EXPECT_TRUE(ui.noticeOpen);
  ui.CloseProgressNotice();
  EXPECT_FALSE(ui.noticeOpen);
  EXPECT_EQ(ui.noticeSteps,
            (std::vector<std::string>{"The plot will be printed NOW", "Base load case no.: 2"}));
  EXPECT_TRUE(ui.noticeEarthquakeLineShown);

  ui.AppendLog("old");
  ui.CloseLogWindow();
  // A closed log drops new lines but keeps the old ones; OpenLog then starts an empty list.
  ui.AppendLog("skipped");
  EXPECT_EQ(ui.log, std::vector<std::string>{"old"});
  ui.OpenLog();
  ui.AppendLog("new");
  EXPECT_EQ(ui.log, std::vector<std::string>{"new"});
  EXPECT_FALSE(ui.StopRequested());
}

}  // namespace
}  // namespace quorv::user_interface_test
