// The member pages of one 3D beam in the per-beam window: the moments page
// (torsion Mx, bending My and Mz, with the shifted moment lines of a
// concrete beam) and the forces page (N, Vy and Vz, with the design shear
// lines), and what every 3D member page shares: the one outline buffer a
// diagram is built in, its measuring, the header block and the six
// single-quantity drawers.
//
// A page reads the job, the results and the along-beam state of the
// distributions and changes none of them; everything it keeps between
// paints (the outline, the design lines, the chain cache) is its own and is
// sized once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "beamplot2d/beam_page_2d.h"
#include "beamplot2d/diagram_scaling.h"
#include "design/point_checks_3d.h"
#include "design/reinforcement_lines_3d.h"
#include "design/unity_along_beam_3d.h"
#include "draw2d/plot_canvas.h"
#include "draw2d/plot_colours.h"
#include "draw2d/plot_mapping.h"
#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

struct TBeamResultsPass3D;

// Where a page puts its header block.
enum class MemberHeaderLayout3D { Forces, UnityCheck, Stress, Reinforcement };

// What the pages of one window draw with, and what they leave.
class MemberPage3D : public BeamForceDrawing3D {
 public:
  MemberPage3D(PlotCanvas& canvas, PlotMapping& mapping, const ProgramState& state,
               const Settings& options)
      : Canvas(canvas), Mapping(mapping), State(state), Options(options) {}

  PlotCanvas& Canvas;
  PlotMapping& Mapping;
  const ProgramState& State;  // the job file name, the diagram fill
  const Settings& Options;    // ScientificFormat
  // The results the page reads beside the state (the design flag, the
  // shifted lines of chains); null: none of those.
  const Results* CalculatedResults = nullptr;
  UserInterface* Messages = nullptr;

  // The window: open, its kind tabs and the case tab it shows; the envelope
  // window, open beside it, keeps the torsion diagram plain.
  bool WindowOpen = true;
  bool EnvelopeWindowOpen = false;
  int KindTab = 0;
  int KindTabCount = 2;
  int CaseTab = 0;

  // The one outline of the 3D member diagrams, and the value extremes of the
  // outline measured last.
  DiagramOutline Outline{};
  double DiagramValueMax = 0.0;
  double DiagramValueMin = 0.0;

  // The shifted moment lines and design shear line of each axis, and the
  // lines of the chains they were formed from.
  TShiftedLines3D ShiftedY, ShiftedZ;
  TShiftedChainCache3D Chains;

  // The split of the torsion moment of the last moments page, per place in
  // the job's units: the St. Venant and the warping moment and the
  // bi-moment (empty without a split). The twist is fitted in a state of
  // the page's own, so the shown distributions stay as they are.
  std::vector<double> StVenantMoment, WarpingMoment, Bimoment;
  bool TorsionSplit = false;
  bool WarpingCurves = false;
  TBeamEvaluation3D TorsionState;

  // The stress and unity-check pages: per place the maximum and minimum
  // stress, the unity check and the flags of an exceeded strength, the
  // point checks and their driver (a test may hand in its own), and the
  // 2D page the unity diagram is drawn through (its notices are the
  // page's). The smallest and largest unity check of the last page.
  std::vector<double> MaxStresses, MinStresses, Unities;
  std::vector<char> MaxStressExceeded, MinStressExceeded;
  std::vector<std::int32_t> GoverningCodes;
  TPointChecks3D Checks;
  std::unique_ptr<UnityAlongBeam3D> Driver = std::make_unique<UnityAlongBeam3D>();
  BeamPlotPage2D Page2D{Canvas, Mapping, State, Options};
  double UnityMin = 1e28, UnityMax = -1e28;

  // The reinforcement pages: the design lines, the required reinforcement
  // of the four faces and the shear results of the last computation.
  std::shared_ptr<TBeamResultsPass3D> Reinforcement;

  // Draws the moments page (kind tab 0) or the forces page (kind tab 1).
  void DrawForceDiagrams3D(const Job& job, const TBeamEvaluation3D& state) override;
};

// The distributions of `Beam` for base case or combination CaseIndex + 1,
// computed without drawing whatever drawing the state holds.
bool ComputeShownCase3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                        UserInterface& ui, std::int32_t Beam, std::int32_t CaseIndex,
                        bool IsBaseCase);

// Empties the six distributions of a page's state on every way out of the
// page; their room stays.
struct ReleaseDistributions3D {
  TBeamEvaluation3D& State;
  ~ReleaseDistributions3D();
};

// The extents of points 1 .. n + 3 (so 0 is always inside) into the
// mapping, rounded for display and widened by 0.0001 when they meet; the
// value extremes of points 2 .. n + 2 into the page.
void ComputeOutlineBounds3D(MemberPage3D& page, int n);

// The outline of `values` (place i at point i + 2, X = i x step) closed on
// the axis at both ends; missing places read 0.
void FillOutline3D(DiagramOutline& outline, const TKrachtsverdeling& values, double step, int n);
// Replaces the values of points 2 .. n + 2 only.
void ReplaceOutlineValues3D(DiagramOutline& outline, const TKrachtsverdeling& values, int n);

// The shifted moment lines and design shear lines of both axes of the
// current beam into page.ShiftedY and page.ShiftedZ, when the job asks for
// them; false for an axis without them (no row, no results, or the job's
// choice).
std::array<bool, 2> ComputeShiftedLines3D(MemberPage3D& page, const Job& job,
                                          const TBeamEvaluation3D& state);

// The units in the titles: "[kN]", "[kN.m]" and their kin.
std::string ForceUnit3D(const Job& job);
std::string MomentUnit3D(const Job& job);

// The load-case line and the description line of the header.
std::string LoadCaseLine3D(const TBeamEvaluation3D& state);
std::string CaseDescription3D(const Job& job, const TBeamEvaluation3D& state, int caseTab);
// The earthquake base case, or a combination holding it, is shown.
bool ShowsEarthquake3D(const Job& job, const TBeamEvaluation3D& state, int caseTab);

void DrawMemberHeader3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                        MemberHeaderLayout3D layout);

// The frame of the quadrant pages (moments and forces): the information
// quadrant, the three panels with their title strips, the fills first;
// and the black lines that close such a page.
void DrawQuadrantFrame3D(MemberPage3D& page);
void DrawQuadrantClosingLines3D(MemberPage3D& page);

// Text at (fx x W, fy x H) in the plot font of size PlotFontSize + delta.
void MemberPageText3D(MemberPage3D& page, double fx, double fy, int delta, TColour colour,
                      bool bold, const std::string& text);
// A band filled in `fill`, drawn before the lines that border it.
void MemberPageBand3D(PlotCanvas& canvas, int x1, int y1, int x2, int y2, TColour fill);
// The light fills of the information band and of the title strips.
TColour InformationFill3D(const ProgramState& state);
inline constexpr TColour TitleStripFill3D = MakeRGB(255, 250, 207);
// The beam was changed by the design option of the calculation.
bool AdjustedByDesign3D(const MemberPage3D& page, const Job& job, std::int32_t beam);

// Labels: extreme values (10 characters at most) and ticks.
std::string ExtremeLabel3D(double value, bool scientific);
std::string TickLabel3D(double value, bool scientific);

// The six drawers, on the outline measured last.
void DrawNormalForceDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                              bool axisLine, bool hatch);
// With `split` (the per-beam page's shown case) a beam with a warping
// constant also gets its St. Venant moment, warping moment and bi-moment.
void DrawTorsionDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                          bool axisLine, bool hatch, const TBeamEvaluation3D* split = nullptr);
// The bi-moment unit after "Bi-moment": "  [kN.m2]" and its kin.
std::string BimomentUnit3D(const Job& job);
void DrawMomentYDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                          bool axisLine, bool hatch, bool labels);
void DrawShearYDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                         bool axisLine, bool hatch, bool main);
void DrawMomentZDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                          bool axisLine, bool hatch, bool labels);
void DrawShearZDiagram3D(MemberPage3D& page, const Job& job, std::int32_t beam, int n,
                         bool axisLine, bool hatch, bool main);

}  // namespace quorv
