/*
 * Fills a column from its first data row, shields key columns from edits, and swaps undo histories
 * so that the grid holds the one of the current key.
 */
#include "grids/grid_tools.h"

namespace quorv {

void CopyFirstRowDown(InputGrid& grid, std::int32_t col) {
  if (!grid.IsDataCell(col, grid.FixedRows())) return;
  const std::string first = grid.Cell(col, grid.FixedRows());
  // One fill around the loop lets the grid report the whole column with a single change call.
  grid.BeginFill();
  for (std::int32_t r = grid.FixedRows() + 1; r < grid.RowCount(); ++r) grid.SetCell(col, r, first);
  grid.EndFill();
}

bool KeyColumns::Select(const InputGrid& grid, std::int32_t col, std::int32_t row) {
  if (!Contains(col) || !grid.IsDataCell(col, row)) return true;
  remembered_ = grid.Cell(col, row);
  return false;
}

void KeyColumns::Restore(InputGrid& grid, std::int32_t col, std::int32_t row) const {
  if (Contains(col) && grid.IsDataCell(col, row)) grid.SetCell(col, row, remembered_);
}

void GridHistorySet::SwitchTo(InputGrid& grid, Key key) {
  if (started_ && key == current_) return;
  // The first switch keeps nothing: current_ is then only its initial {0, 0}, which can also be a
  // real key, hence started_.
  if (started_) kept_[current_] = grid.Undo();
  started_ = true;
  current_ = key;
  auto at = kept_.find(key);
  grid.SetUndoHistory(at != kept_.end() ? at->second : UndoHistory(skipFirst_));
}

void GridHistorySet::Clear(InputGrid& grid) {
  kept_.clear();
  started_ = false;
  current_ = {0, 0};
  grid.SetUndoHistory(UndoHistory(skipFirst_));
}

}  // namespace quorv
