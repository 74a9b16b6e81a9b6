/*
 * Rows move here by a handle cell: a press arms the grid's drag buffer, a move is accepted only
 * over a handle of this same view, and the drop fills the target row from the buffer. The drop
 * saves the key texts before the buffer is written and puts them back after it, so afterDrop sees
 * the finished row.
 */
#include "grids/ui/keyed_grid_view.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <string>
#include <vector>

namespace quorv {

KeyedGridView::KeyedGridView(InputGrid& grid, std::set<int> keptOnDrop, bool dragFromColumn1,
                             QWidget* parent)
    : InputGridView(grid, parent), kept_(std::move(keptOnDrop)), column1_(dragFromColumn1) {
  // A null `now` means that no widget of the program has the focus, as when the user switches to
  // another program, and does not count as leaving.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* w) { return w != nullptr && (w == this || isAncestorOf(w)); };
    if (inside(old) && !inside(now) && now != nullptr && onLeave) onLeave();
  });
}

bool KeyedGridView::IsHandle(int col, int row) const {
  InputGrid& g = const_cast<KeyedGridView*>(this)->Grid();
  return g.IsNumberCell(0, row) && (col == 0 || (column1_ && col == 1));
}

void KeyedGridView::PickUp(int row) {
  if (Grid().IsNumberCell(0, row)) Grid().Drag().Arm(Grid(), row);
}

void KeyedGridView::DropKeeping(int row) {
  InputGrid& g = Grid();
  if (!g.IsNumberCell(0, row)) return;
  std::vector<std::pair<int, std::string>> keys;
  // A kept column beyond the grid's present column count is skipped, so one set can serve grids of
  // different widths.
  for (int c : kept_)
    if (c < g.ColCount()) keys.emplace_back(c, g.Cell(c, row));
  g.Drag().DropOn(g, row, dropWidth, dropDecimals);
  for (auto& [c, text] : keys) g.SetCell(c, row, std::move(text));
  if (afterDrop) afterDrop(row);
}

void KeyedGridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  // A press that arms the buffer from column 1 ends here and does not reach the base view; with
  // the drag locked, or on a row without a number cell, it goes on as an ordinary press.
  if (column1_ && at.isValid() && at.column() == 1 && !Grid().Drag().Locked() &&
      Grid().IsNumberCell(0, at.row())) {
    PickUp(at.row());
    return;
  }
  InputGridView::mousePressEvent(event);
}

void KeyedGridView::dragMoveEvent(QDragMoveEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (event->source() == this && at.isValid() && IsHandle(at.column(), at.row()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void KeyedGridView::dropEvent(QDropEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (event->source() != this || !at.isValid() || !IsHandle(at.column(), at.row())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  DropKeeping(at.row());
}

}  // namespace quorv
