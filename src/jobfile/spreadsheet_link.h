// The link to a spreadsheet program through which the input grids are copied
// out for editing and pasted back. One link serves the whole program
// (ProgramSpreadsheetLink()); the grids call the operations below, with cells
// by 1-based row and column and ranges by two cell names in A1 notation
// ("B2", "C65535"). Row 65535 is the bound the grids use for "down to the
// end of the column".
//
// A cell write stores a number or a literal text, never a formula; a cell
// read gives a number, a text or nothing, so that a pasted formula or text
// is seen as what it is. MemorySpreadsheetLink holds its cells in memory
// and records every call, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/user_interface.h"

namespace quorv {

// What a cell holds: nothing, a number or a text.
using SpreadsheetValue = std::variant<std::monostate, double, std::string>;

struct SpreadsheetColor {
  int Red = 0, Green = 0, Blue = 0;
  bool operator==(const SpreadsheetColor&) const = default;
};

class SpreadsheetLink {
 public:
  virtual ~SpreadsheetLink() = default;

  // Opens a new workbook with `count` sheets named after `baseName` (per
  // direction: three per count); closes an open one first. ok is false when
  // no spreadsheet could be opened (the link has then told the user).
  virtual void OpenSpreadsheetSheet(const std::string& baseName, int count, bool& ok,
                                    bool perDirection, UserInterface& ui) = 0;
  // Closes the workbook without saving.
  virtual void CloseSpreadsheet(UserInterface& ui) = 0;
  // While open: question 4397 (Yes/No), true on Yes; true when not open.
  virtual bool ConfirmCloseSpreadsheet(UserInterface& ui) = 0;
  // True while the user has not closed the spreadsheet.
  virtual bool IsSpreadsheetOpen() = 0;
  virtual void SpreadsheetCursorWait(UserInterface& ui) = 0;
  virtual void SpreadsheetCursorNormal(UserInterface& ui) = 0;
  virtual void SelectWorksheet(int sheet) = 0;

  // The operations below throw SpreadsheetError when the spreadsheet does
  // not answer (the callers catch it and report their message).
  virtual void SetCellValue(int row, int col, const SpreadsheetValue& value) = 0;
  virtual SpreadsheetValue GetCellValue(int row, int col) = 0;
  // The row of the last filled cell above `cell` in its column, minus `offset`.
  virtual int LastFilledRow(const std::string& cell, int offset) = 0;
  virtual void SetRangeNumberFormat(const std::string& first, const std::string& last,
                                    const std::string& format) = 0;
  virtual void FreezePanesAtCell(const std::string& cell) = 0;
  virtual void SetRangeColor(const std::string& first, const std::string& last,
                             SpreadsheetColor color) = 0;
  virtual void SetRangeLocked(const std::string& first, const std::string& last, bool locked) = 0;
  virtual void SetColumnWidth(const std::string& first, const std::string& last, double width) = 0;
  virtual void SetRangeFontSize(const std::string& first, const std::string& last, double size) = 0;
  // Protects the sheet; formatting of cells and columns, inserting and
  // deleting rows stay allowed (the second form: no inserting).
  virtual void ProtectSheet() = 0;
  virtual void ProtectSheetNoRowInsert() = 0;
  // weight "Hairline" or anything else for thin.
  virtual void BorderAroundCell(int row, int col, const std::string& weight) = 0;
  virtual void BorderAroundRange(const std::string& first, const std::string& last,
                                 const std::string& weight) = 0;
  virtual std::string GetSheetName() = 0;
  // Whether the spreadsheet program draws the block borders of the newer
  // versions; the Calc exchange does not.
  virtual bool IsExcelVersion14() { return false; }
};

struct SpreadsheetError {
  std::string what;
  // The link has told the user already (its own message): the caller adds none.
  bool shownByLink = false;
};

// The link of the program. No spreadsheet back end is part of this version:
// opening shows warning 4407 and answers ok false, the answer when no
// spreadsheet program can be opened; the link never counts as open.
SpreadsheetLink& ProgramSpreadsheetLink();

// "A1" for row 1, column 1; columns past Z take two letters.
std::string CellName(int row, int col);

// A link that keeps its cells in memory and records every call as a line
// ("SetRangeColor B2 C65535 210,255,210"), for tests. The user "closes" it
// with CloseByUser; FailNextCalls makes the next cell operations throw.
class MemorySpreadsheetLink : public SpreadsheetLink {
 public:
  void OpenSpreadsheetSheet(const std::string& baseName, int count, bool& ok, bool perDirection,
                            UserInterface& ui) override;
  void CloseSpreadsheet(UserInterface& ui) override;
  bool ConfirmCloseSpreadsheet(UserInterface& ui) override;
  bool IsSpreadsheetOpen() override { return open; }
  void SpreadsheetCursorWait(UserInterface& ui) override;
  void SpreadsheetCursorNormal(UserInterface& ui) override;
  void SelectWorksheet(int sheet) override;
  void SetCellValue(int row, int col, const SpreadsheetValue& value) override;
  SpreadsheetValue GetCellValue(int row, int col) override;
  int LastFilledRow(const std::string& cell, int offset) override;
  void SetRangeNumberFormat(const std::string& first, const std::string& last,
                            const std::string& format) override;
  void FreezePanesAtCell(const std::string& cell) override;
  void SetRangeColor(const std::string& first, const std::string& last,
                     SpreadsheetColor color) override;
  void SetRangeLocked(const std::string& first, const std::string& last, bool locked) override;
  void SetColumnWidth(const std::string& first, const std::string& last, double width) override;
  void SetRangeFontSize(const std::string& first, const std::string& last, double size) override;
  void ProtectSheet() override;
  void ProtectSheetNoRowInsert() override;
  void BorderAroundCell(int row, int col, const std::string& weight) override;
  void BorderAroundRange(const std::string& first, const std::string& last,
                         const std::string& weight) override;
  std::string GetSheetName() override;
  bool IsExcelVersion14() override { return excelVersion14; }

  void CloseByUser() { open = false; }
  // The calls recorded since `from`, as lines.
  std::vector<std::string> calls;
  std::map<std::pair<int, int>, SpreadsheetValue> cells;  // (row, col) of the active sheet
  std::vector<std::string> sheetNames;
  bool open = false;
  bool openFails = false;  // OpenSpreadsheetSheet answers ok false
  int failAfter = -1;      // the cell operations throw once this many more have run
  bool failShown = false;  // that failure counts as one the link has told the user of
  // Each worksheet keeps cells of its own: `cells` are the selected sheet's,
  // and GetSheetName names it. Off: one set of cells for every sheet.
  bool cellsPerSheet = false;
  int activeSheet = 1;
  std::map<int, std::map<std::pair<int, int>, SpreadsheetValue>> sheetCells;  // the others'
  // The cells of worksheet `sheet` (1-based), whether it is selected or not.
  std::map<std::pair<int, int>, SpreadsheetValue>& CellsOf(int sheet);
  int cursorDepth = 0;
  bool excelVersion14 = false;  // the answer of IsExcelVersion14

 private:
  void Record(std::string line);
  void MayFail();
};

}  // namespace quorv
