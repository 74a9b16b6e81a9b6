// The local axes of a 3D beam and the rotation between local and global
// axes.
//
// ComputeBeamAxes3D leaves the beam's positions in the node order, the end
// coordinates (with the eccentric offsets), the length of the elastic part
// and the direction values alpha (the plan direction), theta (the slope)
// and beta (the turn of the section) in the engine state, for the caller
// and the routines it calls until the next beam is taken. With ca, sa, ct,
// st, cb, sb their cosines and sines, global = R local with
//
//            local x   local y              local z
//   global X ca ct     ca st sb - sa cb     ca st cb + sa sb
//   global Y sa ct     sa st sb + ca cb     sa st cb - ca sb
//   global Z -st       ct sb                ct cb
//
// and st = (ZI - ZJ) / L, so a beam going up has st = -1. For beta = 0
// local y is horizontal; a beam along +X has y = Y and z = Z, a beam going
// up along Z has y = Y and z = -X. A beam whose ends differ in X and Y by
// less than 0.00001 L counts as parallel to Z (alpha = 0).
#pragma once

#include <array>
#include <cstdint>

#include "model/job.h"
#include "model/results.h"

namespace quorv {

// The axes of one beam as the result views keep them: the positions of its
// end nodes in the node order (0 for a node without one), the first system
// row of each end (6 position - 6), the end coordinates with the eccentric
// offsets, the length between them and the direction values of the plan
// angle, the rise and the turn beta.
struct TBeamGeometry3D {
  std::int32_t BeamEndPosI = 0, BeamEndPosJ = 0;
  std::int32_t BeamDofBaseI = 0, BeamDofBaseJ = 0;
  double BeamXI = 0.0, BeamYI = 0.0, BeamZI = 0.0;
  double BeamXJ = 0.0, BeamYJ = 0.0, BeamZJ = 0.0;
  double BeamLength = 0.0;
  double BeamSinPlan = 0.0, BeamCosPlan = 1.0;
  double BeamSinRise = 0.0, BeamCosRise = 1.0;
  double BeamSinBeta = 0.0, BeamCosBeta = 1.0;
};

// Fills `g` for beam `beam` (1-based, within the job's beam arrays) from the
// node order `order`: the one formula of the beam axes, which the engine
// and the views share.
void ComputeBeamAxes3D(const Job& job, const TNodeOrder& order, TBeamGeometry3D& g,
                       std::int32_t beam);

// Sets the beam outputs of `s` for beam `beam` (1-based): BeamPosI3D ..
// BeamSinBeta3D. Positions come from the integer node order (0 for a node
// without one).
void ComputeBeamAxes3D(const Job& job, TEngineState3D& s, std::int32_t beam);

// The columns of R for the beam last given to ComputeBeamAxes3D: local x
// (lx, mx, nx), local y (ly, my, ny), local z (lz, mz, nz) in global axes.
// A global vector Q has the local components qx = lx QX + mx QY + nx QZ and
// so on.
struct TDirectionCosines3D {
  double lx, mx, nx;
  double ly, my, ny;
  double lz, mz, nz;
};
TDirectionCosines3D BeamDirectionCosines3D(const TEngineState3D& s);
TDirectionCosines3D BeamDirectionCosines3D(const TBeamGeometry3D& g);
// The same nine values from the six cosines and sines of alpha, theta and
// beta, for code that keeps its own beam values (the 3D pictures).
TDirectionCosines3D AxisMatrixFromTerms3D(double ca, double sa, double ct, double st, double cb,
                                          double sb);

// R as rows of a 3 x 3 matrix: R[row][column], global = R local.
using Rotation3D = std::array<std::array<double, 3>, 3>;
Rotation3D BeamRotation3D(const TEngineState3D& s);

// Computes the axes of `beam`, then turns the six local end values v (a
// force and a moment vector) into global axes.
void TransformLocalToGlobal3D(const Job& job, TEngineState3D& s, std::int32_t beam,
                              std::array<double, 6>& v);

}  // namespace quorv
