// Graphical load input of the 2D load window, driven with image pixels on a
// fixed mapping (10 pixels per metre from the origin): the hit tests, the
// input modes and their menu twins, clicks, the zoom rectangle, the drag
// copies, undo and redo, and the moment and temperature editors.
#include <gtest/gtest.h>

#include "../loads2d/load_window_fakes.h"
#include "host/window_host.h"
#include "loadcases/load_case_services.h"
#include "loads2d/load_grid_window_model.h"
#include "loads2d/point_loads.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "plot_load_fixtures.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/load_editors_2d.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv::plot_test::graphical_load_input_test {
namespace {

// Returns 0 when nothing has been reported, so a test can compare with 0 to assert that no message
// appeared. The editor table further down relies on this after clearing the events.
int LastNo(const RecordingUserInterface& ui) {
  return ui.events.empty() ? 0 : ui.events.back().textNo;
}
std::string LastText(const RecordingUserInterface& ui) {
  return ui.events.empty() ? std::string() : ui.events.back().text;
}

// Shared fixture for the load input tests. The model is declared after the job, state, settings,
// interface, host and sources it is built on, so it is destroyed before them; keep that order when
// adding members.
struct Window {
  explicit Window(Job j, int plotKind = 1) : job(std::move(j)) {
    // The session is reset before the model is built, so that each test starts from the same
    // session state whichever test ran before it.
    ResetLoadResultSession();
    state.PlotKind = plotKind;
    model = std::make_unique<LoadResultWindowModel>(job, state, settings, nullptr, ui, host, sources);
    model->repaint = [this] { ++paints; };
    model->FormCreate();
    model->FormActivate();
    // A pixel is 0.1 m wide at this scale, more than the radius of 0.0625 m, so the pointer has to
    // be on the exact pixel row or column of a horizontal or vertical beam. One pixel beside it
    // already counts as a miss.
    state.Display.NodePickRadius = 0.0625;
    PlotMapping& m = model->Mapping();
    m.PlotClipLeft = m.PlotClipTop = 0;
    m.PlotXMin = m.PlotYMin = 0.0;
    m.PlotScaleX = m.PlotScaleY = 10.0;
    // Stands in for the editors: it records the kind asked for and answers true from kind 5
    // upward. Kinds below 5 answer false, which is how the click test gets the
    // window-not-available text for point loads (kind 4).
    in().openEditor = [this](int kind) {
      opened.push_back(kind);
      return kind >= 5;
    };
  }
  GraphicalLoadInput& in() { return model->Input(); }
  LoadResultControls& c() { return model->Controls(); }
  // The mode has to be on before a kind is chosen. Where the tests show both numbers, the kind is
  // the button number less 10: button 14 gives kind 4 and button 15 gives kind 5.
  void ArmKind(int button) {
    model->ToggleBeamLoadInput(true);
    model->KindButtonClick(button);
  }
  void ArmDirection(int button) {
    model->ToggleNodalLoadInput(true);
    model->NodalDirectionClick(button);
  }
  // A press, moves and a release at world points (metres).
  void Drag(std::vector<std::pair<double, double>> path) {
    // Rounds instead of truncating, so a product that lands just below a whole number still gives
    // the intended pixel.
    const auto px = [](double v) { return static_cast<int>(std::lround(v * 10)); };
    in().MouseDown(true, false, px(path.front().first), px(path.front().second));
    // The path still includes the press point, so the first move is on the source itself. The
    // input therefore sees the pointer on the source beam or node before it sees it anywhere else.
    for (const auto& [x, y] : path) in().MouseMove(px(x), px(y));
    in().MouseUp(true, px(path.back().first), px(path.back().second));
  }
  void ClickAt(double x, double y) {
    const int px = static_cast<int>(std::lround(x * 10)), py = static_cast<int>(std::lround(y * 10));
    // The click is delivered between the press and the release, and all three carry the same
    // pixel, so the sequence contains no drag.
    in().MouseDown(true, false, px, py);
    in().Click(px, py);
    in().MouseUp(true, px, py);
  }
  Job job;
  ProgramState state;
  Settings settings;
  RecordingUserInterface ui;
  LoadResultWindowHost host;
  FakeSources sources;
  std::unique_ptr<LoadResultWindowModel> model;
  std::vector<int> opened;
  int paints = 0;
};

// Beams 1 (0,0)-(10,0), 2 (10,0)-(10,5), 3 (0,1)-(10,1) and 4 (0,5)-(5.08,5),
// 5 (0,6)-(5.2,6), 6 (0,7)-(5,7).
Job Frame6(int cases = 2) {
  // The lengths are chosen for the copy rule: beams 1 and 3 are 10 m, beams 2 and 6 are 5 m, beam
  // 4 is 5.08 m and beam 5 is 5.2 m. Load lists number beams from 1, whereas picks and the
  // editors' beam argument count from 0, so beam 6 appears as 6 in one place and 5 in the other.
  return LoadedFrame({{0, 0}, {10, 0}, {10, 5}, {0, 1}, {10, 1}, {0, 5}, {5.08, 5}, {0, 6},
                      {5.2, 6}, {0, 7}, {5, 7}},
                     {{1, 2}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}, cases);
}

TEST(GraphicalLoadInputHits, NodesAndBeamsUnderThePointer) {
  // Nodes 1, 2 and 5 lie close together near the origin. From (0.02, 0) they are 0.02, 0.03 and
  // about 0.045 m away, all within the radius, and the expected index 4 is node 5. The highest
  // number wins, not the nearest node.
  Job job = LoadedFrame({{0, 0}, {0.05, 0}, {10, 0}, {0, 10}, {0, 0.04}}, {{1, 3}, {1, 4}, {2, 3}}, 1);
  const double r = 0.0625;
  // Two nodes within the radius: the higher number; two beams: the lower.
  EXPECT_EQ(NodeWithin(job, 0.02, 0.0, r), 4);
  // Beams 1 and 3 both run along y = 0 through this point, so the distance is 0 for each and the
  // lower index is returned.
  EXPECT_EQ(BeamWithin(job, 5.0, 0.0, r), 0);
  struct Case {
    double x, y;
    std::optional<int> beam;
  };
  // The radius works sideways only, not past the ends. At (5, 0.05) the pointer is 0.05 m beside
  // beam 1 and hits, at 0.07 m it misses. At (10.03, 0) it is just 0.03 m from the end node, yet
  // beyond the beam, so there is no hit. The same holds at (-0.03, -0.04), 0.05 m from the shared
  // corner.
  for (const Case& t : {Case{5, 0.05, 0}, Case{5, 0.07, std::nullopt}, Case{10.03, 0, std::nullopt},
                        Case{0.03, 5, 1}, Case{0, 10.05, std::nullopt}, Case{-0.03, -0.04, std::nullopt},
                        Case{3, 3, std::nullopt}})
    EXPECT_EQ(BeamWithin(job, t.x, t.y, r), t.beam) << t.x << ", " << t.y;
  EXPECT_EQ(NodeWithin(job, 5, 5, r), std::nullopt);
  // Absent offset rows read 0.
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities.clear();
  EXPECT_EQ(BeamWithin(job, 5.0, 0.0, r), 0);
}

TEST(GraphicalLoadInputHits, LengthRuleOfTheCopy) {
  const Job job = Frame6();
  // The first argument is the load kind, followed by the two beams numbered from 1. For point
  // loads a difference of 0.08 m passes and 0.2 m does not.
  EXPECT_TRUE(LoadBeamLengthsMatch(job, 4, 6, 4));   // 5 and 5.08
  EXPECT_FALSE(LoadBeamLengthsMatch(job, 4, 6, 5));  // 5 and 5.2
  // Distributed loads (kind 1) may go from a 5 m beam to a 10 m one; the length rule does not hold
  // them back. Arbitrary loads (kind 7), checked last, are refused for the same pair of lengths.
  EXPECT_TRUE(LoadBeamLengthsMatch(job, 1, 6, 1));
  EXPECT_TRUE(LoadBeamLengthsMatch(job, 6, 6, 2));
  EXPECT_FALSE(LoadBeamLengthsMatch(job, 7, 1, 6));
}

TEST(GraphicalLoadInputModes, ButtonsMenuItemsAndCloseItems) {
  Window w(Frame6());
  // Choosing a kind from the menu also switches the beam input on. No toggle was called before it,
  // yet button 10, which belongs to the mode itself, goes down together with the button of the
  // kind.
  w.model->KindMenuItemClick(11);
  EXPECT_EQ(w.c().Caption, Text(1965));
  EXPECT_TRUE(w.c().IsDown("SpeedButton10"));
  EXPECT_TRUE(w.c().IsDown("SpeedButton11"));
  EXPECT_TRUE(w.c().IsVisible("Panel2"));
  EXPECT_TRUE(w.c().IsEnabled("Sluiteninvoerstaafbelastingen1"));
  // Another kind's item leaves the caption until the next repaint.
  w.model->KindMenuItemClick(15);
  EXPECT_EQ(w.c().Caption, Text(1965));
  EXPECT_TRUE(w.c().IsDown("SpeedButton15"));
  EXPECT_FALSE(w.c().IsDown("SpeedButton11"));
  EXPECT_FALSE(w.c().Checked["Verdeeldebelasting1"]);
  // The temperature button arms its kind without the drag panel.
  w.model->ToggleBeamLoadInput(false);
  w.model->ToggleBeamLoadInput(true);
  EXPECT_TRUE(w.c().IsDown("SpeedButton15"));  // the kind armed before stays
  w.model->CloseBeamLoadInput();
  EXPECT_FALSE(w.c().IsDown("SpeedButton10"));
  EXPECT_FALSE(w.c().IsEnabled("Sluiteninvoerstaafbelastingen1"));
  EXPECT_FALSE(w.c().IsVisible("DocPanel2"));

  Window n(Frame6(), PlotNodalLoads);
  n.model->DirectionMenuItemClick(9);
  EXPECT_EQ(n.c().Caption, Text(1964));
  EXPECT_TRUE(n.c().IsDown("SpeedButton6"));
  EXPECT_TRUE(n.c().IsDown("SpeedButton9"));
  // The item works as a toggle: choosing the armed direction a second time ends the nodal input
  // altogether, so the mode button comes up and its panel disappears.
  n.model->DirectionMenuItemClick(9);
  EXPECT_FALSE(n.c().IsDown("SpeedButton6"));
  EXPECT_FALSE(n.c().IsVisible("DocPanel1"));
}

TEST(GraphicalLoadInputClicks, PlaceholdersEditorsAndCombinations) {
  Window w(Frame6(), PlotNodalLoads);
  // Nodal loads are one flat row per case with three components per node, so 3 * 2 + 1 is the
  // second component of node 3. Direction button 8 arms that same second component.
  w.job.NodalLoads[0][3 * 2 + 1] = 5.0;
  w.ArmDirection(8);
  w.ClickAt(10, 0);  // node 2, F-Y 0
  // A click on a node whose armed component is 0 stores the tiny value 1e-29 there. A component
  // that already has a value, like the 5 on node 3, is left as it is.
  EXPECT_EQ(w.job.NodalLoads[0][3 * 1 + 1], 1e-29);
  w.ClickAt(10, 5);  // node 3 keeps 5
  EXPECT_EQ(w.job.NodalLoads[0][3 * 2 + 1], 5.0);
  w.in().DblClick(100, 0);
  EXPECT_EQ(w.opened, std::vector<int>{0});
  EXPECT_EQ(w.in().PickedNode, 1);
  // Pixel (30, 30) is the point (3, 3), where there is no node, so the list of opened editors
  // keeps its single entry.
  w.in().DblClick(30, 30);  // empty space
  EXPECT_EQ(w.opened.size(), 1u);
  // Nodal input off with the direction still armed: no placeholder.
  w.model->ToggleNodalLoadInput(false);
  w.ClickAt(0, 0);
  EXPECT_EQ(w.job.NodalLoads[0][1], 0.0);
  // Combinations shown: nothing changes, the hint says why.
  w.model->ToggleNodalLoadInput(true);
  w.state.Work.ShowBaseCases = false;
  w.ClickAt(0, 0);
  EXPECT_EQ(w.job.NodalLoads[0][1], 0.0);
  w.in().MouseMove(0, 0);
  EXPECT_EQ(w.in().ImageHint, Text(4439));

  Window b(Frame6());
  b.ArmKind(15);
  b.ClickAt(5, 0);
  EXPECT_EQ(b.opened, std::vector<int>{5});
  EXPECT_EQ(b.in().PickedBeam, 0);
  // A kind without its editor yet shows the window-not-available text.
  b.model->KindButtonClick(14);
  b.ClickAt(5, 1);
  // The picked beam is set even though the editor call answers false; the message comes on top of
  // the pick.
  EXPECT_EQ(b.in().PickedBeam, 2);
  EXPECT_EQ(LastNo(b.ui), 9322);
  // A right press resets the zoom and opens nothing.
  b.model->WindowState().ZoomRectActive = true;
  b.in().MouseDown(false, true, 50, 0);
  EXPECT_FALSE(b.model->WindowState().ZoomRectActive);
  EXPECT_EQ(b.opened.size(), 2u);
}

TEST(GraphicalLoadInputZoom, RectangleDraggedRightAndDown) {
  Window w(Frame6());
  // The press at (1, 1) is on beam 3, but no input mode is armed, so the drag draws a zoom
  // rectangle instead of copying loads. The result is held in pixels as left, top, right, bottom.
  w.Drag({{1, 1}, {3, 2}, {4, 3}});
  EXPECT_TRUE(w.model->WindowState().ZoomRectActive);
  EXPECT_TRUE(w.model->WindowState().RefitRequested);
  EXPECT_EQ(w.model->WindowState().ZoomRectangle, (std::array<int, 4>{10, 10, 40, 30}));
  // Dragging up and to the left is the opposite gesture: it turns the active zoom off and does not
  // set a new rectangle.
  w.Drag({{4, 3}, {1, 1}});
  EXPECT_FALSE(w.model->WindowState().ZoomRectActive);
}

TEST(GraphicalLoadInputCopy, BeamLoadsOfEveryKind) {
  Window w(Frame6());
  // The source, beam 6, has loads at positions 1 and 3 of the list with one of beam 4 in between.
  // The copy must therefore pick out the source's own loads, and it adds to what beam 4 already
  // carries: 3 + 2 = 5.
  AddPoint(w.job, 1, 6, 1.0, 10.0, 45.0, true);
  AddPoint(w.job, 1, 4, 2.0, 3.0);
  AddPoint(w.job, 1, 6, 2.0, 20.0, 30.0, false);
  w.ArmKind(14);
  w.Drag({{2.5, 7}, {2.5, 5}});
  ASSERT_EQ(w.job.PointLoadCounts[0], 5);
  const TStaafPuntBelasting& p = w.job.PointLoads[0];
  // Copies are appended at the end in the order of the source, so index 3 is the first one with
  // its size, angle and global flag, and index 4 is the second.
  EXPECT_EQ(p.Beam[3], 4);
  EXPECT_EQ(p.Size[3], 10.0);
  EXPECT_EQ(p.Angle[3], 45.0);
  EXPECT_TRUE(p.Global[3]);
  EXPECT_EQ(p.Beam[4], 4);
  EXPECT_FALSE(p.Global[4]);
  EXPECT_FALSE(w.state.JobSaved);
  // 5.0 onto 5.2: refused.
  w.Drag({{2.5, 7}, {2.5, 6}});
  EXPECT_EQ(LastNo(w.ui), 4101);
  EXPECT_EQ(w.job.PointLoadCounts[0], 5);
  // A drop outside every beam copies onto the last beam passed.
  AddMoment(w.job, 1, 1, 1.0, 2.0, true);
  AddMoment(w.job, 1, 1, 2.0, 3.0);
  w.model->KindButtonClick(15);
  // The release at (5, 3) is on no beam. Beam 3 was passed just before it and receives both
  // moments, which takes the count from 2 to 4.
  w.Drag({{5, 0}, {5, 1}, {5, 3}});
  EXPECT_EQ(w.job.MomentLoadCounts[0], 4);
  EXPECT_EQ(w.job.MomentLoads[0].Beam[3], 3);
  EXPECT_TRUE(w.job.MomentLoads[0].PlasticMark[0]);
  // Nothing to copy: distributed in case 1 names the self weight too.
  w.model->KindButtonClick(11);
  w.Drag({{5, 0}, {5, 1}});
  EXPECT_EQ(LastText(w.ui), Text(4092) + Text(4110));
  w.model->SelectTab(1);
  w.Drag({{5, 0}, {5, 1}});
  EXPECT_EQ(LastText(w.ui), Text(4092));
  // Arbitrary from an empty beam: its message, the present flag untouched.
  w.model->KindButtonClick(17);
  w.job.ArbitraryLoadsPresent.assign(3, false);
  w.Drag({{5, 0}, {5, 1}});
  EXPECT_EQ(LastNo(w.ui), 4109);
  EXPECT_FALSE(w.job.ArbitraryLoadsPresent[1]);
  // A drag that ends on its source copies nothing.
  const int before = w.job.PointLoadCounts[0];
  w.model->SelectTab(0);
  w.model->KindButtonClick(14);
  // Press and release are both on beam 6, only at different places along it.
  w.Drag({{1, 7}, {3, 7}});
  EXPECT_EQ(w.job.PointLoadCounts[0], before);
}

TEST(GraphicalLoadInputCopy, NodeCopyReplacesAndUndoesEveryComponent) {
  Window w(Frame6(), PlotNodalLoads);
  auto& n = w.job.NodalLoads[0];
  n[0] = 5.0;
  n[3] = 0.0, n[4] = 3.0, n[5] = 2.0;
  // Only the first direction is armed, but a node copy takes all three components. Node 2 goes
  // from (0, 3, 2) to (5, 0, 0), so zeros of the source also overwrite values of the target.
  w.ArmDirection(7);
  w.Drag({{0, 0}, {10, 0}});
  EXPECT_EQ((std::array<double, 3>{n[3], n[4], n[5]}), (std::array<double, 3>{5, 0, 0}));
  EXPECT_EQ(w.model->Undo.NodalRecordCount[0], 3);
  // Each component has its own undo record, so a single node copy needs three undo steps. One redo
  // afterwards brings back only the first component, because records return in the reverse of the
  // order in which they were undone.
  for (int k = 0; k < 3; ++k) w.in().UndoButtonClick();
  EXPECT_EQ((std::array<double, 3>{n[3], n[4], n[5]}), (std::array<double, 3>{0, 3, 2}));
  EXPECT_FALSE(w.c().IsEnabled("UndoButton"));
  w.in().RedoButtonClick();
  EXPECT_EQ(n[3], 5.0);
  // A source without loads: its message.
  w.Drag({{10, 5}, {0, 0}});
  EXPECT_EQ(LastNo(w.ui), 4100);
}

TEST(GraphicalLoadInputUndo, ListKindsCountsAndTheirHistory) {
  Window w(Frame6());
  AddMoment(w.job, 1, 1, 1.0, 2.0);
  AddMoment(w.job, 1, 1, 2.0, 3.0);
  // The two moments were added after the fixture had already created the form. Creating it again
  // takes 2 as the starting count, below which undo must not go.
  w.model->FormCreate();  // the base counts of the job
  w.ArmKind(15);
  for (double x : {4.0, 5.0}) {
    MomentLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
    // The last tab is the one for a new load, so OK adds a moment instead of changing an existing
    // one. The editor is built afresh in each round, and its tabs then include the load added
    // before.
    e.ShowLoadOfTab(static_cast<int>(e.Tabs.size()) - 1);
    e.XmCell = std::to_string(x);
    e.MomentCell = "7";
    ASSERT_TRUE(e.Ok());
  }
  ASSERT_EQ(w.job.MomentLoadCounts[0], 4);
  w.in().UndoButtonClick();
  w.in().UndoButtonClick();
  EXPECT_EQ(w.job.MomentLoadCounts[0], 2);
  EXPECT_FALSE(w.c().IsEnabled("UndoButton"));
  EXPECT_TRUE(w.c().IsEnabled("RedoButton"));
  w.in().UndoButtonClick();
  EXPECT_EQ(w.job.MomentLoadCounts[0], 2);
  w.in().RedoButtonClick();
  w.in().RedoButtonClick();
  ASSERT_EQ(w.job.MomentLoadCounts[0], 4);
  // Redo returns the loads in the order in which they were first added: 4.0 at index 2, then 5.0
  // at index 3.
  EXPECT_EQ(w.job.MomentLoads[0].Distance[2], 4.0);
  EXPECT_EQ(w.job.MomentLoads[0].Distance[3], 5.0);
  EXPECT_FALSE(w.c().IsEnabled("RedoButton"));
  // A deletion in the editor: the history starts again, nothing comes back twice.
  MomentLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
  e.DeleteLoad = true;
  ASSERT_TRUE(e.Ok());
  ASSERT_EQ(w.job.MomentLoadCounts[0], 3);
  // The count of 3 is still above the old starting count of 2. Without a new start after the
  // deletion, this undo would take away a load that should stay.
  w.in().UndoButtonClick();
  EXPECT_EQ(w.job.MomentLoadCounts[0], 3);
  EXPECT_FALSE(w.c().IsEnabled("UndoButton"));
  EXPECT_FALSE(w.c().IsEnabled("RedoButton"));
  // The tab rule: a case without added loads shows both disabled.
  w.model->SelectTab(1);
  EXPECT_FALSE(w.c().IsEnabled("UndoButton"));
}

TEST(GraphicalLoadInputUndo, DistributedCopyCountsAsOneAddedLoad) {
  Window w(Frame6());
  for (int k = 0; k < 3; ++k) AddDistributed(w.job, 1, 1, 1.0 + k, 1.0);
  w.model->FormCreate();
  w.ArmKind(11);
  w.Drag({{5, 0}, {5, 1}});
  ASSERT_EQ(w.job.DistributedLoadCounts[0], 6);
  for (int k = 0; k < 3; ++k) {
    // The copy puts three loads in the list but raises the number of added loads by one, so redo
    // reaches no further than 3 + 1 = 4. At counts 6, 5 and 4 it stays disabled, at 3 it becomes
    // available, and one redo then restores the first copied load only.
    EXPECT_FALSE(w.c().IsEnabled("RedoButton")) << k;
    w.in().UndoButtonClick();
  }
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 3);
  EXPECT_TRUE(w.c().IsEnabled("RedoButton"));
  w.in().RedoButtonClick();
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 4);
  EXPECT_EQ(w.job.DistributedLoads[0].Beam[3], 3);
  EXPECT_EQ(w.job.DistributedLoads[0].SizeI[3], 1.0);
}

TEST(GraphicalLoadInputUndo, ArbitraryRecordsBringTheEarlierLoadBack) {
  Window w(Frame6());
  SetArbitrary(w.job, 1, 6, {{0, 1}, {5, 1}});
  SetArbitrary(w.job, 1, 1, {{0, 2}, {10, 2}});
  w.ArmKind(17);
  // Taken by value before the copies, so it can be compared with the load after undo. The
  // arguments are the case and the beam, both counted from 0.
  const ArbitraryLoadState earlier = w.in().ArbitraryOf(0, 5);
  w.Drag({{5, 0}, {2.5, 7}});  // beams 1 and 6 differ in length: refused
  EXPECT_EQ(LastNo(w.ui), 4101);
  SetArbitrary(w.job, 1, 4, {{0, 3}, {5, 3}});
  w.Drag({{2.5, 5}, {2.5, 7}});
  // Points holds position and value in turn, so index 3 is the value of the second point: 3 from
  // beam 4 in place of the earlier 1.
  EXPECT_EQ(w.in().ArbitraryOf(0, 5).Points[3], 3.0);
  w.in().UndoButtonClick();
  EXPECT_EQ(w.in().ArbitraryOf(0, 5), earlier);
  EXPECT_EQ(w.in().PickedBeam, 5);
  w.in().RedoButtonClick();
  EXPECT_EQ(w.in().ArbitraryOf(0, 5).Points[3], 3.0);
}

TEST(GraphicalLoadInputEditors, MomentEditorTabsLimitsAndMarks) {
  Window w(Frame6());
  // Beam 1 gets the third and fifth load of the case, beam 3 the others. Tab names use the
  // position in the whole case list, hence 3 and 5 and not 1 and 2, followed by the tab for a new
  // load.
  for (int k = 0; k < 5; ++k) AddMoment(w.job, 1, k == 2 || k == 4 ? 1 : 3, k, 1.0 + k, k == 3);
  AddMoment(w.job, 2, 1, 1.0, 9.0);
  MomentLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
  EXPECT_EQ(e.Tabs, (std::vector<std::string>{Text(9341) + "3", Text(9341) + "5", Text(1895)}));
  e.ShowLoadOfTab(0);
  // The beam is 10 m long, and a moment exactly at its far end is refused, while position 0 at the
  // near end is accepted.
  e.XmCell = "10";
  EXPECT_FALSE(e.Ok());
  EXPECT_EQ(LastNo(w.ui), 2085);
  e.XmCell = "0";
  e.MomentCell = "4";
  EXPECT_TRUE(e.Ok());
  EXPECT_EQ(w.job.MomentLoads[0].Distance[2], 0.0);
  EXPECT_EQ(w.job.MomentLoads[0].Size[2], 4.0);
  EXPECT_EQ(w.job.MomentLoads[1].Size[0], 9.0);
  EXPECT_TRUE(w.job.MomentLoads[0].PlasticMark[3]);
  // Deleting the third of five: the marks move with their loads.
  MomentLoadEditor d(w.job, w.in(), w.ui, false, 0, 0);
  d.DeleteLoad = true;
  EXPECT_TRUE(d.Ok());
  ASSERT_EQ(w.job.MomentLoadCounts[0], 4);
  EXPECT_EQ(w.job.MomentLoads[0].Size[2], 4.0);
  // The fourth load, with size 1 + 3 = 4 and the plastic mark, has moved from index 3 to index 2.
  // If the marks stayed behind, the mark would now belong to another load.
  EXPECT_TRUE(w.job.MomentLoads[0].PlasticMark[2]);
  // Every load of a beam gets its tab; the editor follows the case tab.
  for (int k = 0; k < 120; ++k) AddMoment(w.job, 2, 2, 1.0, 1.0);
  d.ShowCase(1);
  // The editor still looks at beam 1, which has one moment in case 2, so that load and the tab for
  // a new one make two. The 120 moments on beam 2 do not show here.
  EXPECT_EQ(d.Tabs.size(), 1u + 1u);
  MomentLoadEditor many(w.job, w.in(), w.ui, false, 1, 1);
  EXPECT_EQ(many.Tabs.size(), 121u);
}

TEST(GraphicalLoadInputEditors, TemperatureEditorStoresCopiesAndRemoves) {
  Window w(Frame6(), 1);
  AddTemperature(w.job, 1, 4, 10.0, 1.0);
  AddTemperature(w.job, 1, 4, 20.0, 2.0);
  TemperatureLoadEditor e(w.job, w.in(), w.ui, false, 3, 0);
  EXPECT_EQ(e.Cells[0], FormatFixed(10.0, 10, 3));
  e.Cells[0] = "15";
  e.Cells[1] = "0";
  EXPECT_TRUE(e.Ok());
  // Beam 4 has two temperature loads in this case. The editor shows and stores the first of them,
  // and the second keeps its 20.
  EXPECT_EQ(w.job.TemperatureLoads.Values[0][0][0], 15.0);
  EXPECT_EQ(w.job.TemperatureLoads.Values[0][1][0], 20.0);
  e.Cells[2] = "0";
  EXPECT_FALSE(e.CopyToBeams());
  EXPECT_EQ(LastNo(w.ui), 4118);
  e.Cells[2] = "1.2";
  e.RangeText = "3,4";
  EXPECT_TRUE(e.CopyToBeams());
  ASSERT_EQ(w.job.TemperatureLoadCounts[0], 4);
  // The copies are appended from the highest beam number down. Beam 4 is the source but also in
  // the range, so it gets another copy, and the list becomes 4, 4, 4, 3.
  EXPECT_EQ(w.job.TemperatureLoads.Beams[0][2], 4);
  EXPECT_EQ(w.job.TemperatureLoads.Beams[0][3], 3);
  AddTemperature(w.job, 1, 5, 1.0, 1.0);
  e.RangeText = "3,5";
  EXPECT_TRUE(e.RemoveFromBeams());
  // Before the removal the list is 4, 4, 4, 3, 5. Taking out beams 3 and 5 leaves the three loads
  // of beam 4.
  ASSERT_EQ(w.job.TemperatureLoadCounts[0], 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(w.job.TemperatureLoads.Beams[0][static_cast<std::size_t>(k)], 4);
  // A range that cannot be read is refused as a whole, and nothing is removed, not even for the
  // readable beam 1.
  e.RangeText = "1-x";
  EXPECT_FALSE(e.RemoveFromBeams());
  EXPECT_EQ(w.job.TemperatureLoadCounts[0], 3);
}

TEST(GraphicalLoadInputEditors, ArbitraryEditorChecksInOrder) {
  Window w(Frame6());
  w.job.ArbitraryLoadsPresent.assign(3, false);
  struct Case {
    std::vector<std::array<double, 2>> points;
    int refusedWith;  // 0: stored
  };
  // Beam 6 is 5.000 long.
  const std::vector<Case> table{
      {{}, 0},
      {{{0, 5}}, 1370},
      {{{0, 1}, {2, 1}, {2, 1}, {4, 1}}, 0},
      {{{0, 1}, {3, 1}, {2, 1}}, 1371},
      {{{0, 1}, {3, 1}, {0, 1}}, 0},
      {{{0, 1}, {5, 1}}, 0},
      {{{0, 1}, {5.001, 1}}, 1368},
      {{{-1, 1}, {5, 1}}, 1367},
      {{{0, 5}, {2, 5}, {0, 0}, {4, 5}}, 9342},
      {{{0, 5}, {2, 5}, {0, 0}, {0, 0}}, 0},
  };
  // Equal positions in a row are accepted, so the load may jump at one point, but 2 after 3 is
  // refused with 1371. A filled row after an empty one gives 9342, whereas empty rows at the end
  // do no harm. A single point is too few, and no points at all is stored.
  for (const Case& t : table) {
    w.ui.events.clear();
    // Every round starts from a known load with value 9. When the editor refuses the input, that 9
    // must still be in the job, which shows that the checks come before anything is written.
    SetArbitrary(w.job, 1, 6, {{0, 9}, {1, 9}});
    ArbitraryLoadEditor e(w.job, w.in(), w.ui, false, 5, 0);
    for (std::size_t k = 0; k < 10; ++k) {
      e.X[k] = k < t.points.size() ? std::to_string(t.points[k][0]) : "0";
      e.Value[k] = k < t.points.size() ? std::to_string(t.points[k][1]) : "0";
    }
    EXPECT_EQ(e.Ok(), t.refusedWith == 0) << t.points.size();
    EXPECT_EQ(LastNo(w.ui), t.refusedWith) << t.points.size();
    if (t.refusedWith != 0) {
      EXPECT_EQ(w.in().ArbitraryOf(0, 5).Points[3], 9.0);
    }
  }
  w.ui.events.clear();
  ArbitraryLoadEditor e(w.job, w.in(), w.ui, false, 5, 0);
  e.X[1] = "5.001";
  EXPECT_FALSE(e.Ok());
  EXPECT_EQ(LastText(w.ui), "At line number 2 a X-Coordinate is larger than the length of the beam "
                            "('     5.000m). This is not allowed.");
  // "Delete load" then OK stores zeros and leaves the present flag alone.
  w.job.ArbitraryLoadsPresent.assign(3, false);
  e.ClearArbitraryLoad();
  EXPECT_TRUE(e.Ok());
  EXPECT_EQ(w.in().ArbitraryOf(0, 5).Points, (std::array<double, 22>{}));
  EXPECT_FALSE(w.job.ArbitraryLoadsPresent[0]);
}

// The point-load window open: copies and undo steps go into its working
// copy, which it shows at once and writes on its OK.
struct GridHost : LoadResultWindowHost {
  LoadGridWindowModel* grid = nullptr;
  // Answers only for point loads (kind 4); for other kinds it reports no open window. The pointer
  // is borrowed from the test, which owns the window model.
  LoadGridWindowModel* BeamLoadGrid(int kind) const override { return kind == 4 ? grid : nullptr; }
};

TEST(GraphicalLoadInputGrids, CopiesAndUndoGoIntoTheOpenPointWindow) {
  Job job = Frame6();
  AddPoint(job, 1, 6, 1.0, 10.0);
  AddPoint(job, 1, 6, 2.0, 20.0);
  ProgramState state;
  Settings settings;
  RecordingUserInterface ui;
  loads_test::RecordingPlot plot;
  loads_test::SheetsLink link;
  LoadWizards wizards;
  loads_test::FakeDrops drops;
  PointLoadWindowModel points(job, state, ui, LoadWindowEnvironment{plot, link, wizards, drops, nullptr});
  points.FormActivate();
  GridHost host;
  host.grid = &points;
  FakeSources sources;
  state.PlotKind = 1;
  LoadResultWindowModel model(job, state, settings, nullptr, ui, host, sources);
  model.FormCreate();
  model.FormActivate();
  state.Display.NodePickRadius = 0.0625;
  model.Mapping().PlotScaleX = model.Mapping().PlotScaleY = 10.0;
  model.ToggleBeamLoadInput(true);
  model.KindButtonClick(14);
  GraphicalLoadInput& in = model.Input();
  in.MouseDown(true, false, 25, 70);
  in.MouseMove(25, 70);
  in.MouseMove(25, 50);
  in.MouseUp(true, 25, 50);
  // The two loads of beam 6 are copied into the window's working copy, 2 + 2 = 4, while the job
  // still has its original 2.
  EXPECT_EQ(points.Working(0).Count, 4);
  EXPECT_EQ(job.PointLoadCounts[0], 2) << "the window's OK writes the job";
  EXPECT_EQ(points.CountBoxText(), "  4");
  in.UndoButtonClick();
  EXPECT_EQ(points.Working(0).Count, 3);
  EXPECT_EQ(points.CountBoxText(), "  3");
  EXPECT_EQ(points.Grid().RowCount(), 3 + 2);
  points.Ok();
  EXPECT_EQ(job.PointLoadCounts[0], 3);
  // The undo took the second copied load, so OK writes three loads and the one at index 2 is the
  // first copy on beam 4.
  EXPECT_EQ(job.PointLoads[0].Beam[2], 4);
}

// ---- Beam picking in the result plots ---------------------------------------------------------

// The windows round the result plots: the options (open, their choice),
// the per-beam window (open, what it was asked to show).
struct PickHost : LoadResultWindowHost {
  bool optionsOpen = true;
  ResultChoice2D choice = ResultChoice2D::Moments;
  bool perBeamOpen = false;
  std::vector<std::array<int, 3>> opened;  // beam, case tab, kind
  std::vector<int> shown;
  bool ResultOptionsOpen() const override { return optionsOpen; }
  ResultChoice2D ResultOptionsChoice() const override { return choice; }
  bool PerBeamWindowOpen() const override { return perBeamOpen; }
  bool OpenPerBeamOnBeam(int beam, int caseTab, int kind) override {
    opened.push_back({beam, caseTab, kind});
    return true;
  }
  bool PerBeamShowBeam(int beam) override {
    shown.push_back(beam);
    return true;
  }
};

// Keeps each pick for comparison. The beam in a pick is numbered from 1, unlike the beam passed to
// the per-beam window, which counts from 0.
struct RecordingEnvelopeLink : EnvelopeWindowLink {
  std::vector<EnvelopePick2D> picks;
  void OpenOnBeam(const EnvelopePick2D& pick, UserInterface&) override { picks.push_back(pick); }
};

struct PickWindow {
  explicit PickWindow(int cases = 2) : job(Frame6(cases)) {
    ResetLoadResultSession();
    AppWindowCommandFlags() = WindowCommandFlags{};
    state.PlotKind = 3;
    model = std::make_unique<LoadResultWindowModel>(job, state, settings, nullptr, ui, host, sources);
    model->FormCreate();
    state.Display.NodePickRadius = 0.0625;
    PlotMapping& m = model->Mapping();
    m.PlotClipLeft = m.PlotClipTop = 0;
    m.PlotXMin = m.PlotYMin = 0.0;
    m.PlotScaleX = m.PlotScaleY = 10.0;
    model->Input().drawBeamMarked = [this](int beam) { red.push_back(beam); };
    InstallEnvelopeWindowLink(&envelopes);
  }
  ~PickWindow() {
    // The link points at a member of this fixture and the command flags are shared by the whole
    // program. Both are put back here, while the members still exist, so the next test finds no
    // dangling link and no flags left over.
    InstallEnvelopeWindowLink(nullptr);
    AppWindowCommandFlags() = WindowCommandFlags{};
  }
  GraphicalLoadInput& in() { return model->Input(); }
  void Move(double x, double y) {
    in().MouseMove(static_cast<int>(std::lround(x * 10)), static_cast<int>(std::lround(y * 10)));
  }
  void ClickAt(double x, double y) {
    const int px = static_cast<int>(std::lround(x * 10)), py = static_cast<int>(std::lround(y * 10));
    in().MouseDown(true, false, px, py);
    in().Click(px, py);
    in().MouseUp(true, px, py);
  }
  // Declared first, so the language is set before the model creates its form and is restored only
  // after everything else is gone. The literal hint texts in the tests depend on it.
  ScopedLanguage english{2};
  Job job;
  ProgramState state;
  Settings settings;
  RecordingUserInterface ui;
  PickHost host;
  FakeSources sources;
  RecordingEnvelopeLink envelopes;
  std::unique_ptr<LoadResultWindowModel> model;
  std::vector<int> red;
};

TEST(ResultBeamPicking, HoverWhileTheOptionsAreOpen) {
  PickWindow w;
  w.Move(10, 2.5);  // on beam 2
  EXPECT_EQ(w.in().ImageHint, Text(347) + "2");
  EXPECT_EQ(w.in().ImageHint, " Beam no. 2");
  EXPECT_EQ(w.in().ImageCursor, 1);
  EXPECT_EQ(w.in().HoveredResultBeam, 1);
  w.Move(4.0, 5.0);  // on beam 4: the hint follows
  EXPECT_EQ(w.in().ImageHint, " Beam no. 4");
  w.Move(5, 3);  // between the beams
  EXPECT_EQ(w.in().ImageHint, Text(4496));
  EXPECT_EQ(w.in().ImageCursor, 0);
  // The hovered beam is counted from 0, while the hint shows the number from 1, so -1 is free to
  // mean no beam.
  EXPECT_EQ(w.in().HoveredResultBeam, -1);
}

TEST(ResultBeamPicking, ClickOpensThePerBeamWindowOnTheHoveredBeamAndItsKind) {
  PickWindow w;
  w.host.choice = ResultChoice2D::ElasticStresses;
  w.model->SelectTab(1);
  // A click after a hover off the beams opens nothing.
  w.Move(5, 3);
  w.ClickAt(5, 3);
  EXPECT_TRUE(w.host.opened.empty());
  EXPECT_FALSE(AppWindowCommandFlags().BeamPickForOutput);
  w.Move(10, 2.5);
  AppWindowCommandFlags().CombinationBeamMode = true;
  w.ClickAt(10, 2.5);
  ASSERT_EQ(w.host.opened.size(), 1u);
  // Beam 2 as index 1, case tab 1 as selected above, and the kind that belongs to the chosen
  // elastic stresses. The click also marks the pick as meant for output and ends the combination
  // beam mode.
  EXPECT_EQ(w.host.opened[0], (std::array<int, 3>{1, 1, static_cast<int>(KindMeaning2D::Stresses)}));
  EXPECT_TRUE(AppWindowCommandFlags().BeamPickForOutput);
  EXPECT_FALSE(AppWindowCommandFlags().CombinationBeamMode);
  EXPECT_TRUE(w.state.Display.ResultPlot2D);
  EXPECT_TRUE(w.envelopes.picks.empty());
  // The click takes the hovered beam, not the beam at the click point.
  w.host.choice = ResultChoice2D::UnityChecks;
  w.Move(0.5, 1.0);  // beam 3
  w.in().Click(100, 25);
  ASSERT_EQ(w.host.opened.size(), 2u);
  EXPECT_EQ(w.host.opened[1][0], 2);
  EXPECT_EQ(w.host.opened[1][2], static_cast<int>(KindMeaning2D::UnityCheck));
  EXPECT_TRUE(w.red.empty()) << "opening a window draws no red beam";
}

TEST(ResultBeamPicking, ClickWithEnvelopesHandsTheCasesToTheEnvelopeWindow) {
  PickWindow w(4);
  w.state.Display.EnvelopesChosen = true;
  w.state.Display.EnvelopeBaseCases = {1, 2, 4};
  w.state.Display.EnvelopeCombinations = {3};
  w.host.choice = ResultChoice2D::SupportReactions;
  w.Move(10, 2.5);
  w.ClickAt(10, 2.5);
  EXPECT_TRUE(w.envelopes.picks.empty()) << "support reactions have no envelope of a beam";
  w.host.choice = ResultChoice2D::Moments;
  // No new move is needed: the beam hovered before the refused click is still remembered, so
  // changing the result choice is enough.
  w.ClickAt(10, 2.5);
  ASSERT_EQ(w.envelopes.picks.size(), 1u);
  const EnvelopePick2D& p = w.envelopes.picks[0];
  EXPECT_EQ(p.Beam, 2);
  EXPECT_EQ(p.ListText, "1,2,4");
  EXPECT_EQ(p.Label1, Text(1423));
  EXPECT_FALSE(p.Combinations);
  EXPECT_EQ(p.Kind, KindMeaning2D::Forces);
  // Showing combinations switches both the list and its label: the chosen combination 3 is handed
  // over instead of base cases 1, 2 and 4.
  w.state.Work.ShowBaseCases = false;
  w.ClickAt(10, 2.5);
  ASSERT_EQ(w.envelopes.picks.size(), 2u);
  EXPECT_EQ(w.envelopes.picks[1].Label1, Text(1424));
  EXPECT_EQ(w.envelopes.picks[1].ListText, "3");
  EXPECT_TRUE(w.host.opened.empty());
}

TEST(ResultBeamPicking, BesideAnOpenPerBeamWindowAClickChoosesItsBeam) {
  PickWindow w;
  w.host.optionsOpen = false;
  w.host.perBeamOpen = true;
  AppWindowCommandFlags().BeamPickForOutput = true;
  w.Move(10, 2.5);
  EXPECT_EQ(w.in().ImageHint, Text(1856));
  EXPECT_EQ(w.in().ImageCursor, 1);
  w.Move(5, 3);
  EXPECT_EQ(w.in().ImageCursor, 0);
  // The last move was off the beams, yet this click finds beam 2. In this mode the beam at the
  // click point counts, unlike the click with the options open, which uses the hovered beam.
  w.ClickAt(10, 2.5);
  EXPECT_EQ(w.host.shown, (std::vector<int>{1}));
  EXPECT_EQ(w.red, (std::vector<int>{1}));
  w.ClickAt(5, 3);  // beside every beam
  EXPECT_EQ(w.host.shown.size(), 1u);
  AppWindowCommandFlags().CombinationBeamMode = true;
  w.ClickAt(10, 2.5);
  EXPECT_EQ(w.host.shown.size(), 1u) << "the combination beam keeps its chain";
  EXPECT_TRUE(w.host.opened.empty());
}

}  // namespace
}  // namespace quorv::plot_test::graphical_load_input_test
