/*
 * Draws a column's cells in two ways: rows above firstRow_ as headings through the base delegate,
 * the others as a check box. The tick is asked of the ticked_ callback at each paint and is not
 * kept here, so a changed state shows once the cell is repainted.
 */
#include "grids/ui/check_mark_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace quorv {

void CheckMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (index.row() < firstRow_) {
    // A heading, drawn in the button face as the grid draws its other headings.
    const QWidget* widget = option.widget;
    painter->fillRect(option.rect, (widget != nullptr ? widget->palette() : option.palette)
                                       .color(QPalette::Button));
    QStyleOptionViewItem plain(option);
    plain.backgroundBrush = Qt::NoBrush;
    QStyledItemDelegate::paint(painter, plain, index);
    return;
  }
  painter->fillRect(option.rect, QColor(224, 224, 224));
  QStyleOptionButton box;
  // A row 24 pixels high gives min(20, 14) = 14; one 16 high gives 12, which leaves two pixels
  // free above and below.
  const int side = std::min(option.rect.height() - 4, 14);
  box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side,
                   side);
  box.state = QStyle::State_Enabled | (ticked_(index.row()) ? QStyle::State_On : QStyle::State_Off);
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

}  // namespace quorv
