/*
 * Supplies the program's spreadsheet link, the conversion between cell names and numbers, and a
 * link that works in memory. The in-memory link keeps the selected sheet's cells in one map and,
 * when sheets are kept apart, parks the others in a second map until they are selected. Its cell
 * operations pass MayFail before they record or change anything, so a forced failure leaves
 * neither a line in the record nor a changed cell.
 */
#include "jobfile/spreadsheet_link.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

#include "jobfile/calc_file_spreadsheet.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The shortest form that reads back as the same double ("12", "1.5").
std::string ValueText(const SpreadsheetValue& v) {
  // Texts are quoted so that the text "12" and the number 12 differ in the record; an empty value
  // shows as a dash.
  if (const double* d = std::get_if<double>(&v)) return FormatShortest(*d);
  if (const std::string* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  return "-";
}

// Row and column of a cell name such as "C65535".
std::pair<int, int> ParseCellName(const std::string& name) {
  // Letters count in base 26 with A as 1, so "AB" gives 1 * 26 + 2 = 28. Only capitals are taken;
  // "C65535" gives row 65535 and column 3.
  int col = 0;
  std::size_t i = 0;
  while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z') col = col * 26 + (name[i++] - 'A' + 1);
  int row = 0;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') row = row * 10 + (name[i++] - '0');
  return {row, col};
}

}  // namespace

SpreadsheetLink& ProgramSpreadsheetLink() {
  // Built on the first call and kept until the program ends, so all callers share one link.
  static CalcFileSpreadsheet link(
      SystemOfficeProgram(),
      QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
          .filePath(QStringLiteral("spreadsheets"))
          .toStdString());
  // The static initialiser makes the removal run once, before the first caller receives the link;
  // later calls do not repeat it.
  static const bool cleaned = (link.RemoveLeftFiles(), true);
  (void)cleaned;
  return link;
}

std::string CellName(int row, int col) {
  std::string letters;
  // Takes the letters from last to first. There is no letter for zero, hence the c - 1: column 28
  // gives 27 % 26 = 1, a B, then c = 27 / 26 = 1, an A, together "AB". Column 26 stays a single Z.
  for (int c = col; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

// ---- MemorySpreadsheetLink -------------------------------------------------------

void MemorySpreadsheetLink::Record(std::string line) { calls.push_back(std::move(line)); }

void MemorySpreadsheetLink::MayFail() {
  // A negative count means no failure is planned. With 2, two operations pass and the third
  // throws; the count then returns to -1, so the one after that works again.
  if (failAfter < 0) return;
  if (failAfter == 0) {
    failAfter = -1;
    throw SpreadsheetError{"cell in input mode", failShown};
  }
  --failAfter;
}

void MemorySpreadsheetLink::OpenSpreadsheetSheet(const std::string& baseName, int count, bool& ok,
                                                 bool perDirection, UserInterface&) {
  Record("OpenSpreadsheetSheet " + baseName + " " + std::to_string(count) +
         (perDirection ? " per direction" : ""));
  // A failed opening is recorded but leaves the cells, names and open state of before.
  ok = !openFails;
  if (!ok) return;
  open = true;
  cells.clear();
  sheetCells.clear();
  activeSheet = 1;
  sheetNames.clear();
  if (perDirection) {
    // Each count yields three names in a row, one per direction, so a count of 2 gives six sheets.
    for (int k = 1; k <= count; ++k)
      for (int t : {370, 371, 372}) sheetNames.push_back(Text(t) + "; " + baseName + " " + std::to_string(k));
  } else if (count > 1) {
    for (int k = 1; k <= count; ++k) sheetNames.push_back(baseName + " " + std::to_string(k));
  } else {
    sheetNames.push_back(baseName);
  }
}

void MemorySpreadsheetLink::CloseSpreadsheet(UserInterface&) {
  Record("CloseSpreadsheet");
  // Cells and sheet names are kept and can still be read after closing; the next successful
  // opening clears them.
  open = false;
}

bool MemorySpreadsheetLink::ConfirmCloseSpreadsheet(UserInterface& ui) {
  Record("ConfirmCloseSpreadsheet");
  if (!open) return true;
  return ui.Ask(MessageKind::Warning, 4397, Text(4397), Buttons::YesNo) == Answer::Yes;
}

void MemorySpreadsheetLink::SpreadsheetCursorWait(UserInterface& ui) {
  ++cursorDepth;
  ui.SetWaitCursor(true);
}

void MemorySpreadsheetLink::SpreadsheetCursorNormal(UserInterface& ui) {
  // A call without a matching wait is ignored, so the user interface gets no more releases than
  // requests.
  if (cursorDepth > 0) {
    --cursorDepth;
    ui.SetWaitCursor(false);
  }
}

void MemorySpreadsheetLink::SelectWorksheet(int sheet) {
  Record("SelectWorksheet " + std::to_string(sheet));
  // With one shared set of cells the selection is recorded but changes nothing, not even
  // activeSheet.
  if (!cellsPerSheet || sheet == activeSheet) return;
  // The current cells must be parked before the new ones are taken, or they would be lost. A sheet
  // not visited before starts with an empty map. The erase keeps the selected sheet's cells in one
  // place, `cells`, which CellsOf relies on.
  sheetCells[activeSheet] = std::move(cells);
  cells = std::move(sheetCells[sheet]);
  sheetCells.erase(sheet);
  activeSheet = sheet;
}

std::map<std::pair<int, int>, SpreadsheetValue>& MemorySpreadsheetLink::CellsOf(int sheet) {
  // Asking for a sheet without parked cells creates an empty entry for it.
  return cellsPerSheet && sheet != activeSheet ? sheetCells[sheet] : cells;
}

void MemorySpreadsheetLink::SetCellValue(int row, int col, const SpreadsheetValue& value) {
  MayFail();
  Record("SetCellValue " + CellName(row, col) + " " + ValueText(value));
  cells[{row, col}] = value;
}

SpreadsheetValue MemorySpreadsheetLink::GetCellValue(int row, int col) {
  MayFail();
  // Reads are not recorded; a cell that was never set gives the empty value.
  const auto it = cells.find({row, col});
  return it == cells.end() ? SpreadsheetValue{} : it->second;
}

int MemorySpreadsheetLink::LastFilledRow(const std::string& cell, int offset) {
  MayFail();
  Record("LastFilledRow " + cell + " " + std::to_string(offset));
  const auto [bound, col] = ParseCellName(cell);
  int last = 0;
  // The bound row itself does not count, nor do cells holding the empty value. With rows 1 to 7
  // filled, "C65535" and offset 1 give 7 - 1 = 6; an empty column gives minus the offset.
  for (const auto& [at, value] : cells)
    if (at.second == col && at.first < bound && !std::holds_alternative<std::monostate>(value))
      last = std::max(last, at.first);
  return last - offset;
}

void MemorySpreadsheetLink::SetRangeNumberFormat(const std::string& first, const std::string& last,
                                                 const std::string& format) {
  MayFail();
  // Formatting calls like this one leave a line in the record and do not touch the cells.
  Record("SetRangeNumberFormat " + first + " " + last + " " + format);
}

void MemorySpreadsheetLink::FreezePanesAtCell(const std::string& cell) {
  MayFail();
  Record("FreezePanesAtCell " + cell);
}

void MemorySpreadsheetLink::SetRangeColor(const std::string& first, const std::string& last,
                                          SpreadsheetColor c) {
  MayFail();
  Record("SetRangeColor " + first + " " + last + " " + std::to_string(c.Red) + "," +
         std::to_string(c.Green) + "," + std::to_string(c.Blue));
}

void MemorySpreadsheetLink::SetRangeLocked(const std::string& first, const std::string& last,
                                           bool locked) {
  MayFail();
  Record("SetRangeLocked " + first + " " + last + (locked ? " true" : " false"));
}

void MemorySpreadsheetLink::SetColumnWidth(const std::string& first, const std::string& last,
                                           double width) {
  MayFail();
  Record("SetColumnWidth " + first + " " + last + " " + FormatShortest(width));
}

void MemorySpreadsheetLink::SetRangeFontSize(const std::string& first, const std::string& last,
                                             double size) {
  MayFail();
  Record("SetRangeFontSize " + first + " " + last + " " + FormatShortest(size));
}

void MemorySpreadsheetLink::ProtectSheet() {
  MayFail();
  Record("ProtectSheet");
}

void MemorySpreadsheetLink::ProtectSheetNoRowInsert() {
  MayFail();
  Record("ProtectSheetNoRowInsert");
}

void MemorySpreadsheetLink::BorderAroundCell(int row, int col, const std::string& weight) {
  MayFail();
  Record("BorderAroundCell " + CellName(row, col) + " " + weight);
}

void MemorySpreadsheetLink::BorderAroundRange(const std::string& first, const std::string& last,
                                              const std::string& weight) {
  MayFail();
  Record("BorderAroundRange " + first + " " + last + " " + weight);
}

std::string MemorySpreadsheetLink::GetSheetName() {
  if (sheetNames.empty()) return std::string();
  // Without separate sheets, or with a selected number outside the list, the first name is the
  // answer.
  if (cellsPerSheet && activeSheet >= 1 && activeSheet <= static_cast<int>(sheetNames.size()))
    return sheetNames[static_cast<std::size_t>(activeSheet - 1)];
  return sheetNames.front();
}

}  // namespace quorv
