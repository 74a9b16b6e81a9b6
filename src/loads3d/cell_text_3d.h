// The texts the 3D load windows read from and compare in their cells.
#pragma once

#include <string>

namespace quorv {

// `s` without its leading and trailing blanks (spaces only).
inline std::string CellTrimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// `c` in capitals when it is a letter a to z; another character stays.
inline char CellUpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `s` with its letters a to z in capitals; other characters stay.
inline std::string CellUpper(std::string s) {
  for (char& c : s) c = CellUpperChar(c);
  return s;
}

}  // namespace quorv
