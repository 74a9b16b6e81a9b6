// The envelopes of one 2D beam over the cases of the envelope window: at
// every place the largest and the smallest normal force, shear force,
// moment and unity check of the listed base cases or combinations, the
// fibre stresses above and under with the elastic check, and the required
// reinforcement ABOVE and UNDER of a concrete beam given by its heights.
//
// A combination is checked on its summed distributions. The arrays belong
// to the caller's envelope object and are sized once; nothing is kept
// from one computation to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "diagrams/envelope_window_state.h"
#include "engine2d/beam_checks_2d.h"
#include "engine2d/beam_distribution_2d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The largest and the smallest value at every place.
struct TEnvelopeLine {
  TKrachtsverdeling Max, Min;
  // Maxima -1e28, minima +1e28 at places 0 .. places - 1.
  void Start(std::size_t places);
  // Strictly greater or smaller values only: a tie keeps the first case.
  void Widen(const TKrachtsverdeling& values, std::size_t places);
};

// The shear of the case into `line`; where a point load stands at a place
// (the place holding the value of one side of the jump), the value on the
// other side too, so that the extremes are those of both sides.
void WidenShear2D(TEnvelopeLine& line, const TBeamEvaluation2D& state, std::size_t places);

// The kind of 2D beam, as the envelopes treat it.
enum class EnvelopeBeamKind2D {
  Concrete,         // given by heights, reinforcement calculated
  Tapered,          // given by heights
  Prismatic,        // with both section moduli
  WithoutModuli,    // prismatic, a section modulus of 0 or less
};
EnvelopeBeamKind2D EnvelopeBeamKindOf2D(const Job& job, std::int32_t beam);

struct BeamEnvelopes2D {
  // The values of the case computed last, per place.
  TKrachtsverdeling StressAbovePerPlace2D, StressUnderPerPlace2D, UnityPerPlace2D,
      ReinfAbovePerPlace2D, ReinfUnderPerPlace2D;
  TEnvelopeLine N, V, M, Unity, StressAbove, StressUnder, ReinfAbove, ReinfUnder;
  // Which envelopes were started and widened: the stresses with the
  // elastic check, the reinforcement for a concrete beam.
  bool Stresses = false;
  bool Reinforcement = false;
  EnvelopeBeamKind2D Kind = EnvelopeBeamKind2D::Prismatic;
  // The cases that entered the envelopes.
  std::int32_t CasesEnveloped = 0;
  std::vector<TKnikKipMaatgevend> Marks;
};

// The envelopes of `Beam` over the window's list (its kind by
// Combinations), through the point checks `checks`. Entries below 1 read
// case 1; entries beyond the cases of the job, and a beam outside the job,
// compute nothing. The evaluation state holds the last case afterwards.
void ComputeEnvelopes2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                        BeamPointChecks2D& checks, UserInterface& ui,
                        const EnvelopeWindowState& window, bool Combinations, std::int32_t Beam,
                        BeamEnvelopes2D& env);

// The per-place values of the case the state shows, its distributions
// computed (checks skipped, ends from the store) first.
void ComputeCase2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   BeamPointChecks2D& checks, UserInterface& ui, BeamEnvelopes2D& env);

}  // namespace quorv
