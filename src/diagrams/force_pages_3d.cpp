/*
 * Draws the per-beam page of moments or forces of a 3D beam and supplies the frame, text, outline
 * and diagram helpers that other pages use. A diagram passes through three steps that share the
 * page: the values are laid into the outline, the bounds are measured from it into the mapping,
 * and a drawer turns the bounds into scales and draws curve, axes, ticks and extremes. Because
 * outline and mapping are shared, a quantity must be measured and drawn before the next one is
 * laid in. Overlaid lines replace only the outline's values and so keep the scale of the curve
 * below them.
 */
#include "diagrams/force_pages_3d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "beamplot2d/diagram_scaling.h"
#include "draw2d/plot_colours.h"
#include "engine3d/warping_torsion_3d.h"
#include "model/caption_text.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The outline is used up to index n + 3, so the largest n allowed ends two below
// DiagramOutlinePoints. A negative count becomes 0, which leaves one value and the two points on
// the zero line.
int ClampedPoint(int n) {
  return std::clamp(n, 0, DiagramOutlinePoints - 5);
}


// An index outside the list reads as false, so a job with a short or empty list needs no test at
// the call.
template <typename V>
bool BeamFlagAt(const V& v, std::int64_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

// Beam numbers start at 1 and the table at 0. A beam without an entry gives the nodes 0 and 0.
std::array<NodeNumber, 2> EndNodes(const Job& job, std::int32_t beam) {
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= job.BeamNodes.size()) return {0, 0};
  return job.BeamNodes[static_cast<std::size_t>(beam - 1)];
}

constexpr TColour TitleFill = MakeRGB(255, 250, 207);

TColour InformationFill(const ProgramState& s) {
  return MakeRGB(s.Display.DiagramFillR, s.Display.DiagramFillG, s.Display.DiagramFillB);
}

// The place is a fraction of the page and the size a difference to the canvas font, so that text
// moves and scales with the window: with a canvas font of 9 a delta of -3 asks for 6.
void PageText3D(MemberPage3D& page, double fx, double fy, int delta, TColour colour, bool bold,
          const std::string& text) {
  PlotCanvas& c = page.Canvas;
  // A window shrunk far enough would ask for a font size Qt refuses.
  c.SetPlotFont(std::max(1, c.PlotFontSize + delta), colour, bold);
  c.TextOutDevice(Px(c.PlotWidth, fx), Px(c.PlotHeight, fy), text);
}

// A filled band: the fill first, its border drawn over it afterwards.
void FilledRectangle(PlotCanvas& c, int x1, int y1, int x2, int y2, TColour fill) {
  // The pen takes the fill's colour, so the band shows no edge of its own. The brush is set back
  // to clear afterwards, since the next rectangle would otherwise be filled and cover what lies in
  // it.
  c.SetPlotBrush(BrushSolid, fill);
  c.SetPlotPen(fill, PenSolid, PenModeCopy, 1);
  c.RectangleDevice(x1, y1, x2, y2);
  c.SetPlotBrush(BrushClear, ColourWhite);
}

// Base case 1 never counts as the earthquake case, even if the stored number is 1.
bool EarthquakeCase(const Job& job, std::int32_t baseCase) {
  return job.Earthquake.SwitchedOn && baseCase > 1 && baseCase == job.Earthquake.EarthquakeCaseNo;
}

// The combination of the window's case tab holds the earthquake case.
bool CombinationHoldsEarthquake(const Job& job, int caseTab) {
  // The tab counts from 0 and is used directly as index; a tab without a combination holds no
  // earthquake.
  if (caseTab < 0 || static_cast<std::size_t>(caseTab) >= job.CombinationCases.size()) return false;
  const auto& members = job.CombinationCases[static_cast<std::size_t>(caseTab)];
  // A member list may be longer than the part in use, so only the first CombinationSizes entries
  // count. A negative size reads as 0; without a size entry the whole list is searched.
  const std::size_t size =
      static_cast<std::size_t>(caseTab) < job.CombinationSizes.size()
          ? std::min(members.size(),
                     static_cast<std::size_t>(
                         std::max(job.CombinationSizes[static_cast<std::size_t>(caseTab)], 0)))
          : members.size();
  // Inside a combination the earthquake appears as the number after the last base case: with 4
  // base cases it is member 5.
  for (std::size_t k = 0; k < size; ++k)
    if (members[k] == job.BaseCaseCount + 1) return true;
  return false;
}

// The upper left quadrant is missing here because it carries the captions and extremes instead of
// a diagram.
enum class PanelKind { UpperRight, LowerLeft, LowerRight };

// What sets one quantity apart from another: its panel, the heights of its two extreme rows in the
// upper left quadrant (fractions of the page), its texts, and how many device units the axis text
// starts left of the arrow tip.
struct DrawerSpec {
  PanelKind panel;
  double rowMax, rowMin;
  std::string maxText, minText, axisText;
  int dX;
};

// Device coordinates of the axis cross: xA and yA are the origin, xE is the tip of the horizontal
// axis and yT the tip of the vertical one. Device y grows downwards, so yT is smaller than yA.
struct Axes {
  int xA, xE, yA, yT;
};

// The axes stand in the margin, clear of the curve. On a page 1000 wide with a margin of 90 the
// vertical axis of the right panels is at 500 + 27 = 527, while the curve starts at 590. The extra
// 5 percent of the height keeps the arrow tip below the title strip.
Axes AxesOf(const MemberPage3D& page, PanelKind panel) {
  const int W = page.Canvas.PlotWidth;
  const int H = page.Canvas.PlotHeight;
  const int mX = page.Mapping.PlotMarginX;
  const int mB = page.Mapping.PlotMarginBottom;
  const int halfW = Px(W, 0.5);
  const int halfH = Px(H, 0.5);
  switch (panel) {
    case PanelKind::UpperRight:
      return {halfW + DeviceRound(0.3 * mX), W - DeviceRound(0.35 * mX),
              halfH - DeviceRound(0.4 * mB), DeviceRound(0.3 * mB) + Px(H, 0.05)};
    case PanelKind::LowerLeft:
      return {DeviceRound(0.3 * mX), halfW - DeviceRound(0.3 * mX), H - DeviceRound(0.4 * mB),
              halfH + DeviceRound(0.3 * mB) + Px(H, 0.05)};
    case PanelKind::LowerRight:
      break;
  }
  return {halfW + DeviceRound(0.3 * mX), W - DeviceRound(0.3 * mX), H - DeviceRound(0.4 * mB),
          halfH + DeviceRound(0.3 * mB) + Px(H, 0.05)};
}

// Scales of a half-page panel and its base point, the device place of
// (PlotXMin, PlotYMin).
QPoint PanelBase(MemberPage3D& page, PanelKind panel) {
  // Writes the scales into the mapping, so the bounds must be final before this call, and
  // DevicePoint and the ticks are valid only after it. With a half width of 500 and margins of 90
  // there are 320 units for the beam; a length of 6 gives a scale of 53.3.
  PlotMapping& m = page.Mapping;
  const int W = page.Canvas.PlotWidth;
  const int H = page.Canvas.PlotHeight;
  const int mX = m.PlotMarginX;
  const int mB = m.PlotMarginBottom;
  const int halfW = Px(W, 0.5);
  const int halfH = Px(H, 0.5);
  const double xExtent = m.PlotXMax - m.PlotXMin;
  // A beam of length 0 draws its values over a point.
  m.PlotScaleX = xExtent == 0.0 ? 1.0 : (halfW - 2 * mX) / xExtent;
  // Bounds that are both zero would leave no extent to divide by. The tiny range around zero keeps
  // the line in the middle of the panel.
  if (m.PlotYMax == 0.0 && m.PlotYMin == 0.0) {
    m.PlotYMax = 1e-20;
    m.PlotYMin = -1e-20;
  }
  const double yExtent = m.PlotYMax - m.PlotYMin;
  m.PlotScaleY = yExtent != 0.0 ? (halfH - 2 * mB) / yExtent : 1.0;
  switch (panel) {
    case PanelKind::UpperRight:
      return {halfW + mX, halfH - mB};
    case PanelKind::LowerLeft:
      return {mX, H - mB};
    case PanelKind::LowerRight:
      break;
  }
  return {halfW + mX, H - mB};
}

// The base is the device place of the smallest X and Y. The height is subtracted because device y
// grows downwards.
QPoint DevicePoint(const MemberPage3D& page, QPoint base, const DiagramPoint& p) {
  return {base.x() + page.Mapping.DeviceX(p.X), base.y() - page.Mapping.DeviceY(p.Y)};
}

// The path shared by all six quantities. hatch marks the main curve of the per-beam page and
// axisLine the pass of an envelope that brings the zero line; either one adds the zero line and
// the node numbers. A shear overlay ends after its curve, since the main curve has already drawn
// the rest.
void DrawQuantity(MemberPage3D& page, const Job& job, std::int32_t beam, int n, bool axisLine,
                  bool hatch, bool labels, bool thick, bool shearOverlay, const DrawerSpec& d) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  n = ClampedPoint(n);
  const QPoint base = PanelBase(page, d.panel);
  c.DrawDiagramPolyline(m, page.Outline, base.x(), base.y(), hatch, thick, n);
  if (shearOverlay) return;
  // Points 1 and n + 3 of the outline lie on zero at the beam's two ends, so the line between them
  // is the zero line.
  const QPoint first = DevicePoint(page, base, page.Outline[1]);
  const QPoint last = DevicePoint(page, base, page.Outline[static_cast<std::size_t>(n + 3)]);
  if (axisLine || hatch) {
    c.SetPlotPen(ColourBlue, PenDot, PenModeCopy, 1);
    c.DeviceLine(first.x(), first.y(), last.x(), last.y());
  }
  const bool sci = page.Options.ScientificFormat;
  if (labels) {
    // These are the values last stored in the page by the measuring step or by the envelope
    // callback, not values taken from the outline here.
    PageText3D(page, 0.285, d.rowMax, -2, ColourMaroon, false, d.maxText);
    PageText3D(page, 0.415, d.rowMax, -2, ColourMaroon, false, ExtremeLabel3D(page.DiagramValueMax, sci));
    PageText3D(page, 0.285, d.rowMin, -2, ColourMaroon, false, d.minText);
    PageText3D(page, 0.415, d.rowMin, -2, ColourMaroon, false, ExtremeLabel3D(page.DiagramValueMin, sci));
  }
  const Axes a = AxesOf(page, d.panel);
  const int H = c.PlotHeight;
  const int s = Px(c.PlotWidth, 0.008);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourPurple, false);
  c.DeviceLine(a.xA, a.yA, a.xE, a.yA);
  c.DeviceLine(a.xE, a.yA, a.xE - s, a.yA - s);
  c.DeviceLine(a.xE, a.yA, a.xE - s, a.yA + s);
  c.TextOutDevice(a.xE - d.dX, a.yA + 3, Text(1986));
  c.DeviceLine(a.xA, a.yA, a.xA, a.yT);
  c.DeviceLine(a.xA, a.yT, a.xA - s, a.yT + s);
  c.DeviceLine(a.xA, a.yT, a.xA + s, a.yT + s);
  c.TextOutDevice(a.xA - 8, a.yT - Px(H, 0.02), d.axisText);
  // Six ticks at fifths of the measured range: for a beam from 0 to 6 they read 0, 1.2, 2.4, 3.6,
  // 4.8 and 6. They use the same base and scales as the curve, so tick and curve agree.
  for (int k = 0; k <= 5; ++k) {
    const double xv = m.PlotXMin + k * (m.PlotXMax - m.PlotXMin) / 5.0;
    const int x = base.x() + m.DeviceX(xv);
    c.DeviceLine(x, a.yA - s, x, a.yA + s);
    c.TextOutDevice(x + 2, a.yA + 1, TickLabel3D(xv, sci));
    const double yv = m.PlotYMin + k * (m.PlotYMax - m.PlotYMin) / 5.0;
    const int y = base.y() - m.DeviceY(yv);
    c.DeviceLine(a.xA - s, y, a.xA + s, y);
    c.TextOutDevice(a.xA + 2, y + 2, TickLabel3D(yv, sci));
  }
  if (axisLine || hatch) {
    c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourFuchsia, false);
    const auto nodes = EndNodes(job, beam);
    c.TextOutDevice(first.x() + 2, first.y() + 2, FormatInt(nodes[0]));
    c.TextOutDevice(last.x() + 2, last.y() + 2, FormatInt(nodes[1]));
  }
}

// Goes first on a page, because its fills would cover a diagram drawn earlier. The three strips
// are the title bands of the diagram panels; the line at 0.275 divides the captions from the
// extremes in the upper left quadrant.
void DrawPageFrameImpl(MemberPage3D& page) {
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth;
  const int H = c.PlotHeight;
  const int halfW = Px(W, 0.5);
  const int halfH = Px(H, 0.5);
  const int strip = Px(H, 0.05);
  const int lowerStrip = Px(H, 0.55);
  // The fills come first: every target shows them under the lines.
  if (page.State.Display.DiagramBackgroundFill) {
    FilledRectangle(c, 0, 0, halfW, halfH, InformationFill(page.State));
    FilledRectangle(c, halfW, 0, W, strip, TitleFill);
    FilledRectangle(c, 0, halfH, halfW, lowerStrip, TitleFill);
    FilledRectangle(c, halfW, halfH, W, lowerStrip, TitleFill);
  }
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  c.RectangleDevice(0, 0, W, H);
  c.DeviceLine(0, halfH, W, halfH);
  c.DeviceLine(halfW, 0, halfW, H);
  c.DeviceLine(Px(W, 0.275), 0, Px(W, 0.275), halfH);
  c.RectangleDevice(halfW, 0, W, strip);
  c.RectangleDevice(0, halfH, halfW, lowerStrip);
  c.RectangleDevice(halfW, halfH, W, lowerStrip);
  c.DrawLogoBitmap();
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  }

// Goes last, so that the frame lies over whatever a diagram drew across it. The brush is cleared
// first: a filled outer rectangle would wipe out the page.
void DrawClosingLinesImpl(MemberPage3D& page) {
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth;
  const int H = c.PlotHeight;
  const int halfW = Px(W, 0.5);
  const int halfH = Px(H, 0.5);
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  c.RectangleDevice(0, 0, W, H);
  c.DeviceLine(0, halfH, W, halfH);
  c.DeviceLine(halfW, 0, halfW, H);
  c.DeviceLine(Px(W, 0.275), 0, Px(W, 0.275), halfH);
  c.DeviceLine(halfW, Px(H, 0.05), W, Px(H, 0.05));
  c.DeviceLine(0, Px(H, 0.55), W, Px(H, 0.55));
}

// The bounds are read from the outline, so the order of these two calls is fixed.
void MeasureLine(MemberPage3D& page, const TKrachtsverdeling& values, double step, int n) {
  FillOutline3D(page.Outline, values, step, n);
  ComputeOutlineBounds3D(page, n);
}

// The shifted lines of both axes when the job asks for them; false for an
// axis without them (no row, no results, or the job's choice).
std::array<bool, 2> ShiftedLines(MemberPage3D& page, const Job& job,
                                 const TBeamEvaluation3D& state) {
  // Results and message sink are optional in the page; without either, both axes report no shifted
  // lines and the caller draws the plain curves only.
  std::array<bool, 2> shifted{false, false};
  if (!job.ReinforcementData3D || !job.ShiftedMomentLines3D || page.CalculatedResults == nullptr ||
      page.Messages == nullptr)
    return shifted;
  const std::int32_t beam = state.Work.CurBeam;
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= job.BeamProps.ReinforcementRows.size())
    return shifted;
  const ReinforcementRow& row = job.BeamProps.ReinforcementRows[static_cast<std::size_t>(beam - 1)];
  const double L = state.Work.BeamLength;
  // The row keeps three values per axis: entries 3 to 5 go with My and Vy, entries 0 to 2 with Mz
  // and Vz. The lines are left in the page's ShiftedY and ShiftedZ, which the caller reads only
  // for an axis that returned true.
  shifted[0] = ComputeDeflectionLine3D(job, *page.CalculatedResults, state, *page.Messages, beam,
                                       state.DistributionMy, state.DistributionVy, L, row[3],
                                       row[4], row[5], true, page.ShiftedY, &page.Chains);
  shifted[1] = ComputeDeflectionLine3D(job, *page.CalculatedResults, state, *page.Messages, beam,
                                       state.DistributionMz, state.DistributionVz, L, row[0],
                                       row[1], row[2], false, page.ShiftedZ, &page.Chains);
  return shifted;
}

char SectionCodeOf(const Job& job, std::int32_t beam) {
  // A job read from a file may lack the entry: no warping then.
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= job.SectionCode3D.size()) return 'F';
  return job.SectionCode3D[static_cast<std::size_t>(beam - 1)];
}

// The St. Venant moment, the warping moment and the bi-moment of the shown
// case at the places, when the beam has a warping constant and the
// per-beam window alone shows it; false (no curves) otherwise, or when the
// twist does not fit in numbers.
bool ComputeTorsionSplit(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state, int n) {
  // Cleared before any test, so that each early return leaves the page without warping curves from
  // an earlier beam.
  page.WarpingCurves = false;
  // n is a divisor in the loop below, hence the test for less than 1.
  if (!page.WindowOpen || page.EnvelopeWindowOpen || page.CalculatedResults == nullptr || n < 1)
    return false;
  const std::int32_t beam = state.Work.CurBeam;
  const TTorsionSection3D t = TorsionSectionData3D(job, beam, state.Work.BeamLength);
  // Written as a negated comparison so that a NaN is refused together with zero and negative
  // values.
  if (!(t.Iw > 0.0)) return false;
  const char code = SectionCodeOf(job, beam);
  const bool warping = code != 'F' && code != 'f';
  // Free warping leaves the constants 0: the St. Venant moment on the axis.
  TTorsionConstants3D k;
  if (warping) {
    // The shown state is const, so the solver works on the page's own torsion state, which gets
    // the beam, the case and the division count from it.
    TBeamEvaluation3D& s = page.TorsionState;
    s.Work = state.Work;
    s.LoadCaseIndex = state.LoadCaseIndex;
    s.DivisionCount = state.DivisionCount;
    const TorsionSolution3D solved =
        TorsionParameters3D(job, *page.CalculatedResults, s, beam, t.L, t.E, t.G, t.It, t.Iw, k);
    if (solved == TorsionSolution3D::NotFinite || solved == TorsionSolution3D::NotComputed)
      return false;
  }
  const double fM = TorsionMomentDisplayFactor3D(job.UnitSystem);
  const double fB = BimomentDisplayFactor3D(job.UnitSystem);
  // With lambda 0 the hyperbolic terms become cosh 0 = 1 and sinh 0 = 0, each multiplied by lambda
  // or by a zero constant, so the formulas below need no branch for free warping.
  const double lambda = warping ? k.Lambda : 0.0;
  const std::size_t places = static_cast<std::size_t>(n) + 1;
  // The arrays only grow. Entries beyond n may stem from an earlier, finer division, so readers
  // must stop at n.
  for (std::vector<double>* v : {&page.StVenantMoment, &page.WarpingMoment, &page.Bimoment})
    if (v->size() < places) v->resize(places);
  for (int i = 0; i <= n; ++i) {
    const double x = i * t.L / n;
    const double ch = std::cosh(lambda * x), sh = std::sinh(lambda * x);
    const auto at = static_cast<std::size_t>(i);
    // The three lines follow from a twist with the terms C1 sinh(lambda x) + C2 cosh(lambda x) +
    // C3 x: its first derivative times G It is the St. Venant moment, its third times -E Iw the
    // warping moment, its second times -E Iw the bi-moment. The moments and the bi-moment have
    // different units and so their own display factors.
    page.StVenantMoment[at] = t.G * t.It * (lambda * k.C1 * ch + lambda * k.C2 * sh + k.C3) * fM;
    page.WarpingMoment[at] = -t.E * t.Iw * lambda * lambda * lambda * (k.C1 * ch + k.C2 * sh) * fM;
    page.Bimoment[at] = -t.E * t.Iw * lambda * lambda * (k.C1 * sh + k.C2 * ch) * fB;
    // cosh exceeds the range of a double from an argument of about 710 on, which a long beam with
    // a large lambda can reach. The arrays are then partly filled, but the false result keeps them
    // from being drawn.
    if (!std::isfinite(page.StVenantMoment[at]) || !std::isfinite(page.WarpingMoment[at]) ||
        !std::isfinite(page.Bimoment[at]))
      return false;
  }
  // Free warping returns true as well but leaves this flag false: the St. Venant curve is then
  // drawn without the other two.
  page.WarpingCurves = warping;
  return true;
}

// The three moments share one outline and one mapping, so each is measured and completely drawn,
// its shifted lines included, before the next begins.
void MomentsPage(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state) {
  const std::int32_t beam = state.Work.CurBeam;
  const int n = ClampedPoint(state.DivisionCount);
  const double step = state.Work.DiagramStep;
  const std::string unit = MomentUnit3D(job);
  const bool shiftedTitles = job.ReinforcementData3D && job.ShiftedMomentLines3D;
  const std::string suffix =
      shiftedTitles ? " " + Text(2266) + unit + "  **" : " " + unit + "  **";
  PageText3D(page, 0.52, 0.01, -2, ColourMaroon, true, Text(3519) + unit + "  **");
  PageText3D(page, 0.02, 0.51, -2, ColourMaroon, true, Text(3520) + suffix);
  PageText3D(page, 0.52, 0.51, -2, ColourMaroon, true, Text(3521) + suffix);

  MeasureLine(page, state.DistributionM, step, n);
  // Passing the state asks for the split into St. Venant and warping parts.
  DrawTorsionDiagram3D(page, job, beam, n, false, true, &state);
  const std::array<bool, 2> shifted = ShiftedLines(page, job, state);
  MeasureLine(page, state.DistributionMy, step, n);
  DrawMomentYDiagram3D(page, job, beam, n, false, true, true);
  if (shifted[0]) {
    // The shifted lines keep the scale of My: they are not measured again.
    ReplaceOutlineValues3D(page.Outline, page.ShiftedY.LineMax, n);
    // Without axis line, hatch and labels the zero line, node numbers and extremes are not
    // repeated, so the printed maximum and minimum stay those of the unshifted moment.
    DrawMomentYDiagram3D(page, job, beam, n, false, false, false);
    ReplaceOutlineValues3D(page.Outline, page.ShiftedY.LineMin, n);
    DrawMomentYDiagram3D(page, job, beam, n, false, false, false);
  }
  MeasureLine(page, state.DistributionMz, step, n);
  DrawMomentZDiagram3D(page, job, beam, n, false, true, true);
  if (shifted[1]) {
    ReplaceOutlineValues3D(page.Outline, page.ShiftedZ.LineMax, n);
    DrawMomentZDiagram3D(page, job, beam, n, false, false, false);
    ReplaceOutlineValues3D(page.Outline, page.ShiftedZ.LineMin, n);
    DrawMomentZDiagram3D(page, job, beam, n, false, false, false);
  }
}

// Works like the moments page, but a shifted shear is a single line where a shifted moment has a
// maximum and a minimum line.
void ForcesPage(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state) {
  const std::int32_t beam = state.Work.CurBeam;
  const int n = ClampedPoint(state.DivisionCount);
  const double step = state.Work.DiagramStep;
  const std::string unit = ForceUnit3D(job);
  const std::string note = job.ReinforcementData3D ? Text(4892) : std::string();
  PageText3D(page, 0.52, 0.01, -3, ColourMaroon, true, Text(3522) + unit + "  **");
  PageText3D(page, 0.02, 0.51, -3, ColourMaroon, true, Text(3523) + note + unit + "  **");
  PageText3D(page, 0.52, 0.51, -3, ColourMaroon, true, Text(3524) + note + unit + "  **");

  MeasureLine(page, state.DistributionN, step, n);
  DrawNormalForceDiagram3D(page, job, beam, n, false, true);
  const std::array<bool, 2> shifted = ShiftedLines(page, job, state);
  MeasureLine(page, state.DistributionVy, step, n);
  DrawShearYDiagram3D(page, job, beam, n, false, true, true);
  if (shifted[0]) {
    ReplaceOutlineValues3D(page.Outline, page.ShiftedY.ShearLine, n);
    // The last argument false makes this an overlay: a thin curve on the scale of the main shear,
    // with no axes or texts.
    DrawShearYDiagram3D(page, job, beam, n, false, true, false);
  }
  MeasureLine(page, state.DistributionVz, step, n);
  DrawShearZDiagram3D(page, job, beam, n, false, true, true);
  if (shifted[1]) {
    ReplaceOutlineValues3D(page.Outline, page.ShiftedZ.ShearLine, n);
    DrawShearZDiagram3D(page, job, beam, n, false, true, false);
  }
}

}  // namespace

bool ComputeShownCase3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                        UserInterface& ui, std::int32_t Beam, std::int32_t CaseIndex,
                        bool IsBaseCase) {
  // The attached drawing is set aside for the length of the call, so that the computation finds
  // none in the state. It is put back whether or not the computation succeeds.
  BeamForceDrawing3D* drawing = state.Drawing;
  state.Drawing = nullptr;
  const bool ok =
      ComputeBeamForceDistribution3D(job, results, state, ui, Beam, CaseIndex, IsBaseCase, false);
  state.Drawing = drawing;
  return ok;
}

// clear() sets the size to 0 and keeps the storage, so filling the lines for the next case need
// not allocate again. FillOutline3D reads an emptied line as zeros.
ReleaseDistributions3D::~ReleaseDistributions3D() {
  for (TKrachtsverdeling* line : {&State.DistributionN, &State.DistributionVy, &State.DistributionVz,
                                  &State.DistributionM, &State.DistributionMy, &State.DistributionMz})
    line->clear();
}

// These functions open the file-local helpers to other pages, so a change to a helper shows there
// too.
void DrawQuadrantFrame3D(MemberPage3D& page) { DrawPageFrameImpl(page); }
void DrawQuadrantClosingLines3D(MemberPage3D& page) { DrawClosingLinesImpl(page); }

void MemberPageText3D(MemberPage3D& page, double fx, double fy, int delta, TColour colour,
                      bool bold, const std::string& text) {
  PageText3D(page, fx, fy, delta, colour, bold, text);
}

void MemberPageBand3D(PlotCanvas& canvas, int x1, int y1, int x2, int y2, TColour fill) {
  FilledRectangle(canvas, x1, y1, x2, y2, fill);
}

TColour InformationFill3D(const ProgramState& state) {
  return InformationFill(state);
}

// The flag list is indexed with the beam number itself, unlike the node and section tables, which
// are read at beam - 1.
bool AdjustedByDesign3D(const MemberPage3D& page, const Job& job, std::int32_t beam) {
  return page.CalculatedResults != nullptr && page.CalculatedResults->Engine3D.DesignChanged &&
         BeamFlagAt(job.BeamProps.AdjustedBeam, beam);
}

// The plot range covers all points, including the two on the zero line, while the extreme values
// come from the diagram values alone. For values from 4 to 9 the panel runs from 0 to 9 and the
// labels say 4 and 9.
void ComputeOutlineBounds3D(MemberPage3D& page, int n) {
  n = ClampedPoint(n);
  PlotMapping& m = page.Mapping;
  m.PlotXMax = m.PlotYMax = -1e28;
  m.PlotXMin = m.PlotYMin = 1e28;
  page.DiagramValueMax = -1e28;
  page.DiagramValueMin = 1e28;
  for (int i = 1; i <= n + 3; ++i) {
    const DiagramPoint& p = page.Outline[static_cast<std::size_t>(i)];
    m.PlotXMax = std::max(m.PlotXMax, p.X);
    m.PlotXMin = std::min(m.PlotXMin, p.X);
    m.PlotYMax = std::max(m.PlotYMax, p.Y);
    m.PlotYMin = std::min(m.PlotYMin, p.Y);
    if (i >= 2 && i <= n + 2) {
      page.DiagramValueMax = std::max(page.DiagramValueMax, p.Y);
      page.DiagramValueMin = std::min(page.DiagramValueMin, p.Y);
    }
  }
  // Only the plot range is rounded; the extreme values for the labels stay as measured.
  RoundForDisplay(m.PlotYMax);
  RoundForDisplay(m.PlotYMin);
  // A line that is zero everywhere has equal bounds; the small difference keeps the vertical scale
  // finite.
  if (m.PlotYMax == m.PlotYMin) m.PlotYMax = m.PlotYMin + 0.0001;
}

// Point 0 is not used. Points 1 and n + 3 lie on zero at the ends and close the shape, and points
// 2 to n + 2 hold the values: with n = 200 the values stand in 2 to 202 and the closing point is
// 203. A place the line does not have reads as 0.
void FillOutline3D(DiagramOutline& outline, const TKrachtsverdeling& values, double step, int n) {
  n = ClampedPoint(n);
  outline[1] = {0.0, 0.0};
  for (int i = 0; i <= n; ++i) {
    const double y =
        static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0.0;
    outline[static_cast<std::size_t>(i + 2)] = {i * step, y};
  }
  outline[static_cast<std::size_t>(n + 3)] = {n * step, 0.0};
}

// X values and end points stay, so the outline must have been filled before with the same n. The
// bounds are not touched, which keeps the panel's scale.
void ReplaceOutlineValues3D(DiagramOutline& outline, const TKrachtsverdeling& values, int n) {
  n = ClampedPoint(n);
  for (int i = 0; i <= n; ++i)
    outline[static_cast<std::size_t>(i + 2)].Y =
        static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0.0;
}

// The same units as the 2D pages print.
std::array<bool, 2> ComputeShiftedLines3D(MemberPage3D& page, const Job& job,
                                          const TBeamEvaluation3D& state) {
  return ShiftedLines(page, job, state);
}

std::string ForceUnit3D(const Job& job) {
  return ForceUnitLabel(job);
}

std::string MomentUnit3D(const Job& job) {
  return MomentUnitLabel(job);
}

std::string LoadCaseLine3D(const TBeamEvaluation3D& state) {
  const WorkValues& w = state.Work;
  return w.ShowBaseCases ? Text(1771) + FormatInt(w.ShownBaseCase, 2)
                         : Text(1773) + FormatInt(w.ShownCombination, 2);
}

// A base case is judged by its own number, a combination by the members of the window's case tab.
bool ShowsEarthquake3D(const Job& job, const TBeamEvaluation3D& state, int caseTab) {
  if (!job.Earthquake.SwitchedOn) return false;
  if (state.Work.ShowBaseCases) return EarthquakeCase(job, state.Work.ShownBaseCase);
  return CombinationHoldsEarthquake(job, caseTab);
}

std::string CaseDescription3D(const Job& job, const TBeamEvaluation3D& state, int caseTab) {
  const WorkValues& w = state.Work;
  if (w.ShowBaseCases) {
    // Numbers below 2 read the first text, with a standard text where the job has none. The other
    // cases return their entry as it is, and an empty one is not printed in the header.
    if (w.ShownBaseCase < 2) {
      const std::string first = CaseTextEntry(job.BaseCaseTexts, 1);
      return first.empty() ? Text(2049) : first;
    }
    if (EarthquakeCase(job, w.ShownBaseCase)) return Text(4633);
    return CaseTextEntry(job.BaseCaseTexts, w.ShownBaseCase);
  }
  // With the earthquake on, a combination tells only whether it holds it.
  if (job.Earthquake.SwitchedOn)
    return CombinationHoldsEarthquake(job, caseTab) ? Text(4633) + " " + Text(4678)
                                                    : std::string();
  return CaseTextEntry(job.CombinationTexts, w.ShownCombination);
}

// One header for four page kinds that differ in where its lines stand. The table below gives the
// places as fractions of the page, in the order beam, nodes, job name, case and description.
void DrawMemberHeader3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                        MemberHeaderLayout3D layout) {
  struct Places {
    double beamX, beamY, nodesX, nodesY, jobX, jobY, caseX, caseY, descX, descY;
  };
  Places p{};
  switch (layout) {
    case MemberHeaderLayout3D::Forces:
      p = {0.01, 0.15, 0.01, 0.2, 0.01, 0.05, 0.01, 0.25, 0.01, 0.28};
      break;
    case MemberHeaderLayout3D::UnityCheck:
      p = {0.1, 0.065, 0.1, 0.1, 0.1, 0.025, 0.1, 0.135, 0.1, 0.165};
      break;
    case MemberHeaderLayout3D::Stress:
      p = {0.1, 0.125, 0.1, 0.175, 0.1, 0.05, 0.1, 0.225, 0.1, 0.259};
      break;
    case MemberHeaderLayout3D::Reinforcement:
      p = {0.5, 0.02, 0.5, 0.045, 0.755, 0.045, 0.1, 0.0075, 0.1, 0.04};
      break;
  }
  const std::int32_t beam = state.Work.CurBeam;
  const auto nodes = EndNodes(job, beam);
  PageText3D(page, p.beamX, p.beamY, -1, ColourBlue, true, Text(1783) + FormatInt(beam, 3));
  PageText3D(page, p.nodesX, p.nodesY, -1, ColourBlue, true,
       Text(1991) + FormatInt(nodes[0], 3) + Text(2007) + FormatInt(nodes[1], 3));
  PageText3D(page, p.jobX, p.jobY, -2, ColourBlue, true, JobCaptionName(page.State.JobFileName));
  PageText3D(page, p.caseX, p.caseY, layout == MemberHeaderLayout3D::Reinforcement ? 0 : -1, ColourBlue,
       true, LoadCaseLine3D(state));
  const std::string description = CaseDescription3D(job, state, page.CaseTab);
  if (!description.empty()) PageText3D(page, p.descX, p.descY, -2, ColourGray, false, description);
  // The earthquake line has a fixed place of its own, just below the description of the Forces
  // layout, and is left out in the other layouts.
  if (layout == MemberHeaderLayout3D::Forces && ShowsEarthquake3D(job, state, page.CaseTab))
    PageText3D(page, 0.01, 0.3, -2, ColourGray, false, Text(4801));
}

// The limit is half of the last of the three decimals: -0.0003 would print as a zero with a minus
// sign and becomes 0 first. Scientific format shows such values as they are. Text beyond ten
// characters is cut off.
std::string ExtremeLabel3D(double value, bool scientific) {
  // What rounds to zero reads as zero, without the sign of a round-off.
  if (!scientific && std::abs(value) < 0.0005) value = 0.0;
  const std::string s = scientific ? FormatFloat(value, FloatFmtE3) : FormatFixed(value, 10, 3);
  return s.substr(0, 10);
}

std::string TickLabel3D(double value, bool scientific) {
  if (!scientific && std::abs(value) < 0.0005) value = 0.0;
  const std::string s = scientific ? FormatFloat(value, FloatFmtE2Short) : FormatFixed(value, 8, 3);
  return s.substr(0, 10);
}

void DrawNormalForceDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                              bool axisLine, bool hatch) {
  const DrawerSpec d{PanelKind::UpperRight, 0.1, 0.15, Text(3509), Text(3510),
                     Text(2261), 8};
  DrawQuantity(page, job, beam, n, axisLine, hatch, true, true, false, d);
}

// The unit number counts from 1 within its family: metric number 3 gives "[N.m2]". A number
// outside the family takes its first unit, so the index stays within the table.
std::string BimomentUnit3D(const Job& job) {
  static const char* si[] = {"  [kN.m2]", "  [kN.mm2]", "  [N.m2]", "  [N.mm2]"};
  static const char* imperial[] = {"  [lb.in2]",  "  [lb.ft2]",  "  [lb.yd2]",
                                   "  [cwt.in2]", "  [cwt.ft2]", "  [cwt.yd2]"};
  const int no = job.UnitSystem.UnitNo;
  if (job.UnitSystem.ISO_units) return no >= 1 && no <= 4 ? si[no - 1] : si[0];
  return no >= 1 && no <= 6 ? imperial[no - 1] : imperial[0];
}

void DrawTorsionDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                          bool axisLine, bool hatch, const TBeamEvaluation3D* split) {
  // Clamped here as well as in DrawQuantity, because the split and the loops below index the
  // outline and the curves with n before and after that call.
  n = ClampedPoint(n);
  page.TorsionSplit = split != nullptr && ComputeTorsionSplit(page, job, *split, n);
  PlotMapping& m = page.Mapping;
  if (page.TorsionSplit && page.WarpingCurves)
    for (int i = 0; i <= n; ++i) {
      // The bi-moment widens the panel; the two moments lie within Mx.
      const double b = page.Bimoment[static_cast<std::size_t>(i)];
      // Has to happen before DrawQuantity, which turns the bounds into scales. The extreme values
      // are left alone, so the labels still show those of Mx.
      m.PlotYMax = std::max(m.PlotYMax, b);
      m.PlotYMin = std::min(m.PlotYMin, b);
    }
  // The label texts of the moment drawers read the same in every language.
  const DrawerSpec d{PanelKind::UpperRight, 0.1, 0.15, "Max. Moment X:", "Min. Moment X:",
                     Text(1198), 8};
  DrawQuantity(page, job, beam, n, axisLine, hatch, true, true, false, d);
  if (!page.TorsionSplit) return;
  PlotCanvas& c = page.Canvas;
  if (page.WarpingCurves) {
    const int W = c.PlotWidth;
    const int H = c.PlotHeight;
    c.SetPlotPen(ColourMaroon, PenDot, PenModeCopy, 1);
    c.DeviceLine(1, Px(H, 0.393), Px(W, 0.275), Px(H, 0.393));
    PageText3D(page, 0.01, 0.4, -3, ColourMaroon, true, Text(4550));
    PageText3D(page, 0.01, 0.425, -3, ColourBlack, false, "Bi-moment" + BimomentUnit3D(job));
    PageText3D(page, 0.01, 0.45, -3, ColourBlue, false, Text(4551));
    PageText3D(page, 0.01, 0.4725, -3, ColourGreen, false, Text(4552));
  }
  // The drawer left the panel's scales in the mapping; its base point again.
  const QPoint base{Px(c.PlotWidth, 0.5) + m.PlotMarginX, Px(c.PlotHeight, 0.5) - m.PlotMarginBottom};
  // Takes X from the outline, so the curve shares its places with the Mx diagram. It returns the
  // last device point, which the bi-moment needs for its closing line.
  const auto curve = [&](const std::vector<double>& values, TColour colour) {
    c.SetPlotPen(colour, PenSolid, PenModeCopy, 1);
    QPoint from = DevicePoint(page, base, {page.Outline[2].X, values[0]});
    for (int i = 1; i <= n; ++i) {
      const QPoint to = DevicePoint(
          page, base, {page.Outline[static_cast<std::size_t>(i + 2)].X, values[static_cast<std::size_t>(i)]});
      c.DeviceLine(from.x(), from.y(), to.x(), to.y());
      from = to;
    }
    return from;
  };
  curve(page.StVenantMoment, ColourBlue);
  // With free warping the St. Venant moment is the only extra curve.
  if (!page.WarpingCurves) return;
  curve(page.WarpingMoment, ColourGreen);
  const QPoint end = curve(page.Bimoment, ColourBlack);
  const QPoint axis = DevicePoint(page, base, page.Outline[static_cast<std::size_t>(n + 3)]);
  // Closes the bi-moment at the beam's end with a vertical line to the zero line, since its value
  // there need not be 0.
  c.DeviceLine(end.x(), end.y(), end.x(), axis.y());
}

void DrawMomentYDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                          bool axisLine, bool hatch, bool labels) {
  const DrawerSpec d{PanelKind::LowerLeft, 0.225, 0.275, "Max. Moment Y:", "Min. Moment Y.:",
                     Text(3511), 12};
  DrawQuantity(page, job, beam, n, axisLine, hatch, labels, true, false, d);
}

// main drives two switches: true gives a thick curve with axes and texts, false a thin overlay
// that stops after the curve. The labels can therefore stay on in both cases. DrawShearZDiagram3D
// works the same way.
void DrawShearYDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                         bool axisLine, bool hatch, bool main) {
  const DrawerSpec d{PanelKind::LowerLeft, 0.225, 0.275, Text(3512), Text(3513),
                     Text(3514), 12};
  DrawQuantity(page, job, beam, n, axisLine, hatch, true, main, !main, d);
}

void DrawMomentZDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                          bool axisLine, bool hatch, bool labels) {
  const DrawerSpec d{PanelKind::LowerRight, 0.35, 0.4, "Max. Moment Z:", "Min. Moment Z:",
                     Text(3515), 12};
  DrawQuantity(page, job, beam, n, axisLine, hatch, labels, true, false, d);
}

void DrawShearZDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                         bool axisLine, bool hatch, bool main) {
  const DrawerSpec d{PanelKind::LowerRight, 0.35, 0.4, Text(3516), Text(3517),
                     Text(3518), 12};
  DrawQuantity(page, job, beam, n, axisLine, hatch, true, main, !main, d);
}

void MemberPage3D::DrawForceDiagrams3D(const Job& job, const TBeamEvaluation3D& state) {
  PlotCanvas& c = Canvas;
  c.BeginPlotCanvas();
  // The canvas is opened first, because only then does Current() tell whether there is something
  // to paint on. A closed window, a missing tab or a tab other than 0 and 1 draws nothing.
  if (c.Current() == nullptr || !WindowOpen || KindTabCount < 1) return;
  if (KindTab != 0 && KindTab != 1) return;
  SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
  const bool moments = KindTab == 0;
  DrawQuadrantFrame3D(*this);
  DrawMemberHeader3D(*this, job, state, MemberHeaderLayout3D::Forces);
  PageText3D(*this, 0.285, 0.05, -1, ColourBlue, true, Text(2008));
  PageText3D(*this, 0.01, 0.35, -1, ColourBlue, true,
       Text(moments && job.EccentricConnections3D ? 1994 : 1995));
  const std::int32_t beam = state.Work.CurBeam;
  if (AdjustedByDesign3D(*this, job, beam))
    PageText3D(*this, 0.01, 0.35, 0, ColourRed, true, Text(1996));
  // Scales, base points and axes are all derived from these margins, so they are set before either
  // page is drawn.
  Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  if (moments)
    MomentsPage(*this, job, state);
  else
    ForcesPage(*this, job, state);
  DrawQuadrantClosingLines3D(*this);
}

}  // namespace quorv
