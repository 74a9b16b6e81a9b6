/*
 * Holds the cell texts of an input grid and tells its window about changes through callbacks.
 * Writes by the program pass through SetCell and are reported cell by cell, or once as (-1, -1) at
 * the end of an outermost fill. Typing takes another way: opening the editor records the old text
 * for undo, and each edit is filtered, stored, added to that undo entry and passed to
 * onSetEditText without a change call. Undo and redo write back through SetCell under a flag that
 * keeps them from being recorded.
 */
#include "grids/input_grid.h"

#include <algorithm>

#include "model/cell_numbers.h"
#include "model/number_format.h"

namespace quorv {

// ---- UndoHistory ------------------------------------------------------------------

void UndoHistory::Clear() {
  entries_.clear();
  top_ = 0;
  size_ = 0;
  writing_ = false;
  editorSeen_ = false;
}

// An entry starts here with the old text and gets its new text in TextEdited. The first top_
// entries can be undone and those from there up to size_ redone. A new entry cuts off the redo
// part: after three entries and two undos top_ is 1, and the next recorded opening makes both
// counts 2.
void UndoHistory::EditorOpened(std::int32_t col, std::int32_t row, const std::string& text) {
  if (text.empty() || writing_ || (useEditorSeen_ && !editorSeen_)) {
    editorSeen_ = true;
    return;
  }
  editorSeen_ = true;
  ++top_;
  size_ = top_;
  entries_.resize(static_cast<std::size_t>(top_));
  entries_.back() = TUndoRedoStringGrid{col, row, text, {}, false};
}

void UndoHistory::TextEdited(std::int32_t col, std::int32_t row, const std::string& text) {
  if ((useEditorSeen_ && !editorSeen_) || writing_ || top_ == 0) return;
  TUndoRedoStringGrid& e = entries_[static_cast<std::size_t>(top_ - 1)];
  // The last entry belongs to another cell when the opened cell was empty and so got no entry; the
  // typed text must not land there.
  if (e.Col != col || e.Row != row) return;
  // Each further edit overwrites this text, so one opening of the editor is one undo step however
  // much is typed.
  e.TextAfter = text;
  e.HasTextAfter = true;
}

bool UndoHistory::Undo(InputGrid& grid) {
  if (top_ == 0) return false;
  --top_;
  const TUndoRedoStringGrid& e = entries_[static_cast<std::size_t>(top_)];
  // While this is set, an editor opening caused by the write records nothing; it would otherwise
  // resize entries_ while e still refers into it.
  writing_ = true;
  grid.SetCell(e.Col, e.Row, e.TextBefore);
  writing_ = false;
  return true;
}

bool UndoHistory::Redo(InputGrid& grid) {
  if (top_ >= size_) return false;
  const TUndoRedoStringGrid& e = entries_[static_cast<std::size_t>(top_)];
  // An entry whose cell was opened but not edited has no new text; it is stepped over and still
  // counts as a redo.
  if (e.HasTextAfter) {
    writing_ = true;
    grid.SetCell(e.Col, e.Row, e.TextAfter);
    writing_ = false;
  }
  ++top_;
  return true;
}

// ---- RowDragBuffer ----------------------------------------------------------------

void RowDragBuffer::Arm(const InputGrid& grid, std::int32_t row) {
  values_.clear();
  texts_.clear();
  for (std::int32_t c = grid.FixedCols(); c < grid.ColCount(); ++c) {
    if (kind_ == Kind::Values)
      values_.push_back(CellReal(grid.Cell(c, row)));
    else
      texts_.push_back(grid.Cell(c, row));
  }
  armed_ = true;
  locked_ = true;
}

void RowDragBuffer::DropOn(InputGrid& grid, std::int32_t row, int width, int decimals) {
  // A refused drop leaves locked_ as it was. After a good one the buffer stays armed, so the same
  // row can be dropped again.
  if (!armed_ || row < grid.FixedRows() || row >= grid.RowCount()) return;
  std::int32_t c = grid.FixedCols();
  // Values are formatted anew with the given width and decimals, while texts are copied as they
  // are.
  if (kind_ == Kind::Values)
    for (double v : values_) grid.SetCell(c++, row, GridReal(v, width, decimals));
  else
    for (const std::string& t : texts_) grid.SetCell(c++, row, t);
  locked_ = false;
}

// ---- InputGrid ----------------------------------------------------------------------

InputGrid::InputGrid(std::int32_t cols, std::int32_t rows, std::int32_t fixedCols,
                     std::int32_t fixedRows)
    : cols_(std::max(cols, 1)),
      rows_(std::max(rows, 1)),
      fixedCols_(fixedCols),
      fixedRows_(fixedRows),
      cells_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_)),
      filters_(static_cast<std::size_t>(cols_)),
      tabStops_(static_cast<std::size_t>(cols_), true),
      textColumns_(static_cast<std::size_t>(cols_), false) {}

void InputGrid::SetRowCount(std::int32_t rows) {
  rows = std::max(rows, 1);
  if (rows == rows_) return;
  rows_ = rows;
  // The cells lie row by row, so a resize leaves the remaining texts in place and new rows come in
  // empty.
  cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
  Changed(-1, -1);
}

void InputGrid::SetColCount(std::int32_t cols) {
  cols = std::max(cols, 1);
  if (cols == cols_) return;
  // A new width shifts each row after the first, so the texts must be moved: from 3 to 4 columns,
  // the first cell of row 1 goes from index 3 to 4. Columns beyond a smaller width are dropped.
  std::vector<std::string> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows_));
  for (std::int32_t r = 0; r < rows_; ++r)
    for (std::int32_t c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
            static_cast<std::size_t>(c)] = std::move(cells_[Index(c, r)]);
  cells_ = std::move(cells);
  cols_ = cols;
  filters_.resize(static_cast<std::size_t>(cols_));
  tabStops_.resize(static_cast<std::size_t>(cols_), true);
  textColumns_.resize(static_cast<std::size_t>(cols_), false);
  Changed(-1, -1);
}

void InputGrid::SetFixedRows(std::int32_t rows) {
  if (rows == fixedRows_) return;
  fixedRows_ = rows;
  Changed(-1, -1);
}

const std::string& InputGrid::Cell(std::int32_t col, std::int32_t row) const {
  static const std::string empty;
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return empty;
  return cells_[Index(col, row)];
}

void InputGrid::SetCell(std::int32_t col, std::int32_t row, std::string text) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  std::string& cell = cells_[Index(col, row)];
  if (cell == text) return;
  cell = std::move(text);
  Changed(col, row);
}

void InputGrid::EndFill() {
  // Only the end of the outermost fill reports, and only if something changed; an EndFill without
  // a BeginFill does nothing.
  if (filling_ > 0 && --filling_ == 0 && fillChanged_) {
    // Cleared before the callback, so that a fill started inside it does not inherit the mark.
    fillChanged_ = false;
    if (onCellsChanged) onCellsChanged(-1, -1);
  }
}

void InputGrid::Changed(std::int32_t col, std::int32_t row) {
  if (filling_ > 0) {
    fillChanged_ = true;
    return;
  }
  if (onCellsChanged) onCellsChanged(col, row);
}

void InputGrid::SetColumnFilter(std::int32_t col, std::string_view chars) {
  if (col >= 0 && col < cols_) filters_[static_cast<std::size_t>(col)] = std::string(chars);
}

std::string_view InputGrid::ColumnFilter(std::int32_t col) const {
  if (col < 0 || col >= cols_) return {};
  return filters_[static_cast<std::size_t>(col)];
}

void InputGrid::SetTabStop(std::int32_t col, bool stop) {
  if (col >= 0 && col < cols_) tabStops_[static_cast<std::size_t>(col)] = stop;
}

bool InputGrid::TabStop(std::int32_t col) const {
  return col >= 0 && col < cols_ && tabStops_[static_cast<std::size_t>(col)];
}

void InputGrid::SetTextColumn(std::int32_t col, bool text) {
  if (col < 0 || col >= cols_ || textColumns_[static_cast<std::size_t>(col)] == text) return;
  textColumns_[static_cast<std::size_t>(col)] = text;
  Changed(-1, -1);
}

bool InputGrid::IsTextColumn(std::int32_t col) const {
  return col >= 0 && col < cols_ && textColumns_[static_cast<std::size_t>(col)];
}

void InputGrid::EditorOpened(std::int32_t col, std::int32_t row) {
  // Recorded before the callback runs, so the undo entry holds the text as it was before any
  // change made there.
  if (IsEditable(col, row)) undo_.EditorOpened(col, row, Cell(col, row));
  if (onGetEditText) onGetEditText(col, row);
}

std::string InputGrid::EditorTextEdited(std::int32_t col, std::int32_t row,
                                        std::string_view typed) {
  // An empty filter lets every character through; with the filter 0123456789 a typed 12a becomes
  // 12.
  const std::string_view set = ColumnFilter(col);
  std::string text;
  text.reserve(typed.size());
  for (char c : typed)
    if (set.empty() || set.find(c) != std::string_view::npos) text.push_back(c);
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return text;
  cells_[Index(col, row)] = text;  // the editor shows it already: no view refresh
  if (IsEditable(col, row)) undo_.TextEdited(col, row, text);
  // The callback runs last, so a text it puts back with SetCell stays in the cell, although the
  // filtered text is still returned.
  if (onSetEditText) onSetEditText(col, row, text);
  return text;
}

bool InputGrid::SelectCell(std::int32_t col, std::int32_t row) {
  return onSelectCell ? onSelectCell(col, row) : true;
}

std::string GridNumber(long long value, int width) { return FormatInt(value, width); }

std::string GridReal(double value, int width, int decimals) {
  return FormatFixed(value, width, decimals);
}

double CellValueOr(const std::string& text, double current, int width, int decimals) {
  return CellValueOr(text, current, GridReal(current, width, decimals));
}

double CellValueOr(const std::string& text, double current, const std::string& shown) {
  // An untouched cell keeps the full value: 1.23456 shown as 1.235 stays 1.23456 instead of being
  // rounded by reading its own display. This needs shown to be made with the same width and
  // decimals as the cell text.
  return text == shown ? current : CellReal(text);
}

}  // namespace quorv
