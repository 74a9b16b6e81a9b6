/*
 * Runs the two menu routines on jobs of different kinds and compares the resulting table of item
 * states and the calculation type text with fixed expectations. The fixture holds the job, the
 * program state and the table; a test changes the first two, calls Refresh and passes its expected
 * rows to ExpectStates. Some tests refresh the same table twice, which shows that states left by
 * the first run are overwritten by the second. The non-linear test instead calls the calculation
 * type routine alone, on a new job and table for each case.
 */
#include "host/menu_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"

namespace quorv::menu_state_test {
namespace {

// The two flags are independent: false, true describes an item that is hidden but not disabled,
// and true, false one that is shown greyed.
struct Expect {
  const char* item;
  bool visible;
  bool enabled;
};

// Checks only the items listed, so a row must be added for a change in another item to be noticed.
void ExpectStates(const MenuStateTable& menus, const std::vector<Expect>& expected,
                  const std::string& scene) {
  for (const Expect& e : expected) {
    const MenuItemState* state = menus.Find(e.item);
    // An item that is not in the table ends this helper, since the pointer is used below. The rows
    // after it go unchecked, but the calling test carries on.
    ASSERT_NE(state, nullptr) << scene << ": " << e.item << " untouched";
    EXPECT_EQ(state->visible, e.visible) << scene << ": " << e.item << " visible";
    EXPECT_EQ(state->enabled, e.enabled) << scene << ": " << e.item << " enabled";
  }
}

class MenuStateTest : public ::testing::Test {
 protected:
  // The job readers and the new-job command run both routines, job kind first.
  void Refresh(bool Static) {
    // The order matters for items both routines set: the second one has the last word, as with the
    // masses of a 3D eigenfrequency job.
    SetMenuVisibilityForJobKind(job, menus);
    SetMenusForCalculationType(Static, job, state, menus);
  }

  // Declared first, so it is in place before the other members are built and is destroyed after
  // them. The texts compared in the tests are the English ones.
  ScopedLanguage english{2};
  Job job;
  ProgramState state;
  MenuStateTable menus;
};

TEST_F(MenuStateTest, NewTwoDimensionalJob) {
  // Starts as true so that the check for false below proves that the refresh clears it.
  state.AnimateEigenmodes = true;
  menus.Disable("Typeberekening1");  // named by no step: keeps its state
  Refresh(true);
  EXPECT_EQ(menus.CalculationTypeText, "Statical");
  EXPECT_FALSE(state.AnimateEigenmodes);
  // Without results the output items such as Grafisch1 stay visible but greyed, whereas items that
  // do not suit a static 2D job are hidden.
  ExpectStates(menus,
               {{"Eigenfrequenties1", false, true},
                {"EigenfrequentiesAnimatie1", false, true},
                {"Geconcentreerdemassas1", false, true},
                {"Grafisch1", true, false},
                {"Numeriek1", true, false},
                {"Rapportgenerator1", true, false},
                {"Invloedslijnen2", false, true},
                {"Omhullenden1", true, true},
                {"BelastingCombinaties1", true, true},
                {"Inlezen1", true, true},
                {"ToolButton11", true, false},
                {"ToolButton12", true, false},
                {"ToolButton8", true, true},
                {"Wizarddoorgaandebalk1", true, true},
                {"Wizardbalkrooster1", false, true},
                {"Typeberekening1", true, false}},
               "new 2D job");
}

TEST_F(MenuStateTest, TwoDimensionalEigenfrequencyJob) {
  // The flag is set in the job and also passed on, because the calculation type routine takes it
  // as a separate argument.
  job.StaticCalculation = false;
  Refresh(job.StaticCalculation);
  EXPECT_EQ(menus.CalculationTypeText, "Eigen-frequencies");
  // The load items are greyed and stay in sight, while the output items of a static calculation
  // disappear.
  ExpectStates(menus,
               {{"Belastiggevallen", true, false},
                {"Knoopbelastingen1", true, false},
                {"Staafbelastingen1", true, false},
                {"plotStaafbelastingen1", true, false},
                {"plotKnoopbelastingen1", true, false},
                {"Verendondersteundestaven1", true, false},
                {"ToolButton8", true, false},
                {"Geconcentreerdemassas1", true, true},
                {"Eigenfrequenties1", true, true},
                {"Grafisch1", false, true},
                {"Numeriek1", false, true},
                {"N16", false, true}},
               "2D eigenfrequencies");
}

TEST_F(MenuStateTest, InfluenceLinesBeforeAndAfterResults) {
  // A count above zero is enough to change the text from "Statical" to "Influence lines", although
  // Refresh is still called with true.
  job.InfluenceLineCount = 2;
  Refresh(true);
  EXPECT_EQ(menus.CalculationTypeText, "Influence lines");
  const std::vector<Expect> before{{"Grafisch1", false, true},
                                   {"Numeriek1", false, true},
                                   {"N13", false, true},
                                   {"Totalequorvel1", false, true},
                                   {"Omhullenden1", false, true},
                                   {"Vervormingen1", false, true},
                                   {"N16", false, true},
                                   {"Rapportgenerator1", false, true},
                                   {"Invloedslijnen2", true, false},
                                   {"Invloedslijnen1", true, true},
                                   {"Gekoppeldeknopen1", true, false},
                                   {"ToolButton8", true, false},
                                   {"Belastiggevallen", true, false},
                                   {"Verendondersteundestaven1", true, true},
                                   {"InvoerControle", true, true},
                                   {"ToolButton12", true, false}};
  ExpectStates(menus, before, "influence lines, no results");

  // Only the results flag changes between the two runs. Invloedslijnen2 and ToolButton12 go from
  // greyed to enabled, and InvoerControle and Inlezen1 go the other way.
  state.ResultsAvailable = true;
  Refresh(true);
  ExpectStates(menus,
               {{"InvoerControle", true, false},
                {"Inlezen1", true, false},
                {"Invloedslijnen2", true, true},
                {"ToolButton12", true, true},
                {"Grafisch1", false, true}},
               "influence lines with results");
}

TEST_F(MenuStateTest, ThreeDimensionalEarthquakeJob) {
  job.FrameMode = FrameMode3D;
  // The earthquake switch outranks the static flag: the text becomes "Earthquake" and the masses
  // are shown, although the calculation is static.
  job.Earthquake.SwitchedOn = true;
  job.StaticCalculation3D = true;
  Refresh(true);
  EXPECT_EQ(menus.CalculationTypeText, "Earthquake");
  ExpectStates(menus,
               {{"Geconcentreerdemassas1", true, true},
                {"Excentrischeaansluitingen1", true, false},
                {"Voorspanning1", false, true},
                {"Invloedslijnen1", false, true},
                {"Gekoppeldeknopen1", false, true},
                {"Wizardbalkrooster1", true, true},
                {"Wizarddoorgaandebalk1", false, true}},
               "3D earthquake");
}

TEST_F(MenuStateTest, ReadingThreeDimensionalJobsShowsMassesOnlyForEigenfrequencies) {
  job.FrameMode = FrameMode3D;
  job.StaticCalculation3D = false;
  Refresh(job.StaticCalculation3D);  // the job-kind routine hides the masses, this shows them
  ExpectStates(
      menus, {{"Geconcentreerdemassas1", true, true}, {"Excentrischeaansluitingen1", true, false}},
      "3D eigenfrequencies");

  // The same table is used again, so the masses shown by the first run must be hidden by this one,
  // and Excentrischeaansluitingen1 must be enabled again.
  job.StaticCalculation3D = true;
  Refresh(job.StaticCalculation3D);
  EXPECT_EQ(menus.CalculationTypeText, "Statical");
  ExpectStates(
      menus, {{"Geconcentreerdemassas1", false, true}, {"Excentrischeaansluitingen1", true, true}},
      "3D static");
}

TEST_F(MenuStateTest, NonLinearJobsDisableCombinationsAndEnvelopes) {
  struct Case {
    const char* scene;
    bool geomNonLinear, plasticHinges;
    int springNodes;
    bool plasticSprings;
    bool nonLinear;
  };
  // Hinges or geometry alone make a job non-linear, but the plastic springs flag counts only with
  // a spring node present: 1 node with the flag gives "Statical (NL)", 0 nodes with it gives
  // "Statical".
  for (const Case& c : {Case{"plastic hinges", false, true, 0, false, true},
                        Case{"geometrically non-linear", true, false, 0, false, true},
                        Case{"plastic springs", false, false, 1, true, true},
                        Case{"plastic flag without springs", false, false, 0, true, false}}) {
    Job nl;
    nl.GeomNonLinear = c.geomNonLinear;
    nl.PlasticHinges = c.plasticHinges;
    nl.SpringNodeCount = c.springNodes;
    nl.SpringNodes.PlasticPresent = c.plasticSprings;
    // A new table for each case keeps items disabled by a non-linear case from affecting the
    // linear one at the end.
    MenuStateTable table;
    SetMenusForCalculationType(true, nl, state, table);
    EXPECT_EQ(table.CalculationTypeText, c.nonLinear ? "Statical (NL)" : "Statical") << c.scene;
    // The three items stay visible in both outcomes, and only their enabled flag follows
    // nonLinear.
    ExpectStates(table,
                 {{"BelastingCombinaties1", true, !c.nonLinear},
                  {"Invloedslijnen1", true, !c.nonLinear},
                  {"Omhullenden1", true, !c.nonLinear}},
                 c.scene);
  }
}

// Counterpart of the new 2D job: Grafisch1, Numeriek1, Rapportgenerator1 and the two tool buttons,
// greyed there, are enabled once results exist, while Inlezen1 becomes greyed. InvoerControle
// stays enabled here, unlike with influence lines.
TEST_F(MenuStateTest, StaticJobWithResultsOpensTheOutput) {
  state.ResultsAvailable = true;
  Refresh(true);
  ExpectStates(menus,
               {{"Inlezen1", true, false},
                {"Grafisch1", true, true},
                {"Rapportgenerator1", true, true},
                {"Totalequorvel1", true, true},
                {"Combinatiestaaf1", true, true},
                {"perStaaf1", true, true},
                {"Numeriek1", true, true},
                {"ToolButton11", true, true},
                {"ToolButton12", true, true},
                {"InvoerControle", true, true}},
               "static job with results");
}

}  // namespace
}  // namespace quorv::menu_state_test
