// A calculated 2D job whose beams are then evaluated along their length: the
// run as EngineRun2D computes it (load vectors included), the per-beam
// store filled, and one evaluation state.
#pragma once

#include <memory>

#include "engine2d/beam_deflection_2d.h"
#include "engine2d/beam_distribution_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "engine_2d_fixture.h"

namespace quorv {

struct BeamEvaluationRun {
  EngineRun2D run;
  TBeamEvaluation2D s;
  RecordingUserInterface messages;

  explicit BeamEvaluationRun(const Job& j) : run(j) {}

  const Job& job() const { return run.job; }
  const Results& results() const { return run.state.results; }

  bool Calculate() {
    const bool ok = run.RunWithLoads();
    FillBeamResultStore2D(run.job, run.state.results, run.ui);
    return ok;
  }
  // Base case `caseNo` of `beam`, ends from the store, checks skipped.
  void Base(std::int32_t beam, std::int32_t caseNo = 1, bool skipChecks = true) {
    FillBeamResultStore2D(run.job, run.state.results, run.ui);
    s.Work.ShowBaseCases = true;
    s.Work.ShownBaseCase = caseNo;
    EvaluateBeamCase2D(run.job, run.state.results, s, messages, beam, true, skipChecks);
  }
  void Combination(std::int32_t beam, std::int32_t combination, bool skipChecks = true) {
    FillBeamResultStore2D(run.job, run.state.results, run.ui);
    s.Work.ShowBaseCases = false;
    s.Work.ShownCombination = combination;
    EvaluateBeamCase2D(run.job, run.state.results, s, messages, beam, true, skipChecks);
  }
  void Deflection(std::int32_t beam) {
    ComputeBeamDisplacements2D(run.job, run.state.results, s, beam);
  }
  // End value `comp` (N, V, M at I, then at J) of `beam` in base case c (0-based).
  double Store(std::int32_t beam, int comp, std::int32_t c = 0) const {
    return GetResultStore2D(run.job, run.state.results, c, beam - 1, comp);
  }
};

// Beam 1 of `f` tension-only in a job that has them on, of steel (7850)
// under its self weight downwards.
inline void TensionOnlySteelUnderSelfWeight(FrameBuilder2D& f) {
  f.job().BeamProps.PropertyRows[0][PropDensity] = 7850.0;
  f.job().GravityAngle = 270.0;
  f.job().SelfWeight = true;
  f.job().ThreadBeamsOn = true;
  f.job().BeamProps.ThreadBeams[0].IsThread = true;
}

}  // namespace quorv
