#include "engine2d/end_forces_2d.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "model/index_cast.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

bool RunFailed(const TEngineState2D& e) {
  return e.Failed || e.ElementFailed;
}

// r = -(the equivalent end load) + K x for the six rows of one beam, into
// the set and, as the accumulator, into the node vector entry of the row.
void EndForcesOfBeam(const Job& job, std::int32_t caseIndex, std::int32_t beam,
                     const ElementMatrix2D& k, const std::array<std::int64_t, 6>& dofs,
                     const std::array<double, 6>& x, const TMatrixP* kept, TMatrixP& set,
                     TMatrixP& nodeVectors) {
  for (int q = 0; q < 6; ++q) {
    const std::int64_t i = BeamResultIndex(job, caseIndex, beam - 1, q);
    double r = -(kept ? GetMatrixP(*kept, i) : GetMatrixP(set, i));
    for (int t = 0; t < 6; ++t) r += k[q][t] * x[t];
    SetMatrixP(set, i, r);
    if (dofs[q] >= 0) SetMatrixP(nodeVectors, NodeResultIndex(job, caseIndex, dofs[q]), r);
  }
}

// SystemMatrix holds StiffnessMatrixSize + 2 entries; the store's index i
// sits at entry i + 1.
void ReserveEndForceStore(const Job& job, Results& results, std::int64_t lastIndex,
                          UserInterface& ui) {
  TEngineState2D& e = results.Engine2D;
  if (lastIndex <= e.StiffnessMatrixSize &&
      static_cast<std::int64_t>(results.SystemMatrix.size()) >= e.StiffnessMatrixSize + 2)
    return;
  // Once to what every base case needs; further only if a caller appends more.
  const std::int64_t needed = std::max<std::int64_t>(
      static_cast<std::int64_t>(std::max(job.BaseCaseCount, 0)) * std::max(job.BeamCount, 0) * 6,
      lastIndex);
  const std::int64_t size = std::max(needed, e.StiffnessMatrixSize);
  const std::int64_t have = static_cast<std::int64_t>(results.SystemMatrix.size());
  if (have < size + 2) {
    HaltIfOutOfMemory(TooLittleMemoryFor(size + 2 - have), ui);
    try {
      results.SystemMatrix.resize(ClampedIndex(size + 2), 0.0);
    } catch (const std::bad_alloc&) {
      HaltIfOutOfMemory(true, ui);
    }
  }
  e.StiffnessMatrixSize = size;
}

}  // namespace

void ComputeEndForces2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t Case) {
  Results& results = state.results;
  TEngineState2D& e = results.Engine2D;
  if (RunFailed(e) || Case < 0 || ClampedIndex(Case) >= e.Displacements2D.size()) return;
  e.AssembleMode = false;
  const bool eccentric = job.EccentricConnectionsPresent;
  const TMatrixP* kept =
      e.KeptEndLoads.size() == results.BeamEndForces.size() ? &e.KeptEndLoads : nullptr;
  const TMatrixP* keptEccentric =
      eccentric && e.KeptEndLoadsEccentric.size() == results.BeamEndForcesEccentric.size()
          ? &e.KeptEndLoadsEccentric
          : nullptr;
  const std::vector<double>& u = e.Displacements2D[ClampedIndex(Case)];
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    e.LoadTermsMode = false;
    AssembleBeamStiffness2D(job, state, ui, b, Case);
    if (RunFailed(e)) return;
    const TBeamGeometry2D g = GetBeamGeometry2D(job, e.Renumbering.Order, b);
    std::array<std::int64_t, 6> dofs{};
    std::array<double, 6> x{};
    const std::array<std::int32_t, 2> bases{g.PosI, g.PosJ};
    for (int end = 0; end < 2; ++end)
      for (int k = 0; k < 3; ++k) {
        const std::int64_t dof = bases[end] >= 3 ? bases[end] - 3 + k : -1;
        dofs[3 * end + k] = dof;
        x[3 * end + k] = dof >= 0 && ClampedIndex(dof) < u.size() ? u[ClampedIndex(dof)] : 0.0;
      }
    EndForcesOfBeam(job, Case, b, e.Kn, dofs, x, kept, results.BeamEndForces, results.NodeVectors);
    if (eccentric)
      EndForcesOfBeam(job, Case, b, e.Ke, dofs, x, keptEccentric, results.BeamEndForcesEccentric,
                      results.NodeVectorsEccentric);
  }
}

void AppendBeamEndForces2D(const Job& job, ProgramState& state, UserInterface& ui) {
  const std::int32_t c = job.LoadCaseIndex;
  if (c < 0 || c >= job.BaseCaseCount) return;
  Results& results = state.results;
  TEngineState2D& e = results.Engine2D;
  ReserveEndForceStore(job, results, e.EndForceStoreCount + 6 * std::int64_t{job.BeamCount}, ui);
  ++e.EndForceStoreVersion;
  const bool eccentric = job.EccentricConnectionsPresent;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const TBeamGeometry2D g = GetBeamGeometry2D(job, e.Renumbering.Order, b);
    const std::array<double, 2> cosines{g.EndCosI, g.EndCosJ};
    const std::array<double, 2> sines{g.EndSinI, g.EndSinJ};
    for (int end = 0; end < 2; ++end) {
      auto component = [&](int k) {
        return eccentric ? GetBeamResultEcc(job, results, c, b - 1, 3 * end + k)
                         : GetBeamResult(job, results, c, b - 1, 3 * end + k);
      };
      const double fx = component(0), fy = component(1), m = component(2);
      const double n = fx * cosines[end] + fy * sines[end];
      const double v = -fx * sines[end] + fy * cosines[end];
      for (const double value : {n, v, m}) SetSystemValue(results, e.EndForceStoreCount++, value);
    }
  }
}

void FormCombination2D(Job& job, Results& results, std::int32_t combination) {
  const std::int32_t slot = job.BaseCaseCount;
  job.LoadCaseIndex = slot;
  if (slot < 0) return;
  const bool eccentric = job.EccentricConnectionsPresent;
  const std::int64_t components = 6 * std::int64_t{std::max(job.BeamCount, 0)};
  auto& displacements = results.Engine2D.Displacements2D;
  // Every position, the wall nodes' included: frame nodes may stand among them.
  const std::size_t dofs = 3 * ClampedIndex(CalcNodeCount2D(job));
  for (std::int64_t m = 0; m < components; ++m) {
    SetMatrixP(results.BeamEndForces, BeamResultIndex(job, slot, 0, m), 0.0);
    if (eccentric)
      SetMatrixP(results.BeamEndForcesEccentric, BeamResultIndex(job, slot, 0, m), 0.0);
  }
  std::vector<double>* target =
      ClampedIndex(slot) < displacements.size() ? &displacements[ClampedIndex(slot)] : nullptr;
  if (target) std::fill_n(target->begin(), std::min(dofs, target->size()), 0.0);

  const std::size_t j = ClampedIndex(combination - 1);
  if (combination < 1 || j >= job.CombinationSizes.size() || j >= job.CombinationCases.size() ||
      j >= job.CombinationFactors.size())
    return;
  const std::size_t members =
      std::min({ClampedIndex(job.CombinationSizes[j]), job.CombinationCases[j].size(),
                job.CombinationFactors[j].size()});
  for (std::size_t k = 0; k < members; ++k) {
    const std::int32_t n = job.CombinationCases[j][k];
    if (n < 1 || n > job.BaseCaseCount) continue;
    const double f = job.CombinationFactors[j][k];
    const std::size_t from = ClampedIndex(n - 1);
    if (target && from < displacements.size()) {
      const std::vector<double>& source = displacements[from];
      const std::size_t count = std::min({dofs, target->size(), source.size()});
      for (std::size_t i = 0; i < count; ++i) (*target)[i] += source[i] * f;
    }
    for (std::int64_t m = 0; m < components; ++m) {
      const std::int64_t to = BeamResultIndex(job, slot, 0, m);
      const std::int64_t src = BeamResultIndex(job, n - 1, 0, m);
      SetMatrixP(
          results.BeamEndForces, to,
          GetMatrixP(results.BeamEndForces, to) + GetMatrixP(results.BeamEndForces, src) * f);
      if (eccentric)
        SetMatrixP(results.BeamEndForcesEccentric, to,
                   GetMatrixP(results.BeamEndForcesEccentric, to) +
                       GetMatrixP(results.BeamEndForcesEccentric, src) * f);
    }
  }
}

bool CombinationsFormed2D(const Job& job) {
  return !NonLinearRun2D(job) && !job.ThreadBeamsOn;
}

void ComputeResultsSilent2D(Job& job, ProgramState& state, UserInterface& ui) {
  TEngineState2D& e = state.results.Engine2D;
  e.EndForceStoreCount = 0;
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    job.LoadCaseIndex = c;
    ComputeEndForces2D(job, state, ui, c);
    if (RunFailed(e)) return;
    AppendBeamEndForces2D(job, state, ui);
  }
  if (!CombinationsFormed2D(job)) return;
  for (std::int32_t j = 1; j <= job.CombinationCount; ++j) {
    FormCombination2D(job, state.results, j);
    AppendBeamEndForces2D(job, state, ui);
  }
}

}  // namespace quorv
