// The count box of a grid window wired to the window's model, for every
// model that offers the count-box filter and spin buttons.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <functional>

#include "grids/ui/input_window.h"

namespace quorv {

// Wires a count box to a window model: typing goes through the model's
// filter, leaving runs `exit`, the spin buttons the model's, and `after`
// follows each change.
template <class Model>
void WireCountBox(CountBox* box, Model& model, std::function<void(bool modified)> exit,
                  std::function<void()> after) {
  QObject::connect(box->Edit(), &QLineEdit::textEdited, box, [box, &model, after](const QString& t) {
    model.CountBoxChanged(t.toStdString());
    box->Edit()->setText(QString::fromStdString(model.CountBoxText()));
    if (after) after();
  });
  box->onExit = [exit, after](bool modified) {
    exit(modified);
    if (after) after();
  };
  box->onUp = [&model, after] {
    model.SpinUp();
    if (after) after();
  };
  box->onDown = [&model, after] {
    model.SpinDown();
    if (after) after();
  };
}

}  // namespace quorv
