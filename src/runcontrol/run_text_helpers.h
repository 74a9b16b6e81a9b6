// Small helpers that several of the run's echo and report files use alike:
// one definition each, so that files compiled together in one batch do not
// define them twice.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "model/index_cast.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/text_file.h"
#include "reports/report_text.h"

namespace quorv {

// The job's unit system as 0..9 (kN-m ... cwt-yd), -1 for an unknown one.
inline int System(const Job& job) {
  return report::UnitSystemIndex(job.UnitSystem);
}

// Whether `test(b)` holds for any beam number b.
inline bool SomeBeam(const Job& job, auto&& test) {
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    if (test(b)) return true;
  return false;
}

// Without the blanks and control characters at either end.
inline std::string_view Trimmed(std::string_view s) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The system's reason for the last failed call, as the message shows it.
inline std::string SystemReason(int err) {
  return err != 0 ? std::string(std::strerror(err)) : TextFileError::MessageFor(5);
}

inline constexpr std::uint32_t Black = RtfColour::Black;
inline constexpr std::uint32_t Red = RtfColour::Red;
inline constexpr std::uint32_t Blue = RtfColour::Blue;

// The value at position i, 0 where i lies outside the vector.
inline double ValueOf(const std::vector<double>& v, std::int64_t i) {
  return i >= 0 && ClampedIndex(i) < v.size() ? v[ClampedIndex(i)] : 0.0;
}

// A force or displacement the solution leaves at rounding noise around zero
// prints as 0, not as -0.000.
inline double Clean(double x) {
  return std::fabs(x) < 1e-10 ? 0.0 : x;
}

// A cleaned value in the scientific form of the report tables.
inline std::string CleanSci3(double x) { return FormatFloat(Clean(x), FloatFmtE3); }
// A cleaned value in the fixed form w.d, or the scientific one when the
// settings choose it.
inline std::string CleanE3(double x, int w, int d) {
  return report::FixedOrSci(Clean(x), w, d, FloatFmtE3);
}

}  // namespace quorv
