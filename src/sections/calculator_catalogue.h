// The section calculator's catalogues written from dimension lists: nine
// trees of section names (one node a line, its depth in leading tabs) and
// the value table whose records the calculator's pages look up by name.
// The values come from the same property functions as the shipped section
// tables (section_catalogue.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorv {

struct CatalogueFile {
  std::string fileName;  // "tree_1.txt" .. "tree_9.txt", "values.txt"
  std::string contents;  // ASCII, CR LF after every line
};

// From the calculator's list and the IPE and HE dimension lists of the
// section tables; a malformed list throws DimensionListError.
std::vector<CatalogueFile> CalculatorCatalogueFiles(std::string_view calculatorList,
                                                    std::string_view ipeList,
                                                    std::string_view heList);

// A value of the table: three significant figures, trailing zeros dropped.
std::string CatalogueValue(double v);

}  // namespace quorv
