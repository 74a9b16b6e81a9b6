// Windows-1252 as lookup tables for the rich-text reader, writer and search,
// which convert every character of reports of many megabytes; built once
// from the model's codec.
#pragma once

#include <array>
#include <vector>

namespace quorv {

// Byte to UTF-16.
const std::array<char16_t, 256>& Cp1252ToUtf16();

// UTF-16 unit to its byte; 0 where the code page has none (and for U+0000).
const std::vector<unsigned char>& Utf16ToCp1252();

}  // namespace quorv
