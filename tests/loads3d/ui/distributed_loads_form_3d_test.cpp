// The 3D distributed beam-load window driven offscreen as a user would:
// the "Beam loads" command, typing with Ctrl+Z / Ctrl+Y, the radio buttons,
// OK, Cancel and the emergency close.
#include "loads3d/ui/distributed_loads_form_3d.h"
#include "loads3d/ui/beam_load_chooser_3d.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QMouseEvent>

#include "../../input3d/ui/input3d_test_support.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/load_window_services.h"

namespace quorv::input3d_test::distributed_loads_form_3d_test {
namespace {

// A left click as the mouse gives it: press, then release.
void MouseClick(QWidget* w) {
  // Mouse events carry widget coordinates and global ones, so the centre is worked out once and
  // mapped for both events.
  const QPointF at(w->rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers synchronously: the press handlers have finished before the next line runs,
  // and the event may live on the stack.
  QCoreApplication::sendEvent(w, &press);
  // On a release the left button is the one that changed, while the set of buttons still held is
  // already empty.
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// Stands in for the wizard query with an answer the test sets. The default false keeps the check
// on the beam properties in force.
class Wizards : public LoadWizards {
 public:
  bool grillage = false;
  bool GrillageWizardOpen() override { return grillage; }
};

// Two beams share node 1: beam 1 runs to (3,0,4) and is 5 long, beam 2 runs to (0,0,2) and is 2
// long. With three load cases, a change in one case can be told from the others. Load arrays are
// indexed from zero by case, then beam, then one of the beam's two values.
class DistributedLoadsFormTest
    : public input2d_test::InputWindowTest<DistributedLoadInputWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    job = Frame3D({{0, 0, 0}, {3, 0, 4}, {0, 0, 2}}, 3);
    // The count is set before the arrays are sized, and the beam nodes are filled in after that.
    // Node numbers count from 1, array indices from 0.
    job.BeamCount = 2;
    SetBeamArrayLengths(job);
    SetCaseArrayLengths(job);
    job.BeamNodes[0] = {1, 2};
    job.BeamNodes[1] = {1, 3};
    // Without this check mark the command is refused, so a test of the refusal has to clear it
    // first.
    host.items.SetItemChecked("Staafeigenschappen1", true);
  }
  void TearDown() override {
    // A chooser left open holds on to the fixture's job and services, so it goes before the base
    // class tears down. Deleting null does nothing, which covers the tests where it never opened.
    delete QV2_3D_Keuzestaafbel.data();
    InputWindowTest::TearDown();
  }
  // "Beam loads" opens the chooser; the window is opened as the grillage
  // wizard opens it, on its own.
  void Command() {
    // The chooser's appearance serves as the sign that the command was accepted. When it is
    // refused the second call is skipped, and window becomes null through the global pointer.
    const DistLoadsFormLinks3D links{sheet, drops, wizards};
    OpenBeamLoadChooser3D(BeamLoadChooserContext3D{job, state, ui, host, links, {}});
    if (QV2_3D_Keuzestaafbel) OpenDistributedLoadWindow3D(job, state, ui, host, links, nullptr);
    window = distributedLoadInput3D.data();
  }
  // Rows 0 and 1 are headings, so row 2 is beam 1 and row 3 is beam 2. Columns 2, 3 and 4 take the
  // loads; (3, 2), for example, ends up in LoadY[case][0][0]. The editor is returned so that a
  // test can send it further keys.
  QLineEdit* TypeInto(int col, int row, const QString& text) {
    window->StringGrid1()->SetCurrentCell(col, row);
    QLineEdit* editor = window->StringGrid1()->Editor();
    // ASSERT_NE needs a void function, so the failure is recorded here and null is returned for
    // the caller to check.
    EXPECT_NE(editor, nullptr);
    if (!editor) return nullptr;
    // With the old text selected, the first typed character replaces it instead of being added to
    // it.
    editor->selectAll();
    Type(editor, text);
    return editor;
  }
  MemorySpreadsheetLink sheet;
  LoadDropSources drops;
  Wizards wizards;
  ScopedView3D view;
};

TEST_F(DistributedLoadsFormTest, BeamLoadsNeedsTheBeamProperties) {
  host.items.SetItemChecked("Staafeigenschappen1", false);
  Command();
  EXPECT_EQ(window, nullptr);
  // Messages are compared by text number, which holds in any language. The whole list is compared,
  // so a second message would fail as well.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4032}));
  // The grillage wizard lets it open without them.
  wizards.grillage = true;
  Command();
  ASSERT_NE(window, nullptr);
}

TEST_F(DistributedLoadsFormTest, OpeningShowsTheFirstCaseAndDisablesTheMenuItem) {
  // The 3D view counts as open before the command is given, so the window opens beside it.
  view.link.open = true;
  Command();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), TextQ(3584));
  EXPECT_FALSE(host.items.ItemEnabled("Staafbelastingen1"));
  EXPECT_FALSE(state.JobSaved);
  QTabBar* tabs = window->TabSet1();
  ASSERT_EQ(tabs->count(), 3);
  // Captions count from 1 and tabs from 0: tab 2 reads the word for text 1399 followed by 3.
  EXPECT_EQ(tabs->tabText(2), TextQ(1399) + "3");
  EXPECT_EQ(Child<QComboBox>(window, "ComboBox1")->count(), 3);
  EXPECT_FALSE(Child(window, "VanExcel")->isEnabled());
  EXPECT_FALSE(Child(window, "UndoButton")->isEnabled());
  // The user's tab switch reaches the case once.
  tabs->setCurrentIndex(2);
  EXPECT_EQ(job.LoadCaseIndex, 2);
  EXPECT_EQ(Child<QComboBox>(window, "ComboBox1")->currentIndex(), 2);
  // The label pads the case number to three characters, hence the two spaces.
  EXPECT_EQ(Child<QLabel>(window, "Label3")->text(), "  3");
}

TEST_F(DistributedLoadsFormTest, CtrlZAndCtrlYActWhenTheKeyComesUp) {
  Command();
  ASSERT_NE(window, nullptr);
  QLineEdit* editor = TypeInto(3, 2, "4");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(job.DistLoads3D.LoadY[0][0][0], 4.0);
  EXPECT_TRUE(Child(window, "UndoButton")->isEnabled());
  // Press and release are sent separately here, so that the job can be inspected between them.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z");
  QCoreApplication::sendEvent(editor, &press);
  EXPECT_EQ(job.DistLoads3D.LoadY[0][0][0], 4.0);  // not on the press
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier, "z");
  QCoreApplication::sendEvent(editor, &release);
  EXPECT_EQ(job.DistLoads3D.LoadY[0][0][0], 0.0);
  EXPECT_FALSE(Child(window, "UndoButton")->isEnabled());
  EXPECT_TRUE(Child(window, "RedoButton")->isEnabled());
  // The editor is asked for again after the undo instead of relying on the earlier pointer.
  Press(window->StringGrid1()->Editor(), Qt::Key_Y, "y", Qt::ControlModifier);
  EXPECT_EQ(job.DistLoads3D.LoadY[0][0][0], 4.0);
  EXPECT_FALSE(Child(window, "RedoButton")->isEnabled());
}

TEST_F(DistributedLoadsFormTest, ADoubleClickOnTheGlobalCellsEditorTogglesIt) {
  Command();
  ASSERT_NE(window, nullptr);
  // Row 3 is the second beam, so the flag to watch is Global[0][1].
  window->StringGrid1()->SetCurrentCell(9, 3);
  QLineEdit* editor = window->StringGrid1()->Editor();
  ASSERT_NE(editor, nullptr);
  const QPointF at(editor->rect().center());
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, editor->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &twice);
  EXPECT_TRUE(job.DistLoads3D.Global[0][1]);
  EXPECT_EQ(editor->text(), TextQ(2892));
  // The same editor gets the second double click, so it has to survive the first. Its text goes
  // from 2892 for a global load to 3576 for a local one.
  QCoreApplication::sendEvent(editor, &twice);
  EXPECT_FALSE(job.DistLoads3D.Global[0][1]);
  EXPECT_EQ(editor->text(), TextQ(3576));
}

TEST_F(DistributedLoadsFormTest, RadioButtonsActOnThePress) {
  Command();
  ASSERT_NE(window, nullptr);
  auto* local = Child<QRadioButton>(window, "RadioButton2");
  auto* global = Child<QRadioButton>(window, "RadioButton1");
  // MouseClick sends the release too, so the flags checked are those after the whole click: the
  // release must not undo what the press did. Both beams are checked, because the button sets the
  // whole case and not just the current row.
  MouseClick(global);
  EXPECT_TRUE(job.DistLoads3D.Global[0][0]);
  EXPECT_TRUE(job.DistLoads3D.Global[0][1]);
  EXPECT_TRUE(global->isChecked());
  EXPECT_FALSE(local->isChecked());
  MouseClick(local);
  EXPECT_FALSE(job.DistLoads3D.Global[0][1]);
  EXPECT_TRUE(local->isChecked());
  EXPECT_FALSE(global->isChecked());
}

TEST_F(DistributedLoadsFormTest, CancelRestoresEveryCaseAndTheEmergencyCloseKeepsThem) {
  Command();
  ASSERT_NE(window, nullptr);
  // The copy is taken after opening, so changes made by the opening itself are not counted as a
  // difference.
  Job opened = job;
  // Each case gets its 9 in another column: case 0 in column 2, case 1 in column 3, case 2 in
  // column 4. Restoring only the shown case or a single load direction would therefore leave a
  // difference.
  for (int c = 0; c < 3; ++c) {
    window->TabSet1()->setCurrentIndex(c);
    TypeInto(2 + c, 2, "9");
  }
  EXPECT_EQ(job.DistLoads3D.LoadZ[2][0][0], 9.0);
  ui.answers = {Answer::No};
  Click(window, "BitBtn2");
  EXPECT_EQ(ui.TextNumbers().back(), 4230);
  ASSERT_NE(window, nullptr);
  ui.answers = {Answer::Yes};
  Click(window, "BitBtn2");
  // The window is gone only once pending events have been handled; before that the pointer may
  // still be set.
  Settle();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(distributedLoadInput3D, nullptr);
  EXPECT_TRUE(host.items.ItemEnabled("Staafbelastingen1"));
  // Cancel puts the loads back but not the selected case, so that index is levelled before the
  // whole jobs are compared.
  opened.LoadCaseIndex = job.LoadCaseIndex;
  EXPECT_TRUE(job == opened);

  Command();
  ASSERT_NE(window, nullptr);
  // The window starts on the first case again although the last one was selected before, so this 5
  // lands in case index 0, beam index 1.
  TypeInto(4, 3, "5");
  ui.answers = {Answer::No};
  window->close();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ui.TextNumbers().back(), 4430);
  ui.answers = {Answer::Yes};
  window->close();
  Settle();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][1][0], 5.0);
}

TEST_F(DistributedLoadsFormTest, OkChecksTheMenuItemAndClosesTheViewAndTheWindow) {
  view.link.open = true;
  Command();
  ASSERT_NE(window, nullptr);
  // Nothing was typed, so OK has to go through without a single message.
  Click(window, "BitBtn1");
  Settle();
  EXPECT_EQ(window, nullptr);
  EXPECT_TRUE(host.items.ItemChecked("Staafbelastingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Controleplots1"));
  EXPECT_TRUE(host.items.ItemEnabled("Staafbelastingen1"));
  EXPECT_FALSE(view.link.open);
  EXPECT_TRUE(ui.TextNumbers().empty());
}

TEST_F(DistributedLoadsFormTest, ClosingWithTheGrillageWizardMakesTheViewAgainOnGeometry) {
  // SetUp turns this setting off; here it has to be on for the view to be made again.
  AppSettings().NumericPlusGraphic = true;
  wizards.grillage = true;
  state.PlotKind = PlotBeamLoads;
  Command();
  ASSERT_NE(window, nullptr);
  Click(window, "BitBtn1");
  Settle();
  EXPECT_EQ(state.PlotKind, PlotGeometry);
  EXPECT_EQ(view.link.Count("Recreate"), 1);
}

// The header words are longer in some languages ("QX--XAchse", "Umrechnung"):
// no header or value may be cut off at its column's edge.
TEST_F(DistributedLoadsFormTest, HeadersAndValuesFitTheirColumnsInEveryLanguage) {
  for (int language : {1, 2, 3}) {
    // The language is chosen before the window is built and stays in force until the window has
    // been deleted at the end of the round.
    ScopedLanguage chosen(language);
    Command();
    ASSERT_NE(window, nullptr);
    QTableWidget* grid = window->StringGrid1();
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int col = 0; col < grid->columnCount(); ++col) {
        const QTableWidgetItem* item = grid->item(row, col);
        ASSERT_NE(item, nullptr);
        // Six pixels are kept for the cell's margins: a text 50 wide needs a column of at least
        // 56.
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(item->text()) + 6, grid->columnWidth(col))
            << "language " << language << " row " << row << " column " << col << ": "
            << item->text().toStdString();
      }
    // Deleting directly skips the question that closing would ask, and leaves the next language to
    // start with a new window.
    delete window.data();
    Settle();
  }
}

// A quick double click on a conversion switch is two presses: the load is
// converted and then given back exactly as entered.
TEST_F(DistributedLoadsFormTest, ADoubleClickOnAConversionSwitchTurnsItOnAndOffAgain) {
  // Three cases by two beams, sized before the window opens so that it finds the loads already
  // there.
  job.DistLoads3D.resize(3, 2);
  job.DistLoads3D.LoadZ[0][0] = {1.23456, 2.5};
  Command();
  ASSERT_NE(window, nullptr);
  // The cell's position is only meaningful once the window has been laid out.
  window->show();
  Settle();
  const bool flagAtOpening = job.DistLoads3D.Global[0][0];
  Child<QCheckBox>(window, "CheckBox1")->setChecked(true);
  DistLoadGridView3D* grid = window->StringGrid1();
  QWidget* port = grid->viewport();
  // A model index takes row before column, the reverse of SetCurrentCell. The rectangle is in
  // viewport coordinates, so the events go to the viewport and not to the grid.
  const QPointF at(grid->visualRect(grid->model()->index(2, 13)).center());
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent e(type, at, port->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  // Beam 1 runs from (0,0,0) to (3,0,4): the Z load acts on 3 of its 5 metres.
  EXPECT_DOUBLE_EQ(job.DistLoads3D.LoadZ[0][0][0], 1.23456 * 0.6);
  // Qt reports the second press of a quick pair as a double click instead of a press. A handler
  // for presses alone would miss it and leave the load converted.
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  // Compared exactly, unlike the converted value: dividing by 0.6 again could leave a rounding
  // difference, so the entered number itself has to come back.
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][0][0], 1.23456);
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][0][1], 2.5);
  EXPECT_EQ(job.DistLoads3D.Global[0][0], flagAtOpening);
}

// The Equal buttons stand under their columns; one whose column is cut by
// the grid's edge is hidden rather than shown as a sliver.
TEST_F(DistributedLoadsFormTest, EqualButtonsShowOnlyUnderColumnsThatAreWhollyInView) {
  Command();
  ASSERT_NE(window, nullptr);
  for (const QSize size : {QSize(1180, 560), QSize(900, 560), QSize(1600, 700)}) {
    window->resize(size);
    // Children of a window that is not shown count as invisible, and the loop below would then
    // skip every button.
    window->show();
    Settle();
    DistLoadGridView3D* grid = window->StringGrid1();
    // Grid viewport and buttons have different parents, so both are mapped to window coordinates
    // before their edges are compared.
    const QRect port(grid->viewport()->mapTo(window, QPoint(0, 0)), grid->viewport()->size());
    for (const char* name : {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5",
                             "Button6", "Button7", "Button8", "Button9"}) {
      QWidget* button = Child(window, name);
      if (!button->isVisible()) continue;
      const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
      EXPECT_GE(at.left(), port.left()) << name << " at width " << size.width();
      EXPECT_LE(at.right(), port.right()) << name << " at width " << size.width();
    }
  }
}

}  // namespace
}  // namespace quorv::input3d_test::distributed_loads_form_3d_test
