// One paint of a plot window on the screen: the window's picture, or the
// target a test records the paint with, lent to the canvas as its main
// image while the paint lasts.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"

namespace quorv {

// Makes the target a screen paint draws on, given the window's picture;
// empty: the picture itself.
using ScreenTargetMaker = std::function<std::unique_ptr<PlotTarget>(QImage&)>;

// The target of the screen paint when `maker` is empty.
std::unique_ptr<PlotTarget> MakeScreenTarget(const ScreenTargetMaker& maker, QImage& image);

class ScreenPaint {
 public:
  ScreenPaint(PlotCanvas& canvas, QImage& image, const ScreenTargetMaker& maker);
  ScreenPaint(const ScreenPaint&) = delete;
  ScreenPaint& operator=(const ScreenPaint&) = delete;
  PlotTarget& Target() const { return *target_; }

 private:
  std::unique_ptr<PlotTarget> target_;
  TargetInUse inUse_;
};

}  // namespace quorv
