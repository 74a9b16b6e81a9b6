// The page controls of the beam-properties window: typing, value lists,
// "Equal ^" buttons and arrows, option boxes, drops, toggles, undo, Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "beam_props_test_support.h"
#include "model/cell_numbers.h"
#include "model/settings.h"
#include "jobfile/spreadsheet_link.h"
#include "model/support_dofs_2d.h"

namespace quorv::page_controls_test {
namespace {

// Types `text` into a cell as the user does: the editor opens, then the text changes.
void Type(InputGrid& g, int col, int row, const std::string& text) {
  // The opening call comes first because the undo tests rely on this helper and expect the text
  // from before the edit to come back.
  g.EditorOpened(col, row);
  g.EditorTextEdited(col, row, text);
}

// Each comparison adds 0 or 1, so the result is how often text `textNo` was shown, and 0 if it
// never was.
int Count(const RecordingUserInterface& ui, int textNo) {
  int n = 0;
  for (int t : ui.TextNumbers()) n += t == textNo;
  return n;
}

// ---- Typing ------------------------------------------------------------------------

TEST(PageTyping, EachGridStoresWhatIsTypedAtOnce) {
  // Beam 2 alone is tapered. In the stresses and shear grids beam 1 sits in row 2, so beam 2 is
  // row 3, while the job's property rows count from 0: row 3 belongs to `PropertyRows[1]`.
  Job job = SteelBeams(3);
  MakeTapered(job, 2, 0.3, 0.4, 0.2);
  WindowFixture f(job);
  f.Open();
  BeamPropsWindow& w = f.window;
  // A tapered beam's section modulus cannot take a number.
  Type(w.Stresses(), 1, 3, "0.0125");
  // Text 747 is the "n.a." mark. Both sides are checked: the cell must keep the mark and the job
  // must not pick up 0.0125.
  EXPECT_EQ(w.Stresses().Cell(1, 3), Text(747));
  EXPECT_EQ(f.job.BeamProps.PropertyRows[1][PropModulusAbove], 0.0);
  struct Case {
    InputGrid* grid;
    int col, row;
    const char* text;
    std::function<double()> stored;
  };
  // The lambdas hold this reference and read through it after typing, so it must stay valid for
  // the whole loop; a copy would show the old numbers.
  const PropertyRow& p1 = f.job.BeamProps.PropertyRows[0];
  // The plastic grid starts one row lower than the others: its row 3 is beam 1, stored in
  // `PlasticData[0]`.
  for (const Case& c : {
           Case{&w.Stresses(), 1, 2, "6.1e-4", [&] { return p1[PropModulusAbove]; }},
           Case{&w.Stresses(), 2, 2, "6.2e-4", [&] { return p1[PropModulusUnder]; }},
           Case{&w.Stresses(), 3, 2, "1.2x", [&] { return p1[PropWpWe]; }},  // x filtered
           Case{&w.Stresses(), 4, 2, "275", [&] { return p1[PropMaxTension]; }},
           Case{&w.Stresses(), 5, 2, "-275", [&] { return p1[PropMaxCompression]; }},
           Case{&w.Shear(), 1, 2, "0.0125", [&] { return p1[PropShearFactor]; }},
           Case{&w.Shear(), 2, 2, "0.25", [&] { return p1[PropPoisson]; }},
           Case{&w.Plastic(), 1, 3, "123", [&] { return f.job.BeamProps.PlasticData[0].PlastMomNodeI; }},
           Case{&w.Plastic(), 6, 3, "2.5", [&] { return f.job.BeamProps.PlasticData[0].Beta; }},
       }) {
    SCOPED_TRACE(c.text);
    Type(*c.grid, c.col, c.row, c.text);
    // The job is compared with the number in the cell, not with `c.text`, because the cell may
    // drop characters: "1.2x" has to end as the same number in both places.
    EXPECT_DOUBLE_EQ(c.stored(), CellReal(c.grid->Cell(c.col, c.row)));
    // Without this check a cell and a job value that both stayed at 0 would pass the comparison
    // above.
    EXPECT_NE(c.stored(), 0.0);
  }
  // The reinforcement grid keeps "n.a." in a prismatic beam's row.
  Type(w.Reinforcement(), 3, 2, "0.04");
  EXPECT_EQ(w.Reinforcement().Cell(3, 2), Text(747));
}

// ---- Value lists ----------------------------------------------------------------------

TEST(PageValueLists, StressesListShowsUnderEurocodeInSiAndStoresOnLeaving) {
  // The list belongs to column 4, the maximum tension, and row 2 is beam 1. The job must have the
  // stress calculation on and the elastic check off before the window opens.
  Job job = SteelBeams(2);
  job.StressCalculation = true;
  job.ElasticStressCheck = false;  // Eurocode 3
  WindowFixture f(job);
  f.Open();
  BeamPropsWindow& w = f.window;
  ASSERT_TRUE(w.GridSelectCell(PageStresses, 4, 2));
  ASSERT_TRUE(w.StressesList().visible);
  EXPECT_EQ(w.StressesList().items.size(), 6u);
  // The items are padded to eight characters like the cells, so the leading space is part of the
  // text to match.
  EXPECT_EQ(w.StressesList().items[4], " 440.000");
  // Taken before the choice, since undo must bring back this exact text and not just an equal
  // number.
  const std::string before = w.Stresses().Cell(4, 2);
  w.ChooseStressValue(" 355.000");
  // Choosing and storing are two steps; the job is checked after the second one, which stands for
  // leaving the list.
  w.StoreStressValue();
  EXPECT_EQ(f.job.BeamProps.PropertyRows[0][PropMaxTension], 355.0);
  // The undo key works on the current page, so the stresses page has to be chosen before the key
  // is sent.
  w.SetPage(PageStresses);
  w.FormKeyUp(true, 'Z');
  EXPECT_EQ(w.Stresses().Cell(4, 2), before);
  // Undo has to reach the job as well as the cell: 355 goes back to the 235 the beam started with.
  EXPECT_EQ(f.job.BeamProps.PropertyRows[0][PropMaxTension], 235.0);
  // Another cell hides the list; the elastic way never shows it.
  w.GridSelectCell(PageStresses, 1, 2);
  EXPECT_FALSE(w.StressesList().visible);
  // The job is changed behind the open window, so the next cell selection must look at the setting
  // again and not at a remembered one.
  f.job.ElasticStressCheck = true;
  w.GridSelectCell(PageStresses, 4, 2);
  EXPECT_FALSE(w.StressesList().visible);
}

// Code 0 offers grades 12 to 90, code 1 offers 15 to 65 and clears `ConcreteByEurocode`. Beam 1 is
// made tapered because the reinforcement grid shows "n.a." in a prismatic beam's row.
TEST(PageValueLists, ConcreteListFollowsTheAppliedCode) {
  Job job = SteelBeams(2);
  MakeTapered(job, 1, 0.3, 0.4, 0.2);
  WindowFixture f(job);
  f.Open();
  f.window.ChooseConcreteCode(0);
  f.window.GridSelectCell(PageReinforcement, 1, 2);
  EXPECT_EQ(f.window.ReinforcementList().items.front(), "12");
  EXPECT_EQ(f.window.ReinforcementList().items.back(), "90");
  f.window.ChooseConcreteCode(1);
  EXPECT_FALSE(f.job.ConcreteByEurocode);
  // The cell is selected again after the change of code, and the list is checked after that
  // selection.
  f.window.GridSelectCell(PageReinforcement, 1, 2);
  EXPECT_EQ(f.window.ReinforcementList().items.front(), "15");
  EXPECT_EQ(f.window.ReinforcementList().items.back(), "65");
  f.window.ChooseGradeValue("45");
  f.window.StoreGradeValue();
  EXPECT_EQ(f.window.Reinforcement().Cell(1, 2), "45");
  // Grid row 2 is beam 1, so the grade lands in `ReinforcementRows[0]`; column 1 has the same
  // number in the grid and in the job.
  EXPECT_EQ(f.job.BeamProps.ReinforcementRows[0][1], 45.0);
}

// ---- "Equal ^" and arrows ----------------------------------------------------------------

TEST(PageEqualButtons, GeneralStoresStressesCopyOnlyPrismaticRows) {
  Job job = SteelBeams(3);
  // Beams 2 and 3 start with density 0 so that a copied 7850 can be told from a value that was
  // there already.
  job.BeamProps.PropertyRows[1][PropDensity] = 0.0;
  job.BeamProps.PropertyRows[2][PropDensity] = 0.0;
  job.BeamProps.PropertyRows[0][PropModulusAbove] = 9e-4;
  MakeTapered(job, 3, 0.3, 0.4, 0.2);
  WindowFixture f(job);
  f.Open();
  // Column 2 holds the density. The button gives beam 1's value to all three beams, the tapered
  // third included, and the job has it at once.
  f.window.EqualClick(PageGeneral, 2);
  for (int b = 0; b < 3; ++b) EXPECT_EQ(f.job.BeamProps.PropertyRows[static_cast<std::size_t>(b)][PropDensity], 7850.0);
  f.window.SetPage(PageStresses);
  f.window.ApplyPageRules();
  // Here the copy stays in the grid. Row 3 takes beam 1's 9e-4, row 4 is tapered and keeps "n.a.",
  // and the job still holds beam 2's own 5.57e-4.
  f.window.EqualClick(PageStresses, 1);
  EXPECT_EQ(f.window.Stresses().Cell(1, 3), f.window.Stresses().Cell(1, 2));
  EXPECT_EQ(f.window.Stresses().Cell(1, 4), Text(747));
  EXPECT_EQ(f.job.BeamProps.PropertyRows[1][PropModulusAbove], 5.57e-4);  // not stored yet
  // Beam 1 tapered: nothing is copied.
  Job t = SteelBeams(2);
  MakeTapered(t, 1, 0.3, 0.4, 0.2);
  WindowFixture g(t);
  g.Open();
  g.window.SetPage(PageStresses);
  g.window.ApplyPageRules();
  // The expected text is read from the grid before the click, so the test does not depend on how
  // the number is formatted.
  const std::string second = g.window.Stresses().Cell(1, 3);
  g.window.EqualClick(PageStresses, 1);
  EXPECT_EQ(g.window.Stresses().Cell(1, 3), second);
}

// The first beam decides for the column: beam 1 is tapered, so beams 2 and 3 become tapered too.
TEST(PageEqualButtons, PrismaticEqualWithTaperedFirstBeam) {
  Job job = SteelBeams(3);
  MakeTapered(job, 1, 0.3, 0.4, 0.2);
  WindowFixture f(job);
  f.Open();
  // Beam 3 loses its width after opening. When it turns tapered its width cell, column 7 of row 4,
  // must show 1.000 instead of zero.
  f.job.BeamProps.PropertyRows[2][PropWidth] = 0.0;
  f.window.EqualizePrismaticColumn();
  // `Prismatic` is indexed by the beam number itself, from 1, unlike `PropertyRows`, which starts
  // at 0.
  for (int b = 1; b <= 3; ++b) EXPECT_FALSE(f.job.BeamProps.Prismatic[static_cast<std::size_t>(b)]);
  EXPECT_EQ(f.window.General().Cell(7, 4), "  1.000");
  EXPECT_TRUE(f.window.Controls().widthEqualVisible);
}

TEST(PageArrows, PressPositionChoosesTheDirectionAndStores) {
  Job job = SteelBeams(2);
  WindowFixture f(job);
  f.Open();
  // The two columns get different numbers, 500 and 100, so the stored result shows which way the
  // copy went.
  Type(f.window.Plastic(), 2, 3, "500");
  Type(f.window.Plastic(), 1, 3, "100");
  // Positions 16 and 17 are neighbours on either side of the middle, so the two presses pin down
  // the exact border.
  f.window.UpDownMouseDown(1, 16);  // left half: column 2 into 1
  EXPECT_EQ(f.job.BeamProps.PlasticData[0].PlastMomNodeI, 500.0);
  // The first press left 500 in both columns. Without typing 100 again, the second copy would
  // change nothing and prove nothing.
  Type(f.window.Plastic(), 1, 3, "100");
  f.window.UpDownMouseDown(1, 17);  // right half: column 1 into 2
  EXPECT_EQ(f.job.BeamProps.PlasticData[0].PlastMomNodeJ, 100.0);
}

// ---- Option boxes -----------------------------------------------------------------------

TEST(PageOptionBoxes, PlasticHingesToldEveryTickAndCombinationsBack) {
  Job job = SteelBeams(2);
  job.CombinationCount = 3;
  WindowFixture f(job);
  // Creation and activation are called apart here, so that the option can be set in between, while
  // the window is still being filled.
  f.window.FormCreate();
  f.window.ApplyPlasticHinges(false);  // filling: silent
  f.window.FormActivate();
  f.window.ApplyPlasticHinges(true);
  // One message in total covers both calls: the one before activation must add none, the tick
  // after it exactly one.
  EXPECT_EQ(Count(f.ui, 906), 1);
  // Ticking the box sets the job's count to 0, and the window has to remember the 3 for later.
  EXPECT_EQ(f.job.CombinationCount, 0);
  EXPECT_TRUE(f.job.PlasticHinges);
  f.job.CombinationCount = 7;  // changed elsewhere meanwhile
  f.window.ApplyPlasticHinges(false);
  // The count comes back from what was remembered at the tick, 3, so the 7 written meanwhile is
  // overwritten.
  EXPECT_EQ(f.job.CombinationCount, 3);
}

TEST(PageOptionBoxes, ReinforcementInImperialJobAfterActivation) {
  Job job = SteelBeams(2);
  job.UnitSystem.ISO_units = false;
  WindowFixture f(job);
  f.window.FormCreate();
  // The call before activation must not report anything, or opening the window on such a job would
  // already show the message.
  f.window.ApplyReinforcementCalculation(true);  // before activation: nothing
  EXPECT_EQ(Count(f.ui, 4194), 0);
  f.window.FormActivate();
  f.window.ApplyReinforcementCalculation(true);
  // After activation the same call shows the message, marks an input error and opens the units
  // window; switching the option off again closes that window.
  EXPECT_EQ(Count(f.ui, 4194), 1);
  EXPECT_TRUE(f.window.InputError());
  ASSERT_EQ(f.windows.opened.size(), 1u);
  EXPECT_EQ(f.windows.opened[0], OwnedWindow::Units);
  f.window.ApplyReinforcementCalculation(false);
  EXPECT_FALSE(f.windows.IsOpen(OwnedWindow::Units));
}

TEST(PageOptionBoxes, SelfWeightAngleAndGravityFilter) {
  WindowFixture f(SteelBeams(1));
  f.Open();
  // With the angle left empty, switching self-weight on must fill in 90.00.
  f.window.SetGravityEdit("");
  f.window.ApplySelfWeight(true);
  EXPECT_EQ(f.window.Controls().gravityEdit, "90.00");
  // The filter drops the "a" but keeps digits, the point and "e", so the result can still be
  // half-typed, as "45.e1" is.
  EXPECT_EQ(f.window.FilterGravityAngle("4a5.e1"), "45.e1");
}

// ---- Drag and drop -----------------------------------------------------------------------

TEST(PageDrops, GeneralRowOntoAnotherCopiesAtOnce) {
  Job job = SteelBeams(3);
  MakeTapered(job, 1, 0.3, 0.4, 0.25);
  job.BeamProps.Descriptions[0] = "Tapered";
  // The values differ from column to column, so that 30 in column 1 and 0.04 in column 3 show that
  // each value reached its own place.
  job.BeamProps.ReinforcementRows[0] = {0, 30, 500, 0.04, 0.05, 0, 0, 0};
  WindowFixture f(job);
  f.Open();
  BeamPropsWindow& w = f.window;
  // Pressing in column 0 arms the row for dragging. Row 2 is beam 1, the tapered source, and row 4
  // is beam 3, the target.
  w.GridMouseDown(PageGeneral, 0, 2);
  EXPECT_TRUE(w.DragArmed(PageGeneral));
  ASSERT_TRUE(w.GridDragOver(PageGeneral, 0, 4, PageGeneral));
  // Two refusals: a target outside column 0, and row 1, which lies above the first beam.
  EXPECT_FALSE(w.GridDragOver(PageGeneral, 1, 4, PageGeneral));
  EXPECT_FALSE(w.GridDragOver(PageGeneral, 0, 1, PageGeneral));
  w.GridDrop(PageGeneral, 0, 4, PageGeneral);
  const TStEig& p = f.job.BeamProps;
  EXPECT_EQ(p.Descriptions[2], "Tapered");
  EXPECT_NEAR(p.PropertyRows[2][PropVi], 0.3, 1e-12);
  EXPECT_NEAR(p.PropertyRows[2][PropVj], 0.4, 1e-12);
  EXPECT_FALSE(p.Prismatic[3]);
  // The width 0.25 given to `MakeTapered` must show in the target row too, so the drop refreshes
  // the grid as well as the job.
  EXPECT_EQ(w.General().Cell(7, 4), "  0.250");
  EXPECT_EQ(p.ReinforcementRows[2][1], 30.0);
  EXPECT_EQ(p.ReinforcementRows[2][3], 0.04);
  // The drop ends the drag; a row left armed could be taken as the source of a later drop.
  EXPECT_FALSE(w.DragArmed(PageGeneral));
}

// The record claims to be tapered and has an infinite density. The drop must still make beam 3
// prismatic, store density 0 and leave the beam's own section type flags alone.
TEST(PageDrops, LibraryDropIsPrismaticAndCarriesNoDesignData) {
  Job job = SteelBeams(3);
  job.StressCalculation = true;
  job.ElasticStressCheck = false;
  GiveISections(job);
  job.BeamProps.EC3SectionTypeFlags.IOrH[2] = false;
  // The flags are sized to one per beam first, so that index 2, beam 3, exists when it is set.
  job.BeamProps.EC3SectionTypeFlags.RectangularHollow.assign(3, false);
  job.BeamProps.EC3SectionTypeFlags.RectangularHollow[2] = true;
  WindowFixture f(job);
  f.Open();
  // Row 2 stays armed, so the drop below must take its data from the record and not from beam 1.
  f.window.GridMouseDown(PageGeneral, 0, 2);  // a row armed, then not dragged
  SectionDragRecord2D r;
  r.Source = SectionDragSource::UserLibrary;
  r.Description = "Library";
  r.Prismatic = false;
  r.Vi = 0.01;
  r.Density = std::numeric_limits<double>::infinity();
  f.window.DropSectionOnGeneral(4, r, true);
  EXPECT_TRUE(f.job.BeamProps.Prismatic[3]);
  EXPECT_EQ(f.window.General().Cell(7, 4), Text(747));
  EXPECT_EQ(f.job.BeamProps.PropertyRows[2][PropDensity], 0.0);
  EXPECT_FALSE(f.job.BeamProps.EC3SectionTypeFlags.IOrH[2]);
  EXPECT_TRUE(f.job.BeamProps.EC3SectionTypeFlags.RectangularHollow[2]);
}

TEST(PageDrops, StressesDropFillsTaperedRowAndOtherGridsAreRefused) {
  Job job = SteelBeams(2);
  MakeTapered(job, 2, 0.3, 0.4, 0.2);
  WindowFixture f(job);
  f.Open();
  f.window.SetPage(PageStresses);
  f.window.ApplyPageRules();
  EXPECT_EQ(f.window.Stresses().Cell(1, 3), Text(747));
  f.window.GridMouseDown(PageStresses, 0, 2);
  // With a stresses row armed, a drag that comes from the shear grid and one over the
  // reinforcement grid must both be refused.
  EXPECT_FALSE(f.window.GridDragOver(PageStresses, 0, 3, PageShear));
  EXPECT_FALSE(f.window.GridDragOver(PageReinforcement, 0, 3, PageReinforcement));
  f.window.GridDrop(PageStresses, 0, 3, PageStresses);
  // Unlike typing, a drop may replace "n.a." in a tapered row: beam 2 takes beam 1's modulus in
  // the cell and in the job.
  EXPECT_EQ(f.window.Stresses().Cell(1, 3), " 5.5700E-04");
  EXPECT_NEAR(f.job.BeamProps.PropertyRows[1][PropModulusAbove], 5.57e-4, 1e-12);
}

// ---- Check-mark columns ------------------------------------------------------------------

TEST(PageToggles, PrismaticAndBackShowsWidthOne) {
  Job job = SteelBeams(1);
  MakeTapered(job, 1, 0.3, 0.4, 0.2);
  WindowFixture f(job);
  f.Open();
  // With the width cleared, switching back to tapered has no number to show, so the grid falls
  // back to 1.000.
  f.job.BeamProps.PropertyRows[0][PropWidth] = 0.0;
  f.window.GridMouseDown(PageGeneral, 6, 2);
  EXPECT_TRUE(f.job.BeamProps.Prismatic[1]);
  EXPECT_EQ(f.window.General().Cell(7, 2), Text(747));
  f.window.GridMouseDown(PageGeneral, 6, 2);
  EXPECT_EQ(f.window.General().Cell(7, 2), "  1.000");
}

// Each beam is made thread-like and then put back. Beam 1 starts with a hinge, beam 2 with a
// spring and beam 3 with rigid ends, so all three starting states must survive the round trip.
TEST(PageToggles, ThreadLikeAndBackKeepsHingesAndSprings) {
  Job job = SteelBeams(3);
  job.BeamEndStiffness2D.assign(4, RigidBeamEnds2D());
  job.BeamEndStiffness2D[0].FlexuralI = 0.0;     // hinge at I
  job.BeamEndStiffness2D[1].FlexuralJ = 5000.0;  // a spring
  // The hinge list is worked out from the stiffnesses, so it must be rebuilt after they are set.
  // The spring of 5000 does not count as a hinge, which leaves one entry.
  ListBeamEndReleases2D(job);
  ASSERT_EQ(job.HingeCount, 1);
  WindowFixture f(job);
  f.Open();
  for (int b = 1; b <= 3; ++b) {
    SCOPED_TRACE(b);
    // A copy, not a reference, because the click below overwrites the entry. The thread-like grid
    // has beam 1 in row 1, so row and beam number are equal here.
    const TBeamEndStiffness2D before = f.job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)];
    f.window.GridMouseDown(PageThread, 1, b);
    EXPECT_TRUE(f.job.BeamProps.ThreadBeams[static_cast<std::size_t>(b - 1)].IsThread);
    EXPECT_EQ(f.job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)].FlexuralJ, 0.0);
    int entries = 0;
    for (int i = 0; i < f.job.HingeCount; ++i) entries += f.job.HingeList[static_cast<std::size_t>(i)].Beam == b;
    EXPECT_EQ(entries, 1);
    f.window.GridMouseDown(PageThread, 1, b);
    EXPECT_EQ(f.job.BeamEndStiffness2D[static_cast<std::size_t>(b - 1)], before);
    // After the second click beam 1's own hinge alone remains, whichever beam was toggled.
    EXPECT_EQ(f.job.HingeCount, 1);
  }
}

// ---- Undo ---------------------------------------------------------------------------------

TEST(PageUndo, ShearUndoRestoresCellAndModelAndLeavesOthers) {
  Job job = SteelBeams(2);
  job.BeamProps.PropertyRows[0][PropShearFactor] = 0.4;
  WindowFixture f(job);
  f.Open();
  f.window.SetPage(PageShear);
  f.window.ApplyPageRules();
  // Kept as a copy to show that undo on the shear page leaves the design options untouched.
  const auto design = f.job.DesignOption;
  const std::string before = f.window.Shear().Cell(1, 2);
  Type(f.window.Shear(), 1, 2, "0.5");
  EXPECT_EQ(f.job.BeamProps.PropertyRows[0][PropShearFactor], 0.5);
  f.window.FormKeyUp(true, 'Z');
  EXPECT_EQ(f.window.Shear().Cell(1, 2), before);
  EXPECT_EQ(f.job.BeamProps.PropertyRows[0][PropShearFactor], 0.4);
  EXPECT_EQ(f.job.DesignOption, design);
  // Y repeats the undone step, so the job goes from 0.4 back to 0.5.
  f.window.FormKeyUp(true, 'Y');
  EXPECT_EQ(f.job.BeamProps.PropertyRows[0][PropShearFactor], 0.5);
  // An empty cell records nothing; the thread-like page has no undo.
  f.window.Shear().SetCell(2, 3, "");
  f.window.Shear().EditorOpened(2, 3);
  EXPECT_EQ(f.window.Shear().Undo().Size(), 1);
  f.window.SetPage(PageThread);
  // The shear step could still be undone, but the key acts on the current page, so 0.5 must stay.
  f.window.FormKeyUp(true, 'Z');
  EXPECT_EQ(f.job.BeamProps.PropertyRows[0][PropShearFactor], 0.5);
}

TEST(PageUndo, DesignListUndoStoresAreaAndRatio) {
  Job job = SteelBeams(1);
  WindowFixture f(job);
  f.Open();
  f.window.SetPage(PageDesignList);
  // Grid row 2 is entry 1 of the design list; entry 0 is not shown in that row.
  Type(f.window.DesignList(), 2, 2, "0.004");
  EXPECT_EQ(f.job.DesignOption.DesignListProps2D[1].Area, 0.004);
  Type(f.window.DesignList(), 6, 2, "1.25");
  EXPECT_EQ(f.job.DesignOption.DesignListProps2D[1].WpWe, 1.25);
  // One click takes back one step, the latest: the ratio returns from 1.25 to 1.0 and the area
  // typed before it stays 0.004.
  f.window.UndoButtonClick(PageDesignList);
  EXPECT_EQ(f.job.DesignOption.DesignListProps2D[1].WpWe, 1.0);
  EXPECT_EQ(f.job.DesignOption.DesignListProps2D[1].Area, 0.004);
}

// ---- Cancel -------------------------------------------------------------------------------

TEST(PageCopyRefresh, CopiedValuesSurviveTheStressesWriteBackExactly) {
  Job job = SteelBeams(2);
  PropertyRow& source = job.BeamProps.PropertyRows[0];
  // These numbers have more digits than the cells show. A write-back that read the cells would
  // turn 1.23456789e-4 into 1.2346e-4 and fail the exact comparison at the end.
  source[PropModulusAbove] = 1.23456789e-4;
  source[PropModulusUnder] = 2.3456789e-4;
  source[PropMaxTension] = 235.0001234;
  source[PropMaxCompression] = -235.0001234;
  WindowFixture f(job);
  f.Open();
  f.window.SetPage(PageStresses);
  f.window.ApplyPageRules();
  // What the copy window does for target 2, then the page's own write-back.
  f.job.BeamProps.PropertyRows[1] = f.job.BeamProps.PropertyRows[0];
  // The job's row was changed without the grid knowing, so the grid is told before the write-back
  // runs; otherwise old cell values could go over the copied ones.
  f.window.RefreshCopiedBeam(2);
  f.window.ApplyPageRules();
  EXPECT_EQ(f.job.BeamProps.PropertyRows[1], f.job.BeamProps.PropertyRows[0]);
}

TEST(PageCancel, PutsBackWhatTheControlsChanged) {
  Job job = SteelBeams(3);
  job.StressCalculation = true;
  job.ElasticStressCheck = false;
  GiveISections(job);
  // Beam 3 gets a type flag that differs from beam 1's, so the drop from beam 1 onto beam 3 below
  // has something for Cancel to put back.
  job.BeamProps.EC3SectionTypeFlags.IOrH[2] = false;
  job.BeamEndStiffness2D.assign(4, RigidBeamEnds2D());
  ListBeamEndReleases2D(job);
  // Plastic data the opening keeps as they are (no defaults filled in).
  job.BeamProps.PlasticData.assign(3, TPlasticData{1e5, 1e5, 1e6, 1e6, 1.0, 1.0});
  WindowFixture f(job);
  f.Open();
  // The reference is taken after opening, since Cancel has to return to the job as the window
  // found it once it was open.
  const Job opened = f.job;
  f.window.GridMouseDown(PageThread, 1, 2);
  // Beam 1 is dropped onto beam 3, while the click above made beam 2 thread-like; properties,
  // stiffnesses and hinge list are therefore all disturbed.
  f.window.GridMouseDown(PageGeneral, 0, 2);
  f.window.GridDrop(PageGeneral, 0, 4, PageGeneral);
  Type(f.window.DesignList(), 1, 2, "Changed");
  // The option boxes write the job at once; Cancel takes them back too.
  f.window.ApplyStressCalculation(false);
  // The opposite of the opening value is used, so the option really changes whatever its default
  // is.
  f.window.ApplyNormalForceDependence(!opened.NormalForceDependent);
  f.window.ApplyHingesAtNodesOnly(!opened.PlasticConnectionsOnly);
  // Index 1 switches the Eurocode off and 0 switches it on, so this picks the code that was not in
  // use.
  f.window.ChooseConcreteCode(opened.ConcreteByEurocode ? 1 : 0);
  f.window.ApplyShiftedMomentLines(!opened.ShiftedMomentLines);
  // The answer must be queued before the call, because the cancel asks its question while it runs.
  f.ui.answers.push_back(Answer::Yes);
  ASSERT_TRUE(f.window.CancelChanges());
  EXPECT_EQ(f.job.StressCalculation, opened.StressCalculation);
  EXPECT_EQ(f.job.NormalForceDependent, opened.NormalForceDependent);
  EXPECT_EQ(f.job.PlasticConnectionsOnly, opened.PlasticConnectionsOnly);
  EXPECT_EQ(f.job.ConcreteByEurocode, opened.ConcreteByEurocode);
  EXPECT_EQ(f.job.ShiftedMomentLines, opened.ShiftedMomentLines);
  EXPECT_EQ(f.job.BucklingCheckEC3, opened.BucklingCheckEC3);
  EXPECT_EQ(f.job.ElasticBucklingCheck, opened.ElasticBucklingCheck);
  EXPECT_EQ(f.job.BeamProps.EC3SectionTypeFlags, opened.BeamProps.EC3SectionTypeFlags);
  EXPECT_EQ(f.job.BeamProps.EC3StrongAxisFlags, opened.BeamProps.EC3StrongAxisFlags);
  EXPECT_EQ(f.job.BeamProps.PropertyRows, opened.BeamProps.PropertyRows);
  EXPECT_EQ(f.job.BeamProps.ThreadBeams, opened.BeamProps.ThreadBeams);
  // This covers the whole structure; the narrower comparisons before it are there to show which
  // part differs when it fails.
  EXPECT_EQ(f.job.BeamProps, opened.BeamProps);
  EXPECT_EQ(f.job.BeamEndStiffness2D, opened.BeamEndStiffness2D);
  EXPECT_EQ(f.job.HingeList, opened.HingeList);
  EXPECT_EQ(f.job.HingeCount, opened.HingeCount);
  EXPECT_EQ(f.job.DesignOption, opened.DesignOption);
  EXPECT_EQ(f.job.Buckling2D, opened.Buckling2D);
}

}  // namespace
}  // namespace quorv::page_controls_test

namespace quorv::page_controls_test {
namespace {

// ---- Worksheets -----------------------------------------------------------------------------

struct SheetFixture {
  // The window gets the other members by reference and pointer, and members are built in the order
  // they are declared. It must stay the last one, so that they exist before it and outlive it.
  explicit SheetFixture(Job j) : job(std::move(j)), window(job, ui, windows, &link) {
    window.FormCreate();
    window.FormActivate();
  }
  Job job;
  RecordingUserInterface ui;
  RecordingOwnedWindows windows;
  MemorySpreadsheetLink link;
  BeamPropsWindow window;
};

// A cell that holds no text gives an empty string, so a number where text is expected shows up as
// a mismatch.
std::string SheetText(MemorySpreadsheetLink& link, int row, int col) {
  const SpreadsheetValue v = link.GetCellValue(row, col);
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

TEST(PageSheets, StressesHeadingsByWayAndDescriptionsAsText) {
  for (bool ec3 : {true, false}) {
    Job job = SteelBeams(2);
    job.ElasticStressCheck = !ec3;
    SheetFixture f(job);
    f.window.CopyPageToSheet(PageStresses);
    // Columns 5 and 6 share one heading, and which heading depends on the way of checking: 925 for
    // Eurocode 3, 841 for the elastic way.
    EXPECT_EQ(SheetText(f.link, 2, 5), Text(ec3 ? 925 : 841));
    EXPECT_EQ(SheetText(f.link, 2, 6), Text(ec3 ? 925 : 841));
    // Paste is enabled for the page that was copied, not for the others.
    EXPECT_TRUE(f.window.PasteEnabled(PageStresses));
    EXPECT_FALSE(f.window.PasteEnabled(PageGeneral));
    f.window.CopyPageToSheet(PageGeneral);  // still open
    EXPECT_EQ(f.ui.TextNumbers().back(), 4398);
  }
  Job job = SteelBeams(1);
  // A description that looks like a formula must arrive as the text itself; a sheet that
  // calculated it would hold the number 2.
  job.BeamProps.Descriptions[0] = "=1+1";
  SheetFixture f(job);
  f.window.CopyPageToSheet(PageGeneral);
  EXPECT_EQ(SheetText(f.link, 2, 2), "=1+1");
  const std::vector<std::string>& calls = f.link.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ProtectSheetNoRowInsert"), calls.end());
}

TEST(PageSheets, PastesReadAllOrNothing) {
  SheetFixture f(SteelBeams(2));
  f.window.CopyPageToSheet(PageShear);
  // Sheet row 3 is beam 2 and column 2 is the shear factor, so 1.75 must reach `PropertyRows[1]`.
  f.link.cells[{3, 2}] = SpreadsheetValue(1.75);
  f.window.PasteSheetToPage(PageShear);
  EXPECT_EQ(f.job.BeamProps.PropertyRows[1][PropShearFactor], 1.75);
  EXPECT_EQ(f.ui.TextNumbers().back(), 4391);
  const Job before = f.job;
  // A good number comes before the bad text on purpose: a paste that stored values while reading
  // would leave 2.5 in the job.
  f.link.cells[{2, 2}] = SpreadsheetValue(2.5);
  f.link.cells[{3, 3}] = SpreadsheetValue(std::string("x"));
  f.window.PasteSheetToPage(PageShear);
  EXPECT_EQ(f.ui.TextNumbers().back(), 4400);
  EXPECT_TRUE(f.job == before);
  // The sheet's name is no longer found, which has its own message, 4392, instead of the one for
  // unreadable values.
  f.link.sheetNames = {"Other"};
  f.window.PasteSheetToPage(PageShear);
  EXPECT_EQ(f.ui.TextNumbers().back(), 4392);
  EXPECT_EQ(f.ui.events.back().text, Text(4392));
  // Cursor changes must balance out on every route, the two pastes that stopped early included.
  EXPECT_EQ(f.link.cursorDepth, 0);
}

// A link call that fails while a sheet is written or read: the window says
// so (4401, 4400) unless the link has told the user already; a failed
// write closes the sheet and enables no paste, a failed read leaves the job.
TEST(PageSheets, AFailureTheLinkHasShownIsNotShownAgain) {
  for (bool shownByLink : {false, true}) {
    SCOPED_TRACE(shownByLink);
    SheetFixture f(SteelBeams(2));
    f.link.failAfter = 3;
    f.link.failShown = shownByLink;
    // Earlier messages are cleared so that the list compared below holds what this one copy
    // showed.
    f.ui.events.clear();
    f.window.CopyPageToSheet(PageShear);
    EXPECT_EQ(f.ui.TextNumbers(), shownByLink ? std::vector<int>{} : std::vector<int>{4401});
    EXPECT_FALSE(f.link.open);
    EXPECT_FALSE(f.window.PasteEnabled(PageShear));

    // After a failed copy the page must be free to be copied again, and this time paste becomes
    // available.
    f.window.CopyPageToSheet(PageShear);
    ASSERT_TRUE(f.window.PasteEnabled(PageShear));
    const Job before = f.job;
    f.link.failAfter = 1;
    f.ui.events.clear();
    f.window.PasteSheetToPage(PageShear);
    EXPECT_EQ(f.ui.TextNumbers(), shownByLink ? std::vector<int>{} : std::vector<int>{4400});
    EXPECT_TRUE(f.job == before);
    EXPECT_EQ(f.link.cursorDepth, 0);
  }
}

TEST(PageSheets, DesignListPasteCountsColumnC) {
  SheetFixture f(SteelBeams(1));
  f.window.CopyPageToSheet(PageDesignList);
  // Sheet rows 3 to 12 are filled in columns 3 to 7, which makes ten entries. Each holds 1 plus
  // its row number, so a shifted row would show.
  for (int r = 3; r <= 12; ++r)
    for (int c = 3; c <= 7; ++c) f.link.cells[{r, c}] = SpreadsheetValue(1.0 + r);
  f.window.PasteSheetToPage(PageDesignList);
  const TOntwerpOptie& d = f.job.DesignOption;
  ASSERT_EQ(d.DesignListCount, 10);
  // Entry 10 comes from sheet row 12, hence 1 + 12 = 13.
  EXPECT_EQ(d.DesignListProps2D[10].Area, 13.0);
  // Pasted entries are not switched on, and the out-of-plane inertia stays 0 although every pasted
  // column held 13.
  EXPECT_FALSE(d.DesignListActive[10]);
  EXPECT_EQ(d.DesignListProps2D[10].InertiaOutOfPlane, 0.0);
}

}  // namespace
}  // namespace quorv::page_controls_test
