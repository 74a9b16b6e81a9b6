// The workbook the spreadsheet link fills for the office program, and its
// flat OpenDocument spreadsheet form (.fods): one XML file that Calc opens
// and saves as it is. The writer gives every sheet its cells, number
// formats, colours, locked cells and protection, column widths, font sizes
// and frozen rows; the reader takes one sheet of a file Calc saved back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jobfile/spreadsheet_link.h"

namespace quorv {

// Rows and columns beyond these are neither written nor read.
inline constexpr int CalcMaxRow = 65535;
inline constexpr int CalcMaxColumn = 1024;
// A saved sheet larger than this is refused.
inline constexpr std::int64_t CalcMaxFileBytes = 64LL * 1024 * 1024;

struct CellRange {
  int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
  bool Contains(int row, int col) const {
    return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
  }
};

// "B2" and "C65535" as a range (either order); throws SpreadsheetError for
// a name that is no cell.
CellRange RangeOf(const std::string& first, const std::string& last);
// Row and column of a cell name; throws SpreadsheetError for no cell name.
std::pair<int, int> CellOf(const std::string& name);

struct CalcSheet {
  std::string name;
  std::map<std::pair<int, int>, SpreadsheetValue> cells;  // (row, col)
  // Later entries win where ranges overlap.
  std::vector<std::pair<CellRange, std::string>> numberFormats;
  std::vector<std::pair<CellRange, SpreadsheetColor>> colors;
  std::vector<std::pair<CellRange, bool>> locked;
  std::vector<std::pair<CellRange, double>> fontSizes;
  std::map<int, double> columnWidthsMm;  // by column
  int frozenRows = 0;
  bool isProtected = false;
};

struct CalcWorkbook {
  std::vector<CalcSheet> sheets;
  int active = 0;  // index of the active sheet
};

// A sheet name as a sheet may carry it: each of []*?:/\ becomes "_".
std::string CalcSheetName(std::string_view name);

// The sheet names of a new workbook: per direction the X, Y and Z texts of
// case 1, then of case 2 ..., each text + "; " + base + " " + k; else with
// count > 1 base + " " + k; else the base alone.
std::vector<std::string> WorkbookSheetNames(const std::string& base, int count, bool perDirection);

std::string WriteFods(const CalcWorkbook& book);

// One sheet as read back: runs of rows, each with runs of cells, so that the
// repeat counts of the file are never expanded.
class FodsSheet {
 public:
  // The value at row, column (1-based); nothing outside the used cells.
  SpreadsheetValue Cell(int row, int col) const;
  // The last row holding a value or text, 0 for an empty sheet.
  int LastUsedRow() const { return lastUsedRow_; }

  struct CellRun {
    int col = 1, count = 1;
    SpreadsheetValue value;
  };
  struct RowRun {
    int count = 1;
    std::vector<CellRun> cells;
  };
  std::map<int, RowRun> rows;  // by first row
  int lastUsedRow_ = 0;
};

// Reads the sheet named `sheetName` of a flat OpenDocument spreadsheet.
// Throws SpreadsheetError for a file that is not well-formed XML of that
// kind, one with a document type declaration, or without that sheet.
FodsSheet ReadFodsSheet(std::string_view bytes, const std::string& sheetName);

}  // namespace quorv
