// Reading numbers back from a calculation report in tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace quorv {

// The numbers of the report line that starts with `first` (after blanks)
// in the section below `heading`; empty when there is none.
inline std::vector<double> ReportRow(const std::string& report, const std::string& heading,
                                     const std::string& first) {
  const std::size_t at = report.find(heading);
  if (at == std::string::npos) return {};
  std::istringstream in(report.substr(at));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != first) continue;
    std::vector<double> values;
    while (words >> word) {
      try {
        values.push_back(std::stod(word));
      } catch (...) {
      }
    }
    return values;
  }
  return {};
}

}  // namespace quorv
