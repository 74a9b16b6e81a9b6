// The distributions the 2D member checks stand on: N, V and M of one beam
// for the shown base case or combination, with their extremes and, when
// asked, the deflection line; and whether a beam lies on an elastic
// foundation (the buckling checks skip such beams). The end coordinates of
// a beam are BeamEndCoordinates2D's (runcontrol/input_check.h), the clear
// of the lines ClearDistributionArrays2D's (engine2d/beam_distribution_2d.h).
#pragma once

#include <cstdint>

#include "engine2d/beam_distribution_2d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Fills the three lines of `beam` (1-based) at places 0..DivisionCount, the
// check pass skipped: base case ShownBaseCase (ShownFactor 1; 0 or below
// reads case 1 and sets ShownBaseCase to 1) when ShowBaseCases, else the
// factored sum of the base cases of ShownCombination, LoadCaseIndex and
// ShownFactor left at its last entry's. A combination outside
// 1..CombinationCount, or a beam outside 1..BeamCount, gives lines and
// extremes of 0. With `displacements` the deflection line follows.
void BeamDistributionsForCase2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                                UserInterface& messages, std::int32_t beam, bool displacements);

// False when the foundation beams are present and `beam` is one of the
// first SpringBeamCount of them.
bool IsNotOnFoundation2D(const Job& job, std::int32_t beam);

}  // namespace quorv
