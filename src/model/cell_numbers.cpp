/*
 * Reads the text of grid cells and count boxes as numbers, giving 0 for whatever cannot be used.
 */
#include "model/cell_numbers.h"

#include <cmath>
#include <limits>

#include "model/number_format.h"

namespace quorv {

double CellReal(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  double value = 0.0;
  if (!ParseReal(text, value) || !std::isfinite(value)) return 0.0;
  return value;
}

std::int32_t CellDigits(std::string_view text) {
  std::int64_t value = 0;
  bool any = false;
  for (char c : text) {
    // Signs and letters are passed over, so "-1a2" reads 12.
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + (c - '0');
    // Tested after each digit, which also keeps the 64-bit value far from overflowing.
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  }
  return any ? static_cast<std::int32_t>(value) : 0;
}

}  // namespace quorv
