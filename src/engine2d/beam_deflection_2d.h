// The deflection line along a 2D beam: the displacement across the beam
// (DeflectionW, local y) and along it (DiagAux) at the places of the force
// distribution, for the shown base case or combination. It starts from the
// displacements of the two end nodes and adds the curvature M / EI of the
// distribution, integrated from the end where the rotation is known; a beam
// hinged at both ends takes the chord plus the simple-beam closed forms of
// its loads, a geometrically non-linear run and a beam with a temperature
// load the polynomial through the end values, a beam on elastic foundation
// the foundation solution.
#pragma once

#include <cstdint>

#include "engine2d/beam_distribution_2d.h"

namespace quorv {

// Fills DeflectionW and DiagAux of `Beam` (1-based) for the shown case of
// state.Work. The force distribution of the same beam and case was evaluated
// just before (EvaluateBeamCase2D); after a combination LoadCaseIndex and
// ShownFactor are those of its last entry.
void ComputeBeamDisplacements2D(const Job& job, const Results& results, TBeamEvaluation2D& state,
                                std::int32_t Beam);

// The local end displacements (u along, w across the beam) and the node
// rotations of `Beam` for base case `caseIndex` (0-based) alone, with roll
// supports and eccentric arms; what the second-order moment of the force
// distribution needs.
struct TBeamEndDisplacements2D {
  double uI = 0.0, wI = 0.0, phiI = 0.0, uJ = 0.0, wJ = 0.0, phiJ = 0.0;
};
TBeamEndDisplacements2D BeamEndDisplacements2D(const Job& job, const Results& results,
                                               const TBeamEvaluation2D& state, std::int32_t Beam,
                                               std::int32_t caseIndex);

}  // namespace quorv
