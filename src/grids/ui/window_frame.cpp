/*
 * Handles the QMdiSubWindow around a child window: closes it through the event queue, or fixes its
 * size.
 */
#include "grids/ui/window_frame.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace quorv {

void CloseWindowFrame(QWidget* window) {
  // The window may be deleted before the queued call runs; the QPointer then reads null.
  QPointer<QWidget> w(window);
  QMetaObject::invokeMethod(
      window,
      [w] {
        if (!w) return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
          frame->close();
        else
          w->close();
      },
      Qt::QueuedConnection);
}

void FixWindowFrameSize(QWidget* window, int leastWidth) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  // Without a frame nothing happens, so the window must be placed in the document area first.
  if (frame == nullptr) return;
  frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  frame->setFixedSize(frame->sizeHint().expandedTo(QSize(leastWidth, 0)));
}

}  // namespace quorv
