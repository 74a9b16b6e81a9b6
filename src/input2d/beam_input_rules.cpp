#include "input2d/beam_input_rules.h"

#include <algorithm>

namespace quorv {

SameNodeBeamPairs::SameNodeBeamPairs(const Job& job) {
  const std::int32_t count =
      std::min<std::int32_t>(job.BeamCount, static_cast<std::int32_t>(job.BeamNodes.size()));
  sorted_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (std::int32_t b = 1; b <= count; ++b) {
    const auto& n = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    const std::uint32_t lo = std::min(n[0], n[1]), hi = std::max(n[0], n[1]);
    sorted_.push_back({(lo << 16) | hi, b});
  }
  std::sort(sorted_.begin(), sorted_.end());
  place_.assign(sorted_.size() + 1, 0);
  for (std::size_t k = 0; k < sorted_.size(); ++k)
    place_[static_cast<std::size_t>(sorted_[k].second)] = k;
}

bool SameNodeBeamPairs::Next(std::int32_t& i, std::int32_t& j) {
  const auto count = static_cast<std::int32_t>(sorted_.size());
  while (i_ <= count) {
    const std::size_t at = place_[static_cast<std::size_t>(i_)];
    if (!started_) {
      k_ = at + 1;
      started_ = true;
    }
    if (k_ < sorted_.size() && sorted_[k_].first == sorted_[at].first) {
      i = i_;
      j = sorted_[k_++].second;
      return true;
    }
    ++i_;
    started_ = false;
  }
  return false;
}

}  // namespace quorv
