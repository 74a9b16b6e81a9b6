// "Selection of visible beams": a range text such as 3,4,7-10,2 chooses the
// beams the 3D plots draw. OK applies it (a bad text keeps the window open
// with the parser's message), Cancel and Esc close without a change.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QLabel;

namespace quorv {

class UserInterface;
struct Job;
struct View3DState;

class VisibleBeamsWindow3D : public QDialog {
  Q_OBJECT

 public:
  // `repaint` redraws the 3D window after an accepted text.
  VisibleBeamsWindow3D(Job& job, View3DState& view, UserInterface& ui,
                       std::function<void()> repaint, QWidget* parent = nullptr);

  QLineEdit* Edit1() const { return edit1_; }
  // "&Ok": true when the text was accepted and the window closes.
  bool OkClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Job& job_;
  View3DState& view_;
  UserInterface& ui_;
  std::function<void()> repaint_;
  QLineEdit* edit1_ = nullptr;
};

}  // namespace quorv
