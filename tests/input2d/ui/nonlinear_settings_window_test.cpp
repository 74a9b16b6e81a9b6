// The non-linear settings window and its deviation generator, driven as a
// user would: the check box, cell typing, Plot, OK, Cancel, the generator's
// direction and points. Expected deviations are worked by hand from the
// straight line through the two points.
#include "input2d/ui/nonlinear_settings_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSvgRenderer>

#include "input_window_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "model/localized_texts.h"

namespace quorv::input2d_test::nonlinear_settings_window_test {
namespace {

// Drives the deviation settings window and its generator against one job held by the fixture, and
// checks both what reaches that job and when. Open fills the job and makes the window, TypeInto
// edits a cell through the grid's own editor, and OpenGenerator presses the button that brings up
// the second window. Typed cells wait for OK or Plot, while the check box and the generator write
// to the job directly. Tests end a window by OK, Cancel or the close box, then call Settle before
// they look at the guarded pointers.
class NonLinearSettingsTest : public InputWindowTest<NonLinearSettingsWindow> {
 protected:
  // Nodes at (0, 0), (0, 5) and (4, 10); deviations as given.
  NonLinearSettingsWindow& Open(bool marked = true) {
    // The count comes first because SetNodeArrayLengths gets nothing but the job to size the
    // arrays from; the writes to index 0 to 2 need that room.
    job.NodeCount = 3;
    SetNodeArrayLengths(job);
    job.NodeCoords[0] = {0.0, 0.0, 0.0};
    job.NodeCoords[1] = {0.0, 5.0, 0.0};
    job.NodeCoords[2] = {4.0, 10.0, 0.0};
    // 1/3 cannot be written in five decimals. A store that read the shown text back would leave
    // 0.33333, so an exact comparison later reveals whether the untouched value survived.
    job.NodeDeviations = {{0.001, 0.0}, {0.002, -0.0005}, {1.0 / 3.0, 0.0}};
    job.GeomNonLinear = true;
    job.MarkedDeviation = marked;
    // Starts as saved, so that a later false proves that an action changed the job and a later
    // true that it did not.
    state.JobSaved = true;
    window = new NonLinearSettingsWindow(job, state, ui, host);
    nonLinearSettings = window;
    window->show();
    return *window;
  }
  void TypeInto(NonLinearSettingsWindow& w, int col, int row, const QString& text) {
    // The editor is asked for after the cell is current, and its text is selected so that typing
    // replaces the old value instead of adding to it.
    w.StringGrid1()->SetCurrentCell(col, row);
    QLineEdit* editor = w.StringGrid1()->Editor();
    // A fatal assertion leaves this helper alone; the calling test carries on.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
  }
  DeviationGenerationWindow& OpenGenerator(NonLinearSettingsWindow& w) {
    Click(&w, "BitBtn3");
    // EXPECT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(deviationGeneration);
    return *deviationGeneration;
  }
  // Removes the generator before the base class cleans up. If it is already gone, the guarded
  // pointer gives null and delete does nothing.
  void TearDown() override {
    delete deviationGeneration.data();
    InputWindowTest<NonLinearSettingsWindow>::TearDown();
  }
};

TEST_F(NonLinearSettingsTest, GridLayoutAndStoringOnOkOnly) {
  job.UnitSystem = {true, 2};
  NonLinearSettingsWindow& w = Open();
  const InputGrid& g = w.Grid();
  // Two heading rows and three nodes make five rows, so the node with index n stands in row n + 2.
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.FixedRows(), 2);
  EXPECT_EQ(g.Cell(0, 0), Text(1303));
  EXPECT_EQ(g.Cell(1, 0), Text(1226));
  EXPECT_EQ(g.Cell(2, 0), Text(1227));
  EXPECT_EQ(g.Cell(0, 1), "  [-]");
  EXPECT_EQ(g.Cell(1, 1), "    [mm]");
  // Row 3 is index 1, shown to the user as node 2. Deviations fill eight characters with five
  // decimals.
  EXPECT_EQ(g.Cell(0, 3), "   2");
  EXPECT_EQ(g.Cell(1, 3), " 0.00200");
  EXPECT_EQ(g.Cell(2, 3), "-0.00050");
  EXPECT_TRUE(w.StringGrid1()->isVisible());
  // Opening copies the plain coordinates: the second node stays (0, 5) and does not become (0.002,
  // 4.9995).
  EXPECT_EQ(job.DeviatedCoords, (std::vector<std::array<double, 2>>{{0, 0}, {0, 5}, {4, 10}}));

  // The editor drops the x, so 0.0125 remains.
  TypeInto(w, 1, 2, "0.0125x");
  EXPECT_EQ(g.Cell(1, 2), "0.0125");
  EXPECT_EQ(job.NodeDeviations[0][0], 0.001);  // nothing reaches the job before OK
  w.AcceptSettings();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(nonLinearSettings);
  EXPECT_EQ(job.NodeDeviations[0][0], 0.0125);
  EXPECT_EQ(job.NodeDeviations[1][1], -0.0005);
  // An untouched cell keeps the value it shows with five decimals only.
  EXPECT_EQ(job.NodeDeviations[2][0], 1.0 / 3.0);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_TRUE(job.MarkedDeviation);
  EXPECT_TRUE(ui.events.empty());  // OK asks nothing
}

TEST_F(NonLinearSettingsTest, CheckBoxActsAtOnceAndCancelStoresNothing) {
  NonLinearSettingsWindow& w = Open(true);
  // Row 4, column 2 is the second deviation of the last node. It began as 0.0, so a stored 0.5
  // would show after Cancel.
  TypeInto(w, 2, 4, "0.5");
  w.CheckBox1()->click();
  EXPECT_FALSE(job.MarkedDeviation);
  EXPECT_FALSE(w.StringGrid1()->isVisible());
  EXPECT_FALSE(Child(&w, "BitBtn3")->isVisible());
  EXPECT_FALSE(Child(&w, "BitBtn4")->isVisible());
  w.CancelAndClose();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(job.MarkedDeviation);
  EXPECT_EQ(job.NodeDeviations[2][1], 0.0);
  EXPECT_TRUE(state.JobSaved);
  EXPECT_TRUE(ui.events.empty());  // Cancel closes without a question
}

TEST_F(NonLinearSettingsTest, PlotShowsDeviationsWithoutMovingNodes) {
  // With the geometry window reported as open, Plot has one to close and open again, once each.
  host.geometryOpen = true;
  NonLinearSettingsWindow& w = Open();
  // A copy by value, to prove that neither Plot nor the closing shifts a node.
  const auto coords = job.NodeCoords;
  TypeInto(w, 1, 3, "0.02");
  w.PlotDeviations();
  EXPECT_EQ(job.NodeDeviations[1][0], 0.02);
  EXPECT_EQ(job.NodeCoords, coords);
  EXPECT_TRUE(state.Display.DeviationsShown);
  EXPECT_EQ(host.Count("CloseGeometryWindow"), 1);
  EXPECT_EQ(host.Count("OpenGeometryWindow"), 1);
  // Counted after Plot, so that the increase checked below can come from closing alone.
  const int repaints = host.repaints;
  w.CancelAndClose();
  Settle();
  EXPECT_EQ(job.NodeCoords, coords);
  EXPECT_FALSE(state.Display.DeviationsShown);
  EXPECT_GT(host.repaints, repaints);
}

TEST_F(NonLinearSettingsTest, CloseBoxAsksAndClearsTheDisplayFlag) {
  NonLinearSettingsWindow& w = Open();
  // Plot raises the display flag; without it the check after Yes would prove nothing.
  w.PlotDeviations();
  ui.answers = {Answer::No};
  w.close();
  EXPECT_FALSE(window.isNull());  // No keeps it open
  EXPECT_TRUE(state.Display.DeviationsShown);
  ui.answers = {Answer::Yes};
  w.close();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(state.Display.DeviationsShown);
  // Both attempts to close asked question 4430, the refused one included.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430, 4430}));
}

TEST_F(NonLinearSettingsTest, NodeCountChangedWhileOpen) {
  NonLinearSettingsWindow& w = Open();
  // The node window adds a fourth node meanwhile.
  job.NodeCount = 4;
  SetNodeArrayLengths(job);
  // Non-zero values, so that an OK that cleared or overwrote the fourth node would be seen. The
  // open window still has rows for three nodes.
  job.NodeDeviations[3] = {0.7, 0.8};
  TypeInto(w, 1, 4, "0.25");
  w.AcceptSettings();
  Settle();
  EXPECT_EQ(job.NodeDeviations.size(), 4u);
  EXPECT_EQ(job.NodeDeviations[2][0], 0.25);
  EXPECT_EQ(job.NodeDeviations[3], (std::array<double, 2>{0.7, 0.8}));

  // Two nodes fewer while a new window is open: OK stores the one that is left.
  NonLinearSettingsWindow& again = Open();
  // Rows 2 and 4 are the first and the last node. The count then drops to 1 while the arrays keep
  // their length, so index 2 can still be read and must hold 1/3, not 0.9.
  TypeInto(again, 1, 2, "0.5");
  TypeInto(again, 1, 4, "0.9");
  job.NodeCount = 1;
  again.AcceptSettings();
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(job.NodeDeviations[0][0], 0.5);
  EXPECT_EQ(job.NodeDeviations[2][0], 1.0 / 3.0);
}

TEST_F(NonLinearSettingsTest, ActivationRefillsOnlyWhenTheJobChanged) {
  NonLinearSettingsWindow& w = Open();
  TypeInto(w, 1, 2, "0.5");
  w.FormActivate();
  EXPECT_EQ(w.Grid().Cell(1, 2), "0.5");  // typed, not stored, kept
  // A different node count is what makes the activation refill the grid: 4 nodes and 2 headings
  // give 6 rows.
  job.NodeCount = 4;
  SetNodeArrayLengths(job);
  job.NodeDeviations[3] = {0.0, 0.125};
  w.FormActivate();
  EXPECT_EQ(w.Grid().RowCount(), 6);
  EXPECT_EQ(w.Grid().Cell(2, 5), " 0.12500");
}

// ---- The generator --------------------------------------------------------------------------

TEST_F(NonLinearSettingsTest, GeneratorDirectionsAndPoints) {
  // Direction 0 writes the first deviation from the Y coordinate, direction 1 the second from the
  // X coordinate. In the first case the middle node gets 0.01 * 5 / 10 = 0.005.
  struct Case {
    int direction;
    std::array<std::array<const char*, 2>, 2> points;  // (deviation, coordinate) twice
    std::array<double, 3> written;                     // per node
  };
  // Nodes at X = 0, 0, 4 and Y = 0, 5, 10.
  const Case cases[] = {
      // X deviation 0 at Y = 0 and 0.01 at Y = 10.
      {0, {{{"0", "0"}, {"0.01", "10"}}}, {0.0, 0.005, 0.01}},
      // The same deviation at two heights: constant.
      {0, {{{"0.002", "0"}, {"0.002", "10"}}}, {0.002, 0.002, 0.002}},
      // Y deviation 0 at X = 0 and 0.01 at X = 20: X = 4 gives 0.002.
      {1, {{{"0", "0"}, {"0.01", "20"}}}, {0.0, 0.0, 0.002}},
  };
  for (const Case& c : cases) {
    NonLinearSettingsWindow& w = Open();
    const auto before = job.NodeDeviations;
    DeviationGenerationWindow& g = OpenGenerator(w);
    g.Direction(c.direction)->click();
    // The flag follows the chosen direction: true for X, false for Y.
    EXPECT_EQ(job.DeviationsApplied, c.direction == 0);
    EXPECT_EQ(g.Grid().Cell(1, 0), Text(c.direction == 0 ? 1226 : 1227));
    EXPECT_EQ(g.Grid().Cell(2, 0), Text(c.direction == 0 ? 1004 : 1003));
    // Points begin in row 2 and values in column 1, so p = 1 with k = 1 fills cell (2, 3), the
    // second coordinate.
    for (int p = 0; p < 2; ++p)
      for (int k = 0; k < 2; ++k) g.Grid().SetCell(k + 1, p + 2, c.points[p][k]);
    ASSERT_TRUE(g.GenerateDeviationsFromPoints());
    Settle();
    EXPECT_FALSE(deviationGeneration);
    const int written = c.direction;
    for (int n = 0; n < 3; ++n) {
      // Interpolated values need not be exact in binary, hence the tolerance. The other direction
      // is compared exactly, since it must stay untouched.
      EXPECT_NEAR(job.NodeDeviations[n][written], c.written[n], 1e-15) << n;
      EXPECT_EQ(job.NodeDeviations[n][1 - written], before[n][1 - written]) << n;
      // The settings window shows the new values.
      EXPECT_EQ(w.Grid().Cell(written + 1, n + 2), GridReal(c.written[n], 8, 5)) << n;
    }
    EXPECT_FALSE(state.JobSaved);
    w.CancelAndClose();
    Settle();
  }
  // The points stay for the next opening of the generator.
  NonLinearSettingsWindow& w = Open();
  DeviationGenerationWindow& g = OpenGenerator(w);
  // These are the points of the last case, kept in the program state and not in the window that
  // was closed.
  EXPECT_EQ(state.DeviationPoints[1], (std::array<double, 2>{0.01, 20.0}));
  EXPECT_EQ(g.Grid().Cell(2, 3), "20.00000");
  // The last case left the flag false, so true shows that opening set it.
  EXPECT_TRUE(job.DeviationsApplied);  // opening chooses X again
}

TEST_F(NonLinearSettingsTest, GeneratorRefusesEqualCoordinates) {
  AppSettings().SoundOnWarnings = true;
  NonLinearSettingsWindow& w = Open();
  const auto before = job.NodeDeviations;
  DeviationGenerationWindow& g = OpenGenerator(w);
  // Two different deviations at the same coordinate 3 give no line: the slope would divide by 3 -
  // 3 = 0. The generator returns false, stays open and writes nothing.
  g.Grid().SetCell(1, 2, "0");
  g.Grid().SetCell(2, 2, "3");
  g.Grid().SetCell(1, 3, "0.01");
  g.Grid().SetCell(2, 3, "3");
  EXPECT_FALSE(g.GenerateDeviationsFromPoints());
  EXPECT_TRUE(deviationGeneration);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9323});
  EXPECT_EQ(job.NodeDeviations, before);
  EXPECT_TRUE(state.JobSaved);
}

TEST_F(NonLinearSettingsTest, PicturesByDirectionAndLanguage) {
  const QString folder = QStringLiteral(QUORV_RESOURCES_DIR "/input2d/");
  for (const char* base : {"deviations_x", "deviations_y"})
    for (int language : {1, 2}) {
      const QString file = ExplanationPictureFileIn(folder, base, language, true);
      EXPECT_EQ(file.endsWith("_nl.svg"), language == 1) << base;
      // Loading the file makes a missing or malformed picture fail here.
      EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
    }
  // The picture follows the direction.
  NonLinearSettingsWindow& w = Open();
  DeviationGenerationWindow& g = OpenGenerator(w);
  // The label carries its file name as a property, so the picture can be checked without comparing
  // pixels.
  EXPECT_TRUE(g.Image1()->property("pictureFile").toString().contains("deviations_x"));
  g.Direction(1)->click();
  EXPECT_TRUE(g.Image1()->property("pictureFile").toString().contains("deviations_y"));
}

TEST_F(NonLinearSettingsTest, GeneratorWithoutDeviationsAndItsOwner) {
  NonLinearSettingsWindow& w = Open(false);
  DeviationGenerationWindow& g = OpenGenerator(w);
  // The parent of the direction button is tested, because disabling it disables the buttons
  // inside.
  EXPECT_FALSE(g.Direction(0)->parentWidget()->isEnabled());
  EXPECT_FALSE(g.Image1()->isVisible());
  // A second Generation replaces the generator; closing the settings
  // window takes the generator with it.
  QPointer<DeviationGenerationWindow> first(&g);
  Click(&w, "BitBtn3");
  Settle();
  // The shared pointer already refers to the new generator, so this separate guard is needed to
  // see the first one destroyed.
  EXPECT_TRUE(first.isNull());
  ASSERT_TRUE(deviationGeneration);
  w.AcceptSettings();
  Settle();
  EXPECT_FALSE(deviationGeneration);
}

}  // namespace
}  // namespace quorv::input2d_test::nonlinear_settings_window_test
