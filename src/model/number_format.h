#pragma once

// Locale-independent conversion between doubles and the classic Pascal text
// forms used by job files and reports. Stored files depend on these forms
// character for character, so every writer goes through this module.
//
// All rounding works on the correctly rounded 18-significant-digit decimal
// expansion of the double and then rounds that digit string half-up. This is
// deliberately not the same as rounding the exact binary value: 1.737697631451675
// is stored as 1.7376976314516749955..., whose 18-digit expansion ends in
// ...67500, so 15 digits give ...168, as the files always had.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorv {

// Default real form, always 23 characters: sign (blank or '-'), one digit,
// '.', 14 digits, 'E', exponent sign and 4 exponent digits,
// e.g. " 1.00000000000000E+0000". Negative zero is written as zero.
// NaN and infinities give "Nan", "+Inf", "-Inf" right-aligned in 23 characters.
std::string FormatReal(double x);

// The shortest text that reads back as x exactly, with '.' for the point
// (what std::to_chars writes).
std::string FormatShortest(double x);

// Str(x:width): the layout of FormatReal with width - 8 significant digits,
// clamped to 2..18. The result has (digits + 8) characters, padded on the
// left with blanks when width is larger. FormatReal(x) == FormatScientific(x, 23).
std::string FormatScientific(double x, int width);

// Str(x:width:decimals): x rounded to `decimals` decimals, '-' in front when
// x < 0 (also when it rounds to zero), right-aligned to `width`; a longer
// result is never truncated. decimals <= 0 gives no decimal point.
// |x| >= 1e36, NaN and infinities fall back to FormatScientific(x, width).
std::string FormatFixed(double x, int width, int decimals);

// Pattern formatting for reports ("0.00", "####0.000", " 0.000E+00;-0.000E+00").
// Up to three ';'-separated sections: positive and zero; negative; zero.
// With one section (or an empty negative section) negative values get a
// leading '-'; a negative section supplies its own sign as a literal.
// A value that rounds to zero uses the zero section if present, otherwise the
// first section, without a sign. Placeholders: '0' forced digit, '#' optional
// digit, '.' decimal point, "E+" "E-" "e+" "e-" followed by '0's giving the
// minimum exponent digits ("E+" always writes the exponent sign, "E-" only a
// minus). Text in '"' or '\'' quotes and every other character are copied.
// Thousands separators are not supported (',' is copied like any literal).
// The decimal point is always '.'. NaN and infinities give "NAN", "INF", "-INF".
std::string FormatFloat(double x, std::string_view pattern);

inline constexpr std::string_view FloatFmtE2Short = " 0.00E+0;-0.00E+0";
inline constexpr std::string_view FloatFmtE2 = " 0.00E+00;-0.00E+00";
inline constexpr std::string_view FloatFmtE3 = " 0.000E+00;-0.000E+00";
inline constexpr std::string_view FloatFmtE4 = " 0.0000E+00;-0.0000E+00";
inline constexpr std::string_view FloatFmtE5 = " 0.00000E+00;-0.00000E+00";

// The program's Round(): nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
// NaN gives 0; values outside the int64 range saturate.
std::int64_t RoundHalfEven(double x);

// Str(i:width): decimal, right-aligned to width (width 0: no padding).
std::string FormatInt(long long v, int width = 0);

// Reads a real written as [+|-]digits[.digits][(E|e)[+|-]digits]; "5." and
// ".5" are accepted. Leading blanks and tabs are skipped (FormatReal writes
// one); trailing characters, locale separators, "inf"/"nan" and hex fail.
// Values too large for a double are rejected; values too small become a
// zero of the same sign. On failure `out` is left unchanged.
bool ParseReal(std::string_view token, double& out);

// Reads [+|-]digits within the 32-bit range, after optional leading blanks.
// On failure `out` is unchanged.
bool ParseInt(std::string_view token, std::int32_t& out);

}  // namespace quorv
