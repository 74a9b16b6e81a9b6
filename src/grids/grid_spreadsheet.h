// Copying an input grid to a spreadsheet and pasting it back, through the
// program's SpreadsheetLink. The sheet has the headers in row 1 and one row
// per object from row 2: column A the object's number (locked), then its
// values (unlocked); the sheet is protected so that only values change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jobfile/spreadsheet_link.h"
#include "model/user_interface.h"

namespace quorv {

// Row 65535 stands for "to the end of the column".
inline constexpr int SheetLastRow = 65535;

struct SheetLayout {
  std::string title;                 // the sheet's name (a localized text)
  std::vector<std::string> headers;  // A1, B1, ...: the number header first
  // Per object: its number, then one value per value column.
  std::vector<std::pair<long long, std::vector<double>>> rows;
  std::optional<std::string> numberFormat = "###0.000";  // on the value range
  std::string freezeAt = "B2";
  double columnWidth = 12.0;  // 0: the widths are left as the sheet has them
};

// Copy. Warning 4398 while a sheet is open; nothing more when the link
// cannot open one; on any failure of the link error 4401 and the link
// closed. The wait cursor is on while it works. True when the sheet was
// written (the caller enables its paste button).
bool CopyGridToSpreadsheet(SpreadsheetLink& link, UserInterface& ui, const SheetLayout& layout);

enum class PasteOutcome { NotOpen, TooFewRows, TooManyRows, Failed, Pasted };

// Paste. Without an open sheet warning 4392 + 4393. The object rows are
// counted from the last filled cell of column B; fewer than `minRows` give
// error 4390, more than `maxRows` text `tooManyTextNo` (with maxRows). Every
// value cell of every row must hold a finite number that `accept` (when
// given) accepts, else error 4400; the values are read into
// a temporary and handed to `apply` only when all were read, then
// information 4391 is shown. The wait cursor is on in between, off on every
// path.
PasteOutcome PasteGridFromSpreadsheet(
    SpreadsheetLink& link, UserInterface& ui, int valueColumns, int minRows, int maxRows,
    const std::function<void(const std::vector<std::vector<double>>&)>& apply,
    int tooManyTextNo = 9320, const std::function<bool(double)>& accept = {});

// A list sheet of the spring and foundation windows: row 1 the headers, then
// one row per entry, column A its node or beam number and the next columns
// its values; the prepared range (number format, colours, locks) runs to row
// rangeRows + 1, so that entries can be added up to that many.
struct ListSheet {
  std::vector<int> headers;               // text numbers of A1, B1, ...
  int rangeRows = 0;
  double valueWidth = 12.0;               // width of columns B ..
  std::vector<std::vector<double>> rows;  // column A first
};

// Copy under the title text 1399: warning 4398 while a sheet is open;
// nothing when none can be opened; error 4401 (and the sheet closed) when
// the link fails. True when the sheet was written.
bool CopyListSheet(SpreadsheetLink& link, UserInterface& ui, const ListSheet& sheet);
// Every row from 2 to the last filled row of column A, columns A to `cols`:
// without an open sheet warning 4392 + 4393; a text or empty cell, or a
// failing link, error 4400. False then, and `rows` is not to be used.
bool PasteListSheet(SpreadsheetLink& link, UserInterface& ui, int cols,
                    std::vector<std::vector<double>>& rows);
// A node or beam number from a sheet cell: the nearest whole number (half
// to even), 0 beyond the 32-bit range, so that the window's checks report it.
std::int32_t SheetWholeNumber(double value);

}  // namespace quorv
