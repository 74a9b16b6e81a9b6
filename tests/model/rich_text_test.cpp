/*
 * Checks the exact bytes of the rich text output and of the plain output that replaces it when
 * RtfOutput is off. Control words come from RtfPrefix, RtfParagraph and RtfText as strings, and an
 * OutputTextFile turns them into Windows-1252 bytes, in memory for most tests and on disk for the
 * writer's own. The header text has two sides that must agree on its storage form: WriteHeaderText
 * prints it, while SplitHeaderText and JoinHeaderText convert it to and from lines. The last test
 * covers IsFileInUse, which must answer without touching the file.
 */
#include "model/rich_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/settings.h"

namespace quorv::rich_text_test {
namespace {

// The settings are shared by the whole program, so the scope object puts them back after a test
// that switches RtfOutput off. SetUp turns it on first, because RtfPrefix and RtfParagraph return
// nothing without it.
class RichText : public ::testing::Test {
 protected:
  ScopedSettings settings;
  void SetUp() override { AppSettings().RtfOutput = true; }

  // Takes a plain function pointer, so the Write functions of the header, colour table and trailer
  // can be passed by name.
  static std::string Written(void (*write)(OutputTextFile&)) {
    OutputTextFile f;
    f.CreateInMemory();
    write(f);
    return f.MemoryBytes();
  }
};

TEST_F(RichText, HeaderAndColourTableLinesAreExact) {
  const std::string header =
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil Symbol;}"
      "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New Roman;}"
      "{\\f5\\fnil Arial;}}\r\n";
  // Entries count from 0, and RtfColourIndex returns positions in this list, so the two must
  // change together. Silver (192, 192, 192) stands at both 9 and 14, and the index table expects
  // 14.
  const std::string colours =
      "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
      "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red0\\green255\\blue255;"
      "\\red255\\green0\\blue255;\\red0\\green255\\blue0;\\red128\\green128\\blue128;"
      "\\red192\\green192\\blue192;\\red128\\green0\\blue0;\\red0\\green0\\blue128;"
      "\\red128\\green128\\blue0;\\red128\\green0\\blue128;\\red192\\green192\\blue192;"
      "\\red0\\green128\\blue128;}\r\n";
  EXPECT_EQ(Written(WriteRtfColorTable), colours);
  // WriteRtfHeader ends with the colour table itself; a caller that also wrote the table would
  // have it twice.
  EXPECT_EQ(Written(WriteRtfHeader), header + colours);
  EXPECT_EQ(Written(WriteRtfTrailer), "\\par }\r\n");
  // Written whatever the setting says.
  AppSettings().RtfOutput = false;
  EXPECT_EQ(Written(WriteRtfTrailer), "\\par }\r\n");
}

// The size is written in half points, so 10 gives \fs20. Size 255 must give \fs510, which shows
// that the doubling is not done within the byte that carries the size. With the last flag false
// the prefix starts a new paragraph with \par.
TEST_F(RichText, PrefixBuildsItsControlWordsInOrder) {
  struct Row {
    const char* font;
    int size;
    std::uint32_t colour;
    bool italic, bold, underline, same;
    const char* prefix;
  };
  // The number after \f is the font's place in the header's font table. The name is matched with
  // its case: "Arial" gives \f5, while "arial" and a font outside the table get no \f word at all.
  const Row rows[] = {
      {"Courier New", 10, RtfColour::Red, false, true, false, false,
       "\\par \\plain\\f3\\fs20\\cf1\\b "},
      {"Times New Roman", 10, RtfColour::Black, false, false, false, true,
       "\\plain\\f4\\fs20\\cf0 "},
      {"Arial", 12, RtfColour::Silver, false, false, false, true, "\\plain\\f5\\fs24\\cf14 "},
      {"arial", 8, RtfColour::Navy, false, false, false, true, "\\plain\\fs16\\cf11 "},
      {"Wingdings", 14, RtfColour::White, false, false, false, true, "\\plain\\fs28\\cf0 "},
      // Bold, italic, underline in this order whatever the argument order.
      {"MS Sans Serif", 9, RtfColour::Teal, true, true, true, false,
       "\\par \\plain\\f0\\fs18\\cf15\\b\\i\\ul "},
      {"Symbol", 11, RtfColour::Maroon, true, false, true, true, "\\plain\\f1\\fs22\\cf10\\i\\ul "},
      {"System", 255, RtfColour::Aqua, false, false, false, true, "\\plain\\f2\\fs510\\cf5 "},
  };
  for (const Row& r : rows)
    EXPECT_EQ(RtfPrefix(r.font, static_cast<std::uint8_t>(r.size), r.colour, r.italic, r.bold,
                        r.underline, r.same),
              r.prefix)
        << r.font;
}

// White and a colour that is not in the table both fall back to 0, the black entry, so white text
// would not vanish on white paper.
TEST_F(RichText, ColourIndexTable) {
  const std::pair<std::uint32_t, int> rows[] = {{RtfColour::Maroon, 10},
                                                {RtfColour::Red, 1},
                                                {RtfColour::Green, 2},
                                                {RtfColour::Olive, 12},
                                                {RtfColour::Lime, 7},
                                                {RtfColour::Yellow, 4},
                                                {RtfColour::Navy, 11},
                                                {RtfColour::Purple, 13},
                                                {RtfColour::Teal, 15},
                                                {RtfColour::Gray, 8},
                                                {RtfColour::Silver, 14},
                                                {RtfColour::Blue, 3},
                                                {RtfColour::Fuchsia, 6},
                                                {RtfColour::Aqua, 5},
                                                {RtfColour::Black, 0},
                                                {RtfColour::White, 0},
                                                {0x123456, 0}};
  for (const auto& [colour, index] : rows) EXPECT_EQ(RtfColourIndex(colour), index) << colour;
}

// Builds three lines the way a report does and looks for a backslash anywhere in the result. The
// braces of "Beam {1}" must come out bare, so RtfText has to skip its escaping too.
TEST_F(RichText, PlainOutputHasNoControlWordsAtAll) {
  AppSettings().RtfOutput = false;
  EXPECT_EQ(RtfPrefix("Courier New", 10, RtfColour::Red, true, true, true, false), "");
  EXPECT_EQ(RtfParagraph(), "");
  OutputTextFile f;
  f.CreateInMemory();
  for (int line = 0; line < 3; ++line) {
    f.Write(RtfPrefix("Courier New", 10, RtfColour::Black, false, false, false, false));
    f.Write(RtfText("Beam {1} node 2"));
    f.WriteLine(RtfParagraph());
  }
  WriteHeaderText(f, "Header\r");
  EXPECT_EQ(f.MemoryBytes().find('\\'), std::string::npos) << f.MemoryBytes();
  EXPECT_NE(f.MemoryBytes().find("Beam {1} node"), std::string::npos);
}

TEST_F(RichText, TextIsEscapedSoItCannotInjectControlWords) {
  const std::pair<const char*, const char*> rows[] = {
      {"a\\b", "a\\\\b"},
      {"{x}", "\\{x\\}"},
      {"Köln €5", "Köln €5"},  // Windows-1252 holds both: the codec writes their bytes
      {"σ ≤ f", "\\u963? \\u8804? f"},
      {"\xF0\x9F\x99\x82", "\\u-10179?\\u-8638?"},  // outside the BMP: a surrogate pair
      {"a\xC3", "a?"},                              // malformed UTF-8 as the codec writes it
      {"\xC0\xAF", "??"},                           // an overlong slash is no slash
      {"", ""},
  };
  for (const auto& [in, out] : rows) EXPECT_EQ(RtfText(in), out) << in;
  OutputTextFile f;
  f.CreateInMemory();
  // RtfText leaves "ö" as UTF-8; it is the file's Write that turns it into the single byte F6.
  f.Write(RtfText("Köln"));
  EXPECT_EQ(f.MemoryBytes(), "K\xF6ln");
}

// Writes the text as a header and takes the result apart again: each line must start with the
// prefix for Times New Roman, 10 points, black, and is returned without it. The lines keep the
// file's encoding and escapes.
std::vector<std::string> HeaderLines(std::string_view text) {
  OutputTextFile f;
  f.CreateInMemory();
  WriteHeaderText(f, text);
  std::vector<std::string> lines;
  const std::string& bytes = f.MemoryBytes();
  const std::string prefix = "\\par \\plain\\f4\\fs20\\cf0 ";
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    std::string line = bytes.substr(pos, end - pos);
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    lines.push_back(line.substr(prefix.size()));
    pos = end + 2;
  }
  return lines;
}

TEST_F(RichText, HeaderTextIsCutAtItsCarriageReturns) {
  using Lines = std::vector<std::string>;
  // The last character counts as the end mark and is dropped, be it a blank, a CR or a letter, so
  // "XY" gives "X". A text of one character is the exception and is kept.
  const std::pair<std::string, Lines> rows[] = {
      {"AB\rCD ", {"AB", "CD"}},   // as the header window stores two lines
      {"AB\rCD\r", {"AB", "CD"}},  // as the job reader stores them
      {"X", {"X"}},
      {"XY", {"X"}},
      {"", {}},
      {"A\r\rB\r", {"A", "", "B"}},  // two CRs in a row hold an empty line
      {"Über\r",
       {"\xDC"
        "ber"}},  // the file's Windows-1252 bytes
      {"{\\field x}\r", {"\\{\\\\field x\\}"}},
  };
  for (const auto& [text, lines] : rows) EXPECT_EQ(HeaderLines(text), lines) << text;
}

// Splitting follows the same end-mark rule as the printed header. Joining puts a CR between lines
// and one blank at the end, so {"a", "b"} becomes "a\rb ", and splitting that drops the blank and
// gives the two lines back.
TEST(HeaderText, SplitAndJoinAsTheHeaderWindowShowsAndStoresIt) {
  using Lines = std::vector<std::string>;
  const std::pair<std::string, Lines> splits[] = {
      {"ab\rcd ", {"ab", "cd"}},
      {" ", {" "}},
      {"a", {"a"}},
      {"a\rb\r", {"a", "b"}},  // as the job reader keeps two lines
      {"x\r\ry\r", {"x", "", "y"}},
      {"\rab ", {"", "ab"}},
      {"\xC3\x9C\r\xC3\xA9 ", {"\xC3\x9C", "\xC3\xA9"}},  // characters, not bytes
      {"", {}},
  };
  for (const auto& [text, lines] : splits) EXPECT_EQ(SplitHeaderText(text), lines) << text;

  const std::pair<Lines, std::string> joins[] = {
      {{"a", "b"}, "a\rb "},
      {{"x", "", "y"}, "x "},     // the text stops at an empty line
      {{"x", " ", "y"}, "x "},    // and at a line of one blank
      {{}, " "},                  // an empty memo stores a single blank
      {{""}, " "},
      {{"  x", "y "}, "  x\ry  "},  // blanks inside lines are kept
  };
  for (const auto& [lines, text] : joins) EXPECT_EQ(JoinHeaderText(lines), text);
  // A stored text opens as the lines it was stored from.
  EXPECT_EQ(SplitHeaderText(JoinHeaderText({" "})), Lines{" "});
  EXPECT_EQ(SplitHeaderText(JoinHeaderText({"a", "b"})), (Lines{"a", "b"}));
}

// ---- The output-file writer and the file-in-use test ---------------------------

std::string ReadAll(const std::string& path) {
  // Binary mode keeps CR and LF as they are, which the byte comparisons below rely on.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A character outside Windows-1252 becomes a question mark here, since Write itself does no RTF
// escaping; RtfText has to run first where the character must survive. Close comes before the
// reading so that buffered text is on disk.
TEST(OutputTextFile, WritesWindows1252WithCrLf) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("out.txt").toStdString();
  OutputTextFile f;
  ASSERT_TRUE(f.Create(path));
  f.WriteLine("Maße");
  f.Write("σ=");
  f.WriteLine();
  f.Close();
  EXPECT_EQ(ReadAll(path),
            "Ma\xDF"
            "e\r\n?=\r\n");
  EXPECT_FALSE(f.Create(dir.filePath("missing/out.txt").toStdString()));
}

// The device opens normally and fails each write for lack of space. Output is buffered, so the
// error may surface in a later WriteLine or in Close; 100000 lines of 30 bytes are about 3 MB. A
// code without a text of its own gives "I/O error" and the number.
TEST(OutputTextFile, AFullDiskRaisesTheLayersError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  OutputTextFile f;
  ASSERT_TRUE(f.Create("/dev/full"));
  try {
    for (int k = 0; k < 100000; ++k) f.WriteLine("a line that fills the buffer");
    f.Close();
    FAIL() << "no error raised";
  } catch (const TextFileError& e) {
    EXPECT_EQ(e.code(), TextFileError::DiskFull);
    EXPECT_STREQ(e.what(), "Disk full");
  }
  EXPECT_EQ(TextFileError::MessageFor(TextFileError::InvalidNumericInput), "Invalid numeric input");
  EXPECT_EQ(TextFileError::MessageFor(5), "I/O error 5");
}

TEST(IsFileInUse, AnswersForTheCasesThatMatter) {
  QTemporaryDir dir;
  const std::string missing = dir.filePath("none.qvi").toStdString();
  EXPECT_FALSE(IsFileInUse(missing));
  EXPECT_FALSE(std::filesystem::exists(missing)) << "the test must not create the file";

  const std::string closed = dir.filePath("job.qvi").toStdString();
  {
    std::ofstream out(closed, std::ios::binary);
    out << "contents\r\n";
  }
  // The contents and the time stamp are compared after the call, so a test that opens the file for
  // writing must neither cut it off nor modify it.
  const auto timeBefore = std::filesystem::last_write_time(closed);
  EXPECT_FALSE(IsFileInUse(closed));
  EXPECT_EQ(ReadAll(closed), "contents\r\n");
  EXPECT_EQ(std::filesystem::last_write_time(closed), timeBefore);

  // The file itself is free to open; the lock file beside it, named after it, is enough for the
  // answer to be yes.
  const std::string locked = dir.filePath("report.qvu").toStdString();
  { std::ofstream(locked) << "x"; }
  { std::ofstream(dir.filePath(".~lock.report.qvu#").toStdString()) << "lock"; }
  EXPECT_TRUE(IsFileInUse(locked));

  if (::geteuid() != 0) {  // the superuser opens a read-only file anyway
    // A file the user cannot write counts as in use, though no other program holds it.
    const std::string readOnly = dir.filePath("readonly.qvi").toStdString();
    { std::ofstream(readOnly) << "x"; }
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_TRUE(IsFileInUse(readOnly));
  }
}

}  // namespace
}  // namespace quorv::rich_text_test
