// The mode-count windows: the count checks, closing with and without a
// run, the window's own copy of the job, the menu items of the run.
#include "dynamics/ui/mode_count_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>

#include "engine2d/frame_generators.h"
#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "runcontrol/run_sequence.h"

namespace quorv::mode_count_window_test {
namespace {

// The services base takes a sink by reference, so one has to exist. Its messages are dropped
// because the tests judge a run by ui_, the recorded lists and the output file.
class NoSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override {}
};

// The services of a window road: the mode-count window opens from the
// eigenfrequency services; menu items and the shown file are recorded.
class WindowServices : public EngineRunServices {
 public:
  WindowServices(ErrorMessageSink& sink, QMdiArea* area) : EngineRunServices(sink), area_(area) {
    // The handler captures this, so it records into the list of the object it was built in; a
    // copied services object would still write to the original's list. The 2D and the 3D stages
    // share it, and both therefore add to the same shown list.
    const auto show = [this](Job&, ProgramState&, UserInterface&, const std::string& file) {
      shown.push_back(file);
    };
    Stages2D.ShowOutputFile = show;
    Stages3D.ShowOutputFile = show;
  }
  // Opening the window is the whole step here. It returns true at once, so the road ends as
  // Completed while the count is still to be entered and nothing has been computed yet.
  bool PrepareEigenfrequencies2D(Job& job, ProgramState& state, UserInterface& ui) override {
    OpenModeCountWindow(area_, job, state, ui, EigenSteps(false));
    return true;
  }
  bool RunEigenfrequencies3D(Job& job, ProgramState& state, UserInterface& ui) override {
    OpenModeCountWindow(area_, job, state, ui, EigenSteps(true));
    return true;
  }
  void EnableMenuItem(int item) override { enabled.push_back(item); }
  void DisableMenuItem(int item) override { disabled.push_back(item); }

  std::vector<int> enabled, disabled;
  std::vector<std::string> shown;

 private:
  QMdiArea* area_;
};

// Each test sends a job through Road, which leaves a mode-count window open, then works that
// window directly and compares what ui_, services_, state_ and the output file hold afterwards.
// The window is reached through modeCount2D or modeCount3D, which are not members of the fixture.
class ModeCountWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
    state_.OutputFileName = (dir_.path() + "/job.out").toStdString();
    area_.resize(1000, 700);
    area_.show();
  }
  void TearDown() override {
    // A test may end with its window still open. The window was opened with the fixture's area,
    // state and services, so it is deleted here while they still exist. Deleting a null pointer
    // does nothing, which covers a window that has already closed.
    for (ModeCountWindow* w : {static_cast<ModeCountWindow*>(modeCount2D.data()),
                               static_cast<ModeCountWindow*>(modeCount3D.data())})
      delete w;
    QApplication::processEvents();
  }
  // A file that cannot be opened reads as empty, so a search in it finds nothing, just as in a
  // file without results.
  std::string Output() const {
    QFile f(QString::fromStdString(state_.OutputFileName));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  // Runs the calculation road as the start dialog's OK does.
  RunResult Road(Job& job) {
    StartDialogFields fields = PrepareStartDialog(job, state_);
    return RunCalculation(job, state_, ui_, services_, fields);
  }

  ScopedSettings settings_;
  QTemporaryDir dir_;
  QMdiArea area_;
  ProgramState state_;
  RecordingUserInterface ui_;
  NoSink sink_;
  // Declared last because it is built from sink_ and the address of area_. Members are destroyed
  // in reverse order, so it also goes before both of them.
  WindowServices services_{sink_, &area_};
};

// A cantilever of two elements, E = 2.1e8 kN/m2, 7850 kg/m3.
Job Cantilever2D() {
  FrameBuilder2D b;
  // The nodes lie at x = 0, 2 and 4. Node 1 is fixed below, which leaves nodes 2 and 3 to move.
  for (int n = 0; n <= 2; ++n) b.Node(2.0 * n, 0.0);
  TSection2D s;
  s.Density = 7850.0;
  b.Beam(1, 2, s);
  b.Beam(2, 3, s);
  b.Fix(1);
  Job job = b.Build();
  job.StaticCalculation = false;
  job.SelfWeight = false;
  return job;
}

// One beam of length 3, fixed at node 1. It is added without a section, so its density and
// Prop3Polar value are written into property row 0 of the job once Build has made it.
Job Cantilever3D() {
  FrameBuilder3D b;
  b.Node(0, 0, 0);
  b.Node(3, 0, 0);
  b.Beam(1, 2);
  b.Fix(1);
  Job job = b.Build();
  job.StaticCalculation3D = false;
  job.SelfWeight = false;
  job.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
  job.BeamProps.PropertyRows[0][Prop3Polar] = 1e-4;
  return job;
}

TEST_F(ModeCountWindowTest, TheWindowShowsItsTextsAndTheMaximum) {
  Job job = Cantilever2D();
  job.LumpedMassMatrix = true;
  ASSERT_EQ(Road(job).End, RunEnd::Completed);
  ASSERT_TRUE(modeCount2D);
  EXPECT_EQ(modeCount2D->windowTitle().toStdString(), Text(1618));
  EXPECT_EQ(modeCount2D->Label1->text().toStdString(), Text(1618));
  // The field opens at 10 although this job allows 4. The limit is shown beside it, and a count is
  // tested when the computation is asked for, not when the window opens.
  EXPECT_EQ(modeCount2D->Edit1->text(), QStringLiteral("  10"));
  // Lumped: the four free translations of nodes 2 and 3.
  EXPECT_EQ(modeCount2D->Label2->text(), QStringLiteral(" <= 4"));
  EXPECT_EQ(modeCount2D->Label2->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(modeCount2D->BitBtn2->text().toStdString(), Text(383));
  EXPECT_EQ(modeCount2D->BitBtn3->text().toStdString(), Text(363));
  // The road enabled the eigenfrequency items before the window computes.
  EXPECT_EQ(services_.enabled, (std::vector<int>{114, 116}));
}

// The same refused count has two outcomes: the 2D window stays and leaves the menu items alone,
// the 3D window closes and disables them. 99 is over the maximum and gives text 1620; 0 and a text
// without a number both give 1621.
TEST_F(ModeCountWindowTest, The2DWindowStaysOpenAfterACountOutOfRangeAndThe3DOneCloses) {
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    for (const char* text : {"99", "0", "x"}) {
      // Assigned in place, so the object the services and windows refer to stays the same while
      // the messages of the previous round are gone.
      ui_ = RecordingUserInterface();
      Job job = threeD ? Cantilever3D() : Cantilever2D();
      ASSERT_EQ(Road(job).End, RunEnd::Completed);
      // (The window of the last round closed as this one opened.)
      services_.disabled.clear();
      ModeCountWindow* w = threeD ? static_cast<ModeCountWindow*>(modeCount3D.data())
                                  : static_cast<ModeCountWindow*>(modeCount2D.data());
      ASSERT_NE(w, nullptr);
      w->Edit1->setText(QString::fromLatin1(text));
      w->ComputeEigenmodes();
      EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{std::string(text) == "99" ? 1620 : 1621});
      // The pointer is read after the events have run, because a closing window goes away through
      // the event loop. In the 3D rounds w must not be used from here on.
      QApplication::processEvents();
      EXPECT_EQ(threeD ? modeCount3D.isNull() : modeCount2D.isNull(), threeD) << text;
      // A window closed without a run takes the eigenfrequency items back.
      EXPECT_EQ(services_.disabled, threeD ? (std::vector<int>{114, 116}) : std::vector<int>{});
      // The tests take the absence of text 556 from the output file as the sign that no modes were
      // computed.
      EXPECT_EQ(Output().find(Text(556)), std::string::npos);
    }
  }
}

TEST_F(ModeCountWindowTest, OkComputesTheWindowsOwnCopyAndSetsTheMenus) {
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    services_.enabled.clear();
    services_.disabled.clear();
    services_.shown.clear();
    Job job = threeD ? Cantilever3D() : Cantilever2D();
    ASSERT_EQ(Road(job).End, RunEnd::Completed);
    ASSERT_NE(state_.results.CalculatedJob, nullptr);
    // Edits made while the window is open do not enter the run.
    job.BeamProps.PropertyRows[0][0] *= 100.0;
    // Both the caller's job and the one kept in the results are changed. A window that read either
    // of them would compute with a property 100 times too large and miss the comparison with the
    // unedited job below.
    state_.results.CalculatedJob->BeamProps.PropertyRows[0][0] *= 100.0;
    ModeCountWindow* w = threeD ? static_cast<ModeCountWindow*>(modeCount3D.data())
                                : static_cast<ModeCountWindow*>(modeCount2D.data());
    ASSERT_NE(w, nullptr);
    Job expectedJob = threeD ? Cantilever3D() : Cantilever2D();
    w->Edit1->setText(QStringLiteral(" 3"));
    w->ComputeEigenmodes();
    QApplication::processEvents();
    EXPECT_TRUE(threeD ? modeCount3D.isNull() : modeCount2D.isNull());
    EXPECT_TRUE(ui_.TextNumbers().empty()) << testing::PrintToString(ui_.TextNumbers());
    EXPECT_EQ(threeD ? state_.EigenModeCount3D : state_.EigenModeCount2D, 3);
    EXPECT_EQ(services_.shown, std::vector<std::string>{state_.OutputFileName});
    EXPECT_EQ(services_.disabled, (std::vector<int>{100, 118, 104, 108, 110}));
    // Items 114 and 116 come from the road, before the window opened; 102 is added by the run
    // itself. The order in the list is the order of the calls.
    EXPECT_EQ(services_.enabled, (std::vector<int>{114, 116, 102}));

    // The same count on the unedited job, computed at once.
    const std::vector<double> kept = state_.results.DynWork;
    // The comparison run gets its own state and output file, so that it cannot overwrite the
    // results or the file of the run under test.
    ProgramState direct;
    direct.OutputFileName = (dir_.path() + "/direct.out").toStdString();
    RecordingUserInterface quiet;
    EXPECT_TRUE(threeD ? RunEigenfrequenciesAtOnce3D(expectedJob, direct, quiet, {})
                       : RunEigenfrequenciesAtOnce2D(expectedJob, direct, quiet, {}));
    ASSERT_EQ(kept.size(), direct.results.DynWork.size());
    // One absolute bound holds for the whole list, scaled by its first entry. With an empty list
    // the loop does not run, so kept[0] is not read.
    for (std::size_t k = 0; k < kept.size(); ++k)
      EXPECT_NEAR(kept[k], direct.results.DynWork[k], 1e-12 * std::abs(kept[0])) << k;
  }
}

TEST_F(ModeCountWindowTest, CancelComputesNothingAndTakesTheItemsBack) {
  Job job = Cantilever2D();
  ASSERT_EQ(Road(job).End, RunEnd::Completed);
  ASSERT_TRUE(modeCount2D);
  // Cancel is called with the field untouched at its opening value, so the count checks play no
  // part in what follows.
  modeCount2D->CancelAndClose();
  QApplication::processEvents();
  EXPECT_TRUE(modeCount2D.isNull());
  EXPECT_EQ(services_.disabled, (std::vector<int>{114, 116}));
  EXPECT_TRUE(services_.shown.empty());
  EXPECT_EQ(Output().find(Text(556)), std::string::npos);
}

}  // namespace
}  // namespace quorv::mode_count_window_test
