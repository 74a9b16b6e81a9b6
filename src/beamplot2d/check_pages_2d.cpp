/*
 * Draws the lower diagrams of the stress, reinforcement and unity-check pages of one beam. A page
 * draws its frame and header, sets the plot margins, then walks the places 0 to n: it writes the
 * place to state.Work.DiagramX, asks a point check for the result there and stores it in an
 * outline. The outline then gets its base line, is measured and is drawn, in that order, because
 * the diagrams scale by the extents just measured. A point check that returns false puts a message
 * where the diagram would be. The page's ratio and reinforcement arrays are written by index and
 * not resized here, so they must be sized beforehand.
 */
#include "beamplot2d/check_pages_2d.h"

#include <algorithm>
#include <string>

#include "beamplot2d/diagram_scaling.h"
#include "beamplot2d/member_diagrams_2d.h"
#include "design/unchecked_reasons.h"
#include "engine2d/beam_checks_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The places of the beam: the step is the length over the intervals.
int PlacesOf(TBeamEvaluation2D& state) {
  // The outline needs index n + 3 for the end of its base line, so the clamp keeps the highest
  // index used at DiagramOutlinePoints - 2. The step is written to the shared work data, from
  // which the pages read it back, so this call has to come before they do. Zero intervals or a
  // negative count give n = 0 and step 0: the loops still visit the single place 0.
  const int n = std::clamp(state.DivisionCount, 0, DiagramOutlinePoints - 5);
  state.Work.DiagramStep = n > 0 ? state.Work.BeamLength / n : 0.0;
  return n;
}

// Puts the two ends of the zero line around the values at points 2 to n + 2. With n = 10 and a
// step of 0.5 the values fill points 2 to 12, and the line runs from (0, 0) at point 1 to (5, 0)
// at point 13.
void SetBaseLine(DiagramOutline& o, double step, int n) {
  o[1] = {0.0, 0.0};
  o[ClampedIndex(n + 3)] = {n * step, 0.0};
}

// Has to run again whenever the outline is refilled: the mapping holds the extents of one diagram
// at a time, and the maximum kept on the page is the one the reinforcement labels print.
void Measure(BeamPlotPage2D& page, const DiagramOutline& o, int n) {
  const DiagramValueRange r = ComputeDiagramExtents(page.Mapping, o, n);
  page.DiagramValueMax = r.Max;
  page.DiagramValueMin = r.Min;
}

// ---- Stress page -----------------------------------------------------------------

// Fills the stresses of one fibre into the outline, with the ratios of
// both fibres and the marks; false when a check is not available.
bool StressOutline(BeamPlotPage2D& page, const Job& job, TBeamEvaluation2D& state, int n,
                   bool under, DiagramOutline& o) {
  // On false the outline and the ratio arrays are filled only up to the failing place, so the
  // caller must not draw them.
  BeamPointChecks2D& checks = PointChecksOf2D(state);
  const std::int32_t beam = state.Work.CurBeam;
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  const bool prismatic = PrismaticBeam2D(job, beam);
  const bool thread = ThreadLikeBeam2D(job, beam);
  const double L = state.Work.BeamLength, step = state.Work.DiagramStep;
  const BeamSection2D section(row, prismatic, L);
  for (int i = 0; i <= n; ++i) {
    const double x = i * step;
    // Set before the check is called, as the point checks read the place from the work data and
    // not from an argument.
    state.Work.DiagramX = x;
    const double N = PlaceValue2D(state.DistributionN, i), M = PlaceValue2D(state.DistributionM, i);
    TPointCheck2D r;
    double above = 0.0, below = 0.0;
    if (prismatic) {
      if (!checks.UnityCheckAtPoint2D(job, state, beam, i, section.Area(), row[PropModulusAbove],
                                      row[PropModulusUnder], M, N, page.Marks, r))
        return false;
      // Bending enters with opposite signs at the two fibres: with SigmaN = 2 and SigmaAbove =
      // SigmaUnder = 5 the upper fibre gets -3 and the lower one 7. The two bending parts may
      // differ, since a prismatic section has its own modulus for each side.
      above = r.SigmaN - r.SigmaAbove;
      below = r.SigmaN + r.SigmaUnder;
    } else {
      const double h = section.Height(x);
      // A tapered beam is taken as a rectangle of constant width, so its modulus follows from the
      // height at this place: h = 400 and a width of 200 give 400 x 400 x 200 / 6 = 5,333,333. One
      // modulus serves both fibres, hence the single SigmaM below.
      const double w = h * h * section.Width() / 6.0;
      if (!checks.StressesAtPoint2D(job, state, beam, N, M, w, h, r)) return false;
      above = r.SigmaN - r.SigmaM;
      below = r.SigmaN + r.SigmaM;
    }
    page.RatiosAbove[ClampedIndex(i)] = r.R1;
    page.RatiosUnder[ClampedIndex(i)] = r.R2;
    // A thread-like beam shows only its normal stress, so its upper and lower diagrams come out
    // the same.
    const double value = thread ? r.SigmaN : under ? below : above;
    o[ClampedIndex(i + 2)] = {x, value};
  }
  SetBaseLine(o, step, n);
  return true;
}

// A prismatic beam needs both section moduli, a tapered one a width and
// both heights: without them there is no section to take stresses on.
bool HasSection(const Job& job, std::int32_t beam) {
  // Tested before any stress is asked for. One modulus, width or end height that is zero or
  // negative is enough to refuse the section.
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  const BeamSection2D section(row, PrismaticBeam2D(job, beam));
  if (section.IsPrismatic()) return row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0;
  return section.Width() > 0.0 && section.HeightI() > 0.0 && section.HeightJ() > 0.0;
}

// ---- Reinforcement diagrams -------------------------------------------------------------

struct ReinforcementPanel {
  // What differs between the two sides: the panel, the text numbers of the labels, their heights
  // as fractions of the plot height, and the device x of both ends of the X axis.
  DiagramPanel2D Panel;
  int MaximumNo, MinimumNo, SideNo;
  double MaximumY, MinimumY, AdviceY;
  int X0, X1;
};

// Reads the extents in the mapping and DiagramValueMax on the page, so the outline passed in must
// be the one measured last. The minimum is not taken from the outline; it comes from the caller.
void DrawReinforcementDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                              const DiagramOutline& o, int n, bool baseLine, bool detailed,
                              double minimum, const ReinforcementPanel& p) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int MB = m.PlotMarginBottom;
  const int places = std::clamp(n, 0, DiagramOutlinePoints - 5);
  const QPoint base = MapDiagramPanel2D(m, W, H, p.Panel, DiagramScaleRule2D::Reinforcement);
  c.DrawDiagramPolyline(m, o, base.x(), base.y(), detailed, true, places);
  const QPoint first = DiagramDevicePoint(m, base, o[1].X, o[1].Y);
  const QPoint last =
      DiagramDevicePoint(m, base, o[ClampedIndex(places + 3)].X, o[ClampedIndex(places + 3)].Y);
  // Either flag draws the dotted zero line. With both set it is drawn twice over the same pixels,
  // which changes nothing in copy mode.
  for (const bool draw : {baseLine, detailed}) {
    if (!draw) continue;
    c.SetPlotPen(ColourBlue, PenDot, PenModeCopy, 1);
    c.DeviceLine(first.x(), first.y(), last.x(), last.y());
  }

  // The labels line up in a fixed-pitch font; the plot font is back after them.
  const std::string plotFont = c.PlotFontName;
  // The font name is a member of the canvas and would stay changed for later texts, so it is put
  // back before the axes are drawn.
  c.PlotFontName = "Courier New";
  const bool sci = page.Options.ScientificFormat;
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourMaroon, false);
  const double largest = page.DiagramValueMax;
  if (largest > 0.00001)
    c.TextOutDevice(Px(W, 0.525), Px(H, p.MaximumY),
                    Text(p.MaximumNo) + DiagramLabelText(largest, sci) + " [mm2]");
  // A minimum is printed only when there is one and the diagram itself rises above zero. Otherwise
  // the line holds a fixed text followed by the name of the side, and the advice line is left out.
  if (minimum <= 0.00001 || largest <= 0.00001) {
    c.TextOutDevice(Px(W, 0.525), Px(H, p.MinimumY), Text(4852) + Text(p.SideNo));
  } else {
    c.TextOutDevice(Px(W, 0.525), Px(H, p.MinimumY),
                    Text(p.MinimumNo) + DiagramLabelText(minimum, sci) + " [mm2]");
    c.SetPlotFont(std::max(1, c.PlotFontSize - 5), ColourMaroon, false);
    c.TextOutDevice(Px(W, 0.525), Px(H, p.AdviceY), Text(4843));
  }
  c.PlotFontName = plotFont;

  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourMaroon, false);
  const int I = Px(W, 0.008);
  // The axes stand in the margin, apart from the diagram's own zero line. With H = 1000 and a
  // bottom margin of 90 the X axis lies at 1000 - 36 = 964 and the Y axis reaches up to 500 - 45 =
  // 455, just into the upper half. Device y grows downwards, which is why the arrow of the Y axis
  // opens with + I.
  const int y0 = H - DeviceRound(MB * 0.4);
  const int yT = Px(H, 0.5) - DeviceRound(MB * 0.5);
  c.DeviceLine(p.X0, y0, p.X1, y0);
  c.DeviceLine(p.X1, y0, p.X1 - I, y0 + I);
  c.DeviceLine(p.X1, y0, p.X1 - I, y0 - I);
  c.TextOutDevice(p.X1 - 8, y0 + 5, Text(1986));
  c.DeviceLine(p.X0, y0, p.X0, yT);
  c.TextOutDevice(p.X0 - 8, yT - Px(H, 0.04), Text(2067) + " [mm2]");
  c.DeviceLine(p.X0, yT, p.X0 - I, yT + I);
  c.DeviceLine(p.X0, yT, p.X0 + I, yT + I);
  // Five equal intervals give six ticks, both extremes included: a range of 0 to 1000 is marked at
  // 0, 200, 400, 600, 800 and 1000. The ticks are placed through the same base point and mapping
  // as the polyline, so they stay in line with it.
  const double xStep = (m.PlotXMax - m.PlotXMin) / 5.0;
  const double yStep = (m.PlotYMax - m.PlotYMin) / 5.0;
  double xk = m.PlotXMin, yk = m.PlotYMin;
  for (int k = 0; k <= 5; ++k) {
    const int x = base.x() + m.DeviceX(xk);
    c.DeviceLine(x, y0 - I, x, y0 + I);
    XTickLabel(c, x, y0, I, DiagramTickText(xk, sci));
    const int y = base.y() - m.DeviceY(yk);
    c.DeviceLine(p.X0 - I, y, p.X0 + I, y);
    YTickLabel(c, p.X0, y, I, DiagramTickText(yk, sci));
    xk += xStep;
    yk += yStep;
  }
  if (!baseLine && !detailed) return;
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourFuchsia, false);
  // Beam numbers start at 1 and the node list at 0. A beam outside the list keeps the zeros, and 0
  // is then printed at both ends.
  std::array<NodeNumber, 2> nodes{0, 0};
  if (beam >= 1 && ClampedIndex(beam - 1) < job.BeamNodes.size())
    nodes = job.BeamNodes[ClampedIndex(beam - 1)];
  c.TextOutDevice(first.x() + 2, first.y() + 2, FormatInt(nodes[0]));
  c.TextOutDevice(last.x() + 2, last.y() + 2, FormatInt(nodes[1]));
}

// ---- Unity-check page ---------------------------------------------------------------

void UnityExtremes(BeamPlotPage2D& page) {
  // A unity of exactly 1 still counts as met and is shown in green; only a value above 1 turns
  // red. Minimum and maximum are coloured separately, so a green minimum can stand over a red
  // maximum.
  const bool sci = page.Options.ScientificFormat;
  const auto shown = [&](double v) {
    return sci ? FormatFloat(v, FloatFmtE2Short) : FormatFixed(v, 10, 7);
  };
  PageText(page, 0.55, 0.06, -1, page.UnityMin > 1.0 ? ColourRed : ColourGreen, true,
           Text(2263) + shown(page.UnityMin));
  PageText(page, 0.55, 0.1, -1, page.UnityMax > 1.0 ? ColourRed : ColourGreen, true,
           Text(2264) + shown(page.UnityMax));
}

}  // namespace

// Gives an empty text when both limits are zero or the timber check is on, and the header then has
// nothing to add. One limit that is zero is still shown beside the other.
std::string AllowableStressesText2D(const Job& job, std::int32_t beam, bool scientific) {
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  const double upper = row[PropMaxTension], lower = row[PropMaxCompression];
  if ((upper == 0.0 && lower == 0.0) || job.TimberCheckEC5) return {};
  const auto shown = [&](double v) {
    return scientific ? FormatFloat(v, FloatFmtE2Short) : FormatFixed(v, 10, 3);
  };
  return " (" + shown(upper) + " /" + shown(lower) + ")";
}

void DrawStressPage2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                      TBeamEvaluation2D& state) {
  PlotCanvas& c = page.Canvas;
  const std::int32_t beam = state.Work.CurBeam;
  const bool sci = page.Options.ScientificFormat;
  DrawBeamPageFrame2D(page, BeamPageLayout2D::StressOrReinforcement);
  DrawBeamPageHeader2D(page, job, results, state, BeamPageLayout2D::StressOrReinforcement,
                       AllowableStressesText2D(job, beam, sci));
  const bool si = job.UnitSystem.ISO_units;
  PageText(page, 0.1, 0.357, -2, ColourMaroon, false, Text(si ? 2271 : 2273));
  PageText(page, 0.6, 0.357, -2, ColourMaroon, false, Text(si ? 2272 : 2274));
  // The margins must be set before the diagrams are drawn, because the panels and axes are placed
  // from them. They scale with the canvas, so they are worked out anew at each paint.
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);

  if (!HasSection(job, beam)) {
    PageText(page, 0.1, 0.7, 0, ColourRed, true, Text(2003));
    PageText(page, 0.6, 0.7, 0, ColourRed, true, Text(2003));
    return;
  }
  const int n = PlacesOf(state);
  DiagramOutline outline{};
  if (!StressOutline(page, job, state, n, false, outline)) {
    PageText(page, 0.1, 0.7, 0, ColourRed, true, Text(9024));
    PageText(page, 0.6, 0.7, 0, ColourRed, true, Text(9024));
    return;
  }
  Measure(page, outline, n);
  // A true result ends the page here, before the lower fibre is evaluated.
  if (DrawStressAboveDiagram(page, job, beam, outline, n, false, true, page.RatiosAbove,
                             page.RatiosUnder))
    return;
  // The checks run again for the lower fibre, as they would for a page of its own.
  if (!StressOutline(page, job, state, n, true, outline)) {
    // The upper diagram is already on the canvas at this point, so only the right-hand panel gets
    // the message.
    PageText(page, 0.6, 0.7, 0, ColourRed, true, Text(9024));
    return;
  }
  Measure(page, outline, n);
  DrawStressUnderDiagram(page, job, beam, outline, n, false, true, page.RatiosAbove,
                         page.RatiosUnder);
}

void DrawReinforcementPage2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                             TBeamEvaluation2D& state) {
  PlotCanvas& c = page.Canvas;
  const std::int32_t beam = state.Work.CurBeam;
  DrawBeamPageFrame2D(page, BeamPageLayout2D::StressOrReinforcement);
  DrawBeamPageHeader2D(page, job, results, state, BeamPageLayout2D::StressOrReinforcement);
  PageText(page, 0.525, 0.045, 1, ColourRed, true, Text(4841));
  PageText(page, 0.525, 0.075, -1, ColourBlack, true,
           Text(4842) + (job.ConcreteByEurocode ? "Eurocode EN 1992-1-1" : "NEN 6720 (VBC 1995)"));
  PageText(page, 0.525, 0.105, -3, ColourBlack, false, Text(4834));
  PageText(page, 0.525, 0.125, -3, ColourBlack, false, Text(4856));
  PageText(page, 0.02, 0.3625, -2, ColourMaroon, true, "*** " + Text(4844) + "  [mm2]" + " *** ");
  PageText(page, 0.52, 0.3625, -2, ColourMaroon, true, "*** " + Text(4845) + "  [mm2]" + " *** ");

  BeamPointChecks2D& checks = PointChecksOf2D(state);
  // The page has two panels side by side, and a failure leaves both without a diagram, so the
  // message is written in each.
  const auto notAvailable = [&] {
    PageText(page, 0.1, 0.7, 0, ColourRed, true, Text(9024));
    PageText(page, 0.6, 0.7, 0, ColourRed, true, Text(9024));
  };
  // Fills the shifted moment lines and the shear line of the whole beam, which the calculation at
  // each place then takes as input. It therefore has to succeed before the loop starts.
  if (!checks.ShiftedMomentLines2D(job, state, beam, state.DistributionM, state.DistributionV,
                                   state.Work.BeamLength, page.Line1, page.Line2,
                                   page.ShearLine)) {
    notAvailable();
    return;
  }
  GetBeamEndData2D(job, results, state, true, beam, state.LoadCaseIndex);

  const int n = PlacesOf(state);
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  const auto& rows = job.BeamProps.ReinforcementRows;
  // A beam beyond the stored rows gets an empty row instead of a read past the end.
  const ReinforcementRow grades =
      ClampedIndex(beam - 1) < rows.size() ? rows[ClampedIndex(beam - 1)] : ReinforcementRow{};
  const double L = state.Work.BeamLength, step = state.Work.DiagramStep;
  // Reinforced beams are tapered: the row holds their end heights.
  const BeamSection2D section(row, false, L);
  double minimumAbove = 0.0, minimumUnder = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double x = i * step;
    state.Work.DiagramX = x;
    TReinforcementAtPoint2D out;
    if (!checks.CalcReinforcement2D(job, state, i, page.Line1, page.Line2, grades[1], grades[2],
                                    PlaceValue2D(state.DistributionN, i), page.ShearLine, grades[3],
                                    grades[4], section.Height(x), section.Width(), out)) {
      // Nothing has been drawn in the panels yet, as both diagrams wait until all places are
      // calculated. A failure halfway therefore leaves no partial diagram.
      notAvailable();
      return;
    }
    // Stored at i + 2 so that the index matches the outline point: place 0 goes to index 2, place
    // n to n + 2.
    page.ReinforcementAbove[ClampedIndex(i + 2)] = out.Reinforcement1;
    page.ReinforcementUnder[ClampedIndex(i + 2)] = out.Reinforcement2;
    // The diagrams show the minimum at node J.
    minimumAbove = out.MinimumAbove;
    minimumUnder = out.MinimumUnder;
  }
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  DiagramOutline outline{};
  // One outline serves both sides in turn. Measuring inside the loop gives each side its own
  // vertical scale, so equal heights left and right need not mean equal areas.
  for (const bool under : {false, true}) {
    const std::vector<double>& side = under ? page.ReinforcementUnder : page.ReinforcementAbove;
    for (int i = 0; i <= n; ++i)
      outline[ClampedIndex(i + 2)] = {i * step, side[ClampedIndex(i + 2)]};
    SetBaseLine(outline, step, n);
    Measure(page, outline, n);
    if (under)
      DrawReinforcementUnderDiagram2D(page, job, beam, outline, n, false, true, minimumUnder);
    else
      DrawReinforcementAboveDiagram2D(page, job, beam, outline, n, false, true, minimumAbove);
  }
}

// Needs PlotMarginX to be set already. With W = 1000 and a margin of 90 the inset is 27, and the X
// axis runs from 27 to 500 - 27 = 473.
void DrawReinforcementAboveDiagram2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                     const DiagramOutline& outline, int n, bool baseLine,
                                     bool detailed, double minimumReinforcement) {
  const int W = page.Canvas.PlotWidth;
  const int x0 = DeviceRound(page.Mapping.PlotMarginX * 0.3);
  const ReinforcementPanel p{DiagramPanel2D::LowerLeft, 4846, 4848, 4854, 0.195, 0.22, 0.24,
                             x0, Px(W, 0.5) - x0};
  DrawReinforcementDiagram(page, job, beam, outline, n, baseLine, detailed, minimumReinforcement,
                           p);
}

// The mirror of the upper side in the right half: with W = 1000 and a margin of 90 the axis runs
// from 527 to 973. Its labels share the column of the upper side's labels and so start lower, at
// 0.265 of the height, below that side's last line at 0.24.
void DrawReinforcementUnderDiagram2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                     const DiagramOutline& outline, int n, bool baseLine,
                                     bool detailed, double minimumReinforcement) {
  const int W = page.Canvas.PlotWidth;
  const int mx = page.Mapping.PlotMarginX;
  const ReinforcementPanel p{DiagramPanel2D::LowerRight, 4847, 4849, 4853, 0.265, 0.29, 0.31,
                             Px(W, 0.5) + DeviceRound(mx * 0.3), W - DeviceRound(mx * 0.3)};
  DrawReinforcementDiagram(page, job, beam, outline, n, baseLine, detailed, minimumReinforcement,
                           p);
}

void DrawUnityCheckPage2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                          TBeamEvaluation2D& state) {
  PlotCanvas& c = page.Canvas;
  const std::int32_t beam = state.Work.CurBeam;
  DrawBeamPageFrame2D(page, BeamPageLayout2D::UnityCheck);
  DrawBeamPageHeader2D(page, job, results, state, BeamPageLayout2D::UnityCheck);
  // Reset before the early return below, so that a page without a check does not keep the extremes
  // of the previous beam.
  page.UnityMin = 1e28;
  page.UnityMax = -1e28;
  const bool concrete = ConcreteBeam2D(job, beam);
  // A concrete beam takes the elastic route whatever the job's setting. That route draws its
  // diagram only on kind tab 2; on another tab the page ends with its frame and header.
  const bool elastic = job.ElasticStressCheck || concrete;
  if (elastic && !(page.KindTabCount > 0 && page.KindTab == 2)) return;

  if (elastic) {
    const bool buckling = job.ElasticBucklingCheck || job.BucklingCheckEC5;
    PageText(page, 0.25, 0.2, 0, ColourBlue, true,
             Text(buckling ? (job.TimberCheckEC5 ? 2000 : 1999) : 2001));
  } else {
    PageText(page, 0.2, 0.205, 2, ColourBlue, true, Text(2262));
    PageText(page, 0.1, 0.05, 0, ColourBlue, true,
             (page.BaseCaseMode ? Text(377) : Text(1773)) + " " +
                 FormatInt(page.BaseCaseMode ? state.Work.ShownBaseCase
                                             : state.Work.ShownCombination));
  }
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.1);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.125);
  const int n = PlacesOf(state);
  BeamPointChecks2D& checks = PointChecksOf2D(state);
  const PropertyRow row = BeamPropertyRow2D(job, beam);
  const bool prismatic = PrismaticBeam2D(job, beam);
  const double L = state.Work.BeamLength, step = state.Work.DiagramStep;
  const BeamSection2D section(row, prismatic, L);
  // This page has one diagram over its full width, so the message is written once.
  const auto notAvailable = [&] { PageText(page, 0.1, 0.5, 0, ColourRed, true, Text(9024)); };

  // The shape is judged once from the whole moment line, since a single place cannot show it. Only
  // the prismatic plastic check below receives it; without the EC3 buckling check it stays a
  // blank.
  char shape = ' ';
  if (!elastic && job.BucklingCheckEC3 &&
      !checks.ClassifyDistributionShape(job, n, state.DistributionM, shape)) {
    notAvailable();
    return;
  }
  DiagramOutline outline{};
  bool judged = true;
  for (int i = 0; i <= n; ++i) {
    const double x = i * step;
    state.Work.DiagramX = x;
    const double N = PlaceValue2D(state.DistributionN, i), V = PlaceValue2D(state.DistributionV, i),
                 M = PlaceValue2D(state.DistributionM, i);
    TPointCheck2D r;
    // Two choices select one of four checks: elastic or plastic, and prismatic or tapered. The
    // prismatic ones take the place number and the buckling marks, the tapered ones the height and
    // modulus worked out at this place.
    bool ok;
    if (prismatic) {
      ok = elastic ? checks.UnityCheckAtPoint2D(job, state, beam, i, section.Area(),
                                                row[PropModulusAbove], row[PropModulusUnder], M, N,
                                                page.Marks, r)
                   : checks.UnityCheckEC3Point(job, state, beam, i, M, N, V, shape, page.Marks, r);
    } else {
      const double h = section.Height(x);
      const double w = h * h * section.Width() / 6.0;
      ok = elastic ? checks.StressesAtPoint2D(job, state, beam, N, M, w, h, r)
                   : checks.PlasticCheckTaperedPoint2D(job, state, beam, h, w, M, N, V, r);
    }
    if (!ok) {
      notAvailable();
      return;
    }
    // Only the prismatic elastic check refreshes the ratios; on the other three routes the arrays
    // keep their earlier contents.
    if (prismatic && elastic) {
      page.RatiosAbove[ClampedIndex(i)] = r.R1;
      page.RatiosUnder[ClampedIndex(i)] = r.R2;
    }
    // One place that could not be judged makes the whole beam unjudged, as the flag cannot become
    // true again. The loop still runs on, so a later place can still end the page as not
    // available.
    judged = judged && UnityJudged(r.Unity);
    // The extremes follow the calculated unity, also for a concrete beam, whose outline gets a
    // constant instead.
    if (r.Unity < page.UnityMin) page.UnityMin = r.Unity;
    if (r.Unity > page.UnityMax) page.UnityMax = r.Unity;
    // A concrete beam's section is sized by its reinforcement: its check is 1 by design.
    outline[ClampedIndex(i + 2)] = {x, concrete ? 0.99999999 : r.Unity};
  }
  if (!concrete && !judged) {
    // The marker of a place the check could not judge is no unity: the
    // page names what the check lacked instead of drawing it.
    PageText(page, 0.1, 0.5, 0, ColourRed, true, Text(TextBeamNotChecked));
    PageText(page, 0.1, 0.55, 0, ColourRed, true, Text(UncheckedReason2D(job, beam)) + ".");
    return;
  }
  SetBaseLine(outline, step, n);
  Measure(page, outline, n);
  DrawUnityCheckDiagram(page, job, beam, outline, n, false, true);
  // The drawn line is a constant here, so the page explains it with two texts and leaves before
  // the minimum and maximum are printed.
  if (concrete) {
    PageText(page, 0.55, 0.1, 0, ColourRed, true, Text(2002));
    PageText(page, 0.55, 0.125, -2, ColourGreen, false, "(" + Text(4840) + ")");
    return;
  }
  UnityExtremes(page);
}

}  // namespace quorv
