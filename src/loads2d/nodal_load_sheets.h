// The spreadsheet form of the nodal loads, shared by the 2D and the 3D
// nodal-load window: one worksheet per base case, row 1 the headers, then
// one row per node with its number in column A and its load components in
// the columns after it.
#pragma once

#include <vector>

#include "jobfile/spreadsheet_link.h"

namespace quorv {

struct NodalLoadSheetLayout {
  int valuesPerNode = 3;
  std::vector<int> headerTexts;  // column A first, then one per component
  SpreadsheetColor numberColumn;
  SpreadsheetColor headerRow;
};

// Writes case c (1-based) of `rows` (valuesPerNode values per node) on
// worksheet c for every case. Link failures are thrown.
void WriteNodalLoadSheets(SpreadsheetLink& link, const std::vector<std::vector<double>>& rows,
                          int caseCount, int nodeCount, const NodalLoadSheetLayout& layout);
// Reads every case sheet into a copy of `rows` and returns it; an empty
// cell reads 0. A text cell or a value that is not finite throws
// SpreadsheetError, before anything is returned.
std::vector<std::vector<double>> ReadNodalLoadSheets(SpreadsheetLink& link,
                                                     std::vector<std::vector<double>> rows,
                                                     int caseCount, int nodeCount,
                                                     int valuesPerNode);

}  // namespace quorv
