// The three steps every diagram along one 2D beam shares: the short display
// form of a plotted value, the extents of a diagram outline with its value
// extremes, and the mapping of an outline into one panel of the per-beam
// page (upper right, lower left, lower right).
#pragma once

#include <QPoint>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"

namespace quorv {

// A fraction of a page's width or height, in device pixels.
inline int Px(int extent, double fraction) { return DeviceRound(extent * fraction); }

// Rounds away from zero at 3, 2, 1 or 0 decimals by magnitude (below 0.01,
// 0.1, 1, else), dropping a remainder below 0.01 of that decimal. NaN and
// magnitudes above 1e50 become +1e50. The rounding stays in double: a value
// that is already whole at its decimal (magnitude x 10^k of 2^52 or more)
// is kept as it is, so 1.1e28 and 1e50 pass unchanged.
void RoundForDisplay(double& value);

// The largest and smallest diagram value of an outline.
struct DiagramValueRange {
  double Max = 0.0;
  double Min = 0.0;
};

// PlotXMin/Max and PlotYMin/Max of the outline's points 1 .. divisionCount
// + 3 (the base line holds the Y range at 0), the Y extents rounded for
// display and widened by 0.0001 when they meet; the value extremes over
// the points 2 .. divisionCount + 2.
DiagramValueRange ComputeDiagramExtents(PlotMapping& map, const DiagramOutline& outline,
                                        int divisionCount);

enum class DiagramPanel2D { UpperRight, LowerLeft, LowerRight };
enum class DiagramScaleRule2D { Force, Reinforcement };

// Sets the panel's scales on the current extents (a zero X extent gives
// scale 1, an all-zero Y range is widened to +-1e-20) and returns the
// panel's base point: the device position of (PlotXMin, PlotYMin), from
// which values rise up the page.
QPoint MapDiagramPanel2D(PlotMapping& map, int width, int height, DiagramPanel2D panel,
                         DiagramScaleRule2D rule);

// The device point of outline point (x, y) in the panel of `base`.
QPoint DiagramDevicePoint(const PlotMapping& map, QPoint base, double x, double y);

}  // namespace quorv
