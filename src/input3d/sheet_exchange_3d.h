// The spreadsheet copy and paste of the spring-node and foundation grids of
// a 3D job, through the program's SpreadsheetLink: row 1 the headers, then
// one row per spring row, column A its node or beam number and the next
// columns its values. A paste reads every cell into a temporary first and
// changes the job only when all were read.
#pragma once

#include "jobfile/spreadsheet_link.h"

namespace quorv {

class UserInterface;
struct Job;

// Copy: warning 4398 while a sheet is open; nothing when none can be
// opened; error 4401 (and the sheet closed) when the link fails. True when
// the sheet was written.
bool CopySpringNodesToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job);
bool CopyFoundationBeamsToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job);
// Paste: without an open sheet warning 4392 + 4393; a text or empty cell, or
// a failing link, error 4400 and no change. True when the job took the rows
// (the caller refreshes and shows 4391).
bool PasteSpringNodesFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job);
bool PasteFoundationBeamsFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job);

}  // namespace quorv
