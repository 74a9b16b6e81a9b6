/*
 * Draws the loads of one base case or combination over the frame in the 2D plot. DrawLoadPlot2D
 * gathers the loads into a copy, prepares the model, draws the frame base and passes the copy on
 * to the beam or the nodal drawing. Both find the largest value first and size the arrows against
 * it, so the biggest load gets the reference length. For beam loads the shared LoadPainter must
 * have its sizes set before the first arrow, and UseBeam must have accepted a beam before
 * positions or directions on it are asked for.
 */
#include "plotwindow2d/load_plot_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw2d/plot_text_width.h"
#include "draw2d/frame_plot_2d.h"
#include "engine2d/equivalent_end_loads_2d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "plotwindow2d/plot_helpers_2d.h"

namespace quorv {

namespace {

constexpr double Pi = std::numbers::pi;

// Everything one load plot shares between its kinds.
struct LoadPainter {
  // The references reach into the plot and the view handed to the constructor, so a painter must
  // not outlive them.
  FramePlot2D& plot;
  const LoadPlotView& view;
  PlotCanvas& c;
  const PlotMapping& m;
  const Job& job;
  bool zoomed = false;
  bool showValues = true;
  bool scientific = true;
  // S and h are world lengths, and s turns a load value into one. DrawBeamLoads2D sets them; the
  // nodal drawing keeps sizes of its own and leaves these alone.
  double S = 0.0, h = 0.0, s = 1.0;  // reference size, head size, scale of the values
  // Filled by UseBeam and read by PX, PY and BeamAngle, which therefore speak of the beam accepted
  // last.
  PlotBeamState beam;

  // A load plot starts with its title.
  LoadPainter(FramePlot2D& p, const LoadPlotView& v)
      : plot(p), view(v), c(p.Canvas), m(p.Mapping), job(p.job) {
    zoomed = p.Windows.LoadResultWindow.ZoomRectActive;
    showValues = p.State.Display.ShowPlotValues;
    scientific = p.Options.ScientificFormat;
    Title();
  }

  // Titles and legends sit at fractions of the whole canvas and need this viewport; the load
  // figures need the clipped one.
  void LegendViewport() { SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, true); }
  void DrawingViewport() {
    SetPlotViewport(c, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom, false);
  }

  // A legend: font and, unless `keepPen`, pen in the kind's colour.
  void Legend(int textNo, TColour colour, double fx, double fy, bool keepPen) {
    // Each legend ends in the drawing viewport, so the lines that follow it land in the plot area.
    // Arrow sets no pen of its own: the pen chosen here colours the arrows drawn next.
    LegendViewport();
    c.SetPlotFont(c.PlotFontSize - 3, colour, false);
    c.TextOutDevice(R(fx * c.PlotWidth), R(fy * c.PlotHeight), Text(textNo));
    if (!keepPen) c.SetPlotPen(colour, PenSolid, PenModeCopy, 1);
    DrawingViewport();
  }

  void ValueText(double v, double x, double y, TColour colour, int fontSize,
                 const std::string& suffix = {}) {
    // The negated test drops values that are practically zero and also those that are not a
    // number.
    if (!showValues || !(std::fabs(v) > 1e-10)) return;
    c.SetPlotFont(fontSize, colour, false);
    c.TextOutWorld(m, LoadValueText(v, scientific) + suffix, x, y);
  }
  // For a plot font of 12 this gives 8, or 9 when zoomed.
  int BeamValueFont() const { return c.PlotFontSize - 4 + (zoomed ? 1 : 0); }

  void Title() {
    LegendViewport();
    // The case index counts from 0. The number shown and the places in the text lists below count
    // from 1.
    const std::string caseLine = Text(view.ShowBaseCases ? 2024 : 2025) + FormatInt(view.CaseIndex + 1);
    const int left = R(0.75 * c.PlotWidth);
    // The line must fit in the right-hand quarter: on a canvas 800 wide it runs from 600 to 796.
    // The font may shrink by four sizes, but not below 6.
    SetFittingPlotFont(c, c.PlotFontSize - 1, std::max(6, c.PlotFontSize - 5), ColourRed, true, left,
                       c.PlotWidth - 4, caseLine);
    c.TextOutDevice(left, R(0.008 * c.PlotHeight), caseLine);
    c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
    std::string description;
    if (view.ShowBaseCases) {
      if (Has(job.BaseCaseTexts, view.CaseIndex + 1))
        description = Trimmed(job.BaseCaseTexts[static_cast<std::size_t>(view.CaseIndex + 1)]);
      // Only the first base case has a standard description; other cases without a text show none.
      if (description.empty() && view.CaseIndex < 1) description = Text(2049);
    } else if (Has(job.CombinationTexts, view.CaseIndex + 1)) {
      description = Trimmed(job.CombinationTexts[static_cast<std::size_t>(view.CaseIndex + 1)]);
    }
    c.SetPlotFont(c.PlotFontSize - 3, ColourGray, false);
    if (!description.empty())
      c.TextOutDevice(R(0.75 * c.PlotWidth), R(0.042 * c.PlotHeight), description);
  }

  // The direction of a load: its angle, plus the beam's angle for a load in
  // local axes.
  double Direction(double angleDegrees, bool global) const {
    // An angle of 90 on a beam that rises at 30 degrees gives 120 in local axes and 90 in global
    // ones.
    double a = angleDegrees * Pi / 180.0;
    if (!global) a += BeamAngle();
    return a;
  }
  double BeamAngle() const {
    if (beam.BeamCos != 0.0) return std::atan2(beam.BeamSin, beam.BeamCos);
    return beam.BeamYJ > beam.BeamYI ? Pi / 2.0 : -Pi / 2.0;
  }
  // x is measured along the beam from end I. From (1, 1) with cosine 0.6 and sine 0.8, x = 5 lies
  // at (4, 5).
  double PX(double x) const { return beam.BeamXI + x * beam.BeamCos; }
  double PY(double x) const { return beam.BeamYI + x * beam.BeamSin; }

  // The arrow from P on the beam to its free end, returned.
  std::pair<double, double> Arrow(double px, double py, double a, double v, TColour textColour,
                                  bool positiveHead = false) {
    const double ux = std::cos(a), uy = std::sin(a);
    // A negative value puts the free end on the opposite side of the beam, so the arrow's side
    // shows the sign that the value text leaves out.
    const double tx = px + ux * s * v, ty = py + uy * s * v;
    ValueText(v, tx, ty, textColour, BeamValueFont());
    c.WorldLine(m, px, py, tx, ty);
    c.SetPlotBrush(BrushSolid, ColourRed);
    c.CircleWorld(m, 2, px, py);
    // Back to a clear brush, so that circles drawn later are not filled red.
    c.SetPlotBrush(BrushClear, ColourWhite);
    // Both strokes start at the free end and lean back towards P. For a positive value that is 135
    // and 225 degrees from the load's direction; for a negative one, whose free end lies on the
    // other side, 45 and -45.
    const bool up = positiveHead || v > 0.0;
    const double d1 = up ? 135.0 : 45.0, d2 = up ? 225.0 : -45.0;
    for (double d : {d1, d2}) {
      const double b = a + d * Pi / 180.0;
      c.WorldLine(m, tx, ty, tx + h * std::cos(b), ty + h * std::sin(b));
    }
    return {tx, ty};
  }
};

// The beam of a load as drawn: false for a number outside the beams, which
// would otherwise be drawn at the place of the beam before it.
bool UseBeam(LoadPainter& p, int beam) {
  return SetCurrentPlotBeam(p.job, beam, p.beam);
}

bool SelfWeightDrawn(const Job& job, const LoadPlotView& view) {
  // Self weight belongs to base case 1, which has index 0. A combination shows it as soon as it
  // lists case 1; the factor is applied later, by SelfWeightForPlot.
  if (!job.SelfWeight) return false;
  if (view.ShowBaseCases) return view.CaseIndex == 0;
  for (const auto& [caseNo, f] : CombinationParts(job, std::max(0, view.CaseIndex)))
    if (caseNo == 1) return true;
  return false;
}

// Largest value of case `c` of the copy (moments and temperatures excluded),
// of the loads that are drawn: a load on a beam that does not exist is not.
double LargestBeamLoad(const PlotLoadCopy& copy, int c, int beams) {
  double M = 0.0;
  // Sizes count without their sign, so a large negative load sets the scale as well.
  auto take = [&M](double v) { M = std::max(M, std::fabs(v)); };
  auto drawn = [beams](int beam) { return beam >= 1 && beam <= beams; };
  const auto& pt = copy.PointOf(c);
  for (std::size_t k = 0; k < pt.size(); ++k)
    if (drawn(pt.Beam[k])) take(pt.Size[k]);
  const auto& tr = copy.TriangularOf(c);
  for (std::size_t k = 0; k < tr.size(); ++k)
    if (drawn(tr.Beam[k])) take(tr.Size[k]);
  const auto& bl = copy.BlockOf(c);
  for (std::size_t k = 0; k < bl.size(); ++k)
    if (drawn(bl.Beam[k])) {
      take(bl.SizeLeft[k]);
      take(bl.SizeRight[k]);
    }
  // The values stand at the odd places 3 to 21. The even places hold positions, which must not
  // affect the scale.
  for (const PlotArbitraryLoad& a : copy.ArbitraryOf(c))
    if (drawn(a.Beam))
      for (int k = 3; k <= 21; k += 2) take(a.Points[static_cast<std::size_t>(k)]);
  const auto& d = copy.DistributedOf(c);
  // A beam number below 1 counts as beam 1, exactly as when the load is drawn. If the two
  // differed, a drawn load could be missing from the scale.
  for (std::size_t k = 0; k < d.size(); ++k)
    if (drawn(std::max<int>(1, d.Beam[k]))) {
      take(d.SizeI[k]);
      take(d.SizeJ[k]);
    }
  return M;
}

}  // namespace

std::string LoadValueText(double v, bool scientific) {
  // The sign is left out of the text, as the arrow shows it.
  const double a = std::fabs(v);
  std::string t = scientific ? FormatFloat(a, FloatFmtE2Short) : FormatFixed(a, 8, 3);
  if (t.size() > 15) t.resize(15);
  return t;
}

void SelfWeightForPlot(const Job& job, int beam, const LoadPlotView& view, double& wI,
                       double& wJ) {
  // Zero is the answer for a beam without a property row. Mind the two offsets: beam b has its row
  // at b - 1 but its Prismatic flag at b.
  wI = wJ = 0.0;
  if (beam < 1 || !Has(job.BeamProps.PropertyRows, beam - 1)) return;
  const PropertyRow& row = job.BeamProps.PropertyRows[static_cast<std::size_t>(beam - 1)];
  const double g = job.GravityAccel;
  const double f = SelfWeightUnitFactor(job.UnitSystem);
  const bool prismatic =
      !Has(job.BeamProps.Prismatic, beam) || job.BeamProps.Prismatic[static_cast<std::size_t>(beam)];
  // A beam without a flag counts as prismatic and has one weight for both ends. Otherwise the ends
  // differ through row[1] and row[2].
  if (prismatic) {
    wI = wJ = g * row[3] * row[1] * f;
  } else {
    // The section as entered, in every unit system alike.
    wI = g * row[3] * row[1] * row[10] * f;
    wJ = g * row[3] * row[2] * row[10] * f;
  }
  // A base case shows the full weight. In a combination a weight of 2 with factor 1.2 becomes 2.4,
  // and without case 1 the factor stays 0 and so does the weight.
  if (!view.ShowBaseCases && view.WindowOpen) {
    // The factor of the entry for case 1, wherever the combination lists it.
    double factor = 0.0;
    for (const auto& [caseNo, fc] : CombinationParts(job, std::max(0, view.CaseIndex)))
      if (caseNo == 1) {
        factor = fc;
        // The first entry for case 1 counts; a later one is not added.
        break;
      }
    wI *= factor;
    wJ *= factor;
  }
}

void DrawBeamLoads2D(FramePlot2D& plot, const LoadPlotView& view, const PlotLoadCopy& copy) {
  LoadPainter p(plot, view);
  PlotCanvas& c = p.c;
  const PlotMapping& m = p.m;
  const Job& job = p.job;
  // A negative case index is read as the first case.
  const int cur = std::max(0, view.CaseIndex);

  // S is a share of the visible world: for 50 by 30 both parts are 2, so S is 4 and h is 0.8.
  // Zooming changes S but not the arrow heads.
  const double QX = std::fabs(m.PlotXMax - m.PlotXMin) / 25.0;
  const double QY = std::fabs(m.PlotYMax - m.PlotYMin) / 15.0;
  p.S = (QX + QY) * (p.zoomed ? m.SameScaleRatio : 1.0);
  p.h = (QX + QY) * 0.6 / 3.0;

  // ---- The largest value ----
  const bool selfWeight = SelfWeightDrawn(job, view);
  double M = 0.0;
  const bool overCases = plot.Options.ScaleLoadsOverCases;
  if (overCases) {
    // One scale for all cases lets their plots be compared by eye. Otherwise the shown case fills
    // the reference size on its own.
    for (int k = 0; k < copy.CaseCount; ++k) M = std::max(M, LargestBeamLoad(copy, k, job.BeamCount));
  } else {
    M = LargestBeamLoad(copy, cur, job.BeamCount);
  }
  // When scaling over cases the job's self weight takes part even if the shown case does not draw
  // it.
  if (overCases ? job.SelfWeight : selfWeight) {
    for (int b = 1; b <= job.BeamCount; ++b) {
      double wI = 0.0, wJ = 0.0;
      SelfWeightForPlot(job, b, view, wI, wJ);
      M = std::max({M, std::fabs(wI), std::fabs(wJ)});
    }
  }
  // Without any load, or with an infinite one, the scale divides by 1 instead of 0 or infinity.
  if (M == 0.0 || !std::isfinite(M)) M = 1.0;
  // With S = 4 and a largest value of 20 the scale is 0.2, so a load of 10 gets an arrow 2 long.
  p.s = p.S / M;
  // The title has left the legend viewport active, and self weight, drawn next, has no legend that
  // would switch back.
  p.DrawingViewport();

  // ---- Self weight: along gravity, both heads as for a positive value ----
  if (selfWeight) {
    // Gravity has the same direction for every beam, so the beam's own angle is not added.
    const double a = job.GravityAngle * Pi / 180.0;
    for (int b = 1; b <= job.BeamCount; ++b) {
      if (!UseBeam(p, b)) continue;
      double wI = 0.0, wJ = 0.0;
      SelfWeightForPlot(job, b, view, wI, wJ);
      const auto [x1, y1] = p.Arrow(p.beam.BeamXI, p.beam.BeamYI, a, wI, ColourBlack, true);
      const auto [x2, y2] = p.Arrow(p.beam.BeamXJ, p.beam.BeamYJ, a, wJ, ColourBlack, true);
      c.WorldLine(m, x1, y1, x2, y2);
    }
  }

  // ---- Point loads ----
  const TStaafPuntBelasting& pt = copy.PointOf(cur);
  for (std::size_t k = 0; k < pt.size(); ++k) {
    if (pt.Size[k] == 0.0) continue;
    // Called within the loop so that it appears only when a load other than 0 exists; it also sets
    // the pen for the arrow below.
    p.Legend(2050, ColourTeal, 0.47, 0.075, false);
    if (!UseBeam(p, pt.Beam[k])) continue;
    p.Arrow(p.PX(pt.Distance[k]), p.PY(pt.Distance[k]), p.Direction(pt.Angle[k], pt.Global[k]),
            pt.Size[k], ColourTeal);
  }

  // ---- Moments ----
  const TStaafMomentBelasting& mo = copy.MomentOf(cur);
  // The pen is left alone because each moment picks its own colour below.
  if (mo.size() > 0) p.Legend(2051, ColourBlue, 0.47, 0.045, true);
  for (std::size_t k = 0; k < mo.size(); ++k) {
    if (!UseBeam(p, mo.Beam[k])) continue;
    // Marks count only for base cases of a job with plastic hinges. The list of marks may be
    // shorter than the list of moments, hence the size test.
    const bool flagged = job.PlasticHinges && view.ShowBaseCases && k < mo.PlasticMark.size() &&
                         mo.PlasticMark[k];
    const TColour C = flagged ? ColourRed : ColourBlue;
    c.SetPlotPen(C, PenSolid, PenModeCopy, 1);
    const double px = p.PX(mo.Distance[k]), py = p.PY(mo.Distance[k]);
    c.SetPlotBrush(BrushClear, ColourWhite);
    // The size is a diameter in pixels, so the circle's radius is 0.3 S in world units. The arrow
    // head at py - 0.3 S thus sits on the circle, and the value at py - 0.4 S just outside it.
    c.CircleWorld(m, R(0.6 * p.S * m.PlotScaleY), px, py);
    c.SetPlotBrush(BrushSolid, ColourRed);
    c.CircleWorld(m, 2, px, py);
    c.SetPlotBrush(BrushClear, ColourWhite);
    p.ValueText(mo.Size[k], px, py - 0.4 * p.S, C, p.BeamValueFont(), flagged ? "P" : "");
    c.SetPlotPen(C, PenSolid, PenModeCopy, 2);
    const double hx = px, hy = py - 0.3 * p.S;
    // The strokes run back from the tip: for a positive moment the head points to +x, for a
    // negative one to -x. A moment of 0 keeps its bare circle.
    if (mo.Size[k] > 0.0) {
      c.WorldLine(m, hx, hy, hx - p.h, hy + p.h);
      c.WorldLine(m, hx, hy, hx - p.h, hy - p.h);
    } else if (mo.Size[k] < 0.0) {
      c.WorldLine(m, hx, hy, hx + p.h, hy + p.h);
      c.WorldLine(m, hx, hy, hx + p.h, hy - p.h);
    }
  }

  // ---- Triangular loads ----
  const TStaafDriehoekBelasting& tr = copy.TriangularOf(cur);
  if (tr.size() > 0) p.Legend(2052, ColourMaroon, 0.59, 0.045, false);
  for (std::size_t k = 0; k < tr.size(); ++k) {
    if (!UseBeam(p, tr.Beam[k])) continue;
    const auto [tx, ty] = p.Arrow(p.PX(tr.Distance[k]), p.PY(tr.Distance[k]),
                                  p.Direction(tr.Angle[k], tr.Global[k]), tr.Size[k], ColourMaroon);
    // The free end is the peak. Lines to both beam ends make a triangle over the whole beam,
    // wherever the peak stands.
    c.WorldLine(m, tx, ty, p.beam.BeamXI, p.beam.BeamYI);
    c.WorldLine(m, tx, ty, p.beam.BeamXJ, p.beam.BeamYJ);
  }

  // ---- Block loads ----
  const TStaafBlokBelasting& bl = copy.BlockOf(cur);
  if (bl.size() > 0) p.Legend(2053, ColourGreen, 0.59, 0.075, false);
  for (std::size_t k = 0; k < bl.size(); ++k) {
    if (!UseBeam(p, bl.Beam[k])) continue;
    const double a = p.Direction(bl.Angle[k], bl.Global[k]);
    const double x1 = bl.DistanceLeft[k], x2 = bl.DistanceRight[k];
    const auto [t1x, t1y] = p.Arrow(p.PX(x1), p.PY(x1), a, bl.SizeLeft[k], ColourGreen);
    const double u = std::cos(a), w = std::sin(a);
    // Repeats Arrow's own arithmetic for the second free end, because the joining line is drawn
    // before that arrow. A change to the arrow length there must be made here too.
    c.WorldLine(m, t1x, t1y, p.PX(x2) + u * p.s * bl.SizeRight[k],
                p.PY(x2) + w * p.s * bl.SizeRight[k]);
    p.Arrow(p.PX(x2), p.PY(x2), a, bl.SizeRight[k], ColourGreen);
  }

  // ---- Arbitrary loads ----
  const bool arbitraryShown =
      view.ShowBaseCases ? Has(job.ArbitraryLoadsPresent, cur) &&
                               job.ArbitraryLoadsPresent[static_cast<std::size_t>(cur)]
                         : true;
  // The presence flag is asked for base cases; a combination relies on what the copy holds for it.
  const auto& arb = copy.ArbitraryOf(cur);
  if (arbitraryShown && copy.ArbitraryInModel && !arb.empty()) {
    p.Legend(2054, ColourRed, 0.59, 0.015, false);
    for (const PlotArbitraryLoad& load : arb) {
      if (!UseBeam(p, load.Beam)) continue;
      const double a = p.Direction(load.Points[1], load.Global);
      // Point 1 counts even as a line of zeros, since a load may start at the beam's end with
      // value 0. The points (0, 0), (2, 5), (6, 5) give n = 3 and two segments.
      int n = 1;
      for (int k = 2; k <= 10; ++k)
        if (load.Points[static_cast<std::size_t>(2 * k)] != 0.0 ||
            load.Points[static_cast<std::size_t>(2 * k + 1)] != 0.0)
          ++n;
      const double u = std::cos(a), w = std::sin(a);
      // An inner point ends one segment and starts the next, so its arrow is drawn twice in the
      // same place.
      for (int k = 1; k < n; ++k) {
        const double x1 = load.Points[static_cast<std::size_t>(2 * k)];
        const double v1 = load.Points[static_cast<std::size_t>(2 * k + 1)];
        const double x2 = load.Points[static_cast<std::size_t>(2 * k + 2)];
        const double v2 = load.Points[static_cast<std::size_t>(2 * k + 3)];
        const auto [t1x, t1y] = p.Arrow(p.PX(x1), p.PY(x1), a, v1, ColourRed);
        c.WorldLine(m, t1x, t1y, p.PX(x2) + u * p.s * v2, p.PY(x2) + w * p.s * v2);
        p.Arrow(p.PX(x2), p.PY(x2), a, v2, ColourRed);
      }
    }
  }

  // ---- Distributed loads ----
  const TStaafVerdeeldeBelasting& di = copy.DistributedOf(cur);
  if (di.size() > 0) p.Legend(2055, ColourBlack, 0.24, 0.045, false);
  for (std::size_t k = 0; k < di.size(); ++k) {
    // The same fallback to beam 1 as in LargestBeamLoad; the two must stay alike.
    if (!UseBeam(p, std::max<int>(1, di.Beam[k]))) continue;
    const double a = p.Direction(di.Angle[k], di.Global[k]);
    const auto [t1x, t1y] = p.Arrow(p.beam.BeamXI, p.beam.BeamYI, a, di.SizeI[k], ColourBlack);
    const double u = std::cos(a), w = std::sin(a);
    c.WorldLine(m, t1x, t1y, p.beam.BeamXJ + u * p.s * di.SizeJ[k],
                p.beam.BeamYJ + w * p.s * di.SizeJ[k]);
    p.Arrow(p.beam.BeamXJ, p.beam.BeamYJ, a, di.SizeJ[k], ColourBlack);
  }

  // ---- Temperature loads ----
  const auto& tb = Has(copy.Temperature.Beams, cur) ? copy.Temperature.Beams[static_cast<std::size_t>(cur)]
                                                    : std::vector<BeamNumber16>{};
  // A case without an entry yields an empty temporary, which the const reference keeps alive, so
  // the loop below simply does not run.
  const auto& tv = Has(copy.Temperature.Values, cur)
                       ? copy.Temperature.Values[static_cast<std::size_t>(cur)]
                       : std::vector<std::array<double, 3>>{};
  // The shorter of the two lists sets the end, so a beam is never paired with values that are not
  // there.
  for (std::size_t k = 0; k < std::min(tb.size(), tv.size()); ++k) {
    const int b = tb[k];
    if (b >= 1) {
      p.Legend(2048, ColourPurple, 0.235, 0.075, true);
      if (UseBeam(p, b)) {
        // The two side lines run parallel to the beam at a tenth of QX + QY, along the beam's
        // normal.
        const double d = (QX + QY) * 0.6 / 6.0;
        const double a = p.BeamAngle() + Pi / 2.0;
        const double nx = std::cos(a) * d, ny = std::sin(a) * d;
        const double g = tv[k][1], t = tv[k][0];
        const auto& nodes = job.BeamNodes[static_cast<std::size_t>(b - 1)];
        const long long ni = nodes[0], nj = nodes[1];
        const PlotBeamState& e = p.beam;
        auto sides = [&](TColour plus, TColour minus) {
          c.SetPlotPen(plus, PenSolid, PenModeCopy, 1);
          c.WorldLine(m, e.BeamXI + nx, e.BeamYI + ny, e.BeamXJ + nx, e.BeamYJ + ny);
          c.SetPlotPen(minus, PenSolid, PenModeCopy, 1);
          c.WorldLine(m, e.BeamXI - nx, e.BeamYI - ny, e.BeamXJ - nx, e.BeamYJ - ny);
        };
        // The colours of the sides swap with the sign of the gradient and with the order of the
        // node numbers. A positive gradient is blue on the normal's side for nodes 3 to 7 and red
        // there for nodes 7 to 3. A gradient hides the mean value, which is drawn along the beam
        // only without one.
        if (g != 0.0) {
          if ((g > 0.0 && ni < nj) || (g < 0.0 && ni > nj))
            sides(ColourBlue, ColourRed);
          else if ((g > 0.0 && ni > nj) || (g < 0.0 && ni < nj))
            sides(ColourRed, ColourBlue);
        } else if (t != 0.0) {
          c.SetPlotPen(t < 0.0 ? ColourBlue : ColourRed, PenSolid, PenModeCopy, 3);
          c.WorldLine(m, e.BeamXI, e.BeamYI, e.BeamXJ, e.BeamYJ);
        }
      }
    }
    // Stops the coloured or thick pen from carrying over into what is drawn next.
    c.SetPlotPen(ColourBlack, PenDash, PenModeCopy, 1);
  }
}

void DrawNodalLoads2D(FramePlot2D& plot, const LoadPlotView& view, const PlotLoadCopy& copy) {
  LoadPainter p(plot, view);
  PlotCanvas& c = p.c;
  const PlotMapping& m = p.m;
  const Job& job = p.job;
  const int cur = std::max(0, view.CaseIndex);

  // The zoom enters QX and QY themselves, so here the arrow heads grow with the arrows, unlike for
  // beam loads.
  const double zoom = p.zoomed ? m.SameScaleRatio : 1.0;
  const double QX = std::fabs(m.PlotXMax - m.PlotXMin) / 15.0 * zoom;
  const double QY = std::fabs(m.PlotYMax - m.PlotYMin) / 10.0 * zoom;
  const double S = QX + QY;
  const double h = (QX + QY) * 0.4 / 3.0;
  // Forces in x, forces in y and moments each have a maximum of their own, so large moments do not
  // shrink the force arrows.
  double MX = 0.0, MY = 0.0, MM = 0.0;
  auto take = [&](const std::vector<double>& row) {
    // A row holds three numbers per node: x, y and moment. The bound leaves out an incomplete last
    // group.
    for (std::size_t k = 0; k + 2 < row.size(); k += 3) {
      MX = std::max(MX, std::fabs(row[k]));
      MY = std::max(MY, std::fabs(row[k + 1]));
      MM = std::max(MM, std::fabs(row[k + 2]));
    }
  };
  if (plot.Options.ScaleLoadsOverCases) {
    for (int k = 0; k < copy.CaseCount; ++k) take(copy.NodalOf(k, job.NodeCount));
  } else {
    take(copy.NodalOf(cur, job.NodeCount));
  }
  c.SetPlotFont(c.PlotFontSize - 3, ColourBlack, false);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  p.DrawingViewport();
  const std::vector<double> row = copy.NodalOf(cur, job.NodeCount);
  const int valueFont = c.PlotFontSize - (p.zoomed ? 3 : 4);
  // A null pointer means that no node can be flagged, as for a combination.
  const std::vector<bool>* present =
      view.ShowBaseCases && Has(job.NodalLoadsPresent, cur)
          ? &job.NodalLoadsPresent[static_cast<std::size_t>(cur)]
          : nullptr;

  // Stops at the first node without coordinates, even if NodeCount is higher.
  for (int n = 1; n <= job.NodeCount && Has(job.NodeCoords, n - 1); ++n) {
    const double px = job.NodeCoords[static_cast<std::size_t>(n - 1)][0];
    const double py = job.NodeCoords[static_cast<std::size_t>(n - 1)][1];
    // Node 3 has its numbers at 6, 7 and 8.
    const std::size_t base = static_cast<std::size_t>(3 * (n - 1));
    const double fx = row[base], fy = row[base + 1], mm = row[base + 2];
    if (mm != 0.0 && MM > 0.0) {
      const bool flagged = job.PlasticHinges && present != nullptr && Has(*present, base + 2) &&
                           (*present)[base + 2];
      const TColour C = flagged ? ColourPurple : ColourGreen;
      p.Legend(2058, C, 0.47, 0.09, false);
      c.SetPlotBrush(BrushClear, ColourWhite);
      // D is the diameter in pixels. With S = 4 and both scales 20 the largest moment gets 40 and
      // half of it 20. The clamp comes before the cast because converting a number beyond the
      // range of int is undefined.
      const int D = static_cast<int>(
          std::trunc(std::clamp(0.25 * S * (m.PlotScaleX + m.PlotScaleY) * std::fabs(mm) / MM, -1e7, 1e7)));
      // Worked back from the rounded diameter, so that the arrow head meets the circle as drawn.
      const double r = m.PlotScaleY != 0.0 ? D * 0.5 / m.PlotScaleY : 0.0;
      c.CircleWorld(m, D, px, py);
      p.ValueText(mm, px, py, C, valueFont, flagged ? "P" : "");
      c.SetPlotPen(C, PenSolid, PenModeCopy, 2);
      const double hx = px, hy = py - r, q = 0.75 * h;
      // As for moments on beams, the head points to +x for a positive moment and to -x for a
      // negative one.
      const double sx = mm > 0.0 ? -q : q;
      c.WorldLine(m, hx, hy, hx + sx, hy - q);
      c.WorldLine(m, hx, hy, hx + sx, hy + q);
    }
    if (fx != 0.0 && MX > 0.0) {
      // With QX = 2 and a largest force of 50, a force of -25 gives L = -1, an arrow to the left
      // of half the full length.
      const double L = (fx > 0.0 ? 1.0 : -1.0) * QX * std::fabs(fx / MX);
      const double tx = px + L, ty = py;
      p.Legend(2056, ColourNavy, 0.47, 0.04, false);
      c.WorldLine(m, px, py, tx, ty);
      // For a force to the left the text moves further out, beyond the arrow's end, instead of
      // starting there.
      p.ValueText(fx, fx > 0.0 ? tx : tx - 0.75 * QX, ty, ColourNavy, valueFont);
      const double sx = fx > 0.0 ? -h : h;
      c.WorldLine(m, tx, ty, tx + sx, ty + h);
      c.WorldLine(m, tx, ty, tx + sx, ty - h);
    }
    if (fy != 0.0 && MY > 0.0) {
      // The same rule as in x, but against MY and QY, so equal forces in x and y may differ in
      // length.
      const double tx = px, ty = py + (fy > 0.0 ? 1.0 : -1.0) * QY * std::fabs(fy / MY);
      p.Legend(2057, ColourRed, 0.47, 0.065, false);
      c.WorldLine(m, px, py, tx, ty);
      p.ValueText(fy, tx, fy > 0.0 ? ty : ty - 0.5 * QY, ColourRed, valueFont);
      // The strokes lead from the tip back towards the node, so the head points away from it.
      const double sy = fy > 0.0 ? -h : h;
      c.WorldLine(m, tx, ty, tx - h, ty + sy);
      c.WorldLine(m, tx, ty, tx + h, ty + sy);
    }
  }
}

void DrawLoadPlot2D(FramePlot2D& plot, const LoadPlotView& view, const PlotLoadSources& sources) {
  PlotLoadCopy copy;
  BuildPlotLoadCopy(plot.job, {view.ShowBaseCases, view.CaseIndex, view.WindowOpen}, sources, copy);
  PreparePlotModel2D(plot);
  // The frame base of a load plot draws no local-axis marks.
  plot.PlotModelMode = 2;
  // Without an open window, or with another plot kind, the model is prepared but nothing is drawn.
  // Kind 1 shows beam loads, kind 2 nodal loads.
  if (view.WindowOpen && (view.PlotKind == 1 || view.PlotKind == 2)) {
    // The frame goes first, so that the loads lie on top of it.
    DrawFrameBase2D(plot, 2, Text(view.PlotKind == 1 ? 2059 : 2060), false);
    if (view.PlotKind == 1)
      DrawBeamLoads2D(plot, view, copy);
    else
      DrawNodalLoads2D(plot, view, copy);
  }
  ClearPlotLoadCopy(copy);
}

}  // namespace quorv
