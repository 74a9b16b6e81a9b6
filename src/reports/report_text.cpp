/*
 * Builds the pieces of report text: run prefixes, padded numbers, unit tokens and unit lines. The
 * formatting itself is left to the model's number and rich-text functions. A unit system is first
 * reduced to an index from 0 to 9, which selects the length and force tokens; a table's kN-m unit
 * line is then rewritten with the tokens of the wanted system.
 */
#include "reports/report_text.h"

#include <algorithm>

#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"

namespace quorv::report {

std::string Run(std::string_view font, int size, std::uint32_t colour, bool bold, bool italic,
                bool underline) {
  // RtfPrefix takes italic before bold, the reverse of this function's order. The size is cut to
  // eight bits, so it has to stay within 0..255.
  return RtfPrefix(font, static_cast<std::uint8_t>(size), colour, italic, bold, underline, false);
}

std::string RunOn(std::string_view font, int size, std::uint32_t colour, bool bold, bool italic,
                  bool underline) {
  return RtfPrefix(font, static_cast<std::uint8_t>(size), colour, italic, bold, underline, true);
}

std::string Par() {
  return RtfParagraph();
}

std::string Blanks(int n) {
  // A negative count would turn into a huge length in the cast, so it becomes 0 first.
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

std::string Fixed(double x, int width, int decimals) {
  return FormatFixed(x, width, decimals);
}

std::string Int(long long value, int width) {
  return FormatInt(value, width);
}

std::string Int(long long value) {
  return FormatInt(value, 0);
}

bool Scientific() {
  return AppSettings().ScientificFormat;
}

std::string FixedOrSci(double x, int width, int decimals, std::string_view pattern) {
  // The scientific form ignores width and decimals; the pattern alone sets how wide the number is.
  return Scientific() ? FormatFloat(x, pattern) : FormatFixed(x, width, decimals);
}

int UnitSystemIndex(const TUnitSystem& units) {
  const int u = units.UnitNo;
  if (units.ISO_units && u >= 1 && u <= 4) return u - 1;
  // Non-ISO numbers follow the four ISO systems: 2 becomes 5, which selects "lb" and "ft".
  if (!units.ISO_units && u >= 1 && u <= 6) return 3 + u;
  return -1;
}

std::string_view LengthTokenOf(int systemIndex) {
  static constexpr std::string_view kTokens[10] = {"m",  "mm", "m",  "mm", "in",
                                                   "ft", "yd", "in", "ft", "yd"};
  return systemIndex < 0 || systemIndex > 9 ? std::string_view() : kTokens[systemIndex];
}

std::string_view ForceTokenOf(int systemIndex) {
  static constexpr std::string_view kTokens[10] = {"kN", "kN", "N",   "N",   "lb",
                                                   "lb", "lb", "cwt", "cwt", "cwt"};
  return systemIndex < 0 || systemIndex > 9 ? std::string_view() : kTokens[systemIndex];
}

std::string_view LengthToken(const TUnitSystem& units) {
  return LengthTokenOf(UnitSystemIndex(units));
}

std::string_view ForceToken(const TUnitSystem& units) {
  return ForceTokenOf(UnitSystemIndex(units));
}

std::string Bracketed(std::string_view a, std::string_view b, std::string_view c) {
  std::string token = "[";
  token.append(a).append(b).append(c);
  token.push_back(']');
  return token;
}

std::string Trimmed(std::string_view s, std::string_view cut) {
  const auto first = s.find_first_not_of(cut);
  // Text made up only of cut characters ends here, so the search from the end always finds
  // something.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(cut);
  return std::string(s.substr(first, last - first + 1));
}

std::string RetokenUnitLine(std::string_view kNmLine, const std::vector<std::string>& tokens) {
  std::string out;
  std::size_t pos = 0;
  std::size_t k = 0;
  while (pos < kNmLine.size()) {
    const std::size_t open = kNmLine.find('[', pos);
    if (open == std::string_view::npos) {
      // Text after the last token is copied with its blanks as they are.
      out.append(kNmLine.substr(pos));
      break;
    }
    // The text before the token keeps its non-blank part; its leading blanks
    // are re-padded so that the token starts in its kN-m column, with at
    // least one blank after a longer token before it.
    const std::string_view before = kNmLine.substr(pos, open - pos);
    std::size_t lead = 0;
    while (lead < before.size() && before[lead] == ' ') ++lead;
    const std::string_view rest = before.substr(lead);
    // The column where the text before the token must start for the token to land at `open`.
    const std::size_t want = open - rest.size();
    // Also keeps resize from cutting off what is already written. In "[m] [kN]" with "[in]" first,
    // the second token wants column 4, but four characters plus a blank move it to 5.
    const std::size_t minimum = out.size() + (lead > 0 ? 1 : 0);
    out.resize(std::max(want, minimum), ' ');
    out.append(rest);
    const std::size_t close = kNmLine.find(']', open);
    // A token without a closing bracket runs to the end of the line, which ends the loop.
    const std::size_t end = close == std::string_view::npos ? kNmLine.size() : close + 1;
    if (k < tokens.size())
      out.append(tokens[k]);
    else
      out.append(kNmLine.substr(open, end - open));
    ++k;
    pos = end;
  }
  return out;
}

std::string UnitLineFor(const TUnitSystem& units, std::string_view kNmLine,
                        const std::vector<std::string>& tokens) {
  if (UnitSystemIndex(units) < 0) return {};
  return RetokenUnitLine(kNmLine, tokens);
}

}  // namespace quorv::report
