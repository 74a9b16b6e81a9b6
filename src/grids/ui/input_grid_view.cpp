#include "grids/ui/input_grid_view.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <memory>

#include "grids/ui/input_window.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

namespace {

// Values are measured in the first rows only: a column shows one format in
// every row, and a grid of thousands of beams fills quickly.
constexpr int MeasuredDataRows = 60;

// The room a cell's text needs besides its advance: the delegate's margins
// on both sides and a little air.
int TextMargin(const QWidget* view) {
  return 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 8;
}

}  // namespace

// The cell editor and the cell painter of the view.
class InputGridDelegate : public QStyledItemDelegate {
 public:
  explicit InputGridDelegate(InputGridView& view) : QStyledItemDelegate(&view), view_(view) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(view_.CellAlignment(index.column(), index.row()));
    editor->installEventFilter(&view_);
    view_.editor_ = editor;
    const int col = index.column(), row = index.row();
    InputGridView* view = &view_;
    view_.editing_ = false;
    QObject::connect(editor, &QLineEdit::textEdited, editor, [view, editor, col, row](const QString& typed) {
      view->editing_ = true;
      const std::string text = view->grid_.EditorTextEdited(col, row, typed.toStdString());
      const QString shown = Q(text);
      if (shown != typed) {
        const int removed = static_cast<int>(typed.size() - shown.size());
        const int at = std::max(0, editor->cursorPosition() - removed);
        editor->setText(shown);
        editor->setCursorPosition(std::min(at, static_cast<int>(shown.size())));
      }
      view->ShowCell(col, row);
    });
    if (view_.openedAt_ != QPersistentModelIndex(index)) {
      view_.openedAt_ = index;
      view_.grid_.EditorOpened(col, row);
    }
    return editor;
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (view_.editor_ == editor) view_.editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  // Also runs when a cell changes under the open editor: a refresh only.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = Q(view_.grid_.Cell(index.column(), index.row()));
    if (line->text() == text) return;
    // What the user is typing is not rewritten by a repaint of the grid (a
    // window that shows a default for an empty or zero cell when it paints
    // it would turn "0." of "0.75" into its default): the next key writes
    // the cell from the editor again, and once the cell is left the grid
    // shows what the window made of it.
    if (view_.painting_ > 0 && view_.editing_) return;
    line->setText(text);
    if (!view_.editing_) line->selectAll();
  }

  // The grid holds the text already.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int col = index.column(), row = index.row();
    InputGrid& grid = view_.grid_;
    if (view_.highlightRow > 0 && col == 0 && row == view_.highlightRow) {
      painter->fillRect(option.rect, QColor(192, 192, 192));
      painter->drawText(option.rect.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        Q(grid.Cell(col, row)).trimmed());
      view_.highlightRow = 0;
      return;
    }
    std::optional<QColor> colour;
    if (view_.cellColour) {
      ++view_.painting_;
      colour = view_.cellColour(col, row);
      --view_.painting_;
    }
    if (!colour && (col < grid.FixedCols() || row < grid.FixedRows()))
      colour = view_.palette().color(QPalette::Button);
    if (colour) painter->fillRect(option.rect, *colour);
    QStyleOptionViewItem plain(option);
    if (colour) plain.backgroundBrush = Qt::NoBrush;
    QStyledItemDelegate::paint(painter, plain, index);
  }

 private:
  InputGridView& view_;
};

InputGridView::InputGridView(InputGrid& grid, QWidget* parent) : QTableWidget(parent), grid_(grid) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setItemDelegate(new InputGridDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // No editor waits for a second click: a click on the selected cell would
  // open it only after the double-click time, and keys typed before that
  // went to the view's keyboard search. The press opens it at once instead.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::CurrentChanged);
  setMouseTracking(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  grid_.onCellsChanged = [this](int col, int row) { CellChanged(col, row); };
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* w) { return w != nullptr && (w == this || isAncestorOf(w)); };
    if (inside(now) && !inside(old) && onEnter) onEnter();
  });
  // A width the window sets is the column's least width from then on.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int old, int width) {
    // Hiding a column sets it to 0 and showing it again gives it back its
    // width: neither is a width the window chose.
    if (fitting_ || col < 0 || width <= 0 || old <= 0) return;
    if (static_cast<std::size_t>(col) >= setWidths_.size())
      setWidths_.resize(static_cast<std::size_t>(col) + 1, horizontalHeader()->defaultSectionSize());
    setWidths_[static_cast<std::size_t>(col)] = width;
    FitColumns();
  });
  RefreshAll();
}

InputGridView::~InputGridView() { grid_.onCellsChanged = nullptr; }

void InputGridView::RefreshAll() {
  const bool blocked = blockSignals(true);
  const bool updates = updatesEnabled();
  setUpdatesEnabled(false);
  if (rowCount() != grid_.RowCount()) setRowCount(grid_.RowCount());
  if (columnCount() != grid_.ColCount()) setColumnCount(grid_.ColCount());
  for (int r = 0; r < grid_.RowCount(); ++r)
    for (int c = 0; c < grid_.ColCount(); ++c) ShowCell(c, r);
  setUpdatesEnabled(updates);
  blockSignals(blocked);
  MeasureTexts();
  FitColumns();
  viewport()->update();
  // The current cell is a value cell, as in a grid whose fixed cells cannot be current.
  const QModelIndex at = currentIndex();
  if (!at.isValid() || !grid_.IsDataCell(at.column(), at.row())) {
    if (grid_.IsDataCell(grid_.FixedCols(), grid_.FixedRows()))
      setCurrentCell(grid_.FixedRows(), grid_.FixedCols());
  }
}

void InputGridView::ShowCell(int col, int row) {
  const bool blocked = blockSignals(true);
  QTableWidgetItem* cell = item(row, col);
  const QString text = Q(grid_.Cell(col, row));
  if (cell == nullptr) {
    cell = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (grid_.IsEditable(col, row)) flags |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
    cell->setFlags(flags);
    cell->setTextAlignment(CellAlignment(col, row));
    setItem(row, col, cell);
  } else {
    if (cell->text() != text) cell->setText(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (grid_.IsEditable(col, row)) flags |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
    if (cell->flags() != flags) cell->setFlags(flags);
    const Qt::Alignment align = CellAlignment(col, row);
    if (cell->textAlignment() != static_cast<int>(align)) cell->setTextAlignment(align);
  }
  blockSignals(blocked);
}

Qt::Alignment InputGridView::CellAlignment(int col, int row) const {
  if (row < grid_.FixedRows() || grid_.IsTextColumn(col)) return Qt::AlignLeft | Qt::AlignVCenter;
  return Qt::AlignRight | Qt::AlignVCenter;
}

void InputGridView::CellChanged(int col, int row) {
  if (col < 0 || row < 0) {
    RefreshAll();
    return;
  }
  ShowCell(col, row);
  if (row < grid_.FixedRows()) MeasureHeading(col, row);
}

void InputGridView::MeasureTexts() {
  const QFontMetrics metrics(font());
  const int cols = columnCount();
  textWidths_.assign(static_cast<std::size_t>(std::max(cols, 0)), 0);
  const int rows = std::min(rowCount(), grid_.FixedRows() + MeasuredDataRows);
  for (int c = 0; c < cols; ++c) {
    int widest = 0;
    for (int r = 0; r < rows; ++r)
      if (const QTableWidgetItem* cell = item(r, c); cell != nullptr && !cell->text().isEmpty())
        widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
    textWidths_[static_cast<std::size_t>(c)] = widest;
  }
}

void InputGridView::MeasureHeading(int col, int row) {
  const QTableWidgetItem* cell = item(row, col);
  if (cell == nullptr || col >= static_cast<int>(textWidths_.size())) return;
  const int width = QFontMetrics(font()).horizontalAdvance(cell->text());
  if (width <= textWidths_[static_cast<std::size_t>(col)]) return;
  textWidths_[static_cast<std::size_t>(col)] = width;
  FitColumns();
}

int InputGridView::NaturalColumnWidth(int col) const {
  // A column hidden, or made empty by the window, stays so.
  if (col < 0 || col >= columnCount() || isColumnHidden(col) || columnWidth(col) <= 0) return 0;
  const std::size_t c = static_cast<std::size_t>(col);
  const int set = c < setWidths_.size() ? setWidths_[c] : columnWidth(col);
  const int text = c < textWidths_.size() ? textWidths_[c] : 0;
  return std::max(set, text > 0 ? text + TextMargin(this) : 0);
}

int InputGridView::NaturalWidth() const {
  int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2;
  for (int c = 0; c < columnCount(); ++c) width += NaturalColumnWidth(c);
  return width;
}

void InputGridView::FitColumns() {
  if (fitting_) return;
  QHeaderView* header = horizontalHeader();
  if (header->stretchLastSection()) return;
  const int cols = columnCount();
  for (int c = 0; c < cols; ++c)
    if (const auto mode = header->sectionResizeMode(c);
        mode != QHeaderView::Interactive && mode != QHeaderView::Fixed)
      return;
  // Columns made before the window set a width keep the width they have.
  while (static_cast<int>(setWidths_.size()) < cols)
    setWidths_.push_back(columnWidth(static_cast<int>(setWidths_.size())));
  std::vector<int> widths(static_cast<std::size_t>(std::max(cols, 0)), 0);
  int total = 0, shared = 0, lastShared = -1;
  for (int c = 0; c < cols; ++c) {
    widths[static_cast<std::size_t>(c)] = NaturalColumnWidth(c);
    total += widths[static_cast<std::size_t>(c)];
    if (c >= grid_.FixedCols() && widths[static_cast<std::size_t>(c)] > 0) {
      shared += widths[static_cast<std::size_t>(c)];
      lastShared = c;
    }
  }
  // The room of a view on screen goes to the value columns, each by its width.
  const int room = isVisible() ? viewport()->width() - total : 0;
  if (room > 0 && shared > 0) {
    int given = 0;
    for (int c = grid_.FixedCols(); c < cols; ++c) {
      int& w = widths[static_cast<std::size_t>(c)];
      if (w <= 0) continue;
      const int extra = c == lastShared ? room - given
                                        : static_cast<int>(static_cast<long long>(room) * w / shared);
      w += extra;
      given += extra;
    }
  }
  fitting_ = true;
  for (int c = 0; c < cols; ++c) {
    const int w = widths[static_cast<std::size_t>(c)];
    // Hidden and emptied columns keep what the window gave them.
    if (w > 0 && columnWidth(c) != w) setColumnWidth(c, w);
  }
  fitting_ = false;
}

void InputGridView::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  FitColumns();
}

void InputGridView::SetCurrentCell(int col, int row) {
  setCurrentCell(row, col);
}

void InputGridView::OpenEditor() {
  const QModelIndex at = currentIndex();
  // A grid not on screen opens no editor: its first opening is the one the user sees.
  if (!isVisible() || !at.isValid() || !grid_.IsEditable(at.column(), at.row())) return;
  if (editor_ != nullptr && state() == QAbstractItemView::EditingState) return;
  edit(at);
  // As in a spreadsheet, a cell moved to is replaced by what is typed next.
  if (editor_ != nullptr) editor_->selectAll();
}

void InputGridView::EditInPlace(const QPoint* at) {
  if (editor_ == nullptr) return;
  editing_ = true;
  editor_->deselect();
  editor_->setCursorPosition(at != nullptr ? editor_->cursorPositionAt(*at)
                                           : static_cast<int>(editor_->text().size()));
}

void InputGridView::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // Keys typed into the grid belong to the open editor; none may get lost
  // to the view's own keyboard search.
  if (editor_ != nullptr && state() == QAbstractItemView::EditingState) {
    editor_->setFocus(event->reason());
    if (!editing_) editor_->selectAll();
  }
}

void InputGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (moving_) {
    QTableWidget::currentChanged(current, previous);
    return;
  }
  if (current.isValid() && (!grid_.IsDataCell(current.column(), current.row()) ||
                            !grid_.SelectCell(current.column(), current.row()))) {
    moving_ = true;
    if (previous.isValid())
      selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    moving_ = false;
    return;
  }
  QTableWidget::currentChanged(current, previous);
  if (current != openedAt_) openedAt_ = QPersistentModelIndex();
  OpenEditor();
}

void InputGridView::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  FitColumns();
  OpenEditor();
}

QModelIndex InputGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveNext && action != MovePrevious)
    return QTableWidget::moveCursor(action, modifiers);
  const QModelIndex at = currentIndex();
  int col = at.isValid() ? at.column() : grid_.FixedCols();
  int row = at.isValid() ? at.row() : grid_.FixedRows();
  const int cells = grid_.ColCount() * grid_.RowCount();
  for (int k = 0; k < cells; ++k) {
    if (action == MoveNext) {
      if (++col >= grid_.ColCount()) {
        col = grid_.FixedCols();
        if (++row >= grid_.RowCount()) row = grid_.FixedRows();
      }
    } else if (--col < grid_.FixedCols()) {
      col = grid_.ColCount() - 1;
      if (--row < grid_.FixedRows()) row = grid_.RowCount() - 1;
    }
    if (grid_.TabStop(col) && grid_.IsDataCell(col, row)) return model()->index(row, col);
  }
  return at;
}

bool InputGridView::UndoRedoKey(QKeyEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return false;
  if (event->key() == Qt::Key_Z) {
    if (onUndoKey) onUndoKey();
    return true;
  }
  if (event->key() == Qt::Key_Y) {
    if (onRedoKey) onRedoKey();
    return true;
  }
  return false;
}

void InputGridView::keyPressEvent(QKeyEvent* event) {
  if (UndoRedoKey(event)) return;
  // A character typed while the view itself has the focus goes into the
  // open editor (the view would spend it on a keyboard search).
  const bool character = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  // With no editor open (it closed when the focus left the grid, or on
  // Return) the key opens the current cell's editor and lands in it.
  if (character && (editor_ == nullptr || state() != QAbstractItemView::EditingState)) OpenEditor();
  if (character && editor_ != nullptr && state() == QAbstractItemView::EditingState) {
    editor_->setFocus(Qt::OtherFocusReason);
    if (!editing_) editor_->selectAll();
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                   event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QApplication::sendEvent(editor_, &copy);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

bool InputGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && editor_ != nullptr) {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->modifiers() & Qt::ControlModifier) &&
          (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y)) {
        event->accept();  // the key comes to the editor, where it is ours
        return true;
      }
    }
    if (event->type() == QEvent::KeyPress && UndoRedoKey(static_cast<QKeyEvent*>(event)))
      return true;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
      EditInPlace(nullptr);
      return true;
    }
    // A click on a cell selects its whole text, so that typing replaces it;
    // a double click puts the cursor where it was made, to change the text
    // in place. Once the text is being changed, clicks place the cursor.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && !editing_) {
        editor_->setFocus(Qt::MouseFocusReason);
        if (event->type() == QEvent::MouseButtonDblClick) {
          const QPoint at = mouse->position().toPoint();
          EditInPlace(&at);
        } else {
          editor_->selectAll();
        }
        return true;
      }
    }
  }
  return QTableWidget::eventFilter(watched, event);
}

QString InputGridView::HintAt(int col, int row) const {
  QString hint = grid_.IsNumberCell(col, row) ? Q(Text(440))
                                              : (generalHint ? generalHint() : QString());
  if (grid_.Drag().Locked()) hint += Q(Text(4451));
  return hint;
}

void InputGridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  const int col = at.isValid() ? at.column() : -1, row = at.isValid() ? at.row() : -1;
  RowDragBuffer& drag = grid_.Drag();
  if (drag.Locked() && event->button() == Qt::LeftButton) {
    auto* data = new QMimeData;
    data->setData(GridRowMimeType, QByteArray::number(row));
    auto* dragging = new QDrag(this);
    dragging->setMimeData(data);
    dragging->exec(Qt::CopyAction);
    return;
  }
  if (at.isValid() && grid_.IsNumberCell(col, row)) {
    drag.Arm(grid_, row);
    return;
  }
  if (event->button() == Qt::RightButton) drag.Unlock();
  QTableWidget::mousePressEvent(event);
  // A click on the current cell whose editor was closed opens it now, its
  // text selected, so that the first key typed lands in it.
  if (event->button() == Qt::LeftButton && at.isValid() && at == currentIndex()) OpenEditor();
}

void InputGridView::mouseMoveEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid()) {
    if (!cellHint) {
      setToolTip(HintAt(at.column(), at.row()));
    } else if (const std::optional<QString> hint = cellHint(at.column(), at.row())) {
      setToolTip(*hint);
    }
  }
  QTableWidget::mouseMoveEvent(event);
}

bool InputGridView::AcceptsDrop(const QPoint& at, const QObject* source) const {
  const QModelIndex target = indexAt(at);
  return source == this && target.isValid() && grid_.IsNumberCell(target.column(), target.row());
}

bool InputGridView::ExternalData(const QMimeData* data) const {
  if (externalDropType.isEmpty() || !data->hasFormat(externalDropType)) return false;
  return !acceptsExternalData || acceptsExternalData(data->data(externalDropType));
}

bool InputGridView::ExternalTarget(const QModelIndex& target) const {
  if (!target.isValid()) return false;
  if (acceptsExternalDrop) return acceptsExternalDrop(target.column(), target.row());
  return grid_.IsNumberCell(target.column(), target.row());
}

void InputGridView::dragEnterEvent(QDragEnterEvent* event) {
  if ((event->mimeData()->hasFormat(GridRowMimeType) && event->source() == this) ||
      ExternalData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void InputGridView::dragMoveEvent(QDragMoveEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex target = indexAt(at);
  const bool external = ExternalData(event->mimeData()) && ExternalTarget(target);
  if (external || (event->mimeData()->hasFormat(GridRowMimeType) && AcceptsDrop(at, event->source())))
    event->acceptProposedAction();
  else
    event->ignore();
}

void InputGridView::dropEvent(QDropEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!externalDropType.isEmpty() && event->mimeData()->hasFormat(externalDropType)) {
    const QModelIndex target = indexAt(at);
    if (!ExternalData(event->mimeData()) || !ExternalTarget(target) ||
        (!onExternalDrop && !onExternalDropAt)) {
      event->ignore();
      return;
    }
    event->acceptProposedAction();
    const QByteArray data = event->mimeData()->data(externalDropType);
    if (onExternalDropAt)
      onExternalDropAt(data, target.column(), target.row());
    else
      onExternalDrop(data, target.row());
    return;
  }
  if (!event->mimeData()->hasFormat(GridRowMimeType) || !AcceptsDrop(at, event->source())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  DropAt(indexAt(at).row());
}

void InputGridView::DropAt(int row) {
  if (!grid_.IsNumberCell(0, row)) return;
  grid_.Drag().DropOn(grid_, row, dropWidth, dropDecimals);
  if (onDropped) onDropped(row);
}

void CoupleVerticalScrolling(QObject* owner, const std::vector<InputGridView*>& grids) {
  auto scrolling = std::make_shared<bool>(false);
  for (InputGridView* source : grids) {
    QObject::connect(source->verticalScrollBar(), &QScrollBar::valueChanged, owner,
                     [grids, source, scrolling](int v) {
                       if (*scrolling) return;
                       *scrolling = true;
                       for (InputGridView* other : grids)
                         if (other != source) other->verticalScrollBar()->setValue(v);
                       *scrolling = false;
                     });
  }
}

void SetUpGridView(InputGridView* view, const GridViewLook& look) {
  view->setObjectName(QString::fromLatin1(look.name));
  if (look.hint != 0) view->setToolTip(TextQ(look.hint));
  if (const int general = look.generalHint; general != 0)
    view->generalHint = [general] { return TextQ(general); };
  view->dropWidth = look.dropWidth;
  view->dropDecimals = look.dropDecimals;
}

void SetColumnWidths(InputGridView* view, std::initializer_list<int> widths, int margin) {
  int col = 0;
  for (int w : widths) view->setColumnWidth(col++, w);
  int total = 0;
  for (int c = 0; c < col; ++c) total += view->NaturalColumnWidth(c);
  view->setMinimumWidth(total + 2 * view->frameWidth() + margin);
}

void DeleteGridViews(QWidget* window) {
  const QList<InputGridView*> found = window->findChildren<InputGridView*>();
  const std::vector<QPointer<InputGridView>> views(found.begin(), found.end());
  for (const QPointer<InputGridView>& view : views) delete view.data();
}

}  // namespace quorv
