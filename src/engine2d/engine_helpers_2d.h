// Small helpers that several of the 2D engine's files use alike: one
// definition each, so that files compiled together in one batch do not
// define them twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"

namespace quorv {

// A support component at or above this value is free.
inline constexpr double FreeComponentBound = 9e27;

// Whether the solvers write their steps to the progress window.
inline bool LogOn(const ProgramState& state) {
  return state.LogToProgressWindow;
}

// The progress line of a solver stage at step `value`.
inline std::string Progress(const std::string& stage, std::int64_t value) {
  return Text(2437) + stage + std::to_string(value);
}

// Whether node `node` (1-based) stands on a roll support.
inline bool IsRollSupport(const Job& job, std::int32_t node) {
  return node >= 1 && static_cast<std::size_t>(node - 1) < job.NodeRollSupport.size() &&
         job.NodeRollSupport[static_cast<std::size_t>(node - 1)];
}

// Whether tension-only beam `beam` (1-based) is switched off in base case
// `caseIndex` (0-based); false for a beam or case the job does not hold.
inline bool SwitchedOff(const Job& job, std::int32_t beam, std::int32_t caseIndex) {
  const auto& t = job.BeamProps.ThreadBeams;
  if (beam < 1 || PlainIndex(beam - 1) >= t.size() || caseIndex < 0) return false;
  const auto& off = t[PlainIndex(beam - 1)].SwitchedOffInCase;
  return PlainIndex(caseIndex) < off.size() && off[PlainIndex(caseIndex)];
}

}  // namespace quorv
