#include "design/beam_distributions_2d.h"

#include <algorithm>

#include "engine2d/beam_deflection_2d.h"
#include "engine2d/beam_result_store_2d.h"

namespace quorv {

namespace {

void ZeroLines(TBeamEvaluation2D& s) {
  ClearDistributionArrays2D(s);
  s.MinDistributionN = s.MaxDistributionN = 0.0;
  s.MinDistributionV = s.MaxDistributionV = 0.0;
  s.MinDistributionM = s.MaxDistributionM = 0.0;
}

}  // namespace

void BeamDistributionsForCase2D(const Job& job, Results& results, TBeamEvaluation2D& s,
                                UserInterface& messages, std::int32_t beam, bool displacements) {
  FillBeamResultStore2D(job, results, messages);
  WorkValues& w = s.Work;
  const bool validCombination = w.ShownCombination >= 1 && w.ShownCombination <= job.CombinationCount;
  if (beam < 1 || beam > job.BeamCount || (!w.ShowBaseCases && !validCombination)) {
    w.CurBeam = beam;
    ZeroLines(s);
    return;
  }
  // An entry below 1 reads base case 1; the combination shown stays the
  // same, since the kmod of the timber checks is read from it afterwards.
  const std::int32_t combination = w.ShownCombination;
  EvaluateBeamCase2D(job, results, s, messages, beam, true, true);
  w.ShownCombination = combination;
  if (displacements) ComputeBeamDisplacements2D(job, results, s, beam);
}

bool IsNotOnFoundation2D(const Job& job, std::int32_t beam) {
  if (!job.SpringBeamsPresent || job.SpringBeamCount < 1) return true;
  const auto& beams = job.SpringBeams.Beams;
  const auto count = std::min(beams.size(), static_cast<std::size_t>(job.SpringBeamCount));
  return std::find(beams.begin(), beams.begin() + static_cast<std::ptrdiff_t>(count), beam) ==
         beams.begin() + static_cast<std::ptrdiff_t>(count);
}

}  // namespace quorv
