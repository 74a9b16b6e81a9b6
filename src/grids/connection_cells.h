// Cell rules shared by the connection, spring, foundation and mass grids of
// a 3D job: whole numbers in node and beam cells, and the localized fixed
// letter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorv {

class UserInterface;

// A node or beam number cell: its value (one conversion rule for every
// cell) truncated toward zero; a value outside the 32-bit range reads 0, so
// that the range checks of OK report it.
std::int32_t CellWholeNumber(std::string_view text);

// The first letter of text 2587: how a fixed end or a rigid direction is
// shown ("F" in English and German, "V" in Dutch).
std::string FixedLetter();
// A cell or box holds the fixed mark: its trimmed, upper-cased text equals
// text 2587, trimmed and upper-cased.
bool IsFixedMarkText(std::string_view text);

// The warning beep before a message, when the sound setting is on.
void WarningSound(UserInterface& ui);

}  // namespace quorv
