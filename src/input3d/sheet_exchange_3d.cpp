#include "input3d/sheet_exchange_3d.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "input3d/foundation_beams_3d.h"
#include "input3d/spring_nodes_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

struct SheetRows {
  std::vector<int> headers;            // text numbers of A1, B1, ...
  int rangeRows = 0;                   // the formatted range runs to row rangeRows + 1
  double valueWidth = 12.0;            // width of columns B ..
  std::vector<std::vector<double>> rows;  // column A first
};

std::string Last(int col, int row) { return CellName(row, col); }

bool CopyRows(SpreadsheetLink& link, UserInterface& ui, const SheetRows& s) {
  if (link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4398, Text(4398));
    return false;
  }
  bool ok = false;
  link.OpenSpreadsheetSheet(Text(1399), 1, ok, false, ui);
  if (!ok) return false;
  const int cols = static_cast<int>(s.headers.size());
  const int lastRow = std::max(s.rangeRows, 1) + 1;
  try {
    link.SpreadsheetCursorWait(ui);
    link.SetRangeNumberFormat("B2", Last(cols, lastRow), "###0.000");
    link.FreezePanesAtCell("A2");
    for (int c = 1; c <= cols; ++c)
      link.SetCellValue(1, c, Text(s.headers[static_cast<std::size_t>(c - 1)]));
    for (std::size_t r = 0; r < s.rows.size(); ++r)
      for (int c = 1; c <= cols; ++c)
        link.SetCellValue(static_cast<int>(r) + 2, c, s.rows[r][static_cast<std::size_t>(c - 1)]);
    link.SetRangeColor("A1", Last(cols, 1), {255, 150, 150});
    link.SetRangeColor("A2", Last(cols, lastRow), {210, 255, 210});
    link.SetRangeLocked("A1", Last(cols, 1), true);
    link.SetRangeLocked("A2", Last(cols, lastRow), false);
    link.SetColumnWidth("A1", Last(cols, lastRow), 9.0);
    link.SetColumnWidth("B1", Last(cols, lastRow), s.valueWidth);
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

// Every data row, column A to `cols`; false after error 4400.
bool PasteRows(SpreadsheetLink& link, UserInterface& ui, int cols,
               std::vector<std::vector<double>>& rows) {
  if (!link.IsSpreadsheetOpen()) {
    ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return false;
  }
  bool ok = true;
  link.SpreadsheetCursorWait(ui);
  try {
    const int count = std::max(link.LastFilledRow("A65535", 1), 0);
    rows.assign(static_cast<std::size_t>(count), std::vector<double>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < count; ++r)
      for (int c = 0; c < cols; ++c) {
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

std::int32_t WholeNumber(double v) {
  const double t = std::trunc(v);
  return t < -2147483648.0 || t > 2147483647.0 ? 0 : static_cast<std::int32_t>(t);
}

}  // namespace

bool CopySpringNodesToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job) {
  SheetRows s{{1303, 370, 371, 372, 3891, 3892, 3893}, job.NodeCount, 12.0, {}};
  for (std::int32_t r = 1; r <= job.SpringNodeCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (i >= job.SpringNodes.Nodes.size() || i >= job.SpringNodes.Constants.size()) break;
    std::vector<double> row{static_cast<double>(job.SpringNodes.Nodes[i])};
    for (int k = 1; k <= 6; ++k) row.push_back(job.SpringNodes.Constants[i][static_cast<std::size_t>(k)]);
    s.rows.push_back(std::move(row));
  }
  return CopyRows(link, ui, s);
}

bool CopyFoundationBeamsToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job) {
  SheetRows s{{2292, 3038, 3039}, job.BeamCount, 18.0, {}};
  for (std::int32_t p = 1; p <= job.SpringBeamCount; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    if (i >= job.SpringBeams.Beams.size() || i >= job.SpringBeams.Moduli.size()) break;
    s.rows.push_back({static_cast<double>(job.SpringBeams.Beams[i]), job.SpringBeams.Moduli[i][1],
                      job.SpringBeams.Moduli[i][2]});
  }
  return CopyRows(link, ui, s);
}

bool PasteSpringNodesFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job) {
  std::vector<std::vector<double>> rows;
  if (!PasteRows(link, ui, 7, rows)) return false;
  job.SpringNodeCount = static_cast<std::int32_t>(rows.size());
  SizeSpringNodes(job);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    job.SpringNodes.Nodes[r + 1] = WholeNumber(rows[r][0]);
    for (std::size_t k = 1; k <= 6; ++k) job.SpringNodes.Constants[r + 1][k] = rows[r][k];
  }
  return true;
}

bool PasteFoundationBeamsFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job) {
  std::vector<std::vector<double>> rows;
  if (!PasteRows(link, ui, 3, rows)) return false;
  job.SpringBeamCount = static_cast<std::int32_t>(rows.size());
  SizeFoundation(job);
  for (std::size_t p = 0; p < rows.size(); ++p) {
    job.SpringBeams.Beams[p] = WholeNumber(rows[p][0]);
    job.SpringBeams.Moduli[p][1] = rows[p][1];
    job.SpringBeams.Moduli[p][2] = rows[p][2];
  }
  return true;
}

}  // namespace quorv
