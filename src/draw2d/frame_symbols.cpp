/*
 * Draws the marks of a plane frame on the plot canvas, from node squares and supports to springs,
 * hinges, masses and foundation ticks. A symbol turns a world position into device coordinates
 * through the plot's mapping and takes its sizes from the plot's width or height. All symbols
 * share the canvas state of viewport, font, pen and brush. Apart from NodeMark2D they go through
 * Begin first, which leaves the viewport on the drawing rectangle; EndPen and EndFont put a
 * default pen and font back. SupportSymbol reads a node's three support values and picks the
 * symbol that fits them.
 */
#include "draw2d/frame_symbols.h"

#include <cmath>
#include <numbers>
#include <string>

#include "draw2d/frame_drawing_helpers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

namespace {

int W(const FramePlot2D& p) {
  return p.Canvas.PlotWidth;
}
int H(const FramePlot2D& p) {
  return p.Canvas.PlotHeight;
}

// The symbol's font, its legend in the title band (geometry window only),
// then the drawing rectangle without clipping as the viewport.
void Begin(FramePlot2D& p, TColour fontColour, int legendText, double fx, double fy,
           TColour legendColour) {
  PlotCanvas& c = p.Canvas;
  if (legendText != 0 && p.Mapping.PlotWindowKind == 1) {
    // The legend position is a fraction of the whole plot, so the viewport first covers the full
    // canvas. With fx 0.47 and a plot 1000 wide the text starts at 470.
    SetPlotViewport(c, 0, 0, W(p), H(p), true);
    c.SetPlotFont(c.PlotFontSize - 3, legendColour, false);
    c.TextOutDevice(R(fx * W(p)), R(fy * H(p)), Text(legendText));
  }
  // The legend may have another colour than the symbol's own labels, so the font is set a second
  // time.
  c.SetPlotFont(c.PlotFontSize - 3, fontColour, false);
  const PlotMapping& m = p.Mapping;
  // This has to be the last step, because the device positions computed afterwards count on this
  // viewport. With clipping off, a symbol at a node near the border is not cut at the rectangle.
  SetPlotViewport(c, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom, false);
}

void Begin(FramePlot2D& p, TColour colour, int legendText, double fx, double fy) {
  Begin(p, colour, legendText, fx, fy, colour);
}

// Leaves a thin solid red pen for whatever is drawn next. The brush is not touched, so a hatch set
// by one symbol stays in force until the next SetPlotBrush.
void EndPen(FramePlot2D& p) {
  p.Canvas.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
}
void EndFont(FramePlot2D& p) {
  p.Canvas.SetPlotFont(p.Canvas.PlotFontSize - 1, ColourRed, false);
}

void Line(FramePlot2D& p, int x1, int y1, int x2, int y2) {
  p.Canvas.DeviceLine(x1, y1, x2, y2);
}

// A prescribed value as the symbols write it.
std::string ValueText(const FramePlot2D& p, double value) {
  std::string s =
      p.Options.ScientificFormat ? FormatFloat(value, FloatFmtE2Short) : FormatFixed(value, 6, 3);
  // Cuts the text after 12 characters in either format, so a longer number loses its end in the
  // drawing.
  if (s.size() > 12) s.resize(12);
  return s;
}

// Row `node` belongs to node number `node`, so the 1-based number is used without subtracting one.
// Column k is 0 for X, 1 for Y and 2 for the rotation. A node without a row counts as free.
double SupportValue(const Job& job, int node, int k) {
  if (node < 0 || static_cast<std::size_t>(node) >= job.NodeSupports.size()) return FreeMarker;
  return job.NodeSupports[static_cast<std::size_t>(node)][static_cast<std::size_t>(k)];
}

// Draws the hatched block of a clamped node, centred under it, and hands back its left end x0 and
// width f so that the caller can align more lines with it. On a plot 2000 wide the block is 70
// wide and 21 high and starts 35 left of the node.
void FixedSupportBody(FramePlot2D& p, int x, int y, int& x0, int& f) {
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushBackwardDiagonal, ColourRed);
  f = R(0.035 * W(p));
  x0 = x - R(0.5 * f);
  const int o = R(0.0059 * H(p));
  c.RectangleDevice(x0, y + o, x0 + f, y + R(0.3 * f) + o);
}

// The circle of radius r of a pinned or roller support with the two lines
// down to its base; x0 and u: the left end and the width of that base.
void PinHead(FramePlot2D& p, int dx, int dy, int r, int& x0, int& u) {
  // The legs end at dx - r and dx + r, inside the wider base. On a plot 2000 wide the callers pass
  // an r of 21, so the legs span 42 and the base 70. Pen and brush are the caller's business.
  p.Canvas.CircleDevice(dx, dy, r);
  Line(p, dx, dy, dx - r, dy + r);
  Line(p, dx, dy, dx + r, dy + r);
  u = R(0.035 * W(p));
  x0 = dx - R(0.5 * u);
}

}  // namespace

// Sets no viewport of its own, so the drawing rectangle must already be in force. The device point
// is handed back through devX and devY.
void NodeMark2D(FramePlot2D& p, int& devX, int& devY, double nodeNo, double x, double y) {
  PlotCanvas& c = p.Canvas;
  const JobDisplayState& d = p.State.Display;
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  int e = R(0.0035 * W(p));
  // The marked node gets a heavier pen and a larger square. On a plot 2000 wide the half side e
  // grows from 7 to 10.
  if (d.MarkNodeOn && nodeNo == d.MarkedNodeNo) {
    c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 6);
    e = R(0.005 * W(p));
  }
  devX = p.Mapping.DeviceX(x);
  devY = p.Mapping.DeviceY(y);
  c.RectangleDevice(devX - e, devY - e, devX + e, devY + e);
  EndPen(p);
}

void FixedSupportSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourRed, 1975, 0.47, 0.045);
  int x0 = 0, f = 0;
  FixedSupportBody(p, p.Mapping.DeviceX(x), p.Mapping.DeviceY(y), x0, f);
  EndPen(p);
  EndFont(p);
}

// For a node that may slide along X but is held in Y and against rotation. Legend number 0 makes
// Begin skip the title band.
void SlidingClampXSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourRed, 0, 0, 0);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  int x0 = 0, f = 0;
  FixedSupportBody(p, dx, dy, x0, f);
  // The sliding line lies 0.0031 of the plot height below the block, whose own offset is 0.0059,
  // and sticks out a quarter of the block's width on both sides.
  const int y1 = dy + R(0.3 * f) + R(0.009 * H(p));
  Line(p, x0 - R(0.25 * f), y1, x0 + f + R(0.25 * f), y1);
  EndPen(p);
  EndFont(p);
}

// The counterpart for sliding along Y: the block stands to the right of the node with a vertical
// line beyond it. Its size f follows the plot height, unlike that of FixedSupportBody, which
// follows the width.
void SlidingClampYSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourRed, 0, 0, 0);
  PlotCanvas& c = p.Canvas;
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushBackwardDiagonal, ColourRed);
  const int f = R(0.035 * H(p));
  const int xr = dx + R(0.125 * f);
  const int u = R(0.5 * f);
  c.RectangleDevice(xr, dy - u, xr + R(0.4 * f), dy - u + f);
  const int xv = xr + R(0.4 * f) + R(0.002 * W(p));
  // As u is half of f, the line runs from about f above the node to f below it, twice the length
  // of the block.
  Line(p, xv, dy - 2 * u, xv, dy + f);
  EndPen(p);
  EndFont(p);
}

void PinnedSupportSymbol(FramePlot2D& p, int node, double x, double y) {
  Begin(p, ColourRed, 1976, 0.61, 0.045);
  PlotCanvas& c = p.Canvas;
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushBackwardDiagonal, ColourRed);
  const int r = R(0.0105 * W(p));
  int x0 = 0, u = 0;
  PinHead(p, dx, dy, r, x0, u);
  // The filled base under the legs tells this symbol from RollerXSymbol, which has two separate
  // lines there.
  c.RectangleDevice(x0, dy + r, x0 + u, dy + r + R(0.012 * H(p)));
  // A plastic hinge formed at the support changed its rotation value.
  const Job& job = p.job;
  // Both sides are read at row `node`. The calculated rotation value differing from the prescribed
  // one is what brings up the text, and only in a job with plastic hinges.
  if (job.PlasticHinges && node >= 0 && static_cast<std::size_t>(node) < job.CalcSupports.size() &&
      job.CalcSupports[static_cast<std::size_t>(node)][2] != SupportValue(job, node, 2))
    c.TextOutDevice(x0, dy + r, "Plast.");
  EndPen(p);
  EndFont(p);
}

// Free along X, held in Y. It sets no pen and therefore does not call EndPen either.
void RollerXSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourRed, 1977, 0.24, 0.045);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int r = R(0.0105 * W(p));
  int x0 = 0, u = 0;
  PinHead(p, dx, dy, r, x0, u);
  Line(p, x0, dy + r, x0 + u, dy + r);
  const int y2 = dy + r + R(0.0035 * W(p));
  Line(p, x0, y2, x0 + u, y2);
  EndFont(p);
}

void RollerYSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourRed, 1977, 0.24, 0.045);
  PlotCanvas& c = p.Canvas;
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int r = R(0.008 * W(p));
  c.CircleDevice(dx, dy, r);
  Line(p, dx, dy, dx + r, dy + r);
  Line(p, dx, dy, dx + r, dy - r);
  // The wall lines are not centred on the node: on a plot 1000 wide r is 8, so they start 16 above
  // it and end 19 below it. The gap of 2 between them is in device units and does not grow with
  // the plot.
  const int top = dy - 2 * r;
  const int bottom = top + R(0.035 * W(p));
  Line(p, dx + r, top, dx + r, bottom);
  Line(p, dx + r + 2, top, dx + r + 2, bottom);
  EndFont(p);
}

void InclinedRollerSymbol(FramePlot2D& p, int node, double x, double y) {
  Begin(p, ColourTeal, 1978, 0.24, 0.093);
  PlotCanvas& c = p.Canvas;
  const Job& job = p.job;
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  // The angle is in radians and is stored at row `node`; a node without a row is drawn as if the
  // angle were 0.
  const double phi = node >= 0 && static_cast<std::size_t>(node) < job.NodeRollAngle.size()
                         ? job.NodeRollAngle[static_cast<std::size_t>(node)]
                         : 0.0;
  c.CircleDevice(dx, dy, R(0.008 * W(p)));
  if (p.Mapping.PlotWindowKind == 1)
    c.TextOutDevice(dx + 8, dy, FormatFixed(phi * 180.0 / std::numbers::pi, 3, 0) + "\u00B0");
  // The two base corners lie a quarter turn apart as seen from the node. For phi = 0, u is -90
  // degrees and v is 0, which puts the corners at (dx - size, dy + size) and (dx + size, dy +
  // size): an upright triangle below the node. A growing phi turns it clockwise on the screen.
  const double u = -(phi + std::numbers::pi / 2);
  const double v = u + std::numbers::pi / 2;
  const auto corner = [&](int size, double a) {
    return QPoint(dx + R(size * (std::cos(a) + std::sin(a))),
                  dy + R(size * (std::cos(a) - std::sin(a))));
  };
  const int cSize = R(0.01 * W(p));
  const QPoint a = corner(cSize, u);
  const QPoint b = corner(cSize, v);
  Line(p, dx, dy, a.x(), a.y());
  Line(p, a.x(), a.y(), b.x(), b.y());
  Line(p, b.x(), b.y(), dx, dy);
  // A second base line, parallel to the first but longer and further out, since the same angles
  // are used with 0.015 instead of 0.01 of the plot width.
  const int baseSize = R(0.015 * W(p));
  const QPoint a2 = corner(baseSize, u);
  const QPoint b2 = corner(baseSize, v);
  Line(p, a2.x(), a2.y(), b2.x(), b2.y());
  EndFont(p);
}

namespace {

// The arrow of a prescribed displacement along X (or, `vertical`, along Y),
// pointing the way of a positive value, with the value at its end in the
// geometry window.
void PrescribedDisplacementArrow(FramePlot2D& p, double x, double y, double value, bool vertical) {
  Begin(p, ColourPurple, 1977, 0.24, 0.045);
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourPurple, PenSolid, PenModeCopy, 2);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int len = R(0.03 * W(p));
  const int a = R(0.0053 * W(p));
  // A value of exactly 0 counts as negative, so its arrow points to smaller device coordinates.
  const int s = value > 0 ? 1 : -1;
  // Along the arrow (u) and across it (v), mapped to x and y.
  const auto at = [&](int u, int v) {
    // Swapping u and v for the vertical case lets one set of formulas draw both arrows. A positive
    // vertical value points to larger device y, which is down on the screen.
    return vertical ? QPoint(dx + v, dy + u) : QPoint(dx + u, dy + v);
  };
  const QPoint tip = at(s * len, 0);
  Line(p, dx, dy, tip.x(), tip.y());
  for (const QPoint head : {at(s * (len - a), -a), at(s * (len - a), a)})
    Line(p, tip.x(), tip.y(), head.x(), head.y());
  if (p.Mapping.PlotWindowKind == 1) {
    // Text runs to the right from its start, so beside an arrow pointing left it begins further
    // out. On a plot 1000 wide the tip is 30 left of the node and the text starts 46 left of it.
    const QPoint text = !vertical && value <= 0 ? QPoint(dx - len - R(0.016 * W(p)), dy) : tip;
    c.TextOutDevice(text.x(), text.y(), ValueText(p, value));
  }
  EndPen(p);
  EndFont(p);
}

}  // namespace

void PrescribedDisplacementXSymbol(FramePlot2D& p, double x, double y, double value) {
  PrescribedDisplacementArrow(p, x, y, value, false);
}

void PrescribedDisplacementYSymbol(FramePlot2D& p, double x, double y, double value) {
  PrescribedDisplacementArrow(p, x, y, value, true);
}

void PrescribedRotationSymbol(FramePlot2D& p, double x, double y, double value) {
  Begin(p, ColourPurple, 1977, 0.24, 0.045);
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourPurple, PenSolid, PenModeCopy, 2);
  // The value is held in radians and only its label is in degrees: 0.5 is written as 28.648 in the
  // fixed format.
  const double degrees = value * 180.0 / std::numbers::pi;
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int b = R(0.0175 * W(p));
  const int d = R(0.5 * b);
  const int a = R(0.0053 * W(p));
  c.CircleDevice(dx, dy, b);
  // The two strokes run back from the tip at (dx, dy - d), so a positive value gives a head
  // pointing right, and zero or a negative value one pointing left.
  const int hx = value > 0 ? dx - a : dx + a;
  Line(p, dx, dy - d, hx, dy - d - a);
  Line(p, dx, dy - d, hx, dy - d + a);
  if (p.Mapping.PlotWindowKind == 1) c.TextOutDevice(dx - d, dy - 2 * b, ValueText(p, degrees));
  EndPen(p);
  EndFont(p);
}

// Sets no pen, so the box and its cross take the pen left by the symbol before;
// RotationalSpringSymbol sets its own.
void AxialSpringSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourBlue, 1979, 0.61, 0.075);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int o = R(0.0053 * W(p));
  p.Canvas.RectangleDevice(dx - o, dy - o, dx + o, dy + o);
  Line(p, dx - o, dy - o, dx + o, dy + o + 1);
  Line(p, dx - o, dy + o, dx + o, dy - o);
  EndFont(p);
}

void RotationalSpringSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourBlue, 1979, 0.61, 0.075);
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 2);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int r = R(0.0053 * W(p));
  c.CircleDevice(dx, dy, r);
  Line(p, dx - r, dy - r, dx + r, dy + r);
  Line(p, dx - r, dy + r, dx + r, dy - r);
  EndPen(p);
  EndFont(p);
}

void HingeSymbol(FramePlot2D& p, bool plastic, double x, double y) {
  PlotCanvas& c = p.Canvas;
  const TColour colour = plastic ? ColourRed : ColourOlive;
  if (p.job.PlasticHinges) {
    // The plastic legend in red, its first part written again in olive.
    Begin(p, ColourRed, 1980, 0.47, 0.075);
    // The second Begin must follow the first: it writes over the start of the red text at the same
    // position, and it leaves the font in `colour` for the label above the circle.
    Begin(p, colour, 1981, 0.47, 0.075, ColourOlive);
  } else {
    Begin(p, colour, 1982, 0.47, 0.075, ColourOlive);
  }
  c.SetPlotPen(colour, PenSolid, PenModeCopy, 1);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int r = R(0.011 * W(p));
  c.CircleDevice(dx, dy, r);
  c.TextOutDevice(dx - r, dy - R(0.0174 * W(p)), Text(plastic ? 4024 : 2586));
  EndPen(p);
  EndFont(p);
}

void MassSymbol(FramePlot2D& p, double x, double y) {
  Begin(p, ColourPurple, 1983, 0.47, 0.075);
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourPurple, PenSolid, PenModeCopy, 1);
  c.SetPlotBrush(BrushDiagonalCross, ColourPurple);
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int f = R(0.01 * W(p));
  c.RectangleDevice(dx - f, dy - f, dx + f, dy + f);
}

// beamIndex counts from 0, whereas the node numbers found in BeamNodes count from 1. The checks
// come before Begin, so a beam that is refused leaves no legend either.
void FoundationSymbol(FramePlot2D& p, int beamIndex) {
  const Job& job = p.job;
  if (beamIndex < 0 || beamIndex >= job.BeamCount ||
      static_cast<std::size_t>(beamIndex) >= job.BeamNodes.size())
    return;
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(beamIndex)];
  // A beam with an end node of 0 or beyond the nodes is not drawn, nor is
  // its foundation.
  for (const int node : ends)
    if (node < 1 || node > job.NodeCount || static_cast<std::size_t>(node) > job.NodeCoords.size())
      return;
  const auto coords = [&](int node) -> std::array<double, 2> {
    const auto& c = job.NodeCoords[static_cast<std::size_t>(node - 1)];
    return {c[0], c[1]};
  };
  auto pi = coords(ends[0]);
  auto pj = coords(ends[1]);
  if (job.EccentricConnectionsPresent &&
      static_cast<std::size_t>(beamIndex) < job.BeamEccentricities.size()) {
    // The offsets at the beam's ends shift the drawn line away from the nodes: e[0] and e[1]
    // belong to the first end, e[2] and e[3] to the second.
    const auto& e = job.BeamEccentricities[static_cast<std::size_t>(beamIndex)];
    pi = {pi[0] + e[0], pi[1] + e[1]};
    pj = {pj[0] + e[2], pj[1] + e[3]};
  }
  Begin(p, ColourNavy, 1984, 0.24, 0.075);
  PlotCanvas& c = p.Canvas;
  const PlotMapping& m = p.Mapping;
  // Begin switched clipping off. The beam line may reach far beyond the rectangle when zoomed in,
  // so clipping is on for it and goes off again before the ticks.
  SetPlotViewport(c, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom, true);
  const int xi = m.DeviceX(pi[0]), yi = m.DeviceY(pi[1]);
  const int xj = m.DeviceX(pj[0]), yj = m.DeviceY(pj[1]);
  c.SetPlotPen(ColourNavy, PenDot, PenModeCopy, 1);
  Line(p, xi, yi, xj, yj);
  double theta = 0.0;
  if (xi == xj)
    theta = yj >= yi ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  else if (yi == yj)
    theta = xj >= xi ? 0.0 : std::numbers::pi;
  else
    theta = std::atan2(static_cast<double>(yj - yi), static_cast<double>(xj - xi));
  SetPlotViewport(c, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom, false);
  const double t = 0.008 * W(p);
  const double s = std::sin(theta), co = std::cos(theta);
  // Nine ticks at tenths of the length, square to the beam, leaving both ends bare. For a line
  // from (100, 50) to (200, 50) theta is 0, so on a plot 1000 wide the first tick runs from (110,
  // 58) to (110, 42).
  for (int i = 1; i <= 9; ++i) {
    const int px = xi + R(i / 10.0 * (xj - xi));
    const int py = yi + R(i / 10.0 * (yj - yi));
    Line(p, R(px - s * t), R(py + co * t), R(px + s * t), R(py - co * t));
  }
  EndPen(p);
  EndFont(p);
}

namespace {

// The spring of a node along X (alongX) or Y: a dotted line from the node to
// a solid bar across it; nothing for a stiffness of 1e-10 or less.
void SpringNodeBar(FramePlot2D& p, double x, double y, double k, bool alongX) {
  // Returning before Begin also keeps the legend out of the title band when no spring is drawn.
  if (k <= 1e-10) return;
  Begin(p, ColourFuchsia, 1985, 0.61, 0.093);
  PlotCanvas& c = p.Canvas;
  const int dx = p.Mapping.DeviceX(x);
  const int dy = p.Mapping.DeviceY(y);
  const int bar = alongX ? dx + R(0.03 * W(p)) : dy + R(0.03 * H(p));
  c.SetPlotPen(ColourFuchsia, PenDot, PenModeCopy, 1);
  if (alongX)
    Line(p, dx, dy, bar, dy);
  else
    Line(p, dx, dy, dx, bar);
  c.SetPlotPen(ColourFuchsia, PenSolid, PenModeCopy, 1);
  if (alongX)
    Line(p, bar, dy + R(0.015 * H(p)), bar, dy - R(0.015 * H(p)));
  else
    Line(p, dx + R(0.015 * W(p)), bar, dx - R(0.015 * W(p)), bar);
  EndPen(p);
  EndFont(p);
}

}  // namespace

void SpringNodeXSymbol(FramePlot2D& p, double x, double y, double k) {
  SpringNodeBar(p, x, y, k, true);
}

void SpringNodeYSymbol(FramePlot2D& p, double x, double y, double k) {
  SpringNodeBar(p, x, y, k, false);
}

void SpringNodeRotationSymbol(FramePlot2D& p, double x, double y, double k) {
  if (k <= 1e-10) return;
  Begin(p, ColourFuchsia, 1985, 0.61, 0.093);
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourFuchsia, PenDot, PenModeCopy, 1);
  // Replaces the hatch that an earlier symbol may have left, since EndPen does not reset the
  // brush.
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.CircleDevice(p.Mapping.DeviceX(x), p.Mapping.DeviceY(y), R(0.02 * W(p)));
  EndPen(p);
  EndFont(p);
}

void SupportSymbol(FramePlot2D& p, int node, double x, double y) {
  const Job& job = p.job;
  const double sx = SupportValue(job, node, 0);
  const double sy = SupportValue(job, node, 1);
  const double sr = SupportValue(job, node, 2);
  // A value is free from FreeSupport upwards, held when exactly 0, and a prescribed displacement
  // or rotation otherwise.
  const auto free = [](double v) { return v >= FreeSupport; };
  if (free(sx) && free(sy) && free(sr)) return;
  // The roll flags are stored from 0, at node - 1, while the support values and roll angles are
  // stored at the node number itself.
  const bool roll = node >= 1 && static_cast<std::size_t>(node - 1) < job.NodeRollSupport.size() &&
                    job.NodeRollSupport[static_cast<std::size_t>(node - 1)];
  // The roll flag has to be tested first: PlaceSupport2D gives an inclined roller the same three
  // values as a roller along Y, so the tests below would draw it as RollerYSymbol.
  if (roll) {
    InclinedRollerSymbol(p, node, x, y);
  } else if (sx == 0 && sy == 0 && sr == 0) {
    FixedSupportSymbol(p, x, y);
  } else if (sx == 0 && sy == 0 && free(sr)) {
    PinnedSupportSymbol(p, node, x, y);
  } else if (sx == 0 && free(sy) && free(sr)) {
    RollerYSymbol(p, x, y);
  } else if (sy == 0 && free(sx) && free(sr)) {
    RollerXSymbol(p, x, y);
  } else if (free(sx) && sy == 0 && sr == 0) {
    SlidingClampXSymbol(p, x, y);
  } else if (sx == 0 && free(sy) && sr == 0) {
    SlidingClampYSymbol(p, x, y);
  } else {
    // Reached when no standard support fits. Each value that is not free gets its own symbol, a
    // zero included: with 0 in X, 0.01 in Y and a free rotation, an X arrow for 0 and a Y arrow
    // for 0.01 are drawn.
    if (!free(sx)) PrescribedDisplacementXSymbol(p, x, y, sx);
    if (!free(sy)) PrescribedDisplacementYSymbol(p, x, y, sy);
    if (!free(sr)) PrescribedRotationSymbol(p, x, y, sr);
  }
}

}  // namespace quorv
