/*
 * Checks how the bytes of a job file become lines, numbers and flags, and how text becomes bytes
 * again. Short strings are put into a JobTextReader and its read methods called in turn; they
 * share one position in the text, so the order of the calls is part of what is checked.
 * JobSectionReader works on top of such a reader and adds the flags. The last tests go the other
 * way, through JobTextWriter and FormatReal. Nothing here touches a file on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "jobfile/job_file_errors.h"
#include "jobfile/job_file_frame.h"
#include "jobfile/job_text_reader.h"
#include "jobfile/job_text_writer.h"
#include "model/number_format.h"

namespace quorv::job_text_layer_test {
namespace {

std::vector<std::string> AllLines(std::string_view bytes) {
  JobTextReader in(bytes);
  std::vector<std::string> lines;
  while (!in.AtEnd()) lines.push_back(in.ReadLine());
  return lines;
}

TEST(JobTextReaderTest, LineEnds) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // In "c\r\r\n" the first CR is alone and dropped, the second ends the line together with the LF,
  // which leaves "c". The Ctrl-Z literal is split because 'e' and 'f' are hexadecimal digits and
  // would otherwise be taken into the \x escape.
  const Case cases[] = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF only", "ab\ncd\n", {"ab", "cd"}},
      {"last line without end", "ab\r\ncd", {"ab", "cd"}},
      {"a lone CR is dropped and ends nothing", "a\rb\r\nc\r\r\n", {"ab", "c"}},
      {"Ctrl-Z ends the file",
       "ab\r\ncd\x1A"
       "ef\r\ngh\r\n",
       {"ab", "cd"}},
      {"empty lines stay", "\r\n\r\nx", {"", "", "x"}},
      // Byte 160 is a no-break space in Windows-1252: text, not a blank.
      {"byte 160", "\xA0x\xA0\r\n", {"\u00A0x\u00A0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllLines(c.bytes), c.lines) << c.what;
}

TEST(JobTextReaderTest, TrimsBytesUpTo32Only) {
  EXPECT_EQ(TrimJobLine(" \t\x01&SetUps\x1F \r"), "&SetUps");
  // The no-break space is the bytes C2 A0 in UTF-8. They lie above 32 only as unsigned values;
  // compared as signed chars they would be negative and cut off.
  EXPECT_EQ(TrimJobLine("\u00A0&SetUps"), "\u00A0&SetUps");
  EXPECT_EQ(TrimJobLine("   "), "");
}

// Reads the numbers of `bytes` one by one: a value, or the line of the
// "Invalid numeric input" that stopped the reading.
struct NumberCase {
  const char* what;
  std::string bytes;
  bool real;
  double value;   // when it converts
  int errorLine;  // 0: converts
};

TEST(JobTextReaderTest, Numbers) {
  // One character short of the longest integer allowed: adding "7" gives 32 characters, adding
  // "07" gives 33 with the same value.
  const std::string int32(31, '0');
  // The two ends of the real range differ: 1e400 is an error, while 1e-400 quietly becomes 0.
  // Running out of text is no error either and gives 0.
  const NumberCase cases[] = {
      {"plain", "  42\r\n", false, 42, 0},
      {"sign", "+5", false, 5, 0},
      {"negative", "-2147483648", false, -2147483648.0, 0},
      {"beyond 32 bits", "2147483648", false, 0, 1},
      {"32 characters", int32 + "7", false, 7, 0},
      {"33 characters", int32 + "07", false, 0, 1},
      {"integer with a point", "1.0", false, 0, 1},
      {"on a later line", "\r\n\n\t 17 x", false, 17, 0},
      {"bad token on line 3", "\r\n\r\n  x1", false, 0, 3},
      {"end of file", "   \r\n  ", false, 0, 0},
      {"empty file", "", true, 0, 0},
      {"real", " 1.50000000000000E+0002", true, 150, 0},
      {"real sign", "+.5", true, 0.5, 0},
      {"decimal comma", "1,5", true, 0, 1},
      {"too large", "1e400", true, 0, 1},
      {"underflow", "1e-400", true, 0, 0},
      {"inf", "inf", true, 0, 1},
      {"nan", "nan", true, 0, 1},
      {"hexadecimal", "0x10", true, 0, 1},
      {"64 characters", "1." + std::string(62, '0'), true, 1, 0},
      {"65 characters", "1." + std::string(63, '0'), true, 0, 1},
      // A CR that no LF follows is dropped inside a number too.
      {"lone CR inside a real", " 1.1000\r0000000000E+0028 2.0", true, 1.1e28, 0},
      {"lone CRs inside an integer", "1\r2\r3\r\n", false, 123, 0},
      {"CR LF ends the number", "12\r\n34", false, 12, 0},
      {"lone CR at the end of the file", "12\r", false, 12, 0},
      {"CRs do not count towards the length", int32 + "\r\r7", false, 7, 0},
  };
  for (const NumberCase& c : cases) {
    JobTextReader in(c.bytes);
    try {
      const double value = c.real ? in.ReadReal() : static_cast<double>(in.ReadInt());
      EXPECT_EQ(c.errorLine, 0) << c.what;
      EXPECT_EQ(value, c.value) << c.what;
    } catch (const JobFileError& e) {
      // Also catches an error where none was expected, since errorLine is 0 there and a reported
      // line counts from 1.
      EXPECT_EQ(e.line(), c.errorLine) << c.what;
      EXPECT_STREQ(e.what(), "Invalid numeric input") << c.what;
      EXPECT_EQ(e.textNo(), TextInvalidNumericInput);
    }
  }
}

TEST(JobTextReaderTest, NumbersLeaveTheRestOfTheirLine) {
  JobTextReader in("3 4 rest\r\ntext\r\n5");
  EXPECT_EQ(in.ReadInt(), 3);
  EXPECT_EQ(in.ReadLine(), " 4 rest");       // a text takes the rest of the current line
  EXPECT_THROW(in.ReadInt(), JobFileError);  // "text" is no number
}

TEST(JobTextReaderTest, TextIsReadFromTheCurrentLineOnly) {
  JobTextReader in("7\r\n\r\nname\r\n");
  EXPECT_EQ(in.ReadInt(), 7);
  // Passes the rest of the line behind the 7. Without it the first ReadLine would return that
  // empty rest, and "name" would come one call later.
  in.SkipLine();
  EXPECT_EQ(in.ReadLine(), "");
  EXPECT_EQ(in.ReadLine(), "name");
  EXPECT_EQ(in.ReadInt(), 0);  // at the end
  EXPECT_TRUE(in.AtEnd());
}

TEST(JobTextReaderTest, FlagsAreYOnlyWhenTheTrimmedLineIsY) {
  JobTextReader text("Y\r\n   Y \r\n\tY\t\r\ny\r\nYes\r\nN\r\n1\r\n2\r\n");
  // Reads on from the position of `text`, so the calls below must follow the order of the lines:
  // six for Y or N, then two for 1 or 0.
  JobSectionReader in(text, {});
  EXPECT_TRUE(in.ReadYesNoLine());
  EXPECT_TRUE(in.ReadYesNoLine());
  EXPECT_TRUE(in.ReadYesNoLine());
  EXPECT_FALSE(in.ReadYesNoLine());
  EXPECT_FALSE(in.ReadYesNoLine());
  EXPECT_FALSE(in.ReadYesNoLine());
  EXPECT_TRUE(in.ReadOneZeroLine());
  EXPECT_FALSE(in.ReadOneZeroLine());
  EXPECT_FALSE(in.ReadYesNoLine());  // at the end
}

TEST(JobTextWriterTest, Windows1252WithCrLf) {
  JobTextWriter out;
  out.Line("  Hall \u2013 \u00E9");
  out.Line("");
  out.Line("\u4E2D");
  // The dash and the accented letter have single bytes in Windows-1252, 96 and E9; the Chinese
  // character has none and becomes "?".
  EXPECT_EQ(out.Bytes(), "  Hall \x96 \xE9\r\n\r\n?\r\n");
}

TEST(JobTextWriterTest, HandsTheBytesToTheSinkInBlocksAndInOrder) {
  std::vector<std::string> blocks;
  // Each block is copied into a string, as a view does not keep its bytes alive after the call.
  JobTextWriter out([&](std::string_view bytes) { blocks.emplace_back(bytes); });
  std::string expected;
  for (int i = 0; i < 1000; ++i) {
    const std::string line = "   " + FormatInt(i) + "  " + FormatReal(i * 0.5);
    out.Line(line);
    expected += line + "\r\n";
  }
  // Hands over the last, partly filled block; the comparison below needs it.
  out.Flush();
  ASSERT_GT(blocks.size(), 1u);
  std::string all;
  for (const std::string& block : blocks) all += block;
  EXPECT_EQ(all, expected);
}

// The default real form as stored files hold it.
TEST(JobTextWriterTest, PinnedRealForms) {
  EXPECT_EQ(FormatReal(1.0), " 1.00000000000000E+0000");
  EXPECT_EQ(FormatReal(0.0), " 0.00000000000000E+0000");
  EXPECT_EQ(FormatReal(-0.025), "-2.50000000000000E-0002");
  EXPECT_EQ(FormatReal(1.1e28), " 1.10000000000000E+0028");
  // 18-digit expansion 1.00000000071271500: 15 digits round up to ...272,
  // where the exact binary value (...2714998) would give ...271.
  EXPECT_EQ(FormatReal(1.000000000712715), " 1.00000000071272E+0000");
}

}  // namespace
}  // namespace quorv::job_text_layer_test
