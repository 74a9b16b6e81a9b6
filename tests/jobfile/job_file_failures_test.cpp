// Files that cannot be read or written: each is refused or reported with the
// file (and line), and the open job, the program state, the settings and the
// file on disk stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <algorithm>
#include <string>

#include "job_file_test_support.h"
#include "jobfile/job_file_errors.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "robustness_harness.h"

namespace quorv::job_file_failures_test {
namespace {

using testing::FixtureBytes;
using testing::FolderEntries;
using testing::Read2D;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::Write2D;
using testing::WriteFileBytes;
using Outcome = JobFileStatus::Outcome;

// Counts the wait cursor's switches, so that every path is seen to turn it off.
class CountingUserInterface : public RecordingUserInterface {
 public:
  // Only switches to on are counted here. The base class still gets both kinds, which keeps up the
  // waitDepth the tests read, so one switch on with a depth of 0 at the end shows the cursor was
  // turned on once and taken back.
  void SetWaitCursor(bool on) override {
    RecordingUserInterface::SetWaitCursor(on);
    if (on) ++cursorOns;
  }
  int cursorOns = 0;
};

// An open job and state that differ from cleared ones wherever a reader
// could touch them.
struct OpenJob {
  Job job;
  ProgramState state;
  // Two of these built in one test are equal, so a test hands one to the reader and keeps the
  // other as the picture of how things were. That holds as long as the constructor sets fixed
  // values only.
  OpenJob() {
    job.NodeCount = 1;
    job.NodeCoords = {{7.0, 8.0, 0.0}};
    job.HeaderText = "Open job\r";
    job.BreakOffCriterion = 0.5;
    job.UnitSystem.UnitNo = 3;
    state.Display.LatticeXMax = 44.0;
    state.Display.ShowBeamNumbers = false;
    state.results.SystemMatrix.assign(4, 2.0);
    state.JobFileName = "/open.qvi";
  }
};

// A small valid file, in CR LF, with `replace` put in place of `what`; `line`
// gets the line on which the replaced text starts.
std::string SmallFile(const std::string& what = "", const std::string& replace = "",
                      int* line = nullptr) {
  std::string text =
      "Quorvel program job input file\n"
      "&SetUps\n  NumberOfCoordinates\n   2\n  NumberOfBeams\n   1\n"
      "  GeometricNonLinearCalculation\n   N\n  ChoiceOfUnits\n&End\n"
      "&LoadCases\n  NumberOfBaseLoadCases\n   1\n  DescriptiveTextBaseLoads\n   Dead\n"
      "  NumberOfLoadCombinations\n   1\n  TextLoadCombinations\n   C\n"
      "  NumberOfBaseloadInCombination\n   1\n  BaseLoads  MultiplyingFactor\n"
      "    1         1.0\n&End\n"
      "&NodalCoordinates\n  X-Coordinates             Y-Coordinates\n   0.0  0.0\n"
      "   4.0  0.0\n&End\n"
      "&BeamConnections\n  Node I   Node J\n    1       2\n&End\n"
      "&BeamLoads\n  Number of types of beam loads present\n"
      "   Moment   Triangular  Point  Distributed Block Temperature\n"
      "  BaseLoad\n    1        0          0       0           0     0\n"
      "  MomentLoads per baseload\n  Beam no. Distance                Size\n  BaseLoad\n"
      "   1        1.0  2.0\n&End\n";
  // With an empty `what` the text goes out as it is and `line` is not written, so a caller's
  // starting 0 stays.
  if (!what.empty()) {
    // The first match is the one replaced, so `what` must be long enough to pick its place. A bare
    // "   1" would hit the number of beams; "   1\n  Descr" takes in the next line and so reaches
    // the number of base cases.
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (line != nullptr)
      *line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    text.replace(at, what.size(), replace);
  }
  return ToCrLf(text);
}

// The unchanged file has to read, otherwise a failure in the cases below would say nothing about
// the one value each of them damages.
TEST(JobFileReadFailureTest, SmallFileReads) {
  TempFolder folder;
  WriteFileBytes(folder.Path("ok.qvi"), SmallFile());
  OpenJob open;
  RecordingUserInterface ui;
  ASSERT_TRUE(Read2D(folder.Path("ok.qvi"), open.job, open.state, ui).done());
  EXPECT_EQ(open.job.MomentLoads[0].Size[0], 2.0);
}

struct BadFile {
  const char* what;
  std::string find;     // replaced in the small file; empty: `bytes` as they stand
  std::string replace;  // the failing value starts on the first line of it
  int textNo;
  const char* message;  // the text before " in <file>, line <n>", or "" to skip
  std::string bytes = {};
};

TEST(JobFileReadFailureTest, BadContentIsReportedWithFileAndLine) {
  // Many values sit just past a limit or would pass if cut down. 4294967297 is 2^32 + 1 and would
  // wrap to a valid 1; node number 65536 would wrap to 0 in 16 bits. The long integer is worth 1
  // and the long real 4, so only their 33 and 65 characters can be the reason to refuse them.
  // 65536 nodes are also more than the file could hold, which shows that the 16-bit limit is
  // reported first, while 5000 gets past that limit and fails on the rest of the file.
  const BadFile cases[] = {
      {"letters for a number", "   2\n  NumberOfBeams", "   2x\n  NumberOfBeams",
       TextInvalidNumericInput, "Invalid numeric input"},
      {"integer beyond 32 bits", "   1\n  Descr", "   4294967297\n  Descr", TextInvalidNumericInput,
       ""},
      {"33-character integer", "   1\n  Descr", "   " + std::string(32, '0') + "1\n  Descr",
       TextInvalidNumericInput, ""},
      {"65-character real", "   4.0  0.0", "   4." + std::string(63, '0') + "  0.0",
       TextInvalidNumericInput, ""},
      {"inf", "   4.0  0.0", "   inf  0.0", TextInvalidNumericInput, ""},
      {"nan", "   4.0  0.0", "   4.0  nan", TextInvalidNumericInput, ""},
      {"hexadecimal", "   1        1.0  2.0", "   0x1        1.0  2.0", TextInvalidNumericInput,
       ""},
      {"negative count", "   2\n  NumberOfBeams", "   -2\n  NumberOfBeams", TextCountNegative,
       "The count -2 is negative"},
      {"negative combination size", "   1\n  BaseLoads", "   -1\n  BaseLoads", TextCountNegative,
       ""},
      {"negative load count", "    1        0", "    -1        0", TextCountNegative, ""},
      {"more than 65535 nodes", "   2\n  NumberOfBeams", "   65536\n  NumberOfBeams",
       TextCountAbove16Bits, "The count 65536 is larger than 65535"},
      {"more than 65535 base cases", "   1\n  Descr", "   70000\n  Descr", TextCountAbove16Bits,
       ""},
      {"more nodes than bytes left", "   2\n  NumberOfBeams", "   5000\n  NumberOfBeams",
       TextCountBeyondFile, "The count 5000 is larger than the rest of the file"},
      {"more loads than bytes left", "    1        0", "    900        0", TextCountBeyondFile, ""},
      {"node number above 65535", "    1       2", "    1       65536", TextNumberOutside16Bits,
       "The number 65536 lies outside 0 to 65535"},
      {"negative base-case number", "    1         1.0", "    -1         1.0",
       TextNumberOutside16Bits, ""},
      {"beam number of a load above 65535", "   1        1.0  2.0", "   99999  1.0  2.0",
       TextNumberOutside16Bits, ""},
      {"empty file", "", "", TextNotAJobFile, "", ""},
      {"a file of another kind", "", "", TextNotAJobFile, "",
       "Some letter\r\nDear reader,\r\n\r\n&Signature\r\n"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    int line = 0;
    const std::string bytes = c.find.empty() ? c.bytes : SmallFile(c.find, c.replace, &line);
    TempFolder folder;
    const std::string path = folder.Path("bad.qvi");
    WriteFileBytes(path, bytes);
    OpenJob open;
    const OpenJob before;
    // A copy, not a reference, so that a change made during the read would show in the comparison
    // at the end.
    const Settings settings = AppSettings();
    CountingUserInterface ui;
    const JobFileStatus status = Read2D(path, open.job, open.state, ui);
    EXPECT_EQ(status.outcome, Outcome::Failed);
    EXPECT_EQ(status.textNo, c.textNo);
    EXPECT_EQ(status.line, line);
    EXPECT_NE(status.message.find(path), std::string::npos) << status.message;
    if (line > 0) {
      EXPECT_NE(status.message.find(", line " + std::to_string(line)), std::string::npos)
          << status.message;
    }
    if (*c.message != '\0') {
      EXPECT_EQ(status.message,
                std::string(c.message) + " in " + path + ", line " + std::to_string(line));
    }
    EXPECT_TRUE(ui.events.empty());  // the caller shows the message
    // Content that fails during the read comes back in the status alone, without a beep. The
    // refusals in FilesThatCannotBeOpened differ: they show their message themselves and may beep.
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_EQ(ui.cursorOns, 1);
    EXPECT_EQ(open.job, before.job);
    EXPECT_TRUE(testing::SameProgramState(open.state, before.state));
    EXPECT_EQ(AppSettings(), settings);
  }
}

TEST(JobFileReadFailureTest, NotAJobFileNamesTheFile) {
  TempFolder folder;
  const std::string path = folder.Path("empty.qvi");
  WriteFileBytes(path, "");
  OpenJob open;
  RecordingUserInterface ui;
  EXPECT_EQ(Read2D(path, open.job, open.state, ui).message, path + " is not a job file");
}

TEST(JobFileReadFailureTest, MemoryShortageWhileSizingTheTables) {
  TempFolder folder;
  const std::string path = folder.Path("portal.qvi");
  WriteFileBytes(path, FixtureBytes("portal_2d.qvi"));
  // The fixture is a good file and the query reports 0 bytes free, so the failure can only come
  // from the memory check.
  ScopedFreeMemoryQuery noMemory([] { return std::uint64_t{0}; });
  OpenJob open;
  const OpenJob before;
  RecordingUserInterface ui;
  const JobFileStatus status = Read2D(path, open.job, open.state, ui);
  EXPECT_EQ(status.outcome, Outcome::Failed);
  EXPECT_EQ(status.textNo, TextTooLittleMemoryToRead);
  EXPECT_EQ(status.message, "There is too little memory to read " + path);
  EXPECT_EQ(open.job, before.job);
  EXPECT_TRUE(testing::SameProgramState(open.state, before.state));
}

// A name of exactly `length` characters inside the folder.
std::string NameOfLength(const TempFolder& folder, std::size_t length) {
  std::string name = folder.Folder() + "/";
  // A pass starts with more than 200 characters to go and uses 151, so at least 50 are left after
  // it. The last part gets at most 200, which keeps it below the 255 bytes that common file
  // systems allow for one name. From 20 characters to 256: one pass gives 171, then 'f' is added
  // 85 times.
  while (name.size() + 200 < length) {
    name += std::string(150, 'd');
    // The folders in between are really made, so that at 255 characters only the file itself is
    // missing.
    QDir().mkpath(QString::fromStdString(name));
    name += "/";
  }
  return name + std::string(length - name.size(), 'f');
}

TEST(JobFileReadFailureTest, FilesThatCannotBeOpened) {
  TempFolder folder;
  const std::string fifo = folder.Path("pipe.qvi");
  // Opening a pipe for reading normally waits for a writer, so a reader that simply opened it
  // would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    int textNo;
    bool beep;
  };
  // The last two cases fix the border: 255 characters get past the length check and end at the
  // file that is not there, one more stops at the length. /dev/zero delivers bytes without end, so
  // a read up to its end would not return.
  const Case cases[] = {
      {"missing file", folder.Path("missing.qvi"), TextDataFileNotFound, true},
      // It is there: the message says why it cannot be read.
      {"a folder", folder.Folder(), TextCannotReadDataFile, true},
      {"a device that never ends", "/dev/zero", TextDataFileNotFound, true},
      {"a pipe nobody writes", fifo, TextDataFileNotFound, true},
      {"255 characters are allowed", NameOfLength(folder, 255), TextDataFileNotFound, true},
      {"256 characters are not", NameOfLength(folder, 256), TextFileNameTooLong, false},
  };
  // Only the beep may follow the setting; outcome, message and the untouched job are the same in
  // both passes.
  for (const bool sound : {true, false}) {
    ScopedSettings keep;
    AppSettings().SoundOnWarnings = sound;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (sound ? " (sound on)" : " (sound off)"));
      OpenJob open;
      const OpenJob before;
      CountingUserInterface ui;
      const JobFileStatus status = Read2D(c.path, open.job, open.state, ui);
      EXPECT_EQ(status.outcome, Outcome::Refused);
      EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.textNo});
      ASSERT_EQ(ui.events.size(), 1u);
      EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
      EXPECT_EQ(ui.beeps, sound && c.beep ? 1 : 0);
      EXPECT_EQ(ui.waitDepth, 0);
      EXPECT_EQ(open.job, before.job);
      EXPECT_TRUE(testing::SameProgramState(open.state, before.state));
    }
  }
}

// ---- Writing ---------------------------------------------------------------------

constexpr const char* kOldBytes = "the old job file\r\n";

// `folder` has to stand before `target`, whose initial value asks it for a path: members are set
// up in the order of their declaration.
struct WriteSetup {
  TempFolder folder;
  std::string target = folder.Path("job.qvi");
  Job job;
  ProgramState state;
  // The target already exists with known bytes, so a failed write that touched it would show.
  WriteSetup() {
    WriteFileBytes(target, kOldBytes);
    job.NodeCount = 300;  // a file of several blocks
  }
};

TEST(JobFileWriteFailureTest, WritesThroughATemporaryFile) {
  WriteSetup s;
  CountingUserInterface ui;
  const JobFileStatus status = Write2D(s.target, s.job, s.state, ui);
  ASSERT_TRUE(status.done());
  EXPECT_EQ(ReadFileBytes(s.target), testing::Bytes2D(s.job, s.state));
  // The listing includes hidden files, so a temporary file left behind would show under whatever
  // name.
  EXPECT_EQ(FolderEntries(s.folder.Folder()), std::vector<std::string>{"job.qvi"});
  EXPECT_EQ(ui.cursorOns, 1);
  EXPECT_EQ(ui.waitDepth, 0);
  EXPECT_TRUE(ui.events.empty());
}

TEST(JobFileWriteFailureTest, FailuresPartWayLeaveTheOldFile) {
  struct Case {
    int code;
    const char* message;
  };
  for (const Case c : {Case{101, "Disk full"}, Case{5, "I/O error 5"}, Case{28, "I/O error 28"}}) {
    SCOPED_TRACE(c.message);
    WriteSetup s;
    int blocks = 0;
    // The first block reaches the temporary file; the second fails.
    ScopedJobWriteFault fault([&](std::int64_t written) {
      // The hook gets the bytes written so far: 0 at the first block, which it lets pass by
      // returning 0, and more at the second, which gets the error code.
      ++blocks;
      return written > 0 ? c.code : 0;
    });
    CountingUserInterface ui;
    const JobFileStatus status = Write2D(s.target, s.job, s.state, ui);
    EXPECT_EQ(status.outcome, Outcome::Failed);
    EXPECT_EQ(status.message, std::string(c.message) + " in " + s.target);
    // A count of 2 also shows that no further block is tried after the failure.
    EXPECT_EQ(blocks, 2);
    EXPECT_EQ(ReadFileBytes(s.target), kOldBytes);
    EXPECT_EQ(FolderEntries(s.folder.Folder()), std::vector<std::string>{"job.qvi"});
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST(JobFileWriteFailureTest, RefusedTargets) {
  struct Case {
    const char* what;
    // A function rather than a name, since the path depends on the folder made anew for each case,
    // and some cases must first prepare that folder.
    std::function<std::string(WriteSetup&)> target;
    int textNo;
    bool beep;
  };
  const Case cases[] = {
      {"in use by the word processor",
       [](WriteSetup& s) {
         WriteFileBytes(s.folder.Path(".~lock.job.qvi#"), "lock");
         return s.target;
       },
       TextFileInUse, true},
      // Refused for every user: permissions do not stop root, a rename would
      // replace the file all the same.
      {"read-only",
       [](WriteSetup& s) {
         EXPECT_EQ(::chmod(s.target.c_str(), 0444), 0);
         return s.target;
       },
       TextFileInUse, true},
      {"a folder that does not exist",
       [](WriteSetup& s) { return s.folder.Path("missing/job.qvi"); }, TextFileAccessError, true},
      {"256 characters", [](WriteSetup& s) { return NameOfLength(s.folder, 256); },
       TextFileNameTooLong, false},
  };
  for (const bool sound : {true, false}) {
    ScopedSettings keep;
    AppSettings().SoundOnWarnings = sound;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      WriteSetup s;
      // Must run before the listing below, as it may add a lock file or long folders, which are
      // not traces of the write.
      const std::string target = c.target(s);
      const std::vector<std::string> entries = FolderEntries(s.folder.Folder());
      CountingUserInterface ui;
      const JobFileStatus status = Write2D(target, s.job, s.state, ui);
      EXPECT_EQ(status.outcome, Outcome::Refused);
      EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.textNo});
      EXPECT_EQ(ui.beeps, sound && c.beep ? 1 : 0);
      EXPECT_EQ(ui.waitDepth, 0);
      EXPECT_EQ(ReadFileBytes(s.target), kOldBytes);
      // Equal listings mean that no temporary file is left and that the folder "missing" was not
      // created on the way.
      EXPECT_EQ(FolderEntries(s.folder.Folder()), entries);
    }
  }
}

}  // namespace
}  // namespace quorv::job_file_failures_test
