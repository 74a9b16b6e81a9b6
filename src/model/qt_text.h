// The windows show the texts of the string tables and of the model, which
// are UTF-8 std::strings, as QStrings: one conversion for every window.
#pragma once

#include <QString>
#include <string>

#include "model/localized_texts.h"

namespace quorv {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text `n` of the string table in the program's language.
inline QString T(int n) { return QString::fromStdString(Text(n)); }

}  // namespace quorv
