// How wide a text comes out on a plot target, for plot code that places one
// text after another on a line whose first text varies with the language.
#pragma once

#include <string>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_target.h"

namespace quorv {

// The width of `text` in `font` in the target's device units, measured as
// the painter targets draw it; a target that only records what is drawn (or
// none) gets the width of an average character of a proportional font.
int PlotTextWidth(PlotTarget* target, const PlotFont& font, const std::string& text);

// Sets the canvas font to `size` points in `colour`, bold or not, and makes
// it smaller by steps, down to `leastSize`, while `text` written from device
// x `left` would pass device x `right`: a heading of a narrow window is set
// smaller rather than cut by the window's edge.
void SetFittingPlotFont(PlotCanvas& c, int size, int leastSize, TColour colour, bool bold, int left,
                        int right, const std::string& text);

}  // namespace quorv
