// The load windows read a number from what was typed with every character
// outside the number's set dropped first.
#pragma once

#include <string>
#include <string_view>

#include "model/range_lists.h"

namespace quorv {

// `text` with only the characters of `set` kept, in their order.
inline std::string KeepChars(const std::string& text, std::string_view set) {
  std::string out;
  for (char c : text)
    if (InCharSet(set, c)) out.push_back(c);
  return out;
}

}  // namespace quorv
