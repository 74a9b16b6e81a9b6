/*
 * Paints each icon with a QPainter on a transparent 16 by 16 pixmap, back to front, so that later
 * shapes cover earlier ones.
 */
#include "grids/ui/tool_icons.h"

#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>

namespace quorv {

namespace {

QPixmap BlankToolPixmap() {
  QPixmap pixmap(16, 16);
  // A new QPixmap has undefined contents until it is filled.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QIcon CopyToolIcon() {
  QPixmap pixmap = BlankToolPixmap();
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(1, 1, 9, 11);
  // The white brush hides the part of the first sheet that lies beneath. With its outline this
  // sheet reaches x 14 and y 15, the last row of pixels.
  p.drawRect(5, 4, 9, 11);
  p.end();
  return QIcon(pixmap);
}

QIcon PrintToolIcon() {
  QPixmap pixmap = BlankToolPixmap();
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 8, 5);
  p.setBrush(Qt::lightGray);
  p.drawRect(1, 6, 14, 6);
  p.setBrush(Qt::white);
  // Starts at y 10, inside the printer body that ends at 12, so the paper seems to come out of it.
  p.drawRect(4, 10, 8, 5);
  p.end();
  return QIcon(pixmap);
}

QIcon FontToolIcon() {
  QPixmap pixmap = BlankToolPixmap();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.6));
  p.drawLine(QPointF(3.0, 12.0), QPointF(8.0, 1.5));
  p.drawLine(QPointF(8.0, 1.5), QPointF(13.0, 12.0));
  p.drawLine(QPointF(5.2, 8.0), QPointF(10.8, 8.0));
  p.setPen(QPen(Qt::darkBlue, 1.6));
  p.drawLine(QPointF(1.0, 14.5), QPointF(15.0, 14.5));
  p.end();
  return QIcon(pixmap);
}

}  // namespace quorv
