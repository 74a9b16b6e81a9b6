/*
 * Puts the maximum and minimum line of an envelope through one shared outline and scales and
 * strokes the band between them. DrawEnvelopeDiagram fixes the order: fill, measure, swap in the
 * other line's values, measure again, set the closing point, draw. The extents gathered in the
 * PlotMapping are what DrawEnvelopeBand later turns into device scales, so measuring must come
 * before the band. The outline holds one line at a time, and its X values stay as first filled.
 */
#include "diagrams/envelope_band.h"

#include <algorithm>
#include <cmath>

#include "beamplot2d/diagram_scaling.h"
#include "draw2d/plot_colours.h"

namespace quorv {

namespace {

constexpr TColour BandYellow = MakeRGB(255, 255, 0);

// Keeps the highest index used, n + 3, at or below DiagramOutlinePoints - 2. Every function clamps
// for itself, so the same n gives the same closing index in all of them.
int Clamped(int n) { return std::clamp(n, 0, DiagramOutlinePoints - 5); }

double ValueAt(const TKrachtsverdeling& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

int Half(int extent, double fraction) { return DeviceRound(extent * fraction); }

}  // namespace

void FillEnvelopeOutline(DiagramOutline& outline, const TKrachtsverdeling& values, double step,
                         int n) {
  // The closing X below uses the clamped n too, so it stays straight under the last place filled.
  n = Clamped(n);
  outline[1] = {0.0, 0.0};
  for (int i = 0; i <= n; ++i) outline[static_cast<std::size_t>(i + 2)] = {i * step, ValueAt(values, i)};
  outline[static_cast<std::size_t>(n + 3)] = {n * step, 0.0};
}

// Needs FillEnvelopeOutline first with the same n, because X is not touched; the closing point
// also keeps the Y it had.
void ReplaceEnvelopeValues(DiagramOutline& outline, const TKrachtsverdeling& values, int n) {
  n = Clamped(n);
  for (int i = 0; i <= n; ++i) outline[static_cast<std::size_t>(i + 2)].Y = ValueAt(values, i);
}

void MeasureEnvelopeOutline(PlotMapping& m, EnvelopeExtremes& e, const DiagramOutline& outline,
                            int n, bool reset, bool nonZeroOnly) {
  // Points 1 and n + 3 are still on the axis when DrawEnvelopeDiagram measures, so 0 always falls
  // within its Y extents; the value extremes leave those two points out.
  n = Clamped(n);
  if (reset) {
    m.PlotXMax = m.PlotYMax = e.ValueMax = -1e35;
    m.PlotXMin = m.PlotYMin = e.ValueMin = 1e35;
  }
  for (int i = 1; i <= n + 3; ++i) {
    const DiagramPoint& p = outline[static_cast<std::size_t>(i)];
    m.PlotXMax = std::max(m.PlotXMax, p.X);
    m.PlotXMin = std::min(m.PlotXMin, p.X);
    m.PlotYMax = std::max(m.PlotYMax, p.Y);
    m.PlotYMin = std::min(m.PlotYMin, p.Y);
    if (i < 2 || i > n + 2 || (nonZeroOnly && p.Y == 0.0)) continue;
    e.ValueMax = std::max(e.ValueMax, p.Y);
    e.ValueMin = std::min(e.ValueMin, p.Y);
  }
  RoundForDisplay(m.PlotYMax);
  RoundForDisplay(m.PlotYMin);
  if (m.PlotYMax == m.PlotYMin) m.PlotYMax = m.PlotYMin + 0.0001;
}

void SetEnvelopeClosingPoint(DiagramOutline& outline, int n, const EnvelopeExtremes& e) {
  n = Clamped(n);
  // No value measured: the extremes keep their start values and the point
  // stays on the axis.
  const double range = std::abs(e.ShownMax()) + std::abs(e.ShownMin());
  // With extremes 80 and -20 the range is 100: a last value of 5 closes at -1, a last value of -20
  // at +1. A last value of 0 counts as positive.
  const double last = outline[static_cast<std::size_t>(n + 2)].Y;
  outline[static_cast<std::size_t>(n + 3)].Y = last >= 0.0 ? -0.01 * range : 0.01 * range;
}

void EnvelopePanelScales(PlotMapping& m, int W, int H, int panelType, int& baseX, int& baseY) {
  if (m.PlotYMax == 0.0 && m.PlotYMin == 0.0) {
    m.PlotYMax = 1e-20;
    m.PlotYMin = -1e-20;
  }
  const int mX = m.PlotMarginX, mB = m.PlotMarginBottom;
  const double xRange = m.PlotXMax - m.PlotXMin, yRange = m.PlotYMax - m.PlotYMin;
  const int width = panelType == 6 ? W : Half(W, 0.5);
  const double depth = panelType <= 3 ? Half(H, 0.5) : panelType <= 5 ? Half(H, 0.6) : Half(H, 0.8);
  // For W = 1000, a margin of 90 and panel 3, the width is 500, so an X range of 8 gives (500 -
  // 180) / 8 = 40 pixels per unit. A range of 0 takes scale 1 to avoid the division.
  m.PlotScaleX = xRange != 0.0 ? (width - 2 * mX) / xRange : 1.0;
  m.PlotScaleY = yRange != 0.0 ? (depth - 2 * mB) / yRange : 1.0;
  const bool right = panelType == 1 || panelType == 3 || panelType == 5;
  baseX = mX + (right ? Half(W, 0.5) : 0);
  baseY = panelType == 1 ? Half(H, 0.5) - mB : H - mB;
}

void DrawEnvelopeBand(PlotCanvas& c, PlotMapping& m, int panelType,
                      const TKrachtsverdeling& maximum, const TKrachtsverdeling& minimum,
                      double step, int n) {
  int baseX = 0, baseY = 0;
  EnvelopePanelScales(m, c.PlotWidth, c.PlotHeight, panelType, baseX, baseY);
  c.SetPlotPen(BandYellow, PenSolid, PenModeCopy, 4);
  for (int i = 0; i <= Clamped(n); ++i) {
    // Device Y is subtracted from the base, where PlotYMin lies. With base 328, PlotYMin -20 and
    // scale 2, the values -10 and 30 give a stroke from 308 to 228.
    const int x = baseX + DeviceRound((i * step - m.PlotXMin) * m.PlotScaleX);
    c.DeviceLine(x, baseY - DeviceRound((ValueAt(minimum, i) - m.PlotYMin) * m.PlotScaleY), x,
                 baseY - DeviceRound((ValueAt(maximum, i) - m.PlotYMin) * m.PlotScaleY));
  }
}

void DrawEnvelopeDiagram(PlotCanvas& canvas, PlotMapping& mapping, EnvelopeExtremes& extremes,
                         DiagramOutline& outline, const TKrachtsverdeling& maximum,
                         const TKrachtsverdeling& minimum, double step, int n,
                         const EnvelopeDiagramSteps& steps,
                         const std::function<void(bool maximumLine)>& draw) {
  FillEnvelopeOutline(outline, maximum, step, n);
  MeasureEnvelopeOutline(mapping, extremes, outline, n, true, steps.NonZeroOnly);
  if (steps.MinimumShown) {
    ReplaceEnvelopeValues(outline, minimum, n);
    MeasureEnvelopeOutline(mapping, extremes, outline, n, false, steps.NonZeroOnly);
    // Set only after both measurements, since it overwrites the 0 at point n + 3 and would
    // otherwise count in the extents.
    SetEnvelopeClosingPoint(outline, n, extremes);
    if (steps.Band)
      DrawEnvelopeBand(canvas, mapping, steps.PanelType,
                       steps.BandMaximum != nullptr ? *steps.BandMaximum : maximum,
                       steps.BandMinimum != nullptr ? *steps.BandMinimum : minimum, step, n);
    draw(false);
  }
  if (steps.MaximumShown) {
    // The outline still holds the minimum here, and the closing side depends on the last value, so
    // both are renewed before the second line.
    ReplaceEnvelopeValues(outline, maximum, n);
    SetEnvelopeClosingPoint(outline, n, extremes);
    draw(true);
  }
}

}  // namespace quorv
