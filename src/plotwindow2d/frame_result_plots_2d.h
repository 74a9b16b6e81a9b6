// The whole-frame result plots of a calculated 2D job: support reactions
// and the moment, shear-force and normal-force diagrams of every beam, for
// the shown base load case or combination or as envelopes over the cases
// chosen for envelopes, drawn over the frame base in the load and result
// window.
//
// The plots read the job the results were calculated with (never the job
// being edited), the results, the frame plot the window hands in, and a
// FrameResultPlotState that holds what they read of the windows (the case,
// base case or combination, envelope mode, diagram scale, zoom, the chosen
// result kind) together with the evaluation state and the scratch values of
// one paint. They write no job. Messages met during a paint go into the
// frame plot's notices, to be shown once the paint is over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine2d/beam_distribution_2d.h"
#include "model/model_types.h"
#include "model/collecting_user_interface.h"
#include "model/user_interface.h"

namespace quorv {

struct FramePlot2D;
class PlotCanvas;
class PlotMapping;
struct TUnitSystem;
struct Job;
struct Results;

// The result kinds of the options window, in the order the plot tests them.
enum class FrameResultKind {
  SupportReactions,
  Moments,
  ShearForces,
  NormalForces,
  UnityChecks,
  ElasticStresses,
  Reinforcement,
};

// Passes the messages of an evaluation on to the notices of a frame plot.
class PlotNoticeMessages : public CollectingUserInterface {
 public:
  explicit PlotNoticeMessages(FramePlot2D& plot) : plot_(plot) {}
  void Show(MessageKind kind, int textNo, const std::string& text) override;
  Answer Ask(MessageKind kind, int textNo, const std::string& text, Buttons buttons) override;

 private:
  FramePlot2D& plot_;
};

struct FrameResultPlotState {
  // ---- What the plots read of the windows --------------------------------------
  bool ResultWindowOpen = true;  // the load and result window
  bool BaseCasesShown = true;    // its BASE load case button (else combinations)
  std::int32_t LoadCaseIndex = 0;  // its tab, 0-based
  bool EnvelopeMode = false;
  double DiagramScale = 1.0;
  std::string DiagramScaleText;  // the factor as typed (the stress bands' pen width)
  bool Zoomed = false;
  bool OptionsOpen = false;  // the options of the whole-frame plots
  // The options window's envelopes with reinforcement take the stresses as
  // calculated, whatever the job says.
  bool StressCalculationOverride = false;
  FrameResultKind Kind = FrameResultKind::Moments;
  // The point checks of the design code; null: none available.
  BeamPointChecks2D* Checks = nullptr;

  // ---- Written for the window ---------------------------------------------------
  std::string Caption;

  // ---- The evaluation ------------------------------------------------------------
  TBeamEvaluation2D Eval;

  // ---- Plot-unit values of the beam being drawn ------------------------------------
  std::int32_t PlotBeam = 0;
  double PlotStep = 0.0;
  double PlotBeamXI = 0.0, PlotBeamYI = 0.0, PlotBeamXJ = 0.0, PlotBeamYJ = 0.0;
  double PlotBeamCos = 1.0, PlotBeamSin = 0.0;
  double BeamLength = 0.0;
  double FrameMMax = -1e35, FrameMMin = 1e35;
  double FrameVMax = -1e35, FrameVMin = 1e35;
  double FrameNMax = -1e35, FrameNMin = 1e35;
  double DiagramValueScale = 0.0;
  double LabelOffsetX = 0.0, LabelOffsetY = 0.0;
  double DiagBaseX = 0.0, DiagBaseY = 0.0, DiagPointX = 0.0, DiagPointY = 0.0;
  double PrevDiagX = 0.0, PrevDiagY = 0.0;

  // ---- Envelopes along the beam computed last (DivisionCount + 1 places) ---------
  TKrachtsverdeling SectionStressAbove, SectionStressUnder, SectionUnity;
  TKrachtsverdeling EnvNMin, EnvNMax, EnvVMin, EnvVMax, EnvMMin, EnvMMax;
  TKrachtsverdeling EnvStressAboveMin, EnvStressAboveMax, EnvStressUnderMin, EnvStressUnderMax;
  TKrachtsverdeling EnvUnityMax, EnvUnityMin;
  // Per beam number - 1: the extremes of each beam's envelope.
  std::vector<double> BeamEnvMMax, BeamEnvMMin, BeamEnvVMax, BeamEnvVMin, BeamEnvNMax,
      BeamEnvNMin;
};

// ---- Shared machinery ------------------------------------------------------------------

// The plot model in result mode (PlotModelMode 2), 200 places per beam and
// symbol lengths at their plain scale.
void PrepareFramePlot2D(FramePlot2D& plot, FrameResultPlotState& s);
// "BASE load case: " / "LOAD CASE COMB.: " with the case and its
// description. Pulls the case back into range (the failure case in a
// geometrically non-linear job) and sets the shown combination.
void DrawPlotHeader2D(FramePlot2D& plot, FrameResultPlotState& s);
// The band of the rainbow colours for unity values: red from 1 up, green below.
void SetUnityColourBand(PlotCanvas& canvas, double value);
// Eight boxes of the rainbow scale from top to bottom with their values.
void DrawColourLegend(FramePlot2D& plot, bool unityMode, int width, int height, double topValue,
                      double bottomValue, const std::string& title);
// The distributions of `beam` for the shown case, with its plain end geometry
// for drawing.
void EvaluatePlotBeam(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                      UserInterface& messages, std::int32_t beam);
// Extremes of N, V and M over every beam for the shown case.
void ComputeFrameForceExtremes(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                               UserInterface& messages);
// World length per unit of value of the force diagrams for frame extremes
// fmax, fmin over the plot extents of `map` (their Y range already widened
// when it was 0): R = 1 for equal extremes unless `alwaysSum`, else
// |fmax| + |fmin|.
double ForceDiagramScale(const PlotMapping& map, const TUnitSystem& units, double fmax,
                         double fmin, bool alwaysSum, double diagramScale);
// The piece of a diagram at section `section` from the points in `s`.
void DrawDiagramSegment(FramePlot2D& plot, const FrameResultPlotState& s, int section);

// ---- Envelopes ---------------------------------------------------------------------------

// The envelopes of N, V, M, the stresses and the unity values along `beam`
// over the chosen base cases (kind 0) or combinations (kind 1). Nothing
// unless the options window is open.
void ComputeBeamEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                           UserInterface& messages, int kind, std::int32_t beam);

// ---- Force diagrams ----------------------------------------------------------------------

void PlotMoments2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                   UserInterface& messages);
void PlotShearForces2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                       UserInterface& messages);
void PlotNormalForces2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                        UserInterface& messages);
void PlotMomentEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                          UserInterface& messages);
void PlotShearEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                         UserInterface& messages);
void PlotNormalEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                          UserInterface& messages);

// ---- Check plots ------------------------------------------------------------------------------

// The unity value of every beam along it, for the shown case: red from 1
// up, green below, or rainbow colours; a reinforced concrete beam at just
// under 1; places without allowable stresses are left out.
void PlotUnityChecks2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                       UserInterface& messages);
// The largest and (over more than one case) the smallest unity value over
// the cases chosen for envelopes.
void PlotUnityCheckEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                              UserInterface& messages);

// The fibre stresses at a fraction t of the half depth (0 at the axis, 1 at
// the fibre), in N/mm2 or lb/in2, compression negative.
struct FibreStresses2D {
  double Above = 0.0, Under = 0.0;
};
FibreStresses2D FibreStressesPrismatic2D(const Job& job, std::int32_t beam, double t, double N,
                                         double M);
FibreStresses2D FibreStressesTapered2D(const Job& job, std::int32_t beam, double t, double N,
                                       double M, double W, double h);
// The pen width of the stress bands from the diagram factor as typed: the
// nearest integer (halves to even) plus 1, at least 1; 1 for no number.
int StressPenWidth2D(const std::string& text);
// Every beam as a band as deep as its section times the diagram factor,
// coloured by the fibre stress across the depth; sections without a
// positive area and moduli (prismatic) or width and depths (tapered) are
// left out.
void PlotElasticStresses2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                           UserInterface& messages);
// The bands coloured by the stresses of largest magnitude over the cases
// chosen for envelopes.
void PlotElasticStressEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                                 UserInterface& messages);

// The required reinforcement of every reinforced concrete beam for the
// shown case: ABOVE negated on the moment side in red, UNDER on the other in
// blue, scaled from a coarse pass.
void PlotReinforcement2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                         UserInterface& messages);

// The largest and smallest reinforcement over the cases chosen for
// envelopes, of the beams of the numerical output's choice (every beam when
// it is empty), hatched, with the labels of the largest values.
void PlotReinforcementEnvelope2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s,
                                 UserInterface& messages);

// ---- Support reactions ----------------------------------------------------------------------

void PlotSupportReactions2D(FramePlot2D& plot, const Results& results, FrameResultPlotState& s);
void PlotSupportReactionEnvelope2D(FramePlot2D& plot, const Results& results,
                                   FrameResultPlotState& s);

// ---- The dispatcher ---------------------------------------------------------------------------

// One whole paint of the chosen result over the frame: the zero-job
// refusal, the frame base with its title and the plot of the chosen kind.
// Whatever a plot routine throws ends the drawing, not the paint, and is
// reported once (text 4466) through the notices.
void PlotForceDiagrams2D(FramePlot2D& plot, Results& results, FrameResultPlotState& s);
// The preparation of the displacement, eigenmode and influence-line plots.
void PrepareShapePlot2D(FramePlot2D& plot);

// The title text of a result kind's frame base and the window caption.
std::string FrameResultTitle(FrameResultKind kind);
std::string FrameResultCaption(FrameResultKind kind);

}  // namespace quorv
