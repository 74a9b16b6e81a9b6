/*
 * Turns cell text into whole numbers and matches it against the localized fixed mark, with both
 * sides trimmed and upper-cased the same way so that spaces, tabs and ASCII case do not matter.
 */
#include "grids/connection_cells.h"

#include <cmath>
#include <limits>

#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

std::string TrimmedUpper(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  std::string s(text.substr(first, last - first + 1));
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::int32_t CellWholeNumber(std::string_view text) {
  // Truncation comes before the range test, so 2147483647.9 becomes 2147483647 and is kept, while
  // 2147483648 gives 0.
  const double v = std::trunc(CellReal(text));
  if (v < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      v > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(v);
}

std::string FixedLetter() {
  const std::string mark = TrimmedUpper(Text(2587));
  return mark.empty() ? std::string("V") : mark.substr(0, 1);
}

bool IsFixedMarkText(std::string_view text) {
  const std::string t = TrimmedUpper(text);
  // A blank text is no mark, even if text 2587 were blank too and FixedLetter fell back to V.
  return !t.empty() && t == TrimmedUpper(Text(2587));
}

void WarningSound(UserInterface& ui) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
}

}  // namespace quorv
