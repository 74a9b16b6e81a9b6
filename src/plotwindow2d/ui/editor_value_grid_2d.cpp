/*
 * Builds the value table of a load editor: a grid that holds the texts and a view that shows them.
 * The constructor works out the number of fixed rows, fills titles and headings, filters the value
 * columns and then puts the view on the grid and sizes it. Value and SetValue count rows from
 * below the headings, so callers pass the same row with or without headings.
 */
#include "plotwindow2d/ui/editor_value_grid_2d.h"

#include <QFont>
#include <QHeaderView>
#include <algorithm>

#include "grids/ui/input_grid_view.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

int EditorGridRowCount(const std::vector<std::string>& titles,
                       const std::vector<std::vector<std::string>>& headings) {
  // The tallest heading column sets the fixed rows: 3 titles with heading columns of 1 and 2 texts
  // give 3 + 2 = 5 rows.
  std::size_t fixed = 0;
  for (const auto& column : headings) fixed = std::max(fixed, column.size());
  return static_cast<int>(titles.size() + fixed);
}

int EditorGridFixedRows(const std::vector<std::vector<std::string>>& headings) {
  std::size_t fixed = 0;
  for (const auto& column : headings) fixed = std::max(fixed, column.size());
  return static_cast<int>(fixed);
}

}  // namespace

QFont EditorValueFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  return font;
}

EditorValueGrid::EditorValueGrid(QWidget* parent, const std::vector<std::string>& titles, int cols,
                                 const std::vector<std::vector<std::string>>& headings)
    : fixedRows_(EditorGridFixedRows(headings)),
      grid_(cols, EditorGridRowCount(titles, headings), 1, EditorGridFixedRows(headings)) {
  grid_.BeginFill();
  for (std::size_t c = 0; c < headings.size(); ++c)
    for (std::size_t r = 0; r < headings[c].size(); ++r)
      grid_.SetCell(static_cast<int>(c), static_cast<int>(r), headings[c][r]);
  for (std::size_t r = 0; r < titles.size(); ++r)
    grid_.SetCell(0, fixedRows_ + static_cast<int>(r), titles[r]);
  grid_.EndFill();
  for (int c = 1; c < cols; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  auto* view = new InputGridView(grid_, parent);
  view->setObjectName("StringGrid1");
  view->setFont(EditorValueFont());
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->RefreshAll();
  view->resizeColumnToContents(0);
  view->setColumnWidth(0, view->columnWidth(0) + 12);
  int width = view->columnWidth(0);
  for (int c = 1; c < cols; ++c) {
    view->setColumnWidth(c, 110);
    width += 110;
  }
  // Row 0 stands for the height of each row: 4 rows of 20 pixels give 4 * 20 + 6 = 86.
  view->setFixedHeight(view->rowHeight(0) * grid_.RowCount() + 6);
  view->setMinimumWidth(width + 6);
  view_ = view;
}

EditorValueGrid::~EditorValueGrid() {
  // The parent widget may have deleted the view already; the QPointer is null then and nothing is
  // deleted twice.
  if (view_) delete view_.data();
}

std::string EditorValueGrid::Value(int col, int row) const {
  return grid_.Cell(col, fixedRows_ + row);
}

void EditorValueGrid::SetValue(int col, int row, const std::string& text) {
  grid_.SetCell(col, fixedRows_ + row, text);
}

}  // namespace quorv
