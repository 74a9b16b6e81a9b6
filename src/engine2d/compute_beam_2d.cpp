/*
 * Evaluates one beam for one load case by filling an evaluation state and handing it to
 * EvaluateBeamCase2D; the shown case, the beam, the given end forces and the division counts must
 * all stand in the state before that call.
 */
#include "engine2d/compute_beam_2d.h"

#include "engine2d/beam_result_store_2d.h"
#include "model/number_format.h"

namespace quorv {

void ComputeBeam2D(const Job& job, Results& results, TBeamEvaluation2D& state,
                   UserInterface& messages, std::int32_t Beam, std::int32_t CaseIndex,
                   bool IsBaseCase, bool Draw, double GivenEndN, double GivenEndV,
                   double GivenEndM) {
  state.GivenEndN = GivenEndN;
  state.GivenEndV = GivenEndV;
  state.GivenEndM = GivenEndM;
  WorkValues& w = state.Work;
  w.ShowBaseCases = IsBaseCase;
  FillBeamResultStore2D(job, results, messages);
  state.Plot3DValue = 200;
  w.ShownBaseCase = CaseIndex + 1;
  w.ShownCombination = CaseIndex + 1;
  w.CurBeam = Beam;
  // 200 / 10 gives 20 intervals per section, and 20 x 10 brings the division count back to 200.
  state.OutputSectionCount = 10;
  // Every output section falls on a computed place.
  state.DivisionCount =
      static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(state.Plot3DValue) /
                                              state.OutputSectionCount)) *
      state.OutputSectionCount;
  EvaluateBeamCase2D(job, results, state, messages, Beam, Draw, true);
}

}  // namespace quorv
