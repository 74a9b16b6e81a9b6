// The guards of the menu commands that open the 2D load windows.
#include <gtest/gtest.h>

#include "../shell/shell_test_support.h"
#include "load_window_fakes.h"
#include "loads2d/load_menu_commands.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::load_menu_commands_test {
namespace {

// Asks the guards whether a load window may open, using a small frame and a fake shell. Each test
// builds one context, then changes the menu checks or the job behind it and asks again, so the
// context must see later changes. Messages and commands accumulate between calls.
struct Guards : ::testing::Test {
  ScopedSettings settings;
  Job job = loads_test::Frame(1);
  ProgramState state;
  RecordingUserInterface ui;
  shell_test::FakeShellWindow items;
  std::vector<std::string> commands;
  LoadMenuContext Context() {
    return LoadMenuContext{job, state, ui, items,
                           [this](std::string_view n) { commands.emplace_back(n); }, false};
  }
};

TEST_F(Guards, BeamLoadsNeedBeamPropertiesCoordinatesAndBeamPositions) {
  AppSettings().NumericPlusGraphic = true;
  state.JobSaved = true;
  auto c = Context();
  EXPECT_FALSE(BeamLoadsMayOpen2D(c));
  // Stops the test if no message came, because events[0] would then read past the end.
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4032);
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(state.JobSaved);

  items.SetItemChecked("Staafeigenschappen1", true);
  // This refusal also issues a command and clears JobSaved, which the first refusal left alone.
  EXPECT_FALSE(BeamLoadsMayOpen2D(c));
  EXPECT_EQ(ui.events.back().textNo, 293);
  EXPECT_EQ(commands, std::vector<std::string>{"plotStaafbelastingen1"});
  EXPECT_FALSE(state.JobSaved);

  items.SetItemChecked("Coordinaten", true);
  items.SetItemChecked("Liggingstaven", true);
  EXPECT_TRUE(BeamLoadsMayOpen2D(c));

  items.SetItemChecked("Staafeigenschappen1", false);
  // The open wizard makes up for the unchecked beam properties; the other two items stay checked.
  c.grillageWizardOpen = true;
  EXPECT_TRUE(BeamLoadsMayOpen2D(c));
}

TEST_F(Guards, NodalLoadsNeedTwoNodes) {
  AppSettings().NumericPlusGraphic = false;
  // One short of the required two; setting 7 later restores the frame's real node count.
  job.NodeCount = 1;
  auto c = Context();
  EXPECT_FALSE(NodalLoadsMayOpen2D(c));
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].textNo, 4382);
  EXPECT_EQ(ui.events[1].textNo, 4383);
  EXPECT_EQ(commands, std::vector<std::string>{"Coordinaten"});
  job.NodeCount = 7;
  EXPECT_TRUE(NodalLoadsMayOpen2D(c));
}

}  // namespace
}  // namespace quorv::load_menu_commands_test
