// Positions in the job's vectors from the signed counts and numbers the job
// keeps (node counts, beam numbers less one, ...).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorv {

// A count or an index as a vector size or position; a negative one, which a
// damaged job can hold, counts as 0.
inline std::size_t ClampedIndex(std::int64_t n) {
  return static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
}

// An index the caller knows is not negative, as a vector position. A negative
// one wraps to a huge position, which a size check then refuses.
inline std::size_t PlainIndex(std::int64_t n) {
  return static_cast<std::size_t>(n);
}

}  // namespace quorv
