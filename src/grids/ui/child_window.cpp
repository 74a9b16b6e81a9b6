#include "grids/ui/child_window.h"

#include <QMdiSubWindow>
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

}  // namespace quorv
