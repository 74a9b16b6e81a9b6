// One beam of a calculated 2D frame evaluated for a plot or a check: the
// normal force, shear force and moment at 201 places (200 intervals) for a
// base load case or a combination, in an evaluation state the caller owns,
// and, when a page is handed in, the per-beam page drawn from them.
//
// It needs no window: the plastic-hinge search and the design option call
// it on evaluation states of their own and get nothing drawn. This header
// leans on the model and the 2D engine only.
#pragma once

#include <cstdint>

#include "engine2d/beam_distribution_2d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

struct BeamPlotPage2D;

// Beam is 1-based, CaseIndex 0-based (base case or combination number - 1;
// a negative index is base case 1). Draw: the end forces at J come from the
// stored results and the page is drawn afterwards when `page` is given;
// without Draw the three given forces are used and nothing is drawn.
// Sets the shown case of state.Work (ShowBaseCases, ShownBaseCase =
// ShownCombination = CaseIndex + 1, CurBeam), Plot3DValue 200,
// OutputSectionCount 10 and DivisionCount 200; after a combination the
// state's LoadCaseIndex and ShownFactor are those of its last entry.
void ComputeBeam2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   UserInterface& messages, std::int32_t Beam, std::int32_t CaseIndex,
                   bool IsBaseCase, bool Draw, double GivenEndN, double GivenEndV,
                   double GivenEndM, BeamPlotPage2D* page = nullptr);

}  // namespace quorv
