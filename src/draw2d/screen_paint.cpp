/*
 * Lends a target to the canvas for one screen paint; the target is made first because the guard
 * member takes a reference to it.
 */
#include "draw2d/screen_paint.h"

namespace quorv {

std::unique_ptr<PlotTarget> MakeScreenTarget(const ScreenTargetMaker& maker, QImage& image) {
  return maker ? maker(image) : std::make_unique<ImagePlotTarget>(image);
}

ScreenPaint::ScreenPaint(PlotCanvas& canvas, QImage& image, const ScreenTargetMaker& maker)
    : target_(MakeScreenTarget(maker, image)), inUse_(canvas, *target_) {
  canvas.ImageMain = target_.get();
  canvas.MetafileMode = false;
}

}  // namespace quorv
