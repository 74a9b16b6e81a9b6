/*
 * Refills a combo box for one cell and lays it over that cell; each call replaces the items, the
 * text and the place of the call before.
 */
#include "grids/ui/cell_choice_box.h"

#include <QComboBox>

#include "grids/ui/input_grid_view.h"

namespace quorv {

void ShowChoiceBoxOverCell(QComboBox* box, InputGridView* view, int col, int row,
                           const std::vector<std::string>& items, const std::string& text) {
  // The rectangle is in viewport coordinates, so the box must be a child of the view's viewport to
  // land on the cell.
  const QRect cell = view->visualRect(view->model()->index(row, col));
  box->blockSignals(true);
  box->clear();
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  box->setCurrentText(QString::fromStdString(text));
  box->blockSignals(false);
  box->setGeometry(cell.adjusted(-1, -1, 1, 1));
  box->show();
  box->raise();
}

}  // namespace quorv
