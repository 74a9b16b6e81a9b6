#include "model/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/report_file.h"
#include "model/text_file.h"

namespace quorv::atomic_file_test {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    path_ = fs::temp_directory_path() /
            ("quorv_atomic_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Every name in the folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
  static inline int count_ = 0;
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<none>";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The temporary file's name is the target's, the process id and our own
// ending, so that no other program's files (nor another target's) match.
TEST(AtomicFileTest, TemporaryNamesAreTheTargetsOwn) {
  EXPECT_TRUE(IsTemporaryFileOf(".job.q3u.4711.1.qvpart", "job.q3u"));
  EXPECT_TRUE(IsTemporaryFileOf(".job.q3u.4711.12.qvpart", "job.q3u"));
  EXPECT_FALSE(IsTemporaryFileOf(".job.q3u.4711.qvpart", "job.q3u"));
  EXPECT_FALSE(IsTemporaryFileOf(".job.q3u.47x1.1.qvpart", "job.q3u"));
  EXPECT_FALSE(IsTemporaryFileOf(".job.q3u.4711.1.tmp", "job.q3u"));
  EXPECT_FALSE(IsTemporaryFileOf(".myjob.q3u.4711.1.qvpart", "job.q3u"));
  EXPECT_FALSE(IsTemporaryFileOf(".job.q3u.4711.1.qvpart", "job.q3"));
  EXPECT_FALSE(IsTemporaryFileOf("job.q3u", "job.q3u"));
}

// The target is the old file until the commit, the new one after it; a
// writer that is dropped, fails on the way or is refused leaves the old file
// and no temporary file.
TEST(AtomicFileTest, TheTargetIsTheOldFileOrTheWholeNewOne) {
  Folder folder;
  const std::string target = folder.File("report.txt");
  Put(target, "old report");
  {
    AtomicFile file;
    ASSERT_TRUE(file.Begin(target));
    ASSERT_TRUE(file.Write("new "));
    EXPECT_EQ(Bytes(target), "old report");
    EXPECT_EQ(folder.Names().size(), 2u);  // the target and the temporary file
    ASSERT_TRUE(file.Write("report"));
    ASSERT_TRUE(file.Commit());
  }
  EXPECT_EQ(Bytes(target), "new report");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"report.txt"});

  {
    AtomicFile dropped;
    ASSERT_TRUE(dropped.Begin(target));
    ASSERT_TRUE(dropped.Write("lost"));
  }  // destroyed without a commit
  EXPECT_EQ(Bytes(target), "new report");

  {
    AtomicFile appended;
    ASSERT_TRUE(appended.Begin(target, AtomicFile::Start::WithOldBytes));
    ASSERT_TRUE(appended.Write(" and more"));
    ASSERT_TRUE(appended.Commit());
  }
  EXPECT_EQ(Bytes(target), "new report and more");

  // A write that fails half way: the rest is refused, and so is the commit.
  {
    int calls = 0;
    ScopedFileWriteFault fault([&](const std::string&, std::uint64_t) {
      return ++calls == 2 ? ENOSPC : 0;
    });
    AtomicFile file;
    ASSERT_TRUE(file.Begin(target));
    EXPECT_TRUE(file.Write("first half "));
    EXPECT_FALSE(file.Write("second half"));
    EXPECT_FALSE(file.Write("more"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Error(), ENOSPC);
    EXPECT_FALSE(file.RenameFailed());
  }
  EXPECT_EQ(Bytes(target), "new report and more");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"report.txt"});

  // A folder in the target's place is no file to replace.
  const std::string aFolder = folder.File("sub");
  fs::create_directory(aFolder);
  AtomicFile refused;
  EXPECT_FALSE(refused.Begin(aFolder));
  EXPECT_EQ(refused.Error(), EISDIR);
  // Nor is a file in a folder that is not there.
  EXPECT_FALSE(refused.Begin(folder.File("gone/report.txt")));
  EXPECT_EQ(refused.Error(), ENOENT);
}

// A file that another program put in the target's place while we wrote
// cannot be replaced: the file-in-use message, and both files stay (the new
// bytes are not lost); the next write of the target clears the one left.
TEST(AtomicFileTest, AFailedRenameKeepsBothFilesAndTheNextWriteClearsIt) {
  Folder folder;
  const std::string target = folder.File("job.qvi");
  Put(target, "old");
  AtomicFile file;
  ASSERT_TRUE(file.Begin(target));
  ASSERT_TRUE(file.Write("new"));
  fs::remove(target);
  fs::create_directory(target);
  Put(target + "/held", "x");
  EXPECT_FALSE(file.Commit());
  EXPECT_TRUE(file.RenameFailed());
  EXPECT_EQ(file.Reason(), Text(1444));
  ASSERT_EQ(folder.Names().size(), 2u);
  EXPECT_EQ(Bytes(folder.File(folder.Names()[0])), "new");  // ".job.qvi.<pid>.<n>.qvpart"
  EXPECT_EQ(Bytes(target + "/held"), "x");

  fs::remove_all(target);
  std::string reason;
  ASSERT_TRUE(ReplaceFile(target, "newer", reason)) << reason;
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.qvi"});
  EXPECT_EQ(Bytes(target), "newer");
}

// A run killed in the middle of a write leaves its temporary file; the next
// write of the same target removes it, and leaves alone the files of other
// targets, of live processes and of other programs.
TEST(AtomicFileTest, TheNextWriteRemovesWhatAKilledRunLeft) {
  Folder folder;
  const std::string target = folder.File("job.qvu");
  Put(target, "whole old report");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFile file;
    if (file.Begin(target) && file.Write("half a report")) {
      ::_exit(0);  // as if killed: no commit, no clean-up
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Bytes(target), "whole old report");
  ASSERT_EQ(folder.Names().size(), 2u);

  const std::string live = "." + std::string("job.qvu.") + std::to_string(::getppid()) +
                           ".1" + std::string(TemporaryFileSuffix);
  Put(folder.File(live), "a live run's");
  Put(folder.File(".other.qvu.999999.1.qvpart"), "another target's");
  Put(folder.File(".job.qvu.999999.1.tmp"), "another program's");

  std::string reason;
  ASSERT_TRUE(ReplaceFile(target, "new report", reason)) << reason;
  const std::vector<std::string> expected{".job.qvu.999999.1.tmp", live,
                                          ".other.qvu.999999.1.qvpart", "job.qvu"};
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(folder.Names(), sorted);
  EXPECT_EQ(Bytes(target), "new report");
}

// A device is written as it is, never replaced by a file of ours.
TEST(AtomicFileTest, ADeviceIsWrittenInPlace) {
  if (!fs::is_character_file("/dev/null") || !fs::is_character_file("/dev/full"))
    GTEST_SKIP() << "no /dev/null or /dev/full here";
  std::string reason;
  EXPECT_TRUE(ReplaceFile("/dev/null", "nothing", reason)) << reason;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  int error = 0;
  EXPECT_FALSE(ReplaceFile("/dev/full", std::string(1 << 17, 'x'), reason, &error));
  EXPECT_EQ(error, ENOSPC);
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  for (const auto& entry : fs::directory_iterator("/dev"))
    EXPECT_FALSE(IsTemporaryFileOf(entry.path().filename().string(), "null"));
}

// A symbolic link stays a link: the file it names is replaced.
TEST(AtomicFileTest, ALinkStaysALink) {
  Folder folder;
  const std::string real = folder.File("real.qvu");
  const std::string link = folder.File("link.qvu");
  Put(real, "old");
  fs::create_symlink(real, link);
  std::string reason;
  ASSERT_TRUE(ReplaceFile(link, "new", reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Bytes(real), "new");
}

// In a stage every write of the target goes to one new file, and the target
// changes only when the stage is published: a text file that rewrites it and
// reports appended to it, as a run writes its echo and its results.
TEST(OutputStageTest, TheWritesOfARunReplaceTheFileOnce) {
  Folder folder;
  const std::string target = folder.File("job.qvu");
  Put(target, "last whole report");
  {
    OutputStage stage(target);
    OutputTextFile echo;
    ASSERT_TRUE(echo.Create(target));
    echo.WriteLine("echo");
    echo.Close();
    EXPECT_EQ(AppendReport(target, [](AppendedReport& r) { r.out.WriteLine("results"); }), "");
    EXPECT_EQ(Bytes(target), "last whole report");
    std::string current;
    ASSERT_TRUE(ReadCurrentBytes(target, current));
    EXPECT_EQ(current, "echo\r\nresults\r\n");

    // An addition that is dropped is cut off again.
    {
      AtomicFile addition;
      ASSERT_TRUE(addition.Begin(target, AtomicFile::Start::WithOldBytes));
      ASSERT_TRUE(addition.Write("half"));
    }
    ASSERT_TRUE(ReadCurrentBytes(target, current));
    EXPECT_EQ(current, "echo\r\nresults\r\n");

    std::string reason;
    EXPECT_EQ(stage.Publish(reason), OutputStage::Outcome::Published);
    EXPECT_EQ(Bytes(target), "echo\r\nresults\r\n");
    // After the publication the next addition starts from the published file.
    EXPECT_EQ(AppendReport(target, [](AppendedReport& r) { r.out.WriteLine("design"); }), "");
    EXPECT_EQ(Bytes(target), "echo\r\nresults\r\n");
  }  // not published again: dropped
  EXPECT_EQ(Bytes(target), "echo\r\nresults\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.qvu"});
}

// A write that fails on the way to the disk spoils the stage: the old file
// stays whatever is written after it, and nothing of the stage is left.
TEST(OutputStageTest, AFailedWriteKeepsTheOldFile) {
  Folder folder;
  const std::string target = folder.File("job.q3u");
  Put(target, "last whole report");
  OutputStage stage(target);
  OutputTextFile echo;
  ASSERT_TRUE(echo.Create(target));
  echo.WriteLine("echo");
  echo.Close();
  {
    ScopedFileWriteFault fault([](const std::string&, std::uint64_t) { return ENOSPC; });
    const std::string reason =
        AppendReport(target, [](AppendedReport& r) { r.out.WriteLine("results"); });
    EXPECT_NE(reason, "");
  }
  // The closing notice of a failed run still finds its way in...
  EXPECT_TRUE(CloseFailedReport(target, "no results", false));
  std::string reason;
  // ...but the stage is no whole report any more.
  EXPECT_EQ(stage.Publish(reason), OutputStage::Outcome::WriteFailed);
  EXPECT_EQ(Bytes(target), "last whole report");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.q3u"});
}

}  // namespace
}  // namespace quorv::atomic_file_test
