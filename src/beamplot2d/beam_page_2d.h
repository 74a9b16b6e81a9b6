// The per-beam page of one 2D beam: the choice of the page by the kind tab
// of the window and the job's check mode, the frames and header texts the
// pages share, the forces page with its moment, shear-force and
// normal-force diagrams, and the switched-off notice. The stress,
// reinforcement and unity-check pages are check_pages_2d.h's; a
// BeamPageHooks2D entry draws in place of one of them.
//
// The page reads the job and the results and changes neither. Of the
// evaluation left by ComputeBeam2D the check pages write only what the point
// checks read and leave (the place DiagramX, the step, the end data and the
// checks' own state).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "engine2d/beam_distribution_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/settings.h"

namespace quorv {

enum class BeamPageKind2D { None, Forces, Stresses, Reinforcement, UnityCheck, SwitchedOff };

// What one page is drawn with: the canvas of the paint, its mapping, the
// window's kind tab and base/combination choice, and what the page leaves.
struct BeamPlotPage2D {
  BeamPlotPage2D(PlotCanvas& canvas, PlotMapping& mapping, const ProgramState& state,
                 const Settings& options)
      : Canvas(canvas), Mapping(mapping), State(state), Options(options) {}

  PlotCanvas& Canvas;
  PlotMapping& Mapping;
  const ProgramState& State;  // the job file name, the diagram fill colours
  const Settings& Options;    // ScientificFormat
  int KindTab = 0;
  int KindTabCount = 1;
  bool BaseCaseMode = true;
  bool ShowValues = true;

  // Left by the page: which page it drew, the value extremes of the last
  // diagram, and the messages met on the way (shown after the paint).
  BeamPageKind2D Drawn = BeamPageKind2D::None;
  double DiagramValueMax = 0.0;
  double DiagramValueMin = 0.0;
  // The largest |N|, |V| or |M| of the beam on the force page: a label or
  // tick below 1e-12 of it is rounding noise and reads 0 (0 = no rule).
  double ForceNoiseReference = 0.0;
  std::vector<PlotNotice> Notices;
  void Notice(int textNo, const std::string& text);

  // Working arrays of the check pages, sized for the places of the beam once
  // per page object and reused by every paint: the governing-buckling marks
  // and the stress/strength ratios of the upper and the lower fibre per
  // place; with ReinforcementCalc the required reinforcement above and under
  // (place i at index i + 2), and the shifted lines of a concrete beam.
  std::vector<TKnikKipMaatgevend> Marks;
  std::vector<double> RatiosAbove, RatiosUnder;
  std::vector<double> ReinforcementAbove, ReinforcementUnder;
  TKrachtsverdeling Line1, Line2, ShearLine;
  // The extremes of the last unity-check page (+1e28 and -1e28 without one).
  double UnityMin = 1e28, UnityMax = -1e28;
};

// Pages drawn in place of the built-in ones; an empty entry draws the built-in page.
struct BeamPageHooks2D {
  using Page = std::function<void(BeamPlotPage2D&, const Job&, const Results&,
                                  TBeamEvaluation2D&)>;
  Page StressPage;
  Page ReinforcementPage;
  Page UnityCheckPage;
};
BeamPageHooks2D& AppBeamPageHooks2D();

// The page of the evaluated beam (state.Work.CurBeam) on the page's canvas.
void DrawBeamPlot2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                    TBeamEvaluation2D& state);

// Sizes the page's working arrays for `divisionCount` intervals (never
// smaller than they are) and clears the first buckling mark of each place.
void SizeBeamPageArrays2D(BeamPlotPage2D& page, const Job& job, int divisionCount);

// The page DrawBeamPlot2D chooses, before the switched-off test.
BeamPageKind2D ChooseBeamPage2D(const Job& job, std::int32_t beam, int kindTab, int kindTabCount);

// ---- Beam kinds ----------------------------------------------------------------------
bool ConcreteBeam2D(const Job& job, std::int32_t beam);
bool ThreadLikeBeam2D(const Job& job, std::int32_t beam);
// Thread-like and switched off in base case `caseIndex` (0-based).
bool SwitchedOffBeam2D(const Job& job, std::int32_t beam, std::int32_t caseIndex);

// The property row of a beam (empty for a number outside the job), whether
// it is prismatic (by number; a missing entry counts as prismatic), value i
// of a distribution (0 outside it), and the point checks of an evaluation
// (none available without them).
PropertyRow BeamPropertyRow2D(const Job& job, std::int32_t beam);
bool PrismaticBeam2D(const Job& job, std::int32_t beam);
double PlaceValue2D(const TKrachtsverdeling& values, int i);
BeamPointChecks2D& PointChecksOf2D(const TBeamEvaluation2D& state);

// ---- Shared parts of the pages -----------------------------------------------------
// The texts and units of the pages: "[kN.m]" and "[kN]" and their kin.
std::string MomentUnitLabel(const Job& job);
std::string ForceUnitLabel(const Job& job);
// The load-case line and the description of the shown case.
std::string LoadCaseLine2D(const TBeamEvaluation2D& state);
std::string CaseDescription2D(const Job& job, const TBeamEvaluation2D& state);
// Entry `number` of a case-text array without its blanks; an entry missing
// from a job read from a file reads as empty (nothing is resized).
std::string CaseTextEntry(const std::vector<std::string>& texts, std::int32_t number);

enum class BeamPageLayout2D { Forces, StressOrReinforcement, UnityCheck };
void DrawBeamPageFrame2D(BeamPlotPage2D& page, BeamPageLayout2D layout);
// The header texts at the layout's places; `allowable` follows "Maximum/
// minimum" on the stress page.
void DrawBeamPageHeader2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                          const TBeamEvaluation2D& state, BeamPageLayout2D layout,
                          const std::string& allowable = {});

// Text at (fx x W, fy x H) in the plot font of size PlotFontSize + delta
// (at least 1).
void PageText(BeamPlotPage2D& page, double fx, double fy, int delta, TColour colour, bool bold,
              const std::string& text);

// ---- The force diagrams ----------------------------------------------------------------
// The outline of the diagrams: point 1 and point N + 3 the base line, the
// values at points 2 .. N + 2.
void FillOutline2D(DiagramOutline& outline, const TKrachtsverdeling& values, double step, int n);
// Each sets its panel's scales from the current extents (ComputeDiagramExtents
// first, except for an overlay, which keeps the diagram's below).
void DrawMomentDiagramBeam2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                             const DiagramOutline& outline, int n, bool baseLine, bool detailed,
                             bool overlayOnly);
void DrawShearDiagramBeam2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                            const DiagramOutline& outline, int n, bool baseLine, bool detailed,
                            bool thick, bool overlayOnly);
void DrawNormalForceDiagramBeam2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                  const DiagramOutline& outline, int n, bool baseLine,
                                  bool detailed);

// A maximum or minimum label (width 10) and a tick value (width 8): 3
// decimals, or " 0.00E+0;-0.00E+0" with `scientific`; cut to 10 characters.
std::string DiagramLabelText(double value, bool scientific);
std::string DiagramTickText(double value, bool scientific);

// A tick's value written at its tick in the current font: under a tick of
// the X axis at (x, y), centred on it; right of a tick of the Y axis at
// (x, y), centred on its height, and moved off a value written before (the
// X axis's first value at the origin). `halfTick` is half the tick's length.
void XTickLabel(PlotCanvas& c, int x, int y, int halfTick, const std::string& text);
void YTickLabel(PlotCanvas& c, int x, int y, int halfTick, const std::string& text);

}  // namespace quorv
