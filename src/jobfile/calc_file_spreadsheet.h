// The program's spreadsheet back end: file exchange with LibreOffice Calc.
// There is no live link. A copy fills a workbook in memory; once the event
// that filled it has returned, the workbook is written as one flat
// OpenDocument spreadsheet into the program's cache folder and the office
// program is started on it as a process of ours (an argument list, never a
// shell). Calc's lock file beside the file means "open"; a paste reads the
// file the user saved in Calc. Keeping the spreadsheet's window on top has
// no counterpart here. An office process the program did not start is never
// ended.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jobfile/calc_workbook.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv {

// Own texts of the link.
inline constexpr int TextSheetNotSaved = 9451;

// The office program as the link sees it; tests replace it.
class OfficeProgram {
 public:
  virtual ~OfficeProgram() = default;
  // The program's absolute path, "" when none is installed.
  virtual std::string Find() = 0;
  // Starts it; false when it could not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // The process of the last Start still runs.
  virtual bool Running() = 0;
  // Ends the process of the last Start.
  virtual void Terminate() = 0;
};

// "soffice", then "libreoffice", on the search path; started with QProcess.
std::unique_ptr<OfficeProgram> SystemOfficeProgram();

// Calc's lock file of `fileName`: ".~lock." + name + "#" beside it.
std::string CalcLockFileName(const std::string& fileName);

class CalcFileSpreadsheet : public SpreadsheetLink {
 public:
  // folder: where the workbook files are written (created when missing).
  CalcFileSpreadsheet(std::unique_ptr<OfficeProgram> office, std::string folder);
  ~CalcFileSpreadsheet() override;

  // The operations of SpreadsheetLink in its order, alike on purpose with
  // the in-memory link's: two back ends of one interface.
  void OpenSpreadsheetSheet(const std::string& baseName, int count, bool& ok, bool perDirection,
                            UserInterface& ui) override;
  void CloseSpreadsheet(UserInterface& ui) override;
  bool ConfirmCloseSpreadsheet(UserInterface& ui) override;
  bool IsSpreadsheetOpen() override;
  void SpreadsheetCursorWait(UserInterface& ui) override { ui.SetWaitCursor(true); }
  void SpreadsheetCursorNormal(UserInterface& ui) override { ui.SetWaitCursor(false); }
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
  // Borders and the protection forms of the other spreadsheet program have
  // no counterpart in the exchange: SetRangeLocked protects the sheet.
  void ProtectSheet() override {}
  void ProtectSheetNoRowInsert() override {}
  void BorderAroundCell(int, int, const std::string&) override {}
  void BorderAroundRange(const std::string&, const std::string&, const std::string&) override {}
  std::string GetSheetName() override;
  bool IsExcelVersion14() override { return false; }

  // Writes the workbook and starts the office program on it; called by
  // itself once the copy's event has returned, by tests directly. A start
  // that fails gives 4401 and closes the link.
  void Publish();

  // The workbook file of the open link ("" when none).
  const std::string& FileName() const { return fileName_; }
  // The workbook while it is being filled (tests).
  const CalcWorkbook* Workbook() const { return book_ ? &*book_ : nullptr; }
  // Removes workbook files an earlier run left without a lock file.
  void RemoveLeftFiles();

 private:
  CalcSheet& Filling();
  const FodsSheet& Saved();

  std::unique_ptr<OfficeProgram> office_;
  std::string folder_;
  std::string program_;
  UserInterface* ui_ = nullptr;
  std::optional<CalcWorkbook> book_;
  int active_ = 0;
  bool published_ = false;
  bool publishPending_ = false;
  bool started_ = false;
  std::string fileName_;
  std::string writtenBytes_;
  std::optional<FodsSheet> saved_;
  std::shared_ptr<bool> alive_;
};

}  // namespace quorv
