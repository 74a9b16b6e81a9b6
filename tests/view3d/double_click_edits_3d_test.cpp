// The edits of a double click on the 3D picture without a window: support
// and hinge removal at recorded screen positions, the node window's move and
// delete, and the value window's texts and write, each taken back by the
// Cancel journal where it makes no Undo entry.
#include <gtest/gtest.h>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "view3d/click_input_3d.h"
#include "view3d/double_click_edits_3d.h"

namespace quorv::double_click_edits_3d_test {
namespace {

// Five nodes on the X axis, beams 1-2 and 4-5, one base case; every node has
// a distinct support and nodal load so that a shift of the per-node data shows.
Job FiveNodesTwoBeams() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 5;
  // The tables are sized from the counts, so NodeCount must be set before this call and the rows
  // written only after it; the same holds for BeamCount and BaseCaseCount further down.
  SetNodeArrayLengths(job);
  for (int n = 1; n <= 5; ++n) job.NodeCoords[static_cast<std::size_t>(n - 1)] = {1.0 * n, 0.0, 0.0};
  job.BeamCount = 2;
  SetBeamArrayLengths(job);
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {4, 5};
  job.BaseCaseCount = 1;
  SetCaseArrayLengths(job);
  for (int n = 1; n <= 5; ++n) {
    // Supports are indexed by the node number itself, while coordinates and loads start at 0: node
    // 4 has support row 4, coordinate row 3 and its FX at 6 * 3 = 18.
    job.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
    job.NodalLoads[0][static_cast<std::size_t>(6 * (n - 1))] = 10.0 * n;  // FX = 10 n
  }
  job.NodeSupports[4] = {0, 0, 0, 0, 0, 0};  // node 4 fixed
  return job;
}

// Screen positions: node n at (100 n, 200).
TScreenPoints3D ScreenOf(const Job& job) {
  TScreenPoints3D p;
  // Node n is stored at index n, so the table needs at least NodeCount + 1 entries; index 0 stands
  // for no node and is not filled here.
  p.Resize(static_cast<std::size_t>(6 * job.NodeCount + 1));
  for (int n = 1; n <= job.NodeCount; ++n) {
    p.X[static_cast<std::size_t>(n)] = 100 * n;
    p.Y[static_cast<std::size_t>(n)] = 200;
  }
  return p;
}

// The moment text joins force and length with a dot, the distributed text with a slash. In SI the
// length alternates m, mm and the force changes after number 2; in US units the length runs in,
// ft, yd and the force changes after number 3.
TEST(UnitTexts3D, FollowTheUnitSystem) {
  struct Case {
    bool si;
    int no;
    const char *length, *force, *moment, *distributed;
  } cases[] = {
      {true, 1, "[m]", "[kN]", "[kN.m]", "[kN/m]"},    {true, 2, "[mm]", "[kN]", "[kN.mm]", "[kN/mm]"},
      {true, 3, "[m]", "[N]", "[N.m]", "[N/m]"},       {true, 4, "[mm]", "[N]", "[N.mm]", "[N/mm]"},
      {false, 1, "[in]", "[lb]", "[lb.in]", "[lb/in]"}, {false, 2, "[ft]", "[lb]", "[lb.ft]", "[lb/ft]"},
      {false, 3, "[yd]", "[lb]", "[lb.yd]", "[lb/yd]"}, {false, 4, "[in]", "[cwt]", "[cwt.in]", "[cwt/in]"},
      {false, 5, "[ft]", "[cwt]", "[cwt.ft]", "[cwt/ft]"}, {false, 6, "[yd]", "[cwt]", "[cwt.yd]", "[cwt/yd]"},
  };
  for (const Case& c : cases) {
    const UnitTexts3D u = UnitTextsOf3D({c.si, static_cast<std::uint8_t>(c.no)});
    EXPECT_EQ(u.Length, c.length) << c.si << c.no;
    EXPECT_EQ(u.Force, c.force) << c.si << c.no;
    EXPECT_EQ(u.Moment, c.moment) << c.si << c.no;
    EXPECT_EQ(u.Distributed, c.distributed) << c.si << c.no;
  }
}

TEST(DoubleClickRemoval3D, SupportOfTheFirstNodeWithinTheRadiusIsFreedWithAnUndoEntry) {
  Job job = FiveNodesTwoBeams();
  EditHistory3D history;
  ResetUndoHistory3D(history, job);
  const TScreenPoints3D points = ScreenOf(job);
  // The click is 50 px from both node 2 and node 3, far outside the radius of 4, and 0 is the
  // answer for no node.
  EXPECT_EQ(RemoveSupportAt3D(job, points, 250, 200, 4, history), 0);  // between nodes: nothing
  // The distance to node 4 is sqrt(2^2 + 1^2) = 2.24 px, inside the radius, and the answer is the
  // node number, not a 0-based index.
  ASSERT_EQ(RemoveSupportAt3D(job, points, 402, 201, 4, history), 4);
  for (double v : job.NodeSupports[4]) EXPECT_EQ(v, FreeMarker);
  // Exactly one entry also shows that the missed click before it recorded nothing.
  ASSERT_EQ(history.SupportEdits.size(), 1u);
  EXPECT_EQ(history.SupportEdits[0].Node, 4);
  // The entry keeps the row as it was before the edit; without these six values an undo could not
  // bring the fixed support back.
  EXPECT_EQ(history.SupportEdits[0].Before, (std::array<double, 6>{0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(history.UndoEnabled);
}

TEST(DoubleClickRemoval3D, HingeAtTheNearerEndOnlyAndTakenBackByCancel) {
  Job job = FiveNodesTwoBeams();
  // The two ends get different codes so that a change at the wrong end would show.
  job.BeamHingeCodes3D[1] = {'1', '2'};
  const TScreenPoints3D points = ScreenOf(job);
  // Beam 2 runs from (400, 200) to (500, 200): s = 100, h = 50.
  struct Case {
    int x;
    // With beam 2 starting at x = 400, a click at 449 lies 49 px along it and changes the first
    // code. At 450 the distance equals the half length of 50, and the tie goes to the second end.
    TBeamHingeCodes3D expected;
  } cases[] = {{449, {'V', '2'}}, {450, {'1', 'V'}}, {480, {'1', 'V'}}};
  for (const Case& c : cases) {
    Job edited = job;
    CancelJournal3D journal;
    // The answer is the 0-based beam index, so beam 2 gives 1 and a miss has to be -1, because 0
    // is a valid beam.
    ASSERT_EQ(RemoveHingeAt3D(edited, points, c.x, 201, journal), 1) << c.x;
    EXPECT_EQ(edited.BeamHingeCodes3D[1], c.expected) << c.x;
    EXPECT_EQ(CancelJournalChanges3D(journal, edited), 1);
    // Comparing the whole job also catches a side effect outside the hinge codes.
    EXPECT_EQ(edited, job);
  }
  CancelJournal3D journal;
  Job edited = job;
  EXPECT_EQ(RemoveHingeAt3D(edited, points, 450, 230, journal), -1);  // off the beam
  EXPECT_EQ(edited, job);
}

TEST(NodeWindow3D, DeletingAFreeNodeMovesEveryPerNodeDatumAndRenumbersBeams) {
  Job job = FiveNodesTwoBeams();
  CancelJournal3D journal;
  // The coordinate texts may be empty because the delete flag is set. Node 3 can go since neither
  // beam 1-2 nor beam 4-5 uses it.
  ASSERT_EQ(ApplyNodeWindow3D(job, 3, true, "", "", "", journal), NodeWindowResult3D::Deleted);
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
  // Beam 4-5 must follow its nodes down to 3-4; with the old numbers it would name node 5, which
  // no longer exists.
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{3, 4}));
  // Old node 4 (fixed, FX 40) is the new node 3.
  EXPECT_EQ(job.NodeCoords[2][0], 4.0);
  EXPECT_EQ(job.NodeSupports[3], (std::array<double, 6>{0, 0, 0, 0, 0, 0}));
  // Row 4 held the fixed support before the deletion and must now hold the free row of old node 5.
  EXPECT_EQ(job.NodeSupports[4][0], FreeMarker);
  // Index 12 is FX of new node 3, and index 18, which held 40 before, now holds the 50 of old node
  // 5.
  EXPECT_EQ(job.NodalLoads[0][12], 40.0);
  EXPECT_EQ(job.NodalLoads[0][18], 50.0);
}

TEST(NodeWindow3D, RefusalsLeaveTheJobAsItWas) {
  const Job original = FiveNodesTwoBeams();
  struct Case {
    int node;
    // Node 4 is an end of beam 2; 6 lies just past the five nodes and 0 is below the first number.
    NodeWindowResult3D expected;
  } cases[] = {{4, NodeWindowResult3D::UsedByBeam}, {6, NodeWindowResult3D::NodeGone},
               {0, NodeWindowResult3D::NodeGone}};
  for (const Case& c : cases) {
    Job job = original;
    CancelJournal3D journal;
    EXPECT_EQ(ApplyNodeWindow3D(job, c.node, true, "", "", "", journal), c.expected) << c.node;
    // Moving node 4 would succeed, as only its deletion is refused, so that case tries the missing
    // node 6 instead.
    EXPECT_EQ(ApplyNodeWindow3D(job, c.node == 4 ? 6 : c.node, false, "1", "2", "3", journal),
              NodeWindowResult3D::NodeGone);
    EXPECT_EQ(job, original) << c.node;
  }
}

TEST(NodeWindow3D, CoordinatesByTheNumberRuleAndTakenBackByCancel) {
  const Job original = FiveNodesTwoBeams();
  Job job = original;
  CancelJournal3D journal;
  ASSERT_EQ(ApplyNodeWindow3D(job, 5, false, " 7.250", "inf", "abc", journal), NodeWindowResult3D::Moved);
  EXPECT_EQ(job.NodeCoords[4], (std::array<double, 3>{7.25, 0.0, 0.0}));
  // Text that is no finite number writes 0 instead of keeping the old value: X goes from 7.25 to 0
  // here.
  ASSERT_EQ(ApplyNodeWindow3D(job, 5, false, "1e999", "nan", "-2", journal), NodeWindowResult3D::Moved);
  EXPECT_EQ(job.NodeCoords[4], (std::array<double, 3>{0.0, 0.0, -2.0}));
  // Both moves are journaled separately. Cancel has to bring X back to the original 5, not to the
  // 7.25 in between.
  EXPECT_EQ(CancelJournalChanges3D(journal, job), 2);
  EXPECT_EQ(job, original);
}

TEST(ValueWindow3D, EditTakesTheNumberCharactersOfTheHint) {
  // The padding and the axes note are dropped while the sign stays; the next case shows that an
  // exponent with its own sign is kept too.
  EXPECT_EQ(ValueFromHint3D("   -2.500 (local)"), "-2.500");
  EXPECT_EQ(ValueFromHint3D(" 1.250E+01"), "1.250E+01");
  EXPECT_EQ(ValueFromHint3D(""), "");
}

TEST(ValueWindow3D, NodalMomentAboutYOfNode4) {
  ScopedLanguage english{2};
  Job job = FiveNodesTwoBeams();
  job.BaseCaseCount = 2;
  // The second call gives the added base case its own load row, which the write to NodalLoads[1]
  // below needs.
  SetCaseArrayLengths(job);
  ValueTarget3D t;
  t.Kind = ValueKind3D::Nodal;
  // The index is 6 * (node - 1) + component, so 22 gives node 22 / 6 + 1 = 4 and component 22 % 6
  // = 4; components 3 to 5 are the moments.
  t.Index = 6 * 3 + 4;  // node 4, moment about Y
  t.DirectionLetter = 'y';
  for (auto [si, no, unit] : {std::tuple{true, 1, "[kN.m]"}, std::tuple{true, 4, "[N.mm]"}}) {
    job.UnitSystem = {si, static_cast<std::uint8_t>(no)};
    const ValueWindowTexts3D w = ValueWindowTextsOf3D(job, t, false, "  12.000");
    ASSERT_TRUE(w.Valid);
    EXPECT_EQ(w.Caption, Text(3349));
    EXPECT_EQ(w.Label1, Text(3354) + unit);
    EXPECT_EQ(w.LabelEffect1, Text(1603));
    EXPECT_EQ(w.Label5, "4");
    EXPECT_EQ(w.Edit1, "12.000");
  }
  // The write goes to the job's load case, whatever tab the window opened on.
  job.LoadCaseIndex = 1;
  CancelJournal3D journal;
  ASSERT_EQ(WriteValue3D(job, t, "-3.5", journal), ValueWrite3D::Written);
  EXPECT_EQ(job.NodalLoads[1][22], -3.5);
  // The same component of the first case must stay untouched.
  EXPECT_EQ(job.NodalLoads[0][22], 0.0);
  EXPECT_EQ(CancelJournalChanges3D(journal, job), 1);
  EXPECT_EQ(job.NodalLoads[1][22], 0.0);
  // A node removed meanwhile: nothing written outside the rows.
  t.Index = 6 * 7;
  EXPECT_FALSE(ValueWindowTextsOf3D(job, t, false, "").Valid);
  EXPECT_EQ(WriteValue3D(job, t, "1", journal), ValueWrite3D::ItemGone);
}

TEST(ValueWindow3D, DistributedValueAtJInUsFeet) {
  ScopedLanguage english{2};
  Job job = FiveNodesTwoBeams();
  job.UnitSystem = {false, 2};
  job.DistLoads3D.resize(1, 3);
  job.DistLoads3D.LoadZ[0][1] = {-1.0, -2.0};
  ValueTarget3D t;
  t.Kind = ValueKind3D::Distributed;
  t.Index = job.BeamCount + 1;  // the J end of beam 2
  t.Direction = 2;
  t.DirectionLetter = 'Z';
  t.EndLetter = 'J';
  const ValueWindowTexts3D w = ValueWindowTextsOf3D(job, t, true, " -2.000");
  ASSERT_TRUE(w.Valid);
  EXPECT_EQ(w.Label1, Text(3359) + "[lb/ft]" + Text(3361));
  EXPECT_EQ(w.Label2, Text(3363));
  EXPECT_EQ(w.Label5, "2");
  CancelJournal3D journal;
  ASSERT_EQ(WriteValue3D(job, t, "-4.25", journal), ValueWrite3D::Written);
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][1], (TVerdeeldeStaafBel3D::Pair{-1.0, -4.25}));
  // Directions 0 to 2 name one axis each. With 3 there is no single value to write to, so the
  // write is refused and -4.25 stays.
  t.Direction = 3;
  EXPECT_EQ(WriteValue3D(job, t, "9", journal), ValueWrite3D::AllDirections);
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][1][1], -4.25);
}

TEST(ValueWindow3D, PointLoadRecordOfTheShownCaseAndDirection) {
  ScopedLanguage english{2};
  Job job = FiveNodesTwoBeams();
  job.PointLoads3D.resize(1);
  // The first field of a record is its direction and the third its value. Index 1 picks the second
  // record, whose direction 1 and value 3.0 match the target and the hint.
  job.PointLoads3D[0][1] = {TPuntBel3D{2, 0.5, 7.0, 0.0, true}, TPuntBel3D{1, 0.25, 3.0, 0.0, false}};
  ValueTarget3D t;
  t.Kind = ValueKind3D::Point;
  t.Index = 1;
  t.Direction = 1;
  const ValueWindowTexts3D w = ValueWindowTextsOf3D(job, t, false, " 3.000");
  ASSERT_TRUE(w.Valid);
  EXPECT_EQ(w.Label1, Text(3351) + "[kN]");
  EXPECT_EQ(w.Label2, Text(3364));
  EXPECT_EQ(w.Label5, "1");
  CancelJournal3D journal;
  ASSERT_EQ(WriteValue3D(job, t, "5", journal), ValueWrite3D::Written);
  EXPECT_EQ(job.PointLoads3D[0][1][1].FP, 5.0);
  t.Direction = 3;
  const Job before = job;
  EXPECT_EQ(WriteValue3D(job, t, "8", journal), ValueWrite3D::AllDirections);
  EXPECT_EQ(job, before);
  t.Direction = 1;
  // The two records have indices 0 and 1, so 2 is the first index past them.
  t.Index = 2;
  EXPECT_EQ(WriteValue3D(job, t, "8", journal), ValueWrite3D::ItemGone);
}

}  // namespace
}  // namespace quorv::double_click_edits_3d_test
