/*
 * Checks how the start arguments become a file choice and how that choice changes the program
 * state. ChooseStartFile looks at real files in a temporary folder and returns a branch with the
 * file and its job file, or the name of a missing one. ApplyStartFile takes that choice, calls a
 * reader for the job and sets the state and the requests for the moment of activation. The tests
 * pass a lambda as the reader, so empty files are enough and a refusal is simply a false return.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "model/program_state.h"

namespace quorv::command_line_test {
namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The pairs that differ in case are two files on a case-sensitive file system and one file
    // elsewhere; both spellings can be opened either way.
    for (const char* name : {"Beam.qvi", "Beam.QVI", "A.qvu", "A.QVU", "my jobs/Frame 1.q3i",
                             "Brücke.qvi", "notes.txt", "Out.q3u"})
      Touch(name);
    // A folder with a job extension shows that an existing path is not enough: it has to be a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("x.qvi")));
  }
  void Touch(const char* name) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    // Opening a file for writing does not create its folder, so "my jobs" has to be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  std::string Path(const char* name) const {
    return dir.filePath(QString::fromUtf8(name)).toStdString();
  }

  QTemporaryDir dir;
};

TEST_F(CommandLineTest, ChoosesTheBranchByExtensionAndFile) {
  struct Case {
    std::vector<std::string> arguments;
    StartFileBranch branch;
    std::string file, jobFile;  // relative to the folder
  };
  // The job file of an output file is found by changing the last letter and keeping its case:
  // A.QVU gives A.QVI. It need not exist, as A.qvi is not in the folder. Quotes around a name are
  // not stripped.
  const std::vector<Case> cases{
      {{}, StartFileBranch::None, "", ""},
      {{Path("Beam.qvi")}, StartFileBranch::ReadJob, "Beam.qvi", "Beam.qvi"},
      {{"Beam.QVI"}, StartFileBranch::ReadJob, "Beam.QVI", "Beam.QVI"},  // relative
      {{"A.qvu"}, StartFileBranch::ShowOutput, "A.qvu", "A.qvi"},
      {{"A.QVU"}, StartFileBranch::ShowOutput, "A.QVU", "A.QVI"},
      {{"Out.q3u"}, StartFileBranch::ShowOutput, "Out.q3u", "Out.q3i"},
      {{Path("my jobs/Frame 1.q3i")},
       StartFileBranch::ReadJob,
       "my jobs/Frame 1.q3i",
       "my jobs/Frame 1.q3i"},
      {{"Brücke.qvi"}, StartFileBranch::ReadJob, "Brücke.qvi", "Brücke.qvi"},
      {{"--verbose", "Beam.qvi", "extra.qvi"}, StartFileBranch::ReadJob, "Beam.qvi", "Beam.qvi"},
      {{"Missing.qvi"}, StartFileBranch::None, "", ""},
      {{"notes.txt"}, StartFileBranch::None, "", ""},
      {{"x.qvi"}, StartFileBranch::None, "", ""},  // a folder
      {{"\"Beam.qvi\""}, StartFileBranch::None, "", ""},
  };
  for (const Case& c : cases) {
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.back();
    // Relative names are looked up in the folder passed here, not in the current directory of the
    // test process.
    const StartFileChoice choice = ChooseStartFile(c.arguments, dir.path().toStdString());
    EXPECT_EQ(choice.branch, c.branch) << shown;
    // An empty expectation is compared as it is, because Path would turn it into the path of the
    // folder.
    EXPECT_EQ(choice.file, c.file.empty() ? "" : Path(c.file.c_str())) << shown;
    EXPECT_EQ(choice.jobFile, c.jobFile.empty() ? "" : Path(c.jobFile.c_str())) << shown;
  }
  // A job or output file that is not there is named, for the message.
  EXPECT_EQ(ChooseStartFile({"Missing.qvi"}, dir.path().toStdString()).missing,
            Path("Missing.qvi"));
  EXPECT_EQ(ChooseStartFile({"x.qvi"}, dir.path().toStdString()).missing, Path("x.qvi"));
  // A text file is ignored without being named, since its extension is neither that of a job nor
  // of an output file.
  EXPECT_EQ(ChooseStartFile({"notes.txt"}, dir.path().toStdString()).missing, "");
  EXPECT_EQ(ChooseStartFile({Path("Beam.qvi")}, dir.path().toStdString()).missing, "");
}

TEST_F(CommandLineTest, AJobReadAtStartIsReportedAtActivation) {
  const StartFileChoice choice = ChooseStartFile({"Beam.qvi"}, dir.path().toStdString());
  ProgramState state;
  // The marks are set beforehand, so the last check proves that reading a job clears them.
  state.ResultsAvailable = state.EigenResultsAvailable = state.ExampleLoaded = true;
  StartRequests requests;
  std::vector<std::string> read;
  EXPECT_TRUE(ApplyStartFile(choice, state, requests, [&](const std::string& file) {
    read.push_back(file);
    return true;
  }));
  EXPECT_EQ(read, std::vector<std::string>{Path("Beam.qvi")});
  EXPECT_EQ(state.JobFileName, Path("Beam.qvi"));
  EXPECT_TRUE(requests.JobReadAtStart);
  EXPECT_FALSE(requests.ShowStartWindowPending);
  EXPECT_FALSE(requests.OpenOutputAtActivation);
  EXPECT_FALSE(state.ResultsAvailable || state.EigenResultsAvailable || state.ExampleLoaded);
}

TEST_F(CommandLineTest, ARefusedJobLeavesTheMessagesToTheReader) {
  const StartFileChoice choice = ChooseStartFile({"Beam.qvi"}, dir.path().toStdString());
  ProgramState state;
  StartRequests requests;
  // The result of the reader is passed on. After a refusal the file name stays empty, so the state
  // does not point to a job that was not read.
  EXPECT_FALSE(ApplyStartFile(choice, state, requests, [](const std::string&) { return false; }));
  EXPECT_EQ(state.JobFileName, "");
  EXPECT_FALSE(requests.JobReadAtStart);
  EXPECT_FALSE(requests.ShowStartWindowPending);  // no start window either
}

TEST_F(CommandLineTest, AnOutputFileIsShownEvenWhenItsJobCannotBeRead) {
  const StartFileChoice choice = ChooseStartFile({"A.QVU"}, dir.path().toStdString());
  for (const bool jobRead : {false, true}) {
    ProgramState state;
    state.JobBaseName = "before";
    StartRequests requests;
    std::string asked;
    EXPECT_EQ(ApplyStartFile(choice, state, requests,
                             [&](const std::string& file) {
                               asked = file;
                               // The reader puts the job's name in the state, so ApplyStartFile
                               // has to set the output file's name after the call, as checked
                               // below.
                               state.JobFileName = file;  // as the reader does
                               return jobRead;
                             }),
              jobRead);
    EXPECT_EQ(asked, Path("A.QVI"));
    EXPECT_EQ(state.JobFileName, Path("A.QVU")) << jobRead;
    EXPECT_TRUE(requests.OpenOutputAtActivation);
    EXPECT_FALSE(requests.ShowStartWindowPending);
    // This stays false even when the job was read, because the output request already covers the
    // activation.
    EXPECT_FALSE(requests.JobReadAtStart);
    // The base name follows a successful read, where it is the path without its extension; after a
    // failed read the old one remains.
    EXPECT_EQ(state.JobBaseName, jobRead ? Path("A") : "before");
  }
}

TEST_F(CommandLineTest, NothingUsableAsksForTheStartWindow) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"notes.txt"}, {"Missing.qvu"}}) {
    ProgramState state;
    StartRequests requests;
    bool called = false;
    // The reader would report success if it were called, so the false result comes from the branch
    // itself.
    EXPECT_FALSE(ApplyStartFile(ChooseStartFile(arguments, dir.path().toStdString()), state,
                                requests, [&](const std::string&) { return called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(requests.ShowStartWindowPending);
    EXPECT_EQ(state.JobFileName, "");
  }
}

}  // namespace
}  // namespace quorv::command_line_test
