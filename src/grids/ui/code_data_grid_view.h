// A grid of the code-data windows and their kin: the window sees every press
// first, and grids without row dragging never arm it.
#pragma once

#include <functional>

#include "grids/ui/input_grid_view.h"

namespace quorv {

class CodeDataGridView : public InputGridView {
  Q_OBJECT

 public:
  CodeDataGridView(InputGrid& grid, bool dragRows, QWidget* parent);
  // A press on (col, row) with `button`, before the grid's own handling.
  std::function<void(int col, int row, Qt::MouseButton button)> onPress;
  // A drop of this grid's drag onto the number cell of `row`.
  std::function<void(int row)> onRowDrop;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool dragRows_;
};

}  // namespace quorv
