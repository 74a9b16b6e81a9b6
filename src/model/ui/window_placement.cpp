#include "model/ui/window_placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace quorv {

QRect ClampedPlacement(const QRect& wanted, const QRect& area) {
  if (area.isEmpty()) return wanted;
  const int w = std::min(wanted.width(), area.width());
  const int h = std::min(wanted.height(), area.height());
  const int x = std::clamp(wanted.x(), area.left(), area.left() + area.width() - w);
  const int y = std::clamp(wanted.y(), area.top(), area.top() + area.height() - h);
  return QRect(x, y, w, h);
}

namespace {
// The room of the frame: the document area's viewport, while it is shown.
QRect Room(const QMdiSubWindow& frame) {
  const QMdiArea* area = frame.mdiArea();
  if (area == nullptr || !area->isVisible()) return {};
  return area->viewport()->rect();
}
}  // namespace

void FitSubWindow(QMdiSubWindow& frame, QSize client) {
  const QMargins m = frame.contentsMargins();
  const QSize outer = client + QSize(m.left() + m.right(), m.top() + m.bottom());
  frame.setGeometry(ClampedPlacement(QRect(frame.pos(), outer), Room(frame)));
}

void KeepSubWindowInArea(QMdiSubWindow& frame) {
  frame.setGeometry(ClampedPlacement(frame.geometry(), Room(frame)));
}

}  // namespace quorv
