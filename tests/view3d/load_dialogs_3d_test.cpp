// The load dialogs of the 3D window without their widgets: what each shows
// of its beam or node, what OK, delete, copy and remove write (and refuse),
// the history entries Undo reads and the journal Cancel walks.
#include "view3d/load_dialogs_3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "view3d/cancel_journal_3d.h"
#include "view3d/click_input_3d.h"

namespace quorv::load_dialogs_3d_test {
namespace {

// Beams 1..10 of 6 m along X (nodes 1..11 on a line, 10 nodes' worth of
// loads for the node tests), two base cases.
Job LineOfBeams(int beams = 10) {
  // Node n + 1 stands at x = 6n, so beam b joins nodes b and b + 1. With the default of ten beams,
  // node 11 ends up at x = 60. Tests that type a place along a beam rely on the length of 6.
  FrameBuilder3D f(2);
  for (int n = 0; n <= beams; ++n) f.Node(6.0 * n, 0.0, 0.0);
  for (int b = 1; b <= beams; ++b) f.Beam(b, b + 1);
  Job job = f.Build();
  // The tests write straight into the load arrays by case and beam, so these must have their
  // lengths before the job is handed out.
  SetCaseArrayLengths(job);
  return job;
}

// Shared state of the dialog tests. The history is reset from the finished job, so it must come
// after LineOfBeams. A test opens a dialog, edits its public strings as a user would type them,
// and passes a context to OK, copy or remove; the results are then read from the fixture's own
// job, ui and history.
struct Dialogs : ::testing::Test {
  Dialogs() {
    job = LineOfBeams();
    ResetUndoHistory3D(history, job);
  }
  // The last value is the sounds flag, off here; a test that counts beeps switches it on in its
  // own copy.
  LoadDialogContext3D Context() { return {job, state, ui, history, false}; }
  std::vector<TPuntBel3D>& PointList(int c, int d) { return job.PointLoads3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)]; }
  // Takes a case and direction counted from 0 but a beam number counted from 1, as the entry
  // stores it. The fixed 0.25 is the shear-centre distance, there so that a test can see it
  // survive an edit.
  void AddPoint(int c, int d, int beam, double xp, double fp) {
    PointList(c, d).push_back({beam, xp, fp, 0.25, false});
    // The number of point loads is kept apart from the list, so both have to grow together.
    ++job.PointLoadCounts3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)];
  }
  const std::vector<int> Numbers() const { return ui.TextNumbers(); }

  // The expected captions below are English, so the language is set before any dialog builds its
  // texts.
  ScopedLanguage english{2};
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  EditHistory3D history;
};

TEST_F(Dialogs, FrameShowsTheBeamAndFollowsTheWindow) {
  // Index 2 is node 3, the end of beam 2.
  job.NodeCoords[2] = {12.0, 3.0, 4.0};  // beam 2 from (6,0,0) to (12,3,4)
  // The dialog takes beam, case and direction counted from 0 and shows the beam and case counted
  // from 1: beam index 1 and case index 1 both read 2. Edit3 and Edit4 are the beam's end nodes, 2
  // and 3.
  DistLoadDialog3D d(job, 1, 1, 2);
  EXPECT_EQ(d.Edit1, "  2");
  EXPECT_EQ(d.Edit2, "   7.810");  // sqrt(36 + 9 + 16)
  EXPECT_EQ(d.Edit3, "   2");
  EXPECT_EQ(d.Edit4, "   3");
  EXPECT_EQ(d.Edit5, "   2");
  EXPECT_EQ(d.Label1, "Length beam [m]:");
  EXPECT_EQ(d.Label6, "Loads in Z-direction");
  EXPECT_EQ(d.RowCaptions[0], "Di        [kN/m]");
  d.ShowCase(0);
  d.ShowDirection(0);
  EXPECT_EQ(d.Edit5, "   1");
  EXPECT_EQ(d.Label6, "Loads in X-direction");
}

TEST_F(Dialogs, DistributedOkAndDeleteRecordBeforeAndAfter) {
  job.DistLoads3D.LoadY[0][4] = {2.0, 3.0};
  // The flag is indexed by case and beam only, without a direction, so the Y and Z loads of a beam
  // in one case share it.
  job.DistLoads3D.Global[0][4] = true;
  DistLoadDialog3D d(job, 4, 0, 1);
  EXPECT_EQ(d.Cells[0], "    2.000");
  EXPECT_TRUE(d.Global);
  LoadDialogContext3D x = Context();
  state.JobSaved = true;
  // Blanks around a number are accepted: " 6.5 " is stored as 6.5.
  d.Cells = {"5", " 6.5 "};
  d.Global = false;
  EXPECT_TRUE(d.Ok(x, 1, 2));  // the case and direction at the press, not at opening
  EXPECT_EQ(job.DistLoads3D.LoadZ[1][4], (TVerdeeldeStaafBel3D::Pair{5.0, 6.5}));
  EXPECT_FALSE(job.DistLoads3D.Global[1][4]);
  EXPECT_EQ(job.DistLoads3D.LoadY[0][4], (TVerdeeldeStaafBel3D::Pair{2.0, 3.0}));
  EXPECT_FALSE(state.JobSaved);
  // Slots lie in a row as case * 3 + direction, so case index 1 with direction 2 is slot 5. The
  // entry itself names the beam counted from 1, hence 5 for index 4.
  const auto& slot = history.Loads.Distributed[1 * 3 + 2];
  ASSERT_EQ(slot.Entries.size(), 1u);
  EXPECT_EQ(slot.Entries[0].Beam, 5);
  EXPECT_EQ(slot.Entries[0].After.Values, (TVerdeeldeStaafBel3D::Pair{5.0, 6.5}));

  // Delete: the pair goes to (0, 0), the flag stays; the entry keeps the old values.
  DistLoadDialog3D del(job, 4, 0, 1);
  del.DeleteLoad = true;
  EXPECT_TRUE(del.Ok(x, 0, 1));
  EXPECT_EQ(job.DistLoads3D.LoadY[0][4], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  EXPECT_TRUE(job.DistLoads3D.Global[0][4]);
  const auto& y = history.Loads.Distributed[1];
  // One entry although OK ran twice: the first went to slot 5, this one to slot 0 * 3 + 1.
  ASSERT_EQ(y.Entries.size(), 1u);
  EXPECT_EQ(y.Entries[0].Before, (DistLoadValue3D{{2.0, 3.0}, true}));
  EXPECT_EQ(y.Entries[0].After, (DistLoadValue3D{{0.0, 0.0}, true}));
}

// Beam 3 has two entries, first and third in the list, with another beam's between them. The
// dialog must pick the third and write back to exactly that one.
TEST_F(Dialogs, PointDialogEditsTheBeamsLastEntry) {
  AddPoint(0, 0, 3, 1.0, 10.0);
  AddPoint(0, 0, 2, 0.5, 7.0);
  AddPoint(0, 0, 3, 2.0, 20.0);
  AddPoint(0, 0, 4, 3.0, 30.0);
  PointLoadDialog3D d(job, 2, 0, 0);
  // Counted from 1, so that 0 can mean that the beam has no entry; the history's Position for the
  // same entry counts from 0 and is 2.
  EXPECT_EQ(d.PointDialogEntry3D, 3);
  EXPECT_EQ(d.Cells[0], "   2.0000");
  EXPECT_EQ(d.Cells[1], "   20.000");
  EXPECT_FALSE(d.Global);
  const std::vector<TPuntBel3D> before = PointList(0, 0);
  d.Cells = {"2.5", "-15"};
  LoadDialogContext3D x = Context();
  EXPECT_TRUE(d.Ok(x, 0, 0));
  std::vector<TPuntBel3D> expected = before;
  expected[2].XP = 2.5;
  expected[2].FP = -15.0;
  EXPECT_EQ(PointList(0, 0), expected);  // shear-centre distance kept, the rest untouched
  EXPECT_EQ(job.PointLoadCounts3D[0][0], 4);
  const auto& slot = history.Loads.Point[0];
  ASSERT_EQ(slot.Entries.size(), 1u);
  EXPECT_EQ(slot.Entries[0].Position, 2);
  EXPECT_EQ(slot.Entries[0].Before, before[2]);
  EXPECT_EQ(slot.Entries[0].After, expected[2]);
}

TEST_F(Dialogs, PointPlaceOutsideTheBeamIsRefused) {
  AddPoint(0, 0, 3, 1.0, 10.0);
  const Job before = job;
  struct Row {
    const char* place;
    int text;
  };
  // The beam runs from 0 to 6, so one place lies before its start and one past its end, each with
  // its own message.
  for (const Row& r : {Row{"-0.5", 384}, Row{"6.1", 385}}) {
    SCOPED_TRACE(r.place);
    ui.events.clear();
    PointLoadDialog3D d(job, 2, 0, 0);
    d.Cells[0] = r.place;
    LoadDialogContext3D x = Context();
    x.sounds = true;
    EXPECT_FALSE(d.Ok(x, 0, 0));
    EXPECT_EQ(Numbers(), std::vector<int>{r.text});
    EXPECT_EQ(job, before);
  }
  // One beep for each of the two refusals; the events are cleared in every round but the beep
  // count is not.
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_TRUE(history.Loads.Point[0].Entries.empty());
}

TEST_F(Dialogs, PointOnABeamWithoutOneAppendsOnlyOnOk) {
  const Job before = job;
  PointLoadDialog3D d(job, 5, 1, 1);
  EXPECT_EQ(d.PointDialogEntry3D, 0);
  EXPECT_EQ(d.Cells[0], "   0.0000");
  EXPECT_EQ(d.Cells[1], "    0.000");
  // A new load starts with the global flag set and a shear-centre distance of 0; both end up in
  // the appended entry.
  EXPECT_TRUE(d.Global);
  EXPECT_EQ(job, before);  // opening adds nothing
  d.Cells = {"3", "12"};
  LoadDialogContext3D x = Context();
  // A case switch before OK: the entry goes into the case shown then.
  EXPECT_TRUE(d.Ok(x, 0, 1));
  ASSERT_EQ(PointList(0, 1).size(), 1u);
  EXPECT_EQ(PointList(0, 1)[0], (TPuntBel3D{6, 3.0, 12.0, 0.0, true}));
  EXPECT_EQ(job.PointLoadCounts3D[0][1], 1);
  EXPECT_TRUE(PointList(1, 1).empty());
  const auto& slot = history.Loads.Point[1];
  ASSERT_EQ(slot.Entries.size(), 1u);
  EXPECT_EQ(slot.Entries[0].Position, 0);
  // An empty Before marks an addition, so there is no older value to put back; Position 0 is where
  // the entry was appended.
  EXPECT_FALSE(slot.Entries[0].Before.has_value());
}

TEST_F(Dialogs, PointDeleteRemovesTheEntryAndLowersTheCount) {
  AddPoint(0, 0, 2, 0.5, 7.0);
  AddPoint(0, 0, 3, 1.0, 10.0);
  AddPoint(0, 0, 4, 2.0, 20.0);
  AddPoint(0, 0, 5, 3.0, 30.0);
  // Copied before the deletion, because the entries behind the removed one move up a place.
  const std::vector<TPuntBel3D> before = PointList(0, 0);
  PointLoadDialog3D d(job, 2, 0, 0);
  d.DeleteLoad = true;
  LoadDialogContext3D x = Context();
  EXPECT_TRUE(d.Ok(x, 0, 0));
  EXPECT_EQ(PointList(0, 0), (std::vector<TPuntBel3D>{before[0], before[2], before[3]}));
  EXPECT_EQ(job.PointLoadCounts3D[0][0], 3);
  const auto& e = history.Loads.Point[0].Entries.at(0);
  EXPECT_EQ(e.Position, 1);
  EXPECT_EQ(e.Before, before[1]);
  // An empty After marks a removal; Position 1 with Before is what is needed to insert the entry
  // again.
  EXPECT_FALSE(e.After.has_value());
}

TEST_F(Dialogs, TemperatureDialog) {
  job.TempLoads3D[0][2] = {10.0, 0.0, 0.0, 0.0};
  LoadDialogContext3D x = Context();
  // Taken before the dialog opens, since opening already changes the job: a coefficient of 0 is
  // replaced by 1.
  const Job atOpening = job;
  // Unlike the distributed and point dialogs this one needs the context at opening, because the
  // coefficient it writes must go into the journal.
  TempLoadDialog3D d(x, 2, 0);
  EXPECT_EQ(job.TempLoads3D[0][2].Expansion, 1.0);  // written at once
  EXPECT_EQ(d.Cells[3], "  1.0000");
  EXPECT_EQ(d.RowCaptions[0], "Mean     X-axis [°C]");
  EXPECT_EQ(d.RowCaptions[2], "Gradient Z-axis [°C/m]");
  EXPECT_EQ(d.RowCaptions[3], "Expans. coeff.  [1/°C]*1E-5");
  ASSERT_EQ(history.Journal.Entries.size(), 1u);

  // A coefficient 0 typed is refused.
  d.Cells = {"20", "5", "0", "0"};
  EXPECT_FALSE(d.Ok(x, 0));
  EXPECT_EQ(Numbers(), std::vector<int>{3224});
  // The refusal comes before the flag that temperature loads exist is set.
  EXPECT_FALSE(job.TempLoadsEntered3D);

  d.Cells[3] = "1.2";
  EXPECT_TRUE(d.Ok(x, 0));
  EXPECT_EQ(job.TempLoads3D[0][2], (TTempBel3DValues{20.0, 5.0, 0.0, 1.2}));
  EXPECT_TRUE(job.TempLoadsEntered3D);
  const auto& e = history.Loads.Temperature[0].Entries.at(0);
  // Before holds the coefficient 1, not 0: the write at opening is in the journal only and has no
  // Undo entry of its own.
  EXPECT_EQ(e.Before, (TTempBel3DValues{10.0, 0.0, 0.0, 1.0}));

  // Delete zeroes mean and gradients, keeps the coefficient, makes no entry.
  TempLoadDialog3D del(x, 2, 0);
  del.DeleteLoad = true;
  EXPECT_TRUE(del.Ok(x, 0));
  EXPECT_EQ(job.TempLoads3D[0][2], (TTempBel3DValues{0.0, 0.0, 0.0, 1.2}));
  EXPECT_EQ(history.Loads.Temperature[0].Entries.size(), 1u);

  // Cancel takes back every change, the coefficient written at opening too.
  CancelJournalChanges3D(history.Journal, job);
  EXPECT_EQ(job, atOpening);
}

TEST_F(Dialogs, TemperatureCopyAndRemove) {
  LoadDialogContext3D x = Context();
  TempLoadDialog3D d(x, 3, 1);  // beam 4
  struct Row {
    std::array<const char*, 4> cells;
    bool copies;
  };
  // A copy needs a nonzero mean or gradient and a nonzero coefficient. The second row has only a
  // coefficient and the third has none, and both get the same message.
  for (const Row& r : {Row{{"0", "5", "0", "1"}, true}, Row{{"0", "0", "0", "1"}, false},
                       Row{{"3", "0", "0", "0"}, false}}) {
    ui.events.clear();
    for (std::size_t k = 0; k < 4; ++k) d.Cells[k] = r.cells[k];
    d.RangeText = "3,4,7-10";
    const Job before = job;
    EXPECT_EQ(d.CopyToBeams(x, 1), r.copies);
    if (!r.copies) {
      EXPECT_EQ(Numbers(), std::vector<int>{4118});
      EXPECT_EQ(job, before);
    }
  }
  const TTempBel3DValues copied{0.0, 5.0, 0.0, 1.0};
  for (int b = 1; b <= 10; ++b) {
    SCOPED_TRACE(b);
    // Beam 4 is the dialog's own and is also in the list; beams 1, 2, 5 and 6 stay at zero.
    const bool listed = b == 3 || b == 4 || b >= 7;
    EXPECT_EQ(job.TempLoads3D[1][static_cast<std::size_t>(b - 1)], listed ? copied : TTempBel3DValues{});
  }
  EXPECT_TRUE(job.TempLoadsEntered3D);
  EXPECT_TRUE(history.Loads.Temperature[1].Entries.empty());  // copies make no Undo entry

  // No to the question changes nothing, the flag included.
  job.TempLoadsEntered3D = false;
  const Job before = job;
  ui.answers = {Answer::No};
  EXPECT_FALSE(d.RemoveFromBeams(x, 1));
  EXPECT_EQ(job, before);
  // Yes clears the listed beams but the dialog's own.
  ui.answers = {Answer::Yes};
  d.RangeText = "1-10";
  EXPECT_TRUE(d.RemoveFromBeams(x, 1));
  EXPECT_EQ(job.TempLoads3D[1][3], copied);
  EXPECT_EQ(job.TempLoads3D[1][2], TTempBel3DValues{});
  // Set again by the removal, although that only wrote zeros.
  EXPECT_TRUE(job.TempLoadsEntered3D);
  EXPECT_EQ(ui.TextNumbers().back(), 4121);
}

TEST_F(Dialogs, DistributedCopyAndBadRanges) {
  LoadDialogContext3D x = Context();
  DistLoadDialog3D d(job, 0, 0, 2);
  d.RangeText = "1-3";
  EXPECT_FALSE(d.CopyToBeams(x, 0, 2));  // both values 0
  EXPECT_EQ(Numbers(), std::vector<int>{4118});
  d.Cells = {"1", "2"};
  d.Global = true;
  // With ten beams, 11 is too high and 0 too low; the other two are a wrong separator and no
  // number at all.
  for (const char* bad : {"1-11", "0", "2;3", "x"}) {
    SCOPED_TRACE(bad);
    ui.events.clear();
    const Job before = job;
    d.RangeText = bad;
    EXPECT_FALSE(d.CopyToBeams(x, 0, 2));
    EXPECT_EQ(job, before);
    EXPECT_EQ(ui.events.size(), 1u);  // the parser's own message
  }
  d.RangeText = "2,3";
  EXPECT_TRUE(d.CopyToBeams(x, 0, 2));
  // The list names beams 2 and 3 only; index 0 is the dialog's own beam, which receives the values
  // too.
  for (std::size_t b : {0u, 1u, 2u}) {
    EXPECT_EQ(job.DistLoads3D.LoadZ[0][b], (TVerdeeldeStaafBel3D::Pair{1.0, 2.0}));
    EXPECT_TRUE(job.DistLoads3D.Global[0][b]);
  }
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][3], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  EXPECT_TRUE(history.Loads.Distributed[2].Entries.empty());
}

TEST(ArbitraryLoadPlaces3D, MessagesByDirection) {
  struct Row {
    std::vector<double> places;
    int direction;
    std::vector<int> texts;
  };
  const std::vector<Row> rows = {
      {{0, 2, 4}, 0, {}},
      {{2}, 0, {3126}},
      {{0, 3, 2}, 0, {3127}},
      {{-1, -2}, 0, {3124, 3124}},
      {{-1, 7, 0, 3}, 1, {3128}},  // below zero stops the other checks
      {{0, 6.5}, 1, {3129}},
      {{1.5}, 1, {3130}},
      {{0, 4, 1, 0.5}, 1, {3131}},  // only the first of the others
      {{0, 5, 0, 0}, 2, {}},        // one place, not the first
      {{0, 6}, 2, {}},
  };
  ScopedLanguage english{2};
  for (const Row& r : rows) {
    std::array<double, 21> points{};
    // Places and values alternate, so place k goes to index 2k: {0, 3, 2} fills indices 0, 2 and
    // 4. Places not listed stay 0, as do all values.
    for (std::size_t k = 0; k < r.places.size(); ++k) points[2 * k] = r.places[k];
    RecordingUserInterface ui;
    // The result is true only when there was no message, and each message beeps once: the row with
    // two places below zero gives 3124 twice and two beeps.
    EXPECT_EQ(CheckArbitraryLoadPlaces3D(points, 6.0, r.direction, ui, true), r.texts.empty());
    EXPECT_EQ(ui.TextNumbers(), r.texts);
    EXPECT_EQ(ui.beeps, static_cast<int>(r.texts.size()));
  }
}

TEST_F(Dialogs, ArbitraryOkKeepsCellsThatDoNotConvert) {
  // A reference into the job, so the checks after OK read what the dialog stored.
  WilStaafBelTypN3D& load = job.ArbitraryLoads3D[0].Directions[1][4];
  load.Points[0] = 0.0;
  load.Points[1] = 1.0;
  load.Points[2] = 4.0;
  load.Points[3] = 2.0;
  load.ShearCentreDistance = 0.1;
  ArbitraryLoadDialog3D d(job, 4, 0, 1);
  EXPECT_EQ(d.AxesCell, " N");
  // Column 0 of the headings belongs to the axes cell, so heading k stands above Cells[k - 1].
  EXPECT_EQ(d.HeaderRow[1], "X-coord. 1");
  // The block ends the Dutch and German scopes before OK is pressed: the "y" typed below has to be
  // read in English.
  EXPECT_EQ(d.HeaderRow[20], "value10");
  {
    // The headings speak the user's language.
    ScopedLanguage dutch(1);
    const ArbitraryLoadDialog3D nl(job, 4, 0, 1);
    EXPECT_EQ(nl.HeaderRow[1], "X-co\u00f6rd. 1");
    EXPECT_EQ(nl.HeaderRow[20], "waarde10");
    ScopedLanguage german(3);
    const ArbitraryLoadDialog3D de(job, 4, 0, 1);
    EXPECT_EQ(de.HeaderRow[19], "X-Koord.10");
    EXPECT_EQ(de.HeaderRow[2], "Wert 1");
  }
  EXPECT_EQ(d.UnitRow[1], "  [m]");
  EXPECT_EQ(d.UnitRow[2], " [kN/m]");
  EXPECT_EQ(d.Cells[3], "     2.000");
  EXPECT_EQ(d.ArbitraryDialogBeamLength3D(), 6.0);
  d.Cells[2] = "5";
  // Text that is no number leaves the stored value at 2, while the 5 in the cell before it is
  // still taken.
  d.Cells[3] = "abc";
  d.AxesCell = "y";
  LoadDialogContext3D x = Context();
  EXPECT_TRUE(d.Ok(x, 0, 1));
  EXPECT_TRUE(load.Global);
  EXPECT_EQ(load.Points[2], 5.0);
  EXPECT_EQ(load.Points[3], 2.0);
  EXPECT_EQ(load.ShearCentreDistance, 0.1);
  EXPECT_TRUE(job.ArbitraryLoadsEntered3D);
  ASSERT_EQ(history.Loads.Arbitrary[1].Entries.size(), 1u);
  EXPECT_EQ(history.Loads.Arbitrary[1].Entries[0].Before.Points[2], 4.0);

  // A refused place stores nothing.
  const Job before = job;
  ArbitraryLoadDialog3D bad(job, 4, 0, 1);
  // Past the end of the beam of 6, so OK refuses the whole entry.
  bad.Cells[2] = "7";
  EXPECT_FALSE(bad.Ok(x, 0, 1));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3129});
  EXPECT_EQ(job, before);
}

TEST_F(Dialogs, ArbitraryYesLetterFollowsTheLanguage) {
  for (int language : {1, 2}) {  // Dutch, English
    ScopedLanguage lang{language};
    ArbitraryLoadDialog3D d(job, 0, 0, 0);
    // The leading blank is ignored. The Dutch round leaves the flag set, so the English round also
    // shows that OK clears it when the letter is not a yes.
    d.AxesCell = " j";
    LoadDialogContext3D x = Context();
    EXPECT_TRUE(d.Ok(x, 0, 0));
    EXPECT_EQ(job.ArbitraryLoads3D[0].Directions[0][0].Global, language == 1) << language;
  }
}

TEST_F(Dialogs, NodalForceOkCopyAndRemove) {
  // Loads lie per case as (node - 1) * 6 + component, so this is component 0 of node 4. The dialog
  // takes its node counted from 1, unlike the beam dialogs.
  job.NodalLoads[1][3 * 6 + 0] = 4.0;
  NodalForceDialog3D d(job, 4, "caption", 0.0);
  EXPECT_EQ(d.Edit1, "     0.000");
  d.Edit1 = "12.5";
  LoadDialogContext3D x = Context();
  EXPECT_TRUE(d.Ok(x, 1, 2));
  EXPECT_EQ(job.NodalLoads[1][3 * 6 + 2], 12.5);
  EXPECT_EQ(job.NodalLoads[1][3 * 6 + 0], 4.0);
  ASSERT_EQ(history.Loads.Nodal[1].Entries.size(), 1u);
  // The slots for nodal loads are per case only, so the entry carries the component itself: node
  // 4, component 2, from 0 to 12.5.
  EXPECT_EQ(history.Loads.Nodal[1].Entries[0], (NodalLoadEdit3D{4, 2, 0.0, 12.5}));

  // Copy: nothing for 0; the value first for the own node, then the list.
  NodalForceDialog3D five(job, 5, "caption", 0.0);
  five.RangeText = "4-6";
  EXPECT_FALSE(five.CopyToNodes(x, 0, 1));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4128});
  five.Edit1 = "3";
  job.NodalLoads[0][4 * 6 + 1] = 9.0;
  five.RangeText = "99";
  EXPECT_FALSE(five.CopyToNodes(x, 0, 1));  // 11 nodes: the parser refuses
  // The own node is written before the list is read, so its 9 has become 3 even though the copy
  // returned false.
  EXPECT_EQ(job.NodalLoads[0][4 * 6 + 1], 3.0);
  EXPECT_EQ(job.NodalLoads[0][3 * 6 + 1], 0.0);
  five.RangeText = "4-6";
  EXPECT_TRUE(five.CopyToNodes(x, 0, 1));
  EXPECT_EQ(job.NodalLoads[0][3 * 6 + 1], 3.0);
  EXPECT_EQ(job.NodalLoads[0][5 * 6 + 1], 3.0);
  EXPECT_EQ(job.NodalLoads[0][6 * 6 + 1], 0.0);

  NodalForceDialog3D two(job, 2, "caption", 0.0);
  for (int n = 1; n <= 4; ++n) job.NodalLoads[0][static_cast<std::size_t>((n - 1) * 6 + 1)] = 1.0;
  // The dialog's own node 2 is in the list but keeps its load; node 4 is outside the list. The
  // value shown is 0, which stops a copy but not a removal.
  two.RangeText = "1-3";
  EXPECT_TRUE(two.RemoveFromNodes(x, 0, 1));
  EXPECT_EQ(job.NodalLoads[0][0 * 6 + 1], 0.0);
  EXPECT_EQ(job.NodalLoads[0][1 * 6 + 1], 1.0);
  EXPECT_EQ(job.NodalLoads[0][2 * 6 + 1], 0.0);
  EXPECT_EQ(job.NodalLoads[0][3 * 6 + 1], 1.0);
  EXPECT_EQ(history.Loads.Nodal[0].Entries.size(), 0u);  // copy and remove make none
}

TEST_F(Dialogs, ABeamOrNodeRemovedMeanwhileIsRefused) {
  DistLoadDialog3D dist(job, 9, 0, 0);
  // The temperature dialog outlives the context it was opened with; the later call gets a new one.
  TempLoadDialog3D temp = [&] {
    LoadDialogContext3D x = Context();
    return TempLoadDialog3D(x, 4, 0);
  }();
  NodalForceDialog3D node(job, 11, "caption", 0.0);
  // Another window removes the last beam and node, and renumbers: beam 5
  // now runs between other nodes.
  job.BeamCount = 9;
  job.NodeCount = 10;
  // Beam 5 still exists by number but ran from node 5 to 6 at opening, so its dialog must
  // recognise the beam by its end nodes as well.
  job.BeamNodes[4] = {1, 2};
  const Job before = job;
  dist.Cells = {"1", "1"};
  temp.Cells = {"1", "1", "1", "1"};
  temp.RangeText = "1";
  node.Edit1 = "1";
  LoadDialogContext3D x = Context();
  // True here means only that the dialog may close, as there is nothing left to edit; the copy
  // below returns false for the same situation.
  EXPECT_TRUE(dist.Ok(x, 0, 0));  // closes
  EXPECT_FALSE(temp.CopyToBeams(x, 0));
  EXPECT_TRUE(node.Ok(x, 0, 0));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{TextDialogBeamGone3D, TextDialogBeamGone3D, TextDialogNodeGone3D}));
  EXPECT_EQ(job, before);
}

}  // namespace
}  // namespace quorv::load_dialogs_3d_test
