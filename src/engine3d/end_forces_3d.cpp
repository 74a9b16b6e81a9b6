#include "engine3d/end_forces_3d.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

using EndForceGetter = double (*)(const Job&, const Results&, std::int64_t, std::int64_t,
                                  std::int64_t);
using EndForceSetter = void (*)(const Job&, Results&, std::int64_t, std::int64_t, std::int64_t,
                                double);
using NodeSetter = void (*)(const Job&, Results&, std::int64_t, std::int64_t, double);

// end forces := K u - equivalent loads, for one set (plain or eccentric).
void EndForcesOfSet(const Job& job, Results& r, std::int64_t slot, std::int32_t beam,
                    const ElementMatrix3D& K, const std::array<std::int64_t, 12>& rows,
                    EndForceGetter get, EndForceSetter set, NodeSetter scratch) {
  const std::int64_t beamIndex = beam - 1;
  // The end displacements once, not once per row: the same products in
  // the same order.
  std::array<double, 12> u{};
  for (int col = 0; col < 12; ++col)
    if (rows[col] >= 0) u[col] = GetNodeDisplacement3D(job, r, slot, rows[col]);
  for (int row = 0; row < 12; ++row) {
    double v = -get(job, r, slot, beamIndex, row);
    for (int col = 0; col < 12; ++col)
      if (rows[col] >= 0) v += K[row][col] * u[col];
    if (rows[row] >= 0) scratch(job, r, slot, rows[row], v);
    set(job, r, slot, beamIndex, row, v);
  }
}

void AppendFrom(const Job& job, Results& r, UserInterface& ui, EndForceGetter get) {
  TEngineState3D& s = r.Engine3D;
  const std::int64_t slot = s.LoadCaseIndex;
  if (slot < 0 || slot >= job.BaseCaseCount) return;
  for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
    ComputeBeamAxes3D(job, s, beam);
    const Rotation3D R = BeamRotation3D(s);
    for (int end = 0; end < 2; ++end)
      for (int triple = 0; triple < 2; ++triple) {
        const int base = 6 * end + 3 * triple;
        double g[3];
        for (int i = 0; i < 3; ++i) g[i] = get(job, r, slot, beam - 1, base + i);
        for (int k = 0; k < 3; ++k) {
          EnsureEndForceStoreCapacity3D(r, ui);
          SetSystemValue(r, s.EndForceCount3D, R[0][k] * g[0] + R[1][k] * g[1] + R[2][k] * g[2]);
          ++s.EndForceCount3D;
        }
      }
  }
  BumpEndForceStoreVersion3D(r);
}

}  // namespace

void BackSubstitute3D(const Job& job, Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  const std::int64_t slot = s.LoadCaseIndex;
  ui.AppendLog(Text(3563) + std::to_string(slot + 1));
  s.AssemblyMode3D = false;
  for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
    if (!AssembleBeamStiffness3D(job, r, ui, beam)) continue;
    std::array<std::int64_t, 12> rows{};
    for (int k = 0; k < 6; ++k) {
      rows[k] = s.BeamPosI3D >= 1 ? 6 * std::int64_t{s.BeamPosI3D - 1} + k : -1;
      rows[6 + k] = s.BeamPosJ3D >= 1 ? 6 * std::int64_t{s.BeamPosJ3D - 1} + k : -1;
    }
    EndForcesOfSet(job, r, slot, beam, s.ElementStiffness3D, rows, GetBeamEndForce3D,
                   SetBeamEndForce3D, SetNodeVector3D);
    if (job.EccentricConnections3D)
      EndForcesOfSet(job, r, slot, beam, s.EccentricEndForceMatrix3D, rows, GetBeamEndForceEcc3D,
                     SetBeamEndForceEcc3D, SetNodeVectorEcc3D);
  }
}

void AppendLocalEndForces3D(const Job& job, Results& r, UserInterface& ui) {
  AppendFrom(job, r, ui, job.EccentricConnections3D ? GetBeamEndForceEcc3D : GetBeamEndForce3D);
}

void AppendLocalEndForcesPlain3D(const Job& job, Results& r, UserInterface& ui) {
  AppendFrom(job, r, ui, GetBeamEndForce3D);
}

void FormCombination3D(const Job& job, Results& r, std::int32_t combination) {
  const std::int64_t S = job.BaseCaseCount;
  const std::int64_t forces = 12 * std::int64_t{job.BeamCount};
  const std::int64_t dofs = 6 * std::int64_t{job.NodeCount};
  const auto ii = static_cast<std::size_t>(combination);
  for (std::int64_t v = 0; v < forces; ++v) SetBeamEndForce3D(job, r, S, v / 12, v % 12, 0.0);
  for (std::int64_t d = 0; d < dofs; ++d) SetNodeDisplacement3D(job, r, S, d, 0.0);
  if (combination < 0 || ii >= job.CombinationSizes.size() || ii >= job.CombinationCases.size() ||
      ii >= job.CombinationFactors.size())
    return;
  const auto& cases = job.CombinationCases[ii];
  const auto& factors = job.CombinationFactors[ii];
  const std::size_t size =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(job.CombinationSizes[ii], 0)),
                            std::min(cases.size(), factors.size()));
  for (std::size_t k = 0; k < size; ++k) {
    const std::int64_t n = cases[k];
    // A case number outside the base cases would read another slot.
    if (n < 1 || n > job.BaseCaseCount) continue;
    const double f = factors[k];
    for (std::int64_t v = 0; v < forces; ++v)
      SetBeamEndForce3D(job, r, S, v / 12, v % 12,
                        GetBeamEndForce3D(job, r, S, v / 12, v % 12) +
                            f * GetBeamEndForce3D(job, r, n - 1, v / 12, v % 12));
    for (std::int64_t d = 0; d < dofs; ++d)
      SetNodeDisplacement3D(
          job, r, S, d,
          GetNodeDisplacement3D(job, r, S, d) + f * GetNodeDisplacement3D(job, r, n - 1, d));
  }
}

void CombineLoadCases3D(const Job& job, Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  s.EndForceCount3D = 0;
  BumpEndForceStoreVersion3D(r);
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    s.LoadCaseIndex = c;
    BackSubstitute3D(job, r, ui);
    AppendLocalEndForces3D(job, r, ui);
  }
  for (std::int32_t i = 0; i < job.CombinationCount; ++i) FormCombination3D(job, r, i);
  s.LoadCaseIndex = job.BaseCaseCount;
}

void StoreEndForcesOnly3D(const Job& job, Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  s.EndForceCount3D = 0;
  BumpEndForceStoreVersion3D(r);
  s.LoadCaseIndex = 0;
  BackSubstitute3D(job, r, ui);
  AppendLocalEndForcesPlain3D(job, r, ui);
}

void StoreEndForcesOfEveryCase3D(const Job& job, Results& r, UserInterface& ui) {
  TEngineState3D& s = r.Engine3D;
  s.EndForceCount3D = 0;
  BumpEndForceStoreVersion3D(r);
  // BackSubstitute3D case by case, with each beam's matrices formed once
  // for every case.
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) ui.AppendLog(Text(3563) + std::to_string(c + 1));
  s.AssemblyMode3D = false;
  for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
    if (!AssembleBeamStiffness3D(job, r, ui, beam)) continue;
    std::array<std::int64_t, 12> rows{};
    for (int k = 0; k < 6; ++k) {
      rows[k] = s.BeamPosI3D >= 1 ? 6 * std::int64_t{s.BeamPosI3D - 1} + k : -1;
      rows[6 + k] = s.BeamPosJ3D >= 1 ? 6 * std::int64_t{s.BeamPosJ3D - 1} + k : -1;
    }
    for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
      EndForcesOfSet(job, r, c, beam, s.ElementStiffness3D, rows, GetBeamEndForce3D,
                     SetBeamEndForce3D, SetNodeVector3D);
      if (job.EccentricConnections3D)
        EndForcesOfSet(job, r, c, beam, s.EccentricEndForceMatrix3D, rows, GetBeamEndForceEcc3D,
                       SetBeamEndForceEcc3D, SetNodeVectorEcc3D);
    }
  }
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    s.LoadCaseIndex = c;
    AppendLocalEndForcesPlain3D(job, r, ui);
  }
}

}  // namespace quorv
