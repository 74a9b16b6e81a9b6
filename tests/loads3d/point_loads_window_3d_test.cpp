// The 3D point-load window's logic: the store points, the refill with its
// insertion and deletion, the two global-flag rules, the OK check and its
// messages, Cancel, the editing tools, the spreadsheet layouts and the
// generator, on small frames whose lengths are known by hand.
#include "loads3d/point_loads_window_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "loads3d_test_support.h"
#include "host/beam_load_chooser_link.h"

namespace quorv::loads3d_test::point_loads_window_3d_test {
namespace {

// The in-memory spreadsheet with one cell map per worksheet.
class Workbook : public TestSheet {
 public:
  // The working map lives in `cells`, so it is filed under the old number before the map of the
  // new sheet replaces it. Loading first would lose the old sheet's cells. Selecting the sheet
  // that is already active files and reloads the same map.
  void SelectWorksheet(int sheet) override {
    TestSheet::SelectWorksheet(sheet);
    sheets[active] = cells;
    active = sheet;
    cells = sheets[sheet];
  }
  // The cells of `sheet` as they stand now.
  std::map<std::pair<int, int>, SpreadsheetValue>& Sheet(int sheet) {
    // While a sheet is active its entry in `sheets` is out of date, and an edit made there would
    // be overwritten at the next switch, so the live map is returned. A reference to that map
    // shows another sheet's cells once the selection moves; take it anew after a call that may
    // select.
    if (sheet == active) return cells;
    return sheets[sheet];
  }
  std::map<int, std::map<std::pair<int, int>, SpreadsheetValue>> sheets;
  // Zero until the first selection, so cells written before it are filed under sheet 0.
  int active = 0;
};

class Chooser : public BeamLoadChooser3DLink {
 public:
  bool open = false;
  int marks = 0;
  bool ChooserOpen() const override { return open; }
  void MarkPresentLoadKinds() override { ++marks; }
};

// Looking up an absent cell inserts an empty value, so a test for absence has to use count() on
// the map and not this helper.
SpreadsheetValue At(std::map<std::pair<int, int>, SpreadsheetValue>& cells, int row, int col) {
  return cells[{row, col}];
}

// The two optional arguments stand in the opposite order to the record, where the distance comes
// before the global flag.
TPuntBel3D Load(int beam, double xp, double fp, bool global = false, double distance = 0.0) {
  return TPuntBel3D{beam, xp, fp, distance, global};
}

class PointLoadsWindowTest : public ::testing::Test {
 protected:
  // Settings and language are shared by the whole process, so they are put back to their defaults
  // before a window is built. The expected texts below are the English ones of that default
  // language.
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage() = LanguageState();
    view.open = false;
  }
  // Beams 1: (0,0,0)-(4,0,0), 4 long; 2: (4,0,0)-(4,3,0), 3 long; 3: (0,0,0)-(4,3,0), 5 long.
  static Job Frame3(int cases) {
    return Frame({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, {{1, 2}, {2, 3}, {1, 3}}, cases);
  }
  // The case `c` counts from 1 and the direction `d` from 0 (X, Y, Z). The count is taken before
  // the list is moved, because the moved-from vector no longer has the loads to count.
  static void Put(Job& j, int c, int d, std::vector<TPuntBel3D> loads) {
    j.PointLoadCounts3D[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(d)] =
        static_cast<std::int32_t>(loads.size());
    j.PointLoads3D[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(d)] = std::move(loads);
  }
  // `opening` keeps the job as it was before the window touched it, for comparison after Cancel.
  // The window works on the fixture's `job`, so tests read its effects there. A second call in one
  // test builds the new window before the old one is destroyed.
  PointLoadsWindow3D& Open(Job j) {
    opening = j;
    job = std::move(j);
    model = std::make_unique<PointLoadsWindow3D>(job, state, PointLoadsLinks3D{ui, view, sheet, chooser});
    model->Create();
    return *model;
  }
  // The user opens the editor on (col, row) of the shown grid and types `text`.
  void Type(int col, int row, const std::string& text) {
    // The grid has two heading rows, so load n stands in row n + 1. The whole text arrives as one
    // edit. A failed ASSERT here leaves this helper but not the test that called it.
    InputGrid& g = model->Grid(model->Direction());
    ASSERT_TRUE(g.SelectCell(col, row));
    g.EditorOpened(col, row);
    g.EditorTextEdited(col, row, text);
  }
  const std::string& Cell(int d, int col, int row) { return model->Grid(d).Cell(col, row); }
  // Returns the job's own list, so a test can also change a load behind the window's back. Cases
  // count from 1, as in Put.
  std::vector<TPuntBel3D>& List(int c, int d) {
    return job.PointLoads3D[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(d)];
  }
  int Count(int c, int d) {
    return job.PointLoadCounts3D[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(d)];
  }
  std::string LastText() { return ui.events.empty() ? std::string() : ui.events.back().text; }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job, opening;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingView view;
  Workbook sheet;
  Chooser chooser;
  // Declared last, so it is destroyed first, while the job and the links it was given still exist.
  std::unique_ptr<PointLoadsWindow3D> model;
};

TEST_F(PointLoadsWindowTest, CreationShowsCaseOneAndTheFirstCaseChangeStoresWhatWasTyped) {
  Job j = Frame3(3);
  Put(j, 2, 0, {Load(2, 1.0, 10.0)});
  Open(std::move(j));
  // With no loads the grid still has its two heading rows and one blank data row.
  ASSERT_EQ(model->Grid(0).RowCount(), 3);
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Cell(0, c, 2), "") << c;
  EXPECT_EQ(model->CountText(), "  0");
  EXPECT_EQ(Cell(0, 4, 0), "Beam no.");
  EXPECT_EQ(Cell(0, 3, 1), "[m]");
  EXPECT_EQ(Cell(1, 8, 0), "SC--Yaxis");
  EXPECT_EQ(Cell(2, 6, 1), "[kN]");

  // One load typed into case 1 X reaches the job with the switch to case 2.
  model->SetCountText("1");
  // The new count reaches the job at once as a zeroed load, while the values typed next stay in
  // the grid until a store point.
  model->ApplyLoadCount(true);
  Type(4, 2, "1");
  Type(5, 2, "2.5");
  Type(6, 2, "-7");
  Type(7, 2, "Y");
  EXPECT_EQ(List(1, 0).size(), 1u);
  EXPECT_EQ(List(1, 0)[0], Load(0, 0, 0));  // not stored yet
  view.open = true;
  // ChangeCase counts from 0, so 1 is case 2; List counts cases from 1. The shown grid has to be
  // stored before it is refilled, or the typed load would be lost.
  model->ChangeCase(1);
  EXPECT_EQ(List(1, 0)[0], Load(1, 2.5, -7.0, true));
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(view.Only("Tab"), std::vector<std::string>{"Tab 1"});
  // Case 2 shows its load with the beam's nodes and length.
  EXPECT_EQ(Cell(0, 4, 2), "     2");
  // Beam 2 runs from node 2 to node 3 over 3 units. Node numbers are padded to three places,
  // lengths to seven and the place of the load to ten, so the blanks belong to the expected text.
  EXPECT_EQ(Cell(0, 1, 2), "  2");
  EXPECT_EQ(Cell(0, 2, 2), "  3");
  EXPECT_EQ(Cell(0, 3, 2), "  3.000");
  EXPECT_EQ(Cell(0, 5, 2), "     1.000");
  EXPECT_EQ(Cell(0, 7, 2), "  N");
}

TEST_F(PointLoadsWindowTest, AJobWithoutBaseCaseGetsOneEmptyCase) {
  Job j = Frame3(1);
  // With no case and no count arrays there is nothing to index, so the window has to make the
  // first case before it fills a grid.
  j.BaseCaseCount = 0;
  j.PointLoadCounts3D.clear();
  j.PointLoads3D.clear();
  Open(std::move(j));
  EXPECT_EQ(job.BaseCaseCount, 1);
  ASSERT_GE(job.PointLoadCounts3D.size(), 1u);
  EXPECT_EQ(model->CountText(), "  0");
  EXPECT_EQ(model->Grid(0).RowCount(), 3);
  // A case without loads has nothing to fault, so the check passes.
  EXPECT_FALSE(model->CheckPointLoads().has_value());
}

TEST_F(PointLoadsWindowTest, InsertionAndDeletionFollowTheRecordPointer) {
  Job j = Frame3(1);
  Put(j, 1, 0, {Load(1, 1.0, 1.0), Load(2, 2.0, 2.0), Load(3, 3.0, 3.0)});
  Open(std::move(j));
  EXPECT_EQ(model->PositionItems(), (std::vector<std::string>{"  1", "  2", "  3"}));

  // Positions count from 1. The new load goes in front of the one at that position, so beams 1, 2
  // and 3 move to places 2, 3 and 4.
  model->InsertAt(1);
  ASSERT_EQ(Count(1, 0), 4);
  EXPECT_EQ(List(1, 0)[0], Load(0, 0, 0));
  EXPECT_EQ(List(1, 0)[1], Load(1, 1.0, 1.0));
  EXPECT_EQ(List(1, 0)[3], Load(3, 3.0, 3.0));
  // An inserted load shows its zeros and an N, unlike the blank row of an empty list.
  EXPECT_EQ(Cell(0, 4, 2), "     0");
  EXPECT_EQ(Cell(0, 7, 2), "  N");
  EXPECT_EQ(model->Grid(0).RowCount(), 6);
  // The inserted load has beam 0, place 0 and force 0. Only the beam number is reported, because
  // it is tested first.
  EXPECT_FALSE(model->Ok());
  EXPECT_EQ(LastText(), "For base load case 1 in X-direction. Beam number at position no. 1 has to be larger than zero.");

  model->DeleteAt(1);  // the empty one again
  // After the first deletion the list is again beams 1, 2, 3, so position 2 is beam 2 and beams 1
  // and 3 remain.
  model->DeleteAt(2);
  ASSERT_EQ(Count(1, 0), 2);
  EXPECT_EQ(List(1, 0)[0], Load(1, 1.0, 1.0));
  EXPECT_EQ(List(1, 0)[1], Load(3, 3.0, 3.0));
  EXPECT_EQ(model->CountText(), "  2");

  // The last position goes first, so that position 1 is still valid for the second call.
  model->DeleteAt(2);
  model->DeleteAt(1);
  EXPECT_EQ(Count(1, 0), 0);
  EXPECT_TRUE(model->PositionItems().empty());
  EXPECT_EQ(model->Grid(0).RowCount(), 3);
  // A position outside the list does nothing.
  model->InsertAt(1);
  // An empty list has no position 1 to insert at, so the first load has to come from a raised
  // count and not from InsertAt.
  EXPECT_EQ(Count(1, 0), 0);
}

// Loads that move a row up or down keep their full values: a value with
// more decimals than the grid shows is not rounded by the move.
TEST_F(PointLoadsWindowTest, InsertionAndDeletionKeepTheValuesOfTheLoadsThatMove) {
  Job j = Frame3(1);
  // The grid shows three decimals, so 1.2345 and -3.0004 would come back changed if a move went
  // through the cell texts. The second would return as -3.000.
  Put(j, 1, 0, {Load(1, 1.2345, 10.0625, false, 0.0125), Load(2, 2.5, -3.0004)});
  Open(std::move(j));
  model->InsertAt(1);
  ASSERT_EQ(Count(1, 0), 3);
  EXPECT_EQ(List(1, 0)[1], Load(1, 1.2345, 10.0625, false, 0.0125));
  EXPECT_EQ(List(1, 0)[2], Load(2, 2.5, -3.0004));
  model->DeleteAt(1);
  ASSERT_EQ(Count(1, 0), 2);
  EXPECT_EQ(List(1, 0)[0], Load(1, 1.2345, 10.0625, false, 0.0125));
  EXPECT_EQ(List(1, 0)[1], Load(2, 2.5, -3.0004));
}

// The X grid looks at the first letter that is not blank, the Y grid looks for the letter anywhere
// in the text, and neither minds upper or lower case. The letter is Y in language 2 and J in
// language 1. So "nY" in language 2 is local in X but global in Y, and "Y" in language 1 is local
// in both.
TEST_F(PointLoadsWindowTest, TheXGridAndTheYGridReadTheGlobalFlagByTheirOwnRules) {
  struct Case {
    int language;
    std::string text;
    bool globalInX, globalInY;
  };
  const Case cases[] = {
      {2, "  Y", true, true}, {2, " y", true, true},  {2, "Yes", true, true}, {2, "nY", false, true},
      {2, "", false, false},  {1, "J", true, true},   {1, "Y", false, false}, {1, "nj", false, true},
  };
  for (const Case& k : cases) {
    // Set before the window is opened and undone at the end of the pass, so that one case's
    // language does not reach the next.
    ScopedLanguage language(k.language);
    Job j = Frame3(1);
    Put(j, 1, 0, {Load(1, 1.0, 1.0)});
    Put(j, 1, 1, {Load(1, 1.0, 1.0)});
    Open(std::move(j));
    model->Grid(0).SetCell(7, 2, k.text);
    model->Grid(1).SetCell(7, 2, k.text);
    // X is the shown direction, yet the switch to Z is expected to store the Y grid as well, so
    // one call serves both checks.
    model->ChangeDirection(2);
    EXPECT_EQ(List(1, 0)[0].Global, k.globalInX) << k.language << " [" << k.text << "]";
    EXPECT_EQ(List(1, 1)[0].Global, k.globalInY) << k.language << " [" << k.text << "]";
  }
}

TEST_F(PointLoadsWindowTest, ADoubleClickTogglesTheGlobalCell) {
  Job j = Frame3(1);
  Put(j, 1, 0, {Load(1, 1.0, 1.0)});
  Open(std::move(j));
  model->Grid(0).SetCell(7, 2, "");
  // This also sets the flag in the job, which is what the later check on the unstored N relies on.
  model->SetAllAxes(true);
  ASSERT_TRUE(model->RadioGlobalChecked());
  model->Grid(0).SetCell(7, 2, "");
  // DoubleClick takes no position, so the press before it names the cell to toggle.
  model->MouseDown(7, 2);
  model->DoubleClick();
  EXPECT_EQ(Cell(0, 7, 2), "  N");
  // The only row is now local, so the direction no longer counts as global throughout.
  EXPECT_FALSE(model->RadioGlobalChecked());
  model->DoubleClick();
  EXPECT_EQ(Cell(0, 7, 2), "  Y");
  model->DoubleClick();
  EXPECT_EQ(Cell(0, 7, 2), "  N");
  EXPECT_TRUE(List(1, 0)[0].Global);  // reaches the job only at the next store point
  model->StoreShownGrid();
  EXPECT_FALSE(List(1, 0)[0].Global);
}

TEST_F(PointLoadsWindowTest, OkReportsTheFirstFaultyLoadInCaseDirectionPositionOrder) {
  struct Case {
    std::vector<TPuntBel3D> loads;
    std::string fault;  // after "For base load case 1 in Y-direction. "
  };
  // A load is tested for beam number, then place, then force. Beam 1 is 4 long: 4.0 is refused,
  // 3.999 passes, and a negative force is allowed. Beam 4 is not in the frame and is treated as
  // having no length, so place 1.0 is too far along it. Place 0.0 on it gets the other message,
  // which shows that the lower bound is tested before the length.
  const Case cases[] = {
      {{Load(1, 1, 1), Load(1, 1, 1), Load(2, 1, 0)}, "Point load at position no. 3 has to be unequal to zero."},
      {{Load(1, 4.0, 1)}, "Place of point load at position no.  1 has to be smaller than the length of the beam."},
      {{Load(1, 3.999, -1)}, ""},
      {{Load(4, 1.0, 1)}, "Place of point load at position no.  1 has to be smaller than the length of the beam."},
      {{Load(4, 0.0, 1)}, "Place of point load at position no.  1 has to be larger than zero."},
      {{Load(-2, 1.0, 1)}, "Beam number at position no. 1 has to be larger than zero."},
  };
  for (const Case& k : cases) {
    Job j = Frame3(2);
    Put(j, 1, 1, k.loads);
    Open(std::move(j));
    // Cleared so that LastText cannot return a message from an earlier pass of the loop.
    ui.events.clear();
    const bool closes = model->Ok();
    EXPECT_EQ(closes, k.fault.empty()) << k.fault;
    if (!k.fault.empty()) {
      EXPECT_EQ(LastText(), "For base load case 1 in Y-direction. " + k.fault);
    }
  }
  // The message of the example in words, and only case 1's fault of two.
  Job j = Frame3(2);
  Put(j, 2, 1, {Load(1, 1, 1), Load(1, 1, 1), Load(2, 1, 0)});
  Open(std::move(j));
  EXPECT_EQ(model->CheckPointLoads().value(),
            "For base load case 2 in Y-direction. Point load at position no. 3 has to be unequal to zero.");
  // These loads go straight into the job and are found without a refill, so the check reads the
  // job and not the grids. Case 1 in Z is reported before case 2 in X: the case outranks the
  // direction.
  Put(job, 1, 2, {Load(0, 1, 1)});
  Put(job, 2, 0, {Load(0, 1, 1)});
  EXPECT_EQ(model->CheckPointLoads().value(),
            "For base load case 1 in Z-direction. Beam number at position no. 1 has to be larger than zero.");
}

TEST_F(PointLoadsWindowTest, OkMeasuresTheBeamBetweenItsEccentricEnds) {
  // (0,0,0)-(4,0,0) with the ends moved 0.5 inwards: 3 long.
  Job j = Frame({{0, 0, 0}, {4, 0, 0}}, {{1, 2}}, 1);
  j.BeamEccentricities.resize(2);
  // The first three numbers shift the start of the beam and the last three its end, so it runs
  // from 0.5 to 3.5.
  j.BeamEccentricities[0] = {0.5, 0, 0, -0.5, 0, 0};
  j.EccentricConnections3D = true;
  // Place 3.2 lies between the shortened length 3 and the node distance 4, so it separates the two
  // ways of measuring.
  Put(j, 1, 0, {Load(1, 3.2, 1)});
  Open(std::move(j));
  EXPECT_NE(model->CheckPointLoads().value().find(" has to be smaller than the length of the beam."),
            std::string::npos);
  List(1, 0)[0].XP = 2.9;
  EXPECT_FALSE(model->CheckPointLoads().has_value());
  List(1, 0)[0].XP = 3.2;
  // With the switch off the stored eccentricities no longer count, the beam is 4 long again and
  // 3.2 fits.
  job.EccentricConnections3D = false;
  EXPECT_FALSE(model->CheckPointLoads().has_value());
}

TEST_F(PointLoadsWindowTest, OkClosesTheViewAndMarksTheChooser) {
  Job j = Frame3(1);
  Put(j, 1, 0, {Load(1, 1, 1)});
  view.open = true;
  // An open chooser shows marks for the load kinds present, so closing with OK has to refresh
  // them, once.
  chooser.open = true;
  Open(std::move(j));
  EXPECT_TRUE(model->Ok());
  EXPECT_FALSE(view.open);
  EXPECT_EQ(chooser.marks, 1);
}

TEST_F(PointLoadsWindowTest, CancelRestoresEveryCaseAlsoThoseStoredByCaseChanges) {
  Job j = Frame3(3);
  Put(j, 2, 1, {Load(1, 1, 1), Load(2, 2, 2)});
  Open(std::move(j));
  // The edits spread over three cases and two directions, and use typing, a raised count, an
  // insertion and the flag button, so a Cancel that put back only the shown list would fail.
  model->SetCountText("2");
  model->ApplyLoadCount(true);
  Type(4, 2, "3");
  model->ChangeCase(1);
  model->ChangeDirection(1);
  Type(6, 3, "99");
  model->InsertAt(1);
  model->ChangeCase(2);
  model->SetAllAxes(true);
  model->SetCountText("5");
  model->ApplyLoadCount(true);
  // Without a real change before it, the comparison after Cancel would prove nothing.
  ASSERT_NE(job, opening);
  model->RestoreWorkingCopy();
  job.LoadCaseIndex = opening.LoadCaseIndex;  // the shown case, not load data
  EXPECT_EQ(job, opening);
}

TEST_F(PointLoadsWindowTest, ActivationAfterAMobileLoadGenerationShowsItsFirstCase) {
  Job j = Frame3(3);
  Put(j, 3, 2, {Load(1, 1, 1, true)});
  j.MobileLoadSystem.ShowGeneratedCases3D = true;
  // The direction counts from 1 here and from 0 in the window, so 3 selects the Z grid. Two cases
  // were entered by hand, so the first generated one is case 3, index 2.
  j.MobileLoadSystem.Direction = 3;
  j.EnteredBaseCaseCount = 2;
  view.open = true;
  Open(std::move(j));
  ASSERT_TRUE(model->FormActivate());
  EXPECT_EQ(model->Direction(), 2);
  EXPECT_EQ(model->CaseIndex(), 2);
  EXPECT_TRUE(model->RadioGlobalChecked());
  // The request is used up by the first activation, so the second one returns false and leaves the
  // user's place alone.
  EXPECT_FALSE(job.MobileLoadSystem.ShowGeneratedCases3D);
  EXPECT_EQ(Cell(2, 4, 2), "     1");
  EXPECT_FALSE(model->FormActivate());
}

TEST_F(PointLoadsWindowTest, EditingTools) {
  Job j = Frame3(2);
  Put(j, 1, 0, {Load(1, 1.5, 2, false, 0.25), Load(2, 2, 3), Load(3, 3, 4)});
  Put(j, 1, 1, {Load(1, 1, 1)});
  Open(std::move(j));

  // A drop is accepted on columns 0-3 of a data row of the same grid only.
  model->MouseDown(0, 2);
  // The press in column 0 of row 2 makes load 1 the source of the drag. The later calls give only
  // the target, so this state has to be set first.
  ASSERT_TRUE(model->DragArmed());
  EXPECT_FALSE(model->AcceptsDrop(5, 3, true));
  EXPECT_FALSE(model->AcceptsDrop(2, 3, false));
  EXPECT_FALSE(model->AcceptsDrop(2, 1, true));
  // Row 4 holds load 3, which is overwritten by a copy of load 1, hidden distance included;
  // nothing is inserted.
  model->Drop(2, 4, true);
  EXPECT_EQ(Cell(0, 4, 4), "     1");
  // The drop writes the node number without padding, where a refill would show "  1".
  EXPECT_EQ(Cell(0, 1, 4), "1");
  EXPECT_EQ(Cell(0, 8, 4), "  0.250");
  EXPECT_EQ(List(1, 0)[2], Load(3, 3, 4));  // stored at the next store point
  model->StoreShownGrid();
  EXPECT_EQ(List(1, 0)[2], Load(1, 1.5, 2, false, 0.25));

  // The Equal buttons, Button3 (distance) included, write the job at once.
  EXPECT_TRUE(model->EqualButtonsEnabled());
  // Loads 1 and 3 both hold distance 0.25 and place 1.5 after the drop, so load 2, with 0 and 2.0,
  // is the one that has to change.
  model->EqualButton(PointLoadsWindow3D::ColDistance);
  model->EqualButton(PointLoadsWindow3D::ColXp);
  for (const TPuntBel3D& l : List(1, 0)) {
    EXPECT_EQ(l.ShearCentreDistance, 0.25);
    EXPECT_EQ(l.XP, 1.5);
  }
  EXPECT_EQ(Cell(0, 5, 4), "     1.500");

  // "All global" sets every flag of the shown direction at once, and no other.
  model->SetAllAxes(true);
  for (const TPuntBel3D& l : List(1, 0)) EXPECT_TRUE(l.Global);
  // The Y list was not shown, so its load stays local.
  EXPECT_FALSE(List(1, 1)[0].Global);

  // One load: the Equal buttons are off.
  model->ChangeDirection(1);
  EXPECT_FALSE(model->EqualButtonsEnabled());
  // The radio button is worked out again for the new direction, whose single load is local.
  EXPECT_FALSE(model->RadioGlobalChecked());
}

TEST_F(PointLoadsWindowTest, UndoActsOnTheHistoryOfTheShownCaseAndDirection) {
  Job j = Frame3(2);
  Put(j, 1, 0, {Load(1, 1, 1)});
  Put(j, 2, 0, {Load(2, 2, 2)});
  Open(std::move(j));
  Type(6, 2, "5");
  EXPECT_TRUE(model->UndoEnabled());
  // The switch stores the 5 in case 1 and brings up the history of case 2, which is still empty.
  model->ChangeCase(1);
  EXPECT_FALSE(model->UndoEnabled());
  Type(6, 2, "7");
  // Undo takes the 7 back to 2.0 and writes the job at once, without a store point.
  model->UndoButtonClick();
  EXPECT_EQ(List(2, 0)[0].FP, 2.0);
  EXPECT_EQ(List(1, 0)[0].FP, 5.0);  // the old case's edit stays
  EXPECT_TRUE(model->RedoEnabled());
  model->RedoButtonClick();
  EXPECT_EQ(List(2, 0)[0].FP, 7.0);
  // The history of case 1 outlived the visit to case 2, so its 5 can still be undone to 1.0, while
  // case 2 keeps the 7 that was redone.
  model->ChangeCase(0);
  EXPECT_TRUE(model->UndoEnabled());
  model->UndoButtonClick();
  EXPECT_EQ(List(1, 0)[0].FP, 1.0);
  EXPECT_EQ(List(2, 0)[0].FP, 7.0);
}

TEST_F(PointLoadsWindowTest, TheCountBox) {
  Job j = Frame3(1);
  Put(j, 1, 0, {Load(1, 1, 1), Load(2, 2, 2)});
  Open(std::move(j));
  // Reading stops at the first character that is no digit, so "1x" means 1 and the second load is
  // dropped.
  model->SetCountText("1x");
  model->ApplyLoadCount(true);
  EXPECT_EQ(Count(1, 0), 1);
  EXPECT_EQ(model->Grid(0).RowCount(), 3);
  // Too large a count is refused with a message and the list stays as it was.
  model->SetCountText("200000");
  model->ApplyLoadCount(true);
  EXPECT_EQ(Count(1, 0), 1);
  EXPECT_EQ(ui.events.back().textNo, 9470);
  EXPECT_EQ(model->CountText(), "  1");  // the box shows the count that stands
  model->SpinUp();
  EXPECT_EQ(Count(1, 0), 2);
  EXPECT_EQ(model->CountText(), "  2");
  // A text without a leading number counts as 0 and empties the list.
  model->SetCountText("none");
  model->ApplyLoadCount(true);
  EXPECT_EQ(Count(1, 0), 0);
  // Spinning down from zero stays at zero.
  model->SpinDown();
  EXPECT_EQ(Count(1, 0), 0);
}

// The spin buttons refill the grid from the job: what was typed since the
// last store point must survive it, in both directions of the spin.
TEST_F(PointLoadsWindowTest, TheSpinButtonsKeepWhatWasTyped) {
  for (const bool up : {true, false}) {
    Job j = Frame3(1);
    Put(j, 1, 0, {Load(1, 1, 1), Load(2, 2, 2)});
    Open(std::move(j));
    // This edit is in the grid only, so the spin has to store it before the refill.
    Type(5, 2, "1.5");
    if (up)
      model->SpinUp();
    else
      model->SpinDown();
    EXPECT_NE(Cell(0, 5, 2).find("1.500"), std::string::npos) << Cell(0, 5, 2) << up;
    EXPECT_DOUBLE_EQ(List(1, 0)[0].XP, 1.5) << up;
    // Up adds a load at the end and down removes the last one, so load 1 with its typed place is
    // there in both passes.
    EXPECT_EQ(Count(1, 0), up ? 3 : 1) << up;
  }
}

TEST_F(PointLoadsWindowTest, TheCopyWritesEveryCaseInThreeBlocks) {
  for (bool version14 : {false, true}) {
    Job j = Frame3(2);
    Put(j, 1, 0, {Load(1, 1.5, 2, true)});
    Put(j, 2, 2, {Load(2, 0.5, -3), Load(3, 2, 4, true)});
    // A fresh workbook closes the sheet of the previous pass; a copy is refused while one is open.
    sheet = Workbook();
    sheet.excelVersion14 = version14;
    Open(std::move(j));
    Type(6, 2, "9");  // typed, not stored: still copied
    model->NaarExcelClick();
    ASSERT_TRUE(sheet.open);
    // One worksheet per base case.
    EXPECT_EQ(sheet.sheetNames.size(), 2u);
    EXPECT_TRUE(model->PasteEnabled());
    // A sheet has three blocks of five columns: X in 1 to 5, Y in 6 to 10, Z in 11 to 15. Within a
    // block come position, beam, place, force and flag. Rows 1 and 2 are headings, so load n
    // stands in row n + 2.
    auto& one = sheet.Sheet(1);
    EXPECT_EQ(At(one, 1, 1), SpreadsheetValue(std::string("X-direction")));
    EXPECT_EQ(At(one, 1, 6), SpreadsheetValue(std::string("Y-direction")));
    EXPECT_EQ(At(one, 2, 2), SpreadsheetValue(std::string("Beam no.")));
    EXPECT_EQ(At(one, 2, 15), SpreadsheetValue(std::string("Global")));
    EXPECT_EQ(At(one, 3, 1), SpreadsheetValue(1.0));
    EXPECT_EQ(At(one, 3, 2), SpreadsheetValue(1.0));
    EXPECT_EQ(At(one, 3, 3), SpreadsheetValue(1.5));
    // The 9 typed into the grid and not the 2 the job was opened with, so the copy stores the
    // shown grid first.
    EXPECT_EQ(At(one, 3, 4), SpreadsheetValue(9.0));
    EXPECT_EQ(At(one, 3, 5), SpreadsheetValue(std::string("  Y")));
    auto& two = sheet.Sheet(2);
    EXPECT_EQ(At(two, 4, 11), SpreadsheetValue(2.0));
    EXPECT_EQ(At(two, 4, 12), SpreadsheetValue(3.0));
    EXPECT_EQ(At(two, 3, 14), SpreadsheetValue(-3.0));
    EXPECT_EQ(At(two, 3, 15), SpreadsheetValue(std::string("  N")));
    // Case 2 has no X loads, so the cell must be missing altogether. At() would create it.
    EXPECT_EQ(two.count(std::make_pair(3, 2)), 0u);
    const auto has = [&](const std::string& line) {
      // Calls are compared as whole recorded lines. A count of 2 below means once per sheet.
      return std::count(sheet.calls.begin(), sheet.calls.end(), line);
    };
    EXPECT_EQ(has("SetRangeNumberFormat B3 E65535 ###0.000"), 2);
    EXPECT_EQ(has("FreezePanesAtCell A3"), 2);
    EXPECT_EQ(has("SetRangeColor A1 O2 255,150,150"), 2);
    EXPECT_EQ(has("SetRangeColor K3 K65535 255,210,210"), 2);
    EXPECT_EQ(has("SetRangeColor G3 J65535 210,255,210"), 2);
    EXPECT_EQ(has("ProtectSheet"), 2);
    EXPECT_EQ(has("BorderAroundRange F1 J1 Thin"), version14 ? 2 : 0);
    EXPECT_EQ(has("BorderAroundCell O2 Thin"), 2);
    // Row 4 is bordered on one sheet only, because just the Z list of case 2 has a second load;
    // row 5 has none on either.
    EXPECT_EQ(has("BorderAroundCell O4 Hairline"), 1);
    EXPECT_EQ(has("BorderAroundCell O5 Hairline"), 0);
    // The shown case's sheet is selected last.
    const auto lastSelect = std::find_if(sheet.calls.rbegin(), sheet.calls.rend(), [](const std::string& c) {
      return c.rfind("SelectWorksheet", 0) == 0;
    });
    EXPECT_EQ(*lastSelect, "SelectWorksheet 1");
    // A second copy while the sheet is open is refused.
    model->NaarExcelClick();
    EXPECT_EQ(ui.events.back().textNo, 4398);
  }
}

TEST_F(PointLoadsWindowTest, ThePasteReadsEverySheetAndClampsTheShownCasesBeams) {
  // Five beams.
  Job j = Frame({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
                {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, 2);
  // The distance 0.125 has no column on the sheet, so the paste cannot read it back and has to
  // keep it from the job.
  Put(j, 1, 1, {Load(1, 0.5, 1, false, 0.125), Load(2, 0.5, 1)});
  Open(std::move(j));
  model->NaarExcelClick();
  // The copy leaves sheet 1 selected, so this refers to the live map.
  auto& one = sheet.Sheet(1);
  one[{3, 2}] = 7.0;  // X block: beam 7 in the shown case
  one[{3, 3}] = 0.5;
  one[{3, 4}] = 2.0;
  one[{3, 5}] = std::string(" yes");
  // A missing beam number ends the block, so Y comes back with one load although the other cells
  // of row 4 are still filled.
  one.erase({4, 7});  // Y block: its second row's beam cell emptied
  auto& two = sheet.Sheet(2);
  two[{3, 12}] = 7.0;  // Z block of case 2
  two[{3, 13}] = 0.5;
  two[{3, 14}] = 1.0;
  ui.events.clear();
  model->VanExcelClick();
  // One warning for the beam of the shown case and one closing message; beam 7 in case 2 gives
  // none.
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].text,
            "You did enter a beam with a larger number than allowed (<= 5). The number of the beam is taken to be equal: 5");
  EXPECT_EQ(ui.events[1].textNo, 4391);
  EXPECT_EQ(List(1, 0)[0], Load(5, 0.5, 2, true));
  EXPECT_EQ(Count(1, 1), 1);
  EXPECT_EQ(List(1, 1)[0].ShearCentreDistance, 0.125);  // kept
  // Beam 7 is clamped to 5 in the shown case but kept in case 2, where OK then refuses it because
  // the frame has five beams.
  EXPECT_EQ(List(2, 2)[0], Load(7, 0.5, 1));
  EXPECT_EQ(Cell(0, 4, 2), "     5");
  EXPECT_FALSE(model->Ok());
  EXPECT_EQ(LastText(), "For base load case 2 in Z-direction. Place of point load at position no.  1 has to be smaller "
                        "than the length of the beam.");

  // A text in a value cell of sheet 2: 4400 and the job unchanged.
  const Job before = job;
  sheet.Sheet(2)[{3, 13}] = std::string("half");
  // Sheet 1 now holds a valid change that would empty X. The job staying equal shows that nothing
  // of it is applied when sheet 2 fails.
  sheet.Sheet(1).erase({3, 2});
  model->VanExcelClick();
  EXPECT_EQ(ui.events.back().textNo, 4400);
  EXPECT_EQ(job, before);

  // No sheet open.
  sheet.CloseByUser();
  model->VanExcelClick();
  EXPECT_EQ(ui.events.back().text, "Not be able to copy data, because worksheet of spreadsheet is not open");
}

TEST_F(PointLoadsWindowTest, AnEmptyYBlockLeavesYEmpty) {
  Job j = Frame3(1);
  Put(j, 1, 1, {Load(1, 1, 1), Load(2, 1, 1)});
  Open(std::move(j));
  model->NaarExcelClick();
  auto& one = sheet.Sheet(1);
  for (int r = 3; r <= 4; ++r)
    for (int c = 6; c <= 10; ++c) one.erase({r, c});
  model->VanExcelClick();
  // An empty block clears the list; it does not mean that the old loads stay.
  EXPECT_EQ(Count(1, 1), 0);
  EXPECT_EQ(model->Grid(1).RowCount(), 3);
  EXPECT_EQ(Cell(1, 4, 2), "");
}

class PointLoadGeneratorTest : public PointLoadsWindowTest {
 protected:
  // Seven beams, one unit each.
  void OpenSeven() {
    Job j = Frame({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, 2);
    Put(j, 1, 0, {Load(1, 0.1, 1), Load(2, 0.2, 2), Load(3, 0.3, 3)});
    Open(std::move(j));
    // The generator is tied to the window just opened, so it is made anew with each one. As a
    // member of the derived fixture it is also destroyed before that window.
    gen = std::make_unique<PointLoadGenerator3D>(job, ui, *model);
  }
  bool Generate(const std::string& start, const std::string& first, const std::string& last,
                const std::string& global = "") {
    // The order is start position, first beam, last beam, place, force and global text. Place 0.5
    // is halfway along any of these beams.
    gen->box = {start, first, last, "0.5", "-2", global};
    return gen->Generate();
  }
  std::unique_ptr<PointLoadGenerator3D> gen;
};

TEST_F(PointLoadGeneratorTest, AppendsOrInsertsOneLoadPerBeam) {
  OpenSeven();
  // The default is one past the three loads present, which means append.
  EXPECT_EQ(gen->DefaultStart(), "  4");
  ASSERT_TRUE(Generate("  4", "5", "7"));
  ASSERT_EQ(Count(1, 0), 6);
  EXPECT_EQ(List(1, 0)[3], Load(5, 0.5, -2));
  EXPECT_EQ(List(1, 0)[5], Load(7, 0.5, -2));
  // The sixth load stands in row 7, so the grid was refilled after the generation.
  EXPECT_EQ(Cell(0, 4, 7), "     7");
  EXPECT_EQ(model->CountText(), "  6");
  EXPECT_EQ(ui.events.back().textNo, 1230);

  // Start 2 inserts there and moves the loads from 2 on down.
  ASSERT_TRUE(Generate("2", "6", "6"));
  // One load for beam 6 is added at position 2, which makes seven and shifts the old second load
  // to the third place.
  ASSERT_EQ(Count(1, 0), 7);
  EXPECT_EQ(List(1, 0)[0], Load(1, 0.1, 1));
  EXPECT_EQ(List(1, 0)[1], Load(6, 0.5, -2));
  EXPECT_EQ(List(1, 0)[2], Load(2, 0.2, 2));
  EXPECT_FALSE(model->CheckPointLoads().has_value());
}

TEST_F(PointLoadGeneratorTest, TheGlobalBox) {
  struct Case {
    std::string text;
    bool global;
  };
  // Both "Yes" and "j" are accepted here under one language, whereas the grids take the letter of
  // the current language.
  for (const Case& k : {Case{"", false}, Case{"n", false}, Case{"Yes", true}, Case{"j", true}}) {
    OpenSeven();
    ASSERT_TRUE(Generate("4", "1", "1", k.text));
    EXPECT_EQ(List(1, 0)[3].Global, k.global) << k.text;
  }
}

TEST_F(PointLoadGeneratorTest, RefusedInputChangesNothing) {
  OpenSeven();
  const Job before = job;
  ui.events.clear();
  // Start 0 and a first beam beyond the last are two faults, and both are reported in one run.
  EXPECT_FALSE(Generate("0", "3", "2"));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{948, 953}));
  EXPECT_FALSE(Generate("1", "8", "9"));
  EXPECT_EQ(ui.events.back().text, "The LAST beam has to be smaller or equal to: 7");
  ui.events.clear();
  // With three loads the start may be 1 to 4; 5 would leave a gap in the list.
  EXPECT_FALSE(Generate("5", "1", "2"));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9471});
  EXPECT_EQ(ui.events.back().text, "The generation must start from a position smaller or equal to: 4");
  EXPECT_EQ(job, before);
}

TEST_F(PointLoadGeneratorTest, LabelsAndCaseFollowTheWindow) {
  OpenSeven();
  // Set after the generator was made: the labels are worked out when asked for and not kept from
  // its creation.
  job.UnitSystem = TUnitSystem{true, 4};
  EXPECT_EQ(gen->XpLabel(), "Xp [mm]");
  EXPECT_EQ(gen->FpLabel(), "Fp [N]");
  model->ChangeCase(1);
  model->ChangeDirection(2);
  EXPECT_EQ(gen->CaseLabel(), "  2");
  EXPECT_EQ(gen->DirectionTitle(), "Z-direction");
  // The list of case 2 in Z is empty, so position 1 is the one allowed start, and beams 2 and 3
  // give two loads. The X list of case 1 keeps its three.
  ASSERT_TRUE(Generate("1", "2", "3"));
  EXPECT_EQ(Count(2, 2), 2);
  EXPECT_EQ(Count(1, 0), 3);
}

}  // namespace
}  // namespace quorv::loads3d_test::point_loads_window_3d_test
