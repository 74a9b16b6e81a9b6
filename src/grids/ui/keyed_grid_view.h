// The grid view of the 3D beam and spring grids whose key columns (node or
// beam numbers) a row drop must leave alone: the dropped row gets its value
// cells from the drag buffer and keeps its own key texts. Optionally rows
// are also picked up from column 1 (the node-I column of the hinge grid).
// It also reports the grid losing the focus to a widget outside it.
#pragma once

#include <functional>
#include <set>

#include "grids/ui/input_grid_view.h"

namespace quorv {

class KeyedGridView : public InputGridView {
  Q_OBJECT

 public:
  KeyedGridView(InputGrid& grid, std::set<int> keptOnDrop, bool dragFromColumn1,
                QWidget* parent = nullptr);

  // A drop of this grid's row on `row` (the number cell, or column 1 where
  // rows are picked up there), keeping the key texts of `row`.
  void DropKeeping(int row);
  // Arms the drag buffer with `row`, as a press on its handle does.
  void PickUp(int row);

  // After a drop, the key texts restored.
  std::function<void(int row)> afterDrop;
  // The focus went from the grid (or its editor) to a widget outside it.
  std::function<void()> onLeave;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool IsHandle(int col, int row) const;

  std::set<int> kept_;
  bool column1_;
};

}  // namespace quorv
