#include "grids/ui/tool_icons.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace quorv {

namespace {

QPixmap BlankToolPixmap() {
  QPixmap pixmap(16, 16);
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
  p.drawRect(4, 10, 8, 5);
  p.end();
  return QIcon(pixmap);
}

}  // namespace quorv
