// The undo and redo buttons of the 3D beam-properties window's grids and
// the keyboard's Ctrl+Z and Ctrl+Y, which act on key release on the history
// of the page shown.
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "beamprops3d/ui/beam_props_form_3d.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/notebook_window_rows.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

// The grid of each history (1 to 8), as the window numbers its grids.
constexpr std::array<int, 8> HistoryGrids3D = {Grid3Material, Grid3Geometry, Grid3Concrete,
                                               Grid3Grades,   Grid3DesignList, Grid3Shear,
                                               Grid3Moduli,   Grid3Stresses};

}  // namespace

void TForm97::AddHistoryButtons() {
  for (int n = 1; n <= BeamPropsWindow3D::HistoryCount3D; ++n) {
    InputGridView* view = views_[static_cast<std::size_t>(HistoryGrids3D[static_cast<std::size_t>(n - 1)])];
    view->onUndoKey = [] {};  // the window acts on key release
    view->onRedoKey = [] {};
    // An edit start may have recorded an edit: the buttons follow.
    InputGrid& grid = model_->HistoryGrid(n);
    grid.onGetEditText = [this, previous = grid.onGetEditText](int col, int row) {
      if (previous) previous(col, row);
      SyncHistoryButtons();
    };
    // Under the grid's strip, in the grid's own box.
    QWidget* box = view->parentWidget();
    auto* row = new QWidget(box);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 0);
    QPushButton*& undo = undo_[static_cast<std::size_t>(n - 1)];
    QPushButton*& redo = redo_[static_cast<std::size_t>(n - 1)];
    undo = NamedButton(row, TextQ(4349), QStringLiteral("UndoButton%1").arg(n).toLatin1().constData(), true);
    redo = NamedButton(row, TextQ(4348), QStringLiteral("RedoButton%1").arg(n).toLatin1().constData(), true);
    undo->setToolTip(TextQ(4349) + QStringLiteral(" (cltr-Z)"));
    redo->setToolTip(TextQ(4348) + QStringLiteral(" (cltr-Y)"));
    layout->addWidget(undo);
    layout->addWidget(redo);
    layout->addStretch();
    if (auto* column = qobject_cast<QBoxLayout*>(box->layout())) column->addWidget(row);
    connect(undo, &QPushButton::clicked, this, [this, n] {
      model_->UndoButtonClick(n);
      AfterHistoryStep(n);
    });
    connect(redo, &QPushButton::clicked, this, [this, n] {
      model_->RedoButtonClick(n);
      AfterHistoryStep(n);
    });
  }
}

void TForm97::AfterHistoryStep(int history) {
  if (history < 1 || history > BeamPropsWindow3D::HistoryCount3D) return;
  views_[static_cast<std::size_t>(HistoryGrids3D[static_cast<std::size_t>(history - 1)])]->RefreshAll();
  SyncHistoryButtons();
}

void TForm97::SyncHistoryButtons() {
  for (int n = 1; n <= BeamPropsWindow3D::HistoryCount3D; ++n) {
    const UndoHistory& h = model_->HistoryGrid(n).Undo();
    undo_[static_cast<std::size_t>(n - 1)]->setEnabled(h.CanUndo());
    redo_[static_cast<std::size_t>(n - 1)]->setEnabled(h.CanRedo());
  }
}

void TForm97::keyReleaseEvent(QKeyEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) && !event->isAutoRepeat() &&
      (event->key() == Qt::Key_Z || event->key() == Qt::Key_Y)) {
    model_->FormKeyUp(true, event->key() == Qt::Key_Z ? 'Z' : 'Y');
    AfterHistoryStep(model_->HistoryOfPage(model_->Page()));
  }
  InputWindow::keyReleaseEvent(event);
}

}  // namespace quorv
