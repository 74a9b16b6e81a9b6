// The grid view of the 3D load windows whose rows are copied by dragging:
// a press that arms the window's row drag starts a drag once the mouse
// moves, the window says where a drop is taken and what it does, and a
// double click on the cell editor is the grid's double click.
#pragma once

#include <functional>

#include "grids/ui/input_grid_view.h"

namespace quorv {

class RowDragGridView3D : public InputGridView {
 public:
  RowDragGridView3D(InputGrid& grid, QWidget* parent);

  // The window's side; each may be empty.
  std::function<bool()> dragArmed;
  // May a drag from this grid (`fromThisGrid`) or from elsewhere land on (col, row)?
  std::function<bool(int col, int row, bool fromThisGrid)> acceptsDrop;
  std::function<void(int col, int row, bool fromThisGrid)> drop;
  std::function<void()> doubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The editor stands over the current cell: its double click is the grid's.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Accepts(const QPoint& at, const QObject* source) const;

  QPoint pressAt_;
};

}  // namespace quorv
