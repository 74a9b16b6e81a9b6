// The undo and redo buttons of the 3D beam-properties window's grids, the
// keyboard's Ctrl+Z and Ctrl+Y, which act on key release on the history of
// the page shown, and the worksheet copy and paste buttons of the pages.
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

// Each sheet's page, and the suffix of its buttons' names.
struct SheetButtons3D {
  // The sheet number indexes toSheet_ and fromSheet_, seven slots each, and the page number picks
  // the notebook page that gets the buttons.
  int sheet, page;
  const char* suffix;
};
// The suffix tells the button names apart: "4" makes NaarExcel4 and VanExcel4. Two entries name
// Page3Stresses2, so that page gets two rows, and SyncSheetButtons decides which copy buttons
// show. A sheet left out of this table would leave null slots in both arrays, which
// SyncSheetButtons dereferences.
constexpr SheetButtons3D SheetButtonsOfPages3D[] = {
    {BeamPropsWindow3D::Sheet3Material, Page3Material, ""},
    {BeamPropsWindow3D::Sheet3Geometry, Page3Geometry, "2"},
    {BeamPropsWindow3D::Sheet3Stresses1, Page3Stresses1, "3"},
    {BeamPropsWindow3D::Sheet3Stresses, Page3Stresses2, "4"},
    {BeamPropsWindow3D::Sheet3Grades, Page3Stresses2, "10"},
    {BeamPropsWindow3D::Sheet3DesignList, Page3DesignList, "5"},
    {BeamPropsWindow3D::Sheet3Shear, Page3Shear, "6"},
};

}  // namespace

void BeamPropertiesWindow3D::AddSheetButtons() {
  for (const SheetButtons3D& b : SheetButtonsOfPages3D) {
    QWidget* page = notebook_->widget(b.page);
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* to = NamedButton(row, QStringLiteral("XLS >"),
                           (QStringLiteral("NaarExcel") + QLatin1String(b.suffix)).toLatin1().constData(), true);
    auto* from = NamedButton(row, QStringLiteral("< XLS"),
                             (QStringLiteral("VanExcel") + QLatin1String(b.suffix)).toLatin1().constData(), true);
    to->setToolTip(TextQ(4394));
    from->setToolTip(TextQ(4395));
    layout->addWidget(to);
    layout->addWidget(from);
    layout->addStretch();
    // The slot for copying holds the whole row, so hiding it hides both buttons; the slot for
    // pasting holds the button alone, which is enabled and disabled by itself.
    toSheet_[static_cast<std::size_t>(b.sheet)] = row;
    fromSheet_[static_cast<std::size_t>(b.sheet)] = from;
    // Under the page's grids and buttons, at the left.
    if (auto* all = qobject_cast<QBoxLayout*>(page->layout()))
      if (QLayoutItem* first = all->itemAt(0))
        if (auto* column = qobject_cast<QBoxLayout*>(first->layout())) column->addWidget(row);
    const int sheet = b.sheet;
    connect(to, &QPushButton::clicked, this, [this, sheet] {
      model_->CopyPageToSheet(sheet);
      Sync();
    });
    connect(from, &QPushButton::clicked, this, [this, sheet] {
      model_->PasteSheetToPage(sheet);
      // A paste redraws all the views, not just the one on the button's page, before Sync brings
      // the other widgets in line; copying to the sheet needs no redraw.
      for (InputGridView* v : views_) v->RefreshAll();
      Sync();
    });
  }
}

// Needs AddSheetButtons to have run, because the slots are used without a null test.
void BeamPropertiesWindow3D::SyncSheetButtons() {
  // One flag drives both rows of the shared page, with opposite sense, so exactly one of the
  // stresses and grades rows is shown at a time.
  const bool concrete = model_->Controls().concretePanels;
  for (int k = 0; k < BeamPropsWindow3D::SheetPageCount3D; ++k) {
    fromSheet_[static_cast<std::size_t>(k)]->setEnabled(model_->PasteEnabled(k));
    // The two sheets of the third page follow its grids.
    if (k == BeamPropsWindow3D::Sheet3Stresses) toSheet_[static_cast<std::size_t>(k)]->setVisible(!concrete);
    if (k == BeamPropsWindow3D::Sheet3Grades) toSheet_[static_cast<std::size_t>(k)]->setVisible(concrete);
  }
}

void BeamPropertiesWindow3D::AddHistoryButtons() {
  for (int n = 1; n <= BeamPropsWindow3D::HistoryCount3D; ++n) {
    // Histories count from 1 and the arrays from 0: history 3 is entry 2 of HistoryGrids3D, which
    // is Grid3Concrete.
    InputGridView* view = views_[static_cast<std::size_t>(HistoryGrids3D[static_cast<std::size_t>(n - 1)])];
    view->onUndoKey = [] {};  // the window acts on key release
    view->onRedoKey = [] {};
    // An edit start may have recorded an edit: the buttons follow.
    InputGrid& grid = model_->HistoryGrid(n);
    // The handler already on the grid is captured and runs first, so the buttons read the history
    // after that handler has had its say. A handler assigned to the grid later without such
    // chaining would stop the buttons from following edits.
    grid.onGetEditText = [this, previous = grid.onGetEditText](int col, int row) {
      if (previous) previous(col, row);
      SyncHistoryButtons();
    };
    // Under the grid's strip, in the grid's own box.
    QWidget* box = view->parentWidget();
    auto* row = new QWidget(box);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 0);
    // References to the array slots, so the buttons assigned below land in undo_ and redo_, where
    // SyncHistoryButtons finds them.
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

void BeamPropertiesWindow3D::AfterHistoryStep(int history) {
  // The key handler passes on whatever HistoryOfPage returns, so a number outside the range, such
  // as 0, ends here instead of indexing before or past the arrays.
  if (history < 1 || history > BeamPropsWindow3D::HistoryCount3D) return;
  views_[static_cast<std::size_t>(HistoryGrids3D[static_cast<std::size_t>(history - 1)])]->RefreshAll();
  SyncHistoryButtons();
}

// Goes over all the histories, not just the one that changed, and therefore needs every button
// pair to exist already.
void BeamPropertiesWindow3D::SyncHistoryButtons() {
  for (int n = 1; n <= BeamPropsWindow3D::HistoryCount3D; ++n) {
    const UndoHistory& h = model_->HistoryGrid(n).Undo();
    undo_[static_cast<std::size_t>(n - 1)]->setEnabled(h.CanUndo());
    redo_[static_cast<std::size_t>(n - 1)]->setEnabled(h.CanRedo());
  }
}

void BeamPropertiesWindow3D::keyReleaseEvent(QKeyEvent* event) {
  // Ctrl must still be down when the letter is released; letting go of Ctrl first does nothing.
  // Auto-repeat releases are skipped, so holding the key down gives one step, not a series.
  if ((event->modifiers() & Qt::ControlModifier) && !event->isAutoRepeat() &&
      (event->key() == Qt::Key_Z || event->key() == Qt::Key_Y)) {
    model_->FormKeyUp(true, event->key() == Qt::Key_Z ? 'Z' : 'Y');
    // The model chooses the history by its own page number, and the same number is used here to
    // find the grid to redraw.
    AfterHistoryStep(model_->HistoryOfPage(model_->Page()));
  }
  // The base class gets the release in both cases, also after an undo or redo.
  InputWindow::keyReleaseEvent(event);
}

}  // namespace quorv
