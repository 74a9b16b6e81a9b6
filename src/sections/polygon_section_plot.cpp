/*
 * Draws a polygon section in layers: frame and title band, rulers, hatching, outline, holes and,
 * once calculated, centroid and principal axes. DrawArbitrarySection leads: it sets the bands,
 * lets FitSectionPlot derive world window and scales when SectionRescale is set, has the rulers
 * drawn over the whole canvas and then narrows the viewport to the section's area.
 * SectionPlotState carries bands, margin and mapping between these steps, so the bands must be set
 * before the fitting, and the fitting done before the rulers.
 */
#include "sections/polygon_section_plot.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_colours.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

int Nearest(double x) { return DeviceRound(x); }
int Trunc(double x) { return static_cast<int>(x); }

void Pen(PlotCanvas& canvas, TColour colour, int width = 1) {
  canvas.SetPlotPen(colour, PenSolid, PenModeCopy, width);
}

// A polygon's lines, closed when its last point differs from its first,
// and its points 1..count - 1 labelled.
template <typename Points>
void DrawPolygonLines(PlotCanvas& canvas, const PlotMapping& map, const Points& p, int count) {
  const int n = std::max(count, 1);
  for (int i = 1; i <= n - 1; ++i) canvas.WorldLine(map, p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y);
  if (p[n].X != p[1].X || p[n].Y != p[1].Y)
    canvas.WorldLine(map, p[n].X, p[n].Y, p[1].X, p[1].Y);
}

template <typename Points>
std::vector<QPoint> DeviceRing(const PlotMapping& map, const Points& p, int count) {
  std::vector<QPoint> ring;
  for (int i = 1; i <= count; ++i) ring.emplace_back(map.DeviceX(p[i].X), map.DeviceY(p[i].Y));
  return ring;
}

void ArrowHead(PlotCanvas& canvas, int x, int y, int dx, int dy, int t) {
  // Two strokes of t back from the tip, either side of the direction (dx, dy).
  canvas.DeviceLine(x, y, x - dx * t - dy * t, y - dy * t - dx * t);
  // For direction (1, 0) and t = 5 the strokes end at (x - 5, y - 5) and (x - 5, y + 5).
  canvas.DeviceLine(x, y, x - dx * t + dy * t, y - dy * t + dx * t);
}

}  // namespace

void FitSectionPlot(SectionPlotState& state, const PolygonSectionWork& work, int width,
                    int height) {
  PlotMapping& m = state.Map;
  double xMin = 1e35, xMax = -1e35, yMin = 1e35, yMax = -1e35;
  const int count = std::clamp(work.PolygonWorkCount, 0, PolygonMaxPoints);
  for (int i = 1; i <= count; ++i) {
    xMin = std::min(xMin, work.PolygonWorkPoints[i].X);
    xMax = std::max(xMax, work.PolygonWorkPoints[i].X);
    yMin = std::min(yMin, work.PolygonWorkPoints[i].Y);
    yMax = std::max(yMax, work.PolygonWorkPoints[i].Y);
  }
  if (count == 0) xMin = xMax = yMin = yMax = 0.0;
  // A window without extent at the origin becomes 0.01 square, which keeps the scale divisions
  // below off zero.
  if (xMin == 0.0 && xMax == 0.0 && yMin == 0.0 && yMax == 0.0) xMax = yMax = 0.01;
  // A flat outline takes half its width either side of zero: x from 0 to 4 with every y at 0 gives
  // y from -2 to 2.
  if (std::abs(yMax - yMin) < 1e-5) {
    yMax = std::abs(xMax - xMin) * 0.5;
    yMin = -std::abs(xMax - xMin) * 0.5;
  }
  if (std::abs(xMax - xMin) < 1e-5) {
    xMax = std::abs(yMax - yMin) * 0.5;
    xMin = -std::abs(yMax - yMin) * 0.5;
  }
  m.PlotXMin = xMin;
  m.PlotXMax = xMax;
  m.PlotYMin = yMin;
  m.PlotYMax = yMax;
  state.Margin = Nearest(width * 0.1);
  // On an 800 by 800 canvas the margin is 80, TitleBand 200 and FootBand 60, leaving 640 by 540. A
  // section 4 wide and 3 high gets scales 160 and 180; without SectionFillWindow both become 160,
  // so that shapes keep their proportions.
  m.PlotScaleX = (width - 2.0 * state.Margin) / (xMax - xMin);
  m.PlotScaleY = (height - state.TitleBand - state.FootBand) / (yMax - yMin);
  if (!state.SectionFillWindow) m.PlotScaleX = m.PlotScaleY = std::min(m.PlotScaleX, m.PlotScaleY);
  // Later draws keep this window, margin and scales until the flag is raised again, as a changed
  // outline or canvas size requires.
  state.SectionRescale = false;
}

void DrawSectionRulers(PlotCanvas& canvas, const SectionPlotState& state,
                       const SectionPlotFrame& frame, bool withTicks) {
  const int w = canvas.PlotWidth, h = canvas.PlotHeight;
  const PlotMapping& m = state.Map;
  const int t = std::max(1, Nearest(w * 0.00625));
  const int margin = state.Margin, band = state.TitleBand;
  const int rulerY = Nearest(band * 0.65);
  const int rulerX = Nearest(margin * 0.3);
  SetPlotViewport(canvas, 0, 0, w, h, false);
  Pen(canvas, ColourBlack);
  // The viewport is the whole canvas here, so margin and band are added by hand; they must match
  // the corner DrawArbitrarySection gives the section's viewport, or ticks and outline drift
  // apart.
  const auto deviceX = [&](double x) { return margin + Nearest((x - m.PlotXMin) * m.PlotScaleX); };
  const auto deviceY = [&](double y) { return band + Nearest((y - m.PlotYMin) * m.PlotScaleY); };
  const int fontSize = frame.FontSize - 3;
  canvas.SetPlotFont(fontSize, ColourGray, false);
  if (withTicks) {
    const int n = state.SectionFillWindow ? 10 : 5;
    Pen(canvas, ColourBlue);
    const int zeroX = margin + Nearest(std::abs(m.PlotXMin) * m.PlotScaleX);
    canvas.DeviceLine(zeroX, rulerY - 3 * t, zeroX, rulerY + 3 * t);
    const int zeroY = band + Nearest(std::abs(m.PlotYMin) * m.PlotScaleY);
    canvas.DeviceLine(rulerX - 3 * t, zeroY, rulerX + 3 * t, zeroY);
    Pen(canvas, ColourBlack);
    for (int k = 0; k <= n; ++k) {
      const double x = m.PlotXMin + k * (m.PlotXMax - m.PlotXMin) / n;
      const double y = m.PlotYMin + k * (m.PlotYMax - m.PlotYMin) / n;
      const int dx = deviceX(x), dy = deviceY(y);
      canvas.DeviceLine(dx, rulerY - t, dx, rulerY + t);
      canvas.TextOutDevice(dx - 3 * fontSize, rulerY - t - 2 * fontSize, FormatFixed(x, 8, 2));
      canvas.DeviceLine(rulerX - t, dy, rulerX + t, dy);
      canvas.TextOutDevice(rulerX + 2 * t, dy - fontSize, FormatFixed(y, 8, 2));
    }
  } else {
    canvas.TextOutDevice(deviceX(m.PlotXMin), rulerY - 2 * fontSize, FormatFixed(m.PlotXMin, 8, 2));
    canvas.TextOutDevice(deviceX(m.PlotXMax), rulerY - 2 * fontSize, FormatFixed(m.PlotXMax, 8, 2));
    canvas.TextOutDevice(rulerX + 2 * t, deviceY(m.PlotYMin), FormatFixed(m.PlotYMin, 8, 2));
    canvas.TextOutDevice(rulerX + 2 * t, deviceY(m.PlotYMax), FormatFixed(m.PlotYMax, 8, 2));
  }
  // The reference axes, Y pointing down as on the screen.
  Pen(canvas, ColourBlack);
  const int right = w - rulerX;
  canvas.DeviceLine(rulerX, rulerY, right, rulerY);
  ArrowHead(canvas, right, rulerY, 1, 0, t);
  canvas.SetPlotFont(frame.FontSize - 2, ColourRed, false);
  canvas.TextOutDevice(right - Nearest(w * 0.035), rulerY + 2, Text(frame.Is3D ? 356 : 1986));
  const int bottom = Nearest(h * 0.95);
  canvas.DeviceLine(rulerX, rulerY, rulerX, bottom);
  ArrowHead(canvas, rulerX, bottom, 0, 1, t);
  canvas.TextOutDevice(rulerX - 8, bottom + 2, Text(355));
  // The ends of the rulers.
  for (const double x : {m.PlotXMin, m.PlotXMax})
    canvas.DeviceLine(deviceX(x), rulerY - 2 * t, deviceX(x), rulerY + 2 * t);
  for (const double y : {m.PlotYMin, m.PlotYMax})
    canvas.DeviceLine(rulerX - 2 * t, deviceY(y), rulerX + 2 * t, deviceY(y));
}

void DrawArbitrarySection(PlotCanvas& canvas, const PolygonSection& section,
                          SectionPlotState& state, const SectionPlotFrame& frame,
                          const std::string& title, bool withTicks) {
  // Returning before the state is touched leaves a pending SectionRescale for the next draw.
  if (canvas.Current() == nullptr) return;
  const int w = canvas.PlotWidth, h = canvas.PlotHeight;
  const PolygonSectionWork& work = section.Work;
  SetPlotViewport(canvas, 0, 0, w, h, false);
  Pen(canvas, ColourRed);
  canvas.SetPlotBrush(BrushClear, ColourWhite);
  canvas.RectangleDevice(0, 0, w, h);

  // Recomputed from the height on each draw, so the doubling further down does not build up: h =
  // 800 gives 100, then 200.
  state.TitleBand = Nearest(h * 0.125);
  state.FootBand = Nearest(h * 0.075);
  const int band = state.TitleBand;
  Pen(canvas, ColourRed, 2);
  canvas.DeviceLine(0, band, w, band);
  Pen(canvas, ColourRed);
  canvas.RectangleDevice(Nearest(w * 0.75), Nearest(band * 0.6), w, band);
  canvas.SetPlotFont(frame.FontSize - 2, ColourRed, false);
  canvas.TextOutDevice(Nearest(w * 0.75) + 5, Nearest(band * 0.65),
                       Text(4018) + std::filesystem::path(section.PolygonFileName).filename().string());
  canvas.SetPlotFont(frame.FontSize + 1, ColourGreen, true);
  canvas.TextOutDevice(Trunc(w * 0.4) + 4, Nearest(h * 0.02), title);
  canvas.SetPlotFont(frame.FontSize - 1, ColourRed, true);
  canvas.TextOutDevice(Trunc(w * 0.03), Nearest(h * 0.02), Text(4019));
  canvas.SetPlotFont(frame.FontSize - 1, ColourBlue, true);
  canvas.TextOutDevice(Trunc(w * 0.03), Nearest(h * 0.055), Text(4020));
  canvas.SetPlotFont(frame.FontSize - 1, ColourBlue, false);
  canvas.TextOutDevice(Trunc(w * 0.03), Nearest(h * 0.085), Text(4021));

  // The title keeps the upper half of the doubled band; the lower half takes the horizontal ruler,
  // at 130 of 200. Fitting and rulers both read the doubled value.
  state.TitleBand = 2 * band;
  if (state.SectionRescale) FitSectionPlot(state, work, w, h);
  DrawSectionRulers(canvas, state, frame, withTicks);

  const int boxRight = w - state.Margin + 1, boxBottom = h - state.FootBand + 1;
  SetPlotViewport(canvas, state.Margin, state.TitleBand, Nearest(boxRight * 1.05),
                  Nearest(boxBottom * 1.05), true);
  const PlotMapping& m = state.Map;
  const int count = std::clamp(work.PolygonWorkCount, 1, PolygonMaxPoints);

  // The hatching first, so that the lines stay on top: one odd-even area of
  // the outline and every hole, whatever the shape.
  if (state.SectionHatch && frame.BackgroundFill) {
    std::vector<std::vector<QPoint>> rings{DeviceRing(m, work.PolygonWorkPoints, count)};
    for (int hole = 1; hole <= PolygonMaxHoles; ++hole)
      if (work.PolygonWorkHoleCounts[hole] > 2)
        rings.push_back(DeviceRing(m, work.PolygonWorkHoles[hole],
                                   std::min(work.PolygonWorkHoleCounts[hole], PolygonMaxHolePoints)));
    // A spot inside a hole is enclosed by two rings, an even number, and so stays blank.
    canvas.FillRingsDevice(rings, ColourMaroon, BrushBackwardDiagonal);
  }

  Pen(canvas, ColourRed);
  canvas.SetPlotFont(frame.FontSize - 1, ColourRed, true);
  DrawPolygonLines(canvas, m, work.PolygonWorkPoints, count);
  // The last point of a closed outline repeats the first, and its number would print over the 1.
  for (int i = 1; i <= count - 1; ++i)
    canvas.TextOutWorld(m, std::to_string(i), work.PolygonWorkPoints[i].X,
                        work.PolygonWorkPoints[i].Y);

  Pen(canvas, ColourBlue);
  canvas.SetPlotFont(frame.FontSize - 1, ColourBlue, true);
  for (int hole = 1; hole <= PolygonMaxHoles; ++hole) {
    const int n = std::min(work.PolygonWorkHoleCounts[hole], PolygonMaxHolePoints);
    const PolygonHole& p = work.PolygonWorkHoles[hole];
    if (n > 2) DrawPolygonLines(canvas, m, p, n);
    // Two points already show a number but no lines: a hole is drawn from 3 points on.
    if (n >= 2)
      for (int i = 1; i <= n - 1; ++i)
        canvas.TextOutWorld(m, std::to_string(hole) + ";" + std::to_string(i), p[i].X, p[i].Y);
  }

  if (!section.PolygonCalculated) return;
  const PolygonSectionResults& r = section.Results;
  Pen(canvas, ColourGreen);
  canvas.SetPlotFont(frame.FontSize - 1, ColourGreen, true);
  const double alfa = r.PolygonAngle * std::numbers::pi / 180.0;
  // The centroid was computed in shifted coordinates; SectionValue, zero or negative, takes it
  // back to those entered: 3 with a SectionValue of -2 is 1. The mark fits the outline only while
  // the working copy holds entered coordinates too.
  const double cx = r.PolygonCentroidX + r.SectionValue;
  const double cy = r.PolygonCentroidY + r.SectionValueY;
  canvas.CircleWorld(m, Nearest((w + h) * 0.0075), cx, cy);
  const double a = (std::abs(m.PlotXMax - m.PlotXMin) + std::abs(m.PlotYMax - m.PlotYMin)) * 0.015;
  const double q = std::numbers::pi / 4.0;
  const double ex = 0.9 * m.PlotXMax;
  // The first axis leaves the centroid at alfa and ends at 90 percent of PlotXMax.
  // ComputeSectionProperties keeps alfa within 45 degrees either way, so the tangent is at most 1
  // in size.
  const double ty = cy + std::tan(alfa) * (ex - cx);
  canvas.WorldLine(m, cx, cy, ex, ty);
  // Two strokes of length a run back from the tip, 45 degrees either side of the axis.
  canvas.WorldLine(m, ex, ty, ex - std::cos(q - alfa) * a, ty + std::sin(q - alfa) * a);
  canvas.WorldLine(m, ex, ty, ex - std::cos(q + alfa) * a, ty - std::sin(q + alfa) * a);
  canvas.TextOutWorld(m, Text(4022), ex, std::max(ty, 0.1 * m.PlotYMax));
  const double ey = 0.9 * m.PlotYMax;
  // The second axis is at right angles to the first: its direction is (-sin alfa, cos alfa), so X
  // falls by the tangent for each unit of Y.
  const double ux = cx - std::tan(alfa) * (ey - cy);
  canvas.WorldLine(m, cx, cy, ux, ey);
  canvas.WorldLine(m, ux, ey, ux - std::sin(q - alfa) * a, ey - std::cos(q - alfa) * a);
  canvas.WorldLine(m, ux, ey, ux + std::sin(q + alfa) * a, ey - std::cos(q + alfa) * a);
  canvas.TextOutWorld(m, Text(4023), ux, ey);
}

}  // namespace quorv
