/*
 * Finds the frame that carries a child window and saves or restores that frame's position in an
 * INI file under the window's object name plus "/Place", so a window needs the same object name
 * when it is saved and when it is restored.
 */
#include "loadcases/ui/window_places.h"

#include <QMdiSubWindow>
#include <QSettings>
#include <QWidget>

#include "model/ui/progress_notice.h"
#include "model/ui/window_placement.h"

namespace quorv {

QWidget* WindowFrameOf(QWidget* w) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return frame;
  return w;
}

void RestoreWindowPlace(QWidget* w) {
  const QSettings place(ProgressNotice::DefaultPlaceFile(), QSettings::IniFormat);
  const QVariant kept = place.value(w->objectName() + "/Place");
  if (!kept.isValid()) return;
  QWidget* frame = WindowFrameOf(w);
  frame->move(kept.toPoint());
  // A place kept from a larger document area could otherwise put the frame out of reach.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) KeepSubWindowInArea(*sub);
}

void KeepWindowPlace(QWidget* w) {
  QSettings place(ProgressNotice::DefaultPlaceFile(), QSettings::IniFormat);
  place.setValue(w->objectName() + "/Place", WindowFrameOf(w)->pos());
}

}  // namespace quorv
