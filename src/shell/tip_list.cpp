#include "shell/tip_list.h"

#include <algorithm>
#include <charconv>

namespace quorv {

std::optional<int> TipLineNumber(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = line.find_last_not_of(" \t");
  const char* begin = line.data() + first;
  const char* end = line.data() + last + 1;
  // from_chars accepts no plus sign, so one is skipped. Text after the digits makes the line no
  // number: " 120 " gives 120, "3 tips" none.
  if (*begin == '+') ++begin;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

TipList::TipList(const std::string& fileText) {
  std::size_t start = 0;
  // A final line break adds no empty line, but empty lines in between are kept because they count
  // in the pairing.
  while (start < fileText.size()) {
    std::size_t end = fileText.find('\n', start);
    if (end == std::string::npos) end = fileText.size();
    std::string line = fileText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

std::string TipList::ChooseFirst(const std::function<int(int count)>& draw) {
  if (lines_.empty()) return {};
  const int count = static_cast<int>(lines_.size());
  int index = 0;
  for (int k = 0; k < MaxSteps; ++k) {
    index = std::clamp(draw(count), 0, count - 1);
    if (index % 2 == 0) break;
  }
  // The drawn pair goes to the front, the other lines keep their order.
  const auto tip = lines_.begin() + index;
  // A last line without a partner moves alone. With A,1,B,2,C,3 and index 4 the result is
  // C,3,A,1,B,2.
  const auto pairEnd = index + 1 < count ? tip + 2 : tip + 1;
  std::rotate(lines_.begin(), tip, pairEnd);
  return lines_.front();
}

std::string TipList::Next() {
  if (lines_.empty()) return {};
  if (lines_.size() >= 2) {
    // A,1,B,2 becomes B,2,1,A after one step. The next call needs three steps, through 1,A,2,B and
    // 2,B,A,1, to reach A,1,B,2.
    for (int k = 0; k < MaxSteps; ++k) {
      // Line 1 to the end, then line 0: each step appends a pair reversed,
      // and the walk stops once a tip-then-number pair is in front again.
      std::string second = std::move(lines_[1]);
      lines_.erase(lines_.begin() + 1);
      lines_.push_back(std::move(second));
      std::string first = std::move(lines_[0]);
      lines_.erase(lines_.begin());
      lines_.push_back(std::move(first));
      if (TipLineNumber(lines_[1])) break;
    }
  }
  return lines_.front();
}

std::optional<int> TipList::HelpContext() const {
  if (lines_.size() < 2) return std::nullopt;
  return TipLineNumber(lines_[1]);
}

}  // namespace quorv
