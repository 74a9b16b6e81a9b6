#include "engine2d/equivalent_end_loads_2d.h"

#include <cstddef>

#include "engine2d/dof_numbering_2d.h"
#include "model/result_vectors.h"
#include "model/self_weight_units.h"

namespace quorv {

namespace {

void AddTo(TMatrixP& v, std::int64_t index, double x) {
  SetMatrixP(v, index, GetMatrixP(v, index) + x);
}

}  // namespace

void AddEquivalentEndLoads2D(const Job& job, Results& results, std::int32_t beam, std::int32_t posI,
                             std::int32_t posJ, std::int32_t caseIndex, double xI, double yI,
                             double mI, double xJ, double yJ, double mJ) {
  if (beam < 1 || beam > job.BeamCount || caseIndex < 0 || caseIndex > job.BaseCaseCount) return;
  const bool eccentric = job.EccentricConnectionsPresent;
  // The end loads of a roll-supported end are along its roll axes; the
  // offset is turned into the same axes for the moment about the node.
  const std::array<double, 4> offsets = EndOffsetsInNodeAxes2D(job, beam);
  const double momentI = mI + yI * offsets[0] - xI * offsets[1];
  const double momentJ = mJ + yJ * offsets[2] - xJ * offsets[3];
  const std::array<double, 6> plain{xI, yI, momentI, xJ, yJ, momentJ};
  const std::array<double, 6> own{xI, yI, mI, xJ, yJ, mJ};
  const std::array<std::int32_t, 2> bases{posI, posJ};
  for (int end = 0; end < 2; ++end) {
    // With walls a frame node may stand at any position of the whole order.
    if (bases[end] < 3 || bases[end] > 3 * CalcNodeCount2D(job)) continue;
    for (int k = 0; k < 3; ++k) {
      const std::int64_t dof = bases[end] - 3 + k;
      AddTo(results.NodeVectors, NodeResultIndex(job, caseIndex, dof), plain[3 * end + k]);
      if (eccentric)
        AddTo(results.NodeVectorsEccentric, NodeResultIndex(job, caseIndex, dof), own[3 * end + k]);
    }
  }
  // The kept copy exists once a load-vector build has allocated it.
  TEngineState2D& e = results.Engine2D;
  const bool kept = e.KeptEndLoads.size() == results.BeamEndForces.size();
  const bool keptEccentric =
      eccentric && e.KeptEndLoadsEccentric.size() == results.BeamEndForcesEccentric.size();
  for (int comp = 0; comp < 6; ++comp) {
    const std::int64_t i = BeamResultIndex(job, caseIndex, beam - 1, comp);
    AddTo(results.BeamEndForces, i, plain[comp]);
    if (kept) AddTo(e.KeptEndLoads, i, plain[comp]);
    if (eccentric) AddTo(results.BeamEndForcesEccentric, i, own[comp]);
    if (keptEccentric) AddTo(e.KeptEndLoadsEccentric, i, own[comp]);
  }
}

double SelfWeightUnitFactor(const TUnitSystem& units) {
  const double f = SelfWeightFactorOfUnits(units);
  // A unit number outside the table takes kN,m or lb,in.
  if (f == 0.0) return units.ISO_units ? 0.001 : 1.0;
  return f;
}

}  // namespace quorv
