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

// The sums of the first two number columns of the table under `heading`
// (the rows after its "--------+" rule, up to the first line that is not
// a node row), and how many rows it has.
struct ReportColumnSums {
  double First = 0.0, Second = 0.0;
  int Rows = 0;
};
inline ReportColumnSums ReportTableSums(const std::string& report, const std::string& heading) {
  ReportColumnSums sums;
  const std::size_t at = report.find(heading);
  if (at == std::string::npos) return sums;
  std::istringstream in(report.substr(at));
  bool rows = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("--------+") != std::string::npos) {
      rows = true;
      continue;
    }
    if (!rows) continue;
    std::istringstream words(line);
    int node = 0;
    double first = 0.0, second = 0.0;
    if (!(words >> node >> first >> second)) break;
    sums.First += first;
    sums.Second += second;
    ++sums.Rows;
  }
  return sums;
}

}  // namespace quorv
