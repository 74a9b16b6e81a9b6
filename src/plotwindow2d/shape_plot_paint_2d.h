// The displacement, eigenmode and influence-line plots as plot kinds 4 and
// 5 of the load and result window, with the eigenmode animation of its
// timer: what the window holds is copied into the plot state before every
// paint, and what the plot chose (the automatic factor, the magnification
// base of the modes, the mode labels) is handed back to the window after it.
#pragma once

#include "plotwindow2d/shape_plots_2d.h"

namespace quorv {

class LoadResultWindowModel;

// One paint of kind 4 (displacements or, in an eigenfrequency job, the
// eigenmodes) or 5 (influence lines) in `model`'s window. Without a
// calculated job (a failed run) only the frame base is drawn. What a plot
// throws ends the drawing, not the paint, and is reported once afterwards.
void PaintDisplacements2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s);
void PaintEigenmode2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s);
void PaintInfluenceLine2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s);
// One animation step on the canvas the window lent for it.
void AnimationTick2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s);

// Makes these plots kinds 4 and 5 of every load and result window opened
// from now on.
void RegisterShapePlots2D();

}  // namespace quorv
