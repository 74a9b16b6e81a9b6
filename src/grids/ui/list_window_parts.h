// The side column the node and beam list windows (the 2D and 3D node
// coordinates, the beam positions) share: the count box under its label, the
// renumbering box, and the remove and insert boxes.
#pragma once

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QVBoxLayout;
class QWidget;

namespace quorv {

class CountBox;

// The count box under its label (Label1, text `labelNo`), with its hint;
// leaving it runs `exit`, its spin buttons `up` and `down`.
CountBox* AddCountBox(QWidget* window, QVBoxLayout* side, int labelNo, int hintNo,
                      std::function<void(bool modified)> exit, std::function<void()> up,
                      std::function<void()> down);

// The box CheckBox1 (text `textNo`), ticked.
QCheckBox* AddTickedBox(QWidget* window, QVBoxLayout* side, int textNo);

// A remove or insert box: its label, its hint, and what a choice does.
struct NumberBoxText {
  int labelNo;
  int hintNo;
  std::function<void(const QString&)> choose;
};
// The remove box (ComboBox2) over the insert box (ComboBox1), each beside its
// label and acting once per choice.
void AddRemoveInsertBoxes(QWidget* window, QVBoxLayout* side, const NumberBoxText& remove,
                          const NumberBoxText& insert, QComboBox*& removeBox,
                          QComboBox*& insertBox);

}  // namespace quorv
