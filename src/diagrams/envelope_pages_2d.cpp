/*
 * Paints the page of the selected tab for one beam in the envelope window. DrawBeamEnvelopes2D
 * computes the envelopes into env.Env, sets the diagram step and hands over to
 * DrawEnvelopePages2D, which picks the page from the tab and the job's checks. Line diagrams go
 * through DrawEnvelopePanel2D, while the reinforcement page sets its own extents and calls the
 * band directly. All panels share env.Outline and the page's mapping, so each must be finished
 * before the next begins, and a page sets its margins before its first panel.
 */
#include "diagrams/envelope_pages_2d.h"

#include <algorithm>
#include <array>

#include "beamplot2d/check_pages_2d.h"
#include "beamplot2d/diagram_scaling.h"
#include "beamplot2d/member_diagrams_2d.h"
#include "diagrams/force_envelope_pages_3d.h"
#include "draw2d/frame_plot_2d.h"
#include "model/caption_text.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The number of intervals, not of places: the places run from 0 to 200, so the arrays hold 201
// values.
constexpr int EnvelopePlaces2D = 200;

// Where the seven header lines of a 2D envelope page stand.
struct EnvelopeHeaderPlaces2D {
  // The case and range lines have an X of their own, which lets the unity page put them in a
  // second column at 0.55 while the other lines stay at 0.1.
  double x, jobY, beamY, nodesY, axisY, adjustedY, caseX, caseY, rangeY;
  int adjustedDelta;
};

// Holds references, so choosing between the zero line and a real envelope copies no array; the
// arrays must outlive it.
struct EnvelopeLineRef2D {
  const TKrachtsverdeling& Max;
  const TKrachtsverdeling& Min;
};

// Beam numbers start at 1 and BeamNodes at 0, so beam 3 reads entry 2. A number outside the list
// gives nodes 0 and 0, which the header then prints.
std::array<NodeNumber, 2> EnvelopeBeamEnds2D(const Job& job, std::int32_t beam) {
  if (beam < 1 || static_cast<std::size_t>(beam - 1) >= job.BeamNodes.size()) return {0, 0};
  return job.BeamNodes[static_cast<std::size_t>(beam - 1)];
}

// The flags are indexed by the beam number itself, unlike BeamNodes: beam 3 reads entry 3. A flag
// counts only while the results say the design was changed.
bool EnvelopeBeamAdjusted2D(const Job& job, const Results& results, std::int32_t beam) {
  const auto& flags = job.BeamProps.AdjustedBeam;
  return results.Engine2D.DesignChanged && beam >= 0 && static_cast<std::size_t>(beam) < flags.size() &&
         flags[static_cast<std::size_t>(beam)];
}

// The header lines; returns whether the adjusted note was written (the
// font it leaves differs).
bool DrawEnvelopeHeader2D(EnvelopePage2D& env, const Job& job, const Results& results,
                          std::int32_t beam, const EnvelopeWindowState& window, bool combinations,
                          BeamPageLayout2D layout) {
  BeamPlotPage2D& page = env.Page;
  // The values are matched to the fields by position, so a field added or moved in the struct must
  // be added or moved in all three sets. The last set belongs to the unity page and packs its
  // lines closer together.
  const EnvelopeHeaderPlaces2D p =
      layout == BeamPageLayout2D::Forces
          ? EnvelopeHeaderPlaces2D{0.01, 0.05, 0.15, 0.2, 0.25, 0.3, 0.01, 0.35, 0.4, 0}
      : layout == BeamPageLayout2D::StressOrReinforcement
          ? EnvelopeHeaderPlaces2D{0.1, 0.025, 0.075, 0.125, 0.175, 0.31, 0.1, 0.225, 0.275, -2}
          : EnvelopeHeaderPlaces2D{0.1, 0.0125, 0.06, 0.09, 0.125, 0.16, 0.55, 0.02, 0.05, -2};
  // A concrete beam's stress page leaves out the axis line and the adjusted note, so the function
  // returns false there even for an adjusted beam.
  const bool concreteStressPage =
      layout == BeamPageLayout2D::StressOrReinforcement && env.Env.Kind == EnvelopeBeamKind2D::Concrete;
  const auto nodes = EnvelopeBeamEnds2D(job, beam);
  PageText(page, p.x, p.jobY, -3, ColourBlue, true, JobCaptionName(page.State.JobFileName));
  PageText(page, p.x, p.beamY, -1, ColourBlue, true, Text(1783) + FormatInt(beam, 3));
  PageText(page, p.x, p.nodesY, -1, ColourBlue, true,
           Text(1991) + FormatInt(nodes[0], 3) + Text(2007) + FormatInt(nodes[1], 3));
  if (!concreteStressPage)
    PageText(page, p.x, p.axisY, -3, ColourBlue, true,
             Text(job.EccentricConnectionsPresent ? 1994 : 1995));
  const bool adjusted = !concreteStressPage && EnvelopeBeamAdjusted2D(job, results, beam);
  if (adjusted) PageText(page, p.x, p.adjustedY, p.adjustedDelta, ColourRed, true, Text(1996));
  PageText(page, p.caseX, p.caseY, -1, ColourBlue, true, Text(combinations ? 1993 : 1992));
  PageText(page, p.caseX, p.rangeY, -1, ColourBlue, true, window.RangeText);
  return adjusted;
}

// The clear brush matters as much as the pen: the frame rectangle is drawn after the diagrams and
// must not fill over them.
void EnvelopeClosingPen2D(PlotCanvas& c) {
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  c.SetPlotBrush(BrushClear, ColourWhite);
}

void EnvelopePageEdges2D(PlotCanvas& c) {
  EnvelopeClosingPen2D(c);
  c.RectangleDevice(0, 0, c.PlotWidth, c.PlotHeight);
}

// Asks about the single load case the state stands on, not about all the cases enveloped.
bool ThreadSwitchedOff2D(const Job& job, const TBeamEvaluation2D& state) {
  return SwitchedOffBeam2D(job, state.Work.CurBeam, state.LoadCaseIndex);
}

// One envelope panel through the band sequence; `draw` draws one line with
// the beam axis on or off and answers true when the drawer had nothing to
// plot.
bool DrawEnvelopePanel2D(EnvelopePage2D& env, const TBeamEvaluation2D& state,
                         const TKrachtsverdeling& maximum, const TKrachtsverdeling& minimum,
                         EnvelopeDiagramSteps steps,
                         const std::function<bool(bool axisLine)>& draw) {
  // Fresh for each panel, and captured by reference below, so the callback reads the extremes as
  // they are after measuring, not as they were when it was made.
  EnvelopeExtremes extremes;
  bool noPlot = false;
  DrawEnvelopeDiagram(env.Page.Canvas, env.Page.Mapping, extremes, env.Outline, maximum, minimum,
                      state.Work.DiagramStep, EnvelopePlaces2D, steps, [&](bool maximumLine) {
                        // Once the drawer has reported nothing to plot for the minimum line, the
                        // maximum line is not tried either.
                        if (noPlot) return;
                        // Set before each line is drawn. Both calls pass the same pair, because
                        // the minimum and maximum have both been measured by the time the first
                        // line is drawn.
                        env.Page.DiagramValueMax = extremes.ShownMax();
                        env.Page.DiagramValueMin = extremes.ShownMin();
                        noPlot = draw(maximumLine);
                      });
  return noPlot;
}

void ForcesEnvelopePage2D(EnvelopePage2D& env, const Job& job, const Results& results,
                          const TBeamEvaluation2D& state, const EnvelopeWindowState& window,
                          bool combinations) {
  BeamPlotPage2D& page = env.Page;
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const std::int32_t beam = state.Work.CurBeam;
  DrawBeamPageFrame2D(page, BeamPageLayout2D::Forces);
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  PageText(page, 0.52, 0.01, -3, ColourMaroon, false, Text(2004) + "  " + MomentUnitLabel(job));
  PageText(page, 0.02, 0.51, -3, ColourMaroon, false, Text(2005) + "  " + ForceUnitLabel(job));
  PageText(page, 0.52, 0.51, -3, ColourMaroon, false, Text(2006) + "  " + ForceUnitLabel(job));
  DrawEnvelopeHeader2D(env, job, results, beam, window, combinations, BeamPageLayout2D::Forces);
  PageText(page, 0.285, 0.05, -1, ColourBlue, true, Text(2008));
  // The panel scales read these margins, so they come before the first panel. On a page 1000
  // pixels wide, 0.09 leaves 90 on each side of a diagram.
  page.Mapping.PlotMarginX = Px(W, 0.09);
  page.Mapping.PlotMarginBottom = Px(H, 0.09);

  // Without a case there is nothing to measure: no start value is drawn.
  if (env.Env.CasesEnveloped > 0) {
    const bool switchedOff = ThreadSwitchedOff2D(job, state);
    const bool thread = ThreadLikeBeam2D(job, beam);
    EnvelopeDiagramSteps steps;
    // A switched-off beam gets the same note in each of the three diagram quadrants and no diagram
    // at all.
    if (switchedOff) {
      for (const auto& [fx, fy] : {std::pair{0.55, 0.25}, {0.1, 0.75}, {0.55, 0.75}})
        PageText(page, fx, fy, 0, ColourRed, true, Text(1997));
    } else {
      // A thread carries no moment nor shear: flat panels without band.
      steps.Band = !thread;
      steps.PanelType = 1;
      // For a thread both lines are the zero array. Measuring then finds a Y range of 0 and widens
      // it to 0.0001, so the flat line still has a scale.
      const EnvelopeLineRef2D lines{thread ? env.Zeros : env.Env.M.Max,
                                         thread ? env.Zeros : env.Env.M.Min};
      // The forces drawers report nothing back, so the callback returns false and the maximum line
      // always follows the minimum.
      DrawEnvelopePanel2D(env, state, lines.Max, lines.Min, steps, [&](bool axis) {
        DrawMomentDiagramBeam2D(page, job, beam, env.Outline, EnvelopePlaces2D, axis, false, false);
        return false;
      });
      if (thread) PageText(page, 0.65, 0.25, 0, ColourRed, false, Text(2009));
      steps.PanelType = 2;
      const EnvelopeLineRef2D shear{thread ? env.Zeros : env.Env.V.Max,
                                         thread ? env.Zeros : env.Env.V.Min};
      DrawEnvelopePanel2D(env, state, shear.Max, shear.Min, steps, [&](bool axis) {
        DrawShearDiagramBeam2D(page, job, beam, env.Outline, EnvelopePlaces2D, axis, false, true,
                               false);
        return false;
      });
      if (thread) PageText(page, 0.15, 0.75, 0, ColourRed, false, Text(2009));
      // Turned on again because steps is reused and a thread does carry normal force, so this
      // panel shows its real envelope.
      steps.Band = true;
      steps.PanelType = 3;
      DrawEnvelopePanel2D(env, state, env.Env.N.Max, env.Env.N.Min, steps, [&](bool axis) {
        DrawNormalForceDiagramBeam2D(page, job, beam, env.Outline, EnvelopePlaces2D, axis, false);
        return false;
      });
    }
  }
  // Reached with or without cases, so the page keeps its dividing lines even when no diagram was
  // drawn.
  EnvelopeClosingPen2D(c);
  c.RectangleDevice(0, 0, W, H);
  c.DeviceLine(0, Px(H, 0.5), W, Px(H, 0.5));
  c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), H);
  // Runs through the upper half only, between the header lines and the text beside them. The two
  // lines after it close off the title strips, from 0.5 to 0.55 for the lower panels and from 0 to
  // 0.05 for the upper right one.
  c.DeviceLine(Px(W, 0.275), 0, Px(W, 0.275), Px(H, 0.5));
  c.DeviceLine(0, Px(H, 0.55), W, Px(H, 0.55));
  c.DeviceLine(Px(W, 0.5), Px(H, 0.05), W, Px(H, 0.05));
}

// Returns false when a drawer had nothing to plot (the page ends there).
bool StressEnvelopePage2D(EnvelopePage2D& env, const Job& job, const TBeamEvaluation2D& state) {
  BeamPlotPage2D& page = env.Page;
  PlotCanvas& c = page.Canvas;
  const std::int32_t beam = state.Work.CurBeam;
  const bool metric = job.UnitSystem.ISO_units;
  PageText(page, 0.1, 0.357, -2, ColourBlack, false, Text(metric ? 2010 : 2012));
  PageText(page, 0.6, 0.357, -2, ColourBlack, false, Text(metric ? 2011 : 2013));
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  // Each half of the page ends in one of four ways: a diagram when drawable with cases, the
  // switched-off note, text 2003 when the beam cannot be drawn for another reason, or nothing when
  // it is drawable but no stresses were enveloped.
  bool drawable = env.Env.Kind != EnvelopeBeamKind2D::WithoutModuli;
  const bool switchedOff = ThreadSwitchedOff2D(job, state);
  if (switchedOff) {
    PageText(page, 0.55, 0.75, 0, ColourRed, true, Text(1997));
    // Clearing drawable blocks both diagrams; switchedOff is tested separately below so that text
    // 2003 does not appear beside the switched-off note.
    drawable = false;
  }
  const bool anyCase = env.Env.CasesEnveloped > 0 && env.Env.Stresses;
  EnvelopeDiagramSteps steps;
  if (drawable && anyCase) {
    steps.PanelType = 4;
    // A true answer means there was nothing to plot. The page then ends at once, without the right
    // half and without the caller's closing lines.
    if (DrawEnvelopePanel2D(env, state, env.Env.StressAbove.Max, env.Env.StressAbove.Min, steps,
                            [&](bool axis) {
                              return DrawStressAboveDiagram(page, job, beam, env.Outline,
                                                            EnvelopePlaces2D, axis, false,
                                                            env.ZeroRatios, env.ZeroRatios);
                            }))
      return false;
  } else if (!drawable && !switchedOff) {
    PageText(page, 0.1, 0.7, -2, ColourBlack, false, Text(2003));
  }
  if (switchedOff) PageText(page, 0.1, 0.75, 0, ColourRed, true, Text(1997));
  if (drawable && anyCase) {
    // The same steps serve the right half; only the panel changes, and the extents are measured
    // afresh for the stresses under.
    steps.PanelType = 5;
    if (DrawEnvelopePanel2D(env, state, env.Env.StressUnder.Max, env.Env.StressUnder.Min, steps,
                            [&](bool axis) {
                              return DrawStressUnderDiagram(page, job, beam, env.Outline,
                                                            EnvelopePlaces2D, axis, false,
                                                            env.ZeroRatios, env.ZeroRatios);
                            }))
      return false;
  } else if (!drawable && !switchedOff) {
    PageText(page, 0.6, 0.7, -2, ColourBlack, false, Text(2003));
  }
  return true;
}

void ReinforcementEnvelopePage2D(EnvelopePage2D& env, const Job& job,
                                 const TBeamEvaluation2D& state) {
  BeamPlotPage2D& page = env.Page;
  PlotCanvas& c = page.Canvas;
  const std::int32_t beam = state.Work.CurBeam;
  PageText(page, 0.525, 0.045, 1, ColourRed, true, Text(4841));
  PageText(page, 0.525, 0.075, -1, ColourBlack, true,
           Text(4842) + (job.ConcreteByEurocode ? "Eurocode EN 1992-1-1" : "NEN 6720 (VBC 1995)"));
  PageText(page, 0.525, 0.105, -3, ColourBlack, false, Text(4834));
  PageText(page, 0.525, 0.125, -3, ColourBlack, false, Text(4856));
  PageText(page, 0.02, 0.3625, -2, ColourMaroon, true, "*** " + Text(4844) + "  [mm2] *** ");
  PageText(page, 0.52, 0.3625, -2, ColourMaroon, true, "*** " + Text(4845) + "  [mm2] *** ");
  page.Mapping.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = Px(c.PlotHeight, 0.09);
  // Without cases or reinforcement values the headings stay and both diagram areas are left empty.
  if (env.Env.CasesEnveloped == 0 || !env.Env.Reinforcement) return;
  const double step = state.Work.DiagramStep;
  for (const bool under : {false, true}) {
    const TEnvelopeLine& side = under ? env.Env.ReinfUnder : env.Env.ReinfAbove;
    double valueMax = -1e28, valueMin = 1e28;
    // Takes the extremes over both lines at once, up to the last place that both arrays have.
    for (std::size_t i = 0; i <= EnvelopePlaces2D && i < side.Max.size() && i < side.Min.size(); ++i) {
      valueMax = std::max(valueMax, side.Max[i]);
      valueMin = std::min(valueMin, side.Min[i]);
    }
    PlotMapping& m = page.Mapping;
    // The extents are set directly instead of through an outline, so they are not rounded and 0 is
    // not drawn into them. Values between 300 and 500 give a PlotYMin of 300, and the band's base
    // then stands for 300, not for 0.
    m.PlotYMin = valueMin;
    m.PlotYMax = valueMax;
    // A side with one value everywhere has no range to scale by.
    if (m.PlotYMax == m.PlotYMin) m.PlotYMax = m.PlotYMin + 0.0001;
    m.PlotXMin = 0.0;
    m.PlotXMax = state.Work.BeamLength;
    // Takes the true extremes, not the extents, which may have been widened by 0.0001 above: a
    // side that is 300 everywhere reports 300 for both.
    page.DiagramValueMax = valueMax;
    page.DiagramValueMin = valueMin;
    // Also sets the mapping's scales for this half, so it comes before the side's drawer. The band
    // takes the maximum first, whereas the two drawers below take the minimum first.
    DrawEnvelopeBand(c, m, under ? 5 : 4, side.Max, side.Min, step, EnvelopePlaces2D);
    if (under)
      DrawReinforcementUnderDiagram(page, job, beam, side.Min, side.Max, step, EnvelopePlaces2D,
                                    true, valueMin, valueMax);
    else
      DrawReinforcementAboveDiagram(page, job, beam, side.Min, side.Max, step, EnvelopePlaces2D,
                                    true, valueMin, valueMax);
  }
}

}  // namespace

// Draws the header, the envelope panel across the page, the title and the dividing lines. The
// outer caller adds the page edges, also when this function returns early.
void DrawUnityEnvelopePage2D(EnvelopePage2D& env, const Job& job, const Results& results,
                             const TBeamEvaluation2D& state, const EnvelopeWindowState& window,
                             bool Combinations, bool EC3Title) {
  BeamPlotPage2D& page = env.Page;
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  const std::int32_t beam = state.Work.CurBeam;
  DrawBeamPageFrame2D(page, BeamPageLayout2D::UnityCheck);
  const bool adjusted =
      DrawEnvelopeHeader2D(env, job, results, beam, window, Combinations, BeamPageLayout2D::UnityCheck);
  page.Mapping.PlotMarginX = Px(W, 0.09);
  // The bottom margin is larger than the 0.09 of the other pages; the panel takes it off twice, so
  // a depth of 0.8 of the height leaves 0.52 for the diagram.
  page.Mapping.PlotMarginBottom = Px(H, 0.14);
  bool drawable = env.Env.Kind != EnvelopeBeamKind2D::WithoutModuli;
  const bool switchedOff = ThreadSwitchedOff2D(job, state);
  if (switchedOff) {
    PageText(page, 0.55, 0.75, 0, ColourRed, true, Text(1997));
    drawable = false;
  }
  const bool concrete = env.Env.Kind == EnvelopeBeamKind2D::Concrete;
  if (drawable) {
    if (env.Env.CasesEnveloped > 0) {
      EnvelopeDiagramSteps steps;
      steps.PanelType = 6;
      // A concrete beam has no unity check: flat lines at 1 and 0, the band
      // of what was computed.
      steps.BandMaximum = &env.Env.Unity.Max;
      // For a beam that is not concrete these are the same arrays as the lines, so the override
      // only changes the concrete page.
      steps.BandMinimum = &env.Env.Unity.Min;
      // The extents are measured from the lines, not from the band. On a concrete page the band is
      // therefore scaled to a range of 0 to about 1, whatever values it holds. When the drawer has
      // nothing to plot, the title and dividing lines are skipped.
      if (DrawEnvelopePanel2D(env, state, concrete ? env.Flat : env.Env.Unity.Max,
                              concrete ? env.Zeros : env.Env.Unity.Min, steps, [&](bool axis) {
                                return DrawUnityCheckEnvelopeDiagram(page, job, beam, env.Outline,
                                                                     EnvelopePlaces2D, axis, false);
                              }))
        return;
    }
    // EC3Title wins over the job's settings. Without it, either buckling check leads to 2000 for
    // timber by EC5 and to 1999 otherwise; with neither check it is 2001.
    const int title = EC3Title ? 1998
                      : job.ElasticBucklingCheck || job.BucklingCheckEC5
                          ? (job.TimberCheckEC5 ? 2000 : 1999)
                          : 2001;
    // Written for every drawable beam, also when no case was enveloped and the panel above stayed
    // empty.
    PageText(page, 0.1, 0.205, 1, ColourBlue, true, Text(title));
    if (concrete) PageText(page, 0.15, 0.55, 1, ColourRed, true, Text(2002));
  } else if (!switchedOff) {
    // Follows the header: when the adjusted note was written, this text takes its red colour and
    // its size step of -2.
    PageText(page, 0.1, 0.7, adjusted ? -2 : -1, adjusted ? ColourRed : ColourBlue, true, Text(2003));
  }
  EnvelopeClosingPen2D(c);
  c.RectangleDevice(0, 0, W, H);
  // This line and the next enclose the strip in which the title stands at 0.205.
  c.DeviceLine(0, Px(H, 0.2), W, Px(H, 0.2));
  c.DeviceLine(0, Px(H, 0.25), W, Px(H, 0.25));
  c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), Px(H, 0.2));
}

void DrawEnvelopePages2D(EnvelopePage2D& env, const Job& job, const Results& results,
                         const TBeamEvaluation2D& state, const EnvelopeWindowState& window,
                         bool Combinations) {
  BeamPlotPage2D& page = env.Page;
  PlotCanvas& c = page.Canvas;
  const int W = c.PlotWidth, H = c.PlotHeight;
  page.Mapping.PlotWindowKind = 4;
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.RectangleDevice(0, 0, W, H);
  const int tab = window.SelectedTab;
  // The forces page draws its own frame and dividing lines, so it returns without the common edges
  // at the end.
  if (tab == 0) {
    env.Drawn = BeamPageKind2D::Forces;
    ForcesEnvelopePage2D(env, job, results, state, window, Combinations);
    return;
  }
  const bool elastic = job.ElasticStressCheck && job.StressCalculation;
  // With neither elastic stresses nor reinforcement to show, every tab but the first leads to the
  // unity page, with EC3Title set.
  if (!elastic && !job.ReinforcementCalc) {
    env.Drawn = BeamPageKind2D::UnityCheck;
    DrawUnityEnvelopePage2D(env, job, results, state, window, Combinations, true);
    EnvelopePageEdges2D(c);
    return;
  }
  if (tab == 1) {
    const bool concrete = env.Env.Kind == EnvelopeBeamKind2D::Concrete;
    // Set before anything is drawn, so it names the page even when the stress page ends early.
    env.Drawn = concrete ? BeamPageKind2D::Reinforcement : BeamPageKind2D::Stresses;
    DrawBeamPageFrame2D(page, BeamPageLayout2D::StressOrReinforcement);
    c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
    DrawEnvelopeHeader2D(env, job, results, state.Work.CurBeam, window, Combinations,
                         BeamPageLayout2D::StressOrReinforcement);
    if (!concrete)
      PageText(page, 0.55, 0.05, -1, ColourBlue, true,
               Text(2008) +
                   AllowableStressesText2D(job, state.Work.CurBeam, page.Options.ScientificFormat));
    if (concrete) {
      ReinforcementEnvelopePage2D(env, job, state);
    } else if (!StressEnvelopePage2D(env, job, state)) {
      // Leaves without the dividing lines and the closing edges below.
      return;
    }
    EnvelopeClosingPen2D(c);
    c.DeviceLine(0, Px(H, 0.35), W, Px(H, 0.35));
    c.DeviceLine(0, Px(H, 0.4), W, Px(H, 0.4));
    // Runs the full height, because both the header area and the diagrams are split into halves on
    // this page.
    c.DeviceLine(Px(W, 0.5), 0, Px(W, 0.5), H);
  } else {
    env.Drawn = BeamPageKind2D::UnityCheck;
    DrawUnityEnvelopePage2D(env, job, results, state, window, Combinations, false);
  }
  EnvelopePageEdges2D(c);
}

std::int32_t DrawBeamEnvelopes2D(EnvelopePage2D& env, const Job& job, Results& results,
                                 TBeamEvaluation2D& state, BeamPointChecks2D& checks,
                                 UserInterface& ui, const EnvelopeWindowState& window,
                                 bool Combinations, std::int32_t Beam) {
  // Reset before the window is tested, so a closed window leaves None and not the page of an
  // earlier paint.
  env.Drawn = BeamPageKind2D::None;
  if (!window.Open) return 0;
  PlotCanvas& c = env.Page.Canvas;
  RainbowColoursOffForEnvelopes(c);
  // The canvas paints for the envelope window for this call only.
  struct PaintingFlag {
    PlotCanvas& canvas;
    bool before;
    // Puts back the value found on entry instead of plain false, and does so at every return
    // below, so no exit has to remember it.
    ~PaintingFlag() { canvas.EnvelopeWindowPainting = before; }
  } painting{c, c.EnvelopeWindowPainting};
  // Must follow the object above, which has by then stored the old value.
  c.EnvelopeWindowPainting = true;
  const std::size_t places = EnvelopePlaces2D + 1;
  // These three arrays never change after they are filled, so they are assigned only when their
  // size is not yet 201.
  if (env.Zeros.size() != places) env.Zeros.assign(places, 0.0);
  // Just under 1, this is the upper flat line a concrete beam's unity page draws in place of a
  // unity check.
  if (env.Flat.size() != places) env.Flat.assign(places, 0.999999);
  if (env.ZeroRatios.size() != places) env.ZeroRatios.assign(places, 0.0);
  // Runs before the canvas is begun, so env.Env is renewed and the case count returned even when
  // there is nothing to paint on.
  ComputeEnvelopes2D(job, results, state, checks, ui, window, Combinations, Beam, env.Env);
  c.BeginPlotCanvas();
  if (c.Current() == nullptr) return env.Env.CasesEnveloped;
  SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
  // Every panel reads this step, so it is set before any page is drawn. A beam length of 6 gives 6
  // / 200 = 0.03, and place 200 falls on the beam's end.
  state.Work.DiagramStep = state.Work.BeamLength / EnvelopePlaces2D;
  // Valid beams run from 1 up to and including BeamCount; any other number gets an empty frame and
  // a count of 0.
  if (Beam < 1 || Beam > job.BeamCount) {
    // Nothing computed: the page frame only.
    EnvelopePageEdges2D(c);
    return 0;
  }
  // Beam is not passed on: the pages take the beam from state.Work.CurBeam, which must stand on
  // the same beam by now.
  DrawEnvelopePages2D(env, job, results, state, window, Combinations);
  return env.Env.CasesEnveloped;
}

}  // namespace quorv
