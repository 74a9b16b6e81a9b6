// The count box of a grid window wired to the window's model, for every
// model that offers the count-box filter and spin buttons.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <algorithm>
#include <functional>

#include "grids/ui/input_window.h"

namespace quorv {

// Wires a count box to a window model: typing goes through the model's
// filter, leaving runs `exit`, the spin buttons the model's, and `after`
// follows each change.
//
// A count typed counts: the box stays marked as changed until it is left
// (showing the filtered text must not clear that mark, or leaving would not
// apply the count), and a spin press first applies a count typed and not yet
// left, then steps from it. After a spin the box shows the model's count.
template <class Model>
void WireCountBox(CountBox* box, Model& model, std::function<void(bool modified)> exit,
                  std::function<void()> after) {
  QObject::connect(box->Edit(), &QLineEdit::textEdited, box, [box, &model, after](const QString& t) {
    model.CountBoxChanged(t.toStdString());
    QLineEdit* edit = box->Edit();
    const QString shown = QString::fromStdString(model.CountBoxText());
    if (edit->text() != shown) {
      const int at = std::min(edit->cursorPosition(), static_cast<int>(shown.size()));
      edit->setText(shown);
      edit->setCursorPosition(at);
    }
    edit->setModified(true);
    if (after) after();
  });
  box->onExit = [exit, after](bool modified) {
    exit(modified);
    if (after) after();
  };
  const auto step = [box, &model, exit, after](bool up) {
    QLineEdit* edit = box->Edit();
    if (edit->isModified()) {
      edit->setModified(false);
      exit(true);
    }
    if (up)
      model.SpinUp();
    else
      model.SpinDown();
    edit->setText(QString::fromStdString(model.CountBoxText()));
    edit->setModified(false);
    if (after) after();
  };
  box->onUp = [step] { step(true); };
  box->onDown = [step] { step(false); };
}

}  // namespace quorv
