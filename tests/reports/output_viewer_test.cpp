// Showing an output file: the built-in window, Writer started without a
// shell on the absolute path, the missing Microsoft processor, and closing
// only the viewer this program started.
#include "reports/output_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::output_viewer_test {
namespace {

// Records starts and closes in lists without launching any program. running mirrors what would
// still be open: Start adds the file and Close takes it out, so a test can tell a request to
// close, kept in closeRequests, from its effect.
struct FakeProcesses : ViewerProcesses {
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    std::string file;
  };
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& file) override {
    // A refused start leaves no entry in started or running, so a test can expect zero entries
    // after a failure.
    if (!startable) return false;
    started.push_back({program, arguments, file});
    running.push_back(file);
    return true;
  }
  void Close(const std::string& file) override {
    closeRequests.push_back(file);
    // Erases every entry equal to the file; a file that is not running is no error, and its
    // request has been recorded already.
    std::erase(running, file);
  }
  bool startable = true;
  std::vector<Started> started;
  std::vector<std::string> running;
  std::vector<std::string> closeRequests;
};

// Member order matters: scoped takes processes in its constructor, so processes must be declared
// first and is then destroyed after it.
struct ViewerTest : ::testing::Test {
  ViewerTest() : scoped(processes) {
    AppSettings().SoundOnWarnings = true;
    // Starts as true so that the Writer test can see ShowOutputFile turn it off.
    state.Display.EditorSetFilter = true;
  }
  ScopedSettings settings;
  FakeProcesses processes;
  ScopedViewerProcesses scoped;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  // Blanks in both the folder and the file name would show up as extra arguments if the path were
  // ever split.
  const std::string file = "/tmp/my jobs/bridge 1.qvu";
};

TEST_F(ViewerTest, BuiltInWindowGetsTheAbsolutePath) {
  // Both settings lead to the built-in window; the requests are cleared in each turn, so exactly
  // one is expected per setting.
  for (int setting : {0, 3}) {
    AppSettings().ExternalTextProcessor = setting;
    ui.textWindowRequests.clear();
    ShowOutputFile(job, state, ui, "out.qvu");
    const std::string absolute = QDir::current().absoluteFilePath("out.qvu").toStdString();
    EXPECT_EQ(ui.textWindowRequests,
              (std::vector<RecordingUserInterface::TextWindowRequest>{{absolute, false}}));
  }
  EXPECT_TRUE(processes.started.empty());
  EXPECT_FALSE(ui.WaitCursorShown()) << "the cursor is back";
  // A 2D design-option run closes the window of the pass before.
  job.DesignOption.SwitchedOn = true;
  ShowOutputFile(job, state, ui, file);
  EXPECT_TRUE(ui.textWindowRequests.back().closePrevious);
  // The design option is still switched on here, so the changed result comes from FrameMode alone.
  job.FrameMode = "Quorv3D";
  ShowOutputFile(job, state, ui, file);
  EXPECT_FALSE(ui.textWindowRequests.back().closePrevious);
}

TEST_F(ViewerTest, WriterIsStartedWithoutAShellOnTheAbsolutePath) {
  AppSettings().ExternalTextProcessor = 2;
  ShowOutputFile(job, state, ui, file);
  ASSERT_EQ(processes.started.size(), 1u);
  const FakeProcesses::Started& s = processes.started[0];
  EXPECT_EQ(s.program, "soffice");
  // The path is one argument, blanks kept; every other argument is a switch.
  EXPECT_EQ(std::count(s.arguments.begin(), s.arguments.end(), file), 1);
  EXPECT_EQ(s.arguments.back(), file);
  // Stops one short of the end, where the file stands; rfind with position 0 gives 0 only when the
  // argument begins with a dash.
  for (std::size_t k = 0; k + 1 < s.arguments.size(); ++k)
    EXPECT_EQ(s.arguments[k].rfind("-", 0), 0u) << s.arguments[k];
  EXPECT_EQ(state.ExternalViewerFileName, file);
  EXPECT_FALSE(state.Display.EditorSetFilter);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(ui.textWindowRequests.empty());
}

TEST_F(ViewerTest, ViewersThatCannotStartAreReported) {
  struct Row {
    int setting;
    bool startable;
    int text;
    std::size_t started;
  };
  // Setting 2 fails because the start is refused. Setting 1 fails although startable is true, so
  // its message does not come from a refused start.
  for (const Row& r : std::vector<Row>{{2, false, 222, 0}, {1, true, 2350, 0}}) {
    // A fresh recorder per row makes events[0] and the beeps belong to this row.
    ui = RecordingUserInterface();
    processes.startable = r.startable;
    AppSettings().ExternalTextProcessor = r.setting;
    ShowOutputFile(job, state, ui, file);
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{r.text});
    EXPECT_EQ(ui.events[0].text, Text(r.text));
    EXPECT_EQ(ui.beepKinds, std::vector<MessageKind>{MessageKind::Error});
    EXPECT_EQ(processes.started.size(), r.started);
    EXPECT_TRUE(ui.textWindowRequests.empty()) << "no fallback to the built-in window";
  }
}

TEST_F(ViewerTest, OnlyOurOwnViewerIsClosed) {
  AppSettings().ExternalTextProcessor = 2;
  ShowOutputFile(job, state, ui, "/tmp/a.qvu");
  ShowOutputFile(job, state, ui, "/tmp/b.qvu");
  // Showing the second closed our viewer of the first.
  EXPECT_EQ(processes.closeRequests, (std::vector<std::string>{"/tmp/a.qvu"}));
  EXPECT_EQ(processes.running, std::vector<std::string>{"/tmp/b.qvu"});
  CloseOutputInWordProcessor(state.ExternalViewerFileName);
  EXPECT_TRUE(processes.running.empty());
  // With the built-in window chosen nothing is asked to close.
  AppSettings().ExternalTextProcessor = 0;
  // running is empty by now, so only closeRequests can show whether a close was asked for.
  processes.closeRequests.clear();
  CloseOutputInWordProcessor("/tmp/b.qvu");
  EXPECT_TRUE(processes.closeRequests.empty());
}

// No ScopedViewerProcesses is in place, so this asks the default process starter, with a path that
// must not exist.
TEST(ViewerProcesses, AProgramThatCannotStartIsReportedAsSuch) {
  EXPECT_FALSE(OutputViewerProcesses().Start("/nonexistent/quorv-no-such-viewer", {"x"}, "/tmp/x"));
  OutputViewerProcesses().Close("/tmp/x");  // nothing of ours to close
}

}  // namespace
}  // namespace quorv::output_viewer_test
