// The stiffness of one 2D beam in global axes, and its place in the band.
//
// The beam's natural deformations (elongation and the end rotations against
// the chord) carry a 3 x 3 natural stiffness S; K = T^T S T with T of the
// beam's end directions, so that roll-supported ends work in their roll
// axes. Prismatic beams take end springs, hinges and shear deformation in
// their flexibilities, tapered rectangular beams their exact flexibilities,
// beams on an elastic foundation the exact Winkler solution, and the
// geometrically non-linear run the geometric stiffness of the last normal
// forces. Rigid eccentric end offsets give Kn = E^T K E.
#pragma once

#include <array>
#include <cstdint>

#include "engine2d/dof_numbering_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

using NaturalStiffness2D = std::array<std::array<double, 3>, 3>;

// A stiffness of this value or more is rigid.
inline constexpr double RigidConnection = 1e28;

// What the element formulas read of one beam. For a tapered beam Vi and Vj
// are the heights at I and J, else the area and the moment of inertia.
struct TElementData2D {
  double E = 0.0;  // the E-modulus divided by the material factor
  double Vi = 0.0;
  double Vj = 0.0;
  double Width = 0.0;
  double ShapeFactor = 0.0;
  double Poisson = 0.0;
  double L = 0.0;
  double kI = 1.1e28, aI = 1.1e28, kJ = 1.1e28, aJ = 1.1e28;
  std::uint8_t HingeCode = 0;  // 1 end I released, 2 end J, 3 both
  // No geometric non-linearity, plastic hinges or plastic springs: hinges
  // then take their exact released form.
  bool LinearRun = true;
  // The tied-node solver's element: a flexural connection above 1e19 is
  // already rigid.
  bool CoupledVariant = false;
  bool RigidFlexural(double k) const {
    return k >= RigidConnection || (CoupledVariant && k > CoupledRigidConnection);
  }
  static constexpr double CoupledRigidConnection = 1e19;
};

// The data of beam `beam` (1-based) of the job, with its length, the
// material factor applied and its hinge code from the beam pass.
TElementData2D ElementData2D(const Job& job, const Results& results, std::int32_t beam,
                             double length);

// The axial factor 1 / (1 + EA/(L aI) + EA/(L aJ)) of connection springs at
// either end, each raised to EA/(10000 L); 1 with both ends rigid.
double AxialSpringFactor2D(const TElementData2D& d);

// S of a prismatic beam (zero when L = 0).
NaturalStiffness2D PrismaticNaturalStiffness2D(const TElementData2D& d);

// Flexibilities of a tapered rectangular beam (height Vi at I, Vj at J,
// width Width, equal heights taken as Vi = 1.001 Vj): F axial, fI, fIJ, fJ
// of the end rotations against the chord.
struct TTaperedFlexibility2D {
  double F = 0.0, fI = 0.0, fIJ = 0.0, fJ = 0.0;
};
TTaperedFlexibility2D TaperedFlexibilities2D(const TElementData2D& d);
// S of a tapered beam with its end springs and shear deformation (zero when L = 0).
NaturalStiffness2D TaperedNaturalStiffness2D(const TElementData2D& d);

// The geometric stiffness of the mean normal force n (tension positive) on
// the natural rotations, condensed for a released end.
void AddGeometricStiffness2D(NaturalStiffness2D& s, double n, double L, std::uint8_t hingeCode);

// Builds the per-beam lookups of a pass over the beams (hinge codes, the
// foundation entries and the distributed loads on foundation beams). Every
// pass that follows a change of the hinge list or the foundation beams
// starts with it; AssembleBeamStiffness2D builds them when they are missing.
void PrepareBeamPass2D(const Job& job, Results& results);

// Forms Kn (and Ke with eccentric connections) of beam `beam` for base case
// `caseIndex` (0-based, for the tension-only switch) into the engine state.
// AssembleMode adds Kn into the band; LoadTermsMode produces the load terms
// of a foundation beam. A foundation element that cannot be formed reports
// code 1 and adds nothing.
void AssembleBeamStiffness2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t beam,
                             std::int32_t caseIndex);

// Adds the upper triangle of `kn` into the full band of the tied-node solver
// (CoupledBand2D), the coupling block in the rows of the smaller position.
void PlaceElementInFullBand2D(Results& results, std::int32_t pI, std::int32_t pJ,
                              const ElementMatrix2D& kn);

// Adds `kn` of a beam whose ends stand at positions pI and pJ into the band
// (upper triangle only; the coupling block in the rows of the smaller
// position). Ends without a position add nothing.
void PlaceElementInBand2D(Results& results, std::int32_t pI, std::int32_t pJ,
                          const ElementMatrix2D& kn);

}  // namespace quorv
