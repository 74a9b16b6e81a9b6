// The page of a combination beam of a 3D job: a chain of beams drawn as one
// long beam, beam after beam in the order typed, on one length axis and one
// value scale per row or panel. By the window's kind tab it shows the
// moments (Mx, My, Mz), the forces (N, Vy, Vz), the maximum and minimum
// stresses or the unity checks, or for a concrete job the bending
// reinforcement of the four faces and the shear reinforcement of both axes.
//
// Every paint runs two passes over the chain with the very same
// computation of each beam: the first collects the chain's length and
// extremes, which fix the scales; the second draws each beam's segment. The
// page reads the job and the results and changes neither; the chain's
// extremes, its geometry and the working arrays live in the page object and
// are sized once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "beamplot2d/combination_beam_2d.h"
#include "diagrams/force_pages_3d.h"
#include "draw2d/frame_plot_2d.h"

namespace quorv {

enum class ChainPage3D {
  None,
  Moments,             // tab 0
  Forces,              // tab 1
  Stresses,            // tab 2 with the elastic check
  UnityCheck,          // tab 3 with the elastic check, tab 2 without (Eurocode 3)
  Reinforcement,       // tab 2 with reinforcement data
  ShearReinforcement,  // tab 3 with reinforcement data
};
ChainPage3D ChooseChainPage3D(const Job& job, int kindTab);

// The order of the six force ranges: N, Vy, Vz, Mx, My, Mz (the order of the
// along-beam state's running extremes).
enum ChainForce3D { ChainN = 0, ChainVy, ChainVz, ChainMx, ChainMy, ChainMz };

// The stress extremes of one beam or of the chain: the maximum and the
// minimum of the maximum stress and of the minimum stress, and the largest
// unity check.
struct ChainStressExtremes3D {
  double MaxOfMaxStress = -1e28, MinOfMaxStress = 1e28;
  double MaxOfMinStress = -1e28, MinOfMinStress = 1e28;
  double Unity = -1e28;
};

// The faces of the reinforcement maxima: ABOVE, UNDER, LEFT, RIGHT, shear
// about y, shear about z.
inline constexpr std::size_t ChainReinforcementFaces3D = 6;

struct ChainRanges3D {
  std::array<ChainRange2D, 6> Forces{};  // start +1e35 / -1e35: never widened
  ChainStressExtremes3D Stress;
  std::array<double, ChainReinforcementFaces3D> Reinforcement{-1e28, -1e28, -1e28,
                                                              -1e28, -1e28, -1e28};
};

// The ranges as the page draws them, from what the first pass collected on
// kind tab `kindTab`: the display rounding (forces without reinforcement
// data, the unity check of Eurocode 3, the reinforcement maxima after
// negatives become 0), equal stress ends parted by 1e-5, then the zero line
// taken into each force range and a range smaller than 1e-5 on both ends
// widened to -1 .. 1. A range that was never widened (an empty chain) is
// -1 .. 1, a stress range 0 .. 1e-5, a unity or reinforcement maximum 0.
void SettleChainRanges3D(ChainRanges3D& ranges, const Job& job, int kindTab);

// Labels of the page: fixed point with 3 decimals right-aligned in 8
// characters (never cut), or the short scientific form.
std::string ChainLabel3D(double value, bool scientific);

struct CombinationBeamPage3D {
  CombinationBeamPage3D(PlotCanvas& canvas, PlotMapping& mapping, const ProgramState& state,
                        const Settings& options)
      : Canvas(canvas), Mapping(mapping), State(state), Options(options) {}

  PlotCanvas& Canvas;
  PlotMapping& Mapping;
  const ProgramState& State;  // the chain, its text, the job file name, the plot options
  const Settings& Options;    // ScientificFormat
  bool WindowOpen = true;
  int KindTab = 0;
  bool BaseCaseMode = true;
  bool ShowValues = true;

  // ---- Left by the page -------------------------------------------------------
  ChainPage3D Drawn = ChainPage3D::None;
  double ChainLength = 0.0;
  double ChainBeamStart = 0.0;
  ChainRanges3D Ranges;
  ChainStressExtremes3D BeamStress;  // of the beam computed last
  std::array<double, ChainReinforcementFaces3D> BeamReinforcement{};
  int RowTop1 = 0, RowTop2 = 0, RowTop3 = 0, PanelTop1 = 0, PanelTop2 = 0, BandHeight = 0;
  int Segments = 0;  // beam segments drawn in the second pass
  std::vector<PlotNotice> Notices;

  // ---- Working state, sized once --------------------------------------------
  // The member page's outline (the one buffer every segment is built in),
  // its check driver and per-place stress arrays, its shifted lines and its
  // reinforcement pass.
  MemberPage3D Member{Canvas, Mapping, State, Options};
  DiagramOutline UnityOutline{};
  std::vector<double> Values;
};

// The segment drawers that take values of their own (the page calls them
// in its second pass): the outline buffer page.Member.Outline from
// ChainBeamStart with base value `base` at both ends; one unity segment of
// `outline` at the chain's largest unity check; one reinforcement panel
// with its zero line at device y `bottom` and its chain maximum `max`.
// They draw at the margins and scale the axes left in the page's mapping.
void FillChainOutline3D(CombinationBeamPage3D& page, const std::vector<double>& values,
                        double base, double step, int n);
void DrawChainSegmentUnity3D(CombinationBeamPage3D& page, const Job& job, std::int32_t beam,
                             int n, const DiagramOutline& outline);
void DrawChainSegmentReinforcement3D(CombinationBeamPage3D& page, const Job& job,
                                     std::int32_t beam, int n, int bottom, double max);

// The page of the chain State.Display.RangeItems for the window's case tab
// CaseTab (0-based: a base case in BaseCaseMode, else a combination). A
// failure inside ends the page where it was and leaves text 4466 among the
// notices; the six distributions are left empty on every way out.
void DrawCombinationBeamPage3D(CombinationBeamPage3D& page, const Job& job, Results& results,
                               TBeamEvaluation3D& state, UserInterface& ui, int CaseTab);

}  // namespace quorv
