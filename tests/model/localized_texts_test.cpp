/*
 * Tests the lookup of program texts by identifier, the parsing of the tab-separated tables behind
 * it, and the built-in Dutch, English and German tables themselves. An identifier is a language
 * offset such as 20000 plus a text number. Lookup tests install small tables through
 * ScopedStringTables and switch the language through ScopedLanguage; both put the earlier state
 * back when their scope ends, which keeps the tests independent. The completeness check parses the
 * compiled-in sources directly and compares Dutch and German with English.
 */
#include "model/localized_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>

namespace quorv::localized_texts_test {
namespace {

// Text 7 exists in English only, to test a missing text, and text 8 has 600 characters, to go past
// the length limit. Text 0 is the name of the language.
StringTableSet FixtureTables() {
  StringTableSet set;
  set.Add(10000, StringTable::Parse("0\tNederlands\n1\tKeuze van taal\n"));
  set.Add(20000, StringTable::Parse("0\tEnglish\n1\tChoice of language\n7\tOnly in English\n"
                                    "8\t" +
                                    std::string(600, 'x') + "\n"));
  set.Add(30000, StringTable::Parse("0\tDeutsch\n1\tSprachauswahl\n"));
  return set;
}

// A missing text or table gives an empty string, not an error and not the English text.
TEST(GetString, ReadsTheIdentifierOffsetPlusNumber) {
  ScopedStringTables tables(FixtureTables());
  EXPECT_EQ(GetString(20000, 1), "Choice of language");
  EXPECT_EQ(GetString(10000, 1), "Keuze van taal");
  EXPECT_EQ(GetString(0, 20001), "Choice of language");  // only the sum counts
  EXPECT_EQ(GetString(30000, 7), "");                    // present in English only
  EXPECT_EQ(GetString(20000, 4711), "");
  EXPECT_EQ(GetString(60000, 1), "");  // no table there
}

TEST(GetString, CutsAt512CharactersNotBytes) {
  ScopedStringTables tables(FixtureTables());
  EXPECT_EQ(GetString(20000, 8), std::string(512, 'x'));

  // The letter takes two bytes in UTF-8, so 600 of them are 1200 bytes. Cutting at 512 characters
  // leaves 1024 bytes; cutting at 512 bytes would leave only 256 letters.
  StringTableSet set;
  std::string umlauts;
  for (int k = 0; k < 600; ++k) umlauts += "ü";
  set.Add(20000, StringTable::Parse("5\t" + umlauts + "\n"));
  // These tables take the place of the outer ones until the end of the test, so number 20005 is
  // looked up here.
  ScopedStringTables inner(std::move(set));
  const std::string text = GetString(20000, 5);
  EXPECT_EQ(text.size(), 2u * 512u);
  EXPECT_EQ(text.substr(0, 2), "ü");
}

TEST(GetString, NegativeOrOverflowingIdentifierIsARangeError) {
  ScopedStringTables tables(FixtureTables());
  // The sum is what counts: 20000 - 20001 = -1 is out of range, while 20000 - 20000 = 0 further
  // down is in range and merely empty.
  EXPECT_THROW(GetString(20000, -20001), std::out_of_range);
  EXPECT_THROW(GetString(-1, 0), std::out_of_range);
  // The sum is one more than a 32-bit signed integer can hold, so it must be caught before it
  // wraps to a negative number.
  EXPECT_THROW(GetString(2147483647, 1), std::out_of_range);
  EXPECT_EQ(GetString(20000, -20000), "");  // identifier 0 is no text
}

TEST(StringTableParse, KeepsBlanksAndUnescapesOnlyItsThreeEscapes) {
  std::vector<StringTable::Problem> problems;
  const StringTable t = StringTable::Parse(
      "1881\tInitial bandwidth:  \r\n"
      "1885\t in the middle\n"
      "\n"
      "3\ta\\nb\\tc\\\\d\\x\n"
      "4\ttab\tinside\n"
      "5\t\n"
      "no tab here\n"
      "x9\tbad number\n"
      "12000\tout of range\n"
      "1881\tsecond time\n",
      &problems);
  EXPECT_EQ(*t.Find(1881), "Initial bandwidth:  ");
  EXPECT_EQ(*t.Find(1885), " in the middle");
  // Newline, tab and backslash are unescaped; the unknown escape \x stays as it is, backslash
  // included.
  EXPECT_EQ(*t.Find(3), "a\nb\tc\\d\\x");
  // Only the first tab separates number from text; a later one is part of the text.
  EXPECT_EQ(*t.Find(4), "tab\tinside");
  EXPECT_EQ(*t.Find(5), "");
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].line, 7);
  EXPECT_EQ(problems[3].line, 10);
}

TEST(FillLanguageList, ListsTablesUpToTheFirstMissingOffset) {
  {
    StringTableSet set = FixtureTables();
    set.Add(40000, StringTable::Parse("0\tFrysk\n"));
    // Nothing is added at 50000, so the listing stops there and never reaches this table.
    set.Add(60000, StringTable::Parse("0\tAfter a gap\n"));
    ScopedStringTables tables(std::move(set));
    const auto list = FillLanguageList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3], (std::pair<std::string, std::int32_t>{"Frysk", 40000}));
  }
  // The scope above has ended, so the built-in tables are listed again.
  const auto builtIn = FillLanguageList();
  const std::vector<std::pair<std::string, std::int32_t>> expected{
      {"Nederlands", 10000}, {"English", 20000}, {"Deutsch", 30000}};
  EXPECT_EQ(builtIn, expected);
}

TEST(Language, OffsetAndIndexFollowTheLanguageNumber) {
  struct Row {
    int no, offset, index;
  };
  // A language number other than 1, 2 or 3 falls back to English, with offset 20000 and index 1.
  for (const Row& r : {Row{1, 10000, 0}, Row{2, 20000, 1}, Row{3, 30000, 2}, Row{0, 20000, 1},
                       Row{4, 20000, 1}, Row{255, 20000, 1}}) {
    EXPECT_EQ(LanguageOffsetForNo(r.no), r.offset) << r.no;
    EXPECT_EQ(LanguageIndexForNo(r.no), r.index) << r.no;
  }
}

TEST(Language, ScopedLanguageSwitchesAndRestores) {
  const LanguageState before = CurrentLanguage();
  {
    ScopedLanguage german(3);
    EXPECT_EQ(CurrentLanguage().LanguageResOffset, 30000);
    EXPECT_EQ(CurrentLanguage().LanguageIndex, 2);
    EXPECT_EQ(Text(0), "Deutsch");
    {
      // Without an argument the guard changes nothing but still restores on leaving. The direct
      // write to the offset below is undone that way, and the text is German again.
      ScopedLanguage keep;
      CurrentLanguage().LanguageResOffset = 10000;  // the language window's preview
      EXPECT_EQ(Text(0), "Nederlands");
    }
    EXPECT_EQ(Text(0), "Deutsch");
  }
  EXPECT_EQ(CurrentLanguage().LanguageNo, before.LanguageNo);
  EXPECT_EQ(CurrentLanguage().LanguageResOffset, before.LanguageResOffset);
}

// ---- The real tables --------------------------------------------------------

struct LoadedTable {
  StringTable table;
  // Lines the parser rejected; the completeness test reports each one as a failure.
  std::vector<StringTable::Problem> problems;
};

// An empty source is reported but does not stop the function, so the table then comes back without
// texts.
LoadedTable Load(const char* language) {
  LoadedTable t;
  const std::string_view source = BuiltInStringTableSource(language);
  EXPECT_FALSE(source.empty()) << language << ".tsv is not compiled in";
  t.table = StringTable::Parse(source, &t.problems);
  return t;
}

// Placeholders callers fill in: %s, %d, %1 and the like.
std::multiset<std::string> Placeholders(const std::string& text) {
  // One letter or digit after the percent sign is taken, so "%10" counts as "%1", and a percent
  // sign followed by a blank is no placeholder. A multiset lets a translation change the order of
  // placeholders but not how often each occurs.
  static const std::regex placeholder(R"(%[0-9a-zA-Z])");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

std::size_t LeadingBlanks(const std::string& s) {
  // A text of blanks only has no other character to find; its whole length then counts as leading
  // and, below, as trailing blanks.
  const std::size_t k = s.find_first_not_of(' ');
  return k == std::string::npos ? s.size() : k;
}
std::size_t TrailingBlanks(const std::string& s) {
  const std::size_t k = s.find_last_not_of(' ');
  return k == std::string::npos ? s.size() : s.size() - 1 - k;
}
std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "ü" is C3 BC, which
  // gives 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(RealStringTables, AreCompleteAndConsistentInAllThreeLanguages) {
  const LoadedTable en = Load("en"), nl = Load("nl"), de = Load("de");
  for (const auto* t : {&en, &nl, &de})
    for (const auto& p : t->problems) ADD_FAILURE() << "line " << p.line << ": " << p.what;

  EXPECT_EQ(*nl.table.Find(0), "Nederlands");
  EXPECT_EQ(*en.table.Find(0), "English");
  EXPECT_EQ(*de.table.Find(0), "Deutsch");

  const std::map<std::string, const LoadedTable*> others{{"nl", &nl}, {"de", &de}};
  // Texts that exist in Dutch only: empty in English and German.
  const std::set<std::int32_t> dutchOnly{955, 956, 957, 958, 959};
  // Column labels of the influence-line extremes, of the force and
  // displacement extremes of the numerical output and of its quick-scan
  // rows: each language pads its own words to the column, so their
  // trailing blanks differ by design.
  const auto paddedColumnLabel = [](std::int32_t n) {
    return (n >= 1808 && n <= 1817) || (n >= 1686 && n <= 1690) || (n >= 1751 && n <= 1758) ||
           n == 4792 || n == 4793 ||
           // the beam dialog's value labels and the section report's rows
           (n >= 2079 && n <= 2082) || (n >= 3977 && n <= 4012) || n == 4313;
  };
  for (const std::int32_t n : dutchOnly) {
    // Find is dereferenced at once, so these numbers must be present in the tables even where
    // their text is empty.
    EXPECT_FALSE(nl.table.Find(n)->empty()) << "nl " << n;
    EXPECT_TRUE(de.table.Find(n)->empty()) << "de " << n;
  }
  for (const std::int32_t n : en.table.Numbers()) {
    const std::string& english = *en.table.Find(n);
    if (dutchOnly.count(n)) {
      EXPECT_TRUE(english.empty()) << "en " << n;
      // The remaining checks demand a text that is not empty, which these numbers do not have in
      // English.
      continue;
    }
    EXPECT_FALSE(english.empty()) << "en " << n;
    EXPECT_LE(Characters(english), MaxTextLength) << "en " << n;
    for (const auto& [lang, other] : others) {
      const std::string* text = other->table.Find(n);
      if (!text) {
        ADD_FAILURE() << "text " << n << " is missing in " << lang;
        continue;
      }
      EXPECT_FALSE(text->empty()) << lang << " " << n;
      EXPECT_LE(Characters(*text), MaxTextLength) << lang << " " << n;
      EXPECT_EQ(Placeholders(*text), Placeholders(english)) << lang << " " << n;
      // Placeholders and length are still checked for the names; only the comparison of blanks is
      // skipped.
      if (n == 0) continue;  // the language names stand alone
      EXPECT_EQ(LeadingBlanks(*text), LeadingBlanks(english)) << lang << " " << n;
      if (!paddedColumnLabel(n)) {
        EXPECT_EQ(TrailingBlanks(*text), TrailingBlanks(english)) << lang << " " << n;
      }
    }
  }
  // Nothing translated that English lacks.
  for (const auto& [lang, other] : others)
    for (const std::int32_t n : other->table.Numbers())
      EXPECT_TRUE(en.table.Find(n)) << lang << " has text " << n << " that English lacks";
}

TEST(RealStringTables, HoldTheTextsTheProgramQuotes) {
  ScopedLanguage english(2);
  EXPECT_EQ(Text(1598),
            "There is too little RAM memory available for this very large job. The program is "
            "closed");
}

}  // namespace
}  // namespace quorv::localized_texts_test

namespace quorv::localized_texts_test {
namespace {

// The placeholders are filled in one pass: a file name that holds "%2" is
// not filled again, and a placeholder without an argument stays.
TEST(FillTextTest, FillsEachPlaceholderOnce) {
  ScopedLanguage english(2);
  // Filling %1 and then searching the result for %2 would turn the name into "/tmp/aDisk
  // full.qvu".
  EXPECT_EQ(FillText(9023, {"/tmp/a%2.qvu", "Disk full"}),
            "The output file /tmp/a%2.qvu could not be written: Disk full");
  EXPECT_EQ(FillText(9023, {"/tmp/b.qvu"}), "The output file /tmp/b.qvu could not be written: %2");
}

}  // namespace
}  // namespace quorv::localized_texts_test
