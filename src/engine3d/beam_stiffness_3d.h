// The stiffness of one 3D beam in global axes, and its place in the band.
//
// A prismatic space-frame beam carries its elongation, the end rotations
// against the chord in its two bending planes and its twist on a natural
// stiffness: EA/L, (EI/L) [kII kIJ; kIJ kJJ] per plane (plane z: bending
// about local z with Iz, deflection in local y; plane y: about local y with
// Iy) and tf G Itw / L. Hinge codes release rotations about local axes
// ("1" x, "2" y, "3" z, "4" x y, "5" x z, "6" y z, "7" x y z; anything else
// is rigid), shear deformation enters the plane flexibilities, and warping
// restraint raises the torsion constant to Itw = c It. A beam on elastic
// foundation takes the exact Winkler stiffness of both planes instead, with
// its releases condensed out. Rigid eccentric ends give A^T K A.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The end moments of a plane: at I (EI/L)(kII rI + kIJ rJ), at J (EI/L)(kIJ
// rI + kJJ rJ), rI and rJ the end rotations against the chord.
struct TBendingCoefficients3D {
  double kII = 4.0;
  double kIJ = 2.0;
  double kJJ = 4.0;
};

bool IsReleaseCode3D(char code);
bool ReleasesTorsion3D(char code);  // "1", "4", "5", "7"
bool ReleasesPlaneY3D(char code);   // about local y: "2", "4", "6", "7"
bool ReleasesPlaneZ3D(char code);   // about local z: "3", "5", "6", "7"

// 'B' both codes release, 'L' only the I code, 'R' only the J code, ' ' neither.
char BeamEndState3D(const TBeamHingeCodes3D& codes);

// The coefficients of one plane with its end releases. Without shear
// deformation (shear false) a release is exact; with it, p = ks E I / (L^2 G
// A) enters the flexibilities and a released end gets 100000 added to its
// flexibility, a rotational spring of E I / (100000 L).
TBendingCoefficients3D PlaneCoefficients3D(bool releasedI, bool releasedJ, bool shear, double p);

// The shear parameters p of the two bending planes of `beam` (length L) as
// its element takes them: 0 for a plane without shear deformation (the
// job's option off, or a shape factor that is not positive).
struct TShearParameters3D {
  double PlaneZ = 0.0;  // bending about local z, loads along local y
  double PlaneY = 0.0;  // bending about local y, loads along local z
};
TShearParameters3D ShearParameters3D(const Job& job, std::int32_t beam, double L);

// The factor c of the warping-restrained torsion constant for mu = L sqrt(G
// It / (E Iw)) and warping code `code` ("B" both ends, "L"/"R" one end, in
// either case; anything else 1). Never below 1.
double WarpingFactor3D(double mu, char code);

// The per-beam lookup of a pass over the beams: each beam's last entry
// among the foundation beams. The driver builds it once per run, before
// the first beam; AssembleBeamStiffness3D builds it when it is missing.
void PrepareBeamPass3D(const Job& job, TEngineState3D& s);

// The local 12 x 12 stiffness of beam `beam` on elastic foundation entry
// `entry` (0-based) into FoundationStiffness3D, releases of `endState`
// condensed out. ComputeBeamAxes3D must have been called for the beam. A
// failure is reported (3546 with "1", or "5", "7", "6" for a torsion
// freedom without stiffness in state B, L, R): false.
bool BeamOnFoundationStiffness3D(const Job& job, Results& r, UserInterface& ui, std::int32_t beam,
                                 std::int32_t entry, char endState);

// ElementStiffness3D of beam `beam` (1-based) in global axes, referred to
// its nodes, and with eccentric connections EccentricEndForceMatrix3D; in
// assembly mode it is added to the band (upper triangle). False when the
// beam cannot be formed: a foundation failure (reported, Err set, the
// beam left out of the band) or a beam of length 0 (error 1455 + beam +
// 1456, Err set).
bool AssembleBeamStiffness3D(const Job& job, Results& r, UserInterface& ui, std::int32_t beam);

}  // namespace quorv
