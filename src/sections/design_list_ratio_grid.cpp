/*
 * Shows the ratios WpWeY and WpWeZ of each 3D design-list entry in an editable grid and carries
 * edits back to the job. FormCreate writes the headings and fills the rows from the job. Typing
 * then reaches the job cell by cell through Typed, while Undo, Redo and FormClose read the whole
 * grid back through StoreAll. Entry e stands in grid row e + 1, below two heading rows.
 */
#include "sections/design_list_ratio_grid.h"

#include <algorithm>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace design_list_ratio_grid {

std::string_view TrimmedCell(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace design_list_ratio_grid

using namespace design_list_ratio_grid;

std::string RatioCellText(double x) { return FormatFixed(x, 6, 3); }

DesignListRatioGrid::DesignListRatioGrid(Job& job) : job_(job), grid_(3, 3, 1, 2) {
  grid_.SetColumnFilter(1, "0123456789.,-+eE");
  grid_.SetColumnFilter(2, "0123456789.,-+eE");
  // Every opening of the editor on a filled cell is recorded.
  grid_.SetUndoHistory(UndoHistory(false));
  grid_.onSetEditText = [this](int col, int row, const std::string& text) { Typed(col, row, text); };
}

void DesignListRatioGrid::FormCreate() {
  grid_.SetCell(0, 0, Text(352));
  grid_.SetCell(0, 1, Text(353));
  grid_.SetCell(1, 0, Text(354));
  grid_.SetCell(1, 1, Text(355));
  grid_.SetCell(2, 0, Text(354));
  grid_.SetCell(2, 1, Text(356));
  RefreshRatios();
  // Cleared after the fill, so that undo starts from the filled grid.
  grid_.Undo().Clear();
}

void DesignListRatioGrid::RefreshRatios() {
  TOntwerpOptie& d = job_.DesignOption;
  const int n = std::max(d.DesignListCount, 0);
  // Entries count from 1: a list of 5 needs 6 slots, and slot 0 holds no entry.
  d.DesignListProps3D.resize(static_cast<std::size_t>(n) + 1);
  grid_.BeginFill();
  // An empty list keeps one blank row under the headings; 5 entries give 7 rows.
  grid_.SetRowCount(n > 0 ? n + 2 : 3);
  if (n == 0)
    for (int c = 0; c < 3; ++c) grid_.SetCell(c, 2, "");
  for (int e = 1; e <= n; ++e) {
    TDesignListProps3D& p = d.DesignListProps3D[static_cast<std::size_t>(e)];
    // The floor of 1.0 changes the job too, not just the display: a stored 0.8 becomes 1.0 here.
    p.WpWeY = std::max(p.WpWeY, 1.0);
    p.WpWeZ = std::max(p.WpWeZ, 1.0);
    SetRow(e + 1, FormatInt(e, 4), RatioCellText(p.WpWeY), RatioCellText(p.WpWeZ));
  }
  grid_.EndFill();
}

void DesignListRatioGrid::Typed(int col, int row, const std::string& text) {
  if (row < 2 || (col != 1 && col != 2)) return;
  // Row 2 is entry 1. A ratio below 1.0 is stored as typed; FormClose or the next RefreshRatios
  // raises it.
  const auto e = static_cast<std::size_t>(row - 1);
  auto& props = job_.DesignOption.DesignListProps3D;
  if (e >= props.size()) return;
  double v = 0.0;
  if (!ParseReal(TrimmedCell(text), v)) return;  // the entry keeps its ratio
  (col == 1 ? props[e].WpWeY : props[e].WpWeZ) = v;
}

void DesignListRatioGrid::StoreAll(bool raise) {
  auto& props = job_.DesignOption.DesignListProps3D;
  // Slot 0 is not counted, and an empty vector gives -1, so the loop does not run.
  const int n = std::min<int>(job_.DesignOption.DesignListCount, static_cast<int>(props.size()) - 1);
  for (int e = 1; e <= n && e + 1 < grid_.RowCount(); ++e) {
    TDesignListProps3D& p = props[static_cast<std::size_t>(e)];
    for (int col : {1, 2}) {
      double v = 0.0;
      double& stored = col == 1 ? p.WpWeY : p.WpWeZ;
      if (ParseReal(TrimmedCell(grid_.Cell(col, e + 1)), v)) stored = v;
      if (raise) stored = std::max(stored, 1.0);
    }
  }
}

void DesignListRatioGrid::Undo() {
  grid_.Undo().Undo(grid_);
  // The history is applied to the grid, so the job's ratios are read back from its cells.
  StoreAll();
}

void DesignListRatioGrid::Redo() {
  grid_.Undo().Redo(grid_);
  StoreAll();
}

void DesignListRatioGrid::FormClose() {
  StoreAll(true);
  grid_.Undo().Clear();
}

std::array<double, 2> DesignListRatioGrid::Ratios(int row) const {
  // A heading row, a row past the end or an unreadable cell yields 1.0.
  std::array<double, 2> r{1.0, 1.0};
  if (row < 2 || row >= grid_.RowCount()) return r;
  for (int col : {1, 2}) {
    double v = 0.0;
    if (ParseReal(TrimmedCell(grid_.Cell(col, row)), v)) r[static_cast<std::size_t>(col - 1)] = v;
  }
  return r;
}

void DesignListRatioGrid::SetRow(int row, const std::string& number, const std::string& ratioY,
                                 const std::string& ratioZ) {
  if (row < 2) return;
  if (row >= grid_.RowCount()) grid_.SetRowCount(row + 1);
  grid_.SetCell(0, row, number);
  grid_.SetCell(1, row, ratioY);
  grid_.SetCell(2, row, ratioZ);
}

}  // namespace quorv
