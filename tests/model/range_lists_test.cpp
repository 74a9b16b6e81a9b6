/*
 * Checks two parsers that turn a text such as "3,4,7-10,2" into a list of numbers, and the filters
 * that strip unwanted characters from such input. A table runs the same text and maximum through
 * both parsers and expects either the same list or a message number from each. The fixture tests
 * then cover where the two differ and what the caller's list and last index hold after a refusal.
 * Messages and beeps go to a recording user interface, so a test can compare them after the call.
 */
#include "model/range_lists.h"

#include <gtest/gtest.h>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::range_lists_test {
namespace {

// Both ends are included, and first > last counts down: Seq(3, 1) is 3, 2, 1. The loop steps one
// past last, so last must not be the limit of the type.
TBereik Seq(std::int32_t first, std::int32_t last) {
  TBereik v;
  for (std::int32_t x = first; first <= last ? x <= last : x >= last; x += first <= last ? 1 : -1)
    v.push_back(x);
  return v;
}

// The message numbers are separate because the parsers report a bad character differently: 4116
// for beams, 4227 for nodes.
struct RangeCase {
  const char* text;
  std::int32_t max;
  TBereik expected;  // the list, when the text is accepted
  int beamMessage;   // 0: accepted
  int nodeMessage;
};

class RangeParsers : public ::testing::TestWithParam<RangeCase> {
 protected:
  ScopedLanguage english{2};
  ScopedSettings settings;
};

TEST_P(RangeParsers, BothParsersFollowTheSameSteps) {
  const RangeCase& c = GetParam();
  // The beam half expects one beep for each refused text, which needs warning sounds on.
  AppSettings().SoundOnWarnings = true;
  {
    RecordingUserInterface ui;
    // These starting values differ from the results of an accepted text, so a parser that fails to
    // set error or last is caught.
    bool error = true;
    std::int32_t last = 77;
    TBereik list{42};
    ParseBeamRange(c.text, error, last, c.max, list, ui);
    if (c.beamMessage == 0) {
      EXPECT_FALSE(error);
      EXPECT_TRUE(ui.events.empty());
      EXPECT_EQ(last, static_cast<std::int32_t>(c.expected.size()) - 1);
      // last is the index of the final valid entry, not a count, so only the first last + 1
      // entries are compared.
      EXPECT_EQ(TBereik(list.begin(), list.begin() + (last + 1)), c.expected);
    } else {
      EXPECT_TRUE(error);
      EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.beamMessage});
      EXPECT_EQ(ui.beeps, 1);
    }
  }
  {
    RecordingUserInterface ui;
    bool error = true;
    std::int32_t last = 77;
    const TBereik list = ParseNodeRange(c.text, error, last, c.max, ui);
    if (c.nodeMessage == 0) {
      EXPECT_FALSE(error);
      EXPECT_TRUE(ui.events.empty());
      EXPECT_EQ(list, c.expected);
      EXPECT_EQ(last, static_cast<std::int32_t>(c.expected.size()) - 1);
    } else {
      EXPECT_TRUE(error);
      EXPECT_EQ(ui.TextNumbers(), std::vector<int>{c.nodeMessage});
    }
  }
}

std::string Parts(int n) {
  std::string s = "1";
  for (int k = 1; k < n; ++k) s += ",1";
  return s;
}

// RangeCase keeps only a pointer to the text, so these strings must outlive the test runs. They
// sit on either side of the limit: 51 parts are accepted, 52 give message 9000.
const std::string FiftyOneParts = Parts(51);
const std::string FiftyTwoParts = Parts(52);

// Numbers around "-" fill the first and second bound alternately: in "1,3-5-7" the 7 replaces the
// 3, leaving 7 down to 5. Without a comma, the same "3-5-7" is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeParsers,
    ::testing::Values(RangeCase{"3,4,7-10,2", 12, {3, 4, 7, 8, 9, 10, 2}, 0, 0},
                      RangeCase{"10-7", 12, {10, 9, 8, 7}, 0, 0},
                      RangeCase{"3-5-7", 12, {}, 4378, 4378},
                      // Of several "-" the last two numbers count, by turns.
                      RangeCase{"1,3-5-7", 12, {1, 7, 6, 5}, 0, 0},
                      RangeCase{"1,2-3-4-5", 12, {1, 4, 5}, 0, 0},
                      RangeCase{"5-", 12, {}, 1123, 1123}, RangeCase{"0", 12, {}, 1123, 1123},
                      RangeCase{"3,,4", 12, {}, 1123, 1123}, RangeCase{"13", 12, {}, 1124, 1124},
                      RangeCase{"3, 4", 12, {}, 4116, 4227}, RangeCase{"3;4", 12, {}, 4116, 4227},
                      // Too large to read: 0.
                      RangeCase{"99999999999", 12, {}, 1123, 1123},
                      RangeCase{FiftyOneParts.c_str(), 12, TBereik(51, 1), 0, 0},
                      RangeCase{FiftyTwoParts.c_str(), 12, {}, 9000, 9000}));

class RangeParserDetails : public ::testing::Test {
 protected:
  ScopedLanguage english{2};
  RecordingUserInterface ui;
  bool error = false;
  std::int32_t last = 0;
};

// The beam parser marks an empty text with last = -1 and leaves the old entries in the list, so
// callers must go by last, not by the list's size.
TEST_F(RangeParserDetails, AnEmptyTextIsSilentForBeamsAndAZeroForNodes) {
  TBereik list{5, 6};
  last = 3;
  ParseBeamRange("", error, last, 10, list, ui);
  EXPECT_FALSE(error);
  EXPECT_EQ(last, -1);
  EXPECT_EQ(list, (TBereik{5, 6}));
  EXPECT_TRUE(ui.events.empty());

  ParseNodeRange("", error, last, 10, ui);
  EXPECT_TRUE(error);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1123});
}

// The missing number reads as 0, and the list is built before the 0 is refused. After an error the
// caller's list may thus hold new entries.
TEST_F(RangeParserDetails, AMissingSecondNumberCountsDownToZero) {
  TBereik list;
  ParseBeamRange("5-", error, last, 12, list, ui);
  EXPECT_TRUE(error);
  EXPECT_EQ(last, 5);
  EXPECT_EQ(list, (TBereik{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1123});
}

TEST_F(RangeParserDetails, MessagesCarryTheirTextsAndTheMaximum) {
  TBereik list;
  ParseBeamRange("13", error, last, 12, list, ui);
  ParseBeamRange("3-5-7", error, last, 12, list, ui);
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.events[0].text,
            "At the input of the generated quantities one of these has a number larger than the "
            "number of present quantities <= 12");
  EXPECT_EQ(ui.events[1].text,
            "Various sub ranges, depicted by '-', have to be separated by commas too");
}

// Unlike a number out of range, a bad character is refused before the list is touched, though last
// is already -1.
TEST_F(RangeParserDetails, ABadTextLeavesTheCallersDataAndOnlyTheFirstBadEntryCounts) {
  TBereik list{8, 9};
  ParseBeamRange("3,x", error, last, 12, list, ui);
  EXPECT_TRUE(error);
  EXPECT_EQ(last, -1);
  EXPECT_EQ(list, (TBereik{8, 9}));

  // The node parser keeps LastIndex when it refuses before building a list.
  last = 4;
  ParseNodeRange("3-5-7", error, last, 12, ui);
  EXPECT_EQ(last, 4);

  ui.events.clear();
  // 20 is also above the maximum and would give 1124, but checking ends at the first bad entry.
  ParseNodeRange("0,20", error, last, 12, ui);  // 0 first: 1123 only
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1123});
}

TEST_F(RangeParserDetails, NoSoundWhenWarningSoundsAreOff) {
  // This fixture has no settings member, so the test scopes its own change.
  ScopedSettings settings;
  AppSettings().SoundOnWarnings = false;
  TBereik list;
  ParseBeamRange("0", error, last, 12, list, ui);
  EXPECT_TRUE(error);
  EXPECT_EQ(ui.beeps, 0);
}

// Parts are read whole: cut to 8 characters, "9000-12000" would select 9000
// down to 120.
TEST_F(RangeParserDetails, LongPartsAndLargeListsAreReadWhole) {
  TBereik list;
  ParseBeamRange("9000-12000", error, last, 20000, list, ui);
  EXPECT_FALSE(error);
  // Both ends count: 12000 - 9000 + 1 = 3001 entries, so the last index is 3000.
  ASSERT_EQ(last, 3000);
  EXPECT_EQ(list.front(), 9000);
  EXPECT_EQ(list[last], 12000);

  const TBereik nodes = ParseNodeRange("1-40000", error, last, 65535, ui);
  EXPECT_FALSE(error);
  EXPECT_EQ(last, 39999);
  EXPECT_EQ(nodes, Seq(1, 40000));
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(RangeParserDetails, AHugeRangeStopsAtItsFirstEntryPastTheMaximum) {
  TBereik list;
  ParseBeamRange("2147483000-2147483647", error, last, 100, list, ui);
  EXPECT_TRUE(error);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1124});
  ParseBeamRange("1-2147483647", error, last, 100, list, ui);
  EXPECT_TRUE(error);
  // At most the valid entries 1 to 100 plus the offending 101; building the whole range first
  // would take over two billion entries.
  EXPECT_LE(list.size(), 101u);
}

// Filters edit the string in place and judge characters, not number syntax: "1 2.5" loses its
// point and becomes "1 25". FilterRangeChars also drops blanks, which both parsers refuse.
TEST(Filters, KeepTheirCharactersInOrder) {
  struct Case {
    void (*filter)(std::string&);
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {FilterRealChars, "1a2b", "12"},          {FilterRealChars, "e5 x", "e5 "},
      {FilterRealChars, "-1.5E+3;", "-1.5E+3"}, {FilterRangeChars, " 3, 4", "3,4"},
      {FilterRangeChars, "7-9;x", "7-9"},       {FilterIntegerChars, "1 2.5", "1 25"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    c.filter(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

}  // namespace
}  // namespace quorv::range_lists_test
