// The program's version, as the main window's caption and the input echo
// show it.
#pragma once

#include <string_view>

namespace quorv {

inline constexpr std::string_view VersionText = "10.35";

}  // namespace quorv
