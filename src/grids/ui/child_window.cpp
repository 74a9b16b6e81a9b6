/*
 * Places, resizes and closes windows that may or may not sit in a QMdiSubWindow frame.
 * CloseChildNow only asks for a close, while CloseAndDelete and CloseAndDeleteChild also delete
 * the window if it is still there. A close can itself delete the window, so those two watch it
 * through a QPointer.
 */
#include "grids/ui/child_window.h"

#include <QApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace quorv {

void PlaceChildOrShow(const std::function<void(QWidget*)>& placeChild, QWidget* window) {
  if (placeChild)
    placeChild(window);
  else
    window->show();
}

void CloseChildNow(QWidget* window) {
  if (window == nullptr) return;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->close();
  else
    window->close();
}

void CloseAndDelete(QWidget* window) {
  if (window == nullptr) return;
  const QPointer<QWidget> alive(window);
  window->close();
  if (!alive) return;
  // Taken before the delete, since the window cannot be asked for its frame afterwards.
  QWidget* frame = window->parentWidget();
  delete window;
  if (qobject_cast<QMdiSubWindow*>(frame) != nullptr) frame->deleteLater();
}

void CloseAndDeleteChild(QWidget* window, QSize size) {
  if (window == nullptr) return;
  const QPointer<QWidget> alive(window);
  ResizeAsDragged(*window, size);
  if (alive) CloseChildNow(window);
  // Null when the window is already gone, and deleting null does nothing.
  delete alive.data();
}

void SilenceChildren(QObject& window) {
  // findChildren searches every level, so controls nested inside panels are silenced too.
  for (QObject* child : window.findChildren<QObject*>()) child->blockSignals(true);
}

void ResizeAsDragged(QWidget& window, QSize size) {
  const QSize old = window.size();
  window.resize(size);
  // Places the controls now, not at a later layout pass, so the resize handler below sees their
  // new positions.
  if (window.layout()) window.layout()->activate();
  // A hidden window gets its resize event only when it is shown: it is sent
  // now, so that the window sizes its picture before it paints.
  QResizeEvent event(size, old);
  QApplication::sendEvent(&window, &event);
}

}  // namespace quorv
