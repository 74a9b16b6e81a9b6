/*
 * Evaluates one beam and then draws its page from the state that evaluation filled, so the order
 * of the two steps matters.
 */
#include "beamplot2d/compute_beam_2d.h"

#include "beamplot2d/beam_page_2d.h"

namespace quorv {

void ComputeBeam2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   UserInterface& messages, std::int32_t Beam, std::int32_t CaseIndex,
                   bool IsBaseCase, bool Draw, double GivenEndN, double GivenEndV,
                   double GivenEndM, BeamPlotPage2D* page) {
  // Without the page argument this picks the engine's overload, not this function again.
  ComputeBeam2D(job, results, state, messages, Beam, CaseIndex, IsBaseCase, Draw, GivenEndN,
                GivenEndV, GivenEndM);
  if (Draw && page != nullptr) DrawBeamPlot2D(*page, job, results, state);
}

}  // namespace quorv
