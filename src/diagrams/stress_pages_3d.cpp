/*
 * Computes and draws the stress page and the unity check page of one 3D beam, for a single case or
 * as an envelope over several cases. For a case, the forces come first, then the check along the
 * beam fills per-place arrays in the page, and the page drawers turn these into outlines. The
 * page's Outline, Mapping and DiagramValueMax/Min are one shared working set that the next diagram
 * overwrites, so each diagram must be filled, measured and drawn before the next one starts. The
 * envelope path takes its values from StressEnvelopes3D instead and uses the same stress drawer
 * with its envelope flag set.
 */
#include "diagrams/stress_pages_3d.h"

#include <algorithm>
#include <cmath>

#include "beamplot2d/diagram_scaling.h"
#include "beamplot2d/member_diagrams_2d.h"
#include "design/unchecked_reasons.h"
#include "diagrams/envelope_band.h"
#include "diagrams/force_envelope_pages_3d.h"
#include "model/caption_text.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// A number of divisions, not of points: 200 steps have the places 0 to 200, so an array along the
// beam needs 201 elements.
constexpr int StressPlaces = 200;

// Grows but does not shrink, so a vector can keep values of an earlier, finer division past the
// current places. Readers must stop at the current division count, not at size().
template <typename V>
void AtLeast(V& v, std::size_t size) {
  if (v.size() < size) v.resize(size);
}

void Fill(DiagramOutline& o, const std::vector<double>& values, double step, int n) {
  FillOutline3D(o, values, step, n);
}

// The earthquake base case is shown: its stresses are absolute values of
// the modal sum, so the page prints one maximum for both diagrams.
bool EarthquakeCaseShown(const Job& job, const TBeamEvaluation3D& state) {
  return job.Earthquake.SwitchedOn && state.Work.ShowBaseCases &&
         state.Work.ShownBaseCase == job.Earthquake.EarthquakeCaseNo;
}

// Beams are numbered from 1, so beam 1 reads element 0. A number outside the list gets
// default-constructed limits instead of an out-of-range read.
TStressLimits3D LimitsOf(const Job& job, std::int32_t beam) {
  const auto& limits = job.BeamProps.StressLimits3D;
  return beam >= 1 && static_cast<std::size_t>(beam - 1) < limits.size()
             ? limits[static_cast<std::size_t>(beam - 1)]
             : TStressLimits3D{};
}

// Chooses the caption only; the stresses are not converted here.
std::string StressUnit3D(const Job& job) {
  return job.UnitSystem.ISO_units ? "[N/mm2]" : "[lb/in2]";
}

// Redraws the frame and dividers in black over the red ones of PageFrame, once the diagrams are in
// place. The arguments must be those given to PageFrame, or the black lines miss the red ones. The
// clear brush keeps the rectangle from painting over the finished page.
void ClosingLines(PlotCanvas& c, double band, double strip, bool fullMiddle) {
  const int W = c.PlotWidth, H = c.PlotHeight;
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  c.RectangleDevice(0, 0, W, H);
  c.DeviceLine(0, Px(H, band), W, Px(H, band));
  c.DeviceLine(0, Px(H, strip), W, Px(H, strip));
  c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), fullMiddle ? H : Px(H, band));
}

// band and strip are fractions of the page height: 0.35 and 0.4 on a page 1000 high put the lines
// at 350 and 400. fullMiddle takes the centre line to the bottom edge for two diagrams side by
// side; without it the line stops at the band, leaving the full width to one diagram.
void PageFrame(MemberPage3D& page, double band, double strip, bool fullMiddle) {
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  // The fills first: every target shows them under the lines.
  if (page.State.Display.DiagramBackgroundFill) {
    MemberPageBand3D(c, 0, 0, W, Px(H, band), InformationFill3D(page.State));
    MemberPageBand3D(c, 0, Px(H, band), W, Px(H, strip), TitleStripFill3D);
  }
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  c.RectangleDevice(0, 0, W, H);
  c.DeviceLine(0, Px(H, band), W, Px(H, band));
  c.DrawLogoBitmap();
  // Set again so that the remaining lines do not depend on the pen in force after the logo is
  // drawn.
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  c.DeviceLine(0, Px(H, strip), W, Px(H, strip));
  c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), fullMiddle ? H : Px(H, band));
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
}

std::string UnityValue(double v, bool scientific) {
  return scientific ? FormatFloat(v, FloatFmtE3) : FormatFixed(v, 10, 4);
}

}  // namespace

// One stress diagram in the lower left (maximum) or lower right (minimum).
// An envelope is drawn in red throughout, closed back to its first point,
// against the tension limit (maximum) or the compression limit (minimum).
void DrawStressDiagram3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                         const std::vector<char>& exceeded, bool minimum, bool earthquake,
                         bool envelope) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const DiagramOutline& o = page.Outline;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const int mX = m.PlotMarginX, mB = m.PlotMarginBottom;
  // The drawing reads the outline up to index n + 3; this bound keeps that at DiagramOutlinePoints
  // - 2 or less.
  const int n = std::clamp(state.DivisionCount, 0, DiagramOutlinePoints - 5);
  const std::int32_t beam = state.Work.CurBeam;
  const double xExtent = m.PlotXMax - m.PlotXMin;
  // The diagram fills half the page less a margin on each side. With a width of 1000 and a margin
  // of 90 that is 500 - 180 = 320, so an extent of 8 is drawn at 40 per unit. A zero extent takes
  // scale 1 to avoid the division.
  m.PlotScaleX = xExtent == 0.0 ? 1.0 : (Px(W, 0.5) - 2 * mX) / xExtent;
  // A diagram that is zero throughout gets a tiny range around zero, so the scale below is finite
  // and the zero line lies midway. The limit choice and the axis ticks further down read the
  // widened values too.
  if (m.PlotYMax == 0.0 && m.PlotYMin == 0.0) {
    m.PlotYMax = 1e-20;
    m.PlotYMin = -1e-20;
  }
  const double range = m.PlotYMax - m.PlotYMin;
  // 0.65 is the page height left under the information band at 0.35. A constant non-zero diagram
  // has no range and takes scale 1.
  m.PlotScaleY = range != 0.0 ? (Px(H, 0.65) - 2 * mB) / range : 1.0;
  // The lower left corner of this diagram's plot area. Device y grows downwards, which is why the
  // lambda below subtracts DeviceY.
  const QPoint base = minimum ? QPoint(Px(W, 0.5) + mX, H - mB) : QPoint(mX, H - mB);
  const auto at = [&](double x, double y) {
    return QPoint(base.x() + m.DeviceX(x), base.y() - m.DeviceY(y));
  };
  const TStressLimits3D limits = LimitsOf(job, beam);
  // For a single case the sign of the extreme chooses the limit. A minimum diagram with PlotYMin =
  // 2 is in tension all along and is held against MaxTension; with PlotYMin = -3 it is held
  // against MaxCompression. A maximum diagram turns to compression once PlotYMax is zero or less.
  // An all-zero diagram, widened above, takes tension for the maximum and compression for the
  // minimum.
  const bool tensionSide =
      envelope ? !minimum : minimum ? m.PlotYMin >= 0.0 : m.PlotYMax > 0.0;
  const double limit = tensionSide ? limits.MaxTension : limits.MaxCompression;
  const bool timber = job.TimberCheckEC5 && !envelope;
  // The dotted limit line appears only when it falls strictly inside the plotted range, as it
  // would otherwise leave the plot area. Timber cases have no such line because the flags of the
  // check decide their colours.
  if (!timber && limit > m.PlotYMin && limit < m.PlotYMax) {
    c.SetPlotPen(ColourRed, PenDot, PenModeCopy, 1);
    const QPoint a = at(0.0, limit), b = at(state.Work.BeamLength, limit);
    c.DeviceLine(a.x(), a.y(), b.x(), b.y());
  }
  const QPoint first = at(o[1].X, o[1].Y);
  QPoint from = first;
  // Point j carries place j - 2, so points 2 to n + 2 are the places 0 to n, and points 1 and n +
  // 3 are the two ends of the base line. Each segment takes the colour of the point it ends at.
  for (int j = 2; j <= n + 3; ++j) {
    const DiagramPoint& p = o[static_cast<std::size_t>(j)];
    TColour colour = ColourGreen;
    int width = 2;
    if (envelope) {
      colour = ColourRed;
    } else if (timber) {
      // The closing point n + 3 would give place n + 1, so it borrows the flag of the last place.
      // A place beyond the flags counts as not exceeded.
      const int place = std::min(j - 2, n);
      const bool over = static_cast<std::size_t>(place) < exceeded.size() &&
                        exceeded[static_cast<std::size_t>(place)] != 0;
      colour = over ? ColourRed : ColourGreen;
    } else {
      // Magnitudes are compared, so -170 against a limit of -160 is red although it is the smaller
      // number.
      colour = std::abs(p.Y) > std::abs(limit) ? ColourRed : ColourGreen;
    }
    // Rainbow colours replace the limit colours, running from 0 at PlotYMin to 1 at PlotYMax. The
    // closing segment, j = n + 3, is left out and keeps its limit colour.
    if (!envelope && c.RainbowColoursOn && j <= n + 2) {
      if (range != 0.0) colour = c.RainbowColourOf((p.Y - m.PlotYMin) / range);
      width = c.HatchingOn ? c.PlotPenWidth : 3;
    }
    c.SetPlotPen(colour, PenSolid, PenModeCopy, width);
    const QPoint to = at(p.X, p.Y);
    c.DeviceLine(from.x(), from.y(), to.x(), to.y());
    from = to;
    // With rainbow colours each point after the first place gets a hatch line; otherwise every
    // fifth place does, starting with j = 7, which is place 5. The lines run from the level of the
    // first outline point to the curve.
    if (!envelope && c.HatchingOn && j > 2 && (c.RainbowColoursOn || (j - 2) % 5 == 0)) {
      if (c.RainbowColoursOn)
        c.SetPlotPen(colour, PenSolid, PenModeCopy, c.PlotPenWidth);
      else
        c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
      c.DeviceLine(to.x(), first.y(), to.x(), to.y());
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
    }
  }
  const QPoint last = at(o[static_cast<std::size_t>(n + 3)].X, o[static_cast<std::size_t>(n + 3)].Y);
  if (envelope) {
    c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
    c.DeviceLine(last.x(), last.y(), first.x(), first.y());
  }
  c.SetPlotPen(ColourBlue, PenDot, PenModeCopy, 1);
  c.DeviceLine(first.x(), first.y(), last.x(), last.y());

  const bool sci = page.Options.ScientificFormat;
  // For the earthquake case the maximum is held back on the first diagram and printed with the
  // second, because only then has the caller merged the extremes of both. With maxima of 12 and 9
  // the page shows 12 once.
  if (envelope) {
    const std::string maxText = Text(3324) + ExtremeLabel3D(page.DiagramValueMax, sci);
    if (!minimum && !earthquake) MemberPageText3D(page, 0.55, 0.12, -1, ColourMaroon, false, maxText);
    if (minimum) {
      MemberPageText3D(page, 0.55, 0.2, -1, ColourMaroon, false,
                       Text(3326) + ExtremeLabel3D(page.DiagramValueMin, sci));
      if (earthquake) MemberPageText3D(page, 0.55, 0.12, -1, ColourMaroon, false, maxText);
    }
  } else if (!minimum) {
    MemberPageText3D(page, 0.55, 0.12, -1, ColourMaroon, true, Text(3324));
    if (!earthquake)
      MemberPageText3D(page, 0.66, 0.12, -1, ColourMaroon, true,
                       ExtremeLabel3D(page.DiagramValueMax, sci));
  } else {
    MemberPageText3D(page, 0.55, 0.2, -1, ColourMaroon, true, Text(3326));
    MemberPageText3D(page, 0.66, 0.2, -1, ColourMaroon, true,
                     ExtremeLabel3D(page.DiagramValueMin, sci));
    if (earthquake)
      MemberPageText3D(page, 0.66, 0.12, -1, ColourMaroon, true,
                       ExtremeLabel3D(page.DiagramValueMax, sci));
  }

  const int a = Px(W, 0.008);
  const int xA = minimum ? Px(W, 0.5) + DeviceRound(0.3 * mX) : DeviceRound(0.3 * mX);
  const int xE = minimum ? W - DeviceRound(0.3 * mX) : Px(W, 0.5) - DeviceRound(0.3 * mX);
  const int yA = H - DeviceRound((minimum ? 0.4 : 0.5) * mB);
  const int yTicks = H - DeviceRound(0.4 * mB);
  // The tip of the vertical axis lies 0.3 of the bottom margin below the title strip, which ends
  // at 0.35 + 0.05 = 0.4 of the height. On a page 1000 high with a margin of 90 that is 350 + 27 +
  // 50 = 427.
  const int yT = Px(H, 0.35) + DeviceRound(0.3 * mB) + Px(H, 0.05);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourPurple, false);
  c.DeviceLine(xA, yA, xE, yA);
  c.DeviceLine(xE, yA, xE - a, yA - a);
  c.DeviceLine(xE, yA, xE - a, yA + a);
  c.TextOutDevice(xE - 12, yA + 3, Text(1986));
  c.DeviceLine(xA, yA, xA, yT);
  c.DeviceLine(xA, yT, xA - a, yT + a);
  c.DeviceLine(xA, yT, xA + a, yT + a);
  c.TextOutDevice(xA - 8, yT - Px(H, 0.02), Text(minimum ? 3327 : 3325));
  // The ticks divide the data range, not the axis line, and go through the same mapping as the
  // curve. A range of 0 to 8 is labelled 0, 1.6, 3.2, 4.8, 6.4 and 8.
  for (int k = 0; k <= 5; ++k) {
    const double xv = m.PlotXMin + k * (m.PlotXMax - m.PlotXMin) / 5.0;
    const int x = base.x() + m.DeviceX(xv);
    c.DeviceLine(x, yTicks - a, x, yTicks + a);
    c.TextOutDevice(x + 2, yTicks + 1, TickLabel3D(xv, sci));
  }
  for (int k = 0; k <= 10; ++k) {
    const double yv = m.PlotYMin + k * (m.PlotYMax - m.PlotYMin) / 10.0;
    const int y = base.y() - m.DeviceY(yv);
    c.DeviceLine(xA - a, y, xA + a, y);
    c.TextOutDevice(xA + 2, y + 2, TickLabel3D(yv, sci));
  }
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourFuchsia, false);
  // A beam outside the node list is labelled with node 0 at both ends.
  std::array<NodeNumber, 2> nodes{0, 0};
  if (beam >= 1 && static_cast<std::size_t>(beam - 1) < job.BeamNodes.size())
    nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  c.TextOutDevice(first.x() + 2, first.y() + 2, FormatInt(nodes[0]));
  c.TextOutDevice(last.x() + 2, last.y() + 2, FormatInt(nodes[1]));
}

// The order of the tests matters. BucklingCheckEC3 counts only while ElasticStressCheck is off,
// and BucklingCheckEC5 only while ElasticStressCheck, ElasticBucklingCheck and TimberCheckEC5 are
// all on.
int UnityPageTitle3D(const Job& job) {
  if (!job.ElasticStressCheck) return job.BucklingCheckEC3 ? 3335 : 3334;
  if (!job.ElasticBucklingCheck) return 3330;
  if (!job.TimberCheckEC5) return 3525;
  return job.BucklingCheckEC5 ? 3332 : 3333;
}

// Expects state to hold the distributions of the case already computed, and leaves its results in
// the page arrays for the drawers. These arrays are sized here, so this must run before a page is
// drawn.
void ComputeStressesAlongBeam3D(MemberPage3D& page, const Job& job, const Results& results,
                                TBeamEvaluation3D& state, UserInterface& ui) {
  const int n = std::clamp(state.DivisionCount, 1, StressPlaces);
  const auto places = static_cast<std::size_t>(n) + 1;
  AtLeast(page.MaxStresses, places);
  AtLeast(page.MinStresses, places);
  AtLeast(page.Unities, places);
  AtLeast(page.MaxStressExceeded, places);
  AtLeast(page.MinStressExceeded, places);
  // Cleared before the check, so that a place it does not report shows zero rather than the value
  // of the beam or case handled before.
  std::fill_n(page.MaxStresses.begin(), places, 0.0);
  std::fill_n(page.MinStresses.begin(), places, 0.0);
  std::fill_n(page.Unities.begin(), places, 0.0);
  std::fill_n(page.MaxStressExceeded.begin(), places, char{0});
  std::fill_n(page.MinStressExceeded.begin(), places, char{0});
  CheckAlongBeam3D(job, results, state, page.Checks, *page.Driver, ui, CurrentModalResults3D(),
                   page.GoverningCodes, [&](std::int32_t i, const TUnityAtPlace3D& out) {
                     const auto k = static_cast<std::size_t>(i);
                     // Drops a place beyond the arrays. A negative index is caught as well, since
                     // the cast turns it into a very large number.
                     if (k >= places) return;
                     // Stored as delivered, including the marker of a place that could not be
                     // judged; the drawers must test it with UnityJudged before using it as a
                     // number.
                     page.Unities[k] = out.Unity;
                     page.MaxStresses[k] = out.StressMax;
                     page.MinStresses[k] = out.StressMin;
                     page.MaxStressExceeded[k] = out.FlagA ? 1 : 0;
                     page.MinStressExceeded[k] = out.FlagB ? 1 : 0;
                   });
}

// The caller must have begun the canvas and set the viewport, unlike DrawStressPage3D, which does
// both itself.
void DrawUnityCheckPage3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state) {
  PlotCanvas& c = page.Canvas;
  const int n = std::clamp(state.DivisionCount, 0, StressPlaces);
  PageFrame(page, 0.2, 0.25, false);
  DrawMemberHeader3D(page, job, state, MemberHeaderLayout3D::UnityCheck);
  MemberPageText3D(page, 0.1, 0.21, 0, ColourBlue, true, Text(UnityPageTitle3D(job)));
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  // A place the check could not judge is drawn at 0: its marker is no value.
  std::vector<double> drawn = page.Unities;
  for (double& v : drawn)
    if (!UnityJudged(v)) v = 0.0;
  Fill(page.Outline, drawn, state.Work.DiagramStep, n);
  ComputeOutlineBounds3D(page, n);
  // The 2D drawer works on Page2D, so the extremes just measured on the 3D page have to be handed
  // over before the call.
  page.Page2D.DiagramValueMax = page.DiagramValueMax;
  page.Page2D.DiagramValueMin = page.DiagramValueMin;
  DrawUnityCheckDiagram(page.Page2D, job, state.Work.CurBeam, page.Outline, n, false, true);
  // Measured on the raw unities and not on the drawn copy, so the zeros put in for unjudged places
  // cannot pass for a real minimum. The start values lie far outside, so the first place replaces
  // both.
  page.UnityMin = 1e28;
  page.UnityMax = -1e28;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < page.Unities.size(); ++i) {
    page.UnityMin = std::min(page.UnityMin, page.Unities[static_cast<std::size_t>(i)]);
    page.UnityMax = std::max(page.UnityMax, page.Unities[static_cast<std::size_t>(i)]);
  }
  const bool sci = page.Options.ScientificFormat;
  // Strictly above 1.0 is red: a check of exactly 1.0 passes. An extreme
  // that no judged place gave is not applicable.
  const auto judged = [](double v) { return UnityJudged(v) && v > -UnityNotJudged; };
  const auto colour = [&](double v) {
    return !judged(v) ? ColourBlack : v > 1.0 ? ColourRed : ColourGreen;
  };
  const auto value = [&](double v) { return judged(v) ? UnityValue(v, sci) : Text(863); };
  MemberPageText3D(page, 0.55, 0.06, -1, colour(page.UnityMin), true,
                   Text(2263) + value(page.UnityMin));
  MemberPageText3D(page, 0.55, 0.1, -1, colour(page.UnityMax), true,
                   Text(2264) + value(page.UnityMax));
  ClosingLines(c, 0.2, 0.25, false);
}

void DrawStressPage3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state) {
  PlotCanvas& c = page.Canvas;
  c.BeginPlotCanvas();
  // The stress page is drawn only on kind tab 2 of an open window. On this early return the arrays
  // computed before stay in the page.
  if (c.Current() == nullptr || !page.WindowOpen || page.KindTab != 2) return;
  SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
  const int n = std::clamp(state.DivisionCount, 0, StressPlaces);
  PageFrame(page, 0.35, 0.4, true);
  DrawMemberHeader3D(page, job, state, MemberHeaderLayout3D::Stress);
  const std::string unit = StressUnit3D(job);
  MemberPageText3D(page, 0.02, 0.355, -1, ColourMaroon, true, Text(3328) + unit + "   **");
  MemberPageText3D(page, 0.52, 0.355, -1, ColourMaroon, true, Text(3329) + unit + "   **");
  if (AdjustedByDesign3D(page, job, state.Work.CurBeam))
    MemberPageText3D(page, 0.55, 0.275, 0, ColourRed, true, Text(1996));
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  const bool earthquake = EarthquakeCaseShown(job, state);
  const double step = state.Work.DiagramStep;
  Fill(page.Outline, page.MaxStresses, step, n);
  ComputeOutlineBounds3D(page, n);
  // Kept aside because measuring the second outline overwrites both page values.
  const double firstMax = page.DiagramValueMax, firstMin = page.DiagramValueMin;
  DrawStressDiagram3D(page, job, state, page.MaxStressExceeded, false, earthquake, false);
  Fill(page.Outline, page.MinStresses, step, n);
  ComputeOutlineBounds3D(page, n);
  // The merge changes the printed extremes only. The scale of the second diagram comes from the
  // mapping and still fits its own values.
  if (earthquake) {
    page.DiagramValueMax = std::max(page.DiagramValueMax, firstMax);
    page.DiagramValueMin = std::min(page.DiagramValueMin, firstMin);
  }
  DrawStressDiagram3D(page, job, state, page.MinStressExceeded, true, earthquake, false);
  ClosingLines(c, 0.35, 0.4, true);
}

bool DrawStressAndUnityDiagrams3D(MemberPage3D& page, const Job& job, Results& results,
                                  TBeamEvaluation3D& state, UserInterface& ui, std::int32_t Beam,
                                  std::int32_t CaseIndex, bool IsBaseCase, bool UnityPage) {
  // A named local, so it lives through the computing and the drawing up to whichever return is
  // taken; the distributions are needed until then.
  const ReleaseDistributions3D release{state};
  // A failure does not stop the page from being drawn; it is only passed on to the caller.
  const bool ok = ComputeShownCase3D(job, results, state, ui, Beam, CaseIndex, IsBaseCase);
  // A case beyond the cases computes nothing: the page shows zeros.
  ComputeStressesAlongBeam3D(page, job, results, state, ui);
  if (UnityPage) {
    page.Canvas.BeginPlotCanvas();
    if (page.Canvas.Current() == nullptr) return ok;
    SetPlotViewport(page.Canvas, 0, 0, page.Canvas.PlotWidth, page.Canvas.PlotHeight, false);
    DrawUnityCheckPage3D(page, job, state);
  } else {
    DrawStressPage3D(page, job, state);
  }
  return ok;
}

// Differs from the single-case title in one case: elastic stress and elastic buckling checks on,
// timber check off, where 3525 becomes 3331.
int UnityEnvelopeTitle3D(const Job& job) {
  const int title = UnityPageTitle3D(job);
  return title == 3525 ? 3331 : title;
}

namespace {

// The unity page has a shallower information band, 0.2 of the height against 0.35, so its lines
// sit closer together and the case kind shares one line with the range text.
void EnvelopeHeader(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                    const EnvelopeWindowState& window, bool combinations, bool unityPage) {
  const std::int32_t beam = state.Work.CurBeam;
  std::array<NodeNumber, 2> nodes{0, 0};
  if (beam >= 1 && static_cast<std::size_t>(beam - 1) < job.BeamNodes.size())
    nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  const double beamY = unityPage ? 0.065 : 0.125, nodesY = unityPage ? 0.1 : 0.175;
  MemberPageText3D(page, 0.1, beamY, 0, ColourBlue, true, Text(1783) + FormatInt(beam, 3));
  MemberPageText3D(page, 0.1, nodesY, 0, ColourBlue, true,
                   Text(1991) + FormatInt(nodes[0], 3) + Text(2007) + FormatInt(nodes[1], 3));
  MemberPageText3D(page, 0.1, unityPage ? 0.025 : 0.05, -3, ColourBlue, true,
                   JobCaptionName(page.State.JobFileName));
  const std::string kind = Text(combinations ? 1993 : 1992);
  if (unityPage) {
    MemberPageText3D(page, 0.1, 0.15, -1, ColourBlue, true, kind + window.RangeText);
    MemberPageText3D(page, 0.1, 0.21, -1, ColourBlue, true, Text(UnityEnvelopeTitle3D(job)));
  } else {
    MemberPageText3D(page, 0.1, 0.25, -1, ColourRed, true, kind);
    MemberPageText3D(page, 0.1, 0.3, -1, ColourBlue, true, window.RangeText);
  }
}

void StressEnvelopePage(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                        const StressEnvelopes3D& env, EnvelopeWindowState& window,
                        bool combinations) {
  PlotCanvas& c = page.Canvas;
  // The outlines are filled with this count, while DrawStressDiagram3D takes its own from
  // state.DivisionCount. The two must agree, or the drawer looks for the closing point at the
  // wrong index.
  const int n = StressPlaces;
  PageFrame(page, 0.35, 0.4, true);
  EnvelopeHeader(page, job, state, window, combinations, false);
  const std::string unit = StressUnit3D(job);
  MemberPageText3D(page, 0.02, 0.355, -1, ColourMaroon, false, Text(3328) + unit + "   **");
  MemberPageText3D(page, 0.52, 0.355, -1, ColourMaroon, false, Text(3329) + unit + "   **");
  if (AdjustedByDesign3D(page, job, state.Work.CurBeam))
    MemberPageText3D(page, 0.55, 0.275, 0, ColourRed, true, Text(1996));
  // The margins also go into the window, where UnityEnvelopePage picks them up when it is drawn
  // later.
  page.Mapping.PlotMarginX = window.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = window.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  // With no case enveloped the page still gets its frame, header and captions, but no diagrams.
  if (env.CasesEnveloped > 0) {
    // LoadCaseIndex counts from 0 and the earthquake case number from 1, so index 3 matches case
    // 4.
    const bool earthquake = job.Earthquake.SwitchedOn &&
                            state.LoadCaseIndex + 1 == job.Earthquake.EarthquakeCaseNo;
    // Can stay empty: in envelope mode the drawer colours everything red and does not look at the
    // flags.
    const std::vector<char> noFlags;
    const double step = state.Work.DiagramStep;
    // Two separate sets, so the extremes of the maximum envelope are still at hand for the
    // earthquake merge after the minimum envelope has been measured.
    EnvelopeExtremes first, second;
    FillEnvelopeOutline(page.Outline, env.EnvelopeMaxStress3D, step, n);
    MeasureEnvelopeOutline3D(page.Mapping, first, page.Outline, n, true);
    page.DiagramValueMax = first.ShownMax();
    page.DiagramValueMin = first.ShownMin();
    DrawStressDiagram3D(page, job, state, noFlags, false, earthquake, true);
    FillEnvelopeOutline(page.Outline, env.EnvelopeMinStress3D, step, n);
    MeasureEnvelopeOutline3D(page.Mapping, second, page.Outline, n, true);
    page.DiagramValueMax = second.ShownMax();
    page.DiagramValueMin = second.ShownMin();
    if (earthquake) {
      page.DiagramValueMax = std::max(page.DiagramValueMax, first.ShownMax());
      page.DiagramValueMin = std::min(page.DiagramValueMin, first.ShownMin());
    }
    DrawStressDiagram3D(page, job, state, noFlags, true, earthquake, true);
  }
  ClosingLines(c, 0.35, 0.4, true);
}

void UnityEnvelopePage(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                       const StressEnvelopes3D& env, const EnvelopeWindowState& window,
                       bool combinations) {
  PlotCanvas& c = page.Canvas;
  PageFrame(page, 0.2, 0.25, false);
  EnvelopeHeader(page, job, state, window, combinations, true);
  // The page keeps the margins of the page drawn before in the window.
  page.Mapping.PlotMarginX = window.PlotMarginX >= 0 ? window.PlotMarginX : Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom =
      window.PlotMarginBottom >= 0 ? window.PlotMarginBottom : Px(c.PlotHeight, 0.09);
  if (env.CasesEnveloped > 0) {
    EnvelopeExtremes extremes;
    EnvelopeDiagramSteps steps;
    steps.NonZeroOnly = true;
    steps.PanelType = 6;
    bool noPlot = false;
    const std::int32_t beam = state.Work.CurBeam;
    // The callback plots the outline prepared for the maximum or the minimum line. It copies the
    // extremes to Page2D at that moment because they are captured by reference and belong to the
    // line in hand. Once one line reports nothing to plot, noPlot stays set and a later line is
    // skipped.
    DrawEnvelopeDiagram(c, page.Mapping, extremes, page.Outline, env.Unity.Max, env.Unity.Min,
                        state.Work.DiagramStep, StressPlaces, steps, [&](bool maximumLine) {
                          page.Page2D.DiagramValueMax = extremes.ShownMax();
                          page.Page2D.DiagramValueMin = extremes.ShownMin();
                          if (!noPlot)
                            noPlot = DrawUnityCheckEnvelopeDiagram(page.Page2D, job, beam,
                                                                   page.Outline, StressPlaces,
                                                                   maximumLine, false);
                        });
    // A drawer that found nothing to plot ends the page.
    if (noPlot) return;
  }
  ClosingLines(c, 0.2, 0.25, false);
}

}  // namespace

std::int32_t DrawStressEnvelopes3D(MemberPage3D& page, const Job& job, Results& results,
                                   TBeamEvaluation3D& state, UserInterface& ui,
                                   EnvelopeWindowState& window, bool Combinations,
                                   std::int32_t Beam, int Mode, StressEnvelopes3D& env) {
  // A closed window returns before anything is computed, so env keeps what it held and the 0 says
  // nothing about its contents.
  if (!window.Open) return 0;
  // Must stay a named local, so that it spans the computing and the painting up to the return.
  const EnvelopePaint3D paint(page, state);
  PlotCanvas& c = page.Canvas;
  ComputeStressEnvelopes3D(job, results, state, ui, window, Combinations, Beam, env);
  // Set after the envelopes, which work on the same state, and before the drawing, which reads it
  // for the x positions. A beam of length 8 gives steps of 0.04.
  state.Work.DiagramStep = state.Geometry.BeamLength / StressPlaces;
  c.BeginPlotCanvas();
  const bool stressPage = Mode == 0;
  // Mode 0 is the stress page and needs tab 2; any other mode draws the unity page whatever tab is
  // selected. The envelopes are computed and their case count returned even if nothing is drawn.
  if (c.Current() != nullptr && (!stressPage || window.SelectedTab == 2)) {
    SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
    if (stressPage)
      StressEnvelopePage(page, job, state, env, window, Combinations);
    else
      UnityEnvelopePage(page, job, state, env, window, Combinations);
  }
  return env.CasesEnveloped;
}

}  // namespace quorv
