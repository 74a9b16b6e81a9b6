// The design-list page of the beam-properties window: the count box and its
// spin button, the active marks, the buttons and boxes, the adjustable beams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_props_test_support.h"
#include "model/settings.h"

namespace quorv::design_list_page_test {
namespace {

// Two named entries in the grid, as a user who typed them would leave it.
Job TwoEntryJob() {
  Job job = SteelBeams(3);
  // SteelBeams leaves stresses off, and switching the design option on then ends in warning 891
  // and a jump to the Stresses page. Tests that want the option accepted need this flag set.
  job.StressCalculation = true;
  TOntwerpOptie& d = job.DesignOption;
  // The list arrays count from one: index 0 is an unused slot, so two entries need three elements.
  // Every array below has to keep this length of count plus one.
  d.DesignListCount = 2;
  d.DesignListNames = {"", "IPE 200", "IPE 240"};
  d.DesignListProps2D.assign(3, TDesignListProps2D{});
  d.DesignListProps2D[1] = {2.85e-3, 1.943e-5, 1.943e-4, 1.943e-4, 1.14, 1.42e-6};
  // The third and fourth values, the moduli above and under, differ here while they are equal in
  // entry 1. That difference lets the arrow test tell which column was copied into which.
  d.DesignListProps2D[2] = {3.91e-3, 3.892e-5, 3.243e-4, 3.1e-4, 1.13, 2.84e-6};
  d.DesignListActive.assign(3, false);
  return job;
}

// Typing and applying are separate steps. Typing only filters out letters, so "1a2" becomes "12"
// and blanks stay. The limits come with ApplyDesignListCount: 0, 1 and an emptied box give 2, and
// a number too long for an int gives 9999.
TEST(DesignListCountBox, TypedCountsAreFilteredAndRaisedToTwo) {
  struct Case {
    const char* typed;
    const char* kept;  // what the box holds after typing
    int count;
  } cases[] = {
      {"1", "1", 2},     {"0", "0", 2},          {"abc", "", 2},
      {"1a2", "12", 12}, {" 5 ", " 5 ", 5},     {"99999999999", "99999999999", 9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case gets a fresh job and window, because applying a count resizes the lists and
    // rewrites the box.
    WindowFixture f(TwoEntryJob());
    f.Open();
    f.window.ShowDesignListCount();
    EXPECT_EQ(f.window.Controls().designCount, "  2");
    f.window.TypeDesignListCount(c.typed);
    EXPECT_EQ(f.window.Controls().designCount, c.kept);
    f.window.ApplyDesignListCount();
    const TOntwerpOptie& d = f.job.DesignOption;
    EXPECT_EQ(d.DesignListCount, c.count);
    EXPECT_EQ(f.window.Controls().designCount, FormatInt(c.count, 3));
    // Slot 0 is kept on resizing, so a count of 12 gives 13 elements in both arrays.
    EXPECT_EQ(d.DesignListNames.size(), static_cast<std::size_t>(c.count) + 1);
    EXPECT_EQ(d.DesignListProps2D.size(), static_cast<std::size_t>(c.count) + 1);
    // The two typed entries come back from the grid unchanged.
    EXPECT_EQ(d.DesignListNames[2], "IPE 240");
    EXPECT_EQ(d.DesignListProps2D[2].ModulusUnder, 3.1e-4);
    EXPECT_EQ(d.DesignListProps2D[2].InertiaOutOfPlane, 2.84e-6);
  }
}

TEST(DesignListCountBox, ANewEntryStartsEmptyAndGetsTheRatioOneWhenTheGridIsEntered) {
  WindowFixture f(TwoEntryJob());
  f.Open();
  // What the user typed into the grid before leaving it counts.
  f.window.DesignList().SetCell(1, 3, "HE 200 A");
  // Entry k sits in grid row k + 1 below the heading, so the cell set above is the name of entry
  // 2. Applying the count must read the grid before it resizes, or this name would be lost.
  f.window.ShowDesignListCount();
  f.window.TypeDesignListCount("12");
  f.window.ApplyDesignListCount();
  const TOntwerpOptie& d = f.job.DesignOption;
  EXPECT_EQ(d.DesignListNames[2], "HE 200 A");
  for (int k = 3; k <= 12; ++k) {
    EXPECT_EQ(d.DesignListNames[static_cast<std::size_t>(k)], "");
    // Until the grid is filled again a new entry holds plain default values. The ratio of one is
    // put in by RefreshDesignListGrid, not by the resizing.
    EXPECT_EQ(d.DesignListProps2D[static_cast<std::size_t>(k)], TDesignListProps2D{});
  }
  f.window.RefreshDesignListGrid();
  // Entry 12 is in row 13 and rows are numbered from 0, hence 14 rows.
  EXPECT_EQ(f.window.DesignList().RowCount(), 14);
  EXPECT_EQ(d.DesignListProps2D[12].WpWe, 1.0);
  EXPECT_EQ(f.window.DesignList().Cell(6, 13), "1.000");
  // Leaving the box untouched changes nothing.
  f.window.ShowDesignListCount();
  // This goes straight into the job, past the grid. If applying an unchanged count still read the
  // grid back, the empty cell there would overwrite the name.
  f.job.DesignOption.DesignListNames[5] = "kept";
  f.window.ApplyDesignListCount();
  EXPECT_EQ(d.DesignListNames[5], "kept");
}

// Growing from two entries activates the whole list, growing from a longer one activates just the
// addition, and removal stops at two entries.
TEST(DesignListCountBox, TheSpinButtonActivatesNewEntriesAndDropsTheLast) {
  WindowFixture f(TwoEntryJob());
  f.Open();
  const TOntwerpOptie& d = f.job.DesignOption;
  f.window.AddDesignListEntry();  // from 2: every entry
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, true, true, true}));
  // Row 2 is entry 1. Switching it off shows that the next addition leaves existing marks alone:
  // with the whole list activated again, entry 1 would come back on.
  f.window.PressDesignListCell(7, 2);  // entry 1 off
  f.window.AddDesignListEntry();       // from 3: only the new one
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, false, true, true, true}));
  EXPECT_EQ(d.DesignListCount, 4);
  EXPECT_EQ(f.window.Controls().designCount, "  4");
  EXPECT_EQ(f.window.DesignList().RowCount(), 6);
  f.window.RemoveLastDesignListEntry();
  EXPECT_EQ(d.DesignListCount, 3);
  EXPECT_EQ(d.DesignListNames.size(), 4u);
  EXPECT_EQ(f.window.DesignList().RowCount(), 5);
  f.window.RemoveLastDesignListEntry();
  // The call before this one goes from 3 to 2 entries; this one meets the lower limit and must
  // leave entry 2 in place.
  f.window.RemoveLastDesignListEntry();
  EXPECT_EQ(d.DesignListCount, 2);
  EXPECT_EQ(d.DesignListNames[2], "IPE 240");
}

TEST(DesignListGrid, MarksButtonsAndTheModulusArrow) {
  WindowFixture f(TwoEntryJob());
  f.Open();
  const TOntwerpOptie& d = f.job.DesignOption;
  // A press flips only in the mark column of an entry row.
  f.window.PressDesignListCell(7, 3);
  f.window.PressDesignListCell(6, 2);
  f.window.PressDesignListCell(7, 1);
  f.window.PressDesignListCell(7, 4);
  // Of the four presses only the first counts, flipping entry 2 in row 3. The others hit the ratio
  // column, the heading row and the row after the last entry.
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, false, true}));
  // "None" clears, "All" sets.
  EXPECT_EQ(f.window.Controls().designListAllNoneTextNo, 4350);
  // One of the two entries is active at this point, and the button still clears the list rather
  // than completing it. Its text changes with each press to name what the next press does.
  f.window.ToggleAllDesignListEntries();
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(f.window.Controls().designListAllNoneTextNo, 869);
  f.window.ToggleAllDesignListEntries();
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(f.window.Controls().designListAllNoneTextNo, 4350);
  // The arrow: right copies above into under, left under into above.
  f.window.CopyModulusColumn(true);
  EXPECT_EQ(d.DesignListProps2D[2].ModulusUnder, 3.243e-4);
  EXPECT_EQ(f.window.DesignList().Cell(5, 3), f.window.DesignList().Cell(4, 3));
  // This changes the grid text alone, not the job. The copy to the left must therefore take the
  // modulus under from the grid, which gives entry 1 its 2.0e-4 above.
  f.window.DesignList().SetCell(5, 2, " 2.00000E-04");
  f.window.CopyModulusColumn(false);
  EXPECT_EQ(d.DesignListProps2D[1].ModulusAbove, 2.0e-4);
  // Entry 2 got 3.243e-4 under from the first copy, so copying it back leaves the modulus above as
  // it was.
  EXPECT_EQ(d.DesignListProps2D[2].ModulusAbove, 3.243e-4);
}

TEST(DesignListGrid, TheRatioColumnAndTheHintsFollowTheWayOfCheck) {
  WindowFixture f(TwoEntryJob());
  f.Open();
  f.window.SetWay(WayElastic);
  // The ratio in column 6 is closed in the elastic way and has a hint of its own; under Eurocode 3
  // the same cell opens and gets the ordinary hint.
  EXPECT_FALSE(f.window.SelectDesignListCell(6, 2));
  EXPECT_EQ(f.window.DesignListHint(6, 2), Text(916));
  EXPECT_EQ(f.window.DesignListHint(7, 3), Text(918));
  EXPECT_EQ(f.window.DesignListHint(2, 1), Text(918));
  EXPECT_EQ(f.window.DesignListHint(2, 2), Text(917));
  f.window.SetWay(WayEurocode3);
  EXPECT_TRUE(f.window.SelectDesignListCell(6, 2));
  EXPECT_EQ(f.window.DesignListHint(6, 2), Text(917));
  EXPECT_TRUE(f.window.SelectDesignListCell(7, 2));
  // A mark cell may be selected but must not open for typing, since its value changes by a press.
  EXPECT_FALSE(f.window.Controls().designListEditing);
  EXPECT_TRUE(f.window.SelectDesignListCell(3, 2));
  EXPECT_TRUE(f.window.Controls().designListEditing);
}

TEST(DesignOptionBox, StressesOffOrASingleSectionAreRefused) {
  {
    // Stresses off: the warning, the Stresses page, the option still on.
    Job job = TwoEntryJob();
    job.StressCalculation = false;
    WindowFixture f(std::move(job));
    f.Open();
    f.window.SetPage(PageDesignList);
    f.window.ApplyDesignOption(true);
    EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{891}));
    EXPECT_EQ(f.window.Page(), PageStresses);
    EXPECT_TRUE(f.job.DesignOption.SwitchedOn);
    EXPECT_TRUE(f.window.Controls().recalcEnabled);
    // Three beams give four elements, as the array has one element more than there are beams.
    EXPECT_EQ(f.job.BeamProps.DesignChangeable.size(), 4u);
  }
  for (const bool boxTicked : {true, false}) {
    // What counts is the stresses box as the user left it in this window,
    // not the job's flag before the window was opened.
    SCOPED_TRACE(boxTicked);
    Job job = TwoEntryJob();
    // The job's flag is set to the opposite of the box, so a check that looked at the flag from
    // before opening would fail in both passes.
    job.StressCalculation = !boxTicked;
    WindowFixture f(std::move(job));
    f.Open();
    f.window.SetStressBox(boxTicked);
    f.window.SetPage(PageDesignList);
    f.window.ApplyDesignOption(true);
    EXPECT_EQ(f.ui.TextNumbers(), boxTicked ? std::vector<int>{} : std::vector<int>{891});
    EXPECT_EQ(f.window.Page(), boxTicked ? PageDesignList : PageStresses);
  }
  {
    // One section (a loaded list of one): the error and the option off.
    WindowFixture f(TwoEntryJob());
    f.Open();
    // The count is written into the job directly because the count box would raise a 1 to 2.
    f.job.DesignOption.DesignListCount = 1;
    f.window.ApplyDesignOption(true);
    EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{908}));
    EXPECT_FALSE(f.job.DesignOption.SwitchedOn);
    EXPECT_FALSE(f.window.Controls().designOnBox);
    EXPECT_FALSE(f.window.Controls().smallerTooEnabled);
    EXPECT_FALSE(f.window.Controls().recalcEnabled);
  }
  WindowFixture f(TwoEntryJob());
  f.Open();
  // With stresses on and two entries nothing is refused, so the three boxes reach the job without
  // a message.
  f.window.ApplyDesignOption(true);
  f.window.ApplySmallerBeamsToo(true);
  f.window.ApplyRecalculation(true);
  EXPECT_TRUE(f.ui.TextNumbers().empty());
  EXPECT_TRUE(f.job.DesignOption.SwitchedOn);
  EXPECT_TRUE(f.job.DesignOption.SmallerBeamsToo);
  EXPECT_TRUE(f.job.DesignOption.Recalculation);
  f.window.ApplyDesignOption(false);
  EXPECT_FALSE(f.window.Controls().smallerTooEnabled);
  // The blinking toggles on every tick.
  f.window.BlinkCountArrows();
  f.window.BlinkDesignBox();
  EXPECT_TRUE(f.window.Controls().countArrowsBlinkOn);
  EXPECT_TRUE(f.window.Controls().designBoxBlinkOn);
  // The design box gets a second tick and goes off again, while the arrows had one tick and keep a
  // state of their own.
  f.window.BlinkDesignBox();
  EXPECT_FALSE(f.window.Controls().designBoxBlinkOn);
}

// Beam b is in grid row b + 1, and BeamAdjustable takes that row, not the beam number: row 3
// answers for beam 2.
TEST(AdjustableBeams, PressesSelectionAndTheNoneAllButton) {
  WindowFixture f(TwoEntryJob());
  f.Open();
  std::vector<int> marked;
  f.window.onMarkBeam = [&](int b) { marked.push_back(b); };
  f.window.PressAdjustableCell(1, 3);  // beam 2
  f.window.PressAdjustableCell(0, 2);  // number column: nothing
  f.window.PressAdjustableCell(1, 5);  // past the last beam
  EXPECT_TRUE(f.window.BeamAdjustable(3));
  EXPECT_FALSE(f.window.BeamAdjustable(2));
  f.window.SelectAdjustableRow(1, 4);
  // Row 1 is the heading, so only the selection of row 4 before it reports a beam, beam 3.
  f.window.SelectAdjustableRow(1, 1);
  EXPECT_EQ(marked, (std::vector<int>{3}));
  EXPECT_EQ(f.window.AdjustableHint(2), Text(919));
  EXPECT_EQ(f.window.AdjustableHint(1), "");
  // The first press clears every beam, the second sets every beam.
  f.window.ToggleAllAdjustableBeams();
  EXPECT_EQ(f.window.Controls().adjustableAllNoneTextNo, 869);
  for (int b = 1; b <= 3; ++b) EXPECT_FALSE(f.window.BeamAdjustable(b + 1));
  f.window.ToggleAllAdjustableBeams();
  EXPECT_EQ(f.window.Controls().adjustableAllNoneTextNo, 4350);
  for (int b = 1; b <= 3; ++b) EXPECT_TRUE(f.window.BeamAdjustable(b + 1));
}

TEST(DesignListCodeData, TheButtonOpensTheWindowOfTheWayAnewForTheList) {
  struct Case {
    int way;
    OwnedWindow kind;
  } cases[] = {{WayEurocode3, OwnedWindow::Eurocode3Data},
               {WayEurocode5, OwnedWindow::TimberDesignList},
               {WayElastic, OwnedWindow::DesignListOutOfPlane}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Job job = TwoEntryJob();
    job.BucklingCheckEC3 = true;
    WindowFixture f(std::move(job));
    f.Open();
    f.window.SetWay(c.way);
    f.window.OpenDesignListCodeData();
    // The second call comes while the window is already open and must still open it anew, which is
    // why the kind is recorded twice.
    f.window.OpenDesignListCodeData();
    EXPECT_EQ(f.windows.opened, (std::vector<OwnedWindow>{c.kind, c.kind}));
    EXPECT_TRUE(f.windows.IsOpen(c.kind));
    EXPECT_TRUE(f.window.CodeDataForDesignList);
    f.windows.Close(c.kind);
    // The window of the beams' own data shares the flag CodeDataForDesignList with the list's
    // button, so this button has to reset it or the beams would be taken for list entries.
    f.window.OpenCodeDataWindow();  // the beams' button
    EXPECT_FALSE(f.window.CodeDataForDesignList);
  }
}

}  // namespace
}  // namespace quorv::design_list_page_test
