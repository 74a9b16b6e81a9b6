#include "model/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "model/finite_values.h"

namespace quorv {

namespace {

constexpr int kExpansionDigits = 18;

// |x| as d1.d2...d18 * 10^exp10 (correctly rounded to 18 digits).
// Zero gives all '0' digits and exp10 = 0.
struct Expansion {
  std::string digits;
  int exp10 = 0;
};

Expansion Expand(double x) {
  Expansion e;
  x = std::fabs(x);
  if (x == 0.0) {
    e.digits.assign(kExpansionDigits, '0');
    return e;
  }
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kExpansionDigits - 1);
  // Layout: d.ddddddddddddddddde[+-]xx[x]
  const char* p = buf;
  e.digits.reserve(kExpansionDigits);
  for (; p != res.ptr && *p != 'e'; ++p) {
    if (*p != '.') e.digits.push_back(*p);
  }
  ++p;  // 'e'
  const bool negExp = *p == '-';
  ++p;
  int exp = 0;
  std::from_chars(p, res.ptr, exp);
  e.exp10 = negExp ? -exp : exp;
  return e;
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the most significant digit (the string is then all '0').
bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// `count` significant digits of the expansion, half-up; count >= 1.
// Returns the digits and updates exp10 on a carry (9.99.. -> 1.00..).
std::string RoundSignificant(const Expansion& e, int count, int& exp10) {
  exp10 = e.exp10;
  if (count >= kExpansionDigits) {
    std::string d = e.digits;
    d.append(static_cast<std::size_t>(count - kExpansionDigits), '0');
    return d;
  }
  std::string d = e.digits.substr(0, static_cast<std::size_t>(count));
  if (e.digits[static_cast<std::size_t>(count)] >= '5' && Increment(d)) {
    d[0] = '1';
    ++exp10;
  }
  return d;
}

// The expansion rounded half-up to `decimals` decimals, as integer and
// fraction digit strings. The integer part has no leading zeros and is
// empty for values below one; the fraction has exactly `decimals` digits.
struct FixedDigits {
  std::string integer;
  std::string fraction;
  bool IsZero() const {
    return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
  }
};

FixedDigits RoundFixed(const Expansion& e, int decimals) {
  // Digits of the value in units of 10^-decimals.
  std::string units;
  const bool zero = e.digits[0] == '0';
  const long keep = static_cast<long>(e.exp10) + 1 + decimals;
  if (zero || keep < 0) {
    units = "0";
  } else if (keep == 0) {
    units = e.digits[0] >= '5' ? "1" : "0";
  } else if (keep >= kExpansionDigits) {
    units = e.digits;
    units.append(static_cast<std::size_t>(keep - kExpansionDigits), '0');
  } else {
    units = e.digits.substr(0, static_cast<std::size_t>(keep));
    if (e.digits[static_cast<std::size_t>(keep)] >= '5' && Increment(units)) {
      units.insert(units.begin(), '1');
    }
  }
  const auto frac = static_cast<std::size_t>(decimals);
  if (units.size() < frac + 1) units.insert(0, frac + 1 - units.size(), '0');
  FixedDigits out;
  out.integer = units.substr(0, units.size() - frac);
  out.fraction = units.substr(units.size() - frac);
  const auto first = out.integer.find_first_not_of('0');
  out.integer.erase(0, first == std::string::npos ? out.integer.size() : first);
  return out;
}

std::string PadLeft(std::string s, int width) {
  if (width > 0 && s.size() < static_cast<std::size_t>(width)) {
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  }
  return s;
}

thread_local std::uint64_t nonFiniteFormatted = 0;

std::string NonFiniteStr(double x) {
  ++nonFiniteFormatted;
  if (std::isnan(x)) return "Nan";
  return x < 0 ? "-Inf" : "+Inf";
}

void AppendExponentDigits(std::string& out, int exp, int minDigits) {
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, exp < 0 ? -exp : exp);
  const auto len = static_cast<int>(res.ptr - buf);
  if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(buf, res.ptr);
}

// ---- FormatFloat pattern handling ----

enum class TokenKind { Literal, IntDigit, DecimalPoint, DecDigit, Exponent };

struct Token {
  TokenKind kind;
  std::string text;        // Literal: the text; Exponent: "E" or "e"
  bool forceSign = false;  // Exponent: "E+" form
  int minDigits = 0;       // Exponent: number of '0's after the sign
};

struct Section {
  std::vector<Token> tokens;
  int intPlaces = 0;  // digit placeholders before the decimal point
  int forcedInt = 0;  // of which forced (from the first '0' on)
  int decPlaces = 0;  // digit placeholders after the decimal point
  int forcedDec = 0;  // up to and including the last '0'
  bool scientific = false;
};

// Splits at ';' outside quotes; anything after a third section is ignored.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size() && sections.size() < 3; ++i) {
    const char c = pattern[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  if (sections.size() < 3) sections.push_back(pattern.substr(start));
  return sections;
}

Section ParseSection(std::string_view s) {
  Section sec;
  bool inDecimals = false;
  int firstForcedInt = -1;
  auto addLiteral = [&sec](std::string_view text) {
    if (!sec.tokens.empty() && sec.tokens.back().kind == TokenKind::Literal) {
      sec.tokens.back().text.append(text);
    } else {
      sec.tokens.push_back({TokenKind::Literal, std::string(text)});
    }
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = s.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? s.size() : close;
      addLiteral(s.substr(i + 1, end - i - 1));
      i = end;
    } else if ((c == '0' || c == '#') && !sec.scientific) {
      if (inDecimals) {
        ++sec.decPlaces;
        if (c == '0') sec.forcedDec = sec.decPlaces;
        sec.tokens.push_back({TokenKind::DecDigit, {}});
      } else {
        if (c == '0' && firstForcedInt < 0) firstForcedInt = sec.intPlaces;
        ++sec.intPlaces;
        sec.tokens.push_back({TokenKind::IntDigit, {}});
      }
    } else if (c == '.' && !inDecimals && !sec.scientific) {
      inDecimals = true;
      sec.tokens.push_back({TokenKind::DecimalPoint, {}});
    } else if ((c == 'E' || c == 'e') && !sec.scientific && i + 1 < s.size() &&
               (s[i + 1] == '+' || s[i + 1] == '-')) {
      Token t{TokenKind::Exponent, std::string(1, c)};
      t.forceSign = s[i + 1] == '+';
      i += 2;
      while (i < s.size() && s[i] == '0') {
        ++t.minDigits;
        ++i;
      }
      --i;
      sec.scientific = true;
      sec.tokens.push_back(std::move(t));
    } else {
      addLiteral(std::string_view(&s[i], 1));
    }
  }
  if (firstForcedInt >= 0) sec.forcedInt = sec.intPlaces - firstForcedInt;
  return sec;
}

struct RoundedValue {
  std::string integer;   // no leading zeros; empty when zero
  std::string fraction;  // decPlaces digits
  int exponent = 0;      // scientific only
  bool zero = true;
};

RoundedValue RoundForSection(double ax, const Section& sec) {
  const Expansion e = Expand(ax);
  RoundedValue r;
  if (!sec.scientific) {
    FixedDigits f = RoundFixed(e, sec.decPlaces);
    r.zero = f.IsZero();
    r.integer = std::move(f.integer);
    r.fraction = std::move(f.fraction);
    return r;
  }
  const int count = std::max(1, sec.intPlaces + sec.decPlaces);
  int exp10 = 0;
  std::string digits = RoundSignificant(e, count, exp10);
  r.zero = ax == 0.0;
  r.exponent = r.zero ? 0 : exp10 - (sec.intPlaces - 1);
  const auto intLen = static_cast<std::size_t>(sec.intPlaces);
  r.integer = digits.substr(0, std::min(intLen, digits.size()));
  r.fraction = intLen < digits.size() ? digits.substr(intLen) : std::string();
  r.fraction.resize(static_cast<std::size_t>(sec.decPlaces), '0');
  const auto first = r.integer.find_first_not_of('0');
  r.integer.erase(0, first == std::string::npos ? r.integer.size() : first);
  return r;
}

std::string Render(const Section& sec, RoundedValue r, bool minus) {
  std::string intDigits = std::move(r.integer);
  if (intDigits.size() < static_cast<std::size_t>(sec.forcedInt)) {
    intDigits.insert(0, static_cast<std::size_t>(sec.forcedInt) - intDigits.size(), '0');
  }
  std::size_t shownDecimals = r.fraction.size();
  while (shownDecimals > static_cast<std::size_t>(sec.forcedDec) &&
         r.fraction[shownDecimals - 1] == '0') {
    --shownDecimals;
  }

  std::string out;
  if (minus) out.push_back('-');
  const auto places = static_cast<std::size_t>(sec.intPlaces);
  const std::size_t len = intDigits.size();
  std::size_t intIndex = 0;
  std::size_t decIndex = 0;
  bool intWritten = places > 0;  // without placeholders, digits go before the fraction
  auto flushInt = [&] {
    if (!intWritten) {
      out += intDigits;
      intWritten = true;
    }
  };
  for (const Token& t : sec.tokens) {
    switch (t.kind) {
      case TokenKind::Literal:
        out += t.text;
        break;
      case TokenKind::IntDigit:
        if (len > places) {
          // The first placeholder takes all digits that have no place of their own.
          if (intIndex == 0) {
            out.append(intDigits, 0, len - places + 1);
          } else {
            out.push_back(intDigits[len - places + intIndex]);
          }
        } else if (intIndex >= places - len) {
          out.push_back(intDigits[intIndex - (places - len)]);
        }
        ++intIndex;
        break;
      case TokenKind::DecimalPoint:
        flushInt();
        if (shownDecimals > 0) out.push_back('.');
        break;
      case TokenKind::DecDigit:
        flushInt();
        if (decIndex < shownDecimals) out.push_back(r.fraction[decIndex]);
        ++decIndex;
        break;
      case TokenKind::Exponent:
        flushInt();
        out += t.text;
        if (r.exponent < 0) {
          out.push_back('-');
        } else if (t.forceSign) {
          out.push_back('+');
        }
        AppendExponentDigits(out, r.exponent, t.minDigits);
        break;
    }
  }
  flushInt();
  return out;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Fields are written with a leading blank for positive values.
std::string_view SkipLeadingBlanks(std::string_view token) {
  const std::size_t first = token.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : token.substr(first);
}

}  // namespace

std::string FormatScientific(double x, int width) {
  const int count = std::clamp(width - 8, 2, kExpansionDigits);
  if (!std::isfinite(x)) return PadLeft(NonFiniteStr(x), std::max(width, count + 8));
  int exp10 = 0;
  const std::string digits = RoundSignificant(Expand(x), count, exp10);
  std::string out;
  out.reserve(static_cast<std::size_t>(count) + 8);
  out.push_back(x < 0 ? '-' : ' ');
  out.push_back(digits[0]);
  out.push_back('.');
  out.append(digits, 1);
  out.push_back('E');
  out.push_back(exp10 < 0 ? '-' : '+');
  AppendExponentDigits(out, exp10, 4);
  return PadLeft(std::move(out), width);
}

std::string FormatReal(double x) {
  return FormatScientific(x, 23);
}

std::string FormatShortest(double x) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

std::string FormatFixed(double x, int width, int decimals) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e36) return FormatScientific(x, width);
  decimals = std::max(decimals, 0);
  const FixedDigits f = RoundFixed(Expand(x), decimals);
  std::string out;
  if (x < 0) out.push_back('-');
  out += f.integer.empty() ? "0" : f.integer;
  if (decimals > 0) {
    out.push_back('.');
    out += f.fraction;
  }
  return PadLeft(std::move(out), width);
}

std::uint64_t NonFiniteNumbersFormatted() {
  return nonFiniteFormatted;
}

namespace {

// A pattern's sections, parsed once: a report formats hundreds of thousands
// of numbers with a handful of patterns.
struct ParsedPattern {
  std::string pattern;
  Section positive, negative, zero;
  bool ownNegative = false;
};

const ParsedPattern& Parsed(std::string_view pattern) {
  thread_local std::vector<std::unique_ptr<ParsedPattern>> cache;
  for (const auto& p : cache)
    if (p->pattern == pattern) return *p;
  auto p = std::make_unique<ParsedPattern>();
  p->pattern = std::string(pattern);
  const std::vector<std::string_view> sections = SplitSections(pattern);
  p->ownNegative = sections.size() >= 2 && !sections[1].empty();
  const bool ownZero = sections.size() >= 3 && !sections[2].empty();
  p->positive = ParseSection(sections[0]);
  p->negative = p->ownNegative ? ParseSection(sections[1]) : p->positive;
  p->zero = ownZero ? ParseSection(sections[2]) : p->positive;
  // Patterns come from the program's own texts; a bounded cache keeps an
  // unexpected stream of new ones from growing it.
  constexpr std::size_t MostPatterns = 64;
  if (cache.size() >= MostPatterns) cache.erase(cache.begin());
  cache.push_back(std::move(p));
  return *cache.back();
}

}  // namespace

std::string FormatFloat(double x, std::string_view pattern) {
  if (!std::isfinite(x)) ++nonFiniteFormatted;
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  const ParsedPattern& parsed = Parsed(pattern);
  const bool negative = x < 0;
  const Section& chosen = negative ? parsed.negative : parsed.positive;
  const double ax = std::fabs(x);
  RoundedValue r = RoundForSection(ax, chosen);
  if (!r.zero) return Render(chosen, std::move(r), negative && !parsed.ownNegative);
  return Render(parsed.zero, RoundForSection(0.0, parsed.zero), false);
}

std::int64_t RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  // 2^63 is exactly representable; everything below it converts safely.
  constexpr double kLimit = 9223372036854775808.0;
  if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (r < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::string FormatInt(long long v, int width) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return PadLeft(std::string(buf, res.ptr), width);
}

bool ParseReal(std::string_view token, double& out) {
  token = SkipLeadingBlanks(token);
  std::size_t i = 0;
  const bool negative = i < token.size() && token[i] == '-';
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  const std::size_t numberStart = i;

  // Validate the grammar first: from_chars would also take "inf", "nan"
  // and similar forms that job files never contain.
  std::size_t mantissaDigits = 0;
  // Decimal exponent of the first non-zero mantissa digit (for underflow).
  long leadExp = 0;
  bool seenNonZero = false;
  long intDigitsAfterLead = 0;
  for (; i < token.size() && IsDigit(token[i]); ++i) {
    ++mantissaDigits;
    if (token[i] != '0') seenNonZero = true;
    if (seenNonZero) ++intDigitsAfterLead;
  }
  leadExp = intDigitsAfterLead - 1;
  if (i < token.size() && token[i] == '.') {
    ++i;
    long position = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
      ++mantissaDigits;
      --position;
      if (!seenNonZero && token[i] != '0') {
        seenNonZero = true;
        leadExp = position;
      }
    }
  }
  if (mantissaDigits == 0) return false;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    bool negExp = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
      negExp = token[i] == '-';
      ++i;
    }
    const std::size_t expStart = i;
    long exp = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
      exp = std::min(exp * 10 + (token[i] - '0'), 100000L);
    }
    if (i == expStart) return false;
    leadExp += negExp ? -exp : exp;
  }
  if (i != token.size()) return false;

  double value = 0.0;
  const char* first = token.data() + numberStart;
  const char* last = token.data() + token.size();
  const auto res = std::from_chars(first, last, value, std::chars_format::general);
  if (res.ptr != last) return false;
  if (res.ec == std::errc::result_out_of_range) {
    if (!seenNonZero || leadExp < 0) {
      value = 0.0;  // underflow
    } else {
      // The largest doubles are written with 15 digits rounded up, just
      // above the largest double; read those back as the largest double
      // so that a file written by the program always reads again.
      long double wide = 0.0L;
      const auto wideRes = std::from_chars(first, last, wide, std::chars_format::general);
      constexpr long double kMax = std::numeric_limits<double>::max();
      if (wideRes.ec != std::errc() || wide > kMax * (1.0L + 1e-14L)) return false;
      value = std::numeric_limits<double>::max();
    }
  } else if (res.ec != std::errc()) {
    return false;
  }
  out = negative ? -value : value;
  return true;
}

bool ParseInt(std::string_view token, std::int32_t& out) {
  token = SkipLeadingBlanks(token);
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  if (i == token.size()) return false;
  for (std::size_t k = i; k < token.size(); ++k) {
    if (!IsDigit(token[k])) return false;
  }
  // from_chars handles '-' itself but not '+'.
  const char* first = token.data() + (token[0] == '+' ? 1 : 0);
  const char* last = token.data() + token.size();
  std::int32_t value = 0;
  const auto res = std::from_chars(first, last, value);
  if (res.ec != std::errc() || res.ptr != last) return false;
  out = value;
  return true;
}

}  // namespace quorv
