// The load-system file of the influence lines: its layout, its round trip,
// the files it refuses and the extension it knows.
#include "jobfile/load_system_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::load_system_file_test {
namespace {

// Expected files and messages are built from Text and FillText in the current language, so each
// test starts with the same language selected.
class LoadSystemFileTest : public ::testing::Test {
 protected:
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  void SetUp() override {
    // The reset comes before SetLanguage, because a fresh LanguageState assigned afterwards would
    // discard the choice.
    CurrentLanguage() = LanguageState();
    SetLanguage(CurrentLanguage(), 2);
  }
};

std::string Path(const std::string& name) { return ::testing::TempDir() + name; }

void WriteFile(const std::string& path, const std::string& bytes) {
  // The stream is a temporary that closes at the end of the statement, so a reader called next
  // finds all the bytes. Binary mode keeps CR LF and LF apart.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LoadSystemFileTest, LoadSystemFileLayoutAndRoundTrip) {
  Job job;  // kN and m: the heading is text 1333
  job.LoadSystemCount = 2;
  // Loads count from 1: row 0 is a placeholder, so two loads need three rows. Column 0 is not
  // written; the file holds columns 1 and 2.
  job.LoadSystem = {{0, 0, 0}, {0, 0.0, 25.5}, {0, 2.0, -12.0}};
  const std::string path = Path("two-loads.IVL");
  std::string error;
  ASSERT_TRUE(WriteLoadSystemFile(job, path, error)) << error;
  const std::string bytes = ReadFile(path);
  // Each number takes 23 characters: a sign place, 14 decimals and a four-digit exponent. With one
  // blank between them a line is 23 + 1 + 23 = 47 long.
  const std::string first = " 0.00000000000000E+0000  2.55000000000000E+0001";
  EXPECT_EQ(bytes, Text(1332) + "\r\n2\r\n" + Text(1333) + "\r\n" + first + "\r\n" +
                       " 2.00000000000000E+0000 -1.20000000000000E+0001\r\n");
  EXPECT_EQ(first.size(), 47u);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  std::int32_t count = 0;
  std::vector<std::array<double, 3>> loads;
  ASSERT_TRUE(ReadLoadSystemFile(path, count, loads, error)) << error;
  EXPECT_EQ(count, 2);
  // Comparing the whole vector also requires the reader to rebuild row 0 and column 0 as zeros.
  EXPECT_EQ(loads, job.LoadSystem);

  // LF alone is read too.
  WriteFile(path, "title\n1\nunits\n 1.5 2\n");
  // count and loads still hold the two loads read before, so this also shows that a good read
  // replaces them.
  ASSERT_TRUE(ReadLoadSystemFile(path, count, loads, error)) << error;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(loads[1][1], 1.5);
  EXPECT_EQ(loads[1][2], 2.0);
}

TEST_F(LoadSystemFileTest, ABadLoadSystemFileIsRefusedWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;  // the message, with the file's name as %1
  };
  // A count of 11 would need 14 lines and the file has 3, yet the count is reported first. For
  // 9384 the numbers are lines present and lines needed: a count of 3 needs 3 + 3 = 6.
  const std::vector<Case> cases = {
      {"count 11", "t\r\n11\r\nu\r\n", "9382:2"},
      {"count 0", "t\r\n0\r\nu\r\n", "9382:2"},
      {"count not a number", "t\r\nthree\r\nu\r\n 1 2\r\n", "9382:2"},
      {"a letter in a value", "t\r\n2\r\nu\r\n 0 1\r\n 2 1x\r\n", "9383:5"},
      {"one number only", "t\r\n1\r\nu\r\n 0\r\n", "9383:4"},
      {"a line missing", "t\r\n3\r\nu\r\n 0 1\r\n 2 1\r\n", "9384:5:6"},
      {"empty", "", "9384:0:3"},
  };
  const std::string path = Path("bad.IVL");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path, c.bytes);
    // Recognisable old values, so that a refused read that touches the count or the number of rows
    // shows up.
    std::int32_t count = 7;
    std::vector<std::array<double, 3>> loads(2, {9, 9, 9});
    std::string error;
    EXPECT_FALSE(ReadLoadSystemFile(path, count, loads, error));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(loads.size(), 2u);
    const int text = std::stoi(c.expected.substr(0, 4));
    std::vector<std::string> args{path};
    // "9384:5:6" gives "5" from between the colons at 4 and 6, then "6" as the rest of the string,
    // after which at is npos and the loop ends.
    for (std::size_t at = c.expected.find(':'); at != std::string::npos;) {
      const std::size_t next = c.expected.find(':', at + 1);
      args.push_back(c.expected.substr(at + 1, next == std::string::npos ? next : next - at - 1));
      at = next;
    }
    const std::string want =
        args.size() == 2 ? FillText(text, {args[0], args[1]}) : FillText(text, {args[0], args[1], args[2]});
    EXPECT_EQ(error, want);
  }
  std::int32_t count = 0;
  std::vector<std::array<double, 3>> loads;
  std::string error;
  EXPECT_FALSE(ReadLoadSystemFile(Path("no-such-file.IVL"), count, loads, error));
  // Only the start of the message is compared: rfind from position 0 finds a match there or
  // nowhere. The second argument is left empty.
  EXPECT_EQ(error.rfind(FillText(9381, {Path("no-such-file.IVL"), ""}), 0), 0u) << error;
}

TEST_F(LoadSystemFileTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  const Job job;
  const std::string dir = Path("no-such-folder");
  std::string error;
  EXPECT_FALSE(WriteLoadSystemFile(job, dir + "/x.IVL", error));
  EXPECT_EQ(error.rfind(FillText(9385, {dir + "/x.IVL", ""}), 0), 0u) << error;
  // The writer must not create the missing folder on its way to failing.
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(LoadSystemFileTest, ExtensionComparedUpperCased) {
  EXPECT_TRUE(HasLoadSystemExtension("/a/b/train.ivl"));
  EXPECT_TRUE(HasLoadSystemExtension("/a/b/train.IvL"));
  EXPECT_FALSE(HasLoadSystemExtension("/a/b/train.txt"));
  // A dot in a folder name does not count as the extension.
  EXPECT_FALSE(HasLoadSystemExtension("/a/b.ivl/train"));
  EXPECT_FALSE(HasLoadSystemExtension("train"));
}

}  // namespace
}  // namespace quorv::load_system_file_test
