// The modulus ratios of the 3D design list: the refresh from the job, the
// typing with its undo and redo, and the close that raises ratios below 1.
#include <gtest/gtest.h>

#include "model/job.h"
#include "model/localized_texts.h"
#include "sections/design_list_ratio_grid.h"

namespace quorv::design_list_ratio_grid_test {
namespace {

// The entries count from 1, so the property list gets n + 1 slots and slot 0 stays unused. WpWeY
// differs per entry, 1.1 for entry 1 and 1.2 for entry 2, so a value that lands in the wrong row
// shows up in the checks.
Job JobWithEntries(int n) {
  Job job;
  job.DesignOption.DesignListCount = n;
  job.DesignOption.DesignListProps3D.resize(static_cast<std::size_t>(n) + 1);
  for (int e = 1; e <= n; ++e) {
    auto& p = job.DesignOption.DesignListProps3D[static_cast<std::size_t>(e)];
    p.WpWeY = 1.0 + e / 10.0;
    p.WpWeZ = 1.5;
  }
  return job;
}

// The user opens the editor on a cell and types a text.
void Type(DesignListRatioGrid& r, int col, int row, const std::string& text) {
  // The editor is opened on the cell before its text changes, the order in which a user's typing
  // reaches the grid.
  r.Grid().EditorOpened(col, row);
  r.Grid().EditorTextEdited(col, row, text);
}

TEST(RatioGrid, WithoutEntriesTheHeadingsAndOneEmptyRow) {
  Job job;
  DesignListRatioGrid r(job);
  r.FormCreate();
  // Two heading rows come first, so entry e stands in row e + 1 and an empty list still has row 2.
  EXPECT_EQ(r.Grid().RowCount(), 3);
  EXPECT_EQ(r.Grid().Cell(0, 0), Text(352));
  EXPECT_EQ(r.Grid().Cell(2, 1), Text(356));
  EXPECT_EQ(r.Grid().Cell(1, 2), "");
  // Even without entries the list gets its unused slot 0.
  EXPECT_EQ(job.DesignOption.DesignListProps3D.size(), 1u);
}

TEST(RatioGrid, RefreshRaisesStoredRatiosBelowOne) {
  Job job = JobWithEntries(2);
  job.DesignOption.DesignListProps3D[2].WpWeZ = 0.4;
  DesignListRatioGrid r(job);
  r.FormCreate();
  EXPECT_EQ(r.Grid().RowCount(), 4);
  EXPECT_EQ(r.Grid().Cell(0, 3), "   2");
  EXPECT_EQ(r.Grid().Cell(1, 3), " 1.200");
  EXPECT_EQ(r.Grid().Cell(2, 3), " 1.000");
  // The refresh writes the raised ratio back into the job and does not just show it: 0.4 becomes
  // 1.0 in both places.
  EXPECT_EQ(job.DesignOption.DesignListProps3D[2].WpWeZ, 1.0);
}

TEST(RatioGrid, TypedRatioShowsUntilTheCloseRaisesIt) {
  Job job = JobWithEntries(2);
  DesignListRatioGrid r(job);
  r.FormCreate();
  Type(r, 1, 2, "0.8");
  EXPECT_EQ(r.Grid().Cell(1, 2), "0.8");
  // Typing stores at once and unraised, so between typing and close the job can hold a ratio below
  // 1.
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 0.8);
  // A text that is no number keeps the entry's ratio.
  Type(r, 2, 3, "e");
  EXPECT_EQ(job.DesignOption.DesignListProps3D[2].WpWeZ, 1.5);
  // The cell still shows "e" here, so storing the whole grid must also leave the entry at 1.5.
  r.StoreAll();
  EXPECT_EQ(job.DesignOption.DesignListProps3D[2].WpWeZ, 1.5);
  // The close raises the stored 0.8 to 1.0 and also empties the undo history.
  r.FormClose();
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.0);
  EXPECT_FALSE(r.CanUndo());
}

TEST(RatioGrid, UndoAndRedoWriteAndStoreWithoutRecording) {
  Job job = JobWithEntries(3);
  DesignListRatioGrid r(job);
  r.FormCreate();
  Type(r, 1, 2, "1.3");
  Type(r, 1, 2, "1.7");
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.7);
  r.Undo();
  EXPECT_EQ(r.Grid().Cell(1, 2), "1.3");
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.3);
  // Both typings stay in the history after one undo, since the undone one is still needed for the
  // redo.
  EXPECT_EQ(r.Grid().Undo().Size(), 2);  // the write recorded nothing
  r.Redo();
  EXPECT_EQ(r.Grid().Cell(1, 2), "1.7");
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.7);
  EXPECT_FALSE(r.CanRedo());
  // Two steps back pass both typings and reach the text that the refresh wrote, with its leading
  // blank and three decimals.
  r.Undo();
  r.Undo();
  EXPECT_EQ(r.Grid().Cell(1, 2), " 1.100");
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.1);
}

TEST(RatioGrid, RowsAsTheBeamPropertiesWindowReadsAndWritesThem) {
  Job job = JobWithEntries(1);
  DesignListRatioGrid r(job);
  r.FormCreate();
  // With one entry the grid has three rows, so writing row 4 has to lengthen it to five. The empty
  // last ratio then reads as 1.0.
  r.SetRow(4, "   3", " 1.250", "");
  EXPECT_EQ(r.Grid().RowCount(), 5);
  EXPECT_EQ(r.Ratios(4), (std::array<double, 2>{1.25, 1.0}));
  EXPECT_EQ(r.Ratios(2), (std::array<double, 2>{1.1, 1.5}));
}

}  // namespace
}  // namespace quorv::design_list_ratio_grid_test
