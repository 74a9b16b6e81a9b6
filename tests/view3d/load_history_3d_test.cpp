// The slots of the graphical load history: their sizes per case and
// direction, and where a new edit goes after Undo steps.
#include "view3d/load_history_3d.h"

#include "view3d/cancel_journal_3d.h"

#include <gtest/gtest.h>

namespace quorv::load_history_3d_test {
namespace {

Job TwoCases() {
  Job job;
  job.BaseCaseCount = 2;
  job.PointLoads3D.resize(2);
  job.PointLoads3D[1][1].resize(3);
  return job;
}

DistLoadEdit3D Dist(double after) {
  DistLoadEdit3D e;
  e.Beam = 1;
  e.After.Values = {after, after};
  return e;
}

TEST(LoadHistory3D, SlotsPerCaseAndDirectionWithThePointLoadCountsOfTheJob) {
  LoadHistory3D h;
  ResetLoadHistory3D(h, TwoCases());
  EXPECT_EQ(h.Nodal.size(), 2u);
  EXPECT_EQ(h.Temperature.size(), 2u);
  EXPECT_EQ(h.Distributed.size(), 6u);
  EXPECT_EQ(h.Point.size(), 6u);
  EXPECT_EQ(h.Arbitrary.size(), 6u);
  EXPECT_EQ(h.PointLoadUndoBase, (std::vector<std::int32_t>{0, 0, 0, 0, 3, 0}));
  // Outside the cases and directions nothing is stored.
  EXPECT_FALSE(RecordDistLoadUndo3D(h, 2, 0, Dist(1)));
  EXPECT_FALSE(RecordDistLoadUndo3D(h, 0, 3, Dist(1)));
  EXPECT_FALSE(RecordTempLoadUndo3D(h, -1, {}));
  EXPECT_FALSE(RecordNodalLoadEditUndo3D(h, 5, {}));
}

// Three edits, two undone, then a fourth: it replaces the undone two, so the
// next Undo takes back the fourth and leaves the first in force.
TEST(LoadHistory3D, AnEditAfterUndoStepsReplacesTheUndoneEntries) {
  LoadHistory3D h;
  ResetLoadHistory3D(h, TwoCases());
  for (double v : {1.0, 2.0, 3.0}) ASSERT_TRUE(RecordDistLoadUndo3D(h, 1, 2, Dist(v)));
  auto& slot = h.Distributed[1 * 3 + 2];
  EXPECT_EQ(slot.Level, 3);
  EXPECT_EQ(slot.Top, 3);
  slot.Level = 1;  // two Undo steps
  ASSERT_TRUE(RecordDistLoadUndo3D(h, 1, 2, Dist(4)));
  EXPECT_EQ(slot.Level, 2);
  EXPECT_EQ(slot.Top, 2);
  ASSERT_EQ(slot.Entries.size(), 2u);
  EXPECT_EQ(slot.Entries[0].After.Values[0], 1.0);
  EXPECT_EQ(slot.Entries[1].After.Values[0], 4.0);
}

// Nodal loads append at the top and bring the level up to it.
TEST(LoadHistory3D, NodalEditsAppendAtTheTop) {
  LoadHistory3D h;
  ResetLoadHistory3D(h, TwoCases());
  ASSERT_TRUE(RecordNodalLoadEditUndo3D(h, 0, {3, 2, 0.0, 10.0}));
  ASSERT_TRUE(RecordNodalLoadEditUndo3D(h, 0, {3, 2, 10.0, 20.0}));
  auto& slot = h.Nodal[0];
  slot.Level = 1;
  ASSERT_TRUE(RecordNodalLoadEditUndo3D(h, 0, {4, 0, 0.0, 5.0}));
  EXPECT_EQ(slot.Top, 3);
  EXPECT_EQ(slot.Level, 3);
  EXPECT_EQ(slot.Entries.back(), (NodalLoadEdit3D{4, 0, 0.0, 5.0}));
}

// Cancel takes back the window's changes newest first and leaves an item
// another window changed since.
TEST(CancelJournal3D, TakesBackOnlyWhatStillHoldsTheWindowsValue) {
  Job job;
  job.NodeCount = 2;
  job.NodeCoords = {{0, 0, 0}, {1, 0, 0}};
  CancelJournal3D journal;
  auto x = [](int node) {
    return [node](Job& j) -> double* {
      if (node < 1 || static_cast<std::size_t>(node) > j.NodeCoords.size()) return nullptr;
      return &j.NodeCoords[static_cast<std::size_t>(node - 1)][0];
    };
  };
  job.NodeCoords[0][0] = 5;
  JournalValue3D(journal, x(1), 0.0, 5.0);
  job.NodeCoords[0][0] = 6;
  JournalValue3D(journal, x(1), 5.0, 6.0);
  job.NodeCoords[1][0] = 2;
  JournalValue3D(journal, x(2), 1.0, 2.0);
  JournalValue3D(journal, x(9), 1.0, 2.0);  // an item that is gone by Cancel
  job.NodeCoords[1][0] = 3;                 // another window's change
  EXPECT_EQ(CancelJournalChanges3D(journal, job), 2);
  EXPECT_EQ(job.NodeCoords[0][0], 0.0);
  EXPECT_EQ(job.NodeCoords[1][0], 3.0);
  EXPECT_TRUE(journal.Entries.empty());
}

}  // namespace
}  // namespace quorv::load_history_3d_test
