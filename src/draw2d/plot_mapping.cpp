/*
 * Turns world coordinates into device pixels for the frame plots and draws the rulers that show
 * that mapping. The fit measures the model, narrows the result to a zoom rectangle if one is
 * active, and derives margins, scales and the clip rectangle from what is left. The results stay
 * in the PlotMapping, which the coordinate conversions and the rulers read, so a fit has to come
 * before them. The fit in turn reads the plot size from the canvas, so a printed plot needs its
 * page layout set first.
 */
#include "draw2d/plot_mapping.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <string>

#include "draw2d/plot_canvas.h"
#include "model/deviated_nodes.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"

namespace quorv {

namespace {

// Holds references, so widening writes straight into the mapping's extents. The extents must start
// inverted (minimum above maximum) for the first point to set all four.
struct Extents {
  double& xMin;
  double& xMax;
  double& yMin;
  double& yMax;
  void Widen(double x, double y) {
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
};

// Offsets of beam `beam`, counted from 1: x and y at its first end, then x and y at its second.
// Without eccentric connections, or for a beam beyond the table, all four are zero, so callers add
// them without a test.
std::array<double, 4> EccentricOffsets(const Job& job, int beam) {
  if (!job.EccentricConnectionsPresent || beam < 1 ||
      static_cast<std::size_t>(beam) > job.BeamEccentricities.size())
    return {};
  const auto& e = job.BeamEccentricities[static_cast<std::size_t>(beam - 1)];
  return {e[0], e[1], e[2], e[3]};
}

// A ruler label: scientific or fixed 8:3, at most 10 characters.
std::string RulerLabel(double v, bool scientific) {
  std::string s = scientific ? FormatFloat(v, FloatFmtE2Short) : FormatFixed(v, 8, 3);
  // The cut takes characters off the end, so the sign and leading digits stay.
  if (s.size() > 10) s.resize(10);
  return s;
}

}  // namespace

const PlotWindowState* PlotWindowFields::Window(int kind) const {
  if (kind == 1) return &GeometryWindow;
  if (kind == 2) return &LoadResultWindow;
  return nullptr;
}

int PlotMapping::DeviceX(double x) const {
  // The margin is not in the result; it comes from the viewport origin. With PlotXMin = 2 and a
  // scale of 50, x = 5 gives 150.
  return DeviceRound((x - PlotXMin) * PlotScaleX);
}
int PlotMapping::DeviceY(double y) const {
  return DeviceRound((y - PlotYMin) * PlotScaleY);
}

void SetPlotViewport(PlotCanvas& canvas, int x1, int y1, int x2, int y2, bool clipToRect) {
  if (canvas.Current() == nullptr) return;
  const QPoint shift =
      canvas.PrintingPlot ? QPoint(canvas.PageOffsetX, canvas.PageOffsetY) : QPoint(0, 0);
  // QRect takes a width and a height, so x2 and y2 themselves lie outside the clip: 10 to 110
  // covers pixels 10 to 109.
  const QRect clip = clipToRect ? QRect(x1, y1, x2 - x1, y2 - y1)
                                : QRect(0, 0, canvas.PlotWidth, canvas.PlotHeight);
  // The clip is absolute and does not follow the origin, so the page offset has to be added to
  // both.
  canvas.SetViewport(QPoint(x1, y1) + shift, clip.translated(shift));
}

// Without a printer the canvas keeps its sizes and offsets. A landscape page of 3000 x 2000 gives
// a plot of 2550 x 1600 at (300, 200).
void PrinterPageLayout(PlotCanvas& canvas) {
  const PlotTarget* printer = canvas.PrinterCanvas;
  if (printer == nullptr) return;
  const QSize page = printer->PageSize();
  if (printer->Landscape()) {
    canvas.PlotWidth = DeviceRound(0.85 * page.width());
    canvas.PlotHeight = DeviceRound(0.8 * page.height());
  } else {
    canvas.PlotWidth = DeviceRound(0.8 * page.width());
    canvas.PlotHeight = DeviceRound(0.4 * page.height());
  }
  canvas.PageOffsetX = DeviceRound(0.1 * page.width());
  canvas.PageOffsetY = DeviceRound(0.1 * page.height());
}

void FitPlotToModel(PlotMapping& map, const PlotCanvas& canvas, const Job& job,
                    const JobDisplayState& display, const PlotWindowFields& windows) {
  // While the flag is set, each fit measures the model anew. A zoom clears it, and later fits then
  // keep the zoomed extents.
  if (map.RescalePlot) {
    map.PlotXMax = -1e35;
    map.PlotYMax = -1e35;
    map.PlotXMin = 1e35;
    map.PlotYMin = 1e35;
    Extents ext{map.PlotXMin, map.PlotXMax, map.PlotYMin, map.PlotYMax};
    const bool deviated = job.GeomNonLinear && job.MarkedDeviation;
    const auto deviatedAt = [&](int node, double& x, double& y) {
      if (node < 1 || static_cast<std::size_t>(node) > job.DeviatedCoords.size()) return false;
      x = job.DeviatedCoords[static_cast<std::size_t>(node - 1)][0];
      y = job.DeviatedCoords[static_cast<std::size_t>(node - 1)][1];
      return true;
    };
    const auto coordsAt = [&](int node, double& x, double& y) {
      if (node < 1 || node > job.NodeCount ||
          static_cast<std::size_t>(node) > job.NodeCoords.size())
        return false;
      x = job.NodeCoords[static_cast<std::size_t>(node - 1)][0];
      y = job.NodeCoords[static_cast<std::size_t>(node - 1)][1];
      return true;
    };
    // The frame shown with its initial deviations lies where its nodes are
    // drawn, moved by them.
    const auto shownAt = [&](int node, double& x, double& y) {
      // coordsAt also serves as the range check of the node number before the deviated position is
      // asked for; the x and y it writes are replaced below.
      if (!display.DeviationsShown || !coordsAt(node, x, y)) return false;
      const auto at = DeviatedNodePosition(job, node, true);
      x = at[0];
      y = at[1];
      return true;
    };
    double x = 0.0, y = 0.0;
    // A node counts at each position it has, so the extents hold the plain frame as well as the
    // deviated ones.
    for (int n = 1; n <= job.NodeCount; ++n) {
      if (deviated && deviatedAt(n, x, y)) ext.Widen(x, y);
      if (shownAt(n, x, y)) ext.Widen(x, y);
      if (coordsAt(n, x, y)) ext.Widen(x, y);
    }
    // The stated beam count may exceed the table; the smaller of the two keeps the index below in
    // range.
    const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
    for (int b = 1; b <= beams; ++b) {
      const auto& ends = job.BeamNodes[static_cast<std::size_t>(b - 1)];
      // Node numbers count from 1; a 0 marks an end without a node.
      if (ends[0] == 0 || ends[1] == 0) continue;
      const auto e = EccentricOffsets(job, b);
      double xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
      // Eccentric beam ends can lie outside the nodes, so they widen the extents too. Both ends
      // must have a position.
      if (deviated && deviatedAt(ends[0], xi, yi) && deviatedAt(ends[1], xj, yj)) {
        ext.Widen(xi + e[0], yi + e[1]);
        ext.Widen(xj + e[2], yj + e[3]);
      }
      if (coordsAt(ends[0], xi, yi) && coordsAt(ends[1], xj, yj)) {
        ext.Widen(xi + e[0], yi + e[1]);
        ext.Widen(xj + e[2], yj + e[3]);
      }
      if (shownAt(ends[0], xi, yi) && shownAt(ends[1], xj, yj)) {
        ext.Widen(xi + e[0], yi + e[1]);
        ext.Widen(xj + e[2], yj + e[3]);
      }
    }
    // With every point at the origin there is no size to scale by, so a small square stands in.
    // This comes before the lattice, which may then widen it.
    if (map.PlotXMin == 0.0 && map.PlotXMax == 0.0 && map.PlotYMin == 0.0 && map.PlotYMax == 0.0) {
      map.PlotXMax = 0.01;
      map.PlotYMax = 0.01;
    }
    if (windows.GeometryWindow.Open && windows.NodeInputOnLattice) {
      ext.Widen(display.LatticeXMin, display.LatticeYMin);
      ext.Widen(display.LatticeXMax, display.LatticeYMax);
    }
    if (std::fabs(map.PlotYMax - map.PlotYMin) < 1e-5) {
      if (std::fabs(map.PlotYMax) < 1e-5) {
        // A flat frame on the X axis gets a height equal to its width, centred on it: x from 0 to
        // 10 gives y from -5 to 5. The X step below then works with the Y extents set here.
        map.PlotYMax = 0.5 * std::fabs(map.PlotXMax - map.PlotXMin);
        map.PlotYMin = -0.5 * std::fabs(map.PlotXMax - map.PlotXMin);
      } else {
        map.PlotYMin = 0.0;
      }
    }
    if (std::fabs(map.PlotXMax - map.PlotXMin) < 1e-5) {
      if (std::fabs(map.PlotXMax) < 1e-5) {
        map.PlotXMax = 0.5 * std::fabs(map.PlotYMax - map.PlotYMin);
        map.PlotXMin = -0.5 * std::fabs(map.PlotYMax - map.PlotYMin);
      } else {
        map.PlotXMin = 0.0;
      }
    }
    map.PlotMarginX = DeviceRound(0.1 * canvas.PlotWidth);
  }

  const PlotWindowState* window = windows.Window(map.PlotWindowKind);
  const bool zoomed = window != nullptr && window->ZoomRectActive;
  // The zoom rectangle is in screen pixels, which do not fit a canvas sized for the page, so
  // printing keeps the extents as they are.
  if (zoomed && !canvas.PrintingPlot) ApplyZoomRectangle(map, canvas, *window);

  // Saved before the new scales overwrite them; the ratio below needs both.
  map.PreviousPlotScaleX = map.PlotScaleX;
  map.PreviousPlotScaleY = map.PlotScaleY;
  const double spanX = map.PlotXMax - map.PlotXMin;
  const double spanY = map.PlotYMax - map.PlotYMin;
  // Pixels per world unit: 1000 wide with margins of 100 and a span of 10 gives 80. A zero span
  // would divide by zero, hence the 1.
  map.PlotScaleX = spanX == 0.0 ? 1.0 : (canvas.PlotWidth - 2.0 * map.PlotMarginX) / spanX;
  map.PlotScaleY =
      spanY == 0.0 ? 1.0 : (canvas.PlotHeight - map.PlotMarginTop - map.PlotMarginBottom) / spanY;
  if (map.PlotWindowKind == 2 && zoomed) {
    const double before = map.PreviousPlotScaleX + map.PreviousPlotScaleY;
    if (before != 0.0) map.SameScaleRatio = (map.PlotScaleX + map.PlotScaleY) / before;
  }
  if (map.FillPlotWindow) {
    map.AspectFractionX = 1.0;
    map.AspectFractionY = 1.0;
  } else {
    // Equal scales take the smaller one, and the fraction records how much of the drawing
    // rectangle the other direction still fills: scales 80 and 40 become 40 and 40, with
    // AspectFractionX = 0.5. After the first branch the scales are equal, so the second cannot run
    // as well.
    if (map.PlotScaleY > map.PlotScaleX) {
      map.AspectFractionX = 1.0;
      map.AspectFractionY = map.PlotScaleX / map.PlotScaleY;
      map.PlotScaleY = map.PlotScaleX;
    }
    if (map.PlotScaleX > map.PlotScaleY) {
      map.AspectFractionY = 1.0;
      map.AspectFractionX = map.PlotScaleY / map.PlotScaleX;
      map.PlotScaleX = map.PlotScaleY;
    }
  }
  map.PlotClipLeft = map.PlotMarginX;
  map.PlotClipTop = map.PlotMarginTop;
  // The + 1 makes up for the right and bottom edges that SetPlotViewport leaves out of its clip.
  map.PlotClipRight = canvas.PlotWidth - map.PlotMarginX + 1;
  map.PlotClipBottom = canvas.PlotHeight - map.PlotMarginBottom + 1;
}

// Must run before the fit renews the aspect fractions, because the rectangle was dragged on the
// plot drawn with the old ones. Nothing sorts the corners: left is expected below right and top
// below bottom.
void ApplyZoomRectangle(PlotMapping& map, const PlotCanvas& canvas, const PlotWindowState& window) {
  const double m = map.PlotMarginX;
  const double t = map.PlotMarginTop;
  const double b = map.PlotMarginBottom;
  const double width = canvas.PlotWidth - 2.0 * m;
  const double height = canvas.PlotHeight - t - b;
  if (width == 0.0 || height == 0.0) return;
  const auto& [left, top, right, bottom] = window.ZoomRectangle;
  const double fx1 = (left - m) / width;
  const double fx2 = (right - m) / width;
  const double fy1 = (top - t) / height;
  const double fy2 = (bottom - t) / height;
  // The first zoom after a measurement starts from the measured extents. Clearing the flag stops
  // the next fit from replacing the zoomed ones.
  if (map.RescalePlot) {
    map.ZoomBaseXMin = map.PlotXMin;
    map.ZoomBaseXMax = map.PlotXMax;
    map.ZoomBaseYMin = map.PlotYMin;
    map.ZoomBaseYMax = map.PlotYMax;
    map.RescalePlot = false;
  }
  // With equal scales the frame fills only the aspect fraction of the
  // drawing rectangle, so a fraction of the rectangle is fraction / aspect
  // of the extent, measured from the base's lower end.
  const double ax = map.AspectFractionX == 0.0 ? 1.0 : map.AspectFractionX;
  const double ay = map.AspectFractionY == 0.0 ? 1.0 : map.AspectFractionY;
  const double spanX = map.ZoomBaseXMax - map.ZoomBaseXMin;
  const double spanY = map.ZoomBaseYMax - map.ZoomBaseYMin;
  // With a margin of 100, a width of 800, a base of 0 to 10 and ax = 0.5, pixels 300 to 500 are
  // fractions 0.25 and 0.5, giving extents of 5 to 10.
  map.PlotXMin = map.ZoomBaseXMin + spanX * fx1 / ax;
  map.PlotXMax = map.ZoomBaseXMin + spanX * fx2 / ax;
  map.PlotYMin = map.ZoomBaseYMin + spanY * fy1 / ay;
  map.PlotYMax = map.ZoomBaseYMin + spanY * fy2 / ay;
  map.ZoomBaseXMin = map.PlotXMin;
  map.ZoomBaseXMax = map.PlotXMax;
  map.ZoomBaseYMin = map.PlotYMin;
  map.ZoomBaseYMax = map.PlotYMax;
}

void DrawScaleRulers(PlotCanvas& canvas, const PlotMapping& map, const PlotWindowFields& windows,
                     bool scientific, bool showTicks) {
  const int w = canvas.PlotWidth;
  const int h = DeviceRound(0.00625 * w);
  // The origin is the corner of the whole plot area here, so the margins are added by hand below,
  // and a caller must set its own viewport again before using DeviceX and DeviceY.
  SetPlotViewport(canvas, 0, 0, w, canvas.PlotHeight, true);
  canvas.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  const int x0 = DeviceRound(0.3 * map.PlotMarginX);
  const int y0 = DeviceRound(0.65 * map.PlotMarginTop);
  // The pixel of PlotXMax; with equal scales it can fall short of the right margin.
  const int xEnd = map.PlotMarginX + DeviceRound((map.PlotXMax - map.PlotXMin) * map.PlotScaleX);
  const int yEnd = map.PlotMarginTop + DeviceRound((map.PlotYMax - map.PlotYMin) * map.PlotScaleY);
  canvas.SetPlotFont(canvas.PlotFontSize - 3, ColourBlack, false);
  if (showTicks) {
    const int n = map.FillPlotWindow ? 10 : 5;
    const PlotWindowState* window = windows.Window(map.PlotWindowKind);
    double stepX = (map.PlotXMax - map.PlotXMin) / n;
    double stepY = (map.PlotYMax - map.PlotYMin) / n;
    // Stretches the ticks over the whole drawing rectangle when a zoomed plot has equal scales: a
    // span of 10 in 5 steps with a fraction of 0.5 gives steps of 4 instead of 2, ending at 20.
    if (window != nullptr && window->ZoomRectActive && !map.FillPlotWindow) {
      stepX /= map.AspectFractionX;
      stepY /= map.AspectFractionY;
    }
    // Both ends get a tick, so n steps make n + 1 ticks.
    for (int k = 0; k <= n; ++k) {
      const double vx = map.PlotXMin + k * stepX;
      const double vy = map.PlotYMin + k * stepY;
      const int x = map.PlotMarginX + DeviceRound((vx - map.PlotXMin) * map.PlotScaleX);
      canvas.TextOutDevice(x - h, y0 - h - DeviceRound(1.5 * h), RulerLabel(vx, scientific));
      canvas.DeviceLine(x, y0 - h, x, y0 + h);
      const int y = map.PlotMarginTop + DeviceRound((vy - map.PlotYMin) * map.PlotScaleY);
      canvas.TextOutDevice(x0 - 2 * h, y, RulerLabel(vy, scientific));
      canvas.DeviceLine(x0 - h, y, x0 + h, y);
    }
  } else {
    canvas.TextOutDevice(map.PlotMarginX - h, y0 - 2 * h, RulerLabel(map.PlotXMin, scientific));
    canvas.TextOutDevice(xEnd - h, y0 - 2 * h, RulerLabel(map.PlotXMax, scientific));
    canvas.TextOutDevice(x0 - h, map.PlotMarginTop, RulerLabel(map.PlotYMin, scientific));
    canvas.TextOutDevice(x0 - h, yEnd, RulerLabel(map.PlotYMax, scientific));
  }

  canvas.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  const int xAxisEnd = w - x0;
  canvas.DeviceLine(x0, y0, xAxisEnd, y0);
  canvas.DeviceLine(xAxisEnd, y0, xAxisEnd - h, y0 - h);
  canvas.DeviceLine(xAxisEnd, y0, xAxisEnd - h, y0 + h);
  const int yAxisEnd = DeviceRound(0.95 * canvas.PlotHeight);
  canvas.DeviceLine(x0, y0, x0, yAxisEnd);
  canvas.DeviceLine(x0, yAxisEnd, x0 - h, yAxisEnd - h);
  canvas.DeviceLine(x0, yAxisEnd, x0 + h, yAxisEnd - h);

  int across = 1986, down = 355;  // "X-axis", "Y-axis"
  // Directions 0 and 1 name the axes after the plane being generated; 2 and the closed window (-1)
  // keep X across and Y down.
  switch (windows.PortalGenerationDirection) {
    case 0:
      across = 355;
      down = 356;
      break;
    case 1:
      down = 356;
      break;
    default:
      break;
  }
  canvas.SetPlotFont(canvas.PlotFontSize - 2, ColourRed, false);
  canvas.TextOutDevice(w - x0 - DeviceRound(0.035 * w), y0 + 2, Text(across));
  canvas.TextOutDevice(x0 - 8, yAxisEnd + 2, Text(down));

  // Marks at the extents themselves, drawn with or without ticks; without them they are the only
  // marks beside the four labels.
  canvas.DeviceLine(map.PlotMarginX, y0 - h, map.PlotMarginX, y0 + h);
  canvas.DeviceLine(xEnd, y0 - h, xEnd, y0 + h);
  canvas.DeviceLine(x0 - h, map.PlotMarginTop, x0 + h, map.PlotMarginTop);
  canvas.DeviceLine(x0 - h, yEnd, x0 + h, yEnd);
  canvas.SetPlotFont(canvas.PlotFontSize - 1, ColourRed, false);
}

}  // namespace quorv
