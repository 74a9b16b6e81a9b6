// Comparisons of whole result arrays that the engines' tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace quorv {

// The largest difference of two arrays relative to the largest value of the
// first (infinite when their lengths differ).
inline double RelativeGap(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return std::numeric_limits<double>::infinity();
  double largest = 0.0, gap = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    largest = std::max(largest, std::abs(a[i]));
    gap = std::max(gap, std::abs(a[i] - b[i]));
  }
  return largest > 0.0 ? gap / largest : gap;
}

// Equal to the bit, not-a-number entries included.
inline bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Within `tolerance` of `expected`, relative to it.
inline ::testing::AssertionResult Relative(double actual, double expected, double tolerance) {
  const double error = std::abs(actual - expected) / std::abs(expected);
  if (error <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " against " << expected << ": relative error "
                                       << error << " above " << tolerance;
}

}  // namespace quorv
