/*
 * Searches text as bytes rather than as document characters. SearchEditText turns the document and
 * the search string into Windows-1252 bytes, maps the cursor's selection into that buffer, lets
 * SearchBuffer look for the next occurrence and maps the result back to a selection.
 * ReplaceAllPositions repeats SearchBuffer to list the occurrences without touching a document.
 * The mapping holds because a UTF-16 unit gives exactly one byte, '?' if need be, and only a
 * paragraph break gives two.
 */
#include "reports/text_search.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "reports/cp1252_tables.h"

namespace quorv {

namespace {

// The buffer's byte of a UTF-16 unit: '?' where the code page has none, and
// a line break inside a paragraph is one character, as the selection counts.
const std::vector<unsigned char>& SearchBytes() {
  static const std::vector<unsigned char> table = [] {
    std::vector<unsigned char> t = Utf16ToCp1252();
    for (std::size_t c = 1; c < t.size(); ++c)
      if (t[c] == 0) t[c] = '?';
    t[QChar::LineSeparator] = 0x0B;
    return t;
  }();
  return table;
}

// Positions outside the buffer count as delimiters, so a word at the very start or end can still
// be a whole word.
bool DelimiterAt(std::string_view buffer, std::int64_t position) {
  if (position < 0 || position >= static_cast<std::int64_t>(buffer.size())) return true;
  return IsWordDelimiter(static_cast<unsigned char>(buffer[static_cast<std::size_t>(position)]));
}

std::string UpperCased(std::string_view text) {
  const auto& map = UpperCaseMap();
  std::string out(text);
  for (char& c : out) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace

const std::array<unsigned char, 256>& UpperCaseMap() {
  static const std::array<unsigned char, 256> map = [] {
    std::array<unsigned char, 256> m{};
    for (int b = 0; b < 256; ++b) m[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) m[b] = static_cast<unsigned char>(b - 32);
    // Accented letters lie 32 above their capitals, as in 0xE9 (é) to 0xC9 (É). 0xF7 is ÷ and 0xFF
    // would land on 0xDF (ß), so the first is left out and the second is set by hand.
    for (int b = 0xE0; b <= 0xFE; ++b)
      if (b != 0xF7) m[b] = static_cast<unsigned char>(b - 32);
    m[0x9A] = 0x8A;  // š
    m[0x9C] = 0x8C;  // œ
    m[0x9E] = 0x8E;  // ž
    m[0xFF] = 0x9F;  // ÿ
    return m;
  }();
  return map;
}

bool IsWordDelimiter(unsigned char c) {
  return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// In "ab cd", going down from 0 with 5 remaining passes "ab" and the space and stops at 3 with 2
// remaining. Going up from 4 with 5 remaining, the second loop runs to 2, before "cd", and the
// step back gives 3 with 4 remaining.
bool FindNextWordStart(std::string_view buffer, std::int64_t& position, std::int64_t& remaining,
                       bool down) {
  const int step = down ? 1 : -1;
  // Down: the rest of the current word, then the delimiters. Up: the
  // delimiters, then the word before them.
  while (remaining > 0 && (down != DelimiterAt(buffer, position))) {
    position += step;
    --remaining;
  }
  while (remaining > 0 && (down == DelimiterAt(buffer, position))) {
    position += step;
    --remaining;
  }
  if (!down) {
    // Back onto the first character of that word.
    position -= step;
    // This also keeps a word at position 0, where the loops end at -1 with nothing remaining and
    // the step back makes it a candidate again.
    ++remaining;
  }
  return remaining > 0;
}

std::optional<std::int64_t> SearchBuffer(std::string_view buffer, std::int64_t selStart,
                                         std::int64_t selLength, std::string_view searchString,
                                         const SearchOptions& options) {
  const auto size = static_cast<std::int64_t>(buffer.size());
  const auto length = static_cast<std::int64_t>(searchString.size());
  if (size == 0 || length == 0) return std::nullopt;
  std::int64_t start = 0;
  std::int64_t remaining = 0;
  // With 10 bytes, a pattern of 3 and the selection at 2 of length 1, going down tries 3 to 7:
  // start 3, remaining 10 - 3 - 3 + 1 = 5. Going up from a selection start of 6 tries 3 to 0, so a
  // match ends at or before the selection.
  if (options.down) {
    start = selStart + selLength;
    remaining = size - start - length + 1;
    if (remaining <= 0) return std::nullopt;
  } else {
    start = selStart - length;
    remaining = start + 1;
  }
  if (start < 0 || start > size) return std::nullopt;

  const auto& upper = UpperCaseMap();
  const std::string pattern =
      options.matchCase ? std::string(searchString) : UpperCased(searchString);
  const int step = options.down ? 1 : -1;
  std::int64_t position = start;
  while (remaining > 0) {
    // Every candidate first moves to a word start; going down from the very
    // start of a word, that word is passed over.
    if (options.wholeWord && !FindNextWordStart(buffer, position, remaining, options.down)) break;
    if (position >= 0 && position + length <= size) {
      const char* at = buffer.data() + position;
      std::int64_t k = 0;
      if (options.matchCase) {
        while (k < length && at[k] == pattern[static_cast<std::size_t>(k)]) ++k;
      } else {
        while (k < length && static_cast<char>(upper[static_cast<unsigned char>(at[k])]) ==
                                 pattern[static_cast<std::size_t>(k)])
          ++k;
      }
      // FindNextWordStart has already settled the front of the word, so only the byte behind the
      // match is tested.
      if (k == length && (!options.wholeWord || DelimiterAt(buffer, position + length)))
        return position;
    }
    position += step;
    --remaining;
  }
  return std::nullopt;
}

// The buffer is a private copy whose length never changes, so the positions found stay those of
// the original text. An empty search string yields an empty list, since SearchBuffer finds
// nothing.
std::vector<std::int64_t> ReplaceAllPositions(std::string buffer, std::int64_t selStart,
                                              std::int64_t selLength, std::string_view searchString,
                                              std::string_view replacement,
                                              const SearchOptions& options) {
  std::vector<std::int64_t> found;
  const auto length = static_cast<std::int64_t>(searchString.size());
  for (;;) {
    const std::optional<std::int64_t> match =
        SearchBuffer(buffer, selStart, selLength, searchString, options);
    if (!match) return found;
    found.push_back(*match);
    selLength = 0;
    if (options.down) {
      // The next search starts behind the replacement and reads only what
      // follows it.
      selStart = *match + length;
    } else {
      // The next search starts before the replacement; a match ending right
      // there reads the replacement's first byte as the one after it.
      selStart = *match;
      // The next match ends at this position at the latest, so this one byte is all it can read of
      // the replaced text. For an empty replacement the byte behind moves up, which may itself
      // stem from an earlier step; at the buffer's end a space acts as delimiter.
      const auto at = static_cast<std::size_t>(*match);
      if (!replacement.empty()) {
        buffer[at] = replacement.front();
      } else {
        const std::size_t after = at + static_cast<std::size_t>(length);
        buffer[at] = after < buffer.size() ? buffer[after] : ' ';
      }
    }
  }
}

std::string ToCp1252Bytes(const QString& text) {
  const auto& bytes = SearchBytes();
  std::string out(static_cast<std::size_t>(text.size()), '\0');
  for (qsizetype k = 0; k < text.size(); ++k)
    out[static_cast<std::size_t>(k)] = static_cast<char>(bytes[text[k].unicode()]);
  return out;
}

SearchText::SearchText(const QTextDocument& document) {
  buffer_.reserve(static_cast<std::size_t>(document.characterCount()) + 2 * document.blockCount());
  const auto& bytes = SearchBytes();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) {
      breaks_.push_back(static_cast<std::int64_t>(buffer_.size()));
      buffer_ += "\r\n";
    }
    const QString text = block.text();
    for (const QChar c : text) buffer_ += static_cast<char>(bytes[c.unicode()]);
  }
}

// For the paragraphs "ab" and "cd" the buffer is "ab", CR, LF, "cd" and breaks_ is {2}: "c" at
// document position 3 has one break before it and maps to 4. The binary search works because
// breaks_[k] - k keeps rising.
std::int64_t SearchText::ToBuffer(int documentPosition) const {
  // Break k stands at document position breaks_[k] - k.
  std::int64_t low = 0;
  std::int64_t high = static_cast<std::int64_t>(breaks_.size());
  while (low < high) {
    const std::int64_t mid = (low + high) / 2;
    if (breaks_[static_cast<std::size_t>(mid)] - mid < documentPosition)
      low = mid + 1;
    else
      high = mid;
  }
  return documentPosition + low;
}

int SearchText::ToDocument(std::int64_t bufferPosition) const {
  const auto before =
      std::lower_bound(breaks_.begin(), breaks_.end(), bufferPosition) - breaks_.begin();
  return static_cast<int>(bufferPosition - before);
}

bool SearchEditText(QTextCursor& cursor, const QString& searchString,
                    const SearchOptions& options) {
  if (searchString.isEmpty() || !cursor.document()) return false;
  const QTextDocument& document = *cursor.document();
  if (document.characterCount() <= 1) return false;
  const SearchText text(document);
  const std::int64_t selStart = text.ToBuffer(cursor.selectionStart());
  const std::int64_t selEnd = text.ToBuffer(cursor.selectionEnd());
  const std::string pattern = ToCp1252Bytes(searchString);
  const std::optional<std::int64_t> match =
      SearchBuffer(text.Buffer(), selStart, selEnd - selStart, pattern, options);
  if (!match) return false;
  // The cursor moves only after a match, anchor first, so a failed search leaves the selection as
  // it was.
  cursor.setPosition(text.ToDocument(*match));
  cursor.setPosition(text.ToDocument(*match + static_cast<std::int64_t>(pattern.size())),
                     QTextCursor::KeepAnchor);
  return true;
}

bool SameTextIgnoringCase(const QString& a, const QString& b) {
  return UpperCased(ToCp1252Bytes(a)) == UpperCased(ToCp1252Bytes(b));
}

}  // namespace quorv
