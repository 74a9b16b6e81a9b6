// Tools of the 3D grid windows that work on an InputGrid alone: the
// "Equal" copy down a column, the read-only node-number columns of the beam
// grids, and one undo history per load case (and page) for the grids that
// show one case at a time.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "grids/input_grid.h"

namespace quorv {

// "Equal": the text of `col` in the first data row goes into every other
// data row of that column (no undo entry). The caller then writes the
// column back into the model.
void CopyFirstRowDown(InputGrid& grid, std::int32_t col);

// The node-number columns (node I, node J) of a beam grid: shown but never
// edited. Selecting one of their data cells is refused and remembers its
// text; a text that reaches such a cell anyway is put back.
class KeyColumns {
 public:
  explicit KeyColumns(std::set<std::int32_t> columns = {}) : columns_(std::move(columns)) {}
  bool Contains(std::int32_t col) const { return columns_.count(col) != 0; }
  // The grid's SelectCell: false (refused) on a key cell of a data row.
  bool Select(const InputGrid& grid, std::int32_t col, std::int32_t row);
  // The grid's SetEditText on a key cell: the remembered text goes back.
  void Restore(InputGrid& grid, std::int32_t col, std::int32_t row) const;
  const std::string& Remembered() const { return remembered_; }

 private:
  std::set<std::int32_t> columns_;
  std::string remembered_;
};

// One undo history per key (base load case, page), each with its own Top,
// Size and writing flag. A grid that shows one case at a time swaps its
// history on every case or page switch, so that Undo never writes an edit
// of one case into the grid of another.
class GridHistorySet {
 public:
  using Key = std::pair<std::int32_t, std::int32_t>;  // (case index, page)
  explicit GridHistorySet(bool skipFirstOpening = false) : skipFirst_(skipFirstOpening) {}

  // The grid's present history is kept under the current key and the one of
  // `key` (empty when new) goes into the grid.
  void SwitchTo(InputGrid& grid, Key key);
  Key Current() const { return current_; }
  bool Started() const { return started_; }
  // Forgets every history (window opening and closing); the grid gets an empty one.
  void Clear(InputGrid& grid);

 private:
  bool skipFirst_;
  bool started_ = false;
  Key current_{0, 0};
  std::map<Key, UndoHistory> kept_;
};

}  // namespace quorv
