/*
 * Writes the nodal loads to worksheets and reads them back. Both directions use the same cell
 * positions, node n in row n + 1 and its first value in column 2, so a sheet filled by the writer
 * fits the reader. The reader works on its own copy of the rows, so a failure halfway leaves the
 * caller's loads as they were.
 */
#include "loads2d/nodal_load_sheets.h"

#include <cmath>
#include <string>

#include "model/index_cast.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

// Gives a single letter, so it holds for columns 1 to 26; 1 gives A and 4 gives D.
std::string Column(int col) { return std::string(1, static_cast<char>('A' + col - 1)); }

}  // namespace

void WriteNodalLoadSheets(SpreadsheetLink& link, const std::vector<std::vector<double>>& rows,
                          int caseCount, int nodeCount, const NodalLoadSheetLayout& layout) {
  const int k = layout.valuesPerNode;
  // The header takes row 1, so 20 nodes end in row 21.
  const std::string end = std::to_string(nodeCount + 1);
  const std::string last = Column(k + 1);
  for (int c = 1; c <= caseCount; ++c) {
    // Throws when there are fewer rows than cases; a row that is too short is filled up with 0.0
    // below.
    const std::vector<double>& w = rows.at(ClampedIndex(c - 1));
    link.SelectWorksheet(c);
    link.SetRangeNumberFormat("B2", last + end, "###0.000");
    link.FreezePanesAtCell("B2");
    for (int n = 1; n <= nodeCount; ++n) {
      link.SetCellValue(n + 1, 1, static_cast<double>(n));
      for (int d = 0; d < k; ++d) {
        const std::size_t at = ClampedIndex(k * (n - 1) + d);
        link.SetCellValue(n + 1, d + 2, at < w.size() ? w[at] : 0.0);
      }
    }
    for (std::size_t h = 0; h < layout.headerTexts.size(); ++h)
      link.SetCellValue(1, static_cast<int>(h) + 1, Text(layout.headerTexts[h]));
    link.SetRangeColor("A2", "A" + end, layout.numberColumn);
    link.SetRangeColor("A1", last + "1", layout.headerRow);
    link.SetRangeColor("B2", last + end, {210, 255, 210});
    link.SetRangeLocked("A1", "A" + end, true);
    link.SetRangeLocked("B1", last + "1", true);
    link.SetRangeLocked("B2", last + end, false);
    link.SetColumnWidth("B1", last + end, 14);
    for (int col = 1; col <= k + 1; ++col) link.BorderAroundCell(1, col, "Thin");
    for (int row = 2; row <= nodeCount + 1; ++row)
      for (int col = 1; col <= k + 1; ++col) link.BorderAroundCell(row, col, "Hairline");
    // Comes last, after the locks and the formatting: from here on only the load values are left
    // unlocked for typing.
    link.ProtectSheet();
  }
}

std::vector<std::vector<double>> ReadNodalLoadSheets(SpreadsheetLink& link,
                                                     std::vector<std::vector<double>> rows,
                                                     int caseCount, int nodeCount,
                                                     int valuesPerNode) {
  // Rows are lengthened but never cut, so entries past the last case or node come back unchanged.
  if (rows.size() < ClampedIndex(caseCount)) rows.resize(ClampedIndex(caseCount));
  for (int c = 0; c < caseCount; ++c) {
    std::vector<double>& row = rows[ClampedIndex(c)];
    if (row.size() < ClampedIndex(valuesPerNode * nodeCount))
      row.resize(ClampedIndex(valuesPerNode * nodeCount));
    link.SelectWorksheet(c + 1);
    for (int n = 1; n <= nodeCount; ++n)
      for (int k = 0; k < valuesPerNode; ++k) {
        // The node number in column 1 is not read back. Rows are matched by position alone, so a
        // moved row would land on another node.
        const SpreadsheetValue v = link.GetCellValue(n + 1, k + 2);
        double value = 0.0;
        // An empty cell replaces the earlier value by 0.0 and does not keep it.
        if (!std::holds_alternative<std::monostate>(v)) {
          const double* d = std::get_if<double>(&v);
          if (!d || !std::isfinite(*d)) throw SpreadsheetError{"not a number"};
          value = *d;
        }
        row[ClampedIndex(valuesPerNode * (n - 1) + k)] = value;
      }
  }
  return rows;
}

}  // namespace quorv
