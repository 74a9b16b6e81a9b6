#pragma once

// Job files and reports are Windows-1252 text with CR LF line ends; inside the
// program all text is UTF-8. These helpers convert at the file boundary.

#include <string>
#include <string_view>
#include <vector>

namespace quorv {

// Each code point that Windows-1252 cannot represent becomes one '?'.
// Malformed UTF-8 becomes '?' as well: one per maximal invalid subsequence
// (a truncated multi-byte sequence gives a single '?'; stray bytes one each).
// U+0081, U+008D, U+008F, U+0090 and U+009D map back to their bytes so that
// Cp1252ToUtf8 round-trips; other C1 controls become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Reads one code point of UTF-8 at pos and moves pos past it. A maximal
// invalid subsequence (as Utf8ToCp1252 counts them) gives InvalidUtf8.
inline constexpr char32_t InvalidUtf8 = 0xFFFFFFFF;
char32_t NextUtf8CodePoint(std::string_view utf8, std::size_t& pos);

// Whether Windows-1252 has a byte for the code point (the C1 controls of its
// five undefined bytes included, as Utf8ToCp1252 maps them).
bool Cp1252Holds(char32_t cp);

// Every byte maps to a code point; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// value, so no byte is lost.
std::string Cp1252ToUtf8(std::string_view bytes);

// Splits file contents into lines the way the job-file readers expect:
// a line ends at LF; every CR is dropped (before LF it is part of the line
// end, elsewhere it is ignored and does not end the line); byte 26 (Ctrl-Z)
// ends the file. Bytes after the last LF form a final line; an empty buffer
// (or one starting with Ctrl-Z) gives no lines.
std::vector<std::string> SplitJobFileLines(std::string_view bytes);

// Writers: turns each LF that is not already preceded by CR into CR LF.
std::string ToCrLf(std::string_view text);

}  // namespace quorv
