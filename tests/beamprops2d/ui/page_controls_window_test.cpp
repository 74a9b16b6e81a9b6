// The page controls of the beam-properties window on the real widgets,
// offscreen: option boxes, the copy window and the page generators.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "../../input2d/ui/input_window_test_support.h"
#include "../beam_props_test_support.h"
#include "beamprops2d/ui/beam_copy_window.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops2d/ui/page_generator_window.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::page_controls_window_test {
namespace {

using input2d_test::Settle;

// Checks the option boxes, the copy window and the shear generator of the beam-properties window
// by working their widgets and then reading the job and the grids. The fixture opens the window on
// its own job, and the helper windows are reached through globals that become null once they have
// closed. Questions are answered from a list that must be filled before the action that asks them.
class PageControlsWindowTest : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
 protected:
  // Activation is called by hand after opening. The window keeps working on the fixture's job
  // member, so tests read results straight from it.
  void Open(Job j) {
    InstallCodeDataWindows();
    job = std::move(j);
    OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties2D;
    ASSERT_TRUE(window);
    window->Model().FormActivate();
  }
  MemorySpreadsheetLink link;
};

TEST_F(PageControlsWindowTest, TickingPlasticHingesTellsAndClearsTheCombinations) {
  Job j = SteelBeams(2);
  j.CombinationCount = 3;
  Open(std::move(j));
  auto* box = window->findChild<QCheckBox*>("CheckBox4");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEnabled());
  box->click();
  EXPECT_EQ(ui.TextNumbers().back(), 906);
  EXPECT_EQ(job.CombinationCount, 0);
  box->click();
  // Ticking the box did not lose the combinations for good: unticking it brings the count of 3
  // back.
  EXPECT_EQ(job.CombinationCount, 3);
}

TEST_F(PageControlsWindowTest, TheCopyButtonOpensOneCopyWindowThatCopiesIntoTheGrids) {
  Job j = SteelBeams(3);
  j.BeamProps.Descriptions[1] = "HEA 200";
  Open(std::move(j));
  auto* copy = window->findChild<QPushButton*>("BitBtn30");
  ASSERT_NE(copy, nullptr);
  copy->click();
  ASSERT_TRUE(beamDataCopy);
  BeamDataCopyWindow* form = beamDataCopy;
  copy->click();
  // The same pointer after a second click means that the open window was kept and not replaced.
  EXPECT_EQ(beamDataCopy.data(), form);  // one at a time
  form->ComboBox1->setCurrentText("2");
  // The choice is also passed to the model directly, so the source beam is set whatever the combo
  // box signals.
  form->Model().ChooseSourceBeam("2");
  // A comma-separated list of target beams: beam 2 is copied to beams 1 and 3, and the checks look
  // at one of them in the job and the other in the grid.
  form->Edit2->setText("1,3");
  ui.answers = {Answer::Yes};
  form->CopyBeamProperties();
  EXPECT_EQ(ui.TextNumbers().back(), 4468);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "HEA 200");
  EXPECT_EQ(window->Model().General().Cell(1, 4), "HEA 200");
  ui.answers = {Answer::Yes};
  window->CloseForReplacement();
  Settle();
  EXPECT_FALSE(beamDataCopy);
}

TEST_F(PageControlsWindowTest, TheShearGeneratorStoresAndClosesAndUndoKeysActOnThePageShown) {
  Open(SteelBeams(4));
  window->SetPage(PageShear);
  window->ApplyPageRules();
  auto* button = window->findChild<QPushButton*>("BitBtn6");
  ASSERT_NE(button, nullptr);
  button->click();
  ASSERT_TRUE(shearDeformationGeneration);
  shearDeformationGeneration->Fields[0]->setText("1.5");
  shearDeformationGeneration->GenerateForRange();
  // Lets the generator finish closing; its global pointer is tested right after.
  Settle();
  EXPECT_FALSE(shearDeformationGeneration);
  // Index 3 is beam 4, the last one, reached although the test typed no range.
  EXPECT_EQ(job.BeamProps.PropertyRows[3][PropShearFactor], 1.5);
  // A typed shape factor, then Ctrl+Z released on the shear page.
  InputGrid& shear = window->Model().Shear();
  // The editor is reported open before its text changes, giving undo the earlier value to return
  // to.
  shear.EditorOpened(1, 2);
  shear.EditorTextEdited(1, 2, "0.7");
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropShearFactor], 0.7);
  QWidget* grid = window->Grid(PageShear);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
  QApplication::sendEvent(grid, &press);
  QApplication::sendEvent(grid, &release);
  // Undo takes back the typed 0.7 alone and returns to the generated 1.5, not to the value from
  // before the generator ran.
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropShearFactor], 1.5);
}

}  // namespace
}  // namespace quorv::page_controls_window_test
