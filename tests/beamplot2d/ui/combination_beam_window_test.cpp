// The definition window of the combination beam, offscreen: its start
// text, the typing filter, Open on a good and a refused range text, the
// per-beam window it opens in combination-beam mode, the kind tabs that a
// chain refuses, and what closing it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "../../engine2d/engine_2d_fixture.h"
#include "beamplot2d/combination_beam_2d.h"
#include "beamplot2d/per_beam_window_logic.h"
#include "beamplot2d/ui/combination_beam_window.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/localized_texts.h"
#include "model/settings_store.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv::combination_beam_window_test {
namespace {

// A straight girder of `spans` beams of 4 under 10 downwards.
Job Girder(int spans) {
  FrameBuilder2D f;
  for (int i = 0; i <= spans; ++i) f.Node(4.0 * i, 0.0);
  // Beam i joins nodes i and i + 1, so Girder(12) has 13 nodes from x = 0 to 48 and the beam
  // numbers run along the girder. The chain texts of the tests count on that numbering.
  for (int i = 1; i <= spans; ++i) f.Beam(i, i + 1);
  f.Pin(1);
  for (int i = 2; i <= spans + 1; ++i) f.Roll(i, 0.0);
  for (int i = 1; i <= spans; ++i) f.DistributedLoad(1, i, 10.0, 10.0, 270.0);
  return f.Build();
}

// A 3D window reduced to its open flag. It starts open, so a test can see whether closing the plot
// windows reached it through services.view3D.
class Recording3D : public View3DLink {
 public:
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
  bool open = true;
};

struct CombinationWindowFixture : ::testing::Test {
  CombinationWindowFixture() : store(dir.filePath("quorv.ini")) {
    // The flags are shared by the whole program, so they are cleared before and after each test;
    // otherwise the mode of one test would leak into the next.
    AppWindowCommandFlags() = {};
    AppWindowCommandFlags().CombinationBeamPick = true;  // as the menu row sets it
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    settings.NumericPlusGraphic = false;
    settings.PlotFontFixed = false;
  }
  // The windows go first, while run, ui, settings and view3D still exist: services points into
  // these members, and members are destroyed only after this body. The checks skip a window that a
  // test has already closed or deleted.
  ~CombinationWindowFixture() override {
    if (perBeamPlot) delete perBeamPlot.data();
    if (combinationBeamWindow) delete combinationBeamWindow.data();
    AppWindowCommandFlags() = {};
  }
  // Calculates the job, hands the results to the services and opens the definition window. A
  // second call replaces run and frees the job and state of the first, so windows still using them
  // must be deleted before it.
  CombinationBeamWindow* Open(const Job& job) {
    run = std::make_unique<EngineRun2D>(job);
    EXPECT_TRUE(run->RunWithLoads());
    services.job = &run->job;
    services.state = &run->state;
    services.ui = &ui;
    services.settings = &settings;
    services.view3D = &view3D;
    // Keeps the last state given to each menu item. An item that was not set reads as false.
    services.setMainItemEnabled = [this](std::string_view n, bool on) { items[std::string(n)] = on; };
    CombinationBeamWindow* w = OpenCombinationBeamWindow2D(services);
    QApplication::processEvents();
    return w;
  }
  // Types `text` and presses Open.
  void OpenChain(const std::string& text) {
    combinationBeamWindow->Edit1()->setText(QString::fromStdString(text));
    // The filter is called directly, so the test does not depend on the signal that runs it while
    // a user types.
    combinationBeamWindow->FilterTypedBeamNumbers();
    combinationBeamWindow->OpenCombinationBeam();
    // A refused first text leaves no plot window to prepare. With a window, size and activation
    // are given here instead of waiting for the window system, because the tests read the page
    // figures next.
    if (perBeamPlot) {
      perBeamPlot->resize(900, 600);
      perBeamPlot->FormActivate();
      QApplication::processEvents();
    }
  }
  // The text numbers in the order they were reported, so back() is the latest message; it needs at
  // least one.
  std::vector<int> Messages() const {
    std::vector<int> n;
    for (const auto& e : ui.events) n.push_back(e.textNo);
    return n;
  }

  ScopedLanguage english{2};
  // dir must stay ahead of store: members are built in this order, and the path of the store lies
  // inside dir.
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Settings settings;
  std::unique_ptr<EngineRun2D> run;
  RecordingUserInterface ui;
  Recording3D view3D;
  PerBeamWindowServices services;
  std::map<std::string, bool> items;
};

TEST_F(CombinationWindowFixture, OpensOnTheWholeFrameAndDrawsTheTypedChain) {
  CombinationBeamWindow* w = Open(Girder(12));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(1276));
  EXPECT_EQ(w->Edit1()->text().toStdString(), "1-12");
  EXPECT_EQ(w->Label4()->text().toStdString(), "12");
  EXPECT_TRUE(AppWindowCommandFlags().CombinationBeamMode);
  // Both menu items are off while the mode is on; the closing test checks that they come back.
  EXPECT_FALSE(items["perStaaf1"]);
  EXPECT_FALSE(items["Combinatiestaaf1"]);

  OpenChain("1-12");
  ASSERT_TRUE(perBeamPlot);
  EXPECT_EQ(run->state.Display.RangeItems.size(), 12u);
  EXPECT_EQ(perBeamPlot->ChainPage().Segments, 12);

  // Typing drops everything but digits, commas and minus signs.
  OpenChain("3,4,7-10,2;");
  ASSERT_TRUE(perBeamPlot);
  EXPECT_EQ(w->Edit1()->text().toStdString(), "3,4,7-10,2");
  // A range is expanded where it stands and the typed order is kept: 7-10 becomes 7, 8, 9, 10 and
  // beam 2 stays last instead of being sorted to the front.
  EXPECT_EQ(run->state.Display.RangeItems, (TBereik{3, 4, 7, 8, 9, 10, 2}));
  EXPECT_EQ(run->state.Display.CombinationBeamText, "3,4,7-10,2");
  EXPECT_EQ(perBeamPlot->windowTitle().toStdString(), Text(2191));
  EXPECT_TRUE(perBeamPlot->ComboBox1()->isHidden());
  EXPECT_EQ(perBeamPlot->HelpContext(), 435);
  EXPECT_EQ(perBeamPlot->ChainPage().Segments, 7);
  // Seven beams of 4 give 28, although beams 4 and 7 do not touch on the girder.
  EXPECT_DOUBLE_EQ(perBeamPlot->ChainPage().ChainLength, 28.0);
  // A dropped character leaves no separator behind, so 3;4 turns into the single number 34, not
  // into beams 3 and 4.
  w->Edit1()->setText("3;4");
  w->FilterTypedBeamNumbers();
  EXPECT_EQ(w->Edit1()->text().toStdString(), "34");
}

TEST_F(CombinationWindowFixture, ARefusedTextKeepsTheWindowItsTextAndThePlot) {
  Open(Girder(12));
  OpenChain("3,4");
  // This second pointer turns null if that window is deleted, so it proves that the same window
  // survives and not a newly opened one.
  QPointer<PerBeamPlotWindow> plot(perBeamPlot);
  ASSERT_TRUE(plot);
  // Beam 40 does not exist on 12 beams. The whole text is refused, valid beam 3 included.
  OpenChain("3,40");
  EXPECT_EQ(Messages().back(), 1124);
  EXPECT_TRUE(combinationBeamWindow);
  EXPECT_EQ(combinationBeamWindow->Edit1()->text().toStdString(), "3,40");
  EXPECT_TRUE(plot);
  // The open plot keeps drawing the chain it had.
  EXPECT_EQ(run->state.Display.RangeItems, (TBereik{3, 4}));
  EXPECT_EQ(run->state.Display.CombinationBeamText, "3,4");
  // Painting again after the refusal shows that the page still follows the old chain of two beams.
  perBeamPlot->FormPaint();
  EXPECT_EQ(perBeamPlot->ChainPage().Segments, 2);
}

TEST_F(CombinationWindowFixture, ClosingEndsTheModeAndClosesThePlotWindows) {
  Open(Girder(3));
  OpenChain("1-3");
  ASSERT_TRUE(perBeamPlot);
  QPointer<PerBeamPlotWindow> plot(perBeamPlot);
  combinationBeamWindow->CloseWithPerBeamWindow();
  QApplication::processEvents();
  EXPECT_FALSE(plot);
  EXPECT_FALSE(combinationBeamWindow);
  const WindowCommandFlags& f = AppWindowCommandFlags();
  EXPECT_FALSE(f.CombinationBeamMode);
  EXPECT_FALSE(f.CombinationBeamPick);
  EXPECT_TRUE(f.BeamPickForOutput);
  EXPECT_FALSE(view3D.open);
  EXPECT_TRUE(items["perStaaf1"]);
  EXPECT_TRUE(items["Combinatiestaaf1"]);
}

TEST_F(CombinationWindowFixture, TheKindTabsOfAChainWithReinforcement) {
  Job job = Girder(2);
  job.ReinforcementCalc = true;
  job.ElasticStressCheck = true;
  job.StressCalculation = true;
  Open(job);
  OpenChain("1,2");
  ASSERT_TRUE(perBeamPlot);
  ASSERT_EQ(perBeamPlot->TabSet2()->count(), 4);
  EXPECT_EQ(perBeamPlot->TabSet2()->tabText(3).toStdString(), Text(2067));
  // No reinforced beam in the chain: the reinforcement tab is refused.
  perBeamPlot->SelectKindTab(3);
  EXPECT_EQ(Messages().back(), 4860);
  // The refused choice of index 3 ends on index 2, the tab before it.
  EXPECT_EQ(perBeamPlot->TabSet2()->currentIndex(), 2);
  // A chain of one reinforced beam has no stresses to show.
  EXPECT_EQ(CombinationKindTabRefusal(run->job, {1}, 1), 0);
  // The result is the text number of the refusal, or 0 when the tab may be shown. Marking both
  // beams as concrete turns {1} on tab 1 from 0 into 4861, while {1, 2} on the same tab stays at
  // 0.
  run->job.BeamProps.ConcreteBeam.assign(2, true);
  EXPECT_EQ(CombinationKindTabRefusal(run->job, {1}, 1), 4861);
  EXPECT_EQ(CombinationKindTabRefusal(run->job, {0}, 3), 0);
  EXPECT_EQ(CombinationKindTabRefusal(run->job, {1, 2}, 1), 0);
}

TEST_F(CombinationWindowFixture, AClickOnAResultBeamOpensOrMovesThePerBeamWindow) {
  Job job = Girder(12);
  job.ElasticStressCheck = true;
  job.StressCalculation = true;
  Open(job);
  // Without the definition window and its flags the per-beam window opens in its ordinary mode, on
  // one beam.
  delete combinationBeamWindow.data();
  AppWindowCommandFlags() = {};
  // The picked beam counts from 0 and BeamNo from 1, so 2 gives beam 3. The kind passed along
  // chooses the tab: Stresses gives index 1, UnityCheck index 2.
  PerBeamPlotWindow* w =
      OpenPerBeamOnBeam2D(services, 2, 0, static_cast<int>(KindMeaning2D::Stresses));
  ASSERT_NE(w, nullptr);
  w->FormActivate();
  EXPECT_EQ(w->BeamNo, 3);
  EXPECT_EQ(w->TabSet2()->currentIndex(), 1);
  w = OpenPerBeamOnBeam2D(services, 2, 0, static_cast<int>(KindMeaning2D::UnityCheck));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TabSet2()->currentIndex(), 2);
  w->FormActivate();
  EXPECT_TRUE(PerBeamShowPickedBeam2D(7));
  EXPECT_EQ(w->BeamNo, 8);
  // A negative index is no beam: the call answers false and beam 8 stays.
  EXPECT_FALSE(PerBeamShowPickedBeam2D(-1));
  EXPECT_EQ(w->BeamNo, 8);
  // In combination-beam mode a pick is not taken over; index 4 would otherwise have shown beam 5.
  AppWindowCommandFlags().CombinationBeamMode = true;
  EXPECT_FALSE(PerBeamShowPickedBeam2D(4));
  EXPECT_EQ(w->BeamNo, 8);
}

// With QUORV_GRAB_DIR set, the page of a three-span chain is saved in each
// language at the window's opening size and at the size of a whole screen.
TEST_F(CombinationWindowFixture, LookOfThePageInEveryLanguage) {
  const QString folder = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  for (int language : {1, 2, 3}) {
    ScopedLanguage shown{language};
    Open(Girder(3));
    OpenChain("1-3");
    ASSERT_TRUE(perBeamPlot);
    for (const QSize size : {QSize(900, 600), QSize(640, 480), QSize(1600, 1000)}) {
      perBeamPlot->resize(size);
      // Handling one event can post others, such as a paint after the resize, so several rounds
      // run before the picture is taken.
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
      perBeamPlot->grab().save(
          folder + QStringLiteral("/combination_beam_%1_%2.png").arg(language).arg(size.width()));
    }
    // Both windows must be gone before the next Open replaces the run they draw from.
    delete perBeamPlot.data();
    delete combinationBeamWindow.data();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace quorv::combination_beam_window_test
