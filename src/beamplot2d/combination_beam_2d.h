// The page of a combination beam: a chain of beams of a calculated 2D frame
// drawn as one straight beam, beam after beam in the order of the list, on
// one length axis and one value scale per panel. By the window's kind tab
// and the job's check mode it shows the forces (moment, shear and normal
// force), the stresses ABOVE and UNDER, the unity checks or the required
// reinforcement ABOVE and UNDER.
//
// Every paint runs two passes over the chain: the ranges at 25 intervals
// per beam, then the drawing at 200. The page reads the job and the results
// and changes neither; the chain, its ranges, the panel geometry and the
// working arrays live in the page object, sized once and reused.
#pragma once

#include <cstdint>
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

// The smallest and the largest value of one panel over the chain.
struct ChainRange2D {
  double Min = 1e35;
  double Max = -1e35;
};

// Folds one beam's extremes into the chain's range after making a range
// of one sign symmetric about zero (zero counts as a sign of its own): a
// positive range gets smallest := -largest, a negative or zero range
// largest := |smallest|.
void FoldSymmetricRange(ChainRange2D& chain, double beamMin, double beamMax);

// The chain's range as a panel draws it: rounded for display; a range that
// was never folded becomes 0 .. 0 first; equal ends are parted by 0.0001
// (for the moment the base moves above the top, so that the zero line runs
// along the panel's top). Reinforcement passes `part` false.
void FinishChainRange(ChainRange2D& range, bool moment, bool part = true);

enum class ChainPage2D { Forces, Stresses, UnityCheck, Reinforcement };
// Tab 0 the forces; with the elastic (or timber) check tab 1 the stresses,
// tab 2 the unity checks and tab 3 the reinforcement; in the Eurocode 3
// mode the unity checks on every tab but 0.
ChainPage2D ChooseChainPage2D(const Job& job, int kindTab);

// A beam whose stresses and unity checks can be drawn: not a concrete beam
// with reinforcement, and with the section values the stresses need.
bool ChainStressCheckAvailable(const Job& job, std::int32_t beam);

struct CombinationBeamPage2D {
  CombinationBeamPage2D(PlotCanvas& canvas, PlotMapping& mapping, const ProgramState& state,
                        const Settings& options)
      : Canvas(canvas), Mapping(mapping), State(state), Options(options) {}

  PlotCanvas& Canvas;
  PlotMapping& Mapping;
  const ProgramState& State;  // the job file name, the fill colours, the chain, the plot options
  const Settings& Options;    // ScientificFormat
  int KindTab = 0;
  bool BaseCaseMode = true;
  bool ShowValues = true;

  // ---- Left by the page ---------------------------------------------------------
  ChainPage2D Drawn = ChainPage2D::Forces;
  double ChainLength = 0.0;
  double ChainOffset = 0.0;
  ChainRange2D RangeM, RangeV, RangeN, RangeStressAbove, RangeStressUnder;
  ChainRange2D RangeReinfAbove, RangeReinfUnder;
  double ChainUnityMin = 1e28, ChainUnityMax = -1e28;
  int PanelTop1 = 0, PanelTop2 = 0, PanelTop3 = 0, PanelTitleHeight = 0;
  int StressPanelTop2 = 0, UnityPanelTop = 0, UnityPanelBase = 0;
  int AxisXStep = 0, AxisYStep = 0;
  int Segments = 0;  // beam segments drawn in the drawing pass
  std::vector<PlotNotice> Notices;

  // ---- Working arrays, sized once per page object ------------------------------
  DiagramOutline BeamPlotOutline{};
  std::vector<double> Values, ReinfAbove, ReinfUnder;
  std::vector<TKnikKipMaatgevend> Marks;
  TKrachtsverdeling Line1, Line2, ShearLine;
};

// The page of the chain State.Display.RangeItems (its text
// State.Display.CombinationBeamText) for case CaseIndex (0-based: a base
// case in BaseCaseMode, else a combination) on the page's canvas. The point
// checks are state.Checks'. A failure inside ends the page where it was and
// leaves text 4466 among the notices.
void DrawCombinationBeam2D(CombinationBeamPage2D& page, const Job& job, Results& results,
                           TBeamEvaluation2D& state, UserInterface& messages,
                           std::int32_t CaseIndex);

}  // namespace quorv
