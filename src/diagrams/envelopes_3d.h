// The envelopes of one 3D beam over the cases of the envelope window: the
// six stress resultants at every place (in the along-beam state's twelve
// envelope arrays), and the largest maximum stress, the smallest minimum
// stress and the largest and smallest unity check through the check
// driver. The arrays belong to their owner and are sized once; nothing is
// kept from one computation to the next.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "design/point_checks_3d.h"
#include "design/unity_along_beam_3d.h"
#include "diagrams/envelope_window_state.h"
#include "diagrams/envelopes_2d.h"
#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/model_types.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The cases a force page envelopes: with the whole-frame choice on, that
// list (read to its own end; the window's last index stays as it is),
// else the window's list to its last index.
const std::vector<std::int32_t>& ForceEnvelopeCases3D(const EnvelopeWindowState& window,
                                                      bool envelopesChosen,
                                                      const TBereik& wholeFrameCases,
                                                      std::int32_t& count);

// The twelve force envelopes of `Beam` (state.EnvelopeMin/Max..3D) over
// `cases` (count entries; below 1 read case 1, beyond the job's cases
// nothing). Returns the number of cases enveloped.
std::int32_t ComputeForceEnvelopes3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                                     UserInterface& ui, const std::vector<std::int32_t>& cases,
                                     std::int32_t count, bool Combinations, std::int32_t Beam);

// Widens the twelve envelopes with the six distributions, strictly.
void AccumulateForceEnvelopes3D(TBeamEvaluation3D& state);

struct StressEnvelopes3D {
  // The values of the case computed last, per place.
  TKrachtsverdeling MaxStressPerPlace3D, MinStressPerPlace3D, UnityPerPlace3D;
  // The largest maximum and smallest minimum stress, the unity bounds.
  TKrachtsverdeling EnvelopeMaxStress3D, EnvelopeMinStress3D;
  TEnvelopeLine Unity;
  std::int32_t CasesEnveloped = 0;
  TPointChecks3D Checks;
  std::vector<std::int32_t> GoverningCodes;
  std::unique_ptr<UnityAlongBeam3D> Driver = std::make_unique<UnityAlongBeam3D>();
};

// The stress and unity envelopes of `Beam` over the window's own list.
void ComputeStressEnvelopes3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                              UserInterface& ui, const EnvelopeWindowState& window,
                              bool Combinations, std::int32_t Beam, StressEnvelopes3D& env);

// The point checks of the case in the state's distributions.
void ComputeCaseStresses3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                           UserInterface& ui, StressEnvelopes3D& env);

}  // namespace quorv
