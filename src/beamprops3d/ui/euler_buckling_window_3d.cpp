/*
 * Edits buckling data of a 3D job in a grid with tick marks, row dragging, a button per column to
 * equalise values, and undo and redo. The model holds the data and the rules; each mouse, button
 * or key action calls the model and then Refresh, which brings the buttons and colours in line. OK
 * closes the window only when the model accepts the data, while Cancel tells the model first and
 * then closes. The open function keeps at most one window through a global pointer.
 */
#include "beamprops3d/ui/euler_buckling_window_3d.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/input_window.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "model/help_service.h"
#include "model/localized_texts.h"

namespace quorv {

QPointer<TQV2KnikAanvullendElastisch3D> QV2KnikAanvullendElastisch3D;

TQV2KnikAanvullendElastisch3D::TQV2KnikAanvullendElastisch3D(Job& job, UserInterface& ui, QWidget* owner)
    : QWidget(owner, Qt::Window), model_(job, ui) {
  setObjectName("QV2KnikAanvullendElastisch3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3837));
  // Comes before the view is made, since the view is built over the model's grid.
  model_.FormCreate();
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QHBoxLayout;
  heading->addWidget(new QLabel(TextQ(3838), this));
  heading->addStretch();
  heading->addWidget(new QLabel(TextQ(3062), this));
  layout->addLayout(heading);

  // A reference to the member, so the lambdas that capture it by reference refer to model_ itself
  // and remain usable after the constructor has returned.
  EulerBucklingData3DModel& m = model_;
  view_ = new RowDragGridView3D(m.Grid(), this);
  view_->setObjectName("StringGrid1");
  view_->setMouseTracking(true);
  view_->setItemDelegateForColumn(3, new CheckMarkDelegate(view_, 2, [&m](int row) { return m.Ticked(row); }));
  // The order of the tests matters: column 3 in row 1 is still a heading and gets the darker grey,
  // while column 3 in row 2 gets the lighter one. Column 1 in row 2 keeps the view's colour.
  view_->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < 2 || col == 0) return QColor(192, 192, 192);
    if (col == 3) return QColor(224, 224, 224);
    return std::nullopt;
  };
  view_->cellHint = [&m](int col, int row) -> std::optional<QString> { return QString::fromStdString(m.HintAt(col, row)); };
  // Qt reports the row first and the model takes the column first, so the arguments change places
  // here.
  connect(view_, &QTableWidget::cellPressed, this, [this, &m](int row, int col) {
    m.Press(col, row);
    Refresh();
  });
  view_->dragArmed = [&m] { return m.Armed(); };
  // Rows move only within this grid; a drag from another one is refused before the model is asked.
  view_->acceptsDrop = [&m](int col, int row, bool fromThisGrid) { return fromThisGrid && m.AcceptsDrop(col, row); };
  view_->drop = [this, &m](int, int row, bool) {
    m.Drop(row);
    Refresh();
  };
  view_->onUndoKey = [] {};  // the window acts on key release
  view_->onRedoKey = [] {};
  m.Grid().onGetEditText = [this](int, int) { Refresh(); };
  view_->RefreshAll();
  view_->resizeColumnsToContents();
  view_->setMinimumWidth(460);
  layout->addWidget(view_, 1);

  auto* equals = new QHBoxLayout;
  // The three buttons carry the same caption, so their object names, Button1 to Button3, tell them
  // apart. The column is captured by value, because the loop variable is gone when a click
  // arrives.
  for (int col = 1; col <= 3; ++col) {
    auto* b = new QPushButton(TextQ(437), this);
    b->setObjectName(QStringLiteral("Button%1").arg(col));
    connect(b, &QPushButton::clicked, this, [this, &m, col] {
      m.Equal(col);
      Refresh();
    });
    equals->addWidget(b);
  }
  undo_ = new QPushButton(TextQ(4349), this);
  undo_->setObjectName("UndoButton");
  undo_->setToolTip(QStringLiteral("Undo (ctrl-Z)"));
  redo_ = new QPushButton(TextQ(4348), this);
  redo_->setObjectName("RedoButton");
  redo_->setToolTip(QStringLiteral("Redo (ctrl-Y)"));
  connect(undo_, &QPushButton::clicked, this, [this, &m] {
    m.Undo();
    Refresh();
  });
  connect(redo_, &QPushButton::clicked, this, [this, &m] {
    m.Redo();
    Refresh();
  });
  equals->addStretch();
  equals->addWidget(undo_);
  equals->addWidget(redo_);
  layout->addLayout(equals);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  auto* cancel = new QPushButton(TextQ(383), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(TextQ(363), this);
  help->setObjectName("BitBtn3");
  buttons->addStretch();
  for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { AcceptBucklingData(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelChanges(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::EulerBuckling3D); });
  // Stays at the end, because Refresh uses the view and the undo and redo buttons without testing
  // for null.
  Refresh();
}

void TQV2KnikAanvullendElastisch3D::Refresh() {
  undo_->setEnabled(model_.History().CanUndo());
  redo_->setEnabled(model_.History().CanRedo());
  const QColor silver(192, 192, 192);
  // Rows 0 and 1 are headings and are left alone. A cell that is no longer greyed gets the
  // palette's text colour back explicitly, as the silver set earlier would otherwise stay on the
  // item.
  for (int r = 2; r < view_->rowCount(); ++r)
    for (int col = 1; col <= 2; ++col)
      if (QTableWidgetItem* item = view_->item(r, col))
        item->setForeground(model_.Greyed(col, r) ? silver : view_->palette().color(QPalette::Text));
  // The tick marks come from the model through the delegate, not from the items, so a changed tick
  // needs this repaint to show.
  view_->viewport()->update();
}

void TQV2KnikAanvullendElastisch3D::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat is skipped, so a key held down makes one step. Ctrl must still be down when the
  // letter is released.
  if ((event->modifiers() & Qt::ControlModifier) && !event->isAutoRepeat()) {
    if (event->key() == Qt::Key_Z) model_.Undo();
    if (event->key() == Qt::Key_Y) model_.Redo();
    Refresh();
  }
  QWidget::keyReleaseEvent(event);
}

void TQV2KnikAanvullendElastisch3D::AcceptBucklingData() {
  // A refusal by the model keeps the window open, with the data still there to correct.
  if (model_.AcceptBucklingData()) close();
}

void TQV2KnikAanvullendElastisch3D::CancelChanges() {
  // The model goes first, because closing leads to the deletion of the window and the model inside
  // it.
  model_.CancelChanges();
  close();
}

TQV2KnikAanvullendElastisch3D* OpenEulerBucklingData3D(Job& job, UserInterface& ui, QWidget* owner) {
  if (QV2KnikAanvullendElastisch3D) {
    QV2KnikAanvullendElastisch3D->close();
    // The close alone deletes only later, from the event loop, and this class does not clear the
    // pointer on closing. Deleting here destroys the old window before the new one is made, and
    // the QPointer becomes null by itself.
    delete QV2KnikAanvullendElastisch3D.data();
  }
  QV2KnikAanvullendElastisch3D = new TQV2KnikAanvullendElastisch3D(job, ui, owner);
  QV2KnikAanvullendElastisch3D->show();
  return QV2KnikAanvullendElastisch3D;
}

}  // namespace quorv
