// The deformed shape of one 3D beam for the case shown: the displacement
// along local x, y and z at the DivisionCount + 1 places and the rotations
// of both ends in global axes.
//
// The end values come from the node displacements of the calculation (the
// eccentric arms moved along, turned into local axes); the axial line is
// straight between them; a bending line is the double integral of M / (E I)
// started from the end whose rotation is held, or, for a plane released at
// both ends, the chord plus the simply supported closed forms of every load
// of the case. A beam with a temperature gradient gets the polynomial
// through its end values and end slopes instead of the integral.
//
// The routines read the distributions of the case shown (DistributionMy,
// DistributionMz, DiagTable) that ComputeCaseOrCombination3D left in the
// state, and the geometry of GetBeamGeometry3D for the state's CurBeam.
#pragma once

#include <array>
#include <cstdint>

#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/results.h"

namespace quorv {

struct TBeamDisplacementLines3D {
  TKrachtsverdeling DiagAux;              // along local x
  TKrachtsverdeling DisplacementLineY3D;  // along local y
  TKrachtsverdeling DisplacementLineZ3D;  // along local z
  // RX, RY, RZ at node I, then at node J, in global axes (radians), the
  // factored sum for a combination.
  std::array<double, 6> EndRotations{};
};

// The shown case as the lines read it, and as they leave it: the base
// case index (0-based), its factor and the combination number.
struct TDisplacementCase3D {
  std::int32_t LoadCaseIndex = 0;
  double ShownFactor = 1.0;
  std::int32_t ShownCombination = 1;
};

// The lines of the state's CurBeam for the case shown; `shown` holds the
// state's case on entry and the last member of a combination (or factor 1
// for a base case) on return. False, with nothing written, when
// DivisionCount is below 1 or CurBeam is not a beam of the job.
bool BeamDisplacementLines3D(const Job& job, const Results& results,
                             const TBeamEvaluation3D& state, TDisplacementCase3D& shown,
                             TBeamDisplacementLines3D& lines);

// The same on the state itself: DiagramStep := L / DivisionCount, and
// LoadCaseIndex, ShownFactor and ShownCombination as the lines leave them.
bool ComputeBeamDisplacements3D(const Job& job, const Results& results,
                                TBeamEvaluation3D& state, TBeamDisplacementLines3D& lines);

// The line of a plane released at both ends: local z (bending about y,
// E'Iy) into DisplacementLineZ3D, local y (about z, E'Iz) into
// DisplacementLineY3D, from the end values WI, WJ of that line; for a beam
// on an elastic foundation the foundation deflection of DiagTable.
void HingedBeamDeflectionZ3D(const Job& job, const TBeamEvaluation3D& state, double WI,
                             double WJ, TBeamDisplacementLines3D& lines);
void HingedBeamDeflectionY3D(const Job& job, const TBeamEvaluation3D& state, double VI,
                             double VJ, TBeamDisplacementLines3D& lines);

}  // namespace quorv
