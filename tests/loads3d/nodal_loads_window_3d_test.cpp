/*
 * Drives the 3D nodal loads window without a real screen, through links that record what the
 * window asks of the view, the user interface and the spreadsheet. Each window test builds a job,
 * hands it to the fixture's Open, acts through the grid or the window's methods, and then checks
 * the job's load arrays, the grid texts and the recorded calls. The job is shared by reference, so
 * values set directly in it reach the grid only after a refresh or a case switch. The generator
 * and copy dialogs are tested against the same window, and the copy also against a stub owner with
 * three values per node.
 */
#include "loads3d/nodal_loads_window_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "loads2d/nodal_load_copy.h"
#include "loads3d_test_support.h"

namespace quorv::loads3d_test::nodal_loads_window_3d_test {
namespace {

constexpr double Free = 1.1e28;

// Four nodes in a row, two beams, `cases` base cases, every node free.
Job FourNodes(int cases = 3) {
  // Node 4 belongs to neither beam, so loads on it also exercise a node that no beam uses.
  Job job = Frame({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{1, 2}, {2, 3}}, cases);
  for (auto& s : job.NodeSupports) s.fill(Free);
  return job;
}

// The in-memory spreadsheet with one set of cells per worksheet.
class PagedSheet : public TestSheet {
 public:
  // Keyed by worksheet number, then by (row, column). A page comes into being on its first write
  // or read, not when it is selected, so the page count shows which sheets were really used.
  std::map<int, std::map<std::pair<int, int>, SpreadsheetValue>> pages;
  int active = 1;
  void SelectWorksheet(int sheet) override {
    // The base call goes first because it throws when selectFails is set; the active page then
    // stays the one chosen before.
    TestSheet::SelectWorksheet(sheet);
    active = sheet;
  }
  void SetCellValue(int row, int col, const SpreadsheetValue& value) override {
    TestSheet::SetCellValue(row, col, value);
    pages[active][{row, col}] = value;
  }
  // Reads come from the active page alone, and a cell never written gives a default
  // SpreadsheetValue. Using find keeps a read from adding an empty cell to the page.
  SpreadsheetValue GetCellValue(int row, int col) override {
    const auto& page = pages[active];
    const auto it = page.find({row, col});
    return it == page.end() ? SpreadsheetValue{} : it->second;
  }
  bool Called(const std::string& line) const {
    return std::find(calls.begin(), calls.end(), line) != calls.end();
  }
};

class NodalLoads3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage() = LanguageState();
  }
  // The job is moved into the fixture before the window is built on it, so tests must read and
  // change the member job afterwards, not the argument they passed. The grid and loads are ready
  // only after FormCreate.
  NodalLoadsWindow3D& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<NodalLoadsWindow3D>(job, state,
                                                 NodalLoadsLinks3D{ui, items, view, sheet});
    model->FormCreate();
    return *model;
  }
  // Feeds the text one character at a time and carries on from what the grid returns, since the
  // grid may alter the text on the way. An empty text only opens the editor and edits nothing.
  void Type(int col, int row, const std::string& text) {
    InputGrid& g = model->Grid();
    g.EditorOpened(col, row);
    std::string typed;
    for (char c : text) {
      typed.push_back(c);
      typed = g.EditorTextEdited(col, row, typed);
    }
  }
  // Case and node count from 1, k from 0: forces X, Y, Z are 0 to 2 and moments X, Y, Z are 3 to
  // 5. Node 4 with k = 5 gives index 6 * 3 + 5 = 23. The index is not range-checked.
  double Load(int c, int node, int k) const {
    return job.NodalLoads[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(6 * (node - 1) + k)];
  }
  // Writes straight to the job, past the grid and its history, so the grid shows the old text
  // until it is refilled.
  void SetLoad(int c, int node, int k, double v) {
    job.NodalLoads[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(6 * (node - 1) + k)] = v;
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  shell_test::FakeShellWindow items;
  RecordingView view;
  PagedSheet sheet;
  // Declared last so that it is destroyed first, while the job, state and links it was given still
  // exist.
  std::unique_ptr<NodalLoadsWindow3D> model;
};

TEST_F(NodalLoads3DTest, OpeningSizesLoadsAndBuildsTheGrid) {
  Job j = FourNodes(2);
  j.NodalLoads.assign(1, {});  // shorter than the cases and nodes
  j.UnitSystem = {true, 2};
  Open(std::move(j));
  // Two base cases give three rows: opening keeps one more row than there are cases, and each row
  // holds at least 6 * 4 + 1 = 25 values.
  ASSERT_EQ(job.NodalLoads.size(), 3u);
  for (const auto& row : job.NodalLoads) EXPECT_GE(row.size(), 6u * 4 + 1);
  const InputGrid& g = model->Grid();
  // Two header rows plus four nodes, so node n sits in grid row n + 1 and component k in column k
  // + 1.
  EXPECT_EQ(g.RowCount(), 6);
  EXPECT_EQ(g.Cell(0, 1), "    [-]");
  EXPECT_EQ(g.Cell(1, 1), " [kN]");
  EXPECT_EQ(g.Cell(6, 1), " [kN.mm]");
  EXPECT_EQ(g.Cell(0, 5), "      4");
  EXPECT_EQ(g.Cell(3, 2), "    0.000");
  EXPECT_EQ(job.LoadCaseIndex, 0);
  EXPECT_EQ(model->TabTexts(), (std::vector<std::string>{"Load no. 1", "Load no. 2"}));
  EXPECT_EQ(model->Caption(), "Input nodal loads 3D quorvel; (in relation to global system of axes)");
  EXPECT_FALSE(items.ItemEnabled("Knoopbelastingen1"));
  EXPECT_TRUE(model->GenerationEnabled());
}

TEST_F(NodalLoads3DTest, UnitRowsOfEveryUnitSystem) {
  const struct {
    bool si;
    int no;
    const char* force;
    const char* moment;
  } table[] = {{true, 1, " [kN]", " [kN.m]"},    {true, 2, " [kN]", " [kN.mm]"},
               {true, 3, " [N]", " [N.m]"},      {true, 4, " [N]", " [N.mm]"},
               {false, 1, " [lb]", " [lb.in]"},  {false, 2, " [lb]", " [lb.ft]"},
               {false, 3, " [lb]", " [lb.yd]"},  {false, 4, " [cwt]", " [cwt.in]"},
               {false, 5, " [cwt]", " [cwt.ft]"}, {false, 6, " [cwt]", " [cwt.yd]"}};
  for (const auto& row : table) {
    const TUnitSystem u{row.si, static_cast<std::uint8_t>(row.no)};
    EXPECT_EQ(NodalForceUnit3D(u), row.force) << row.si << row.no;
    EXPECT_EQ(NodalMomentUnit3D(u), row.moment) << row.si << row.no;
  }
}

TEST_F(NodalLoads3DTest, NoBaseCaseGetsOneEmptyCase) {
  Job j = FourNodes(1);
  j.BaseCaseCount = 0;
  Open(std::move(j));
  // Opening a job without base cases raises the count to one, so there is always a tab and a load
  // row to edit.
  EXPECT_EQ(job.BaseCaseCount, 1);
  EXPECT_EQ(model->TabTexts().size(), 1u);
  EXPECT_GE(job.NodalLoads[0].size(), 24u);
}

TEST_F(NodalLoads3DTest, EditsWriteTheShownCaseAndUndoStaysInItsCase) {
  Open(FourNodes());
  model->ChooseCase(1);
  Type(2, 3, "12.5");  // case 2, node 2, force Y
  EXPECT_DOUBLE_EQ(Load(2, 2, 1), 12.5);
  EXPECT_DOUBLE_EQ(Load(1, 2, 1), 0.0);
  EXPECT_FALSE(view.Only("Repaint").empty());
  EXPECT_TRUE(model->History().UndoEnabled());

  model->ChooseCase(0);
  EXPECT_EQ(view.Only("Tab").back(), "Tab 0");
  // The edit made in case 2 must not enable Undo here, or pressing it would put a text of case 2
  // into the loads of case 1.
  EXPECT_FALSE(model->History().UndoEnabled());  // nothing recorded in case 1
  EXPECT_FALSE(model->History().RedoEnabled());
  Type(1, 2, "3");
  model->UndoButtonClick();
  EXPECT_DOUBLE_EQ(Load(1, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(Load(2, 2, 1), 12.5);  // case 2 untouched
  model->ChooseCase(1);
  EXPECT_EQ(model->Grid().Cell(2, 3), "   12.500");
}

TEST_F(NodalLoads3DTest, CaseSwitchRecordsNothingAndFollowsTheSheet) {
  Job j = FourNodes();
  Open(std::move(j));
  // Set after opening, so the grid can show 7.000 only if the case switch refills it from the job.
  SetLoad(3, 1, 0, 7.0);
  bool ok = false;
  sheet.OpenSpreadsheetSheet("x", 3, ok, false, ui);
  model->ChooseCase(2);
  EXPECT_EQ(model->Grid().Cell(1, 2), "    7.000");
  EXPECT_TRUE(model->History().Entries().empty());
  EXPECT_EQ(model->CaseLabel(), "  3");
  // Selecting the worksheet now throws. The window must catch that, report text 4400 and still
  // finish the switch to case 1.
  sheet.selectFails = true;
  model->ChooseCase(0);
  EXPECT_EQ(ui.TextNumbers().back(), 4400);
  EXPECT_EQ(job.LoadCaseIndex, 0);  // the switch went on
}

TEST_F(NodalLoads3DTest, DropCopiesTheSixValuesAndEqualWritesTheColumn) {
  Open(FourNodes());
  for (int k = 0; k < 6; ++k) SetLoad(1, 1, k, k + 1.0);
  // SetLoad bypassed the grid, so it is refilled before the drag starts.
  model->RefreshGrid();
  // Column 0 holds the node numbers and is the drag handle; row 2 is node 1.
  ASSERT_TRUE(model->MouseDown(0, 2));
  model->Drop(4);  // node 3
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(Load(1, 3, k), k + 1.0);
  EXPECT_EQ(model->Grid().Cell(6, 4), "    6.000");
  EXPECT_FALSE(model->MouseDown(2, 2));  // a value cell is no drag handle

  const std::size_t repaints = view.Only("Repaint").size();
  // The argument counts components from 1, so 4 is k = 3, where node 1 holds 4.0. Unlike typing,
  // this asks for no repaint of the view and records no history.
  model->Equal(4);  // moment about X of node 1 down the column
  for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(Load(1, n, 3), 4.0);
  EXPECT_EQ(view.Only("Repaint").size(), repaints);
  EXPECT_TRUE(model->History().Entries().empty());
}

TEST_F(NodalLoads3DTest, CancelRestoresEveryCase) {
  Job j = FourNodes();
  // Already at full size for three cases and four nodes. The 9.0 in case 2 tells restoring the
  // opening values apart from merely clearing them.
  j.NodalLoads.assign(4, std::vector<double>(25, 0.0));
  j.NodalLoads[1][0] = 9.0;
  Open(std::move(j));
  // Every case is visited and edited before Cancel, which shows that the restore covers all cases
  // and not just the one on display.
  for (int c = 0; c < 3; ++c) {
    model->ChooseCase(c);
    Type(1, 2, "5");
    Type(6, 5, "1");
  }
  model->Cancel();
  EXPECT_DOUBLE_EQ(Load(1, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(Load(2, 1, 0), 9.0);
  EXPECT_DOUBLE_EQ(Load(3, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(Load(3, 4, 5), 0.0);
}

TEST_F(NodalLoads3DTest, WarningsForLoadsOnSupportedComponents) {
  Job j = FourNodes();
  // Supports are indexed by the node number itself, while the load rows start at 0 for case 1.
  j.NodeSupports[3][1] = 0.0;    // node 3 fixed in Y
  j.NodeSupports[2][3] = 0.01;   // node 2 prescribed rotation about X
  j.NodeSupports[4][2] = 0.0;    // node 4 fixed in Z, but unloaded
  Open(std::move(j));
  // The loads are set for cases 2, 3 and 1 in turn, yet the warnings are expected in case order:
  // 1, 2, 3.
  SetLoad(2, 3, 1, 12.5);
  SetLoad(3, 3, 1, -1.0);
  SetLoad(1, 2, 3, 2.0);
  SetLoad(1, 1, 1, 5.0);  // free: no warning
  // The warnings do not block closing: Ok still returns true, keeps the loads and closes the view.
  ASSERT_TRUE(model->Ok(0));
  std::vector<std::string> texts;
  for (const auto& e : ui.events) texts.push_back(e.text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            "For base load case no. 1 on node 2 a moment around the X axis with a value of "
            "     2.000 has been entered, while it is a fixed node for rotations. The entered "
            "moment will not affect the power distribution in the construction; influence on "
            "support force only..");
  EXPECT_EQ(texts[1],
            "For base load case no. 2 on node 3 a force in Y-direction with a value of     "
            "12.500 has been entered, while it is a fixed node for translations in Y-direction. "
            "The entered force will not affect the power distribution in the construction; "
            "influence on support force only..");
  EXPECT_NE(texts[2].find("case no. 3 on node 3"), std::string::npos);
  EXPECT_DOUBLE_EQ(Load(2, 3, 1), 12.5);  // nothing changed
  EXPECT_TRUE(items.ItemChecked("Knoopbelastingen1"));
  EXPECT_TRUE(items.ItemEnabled("plotKnoopbelastingen1"));
  EXPECT_FALSE(view.open);
}

TEST_F(NodalLoads3DTest, GeneratorWritesTheListedNodesOfTheSelectedCase) {
  Job j = FourNodes(2);
  j.NodeCount = 10;
  SetNodeArrayLengths(j);
  // Resizing to ten nodes comes after FourNodes filled the supports, so all of them are set free
  // again.
  for (auto& s : j.NodeSupports) s.fill(Free);
  Open(std::move(j));
  model->ChooseCase(1);
  NodalGenerator3D gen(job, ui, *model);
  EXPECT_EQ(gen.range, "1-10");
  gen.value = "0";
  EXPECT_FALSE(gen.Generate());
  EXPECT_EQ(ui.TextNumbers().back(), 1192);
  gen.value = "";
  EXPECT_FALSE(gen.Generate());

  gen.value = "2.5";
  gen.kind = 5;
  // Lists and ranges may be mixed in any order. This one covers nodes 2, 3, 4 and 7 to 10, leaving
  // 1, 5 and 6 at zero.
  gen.range = "3,4,7-10,2";
  ASSERT_TRUE(gen.Generate());
  EXPECT_EQ(ui.TextNumbers().back(), 3257);
  for (int n = 1; n <= 10; ++n)
    EXPECT_DOUBLE_EQ(Load(2, n, 5), (n == 1 || n == 5 || n == 6) ? 0.0 : 2.5) << n;
  EXPECT_DOUBLE_EQ(Load(1, 3, 5), 0.0);
  EXPECT_EQ(model->Grid().Cell(6, 4), "    2.500");
  EXPECT_TRUE(model->History().Entries().empty());

  gen.range = "3-12";  // beyond the nodes: the parser refuses, nothing generated
  gen.kind = 0;
  EXPECT_FALSE(gen.Generate());
  // Node 3 lies inside the refused range and is still zero, so the range is checked as a whole
  // before any value is written.
  EXPECT_DOUBLE_EQ(Load(2, 3, 0), 0.0);
}

TEST_F(NodalLoads3DTest, CopyGivesTheSourceValuesAndCancelKeepsThem) {
  Open(FourNodes());
  model->ChooseCase(1);
  Type(1, 3, "1");
  Type(6, 3, "6");  // node 2: Fx 1, Mz 6 in case 2
  NodalLoadCopyModel copy(job, ui, *model);
  EXPECT_EQ(copy.CaseText(), "BASE load no.:    2");
  copy.SourceChanged("2");
  // The targets include source node 2 itself, which must keep its own values.
  copy.targets = "1-4";
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(copy.Copy());
  for (int n = 1; n <= 4; ++n) {
    EXPECT_DOUBLE_EQ(Load(2, n, 0), 1.0) << n;
    EXPECT_DOUBLE_EQ(Load(2, n, 5), 6.0) << n;
    EXPECT_DOUBLE_EQ(Load(1, n, 0), 0.0) << n;
  }
  EXPECT_EQ(ui.TextNumbers().back(), 9168);
  EXPECT_EQ(job.LoadCaseIndex, 0);  // initialised again: the first case
  EXPECT_TRUE(model->History().Entries().empty());
  // The copy initialised the window again, so Cancel now goes back to the state after the copy,
  // not to the one at first opening.
  model->Cancel();
  EXPECT_DOUBLE_EQ(Load(2, 4, 5), 6.0);
}

TEST_F(NodalLoads3DTest, CopyRefusesBadSourcesAndEmptyTargets) {
  Open(FourNodes());
  SetLoad(1, 1, 0, 3.0);
  NodalLoadCopyModel copy(job, ui, *model);
  // Just outside the valid nodes 1 to 4 on either side. The source is refused when entered and
  // again when Copy is pressed.
  for (const char* source : {"0", "5"}) {
    ui.events.clear();
    copy.SourceChanged(source);
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9167}) << source;
    copy.targets = "1-4";
    ui.answers = {Answer::Yes};
    EXPECT_FALSE(copy.Copy()) << source;
    EXPECT_EQ(ui.TextNumbers().back(), 9167);
  }
  EXPECT_NE(ui.events.back().text.find("between 1 and 4"), std::string::npos);
  copy.SourceChanged("1");
  copy.targets = "   ";
  ui.answers = {Answer::Yes};
  EXPECT_FALSE(copy.Copy());
  EXPECT_EQ(ui.TextNumbers().back(), 9166);
  copy.targets = "2";
  ui.answers = {Answer::No};
  EXPECT_FALSE(copy.Copy());
  // Starts at node 2 because node 1 is the source and holds 3.0.
  for (int n = 2; n <= 4; ++n) EXPECT_DOUBLE_EQ(Load(1, n, 0), 0.0);
}

// The 2D window serves the copy through the same interface, three values a node.
class TwoDimensionalOwner : public NodalLoadCopyOwner {
 public:
  std::vector<double> loads = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int done = 0;
  // Returns a reference, so the copy writes directly into loads.
  std::vector<double>& CurrentCaseLoadsForCopy() override { return loads; }
  void CopyDone() override { ++done; }
  int CaseNumber() const override { return 1; }
};

TEST_F(NodalLoads3DTest, TheTwoDimensionalBranchCopiesThreeValues) {
  Job j;
  j.NodeCount = 3;
  TwoDimensionalOwner owner;
  NodalLoadCopyModel copy(j, ui, owner);
  copy.SourceChanged("3");
  copy.targets = "1";
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(copy.Copy());
  // Source node 3 starts at index 3 * (3 - 1) = 6, so 7, 8, 9 land on indexes 0 to 2 of node 1 and
  // the rest stays as it was.
  EXPECT_EQ(owner.loads, (std::vector<double>{7, 8, 9, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(owner.done, 1);
}

TEST_F(NodalLoads3DTest, SpreadsheetCopyAndPasteOfEveryCase) {
  Open(FourNodes());
  SetLoad(1, 1, 0, 1.0);
  SetLoad(2, 2, 4, 2.0);
  SetLoad(3, 4, 5, 3.0);
  model->ChooseCase(1);
  model->CopyToSpreadsheet();
  ASSERT_TRUE(sheet.IsSpreadsheetOpen());
  EXPECT_TRUE(model->PasteEnabled());
  EXPECT_EQ(sheet.active, 2);  // the shown case's sheet
  EXPECT_EQ(sheet.pages.size(), 3u);
  // The sheet has one header row and the node numbers in column 1, so node n is in row n + 1 and
  // component k in column k + 2. Node 4 with k = 5 is cell (5, 7).
  EXPECT_EQ(sheet.pages[3][std::make_pair(5, 7)], SpreadsheetValue(3.0));
  EXPECT_EQ(sheet.pages[2][std::make_pair(3, 6)], SpreadsheetValue(2.0));
  EXPECT_EQ(sheet.pages[1][std::make_pair(5, 1)], SpreadsheetValue(4.0));
  EXPECT_EQ(sheet.pages[1][std::make_pair(1, 1)], SpreadsheetValue(std::string("Node no.")));
  EXPECT_EQ(sheet.pages[1][std::make_pair(1, 7)], SpreadsheetValue(std::string("Moment-Zaxis")));
  for (const char* line :
       {"OpenSpreadsheetSheet Load no.  3", "SetRangeNumberFormat B2 G5 ###0.000",
        "FreezePanesAtCell B2", "SetRangeColor A2 A5 255,210,210", "SetRangeColor A1 G1 255,150,150",
        "SetRangeColor B2 G5 210,255,210", "SetRangeLocked A1 A5 true", "SetRangeLocked B1 G1 true",
        "SetRangeLocked B2 G5 false", "SetColumnWidth B1 G5 14", "BorderAroundCell G1 Thin",
        "BorderAroundCell G5 Hairline", "ProtectSheet"})
    EXPECT_TRUE(sheet.Called(line)) << line;

  // Pasted values reach every case; a text on sheet 2 changes none.
  for (int s = 1; s <= 3; ++s) sheet.pages[s][{2, 2}] = 10.0 * s;
  model->PasteFromSpreadsheet();
  EXPECT_EQ(ui.TextNumbers().back(), 4391);
  for (int c = 1; c <= 3; ++c) EXPECT_DOUBLE_EQ(Load(c, 1, 0), 10.0 * c);
  // Case 2 is still on display, so the grid must show the value from sheet 2.
  EXPECT_EQ(model->Grid().Cell(1, 2), "  20.000");

  sheet.pages[1][std::make_pair(2, 2)] = 99.0;
  sheet.pages[2][std::make_pair(3, 3)] = std::string("abc");
  model->PasteFromSpreadsheet();
  EXPECT_EQ(ui.TextNumbers().back(), 4400);
  // Sheet 1 held a valid 99, but the text on sheet 2 makes the whole paste fail. Case 1 keeps 10,
  // so no case may be written until every sheet has been read.
  EXPECT_DOUBLE_EQ(Load(1, 1, 0), 10.0);
}

}  // namespace
}  // namespace quorv::loads3d_test::nodal_loads_window_3d_test
