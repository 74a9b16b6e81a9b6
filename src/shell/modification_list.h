// The program's list of modifications, oldest version first, in Dutch and
// in English (every other language reads the English list).
#pragma once

#include <string>
#include <vector>

namespace quorv {

// The lines of the list for `languageNo` (1 Dutch, else English): per
// version a heading, a line of dashes, the numbered changes, and a line of
// one blank before the next heading.
std::vector<std::string> ModificationLines(int languageNo);

}  // namespace quorv
