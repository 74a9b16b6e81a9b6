// The beam-properties window on the real widgets, offscreen.
#include "beamprops2d/ui/beam_props_window_2d.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "../../input2d/ui/input_window_test_support.h"
#include "../../grids/ui/grid_teardown_probe.h"
#include "../beam_props_test_support.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::beam_props_window_2d_test {
namespace {

using input2d_test::RecordingInputHost;
using input2d_test::Settle;

// Drives the beam-properties window through its widgets and checks what reaches the job, the
// host's menu items and the recorded messages. A test hands its job to Open, which stores it in
// the fixture before the window opens on it, so later checks read the same job the window edits.
// Closing deletes the window through the event loop: a test calls Settle before it looks at the
// window pointer, which turns null by itself. Steps done by mouse or keyboard in real use are made
// here by signals, synthetic events or direct model calls.
class BeamPropsWindowTest : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
 protected:
  // The settings are shared by the whole process, so they are set after the base SetUp, where
  // nothing it does can undo them.
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    InstallCodeDataWindows();
  }
  // Built from the fixture's own members, so the window works on the very job, state, messages and
  // host that the checks read afterwards.
  InputWindowContext Context() {
    return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()};
  }
  // A failed ASSERT in here ends Open alone; the test that called it would go on.
  void Open(Job j) {
    job = std::move(j);
    OpenBeamPropertiesWindow(Context());
    window = beamProperties2D;
    ASSERT_TRUE(window);
  }
  MemorySpreadsheetLink link;
};

TEST_F(BeamPropsWindowTest, TheCommandRefusesAJobWithoutBeamsAndClearsJobSaved) {
  state.JobSaved = true;
  // The fixture's job still has no beams. The command is called directly because Open asserts that
  // a window appears.
  OpenBeamPropertiesWindow(Context());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{290}));
  EXPECT_FALSE(state.JobSaved);
  EXPECT_FALSE(beamProperties2D);
}

TEST_F(BeamPropsWindowTest, OpeningShowsTheWindowAtItsSizeAndDisablesTheMenuItemUntilClosed) {
  // Enabled beforehand, so that the disabled item seen below can come from the opening alone.
  host.items.SetItemEnabled("Staafeigenschappen1", true);
  Open(SteelBeams(3));
  EXPECT_EQ(window->size(), QSize(929, 517));
  EXPECT_FALSE(host.items.ItemEnabled("Staafeigenschappen1"));
  EXPECT_EQ(window->Notebook()->count(), 7);
  EXPECT_EQ(window->Notebook()->tabText(0), TextQ(765));
  // Two heading rows and three beams: beam b stands in row b + 1.
  EXPECT_EQ(window->Grid(PageGeneral)->rowCount(), 5);
  EXPECT_EQ(window->StatusPanel()->width(), 230);
  // The close box asks 4430; No keeps it open and asks again next time.
  ui.answers = {Answer::No};
  window->close();
  Settle();
  ASSERT_TRUE(window);
  EXPECT_EQ(ui.TextNumbers().back(), 4430);
  ui.answers = {Answer::Yes};
  window->close();
  Settle();
  EXPECT_FALSE(beamProperties2D);
  EXPECT_TRUE(host.items.ItemEnabled("Staafeigenschappen1"));
}

TEST_F(BeamPropsWindowTest, ATabClickRunsTheChangeAndTheRefusalsOfThePage) {
  Job j = SteelBeams(2);
  j.StaticCalculation = false;
  Open(std::move(j));
  window->Model().FormActivate();
  // Drops the messages of opening and activating, so that the list below holds those of the tab
  // change alone.
  ui.events.clear();
  window->Notebook()->setCurrentIndex(PageStresses);  // as a tab click
  // The page refuses a job without static calculation, and the notebook is put back on the page it
  // came from.
  EXPECT_EQ(window->Notebook()->currentIndex(), PageGeneral);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4823}));
  EXPECT_EQ(window->Notebook()->tabText(PageStresses), TextQ(863));
}

TEST_F(BeamPropsWindowTest, TheWayOfCheckGroupAndTheBucklingBoxReachTheJob) {
  Job j = SteelBeams(2);
  j.StressCalculation = true;
  Open(std::move(j));
  window->WayGroup()->button(WayEurocode3)->click();
  EXPECT_FALSE(job.ElasticStressCheck);
  EXPECT_EQ(window->BucklingBox()->text(), TextQ(838));
  window->BucklingBox()->click();
  EXPECT_TRUE(job.BucklingCheckEC3);
  EXPECT_TRUE(window->StatusPanel()->text().contains(TextQ(4491)));
  // The panel is 230 wide on the plain job of the opening test; here it must hold the longer
  // buckling text.
  EXPECT_EQ(window->StatusPanel()->width(), 545);
}

TEST_F(BeamPropsWindowTest, OkStoresChecksTheMenuItemAndClosesWithoutAQuestion) {
  Open(SteelBeams(2));
  // Column 2, row 2 is the density of beam 1. The text goes into the model without an editor, and
  // OK has to bring it to PropertyRows[0].
  window->Model().General().EditorTextEdited(2, 2, "7800");
  input2d_test::Click(window, "BitBtn1");
  Settle();
  EXPECT_FALSE(beamProperties2D);
  EXPECT_TRUE(host.items.ItemChecked("Staafeigenschappen1"));
  for (int n : ui.TextNumbers()) EXPECT_NE(n, 4430);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][PropDensity], 7800.0);
}

TEST_F(BeamPropsWindowTest, ARefusedOkThenTheCloseBoxAsksNothing) {
  Job j = SteelBeams(2);
  // Index 1 is beam 2. Its zero E-modulus is what OK refuses with message 655, leaving the window
  // open.
  j.BeamProps.PropertyRows[1][PropEModulus] = 0.0;
  Open(std::move(j));
  input2d_test::Click(window, "BitBtn1");
  ASSERT_TRUE(window);
  EXPECT_EQ(ui.TextNumbers().back(), 655);
  window->close();
  Settle();
  EXPECT_FALSE(beamProperties2D);
  for (int n : ui.TextNumbers()) EXPECT_NE(n, 4430);
}

TEST_F(BeamPropsWindowTest, TheDesignListPageTakesPressesTypingAndTheButtons) {
  Job j = SteelBeams(4);
  j.StressCalculation = true;
  Open(std::move(j));
  host.geometryOpen = true;
  window->show();
  Settle();
  // Selecting the row of beam 3 marks beam 3; a press in column 1 flips it.
  InputGridView* adjustable = window->AdjustableGrid();
  // Showing the window may already have marked beams; the list must hold the mark of this one
  // selection.
  host.markedBeams.clear();
  // The widget takes the row first, whereas the model's Cell takes the column first. Row 4 is beam
  // 3, under two heading rows.
  adjustable->setCurrentCell(4, 1);
  EXPECT_EQ(host.markedBeams, (std::vector<int>{3}));
  // The signal is emitted by hand, so no mouse position is involved. DesignChangeable counts beams
  // from 1, unlike PropertyRows, which counts from 0.
  emit adjustable->cellPressed(4, 1);
  EXPECT_TRUE(job.BeamProps.DesignChangeable[3]);
  // The first "None" clears every beam and turns into "All".
  auto* none = window->findChild<QPushButton*>("Button25");
  ASSERT_TRUE(none);
  none->click();
  EXPECT_EQ(none->text(), TextQ(869));
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(job.BeamProps.DesignChangeable[static_cast<std::size_t>(b)]);
  // Letters typed into the count box are dropped; leaving it takes the count.
  QLineEdit* count = window->DesignCountBox();
  // Sent by hand, so the box gets its entering and leaving without the window having real keyboard
  // focus.
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QApplication::sendEvent(count, &in);
  count->selectAll();
  for (const char* key : {"x", "5"}) {
    // The key code is 0 and just the text is filled in, so the box has to judge the character
    // itself: "x" is dropped and "5" replaces the selected text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
    QApplication::sendEvent(count, &press);
  }
  EXPECT_EQ(count->text(), QStringLiteral("5"));
  QApplication::sendEvent(count, &out);
  // Leaving the box also writes the count back, padded with spaces to three characters.
  EXPECT_EQ(count->text(), QStringLiteral("  5"));
  EXPECT_EQ(job.DesignOption.DesignListCount, 5);
  // The grid shows the new entries once it is entered.
  window->Model().RefreshDesignListGrid();
  EXPECT_EQ(window->Grid(PageDesignList)->rowCount(), 7);
  // The design option with stresses on: no message, the two boxes enabled.
  auto* design = window->findChild<QCheckBox*>("CheckBox7");
  auto* smaller = window->findChild<QCheckBox*>("CheckBox8");
  ASSERT_TRUE(design && smaller);
  design->click();
  EXPECT_TRUE(job.DesignOption.SwitchedOn);
  EXPECT_TRUE(smaller->isEnabled());
}

TEST_F(BeamPropsWindowTest, TheSixBeamGridsScrollTogether) {
  Open(SteelBeams(200));
  window->show();
  Settle();
  QScrollBar* general = window->Grid(PageGeneral)->verticalScrollBar();
  // With 200 beams the range has to exceed 10, or the value set next would be cut down and the
  // comparison would prove little.
  ASSERT_GT(general->maximum(), 10);
  general->setValue(10);
  for (int p : {PageStresses, PageShear, PageReinforcement, PagePlastic, PageThread}) {
    QScrollBar* other = window->Grid(p)->verticalScrollBar();
    // A grid with a shorter range stops at its own end, so 10 is expected just where it can be
    // reached.
    EXPECT_EQ(other->value(), std::min(10, other->maximum())) << p;
  }
  // The grids that followed must not push the first one back to a value of their own.
  EXPECT_EQ(general->value(), 10);
}

// The numbers of the design-list and plastic-hinge grids and the status
// texts must be readable in full: a clipped "0.00000E..." hides the value.
TEST_F(BeamPropsWindowTest, GridNumbersAndTheStatusLineAreNotClipped) {
  ScopedLanguage german(3);
  Open(SteelBeams(3));
  struct Case {
    int page, row, firstCol, lastCol;
  };
  // On the plastic page the first beam stands in row 3, on the design list the first section in
  // row 2.
  for (const Case& c : {Case{PageDesignList, 2, 2, 6}, Case{PagePlastic, 3, 1, 6}}) {
    window->Notebook()->setCurrentIndex(c.page);
    Settle();
    QTableWidget* grid = window->Grid(c.page);
    for (int col = c.firstCol; col <= c.lastCol; ++col) {
      const QTableWidgetItem* item = grid->item(c.row, col);
      ASSERT_NE(item, nullptr);
      // Six pixels are kept for the cell's own margins around the text.
      EXPECT_LE(grid->fontMetrics().horizontalAdvance(item->text()) + 6, grid->columnWidth(col))
          << "page " << c.page << " column " << col << ": " << item->text().toStdString();
    }
  }
  QLabel* status = window->StatusPanel();
  EXPECT_TRUE(status->wordWrap() ||
              status->fontMetrics().horizontalAdvance(status->text()) + 8 <= status->width());
}

// Every heading and value of the beam grids is whole ("Beam...", "0.0000E..."
// cut a heading or a value off) in Dutch and English, and a larger window
// gives its grids the room: they widen with it and narrow again.
TEST_F(BeamPropsWindowTest, GridHeadingsAreWholeInEachLanguageAndTheGridsWidenWithTheWindow) {
  for (int language : {1, 2}) {
    // Lives for one turn of the loop, so the window is opened, measured and closed in the same
    // language.
    ScopedLanguage scoped(language);
    Open(SteelBeams(3));
    for (int page : {PageGeneral, PageStresses, PageDesignList, PageShear, PageReinforcement,
                     PagePlastic, PageThread}) {
      window->Notebook()->setCurrentIndex(page);
      Settle();
      InputGridView* grid = window->Grid(page);
      const int fixed = grid->Grid().FixedRows();
      // Runs one row past the headings to take in the first row of values: with two fixed rows,
      // rows 0, 1 and 2.
      for (int row = 0; row <= fixed && row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col) {
          const QTableWidgetItem* item = grid->item(row, col);
          // A hidden column reports width 0 and would fail although nobody sees its text.
          if (item == nullptr || grid->isColumnHidden(col)) continue;
          EXPECT_LE(grid->fontMetrics().horizontalAdvance(item->text()) + 6, grid->columnWidth(col))
              << "language " << language << " page " << page << " column " << col << ": "
              << item->text().toStdString();
        }
    }
    window->Notebook()->setCurrentIndex(PageGeneral);
    Settle();
    InputGridView* general = window->Grid(PageGeneral);
    const auto columns = [general] {
      int sum = 0;
      for (int col = 0; col < general->columnCount(); ++col) sum += general->columnWidth(col);
      return sum;
    };
    const int natural = columns();
    const QSize opened = window->size();
    window->resize(opened.width() + 400, opened.height() + 100);
    Settle();
    // Of the 400 pixels added to the window at least 350 must reach the columns.
    EXPECT_GE(columns(), natural + 350) << "language " << language;
    // The columns fill the viewport exactly, with neither an empty strip nor a sideways scroll.
    EXPECT_EQ(columns(), general->viewport()->width());
    window->resize(opened);
    Settle();
    EXPECT_EQ(columns(), natural) << "language " << language;
    // Leaves no window behind, so the next turn opens a new one with its headings in the other
    // language.
    window->CloseForReplacement();
    Settle();
  }
}

// A count typed into the box and not yet left is the count the spin goes on from.
TEST_F(BeamPropsWindowTest, ATypedCountCountsBeforeTheSpin) {
  Open(SteelBeams(2));
  window->Notebook()->setCurrentIndex(PageDesignList);
  Settle();
  auto* box = input2d_test::Child<QLineEdit>(window, "MaskEdit1");
  ASSERT_NE(box, nullptr);
  // Focus goes to a widget of the active window, so the window is activated before the box asks
  // for it.
  QApplication::setActiveWindow(window);
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  box->selectAll();
  input2d_test::Type(box, QStringLiteral("7"));
  input2d_test::Click(window, "SpinButton1Up");
  // 7 typed and one step up gives 8. The box has not been left, so the spin has to take the typed
  // text first; the grid then has 8 + 2 rows.
  EXPECT_EQ(job.DesignOption.DesignListCount, 8);
  EXPECT_EQ(window->Grid(PageDesignList)->Grid().RowCount(), 10);
}

// Closed while a cell editor holds a typed text: every grid view, the
// design list's beam grid too, goes while the window model still exists.
TEST_F(BeamPropsWindowTest, DeletedWithAnEditorOpenTheViewsGoFirst) {
  Open(SteelBeams(2));
  // A guarded pointer, which turns null when the window is deleted.
  QPointer<BeamPropertiesWindow2D> held = window;
  InputGridView* view = window->Grid(PageGeneral);
  QApplication::setActiveWindow(window);
  view->setFocus();
  view->setCurrentCell(2, 2);
  view->edit(view->model()->index(2, 2));
  QCoreApplication::processEvents();
  // The editor must have the focus, since the text is typed into whichever widget holds it.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  input2d_test::Type(QApplication::focusWidget(), QStringLiteral("123"));
  grids_test::GridTeardownProbe probe(window);
  // Seven pages have a grid each and the design list has a second one for the beams, hence more
  // than seven.
  EXPECT_GT(probe.Watched(), 7);
  grids_test::EndGridWindow(held, false);
  probe.ExpectViewsWentFirst();
}

}  // namespace
}  // namespace quorv::beam_props_window_2d_test
