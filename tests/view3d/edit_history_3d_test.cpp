// Undo, Redo, Delete and Cancel of the 3D window's graphical edits on the
// job: the counters and button states of each kind, the values entries give
// back, whole beams and nodes taken away and put back, and Cancel taking
// back exactly this window's edits.
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/building_frames_3d.h"
#include "model/crossing_beams.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/node_edits.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/click_input_3d.h"
#include "view3d/cursor_picks_3d.h"
#include "view3d/edit_history_3d.h"

namespace quorv::edit_history_3d_test {
namespace {

// Converts the signed counts and numbers of the job to a container index. The argument must not be
// negative: -1 would turn into a huge index.
std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

// Stands in for the window and counts the refreshes asked for, so a test can tell a step that
// changed something from one that found nothing to do. For point loads it keeps the count passed
// with each call, in order.
struct RefreshCounts : HistoryActions3D {
  int paints = 0, zoomResets = 0, hidden = 0, nodes = 0, beams = 0, supports = 0, hinges = 0;
  int nodal = 0, dist = 0, arbitrary = 0, temp = 0;
  std::vector<int> pointCounts;
  void Paint() override { ++paints; }
  void ResetZoomAndRepaint() override { ++zoomResets; }
  void HideUndoButton() override { ++hidden; }
  void NodesChanged() override { ++nodes; }
  void BeamsChanged() override { ++beams; }
  void SupportsChanged() override { ++supports; }
  void HingesChanged() override { ++hinges; }
  void NodalLoadsChanged() override { ++nodal; }
  void DistLoadsChanged() override { ++dist; }
  void PointLoadsChanged(std::int32_t count) override { pointCounts.push_back(count); }
  void ArbitraryLoadsChanged() override { ++arbitrary; }
  void TempLoadsChanged() override { ++temp; }
};

// A row of `beams` beams along X (node k at x = k - 1), `cases` base cases,
// every load array sized, beam k described "k" with area k.
Job RowFrame(int beams, int cases = 1, int looseNodes = 0) {
  FrameBuilder3D f(cases);
  // A row of n beams has n + 1 nodes, and the loose nodes are numbered after them. With 8 beams
  // and 7 loose nodes the row takes nodes 1 to 9, and node 16 lies at (6.5, 3).
  for (int k = 0; k <= beams; ++k) f.Node(k, 0, 0);
  for (int k = 0; k < looseNodes; ++k) f.Node(k + 0.5, 3, 0);
  for (int k = 1; k <= beams; ++k) f.Beam(k, k + 1, TSection3D{2.1e8, 8.1e7, 0.01 * k});
  Job job = f.Build();
  // Both flags are set ahead of the length calls; the tests below write to the temperature and
  // arbitrary loads without sizing them first.
  job.TempLoadsEntered3D = job.ArbitraryLoadsEntered3D = true;
  SetCaseArrayLengths(job);
  SetBeamArrayLengths(job);
  for (int k = 1; k <= beams; ++k) job.BeamProps.Descriptions[At(k - 1)] = std::to_string(k);
  for (auto& p : job.BeamPlotState3D) p.Visible = true;
  // Brings the calculation supports and the nodal load count in line with the data. The tests
  // compare whole jobs, so a starting job that was out of step here could differ from a restored
  // one.
  SyncCalcSupports(job);
  RecountNodalLoads(job);
  return job;
}

// The window's history round a job, with the click that edits it: the
// picture maps X, Y to 100 + 50 X, 400 - 50 Y.
struct HistoryDesk {
  Job job;
  ProgramState state;
  View3DState view;
  RecordingUserInterface ui;
  CrossingSearchHost crossings;
  ClickActions3D clickActions;
  PerBeamLink3D perBeam;
  CursorHits3D hits;
  InputFlags3D flags;
  LineState3D line;
  Selection3D selection;
  EditHistory3D history;
  RefreshCounts actions;
  ModeButtons3D buttons;
  ClickControls3D controls;
  std::string caption;
  double value = 0.0;
  std::int32_t caseIndex = 0, direction = 0;

  explicit HistoryDesk(const Job& j) : job(j) {
    state.PlotKind = PlotGeometry;
    // Starts as saved, so a test can see an Undo or Redo clear the flag, and Cancel set it again.
    state.JobSaved = true;
    controls.Width = 600;
    controls.Height = 500;
    ResetUndoHistory3D(history, job);
  }
  HistoryContext3D Context() {
    // Made anew for each button press, so a change of mode, case or direction between two presses
    // is taken in.
    return {job, state, view, ui, history, selection, actions, buttons, caseIndex, direction};
  }
  void Undo() {
    HistoryContext3D c = Context();
    UndoButtonClick3D(c);
  }
  void Redo() {
    HistoryContext3D c = Context();
    RedoButtonClick3D(c);
  }
  bool Delete() {
    HistoryContext3D c = Context();
    return DeleteSelection3D(c);
  }
  void Only(bool ModeButtons3D::*button) {
    // Clears the other modes first, because the active button decides which history Undo and Redo
    // work on. The clicks read the copy in controls, so both have to agree.
    buttons = {};
    buttons.*button = true;
    controls.buttons = buttons;
  }
  void OnlyLoadKind(int kind) {
    // Index 0 is distributed, 1 point and 3 arbitrary. The copy in controls is left as it was,
    // since the tests use this before Undo and Redo and not before a click.
    buttons = {};
    buttons.BeamLoads = true;
    buttons.LoadKinds[At(kind)] = true;
  }

  // A node on a lattice point, as the click puts it in.
  int PlaceNode(double x, double y, double z) {
    const int n = job.NodeCount + 1;
    SetNodeCount(job, n, n - 1);
    job.NodeCoords[At(n - 1)] = {x, y, z};
    // Supports are indexed by the node number itself, coordinates by the number less one. For node
    // 4 these are places 4 and 3.
    job.NodeSupports[At(n)].fill(FreeMarker);
    SyncCalcSupports(job);
    // Recorded last, when coordinates and supports are in place, so that the history sees the
    // finished node.
    RecordNodeUndo3D(history, job, n);
    return n;
  }
  // A click at model point (x, y) after the move that finds what lies there.
  void ClickModel(double x, double y) {
    // Screen points are indexed by node number, hence the extra place. They are worked out afresh
    // for each click, as earlier edits may have added nodes; a node at (6.5, 3) lands on pixel
    // (425, 250).
    state.Plot3D.ScreenPoints3D.Resize(At(job.NodeCount) + 1);
    for (int n = 1; n <= job.NodeCount; ++n) {
      const auto& c = job.NodeCoords[At(n - 1)];
      state.Plot3D.ScreenPoints3D.X[At(n)] = static_cast<int>(std::lround(100 + 50 * c[0]));
      state.Plot3D.ScreenPoints3D.Y[At(n)] = static_cast<int>(std::lround(400 - 50 * c[1]));
    }
    MoveInput3D in;
    in.job = &job;
    in.plot = &state.Plot3D;
    in.buttons = controls.buttons;
    in.view.PlotKind = state.PlotKind;
    in.WindowPainted = true;
    in.Width = controls.Width;
    in.Height = controls.Height;
    in.SnapRadius = controls.SnapRadius;
    // Snapping is off so that the point is taken where the test puts it and not moved to a lattice
    // point.
    in.Snap.Enabled = false;
    flags.TwoNodesPresent = job.NodeCount >= 2;
    in.X = static_cast<int>(std::lround(100 + 50 * x));
    in.Y = static_cast<int>(std::lround(400 - 50 * y));
    // The move has to come before the click: it fills the hits and flags with what lies under the
    // cursor, and the click works from those records.
    CursorMove3D(in, hits, flags);
    ClickContext3D context{job, state, view, ui, crossings, clickActions, perBeam};
    ClickRecords3D records{hits, flags, line, selection, history, caption, value};
    PictureClick3D(controls, context, records);
  }
  // A beam drawn between two points on nodes or beams.
  void DrawBeam(double x1, double y1, double x2, double y2) {
    Only(&ModeButtons3D::Beams);
    // The first click sets the start of the beam and the second its end. Either point may lie on a
    // beam instead of a node, which splits that beam and adds a node.
    ClickModel(x1, y1);
    ClickModel(x2, y2);
  }
  void Cancel(bool openingSaved, std::uint64_t openingPrint) {
    CancelWindowEdits3D(history, job, state, openingSaved, openingPrint);
  }
};

TEST(EditHistoryNodes3D, TwoLatticeNodesUndoneAndRedone) {
  HistoryDesk d(RowFrame(2));
  d.Only(&ModeButtons3D::Lattice);
  const Job opening = d.job;
  d.PlaceNode(0, 3, 0);
  d.PlaceNode(1, 3, 0);
  const Job placed = d.job;
  d.Undo();
  EXPECT_EQ(d.job.NodeCount, 4);
  EXPECT_TRUE(d.history.UndoEnabled);
  EXPECT_TRUE(d.history.RedoEnabled);
  d.Undo();
  EXPECT_EQ(d.job, opening);  // the floor, with every per-node array as it was
  // For nodes the button stays on when the floor is reached. It goes off with the next press,
  // which finds nothing to take back and leaves the job as it is.
  EXPECT_TRUE(d.history.UndoEnabled);
  d.Undo();
  EXPECT_EQ(d.job, opening);
  EXPECT_FALSE(d.history.UndoEnabled);
  d.Redo();
  EXPECT_TRUE(d.history.RedoEnabled);
  d.Redo();
  EXPECT_EQ(d.job, placed);
  EXPECT_FALSE(d.history.RedoEnabled);
  EXPECT_TRUE(d.history.UndoEnabled);
  d.Redo();  // at the top: nothing
  EXPECT_EQ(d.job, placed);
  // Two Undo and two Redo steps moved a node. The presses at the floor and at the top changed
  // nothing and asked for no refresh.
  EXPECT_EQ(d.actions.nodes, 4);
  EXPECT_FALSE(d.state.JobSaved);
}

TEST(EditHistoryNodes3D, NodeCarryingABeamIsNotTakenAway) {
  HistoryDesk d(RowFrame(2));
  d.Only(&ModeButtons3D::Lattice);
  d.PlaceNode(1, 3, 0);
  // The beam runs from node 1 to the node just placed, node 4. Taking that node away would leave
  // the beam with an end that does not exist.
  d.DrawBeam(0, 0, 1, 3);
  ASSERT_EQ(d.job.BeamCount, 3);
  d.Only(&ModeButtons3D::Lattice);
  const Job before = d.job;
  d.Undo();
  EXPECT_EQ(d.job, before);
  ASSERT_EQ(d.ui.events.size(), 1u);
  EXPECT_EQ(d.ui.events[0].textNo, 9712);
  // The refused step must not lower the top either; node 4 is still in the job and still has to
  // count as part of the history.
  EXPECT_EQ(d.history.NodeHistoryTop, 4);
}

TEST(EditHistoryBeams3D, DrawnBeamUndoneDisablesUndoAtOnce) {
  HistoryDesk d(RowFrame(2, 1, 1));
  const Job opening = d.job;
  d.DrawBeam(0, 0, 0.5, 3);
  ASSERT_EQ(d.job.BeamCount, 3);
  const Job drawn = d.job;
  d.Undo();
  EXPECT_EQ(d.job, opening);
  // Unlike the node mode, the beam mode turns the button off with the step that reaches the floor,
  // so the further Undo below has nothing to do.
  EXPECT_FALSE(d.history.UndoEnabled);
  EXPECT_TRUE(d.history.RedoEnabled);
  d.Undo();
  EXPECT_EQ(d.job, opening);
  d.Redo();
  EXPECT_EQ(d.job, drawn);
  EXPECT_FALSE(d.history.RedoEnabled);
  EXPECT_TRUE(d.history.UndoEnabled);
}

TEST(EditHistoryBeams3D, SplitOfALoadedBeamRejoinedByUndo) {
  HistoryDesk d(RowFrame(8, 1, 7));  // loose node 16 at (6.5, 3)
  Job& j = d.job;
  j.DistLoads3D.LoadZ[0][6] = {2.0, 4.0};
  // The load lies at 0.8 along beam 7, past the split at 0.5, and the distributed load runs from 2
  // to 4. Rejoining must restore position and end values exactly, as the job is compared whole.
  j.PointLoads3D[0][2].push_back({7, 0.8, -5.0, 0.0, false});
  j.PointLoadCounts3D[0][2] = 1;
  const Job opening = d.job;
  d.DrawBeam(6.5, 0, 6.5, 3);  // from the middle of beam 7
  // Eight beams become ten, one from the split and one drawn; node 17 is the new one at the split
  // point.
  ASSERT_EQ(j.BeamCount, 10);
  ASSERT_EQ(j.NodeCount, 17);
  const Job after = d.job;
  // The first Undo removes the drawn beam. The second joins the two halves again and takes the
  // split node with them, so the order is the reverse of the drawing.
  d.Undo();
  EXPECT_EQ(j.BeamCount, 9);
  d.Undo();
  EXPECT_EQ(j, opening);
  EXPECT_FALSE(d.history.UndoEnabled);
  d.Redo();
  d.Redo();
  EXPECT_EQ(j, after);
}

TEST(EditHistoryValues3D, UndoGivesBackWhatTheEditReplaced) {
  HistoryDesk d(RowFrame(3, 2));
  Job& j = d.job;
  // A pinned support placed on a fixed node: Undo gives the fixed node back.
  j.NodeSupports[2].fill(0.0);
  const auto fixed = j.NodeSupports[2];
  j.NodeSupports[2] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};
  // The record is made after the write and is handed the old value, because the job no longer
  // holds it. Supports are named by node number here, whereas the hinge record below takes the
  // zero-based beam index.
  RecordSupportUndo3D(d.history, j, 2, fixed);
  d.Only(&ModeButtons3D::Supports);
  d.Undo();
  EXPECT_EQ(j.NodeSupports[2], fixed);
  EXPECT_FALSE(d.history.UndoEnabled);
  d.Redo();
  EXPECT_EQ(j.NodeSupports[2], (std::array<double, 6>{0, 0, 0, FreeMarker, FreeMarker, FreeMarker}));

  // Hinge '3' at I entered elsewhere, then '7' at I by a click: Undo gives '3'.
  j.BeamHingeCodes3D[1] = {'3', 'V'};
  const TBeamHingeCodes3D three = j.BeamHingeCodes3D[1];
  j.BeamHingeCodes3D[1].CodeI = '7';
  RecordHingeUndo3D(d.history, j, 1, three);
  d.Only(&ModeButtons3D::Hinges);
  d.Undo();
  EXPECT_EQ(j.BeamHingeCodes3D[1], three);

  // One nodal component set to 10, then 20, in case 2.
  d.Only(&ModeButtons3D::NodalLoads);
  d.caseIndex = 1;
  const std::size_t fz = 6 * 2 + 2;  // force Z of node 3
  j.NodalLoads[1][fz] = 1.5;
  // Each entry starts from the value the one before it left: 1.5 to 10, then 10 to 20. Two Undo
  // steps therefore pass through 10 before they reach 1.5.
  for (double v : {10.0, 20.0}) {
    const double was = j.NodalLoads[1][fz];
    j.NodalLoads[1][fz] = v;
    RecordNodalLoadEditUndo3D(d.history.Loads, 1, {3, 2, was, v});
  }
  d.Undo();
  EXPECT_EQ(j.NodalLoads[1][fz], 10.0);
  EXPECT_TRUE(d.history.UndoEnabled);
  d.Undo();
  EXPECT_EQ(j.NodalLoads[1][fz], 1.5);
  EXPECT_FALSE(d.history.UndoEnabled);
  d.Redo();
  EXPECT_EQ(j.NodalLoads[1][fz], 10.0);
  d.Redo();
  EXPECT_EQ(j.NodalLoads[1][fz], 20.0);
  EXPECT_FALSE(d.history.RedoEnabled);
  // One refresh for each of the two Undo and two Redo steps.
  EXPECT_EQ(d.actions.nodal, 4);
  EXPECT_EQ(j.NodalLoads[0], RowFrame(3, 2).NodalLoads[0]);  // the other case untouched
}

TEST(EditHistoryValues3D, DistributedEditAfterUndoIsTheOneUndoneNext) {
  HistoryDesk d(RowFrame(3));
  Job& j = d.job;
  d.OnlyLoadKind(0);
  d.direction = 1;
  const bool global3 = j.DistLoads3D.Global[0][2];
  auto edit = [&](int beam, double v) {
    const std::size_t b = At(beam - 1);
    // Built before the load is written, so its first half still holds the old pair and global
    // flag. Both belong to the entry, since the edit changes both.
    DistLoadEdit3D e{beam, {j.DistLoads3D.LoadY[0][b], j.DistLoads3D.Global[0][b]}, {{v, v}, true}};
    j.DistLoads3D.LoadY[0][b] = {v, v};
    j.DistLoads3D.Global[0][b] = true;
    RecordDistLoadUndo3D(d.history.Loads, 0, 1, e);
  };
  edit(1, 1.0);  // e1
  edit(2, 2.0);  // e2
  edit(3, 3.0);  // e3
  d.Undo();
  d.Undo();
  EXPECT_TRUE(d.history.RedoEnabled);
  // Two Undo steps left e1 alone in force. A new edit takes the place after it and drops e2 and
  // e3, so the next Undo takes back e4 and beam 3 returns to 0, not to 3.
  edit(3, 4.0);  // e4 on beam 3 again
  d.Undo();
  EXPECT_EQ(j.DistLoads3D.LoadY[0][2], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  EXPECT_EQ(j.DistLoads3D.Global[0][2], global3);
  EXPECT_EQ(j.DistLoads3D.LoadY[0][0], (TVerdeeldeStaafBel3D::Pair{1.0, 1.0}));  // e1 in force
  EXPECT_EQ(j.DistLoads3D.LoadY[0][1], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  // The direction "all" reaches no slot.
  d.direction = 3;
  const Job before = j;
  d.Undo();
  d.Redo();
  EXPECT_EQ(j, before);
}

TEST(EditHistoryValues3D, PointLoadRecordsFollowTheirListPositions) {
  HistoryDesk d(RowFrame(6, 2));
  Job& j = d.job;
  auto& y2 = j.PointLoads3D[1][1];
  y2 = {{2, 1.0, 3.0, 0.0, false}};
  j.PointLoadCounts3D[1][1] = 1;
  // Done again after the first record is in the list, so its count of 1 becomes the base. Undo
  // must not go below this and remove a load that was there at the start.
  ResetUndoHistory3D(d.history, j);
  d.OnlyLoadKind(1);
  d.caseIndex = 1;
  d.direction = 1;
  // Added in Y of case 2 (appended), then the existing record edited.
  const TPuntBel3D added{5, 2.5, -4.0, 0.0, true};
  y2.push_back(added);
  j.PointLoadCounts3D[1][1] = 2;
  // An empty old value marks an addition at list position 1; the record after it gives the old
  // load of position 0 and so marks a change in place.
  RecordPointLoadUndo3D(d.history.Loads, 1, 1, {1, std::nullopt, added});
  const TPuntBel3D old = y2[0];
  y2[0].FP = 7.0;
  RecordPointLoadUndo3D(d.history.Loads, 1, 1, {0, old, y2[0]});
  d.Undo();
  EXPECT_EQ(y2[0], old);
  d.Undo();
  EXPECT_EQ(j.PointLoadCounts3D[1][1], d.history.Loads.PointLoadUndoBase[1 * 3 + 1]);
  ASSERT_EQ(y2.size(), 1u);
  // The list still has two records once the edit is taken back and one once the addition is, so
  // each call reports the count after its step.
  EXPECT_EQ(d.actions.pointCounts, (std::vector<int>{2, 1}));
  d.Redo();
  ASSERT_EQ(j.PointLoadCounts3D[1][1], 2);
  EXPECT_EQ(y2[1], added);
  // A list shortened elsewhere: the entry no longer fits and changes nothing.
  y2.resize(1);
  j.PointLoadCounts3D[1][1] = 1;
  const Job before = j;
  // The entry in force is the addition at position 1, but the list has one record left, at
  // position 0. Undo has to check this before it removes anything.
  d.Undo();
  EXPECT_EQ(j, before);
}

TEST(EditHistoryButtons3D, LoadModesAtCaseAndDirection) {
  EditHistory3D h;
  Job job = RowFrame(2, 2);
  ResetUndoHistory3D(h, job);
  ModeButtons3D b;
  // Without a load mode there is no answer at all, which differs from the pair of two false values
  // that a load mode with an empty history gives.
  EXPECT_FALSE(LoadUndoButtons3D(h, b, 0, 0).has_value());
  b.NodalLoads = true;
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 0), (std::pair{false, false}));
  RecordNodalLoadEditUndo3D(h.Loads, 1, {1, 0, 0.0, 1.0});
  RecordNodalLoadEditUndo3D(h.Loads, 1, {1, 0, 1.0, 2.0});
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 0), (std::pair{true, false}));
  // The level is set by hand in place of an Undo. With two entries, level 1 leaves one step each
  // way, and level 0 leaves Redo alone.
  h.Loads.Nodal[1].Level = 1;
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 0), (std::pair{true, true}));
  h.Loads.Nodal[1].Level = 0;
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 0), (std::pair{false, true}));
  EXPECT_EQ(LoadUndoButtons3D(h, b, 0, 0), (std::pair{false, false}));
  b = {};
  b.LoadKinds[3] = true;  // arbitrary, at case * 3 + direction
  RecordArbitraryLoadUndo3D(h.Loads, 1, 2, {1, {}, {}});
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 2), (std::pair{true, false}));
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 1), (std::pair{false, false}));
  // Direction 3 gives 1 * 3 + 3 = 6, and case 5 lies beyond the two cases. Both have to report no
  // steps without reading outside the slots.
  EXPECT_EQ(LoadUndoButtons3D(h, b, 1, 3), (std::pair{false, false}));
  EXPECT_EQ(LoadUndoButtons3D(h, b, 5, 0), (std::pair{false, false}));
}

TEST(EditHistoryDelete3D, SelectedBeamsGoWithAllTheirDataAndComeBackInPlace) {
  HistoryDesk d(RowFrame(8, 2));
  Job& j = d.job;
  // Every beam gets values made from its own number, so data that stays behind or moves to the
  // wrong beam after the renumbering can be seen.
  for (int b = 1; b <= 8; ++b) {
    j.DistLoads3D.LoadZ[1][At(b - 1)] = {double(b), double(b)};
    j.Buckling2D.BucklingRatioIn[At(b - 1)] = 0.1 * b;
    j.TempLoads3D[0][At(b - 1)] = {double(b), 0.0, 0.0, 1.0};
  }
  // Beams 3 and 7 lose their loads with the Delete. Beam 6 keeps its load under a lower number, 6
  // - 2 = 4, as beams 3 and 5 below it go.
  j.PointLoads3D[0][0] = {{6, 0.5, 1.0, 0.0, false}, {3, 0.2, 2.0, 0.0, false}, {7, 0.4, 3.0, 0.0, true}};
  j.PointLoadCounts3D[0][0] = 3;
  j.SpringBeams.Beams = {5, 2};
  j.SpringBeams.Moduli = {{0, 10, 20}, {0, 30, 40}};
  j.SpringBeamCount = 2;
  j.SpringBeamsPresent = true;
  // Beams 3 and 5 drop out of this range, 2 keeps its number and 8 becomes 5, which gives the
  // range 2, 5 checked below.
  d.state.Display.OutputBeamRange = {2, 3, 5, 8};
  const Job opening = j;
  const TBereik range = d.state.Display.OutputBeamRange;
  d.Only(&ModeButtons3D::Beams);
  // The selection is not in ascending order, and the count says how many entries are valid; the
  // trailing 0 is not a beam.
  d.selection.SelectedBeams3D = {3, 7, 5, 0};
  d.selection.SelectedBeamCount3D = 3;
  ASSERT_TRUE(d.Delete());
  ASSERT_EQ(j.BeamCount, 5);
  for (std::size_t b = 0; b < 5; ++b) {
    const int was = std::array{1, 2, 4, 6, 8}[b];
    EXPECT_EQ(j.BeamProps.Descriptions[b], std::to_string(was));
    EXPECT_EQ(j.DistLoads3D.LoadZ[1][b][0], was);
    EXPECT_DOUBLE_EQ(j.Buckling2D.BucklingRatioIn[b], 0.1 * was);
  }
  ASSERT_EQ(j.PointLoadCounts3D[0][0], 1);
  EXPECT_EQ(j.PointLoads3D[0][0][0].Beam, 4);  // beam 6 is beam 4 now
  EXPECT_EQ(j.SpringBeamCount, 1);
  EXPECT_EQ(d.state.Display.OutputBeamRange, (TBereik{2, 5}));
  // The Delete is filed as three beams waiting above the count: floor 5, top 8. Redo thus brings
  // deleted beams back, and Undo has nothing below it.
  EXPECT_EQ(d.history.BeamUndoFloor, 5);
  EXPECT_EQ(d.history.BeamHistoryTop, 8);
  EXPECT_FALSE(d.history.UndoEnabled);
  EXPECT_TRUE(d.history.RedoEnabled);
  EXPECT_EQ(d.actions.hidden, 1);
  EXPECT_EQ(d.selection.SelectedBeams3D[0], 3);  // the selection names the deleted beams
  // Undo cannot reach below the Delete.
  d.Undo();
  EXPECT_EQ(j.BeamCount, 5);
  // One beam returns per step, beginning with the lowest number. Beam 3 goes back to its old place
  // and the beams behind it move up again.
  d.Redo();
  ASSERT_EQ(j.BeamCount, 6);
  EXPECT_EQ(j.BeamProps.Descriptions[2], "3");
  d.Redo();
  d.Redo();
  EXPECT_EQ(j, opening);
  EXPECT_EQ(d.state.Display.OutputBeamRange, range);
  EXPECT_FALSE(d.history.RedoEnabled);
}

TEST(EditHistoryDelete3D, LooseNodesGoAndComeBackWithTheirData) {
  FrameBuilder3D f;
  for (int k = 1; k <= 8; ++k) f.Node(k, 0.5 * k, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  // The beams use nodes 1, 2, 3, 5, 7 and 8, which leaves 4 and 6 loose. Node 6 still carries a
  // support and a load, so these have to go and return with it.
  f.Beam(5, 7);
  f.Beam(7, 8);
  f.Support(6, {0, 0, 0, FreeMarker, FreeMarker, FreeMarker});
  f.NodalLoad(1, 6, {1, 2, 3, 0, 0, 0});
  Job built = f.Build();
  SetCaseArrayLengths(built);
  SyncCalcSupports(built);
  RecountNodalLoads(built);
  // Springs on nodes 6, 2 and 4, in that order: the two that go come back
  // to their places in the list, the later one first.
  built.SpringNodeCount = 3;
  built.SpringNodes.resize(3);
  built.SpringNodes.Nodes = {0, 6, 2, 4};
  for (std::size_t k = 1; k <= 3; ++k) {
    built.SpringNodes.Constants[k][1] = 100.0 * static_cast<double>(k);
    built.SpringNodes.LimitsX[k] = {static_cast<double>(k), -static_cast<double>(k)};
  }
  built.SpringNodes.PlasticStateY[3] = true;
  HistoryDesk d(built);
  Job& j = d.job;
  const Job opening = j;
  d.Only(&ModeButtons3D::Lattice);
  d.selection.SelectedNodes3D = {6, 4, 0};
  d.selection.SelectedNodeCount3D = 2;
  ASSERT_TRUE(d.Delete());
  ASSERT_EQ(j.NodeCount, 6);
  const auto& ends = j.BeamNodes[2];
  // The ends of beam 3 are checked by their coordinates, as the node numbers shift: wherever old
  // nodes 5 and 7 went, the beam has to point to them.
  EXPECT_EQ(j.NodeCoords[At(ends[0] - 1)], opening.NodeCoords[4]);
  EXPECT_EQ(j.NodeCoords[At(ends[1] - 1)], opening.NodeCoords[6]);
  EXPECT_EQ(d.history.NodeUndoFloor, 6);
  EXPECT_EQ(j.SpringNodeCount, 1);
  d.Redo();
  EXPECT_EQ(j.NodeCount, 7);
  EXPECT_EQ(j.NodeCoords[3], opening.NodeCoords[3]);  // node 4 first
  ASSERT_EQ(j.SpringNodeCount, 2);
  // The list is now 2, 4, so the spring of node 4 is second but keeps its own constant of 300. The
  // next Redo puts node 6 in front and gives 6, 2, 4 again.
  EXPECT_EQ(j.SpringNodes.Nodes[2], 4);
  EXPECT_EQ(j.SpringNodes.Constants[2][1], 300.0);
  d.Redo();
  EXPECT_EQ(j.SpringNodes, opening.SpringNodes);
  EXPECT_EQ(j, opening);
  EXPECT_EQ(d.selection.SelectedNodeCount3D, 0);
  // Nothing selected: nothing to delete.
  EXPECT_FALSE(d.Delete());
  // Deleted again and cancelled: the journal puts them back the same way.
  d.selection.SelectedNodes3D = {4, 6};
  d.selection.SelectedNodeCount3D = 2;
  ASSERT_TRUE(d.Delete());
  ASSERT_EQ(j.SpringNodeCount, 1);
  CancelJournalChanges3D(d.history.Journal, j);
  EXPECT_EQ(j, opening);
}

TEST(EditHistoryCancel3D, TakesBackTheWindowsOwnEditsOnly) {
  HistoryDesk d(RowFrame(8, 2, 7));
  Job& j = d.job;
  const Job opening = j;
  // Taken before the first edit. Cancel is given this value along with the saved flag, which lets
  // it decide whether the job is back to what it was at the opening.
  const std::uint64_t print = JobFingerprint3D(j);
  // Node, split beam, support, hinge, nodal load, one edit per beam-load kind.
  d.Only(&ModeButtons3D::Lattice);
  d.PlaceNode(3, 4, 0);
  d.DrawBeam(6.5, 0, 6.5, 3);
  const auto before = j.NodeSupports[3];
  j.NodeSupports[3].fill(0.0);
  RecordSupportUndo3D(d.history, j, 3, before);
  const TBeamHingeCodes3D codes = j.BeamHingeCodes3D[0];
  j.BeamHingeCodes3D[0].CodeJ = '7';
  RecordHingeUndo3D(d.history, j, 0, codes);
  j.NodalLoads[0][6] = 5.0;
  RecordNodalLoadEditUndo3D(d.history.Loads, 0, {2, 0, 0.0, 5.0});
  j.DistLoads3D.LoadX[1][2] = {1.0, 2.0};
  RecordDistLoadUndo3D(d.history.Loads, 1, 0, {3, {{0.0, 0.0}, j.DistLoads3D.Global[1][2]}, {{1.0, 2.0}, j.DistLoads3D.Global[1][2]}});
  const TPuntBel3D p{4, 0.5, 2.0, 0.0, false};
  j.PointLoads3D[0][2].push_back(p);
  j.PointLoadCounts3D[0][2] = 1;
  RecordPointLoadUndo3D(d.history.Loads, 0, 2, {0, std::nullopt, p});
  const WilStaafBelTypN3D a0 = j.ArbitraryLoads3D[0].Directions[1][1];
  j.ArbitraryLoads3D[0].Directions[1][1].Points[1] = 3.0;
  RecordArbitraryLoadUndo3D(d.history.Loads, 0, 1, {2, a0, j.ArbitraryLoads3D[0].Directions[1][1]});
  const TTempBel3DValues t0 = j.TempLoads3D[1][4];
  j.TempLoads3D[1][4] = {10.0, 1.0, 0.0, 1.2e-5};
  RecordTempLoadUndo3D(d.history.Loads, 1, {5, t0, j.TempLoads3D[1][4]});
  // A copy the dialogs journal themselves.
  for (int b : {6, 7}) {
    const TTempBel3DValues was = j.TempLoads3D[1][At(b - 1)];
    j.TempLoads3D[1][At(b - 1)] = {10.0, 1.0, 0.0, 1.2e-5};
    // The journal is given a function that finds the value in a job, not a fixed address. The load
    // arrays can be resized between the edit and Cancel, and a plain pointer would then be
    // invalid.
    JournalValue3D(d.history.Journal, [b](Job& job) { return &job.TempLoads3D[1][At(b - 1)]; }, was,
                   j.TempLoads3D[1][At(b - 1)]);
  }
  // Some Undo and Redo steps.
  d.Only(&ModeButtons3D::Beams);
  // The first Undo removes the drawn beam, the second joins the split one, and Redo splits it
  // again. Cancel thus starts from a history that stands halfway.
  d.Undo();
  d.Undo();
  d.Redo();
  d.OnlyLoadKind(2);
  d.caseIndex = 1;
  d.Undo();
  // Cleared by hand so that the true value checked after Cancel can come from Cancel alone.
  d.state.JobSaved = false;

  d.Cancel(true, print);
  EXPECT_EQ(j, opening);
  EXPECT_TRUE(d.state.JobSaved);
  EXPECT_TRUE(d.history.Journal.Entries.empty());
}

TEST(EditHistoryCancel3D, EditsOfOtherWindowsStay) {
  HistoryDesk d(RowFrame(4, 1, 2));
  Job& j = d.job;
  const std::uint64_t print = JobFingerprint3D(j);
  d.Only(&ModeButtons3D::Lattice);
  d.PlaceNode(2, 4, 0);
  const auto free = j.NodeSupports[2];
  j.NodeSupports[2].fill(0.0);
  RecordSupportUndo3D(d.history, j, 2, free);  // then changed in the supports window
  // The support no longer equals what this window wrote, six zeros. Cancel compares the two and
  // leaves the later value, even though it could restore the free node from its own entry.
  j.NodeSupports[2][3] = FreeMarker;
  j.NodeSupports[4] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};  // typed there
  j.DistLoads3D.LoadZ[0][1] = {3.0, 3.0};                              // changed in the load window
  // A new frame with just the three foreign changes added. Node 8, which this window placed, is
  // missing from it and must be gone after Cancel.
  Job expected = RowFrame(4, 1, 2);
  expected.NodeSupports[2] = j.NodeSupports[2];
  expected.NodeSupports[4] = j.NodeSupports[4];
  expected.DistLoads3D.LoadZ[0][1] = {3.0, 3.0};
  SyncCalcSupports(expected);
  d.Cancel(true, print);
  EXPECT_EQ(j, expected);
  // The job was saved at the opening, but with the foreign changes it no longer matches the
  // fingerprint, so it has to remain marked as unsaved.
  EXPECT_FALSE(d.state.JobSaved);
}

}  // namespace
}  // namespace quorv::edit_history_3d_test
