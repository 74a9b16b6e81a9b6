// The code letters of the support and connection cells: text 2587 is the
// free letter of a support and the fixed letter of a connection (both stored
// as 1.1e28), text 2586 the hinge letter (stored as 0). A cell counts as a
// letter when, trimmed of blanks and upper-cased, it equals the letter of
// the current language.
#pragma once

#include <string>
#include <string_view>

namespace quorv {

// `text` without leading and trailing blanks, upper-cased (ASCII).
std::string TrimmedUpper(std::string_view text);

// The letter of text `textNo` (2586, 2587) as a cell compares it.
class CodeLetter {
 public:
  explicit CodeLetter(int textNo);
  bool Matches(std::string_view cell) const;
  const std::string& Letter() const { return letter_; }

 private:
  std::string letter_;
};

}  // namespace quorv
