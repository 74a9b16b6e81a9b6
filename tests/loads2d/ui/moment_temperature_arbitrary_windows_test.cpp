// The moment, temperature and arbitrary load windows and the copy window as a
// user meets them: opened from the real chooser, typed into and closed,
// offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <cstdlib>

#include "../../input2d/ui/input_window_test_support.h"
#include "../load_window_fakes.h"
#include "grids/ui/beam_load_copy_window.h"
#include "grids/ui/input_grid_view.h"
#include "loads2d/ui/arbitrary_loads_window_2d.h"
#include "loads2d/ui/moment_temperature_windows_2d.h"

namespace quorv::moment_temperature_arbitrary_windows_test {
namespace {

using input2d_test::Click;
using input2d_test::Press;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;

// Does nothing unless QUORV_GRAB_DIR is set, so an ordinary run writes no pictures. The result of
// the save is not looked at, so a picture that cannot be written does not fail a test.
void Grab(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

struct LaterKinds : ::testing::Test {
  ScopedSettings settings;
  ScopedLanguage language;
  Job job = loads_test::Frame(2);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  // The list takes plain pointers when it is built, so its order matters. The copy window goes
  // with its owner, the arbitrary-load window, and must be deleted before it; the other way round,
  // the loop would reach a copy pointer that was already freed.
  void TearDown() override {
    for (QWidget* w :
         std::initializer_list<QWidget*>{KopieerBelastingen, momentLoads2D, temperatureLoads2D,
                                         arbitraryLoads2D, beamLoadChooser2D})
      delete w;
    Settle();
  }
  // Makes a new chooser on the fixture's job. A chooser from an earlier call has to be gone by
  // then, because the shared pointer is overwritten and TearDown would no longer reach the old
  // one.
  BeamLoadChooserWindow2D* Chooser() {
    auto* chooser = new BeamLoadChooserWindow2D(LoadWindowsContext{job, state, ui, host});
    beamLoadChooser2D = chooser;
    chooser->show();
    return chooser;
  }
  // Picks a load kind by its radio button and presses OK: 5 opens the moment window, 6 the
  // temperature window and 7 the arbitrary-load window. A failed ASSERT here leaves only this
  // helper, so the callers check the window pointer themselves before using it.
  void Choose(BeamLoadChooserWindow2D* chooser, int kind) {
    auto* r = chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(kind));
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->isEnabled()) << kind;
    r->setChecked(true);
    Click(chooser, "BitBtn1");
  }
};

TEST_F(LaterKinds, ChooserOpensTheMomentTemperatureAndArbitraryWindows) {
  for (int lang : {1, 2, 3}) {
    SetLanguage(CurrentLanguage(), lang);
    BeamLoadChooserWindow2D* chooser = Chooser();
    Choose(chooser, 5);
    ASSERT_TRUE(momentLoads2D) << lang;
    EXPECT_EQ(momentLoads2D->windowTitle().toStdString(), Text(1605));
    EXPECT_EQ(momentLoads2D->View()->columnCount(), 7);
    EXPECT_FALSE(momentLoads2D->findChild<QRadioButton*>("RadioButton1")->isVisible());
    // The spin adds the row that the three edits fill. The 7 in column 6 is the value found in
    // Size[0] after OK.
    momentLoads2D->Model().SpinUp();
    momentLoads2D->Model().TextEdited(4, 2, "2");
    momentLoads2D->Model().TextEdited(5, 2, "0.5");
    momentLoads2D->Model().TextEdited(6, 2, "7");
    momentLoads2D->Refresh();
    Grab(momentLoads2D, "moment_" + std::to_string(lang));
    Click(momentLoads2D, "BitBtn4");
    ASSERT_TRUE(momentLoadGeneration2D);
    EXPECT_EQ(momentLoadGeneration2D->findChild<QLabel*>("FieldLabel5")->text().toStdString(),
              "M [kN.m]");
    Grab(momentLoadGeneration2D, "moment_generation_" + std::to_string(lang));
    // BitBtn1 is OK here, whereas in the nodal-load window the button of that name is Cancel. The
    // generation window is still open at this point, to show that it closes along with the moment
    // window.
    Click(momentLoads2D, "BitBtn1");
    Settle();
    EXPECT_FALSE(momentLoads2D);
    EXPECT_FALSE(momentLoadGeneration2D);  // goes with its owner
    EXPECT_EQ(job.MomentLoads[0].Size[0], 7.0);
    // Closing the moment window sets the open kind back to 0, as Cancel does for the temperature
    // window below. The arbitrary-load window differs: after its OK the kind stays 7.
    EXPECT_EQ(chooser->Model().OpenLoadKind(), 0);

    Choose(chooser, 6);
    ASSERT_TRUE(temperatureLoads2D);
    EXPECT_EQ(temperatureLoads2D->windowTitle().toStdString(), Text(2624));
    EXPECT_TRUE(
        temperatureLoads2D->findChild<QPushButton*>("VanExcel")->isEnabled());  // from the start
    Click(temperatureLoads2D, "BitBtn4");
    ASSERT_TRUE(temperatureLoadGeneration2D);
    EXPECT_EQ(temperatureLoadGeneration2D->findChild<QLabel*>("FieldLabel6")->text().toStdString(),
              "Uitz. Coëff. [1/°C]*1E-5");
    Grab(temperatureLoads2D, "temperature_" + std::to_string(lang));
    Grab(temperatureLoadGeneration2D, "temperature_generation_" + std::to_string(lang));
    Click(temperatureLoads2D, "BitBtn2");  // Cancel asks nothing
    Settle();
    EXPECT_FALSE(temperatureLoads2D);
    EXPECT_EQ(chooser->Model().OpenLoadKind(), 0);

    Choose(chooser, 7);
    ASSERT_TRUE(arbitraryLoads2D);
    EXPECT_EQ(arbitraryLoads2D->windowTitle().toStdString(), Text(3003));
    EXPECT_EQ(arbitraryLoads2D->View()->rowCount(), 8);
    EXPECT_EQ(arbitraryLoads2D->View()->columnCount(), 26);
    // The kind whose window is open cannot be chosen a second time.
    EXPECT_FALSE(chooser->findChild<QRadioButton*>("RadioButton7")->isEnabled());
    Click(arbitraryLoads2D, "BitBtn24");
    ASSERT_TRUE(KopieerBelastingen);
    // The panel counts cases from 1, right-aligned in five places, so tab index 0 reads "    1"
    // and tab index 1 reads "    2".
    EXPECT_EQ(KopieerBelastingen->findChild<QLabel*>("Panel3")->text().toStdString(),
              Text(377) + "    1");
    Grab(arbitraryLoads2D, "arbitrary_" + std::to_string(lang));
    Grab(KopieerBelastingen, "copy_" + std::to_string(lang));
    // A change of case shows in the copy window's case panel.
    chooser->findChild<QTabBar*>("TabSet1")->setCurrentIndex(1);
    EXPECT_EQ(KopieerBelastingen->findChild<QLabel*>("Panel3")->text().toStdString(),
              Text(377) + "    2");
    Click(arbitraryLoads2D, "BitBtn1");
    Settle();
    EXPECT_FALSE(arbitraryLoads2D);
    EXPECT_FALSE(KopieerBelastingen);  // goes with its owner
    EXPECT_EQ(chooser->Model().OpenLoadKind(), 7);  // OK keeps it
    // The chooser was not closed by a button, so it is deleted by hand before the next pass makes
    // another. The new job also drops the loads and the case switch of this pass.
    delete chooser;
    Settle();
    job = loads_test::Frame(2);
  }
}

TEST_F(LaterKinds, ArbitraryEditorOpensOnAKeyAndUndoStaysInTheShownCase) {
  SetLanguage(CurrentLanguage(), 2);
  BeamLoadChooserWindow2D* chooser = Chooser();
  Choose(chooser, 7);
  ASSERT_TRUE(arbitraryLoads2D);
  arbitraryLoads2D->activateWindow();
  InputGridView* view = arbitraryLoads2D->View();
  view->setFocus();
  // The view takes row before column, while Grid().Cell(9, 3) further down takes column before
  // row; both mean the same cell. With two header rows, row 3 is beam 2, which is index 1 in
  // Points.
  view->setCurrentCell(3, 9);  // beam 2, value 2
  Settle();
  // A mere selection opens no editor and records nothing.
  EXPECT_EQ(view->Editor(), nullptr);
  EXPECT_FALSE(arbitraryLoads2D->Model().CanUndo());
  Press(view, Qt::Key_7, "7");
  Settle();
  ASSERT_NE(view->Editor(), nullptr);
  // One key is enough: it opens the editor, records an undo step and stores 7 in the job, without
  // the cell being left.
  EXPECT_TRUE(arbitraryLoads2D->Model().CanUndo());
  EXPECT_DOUBLE_EQ(job.ArbitraryLoads.Points[0][1][5], 7.0);
  // The key goes to the open editor, which has to pass Ctrl+Z on to the window's undo list. Both
  // the cell and the job must return to zero.
  Press(view->Editor(), Qt::Key_Z, "z", Qt::ControlModifier);
  Settle();
  EXPECT_EQ(view->Grid().Cell(9, 3), "     0.000");
  EXPECT_DOUBLE_EQ(job.ArbitraryLoads.Points[0][1][5], 0.0);
  // The other case keeps its own (empty) undo list.
  chooser->findChild<QTabBar*>("TabSet1")->setCurrentIndex(1);
  Settle();
  EXPECT_FALSE(arbitraryLoads2D->Model().CanUndo());
}

}  // namespace
}  // namespace quorv::moment_temperature_arbitrary_windows_test
