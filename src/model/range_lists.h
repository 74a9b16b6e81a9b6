// Range texts such as "3,4,7-10,2" that name several beams, nodes, cases or
// combinations at once, and the character sets that numeric grid cells
// accept. The parsers report a bad text with one message and leave the
// caller to keep its previous data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/model_types.h"
#include "model/user_interface.h"

namespace quorv {

// The characters each kind of grid cell accepts; the grid class of the input
// windows filters its keys with them.
inline constexpr std::string_view RealNumberChars = " +-.0123456789Ee";
inline constexpr std::string_view RealNumberCharsNoBlank = "+-.0123456789Ee";
inline constexpr std::string_view DigitChars = "0123456789";
inline constexpr std::string_view DigitOrBlankChars = " 0123456789";
// F free, V fixed.
inline constexpr std::string_view SupportCodeChars = " +-.0123456789EFVefv";
// F free, H hinge, V fixed.
inline constexpr std::string_view GridCodeChars = " +-.0123456789EFHSVefhsv";
inline constexpr std::string_view GridCodeCharsNoBlank = "+-.0123456789EFHSVefhsv";
inline constexpr std::string_view HingeCodeChars3D = "1234567FVfv";
inline constexpr std::string_view SectionCodeChars3D = "BFLRbflr";
inline constexpr std::string_view YesNoChars = "JNYjny";
inline constexpr std::string_view RangeChars = ",-0123456789";

// Every byte a free-text cell accepts (descriptions, bytes of UTF-8
// included), as a grid filter.
const std::string& FreeTextChars();

inline bool InCharSet(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

// Remove every character outside RangeChars, DigitOrBlankChars or
// RealNumberChars; the others keep their order.
void FilterRangeChars(std::string& s);
void FilterIntegerChars(std::string& s);
void FilterRealChars(std::string& s);

// A range text holds at most this many comma-separated parts.
inline constexpr int MaxRangeParts = 51;

// Parses a list of beam numbers 1..max into `list` (entries 0..lastIndex).
// An empty text gives lastIndex -1 without a message. On a bad text error is
// set, one message is shown and lastIndex is -1, except when the bad entry
// was found after the list was built: then lastIndex is that of the list's
// last entry. The list is only meant to be used when error is false.
void ParseBeamRange(const std::string& text, bool& error, std::int32_t& lastIndex, std::int32_t max,
                    TBereik& list, UserInterface& ui);

// The same for node numbers, returning the list. An empty text is an entry
// 0 (message 1123), and a text refused before the list is built leaves
// lastIndex as it was.
TBereik ParseNodeRange(const std::string& text, bool& error, std::int32_t& lastIndex,
                       std::int32_t max, UserInterface& ui);

}  // namespace quorv
