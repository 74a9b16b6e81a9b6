// The earthquake-load window through its model: the free mass degrees of
// freedom, the rules of OK, the drop of the earthquake case from the
// combinations, and Cancel back to the job as it was opened.
#include <gtest/gtest.h>

#include <functional>

#include "../shell/shell_test_support.h"
#include "host/beam_load_chooser_link.h"
#include "loadcases/earthquake_settings.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::earthquake_settings_test {
namespace {

using shell_test::FakeShellWindow;

// A 3D job of `nodes` free nodes and `cases` base cases, in kN and m.
Job QuakeJob(int nodes, int cases) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = nodes;
  job.BaseCaseCount = cases;
  // The lengths are derived from the counts, so these calls must follow the counts and precede the
  // loop, which indexes nodes from 1.
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  // FreeMarker in all six components makes a node fully free; a 0.0 there would fix it. Two such
  // nodes give the 12 free components that several tests below rely on.
  for (int n = 1; n <= nodes; ++n) job.NodeSupports[n].fill(FreeMarker);
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.ModeCount = 3;
  return job;
}

// A chooser that says it is open and counts how often it is told to mark the load kinds.
struct RecordingChooser : BeamLoadChooser3DLink {
  bool ChooserOpen() const override { return true; }
  void MarkPresentLoadKinds() override { ++marks; }
  int marks = 0;
};

// Language 2 is set because the tests compare English texts. The window model writes to the menu
// items and the chooser, so both outlive each model built in a test.
struct Quake : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  FakeShellWindow items;
  RecordingChooser chooser;
};

TEST_F(Quake, FreeMassDegreesOfFreedomCountOnlyUnsupportedComponents) {
  Job job = QuakeJob(4, 1);
  for (int n = 1; n <= 4; ++n) job.NodeSupports[n].fill(0.0);
  EXPECT_EQ(MaxEigenfrequencyCount(job), 0);
  // Translations free (1.1e28 is free), rotations fixed: lumped masses see 3.
  Job one = QuakeJob(1, 1);
  // The sign of the marker does not matter, so the first three components are free. The 0.0, the
  // 5.0 and the 9.9e27 just below the limit all count as supported.
  one.NodeSupports[1] = {FreeMarker, FreeMarker, -FreeMarker, 0.0, 5.0, 9.9e27};
  one.LumpedMassMatrix = true;
  EXPECT_EQ(MaxEigenfrequencyCount(one), 3);
  one.LumpedMassMatrix = false;
  // Consistent masses also count rotations, but none is free yet, so the answer stays 3 until the
  // next line frees one.
  EXPECT_EQ(MaxEigenfrequencyCount(one), 3);
  one.NodeSupports[1][3] = FreeMarker;
  EXPECT_EQ(MaxEigenfrequencyCount(one), 4);
}

TEST_F(Quake, ControlsShowTheJobAndTheCaseNumberIsClamped) {
  Job job = QuakeJob(2, 3);
  job.UnitSystem.UnitNo = 4;
  job.Earthquake.GroundType = 'd';
  job.Earthquake.SpectrumType = 2;
  job.Earthquake.LowerBound = 0.15;
  // There are three base cases, so 4 is out of range; opening the window brings the stored number
  // back to 3.
  job.Earthquake.EarthquakeCaseNo = 4;  // as a calculation copy leaves it
  EarthquakeWindowModel w(job, ui, items, chooser);
  const EarthquakeControls& c = w.Controls();
  // List items count from 0, so ground type 'd' is item 3 and spectrum type 2 is item 1.
  EXPECT_EQ(c.groundItem, 3);
  EXPECT_EQ(c.spectrumItem, 1);
  EXPECT_EQ(c.lowerBound, "0.150");
  EXPECT_EQ(c.behaviourFactor, "1.500");
  EXPECT_EQ(c.modeCount, "3");
  EXPECT_EQ(c.unitLabel, "[mm/s2]");
  // The label shows the number the earthquake case will get, 3 + 1, and not the clamped number in
  // the job.
  EXPECT_EQ(c.caseLabel, "4");
  EXPECT_EQ(c.caseHint,
            "The earthquake load will be added to the number of 'normal' BASE load cases (4 = 3 +1)");
  // Two free nodes with six components each give 12. The constructor stores that limit in the job
  // too, as the last check shows.
  EXPECT_EQ(c.maxModesLabel, "( <= 12 )");
  EXPECT_TRUE(c.extendedOutputEnabled);
  EXPECT_EQ(job.Earthquake.EarthquakeCaseNo, 3);
  EXPECT_EQ(job.Earthquake.MaxEigenfrequencies, 12);
}

TEST_F(Quake, ImperialJobIsRefusedWithoutChangingIt) {
  Job job = QuakeJob(2, 3);
  job.UnitSystem.ISO_units = false;
  // Opening the window would clamp this 9 to 3. The unit check comes before any window and must
  // leave even such a value untouched.
  job.Earthquake.EarthquakeCaseNo = 9;
  const Job before = job;
  EXPECT_FALSE(EarthquakeUnitsAllowed(job, ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4814});
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(job == before);
}

TEST_F(Quake, NoticeIsShownAtTheFirstActivationOnly) {
  Job job = QuakeJob(2, 1);
  EarthquakeWindowModel w(job, ui, items, chooser);
  w.Activate();
  // The model remembers that the notice was given, so the second activation adds no event.
  w.Activate();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4837});
}

// Each row breaks one rule of OK; only the first failing one speaks.
struct RuleRow {
  const char* name;
  // Applied before the window is opened, because the constructor copies the job into the controls.
  std::function<void(Job&)> job;
  // Applied to the controls of the open window, as if the user had typed the values.
  std::function<void(EarthquakeControls&)> controls;
  int textNo;  // 0: OK passes
  // Left empty where the row checks just the text number.
  std::string text;
};

TEST_F(Quake, OkStopsAtTheFirstBrokenRule) {
  // A generic lambda, so that it fits the job column as well as the controls column.
  const auto none = [](auto&) {};
  // Several rows sit on a limit. 1e999 does not fit a double and falls under the same rule as 0; a
  // lower bound of exactly 1.0 passes and 1.2 does not; 13 modes are one more than the 12 free
  // components of two nodes. The last row breaks two rules and expects 4619 alone, which fixes
  // that q is tested before gamma.
  const std::vector<RuleRow> rows = {
      {"agR 0", none, [](auto& c) { c.peakAcceleration = "0"; }, 4625,
       "reference peak ground acceleration on type A ground has to be larger than zero."},
      {"agR not a number", none, [](auto& c) { c.peakAcceleration = "1e999"; }, 4625, ""},
      {"beta above 1", none, [](auto& c) { c.lowerBound = "1.2"; }, 4626,
       "lower bound factor for the horizontal design spectrum: has to lie between 0 and 1"},
      {"beta 0.2 with agR 0.15",
       none, [](auto& c) { c.peakAcceleration = "0.15"; c.lowerBound = "0.2"; }, 0, ""},
      {"beta 1 with agR 1", none, [](auto& c) { c.lowerBound = "1.0"; }, 0, ""},
      {"no modes", none, [](auto& c) { c.modeCount = "0"; }, 4635, ""},
      {"more modes than free components", none, [](auto& c) { c.modeCount = "13"; }, 1620,
       "The number of Eigen-frequencies which have been input is too large ( <= 12 )"},
      {"q below 1", none, [](auto& c) { c.behaviourFactor = "0.9"; }, 4619, "Behaviour factor: >= 1"},
      {"gamma below 1", none, [](auto& c) { c.importanceFactor = "0.9"; }, 4620,
       "Importance factor: >= 1"},
      {"design option", [](Job& j) { j.DesignOption.SwitchedOn = true; }, none, 4668,
       "The calculation of an earthquake load cannot be accompanied by a switched on design option "
       "(see menu 'Beam properties')"},
      {"eccentric connections", [](Job& j) { j.EccentricConnections3D = true; }, none, 4802, ""},
      {"q and gamma both low", none,
       [](auto& c) { c.behaviourFactor = "0.9"; c.importanceFactor = "0.5"; }, 4619, ""},
  };
  for (const RuleRow& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingUserInterface rui;
    FakeShellWindow shell;
    // Hidden beforehand, so that its visibility after OK tells whether OK ran through to its end
    // or stopped at a rule.
    shell.Item("Geconcentreerdemassas1").visible = false;
    Job job = QuakeJob(2, 3);
    row.job(job);
    EarthquakeWindowModel w(job, rui, shell, chooser);
    row.controls(w.Controls());
    const bool closes = w.Ok();
    EXPECT_EQ(closes, row.textNo == 0);
    EXPECT_EQ(shell.Item("Geconcentreerdemassas1").visible, row.textNo == 0);
    if (row.textNo == 0) {
      // A row that passes must also be silent; the checks below index the first event and would
      // have none to look at.
      EXPECT_TRUE(rui.events.empty());
      continue;
    }
    ASSERT_EQ(rui.events.size(), 1u);
    EXPECT_EQ(rui.events[0].textNo, row.textNo);
    EXPECT_EQ(rui.events[0].kind, MessageKind::Error);
    EXPECT_EQ(rui.beeps, 1);
    if (!row.text.empty()) {
      EXPECT_EQ(rui.events[0].text, row.text);
    }
    // The stored values stay after a failure.
    EXPECT_TRUE(job.StaticCalculation3D);
  }
}

TEST_F(Quake, FullyFixedNodesWithConsistentMassesStopAtTheModeRule) {
  Job job = QuakeJob(4, 1);
  for (int n = 1; n <= 4; ++n) job.NodeSupports[n].fill(0.0);
  EarthquakeWindowModel w(job, ui, items, chooser);
  // With each component fixed no mode can be computed, while the job still asks for 3. OK must
  // stop on that instead of going on with a limit of 0.
  EXPECT_EQ(w.Controls().maxModesLabel, "( <= 0 )");
  EXPECT_FALSE(w.Ok());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text,
            "The number of Eigen-frequencies which have been input is too large ( <= 0 )");
}

TEST_F(Quake, SwitchedOnOkMarksTheMenuPanelAndChooser) {
  Job job = QuakeJob(2, 2);
  // Starts hidden so that the check below proves OK made it visible.
  items.Item("Geconcentreerdemassas1").visible = false;
  EarthquakeWindowModel w(job, ui, items, chooser);
  EXPECT_TRUE(w.Ok());
  EXPECT_TRUE(items.Item("Geconcentreerdemassas1").visible);
  // Eccentric connections cannot go with an earthquake load (the rule behind message 4802), so
  // their menu item is disabled while the load is on.
  EXPECT_FALSE(items.Item("Excentrischeaansluitingen1").enabled);
  EXPECT_EQ(items.menuStates.CalculationTypeText, "Earthquake");
  EXPECT_EQ(chooser.marks, 1);
  // Without an open chooser nothing is marked.
  BeamLoadChooser3DLink closed;
  EarthquakeWindowModel again(job, ui, items, closed);
  EXPECT_TRUE(again.Ok());
  EXPECT_EQ(chooser.marks, 1);
}

// Switching off with combinations that list the earthquake case (4 in a
// job of 3 base cases) asks once per entry; Yes removes that entry only.
struct DropRow {
  // Cases and factors are parallel lists: a case that is dropped must take the factor at the same
  // position with it.
  std::vector<std::uint16_t> cases;
  std::vector<double> factors;
  Answer answer;
  std::vector<std::uint16_t> keptCases;
  std::vector<double> keptFactors;
};

TEST_F(Quake, SwitchingOffDropsTheEarthquakeCaseOnYes) {
  // In the third row the earthquake case comes first, {4, 2} with {1.5, 0.9}. Removing it must
  // move case 2 and its factor 0.9 together to the front.
  const std::vector<DropRow> rows = {
      {{1, 4}, {1.2, 1.5}, Answer::Yes, {1}, {1.2}},
      {{1, 4}, {1.2, 1.5}, Answer::No, {1, 4}, {1.2, 1.5}},
      {{4, 2}, {1.5, 0.9}, Answer::Yes, {2}, {0.9}},
  };
  for (const DropRow& row : rows) {
    RecordingUserInterface rui;
    // The answer is queued before OK, which asks its question while it runs.
    rui.answers.push_back(row.answer);
    Job job = QuakeJob(2, 3);
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, row.cases, row.factors);
    EarthquakeWindowModel w(job, rui, items, chooser);
    w.Controls().switchedOn = false;
    // OK passes whatever the answer is. After No the combination still lists case 4, although the
    // question says that case no longer exists.
    EXPECT_TRUE(w.Ok());
    ASSERT_EQ(rui.events.size(), 1u);
    EXPECT_EQ(rui.events[0].buttons, Buttons::YesNo);
    EXPECT_EQ(rui.events[0].text,
              "At load COMBINATION no. 1 BASE load case no. 4 is not present. Because the "
              "earthquake load is switched off BASE load case no. 4 does not exist anymore. "
              "Should this BASE load case be removed from the load COMBINATIONS?");
    EXPECT_EQ(rui.beeps, 1);
    // Sizes, cases and factors of combination 1 are at index 0, while the question counts
    // combinations from 1.
    EXPECT_EQ(job.CombinationSizes[0], static_cast<int>(row.keptCases.size()));
    EXPECT_EQ(job.CombinationCases[0], row.keptCases);
    EXPECT_EQ(job.CombinationFactors[0], row.keptFactors);
    EXPECT_TRUE(items.Item("Excentrischeaansluitingen1").enabled);
    EXPECT_EQ(items.menuStates.CalculationTypeText, "Statical");
  }
}

TEST_F(Quake, CancelReturnsToTheJobAsOpened) {
  Job job = QuakeJob(2, 3);
  job.StaticCalculation3D = false;  // an eigenfrequency job
  job.Earthquake.SwitchedOn = false;
  // This case number and the 7 below are values that opening the window overwrites, with 3 and 12.
  // They make the test fail if Cancel goes back to a copy taken after those corrections.
  job.Earthquake.EarthquakeCaseNo = 4;
  job.Earthquake.MaxEigenfrequencies = 7;
  // Copied before the model exists, so it holds the job without the constructor's changes.
  const Job opened = job;
  EarthquakeWindowModel w(job, ui, items, chooser);
  // A failed OK stores everything and disables the menu item.
  w.Controls().switchedOn = true;
  w.Controls().extendedOutput = true;
  // Below the minimum of 1, so OK fails after it has already written to the job.
  w.Controls().behaviourFactor = "0.5";
  EXPECT_FALSE(w.Ok());
  EXPECT_FALSE(items.Item("Excentrischeaansluitingen1").enabled);
  // The mass-matrix box writes at once.
  w.Controls().consistentMasses = false;
  w.SetConsistentMasses();
  EXPECT_TRUE(job.LumpedMassMatrix);
  // Lumped masses count translations only, so two free nodes give 2 * 3 = 6 in place of 12.
  EXPECT_EQ(w.Controls().maxModesLabel, "( <= 6 )");
  w.Cancel();
  // Cancel has to undo three kinds of change at once: those of opening, of the failed OK and of
  // the mass-matrix box. The menu item and the calculation type below go back with them.
  EXPECT_TRUE(job == opened);
  EXPECT_TRUE(items.Item("Excentrischeaansluitingen1").enabled);
  EXPECT_EQ(items.menuStates.CalculationTypeText, "Statical");
}

}  // namespace
}  // namespace quorv::earthquake_settings_test
