// The 3D window's result plots on the offscreen platform: the main-window
// rows that open it in the beam-load, displacement and eigenmode kinds, the
// proposal of the multiplying factor, and the eigenmode animation of its
// 50 ms timer, ticked by hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "draw2d/recording_plot_target.h"
#include "dynamics/eigen_runs.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "shell/ui/main_window.h"
#include "view3d/ui/eigenmode_animation_3d.h"
#include "view3d/ui/window_3d.h"

namespace quorv::window_3d_result_plots_test {
namespace {

// Checks the result kinds of the 3D window along two paths. The row tests build a real main
// window, fill the job it was given, run a calculation and trigger menu actions, then read the
// program state, the shared view state and the window's controls. The fixture tests skip the menu:
// they open the window from a services record with mode shapes written by hand and step the
// animation tick by tick. Both paths end up in the one global window pointer, so a test has to get
// rid of its window before the objects that window points to go away.
bool Shown(const RecordingUserInterface& ui, int textNo) {
  const auto numbers = ui.TextNumbers();
  return std::find(numbers.begin(), numbers.end(), textNo) != numbers.end();
}

// Fills the state's results by running the full 3D calculation into a scratch report, with the
// step that would show the report replaced by an empty one. The ASSERT at the end leaves only this
// helper: a failed calculation is recorded, but the calling test goes on.
void Calculate(Job& job, ProgramState& state) {
  state.LogToProgressWindow = false;
  RecordingUserInterface ui;
  ResultStages3D stages;
  stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  const std::string path = ::testing::TempDir() + "window_3d_result_plots.out";
  // Opening with trunc drops the report of an earlier test, because the tests that call this
  // helper share one file name in the temp folder.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  bool err = false;
  Calculate3D(job, state, ui, path, err, false, true, stages);
  ASSERT_FALSE(err);
}

TEST(Window3DResultRows, BeamLoadsDisplacementsAndEigenmodesOpenTheWindowInTheirKinds) {
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage english(2);
  ScopedSettingsStore store(dir.filePath(QStringLiteral("config/quorv.ini")));
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  MainWindowOptions options;
  options.store = &store.Store();
  options.isUserAdmin = [] { return false; };
  auto main = std::make_unique<MainWindow>(job, state, ui, std::move(options));
  // The window is installed while the job is still empty. The later assignment fills the same job
  // object, so the order here also tests that the rows read the job when they are triggered and
  // not when they are installed.
  InstallWindow3D(*main, job, state, ui);
  // The job calculated once the program runs (it starts on an empty job).
  job = BuildingFrame3D(1, 1, 1);
  Calculate(job, state);
  main->resize(1400, 1000);
  main->show();
  QApplication::processEvents();
  // Returns false for an unknown item so that the caller can assert on it, since ASSERT macros
  // need a function returning void. The action is switched on first because a disabled QAction
  // ignores trigger().
  const auto run = [&](const char* item) {
    QAction* a = main->MenuAction(item);
    if (a == nullptr) return false;
    a->setEnabled(true);
    a->setVisible(true);
    a->trigger();
    // Handling one event can post another, such as a close followed by an opening, so the loop is
    // given several passes before anything is checked.
    for (int k = 0; k < 4; ++k) QApplication::processEvents();
    return true;
  };
  struct Row {
    const char* item;
    std::int32_t kind;
  };
  // The order matters for the displacement flag: the eigenmode row comes straight after the
  // displacement row, so its check also proves that the flag is taken back. Two different items
  // lead to the beam loads.
  for (const Row& r : {Row{"plotStaafbelastingen1", PlotBeamLoads}, Row{"ToolButton8", PlotBeamLoads},
                       Row{"Vervormingen1", PlotDisplacements3D}, Row{"Eigenfrequenties1", PlotEigenmodes3D}}) {
    SCOPED_TRACE(r.item);
    // Without this, a message from an earlier row would still be in the list and the check for
    // 9322 would blame the wrong row.
    ui.events.clear();
    ASSERT_TRUE(run(r.item));
    EXPECT_FALSE(Shown(ui, 9322));
    ASSERT_TRUE(PlotGeometrie3D);
    EXPECT_EQ(state.PlotKind, r.kind);
    EXPECT_EQ(AppView3DState().DisplacementView3D, r.kind == PlotDisplacements3D);
    if (r.kind == PlotDisplacements3D) {
      // The first picture proposed its factor, which the window now shows.
      const auto* factor = qobject_cast<QLineEdit*>(PlotGeometrie3D->Part("Edit12"));
      ASSERT_NE(factor, nullptr);
      EXPECT_NE(factor->text(), QStringLiteral("100.0"));
      EXPECT_NE(state.Display.DisplacementFactor, 100.0);
      EXPECT_TRUE(AppView3DState().MagnifierSet3D);
    }
  }
  // Going from the eigenmodes back to the geometry must leave neither the result kind nor the
  // displacement flag behind.
  ASSERT_TRUE(run("plotGeometrie1"));
  EXPECT_EQ(state.PlotKind, PlotGeometry);
  EXPECT_FALSE(AppView3DState().DisplacementView3D) << "the geometry shows no displacement state";
  // The main window goes first and the events it leaves are handled while job, state and ui still
  // exist; left to the end of the scope, that last event pass would not happen.
  main.reset();
  QApplication::processEvents();
}

// The displacements, opened from the menu over an open geometry window as
// well as on their own, offer every base case on the tabs, the combinations
// and the multiplying factor; a tab shows its case.
TEST(Window3DResultRows, DisplacementsOfferEveryCaseAndCombinationAndTheFactor) {
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage english(2);
  ScopedSettingsStore store(dir.filePath(QStringLiteral("config/quorv.ini")));
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  MainWindowOptions options;
  options.store = &store.Store();
  options.isUserAdmin = [] { return false; };
  auto main = std::make_unique<MainWindow>(job, state, ui, std::move(options));
  InstallWindow3D(*main, job, state, ui);
  job = BuildingFrame3D(1, 1, 1);
  job.BaseCaseCount = 3;
  // The count is set first and the arrays are sized from it; the loads of cases 2 and 3 below are
  // written straight into those arrays and need them to be long enough.
  SetCaseArrayLengths(job);
  job.BaseCaseTexts = {"", "Dead", "Live", "Wind"};
  // Case c pushes the top corner node 7 along axis c.
  for (int c = 0; c < 3; ++c) job.NodalLoads[static_cast<std::size_t>(c)][6 * (7 - 1) + static_cast<std::size_t>(c)] = 10.0 * (c + 1);
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  SetCombination(job, 2, {1, 3}, {1.0, 1.5});
  Calculate(job, state);
  main->resize(1400, 1000);
  main->show();
  QApplication::processEvents();
  // This variant returns nothing, so ASSERT_NE can be used, but it only leaves the lambda. A
  // missing item is reported by name and the test then runs on to the next check.
  const auto run = [&](const char* item) {
    QAction* a = main->MenuAction(item);
    ASSERT_NE(a, nullptr) << item;
    a->setEnabled(true);
    a->setVisible(true);
    a->trigger();
    for (int k = 0; k < 4; ++k) QApplication::processEvents();
  };
  // The first pass opens the displacements over a geometry window and leaves its window open; the
  // second closes that one first, so the same row has to build everything from nothing.
  for (bool overGeometry : {true, false}) {
    SCOPED_TRACE(overGeometry ? "over the geometry window" : "on its own");
    if (overGeometry) {
      run("plotGeometrie1");
    } else {
      CloseWindow3D();
      QApplication::processEvents();
    }
    run("Vervormingen1");
    ASSERT_TRUE(PlotGeometrie3D);
    Window3D& w = *PlotGeometrie3D;
    auto* tabs = w.findChild<QTabBar*>("TabSet1");
    ASSERT_NE(tabs, nullptr);
    // One tab for each of the three base cases. In the second pass this also shows that opening
    // returns to the base cases, because the first pass ended on the combinations with two tabs.
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_TRUE(tabs->isVisible());
    for (const char* part : {"RadioButton1", "RadioButton2", "Edit12"}) {
      EXPECT_TRUE(w.Part(part)->isVisible()) << part;
      EXPECT_TRUE(w.Part(part)->isEnabled()) << part;
    }
    // Case 2 moves node 7 along Y: its tab proposes a factor of its own.
    const auto* factor = qobject_cast<QLineEdit*>(w.Part("Edit12"));
    // The text is copied before the tab changes, since the same edit box is read again afterwards
    // and must then hold another factor.
    const QString first = factor->text();
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    // Tab index and shown case both count from zero, so case 2 is index 1.
    EXPECT_EQ(AppView3DState().ShownCase3D, 1);
    EXPECT_TRUE(state.Work.ShowBaseCases);
    EXPECT_NE(factor->text(), first);
    // The click swaps the tab row from the three base cases to the two combinations and clears
    // ShowBaseCases.
    qobject_cast<QAbstractButton*>(w.Part("RadioButton2"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(state.Work.ShowBaseCases);
    EXPECT_EQ(tabs->count(), 2);
    // setText emits textChanged but not editingFinished, so the factor has to reach the state on
    // the change of text itself, without Enter or a loss of focus.
    qobject_cast<QLineEdit*>(w.Part("Edit12"))->setText("500");
    QApplication::processEvents();
    EXPECT_EQ(state.Display.DisplacementFactor, 500.0);
  }
  main.reset();
  QApplication::processEvents();
}

// A clamped steel cantilever of 4 m in four beams, computed by the real
// eigenfrequency run, then animated through the menu row as a user does.
TEST(Window3DResultRows, AComputedEigenfrequencyJobAnimatesThroughItsRow) {
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage english(2);
  ScopedSettingsStore store(dir.filePath(QStringLiteral("config/quorv.ini")));
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  MainWindowOptions options;
  options.store = &store.Store();
  options.isUserAdmin = [] { return false; };
  auto main = std::make_unique<MainWindow>(job, state, ui, std::move(options));
  InstallWindow3D(*main, job, state, ui);

  FrameBuilder3D f;
  // Nodes 1 to 5 lie 1 m apart on the X axis and beam k joins node k to node k + 1. Only node 1 is
  // held, which makes the free length 4 m.
  for (int k = 0; k <= 4; ++k) f.Node(k, 0, 0);
  for (int k = 1; k <= 4; ++k) f.Beam(k, k + 1);
  f.Fix(1);
  job = f.Build();
  job.UnitSystem = {true, 1};
  job.StaticCalculation = job.StaticCalculation3D = false;
  // The mass of the beams comes from the density: 7850 kg/m3 over an area of 0.01 m2 gives the
  // 78.5 kg/m used in the hand calculation below.
  for (auto& row : job.BeamProps.PropertyRows) {
    row[Prop3Density] = 7850.0;
    row[Prop3Polar] = 1e-4;
  }
  AppSettings().RtfOutput = false;
  state.OutputFileName = dir.filePath(QStringLiteral("cantilever.qvu")).toStdString();
  std::ofstream(state.OutputFileName, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  // The hooks through which the run would show its report, switch menu items or close windows are
  // replaced by empty ones, so the main window stays as it is until the animation row is
  // triggered.
  EigenRunSteps steps;
  steps.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  steps.EnableMenuItem = [](int) {};
  steps.DisableMenuItem = [](int) {};
  steps.CloseAllChildWindows = [] {};
  steps.SetMenusForEigenfrequencies = [] {};
  // The text numbers of the messages are printed on failure, so a refused run shows which message
  // it gave.
  ASSERT_TRUE(RunEigenfrequenciesAtOnce3D(job, state, ui, steps)) << testing::PrintToString(ui.TextNumbers());
  ASSERT_GT(state.EigenModeCount3D, 0);
  // The first mode bends about the weak axis: f = 1.8751^2 / (2 pi) x
  // sqrt(EI / (m L^4)) with EI = 2.1e8 kN/m2 x 5e-5 m4 and m = 78.5 kg/m,
  // 12.79 Hz; the run keeps 1 / omega^2.
  ASSERT_FALSE(state.results.DynWork.empty());
  // In newtons and metres: 2.1e8 x 5e-5 is 10500 kNm2, or 1.05e7 Nm2, and 256 is the length of 4 m
  // to the fourth power.
  const double hand = 1.8751 * 1.8751 / (2.0 * M_PI) * std::sqrt(1.05e7 / (78.5 * 256.0));
  // The stored value is turned back into a frequency by f = 1 / (2 pi sqrt(value)). The margin of
  // one percent is about 0.13 Hz and leaves room for the error of a model of four beams.
  EXPECT_NEAR(1.0 / (2.0 * M_PI * std::sqrt(state.results.DynWork[0])), hand, 0.01 * hand);

  main->resize(1400, 1000);
  main->show();
  QApplication::processEvents();
  QAction* row = main->MenuAction("EigenfrequentiesAnimatie1");
  ASSERT_NE(row, nullptr);
  row->setEnabled(true);
  row->trigger();
  for (int k = 0; k < 4; ++k) QApplication::processEvents();
  EXPECT_FALSE(Shown(ui, 9322));
  ASSERT_TRUE(PlotGeometrie3D);
  EXPECT_EQ(state.PlotKind, PlotEigenmodes3D);
  EXPECT_TRUE(state.AnimateEigenmodes);
  EigenmodeAnimation3D& a = PlotGeometrie3D->Animation();
  EXPECT_TRUE(a.Timer2().isActive());
  // With the timer running, a call to processEvents could slip in extra ticks and the count of
  // frames below would no longer be exact.
  a.Timer2().stop();  // ticked by hand from here, from a new swing
  AppView3DState().AnimationPrimed3D = false;
  a.Tick();
  a.Tick();
  a.Tick();
  // The first two ticks both show full amplitude, 20/20, so the third is the first to show a step
  // down.
  EXPECT_EQ(a.ShownFraction(), 19.0 / 20.0) << "the mode swings from full amplitude";
  EXPECT_GT(a.FramesDrawn(), 0);
  // With QUORV_GRAB_DIR set, the main window with the swinging mode is saved.
  if (const char* grabs = std::getenv("QUORV_GRAB_DIR")) {
    PlotGeometrie3D->showMaximized();
    for (int k = 0; k < 4; ++k) QApplication::processEvents();
    for (int k = 0; k < 10; ++k) a.Tick();
    main->grab().save(QString::fromLocal8Bit(grabs) + QStringLiteral("/eigenmode_animation_3d.png"));
  }
  main.reset();
  QApplication::processEvents();
}

// An eigenfrequency job of one portal with two modes given by hand.
struct AnimationTest : ::testing::Test {
  // Builds a portal of two columns and a beam, fills the results as an eigenfrequency run would
  // leave them and points the services at the fixture's own members.
  AnimationTest() : store(dir.filePath("settings.ini")) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(0, 0, 3);
    f.Node(4, 0, 3);
    f.Node(4, 0, 0);
    f.Beam(1, 2);
    f.Beam(2, 3);
    f.Beam(3, 4);
    job = f.Build();
    job.StaticCalculation3D = false;
    state.PlotKind = PlotEigenmodes3D;
    state.AnimateEigenmodes = true;
    state.EigenModeCount3D = 2;
    auto& shapes = state.results.ModeShapes;
    // The arrays are used from index 1: 3 holds two modes, 5 holds four nodes and 7 holds six
    // components, with index 0 left at zero each time.
    shapes.assign(3, std::vector<std::vector<double>>(5, std::vector<double>(7, 0.0)));
    // Only the two top nodes move. In mode 2 they go opposite ways in component 3, node 2 by +1
    // and node 3 by -1, so the two modes give clearly different lines.
    for (std::size_t n : {2u, 3u}) {
      shapes[1][n][1] = 1.0;  // mode 1 sways along X
      shapes[2][n][3] = n == 2 ? 1.0 : -1.0;
    }
    state.results.DynWork = {0.01, 0.001};
    // A copy is changed, so switching off the sound does not reach the program's settings or other
    // tests.
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
  }
  // The window holds pointers into this fixture, so it is deleted here, before the members are
  // destroyed. A test that already lost its window finds the pointer empty.
  ~AnimationTest() override {
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
  // Opens the window, gives it a fixed size and then activates it by hand, so that the activation
  // works with the final size. Returns null when the window refuses to open, which the tests
  // assert on.
  Window3D* Open() {
    Window3D* w = OpenWindow3D(services);
    if (w != nullptr) {
      w->resize(1000, 700);
      QApplication::processEvents();
      w->FormActivate();
      QApplication::processEvents();
    }
    return w;
  }
  ScopedLanguage english{2};
  // Declared before the store, because the store's path is made from this folder and members are
  // built in order of declaration.
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  View3DState view;
  Settings settings;
  RecordingUserInterface ui;
  Window3DServices services;
};

TEST_F(AnimationTest, TicksSwingTheModeOverTheKeptPictureAndATabClickStartsAgain) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  EigenmodeAnimation3D& a = w->Animation();
  EXPECT_TRUE(a.Timer2().isActive());
  EXPECT_EQ(a.Timer2().interval(), 50);
  a.Timer2().stop();  // ticked by hand from here, from a new swing
  view.AnimationPrimed3D = false;
  // The count is taken after opening; the 85 ticks must leave it unchanged, because a frame is an
  // overlay and not a new paint.
  const int paints = w->PaintCount();
  std::vector<int> frames;
  for (int k = 0; k < 85; ++k) {
    a.Tick();
    // The fraction is a multiple of 1/20 held in floating point; rounding 20 times its value gives
    // whole frame numbers that can be compared exactly.
    frames.push_back(static_cast<int>(std::lround(20 * a.ShownFraction())));
  }
  EXPECT_EQ(w->PaintCount(), paints) << "no tick paints the picture anew";
  ASSERT_EQ(frames.size(), 85u);
  // Each extreme is held for two ticks and the frames between go by steps of one: 20, 20, 19 down
  // to -19 at tick 40, -20, -20, and up again to 20 at tick 82. A full swing is 82 ticks, or 4.1 s
  // at 50 ms.
  EXPECT_EQ(frames[0], 20) << "the first frame at full amplitude";
  EXPECT_EQ(frames[1], 20);
  EXPECT_EQ(frames[2], 19);
  EXPECT_EQ(frames[40], -19);
  EXPECT_EQ(frames[41], -20);
  EXPECT_EQ(frames[42], -20);
  EXPECT_EQ(frames[82], 20);
  EXPECT_EQ(frames[83], 20);
  EXPECT_EQ(frames[84], 19);
  ASSERT_TRUE(static_cast<bool>(w->Overlay()));
  // The frame is drawn over the kept picture when the picture is shown.
  const QImage shown = w->Image1()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_NE(shown, w->Image().copy(0, 0, shown.width(), shown.height()));

  // Tab index 1 is mode 2. The change of mode restarts the swing, which the doubled full-amplitude
  // frame below confirms.
  w->TabSet1()->setCurrentIndex(1);
  EXPECT_EQ(view.EigenmodeNo3D, 2);
  a.Tick();
  EXPECT_EQ(a.ShownFraction(), 1.0) << "a tab click starts at frame 20";
  a.Tick();
  EXPECT_EQ(a.ShownFraction(), 1.0);
  a.Tick();
  EXPECT_EQ(a.ShownFraction(), 19.0 / 20.0);
  // The paint falls between two ticks: the swing stood at 19/20 and has to go on to 18/20.
  w->FormPaint();
  a.Tick();
  EXPECT_EQ(a.ShownFraction(), 18.0 / 20.0) << "a repaint does not start again";
}

TEST_F(AnimationTest, WithoutAnimationThePictureHoldsTheModeOnceAndNoTickDraws) {
  state.AnimateEigenmodes = false;
  std::vector<PlotRecord> paints;
  // Hands the window a target that records what is drawn. The records are passed on in the
  // destructor, so they can be read only after the window has let go of the target.
  services.screenTarget = [&paints](QImage& image) -> std::unique_ptr<PlotTarget> {
    struct Tee : RecordingPlotTarget {
      Tee(QImage& i, std::vector<PlotRecord>& s) : RecordingPlotTarget(i.size()), sink(s) {}
      ~Tee() override { sink.insert(sink.end(), records.begin(), records.end()); }
      std::vector<PlotRecord>& sink;
    };
    return std::make_unique<Tee>(image, paints);
  };
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Animation().Timer2().isActive());
  // Drops what the opening painted, so that the lines counted below come from one single paint.
  paints.clear();
  w->FormPaint();
  const auto red = std::count_if(paints.begin(), paints.end(), [](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourRed && r.pen.Width == 2;
  });
  EXPECT_EQ(red, 3 * 60) << "three beams of 60 intervals";
  // A tick called by hand while the animation is off must draw nothing, so it is not only the
  // stopped timer that keeps the picture still.
  w->Animation().Tick();
  EXPECT_FALSE(static_cast<bool>(w->Overlay()));
  EXPECT_EQ(w->Animation().FramesDrawn(), 0);
}

TEST_F(AnimationTest, ATickThatFailsStopsTheTimerAndSaysSoOnce) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  EigenmodeAnimation3D& a = w->Animation();
  // Swaps the step that computes the lines for one that throws, to reach the error path without a
  // damaged job.
  a.ComputeLines = [](const Job&, const Results&, std::int32_t, std::int32_t, TModeShapeLines3D&) {
    throw std::runtime_error("no memory for the lines");
  };
  // The timer must be running first, or finding it stopped after the failing tick would prove
  // nothing.
  ASSERT_TRUE(a.Timer2().isActive());
  view.AnimationPrimed3D = false;  // a new swing computes its lines
  a.Tick();
  EXPECT_FALSE(a.Timer2().isActive());
  const auto numbers = ui.TextNumbers();
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 4466), 1);
}

}  // namespace
}  // namespace quorv::window_3d_result_plots_test
