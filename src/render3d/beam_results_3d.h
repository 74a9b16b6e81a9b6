// What the force plot of the 3D window shows on one beam besides the
// distributions of the shown case: the unity check of the stresses along
// the beam, the envelopes of the six stress resultants (and of the unity
// check) over the chosen base cases or combinations, and the required
// reinforcement of one bending axis, for the shown case or as an envelope.
//
// Everything here is scratch of the paint pass: the job, the results and
// the program's envelope choice are only read (an entry 0 of a chosen list
// is read, and kept, as case 1).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design/point_checks_3d.h"
#include "design/reinforcement_lines_3d.h"
#include "design/unity_along_beam_3d.h"
#include "render3d/force_plot_3d.h"

namespace quorv {

// The four scale values of one axis: smallest and largest positive value
// of the first face's minimum and maximum envelopes; 0 where none.
struct TReinforcementScale3D {
  double LowestMin = 0.0, HighestMin = 0.0, LowestMax = 0.0, HighestMax = 0.0;
};

// Kept over the beams of a pass (and from pass to pass): the check driver
// and its work lists, the chains' lines, the per-place arrays. Sized once
// per station count.
struct TBeamResultsPass3D {
  UnityAlongBeam3D Driver;
  TPointChecks3D Checks;
  std::vector<std::int32_t> GoverningCodes;
  TShiftedChainCache3D Chains;
  TShiftedLines3D LinesY, LinesZ;
  TReinforcementPlaces3D Places;
  TWapening3D Reinforcement;
  // The factored design moments: about y (1, 2) and about z (3, 4).
  TKrachtsverdeling Factored1, Factored2, Factored3, Factored4;
  std::vector<double> UnityWorkHigh3D, UnityWorkLow3D;
  // The fourteen envelope lines (N, Vy, Vz, Mx, My, Mz, unity), minimum
  // start 1e28 and maximum -1e28.
  std::array<std::vector<double>, 7> EnvelopeMin, EnvelopeMax;
  // Required reinforcement of the last case (Y1, Y2, Z1, Z2) and its
  // envelopes; the scale values per axis (0 y, 1 z).
  std::array<std::vector<double>, 4> Required, RequiredMin, RequiredMax;
  std::array<TReinforcementScale3D, 2> Scale;
  // Of the last case, per face (Y1, Y2, Z1, Z2): the first minimum
  // reinforcement above 1e-28 met along the beam (0 for none), and the
  // smallest and largest required reinforcement (start 1e28 and -1e28).
  std::array<double, 4> FirstMinimum{};
  std::array<std::array<double, 2>, 4> RequiredExtremes{};
  // What ran, in order, for the tests: "case", "unity", "envelopes",
  // "reinforcement", "reinforcement envelopes".
  std::vector<std::string> Trace;
  bool Recording = false;
};

// The pass context of the program's force plot.
TBeamResultsPass3D& ProgramBeamResultsPass3D();

// The results of ctx.CurBeam that the chosen item needs, after
// ComputeBeamResults3D put the shown case into ctx.Distributions (with
// envelopes chosen the shown case is not needed). WithUnityCheck for the
// unity item. Fills r.Unity, r.EnvelopeMin/Max, r.UnityMin/Max,
// r.Reinforcement, r.ReinforcementMin/Max and r.ReinforcementExtremes; a
// line without any case behind it is left empty, so the plot never draws
// the start values.
void PrepareBeamResults3D(Render3DContext& ctx, bool WithUnityCheck, TBeamResults3D& r,
                          TBeamResultsPass3D& pass);

// The unity check at every place of the distributions in ctx.Distributions
// (C22's driver), into `unity` and the two work arrays of the pass.
void ComputeUnityCheckAlongBeam3D(Render3DContext& ctx, TBeamResultsPass3D& pass,
                                  std::vector<double>& unity);

// The envelopes over the chosen base cases (Kind 0) or combinations (1).
void ComputeBeamEnvelopes3D(Render3DContext& ctx, int Kind, std::int32_t Beam, bool unityItem,
                            TBeamResultsPass3D& pass);

enum class ReinforcementAxes3D { AboutY, AboutZ, Both };

// The required reinforcement of the case whose distributions `e` holds
// (e.Work.CurBeam, e.DivisionCount places): the design lines (shifted or
// copies of My, Mz, Vy, Vz), the biaxial factor per place, then the
// factored moments of the asked axes designed place by place into
// pass.Required, with pass.FirstMinimum, pass.RequiredExtremes and the
// shear values and flags of pass.Reinforcement. False, every line 0, for a
// beam without a usable reinforcement row.
bool ReinforcementOfCase3D(const Job& job, const Results& results, TBeamEvaluation3D& e,
                           UserInterface& messages, ReinforcementAxes3D axes,
                           TBeamResultsPass3D& pass);

// The required reinforcement of the chosen axis over the chosen base cases
// or combinations (one case: the shown one when `shownOnly`); the
// envelopes, the required lines of the last case and the scale values.
void ComputeReinforcement3DBase(Render3DContext& ctx, bool AboutY, TBeamResultsPass3D& pass);
void ComputeReinforcement3DComb(Render3DContext& ctx, bool AboutY, TBeamResultsPass3D& pass);
// The same for the shown case only.
void ComputeReinforcement3DShown(Render3DContext& ctx, bool AboutY, TBeamResultsPass3D& pass);

// Installs PrepareBeamResults3D as the program's beam result lines.
void InstallBeamResults3D();

}  // namespace quorv
