// The colour legend of the 3D force plots in the band at the top of the
// plot: eight short bars from the colour of the largest value to that of
// the smallest, each with its value, and a title; and the narrowed colour
// scale of the unity checks, on which values at or above 1 stand apart.
#pragma once

#include <string>

#include "render3d/render_context_3d.h"

namespace quorv {

// Draws the legend for a plot of W x H device pixels. With IsUnityCheck the
// colour scale is narrowed by SetUnityColourRange3D as the bars are drawn
// (the caller saves and restores the canvas's wavelength limits). One bar
// when the two values are within 1e-10 of each other.
void DrawLegend3D(Render3DContext& ctx, bool isUnityCheck, int W, int H, double maxValue,
                  double minValue, const std::string& title);

// The wavelength limits of the canvas's rainbow colours: 620..750 nm for a
// value of 1 or more, else 495..570 nm.
void SetUnityColourRange3D(Render3DContext& ctx, double value);

}  // namespace quorv
