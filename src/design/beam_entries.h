// Reading one beam's entry of the job's per-beam arrays (indexed by number
// - 1) without trusting that the array was sized: a beam outside it reads
// the fallback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorv {

template <typename T>
T BeamEntry(const std::vector<T>& v, std::int32_t beam, T fallback = T{}) {
  return beam >= 1 && static_cast<std::size_t>(beam - 1) < v.size()
             ? v[static_cast<std::size_t>(beam - 1)]
             : fallback;
}

inline bool BeamFlag(const std::vector<bool>& v, std::int32_t beam) {
  return beam >= 1 && static_cast<std::size_t>(beam - 1) < v.size() &&
         v[static_cast<std::size_t>(beam - 1)];
}

}  // namespace quorv
