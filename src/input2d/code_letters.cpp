#include "input2d/code_letters.h"

#include "model/localized_texts.h"

namespace quorv {

std::string TrimmedUpper(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  std::string s(text.substr(first, last - first + 1));
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

CodeLetter::CodeLetter(int textNo) : letter_(TrimmedUpper(Text(textNo))) {}

bool CodeLetter::Matches(std::string_view cell) const {
  if (letter_.empty()) return false;
  return TrimmedUpper(cell) == letter_;
}

}  // namespace quorv
