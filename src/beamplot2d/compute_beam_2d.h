// One beam of a calculated 2D frame evaluated (engine2d/compute_beam_2d.h)
// and, when a page is handed in, the per-beam page drawn from the
// evaluation.
#pragma once

#include <cstdint>

#include "engine2d/compute_beam_2d.h"

namespace quorv {

struct BeamPlotPage2D;

// ComputeBeam2D, then with Draw and a page DrawBeamPlot2D of that page.
void ComputeBeam2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   UserInterface& messages, std::int32_t Beam, std::int32_t CaseIndex,
                   bool IsBaseCase, bool Draw, double GivenEndN, double GivenEndV,
                   double GivenEndM, BeamPlotPage2D* page);

}  // namespace quorv
