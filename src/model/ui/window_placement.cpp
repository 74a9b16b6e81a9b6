/*
 * Keeps MDI frames within the visible document area and above a least size. FitSubWindow and
 * KeepSubWindowInArea both pass the viewport from Room to ClampedPlacement; it is empty while the
 * area is hidden, which leaves the wanted rectangle unchanged. KeepSubWindowMinimum works apart
 * from them, through an event filter that lives as long as the frame.
 */
#include "model/ui/window_placement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace quorv {

// The size is cut first, which keeps the upper bounds of std::clamp from falling below the lower
// ones. A 400 by 300 window wanted at (900, 50) in an area of 1000 by 700 at the origin gets x =
// 600 and keeps y = 50.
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

namespace {

QSize LeastFrameSize(const QMdiSubWindow& frame) {
  QSize least = frame.minimumSizeHint();
  if (const QWidget* widget = frame.widget()) {
    // The widget's least size: one it set itself, else its layout's.
    const QSize set = widget->minimumSize();
    const QSize hint = widget->minimumSizeHint();
    // Width and height are chosen separately; an absent hint is -1 and counts as 0.
    const QSize inner(set.width() > 0 ? set.width() : std::max(0, hint.width()),
                      set.height() > 0 ? set.height() : std::max(0, hint.height()));
    const QMargins m = frame.contentsMargins();
    least = least.expandedTo(inner + QSize(m.left() + m.right(), m.top() + m.bottom()));
  }
  return least;
}

// Follows the widget: its least size grows when a caption or a control
// changes after the window was placed.
class FrameMinimum : public QObject {
 public:
  // The frame is the QObject parent and so deletes this filter with itself.
  explicit FrameMinimum(QMdiSubWindow& frame) : QObject(&frame), frame_(frame) {
    setObjectName(QStringLiteral("FrameMinimum"));
    if (QWidget* widget = frame.widget()) widget->installEventFilter(this);
    Apply();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) Apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Apply() {
    const QSize least = LeastFrameSize(frame_);
    if (least.isValid() && least != frame_.minimumSize()) frame_.setMinimumSize(least);
  }
  QMdiSubWindow& frame_;
};

}  // namespace

void KeepSubWindowMinimum(QMdiSubWindow& frame) {
  // The object name marks a frame that already has its filter, so a repeated call adds no second
  // one.
  if (frame.findChild<QObject*>(QStringLiteral("FrameMinimum"), Qt::FindDirectChildrenOnly) ==
      nullptr)
    new FrameMinimum(frame);
}

}  // namespace quorv
