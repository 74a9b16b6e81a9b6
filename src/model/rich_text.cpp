/*
 * Builds the RTF fragments of a report as strings and writes them line by line to an
 * OutputTextFile. The prefix, paragraph, text and closing helpers read the output setting at each
 * call, while the escape, header, colour table and trailer writers ignore it, so their callers
 * decide. The numbers in a prefix are positions in the font and colour tables that the header
 * writes; a table and its lookup must change together. Header text travels as one CR-separated
 * string, which SplitHeaderText and JoinHeaderText convert from and to lines.
 */
#include "model/rich_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/cp1252.h"
#include "model/settings.h"

namespace quorv {

namespace {

struct ColourEntry {
  std::uint8_t red, green, blue;
};

// The colour table of the header, by RTF index.
constexpr std::array<ColourEntry, 16> kColourTable{{{0, 0, 0},
                                                    {255, 0, 0},
                                                    {0, 128, 0},
                                                    {0, 0, 255},
                                                    {255, 255, 0},
                                                    {0, 255, 255},
                                                    {255, 0, 255},
                                                    {0, 255, 0},
                                                    {128, 128, 128},
                                                    {192, 192, 192},
                                                    {128, 0, 0},
                                                    {0, 0, 128},
                                                    {128, 128, 0},
                                                    {128, 0, 128},
                                                    {192, 192, 192},
                                                    {0, 128, 128}}};

// Both bounds are inclusive and unchecked, so `to` must stay below 16.
std::string ColourTableEntries(std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t k = from; k <= to; ++k) {
    const ColourEntry& c = kColourTable[k];
    text += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
            std::to_string(c.blue) + ";";
  }
  return text;
}

void AppendUnicodeEscape(std::string& out, char32_t unit) {
  // RTF takes the UTF-16 unit as a signed 16-bit number.
  const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(unit));
  out += "\\u" + std::to_string(value) + "?";
}

}  // namespace

// The results are fixed positions in kColourTable: Teal 0x808000 has red 0, green 128 and blue
// 128, which is entry 15.
int RtfColourIndex(std::uint32_t colour) {
  switch (colour) {
    case RtfColour::Maroon:
      return 10;
    case RtfColour::Red:
      return 1;
    case RtfColour::Green:
      return 2;
    case RtfColour::Olive:
      return 12;
    case RtfColour::Lime:
      return 7;
    case RtfColour::Yellow:
      return 4;
    case RtfColour::Navy:
      return 11;
    case RtfColour::Purple:
      return 13;
    case RtfColour::Teal:
      return 15;
    case RtfColour::Gray:
      return 8;
    case RtfColour::Silver:
      // Entry 9 holds the same grey, but this function does not return it.
      return 14;
    case RtfColour::Blue:
      return 3;
    case RtfColour::Fuchsia:
      return 6;
    case RtfColour::Aqua:
      return 5;
    default:
      return 0;
  }
}

std::string RtfPrefix(std::string_view fontName, std::uint8_t size, std::uint32_t colour,
                      bool italic, bool bold, bool underline, bool sameParagraph) {
  if (!AppSettings().RtfOutput) return {};
  // The trailing backslash already opens the next control word, whether that is the font or the
  // size.
  std::string prefix = sameParagraph ? "\\plain\\" : "\\par \\plain\\";
  // Must keep the order of the font table in WriteRtfHeader, since the position becomes the font
  // number.
  static constexpr std::array<std::string_view, 6> kFonts{
      "MS Sans Serif", "Symbol", "System", "Courier New", "Times New Roman", "Arial"};
  for (std::size_t k = 0; k < kFonts.size(); ++k) {
    if (fontName == kFonts[k]) {
      prefix += "f" + std::to_string(k) + "\\";
      break;
    }
  }
  // RTF counts font sizes in half-points, so size 10 gives "fs20".
  prefix += "fs" + std::to_string(2 * static_cast<int>(size)) + "\\";
  prefix += "cf" + std::to_string(RtfColourIndex(colour));
  if (bold) prefix += "\\b";
  if (italic) prefix += "\\i";
  if (underline) prefix += "\\ul";
  // The blank ends the last control word; without it, text starting with a digit would be read as
  // part of "cf0".
  prefix += ' ';
  return prefix;
}

std::string RtfParagraph() {
  return AppSettings().RtfOutput ? "\\par " : "";
}

std::string RtfEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t cp = NextUtf8CodePoint(text, i);
    // Adds only the backslash; the character itself follows from the branches below.
    if (cp == '\\' || cp == '{' || cp == '}') out += '\\';
    if (cp == InvalidUtf8) {
      out += '?';  // as the file codec writes malformed UTF-8
    } else if (Cp1252Holds(cp)) {
      out += text.substr(start, i - start);  // the codec writes its Windows-1252 byte
    } else if (cp > 0xFFFF) {
      const char32_t v = cp - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (v >> 10));
      AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
    } else {
      AppendUnicodeEscape(out, cp);
    }
  }
  return out;
}

std::string RtfText(std::string_view text) {
  return AppSettings().RtfOutput ? RtfEscape(text) : std::string(text);
}

void WriteRtfHeader(OutputTextFile& f) {
  // The first brace stays open for the whole document until WriteRtfTrailer closes it.
  f.WriteLine(
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil "
      "Symbol;}{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New "
      "Roman;}{\\f5\\fnil Arial;}}");
  WriteRtfColorTable(f);
}

void WriteRtfColorTable(OutputTextFile& f) {
  f.Write("{\\colortbl" + ColourTableEntries(0, 10));
  f.WriteLine(ColourTableEntries(11, 15) + "}");
}

void WriteRtfTrailer(OutputTextFile& f) {
  f.WriteLine("\\par }");
}

void EndRichText(OutputTextFile& f) {
  if (AppSettings().RtfOutput) WriteRtfTrailer(f);
}

std::vector<std::string> SplitHeaderText(std::string_view text) {
  // Positions count characters, not bytes.
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    NextUtf8CodePoint(text, i);
    chars.push_back(text.substr(start, i - start));
  }
  std::vector<std::string> lines;
  if (chars.empty()) return lines;
  // A lone character is kept as text, not dropped as a terminator.
  if (chars.size() == 1) {
    lines.emplace_back(chars[0]);
    return lines;
  }
  // With "A\rB " this is 3, so the lines are "A" and "B" and the final blank is left out.
  const std::size_t last = chars.size() - 1;  // the terminator
  std::size_t i = 0;
  while (i < last) {
    std::string line;
    while (i < last && chars[i] != "\r") line += chars[i++];
    lines.push_back(std::move(line));
    if (i < last) ++i;  // the CR that ended the line
  }
  return lines;
}

std::string JoinHeaderText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty() || line == " ") break;
    text += line;
    text += '\r';
  }
  // Also protects back() below, which needs a non-empty string.
  if (text.empty()) return " ";
  // This blank is the terminator SplitHeaderText drops, so "A" and "B" joined as "A\rB " split
  // back into the same lines.
  text.back() = ' ';
  return text;
}

void WriteHeaderText(OutputTextFile& f, std::string_view text) {
  const std::vector<std::string> lines = SplitHeaderText(text);
  if (lines.empty()) return;
  // Each line starts its own paragraph, so one prefix serves them all.
  const std::string prefix =
      RtfPrefix("Times New Roman", 10, RtfColour::Black, false, false, false, false);
  for (const std::string& line : lines) f.WriteLine(prefix + RtfText(line));
}

}  // namespace quorv
