// The window model of the 2D load and result window: tabs and captions by
// job and plot kind, the paint's font and the layout's pen, zoom, the
// factors and the Close button's recount.
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "plot_load_fixtures.h"
#include "plotwindow2d/load_result_window_model.h"

namespace quorv::plot_test::load_result_window_model_test {
namespace {

// Stands in for the main window and records the last state given to each menu item. Reading
// items[name] for an item that was never set yields false, as a new map entry does.
struct FakeHost : LoadResultWindowHost {
  bool resultWindow = false;
  std::map<std::string, bool, std::less<>> items;
  bool ResultWindowOpen() const override { return resultWindow; }
  void SetMainItemEnabled(std::string_view name, bool enabled) override {
    items[std::string(name)] = enabled;
  }
};

// Owns what the model works on, so tests can change the state before Open and read the results
// from job, state and host afterwards. The model is declared after those members and is therefore
// destroyed before them.
struct Window {
  explicit Window(Job j, int plotKind = 1) : job(std::move(j)) {
    // The zoom step and the scale multiplier live in a session outside the window. Without this
    // reset, the steps of one test would carry over into the next.
    ResetLoadResultSession();
    state.PlotKind = plotKind;
    settings.PlotFontFixed = false;
    model = std::make_unique<LoadResultWindowModel>(job, state, settings, nullptr, ui, host, sources);
    // Repaint requests are only counted. A test that needs a real paint calls FormPaint itself.
    model->repaint = [this] { ++paints; };
  }
  // Creation comes before activation. The paint test calls the two separately to look at the
  // window in between.
  void Open() {
    model->FormCreate();
    model->FormActivate();
  }
  Job job;
  ProgramState state;
  Settings settings;
  RecordingUserInterface ui;
  FakeHost host;
  FakeSources sources;
  std::unique_ptr<LoadResultWindowModel> model;
  int paints = 0;
};

Job ThreeNodes(int cases = 2) {
  return LoadedFrame({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}}, cases);
}

TEST(LoadResultWindow, OpeningFitsTheLatticeRoundTheNodes) {
  Window w(ThreeNodes());
  w.Open();
  const JobDisplayState& d = w.state.Display;
  // The lattice starts a tenth of the span before the nodes and ends 15 percent after them: x from
  // 0 to 10 becomes -1 to 11.5, and y from 0 to 5 becomes -0.5 to 5.75.
  EXPECT_DOUBLE_EQ(d.LatticeXMin, -1.0);
  EXPECT_DOUBLE_EQ(d.LatticeXMax, 11.5);
  EXPECT_DOUBLE_EQ(d.LatticeYMin, -0.5);
  EXPECT_DOUBLE_EQ(d.LatticeYMax, 5.75);
  // A step is a twentieth of the lattice range: 12.5 / 20 = 0.625 and 6.25 / 20 = 0.3125.
  EXPECT_DOUBLE_EQ(d.LatticeStepX, 0.625);
  EXPECT_DOUBLE_EQ(d.LatticeStepY, 0.3125);
  EXPECT_DOUBLE_EQ(d.NodePickRadius, 0.0625);
}

TEST(LoadResultWindow, TabsByJobKind) {
  {
    // Each influence line takes three cases, so 12 lines need 36 cases and give 36 tabs.
    Job job = ThreeNodes(36);
    job.InfluenceLineCount = 12;
    Window w(std::move(job), PlotInfluenceLines2D);
    w.Open();
    const auto& c = w.model->Controls();
    ASSERT_EQ(c.Tabs.size(), 36u);
    EXPECT_EQ(c.Tabs[33], "Infl. no. 12(N)");
    EXPECT_EQ(c.Tabs[1], "Infl. no. 1(" + Text(4028) + ")");
    ASSERT_TRUE(w.model->SelectTab(33));
    // The label gives the number of the influence line, not that of the tab.
    EXPECT_EQ(w.model->Controls().Label2, "12");
    EXPECT_EQ(c.Caption, Text(1906));
  }
  {
    Job job = ThreeNodes();
    job.StaticCalculation = false;
    Window w(std::move(job), PlotDisplacements2D);
    // The mode count has to be set before Open, which builds the tabs. Three tabs against two base
    // cases show that the modes are counted here.
    w.state.EigenModeCount2D = 3;
    w.Open();
    EXPECT_EQ(w.model->Controls().Tabs,
              (std::vector<std::string>{"Mode nr. 1", "Mode nr. 2", "Mode nr. 3"}));
  }
  {
    Job job = ThreeNodes(3);
    job.PlasticHinges = true;
    job.FailureBaseCase = 2;
    Window w(std::move(job));
    w.host.resultWindow = true;
    w.Open();
    // With plastic hinges and an open result window, only the failure case gets a tab. The label
    // must therefore show the case number 2 and not the tab's position.
    EXPECT_EQ(w.model->Controls().Tabs, (std::vector<std::string>{"Load no. 2"}));
    EXPECT_EQ(w.model->Controls().Label2, "2");
    EXPECT_FALSE(w.model->Controls().IsEnabled("RadioButton2"));
  }
}

TEST(LoadResultWindow, PlotKindZeroShowsBeamLoadsAndTheCombinationChoiceNeedsCombinations) {
  Window w(ThreeNodes(), 0);
  w.Open();
  // Kind 0 is replaced by 1 in the shared state itself, not just in what the window displays.
  EXPECT_EQ(w.state.PlotKind, 1);
  EXPECT_EQ(w.model->Controls().Caption, Text(1899));
  EXPECT_EQ(w.model->Controls().Tabs, (std::vector<std::string>{"Load no. 1", "Load no. 2"}));
  EXPECT_FALSE(w.model->Controls().IsEnabled("RadioButton2"));
  // Opening disables the menu item of the window's own plot kind, and FormClose enables it again,
  // as the nodal-load window below shows.
  EXPECT_FALSE(w.host.items["plotStaafbelastingen1"]);

  Job job = ThreeNodes();
  Combination(job, 1, {1, 2}, {1.0, 1.0});
  Window n(std::move(job), PlotNodalLoads);
  n.Open();
  EXPECT_EQ(n.model->Controls().Caption, Text(1900));
  EXPECT_TRUE(n.model->Controls().IsEnabled("RadioButton2"));
  // Switching to combinations rebuilds the tabs: two base cases were listed, and the single
  // combination leaves one tab.
  n.model->CheckRadioButton2();
  EXPECT_FALSE(n.state.Work.ShowBaseCases);
  EXPECT_EQ(n.model->Controls().Tabs, (std::vector<std::string>{"Load no. 1"}));
  EXPECT_EQ(n.model->Controls().Label1, Text(1902));
  n.model->FormClose();
  EXPECT_TRUE(n.host.items["plotKnoopbelastingen1"]);
}

TEST(LoadResultWindow, APaintBeforeTheFirstActivationOnlyClearsTheImage) {
  Job job = ThreeNodes();
  AddPoint(job, 1, 1, 5.0, 10.0);
  Window w(std::move(job));
  w.model->FormCreate();
  EXPECT_FALSE(w.model->WasActivated);
  QImage image(300, 200, QImage::Format_ARGB32);
  // The image starts black so that white pixels can only come from the paint clearing it.
  image.fill(Qt::black);
  w.model->FormPaint(image);
  // Every seventh pixel in both directions is sampled, which includes the corner that the frame's
  // border covers after activation.
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
  w.model->FormActivate();
  w.model->FormPaint(image);
  EXPECT_NE(image.pixel(0, 0), qRgb(255, 255, 255));  // the frame's border
  EXPECT_FALSE(w.ui.WaitCursorShown());
}

TEST(LoadResultWindow, FontAndPenSizes) {
  // Both figures fit (width + height) * 9 / screen size: 2000 * 9 / 1440 = 12.5 and 1600 * 9 /
  // 1920 = 7.5. A half goes to the even neighbour, and 10 is the smallest size.
  EXPECT_EQ(LoadPlotFontSize(QSize(1200, 800), 1440), 12);  // 12.5 rounds to even
  EXPECT_EQ(LoadPlotFontSize(QSize(1000, 600), 1920), 10);  // 7.5 raised to 10
  // The widths fit image width * pen / 550: 1100 gives 6 and 825 gives 4.5. An image 300 wide
  // would give 1.6, but the line does not get thinner than the given pen of 3.
  EXPECT_EQ(LoadPlotPenWidth(1100, 3), 6);
  EXPECT_EQ(LoadPlotPenWidth(825, 3), 4);  // 4.5 rounds to even
  EXPECT_EQ(LoadPlotPenWidth(300, 3), 3);
}

TEST(LoadResultWindow, ZoomSteps) {
  Window w(ThreeNodes());
  w.Open();
  LoadResultWindowModel& m = *w.model;
  m.FormResize(QSize(400, 300));
  m.ZoomIn();
  EXPECT_EQ(m.ZoomFactor, 1.25);
  m.ZoomIn();
  EXPECT_EQ(m.ZoomFactor, 1.5625);
  EXPECT_EQ(m.Controls().Label3, Text(1957) + FormatFixed(1.5625, 6, 3));
  m.ZoomIn();
  EXPECT_EQ(m.Controls().Label3, Text(1957) + " 1.953");
  // Three steps of 1.25 make 1.953125: 400 becomes 781.25 and 300 becomes 585.9, both rounded to
  // whole pixels.
  EXPECT_EQ(m.ImageSize(), QSize(781, 586));
  m.ZoomOut();
  EXPECT_EQ(m.Controls().Label3, Text(1958) + FormatFixed(1.5625, 6, 3));
  // One notch towards the user after zooming in once: 1.05 steps down to 1.0.
  m.ResetZoom();
  m.ZoomIn();
  // Starting from 1.25, four steps of 1.05 lead to about 1.028. The fifth would fall below 1.0, so
  // the factor is held there, and the sixth changes nothing.
  for (int k = 0; k < 6; ++k) m.MouseWheel(-120);
  EXPECT_EQ(AppLoadResultSession().ZoomStep, 1.05);
  EXPECT_EQ(m.ZoomFactor, 1.0);
  EXPECT_TRUE(m.Controls().Label3.empty());
  EXPECT_FALSE(m.Controls().IsEnabled("SpeedButton2"));
  // The wheel leaves its finer step in the session, so the next click zooms by 1.05 and not by
  // 1.25.
  m.ZoomIn();
  EXPECT_EQ(m.ZoomFactor, 1.05);
  m.ZoomOut();
  EXPECT_EQ(m.ZoomFactor, 1.0);
  EXPECT_EQ(m.ImageSize(), QSize(400, 300));
  // Forty clicks stop at the largest image and the window keeps working.
  ResetLoadResultSession();
  // Forty free steps of 1.25 would enlarge the image more than 7000 times. From 400 x 300, the
  // limit of 24 million pixels allows a factor of about 14.1, which the twelfth step would already
  // exceed.
  for (int k = 0; k < 40; ++k) m.ZoomIn();
  const QSize big = m.ImageSize();
  EXPECT_LE(static_cast<long long>(big.width()) * big.height(), 24'000'000LL);
  EXPECT_FALSE(m.ZoomIn());
  // A refused step must not leave the factor beyond the limit, or zooming out would not shrink the
  // image at once.
  m.ZoomOut();
  EXPECT_LT(m.ImageSize().width(), big.width());
}

TEST(LoadResultWindow, InfluenceLineAndEigenmodeFactors) {
  struct Case {
    std::vector<std::array<double, 2>> nodes;
    double load;
    double factor;
    std::string text;
  };
  const Case cases[] = {{{{0, 0}, {10, 0}}, 100.0, 0.2, "0.200"},
                        {{{0, 0}, {10, 1}}, 100.0, 0.01, "0.010"},
                        {{{0, 0}, {10, 0}}, 0.0, 0.05, "0.050"}};
  // A load of 0 must still yield a usable factor, 0.05, instead of a division by zero.
  for (const Case& c : cases) {
    Job job = LoadedFrame(c.nodes, {{1, 2}}, 3);
    job.InfluenceLineCount = 1;
    job.LoadSystemCount = 1;
    // Load systems are indexed from 1, so a single system needs two rows; its load stands in the
    // third column.
    job.LoadSystem.assign(2, {0.0, 0.0, 0.0});
    job.LoadSystem[1][2] = c.load;
    Window w(std::move(job), PlotInfluenceLines2D);
    w.Open();
    EXPECT_DOUBLE_EQ(w.state.Display.DisplacementFactor, c.factor);
    EXPECT_EQ(w.model->Controls().Edit1, c.text);
  }
  for (const auto& [diagonal, factor, text] :
       {std::tuple{9.0, 1.0, "1.00"}, std::tuple{50.0, 2.0, "2.00"}}) {
    // The sides 0.6 and 0.8 make the distance between the nodes exactly the diagonal: 50 gives a
    // node at (30, 40).
    Job job = LoadedFrame({{0, 0}, {diagonal * 0.6, diagonal * 0.8}}, {{1, 2}}, 1);
    job.StaticCalculation = false;
    Window w(std::move(job), PlotDisplacements2D);
    w.Open();
    EXPECT_EQ(w.model->ModeMagnification, factor);
    EXPECT_EQ(w.model->Controls().Edit1, text);
  }
}

TEST(LoadResultWindow, MagnifierAndDiagramScaleSteps) {
  Job job = ThreeNodes();
  Window w(std::move(job), PlotDisplacements2D);
  w.Open();
  LoadResultWindowModel& m = *w.model;
  m.SetEdit1("50");
  // The first step multiplies by 16 / 15, and 50 * 16 / 15 = 53.33333... is written with four
  // decimals.
  m.StepMagnification(true);
  // Writing the box runs its change handler: the factor is the text shown.
  EXPECT_DOUBLE_EQ(w.state.Display.DisplacementFactor, 53.3333);
  EXPECT_EQ(m.Controls().Edit1, "53.3333");
  // Number parsers commonly accept nan and inf, so these have to be refused explicitly, like the
  // trailing x. A refused text neither changes the factor nor asks for a repaint.
  const int before = w.paints;
  m.SetEdit1("nan");
  m.SetEdit1("inf");
  m.SetEdit1("12x");
  EXPECT_NEAR(w.state.Display.DisplacementFactor, 53.3333, 1e-3);
  EXPECT_EQ(w.paints, before);

  Window r(ThreeNodes(), PlotBeamForces);
  r.Open();
  LoadResultWindowModel& f = *r.model;
  f.StepDiagramScale(true);
  EXPECT_NEAR(f.DiagramScale, 16.0 / 15.0, 1e-12);
  // The loop starts at 1 because one step has been taken. Six steps end at exactly 2.0, while six
  // times 16 / 15 would give about 1.47, so the steps are not all of the same ratio. Stepping back
  // must return to exactly 1.0.
  for (int k = 1; k < 6; ++k) f.StepDiagramScale(true);
  EXPECT_EQ(AppLoadResultSession().ScaleMultiplier, 2.0);
  for (int k = 0; k < 6; ++k) f.StepDiagramScale(false);
  EXPECT_EQ(AppLoadResultSession().ScaleMultiplier, 1.0);
  const double scale = f.DiagramScale;
  f.SetMaskEdit1("nan");
  EXPECT_EQ(f.DiagramScale, scale);
  f.SetMaskEdit1("2.5");
  EXPECT_EQ(f.DiagramScale, 2.5);
}

// The influence-line window takes its factor as the steps' multiplier; a
// displacement window opened after it steps from its own factor.
TEST(LoadResultWindow, TheInfluenceLinesFactorStaysWithTheirWindow) {
  Window lines(ThreeNodes(), PlotInfluenceLines2D);
  lines.state.Display.DisplacementFactor = 20.0;
  lines.Open();
  EXPECT_EQ(AppLoadResultSession().ScaleMultiplier, 20.0);
  Window w(ThreeNodes(), PlotDisplacements2D);
  w.Open();
  w.model->SetEdit1("50");
  w.model->StepMagnification(true);
  EXPECT_EQ(w.model->Controls().Edit1, "53.3333");
}

TEST(LoadResultWindow, TheCloseButtonRecountsTheNodalLoads) {
  Job job = ThreeNodes(3);
  job.NodalLoads[1][0] = 4.0;
  job.NodalLoads[1][5] = -1.0;
  job.NodalLoadsPresent[1][5] = true;
  // The count list is too short and its one value is wrong, so the recount has to extend it to all
  // three cases and replace the 7.
  job.NodalLoadCounts.assign(1, 7);
  Window w(std::move(job), PlotNodalLoads);
  w.Open();
  w.model->RecountLoadsAndClose();
  const Job& j = w.job;
  ASSERT_GE(j.NodalLoadCounts.size(), 3u);
  EXPECT_EQ(j.NodalLoadCounts[0], 0);
  // Values other than zero are counted, whatever their sign: one force at node 1 and one moment at
  // node 2.
  EXPECT_EQ(j.NodalLoadCounts[1], 2);
  EXPECT_EQ(j.NodalLoadCounts[2], 0);
  // The flags are all cleared, even the one whose load is still there.
  for (const auto& row : j.NodalLoadsPresent)
    for (bool p : row) EXPECT_FALSE(p);
}

TEST(LoadResultWindow, UndoBookkeepingOfTheKindButtonThatIsDown) {
  Job job = ThreeNodes();
  AddPoint(job, 1, 1, 1.0, 1.0);
  LoadUndoBookkeeping u;
  u.Reset(job);
  EXPECT_FALSE(u.ForKind(4, 0, 1).Undo);  // nothing added yet
  // The counts are indexed by case from 0 and then by kind. The same entry allows an undo when the
  // last argument is 3 and a redo when it is 2.
  u.UndoAddedCount[0][4] = 2;
  EXPECT_TRUE(u.ForKind(4, 0, 3).Undo);
  EXPECT_TRUE(u.ForKind(4, 0, 2).Redo);
  EXPECT_FALSE(u.ForKind(4, 0, 3).Redo);
  EXPECT_FALSE(u.ForKind(4, 5, 3).Undo);  // a case beyond the bookkeeping
}

TEST(LoadResultWindow, AFailedPaintRestoresTheCursorAndLeavesTheMetafileModeOff) {
  Window w(ThreeNodes(), PlotBeamForces);
  PlotKindHooks hooks;
  // The hook throws in the middle of a paint, after which both the cursor and the canvas must be
  // back in their normal state.
  hooks.ResultPlot = [](FramePlot2D&, LoadResultWindowModel&) { throw std::runtime_error("bad"); };
  // Replaces the model by one that has the hooks but works on the same job, state and host. This
  // comes before Open, so the new model is the one activated.
  w.model = std::make_unique<LoadResultWindowModel>(w.job, w.state, w.settings, nullptr, w.ui,
                                                    w.host, w.sources, hooks);
  w.Open();
  QImage image(200, 100, QImage::Format_ARGB32);
  w.model->MetafileMode = true;
  EXPECT_THROW(w.model->FormPaint(image), std::runtime_error);
  EXPECT_FALSE(w.ui.WaitCursorShown());
  EXPECT_FALSE(w.model->Canvas().MetafileMode);
}

TEST(LoadResultWindow, BeamLoadInputSwitchAndTheCaptionOfTheArmedKind) {
  Window w(ThreeNodes());
  w.Open();
  LoadResultWindowModel& m = *w.model;
  m.ToggleBeamLoadInput(true);
  EXPECT_EQ(m.Controls().Caption, Text(1965));
  EXPECT_TRUE(m.Controls().IsDown("SpeedButton11"));
  EXPECT_TRUE(m.Controls().IsVisible("DocPanel2"));
  m.KindButtonClick(14);
  QImage image(200, 100, QImage::Format_ARGB32);
  // The caption of the chosen kind is checked after a paint. Choosing a kind also releases
  // SpeedButton11, which went down when the input was switched on.
  m.FormPaint(image);
  EXPECT_EQ(m.Controls().Caption, Text(1953));
  EXPECT_FALSE(m.Controls().IsDown("SpeedButton11"));
  m.ToggleBeamLoadInput(false);
  // Switching the input off gives a caption of its own, not Text(1899), with which a beam-load
  // window opens.
  EXPECT_EQ(m.Controls().Caption, Text(1967));
  EXPECT_FALSE(m.Controls().IsVisible("DocPanel2"));
  EXPECT_FALSE(m.Controls().IsEnabled("Sluiteninvoerstaafbelastingen1"));
}

}  // namespace
}  // namespace quorv::plot_test::load_result_window_model_test
