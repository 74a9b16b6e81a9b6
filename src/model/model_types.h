// Small types shared by the whole job model.
#pragma once

#include <cstdint>
#include <vector>

namespace quorv {

// A 0-based list of 32-bit integers: the result of the range parsers, the
// per-case counts of the load records and the node order of large jobs.
using TBereik = std::vector<std::int32_t>;

// A support, connection or spring component that is free (for a spring:
// rigid) holds this value. Stored values of at least FreeThreshold are read
// as the marker; a few checks use 9e27 or 1e28 as their bound.
inline constexpr double FreeMarker = 1.1e28;
inline constexpr double FreeThreshold = 1e20;
inline constexpr bool IsFreeValue(double v) {
  return v >= FreeThreshold;
}

// Node numbers in beam end pairs, load records and combination lists are
// 16-bit unsigned: a job has at most 65535 nodes.
using NodeNumber = std::uint16_t;
inline constexpr std::int32_t MaxNodeCount = 65535;

}  // namespace quorv
