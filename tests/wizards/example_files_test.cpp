// The 3D example files of the examples folder: they are the jobs of
// example_files.h as the writer writes them, they pass the input check, and
// reading them as an example fails safely when a file is missing or broken.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "../runcontrol/recording_error_sink.h"
#include "example_files.h"
#include "job_diff.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "runcontrol/input_check.h"
#include <QFileInfo>
#include "wizards/example_builders.h"
#include "wizards/example_jobs.h"

namespace quorv::example_files_test {
namespace {

// Compares the shipped example files with the jobs built in code, and tests the loading of an
// example and the choice of its folder. The comparison runs both sides through the 3D reader: the
// built job is written to a temporary folder and read back, the shipped file is read directly, and
// the two results are compared field by field. The loading tests start from a small job of the
// user's own, with a copy beside it, to show that a failed load changes nothing.
const std::string kExamples = std::string(QUORV_RESOURCES_DIR) + "/examples/";

struct ExampleFile {
  const char* name;
  Job (*build)();
};
const ExampleFile kFiles[] = {{"IndustrialWorkshop.q3i", examples_test::IndustrialWorkshop},
                              {"PowerPylon.q3i", examples_test::PowerPylon}};

TEST(ExampleFiles, TheShippedFilesAreTheJobsBuiltHere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const char* writeTo = std::getenv("QUORV_WRITE_EXAMPLE_JOBS");
  for (const ExampleFile& f : kFiles) {
    SCOPED_TRACE(f.name);
    RecordingUserInterface ui;
    ProgramState state;
    Job built = f.build();
    const std::string path = dir.filePath(QString::fromLatin1(f.name)).toStdString();
    ASSERT_TRUE(WriteJob3D(path, built, state, ui).done());
    if (writeTo) {
      // Built afresh for the second write, so that whatever the first write did to its job cannot
      // reach the file in the chosen folder.
      Job again = f.build();
      ASSERT_TRUE(WriteJob3D(std::string(writeTo) + "/" + f.name, again, state, ui).done());
    }
    Job fresh, shipped;
    ProgramState s1, s2;
    // Reading the fresh file too gives both jobs the same rounding of numbers to text, which a
    // comparison with the built job itself would not.
    ASSERT_TRUE(ReadJob3D(path, fresh, s1, ui).status.done());
    const JobRead3DStatus read = ReadJob3D(kExamples + f.name, shipped, s2, ui);
    ASSERT_TRUE(read.status.done()) << read.status.message;
    EXPECT_EQ(examples_test::DifferingFields(shipped, fresh), std::vector<std::string>{});
    EXPECT_GE(shipped.NodeCount, 20);
    EXPECT_LE(shipped.NodeCount, 60);
    EXPECT_EQ(shipped.BaseCaseCount, 3);
    EXPECT_EQ(shipped.CombinationCount, 1);
    EXPECT_FALSE(shipped.HeaderText.empty());
    RecordingErrorSink sink;
    // A true result means errors. The lines in the sink do not fail the test; they are only
    // printed.
    EXPECT_FALSE(CheckInput3D(shipped, s2, ui, sink));
    for (const std::string& line : sink.lines) std::cout << "  input check: " << line << "\n";
  }
}

// What the section tables give for the sections used (cm units), and the
// angles' area from their dimensions.
TEST(ExampleFiles, SectionsAreTheTablesValues) {
  const Job hall = examples_test::IndustrialWorkshop();
  EXPECT_NEAR(hall.BeamProps.PropertyRows[0][Prop3Area], 112.528e-4, 1e-12);   // HE 300 A
  // Each frame adds column, rafter, rafter, column, so row 0 is a column and row 1 the first
  // rafter.
  EXPECT_NEAR(hall.BeamProps.PropertyRows[1][Prop3Iyy], 16265.6e-8, 1e-14);    // IPE 360
  const Job pylon = examples_test::PowerPylon();
  // The legs are added first. Their area is t(2b - t) = 1.2 * 22.8 = 27.36 cm2.
  EXPECT_NEAR(pylon.BeamProps.PropertyRows[0][Prop3Area], 1.2 * (24 - 1.2) * 1e-4, 1e-12);
  // An equal-leg angle: Iu + Iv is twice the inertia about a leg axis.
  const TSection3D l = examples_test::EqualAngle(100, 10);
  EXPECT_NEAR(l.A, 19.0e-4, 1e-12);
  // Iy holds the larger principal value and Iz the smaller, about 287 and 73 cm4 for this angle, a
  // ratio near 3.9.
  EXPECT_GT(l.Iy, 2.5 * l.Iz);
}

// Holds a two-node job with its own header and file name, and `before` as the copy to compare with
// after a load.
struct LoadFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Switched on because the missing-file test counts the beep.
    AppSettings().SoundOnWarnings = true;
    job = shell_job();
    before = job;
    state.JobFileName = "mine.qvi";
  }
  static Job shell_job() {
    Job j;
    j.NodeCount = 2;
    SetNodeArrayLengths(j);
    j.HeaderText = "mine";
    return j;
  }
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  Job job, before;
  ProgramState state;
  RecordingUserInterface ui;
};

TEST_F(LoadFixture, AMissingFileSays3653AfterTheBeepAndChangesNothing) {
  bool failed = false;
  LoadExampleJob3D(dir.path().toStdString(), "PowerPylon.q3i", job, state, ui, nullptr, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(ui.beeps, 1);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 3653);
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_TRUE(job == before);
  EXPECT_EQ(state.JobFileName, "mine.qvi");
}

TEST_F(LoadFixture, AFileThatIsNoJobFailsWithTheReadersMessage) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load opens the file.
  std::ofstream(dir.filePath(QStringLiteral("PowerPylon.q3i")).toStdString(), std::ios::binary)
      << "this is no job\r\n";
  bool failed = false;
  LoadExampleJob3D(dir.path().toStdString(), "PowerPylon.q3i", job, state, ui, nullptr, failed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(ui.events.empty());
  // 3653 is kept for a missing file; a file that exists but cannot be read must report something
  // else.
  for (const auto& e : ui.events) EXPECT_NE(e.textNo, 3653);
  EXPECT_TRUE(job == before);
}

TEST_F(LoadFixture, AFolderWithoutItsClosingSlashStillFindsTheFile) {
  QString folder = QString::fromStdString(kExamples);
  while (folder.endsWith('/')) folder.chop(1);
  // Starts as true, so the load itself has to clear it; the failure tests start from false for the
  // same reason.
  bool failed = true;
  LoadExampleJob3D(folder.toStdString(), "IndustrialWorkshop.q3i", job, state, ui, nullptr, failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(job.Is3D());
  // Four frames of five nodes each.
  EXPECT_EQ(job.NodeCount, 20);
}

}  // namespace
}  // namespace quorv::example_files_test

namespace quorv::example_files_test {
namespace {

TEST(ExamplesFolderSetting, AFolderThatCannotBeMadeGivesTheInstallationsFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SettingsStore store(dir.filePath(QStringLiteral("quorv.ini")));
  // Kept to show at the end that looking for or making a folder does not move the program's
  // current directory.
  const std::string before = QDir::currentPath().toStdString();
  // Below a plain file no folder can be made.
  std::ofstream(dir.filePath(QStringLiteral("file")).toStdString()) << "x";
  store.WriteString("QUORV2.Instel/ExampleDirectory", "ExampleDirectory",
                    dir.filePath(QStringLiteral("file/examples")).toStdString());
  const std::string installed =
      QDir::cleanPath(QString::fromStdString(ProgramResourcesDirectory() + "examples")).toStdString() + "/";
  EXPECT_EQ(ExamplesFolder(&store), installed);
  // A missing folder that can be made is made and kept.
  const std::string mine = dir.filePath(QStringLiteral("mine")).toStdString();
  store.WriteString("QUORV2.Instel/ExampleDirectory", "ExampleDirectory", mine);
  // The stored path has no closing slash; the returned one does.
  EXPECT_EQ(ExamplesFolder(&store), mine + "/");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(mine)).isDir());
  EXPECT_EQ(QDir::currentPath().toStdString(), before);
}

}  // namespace
}  // namespace quorv::example_files_test
