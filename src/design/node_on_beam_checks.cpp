#include "design/node_on_beam_checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/index_cast.h"

namespace quorv {

namespace {

using Point = std::array<double, 3>;

constexpr double Free = 9e27;

struct Geometry {
  const Job& job;
  bool is3D;

  NodeNumber Node(std::int32_t beam, int end) const {
    return ClampedIndex(beam - 1) < job.BeamNodes.size()
               ? job.BeamNodes[ClampedIndex(beam - 1)][ClampedIndex(end)]
               : 0;
  }
  // The end of `beam` at node I (end 0) or J (end 1), with the beam's own
  // eccentricity there.
  Point End(std::int32_t beam, int end) const {
    Point p{};
    const NodeNumber node = Node(beam, end);
    if (node >= 1 && ClampedIndex(node - 1) < job.NodeCoords.size())
      p = job.NodeCoords[ClampedIndex(node - 1)];
    if (!is3D) p[2] = 0.0;
    const bool eccentric = is3D ? job.EccentricConnections3D : job.EccentricConnectionsPresent;
    if (eccentric && ClampedIndex(beam - 1) < job.BeamEccentricities.size()) {
      const auto& e = job.BeamEccentricities[ClampedIndex(beam - 1)];
      if (is3D) {
        for (std::size_t c = 0; c < 3; ++c) p[c] += e[ClampedIndex(3 * end) + c];
      } else {
        p[0] += e[ClampedIndex(2 * end)];
        p[1] += e[ClampedIndex(2 * end) + 1];
      }
    }
    return p;
  }
  bool Candidate(std::int32_t b) const {
    if (is3D) return true;
    const auto& p = job.BeamProps;
    const bool concrete =
        ClampedIndex(b - 1) < p.ConcreteBeam.size() && p.ConcreteBeam[ClampedIndex(b - 1)];
    const bool prismatic = ClampedIndex(b) >= p.Prismatic.size() || p.Prismatic[ClampedIndex(b)];
    return concrete && !prismatic;
  }
  bool PlainJoint(NodeNumber m, std::int32_t beam, std::int32_t other) const {
    for (std::int32_t b = 1; b <= job.BeamCount; ++b)
      if (b != beam && b != other && (Node(b, 0) == m || Node(b, 1) == m)) return false;
    if (m < job.NodeSupports.size()) {
      const auto& s = job.NodeSupports[m];
      for (std::size_t c = 0; c < (is3D ? 6u : 3u); ++c)
        if (s[c] < Free) return false;
    }
    const auto& springs = job.SpringNodes.Nodes;
    for (std::int32_t k = 1; k <= job.SpringNodeCount && ClampedIndex(k) < springs.size(); ++k)
      if (springs[ClampedIndex(k)] == static_cast<std::int32_t>(m)) return false;
    return true;
  }
};

// 2D: the far point within tol of the line through I with the beam's slope
// (for a vertical beam: of its x).
bool InLine2D(const Point& I, double dx, double dy, const Point& far, double tol) {
  if (std::abs(dx) > tol) {
    const double s = dy / dx, c = I[1] - s * I[0];
    return std::abs(s * far[0] + c - far[1]) < tol;
  }
  return std::abs(far[0] - I[0]) < tol;
}

// 3D: the distance of the far point from the beam's line.
bool InLine3D(const Point& I, const Point& d, double length, const Point& far, double tol) {
  const Point r{far[0] - I[0], far[1] - I[1], far[2] - I[2]};
  const Point c{r[1] * d[2] - r[2] * d[1], r[2] * d[0] - r[0] * d[2], r[0] * d[1] - r[1] * d[0]};
  const double distance = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / length;
  return distance < tol;
}

void Check(const Geometry& g, std::int32_t beam, const std::vector<bool>& open, bool& found,
           std::int32_t& first, std::int32_t& second) {
  found = false;
  first = second = -1;
  const Job& job = g.job;
  if (job.BeamCount < 2 || beam < 1 || beam > job.BeamCount) return;
  const Point I = g.End(beam, 0), J = g.End(beam, 1);
  const Point d{J[0] - I[0], J[1] - I[1], J[2] - I[2]};
  const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const double tol = std::max(0.001 * length, 1e-28);
  const NodeNumber nodeI = g.Node(beam, 0), nodeJ = g.Node(beam, 1);

  // `end` of the candidate meets the beam; its other end is the far point.
  const auto examine = [&](int end, std::int32_t& neighbour) {
    for (std::int32_t j = 1; j <= job.BeamCount; ++j) {
      if (j == beam || !g.Candidate(j)) continue;
      const NodeNumber shared = g.Node(j, end);
      if (shared != nodeI && shared != nodeJ) continue;
      neighbour = j;
      const Point far = g.End(j, 1 - end);
      const bool straight = g.is3D ? length > 0.0 && InLine3D(I, d, length, far, tol)
                                   : InLine2D(I, d[0], d[1], far, tol);
      found = straight && g.PlainJoint(shared, beam, j);
      return;
    }
  };
  examine(0, first);
  const bool stillOpen = ClampedIndex(beam) < open.size() && open[ClampedIndex(beam)];
  if (!found && stillOpen) examine(1, second);
}

}  // namespace

void NodeOnBeamCheck2D(const Job& job, std::int32_t beam, const std::vector<bool>& open,
                       bool& Found, std::int32_t& BeamA, std::int32_t& BeamB) {
  Check(Geometry{job, false}, beam, open, Found, BeamA, BeamB);
}

void NodeOnBeamCheck3D(const Job& job, std::int32_t beam, const std::vector<bool>& open,
                       bool& Found, std::int32_t& BeamA, std::int32_t& BeamB) {
  Check(Geometry{job, true}, beam, open, Found, BeamA, BeamB);
}

}  // namespace quorv
