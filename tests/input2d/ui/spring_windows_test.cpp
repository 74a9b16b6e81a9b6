// The 2D spring-supported beams and nodes windows with their generators,
// driven offscreen through their own controls, and their menu commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "../../shell/ui/main_window_fixture.h"
#include "input_window_test_support.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "input2d/foundation_beams_2d.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/spring_beams_window.h"
#include "input2d/ui/spring_nodes_window.h"
#include "jobfile/spreadsheet_link.h"
#include "model/model_types.h"

namespace quorv::input2d_test::spring_windows_test {
namespace {

// Checks how the spring-supported beams and nodes windows move data between their grids, the job,
// the generators and a spreadsheet link. Frame builds a bare job with its supports marked free,
// and the fixture opens a window on it through the menu command's own function, after which tests
// compare grid text, job arrays and recorded message numbers. The beams window writes while the
// user types; the nodes window does so when the geometry window is open. Beam entries count from 0
// and node entries from 1, so the same grid row means a different index in the two lists. The last
// test runs both commands from a real main window.
Job Frame(int nodes, int beams) {
  Job j;
  j.FrameMode = FrameMode2D;
  j.NodeCount = nodes;
  j.BeamCount = beams;
  SetNodeArrayLengths(j);
  SetBeamArrayLengths(j);
  for (int n = 1; n <= nodes; ++n) j.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
  j.BeamProps.Prismatic.assign(static_cast<std::size_t>(beams) + 1, true);
  return j;
}

// Holds the job, state and recording helpers that the windows work on. The windows write straight
// into these members, so a window must not outlive the fixture.
class SpringWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings and language are global, so they are put back to defaults before a test instead of
    // keeping what an earlier one left.
    AppSettings() = Settings();
    CurrentLanguage() = LanguageState();
  }
  void TearDown() override {
    // Runs before the members are destroyed, while the job and host the windows use still exist.
    // Pointers of windows that already closed are null, and deleting null does nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{foundationBeams2D, springNodes2D}) delete w;
    Settle();
  }
  InputWindowContext Context() { return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()}; }
  // Goes through the cell's editor rather than SetCell, so that the character filter and the
  // writing to the job take part.
  static void TypeInto(InputGridView* view, int col, int row, const QString& text) {
    view->SetCurrentCell(col, row);
    QLineEdit* editor = view->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
  }
  // Three foundation entries: beams 4, 5, 6 with 10, 20, 30.
  FoundationBeamsWindow2D& OpenBeams(int beams = 7, int entries = 3) {
    // One node more than beams, as in a single chain.
    job = Frame(beams + 1, beams);
    job.SpringBeamCount = entries;
    // One slot more than there are entries; the lists checked below end in that spare 0.
    job.SpringBeams.resize(static_cast<std::size_t>(entries) + 1);
    for (int p = 0; p < entries; ++p) {
      // Entry p = 1 becomes beam 5 with constant 20 and stands in grid row 3, under two heading
      // rows.
      job.SpringBeams.Beams[static_cast<std::size_t>(p)] = 4 + p;
      job.SpringBeams.Moduli[static_cast<std::size_t>(p)][1] = 10.0 * (p + 1);
    }
    OpenSpringBeams(Context());
    EXPECT_FALSE(foundationBeams2D.isNull());
    return *foundationBeams2D;
  }
  SpringNodesWindow2D& OpenNodes(Job j) {
    // The job is moved into the fixture first, because Context hands the window that member.
    job = std::move(j);
    OpenSpringNodes(Context());
    EXPECT_FALSE(springNodes2D.isNull());
    return *springNodes2D;
  }

  // Declared first, so they are made before the job and the helpers and destroyed after them.
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  MemorySpreadsheetLink link;
};

// ---- Beams on an elastic foundation -------------------------------------------------

TEST_F(SpringWindows, FoundationWindowOpensWithItsSnapshotAndWritesEveryKeystroke) {
  host.geometryOpen = true;
  FoundationBeamsWindow2D& w = OpenBeams();
  EXPECT_EQ(w.windowTitle(), TextQ(424));
  // The menu item is off while its window is open, and comes back when Cancel closes it.
  EXPECT_FALSE(host.items.ItemEnabled("Verendondersteundestaven1"));
  EXPECT_FALSE(Child(&w, "VanExcel")->isEnabled());
  EXPECT_TRUE(Child(&w, "Button22")->isEnabled());
  EXPECT_EQ(w.Grid().Cell(2, 1), "  [kN/m2]");
  EXPECT_EQ(w.Grid().Cell(1, 3), "     5");
  // Copied after opening, so that changes made by the opening itself do not count against Cancel.
  const Job opened = job;
  // A letter outside the set never appears; the constant reaches the job at once.
  TypeInto(w.StringGrid1(), 2, 3, "7x5");
  EXPECT_EQ(w.Grid().Cell(2, 3), "75");
  EXPECT_EQ(job.SpringBeams.Moduli[1][1], 75.0);
  EXPECT_GT(host.repaints, 0);
  // The first editor opening recorded an entry: Undo gives the old text back.
  w.UndoButtonClick();
  // Undo takes back both sides: the cell text, ten characters wide with three decimals, and the
  // value in the job.
  EXPECT_EQ(w.Grid().Cell(2, 3), "    20.000");
  EXPECT_EQ(job.SpringBeams.Moduli[1][1], 20.0);
  TypeInto(w.StringGrid1(), 1, 2, "6");
  // No to 4230 keeps everything; Yes gives the snapshot back.
  ui.answers = {Answer::No};
  w.CancelChanges();
  EXPECT_FALSE(foundationBeams2D.isNull());
  // The refused Cancel leaves the typed beam 6 in place of beam 4.
  EXPECT_EQ(job.SpringBeams.Beams[0], 6);
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(foundationBeams2D.isNull());
  // The whole job is compared, so a leftover in a field no other check names would show as well.
  EXPECT_EQ(job, opened);
  EXPECT_TRUE(host.items.ItemEnabled("Verendondersteundestaven1"));
}

TEST_F(SpringWindows, FoundationCountInsertRemoveAndEqual) {
  FoundationBeamsWindow2D& w = OpenBeams(6);
  w.MaskEdit1()->Edit()->setText("8");
  // QLineEdit clears its modified flag on setText, so the flag is set by hand to make the text
  // look typed.
  w.MaskEdit1()->Edit()->setModified(true);
  w.ApplySpringBeamCount(true);
  // Eight entries do not fit six beams: the message appears, the count becomes 6 and the box is
  // rewritten. Removing three then leaves the original beams 4, 5 and 6.
  EXPECT_EQ(ui.events.back().text, "Input not more than   6 beams with spring support.");
  EXPECT_EQ(job.SpringBeamCount, 6);
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), "  6");
  w.RemoveLastSpringBeam();
  w.RemoveLastSpringBeam();
  w.RemoveLastSpringBeam();
  EXPECT_EQ(job.SpringBeamCount, 3);

  // The position is text and counts from 1, so "2" puts an empty entry at index 1 and moves beams
  // 5 and 6 down.
  w.InsertSpringBeamAt("2");
  EXPECT_EQ(job.SpringBeamCount, 4);
  EXPECT_EQ(w.Grid().Cell(1, 3), "     0");
  EXPECT_EQ(w.Grid().Cell(2, 3), "     0.000");
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{4, 0, 5, 6, 0}));
  w.RemoveSpringBeamAt("2");
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{4, 5, 6, 0}));
  // The first removal took the empty entry, this one takes beam 5. Beam 6 moves up together with
  // its constant 30, which shows that both arrays shift in step.
  w.RemoveSpringBeamAt("2");
  EXPECT_EQ(job.SpringBeams.Beams, (std::vector<std::int32_t>{4, 6, 0}));
  EXPECT_EQ(job.SpringBeams.Moduli[1][1], 30.0);
  w.InsertSpringBeamAt("3");  // beyond the list: nothing
  EXPECT_EQ(job.SpringBeamCount, 2);

  // Gives the second entry the constant of the first: 30 becomes 10, in the job and in the grid.
  Click(&w, "Button22");
  EXPECT_EQ(job.SpringBeams.Moduli[1][1], 10.0);
  EXPECT_EQ(w.Grid().Cell(2, 3), "    10.000");
}

TEST_F(SpringWindows, FoundationOkAndTheGenerator) {
  FoundationBeamsWindow2D& w = OpenBeams(10, 1);
  w.OpenSpringBeamGeneration();
  // Fatal, because the pointer is dereferenced next.
  ASSERT_FALSE(foundationBeamGeneration2D.isNull());
  FoundationBeamGenerationWindow2D& g = *foundationBeamGeneration2D;
  EXPECT_EQ(g.MaskEdit2()->text(), "1-10");
  EXPECT_EQ(g.MaskEdit4()->text(), "     0.000");
  // The list names seven beams: 3, 4, 7, 8, 9, 10 and 2. Added to the one entry already there that
  // makes 8, in the order typed, so beam 2 ends in row 9.
  g.MaskEdit2()->setText("3,4,7-10,2");
  g.MaskEdit4()->setText("5000");
  g.GenerateSpringBeams();
  EXPECT_EQ(ui.TextNumbers().back(), 954);
  EXPECT_EQ(job.SpringBeamCount, 8);
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), "  8");
  EXPECT_EQ(w.Grid().Cell(1, 9), "     2");
  EXPECT_FALSE(foundationBeamGeneration2D.isNull());  // it stays open
  // OK finds beam 4 twice and keeps the window open.
  w.AcceptSpringBeams();
  EXPECT_EQ(ui.TextNumbers().back(), 347);
  EXPECT_FALSE(foundationBeams2D.isNull());
  EXPECT_FALSE(w.AskOnClose());
  // The first entry was beam 4, which the generator added again. Changing it to 1 removes the
  // duplicate, and the next OK goes through.
  w.Grid().SetCell(1, 2, "     1");
  w.AcceptSpringBeams();
  Settle();
  EXPECT_TRUE(foundationBeams2D.isNull());
  // The generator was still open; closing its owner takes it along.
  EXPECT_TRUE(foundationBeamGeneration2D.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Verendondersteundestaven1"));
  EXPECT_TRUE(job.SpringBeamsPresent);
  EXPECT_EQ(job.SpringBeams.Beams[0], 1);
}

// The title bar shows the caption in bold beside the icon and three buttons;
// a generator narrower than that shows its long caption elided.
TEST_F(SpringWindows, GeneratorsLeaveRoomForTheirBoldCaption) {
  FoundationBeamsWindow2D& beams = OpenBeams(10, 1);
  beams.OpenSpringBeamGeneration();
  ASSERT_FALSE(foundationBeamGeneration2D.isNull());
  QWidget& g = *foundationBeamGeneration2D;
  // Measured with the window's own font made bold, so that the minimum follows the font in use.
  // The added 150 leaves room for the icon and buttons.
  QFont bold = g.font();
  bold.setBold(true);
  EXPECT_GE(g.minimumWidth(), QFontMetrics(bold).horizontalAdvance(g.windowTitle()) + 150);
}

TEST_F(SpringWindows, FoundationSheetCopyThenPaste) {
  FoundationBeamsWindow2D& w = OpenBeams(6, 2);
  // The copy has to come first, because the paste button is off until something has been sent.
  Click(&w, "NaarExcel");
  EXPECT_TRUE(Child(&w, "VanExcel")->isEnabled());
  // Link cells are keyed by row and then column, the reverse of Cell. Row 4 lies just below the
  // two entries, so the paste makes a third: beam 2 with constant 99.
  link.cells[{4, 1}] = 2.0;
  link.cells[{4, 2}] = 99.0;
  Click(&w, "VanExcel");
  EXPECT_EQ(ui.TextNumbers().back(), 4391);
  EXPECT_EQ(job.SpringBeamCount, 3);
  EXPECT_EQ(w.Grid().Cell(2, 4), "    99.000");
}

// ---- Spring-supported nodes ----------------------------------------------------------

TEST_F(SpringWindows, NodeWindowOpensAndWritesOnlyWithTheGeometryWindowOpen) {
  Job j = Frame(10, 9);
  j.SpringNodeCount = 1;
  j.SpringNodes.resize(1);
  // Node entries start at index 1; slot 0 is unused.
  j.SpringNodes.Nodes[1] = 3;
  // A constant this large is shown as F. Constant index 2 stands in grid column 3.
  j.SpringNodes.Constants[1][2] = 5e19;
  SpringNodesWindow2D& w = OpenNodes(std::move(j));
  EXPECT_EQ(w.windowTitle(), TextQ(76));
  EXPECT_EQ(w.TabbedNotebook1()->tabText(3), TextQ(2928));
  EXPECT_EQ(w.Linear().Cell(3, 2), "  F");
  EXPECT_TRUE(w.BitBtn4()->isEnabled());
  EXPECT_FALSE(Child(&w, "VanExcel")->isEnabled());
  EXPECT_FALSE(host.items.ItemEnabled("Verendondersteundeknopen1"));
  const Job opened = job;
  TypeInto(w.GridView(0), 2, 2, "1x2");
  EXPECT_EQ(w.Linear().Cell(2, 2), "12");
  EXPECT_EQ(job, opened);  // the geometry window is closed
  host.geometryOpen = true;
  // A lower-case f with a blank before it is accepted as F. The store takes the neighbouring cell
  // too, so the 5e19 shown as F also becomes FreeMarker.
  TypeInto(w.GridView(0), 2, 2, " f");
  EXPECT_EQ(job.SpringNodes.Constants[1][1], FreeMarker);
  EXPECT_EQ(job.SpringNodes.Constants[1][2], FreeMarker);

  // The count box cuts to the nodes and keeps what was typed.
  w.MaskEdit1()->Edit()->setText("99");
  // The frame has 10 nodes, so 99 gives a count of 10 in the job. Unlike the beams window, this
  // one leaves the text in the box alone.
  w.TakeSpringNodeCount();
  EXPECT_EQ(job.SpringNodeCount, 10);
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), "99");

  // Cancel gives every snapshot array back.
  ui.answers = {Answer::Yes};
  w.CancelChanges();
  Settle();
  EXPECT_TRUE(springNodes2D.isNull());
  EXPECT_EQ(job.SpringNodeCount, 1);
  EXPECT_EQ(job.SpringNodes.Constants[1], opened.SpringNodes.Constants[1]);
  EXPECT_EQ(job.SpringNodes.Nodes, opened.SpringNodes.Nodes);
  EXPECT_TRUE(host.items.ItemEnabled("Verendondersteundeknopen1"));
}

TEST_F(SpringWindows, PlasticPagesDefaultsAndOk) {
  Job j = Frame(4, 3);
  j.SpringNodeCount = 2;
  j.SpringNodes.resize(2);
  // Two entries and the unused slot 0 make three values.
  j.SpringNodes.Nodes = {0, 1, 2};
  j.SpringNodes.Constants[1][1] = 100.0;
  j.SpringNodes.Constants[2][3] = 50.0;
  SpringNodesWindow2D& w = OpenNodes(std::move(j));
  // Without plastic springs the limit pages send the user back.
  w.TabbedNotebook1()->setCurrentIndex(2);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2945});
  EXPECT_EQ(w.ActivePage(), 0);
  // OK with plastic on and limits never set: 2941 on the X page.
  w.CheckBox1()->click();
  EXPECT_TRUE(job.SpringNodes.PlasticPresent);
  w.AcceptSpringNodes();
  EXPECT_EQ(ui.TextNumbers().back(), 1467);
  EXPECT_EQ(w.ActivePage(), 1);
  EXPECT_FALSE(springNodes2D.isNull());
  // Leaving a page gives the unset limits of the other pages their defaults;
  // OK then warns 4154.
  w.TabbedNotebook1()->setCurrentIndex(2);
  // The X page was the one being left, so its empty limits are stored as zeros while the rotation
  // limits get 1e10 and -1e10. Leaving page 2 next gives X its defaults too.
  EXPECT_EQ(job.SpringNodes.LimitsX[1], (TSpringLimits{0.0, 0.0}));
  EXPECT_EQ(job.SpringNodes.LimitsRotation[2], (TSpringLimits{1e10, -1e10}));
  w.TabbedNotebook1()->setCurrentIndex(0);
  EXPECT_EQ(job.SpringNodes.LimitsX[1], (TSpringLimits{1e10, -1e10}));
  w.AcceptSpringNodes();
  Settle();
  // A warning, not a refusal: the window closes after it.
  EXPECT_EQ(ui.TextNumbers().back(), 4154);
  EXPECT_TRUE(springNodes2D.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Verendondersteundeknopen1"));
}

TEST_F(SpringWindows, NodeGeneratorFollowsThePlasticSwitch) {
  Job j = Frame(5, 4);
  j.SpringNodeCount = 2;
  j.SpringNodes.resize(2);
  j.SpringNodes.Nodes = {0, 4, 5};
  SpringNodesWindow2D& w = OpenNodes(std::move(j));
  w.OpenSpringNodeGeneration();
  ASSERT_FALSE(springNodeGeneration2D.isNull());
  SpringNodeGenerationWindow2D& g = *springNodeGeneration2D;
  // The button that opens the generator stays off until the generator closes.
  EXPECT_FALSE(w.BitBtn4()->isEnabled());
  EXPECT_EQ(g.MaskEdit(1)->text(), "1-5");
  auto* limits = g.findChild<QGroupBox*>("GroupBox3");
  ASSERT_NE(limits, nullptr);
  EXPECT_FALSE(limits->isEnabled());
  g.MaskEdit(2)->setText("7");
  g.GenerateForNodeRange();
  // Message 981 comes before anything is generated; the next attempt, with MaskEdit(3) filled in,
  // succeeds.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{981});
  g.MaskEdit(3)->setText("250");
  g.GenerateForNodeRange();
  EXPECT_EQ(ui.TextNumbers().back(), 983);
  // Range 1-5 adds five entries to the two present. Nodes 4 and 5 are now listed twice, and 7
  // exceeds the five nodes: the generator appends without checking either.
  EXPECT_EQ(job.SpringNodeCount, 7);
  EXPECT_EQ(w.Linear().Cell(0, 8), "  7");
  EXPECT_EQ(w.Linear().Cell(1, 8), "   5");
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), "7");
  // Ticking the owner's box and coming back enables the limits.
  w.CheckBox1()->click();
  // Called directly, so that the generator reads the owner's switch again without depending on
  // window focus.
  g.FormActivate();
  EXPECT_TRUE(limits->isEnabled());
  g.close();
  Settle();
  EXPECT_TRUE(springNodeGeneration2D.isNull());
  EXPECT_TRUE(w.BitBtn4()->isEnabled());
}

TEST_F(SpringWindows, NodePasteKeepsACountAboveTheNodesUntilTheNextEdit) {
  SpringNodesWindow2D& w = OpenNodes(Frame(10, 9));
  Click(&w, "NaarExcel");
  // Rows 2 to 13 hold twelve entries for ten nodes. The node number 1 + r % 10 stays within 1 to
  // 10: row 9 gives 10 and row 10 gives 1.
  for (int r = 2; r <= 13; ++r)
    for (int c = 1; c <= 4; ++c) link.cells[{r, c}] = double(c == 1 ? 1 + (r % 10) : r);
  Click(&w, "VanExcel");
  EXPECT_EQ(ui.TextNumbers().back(), 4391);
  EXPECT_EQ(job.SpringNodeCount, 12);
  EXPECT_EQ(w.Linear().Cell(2, 13), "    13.000");
  TypeInto(w.GridView(0), 2, 2, "1");
  // The first edit after the paste cuts the count from 12 to the number of nodes.
  EXPECT_EQ(job.SpringNodeCount, 10);
}

// ---- From the real menu ------------------------------------------------------------------

class SpringMenuTest : public shell_test::MainWindowFixture {};

TEST_F(SpringMenuTest, BothCommandsRunTheirGuardsAndOpenTheirWindows) {
  AppSettings().NumericPlusGraphic = true;
  MainWindow& w = Start();
  // The input windows are installed first, since their result is an argument of the geometry
  // installation.
  InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
  InstallSpringWindows2D(w, job, state, ui);
  // Assigned after the installation, which works because the commands look at this same job
  // object. One node and no beams make both commands refuse.
  job = Frame(1, 0);
  // Switched on by hand, because a disabled action does not fire.
  w.SetItemEnabled("Verendondersteundeknopen1", true);
  Trigger("Verendondersteundeknopen1");
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4382, 4383}));
  EXPECT_TRUE(springNodes2D.isNull());
  ui.events.clear();
  w.SetItemEnabled("Verendondersteundestaven1", true);
  Trigger("Verendondersteundestaven1");
  Settle();
  EXPECT_EQ(ui.TextNumbers().front(), 4384);
  EXPECT_TRUE(foundationBeams2D.isNull());

  job = Frame(3, 2);
  ui.events.clear();
  // Set to true so that the false checked below must come from opening the window.
  state.JobSaved = true;
  Trigger("Verendondersteundestaven1");
  Settle();
  ASSERT_FALSE(foundationBeams2D.isNull());
  EXPECT_FALSE(state.JobSaved);
  // The geometry window came first, with its side panel narrowed.
  ASSERT_FALSE(geometry2D.isNull());
  ASSERT_NE(geometry2D->Part("DocPanel1"), nullptr);
  EXPECT_EQ(geometry2D->Part("DocPanel1")->maximumWidth(), 135);
  // The beams window is closed before the nodes command runs, so the two do not overlap.
  foundationBeams2D->CloseForReplacement();
  Settle();
  Trigger("Verendondersteundeknopen1");
  Settle();
  ASSERT_FALSE(springNodes2D.isNull());
  springNodes2D->CloseForReplacement();
  Settle();
  EXPECT_TRUE(springNodes2D.isNull());
}

}  // namespace
}  // namespace quorv::input2d_test::spring_windows_test
