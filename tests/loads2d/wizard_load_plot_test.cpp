// The load plot of the beam wizards: the OK of the distributed-load and the
// nodal-load window opens the plot window on the case chosen in the wizard,
// only while a wizard that uses it runs, the plot window is closed and the
// setting for graphics beside the numbers is on.
#include <gtest/gtest.h>

#include "../shell/shell_test_support.h"
#include "load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/nodal_loads_window_model.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::wizard_load_plot_test {
namespace {

using loads_test::FakeDrops;
using loads_test::Frame;
using loads_test::RecordingPlot;
using loads_test::SheetsLink;
using shell_test::FakeShellWindow;

// One beam wizard open with case `chosen` in its case box.
struct OneBeamWizard : LoadWizards {
  bool continuous = false, spring = false;
  int chosen = 1;
  bool ContinuousBeamWizardOpen() override { return continuous; }
  bool SpringBeamWizardOpen() override { return spring; }
  int ChosenCaseOfContinuousBeamWizard() override { return continuous ? chosen : 0; }
  int ChosenCaseOfSpringBeamWizard() override { return spring ? chosen : 0; }
};

struct WizardPlot : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  Job job = Frame(3);
  ProgramState state;
  RecordingUserInterface ui;
  FakeShellWindow items;
  RecordingPlot plot;
  SheetsLink link;
  OneBeamWizard wizards;
  FakeDrops drops;

  std::vector<std::string> Creates() const {
    std::vector<std::string> c;
    for (const std::string& call : plot.calls)
      if (call.rfind("Create", 0) == 0) c.push_back(call);
    return c;
  }
};

TEST_F(WizardPlot, OkOfTheLoadWindowsOpensThePlotOnTheWizardsCase) {
  struct Row {
    const char* what;
    bool nodal;  // the nodal-load window, else the distributed-load window
    bool continuous, spring, plotOpen, graphics;
    std::vector<std::string> creates;
  };
  const Row rows[] = {
      {"continuous wizard, beam loads", false, true, false, false, true, {"Create 1 2"}},
      {"spring wizard, beam loads", false, false, true, false, true, {"Create 1 2"}},
      {"spring wizard, nodal loads", true, false, true, false, true, {"Create 2 2"}},
      {"continuous wizard, nodal loads", true, true, false, false, true, {}},
      {"plot window open", false, true, false, true, true, {}},
      {"numbers only", false, true, false, false, false, {}},
      {"numbers only, nodal", true, false, true, false, false, {}},
      {"no wizard", false, false, false, false, true, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    job = Frame(3);
    plot.calls.clear();
    plot.open = r.plotOpen;
    wizards.continuous = r.continuous;
    wizards.spring = r.spring;
    wizards.chosen = 2;
    AppSettings().NumericPlusGraphic = r.graphics;
    if (r.nodal) {
      NodalLoadsWindowModel w(job, state, ui, items, plot, link, wizards);
      w.FormActivate();
      w.Ok();
      EXPECT_TRUE(w.Closed());
    } else {
      DistributedLoadWindowModel w(job, state, ui, LoadWindowEnvironment{plot, link, wizards, drops, nullptr});
      w.Ok();
      EXPECT_TRUE(w.Closed());
    }
    EXPECT_EQ(Creates(), r.creates);
  }
}

// A case box that does not read as a number, or reads 0, opens case 1.
TEST_F(WizardPlot, ACaseBoxWithoutANumberOpensCaseOne) {
  AppSettings().NumericPlusGraphic = true;
  wizards.continuous = true;
  wizards.chosen = 0;
  DistributedLoadWindowModel w(job, state, ui, LoadWindowEnvironment{plot, link, wizards, drops, nullptr});
  w.Ok();
  EXPECT_EQ(Creates(), std::vector<std::string>{"Create 1 1"});
}

}  // namespace
}  // namespace quorv::wizard_load_plot_test
