/*
 * Turns a typed range text into a list of case numbers and builds the text that selects them all.
 * ParseEnvelopeRange checks the characters first, then the number of pieces, then each piece from
 * left to right. The first refusal empties the list, so a caller gets either the whole selection
 * or none of it.
 */
#include "plotwindow2d/envelope_ranges.h"

#include <string_view>
#include <vector>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

// The digits of a piece as a number; anything of ten digits or more reads
// as "too large" (any limit is far below it).
std::int64_t NumberOf(std::string_view digits) {
  std::int64_t v = 0;
  for (const char ch : digits) {
    v = v * 10 + (ch - '0');
    // Stopping here keeps a long row of digits from overflowing the 64-bit value; an int32 limit
    // above this cap is not told apart from it.
    if (v > 999'999'999) return 1'000'000'000;
  }
  return v;
}

}  // namespace

std::string AllCasesRangeText(std::int32_t count) {
  if (count <= 0) return {};
  if (count == 1) return "1";
  return "1-" + FormatInt(count);
}

EnvelopeRangeResult ParseEnvelopeRange(const std::string& text, std::int32_t limit,
                                       bool combinations) {
  EnvelopeRangeResult r;
  auto refuse = [&r](int textNo, std::string message) {
    r.Error = true;
    r.TextNo = textNo;
    r.Text = std::move(message);
    r.List.clear();
    return r;
  };
  for (const char ch : text)
    if (!InCharSet(RangeChars, ch)) return refuse(1417, Text(1417));
  // The added comma closes the last piece, so "1,3-6" splits into "1" and "3-6". An empty text
  // becomes one empty piece, which reads as 0 and is refused with 1418.
  const std::string s = text + ",";
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t k = 0; k < s.size(); ++k)
    if (s[k] == ',') {
      pieces.emplace_back(std::string_view(s).substr(start, k - start));
      start = k + 1;
    }
  if (static_cast<int>(pieces.size()) > MaxRangeParts) return refuse(9000, Text(9000));
  auto check = [&](std::int64_t v) -> int {
    if (v == 0) return 1418;
    if (v > limit) return combinations ? 1421 : 1419;
    return 0;
  };
  auto message = [&](int textNo) {
    if (textNo == 1418) return Text(1418);
    return combinations ? Text(1421) + Text(1422) + FormatInt(limit)
                        : Text(1419) + Text(1420) + FormatInt(limit);
  };
  for (const std::string_view piece : pieces) {
    const std::size_t dash = piece.find('-');
    if (dash == std::string_view::npos) {
      const std::int64_t v = NumberOf(piece);
      if (const int e = check(v)) return refuse(e, message(e));
      r.List.push_back(static_cast<std::int32_t>(v));
      continue;
    }
    if (piece.find('-', dash + 1) != std::string_view::npos) return refuse(4378, Text(4378));
    // A missing end reads as 0: "-5" gives a = 0 and is refused with 1418.
    const std::int64_t a = NumberOf(piece.substr(0, dash));
    const std::int64_t b = NumberOf(piece.substr(dash + 1));
    // Both ends lie within 1..limit before anything between them is stored.
    if (const int e = check(a)) return refuse(e, message(e));
    // The typed direction is kept: "3-6" stores 3, 4, 5, 6 and "6-3" stores 6, 5, 4, 3.
    if (a <= b) {
      if (const int e = check(b)) return refuse(e, message(e));
      for (std::int64_t v = a; v <= b; ++v) r.List.push_back(static_cast<std::int32_t>(v));
    } else {
      if (const int e = check(b)) {
        for (std::int64_t v = a; v >= 1; --v) r.List.push_back(static_cast<std::int32_t>(v));
        return refuse(e, message(e));
      }
      for (std::int64_t v = a; v >= b; --v) r.List.push_back(static_cast<std::int32_t>(v));
    }
  }
  return r;
}

}  // namespace quorv
