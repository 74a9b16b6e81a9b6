/*
 * Moves grid values between the program and a spreadsheet in two forms: an object grid, whose
 * number column is locked and not read back, and an entry list, whose first column is data like
 * the others. A copy needs the link to have no open sheet; it fills and formats a new one and
 * protects it at the end. A paste needs an open sheet and checks each cell before it takes the
 * number. A link failure or an unusable cell arrives as SpreadsheetError, and the wait cursor is
 * reset before the message is shown.
 */
#include "grids/grid_spreadsheet.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

constexpr SpreadsheetColor HeaderColour{255, 150, 150};
constexpr SpreadsheetColor NumberColour{255, 210, 210};
constexpr SpreadsheetColor ValueColour{210, 255, 210};

// Sets the link's cursor back to normal when it leaves.
class SheetCursor {
 public:
  SheetCursor(SpreadsheetLink& link, UserInterface& ui) : link_(link), ui_(ui) {
    link_.SpreadsheetCursorWait(ui_);
  }
  // Runs on an early return and on an exception as well, so no way out of the block leaves the
  // wait cursor on.
  ~SheetCursor() { link_.SpreadsheetCursorNormal(ui_); }
  SheetCursor(const SheetCursor&) = delete;
  SheetCursor& operator=(const SheetCursor&) = delete;

 private:
  SpreadsheetLink& link_;
  UserInterface& ui_;
};

}  // namespace

bool CopyGridToSpreadsheet(SpreadsheetLink& link, UserInterface& ui, const SheetLayout& layout) {
  if (link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4398, Text(4398));
    return false;
  }
  // Only noted in the catch below, so that the message comes after the block has ended and
  // SheetCursor has reset the cursor.
  bool failed = false;
  {
    SheetCursor cursor(link, ui);
    bool ok = false;
    link.OpenSpreadsheetSheet(layout.title, 1, ok, false, ui);
    if (!ok) return false;
    const int columns = static_cast<int>(layout.headers.size());
    // At least column B, so that the ranges starting at B2 do not run backwards when there is only
    // the number header.
    const std::string lastColumn = CellName(1, std::max(columns, 2));
    const std::string last1 = lastColumn;  // e.g. "C1"
    // The row number 1 is one digit, so dropping one character leaves the letters: C1 gives C, and
    // from that C65535.
    const std::string lastLetters = last1.substr(0, last1.size() - 1);
    const std::string lastBottom = lastLetters + std::to_string(SheetLastRow);
    const std::string aBottom = "A" + std::to_string(SheetLastRow);
    try {
      for (int c = 0; c < columns; ++c)
        link.SetCellValue(1, c + 1, SpreadsheetValue(layout.headers[static_cast<std::size_t>(c)]));
      int row = 2;
      for (const auto& [number, values] : layout.rows) {
        link.SetCellValue(row, 1, SpreadsheetValue(static_cast<double>(number)));
        int col = 2;
        for (double v : values) link.SetCellValue(row, col++, SpreadsheetValue(v));
        ++row;
      }
      if (layout.numberFormat) link.SetRangeNumberFormat("B2", lastBottom, *layout.numberFormat);
      link.FreezePanesAtCell(layout.freezeAt);
      if (layout.columnWidth > 0.0) link.SetColumnWidth("B2", lastBottom, layout.columnWidth);
      link.SetRangeColor("A1", last1, HeaderColour);
      link.SetRangeColor("A2", aBottom, NumberColour);
      link.SetRangeColor("B2", lastBottom, ValueColour);
      link.SetRangeLocked("A1", last1, true);
      link.SetRangeLocked("A2", aBottom, true);
      link.SetRangeLocked("B2", lastBottom, false);
      for (int c = 1; c <= columns; ++c) link.BorderAroundCell(1, c, "Thin");
      // Here row stands one past the last object written, so a grid without objects gets no
      // hairline borders.
      for (int r = 2; r < row; ++r)
        for (int c = 1; c <= columns; ++c) link.BorderAroundCell(r, c, "Hairline");
      // Protection comes last because it puts the locks into force; the header and number cells
      // could not be written after it.
      link.ProtectSheet();
    } catch (const SpreadsheetError&) {
      failed = true;
    }
  }
  if (failed) {
    ui.Show(MessageKind::Error, 4401, Text(4401));
    link.CloseSpreadsheet(ui);
    return false;
  }
  return true;
}

PasteOutcome PasteGridFromSpreadsheet(
    SpreadsheetLink& link, UserInterface& ui, int valueColumns, int minRows, int maxRows,
    const std::function<void(const std::vector<std::vector<double>>&)>& apply,
    int tooManyTextNo, const std::function<bool(double)>& accept) {
  if (!link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return PasteOutcome::NotOpen;
  }
  std::vector<std::vector<double>> rows;
  PasteOutcome outcome = PasteOutcome::Pasted;
  int count = 0;
  {
    SheetCursor cursor(link, ui);  // normal again before any message
    try {
      // The count is used as the number of rows below the header: 3 means that rows 2 to 4 are
      // read.
      count = link.LastFilledRow("B" + std::to_string(SheetLastRow), 1);
      if (count < minRows) {
        outcome = PasteOutcome::TooFewRows;
      } else if (count > maxRows) {
        outcome = PasteOutcome::TooManyRows;
      } else {
        rows.assign(static_cast<std::size_t>(count),
                    std::vector<double>(static_cast<std::size_t>(valueColumns)));
        for (int r = 0; r < count; ++r)
          for (int c = 0; c < valueColumns; ++c) {
            // Column A is skipped and its numbers are not compared, so the rows match the objects
            // by position: the first value of the first object comes from B2.
            const SpreadsheetValue v = link.GetCellValue(r + 2, c + 2);
            const double* d = std::get_if<double>(&v);
            // A cell without a number leaves by the same catch as a link failure, and accept is
            // asked about finite values only.
            if (d == nullptr || !std::isfinite(*d) || (accept && !accept(*d)))
              throw SpreadsheetError{"not a number"};
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = *d;
          }
      }
    } catch (const SpreadsheetError&) {
      outcome = PasteOutcome::Failed;
    }
  }
  switch (outcome) {
    case PasteOutcome::TooFewRows:
      ui.Show(MessageKind::Error, 4390, Text(4390));
      break;
    case PasteOutcome::TooManyRows:
      ui.Show(MessageKind::Error, tooManyTextNo, FillText(tooManyTextNo, {FormatInt(maxRows)}));
      break;
    case PasteOutcome::Failed:
      ui.Show(MessageKind::Error, 4400, Text(4400));
      break;
    // Only Pasted gets here, since NotOpen has returned above. The values are handed over before
    // the message, so the caller has them when the user reads it.
    default:
      if (apply) apply(rows);
      ui.Show(MessageKind::Information, 4391, Text(4391));
      break;
  }
  return outcome;
}

namespace {
std::string LastCell(int col, int row) { return CellName(row, col); }
}  // namespace

std::int32_t SheetWholeNumber(double value) {
  // Rounding comes before the range test: 2147483647.4 is kept as 2147483647, while 2147483647.5
  // rounds to 2147483648 and gives 0. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(value);
  return r < -2147483648.0 || r > 2147483647.0 ? 0 : static_cast<std::int32_t>(r);
}

// Each row must hold at least as many values as there are headers, because the cells are read up
// to the header count. No SheetCursor is used here, so the normal end and the catch each reset the
// cursor themselves, and a new exit after the wait call must do so too.
bool CopyListSheet(SpreadsheetLink& link, UserInterface& ui, const ListSheet& s) {
  if (link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4398, Text(4398));
    return false;
  }
  bool ok = false;
  link.OpenSpreadsheetSheet(Text(1399), 1, ok, false, ui);
  if (!ok) return false;
  const int cols = static_cast<int>(s.headers.size());
  // With rangeRows 10 the prepared rows are 2 to 11, and with 0 still row 2. Entries beyond the
  // range are written as well, but without its colours and number format.
  const int lastRow = std::max(s.rangeRows, 1) + 1;
  try {
    link.SpreadsheetCursorWait(ui);
    link.SetRangeNumberFormat("B2", LastCell(cols, lastRow), "###0.000");
    link.FreezePanesAtCell("A2");
    for (int c = 1; c <= cols; ++c)
      link.SetCellValue(1, c, Text(s.headers[static_cast<std::size_t>(c - 1)]));
    for (std::size_t r = 0; r < s.rows.size(); ++r)
      for (int c = 1; c <= cols; ++c)
        link.SetCellValue(static_cast<int>(r) + 2, c, s.rows[r][static_cast<std::size_t>(c - 1)]);
    link.SetRangeColor("A1", LastCell(cols, 1), HeaderColour);
    link.SetRangeColor("A2", LastCell(cols, lastRow), ValueColour);
    link.SetRangeLocked("A1", LastCell(cols, 1), true);
    // Column A is unlocked too, unlike in the object grid, so that numbers can be changed and
    // entries added on the protected sheet.
    link.SetRangeLocked("A2", LastCell(cols, lastRow), false);
    link.SetColumnWidth("A1", LastCell(cols, lastRow), 9.0);
    // Replaces the width 9 just set for the columns from B on, so these two calls must keep their
    // order.
    link.SetColumnWidth("B1", LastCell(cols, lastRow), s.valueWidth);
    for (int c = 1; c <= cols; ++c) link.BorderAroundCell(1, c, "Thin");
    for (std::size_t r = 0; r < s.rows.size(); ++r)
      for (int c = 1; c <= cols; ++c) link.BorderAroundCell(static_cast<int>(r) + 2, c, "Hairline");
    link.ProtectSheet();
    link.SpreadsheetCursorNormal(ui);
    return true;
  } catch (const SpreadsheetError&) {
    link.SpreadsheetCursorNormal(ui);
    ui.Show(MessageKind::Error, 4401, Text(4401));
    link.CloseSpreadsheet(ui);
    return false;
  }
}

bool PasteListSheet(SpreadsheetLink& link, UserInterface& ui, int cols,
                    std::vector<std::vector<double>>& rows) {
  if (!link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return false;
  }
  bool ok = true;
  link.SpreadsheetCursorWait(ui);
  try {
    // A negative count is taken as 0, and a list without entries is a success that returns no
    // rows.
    const int count = std::max(link.LastFilledRow("A65535", 1), 0);
    rows.assign(static_cast<std::size_t>(count), std::vector<double>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < count; ++r)
      for (int c = 0; c < cols; ++c) {
        // Column A is read here, so the first element of each row is the node or beam number,
        // still a double that SheetWholeNumber can convert.
        const SpreadsheetValue v = link.GetCellValue(r + 2, c + 1);
        const double* d = std::get_if<double>(&v);
        if (d == nullptr || !std::isfinite(*d)) throw SpreadsheetError{"not a number"};
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = *d;
      }
  } catch (const SpreadsheetError&) {
    ok = false;
  }
  link.SpreadsheetCursorNormal(ui);
  if (!ok) ui.Show(MessageKind::Error, 4400, Text(4400));
  return ok;
}

}  // namespace quorv
