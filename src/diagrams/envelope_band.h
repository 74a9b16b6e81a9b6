// What every envelope diagram of a 2D or 3D beam shares: the outline an
// envelope is put into (the maximum line, then the minimum line over the
// same extents), its measuring, the closing point beyond the axis and the
// band of yellow strokes between the two lines at every place.
#pragma once

#include <functional>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "model/results.h"

namespace quorv {

// The extremes of the section values of the outline measured last.
struct EnvelopeExtremes {
  double ValueMax = -1e35, ValueMin = 1e35;
  // No value was measured (every one was 0 on a 3D page).
  bool Unmeasured() const { return ValueMax < ValueMin; }
  // What a page prints: 0 for both when nothing was measured, never the
  // start values.
  double ShownMax() const { return Unmeasured() ? 0.0 : ValueMax; }
  double ShownMin() const { return Unmeasured() ? 0.0 : ValueMin; }
};

// Point 1 = (0, 0), points 2 .. n + 2 = (i x step, values[i]), point n + 3
// = (n x step, 0); missing places read 0.
void FillEnvelopeOutline(DiagramOutline& outline, const TKrachtsverdeling& values, double step,
                         int n);
// Replaces the values of points 2 .. n + 2 only.
void ReplaceEnvelopeValues(DiagramOutline& outline, const TKrachtsverdeling& values, int n);

// Widens the extents of points 1 .. n + 3 and the value extremes of points
// 2 .. n + 2 (with `nonZeroOnly` only the values other than 0, as the 3D
// pages measure), starting afresh with `reset`; then the Y extents rounded
// for display and widened by 0.0001 when they meet.
void MeasureEnvelopeOutline(PlotMapping& mapping, EnvelopeExtremes& extremes,
                            const DiagramOutline& outline, int n, bool reset, bool nonZeroOnly);
inline void MeasureEnvelopeOutline2D(PlotMapping& m, EnvelopeExtremes& e, const DiagramOutline& o,
                                     int n, bool reset) {
  MeasureEnvelopeOutline(m, e, o, n, reset, false);
}
inline void MeasureEnvelopeOutline3D(PlotMapping& m, EnvelopeExtremes& e, const DiagramOutline& o,
                                     int n, bool reset) {
  MeasureEnvelopeOutline(m, e, o, n, reset, true);
}

// The closing point n + 3: 1 % of the combined range of the extremes
// beyond the axis, opposite the sign of the last value (point n + 2).
void SetEnvelopeClosingPoint(DiagramOutline& outline, int n, const EnvelopeExtremes& extremes);

// The panels a band is drawn in: 1 upper right, 2 lower left, 3 lower
// right quadrant, 4 left and 5 right half of the lower 0.6, 6 the lower 0.8
// across the page. Sets the scales of the mapping for the panel.
void EnvelopePanelScales(PlotMapping& mapping, int W, int H, int panelType, int& baseX, int& baseY);

// The yellow strokes (width 4) from the minimum to the maximum at places
// 0 .. n, on the extents measured last.
void DrawEnvelopeBand(PlotCanvas& canvas, PlotMapping& mapping, int panelType,
                      const TKrachtsverdeling& maximum, const TKrachtsverdeling& minimum,
                      double step, int n);

// One envelope diagram in the order every envelope panel follows: the
// maximum measured afresh, the minimum over the same extents, the closing
// point, the band (when `band`), the minimum line (`draw`(false)), then the
// maximum line (`draw`(true)) with its own closing point. `minimumShown`
// and `maximumShown` false leave out the minimum's steps or the maximum's
// line (the 3D force pages do so for a line that is 0 everywhere).
struct EnvelopeDiagramSteps {
  bool NonZeroOnly = false;
  bool Band = true;
  bool MinimumShown = true;
  bool MaximumShown = true;
  int PanelType = 1;
  // The band between other arrays than the lines drawn (the concrete
  // beam's unity page draws flat lines over the real band); null: the lines'.
  const TKrachtsverdeling* BandMaximum = nullptr;
  const TKrachtsverdeling* BandMinimum = nullptr;
};
void DrawEnvelopeDiagram(PlotCanvas& canvas, PlotMapping& mapping, EnvelopeExtremes& extremes,
                         DiagramOutline& outline, const TKrachtsverdeling& maximum,
                         const TKrachtsverdeling& minimum, double step, int n,
                         const EnvelopeDiagramSteps& steps,
                         const std::function<void(bool maximumLine)>& draw);

}  // namespace quorv
