// The 3D point-load window driven offscreen as a user would: the opening
// function, typing into a grid and switching cases with the tab strip,
// the radio buttons on the press, the position boxes, OK, Cancel, the
// emergency close and the generation window.
#include "loads3d/ui/point_loads_form_3d.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input3d/ui/input3d_test_support.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::input3d_test::point_loads_form_3d_test {
namespace {

// Adds tab and direction calls to the base class's list as text such as "Tab 1", so Count can tell
// how often each was made and with which number.
class CaseTabView : public RecordingView3D {
 public:
  void SelectCaseTab(int tab) override { calls.push_back("Tab " + std::to_string(tab)); }
  void SetDirectionGroup(int item) override { calls.push_back("Direction " + std::to_string(item)); }
};

class PointLoadsFormTest : public input2d_test::InputWindowTest<TDrieDPuntLastInvoer> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().SoundOnWarnings = false;
    // The link is a global pointer to a member of this fixture, so TearDown has to clear it before
    // the fixture goes.
    InstallView3DLink(&view);
    // Beams 1: 4 long, 2: 3 long.
    job = Frame3D({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 3);
    job.BeamCount = 2;
    SetBeamArrayLengths(job);
    SetCaseArrayLengths(job);
    job.BeamNodes[0] = {1, 2};
    job.BeamNodes[1] = {2, 3};
    // One load exists from the start, in the second case and first direction: on beam 2, at
    // position 1 with force 5. Count and list are separate, so both have to be set.
    job.PointLoadCounts3D[1][0] = 1;
    job.PointLoads3D[1][0] = {TPuntBel3D{2, 1.0, 5.0, 0.0, false}};
  }
  void TearDown() override {
    // The generator is removed while its owner and the job still exist; the view link is cleared
    // last, after the base class has finished.
    delete Qv2_3DPuntlastGeneratie.data();
    InputWindowTest::TearDown();
    InstallView3DLink(nullptr);
  }
  void OpenWindow() {
    window = OpenPointLoadWindow3D(PointLoadWindowContext3D{job, state, ui, host, sheet}, nullptr);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(window, nullptr);
  }
  // Types `text` into (col, row) of the shown grid's editor.
  void TypeInto(int col, int row, const QString& text) {
    // Each direction has its own grid, so typing goes to the one on the page now shown.
    PointLoadGridView3D* grid = window->StringGrid(window->Model().Direction());
    grid->SetCurrentCell(col, row);
    QLineEdit* editor = grid->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    input2d_test::Type(editor, text);
  }
  void SetCount(const QString& text) {
    QLineEdit* box = window->MaskEdit1();
    box->setText(text);
    // setText clears the line edit's modified flag; setting it again makes the text count as typed
    // by the user.
    box->setModified(true);
    window->ApplyLoadCount();
  }
  static void PressOn(QWidget* w) {
    const QPointF at(w->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
  }
  // Case, direction and position all count from zero, and the entry must exist because the indices
  // are not checked. The reference points into the job, so it is read at once and not kept across
  // a change in the number of loads.
  const TPuntBel3D& LoadAt(int c, int d, int p) {
    return job.PointLoads3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)][static_cast<std::size_t>(p)];
  }

  MemorySpreadsheetLink sheet;
  CaseTabView view;
};

TEST_F(PointLoadsFormTest, OpeningAndATabSwitchStoreWhatWasTyped) {
  view.open = true;
  OpenWindow();
  EXPECT_EQ(window->windowTitle(), TextQ(3690));
  EXPECT_EQ(DrieDPuntLastInvoer.data(), window.data());
  QTabBar* tabs = window->TabSet1();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(1), TextQ(1399) + "2");
  EXPECT_EQ(window->TabbedNotebook1()->tabText(2), TextQ(372));
  EXPECT_EQ(input2d_test::Child<QComboBox>(window, "ComboBox3")->count(), 3);
  EXPECT_FALSE(input2d_test::Child(window, "VanExcel")->isEnabled());
  EXPECT_EQ(input2d_test::Child(window, "NaarExcel")->toolTip(), TextQ(4403));
  EXPECT_EQ(input2d_test::Child(window, "Button1")->text(), TextQ(437));

  // The count comes first: it makes row 2, the first load, available for typing. Columns 4, 5 and
  // 6 then take the beam, the position and the force.
  SetCount("1");
  TypeInto(4, 2, "1");
  TypeInto(5, 2, "2");
  TypeInto(6, 2, "-3");
  EXPECT_EQ(LoadAt(0, 0, 0).FP, 0.0);  // not stored yet
  // Calls made while opening are dropped, so the counts below concern the switch alone.
  view.calls.clear();
  tabs->setCurrentIndex(1);
  EXPECT_EQ(LoadAt(0, 0, 0), (TPuntBel3D{1, 2.0, -3.0, 0.0, false}));
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(view.Count("Tab 1"), 1);
  EXPECT_EQ(input2d_test::Child<QComboBox>(window, "ComboBox3")->currentIndex(), 1);
  EXPECT_EQ(input2d_test::Child<QLabel>(window, "Label5")->text(), "  2");
  // The box now shows the one load that SetUp gave the second case, not the count typed for the
  // first.
  EXPECT_EQ(window->MaskEdit1()->text(), "  1");

  // The Y page: the count box and the 3D window's direction follow.
  window->TabbedNotebook1()->setCurrentIndex(1);
  // The second case has no loads in the Y direction, so the count falls from 1 to 0 with the page.
  EXPECT_EQ(window->MaskEdit1()->text(), "  0");
  EXPECT_EQ(view.Count("Direction 1"), 1);
}

TEST_F(PointLoadsFormTest, RadioButtonsActOnThePressAndPositionBoxesInsert) {
  job.PointLoadCounts3D[0][0] = 2;
  job.PointLoads3D[0][0] = {TPuntBel3D{1, 1, 1, 0, false}, TPuntBel3D{2, 1, 2, 0, false}};
  OpenWindow();
  auto* global = input2d_test::Child<QRadioButton>(window, "RadioButton1");
  // One press makes both loads of the case global, not only the one in the current row.
  PressOn(global);
  EXPECT_TRUE(global->isChecked());
  EXPECT_TRUE(LoadAt(0, 0, 0).Global && LoadAt(0, 0, 1).Global);
  EXPECT_TRUE(input2d_test::Child(window, "Button22")->isEnabled());

  auto* insert = input2d_test::Child<QComboBox>(window, "ComboBox1");
  insert->setFocus();
  // The focus event is sent by hand, because a window that is not active need not get one from
  // setFocus. The list of positions is read right after it.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(insert, &in);
  ASSERT_EQ(insert->count(), 2);
  EXPECT_EQ(insert->itemText(1), "  2");
  insert->setCurrentIndex(1);
  // Changing the index from code does not emit activated, which Qt keeps for a choice by the user,
  // so the test emits it.
  emit insert->activated(1);
  // Choosing position 2 puts an empty load there: the count goes from 2 to 3, the first load
  // stays, and the old second one moves to index 2.
  ASSERT_EQ(job.PointLoadCounts3D[0][0], 3);
  EXPECT_EQ(LoadAt(0, 0, 1), TPuntBel3D{});
  EXPECT_EQ(LoadAt(0, 0, 2).Beam, 2);
  EXPECT_EQ(window->MaskEdit1()->text(), "  3");
}

TEST_F(PointLoadsFormTest, CloseBoxKeepsOnlyStoredLoadsAndCancelRestores) {
  OpenWindow();
  SetCount("1");
  TypeInto(4, 2, "2");
  TypeInto(5, 2, "1");
  TypeInto(6, 2, "4");
  // Leaving the case stores force 4. The 8 typed after coming back stays in the grid only, so 4 is
  // what must remain after the close.
  window->TabSet1()->setCurrentIndex(2);  // stored
  window->TabSet1()->setCurrentIndex(0);
  TypeInto(6, 2, "8");  // typed, never stored
  ui.answers = {Answer::Yes};
  window->close();
  input2d_test::Settle();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4430});
  EXPECT_EQ(LoadAt(0, 0, 0), (TPuntBel3D{2, 1.0, 4.0, 0.0, false}));

  // Cancel: 4230, Yes, the opening state back and the 3D window closed.
  const Job before = job;
  view.open = true;
  OpenWindow();
  SetCount("0");
  // The switch stores the count of 0, so Cancel has a real change to take back.
  window->TabSet1()->setCurrentIndex(1);
  // The earlier 4430 is cleared away, so the list compared below holds only what Cancel asked.
  ui.events.clear();
  ui.answers = {Answer::Yes};
  window->CancelChanges();
  input2d_test::Settle();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4230});
  // Only the loads are compared and not the whole job, since the tab switch has also moved the
  // selected case.
  EXPECT_EQ(job.PointLoadCounts3D, before.PointLoadCounts3D);
  EXPECT_EQ(job.PointLoads3D, before.PointLoads3D);
  EXPECT_FALSE(view.open);

  // After a mobile-load generation the close box asks nothing, and leaves the 3D window.
  job.MobileLoadsGenerated = true;
  view.open = true;
  OpenWindow();
  // No answer is queued either, because no question is expected.
  ui.events.clear();
  window->close();
  input2d_test::Settle();
  EXPECT_EQ(window, nullptr);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(view.open);
}

TEST_F(PointLoadsFormTest, OkRefusesAFaultyLoadAndClosesOtherwise) {
  OpenWindow();
  SetCount("1");
  TypeInto(4, 2, "1");
  // Beam 1 is 4 long, and a position equal to the length is already refused; 3.5 is accepted
  // further on.
  TypeInto(5, 2, "4");
  TypeInto(6, 2, "1");
  input2d_test::Click(window, "BitBtn1");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ui.events.back().text,
            "For base load case 1 in X-direction. Place of point load at position no.  1 has to be smaller than "
            "the length of the beam.");
  TypeInto(5, 2, "3.5");
  input2d_test::Click(window, "BitBtn1");
  input2d_test::Settle();
  EXPECT_EQ(window, nullptr);
  // OK stores what is in the grid by itself; no tab switch was needed first.
  EXPECT_EQ(LoadAt(0, 0, 0).XP, 3.5);
}

TEST_F(PointLoadsFormTest, TheGenerationWindowAppendsToTheShownCase) {
  job.UnitSystem = TUnitSystem{true, 4};
  OpenWindow();
  window->TabSet1()->setCurrentIndex(1);
  window->OpenPointLoadGeneration();
  TQv2_3DPuntlastGeneratie* gen = Qv2_3DPuntlastGeneratie.data();
  ASSERT_NE(gen, nullptr);
  // The case already holds one load, so generation proposes position 1 + 1 = 2. The label on the
  // next line also reads 2, but there it is the case number.
  EXPECT_EQ(gen->MaskEdit(1)->text(), "  2");
  EXPECT_EQ(gen->findChild<QLabel*>("Label10")->text(), "  2");
  // The unit captions are looked up by text among all labels, so the test does not depend on which
  // label carries them.
  QStringList labels;
  for (QLabel* l : gen->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains("Xp [mm]"));
  EXPECT_TRUE(labels.contains("Fp [N]"));
  // The boxes give beams 1 to 2, position 500, force 3 and y for global. One load per beam is
  // added to the existing one, which makes 1 + 2 = 3, and the numbers are stored as entered.
  gen->MaskEdit(2)->setText("1");
  gen->MaskEdit(3)->setText("2");
  gen->MaskEdit(4)->setText("500");
  gen->MaskEdit(5)->setText("3");
  gen->MaskEdit(6)->setText("y");
  gen->GenerateForRange();
  ASSERT_EQ(job.PointLoadCounts3D[1][0], 3);
  EXPECT_EQ(LoadAt(1, 0, 1), (TPuntBel3D{1, 500.0, 3.0, 0.0, true}));
  EXPECT_EQ(LoadAt(1, 0, 2), (TPuntBel3D{2, 500.0, 3.0, 0.0, true}));
  EXPECT_EQ(window->MaskEdit1()->text(), "  3");
  EXPECT_EQ(ui.events.back().textNo, 1230);
  // The case label follows the window; closing the window closes the generator.
  window->TabSet1()->setCurrentIndex(2);
  EXPECT_EQ(gen->findChild<QLabel*>("Label10")->text(), "  3");
  ui.answers = {Answer::Yes};
  window->close();
  input2d_test::Settle();
  EXPECT_EQ(Qv2_3DPuntlastGeneratie, nullptr);
}

TEST_F(PointLoadsFormTest, DeletedWithTheGenerationWindowOpenItsGridsGoFirst) {
  OpenWindow();
  window->OpenPointLoadGeneration();
  ASSERT_FALSE(Qv2_3DPuntlastGeneratie.isNull());
  // The probe is set up while the grids still exist. It watches three, one for each direction, and
  // reports on the order only after the delete.
  grids_test::GridTeardownProbe probe(window);
  EXPECT_EQ(probe.Watched(), 3);
  // A direct delete bypasses the close question, so the destructor alone has to release the
  // generator and the grids.
  delete window.data();
  probe.ExpectViewsWentFirst();
  EXPECT_TRUE(Qv2_3DPuntlastGeneratie.isNull());
}

}  // namespace
}  // namespace quorv::input3d_test::point_loads_form_3d_test
