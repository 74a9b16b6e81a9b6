/*
 * Turns a diagram outline into device positions through one shared PlotMapping.
 * ComputeDiagramExtents has to run first, because the extents it leaves there are what
 * MapDiagramPanel2D divides the panel by. The scales and base point from that second step then
 * feed DiagramDevicePoint. The Y extents are rounded for display, while the value extremes handed
 * back are not.
 */
#include "beamplot2d/diagram_scaling.h"

#include <algorithm>
#include <cmath>

namespace quorv {

void RoundForDisplay(double& value) {
  if (std::isnan(value) || std::fabs(value) > 1e50) {
    value = 1e50;
    return;
  }
  const double magnitude = std::fabs(value);
  const int k = magnitude < 0.01 ? 3 : magnitude < 0.1 ? 2 : magnitude < 1.0 ? 1 : 0;
  const double scale = std::pow(10.0, k);
  const double scaled = value * scale;
  // From 2^52 on every double is whole: nothing is left to round.
  if (std::fabs(scaled) >= 4503599627370496.0) return;
  // 0.0234 has k = 2: 2.34 + 0.49 = 2.83 gives 3, so 0.03. 2.005 has k = 0: 2.495 gives 2, the
  // small remainder dropped.
  value = std::nearbyint(value >= 0.0 ? scaled + 0.49 : scaled - 0.49) / scale;
}

DiagramValueRange ComputeDiagramExtents(PlotMapping& map, const DiagramOutline& outline,
                                        int divisionCount) {
  const int n = std::clamp(divisionCount, 0, DiagramOutlinePoints - 5);
  map.PlotXMax = -1e35;
  map.PlotYMax = -1e35;
  map.PlotXMin = 1e35;
  map.PlotYMin = 1e35;
  DiagramValueRange range{-1e35, 1e35};
  for (int i = 1; i <= n + 3; ++i) {
    const DiagramPoint& p = outline[static_cast<std::size_t>(i)];
    if (p.X > map.PlotXMax) map.PlotXMax = p.X;
    if (p.X < map.PlotXMin) map.PlotXMin = p.X;
    if (p.Y > map.PlotYMax) map.PlotYMax = p.Y;
    if (p.Y < map.PlotYMin) map.PlotYMin = p.Y;
    // Zeros are skipped here so that the base line's ends don't count as values; the second loop
    // lets a zero at a real place count.
    if (p.Y != 0.0) {
      if (p.Y > range.Max) range.Max = p.Y;
      if (p.Y < range.Min) range.Min = p.Y;
    }
  }
  for (int i = 2; i <= n + 2; ++i) {
    const double y = outline[static_cast<std::size_t>(i)].Y;
    if (y > range.Max) range.Max = y;
    if (y < range.Min) range.Min = y;
  }
  RoundForDisplay(map.PlotYMax);
  RoundForDisplay(map.PlotYMin);
  if (map.PlotYMax == map.PlotYMin) map.PlotYMax = map.PlotYMin + 0.0001;
  return range;
}

QPoint MapDiagramPanel2D(PlotMapping& map, int width, int height, DiagramPanel2D panel,
                         DiagramScaleRule2D rule) {
  const int mx = map.PlotMarginX;
  const int mb = map.PlotMarginBottom;
  const int halfW = DeviceRound(width * 0.5);
  const int halfH = DeviceRound(height * 0.5);
  const double xExtent = map.PlotXMax - map.PlotXMin;
  map.PlotScaleX = xExtent == 0.0 ? 1.0 : (halfW - 2 * mx) / xExtent;
  // Only 0 .. 0 is widened here; other equal ends must be parted beforehand, as
  // ComputeDiagramExtents does, or the division below fails.
  if (map.PlotYMax == map.PlotYMin && map.PlotYMax == 0.0) {
    map.PlotYMin = -1e-20;
    map.PlotYMax = 1e-20;
  }
  // With height 400 and bottom margin 20 a force diagram gets 200 - 40 = 160 pixels, reinforcement
  // 200 - 10 = 190.
  const double span = rule == DiagramScaleRule2D::Force ? halfH - 2 * mb
                                                        : halfH - DeviceRound(mb * 0.5);
  map.PlotScaleY = span / (map.PlotYMax - map.PlotYMin);
  switch (panel) {
    case DiagramPanel2D::UpperRight:
      return {halfW + mx, halfH - mb};
    case DiagramPanel2D::LowerLeft:
      return {mx, height - mb};
    case DiagramPanel2D::LowerRight:
      break;
  }
  return {halfW + mx, height - mb};
}

QPoint DiagramDevicePoint(const PlotMapping& map, QPoint base, double x, double y) {
  return {base.x() + map.DeviceX(x), base.y() - map.DeviceY(y)};
}

}  // namespace quorv
