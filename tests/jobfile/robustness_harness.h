// A robustness harness for job-file readers, for any test program that
// includes it: from one valid fixture it makes every truncation at a line
// boundary, truncations at random offsets, and copies with random bytes
// replaced, inserted or deleted (a fixed seed, so a failure reproduces), and
// reads each through the reader under test. Checked for every read: it does
// not throw, a failed read leaves the open job, the program state and the
// settings as they were, and a successful read gives a job that the writer
// writes and the reader reads again. The readers' times are measured in
// bench/, so that a busy machine never fails the check.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "jobfile/job_file_frame.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv::testing {

using JobFileReader =
    std::function<JobFileStatus(const std::string& fileName, Job&, ProgramState&, UserInterface&)>;
using JobFileWriter = std::function<JobFileStatus(const std::string& fileName, Job&,
                                                  const ProgramState&, UserInterface&)>;

struct RobustnessOptions {
  std::uint32_t seed = 20261215;
  int randomTruncations = 100;
  int mutatedCopies = 300;
  // Byte changes per mutated copy: 1 up to this many.
  int maxChangesPerCopy = 3;
};

struct RobustnessReport {
  int reads = 0;
  int succeeded = 0;
  int failed = 0;
  // One line per broken check, naming the variant of the fixture.
  std::vector<std::string> problems;
};

// `open` and `openState` are the job and state that are open while each
// variant is read; they should differ from a cleared job, so that a reader
// that changes them on failure shows up.
RobustnessReport RunRobustnessHarness(const std::string& fixtureBytes, const JobFileReader& read,
                                      const JobFileWriter& write, const Job& open,
                                      const ProgramState& openState,
                                      const RobustnessOptions& options = {});

// Equality of program states, the results included.
bool SameProgramState(const ProgramState& a, const ProgramState& b);

}  // namespace quorv::testing
