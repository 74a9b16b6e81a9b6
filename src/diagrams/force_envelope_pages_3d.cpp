/*
 * Paints one page of the envelope window for a 3D beam. A paint chooses the case list, has the
 * envelopes computed into the along-beam state, and then draws frame, captions and three panels
 * from those arrays. The panels reuse the drawers of the per-beam page, which read outline,
 * bounds, margins and extreme values from the page, so these must be filled before a drawer is
 * called. A guard object holds the page and canvas flags for the length of the paint and puts them
 * back on leaving.
 */
#include "diagrams/force_envelope_pages_3d.h"

#include <algorithm>

#include "beamplot2d/diagram_scaling.h"
#include "model/caption_text.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"

namespace quorv {

namespace {

// Has to equal the division count with which the envelopes are computed: the arrays hold 201
// places, and the step along the beam is its length divided by this number.
constexpr int EnvelopePagePlaces = 200;

// An exact comparison: one tiny non-zero value makes the line count as present. An empty array
// counts as all zero.
bool AllZero(const TKrachtsverdeling& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; });
}

using Drawer = void (*)(MemberPage3D&, const Job&, std::int32_t, int, bool axisLine);

// The two lines are references into the along-beam state, so a panel may not outlive it. The zero
// place is where the text stands that replaces an empty diagram, in fractions of the page.
struct EnvelopePanel {
  const TKrachtsverdeling& maximum;
  const TKrachtsverdeling& minimum;
  int bandType;
  double zeroX, zeroY;
  Drawer draw;
};

void DrawPanel(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
               const EnvelopePanel& p) {
  // With both lines zero the text takes the place of the whole diagram, axes included. With one of
  // them zero the flags in the steps tell which line is left to draw.
  const bool minimumShown = !AllZero(p.minimum), maximumShown = !AllZero(p.maximum);
  if (!minimumShown && !maximumShown) {
    MemberPageText3D(page, p.zeroX, p.zeroY, 0, ColourBlue, false, Text(4891));
    return;
  }
  EnvelopeExtremes extremes;
  EnvelopeDiagramSteps steps;
  steps.NonZeroOnly = true;
  steps.PanelType = p.bandType;
  steps.MinimumShown = minimumShown;
  steps.MaximumShown = maximumShown;
  const std::int32_t beam = state.Work.CurBeam;
  DrawEnvelopeDiagram(page.Canvas, page.Mapping, extremes, page.Outline, p.maximum, p.minimum,
                      state.Work.DiagramStep, EnvelopePagePlaces, steps, [&](bool maximumLine) {
                        // The drawer prints the extremes from the page and not from its arguments,
                        // so they are copied over first. The flag goes in as axisLine: zero line
                        // and node numbers are thus drawn with the maximum line and not a second
                        // time with the minimum.
                        page.DiagramValueMax = extremes.ValueMax;
                        page.DiagramValueMin = extremes.ValueMin;
                        p.draw(page, job, beam, EnvelopePagePlaces, maximumLine);
                      });
}

void DrawEnvelopePage(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                      EnvelopeWindowState& window, bool combinations, bool anyCase) {
  PlotCanvas& c = page.Canvas;
  const bool moments = window.SelectedTab == 0;
  DrawQuadrantFrame3D(page);
  const std::string unit = EnvelopeForceUnit3D(job) + "   **";
  const std::string titles[3] = {
      moments ? Text(3320) + Text(3336) + EnvelopeMomentLabel3D(job) : Text(3321) + unit,
      moments ? Text(3320) + Text(3337) + EnvelopeMomentLabel3D(job) : Text(3322) + unit,
      moments ? Text(3320) + Text(3338) + EnvelopeMomentLabel3D(job) : Text(3323) + unit};
  MemberPageText3D(page, 0.52, 0.01, -3, ColourMaroon, false, titles[0]);
  MemberPageText3D(page, 0.02, 0.51, -3, ColourMaroon, false, titles[1]);
  MemberPageText3D(page, 0.52, 0.51, -3, ColourMaroon, false, titles[2]);

  const std::int32_t beam = state.Work.CurBeam;
  // A beam without an entry in the node table prints 0 for both nodes.
  std::array<NodeNumber, 2> nodes{0, 0};
  if (beam >= 1 && static_cast<std::size_t>(beam - 1) < job.BeamNodes.size())
    nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  MemberPageText3D(page, 0.01, 0.05, -3, ColourBlue, true, JobCaptionName(page.State.JobFileName));
  MemberPageText3D(page, 0.01, 0.15, -3, ColourBlue, true, Text(1783) + FormatInt(beam, 3));
  MemberPageText3D(page, 0.01, 0.2, -3, ColourBlue, true,
                   Text(1991) + FormatInt(nodes[0], 3) + Text(2007) + FormatInt(nodes[1], 3));
  MemberPageText3D(page, 0.01, 0.25, -3, ColourBlue, true,
                   Text(moments && job.EccentricConnections3D ? 1994 : 1995));
  MemberPageText3D(page, 0.285, 0.05, -3, ColourBlue, true, Text(2008));
  MemberPageText3D(page, 0.01, 0.35, -3, ColourBlue, true, Text(combinations ? 1993 : 1992));
  MemberPageText3D(page, 0.01, 0.4, -1, ColourBlue, true, window.RangeText);
  if (AdjustedByDesign3D(page, job, beam))
    MemberPageText3D(page, 0.01, 0.45, 0, ColourRed, true, Text(1996));
  // The drawers derive scales and base points from the mapping's margins, so these are set before
  // the first panel. On a page 1000 wide the side margin is 90.
  page.Mapping.PlotMarginX = window.PlotMarginX = Px(c.PlotWidth, 0.09);
  page.Mapping.PlotMarginBottom = window.PlotMarginBottom = Px(c.PlotHeight, 0.09);

  // Without a case there is nothing to measure: no start value is drawn.
  if (anyCase) {
    const TBeamEvaluation3D& s = state;
    // Row 0 holds the moments, row 1 the forces. Within a row the order is upper right, lower
    // left, lower right, and each drawer has to belong to the panel of its band type. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const EnvelopePanel panels[2][3] = {
        {{s.EnvelopeMaxMx3D, s.EnvelopeMinMx3D, 1, 0.7, 0.3,
          [](MemberPage3D& pg, const Job& j, std::int32_t b, int n, bool axis) {
            DrawTorsionDiagram3D(pg, j, b, n, axis, false);
          }},
         {s.EnvelopeMaxMy3D, s.EnvelopeMinMy3D, 2, 0.2, 0.75,
          [](MemberPage3D& pg, const Job& j, std::int32_t b, int n, bool axis) {
            DrawMomentYDiagram3D(pg, j, b, n, axis, false, true);
          }},
         {s.EnvelopeMaxMz3D, s.EnvelopeMinMz3D, 3, 0.7, 0.75,
          [](MemberPage3D& pg, const Job& j, std::int32_t b, int n, bool axis) {
            DrawMomentZDiagram3D(pg, j, b, n, axis, false, true);
          }}},
        {{s.EnvelopeMaxN3D, s.EnvelopeMinN3D, 1, 0.7, 0.3,
          [](MemberPage3D& pg, const Job& j, std::int32_t b, int n, bool axis) {
            DrawNormalForceDiagram3D(pg, j, b, n, axis, false);
          }},
         {s.EnvelopeMaxVy3D, s.EnvelopeMinVy3D, 2, 0.2, 0.75,
          [](MemberPage3D& pg, const Job& j, std::int32_t b, int n, bool axis) {
            DrawShearYDiagram3D(pg, j, b, n, axis, false, true);
          }},
         {s.EnvelopeMaxVz3D, s.EnvelopeMinVz3D, 3, 0.7, 0.75,
          [](MemberPage3D& pg, const Job& j, std::int32_t b, int n, bool axis) {
            DrawShearZDiagram3D(pg, j, b, n, axis, false, true);
          }}}};
    for (const EnvelopePanel& p : panels[moments ? 0 : 1]) DrawPanel(page, job, state, p);
  }
  DrawQuadrantClosingLines3D(page);
}

}  // namespace

std::string EnvelopeMomentLabel3D(const Job& job) {
  // The stars stand in one column per family of units: 8 characters of
  // unit and blanks in the metric systems, 9 in the imperial ones.
  std::string unit = MomentUnit3D(job);
  // resize() pads with blanks or cuts: "[kN.m]" has 6 characters and gets two blanks, which gives
  // " [kN.m]  **".
  unit.resize(job.UnitSystem.ISO_units ? 8 : 9, ' ');
  return " " + unit + "**";
}

std::string EnvelopeForceUnit3D(const Job& job) { return ForceUnit3D(job); }

// Both the application's flag and the canvas's own copy are cleared. The paint guard does not put
// these two back.
void RainbowColoursOffForEnvelopes(PlotCanvas& canvas) {
  AppSettings().RainbowColoursOn = false;
  canvas.RainbowColoursOn = false;
}

// The initialiser list reads the two flags before the body overwrites them; that order is what
// lets the destructor restore the earlier values.
EnvelopePaint3D::EnvelopePaint3D(MemberPage3D& page, TBeamEvaluation3D& state)
    : page_(page),
      release_{state},
      envelopeWindowOpen_(page.EnvelopeWindowOpen),
      painting_(page.Canvas.EnvelopeWindowPainting) {
  RainbowColoursOffForEnvelopes(page.Canvas);
  page.EnvelopeWindowOpen = true;
  page.Canvas.EnvelopeWindowPainting = true;
}

// After this body the member release_ is destroyed and empties the six distributions. The twelve
// envelope arrays are not touched and stay readable.
EnvelopePaint3D::~EnvelopePaint3D() {
  page_.EnvelopeWindowOpen = envelopeWindowOpen_;
  page_.Canvas.EnvelopeWindowPainting = painting_;
}

std::int32_t DrawForceEnvelopes3D(MemberPage3D& page, const Job& job, Results& results,
                                  TBeamEvaluation3D& state, UserInterface& ui,
                                  EnvelopeWindowState& window, bool Combinations,
                                  std::int32_t Beam) {
  if (!window.Open) return 0;
  // Must be a named object that lives until the return; a temporary would undo the flags at once.
  // It comes after the test on the open window, so a closed window changes no flag.
  const EnvelopePaint3D paint(page, state);
  PlotCanvas& c = page.Canvas;
  const JobDisplayState& display = page.State.Display;
  std::int32_t count = 0;
  const auto& cases = ForceEnvelopeCases3D(
      window, display.EnvelopesChosen,
      Combinations ? display.EnvelopeCombinations : display.EnvelopeBaseCases, count);
  // Computed before the canvas is tested, so the returned count is right even when there is
  // nothing to paint on.
  const std::int32_t enveloped =
      ComputeForceEnvelopes3D(job, results, state, ui, cases, count, Combinations, Beam);
  c.BeginPlotCanvas();
  if (c.Current() != nullptr) {
    SetPlotViewport(c, 0, 0, c.PlotWidth, c.PlotHeight, false);
    // The step is set after the computation and before the page, whose panels place their points
    // with it: a length of 6 gives 0.03 per place.
    state.Work.DiagramStep = state.Geometry.BeamLength / EnvelopePagePlaces;
    DrawEnvelopePage(page, job, state, window, Combinations, enveloped > 0);
  }
  return enveloped;
}

}  // namespace quorv
