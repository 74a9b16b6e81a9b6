/*
 * Computes the required reinforcement of one 3D beam and draws it, either for a single case (four
 * bending panels or two shear panels) or as minimum and maximum lines over a list of cases.
 * Results go into the one result object the page holds, and the panels read them from there. Each
 * panel is built in turn: its values become an outline, the outline's extents go into the page's
 * mapping, the scales follow from those extents, and then lines, labels and axes are drawn. The
 * panels share that mapping, so one must be finished before the next is measured. DrawFrame has to
 * come first, because it sets the margins that the scales use.
 */
#include "diagrams/reinforcement_pages_3d.h"

#include <algorithm>
#include <cmath>

#include "beamplot2d/diagram_scaling.h"
#include "diagrams/envelope_band.h"
#include "diagrams/force_envelope_pages_3d.h"
#include "model/caption_text.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "plotwindow2d/load_result_window_model.h"
#include "render3d/beam_results_3d.h"
#include "render3d/render_context_3d.h"

namespace quorv {

namespace {

// Upper limit of the intervals along the beam. 200 intervals give 201 values at outline points 2
// to 202, with points 1 and 203 as the closing ends.
constexpr int ReinforcementPlaces = 200;

constexpr TColour BandFill = MakeRGB(224, 255, 255);
constexpr TColour BandFill3D = MakeRGB(255, 255, 0);

// The flags are indexed by the beam number itself, unlike job.BeamNodes, which is read at beam -
// 1. A number outside the list counts as not set.
bool Flag(const std::vector<bool>& flags, std::int32_t beam) {
  return beam >= 0 && static_cast<std::size_t>(beam) < flags.size() &&
         flags[static_cast<std::size_t>(beam)];
}

// The frame and the titles of the page of the kind tab.
void DrawFrame(MemberPage3D& page) {
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  // Kind tab 2 is the bending page with four half-width panels; any other value is laid out as the
  // shear page with two full-width panels.
  const bool bending = page.KindTab == 2;
  // The fills first: every target shows them under the lines.
  if (page.State.Display.DiagramBackgroundFill) {
    MemberPageBand3D(c, 0, 0, W, Px(H, 0.1), BandFill);
    MemberPageBand3D(c, 0, Px(H, 0.1), W, Px(H, 0.15), TitleStripFill3D);
    MemberPageBand3D(c, 0, Px(H, 0.55), W, Px(H, 0.6), TitleStripFill3D);
  }
  c.DrawLogoBitmap();
  // The clear brush keeps the red border rectangle, drawn last over the whole canvas, from
  // painting over the fills and the logo.
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  for (const double y : {0.1, 0.15, 0.55, 0.6}) c.DeviceLine(0, Px(H, y), W, Px(H, y));
  if (bending) c.DeviceLine(Px(W, 0.5), Px(H, 0.1), Px(W, 0.5), H);
  c.DeviceLine(Px(W, 0.75), 0, Px(W, 0.75), Px(H, 0.1));
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  c.RectangleDevice(0, 0, W, H);

  if (bending) {
    const std::string title = Text(1720) + " ";
    MemberPageText3D(page, 0.01, 0.11, -2, ColourMaroon, true, title + Text(4870) + Text(4876));
    MemberPageText3D(page, 0.51, 0.11, -2, ColourMaroon, true, title + Text(4871) + Text(4876));
    MemberPageText3D(page, 0.01, 0.56, -2, ColourMaroon, true, title + Text(4872) + Text(4877));
    MemberPageText3D(page, 0.51, 0.56, -2, ColourMaroon, true, title + Text(4873) + Text(4877));
  } else {
    const std::string title = Text(4888) + " ";
    MemberPageText3D(page, 0.01, 0.11, -2, ColourMaroon, true, title + Text(4876));
    MemberPageText3D(page, 0.01, 0.56, -2, ColourMaroon, true, title + Text(4877));
  }
  // The panel scales and axes read these margins from the mapping, so they must be set before a
  // panel is measured out. With W = 1000 and H = 800 they are 90 and 72.
  page.Mapping.PlotMarginX = Px(W, 0.09);
  page.Mapping.PlotMarginBottom = Px(H, 0.09);
}

void DrawPage(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state) {
  DrawFrame(page);
  DrawMemberHeader3D(page, job, state, MemberHeaderLayout3D::Reinforcement);
  if (page.KindTab == 2) MemberPageText3D(page, 0.1, 0.065, -3, ColourBlack, false, Text(4843));
}

std::string ValueText(double v, bool scientific) {
  return scientific ? FormatFloat(v, FloatFmtE3) : FormatFixed(v, 10, 3);
}

void DrawPanelAxes(MemberPage3D& page, const Job& job, std::int32_t beam, int n, int originX,
                   int originY, double drop, const std::string& unit);

// The scales of a panel at (OriginX, OriginY) on the extents measured last,
// and the device place of (PlotXMin, PlotYMin).
void PanelScales(MemberPage3D& page, int originX, int originY, int& baseX, int& baseY) {
  PlotMapping& m = page.Mapping;
  const int W = page.Canvas.PlotWidth, H = page.Canvas.PlotHeight;
  const int mX = m.PlotMarginX, mB = m.PlotMarginBottom;
  const double xExtent = m.PlotXMax - m.PlotXMin;
  // A bending panel has half the canvas: with W = 1000 the diagram is 500 - 180 = 320 wide,
  // against 820 on the shear page.
  const int width = page.KindTab == 2 ? Px(W, 0.5) : W;
  m.PlotScaleX = xExtent == 0.0 ? 1.0 : (width - 2 * mX) / xExtent;
  // All-zero extents are opened to a tiny range of 2e-20 around 0, which puts a zero line at half
  // height and keeps the division below finite. The change stays in the mapping, so the ticks use
  // it too.
  if (m.PlotYMax == 0.0 && m.PlotYMin == 0.0) {
    m.PlotYMax = 1e-20;
    m.PlotYMin = -1e-20;
  }
  const double range = m.PlotYMax - m.PlotYMin;
  // Equal extents other than zero still give a range of 0; the scale then falls back to 1 instead
  // of dividing by it.
  m.PlotScaleY = range != 0.0 ? (Px(H, 0.475) - 2 * mB) / range : 1.0;
  baseX = mX + originX;
  baseY = Px(H, 0.6) + originY - mB;
}

// One panel of the outline measured last, at (OriginX, OriginY).
void DrawDiagram(MemberPage3D& page, const Job& job, std::int32_t beam, int n, int originX,
                 int originY, double minValue) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const bool bending = page.KindTab == 2;
  int baseX = 0, baseY = 0;
  // Must precede the polyline and the axes, since both place their points with the scales it
  // leaves in the mapping.
  PanelScales(page, originX, originY, baseX, baseY);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  c.DrawDiagramPolyline(m, page.Outline, baseX, baseY, true, true, n);

  const bool sci = page.Options.ScientificFormat;
  // Only the shear values carry a per-length suffix; the bending panels show a plain area.
  const std::string suffix = bending ? std::string() : ShearReinforcementSuffix3D(job);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourBlue, true);
  c.TextOutDevice(originX + Px(W, 0.15), originY + Px(H, 0.15),
                  Text(4875) + ValueText(page.DiagramValueMax, sci) + " [mm2]" + suffix);
  // Adds a note when the largest value equals the minimum handed in. The shear panels pass 0, for
  // which the two conditions exclude each other, so the note can appear on bending panels only.
  if (std::abs(page.DiagramValueMax - minValue) < 1e-28 && page.DiagramValueMax > 1e-28) {
    c.SetPlotFont(std::max(1, c.PlotFontSize - 4), ColourBlue, true);
    c.TextOutDevice(originX + Px(W, 0.15), originY + Px(H, 0.175), Text(4878));
  }

  DrawPanelAxes(page, job, beam, n, originX, originY, 0.045, " [mm2]" + suffix);
}

// Axes, ticks and node numbers of a panel at (OriginX, OriginY) on the
// scales set for it; the Y-axis label `drop` x H above the axis's top.
void DrawPanelAxes(MemberPage3D& page, const Job& job, std::int32_t beam, int n, int originX,
                   int originY, double drop, const std::string& unit) {
  // Reads the extents, scales and margins already in the mapping and recomputes the same base
  // point as PanelScales. A change to the base formula has to be made in both places.
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int mX = m.PlotMarginX, mB = m.PlotMarginBottom;
  const int width = page.KindTab == 2 ? Px(W, 0.5) : W;
  const double xExtent = m.PlotXMax - m.PlotXMin, range = m.PlotYMax - m.PlotYMin;
  const int baseX = mX + originX, baseY = Px(H, 0.6) + originY - mB;
  const bool sci = page.Options.ScientificFormat;
  // One size serves the arrow heads and the half-length of the ticks, 8 for W = 1000. It follows
  // the width only, so ticks on both axes are equally long.
  const int a = Px(W, 0.008);
  const int yA = baseY;
  // The vertical axis stands at 0.3 of the margin, left of where the outline starts: at 27 against
  // 90 for W = 1000.
  const int xA = originX + DeviceRound(0.3 * mX);
  const int xE = originX + width - DeviceRound(0.3 * mX);
  // The arrow tip ends above the highest point of the diagram: for H = 800 at 140 + 22 = 162,
  // while the diagram's top is at 172.
  const int yT = Px(H, 0.175) + DeviceRound(0.3 * mB) + originY;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourPurple, false);
  c.DeviceLine(xA, yA, xE, yA);
  c.DeviceLine(xE, yA, xE - a, yA - a);
  c.DeviceLine(xE, yA, xE - a, yA + a);
  c.TextOutDevice(xE - 12, Px(H, 0.6) + originY - DeviceRound(0.825 * mB), Text(1986));
  c.DeviceLine(xA, yA, xA, yT);
  c.DeviceLine(xA, yT, xA - a, yT + a);
  c.DeviceLine(xA, yT, xA + a, yT + a);
  c.TextOutDevice(xA - 8, yT - Px(H, drop), Text(2067) + unit);
  // Six ticks split the X extent into five equal parts, so extents 0 to 6 give labels at 0, 1.2,
  // 2.4 and on to 6.
  for (int k = 0; k <= 5; ++k) {
    const double xv = m.PlotXMin + k * xExtent / 5.0;
    const int x = baseX + m.DeviceX(xv);
    c.DeviceLine(x, yA - a, x, yA + a);
    c.TextOutDevice(x + 2, yA + 1, TickLabel3D(xv, sci));
  }
  for (int k = 0; k <= 10; ++k) {
    const double yv = m.PlotYMin + k * range / 10.0;
    // Device Y grows downwards, so the height of a value is subtracted from the base.
    const int y = baseY - m.DeviceY(yv);
    c.DeviceLine(xA - a, y, xA + a, y);
    c.TextOutDevice(xA + 2, y - 2 * a, TickLabel3D(yv, sci));
  }
  // Beam numbers start at 1. A number without a row in job.BeamNodes prints 0 for both nodes
  // rather than reading outside the list.
  std::array<NodeNumber, 2> nodes{0, 0};
  if (beam >= 1 && static_cast<std::size_t>(beam - 1) < job.BeamNodes.size())
    nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  c.SetPlotFont(std::max(1, c.PlotFontSize - 2), ColourFuchsia, true);
  const int yNodes = baseY + 2 - DeviceRound(0.3 * mB);
  // Points 1 and n + 3 are the closing ends of the outline, so their X places the node numbers at
  // the two beam ends. The envelope panels do not fill page.Outline themselves.
  c.TextOutDevice(baseX + m.DeviceX(page.Outline[1].X) + 2, yNodes, FormatInt(nodes[0]));
  c.TextOutDevice(baseX + m.DeviceX(page.Outline[static_cast<std::size_t>(n + 3)].X) + 2, yNodes,
                  FormatInt(nodes[1]));
}

void Panel(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
           const std::vector<double>& values, int originX, int originY, double minValue) {
  // The clamp keeps the last outline point, n + 3, at 203 or less, and a negative division count
  // becomes 0.
  const int n = std::clamp(state.DivisionCount, 0, ReinforcementPlaces);
  FillOutline3D(page.Outline, values, state.Work.DiagramStep, n);
  ComputeOutlineBounds3D(page, n);
  DrawDiagram(page, job, state.Work.CurBeam, n, originX, originY, minValue);
}

// An empty list also answers true, so a face without computed values gets the text in place of a
// diagram.
bool AllAtMost(const std::vector<double>& values, double limit) {
  return std::all_of(values.begin(), values.end(), [limit](double v) { return v <= limit; });
}

void DrawPanels(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                const TBeamResultsPass3D& r) {
  const int W = page.Canvas.PlotWidth, H = page.Canvas.PlotHeight;
  if (page.KindTab == 2) {
    struct PanelPlace {
      int originX, originY;
      double textX, textY;
    };
    // Faces 0 and 1 fill the upper row and faces 2 and 3 the lower one, left before right. The
    // text positions are fractions of the whole canvas, hence 0.65 for the right-hand column.
    const PanelPlace panels[4] = {{0, 0, 0.15, 0.3},
                                  {Px(W, 0.5), 0, 0.65, 0.3},
                                  {0, Px(H, 0.45), 0.15, 0.75},
                                  {Px(W, 0.5), Px(H, 0.45), 0.65, 0.75}};
    for (std::size_t face = 0; face < 4; ++face) {
      const PanelPlace& s = panels[face];
      if (AllAtMost(r.Required[face], 1e-10)) {
        MemberPageText3D(page, s.textX, s.textY, 0, ColourBlue, true, Text(4890));
        MemberPageText3D(page, s.textX, s.textY + 0.05, -1, ColourBlack, false, Text(4843));
        continue;
      }
      Panel(page, job, state, r.Required[face], s.originX, s.originY, r.FirstMinimum[face]);
    }
    return;
  }
  const std::int32_t beam = state.Work.CurBeam;
  for (std::size_t axis = 0; axis < 2; ++axis) {
    // The flag of this axis and beam decides, not the values: without it the text is shown even if
    // the list holds numbers.
    if (Flag(r.Reinforcement.ShearReinforcementNeeded3D[axis], beam))
      Panel(page, job, state, r.Reinforcement.ShearReinforcement3D[axis], 0,
            axis == 0 ? 0 : Px(H, 0.45), 0.0);
    else
      MemberPageText3D(page, 0.4, axis == 0 ? 0.35 : 0.8, 0, ColourBlue, true, Text(4889));
  }
}

// The extents of both point lists: each list's largest and smallest value
// rounded for display, the larger maximum and the smaller minimum; the
// printed maximum is the rounded upper extent.
void MeasureReinforcementEnvelope3D(MemberPage3D& page, const DiagramOutline& points1,
                                    const DiagramOutline& points2, int n) {
  PlotMapping& m = page.Mapping;
  m.PlotXMax = -1e28;
  m.PlotXMin = 1e28;
  double max1 = -1e28, min1 = 1e28, max2 = -1e28, min2 = 1e28;
  // X is taken from the first list alone, which relies on both lists having been filled with the
  // same step and count.
  for (int i = 1; i <= n + 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    m.PlotXMax = std::max(m.PlotXMax, points1[k].X);
    m.PlotXMin = std::min(m.PlotXMin, points1[k].X);
    max1 = std::max(max1, points1[k].Y), min1 = std::min(min1, points1[k].Y);
    max2 = std::max(max2, points2[k].Y), min2 = std::min(min2, points2[k].Y);
  }
  for (double* v : {&max1, &min1, &max2, &min2}) RoundForDisplay(*v);
  m.PlotYMax = std::max(max1, max2);
  m.PlotYMin = std::min(min1, min2);
  // Taken before the widening below, so the printed maximum is not raised by it: two lists of
  // zeros print 0 although the plot runs to 0.0001.
  page.DiagramValueMax = m.PlotYMax;
  if (m.PlotYMax == m.PlotYMin) m.PlotYMax = m.PlotYMin + 0.0001;
}

void DrawReinforcementEnvelopePanel3D(MemberPage3D& page, const Job& job, std::int32_t beam,
                                      const DiagramOutline& points1, const DiagramOutline& points2,
                                      int n, int originX, int originY) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  int baseX = 0, baseY = 0;
  PanelScales(page, originX, originY, baseX, baseY);
  const auto at = [&](const DiagramPoint& p) {
    return QPoint(baseX + DeviceRound((p.X - m.PlotXMin) * m.PlotScaleX),
                  baseY - DeviceRound((p.Y - m.PlotYMin) * m.PlotScaleY));
  };
  if (c.HatchingOn) {
    c.SetPlotPen(BandFill3D, PenSolid, PenModeCopy, 4);
    for (int i = 3; i <= n + 2; ++i) {
      const QPoint a = at(points1[static_cast<std::size_t>(i)]);
      const QPoint b = at(points2[static_cast<std::size_t>(i)]);
      c.DeviceLine(a.x(), a.y(), a.x(), b.y());
    }
  }
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  for (const DiagramOutline* points : {&points1, &points2})
    for (int i = 1; i < n + 3; ++i) {
      const QPoint a = at((*points)[static_cast<std::size_t>(i)]);
      const QPoint b = at((*points)[static_cast<std::size_t>(i + 1)]);
      c.DeviceLine(a.x(), a.y(), b.x(), b.y());
    }
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourBlue, true);
  c.TextOutDevice(originX + Px(W, 0.15), originY + Px(H, 0.15),
                  Text(4875) + ValueText(page.DiagramValueMax, page.Options.ScientificFormat) +
                      " [mm2]");
  DrawPanelAxes(page, job, beam, n, originX, originY, 0.03, " [mm2]");
}

}  // namespace

// Returns the number of cases in the envelope, or 0 when the window is closed, in which case
// nothing is changed. Otherwise the results are computed even without a canvas to draw on, and the
// program's envelope choice is overwritten.
std::int32_t DrawReinforcementEnvelopes3D(MemberPage3D& page, const Job& job, Results& results,
                                          ProgramState& program, const Settings& settings,
                                          EnvelopeWindowState& window, std::int32_t Beam,
                                          bool BaseCases) {
  if (!window.Open) return 0;
  PlotCanvas& c = page.Canvas;
  RainbowColoursOffForEnvelopes(c);
  // The old value is kept and put back at the end, as is the page's kind tab, so the function must
  // not be left in between without restoring both.
  const bool painting = c.EnvelopeWindowPainting;
  c.EnvelopeWindowPainting = true;
  // The window's cases become the whole-frame envelope choice, with the
  // matching range text, so that a later frame plot shows the same cases.
  const std::int32_t count = EnvelopeListCount(window.CaseList, window.LastIndex);
  TBereik& chosen =
      BaseCases ? program.Display.EnvelopeBaseCases : program.Display.EnvelopeCombinations;
  // Copies the first count entries only; count must not exceed the length of the window's list.
  chosen.assign(window.CaseList.begin(), window.CaseList.begin() + count);
  std::string range = window.RangeText;
  // A range typed as "1-3," is stored as "1-3". The heading on the page still shows the window's
  // own text.
  if (!range.empty() && range.back() == ',') range.pop_back();
  (BaseCases ? AppLoadResultSession().EnvelopeBaseCaseRangeText
             : AppLoadResultSession().EnvelopeCombinationRangeText) = range;

  // The envelope is computed in a context of its own, so the single-case state of the caller is
  // not used. Beam, division count and kind of case must be set before the compute calls below.
  Render3DContext ctx(job, program, settings, nullptr);
  ctx.Distributions.Bind(job, results);
  ctx.DivisionCount = ReinforcementPlaces;
  ctx.CurBeam = Beam;
  ctx.ShowBaseCases = BaseCases;
  TBeamResultsPass3D& r = ReinforcementResults3D(page);
  const bool drawing = [&] {
    c.BeginPlotCanvas();
    return c.Current() != nullptr;
  }();
  const int prevTab = page.KindTab;
  // The shared frame, scale and axis helpers choose the four-panel layout by this tab, whichever
  // tab the page was showing.
  page.KindTab = 2;
  const int W = c.PlotWidth, H = c.PlotHeight;
  if (drawing) {
    SetPlotViewport(c, 0, 0, W, H, false);
    DrawFrame(page);
    const std::int32_t beam = Beam;
    std::array<NodeNumber, 2> nodes{0, 0};
    if (beam >= 1 && static_cast<std::size_t>(beam - 1) < job.BeamNodes.size())
      nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
    MemberPageText3D(page, 0.5, 0.02, -1, ColourBlue, true, Text(1783) + FormatInt(beam, 3));
    MemberPageText3D(page, 0.5, 0.045, -1, ColourBlue, true,
                     Text(1991) + FormatInt(nodes[0], 3) + Text(2007) + FormatInt(nodes[1], 3));
    MemberPageText3D(page, 0.755, 0.045, -2, ColourBlue, true,
                     JobCaptionName(page.State.JobFileName));
    MemberPageText3D(page, 0.1, 0.0075, 0, ColourBlue, true,
                     Text(BaseCases ? 1992 : 1993) + " " + window.RangeText);
    MemberPageText3D(page, 0.1, 0.065, -3, ColourBlack, false, Text(4843));
  }
  DiagramOutline points1{}, points2{};
  // The first pass handles faces 0 and 1 in the upper row, the second faces 2 and 3 in the lower
  // row. Each pass is drawn right after its own computation.
  for (const bool aboutY : {true, false}) {
    if (BaseCases)
      ComputeReinforcement3DBase(ctx, aboutY, r);
    else
      ComputeReinforcement3DComb(ctx, aboutY, r);
    // With an empty case list the frame and heading remain, but no panel is drawn.
    if (!drawing || count == 0) continue;
    // The places are evenly spread: a length of 6 gives a step of 0.03.
    const double dx = ctx.Distributions.Evaluation.Geometry.BeamLength / ReinforcementPlaces;
    const std::size_t first = aboutY ? 0 : 2;
    for (std::size_t side = first; side < first + 2; ++side) {
      FillEnvelopeOutline(points1, r.RequiredMin[side], dx, ReinforcementPlaces);
      FillEnvelopeOutline(points2, r.RequiredMax[side], dx, ReinforcementPlaces);
      MeasureReinforcementEnvelope3D(page, points1, points2, ReinforcementPlaces);
      DrawReinforcementEnvelopePanel3D(page, job, Beam, points1, points2, ReinforcementPlaces,
                                       side % 2 == 1 ? Px(W, 0.5) : 0, aboutY ? 0 : Px(H, 0.45));
    }
  }
  page.KindTab = prevTab;
  c.EnvelopeWindowPainting = painting;
  return count;
}

// Chooses the text only and converts no value. ISO units with UnitNo 1 or 3 give " / 'm"; ISO
// units with UnitNo 2, or any non-ISO system, give " / 'mm".
std::string ShearReinforcementSuffix3D(const Job& job) {
  const bool metres = job.UnitSystem.ISO_units && (job.UnitSystem.UnitNo == 1 || job.UnitSystem.UnitNo == 3);
  return metres ? " / 'm" : " / 'mm";
}

// Creates the results on first use and returns the same object afterwards, so a later computation
// overwrites what an earlier one left. The reference lasts as long as the page keeps its pointer.
TBeamResultsPass3D& ReinforcementResults3D(MemberPage3D& page) {
  if (!page.Reinforcement) page.Reinforcement = std::make_shared<TBeamResultsPass3D>();
  return *page.Reinforcement;
}

// With Draw false this only computes, and the required reinforcement stays in the page's results
// for the caller. With Draw true the computation also runs when there is no canvas, the window is
// closed or another tab is shown. The return value tells whether the distributions of the case
// could be computed.
bool DrawReinforcementDiagrams3D(MemberPage3D& page, const Job& job, Results& results,
                                 TBeamEvaluation3D& state, UserInterface& ui, std::int32_t Beam,
                                 std::int32_t CaseIndex, bool IsBaseCase, bool Draw) {
  TBeamResultsPass3D& r = ReinforcementResults3D(page);
  // Empties the distributions when the function returns, which is after the panels have read the
  // division count, step and beam from the same state.
  const ReleaseDistributions3D release{state};
  PlotCanvas& c = page.Canvas;
  bool drawing = false;
  if (Draw) {
    c.BeginPlotCanvas();
    drawing = c.Current() != nullptr && page.WindowOpen && (page.KindTab == 2 || page.KindTab == 3);
    if (drawing) SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
  }
  // The distributions must be there before the reinforcement is derived from them, and both before
  // the panels are drawn.
  const bool ok = ComputeShownCase3D(job, results, state, ui, Beam, CaseIndex, IsBaseCase);
  // A case beyond the cases computes nothing: the faces stay 0.
  ReinforcementOfCase3D(job, results, state, ui, ReinforcementAxes3D::Both, r);
  if (drawing) {
    DrawPage(page, job, state);
    DrawPanels(page, job, state, r);
  }
  // After a drawing call the four faces are emptied, so a caller that needs their values must ask
  // with Draw false. The shear results are left as they are.
  if (Draw)
    for (auto& face : r.Required) face.clear();
  return ok;
}

}  // namespace quorv
