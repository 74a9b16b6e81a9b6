// The check pages of one 2D beam on the per-beam page: the stresses at the
// upper and the lower fibre (ABOVE and UNDER panels), the required
// reinforcement of a concrete beam, and the unity check along the beam.
//
// Each runs the point checks of its beam place by place through the
// evaluation state's check interface (state.Checks; none: every check is
// "not available"), on the distributions the evaluation left. A check that
// is not available gives text 9024 in the panel that needs it instead of a
// diagram. The checks' marks and ratios go into the page's working arrays,
// never into the job.
#pragma once

#include "beamplot2d/beam_page_2d.h"

namespace quorv {

// Tab 1 of a beam that is neither switched off nor a concrete beam.
// Stresses are in N/mm2 (metric jobs) or lb/in2 (imperial ones), as the
// elastic point checks give them, in every check mode.
void DrawStressPage2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                      TBeamEvaluation2D& state);

// Tab 1 of a concrete beam: the reinforcement in mm2 on the shifted moment
// lines and the cut-off shear line.
void DrawReinforcementPage2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                             TBeamEvaluation2D& state);

// The unity-check page: the elastic and timber checks (and concrete beams)
// on tab 2, the Eurocode 3 check on whatever tab asks for it.
void DrawUnityCheckPage2D(BeamPlotPage2D& page, const Job& job, const Results& results,
                          TBeamEvaluation2D& state);

// The reinforcement diagrams of the page, in the lower-left (ABOVE) and the
// lower-right (UNDER) panel, with the maximum and the minimum or the advice
// to apply practical reinforcement; the caller measures the outline first.
void DrawReinforcementAboveDiagram2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                     const DiagramOutline& outline, int n, bool baseLine,
                                     bool detailed, double minimumReinforcement);
void DrawReinforcementUnderDiagram2D(BeamPlotPage2D& page, const Job& job, std::int32_t beam,
                                     const DiagramOutline& outline, int n, bool baseLine,
                                     bool detailed, double minimumReinforcement);

// " (235.000 / -235.000)" after "Maximum/minimum": the beam's allowable
// stresses, empty when both are 0 or the timber check is on.
std::string AllowableStressesText2D(const Job& job, std::int32_t beam, bool scientific);

}  // namespace quorv
