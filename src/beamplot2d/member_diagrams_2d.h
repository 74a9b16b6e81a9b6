// The check diagrams along one beam: the unity check over the full width of
// the page below its header, and the stresses at the upper and the lower
// fibre in the left and the right half. Each draws its outline with scales
// of its own, segment by segment in the colour of the value it ends at, with
// the limits that matter to the engineer (the unity line at 1.0, the
// allowable stresses), hatching, the beam axis, two axes with arrow heads
// and ticks, and the numbers of the beam's end nodes.
//
// The caller draws the page round them (frame, titles, PlotMarginX and
// PlotMarginBottom) and measures the outline first (ComputeDiagramExtents,
// with the value extremes in page.DiagramValueMax/Min). A zero value range
// draws nothing, leaves its message among the page's notices and returns
// true (no plot); the measuring step never leaves one, so that is a guard.
#pragma once

#include <cstdint>
#include <vector>

#include "beamplot2d/beam_page_2d.h"
#include "draw2d/plot_canvas.h"
#include "model/job.h"

namespace quorv {

// axisLine: draw the beam axis and the node numbers; main: the per-beam page
// (hatching, segment colours, larger labels) rather than an envelope.
bool DrawUnityCheckDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                           const DiagramOutline& outline, int divisionCount, bool axisLine,
                           bool main);

// The largest unity check of an envelope along the beam: red, with its
// maximum labelled (red above 1, else green) and the dotted line at 1.0
// drawn last when the maximum reaches it.
bool DrawUnityCheckEnvelopeDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                   const DiagramOutline& outline, int divisionCount,
                                   bool axisLine, bool main);

// Two lines of required reinforcement (mm2, place i at index i) at the
// face ABOVE in the left half and UNDER in the right half of the page, on
// the extents the caller measured: line 2 first, line 1 over it; the
// maximum and the minimum labelled when they exceed 1e-5 mm2. `nodes`
// draws the beam axis and the node numbers.
bool DrawReinforcementAboveDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                   const TKrachtsverdeling& line1, const TKrachtsverdeling& line2,
                                   double step, int divisionCount, bool nodes, double minValue,
                                   double maxValue);
bool DrawReinforcementUnderDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                   const TKrachtsverdeling& line1, const TKrachtsverdeling& line2,
                                   double step, int divisionCount, bool nodes, double minValue,
                                   double maxValue);

// The ratios are the stress/strength ratios of the upper and the lower fibre
// per place (0..divisionCount); with the timber check they colour the
// segments, otherwise the beam's allowable stresses do (PropMaxTension above
// 0 and PropMaxCompression below 0), whose limit lines are drawn where they
// lie inside the value range.
bool DrawStressAboveDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const DiagramOutline& outline, int divisionCount, bool axisLine,
                            bool main, const std::vector<double>& ratiosAbove,
                            const std::vector<double>& ratiosUnder);
bool DrawStressUnderDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const DiagramOutline& outline, int divisionCount, bool axisLine,
                            bool main, const std::vector<double>& ratiosAbove,
                            const std::vector<double>& ratiosUnder);

}  // namespace quorv
