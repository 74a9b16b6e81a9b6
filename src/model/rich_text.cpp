#include "model/rich_text.h"

#include <array>
#include <cstdint>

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

std::string ColourTableEntries(std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t k = from; k <= to; ++k) {
    const ColourEntry& c = kColourTable[k];
    text += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
            std::to_string(c.blue) + ";";
  }
  return text;
}

// The length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

// The code point of a well-formed UTF-8 sequence; -1 when it is not one.
std::int32_t DecodeCodePoint(std::string_view seq) {
  const auto b0 = static_cast<unsigned char>(seq[0]);
  if (seq.size() == 1) return b0 < 0x80 ? b0 : -1;
  std::int32_t cp = b0 & (0xFF >> (seq.size() + 1));
  for (std::size_t k = 1; k < seq.size(); ++k) {
    const auto b = static_cast<unsigned char>(seq[k]);
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
  }
  return cp;
}

void AppendUnicodeEscape(std::string& out, std::int32_t unit) {
  // RTF takes the UTF-16 unit as a signed 16-bit number.
  const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(unit));
  out += "\\u" + std::to_string(value) + "?";
}

}  // namespace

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
  std::string prefix = sameParagraph ? "\\plain\\" : "\\par \\plain\\";
  static constexpr std::array<std::string_view, 6> kFonts{
      "MS Sans Serif", "Symbol", "System", "Courier New", "Times New Roman", "Arial"};
  for (std::size_t k = 0; k < kFonts.size(); ++k) {
    if (fontName == kFonts[k]) {
      prefix += "f" + std::to_string(k) + "\\";
      break;
    }
  }
  prefix += "fs" + std::to_string(2 * static_cast<int>(size)) + "\\";
  prefix += "cf" + std::to_string(RtfColourIndex(colour));
  if (bold) prefix += "\\b";
  if (italic) prefix += "\\i";
  if (underline) prefix += "\\ul";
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
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b == '\\' || b == '{' || b == '}') out += '\\';
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    const std::size_t len = std::min(SequenceLength(b), text.size() - i);
    const std::string_view seq = text.substr(i, len);
    const std::int32_t cp = DecodeCodePoint(seq);
    if (cp < 0) {
      out += '?';  // malformed UTF-8, as the file codec writes it
      ++i;
      continue;
    }
    if (Utf8ToCp1252(seq) != "?") {
      out += seq;  // the codec writes its Windows-1252 byte
    } else if (cp > 0xFFFF) {
      const std::int32_t v = cp - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (v >> 10));
      AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
    } else {
      AppendUnicodeEscape(out, cp);
    }
    i += len;
  }
  return out;
}

std::string RtfText(std::string_view text) {
  return AppSettings().RtfOutput ? RtfEscape(text) : std::string(text);
}

void WriteRtfHeader(OutputTextFile& f) {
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

void WriteHeaderText(OutputTextFile& f, std::string_view text) {
  // Positions count characters, not bytes.
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len =
        std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    chars.push_back(text.substr(i, len));
    i += len;
  }
  const std::size_t length = chars.size();
  if (length == 0) return;
  const std::string prefix =
      RtfPrefix("Times New Roman", 10, RtfColour::Black, false, false, false, false);
  std::size_t i = 1;  // 1-based, as the lines are counted
  while (true) {
    std::string line;
    while (true) {
      line += chars[i - 1];
      if (!(i + 1 < length) || chars[i] == "\r") break;
      ++i;
    }
    f.WriteLine(prefix + RtfText(line));
    i += 2;
    if (!(i < length)) break;
  }
}

}  // namespace quorv
