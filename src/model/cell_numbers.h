// How the numeric input windows read a grid cell or an edit box as a number.
// One rule for every window: trailing blanks are dropped and the rest must be
// a complete real as ParseReal reads it (leading blanks, a leading "+", ".5"
// and "5." are fine); anything else, infinities, NaN and values beyond a
// double included, reads 0. A cell therefore never yields inf or nan and a
// window never refuses a cell for failing to convert.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorv {

double CellReal(std::string_view text);

// The digits of `text` taken in order and read as a number (the count boxes,
// the insert and remove boxes, the generators' node numbers): no digits, or
// more than the 32-bit range holds, reads 0.
std::int32_t CellDigits(std::string_view text);

}  // namespace quorv
