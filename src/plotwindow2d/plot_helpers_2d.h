// Small helpers that several files of the 2D plot window use alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "draw2d/plot_canvas.h"

namespace quorv {

// Whether position i lies inside v.
template <class V>
bool Has(const V& v, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

// A count or an index as a vector position; a negative one counts as 0.
inline std::size_t Ix(int i) {
  return static_cast<std::size_t>(std::max(0, i));
}

// A plot position in device pixels, halves to even.
inline int R(double v) {
  return DeviceRound(v);
}

// `s` without blanks, tabs and line ends at either end.
inline std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace quorv
