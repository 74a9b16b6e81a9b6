// The value table of the graphical load editors of the 2D load plot, on the
// program's input grid: titles in the fixed column 0 (and in fixed rows
// above the values where a table has headings), value cells that keep only
// the characters of a number as they are typed, in Courier New.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "grids/input_grid.h"

class QFont;
class QWidget;

namespace quorv {

class InputGridView;

// Courier New, as the editors show their values.
QFont EditorValueFont();

class EditorValueGrid {
 public:
  // `titles` row by row for column 0; `headings` the fixed rows above the
  // value rows, column by column (none for a table without headings).
  EditorValueGrid(QWidget* parent, const std::vector<std::string>& titles, int cols = 2,
                  const std::vector<std::vector<std::string>>& headings = {});
  // The view goes before the grid it shows.
  ~EditorValueGrid();
  EditorValueGrid(const EditorValueGrid&) = delete;
  EditorValueGrid& operator=(const EditorValueGrid&) = delete;

  InputGridView* View() const { return view_.data(); }
  InputGrid& Grid() { return grid_; }
  // The cell of value row `row` (0 the first under the headings).
  std::string Value(int col, int row) const;
  void SetValue(int col, int row, const std::string& text);

 private:
  int fixedRows_ = 0;
  InputGrid grid_;
  QPointer<InputGridView> view_;
};

}  // namespace quorv
