// The example road: which builder the type of calculation picks, the state a
// loaded example leaves, the 3D chooser that decides for itself, the
// builders that are not there yet, and the wizard commands' question.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/example_commands.h"
#include "shell_test_support.h"

namespace quorv::shell_test::example_commands_test {
namespace {

// Stands in for the example builders and notes which one was asked. With available set to false it
// plays builders that refuse.
struct RecordingBuilders : ExampleBuilders {
  std::vector<std::string> calls;
  bool available = true;
  bool BuildStaticExample2D(Job& job) override { return Build("static", job); }
  bool BuildInfluenceLineExample2D(Job& job) override { return Build("influence", job); }
  bool BuildEigenExample2D(Job& job) override { return Build("eigen", job); }
  bool Open3DChooser(const std::string& folder) override {
    calls.push_back("chooser " + folder);
    return available;
  }
  bool Build(const char* name, Job& job) {
    calls.push_back(name);
    // A refusal returns before the job is touched, so changes seen after a failed call come from
    // LoadExample.
    if (!available) return false;
    // The three 2D builders deliver the same cantilever, so the recorded name is what tells them
    // apart.
    job = Cantilever2D();
    return true;
  }
};

struct ExampleFixture : ::testing::Test, ShellFixture {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    AppSettings() = Settings();
    services.store = &storeScope.Store();
    // Both services write into one list, which makes their order testable and not just the fact
    // that they were called.
    services.plotGeometry = [this] { order.push_back("plot"); };
    services.closeAllWindows = [this] { order.push_back("close all"); };
    // The examples folder is placed inside the temporary one, because LoadExample creates it on
    // disk.
    storeScope.Store().WriteString("QUORV2.Instel/ExampleDirectory", "ExampleDirectory",
                                   dir.filePath(QStringLiteral("examples")).toStdString());
  }
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  // The initializer uses dir, so dir has to stay declared above this member.
  ScopedSettingsStore storeScope{dir.filePath(QStringLiteral("quorv.ini"))};
  RecordingBuilders builders;
  LoadExampleServices services;
  std::vector<std::string> order;
};

TEST_F(ExampleFixture, TheTypeOfCalculationPicksThe2DBuilder) {
  struct Case {
    bool statical;
    int influenceLines;
    const char* builder;
  };
  // The influence case is static as well, so the number of influence lines is looked at before the
  // static flag decides.
  for (const Case c : {Case{true, 0, "static"}, Case{false, 0, "eigen"}, Case{true, 2, "influence"}}) {
    builders.calls.clear();
    // The builder replaced the job in the previous round, so the next case starts from an empty
    // one.
    job = Job();
    job.StaticCalculation = c.statical;
    job.InfluenceLineCount = c.influenceLines;
    LoadExample(shell, false, builders, services);
    EXPECT_EQ(builders.calls, std::vector<std::string>{c.builder}) << c.builder;
  }
}

TEST_F(ExampleFixture, A2DExampleLeavesTheStateOfAFreshlyReadJob) {
  // The starting state is the opposite of what a loaded example leaves, so the checks below see
  // real changes and not defaults.
  job.FrameMode = FrameMode3D;
  job.StaticCalculation = false;
  state.ResultsAvailable = state.EigenResultsAvailable = state.InfluenceLinesPending = true;
  state.StructureUnstable = true;
  // The source is read when the caption is renewed. A renewal before the name was set would have
  // recorded an empty text.
  window.captionSource = [this] { return state.JobFileName; };
  LoadExample(shell, false, builders, services);

  EXPECT_TRUE(job.Is2D());
  EXPECT_EQ(order, (std::vector<std::string>{"plot", "close all"}));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 299);
  EXPECT_TRUE(state.ExampleLoaded);
  EXPECT_TRUE(state.Display.LatticeSetByUser);
  EXPECT_FALSE(state.ResultsAvailable || state.EigenResultsAvailable ||
               state.InfluenceLinesPending || state.StructureUnstable);
  EXPECT_EQ(state.JobFileName, "Example.QVI");
  // The caption is renewed after the name is set.
  EXPECT_EQ(window.captions, std::vector<std::string>{"Example.QVI"});
  EXPECT_EQ(window.Count("SetMenuVisibilityForJobKind"), 1);
  EXPECT_TRUE(window.ItemEnabled("ToolButton2"));
  EXPECT_FALSE(window.ItemEnabled("Grafisch1"));
  EXPECT_FALSE(window.ItemEnabled("EigenfrequentiesAnimatie1"));
  EXPECT_TRUE(window.ItemEnabled("Controleplots1"));
  // The examples folder is made, absolute, and the process stays where it was.
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("examples"))).isDir());
  EXPECT_NE(QDir::currentPath(), dir.filePath(QStringLiteral("examples")));
}

TEST_F(ExampleFixture, The3DChoiceOnlyOpensTheChooser) {
  job = Cantilever2D();
  state.JobFileName = "mine.qvi";
  LoadExample(shell, true, builders, services);
  ASSERT_EQ(builders.calls.size(), 1u);
  // The folder is passed with a closing slash, so a file name can be put directly behind it.
  EXPECT_EQ(builders.calls[0], "chooser " + dir.filePath(QStringLiteral("examples")).toStdString() + "/");
  EXPECT_TRUE(job.Is2D());
  EXPECT_EQ(state.JobFileName, "mine.qvi");
  EXPECT_FALSE(state.ExampleLoaded);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(order.empty());
}

TEST_F(ExampleFixture, BuildersNotYetThereChangeNothing) {
  builders.available = false;
  job = Cantilever2D();
  // The job is 3D while a 2D example is asked for. If a refused builder left the frame mode
  // switched, the Is3D check below would fail.
  job.FrameMode = FrameMode3D;
  state.JobFileName = "mine.q3i";
  for (bool threeD : {false, true}) {
    ui.events.clear();
    LoadExample(shell, threeD, builders, services);
    ASSERT_EQ(ui.events.size(), 1u);
    // The 2D builders and the 3D chooser share one message for a refusal.
    EXPECT_EQ(ui.events[0].textNo, ExampleNotAvailableTextNo);
  }
  EXPECT_TRUE(job.Is3D());
  EXPECT_EQ(state.JobFileName, "mine.q3i");
  EXPECT_FALSE(state.ExampleLoaded);
  EXPECT_TRUE(order.empty());
  // The program's own builders are not there until the examples arrive.
  Job before = job;
  LoadExample(shell, false, ProgramExampleBuilders(), services);
  EXPECT_EQ(job.NodeCount, before.NodeCount);
}

TEST_F(ExampleFixture, WizardsAskBeforeClearingAFrame) {
  int opened = 0;
  auto open = [&] { ++opened; };
  job = Cantilever2D();  // 2 nodes, 1 beam
  ui.answers.push_back(Answer::No);
  // The empty function means that there is no test for an open wizard. The child windows are
  // closed before the answer counts, so they are gone even after No.
  RunWizardCommand(shell, {}, open);
  EXPECT_EQ(window.Count("CloseAllChildWindows"), 1);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4418);
  EXPECT_EQ(opened, 0);
  ui.answers.push_back(Answer::Yes);
  // The predicate reports the wizard as open, which keeps it from being opened a second time in
  // spite of the Yes.
  RunWizardCommand(shell, [] { return true; }, open);
  EXPECT_EQ(opened, 0);  // already open
  ui.answers.push_back(Answer::Yes);
  RunWizardCommand(shell, {}, open);
  EXPECT_EQ(opened, 1);

  // An empty job has nothing to lose, so the question is skipped and the wizard opens at once.
  job = Job();
  ui.events.clear();
  RunWizardCommand(shell, {}, open);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace quorv::shell_test::example_commands_test
