// The notice that a click meant to pick a node found none: a small
// borderless strip at the upper right of the screen that blinks, closes
// itself four seconds after it appeared and never takes the focus or a
// click. The 3D window and the 2D geometry window show the same one.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;
class QTimer;

namespace quorv {

class TSnapWaarschuwing : public QWidget {
  Q_OBJECT

 public:
  // The second line names the beam or the measure line.
  TSnapWaarschuwing(bool beamDrawingNotMeasure, QWidget* owner);
  ~TSnapWaarschuwing() override;

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QTimer* Timer1() const { return timer1_; }  // the close
  QTimer* Timer2() const { return timer2_; }  // the blink
  // The blink: its own colour and black by turns, its own first.
  void BlinkNotice();
  void CloseAfterTimeout();
  QColor Colour() const;

 private:
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
  QColor savedColour_;
  bool phase_ = true;
};

// The newest notice, null while none is shown.
extern QPointer<TSnapWaarschuwing> SnapWaarschuwing;

// Where the notice stands on `screen`: a tenth of its height from the top,
// 25 pixels from its right edge.
QPoint SnapNoticePlace(const QRect& screen);

// Shows a new notice owned by the main window (an open one stays until its
// own time is over); the second line by the tape-measure state of the
// window that asks.
TSnapWaarschuwing* ShowSnapFailureNotice(QWidget* mainWindow, bool beamDrawingNotMeasure);

}  // namespace quorv
