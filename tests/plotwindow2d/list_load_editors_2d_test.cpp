// The distributed, block, triangular, point and nodal load editors of the 2D
// load window, driven without widgets on a row of beams 6 m long: tabs,
// adding, changing and deleting loads, the position checks, the copy and
// removal panels, undo of what they add, and the open grid windows they
// write into.
#include <gtest/gtest.h>

#include "../host/host_test_doubles.h"
#include "../loads2d/load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_grid_window_model.h"
#include "loads2d/nodal_loads_window_model.h"
#include "loads2d/point_loads.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "plot_load_fixtures.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/list_load_editors_2d.h"
#include "plotwindow2d/load_result_window_model.h"

namespace quorv::plot_test::list_load_editors_2d_test {
namespace {

// Nine nodes along X, 6 m apart: beams 1..8, each 6 m long.
Job RowOfBeams(int cases = 2) {
  std::vector<std::array<double, 2>> nodes;
  std::vector<std::array<NodeNumber, 2>> beams;
  for (int k = 0; k < 9; ++k) nodes.push_back({6.0 * k, 0.0});
  for (int k = 1; k <= 8; ++k)
    beams.push_back({static_cast<NodeNumber>(k), static_cast<NodeNumber>(k + 1)});
  return LoadedFrame(nodes, beams, cases);
}

// The load windows the editors may write into.
struct EditorGridHost : LoadResultWindowHost {
  LoadGridWindowModel* grid = nullptr;
  int gridKind = 0;
  NodalLoadsWindowModel* nodal = nullptr;
  LoadGridWindowModel* BeamLoadGrid(int kind) const override {
    return kind == gridKind ? grid : nullptr;
  }
  NodalLoadsWindowModel* NodalGrid() const override { return nodal; }
};

struct EditorWindow {
  explicit EditorWindow(Job j, int plotKind = 1) : job(std::move(j)) {
    ResetLoadResultSession();
    state.PlotKind = plotKind;
    Open();
  }
  // The window (again) over the job as it now is: its undo base counts.
  void Open() {
    model = std::make_unique<LoadResultWindowModel>(job, state, settings, nullptr, ui, host, sources);
    model->repaint = [this] { ++paints; };
    model->FormCreate();
    model->FormActivate();
  }
  GraphicalLoadInput& in() { return model->Input(); }
  void ArmKind(int button) {
    model->ToggleBeamLoadInput(true);
    model->KindButtonClick(button);
  }
  void ArmDirection(int button) {
    model->ToggleNodalLoadInput(true);
    model->NodalDirectionClick(button);
  }
  std::vector<int> Messages() const {
    std::vector<int> nos;
    for (const auto& e : ui.events) nos.push_back(e.textNo);
    return nos;
  }
  ScopedLanguage english{2};
  Job job;
  ProgramState state;
  Settings settings;
  RecordingUserInterface ui;
  EditorGridHost host;
  FakeSources sources;
  std::unique_ptr<LoadResultWindowModel> model;
  int paints = 0;
};

// The neighbours a real grid window needs.
struct GridNeighbours {
  loads_test::RecordingPlot plot;
  loads_test::SheetsLink link;
  LoadWizards wizards;
  loads_test::FakeDrops drops;
  host_test::FakeShellWindow items;
  LoadWindowEnvironment Env() { return LoadWindowEnvironment{plot, link, wizards, drops, nullptr}; }
};

std::string Zero() {
  return "     0.000";
}

// ---- The distributed editor --------------------------------------------------------------------

TEST(ListLoadEditorsDistributed, TabsAndTheAddTab) {
  EditorWindow w(RowOfBeams());
  // Beam 1 carries the loads at positions 2 and 5; the others are on beam 2.
  for (int k = 0; k < 6; ++k) AddDistributed(w.job, 1, k == 2 || k == 5 ? 1 : 2, k + 1.0, 0.5);
  w.job.DistributedLoads[0].Global[2] = false;
  DistributedLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
  EXPECT_EQ(e.Tabs, (std::vector<std::string>{"Pos nr. 3", "Pos nr. 6", "Add"}));
  EXPECT_EQ(e.LoadPositions, (std::vector<int>{2, 5, -1000}));
  EXPECT_EQ(e.Cells, (std::vector<std::string>{"     3.000", "     0.500", "    90.000"}));
  EXPECT_FALSE(e.Global);
  EXPECT_EQ(e.RowTitles[0], "Di        [kN/m]");
  EXPECT_EQ(e.RowTitles[2], "Angle  [degrees]");
  EXPECT_EQ(e.Edit2, "   6.000");
  EXPECT_EQ(e.RangeText, "1-8");
  // The Add tab shows zeros and leaves the global box as it is.
  e.ShowLoadOfTab(2);
  EXPECT_EQ(e.Cells, std::vector<std::string>(3, Zero()));
  EXPECT_FALSE(e.Global);

  // A beam without distributed loads: only "Add", zeros, global ticked, and
  // OK with zeros adds nothing.
  DistributedLoadEditor empty(w.job, w.in(), w.ui, false, 3, 0);
  EXPECT_EQ(empty.Tabs, std::vector<std::string>{"Add"});
  EXPECT_EQ(empty.Cells, std::vector<std::string>(3, Zero()));
  EXPECT_TRUE(empty.Global);
  EXPECT_TRUE(empty.Ok());
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 6);
}

TEST(ListLoadEditorsDistributed, AddChangeAndDeleteInTheJob) {
  EditorWindow w(RowOfBeams());
  for (int k = 0; k < 5; ++k) AddDistributed(w.job, 1, k + 1, k + 1.0, 0.0);
  w.Open();
  w.ArmKind(11);
  const TStaafVerdeeldeBelasting before = w.job.DistributedLoads[0];

  // Add on beam 8 with Di 2, Dj 0: a new last entry, counted as added.
  DistributedLoadEditor add(w.job, w.in(), w.ui, false, 7, 0);
  add.Cells = {"2", "0", "45"};
  add.Global = false;
  EXPECT_TRUE(add.Ok());
  ASSERT_EQ(w.job.DistributedLoadCounts[0], 6);
  const TStaafVerdeeldeBelasting& d = w.job.DistributedLoads[0];
  EXPECT_EQ(d.Beam[5], 8);
  EXPECT_EQ(d.SizeI[5], 2.0);
  EXPECT_EQ(d.Angle[5], 45.0);
  EXPECT_FALSE(d.Global[5]);
  EXPECT_EQ(w.model->Undo.UndoAddedCount[0][1], 1);
  EXPECT_TRUE(w.model->Controls().IsEnabled("UndoButton"));
  EXPECT_FALSE(w.state.JobSaved);
  w.in().UndoButtonClick();
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 5);

  // Changing position 0 of five keeps the other four and every length.
  const std::size_t lengths = d.size();
  DistributedLoadEditor change(w.job, w.in(), w.ui, false, 0, 0);
  change.Cells[1] = "7.5";
  EXPECT_TRUE(change.Ok());
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 5);
  EXPECT_EQ(d.SizeI[0], 1.0) << "a cell that still shows the load keeps its value";
  EXPECT_EQ(d.SizeJ[0], 7.5);
  EXPECT_EQ(d.size(), lengths);
  for (std::size_t k = 1; k < 5; ++k) {
    EXPECT_EQ(d.Beam[k], before.Beam[k]);
    EXPECT_EQ(d.SizeI[k], before.SizeI[k]);
  }

  // Deleting position 1 of the first four (beam 2) leaves 0, 2, 3, 4.
  DistributedLoadEditor del(w.job, w.in(), w.ui, false, 1, 0);
  del.DeleteLoad = true;
  EXPECT_TRUE(del.Ok());
  ASSERT_EQ(w.job.DistributedLoadCounts[0], 4);
  EXPECT_EQ(std::vector<int>(d.Beam.begin(), d.Beam.begin() + 4), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(d.size(), 5u);
  // A delete with the Add tab selected deletes nothing; zero sizes change nothing.
  DistributedLoadEditor onAdd(w.job, w.in(), w.ui, false, 2, 0);
  onAdd.ShowLoadOfTab(1);
  onAdd.Cells = {"1", "1", "0"};
  onAdd.DeleteLoad = true;
  EXPECT_TRUE(onAdd.Ok());
  DistributedLoadEditor zeros(w.job, w.in(), w.ui, false, 2, 0);
  zeros.Cells = {"0", "0", "0"};
  zeros.DeleteLoad = true;
  EXPECT_TRUE(zeros.Ok());
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 4);
}

TEST(ListLoadEditorsDistributed, WritesIntoTheOpenDistributedWindow) {
  EditorWindow w(RowOfBeams());
  AddDistributed(w.job, 1, 2, 1.0, 1.0);
  GridNeighbours n;
  DistributedLoadWindowModel grid(w.job, w.state, w.ui, n.Env());
  grid.FormActivate();
  w.host.grid = &grid;
  w.host.gridKind = 1;
  std::string shownCount;
  w.in().showGridCount = [&shownCount](int kind, const std::string& text) {
    shownCount = std::to_string(kind) + ":" + text;
  };
  DistributedLoadEditor e(w.job, w.in(), w.ui, false, 3, 0);
  e.Cells = {"4", "5", "0"};
  EXPECT_TRUE(e.Ok());
  EXPECT_EQ(grid.Working(0).Count, 2);
  EXPECT_EQ(grid.Working(0).Beam[1], 4);
  // The count box in 4 characters after an editor's OK, shown by the
  // window's widget at once.
  EXPECT_EQ(grid.CountBoxText(), "   2");
  EXPECT_EQ(shownCount, "1:   2");
  EXPECT_EQ(grid.Grid().RowCount(), 2 + 2);
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 1) << "the job waits for the window's OK";

  // Copy from beam 4 to "3,4,7-8": the clicked beam first, then 3, 7, 8.
  e.Cells = {"2", "3", "10"};
  e.RangeText = "3,4,7-8";
  EXPECT_TRUE(e.CopyToBeams());
  EXPECT_EQ(w.ui.events.back().textNo, 4119);
  const WorkingLoadCase& copied = grid.Working(0);
  ASSERT_EQ(copied.Count, 6);
  EXPECT_EQ(std::vector<int>(copied.Beam.begin() + 2, copied.Beam.begin() + 6),
            (std::vector<int>{4, 3, 7, 8}));
  EXPECT_EQ(copied.Values[2][5], 10.0);
  // The copies survive the window's OK.
  grid.Ok();
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 6);
  EXPECT_EQ(w.job.DistributedLoads[0].Beam[5], 8);
}

TEST(ListLoadEditorsDistributed, CopyAndRemoveInTheJob) {
  EditorWindow w(RowOfBeams());
  for (int beam : {2, 5, 3, 5}) AddDistributed(w.job, 1, beam, 1.0, 2.0);
  DistributedLoadEditor e(w.job, w.in(), w.ui, false, 1, 0);
  // Sizes 0: nothing to copy.
  e.Cells = {"0", "0", "0"};
  EXPECT_FALSE(e.CopyToBeams());
  EXPECT_EQ(w.ui.events.back().textNo, 4118);
  // A list the parser refuses: its message, nothing changes.
  e.Cells = {"1", "1", "0"};
  e.RangeText = "3,99";
  EXPECT_FALSE(e.CopyToBeams());
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 4);
  // An empty list copies to the clicked beam only.
  e.RangeText = "";
  EXPECT_TRUE(e.CopyToBeams());
  EXPECT_EQ(w.job.DistributedLoadCounts[0], 5);
  EXPECT_EQ(w.job.DistributedLoads[0].Beam[4], 2);
  // Remove "5" from beam 2: both loads of beam 5 go, the others keep their order.
  e.RangeText = "5,2";
  EXPECT_TRUE(e.RemoveFromBeams());
  EXPECT_EQ(w.ui.events.back().textNo, 4121);
  ASSERT_EQ(w.job.DistributedLoadCounts[0], 3);
  const auto& beams = w.job.DistributedLoads[0].Beam;
  EXPECT_EQ(std::vector<int>(beams.begin(), beams.begin() + 3), (std::vector<int>{2, 3, 2}));
  // On a case without distributed loads nothing is created.
  DistributedLoadEditor other(w.job, w.in(), w.ui, false, 1, 1);
  other.RangeText = "1-8";
  EXPECT_TRUE(other.RemoveFromBeams());
  EXPECT_EQ(w.job.DistributedLoadCounts[1], 0);
}

// The total of a case's distributed loads on 6 m beams, in kN.
double CaseTotal(const WorkingLoadCase& loads) {
  double total = 0.0;
  for (int k = 0; k < loads.Count; ++k)
    total += 0.5 * (loads.Values[0][static_cast<std::size_t>(k)] +
                    loads.Values[1][static_cast<std::size_t>(k)]) * 6.0;
  return total;
}

// Copy and then OK store the load once on every beam: the copy puts the
// clicked beam's load on its own tab, so that OK changes it instead of adding
// it again; a remove afterwards keeps the tab on that load. So in the job and
// in an open grid window's working copy, which then keeps the copies.
TEST(ListLoadEditorsDistributed, CopyThenOkStoresEachLoadOnce) {
  for (const bool gridOpen : {false, true}) {
    SCOPED_TRACE(gridOpen ? "grid window open" : "grid window closed");
    EditorWindow w(RowOfBeams());
    AddDistributed(w.job, 1, 1, 1.0, 1.0);
    GridNeighbours n;
    DistributedLoadWindowModel grid(w.job, w.state, w.ui, n.Env());
    if (gridOpen) {
      w.host.grid = &grid;
      w.host.gridKind = 1;
      grid.FormActivate();
    }
    const auto loads = [&] {
      return gridOpen ? grid.Working(0) : w.in().ReadList(1, 0);
    };
    DistributedLoadEditor e(w.job, w.in(), w.ui, false, 4, 0);  // beam 5
    ASSERT_TRUE(e.AddTabSelected());
    e.Cells = {"3", "3", "90"};
    e.RangeText = "4";
    ASSERT_TRUE(e.CopyToBeams());
    EXPECT_FALSE(e.AddTabSelected());
    EXPECT_EQ(e.Tabs.size(), 2u);
    EXPECT_EQ(e.LoadPositions[static_cast<std::size_t>(e.CurrentTab)], 1);
    EXPECT_EQ(e.Cells[0], "3");
    ASSERT_TRUE(e.Ok());
    const WorkingLoadCase once = loads();
    ASSERT_EQ(once.Count, 3);
    EXPECT_EQ(std::vector<int>(once.Beam.begin(), once.Beam.begin() + 3),
              (std::vector<int>{1, 5, 4}));
    EXPECT_DOUBLE_EQ(CaseTotal(once), 6.0 + 2 * 18.0);
    // A later change on the tab changes the clicked beam's load only.
    e.Cells = {"4", "4", "90"};
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(loads().Count, 3);
    EXPECT_EQ(loads().Values[0][1], 4.0);
    EXPECT_EQ(loads().Values[0][2], 3.0);
    // Removing from beam 1, which lies before it, keeps the tab on the load.
    e.RangeText = "1";
    ASSERT_TRUE(e.RemoveFromBeams());
    ASSERT_EQ(loads().Count, 2);
    EXPECT_EQ(e.LoadPositions[static_cast<std::size_t>(e.CurrentTab)], 0);
    e.Cells = {"5", "5", "90"};
    ASSERT_TRUE(e.Ok());
    const WorkingLoadCase kept = loads();
    EXPECT_EQ(std::vector<int>(kept.Beam.begin(), kept.Beam.begin() + 2),
              (std::vector<int>{5, 4}));
    EXPECT_EQ(kept.Values[0][0], 5.0);
    if (gridOpen) {
      grid.Ok();
      EXPECT_EQ(w.job.DistributedLoadCounts[0], 2);
      EXPECT_EQ(w.job.DistributedLoads[0].Beam[1], 4);
    }
  }
}

TEST(ListLoadEditorsDistributed, FollowsTheCaseTab) {
  EditorWindow w(RowOfBeams());
  AddDistributed(w.job, 1, 1, 1.0, 1.0);
  AddDistributed(w.job, 2, 1, 2.0, 2.0);
  AddDistributed(w.job, 2, 1, 3.0, 3.0);
  DistributedLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
  EXPECT_EQ(e.Tabs.size(), 2u);
  e.ShowCase(1);
  EXPECT_EQ(e.Edit5, "   2");
  EXPECT_EQ(e.Tabs, (std::vector<std::string>{"Pos nr. 1", "Pos nr. 2", "Add"}));
  e.ShowLoadOfTab(1);
  e.Cells[0] = "9";
  EXPECT_TRUE(e.Ok());
  EXPECT_EQ(w.job.DistributedLoads[1].SizeI[1], 9.0);
  EXPECT_EQ(w.job.DistributedLoads[0].SizeI[0], 1.0);
}

// ---- Position checks ------------------------------------------------------------------------------

TEST(ListLoadEditorsChecks, BlockPositionsOnASixMetreBeam) {
  struct Case {
    const char *xi, *bi, *xj, *bj;
    std::vector<int> messages;  // empty: stored
  };
  const Case cases[] = {
      {"1", "3", "4", "3", {}},
      {"4", "3", "1", "3", {9795}},
      {"-1", "3", "7", "3", {1896, 1897}},
      {"1", "3", "6", "3", {1897}},
      {"2", "3", "2", "0", {}},
      {"-5", "0", "9", "0", {}},  // no sizes: no check, no change
  };
  for (const Case& t : cases) {
    EditorWindow w(RowOfBeams());
    BlockLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
    e.Cells = {t.xi, t.bi, t.xj, t.bj, "0"};
    EXPECT_EQ(e.Ok(), t.messages.empty()) << t.xi << " " << t.xj;
    EXPECT_EQ(w.Messages(), t.messages) << t.xi << " " << t.xj;
    const bool sized = std::string(t.bi) != "0" || std::string(t.bj) != "0";
    EXPECT_EQ(w.job.BlockLoadCounts[0], t.messages.empty() && sized ? 1 : 0) << t.xi;
    // A refused editor keeps what was typed.
    if (!t.messages.empty()) {
      EXPECT_EQ(e.Cells[0], t.xi);
    }
  }
  EditorWindow w(RowOfBeams());
  BlockLoadEditor e(w.job, w.in(), w.ui, false, 0, 0);
  e.Cells = {"1", "3", "4", "3", "0"};
  ASSERT_TRUE(e.Ok());
  const TStaafBlokBelasting& b = w.job.BlockLoads[0];
  EXPECT_EQ(b.DistanceLeft[0], 1.0);
  EXPECT_EQ(b.SizeLeft[0], 3.0);
  EXPECT_EQ(b.DistanceRight[0], 4.0);
  EXPECT_EQ(b.SizeRight[0], 3.0);
  EXPECT_TRUE(b.Global[0]);
  BlockLoadEditor again(w.job, w.in(), w.ui, false, 0, 0);
  EXPECT_EQ(again.Tabs.front(), "Pos no. 1");
  EXPECT_EQ(again.RowTitles[3], "Bj        [kN/m]");
  // A delete runs no check, even with positions off the beam.
  again.Cells = {"-3", "3", "9", "3", "0"};
  again.DeleteLoad = true;
  EXPECT_TRUE(again.Ok());
  EXPECT_EQ(w.job.BlockLoadCounts[0], 0);
}

TEST(ListLoadEditorsChecks, TriangularAndPointPositions) {
  struct Case {
    int kind;
    const char *xp, *fp;
    bool stored;
    int message;
  };
  for (const Case& t : {Case{3, "0", "2", true, 0}, Case{3, "6", "2", false, 1974},
                        Case{3, "-0.1", "2", false, 1974}, Case{3, "9", "0", false, 0},
                        Case{4, "0", "2", true, 0}, Case{4, "5.999", "2", true, 0},
                        Case{4, "6", "2", false, 1974}, Case{4, "7", "0", false, 0}}) {
    EditorWindow w(RowOfBeams());
    std::unique_ptr<ListLoadEditor> e;
    if (t.kind == 3)
      e = std::make_unique<TriangularLoadEditor>(w.job, w.in(), w.ui, false, 0, 0);
    else
      e = std::make_unique<PointLoadEditor>(w.job, w.in(), w.ui, false, 0, 0);
    e->Cells = {t.xp, t.fp, "90"};
    EXPECT_EQ(e->Ok(), t.message == 0) << t.kind << " " << t.xp;
    EXPECT_EQ(w.Messages(), t.message ? std::vector<int>{t.message} : std::vector<int>{});
    const int count = t.kind == 3 ? w.job.TriangularLoadCounts[0] : w.job.PointLoadCounts[0];
    EXPECT_EQ(count, t.stored ? 1 : 0) << t.kind << " " << t.xp;
  }
}

TEST(ListLoadEditorsPoint, FieldOrderTabsAndUndoWithThePointWindow) {
  EditorWindow w(RowOfBeams());
  AddPoint(w.job, 1, 3, 1.0, 10.0, 30.0);
  AddPoint(w.job, 1, 3, 2.0, 20.0, 60.0);
  GridNeighbours n;
  PointLoadWindowModel grid(w.job, w.state, w.ui, n.Env());
  grid.FormActivate();
  w.host.grid = &grid;
  w.host.gridKind = 4;
  w.Open();
  w.ArmKind(14);
  PointLoadEditor shown(w.job, w.in(), w.ui, false, 2, 0);
  // The table shows Xp, Fp, angle; the entry holds Xp, angle, Fp.
  EXPECT_EQ(shown.Cells, (std::vector<std::string>{"     1.000", "    10.000", "    30.000"}));
  EXPECT_EQ(shown.RowTitles[1], "Fp        [kN]");
  for (const char* x : {"3", "4"}) {
    PointLoadEditor e(w.job, w.in(), w.ui, false, 2, 0);
    e.ShowLoadOfTab(static_cast<int>(e.Tabs.size()) - 1);
    e.Cells = {x, "5", "0"};
    ASSERT_TRUE(e.Ok());
    EXPECT_TRUE(w.model->Controls().IsEnabled("UndoButton"));
  }
  ASSERT_EQ(grid.Working(0).Count, 4);
  EXPECT_EQ(grid.CountBoxText(), "   4");
  PointLoadEditor next(w.job, w.in(), w.ui, false, 2, 0);
  EXPECT_EQ(next.Tabs, (std::vector<std::string>{"Pos nr. 1", "Pos nr. 2", "Pos nr. 3",
                                                 "Pos nr. 4", "Add"}));
  w.in().UndoButtonClick();
  EXPECT_EQ(grid.CountBoxText(), "  3");
  w.in().UndoButtonClick();
  EXPECT_EQ(grid.Working(0).Count, 2);
  w.in().UndoButtonClick();
  EXPECT_EQ(grid.Working(0).Count, 2);
  w.in().RedoButtonClick();
  w.in().RedoButtonClick();
  ASSERT_EQ(grid.Working(0).Count, 4);
  EXPECT_EQ(grid.Working(0).Values[0][2], 3.0);
  EXPECT_EQ(grid.Working(0).Values[0][3], 4.0);
  EXPECT_EQ(w.job.PointLoadCounts[0], 2) << "the job waits for the window's OK";
}

TEST(ListLoadEditorsPoint, MoreThanAHundredLoadsOnOneBeam) {
  EditorWindow w(RowOfBeams());
  for (int k = 0; k < 120; ++k) AddPoint(w.job, 1, 2, 0.01 * k, 1.0);
  PointLoadEditor e(w.job, w.in(), w.ui, false, 1, 0);
  EXPECT_EQ(e.Tabs.size(), 121u);
  EXPECT_EQ(e.Tabs[119], "Pos nr. 120");
}

// ---- The nodal editor ---------------------------------------------------------------------------------

struct NodalEditorWindow : EditorWindow {
  NodalEditorWindow() : EditorWindow(RowOfBeams(), 2) {
    job.NodalLoads[0].resize(3 * static_cast<std::size_t>(job.NodeCount) + 1, 0.0);
    job.NodalLoads[0][3 * 1 + 1] = 2.5;  // node 2, F-Y
    job.NodalLoads[0][3 * 2 + 0] = 7.0;  // node 3, F-X
    in().PickedNode = 1;
    in().NodalInputCase = 0;
  }
};

TEST(ListLoadEditorsNodal, OpeningAndOk) {
  NodalEditorWindow w;
  w.ArmDirection(8);
  NodalLoadEditor e(w.job, w.in(), w.ui, false);
  EXPECT_EQ(e.CaptionText, 2019);
  EXPECT_EQ(e.ValueLabelText, 2020);
  EXPECT_EQ(e.UnitLabel, " [KN]");
  EXPECT_EQ(e.ValueText, "     2.500");
  EXPECT_EQ(e.NodeList, "1-9");
  e.ValueText = "4";
  EXPECT_TRUE(e.Ok());
  EXPECT_EQ(w.job.NodalLoads[0][4], 4.0);
  ASSERT_EQ(w.in().Store().Nodal[0].size(), 1u);
  EXPECT_EQ(w.in().Store().Nodal[0][0].Before, 2.5);
  EXPECT_EQ(w.model->Undo.NodalRecordCount[0], 1);
  EXPECT_EQ(w.model->Undo.NodalUndoPos[0], 1);
  EXPECT_FALSE(w.state.JobSaved);
  // Delete load: 0, nothing recorded.
  NodalLoadEditor del(w.job, w.in(), w.ui, false);
  del.DeleteLoad = true;
  EXPECT_TRUE(del.Ok());
  EXPECT_EQ(w.job.NodalLoads[0][4], 0.0);
  EXPECT_EQ(w.in().Store().Nodal[0].size(), 1u);
  // Nodal input switched off: OK, copy and remove change nothing.
  NodalLoadEditor off(w.job, w.in(), w.ui, false);
  off.ValueText = "9";
  w.model->ToggleNodalLoadInput(false);
  const auto before = w.job.NodalLoads[0];
  EXPECT_TRUE(off.Ok());
  EXPECT_FALSE(off.CopyToNodes());
  EXPECT_FALSE(off.RemoveFromNodes());
  EXPECT_EQ(w.job.NodalLoads[0], before);
}

TEST(ListLoadEditorsNodal, UnitLabelsOfTheUnitSystems) {
  struct Case {
    bool metric;
    int no;
    const char *force, *moment;
  };
  for (const Case& t : {Case{true, 1, " [KN]", " [KN.m]"}, Case{true, 2, " [KN]", " [KN.mm]"},
                        Case{true, 4, " [N]", " [N.mm]"}, Case{false, 1, "[lb]", " [lb.in]"},
                        Case{false, 3, "[lb]", " [lb.yd]"}, Case{false, 5, "[cwt]", " [cwt.ft]"}}) {
    Job job;
    job.UnitSystem.ISO_units = t.metric;
    job.UnitSystem.UnitNo = t.no;
    EXPECT_EQ(NodalComponentUnit(job, 0), t.force);
    EXPECT_EQ(NodalComponentUnit(job, 2), t.moment);
  }
}

TEST(ListLoadEditorsNodal, CopyAndRemove) {
  NodalEditorWindow w;
  w.ArmDirection(9);
  w.job.NodalLoads[0][3 * 0 + 1] = 1.5;  // node 1, F-Y stays
  NodalLoadEditor e(w.job, w.in(), w.ui, false);
  e.ValueText = "0";
  EXPECT_FALSE(e.CopyToNodes());
  EXPECT_EQ(w.ui.events.back().textNo, 4128);
  e.ValueText = "5";
  e.NodeList = "1-4";
  EXPECT_TRUE(e.CopyToNodes());
  EXPECT_EQ(w.ui.events.back().textNo, 4119);
  for (int node = 0; node < 4; ++node) EXPECT_EQ(w.job.NodalLoads[0][3 * node + 2], 5.0) << node;
  EXPECT_EQ(w.job.NodalLoads[0][3 * 4 + 2], 0.0);
  EXPECT_EQ(w.job.NodalLoads[0][1], 1.5);
  EXPECT_EQ(w.job.NodalLoads[0][4], 2.5);
  const auto& records = w.in().Store().Nodal;
  EXPECT_TRUE(records.empty() || records[0].empty()) << "copies are not undone";
  e.NodeList = "2,3";
  EXPECT_TRUE(e.RemoveFromNodes());
  EXPECT_EQ(w.job.NodalLoads[0][3 * 1 + 2], 5.0);
  EXPECT_EQ(w.job.NodalLoads[0][3 * 2 + 2], 0.0);
  EXPECT_EQ(w.job.NodalLoads[0][3 * 2 + 0], 7.0);
  e.NodeList = "12";
  EXPECT_FALSE(e.RemoveFromNodes());
}

TEST(ListLoadEditorsNodal, WritesIntoTheOpenNodalWindow) {
  NodalEditorWindow w;
  GridNeighbours n;
  NodalLoadsWindowModel grid(w.job, w.state, w.ui, n.items, n.plot, n.link, n.wizards);
  grid.FormActivate();
  w.host.nodal = &grid;
  w.ArmDirection(8);
  NodalLoadEditor e(w.job, w.in(), w.ui, false);
  e.ValueText = "4";
  EXPECT_TRUE(e.Ok());
  EXPECT_EQ(grid.Working(0)[4], 4.0);
  e.NodeList = "5";
  EXPECT_TRUE(e.CopyToNodes());
  EXPECT_EQ(grid.Working(0)[3 * 4 + 1], 4.0);
  e.NodeList = "3";
  EXPECT_TRUE(e.RemoveFromNodes());
  EXPECT_EQ(w.job.NodalLoads[0][4], 2.5) << "the job waits for the window's OK";
  EXPECT_EQ(w.job.NodalLoads[0][3 * 4 + 1], 0.0);
  // The window's table shows the working copy: node 5's F-Y in column 2.
  EXPECT_NE(grid.Grid().Cell(2, 4 + 2).find("4.000"), std::string::npos);
  grid.Ok();
  EXPECT_EQ(w.job.NodalLoads[0][4], 4.0);
  EXPECT_EQ(w.job.NodalLoads[0][3 * 4 + 1], 4.0);
}

}  // namespace
}  // namespace quorv::plot_test::list_load_editors_2d_test
