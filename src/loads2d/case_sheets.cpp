/*
 * Puts one frame around the spreadsheet reading and writing that each load window supplies as a
 * callback: a test of the link's state, the optional preparation, the wait cursor, and a message
 * when the callback throws. Export starts only with no spreadsheet open and leaves its own open on
 * success, while import and sheet selection need one that is already open.
 */
#include "loads2d/case_sheets.h"

#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {

bool ExportCaseSheets(SpreadsheetLink& link, UserInterface& ui, int caseCount,
                      int currentCase, const std::function<void()>& write,
                      const std::function<void()>& prepare) {
  if (link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4398, Text(4398));
    return false;
  }
  // Runs outside the try block, so an exception from it reaches the caller.
  if (prepare) prepare();
  bool ok = false;
  link.OpenSpreadsheetSheet(Text(1399), caseCount, ok, false, ui);
  if (!ok) return false;
  try {
    link.SpreadsheetCursorWait(ui);
    write();
    // Worksheets count from 1 and cases from 0: case 0 is on sheet 1.
    link.SelectWorksheet(currentCase + 1);
    link.SpreadsheetCursorNormal(ui);
    return true;
  } catch (...) {
    link.SpreadsheetCursorNormal(ui);
    ui.Show(MessageKind::Error, 4401, Text(4401));
    link.CloseSpreadsheet(ui);
    return false;
  }
}

void ImportCaseSheets(SpreadsheetLink& link, UserInterface& ui, const std::function<void()>& read,
                      const std::function<void()>& prepare) {
  if (!link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return;
  }
  if (prepare) prepare();
  link.SpreadsheetCursorWait(ui);
  try {
    read();
  } catch (...) {
    link.SpreadsheetCursorNormal(ui);
    ui.Show(MessageKind::Error, 4400, Text(4400));
  }
}

void SelectCaseSheet(SpreadsheetLink& link, UserInterface& ui, int currentCase) {
  if (!link.IsSpreadsheetOpen()) return;
  try {
    link.SelectWorksheet(currentCase + 1);
  } catch (...) {
    ui.Show(MessageKind::Error, 4400, Text(4400));
  }
}

}  // namespace quorv
