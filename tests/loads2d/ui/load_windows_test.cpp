// The 2D load windows and the load-case windows as a user sees them:
// opened, driven by their buttons and closed, offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <cstdlib>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../load_window_fakes.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads2d/ui/load_windows_2d.h"

namespace quorv::load_windows_test {
namespace {

using input2d_test::Click;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;

// With QUORV_GRAB_DIR set the window is saved there as a picture.
void Grab(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

struct LoadWindows : ::testing::Test {
  ScopedSettings settings;
  ScopedLanguage language;
  Job job = loads_test::Frame(2);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  // TearDown runs before the fixture's members are destroyed, so a window left open by a failed
  // check goes while the job, state, ui and host it was built on still exist. A window that has
  // already closed leaves its pointer null, and deleting null does nothing.
  void TearDown() override {
    for (QWidget* w :
         std::initializer_list<QWidget*>{distributedLoads2D, beamLoadChooser2D, nodalLoads2D,
                                         baseLoadCases, QVSBelastingCombinaties})
      delete w;
    Settle();
  }
};

TEST_F(LoadWindows, ChooserOpensTheDistributedWindowWhoseOkStoresAndColours) {
  for (int lang : {1, 2, 3}) {
    // Each pass starts from a fresh language state, so nothing loaded for the previous language
    // carries over.
    CurrentLanguage() = LanguageState();
    SetLanguage(CurrentLanguage(), lang);
    auto* chooser = new BeamLoadChooserWindow2D(LoadWindowsContext{job, state, ui, host});
    beamLoadChooser2D = chooser;
    chooser->show();
    Click(chooser, "BitBtn1");
    ASSERT_TRUE(distributedLoads2D) << lang;
    EXPECT_TRUE(host.items.ItemChecked("Staafbelastingen1"));
    DistributedLoadWindowModel& m = distributedLoads2D->Model();
    // The spin adds the first load row. Rows 0 and 1 are headers, so load 0 sits in grid row 2,
    // and the 3.5 put in column 5 comes back below as SizeI[0].
    m.SpinUp();
    m.TextEdited(4, 2, "2");
    m.TextEdited(5, 2, "3.5");
    // The edits went straight to the model, so the window has to be refreshed before its picture
    // is taken.
    distributedLoads2D->Refresh();
    Grab(distributedLoads2D, ("distributed_" + std::to_string(lang)).c_str());
    Grab(chooser, ("chooser_" + std::to_string(lang)).c_str());
    Click(distributedLoads2D, "BitBtn1");
    Settle();
    EXPECT_FALSE(distributedLoads2D) << lang;
    EXPECT_EQ(job.DistributedLoadCounts[0], 1);
    EXPECT_EQ(job.DistributedLoads[0].SizeI[0], 3.5);
    EXPECT_TRUE(chooser->Model().KindPresent(1));
    Click(chooser, "BitBtn2");
    Settle();
    EXPECT_FALSE(beamLoadChooser2D);
    // The count of exactly 1 holds in each language only because each pass begins with a job
    // without the load stored by the pass before.
    job = loads_test::Frame(2);
  }
}

TEST_F(LoadWindows, NodalWindowShowsTheCaseTabsAndGenerates) {
  auto* w = new NodalLoadsWindow2D(LoadWindowsContext{job, state, ui, host});
  nodalLoads2D = w;
  w->show();
  w->Model().FormActivate();
  w->Refresh();
  auto* tabs = w->findChild<QTabBar*>("TabSet1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Load no. 2");
  Click(w, "BitBtn4");
  ASSERT_TRUE(nodalLoadGeneration2D);
  // The button stays disabled as long as the generation window exists, so a second one cannot be
  // opened from it. Deleting that window enables it again.
  EXPECT_FALSE(w->findChild<QPushButton*>("BitBtn4")->isEnabled());
  Grab(w, "nodal");
  Grab(nodalLoadGeneration2D, "nodal_generation");
  delete nodalLoadGeneration2D.data();
  Settle();
  EXPECT_TRUE(w->findChild<QPushButton*>("BitBtn4")->isEnabled());
  Click(w, "BitBtn1");  // Cancel: no question
  Settle();
  EXPECT_FALSE(nodalLoads2D);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(LoadWindows, BaseCaseWindowKeepsItsSizeAndCombinationsFollowItsCount) {
  job.BaseCaseCount = 3;
  // The per-case arrays must be sized after the count changes and before a window reads the third
  // case.
  SetCaseArrayLengths(job);
  auto* combinations = new TQVSBelastingCombinaties(job, ui, host.items);
  QVSBelastingCombinaties = combinations;
  combinations->show();
  auto* cases = new BaseLoadCasesWindow(job, ui, host.items);
  baseLoadCases = cases;
  cases->show();
  cases->resize(800, 600);
  // The window keeps its own size: the request for 800 by 600 has no effect.
  EXPECT_EQ(cases->size(), QSize(549, 372));
  auto* box = cases->findChild<QLineEdit*>("MaskEdit1");
  ASSERT_NE(box, nullptr);
  // The box is emptied first, so the typed 4 does not join the text already there. The
  // combinations window follows the keystroke at once, before OK is pressed.
  box->setText("");
  input2d_test::Type(box, "4");
  EXPECT_EQ(combinations->Model().Grid().ColCount(), 10);
  Grab(cases, "base_cases");
  Grab(combinations, "combinations");
  Click(cases, "BitBtn1");
  Settle();
  EXPECT_FALSE(baseLoadCases);
  EXPECT_EQ(job.BaseCaseCount, 4);
}

TEST_F(LoadWindows, NodalWindowDeletedWithItsGenerationOpenDeletesItsGridFirst) {
  auto* w = new NodalLoadsWindow2D(LoadWindowsContext{job, state, ui, host});
  nodalLoads2D = w;
  w->show();
  Click(w, "BitBtn4");
  ASSERT_TRUE(nodalLoadGeneration2D);
  // The probe has to be set up while the window is alive. After the delete, w dangles, so the
  // checks go through the probe and the window pointers, which are null by then; TearDown
  // therefore deletes nothing twice.
  grids_test::GridTeardownProbe probe(w);
  delete w;
  probe.ExpectViewsWentFirst();
  EXPECT_FALSE(nodalLoadGeneration2D);
  EXPECT_FALSE(nodalLoads2D);
}

}  // namespace
}  // namespace quorv::load_windows_test
