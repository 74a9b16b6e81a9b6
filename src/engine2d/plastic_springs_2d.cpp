// Elasto-plastic nodal springs: a spring direction whose force passes one of
// its limits turns plastic; it loses its constant and the limit acts on the
// node as a load from then on.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine2d/dof_numbering_2d.h"
#include "engine2d/plastic_hinges_2d.h"
#include "engine2d/solution_iteration_2d.h"
#include "model/index_cast.h"
#include "model/result_vectors.h"
#include "reports/report_text.h"

namespace quorv {
namespace {

// Sums of end forces below this are noise of the solution.
constexpr double ForceNoise = 1e-5;

using report::ValueAt;

}  // namespace

void UpdatePlasticSprings2D(Job& job, ProgramState& state, UserInterface&) {
  Results& r = state.results;
  TEngineState2D& e = r.Engine2D;
  const std::int32_t lc = job.FailureBaseCase - 1;
  job.LoadCaseIndex = lc;
  if (lc < 0 || lc >= job.BaseCaseCount || ClampedIndex(lc) >= job.NodalLoads.size()) return;
  VerendeKnopenTyp& springs = job.SpringNodes;

  // Per node its last spring entry, and whether any of its entries still
  // has a working constant.
  std::vector<std::int32_t> entryOf(ClampedIndex(job.NodeCount) + 1, 0);
  std::vector<bool> working(ClampedIndex(job.NodeCount) + 1, false);
  for (std::int32_t i = 1; i <= job.SpringNodeCount && ClampedIndex(i) < springs.Nodes.size() &&
                           ClampedIndex(i) < springs.Constants.size();
       ++i) {
    const std::int32_t n = springs.Nodes[ClampedIndex(i)];
    if (n < 1 || n > job.NodeCount) continue;
    entryOf[ClampedIndex(n)] = i;
    const auto& k = springs.Constants[ClampedIndex(i)];
    if (k[1] != 0.0 || k[2] != 0.0 || k[3] != 0.0) working[ClampedIndex(n)] = true;
  }

  const NodeBeamEnds2D ends(job);
  const bool hinges = job.PlasticHinges;
  std::vector<double>& loads = job.NodalLoads[ClampedIndex(lc)];
  // X and Y loads are scaled by the load factor when the vectors are built:
  // a limit is a capacity and must act as it stands.
  const double factor = job.NonLinearFactor != 0.0 ? job.NonLinearFactor : 1.0;
  bool changed = false;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const std::int32_t s = entryOf[ClampedIndex(n)];
    if (s == 0 || !working[ClampedIndex(n)]) continue;
    if (SolvingPosition2D(job, e.Renumbering.Order, n) == 0) continue;
    std::array<double, 3> sum{};
    for (const NodeBeamEnds2D::End& x : ends.At(n)) {
      const std::int64_t b = x.Beam - 1;
      sum[0] += GetBeamResult(job, r, lc, b, 3 * x.K);
      sum[1] += GetBeamResult(job, r, lc, b, 3 * x.K + 1);
      const bool plasticEnd = hinges && ClampedIndex(b) < job.BeamEndStiffness2D.size() &&
                              (x.K == 0 ? job.BeamEndStiffness2D[ClampedIndex(b)].PlasticHingeI
                                        : job.BeamEndStiffness2D[ClampedIndex(b)].PlasticHingeJ);
      sum[2] += plasticEnd ? ValueAt(x.K == 0 ? e.PlasticMomentI : e.PlasticMomentJ, b)
                           : GetBeamResult(job, r, lc, b, 3 * x.K + 2);
    }
    const std::array<TSpringLimits, 3> limits{ValueAt(springs.LimitsX, s),
                                              ValueAt(springs.LimitsY, s),
                                              ValueAt(springs.LimitsRotation, s)};
    std::array<std::vector<bool>*, 3> states{&springs.PlasticStateX, &springs.PlasticStateY,
                                             &springs.PlasticStateRotation};
    for (int k = 0; k < 3; ++k) {
      const double f = std::abs(sum[ClampedIndex(k)]) < ForceNoise ? 0.0 : sum[ClampedIndex(k)];
      double limit = 0.0;
      if (f > limits[ClampedIndex(k)].Maximum)
        limit = limits[ClampedIndex(k)].Maximum;
      else if (f < limits[ClampedIndex(k)].Minimum)
        limit = limits[ClampedIndex(k)].Minimum;
      else
        continue;
      const std::size_t i = 3 * ClampedIndex(n - 1) + ClampedIndex(k);
      if (i >= loads.size()) continue;
      if (k < 2) {
        loads[i] = limit / factor;
      } else {
        // A nodal moment marked plastic is applied unscaled.
        loads[i] = limit;
        // Kept for the plastic-hinge passes, which put the beam ends'
        // nodal moments back from the saved loads: entry 0 of the saved
        // constants (they use 1..3) holds the limit of a plastic rotation.
        if (ClampedIndex(s) < e.SavedSpringConstants.size())
          e.SavedSpringConstants[ClampedIndex(s)][0] = limit;
        if (ClampedIndex(lc) < job.NodalLoadsPresent.size() &&
            i < job.NodalLoadsPresent[ClampedIndex(lc)].size())
          job.NodalLoadsPresent[ClampedIndex(lc)][i] = true;
      }
      springs.Constants[ClampedIndex(s)][ClampedIndex(k + 1)] = 0.0;
      if (ClampedIndex(s) < states[ClampedIndex(k)]->size())
        (*states[ClampedIndex(k)])[ClampedIndex(s)] = true;
      changed = true;
    }
  }
  if (changed) CountNodalLoads2D(job, lc);
}

}  // namespace quorv
