// The program's command-line manners: what each option asks for, and the
// built program answering --help, --version, an unknown option and a start
// without a display, with no display set.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../runcontrol/program_run.h"
#include "model/version_text.h"
#include "shell/command_line.h"

namespace quorv::program_options_test {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

// The rows fix the precedence. Help wins wherever it stands, even after an unknown option, which
// is then not reported: --bogus --help gives Help with an empty unknown. --calculate is recognised
// as the first argument; after a job name it is itself the unknown option.
TEST(ProgramOptions, OurOptionsHaveTwoDashesAndQtsPassThrough) {
  struct Case {
    std::vector<std::string> arguments;
    ProgramRequest request;
    std::string unknown;
  };
  // Names are matched whole, so --platformx is not taken for --platform, yet a value may be
  // attached with =, as in --style=Fusion. A lone -- counts as unknown.
  const std::vector<Case> cases{
      {{}, ProgramRequest::Windows, ""},
      {{"Job.qvi"}, ProgramRequest::Windows, ""},
      {{"--help"}, ProgramRequest::Help, ""},
      {{"Job.qvi", "--version"}, ProgramRequest::Version, ""},
      {{"--version", "--help"}, ProgramRequest::Help, ""},
      {{"--bogus", "--help"}, ProgramRequest::Help, ""},
      {{"--calculate", "Job.qvi"}, ProgramRequest::Calculate, ""},
      {{"--calculate", "--help"}, ProgramRequest::Help, ""},
      {{"--calculate"}, ProgramRequest::Calculate, ""},  // the road says what is missing
      // Qt's own, with one dash or two, and with their values.
      {{"-platform", "offscreen", "Job.qvi"}, ProgramRequest::Windows, ""},
      {{"--platform", "offscreen"}, ProgramRequest::Windows, ""},
      {{"--style=Fusion", "-reverse"}, ProgramRequest::Windows, ""},
      {{"-x"}, ProgramRequest::Windows, ""},  // one dash: Qt's to take or leave
      {{"--bogus"}, ProgramRequest::UnknownOption, "--bogus"},
      {{"Job.qvi", "--calculate", "Job.qvi"}, ProgramRequest::UnknownOption, "--calculate"},
      {{"--calculate", "Job.qvi", "--fast"}, ProgramRequest::UnknownOption, "--fast"},
      {{"--"}, ProgramRequest::UnknownOption, "--"},
      {{"--platformx"}, ProgramRequest::UnknownOption, "--platformx"},
  };
  for (const Case& c : cases) {
    // Rows have no name of their own, so the trace puts the arguments into a failure message; it
    // lasts for one pass of the loop.
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ProgramOptions options = ReadProgramOptions(c.arguments);
    EXPECT_EQ(options.request, c.request);
    EXPECT_EQ(options.unknown, c.unknown);
  }
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A new fixture is made for each test, so tests do not share the temporary folder, but several
// runs within one test do.
class ProgramCommandLine : public ::testing::Test {
 protected:
  ProgramRun Run(const std::vector<std::string>& arguments) {
    return RunProgram(config.path(), arguments);
  }
  QTemporaryDir config;
};

TEST_F(ProgramCommandLine, HelpAndVersionAnswerOnStandardOutputWithoutADisplay) {
  const ProgramRun help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(FirstLine(help.output), "Usage: quorv [JOB]");
  // Searching for parts leaves the wording around them free. The blanks around the 2 keep it from
  // matching a digit inside some other text.
  for (const char* part : {"--calculate JOB", "--help", "--version", "Exit status", "  2  "})
    EXPECT_NE(help.output.find(part), std::string::npos) << part;
  EXPECT_EQ(help.errors, "");

  const ProgramRun version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Built from VersionText and compared in full, so a new version number needs no change here,
  // while extra output would fail.
  EXPECT_EQ(version.output, "Quorv " + std::string(VersionText) + "\n");
  EXPECT_EQ(version.errors, "");
}

TEST_F(ProgramCommandLine, AnUnknownOptionGivesTheUsageOnStandardErrorAndStatus1) {
  const ProgramRun run = Run({"--bogus"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  const std::vector<std::string> lines = run.ErrorLines();
  // Must stop the test when lines are lacking, because lines[2] is read below. The line between
  // the message and the usage is left unchecked.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Unknown option: --bogus");
  EXPECT_EQ(lines[2], "Usage: quorv [JOB]");
}

// Covers a start without arguments and one that names a windowing platform. The error text is
// compared as a whole, so additional lines from the toolkit would fail the test.
TEST_F(ProgramCommandLine, AStartThatNeedsWindowsSaysSoInOneLineWithoutADisplay) {
  // Before: an abort (status 134) after a screen of the toolkit's advice.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"-platform", "xcb"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "No display: use --calculate JOB to compute without windows\n");
  }
}

}  // namespace
}  // namespace quorv::program_options_test
