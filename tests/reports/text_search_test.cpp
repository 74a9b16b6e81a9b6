// Find in the output text: the byte-buffer search and its mapping onto a
// document whose paragraph breaks the buffer counts as CR LF.
#include "reports/text_search.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "reports/text_links.h"

namespace quorv::text_search_test {
namespace {

// Small byte buffers pin down the search itself, the positions of Replace All and the stepping
// from word to word; a QTextDocument then shows that a place in the buffer is turned back into a
// place in the document. The buffer functions take plain strings and numbers, so their cases need
// no cursor. The document test drives one cursor through a chain of searches, each starting from
// the selection the one before it left, so its steps cannot change order. The last tests cover
// folding of case and the links picked out of a text.
struct SearchCase {
  const char* what;
  const char* buffer;
  int selStart;
  int selLength;
  const char* find;
  SearchOptions options;
  int expected;  // -1: none
};

TEST(SearchBuffer, TableOfDirectionsCaseAndWholeWords) {
  // The three flags are, in order: search down, match case, whole word.
  const SearchOptions down{true, false, false};
  const SearchOptions up{false, false, false};
  const SearchOptions downCase{true, true, false};
  const SearchOptions downWord{true, false, true};
  const SearchOptions upWord{false, false, true};
  // The \x escapes are single Windows-1252 bytes, so each counts as one position. Going up, a
  // match has to end at or before selStart: in "abcabc" from 4 the occurrence at 3 would end at 6,
  // so 0 is found. Going down, the search starts at selStart + selLength: in "abc abc" with 0 and
  // 3 it starts at 3 and finds 4.
  const SearchCase cases[] = {
      {"at the very end, down", "xx abc", 0, 0, "abc", down, 3},
      {"up from the end finds position 0", "abc xx", 6, 0, "abc", up, 0},
      {"up: a match ends before the selection", "abcabc", 4, 0, "abc", up, 0},
      {"down starts after the selection", "abc abc", 0, 3, "abc", down, 4},
      {"without match case", "MOMENT", 0, 0, "Moment", down, 0},
      {"with match case", "MOMENT", 0, 0, "Moment", downCase, -1},
      {"accented letters fold", "\xc9t\xe9", 0, 0, "\xe9T\xc9", down, 0},
      {"sharp s does not fold", "\xdf", 0, 0, "S", down, -1},
      {"whole word not inside a word", "beams", 0, 0, "beam", downWord, -1},
      {"whole word before a full stop", "x beam.", 0, 0, "beam", downWord, 2},
      {"whole word before an accented letter", "x beam\xe9", 0, 0, "beam", downWord, 2},
      // Going down from the very start of a word passes over that word.
      {"whole word: the word at the start is passed over", "beam x", 0, 0, "beam", downWord, -1},
      {"whole word from the delimiter before it", " beam x", 0, 0, "beam", downWord, 1},
      {"whole word after the selection start", "beam beam", 1, 0, "beam", downWord, 5},
      {"whole word up to position 0", "beam beams", 10, 0, "beam", upWord, 0},
      {"start beyond the last fit", "abc", 1, 0, "abc", down, -1},
      {"empty buffer", "", 0, 0, "a", down, -1},
      {"empty search string", "abc", 0, 0, "", down, -1},
  };
  for (const SearchCase& c : cases) {
    // An empty result becomes -1, so hits and misses go through the same comparison.
    const auto found = SearchBuffer(c.buffer, c.selStart, c.selLength, c.find, c.options);
    EXPECT_EQ(found ? static_cast<int>(*found) : -1, c.expected) << c.what;
  }
}

TEST(ReplaceAllPositions, EachSearchGoesOnBeyondThePreviousReplacement) {
  const SearchOptions down{true, false, false};
  const SearchOptions up{false, false, false};
  const SearchOptions downWord{true, false, true};
  const SearchOptions upWord{false, false, true};
  struct Case {
    const char* what;
    const char* buffer;
    int selStart;
    const char* find;
    const char* replacement;
    SearchOptions options;
    // Positions count in the buffer as it was before any replacement: "aaa" with "a" replaced by
    // "aa" gives 0, 1, 2 and not 0, 2, 4.
    std::vector<std::int64_t> expected;
  };
  // In "beam beam beams" from caret 1 the first word starts before the caret and the one at 10
  // runs on into an "s", which leaves only 5.
  const Case cases[] = {
      {"down, a replacement holding the find text", "aaa", 0, "a", "aa", down, {0, 1, 2}},
      {"up, a replacement holding the find text", "aaa", 3, "a", "aa", up, {2, 1, 0}},
      {"down from the caret", "beam beam beams", 1, "beam", "Bar", downWord, {5}},
      {"nothing to replace", "abc", 0, "x", "y", down, {}},
      // Going up, the byte after an occurrence may be the first byte of the
      // replacement put behind it: "a-a-" becomes "a-." and then "a-" is a
      // whole word before ".".
      {"up, whole word before a replacement delimiter", "a-a-", 4, "a-", ".", upWord, {2, 0}},
      {"up, whole word before a replacement letter", "a-a-", 4, "a-", "b", upWord, {2}},
      {"up, whole word before an empty replacement", "a-a-", 4, "a-", "", upWord, {2, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceAllPositions(c.buffer, c.selStart, 0, c.find, c.replacement, c.options),
              c.expected)
        << c.what;
}

TEST(FindNextWordStart, DownSkipsTheWordItStandsOnUpLandsOnAWordStart) {
  const std::string_view text = "one two";
  std::int64_t position = 0;
  // The count covers the bytes left in the direction of the search, the one at position included:
  // 7 from 0 down, 6 from 5 up (0 to 5), 3 from 4 down.
  std::int64_t remaining = 7;
  EXPECT_TRUE(FindNextWordStart(text, position, remaining, true));
  EXPECT_EQ(position, 4);
  position = 5;
  remaining = 6;
  EXPECT_TRUE(FindNextWordStart(text, position, remaining, false));
  EXPECT_EQ(position, 4);
  // Position 4 is the start of the last word, so going down there is no further word start to land
  // on.
  position = 4;
  remaining = 3;
  EXPECT_FALSE(FindNextWordStart(text, position, remaining, true));
}

TEST(UpperCaseMap, Windows1252Letters) {
  const auto& map = UpperCaseMap();
  EXPECT_EQ(map['a'], 'A');
  EXPECT_EQ(map[0xE9], 0xC9);  // é
  EXPECT_EQ(map[0xF7], 0xF7);  // ÷
  EXPECT_EQ(map[0xFE], 0xDE);  // þ
  EXPECT_EQ(map[0x9A], 0x8A);  // š
  EXPECT_EQ(map[0x9C], 0x8C);  // œ
  EXPECT_EQ(map[0x9E], 0x8E);  // ž
  EXPECT_EQ(map[0xFF], 0x9F);  // ÿ
  EXPECT_EQ(map[0xDF], 0xDF);  // ß
  EXPECT_EQ(map[0xB5], 0xB5);  // µ
  int changed = 0;
  for (int b = 0; b < 256; ++b) changed += map[b] != b;
  // 26 for a to z, 30 for 0xE0 to 0xFE without the division sign 0xF7, and 4 for 0x9A, 0x9C, 0x9E
  // and 0xFF. The total also catches a byte that folds though no line above names it.
  EXPECT_EQ(changed, 26 + 30 + 4);
}

TEST(SearchEditText, SelectsTheOccurrenceTheBufferSearchFound) {
  QTextDocument document;
  document.setPlainText(QString::fromUtf8("Moments\nbeam \u00c9 beam\nlast beam"));
  QTextCursor cursor(&document);
  // The buffer counts each break as two characters; the selection lands on
  // the document's own positions.
  ASSERT_TRUE(SearchEditText(cursor, "beam", {true, false, true}));
  // "Moments" takes 0 to 6 and the break 7, so the word is at 8 here but at 9 in the buffer; after
  // the second break the two differ by 2.
  EXPECT_EQ(cursor.selectionStart(), 8);
  EXPECT_EQ(cursor.selectedText(), "beam");
  ASSERT_TRUE(SearchEditText(cursor, QString::fromUtf8("\u00e9"), {true, false, false}));
  EXPECT_EQ(cursor.selectionStart(), 13);
  ASSERT_TRUE(SearchEditText(cursor, "BEAM", {true, false, false}));
  EXPECT_EQ(cursor.selectionStart(), 15);
  ASSERT_TRUE(SearchEditText(cursor, "beam", {true, false, false}));
  EXPECT_EQ(cursor.selectionStart(), 25);
  // The match at 25 ends the text. The search does not wrap round to the earlier occurrences.
  EXPECT_FALSE(SearchEditText(cursor, "beam", {true, false, false}));
  ASSERT_TRUE(SearchEditText(cursor, "moments", {false, false, false}));
  EXPECT_EQ(cursor.selectionStart(), 0);
  EXPECT_EQ(cursor.selectionEnd(), 7);
}

TEST(SameTextIgnoringCase, FoldsTheWindows1252Letters) {
  EXPECT_TRUE(SameTextIgnoringCase("Beam", "bEAM"));
  EXPECT_TRUE(SameTextIgnoringCase(QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00c9")));
  EXPECT_FALSE(SameTextIgnoringCase("beam", "beams"));
}

TEST(FindLinks, OnlyWebAndMailAddresses) {
  const QString text =
      "see https://example.org/a. or mailto:a@b.c, http://x.nl/p?q=1 "
      "file:///x/run.sh javascript:x smb://h/s ftp://h/f";
  const std::vector<TextLink> links = FindLinks(text);
  // The http, https and mailto addresses remain; file, javascript, smb and ftp give no link. The
  // full stop and the comma behind the first two are not part of the address.
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].address, "https://example.org/a");
  EXPECT_EQ(links[1].address, "mailto:a@b.c");
  EXPECT_EQ(links[2].address, "http://x.nl/p?q=1");
  // The result points into the vector passed in, so it is compared by address and lasts no longer
  // than that vector. Position 0 lies in "see", outside every link.
  EXPECT_EQ(LinkAt(links, links[1].start + 3), &links[1]);
  EXPECT_EQ(LinkAt(links, 0), nullptr);
}

}  // namespace
}  // namespace quorv::text_search_test
