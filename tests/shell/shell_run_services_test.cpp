// The main window's side of a calculation: one real run of a small frame
// through the run sequence, and the steps that run never reaches (the
// eigenfrequency items, the load-plot buttons, the 3D window) one by one.
#include "shell/shell_run_services.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../runcontrol/report_rows.h"
#include "dynamics/wall_mesher.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "runcontrol/calculate_command.h"
#include "shell/start_commands.h"
#include "shell_test_support.h"

namespace quorv::shell_run_services_test {
namespace {

constexpr double SpanL = 6.0, LoadP = 10.0;

// A simply supported span of 6 with a point load of 10 at its middle node.
Job SimpleSpan() {
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(SpanL / 2, 0.0);
  const auto n3 = b.Node(SpanL, 0.0);
  TSection2D section;
  section.E = 2.1e8;
  section.I = 1e-4;
  b.Beam(n1, n2, section);
  b.Beam(n2, n3, section);
  b.Pin(n1);
  // Only the vertical direction is held here; the horizontal one and the rotation stay free. With
  // the pin at the other end the span is statically determinate, so the reactions follow from
  // equilibrium alone: 10 / 2 = 5 at each end, whatever the section.
  b.Support(n3, FreeMarker, 0.0, FreeMarker);
  b.NodalLoad(1, n2, 0.0, -LoadP, 0.0);
  Job job = b.Build();
  // Without this the beam's own weight could add to the reactions, and they would no longer be
  // exactly half the point load.
  job.SelfWeight = false;
  return job;
}

std::string ReadText(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as an empty string, so callers have to check for empty
  // before they look into the text.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

class ShellRunServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The store needs a path inside the temporary folder, so it is made only after the folder is
    // known to be valid. As dir_ is declared before store_, the store is also destroyed before its
    // folder is removed.
    store_.emplace(dir_.filePath("settings.ini"));
    // The settings are global to the process; a fresh value keeps one test's choices out of the
    // next.
    AppSettings() = Settings{};
    AppSettings().RtfOutput = false;
  }

  ScopedSettings keepSettings_;
  QTemporaryDir dir_;
  std::optional<ScopedSettingsStore> store_;
  shell_test::ShellFixture f;
};

TEST_F(ShellRunServicesTest, AStaticRunLeavesTheResultMenusAndTheOutputOnTheEditorList) {
  // A cantilever of 3 with a tip load.
  FrameBuilder2D b;
  const auto fixed = b.Node(0.0, 0.0);
  const auto tip = b.Node(3.0, 0.0);
  TSection2D section;
  section.E = 2.1e8;
  section.I = 1e-4;
  b.Beam(fixed, tip, section);
  b.Fix(fixed);
  b.NodalLoad(1, tip, 0.0, -5.0, 0.0);
  f.job = b.Build();
  f.job.SelfWeight = false;
  f.state.OutputFileName = dir_.filePath("Cantilever.qvu").toStdString();
  for (const char* item : {"Totalequorvel1", "Combinatiestaaf1", "perStaaf1"})
    f.window.Item(item).enabled = false;

  ShellRunServices services(f.shell);
  int geometryClosings = 0, notices = 0;
  // The steps that belong to real windows are function members of the services. Counting lambdas
  // take their place here, so the test sees whether the run called them.
  services.closeGeometryWindow2D = [&] { ++geometryClosings; };
  services.showFadingNotice = [&] { ++notices; };
  // The start options are derived from the job and the state, so both are filled in before this
  // call.
  StartDialogFields fields = WindowlessStartOptions(f.job, f.state);
  const RunResult result = RunCalculation(f.job, f.state, f.ui, services, fields);

  ASSERT_EQ(result.End, RunEnd::Completed);
  EXPECT_TRUE(f.state.ResultsAvailable);
  EXPECT_FALSE(f.state.EigenResultsAvailable);
  for (const char* item : {"Totalequorvel1", "Combinatiestaaf1", "perStaaf1"})
    EXPECT_TRUE(f.window.ItemEnabled(item)) << item;
  // The argument is true for the static menus and false for the eigenfrequency menus. A static run
  // may set the first more than once but must never set the second.
  EXPECT_GE(f.window.Count("SetMenusForCalculationType(true)"), 1);
  EXPECT_EQ(f.window.Count("SetMenusForCalculationType(false)"), 0);
  EXPECT_GE(geometryClosings, 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(f.recent.Editor.Entry(0), f.state.OutputFileName);
  EXPECT_FALSE(services.DrawOffscreen());
}

// A wall job: after the merge the geometry is shown anew with plot kind
// geometry and the merge's notice; the user's job keeps its own model.
TEST_F(ShellRunServicesTest, AWallRunShowsTheMergedMeshOnce) {
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(1.0, 0.0);
  const auto n3 = b.Node(1.0, 2.0);
  const auto n4 = b.Node(0.0, 2.0);
  b.NodalLoad(1, n3, 5.0, 0.0, 0.0);
  f.job = b.Build();
  f.job.SelfWeight = false;
  f.job.ShearWallCount = 1;
  f.job.CalculateShearWalls = true;
  f.job.WallPlaneStress = true;
  // The outline lists five nodes for four corners: n1 comes back at the end to close the rectangle
  // of 1 by 2. The lists that follow have one entry for each wall, here one, and the wall has no
  // holes.
  f.job.WallOutlines = {{5, {n1, n2, n3, n4, n1}}};
  f.job.WallHoles = {{}};
  f.job.WallMeshCoarseness = {2};
  f.job.WallMeshToBeams = {false};
  f.job.WallProperties = {{0.2, 3e7, 0.2, 0.0}};
  TypePlotDriehoekenMesh mesh;
  mesh.SegmentSupports = {{0.0, 0.0}, {1.1e28, 1.1e28}, {1.1e28, 1.1e28}, {1.1e28, 1.1e28}};
  f.job.WallMeshes = {mesh};
  // The wall number counts from 1. The mesh is made before the run, and the flag set next tells
  // the run that it is there.
  ASSERT_EQ(ProgramWallMesher().GenerateWallMesh(f.job, 1, f.ui), WallMeshOutcome::Meshed);
  f.job.WallMeshesGenerated = true;
  // The copy is taken after meshing, so the comparison at the end is with the job exactly as the
  // run received it.
  const Job entered = f.job;
  f.state.OutputFileName = dir_.filePath("Wall.qvu").toStdString();
  // A different plot kind is set on purpose: the callback below can then tell that the switch to
  // geometry comes before the window is reopened, not after.
  f.state.PlotKind = PlotBeamForces;

  ShellRunServices services(f.shell);
  int reopened = 0;
  services.reopenGeometryWindow2D = [&] {
    ++reopened;
    EXPECT_EQ(f.state.PlotKind, PlotGeometry);
  };
  // The mesher was given the same interface and may have reported to it; clearing leaves only the
  // messages of the run to be counted.
  f.ui.events.clear();
  StartDialogFields fields = WindowlessStartOptions(f.job, f.state);
  ASSERT_EQ(RunCalculation(f.job, f.state, f.ui, services, fields).End, RunEnd::Completed);
  EXPECT_EQ(reopened, 1);
  int notices = 0;
  // Each match adds 1 and anything else 0. Number, kind and text must all agree, while other
  // messages during the run are allowed.
  for (const auto& e : f.ui.events)
    notices += e.textNo == 9572 && e.kind == MessageKind::Information && e.text == Text(9572);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(f.job == entered) << "the merge belongs to the run's copy";
}

TEST_F(ShellRunServicesTest, AFailedRunTakesTheResultItemsAway) {
  f.job = SimpleSpan();
  ShellRunServices services(f.shell);
  // A run that succeeds, then one whose output folder is gone.
  f.state.OutputFileName = dir_.filePath("Span.qvu").toStdString();
  StartDialogFields fields = WindowlessStartOptions(f.job, f.state);
  ASSERT_EQ(services.Run(f.job, f.state, f.ui, fields).End, RunEnd::Completed);
  // The static run above does not produce these results. They are set by hand, with their two menu
  // items, so that the failure has something to take away.
  f.state.EigenResultsAvailable = true;  // from an earlier eigenfrequency run
  for (const char* item : {"Eigenfrequenties1", "EigenfrequentiesAnimatie1"})
    f.window.Item(item).enabled = true;
  // The successful run has already set the menus; after clearing, the single call expected below
  // can only be from the failed one.
  f.window.calls.clear();

  // The folder "gone" is never created, so the output file cannot be opened. The job is the one
  // that has just run well, which leaves the path as the only cause of the failure.
  f.state.OutputFileName = dir_.filePath("gone/Span.qvu").toStdString();
  fields = WindowlessStartOptions(f.job, f.state);
  ASSERT_EQ(services.Run(f.job, f.state, f.ui, fields).End, RunEnd::Failed);
  EXPECT_FALSE(f.state.ResultsAvailable);
  EXPECT_FALSE(f.state.EigenResultsAvailable);
  EXPECT_EQ(f.window.Count("SetMenusForCalculationType(true)"), 1);
  for (const char* item : {"Totalequorvel1", "Combinatiestaaf1", "perStaaf1", "Eigenfrequenties1",
                           "EigenfrequentiesAnimatie1"})
    EXPECT_FALSE(f.window.ItemEnabled(item)) << item;
  // The failed output is not offered as a recent file.
  EXPECT_EQ(f.recent.Editor.Entry(0), dir_.filePath("Span.qvu").toStdString());
}

TEST_F(ShellRunServicesTest, StartCalculationThenOkWritesTheOutputOfANewJob) {
  AppSettings().DefaultDirectory = dir_.path().toStdString();
  f.state.StartFolder = dir_.path().toStdString();
  f.job = SimpleSpan();
  const std::string jobFile = dir_.filePath("Span.qvi").toStdString();
  // The job has no file name yet, so the click will ask for one; the answer must be in the queue
  // before that.
  f.chooser.saveAnswers.push_back(jobFile);
  // The click saves the job, derives Span.qvu from Span.qvi and opens the start dialog, but
  // computes nothing. The calculation itself waits for the dialog's OK, which is played by Run
  // below.
  BerekeningStartenClick(f.shell);
  ASSERT_EQ(f.window.startDialogsOpened, 1);
  ASSERT_TRUE(f.state.JobSaved);
  EXPECT_EQ(f.state.OutputFileName, dir_.filePath("Span.qvu").toStdString());

  // The dialog's OK.
  ShellRunServices services(f.shell);
  StartDialogFields fields = WindowlessStartOptions(f.job, f.state);
  ASSERT_EQ(services.Run(f.job, f.state, f.ui, fields).End, RunEnd::Completed);
  EXPECT_TRUE(f.state.ResultsAvailable);
  EXPECT_EQ(f.recent.Editor.Entry(0), f.state.OutputFileName);
  const std::string report = ReadText(QString::fromStdString(f.state.OutputFileName));
  ASSERT_FALSE(report.empty());
  SCOPED_TRACE(report);
  // Each support carries half the load; the report prints four digits.
  for (const char* node : {"1", "3"}) {
    const std::vector<double> reaction = ReportRow(report, Text(2497), node);
    ASSERT_EQ(reaction.size(), 3u) << node;
    EXPECT_NEAR(reaction[0], 0.0, 1e-9) << node;
    // The expected value is 10 / 2 = 5, with a margin of 5e-4 * 10 = 0.005 for the rounding in the
    // printed report. The horizontal reaction above is zero because no load acts in that
    // direction.
    EXPECT_NEAR(reaction[1], LoadP / 2, 5e-4 * LoadP) << node;
  }
}

TEST_F(ShellRunServicesTest, MenuItemsAreFoundByTheirCaptionNumbers) {
  struct Case {
    int number;
    const char* item;
  };
  const std::vector<Case> cases{{104, "Totalequorvel1"},
                                {108, "Combinatiestaaf1"},
                                {110, "perStaaf1"},
                                {114, "Eigenfrequenties1"},
                                {116, "EigenfrequentiesAnimatie1"},
                                {100, "Inlezen1"},
                                {102, "Grafisch1"},
                                {118, "Numeriek1"}};
  ShellRunServices services(f.shell);
  // Every item starts disabled, so an unknown number that enabled any of them would be noticed.
  for (const Case& c : cases) f.window.Item(c.item).enabled = false;
  services.EnableMenuItem(9999);  // no item has it
  for (const Case& c : cases) EXPECT_FALSE(f.window.ItemEnabled(c.item)) << c.item;

  for (const Case& c : cases) {
    services.EnableMenuItem(c.number);
    EXPECT_TRUE(f.window.ItemEnabled(c.item)) << c.number;
    // The eigenfrequency results exist once their item is enabled.
    EXPECT_EQ(f.state.EigenResultsAvailable, c.number >= 114 || c.number < 104) << c.number;
  }
  // Disabling 114 takes the eigenfrequency results away.
  for (const Case& c : cases) {
    services.DisableMenuItem(c.number);
    EXPECT_FALSE(f.window.ItemEnabled(c.item)) << c.number;
  }
  EXPECT_FALSE(f.state.EigenResultsAvailable);
  f.window.calls.clear();
  services.CloseAllChildWindows();
  EXPECT_EQ(f.window.calls, std::vector<std::string>{"CloseAllChildWindows"});
}

TEST_F(ShellRunServicesTest, EigenfrequencyRoadsOpenTheModeCountWindowOrComputeAtOnce) {
  ShellRunServices services(f.shell);
  std::vector<bool> opened;
  services.openModeCountWindow = [&](const Job& job, EigenRunSteps steps) {
    opened.push_back(job.Is3D());
    EXPECT_TRUE(steps.ShowOutputFile && steps.DisableMenuItem && steps.CloseAllChildWindows);
  };
  Job job;
  EXPECT_TRUE(services.PrepareEigenfrequencies2D(job, f.state, f.ui));
  job.FrameMode = FrameMode3D;
  EXPECT_TRUE(services.RunEigenfrequencies3D(job, f.state, f.ui));
  EXPECT_EQ(opened, (std::vector<bool>{false, true}));
  // Without the window: at once; an empty job has no mode to compute.
  ShellRunServices bare(f.shell);
  // False says that nothing was computed. The true results above only say that the window took the
  // request over.
  EXPECT_FALSE(bare.PrepareEigenfrequencies2D(job, f.state, f.ui));
}

TEST_F(ShellRunServicesTest, WindowSideStepsOfTheEigenfrequencyAnd3DRoads) {
  ShellRunServices services(f.shell);
  services.SetMenusForCalculationType(CalculationMenuKind::Eigenfrequencies);
  services.SetMenusForCalculationType(CalculationMenuKind::Static);
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"SetMenusForCalculationType(false)",
                                                      "SetMenusForCalculationType(true)"}));

  // Each button has two records, the item in the window and a flag in the display state, and both
  // must be switched off together.
  services.DisableLoadPlotButtons();
  EXPECT_FALSE(f.window.ItemEnabled("ToolButton8"));
  EXPECT_FALSE(f.window.ItemEnabled("ToolButton9"));
  EXPECT_FALSE(f.state.Display.PlotBeamLoadsButtonEnabled);
  EXPECT_FALSE(f.state.Display.PlotNodalLoadsButtonEnabled);

  f.state.Display.ResultPlot3D = true;
  services.ClearWindow3D();
  EXPECT_FALSE(f.state.Display.ResultPlot3D);

  std::vector<bool> offscreen;
  int closings3D = 0;
  // SetDrawOffscreen passes the value on to this function and also remembers it, so DrawOffscreen
  // can answer without asking the window.
  services.setDrawOffscreen = [&](bool on) { offscreen.push_back(on); };
  services.closeWindow3D = [&] { ++closings3D; };
  services.SetDrawOffscreen(true);
  EXPECT_TRUE(services.DrawOffscreen());
  services.SetDrawOffscreen(false);
  services.CloseWindow3D();
  EXPECT_EQ(offscreen, (std::vector<bool>{true, false}));
  EXPECT_EQ(closings3D, 1);

  // Without the window's functions the steps do nothing.
  ShellRunServices bare(f.shell);
  // Calling an empty std::function throws, so each step has to test its function first. Reaching
  // the end of the test is the proof.
  bare.CloseGeometryWindow2D();
  bare.CloseWindow3D();
  bare.ShowFadingNotice();
}

}  // namespace
}  // namespace quorv::shell_run_services_test
