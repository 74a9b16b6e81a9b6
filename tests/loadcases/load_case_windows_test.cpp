// The base-load-case and load-combination windows, driven through their
// models with a job built in code.
#include <gtest/gtest.h>

#include "../shell/shell_test_support.h"
#include "loadcases/base_cases_window_model.h"
#include "loadcases/combinations_window_model.h"
#include "loadcases/load_case_services.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::load_case_windows_test {
namespace {

using shell_test::FakeShellWindow;

Job JobWithCases(int cases) {
  Job job;
  job.BaseCaseCount = cases;
  SetCaseArrayLengths(job);
  // The texts count from 1; entry 0 stays empty.
  for (int c = 1; c <= cases; ++c) job.BaseCaseTexts[c] = "case " + std::to_string(c);
  return job;
}

// The text numbers in the order they were shown, for comparing a whole run of messages at once.
std::vector<int> Shown(const RecordingUserInterface& ui) {
  std::vector<int> numbers;
  for (const auto& e : ui.events) numbers.push_back(e.textNo);
  return numbers;
}

// Both groups of tests use this fixture under their own names; each test gets a new instance, so
// menu states and queued answers do not carry over.
struct Fixture : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  FakeShellWindow items;
  LoadWizards wizards;
};

// ---- Base load cases -------------------------------------------------------------

using BaseCases = Fixture;

TEST_F(BaseCases, EarthquakeCaseIsShownAsTheLastRowAndMovesWithTheSpinButton) {
  Job job = JobWithCases(3);
  job.Earthquake.SwitchedOn = true;
  BaseCasesWindowModel w(job, ui, items, wizards);
  EXPECT_EQ(w.CountBoxText(), " 4");
  // One heading row, three base cases and the earthquake case.
  EXPECT_EQ(w.Grid().RowCount(), 5);
  EXPECT_EQ(w.Grid().Cell(1, 4), "Earthquake load according EN 1998-1");
  EXPECT_EQ(w.Grid().Cell(0, 4), "         4");

  w.SpinUp();
  EXPECT_EQ(w.Grid().RowCount(), 6);
  // Spinning up inserts the new case before the earthquake case, which moves from row 4 to row 5
  // with its text.
  EXPECT_EQ(w.Grid().Cell(1, 4), " ");
  EXPECT_EQ(w.Grid().Cell(1, 5), "Earthquake load according EN 1998-1");
  w.Ok();
  EXPECT_TRUE(w.Closed());
  EXPECT_EQ(job.BaseCaseCount, 4);
  EXPECT_EQ(job.EnteredBaseCaseCount, 4);
  // The unused entry 0, four base cases and the earthquake text at the end. The blank shown in the
  // new row is stored as an empty text.
  ASSERT_EQ(job.BaseCaseTexts.size(), 6u);
  EXPECT_EQ(job.BaseCaseTexts[4], "");
  EXPECT_EQ(job.BaseCaseTexts[5], "Earthquake load according EN 1998-1");
  // Every per-case array follows the new count.
  EXPECT_EQ(job.DistributedLoadCounts.size(), 5u);
}

TEST_F(BaseCases, TypingAHigherCountKeepsTheEarthquakeTextInItsRow) {
  Job job = JobWithCases(3);
  job.Earthquake.SwitchedOn = true;
  BaseCasesWindowModel w(job, ui, items, wizards);
  // The typed number includes the earthquake case, so 5 means four base cases. Leaving the box
  // applies it to the grid.
  w.CountBoxChanged("5");
  w.CountBoxExit();
  EXPECT_EQ(w.Grid().RowCount(), 6);
  // Unlike the spin button, typing adds the new row at the end and leaves the earthquake text in
  // row 4, and OK stores it as the text of base case 4.
  EXPECT_EQ(w.Grid().Cell(1, 4), "Earthquake load according EN 1998-1");
  EXPECT_EQ(w.Grid().Cell(1, 5), "");
  w.Ok();
  EXPECT_EQ(job.BaseCaseCount, 4);
  EXPECT_EQ(job.BaseCaseTexts[4], "Earthquake load according EN 1998-1");
}

TEST_F(BaseCases, DownStopsAtOneCaseWithAndWithoutEarthquake) {
  for (bool earthquake : {false, true}) {
    Job job = JobWithCases(1);
    job.Earthquake.SwitchedOn = earthquake;
    BaseCasesWindowModel w(job, ui, items, wizards);
    w.SpinDown();
    EXPECT_EQ(job.BaseCaseCount, 1) << earthquake;
    // The box counts the earthquake case too, so one base case shows as 2 when it is switched on.
    EXPECT_EQ(w.CountBoxText(), earthquake ? "2" : "1");
  }
}

TEST_F(BaseCases, OkWithOneCaseDropsTheCombinationsAndDisablesTheirMenuItem) {
  Job job = JobWithCases(3);
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});
  BaseCasesWindowModel w(job, ui, items, wizards);
  // The box is not left here, so OK itself has to apply the typed count.
  w.CountBoxChanged("1");
  w.Ok();
  EXPECT_EQ(job.BaseCaseCount, 1);
  // A combination needs more than one case to combine, so lowering the count to 1 removes them all
  // and their menu item goes with them.
  EXPECT_EQ(job.CombinationCount, 0);
  EXPECT_FALSE(items.ItemEnabled("BelastingCombinaties1"));
  EXPECT_TRUE(items.ItemChecked("Basisbelastinggevallen1"));
}

TEST_F(BaseCases, CancelGoesBackToTheStateAtOpening) {
  Job job = JobWithCases(2);
  BaseCasesWindowModel w(job, ui, items, wizards);
  w.Grid().EditorTextEdited(1, 1, "changed");
  w.CountBoxChanged("4");
  w.CountBoxExit();  // the grid is entered: the count is applied
  // The count is written to the job while the window is still open. Cancel therefore has to
  // restore the job from a copy and not merely drop the grid.
  EXPECT_EQ(job.BaseCaseCount, 4);
  w.Cancel();
  EXPECT_TRUE(w.Closed());
  EXPECT_EQ(job.BaseCaseCount, 2);
  // Two cases plus entry 0: the array lengths go back as well as the count.
  ASSERT_EQ(job.BaseCaseTexts.size(), 3u);
  EXPECT_EQ(job.BaseCaseTexts[1], "case 1");
}

TEST_F(BaseCases, CountsOutsideOneTo65535AreRefusedAndNothingIsResized) {
  struct Row {
    const char* typed;
    int textNo;
  };
  // The limits are 1 and 65535, so 0 and 65536 fall just outside. The long number does not fit a
  // 64-bit integer and must be refused as too high, not wrap to some valid count.
  for (const Row& row : {Row{"0", 9700}, Row{"65536", 9701}, Row{"99999999999999999999999", 9701}}) {
    Job job = JobWithCases(2);
    RecordingUserInterface rui;
    BaseCasesWindowModel w(job, rui, items, wizards);
    w.CountBoxChanged(row.typed);
    w.CountBoxExit();
    w.Ok();
    EXPECT_FALSE(w.Closed()) << row.typed;
    EXPECT_EQ(job.BaseCaseCount, 2) << row.typed;
    // One heading row and the two cases it opened with.
    EXPECT_EQ(w.Grid().RowCount(), 3) << row.typed;
    // Leaving the box refuses a count that is too high at once; OK says it
    // (again).
    EXPECT_FALSE(Shown(rui).empty()) << row.typed;
    // The number of messages may differ between the rows, but each must be the one that fits the
    // typed value.
    for (int shown : Shown(rui)) EXPECT_EQ(shown, row.textNo) << row.typed;
  }
}

TEST_F(BaseCases, LoweringTheCountRemovesTheCaseFromStoredCombinations) {
  Job job = JobWithCases(3);
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {2, 3}, {1.35, 1.5});
  BaseCasesWindowModel w(job, ui, items, wizards);
  w.SpinDown();
  w.Ok();
  EXPECT_EQ(job.BaseCaseCount, 2);
  EXPECT_EQ(job.CombinationSizes[0], 1);
  // Case 3 leaves the combination together with its factor 1.5, and case 2 keeps 1.35.
  EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{2}));
  EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.35}));
}

TEST_F(BaseCases, CloseBoxAsksWhileTheWindowIsEditing) {
  Job job = JobWithCases(2);
  BaseCasesWindowModel w(job, ui, items, wizards);
  // Answers are queued ahead of the question. No keeps the window open, so the second request has
  // to ask again.
  ui.answers.push_back(Answer::No);
  EXPECT_FALSE(w.RequestClose());
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(w.RequestClose());
  EXPECT_EQ(Shown(ui), (std::vector<int>{4430, 4430}));
  // Closing after Yes leaves the menu item enabled, so the window can be opened again.
  EXPECT_TRUE(items.ItemEnabled("Basisbelastinggevallen1"));
}

// ---- Combinations --------------------------------------------------------------------

using Combinations = Fixture;

TEST_F(Combinations, CheckedCasesAreStoredCompactlyInAscendingOrder) {
  Job job = JobWithCases(3);
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  // Gives combination 1 a case, since OK refuses the whole window if any combination is empty.
  SetCombination(job, 1, {1}, {1.0});
  CombinationsWindowModel w(job, ui, items, wizards);
  // Two leading columns and a check and factor column for each of the three cases: 2 + 2 * 3.
  EXPECT_EQ(w.Grid().ColCount(), 8);
  // Two heading rows put combination 2 in row 3. Case 3 is checked before case 2, yet the stored
  // list must be in ascending order.
  w.ClickCell(CombinationsWindowModel::CheckColumn(3), 3);
  w.ClickCell(CombinationsWindowModel::CheckColumn(2), 3);
  EXPECT_TRUE(w.CanSelect(CombinationsWindowModel::FactorColumn(2), 3));
  // A factor cell can be entered only when its case is checked, and case 1 is not.
  EXPECT_FALSE(w.CanSelect(CombinationsWindowModel::FactorColumn(1), 3));
  w.Grid().EditorTextEdited(CombinationsWindowModel::FactorColumn(2), 3, "1.35");
  w.Grid().EditorTextEdited(CombinationsWindowModel::FactorColumn(3), 3, "1.5");
  w.Ok();
  EXPECT_TRUE(w.Closed());
  EXPECT_EQ(job.CombinationSizes[1], 2);
  EXPECT_EQ(job.CombinationCases[1], (std::vector<std::uint16_t>{2, 3}));
  EXPECT_EQ(job.CombinationFactors[1], (std::vector<double>{1.35, 1.5}));
}

TEST_F(Combinations, StoredFactorsShowWithThreeDecimalsAndZeroBecomesOne) {
  Job job = JobWithCases(2);
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {2}, {1.35});
  CombinationsWindowModel w(job, ui, items, wizards);
  const int f2 = CombinationsWindowModel::FactorColumn(2);
  EXPECT_EQ(w.Grid().Cell(f2, 2), "1.350");
  EXPECT_TRUE(w.FactorCellLive(f2, 2));
  EXPECT_FALSE(w.FactorCellLive(CombinationsWindowModel::FactorColumn(1), 2));
  w.Grid().EditorTextEdited(f2, 2, "0");
  EXPECT_EQ(w.PaintFactorCell(f2, 2), "1.000");
  // Painting has just replaced the first 0 by 1.000. Entering it again without painting shows that
  // OK makes the same replacement on its own.
  w.Grid().EditorTextEdited(f2, 2, "0");
  w.Ok();
  EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.0}));
}

TEST_F(Combinations, EarthquakeCaseGetsAColumnPair) {
  Job job = JobWithCases(2);
  job.Earthquake.SwitchedOn = true;
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  CombinationsWindowModel w(job, ui, items, wizards);
  // Two base cases and the earthquake case.
  EXPECT_EQ(w.PairCount(), 3);
  EXPECT_EQ(w.Grid().ColCount(), 8);
  w.ClickCell(CombinationsWindowModel::CheckColumn(3), 2);
  w.Ok();
  // The earthquake case is stored under the number after the last base case, 2 + 1 = 3.
  EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{3}));
}

TEST_F(Combinations, LoweredCaseCountDropsAColumnPairAtOnceAndAnEmptiedCombinationIsRefused) {
  Job job = JobWithCases(4);
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  // Combination 1 has no other case than 4, so dropping that case empties it; combination 2 keeps
  // case 1.
  SetCombination(job, 1, {4}, {2.0});
  SetCombination(job, 2, {1, 4}, {1.2, 1.3});
  const Job before = job;
  CombinationsWindowModel combinations(job, ui, items, wizards);
  BaseCasesWindowModel cases(job, ui, items, wizards, [&] { return &combinations; });
  // Typing alone is enough: without leaving the box or pressing OK, the open combination window
  // goes from four pairs to three, 2 + 2 * 3 = 8 columns.
  cases.CountBoxChanged("3");
  EXPECT_EQ(combinations.Grid().ColCount(), 8);
  combinations.Ok();
  EXPECT_FALSE(combinations.Closed());
  ASSERT_FALSE(ui.events.empty());
  // The number of the empty combination is padded to four places between the two halves of the
  // message.
  EXPECT_EQ(ui.events.back().text,
            Text(3710) + "   1" + Text(3711));
  // A refused OK stores nothing at all: combination 2, which is still valid, also keeps case 4 and
  // its factor.
  EXPECT_EQ(job.CombinationCases, before.CombinationCases);
  EXPECT_EQ(job.CombinationFactors, before.CombinationFactors);
  EXPECT_EQ(job.CombinationSizes, before.CombinationSizes);
}

TEST_F(Combinations, RaisedCountAddsAnEmptyRowThatOkRefusesAndCancelRestores) {
  Job job = JobWithCases(2);
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1}, {1.0});
  SetCombination(job, 2, {2}, {1.0});
  CombinationsWindowModel w(job, ui, items, wizards);
  w.SpinUp();
  // Two heading rows, the two stored combinations and the new empty one.
  EXPECT_EQ(w.Grid().RowCount(), 5);
  w.Ok();
  EXPECT_FALSE(w.Closed());
  EXPECT_EQ(ui.events.back().textNo, 3710);
  w.Cancel();
  EXPECT_TRUE(w.Closed());
  // Spinning up had already raised the count in the job, so Cancel must bring it back to 2.
  EXPECT_EQ(job.CombinationCount, 2);
  EXPECT_EQ(job.CombinationCases.size(), 3u);  // count + 1: the extra row dropped
}

TEST_F(Combinations, CountZeroShowsNoCombination) {
  Job job = JobWithCases(2);
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  CombinationsWindowModel w(job, ui, items, wizards);
  // The first step goes from 1 to 0; the second must stay at 0 and not turn negative.
  w.SpinDown();
  w.SpinDown();
  EXPECT_EQ(job.CombinationCount, 0);
  EXPECT_EQ(w.Grid().Cell(1, 1), "No load COMBINATION");
}

}  // namespace
}  // namespace quorv::load_case_windows_test
