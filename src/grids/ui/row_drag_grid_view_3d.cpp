/*
 * Turns a row drag and an editor double click into calls on the window's callbacks. A press
 * records where it fell; once the left button has moved far enough and dragArmed agrees, a Qt drag
 * runs. As the drag passes over cells, acceptsDrop is asked per cell, and the drop asks again
 * before it hands the cell to the window. What gets copied is left to that callback.
 */
#include "grids/ui/row_drag_grid_view_3d.h"

#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include "loads2d/load_window_services.h"

namespace quorv {

RowDragGridView3D::RowDragGridView3D(InputGrid& grid, QWidget* parent) : InputGridView(grid, parent) {}

void RowDragGridView3D::mousePressEvent(QMouseEvent* event) {
  pressAt_ = event->position().toPoint();
  // The grid's own row drag (number cells only) is replaced by the window's.
  QTableWidget::mousePressEvent(event);
}

void RowDragGridView3D::mouseMoveEvent(QMouseEvent* event) {
  // The callback is tested before it is called, as an empty std::function throws. The distance
  // check keeps a slightly shaky click from becoming a drag.
  if (dragArmed && dragArmed() && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
    // The format name alone marks the drag as a grid row; no row number travels with it. The drag
    // takes ownership of the data.
    auto* data = new QMimeData;
    data->setData(GridRowMimeType, QByteArray());
    auto* dragging = new QDrag(this);
    dragging->setMimeData(data);
    dragging->exec(Qt::CopyAction);
    return;
  }
  InputGridView::mouseMoveEvent(event);
}

bool RowDragGridView3D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Editor() && event->type() == QEvent::MouseButtonDblClick) {
    if (doubleClick) doubleClick();
    viewport()->update();
    // Returning true ends the event here, so the editor does not also select a word.
    return true;
  }
  return InputGridView::eventFilter(watched, event);
}

bool RowDragGridView3D::Accepts(const QPoint& at, const QObject* source) const {
  const QModelIndex target = indexAt(at);
  // A point outside the cells gives an invalid index and is refused, as is everything while
  // acceptsDrop is empty.
  return target.isValid() && acceptsDrop && acceptsDrop(target.column(), target.row(), source == this);
}

void RowDragGridView3D::dragEnterEvent(QDragEnterEvent* event) {
  event->acceptProposedAction();  // the cell decides in dragMoveEvent
}

namespace {

// Another window's drag is taken only when it carries a wind or snow result.
bool ForeignLoadValue(const QDropEvent* event, const QObject* view) {
  return event->source() == view || event->mimeData()->hasFormat(LoadValueMimeType);
}

}  // namespace

void RowDragGridView3D::dragMoveEvent(QDragMoveEvent* event) {
  if (ForeignLoadValue(event, this) && Accepts(event->position().toPoint(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void RowDragGridView3D::dropEvent(QDropEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!ForeignLoadValue(event, this) || !Accepts(at, event->source())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  const QModelIndex target = indexAt(at);
  if (drop) drop(target.column(), target.row(), event->source() == this);
  viewport()->update();
}

}  // namespace quorv
