// The buttons under the grids of the beam-properties window on the real
// widgets, offscreen: the "Equal ^" buttons, the column-copy arrows, undo
// and redo per page, the worksheet buttons, and the painted cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "../../input2d/ui/input_window_test_support.h"
#include "../beam_props_test_support.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::page_buttons_window_test {
namespace {

using input2d_test::Child;
using input2d_test::Settle;
using input2d_test::Type;

// Drives the beam-properties window through its real buttons, arrows and grids, and checks both
// ends of an action: the text in the grid and the value in the job. A test takes a job from
// SteelBeams, changes the few values it needs and passes it to Open; from then on the window works
// on the fixture's own job. Some edits reach the job at once, while others stay in the grid until
// another page is shown, so ShowPage also serves as the write-back step. Model cells are addressed
// as column, row, with header rows above beam 1.
class PageButtonsWindowTest : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
 protected:
  // The job is moved into the fixture first because the context is built on that member; a test
  // that changes it afterwards does so behind the window and has to have the page rules applied
  // again. The opened window is found through the global beamProperties2D, and the form activation
  // is run by hand.
  void Open(Job j) {
    InstallCodeDataWindows();
    job = std::move(j);
    OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties2D;
    ASSERT_TRUE(window);
    window->Model().FormActivate();
  }
  // Leaving the old page is what writes its grid back to the job, so a test may call this just to
  // have pending values stored. The page rules then set which buttons are enabled from the current
  // job.
  void ShowPage(int page) {
    window->SetPage(page);
    window->ApplyPageRules();
    Settle();
  }
  // Beam numbers start at 1 but PropertyRows at 0, so beam 3 is row 2. Prismatic is indexed by the
  // beam number itself, without this shift.
  PropertyRow& Props(int b) { return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)]; }
  MemorySpreadsheetLink link;
};

// Sends a press without a release: the arrows act on the press itself. The x is in the widget's
// own coordinates and decides which half is hit; y stays at 9.
void PressAt(QWidget* w, int x) {
  const QPointF at(x, 9);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

TEST_F(PageButtonsWindowTest, GeneralEqualButtonsStoreTheWholeColumn) {
  Job j = SteelBeams(3);
  // With beams 2 and 3 at zero, finding 7850 there can only come from the button copying beam 1
  // down.
  j.BeamProps.PropertyRows[1][PropDensity] = 0.0;
  j.BeamProps.PropertyRows[2][PropDensity] = 0.0;
  j.BeamProps.Descriptions[0] = "HEA 200";
  Open(std::move(j));
  Child(window, "Button1")->click();
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(Props(b)[PropDensity], 7850.0) << b;
  // Row 2 holds beam 1 on this grid, so row 4 is beam 3, the last row the copy has to reach.
  EXPECT_EQ(window->Model().General().Cell(2, 4), window->Model().General().Cell(2, 2));
  Child(window, "Button22")->click();
  EXPECT_EQ(job.BeamProps.Descriptions[2], "HEA 200");
}

TEST_F(PageButtonsWindowTest, PrismaticEqualMakesEveryBeamLikeBeamOneAndShowsTheWidthButton) {
  Job j = SteelBeams(3);
  j.BeamProps.Prismatic[1] = false;  // beam 1 tapered, width 0
  Open(std::move(j));
  QPushButton* width = Child(window, "Button17");
  EXPECT_FALSE(width->isVisible());
  // The design list's "None" is a button of its own: it leaves the flags alone.
  Child(window, "Button25")->click();
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);
  Child(window, "Button27")->click();
  for (int b = 1; b <= 3; ++b) {
    EXPECT_FALSE(job.BeamProps.Prismatic[static_cast<std::size_t>(b)]) << b;
    // The width of 0 has become 1.0 for all three beams, both in the job and as text in the grid;
    // no beam is left with a zero width after turning tapered.
    EXPECT_EQ(Props(b)[PropWidth], 1.0);
    EXPECT_EQ(window->Model().General().Cell(7, b + 1), "  1.000");
  }
  EXPECT_TRUE(width->isVisible());
}

TEST_F(PageButtonsWindowTest, StressesModulusEqualCopiesToPrismaticRowsOnlyAndIsOffForATaperedFirstBeam) {
  Job j = SteelBeams(3);
  // Differs from the 5.57e-4 of the other beams, so a copied value can be told from an untouched
  // one.
  j.BeamProps.PropertyRows[0][PropModulusAbove] = 9.9e-4;
  j.BeamProps.Prismatic[3] = false;
  Open(std::move(j));
  ShowPage(PageStresses);
  QPushButton* above = Child(window, "Button2");
  ASSERT_TRUE(above->isEnabled());
  above->click();
  InputGrid& g = window->Model().Stresses();
  EXPECT_EQ(g.Cell(1, 3), g.Cell(1, 2));
  EXPECT_EQ(g.Cell(1, 4), Text(747));  // the tapered beam
  // The button has changed the grid alone: the cell of beam 2 already shows the new modulus while
  // the job still holds the old one. Showing the shear page below stores it.
  EXPECT_EQ(Props(2)[PropModulusAbove], 5.57e-4);  // stored at the next write-back
  ShowPage(PageShear);
  EXPECT_DOUBLE_EQ(Props(2)[PropModulusAbove], 9.9e-4);
  // With beam 1 tapered the two modulus buttons are off, the others on.
  job.BeamProps.Prismatic[1] = false;
  // Showing the page again is needed here, since the flag was changed directly in the job and the
  // buttons take their state from the page rules.
  ShowPage(PageStresses);
  EXPECT_FALSE(Child(window, "Button2")->isEnabled());
  EXPECT_FALSE(Child(window, "Button10")->isEnabled());
  EXPECT_TRUE(Child(window, "Button11")->isEnabled());
}

TEST_F(PageButtonsWindowTest, EqualButtonsOfTheOtherPagesCopyRowTwoOrThreeDown) {
  Job j = SteelBeams(3);
  j.BeamProps.PropertyRows[0][PropPoisson] = 0.25;
  j.BeamProps.PlasticData.assign(3, TPlasticData{1.0e5, 2.0e5, 1.0e7, 1.0e7, 1.0, 1.0});
  // Beam 1 alone gets 2.0 while beams 2 and 3 keep 1.0, so the value found later at index 2 proves
  // the copy.
  j.BeamProps.PlasticData[0].Alpha = 2.0;
  Open(std::move(j));
  ShowPage(PageShear);
  Child(window, "Button9")->click();
  EXPECT_EQ(window->Model().Shear().Cell(2, 4), window->Model().Shear().Cell(2, 2));
  ShowPage(PagePlastic);
  Child(window, "Button21")->click();  // alpha
  // The plastic grid has one header row more than the shear grid: beam 1 is in row 3 and beam 3 in
  // row 5, against rows 2 and 4 there.
  EXPECT_EQ(window->Model().Plastic().Cell(5, 5), window->Model().Plastic().Cell(5, 3));
  ShowPage(PageShear);  // the write-back of the plastic page
  EXPECT_DOUBLE_EQ(job.BeamProps.PlasticData[2].Alpha, 2.0);
  EXPECT_DOUBLE_EQ(Props(3)[PropPoisson], 0.25);
  // Reinforcement: off while beam 1 is prismatic.
  ShowPage(PageReinforcement);
  for (const char* name : {"Button4", "Button5", "Button7", "Button8"})
    EXPECT_FALSE(Child(window, name)->isEnabled()) << name;
}

TEST_F(PageButtonsWindowTest, ArrowsCopyOneColumnIntoTheOtherByWhereTheyArePressed) {
  Job j = SteelBeams(2);
  j.BeamProps.PlasticData.assign(2, TPlasticData{1.0e5, 3.0e5, 1.0e7, 1.0e7, 1.0, 1.0});
  j.BeamProps.Prismatic[2] = false;
  Open(std::move(j));
  window->show();
  ShowPage(PagePlastic);
  QWidget* mp = Child<QWidget>(window, "UpDown1");
  EXPECT_EQ(mp->toolTip(), TextQ(817));
  // 16 and the 17 used below are the last and first pixel of the two halves, so these presses pin
  // the exact boundary. Node J's 3.0e5 replaces node I's 1.0e5 in both beams.
  PressAt(mp, 16);  // the left half: column 2 into column 1
  for (int b = 0; b < 2; ++b) EXPECT_EQ(job.BeamProps.PlasticData[static_cast<std::size_t>(b)].PlastMomNodeI, 3.0e5);
  job.BeamProps.PlasticData[0].PlastMomNodeI = 0.0;
  // Refills the grid from the job. Without it the column would still show 3.0e5 for beam 1, and
  // the next press would copy that instead of the zero.
  window->ApplyPageRules();
  PressAt(mp, 17);  // the right half: column 1 into column 2
  EXPECT_EQ(job.BeamProps.PlasticData[0].PlastMomNodeJ, 0.0);
  EXPECT_EQ(job.BeamProps.PlasticData[1].PlastMomNodeJ, 3.0e5);
  // The moduli of a tapered beam: its "  n.a." is copied and stored as 0.
  ShowPage(PageStresses);
  // 30 is in the right half, so the upper modulus column goes into the lower one. Beam 1 passes on
  // 5.57e-4; beam 2 is tapered and passes on its marker text, which has no number to store.
  PressAt(Child<QWidget>(window, "UpDown4"), 30);
  EXPECT_EQ(Props(2)[PropModulusUnder], 0.0);
  EXPECT_EQ(Props(1)[PropModulusUnder], 5.57e-4);
  EXPECT_EQ(window->Model().Stresses().Cell(2, 3), Text(747));
}

TEST_F(PageButtonsWindowTest, UndoAndRedoButtonsOfAPageFollowItsOwnStack) {
  Open(SteelBeams(2));
  window->show();
  for (const char* name : {"UndoButton2", "RedoButton2", "UndoButton4", "RedoButton4"})
    EXPECT_FALSE(Child(window, name)->isEnabled()) << name;
  ShowPage(PageShear);
  QPushButton* undo = Child(window, "UndoButton4");
  QPushButton* redo = Child(window, "RedoButton4");
  EXPECT_EQ(undo->toolTip(), TextQ(4349) + " (cltr-Z)");
  EXPECT_EQ(redo->toolTip(), TextQ(4348) + " (cltr-Y)");
  InputGridView* grid = window->Grid(PageShear);
  grid->SetCurrentCell(1, 3);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_TRUE(undo->isEnabled());  // the editor opened on a filled cell
  // Selecting the old text makes the typed characters replace it rather than add to it.
  grid->Editor()->selectAll();
  Type(grid->Editor(), "0.5");
  EXPECT_EQ(Props(2)[PropShearFactor], 0.5);
  EXPECT_FALSE(Child(window, "UndoButton2")->isEnabled());  // another page's stack
  EXPECT_FALSE(redo->isEnabled());
  // One click goes back to the 1.2 from before the editor was opened, in the job as well as in the
  // cell, and puts the typed 0.5 on the redo side.
  undo->click();
  EXPECT_EQ(Props(2)[PropShearFactor], 1.2);
  EXPECT_EQ(window->Model().Shear().Cell(1, 3), " 1.20000");
  ASSERT_TRUE(redo->isEnabled());
  redo->click();
  EXPECT_EQ(Props(2)[PropShearFactor], 0.5);
  EXPECT_FALSE(redo->isEnabled());
}

TEST_F(PageButtonsWindowTest, WorksheetButtonsOfAPageCopyAndPasteBack) {
  Open(SteelBeams(2));
  ShowPage(PageStresses);
  // Pasting back needs an open sheet. After the copy below, it is enabled for the copied page
  // alone and the other pages' buttons stay off.
  for (const char* name : {"VanExcel2", "VanExcel3", "VanExcel4", "VanExcel6", "BitBtn32"})
    EXPECT_FALSE(Child(window, name)->isEnabled()) << name;
  Child(window, "NaarExcel2")->click();
  ASSERT_TRUE(link.open);
  EXPECT_EQ(link.GetSheetName(), Text(4399));
  EXPECT_TRUE(Child(window, "VanExcel2")->isEnabled());
  for (const char* name : {"VanExcel3", "VanExcel4", "VanExcel6", "BitBtn32"})
    EXPECT_FALSE(Child(window, name)->isEnabled()) << name;
  // The key is row, column: {3, 5} is row 3, column E. Changing the sheet between copy and paste
  // shows that the paste reads the sheet and not the old grid.
  link.cells[{3, 5}] = 355.0;  // E3: maximum tension of beam 1
  Child(window, "VanExcel2")->click();
  EXPECT_EQ(ui.TextNumbers().back(), 4391);
  EXPECT_EQ(Props(1)[PropMaxTension], 355.0);
  EXPECT_EQ(window->Model().Stresses().Cell(4, 2), " 355.000");
  // A second copy while the sheet is open: 4398.
  Child(window, "NaarExcel4")->click();
  EXPECT_EQ(ui.TextNumbers().back(), 4398);
}

// The colour at the middle of a cell, and at 2 pixels inside its top-left corner.
QColor CellPixel(InputGridView* grid, int col, int row, bool corner = false) {
  // Grabs the viewport rather than the whole grid, because visualRect gives its rectangle in
  // viewport coordinates. The model index takes row before column, the reverse of this function's
  // arguments.
  const QImage image = grid->viewport()->grab().toImage();
  const QRect cell = grid->visualRect(grid->model()->index(row, col));
  return image.pixelColor(corner ? cell.topLeft() + QPoint(2, 2) : cell.center());
}

TEST_F(PageButtonsWindowTest, NormalForceCellsAreRedWhileTheBoxIsOffAndThreadMarksFollowTheToggle) {
  Job j = SteelBeams(2);
  j.NormalForceDependent = false;
  j.PlasticHinges = true;
  Open(std::move(j));
  window->show();
  ShowPage(PagePlastic);
  InputGridView* plastic = window->Grid(PagePlastic);
  EXPECT_EQ(CellPixel(plastic, 3, 3, true), QColor(Qt::red));
  EXPECT_EQ(plastic->item(3, 3)->foreground().color(), QColor(128, 128, 128));
  EXPECT_NE(CellPixel(plastic, 1, 3, true), QColor(Qt::red));
  // The click changes the job's flag, and the next grab must already show the cell without red;
  // the page is not shown again in between.
  Child<QCheckBox>(window, "CheckBox5")->click();
  ASSERT_TRUE(job.NormalForceDependent);
  EXPECT_NE(CellPixel(plastic, 3, 3, true), QColor(Qt::red));
  // The thread-like column: light grey with a check box that a press ticks.
  ShowPage(PageThread);
  InputGridView* thread = window->Grid(PageThread);
  EXPECT_EQ(CellPixel(thread, 1, 1, true), QColor(224, 224, 224));
  const QImage before = thread->viewport()->grab().toImage();
  // The signal is emitted directly, with row and column, instead of sending a mouse event.
  // Comparing the two pictures cell by cell then shows that the mark of beam 1 was redrawn and
  // that of beam 2 was left alone.
  emit thread->cellPressed(1, 1);
  ASSERT_TRUE(job.BeamProps.ThreadBeams[0].IsThread);
  const QImage after = thread->viewport()->grab().toImage();
  const QRect beam1 = thread->visualRect(thread->model()->index(1, 1));
  const QRect beam2 = thread->visualRect(thread->model()->index(2, 1));
  EXPECT_NE(before.copy(beam1), after.copy(beam1));
  EXPECT_EQ(before.copy(beam2), after.copy(beam2));
}

// Every page in the three languages at the window's size: the buttons under
// a grid lie under its columns, apart from each other, and show their
// whole caption. Written as pictures to QUORV_PLOT_DUMP_DIR when it is set.
TEST_F(PageButtonsWindowTest, ButtonsUnderTheGridsFitInEveryLanguage) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  for (int language : {1, 2, 3}) {
    // Must outlive the window of this round, which is opened, measured and closed before the scope
    // ends.
    ScopedLanguage scoped(language);
    Job j = SteelBeams(4);
    // Leaves beam 3 as the one prismatic beam; the next line makes it tapered too for languages 1
    // and 3, so both layouts of the general page are measured.
    for (int b = 1; b <= 4; ++b) j.BeamProps.Prismatic[static_cast<std::size_t>(b)] = b == 3;
    if (language != 2) j.BeamProps.Prismatic[3] = false;  // no prismatic beam: the width button shows
    j.StressCalculation = true;
    Open(std::move(j));
    window->show();
    Settle();
    for (int page = 0; page < BeamPropsPageCount; ++page) {
      ShowPage(page);
      window->Notebook()->setCurrentIndex(page);
      Settle();
      QWidget* tab = window->Notebook()->widget(page);
      std::vector<QRect> taken;
      for (QPushButton* b : tab->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        QString caption = b->text();
        // The ampersand marks the shortcut letter and is not drawn, so it must not count in the
        // width.
        caption.remove('&');
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(caption) + 4)
            << b->objectName().toStdString() << " " << language;
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        EXPECT_TRUE(window->rect().contains(r)) << b->objectName().toStdString() << " " << language;
        // Each button is compared with those before it, which covers every pair once. Rectangles
        // that merely touch do not intersect, so adjoining buttons pass.
        for (const QRect& other : taken)
          EXPECT_FALSE(other.intersects(r)) << b->objectName().toStdString() << " " << language;
        taken.push_back(r);
      }
      // Labels and boxes beside or under the grid keep clear of it and show their text.
      const QWidget* grid = window->Grid(page);
      const QRect gridRect(grid->mapTo(window, QPoint(0, 0)), grid->size());
      for (QWidget* w : tab->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!w->isVisible() || (label == nullptr && qobject_cast<QCheckBox*>(w) == nullptr)) continue;
        // Widgets inside the grid naturally lie within its rectangle and would fail the check
        // below.
        if (grid->isAncestorOf(w)) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        EXPECT_FALSE(gridRect.intersects(r)) << w->objectName().toStdString() << " " << language;
        // A label that wraps may be narrower than its hint, so its width is not checked; the
        // others get one pixel of slack.
        if (label == nullptr || !label->wordWrap()) {
          EXPECT_GE(w->width() + 1, w->sizeHint().width()) << w->objectName().toStdString() << " " << language;
        }
      }
      if (!dump.isEmpty())
        window->grab().save(
            QStringLiteral("%1/beamProperties2D_%2_p%3.png").arg(dump).arg(language).arg(page));
    }
    // Closes this round's window and lets pending events run before Open makes the next one in
    // another language.
    window->CloseForReplacement();
    Settle();
  }
}


TEST_F(PageButtonsWindowTest, AnEigenfrequencyJobHasNoButtonsUnderItsHiddenColumns) {
  Job j = SteelBeams(2);
  j.StaticCalculation = false;
  // With all beams tapered the width button would show in a static job, so its absence below comes
  // from the calculation type.
  j.BeamProps.Prismatic[1] = false;
  j.BeamProps.Prismatic[2] = false;
  Open(std::move(j));
  window->show();
  Settle();
  EXPECT_TRUE(Child(window, "Button15")->isVisible());
  EXPECT_FALSE(Child(window, "Button27")->isVisible());
  EXPECT_FALSE(Child(window, "Button17")->isVisible());
}

TEST_F(PageButtonsWindowTest, ARowDraggedOnTheGeneralGridCarriesThePressedRow) {
  Job j = SteelBeams(3);
  j.BeamProps.Descriptions[0] = "HEA 200";
  j.BeamProps.PropertyRows[0][PropDensity] = 7000.0;
  j.BeamProps.PropertyRows[0][PropModulusAbove] = 3.9e-4;
  Open(std::move(j));
  window->show();
  Settle();
  InputGridView* grid = window->Grid(PageGeneral);
  const QPoint at = grid->visualRect(grid->model()->index(2, 0)).center();
  // Mouse events for the cells of an item view arrive at its viewport, so both events go there.
  // Row 2 is beam 1, and the release at the same point leaves the drag armed.
  QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &release);
  ASSERT_TRUE(window->Model().DragArmed(PageGeneral));
  grid->DropAt(4);  // on beam 3
  EXPECT_EQ(job.BeamProps.Descriptions[2], "HEA 200");
  EXPECT_EQ(Props(3)[PropDensity], 7000.0);
  // This modulus belongs to the stresses page, so the drop carries the beam's whole property row
  // and not just the columns visible here.
  EXPECT_DOUBLE_EQ(Props(3)[PropModulusAbove], 3.9e-4);
  EXPECT_EQ(Props(3)[PropEModulus], 2.1e8);
}

}  // namespace
}  // namespace quorv::page_buttons_window_test
