// Copy and paste of a grid through the in-memory spreadsheet link.
#include "grids/grid_spreadsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "jobfile/calc_file_spreadsheet.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::grid_spreadsheet_test {
namespace {

SheetLayout ThreeNodes() {
  SheetLayout layout;
  layout.title = "Nodal coordinates";
  layout.headers = {"Node no.", "X-coord.", "Y-coord."};
  layout.rows = {{1, {0.0, 0.0}}, {2, {1.5, 0.0}}, {3, {1.5, 2.25}}};
  return layout;
}

// Matches a recorded call as a whole string, so spelling and number format count, while order and
// repetition do not.
bool Has(const MemorySpreadsheetLink& link, const std::string& call) {
  return std::find(link.calls.begin(), link.calls.end(), call) != link.calls.end();
}

TEST(GridSpreadsheet, CopyWritesTheSheetLayout) {
  MemorySpreadsheetLink link;
  RecordingUserInterface ui;
  ASSERT_TRUE(CopyGridToSpreadsheet(link, ui, ThreeNodes()));
  EXPECT_EQ(link.calls.front(), "OpenSpreadsheetSheet Nodal coordinates 1");
  EXPECT_EQ(link.sheetNames, (std::vector<std::string>{"Nodal coordinates"}));
  // The value cells are unlocked down to row 65535, not just to row 4, so rows can be added below
  // the copied ones; the headers and the number column stay locked.
  for (const char* call : {
           "SetCellValue A1 \"Node no.\"", "SetCellValue C1 \"Y-coord.\"", "SetCellValue A4 3",
           "SetCellValue B3 1.5", "SetCellValue C4 2.25",
           "SetRangeNumberFormat B2 C65535 ###0.000", "FreezePanesAtCell B2",
           "SetColumnWidth B2 C65535 12", "SetRangeColor A1 C1 255,150,150",
           "SetRangeColor A2 A65535 255,210,210", "SetRangeColor B2 C65535 210,255,210",
           "SetRangeLocked A1 C1 true", "SetRangeLocked A2 A65535 true",
           "SetRangeLocked B2 C65535 false", "BorderAroundCell C1 Thin",
           "BorderAroundCell C4 Hairline"})
    EXPECT_TRUE(Has(link, call)) << call;
  // The data ends in row 4, so row 5 is the first that must stay without a border.
  EXPECT_FALSE(Has(link, "BorderAroundCell A5 Hairline"));
  // Protection has to come last, since a protected sheet would refuse the writes and formats
  // before it.
  EXPECT_EQ(link.calls.back(), "ProtectSheet");
  EXPECT_EQ(link.cursorDepth, 0);
  EXPECT_FALSE(ui.WaitCursorShown());
  EXPECT_TRUE(ui.events.empty());
}

TEST(GridSpreadsheet, CopyRefusesASecondSheetAndReportsAFailingLink) {
  MemorySpreadsheetLink link;
  RecordingUserInterface ui;
  // A link that already holds a sheet is refused before a single call reaches it.
  link.open = true;
  EXPECT_FALSE(CopyGridToSpreadsheet(link, ui, ThreeNodes()));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4398});
  EXPECT_TRUE(link.calls.empty());

  link.open = false;
  // Now the link breaks off partway through the copy; the sheet must be closed again and the wait
  // cursor taken back.
  link.failAfter = 5;
  ui.events.clear();
  EXPECT_FALSE(CopyGridToSpreadsheet(link, ui, ThreeNodes()));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4401});
  EXPECT_FALSE(link.open);
  EXPECT_FALSE(ui.WaitCursorShown());
}

TEST(GridSpreadsheet, TheProgramsLinkCannotOpenASheet) {
  // Where an office program is installed the link opens a sheet.
  if (!SystemOfficeProgram()->Find().empty()) GTEST_SKIP() << "an office program is installed";
  RecordingUserInterface ui;
  EXPECT_FALSE(CopyGridToSpreadsheet(ProgramSpreadsheetLink(), ui, ThreeNodes()));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4407});
  ui.events.clear();
  // No callback is passed, so the paste has to return before it would apply any rows.
  EXPECT_EQ(PasteGridFromSpreadsheet(ProgramSpreadsheetLink(), ui, 2, 2, 100, {}),
            PasteOutcome::NotOpen);
  EXPECT_EQ(ui.events.at(0).text, Text(4392) + Text(4393));
}

TEST(GridSpreadsheet, PasteReadsEveryCellBeforeApplying) {
  // The edit changes the sheet between copy and paste; textNo is the one message the paste must
  // show.
  struct Case {
    const char* name;
    std::function<void(MemorySpreadsheetLink&)> edit;
    PasteOutcome outcome;
    int textNo;
  };
  const Case cases[] = {
      {"three rows", [](MemorySpreadsheetLink&) {}, PasteOutcome::Pasted, 4391},
      {"one row",
       [](MemorySpreadsheetLink& l) {
         // Cells are keyed by row, then column. Clearing B3 and B4 leaves one row although C3 and
         // C4 are still filled, so column B decides the row count.
         l.cells.erase({3, 2});
         l.cells.erase({4, 2});
       },
       PasteOutcome::TooFewRows, 4390},
      {"a text", [](MemorySpreadsheetLink& l) { l.cells[{3, 3}] = std::string("abc"); },
       PasteOutcome::Failed, 4400},
      {"an empty cell", [](MemorySpreadsheetLink& l) { l.cells.erase({3, 3}); },
       PasteOutcome::Failed, 4400},
      {"infinity",
       [](MemorySpreadsheetLink& l) { l.cells[{2, 2}] = std::numeric_limits<double>::infinity(); },
       PasteOutcome::Failed, 4400},
      {"too many rows", [](MemorySpreadsheetLink& l) { l.cells[{40, 2}] = 1.0; },
       PasteOutcome::TooManyRows, 9320},
      {"the sheet fails", [](MemorySpreadsheetLink& l) { l.failAfter = 2; }, PasteOutcome::Failed,
       4400},
  };
  for (const Case& c : cases) {
    MemorySpreadsheetLink link;
    RecordingUserInterface ui;
    ASSERT_TRUE(CopyGridToSpreadsheet(link, ui, ThreeNodes()));
    // Runs after the copy has succeeded, so a failing link here hits only the paste.
    c.edit(link);
    std::vector<std::vector<double>> got;
    const PasteOutcome outcome = PasteGridFromSpreadsheet(
        link, ui, 2, 2, 30, [&](const std::vector<std::vector<double>>& rows) { got = rows; });
    EXPECT_EQ(outcome, c.outcome) << c.name;
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.textNo}) << c.name;
    EXPECT_FALSE(ui.WaitCursorShown()) << c.name;
    // The callback gets either all the rows or is never given any: one bad cell in row 3 must not
    // let row 2 through.
    if (outcome == PasteOutcome::Pasted)
      EXPECT_EQ(got, (std::vector<std::vector<double>>{{0, 0}, {1.5, 0}, {1.5, 2.25}}));
    else
      EXPECT_TRUE(got.empty()) << c.name;
  }
}

}  // namespace
}  // namespace quorv::grid_spreadsheet_test
