#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorv::cp1252_test {
namespace {

TEST(Cp1252Test, CharactersMapBothWays) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"\u2013", "\x96"},  // en dash
      {"\u00F6", "\xF6"},  // o umlaut
      {"\u20AC", "\x80"},  // euro sign
      {"\u0178", "\x9F"},  // last of the 0x80..0x9F block
      {"\u00A0", "\xA0"},  // first byte that maps to itself above ASCII
      {"\u0081", "\x81"},  // undefined byte kept as its C1 control
      {"Stab 12: F=3.5 kN\t", "Stab 12: F=3.5 kN\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1252Test, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252Test, UnrepresentableAndMalformedInputBecomesQuestionMarks) {
  const struct {
    std::string utf8;
    const char* bytes;
  } cases[] = {
      {"\u03A9=\u20AC", "?=\x80"},  // Greek capital omega is not in the table
      {"a\U0001F600b", "a?b"},      // one '?' per code point, not per byte
      {"\u0080", "?"},              // C1 control whose byte means the euro sign
      {"a\xE2\x82"
       "b",
       "a?b"},                       // truncated sequence: one '?'
      {"\xE2\x82", "?"},             // truncated at the end of the input
      {"\x80\xBF", "??"},            // stray continuation bytes
      {"\xC0\xAF", "??"},            // overlong encoding of '/'
      {"\xED\xA0\x80", "???"},       // UTF-16 surrogate
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xFF", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.bytes;
  }
}

TEST(SplitJobFileLinesTest, LineEndRules) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},  // empty line; last line without LF
      {"a\rb\r\nc", {"ab", "c"}},      // lone CR is dropped and does not end the line
      {"a\nb\x1A"
       "c\nd\n",
       {"a", "b"}},  // Ctrl-Z ends the file
      {"a\n\x1A", {"a"}},
      {"\x1A"
       "a\n",
       {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitJobFileLines(c.bytes), c.expected);
  }
}

TEST(ToCrLfTest, AddsMissingCarriageReturns) {
  EXPECT_EQ(ToCrLf("a\nb\r\n\nc"), "a\r\nb\r\n\r\nc");
  EXPECT_EQ(ToCrLf("\n"), "\r\n");
}

}  // namespace
}  // namespace quorv::cp1252_test
