/*
 * Keeps a strip of controls lined up with the columns of a grid that is a separate widget.
 * Scrolling, a column resize, and a resize, show or move of the grid all lead to Place, which
 * works out the positions afresh from the grid's present state. Add and SetWanted change the
 * entries and then call it as well. ColumnCopyArrows is a small control with two arrows that
 * reports the x of a left press and leaves it to the handler to tell the halves apart.
 */
#include "grids/ui/column_strip.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "grids/ui/input_grid_view.h"

namespace quorv {

namespace {
constexpr int ButtonRow = 26;  // height of the row of "Equal ^" buttons
constexpr int ArrowRow = 20;
}  // namespace

ColumnStrip::ColumnStrip(InputGridView* grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  setFixedHeight(ButtonRow);
  // Both are watched because the viewport can change size while the grid does not, as when a
  // scroll bar appears.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
}

void ColumnStrip::Add(QWidget* w, int col, bool between) {
  w->setParent(this);
  entries_.push_back({w, col, between, true});
  // Controls between two columns sit in a second row: the first one raises the strip from 26 to 46
  // pixels, and it stays that high.
  if (between) setFixedHeight(ButtonRow + ArrowRow);
  Place();
}

// The wish is stored apart from the visibility, because Place hides a wanted control while its
// column is out of sight and shows it again later.
void ColumnStrip::SetWanted(QWidget* w, bool on) {
  for (Entry& e : entries_)
    if (e.widget == w && e.wanted != on) {
      e.wanted = on;
      Place();
    }
}

void ColumnStrip::Place() {
  QWidget* top = window();
  // Strip and viewport are both measured in their shared top-level window, as neither has to
  // contain the other; subtracting origin at the end gives strip coordinates.
  const int origin = mapTo(top, QPoint(0, 0)).x();
  const int gridLeft = grid_->viewport()->mapTo(top, QPoint(0, 0)).x();
  const int viewportRight = gridLeft + grid_->viewport()->width();
  for (const Entry& e : entries_) {
    // A control whose column does not exist at present is skipped and keeps its last place and
    // visibility.
    if (e.col >= grid_->columnCount()) continue;
    const int left = gridLeft + grid_->columnViewportPosition(e.col);
    const int width = grid_->columnWidth(e.col);
    // For a column 80 wide with its left edge at 100, a button centres on 140 and a control
    // between columns on 180, the right edge.
    int centre = e.between ? left + width : left + width / 2;
    const QSize hint = e.widget->sizeHint();
    // In a column 80 wide, a button with a hint of 60 gets min(78, 68) = 68; very narrow columns
    // still give it 24.
    const int w = e.between ? hint.width() : std::max(std::min(width - 2, hint.width() + 8), 24);
    const int h = e.between ? hint.height() : ButtonRow - 2;
    const int y = e.between ? ButtonRow : 1;
    e.widget->setGeometry(centre - w / 2 - origin, y, w, h);
    // Under a hidden column, or scrolled out of the grid, the control is not reachable.
    const bool under = !grid_->isColumnHidden(e.col) && centre > gridLeft && centre < viewportRight;
    e.widget->setVisible(under && e.wanted);
  }
}

bool ColumnStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
      event->type() == QEvent::Move)
    Place();
  // The base class returns false here, so the grid goes on to handle the event itself.
  return QWidget::eventFilter(watched, event);
}

void ColumnStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place();
}

void ColumnStrip::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Place();
}

ColumnCopyArrows::ColumnCopyArrows(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setFixedSize(34, 18);
}

void ColumnCopyArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onPressed) onPressed(event->position().toPoint().x());
  // Presses of other buttons are accepted too, so that none travels on to the parent widget.
  event->accept();
}

void ColumnCopyArrows::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int half = 0; half < 2; ++half) {
    QStyleOptionButton panel;
    panel.initFrom(this);
    // The halves cover x 0 to 16 and 17 to 33, which fills the fixed width of 34; a handler of
    // onPressed has to split at the same place.
    panel.rect = QRect(half * 17, 0, 17, height());
    style()->drawControl(QStyle::CE_PushButtonBevel, &panel, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = panel.rect.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(half == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                           &arrow, &painter, this);
  }
}

}  // namespace quorv
