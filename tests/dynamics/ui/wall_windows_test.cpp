// The three shear-wall windows, driven as a user would: the outline window
// (counts, tabs, grids, the mesh of one wall, OK and Cancel), the boundary
// window (sides, free marks, Equal, Cancel) and the material window
// (formats, units, the OK checks, Cancel).
#include "dynamics/ui/wall_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include "../../input2d/ui/input_window_test_support.h"
#include "../wall_test_support.h"
#include "dynamics/wall_input.h"
#include "dynamics/wall_mesher.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv::wall_windows_test {
namespace {

using input2d_test::InputWindowTest;
using input2d_test::Settle;
using input2d_test::Type;
using testing::AddWall;

// Corners run counterclockwise from the bottom left. A wall made from them has five outline
// entries, the fifth repeating the first; as the first wall in an empty job it uses nodes 1, 2, 3,
// 4, 1.
const testing::Polygon Rectangle4x2{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
const testing::Polygon Rectangle2x2At10{{10, 0}, {12, 0}, {12, 2}, {10, 2}};

// Keeps the order in which the errors were reported and skips events of other kinds, so a test can
// compare the whole list.
std::vector<int> ErrorNumbers(const RecordingUserInterface& ui) {
  std::vector<int> numbers;
  for (const auto& e : ui.events)
    if (e.kind == MessageKind::Error) numbers.push_back(e.textNo);
  return numbers;
}

// ---- Outline window -------------------------------------------------------------------

class WallOutlineWindowTest : public InputWindowTest<TFormSchijfNumeriekInvoer> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    // The switch lives outside the window and keeps its value after a window closes. Without this
    // line a test that turns it off would change the outcome of the tests run after it.
    WallPolygonCheckOn() = true;
  }
  // The returned reference is good until the window closes. After OK or Cancel the tests ask
  // window.isNull() instead of touching it.
  TFormSchijfNumeriekInvoer& Open() {
    window = new TFormSchijfNumeriekInvoer(job, state, ui, host, ProgramWallMesher());
    window->show();
    return *window;
  }
};

TEST_F(WallOutlineWindowTest, ShortOutlinesAreRaisedToFourEntriesAndTheLastRowMirrorsRowOne) {
  AddWall(job, Rectangle4x2);
  AddWall(job, Rectangle2x2At10);
  // Each outline becomes three entries: first node, second node, first node. The braces are
  // evaluated before the assignment, so reading p.Nodes on the right still gives the old nodes.
  for (auto& p : job.WallOutlines) p = {3, {p.Nodes[0], p.Nodes[1], p.Nodes[0]}};
  TFormSchijfNumeriekInvoer& w = Open();
  for (const auto& p : job.WallOutlines) {
    EXPECT_EQ(p.Count, 4);
    ASSERT_EQ(p.Nodes.size(), 4u);
    EXPECT_EQ(p.Nodes[3], 0) << "the added entry";
  }
  EXPECT_EQ(w.Grid1().RowCount(), 5);
  // Cell takes the column first, then the row. Row 4 shows the node of row 1 although the entry
  // stored in the job is still 0: the mirrored value belongs to the grid at this point.
  EXPECT_EQ(w.Grid1().Cell(1, 4), FormatInt(job.WallOutlines[0].Nodes[0], 3));
  EXPECT_EQ(w.Grid1().Cell(0, 1), " 1 Start");
  EXPECT_EQ(w.Grid1().Cell(0, 4), " 4" + Text(3656));
  EXPECT_EQ(w.TabSet1()->count(), 2);
}

TEST_F(WallOutlineWindowTest, TheWallCountFieldTakesOnlyNumberCharactersAndKeepsTheDigits) {
  TFormSchijfNumeriekInvoer& w = Open();
  w.MaskEdit1()->setFocus();
  w.MaskEdit1()->selectAll();
  // The x is refused while typing, but E is let through as a character of a number. Applying the
  // count then keeps the digits, so "2E" becomes 2 and the field is rewritten to match.
  Type(w.MaskEdit1(), "2xE");
  EXPECT_EQ(w.MaskEdit1()->text(), "2E");
  w.ApplyWallCount();
  EXPECT_EQ(job.ShearWallCount, 2);
  EXPECT_EQ(w.MaskEdit1()->text(), "2");
  EXPECT_EQ(w.TabSet1()->count(), 2);
  ASSERT_EQ(job.WallOutlines.size(), 2u);
  EXPECT_EQ(job.WallOutlines[1].Count, 4);
  EXPECT_EQ(job.WallMeshCoarseness.size(), 2u);
  EXPECT_EQ(job.WallMeshToBeams.size(), 2u);
}

TEST_F(WallOutlineWindowTest, AHugeTypedCountIsHeldToWhatTheListsCanTake) {
  AddWall(job, Rectangle4x2);
  TFormSchijfNumeriekInvoer& w = Open();
  w.Edit1()->setText("999999999");
  w.ApplyOutlinePointCount();
  // An outline can use each node once plus the closing entry, so four nodes give at most 5 points.
  // Holes stop at 99 and walls at 999.
  EXPECT_EQ(job.WallOutlines[0].Count, job.NodeCount + 1);
  EXPECT_EQ(job.WallOutlines[0].Nodes.size(), static_cast<std::size_t>(job.NodeCount + 1));
  w.MaskEdit2()->setText("2000000000");
  // QLineEdit::setText clears the modified flag, so it is set by hand to make the text count as
  // typed by the user.
  w.MaskEdit2()->setModified(true);
  w.ApplyHoleCount();
  EXPECT_EQ(job.WallMeshes[0].HoleCount, 99);
  EXPECT_EQ(job.WallHoles[0].size(), 99u);
  w.MaskEdit1()->setText("2000000000");
  w.MaskEdit1()->setModified(true);
  w.ApplyWallCount();
  EXPECT_EQ(job.ShearWallCount, 999);
  EXPECT_EQ(w.MaskEdit1()->text(), "999");
  EXPECT_EQ(job.WallOutlines.size(), 999u);
}

TEST_F(WallOutlineWindowTest, EveryWallKeepsItsRefinementAndHoles) {
  AddWall(job, Rectangle4x2, {{{1, 0.5}, {2, 0.5}, {2, 1.5}, {1, 1.5}}}, 9);
  AddWall(job, Rectangle2x2At10, {}, 0);
  // A copy taken before the window opens, to show later that a hole count given for wall 2 leaves
  // the holes of wall 1 as they were.
  const auto holesOfWall1 = job.WallHoles[0];
  TFormSchijfNumeriekInvoer& w = Open();
  EXPECT_EQ(w.TrackBar1()->value(), 9);
  EXPECT_EQ(w.LabelEffect1()->text().toStdString(), Text(3675) + "  1 (1" + Text(3674) + ")");
  w.ChooseWall(2);
  EXPECT_EQ(w.TrackBar1()->value(), 6) << "a refinement never set shows 6";
  EXPECT_EQ(w.LabelEffect1()->text().toStdString(), Text(3675) + "  2" + Text(3673));
  EXPECT_EQ(w.Grid2().RowCount(), 6) << "an empty hole grid of five rows";
  w.MaskEdit2()->setText("2");
  w.MaskEdit2()->setModified(true);
  w.ApplyHoleCount();
  EXPECT_EQ(job.WallMeshes[1].HoleCount, 2);
  ASSERT_EQ(job.WallHoles[1].size(), 2u);
  EXPECT_EQ(job.WallHoles[1][0].Count, 4);
  EXPECT_EQ(job.WallHoles[0], holesOfWall1);
  w.ChooseWall(1);
  EXPECT_EQ(w.TrackBar1()->value(), 9);
}

TEST_F(WallOutlineWindowTest, EditingRowOneAlsoChangesTheLastRow) {
  AddWall(job, Rectangle4x2);
  TFormSchijfNumeriekInvoer& w = Open();
  // The edit reaches the job at once, without OK: "3x" reads as 3 and is stored in the first and
  // the last entry, and row 5 of the grid follows.
  w.Grid1().EditorTextEdited(1, 1, "3x");
  const auto& p = job.WallOutlines[0];
  EXPECT_EQ(p.Nodes.front(), 3);
  EXPECT_EQ(p.Nodes.back(), 3);
  EXPECT_EQ(w.Grid1().Cell(1, 5), "  3");
  w.Grid1().EditorTextEdited(1, 2, "abc");
  EXPECT_EQ(p.Nodes[1], 0) << "a cell without digits reads 0";
}

TEST_F(WallOutlineWindowTest, GenerateMeshTestsThePolygonOnlyWhileTheCheckIsOn) {
  AddWall(job, Rectangle4x2);
  job.WallMeshes[0].SegmentSupports.assign(4, {0.0, 0.0});
  // The outline now reads 1, 2, 3, 4, 2. With the check on this is refused with error 3679, and
  // the wall keeps its zero supports and gets no triangles.
  job.WallOutlines[0].Nodes[4] = 2;  // first and last differ (a job file may hold it)
  TFormSchijfNumeriekInvoer& w = Open();
  EXPECT_TRUE(w.CheckBox1()->isChecked());
  w.GenerateMesh();
  EXPECT_EQ(ErrorNumbers(ui), std::vector<int>{3679});
  EXPECT_EQ(ui.events.back().text, Text(3679) + "  1" + Text(3680));
  EXPECT_EQ(job.WallMeshes[0].TriangleCount, 0);
  EXPECT_EQ(job.WallMeshes[0].SegmentSupports[0][0], 0.0);

  w.CheckBox1()->click();
  EXPECT_FALSE(WallPolygonCheckOn());
  w.TrackBar1()->setValue(3);
  w.GenerateMesh();
  // The events are not cleared between the two attempts, so a size of 1 means the second attempt
  // added no error.
  EXPECT_EQ(ErrorNumbers(ui).size(), 1u);
  EXPECT_GT(job.WallMeshes[0].TriangleCount, 0);
  EXPECT_TRUE(job.WallMeshesGenerated);
  EXPECT_EQ(job.WallMeshCoarseness[0], 3);
  EXPECT_EQ(job.WallOutlines[0].Nodes[4], job.WallOutlines[0].Nodes[0]) << "taken from the grid";
  // The supports were zero until now. A mesh that succeeds leaves the first value of each side at
  // or above the free limit, while the refused attempt did not touch them.
  for (const auto& side : job.WallMeshes[0].SegmentSupports) EXPECT_GE(side[0], WallSideFreeLimit);

  w.RemoveAllMeshes();
  EXPECT_FALSE(job.WallMeshesGenerated);
  EXPECT_GT(job.WallMeshes[0].TriangleCount, 0) << "remove all only hides the meshes";
}

TEST_F(WallOutlineWindowTest, TheCheckBoxShowsTheSwitchWhenTheWindowOpens) {
  // Set before Open, because the check box takes its state from the switch as the window opens.
  WallPolygonCheckOn() = false;
  TFormSchijfNumeriekInvoer& w = Open();
  EXPECT_FALSE(w.CheckBox1()->isChecked());
}

TEST_F(WallOutlineWindowTest, CancelPutsBackWallsPolygonsSupportsAndMeshes) {
  // Zero walls tests the way back to an empty job; one wall tests the way back to a job with a
  // fixed side and a finished mesh.
  for (int walls : {0, 1}) {
    SCOPED_TRACE(walls);
    job = Job();
    if (walls == 1) {
      AddWall(job, Rectangle4x2);
      job.WallMeshes[0].SegmentSupports[0] = {0.0, 0.0};
      ASSERT_EQ(ProgramWallMesher().GenerateWallMesh(job, 1, ui), WallMeshOutcome::Meshed);
      job.WallMeshesGenerated = true;
    }
    // The copy is taken before Open, so any change the window makes while opening has to be undone
    // by Cancel as well. The comparison at the end covers the whole job.
    const Job before = job;
    TFormSchijfNumeriekInvoer& w = Open();
    w.StepWallCount(true);
    EXPECT_EQ(job.ShearWallCount, walls + 1);
    if (walls == 1) {
      w.ChooseWall(1);
      // The outline becomes 1, 4, 3, 4, 1. Whatever GenerateMesh makes of it, Cancel has to
      // restore the old mesh.
      w.Grid1().EditorTextEdited(1, 2, "4");
      w.GenerateMesh();
    }
    w.CancelChanges();
    Settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(job == before);
  }
}

TEST_F(WallOutlineWindowTest, OkShowsTheLastWallInErrorAndStaysOpen) {
  AddWall(job, Rectangle4x2);
  AddWall(job, Rectangle2x2At10);
  AddWall(job, {{20, 0}, {22, 0}, {22, 2}, {20, 2}});
  // Entry 2 takes the node of entry 3, so wall 1 reads 1, 3, 3, 4, 1. Wall 3 is left correct, so
  // the last wall in error is wall 2 and not simply the last wall.
  job.WallOutlines[0].Nodes[1] = job.WallOutlines[0].Nodes[2];  // two entries at one node
  job.WallOutlines[1].Nodes[4] = 7;                             // not closed
  TFormSchijfNumeriekInvoer& w = Open();
  w.AcceptWallOutlines();
  Settle();
  ASSERT_FALSE(window.isNull());
  // One error for each bad wall, in wall order: the check goes on after the first failure.
  EXPECT_EQ(ErrorNumbers(ui), (std::vector<int>{3677, 3679}));
  EXPECT_EQ(w.CurrentWall(), 2);
  // The repair goes straight into the job and not through the grid, and the second OK accepts it.
  job.WallOutlines[0].Nodes[1] = 2;
  job.WallOutlines[1].Nodes[4] = job.WallOutlines[1].Nodes[0];
  w.AcceptWallOutlines();
  Settle();
  EXPECT_TRUE(window.isNull());
}

// ---- Boundary window ------------------------------------------------------------------

class WallBoundaryWindowTest : public InputWindowTest<TQV2_SchijvenRandvoorwaarden> {
 protected:
  TQV2_SchijvenRandvoorwaarden& Open() {
    window = new TQV2_SchijvenRandvoorwaarden(job, state, ui, host);
    window->show();
    return *window;
  }
};

TEST_F(WallBoundaryWindowTest, AQuadrilateralShowsFourSidesInTheLengthUnit) {
  AddWall(job, Rectangle4x2);
  job.UnitSystem = {true, 2};
  // One pair for each side, shown in columns 3 and 4 of rows 2 to 5. Side 3, for example, stands
  // in row 4, where its -0.25 appears with four decimals.
  job.WallMeshes[0].SegmentSupports = {{2e28, 0.5}, {0.0, 1.1e28}, {-0.25, 1e27}, {1.1e28, 1.1e28}};
  TQV2_SchijvenRandvoorwaarden& w = Open();
  // Two heading rows, the second holding the units, and one row for each of the four sides.
  EXPECT_EQ(w.Grid().RowCount(), 6);
  EXPECT_EQ(w.Grid().Cell(3, 1), "  [mm]");
  EXPECT_EQ(w.Grid().Cell(1, 5), "  4");
  EXPECT_EQ(w.Grid().Cell(2, 5), "  1") << "side 4 ends on entry 5, the repeated entry 1";
  EXPECT_EQ(w.Grid().Cell(3, 2), Text(2524)) << "2e28 is free";
  EXPECT_EQ(w.Grid().Cell(4, 2), "0.5000");
  EXPECT_EQ(w.Grid().Cell(3, 4), "-0.2500");
  EXPECT_EQ(w.LabelEffect1()->text().toStdString(), Text(2507) + "  1");
  const TUnitSystem imperial{false, 6};
  EXPECT_EQ(WallLengthUnitRow(imperial), "  [yd]");
}

TEST_F(WallBoundaryWindowTest, FreeMarksEqualButtonsAndCancel) {
  AddWall(job, Rectangle4x2);
  job.WallMeshes[0].SegmentSupports.assign(4, {0.0, 0.0});
  // A copy to compare with after Cancel; sides below is a reference and follows the edits as they
  // are stored.
  const auto before = job.WallMeshes[0].SegmentSupports;
  TQV2_SchijvenRandvoorwaarden& w = Open();
  // Column 3, row 3 is the first value of side 2; column 4, row 4 is the second value of side 3.
  // Both "v" and "F" are taken as the mark for a free side.
  w.Grid().EditorTextEdited(3, 3, "v");
  w.Grid().EditorTextEdited(4, 4, "F");
  const auto& sides = job.WallMeshes[0].SegmentSupports;
  EXPECT_EQ(sides[1][0], WallSideFree);
  EXPECT_EQ(sides[2][1], WallSideFree);
  // Choosing the wall again refills the grid from the job, so the typed "v" gives way to the full
  // text for a free side.
  w.ChooseWall(1);
  EXPECT_EQ(w.Grid().Cell(3, 3), Text(2524));
  w.Grid().EditorTextEdited(3, 2, "0.01");
  // The 0.01 of the first side is copied to the whole column, replacing also the free mark that
  // side 2 had there.
  w.EqualizeDeltaXColumn();
  for (const auto& s : sides) EXPECT_EQ(s[0], 0.01);
  EXPECT_EQ(sides[2][1], WallSideFree) << "the other column stays";
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(job.WallMeshes[0].SegmentSupports, before);
}

// ---- Material window ------------------------------------------------------------------

class WallMaterialWindowTest : public InputWindowTest<TQV2_SchijfEigenschappen> {
 protected:
  TQV2_SchijfEigenschappen& Open() {
    window = new TQV2_SchijfEigenschappen(job, state, ui, host);
    window->show();
    return *window;
  }
};

TEST_F(WallMaterialWindowTest, FormatsAndUnits) {
  AddWall(job, Rectangle4x2);
  AddWall(job, Rectangle2x2At10);
  job.UnitSystem = {true, 4};
  job.WallProperties = {{200, 210000, 0.3, 7850}, {0.2, 0.0, 0.0, 0.0}};
  TQV2_SchijfEigenschappen& w = Open();
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Grid().Cell(1, 1), " [mm]");
  EXPECT_EQ(w.Grid().Cell(2, 1), "[N/mm2]");
  EXPECT_EQ(w.Grid().Cell(4, 1), "[kg/m3]");
  // A modulus that fits is written as a plain number, right-aligned in 13 characters. The zero of
  // the second wall is written in scientific form at the same width.
  EXPECT_EQ(w.Grid().Cell(2, 2), "       210000");
  EXPECT_EQ(w.Grid().Cell(2, 3), FormatScientific(0.0, 13));
  EXPECT_EQ(w.Grid().Cell(1, 2), "200.000");
  EXPECT_EQ(w.Grid().Cell(3, 2), "0.300");
  for (int unit : {1, 4})
    EXPECT_EQ(WallDensityUnitRow({false, static_cast<std::uint8_t>(unit)}), "[lb/in3]");
  EXPECT_EQ(WallModulusUnitRow({false, 5}), "[cwt/ft2]");
  EXPECT_EQ(WallThicknessUnitRow({false, 3}), " [yd]");
}

TEST_F(WallMaterialWindowTest, OkChecksTheWallsInOrderAndStoresNothingOnAFailure) {
  struct Case {
    std::string thickness, modulus, poisson;
    int textNo;
    std::string text;
  };
  // Each case changes wall 2, and a textNo of 0 means that OK accepts it. Poisson's ratio may be 0
  // but neither negative nor 0.5. An empty text leaves the wording unchecked, though the message
  // must still contain the wall number 2.
  const Case cases[] = {
      {"0", "3e7", "0.2", 2513, Text(2513) + "2" + Text(656)},
      {"0.2", "-1", "0.2", 2514, Text(2514) + "2" + Text(656)},
      {"0.2", "3e7", "-0.1", 2515, Text(2515) + "2" + Text(2516)},
      {"0.2", "3e7", "0.5", TextWallPoissonTooLarge, ""},
      {"0.25", "3e7", "0", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.poisson + " " + c.thickness);
    job = Job();
    AddWall(job, Rectangle4x2);
    AddWall(job, Rectangle2x2At10);
    const auto before = job.WallProperties;
    ui.events.clear();
    TQV2_SchijfEigenschappen& w = Open();
    // Grid edits in this window wait for OK. In the failing cases this valid 0.3 must therefore
    // not reach the job, since wall 2 is refused after wall 1 has passed.
    w.Grid().EditorTextEdited(1, 2, "0.3");  // wall 1 passes
    w.Grid().EditorTextEdited(1, 3, c.thickness);
    w.Grid().EditorTextEdited(2, 3, c.modulus);
    w.Grid().EditorTextEdited(3, 3, c.poisson);
    w.AcceptWallMaterials();
    Settle();
    if (c.textNo == 0) {
      EXPECT_TRUE(window.isNull());
      EXPECT_EQ(job.WallProperties[0].Thickness, 0.3);
      EXPECT_EQ(job.WallProperties[1].Thickness, 0.25);
      EXPECT_EQ(job.WallProperties[1].Poisson, 0.0);
      continue;
    }
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].textNo, c.textNo);
    if (!c.text.empty()) {
      EXPECT_EQ(ui.events[0].text, c.text);
    }
    EXPECT_NE(ui.events[0].text.find('2'), std::string::npos);
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(job.WallProperties, before) << "the earlier wall is not stored either";
    // A refused window is still open, and the next Open would merely overwrite the pointer to it.
    // It is deleted here, before the job it works on is replaced.
    delete window.data();
    Settle();
  }
}

TEST_F(WallMaterialWindowTest, TheRadioGroupStoresAtOnceAndCancelKeepsIt) {
  AddWall(job, Rectangle4x2);
  job.WallPlaneStress = true;
  const auto before = job.WallProperties;
  TQV2_SchijfEigenschappen& w = Open();
  EXPECT_TRUE(w.PlaneStress()->isChecked());
  // The choice between plane stress and plane strain goes into the job on the click, unlike the
  // grid edits. Cancel therefore drops the thickness of 0.5 but leaves the job on plane strain.
  w.PlaneStrain()->click();
  EXPECT_FALSE(job.WallPlaneStress);
  w.Grid().EditorTextEdited(1, 2, "0.5");
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(job.WallPlaneStress);
  EXPECT_EQ(job.WallProperties, before);
}

}  // namespace
}  // namespace quorv::wall_windows_test
