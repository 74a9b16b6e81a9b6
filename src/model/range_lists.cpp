#include "model/range_lists.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {

namespace {

void KeepOnly(std::string& s, std::string_view allowed) {
  std::erase_if(s, [allowed](char c) { return !InCharSet(allowed, c); });
}

void Refuse(UserInterface& ui, int textNo, const std::string& text) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, textNo, text);
}

// A run of digits; an empty run and a number too large for 32 bits read as
// 0, which the range test then refuses.
std::int32_t ParseDigitRun(std::string_view digits) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

enum class RangeOf { Beams, Nodes };

// The steps both parsers share. Returns false when the text was refused
// before a list was built.
bool ParseRange(const std::string& text, RangeOf kind, bool& error, std::int32_t& lastIndex,
                std::int32_t max, TBereik& list, UserInterface& ui) {
  error = false;
  const auto dashes = std::count(text.begin(), text.end(), '-');
  const bool hasComma = text.find(',') != std::string::npos;
  if (!hasComma && dashes > 1) {
    error = true;
    Refuse(ui, 4378, Text(4378));
    return false;
  }
  const std::string terminated = text + ",";
  if (!std::all_of(terminated.begin(), terminated.end(),
                   [](char c) { return InCharSet(RangeChars, c); })) {
    error = true;
    const int textNo = kind == RangeOf::Beams ? 4116 : 4227;
    Refuse(ui, textNo, Text(textNo));
    return false;
  }
  // Every part ends with its comma.
  if (std::count(terminated.begin(), terminated.end(), ',') > MaxRangeParts) {
    error = true;
    Refuse(ui, 9000, Text(9000));
    return false;
  }

  // Only the first entry outside 1..max is ever reported, so the list stops
  // growing there: a range such as "1-2000000000" then costs nothing.
  list.clear();
  bool outOfRange = false;
  auto append = [&](std::int64_t v) {
    list.push_back(static_cast<std::int32_t>(v));
    if (v < 1 || v > max) outOfRange = true;
  };
  std::string_view rest = terminated;
  while (!rest.empty() && !outOfRange) {
    const auto comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    if (part.find('-') == std::string_view::npos) {
      append(ParseDigitRun(part));
      continue;
    }
    // Each further "-" starts a number that replaces the first, then the
    // second, by turns: of "3-5-7" only 7 and 5 count.
    std::int64_t ends[2] = {0, 0};
    std::size_t piece = 0;
    std::string_view numbers = part;
    while (true) {
      const auto dash = numbers.find('-');
      ends[piece % 2] = ParseDigitRun(numbers.substr(0, dash));
      ++piece;
      if (dash == std::string_view::npos) break;
      numbers.remove_prefix(dash + 1);
    }
    const std::int64_t first = ends[0], second = ends[1];
    const std::int64_t step = first <= second ? 1 : -1;
    for (std::int64_t v = first; !outOfRange; v += step) {
      append(v);
      if (v == second) break;
    }
  }
  lastIndex = static_cast<std::int32_t>(list.size()) - 1;

  for (const std::int32_t entry : list) {
    if (entry < 1) {
      error = true;
      Refuse(ui, 1123, Text(1123));
      break;
    }
    if (entry > max) {
      error = true;
      Refuse(ui, 1124, Text(1124) + " <= " + std::to_string(max));
      break;
    }
  }
  return true;
}

}  // namespace

void FilterRangeChars(std::string& s) {
  KeepOnly(s, RangeChars);
}

void FilterIntegerChars(std::string& s) {
  KeepOnly(s, DigitOrBlankChars);
}

void FilterRealChars(std::string& s) {
  KeepOnly(s, RealNumberChars);
}

void ParseBeamRange(const std::string& text, bool& error, std::int32_t& lastIndex, std::int32_t max,
                    TBereik& list, UserInterface& ui) {
  if (text.empty()) {
    error = false;
    lastIndex = -1;
    return;
  }
  TBereik parsed;
  if (!ParseRange(text, RangeOf::Beams, error, lastIndex, max, parsed, ui)) {
    lastIndex = -1;
    return;
  }
  list = std::move(parsed);
}

TBereik ParseNodeRange(const std::string& text, bool& error, std::int32_t& lastIndex,
                       std::int32_t max, UserInterface& ui) {
  TBereik list;
  ParseRange(text, RangeOf::Nodes, error, lastIndex, max, list, ui);
  return list;
}

const std::string& FreeTextChars() {
  static const std::string chars = [] {
    std::string s;
    for (int c = 32; c < 256; ++c)
      if (c != 127) s.push_back(static_cast<char>(c));
    return s;
  }();
  return chars;
}

}  // namespace quorv
