/*
 * Reports presses and row drops to the window through two callbacks. A press is reported first and
 * then handled with or without row dragging; a drop counts only when it comes from this grid and
 * lands on a number cell.
 */
#include "grids/ui/code_data_grid_view.h"

#include <QDropEvent>
#include <QMouseEvent>

namespace quorv {

CodeDataGridView::CodeDataGridView(InputGrid& grid, bool dragRows, QWidget* parent)
    : InputGridView(grid, parent), dragRows_(dragRows) {}

void CodeDataGridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  // A press outside the cells is reported as (-1, -1).
  if (onPress) onPress(at.isValid() ? at.column() : -1, at.isValid() ? at.row() : -1, event->button());
  if (dragRows_)
    InputGridView::mousePressEvent(event);
  else
    QTableWidget::mousePressEvent(event);  // no row dragging in this grid
}

void CodeDataGridView::dropEvent(QDropEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (event->source() != this || !at.isValid() || !Grid().IsNumberCell(at.column(), at.row())) {
    event->ignore();
    return;
  }
  // Unlocking leaves the stored row in the buffer, so onRowDrop can still write it into the target
  // row.
  Grid().Drag().Unlock();
  if (onRowDrop) onRowDrop(at.row());
  event->acceptProposedAction();
}

}  // namespace quorv
