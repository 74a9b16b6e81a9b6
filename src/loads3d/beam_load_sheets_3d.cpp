// The spreadsheet exchange of the 3D distributed-load and arbitrary-load
// windows: every base case (the arbitrary loads per direction X, Y and Z)
// on a worksheet of its own, and back. A paste reads every sheet into a
// copy of the loads first and writes the job only when all were read. The
// shear-centre distances are not exchanged; a paste records nothing in the
// edit history and does not repaint the 3D window.
#include <cmath>
#include <string>
#include <vector>

#include "jobfile/spreadsheet_link.h"
#include "loads3d/arbitrary_loads_window_3d.h"
#include "loads3d/cell_text_3d.h"
#include "loads3d/distributed_loads_window_3d.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

constexpr SpreadsheetColor kLoadSheetNumber3D{210, 210, 255};
constexpr SpreadsheetColor kLoadSheetNode3D{210, 180, 255};
constexpr SpreadsheetColor kLoadSheetValue3D{210, 255, 210};
constexpr SpreadsheetColor kLoadSheetHeader3D{150, 150, 255};

std::string LoadSheetColumn3D(int col) {
  // Asking for row 1 leaves exactly one digit to cut off: column 22 gives "V1" and then "V". A row
  // of two digits would leave a digit behind.
  const std::string a1 = CellName(1, col);
  return a1.substr(0, a1.size() - 1);
}

std::string LoadSheetCell3D(int col, int row) { return LoadSheetColumn3D(col) + std::to_string(row); }

// A load cell: empty is 0; a text or a value that is no finite number fails the paste.
double LoadSheetNumber3D(SpreadsheetLink& link, int row, int col) {
  // A number is taken as it is, blank text and a cell holding neither number nor text count as 0,
  // and other text throws. The exception ends the whole paste, not just this cell.
  const SpreadsheetValue v = link.GetCellValue(row, col);
  if (const double* d = std::get_if<double>(&v)) {
    if (std::isfinite(*d)) return *d;
    throw SpreadsheetError{"not finite"};
  }
  if (const std::string* t = std::get_if<std::string>(&v)) {
    if (CellTrimmed(*t).empty()) return 0.0;
    throw SpreadsheetError{"not a number"};
  }
  return 0.0;
}

// A Global cell: its text trimmed, the first character in capitals
// compared with the first of the yes letter (2892); empty is local axes.
bool LoadSheetGlobal3D(SpreadsheetLink& link, int row, int col) {
  const SpreadsheetValue v = link.GetCellValue(row, col);
  const std::string* t = std::get_if<std::string>(&v);
  // A number in this cell is not text, so it also means local axes.
  if (t == nullptr) return false;
  const std::string text = CellUpper(CellTrimmed(*t));
  const std::string yes = CellUpper(CellTrimmed(Text(2892)));
  // Both strings are tested for being empty before their first characters are read. The two blanks
  // that the distributed-load export puts before the letter are gone by now through the trimming.
  return !text.empty() && !yes.empty() && text[0] == yes[0];
}

// Colours, locks and borders of a worksheet whose row 1 runs over
// `lastCol` columns and whose data end in row `lastRow`.
void LoadSheetFrame3D(SpreadsheetLink& link, int lastCol, int lastRow) {
  link.SetRangeColor("A1", LoadSheetCell3D(lastCol, 1), kLoadSheetHeader3D);
  link.SetRangeLocked("A1", LoadSheetCell3D(lastCol, 1), true);
  for (int c = 1; c <= lastCol; ++c) link.BorderAroundCell(1, c, "Thin");
  for (int r = 2; r <= lastRow; ++r)
    for (int c = 1; c <= lastCol; ++c) link.BorderAroundCell(r, c, "Hairline");
  // Protection comes last, after the colours, locks and borders are set; locked cells resist
  // editing only on a protected sheet. The callers therefore style their columns before they call
  // this function.
  link.ProtectSheet();
}

// The column range of one column from row 1 (or 2) to the last row.
void LoadSheetColumnStyle3D(SpreadsheetLink& link, int col, int lastRow, SpreadsheetColor colour,
                            bool locked, double width) {
  // Colour and lock start at row 2 because LoadSheetFrame3D handles the header row. A width of 0
  // leaves the column width alone.
  link.SetRangeColor(LoadSheetCell3D(col, 2), LoadSheetCell3D(col, lastRow), colour);
  link.SetRangeLocked(LoadSheetCell3D(col, 2), LoadSheetCell3D(col, lastRow), locked);
  if (width > 0.0) link.SetColumnWidth(LoadSheetCell3D(col, 1), LoadSheetCell3D(col, lastRow), width);
}

}  // namespace

// ---- The distributed loads ---------------------------------------------------------------

void DistributedLoadsWindow3D::NaarExcelClick() {
  SpreadsheetLink& s = links_.sheet;
  if (s.IsSpreadsheetOpen()) {
    links_.ui.Show(MessageKind::Warning, 4398, Text(4398));
    return;
  }
  // The sheet holds the grid as it is shown.
  GridToDistributedLoads();
  bool ok = false;
  s.OpenSpreadsheetSheet(Text(1399), job_.BaseCaseCount, ok, false, links_.ui);
  if (!ok) return;
  // The last data row: beam b stands in row b + 1 below the header, so 12 beams end in row 13.
  const int n = job_.BeamCount + 1;
  try {
    s.SpreadsheetCursorWait(links_.ui);
    for (int k = 1; k <= job_.BaseCaseCount; ++k) {
      s.SelectWorksheet(k);
      // Covers columns 3-5 and 7-9, the loads at the two ends; column 6 between them holds the
      // second node number.
      for (const int c : {3, 7}) s.SetRangeNumberFormat(LoadSheetCell3D(c, 2), LoadSheetCell3D(c + 2, n), "###0.000");
      s.FreezePanesAtCell("A2");
      for (int b = 1; b <= job_.BeamCount; ++b) {
        const std::array<NodeNumber, 2> nodes = job_.BeamNodes[PlainIndex(b - 1)];
        const int r = b + 1;
        s.SetCellValue(r, 1, SpreadsheetValue(double(b)));
        s.SetCellValue(r, 2, SpreadsheetValue(double(nodes[0])));
        s.SetCellValue(r, 6, SpreadsheetValue(double(nodes[1])));
        // Direction d goes to column 3 + d for the first end and 7 + d for the second, so Y (d =
        // 1) fills columns 4 and 8. VanExcelClick reads the same columns, so a change of layout
        // must be made in both.
        for (int d = 0; d < 3; ++d) {
          const TVerdeeldeStaafBel3D::Pair& p = Load(k - 1, b, d);
          s.SetCellValue(r, 3 + d, SpreadsheetValue(p[0]));
          s.SetCellValue(r, 7 + d, SpreadsheetValue(p[1]));
        }
        const bool global = job_.DistLoads3D.Global[PlainIndex(k - 1)][PlainIndex(b - 1)];
        s.SetCellValue(r, 10, SpreadsheetValue(global ? "  " + Text(2892) : std::string("  N")));
      }
      const int heads[] = {347, 864, 3577, 3578, 3579, 865, 3580, 3581, 3582, 484};
      for (int c = 1; c <= 10; ++c) s.SetCellValue(1, c, SpreadsheetValue(Text(heads[c - 1])));
      LoadSheetColumnStyle3D(s, 1, n, kLoadSheetNumber3D, true, 9);
      LoadSheetColumnStyle3D(s, 2, n, kLoadSheetNode3D, true, 7);
      LoadSheetColumnStyle3D(s, 6, n, kLoadSheetNode3D, true, 7);
      for (const int c : {3, 4, 5, 7, 8, 9}) LoadSheetColumnStyle3D(s, c, n, kLoadSheetValue3D, false, 11);
      LoadSheetColumnStyle3D(s, 10, n, kLoadSheetValue3D, false, 7);
      LoadSheetFrame3D(s, 10, n);
      pasteEnabled_ = true;
    }
    // Worksheets count from 1, CurrentCase() from 0.
    s.SelectWorksheet(CurrentCase() + 1);
    s.SpreadsheetCursorNormal(links_.ui);
  } catch (const SpreadsheetError& e) {
    // The cursor is restored before a message appears, and 4401 is left out when the link has
    // already reported the error itself.
    s.SpreadsheetCursorNormal(links_.ui);
    if (!e.shownByLink) links_.ui.Show(MessageKind::Error, 4401, Text(4401));
    s.CloseSpreadsheet(links_.ui);
  }
}

void DistributedLoadsWindow3D::VanExcelClick() {
  SpreadsheetLink& s = links_.sheet;
  if (!s.IsSpreadsheetOpen()) {
    links_.ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return;
  }
  s.SpreadsheetCursorWait(links_.ui);
  try {
    SizeLoads();
    // A full copy, so what the sheets do not hold keeps its value when the copy replaces the job's
    // loads. It is taken after SizeLoads because the loops below index it by case and beam without
    // checks.
    TVerdeeldeStaafBel3D read = job_.DistLoads3D;
    for (int k = 1; k <= job_.BaseCaseCount; ++k) {
      s.SelectWorksheet(k);
      const std::size_t c = PlainIndex(k - 1);
      for (int b = 1; b <= job_.BeamCount; ++b) {
        const std::size_t i = PlainIndex(b - 1);
        const int r = b + 1;
        for (auto* field : {&read.LoadX, &read.LoadY, &read.LoadZ}) {
          // The address of the field tells the direction, which selects the columns: LoadZ gives d
          // = 2 and reads columns 5 and 9.
          const int d = field == &read.LoadX ? 0 : field == &read.LoadY ? 1 : 2;
          (*field)[c][i] = {LoadSheetNumber3D(s, r, 3 + d), LoadSheetNumber3D(s, r, 7 + d)};
        }
        read.Global[c][i] = LoadSheetGlobal3D(s, r, 10);
      }
    }
    // Reached only when no cell has thrown, so a bad cell on the last sheet leaves the job's loads
    // untouched.
    job_.DistLoads3D = std::move(read);
    s.SelectWorksheet(CurrentCase() + 1);
    // The flag is up while the rows are rewritten; the catch branch lowers it too, so that a
    // SpreadsheetError cannot leave it set.
    refilling_ = true;
    for (int b = 1; b <= job_.BeamCount; ++b) ShowBeamRow(CurrentCase(), b);
    refilling_ = false;
    UpdateAxesStates();
  } catch (const SpreadsheetError& e) {
    refilling_ = false;
    s.SpreadsheetCursorNormal(links_.ui);
    if (!e.shownByLink) links_.ui.Show(MessageKind::Error, 4400, Text(4400));
    return;
  }
  links_.ui.Show(MessageKind::Information, 4391, Text(4391));
  s.SpreadsheetCursorNormal(links_.ui);
}

// ---- The arbitrary loads -----------------------------------------------------------------

void ArbitraryLoadsWindow3D::NaarExcelClick() {
  SpreadsheetLink& s = links_.sheet;
  if (s.IsSpreadsheetOpen()) {
    links_.ui.Show(MessageKind::Warning, 4398, Text(4398));
    return;
  }
  // The cells below are filled from the job, not from the grid, so what was typed on the shown
  // page must be stored first.
  StoreActivePage();
  bool ok = false;
  s.OpenSpreadsheetSheet(Text(1399), job_.BaseCaseCount, ok, true, links_.ui);
  if (!ok) return;
  const int n = job_.BeamCount + 1;
  try {
    s.SpreadsheetCursorWait(links_.ui);
    for (int k = 1; k <= job_.BaseCaseCount; ++k) {
      for (int d = 0; d < 3; ++d) {
        // Three sheets per case, in the order X, Y, Z: case 2 in direction Z is sheet 3 * 1 + 2 +
        // 1 = 6.
        s.SelectWorksheet(3 * (k - 1) + d + 1);
        s.SetRangeNumberFormat("C2", LoadSheetCell3D(22, n), "###0.000");
        s.FreezePanesAtCell("A2");
        for (int b = 1; b <= job_.BeamCount; ++b) {
          // Load takes case, direction and beam here; the distributed window's Load takes the beam
          // before the direction. The beam counts from 1, the other two from 0.
          const WilStaafBelTypN3D& l = Load(k - 1, d, b);
          const int r = b + 1;
          s.SetCellValue(r, 1, SpreadsheetValue(double(b)));
          // The paste recognises global axes by the first letter of text 2892, so text 3001 has to
          // begin with that letter for the flag to survive the round trip.
          s.SetCellValue(r, 2, SpreadsheetValue(Text(l.Global ? 3001 : 3002)));
          // X-coordinates and values alternate in Points: entry 9, the value of point 5, goes to
          // column 12, where the header loop writes heading 2 * 5 + 2.
          for (int e = 0; e < 20; ++e) s.SetCellValue(r, 3 + e, SpreadsheetValue(l.Points[PlainIndex(e)]));
        }
        s.SetCellValue(1, 1, SpreadsheetValue(Text(2292)));
        s.SetCellValue(1, 2, SpreadsheetValue(Text(484)));
        for (int p = 1; p <= 10; ++p) {
          s.SetCellValue(1, 2 * p + 1, SpreadsheetValue("X-Coord. " + std::to_string(p)));
          s.SetCellValue(1, 2 * p + 2, SpreadsheetValue(Text(3000) + std::to_string(p)));
        }
        LoadSheetColumnStyle3D(s, 1, n, kLoadSheetNumber3D, true, 0);
        LoadSheetColumnStyle3D(s, 2, n, kLoadSheetValue3D, false, 7);
        s.SetRangeColor("C2", LoadSheetCell3D(22, n), kLoadSheetValue3D);
        s.SetRangeLocked("C2", LoadSheetCell3D(22, n), false);
        s.SetColumnWidth("C1", LoadSheetCell3D(22, n), 11);
        LoadSheetFrame3D(s, 22, n);
        pasteEnabled_ = true;
      }
    }
    // Uses the sheet formula from above, with the 0-based case and the page as direction.
    s.SelectWorksheet(3 * CurrentCase() + page_ + 1);
    s.SpreadsheetCursorNormal(links_.ui);
  } catch (const SpreadsheetError& e) {
    s.SpreadsheetCursorNormal(links_.ui);
    if (!e.shownByLink) links_.ui.Show(MessageKind::Error, 4401, Text(4401));
    s.CloseSpreadsheet(links_.ui);
  }
}

void ArbitraryLoadsWindow3D::VanExcelClick() {
  SpreadsheetLink& s = links_.sheet;
  if (!s.IsSpreadsheetOpen()) {
    links_.ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return;
  }
  s.SpreadsheetCursorWait(links_.ui);
  try {
    SizeLoads();
    TWilBel3D read = job_.ArbitraryLoads3D;
    for (int k = 1; k <= job_.BaseCaseCount; ++k) {
      for (int d = 0; d < 3; ++d) {
        s.SelectWorksheet(3 * (k - 1) + d + 1);
        auto& loads = read[PlainIndex(k - 1)].Directions[PlainIndex(d)];
        for (int b = 1; b <= job_.BeamCount; ++b) {
          WilStaafBelTypN3D& l = loads[PlainIndex(b - 1)];
          const int r = b + 1;
          l.Global = LoadSheetGlobal3D(s, r, 2);
          // X-coordinates are taken over without a check of their order or range; the paste
          // refuses only cells that are not finite numbers. The column offset must match the one
          // in NaarExcelClick.
          for (int e = 0; e < 20; ++e) l.Points[PlainIndex(e)] = LoadSheetNumber3D(s, r, 3 + e);
        }
      }
    }
    job_.ArbitraryLoads3D = std::move(read);
    s.SelectWorksheet(3 * CurrentCase() + page_ + 1);
    refilling_ = true;
    // Each direction has its own grid, so the three pages are rewritten for the current case, not
    // just the active one.
    for (int p = 0; p < 3; ++p)
      for (int b = 1; b <= job_.BeamCount; ++b) ShowBeamRow(p, b);
    refilling_ = false;
    // Follows the refill because the pasted Global flags may have changed which axes the beams
    // use.
    ShowAllAxesButtons();
  } catch (const SpreadsheetError& e) {
    refilling_ = false;
    s.SpreadsheetCursorNormal(links_.ui);
    if (!e.shownByLink) links_.ui.Show(MessageKind::Error, 4400, Text(4400));
    // Unlike a failed export, a failed paste leaves the spreadsheet open, so a cell can be
    // corrected and the paste repeated.
    return;
  }
  links_.ui.Show(MessageKind::Information, 4391, Text(4391));
  s.SpreadsheetCursorNormal(links_.ui);
}

}  // namespace quorv
