// What the 2D and the 3D input check read the job with, and the number forms
// of their messages. A job built in code may hold lists shorter than its
// counts: the checks read past no list's end and grow only the lists they
// are responsible for (never shrinking one, so the model's spare entries
// stay).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/number_format.h"
#include "runcontrol/input_check.h"

namespace quorv::input_check {

// A count as a length: 0 for a negative count.
inline std::size_t Len(std::int32_t count) {
  return static_cast<std::size_t>(std::max(count, 0));
}

// Gives a list at least n entries; what it holds stays.
template <typename V>
void GrowTo(V& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}
// The same with new entries `fill`.
template <typename V, typename T>
void GrowTo(V& v, std::size_t n, const T& fill) {
  if (v.size() < n) v.resize(n, fill);
}

// Entry i of a list, or `fallback` past its end.
template <typename V, typename T>
T At(const V& v, std::size_t i, T fallback) {
  return i < v.size() ? static_cast<T>(v[i]) : fallback;
}

inline std::string N(long long v) {
  return FormatInt(v);
}
inline std::string N3(long long v) {
  return FormatInt(v, 3);
}
inline std::string E8(double x) {
  return FormatScientific(x, 8);
}
inline std::string E10(double x) {
  return FormatScientific(x, 10);
}

// The messages of one check: an error fails the check, a warning only tells.
class CheckMessages {
 protected:
  explicit CheckMessages(ErrorMessageSink& sink) : sink_(sink) {}
  void Error(const std::string& text) {
    hasErrors_ = true;
    AddErrorMessage(sink_, text);
  }
  void Warning(const std::string& text) { AddErrorMessage(sink_, text); }

  ErrorMessageSink& sink_;
  bool hasErrors_ = false;
};

}  // namespace quorv::input_check
