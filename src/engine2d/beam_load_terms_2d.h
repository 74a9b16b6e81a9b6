// The equivalent end loads of one beam load in the beam's local axes: the
// forces and moments the loaded beam puts on its two end nodes while both
// are held. Local x runs from I to J, y is x turned by +90 degrees, moments
// are counter-clockwise; a transverse load in +y on a beam with rigid ends
// gives VI, VJ, MI > 0 and MJ < 0.
//
// Rigid ends take the fixed-end values of the load, hinges the carry-over
// rules on top of them (both those of the shear-flexible beam where the
// beam's element takes shear deformation), and elastic connections the
// solution of the beam held through rotational springs at its ends and
// axial springs in series with it (bending and axial deformation, no shear
// deformation; a tapered beam takes its element's shear flexibility unless
// a connection is elastic). Loads spread along an elastically connected or
// tapered beam are summed from 100 partial resultants, each solved as a
// point load between the springs.
// Which treatment a kind of load gets on which beam is part of the
// behaviour of the program and kept per routine below.
//
// Every routine takes the beam's element data (E already divided by the
// material factor; area and inertia of a prismatic beam, heights at I and J
// and width of a tapered one; the connection stiffnesses and hinge code),
// works in the distances of the loads from the (offset) end I, and adds
// nothing on a beam of zero length.
#pragma once

#include <cstdint>

#include "engine2d/beam_stiffness_2d.h"

namespace quorv {

struct TEndLoads2D {
  double NI = 0.0, VI = 0.0, MI = 0.0, NJ = 0.0, VJ = 0.0, MJ = 0.0;
  TEndLoads2D& operator+=(const TEndLoads2D& o) {
    NI += o.NI, VI += o.VI, MI += o.MI, NJ += o.NJ, VJ += o.VJ, MJ += o.MJ;
    return *this;
  }
};

// A flexural connection stiffness in (0, ElasticConnectionLimit) is an
// elastic connection for the distributed-type and moment loads on prismatic
// beams; from there up to RigidConnection it counts as rigid for them and
// as a very stiff spring everywhere else.
inline constexpr double ElasticConnectionLimit = 1e20;

// How the minimum stiffness bounds a connection stiffness: Raised replaces
// any value below it, Zero only an exact 0 (a hinge then enters as a very
// weak spring).
enum class MinimumStiffnessRule2D { Raised, Zero };

// ---- Rigid ends -------------------------------------------------------------

// A point load at a with axial part pa and transverse part pt.
TEndLoads2D RigidPointLoad2D(double L, double a, double pa, double pt);
// A line load varying linearly from q1 at x1 to q2 at x2, its axial parts
// q along and transverse parts q across: the exact integrals of the load
// times the beam's shape functions.
TEndLoads2D RigidLinearLoad2D(double L, double x1, double x2, double q1, double q2, double along,
                              double across);
// A moment m (counter-clockwise) at a.
TEndLoads2D RigidMomentLoad2D(double L, double a, double m);
// A mean temperature rise t and gradient g with the expansion coefficient
// alphaT (per degree) on a beam of axial stiffness ea and bending
// stiffness ei.
TEndLoads2D RigidTemperatureLoad2D(double ea, double ei, double alphaT, double t, double g);

// The carry-over rules of a released end (code 1 I, 2 J, 3 both); the
// axial shares stay.
void ApplyHingeRules2D(TEndLoads2D& loads, std::uint8_t hingeCode, double L);

// ---- Prismatic beams ------------------------------------------------------------

// Springs (raised) when an axial resp. flexural stiffness is below
// RigidConnection; after the spring solution the hinge rules replace the
// result (axial shares reset to the rigid ones) for code 1 when J is rigid,
// code 2 when I is rigid, code 3 always.
TEndLoads2D PointLoadPrismatic2D(const TElementData2D& d, double a, double pa, double pt);
// Axial springs (raised) when an axial stiffness is below RigidConnection;
// bending springs (zero) when a flexural one is, with the hinge
// replacement of point loads for the bending part.
TEndLoads2D TemperatureLoadPrismatic2D(const TElementData2D& d, double t, double g, double alphaT);
// The 100-segment summation when a flexural stiffness lies in
// (0, ElasticConnectionLimit), else rigid with hinge rules. Serves the
// distributed load and the self weight (0..L), the block load (a1..a2) and
// each segment of an arbitrary load.
TEndLoads2D LinearLoadPrismatic2D(const TElementData2D& d, double x1, double x2, double q1,
                                  double q2, double along, double across);
// Apex size p at a, zero at both ends: as the linear load, over 0..a and
// a..L; a piece of zero length carries nothing.
TEndLoads2D TriangularLoadPrismatic2D(const TElementData2D& d, double a, double p, double along,
                                      double across);
// Springs (raised) when a flexural stiffness lies in (0, ElasticConnectionLimit),
// else rigid with hinge rules.
TEndLoads2D MomentLoadPrismatic2D(const TElementData2D& d, double a, double m);
// One partial resultant of a summation: bending springs (zero), axial
// springs (raised), no hinge rules.
TEndLoads2D SpringPointLoadPrismatic2D(const TElementData2D& d, double a, double pa, double pt);

// ---- Tapered rectangular beams ---------------------------------------------------
//
// Height linear from hI to hJ (hI taken as 1.001 hJ when equal), width w:
// I(x) = w h(x)^3 / 12 and A(x) = w h(x). Point, moment and temperature
// loads are solved exactly by the flexibility method; the loads spread
// along the beam are always summed. No hinge rules: a hinge enters through
// the minimum stiffness.

// Bending springs (zero), axial springs (raised).
TEndLoads2D PointLoadTapered2D(const TElementData2D& d, double a, double pa, double pt);
// Axial and bending springs (raised).
TEndLoads2D TemperatureLoadTapered2D(const TElementData2D& d, double t, double g, double alphaT);
TEndLoads2D LinearLoadTapered2D(const TElementData2D& d, double x1, double x2, double q1, double q2,
                                double along, double across);
TEndLoads2D TriangularLoadTapered2D(const TElementData2D& d, double a, double p, double along,
                                    double across);
// Springs (raised).
TEndLoads2D MomentLoadTapered2D(const TElementData2D& d, double a, double m);
// One partial resultant: bending springs (zero), axial springs (raised).
TEndLoads2D SpringPointLoadTapered2D(const TElementData2D& d, double a, double pa, double pt);

// ---- The summation ------------------------------------------------------------------

// The linear load q1 at x1 to q2 at x2 cut into 100 equal segments; each
// segment's resultant (its length times the mean of its end values) acts at
// its centre through the partial-resultant routine of the beam's shape.
TEndLoads2D SegmentSummation2D(const TElementData2D& d, bool prismatic, double x1, double x2,
                               double q1, double q2, double along, double across);

}  // namespace quorv
