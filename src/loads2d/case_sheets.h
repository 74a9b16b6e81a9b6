// The frame of the spreadsheet exchange of the 2D and 3D load windows that
// keep one worksheet per base case: the guards, the wait cursor and the
// messages around what each window writes and reads itself, and the
// worksheet that follows the shown case.
#pragma once

#include <functional>

namespace quorv {

class SpreadsheetLink;
class UserInterface;

// The copy to the spreadsheet: refused (4398) while one is open; otherwise
// `prepare` (when given), a sheet per base case ("Case"), then `write` under
// the wait cursor and worksheet `currentCase` + 1 selected. A failure shows
// 4401 and closes the spreadsheet. True when the copy was made.
bool ExportCaseSheets(SpreadsheetLink& link, UserInterface& ui, int caseCount,
                      int currentCase, const std::function<void()>& write,
                      const std::function<void()>& prepare = {});
// The paste from the spreadsheet: refused (4392, 4393) while none is open;
// otherwise `prepare` (when given), then `read` under the wait cursor, and
// 4400 when it fails.
void ImportCaseSheets(SpreadsheetLink& link, UserInterface& ui, const std::function<void()>& read,
                      const std::function<void()>& prepare = {});
// After a case switch: the case's worksheet, when a spreadsheet is open
// (4400 when it cannot be selected).
void SelectCaseSheet(SpreadsheetLink& link, UserInterface& ui, int currentCase);

}  // namespace quorv
