// Helpers shared by the input-echo tests.
#pragma once

#include <string>
#include <vector>

namespace quorv {

// The lines of a file's bytes, split at CR LF; a last line without its line
// end is kept as it stands.
inline std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

}  // namespace quorv
