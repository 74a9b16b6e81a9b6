/*
 * Decides whether load combinations may be formed in a job with tension-only beams. The cheap test
 * comes first: a thread beam switched off in a base case ends the check. Otherwise the 2D result
 * store is filled and the factored axial forces of each combination are summed per thread beam.
 * Either finding gives the same warning and a false result.
 */
#include "engine2d/thread_beam_check.h"

#include <algorithm>

#include "engine2d/beam_result_store_2d.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// The normal force at node J of the 2D end-force layout.
inline constexpr int AxialForceAtJ = 3;

// An index past the end of ThreadBeams counts as an ordinary beam.
bool IsThreadAtIndex(const Job& job, std::size_t beamIndex) {
  const auto& t = job.BeamProps.ThreadBeams;
  return beamIndex < t.size() && t[beamIndex].IsThread;
}

bool SwitchedOffInSomeCase(const Job& job) {
  const auto& threads = job.BeamProps.ThreadBeams;
  const std::size_t beams = std::min(threads.size(), static_cast<std::size_t>(job.BeamCount));
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c)
    for (std::size_t b = 0; b < beams; ++b) {
      const auto& off = threads[b].SwitchedOffInCase;
      if (threads[b].IsThread && static_cast<std::size_t>(c) < off.size() && off[c]) return true;
    }
  return false;
}

bool SomeCombinationCompresses(const Job& job, const Results& results) {
  for (std::int32_t b = 0; b < job.BeamCount; ++b) {
    if (!IsThreadAtIndex(job, static_cast<std::size_t>(b))) continue;
    for (std::int32_t k = 0; k < job.CombinationCount; ++k) {
      const auto c = static_cast<std::size_t>(k);
      if (c >= job.CombinationCases.size() || c >= job.CombinationFactors.size()) break;
      const auto& cases = job.CombinationCases[c];
      const auto& factors = job.CombinationFactors[c];
      std::size_t size = std::min(cases.size(), factors.size());
      // The stored size can only shorten the sum: 4 cases, 3 factors and size 2 give 2 terms, and
      // a negative size gives none.
      if (c < job.CombinationSizes.size())
        size = std::min(size, static_cast<std::size_t>(std::max(job.CombinationSizes[c], 0)));
      double sum = 0.0;
      for (std::size_t i = 0; i < size; ++i) {
        // Case numbers start at 1, the result store's cases at 0.
        if (cases[i] < 1 || cases[i] > job.BaseCaseCount) continue;
        sum += factors[i] * GetResultStore2D(job, results, cases[i] - 1, b, AxialForceAtJ);
      }
      // Factors 1.2 and 1.5 on forces 10 and -9 give 12 - 13.5 = -1.5, so compression. An empty
      // combination sums to 0 and passes.
      if (sum < 0.0) return true;
    }
  }
  return false;
}

}  // namespace

bool CheckThreadBeamCombinations(const Job& job, Results& results, UserInterface& ui) {
  if (!job.ThreadBeamsOn) return true;
  bool ok = !SwitchedOffInSomeCase(job);
  if (ok) {
    FillBeamResultStore2D(job, results, ui);
    ok = !SomeCombinationCompresses(job, results);
  }
  if (!ok) {
    ui.WarningBeep();
    ui.Show(MessageKind::Warning, 4082, Text(4082));
  }
  return ok;
}

}  // namespace quorv
