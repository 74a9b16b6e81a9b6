// The 3D beam-properties window on the real widgets, offscreen.
#include "beamprops3d/ui/beam_props_form_3d.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "../../input2d/ui/input_window_test_support.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::beam_props_form_3d_test {
namespace {

using input2d_test::Settle;

Job ThreeBeams() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 4;
  job.BeamCount = 3;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t i = 0; i < 3; ++i) {
    job.BeamNodes[i] = {static_cast<NodeNumber>(i + 1), static_cast<NodeNumber>(i + 2)};
    job.BeamProps.PropertyRows[i][Prop3EModulus] = 2.1e8;
    job.BeamProps.PropertyRows[i][Prop3ShearModulus] = 2.1e8 / 2.6;
  }
  return job;
}

class BeamPropsForm3DTest : public input2d_test::InputWindowTest<TForm97> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    TForm97::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
  }
  void TearDown() override {
    InputWindowTest::TearDown();
    TForm97::placeFile.clear();
  }
  QTemporaryDir places;
  InputWindowContext Context() { return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()}; }
  MemorySpreadsheetLink link;
};

TEST_F(BeamPropsForm3DTest, TheCommandOpensTheWindowAndRefusesAJobWithoutBeams) {
  job.FrameMode = FrameMode3D;
  state.JobSaved = true;
  Staafeigenschappen1Click3D(Context());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{290});
  EXPECT_FALSE(Form97);

  job = ThreeBeams();
  Staafeigenschappen1Click3D(Context());
  window = Form97;
  ASSERT_TRUE(window);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(window->windowTitle(), TextQ(3043));
  EXPECT_EQ(window->Notebook()->count(), 6);
  EXPECT_EQ(window->Notebook()->tabText(1), TextQ(3045));
  EXPECT_EQ(window->Grid(0)->rowCount(), 5);
  EXPECT_FALSE(host.items.ItemEnabled("Staafeigenschappen1"));
  EXPECT_FALSE(window->StatusPanel()->text().isEmpty());
}

TEST_F(BeamPropsForm3DTest, OpeningBesideTheViewAndAnotherWindowClosesTheOthers) {
  // With the 3D window beside it this window allows one companion only:
  // two other windows open (three with this one) are asked to close.
  const struct {
    bool graphic;
    int children;  // this window included
    bool closes;
  } table[] = {{true, 2, false}, {true, 3, true}, {false, 1, false}, {false, 2, true}};
  for (const auto& t : table) {
    AppSettings().NumericPlusGraphic = t.graphic;
    job = ThreeBeams();
    ui.events.clear();
    host.calls.clear();
    host.items.childWindows = t.children;
    Staafeigenschappen1Click3D(Context());
    window = Form97;
    ASSERT_TRUE(window);
    EXPECT_EQ(host.Count("CloseChildWindowsExcept"), t.closes ? 1 : 0) << t.children;
    EXPECT_EQ(ui.TextNumbers(), t.closes ? std::vector<int>{423} : std::vector<int>{}) << t.children;
    if (t.closes) {
      EXPECT_EQ(host.kept, window.data());
    }
    delete window.data();
    Settle();
  }
}

TEST_F(BeamPropsForm3DTest, APageSwitchStoresThePageThatWasLeftAndGridsScrollTogether) {
  job = ThreeBeams();
  Staafeigenschappen1Click3D(Context());
  window = Form97;
  ASSERT_TRUE(window);
  window->show();
  Settle();
  window->Model().Shear().SetCell(1, 3, "1.25");
  window->Notebook()->setCurrentIndex(Page3Shear);
  window->Notebook()->setCurrentIndex(Page3Material);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][Prop3ShearFactorY], 1.25);
  EXPECT_EQ(window->Notebook()->currentIndex(), Page3Material);

  window->resize(600, 200);
  Settle();
  QScrollBar* material = window->Grid(0)->verticalScrollBar();
  if (material->maximum() > 0) {
    material->setValue(1);
    EXPECT_EQ(window->Grid(1)->verticalScrollBar()->value(), 1);
  }
}

TEST_F(BeamPropsForm3DTest, OkStoresClosesAndTicksTheMenuItem) {
  job = ThreeBeams();
  for (auto& r : job.BeamProps.PropertyRows) {
    r[Prop3Area] = 0.01;
    r[Prop3Ixx] = 1e-6;
    r[Prop3Iyy] = 2e-5;
    r[Prop3Izz] = 1e-5;
    r[Prop3Density] = 7850;
  }
  job.StressCalculation3D = false;
  job.SelfWeight = true;
  Staafeigenschappen1Click3D(Context());
  window = Form97;
  ASSERT_TRUE(window);
  window->BitBtn1Click();
  Settle();
  EXPECT_FALSE(Form97);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{732});
  EXPECT_TRUE(host.items.ItemEnabled("Staafeigenschappen1"));
  EXPECT_TRUE(host.items.ItemChecked("Staafeigenschappen1"));
}

TEST_F(BeamPropsForm3DTest, CancelYesStaysRestoredWhenTheGridLosesFocus) {
  job = ThreeBeams();
  Staafeigenschappen1Click3D(Context());
  window = Form97;
  ASSERT_TRUE(window);
  window->show();
  window->activateWindow();
  Settle();
  InputGridView* grid = window->Grid(0);
  grid->setFocus();
  grid->SetCurrentCell(2, 2);
  QLineEdit* editor = grid->Editor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  input2d_test::Type(editor, "123");
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][Prop3Density], 123.0);
  ui.answers = {Answer::Yes};
  window->BitBtn2Click();
  Settle();
  EXPECT_FALSE(Form97);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][Prop3Density], 0.0);
}

}  // namespace
}  // namespace quorv::beam_props_form_3d_test
