// The logic of the 3D distributed beam-load window: the grid's layout, the
// reading of typed cells, the editing aids, the projection conversion, the
// drops and the history, on small frames whose numbers are worked by hand.
#include "loads3d/distributed_loads_window_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loads3d/beam_load_geometry_3d.h"
#include "loads3d_test_support.h"

namespace quorv::loads3d_test::distributed_loads_window_3d_test {
namespace {

using DLW = DistributedLoadsWindow3D;

// Beam 1 runs from (0,0,0) to (3,0,4): L 5, LXY 3, LXZ 5, LYZ 4.
// Beam 2 is vertical (LXY 0); beam 3 rises at 45 degrees in the X-Z plane.
Job ThreeBeams(int cases = 1) {
  // All three beams start at node 1 and end at nodes 2, 3 and 4. Beams and nodes are numbered from
  // 1, but the load arrays are indexed [case][beam] from 0. Every flag starts as global, so a test
  // that needs local axes clears it itself.
  Job j = Frame({{0, 0, 0}, {3, 0, 4}, {0, 0, 2}, {1, 0, 1}}, {{1, 2}, {1, 3}, {1, 4}}, cases);
  for (int c = 0; c < cases; ++c)
    for (int b = 0; b < 3; ++b) j.DistLoads3D.Global[c][b] = true;
  return j;
}

// For beam 1 the differences are 3, 0 and 4. L is the root of 9 + 16, which is 5; LXZ equals L
// because there is no Y difference; LXY keeps only the 3 and LYZ only the 4.
TEST(BeamProjectedLengths3DTest, LengthsAndProjectionsWithEccentricitiesAndDamagedEnds) {
  Job j = ThreeBeams();
  const BeamProjections3D p = BeamProjectedLengths3D(j, 1);
  EXPECT_TRUE(p.valid);
  EXPECT_DOUBLE_EQ(p.L, 5.0);
  EXPECT_DOUBLE_EQ(p.LXY, 3.0);
  EXPECT_DOUBLE_EQ(p.LXZ, 5.0);
  EXPECT_DOUBLE_EQ(p.LYZ, 4.0);
  // Eccentricities move the ends only with the switch on: J moved by (0, 0, 8) gives 3-0-12, L 12.37.
  j.BeamEccentricities[0] = {0, 0, 0, 0, 0, 8};
  EXPECT_DOUBLE_EQ(BeamProjectedLengths3D(j, 1).L, 5.0);
  j.EccentricConnections3D = true;
  EXPECT_DOUBLE_EQ(BeamProjectedLengths3D(j, 1).L, std::sqrt(9.0 + 144.0));
  // The frame has four nodes, so 0 and 5 lie just outside the range on either side. Such a beam
  // gives valid false and a length of 0, and the node list is not read out of bounds. Beam number
  // 4, past the three beams, is refused in the same way below.
  for (NodeNumber bad : {0, 5}) {
    j.BeamNodes[1][1] = bad;
    const BeamProjections3D q = BeamProjectedLengths3D(j, 2);
    EXPECT_FALSE(q.valid);
    EXPECT_EQ(q.L, 0.0);
  }
  EXPECT_FALSE(BeamProjectedLengths3D(j, 4).valid);
}

// Row 0 holds the column names and row 1 the units. The window is opened anew for each unit
// system; the checks after the loop read the last one opened, for headers that do not depend on
// the units.
TEST_F(WindowModelTest, HeadersFollowTheUnitSystem) {
  struct Row {
    bool iso;
    int no;
    const char* load;
    const char* length;
  };
  const Row rows[] = {{true, 1, " [kN/m]", "[m]"},     {true, 2, " [kN/mm]", "[mm]"},
                      {true, 3, " [N/m]", "[m]"},      {true, 4, " [N/mm]", "[mm]"},
                      {false, 1, " [lb/in]", "[in]"},  {false, 2, " [lb/ft]", "[ft]"},
                      {false, 3, " [lb/yd]", "[yd]"},  {false, 4, " [cwt/in]", "[in]"},
                      {false, 5, " [cwt/ft]", "[ft]"}, {false, 6, " [cwt/yd]", "[yd]"}};
  for (const Row& r : rows) {
    Job j = ThreeBeams();
    j.UnitSystem = {r.iso, static_cast<std::uint8_t>(r.no)};
    Open(std::move(j));
    SCOPED_TRACE(r.load);
    // Columns 2 to 4 are the X, Y and Z loads at end I, and 6 to 8 the same at end J. Column 10 is
    // the beam length and 14 to 16 are the shear-centre distances, so these follow the length
    // unit.
    for (int c : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(Cell(c, 1), r.load);
    for (int c : {10, 14, 15, 16}) EXPECT_EQ(Cell(c, 1), r.length);
  }
  for (int c : {0, 1, 5}) EXPECT_EQ(Cell(c, 1), "  [-]");
  EXPECT_EQ(Cell(9, 1), Text(485));
  EXPECT_EQ(Cell(11, 1), Text(3423));
  EXPECT_EQ(Cell(13, 1), Text(3421));
  EXPECT_EQ(Cell(0, 0), Text(3079));
  EXPECT_EQ(Cell(16, 0), Text(4912));
}

// A beam with an end node outside 1 to 4 keeps its row, giving two header rows plus three beams,
// but its length cell stays empty. The distance 0.0125 shows as 0.013, since cells carry three
// decimals.
TEST_F(WindowModelTest, RowsShowTheCaseWithTheirFormatsAndNoLengthForADamagedBeam) {
  Job j = ThreeBeams(2);
  j.DistLoads3D.LoadZ[1][0] = {-2.5, 1.25};
  j.DistLoads3D.ShearCentreDistY[1][0] = 0.0125;
  j.DistLoads3D.Global[1][0] = false;
  j.BeamNodes[1][1] = 0;  // end node 0
  j.BeamNodes[2][1] = 5;  // end node NodeCount + 1
  DLW& m = Open(std::move(j));
  EXPECT_EQ(model->Grid().RowCount(), 5);
  EXPECT_EQ(Cell(0, 2), "  1");
  EXPECT_EQ(Cell(1, 2), "  1");
  EXPECT_EQ(Cell(5, 2), "  2");
  EXPECT_EQ(Cell(10, 2), "  5.000");
  EXPECT_EQ(Cell(10, 3), "");
  EXPECT_EQ(Cell(10, 4), "");
  EXPECT_EQ(Cell(4, 2), "    0.000");
  // Cases are chosen from 0 and shown from 1, so index 1 gives the label "  2".
  m.ChooseCase(1);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(m.CaseLabel(), "  2");
  EXPECT_EQ(Cell(4, 2), "   -2.500");
  EXPECT_EQ(Cell(8, 2), "    1.250");
  EXPECT_EQ(Cell(15, 2), "    0.013");
  EXPECT_EQ(Cell(9, 2), Text(3576));
  EXPECT_EQ(Cell(9, 3), Text(2892));
  // Case 2 mixes one local beam with two global ones, so neither of the two answers may be true.
  EXPECT_FALSE(m.AllGlobalInCase());
  EXPECT_FALSE(m.AllLocalInCase());
  EXPECT_EQ(view.Only("Tab").back(), "Tab 1");
}

TEST_F(WindowModelTest, OpeningSizesShortLoadArraysForEveryCaseAndBeam) {
  Job j = ThreeBeams(3);
  j.DistLoads3D = {};
  // The arrays start with room for one case and one beam, while the job has three of each. Opening
  // must enlarge them before the grid reads them and must keep the 4.0 already stored.
  j.DistLoads3D.resize(1, 1);
  j.DistLoads3D.LoadX[0][0] = {4.0, 4.0};
  Open(std::move(j));
  ASSERT_GE(Loads().LoadX.size(), 3u);
  for (const auto& perCase : Loads().Global) EXPECT_GE(perCase.size(), 3u);
  EXPECT_EQ(Loads().LoadX[0][0][0], 4.0);
}

TEST_F(WindowModelTest, TypingReadsEveryRowAndKeepsTheValuesItDidNotChange) {
  Job j = ThreeBeams();
  j.DistLoads3D.LoadY[0][2] = {1.23456, -0.00049};
  Open(std::move(j));
  // Clearing the record makes the last call belong to the typing and not to the opening.
  view.calls.clear();
  Type(2, 2, "1.5e1");
  EXPECT_EQ(Loads().LoadX[0][0][0], 15.0);
  // The other cells show three decimals of values the job holds exactly.
  EXPECT_EQ(Loads().LoadY[0][2][0], 1.23456);
  EXPECT_EQ(Loads().LoadY[0][2][1], -0.00049);
  EXPECT_EQ(view.calls.back(), "Repaint");
  // Letters are filtered out; what is not a number reads 0, never inf or nan.
  Type(3, 2, "x+-");
  EXPECT_EQ(Cell(3, 2), "+-");
  EXPECT_EQ(Loads().LoadY[0][0][0], 0.0);
  // 1e999 is well formed but beyond the largest double, about 1.8e308, so this tests overflow,
  // where the text above was no number at all.
  Type(3, 2, "1e999");
  EXPECT_EQ(Loads().LoadY[0][0][0], 0.0);
}

TEST_F(WindowModelTest, TheGlobalColumnReadsEachWayAsItWasTyped) {
  DLW& m = Open(ThreeBeams());
  struct Row {
    const char* typed;
    const char* shown;
    bool global;
  };
  for (const Row& r : {Row{"J", "J", true}, Row{"n", "n", false}, Row{"yn", "yn", false},
                       Row{"Y", "Y", true}, Row{"y n", "yn", false}}) {
    // A typed text holding an N reads as local even when it starts with a Y, as "yn" shows. Blanks
    // are dropped from the cell, so "y n" becomes "yn".
    Type(9, 3, r.typed);
    EXPECT_EQ(Cell(9, 3), r.shown) << r.typed;
    EXPECT_EQ(Loads().Global[0][1], r.global) << r.typed;
  }
  EXPECT_FALSE(m.AllGlobalInCase());
  // Equal: local exactly when the trimmed, upper-cased first text is "N".
  model->Grid().SetCell(9, 2, "  N");  // as a wind drop leaves it
  m.EqualButton(9);
  for (int b = 0; b < 3; ++b) EXPECT_FALSE(Loads().Global[0][b]);
  EXPECT_TRUE(m.AllLocalInCase());
  // Typing and Equal judge this text differently. Typed, "nn" makes beam 1 local; Equal compares
  // the whole text with "N", finds no match and makes every beam global, while copying the text
  // "nn" down the column.
  Type(9, 2, "nn");
  EXPECT_FALSE(Loads().Global[0][0]);
  m.EqualButton(9);
  for (int b = 0; b < 3; ++b) EXPECT_TRUE(Loads().Global[0][b]);
  EXPECT_EQ(Cell(9, 4), "nn");
  // The double click toggles the last selected Global cell.
  model->Grid().SetCell(9, 3, "N");
  ASSERT_TRUE(model->Grid().SelectCell(9, 3));
  m.DoubleClick();
  EXPECT_EQ(Cell(9, 3), Text(2892));
  EXPECT_TRUE(Loads().Global[0][1]);
  // The toggle goes by the cell's exact text: "N" turned to global above, and the same letter
  // after two blanks turns to local. Trimming the text here would change the result.
  model->Grid().SetCell(9, 3, "  N");
  m.DoubleClick();
  EXPECT_EQ(Cell(9, 3), Text(3576));
  EXPECT_FALSE(Loads().Global[0][1]);
}

TEST_F(WindowModelTest, EqualButtonsGiveEveryBeamExactlyTheFirstBeamsValue) {
  Job j = ThreeBeams();
  j.DistLoads3D.LoadZ[0][0] = {-1.23456, 0.0};
  j.DistLoads3D.ShearCentreDistX[0][0] = 0.5;
  DLW& m = Open(std::move(j));
  m.EqualButton(4);
  m.EqualButton(14);
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(Loads().LoadZ[0][b][0], -1.23456);
    EXPECT_EQ(Loads().ShearCentreDistX[0][b], 0.5);
    EXPECT_EQ(Cell(4, b + 2), "   -1.235");
  }
}

TEST_F(WindowModelTest, RadiosSetEveryFlagOfTheCaseAndRefill) {
  // The cell checked afterwards is that of the last beam, so the grid must be refilled to the end
  // and not only the flags set.
  DLW& m = Open(ThreeBeams());
  EXPECT_TRUE(m.AllGlobalInCase());
  m.SetAllAxes(false);
  for (int b = 0; b < 3; ++b) EXPECT_FALSE(Loads().Global[0][b]);
  EXPECT_EQ(Cell(9, 4), Text(3576));
  EXPECT_TRUE(m.AllLocalInCase());
  EXPECT_FALSE(m.AllGlobalInCase());
}

TEST_F(WindowModelTest, SelectionRefusesFixedColumnsAndFollowsTheDirection) {
  DLW& m = Open(ThreeBeams());
  InputGrid& g = model->Grid();
  // The node numbers, the length and, as long as the conversion option is off, the three
  // conversion columns cannot be selected. Switching the option on opens column 12.
  for (int c : {1, 5, 10, 11, 12, 13}) EXPECT_FALSE(g.SelectCell(c, 3)) << c;
  m.SetConversionOption(true);
  view.calls.clear();
  EXPECT_TRUE(g.SelectCell(12, 3));
  // Directions and beams reach the view counted from 0. Column 12 belongs to Y, so direction 1,
  // and row 3 minus the two header rows is beam index 1. Column 8 is a Z load, hence direction 2.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Direction 1", "Repaint", "MarkBeam 1"}));
  view.calls.clear();
  EXPECT_TRUE(g.SelectCell(8, 4));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Direction 2", "Repaint", "MarkBeam 2"}));
  // With the portal tool on, a cell can still be selected, but the view is told nothing.
  portalTool = true;
  view.calls.clear();
  EXPECT_TRUE(g.SelectCell(14, 2));
  EXPECT_TRUE(view.calls.empty());
  // A text that reaches a node cell anyway is put back.
  EXPECT_FALSE(g.SelectCell(1, 3));
  g.EditorTextEdited(1, 3, "9");
  EXPECT_EQ(Cell(1, 3), "  1");
}

TEST_F(WindowModelTest, ConversionScalesByTheProjectedLengthAndSwitchesBack) {
  Job j = ThreeBeams();
  for (int b = 0; b < 3; ++b) {
    j.DistLoads3D.LoadX[0][b] = {1.0, 2.0};
    j.DistLoads3D.LoadY[0][b] = {1.0, 2.0};
    j.DistLoads3D.LoadZ[0][b] = {1.0, 2.0};
    // The beams start local, so the change to global made by a conversion can be seen.
    j.DistLoads3D.Global[0][b] = false;
  }
  DLW& m = Open(std::move(j));
  m.ConversionCellClick(11, 2);  // option off: nothing
  EXPECT_FALSE(m.ConversionSwitch(0, 1, 0));
  m.SetConversionOption(true);
  struct Row {
    int col;
    double f;
  };
  // Each factor is the length projected on the plane square to the load, divided by L. For beam 1,
  // X uses LYZ, 4 / 5 = 0.8; Y uses LXZ, 5 / 5 = 1; Z uses LXY, 3 / 5 = 0.6. Both end values take
  // the same factor.
  for (const Row& r : {Row{11, 0.8}, Row{12, 1.0}, Row{13, 0.6}}) {
    m.ConversionCellClick(r.col, 2);
    const auto& pair = r.col == 11 ? Loads().LoadX[0][0] : r.col == 12 ? Loads().LoadY[0][0] : Loads().LoadZ[0][0];
    EXPECT_DOUBLE_EQ(pair[0], r.f * 1.0) << r.col;
    EXPECT_DOUBLE_EQ(pair[1], r.f * 2.0) << r.col;
    EXPECT_TRUE(Loads().Global[0][0]);
  }
  EXPECT_EQ(Cell(4, 2), "    0.600");
  EXPECT_EQ(Cell(9, 2), Text(2892));
  m.ConversionCellClick(13, 2);
  EXPECT_EQ(Loads().LoadZ[0][0], (TVerdeeldeStaafBel3D::Pair{1.0, 2.0}));
  EXPECT_FALSE(Loads().Global[0][0]);
  EXPECT_EQ(Cell(4, 2), "    1.000");
  // The vertical beam has no X-Y projection: its Z loads become 0, and come back.
  m.ConversionCellClick(13, 3);
  EXPECT_EQ(Loads().LoadZ[0][1], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  // After a factor of 0 the loads cannot be found by dividing back. They return only because the
  // values from before the conversion were kept.
  m.ConversionCellClick(13, 3);
  EXPECT_EQ(Loads().LoadZ[0][1], (TVerdeeldeStaafBel3D::Pair{1.0, 2.0}));
}

TEST_F(WindowModelTest, ConversionFollowsEditsButNeverTakesTheConvertedValueAsItsBase) {
  DLW& m = Open(ThreeBeams());
  m.SetConversionOption(true);
  // Switched on after an edit: the edited value is multiplied.
  Type(4, 2, "10");
  m.ConversionCellClick(13, 2);
  EXPECT_DOUBLE_EQ(Loads().LoadZ[0][0][0], 6.0);
  // An edit of another beam while it is on; off brings 10 back, on again gives 6 once.
  Type(2, 3, "3");
  // Typing in one row reads every row, including that of beam 1, whose cell now shows the
  // converted 6. If that 6 became the base, the next switch would give 0.6 x 6 = 3.6 in place of
  // 6.
  EXPECT_DOUBLE_EQ(Loads().LoadZ[0][0][0], 6.0);
  m.ConversionCellClick(13, 2);
  EXPECT_DOUBLE_EQ(Loads().LoadZ[0][0][0], 10.0);
  m.ConversionCellClick(13, 2);
  EXPECT_DOUBLE_EQ(Loads().LoadZ[0][0][0], 6.0);
  EXPECT_DOUBLE_EQ(m.ValuesBeforeConversion(0, 1).Load[2][0], 10.0);
  // The kept values also follow an edit of a beam that has no conversion switched on.
  EXPECT_DOUBLE_EQ(m.ValuesBeforeConversion(0, 2).Load[0][0], 3.0);
}

TEST_F(WindowModelTest, DropTargetsFollowTheOpenGeneratorWindows) {
  DLW& m = Open(ThreeBeams());
  struct Row {
    bool snow, wind, fromGrid;
    int col;
    bool accepted;
  };
  // Without a generator window only a drag from the grid itself is accepted, on column 0. The snow
  // window allows the Z load columns 4 and 8. The wind window accepts load columns such as 2 and
  // 8, but not the Global column 9. With both windows open, the drop is refused.
  const Row rows[] = {{false, false, true, 0, true},  {false, false, true, 1, false},
                      {false, false, false, 0, false}, {true, false, false, 4, true},
                      {true, false, false, 8, true},  {true, false, false, 3, false},
                      {false, true, false, 2, true},  {false, true, false, 8, true},
                      {false, true, false, 9, false}, {true, true, false, 4, false}};
  for (const Row& r : rows) {
    drops.snow = r.snow;
    drops.wind = r.wind;
    EXPECT_EQ(m.AcceptsDrop(r.col, 3, r.fromGrid), r.accepted)
        << r.snow << r.wind << r.fromGrid << " col " << r.col;
  }
  drops.snow = drops.wind = false;
  EXPECT_FALSE(m.AcceptsDrop(0, 1, true));  // header row
}

TEST_F(WindowModelTest, RowDropCopiesTheValuesAndTheLocalFlag) {
  Job j = ThreeBeams();
  j.DistLoads3D.LoadY[0][0] = {1.0006, 2.0};
  j.DistLoads3D.ShearCentreDistZ[0][0] = 0.1;
  j.DistLoads3D.Global[0][0] = false;
  DLW& m = Open(std::move(j));
  // Pressing on a node cell arms the drag of that beam's row, while a press on a load cell, tried
  // at the end, does not. While armed, the hint has an extra text added, and the drop disarms the
  // drag again.
  EXPECT_TRUE(m.MouseDown(1, 2));
  EXPECT_EQ(m.CellHint(6, 3), Text(3586) + Text(4451));
  m.Drop(0, 4, true);
  EXPECT_FALSE(m.DragArmed());
  EXPECT_EQ(Cell(3, 4), "    1.001");
  EXPECT_EQ(Cell(9, 4), " N");
  // The job receives the exact 1.0006, although the cell it was dropped on shows 1.001.
  EXPECT_EQ(Loads().LoadY[0][2], (TVerdeeldeStaafBel3D::Pair{1.0006, 2.0}));
  EXPECT_EQ(Loads().ShearCentreDistZ[0][2], 0.1);
  EXPECT_FALSE(Loads().Global[0][2]);
  EXPECT_FALSE(m.MouseDown(2, 2));
}

TEST_F(WindowModelTest, SnowAndWindDropsStoreTheirValues) {
  DLW& m = Open(ThreeBeams());
  drops.snow = true;
  drops.value = "2.0";
  view.calls.clear();
  // Snow acts downwards on the horizontal projection: 2.0 x 3 / 5 gives 1.2, stored as negative.
  // The cell gets three decimals without padding, and the beam becomes global whatever it was
  // before.
  m.Drop(4, 2, false);  // beam 1: LXY / L = 0.6
  EXPECT_DOUBLE_EQ(Loads().LoadZ[0][0][0], -1.2);
  EXPECT_EQ(Cell(4, 2), "-1.200");
  EXPECT_TRUE(Loads().Global[0][0]);
  EXPECT_EQ(Cell(9, 2), Text(489));
  EXPECT_FALSE(m.ConversionBoxEnabled());
  EXPECT_EQ(view.Only("Direction"), (std::vector<std::string>{"Direction 1", "Direction 2"}));
  m.Drop(8, 4, false);  // beam 3 at 45 degrees: -2 cos 45
  // The slope of 45 degrees gives 2 x 0.7071, the root of 2. The job keeps full precision, hence
  // the tolerance of 1e-12, and only the cell is rounded.
  EXPECT_NEAR(Loads().LoadZ[0][2][1], -std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Cell(8, 4), "-1.414");
  m.Drop(4, 3, false);  // the vertical beam: factor 0
  EXPECT_EQ(Loads().LoadZ[0][1][0], 0.0);
  drops.snow = false;
  drops.wind = true;
  drops.value = "0.5";
  // A wind value is stored as it comes, with no projection factor or sign change, and makes the
  // beam local. A drop text that is not a number reads as 0.
  m.Drop(3, 3, false);
  EXPECT_EQ(Loads().LoadY[0][1][0], 0.5);
  EXPECT_FALSE(Loads().Global[0][1]);
  EXPECT_EQ(Cell(3, 3), "0.5");
  EXPECT_EQ(Cell(9, 3), Text(490));
  drops.value = "gust";
  m.Drop(6, 3, false);
  EXPECT_EQ(Loads().LoadX[0][1][1], 0.0);
}

TEST_F(WindowModelTest, UndoRestoresTheCellAndTheModelAtOnce) {
  DLW& m = Open(ThreeBeams(2));
  Type(3, 3, "4");
  EXPECT_EQ(Loads().LoadY[0][1][0], 4.0);
  view.calls.clear();
  m.UndoButtonClick();
  EXPECT_EQ(Cell(3, 3), "    0.000");
  EXPECT_EQ(Loads().LoadY[0][1][0], 0.0);
  EXPECT_EQ(view.calls.back(), "Repaint");
  m.RedoButtonClick();
  EXPECT_EQ(Loads().LoadY[0][1][0], 4.0);
  // The second case has its own history; the refill records nothing.
  m.ChooseCase(1);
  EXPECT_FALSE(m.History().UndoEnabled());
  Type(4, 2, "7");
  m.ChooseCase(0);
  EXPECT_TRUE(m.History().UndoEnabled());
  // The undo works on the history of case 1 only, so the 7 typed in case 2 must survive it.
  m.UndoButtonClick();
  EXPECT_EQ(Loads().LoadY[0][1][0], 0.0);
  EXPECT_EQ(Loads().LoadZ[1][0][0], 7.0);
  // Equal, radios and drops record nothing.
  m.EqualButton(2);
  m.SetAllAxes(false);
  // Only the single typed edit of this case is on the list. A further entry would mean that Equal
  // or the radios had recorded one.
  EXPECT_EQ(m.History().Top(), 1);
}

// An undo writes back the three decimals the cell showed; the job must get
// back the value it held before the edit, also after several edits of the
// cell, for a load and for a shear-centre distance.
TEST_F(WindowModelTest, UndoGivesBackTheExactValueTheCellHeldBeforeTheEdit) {
  Job j = ThreeBeams(2);
  j.DistLoads3D.LoadX[0][0] = {1.23456, 0.0};
  j.DistLoads3D.ShearCentreDistZ[0][1] = 0.0123456;
  DLW& m = Open(std::move(j));
  // Two edits of one cell are two steps, 1.23456 to 2 and 2 to 3, and the distance is a third.
  // Undo takes them back in reverse order, so the distance comes back first.
  Type(2, 2, "2");
  Type(2, 2, "3");
  Type(16, 3, "5");
  EXPECT_EQ(Loads().LoadX[0][0][0], 3.0);
  m.UndoButtonClick();
  EXPECT_EQ(Loads().ShearCentreDistZ[0][1], 0.0123456);
  m.UndoButtonClick();
  EXPECT_EQ(Loads().LoadX[0][0][0], 2.0);
  m.UndoButtonClick();
  EXPECT_EQ(Cell(2, 2), "    1.235");
  EXPECT_EQ(Loads().LoadX[0][0][0], 1.23456);
  m.RedoButtonClick();
  EXPECT_EQ(Loads().LoadX[0][0][0], 2.0);
  // The other case keeps its own values: the same cell there reads as typed.
  m.ChooseCase(1);
  Type(2, 2, "    1.235");
  EXPECT_EQ(Loads().LoadX[1][0][0], 1.235);
}

TEST_F(WindowModelTest, ACaseSwitchSelectsItsWorksheetAndReportsAFailure) {
  DLW& m = Open(ThreeBeams(3));
  sheet.open = true;
  m.ChooseCase(2);
  // Worksheets are numbered from 1, so case index 2 selects sheet 3.
  EXPECT_EQ(sheet.calls.back(), "SelectWorksheet 3");
  sheet.selectFails = true;
  m.ChooseCase(1);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 4400);
  // The case switch goes through even when its worksheet cannot be selected; the user only gets
  // the message.
  EXPECT_EQ(job.LoadCaseIndex, 1);
}

TEST_F(WindowModelTest, HintsByColumnAndBeamSection) {
  Job j = ThreeBeams();
  // The section arrays count beams from 0, so index 1 is beam 2, in grid row 3. The hint of the
  // load cell there gives the 21.5 with three decimals, while beam 1 in row 2 has the plain hints.
  j.BeamProps.EC3SectionTypeFlags.UShape[1] = true;
  j.BeamProps.EC3SectionDimensions.ShearCentre[1] = 21.5;
  // The case texts are read from index 1 for the first case, unlike the load arrays, which start
  // at 0. The tab hint trims the blanks around the text.
  j.BaseCaseTexts[1] = "  dead load  ";
  DLW& m = Open(std::move(j));
  EXPECT_EQ(m.CellHint(1, 2), Text(440));
  EXPECT_EQ(m.CellHint(9, 3), Text(3585));
  EXPECT_EQ(m.CellHint(4, 3), Text(4916) + "21.500 [mm]");
  EXPECT_EQ(m.CellHint(15, 2), Text(4914));
  EXPECT_EQ(m.CellHint(6, 2), Text(3586));
  EXPECT_EQ(m.TabHint(), std::optional<std::string>("dead load"));
  state.PlotKind = 4;
  // For this plot kind there is no hint at all, which differs from an empty one.
  EXPECT_EQ(m.TabHint(), std::nullopt);
}

TEST_F(WindowModelTest, OkSetsTheMenuAndCancelRestoresEveryCase) {
  const Job opened = ThreeBeams(3);
  DLW& m = Open(opened);
  // The copy is taken after opening, because opening may enlarge the arrays, and a copy of the job
  // passed in could then differ in size alone.
  const TVerdeeldeStaafBel3D atOpening = Loads();
  for (int c = 0; c < 3; ++c) {
    m.ChooseCase(c);
    // Each case gets its 9 in another column and row: LoadX of beam 1, LoadY of beam 2 and LoadZ
    // of beam 3. Restoring only the shown case would leave the other two changed.
    Type(2 + c, 2 + c, "9");
  }
  EXPECT_EQ(Loads().LoadZ[2][2][0], 9.0);
  EXPECT_TRUE(m.Ok(1));
  EXPECT_TRUE(items.ItemChecked("Staafbelastingen1"));
  EXPECT_TRUE(items.ItemEnabled("Controleplots1"));
  EXPECT_FALSE(view.open);
  // OK has closed the window, yet the copy made at opening is still held and can be put back.
  m.RestoreOpeningCopy();
  EXPECT_EQ(Loads(), atOpening);
}

}  // namespace
}  // namespace quorv::loads3d_test::distributed_loads_window_3d_test
