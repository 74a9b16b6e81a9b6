#include "model/support_dofs_2d.h"

#include "model/result_vectors.h"

#include <algorithm>
#include <cstddef>

namespace quorv {

namespace {

// A support component at or above this value is free (stored as 1.1e28).
constexpr double FreeComponentBound = 9e27;
// A rotation stored at or above this value is free for the pinned-node test.
constexpr double FreeRotationBound = 1e28;

std::size_t SupportArrayIndex(std::int64_t count) {
  return static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
}

bool IsRollSupport(const Job& job, std::int32_t node) {
  const std::size_t i = SupportArrayIndex(node - 1);
  return i < job.NodeRollSupport.size() && job.NodeRollSupport[i];
}

}  // namespace

std::int64_t DofCount2D(const Job& job) {
  // One position rule for frame and wall nodes keeps every reader of the
  // displacements at 3 (p - 1); the rotation rows of wall-only nodes are held.
  return 3 * std::max<std::int64_t>(CalcNodeCount2D(job), 0);
}

void ListBeamEndReleases2D(Job& job) {
  job.BeamEndStiffness2D.resize(SupportArrayIndex(job.BeamCount) + 1, RigidBeamEnds2D());
  job.HingeList.clear();
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[SupportArrayIndex(b - 1)];
    const bool hingeI = s.FlexuralI == 0.0;
    const bool hingeJ = s.FlexuralJ == 0.0;
    if (!hingeI && !hingeJ) continue;
    const std::uint16_t code = hingeI && hingeJ ? 3 : (hingeI ? 1 : 2);
    job.HingeList.push_back({static_cast<std::uint16_t>(b), code});
  }
  job.HingeCount = static_cast<std::int32_t>(job.HingeList.size());
}

void CountSupportDofs2D(Job& job) {
  ListBeamEndReleases2D(job);

  job.FixedNodeCount = 0;
  job.PinnedNodeCount = 0;
  job.PrescribedComponentCount = 0;
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  job.NodeSupports.resize(SupportArrayIndex(job.NodeCount) + 1, freeRow);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& s = job.NodeSupports[SupportArrayIndex(n)];
    const double x = s[0], y = s[1], r = s[2];
    if (x == 0.0 && y == 0.0 && r == 0.0) {
      ++job.FixedNodeCount;
    } else if (x == 0.0 && y == 0.0 && r >= FreeRotationBound) {
      ++job.PinnedNodeCount;
    } else {
      if (x < FreeComponentBound) ++job.PrescribedComponentCount;
      if (y < FreeComponentBound) ++job.PrescribedComponentCount;
      // A roll support turns the node's rotation loose whatever is stored.
      if (r < FreeComponentBound && !IsRollSupport(job, n)) ++job.PrescribedComponentCount;
    }
  }
  job.DivisionCount =
      job.PrescribedComponentCount + 3 * job.FixedNodeCount + 2 * job.PinnedNodeCount;

  job.EccentricConnectionsPresent = false;
  const std::size_t beams = std::min(SupportArrayIndex(job.BeamCount), job.BeamEccentricities.size());
  for (std::size_t b = 0; b < beams && !job.EccentricConnectionsPresent; ++b) {
    const auto& e = job.BeamEccentricities[b];
    job.EccentricConnectionsPresent = e[0] != 0.0 || e[1] != 0.0 || e[2] != 0.0 || e[3] != 0.0;
  }

  const std::size_t cases = SupportArrayIndex(job.BaseCaseCount) + 1;
  job.NodalLoads.resize(cases);
  for (auto& row : job.NodalLoads) row.resize(SupportArrayIndex(DofCount2D(job)) + 1);
  job.NodalLoadCounts.resize(cases);
  const std::size_t frameComponents = 3 * SupportArrayIndex(job.NodeCount);
  for (std::size_t c = 0; c + 1 < cases; ++c) {
    const auto& row = job.NodalLoads[c];
    job.NodalLoadCounts[c] = static_cast<std::int32_t>(std::count_if(
        row.begin(), row.begin() + frameComponents, [](double v) { return v != 0.0; }));
  }
}

}  // namespace quorv
