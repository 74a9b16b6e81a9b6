// The options of the whole-frame result plots and the envelope case window
// on the offscreen platform: creation over the job's switches, the envelope
// box, Open with the plot window it owns, Close, and the range texts' OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "../../engine2d/report_run_2d.h"
#include "draw2d/recording_plot_target.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/frame_result_paint_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"

namespace quorv::result_options_window_test {
namespace {

// A three-case beam is calculated for each test, and the options window is opened over its
// results. Two service records share the same job, state and user interface: one serves the
// options window, whose openPlotWindow callback opens the plot window with the other. When the
// plot paints, a registered hook asks the options window for the chosen kind, and the drawing goes
// to a recording, so tests can count the texts drawn. The windows are found through global
// pointers, which the fixture clears up along with the hook and the report files.
class OptionsHost : public LoadResultWindowHost {
 public:
  bool ResultWindowOpen() const override { return !resultOptions2D.isNull(); }
  bool ResultOptionsOpen() const override { return !resultOptions2D.isNull(); }
};

// A recording that hands its records over when the paint drops it.
class KeptRecording : public RecordingPlotTarget {
 public:
  // The vector is held by reference and written on destruction, so it must outlive the target.
  KeptRecording(QSize size, std::vector<PlotRecord>& out) : RecordingPlotTarget(size), out_(out) {}
  // Assigning replaces the earlier records, so the vector holds the last finished paint only and
  // counts do not add up over repaints. The base class's records still exist while this body runs.
  ~KeptRecording() override { out_ = records; }

 private:
  std::vector<PlotRecord>& out_;
};

Job ThreeCaseBeam() {
  FrameBuilder2D f(3);
  f.Node(0, 0), f.Node(6, 0), f.Node(12, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(2, 1.1e28, 0.0, 1.1e28), f.Support(3, 1.1e28, 0.0, 1.1e28);
  // The load on beam 1 grows with the case number: 5, 10 and 15 for cases 1 to 3.
  for (int c = 1; c <= 3; ++c) f.DistributedLoad(c, 1, 5.0 * c, 5.0 * c, 270.0);
  return f.Build();
}

struct OptionsFixture : ::testing::Test {
  OptionsFixture() : run(ThreeCaseBeam(), "b08_options.out") {
    ResetLoadResultSession();
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // calculation is reported here without stopping the test.
    EXPECT_TRUE(run.Run());
    // This is a copy of the job as calculated; switches that a test changes in run.job afterwards
    // do not reach it.
    run.state.results.CalculatedJob = std::make_shared<Job>(run.job);
    run.state.PlotKind = PlotBeamForces;
    settings.SoundOnWarnings = false;
    plotServices.job = &run.job;
    plotServices.state = &run.state;
    plotServices.ui = &ui;
    plotServices.settings = &settings;
    plotServices.store = &store;
    plotServices.host = &host;
    // Replaces drawing on the screen image with a recording of the same size. The painted flag
    // tells a test that kept was meant to be filled at all.
    plotServices.screenTarget = [this](QImage& image) -> std::unique_ptr<PlotTarget> {
      painted = true;
      return std::make_unique<KeptRecording>(image.size(), kept);
    };
    services.job = &run.job;
    services.state = &run.state;
    services.ui = &ui;
    services.settings = &settings;
    services.store = &store;
    services.openPlotWindow = [this] {
      LoadResultWindow2D* w = OpenLoadResultWindow2D(plotServices);
      if (w != nullptr) w->resize(800, 600);
      return w;
    };
    services.setMainItemEnabled = [this](std::string_view name, bool on) {
      items[std::string(name)] = on;
    };
    // The kind is read each time the hook is called, not at registration, so a radio button
    // clicked later takes effect at the next paint.
    RegisterFrameResultPlot2D(
        [] {
          FrameResultChoice c;
          c.OptionsOpen = !resultOptions2D.isNull();
          if (resultOptions2D) c.Kind = resultOptions2D->ChosenKind();
          return c;
        },
        nullptr);
  }
  // Deleting one window may take another along, so each pointer is tested just before its own
  // delete. The plot hook is shared by the whole program and is cleared for the tests that follow.
  ~OptionsFixture() override {
    if (OmhulTotSetUp) delete OmhulTotSetUp.data();
    if (resultOptions2D) delete resultOptions2D.data();
    if (loadResult2D) delete loadResult2D.data();
    AppPlotKindHooks().ResultPlot = nullptr;
    std::remove(run.path.c_str());
    // The second file has the report's name with another extension: a path ending in
    // b08_options.out gives b08_options.qvp.
    std::remove((run.path.substr(0, run.path.rfind('.')) + ".qvp").c_str());
  }
  // Handling one event can post the next, such as a deferred deletion or a repaint, so several
  // passes are made.
  void Settle() {
    for (int k = 0; k < 4; ++k) QApplication::processEvents();
  }

  ReportRun2D run;
  QTemporaryDir dir;
  Settings settings;
  SettingsStore store{dir.filePath("quorv.ini")};
  RecordingUserInterface ui;
  OptionsHost host;
  LoadResultWindowServices plotServices;
  ResultOptionsServices services;
  std::map<std::string, bool> items;
  std::vector<PlotRecord> kept;
  bool painted = false;
  std::size_t TextCount(const std::string& text) const {
    std::size_t n = 0;
    // Adds 1 for each text record equal to the whole string; a text that merely contains it does
    // not count.
    for (const PlotRecord& r : kept) n += r.kind == PlotRecord::Kind::Text && r.text == text;
    return n;
  }
};

TEST_F(OptionsFixture, CreationFollowsTheJobsSwitches) {
  // The first four columns are set in the job, the last four are what the window should then show.
  struct Row {
    bool stress, elastic, timber, reinforcement;
    bool unityEnabled, elasticEnabled, elasticHidden, reinforcementHidden;
  };
  // Read together, the rows say that both check kinds are enabled with the stress calculation,
  // that elastic stresses are hidden without their own switch or with the timber check, and that
  // reinforcement shows only with its own switch.
  const Row rows[] = {
      {false, true, false, false, false, false, false, true},
      {true, true, false, false, true, true, false, true},
      {true, false, false, false, true, true, true, true},
      {true, true, true, false, true, true, true, true},
      {true, true, false, true, true, true, true, false},
  };
  for (const Row& r : rows) {
    run.job.StressCalculation = r.stress;
    run.job.ElasticStressCheck = r.elastic;
    run.job.TimberCheckEC5 = r.timber;
    run.job.ReinforcementCalc = r.reinforcement;
    ResultOptionsWindow2D* w = OpenResultOptionsWindow2D(services);
    EXPECT_EQ(w->Radio(FrameResultKind::UnityChecks)->isEnabled(), r.unityEnabled);
    EXPECT_EQ(w->Radio(FrameResultKind::ElasticStresses)->isEnabled(), r.elasticEnabled);
    // isHidden reports explicit hiding of the button itself, whereas isVisible would also depend
    // on its parent windows being shown.
    EXPECT_EQ(w->Radio(FrameResultKind::ElasticStresses)->isHidden(), r.elasticHidden);
    EXPECT_EQ(w->Radio(FrameResultKind::Reinforcement)->isHidden(), r.reinforcementHidden);
  }
  ResultOptionsWindow2D* w = resultOptions2D.data();
  EXPECT_EQ(w->windowTitle().toStdString(), Text(1870));
  EXPECT_TRUE(w->Radio(FrameResultKind::Moments)->isChecked());
  EXPECT_EQ(w->ChosenKind(), FrameResultKind::Moments);
  EXPECT_TRUE(w->CheckBox1()->isEnabled());
  EXPECT_FALSE(w->BitBtn4()->isEnabled());
  EXPECT_FALSE(items["Totalequorvel1"]);
  EXPECT_FALSE(items["ToolButton12"]);
  EXPECT_FALSE(run.state.Display.EnvelopesChosen);
  // Without an earlier choice the envelope covers the three base cases, written as 1-3, and no
  // combinations, since the job has none.
  EXPECT_EQ(run.state.Display.EnvelopeBaseCases, (TBereik{1, 2, 3}));
  EXPECT_TRUE(run.state.Display.EnvelopeCombinations.empty());
  EXPECT_EQ(AppLoadResultSession().EnvelopeBaseCaseRangeText, "1-3");
  EXPECT_EQ(AppLoadResultSession().EnvelopeCombinationRangeText, "");

  // One base case: no envelopes to choose; a click on a kind enables them.
  delete resultOptions2D.data();
  // The old window is deleted first and a new one opened, because the case count is looked at on
  // creation.
  run.job.BaseCaseCount = 1;
  w = OpenResultOptionsWindow2D(services);
  EXPECT_FALSE(w->CheckBox1()->isEnabled());
  EXPECT_EQ(AppLoadResultSession().EnvelopeBaseCaseRangeText, "1");
  w->Radio(FrameResultKind::ShearForces)->click();
  EXPECT_TRUE(w->CheckBox1()->isEnabled());
}

TEST_F(OptionsFixture, OpenOwnsThePlotWindowAndCloseTakesItAlong) {
  // Goes through the command instead of opening the window directly, as the command also sets the
  // plot kind and the display flag checked below.
  WholeFrameCommand2D(services);
  ResultOptionsWindow2D* w = resultOptions2D.data();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(run.state.PlotKind, PlotBeamForces);
  EXPECT_TRUE(run.state.Display.ResultPlot2D);
  w->BitBtn1()->click();
  Settle();
  ASSERT_NE(loadResult2D.data(), nullptr);
  EXPECT_EQ(w->OwnedPlotWindow(), loadResult2D.data());
  // Stops here if nothing was painted, as kept would then hold no records to judge.
  ASSERT_TRUE(painted);
  // The plot window draws the moments of the calculated job.
  EXPECT_EQ(TextCount(Text(2029)), 1u);
  EXPECT_EQ(loadResult2D->windowTitle().toStdString(), Text(2028));

  // Support reactions: the next Open draws them.
  w->Radio(FrameResultKind::SupportReactions)->click();
  EXPECT_TRUE(run.state.Display.SupportReactionsChosen);
  // The click on the kind only records the choice; pressing Open again makes the plot that shows
  // it.
  w->BitBtn1()->click();
  Settle();
  EXPECT_EQ(TextCount(Text(4443)), 1u);

  // Envelopes with reinforcement: a plot-side override, the job untouched.
  run.job.StressCalculation = false;
  // setChecked does not emit the clicked signal, unlike the click used for the support reactions;
  // the envelope box after it is really clicked.
  w->Radio(FrameResultKind::Reinforcement)->setChecked(true);
  w->CheckBox1()->click();
  EXPECT_TRUE(run.state.Display.EnvelopesChosen);
  EXPECT_TRUE(w->BitBtn4()->isEnabled());
  EXPECT_TRUE(w->StressCalculationOverride());
  EXPECT_FALSE(run.job.StressCalculation);
  w->LoadCases();
  ASSERT_NE(OmhulTotSetUp.data(), nullptr);

  w->CloseButton();
  // The windows may be deleted through posted events, so the pointers are read only after these
  // passes.
  Settle();
  EXPECT_TRUE(resultOptions2D.isNull());
  EXPECT_TRUE(loadResult2D.isNull());
  EXPECT_TRUE(OmhulTotSetUp.isNull());
  EXPECT_TRUE(items["Totalequorvel1"]);
  EXPECT_TRUE(items["perStaaf1"]);
  EXPECT_TRUE(items["Combinatiestaaf1"]);
  EXPECT_FALSE(run.state.Display.SupportReactionsChosen);
  EXPECT_TRUE(run.state.Display.EnvelopesChosen);  // kept
  EXPECT_FALSE(run.job.StressCalculation);
}

TEST_F(OptionsFixture, EnvelopeCasesOkStoresOrRefuses) {
  // The earthquake adds a case of its own, so the three base cases become the range 1-4 in the
  // edit field.
  run.job.Earthquake.SwitchedOn = true;
  ResultOptionsWindow2D* w = OpenResultOptionsWindow2D(services);
  w->CheckBox1()->setChecked(true);
  w->ChooseEnvelopes();
  Settle();
  w->LoadCases();
  TOmhulTotSetUp* setup = OmhulTotSetUp.data();
  ASSERT_NE(setup, nullptr);
  // All cases, the earthquake case counted; no combinations to choose.
  EXPECT_EQ(setup->Edit2()->text().toStdString(), "1-4");
  EXPECT_FALSE(setup->Edit1()->isEnabled());
  EXPECT_FALSE(setup->Label4()->isEnabled());

  // A refused text: a message, the window stays, the lists stay.
  setup->Edit2()->setText("2,,3");
  // The empty item between the two commas makes the text invalid. The stored list is still the 1,
  // 2, 3 from creation, not the 1-4 that the field showed.
  EXPECT_FALSE(setup->AcceptEnvelopeRanges());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 1418);
  EXPECT_EQ(OmhulTotSetUp.data(), setup);
  EXPECT_EQ(run.state.Display.EnvelopeBaseCases, (TBereik{1, 2, 3}));

  // The same window is used again, which works only because the refusal left it open.
  setup->Edit2()->setText("3,1");
  EXPECT_TRUE(setup->AcceptEnvelopeRanges());
  Settle();
  EXPECT_TRUE(OmhulTotSetUp.isNull());
  EXPECT_EQ(run.state.Display.EnvelopeBaseCases, (TBereik{3, 1}));
  EXPECT_EQ(AppLoadResultSession().EnvelopeBaseCaseRangeText, "3,1");
  // The plot was opened again, as envelopes with their title.
  ASSERT_NE(loadResult2D.data(), nullptr);
  ASSERT_TRUE(painted);
  // The title ends with the range as typed, 3,1, and has to be drawn exactly once as a single
  // text.
  EXPECT_EQ(TextCount(Text(4591) + "3,1"), 1u);
}

TEST_F(OptionsFixture, UnstableNonLinearJobIsRefused) {
  run.job.GeomNonLinear = true;
  run.state.StructureUnstable = true;
  // Both conditions are set before the command runs; it then gives message 298 and opens no
  // options window.
  WholeFrameCommand2D(services);
  EXPECT_TRUE(resultOptions2D.isNull());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 298);
}

}  // namespace
}  // namespace quorv::result_options_window_test
