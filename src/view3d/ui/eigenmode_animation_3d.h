// The animation of an eigenmode in the 3D window: the window's 50 ms timer
// (Timer2) draws one frame of the swing per tick as an overlay over the
// picture of the last paint, which holds everything but the mode shape;
// showing that picture again removes the frame before it. The lines of the
// mode are computed once per mode and scaled per frame; no tick paints the
// picture anew.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "render3d/eigenmode_plot_3d.h"

class QPainter;
class QTimer;

namespace quorv {

class Window3D;
struct Results;

class EigenmodeAnimation3D : public QObject {
 public:
  explicit EigenmodeAnimation3D(Window3D& window);

  // One frame, while the animation switch is on in a job without statics
  // and the window shows eigenmodes: the first of a swing (after the window
  // opened, a tab click or a switch of the animation) at full amplitude.
  // A failure stops the timer and is reported once.
  void Tick();
  // The camera of the pass just drawn, which the frames are drawn through.
  void KeepView(const Render3DContext& ctx);
  // The frame on the screen, on a copy or a printed page of the picture.
  void DrawShownFrame(Render3DContext& ctx) const;

  QTimer& Timer2() { return *timer_; }
  const TModeAnimation3D& Frames() const { return frames_; }
  // The fraction of the full amplitude of the frame on the screen.
  double ShownFraction() const { return shownFraction_; }
  std::int32_t FramesDrawn() const { return framesDrawn_; }

  // How the lines of a mode are computed (tests make it fail).
  std::function<void(const Job&, const Results&, std::int32_t, std::int32_t, TModeShapeLines3D&)>
      ComputeLines = ComputeModeShapeLines3D;

 private:
  void DrawFrameOn(QPainter& painter, double factor) const;
  double Amplitude() const;

  Window3D& window_;
  QTimer* timer_ = nullptr;
  TModeAnimation3D frames_;
  TModeShapeLines3D lines_;
  const Results* linesOf_ = nullptr;
  TModeShapeView3D view_;
  bool viewKept_ = false;
  bool frameShown_ = false;
  double shownFraction_ = 0.0;
  double shownFactor_ = 0.0;
  std::int32_t framesDrawn_ = 0;
};

}  // namespace quorv
