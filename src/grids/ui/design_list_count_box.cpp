/*
 * Keeps the count box and the beam-properties model in step: typed text goes to the model and what
 * it keeps comes back, while `changed` reports spins and counts taken. The handlers hold the model
 * by reference, so it must outlive the box.
 */
#include "grids/ui/design_list_count_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>

#include "sections/beam_props_window_base.h"

namespace quorv {

void WireDesignListCount(QLineEdit* box, QPushButton* up, QPushButton* down, BeamPropsWindowBase& model,
                         std::function<void()> changed) {
  // textEdited fires for the user's edits only, so the setText below does not start this handler
  // again.
  QObject::connect(box, &QLineEdit::textEdited, box, [box, &model](const QString& t) {
    model.TypeDesignListCount(t.toStdString());
    const QString kept = QString::fromStdString(model.DesignCountText());
    if (kept != box->text()) box->setText(kept);
  });
  const auto spin = [&model, changed](bool goesUp) {
    if (goesUp)
      model.AddDesignListEntry();
    else
      model.RemoveLastDesignListEntry();
    if (changed) changed();
  };
  // With the box as context, these connections end when it is destroyed, even if an arrow lives
  // on.
  if (up != nullptr) QObject::connect(up, &QPushButton::clicked, box, [spin] { spin(true); });
  if (down != nullptr) QObject::connect(down, &QPushButton::clicked, box, [spin] { spin(false); });
}

bool DesignListCountEvent(QLineEdit* box, QEvent* event, BeamPropsWindowBase& model,
                          const std::function<void()>& changed) {
  // The type is tested first, as the cast is valid only for key events.
  const bool returnKey = event->type() == QEvent::KeyPress &&
                         (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  if (event->type() == QEvent::FocusIn) {
    model.ShowDesignListCount();
    box->setText(QString::fromStdString(model.DesignCountText()));
  } else if (event->type() == QEvent::FocusOut || returnKey) {
    // The count typed is taken, and the grid shows that many entries at
    // once, so that box and grid agree.
    model.LeaveDesignCount();
    if (changed) changed();
  }
  // Focus events give false, so the line edit still handles them itself.
  return returnKey;
}

}  // namespace quorv
