// The per-beam plot window on the offscreen platform, with the real load and
// result window and geometry window beside it: creation by the job's
// switches, the case tabs and their refusals, the beam box, the marks in
// the other windows, closing, the clipboard and printing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "../../engine2d/engine_2d_fixture.h"
#include "beamplot2d/per_beam_window_logic.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "beamplot2d/ui/print_choice_dialog.h"
#include "draw2d/recording_plot_target.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "host/window_host.h"
#include "model/localized_texts.h"
#include "model/settings_store.h"
#include "model/ui/window_placement.h"
#include "plotwindow2d/result_beam_pick_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"

namespace quorv::per_beam_window_test {
namespace {

// A continuous beam of `spans` spans under a load per base case, with two
// combinations.
Job Beams(int spans, int cases = 2) {
  // Node i + 1 lies at x = 4i and beam i joins nodes i and i + 1, so three spans give nodes 1 to 4
  // at 0, 4, 8 and 12. Several tests count on these positions.
  FrameBuilder2D f(cases);
  for (int i = 0; i <= spans; ++i) f.Node(4.0 * i, 0.0);
  for (int i = 1; i <= spans; ++i) f.Beam(i, i + 1);
  f.Fix(1);
  for (int i = 2; i <= spans + 1; ++i) f.Support(i, 1e30, 0.0, 1e30);
  // The load grows with the case number: 5 in case 1, 10 in case 2. No two base cases give the
  // same forces.
  for (int c = 1; c <= cases; ++c)
    for (int i = 1; i <= spans; ++i) f.DistributedLoad(c, i, 5.0 * c, 5.0 * c, 270.0);
  Job job = f.Build();
  // Combination 1 is 1.2 times case 1 plus 1.5 times case 2, a load of 1.2 * 5 + 1.5 * 10 = 21.
  // Combination 2 is 0.9 * 10 = 9.
  job.CombinationCount = 2;
  job.CombinationSizes = {2, 1};
  job.CombinationCases = {{1, 2}, {2}};
  job.CombinationFactors = {{1.2, 1.5}, {0.9}};
  // The text lists are read from index 1, so each starts with an empty entry, while the sizes,
  // cases and factors above start at index 0. Two combinations therefore make three texts.
  job.CombinationTexts = {"", "ULS", "SLS"};
  job.BaseCaseTexts = {"", "dead", "live"};
  return job;
}

// The per-beam window's view of the load and result window, as the
// program's own host gives it.
class PerBeamLink : public LoadResultWindowHost {
 public:
  // Either window counts as an open result window: the options flag set by a test, or the real
  // per-beam window.
  bool ResultWindowOpen() const override { return optionsOpen || PerBeamWindowOpen2D(); }
  bool ResultOptionsOpen() const override { return optionsOpen; }
  bool PerBeamWindowOpen() const override { return PerBeamWindowOpen2D(); }
  void SelectPerBeamTab(int tab) override { PerBeamFollowCaseTab(tab); }
  void SetPerBeamBaseCases(bool base) override { PerBeamFollowBaseCases(base); }
  ResultChoice2D ResultOptionsChoice() const override { return ResultChoice2D::Moments; }
  // True only when a window really came up. Without services set, a click on a beam is answered
  // with false and opens nothing.
  bool OpenPerBeamOnBeam(int beam, int caseTab, int kind) override {
    return services != nullptr && OpenPerBeamOnBeam2D(*services, beam, caseTab, kind) != nullptr;
  }
  bool PerBeamShowBeam(int beam) override { return PerBeamShowPickedBeam2D(beam); }
  // The whole-frame options window stands open.
  bool optionsOpen = false;
  // Not owned. It stays null unless a test sets it, and only the click test does.
  const PerBeamWindowServices* services = nullptr;
};

// Holds one calculated job with the services that both windows read. The windows keep working on
// objects that live in this fixture, so the order of members and of teardown matters.
struct PerBeamWindowFixture : ::testing::Test {
  PerBeamWindowFixture() : store(dir.filePath("quorv.ini")) {
    // The command flags and the load window's session outlive a single test, so both are reset
    // here. Otherwise one test's beam pick or tab would show up in the next.
    AppWindowCommandFlags() = {};
    ResetLoadResultSession();
    settings = AppSettings();
    settings.SoundOnWarnings = true;
    settings.NumericPlusGraphic = false;
    settings.PlotFontFixed = false;
    state.JobFileName = dir.filePath("Beams.qvi").toStdString();
    // run already exists here through its member initializer, so these pointers are valid even
    // before a test calculates anything.
    services.job = &run->job;
    services.state = &run->state;
    services.ui = &ui;
    services.settings = &settings;
    // Records the last state the window asked for per menu item, so a test can read items[...] in
    // place of a real menu.
    services.setMainItemEnabled = [this](std::string_view n, bool on) { items[std::string(n)] = on; };
    services.resultOptionsOpen = [this] { return optionsOpen; };
  }
  // The windows go first, while run, ui and settings still exist, because members are destroyed
  // only after this body. Each pointer is tested since a test may have closed its window already.
  ~PerBeamWindowFixture() override {
    if (perBeamPlot) delete perBeamPlot.data();
    if (loadResult2D) delete loadResult2D.data();
    if (geometry2D) delete geometry2D.data();
  }
  // Puts a new engine run in place of the old one, which frees the old job and state. Call it
  // before opening a window, since an open one would still refer to the freed run.
  void Calculate(const Job& job) {
    run = std::make_unique<EngineRun2D>(job);
    ASSERT_TRUE(run->RunWithLoads());
    // A copy of the job as calculated. A test that changes run->job afterwards has to take this
    // copy again, as the non-linear test does.
    run->state.results.CalculatedJob = std::make_shared<Job>(run->job);
    run->state.JobFileName = state.JobFileName;
    // The job and state now live in another object, so the services are aimed at the new run.
    services.job = &run->job;
    services.state = &run->state;
  }
  // Opens the window, gives it a known size and activates it by a direct call. Returns null when
  // no window was made, so tests assert on the result before using it.
  PerBeamPlotWindow* Open() {
    PerBeamPlotWindow* w = OpenPerBeamWindow2D(services);
    if (w != nullptr) {
      w->resize(900, 600);
      w->FormActivate();
      // Handling one event can post others, such as a layout followed by a paint, so a few rounds
      // are run before the test looks at the picture.
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
    }
    return w;
  }
  LoadResultWindow2D* OpenLoadWindow() {
    loadServices.job = &run->job;
    loadServices.state = &run->state;
    loadServices.ui = &ui;
    loadServices.settings = &settings;
    loadServices.host = &link;
    // The load window starts on the beam forces. The earthquake test switches this to the beam
    // loads to get its refusal.
    run->state.PlotKind = PlotBeamForces;
    LoadResultWindow2D* w = OpenLoadResultWindow2D(loadServices);
    w->resize(700, 500);
    QApplication::processEvents();
    return w;
  }
  // The text numbers of all recorded events in order. Comparing the whole list with {4838} checks
  // both which warning came and that it came once.
  std::vector<int> Warnings() const {
    std::vector<int> n;
    for (const auto& e : ui.events) n.push_back(e.textNo);
    return n;
  }

  ScopedLanguage english{2};
  // Has to stand before store, which is built from a path inside this directory; members are
  // constructed in the order they are declared.
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Settings settings;
  ProgramState state;
  std::unique_ptr<EngineRun2D> run = std::make_unique<EngineRun2D>(Job{});
  RecordingUserInterface ui;
  PerBeamWindowServices services;
  LoadResultWindowServices loadServices;
  PerBeamLink link;
  std::map<std::string, bool> items;
  // The answer the per-beam window gets through its services. The link has a flag of its own for
  // the load window, so a test that needs both to agree sets both.
  bool optionsOpen = false;
};

TEST_F(PerBeamWindowFixture, OpensOnBaseCaseOneOfBeamOneAndDrawsItsForces) {
  Calculate(Beams(3));
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(perBeamPlot.data(), w);
  // The two menu items that open this window are switched off while it is open.
  EXPECT_FALSE(items["perStaaf1"]);
  EXPECT_FALSE(items["Combinatiestaaf1"]);
  EXPECT_TRUE(w->RadioButton1()->isChecked());
  EXPECT_TRUE(w->RadioButton2()->isEnabled());
  ASSERT_EQ(w->TabSet1()->count(), 2);
  // Tab indexes count from 0 and case numbers from 1, so the tab at index 1 carries the number 2.
  EXPECT_EQ(w->TabSet1()->tabText(1).toStdString(), Text(1399) + "2");
  EXPECT_EQ(w->ComboBox2()->count(), 2);
  ASSERT_EQ(w->TabSet2()->count(), 2);
  EXPECT_EQ(w->TabSet2()->tabText(0).toStdString(), Text(1848));
  EXPECT_EQ(w->TabSet2()->toolTip().toStdString(), Text(1850));
  EXPECT_EQ(w->ComboBox1()->count(), 3);
  // Beam numbers in the list are padded on the left to three places.
  EXPECT_EQ(w->ComboBox1()->itemText(2).toStdString(), "  3");
  EXPECT_GT(w->PaintCount(), 0);
  EXPECT_EQ(w->Page().Drawn, BeamPageKind2D::Forces);
  EXPECT_EQ(w->Evaluation().Work.CurBeam, 1);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(2192));
  // The picture is the page: not all white.
  EXPECT_NE(w->Image().pixel(w->Image().width() / 4, 2), 0u);
}

TEST_F(PerBeamWindowFixture, KindTabsFollowTheCheckSwitches) {
  Job job;
  EXPECT_EQ(PerBeamKindTabs2D(job).Texts.size(), 2u);
  job.StressCalculation = true;
  KindTabs2D k = PerBeamKindTabs2D(job);
  EXPECT_EQ(k.Texts, (std::vector<std::string>{Text(1848), Text(766), Text(1835)}));
  EXPECT_EQ(k.Hint, 1849);
  // Only the middle tab goes, which also shows that the elastic check is on in a fresh job: the
  // three tabs above came from StressCalculation alone.
  job.ElasticStressCheck = false;
  EXPECT_EQ(PerBeamKindTabs2D(job).Texts, (std::vector<std::string>{Text(1848), Text(1835)}));
  // The timber check brings the middle tab back while the elastic check stays off.
  job.TimberCheckEC5 = true;
  EXPECT_EQ(PerBeamKindTabs2D(job).Texts.size(), 3u);
  // Reinforcement shares the caption of the middle tab, joined with a slash, where a caption of
  // its own might be expected.
  job.ReinforcementCalc = true;
  EXPECT_EQ(PerBeamKindTabs2D(job).Texts[1], Text(766) + "/" + Text(2067));
}

TEST_F(PerBeamWindowFixture, TheStressAndUnityTabsRunTheDesignCodesChecks) {
  // A propped cantilever of 4 under 5: 10 kNm at the fixed end, which
  // W = 1e-4 m3 turns into 100 N/mm2, unity 100 / 235.
  Job job = Beams(1);
  job.ElasticStressCheck = true;
  job.StressCalculation = true;
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  // The same modulus above and under gives stresses of equal size on both sides. The moment is 5 *
  // 4 * 4 / 8 = 10 kNm.
  row[PropModulusAbove] = row[PropModulusUnder] = 1e-4;
  row[PropMaxTension] = 235.0;
  // The compression limit is entered as a negative number.
  row[PropMaxCompression] = -235.0;
  Calculate(job);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->SelectKindTab(1));
  EXPECT_EQ(w->Page().Drawn, BeamPageKind2D::Stresses);
  // Index 0 is the start of the beam, the fixed end, where the ratio is 100 / 235, about 0.4255.
  EXPECT_NEAR(w->Page().RatiosAbove[0], 100.0 / 235.0, 1e-6);
  ASSERT_TRUE(w->SelectKindTab(2));
  EXPECT_EQ(w->Page().Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_NEAR(w->Page().UnityMax, 100.0 / 235.0, 1e-6);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(PerBeamWindowFixture, ANonLinearJobOffersItsFailureCaseAlone) {
  Job job = Beams(2, 3);
  Calculate(job);
  // Set after the calculation, so the engine ran an ordinary job with three cases and only the
  // window sees the non-linear switch. The copy in CalculatedJob is renewed to match.
  run->job.GeomNonLinear = true;
  run->job.FailureBaseCase = 3;
  run->state.results.CalculatedJob = std::make_shared<Job>(run->job);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->TabSet1()->count(), 1);
  EXPECT_EQ(w->TabSet1()->tabText(0).toStdString(), Text(1399) + "3");
  EXPECT_FALSE(w->RadioButton2()->isEnabled());
  // The only tab has index 0 yet shows case 3, so here the case cannot be worked out as the tab
  // index plus one.
  EXPECT_EQ(w->Evaluation().Work.ShownBaseCase, 3);
}

TEST_F(PerBeamWindowFixture, TheEarthquakeCaseHasATabOfItsOwnThatTheLoadPlotsReserve) {
  Job job = Beams(2, 2);
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 2;
  Calculate(job);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Two base cases give three tabs, the earthquake case adding one.
  ASSERT_EQ(w->TabSet1()->count(), 3);
  ASSERT_TRUE(w->SelectCaseTab(1));
  w->ShowCaseTabHint();
  EXPECT_EQ(w->TabSet1()->toolTip().toStdString(), Text(4633));
  // Shown beside the load plots the case is refused: the tab goes back.
  ASSERT_TRUE(w->SelectCaseTab(0));
  // The same tab was accepted a moment ago under the beam forces; only the kind of plot in the
  // shared state differs now.
  run->state.PlotKind = PlotBeamLoads;
  ui.events.clear();
  w->SelectCaseTab(1);
  EXPECT_EQ(Warnings(), std::vector<int>{4838});
  // The tab bar and the window's own index both have to go back, or the picture and the tab would
  // name different cases.
  EXPECT_EQ(w->TabSet1()->currentIndex(), 0);
  EXPECT_EQ(w->LoadCaseIndex, 0);
}

TEST_F(PerBeamWindowFixture, TheReinforcementTabIsRefusedWithoutConcreteBeams) {
  Job job = Beams(2);
  job.ReinforcementCalc = true;
  Calculate(job);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ui.events.clear();
  // The tab is there because the switch is on, but no beam is concrete. One message made of two
  // texts appears and the forces stay in view.
  w->SelectKindTab(1);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(4860) + Text(4862));
  EXPECT_EQ(w->TabSet2()->currentIndex(), 0);
  EXPECT_EQ(w->Page().Drawn, BeamPageKind2D::Forces);
}

TEST_F(PerBeamWindowFixture, TheBeamBoxKeepsDigitsAndClampsToTheBeams) {
  Calculate(Beams(20, 1));
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Each row gives the typed text, the beam shown and the text left in the box. Only non-digits
  // are removed: "999" stays as typed while beam 20 is shown, an empty box means beam 1, and a
  // number too long for an int still ends at the last beam.
  const struct {
    const char* typed;
    int beam;
    const char* left;
  } cases[] = {{"1x2", 12, "12"}, {"", 1, ""}, {"999", 20, "999"}, {"0", 1, "0"},
               {"123456789012345678901234567890", 20, "123456789012345678901234567890"}};
  for (const auto& c : cases) {
    w->SetBeamText(c.typed);
    EXPECT_EQ(w->BeamNo, c.beam) << c.typed;
    EXPECT_EQ(w->ComboBox1()->currentText().toStdString(), c.left) << c.typed;
    EXPECT_EQ(w->Evaluation().Work.CurBeam, c.beam) << c.typed;
  }
  w->ChooseBeam(6);  // an item chosen
  EXPECT_EQ(w->BeamNo, 7);
}

TEST_F(PerBeamWindowFixture, FontAndPenFollowTheWindowSize) {
  EXPECT_EQ(PerBeamFontSize(QSize(773, 405)), 9);
  EXPECT_EQ(PerBeamFontSize(QSize(40, 20)), 0);
  EXPECT_EQ(PerBeamPenWidth(777, 3), 4);
  EXPECT_EQ(PerBeamPenWidth(300, 3), 3);
  Calculate(Beams(2));
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // The font follows the inner viewport, but the pen follows the outer width of the scroll box, so
  // the two are compared with different sizes.
  const QSize box = w->ScrollBox1()->viewport()->size();
  EXPECT_EQ(w->Canvas().PlotFontSize, PerBeamFontSize(box));
  EXPECT_EQ(w->Canvas().PlotPenWidth, PerBeamPenWidth(w->ScrollBox1()->width(), 3));
  // A window shrunk to nothing still paints.
  w->resize(60, 60);
  QApplication::processEvents();
  w->FormPaint();
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(PerBeamWindowFixture, ActivationLeavesTheJobAsItWas) {
  Job job = Beams(2);
  job.SpringBeamsPresent = true;
  Calculate(job);
  // The job has a case index of its own, apart from the window's LoadCaseIndex. Switching tabs and
  // modes below may change only the window's.
  run->job.LoadCaseIndex = 1;
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->SelectCaseTab(1);
  w->FormActivate();
  w->CheckCombinations();
  w->FormActivate();
  EXPECT_TRUE(run->job.SpringBeamsPresent);
  EXPECT_EQ(run->job.LoadCaseIndex, 1);
  EXPECT_EQ(run->job.CombinationTexts.size(), 3u);
}

TEST_F(PerBeamWindowFixture, CombinationsAreShownAndFollowTheLoadWindowBothWays) {
  Calculate(Beams(2));
  LoadResultWindow2D* load = OpenLoadWindow();
  ASSERT_NE(load, nullptr);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Here: the load window follows.
  w->CheckCombinations();
  EXPECT_FALSE(w->BaseCaseMode);
  EXPECT_EQ(w->Label1()->text().toStdString(), Text(2193));
  // The first paint of a combination keeps its own index, not the one before.
  EXPECT_EQ(w->LoadCaseIndex, 0);
  // The combination tab is remembered apart from the base case index, so each mode has its own
  // position.
  EXPECT_EQ(w->CombinationTab, 0);
  EXPECT_TRUE(load->Model().Controls().RadioButton2);
  ASSERT_TRUE(w->SelectCaseTab(1));
  EXPECT_EQ(load->TabSet1()->currentIndex(), 1);
  EXPECT_FALSE(w->Evaluation().Work.ShowBaseCases);
  // Tab index 1 is combination 2, since combinations count from 1.
  EXPECT_EQ(w->Evaluation().Work.ShownCombination, 2);
  EXPECT_EQ(w->CombinationTab, 1);
  // There: this window follows.
  load->CheckBaseCases();
  EXPECT_TRUE(w->BaseCaseMode);
  EXPECT_TRUE(w->RadioButton1()->isChecked());
  load->SelectCaseTab(1);
  EXPECT_EQ(w->TabSet1()->currentIndex(), 1);
  EXPECT_EQ(w->LoadCaseIndex, 1);
}

TEST_F(PerBeamWindowFixture, TheBeamIsMarkedInTheLoadWindowOrTheGeometryWindow) {
  Calculate(Beams(3));
  LoadResultWindow2D* load = OpenLoadWindow();
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Painting is compared with a count taken just before, and only for growth, because the number
  // of repaints per mark is not fixed.
  const int paints = load->PaintCount();
  w->SetBeamText("2");
  EXPECT_GT(load->PaintCount(), paints);
  EXPECT_EQ(run->state.Display.MarkedBeamNo, 2);
  // The number of the marked beam stays in the shared state, but the switch for marking is off
  // once the change is done.
  EXPECT_FALSE(run->state.Display.MarkBeamOn);
  GeometryWindowServices geometry;
  geometry.job = &run->job;
  geometry.state = &run->state;
  geometry.ui = &ui;
  geometry.settings = &settings;
  GeometryWindow2D* g = OpenGeometryWindow2D(geometry, false);
  ASSERT_NE(g, nullptr);
  QApplication::processEvents();
  // Both other windows are open now. After the switch to combinations the mark is looked for in
  // the geometry window.
  w->CheckCombinations();
  const int geometryPaints = g->PaintCount();
  w->SetBeamText("3");
  EXPECT_GT(g->PaintCount(), geometryPaints);
  EXPECT_EQ(run->state.Display.MarkedBeamNo, 3);
  EXPECT_EQ(g->Image1()->toolTip().toStdString(), Text(2179));
}

TEST_F(PerBeamWindowFixture, ClosingGivesTheMenuItemsBackAndTheLoadWindowGoesAlong) {
  Calculate(Beams(2));
  OpenLoadWindow();
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->CloseAndRestoreBeamMenu();
  // Lets the closing finish before the pointers are tested for null.
  QApplication::processEvents();
  EXPECT_TRUE(perBeamPlot.isNull());
  EXPECT_TRUE(items["perStaaf1"]);
  EXPECT_TRUE(items["Combinatiestaaf1"]);
  EXPECT_TRUE(loadResult2D.isNull());
  // With the options of the whole-frame plots open the load window stays.
  OpenLoadWindow();
  // Only the services' flag is set; the link's stays false. So it is the per-beam window's own
  // question about the options that keeps the load window open.
  optionsOpen = true;
  Open()->close();
  QApplication::processEvents();
  EXPECT_FALSE(loadResult2D.isNull());
}

// The pointer over the whole-frame result plot of the load and result window.
void PlotMouse(LoadResultWindow2D* w, QEvent::Type type, double x, double y,
               Qt::MouseButtons buttons) {
  // Turns frame coordinates into a pixel of the plot image with the mapping of the last drawing:
  // distance from the plot's minimum times the scale, plus the clip corner. The plot has to be
  // drawn before this is used.
  const PlotMapping& m = w->Model().Mapping();
  const QPointF p(std::lround((x - m.PlotXMin) * m.PlotScaleX) + m.PlotClipLeft,
                  std::lround((y - m.PlotYMin) * m.PlotScaleY) + m.PlotClipTop);
  QWidget* image = w->Control("Image1");
  // A move has no button of its own and a press or release names the left one. The buttons
  // argument is the state after the event, so a release passes none.
  QMouseEvent e(type, p, image->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                buttons, Qt::NoModifier);
  QApplication::sendEvent(image, &e);
}

// The move comes first, as with a real mouse, so the plot knows the beam under the pointer before
// the button goes down.
void PlotClick(LoadResultWindow2D* w, double x, double y) {
  PlotMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
  PlotMouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
  PlotMouse(w, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
  QApplication::processEvents();
}

TEST_F(PerBeamWindowFixture, ABeamClickedInTheResultPlotOpensItsWindowWhichGoesWithThePlot) {
  // Beams 1 (0-4), 2 (4-8) and 3 (8-12) along y = 0.
  Calculate(Beams(3));
  link.services = &services;
  // The load window asks the link and the per-beam window asks its services, so both flags are set
  // together.
  link.optionsOpen = optionsOpen = true;
  LoadResultWindow2D* load = OpenLoadWindow();
  load->show();
  QApplication::processEvents();
  QWidget* image = load->Control("Image1");
  // At (6, 3) the pointer is 3 away from the beams and gets the general hint. At (6, 0) it lies on
  // beam 2, which runs from 4 to 8.
  PlotMouse(load, QEvent::MouseMove, 6.0, 3.0, Qt::NoButton);
  EXPECT_EQ(image->toolTip().toStdString(), Text(4496));
  EXPECT_NE(image->cursor().shape(), Qt::CrossCursor);
  PlotMouse(load, QEvent::MouseMove, 6.0, 0.0, Qt::NoButton);
  EXPECT_EQ(image->toolTip().toStdString(), Text(347) + "2");
  EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);
  PlotClick(load, 6.0, 0.0);
  ASSERT_TRUE(perBeamPlot);
  // Becomes null when the window is deleted, which is how the end of this test sees that the
  // window went with the plot.
  QPointer<PerBeamPlotWindow> clicked = perBeamPlot;
  EXPECT_EQ(clicked->BeamNo, 2);
  EXPECT_TRUE(AppWindowCommandFlags().BeamPickForOutput);
  // With the options window closed a click makes the open window show the
  // clicked beam; a click beside every beam changes nothing.
  link.optionsOpen = optionsOpen = false;
  PlotMouse(load, QEvent::MouseMove, 10.0, 0.0, Qt::NoButton);
  EXPECT_EQ(image->toolTip().toStdString(), Text(1856));
  PlotClick(load, 10.0, 0.0);
  // The click on beam 3 reuses the open window; no second one is made.
  EXPECT_EQ(perBeamPlot, clicked);
  EXPECT_EQ(clicked->BeamNo, 3);
  PlotClick(load, 6.0, 3.0);
  EXPECT_EQ(clicked->BeamNo, 3);
  // The window the click opened belongs to the plot and goes with it.
  load->close();
  // Without a running event loop processEvents() may leave deferred deletions queued, so they are
  // sent here directly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_TRUE(clicked.isNull());
  // One opened from the menu stays.
  PerBeamPlotWindow* own = Open();
  ASSERT_NE(own, nullptr);
  load = OpenLoadWindow();
  load->close();
  QApplication::processEvents();
  EXPECT_EQ(perBeamPlot, own);
}

TEST_F(PerBeamWindowFixture, AFailingPaintWarnsOnceAndKeepsTheWindow) {
  Calculate(Beams(2));
  PerBeamWindowServices failing = services;
  // Making the drawing target throws, so every paint fails before anything is drawn.
  failing.screenTarget = [](QImage&) -> std::unique_ptr<PlotTarget> {
    throw std::runtime_error("no target");
  };
  // Opened directly, since Open() would use the working services. Events from the opening are
  // cleared, so the single warning belongs to the one activation below.
  PerBeamPlotWindow* f = OpenPerBeamWindow2D(failing);
  ASSERT_NE(f, nullptr);
  ui.events.clear();
  f->FormActivate();
  EXPECT_EQ(Warnings(), std::vector<int>{4466});
  EXPECT_FALSE(perBeamPlot.isNull());
}

TEST_F(PerBeamWindowFixture, TheClipboardGetsThePictureAndItsVectorForm) {
  Calculate(Beams(2));
  settings.VectorFormatToClipboard = true;
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Earlier steps may have beeped, so only the difference is tested.
  const int beeps = ui.beeps;
  w->CopyPlotToClipboard();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
  EXPECT_TRUE(svg.contains("<svg"));
  // The caption is found as plain characters, so the vector form holds text as text and not as
  // outlines.
  EXPECT_TRUE(svg.contains("Max. Moment:"));
  EXPECT_EQ(ui.beeps, beeps + 1);
}

TEST_F(PerBeamWindowFixture, ClosingWithThePrintChoicesOpenTakesThemAlong) {
  Calculate(Beams(2));
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->OpenPrintChoices();
  QPointer<PrintChoiceDialog> choices(w->printChoiceDialog);
  ASSERT_FALSE(choices.isNull());
  // Deleted outright without a close, and the dialog has to be gone at once, with no events
  // processed in between.
  delete w;
  EXPECT_TRUE(choices.isNull());
  EXPECT_TRUE(perBeamPlot.isNull());
}

// In the document area at the size it asks for, the window's top row shows
// every caption whole in each language, none covering the next.
TEST_F(PerBeamWindowFixture, TheTopRowShowsItsCaptionsWholeInEachLanguage) {
  Calculate(Beams(2));
  QMdiArea area;
  area.resize(1200, 900);
  area.show();
  // The size is read before the window is put in its frame, because framing and showing can change
  // it. The area is a local held by reference, so this may be called only while the test body
  // runs.
  services.placeChild = [&area](QWidget* w) {
    const QSize client = w->size();
    QMdiSubWindow* frame = area.addSubWindow(w);
    frame->show();
    KeepSubWindowMinimum(*frame);
    FitSubWindow(*frame, client);
  };
  ScopedLanguage language;
  for (int lang : {1, 2, 3}) {
    SetLanguage(CurrentLanguage(), lang);
    PerBeamPlotWindow* w = OpenPerBeamWindow2D(services);
    ASSERT_NE(w, nullptr);
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    QWidget* top = w->findChild<QWidget*>("Bevel2");
    ASSERT_NE(top, nullptr);
    std::vector<QWidget*> parts;
    // Looks through all levels below the top row, and takes only visible buttons, labels and combo
    // boxes; plain containers would overlap their own contents.
    for (QWidget* c : top->findChildren<QWidget*>())
      if (c->isVisibleTo(w) && (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c) ||
                                qobject_cast<QComboBox*>(c)))
        parts.push_back(c);
    ASSERT_FALSE(parts.empty());
    for (QWidget* a : parts) {
      SCOPED_TRACE(std::to_string(lang) + " " + a->objectName().toStdString());
      // The least width the layout gives it: its own minimum, else its hint's.
      EXPECT_GE(a->width(), a->minimumWidth() > 0 ? a->minimumWidth() : a->minimumSizeHint().width());
      // Widgets can sit in different parents, so each rectangle is brought into the coordinates of
      // the top row before they are compared.
      const QRect ra(a->mapTo(top, QPoint(0, 0)), a->size());
      EXPECT_TRUE(top->rect().contains(ra));
      EXPECT_LE(a->mapTo(w, QPoint(a->width(), 0)).x(), w->width());
      for (QWidget* b : parts) {
        // A part inside another one naturally lies over it, so such pairs are skipped.
        if (b == a || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
        EXPECT_FALSE(ra.intersects(QRect(b->mapTo(top, QPoint(0, 0)), b->size())))
            << b->objectName().toStdString();
      }
    }
    // Taken before the window is deleted, since its parent can no longer be asked for afterwards.
    // The frame goes too, leaving the area empty for the next language.
    QWidget* frame = w->parentWidget();
    delete w;
    delete frame;
    QApplication::processEvents();
  }
}

// Maximized in the document area, the plot fills the window at once, not the
// corner of the size it had before.
TEST_F(PerBeamWindowFixture, MaximizedThePlotFillsTheWindow) {
  Calculate(Beams(2));
  QMdiArea area;
  area.resize(1260, 960);
  area.show();
  services.placeChild = [&area](QWidget* w) {
    const QSize client = w->size();
    QMdiSubWindow* frame = area.addSubWindow(w);
    frame->show();
    FitSubWindow(*frame, client);
  };
  PerBeamPlotWindow* w = OpenPerBeamWindow2D(services);
  ASSERT_NE(w, nullptr);
  for (int k = 0; k < 3; ++k) QApplication::processEvents();
  const QSize before = w->Image().size();
  w->parentWidget()->showMaximized();
  QApplication::processEvents();
  const QSize room = w->findChild<QScrollArea*>("ScrollBox1")->viewport()->size();
  // The room has to be clearly wider than the old picture; otherwise the equality below could hold
  // for a picture that never grew.
  EXPECT_GT(room.width(), before.width() + 300);
  EXPECT_EQ(w->Image().size(), room);
  QWidget* frame = w->parentWidget();
  delete w;
  delete frame;
}

struct PrintFixture : PerBeamWindowFixture {
  void Prepare(int spans) {
    Calculate(Beams(spans, 1));
    // Answers in place of a printer dialog. A cancel returns before the printer is touched;
    // otherwise output goes to one PDF in the temporary directory, with the orientation from the
    // fixture's flag.
    services.printDialog = [this](QPrinter& p) {
      ++dialogs;
      if (cancel) return false;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(dir.filePath("plot.pdf"));
      p.setPageOrientation(printerLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      return true;
    };
  }
  PrintChoiceDialog* Choices(PerBeamPlotWindow* w) {
    w->OpenPrintChoices();
    QApplication::processEvents();
    return w->printChoiceDialog.data();
  }
  int dialogs = 0;
  bool cancel = false;
  bool printerLandscape = true;
};

TEST_F(PrintFixture, OneBeamIsOnePrintJobAndThePrintersOrientationIsKept) {
  Prepare(3);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->SetBeamText("2");
  PrintChoiceDialog* d = Choices(w);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->RadioButton1()->isChecked());
  d->RadioButton3()->setChecked(true);  // portrait on paper, landscape in the printer dialog
  // The dialog closes itself after printing. It has to survive that to be questioned below, so
  // each print test deletes it by hand.
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  d->PrintChosenPlots();
  EXPECT_EQ(d->PrintedBeams(), std::vector<int>{2});
  EXPECT_EQ(dialogs, 1);
  // Landscape came from the printer dialog and wins over the portrait button chosen above.
  EXPECT_TRUE(settings.PlotPrinterLandscape);
  EXPECT_TRUE(QFile::exists(dir.filePath("plot.pdf")));
  EXPECT_GT(QFile(dir.filePath("plot.pdf")).size(), 1000);
  EXPECT_EQ(w->BeamNo, 2);
  EXPECT_FALSE(w->PrintingPlot);
  EXPECT_EQ(settings.PrintHeaderText, Text(9));
  delete d;
}

// Printed to a named file, all beams make that one document with a page
// per beam, none overwriting another.
TEST_F(PrintFixture, AllBeamsToAFileAreOneDocumentOfAPagePerBeam) {
  Prepare(12);
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Starts on beam 5 to show that printing all beams does not return there: the window ends on
  // beam 1.
  w->SetBeamText("5");
  PrintChoiceDialog* d = Choices(w);
  ASSERT_NE(d, nullptr);
  d->RadioButton2()->setChecked(true);
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  d->PrintChosenPlots();
  EXPECT_EQ(d->PrintedBeams(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(w->BeamNo, 1);
  ASSERT_EQ(ui.noticeSteps.size(), 13u);  // the opening notice and one line per beam
  EXPECT_EQ(ui.noticeSteps.front(), Text(1379));
  EXPECT_EQ(ui.noticeSteps.back(), Text(1380) + "12" + Text(1381));
  QFile pdf(dir.filePath("plot.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  // The line end keeps the PDF's "/Type /Pages" tree object out of the count, so only real pages
  // are counted.
  EXPECT_EQ(bytes.count("/Type /Page\n"), 12);
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
  // With QUORV_GRAB_DIR set the document is kept there to be looked at.
  if (const char* keep = std::getenv("QUORV_GRAB_DIR"))
    QFile::copy(pdf.fileName(), QString::fromLocal8Bit(keep) + "/all_beams.pdf");
  delete d;
}

TEST_F(PrintFixture, ACancelledPrinterDialogPrintsNothingAndCloses) {
  Prepare(2);
  cancel = true;
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  // Guarded, so that the checks and the delete at the end do not rest on a dialog that has already
  // gone.
  QPointer<PrintChoiceDialog> d = Choices(w);
  ASSERT_FALSE(d.isNull());
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  d->PrintChosenPlots();
  EXPECT_TRUE(d->PrintedBeams().empty());
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(QFile::exists(dir.filePath("plot.pdf")));
  delete d.data();
}

}  // namespace
}  // namespace quorv::per_beam_window_test
