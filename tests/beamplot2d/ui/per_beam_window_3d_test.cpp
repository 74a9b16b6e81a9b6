// The per-beam window on a calculated 3D job (offscreen): the kind tabs of
// the job's switches, the page each tab draws, the refusals of the kind
// tabs, and the links to the 3D window through a recording link: its panel
// at activation, its radio buttons, its case tabs, its beam mark and its
// closing; the help topics of the pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "beamplot2d/per_beam_window_logic.h"
#include "beamplot2d/ui/per_beam_link_3d.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "beamplot2d/ui/print_choice_dialog.h"
#include "diagrams/combination_beam_3d.h"
#include "draw2d/recording_plot_target.h"
#include "draw2d/ui/printer_plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv::per_beam_window_3d_test {
namespace {

constexpr double Free = 1.1e28;

// Two spans of 8 m along X, continuous over the middle support, 10 kN/m
// along local z in base case 1 and 5 kN/m in base case 2; one combination.
Job TwoSpans() {
  FrameBuilder3D f(2);
  f.Node(0, 0, 0);
  f.Node(8, 0, 0);
  f.Node(16, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Support(1, {0.0, 0.0, 0.0, 0.0, Free, Free});
  f.Support(2, {Free, 0.0, 0.0, Free, Free, Free});
  f.Support(3, {Free, 0.0, 0.0, Free, Free, Free});
  Job& job = f.job();
  job.UnitSystem = {true, 1};
  for (std::size_t b = 0; b < 2; ++b) {
    job.DistLoads3D.LoadZ[0][b] = {10.0, 10.0};
    job.DistLoads3D.LoadZ[1][b] = {5.0, 5.0};
  }
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  return f.Build();
}

class RecordingView3D : public View3DLink {
 public:
  bool open = true;
  std::vector<std::string> calls;
  bool IsOpen() const override { return open; }
  void Close() override { calls.push_back("Close"); }
  void RepaintMarkBeam(int beamIndex) override {
    calls.push_back("RepaintMarkBeam " + std::to_string(beamIndex));
  }
  void SelectCaseTab(int tabIndex) override {
    calls.push_back("SelectCaseTab " + std::to_string(tabIndex));
  }
  void SetPanelVisible(std::string_view name, bool visible) override {
    calls.push_back("SetPanelVisible " + std::string(name) + (visible ? " on" : " off"));
  }
  void PressButton(std::string_view name) override { calls.push_back("PressButton " + std::string(name)); }
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

// A screen target that leaves what it recorded behind when the paint ends.
class KeptRecording : public RecordingPlotTarget {
 public:
  KeptRecording(QSize size, std::vector<PlotRecord>& kept) : RecordingPlotTarget(size), kept_(kept) {}
  ~KeptRecording() override { kept_ = records; }

 private:
  std::vector<PlotRecord>& kept_;
};

struct PerBeamWindow3DFixture : ::testing::Test {
  explicit PerBeamWindow3DFixture(Job calculated = TwoSpans()) {
    AppWindowCommandFlags() = {};
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    settings.NumericPlusGraphic = false;
    settings.PlotFontFixed = false;
    settings.ScientificFormat = false;
    job = std::move(calculated);
    state.LogToProgressWindow = false;
    state.JobFileName = dir.filePath("TwoSpans.q3i").toStdString();
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string out = dir.filePath("TwoSpans.q3u").toStdString();
    std::ofstream(out, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    Calculate3D(job, state, ui, out, err, false, true, stages);
    EXPECT_FALSE(err);
    // As the run sequence leaves it: the calculation's copy of the job.
    state.results.CalculatedJob = std::make_shared<Job>(job);
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view3D = &view;
    services.forceChoiceOpen = [this] { return forceChoiceOpen; };
    services.screenTarget = [this](QImage& image) -> std::unique_ptr<PlotTarget> {
      return std::make_unique<KeptRecording>(image.size(), shown);
    };
  }
  ~PerBeamWindow3DFixture() override {
    if (perBeamPlot) delete perBeamPlot.data();
  }
  Job& Calculated() { return *state.results.CalculatedJob; }
  PerBeamPlotWindow* Open() {
    PerBeamPlotWindow* w = OpenPerBeamWindow2D(services);
    if (w != nullptr) {
      w->resize(1000, 700);
      w->FormActivate();
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
    }
    return w;
  }
  bool Drew(const std::string& text) const {
    for (const PlotRecord& r : shown)
      if (r.kind == PlotRecord::Kind::Text && r.text == text) return true;
    return false;
  }
  bool Warned(int textNo) const {
    for (const auto& e : ui.events)
      if (e.textNo == textNo) return true;
    return false;
  }

  QTemporaryDir dir;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  Settings settings;
  RecordingView3D view;
  bool forceChoiceOpen = false;
  PerBeamWindowServices services;
  // What the last screen paint drew.
  std::vector<PlotRecord> shown;
};

std::vector<std::string> TabTexts(const QTabBar* tabs) {
  std::vector<std::string> texts;
  for (int i = 0; i < tabs->count(); ++i) texts.push_back(tabs->tabText(i).toStdString());
  return texts;
}

TEST(PerBeamKinds3D, KindTabsAndTheirPages) {
  Job job;
  job.FrameMode = FrameMode3D;
  const std::vector<std::string> moments{Text(1852), Text(1853)};
  using P = PerBeamPage3D;
  struct Row {
    const char* name;
    bool stresses, elastic, reinforcement;
    std::vector<std::string> tabs;
    std::array<P, 4> pages;
  };
  const Row rows[] = {
      {"stresses with the elastic check", true, true, false,
       {Text(1852), Text(1853), Text(766), Text(1835)},
       {P::ForcesAndMoments, P::ForcesAndMoments, P::Stresses, P::UnityCheck}},
      {"stresses, another check", true, false, false,
       {Text(1852), Text(1853), Text(1835)},
       {P::ForcesAndMoments, P::ForcesAndMoments, P::UnityCheck, P::None}},
      {"reinforcement data, whatever the stresses", true, true, true,
       {Text(1852), Text(1853), Text(2067), Text(4887)},
       {P::ForcesAndMoments, P::ForcesAndMoments, P::Reinforcement, P::Reinforcement}},
      {"nothing but the forces", false, true, false, moments,
       {P::ForcesAndMoments, P::ForcesAndMoments, P::None, P::None}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    job.StressCalculation3D = r.stresses;
    job.ElasticStressCheck = r.elastic;
    job.ReinforcementData3D = r.reinforcement;
    const KindTabs2D tabs = PerBeamKindTabs3D(job);
    EXPECT_EQ(tabs.Texts, r.tabs);
    EXPECT_EQ(tabs.Hint, 2188);
    for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(ChoosePerBeamPage3D(job, tab), r.pages[tab]) << tab;
  }
}

TEST_F(PerBeamWindow3DFixture, OpensOnTheMomentsPageAndShowsTheForcesOnTabOne) {
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TabTexts(w->TabSet2()), (std::vector<std::string>{Text(1852), Text(1853)}));
  EXPECT_EQ(w->TabSet2()->toolTip().toStdString(), Text(2188));
  EXPECT_TRUE(view.Called("SetPanelVisible Panel2 on"));
  // Two equal spans of 8 m under 10 kN/m: -qL^2/8 = -80 over the middle
  // support, 9qL^2/128 = 45 in the span.
  EXPECT_TRUE(Drew("   -80.000"));
  EXPECT_TRUE(Drew("    45.000"));
  EXPECT_TRUE(Drew("** MOMENTS Y (bending)     [kN.m]  **"));
  w->SelectKindTab(1);
  EXPECT_TRUE(Drew("** NORMAL FORCE    [kN]  **"));
  // Shear 3qL/8 = 30 at the end support, -5qL/8 = -50 at the middle one.
  EXPECT_TRUE(Drew("    30.000"));
  EXPECT_TRUE(Drew("   -50.000"));
  // Base case 2 is half the load.
  w->SelectCaseTab(1);
  EXPECT_TRUE(Drew("    15.000"));
  EXPECT_TRUE(Drew("   -25.000"));
  // The combination 1.35 x 10 + 1.5 x 5 = 21 kN/m: 63 and -105.
  w->RadioButton2()->setChecked(true);
  w->ShowCombinations();
  EXPECT_TRUE(Drew("    63.000"));
  EXPECT_TRUE(Drew("  -105.000"));
  EXPECT_TRUE(view.Called("PressButton RadioButton2"));
  w->RadioButton1()->setChecked(true);
  w->ShowBaseCases();
  EXPECT_TRUE(view.Called("PressButton RadioButton1"));
  EXPECT_FALSE(Warned(4466));
}

TEST_F(PerBeamWindow3DFixture, CaseTabsFollowTheThreeDWindowWhileAsked) {
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  view.calls.clear();
  w->SelectCaseTab(1);
  EXPECT_TRUE(view.Called("SelectCaseTab 1"));
  view.calls.clear();
  w->FollowTabs3D = false;
  w->SelectCaseTab(0);
  EXPECT_FALSE(view.Called("SelectCaseTab 0"));
}

// A result click of the 3D window through the program's link: the window is
// made, then case tab, kind tab 0 with its click, beam, kind tab and the
// beam change, as the user would choose them; without an envelope window
// installed the envelope stays closed.
TEST_F(PerBeamWindow3DFixture, TheThreeDWindowsClickChoosesThroughTheLink) {
  const std::shared_ptr<PerBeamLink3D> link = MakePerBeamLink3D(services);
  constexpr PerBeamWindow3D perBeam = PerBeamWindow3D::PerBeam;
  EXPECT_FALSE(link->IsOpen(perBeam));
  link->Create(PerBeamWindow3D::Envelope);
  EXPECT_FALSE(link->IsOpen(PerBeamWindow3D::Envelope));
  EXPECT_TRUE(perBeamPlot.isNull());
  link->Create(perBeam);
  ASSERT_TRUE(link->IsOpen(perBeam));
  perBeamPlot->resize(1000, 700);
  link->SetCaseTab(perBeam, 1);
  link->SetKindTab(perBeam, 0);
  link->KindTabClick(perBeam);
  link->SetBeam(perBeam, 1);
  link->SetKindTab(perBeam, 1);
  view.calls.clear();
  link->BeamChange(perBeam);
  for (int k = 0; k < 3; ++k) QApplication::processEvents();
  ASSERT_TRUE(perBeamPlot);
  EXPECT_EQ(perBeamPlot->TabSet1()->currentIndex(), 1);
  EXPECT_EQ(perBeamPlot->TabSet2()->currentIndex(), 1);
  EXPECT_EQ(perBeamPlot->BeamNo, 2);
  EXPECT_TRUE(view.Called("RepaintMarkBeam 1"));
  // Base case 2 on the second span: the shear of 5 kN/m over 8 m is
  // 5qL/8 = 25 at the middle support and 3qL/8 = 15 at the far end.
  EXPECT_TRUE(Drew("    25.000") || Drew("   -25.000"));
  EXPECT_TRUE(Drew("    15.000") || Drew("   -15.000"));
  // A beam past the box is typed, and the window takes its last beam.
  link->SetBeam(perBeam, 40);
  link->BeamChange(perBeam);
  EXPECT_EQ(perBeamPlot->BeamNo, 2);
  link->Close(perBeam);
  QApplication::processEvents();
  EXPECT_FALSE(link->IsOpen(perBeam));
}

// The envelope window as the program installs it, recording what the 3D
// window's link asks of it.
class RecordingEnvelopeLink : public EnvelopeWindowLink {
 public:
  bool open = false;
  std::vector<std::string> calls;
  EnvelopePick2D pick;
  void OpenOnBeam(const EnvelopePick2D& p, UserInterface&) override {
    open = true;
    pick = p;
    calls.push_back("OpenOnBeam " + std::to_string(p.Beam));
  }
  bool IsOpen() const override { return open; }
  void ShowBeam(int beam) override { calls.push_back("ShowBeam " + std::to_string(beam)); }
  void BeamChange() override { calls.push_back("BeamChange"); }
  void Close() override {
    open = false;
    calls.push_back("Close");
  }
  void SelectKindTab(int tab) override { calls.push_back("SelectKindTab " + std::to_string(tab)); }
};

// With envelopes chosen the result click reaches the envelope window: made
// on the envelope cases of the shown kind, then its beam and kind tab.
TEST_F(PerBeamWindow3DFixture, TheThreeDWindowsClickReachesTheEnvelopeWindow) {
  RecordingEnvelopeLink envelope;
  InstallEnvelopeWindowLink(&envelope);
  state.Display.EnvelopeBaseCases = {1, 2};
  state.Work.ShowBaseCases = true;
  const std::shared_ptr<PerBeamLink3D> link = MakePerBeamLink3D(services);
  constexpr PerBeamWindow3D w = PerBeamWindow3D::Envelope;
  EXPECT_FALSE(link->IsOpen(w));
  link->Create(w);
  ASSERT_TRUE(link->IsOpen(w));
  EXPECT_EQ(envelope.pick.Cases, (std::vector<std::int32_t>{1, 2}));
  EXPECT_FALSE(envelope.pick.Combinations);
  EXPECT_EQ(envelope.pick.Kind, KindMeaning2D::Keep);
  // An open window is not made again.
  link->Create(w);
  link->SetBeam(w, 1);
  link->SetKindTab(w, 0);
  link->KindTabClick(w);
  link->SetKindTab(w, 2);
  link->BeamChange(w);
  // Without a beam the change runs on the beam the box holds.
  link->BeamChange(w);
  link->Close(w);
  InstallEnvelopeWindowLink(nullptr);
  EXPECT_EQ(envelope.calls, (std::vector<std::string>{"OpenOnBeam 0", "SelectKindTab 0", "SelectKindTab 2",
                                                      "ShowBeam 1", "BeamChange", "Close"}));
  EXPECT_FALSE(link->IsOpen(w));
  EXPECT_TRUE(perBeamPlot.isNull());
}

TEST_F(PerBeamWindow3DFixture, ABeamChangeMarksTheBeamUnlessPrinting) {
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  view.calls.clear();
  w->SetBeamText("2");
  EXPECT_EQ(w->BeamNo, 2);
  EXPECT_TRUE(view.Called("RepaintMarkBeam 1"));
  view.calls.clear();
  w->PrintingPlot = true;
  w->SetBeamText("1");
  w->PrintingPlot = false;
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(PerBeamWindow3DFixture, KindTabRefusalsAndHelpTopics) {
  Calculated().StressCalculation3D = true;
  Calculated().ElasticStressCheck = true;
  Calculated().Earthquake.SwitchedOn = true;
  Calculated().Earthquake.EarthquakeCaseNo = 2;
  state.PlotKind = PlotBeamLoads;
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->TabSet2()->count(), 4);
  EXPECT_EQ(w->HelpContext(), 3440);
  w->SelectKindTab(2);
  EXPECT_EQ(w->HelpContext(), 4100);
  // On kind tab 2 the earthquake case may be shown.
  w->SelectCaseTab(1);
  EXPECT_EQ(w->TabSet1()->currentIndex(), 1);
  EXPECT_FALSE(Warned(4838));
  // Elsewhere it is reserved for the load plots: the case tab goes one back.
  w->SelectKindTab(0);
  EXPECT_TRUE(Warned(4838));
  EXPECT_EQ(w->TabSet1()->currentIndex(), 0);

  // With reinforcement data kind tab 2 paints at once.
  Calculated().Earthquake.SwitchedOn = false;
  Calculated().ReinforcementData3D = true;
  const int paints = w->PaintCount();
  w->SelectKindTab(2);
  EXPECT_EQ(w->PaintCount(), paints + 1);
}

TEST_F(PerBeamWindow3DFixture, ClosingTakesTheThreeDWindowAlongUnlessTheForceChoiceIsOpen) {
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  state.Display.ResultPlot3D = true;
  forceChoiceOpen = true;
  w->close();
  EXPECT_FALSE(view.Called("Close"));
  EXPECT_FALSE(state.Display.ResultPlot3D);
  QApplication::processEvents();
  w = Open();
  ASSERT_NE(w, nullptr);
  forceChoiceOpen = false;
  w->close();
  EXPECT_TRUE(view.Called("Close"));
}

TEST_F(PerBeamWindow3DFixture, ACombinationOpensTheBeamLoadPlotOnlyWithoutTheThreeDWindows) {
  settings.NumericPlusGraphic = true;
  state.CalcReportInEditor = true;
  int plots = 0;
  services.plotBeamLoads = [&plots] { ++plots; };
  struct Row {
    bool view3D, forceChoice;
    int plots;
  };
  for (const Row& r : {Row{true, false, 0}, Row{false, true, 0}, Row{false, false, 1}}) {
    view.open = r.view3D;
    forceChoiceOpen = r.forceChoice;
    plots = 0;
    PerBeamPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->RadioButton2()->setChecked(true);
    w->ShowCombinations();
    EXPECT_EQ(plots, r.plots) << r.view3D << r.forceChoice;
    delete w;
  }
}

// In combination mode the window draws the typed chain of the 3D job on
// every kind tab, and prints it once, leaving the 3D window open.
TEST_F(PerBeamWindow3DFixture, CombinationModeDrawsTheChainAndPrintsItWithTheThreeDWindowOpen) {
  AppWindowCommandFlags().CombinationBeamMode = true;
  state.Display.RangeItems = {2, 1};
  state.Display.CombinationBeamText = "2,1";
  int dialogs = 0;
  services.printDialog = [&](QPrinter& p) {
    ++dialogs;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath("chain.pdf"));
    return true;
  };
  PerBeamPlotWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(2191));
  EXPECT_TRUE(Drew(Text(2281) + "2,1"));
  EXPECT_TRUE(Drew(Text(3519) + MomentUnit3D(job) + " ***"));
  EXPECT_EQ(w->ChainPage3D().Segments, 2);
  EXPECT_DOUBLE_EQ(w->ChainPage3D().ChainLength, 16.0);
  // Two equal spans of 8 m under 10 kN/m: qL^2/8 = 80 kNm over the middle
  // support, 9qL^2/128 = 45 in the spans.
  EXPECT_NEAR(w->ChainPage3D().Ranges.Forces[ChainMy].Min, -80.0, 1e-9);
  EXPECT_NEAR(w->ChainPage3D().Ranges.Forces[ChainMy].Max, 45.0, 1e-9);
  EXPECT_EQ(w->HelpContext(), 3420);
  w->SelectKindTab(1);
  EXPECT_TRUE(Drew(Text(3522) + ForceUnit3D(job) + " ***"));

  view.calls.clear();
  w->OpenPrintChoices();
  QApplication::processEvents();
  PrintChoiceDialog* d = w->printChoiceDialog.data();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->GroupBox1()->isHidden());  // "What to print ?"
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  d->PrintChosenPlots();
  EXPECT_EQ(dialogs, 1);
  EXPECT_GT(QFile(dir.filePath("chain.pdf")).size(), 1000);
  EXPECT_FALSE(view.Called("Close"));
  EXPECT_TRUE(view.open);
  EXPECT_FALSE(w->PrintingPlot);
  delete d;
  AppWindowCommandFlags() = {};
}

// The pages as the user sees them, in every language, at a large and a
// small window and printed to PDF; pictures to QUORV_PLOT_DUMP_DIR when set.
TEST(PerBeamWindow3DLook, PagesInEveryLanguage) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  if (dump.isEmpty()) GTEST_SKIP() << "QUORV_PLOT_DUMP_DIR is not set";
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    // Beam 1 an I section with warping restrained at node 1, its load at
    // 0.1 m from the shear centre.
    Job job = TwoSpans();
    job.BeamProps.PropertyRows[0][Prop3Ixx] = 2e-7;
    job.BeamProps.PropertyRows[0][Prop3Warping] = 1e-7;
    job.SectionCode3D[0] = 'L';
    job.DistLoads3D.ShearCentreDistZ[0][0] = 0.1;
    // Stresses by the elastic check: W 4e-4 m3 on every face, 235 / -235.
    job.StressCalculation3D = true;
    job.ElasticStressCheck = true;
    job.BeamProps.Moduli3D.assign(2, {4e-4, 4e-4, 4e-4, 4e-4, 1e-5});
    job.BeamProps.StressLimits3D.assign(2, {235.0, -235.0});
    struct Look : PerBeamWindow3DFixture {
      explicit Look(Job j) : PerBeamWindow3DFixture(std::move(j)) {}
      void TestBody() override {}
    } f(job);
    f.services.screenTarget = nullptr;
    f.state.Display.DiagramBackgroundFill = true;
    PerBeamPlotWindow* w = f.Open();
    ASSERT_NE(w, nullptr);
    for (const QSize size : {QSize(1270, 960), QSize(640, 420)})
      for (int tab = 0; tab < w->TabSet2()->count(); ++tab) {
        w->resize(size);
        w->SelectKindTab(tab);
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
        w->FormPaint();
        const QString name = QString("per-beam-3d-%1-%2x%3-tab%4.png")
                                 .arg(language)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(tab);
        EXPECT_TRUE(w->grab().save(QDir(dump).filePath(name)));
      }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(QDir(dump).filePath(QString("per-beam-3d-%1.pdf").arg(language)));
    {
      PrinterPlotTarget target(printer);
      ASSERT_TRUE(target.Active());
      w->SelectKindTab(0);
      w->PaintOnPrinter(target);
      target.Finish();
    }
  }
}

// The combination-beam pages as the user sees them: a three-beam steel
// girder (elastic check and Eurocode 3) and a two-beam concrete girder, on
// every tab, for base case 1 and the combination, in every language, at the
// window's size and maximized, and one printed page; pictures to
// QUORV_PLOT_DUMP_DIR when set.
TEST(PerBeamWindow3DLook, CombinationBeamPagesInEveryLanguage) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  if (dump.isEmpty()) GTEST_SKIP() << "QUORV_PLOT_DUMP_DIR is not set";
  struct Kind {
    const char* name;
    bool steel, elastic;
  };
  for (const Kind kind : {Kind{"steel", true, true}, Kind{"ec3", true, false},
                          Kind{"concrete", false, true}})
    for (int language : {1, 2, 3}) {
      ScopedLanguage lang(language);
      Job job = TwoSpans();
      if (kind.steel) {
        // A third span of 6 m.
        FrameBuilder3D f(2);
        f.Node(0, 0, 0);
        f.Node(8, 0, 0);
        f.Node(16, 0, 0);
        f.Node(22, 0, 0);
        for (std::int32_t b = 1; b <= 3; ++b) f.Beam(b, b + 1);
        f.Support(1, {0.0, 0.0, 0.0, 0.0, Free, Free});
        for (std::int32_t n = 2; n <= 4; ++n) f.Support(n, {Free, 0.0, 0.0, Free, Free, Free});
        Job& j = f.job();
        j.UnitSystem = {true, 1};
        for (std::size_t b = 0; b < 3; ++b) {
          j.DistLoads3D.LoadZ[0][b] = {10.0, 10.0};
          j.DistLoads3D.LoadZ[1][b] = {5.0, 5.0};
          j.DistLoads3D.LoadY[1][b] = {2.0, 2.0};
        }
        j.CombinationCount = 1;
        SetCombinationArrayLengths(j);
        SetCombination(j, 1, {1, 2}, {1.35, 1.5});
        job = f.Build();
        job.StressCalculation3D = true;
        job.ElasticStressCheck = kind.elastic;
        job.ElasticBucklingCheck = kind.elastic;
        job.BucklingCheckEC3 = !kind.elastic;
        job.BeamProps.Moduli3D.assign(3, {4e-4, 4e-4, 1e-4, 1e-4, 1e-5});
        job.BeamProps.StressLimits3D.assign(3, {235.0, -235.0});
        auto& d = job.BeamProps.EC3SectionDimensions;
        job.BeamProps.EC3SectionTypeFlags.IOrH.assign(3, true);
        d.IWidth.assign(3, 150.0);
        d.IHeight.assign(3, 300.0);
        d.IWebThickness.assign(3, 7.1);
        d.IFlangeThickness.assign(3, 10.7);
        d.IRootRadius.assign(3, 15.0);
      } else {
        job.ReinforcementData3D = true;
        job.ShiftedMomentLines3D = true;
        const ReinforcementRow row{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0};
        job.BeamProps.ReinforcementRows = {row, row};
        job.BeamProps.ReinforcementCombinationNo = {-1, -1};
      }
      struct Look : PerBeamWindow3DFixture {
        explicit Look(Job j) : PerBeamWindow3DFixture(std::move(j)) {}
        void TestBody() override {}
      } f(job);
      f.services.screenTarget = nullptr;
      f.state.Display.DiagramBackgroundFill = true;
      AppWindowCommandFlags().CombinationBeamMode = true;
      f.state.Display.RangeItems = kind.steel ? TBereik{1, 2, 3} : TBereik{1, 2};
      f.state.Display.CombinationBeamText = kind.steel ? "1-3" : "1,2";
      PerBeamPlotWindow* w = f.Open();
      ASSERT_NE(w, nullptr);
      for (const bool maximized : {false, true}) {
        if (maximized) w->resize(1580, 1150);
        else w->resize(1000, 700);
        for (const bool base : {true, false}) {
          (base ? w->RadioButton1() : w->RadioButton2())->setChecked(true);
          if (base)
            w->ShowBaseCases();
          else
            w->ShowCombinations();
          for (int tab = 0; tab < w->TabSet2()->count(); ++tab) {
            w->SelectKindTab(tab);
            for (int k = 0; k < 3; ++k) QApplication::processEvents();
            w->FormPaint();
            const QString name = QString("chain-3d-%1-%2-%3-%4-tab%5.png")
                                     .arg(kind.name)
                                     .arg(language)
                                     .arg(maximized ? "max" : "normal")
                                     .arg(base ? "case" : "comb")
                                     .arg(tab);
            EXPECT_TRUE(w->grab().save(QDir(dump).filePath(name)));
          }
        }
      }
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageOrientation(QPageLayout::Landscape);
      printer.setOutputFileName(
          QDir(dump).filePath(QString("chain-3d-%1-%2.pdf").arg(kind.name).arg(language)));
      {
        PrinterPlotTarget target(printer);
        ASSERT_TRUE(target.Active());
        w->SelectKindTab(0);
        w->PaintOnPrinter(target);
        target.Finish();
      }
      delete w;
      AppWindowCommandFlags() = {};
    }
}

}  // namespace
}  // namespace quorv::per_beam_window_3d_test
