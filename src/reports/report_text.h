// The vocabulary every report the program writes is made of: the input
// echo, the 2D result report and the 3D report. Run prefixes, paragraph
// marks, blanks, the number forms (fixed w.d, integers, the scientific
// patterns), the unit tokens of the ten unit systems and the safe readers of
// the job's arrays. With rich-text output off the prefixes and marks are
// empty, so the same code writes plain text.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/job.h"

namespace quorv::report {

inline constexpr std::string_view CourierNew = "Courier New";
inline constexpr std::string_view TimesNewRoman = "Times New Roman";
inline constexpr std::string_view MsSansSerif = "MS Sans Serif";

// A support component of this value or more is free.
inline constexpr double FreeSupport = 9e27;
// A connection or spring stiffness of this value or more is rigid.
inline constexpr double Rigid = 1e28;

// The prefix of a run that opens a new paragraph (empty in plain text).
// Mind the order: bold comes before italic.
std::string Run(std::string_view font, int size, std::uint32_t colour = 0, bool bold = false,
                bool italic = false, bool underline = false);
// The prefix of a run that goes on in the same paragraph.
std::string RunOn(std::string_view font, int size, std::uint32_t colour = 0, bool bold = false,
                  bool italic = false, bool underline = false);
// "\par " in rich text, empty in plain text.
std::string Par();

std::string Blanks(int n);
// Str(x:w:d) with widening; d = 0 writes no decimal point.
std::string Fixed(double x, int width, int decimals);
// Str(i:w).
std::string Int(long long value, int width);
// Without leading blanks.
std::string Int(long long value);

// Whether the scientific-format setting is on.
bool Scientific();
// x formatted with `pattern` (one of FloatFmtE2Short .. FloatFmtE5) when the
// scientific format is on, else fixed w.d.
std::string FixedOrSci(double x, int width, int decimals, std::string_view pattern);

// `s` without the characters of `cut` at either end.
std::string Trimmed(std::string_view s, std::string_view cut = " \t\r\n");

// 0..9 for kN-m, kN-mm, N-m, N-mm, lb-in, lb-ft, lb-yd, cwt-in, cwt-ft,
// cwt-yd; -1 for any other unit number.
int UnitSystemIndex(const TUnitSystem& units);
// "m", "mm", "in", "ft" or "yd" by the system's length unit; empty for an
// unknown unit number.
std::string_view LengthToken(const TUnitSystem& units);
// "kN", "N", "lb" or "cwt" by the system's force unit; empty for an unknown
// unit number.
std::string_view ForceToken(const TUnitSystem& units);
// The same by the index of UnitSystemIndex (0..9); empty outside it.
std::string_view LengthTokenOf(int systemIndex);
std::string_view ForceTokenOf(int systemIndex);
// A unit token: "[" + a + b + c + "]".
std::string Bracketed(std::string_view a, std::string_view b = {}, std::string_view c = {});

// A kN-m unit line carried over to another system: the k-th bracketed token
// of `kNmLine` ("[kN/m2]") is replaced by tokens[k], and the blanks after it
// are re-padded so that every token starts in the column of its kN-m
// counterpart, with at least one blank between two tokens. Tokens beyond the
// list stay as they are.
std::string RetokenUnitLine(std::string_view kNmLine, const std::vector<std::string>& tokens);

// The unit line of a table in the given system: RetokenUnitLine with that
// system's tokens, or empty for a unit number outside the ten systems.
std::string UnitLineFor(const TUnitSystem& units, std::string_view kNmLine,
                        const std::vector<std::string>& tokens);

// Rounding noise of a result table: a value below 1e-12 of the largest
// magnitude of its kind (translations, rotations, forces, moments) in the
// same table is printed as 0, so that a sum that should vanish does not
// show as 5.9E-21. Take() every value of the kind first, then print
// Shown(v).
class NoiseFloor {
 public:
  static constexpr double Ratio = 1e-12;
  void Take(double v) {
    if (std::isfinite(v)) largest_ = std::max(largest_, std::abs(v));
  }
  double Shown(double v) const { return std::abs(v) < Ratio * largest_ ? 0.0 : v; }
  double Largest() const { return largest_; }

 private:
  double largest_ = 0.0;
};

// Reports are written from jobs that no input check may have sized, so they
// read and size the job's arrays through these: an entry beyond an array's
// end reads as 0, False or empty, and an array is grown but never shortened
// (the model sizes most per-beam and per-case arrays with a spare entry that
// other code reads).
template <class T>
T ValueAt(const std::vector<T>& v, std::int64_t i) {
  return i >= 0 && i < static_cast<std::int64_t>(v.size()) ? T(v[static_cast<std::size_t>(i)])
                                                           : T{};
}
template <class T>
const T* EntryAt(const std::vector<T>& v, std::int64_t i) {
  return i >= 0 && i < static_cast<std::int64_t>(v.size()) ? &v[static_cast<std::size_t>(i)]
                                                           : nullptr;
}
// Makes each array at least n long, keeping its entries; new ones are 0 or
// False.
template <class... V>
void GrowTo(std::size_t n, V&... arrays) {
  ((arrays.size() < n ? arrays.resize(n) : void()), ...);
}
// A count or an index as a length: 0 for a negative one.
inline std::size_t Count(std::int64_t n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace quorv::report
