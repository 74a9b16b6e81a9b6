// The tips walk: the random first tip brought to the front, Next tip going
// through the file in order, and files that do not keep to the pair rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/tip_list.h"

namespace quorv::tip_list_test {
namespace {

std::string Pairs(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k)
    text += "tip " + std::to_string(k) + "\r\n" + std::to_string(100 + k) + "\r\n";
  return text;
}

// Always the same line index.
auto Draw(int index) {
  return [index](int) { return index; };
}

TEST(TipList, FirstDrawnTipThenTheFileInOrder) {
  TipList tips(Pairs(5));
  // Line 4 is the third tip.
  EXPECT_EQ(tips.ChooseFirst(Draw(4)), "tip 3");
  EXPECT_EQ(tips.HelpContext().value_or(-1), 103);
  std::vector<std::string> shown;
  for (int k = 0; k < 7; ++k) shown.push_back(tips.Next());
  EXPECT_EQ(shown, (std::vector<std::string>{"tip 1", "tip 2", "tip 4", "tip 5", "tip 3", "tip 1",
                                             "tip 2"}));
  EXPECT_EQ(tips.HelpContext().value_or(-1), 102);
}

TEST(TipList, OddDrawsAreRedrawnAndTheLastDrawCounts) {
  std::vector<int> draws{3, 1, 2};
  std::size_t next = 0;
  TipList tips(Pairs(3));
  EXPECT_EQ(tips.ChooseFirst([&](int count) {
    EXPECT_EQ(count, 6);
    return draws[next++];
  }), "tip 2");
  EXPECT_EQ(next, 3u);
  // Only odd draws: the last one is used after the limit.
  int calls = 0;
  TipList odd(Pairs(3));
  EXPECT_EQ(odd.ChooseFirst([&](int) {
    ++calls;
    return 5;
  }), "103");
  EXPECT_EQ(calls, TipList::MaxSteps);
}

TEST(TipList, OnePairAlwaysShowsItsTip) {
  TipList tips("the only tip\n467\n");
  EXPECT_EQ(tips.ChooseFirst(Draw(0)), "the only tip");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(tips.Next(), "the only tip");
  EXPECT_EQ(tips.HelpContext().value_or(-1), 467);
}

TEST(TipList, FilesOffThePairRuleStayUsable) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"odd count", "tip a\n150\ntip b\n"},
      {"integer tip text", "42\n150\n7\n3320\n"},
      {"no numbers", "tip a\ntip b\ntip c\ntip d\n"},
      {"one line", "lonely\n"},
  };
  for (const Case& c : cases) {
    TipList tips(c.text);
    tips.ChooseFirst(Draw(0));
    // Every Next ends within its bound, whatever the lines are.
    for (int k = 0; k < 5; ++k) tips.Next();
    if (c.text.empty()) {
      EXPECT_TRUE(tips.Empty()) << c.name;
    }
  }
  TipList words("tip a\ntip b\ntip c\ntip d\n");
  words.ChooseFirst(Draw(0));
  words.Next();
  EXPECT_FALSE(words.HelpContext().has_value());
}

TEST(TipList, LineNumbers) {
  EXPECT_EQ(TipLineNumber("3320").value_or(0), 3320);
  EXPECT_EQ(TipLineNumber(" 150 ").value_or(0), 150);
  EXPECT_EQ(TipLineNumber("-4").value_or(0), -4);
  for (const char* text : {"15a", "", "tip 1", "1 2"})
    EXPECT_FALSE(TipLineNumber(text).has_value()) << text;
}

}  // namespace
}  // namespace quorv::tip_list_test
