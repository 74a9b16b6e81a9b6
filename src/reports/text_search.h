// Find and replace in the output text: a search over the text as Windows-1252
// bytes with every paragraph break counted as CR LF, from the selection
// down or up, with or without match case, whole words or not. Positions of
// the byte buffer map back to the document, so the selection shown is the
// occurrence the buffer search found.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace quorv {

struct SearchOptions {
  bool down = true;
  bool matchCase = false;
  bool wholeWord = false;
};

// Windows-1252 upper-casing: a-z, the accented small letters à-þ but ÷, and
// š, œ, ž, ÿ; every other byte (ß and µ among them) maps to itself.
const std::array<unsigned char, 256>& UpperCaseMap();

// Every byte but the ASCII letters and digits ends a word.
bool IsWordDelimiter(unsigned char c);

// Moves `position` to the next word start in the search direction, counting
// down `remaining` candidate positions; false when none are left.
bool FindNextWordStart(std::string_view buffer, std::int64_t& position, std::int64_t& remaining,
                       bool down);

// The position of the match in `buffer`, searching from the selection.
std::optional<std::int64_t> SearchBuffer(std::string_view buffer, std::int64_t selStart,
                                         std::int64_t selLength, std::string_view searchString,
                                         const SearchOptions& options);

// The occurrences that Replace All replaces one after the other, as
// positions of `buffer` in the order they are found: each search starts
// beyond the text that replaced the previous occurrence, and a whole-word
// test that reads a byte of a replaced occurrence reads the replacement's.
// One pass over the buffer, however many occurrences there are.
std::vector<std::int64_t> ReplaceAllPositions(std::string buffer, std::int64_t selStart,
                                              std::int64_t selLength, std::string_view searchString,
                                              std::string_view replacement,
                                              const SearchOptions& options);

// The text of a document as the search sees it, and the way back from its
// positions to the document's.
class SearchText {
 public:
  explicit SearchText(const QTextDocument& document);
  const std::string& Buffer() const { return buffer_; }
  std::int64_t ToBuffer(int documentPosition) const;
  int ToDocument(std::int64_t bufferPosition) const;

 private:
  std::string buffer_;
  // The buffer position of each paragraph break's CR, in order.
  std::vector<std::int64_t> breaks_;
};

// The text in Windows-1252 bytes, '?' for what the code page cannot hold.
std::string ToCp1252Bytes(const QString& text);

// Searches the cursor's document from its selection; on a match the cursor
// selects it and the result is true.
bool SearchEditText(QTextCursor& cursor, const QString& searchString, const SearchOptions& options);

// Whether two texts are equal when both are upper-cased by UpperCaseMap.
bool SameTextIgnoringCase(const QString& a, const QString& b);

}  // namespace quorv
