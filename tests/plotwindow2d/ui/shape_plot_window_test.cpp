// The displacement and eigenmode plots in the 2D load and result window on
// the offscreen platform: the automatic factor and what the user types over
// it, the animation timer's steps over the static picture, and a window
// opened beside an open one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <numbers>

#include "../../dynamics/eigen_test_support.h"
#include "../../engine2d/report_run_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/shape_plot_paint_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "runcontrol/calculate_command.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/input_check.h"
#include "runcontrol/run_sequence.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/influence_lines_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv::shape_plot_window_test {
namespace {

// EI is 21000, so a tip load P bends the cantilever by P L^3 / (3 EI) = 640 / 63000, about
// 0.01016. The value has to agree with the stiffness FrameBuilder2D gives a beam, because Build()
// sets none.
constexpr double L = 4.0, P = 10.0, EI = 2.1e8 * 1e-4;

// Registers the shape plots in the shared hook table for one test and puts back the copy taken
// beforehand. The services hold addresses of the members, and Open() adds those of the test's job
// and state.
struct ShapeWindow : ::testing::Test {
  ShapeWindow() {
    ResetLoadResultSession();
    saved = AppPlotKindHooks();
    RegisterShapePlots2D();
    services.ui = &ui;
    services.settings = &settings;
    services.store = &store;
  }
  // Windows go first, while the settings, store and interface they were given still exist. The
  // loop ends when loadResult2D reads null, so it relies on a deleted window no longer being named
  // there.
  ~ShapeWindow() override {
    while (loadResult2D) delete loadResult2D.data();
    AppPlotKindHooks() = saved;
  }
  LoadResultWindow2D* Open(Job& job, ProgramState& state, bool closeOpen = true) {
    services.job = &job;
    services.state = &state;
    LoadResultWindow2D* w = OpenLoadResultWindow2D(services, closeOpen);
    if (w != nullptr) {
      w->resize(800, 600);
      w->show();
      // Showing and resizing post events whose handlers may post more, so several passes give the
      // first painting time to finish before a test reads the controls or the image.
      for (int k = 0; k < 5; ++k) QApplication::processEvents();
    }
    return w;
  }
  PlotKindHooks saved;
  QTemporaryDir dir;
  Settings settings;
  SettingsStore store{dir.filePath("quorv.ini")};
  RecordingUserInterface ui;
  LoadResultWindowServices services;
};

// A cantilever with a tip load of P in case 1 and 2 P in case 2.
struct SolvedCantilever {
  ReportRun2D run;
  // EXPECT rather than ASSERT, since a fatal assertion can't be used in a constructor.
  // CalculatedJob gets its own copy, separate from the edited job.
  explicit SolvedCantilever(const std::string& name) : run(Build(), name) {
    EXPECT_TRUE(run.Run());
    run.state.results.CalculatedJob = std::make_shared<Job>(run.job);
    run.state.PlotKind = 4;
  }
  // Cuts the path at its last dot to find the second file: shape_window_factor.out goes together
  // with shape_window_factor.qvp.
  ~SolvedCantilever() {
    std::remove(run.path.c_str());
    std::remove((run.path.substr(0, run.path.rfind('.')) + ".qvp").c_str());
  }
  // Both loads act downwards at node 2. Doubling the load in case 2 doubles the deflection and
  // halves the automatic factor, which is how a test can tell the cases apart.
  static Job Build() {
    FrameBuilder2D f(2);
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.NodalLoad(1, 2, 0.0, -P, 0.0);
    f.NodalLoad(2, 2, 0.0, -2 * P, 0.0);
    return f.Build();
  }
};

// The factor that draws the tip deflection at 5 % of the length, rounded to a whole number: 0.2 /
// 0.01016 = 19.69 gives 20 for P, and 9.84 gives 10 for 2 P.
double AutoFactor(double tipLoad) {
  return static_cast<double>(RoundHalfEven(0.05 * L / (tipLoad * L * L * L / (3 * EI))));
}

TEST_F(ShapeWindow, AutomaticFactorThenTheTypedOneUntilAnotherTab) {
  SolvedCantilever c("shape_window_factor.out");
  LoadResultWindow2D* w = Open(c.run.job, c.run.state);
  ASSERT_NE(w, nullptr);
  LoadResultWindowModel& m = w->Model();
  const double first = AutoFactor(P);
  EXPECT_EQ(m.Controls().Edit1, FormatFixed(first, 8, 3));
  EXPECT_EQ(w->Edit1()->text().toStdString(), FormatFixed(first, 8, 3));
  EXPECT_EQ(m.MagnificationBase, first);
  EXPECT_TRUE(m.AutoMagnificationDone);

  // The text stays "3" after the repaint instead of coming back as a formatted number, so painting
  // keeps the typed factor and doesn't put the automatic one over it.
  m.SetEdit1("3");
  w->requestRepaint();
  EXPECT_EQ(m.Controls().Edit1, "3");
  EXPECT_EQ(c.run.state.Display.DisplacementFactor, 3.0);
  // Text that is no number keeps the factor in use.
  m.SetEdit1("nan");
  w->requestRepaint();
  // "nan" is a sharp case: the C library's strtod would accept it, and a factor that isn't a
  // number would spoil whatever it multiplies.
  EXPECT_EQ(c.run.state.Display.DisplacementFactor, 3.0);

  // Tabs count from 0, so this is case 2. Its automatic factor, 10, replaces the 3 typed for case
  // 1.
  ASSERT_TRUE(w->SelectCaseTab(1));
  EXPECT_EQ(m.Controls().Edit1, FormatFixed(AutoFactor(2 * P), 8, 3));
}

TEST_F(ShapeWindow, AnimationStepsOverTheStaticPictureAndRestartAfterARepaint) {
  ScopedSettings scoped;
  FrameBuilder2D b = Beam2D(4, 10.0, 2.1e11, 1e-2, 8e-5, 7850.0, std::numbers::pi / 2);
  b.Fix(1);
  Job job = b.Build();
  job.StaticCalculation = false;
  EigenRun run;
  Solve2D(job, run);
  run.state.EigenModeCount2D = 2;
  const std::string file = ::testing::TempDir() + "shape_window_modes.out";
  WriteEigenfrequencyOutput(job, run.state, run.a, file);
  std::remove(file.c_str());
  run.state.results.CalculatedJob = std::make_shared<Job>(job);
  run.state.PlotKind = 4;
  run.state.AnimateEigenmodes = true;
  LoadResultWindow2D* w = Open(job, run.state);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Model().Animating());
  // From here the steps come only from the AnimationTick() calls below; a timer firing during
  // event handling would move the swing on by an uncounted step. The repaint then gives the still
  // picture to compare with.
  w->Timer1()->stop();
  w->requestRepaint();
  const QImage base = w->Image().copy();
  EXPECT_EQ(w->Model().Controls().Label1, Text(557));
  std::vector<QImage> ticks;
  for (int k = 0; k < 3; ++k) {
    w->AnimationTick();
    ticks.push_back(w->Image().copy());
  }
  // A step may only add olive to the still picture: an erased line or a blended edge would give a
  // differing pixel of another colour and fail.
  const QRgb olive = qRgb(0x80, 0x80, 0x00);
  for (const QImage& t : ticks) {
    int changed = 0;
    for (int y = 0; y < t.height(); y += 1)
      for (int x = 0; x < t.width(); x += 1)
        if (t.pixel(x, y) != base.pixel(x, y)) {
          ++changed;
          ASSERT_EQ(t.pixel(x, y), olive) << x << "," << y;
        }
    EXPECT_GT(changed, 20);
  }
  EXPECT_EQ(ticks[0], ticks[1]);  // +A held for two steps
  EXPECT_NE(ticks[1], ticks[2]);
  // A repaint starts the swing again at +A.
  w->requestRepaint();
  w->AnimationTick();
  EXPECT_EQ(w->Image(), ticks[0]);
}

TEST_F(ShapeWindow, AWindowOpenedBesideTheOpenOneLeavesItOpen) {
  SolvedCantilever c("shape_window_beside.out");
  LoadResultWindow2D* first = Open(c.run.job, c.run.state);
  ASSERT_NE(first, nullptr);
  // A QPointer turns null when its object is deleted, so it can tell whether the second opening
  // closed the first window.
  QPointer<LoadResultWindow2D> kept(first);
  LoadResultWindow2D* second = Open(c.run.job, c.run.state, false);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(kept);
  EXPECT_EQ(loadResult2D.data(), second);
  // loadResult2D names the second window by now, and the fixture's destructor works through that
  // pointer, so the first one is deleted here.
  delete kept.data();
}

// Two influence lines on a simple beam: the edited job keeps its one entered
// case, the calculation has three per line, and the window offers all six
// lines (normal force, shear force and moment of each) as tabs.
TEST_F(ShapeWindow, EveryInfluenceLineHasItsThreeTabs) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(10, 0);
  f.Beam(1, 2);
  f.Pin(1), f.Support(2, 1.1e28, 0.0, 1.1e28);
  Job job = f.Build();
  job.InfluenceLineCount = 2;
  // Influence lines are numbered from 1, so two of them take three entries and entry 0 stays
  // unused; LoadSystem below follows the same rule.
  job.InfluenceLines.resize(3);
  job.InfluenceLines.Beams[1] = job.InfluenceLines.Beams[2] = 1;
  job.InfluenceLines.Places[1] = 3.5;
  job.InfluenceLines.Places[2] = 6.0;
  job.LoadSystemCount = 1;
  job.LoadSystem.assign(2, {0.0, 0.0, 0.0});
  job.LoadSystem[1] = {0.0, 0.0, 1.0};
  ProgramState state;
  state.LogToProgressWindow = false;
  // The calculation works on a copy, so the edited job keeps its single case. That is asserted
  // before the window opens, so the six tabs can't come from the edited job's own count.
  auto calc = std::make_shared<Job>(job);
  ASSERT_TRUE(PrepareInfluenceLines(*calc, state.results, ui));
  CountSupportDofs2D(*calc);
  AllocNodeResultSets(*calc, state.results, ui);
  ASSERT_TRUE(BuildLoadVectors2D(*calc, state, ui, false));
  ASSERT_TRUE(SolveCoupledSystem2D(*calc, state, ui));
  state.results.CalculatedJob = calc;
  state.PlotKind = 5;
  ASSERT_EQ(job.BaseCaseCount, 1);
  LoadResultWindow2D* w = Open(job, state);
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabBar*>("TabSet1");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 6);
  const std::string components[] = {"N", Text(4028), "M"};
  for (int t = 0; t < 6; ++t)
    EXPECT_EQ(tabs->tabText(t).toStdString(),
              Text(1898) + FormatInt(t / 3 + 1) + "(" + components[t % 3] + ")");
}

// Samples every second pixel in both directions, about a quarter of the image, so the threshold of
// 200 in shot() stands for roughly 800 pixels that aren't white.
int DrawnPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

class NoErrorSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override {}
};

// The plots of the examples as a user sees them: each window opens on its
// example and draws something; with QUORV_GRAB_DIR set the pictures are saved
// there for looking at on a real display.
TEST_F(ShapeWindow, LookAtTheExamples) {
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  const auto shot = [&](LoadResultWindow2D* w, const std::string& name) {
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    EXPECT_GT(DrawnPixels(w->Image()), 200) << name;
    if (!dir.isEmpty())
      w->window()->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) +
                               ".png");
  };
  // Takes an example from its file through the input check and the calculation without a dialog. A
  // failed ASSERT leaves only this lambda.
  const auto solved = [&](const std::string& file, Job& job, ProgramState& state) {
    bool failed = false;
    ReadJob2D(file, job, state, ui, failed, ProgramWallMesher());
    ASSERT_FALSE(failed) << file;
    state.JobFileName = file;
    state.OutputFileName = ::testing::TempDir() + "shape_window_look.out";
    NoErrorSink sink;
    CheckInput2D(job, state, ui, sink);
    StartDialogFields fields = WindowlessStartOptions(job, state);
    EngineRunServices run(sink);
    run.Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    RunCalculation(job, state, ui, run, fields);
  };
  // The examples beside the tests, by their path as text.
  const auto example = [](const char* name) {
    return QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/") +
                           QString::fromUtf8(name))
        .toStdString();
  };
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    const std::string tag = std::to_string(language);
    {
      Job job;
      ProgramState state;
      solved(example("portal-frame.qvi"), job, state);
      state.PlotKind = 4;
      LoadResultWindow2D* w = Open(job, state);
      ASSERT_NE(w, nullptr);
      shot(w, "portal_" + tag);
      for (int k = 0; k < 4; ++k) w->Model().StepMagnification(true);
      w->requestRepaint();
      shot(w, "portal_stepped_" + tag);
      w->showMaximized();
      w->resize(1500, 1100);
      shot(w, "portal_large_" + tag);
      // job and state end with this block and the window was given their addresses, so it has to
      // go first.
      delete w;
    }
    {
      Job job;
      ProgramState state;
      solved(example("two-span-influence-lines.qvi"), job, state);
      state.PlotKind = 5;
      LoadResultWindow2D* w = Open(job, state);
      ASSERT_NE(w, nullptr);
      shot(w, "influence_" + tag);
      if (w->TabSet1()->count() > 2) w->SelectCaseTab(2);
      shot(w, "influence_moment_" + tag);
      if (w->TabSet1()->count() > 1) w->SelectCaseTab(1);
      w->resize(1500, 1100);
      shot(w, "influence_shear_large_" + tag);
      delete w;
    }
    {
      FrameBuilder2D b = Beam2D(10, 10.0, 2.1e11, 1e-2, 8e-5, 7850.0, std::numbers::pi / 2);
      b.Fix(1);
      Job job = b.Build();
      job.StaticCalculation = false;
      EigenRun run;
      Solve2D(job, run);
      run.state.EigenModeCount2D = 3;
      const std::string file = ::testing::TempDir() + "shape_window_look_modes.out";
      WriteEigenfrequencyOutput(job, run.state, run.a, file);
      run.state.results.CalculatedJob = std::make_shared<Job>(job);
      run.state.PlotKind = 4;
      run.state.AnimateEigenmodes = true;
      LoadResultWindow2D* w = Open(job, run.state);
      ASSERT_NE(w, nullptr);
      w->Timer1()->stop();
      w->requestRepaint();
      shot(w, "mode1_" + tag);
      // Of the 14 steps only k = 0 and k = 7 are checked and saved.
      for (int k = 0; k < 14; ++k) {
        w->AnimationTick();
        if (k % 7 == 0) shot(w, "mode1_tick" + std::to_string(k) + "_" + tag);
      }
      w->SelectCaseTab(1);
      w->resize(1500, 1100);
      shot(w, "mode2_large_" + tag);
      delete w;
    }
  }
}

}  // namespace
}  // namespace quorv::shape_plot_window_test
