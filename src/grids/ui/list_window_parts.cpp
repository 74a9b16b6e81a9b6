/*
 * These functions build a window's side column from the top down: each makes its controls as
 * children of the window and appends them to the layout it is given, so the order of the calls is
 * the order on the screen. Nothing is kept here; the callbacks move into the controls, which run
 * them later.
 */
#include "grids/ui/list_window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "grids/ui/input_window.h"
#include "grids/ui/number_choice_box.h"

namespace quorv {

CountBox* AddCountBox(QWidget* window, QVBoxLayout* side, int labelNo, int hintNo,
                      std::function<void(bool modified)> exit, std::function<void()> up,
                      std::function<void()> down) {
  auto* label = new QLabel(TextQ(labelNo), window);
  label->setObjectName("Label1");
  auto* box = new CountBox(window);
  // The hint sits on the edit box alone, so the spin buttons and arrows do not show it.
  box->Edit()->setToolTip(TextQ(hintNo));
  box->onExit = std::move(exit);
  box->onUp = std::move(up);
  box->onDown = std::move(down);
  side->addWidget(label);
  side->addWidget(box);
  return box;
}

QCheckBox* AddTickedBox(QWidget* window, QVBoxLayout* side, int textNo) {
  auto* box = new QCheckBox(TextQ(textNo), window);
  box->setObjectName("CheckBox1");
  // Ticked before the box is returned, so a handler the caller connects to it afterwards does not
  // hear this first change.
  box->setChecked(true);
  side->addWidget(box);
  return box;
}

void AddRemoveInsertBoxes(QWidget* window, QVBoxLayout* side, const NumberBoxText& remove,
                          const NumberBoxText& insert, QComboBox*& removeBox,
                          QComboBox*& insertBox) {
  const auto make = [window](const NumberBoxText& text, const char* name) {
    auto* box = new QComboBox(window);
    box->setObjectName(name);
    box->setToolTip(TextQ(text.hintNo));
    new NumberChoiceBox(box, text.choose);
    return box;
  };
  // Qt's default tab order follows the order of creation, so making the remove box first lets the
  // Tab key go through the two boxes as they stand, from top to bottom.
  removeBox = make(remove, "ComboBox2");
  insertBox = make(insert, "ComboBox1");
  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(TextQ(remove.labelNo), window), 0, 0);
  boxes->addWidget(removeBox, 0, 1);
  boxes->addWidget(new QLabel(TextQ(insert.labelNo), window), 1, 0);
  boxes->addWidget(insertBox, 1, 1);
  side->addLayout(boxes);
}

}  // namespace quorv
