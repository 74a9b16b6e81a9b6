// Rules of the beam positions window that need no window.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/job.h"

namespace quorv {

// The pairs of beams i < j that join the same two nodes, in either order,
// one at a time: i ascending, then j ascending. The beams are sorted by
// (smaller node, larger node) once, so that a large frame is not compared
// pair by pair.
class SameNodeBeamPairs {
 public:
  explicit SameNodeBeamPairs(const Job& job);
  // The next pair; false when there is none.
  bool Next(std::int32_t& i, std::int32_t& j);

 private:
  std::vector<std::pair<std::uint32_t, std::int32_t>> sorted_;  // (key, beam)
  std::vector<std::size_t> place_;                               // by beam: index in sorted_
  std::int32_t i_ = 1;
  std::size_t k_ = 0;  // the next candidate j of beam i_ in sorted_
  bool started_ = false;
};

}  // namespace quorv
