// The beam loads of one base case or combination on the 3D frame: self
// weight, point loads, distributed loads, arbitrary loads and temperature
// loads, in that order, on the beams shown in this pass. Every force-like
// load is an arrow from the beam axis whose length follows one scale for all
// kinds, s = 0.075 D / Fmax, so that the largest magnitude reaches 7.5 % of
// the model diagonal D. A temperature load redraws its beam thick instead.
//
// The job is only read: load lists shorter than their counts, cases beyond
// the lists and beams beyond a case's array read as absent, and a point
// load on a beam number outside 1..BeamCount is neither drawn nor scaled
// (the engine does not carry it either).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render3d/render_context_3d.h"

namespace quorv {

// One member of a combination: the base case (0-based) and its factor.
struct TLoadMember3D {
  std::int32_t Case = 0;
  double Factor = 1.0;
};

// The work state of one load plot.
struct TBeamLoadPlot3D {
  bool BaseCases = true;
  std::int32_t Case = 0;       // the shown case, 0-based, of the shown kind
  std::int32_t CaseCount = 0;  // BaseCaseCount or CombinationCount
  std::array<bool, 3> Directions{true, true, true};  // X, Y, Z chosen
  double Diagonal = 10.0;
  double Fmax = -1e28;
  double Scale = 1.0;
  bool PointLoadsPresent = false;
  // The self weight per beam (0-based), signed along the gravity axis, for
  // base case 1 or the shown combination (else empty).
  std::vector<double> SelfWeightLoads;
};

// The members of combination `combination` (0-based) that name a base case
// of the job, in the order entered; none for a number outside the job.
std::vector<TLoadMember3D> CombinationMembers3D(const Job& job, std::int32_t combination);

// The factor of base case 1 in combination `combination` (0-based): the
// sum of the members that are case 1 (the engine adds each), 0 without one.
double SelfWeightFactor3D(const Job& job, std::int32_t combination);

// w = A rho g f per unit length of beam `beam` (0-based), f by the unit
// system, negated unless gravity points along the positive axis.
double BeamSelfWeight3D(const Job& job, std::int32_t beam);

// The work state for the pass's shown case and direction choice
// (ctx.LoadDirectionItem3D), with the scale computed (every maximum step run).
TBeamLoadPlot3D PrepareBeamLoadPlot3D(Render3DContext& ctx);

// ---- Steps (they read and raise plot.Fmax) -------------------------------------------------
void ComputeSelfWeightLoads3D(Render3DContext& ctx, TBeamLoadPlot3D& plot);
void MaxDistributedLoad3D(Render3DContext& ctx, TBeamLoadPlot3D& plot, std::int32_t c,
                          std::int32_t d);
void MaxPointLoad3D(Render3DContext& ctx, TBeamLoadPlot3D& plot);
void MaxArbitraryLoad3D(Render3DContext& ctx, TBeamLoadPlot3D& plot, std::int32_t c);

// ---- Drawers --------------------------------------------------------------------------------
void DrawSelfWeight3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot);
void DrawDistributedLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot);
void DrawPointLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot);
void DrawArbitraryLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot);
void DrawTemperatureLoads3D(Render3DContext& ctx, const TBeamLoadPlot3D& plot);

// The whole plot of kind 1: the earthquake case's notice alone, or the
// scale and, while the tab set is visible, the loads. A failure ends the
// plot with notice 4466; the pass goes on.
void PlotBeamLoads3D(Render3DContext& ctx);

}  // namespace quorv
