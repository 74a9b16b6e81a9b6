// A target lent to a canvas for one paint: the canvas forgets it however the
// paint ends, so it never holds a target that has gone.
#pragma once

#include "draw2d/plot_canvas.h"

namespace quorv {

class TargetInUse {
 public:
  TargetInUse(PlotCanvas& canvas, PlotTarget& target) : canvas_(canvas), target_(target) {}
  ~TargetInUse() { canvas_.ForgetTarget(&target_); }
  TargetInUse(const TargetInUse&) = delete;
  TargetInUse& operator=(const TargetInUse&) = delete;

 private:
  PlotCanvas& canvas_;
  PlotTarget& target_;
};

}  // namespace quorv
