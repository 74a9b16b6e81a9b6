// Copying by drag and drop in the 3D window without a window: beam
// properties, beam loads of each kind with the length rule, nodal loads, the
// refusals and the history entries that take each copy back.
#include <gtest/gtest.h>

#include <cmath>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "view3d/cancel_journal_3d.h"
#include "view3d/click_input_3d.h"
#include "view3d/drag_copy_3d.h"

namespace quorv::drag_copy_3d_test {
namespace {

// Six beams along X from their own node pairs; beam b has length lengths[b-1].
Job BeamsOfLengths(const std::vector<double>& lengths, int cases = 2) {
  // The counts go in before the SetNodeArrayLengths and SetBeamArrayLengths calls, and the loop
  // writes to the arrays only after both, as its indexing needs them sized.
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2 * static_cast<int>(lengths.size());
  SetNodeArrayLengths(job);
  job.BeamCount = static_cast<int>(lengths.size());
  SetBeamArrayLengths(job);
  // Node and beam numbers start at 1, array places at 0. With b = 2, beam 3 runs from node 5 to
  // node 6 at y = 4, and no two beams share a node, so a change of one length leaves the others
  // alone.
  for (std::size_t b = 0; b < lengths.size(); ++b) {
    job.NodeCoords[2 * b] = {0.0, 2.0 * b, 0.0};
    job.NodeCoords[2 * b + 1] = {lengths[b], 2.0 * b, 0.0};
    job.BeamNodes[b] = {static_cast<NodeNumber>(2 * b + 1), static_cast<NodeNumber>(2 * b + 2)};
  }
  job.BaseCaseCount = cases;
  SetCaseArrayLengths(job);
  job.DistLoads3D.resize(static_cast<std::size_t>(cases), lengths.size() + 1);
  // Point loads are kept as one list per case and direction, with the counts in a second array of
  // the same shape. A test that fills a list by hand has to set the count too where the code under
  // test reads it.
  job.PointLoads3D.resize(static_cast<std::size_t>(cases));
  job.PointLoadCounts3D.resize(static_cast<std::size_t>(cases));
  return job;
}

struct DragCopy3D : ::testing::Test {
  // Takes the job as it stands for the starting point of the history. The tests therefore fill in
  // their loads first and call this just before the first copy, so that the setup itself leaves no
  // entries.
  void Reset() { ResetUndoHistory3D(history, job); }
  ScopedLanguage english{2};
  Job job;
  EditHistory3D history;
  RecordingUserInterface ui;
};

// Copies the property row of beam 2 to beam 5 with the stress and buckling switches on, then
// checks the description, columns, section code, moduli, stress limits and buckling ratio one by
// one.
TEST_F(DragCopy3D, PropertiesCopyThirteenValuesAndTheDesignData) {
  job = BeamsOfLengths({4, 4, 4, 4, 4});
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.ElasticBucklingCheck = true;
  job.Buckling2D.BucklingRatioIn.assign(5, 0.0);
  job.Buckling2D.BucklingRatioIn[1] = 0.7;
  TStEig& p = job.BeamProps;
  p.Descriptions[1] = "HEA 200";
  // The source columns hold 100, 101, 102 and so on and the target columns -1, so a column that
  // was skipped, or copied from the wrong place, shows up by its value.
  for (int k = 0; k < PropertyColumns3D; ++k) {
    p.PropertyRows[1][static_cast<std::size_t>(k)] = 100.0 + k;
    p.PropertyRows[4][static_cast<std::size_t>(k)] = -1.0;
  }
  job.SectionCode3D[1] = 'F';
  p.Moduli3D[1] = {1, 2, 3, 4, 5};
  p.StressLimits3D[1] = {235.0, 200.0};
  CopyBeamPropertyRow3D(job, 2, 5);
  EXPECT_EQ(p.Descriptions[4], "HEA 200");
  for (int k = 0; k < 13; ++k) EXPECT_EQ(p.PropertyRows[4][static_cast<std::size_t>(k)], 100.0 + k) << k;
  EXPECT_EQ(p.PropertyRows[4][13], -1.0);  // the 14th stays
  EXPECT_EQ(job.SectionCode3D[4], 'F');
  EXPECT_EQ(p.Moduli3D[4], (std::array<double, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(p.StressLimits3D[4], (TStressLimits3D{235.0, 200.0}));
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[4], 0.7);
}

// The rule compares the difference of the two lengths with their sum. The ratio 0.0062 passes and
// 0.024 does not, so the limit lies between them; the distributed and temperature kinds accept the
// same pair of beams that the other two refuse.
TEST_F(DragCopy3D, LengthRuleOnThePointAndArbitraryKindsOnly) {
  job = BeamsOfLengths({4.0, 4.05, 4.2});
  // |4.05 - 4| / 8.05 = 0.0062; |4.2 - 4| / 8.2 = 0.024.
  EXPECT_TRUE(SameBeamLength3D(job, 1, 2, CopyLoadKind3D::Point));
  EXPECT_FALSE(SameBeamLength3D(job, 1, 3, CopyLoadKind3D::Point));
  EXPECT_FALSE(SameBeamLength3D(job, 1, 3, CopyLoadKind3D::Arbitrary));
  EXPECT_TRUE(SameBeamLength3D(job, 1, 3, CopyLoadKind3D::Distributed));
  EXPECT_TRUE(SameBeamLength3D(job, 1, 3, CopyLoadKind3D::Temperature));
  // The eccentric ends count: beam 3 made 0.2 shorter at J is 4.0 long.
  job.EccentricConnections3D = true;
  job.BeamEccentricities[2] = {0, 0, 0, -0.2, 0, 0};
  EXPECT_TRUE(SameBeamLength3D(job, 1, 3, CopyLoadKind3D::Point));
}

TEST_F(DragCopy3D, PointLoadsAppendOnEachCopyUnderTheirOwnDirection) {
  job = BeamsOfLengths({4, 4, 4});
  // The fields are beam, distance, force, shear-centre distance and the global flag. The second
  // record belongs to beam 3 and sits in the same list, so a copy that ignored the beam number
  // would add two records instead of one.
  job.PointLoads3D[0][1] = {TPuntBel3D{1, 1.5, -8.0, 0.3, true}, TPuntBel3D{3, 2.0, 1.0, 0.0, false}};
  job.PointLoadCounts3D[0] = {0, 2, 0};
  Reset();
  const BeamLoadCopy3D copy{CopyLoadKind3D::Point, 0, 0};  // X chosen
  ASSERT_TRUE(CopyBeamLoads3D(job, 1, 2, copy, history, ui));
  // The same copy a second time appends again and does not replace the first result: the list
  // grows from 2 to 3 to 4 records, and records 2 and 3 come out equal.
  ASSERT_TRUE(CopyBeamLoads3D(job, 1, 2, copy, history, ui));
  const auto& list = job.PointLoads3D[0][1];
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2], (TPuntBel3D{2, 1.5, -8.0, 0.0, true}));  // shear-centre distance 0
  EXPECT_EQ(list[3], list[2]);
  EXPECT_EQ(job.PointLoadCounts3D[0][1], 4);
  // Filed in Y, where the loads went, not in the X slot.
  EXPECT_EQ(history.Loads.Point[0 * 3 + 0].Level, 0);
  // Slots are numbered case * 3 + direction, so Y of the first case is 0 * 3 + 1 = 1. The slot
  // follows the list the record was found in, although the copy was asked for with direction 0.
  const auto& y = history.Loads.Point[0 * 3 + 1];
  ASSERT_EQ(y.Level, 2);
  // Position is the zero-based place in the list, 2 and 3 behind the two records that were there.
  // An empty Before marks a record that was added, so taking it back means removing it.
  EXPECT_EQ(y.Entries[0].Position, 2);
  EXPECT_FALSE(y.Entries[0].Before.has_value());
  EXPECT_EQ(y.Entries[1].Position, 3);
  EXPECT_TRUE(history.UndoEnabled);
  // A beam without point loads: 4107 and nothing appended.
  EXPECT_FALSE(CopyBeamLoads3D(job, 3, 1, BeamLoadCopy3D{CopyLoadKind3D::Point, 1, 0}, history, ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4107});
}

TEST_F(DragCopy3D, DistributedCopyPushesOneEntryForTheDirectionChosen) {
  job = BeamsOfLengths({4, 6, 8});
  // The source gets loads in Y and Z and the target a Z load of its own, so the test can tell what
  // is copied from what is recorded: both directions move, while the entry covers just the chosen
  // Z.
  job.DistLoads3D.LoadZ[1][0] = {-2.0, -3.0};
  job.DistLoads3D.LoadY[1][0] = {1.0, 0.0};
  job.DistLoads3D.Global[1][0] = true;
  job.DistLoads3D.ShearCentreDistZ[1][0] = 0.1;
  job.DistLoads3D.LoadZ[1][2] = {-9.0, -9.0};
  Reset();
  ASSERT_TRUE(CopyBeamLoads3D(job, 1, 3, {CopyLoadKind3D::Distributed, 1, 2}, history, ui));
  EXPECT_EQ(job.DistLoads3D.LoadZ[1][2], (TVerdeeldeStaafBel3D::Pair{-2.0, -3.0}));
  EXPECT_EQ(job.DistLoads3D.LoadY[1][2], (TVerdeeldeStaafBel3D::Pair{1.0, 0.0}));
  EXPECT_TRUE(job.DistLoads3D.Global[1][2]);
  EXPECT_EQ(job.DistLoads3D.ShearCentreDistZ[1][2], 0.0);  // not copied
  const auto& z = history.Loads.Distributed[1 * 3 + 2];
  ASSERT_EQ(z.Level, 1);
  // Entries carry the beam number, 3 here, whereas the load arrays use the zero-based place 2.
  // Before holds the target's old -9 pair, which Undo needs to put it back.
  EXPECT_EQ(z.Entries[0].Beam, 3);
  EXPECT_EQ(z.Entries[0].Before.Values, (TVerdeeldeStaafBel3D::Pair{-9.0, -9.0}));
  EXPECT_EQ(z.Entries[0].After.Values, (TVerdeeldeStaafBel3D::Pair{-2.0, -3.0}));
  EXPECT_EQ(history.Loads.Distributed[1 * 3 + 1].Level, 0);
  // All directions: copied, no entry.
  ASSERT_TRUE(CopyBeamLoads3D(job, 1, 2, {CopyLoadKind3D::Distributed, 1, 3}, history, ui));
  EXPECT_EQ(job.DistLoads3D.LoadZ[1][1], (TVerdeeldeStaafBel3D::Pair{-2.0, -3.0}));
  EXPECT_EQ(z.Level, 1);
}

TEST_F(DragCopy3D, SourcesWithoutLoadsGiveTheMessageOfTheirKind) {
  job = BeamsOfLengths({4, 4});
  Reset();
  // The distributed kind has a longer message for the first base case, where text 4110 follows
  // 4092. The second row asks for the next case and expects 4092 alone.
  struct Case {
    CopyLoadKind3D kind;
    int caseIndex;
    std::string text;
  } cases[] = {{CopyLoadKind3D::Distributed, 0, Text(4092) + Text(4110)},
               {CopyLoadKind3D::Distributed, 1, Text(4092)},
               {CopyLoadKind3D::Temperature, 0, Text(4094)},
               {CopyLoadKind3D::Arbitrary, 1, Text(4109)}};
  for (const Case& c : cases) {
    // Cleared on each pass, so the count of one below belongs to this refusal and not to the ones
    // before it.
    ui.events.clear();
    EXPECT_FALSE(CopyBeamLoads3D(job, 1, 2, {c.kind, c.caseIndex, 0}, history, ui));
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.events[0].text, c.text);
  }
  // A refused copy must leave no entry behind, otherwise the Undo button would come on with
  // nothing to take back.
  EXPECT_FALSE(history.UndoEnabled);
}

TEST_F(DragCopy3D, TemperatureAndArbitraryCopiesKeepTheirBeforeAndAfter) {
  job = BeamsOfLengths({4, 4});
  // Temperature loads are stored per case and beam, arbitrary loads per case, direction and beam.
  // Both are sized here for two cases and two beams, ahead of the writes that follow.
  job.TempLoads3D.assign(2, std::vector<TTempBel3DValues>(2));
  job.TempLoads3D[0][0] = {20.0, 5.0, 0.0, 1.2e-5};
  job.ArbitraryLoads3D.resize(2);
  for (auto& list : job.ArbitraryLoads3D[0].Directions) list.resize(2);
  job.ArbitraryLoads3D[0].Directions[1][0].Points[1] = -4.0;
  job.ArbitraryLoads3D[0].Directions[1][0].Global = true;
  Reset();
  ASSERT_TRUE(CopyBeamLoads3D(job, 1, 2, {CopyLoadKind3D::Temperature, 0, 0}, history, ui));
  EXPECT_EQ(job.TempLoads3D[0][1], job.TempLoads3D[0][0]);
  ASSERT_EQ(history.Loads.Temperature[0].Level, 1);
  // Beam 2 had no temperature load, so its Before is the default value. The slot is indexed by the
  // case alone, as a temperature load has no direction, unlike the arbitrary slot at 0 * 3 + 1.
  EXPECT_EQ(history.Loads.Temperature[0].Entries[0].Before, TTempBel3DValues{});
  ASSERT_TRUE(CopyBeamLoads3D(job, 1, 2, {CopyLoadKind3D::Arbitrary, 0, 1}, history, ui));
  EXPECT_EQ(job.ArbitraryLoads3D[0].Directions[1][1].Points[1], -4.0);
  EXPECT_TRUE(job.ArbitraryLoads3D[0].Directions[1][1].Global);
  ASSERT_EQ(history.Loads.Arbitrary[0 * 3 + 1].Level, 1);
  EXPECT_EQ(history.Loads.Arbitrary[0 * 3 + 1].Entries[0].After.Points[1], -4.0);
}

TEST_F(DragCopy3D, NodalLoadsOneEntryPerNonZeroComponent) {
  job = BeamsOfLengths({4, 4}, 2);
  // A component sits at 6 * (node - 1) + component in the row of its case: MZ of node 2 is 6 * 1 +
  // 5 = 11, and the six values of node 4 start at 18.
  job.NodalLoads[1][6 * 1 + 0] = 5.0;   // node 2 FX
  job.NodalLoads[1][6 * 1 + 5] = -2.0;  // node 2 MZ
  job.NodalLoads[1][6 * 3 + 2] = 7.0;   // node 4 FZ, overwritten with 0
  Reset();
  EXPECT_TRUE(NodeHasLoads3D(job, 2, 1));
  EXPECT_FALSE(NodeHasLoads3D(job, 2, 0));
  // The job has four nodes, so node 9 lies outside the array. The question has to be answered with
  // false, without reading past the end.
  EXPECT_FALSE(NodeHasLoads3D(job, 9, 1));
  CopyNodalLoads3D(job, 2, 4, 1, history);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(job.NodalLoads[1][static_cast<std::size_t>(18 + k)], job.NodalLoads[1][static_cast<std::size_t>(6 + k)]);
  const auto& slot = history.Loads.Nodal[1];
  // Three values of node 4 change but two entries are filed: 0 to 5, 0 to -2, and nothing for FZ
  // going from 7 to 0, because entries follow the non-zero components of the source.
  ASSERT_EQ(slot.Level, 2);
  EXPECT_EQ(slot.Entries[0], (NodalLoadEdit3D{4, 0, 0.0, 5.0}));
  EXPECT_EQ(slot.Entries[1], (NodalLoadEdit3D{4, 5, 0.0, -2.0}));
}

TEST_F(DragCopy3D, DropCopiesBetweenDifferentExistingItemsAndEndsTheDrag) {
  job = BeamsOfLengths({4.0, 4.05, 4.2});
  job.PointLoads3D[0][2] = {TPuntBel3D{1, 1.0, 3.0, 0.0, false}};
  Reset();
  DropInput3D in;
  in.MultiDragCursor = true;
  in.KindDown = true;
  in.Loads = {CopyLoadKind3D::Point, 0, 2};
  // Beam 2 is near enough in length and gets the load, beam 3 is refused with 4101. The same beam,
  // the -2 that means no beam, and number 7 in a job of three beams are passed over without a
  // message.
  struct Case {
    int source, target;
    bool copied;
    std::vector<int> messages;
  } cases[] = {{1, 2, true, {}}, {1, 3, false, {4101}}, {1, 1, false, {}}, {1, -2, false, {}}, {1, 7, false, {}}};
  for (const Case& c : cases) {
    ui.events.clear();
    CursorHits3D hits;
    hits.DragBeamLoads = true;
    hits.LeftButtonDown3D = true;
    hits.DragSourceBeam = c.source;
    hits.DragTargetBeam = c.target;
    // Read again on each pass because a successful drop lengthens this list; the check is on the
    // growth by one or by nothing.
    const std::size_t before = job.PointLoads3D[0][2].size();
    const DropOutcome3D out = DropCopy3D(job, hits, in, history, ui);
    EXPECT_EQ(out.Copied, c.copied) << c.target;
    EXPECT_EQ(job.PointLoads3D[0][2].size(), before + (c.copied ? 1 : 0)) << c.target;
    EXPECT_EQ(ui.TextNumbers(), c.messages) << c.target;
    // The drag ends whether or not something was copied. If the flags stayed set after a refusal,
    // the next move or release would still count as part of this drag.
    EXPECT_FALSE(hits.DragBeamLoads || hits.LeftButtonDown3D);
    EXPECT_EQ(hits.DragSourceBeam, -2);
  }
  // Without the multi-drag cursor nothing is copied.
  CursorHits3D hits;
  hits.DragBeamLoads = true;
  hits.DragSourceBeam = 1;
  hits.DragTargetBeam = 2;
  in.MultiDragCursor = false;
  EXPECT_FALSE(DropCopy3D(job, hits, in, history, ui).Copied);
  // The distributed kind ignores the lengths (and reports the empty source).
  in.MultiDragCursor = true;
  in.Loads.Kind = CopyLoadKind3D::Distributed;
  job.DistLoads3D.LoadX[0][0] = {1.0, 1.0};
  // The drag is set up again because a drop clears it. Beams 1 and 3 are the pair refused for the
  // point load above, now accepted since the kind is distributed.
  hits.DragBeamLoads = true;
  hits.DragSourceBeam = 1;
  hits.DragTargetBeam = 3;
  EXPECT_TRUE(DropCopy3D(job, hits, in, history, ui).LoadsCopied);
  EXPECT_EQ(job.DistLoads3D.LoadX[0][2], (TVerdeeldeStaafBel3D::Pair{1.0, 1.0}));
  // Nodal loads from a node without them: 4100.
  ui.events.clear();
  // Starts from empty hits, so no beam drag left from the drop before can be taken instead of the
  // nodal one.
  hits = CursorHits3D{};
  hits.DragNodalLoads = true;
  hits.DragSourceNode = 1;
  hits.DragTargetNode = 2;
  EXPECT_FALSE(DropCopy3D(job, hits, in, history, ui).Copied);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4100});
}

// Cancel takes every drop back whole, also what the history keeps no entry
// for (the property row, the other two directions of a distributed or
// arbitrary copy, a zero copied over a nodal value, arrays the copy grew),
// and leaves what another window changed since.
TEST_F(DragCopy3D, CancelTakesEveryDropBack) {
  job = BeamsOfLengths({4, 4, 4});
  job.StressCalculation3D = true;
  job.BeamProps.Descriptions[0] = "HEA 200";
  job.BeamProps.Moduli3D[0] = {1, 2, 3, 4, 5};
  job.BeamProps.PropertyRows[0][3] = 7.0;
  job.DistLoads3D.LoadY[1][0] = {2.0, 3.0};
  job.DistLoads3D.Global[1][0] = true;
  // The source has no Z load, so the copy writes zeros over this 9, 9 pair. Cancel has to bring it
  // back although a drop with direction 3 files no history entry.
  job.DistLoads3D.LoadZ[1][2] = {9.0, 9.0};
  job.ArbitraryLoads3D.resize(2);
  for (auto& list : job.ArbitraryLoads3D[1].Directions) list.resize(3);
  job.ArbitraryLoads3D[1].Directions[1][0].Points[1] = 4.0;
  job.TempLoads3D.assign(2, std::vector<TTempBel3DValues>(3));
  job.TempLoads3D[1][0].GradientY = 5.0;
  job.PointLoads3D[1][1] = {TPuntBel3D{1, 1.0, 3.0, 0.0, false}};
  job.PointLoadCounts3D[1][1] = 1;
  job.NodalLoads[1][0] = 5.0;       // node 1 FX
  job.NodalLoads[1][6 + 1] = 8.0;   // node 2 FY, a zero goes over it
  Reset();
  Job opening = job;
  // The nodal copy makes its case the current one, as a tab click does; the
  // case shown is no edit for Cancel to take back.
  opening.LoadCaseIndex = 1;
  // The pointer to member picks which kind of drag is simulated. Nodal drags take the numbers as
  // nodes, the others as beams, and the case index is 1 for them all.
  auto drop = [&](bool CursorHits3D::*flag, int source, int target, CopyLoadKind3D kind, int direction) {
    CursorHits3D hits;
    hits.*flag = true;
    if (flag == &CursorHits3D::DragNodalLoads) {
      hits.DragSourceNode = source;
      hits.DragTargetNode = target;
    } else {
      hits.DragSourceBeam = source;
      hits.DragTargetBeam = target;
    }
    DropInput3D in;
    in.MultiDragCursor = true;
    in.KindDown = flag == &CursorHits3D::DragBeamLoads;
    in.Loads = {kind, 1, direction};
    return DropCopy3D(job, hits, in, history, ui).Copied;
  };
  EXPECT_TRUE(drop(&CursorHits3D::DragBeamProperties, 1, 3, CopyLoadKind3D::Distributed, 0));
  EXPECT_TRUE(drop(&CursorHits3D::DragBeamLoads, 1, 3, CopyLoadKind3D::Distributed, 3));  // all directions
  EXPECT_TRUE(drop(&CursorHits3D::DragBeamLoads, 1, 3, CopyLoadKind3D::Arbitrary, 0));
  EXPECT_TRUE(drop(&CursorHits3D::DragBeamLoads, 1, 3, CopyLoadKind3D::Temperature, 0));
  EXPECT_TRUE(drop(&CursorHits3D::DragBeamLoads, 1, 3, CopyLoadKind3D::Point, 0));
  EXPECT_TRUE(drop(&CursorHits3D::DragNodalLoads, 1, 2, CopyLoadKind3D::Distributed, 0));
  ASSERT_EQ(job.BeamProps.Descriptions[2], "HEA 200");
  ASSERT_EQ(job.DistLoads3D.LoadZ[1][2], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  ASSERT_EQ(job.NodalLoads[1][6 + 1], 0.0);
  {
    // Cancel is first tried on copies of the job and the journal. The real ones stay as the drops
    // left them, ready for the second run with a change made elsewhere.
    Job copy = job;
    EditHistory3D& h = history;
    CancelJournal3D journal = h.Journal;
    CancelJournalChanges3D(journal, copy);
    EXPECT_EQ(copy, opening);
  }
  // Another window names beam 3 meanwhile: its text stays, the rest goes back.
  job.BeamProps.Descriptions[2] = "typed elsewhere";
  CancelJournalChanges3D(history.Journal, job);
  EXPECT_EQ(job.BeamProps.Descriptions[2], "typed elsewhere");
  // The description that Cancel left alone is set back by hand, so that the whole-job comparison
  // shows whether everything else returned.
  job.BeamProps.Descriptions[2] = opening.BeamProps.Descriptions[2];
  EXPECT_EQ(job, opening);
}

}  // namespace
}  // namespace quorv::drag_copy_3d_test
