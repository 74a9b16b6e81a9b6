// Small helpers the example builders share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorv::example_detail {

// A number or count as an index (a negative one as 0).
inline std::size_t Idx(std::int64_t n) {
  return static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
}

}  // namespace quorv::example_detail
