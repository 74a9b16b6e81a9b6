// A run's output file is replaced whole or not at all: a windowless run
// killed at any moment leaves the last whole report, and the next run clears
// what the killed one left; a write that fails on the way keeps the old file
// and says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "jobfile/job_file_3d.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "program_run.h"
#include "runcontrol/calculate_command.h"

namespace quorv::output_replacement_test {
namespace {

using testing::ReadFile;

class OutputReplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid() && folder_.isValid());
    QDir().mkpath(config_.path() + "/Quorv");
    SettingsStore store(config_.path() + "/Quorv/quorv.ini");
    Settings settings;
    settings.RtfOutput = false;
    WriteRtfSetting(store, settings);
  }

  std::string Path(const std::string& name) const {
    return (folder_.path() + "/").toStdString() + name;
  }

  std::string WriteBuilding(std::int32_t nx, std::int32_t ny, std::int32_t nz,
                            const std::string& name) {
    ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
    Job job = BuildingFrame3D(nx, ny, nz);
    ProgramState state;
    RecordingUserInterface ui;
    const std::string path = Path(name);
    EXPECT_TRUE(WriteJob3D(path, job, state, ui).done());
    return path;
  }

  // The sizes of the temporary files beside `target`.
  std::vector<long long> TemporaryFiles(const std::string& targetName) const {
    std::vector<long long> sizes;
    const QStringList names = QDir(folder_.path())
                                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
      if (!IsTemporaryFileOf(name.toStdString(), targetName)) continue;
      struct stat info {};
      if (::stat(Path(name.toStdString()).c_str(), &info) == 0) sizes.push_back(info.st_size);
    }
    return sizes;
  }

  QTemporaryDir config_;
  QTemporaryDir folder_;
};

// The run is killed (SIGKILL) at its start, once its new output file has
// appeared, and when that file has grown past half the last report: the last
// whole report stays byte for byte each time. The next run that is not
// killed removes what the killed ones left and writes its report whole.
TEST_F(OutputReplacement, AKilledRunLeavesTheLastWholeReport) {
  const std::string job = WriteBuilding(8, 8, 6, "building.q3i");
  const std::string report = Path("building.q3u");
  const testing::ProgramRun first = testing::RunProgram(config_.path(), {"--calculate", job});
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const std::string whole = ReadFile(report);
  ASSERT_GT(whole.size(), 200000u);

  const struct {
    const char* name;
    std::function<bool()> reached;
  } moments[] = {
      {"at its start", [] { return true; }},
      {"once its file is there",
       [&] { return !TemporaryFiles("building.q3u").empty(); }},
      {"half way through the report",
       [&] {
         for (const long long size : TemporaryFiles("building.q3u"))
           if (size > static_cast<long long>(whole.size() / 2)) return true;
         return false;
       }},
  };
  // A run can end between two looks at its files (a busy machine may not
  // give this test the processor while the report grows): such a run wrote
  // a whole report of its own, which is then the last whole one, and the
  // moment is tried again with a new run.
  std::string last = whole;
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.name);
    bool killed = false;
    for (int attempt = 0; attempt < 10 && !killed; ++attempt) {
      QProcess run;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.remove("DISPLAY");
      env.remove("WAYLAND_DISPLAY");
      env.insert("XDG_CONFIG_HOME", config_.path());
      env.insert("LANG", "C.UTF-8");
      run.setProcessEnvironment(env);
      run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
      run.setStandardErrorFile(QProcess::nullDevice());
      run.start(QStringLiteral(QUORV_PROGRAM), {QStringLiteral("--calculate"),
                                                  QString::fromStdString(job)});
      ASSERT_TRUE(run.waitForStarted());
      // The process's state is only brought up to date by a wait: looking
      // at state() alone would take an ended run for a running one.
      bool ended = false;
      QElapsedTimer waited;
      waited.start();
      while (!moment.reached() && waited.elapsed() < 60000) {
        if (run.waitForFinished(0)) {
          ended = true;
          break;
        }
        QThread::usleep(500);
      }
      if (ended) {
        ASSERT_EQ(run.exitCode(), 0);
        last = ReadFile(report);
        continue;
      }
      ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
      run.waitForFinished();
      if (run.exitStatus() == QProcess::NormalExit) {  // it ended before the signal came
        ASSERT_EQ(run.exitCode(), 0);
        last = ReadFile(report);
        continue;
      }
      killed = true;
      EXPECT_TRUE(ReadFile(report) == last);
    }
    EXPECT_TRUE(killed) << "every run ended before the moment";
  }

  const testing::ProgramRun next = testing::RunProgram(config_.path(), {"--calculate", job});
  ASSERT_EQ(next.exitCode, 0) << next.errors;
  EXPECT_TRUE(TemporaryFiles("building.q3u").empty());
  // The same job: the report ends as the whole one did (its head holds the
  // date and time).
  const std::string again = ReadFile(report);
  ASSERT_GT(again.size(), 1000u);
  EXPECT_EQ(again.substr(again.size() - 1000), whole.substr(whole.size() - 1000));
}

// A write that fails on the way to the disk (the disk is full) in the echo
// or in the results: the run fails with the message that names the file, the
// old output file stays as it was, and no temporary file is left.
TEST_F(OutputReplacement, AWriteThatFailsKeepsTheOldFile) {
  const std::string job = WriteBuilding(2, 2, 2, "small.q3i");
  const std::string report = Path("small.q3u");
  for (const int failingWrite : {1, 2, 3}) {
    SCOPED_TRACE(failingWrite);
    {
      std::ofstream old(report, std::ios::binary);
      old << "the last whole report\r\n";
    }
    ScopedSettingsStore scoped(config_.path() + "/in-process.ini");
    Job building;
    ProgramState state;
    RecordingUserInterface readUi;
    ASSERT_TRUE(ReadJob3D(job, building, state, readUi, AppSettingsStore()).status.done());
    int writes = 0;
    const std::string target = report;
    ScopedFileWriteFault fault([&](const std::string& file, std::uint64_t) {
      return file == target && ++writes == failingWrite ? ENOSPC : 0;
    });
    ::testing::internal::CaptureStderr();
    const int exit = CalculateWindowless(std::move(building), state, job, true);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, 2) << errors;
    EXPECT_GE(writes, failingWrite);
    EXPECT_NE(errors.find(FillText(9023, {report, ""})), std::string::npos) << errors;
    EXPECT_EQ(errors.find(Text(2477)), std::string::npos) << errors;
    EXPECT_TRUE(ReadFile(report) == "the last whole report\r\n");
    EXPECT_TRUE(TemporaryFiles("small.q3u").empty());
  }
}

}  // namespace
}  // namespace quorv::output_replacement_test
