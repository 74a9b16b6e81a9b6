// The finite-value test the engines apply to their solutions: an overflow on
// the way (values near the largest double in the input) gives infinities or
// NaN that must never reach a report as if they were results.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quorv {

// The text both engines stop a run with when a solution is not finite.
inline constexpr int TextResultsNotFinite = 9254;

// How many NaN and infinite values the number formatters have written on
// this thread since it started: a report compares it before and after each
// piece, so that no table writes one as if it were a result.
std::uint64_t NonFiniteNumbersFormatted();

inline bool AllFinite(const std::vector<double>& values) {
  for (const double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

inline bool AllFinite(const std::vector<std::vector<double>>& vectors) {
  for (const auto& values : vectors)
    if (!AllFinite(values)) return false;
  return true;
}

inline double LargestMagnitude(const std::vector<double>& values) {
  double largest = 0.0;
  for (const double v : values) largest = std::max(largest, std::fabs(v));
  return largest;
}

inline double LargestMagnitude(const std::vector<std::vector<double>>& vectors) {
  double largest = 0.0;
  for (const auto& values : vectors) largest = std::max(largest, LargestMagnitude(values));
  return largest;
}

// The room the report needs above the solution: end moments, stresses and
// sums are formed from it with beam lengths and section moduli.
inline constexpr double ResultHeadroom = 1e6;

// Whether the report's values, formed from base-case results of at most
// `largest` in magnitude and combined with `factors` (one list per
// combination), stay finite. A bound, not the values themselves: it can only
// fail within a millionth of the largest double, where no sound job has its
// results.
inline bool CombinationsStayFinite(const std::vector<std::vector<double>>& factors,
                                   double largest) {
  largest *= ResultHeadroom;
  if (!std::isfinite(largest)) return false;
  for (const auto& combination : factors) {
    double bound = 0.0;
    for (const double f : combination) bound += std::fabs(f) * largest;
    if (!std::isfinite(bound)) return false;
  }
  return true;
}

}  // namespace quorv
