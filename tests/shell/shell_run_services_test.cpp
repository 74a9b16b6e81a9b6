// The main window's side of a calculation: one real run of a small frame
// through the run sequence, and the steps that run never reaches (the
// eigenfrequency items, the load-plot buttons, the 3D window) one by one.
#include "shell/shell_run_services.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "engine2d/frame_generators.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "runcontrol/calculate_command.h"
#include "shell_test_support.h"

namespace quorv {
namespace {

class ShellRunServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    store_.emplace(dir_.filePath("settings.ini"));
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
  services.closeGeometryWindow2D = [&] { ++geometryClosings; };
  services.showFadingNotice = [&] { ++notices; };
  StartDialogFields fields = WindowlessStartOptions(f.job, f.state);
  const RunResult result = RunCalculation(f.job, f.state, f.ui, services, fields);

  ASSERT_EQ(result.End, RunEnd::Completed);
  EXPECT_TRUE(f.state.ResultsAvailable);
  EXPECT_FALSE(f.state.EigenResultsAvailable);
  for (const char* item : {"Totalequorvel1", "Combinatiestaaf1", "perStaaf1"})
    EXPECT_TRUE(f.window.ItemEnabled(item)) << item;
  EXPECT_GE(f.window.Count("SetMenusForCalculationType(true)"), 1);
  EXPECT_EQ(f.window.Count("SetMenusForCalculationType(false)"), 0);
  EXPECT_GE(geometryClosings, 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(f.recent.Editor.Entry(0), f.state.OutputFileName);
  EXPECT_FALSE(services.DrawOffscreen());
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
                                {116, "EigenfrequentiesAnimatie1"}};
  ShellRunServices services(f.shell);
  for (const Case& c : cases) f.window.Item(c.item).enabled = false;
  services.EnableMenuItem(9999);  // no item has it
  for (const Case& c : cases) EXPECT_FALSE(f.window.ItemEnabled(c.item)) << c.item;

  for (const Case& c : cases) {
    services.EnableMenuItem(c.number);
    EXPECT_TRUE(f.window.ItemEnabled(c.item)) << c.number;
    // The eigenfrequency results exist once their item is enabled.
    EXPECT_EQ(f.state.EigenResultsAvailable, c.number >= 114) << c.number;
  }
}

TEST_F(ShellRunServicesTest, WindowSideStepsOfTheEigenfrequencyAnd3DRoads) {
  ShellRunServices services(f.shell);
  services.SetMenusForCalculationType(CalculationMenuKind::Eigenfrequencies);
  services.SetMenusForCalculationType(CalculationMenuKind::Static);
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"SetMenusForCalculationType(false)",
                                                      "SetMenusForCalculationType(true)"}));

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
  bare.CloseGeometryWindow2D();
  bare.CloseWindow3D();
  bare.ShowFadingNotice();
}

}  // namespace
}  // namespace quorv
