/*
 * Converts text between Windows-1252 bytes and UTF-8 and handles the line ends of job files. Both
 * directions go through single code points: NextUtf8CodePoint decodes one and CodePointToByte
 * looks up its byte, while ByteToCodePoint and AppendUtf8 do the reverse. The functions keep no
 * state, and malformed input yields a marker or '?' instead of an error.
 */
#include "model/cp1252.h"

#include <array>

namespace quorv {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the range maps byte == code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t ByteToCodePoint(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b;
}

char CodePointToByte(char32_t cp) {
  // Outside 0x80..0x9F byte and code point are equal, so only that block needs the table. U+0085
  // is not in it and ends as '?', because byte 0x85 stands for U+2026.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// U+20AC takes the last branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // Every Windows-1252 character lies in the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// The caller must keep pos below the size, since the first byte is read unchecked. Every path
// moves pos on by at least one byte, so a loop over the text ends.
char32_t NextUtf8CodePoint(std::string_view utf8, std::size_t& pos) {
  const std::size_t n = utf8.size();
  const auto b0 = static_cast<unsigned char>(utf8[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  // Allowed range of the second byte excludes overlong forms,
  // surrogates and code points above U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;  // stray continuation byte or invalid lead byte
    return InvalidUtf8;
  }
  std::size_t j = pos + 1;
  for (int k = 1; k < length; ++k, ++j) {
    if (j >= n) break;
    const auto b = static_cast<unsigned char>(utf8[j]);
    if (b < lo || b > hi) break;
    cp = (cp << 6) | (b & 0x3F);
    // Only the second byte has a narrowed range; later ones may be anything from 0x80 to 0xBF.
    lo = 0x80;
    hi = 0xBF;
  }
  // For E2 82 followed by "A" the loop stops after two of three bytes: the result is InvalidUtf8,
  // and pos rests on the "A", which is read next.
  const bool complete = j - pos == static_cast<std::size_t>(length);
  pos = j;
  return complete ? cp : InvalidUtf8;
}

bool Cp1252Holds(char32_t cp) {
  // A real '?' needs its own test because CodePointToByte also returns '?' for failure.
  return cp != InvalidUtf8 && (cp == '?' || CodePointToByte(cp) != '?');
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = NextUtf8CodePoint(utf8, i);
    out.push_back(cp == InvalidUtf8 ? '?' : CodePointToByte(cp));
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::vector<std::string> SplitJobFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // bytes seen since the last line end
  for (const char c : bytes) {
    if (c == '\x1A') break;
    if (c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is emptied before reuse.
      line.clear();
      open = false;
      continue;
    }
    open = true;
    if (c != '\r') line.push_back(c);
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace quorv
