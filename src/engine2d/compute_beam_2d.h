// One beam of a calculated 2D frame evaluated for a plot or a check: the
// normal force, shear force and moment at 201 places (200 intervals) for a
// base load case or a combination, in an evaluation state the caller owns.
//
// It needs no window: the plastic-hinge search and the design option call
// it on evaluation states of their own; the per-beam plot draws its page
// from the same evaluation (beamplot2d/compute_beam_2d.h).
#pragma once

#include <cstdint>

#include "engine2d/beam_distribution_2d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Beam is 1-based, CaseIndex 0-based (base case or combination number - 1;
// a negative index is base case 1). Draw: the end forces at J come from the
// stored results; without Draw the three given forces are used.
// Sets the shown case of state.Work (ShowBaseCases, ShownBaseCase =
// ShownCombination = CaseIndex + 1, CurBeam), Plot3DValue 200,
// OutputSectionCount 10 and DivisionCount 200; after a combination the
// state's LoadCaseIndex and ShownFactor are those of its last entry.
void ComputeBeam2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   UserInterface& messages, std::int32_t Beam, std::int32_t CaseIndex,
                   bool IsBaseCase, bool Draw, double GivenEndN, double GivenEndV,
                   double GivenEndM);

}  // namespace quorv
