// What every 3D load kind shares: the release state of a beam, the end-load
// vector in local axes turned to global axes and added to the node vectors
// and the beam's fixed-end part, the path of beams on an elastic foundation,
// and the self weight.
//
// Sign convention: end loads are equivalent nodal loads and act in the
// direction of the load. Fixed at both ends, a load along local y gives M_z
// positive at I and negative at J; a load along local z gives M_y with the
// opposite signs. The y-plane (V_y, M_z) takes its end case from the
// releases about local z, the z-plane (V_z, M_y) from those about local y.
#pragma once

#include <array>
#include <cstdint>

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Twelve end loads: N, Vy, Vz, T, My, Mz at node I, then the same at node J.
using TEndLoads3D = std::array<double, 12>;

// " " (no end released), "L" (only node I), "R" (only node J) or "B" (both).
char ReleaseState3D(const Job& job, std::int32_t beam);

// Turns a local end-load vector to global axes and passes it on. The
// rotation is that of the beam last given to ComputeBeamAxes3D, which must
// be `Beam`.
void AddEndLoadsLocal3D(const Job& job, Results& r, std::int32_t Beam, std::int32_t DofI,
                        std::int32_t DofJ, const TEndLoads3D& local);

// Adds a global end-load vector (FX..MZ at I, then at J) to the node vector
// and the beam's end forces of base case LoadCaseIndex, with the moment of
// eccentric end forces about their node; the plain values go to the
// eccentric twins.
void AddEndLoadsGlobal3D(const Job& job, Results& r, std::int32_t Beam, std::int32_t DofI,
                         std::int32_t DofJ, const TEndLoads3D& global);

// The end loads of one bending plane under a load varying linearly from qI
// at node I to qJ at node J, with the moments of the y-plane (M_z); the
// z-plane takes the shears as they are and the negated moments.
struct TLinearPlaneLoads3D {
  double ShearI = 0.0, ShearJ = 0.0, MomentI = 0.0, MomentJ = 0.0;
};
TLinearPlaneLoads3D LinearLoadPlaneEndLoads3D(double qI, double qJ, double L, bool releasedI,
                                              bool releasedJ);

// The local values of a linearly varying load along the whole beam: at node
// I and at node J along local x, y and z.
struct TLinearLoad3D {
  double xI = 0.0, xJ = 0.0, yI = 0.0, yJ = 0.0, zI = 0.0, zJ = 0.0;
};

// The end loads of such a load on a beam without foundation: axial ends by
// the lever rule, both planes by the beam's codes; no torsion.
TEndLoads3D LinearLoadEndLoads3D(const Job& job, std::int32_t beam, double L,
                                 const TLinearLoad3D& q);

// With shear deformation: the end loads `f` of loads across beam `beam`
// (forces only, no concentrated moments), worked out for the plain beam,
// become those of the shear-flexible beam in each bending plane whose
// element takes shear deformation, each plane with its end releases. A beam
// on an elastic foundation, whose element has no shear deformation, and a
// job without it keep `f` as it is.
void ShearFlexibleEndLoads3D(const Job& job, TEngineState3D& s, std::int32_t beam, double L,
                             TEndLoads3D& f);

// The foundation entry (0-based) whose constants the loads of `beam` take:
// the last entry naming it, -1 when it has none. Builds the per-beam
// lookup of the engine state when it is missing.
std::int32_t FoundationEntry3D(const Job& job, TEngineState3D& s, std::int32_t beam);

// A beam on an elastic foundation: the particular solution q/k of the load
// pushed through the foundation element gives the bending ends, the lever
// rule the axial ends, and at each end, when `torsion`, the lever-rule share
// of the torque eX qx + eY qy + eZ qz of the whole load (the load's
// shear-centre distances): the foundation, acting on the axis, takes none. ComputeBeamAxes3D must have
// been called for the beam. False when the foundation element cannot be
// formed (reported there); nothing is added then.
bool AddFoundationEndLoads3D(const Job& job, Results& r, UserInterface& ui, std::int32_t beam,
                             std::int32_t entry, const TLinearLoad3D& q, bool torsion,
                             const std::array<double, 3>& distances);

// The factor U that turns area x density x gravity into a load per unit
// length in the job's units (the 2D factors, density in lb/in3 in every
// imperial system); 0 for a unit number outside the table.
double SelfWeightUnitFactor3D(const TUnitSystem& units);

// The self weight of every beam, in base case 1.
void AddSelfWeight3D(const Job& job, Results& r, UserInterface& ui);

}  // namespace quorv
