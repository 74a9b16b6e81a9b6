/*
 * Turns a model-space segment into pixels and draws it in the manner its kind asks for. Draw3DBeam
 * shifts the ends by the beam's eccentricities and maps them to camera coordinates; DrawSegment3D
 * then pans, clips, divides by depth and picks a drawing routine by the first letter of the kind.
 * The later letters choose a direction or an end, or carry the node numbers. Several routines also
 * record where tips and nodes landed in State.Plot3D, so drawing changes shared state even without
 * a canvas. Pens persist between calls, so the order of pen and line calls matters.
 */
#include "render3d/segment_3d.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <string>

#include "draw2d/plot_canvas.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "render3d/camera_3d.h"

namespace quorv {

namespace {

constexpr double HugeCoordinate = 1e50;
// Rounding can leave a cut end just outside an edge again; this bound makes ClipSegment3D give the
// segment up instead of looping on.
constexpr int MaxClipCuts = 8;
constexpr int UnexpectedErrorText = 4466;

// Runs one drawing step; a failure is noted once and the picture goes on.
template <typename Step>
void Guarded(Render3DContext& ctx, Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    ctx.Notice(UnexpectedErrorText, Text(UnexpectedErrorText));
  }
}

// Pens are always in copy mode.
void Pen(Render3DContext& ctx, TColour colour, int style, int width) {
  // Without a canvas the helpers here draw nothing, but the position records are still written.
  if (ctx.Canvas != nullptr) ctx.Canvas->SetPlotPen(colour, style, PenModeCopy, width);
}

// Font PlotFontSize - below.
void Font(Render3DContext& ctx, int below, TColour colour, bool bold = false) {
  if (ctx.Canvas != nullptr) ctx.Canvas->SetPlotFont(ctx.PlotFontSize - below, colour, bold);
}

void TextAt(Render3DContext& ctx, int x, int y, const std::string& text) {
  if (ctx.Canvas != nullptr) ctx.Canvas->TextOutDevice(x, y, text);
}

void Line(Render3DContext& ctx, const TDeviceSegment3D& s) {
  if (ctx.Canvas != nullptr) ctx.Canvas->DeviceLine(s.DX1, s.DY1, s.DX2, s.DY2);
}

void Circle(Render3DContext& ctx, int x, int y, int diameter) {
  if (ctx.Canvas != nullptr) ctx.Canvas->CircleDevice(x, y, diameter);
}

int Rnd(double v) {
  return DeviceRound(v);
}

// |rnd(code / 2)|: the beam of a frame segment.
std::int64_t BeamOfCode(std::int32_t code) {
  return std::llabs(RoundHalfEven(code * 0.5));
}

bool InTable(std::int32_t index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

void RecordXY(TScreenPoints3D& table, std::int32_t index, int x, int y) {
  // An index outside the table is dropped silently, so SizeScreenRecords3D has to run before the
  // positions of a job can be kept.
  if (!InTable(index, table.Size())) return;
  table.X[static_cast<std::size_t>(index)] = x;
  table.Y[static_cast<std::size_t>(index)] = y;
}

void RecordXY(TScreenXY3D& table, std::int32_t index, int x, int y) {
  if (!InTable(index, table.Size())) return;
  table.X[static_cast<std::size_t>(index)] = x;
  table.Y[static_cast<std::size_t>(index)] = y;
}

void RecordLetter(std::vector<char>& letters, std::int32_t index, char letter) {
  if (InTable(index, letters.size())) letters[static_cast<std::size_t>(index)] = letter;
}

char LetterAt(std::string_view kind, std::size_t i) {
  // A kind may be shorter than the letters asked for; the null character then matches none of the
  // letter tests.
  return i < kind.size() ? kind[i] : '\0';
}

bool IsEndLetter(char c) {
  return c == 'I' || c == 'J';
}

std::string ValueText(const Render3DContext& ctx, double value) {
  return ctx.ScientificFormat ? FormatFloat(value, FloatFmtE2) : FormatFixed(value, 9, 3);
}

std::string ScaleMarkText(const Render3DContext& ctx, double value) {
  return ctx.ScientificFormat ? FormatFloat(value, FloatFmtE2Short) : FormatFixed(value, 8, 3);
}

// The length unit of the job for the axis labels.
const char* LengthUnitLabel(const TUnitSystem& units) {
  // MillimetresToLengthUnit in the outline code converts by the same unit numbers; change both
  // together.
  if (units.ISO_units) {
    switch (units.UnitNo) {
      case 1:
      case 3:
        return " [m]";
      case 2:
      case 4:
        return " [mm]";
      default:
        return "";
    }
  }
  switch (units.UnitNo) {
    case 1:
    case 4:
      return " [in]";
    case 2:
    case 5:
      return " [ft]";
    case 3:
    case 6:
      return " [yd]";
    default:
      return "";
  }
}

// A decimal number up to the next ',' from `pos`; pos moves past the ','.
bool ParseNodeField(std::string_view kind, std::size_t& pos, std::int32_t& node) {
  // Each number needs its own closing comma. In "G12,7," with pos 1 the first call reads 12 and
  // moves pos to 4, the second reads 7 and moves it to 6; "G12,7" would fail on the second. On
  // failure pos stays where it was.
  const std::size_t comma = kind.find(',', pos);
  if (comma == std::string_view::npos || comma == pos) return false;
  const char* first = kind.data() + pos;
  const char* last = kind.data() + comma;
  const auto [end, error] = std::from_chars(first, last, node);
  if (error != std::errc() || end != last) return false;
  pos = comma + 1;
  return true;
}

void ArrowHeadStrokes(Render3DContext& ctx, int x1, int y1, int x2, int y2) {
  // The strokes point back from the tip towards end 1, in every quadrant.
  const double s = 0.01 * ctx.PlotWidth;
  // Direction from the tip back to end 1. For a line from (0, 100) to (100, 100) on a plot 1000
  // wide, back is pi and s is 10, so the strokes end at (93, 93) and (93, 107).
  const double back = std::atan2(static_cast<double>(y1 - y2), static_cast<double>(x1 - x2));
  for (const double turn : {std::numbers::pi / 4.0, -std::numbers::pi / 4.0}) {
    const double a = back + turn;
    const int ex = Rnd(x2 + s * std::cos(a));
    const int ey = Rnd(y2 + s * std::sin(a));
    if (ctx.Canvas != nullptr) ctx.Canvas->DeviceLine(x2, y2, ex, ey);
  }
}

// ---- The kinds -----------------------------------------------------------------------

void DrawFrameBeam(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                   TColour colour, std::string_view kind, bool link) {
  const TData3Dplot& plot = ctx.State.Plot3D;
  // In a result plot that has started, with the chooser closed, the positions recorded before are
  // kept. Otherwise recording comes before the return below, which is what a record-only pass
  // relies on.
  if (!(ctx.ResultsShown3D && plot.PlotStarted3D && !ctx.ChooserOpen))
    RecordBeamEndPositions3D(ctx, s, code, kind, link);
  if (ctx.RecordOnlyPass3D) return;

  const int k = ctx.PlotKind;
  const bool resultStyle =
      (ctx.ResultsShown3D && colour == ColourGreen) || k == 1 || k == 2 || k == 3 || k == 6 || k == 7;
  if (resultStyle) {
    if (link)
      Pen(ctx, colour, ctx.PlotForOutputText3D ? PenSolid : PenDot, ctx.PlotForOutputText3D ? 1 : 2);
    else
      Pen(ctx, colour, PenDot, 1);
  } else {
    if (link)
      Pen(ctx, colour, PenSolid, ctx.PlotForOutputText3D ? 1 : 3);
    else
      Pen(ctx, colour, PenSolid, 2);
  }
  // The later pen wins: the temperature pen replaces the style chosen above, and the red mark
  // replaces both. MarkedBeam3D counts from 0, hence the minus 1.
  if (ctx.TemperaturePen3D) Pen(ctx, colour, PenSolid, 2);
  if (plot.MarkBeamOn3D && !link && BeamOfCode(code) - 1 == plot.MarkedBeam3D)
    Pen(ctx, ColourRed, PenSolid, 3);
  Line(ctx, s);

  // Drawn after the line because the arrow changes the pen to green.
  if (!ctx.ResultsShown3D && k != 1 && k != 2 && k != 3 && ctx.ShowLocalAxisDirection && !link)
    DrawDirectionArrow3D(ctx, s);

  // An end that the clip moved onto the edge is no node: it gets no circle
  // and no number (it is still recorded above, so that the beam is picked
  // on the part that is seen).
  Pen(ctx, ColourBlue, PenSolid, 1);
  const int d = Rnd(ctx.NodeCircleFactor3D * ctx.PlotWidth);
  if (!s.Cut1) Circle(ctx, s.DX1, s.DY1, d);
  if (!s.Cut2) Circle(ctx, s.DX2, s.DY2, d);

  // A link is an extra piece of the same beam, so it would repeat the beam's numbers.
  if (code <= 0 || link) return;
  const std::vector<std::int32_t>& ends = ctx.PlotEnds3D;
  if (ctx.ShowNodeNumbers && !s.Cut1 && InTable(code - 1, ends.size())) {
    Font(ctx, 3, ColourBlue);
    TextAt(ctx, s.DX1, s.DY1, std::to_string(ends[static_cast<std::size_t>(code - 1)]));
  }
  if (ctx.ShowBeamNumbers) {
    Font(ctx, 3, ColourFuchsia);
    TextAt(ctx, Rnd((s.DX1 + s.DX2) / 2.0), Rnd((s.DY1 + s.DY2) / 2.0),
           "(" + std::to_string(RoundHalfEven(code / 2.0)) + ")");
  }
  if (ctx.ShowNodeNumbers && !s.Cut2 && InTable(code, ends.size())) {
    Font(ctx, 3, ColourBlue);
    TextAt(ctx, s.DX2, s.DY2, std::to_string(-ends[static_cast<std::size_t>(code)]));
  }
}

void DrawNodalLoad(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                   TColour colour, std::string_view kind, bool arrow, double value) {
  const char second = LetterAt(kind, 1);
  const char* label = "";
  bool moment = false;
  // Capital letters are forces and small ones moments, which get a double head. A known letter
  // replaces the colour passed in.
  switch (second) {
    case 'X': colour = ColourRed; label = "Fx"; break;
    case 'Y': colour = ColourBlue; label = "FY"; break;
    case 'Z': colour = ColourGreen; label = "Fz"; break;
    case 'x': colour = ColourPurple; label = "Mx"; moment = true; break;
    case 'y': colour = ColourFuchsia; label = "My"; moment = true; break;
    case 'z': colour = ColourMaroon; label = "Mz"; moment = true; break;
    default: break;
  }
  Pen(ctx, colour, PenSolid, 2);
  DrawArrowHead3D(ctx, moment, s.DX1, s.DY1, s.DX2, s.DY2);
  if (ctx.ShowLoadValues3D && value != 0.0) {
    Font(ctx, 4, colour);
    TextAt(ctx, s.DX2 + 5, s.DY2, ValueText(ctx, value));
  }
  // While a nodal load is being entered graphically, this routine leaves the recorded positions
  // untouched.
  if (!ctx.GraphicalNodalLoadInput) {
    TScreenPoints3D& points = ctx.State.Plot3D.ScreenPoints3D;
    RecordXY(points, code, s.DX2, s.DY2);
    RecordLetter(points.Second, code, second);
  }
  Line(ctx, s);
  if (arrow && !ctx.ShowLoadValues3D) {
    Font(ctx, 2, moment ? ColourPurple : ColourRed);
    TextAt(ctx, s.DX2 + Rnd(0.0075 * ctx.PlotWidth), s.DY2 + Rnd(0.0075 * ctx.PlotHeight), label);
  }
}

void DrawBeamLoad(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                  TColour colour, std::string_view kind, bool arrow, double value) {
  const char first = kind[0];
  const char second = LetterAt(kind, 1);
  const char third = LetterAt(kind, 2);
  // This pen is for the arrow head; the line itself gets width 2 at the end.
  Pen(ctx, colour, PenSolid, arrow ? 2 : 1);
  if (arrow && (first != 'C' || second == 'P'))
    DrawArrowHead3D(ctx, false, s.DX1, s.DY1, s.DX2, s.DY2);

  TData3Dplot& plot = ctx.State.Plot3D;
  // Tips go to a table per load kind, so a point load and a distributed load with the same code
  // don't overwrite each other. The direction letter of Q goes into ScreenPoints3D.
  if (arrow) {
    if (first == 'P') {
      RecordXY(plot.PointLoadTips3D, code, s.DX2, s.DY2);
    } else if (first == 'Q') {
      if (IsEndLetter(third)) RecordLetter(plot.DistributedLoadTips3D.First, code, third);
      RecordXY(plot.DistributedLoadTips3D, code, s.DX2, s.DY2);
      RecordLetter(plot.ScreenPoints3D.Second, code, second);
    } else if (first == 'W') {
      if (IsEndLetter(third)) RecordLetter(plot.SelfWeightTips3D.First, code, third);
      RecordXY(plot.SelfWeightTips3D, code, s.DX2, s.DY2);
    }
  }

  if (ctx.GraphicalBeamLoadInput) {
    const bool anyKind =
        ctx.DistributedLoadKindChosen || ctx.PointLoadKindChosen || ctx.ArbitraryLoadKindChosen;
    if ((first == 'Q' && ctx.DistributedLoadKindChosen && arrow) ||
        (first == 'P' && ctx.PointLoadKindChosen) || (first == 'C' && ctx.ArbitraryLoadKindChosen) ||
        (first == 'W' && anyKind))
      RecordBeamEndPositions3D(ctx, s, code, kind, false);
  }

  if (ctx.ShowLoadValues3D) {
    // A point load shows its value even when it is 0. A distributed load shows a non-zero value at
    // arrows only, and the other kinds show any non-zero value.
    const bool write = first == 'P' || (first == 'Q' ? arrow && value != 0.0 : value != 0.0);
    if (write) {
      Font(ctx, 4, colour);
      TextAt(ctx, s.DX2, s.DY2, ValueText(ctx, value));
    }
  }
  Pen(ctx, colour, PenSolid, 2);
  Line(ctx, s);
}

void DrawDiagram(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                 TColour colour, TColour colour2, std::string_view kind, bool arrow,
                 bool useColour2, double value) {
  const char first = kind[0];
  const char second = LetterAt(kind, 1);
  const char third = LetterAt(kind, 2);
  switch (first) {
    case 'N':
      if (arrow) DrawArrowHead3D(ctx, false, s.DX1, s.DY1, s.DX2, s.DY2);
      Pen(ctx, colour, PenSolid, 1);
      break;
    case 'D':
      if (second == 'Y' || second == 'Z') Pen(ctx, colour, PenSolid, 1);
      if (arrow) DrawArrowHead3D(ctx, false, s.DX1, s.DY1, s.DX2, s.DY2);
      break;
    case 'M':
      if (arrow) {
        Pen(ctx, colour, PenSolid, 1);
        DrawArrowHead3D(ctx, true, s.DX1, s.DY1, s.DX2, s.DY2);
      }
      if (second == 'X' || second == 'Y' || second == 'Z') Pen(ctx, colour, PenSolid, 1);
      break;
    default:  // 'w'
      if (arrow) DrawArrowHead3D(ctx, true, s.DX1, s.DY1, s.DX2, s.DY2);
      // The new colour is stored as well as set on the pen, because the value text below uses it
      // too.
      if (second == 'B' || second == 'L') {
        colour = ColourRed;
        Pen(ctx, colour, PenSolid, 1);
      } else if (second == 'O' || second == 'R') {
        colour = ColourBlue;
        Pen(ctx, colour, PenSolid, 1);
      }
      break;
  }
  const bool force = first != 'w';
  if (force && arrow) {
    TScreenPoints3D& points = ctx.State.Plot3D.ScreenPoints3D;
    // The end letter is kept in either case, the pixel only when values are to be shown at the
    // cursor.
    if (IsEndLetter(third)) RecordLetter(points.First, code, third);
    if (ctx.ShowValuesAtCursor) RecordXY(points, code, s.DX2, s.DY2);
  }
  if (ctx.ShowLoadValues3D && value != 0.0) {
    Font(ctx, 4, colour);
    TextAt(ctx, s.DX2, s.DY2, ValueText(ctx, value));
    if (!force && ctx.Canvas != nullptr) ctx.Canvas->CrossMarkDevice(ColourBlack, s.DX2, s.DY2);
  }
  // Which colour the line gets is settled here, after head and text. Rainbow without hatching
  // takes colour2 at width 3; rainbow with hatching takes colour2 at PlotPenWidth, overriding the
  // width 1 of a force line; without rainbow a force line uses colour2 just when asked.
  if (!ctx.HatchingOn && ctx.RainbowColoursOn) {
    Pen(ctx, colour2, PenSolid, 3);
  } else {
    if (force && useColour2) Pen(ctx, colour2, PenSolid, 1);
    if (ctx.RainbowColoursOn) Pen(ctx, colour2, PenSolid, ctx.PlotPenWidth);
  }
  Line(ctx, s);
}

void DrawDisplacement(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                      TColour colour, std::string_view kind, double value) {
  if (LetterAt(kind, 1) == 'P') {
    Pen(ctx, colour, PenDot, 1);
    Line(ctx, s);
    Pen(ctx, colour, PenSolid, 1);
    RecordXY(ctx.State.Plot3D.ScreenPoints3D, code, s.DX2, s.DY2);
    if (ctx.ShowLoadValues3D && value != 0.0) {
      Font(ctx, 4, colour);
      TextAt(ctx, s.DX2, s.DY2, ValueText(ctx, value));
    }
    return;
  }
  // An animated frame is not drawn in a not-XOR mode: the window shows its
  // cached picture again to remove it, so a thin copy-mode line will do.
  if (ctx.AnimateEigenmodes && !ctx.StaticCalculation3D)
    Pen(ctx, colour, PenSolid, 1);
  else
    Pen(ctx, colour, PenSolid, 2);
  Line(ctx, s);
}

void DrawHinge(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
               TColour colour, std::string_view kind) {
  Pen(ctx, colour, PenSolid, 2);
  // The circle sits at end 1, so the hinge's own end has to be passed first.
  Circle(ctx, s.DX1, s.DY1, Rnd(0.005 * ctx.PlotWidth));
  Font(ctx, 2, colour);
  // Each circle shows the code of its own end.
  std::string hinge;
  const auto& codes = ctx.job.BeamHingeCodes3D;
  // Here the code is the beam number itself, not twice it.
  if (code >= 1 && code <= ctx.job.BeamCount && InTable(code - 1, codes.size())) {
    const TBeamHingeCodes3D& c = codes[static_cast<std::size_t>(code - 1)];
    const char own = LetterAt(kind, 1) == 'J' ? c.CodeJ : c.CodeI;
    if (own >= '1' && own <= '7') hinge = own;
  }
  TextAt(ctx, s.DX1 + Rnd(0.0025 * ctx.PlotWidth), s.DY1 + Rnd(0.0025 * ctx.PlotHeight),
         Text(2586) + "(" + hinge + ")");
}

void DrawSpring(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                TColour colour, std::string_view kind) {
  const char second = LetterAt(kind, 1);
  const bool component = second == 'X' || second == 'Y' || second == 'Z' || second == 'x' ||
                         second == 'y' || second == 'z';
  Pen(ctx, colour, PenSolid, component && code == 1 ? 4 : 1);
  Line(ctx, s);
}

}  // namespace

// The view is the region where X and Y lie between -W and W, edges included. Each bit names one
// side that the point is beyond: X = 3, Y = 0, W = 2 gives 2. Behind the eye, where W is negative,
// opposite bits can be set together: X = 0, Y = 0, W = -1 gives 15.
int ClipOutcode3D(double X, double Y, double W) {
  int c = 0;
  if (X < -W) c |= 1;
  if (X > W) c |= 2;
  if (Y < -W) c |= 4;
  if (Y > W) c |= 8;
  return c;
}

// Cohen-Sutherland clipping done before the division by W, so an end behind the eye is cut off
// rather than mirrored into the picture. It changes the ends in place and returns false when
// nothing is left to draw or a cut can't be computed; the coordinates may then be half changed.
bool ClipSegment3D(double& X1, double& Y1, double& W1, double& X2, double& Y2, double& W2) {
  int c1 = ClipOutcode3D(X1, Y1, W1);
  int c2 = ClipOutcode3D(X2, Y2, W2);
  int cuts = 0;
  while (c1 != 0 || c2 != 0) {
    // Both ends are beyond the same side, so no part can be seen.
    if ((c1 & c2) != 0) return false;
    if (++cuts > MaxClipCuts) return false;
    const int c = c1 != 0 ? c1 : c2;
    const double dW = W2 - W1;
    double den = 0.0, t = 0.0;
    if ((c & 1) != 0) {
      // Solves X = -W along the segment. With X1 = -3, X2 = 1 and both depths 2, den is -4 and t =
      // -1 / -4 = 0.25, which puts the cut at X = -2. The other sides follow the same pattern.
      den = (X1 - X2) - dW;
      if (den == 0.0) return false;
      t = (W1 + X1) / den;
    } else if ((c & 2) != 0) {
      den = (X2 - X1) - dW;
      if (den == 0.0) return false;
      t = (W1 - X1) / den;
    } else if ((c & 4) != 0) {
      den = (Y1 - Y2) - dW;
      if (den == 0.0) return false;
      t = (W1 + Y1) / den;
    } else {
      den = (Y2 - Y1) - dW;
      if (den == 0.0) return false;
      t = (W1 - Y1) / den;
    }
    if (!std::isfinite(t)) return false;
    const double W = W1 + t * dW;
    double X = 0.0, Y = 0.0;
    if ((c & 1) != 0) {
      // Set from W rather than interpolated, so rounding can't leave the point beyond the side it
      // was just cut at.
      X = -W;
      Y = Y1 + t * (Y2 - Y1);
    } else if ((c & 2) != 0) {
      X = W;
      Y = Y1 + t * (Y2 - Y1);
    } else if ((c & 4) != 0) {
      X = X1 + t * (X2 - X1);
      Y = -W;
    } else {
      X = X1 + t * (X2 - X1);
      Y = W;
    }
    // c came from end 1 if that end was outside, so the comparison tells which end to replace.
    if (c == c1) {
      X1 = X;
      Y1 = Y;
      W1 = W;
      c1 = ClipOutcode3D(X1, Y1, W1);
    } else {
      X2 = X;
      Y2 = Y;
      W2 = W;
      c2 = ClipOutcode3D(X2, Y2, W2);
    }
  }
  return true;
}

// Takes camera coordinates by value, so panning and clipping don't reach the caller. The code is
// passed on to the routines and is not changed here.
void DrawSegment3D(Render3DContext& ctx, std::int32_t& code, TColour colour, TColour colour2,
                   double X1, double Y1, double W1, double X2, double Y2, double W2,
                   std::string_view kind, bool arrow, bool useColour2, bool link, double value) {
  if (kind.empty()) return;
  // Huge and infinite values become 0; a NaN fails the comparison and stays as it is.
  for (double* v : {&X1, &Y1, &W1, &X2, &Y2, &W2})
    if (std::fabs(*v) > HugeCoordinate) *v = 0.0;
  const TData3Dplot& plot = ctx.State.Plot3D;
  // The pan comes before the clip, so what is cut depends on the shifted picture. Y has the
  // opposite sign to X.
  X1 += plot.PanX3D;
  X2 += plot.PanX3D;
  Y1 -= plot.PanY3D;
  Y2 -= plot.PanY3D;

  const char first = kind[0];
  const bool globalAxis = first == 'X' || first == 'Y' || first == 'Z';
  TDeviceSegment3D s;
  if (!globalAxis) {
    // Read before ClipSegment3D overwrites the ends; DrawFrameBeam needs the flags to leave out
    // circles and numbers at cut ends.
    s.Cut1 = ClipOutcode3D(X1, Y1, W1) != 0;
    s.Cut2 = ClipOutcode3D(X2, Y2, W2) != 0;
    if (!ClipSegment3D(X1, Y1, W1, X2, Y2, W2)) return;
  }

  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  PerspectiveDivide3D(X1, Y1, W1, x1, y1);
  PerspectiveDivide3D(X2, Y2, W2, x2, y2);
  // A non-finite value has no pixel, so the segment is dropped before the mapping to int.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  ProjectedToDevice3D(ctx, s.DX1, s.DY1, x1, y1);
  ProjectedToDevice3D(ctx, s.DX2, s.DY2, x2, y2);

  switch (first) {
    case 'G':
      DrawFrameBeam(ctx, s, code, colour, kind, link);
      break;
    case 'R':
    case 'E':
      Pen(ctx, colour, PenSolid, 1);
      Line(ctx, s);
      break;
    case 'H':
      Pen(ctx, colour, ctx.SectionLinesDotted ? PenDot : PenSolid, 1);
      Line(ctx, s);
      break;
    case 'a':
      // No pen is set for this kind, so the line takes whichever pen was set last.
      Line(ctx, s);
      break;
    case 'B':
      DrawPlainLine3D(ctx, s);
      break;
    case 'L': {
      const char second = LetterAt(kind, 1);
      const char letter = second == 'Y' ? 'y' : second == 'Z' ? 'z' : 'x';
      DrawLocalAxis3D(ctx, s, letter);
      break;
    }
    case 'X':
    case 'Y':
    case 'Z':
      DrawGlobalAxis3D(ctx, s, first, colour);
      break;
    case 'K':
      DrawNodalLoad(ctx, s, code, colour, kind, arrow, value);
      break;
    case 'P':
    case 'Q':
    case 'W':
    case 'C':
      DrawBeamLoad(ctx, s, code, colour, kind, arrow, value);
      break;
    case 'N':
    case 'D':
    case 'M':
    case 'w':
      DrawDiagram(ctx, s, code, colour, colour2, kind, arrow, useColour2, value);
      break;
    case 'A':
      DrawDisplacement(ctx, s, code, colour, kind, value);
      break;
    case 'S':
      DrawHinge(ctx, s, code, colour, kind);
      break;
    case 'V':
      DrawSpring(ctx, s, code, colour, kind);
      break;
    default:
      break;
  }
}

void DrawArrowHead3D(Render3DContext& ctx, bool doubleHead, int x1, int y1, int x2, int y2) {
  Guarded(ctx, [&] {
    // There is no head at all when an end lies off the plot area; the line itself is drawn by the
    // caller.
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
    if (x1 > ctx.PlotWidth || x2 > ctx.PlotWidth || y1 > ctx.PlotHeight || y2 > ctx.PlotHeight)
      return;
    ArrowHeadStrokes(ctx, x1, y1, x2, y2);
    // The second tip sits at 90 per cent of the line: for x1 = 0 and x2 = 100 it is at 90.
    if (doubleHead)
      ArrowHeadStrokes(ctx, x1, y1, Rnd(x1 + 0.9 * (x2 - x1)), Rnd(y1 + 0.9 * (y2 - y1)));
  });
}

void DrawDirectionArrow3D(Render3DContext& ctx, const TDeviceSegment3D& s) {
  Guarded(ctx, [&] {
    Pen(ctx, ColourGreen, PenSolid, 1);
    DrawArrowHead3D(ctx, false, s.DX1, s.DY1, Rnd((s.DX1 + s.DX2) / 2.0),
                    Rnd((s.DY1 + s.DY2) / 2.0));
  });
}

void DrawGlobalAxis3D(Render3DContext& ctx, const TDeviceSegment3D& s, char letter,
                      TColour colour) {
  Guarded(ctx, [&] {
    Pen(ctx, colour, PenSolid, 1);
    // The axis is drawn a tenth longer than the segment, so the head clears the last mark: 100 to
    // 300 ends at 320. The marks below still divide the unextended length.
    const int ex = s.DX2 + Rnd(0.1 * (s.DX2 - s.DX1));
    const int ey = s.DY2 + Rnd(0.1 * (s.DY2 - s.DY1));
    if (ctx.Canvas != nullptr) ctx.Canvas->DeviceLine(s.DX1, s.DY1, ex, ey);
    DrawArrowHead3D(ctx, false, s.DX1, s.DY1, ex, ey);

    const int axis = letter == 'X' ? 0 : letter == 'Y' ? 1 : 2;
    const bool divided = ctx.ShowAxisDivision3D && ctx.PlotKind == PlotGeometry;
    Font(ctx, 2, ColourRed);
    std::string label = Text(axis == 0 ? 1986 : axis == 1 ? 355 : 356);
    if (divided) label += LengthUnitLabel(ctx.job.UnitSystem);
    TextAt(ctx, ex + Rnd(0.0075 * ctx.PlotWidth), ey + Rnd(0.0075 * ctx.PlotHeight) - 5, label);

    const int n = ctx.AxisDivisionCount3D;
    if (!divided || n <= 0 || ctx.Canvas == nullptr) return;
    // NodeExtents3D holds the maximum before the minimum of each axis.
    const double max = ctx.NodeExtents3D[static_cast<std::size_t>(2 * axis)];
    const double min = ctx.NodeExtents3D[static_cast<std::size_t>(2 * axis + 1)];
    // From 0 to 10 with n = 5 the step is 2 and, over 200 pixels, 40 pixels. The marks are
    // labelled 2 to 10; the start has none. Each position is computed from i, so rounding doesn't
    // add up.
    const double step = (max - min) / n;
    const double sx = static_cast<double>(s.DX2 - s.DX1) / n;
    const double sy = static_cast<double>(s.DY2 - s.DY1) / n;
    // The marks are red dots in a maroon ring: a maroon pen round a red
    // brush gives them on every target, also those without pixels to fill.
    const PlotBrush saved = ctx.Canvas->Brush();
    Pen(ctx, ColourMaroon, PenSolid, 1);
    Font(ctx, 3, ColourRed);
    for (int i = 1; i <= n; ++i) {
      const double px = s.DX1 + i * sx;
      const double py = s.DY1 + i * sy;
      // Set again for each mark, because the brush is put back before the text.
      ctx.Canvas->SetPlotBrush(BrushSolid, ColourRed);
      ctx.Canvas->CircleDevice(Rnd(px), Rnd(py), 4);
      // A solid brush would fill the box of the text.
      ctx.Canvas->SetPlotBrush(saved.Style, saved.Colour);
      TextAt(ctx, Rnd(px), Rnd(py - 4.0), ScaleMarkText(ctx, min + i * step));
    }
  });
}

void DrawLocalAxis3D(Render3DContext& ctx, const TDeviceSegment3D& s, char letter) {
  Guarded(ctx, [&] {
    Pen(ctx, ColourBlack, PenSolid, 1);
    Line(ctx, s);
    DrawArrowHead3D(ctx, false, s.DX1, s.DY1, s.DX2, s.DY2);
    Font(ctx, 2, ColourBlack);
    TextAt(ctx, s.DX2 + Rnd(0.005 * ctx.PlotWidth), s.DY2 - Rnd(0.005 * ctx.PlotHeight),
           std::string(1, letter));
    // Beta is written at the z axis only and is read for ctx.CurBeam, which must be the beam whose
    // axes are being drawn.
    if (letter != 'z') return;
    const auto& rows = ctx.job.BeamProps.PropertyRows;
    const std::int32_t beam = ctx.CurBeam;
    if (beam < 1 || !InTable(beam - 1, rows.size())) return;
    // Beta is stored in radians, so pi / 2 is shown as 90 degrees.
    const double beta = rows[static_cast<std::size_t>(beam - 1)][Prop3Beta];
    if (beta == 0.0) return;
    Font(ctx, 3, ColourGreen);
    TextAt(ctx, s.DX2, s.DY2 - Rnd(0.015 * ctx.PlotHeight),
           "Beta=" + FormatFixed(beta * 180.0 / std::numbers::pi, 6, 2));
  });
}

void DrawPlainLine3D(Render3DContext& ctx, const TDeviceSegment3D& s) {
  Guarded(ctx, [&] {
    Pen(ctx, ColourBlack, PenSolid, 1);
    Line(ctx, s);
  });
}

void RecordBeamEndPositions3D(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                              std::string_view kind, bool link) {
  Guarded(ctx, [&] {
    // The ends of a link are not the beam's two nodes, so recording them would misplace a node.
    if (link) return;
    const std::int64_t beam = BeamOfCode(code);
    if (beam < 1 || beam > ctx.job.BeamCount) return;
    std::size_t pos = 1;
    std::int32_t nodeI = 0, nodeJ = 0;
    if (!ParseNodeField(kind, pos, nodeI) || !ParseNodeField(kind, pos, nodeJ)) return;
    const std::int32_t nodes = ctx.job.NodeCount;
    if (nodeI < 1 || nodeI > nodes || nodeJ < 1 || nodeJ > nodes) return;
    TScreenPoints3D& points = ctx.State.Plot3D.ScreenPoints3D;
    // Stored by node number, so beams that share a node write the same entry and the last one
    // drawn stays.
    RecordXY(points, nodeI, s.DX1, s.DY1);
    RecordXY(points, nodeJ, s.DX2, s.DY2);
  });
}

void DrawNode3D(Render3DContext& ctx, const Point3D& point, std::int32_t number, bool highlight) {
  Guarded(ctx, [&] {
    int x = 0, y = 0;
    ProjectPoint3D(ctx, point, x, y);
    TData3Dplot& plot = ctx.State.Plot3D;
    const bool lattice = plot.LatticePlaneActive;
    Pen(ctx, lattice && !highlight ? ColourGray : ColourRed, PenSolid, 1);
    if (!plot.LatticeCopyMode) {
      const double factor = highlight ? 2.0 * ctx.NodeCircleFactor3D : ctx.NodeCircleFactor3D;
      Circle(ctx, x, y, Rnd(factor * ctx.PlotWidth));
    }
    if ((ctx.ShowNodeNumbers && !lattice) || highlight) {
      if (highlight)
        Font(ctx, 0, ColourRed, true);
      else
        Font(ctx, 3, ColourRed);
      TextAt(ctx, x, y, std::to_string(number));
    }
    // Only lattice points go into the lattice's records: a node standing
    // free (highlighted) keeps its own position among the nodes while a
    // plane is shown, where a beam drawn by clicking snaps to it; in the
    // lattice's records it would move the lattice point of its number.
    if (lattice && !highlight)
      RecordXY(plot.LatticeScreenPoints3D, number, x, y);
    else
      RecordXY(plot.ScreenPoints3D, number, x, y);
  });
}

void DrawLatticePoints3D(Render3DContext& ctx) {
  const TData3Dplot& plot = ctx.State.Plot3D;
  if (ctx.PlotKind != PlotGeometry || !plot.LatticePlaneActive) return;
  // Points count from 1 and entry 0 is unused, so a table of 21 entries holds 20. The empty case
  // is separate because 0 - 1 would wrap to a huge unsigned value.
  const auto count = std::min(static_cast<std::size_t>(std::max<std::int32_t>(0, plot.LatticePointCount)),
                              plot.LatticePoints3D.empty() ? 0 : plot.LatticePoints3D.size() - 1);
  for (std::size_t n = 1; n <= count; ++n)
    DrawNode3D(ctx, plot.LatticePoints3D[n], static_cast<std::int32_t>(n), false);
}

void SegmentToCamera3D(const Render3DContext& ctx, const Point3D& a, const Point3D& b,
                       TCameraPoint3D& ca, TCameraPoint3D& cb) {
  ca = CameraCoordinates3D(ctx, a);
  cb = CameraCoordinates3D(ctx, b);
}

void Draw3DBeam(Render3DContext& ctx, const Point3D& pointI, const Point3D& pointJ,
                std::int32_t& code, TColour colour, TColour colour2, std::string_view kind,
                bool arrow, bool useColour2, bool withBeam, bool withSection, double value) {
  // The log gets the points as passed, before the eccentricities move them.
  if (ctx.SegmentLog != nullptr)
    ctx.SegmentLog->push_back({pointI, pointJ, code, colour, colour2, std::string(kind), arrow, value});
  Point3D a = pointI;
  Point3D b = pointJ;
  bool eccentricI = false, eccentricJ = false;
  const Job& job = ctx.job;
  // With withBeam false the beam is 0, and eccentricities, links and outline are all left out.
  const std::int64_t beam = withBeam ? BeamOfCode(code) : 0;
  const bool isBeam = withBeam && beam >= 1 && beam <= job.BeamCount;
  const std::array<double, 6>* e = nullptr;
  if (isBeam && job.EccentricConnections3D &&
      static_cast<std::size_t>(beam - 1) < job.BeamEccentricities.size()) {
    e = &job.BeamEccentricities[static_cast<std::size_t>(beam - 1)];
    const std::array<double, 6>& o = *e;
    a = {pointI[0] + o[0], pointI[1] + o[1], pointI[2] + o[2]};
    b = {pointJ[0] + o[3], pointJ[1] + o[4], pointJ[2] + o[5]};
    eccentricI = o[0] != 0.0 || o[1] != 0.0 || o[2] != 0.0;
    eccentricJ = o[3] != 0.0 || o[4] != 0.0 || o[5] != 0.0;
  }
  TCameraPoint3D ca, cb;
  SegmentToCamera3D(ctx, a, b, ca, cb);
  DrawSegment3D(ctx, code, colour, colour2, ca.X, ca.Y, ca.W, cb.X, cb.Y, cb.W, kind, arrow,
                useColour2, false, value);
  if (!isBeam) return;
  const auto link = [&](const Point3D& from, std::size_t offset) {
    // e is set whenever an eccentric flag is, so link never meets a null pointer.
    const std::array<double, 6>& o = *e;
    const Point3D to{from[0] + o[offset], from[1] + o[offset + 1], from[2] + o[offset + 2]};
    SegmentToCamera3D(ctx, from, to, ca, cb);
    // The link argument is true here, so DrawFrameBeam neither records these ends nor writes
    // numbers on them.
    DrawSegment3D(ctx, code, ColourGreen, colour2, ca.X, ca.Y, ca.W, cb.X, cb.Y, cb.W, kind, false,
                  false, true, value);
  };
  if (eccentricI) link(pointI, 0);
  if (eccentricJ) link(pointJ, 3);
  if (withSection) DrawBeamSection3D(ctx, pointI, pointJ, code, value);
}

}  // namespace quorv
