// Helpers of the whole-2D-job tests: reads through ReadJob2D with the
// settings in a temporary store, and a mesher that records its calls.
#pragma once

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "dynamics/wall_mesher.h"
#include "job_file_test_support.h"
#include "jobfile/job_file_2d.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv::testing {

struct ReadResult {
  JobFileStatus status;
  bool failed = false;
  Job job;
  ProgramState state;
};

// The walls, as the mesher saw them when it was called.
class RecordingWallMesher : public WallMesher {
 public:
  struct Call {
    int wall = 0;
    TypeKnopenSchijven outline;
    std::vector<TypeKnopenSchijven> holes;
    std::int32_t coarseness = 0;
    // A wall already marked connected: MeshConnectedToBeams was read before the call.
    bool meshConnectedKnown = false;
  };
  WallMeshOutcome GenerateWallMesh(Job& job, int wall, UserInterface&) override {
    const auto w = static_cast<std::size_t>(wall - 1);
    calls.push_back({wall, job.WallOutlines.at(w), job.WallHoles.at(w),
                     job.WallMeshCoarseness.at(w),
                     std::find(job.WallMeshToBeams.begin(), job.WallMeshToBeams.end(), true) !=
                         job.WallMeshToBeams.end()});
    return answer;
  }
  WallMeshOutcome answer = WallMeshOutcome::Meshed;
  std::vector<Call> calls;
};

// Program settings and the settings store kept apart from the user's, and a
// folder for the files of one test.
class ReadEnvironment {
 public:
  ReadEnvironment() : store_(QString::fromStdString(folder_.Path("settings.ini"))) {}

  ReadResult ReadBytes(const std::string& bytes, WallMesher& mesher) {
    const std::string path = folder_.Path("job.qvi");
    WriteFileBytes(path, bytes);
    return ReadFile(path, mesher);
  }
  ReadResult ReadBytes(const std::string& bytes) {
    UnavailableWallMesher stub;
    return ReadBytes(bytes, stub);
  }
  ReadResult ReadFile(const std::string& path, WallMesher& mesher) {
    ReadResult r;
    r.status = ReadJob2D(path, r.job, r.state, ui, r.failed, mesher);
    return r;
  }
  // Writes the job with WriteJob2D and returns the file's bytes.
  std::string WriteAndReadBack(Job& job, const ProgramState& state) {
    const std::string path = folder_.Path("written.qvi");
    const JobFileStatus status = WriteJob2D(path, job, state, ui);
    EXPECT_TRUE(status.done()) << status.message;
    return ReadFileBytes(path);
  }
  std::string Path(const std::string& name) const { return folder_.Path(name); }
  SettingsStore& Store() { return store_.Store(); }

  RecordingUserInterface ui;

 private:
  TempFolder folder_;
  ScopedSettings settings_;
  ScopedSettingsStore store_;
};

}  // namespace quorv::testing
