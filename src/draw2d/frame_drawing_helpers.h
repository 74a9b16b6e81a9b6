// What the frame plot and its support and hinge symbols draw with alike.
#pragma once

#include "draw2d/plot_canvas.h"

namespace quorv {

// A support value of at least this leaves its direction free.
inline constexpr double FreeSupport = 1e28;

// A plot position in device pixels, halves to even.
inline int R(double v) {
  return DeviceRound(v);
}

}  // namespace quorv
