// The one opening step of every reader: a regular file is read whole, a
// folder, a device or a pipe is refused without a read that blocks or never
// ends, and a file above the bound of its kind is refused unread.
#include "model/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "model/localized_texts.h"

namespace quorv::regular_file_test {
namespace {

using Outcome = RegularFileRead::Outcome;

// The stream is a temporary, so it is flushed and closed when the statement ends; the bytes are on
// disk before the path is returned. Binary mode stops the library from translating line ends.
std::string WriteFile(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
  const std::string path = dir.filePath(name).toStdString();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(RegularFileTest, ReadsRegularFilesAndRefusesEveryOtherKind) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The length is given because the text holds a zero byte, at which a plain literal would be cut.
  // The count is 8 for the first line with its CR and LF, 1 for the zero, 6 for "binary", 1 for
  // 0x1A and 5 for " tail", 21 together.
  const std::string bytes("line 1\r\n\0binary\x1A tail", 21);
  const std::string file = WriteFile(dir, "job.qvi", bytes);
  const std::string empty = WriteFile(dir, "empty.qvi", "");
  const std::string fifo = dir.filePath("pipe").toStdString();
  // With no process at the writing end, an ordinary blocking open for reading would wait forever,
  // so a reader that opens before it looks at the kind hangs the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    std::uint64_t bound;
    Outcome outcome;
    int textNo;
  };
  // The bound is inclusive: the 21 bytes are read with a bound of 21 and refused with 20. The text
  // number 0 stands beside Outcome::Read, and for those rows the message must be empty as well.
  const Case cases[] = {
      {"a regular file", file, 1000, Outcome::Read, 0},
      {"exactly at the bound", file, bytes.size(), Outcome::Read, 0},
      {"an empty file", empty, 10, Outcome::Read, 0},
      {"one byte above the bound", file, bytes.size() - 1, Outcome::TooLarge, TextFileTooLarge},
      {"missing", dir.filePath("missing").toStdString(), 1000, Outcome::NotFound,
       TextDataFileNotFound},
      {"below a file, not a folder", file + "/x", 1000, Outcome::NotFound, TextDataFileNotFound},
      {"no name", "", 1000, Outcome::NotFound, TextDataFileNotFound},
      {"a folder", dir.path().toStdString(), 1000, Outcome::Directory, TextCannotReadDataFile},
      {"a device that never ends", "/dev/zero", 1000, Outcome::NotFound, TextDataFileNotFound},
      {"a device of random bytes", "/dev/urandom", 1000, Outcome::NotFound,
       TextDataFileNotFound},
      {"a pipe nobody writes", fifo, 1000, Outcome::NotFound, TextDataFileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RegularFileRead read = ReadRegularFile(c.path, c.bound);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.textNo(), c.textNo);
    if (c.outcome == Outcome::Read) {
      EXPECT_EQ(read.bytes, c.path == file ? bytes : "");
      EXPECT_TRUE(read.Message(c.path, c.bound).empty());
    } else {
      EXPECT_TRUE(read.bytes.empty());
      EXPECT_FALSE(read.Message(c.path, c.bound).empty());
    }
  }
}

TEST(RegularFileTest, MessagesNameTheFileAndWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = WriteFile(dir, "big.qvi", std::string(2048, 'x'));
  // A refused file still reports the size that was found, 2048 against the bound of 1024, because
  // the message names both numbers after the path.
  const RegularFileRead large = ReadRegularFile(file, 1024);
  EXPECT_EQ(large.size, 2048u);
  EXPECT_EQ(large.Message(file, 1024), FillText(TextFileTooLarge, {file, "2048", "1024"}));

  const std::string folder = dir.path().toStdString();
  EXPECT_EQ(ReadRegularFile(folder, 1024).Message(folder, 1024),
            FillText(TextCannotReadDataFile, {folder, Text(TextIsADirectory)}));

  // A file the user may not read: root reads it all the same.
  if (::geteuid() != 0) {
    // The bound of 4096 lies above the 2048 bytes of the file, so the refusal can come only from
    // the missing permission and not from the size.
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    const RegularFileRead locked = ReadRegularFile(file, 4096);
    EXPECT_EQ(locked.outcome, Outcome::Unreadable);
    EXPECT_NE(locked.Message(file, 4096).find(file), std::string::npos);
  }
}

}  // namespace
}  // namespace quorv::regular_file_test
