#include "engine3d/result_store_3d.h"

#include <atomic>

#include <algorithm>
#include <new>

#include "model/result_vectors.h"

namespace quorv {

namespace {

// Gives v exactly `entries` zeroed entries; a shortage releases every 3D
// result array before the program is ended.
void AllocEntries(TMatrixP& v, std::int64_t entries, Results& r, UserInterface& ui) {
  bool tooBig = false;
  AllocMatrixP(v, entries - 1, tooBig);
  if (tooBig) {
    FreeResultArrays3D(r);
    HaltIfOutOfMemory(true, ui);
  }
}

bool AnyNegative(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
  return a < 0 || b < 0 || c < 0;
}

double GetBeam(const Job& job, const TMatrixP& v, std::int64_t slot, std::int64_t beamIndex,
               std::int64_t comp) {
  if (AnyNegative(slot, beamIndex, comp)) return 0.0;
  return GetMatrixP(v, BeamEndForceIndex3D(job, slot, beamIndex, comp));
}

void SetBeam(const Job& job, TMatrixP& v, std::int64_t slot, std::int64_t beamIndex,
             std::int64_t comp, double value) {
  if (AnyNegative(slot, beamIndex, comp)) return;
  SetMatrixP(v, BeamEndForceIndex3D(job, slot, beamIndex, comp), value);
}

double GetNode(const Job& job, const TMatrixP& v, std::int64_t slot, std::int64_t dof) {
  if (AnyNegative(slot, dof)) return 0.0;
  return GetMatrixP(v, NodeVectorIndex3D(job, slot, dof));
}

void SetNode(const Job& job, TMatrixP& v, std::int64_t slot, std::int64_t dof, double value) {
  if (AnyNegative(slot, dof)) return;
  SetMatrixP(v, NodeVectorIndex3D(job, slot, dof), value);
}

}  // namespace

void FreeResultArrays3D(Results& r) {
  FreeMatrixP(r.BeamEndForces);
  FreeMatrixP(r.BeamEndForcesEccentric);
  FreeMatrixP(r.NodeVectors);
  FreeMatrixP(r.NodeVectorsEccentric);
  FreeMatrixP(r.NodeDisplacements3D);
}

std::int64_t BeamEndForceEntries3D(const Job& job, std::int32_t extraCases) {
  return 12 * std::int64_t{job.BeamCount} * (std::int64_t{job.BaseCaseCount} + extraCases + 1) + 26;
}

std::int64_t NodeVectorEntries3D(const Job& job, std::int32_t extraCases) {
  return 6 * (std::int64_t{job.NodeCount} + 1) *
             (std::int64_t{job.BaseCaseCount} + extraCases + 1) +
         2;
}

double GetBeamEndForce3D(const Job& job, const Results& r, std::int64_t slot,
                         std::int64_t beamIndex, std::int64_t comp) {
  return GetBeam(job, r.BeamEndForces, slot, beamIndex, comp);
}
void SetBeamEndForce3D(const Job& job, Results& r, std::int64_t slot, std::int64_t beamIndex,
                       std::int64_t comp, double value) {
  SetBeam(job, r.BeamEndForces, slot, beamIndex, comp, value);
}
double GetBeamEndForceEcc3D(const Job& job, const Results& r, std::int64_t slot,
                            std::int64_t beamIndex, std::int64_t comp) {
  return GetBeam(job, r.BeamEndForcesEccentric, slot, beamIndex, comp);
}
void SetBeamEndForceEcc3D(const Job& job, Results& r, std::int64_t slot, std::int64_t beamIndex,
                          std::int64_t comp, double value) {
  SetBeam(job, r.BeamEndForcesEccentric, slot, beamIndex, comp, value);
}
double GetNodeVector3D(const Job& job, const Results& r, std::int64_t slot, std::int64_t dof) {
  return GetNode(job, r.NodeVectors, slot, dof);
}
void SetNodeVector3D(const Job& job, Results& r, std::int64_t slot, std::int64_t dof,
                     double value) {
  SetNode(job, r.NodeVectors, slot, dof, value);
}
double GetNodeVectorEcc3D(const Job& job, const Results& r, std::int64_t slot, std::int64_t dof) {
  return GetNode(job, r.NodeVectorsEccentric, slot, dof);
}
void SetNodeVectorEcc3D(const Job& job, Results& r, std::int64_t slot, std::int64_t dof,
                        double value) {
  SetNode(job, r.NodeVectorsEccentric, slot, dof, value);
}
double GetNodeDisplacement3D(const Job& job, const Results& r, std::int64_t slot,
                             std::int64_t dof) {
  return GetNode(job, r.NodeDisplacements3D, slot, dof);
}
void SetNodeDisplacement3D(const Job& job, Results& r, std::int64_t slot, std::int64_t dof,
                           double value) {
  SetNode(job, r.NodeDisplacements3D, slot, dof, value);
}

void AllocBeamEndForces3D(const Job& job, Results& r, UserInterface& ui) {
  const std::int64_t n = BeamEndForceEntries3D(job, r.Engine3D.ExtraCases3D);
  AllocEntries(r.BeamEndForces, n, r, ui);
  if (job.EccentricConnections3D) AllocEntries(r.BeamEndForcesEccentric, n, r, ui);
}

void AllocNodeDisplacements3D(const Job& job, Results& r, UserInterface& ui) {
  AllocEntries(r.NodeDisplacements3D, NodeVectorEntries3D(job, r.Engine3D.ExtraCases3D), r, ui);
}

void AllocNodeVectors3D(const Job& job, Results& r, UserInterface& ui) {
  const std::int64_t n = NodeVectorEntries3D(job, r.Engine3D.ExtraCases3D);
  AllocEntries(r.NodeVectors, n, r, ui);
  if (job.EccentricConnections3D) AllocEntries(r.NodeVectorsEccentric, n, r, ui);
}

void PlaceNodalLoads3D(const Job& job, Results& r) {
  const TNodeOrder& order = r.Engine3D.Renumbering.Order;
  const std::int32_t positions =
      std::min<std::int32_t>(job.NodeCount, static_cast<std::int32_t>(order.NodeOrder.size()) - 1);
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    r.Engine3D.LoadCaseIndex = c;
    for (std::int32_t p = 1; p <= job.NodeCount; ++p)
      for (int k = 0; k < 6; ++k) SetNodeVector3D(job, r, c, 6 * (p - 1) + k, 0.0);
    if (static_cast<std::size_t>(c) >= job.NodalLoads.size()) continue;
    const std::vector<double>& loads = job.NodalLoads[static_cast<std::size_t>(c)];
    for (std::int32_t p = 1; p <= positions; ++p) {
      const std::int32_t n = order.NodeOrder[static_cast<std::size_t>(p)];
      if (n < 1) continue;
      for (int k = 0; k < 6; ++k) {
        const auto src = static_cast<std::size_t>(6 * (n - 1) + k);
        if (src < loads.size()) SetNodeVector3D(job, r, c, 6 * (p - 1) + k, loads[src]);
      }
    }
  }
  r.Engine3D.LoadCaseIndex = job.BaseCaseCount - 1;
}

void InitResultArrays3D(const Job& job, Results& r, UserInterface& ui) {
  AllocBeamEndForces3D(job, r, ui);
  AllocNodeDisplacements3D(job, r, ui);
  AllocNodeVectors3D(job, r, ui);
  PlaceNodalLoads3D(job, r);
}

void EnsureEndForceStoreCapacity3D(Results& r, UserInterface& ui) {
  TMatrixP& store = r.SystemMatrix;
  const auto needed = static_cast<std::size_t>(r.Engine3D.EndForceCount3D + 2);
  if (store.size() >= needed) return;
  try {
    if (needed > store.capacity()) store.reserve(std::max(needed, 2 * store.capacity()));
    store.resize(needed, 0.0);
  } catch (const std::bad_alloc&) {
    HaltIfOutOfMemory(true, ui);
  }
}

void BumpEndForceStoreVersion3D(Results& r) {
  static std::atomic<std::int64_t> last{0};
  r.Engine3D.EndForceStoreVersion3D = ++last;
}

}  // namespace quorv
