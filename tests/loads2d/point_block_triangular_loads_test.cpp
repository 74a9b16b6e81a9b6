// The point, block and triangular beam loads on the shared load grid: the
// OK checks against joined texts, the corrections of beam numbers, the
// typing and read-back rules of each kind, the projection conversion
// against hand values, generation, the wind drop and the spreadsheet.
#include <gtest/gtest.h>

#include <cmath>

#include "load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/block_loads.h"
#include "loads2d/point_loads.h"
#include "loads2d/triangular_loads.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::point_block_triangular_loads_test {
namespace {

using loads_test::FakeDrops;
using loads_test::RecordingPlot;
using loads_test::SheetsLink;

// Lets a test choose the direction the wind source reports. The drop test below expects angle 90
// when this is true and 0 when it is false.
struct WindDrops : FakeDrops {
  bool perpendicular = false;
  bool DragPerpendicular() override { return perpendicular; }
};

// Beam 1 along X of length `first`; beam 2 from (0,0) to (4,3); beam 3 at
// 30 degrees, length 2; beam 4 vertical; beams 5..10 along X, length 1.
Job TenBeams(double first, int cases = 3) {
  FrameBuilder2D b(cases);
  const int n1 = b.Node(0.0, 0.0);
  const int n2 = b.Node(first, 0.0);
  const int n3 = b.Node(4.0, 3.0);
  // Puts the node at about (1.732, 1.0), so beam 3 has a direction cosine of 0.866, the factor the
  // block conversion test works with.
  const int n4 = b.Node(2.0 * std::cos(M_PI / 6), 2.0 * std::sin(M_PI / 6));
  // Straight above node 1, which gives beam 4 a direction cosine of exactly 0 for the case where
  // the conversion cannot divide.
  const int n5 = b.Node(0.0, 3.0);
  b.Beam(n1, n2);
  b.Beam(n1, n3);
  b.Beam(n1, n4);
  b.Beam(n1, n5);
  // The six short beams form a chain from the end of beam 1. With `first` 5 their nodes lie at x =
  // 6 to 11, so each is 1 long, and beam 10 is the highest valid number.
  int last = n2;
  for (int i = 0; i < 6; ++i) {
    const int n = b.Node(first + 1.0 + i, 0.0);
    b.Beam(last, n);
    last = n;
  }
  b.Fix(n1);
  Job job = b.Build();
  job.BaseCaseCount = cases;
  SetCaseArrayLengths(job);
  return job;
}

// Builds a working case from rows of beam number and values in column order. Loads(3, {{1, {0, 1,
// 0}}}) gives Count 1, Beam[0] 1 and Values[1][0] 1: the column index comes first, then the
// position. A row must not hold more than `values` numbers, since nothing here checks it.
WorkingLoadCase Loads(int values, std::vector<std::pair<int, std::vector<double>>> rows) {
  WorkingLoadCase w;
  // Size receives just the number of value columns, so Count is filled in before the call.
  w.Count = static_cast<int>(rows.size());
  w.Size(values);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    w.Beam[k] = rows[k].first;
    for (std::size_t v = 0; v < rows[k].second.size(); ++v) w.Values[v][k] = rows[k].second[v];
  }
  return w;
}

// Keeps the order in which the messages were raised, so comparing the result also checks the order
// of the checks.
std::vector<std::string> Messages(const RecordingUserInterface& ui) {
  std::vector<std::string> texts;
  for (const auto& e : ui.events) texts.push_back(e.text);
  return texts;
}

// One row of a check table. An empty `messages` also means the check has to return true, so the
// expected result needs no field of its own.
struct CheckCase {
  std::vector<std::pair<int, std::vector<double>>> rows;
  std::vector<std::string> messages;
  std::vector<int> beamsAfter;  // empty: unchanged
};

// Runs each table row on a fresh working case and recorder, because the check corrects beam
// numbers in place and a correction must not reach the next row. The texts are compared whole, so
// a changed blank or number width fails too.
void RunChecks(const LoadKindSpec& kind, const Job& job, const std::vector<CheckCase>& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    RecordingUserInterface ui;
    WorkingLoadCase w = Loads(kind.ValueColumnCount(), table[i].rows);
    const bool passed = kind.CheckAndCorrectLoadRows(job, w, ui);
    EXPECT_EQ(passed, table[i].messages.empty()) << "case " << i;
    EXPECT_EQ(Messages(ui), table[i].messages) << "case " << i;
    if (!table[i].beamsAfter.empty()) {
      EXPECT_EQ(std::vector<int>(w.Beam.begin(), w.Beam.begin() + w.Count), table[i].beamsAfter)
          << "case " << i;
    }
  }
}

// The accepted range is 0 <= Xp < L. On beam 1 with L = 5, Xp 0 passes while 5.0 and -1.0 are
// refused. Beam 12 is set to 10, the last beam, where Xp 0.5 fits the length of 1, so no second
// message follows.
TEST(BeamLoadChecks, PointLoadsAgainstTheJoinedTexts) {
  ScopedLanguage english(2);
  const Job job = TenBeams(5.0);
  const std::string atEnd =
      "At beam 1', position no. 1, the distance of the POINT load (Xp=    5.000) till the BEGIN "
      "node is larger or equal to the length of the beam (L=    5.000 [m])";
  RunChecks(PointLoads2D(), job,
            {{{{1, {0.0, 0.0, 400.0}}}, {}, {}},  // Xp 0, Fp 0 and any angle pass
             {{{1, {5.0, 10.0, 90.0}}}, {atEnd}, {}},
             {{{1, {-1.0, 10.0, 90.0}}},
              {"At beam 1', position no. 1, the distance of the POINT load till the BEGIN node is "
               "smaller or equal to zero."},
              {}},
             // Beam 0 becomes 1 and the checks go on with beam 1's length.
             {{{0, {5.0, 1.0, 0.0}}},
              {"Beam at line no.   1 should be larger are equal to zero.", atEnd},
              {1}},
             {{{12, {0.5, 1.0, 0.0}}},
              {"Beam at line no.   1 should be smaller or equal to: 10"},
              {10}},
             // Only the first faulty position is reported.
             {{{1, {1.0, 1.0, 0.0}}, {0, {1.0, 1.0, 0.0}}, {1, {1.0, 1.0, 0.0}}, {1, {1.0, 1.0, 0.0}},
               {1, {-1.0, 1.0, 0.0}}},
              {"Beam at line no.   2 should be larger are equal to zero."},
              {1, 1, 1, 1, 1}}});
}

// Here both ends are excluded: Xd 0 is refused as well as Xd = L = 5, unlike the point load, which
// may sit on the begin node. Beam 0 becomes 1, and Xd 1.0 then fits its length, leaving a single
// message.
TEST(BeamLoadChecks, TriangularLoadsAgainstTheJoinedTexts) {
  ScopedLanguage english(2);
  const Job job = TenBeams(5.0);
  RunChecks(TriangularLoads2D(), job,
            {{{{1, {2.5, -4.0, 90.0}}}, {}, {}},  // a negative Qtop passes
             {{{1, {0.0, 1.0, 90.0}}},
              {"At beam 1', position no. 1, is the distance to the TRIANGULAR load till the BEGIN "
               "node smaller or equal to zero. This is not allowed."},
              {}},
             {{{1, {5.0, 1.0, 90.0}}},
              {"At beam 1', position no. 1, is the distance to the TRIANGULAR load (Xd=    5.000) "
               "till the BEGIN node is larger or equal to the length of the beam (L=    5.000 [m])"},
              {}},
             {{{0, {1.0, 1.0, 0.0}}}, {"Beam at line no.   1 has to be larger or equal to zero."}, {1}}});
}

// The values are Xi, Qi, Xj, Qj and the angle. The end may pass the beam by a factor 1.001: with L
// = 6 the limit is 6.006, so 6.005 passes and 6.01 does not. The begin has no such margin, as Xi =
// 6.0 is already refused. One position can raise several messages, but a later faulty position
// stays unreported.
TEST(BeamLoadChecks, BlockLoadsAgainstTheJoinedTexts) {
  ScopedLanguage english(2);
  const Job job = TenBeams(6.0);
  const std::string at = "At beam 1', position no. 1";
  RunChecks(BlockLoads2D(), job,
            {{{{1, {1.0, 5.0, 4.0, 5.0, 90.0}}}, {}, {}},
             {{{1, {1.0, 0.0, 6.005, 0.0, 90.0}}}, {}, {}},  // within 1.001 L
             {{{1, {1.0, 5.0, 6.01, 5.0, 90.0}}},
              {at + ", the distance to the END of the BLOCK load is larger than the length of the "
                    "beam (L=    6.000 [m])"},
              {}},
             {{{1, {6.0, 5.0, 6.001, 5.0, 90.0}}},
              {at + ", the distance to the BEGIN of the BLOCK load is larger than the length of "
                    "the beam (L=    6.000 [m])"},
              {}},
             {{{1, {2.0, 5.0, 2.0, 5.0, 90.0}}},
              {at + ", the distance to the END of the BLOCK load is smaller or equal to the BEGIN "
                    "of the BLOCK load BEGIN=    2.000 [m] END=    2.000 [m]"},
              {}},
             {{{1, {-1.0, 5.0, -1.0, 5.0, 90.0}}, {1, {-1.0, 0.0, 0.0, 0.0, 0.0}}},
              {at + ", the distance to the BEGIN of the BLOCK load is smaller than zero. This is "
                    "not allowed",
               at + ", the distance to the END of the BLOCK load is smaller than zero. This is not "
                    "allowed",
               at + ", the distance to the END of the BLOCK load is smaller or equal to the BEGIN "
                    "of the BLOCK load BEGIN=   -1.000 [m] END=   -1.000 [m]"},
              {}},
             // Beam 0 at position 2: corrected to 1, then beam 1's length checks.
             {{{1, {1.0, 5.0, 4.0, 5.0, 90.0}}, {0, {1.0, 5.0, 7.0, 5.0, 90.0}}},
              {"Beam at line no.   2 has to be larger or equal to zero.",
               "At beam 1', position no. 2, the distance to the END of the BLOCK load is larger "
               "than the length of the beam (L=    6.000 [m])"},
              {1, 1}}});
}

// With its end node missing, beam 1 counts as having length 0. Xp 0 then fails Xp < L, although
// the same load passes on the intact beam, so the damage ends in an ordinary message and not in a
// read of a bad node.
TEST(BeamLoadChecks, ADamagedBeamHasNoLengthAndFailsItsLengthCheck) {
  ScopedLanguage english(2);
  Job job = TenBeams(5.0);
  job.BeamNodes[0][1] = 99;  // a node that does not exist
  RecordingUserInterface ui;
  WorkingLoadCase w = Loads(3, {{1, {0.0, 1.0, 0.0}}});
  EXPECT_FALSE(PointLoads2D().CheckAndCorrectLoadRows(job, w, ui));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_NE(ui.events[0].text.find("(L=    0.000 [m])"), std::string::npos);
}

// Shared setting for the window models: a fresh ten-beam job and the fakes they work with. The
// models see later changes to the fakes, so a test may set plot.open or drops.wind after building
// its window.
struct Windows : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  Job job = TenBeams(5.0);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingPlot plot;
  SheetsLink link;
  LoadWizards wizards;
  WindDrops drops;
  // No generation of drops or sheets happens elsewhere: the window reaches the plot, the
  // spreadsheet and the drop source through these members, which therefore have to outlive it.
  LoadWindowEnvironment Env() { return LoadWindowEnvironment{plot, link, wizards, drops, nullptr}; }

  // Appends a load straight to the job, with the angle fixed at 90. It has to run before the
  // window model is built if the model is to start with that load. `c` counts from 0, so
  // AddPoint(1, ...) fills case 2.
  void AddPoint(int c, int beam, double xp, double fp, bool global = false) {
    auto& n = job.PointLoadCounts[c];
    auto& r = job.PointLoads[c];
    // Leaves one spare row: `n` is still the old count here, so after the increment below the list
    // holds count + 1 rows.
    r.resize(n + 2);
    r.Beam[n] = static_cast<std::uint16_t>(beam);
    r.Distance[n] = xp;
    r.Size[n] = fp;
    r.Angle[n] = 90.0;
    r.Global[n] = global;
    ++n;
  }
};

// Cell takes the column first and the row second. Row 0 carries the headings, row 1 the units, and
// loads start at row 2, so position k stands in row k + 1 throughout these tests.
TEST_F(Windows, GridLayoutAndUnitsOfEachKind) {
  PointLoadWindowModel point(job, state, ui, Env());
  TriangularLoadWindowModel tri(job, state, ui, Env());
  BlockLoadWindowModel block(job, state, ui, Env());
  EXPECT_EQ(point.Grid().ColCount(), 9);
  EXPECT_EQ(tri.Grid().ColCount(), 11);
  EXPECT_EQ(block.Grid().ColCount(), 13);
  // Expected unit cells per kind, from columns 3, 5 and 6. The leading blanks differ between the
  // kinds and belong to the expectation.
  struct Units {
    bool iso;
    int no;
    std::vector<std::string> point, tri, block;
  };
  const std::vector<Units> table = {
      {true, 1, {"  [m]", "   [m]", "   [kN]"}, {"   [m]", "   [m]", " [kN/m]"},
       {" [m]", "  [m]", "  [kN/m]"}},
      {true, 4, {"  [mm]", "   [mm]", "   [N]"}, {"   [mm]", "   [mm]", " [N/mm]"},
       {" [mm]", "  [mm]", "  [N/mm]"}},
      {false, 6, {"  [yd]", "   [yd]", "   [cwt]"}, {"   [yd]", "   [yd]", " [cwt/yd]"},
       {" [yd]", "  [yd]", "  [cwt/yd]"}}};
  for (const auto& u : table) {
    // The models already exist when the unit system changes, so RefreshGrid has to take the units
    // from the job anew and not from what was there at construction.
    job.UnitSystem.ISO_units = u.iso;
    job.UnitSystem.UnitNo = u.no;
    for (LoadGridWindowModel* m : std::initializer_list<LoadGridWindowModel*>{&point, &tri, &block})
      m->RefreshGrid();
    EXPECT_EQ((std::vector<std::string>{point.Grid().Cell(3, 1), point.Grid().Cell(5, 1),
                                        point.Grid().Cell(6, 1)}),
              u.point);
    EXPECT_EQ((std::vector<std::string>{tri.Grid().Cell(3, 1), tri.Grid().Cell(5, 1),
                                        tri.Grid().Cell(6, 1)}),
              u.tri);
    EXPECT_EQ((std::vector<std::string>{block.Grid().Cell(3, 1), block.Grid().Cell(5, 1),
                                        block.Grid().Cell(6, 1)}),
              u.block);
  }
  EXPECT_EQ(point.Grid().Cell(4, 0), Text(2292));
  EXPECT_EQ(tri.Grid().Cell(4, 1), "    [-]");
  EXPECT_EQ(block.Grid().Cell(4, 1), "  [-]");
  EXPECT_EQ(block.Grid().Cell(11, 1), Text(487));
  EXPECT_EQ(point.Caption(), "Point beam loads");
  // The point caption was read before this; the block and triangular captions are read with the
  // plot open.
  plot.open = true;
  EXPECT_EQ(block.Caption(), Text(478));
  EXPECT_EQ(tri.Caption(), Text(540));
}

// An inserted row starts differently per kind: the point grid leaves the beam cell empty, while
// the triangular grid shows 0 there.
TEST_F(Windows, InsertedRowsOfEachKind) {
  AddPoint(0, 1, 1.0, 2.0);
  PointLoadWindowModel point(job, state, ui, Env());
  point.InsertChosen(0);
  EXPECT_EQ(point.Grid().Cell(1, 2), "");
  EXPECT_EQ(point.Grid().Cell(3, 2), "");
  EXPECT_EQ(point.Grid().Cell(4, 2), "");
  EXPECT_EQ(point.Grid().Cell(5, 2), "     0.000");
  EXPECT_EQ(point.Grid().Cell(8, 2), "  N");
  // The load that stood in row 2 has moved down one row with its beam number.
  EXPECT_EQ(point.Grid().Cell(4, 3), "     1");

  TriangularLoadWindowModel tri(job, state, ui, Env());
  // The job has no triangular loads, so a row is added first to give the insertion a place to work
  // on.
  tri.SpinUp();
  tri.InsertChosen(0);
  EXPECT_EQ(tri.Grid().Cell(1, 2), "0");
  EXPECT_EQ(tri.Grid().Cell(2, 2), "0");
  EXPECT_EQ(tri.Grid().Cell(3, 2), "  0.000");
  EXPECT_EQ(tri.Grid().Cell(4, 2), "     0");
}

// Follows typed text through its stages: TextEdited reaches the working copy at once, SetCell
// changes just the cell until a read-back, and the job stays as it was until OK passes.
TEST_F(Windows, PointTypingGoesIntoTheWorkingCopyAndEveryRowIsReadBack) {
  PointLoadWindowModel w(job, state, ui, Env());
  const Job before = job;
  // The count takes effect in steps: the text of the box, leaving the box, and then the redraw
  // that gives rows 2 and 3 their cells.
  w.CountBoxChanged("2");
  w.CountBoxExit(true);
  w.RefreshGrid();
  w.EditorOpened(4, 2);
  w.TextEdited(4, 2, "3");
  w.EditorOpened(5, 2);
  w.TextEdited(5, 2, "1.5");
  w.EditorOpened(8, 2);
  w.TextEdited(8, 2, "y");
  // Stored at once, without a read-back.
  EXPECT_EQ(w.Working(0).Beam[0], 3);
  // Column 5 is Values[0], so the value index is the grid column less 5; column 6 further down is
  // Values[1].
  EXPECT_DOUBLE_EQ(w.Working(0).Values[0][0], 1.5);
  EXPECT_TRUE(w.Working(0).Global[0]);
  // Deactivation reads every row even with row 1's beam cell empty.
  w.Grid().SetCell(4, 2, "");
  // Changed behind the editor's back, so it can reach the working copy only through the read-back
  // of FormDeactivate.
  w.Grid().SetCell(6, 3, "7");
  w.FormDeactivate();
  // An empty beam cell reads as 0, which OK then treats as an invalid beam number.
  EXPECT_EQ(w.Working(0).Beam[0], 0);
  EXPECT_DOUBLE_EQ(w.Working(0).Values[1][1], 7.0);
  EXPECT_TRUE(job == before);  // nothing reached the model
  // OK corrects the beam in its cell and refuses.
  w.Ok();
  // Beam 0 was corrected to 1 in the visible cell, yet the window stays open, so the user sees the
  // correction before confirming again.
  EXPECT_EQ(w.Grid().Cell(4, 2), "  1");
  EXPECT_EQ(ui.events.front().textNo, 410);
  EXPECT_FALSE(w.Closed());
}

// One OK covers the other cases too. Case 1 is sound, so the fault in case 2 has to switch the
// window to that case, and nothing may be stored for either until both pass.
TEST_F(Windows, OkChecksEveryCaseAndShowsTheFaultyOne) {
  AddPoint(0, 1, 1.0, 2.0);
  AddPoint(1, 1, 5.0, 2.0);  // Xp = L in case 2
  PointLoadWindowModel w(job, state, ui, Env());
  const Job before = job;
  w.Ok();
  // The index counts from 0, so this is case 2, whose load sits at Xp = 5.0 on a beam of length 5.
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(ui.events.back().textNo, 416);
  EXPECT_EQ(w.Grid().Cell(5, 2), "     5.000");
  // The case index is the one change a refused OK makes to the job. It is put back for the
  // comparison and then set to 1 again, because the grid still shows case 2.
  job.LoadCaseIndex = 0;
  EXPECT_TRUE(job == before);
  job.LoadCaseIndex = 1;
  // OK reads the shown grid itself: 4.5 goes from the cell to the job without a separate
  // read-back, and being below 5 it passes.
  w.Grid().SetCell(5, 2, "4.5");
  w.Ok();
  EXPECT_TRUE(w.Closed());
  EXPECT_EQ(job.PointLoadCounts[0], 1);
  EXPECT_DOUBLE_EQ(job.PointLoads[1].Distance[0], 4.5);
}

// Separates the actions that write the job from those that only touch the grid while the plot is
// open.
TEST_F(Windows, DoubleClickOnGlobalWritesNothingAndSelectionMarksBeamZero) {
  AddPoint(0, 1, 1.0, 2.0);
  plot.open = true;
  PointLoadWindowModel w(job, state, ui, Env());
  const Job before = job;
  w.Grid().SetCell(5, 2, "3");
  w.EditorOpened(8, 2);  // writes the case while the plot is open
  EXPECT_DOUBLE_EQ(job.PointLoads[0].Distance[0], 3.0);
  plot.calls.clear();
  // Taken after EditorOpened has stored Xp 3.0, so the comparison below covers the double click
  // alone.
  const Job written = job;
  w.DoubleClick();
  EXPECT_EQ(w.Grid().Cell(8, 2), "  Y");
  EXPECT_TRUE(job == written);
  EXPECT_TRUE(plot.calls.empty());
  // Selecting a row with beam 0 has to set the mark to 0, so that no earlier beam stays marked.
  w.Grid().SetCell(4, 2, "0");
  w.SelectCell(5, 2);
  EXPECT_EQ(state.Display.MarkedBeamNo, 0);
  // Undo writes the model without a repaint.
  plot.calls.clear();
  w.Undo();
  EXPECT_TRUE(plot.calls.empty());
  (void)before;
}

// Beam 2 runs from (0,0) to (4,3) with length 5, so its factors are 0.8 and 0.6. Distances are
// divided by the factor and load values multiplied by it.
TEST_F(Windows, TriangularConversionAgainstHandValues) {
  TriangularLoadWindowModel w(job, state, ui, Env());
  w.SpinUp();
  w.TextEdited(4, 2, "2");
  // The number is put in its cell as well, so that ReadGridBack finds beam 2 there; the conversion
  // depends on that beam's direction.
  w.Grid().SetCell(4, 2, "2");
  w.TextEdited(5, 2, "2");
  w.TextEdited(6, 2, "10");
  w.TextEdited(7, 2, "45");
  w.ReadGridBack(false);
  // Pressing with the option off changes nothing.
  w.PressConversion(w.HorizontalColumn(), 2);
  EXPECT_FALSE(w.HorizontalPressed(2));
  w.SetConversionOn(true);
  // Xd becomes 2 / 0.8 = 2.5 and Q becomes 10 * 0.8 = 8, with the angle set to 90 and the load
  // made global.
  w.PressConversion(w.HorizontalColumn(), 2);  // beam (0,0)-(4,3): |c| = 0.8
  EXPECT_EQ(w.Grid().Cell(5, 2), "     2.500");
  EXPECT_EQ(w.Grid().Cell(6, 2), "     8.000");
  EXPECT_EQ(w.Grid().Cell(7, 2), "    90.000");
  EXPECT_EQ(w.Grid().Cell(8, 2), "  Y");
  // Starts again from the typed 2 and 10: 2 / 0.6 = 3.333 and 10 * 0.6 = 6. Working on from the
  // converted 2.5 and 8 would give 4.167 and 4.8.
  w.PressConversion(w.VerticalColumn(), 2);  // |s| = 0.6
  EXPECT_EQ(w.Grid().Cell(5, 2), "     3.333");
  EXPECT_EQ(w.Grid().Cell(6, 2), "     6.000");
  EXPECT_EQ(w.Grid().Cell(7, 2), "     0.000");
  // A second press on the same column releases it and brings back the typed values, the angle of
  // 45 and the local flag.
  w.PressConversion(w.VerticalColumn(), 2);
  EXPECT_EQ(w.Grid().Cell(5, 2), "     2.000");
  EXPECT_EQ(w.Grid().Cell(6, 2), "    10.000");
  EXPECT_EQ(w.Grid().Cell(7, 2), "    45.000");
  EXPECT_EQ(w.Grid().Cell(8, 2), "  N");
}

// Both distances and both load values convert together, each row by its own beam: row 2 lies on
// beam 3 at 30 degrees, row 3 on the vertical beam 4.
TEST_F(Windows, BlockConversionAgainstHandValues) {
  BlockLoadWindowModel w(job, state, ui, Env());
  w.CountBoxChanged("2");
  w.CountBoxExit(true);
  w.RefreshGrid();
  for (int row : {2, 3}) w.Grid().SetCell(4, row, row == 2 ? "3" : "4");
  w.ReadGridBack(false);
  // Typed after opening: the values the conversion starts from.
  for (int row : {2, 3}) {
    w.TextEdited(5, row, "1");
    w.TextEdited(6, row, "5");
    w.TextEdited(7, row, "2");
    w.TextEdited(8, row, "5");
  }
  w.SetConversionOn(true);
  // 1 / 0.866 = 1.155 and 2 / 0.866 = 2.309 for the distances, 5 * 0.866 = 4.330 for both load
  // values.
  w.PressConversion(w.HorizontalColumn(), 2);  // 30 degrees: |c| = 0.866
  EXPECT_EQ(w.Grid().Cell(5, 2), "     1.155");
  EXPECT_EQ(w.Grid().Cell(6, 2), "     4.330");
  EXPECT_EQ(w.Grid().Cell(7, 2), "     2.309");
  EXPECT_EQ(w.Grid().Cell(8, 2), "     4.330");
  EXPECT_EQ(w.Grid().Cell(9, 2), "    90.000");
  EXPECT_EQ(w.Grid().Cell(10, 2), "  Y");
  // A distance cannot be divided by a factor of 0, so the row is filled with zeros.
  w.PressConversion(w.HorizontalColumn(), 3);  // vertical beam: c = 0
  for (int col = 5; col <= 8; ++col) EXPECT_EQ(w.Grid().Cell(col, 3), "     0.000") << col;
  w.PressConversion(w.HorizontalColumn(), 2);
  EXPECT_EQ(w.Grid().Cell(5, 2), "     1.000");
  EXPECT_EQ(w.Grid().Cell(10, 2), "  N");
}

// Beams first..last go to consecutive positions from `start`. With 4 loads, start 3 and beams 2 to
// 5, positions 3 to 6 are filled and the count becomes 3 + 4 - 1 = 6. With 1 load, position 2 is a
// gap and gets beam 0. Refused input leaves count and beams alone, and one attempt can report
// several faults, as an empty start with last beam 0 does.
TEST_F(Windows, GenerationTables) {
  struct Row {
    int loads;
    std::string start, first, last;
    int count;
    std::vector<int> beams;
    std::vector<int> messages;
  };
  const std::vector<Row> table = {
      {4, "3", "2", "5", 6, {1, 1, 2, 3, 4, 5}, {1230}},
      {1, "3", "2", "5", 6, {1, 0, 2, 3, 4, 5}, {1230}},
      {5, "1", "1", "2", 5, {1, 2, 1, 1, 1}, {1230}},  // the count never shrinks
      {1, "1", "5", "2", 1, {1}, {953}},
      {1, "", "1", "0", 1, {1}, {948, 951, 953}},
      {1, "-3", "11", "12", 1, {1}, {950, 952}},  // "-3" reads 3
      {1, "99999999999999999999", "1", "5", 1, {1}, {9703}},  // too many digits
      {1, "99997", "1", "5", 1, {1}, {9703}},  // ends beyond the ceiling
  };
  for (const auto& r : table) {
    // Every row starts from a job without loads; otherwise the loads added for earlier rows would
    // pile up.
    job = TenBeams(5.0);
    for (int k = 0; k < r.loads; ++k) AddPoint(0, 1, 1.0, 2.0, true);
    RecordingUserInterface rui;
    PointLoadWindowModel w(job, state, rui, Env());
    // Declared after the window it points to, so it is destroyed first.
    PointGenerationModel g(job, rui, &w);
    EXPECT_TRUE(w.generationOpen);
    g.position = r.start;
    g.first = r.first;
    g.last = r.last;
    g.Generate();
    const WorkingLoadCase& wc = w.Working(0);
    EXPECT_EQ(wc.Count, r.count) << r.start;
    EXPECT_EQ(std::vector<int>(wc.Beam.begin(), wc.Beam.begin() + wc.Count), r.beams) << r.start;
    EXPECT_EQ(rui.TextNumbers(), r.messages) << r.start;
    // New positions exist just where the count has grown. Their values come from the generator's
    // own defaults, as this test fills in nothing but the position and the beam range.
    if (r.count > r.loads) {
      EXPECT_TRUE(wc.Global[0]);                        // existing flags kept
      EXPECT_FALSE(wc.Global[std::size_t(r.count - 1)]);  // new positions local
      EXPECT_DOUBLE_EQ(wc.Values[0][std::size_t(r.count - 1)], 1.0);
      EXPECT_DOUBLE_EQ(wc.Values[2][std::size_t(r.count - 1)], 90.0);
    }
  }
}

// Follows a gap left by the generator through to OK. One load exists and position 5 is generated,
// so positions 2 to 4 are created with beam 0, which is not refused until OK.
TEST_F(Windows, BlockGenerationDefaultsAndBeamZeroReportedByOk) {
  job = TenBeams(6.0);
  auto& r = job.BlockLoads[0];
  r.resize(2);
  r.Beam[0] = 1;
  r.DistanceLeft[0] = 1.0;
  r.DistanceRight[0] = 2.0;
  job.BlockLoadCounts[0] = 1;
  BlockLoadWindowModel w(job, state, ui, Env());
  {
    // The inner scope ends the generator's life before the window is used again, and that is what
    // clears generationOpen.
    BlockGenerationModel g(job, ui, &w);
    EXPECT_TRUE(w.generationOpen);
    EXPECT_EQ(g.position, "  1");
    EXPECT_EQ(g.first, "1");
    // The proposed range runs up to the last beam of the job, here 10.
    EXPECT_EQ(g.last, "10");
    EXPECT_EQ(g.values.back(), "  90.000");
    g.position = "5";
    g.first = "1";
    g.last = "1";
    EXPECT_TRUE(g.Generate());
    EXPECT_EQ(ui.TextNumbers().back(), 959);
  }
  EXPECT_FALSE(w.generationOpen);
  EXPECT_EQ(w.Working(0).Count, 5);
  EXPECT_EQ(w.Working(0).Beam[1], 0);
  // OK works from the grid, so the generated rows have to be shown there first.
  w.RefreshGrid();
  ui.events.clear();
  w.Ok();
  // Position 2: beam 0 corrected, then Xj <= Xi (both 0).
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{410, 416}));
  EXPECT_EQ(ui.events[0].text, "Beam at line no.   2 has to be larger or equal to zero.");
  EXPECT_EQ(w.Grid().Cell(4, 3), "  1");
}

// With the wind window open the load value columns 6 and 8 take a drop, and the distance column
// and the row drag on column 1 are refused. A drop also sets the angle and makes that row local.
TEST_F(Windows, WindDropOnTheBlockGrid) {
  BlockLoadWindowModel w(job, state, ui, Env());
  w.CountBoxChanged("3");
  w.CountBoxExit(true);
  w.RefreshGrid();
  for (int row = 2; row <= 4; ++row) {
    w.Grid().SetCell(4, row, "1");
    w.Grid().SetCell(5, row, "1");
    w.Grid().SetCell(7, row, "2");
  }
  w.Grid().SetCell(10, 2, "  Y");
  w.ReadGridBack(false);
  w.Grid().SetCell(5, 3, "1.7");  // an Xi typed but not read back stays out
  EXPECT_TRUE(w.AcceptsDrop(1, 3));  // row drag without the wind window
  drops.wind = true;
  drops.value = "0.85";
  drops.perpendicular = false;
  EXPECT_FALSE(w.AcceptsDrop(5, 4));
  EXPECT_FALSE(w.AcceptsDrop(1, 4));
  EXPECT_TRUE(w.AcceptsDrop(8, 4));
  w.DropGeneratorValue(8, 4);
  EXPECT_EQ(w.Grid().Cell(8, 4), "0.85");
  EXPECT_EQ(w.Grid().Cell(9, 4), "0");
  EXPECT_EQ(w.Grid().Cell(10, 4), "  N");
  const WorkingLoadCase& wc = w.Working(0);
  EXPECT_DOUBLE_EQ(wc.Values[3][2], 0.85);
  EXPECT_DOUBLE_EQ(wc.Values[4][2], 0.0);
  // The drop went to row 4, so the global flag of row 2 has to survive.
  EXPECT_TRUE(wc.Global[0]);
  EXPECT_FALSE(wc.Global[2]);
  // Still 1.0 and not 1.7: a drop stores its own row and does not read back the rest of the grid.
  EXPECT_DOUBLE_EQ(wc.Values[0][1], 1.0);
  drops.perpendicular = true;
  w.DropGeneratorValue(6, 2);
  EXPECT_EQ(w.Grid().Cell(9, 2), "90");
}

// Row 1 and 2 of a sheet hold headings and data starts at row 3. The sheet keys are row first,
// then column, the reverse of the grid's Cell.
TEST_F(Windows, SpreadsheetLayoutsAndRoundTrip) {
  AddPoint(0, 2, 1.0, 3.0, true);
  AddPoint(1, 3, 0.5, -2.0);
  {
    PointLoadWindowModel w(job, state, ui, Env());
    w.CopyToSpreadsheet();
    auto has = [&](const std::string& call) {
      return std::find(link.calls.begin(), link.calls.end(), call) != link.calls.end();
    };
    for (const char* call : {"SetRangeNumberFormat B3 E65535 ###0.000", "SetColumnWidth A1 A65535 9",
                             "SetColumnWidth B1 D65535 13", "SetColumnWidth E1 E65535 7"})
      EXPECT_TRUE(has(call)) << call;
    EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({1, 2})), "    Xp");
    EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({1, 4})), Text(2293));
    // Copies of both cases, to compare with what the paste puts back; a lost sign, flag or beam
    // number would show.
    const std::vector<WorkingLoadCase> before{w.Working(0), w.Working(1)};
    w.PasteFromSpreadsheet();
    EXPECT_EQ(ui.events.back().textNo, 4391);
    EXPECT_EQ(w.Working(0), before[0]);
    EXPECT_EQ(w.Working(1), before[1]);
  }
  // Clears the recorded calls, so that a call made for the previous kind cannot satisfy or spoil a
  // search for the next.
  link = SheetsLink{};
  {
    TriangularLoadWindowModel w(job, state, ui, Env());
    w.CopyToSpreadsheet();
    EXPECT_EQ(std::find(link.calls.begin(), link.calls.end(), "SetColumnWidth B1 B65535 14"),
              link.calls.end());
    EXPECT_NE(std::find(link.calls.begin(), link.calls.end(), "SetColumnWidth C1 D65535 14"),
              link.calls.end());
    EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({1, 1})), Text(347));
  }
  link = SheetsLink{};
  {
    BlockLoadWindowModel w(job, state, ui, Env());
    w.CopyToSpreadsheet();
    EXPECT_NE(std::find(link.calls.begin(), link.calls.end(),
                        "SetRangeNumberFormat B3 F65535 ###0.000"),
              link.calls.end());
    EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({1, 5})), "   Qj");
    EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({2, 7})), Text(485));
  }
}

// Each kind writes a case into its own lists of the job and reads it back
// unchanged; the other kinds' lists stay empty.
TEST(RecordLoadKinds, EachKindWritesAndReadsItsOwnLists) {
  // Pairs a kind with the job's count list it should write, as a pointer to member, so each kind
  // can be checked against the other two lists.
  struct Row {
    const LoadKindSpec& kind;
    TBereik Job::*counts;
  };
  const std::vector<Row> table{{PointLoads2D(), &Job::PointLoadCounts},
                               {BlockLoads2D(), &Job::BlockLoadCounts},
                               {TriangularLoads2D(), &Job::TriangularLoadCounts}};
  for (const Row& row : table) {
    Job job = TenBeams(5.0);
    const int n = row.kind.ValueColumnCount();
    std::vector<double> first, second;
    // Within a row every column gets a different number, for example 0.5, 1.5, 2.5, so two swapped
    // columns would be noticed.
    for (int v = 0; v < n; ++v) {
      first.push_back(0.5 + v);
      second.push_back(1.25 * (v + 1));
    }
    WorkingLoadCase w = Loads(n, {{3, first}, {7, second}});
    w.Global[1] = true;
    row.kind.WriteModelCase(job, 1, w);
    for (const Row& other : table) {
      const TBereik& counts = job.*other.counts;
      // Both loops walk the same vector by reference, so equal addresses mean the same kind.
      const int expected = &other == &row ? 2 : 0;
      ASSERT_GT(counts.size(), 1u) << row.kind.Kind();
      EXPECT_EQ(counts[1], expected) << row.kind.Kind() << " " << other.kind.Kind();
      EXPECT_EQ(counts[0], 0) << row.kind.Kind();
    }
    WorkingLoadCase back;
    row.kind.ReadModelCase(job, 1, back);
    EXPECT_EQ(back, w) << row.kind.Kind();
    // `back` still holds two loads here, so reading the empty case also proves that old contents
    // are dropped.
    row.kind.ReadModelCase(job, 0, back);
    EXPECT_EQ(back.Count, 0) << row.kind.Kind();
  }
}

// The English tests above therefore identify message 959 by its number, since its text is empty
// there.
TEST(BeamLoadTexts, DutchOnlyTextsAreEmptyInEnglishAndGerman) {
  for (int n : {955, 956, 957, 958, 959}) {
    ScopedLanguage dutch(1);
    EXPECT_FALSE(Text(n).empty()) << n;
    for (int lang : {2, 3}) {
      ScopedLanguage other(lang);
      EXPECT_TRUE(Text(n).empty()) << n << " " << lang;
    }
  }
  ScopedLanguage dutch(1);
  EXPECT_EQ(Text(956), "Hoek [graden]");
}

}  // namespace
}  // namespace quorv::point_block_triangular_loads_test
