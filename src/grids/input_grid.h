// The grid of the numeric input windows, without a display.
//
// An InputGrid holds what the windows call a string grid: cell texts at
// (column, row), the number of fixed (header) rows and columns, which
// columns are edited and with what character filter, and per-column Tab
// stops. Row 0 is the header row, in the two-header layout row 1 holds the
// units, column 0 holds the object numbers, so "row n + 1 holds node n"
// reads as it is written.
//
// The grid turns the user's editing into the events the windows handle:
//   EditorOpened(col, row)       the cell editor opens on a cell (GetEditText)
//   EditorTextEdited(col, row, t) the user changed the editor's text
//                                (filtered first, then SetEditText)
//   SelectCell(col, row)          may be vetoed by the window
// Texts written by code (SetCell) never raise SetEditText. The view of the
// ui side (InputGridView) shows these cells and calls these functions; the
// window models and the tests call them directly.
//
// Each grid has one undo history (UndoHistory) and one drag buffer
// (RowDragBuffer); the window says which cells they cover.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

// One recorded cell edit, in the order the windows have always kept it.
struct TUndoRedoStringGrid {
  std::int32_t Col = 0;
  std::int32_t Row = 0;
  std::string TextBefore;
  std::string TextAfter;
  bool HasTextAfter = false;  // no text after was stored: Redo leaves the cell alone
  bool operator==(const TUndoRedoStringGrid&) const = default;
};

class InputGrid;

// The undo history of one grid.
//
// An opening of the editor on a value cell records an entry holding the
// cell's text (the text before), except for the first opening after the
// window opened (editor-seen flag; the variant without it records that one
// too), an opening on an empty cell and an opening caused by Undo or Redo
// writing a cell. Every change the user types is stored as the text after of
// the newest entry, but only while the editor is on that entry's cell, so
// that Redo never writes into one cell what was typed into another.
class UndoHistory {
 public:
  explicit UndoHistory(bool useEditorSeenFlag = true) : useEditorSeen_(useEditorSeenFlag) {}

  // Empties the history (window opening and closing).
  void Clear();
  // The editor opened on an editable value cell holding `text`.
  void EditorOpened(std::int32_t col, std::int32_t row, const std::string& text);
  // The user changed the text of an editable value cell.
  void TextEdited(std::int32_t col, std::int32_t row, const std::string& text);
  // Undo and Redo write into `grid` with the undo-writing flag set. Each
  // returns whether a cell was written; the caller runs its write-back
  // routine after either in every case.
  bool Undo(InputGrid& grid);
  bool Redo(InputGrid& grid);

  bool CanUndo() const { return top_ >= 1; }
  bool CanRedo() const { return top_ < size_; }
  std::int32_t Top() const { return top_; }
  std::int32_t Size() const { return size_; }
  bool Writing() const { return writing_; }
  bool EditorSeen() const { return editorSeen_; }
  const std::vector<TUndoRedoStringGrid>& Entries() const { return entries_; }

 private:
  std::vector<TUndoRedoStringGrid> entries_;
  std::int32_t top_ = 0;
  std::int32_t size_ = 0;
  bool writing_ = false;
  bool editorSeen_ = false;
  bool useEditorSeen_ = true;
};

// The row armed for drag and drop, and whether the grid is locked (the next
// left press starts a drag).
class RowDragBuffer {
 public:
  // Variant *values*: the row's value cells converted to numbers; *texts*:
  // the texts as they stand.
  enum class Kind { Values, Texts };
  explicit RowDragBuffer(Kind kind = Kind::Values) : kind_(kind) {}

  Kind BufferKind() const { return kind_; }
  // A press on the number cell of data row `row` stores the row and locks.
  void Arm(const InputGrid& grid, std::int32_t row);
  void Unlock() { locked_ = false; }
  bool Locked() const { return locked_; }
  bool Armed() const { return armed_; }
  // Writes the buffer into the value cells of `row`: values with `width` and
  // `decimals` as the grid shows numbers, texts unchanged. No undo entry.
  void DropOn(InputGrid& grid, std::int32_t row, int width, int decimals);
  const std::vector<double>& Values() const { return values_; }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  Kind kind_;
  bool armed_ = false;
  bool locked_ = false;
  std::vector<double> values_;
  std::vector<std::string> texts_;
};

class InputGrid {
 public:
  InputGrid(std::int32_t cols, std::int32_t rows, std::int32_t fixedCols = 1,
            std::int32_t fixedRows = 1);

  // ---- Shape ---------------------------------------------------------------
  std::int32_t ColCount() const { return cols_; }
  std::int32_t RowCount() const { return rows_; }
  std::int32_t FixedCols() const { return fixedCols_; }
  std::int32_t FixedRows() const { return fixedRows_; }
  // The rows that remain keep their texts; new rows are empty.
  void SetRowCount(std::int32_t rows);
  void SetColCount(std::int32_t cols);
  void SetFixedRows(std::int32_t rows);
  bool IsDataCell(std::int32_t col, std::int32_t row) const {
    return col >= fixedCols_ && col < cols_ && row >= fixedRows_ && row < rows_;
  }
  // The number cell (column 0) of a data row.
  bool IsNumberCell(std::int32_t col, std::int32_t row) const {
    return col == 0 && row >= fixedRows_ && row < rows_;
  }

  // ---- Cells ----------------------------------------------------------------
  const std::string& Cell(std::int32_t col, std::int32_t row) const;
  // A text written by code: reaches the view, never the SetEditText event.
  void SetCell(std::int32_t col, std::int32_t row, std::string text);
  // Writes many cells at once, then tells the view once (fast fills).
  void BeginFill() { ++filling_; }
  void EndFill();

  // ---- Columns ----------------------------------------------------------------
  // The characters a column's cells accept (empty: the column is not edited).
  void SetColumnFilter(std::int32_t col, std::string_view chars);
  std::string_view ColumnFilter(std::int32_t col) const;
  bool IsEditable(std::int32_t col, std::int32_t row) const {
    return IsDataCell(col, row) && !ColumnFilter(col).empty();
  }
  void SetTabStop(std::int32_t col, bool stop);
  bool TabStop(std::int32_t col) const;
  // A column of words (a description, a name): its cells read from the left,
  // where numbers line up on the right.
  void SetTextColumn(std::int32_t col, bool text = true);
  bool IsTextColumn(std::int32_t col) const;

  // ---- What the user does -------------------------------------------------------
  // The editor opens on (col, row): the undo history records, then
  // onGetEditText runs.
  void EditorOpened(std::int32_t col, std::int32_t row);
  // The user changed the editor's text: characters outside the column's set
  // are removed, the cell takes the text, the undo history stores it, then
  // onSetEditText runs. Returns the text the cell and the editor now hold.
  std::string EditorTextEdited(std::int32_t col, std::int32_t row, std::string_view typed);
  // The current cell moves to (col, row); false when the window vetoes it.
  bool SelectCell(std::int32_t col, std::int32_t row);

  UndoHistory& Undo() { return undo_; }
  const UndoHistory& Undo() const { return undo_; }
  RowDragBuffer& Drag() { return drag_; }

  // ---- Events the window handles; each may be empty ----------------------------
  std::function<void(std::int32_t col, std::int32_t row)> onGetEditText;
  std::function<void(std::int32_t col, std::int32_t row, const std::string& text)> onSetEditText;
  std::function<bool(std::int32_t col, std::int32_t row)> onSelectCell;

  // ---- What the view listens to -------------------------------------------------
  // A cell written by code (col, row), or the whole grid (-1, -1) after a
  // shape change or a fill.
  std::function<void(std::int32_t col, std::int32_t row)> onCellsChanged;

  // The undo history is replaced (the window's variant without editor-seen flag).
  void SetUndoHistory(UndoHistory history) { undo_ = std::move(history); }
  void SetDragKind(RowDragBuffer::Kind kind) { drag_ = RowDragBuffer(kind); }

 private:
  void Changed(std::int32_t col, std::int32_t row);
  std::size_t Index(std::int32_t col, std::int32_t row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }

  std::int32_t cols_;
  std::int32_t rows_;
  std::int32_t fixedCols_;
  std::int32_t fixedRows_;
  std::vector<std::string> cells_;
  std::vector<std::string> filters_;
  std::vector<bool> tabStops_;
  std::vector<bool> textColumns_;
  UndoHistory undo_;
  RowDragBuffer drag_;
  int filling_ = 0;
  bool fillChanged_ = false;
};

// Right-aligned texts as the grids show numbers.
std::string GridNumber(long long value, int width);
std::string GridReal(double value, int width, int decimals);

// A value cell read back into the model: a cell that still shows `current`
// as the grid formats it keeps `current` (reading the shown decimals back
// would cut a value to them); any other text converts by CellReal.
double CellValueOr(const std::string& text, double current, int width, int decimals);
// The same for a cell of any format: `shown` is `current` as the grid writes it.
double CellValueOr(const std::string& text, double current, const std::string& shown);

}  // namespace quorv
