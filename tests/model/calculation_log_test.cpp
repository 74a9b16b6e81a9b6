/*
 * Checks the calculation log: its opening lines, the design-loop headings, stopping, and rewriting
 * a line. The log functions work on a RecordingUserInterface, which keeps the lines, button text
 * numbers and messages for comparison. A design loop calls BeginDesignLoop once and
 * DesignIterationFinished after each iteration, and ends when the latter returns false. A stop
 * request therefore takes effect between iterations, not within one.
 */
#include "model/calculation_log.h"

#include <gtest/gtest.h>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::calculation_log_test {
namespace {

// GoogleTest builds a new fixture for each test, so log lines, messages and a stop request do not
// carry over from one test to the next.
class CalculationLog : public ::testing::Test {
 protected:
  // A design-option loop of up to `iterations` iterations, as the engines
  // run it; `duringIteration` stands for the work (and the user) of one.
  int RunDesignLoop(int iterations, const std::function<void(int)>& duringIteration) {
    BeginDesignLoop(ui);
    int done = 0;
    for (int k = 1; k <= iterations; ++k) {
      duringIteration(k);
      // Counted before the check, so the iteration during which the user stops is included in the
      // result.
      ++done;
      if (!DesignIterationFinished(ui, k)) break;
    }
    return done;
  }

  ScopedLanguage english{2};
  RecordingUserInterface ui;
};

TEST_F(CalculationLog, OpensFreshWithTheStartTimeAndTheMemoryLines) {
  // An old line and an old stop request are planted here; opening the log has to clear both.
  ui.log = {"a line of the last calculation"};
  ui.stopRequested = true;
  OpenCalculationLog(ui, [] { return TimeOfDay{9, 5, 3}; });
  LogResultArraysAllocated(ui);
  EXPECT_EQ(ui.logOpenings, 1);
  EXPECT_FALSE(ui.stopRequested);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"START calculation at: 09:05:03", " ",
                                              "Initialization of the memory.",
                                              "Start of the calculation."}));
  EXPECT_EQ(FormatTimeOfDay({23, 59, 0}), "23:59:00");
}

TEST_F(CalculationLog, ADesignLoopLogsEachIterationAndTurnsTheButtonToClose) {
  EXPECT_EQ(RunDesignLoop(2, [](int) {}), 2);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"******", "OPTIMISATION iteration no.:  1", "******",
                                              "OPTIMISATION iteration no.:  2"}));
  // Text 2491 is set at the start of the loop and 2496 after each finished iteration, the last one
  // included.
  EXPECT_EQ(ui.logButtonTexts, (std::vector<int>{2491, 2496, 2496}));
  EXPECT_EQ(ui.designIterationShown, 2);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CalculationLog, AStopDuringTheFirstIterationEndsTheLoopAfterIt) {
  // The request is raised during iteration 1, which still completes; the check after it then shows
  // the message and writes no heading.
  EXPECT_EQ(RunDesignLoop(3, [this](int k) { ui.stopRequested = k == 1; }), 1);
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{2495});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Information);
  EXPECT_EQ(ui.events[0].text, "The calculation is halted in between by the user !!!");
  EXPECT_TRUE(ui.log.empty());
  EXPECT_EQ(ui.logButtonTexts, std::vector<int>{2491});
}

TEST_F(CalculationLog, AClosedLogSkipsEveryLineAndStopsTheDesignLoop) {
  OpenCalculationLog(ui, [] { return TimeOfDay{}; });
  const auto opening = ui.log;
  // Iteration 1 leaves its work line, the stars and the heading, three lines in all. The window
  // closes before the work line of iteration 2, so that line is dropped and the loop ends with a
  // count of 2.
  EXPECT_EQ(RunDesignLoop(3,
                          [this](int k) {
                            if (k == 2) ui.CloseLogWindow();
                            ui.AppendLog("iteration work");
                          }),
            2);
  EXPECT_EQ(ui.log.size(), opening.size() + 3) << "the lines of iteration 1 only";
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2495});
}

TEST_F(CalculationLog, AStageWithItsLogSwitchOffWritesNothing) {
  WriteLogLine(ui, false, "skipped");
  WriteLogLine(ui, true, "written");
  EXPECT_EQ(ui.log, std::vector<std::string>{"written"});
}

TEST_F(CalculationLog, ARememberedLineIsRewrittenInPlace) {
  ui.AppendLog("Assembly of the stiffness matrix");
  // The line count taken before appending is the index, from 0, of the next line: here 1, which is
  // "beam 1".
  const int progress = ui.LogLineCount();
  ui.AppendLog("beam 1");
  ui.AppendLog("next stage");
  ui.RewriteLogLine(progress, "beam 200");
  // The log has three lines, so index 7 is past its end and the call changes nothing.
  ui.RewriteLogLine(7, "ignored");
  EXPECT_EQ(ui.log, (std::vector<std::string>{"Assembly of the stiffness matrix", "beam 200",
                                              "next stage"}));
}

}  // namespace
}  // namespace quorv::calculation_log_test
