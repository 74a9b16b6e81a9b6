#include "engine2d/dof_numbering_2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine2d/engine_helpers_2d.h"
#include "model/beam_geometry.h"
#include "model/index_cast.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv {

namespace {

double RollAngleAt(const Job& job, std::int32_t node) {
  return static_cast<std::size_t>(node) < job.NodeRollAngle.size()
             ? job.NodeRollAngle[static_cast<std::size_t>(node)]
             : 0.0;
}

// The beam direction (c, s) seen from the axes of a roll support at angle
// alpha, whose first axis lies at alpha + 90 degrees.
void TurnIntoRollAxes(double alpha, double c, double s, double& endCos, double& endSin) {
  const double a = alpha + std::numbers::pi / 2.0;
  endCos = std::cos(a) * c + std::sin(a) * s;
  endSin = std::cos(a) * s - std::sin(a) * c;
}

}  // namespace

std::int32_t SolvingPosition2D(const Job& job, const TNodeOrder& order, std::int32_t node) {
  const std::int64_t nodes = CalcNodeCount2D(job);
  if (node < 1 || node > nodes) return 0;
  const std::int32_t p = order.PositionOf(node);
  return p >= 1 && p <= nodes ? p : 0;
}

TBeamGeometry2D GetBeamGeometry2D(const Job& job, const TNodeOrder& order, std::int32_t beam) {
  TBeamGeometry2D g;
  if (beam < 1 || beam > job.BeamCount || ClampedIndex(beam) > job.BeamNodes.size()) return g;
  const auto& ends = job.BeamNodes[ClampedIndex(beam - 1)];
  g.PositionI = SolvingPosition2D(job, order, ends[0]);
  g.PositionJ = SolvingPosition2D(job, order, ends[1]);
  g.PosI = 3 * g.PositionI;
  g.PosJ = 3 * g.PositionJ;
  BeamGeometry2D(job, beam, g.Length, g.XI, g.YI, g.XJ, g.YJ);
  if (g.Length != 0.0) {
    g.Cos = (g.XJ - g.XI) / g.Length;
    g.Sin = (g.YJ - g.YI) / g.Length;
  }
  g.EndCosI = g.EndCosJ = g.Cos;
  g.EndSinI = g.EndSinJ = g.Sin;
  if (g.Cos != 0.0)
    g.Angle = std::atan2(g.Sin, g.Cos);
  else
    g.Angle = g.YJ > g.YI ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
  if (IsRollSupport(job, ends[0]))
    TurnIntoRollAxes(RollAngleAt(job, ends[0]), g.Cos, g.Sin, g.EndCosI, g.EndSinI);
  if (IsRollSupport(job, ends[1]))
    TurnIntoRollAxes(RollAngleAt(job, ends[1]), g.Cos, g.Sin, g.EndCosJ, g.EndSinJ);
  return g;
}

std::array<double, 4> EndOffsetsInNodeAxes2D(const Job& job, std::int32_t beam) {
  std::array<double, 4> d{};
  if (!job.EccentricConnectionsPresent || beam < 1 || beam > job.BeamCount ||
      ClampedIndex(beam) > job.BeamEccentricities.size() ||
      ClampedIndex(beam) > job.BeamNodes.size())
    return d;
  const auto& o = job.BeamEccentricities[ClampedIndex(beam - 1)];
  const auto& ends = job.BeamNodes[ClampedIndex(beam - 1)];
  for (std::size_t end = 0; end < 2; ++end) {
    d[2 * end] = o[2 * end];
    d[2 * end + 1] = o[2 * end + 1];
    if (IsRollSupport(job, ends[end]))
      TurnIntoRollAxes(RollAngleAt(job, ends[end]), o[2 * end], o[2 * end + 1], d[2 * end],
                       d[2 * end + 1]);
  }
  return d;
}

void BeamLength2D(const Job& job, std::int32_t beam, double& length) {
  double xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
  BeamGeometry2D(job, beam, length, xi, yi, xj, yj);
}

void AllocDisplacements2D(const Job& job, Results& results) {
  auto& d = results.Engine2D.Displacements2D;
  d.assign(ClampedIndex(job.BaseCaseCount) + 1,
           std::vector<double>(ClampedIndex(DofCount2D(job)) + 1, 0.0));
}

void InitPlasticSpringState2D(Job& job, Results& results) {
  const std::size_t springs = ClampedIndex(job.SpringNodeCount);
  VerendeKnopenTyp& sn = job.SpringNodes;
  for (auto* flags : {&sn.PlasticStateX, &sn.PlasticStateY, &sn.PlasticStateRotation})
    flags->assign(springs + 1, false);
  TEngineState2D& e = results.Engine2D;
  e.SavedSpringConstants.assign(springs + 1, {});
  for (std::size_t s = 1; s <= springs && s < sn.Constants.size(); ++s)
    for (std::size_t k = 1; k <= 3; ++k) e.SavedSpringConstants[s][k] = sn.Constants[s][k];
  const std::size_t cases = ClampedIndex(job.BaseCaseCount) + 1;
  const std::size_t row = 3 * ClampedIndex(job.NodeCount) + 1;
  e.SavedFailureCaseLoads.assign(cases, std::vector<double>(row, 0.0));
  const std::int64_t c = static_cast<std::int64_t>(job.FailureBaseCase) - 1;
  if (c >= 0 && static_cast<std::size_t>(c) < cases &&
      static_cast<std::size_t>(c) < job.NodalLoads.size()) {
    const auto& loads = job.NodalLoads[static_cast<std::size_t>(c)];
    const std::size_t n = std::min(row - 1, loads.size());
    std::copy_n(loads.begin(), n, e.SavedFailureCaseLoads[static_cast<std::size_t>(c)].begin());
  }
}

bool PlasticSpringsPresent2D(const Job& job) {
  return job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent;
}

bool NonLinearRun2D(const Job& job) {
  return job.GeomNonLinear || job.PlasticHinges || PlasticSpringsPresent2D(job);
}

}  // namespace quorv
