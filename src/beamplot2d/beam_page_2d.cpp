/*
 * Draws the result page of one beam on a plot canvas and supplies the helpers that build it.
 * DrawBeamPlot2D is the way in: it sizes the page's arrays, picks the page from the job and the
 * chosen tab, and calls the force page here or a hook or built-in drawer for the other kinds. On
 * the force page each distribution is copied into an outline, its extents are determined, and a
 * shared routine draws it in its panel. The page object carries mapping, extremes and noise
 * reference between these steps, so their order matters. Positions are mostly fractions of the
 * canvas size.
 */
#include "beamplot2d/beam_page_2d.h"

#include <algorithm>
#include <cmath>

#include "beamplot2d/check_pages_2d.h"
#include "beamplot2d/diagram_scaling.h"
#include "engine2d/beam_checks_2d.h"
#include "model/caption_text.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

// Reads a flag without requiring that the array reaches that far: a negative index or one past the
// end gives false. The index is used as given, so the caller decides whether a beam number needs 1
// subtracted.
template <typename V>
bool FlagAt(const V& v, std::int64_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

TColour HeaderColour(const ProgramState& s) {
  return MakeRGB(s.Display.DiagramFillR, s.Display.DiagramFillG, s.Display.DiagramFillB);
}
constexpr TColour TitleColour = MakeRGB(255, 250, 207);

// Floods outward from the given point until it meets black. The black lines around an area must
// therefore be drawn before it is filled, and the point must lie inside them, not on one. Nothing
// happens when background filling is switched off.
void Fill(BeamPlotPage2D& page, double fx, double fy, TColour colour) {
  if (!page.State.Display.DiagramBackgroundFill) return;
  PlotCanvas& c = page.Canvas;
  c.FloodFillDevice(Px(c.PlotWidth, fx), Px(c.PlotHeight, fy), ColourBlack, FillBorder, colour,
                    BrushSolid);
}

// The clear brush makes a rectangle a bare outline, so that what was drawn under it stays visible.
void FramePen(PlotCanvas& c) {
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  c.SetPlotBrush(BrushClear, ColourWhite);
}

// Beam numbers start at 1 and the array at 0, so beam 3 reads entry 2. A beam outside the array
// gives the nodes 0 and 0.
std::array<NodeNumber, 2> EndNodes(const Job& job, std::int32_t beam) {
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= job.BeamNodes.size()) return {0, 0};
  return job.BeamNodes[static_cast<std::size_t>(beam - 1)];
}

// Puts the header in the upper left quarter, moment in the upper right, shear in the lower left
// and normal force in the lower right. The frame goes first because its fills would otherwise run
// over the texts and curves.
void ForcesPage(BeamPlotPage2D& page, const Job& job, const Results& results,
                const TBeamEvaluation2D& state) {
  PlotCanvas& c = page.Canvas;
  const std::int32_t beam = state.Work.CurBeam;
  const int n = state.DivisionCount;
  const bool concrete = ConcreteBeam2D(job, beam);
  DrawBeamPageFrame2D(page, BeamPageLayout2D::Forces);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  std::string moment = Text(2267) + MomentUnitLabel(job);
  if (concrete && !job.BeamProps.MomentShiftOff) moment += " " + Text(2266);
  PageText(page, 0.52, 0.01, -3, ColourMaroon, false, moment + "   **");
  std::string shear = Text(2268) + ForceUnitLabel(job);
  if (concrete && job.ConcreteByEurocode && !job.BeamProps.MomentShiftOff) shear += Text(4892);
  PageText(page, 0.02, 0.51, -3, ColourMaroon, false, shear + "  **");
  PageText(page, 0.52, 0.51, -3, ColourMaroon, false, Text(2269) + ForceUnitLabel(job) + "**");
  DrawBeamPageHeader2D(page, job, results, state, BeamPageLayout2D::Forces);

  // The margins are set before any diagram is drawn, because the diagram functions derive their
  // axis positions from them.
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  DiagramOutline outline{};
  const double step = state.Work.DiagramStep;
  // The reference is taken over all three distributions together. A shear of pure rounding noise
  // would be the largest value in its own panel and look real there; measured against the beam's
  // moments and normal forces it can be recognised.
  report::NoiseFloor forces;
  for (const TKrachtsverdeling* d : {&state.DistributionN, &state.DistributionV,
                                     &state.DistributionM})
    for (int i = 0; i <= n && static_cast<std::size_t>(i) < d->size(); ++i)
      forces.Take((*d)[static_cast<std::size_t>(i)]);
  page.ForceNoiseReference = forces.Largest();
  // A thread-like beam gets a text in place of its moment and shear diagrams. The normal force
  // after this branch is drawn for both kinds of beam.
  if (!ThreadLikeBeam2D(job, beam)) {
    FillOutline2D(outline, state.DistributionM, step, n);
    const DiagramValueRange m = ComputeDiagramExtents(page.Mapping, outline, n);
    // The diagram functions read their extremes from the page and not from their arguments, so
    // these two must be renewed for each force before it is drawn.
    page.DiagramValueMax = m.Max;
    page.DiagramValueMin = m.Min;
    DrawMomentDiagramBeam2D(page, job, beam, outline, n, false, true, false);
    TKrachtsverdeling line1, line2, shearLine;
    bool shifted = false;
    if (concrete) {
      // Stands in when the evaluation carries no checks object of its own; whatever is computed in
      // it is gone at the end of this block.
      BeamPointChecks2D none;
      BeamPointChecks2D& checks = state.Checks != nullptr ? *state.Checks : none;
      shifted = checks.ShiftedMomentLines2D(job, state, beam, state.DistributionM,
                                            state.DistributionV, state.Work.BeamLength, line1,
                                            line2, shearLine);
      if (shifted) {
        // The shifted lines share the scale of the moment diagram.
        FillOutline2D(outline, line1, step, n);
        // The last argument asks for the curve alone, since labels and axes are already there from
        // the first moment diagram.
        DrawMomentDiagramBeam2D(page, job, beam, outline, n, false, true, true);
        FillOutline2D(outline, line2, step, n);
        DrawMomentDiagramBeam2D(page, job, beam, outline, n, false, true, true);
      }
    }
    FillOutline2D(outline, state.DistributionV, step, n);
    // Replaces the moment's extents, so the shear gets a scale of its own.
    const DiagramValueRange v = ComputeDiagramExtents(page.Mapping, outline, n);
    page.DiagramValueMax = v.Max;
    page.DiagramValueMin = v.Min;
    DrawShearDiagramBeam2D(page, job, beam, outline, n, false, true, true, false);
    // The moment lines can be shifted while no shear line is returned, hence the second test. The
    // line is drawn thin and without axes, on the scale of the shear diagram.
    if (shifted && !shearLine.empty()) {
      FillOutline2D(outline, shearLine, step, n);
      DrawShearDiagramBeam2D(page, job, beam, outline, n, false, true, false, true);
    }
  } else {
    PageText(page, 0.6, 0.25, 0, ColourRed, true, Text(2270));
    PageText(page, 0.1, 0.75, 0, ColourRed, true, Text(2270));
  }
  FillOutline2D(outline, state.DistributionN, step, n);
  const DiagramValueRange nr = ComputeDiagramExtents(page.Mapping, outline, n);
  page.DiagramValueMax = nr.Max;
  page.DiagramValueMin = nr.Min;
  DrawNormalForceDiagramBeam2D(page, job, beam, outline, n, false, true);
}

// One panel of the force diagrams.
struct PanelSpec {
  DiagramPanel2D panel;
  double labelMax, labelMin;  // heights, fractions of H
  std::string maxText, minText;
  // The values printed beside maxText and minText, already with the sign the reader is to see.
  double shownMax, shownMin;
  // Turns the sign of the tick labels on the value axis only; the curve is drawn as stored.
  bool negateTicks;
  // The axes in device pixels: they meet at (x0, y0), the horizontal one ends at (x1, y0) and the
  // vertical one at (x0, yT). Device y grows downward, so yT is smaller than y0.
  int x0, y0, x1, yT;
  std::string title;
};

// The common routine behind the moment, shear and normal force diagrams. It maps the panel, draws
// the curve and then adds labels, axes, ticks and node numbers. page.Mapping must already hold the
// extents that belong to the outline, or at least to the diagram it is laid over.
void DrawForceDiagram(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                      const DiagramOutline& outline, int n, bool baseLine, bool detailed,
                      bool thick, bool overlayOnly, const PanelSpec& p) {
  PlotCanvas& c = page.Canvas;
  PlotMapping& m = page.Mapping;
  const int W = c.PlotWidth;
  const int H = c.PlotHeight;
  const QPoint base = MapDiagramPanel2D(m, W, H, p.panel, DiagramScaleRule2D::Force);
  c.DrawDiagramPolyline(m, outline, base.x(), base.y(), detailed, thick, n);
  // A thin curve ends here as well as an overlay, so with thick false there are no labels or axes
  // even if overlayOnly is false.
  if (overlayOnly || !thick) return;
  // The two ends of the base line as FillOutline2D stores them. With n = 10 the values take
  // entries 2 to 12, entry 1 is the start and entry 13 the end, both at height 0. The clamp keeps
  // the index within the array.
  const QPoint first = DiagramDevicePoint(m, base, outline[1].X, outline[1].Y);
  const int lastIndex = std::clamp(n + 3, 1, DiagramOutlinePoints - 1);
  const QPoint last = DiagramDevicePoint(m, base, outline[static_cast<std::size_t>(lastIndex)].X,
                                         outline[static_cast<std::size_t>(lastIndex)].Y);
  if (baseLine || detailed) {
    c.SetPlotPen(ColourBlue, PenDot, PenModeCopy, 1);
    c.DeviceLine(first.x(), first.y(), last.x(), last.y());
  }
  const bool sci = page.Options.ScientificFormat;
  const int labelDelta = detailed ? -1 : -2;
  // Rounding noise of the beam's forces reads 0, not 3.67E-15.
  const auto shown = [&](double v) {
    // The limit scales with the largest force of the beam. If that is 0 the strict comparison
    // never holds and values pass through unchanged.
    return std::abs(v) < report::NoiseFloor::Ratio * page.ForceNoiseReference ? 0.0 : v;
  };
  PageText(page, 0.285, p.labelMax, labelDelta, ColourMaroon, false, p.maxText);
  PageText(page, 0.415, p.labelMax, labelDelta, ColourMaroon, false,
           DiagramLabelText(shown(p.shownMax), sci));
  PageText(page, 0.285, p.labelMin, labelDelta, ColourMaroon, false, p.minText);
  PageText(page, 0.415, p.labelMin, labelDelta, ColourMaroon, false,
           DiagramLabelText(shown(p.shownMin), sci));

  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourMaroon, false);
  // Serves both as half the length of a tick and as the size of the arrowheads, about 8 pixels on
  // a canvas 1000 wide.
  const int I = Px(W, 0.008);
  c.DeviceLine(p.x0, p.y0, p.x1, p.y0);
  c.DeviceLine(p.x1, p.y0, p.x1 - I, p.y0 + I);
  c.DeviceLine(p.x1, p.y0, p.x1 - I, p.y0 - I);
  c.TextOutDevice(p.x1 - 8, p.y0 + 5, Text(1986));
  c.DeviceLine(p.x0, p.y0, p.x0, p.yT);
  c.TextOutDevice(p.x0 - 8, p.yT - Px(H, 0.02), p.title);
  c.DeviceLine(p.x0, p.yT, p.x0 - I, p.yT + I);
  c.DeviceLine(p.x0, p.yT, p.x0 + I, p.yT + I);
  double xk = m.PlotXMin;
  double yk = m.PlotYMin;
  const double xStep = (m.PlotXMax - m.PlotXMin) / 5.0;
  const double yStep = (m.PlotYMax - m.PlotYMin) / 5.0;
  // Five equal steps make six ticks, both ends included: a range from -10 to 40 is marked at -10,
  // 0, 10, 20, 30 and 40.
  for (int k = 0; k <= 5; ++k) {
    const int x = base.x() + m.DeviceX(xk);
    c.DeviceLine(x, p.y0 - I, x, p.y0 + I);
    XTickLabel(c, x, p.y0, I, DiagramTickText(xk, sci));
    // Subtracted, where x is added, because device y runs downward while the values run upward.
    const int y = base.y() - m.DeviceY(yk);
    c.DeviceLine(p.x0 - I, y, p.x0 + I, y);
    // Moments are labelled with the opposite sign; 0 - v keeps a zero unsigned.
    YTickLabel(c, p.x0, y, I, DiagramTickText(shown(p.negateTicks ? 0.0 - yk : yk), sci));
    xk += xStep;
    yk += yStep;
  }
  if (baseLine || detailed) {
    c.SetPlotFont(std::max(1, c.PlotFontSize - 3), ColourFuchsia, false);
    const auto nodes = EndNodes(job, beam);
    c.TextOutDevice(first.x() + 2, first.y() + 2, FormatInt(nodes[0]));
    c.TextOutDevice(last.x() + 2, last.y() + 2, FormatInt(nodes[1]));
  }
}

}  // namespace

// A text of blanks only comes back empty, which is what CaseDescription2D and the page header test
// for.
std::string CaseTextEntry(const std::vector<std::string>& texts, std::int32_t number) {
  return report::Trimmed(report::ValueAt(texts, number), " ");
}

// The same number with the same text is kept once, so repeated reports do not pile up. The same
// number with another text counts as a new notice, and the order of first reporting is kept.
void BeamPlotPage2D::Notice(int textNo, const std::string& text) {
  for (const PlotNotice& n : Notices)
    if (n.TextNo == textNo && n.Text == text) return;
  Notices.push_back({textNo, text});
}

// One set of hooks for the whole program, made at the first call. DrawBeamPlot2D uses its built-in
// drawer for each hook left empty.
BeamPageHooks2D& AppBeamPageHooks2D() {
  static BeamPageHooks2D hooks;
  return hooks;
}

// The two arrays are indexed differently: for beam 4, Prismatic is read at entry 4 and
// ConcreteBeam at entry 3. A beam counts as concrete only while the job's reinforcement
// calculation is on.
bool ConcreteBeam2D(const Job& job, std::int32_t beam) {
  return !FlagAt(job.BeamProps.Prismatic, beam) && job.ReinforcementCalc &&
         FlagAt(job.BeamProps.ConcreteBeam, beam - 1);
}

// The job-wide switch decides first: with ThreadBeamsOn off no beam is thread-like, whatever its
// own entry says. A beam outside the list is treated as an ordinary one.
bool ThreadLikeBeam2D(const Job& job, std::int32_t beam) {
  const auto& t = job.BeamProps.ThreadBeams;
  return job.ThreadBeamsOn && beam >= 1 && static_cast<std::size_t>(beam - 1) < t.size() &&
         t[static_cast<std::size_t>(beam - 1)].IsThread;
}

// ThreadLikeBeam2D must be asked first, because its true answer also establishes that beam - 1 is
// a valid index for the lookup after it. A case without an entry counts as not switched off.
bool SwitchedOffBeam2D(const Job& job, std::int32_t beam, std::int32_t caseIndex) {
  return ThreadLikeBeam2D(job, beam) &&
         FlagAt(job.BeamProps.ThreadBeams[static_cast<std::size_t>(beam - 1)].SwitchedOffInCase,
                caseIndex);
}

// A beam without a row gets a default-constructed one, so callers need no range test of their own.
PropertyRow BeamPropertyRow2D(const Job& job, std::int32_t beam) {
  const auto& rows = job.BeamProps.PropertyRows;
  return beam >= 1 && static_cast<std::size_t>(beam - 1) < rows.size()
             ? rows[static_cast<std::size_t>(beam - 1)]
             : PropertyRow{};
}

// Indexed by the beam number itself, without subtracting 1. A beam without an entry counts as
// prismatic.
bool PrismaticBeam2D(const Job& job, std::int32_t beam) {
  const auto& p = job.BeamProps.Prismatic;
  return beam < 0 || static_cast<std::size_t>(beam) >= p.size() || p[static_cast<std::size_t>(beam)];
}

// A place that was not calculated reads as 0, so callers may run over all divisions even if the
// distribution is shorter.
double PlaceValue2D(const TKrachtsverdeling& values, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)]
                                                               : 0.0;
}

// Without checks in the evaluation, a static object is returned by reference. It lasts between
// calls, so anything stored in it by one caller is seen by the next.
BeamPointChecks2D& PointChecksOf2D(const TBeamEvaluation2D& state) {
  static BeamPointChecks2D none;
  return state.Checks != nullptr ? *state.Checks : none;
}

// Tabs count from 0. With reinforcement calculation on, tab 0 gives forces, tab 1 reinforcement
// for a concrete beam and stresses for another, and tab 2 the unity check. With no tabs at all
// (kindTabCount 0) such a job goes straight to the unity check.
BeamPageKind2D ChooseBeamPage2D(const Job& job, std::int32_t beam, int kindTab, int kindTabCount) {
  const bool tabs = kindTabCount > 0;
  if (tabs && kindTab == 0) return BeamPageKind2D::Forces;
  if ((job.ElasticStressCheck && job.StressCalculation) || job.ReinforcementCalc) {
    if (tabs && kindTab == 1)
      return ConcreteBeam2D(job, beam) ? BeamPageKind2D::Reinforcement : BeamPageKind2D::Stresses;
    return BeamPageKind2D::UnityCheck;
  }
  // EN 1993-1-1 puts the unity check on tab 1.
  if (kindTab == 1 && !job.ElasticStressCheck && !job.ReinforcementCalc)
    return BeamPageKind2D::UnityCheck;
  // Reached, for example, by tab 1 of a job with the elastic stress check on but neither stress
  // nor reinforcement calculation. DrawBeamPlot2D then leaves the page without content.
  return BeamPageKind2D::None;
}

// A beam in 20 divisions has 21 places, and its reinforcement arrays get 24 entries. A negative
// count is treated as 0, which leaves one place. Arrays only grow, so after a longer beam their
// size says nothing about the present one: loops must go by the division count.
void SizeBeamPageArrays2D(BeamPlotPage2D& page, const Job& job, int divisionCount) {
  const std::size_t places = static_cast<std::size_t>(std::max(divisionCount, 0)) + 1;
  const auto atLeast = [](auto& v, std::size_t size) {
    if (v.size() < size) v.resize(size);
  };
  atLeast(page.Marks, places);
  atLeast(page.RatiosAbove, places);
  atLeast(page.RatiosUnder, places);
  if (job.ReinforcementCalc) {
    atLeast(page.ReinforcementAbove, places + 3);
    atLeast(page.ReinforcementUnder, places + 3);
  }
  // Growing keeps the old entries, so the marks of the previous drawing have to be cleared here.
  // The ratios are not reset in this function.
  for (std::size_t i = 0; i < places; ++i) page.Marks[i].Y = false;
}

// The arrays are sized before the canvas is looked at, so they fit the beam even when nothing can
// be drawn. page.Drawn tells the caller what came of it and stays None on each early return except
// that of a switched-off beam.
void DrawBeamPlot2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                    TBeamEvaluation2D& state) {
  PlotCanvas& c = page.Canvas;
  SizeBeamPageArrays2D(page, job, state.DivisionCount);
  c.BeginPlotCanvas();
  page.Drawn = BeamPageKind2D::None;
  if (c.Current() == nullptr) return;
  SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
  const std::int32_t beam = state.Work.CurBeam;
  const BeamPageKind2D kind = ChooseBeamPage2D(job, beam, page.KindTab, page.KindTabCount);
  if (kind == BeamPageKind2D::None) return;
  // A beam switched off in this load case gets a message in place of forces, stresses or
  // reinforcement. The unity check page is exempt and is drawn all the same.
  if (kind != BeamPageKind2D::UnityCheck && SwitchedOffBeam2D(job, beam, state.LoadCaseIndex)) {
    PageText(page, 0.15, 0.5, 1, ColourRed, true, Text(347) + FormatInt(beam) + Text(2265));
    page.Drawn = BeamPageKind2D::SwitchedOff;
    return;
  }
  page.Drawn = kind;
  const BeamPageHooks2D& hooks = AppBeamPageHooks2D();
  switch (kind) {
    case BeamPageKind2D::Forces:
      ForcesPage(page, job, results, state);
      break;
    case BeamPageKind2D::Stresses:
      // A hook that is set takes the place of the built-in page entirely; the same goes for the
      // two kinds below.
      if (hooks.StressPage)
        hooks.StressPage(page, job, results, state);
      else
        DrawStressPage2D(page, job, results, state);
      break;
    case BeamPageKind2D::Reinforcement:
      if (hooks.ReinforcementPage)
        hooks.ReinforcementPage(page, job, results, state);
      else
        DrawReinforcementPage2D(page, job, results, state);
      break;
    case BeamPageKind2D::UnityCheck:
      if (hooks.UnityCheckPage)
        hooks.UnityCheckPage(page, job, results, state);
      else
        DrawUnityCheckPage2D(page, job, results, state);
      break;
    default:
      break;
  }
}

// UnitNo counts from 1 and a number outside the table falls back on its first entry. In ISO units
// number 3 gives [N.m]; in imperial units number 5 gives [cwt.ft].
std::string MomentUnitLabel(const Job& job) {
  static const char* si[] = {"[kN.m]", "[kN.mm]", "[N.m]", "[N.mm]"};
  static const char* imperial[] = {"[lb.in]",  "[lb.ft]",  "[lb.yd]",
                                   "[cwt.in]", "[cwt.ft]", "[cwt.yd]"};
  const int no = job.UnitSystem.UnitNo;
  if (job.UnitSystem.ISO_units) return no >= 1 && no <= 4 ? si[no - 1] : si[0];
  return no >= 1 && no <= 6 ? imperial[no - 1] : imperial[0];
}

// Must agree with the force part of MomentUnitLabel: ISO numbers 3 and 4 are in N and imperial 4
// to 6 in cwt. Other numbers give kN or lb, which also matches the fallback there.
std::string ForceUnitLabel(const Job& job) {
  const int no = job.UnitSystem.UnitNo;
  if (job.UnitSystem.ISO_units) return no >= 3 && no <= 4 ? "[N]" : "[kN]";
  return no >= 4 && no <= 6 ? "[cwt]" : "[lb]";
}

std::string LoadCaseLine2D(const TBeamEvaluation2D& state) {
  const WorkValues& w = state.Work;
  return w.ShowBaseCases ? Text(1771) + FormatInt(w.ShownBaseCase, 2)
                         : Text(1773) + FormatInt(w.ShownCombination, 2);
}

// Base case numbers below 2 all read the first text and get a fixed one if it is blank. Other
// cases may come back empty, and the header then leaves the line out.
std::string CaseDescription2D(const Job& job, const TBeamEvaluation2D& state) {
  const WorkValues& w = state.Work;
  if (!w.ShowBaseCases) return CaseTextEntry(job.CombinationTexts, w.ShownCombination);
  if (w.ShownBaseCase < 2) {
    const std::string first = CaseTextEntry(job.BaseCaseTexts, 1);
    return first.empty() ? Text(2049) : first;
  }
  return CaseTextEntry(job.BaseCaseTexts, w.ShownBaseCase);
}

// The font and colour stay set on the canvas afterwards, so code that calls TextOutDevice directly
// has to choose its own first.
void PageText(BeamPlotPage2D& page, double fx, double fy, int delta, TColour colour, bool bold,
              const std::string& text) {
  PlotCanvas& c = page.Canvas;
  // A window shrunk far enough would ask for a size Qt refuses.
  c.SetPlotFont(std::max(1, c.PlotFontSize + delta), colour, bold);
  c.TextOutDevice(Px(c.PlotWidth, fx), Px(c.PlotHeight, fy), text);
}

// Works from large areas to small ones: dividing lines, the fills between them, then the title
// strips. Each fill relies on the lines drawn before it as its border.
void DrawBeamPageFrame2D(BeamPlotPage2D& page, BeamPageLayout2D layout) {
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth;
  const int H = c.PlotHeight;
  const TColour header = HeaderColour(page.State);
  FramePen(c);
  c.RectangleDevice(0, 0, W, H);
  switch (layout) {
    case BeamPageLayout2D::Forces:
      c.DeviceLine(0, Px(H, 0.5), W, Px(H, 0.5));
      c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), H);
      Fill(page, 0.25, 0.25, header);
      // Drawn after the fill on purpose. With this line already in place, the fill started at 0.25
      // would stop at 0.275 and leave the rest of the quarter uncoloured.
      c.DeviceLine(Px(W, 0.275), 0, Px(W, 0.275), Px(H, 0.5));
      FramePen(c);
      c.RectangleDevice(Px(W, 0.5), 0, W, Px(H, 0.05));
      // The strip runs from 0 to 0.05 of the height, so 0.025 starts the fill in its middle. The
      // strips below are filled the same way.
      Fill(page, 0.75, 0.025, TitleColour);
      FramePen(c);
      c.RectangleDevice(0, Px(H, 0.5), Px(W, 0.5), Px(H, 0.55));
      Fill(page, 0.25, 0.525, TitleColour);
      FramePen(c);
      c.RectangleDevice(Px(W, 0.5), Px(H, 0.5), W, Px(H, 0.55));
      Fill(page, 0.75, 0.525, TitleColour);
      c.DrawLogoBitmap();
      break;
    case BeamPageLayout2D::StressOrReinforcement:
      c.DeviceLine(0, Px(H, 0.35), W, Px(H, 0.35));
      Fill(page, 0.5, 0.175, header);
      c.DrawLogoBitmap();
      c.DeviceLine(0, Px(H, 0.4), W, Px(H, 0.4));
      Fill(page, 0.5, 0.375, TitleColour);
      // Has to come last: both fills above start at half the width, exactly on this line, and a
      // fill that starts on its own border colour does not spread.
      c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), H);
      break;
    case BeamPageLayout2D::UnityCheck:
      c.DeviceLine(0, Px(H, 0.2), W, Px(H, 0.2));
      Fill(page, 0.5, 0.1, header);
      c.DrawLogoBitmap();
      c.DeviceLine(0, Px(H, 0.25), W, Px(H, 0.25));
      Fill(page, 0.5, 0.225, TitleColour);
      // After the fills for the same reason as in the layout above, and only down to the title
      // strip.
      c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), Px(H, 0.2));
      // This pen is still selected when the function returns; ForcesPage selects the same one for
      // itself.
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
      break;
  }
}

void DrawBeamPageHeader2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                          const TBeamEvaluation2D& state, BeamPageLayout2D layout,
                          const std::string& allowable) {
  const std::int32_t beam = state.Work.CurBeam;
  const auto nodes = EndNodes(job, beam);
  struct Places {
    double x, beamY, nodesY, jobY, caseY, descriptionY, eccentricityY, adjustedY;
  };
  // One set of heights per layout. A negative eccentricityY means that the layout has no such
  // line: the unity check page uses -1.0 and returns before the last two texts.
  const Places p = layout == BeamPageLayout2D::Forces ? Places{0.01, 0.15, 0.2, 0.05, 0.25, 0.28,
                                                               0.325, 0.35}
                   : layout == BeamPageLayout2D::StressOrReinforcement
                       ? Places{0.1, 0.125, 0.175, 0.05, 0.225, 0.259, 0.29, 0.31}
                       : Places{0.1, 0.08, 0.105, 0.025, 0.1325, 0.165, -1.0, -1.0};
  PageText(page, p.x, p.beamY, -1, ColourBlue, true, Text(1783) + FormatInt(beam, 3));
  PageText(page, p.x, p.nodesY, -1, ColourBlue, true,
           Text(1991) + FormatInt(nodes[0], 3) + Text(2007) + FormatInt(nodes[1], 3));
  PageText(page, p.x, p.jobY, -3, ColourBlue, true, JobCaptionName(page.State.JobFileName));
  if (layout == BeamPageLayout2D::Forces)
    PageText(page, 0.285, 0.05, -1, ColourBlue, true, Text(2008));
  else if (layout == BeamPageLayout2D::StressOrReinforcement && !ConcreteBeam2D(job, beam))
    PageText(page, 0.55, 0.05, -1, ColourBlue, true, Text(2008) + allowable);
  PageText(page, p.x, p.caseY, -1, ColourBlue, true, LoadCaseLine2D(state));
  const std::string description = CaseDescription2D(job, state);
  if (!description.empty()) PageText(page, p.x, p.descriptionY, -2, ColourGray, false, description);
  if (p.eccentricityY < 0.0) return;
  PageText(page, p.x, p.eccentricityY, -1, ColourBlue, true,
           Text(job.EccentricConnectionsPresent ? 1994 : 1995));
  // The flags are read as they are: a missing entry is a beam left alone.
  if (results.Engine2D.DesignChanged && FlagAt(job.BeamProps.AdjustedBeam, beam))
    PageText(page, p.x, p.adjustedY, 0, ColourRed, true, Text(1996));
}

// Stores the values from entry 2 on, between two points at height 0 that tie the curve to the base
// line. With n = 2, step 0.5 and values 3, 4, 5, entries 1 to 5 become (0, 0), (0, 3), (0.5, 4),
// (1, 5) and (1, 0). Entries beyond that keep their old contents, so the outline must be drawn
// with the same n.
void FillOutline2D(DiagramOutline& outline, const TKrachtsverdeling& values, double step, int n) {
  // Caps the count so that the closing point at count + 3 still falls inside the array; divisions
  // beyond the cap are left out.
  const int count = std::clamp(n, 0, DiagramOutlinePoints - 5);
  outline[1] = {0.0, 0.0};
  for (int i = 0; i <= count; ++i) {
    const double y = static_cast<std::size_t>(i) < values.size()
                         ? values[static_cast<std::size_t>(i)]
                         : 0.0;
    outline[static_cast<std::size_t>(i + 2)] = {i * step, y};
  }
  outline[static_cast<std::size_t>(count + 3)] = {count * step, 0.0};
}

namespace {

// A value that rounds to zero at 3 decimals is shown unsigned: "-0.000"
// would claim a sign the number no longer shows.
std::string UnsignedZero(std::string s) {
  // Only a text made up of blanks, minus, zeros and point is changed. "-0.000" becomes " 0.000",
  // of the same width, while "-0.010" contains a 1 and keeps its sign.
  const auto minus = s.find('-');
  if (minus != std::string::npos &&
      s.find_first_not_of(" -0.", 0) == std::string::npos)
    s[minus] = ' ';
  return s;
}

}  // namespace

std::string DiagramLabelText(double value, bool scientific) {
  std::string s =
      scientific ? FormatFloat(value, FloatFmtE2Short) : UnsignedZero(FormatFixed(value, 10, 3));
  return s.substr(0, 10);
}

// Differs from DiagramLabelText only in the narrower fixed width of 8; both cut the text at 10
// characters.
std::string DiagramTickText(double value, bool scientific) {
  std::string s =
      scientific ? FormatFloat(value, FloatFmtE2Short) : UnsignedZero(FormatFixed(value, 8, 3));
  return s.substr(0, 10);
}

void XTickLabel(PlotCanvas& c, int x, int y, int halfTick, const std::string& text) {
  // The value's own blanks (a fixed width) do not move it off its tick.
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks only is used as it is, since substr would throw on npos.
  const std::string shown = first == std::string::npos ? text : text.substr(first);
  c.TextOutDevice(x - c.TextBox(0, 0, shown).width() / 2, y + halfTick + 1, shown);
}

void YTickLabel(PlotCanvas& c, int x, int y, int halfTick, const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::string shown = first == std::string::npos ? text : text.substr(first);
  // The label stands to the right of the axis, just past the tick, and is centred on it by half
  // its measured height.
  c.PlaceLabelDevice(x + halfTick + 2, y - c.TextBox(0, 0, shown).height() / 2, shown);
}

// Because of the change of sign, the largest moment shown is the stored minimum and the other way
// round: stored values from -12 to 5 are labelled with a maximum of 12 and a minimum of -5. The
// stored extremes must be on the page before the call.
void DrawMomentDiagramBeam2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                             const DiagramOutline& outline, int n, bool baseLine, bool detailed,
                             bool overlayOnly) {
  const int W = page.Canvas.PlotWidth;
  const int H = page.Canvas.PlotHeight;
  const int MX = page.Mapping.PlotMarginX;
  const int MB = page.Mapping.PlotMarginBottom;
  // Moments are shown with the opposite sign of the stored values.
  const PanelSpec p{DiagramPanel2D::UpperRight,
                    0.1,
                    0.15,
                    "Max. Moment:",
                    "Min. Moment:",
                    0.0 - page.DiagramValueMin,
                    0.0 - page.DiagramValueMax,
                    true,
                    Px(W, 0.5) + DeviceRound(MX * 0.3),
                    Px(H, 0.5) - DeviceRound(MB * 0.4),
                    W - DeviceRound(MX * 0.35),
                    DeviceRound(MB * 0.3) + Px(H, 0.05),
                    "Moment"};
  DrawForceDiagram(page, job, beam, outline, n, baseLine, detailed, true, overlayOnly, p);
}

// Values keep their stored sign here. Unlike the other two diagrams this one lets the caller
// choose thick, which ForcesPage needs for the thin shifted line.
void DrawShearDiagramBeam2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const DiagramOutline& outline, int n, bool baseLine, bool detailed,
                            bool thick, bool overlayOnly) {
  const int W = page.Canvas.PlotWidth;
  const int H = page.Canvas.PlotHeight;
  const int MX = page.Mapping.PlotMarginX;
  const int MB = page.Mapping.PlotMarginBottom;
  const PanelSpec p{DiagramPanel2D::LowerLeft,
                    0.225,
                    0.275,
                    Text(2256),
                    Text(2257),
                    page.DiagramValueMax,
                    page.DiagramValueMin,
                    false,
                    DeviceRound(MX * 0.3),
                    H - DeviceRound(MB * 0.4),
                    Px(W, 0.5) - DeviceRound(MX * 0.3),
                    Px(H, 0.5) + DeviceRound(MB * 0.3) + Px(H, 0.05),
                    Text(2258)};
  DrawForceDiagram(page, job, beam, outline, n, baseLine, detailed, thick, overlayOnly, p);
}

// There is no overlay form of this diagram, so it is drawn thick with its labels and axes on each
// call.
void DrawNormalForceDiagramBeam2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                  const DiagramOutline& outline, int n, bool baseLine,
                                  bool detailed) {
  const int W = page.Canvas.PlotWidth;
  const int H = page.Canvas.PlotHeight;
  const int MX = page.Mapping.PlotMarginX;
  const int MB = page.Mapping.PlotMarginBottom;
  const PanelSpec p{DiagramPanel2D::LowerRight,
                    0.35,
                    0.4,
                    Text(2259),
                    Text(2260),
                    page.DiagramValueMax,
                    page.DiagramValueMin,
                    false,
                    Px(W, 0.5) + DeviceRound(MX * 0.3),
                    H - DeviceRound(MB * 0.4),
                    W - DeviceRound(MX * 0.3),
                    Px(H, 0.5) + DeviceRound(MB * 0.3) + Px(H, 0.05),
                    Text(2261)};
  DrawForceDiagram(page, job, beam, outline, n, baseLine, detailed, true, false, p);
}

}  // namespace quorv
