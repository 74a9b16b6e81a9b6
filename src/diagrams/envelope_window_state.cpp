/*
 * Turns a last index into a count that stays inside the list: index 4 on 3 entries gives 3.
 */
#include "diagrams/envelope_window_state.h"

#include <algorithm>

namespace quorv {

std::int32_t EnvelopeListCount(const std::vector<std::int32_t>& list, std::int32_t lastIndex) {
  if (lastIndex < 0) return 0;
  return std::min<std::int32_t>(lastIndex + 1, static_cast<std::int32_t>(list.size()));
}

}  // namespace quorv
