/*
 * Draws the stress, unity check and reinforcement diagrams of one beam, each into its own region
 * of the page. Every diagram takes a frame for its region, derives the scales from the extents
 * already in the page's mapping, draws the outline segment by segment and then adds axes and
 * texts. The caller must therefore have set the extents, and for stresses and envelopes also the
 * page's value extremes, before the call. A result of true means that the value range was zero: a
 * notice was left and nothing was drawn. Pen, font and scales on the shared canvas and mapping are
 * changed along the way.
 */
#include "beamplot2d/member_diagrams_2d.h"

#include <algorithm>
#include <string>

#include "beamplot2d/diagram_scaling.h"
#include "model/beam_properties.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// Where a diagram lies on the page and how its axes are drawn.
struct DiagramFrame {
  // The region includes its margins; SetScales takes two of them off in each direction before
  // scaling.
  int RegionWidth = 0, RegionHeight = 0;
  // Device position of (PlotXMin, PlotYMin); values rise from here towards smaller device y.
  QPoint Base;
  // The axes' corner is (X0, YAxis); the arrow tips are at XEnd and YTop. They lie in the margins,
  // apart from the curve's base.
  int X0 = 0, XEnd = 0, YAxis = 0, YTop = 0;
  int Ticks = 5;  // intervals per axis
  QPoint XTitleOffset;
  int YTitleNo = 0;
};

// The region spans the full width and the lower part of the page. With H = 1000 and mb = 50 the
// base is at 950 and the curve may rise 775 - 100 = 675 pixels, to 275; the axis tip at 15 + 258 =
// 273 ends just above it.
DiagramFrame UnityFrame(int W, int H, int mx, int mb) {
  DiagramFrame f;
  f.RegionWidth = W;
  f.RegionHeight = Px(H, 0.775);
  f.Base = {mx, H - mb};
  f.X0 = DeviceRound(mx * 0.3);
  f.XEnd = W - DeviceRound(mx * 0.35);
  f.YAxis = H - DeviceRound(mb * 0.4);
  f.YTop = DeviceRound(mb * 0.3) + Px(H, 0.258);
  f.Ticks = 10;
  f.XTitleOffset = {-5, 3};
  f.YTitleNo = 1835;
  return f;
}

// Builds on UnityFrame and replaces just the region height, the axis top and the title offset, so
// a change to the other fields there moves the envelope too.
DiagramFrame UnityEnvelopeFrame(int W, int H, int mx, int mb) {
  DiagramFrame f = UnityFrame(W, H, mx, mb);
  f.RegionHeight = Px(H, 0.8);
  f.YTop = DeviceRound(mb * 0.3) + Px(H, 0.25);
  f.XTitleOffset = {-7, 6};
  return f;
}

// ABOVE takes the left half of the page and UNDER the right half, with the same base height and
// region height, so the two stand side by side. The reinforcement diagrams use this frame as well.
DiagramFrame StressFrame(int W, int H, int mx, int mb, bool under) {
  DiagramFrame f;
  f.RegionWidth = Px(W, 0.5);
  f.RegionHeight = Px(H, 0.6);
  f.Base = under ? QPoint(Px(W, 0.5) + mx, H - mb) : QPoint(mx, H - mb);
  f.X0 = under ? Px(W, 0.5) + DeviceRound(mx * 0.3) : DeviceRound(mx * 0.3);
  f.XEnd = under ? W - DeviceRound(mx * 0.35) : Px(W, 0.5) - DeviceRound(mx * 0.35);
  f.YAxis = H - DeviceRound(mb * 0.4);
  f.YTop = DeviceRound(mb * 0.3) + Px(H, 0.405);
  f.Ticks = 5;
  f.XTitleOffset = {-8, 5};
  f.YTitleNo = 2175;
  return f;
}

// An outline runs from point 1, the start on the base line, over the places 0 .. n at points 2 ..
// n + 2, to the closing point n + 3. The clamp keeps the index inside the array.
int LastPoint(int n) { return std::clamp(n + 3, 1, DiagramOutlinePoints - 1); }
// Limits the division count so that the closing point n + 3 still fits in the outline. The draw
// functions pass their count through here before indexing with it.
int Places(int n) { return std::clamp(n, 0, DiagramOutlinePoints - 5); }

// The scales of the region; false (nothing to draw) for a zero value range.
bool SetScales(PlotMapping& m, const DiagramFrame& f) {
  // Equal ends would make the Y scale below a division by zero.
  if (!(m.PlotYMax != m.PlotYMin)) return false;
  const double xExtent = m.PlotXMax - m.PlotXMin;
  const int mx = m.PlotMarginX, mb = m.PlotMarginBottom;
  // A beam of length 0 has one place across: any scale draws it.
  m.PlotScaleX = xExtent == 0.0 ? 1.0 : (f.RegionWidth - 2 * mx) / xExtent;
  // Example: a region height of 600 with mb = 50 leaves 500 pixels; values from -100 to 150 then
  // get a scale of 2 pixels per unit.
  m.PlotScaleY = (f.RegionHeight - 2 * mb) / (m.PlotYMax - m.PlotYMin);
  return true;
}

QPoint PointOf(const PlotMapping& m, const DiagramFrame& f, const DiagramOutline& o, int k) {
  const DiagramPoint& p = o[static_cast<std::size_t>(k)];
  return DiagramDevicePoint(m, f.Base, p.X, p.Y);
}

// A dotted red line across the diagram at value y.
void LimitLine(PlotCanvas& c, const PlotMapping& m, const DiagramFrame& f,
               const DiagramOutline& o, int n, double y) {
  // The dotted pen stays selected afterwards, so whatever is drawn next has to set its own pen.
  c.SetPlotPen(ColourRed, PenDot, PenModeCopy, 1);
  const int yDevice = f.Base.y() - m.DeviceY(y);
  c.DeviceLine(f.Base.x(), yDevice, PointOf(m, f, o, LastPoint(n)).x(), yDevice);
}

// The polyline from point 1 to point n + 3, each segment with the pen that
// `segmentPen(k)` sets for its end point k (or leaves), and the hatching of
// the per-beam page: every point in the segment's colour with rainbow
// colours, else every fifth place in silver.
template <typename SegmentPen>
void DrawSegments(PlotCanvas& c, const PlotMapping& m, const DiagramFrame& f,
                  const DiagramOutline& o, int n, bool main, int rainbowHatchWidth,
                  SegmentPen&& segmentPen) {
  const int last = LastPoint(n);
  // Point 1 lies on the base line; its y is where the hatch lines end.
  const QPoint first = PointOf(m, f, o, 1);
  QPoint at = first;
  // The pen for segments whose callback leaves it alone, such as those of the reinforcement lines.
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  for (int k = 2; k <= last; ++k) {
    // The callback runs before the segment is drawn, so a segment takes its colour from the value
    // at its end.
    segmentPen(k);
    const QPoint next = PointOf(m, f, o, k);
    c.DeviceLine(at.x(), at.y(), next.x(), next.y());
    at = next;
    // Point 2 is place 0, straight above or below the start, where the segment itself already
    // covers the hatch line.
    if (!main || !c.HatchingOn || k < 3) continue;
    const bool rainbow = c.RainbowColoursOn;
    // Silver hatching falls on places 5, 10, 15 and so on, that is points 7, 12, 17; the closing
    // point gets none.
    if (!rainbow && (k > n + 2 || (k - 2) % 5 != 0)) continue;
    // The hatch pen must not leak into the next segment: a callback may leave the pen as it is and
    // count on finding the last segment's.
    const PlotPen segment = c.Pen();
    if (rainbow)
      c.SetPlotPen(segment.Colour, PenSolid, PenModeCopy, rainbowHatchWidth);
    else
      c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
    c.DeviceLine(at.x(), first.y(), at.x(), at.y());
    c.RestorePen(segment);
  }
}

// Beam axis, axes with arrow heads and titles, ticks with values and the
// node numbers.
void DrawAxes(BeamPlotPage2D& page, const Job& job, std::int32_t beam, const DiagramFrame& f,
              const DiagramOutline& o, int n, bool axisLine, bool main) {
  PlotCanvas& c = page.Canvas;
  const PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const QPoint first = PointOf(m, f, o, 1);
  const QPoint last = PointOf(m, f, o, LastPoint(n));
  for (const bool draw : {axisLine, main}) {
    if (!draw) continue;
    c.SetPlotPen(ColourBlue, PenDot, PenModeCopy, 1);
    c.DeviceLine(first.x(), first.y(), last.x(), last.y());
  }
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourPurple, false);
  // Serves both as the size of the arrow heads and as half the length of a tick: 8 pixels on a
  // page 1000 wide.
  const int a = Px(W, 0.008);
  c.DeviceLine(f.X0, f.YAxis, f.XEnd, f.YAxis);
  c.TextOutDevice(f.XEnd + f.XTitleOffset.x(), f.YAxis + f.XTitleOffset.y(), Text(1986));
  c.DeviceLine(f.XEnd, f.YAxis, f.XEnd - a, f.YAxis + a);
  c.DeviceLine(f.XEnd, f.YAxis, f.XEnd - a, f.YAxis - a);
  c.DeviceLine(f.X0, f.YAxis, f.X0, f.YTop);
  c.TextOutDevice(f.X0 - 8, f.YTop - Px(H, 0.02), Text(f.YTitleNo));
  c.DeviceLine(f.X0, f.YTop, f.X0 - a, f.YTop + a);
  c.DeviceLine(f.X0, f.YTop, f.X0 + a, f.YTop + a);

  const bool sci = page.Options.ScientificFormat;
  // The ticks divide the plotted range evenly, both ends included: 0 .. 2 with 10 intervals gives
  // 11 ticks, 0.2 apart.
  const double xStep = (m.PlotXMax - m.PlotXMin) / f.Ticks;
  const double yStep = (m.PlotYMax - m.PlotYMin) / f.Ticks;
  double xk = m.PlotXMin, yk = m.PlotYMin;
  for (int k = 0; k <= f.Ticks; ++k) {
    const int x = f.Base.x() + m.DeviceX(xk);
    c.DeviceLine(x, f.YAxis - a, x, f.YAxis + a);
    XTickLabel(c, x, f.YAxis, a, DiagramTickText(xk, sci));
    const int y = f.Base.y() - m.DeviceY(yk);
    c.DeviceLine(f.X0 - a, y, f.X0 + a, y);
    YTickLabel(c, f.X0, y, a, DiagramTickText(yk, sci));
    xk += xStep;
    yk += yStep;
  }
  // Node numbers belong to the beam axis, so they are left out when neither flag asked for that
  // line.
  if (!axisLine && !main) return;
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourFuchsia, false);
  // Beams are numbered from 1 while the table starts at 0. A beam outside the table shows 0 at
  // both ends.
  std::array<NodeNumber, 2> nodes{0, 0};
  if (beam >= 1 && static_cast<std::size_t>(beam - 1) < job.BeamNodes.size())
    nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  c.TextOutDevice(first.x() + 2, first.y() + 2, FormatInt(nodes[0]));
  c.TextOutDevice(last.x() + 2, last.y() + 2, FormatInt(nodes[1]));
}

// Returns a copy; a beam number outside the table gives a default row instead of reading past the
// end.
PropertyRow RowOf(const Job& job, std::int32_t beam) {
  const auto& rows = job.BeamProps.PropertyRows;
  return beam >= 1 && static_cast<std::size_t>(beam - 1) < rows.size()
             ? rows[static_cast<std::size_t>(beam - 1)]
             : PropertyRow{};
}

// The -1 stands for "no ratio at this place"; DrawStressDiagram leaves the pen unchanged on a
// negative ratio.
double RatioAt(const std::vector<double>& ratios, int place) {
  return place >= 0 && static_cast<std::size_t>(place) < ratios.size()
             ? ratios[static_cast<std::size_t>(place)]
             : -1.0;
}

// Shared body of the two stress diagrams; `under` selects the frame, the texts and their
// positions. The caller passes the ratios of the matching side, which matter just for timber.
bool DrawStressDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                       const DiagramOutline& o, int divisionCount, bool axisLine, bool main,
                       const std::vector<double>& ratios, bool under) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int n = Places(divisionCount);
  const DiagramFrame f = StressFrame(W, H, m.PlotMarginX, m.PlotMarginBottom, under);
  if (!SetScales(m, f)) {
    page.Notice(2176, Text(2176));
    return true;
  }
  const PropertyRow row = RowOf(job, beam);
  // Limits are signed like the stresses: tension positive, compression negative. A limit without
  // its expected sign draws no line, and values on that side then count as outside.
  const double upper = row[PropMaxTension], lower = row[PropMaxCompression];
  const bool timber = job.TimberCheckEC5;
  const double range = m.PlotYMax - m.PlotYMin;
  // With rainbow colours the pen follows the value's position in the plotted range. Otherwise the
  // main diagram is green within the limit and red outside it, and a diagram that is not the main
  // one keeps the starting red pen.
  DrawSegments(c, m, f, o, n, main, c.PlotPenWidth, [&](int k) {
    if (k > n + 2) return;  // the closing segment keeps the pen of the last value
    const double v = o[static_cast<std::size_t>(k)].Y;
    if (c.RainbowColoursOn) {
      c.SetPlotPen(c.RainbowColourOf((v - m.PlotYMin) / range), PenSolid, PenModeCopy,
                   c.HatchingOn ? c.PlotPenWidth : 3);
      return;
    }
    if (!main) return;
    bool within;
    if (timber) {
      // Point k holds place k - 2, the index of the ratios.
      const double ratio = RatioAt(ratios, k - 2);
      if (ratio < 0.0) return;
      within = ratio < 1.0;
    } else if (v > 0.0) {
      // The limit itself no longer counts as within: with upper = 235 a stress of 180 is green and
      // 235 is red.
      within = upper > 0.0 && v < upper;
    } else if (v < 0.0) {
      within = lower < 0.0 && v > lower;
    } else {
      // A stress of exactly zero has no side to test and keeps the previous segment's pen.
      return;
    }
    c.SetPlotPen(within ? ColourGreen : ColourRed, PenSolid, PenModeCopy, 2);
  });
  if (!timber) {
    // A limit beyond the plotted range is left out, since its line would fall outside the diagram.
    if (upper > 0.0 && upper <= m.PlotYMax) LimitLine(c, m, f, o, n, upper);
    if (lower < 0.0 && lower >= m.PlotYMin) LimitLine(c, m, f, o, n, lower);
  }
  DrawAxes(page, job, beam, f, o, n, axisLine, main);

  c.SetPlotFont(std::max(1, c.PlotFontSize + (main ? -1 : -2)), ColourMaroon, false);
  const bool sci = page.Options.ScientificFormat;
  // ABOVE's two lines stand at 10% and 13.5% of the height and UNDER's at 20% and 23.5%, so both
  // sides' extremes fit in one column of the same page.
  const double maxY = under ? 0.2 : 0.1, minY = under ? 0.235 : 0.135;
  c.TextOutDevice(Px(W, 0.55), Px(H, maxY), Text(under ? 2177 : 1691));
  // These extremes come from the page, not from the outline, so they must belong to the diagram
  // being drawn.
  c.TextOutDevice(Px(W, 0.735), Px(H, maxY), DiagramLabelText(page.DiagramValueMax, sci));
  c.TextOutDevice(Px(W, 0.55), Px(H, minY), Text(under ? 2178 : 1695));
  c.TextOutDevice(Px(W, 0.735), Px(H, minY), DiagramLabelText(page.DiagramValueMin, sci));
  return false;
}

}  // namespace

bool DrawUnityCheckDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                           const DiagramOutline& o, int divisionCount, bool axisLine, bool main) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int n = Places(divisionCount);
  const DiagramFrame f = UnityFrame(c.PlotWidth, c.PlotHeight, m.PlotMarginX, m.PlotMarginBottom);
  if (!SetScales(m, f)) {
    page.Notice(2173, Text(2173));
    return true;
  }
  // Drawn before the curve, so the curve lies over it, and left out when the plotted range does
  // not reach past 1.
  if (m.PlotYMax > 1.0) LimitLine(c, m, f, o, n, 1.0);
  // Values below 1 in greens and yellows, from 1 on in reds; the plot-wide
  // band is back after the diagram.
  const int bandMin = c.RainbowWavelengthMin, bandMax = c.RainbowWavelengthMax;
  // Not zero here, because SetScales has already turned equal ends away.
  const double range = m.PlotYMax - m.PlotYMin;
  DrawSegments(c, m, f, o, n, main, c.PlotPenWidth + 2, [&](int k) {
    const double v = o[static_cast<std::size_t>(k)].Y;
    if (!c.RainbowColoursOn) {
      c.SetPlotPen(v > 1.0 ? ColourRed : ColourGreen, PenSolid, PenModeCopy, 2);
      return;
    }
    // The closing segment returns to the base line and keeps the colour of the last real value.
    if (k > n + 2) return;
    c.RainbowWavelengthMin = v < 1.0 ? 495 : 620;
    c.RainbowWavelengthMax = v < 1.0 ? 570 : 750;
    // The position is taken over the whole plotted range, not within the chosen band: in a range 0
    // .. 2 a value of 0.5 gives 0.25 and 1.5 gives 0.75. The band has to be set before this call,
    // for each value anew.
    c.SetPlotPen(c.RainbowColourOf((v - m.PlotYMin) / range), PenSolid, PenModeCopy,
                 c.HatchingOn ? c.PlotPenWidth : 3);
  });
  c.RainbowWavelengthMin = bandMin;
  c.RainbowWavelengthMax = bandMax;
  DrawAxes(page, job, beam, f, o, n, axisLine, main);
  return false;
}

bool DrawUnityCheckEnvelopeDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                   const DiagramOutline& o, int divisionCount, bool axisLine,
                                   bool main) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int n = Places(divisionCount);
  const DiagramFrame f =
      UnityEnvelopeFrame(W, H, m.PlotMarginX, m.PlotMarginBottom);
  if (!SetScales(m, f)) {
    page.Notice(2173, Text(2173));
    return true;
  }
  // An envelope has no rainbow colours; its hatching is every fifth place.
  const bool rainbow = c.RainbowColoursOn;
  // DrawSegments reads this flag from the canvas, so it is switched off just for that call and put
  // back before the axes are drawn.
  c.RainbowColoursOn = false;
  const bool hatching = main && c.HatchingOn;
  // Without hatching the callback does nothing and the whole envelope stays in the red pen of
  // width 2.
  DrawSegments(c, m, f, o, n, main, c.PlotPenWidth, [&](int k) {
    // After the first hatch line (place 5) the envelope goes on thin.
    if (hatching && k > 7) c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  });
  c.RainbowColoursOn = rainbow;
  DrawAxes(page, job, beam, f, o, n, axisLine, main);
  const bool sci = page.Options.ScientificFormat;
  c.SetPlotFont(std::max(1, c.PlotFontSize - 2), ColourMaroon, false);
  c.TextOutDevice(Px(W, 0.55), Px(H, 0.1), Text(2174));
  const double largest = page.DiagramValueMax;
  // Cut to ten characters so that a long number cannot run on across the page.
  const std::string value =
      (sci ? FormatFloat(largest, FloatFmtE2Short) : FormatFixed(largest, 10, 4)).substr(0, 10);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 2), largest > 1.0 ? ColourRed : ColourGreen, true);
  c.TextOutDevice(Px(W, 0.735), Px(H, 0.1), value);
  // Tested on the page's largest value, and drawn last, so the line lies over the envelope.
  if (largest >= 1.0) LimitLine(c, m, f, o, n, 1.0);
  return false;
}

namespace {

// Shared body of both reinforcement diagrams. It builds its outline itself from the two lines,
// whose values are `step` apart, but the extents in the mapping must already cover both of them.
bool DrawReinforcementLines(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const TKrachtsverdeling& line1, const TKrachtsverdeling& line2,
                            double step, int divisionCount, bool nodes, double minValue,
                            double maxValue, bool under) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int n = Places(divisionCount);
  const DiagramFrame f = StressFrame(W, H, m.PlotMarginX, m.PlotMarginBottom, under);
  if (!SetScales(m, f)) {
    page.Notice(2176, Text(2176));
    return true;
  }
  DiagramOutline o{};
  // For n = 4 and step 0.5 point 1 is (0, 0), points 2 to 6 lie at x = 0 to 2.0 and point 7 is
  // (2.0, 0). A line shorter than n + 1 values counts as 0 from its end on. Every point drawn is
  // rewritten, so nothing of the previous line remains.
  const auto fill = [&](const TKrachtsverdeling& line) {
    o[1] = {0.0, 0.0};
    for (int i = 0; i <= n; ++i)
      o[static_cast<std::size_t>(i + 2)] = {
          i * step, static_cast<std::size_t>(i) < line.size() ? line[static_cast<std::size_t>(i)] : 0.0};
    o[static_cast<std::size_t>(n + 3)] = {n * step, 0.0};
  };
  // The second line goes first, so the first one lies on top where they meet. Passing false for
  // `main` keeps both free of hatching.
  fill(line2);
  DrawSegments(c, m, f, o, n, false, c.PlotPenWidth, [](int) {});
  fill(line1);
  DrawSegments(c, m, f, o, n, false, c.PlotPenWidth, [](int) {});
  DrawAxes(page, job, beam, f, o, n, nodes, false);

  // The labels line up in a fixed-pitch font; the plot font is back after them.
  const std::string plotFont = c.PlotFontName;
  // The name is changed before SetPlotFont so that the labels are set in it.
  c.PlotFontName = "Courier New";
  c.SetPlotFont(std::max(1, c.PlotFontSize - 4), ColourMaroon, false);
  const bool sci = page.Options.ScientificFormat;
  const auto label = [&](double v) {
    return DiagramLabelText(v, sci) + " [mm2]";
  };
  // An amount of practically zero gets no label; the same holds for the smallest value below.
  if (maxValue > 1e-5)
    c.TextOutDevice(Px(W, 0.525), Px(H, under ? 0.26 : 0.195),
                    Text(under ? 4847 : 4846) + label(maxValue));
  if (minValue > 1e-5)
    c.TextOutDevice(Px(W, 0.525), Px(H, under ? 0.2845 : 0.22),
                    Text(under ? 4849 : 4848) + label(minValue));
  c.PlotFontName = plotFont;
  // Selects the restored font again; putting the name back alone would not set a font on the
  // canvas.
  c.SetPlotFont(c.PlotFontSize, ColourBlack, false);
  return false;
}

}  // namespace

// Draws in the left half of the page, with the ABOVE texts.
bool DrawReinforcementAboveDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                   const TKrachtsverdeling& line1, const TKrachtsverdeling& line2,
                                   double step, int divisionCount, bool nodes, double minValue,
                                   double maxValue) {
  return DrawReinforcementLines(page, job, beam, line1, line2, step, divisionCount, nodes,
                                minValue, maxValue, false);
}

// Draws in the right half, with the UNDER texts placed below those of ABOVE.
bool DrawReinforcementUnderDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                   const TKrachtsverdeling& line1, const TKrachtsverdeling& line2,
                                   double step, int divisionCount, bool nodes, double minValue,
                                   double maxValue) {
  return DrawReinforcementLines(page, job, beam, line1, line2, step, divisionCount, nodes,
                                minValue, maxValue, true);
}

// Takes the ratios of both sides, like its counterpart for UNDER, but uses just the first vector.
bool DrawStressAboveDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const DiagramOutline& outline, int divisionCount, bool axisLine,
                            bool main, const std::vector<double>& ratiosAbove,
                            const std::vector<double>&) {
  return DrawStressDiagram(page, job, beam, outline, divisionCount, axisLine, main, ratiosAbove,
                           false);
}

// Here the second vector is the one used; swapping the two at the call would colour a timber beam
// by the wrong side.
bool DrawStressUnderDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const DiagramOutline& outline, int divisionCount, bool axisLine,
                            bool main, const std::vector<double>&,
                            const std::vector<double>& ratiosUnder) {
  return DrawStressDiagram(page, job, beam, outline, divisionCount, axisLine, main, ratiosUnder,
                           true);
}

}  // namespace quorv
